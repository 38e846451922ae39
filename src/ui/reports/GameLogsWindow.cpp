#include "ui/reports/GameLogsWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

#include "data/Scores.h"
#include "session/Session.h"
#include "ui/reports/GameLogGrid.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

GameLogsWindow::GameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent,
                               const char* objectName, const char* title, int widthTwips, int heightTwips, int columns)
    : QDialog(parent), s_(session), desktop_(desktop), reports_(reports) {
  setObjectName(objectName);
  ApplyWindowTexture(this);
  setWindowTitle(title);
  if (parent) setWindowIcon(parent->windowIcon());
  resize(widthTwips / 15, heightTwips / 15);
  table_.Grid.Reset(1, columns);
}

QGroupBox* GameLogsWindow::MakeFilterFrame() {
  auto* frame = new QGroupBox("Search Filter and Minimums", this);
  frame->setObjectName("Frame1");
  teamList_ = new QComboBox(frame);
  teamList_->setObjectName("TeamList");
  return frame;
}

QPushButton* GameLogsWindow::MakeClearButton(QWidget* parent) {
  auto* clear = new QPushButton("&Clear Filter", parent);
  clear->setObjectName("Command3");
  connect(clear, &QPushButton::clicked, this, [this] { ClearFilter(); });
  return clear;
}

void GameLogsWindow::LayOut(QGroupBox* frame, const char* printCaption, bool clearInFoot) {
  cells_ = new QStandardItemModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("Grid");
  grid_->setModel(cells_);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One line a game: a date never breaks onto a second line.
  grid_->setWordWrap(false);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: #c0d8f0; }");

  std::vector<QPushButton*> foot;
  auto* refresh = new QPushButton("&Refresh", this);
  refresh->setObjectName("Command2");
  foot.push_back(refresh);
  if (clearInFoot) foot.push_back(MakeClearButton(this));
  auto* print = new QPushButton(printCaption, this);
  print->setObjectName("Command4");
  foot.push_back(print);
  auto* exit = new QPushButton("E&xit", this);
  exit->setObjectName("Command1");
  foot.push_back(exit);
  auto* hint = new QLabel("Double click to view box.", this);
  hint->setObjectName("Label12");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hint);
  buttons->addStretch();
  for (QPushButton* b : foot) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);

  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(print, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) { SortOn(c); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { ShowBox(index.row()); });
}

QPushButton* GameLogsWindow::Button(const QString& caption) const {
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

void GameLogsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void GameLogsWindow::FillTeamList() {
  try {
    LoadScores(s_.league);
  } catch (const std::exception&) {
    // The results as they stand.
  }
  listTeams_ = GameLogTeamList(s_.league, true);
  teamList_->clear();
  teamList_->addItem("All Teams");
  for (int t : listTeams_) teamList_->addItem(LogQ(s_.league.TeamTable[static_cast<std::size_t>(t)].City));
}

void GameLogsWindow::Search(bool playerLines,
                            const std::function<GameLogTable(const GameLogSnapshot&, int, const GameLogProgress&)>& search) {
  const int twips = WindowTwips(this);
  GameLogSnapshot snap = TakeGameLogSnapshot(s_, playerLines);
  std::optional<GameLogTable> found =
      RunGameLogSearch(this, [&](const GameLogProgress& progress) { return search(snap, twips, progress); });
  if (!found) return;  // cancelled: the grid shows the last refresh
  table_ = std::move(*found);
  boxNames_ = std::move(snap.BoxFileNames);
  ShowGameLogTable(grid_, cells_, table_);
}

void GameLogsWindow::SortOn(int column) {
  SortGameLogTable(table_, column, sort_.Next());
  ShowGameLogTable(grid_, cells_, table_);
}

void GameLogsWindow::ShowBox(int gridRow) {
  const std::string box = GameLogRowBox(table_, boxNames_, gridRow);
  if (box.empty()) return;
  ShowGameLogBoxReport(this, s_, desktop_, reports_, box, true, false);
  Activate();
}

void GameLogsWindow::ShowLogReport(const std::vector<std::string>& lines) {
  ShowGameLogReport(this, s_, desktop_, reports_, lines, kGameLogsReportKind);
  Activate();
}

}  // namespace zo::ui
