#include "ui/teams/RosterWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "league/RotationGrid.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/teams/DesktopRosterPrompt.h"
#include "ui/app/TeamColor.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/teams/RosterPages.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* NamedLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

QTableWidget* SmallGrid(const char* name, int rows, int cols, QWidget* parent) {
  auto* grid = new QTableWidget(rows, cols, parent);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid->verticalHeader()->setDefaultSectionSize(18);
  return grid;
}

void SetCell(QTableWidget* grid, int row, int col, const std::string& text) {
  QTableWidgetItem* item = grid->item(row, col);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid->setItem(row, col, item);
  }
  item->setText(Q(text));
}

}  // namespace

RosterWindow::RosterWindow(Session& session, Desktop& desktop, const RosterOpening& opening, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOROSTER");
  ApplyWindowTexture(this);
  setWindowTitle("Roster");
  prompt_ = std::make_unique<DesktopRosterPrompt>(desktop, this);
  roster_ = std::make_unique<RosterSession>(session, *prompt_, opening);
  Build();
  WireTeamEditor();
}

RosterWindow::~RosterWindow() = default;

QLabel* RosterWindow::Label(const char* name) const { return findChild<QLabel*>(name); }

void RosterWindow::Build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  BuildMenus();
  outer->setMenuBar(menuBar_());
  BuildHeader(outer);
  BuildTabsAndGrid(outer);
  // The bottom row: depth chart and lineups, rotation grid, buttons.
  auto* bottom = new QHBoxLayout;
  BuildDepthTabs(bottom);
  BuildRotationFrame(bottom);
  BuildButtons(bottom);
  outer->addLayout(bottom, 1);
  WireHeaderAndGrid();
  WireDepthAndRotation();
}

// The team's name row with its pictures, the team list and the display choices, and the
// record, coach, arena and players labels.
void RosterWindow::BuildHeader(QVBoxLayout* outer) {
  auto* header = new QGridLayout;
  teamLabel_ = NamedLabel("TeamLabel", this);
  QFont big = teamLabel_->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  teamLabel_->setFont(big);
  wlLabel_ = NamedLabel("WLLabel", this);
  poolLabel_ = NamedLabel("PoolPlayLabel", this);
  lastGameLabel_ = NamedLabel("LastGameLabel", this);
  coachLabel_ = NamedLabel("CoachLabel", this);
  arenaLabel_ = NamedLabel("ArenaLabel", this);
  playersLabel_ = NamedLabel("ActivePlayersLabel", this);
  accentLine_ = new QFrame(this);
  accentLine_->setObjectName("ThirdColorLine");
  accentLine_->setFixedHeight(3);
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  teamList_->setMinimumWidth(160);
  displayCheck_ = new QCheckBox("Display All Players", this);
  displayCheck_->setObjectName("DisplayCheck");
  photosCheck_ = new QCheckBox("Photos", this);
  photosCheck_->setObjectName("PhotosCheck");
  // The name row: the logo, the name, the room of the uniforms, coach and arena pictures and
  // that of the league logo, which stands left of the record and coach labels.
  auto* pictureRoom = new QWidget(this);
  auto* leagueRoom = new QWidget(this);
  pictures_ = std::make_unique<RosterHeaderPictures>(this, pictureRoom, leagueRoom);
  teamLabel_->setFixedHeight(pictures_->Logo()->height());
  teamLabel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(0);
  for (QWidget* w : {static_cast<QWidget*>(pictures_->Logo()), static_cast<QWidget*>(teamLabel_), pictureRoom, leagueRoom})
    nameRow->addWidget(w);
  nameRow->insertSpacing(1, 7);
  nameRow->insertSpacing(3, 7);
  auto* choices = new QHBoxLayout;
  choices->addWidget(teamList_);
  choices->addWidget(displayCheck_);
  choices->addWidget(photosCheck_);
  choices->addStretch();
  header->addLayout(nameRow, 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignTop);
  header->addLayout(choices, 3, 0);
  header->addWidget(wlLabel_, 0, 1, 1, 2);
  header->addWidget(lastGameLabel_, 1, 1, 1, 2);
  header->addWidget(coachLabel_, 2, 1);
  header->addWidget(arenaLabel_, 2, 2);
  header->addWidget(poolLabel_, 3, 1);
  header->addWidget(playersLabel_, 0, 3, 4, 1);
  header->setColumnStretch(2, 1);
  outer->addLayout(header);
  outer->addWidget(accentLine_);
}

// The tabs over the one roster grid, the playing-time legend beside it, and the Team and
// History pages.
void RosterWindow::BuildTabsAndGrid(QVBoxLayout* outer) {
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("SSTab1");
  for (int t = 0; t < kRosterTabs; ++t) tabs_->addTab(Q(RosterTabCaption(t, TeamRecord{})));
  outer->addWidget(tabs_);
  auto* middle = new QHBoxLayout;
  grid_ = new QTableView(this);
  grid_->setObjectName("RosterGrid");
  model_ = new QStandardItemModel(this);
  grid_->setModel(model_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(18);
  grid_->horizontalHeader()->setObjectName("RosterGridHeader");
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The Status tab's legend narrows the grid and other tabs widen it again after the columns
  // were sized: they are sized again at every change of the grid's width.
  grid_->viewport()->installEventFilter(this);
  middle->addWidget(grid_, 1);
  playingTimeFrame_ = new QGroupBox("Playing Time", this);
  playingTimeFrame_->setObjectName("PlaySpurtFrame");
  auto* pt = new QVBoxLayout(playingTimeFrame_);
  for (const char* text :
       {"Play:", "Estmated playing time before a rest is needed. Play length will be longer for home games and "
                 "shorter for road games.",
        "Rest:", "Rest required to return to full strength.", "Now (Current Game):", "Current strength.",
        "Note: Play length is longer and rest breaks shorter for playoff games. Play length is shorter if a game "
        "was played the previous day."}) {
    auto* l = new QLabel(text, playingTimeFrame_);
    l->setWordWrap(true);
    pt->addWidget(l);
  }
  playingTimeFrame_->setFixedWidth(200);
  middle->addWidget(playingTimeFrame_);
  outer->addLayout(middle, 1);
  BuildPages(middle, outer);
}

// The depth chart and the situational lineups, each with its buttons.
void RosterWindow::BuildDepthTabs(QHBoxLayout* bottom) {
  auto* depthTabs = new QTabWidget(this);
  depthTabs->setObjectName("SSTab2");
  auto* depthPage = new QWidget(depthTabs);
  auto* dl = new QVBoxLayout(depthPage);
  depthGrid_ = SmallGrid("SubGrid", 5, 6, depthPage);
  dl->addWidget(depthGrid_);
  auto* db = new QHBoxLayout;
  auto* computerDepth = new QPushButton("Computer Depth", depthPage);
  auto* clearDepth = new QPushButton("Clear Depth", depthPage);
  db->addWidget(computerDepth);
  db->addWidget(clearDepth);
  dl->addLayout(db);
  depthTabs->addTab(depthPage, "Depth Chart");
  auto* lineupPage = new QWidget(depthTabs);
  auto* ll = new QVBoxLayout(lineupPage);
  lineupGrid_ = SmallGrid("SpecialGrid", 5, 7, lineupPage);
  ll->addWidget(lineupGrid_);
  auto* lb = new QHBoxLayout;
  auto* clearLineups = new QPushButton("Clear Lineups", lineupPage);
  auto* computerLineups = new QPushButton("Computer Lineups", lineupPage);
  lb->addWidget(clearLineups);
  lb->addWidget(computerLineups);
  ll->addLayout(lb);
  depthTabs->addTab(lineupPage, "&Situational Lineups");
  QStringList positions;
  for (const char* p : kCourtPositionNames) positions << p;
  depthGrid_->setVerticalHeaderLabels(positions);
  lineupGrid_->setVerticalHeaderLabels(positions);
  bottom->addWidget(depthTabs, 3);
  connect(computerDepth, &QPushButton::clicked, this, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RosterRedraw r = roster_->ComputerDepth();
    QApplication::restoreOverrideCursor();
    Repaint(r);
  });
  connect(clearDepth, &QPushButton::clicked, this, [this] { Repaint(roster_->ClearDepth()); });
  connect(clearLineups, &QPushButton::clicked, this, [this] { Repaint(roster_->ClearLineups()); });
  connect(computerLineups, &QPushButton::clicked, this, [this] { Repaint(roster_->ComputerLineups()); });
}

// The rotation grid with its period tabs, options, minute cycle and CPU button.
void RosterWindow::BuildRotationFrame(QHBoxLayout* bottom) {
  auto* rotationFrame = new QGroupBox("Rotation Grid", this);
  rotationFrame->setObjectName("Frame1");
  auto* rl = new QGridLayout(rotationFrame);
  periodTabs_ = new QTabBar(rotationFrame);
  periodTabs_->setObjectName("QUARTERtab");
  for (const char* p : kPeriodTabs) periodTabs_->addTab(p);
  rotationGrid_ = SmallGrid("ROTgrid", 20, 5, rotationFrame);
  rotationGrid_->viewport()->installEventFilter(this);
  optionList_ = new QComboBox(rotationFrame);
  optionList_->setObjectName("OptionList");
  optionList_->setPlaceholderText("Rotation Options");
  for (const char* o : kRotationOptions) optionList_->addItem(o);
  optionList_->setCurrentIndex(-1);
  cycleList_ = new QComboBox(rotationFrame);
  cycleList_->setObjectName("CycleList");
  for (int n = 1; n <= 12; ++n) cycleList_->addItem(QString::number(n));
  cycleList_->setCurrentIndex(5);
  cpuButton_ = new QPushButton("CPU", rotationFrame);
  cpuButton_->setObjectName("CPURotationsCommand");
  auto* hint = new QLabel(
      "Highlight a player to enter into the rotation then click the preferred rotation slot. Right-click to clear space.",
      rotationFrame);
  hint->setWordWrap(true);
  rl->addWidget(periodTabs_, 0, 0, 1, 3);
  rl->addWidget(rotationGrid_, 1, 0, 1, 3);
  rl->addWidget(new QLabel("Grid Options", rotationFrame), 2, 0);
  rl->addWidget(optionList_, 2, 1, 1, 2);
  rl->addWidget(new QLabel("Minute Cycle", rotationFrame), 3, 0);
  rl->addWidget(cycleList_, 3, 1);
  rl->addWidget(cpuButton_, 3, 2);
  rl->addWidget(hint, 4, 0, 1, 3);
  bottom->addWidget(rotationFrame, 2);
}

// The buttons down the right: the windows it opens, and OK.
void RosterWindow::BuildButtons(QHBoxLayout* bottom) {
  auto* buttons = new QVBoxLayout;
  struct Button {
    const char* name;
    const char* caption;
  };
  // Each button starts disabled and is enabled where it is wired: below, and "Modify Team" in
  // WireTeamEditor.
  for (Button b : {Button{"PlayerUsageCommand", "Player Usage"}, Button{"GamePlanCommand", "Game Plan"},
                   Button{"ModifyTeamCommand", "Modify Team"}, Button{"CardCommand", "Cards"}}) {
    auto* button = new QPushButton(b.caption, this);
    button->setObjectName(b.name);
    button->setEnabled(false);
    buttons->addWidget(button);
    if (std::string_view(b.name) == "PlayerUsageCommand") {
      button->setEnabled(true);
      connect(button, &QPushButton::clicked, this, [this] { RunOpener("PlayerUsageCommand"); });
    }
    if (std::string_view(b.name) == "GamePlanCommand") {
      button->setEnabled(true);
      connect(button, &QPushButton::clicked, this, [this] { RunOpener("GamePlanMenu2"); });
    }
    if (std::string_view(b.name) == "CardCommand") {
      button->setEnabled(true);
      connect(button, &QPushButton::clicked, this, [this] { RunOpener("CardCommand"); });
    }
  }
  buttons->addStretch();
  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName("OkCommand");
  okButton_->setAutoDefault(false);
  buttons->addWidget(okButton_);
  bottom->addLayout(buttons);
}

// The tabs, the display choices, the team list and the roster grid's clicks.
void RosterWindow::WireHeaderAndGrid() {
  connect(tabs_, &QTabBar::currentChanged, this, [this](int t) {
    if (!painting_) Repaint(roster_->SelectTab(t));
  });
  connect(displayCheck_, &QCheckBox::toggled, this, [this](bool on) {
    if (!painting_) Repaint(roster_->SetShowAllPlayers(on));
  });
  connect(photosCheck_, &QCheckBox::toggled, this, [this](bool on) {
    if (!painting_) Repaint(roster_->SetShowPhotos(on));
  });
  connect(teamList_, &QComboBox::activated, this, [this](int index) {
    const int team = teamList_->itemData(index).toInt();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RosterRedraw r = roster_->ChangeTeam(team);
    QApplication::restoreOverrideCursor();
    Repaint(r.roster ? r : RosterRedraw::All());
  });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { roster_->ClickRow(i.row()); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    roster_->ClickRow(i.row());
    roster_->SelectTab(roster_->tab());
    if (roster_->selectedSlot() == 0) {
      desktop_.Tell(this, "You must highlight a player!", "", Desktop::Icon::Warning);
      return;
    }
    OpenPlayerCard(this, s_, desktop_, roster_->side(), roster_->selectedSlot(), roster_->view());
    Repaint(RosterRedraw::All());
  });
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = grid_->indexAt(at);
    if (i.isValid()) {
      roster_->ClickRow(i.row());
      grid_->selectRow(i.row());
    }
    playerMenu_->popup(grid_->viewport()->mapToGlobal(at));
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int col) { Repaint(roster_->ClickHeader(col)); });
}

// The depth chart's, the lineups' and the rotation grid's clicks, and OK.
void RosterWindow::WireDepthAndRotation() {
  connect(depthGrid_, &QTableWidget::cellClicked, this,
          [this](int r, int c) { Repaint(roster_->ClickDepth(r + 1, c + 1)); });
  connect(depthGrid_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int c) { Repaint(roster_->DoubleClickDepth(r + 1, c + 1)); });
  connect(lineupGrid_, &QTableWidget::cellClicked, this,
          [this](int r, int c) { Repaint(roster_->ClickLineup(r + 1, c + 1)); });
  connect(lineupGrid_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int c) { Repaint(roster_->DoubleClickLineup(r + 1, c + 1)); });
  connect(periodTabs_, &QTabBar::currentChanged, this, [this](int t) {
    if (!painting_) Repaint(roster_->SelectRotationPeriod(t + 1));
  });
  connect(cycleList_, &QComboBox::currentIndexChanged, this, [this](int i) { roster_->SetMinuteCycle(i + 1); });
  connect(optionList_, &QComboBox::activated, this, [this](int option) {
    Repaint(roster_->RotationOption(option, rotationGrid_->currentColumn() + 1));
  });
  connect(cpuButton_, &QPushButton::clicked, this, [this] {
    const QString question = QStringLiteral("Have the computer set a rotation grid?");
    if (!desktop_.Ask(this, question, question)) return;
    // The builder may rebuild a thin depth chart too; the team is saved as the window saves it.
    const std::string report = SetComputerRotations(s_, roster_->side(), roster_->team());
    Repaint(RosterRedraw::All());
    desktop_.Tell(this, QString::fromStdString(report), QString::fromLatin1(kRotationReportTitle),
                  Desktop::Icon::Information);
  });
  connect(okButton_, &QPushButton::clicked, this, &RosterWindow::OkClicked);
}

// The menu bar lives in the layout; the menus are kept for the right-click too.
QMenuBar* RosterWindow::menuBar_() {
  auto* bar = findChild<QMenuBar*>("RosterMenuBar");
  if (bar != nullptr) return bar;
  bar = new QMenuBar(this);
  bar->setObjectName("RosterMenuBar");
  return bar;
}

void RosterWindow::BuildMenus() {
  QMenuBar* bar = menuBar_();
  // Every entry starts disabled; WireEditors and WireTeamEditor enable and connect the ones
  // that open a window through the openers' table, and the rest stay disabled.
  auto disabled = [](QMenu* menu, const char* caption) {
    QAction* a = menu->addAction(caption);
    a->setEnabled(false);
    return a;
  };
  QMenu* team = bar->addMenu("Team");
  team->setObjectName("TEAMMENU");
  disabled(team, "Modify Team");
  disabled(team, "Email Gameplan");
  QMenu* edit = team->addMenu("Edit ");
  for (const char* e : {"General Player Information", "Player Ratings", "Player Statistics", "Real Life Positions",
                        "Default Ratings", "Real Team Stats"})
    disabled(edit, e);
  disabled(team, "Player Photos");
  disabled(team, "Print Player Cards");
  disabled(team, "Release/Delete Multiple Players");
  disabled(team, "Release All Players");
  disabled(team, "Delete All Players");

  playerMenu_ = bar->addMenu("Player");
  playerMenu_->setObjectName("PLAYERMENU");
  activeInactive_ = playerMenu_->addAction("Active/Inactive");
  for (const char* e : {"Create Player", "Modify Player", "Delete Player", "Trade Player", "Release Player",
                        "Draft Players", "Copy Player", "Import Players", "Create Fictional Player(s)"})
    playerEdits_ << disabled(playerMenu_, e);
  connect(activeInactive_, &QAction::triggered, this, [this] { Repaint(roster_->ToggleActive()); });

  QMenu* coach = bar->addMenu("Coach");
  coach->setObjectName("CoachMenu");
  disabled(coach, "Game Plan");
  disabled(coach, "Export Coach + Game Plan");
  disabled(coach, "Import Coach + Game Plan");
  disabled(coach, "Player Usage and Availability");
  computerGm_ = coach->addAction("Computer General Manager");
  computerGm_->setCheckable(true);
  connect(computerGm_, &QAction::triggered, this, [this] {
    roster_->ToggleComputerGm();
    PaintMenus();
  });
  disabled(coach, "Computer Game Coach");
  disabled(coach, "Daily Lineups");

  QMenu* reports = bar->addMenu("Reports");
  reports->setObjectName("ReportsMenu");
  for (const char* e : {"Roster", "Scouting", "Salary", "Real Vs Replay", "Draft", "Game Plan", "Injury History"})
    disabled(reports, e);
  WireMoves();
  WireReports();
  WireEditors();
}

void RosterWindow::Open() {
  roster_->Open();
  painting_ = true;
  teamList_->clear();
  for (const auto& [team, city] : roster_->TeamList()) teamList_->addItem(Q(city), team);
  painting_ = false;
  Repaint(RosterRedraw::All());
}

void RosterWindow::Repaint(const RosterRedraw& what) {
  painting_ = true;
  if (what.roster) {
    PaintHeader();
    PaintGrid();
    PaintPages();
  }
  if (what.depth) PaintDepth();
  if (what.rotation) PaintRotation();
  PaintMenus();
  painting_ = false;
}

void RosterWindow::PaintHeader() {
  const RosterView& v = roster_->view();
  const RosterHeader& h = v.header;
  const TeamRecord& team = s_.league.TeamTable[static_cast<std::size_t>(roster_->team())];
  setWindowTitle(Q(Trim(team.City) + " Roster"));
  const QString colours = QStringLiteral("color:%1; background:%2;").arg(CssColor(h.foreColor), CssColor(h.backColor));
  teamLabel_->setText(Q(h.teamName));
  teamLabel_->setStyleSheet(colours);
  wlLabel_->setText(Q(h.record.text));
  wlLabel_->setVisible(h.record.shown);
  wlLabel_->setStyleSheet(colours);
  lastGameLabel_->setText(Q(h.lastGame.text));
  lastGameLabel_->setVisible(h.lastGame.shown);
  lastGameLabel_->setStyleSheet(colours);
  poolLabel_->setText(Q(h.poolPlay.text));
  poolLabel_->setVisible(h.poolPlay.shown);
  coachLabel_->setText(Q(h.coach));
  arenaLabel_->setText(Q(h.arena));
  QString players = Q(h.players);
  players.replace('\r', '\n');
  playersLabel_->setText(players);
  accentLine_->setStyleSheet(QStringLiteral("background:%1;").arg(CssColor(h.accentColor)));
  tabs_->setTabText(kRosterTabRealPerMinute, Q(h.tab1Caption));
  if (tabs_->currentIndex() != roster_->tab()) tabs_->setCurrentIndex(roster_->tab());
  grid_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { %1 }").arg(colours));
  const SettingsRecord& setup = s_.settings.SettingsRecord;
  displayCheck_->setChecked(setup.RosterShowAllPlayers != 0);
  photosCheck_->setChecked(setup.RosterShowPhotos != 0);
  const int index = teamList_->findData(roster_->team());
  if (index >= 0) teamList_->setCurrentIndex(index);
}

void RosterWindow::PaintGrid() {
  const RosterView& v = roster_->view();
  model_->clear();
  model_->setColumnCount(static_cast<int>(v.columns.size()));
  for (std::size_t c = 0; c < v.columns.size(); ++c)
    model_->setHorizontalHeaderItem(static_cast<int>(c), new QStandardItem(Q(v.columns[c].caption)));
  for (const RosterRow& row : v.rows) {
    QList<QStandardItem*> items;
    for (const RosterCell& cell : row.cells) items << new QStandardItem(Q(cell.text));
    model_->appendRow(items);
  }
  grid_->setVisible(v.gridShown);
  playingTimeFrame_->setVisible(v.playingTimeShown);
  SizeColumns();
  for (std::size_t r = 0; r < v.rows.size(); ++r)
    if (v.rows[r].slot == roster_->selectedSlot()) grid_->selectRow(static_cast<int>(r));
}

void RosterWindow::SizeColumns() {
  const RosterView& v = roster_->view();
  // The designed widths, in proportion, fill the grid's width; no caption is cut.
  int designed = 0;
  for (const RosterColumn& col : v.columns)
    if (!col.hidden) designed += col.width;
  const int available = std::max(200, grid_->viewport()->width() - 4);
  const QFontMetrics metrics(grid_->horizontalHeader()->font());
  for (std::size_t c = 0; c < v.columns.size(); ++c) {
    const RosterColumn& col = v.columns[c];
    const bool hidden = col.hidden || col.width == 0;
    grid_->setColumnHidden(static_cast<int>(c), hidden);
    if (hidden || designed == 0) continue;
    const int proportional = ScaledColumnWidth(col.width, kRosterDesignWidth * available / designed);
    const int caption = metrics.horizontalAdvance(Q(col.caption)) + 10;
    grid_->setColumnWidth(static_cast<int>(c), std::max(proportional, caption));
  }
  // Nor a figure or a name ("2021" under "Year"): the grid scrolls sideways instead.
  WidenColumnsToTheirTexts({grid_});
}

void RosterWindow::PaintDepth() {
  const DepthGridView depth = roster_->DepthGrid();
  QStringList columns;
  for (int c = 1; c <= 6; ++c) columns << Q(depth.cells[0][static_cast<std::size_t>(c)]);
  depthGrid_->setHorizontalHeaderLabels(columns);
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 6; ++c) SetCell(depthGrid_, r - 1, c - 1, depth.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  const LineupGridView lineups = roster_->LineupGrid();
  columns.clear();
  for (int c = 1; c <= 7; ++c) columns << Q(lineups.cells[0][static_cast<std::size_t>(c)]);
  lineupGrid_->setHorizontalHeaderLabels(columns);
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 7; ++c)
      SetCell(lineupGrid_, r - 1, c - 1, lineups.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void RosterWindow::PaintRotation() {
  const RotationGridView g = roster_->RotationGrid();
  QStringList columns, minutes;
  for (int c = 1; c <= 5; ++c) columns << Q(g.cells[0][static_cast<std::size_t>(c)]);
  for (int m = 1; m <= 20; ++m) minutes << Q(g.cells[static_cast<std::size_t>(m)][0]);
  rotationGrid_->setHorizontalHeaderLabels(columns);
  rotationGrid_->setVerticalHeaderLabels(minutes);
  for (int m = 1; m <= 20; ++m)
    for (int c = 1; c <= 5; ++c) SetCell(rotationGrid_, m - 1, c - 1, g.cells[static_cast<std::size_t>(m)][static_cast<std::size_t>(c)]);
  if (periodTabs_->currentIndex() != roster_->rotationPeriod() - 1) periodTabs_->setCurrentIndex(roster_->rotationPeriod() - 1);
}

void RosterWindow::PaintMenus() {
  const RosterMenus m = roster_->Menus();
  teamList_->setEnabled(m.teamList);
  playerMenu_->setEnabled(m.playerMenu);
  activeInactive_->setEnabled(m.activeInactive);
  computerGm_->setChecked(m.computerGmChecked);
  cpuButton_->setEnabled(m.computerRotation);
  PaintMoves();
  PaintEditors();
}

bool RosterWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) SizeColumns();
  if (watched == rotationGrid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex i = rotationGrid_->indexAt(mouse->position().toPoint());
    if (i.isValid()) {
      rotationGrid_->setCurrentCell(i.row(), i.column());
      const RotationButton button = mouse->button() == Qt::LeftButton    ? RotationButton::Left
                                    : mouse->button() == Qt::RightButton ? RotationButton::Right
                                                                         : RotationButton::Other;
      Repaint(roster_->PressRotation(i.row() + 1, i.column() + 1, button));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void RosterWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeColumns();
  PlacePictures();
  PaintPhotoBar();
}

void RosterWindow::OkClicked() {
  if (roster_->Ok()) accept();
}

void RosterWindow::reject() {
  if (roster_->Close()) QDialog::reject();
}

void ShowRosterWindow(QWidget* owner, Session& session, Desktop& desktop, const RosterOpening& opening,
                      ReportPresenter* reports) {
  RosterWindow window(session, desktop, opening, owner);
  window.SetReportPresenter(reports);
  window.resize(SizeOnScreen(window, QSize(1280, 860)));
  window.Open();
  window.exec();
}

}  // namespace zo::ui
