// The main window: its start-up and menus, the command runner and its host, the activation and
// the front page's refresh, the league chosen from its lists, the windows it opens itself, its
// own events and the ways out of the program.
#include "ui/app/MainWindow.h"
#include "ui/app/MainWindowParts.h"
#include "teams/PlayerCardModel.h"
#include "ui/teams/PlayerCardWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QShowEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "app/ButtonBar.h"
#include "app/DatabaseCorrection.h"
#include "app/GameLaunch.h"
#include "app/MainCommands.h"
#include "app/ResumeGame.h"
#include "app/FrontPagePaint.h"
#include "app/LeagueSwitch.h"
#include "app/RunStatus.h"
#include "session/Session.h"
#include "app/ProgramStartUp.h"
#include "app/WebPages.h"
#include "data/DataFolders.h"
#include "data/NumText.h"
#include "narration/NarratorVoice.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "session/GameAccess.h"
#include "game/setup/GameSetup.h"
#include "data/LeagueTables.h"
#include "reports/LeagueTextReports.h"
#include "reports/league/LeagueRankings.h"
#include "data/ReportFile.h"
#include "ui/game/GameTeamsWindow.h"
#include "season/BoxViewReport.h"
#include "ui/app/AboutBox.h"
#include "ui/app/FontWarmUp.h"
#include "ui/app/ActiveSeasonDialog.h"
#include "ui/app/Desktop.h"
#include "ui/league/AddressBookWindow.h"
#include "ui/league/DashboardWindow.h"
#include "ui/league/DraftEligibilityDialog.h"
#include "ui/league/DraftOrderWindow.h"
#include "ui/league/DraftWindow.h"
#include "ui/league/GeneralManagersWindow.h"
#include "ui/league/ImagePackWindows.h"
#include "ui/league/ModToolsWindow.h"
#include "ui/league/ImportCoachesWindow.h"
#include "ui/league/ImportTeamIdentityWindow.h"
#include "ui/league/NewLeagueDialog.h"
#include "ui/league/SeasonInstallWindow.h"
#include "league/MediaPacks.h"
#include "league/TeamRosters.h"
#include "ui/league/EraAveragesWindow.h"
#include "ui/league/LeagueToolsWindow.h"
#include "ui/league/LegacyRollWindow.h"
#include "ui/league/ModelLeagueDialog.h"
#include "ui/app/ResumeChoicesWindow.h"
#include "ui/league/RulesWindow.h"
#include "ui/league/TeamRostersWindow.h"
#include "ui/league/ZipLeagueFilesWindow.h"
#include "ui/app/FrontPage.h"
#include "ui/teams/PlayerEditorWindow.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TeamEditorWindow.h"
#include "ui/app/UpcomingGamePreview.h"
#include "ui/game/CustomSoundsWindow.h"
#include "ui/game/GameFilmsWindows.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/season/ExportGamesWindow.h"
#include "ui/season/ImportGamesWindow.h"
#include "ui/game/GameScreen.h"
#include "ui/season/GameDoneDialog.h"
#include "ui/game/PlayAnalysisWindow.h"
#include "ui/narration/PhraseEditorWindow.h"
#include "ui/narration/QtSpeechEngine.h"
#include "ui/teams/CreateFictionalPlayerDialog.h"
#include "ui/devtools/DeveloperToolsWindow.h"
#include "ui/narration/TranslationEditorWindow.h"
#include "ui/reports/DatabaseWindow.h"
#include "ui/reports/GameRecapsWindow.h"
#include "ui/reports/WebSiteWindow.h"
#include "ui/reports/PlayerSearchWindow.h"
#include "ui/reports/StandingsByDateWindow.h"
#include "ui/reports/EncyclopediaWindow.h"
#include "ui/reports/LeaderBoardsWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/reports/LeagueReportsWindow.h"
#include "ui/reports/TeamReportsWindow.h"
#include "ui/reports/PlayerGameLogsWindow.h"
#include "ui/reports/TeamGameLogsWindow.h"
#include "ui/reports/TeamVsTeamWindow.h"
#include "ui/season/PlayoffWindow.h"
#include "ui/net/InternetSession.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/season/ScheduleWindow.h"
#include "ui/teams/DefaultRatingsDialog.h"
#include "ui/teams/TeamStatsDialog.h"
#include "ui/teams/TransactionsWindow.h"

namespace zo::ui {

// How often the league is looked at while it holds what was read while a file was damaged.
constexpr int kPutBackWatchMs = 500;

using namespace main_window;

MainWindow::MainWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOMAINMENU");
  setWindowTitle(QStringLiteral("Zandor! PC Basketball"));
  // First: the program's first font lookup is the slowest, and it is done on a worker while
  // the data steps below run.
  fontWarmUp_ = new FontWarmUp(GameScreenFonts, this);
  Initialize();
  Load();
  putBackWatch_ = new QTimer(this);
  putBackWatch_->setInterval(kPutBackWatchMs);
  connect(putBackWatch_, &QTimer::timeout, this, [this] { ReopenIfPutBack(); });
  putBackWatch_->start();
}

MainWindow::~MainWindow() { s_.app.OpenWindow = nullptr; }

bool MainWindow::FontsWarmed() const { return fontWarmUp_->Done(); }

// ---------------------------------------------------------------------------------------
// Start-up

namespace {

// Alt+D is also the Draft menu's access key, and a key two shortcuts share starts neither: a
// developer's own keys are taken in this window before its shortcuts are looked up.
class DeveloperKeys : public QObject {
 public:
  DeveloperKeys(QWidget* window, std::vector<QAction*> actions) : QObject(window), window_(window), actions_(std::move(actions)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : actions_) {
      if (action == nullptr || !action->isEnabled() || action->shortcut() != pressed) continue;
      if (event->type() == QEvent::ShortcutOverride) {
        key->accept();  // delivered as a key press, below, and not to the shortcuts
      } else {
        // From the event loop: the tools window runs a loop of its own.
        QTimer::singleShot(0, action, &QAction::trigger);
      }
      return true;
    }
    return false;
  }

 private:
  QWidget* window_;
  std::vector<QAction*> actions_;
};

}  // namespace

void MainWindow::Initialize() {
  // The screen width feeds a few display defaults of the settings.
  if (QScreen* screen = QGuiApplication::primaryScreen()) s_.settings.ScreenWidth = screen->geometry().width();
  BuildMenus();
  BuildPage();
  UpdateCommandStates();
  YearLabel_->setText(" " + QString::number(s_.settings.EditionYear) + " Edition ");

  // Developer controls: reachable only through their access keys, and they open their tools
  // only when ZO_DEVELOPER=1: Alt+D the tools window, Alt+L the calibration report.
  for (auto [name, key] : {std::pair{"TibosToolsCommand", "Alt+D"}, std::pair{"Command1", "Alt+L"}}) {
    auto* dev = new QAction(this);
    dev->setObjectName(name);
    dev->setShortcut(QKeySequence(QString::fromLatin1(key)));
    dev->setEnabled(false);
    addAction(dev);
  }
  if (DeveloperToolsAllowed())
    qApp->installEventFilter(
        new DeveloperKeys(this, {findChild<QAction*>("TibosToolsCommand"), findChild<QAction*>("Command1")}));
  if (auto* tools = findChild<QAction*>("TibosToolsCommand"); tools && DeveloperToolsAllowed()) {
    tools->setEnabled(true);
    connect(tools, &QAction::triggered, this, [this] { ShowDeveloperTools(this, s_, desktop_, &ReportWindow()); });
  }
  if (auto* test = findChild<QAction*>("Command1"); test && DeveloperToolsAllowed()) {
    test->setEnabled(true);
    connect(test, &QAction::triggered, this, [this] { RunCalibrationReport(this, s_, desktop_, ReportWindow()); });
  }
  BuildSpeechTest();
}

// The narrator's test: "Test" has the voice say the typed text as the narrator says his lines.
// A developer's control like the two above, shown only to developers.
void MainWindow::BuildSpeechTest() {
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("SpeechFrame"));
  frame->setFrameShape(QFrame::Box);
  auto* text = new QLineEdit(frame);
  text->setObjectName(QStringLiteral("SpeechText"));
  auto* test = new QPushButton(QStringLiteral("Test"), frame);
  test->setObjectName(QStringLiteral("SpeechTestCommand"));
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(4, 4, 4, 4);
  row->addWidget(text, 1);
  row->addWidget(test);
  connect(test, &QPushButton::clicked, this, [this, text] {
    std::string said = Trim(text->text().toStdString());
    SpeakText(s_, said, kSpeakAndWait);
  });
  // A developer's frame sits in a status bar of its own under the page, so it covers none of
  // the front page's headings.
  if (DeveloperToolsAllowed()) {
    frame->setFixedWidth(360);
    statusBar()->addWidget(frame);
  } else {
    frame->hide();
  }
}

void MainWindow::Load() {
  MarkRunOpen();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect g = screen->geometry();
    s_.app.ScreenAspectRatio = double(g.width()) / (g.height() + 1);
  }
  SeedRandomFromTimer(s_);
  // The game preferences list these voices; an entry's index is the voice kept in the settings.
  desktop_.ListSpeechVoices(this, [this](std::vector<std::string> voices) {
    s_.app.VoiceListNote = voices.empty() ? QtSpeechEngine::NoVoiceNote() : "";
    s_.app.VoiceList = std::move(voices);
  });
  startProblems_ = LoadProgram(s_);
  // Its designed size, but never more than the screen holds with the window's frame and title.
  QSize size(1200, 760);
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size() - QSize(16, 48));
  resize(size);
  LayoutPage();
  s_.app.RebuildNews = true;
  LoadSplashScreen();
}

bool MainWindow::CreateStarterLeagueIfNone() {
  if (!DataRootHoldsNoLeague(s_)) return false;
  const NewLeagueResult r =
      RunNewLeagueWithProgress(isVisible() ? this : nullptr, s_, StarterLeagueOptions(s_.settings.EditionYear), true,
                               [this] { return ended_; });
  // The problems are told once the window is up, with the start-up's own.
  for (const auto& note : r.Notes) startProblems_.push_back(note);
  if (r.Outcome != NewLeagueOutcome::Created) {
    if (r.Outcome != NewLeagueOutcome::Cancelled) startProblems_.push_back(r.Message);
    return false;
  }
  s_.app.RebuildNews = true;
  s_.app.SkipNewsPaint = 0;
  return true;
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  std::map<std::string, QMenu*> tops;
  for (const auto& t : TopMenus()) {
    QMenu* m = bar->addMenu(QString::fromLatin1(t.caption));
    m->setObjectName(t.name);
    m->menuAction()->setObjectName(QString::fromLatin1(t.name) + "Action");
    tops[t.name] = m;
  }
  std::map<std::pair<std::string, std::string>, QMenu*> subs;
  for (const auto& row : MainCommandRows()) {
    auto top = tops.find(row.menu);
    if (top == tops.end()) continue;  // a bar command
    QMenu* m = top->second;
    if (row.submenu) {
      std::string path;
      for (const QString& caption : QString::fromLatin1(row.submenu).split('/')) {
        path += (path.empty() ? "" : "/") + caption.toStdString();
        auto key = std::pair{std::string(row.menu), path};
        auto it = subs.find(key);
        if (it == subs.end()) it = subs.emplace(key, m->addMenu(caption)).first;
        m = it->second;
      }
    }
    if (!*row.caption) {
      m->addSeparator();
      continue;
    }
    QAction* a = m->addAction(QString::fromLatin1(row.caption));
    a->setObjectName(row.control);
    a->setEnabled(false);
    const std::string control = row.control;
    connect(a, &QAction::triggered, this, [this, control] { RunCommand(control); });
  }
  // Exit sits on the menu bar itself.
  QAction* exit = bar->addAction(QStringLiteral("E&xit"));
  exit->setObjectName("EXITMENU");
  connect(exit, &QAction::triggered, this, &MainWindow::ExitMenu);
  RegisterOpeners();
}

// Answers a command's questions through the desktop and does the front-page work it asks for.
class MainWindow::Host : public CommandHost {
 public:
  explicit Host(MainWindow& w) : w_(w) {}
  // The commands' questions all warn ("Warning: Games have already been played! Continue?").
  bool Ask(const std::string& text, const std::string& title) override {
    return w_.desktop_.Ask(&w_, Q(text), Q(title), Desktop::Icon::Warning);
  }
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    w_.desktop_.Tell(&w_, Q(text), Q(title), Desktop::IconOf(kind));
  }
  void Beep() override { w_.desktop_.Beep(); }
  void Refresh(unsigned steps) override {
    if (steps & kSetNews) w_.SetNews();
    if (steps & kPaintNews) w_.PaintNews();
    if (steps & kReactivate) w_.Activate();
  }

 private:
  MainWindow& w_;
};

CommandOutcome MainWindow::RunCommand(const std::string& control) {
  Host host(*this);
  ++commandsRunning_;
  struct Done {
    int& running;
    ~Done() { --running; }
  } done{commandsRunning_};
  const CommandOutcome out = commands_.Run(control, host);
  UpdateCommandStates();
  return out;
}

void MainWindow::SaveSettingsReporting() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + e.what(),
                  QStringLiteral("Settings Not Saved"), Desktop::Icon::Critical);
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The first showing activates the window even where no window manager hands out focus.
  if (!shownOnce_) {
    shownOnce_ = true;
    QTimer::singleShot(0, this, &MainWindow::Activate);
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void MainWindow::Activate() {
  if (activating_ || ended_) return;
  activating_ = true;
  const bool open = !GameOpen();
  for (const char* name : kSwitchedMenus) TopMenu(name)->menuAction()->setEnabled(open);
  UpdateCommandStates();
  if (!open) {
    activating_ = false;
    return;
  }
  SetInternetCaption();
  SetCurrentLabel();
  LayoutPage();
  s_.app.GameResumed = false;
  if (s_.app.RebuildNews) SetNews();
  PaintNews();
  OfferFirstRunInstalls();
  // Problems met while loading at start-up are told once the window is up.
  auto problems = std::move(startProblems_);
  startProblems_.clear();
  for (const auto& p : problems) desktop_.Tell(this, Q(p), QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Warning);
  activating_ = false;
}

void MainWindow::EnableInternetClientMenus(bool on) {
  for (const char* name : {"PLAYGAME", "REPORTSMENU", "ORGANIZEMENU", "UTILITIESMENU"})
    TopMenu(name)->menuAction()->setEnabled(on);
}

void MainWindow::SetInternetCaption() {
  QString caption;
  if (s_.app.InternetClient) caption = QStringLiteral("Connected To Internet Game Session");
  if (s_.app.InternetHost) caption = QStringLiteral("Hosting Internet Game Session");
  WinsockLabel_->setText(caption);
  WinsockLabel_->adjustSize();
  WinsockLabel_->setVisible(caption.size() > 3);
}

void MainWindow::SetCurrentLabel() {
  CurrentLabel_->setText(" " + Q(s_.league.LeagueFolder) + " ");
  QFont f = CurrentLabel_->font();
  if (f.pointSizeF() > 9) {
    f.setPointSizeF(9);
    CurrentLabel_->setFont(f);
  }
  PlaceCurrentLabel();
  CurrentLabel_->show();
}

QString MainWindow::CurrentLabelText() const { return CurrentLabel_->text(); }
QString MainWindow::WinsockLabelText() const { return !WinsockLabel_->isHidden() ? WinsockLabel_->text() : QString(); }
bool MainWindow::NoTeamsMessageShown() const { return !NoTeamsLabel_->isHidden(); }

void MainWindow::SetNews() {
  if (GameOpen() || !s_.app.RebuildNews) return;
  FrontPage_->SetNews();
}

void MainWindow::PaintNews() {
  SetInternetCaption();
  if (GameOpen() || !s_.app.RebuildNews) return;
  YearLabel_->setText(" " + QString::number(s_.settings.EditionYear) + " Edition ");
  // A league without teams is told what it can do, by the commands that are there to do it.
  NoTeamsWays ways;
  ways.InstallSeason = MenuCommand("InstallSeasonMenu")->isEnabled();
  ways.Rosters = MenuCommand("Teams")->isEnabled();
  ways.CreateLeague = MenuCommand("CREATEBLANKLEAGUEMENU")->isEnabled();
  FrontPage_->SetNoTeamsMessage(Q(NoTeamsMessage(ways)));
  if (!FrontPage_->PaintNews(s_.app.SkipNewsPaint)) return;
  FillRecentList();
  SetOpeningSeasonList();
  DisplayLeagueLogo();
  SeasonModeLabel_->setText(Q(SeasonModeCaption(s_.league.RulesRecord.LeagueName, s_.league.TeamTable[1].SeasonYear,
                                                 s_.league.RulesRecord.PlayoffMode == 1, LeagueTeams() > 0)));
  if (QAction* toggle = MenuCommand("SwtchToPlayoffsMenu"))
    toggle->setText(s_.league.RulesRecord.PlayoffMode == 1 ? QStringLiteral("S&witch To Regular Season")
                                                           : QStringLiteral("S&witch To Playoffs"));
  commands_.SetSeasonMode(SeasonModeControlsOf(s_.league));
  UpdateCommandStates();
  s_.app.RebuildNews = false;
  LayoutPage();
  HideSplashAfterWait();
  if (openingScreenDone_ == 1) return;
  openingScreenDone_ = 1;
  switch (s_.settings.SettingsRecord.OpeningScreen) {
    case 1:
      QTimer::singleShot(0, this, [this] { RunCommand("SCHEDULEDGAME"); });
      break;
    case 2:
      QTimer::singleShot(0, this, [this] { RunCommand("Teams"); });
      break;
    case 3:
      QTimer::singleShot(0, this, [this] { RunCommand("MainCommand.Database"); });
      break;
    case 5:
      QTimer::singleShot(0, this, [this] { commands_.OpenWindow("ZODRAFTFORM"); });
      break;
    case 7:
      QTimer::singleShot(0, this, &MainWindow::ShowActiveSeason);
      break;
    default:
      break;
  }
}

void MainWindow::FillRecentList() {
  fillingLists_ = true;
  RecentList_->clear();
  recentItems_ = MainRecentListItems(std::span<const std::string>(s_.settings.RecentLeagues).subspan(1));
  for (const auto& item : recentItems_) {
    RecentList_->addItem(Q(item.Text));
    RecentList_->setItemData(RecentList_->count() - 1, Q(s_.settings.RecentLeagues[item.Entry]), Qt::ToolTipRole);
  }
  if (!recentItems_.empty()) RecentList_->setCurrentIndex(0);
  fillingLists_ = false;
}

void MainWindow::OfferFirstRunInstalls() {
  auto& rec = s_.settings.SettingsRecord;
  const int marker = s_.settings.EditionYear - 1921;
  if (rec.MediaInstallEdition != marker) {
    UnzipLogoPack(s_.settings);
    rec.MediaInstallEdition = static_cast<std::uint8_t>(marker);
    SaveSettingsReporting();
    // Ask only when there is something to install: the court or the sound pack is shipped.
    if (MediaPacksPresent()) {
      if (desktop_.Ask(this, QStringLiteral("Would you like to install court graphics and sound effects at this time?"),
                       QStringLiteral("Would you like to install court graphics and sound effects at this time?"))) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        UnzipCourtPacks(s_.settings);
        UnzipSounds(s_.settings);
        QApplication::restoreOverrideCursor();
        desktop_.Tell(this, QStringLiteral("Installation complete!"), QStringLiteral("Installation complete!"),
                      Desktop::Icon::Information);
      }
    }
  }
  // Each new edition offers its seasons once: the installation window, the marker stored when
  // it closes (installed or not). Opened without waiting, so the start goes on under it.
  if (rec.SeasonInstallEdition != marker) {
    auto* window = OpenSeasonInstall(this, s_, desktop_);
    connect(window, &QDialog::finished, this, [this, marker] {
      s_.settings.SettingsRecord.SeasonInstallEdition = static_cast<std::uint8_t>(marker);
      SaveSettingsReporting();
      Activate();
    }, Qt::SingleShotConnection);
  }
}

int MainWindow::LeagueTeams() const { return LeagueTeamCount(s_.league); }

// ---------------------------------------------------------------------------------------
// League choice

void MainWindow::ChooseRecentLeague(int listPosition) {
  if (listPosition < 0 || listPosition >= int(recentItems_.size())) return;
  const std::string chosen = Trim(s_.settings.RecentLeagues[recentItems_[listPosition].Entry]);
  if (ConfirmLeagueFolder(this, desktop_, chosen)) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LeagueSwitch result = OpenRecentLeagueFolder(s_, chosen);
    QApplication::restoreOverrideCursor();
    if (!result.Message.empty()) desktop_.Tell(this, Q(result.Message), Q(result.Message), Desktop::Icon::Critical);
  }
  SetCurrentLabel();
  s_.app.LeaderBoardsLoaded = 0;
  s_.app.RebuildNews = true;
  s_.app.SkipNewsPaint = 0;
  SetNews();
  PaintNews();
  SetCurrentLabel();
}

void MainWindow::SetOpeningSeasonList() {
  fillingLists_ = true;
  OpeningSeasonList_->clear();
  for (const auto& name : OpeningSeasonFolders(fs::path(SeasonsFolder()))) OpeningSeasonList_->addItem(Q(name));
  // Show the active league when it lies in the seasons folder.
  fs::path active = fs::path(s_.league.LeagueFolder).parent_path();
  int at = OpeningSeasonList_->findText(Q(active.filename().string()));
  if (active.parent_path() == fs::path(SeasonsFolder()).parent_path() && at >= 0) OpeningSeasonList_->setCurrentIndex(at);
  else OpeningSeasonList_->setCurrentIndex(-1);
  fillingLists_ = false;
}

void MainWindow::ChooseOpeningSeason(const QString& folderName) {
  const std::string name = Trim(folderName.toStdString());
  if (name.empty() || PlainFileName(name) != name) return;
  const fs::path folder = fs::path(SeasonsFolder()) / name;
  if (!ConfirmLeagueFolder(this, desktop_, folder.string())) {
    SetOpeningSeasonList();
    return;
  }
  OpeningSeasonList_->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LeagueSwitch result = SwitchToOpeningSeason(s_, FolderText(folder));
  QApplication::restoreOverrideCursor();
  if (!result.Message.empty()) desktop_.Tell(this, Q(result.Message), Q(result.Message), Desktop::Icon::Critical);
  s_.app.RebuildNews = true;
  SetNews();
  PaintNews();
  SetCurrentLabel();
  OpeningSeasonList_->setEnabled(true);
}

// ---------------------------------------------------------------------------------------
// Windows and commands

void MainWindow::ShowActiveSeason() {
  if (GameOpen()) return;
  ActiveSeasonDialog dialog(s_, desktop_, this);
  dialog.OfferInstallSeason([this] { commands_.OpenWindow("ZOINSTALLFORM"); });
  dialog.exec();
  Activate();
}

void MainWindow::ShowAbout() {
  if (!about_) about_ = new AboutBox(s_.settings.EditionYear, Q(LoadWebPages().HomePage), this);
  about_->exec();
  Activate();
}

void MainWindow::MainCommandClicked(int index) {
  if (GameOpen() || index < 0 || index >= int(MainCommand_.size())) return;
  Host host(*this);
  commands_.RunCaption(MainCommand_[index]->text().toStdString(), host);
  UpdateCommandStates();
}

bool MainWindow::GameOpen() const { return s_.game.GameSessionOpen; }

QAction* MainWindow::MenuCommand(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }
QMenu* MainWindow::TopMenu(const char* name) const { return findChild<QMenu*>(QString::fromLatin1(name)); }
QPushButton* MainWindow::BarButton(int index) const {
  return index >= 0 && index < int(MainCommand_.size()) ? MainCommand_[index] : nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == YearLabel_) {
      ShowAbout();
      return true;
    }
    if (watched == CurrentLabel_) {
      ShowActiveSeason();
      return true;
    }
    if (watched == SeasonModeLabel_) {
      RunPlayoffFolderCommand(PlayoffFolderCommand::Toggle);
      return true;
    }
    if (watched == SeasonsLabel_) {
      SeasonsLabelClicked();
      return true;
    }
    if (watched == SplashPicture_) {
      SplashPicture_->hide();
      return true;
    }
  }
  // The bar button under the mouse is shown bold while it can be pressed; every other one,
  // and this one once the mouse leaves or it is disabled, normal.
  auto setBold = [](QPushButton* b, bool bold) {
    if (b->font().bold() == bold) return;
    QFont f = b->font();
    f.setBold(bold);
    b->setFont(f);
  };
  if (auto* button = qobject_cast<QPushButton*>(watched);
      button && std::find(MainCommand_.begin(), MainCommand_.end(), button) != MainCommand_.end()) {
    switch (event->type()) {
      case QEvent::Enter:
        for (auto* b : MainCommand_) setBold(b, b == button && b->isEnabled() && !GameOpen());
        break;
      case QEvent::Leave: setBold(button, false); break;
      case QEvent::EnabledChange:
        if (!button->isEnabled()) setBold(button, false);
        break;
      default: break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// The ways out

void MainWindow::closeEvent(QCloseEvent* event) {
  // Any closing of the window marks the run closed; it is never cancelled.
  MarkRunClosed();
  event->accept();
  EndProgramNow();
}

void MainWindow::ExitMenu() {
  MarkRunClosed();
  s_.app.ReceiveBytesLeft = 0;
  EndProgramNow();
}

void MainWindow::ExitRoutine() {
  MarkRunClosed();
  auto& rec = s_.settings.SettingsRecord;
  const WebPages pages = LoadWebPages();
  // The question is only worth asking when there is a sign-up page to open.
  if (rec.NewsletterPromptEdition != s_.settings.EditionYear && !pages.NewsletterPage.empty()) {
    rec.NewsletterPromptEdition = static_cast<std::int16_t>(s_.settings.EditionYear);
    SaveSettingsReporting();
    if (desktop_.Ask(this, QStringLiteral("Would you like to receive our FREE newsletters?"),
                     QStringLiteral("FREE Newsletter!")))
      FreeNewsletter();
  }
  close();
  EndProgramNow();
}

void MainWindow::SeasonsLabelClicked() {
  // This way out leaves the run-status file as it is.
  s_.app.ReceiveBytesLeft = 0;
  EndProgramNow();
}

void MainWindow::EndProgramNow() {
  if (ended_) return;
  ended_ = true;
  // Every way out closes this copy's head-to-head connection.
  s_.app.ReceiveBytesLeft = 0;
  if (internet_) internet_->Exit();
  hide();
  desktop_.EndProgram();
}

}  // namespace zo::ui
