#include "ui/reports/PlayerGameLogsWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "data/Scores.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/reports/GameLogGrid.h"

namespace zo::ui {

namespace {

struct MinimumBox {
  const char* name;
  const char* label;
  GameLogStat stat;
};
const MinimumBox kBoxes[] = {
    {"PTSText", "Pts", GameLogStat::Pts}, {"RebText", "Reb", GameLogStat::Reb}, {"AstText", "Ast", GameLogStat::Ast},
    {"STText", "ST", GameLogStat::ST},    {"BKText", "BK", GameLogStat::BK},    {"TOText", "TO", GameLogStat::TO},
    {"FGMText", "FGM", GameLogStat::FGM}, {"FGAtext", "FGA", GameLogStat::FGA}, {"F3MText", "F3M", GameLogStat::F3M},
    {"F3AText", "F3A", GameLogStat::F3A}, {"FTMText", "FTM", GameLogStat::FTM}, {"FTAText", "FTA", GameLogStat::FTA},
    {"PFText", "PF", GameLogStat::PF}};

}  // namespace

PlayerGameLogsWindow::PlayerGameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports,
                                           QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), reports_(reports) {
  setObjectName("ZOPLAYERGAMELOGS");
  setWindowTitle("Box Search: Players");
  if (parent) setWindowIcon(parent->windowIcon());
  resize(12000 / 15, 9000 / 15);

  auto* frame = new QGroupBox("Search Filter and Minimums", this);
  frame->setObjectName("Frame1");
  auto* filters = new QGridLayout(frame);
  teamList_ = new QComboBox(frame);
  teamList_->setObjectName("TeamList");
  playerList_ = new QComboBox(frame);
  playerList_->setObjectName("PlayerList");
  filters->addWidget(new QLabel("Teams", frame), 0, 0);
  filters->addWidget(teamList_, 0, 1, 1, 5);
  filters->addWidget(new QLabel("Player", frame), 0, 6);
  filters->addWidget(playerList_, 0, 7, 1, 6);
  int col = 0;
  for (const MinimumBox& b : kBoxes) {
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(b.name);
    edit->setMaximumWidth(48);
    filters->addWidget(new QLabel(b.label, frame), 1, col, Qt::AlignHCenter);
    filters->addWidget(edit, 2, col);
    minimums_[static_cast<std::size_t>(b.stat)] = edit;
    ++col;
  }
  auto* clear = new QPushButton("&Clear Filter", frame);
  clear->setObjectName("Command3");
  filters->addWidget(clear, 2, col);

  cells_ = new QStandardItemModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("Grid");
  grid_->setModel(cells_);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: #c0d8f0; }");

  auto* refresh = new QPushButton("&Refresh", this);
  refresh->setObjectName("Command2");
  auto* print = new QPushButton("View/Print", this);
  print->setObjectName("Command4");
  auto* exit = new QPushButton("E&xit", this);
  exit->setObjectName("Command1");
  auto* hint = new QLabel("Double click to view box.", this);
  hint->setObjectName("Label12");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hint);
  buttons->addStretch();
  buttons->addWidget(refresh);
  buttons->addWidget(print);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);

  connect(teamList_, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseTeam(i); });
  connect(playerList_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoosePlayer(i); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearFilter(); });
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(print, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) { SortOn(c); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { ShowBox(index.row()); });

  table_.Grid.Reset(1, kPlayerLogColumns);
}

QPushButton* PlayerGameLogsWindow::Button(const QString& caption) const {
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

void PlayerGameLogsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void PlayerGameLogsWindow::Activate() {
  activating_ = true;
  try {
    LoadScores(s_.league);
  } catch (const std::exception&) {
    // The results as they stand.
  }
  listTeams_ = GameLogTeamList(s_.league, true);
  teamList_->clear();
  teamList_->addItem("All Teams");
  for (int t : listTeams_) teamList_->addItem(LogQ(s_.league.TeamTable[static_cast<std::size_t>(t)].City));
  activating_ = false;
  teamList_->setCurrentIndex(0);
  ChooseTeam(0);
}

void PlayerGameLogsWindow::ChooseTeam(int index) {
  if (activating_ || index < 0) return;
  selectedPlayer_ = 0;
  listPlayers_.clear();
  activating_ = true;
  playerList_->clear();
  if (index == 0 || index > static_cast<int>(listTeams_.size())) {
    selectedTeam_ = 0;
    activating_ = false;
    return;
  }
  selectedTeam_ = listTeams_[static_cast<std::size_t>(index - 1)];
  // The players a load of the team would give; the roster blocks stay as they are.
  playerList_->addItem("All Players");
  for (const PlayerChoice& p : GameLogPlayerList(s_.league, selectedTeam_)) {
    playerList_->addItem(LogQ(p.Label));
    listPlayers_.push_back(p.RecordNumber);
  }
  activating_ = false;
  playerList_->setCurrentIndex(0);
  ChoosePlayer(0);
}

void PlayerGameLogsWindow::ChoosePlayer(int index) {
  if (activating_) return;
  selectedPlayer_ = 0;
  if (index <= 0 || selectedTeam_ == 0 || index > static_cast<int>(listPlayers_.size())) return;
  selectedPlayer_ = listPlayers_[static_cast<std::size_t>(index - 1)];
}

void PlayerGameLogsWindow::ClearFilter() {
  for (QLineEdit* e : minimums_) e->clear();
}

void PlayerGameLogsWindow::Refresh() {
  PlayerLogFilter filter;
  filter.Team = selectedTeam_;
  filter.Player = selectedPlayer_;
  for (int m = 0; m < kGameLogStats; ++m)
    filter.Minimums[static_cast<std::size_t>(m)] = MinimumValue(minimums_[static_cast<std::size_t>(m)]->text().toStdString());
  const int twips = WindowTwips(this);
  GameLogSnapshot snap = TakeGameLogSnapshot(s_, true);
  std::optional<GameLogTable> found = RunGameLogSearch(
      this, [&](const GameLogProgress& progress) { return BuildPlayerGameLogs(snap, filter, twips, progress); });
  if (!found) return;  // cancelled: the grid shows the last refresh
  table_ = std::move(*found);
  boxNames_ = std::move(snap.BoxFileNames);
  ShowGameLogTable(grid_, cells_, table_);
}

void PlayerGameLogsWindow::SortOn(int column) {
  SortGameLogTable(table_, column, sort_.Next());
  ShowGameLogTable(grid_, cells_, table_);
}

void PlayerGameLogsWindow::ShowBox(int gridRow) {
  const std::string box = GameLogRowBox(table_, boxNames_, gridRow);
  if (box.empty()) return;
  ShowGameLogBoxReport(this, s_, desktop_, reports_, box, true, false);
  Activate();
}

void PlayerGameLogsWindow::ViewPrint() {
  ShowGameLogReport(this, s_, desktop_, reports_, PlayerGameLogsReport(table_), kGameLogsReportKind);
  Activate();
}

}  // namespace zo::ui
