// The main window's commands: the openers it registers for the command table's windows, the
// command runner and its host, and the report windows the commands share.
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

using namespace main_window;

void MainWindow::RegisterOpeners() {
  MainCommands& c = commands_;
  RegisterSetUpAndPlayWindows(c);
  RegisterTeamAndDraftWindows(c);
  RegisterPackCommands(c);
  RegisterLeagueFolderWindows(c);
  RegisterPlayerWindows(c);
  RegisterTextAndHelpWindows(c);
  RegisterInternetSession(c);
  c.RegisterWindow("ExitRoutine", [this] {
    MarkRunClosed();
    ExitRoutine();
  });
  WebPages pages = LoadWebPages();
  RegisterWebPages(c, pages);
  RegisterReportWindows(c);
  RegisterFolderCommands();
  // A row whose window has no opener registered here stays disabled.
}

// The set-up, import and export, mods and play windows.
void MainWindow::RegisterSetUpAndPlayWindows(MainCommands& c) {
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
}

// The rosters, draft, transactions and general manager's windows, and the team windows.
void MainWindow::RegisterTeamAndDraftWindows(MainCommands& c) {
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
}

// The stock packs reinstalled and assigned.
void MainWindow::RegisterPackCommands(MainCommands& c) {
  const auto reinstall = [this](StockPack pack) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PackResult done = ReinstallPack(s_.settings, pack);
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, Q(done.message), done.done ? Q(done.message) : QStringLiteral("Reinstall"),
                  done.done ? Desktop::Icon::Information : Desktop::Icon::Warning);
  };
  c.RegisterWindow("ReinstallCourtsMenu", [reinstall] { reinstall(StockPack::Courts); });
  c.RegisterWindow("ReinstallGenericLogosMenu", [reinstall] { reinstall(StockPack::Logos); });
  c.RegisterWindow("ReinstallSoundEffectsMenu", [reinstall] { reinstall(StockPack::Sounds); });
  const auto assign = [this](PackResult (*run)(Session&)) {
    if (GameOpen()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PackResult done = run(s_);
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, Q(done.message),
                  done.done ? QString::fromLatin1(kAssignmentDoneMessage) : QStringLiteral("Assignment"),
                  done.done ? Desktop::Icon::Information : Desktop::Icon::Critical);
    // The front page shows the teams' logos.
    s_.app.RebuildNews = true;
    Activate();
  };
  c.RegisterWindow("AssignTZSCourtsMenu", [assign] { assign(&AssignStockCourts); });
  c.RegisterWindow("AssignTZSLogosMenu", [assign] { assign(&AssignStockLogos); });
}

// The windows that install, make, tidy and roll league folders.
void MainWindow::RegisterLeagueFolderWindows(MainCommands& c) {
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
}

// The player database, encyclopedia, card, fictional players and editor; and the way other
// windows open these by name.
void MainWindow::RegisterPlayerWindows(MainCommands& c) {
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
}

// The phrase and translation editors, the saved game's resume, and the help menu's documents.
void MainWindow::RegisterTextAndHelpWindows(MainCommands& c) {
  c.RegisterWindow("ZODESCRIPS", [this] { ShowPhraseEditor(this, s_, desktop_); });
  c.RegisterWindow("ZoTranslationEditor", [this] { ShowTranslationEditor(this, s_, desktop_); });
  SetResumeChooser([this] { return ChooseSavedGame(this, s_.league.LeagueFolder, desktop_); });
  c.RegisterWindow("OpenWindowsFirewallPort1452", [this] { OpenFirewallPort(); });
  c.RegisterWindow("ManualMenu", [this] { OpenManual(); });
  c.RegisterWindow("StrategyGuideMenu", [this] { OpenStrategyGuide(); });
}

void MainWindow::RegisterInternetSession(MainCommands& c) {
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
    // Over the game on the screen, when one is: a box of the main window's would bring the main
    // window in front of the game its coach goes on with.
    QWidget* over = this;
    if (auto* screen = dynamic_cast<GameScreen*>(s_.view); screen != nullptr && screen->isVisible()) over = screen;
    desktop_.Tell(over, text, QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Warning);
  };
  internetLinks.OpenClientGameScreen = [this] { return GameScreen::OpenClient(s_, desktop_, this); };
  internetLinks.ShowGameDone = [this] { ShowGameDoneDialog(s_, desktop_, this); };
  internet_ = new InternetSession(s_, this, std::move(internetLinks));
  c.RegisterWindow("ZOINTERNEThost", [this] { internet_->ShowHostWindow(); });
  c.RegisterWindow("ZOINTERNETclient", [this] { internet_->ShowClientWindow(); });
  // (The session's end turns the menus on again and clears the label.)
  c.RegisterWindow("InternetDisconnect", [this] {
    s_.app.ReceiveBytesLeft = 0;
    internet_->Disconnect();
  });
}

// The pages of the Internet and Help menus, each only where the program has its address.
void MainWindow::RegisterWebPages(MainCommands& c, const WebPages& pages) {
  if (!pages.PortForwardingPage.empty()) c.RegisterWindow("ForwardPort1452Router", [this] { ForwardPortRouter(); });
  if (!pages.AddressLookupPage.empty()) c.RegisterWindow("FINDIPADDRESS", [this] { FindMyAddress(); });
  if (!pages.NewsletterPage.empty()) c.RegisterWindow("FreeNewsLetterMenu", [this] { FreeNewsletter(); });
  auto page = [this, &c](const char* name, const std::string& address, const char* failure) {
    if (address.empty()) return;
    QString addr = Q(address), fail = QString::fromLatin1(failure);
    c.RegisterWindow(name, [this, addr, fail] { OpenWebPageCommand(addr, fail); });
  };
  page("ServiceUpdates", pages.ServicePage, "Unable To Find Page!");
  page("CheckForGameUpdates", pages.ServicePage, "Unable To Find Page!");
  page("ShopForBasketballSeasons", pages.ShopPage, "Unable To Connect To Page!");
  page("VisitTZSPORTS", pages.HomePage, "Unable To Find Page!");
}

void MainWindow::RegisterReportWindows(MainCommands& c) {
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
                  QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Critical);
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
                  QStringLiteral("Box Score"), Desktop::Icon::Critical);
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
  PlaySetUpGame();
}

void MainWindow::OpenScheduleWindow() {
  if (GameOpen()) return;
  ScheduleWindow window(s_, desktop_, ReportWindow(), this);
  window.exec();
  Activate();
}

// ---------------------------------------------------------------------------------------
// Splash panel and league logo

}  // namespace zo::ui
