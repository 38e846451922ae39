/*
 * Two tables pair the object name of a window with a function that builds it, so that a test can
 * loop over them and treat the windows alike. A test makes one Windows object, which holds the
 * session, a desktop and a report presenter, and hands it to the build function of each row. The
 * windows are all built on that one session, so what one builder changes there is seen by the
 * builders after it. That is why the game screen, which starts a game, closes the first table. A
 * new window needs one row, in the table that fits its background.
 */
#pragma once
// The windows of the program, each built as its opener builds it, over a league with both
// sides of a game loaded: for tests that look at every window alike.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/GameLaunch.h"
#include "data/Paths.h"
#include "reports/DatabaseSelection.h"
#include "reports/ReportOutput.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/TestLeague.h"
#include "teams/TeamEditor.h"
#include "ui/app/AboutBox.h"
#include "ui/app/ActiveSeasonDialog.h"
#include "ui/app/ResumeChoicesWindow.h"
#include "ui/app/UpcomingGamePreview.h"
#include "ui/devtools/DeveloperToolsWindow.h"
#include "ui/devtools/PlayerBioImportWindow.h"
#include "ui/game/CoachingDialogs.h"
#include "ui/game/CustomSoundsWindow.h"
#include "ui/game/GameFilmsWindows.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameTeamsWindow.h"
#include "ui/game/PlayAnalysisWindow.h"
#include "ui/game/ScreenPlay.h"
#include "ui/game/TeamStrategyWindow.h"
#include "ui/league/AddressBookWindow.h"
#include "ui/league/DashboardWindow.h"
#include "ui/league/DraftEligibilityDialog.h"
#include "ui/league/DraftOrderWindow.h"
#include "ui/league/DraftWindow.h"
#include "ui/league/EraAveragesWindow.h"
#include "ui/league/ExportCoachLocationWindow.h"
#include "ui/league/GeneralManagersWindow.h"
#include "ui/league/ImagePackWindows.h"
#include "ui/league/ImportCoachesWindow.h"
#include "ui/league/ImportTeamIdentityWindow.h"
#include "ui/league/LeagueFolderWindows.h"
#include "ui/league/LeagueToolsWindow.h"
#include "ui/league/LegacyRollWindow.h"
#include "ui/league/ModToolsWindow.h"
#include "ui/league/ModelLeagueDialog.h"
#include "ui/league/NewLeagueDialog.h"
#include "ui/league/RulesWindow.h"
#include "ui/league/SeasonInstallWindow.h"
#include "ui/league/TeamRostersWindow.h"
#include "ui/league/TeamSlotDialogs.h"
#include "ui/league/ZipLeagueFilesWindow.h"
#include "ui/narration/PhraseEditorWindow.h"
#include "ui/narration/TranslationEditorWindow.h"
#include "ui/net/ChooseTeamDialog.h"
#include "ui/reports/CustomLeaderBoardsWindow.h"
#include "ui/reports/DatabaseWindow.h"
#include "ui/reports/EncyclopediaAddWindow.h"
#include "ui/reports/EncyclopediaWindow.h"
#include "ui/reports/GameRecapsWindow.h"
#include "ui/reports/Leaders2010Window.h"
#include "ui/reports/LeagueReportsWindow.h"
#include "ui/reports/PlayerGameLogsWindow.h"
#include "ui/reports/PlayerSearchWindow.h"
#include "ui/reports/TeamGameLogsWindow.h"
#include "ui/reports/TeamReportsWindow.h"
#include "ui/reports/WebSiteWindow.h"
#include "ui/season/ComputerScheduleDialog.h"
#include "ui/season/ExportGamesWindow.h"
#include "ui/season/GameDoneDialog.h"
#include "ui/season/ImportGamesWindow.h"
#include "ui/season/PlayoffWindow.h"
#include "ui/season/ScheduleWindow.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/season/TournamentSetupWindow.h"
#include "ui/teams/CompactCardsWindow.h"
#include "ui/teams/CreateFictionalPlayerDialog.h"
#include "ui/teams/DailyLineupsWindow.h"
#include "ui/teams/DefaultRatingsDialog.h"
#include "ui/teams/GamePlanWindow.h"
#include "ui/teams/ImportPlayerDialog.h"
#include "ui/teams/ImportSpreadsheetWindow.h"
#include "ui/teams/MoveTeamWindow.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/teams/PlayerEditorWindow.h"
#include "ui/teams/PlayerPhotosWindow.h"
#include "ui/teams/PrintPlayerCardsWindow.h"
#include "ui/teams/RatingsGridWindow.h"
#include "ui/teams/RosterEditDialogs.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TeamEditorWindow.h"
#include "ui/teams/TeamStatsDialog.h"
#include "ui/teams/TransactionsWindow.h"
#include "ui/teams/UsageWindow.h"

namespace zo::test {

// A desktop that answers every question No and records nothing: windows that ask as they open
// open all the same.
class QuietDesktop : public ScriptedDesktop {
 public:
  // With no scripted answer waiting, the && stops at its left side: the result is false, which is
  // No, and the base class is not called. A test that has put something in answers gets
  // ScriptedDesktop's handling instead. The order of the two operands matters, since swapping them
  // would call the base class even with nothing scripted. The other desktop calls are not
  // overridden here and behave as in ScriptedDesktop. This override declares no default arguments,
  // so a call made directly on a QuietDesktop must give the icon too.
  bool Ask(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    return !answers.empty() && ScriptedDesktop::Ask(parent, text, title, icon);
  }
};

// Stands in where a window wants a ReportPresenter. Each call is accepted and dropped, so a
// builder can pass a real object instead of null and no report window, document or message comes
// up during a test. A test that wants to check what was reported needs a presenter of its own.
class NoReports : public ReportPresenter {
 public:
  void ShowReportWindow() override {}
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
};

// A league with both sides of a game loaded, and what the windows are built with.
struct Windows {
  // Builds a league from the default options: 4 pro teams of 12 players in season 2010, with seed
  // 1 and a schedule of each pair of teams once.
  Windows() : games(TestLeagueOptions{}) {}
  // Takes a league the test has already built, for instance one with other options or with files
  // changed beforehand. It is explicit so that a TestLeague is not turned into a Windows object by
  // accident in a call.
  explicit Windows(const TestLeague& league) : games(league, 0, 1) {}
  // Must stay declared above s: members are initialized in the order of their declaration, and s
  // is bound to the session that games hands out. With the two swapped, session() would be called
  // on an object not yet constructed.
  HeadlessGames games;
  Session& s = games.session();
  // The builders hand out this desktop, the presenter below and the session to the windows they
  // create, so the Windows object should outlive them. Delete the windows first.
  QuietDesktop desktop;
  NoReports reports;
  DatabaseListState list;
  // The team slot number held for a side of the loaded game. The side is used directly as the
  // index into SideTeams and is not checked, so pass only sides the session has. The builders
  // below all ask for side 1.
  int Team(int side) const { return s.SideTeams[static_cast<std::size_t>(side)]; }
  // Slots 1 to 12, counted from 1 as roster slots are. This matches the default of 12 players per
  // team. The numbers are fixed and not read from the roster, so a league passed in with, say, 8
  // players per team would still be listed up to slot 12, four slots past its players.
  std::vector<int> Listed() const {
    std::vector<int> listed;
    for (int slot = 1; slot <= 12; ++slot) listed.push_back(slot);
    return listed;
  }
};

using Build = std::function<QWidget*(Windows&)>;

// One row of the tables. Rows are written as plain brace lists, so the order of the fields counts,
// and a row with two values leaves surface null, meaning that the whole window carries the
// texture.
struct WindowFactory {
  const char* window;  // the window's object name
  // Makes a new window at each call and returns it as a raw pointer. Nothing here keeps or deletes
  // it, so the caller has to. The session and desktop arrive with the call and are not stored in
  // the row, so the same row works for any number of Windows objects.
  Build build;
  // The part that carries the program folder's texture when it is not the whole window.
  const char* surface = nullptr;
};

// For windows whose constructor starts with the session and the desktop:
// MakeWindow<ui::RulesWindow>() gives a function that runs new ui::RulesWindow(w.s, w.desktop).
// Windows that need anything else from the Windows object, such as the presenter or a team, have a
// lambda of their own, because w is not known until the build.
template <class W, class... Args>
Build MakeWindow(Args... args) {
  // Extra arguments are captured by value, since the function is kept in a static table and runs
  // long after MakeWindow has returned. Inside the lambda the copies are const, so a constructor
  // that takes a non-const reference will not accept them.
  return [=](Windows& w) -> QWidget* { return new W(w.s, w.desktop, args...); };
}

// Every window that takes the program folder's texture, built as its opener builds it.
inline const std::vector<WindowFactory>& TexturedWindows() {
  // Filled at the first call and shared from then on. Filling it creates no window; that happens
  // when a row's build function is called. Keep the game screen as the last row when adding
  // others, or the rows after it would be built on a session with a game started.
  static const std::vector<WindowFactory> table = {
      {"ZoUpcomingGamePreview", [](Windows&) -> QWidget* { return new ui::UpcomingGamePreview(GamePreview{}); }},
      {"ZOquickOnePlayerSub", MakeWindow<ui::OnePlayerSubDialog>()},
      {"ZOQUICKSTRATEGY", [](Windows& w) -> QWidget* { return new ui::QuickStrategyDialog(w.s); }},
      {"ZOGAMERATINGS", [](Windows& w) -> QWidget* { return new ui::TeamRatingsWindow(w.s); }},
      {"ZOGAMEDONE", [](Windows& w) -> QWidget* { return new ui::GameDoneDialog(w.s, w.desktop, &w.reports); }},
      {"ZOSCHEDULE", [](Windows& w) -> QWidget* { return new ui::ScheduleWindow(w.s, w.desktop, w.reports); }},
      {"ZOCOMPUTERSCHEDULE", MakeWindow<ui::ComputerScheduleDialog>()},
      {"ZOAUTOPLAY", [](Windows& w) -> QWidget* { return new ui::ScheduledGamesWindow(w.s, w.desktop, &w.reports); }},
      {"ZOROSTER", [](Windows& w) -> QWidget* { return new ui::RosterWindow(w.s, w.desktop, {1, w.Team(1), false}); }},
      {"ZOPOSITIONS", [](Windows& w) -> QWidget* { return new ui::PositionsDialog(w.s, w.desktop, 1, w.Listed()); }},
      {"ZOPLAYERCARD", MakeWindow<ui::PlayerCardWindow>()},
      {"ZORULESFORM", MakeWindow<ui::RulesWindow>()},
      {"ZOMODEL", MakeWindow<ui::ModelLeagueDialog>()},
      {"ZOAVAIL",
       [](Windows& w) -> QWidget* { return new ui::UsageWindow(w.s, w.desktop, 1, w.Team(1), w.Listed(), 1); }},
      {"ZoDailyLineups", [](Windows& w) -> QWidget* { return new ui::DailyLineupsWindow(w.s, w.desktop, 1, w.Team(1)); }},
      {"ZoImportPlayer", [](Windows& w) -> QWidget* { return new ui::ImportPlayerDialog(w.s, w.desktop, 1, w.Team(1)); }},
      {"ZOMODIFYTEAM",
       [](Windows& w) -> QWidget* { return new ui::TeamEditorWindow(w.s, w.desktop, TeamEditScope::Team, w.Team(1), 1); }},
      {"ZOGAMEPLAN", MakeWindow<ui::GamePlanWindow>()},
      {"ZOPHOTOS", [](Windows& w) -> QWidget* { return new ui::PlayerPhotosWindow(w.s, w.desktop, 1, w.Team(1)); }},
      {"ZoGameTeams2008", MakeWindow<ui::GameTeamsWindow>()},
      {"ZOGAMEsetup", MakeWindow<ui::GamePreferencesDialog>()},
      {"ZoPlayoffs2011", [](Windows& w) -> QWidget* { return new ui::PlayoffWindow(w.s, w.desktop, w.reports); }},
      {"ZOLEAGUEREPORTS", [](Windows& w) -> QWidget* { return new ui::LeagueReportsWindow(w.s, w.desktop, {}); }},
      {"ZOTEAMREPORTS", [](Windows& w) -> QWidget* { return new ui::TeamReportsWindow(w.s, w.desktop, {}); }},
      {"ZOPLAYERGAMELOGS",
       [](Windows& w) -> QWidget* { return new ui::PlayerGameLogsWindow(w.s, w.desktop, w.reports); }},
      {"ZoTeamGameLogs", [](Windows& w) -> QWidget* { return new ui::TeamGameLogsWindow(w.s, w.desktop, w.reports); }},
      {"ZOVIEWDATAPLAYER",
       [](Windows& w) -> QWidget* { return new ui::DatabaseWindow(w.s, w.desktop, w.list, ui::DatabaseWindowHooks{}); }},
      // Filled as each showing fills it (the main window's opener activates it).
      {"ZODRAFTFORM",
       [](Windows& w) -> QWidget* {
         auto* draft = new ui::DraftWindow(w.s, w.desktop);
         draft->Activate();
         return draft;
       }},
      {"ZODRAFTORDER", MakeWindow<ui::DraftOrderWindow>()},
      {"ZODRAFTGENERALMANAGERS", MakeWindow<ui::GeneralManagersWindow>()},
      {"ZOLEAGUETOOLS", MakeWindow<ui::LeagueToolsWindow>()},
      {"ZoLegacyLeague", MakeWindow<ui::LegacyRollWindow>()},
      {"ZoGeneralManagerDashboard",
       [](Windows& w) -> QWidget* { return new ui::DashboardWindow(w.s, w.desktop, ui::DashboardHooks{}); }},
      {"ZOEXPORTGAMES", MakeWindow<ui::ExportGamesWindow>()},
      {"ZOIMPORTGAMES", MakeWindow<ui::ImportGamesWindow>()},
      {"ZOINSTALLFORM", MakeWindow<ui::SeasonInstallWindow>()},
      {"ZORESUMECHOICES",
       [](Windows& w) -> QWidget* { return new ui::ResumeChoicesWindow(w.s.league.LeagueFolder, w.desktop); }},
      {"ZOCOPYDATABASE", MakeWindow<ui::CopyDatabaseWindow>()},
      {"ZOADDRESSBOOK", MakeWindow<ui::AddressBookWindow>()},
      {"ZOZIPLEAGUEFILES", MakeWindow<ui::ZipLeagueFilesWindow>()},
      {"ZoImportTeamColorsNicknamesLogos", MakeWindow<ui::ImportTeamIdentityWindow>()},
      {"ZOCREATEWEBSITE", MakeWindow<ui::WebSiteWindow>()},
      {"ZoAbout", [](Windows&) -> QWidget* { return new ui::AboutBox(2024, QString()); }},
      {"ZOINTCHOOSETEAM", [](Windows& w) -> QWidget* { return new ui::ChooseTeamDialog(w.s); }},
      {"ZoModifyPlayer", MakeWindow<ui::PlayerEditorWindow>()},
      {"ZODEFENSE", MakeWindow<ui::TeamStrategyWindow>()},
      {"ZoPlayAnalysis", [](Windows& w) -> QWidget* { return new ui::PlayAnalysisWindow(w.s); }},
      {"ZOFILM", [](Windows&) -> QWidget* { return new ui::FilmViewerDialog; }},
      {"ZOGameFilmsList", MakeWindow<ui::GameFilmsListDialog>()},
      {"ZODESCRIPS", MakeWindow<ui::PhraseEditorWindow>()},
      {"DEVUDUVAZUVADU", MakeWindow<ui::EncyclopediaWindow>()},
      {"ZOENCADD",
       [](Windows& w) -> QWidget* {
         // Static because both hooks return a reference to it, and the window may call them after
         // this builder has returned; a plain local would be gone by then. Being static, it also
         // needs no capture in the lambdas.
         static const EncyclopediaMarks none;
         ui::EncyclopediaAddHooks hooks;
         // The return type is written out on purpose. Left to deduction, the lambda would return
         // an EncyclopediaMarks by value, a copy instead of the lasting object.
         hooks.rebuildSeasons = [] () -> const EncyclopediaMarks& { return none; };
         hooks.marks = [] () -> const EncyclopediaMarks& { return none; };
         return new ui::EncyclopediaAddWindow(w.s, w.desktop, hooks);
       }},
      {"ZOLEADERBOARD",
       [](Windows& w) -> QWidget* {
         // The list of players is made from the session's player database at the moment of the
         // build, so the database has to be loaded before this row is used.
         return new ui::CustomLeaderBoardsWindow(w.s, w.desktop, BoardPlayers(w.s.league.PlayerDatabase));
       }},
      {"ZOPLAYERSEARCH", [](Windows& w) -> QWidget* { return new ui::PlayerSearchWindow(w.s, w.desktop, {}); }},
      // Last: it starts a game in the session.
      {"ZoGameScreen",
       [](Windows& w) -> QWidget* {
         // Prepares the game first, since the screen is opened on the session that Prepare
         // returns. The settings are then quieted before Open, so the screen starts with them in
         // place.
         Session& s = w.games.Prepare(3, "H", "H");
         QuietGameSettings(s.settings.SettingsRecord);
         ui::GameScreen* screen = ui::GameScreen::Open(s, w.desktop);
         // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
         // in a function that returns a widget. If the screen does not get ready, the test is
         // marked failed and still receives the window.
         EXPECT_TRUE(WaitUntilReady(*screen));
         // Changed only after the wait, so the screen gets ready on the time scale it was opened
         // with.
         screen->pacer().SetTimeScale(0);
         return screen;
       },
       "PlayByPlayPanel"},
  };
  return table;
}

// The windows that take no background picture, built the same way: with the textured ones,
// every window of the program but the main window's own report windows.
inline const std::vector<WindowFactory>& OtherWindows() {
  // None of these rows names a surface. A test that goes through both tables with one Windows
  // object, textured windows first, builds these with the game screen's game already started in
  // the session. Use a fresh Windows object where that matters.
  static const std::vector<WindowFactory> table = {
      {"ZOSETUPFORM", MakeWindow<ui::ActiveSeasonDialog>()},
      {"ZoImportPlayerBioData", MakeWindow<ui::PlayerBioImportWindow>()},
      {"ZOIMPORTCOACHES", MakeWindow<ui::ImportCoachesWindow>()},
      {"ZoDraftEligibility", MakeWindow<ui::DraftEligibilityDialog>()},
      {"ZoExportCoachLocation", MakeWindow<ui::ExportCoachLocationWindow>()},
      {"ZoTranslationEditor", MakeWindow<ui::TranslationEditorWindow>()},
      {"zoratings", MakeWindow<ui::DefaultRatingsDialog>()},
      {"ZoCreateNewDraftLeague", MakeWindow<ui::DraftLeagueWindow>()},
      {"ZOREALTEAM", MakeWindow<ui::TeamStatsDialog>()},
      {"ZoModToolCreateZips", MakeWindow<ui::CreateImagePacksWindow>()},
      {"ZOModToolInstallZips", MakeWindow<ui::InstallImagePacksWindow>()},
      {"ZOERAFORM", MakeWindow<ui::EraAveragesWindow>()},
      {"ZoImportSpreadsheet", MakeWindow<ui::ImportSpreadsheetWindow>()},
      {"ZoGameRecaps", MakeWindow<ui::GameRecapsWindow>()},
      {"ZoSoundCustom", MakeWindow<ui::CustomSoundsWindow>()},
      {"ZOCREATEBLANKLEAGUE", MakeWindow<ui::NewLeagueDialog>()},
      {"ZoPlayerCardsALL", MakeWindow<ui::CompactCardsWindow>()},
      {"ZoCreateFictionalPlayer", MakeWindow<ui::CreateFictionalPlayerDialog>()},
      {"ZoTibosToolForm", MakeWindow<ui::DeveloperToolsWindow>()},
      {"ZoScheduleInSeasonTournament", MakeWindow<ui::TournamentSetupWindow>()},
      {"ZoCreateNewTeams2021", MakeWindow<ui::CreateNewTeamsDialog>()},
      {"ZODeleteTeams2021", MakeWindow<ui::DeleteTeamsDialog>()},
      {"ZoEditZ", MakeWindow<ui::EditStatsTypeDialog>()},
      {"ZoDeleteLeagueFolders", MakeWindow<ui::DeleteLeagueFolderWindow>()},
      {"ZoModTools", [](Windows& w) -> QWidget* { return new ui::ModToolsWindow(w.s, w.desktop, &w.reports); }},
      {"ZOLeaders2010",
       [](Windows& w) -> QWidget* {
         // Needs the same extra step as the draft window: Activate is called before the window is
         // handed over, so the test does not get one that has merely been constructed.
         auto* window = new ui::Leaders2010Window(w.s, w.desktop);
         window->Activate();
         return window;
       }},
      {"ZOPrintPlayerCards", MakeWindow<ui::PrintPlayerCardsWindow>()},
      {"ZoRosters2021",
       [](Windows& w) -> QWidget* { return new ui::TeamRostersWindow(w.s, w.desktop, ui::TeamRostersHooks{}); }},
      {"ZoTransactions",
       [](Windows& w) -> QWidget* { return new ui::TransactionsWindow(w.s, w.desktop, ui::TransactionsHooks{}); }},
      {"ZOMOVETEAM", [](Windows& w) -> QWidget* { return new ui::MoveTeamWindow(w.s, w.desktop, w.Team(1)); }},
      {"ZOEDITRATINGS", [](Windows& w) -> QWidget* { return new ui::RatingsGridWindow(w.s, 1, w.Listed()); }},
  };
  return table;
}

}  // namespace zo::test
