#include "ui/league/DraftOrderWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/DraftLog.h"
#include "data/League.h"
#include "data/NumText.h"
#include "league/DraftOrder.h"
#include "league/DraftState.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
constexpr int kRoundColumnWidth = 2200 / 15;  // twips to pixels
}  // namespace

DraftOrderWindow::DraftOrderWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZODRAFTORDER");
  ApplyWindowTexture(this);
  setWindowTitle("Zandor! PC Basketball Draft Order");
  auto* top = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  auto* tools = menuBar->addMenu("&Tools");
  tools->setObjectName("DRAFTORDERTOOLS");
  QAction* clear = tools->addAction("&Clear Draft Grid", this, &DraftOrderWindow::ClearDraftGrid);
  clear->setObjectName("CLEARDRAFTGRID");
  QAction* random = tools->addAction("&Random Draft Order", this, &DraftOrderWindow::RandomOrder);
  random->setObjectName("RANDOMDRAFTORDER");
  top->setMenuBar(menuBar);

  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel("Teams"));
  teamList_ = new QComboBox;
  teamList_->setObjectName("TeamList");
  teamList_->setPlaceholderText("Team List");
  teamList_->setMinimumWidth(180);
  connect(teamList_, qOverload<int>(&QComboBox::activated), this, &DraftOrderWindow::ChooseTeam);
  controls->addWidget(teamList_);
  controls->addWidget(new QLabel("Rounds"));
  roundsList_ = new QComboBox;
  roundsList_->setObjectName("RoundsList");
  for (int r = 1; r <= kDraftMaxRounds; ++r) roundsList_->addItem(QString::number(r));
  connect(roundsList_, qOverload<int>(&QComboBox::activated), this, [this](int row) { ChooseRounds(row + 1); });
  controls->addWidget(roundsList_);
  auto* type = new QGroupBox("Draft Type");
  type->setObjectName("DraftTypeFrame");
  auto* tl = new QHBoxLayout(type);
  style_ = new QButtonGroup(this);
  int id = 1;
  for (const char* caption : {"Loop", "Standard"}) {
    auto* b = new QRadioButton(caption);
    b->setObjectName(QStringLiteral("DraftStyle%1").arg(id));
    style_->addButton(b, id++);
    tl->addWidget(b);
  }
  connect(style_, &QButtonGroup::idClicked, this, &DraftOrderWindow::ChooseStyle);
  controls->addWidget(type);
  controls->addStretch();
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("Command1");
  connect(ok, &QPushButton::clicked, this, &DraftOrderWindow::PressOk);
  controls->addWidget(ok);
  top->addLayout(controls);
  auto* hint = new QLabel("To enter a team in a draft slot, select the team and click on a grid location.");
  hint->setObjectName("Label1");
  top->addWidget(hint);

  grid_ = new QTableWidget;
  grid_->setObjectName("Grid");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->setDefaultSectionSize(20);
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { ClickPick(column + 1, row + 1); });
  top->addWidget(grid_, 1);
  auto* made = new QLabel("* Pick already made.");
  made->setObjectName("Label2");
  top->addWidget(made);
  resize(1000, 640);
}

void DraftOrderWindow::Activate() {
  LoadDraftLog(s_.league);
  teamIndex_ = DraftTeamIndex(s_.league);
  teamList_->clear();
  for (int t : teamIndex_) teamList_->addItem(Q(Trim(s_.league.TeamTable[static_cast<std::size_t>(t)].City)));
  teamList_->setCurrentIndex(-1);
  orderTeam_ = 0;
  const int rounds = s_.league.DraftSettings.Rounds;
  roundsList_->setCurrentIndex(rounds >= 1 && rounds <= kDraftMaxRounds ? rounds - 1 : -1);
  const int style = s_.league.DraftSettings.DraftStyle;
  style_->setExclusive(false);
  for (QAbstractButton* b : style_->buttons()) b->setChecked(false);
  style_->setExclusive(true);
  if (style == 1 || style == 2) style_->button(style)->setChecked(true);
  DisplayGrid();
}

void DraftOrderWindow::ChooseTeam(int row) {
  if (row < 0 || row >= static_cast<int>(teamIndex_.size())) return;
  orderTeam_ = teamIndex_[static_cast<std::size_t>(row)];
  teamList_->setCurrentIndex(row);
}

void DraftOrderWindow::ChooseRounds(int rounds) {
  s_.league.DraftSettings.Rounds = static_cast<std::uint8_t>(std::clamp(rounds, 1, kDraftMaxRounds));
  roundsList_->setCurrentIndex(s_.league.DraftSettings.Rounds - 1);
  DisplayGrid();
}

void DraftOrderWindow::ChooseStyle(int style) {
  s_.league.DraftSettings.DraftStyle = static_cast<std::uint8_t>(style);
  style_->button(style)->setChecked(true);
}

void DraftOrderWindow::DisplayGrid() {
  const int teams = static_cast<int>(teamIndex_.size());
  const int rounds = std::min<int>(s_.league.DraftSettings.Rounds, kDraftMaxRounds);
  grid_->clear();
  grid_->setRowCount(teams);
  grid_->setColumnCount(rounds);
  QStringList picks, roundHeadings;
  for (int p = 1; p <= teams; ++p) picks << QStringLiteral("Pick %1").arg(p);
  for (int r = 1; r <= rounds; ++r) roundHeadings << QStringLiteral("Round %1").arg(r);
  grid_->setVerticalHeaderLabels(picks);
  grid_->setHorizontalHeaderLabels(roundHeadings);
  for (int r = 1; r <= rounds; ++r) {
    grid_->setColumnWidth(r - 1, kRoundColumnWidth);
    for (int p = 1; p <= teams; ++p) grid_->setItem(p - 1, r - 1, new QTableWidgetItem(Q(DraftOrderCell(s_.league, r, p))));
  }
}

void DraftOrderWindow::ClickPick(int round, int pick) {
  const int teams = static_cast<int>(teamIndex_.size());
  if (round < 1 || round > s_.league.DraftSettings.Rounds || pick < 1 || pick > teams) return;
  if (!DraftPickMade(s_.league, round, pick)) {
    if (orderTeam_ == 0) {
      desktop_.Tell(this, "You must select a team to enter.", "You must select a team to enter.",
                    Desktop::Icon::Warning);
      return;
    }
    bool everyRound = false;
    if (round == 1)
      everyRound = desktop_.Ask(this, "Fill this selection for every round?", "Fill this selection for every round?");
    EnterDraftTeam(s_.league, round, pick, orderTeam_, teams, everyRound);
    DisplayGrid();
    return;
  }
  const int player = s_.league.DraftRegister[static_cast<std::size_t>(round)].Players[static_cast<std::size_t>(pick)];
  const auto& db = s_.league.PlayerDatabase;
  const std::string name = static_cast<std::size_t>(player) < db.size() ? Trim(db[static_cast<std::size_t>(player)].ShortName) : "";
  if (!desktop_.Ask(this, "Cancel This Selection?", Q(name + " was selected here!"))) return;
  try {
    CancelDraftPick(s_, round, pick);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "Draft Order", Desktop::IconOf(e));
  }
  DisplayGrid();
}

void DraftOrderWindow::PressOk() {
  try {
    SaveDraftLog(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "Draft Order", Desktop::IconOf(e));
    return;
  }
  accept();
}

void DraftOrderWindow::ClearDraftGrid() {
  if (!desktop_.Ask(this, "Clear all undrafted positions?", "Clear all undrafted positions?")) return;
  ClearUndraftedPicks(s_.league, static_cast<int>(teamIndex_.size()));
  SaveDraftLog(s_.league);
  LoadDraftLog(s_.league);
  DisplayGrid();
}

void DraftOrderWindow::RandomOrder() {
  if (DraftBegun(s_.league, static_cast<int>(teamIndex_.size()))) {
    desktop_.Tell(this, "The draft has already begun!", "The draft has already begun!", Desktop::Icon::Warning);
    return;
  }
  if (!desktop_.Ask(this, "Create random draft order?", "Create random draft order?")) return;
  const bool made = RandomDraftOrder(s_.league, *s_.random, teamIndex_);
  DisplayGrid();
  if (const std::string note = RandomDraftOrderNote(s_.league); made && !note.empty())
    desktop_.Tell(this, QString::fromStdString(note), QString::fromStdString(note), Desktop::Icon::Information);
}

void ShowDraftOrderWindow(QWidget* parent, Session& session, Desktop& desktop) {
  DraftOrderWindow window(session, desktop, parent);
  try {
    window.Activate();
    window.exec();
    LoadDraftLog(session.league);
  } catch (const std::exception& e) {
    desktop.Tell(parent, QString::fromUtf8(e.what()), "Draft Order", Desktop::IconOf(e));
  }
}

}  // namespace zo::ui
