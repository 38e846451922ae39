#include "ui/reports/TeamGameLogsWindow.h"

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
    {"PFText", "PF", GameLogStat::PF},    {"FGMText", "FGM", GameLogStat::FGM}, {"FGAtext", "FGA", GameLogStat::FGA},
    {"F3MText", "F3M", GameLogStat::F3M}, {"F3AText", "F3A", GameLogStat::F3A}, {"FTMText", "FTG", GameLogStat::FTM},
    {"FTAText", "FTA", GameLogStat::FTA}};

}  // namespace

TeamGameLogsWindow::TeamGameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), reports_(reports) {
  setObjectName("ZoTeamGameLogs");
  setWindowTitle("Box Search: Teams");
  if (parent) setWindowIcon(parent->windowIcon());
  resize(11925 / 15, 9540 / 15);

  auto* frame = new QGroupBox("Search Filter and Minimums", this);
  frame->setObjectName("Frame1");
  auto* filters = new QGridLayout(frame);
  teamList_ = new QComboBox(frame);
  teamList_->setObjectName("TeamList");
  filters->addWidget(new QLabel("Teams", frame), 0, 0);
  filters->addWidget(teamList_, 0, 1, 1, 6);
  filters->addWidget(new QLabel("One Team", frame), 2, 0);
  filters->addWidget(new QLabel("Both Teams", frame), 3, 0);
  int col = 1;
  for (const MinimumBox& b : kBoxes) {
    filters->addWidget(new QLabel(b.label, frame), 1, col, Qt::AlignHCenter);
    for (int row = 0; row < 2; ++row) {
      auto* edit = new QLineEdit(frame);
      edit->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(b.name)).arg(row));
      edit->setMaximumWidth(44);
      filters->addWidget(edit, 2 + row, col);
      minimums_[static_cast<std::size_t>(row)][static_cast<std::size_t>(b.stat)] = edit;
    }
    ++col;
  }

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
  auto* clear = new QPushButton("&Clear Filter", this);
  clear->setObjectName("Command3");
  auto* print = new QPushButton("View/Print/Disk", this);
  print->setObjectName("Command4");
  auto* exit = new QPushButton("E&xit", this);
  exit->setObjectName("Command1");
  auto* hint = new QLabel("Double click to view box.", this);
  hint->setObjectName("Label12");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hint);
  buttons->addStretch();
  for (QPushButton* b : {refresh, clear, print, exit}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);

  connect(clear, &QPushButton::clicked, this, [this] { ClearFilter(); });
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(print, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) { SortOn(c); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { ShowBox(index.row()); });

  table_.Grid.Reset(1, kTeamLogColumns);
}

QPushButton* TeamGameLogsWindow::Button(const QString& caption) const {
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

void TeamGameLogsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void TeamGameLogsWindow::Activate() {
  try {
    LoadScores(s_.league);
  } catch (const std::exception&) {
    // The results as they stand.
  }
  listTeams_ = GameLogTeamList(s_.league, true);
  teamList_->clear();
  teamList_->addItem("All Teams");
  for (int t : listTeams_) teamList_->addItem(LogQ(s_.league.TeamTable[static_cast<std::size_t>(t)].City));
  // The team choice loads nothing: the refresh reads the team's games from the results.
  teamList_->setCurrentIndex(0);
}

void TeamGameLogsWindow::ClearFilter() {
  for (auto& row : minimums_)
    for (QLineEdit* e : row) e->clear();
}

void TeamGameLogsWindow::Refresh() {
  TeamLogFilter filter;
  const int index = teamList_->currentIndex();
  filter.Team = index > 0 && index <= static_cast<int>(listTeams_.size()) ? listTeams_[static_cast<std::size_t>(index - 1)] : 0;
  for (int m = 0; m < kGameLogStats; ++m) {
    filter.OneTeam[static_cast<std::size_t>(m)] = MinimumValue(minimums_[0][static_cast<std::size_t>(m)]->text().toStdString());
    filter.BothTeams[static_cast<std::size_t>(m)] = MinimumValue(minimums_[1][static_cast<std::size_t>(m)]->text().toStdString());
  }
  const int twips = WindowTwips(this);
  GameLogSnapshot snap = TakeGameLogSnapshot(s_, false);
  std::optional<GameLogTable> found = RunGameLogSearch(
      this, [&](const GameLogProgress& progress) { return BuildTeamGameLogs(snap, filter, twips, progress); });
  if (!found) return;
  table_ = std::move(*found);
  boxNames_ = std::move(snap.BoxFileNames);
  ShowGameLogTable(grid_, cells_, table_);
}

void TeamGameLogsWindow::SortOn(int column) {
  SortGameLogTable(table_, column, sort_.Next());
  ShowGameLogTable(grid_, cells_, table_);
}

void TeamGameLogsWindow::ShowBox(int gridRow) {
  const std::string box = GameLogRowBox(table_, boxNames_, gridRow);
  if (box.empty()) return;
  ShowGameLogBoxReport(this, s_, desktop_, reports_, box, true, false);
  Activate();
}

void TeamGameLogsWindow::ViewPrint() {
  ShowGameLogReport(this, s_, desktop_, reports_, TeamGameLogsReport(table_), kGameLogsReportKind);
  Activate();
}

}  // namespace zo::ui
