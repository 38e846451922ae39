#include "ui/game/TeamStrategyWindow.h"
#include "ui/app/WindowTexture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/Paths.h"
#include "ui/app/Desktop.h"
#include "ui/game/CoachingDialogs.h"
#include "ui/app/ScreenRoom.h"

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::size_t At(int i) { return static_cast<std::size_t>(i); }
// Twips of the window design to pixels.
int Px(int twips) { return twips / 15; }

QTableWidget* MakeGrid(QWidget* parent, const char* name, int columns) {
  auto* grid = new QTableWidget(kStrategyGridRows - 1, columns, parent);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->horizontalHeader()->setFixedHeight(20);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideNone);
  QFont font = grid->font();
  font.setPointSize(8);
  grid->setFont(font);
  return grid;
}

QLabel* Note(const QString& text, QWidget* parent) {
  auto* note = new QLabel(text, parent);
  note->setStyleSheet("font-style: italic;");
  return note;
}

QGroupBox* Frame(const char* name, const QString& caption, QWidget* parent) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  return frame;
}

}  // namespace

TeamStrategyWindow::TeamStrategyWindow(Session& s, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop), model_(s) {
  setObjectName("ZODEFENSE");
  setWindowTitle("c");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  LoadBackground();
  auto* main = new QGridLayout(this);
  main->setContentsMargins(8, 6, 8, 8);
  main->setHorizontalSpacing(8);
  main->setVerticalSpacing(4);

  // ---- banner: logo, title, coach ----
  auto* banner = new QHBoxLayout;
  logo = new QLabel(this);
  logo->setObjectName("LogoImage");
  logo->setFixedSize(60, 48);
  logo->setScaledContents(true);
  title = new QLabel(this);
  title->setObjectName("Label1");
  title->setAlignment(Qt::AlignCenter);
  title->setMinimumHeight(34);
  coach = new QLabel(this);
  coach->setObjectName("CoachImage");
  coach->setFixedSize(40, 48);
  coach->setScaledContents(true);
  banner->addWidget(logo);
  banner->addWidget(title, 1);
  banner->addWidget(coach);
  main->addLayout(banner, 0, 0, 1, 2);

  // ---- defensive strategy ----
  QGroupBox* defensive = Frame("Frame6", "Defensive Strategy", this);
  auto* defensiveLayout = new QGridLayout(defensive);
  defensiveLayout->setVerticalSpacing(4);

  QGroupBox* coverage = Frame("Frame9", "Player Coverage", defensive);
  auto* coverageLayout = new QVBoxLayout(coverage);
  grid = MakeGrid(coverage, "Grid", 14);
  const int widths[14] = {330, 1180, 460, 460, 460, 460, 460, 460, 620, 620, 620, 620, 620, 620};
  int gridWidth = 0;
  for (int column = 0; column < 14; ++column) {
    grid->setColumnWidth(column, Px(widths[column]));
    gridWidth += Px(widths[column]);
  }
  grid->setMinimumWidth(gridWidth + 20);
  grid->setMinimumHeight(250);
  coverageLayout->addWidget(grid);
  auto* coverageButtons = new QHBoxLayout;
  computerDefense = new QPushButton("Computer Defense", coverage);
  computerDefense->setObjectName("Command2");
  clearDefense = new QPushButton("Clear Defense", coverage);
  clearDefense->setObjectName("Command4");
  coverageButtons->addWidget(computerDefense);
  coverageButtons->addWidget(clearDefense);
  coverageButtons->addStretch();
  coverageButtons->addWidget(Note("Click grid to modify defense.", coverage));
  coverageLayout->addLayout(coverageButtons);
  defensiveLayout->addWidget(coverage, 0, 0, 1, 2);

  QGroupBox* matchups = Frame("Frame5", "Defensive Matchups", defensive);
  auto* matchupLayout = new QGridLayout(matchups);
  offenseMatchups = new QListWidget(matchups);
  offenseMatchups->setObjectName("OffenseMatchupList");
  offenseMatchups->setSelectionMode(QAbstractItemView::NoSelection);
  offenseMatchups->setFocusPolicy(Qt::NoFocus);
  defenseMatchups = new QListWidget(matchups);
  defenseMatchups->setObjectName("DefenseMatchupList");
  for (QListWidget* list : {offenseMatchups, defenseMatchups}) {
    list->setFixedHeight(5 * 18 + 6);
    list->setMinimumWidth(150);
  }
  defenseMatchups->viewport()->installEventFilter(this);
  matchupLayout->addWidget(offenseMatchups, 0, 0);
  matchupLayout->addWidget(defenseMatchups, 0, 1);
  matchByPosition = new QPushButton("Match By Position", matchups);
  matchByPosition->setObjectName("MatchByPositionCommand");
  computerSuggest = new QPushButton("Computer Suggest", matchups);
  computerSuggest->setObjectName("ComputerSuggestMatchupsCommand");
  computerMatchups = new QCheckBox("Computer Matchups", matchups);
  computerMatchups->setObjectName("ComputerMatchupCheck");
  matchupLayout->addWidget(matchByPosition, 1, 0);
  matchupLayout->addWidget(computerSuggest, 1, 1);
  matchupLayout->addWidget(computerMatchups, 2, 0);
  matchupLayout->addWidget(Note("Drag to switch defenders.", matchups), 2, 1);
  defensiveLayout->addWidget(matchups, 1, 0);

  QGroupBox* aggressiveness = Frame("Frame11", "Aggressiveness", defensive);
  auto* aggressivenessLayout = new QVBoxLayout(aggressiveness);
  safeGrid = MakeGrid(aggressiveness, "SafeGrid", 2);
  safeGrid->setMinimumWidth(180);
  // About 65 % and 35 % of the grid's width.
  safeGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  safeGrid->setColumnWidth(1, 180 * 35 / 100);
  aggressivenessLayout->addWidget(safeGrid);
  defensiveLayout->addWidget(aggressiveness, 0, 2);

  auto* globalLists = new QVBoxLayout;
  QGroupBox* defense = Frame("Frame3", "Defense", defensive);
  auto* defenseForm = new QFormLayout(defense);
  defenseForm->addRow("Type", AddList(StrategyOption::Type, "TypeList"));
  defenseForm->addRow("Pressure", AddList(StrategyOption::Pressure, "PressureList"));
  defenseForm->addRow("Help", AddList(StrategyOption::Help, "HelpList"));
  defenseForm->addRow("Crash Boards", AddList(StrategyOption::DefenseCrashBoards, "CrashBoardsDefenseList"));
  defensiveLayout->addWidget(defense, 1, 1);
  QGroupBox* doubles = Frame("Frame2", "Global Double Teams", defensive);
  auto* doublesForm = new QFormLayout(doubles);
  doublesForm->addRow("Inside", AddList(StrategyOption::DoubleInside, "DoubleInList"));
  doublesForm->addRow("Outside", AddList(StrategyOption::DoubleOutside, "DoubleOutList"));
  doublesForm->addRow("Three", AddList(StrategyOption::DoubleThree, "DoubleThreeList"));
  globalLists->addWidget(doubles);
  QGroupBox* globalCoverage = Frame("Frame1", "Global Coverage", defensive);
  auto* globalForm = new QFormLayout(globalCoverage);
  globalForm->addRow("Inside", AddList(StrategyOption::InsideCoverage, "InsideList"));
  globalForm->addRow("Outside", AddList(StrategyOption::OutsideCoverage, "OutsideList"));
  globalForm->addRow("Three", AddList(StrategyOption::ThreeCoverage, "ThreeList"));
  globalLists->addWidget(globalCoverage);
  defensiveLayout->addLayout(globalLists, 1, 2);
  main->addWidget(defensive, 1, 0, 2, 1);

  // ---- offensive strategy ----
  QGroupBox* offensive = Frame("Frame7", "Offensive Strategy", this);
  auto* offensiveLayout = new QVBoxLayout(offensive);
  QGroupBox* positioning = Frame("Frame10", "Preferred Positioning", offensive);
  auto* positioningLayout = new QVBoxLayout(positioning);
  auto* globalOffense = new QFormLayout;
  globalOffense->addRow("Global Offense", AddList(StrategyOption::GlobalOffense, "GlobalOffenseList"));
  positioningLayout->addLayout(globalOffense);
  offenseGrid = MakeGrid(positioning, "OffenseGrid", 3);
  offenseGrid->setColumnWidth(0, Px(1200));
  offenseGrid->setColumnWidth(1, Px(725));
  offenseGrid->setColumnWidth(2, Px(750));
  offenseGrid->setMinimumWidth(Px(1200 + 725 + 750) + 20);
  offenseGrid->setMinimumHeight(150);
  positioningLayout->addWidget(offenseGrid);
  offensiveLayout->addWidget(positioning, 1);
  QGroupBox* offense = Frame("Frame4", "", offensive);
  auto* offenseForm = new QFormLayout(offense);
  offenseForm->addRow("Crash Boards", AddList(StrategyOption::OffenseCrashBoards, "CrashBoardsOffenseList"));
  offenseForm->addRow("Offense Pace", AddList(StrategyOption::Pace, "PaceList"));
  offenseForm->addRow("Inside Players", AddList(StrategyOption::InsidePlayers, "InsideOffenseList"));
  offenseForm->addRow(AddCheck(StrategyCheck::UseRotationGrid, "UseRotationGridCheck", "Use Rotation Grid"));
  offenseForm->addRow(AddCheck(StrategyCheck::AutoSubFoulTrouble, "AutoSubWhenFoulTroubleCheck",
                               "Auto Sub When In Foul Trouble"));
  offenseForm->addRow(AddCheck(StrategyCheck::AutoSubTired, "AutoSubWhenTiredCheck", "Auto Sub When Tired"));
  offensiveLayout->addWidget(offense);
  main->addWidget(offensive, 1, 1);

  // ---- special strategy ----
  QGroupBox* special = Frame("Frame8", "Special Strategy", this);
  auto* specialLayout = new QGridLayout(special);
  auto* quickFoul = new QFormLayout;
  quickFoul->addRow("Quick Foul", AddList(StrategyOption::QuickFoul, "QuickFoulList"));
  specialLayout->addLayout(quickFoul, 0, 0, 1, 2);
  specialLayout->addWidget(AddCheck(StrategyCheck::StealFoul, "StealFoulCheck", "Steal/Foul"), 1, 0);
  specialLayout->addWidget(AddCheck(StrategyCheck::NoFouls, "NoFoulsCheck", "No Fouls"), 1, 1);
  specialLayout->addWidget(AddCheck(StrategyCheck::LastShot, "LastShotCheck", "Last Shot"), 2, 0);
  specialLayout->addWidget(AddCheck(StrategyCheck::QuickShot, "QuickShotCheck", "Quick Shot"), 2, 1);
  // The two timeouts side by side: the window's right column then fits a 1366 x 768 screen.
  specialLayout->addWidget(AddCheck(StrategyCheck::TimeoutAfterPossession, "TimeoutAfterOpponentPossesionCheck",
                                    "Timeout After Opp Possession"),
                           3, 0);
  specialLayout->addWidget(AddCheck(StrategyCheck::TimeoutAfterScore, "TimeoutAfterScoreCheck", "Timeout After Score"),
                           3, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(special);
  ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  ok->setMinimumHeight(32);
  right->addWidget(ok);
  main->addLayout(right, 2, 1);
  main->setRowStretch(1, 1);

  connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(computerDefense, &QPushButton::clicked, this, [this] { Redraw(model_.ComputerDefense()); });
  connect(clearDefense, &QPushButton::clicked, this, [this] { Redraw(model_.ClearDefense()); });
  connect(matchByPosition, &QPushButton::clicked, this, [this] { Redraw(model_.MatchByPosition()); });
  connect(computerSuggest, &QPushButton::clicked, this, [this] { Redraw(model_.ComputerSuggest()); });
  // A cell click arrives on the button's release.
  connect(grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
    Redraw(model_.CoverageReleased(row + 1, column));
  });
  connect(offenseGrid, &QTableWidget::cellClicked, this, [this](int row, int) { Redraw(model_.OffenseClicked(row + 1)); });
  connect(safeGrid, &QTableWidget::cellClicked, this, [this](int row, int) { Redraw(model_.SafeClicked(row + 1)); });
  resize(SizeOnScreen(*this, QSize(1100, 720)));
}

QComboBox* TeamStrategyWindow::AddList(StrategyOption list, const char* name) {
  auto* box = new QComboBox(this);
  box->setObjectName(name);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(list == StrategyOption::QuickFoul ? 16 : 12);
  lists[At(static_cast<int>(list))] = box;
  // `activated` comes from the user only: filling the list stores nothing.
  connect(box, &QComboBox::activated, this, [this, list](int index) { Redraw(model_.OptionChosen(list, index)); });
  return box;
}

QCheckBox* TeamStrategyWindow::AddCheck(StrategyCheck check, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, this);
  box->setObjectName(name);
  checks[At(static_cast<int>(check))] = box;
  return box;
}

void TeamStrategyWindow::LoadBackground() {
  ApplyWindowTexture(this);
}

void TeamStrategyWindow::Activate(int side) {
  model_.Activate(side);
  const TeamStrategyView& v = model_.View();
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  ShowPictures();
  setWindowTitle(Q(v.title.text));
  ShowColored(title, v.title, "font-size: 16pt; font-weight: bold;");
  FillLists();
  for (int check = 0; check < kStrategyChecks; ++check) checks[At(check)]->setChecked(v.checks[At(check)]);
  Redraw(kRedrawCoverage | kRedrawOffense | kRedrawSafe);
}

void TeamStrategyWindow::ShowPictures() {
  const TeamStrategyView& v = model_.View();
  const auto show = [](QLabel* label, const std::filesystem::path& file) {
    label->clear();
    label->hide();
    QPixmap picture;
    if (file.empty() || !picture.load(QString::fromStdString(file.string()))) return;
    label->setPixmap(picture);
    label->show();
  };
  show(logo, v.logo);
  show(coach, v.coachPhoto);
}

void TeamStrategyWindow::FillLists() {
  const TeamStrategyView& v = model_.View();
  for (int list = 0; list < kStrategyOptions; ++list) {
    QComboBox* box = lists[At(list)];
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& item : v.lists[At(list)].items) box->addItem(Q(item));
    box->setCurrentIndex(v.lists[At(list)].selection);
  }
}

void TeamStrategyWindow::Redraw(unsigned what) {
  if ((what & kRedrawCoverage) != 0) {
    DrawMatchups();
    DrawGrid(grid, model_.CoverageGrid());
  } else if ((what & kRedrawMatchups) != 0) {
    DrawMatchups();
  }
  if ((what & kRedrawCoverageRow) != 0) DrawCoverageRow(model_.ChangedRow());
  if ((what & kRedrawOffense) != 0) DrawGrid(offenseGrid, model_.OffenseGrid());
  if ((what & kRedrawSafe) != 0) DrawGrid(safeGrid, model_.SafeGrid());
}

void TeamStrategyWindow::DrawGrid(QTableWidget* table, const StrategyGridView& view) {
  const QSignalBlocker block(table);
  QStringList headings;
  for (const std::string& heading : view.cells[0]) headings << Q(heading);
  table->setHorizontalHeaderLabels(headings);
  for (int row = 1; row < kStrategyGridRows; ++row) {
    for (int column = 0; column < view.columns; ++column) {
      auto* item = new QTableWidgetItem(Q(view.cells[At(row)][At(column)]));
      item->setFlags(Qt::ItemIsEnabled);
      table->setItem(row - 1, column, item);
    }
    table->setRowHidden(row - 1, !view.shown[At(row)]);
  }
}

void TeamStrategyWindow::DrawCoverageRow(int row) {
  if (row < 1 || row >= kStrategyGridRows) return;
  const StrategyGridView& view = model_.CoverageGrid();
  for (int column = 8; column <= 13; ++column) {
    if (QTableWidgetItem* item = grid->item(row - 1, column)) item->setText(Q(view.cells[At(row)][At(column)]));
  }
}

void TeamStrategyWindow::DrawMatchups() {
  const MatchupListsView& m = model_.Matchups();
  {
    const QSignalBlocker blockOffense(offenseMatchups);
    const QSignalBlocker blockDefense(defenseMatchups);
    offenseMatchups->clear();
    defenseMatchups->clear();
    for (const std::string& text : m.offense) offenseMatchups->addItem(Q(text));
    for (const std::string& text : m.defense) defenseMatchups->addItem(Q(text));
  }
  defenseMatchups->setEnabled(m.defenderListEnabled);
  matchByPosition->setEnabled(m.matchByPositionEnabled);
  computerSuggest->setEnabled(m.computerSuggestEnabled);
  computerMatchups->setVisible(m.computerMatchupsShown);
  if (m.computerMatchupsShown) computerMatchups->setChecked(m.computerMatchupsChecked);
}

bool TeamStrategyWindow::OkClicked() {
  std::array<bool, kStrategyChecks> ticked{};
  for (int check = 0; check < kStrategyChecks; ++check) ticked[At(check)] = checks[At(check)]->isChecked();
  const auto refused =
      model_.Ok(ticked, List(StrategyOption::QuickFoul)->currentIndex(), computerMatchups->isChecked());
  if (refused) {
    desktop_.Beep();
    desktop_.Tell(this, Q(refused->text), Q(refused->title), Desktop::Icon::Warning);
    return false;
  }
  accept();
  return true;
}

// The close box and Esc apply the window like Ok; a refused Ok keeps it open.
void TeamStrategyWindow::closeEvent(QCloseEvent* e) {
  if (!isVisible() || OkClicked()) {
    e->accept();
    return;
  }
  e->ignore();
}

void TeamStrategyWindow::reject() { OkClicked(); }

bool TeamStrategyWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == defenseMatchups->viewport() && defenseMatchups->isEnabled()) {
    if (e->type() == QEvent::MouseButtonPress) {
      const QModelIndex index = defenseMatchups->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      model_.MatchupPressed(index.isValid() ? index.row() + 1 : 0);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      const QModelIndex index = defenseMatchups->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      Redraw(model_.MatchupReleased(index.isValid() ? index.row() + 1 : 0));
    }
  }
  return QDialog::eventFilter(watched, e);
}

TeamStrategyWindow* TeamStrategyWindow::Open(TeamStrategyWindow*& kept, Session& s, Desktop& desktop, QWidget* screen,
                                             bool strategyButton, const std::function<void()>& afterClose) {
  return OpenForSide(kept, s, desktop, screen, StrategyWindowSide(s, strategyButton), afterClose);
}

TeamStrategyWindow* TeamStrategyWindow::OpenForSide(TeamStrategyWindow*& kept, Session& s, Desktop& desktop,
                                                    QWidget* screen, std::optional<int> side,
                                                    const std::function<void()>& afterClose) {
  if (!side) return nullptr;
  if (kept == nullptr) {
    kept = new TeamStrategyWindow(s, desktop, screen);
    kept->setWindowModality(Qt::ApplicationModal);
    connect(kept, &QDialog::finished, kept, [afterClose] {
      if (afterClose) afterClose();
    });
  }
  kept->Activate(*side);
  kept->show();
  kept->PlaceOver(screen);
  kept->raise();
  kept->activateWindow();
  return kept;
}

void TeamStrategyWindow::PlaceOver(QWidget* gameScreen) {
  if (gameScreen == nullptr || !s_.game.GameSessionOpen || isMaximized() || isMinimized()) return;
  const QWidget* scoreboard = gameScreen->findChild<QWidget*>("ScoreBoardPicture");
  const int scoreboardHeight = scoreboard != nullptr ? scoreboard->height() : 0;
  const QPoint origin = gameScreen->mapToGlobal(QPoint(0, 0));
  move(origin.x() + gameScreen->width() / 2 - width() / 2 - Px(130), origin.y() + scoreboardHeight + Px(700));
}

}  // namespace zo::ui
