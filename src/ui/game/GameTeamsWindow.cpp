/*
 * Lets the user choose two teams, a date, an optional scenario and the coaches, then starts the
 * game. The choices are kept in the GameSetup `setup_`: widget signals pass edits to it, and
 * ShowSide and ShowScenario fill the widgets from it again. Each showing runs Activate, which
 * brings the window up to date. PlayClicked calls `setup_.Play`, which asks its questions back
 * through Prompts, and the outcome keeps the window open, reports a final score or opens a
 * GameScreen. Sides count from 1 (visitor) to 2 (home), so slot 0 of the caption arrays is a blank
 * filler.
 */
#include "ui/game/GameTeamsWindow.h"

#include <QCalendarWidget>
#include <QDate>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <filesystem>

#include "session/Session.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "ui/app/Desktop.h"
#include "ui/app/PathLabel.h"
#include "ui/game/GameScreen.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The colour is packed with red in the lowest byte, then green, then blue: 0x0000FF gives
// rgb(255,0,0) and 0xFF0000 gives rgb(0,0,255).
QString Rgb(std::int32_t v) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(v & 0xFF).arg((v >> 8) & 0xFF).arg((v >> 16) & 0xFF);
}

bool HoldsTeamFile(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error_code form makes a file that cannot be examined count as absent instead of throwing
  // in the middle of the folder walk.
  return std::filesystem::is_regular_file(ResolveInFolder(folder, kTeamFile), ec);
}

// Ends a folder with one '/' so that the same folder compares equal as list text: "a/b" and "a/b/"
// both become "a/b/". An empty name stays empty, as adding the slash would turn it into the root
// folder.
QString FolderText(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return Q(folder);
}

}  // namespace

// Play's questions: refusals in a message box titled with their text; the preferences window
// or, until one is connected, the coaches chosen in this window.
class GameTeamsWindow::Prompts : public GameSetupPrompts {
 public:
  explicit Prompts(GameTeamsWindow& w) : w_(w) {}
  // The set-up's refusals ("two teams", "a date"): the user is warned, nothing failed.
  void Tell(const std::string& text) override {
    w_.desktop_.Tell(&w_, Q(text), Q(text), Desktop::Icon::Warning);
  }
  void TellTitled(const std::string& text, const std::string& title) override {
    w_.desktop_.Tell(&w_, Q(text), Q(title), Desktop::Icon::Warning);
  }
  void ShowGamePreferences() override {
    // The watch box here and the preferences' "View Computer vs Computer Plays" are one setting:
    // the preferences window opens showing this window's choice.
    w_.s_.settings.SettingsRecord.ViewComputerGames = w_.viewComputerCheck_->isChecked() ? 1 : 0;
    // With an opener set, the coach lists of this window are not read at all; the choice is left
    // to what the opener shows.
    if (w_.preferencesOpener_) {
      w_.preferencesOpener_();
      return;
    }
    // Entry 1 of each list is "Computer" and gives "C". Entry 0, and also -1 for no current entry,
    // gives "H". The visitor comes first.
    ChooseCoaches(w_.s_, w_.coachLists_[1]->currentIndex() == 1 ? "C" : "H",
                  w_.coachLists_[2]->currentIndex() == 1 ? "C" : "H");
  }

 private:
  // As a nested class Prompts may use the window's private members. It lives on the stack of
  // PlayClicked for a single Play call, so the reference cannot outlast the window's use of it.
  GameTeamsWindow& w_;
};

GameTeamsWindow::GameTeamsWindow(Session& s, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop), setup_(s) {
  setObjectName("ZoGameTeams2008");
  ApplyWindowTexture(this);
  setup_.fontCheck = [](const std::string& name) { return QFontDatabase::families().contains(Q(name)); };
  Build();
  // The window's first load: both lists from the active league.
  setup_.Load();
  // Has to follow both steps above: Build creates the combo boxes, and FillFolders selects the
  // entry that `setup_` names for the side.
  for (int side = 1; side <= 2; ++side) FillFolders(side);
}

GameTeamsWindow::~GameTeamsWindow() = default;

GameScreen* GameTeamsWindow::Screen() const { return screen_.data(); }

void GameTeamsWindow::SetPreferencesOpener(std::function<void()> opener) {
  preferencesOpener_ = std::move(opener);
  // The coach frame and the opener exclude each other. Passing an empty function brings the frame
  // back.
  coachFrame_->setVisible(!preferencesOpener_);
}

// Lists the active league first, whether or not it holds a team file, then the folders below the
// data root that do hold one. The active league is met again during the walk if it lies below the
// root, and the text comparison keeps it from appearing twice. An error while opening or advancing
// the walk ends it and keeps what was found so far.
QStringList GameTeamsWindow::LeagueFolders(const std::string& activeLeague) {
  QStringList folders;
  if (!activeLeague.empty()) folders << FolderText(activeLeague);
  std::error_code ec;
  const std::filesystem::path root = DataRoot();
  std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied, ec);
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // depth() is 0 for entries directly in the root, so folders at depths 0 to 3 are examined:
    // root/a/b/c/d is looked at, root/a/b/c/d/e is not.
    if (it.depth() >= 3) it.disable_recursion_pending();
    // An error from is_directory only skips this entry, because a successful increment clears `ec`
    // before the loop tests it.
    if (!it->is_directory(ec) || !HoldsTeamFile(it->path())) continue;
    const QString text = FolderText(it->path().string());
    if (!folders.contains(text)) folders << text;
  }
  return folders;
}

void GameTeamsWindow::Build() {
  auto* layout = new QVBoxLayout(this);
  auto* teams = new QHBoxLayout;
  layout->addLayout(teams);
  leagueGameLabel_ = new QLabel(QStringLiteral("League Game"), this);
  leagueGameLabel_->setObjectName("LeagueGameLabel");
  leagueGameLabel_->setAlignment(Qt::AlignCenter);
  leagueGameLabel_->setStyleSheet("background-color: rgb(128,0,0); color: white; font-weight: bold; padding: 4px;");
  const char* titles[3] = {"", "Visiting Team", "Home Team"};
  const char* frameNames[3] = {"", "Frame1", "Frame3"};
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int side = 1; side <= 2; ++side) {
    auto* frame = new QGroupBox(QString::fromLatin1(titles[side]), this);
    frame->setObjectName(frameNames[side]);
    frames_[side] = frame;
    auto* box = new QVBoxLayout(frame);
    auto* folders = new PathComboBox(frame);
    folders->setObjectName(QStringLiteral("TeamDir%1").arg(side));
    folderLists_[side] = folders;
    box->addWidget(folders);
    connect(folders, &QComboBox::currentIndexChanged, this, [this, side](int i) { FolderChosen(side, i); });
    auto* list = new QListWidget(frame);
    list->setObjectName(QStringLiteral("TeamList%1").arg(side));
    list->setFont(fixed);
    teamLists_[side] = list;
    box->addWidget(list, 2);
    connect(list, &QListWidget::currentRowChanged, this, [this, side](int row) {
      // While ShowSide refills the list, the current row moves by itself; without this test those
      // moves would choose teams nobody clicked.
      if (filling_) return;
      try {
        // List rows count from 0 and ClickTeam from 1, so row 0 is passed as 1, and a lost
        // selection (row -1) as 0.
        setup_.ClickTeam(side, row + 1);
      } catch (const std::exception& e) {
        // A team whose files cannot be read is not chosen.
        desktop_.Tell(this, Q(e.what()), QStringLiteral("Team Not Loaded"), Desktop::IconOf(e));
        s_.SideTeams[side] = 0;
      }
      ShowSide(side, false);
      ShowScenario();
    });
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("TeamLabel%1").arg(side));
    label->setAlignment(Qt::AlignCenter);
    teamLabels_[side] = label;
    box->addWidget(label);
    auto* roster = new QPlainTextEdit(frame);
    roster->setObjectName(QStringLiteral("TeamRosterPicture%1").arg(side));
    roster->setReadOnly(true);
    roster->setFont(fixed);
    roster->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Wide enough for 60 characters of the fixed font, since roster lines do not wrap.
    roster->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(60, 'M')));
    rosters_[side] = roster;
    box->addWidget(roster, 3);
    teams->addWidget(frame);
  }
  layout->insertWidget(0, leagueGameLabel_);

  auto* lower = new QHBoxLayout;
  layout->addLayout(lower);
  monthView_ = new QCalendarWidget(this);
  monthView_->setObjectName("MonthView");
  connect(monthView_, &QCalendarWidget::clicked, this, [this](QDate d) {
    setup_.ClickDate(d.year(), d.month(), d.day());
    FocusVisitorList();
  });
  connect(monthView_, &QCalendarWidget::currentPageChanged, this, [this](int year, int) { setup_.SetCalendarYear(year); });
  lower->addWidget(monthView_);

  scenarioFrame_ = new QGroupBox(QStringLiteral("Game Scenario"), this);
  scenarioFrame_->setObjectName("ScenarioFrame");
  auto* grid = new QGridLayout(scenarioFrame_);
  grid->addWidget(new QLabel(QStringLiteral("Period"), scenarioFrame_), 0, 0);
  periodList_ = new QComboBox(scenarioFrame_);
  periodList_->setObjectName("ScenarioPeriodList");
  // Stores every index change at once, including those made by code, which is why ShowScenario
  // blocks this signal while it refills the list.
  connect(periodList_, &QComboBox::currentIndexChanged, this, [this](int i) { setup_.periodIndex = i; });
  grid->addWidget(periodList_, 0, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Time"), scenarioFrame_), 1, 0);
  auto edit = [&](const char* name, int length) {
    auto* e = new QLineEdit(scenarioFrame_);
    e->setObjectName(name);
    e->setMaxLength(length);
    e->setMaximumWidth(60);
    return e;
  };
  minutesText_ = edit("ScenarioMinutesText", 2);
  secondsText_ = edit("ScenarioSecondsText", 2);
  grid->addWidget(minutesText_, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Min"), scenarioFrame_), 1, 2);
  grid->addWidget(secondsText_, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Sec"), scenarioFrame_), 1, 4);
  // Each edit is clamped at once; the box then shows the clamped text.
  connect(minutesText_, &QLineEdit::textEdited, this, [this](const QString& t) {
    setup_.SetMinutesText(t.toStdString());
    // textEdited is sent for typing but not for setText, so writing the clamped text back does not
    // call this handler again. The comparison avoids a needless setText, which would move the
    // cursor to the end.
    if (minutesText_->text() != Q(setup_.MinutesText())) minutesText_->setText(Q(setup_.MinutesText()));
  });
  connect(secondsText_, &QLineEdit::textEdited, this, [this](const QString& t) {
    setup_.SetSecondsText(t.toStdString());
    if (secondsText_->text() != Q(setup_.SecondsText())) secondsText_->setText(Q(setup_.SecondsText()));
  });
  const char* pointCaptions[3] = {"", "Visitor Points", "Home Points"};
  for (int side = 1; side <= 2; ++side) {
    pointsLabels_[side] = new QLabel(QString::fromLatin1(pointCaptions[side]), scenarioFrame_);
    pointsLabels_[side]->setObjectName(QStringLiteral("ScenarioPointsLabel%1").arg(side));
    pointsTexts_[side] = edit(side == 1 ? "ScenarioPointsText1" : "ScenarioPointsText2", 3);
    grid->addWidget(pointsLabels_[side], 1 + side, 0, 1, 3);
    grid->addWidget(pointsTexts_[side], 1 + side, 3);
    connect(pointsTexts_[side], &QLineEdit::textEdited, this, [this, side](const QString& t) {
      setup_.SetPointsText(side, t.toStdString());
      if (pointsTexts_[side]->text() != Q(setup_.PointsText(side))) pointsTexts_[side]->setText(Q(setup_.PointsText(side)));
    });
  }
  grid->addWidget(new QLabel(QStringLiteral("Situation"), scenarioFrame_), 4, 0);
  situationList_ = new QComboBox(scenarioFrame_);
  situationList_->setObjectName("ScenarioSituationList");
  connect(situationList_, &QComboBox::currentIndexChanged, this, [this](int i) { setup_.situationIndex = i; });
  grid->addWidget(situationList_, 4, 1, 1, 4);
  lower->addWidget(scenarioFrame_);

  // Until the game preferences window is connected, the coaches are chosen here.
  coachFrame_ = new QGroupBox(QStringLiteral("Coaches"), this);
  coachFrame_->setObjectName("CoachFrame");
  auto* coaches = new QGridLayout(coachFrame_);
  const char* coachCaptions[3] = {"", "Visitor:", "Home:"};
  for (int side = 1; side <= 2; ++side) {
    coaches->addWidget(new QLabel(QString::fromLatin1(coachCaptions[side]), coachFrame_), side - 1, 0);
    auto* list = new QComboBox(coachFrame_);
    list->setObjectName(QStringLiteral("CoachList%1").arg(side));
    list->addItems({QStringLiteral("Human"), QStringLiteral("Computer")});
    coachLists_[side] = list;
    coaches->addWidget(list, side - 1, 1);
  }
  viewComputerCheck_ = new QCheckBox(QStringLiteral("View Computer vs Computer Plays"), coachFrame_);
  viewComputerCheck_->setObjectName("ViewComputerCheck");
  coaches->addWidget(viewComputerCheck_, 2, 0, 1, 2);
  lower->addWidget(coachFrame_);

  auto* buttons = new QVBoxLayout;
  playCommand_ = new QPushButton(QStringLiteral("&Play"), this);
  playCommand_->setObjectName("PlayCommand");
  playCommand_->setDefault(true);
  cancelCommand_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelCommand_->setObjectName("CancelCommand");
  buttons->addStretch();
  buttons->addWidget(playCommand_);
  buttons->addWidget(cancelCommand_);
  lower->addLayout(buttons);
  connect(playCommand_, &QPushButton::clicked, this, &GameTeamsWindow::PlayClicked);
  connect(cancelCommand_, &QPushButton::clicked, this, &GameTeamsWindow::reject);
}

void GameTeamsWindow::FillFolders(int side) {
  // Clearing and filling the box changes its current index, which would reach FolderChosen and
  // change the folder kept in `setup_`.
  const QSignalBlocker block(folderLists_[side]);
  folderLists_[side]->clear();
  for (const QString& folder : LeagueFolders(s_.league.LeagueFolder)) folderLists_[side]->AddPath(folder);
  // A folder that is not in the list gives -1, which leaves the box with no current entry rather
  // than a wrong one.
  const int at = folderLists_[side]->findText(Q(setup_.Folder(side)));
  folderLists_[side]->setCurrentIndex(at);
}

// Chooses a folder from code with the same effect as a pick by the user. The name is brought to
// the list's form first, and a folder the list lacks is added at its end.
void GameTeamsWindow::SelectFolder(int side, const QString& folder) {
  const QString text = FolderText(folder.toStdString());
  PathComboBox* list = folderLists_[side];
  int at = list->findText(text);
  if (at < 0) {
    list->AddPath(text);
    at = list->count() - 1;
  }
  // setCurrentIndex sends no signal when the index stays the same, so in that case the handler is
  // called directly.
  if (at == list->currentIndex()) FolderChosen(side, at);
  else list->setCurrentIndex(at);
}

void GameTeamsWindow::FolderChosen(int side, int index) {
  // An index of -1 means the box has no current entry, so there is no folder to change to.
  if (filling_ || index < 0) return;
  setup_.ChangeFolder(side, folderLists_[side]->itemText(index).toStdString());
  ShowSide(side);
  ShowScenario();
}

void GameTeamsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

// Prepares the window each time it is shown. `setup_` is activated first because the caption, the
// league game state, the rosters, the opening day and the scenario below are all read from it.
void GameTeamsWindow::Activate() {
  // Reset first, so that leaving with Cancel reads as refused and not as the outcome of an earlier
  // game.
  lastOutcome_ = PlayOutcome::Refused;
  setup_.Activate();
  filling_ = true;
  for (int side = 1; side <= 2; ++side) FillFolders(side);
  filling_ = false;
  setWindowTitle(Q(setup_.Caption()));
  const bool league = setup_.LeagueGameCover();
  leagueGameLabel_->setVisible(league);
  for (int side = 1; side <= 2; ++side) {
    folderLists_[side]->setVisible(!league);
    ShowSide(side);
  }
  {
    // The calendar opens at the date the game keeps when none is clicked, in that date's year.
    const QSignalBlocker block(monthView_);
    const GameSetup::CalendarDay& opening = setup_.OpeningDay();
    // An opening year of 0 or less counts as not given, and the year of the calendar's present
    // selection is used.
    const int year = opening.year > 0 ? opening.year : monthView_->selectedDate().year();
    // The day is cut to the length of the month in that year: an opening day of 29 February shown
    // in 2023 becomes 28 February. QDate would otherwise be invalid and the calendar would ignore
    // it.
    const int days = QDate(year, opening.month, 1).daysInMonth();
    monthView_->setSelectedDate(QDate(year, opening.month, std::min(opening.day, days)));
    monthView_->setCurrentPage(year, opening.month);
    // The blocker also holds back currentPageChanged, which normally passes the year on, so it is
    // passed here by hand.
    setup_.SetCalendarYear(year);
  }
  scenarioFrame_->setVisible(setup_.ScenarioVisible());
  ShowScenario();
  viewComputerCheck_->setChecked(s_.settings.SettingsRecord.ViewComputerGames == 1);
  // Both coaches go back to "Human" at each showing, unlike the watch box, which follows the
  // stored setting.
  for (int side = 1; side <= 2; ++side) coachLists_[side]->setCurrentIndex(0);
  FocusVisitorList();
}

void GameTeamsWindow::FocusVisitorList() {
  // A list given the focus with no current line makes its first line current, which would
  // choose that team: the focus goes there only once a line is chosen, else to Play.
  if (teamLists_[1]->currentRow() >= 0) teamLists_[1]->setFocus();
  else playCommand_->setFocus();
}

// Draws one side from `setup_`: team list, caption, roster and points label. `refillList` is false
// when the call comes from a click in the list itself, since a refill ends with no current row and
// would drop the line just chosen.
void GameTeamsWindow::ShowSide(int side, bool refillList) {
  if (refillList) {
    filling_ = true;
    QListWidget* list = teamLists_[side];
    list->clear();
    for (const auto& line : setup_.TeamList(side)) list->addItem(Q(line.city));
    // After a refill no line is current, so the list does not show a team as chosen before the
    // user picks one.
    list->setCurrentRow(-1);
    filling_ = false;
  }
  const RosterPanel& panel = setup_.Roster(side);
  teamLabels_[side]->setText(Q(panel.caption));
  teamLabels_[side]->setStyleSheet(QStringLiteral("color: %1; background-color: %2; font-weight: bold; padding: 3px;")
                                       .arg(Rgb(panel.labelFore), Rgb(panel.labelBack)));
  QStringList text;
  for (const auto& line : panel.lines) text << Q(line);
  rosters_[side]->setPlainText(text.join('\n'));
  rosters_[side]->setStyleSheet(
      QStringLiteral("color: %1; background-color: %2;").arg(Rgb(panel.panelFore), Rgb(panel.panelBack)));
  // A roster without lines means there is no team to name, so the label falls back to its general
  // caption and plain style. With lines it takes the team's caption and colours.
  pointsLabels_[side]->setText(side == 1 && panel.lines.empty() ? QStringLiteral("Visitor Points")
                               : side == 2 && panel.lines.empty() ? QStringLiteral("Home Points")
                                                                 : Q(panel.caption));
  pointsLabels_[side]->setStyleSheet(panel.lines.empty() ? QString() : teamLabels_[side]->styleSheet());
}

void GameTeamsWindow::ShowScenario() {
  filling_ = true;
  {
    // clear() reports index -1 and the first addItem reports 0. Unblocked, the handlers from Build
    // would write these into `setup_`: a periodIndex of 2 would be 0 by the time it is read back
    // below, and the choice would be lost. `filling_` does not help here, as those handlers do not
    // test it.
    const QSignalBlocker b1(periodList_), b2(situationList_);
    periodList_->clear();
    for (const auto& p : setup_.PeriodList()) periodList_->addItem(Q(p));
    periodList_->setCurrentIndex(setup_.periodIndex);
    situationList_->clear();
    for (const auto& p : setup_.SituationList()) situationList_->addItem(Q(p));
    situationList_->setCurrentIndex(setup_.situationIndex);
  }
  // The edits need no blocker, because their handlers listen to textEdited, which setText does not
  // send.
  minutesText_->setText(Q(setup_.MinutesText()));
  secondsText_->setText(Q(setup_.SecondsText()));
  for (int side = 1; side <= 2; ++side) pointsTexts_[side]->setText(Q(setup_.PointsText(side)));
  filling_ = false;
}

void GameTeamsWindow::PlayClicked() {
  // Play can open message boxes and the preferences, and events keep running meanwhile. The flag
  // stops a second Play from starting inside the first, and makes reject() do nothing until Play
  // has returned.
  if (playing_) return;
  playing_ = true;
  Prompts prompts(*this);
  try {
    lastOutcome_ = setup_.Play(prompts);
  } catch (const std::exception& e) {
    // A league file that cannot be read: the game is not started and nothing is lost.
    desktop_.Tell(this, Q(e.what()), QStringLiteral("Game Not Started"), Desktop::IconOf(e));
    s_.game.GameSessionOpen = true;
    lastOutcome_ = PlayOutcome::Refused;
  }
  playing_ = false;
  // The window stays open with its choices, so the user can correct them and press Play again.
  if (lastOutcome_ == PlayOutcome::Refused) return;
  // Hidden before anything else appears; the messages and the game screen therefore take the
  // parent widget as their parent and not this window.
  hide();
  const Game& g = s_.game;
  // The game is already finished, so no screen is opened: the score is shown first, then any
  // problem that `setup_` reports.
  if (lastOutcome_ == PlayOutcome::PlayedAtOnce) {
    desktop_.Tell(parentWidget(), Q(FinalScoreText(s_)), QStringLiteral("Game Over"), Desktop::Icon::Information);
    if (!setup_.problem.empty())
      desktop_.Tell(parentWidget(), Q(setup_.problem), Q(setup_.problem), Desktop::Icon::Critical);
    accept();
    return;
  }
  // A scenario is already under way from its chosen moment; any other game starts on the screen.
  screen_ = g.ScenarioGame == 1 && g.GameStarted ? GameScreen::OpenResumed(s_, desktop_, parentWidget())
                                                 : GameScreen::Open(s_, desktop_, parentWidget());
  if (g.CrossFolderExhibition) {
    // Teams of other folders stand in the league's tables until the game screen closes.
    Session* s = &s_;
    Desktop* desktop = &desktop_;
    QWidget* parent = parentWidget();
    // `destroyed` is sent from the QObject destructor, when the GameScreen part of the object is
    // already gone. The handler therefore works only with the captured session, desktop and parent
    // and never touches the screen.
    connect(screen_.data(), &QObject::destroyed, this, [s, desktop, parent] {
      // The flag is read again at closing time; if it has been cleared since, the league's tables
      // are left as they are.
      if (!s->game.CrossFolderExhibition) return;
      if (const std::string problem = RestoreLeagueTeams(*s); !problem.empty())
        desktop->Tell(parent, Q(problem), Q(problem), Desktop::Icon::Critical);
    });
  }
  accept();
}

// Cancel and the Escape key both come through here, as QDialog handles Escape by calling reject().
void GameTeamsWindow::reject() {
  if (playing_) return;
  setup_.Cancel();
  // A problem during the cancel is reported, but the window closes all the same.
  if (!setup_.problem.empty()) desktop_.Tell(this, Q(setup_.problem), Q(setup_.problem), Desktop::Icon::Critical);
  QDialog::reject();
}

}  // namespace zo::ui
