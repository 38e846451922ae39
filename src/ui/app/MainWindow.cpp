#include "ui/app/MainWindow.h"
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
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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
#include "game/GameSetup.h"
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

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The eleven menus switched by the activation (all but Help and Exit).
const char* const kSwitchedMenus[] = {"PLAYGAME",      "ORGANIZEMENU",   "REPORTSMENU", "DraftMainMenu",
                                      "SETUPMENU",     "INTERNETMENU",   "ImportMenu",  "ExportMenuMain",
                                      "UTILITIESMENU", "InstallMenu",    "UserModsMenu"};

// Designed height of the bar buttons, the title strip and the bottom row, in pixels.
constexpr int kButtonHeight = 30;
constexpr int kTitleHeight = 64;
constexpr int kBottomRowHeight = 28;

}  // namespace

MainWindow::MainWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOMAINMENU");
  setWindowTitle(QStringLiteral("Zandor! PC Basketball"));
  // First: the program's first font lookup is the slowest, and it is done on a worker while
  // the data steps below run.
  fontWarmUp_ = new FontWarmUp(GameScreenFonts, this);
  Initialize();
  Load();
}

MainWindow::~MainWindow() { s_.app.OpenWindow = nullptr; }

bool MainWindow::FontsWarmed() const { return fontWarmUp_->Done(); }

// ---------------------------------------------------------------------------------------
// Start-up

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
  frame->setGeometry(8, 120, 360, 40);
  frame->setVisible(DeveloperToolsAllowed());
  frame->raise();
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
  resize(1200, 760);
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

void MainWindow::RegisterOpeners() {
  MainCommands& c = commands_;
  c.RegisterWindow("ZOSETUPFORM", [this] { ShowActiveSeason(); });
  c.RegisterWindow("ZOGAMEsetup", [this] { ShowGamePreferences(this, s_, desktop_); });
  c.RegisterWindow("ZOEXPORTGAMES", [this] { ShowExportGames(this, s_, desktop_); });
  c.RegisterWindow("ZOIMPORTGAMES", [this] { ShowImportGames(this, s_, desktop_); });
  c.RegisterWindow("ZOIMPORTCOACHES", [this] { ShowImportCoaches(this, s_, desktop_, 0); });
  c.RegisterWindow("ZoImportTeamColorsNicknamesLogos", [this] { ShowImportTeamIdentity(this, s_, desktop_); });
  c.RegisterWindow("ZOZIPLEAGUEFILES", [this] { ShowZipLeagueFiles(this, s_, desktop_); });
  c.RegisterWindow("ZOADDRESSBOOK", [this] { ShowAddressBook(this, s_, desktop_); });
  c.RegisterWindow("ZoModTools", [this] { ShowModTools(this, s_, desktop_, &ReportWindow()); });
  c.RegisterWindow("ZoModToolCreateZips", [this] { ShowCreateImagePacks(this, s_, desktop_); });
  c.RegisterWindow("ZOModToolInstallZips", [this] { ShowInstallImagePacks(this, s_, desktop_); });
  c.RegisterWindow("ZoSoundCustom", [this] { ShowCustomSounds(this, s_, desktop_); });
  c.RegisterWindow("ZoAbout", [this] { ShowAbout(); });
  c.RegisterWindow("ZoPlayAnalysis", [this] { ShowPlayAnalysis(this, s_, &desktop_); });
  c.RegisterWindow("ZoLeaders2023", [this] { ShowLeaderBoards(this, s_, desktop_, leaders_, &ReportWindow()); });
  c.RegisterWindow("ZOGameFilmsList", [this] {
    GameFilmsListDialog films(s_, desktop_, this);
    films.exec();
  });
  c.Register("ZOAUTOPLAY", [this] { return OpenScheduledGames(); });
  c.Register("ZOGameTeams2008", [this] { return OpenGameTeams(); });
  c.RegisterWindow("ZOSCHEDULE", [this] { OpenScheduleWindow(); });
  c.RegisterWindow("ZORULESFORM", [this] { ShowRulesWindow(this, s_, desktop_); });
  c.RegisterWindow("ZoRosters2021", [this] {
    ShowTeamRosters(this, s_, desktop_,
                    {.switchLeague =
                         [this](const std::string& folder) {
                           const LeagueSwitch result = OpenRecentLeagueFolder(s_, folder);
                           s_.app.LeaderBoardsLoaded = 0;
                           SetCurrentLabel();
                           return result.Message;
                         },
                     .repaintFrontPage =
                         [this] {
                           SetNews();
                           PaintNews();
                         },
                     // After the opener's own command has returned.
                     .runAfterClose =
                         [this](const std::string& control) {
                           QTimer::singleShot(0, this, [this, control] { RunCommand(control); });
                         },
                     .reports = &ReportWindow()});
  });
  c.RegisterWindow("ZODRAFTFORM", [this] {
    ShowDraftWindow(this, s_, desktop_, [this](QWidget* owner, const PlayerRecord& player) {
      ShowPlayerCard(owner, s_, desktop_, CardForCopiedPlayer(s_, player, false));
    }, &ReportWindow());
  });
  c.RegisterWindow("ZoTransactions", [this] {
    // The player editor is opened by its registered name on the player the window names.
    ShowTransactions(this, s_, desktop_,
                     {.openPlayerEditor =
                          [this](int side, int slot, int team) {
                            s_.app.PlayerEditSide = side;
                            s_.app.PlayerEditSlot = slot;
                            s_.app.PlayerEditTeam = team;
                            return commands_.OpenWindow("ZoModifyPlayer");
                          },
                      .playerEditorAvailable = [this] { return commands_.Registered("ZoModifyPlayer"); }});
    SetNews();
    PaintNews();
  });
  c.RegisterWindow("ZoGeneralManagerDashboard", [this] {
    ShowDashboardWindow(this, s_, desktop_,
                        {.openWindow = [this](std::string_view w) { return commands_.OpenWindow(w); },
                         .hasWindow = [this](std::string_view w) { return commands_.Registered(w); }});
  });
  // A team's roster window for the team another window has loaded into block 1.
  c.RegisterWindow("ZOROSTER", [this] { ShowRosterWindow(this, s_, desktop_, {1, s_.SideTeams[1], false}); });
  c.RegisterWindow("ZODRAFTORDER", [this] { ShowDraftOrderWindow(this, s_, desktop_); });
  c.RegisterWindow("ZODRAFTGENERALMANAGERS", [this] { ShowGeneralManagersWindow(this, s_, desktop_); });
  c.RegisterWindow("ZoDraftEligibility", [this] { ShowDraftEligibility(this, s_, desktop_); });
  c.RegisterWindow("ZoPlayoffs2011", [this] { OpenPlayoffBrackets(); });
  c.RegisterWindow("zoratings", [this] { ShowGenerateDefaultData(this, s_, desktop_); });
  c.RegisterWindow("ZOREALTEAM", [this] { ShowEditTeamStats(this, s_, desktop_); });
  c.RegisterWindow("ZOMODIFYTEAM", [this] {
    ShowTeamEditor(this, s_, desktop_, TeamEditScope::League, 0, 1, &ReportWindow());
  });
  const auto reinstall = [this](StockPack pack) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PackResult done = ReinstallPack(s_.settings, pack);
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, Q(done.message), done.done ? Q(done.message) : QStringLiteral("Reinstall"),
                  done.done ? Desktop::Icon::None : Desktop::Icon::Warning);
  };
  c.RegisterWindow("ReinstallCourtsMenu", [reinstall] { reinstall(StockPack::Courts); });
  c.RegisterWindow("ReinstallGenericLogosMenu", [reinstall] { reinstall(StockPack::Logos); });
  c.RegisterWindow("ReinstallSoundEffectsMenu", [reinstall] { reinstall(StockPack::Sounds); });
  const auto assign = [this](PackResult (*run)(Session&)) {
    if (GameOpen()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PackResult done = run(s_);
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, Q(done.message), done.done ? QString::fromLatin1(kAssignmentDoneMessage) : QStringLiteral("Assignment"),
                  done.done ? Desktop::Icon::None : Desktop::Icon::Critical);
    // The front page shows the teams' logos.
    s_.app.RebuildNews = true;
    Activate();
  };
  c.RegisterWindow("AssignTZSCourtsMenu", [assign] { assign(&AssignStockCourts); });
  c.RegisterWindow("AssignTZSLogosMenu", [assign] { assign(&AssignStockLogos); });
  c.RegisterWindow("ZOINSTALLFORM", [this] {
    ShowSeasonInstall(this, s_, desktop_);
    Activate();
  });
  c.RegisterWindow("ZOCREATEBLANKLEAGUE", [this] {
    ShowNewLeague(this, s_, desktop_);
    SetCurrentLabel();
  });
  c.RegisterWindow("ZOERAFORM", [this] { ShowEraAverages(this, s_, desktop_); });
  c.RegisterWindow("ZOLEAGUETOOLS", [this] {
    ShowLeagueTools(this, s_, desktop_);
    if (!s_.app.RebuildNews) return;
    SetNews();
    PaintNews();
  });
  c.RegisterWindow("ZOMODEL", [this] {
    if (!ShowModelLeague(this, s_, desktop_)) return;
    s_.app.LeaderBoardsLoaded = 0;
    SetCurrentLabel();
  });
  c.RegisterWindow("ZoLegacyLeague", [this] {
    LegacyRollHooks hooks;
    hooks.leagueChanged = [this] {
      s_.app.LeaderBoardsLoaded = 0;
      SetCurrentLabel();
    };
    if (commands_.Registered("ZoGeneralManagerDashboard"))
      hooks.dashboard = [this] { commands_.OpenWindow("ZoGeneralManagerDashboard"); };
    const std::string before = s_.league.LeagueFolder;
    ShowLegacyRoll(this, s_, desktop_, std::move(hooks));
    if (s_.league.LeagueFolder == before) return;
    SetNews();
    PaintNews();
  });
  c.RegisterWindow("ZOVIEWDATAPLAYER", [this] { OpenDatabase(); });
  c.RegisterWindow("DEVUDUVAZUVADU", [this] {
    ShowEncyclopediaWindow(this, s_, desktop_, encyclopedia_,
                           {CurrentLabel_->palette().color(QPalette::Window), &ReportWindow()});
  });
  // The card of the player a list copied into roster block 1, slot 1.
  c.RegisterWindow("ZOPLAYERCARD", [this] {
    QWidget* owner = QApplication::activeModalWidget();
    ShowPlayerCard(owner ? owner : this, s_, desktop_, CardForLeaguePlayer(s_, 1, 1, {1}));
  });
  c.RegisterWindow("ZoCreateFictionalPlayer", [this] { ShowCreateFictionalPlayers(this, s_, desktop_); });
  RegisterPlayerEditor(c, this, s_, desktop_);
  // Windows the main window does not open itself (the roster's) open these by their names.
  s_.app.OpenWindow = [this](std::string_view window) { return commands_.OpenWindow(window); };
  c.RegisterWindow("ZODESCRIPS", [this] { ShowPhraseEditor(this, s_, desktop_); });
  c.RegisterWindow("ZoTranslationEditor", [this] { ShowTranslationEditor(this, s_, desktop_); });
  SetResumeChooser([this] { return ChooseSavedGame(this, s_.league.LeagueFolder, desktop_); });
  c.RegisterWindow("OpenWindowsFirewallPort1452", [this] { OpenFirewallPort(); });
  c.RegisterWindow("ManualMenu", [this] { OpenManual(); });
  c.RegisterWindow("StrategyGuideMenu", [this] { OpenStrategyGuide(); });
  // The head-to-head session; the client's accepted call turns the game menus off.
  InternetMainWindow internetLinks;
  internetLinks.EnableGameMenus = [this](bool on) { EnableInternetClientMenus(on); };
  internetLinks.SetWinsockLabel = [this](const QString& text) {
    WinsockLabel_->setText(text);
    WinsockLabel_->adjustSize();
    WinsockLabel_->setVisible(!text.isEmpty());
    WinsockLabel_->repaint();
  };
  internetLinks.Beep = [this] { desktop_.Beep(); };
  internetLinks.Tell = [this](const QString& text) {
    desktop_.Tell(this, text, QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Warning);
  };
  internetLinks.OpenClientGameScreen = [this] { return GameScreen::OpenClient(s_, desktop_, this); };
  internetLinks.ShowGameDone = [this] { ShowGameDoneDialog(s_, desktop_, this); };
  internet_ = new InternetSession(s_, this, std::move(internetLinks));
  c.RegisterWindow("ZOINTERNEThost", [this] { internet_->ShowHostWindow(); });
  c.RegisterWindow("ZOINTERNETclient", [this] { internet_->ShowClientWindow(); });
  c.RegisterWindow("InternetDisconnect", [this] {
    s_.app.ReceiveBytesLeft = 0;
    internet_->Disconnect();
    EnableInternetClientMenus(true);
    WinsockLabel_->clear();
    WinsockLabel_->hide();
  });
  c.RegisterWindow("ExitRoutine", [this] {
    MarkRunClosed();
    ExitRoutine();
  });
  WebPages pages = LoadWebPages();
  if (!pages.PortForwardingPage.empty()) c.RegisterWindow("ForwardPort1452Router", [this] { ForwardPortRouter(); });
  if (!pages.AddressLookupPage.empty()) c.RegisterWindow("FINDIPADDRESS", [this] { FindMyAddress(); });
  if (!pages.NewsletterPage.empty()) c.RegisterWindow("FreeNewsLetterMenu", [this] { FreeNewsletter(); });
  // The league text reports.
  auto report = [this, &c](const char* name, std::function<TextReport()> produce) {
    c.RegisterWindow(name, [this, produce = std::move(produce)] { ShowLeagueReport(produce); });
  };
  report("INDIVIDUALRECORDSMENU", [this] { return IndividualRecords(s_.league, RecordsBookScope::League); });
  report("TEAMRECORDSMENU", [this] { return TeamRecords(s_.league, RecordsBookScope::League); });
  report("AllTimeRecordsIndividual", [this] { return IndividualRecords(s_.league, RecordsBookScope::AllTime); });
  report("AllTimeTeamRecords", [this] { return TeamRecords(s_.league, RecordsBookScope::AllTime); });
  report("CurrentInjuriesMen", [this] { return CurrentInjuries(s_); });
  report("InjuryHistoryMenu", [this] { return InjuryHistory(s_.league); });
  report("TeamSalaries", [this] { return TeamSalaries(s_); });
  report("TopPlayerSaleriesMenu", [this] { return TopPlayerSalaries(s_.league); });
  report("TeamVsTeamMenu", [this] { return TeamVersusTeam(s_.league); });
  report("AllDefensiveTeamsMENU", [this] { return AllDefensiveTeams(s_.league); });
  report("LeagueDirectoryMENU", [this] { return ViewLeagueDirectory(s_.league); });
  report("HIghlightsMenu", [this] { return HighlightsReport(s_.league); });
  report("QuickLeagueReportMenu", [this] { return QuickLeagueReportWithRankings(s_); });
  report("TopPlayerPerformances", [this] { return TopPlayerPerformances(s_.league); });
  report("TopTeamPerformances", [this] { return TopTeamPerformances(s_.league); });
  c.RegisterWindow("ZOLEAGUEREPORTS", [this] { LeagueReports().exec(); });
  c.RegisterWindow("ZOTEAMREPORTS", [this] { TeamReports().Open(); });
  // The player search reads the names and current teams of the whole player file.
  c.RegisterWindow("ZOPLAYERGAMELOGS", [this] {
    try {
      LoadPlayerDatabase(s_.league);
    } catch (const std::exception&) {
      // The player database as it stands.
    }
    PlayerGameLogs().exec();
  });
  c.RegisterWindow("ZoTeamGameLogs", [this] { TeamGameLogs().exec(); });
  c.RegisterWindow("ZoTeamVsTeam", [this] {
    TeamVsTeam().EmptyGrids();
    TeamVsTeam().exec();
  });
  report("DisplayStandings", [this] { return DisplayStandings(s_, {}).report; });
  report("AllStarTeamsMenu", [this] { return AllStarTeamsCommand(s_.league); });
  report("MvpAwardMenu", [this] { return MvpAwardCommand(s_.league); });
  report("DisplayPowerRankings", [this] { return DisplayPowerRankings(s_.league, {}).report; });
  c.RegisterWindow("ZOPLAYERSEARCH", [this] { ShowPlayerSearch(this, s_, desktop_); });
  c.RegisterWindow("ZoStandingsByDate", [this] {
    ShowStandingsByDate(this, s_, desktop_, [this](std::function<TextReport()> produce) { ShowLeagueReport(produce); });
  });
  c.RegisterWindow("ZoGameRecaps", [this] { ShowGameRecaps(this, s_, desktop_); });
  c.RegisterWindow("ZOCREATEWEBSITE", [this] { ShowWebSiteWindow(this, s_, desktop_); });

  auto page = [this, &c](const char* name, const std::string& address, const char* failure) {
    if (address.empty()) return;
    QString addr = Q(address), fail = QString::fromLatin1(failure);
    c.RegisterWindow(name, [this, addr, fail] { OpenWebPageCommand(addr, fail); });
  };
  page("ServiceUpdates", pages.ServicePage, "Unable To Find Page!");
  page("CheckForGameUpdates", pages.ServicePage, "Unable To Find Page!");
  page("ShopForBasketballSeasons", pages.ShopPage, "Unable To Connect To Page!");
  page("VisitTZSPORTS", pages.HomePage, "Unable To Find Page!");
  RegisterFolderCommands();
  // A row whose window has no opener registered here stays disabled.
}

// Answers a command's questions through the desktop and does the front-page work it asks for.
class MainWindow::Host : public CommandHost {
 public:
  explicit Host(MainWindow& w) : w_(w) {}
  bool Ask(const std::string& text, const std::string& title) override {
    return w_.desktop_.Ask(&w_, Q(text), Q(title), Desktop::Icon::Critical);
  }
  void Tell(const std::string& text, const std::string& title) override {
    w_.desktop_.Tell(&w_, Q(text), Q(title), Desktop::Icon::Critical);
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
  const CommandOutcome out = commands_.Run(control, host);
  UpdateCommandStates();
  return out;
}

void MainWindow::UpdateCommandStates() {
  for (const auto& row : MainCommandRows())
    if (*row.control)
      if (QAction* a = MenuCommand(row.control)) a->setEnabled(commands_.MenuEnabled(row.control));
  for (QPushButton* b : MainCommand_)
    b->setEnabled(commands_.Enabled(BarCommandControl(BarCommandFor(b->text().toStdString()))));
}

void MainWindow::RegisterWindow(const std::string& window, std::function<bool()> opener) {
  commands_.Register(window, std::move(opener));
  UpdateCommandStates();
}

void MainWindow::BuildPage() {
  page_ = new QWidget(this);
  page_->setObjectName("page");
  setCentralWidget(page_);

  for (int i = 0; i < MainCommandCount; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(MainCommandCaptions[i]), page_);
    b->setObjectName(QStringLiteral("MainCommand%1").arg(i));
    b->setFocusPolicy(Qt::TabFocus);
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, i] { MainCommandClicked(i); });
    MainCommand_.push_back(b);
  }

  YearLabel_ = new QLabel(page_);
  YearLabel_->setObjectName("YearLabel");
  YearLabel_->setCursor(Qt::PointingHandCursor);
  YearLabel_->installEventFilter(this);

  WinsockLabel_ = new QLabel(page_);
  WinsockLabel_->setObjectName("WinsockLabel");
  WinsockLabel_->setStyleSheet("color: #a00000; font-weight: bold;");
  WinsockLabel_->hide();

  ZandorImageShape_ = new QFrame(page_);
  ZandorImageShape_->setObjectName("ZandorImageShape");
  ZandorImageShape_->setFrameShape(QFrame::Box);
  ZandorImage_ = new QLabel(QStringLiteral("Zandor! PC Basketball"), page_);
  ZandorImage_->setObjectName("ZandorImage");
  QFont tf = ZandorImage_->font();
  tf.setPointSizeF(tf.pointSizeF() * 2.0);
  tf.setBold(true);
  tf.setItalic(true);
  ZandorImage_->setFont(tf);
  ZandorImage_->setStyleSheet("color: #8b2500;");
  ZandorImage_->adjustSize();
  for (int i = 0; i < 2; ++i) {
    LeagueLogoImage_[i] = new QLabel(page_);
    LeagueLogoImage_[i]->setObjectName(QStringLiteral("LeagueLogoImage%1").arg(i));
    LeagueLogoImage_[i]->setScaledContents(true);
    LeagueLogoImage_[i]->hide();
  }

  SeasonModeLabel_ = new QLabel(page_);
  SeasonModeLabel_->setObjectName("SeasonModeLabel");
  SeasonModeLabel_->setAlignment(Qt::AlignCenter);
  SeasonModeLabel_->installEventFilter(this);

  RecentList_ = new QComboBox(page_);
  RecentList_->setObjectName("RecentList");
  RecentList_->setToolTip(QStringLiteral("Recent leagues"));
  connect(RecentList_, qOverload<int>(&QComboBox::activated), this, [this](int p) {
    if (!fillingLists_) ChooseRecentLeague(p);
  });

  // The front page: the news panel (standings, games) and the leader panel.
  FrontPage_ = new FrontPage(s_, s_.app.RebuildNews, page_);
  NewsPicture_ = FrontPage_->NewsPicture();
  LeaderPicture_ = FrontPage_->LeaderPicture();
  NoTeamsLabel_ = FrontPage_->NoTeamsLabel();
  FrontPage_->RealLifeStandingsLabel()->setParent(page_);
  connect(FrontPage_, &FrontPage::PaintRequested, this, &MainWindow::PaintNews);
  connect(FrontPage_, &FrontPage::UpcomingGameRequested, this, &MainWindow::PlayUpcomingGame);
  connect(FrontPage_, &FrontPage::TeamRosterRequested, this,
          [this](int team) { ShowRosterWindow(this, s_, desktop_, {1, team, false}, &ReportWindow()); });
  connect(FrontPage_, &FrontPage::BoxScoreRequested, this,
          [this](const QString& box) { ShowListedGameBox(ListedGamePlace::RecentGames, box.toStdString()); });
  connect(FrontPage_, &FrontPage::LeaderBoxRequested, this,
          [this](const QString& box) { ShowListedGameBox(ListedGamePlace::LeaderLabel, box.toStdString()); });
  connect(FrontPage_, &FrontPage::PlayoffFolderCommandClicked, this,
          [this] { RunPlayoffFolderCommand(PlayoffFolderCommand::Button); });
  connect(FrontPage_, &FrontPage::SeasonModeToggleRequested, this,
          [this] { RunPlayoffFolderCommand(PlayoffFolderCommand::Toggle); });
  connect(FrontPage_, &FrontPage::PlayoffBracketsRequested, this, [this] {
    if (QAction* bracket = MenuCommand("TOURNAMENTGAMEMENU")) bracket->trigger();
  });
  connect(FrontPage_, &FrontPage::PlayerCardRequested, this, [this](int player) {
    // A leader of the database: his record is copied into block 1 for the card.
    if (player < 1 || player >= static_cast<int>(s_.league.PlayerDatabase.size())) return;
    ShowPlayerCard(this, s_, desktop_, CardForCopiedPlayer(s_, s_.league.PlayerDatabase[static_cast<std::size_t>(player)], false));
  });
  connect(FrontPage_, &FrontPage::ProblemFound, this,
          [this](const QString& m) { desktop_.Tell(this, m, QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Warning); });

  CurrentLabel_ = new QLabel(page_);
  CurrentLabel_->setObjectName("CurrentLabel");
  CurrentLabel_->setCursor(Qt::PointingHandCursor);
  CurrentLabel_->installEventFilter(this);
  CurrentLabel_->hide();

  OpeningPicture_ = new QFrame(page_);
  OpeningPicture_->setObjectName("OpeningPicture");
  SeasonsLabel_ = new QLabel(QStringLiteral("Seasons"), OpeningPicture_);
  SeasonsLabel_->setObjectName("Label1");
  SeasonsLabel_->installEventFilter(this);
  OpeningSeasonList_ = new QComboBox(OpeningPicture_);
  OpeningSeasonList_->setObjectName("OpeningSeasonList");
  OpeningSeasonList_->setMinimumContentsLength(16);
  connect(OpeningSeasonList_, qOverload<int>(&QComboBox::activated), this, [this](int p) {
    if (!fillingLists_) ChooseOpeningSeason(OpeningSeasonList_->itemText(p));
  });

  SplashPicture_ = new QFrame(page_);
  SplashPicture_->setObjectName("SplashPicture");
  SplashPicture_->setFrameShape(QFrame::Panel);
  SplashPicture_->setFrameShadow(QFrame::Raised);
  SplashPicture_->setAutoFillBackground(true);
  SplashPicture_->setStyleSheet("#SplashPicture { background: #f5eeda; }");
  SplashPicture_->installEventFilter(this);
  MainMenuShape_ = new QFrame(SplashPicture_);
  MainMenuShape_->setObjectName("MainMenuShape0");
  MainMenuShape_->setFrameShape(QFrame::Box);
  SplashTZSImage_ = new QLabel(QStringLiteral("TZS Sports"), SplashPicture_);
  SplashTZSImage_->setObjectName("SplashTZSImage");
  SplashTZSImage_->setAlignment(Qt::AlignCenter);
  SplashTZSImage_->setStyleSheet("color: #8b2500; font-weight: bold; font-style: italic;");
  SplashLoadingLabel_ = new QLabel(QStringLiteral("  Loading.... "), SplashPicture_);
  SplashLoadingLabel_->setObjectName("SplashLoadingLabel");
  SplashLoadingLabel_->adjustSize();
  SplashPicture_->hide();
}

void MainWindow::LayoutPage() {
  const double W = page_->width(), H = page_->height();
  if (W < 50 || H < 50) return;
  const double g = 0.007 * H;

  std::vector<std::string> captions;
  for (auto* b : MainCommand_) captions.push_back(b->text().toStdString());
  auto places = LayoutButtonBar(captions, W, H);
  for (std::size_t i = 0; i < places.size(); ++i)
    MainCommand_[i]->setGeometry(int(std::lround(places[i].Left)), int(std::lround(places[i].Top)),
                                 int(std::lround(places[i].Width)), kButtonHeight);

  // Title strip below the bar: edition on the left, title and league logos in the middle,
  // the recent leagues on the right.
  const int stripTop = int(places[0].Top + kButtonHeight + 0.5 * g);
  YearLabel_->adjustSize();
  YearLabel_->move(int(g), stripTop + 4);
  WinsockLabel_->adjustSize();
  WinsockLabel_->move(int(g), stripTop + 8 + YearLabel_->height());
  const int rw = int(0.23 * W);
  RecentList_->setGeometry(int(W - rw - g), stripTop + 4, rw, RecentList_->sizeHint().height());

  SeasonModeLabel_->adjustSize();
  SeasonModeLabel_->move(int(0.30 * W - SeasonModeLabel_->width() / 2.0), stripTop + kTitleHeight - SeasonModeLabel_->height() - 6);
  ZandorImage_->adjustSize();
  const int zw = ZandorImage_->width(), zh = ZandorImage_->height();
  const int zLeft = int(W / 2 - zw / 2.0);
  const int zTop = stripTop + (kTitleHeight - zh) / 2;
  ZandorImage_->move(zLeft, zTop);
  const int fw = int(1.1 * zw), fh = int(1.1 * zh);
  ZandorImageShape_->setGeometry(zLeft + zw / 2 - fw / 2, zTop + zh / 2 - fh / 2, fw, fh);

  const int picTop = stripTop + kTitleHeight;
  const int picH = int(H - picTop - kBottomRowHeight - 1.5 * g);
  FrontPage_->setGeometry(int(g), picTop, int(W - 2 * g), picH);

  // Bottom row: the league folder under the standings, the season chooser under the leaders.
  const int rowTop = picTop + picH + int(0.5 * g);
  CurrentLabel_->adjustSize();
  CurrentLabel_->move(int(g), rowTop + 4);
  // The standings switch sits right of the league folder, at its height.
  QLabel* standings = FrontPage_->RealLifeStandingsLabel();
  standings->adjustSize();
  standings->setFixedHeight(CurrentLabel_->height());
  standings->move(CurrentLabel_->x() + CurrentLabel_->width() + 4, CurrentLabel_->y());
  SeasonsLabel_->adjustSize();
  OpeningSeasonList_->adjustSize();
  const int ow = SeasonsLabel_->width() + 6 + OpeningSeasonList_->width();
  const int oh = std::max(SeasonsLabel_->height(), OpeningSeasonList_->height());
  OpeningPicture_->setGeometry(int(W - g - ow), rowTop, ow, oh);
  SeasonsLabel_->move(0, (oh - SeasonsLabel_->height()) / 2);
  OpeningSeasonList_->move(SeasonsLabel_->width() + 6, 0);

  if (!SplashPicture_->isHidden()) LoadSplashScreen();
  DisplayLeagueLogo();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutPage();
}

// ---------------------------------------------------------------------------------------
// Reports

StatReportWindow& MainWindow::ReportWindow() {
  // Built once and kept: closing it only hides it until the next report.
  if (!reportWindow_) reportWindow_ = new StatReportWindow(s_, desktop_, this, [this] { PaintNews(); });
  return *reportWindow_;
}

LeagueReportsWindow& MainWindow::LeagueReports() {
  if (!leagueReports_)
    leagueReports_ = new LeagueReportsWindow(
        s_, desktop_, [this](std::function<TextReport()> produce) { ShowLeagueReport(produce); }, this);
  return *leagueReports_;
}

TeamReportsWindow& MainWindow::TeamReports() {
  if (!teamReports_) {
    teamReports_ = new TeamReportsWindow(
        s_, desktop_, [this](std::function<TextReport()> produce) { ShowLeagueReport(produce); }, this);
    // The roster list's player, in roster block 1, on his card.
    teamReports_->SetCardOpener([this](int slot) { OpenPlayerCard(teamReports_, s_, desktop_, 1, slot); });
  }
  return *teamReports_;
}

PlayerGameLogsWindow& MainWindow::PlayerGameLogs() {
  if (!playerGameLogs_) playerGameLogs_ = new PlayerGameLogsWindow(s_, desktop_, ReportWindow(), this);
  return *playerGameLogs_;
}

TeamGameLogsWindow& MainWindow::TeamGameLogs() {
  if (!teamGameLogs_) teamGameLogs_ = new TeamGameLogsWindow(s_, desktop_, ReportWindow(), this);
  return *teamGameLogs_;
}

TeamVsTeamWindow& MainWindow::TeamVsTeam() {
  if (!teamVsTeam_) teamVsTeam_ = new TeamVsTeamWindow(s_, desktop_, ReportWindow(), this);
  return *teamVsTeam_;
}

void MainWindow::OpenDatabase() {
  if (!databaseList_) databaseList_ = std::make_unique<DatabaseListState>();
  // A Reports > Players entry shows its report on the front page's stat line.
  int statLine = -1;
  if (const MainCommandRow* row = commands_.RunningRow(); row && std::string_view(row->control).starts_with("ReportPlayersSubMenu")) {
    if (const int report = PlayersMenuReport(row->caption); report > 0) {
      s_.settings.SettingsRecord.PlayerReportNumber = static_cast<std::uint8_t>(report);
      SaveSettingsReporting();
    }
    statLine = s_.frontPage.NewsStatLine == 2 ? 1 : 0;
  }
  const std::string before = s_.league.LeagueFolder;
  DatabaseWindowHooks hooks;
  const MainCommandRow* row = commands_.RunningRow();
  if (std::exchange(s_.app.DatabaseMarksUnlisted, 0) == 1) {
    hooks.afterLoad = [](League& league) { MarkUnlistedAsFreeAgents(league); };
  } else if (row && std::string_view(row->control) == "DATABASEMENU") {
    // Players > "Database" alone mends its one player; the other openers show the file as it is.
    hooks.afterLoad = [](League& league) { CorrectDatabasePlayer(league, LoadDatabaseCorrectionName()); };
  }
  hooks.openWindow = [this](std::string_view window) { return commands_.OpenWindow(window); };
  hooks.windowRegistered = [this](std::string_view window) { return commands_.Registered(window); };
  hooks.switchLeague = [this](const std::string& folder) {
    const LeagueSwitch result = OpenRecentLeagueFolder(s_, folder);
    s_.app.LeaderBoardsLoaded = 0;
    SetCurrentLabel();
    return result;
  };
  hooks.reports = &ReportWindow();
  ShowDatabaseWindow(this, s_, desktop_, *databaseList_, std::move(hooks), database_, statLine);
  if (s_.league.LeagueFolder == before) return;
  SetNews();
  PaintNews();
}

void MainWindow::ShowLeagueReport(const std::function<TextReport()>& produce) {
  if (GameOpen()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    TextReport report = produce();
    std::string bytes = ReportFileBytes(report.lines);
    if (report.lastLineOpen && bytes.ends_with("\r\n")) bytes.resize(bytes.size() - 2);
    SaveWholeFile(ReportFilePath(s_.league), bytes);
    s_.game.ReportKind = report.kind;
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, QStringLiteral("The report could not be made.\n\n") + QString::fromUtf8(e.what()),
                  QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Warning);
    return;
  }
  QApplication::restoreOverrideCursor();
  StatReportXXX(s_, ReportWindow());
}

void MainWindow::ShowListedGameBox(ListedGamePlace place, const std::string& cellText) {
  const ListedGameBox chosen = ResolveListedGameBox(place, cellText, GameOpen());
  if (chosen.ClosesGameSession) s_.game.GameSessionOpen = false;
  if (!chosen.Message.empty()) {
    desktop_.Tell(this, Q(chosen.Message), QStringLiteral("Box Score"), Desktop::Icon::Warning);
    return;
  }
  if (chosen.BoxFileName.empty()) return;
  const BoxViewReport report = BuildBoxViewReport(s_, chosen.BoxFileName);
  if (!report.Loaded) {
    desktop_.Tell(this, Q(report.Message), QStringLiteral("Box Score"), Desktop::Icon::Warning);
    return;
  }
  try {
    WriteReportFile(s_.league, report.Lines);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The report could not be written.\n\n") + QString::fromUtf8(e.what()),
                  QStringLiteral("Box Score"), Desktop::Icon::Warning);
    return;
  }
  s_.game.ReportKind = "BOX";
  StatReportXXX(s_, ReportWindow());
}

bool MainWindow::OpenScheduledGames() {
  if (GameOpen()) return false;
  const bool gameOpen =
      ShowScheduledGames(this, s_, desktop_, &ReportWindow(), !commands_.LastTournamentCheck().Complete);
  SetNews();
  PaintNews();
  return gameOpen;
}

bool MainWindow::OpenGameTeams() {
  // The command opened the game session before this; its rule kept out a game under way.
  if (!gameTeams_) gameTeams_ = new GameTeamsWindow(s_, desktop_, this);
  // The coaches are chosen in the game preferences window; a window made without it (a test's)
  // asks for them itself.
  if (commands_.Registered("ZOGAMEsetup")) gameTeams_->SetPreferencesOpener([this] { commands_.OpenWindow("ZOGAMEsetup"); });
  else gameTeams_->SetPreferencesOpener(nullptr);
  gameTeams_->exec();
  const PlayOutcome outcome = gameTeams_->LastOutcome();
  if (outcome == PlayOutcome::PlayedAtOnce) {
    // The game's results are in the league: the front page shows them.
    s_.app.RebuildNews = true;
    SetNews();
    PaintNews();
    // "Automatically Display Box After Game": the game's last step wrote the box report, which
    // no game screen is there to show.
    if (s_.game.ReportKind == "BOX") StatReportXXX(s_, ReportWindow());
  }
  return outcome == PlayOutcome::GameScreen;
}

void MainWindow::OpenPlayoffBrackets() {
  if (!ShowPlayoffBrackets(this, s_, desktop_, ReportWindow())) {
    SetNews();
    PaintNews();
    return;
  }
  // "Play" set a series game up: its coaches and options in the game preferences, then the
  // game screen, as for any chosen game.
  commands_.OpenWindow("ZOGAMEsetup");
  if (PlayPreparedGame(s_) == PlayOutcome::GameScreen) {
    RepaintFrontPageAfter(GameScreen::Open(s_, desktop_, this));
  } else {
    desktop_.Tell(this, Q(FinalScoreText(s_)), QStringLiteral("Game Over"), Desktop::Icon::Information);
    SetNews();
    PaintNews();
  }
}

void MainWindow::OpenScheduleWindow() {
  if (GameOpen()) return;
  ScheduleWindow window(s_, desktop_, ReportWindow(), this);
  window.exec();
  Activate();
}

// ---------------------------------------------------------------------------------------
// Splash panel and league logo

void MainWindow::SaveSettingsReporting() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + e.what(),
                  QStringLiteral("Settings Not Saved"), Desktop::Icon::Critical);
  }
}

void MainWindow::LoadSplashScreen() {
  const double W = page_->width(), H = page_->height();
  SplashPicture_->hide();
  double screenW = 1280;
  if (QScreen* screen = QGuiApplication::primaryScreen()) screenW = screen->geometry().width();
  const double pw = std::min(0.3 * screenW, 0.9 * W), ph = 0.7 * pw;
  SplashPicture_->setGeometry(int(0.5 * W - pw / 2), int(0.47 * H - ph / 2), int(pw), int(ph));
  const double lw = 0.75 * pw, lh = lw * 907 / 2754;
  const double ll = pw / 2 - lw / 2, lt = ph / 2 - lh / 2 - SplashLoadingLabel_->height();
  SplashTZSImage_->setGeometry(int(ll), int(lt), int(lw), int(lh));
  QFont f = SplashTZSImage_->font();
  f.setPixelSize(std::max(10, int(lh * 0.55)));
  while (f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(SplashTZSImage_->text()) > 0.85 * lw)
    f.setPixelSize(f.pixelSize() - 1);
  SplashTZSImage_->setFont(f);
  MainMenuShape_->setGeometry(int(ll - 0.05 * lw), int(lt - 0.05 * lh), int(1.1 * lw), int(1.2 * lh));
  SplashLoadingLabel_->move(int(pw / 2 - SplashLoadingLabel_->width() / 2.0), int(lt + 1.5 * lh));
  SplashPicture_->raise();
  SplashPicture_->show();
}

bool MainWindow::SplashShown() const { return !SplashPicture_->isHidden(); }

void MainWindow::HideSplashAfterWait() {
  if (!!SplashPicture_->isHidden() || splashHiding_) return;
  // Leave the panel up for half a second without blocking the window.
  splashHiding_ = true;
  QTimer::singleShot(500, this, [this] {
    SplashPicture_->hide();
    splashHiding_ = false;
  });
}

void MainWindow::DisplayLeagueLogo() {
  const int h = ZandorImageShape_->height();
  const QRect frame = ZandorImageShape_->geometry();
  LeagueLogoImage_[0]->setGeometry(int(frame.left() - 1.1 * h), frame.top(), h, h);
  LeagueLogoImage_[1]->setGeometry(int(frame.left() + frame.width() + 0.1 * h), frame.top(), h, h);
  QPixmap logo;
  std::string file = Trim(s_.league.RulesRecord.LeagueLogoFile);
  if (!file.empty() && !s_.settings.TeamLogosFolder.empty()) {
    fs::path path = SafePathInFolder(fs::path(s_.settings.TeamLogosFolder), file);
    std::error_code ec;
    if (!path.empty() && fs::is_regular_file(path, ec)) logo.load(Q(path.string()));
  }
  for (auto* image : LeagueLogoImage_) {
    image->setPixmap(logo);
    image->setVisible(!logo.isNull());
  }
}

// ---------------------------------------------------------------------------------------
// Activation and the front page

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
  CurrentLabel_->adjustSize();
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
        desktop_.Tell(this, QStringLiteral("Installation complete!"), QStringLiteral("Installation complete!"));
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

void MainWindow::OpenFirewallPort() {
  // This program cannot change the firewall; it says what to open instead.
  desktop_.Tell(this,
                QStringLiteral("To host an internet game, this computer must accept incoming connections on "
                               "TCP port 1452.\n\nOpen TCP port 1452 in your firewall settings (and forward it "
                               "in your router when the computer is behind one)."),
                QStringLiteral("Open Port 1452"), Desktop::Icon::Information);
  PaintNews();
}

void MainWindow::ForwardPortRouter() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = OpenWebPageOrTell(Q(LoadWebPages().PortForwardingPage), QStringLiteral("Unable To Open Page!"));
  QApplication::restoreOverrideCursor();
  if (opened) PaintNews();
}

void MainWindow::FindMyAddress() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = OpenWebPageOrTell(Q(LoadWebPages().AddressLookupPage), QStringLiteral("Unable To Open Page!"));
  QApplication::restoreOverrideCursor();
  if (opened) PaintNews();
}

void MainWindow::FreeNewsletter() {
  OpenWebPageOrTell(Q(LoadWebPages().NewsletterPage), QStringLiteral("Unable To Open Page!"));
}

void MainWindow::OpenWebPageCommand(const QString& address, const QString& failure) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = OpenWebPageOrTell(address, failure);
  QApplication::restoreOverrideCursor();
  if (opened) PaintNews();
}

bool MainWindow::OpenWebPageOrTell(const QString& address, const QString& failure) {
  if (desktop_.OpenWebPage(address)) return true;
  // Without a browser the command would do nothing visible: give the address to open by hand.
  desktop_.Tell(this, WebPageNotOpenedText(failure, address), failure, Desktop::Icon::Warning);
  return false;
}

QString WebPageNotOpenedText(const QString& failure, const QString& address) {
  return failure + "\n\nNo web browser could be started for this page. Open this address yourself:\n\n" + address;
}

void MainWindow::OpenManual() {
  const QString name = QString::number(s_.settings.EditionYear) + " Zandor Basketball Manual.pdf";
  OpenDocument(name, "'" + name + "'");
}

void MainWindow::OpenStrategyGuide() {
  const QString name = QStringLiteral("Basketball Strategy Guide.pdf");
  OpenDocument(name, name);
}

void MainWindow::OpenDocument(const QString& name, const QString& shownName) {
  OpenProgramDocument(this, desktop_, name, shownName);
}

void MainWindow::PlayUpcomingGame(int scheduleIndex) {
  if (GameOpen()) return;
  if (TeamsNotSelected(s_.league, scheduleIndex)) {
    desktop_.Tell(this, kTeamsNotSelectedText, kTeamsNotSelectedTitle, Desktop::Icon::Critical);
    return;
  }
  // The grid's hidden columns of the game's row hold its long betting line and its full date.
  const FrontPageState& news = s_.frontPage;
  std::string line, date;
  for (std::size_t row = 1; row < news.UpcomingGameRows.size(); ++row)
    if (news.UpcomingGameRows[row] == scheduleIndex) {
      line = news.UpcomingGamesGrid.Text(int(row), 3);
      date = news.UpcomingGamesGrid.Text(int(row), 4);
      break;
    }
  UpcomingGamePreview preview(PreviewOf(s_.league, scheduleIndex, line, date), this);
  preview.exec();
  if (preview.PreviewPlayNowChosen() != 1) return;
  SetUpPlayNow(s_, scheduleIndex);
  // The coaches and the game's options are chosen in the game preferences window.
  commands_.OpenWindow("ZOGAMEsetup");
  if (PlayPreparedGame(s_) == PlayOutcome::GameScreen) {
    RepaintFrontPageAfter(GameScreen::Open(s_, desktop_, this));
  } else {
    desktop_.Tell(this, Q(FinalScoreText(s_)), QStringLiteral("Game Over"), Desktop::Icon::Information);
    SetNews();
    PaintNews();
  }
  UpdateCommandStates();
}

void MainWindow::SetResumeChooser(std::function<std::string()> choose) {
  RegisterWindow("ZORESUMECHOICES", [this, choose = std::move(choose)] {
    for (const auto& problem : PrepareResume(s_)) desktop_.Tell(this, Q(problem), Q(problem), Desktop::Icon::Critical);
    return ResumeChosenGame(choose());
  });
}

bool MainWindow::ResumeChosenGame(const std::string& boxFileName) {
  const ResumeResult r = ResumeSavedGame(s_, boxFileName, [this](const std::string& text, const std::string& title) {
    return desktop_.Ask(this, Q(text), Q(title), Desktop::Icon::Critical);
  });
  if (!r.Message.empty())
    desktop_.Tell(this, Q(r.Message), QStringLiteral("Resume Saved Game"), Desktop::Icon::Warning);
  if (r.status != ResumeResult::Status::Resumed && r.status != ResumeResult::Status::Finished) return false;
  // The coaches and the game's options can be changed before the game goes on; a game that
  // had ended shows them too, and goes no further.
  commands_.OpenWindow("ZOGAMEsetup");
  s_.app.RebuildNews = false;
  if (r.status != ResumeResult::Status::Resumed) return false;
  s_.game.GameRunning = 1;
  // The replay list goes on from the saved game's earlier plays, not from an empty list.
  RepaintFrontPageAfter(GameScreen::OpenResumed(s_, desktop_, this, r.ReplayLines));
  return true;
}

void MainWindow::RepaintFrontPageAfter(GameScreen* screen) {
  // Closing a game holds the front page's paint back while the game is saved; once the screen
  // has gone, whatever the game came to (played out, or closed and saved to be resumed), the
  // page is rebuilt and painted.
  if (screen == nullptr) return;
  connect(screen, &QObject::destroyed, this, [this] {
    if (ended_ || GameOpen()) return;
    s_.app.RebuildNews = true;
    s_.app.SkipNewsPaint = 0;
    SetNews();
    PaintNews();
  });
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
