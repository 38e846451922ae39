#include "ui/league/TeamRostersWindow.h"
#include "ui/reports/Leaders2010Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <span>

#include "data/LeagueChoice.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "data/Schedule.h"
#include "rosters/TeamTableLoad.h"
#include "season/ScheduleWindowModel.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/league/RulesWindow.h"
#include "ui/league/TeamSlotDialogs.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TeamEditorWindow.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A stored colour (red in the low byte).
QColor Stored(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// The board is laid out in twips for a frame of this width, then scaled to the widget.
constexpr double kFrameTwips = 15000;
constexpr double kBoxTwips = kFrameTwips / 6.7;
constexpr int kNameRow = 26;  // the division boxes' row above the slots
// What a window manager's frame and title bar take around the window.
const QSize kFrameRoom(16, 48);

}  // namespace

SlotBoardWidget::SlotBoardWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("LeagueFrame");
  setMinimumSize(900, kNameRow + 21 * RowHeight());
}

void SlotBoardWidget::SetBoard(SlotBoard board) {
  board_ = std::move(board);
  update();
}

int SlotBoardWidget::BoxWidth() const { return static_cast<int>(width() / 6.7); }

int SlotBoardWidget::ColumnLeft(const DivisionColumn& column) const {
  return static_cast<int>(column.left * width() / kFrameTwips);
}

QRect SlotBoardWidget::SlotRect(int team) const {
  for (const DivisionColumn& column : board_.columns)
    for (std::size_t row = 0; row < column.rows.size(); ++row)
      if (column.rows[row].team == team)
        return QRect(ColumnLeft(column), kNameRow + static_cast<int>(row) * RowHeight(), BoxWidth(), RowHeight() - 2);
  return {};
}

int SlotBoardWidget::TeamAt(const QPoint& point) const {
  for (const DivisionColumn& column : board_.columns)
    for (const SlotLook& slot : column.rows)
      if (SlotRect(slot.team).contains(point)) return slot.team;
  return 0;
}

void SlotBoardWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  for (const DivisionColumn& column : board_.columns)
    for (const SlotLook& slot : column.rows) {
      const QRect r = SlotRect(slot.team);
      p.setPen(QPen(Stored(slot.border), 1));
      p.setBrush(Stored(slot.fill));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setPen(Stored(slot.text));
      const QString caption = QFontMetrics(font()).elidedText(Q(slot.caption), Qt::ElideRight, r.width() - 6);
      p.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
    }
}

void SlotBoardWidget::mousePressEvent(QMouseEvent* event) {
  const int team = TeamAt(event->position().toPoint());
  if (team > 0) emit slotPressed(team, event->button(), event->globalPosition().toPoint());
}

TeamRostersWindow::TeamRostersWindow(Session& session, Desktop& desktop, TeamRostersHooks hooks, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), hooks_(std::move(hooks)) {
  setObjectName("ZoRosters2021");
  setWindowTitle(kRostersWindowCaption);
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  const auto item = [](QMenu* menu, const char* name, const char* caption, bool built) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(name);
    a->setEnabled(built);
    return a;
  };
  // The windows these open belong to the main window; without its opener they cannot open.
  const bool links = static_cast<bool>(s_.app.OpenWindow);
  QMenu* teams = bar->addMenu(QStringLiteral("Teams"));
  teams->setObjectName("TeamsMenu");
  connect(item(teams, "ModifyTeamsMenu", "Modify Teams", true), &QAction::triggered, this,
          &TeamRostersWindow::ModifyTeams);
  connect(item(teams, "CreateNewTeamsMenu", "Create New Teams", true), &QAction::triggered, this,
          &TeamRostersWindow::CreateNewTeams);
  connect(item(teams, "ImportTeamsMenu", "Import Teams", true), &QAction::triggered, this,
          &TeamRostersWindow::ImportTeams);
  connect(item(teams, "MoveTeamsMenu", "Move Teams", true), &QAction::triggered, this, &TeamRostersWindow::MoveTeams);
  connect(item(teams, "DeleteTeamsMenu", "Delete Teams", true), &QAction::triggered, this,
          &TeamRostersWindow::DeleteTeams);
  QMenu* leagueMenu = bar->addMenu(QStringLiteral("League"));
  leagueMenu->setObjectName("LeagueMenu");
  connect(item(leagueMenu, "CreateNewBlankLeague", "Create New Blank League", links), &QAction::triggered, this,
          &TeamRostersWindow::CreateBlankLeague);
  connect(item(leagueMenu, "CreateNewDraftLeagueMenu", "Create New Draft League", links), &QAction::triggered, this,
          &TeamRostersWindow::CreateDraftLeague);
  QMenu* players = bar->addMenu(QStringLiteral("Players"));
  players->setObjectName("PlayersMenu");
  connect(item(players, "DatabaseMenu", "Database", links), &QAction::triggered, this,
          &TeamRostersWindow::OpenDatabase);
  connect(item(players, "LeadersMenu", "Leaders", true), &QAction::triggered, this,
          [this] { ShowLeaders2010(this, s_, desktop_, hooks_.reports); });
  connect(item(players, "FreeAgentsMenu", "Free Agents", links), &QAction::triggered, this,
          &TeamRostersWindow::OpenFreeAgents);
  connect(item(players, "ReleaseAllPlayersMenu", "Release All Players", true), &QAction::triggered, this,
          &TeamRostersWindow::ReleaseAll);
  singleTeam_ = new QMenu(QStringLiteral("Single Team"), this);
  singleTeam_->setObjectName("SingleTeamMenu");
  QAction* open = item(singleTeam_, "SingleTeamOpen", "Open", true);
  QAction* create = item(singleTeam_, "SingleTeamCreate", "Create", true);
  QAction* import = item(singleTeam_, "SingleTeamImport", "Import", true);
  QAction* move = item(singleTeam_, "SingleTeamMove", "Move", true);
  QAction* remove = item(singleTeam_, "SingleTeamDelete", "Delete", true);

  // The league's name between its two logos.
  auto* top = new QHBoxLayout;
  for (auto*& logo : logos_) {
    logo = new QLabel(this);
    logo->setFixedSize(48, 48);
    logo->setAlignment(Qt::AlignCenter);
  }
  logos_[0]->setObjectName("LeagueLogoImage(0)");
  logos_[1]->setObjectName("LeagueLogoImage(1)");
  leagueName_ = new QLineEdit(this);
  leagueName_->setObjectName("MainLeagueNameText");
  leagueName_->setAlignment(Qt::AlignCenter);
  QFont big = leagueName_->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  leagueName_->setFont(big);
  top->addWidget(logos_[0]);
  top->addWidget(leagueName_, 1);
  top->addWidget(logos_[1]);
  layout->addLayout(top);
  // The name is kept when editing ends (Enter or leaving the box), not at each keystroke.
  connect(leagueName_, &QLineEdit::editingFinished, this, [this] {
    if (filling_) return;
    s_.league.RulesRecord.LeagueName = Left(Trim(leagueName_->text().toStdString()), 30);
    SaveRulesTold();
  });

  board_ = new SlotBoardWidget(this);
  layout->addWidget(board_, 1);
  for (int d = 1; d <= 36; ++d) {
    auto* box = new QLineEdit(board_);
    box->setObjectName(QStringLiteral("DivLabel(%1)").arg(d));
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(15);
    box->hide();
    divisionNames_[static_cast<std::size_t>(d)] = box;
    // Kept in the record; the file takes it with the next save of the rules.
    connect(box, &QLineEdit::textEdited, this, [this, d](const QString& text) {
      s_.league.RulesRecord.DivisionNames[static_cast<std::size_t>(d - 1)] = Left(Trim(text.toStdString()), 15);
    });
  }
  connect(board_, &SlotBoardWidget::slotPressed, this,
          [this, open, create, import, move, remove](int team, Qt::MouseButton button, const QPoint& at) {
            if (button == Qt::LeftButton) return OpenRoster(team);
            if (button != Qt::RightButton) return;
            QAction* chosen = singleTeam_->exec(at);
            if (chosen == open) OpenRoster(team);
            if (chosen == create) CreateSingle(team);
            if (chosen == import) ImportSingle(team);
            if (chosen == move) MoveSingle(team);
            if (chosen == remove) DeleteSingle(team);
          });

  auto* controls = new QHBoxLayout;
  pageFrame_ = new QGroupBox(QStringLiteral("Div"), this);
  pageFrame_->setObjectName("DivisionSetFrame");
  auto* pages = new QHBoxLayout(pageFrame_);
  for (int i = 1; i <= 2; ++i) {
    auto* b = new QPushButton(i == 1 ? QStringLiteral("<") : QStringLiteral(">"), pageFrame_);
    b->setObjectName(QStringLiteral("DivisionCommand(%1)").arg(i));
    b->setAutoDefault(false);
    pages->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, i] { StepPage(i == 1 ? -1 : 1); });
  }
  controls->addWidget(pageFrame_);
  openSlots_ = new QCheckBox(QStringLiteral("Display Open Slots"), this);
  openSlots_->setObjectName("DisplayOpenSlotsCheck");
  connect(openSlots_, &QCheckBox::clicked, this, [this](bool on) {
    s_.settings.SettingsRecord.OrganizerOpenSlots = on ? 1 : 0;
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const FileError& e) {
      desktop_.Tell(this, Q(e.what()), QStringLiteral("Settings Not Saved"), Desktop::IconOf(e));
    }
    BuildTeamList();
  });
  opening_ = new QCheckBox(QStringLiteral("Opening Screen"), this);
  opening_->setObjectName("OpeningCheck");
  connect(opening_, &QCheckBox::clicked, this, [this](bool on) {
    std::uint8_t& screen = s_.settings.SettingsRecord.OpeningScreen;
    if (on == (screen == 2)) return;
    screen = on ? 2 : 0;
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const FileError& e) {
      desktop_.Tell(this, Q(e.what()), QStringLiteral("Settings Not Saved"), Desktop::IconOf(e));
    }
  });
  controls->addWidget(openSlots_);
  controls->addWidget(opening_);
  auto* recentLabel = new QLabel(QStringLiteral("Recent"), this);
  recentLabel->setObjectName("Label4");
  recent_ = new QComboBox(this);
  recent_->setObjectName("RecentList");
  recent_->setMinimumWidth(220);
  connect(recent_, &QComboBox::activated, this, &TeamRostersWindow::ChooseRecent);
  controls->addWidget(recentLabel);
  controls->addWidget(recent_);
  controls->addStretch(1);
  // The commands have a row of their own, so a small screen's width holds them all.
  layout->addLayout(controls);
  controls = new QHBoxLayout;
  controls->addStretch(1);
  for (const auto& [name, caption] : std::vector<std::pair<const char*, const char*>>{{"PlayCommand", "Play"},
                                                                                      {"ExhibitionCommand", "Exhibition"},
                                                                                      {"ScheduleCommand", "Schedule"},
                                                                                      {"RulesCommand", "Rules"},
                                                                                      {"LeagueResetCommand", "Tools"},
                                                                                      {"FreeAgentsCommand", "Free Agents"},
                                                                                      {"Command4", "Exit"}}) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    const std::string_view n = name;
    const bool runs = (n == "PlayCommand" || n == "ExhibitionCommand") && hooks_.runAfterClose;
    const bool opens = n == "ScheduleCommand" || n == "LeagueResetCommand" || n == "FreeAgentsCommand";
    b->setEnabled(n == "RulesCommand" || n == "Command4" || runs || (opens && links));
    if (n == "ScheduleCommand") connect(b, &QPushButton::clicked, this, &TeamRostersWindow::OpenSchedule);
    if (n == "LeagueResetCommand") connect(b, &QPushButton::clicked, this, &TeamRostersWindow::OpenLeagueTools);
    if (n == "FreeAgentsCommand") connect(b, &QPushButton::clicked, this, &TeamRostersWindow::OpenFreeAgents);
    controls->addWidget(b);
    // Play and Exhibition close the window; the main window's own command follows.
    if (runs)
      connect(b, &QPushButton::clicked, this, [this, n] {
        pending_ = n == "PlayCommand" ? "SCHEDULEDGAME" : "EXHIBITIONGAME";
        PressExit();
      });
    if (n == "Command4") connect(b, &QPushButton::clicked, this, &TeamRostersWindow::PressExit);
    if (n == "RulesCommand")
      connect(b, &QPushButton::clicked, this, [this] {
        // The rules window reads the league again when it opens; the slots follow what it kept.
        ShowRulesWindow(this, s_, desktop_);
        BuildTeamList();
      });
  }
  layout->addLayout(controls);
  // As large as it was laid out for, but never larger than the screen it opens on, its frame
  // and title bar included: the board shrinks with the window and keeps every control.
  QSize size(1400, 820);
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size() - kFrameRoom);
  resize(size.expandedTo(minimumSizeHint()));
}

void TeamRostersWindow::SaveRulesTold() {
  try {
    SaveRules(s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, Q(e.what()), QStringLiteral("Rules Not Saved"), Desktop::IconOf(e));
  }
}

void TeamRostersWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void TeamRostersWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceDivisionBoxes();
}

void TeamRostersWindow::Activate() {
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  {
    const QSignalBlocker block(openSlots_);
    openSlots_->setChecked(s_.settings.SettingsRecord.OrganizerOpenSlots == 1);
  }
  if (s_.settings.SettingsRecord.OpeningScreen == 2) opening_->setChecked(true);
  s_.game.GameSessionOpen = false;
  BuildTeamList();
  // The tip, once an edition.
  if (s_.settings.SettingsRecord.OrganizerTipEdition != s_.settings.EditionYear) {
    s_.settings.SettingsRecord.OrganizerTipEdition = static_cast<std::int16_t>(s_.settings.EditionYear);
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const FileError&) {
      // The tip shows again next time; nothing else depends on it.
    }
    desktop_.Tell(this,
                  QStringLiteral("You can right-click a team or blank team slot to open, create, delete, import, or "
                                 "move a team."),
                  QStringLiteral("Did You Know?"), Desktop::Icon::Information);
  }
}

void TeamRostersWindow::BuildTeamList() {
  try {
    LoadTeams(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), QStringLiteral("Teams Not Read"), Desktop::IconOf(e));
  }
  League& league = s_.league;
  const int page = std::clamp(league.RostersDivisionView, 1, kRostersPages);
  SlotBoard board = BuildSlotBoard(league.TeamTable, league.RulesRecord, page, openSlots_->isChecked(), kFrameTwips,
                                   kBoxTwips);
  pageFrame_->setTitle(Q(board.caption));
  board_->SetBoard(std::move(board));
  PlaceDivisionBoxes();

  filling_ = true;
  const std::string name = RostersLeagueName(league.RulesRecord, league.TeamTable[1]);
  leagueName_->setText(Q(name));
  filling_ = false;
  // A name too short to show is replaced by the season year, and kept so.
  if (Trim(league.RulesRecord.LeagueName) != name) {
    league.RulesRecord.LeagueName = name;
    SaveRulesTold();
  }

  // The league logo on both sides of the name.
  QImage logo;
  const std::string file = Trim(league.RulesRecord.LeagueLogoFile);
  if (!file.empty() && !s_.settings.TeamLogosFolder.empty())
    if (const fs::path path = SafePathInFolder(fs::path(s_.settings.TeamLogosFolder), file); !path.empty())
      logo = QImageReader(Q(path.string())).read();
  for (QLabel* l : logos_) {
    l->clear();
    l->setVisible(!logo.isNull());
    if (!logo.isNull()) l->setPixmap(QPixmap::fromImage(logo.scaled(l->size(), Qt::KeepAspectRatio)));
  }

  // Each item keeps its entry, so a short entry left out never shifts the others.
  const QSignalBlocker block(recent_);
  recent_->clear();
  recentEntries_.clear();
  for (const RecentListItem& item : MainRecentListItems(std::span(s_.settings.RecentLeagues).subspan(1, 20))) {
    recent_->addItem(Q(item.Text));
    recentEntries_.push_back(item.Entry);
  }
  recent_->setCurrentIndex(recent_->count() > 0 ? 0 : -1);
}

void TeamRostersWindow::PlaceDivisionBoxes() {
  if (!board_) return;
  for (int d = 1; d <= 36; ++d) divisionNames_[static_cast<std::size_t>(d)]->hide();
  for (const DivisionColumn& column : board_->Board().columns) {
    QLineEdit* box = divisionNames_[static_cast<std::size_t>(column.division)];
    box->setText(Q(column.name));
    // A division the rules leave unnamed (a new league's) is shown by its number, as the front
    // page heads it, without storing that as its name.
    box->setPlaceholderText(QStringLiteral("Division %1").arg(column.division));
    box->setGeometry(board_->ColumnLeft(column), 0, board_->BoxWidth(), 24);
    box->show();
  }
}

void TeamRostersWindow::StepPage(int delta) {
  League& league = s_.league;
  league.RostersDivisionView = StepRostersPage(league.RostersDivisionView, delta);
  league.RulesRecord.OrganizerDivisionPage = static_cast<std::uint8_t>(league.RostersDivisionView);
  SaveRulesTold();
  BuildTeamList();
}

void TeamRostersWindow::OpenRoster(int team) {
  if (team < 1 || team > kLeagueTeamSlots) return;
  if (const std::string refusal = OpenRosterRefusal(s_.league.TeamTable[static_cast<std::size_t>(team)]);
      !refusal.empty()) {
    desktop_.Beep();
    desktop_.Tell(this, Q(refusal), QStringLiteral("No team here!"), Desktop::Icon::Warning);
    return;
  }
  s_.game.GameStarted = false;
  s_.game.GameSessionOpen = false;
  if (s_.game.SeasonMonth == 0) {
    s_.game.SeasonMonth = 4;
    s_.game.GameDay = 1;
  }
  ShowRosterWindow(this, s_, desktop_, {1, team, false});
}

void TeamRostersWindow::ReleaseAll() {
  if (!desktop_.Ask(this, QStringLiteral("Release all players?"), QStringLiteral("Release all players?"))) return;
  if (!desktop_.Ask(this, QStringLiteral("Please confirm..Release all players?"),
                    QStringLiteral("Please confirm..Release all players?")))
    return;
  const ReleaseAllResult r = ReleaseAllPlayers(s_);
  if (!r.message.empty()) desktop_.Tell(this, Q(r.message), QStringLiteral("Players Not Released"), Desktop::Icon::Warning);
}

// ---- the links to the main window's windows ----

bool TeamRostersWindow::OpenByName(const char* window) {
  if (!s_.app.OpenWindow || s_.app.OpenWindow(window)) return true;
  desktop_.Tell(this, QStringLiteral("This window is not available here."), QString::fromLatin1(window),
                Desktop::Icon::Warning);
  return false;
}

void TeamRostersWindow::OpenSchedule() {
  try {
    ReloadSettingsRecord(s_.settings, s_.league);
    for (const std::string& note : LoadSchedule(s_.league, s_.rng()))
      desktop_.Tell(this, Q(note), QStringLiteral("Schedule"), Desktop::Icon::Warning);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), QStringLiteral("Schedule"), Desktop::IconOf(e));
    return;
  }
  if (ScheduleHasPlayedGame(s_.league) &&
      !desktop_.Ask(this, kRostersGamesPlayedQuestion, kRostersGamesPlayedQuestion, Desktop::Icon::Warning))
    return;
  OpenByName("ZOSCHEDULE");
  BuildTeamList();
}

void TeamRostersWindow::OpenLeagueTools() {
  OpenByName("ZOLEAGUETOOLS");
  BuildTeamList();
}

void TeamRostersWindow::OpenDatabase() {
  // The players whom no roster lists show as free agents there; the file keeps their teams.
  s_.app.DatabaseMarksUnlisted = 1;
  OpenByName("ZOVIEWDATAPLAYER");
  s_.app.DatabaseMarksUnlisted = 0;
}

void TeamRostersWindow::OpenFreeAgents() {
  // The draft window starts each showing with no player chosen, and its Exit leaves no drafting
  // team, so the menu entry and the button open it alike.
  OpenByName("ZODRAFTFORM");
}

void TeamRostersWindow::CreateBlankLeague() {
  s_.app.SkipNewsPaint = 0;
  OpenByName("ZOCREATEBLANKLEAGUE");
  // A league made there is the active one now: the slots show its teams, not the old league's.
  BuildTeamList();
}

void TeamRostersWindow::CreateDraftLeague() {
  OpenByName("ZoCreateNewDraftLeague");
  BuildTeamList();
}

// ---- the team commands ----

namespace {
bool InLeague(const Session& s, int team) {
  return team >= 1 && team <= kLeagueTeamSlots && s.league.TeamTable[static_cast<std::size_t>(team)].InLeague == 1;
}
}  // namespace

void TeamRostersWindow::TellSame(const std::string& text, MessageKind kind) {
  if (!text.empty()) desktop_.Tell(this, Q(text), Q(text), Desktop::IconOf(kind));
}

void TeamRostersWindow::Refuse(const std::string& text) { TellSame(text, MessageKind::Warning); }

void TeamRostersWindow::AfterTeamChange() {
  s_.app.RebuildNews = true;
  s_.app.SkipNewsPaint = 0;
  BuildTeamList();
}

void TeamRostersWindow::CreateNewTeams() {
  if (LeagueTeamCount(s_.league.TeamTable) == kLeagueTeamSlots) return Refuse(kLeagueFullMessage);
  CreateNewTeamsDialog dialog(s_, desktop_, this);
  dialog.exec();
  AfterTeamChange();
}

void TeamRostersWindow::ImportTeams() {
  if (LeagueTeamCount(s_.league.TeamTable) == kLeagueTeamSlots) return Refuse(kLeagueFullMessage);
  ImportTeamsDialog dialog(s_, desktop_, singleTeamTarget_, this);
  dialog.exec();
  AfterTeamChange();
}

void TeamRostersWindow::ModifyTeams() {
  if (LeagueTeamCount(s_.league.TeamTable) == 0) return Refuse(kNoLeagueTeamsMessage);
  s_.game.GameSessionOpen = false;
  ShowTeamEditor(this, s_, desktop_, TeamEditScope::League, 0, 1);
  BuildTeamList();
}

void TeamRostersWindow::MoveTeams() {
  if (LeagueTeamCount(s_.league.TeamTable) == 0) return Refuse(kNoLeagueTeamsMessage);
  MoveTeamsDialog dialog(s_, desktop_, singleTeamTarget_, this);
  dialog.exec();
  AfterTeamChange();
}

void TeamRostersWindow::DeleteTeams() {
  if (LeagueTeamCount(s_.league.TeamTable) == 0) return Refuse(kNoLeagueTeamsMessage);
  DeleteTeamsDialog dialog(s_, desktop_, this);
  dialog.exec();
  AfterTeamChange();
}

void TeamRostersWindow::CreateSingle(int team) {
  const TeamSlotResult r = CreateSingleTeam(s_, team);
  TellSame(r.message, r.kind);
  AfterTeamChange();
}

void TeamRostersWindow::ImportSingle(int team) {
  if (team < 1 || InLeague(s_, team)) return Refuse(kRightClickOpenSlotMessage);
  // Kept for the Teams menu's Import and Move until the window is opened again.
  singleTeamTarget_ = team;
  ImportTeamsDialog dialog(s_, desktop_, singleTeamTarget_, this);
  dialog.exec();
  AfterTeamChange();
}

void TeamRostersWindow::MoveSingle(int team) {
  if (!InLeague(s_, team)) return Refuse(kRightClickMoveMessage);
  singleTeamTarget_ = team;
  MoveTeamsDialog dialog(s_, desktop_, singleTeamTarget_, this);
  dialog.exec();
  AfterTeamChange();
}

void TeamRostersWindow::DeleteSingle(int team) {
  if (!InLeague(s_, team)) return Refuse(kRightClickDeleteMessage);
  const TeamRecord& record = s_.league.TeamTable[static_cast<std::size_t>(team)];
  // Results and box scores would name an empty slot.
  if (record.Wins + record.Losses != 0) return Refuse(kPlayedTeamsMessage);
  const QString city = Q(Trim(record.City));
  for (const QString& question : {"Delete " + city + "?", "Please Confirm! Delete " + city + "?"})
    if (!desktop_.AskDefaultNo(this, question, question, Desktop::Icon::Warning)) return;
  const TeamSlotResult r = zo::DeleteTeams(s_, {team}, {}, true);
  TellSame(r.message, r.kind);
  AfterTeamChange();
}

void TeamRostersWindow::ChooseRecent(int index) {
  if (index < 0 || index >= static_cast<int>(recentEntries_.size()) || !hooks_.switchLeague) return;
  const std::string folder = Trim(s_.settings.RecentLeagues[static_cast<std::size_t>(recentEntries_[static_cast<std::size_t>(index)])]);
  if (const std::string message = hooks_.switchLeague(folder); !message.empty()) {
    desktop_.Tell(this, Q(message), Q(message), Desktop::Icon::Critical);
    BuildTeamList();
    return;
  }
  s_.app.SkipNewsPaint = 0;
  s_.app.RebuildNews = true;
  BuildTeamList();
}

void TeamRostersWindow::PressExit() {
  SaveRulesTold();
  try {
    LoadTeams(s_.league);
  } catch (const std::exception&) {
    // The front page reads the table it has.
  }
  s_.game.GameSessionOpen = false;
  s_.app.SkipNewsPaint = 0;
  s_.app.RebuildNews = true;
  accept();
  if (hooks_.repaintFrontPage) hooks_.repaintFrontPage();
}

void TeamRostersWindow::reject() { PressExit(); }

void ShowTeamRosters(QWidget* parent, Session& session, Desktop& desktop, TeamRostersHooks hooks) {
  session.SideTeams[1] = session.SideTeams[2] = 0;
  auto* window = parent ? parent->findChild<TeamRostersWindow*>("ZoRosters2021", Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new TeamRostersWindow(session, desktop, std::move(hooks), parent);
  window->ClearSingleTeamTarget();
  window->exec();
  const std::string command = window->TakePendingCommand();
  const auto run = window->Hooks().runAfterClose;
  if (!parent) delete window;
  if (!command.empty() && run) run(command);
}

}  // namespace zo::ui
