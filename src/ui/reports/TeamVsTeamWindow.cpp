#include "ui/reports/TeamVsTeamWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "data/NumText.h"
#include "data/Scores.h"
#include "reports/GameLogs.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/reports/GameLogGrid.h"
#include "ui/teams/RosterWindow.h"
#include "ui/app/ScreenRoom.h"

namespace zo::ui {

namespace {

constexpr double kGameWidths[] = {0.075, 0.045, 0.13, 0.13, 0.13, 0.13, 0.13, 0.99};
constexpr double kSumWidths[] = {0.18, 0.18, 0.18, 0.18, 0.12, 0, 0};

QTableView* NewGrid(QWidget* parent, const char* name, QStandardItemModel* cells) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(cells);
  view->verticalHeader()->hide();
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  return view;
}

void Fill(QStandardItemModel* cells, const GridTable& table) {
  cells->clear();
  cells->setColumnCount(table.Cols());
  QStringList headings;
  for (int c = 0; c < table.Cols(); ++c) headings << LogQ(table.Text(0, c));
  cells->setHorizontalHeaderLabels(headings);
  cells->setRowCount(std::max(table.Rows() - 1, 0));
  for (int r = 1; r < table.Rows(); ++r)
    for (int c = 0; c < table.Cols(); ++c) cells->setItem(r - 1, c, new QStandardItem(LogQ(table.Text(r, c))));
}

}  // namespace

TeamVsTeamWindow::TeamVsTeamWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), reports_(reports) {
  setObjectName("ZoTeamVsTeam");
  setWindowTitle("Team vs Team Game Logs");
  if (parent) setWindowIcon(parent->windowIcon());
  resize(SizeOnScreen(*this, QSize(1200, 760)));

  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  teamList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  mustInclude_ = new QComboBox(this);
  mustInclude_->setObjectName("MustIncludeList");
  gameCells_ = new QStandardItemModel(this);
  sumCells_ = new QStandardItemModel(this);
  grid_ = NewGrid(this, "Grid", gameCells_);
  sumGrid_ = NewGrid(this, "SumGrid", sumCells_);

  auto* refresh = new QPushButton("Refresh", this);
  refresh->setObjectName("RefreshCommand");
  auto* print = new QPushButton("View/Print", this);
  print->setObjectName("ViewPrintCommand");
  auto* all = new QPushButton("Select All", this);
  all->setObjectName("SelectAllCommand");
  auto* clear = new QPushButton("Clear", this);
  clear->setObjectName("ClearCommand");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("CloseCommand");

  auto* left = new QVBoxLayout;
  left->addWidget(teamList_, 1);
  auto* pick = new QHBoxLayout;
  pick->addWidget(all);
  pick->addWidget(clear);
  left->addLayout(pick);
  auto* right = new QVBoxLayout;
  auto* must = new QHBoxLayout;
  must->addWidget(new QLabel("Games Must Include:", this));
  must->addWidget(mustInclude_, 1);
  right->addLayout(must);
  right->addWidget(sumGrid_, 1);
  right->addWidget(grid_, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {refresh, print, close}) buttons->addWidget(b);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right, 4);

  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(print, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(all, &QPushButton::clicked, this, [this] { SelectAll(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearSelection(); });
  connect(close, &QPushButton::clicked, this, [this] {
    EmptyGrids();
    hide();
  });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { ShowBox(index.row()); });
  EmptyGrids();
}

QPushButton* TeamVsTeamWindow::Button(const QString& caption) const {
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

void TeamVsTeamWindow::EmptyGrids() {
  games_ = TeamVsTeamGamesHeading();
  summary_ = TeamVsTeamSummaryHeading();
  rowBoxFiles_.assign(1, "");
  ShowGrids();
}

void TeamVsTeamWindow::ShowGrids() {
  Fill(gameCells_, games_);
  Fill(sumCells_, summary_);
  SizeColumns();
}

void TeamVsTeamWindow::SizeColumns() {
  const int gw = grid_->viewport()->width(), sw = sumGrid_->viewport()->width();
  for (int c = 0; c < 8; ++c) grid_->setColumnWidth(c, static_cast<int>(gw * kGameWidths[c]));
  for (int c = 0; c < 7; ++c) {
    sumGrid_->setColumnHidden(c, kSumWidths[c] == 0);
    if (kSumWidths[c] > 0) sumGrid_->setColumnWidth(c, static_cast<int>(sw * kSumWidths[c]));
  }
  // A share of a grid not yet laid out is a sliver: no heading or figure is cut to it.
  WidenColumnsToTheirTexts({grid_});
  WidenColumnsToTheirTexts({sumGrid_});
}

void TeamVsTeamWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeColumns();
}

void TeamVsTeamWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

int TeamVsTeamWindow::RosterWindowTeam() const {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* roster = qobject_cast<RosterWindow*>(w); roster && roster->isVisible()) return roster->roster().team();
  return 0;
}

void TeamVsTeamWindow::SelectTeam(int team) {
  for (std::size_t a = 0; a < listTeams_.size(); ++a)
    if (listTeams_[a] == team) teamList_->item(static_cast<int>(a))->setSelected(true);
}

void TeamVsTeamWindow::Activate() {
  listTeams_ = GameLogTeamList(s_.league, false);
  teamList_->clear();
  mustInclude_->clear();
  mustInclude_->addItem(QString(99, '-'));
  for (int t : listTeams_) {
    const QString city = LogQ(Trim(s_.league.TeamTable[static_cast<std::size_t>(t)].City));
    teamList_->addItem(city);
    mustInclude_->addItem(city);
  }
  mustInclude_->setCurrentIndex(0);
  if (const int team = RosterWindowTeam(); team > 0) {
    SelectTeam(team);
    for (std::size_t a = 0; a < listTeams_.size(); ++a)
      if (listTeams_[a] == team) mustInclude_->setCurrentIndex(static_cast<int>(a) + 1);
  }
  if (s_.game.GameSessionOpen) {
    SelectTeam(s_.SideTeams[1]);
    SelectTeam(s_.SideTeams[2]);
    Refresh();
  }
}

void TeamVsTeamWindow::SelectAll() { teamList_->selectAll(); }

void TeamVsTeamWindow::ClearSelection() {
  teamList_->clearSelection();
  if (const int team = RosterWindowTeam(); team > 0) SelectTeam(team);
}

void TeamVsTeamWindow::Refresh() {
  const int must = mustInclude_->currentIndex();
  const int mustTeam = must > 0 && must <= static_cast<int>(listTeams_.size()) ? listTeams_[static_cast<std::size_t>(must - 1)] : 0;
  std::vector<bool> selected;
  for (int a = 0; a < teamList_->count(); ++a) selected.push_back(teamList_->item(a)->isSelected());
  int count = 0;
  for (bool b : selected) count += b ? 1 : 0;
  if (count >= 2) {
    try {
      LoadScores(s_.league);
    } catch (const std::exception&) {
      // The results as they stand.
    }
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TeamVsTeamResult result = MatchTeamVsTeam(s_.league, listTeams_, selected, mustTeam);
  QApplication::restoreOverrideCursor();
  if (!result.Refused) {
    games_ = std::move(result.Games);
    summary_ = std::move(result.Summary);
    rowBoxFiles_ = std::move(result.RowBoxFiles);
    ShowGrids();
  }
  if (!result.Message.empty())
    desktop_.Tell(this, LogQ(result.Message), LogQ(result.Title),
                  result.Refused ? Desktop::Icon::Warning : Desktop::Icon::Information);
}

void TeamVsTeamWindow::ViewPrint() {
  ShowGameLogReport(this, s_, desktop_, reports_, TeamVsTeamReport(summary_, games_), kTeamVersusGameLogsReportKind);
  Activate();
}

void TeamVsTeamWindow::ShowBox(int gridRow) {
  if (s_.game.GameSessionOpen) {
    desktop_.Beep();
    return;
  }
  const int row = gridRow + 1;
  if (row < 1 || row >= static_cast<int>(rowBoxFiles_.size())) return;
  ShowGameLogBoxReport(this, s_, desktop_, reports_, rowBoxFiles_[static_cast<std::size_t>(row)],
                       s_.league.RulesRecord.DisplayTenths != 0, true);
  Activate();
}

}  // namespace zo::ui
