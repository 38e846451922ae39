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
  // The W, L and GB columns are narrow by design: their headers are clipped, never elided to "...".
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(17);
  root->addWidget(grid_, 1);
}

int StandingsPanel::Page() const { return std::max(0, tabs_->currentIndex()); }

void StandingsPanel::Show(const StandingsGrid& grid) {
  grid_->setRowCount(grid.TeamRows() + 1);
  for (int r = 0; r <= grid.TeamRows(); ++r)
    for (int c = 0; c < kStandingsColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(grid.Cell(r, c)));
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
  const QFontMetrics fm(grid_->font());
  const int pad = 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 4;
  const int figures[4] = {0, fm.horizontalAdvance(QStringLiteral("999")) + pad, fm.horizontalAdvance(QStringLiteral("999")) + pad,
                          fm.horizontalAdvance(QStringLiteral("99.5")) + pad};
  int widths[4];
  int used = 0;
  for (int k = 1; k < 4; ++k) {
    widths[k] = std::max(figures[k], w * kStandingsColumnWidths[size_t(k)] / kStandingsWidthWhole);
    used += widths[k];
  }
  widths[0] = std::max(fm.horizontalAdvance(QStringLiteral("Philadelphia")), w / kStandingsBlocks - used);
  for (int c = 0; c < kStandingsColumns; ++c) grid_->setColumnWidth(c, widths[c % 4]);
}

}  // namespace zo::ui::scheduled_games
