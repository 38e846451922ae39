// The player card's "Statistics" tab: its grids built, painted from the card's model, and read
// back into the printable player report.
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "session/Session.h"
#include "teams/PlayerReport.h"
#include "ui/app/TeamColor.h"
#include "ui/teams/PlayerCardParts.h"
#include "ui/teams/PlayerCardWindow.h"

#include "ui/app/GridFit.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Keeps a grid's columns at their shares of its width: a grid painted before the window's layout
// gave it its width (the first showing) would otherwise keep columns a few pixels wide.
class ColumnShares : public QObject {
 public:
  explicit ColumnShares(QTableWidget* grid) : QObject(grid), grid_(grid), viewport_(grid->viewport()) {
    setObjectName(QStringLiteral("ColumnShares"));
    viewport_->installEventFilter(this);  // the viewport is resized after the grid
  }
  // The grid's keeper, made on first use (the class has no meta-object of its own: found by name).
  static ColumnShares* Of(QTableWidget* grid) {
    if (QObject* kept = grid->findChild<QObject*>(QStringLiteral("ColumnShares"), Qt::FindDirectChildrenOnly))
      return static_cast<ColumnShares*>(kept);
    return new ColumnShares(grid);
  }
  void Set(std::vector<double> shares) {
    shares_ = std::move(shares);
    // The grid is never narrower than its columns' shares allow (each at least the header's
    // least section): in a narrow card the card scrolls rather than the columns overflowing.
    const int least = grid_->horizontalHeader()->minimumSectionSize();
    double need = 0;
    for (int c = 0; c < static_cast<int>(shares_.size()) && c < grid_->columnCount(); ++c)
      if (shares_[static_cast<std::size_t>(c)] > 0) need = std::max(need, least / shares_[static_cast<std::size_t>(c)]);
    grid_->setMinimumWidth(static_cast<int>(std::ceil(need)) + 2 * grid_->frameWidth());
    Apply();
  }
  // Each column its share of the grid's width; one whose figures need more ("1.000" in a
  // narrow card) gets what they need, taken from the room the others' figures leave them.
  void Apply() {
    const int width = grid_->viewport()->width() > 0 ? grid_->viewport()->width() : grid_->width();
    const int columns = std::min(static_cast<int>(shares_.size()), grid_->columnCount());
    std::vector<int> widths(static_cast<std::size_t>(columns)), needs(static_cast<std::size_t>(columns));
    int deficit = 0, slack = 0;
    for (int c = 0; c < columns; ++c) {
      const auto k = static_cast<std::size_t>(c);
      widths[k] = static_cast<int>(shares_[k] * width);
      needs[k] = widths[k] > 0 ? ColumnTextWidth(*grid_, c) : 0;
      deficit += std::max(0, needs[k] - widths[k]);
      slack += std::max(0, widths[k] - needs[k]);
    }
    // The grid no narrower than its figures: in a narrow card the card scrolls rather than the
    // columns overflowing the grid.
    int least = 2 * grid_->frameWidth();
    for (const int need : needs) least += need;
    if (grid_->minimumWidth() < least) grid_->setMinimumWidth(least);
    for (int c = 0; c < columns; ++c) {
      const auto k = static_cast<std::size_t>(c);
      if (needs[k] >= widths[k]) widths[k] = needs[k];
      else if (deficit > 0 && slack > 0)
        widths[k] -= static_cast<int>(std::ceil(static_cast<double>(std::min(deficit, slack)) * (widths[k] - needs[k]) / slack));
      grid_->setColumnWidth(c, widths[k]);
    }
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The viewport kept from the start: while the grid is being destroyed its own calls are
    // no longer safe, and the viewport's last events still come here.
    if (event->type() == QEvent::Resize && watched == viewport_) Apply();
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget* grid_;
  QObject* viewport_;
  std::vector<double> shares_;
};

// A grid's cells as the card shows them.
CardGrid Shown(const QTableWidget* grid) {
  CardGrid g(grid->rowCount(), grid->columnCount());
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.cols; ++c)
      if (const QTableWidgetItem* item = grid->item(r, c)) g.set(r, c, item->text().toStdString());
  return g;
}

}  // namespace

using player_card::NamedLabel;

QTableWidget* PlayerCardWindow::StatGrid(const char* name) const {
  return findChild<QTableWidget*>(QString::fromLatin1(name));
}

QWidget* PlayerCardWindow::BuildStatisticsTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setSpacing(2);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  QFont small = page->font();
  small.setPointSizeF(8.25);
  small.setBold(true);
  const auto add = [&](QVBoxLayout* into, const char* labelName, const char* caption, const char* gridName, int rows) {
    if (labelName != nullptr) into->addWidget(NamedLabel(labelName, QString::fromLatin1(caption), page));
    into->addWidget(player_card::NewStatGrid(gridName, small, rows, page, false));
  };
  add(layout, "Label23", "Current Playoff Series", "PlayoffSeriesGrid", 2);
  add(layout, "Label1", "Per Game", "GameGrid", 3);
  add(layout, "Label3", "Road/Home", "HomeRoadGrid", 3);
  add(layout, "Label2", "Game Highs", "HiGrid", 2);
  add(layout, "Label4", "Advanced Statistics", "SpecialGrid", 3);
  auto* middle = new QVBoxLayout;
  add(left, "Label5", "Shot Chart", "ShotGrid", 9);
  add(left, "Label22", "Scoring By Period", "QuarterPointsGrid", 6);
  add(middle, nullptr, nullptr, "TripleDoubleGrid", 23);
  add(right, "Label16", "Playing Time", "PositionGrid", 7);
  add(right, "EraAdjustedLabel", "Era Adjusted", "EraAdjustedGrid", 5);
  for (const char* name : {"Label4", "EraAdjustedLabel"}) {
    QLabel* opener = Label(name) != nullptr ? Label(name) : page->findChild<QLabel*>(QString::fromLatin1(name));
    opener->setCursor(Qt::PointingHandCursor);
    opener->setStyleSheet(QStringLiteral("text-decoration:underline;"));
    opener->installEventFilter(this);
  }
  for (QVBoxLayout* column : {left, middle, right}) {
    column->addStretch(1);
    columns->addLayout(column, 1);
  }
  layout->addLayout(columns, 1);
  return page;
}

void PlayerCardWindow::PaintGrid(QTableWidget* grid, const CardGrid& g) {
  const auto colour = [](std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); };
  const QColor text = colour(colors_.text);
  const QColor back = colour(colors_.back);
  grid->clearContents();
  grid->setRowCount(g.rows);
  grid->setColumnCount(g.cols);
  grid->setStyleSheet(QStringLiteral("QTableWidget{background:%1;}").arg(CssColor(colors_.back)));
  ColumnShares::Of(grid)->Set(std::vector<double>(g.widths.begin(), g.widths.begin() + std::min<std::size_t>(g.widths.size(), g.cols)));
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.cols; ++c) {
      auto* item = new QTableWidgetItem(Q(g.at(r, c)));
      const bool fixed = (g.fixedRow && r == 0) || (g.fixedColumn && c == 0);
      item->setForeground(fixed ? text : QColor(Qt::black));
      item->setBackground(fixed ? back : palette().color(QPalette::Base));
      // Headers keep their leading blanks and stand right, over their figures.
      if (!(g.fixedColumn && c == 0)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid->setItem(r, c, item);
    }
  // The columns fitted to the figures now in them.
  ColumnShares::Of(grid)->Apply();
}

void PlayerCardWindow::PrintPlayerReport() {
  PlayerRecord* p = Player();
  if (p == nullptr) return;
  PlayerReportSources sources;
  sources.yearCaption = Label("YearLabel")->text().toStdString();
  sources.cityCaption = Label("CITYLabel")->text().toStdString();
  sources.positionCaption = Label("PositionLabel")->text().toStdString();
  sources.firstName = p->FirstName;
  sources.lastName = p->LastName;
  sources.replayGames = p->Stats[1].Games;
  sources.season = Shown(StatGrid("Grid"));
  sources.perGame = Shown(StatGrid("GameGrid"));
  sources.roadHome = Shown(StatGrid("HomeRoadGrid"));
  sources.highs = Shown(StatGrid("HiGrid"));
  sources.special = Shown(StatGrid("SpecialGrid"));
  sources.shots = Shown(StatGrid("ShotGrid"));
  sources.milestones = Shown(StatGrid("TripleDoubleGrid"));
  sources.ratings = Shown(ratingsGrid_);
  ShowCardReport(PlayerReport(sources), kPlayerReportKind);
}

void PlayerCardWindow::PaintStatistics() {
  PlayerRecord* p = Player();
  if (p == nullptr) return;
  const int side = request_.side;
  const int tenths = (side == 1 || side == 2) && request_.slot >= 1 && request_.slot <= RosterBlock::kLastSlot
                         ? s_.game.Side(side).Players[static_cast<std::size_t>(request_.slot)].PlayingTimes
                         : -1;
  PaintGrid(StatGrid("Grid"), BuildSeasonGrid(*p, s_.league.RulesRecord.HideRealStats == 1, s_.game.GameSessionOpen,
                                              tenths, ScanCareerTotals(s_, *p)));
  PaintGrid(StatGrid("GameGrid"), BuildPerGameGrid(*p, s_.league.RulesRecord.HideRealStats == 1));
  PaintGrid(StatGrid("HomeRoadGrid"), BuildRoadHomeGrid(*p));
  PaintGrid(StatGrid("HiGrid"), BuildHighsGrid(*p));
  PaintGrid(StatGrid("ShotGrid"), BuildShotChartGrid(*p));
  PaintGrid(StatGrid("QuarterPointsGrid"), BuildScoringByPeriodGrid(*p));
  PaintGrid(StatGrid("PositionGrid"), BuildPositionGrid(*p, s_.league.PositionAbbreviations));
  const RulesRecord& rules = s_.league.RulesRecord;
  PaintGrid(StatGrid("TripleDoubleGrid"), BuildMilestonesGrid(*p, rules.MinutesPerPeriod, rules.PeriodsPerGame));
  // One efficiency rating of the league a refresh, for both lines.
  const PerValues per = PlayerEfficiency(s_.league).Rate(*p, "PLAYER");
  PaintGrid(StatGrid("SpecialGrid"), BuildAdvancedGrid(*p, rules.HideRealStats == 1, per));
  const CardGrid era = BuildEraGrid(*p, s_.league.ProEraTable);
  // A hidden grid keeps its cells out of sight.
  if (era.shown) PaintGrid(StatGrid("EraAdjustedGrid"), era);
  StatGrid("EraAdjustedGrid")->setVisible(era.shown);
  Label("EraAdjustedLabel")->setVisible(era.shown);
}

}  // namespace zo::ui
