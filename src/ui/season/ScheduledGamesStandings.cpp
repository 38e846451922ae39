#include "ui/season/ScheduledGamesStandings.h"

#include "season/SeasonStandings.h"

#include "ui/season/ScheduledGamesParts.h"

namespace zo::ui::scheduled_games {

StandingsPanel::StandingsPanel(QWidget* window, QVBoxLayout* root) : QObject(window) {
  tabs_ = new QTabBar(window);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  for (const char* t : {"Divisions 1-6", "Divisions 7-12", "Divisions 13-18", "Divisions 19-24", "Divisions 25-30",
                        "Divisions 31-36"})
    tabs_->addTab(QString::fromLatin1(t));
  connect(tabs_, &QTabBar::currentChanged, this, &StandingsPanel::PageChosen);
  root->addWidget(tabs_);
  grid_ = new QTableWidget(0, kStandingsColumns, window);
  grid_->setObjectName(QStringLiteral("StandingsGrid"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->hide();
  // A city longer than its column ends in "..." on one line, the whole city in its tip; the W,
  // L and GB columns are sized to their figures (SizeColumns), which are never cut.
  grid_->setTextElideMode(Qt::ElideRight);
  grid_->setWordWrap(false);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(17);
  grid_->viewport()->installEventFilter(this);
  root->addWidget(grid_, 1);
}

bool StandingsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::Resize && grid_->viewport()->width() != sizedFor_)
    SizeColumns();
  return QObject::eventFilter(watched, event);
}

int StandingsPanel::Page() const { return std::max(0, tabs_->currentIndex()); }

void StandingsPanel::Show(const StandingsGrid& grid) {
  grid_->setRowCount(grid.TeamRows() + 1);
  for (int r = 0; r <= grid.TeamRows(); ++r)
    for (int c = 0; c < kStandingsColumns; ++c) {
      const QString text = Q(grid.Cell(r, c)).trimmed();
      auto* item = new QTableWidgetItem(text);
      if (c % 4 == 0) item->setToolTip(text);
      if (r == 0) item->setBackground(QColor(0xC0, 0xC0, 0xC0));
      grid_->setItem(r, c, item);
    }
  SizeColumns();
}

void StandingsPanel::Resized() {
  SizeColumns();
  // The grid gets its new width only when the layout runs, after the window's resize event:
  // size it again then.
  QTimer::singleShot(0, this, [this] { SizeColumns(); });
}

void StandingsPanel::SetEnabled(bool enabled) { tabs_->setEnabled(enabled); }

void StandingsPanel::SizeColumns() {
  // The designed shares of the grid's width: six blocks of team, W, L and GB.
  const int w = std::max(600, grid_->viewport()->width());
  // The figures' columns are never narrower than their widest text ("GB", "12.5"), which the
  // shares alone cut on a narrow window; the team column gives up the difference.
  const auto widthsFor = [w](const QFontMetrics& fm, bool tight) {
    const int pad = 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 4;
    const int figures[4] = {0, fm.horizontalAdvance(QStringLiteral("999")) + pad,
                            fm.horizontalAdvance(QStringLiteral("999")) + pad, fm.horizontalAdvance(QStringLiteral("99.5")) + pad};
    std::array<int, 4> widths{};
    int used = 0;
    for (int k = 1; k < 4; ++k) {
      widths[size_t(k)] = tight ? figures[k] : std::max(figures[k], w * kStandingsColumnWidths[size_t(k)] / kStandingsWidthWhole);
      used += widths[size_t(k)];
    }
    widths[0] = std::max(fm.horizontalAdvance(QStringLiteral("Philadelphia")), w / kStandingsBlocks - used);
    return widths;
  };
  // A city too long for its column takes the room its figures' shares leave, then a smaller type
  // for every row alike, down to 7 pixels; one that still does not fit ends in "..." (its tip
  // holds it whole).
  const auto citiesFit = [this](const QFontMetrics& fm, int room) {
    for (int r = 0; r < grid_->rowCount(); ++r)
      for (int c = 0; c < kStandingsColumns; c += 4)
        if (const QTableWidgetItem* item = grid_->item(r, c); item && fm.horizontalAdvance(item->text()) + 8 > room)
          return false;
    return true;
  };
  const QFont natural = grid_->parentWidget()->font();
  QFont font = natural;
  std::array<int, 4> widths = widthsFor(QFontMetrics(font), false);
  if (!citiesFit(QFontMetrics(font), widths[0])) widths = widthsFor(QFontMetrics(font), true);
  for (int pixels = QFontInfo(natural).pixelSize() - 1; pixels >= 7 && !citiesFit(QFontMetrics(font), widths[0]); --pixels) {
    font.setPixelSize(pixels);
    widths = widthsFor(QFontMetrics(font), true);
  }
  sizedFor_ = grid_->viewport()->width();
  if (grid_->font() != font) grid_->setFont(font);
  for (int c = 0; c < kStandingsColumns; ++c) grid_->setColumnWidth(c, widths[size_t(c % 4)]);
}

}  // namespace zo::ui::scheduled_games
