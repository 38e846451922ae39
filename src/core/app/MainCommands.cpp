/*
 * Drives the main window's commands from one constant table whose rows name a control, the window
 * it opens, when it is allowed, a question to ask and the steps before and after. Run looks up the
 * row, applies the steps before, asks the question, calls the opener registered for the window and
 * applies the steps after. Openers must be registered first, since a command without one counts as
 * disabled. The commands share the session's flags, above all GameSessionOpen, which decides
 * whether the NoGame rows may run and which Run takes back when no game starts.
 */
#include "app/MainCommands.h"

#include <algorithm>

#include "app/FrontPagePaint.h"
#include "app/ProgramStartUp.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"
#include "data/League.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "season/ScheduleWindowModel.h"
#include "season/SeasonSelection.h"

namespace zo {

namespace {

using Q = CommandQuestion;
// Rows with this rule are refused by Enabled as long as GameSessionOpen is true.
constexpr auto NoGame = CommandRule::NoGameSession;
constexpr auto Any = CommandRule::Always;

// The first text of each entry is the key that the rows of kRows repeat as their menu. The button
// bar's rows use the key "MainCommand", which has no entry here.
const TopMenuRow kTopMenus[] = {
    {"PLAYGAME", "&Play"},          {"ORGANIZEMENU", "&Organize"}, {"REPORTSMENU", "&Reports"},
    {"DraftMainMenu", "&Draft"},    {"INTERNETMENU", "&Internet"}, {"SETUPMENU", "&Setup"},
    {"ImportMenu", "I&mport"},      {"ExportMenuMain", "&Export"}, {"UTILITIESMENU", "U&tilities"},
    {"InstallMenu", "I&nstall"},    {"UserModsMenu", "&User Mods"}, {"HelMenu", "&Help"},
};

// A row whose window is the main window's own handler of that control.
#define OWN(menu, sub, control, caption) {menu, sub, control, caption, control}
// The empty control keeps a separator from ever being run: FindMainCommand refuses an empty name
// before it searches the table.
#define SEPARATOR(menu, sub) {menu, sub, "", "", ""}

// Every caption carries an access key ("&"), unique among the entries of its menu, so that the
// keyboard reaches every command.
const MainCommandRow kRows[] = {
    {"PLAYGAME", nullptr, "EXHIBITIONGAME", "&Exhibition Game", "ZOGameTeams2008", NoGame,
     kExhibition | kKeepNews | kOpenSession},
    {"PLAYGAME", nullptr, "ScenarioGameMenu", "&Scenario Game", "ZOGameTeams2008", NoGame,
     kExhibition | kScenario | kKeepNews | kOpenSession},
    {"PLAYGAME", nullptr, "LEAGUEGAME", "Unscheduled &League Game", "ZOGameTeams2008", NoGame,
     kLeagueGame | kOpenSession},
    {"PLAYGAME", nullptr, "SCHEDULEDGAME", "S&cheduled League Game", "ZOAUTOPLAY", NoGame, kRegularGame,
     Q::RosterLimit},
    {"PLAYGAME", nullptr, "RESUMEGAMEMENU", "&Resume Saved Game", "ZORESUMECHOICES", NoGame},
    {"PLAYGAME", "&Playoffs", "ScheduledPlayoffGamesMenu", "&Scheduled Playoff Games", "ZOAUTOPLAY", NoGame,
     kPlayoffGame, Q::RosterLimit},
    {"PLAYGAME", "&Playoffs", "UnscheduledPlayoffGamesMenu", "&Unscheduled Playoff Games", "ZOGameTeams2008",
     NoGame, kLeagueGame | kPlayoffGame | kOpenSession},
    {"PLAYGAME", "&Playoffs", "TOURNAMENTGAMEMENU", "Playoff &Bracket", "ZoPlayoffs2011", NoGame,
     kBracketGame | kRebuildNews},
    OWN("PLAYGAME", "&Playoffs", "CreatePlayoffFolderMenu", "&Create Playoff Folder"),
    OWN("PLAYGAME", "&Playoffs", "SwtchToPlayoffsMenu", "S&witch To Playoffs"),

    // A team renamed or given other colours shows so on the front page once the window closes.
    {"ORGANIZEMENU", nullptr, "TeamInformationMenu", "&Team Information", "ZOMODIFYTEAM", NoGame, kLoadTeams,
     Q::LeagueHasTeams, kRebuildNews | kSetNews | kPaintNews},
    {"ORGANIZEMENU", nullptr, "Teams", "&Rosters", "ZoRosters2021", NoGame, kLoadTeams | kClearSides},
    {"ORGANIZEMENU", nullptr, "RULES", "R&ules", "ZORULESFORM"},
    {"ORGANIZEMENU", nullptr, "SCHEDULEMENU", "&Schedule", "ZOSCHEDULE", NoGame, kRebuildNews, Q::GamesPlayed,
     kSetNews},
    {"ORGANIZEMENU", nullptr, "LEAGUETOOLSMENU", "&League Tools", "ZOLEAGUETOOLS"},
    OWN("ORGANIZEMENU", nullptr, "CreateAllStarFolderMenu", "Create All-Star &Folder"),
    {"ORGANIZEMENU", nullptr, "ERAMENU", "&Historical Era Data", "ZOERAFORM", NoGame, 0, Q::EraWarning},
    {"ORGANIZEMENU", nullptr, "REALTEAMSTATS", "&Edit Team Stats", "ZOREALTEAM", NoGame, kLoadTeams},
    {"ORGANIZEMENU", nullptr, "PLAYERSEARCHMENU", "&Player Search", "ZOPLAYERSEARCH"},
    {"ORGANIZEMENU", nullptr, "GENERATEDEFAULT", "&Generate Default Player Data", "zoratings", NoGame, kLoadTeams,
     Q::None, kReactivate},
    {"ORGANIZEMENU", nullptr, "MODELLEAGUEMENU", "&Model League", "ZOMODEL"},
    {"ORGANIZEMENU", nullptr, "TransactionsAndRosterToolsMenu", "Tr&ansactions and Roster Tools", "ZoTransactions"},

    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu1", "&Expanded", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu2", "&Basic", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu3", "&Per Game", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu4", "Per &48 Minutes", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu5", "&High Games", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu6", "H&ome Games", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu7", "&Road Games", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu8", "&Shooting", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu9", "Ra&tings", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Players", "ReportPlayersSubMenu10", "Real &vs Replay", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    SEPARATOR("REPORTSMENU", "&Players"),
    {"REPORTSMENU", "&Players", "DATABASEMENU", "&Database", "ZOVIEWDATAPLAYER", NoGame, kRebuildNews | kLoadTeams},
    {"REPORTSMENU", "&Players", "LEAGUELEADERS", "&Leader Boards", "ZoLeaders2023"},
    OWN("REPORTSMENU", "&Players", "AllDefensiveTeamsMENU", "&All Defensive Teams"),
    OWN("REPORTSMENU", "&Players", "TopPlayerPerformances", "Top Player Per&formances"),
    {"REPORTSMENU", "&Teams", "TEAMREPORTS", "Team &Reports", "ZOTEAMREPORTS"},
    {"REPORTSMENU", "&Teams", "TEAMCOMPAREMENU", "Team &Compare", "ZOLEAGUEREPORTS", NoGame, kLoadTeams},
    {"REPORTSMENU", "&Teams", "TeamVsTeamGameLogsMenu", "Team vs Team &Game Logs", "ZoTeamVsTeam"},
    OWN("REPORTSMENU", "&Teams", "TopTeamPerformances", "Top Team Per&formances"),
    {"REPORTSMENU", "&Games", "GameRecapsMenu", "Game &Recaps", "ZoGameRecaps"},
    {"REPORTSMENU", "&Games", "GameFilms", "Game &Films", "ZOGameFilmsList"},
    {"REPORTSMENU", "&Games", "PLAYERGAMELOGSMENU", "Box Search - &Players", "ZOPLAYERGAMELOGS"},
    {"REPORTSMENU", "&Games", "TeamsBoxSearch", "Box Search - &Teams", "ZoTeamGameLogs", NoGame, kLoadTeams},
    {"REPORTSMENU", "&League", "STANDINGSMENU", "&Standings", "DisplayStandings"},
    {"REPORTSMENU", "&League", "POWERRANKINGSMENU", "&Power Rankings", "DisplayPowerRankings"},
    {"REPORTSMENU", "&League", "StandingsByDateMenu", "Standings By &Date", "ZoStandingsByDate", NoGame, 0, Q::None,
     kLoadTeams},
    OWN("REPORTSMENU", "&League", "TeamVsTeamMenu", "&Team vs Team"),
    OWN("REPORTSMENU", "&League", "TeamSalaries", "Team Sa&laries"),
    OWN("REPORTSMENU", "&League", "TopPlayerSaleriesMenu", "Top Player Salar&ies"),
    OWN("REPORTSMENU", "&League", "HIghlightsMenu", "&Highlights"),
    OWN("REPORTSMENU", "&League", "MvpAwardMenu", "&MVP Award"),
    OWN("REPORTSMENU", "&League", "AllStarTeamsMenu", "&All-Star Teams"),
    OWN("REPORTSMENU", "&Injuries", "CurrentInjuriesMen", "&Current Injuries"),
    OWN("REPORTSMENU", "&Injuries", "InjuryHistoryMenu", "Injury &History"),
    OWN("REPORTSMENU", "&Records/&League", "INDIVIDUALRECORDSMENU", "&Individual"),
    OWN("REPORTSMENU", "&Records/&League", "TEAMRECORDSMENU", "&Team"),
    OWN("REPORTSMENU", "&Records/&All-Time", "AllTimeRecordsIndividual", "&Individual"),
    OWN("REPORTSMENU", "&Records/&All-Time", "AllTimeTeamRecords", "&Team"),
    OWN("REPORTSMENU", nullptr, "LeagueDirectoryMENU", "League &Directory"),
    OWN("REPORTSMENU", nullptr, "QuickLeagueReportMenu", "&Quick League Report"),
    {"REPORTSMENU", nullptr, "ENCYCLOPEDIAREPORTS", "&Encyclopedia", "DEVUDUVAZUVADU"},
    {"REPORTSMENU", nullptr, "PlayAnalysisMenu", "Play &Analysis", "ZoPlayAnalysis"},

    {"DraftMainMenu", nullptr, "DraftPlayersMenu", "Draft &Players", "ZODRAFTFORM"},
    {"DraftMainMenu", nullptr, "DraftOrderMenu", "Draft &Order", "ZODRAFTORDER"},
    {"DraftMainMenu", nullptr, "DraftGeneralManagersMenu", "&General Managers", "ZODRAFTGENERALMANAGERS"},
    {"DraftMainMenu", nullptr, "DraftEligibityRulesMenu", "Draft &Eligibility Rules", "ZoDraftEligibility"},

    {"INTERNETMENU", nullptr, "HOSTGAMESESSION", "&Host Game Session", "ZOINTERNEThost"},
    {"INTERNETMENU", nullptr, "JOINGAMESESSION", "&Join Game Session", "ZOINTERNETclient"},
    // Disconnecting may end a game's link: the menus come back by the activation's rule.
    {"INTERNETMENU", nullptr, "InternetDisconnect", "&Disconnect", "InternetDisconnect", Any, 0, Q::None,
     kReactivate},
    SEPARATOR("INTERNETMENU", nullptr),
    OWN("INTERNETMENU", nullptr, "OpenWindowsFirewallPort1452", "Open &Firewall Port 1452"),
    OWN("INTERNETMENU", nullptr, "ForwardPort1452Router", "Forward Port 1452 - &Router"),
    OWN("INTERNETMENU", nullptr, "FINDIPADDRESS", "Find My &IP Address"),
    SEPARATOR("INTERNETMENU", nullptr),
    {"INTERNETMENU", nullptr, "LEAGUEADDRESSBOOK", "League &Address Book", "ZOADDRESSBOOK"},
    {"INTERNETMENU", nullptr, "CREATEWEBSITE", "Create &Website", "ZOCREATEWEBSITE", NoGame},
    SEPARATOR("INTERNETMENU", nullptr),
    OWN("INTERNETMENU", nullptr, "ServiceUpdates", "&Service Updates"),
    OWN("INTERNETMENU", nullptr, "ShopForBasketballSeasons", "Sh&op For Basketball Seasons"),
    OWN("INTERNETMENU", nullptr, "VisitTZSPORTS", "&Visit TZS Sports On The Web"),

    {"SETUPMENU", nullptr, "SETUP", "&Active Season", "ZOSETUPFORM"},
    {"SETUPMENU", nullptr, "GAMEPREFERENCES", "&Game Preferences", "ZOGAMEsetup", NoGame, kCloseSession, Q::None,
     kCloseSession | kRebuildNews},
    {"SETUPMENU", nullptr, "INSTALLSEASONFORM", "&Install Season", "ZOINSTALLFORM"},
    {"SETUPMENU", nullptr, "PLAYBYPLAYMENU", "&Play-By-Play", "ZODESCRIPS"},
    {"SETUPMENU", nullptr, "CustomSoundMenu", "&Custom Sounds", "ZoSoundCustom"},

    {"ImportMenu", nullptr, "ImportGamesMenu", "Import &Games", "ZOIMPORTGAMES", NoGame, 0, Q::None,
     kSetNews | kPaintNews},
    {"ImportMenu", nullptr, "ImportCoachesMenu", "Import &Coaches", "ZOIMPORTCOACHES"},
    {"ImportMenu", nullptr, "ImportTeamColorsEtc", "Import &Team Colors, Nicknames, Logos",
     "ZoImportTeamColorsNicknamesLogos"},

    {"ExportMenuMain", nullptr, "ExportGamesMenu2", "Export &Games", "ZOEXPORTGAMES", NoGame, 0, Q::None,
     kPaintNews},

    {"UTILITIESMENU", nullptr, "ZIPLEAGUEFILES", "&Zip League Files", "ZOZIPLEAGUEFILES"},
    {"UTILITIESMENU", nullptr, "CREATEBLANKLEAGUEMENU", "Create &New League", "ZOCREATEBLANKLEAGUE", NoGame, 0,
     Q::None, kReactivate},
    {"UTILITIESMENU", nullptr, "CreateNewDraftLeagueMenu", "Create New &Draft League", "ZoCreateNewDraftLeague"},
    {"UTILITIESMENU", nullptr, "DeleteLeagueFolderMenu", "Delete League &Folder", "ZoDeleteLeagueFolders"},
    OWN("UTILITIESMENU", nullptr, "COPYCURRENTDATABASE", "&Backup Current Database"),
    OWN("UTILITIESMENU", nullptr, "CleanLeagueFolder", "&Clean League Folder"),
    OWN("UTILITIESMENU", nullptr, "Clearlistofrecentseasons", "Clear List Of &Recent Seasons"),
    OWN("UTILITIESMENU", nullptr, "ClearOriginalTeamDesignationsMenu", "Clear Player &Original Team Abbreviations"),
    {"UTILITIESMENU", nullptr, "EditNarratorTranslationsMenu", "&Edit Narrator Translations", "ZoTranslationEditor"},
    {"UTILITIESMENU", nullptr, "CreateFictionalPlayersMenu", "Create Fictional &Players", "ZoCreateFictionalPlayer",
     NoGame, 0, Q::None, kSetNews | kPaintNews | kReactivate},

    {"InstallMenu", nullptr, "InstallSeasonMenu", "&Season", "ZOINSTALLFORM"},
    OWN("InstallMenu", nullptr, "ReinstallCourtsMenu", "Reinstall &Courts"),
    OWN("InstallMenu", nullptr, "ReinstallGenericLogosMenu", "Reinstall Generic &Logos"),
    OWN("InstallMenu", nullptr, "ReinstallSoundEffectsMenu", "Reinstall Sound &Effects"),
    OWN("InstallMenu", nullptr, "AssignTZSCourtsMenu", "&Assign TZS Courts To All Teams"),
    OWN("InstallMenu", nullptr, "AssignTZSLogosMenu", "Assign TZS Lo&gos To All Teams"),

    {"UserModsMenu", nullptr, "ZRmTeamReferenceModsMenu", "&ZOM Team Reference Mod Tools", "ZoModTools"},
    {"UserModsMenu", nullptr, "CreateUserImageZipFilesMenu", "&Create User Image Zip Files", "ZoModToolCreateZips"},
    {"UserModsMenu", nullptr, "InstallUserImageZipFilesMenu", "&Install User Image Zip Files",
     "ZOModToolInstallZips"},
    OWN("UserModsMenu", "&Player Photo Assignments", "SavePlayerPhotoAssignmentsMenu", "&Save Player Photo Assignments"),
    OWN("UserModsMenu", "&Player Photo Assignments", "RestorePlayerPhotoAssignmentsMenu",
        "&Restore Player Photo Assignments"),

    // Help stays open while a game is played.
    {"HelMenu", nullptr, "ManualMenu", "Basketball &Manual", "ManualMenu", Any},
    {"HelMenu", nullptr, "StrategyGuideMenu", "Basketball &Strategy Guide", "StrategyGuideMenu", Any},
    {"HelMenu", nullptr, "CheckForGameUpdates", "Check For Game &Updates", "CheckForGameUpdates", Any},
    {"HelMenu", nullptr, "FreeNewsLetterMenu", "FREE &Newsletter!", "FreeNewsLetterMenu", Any},
    SEPARATOR("HelMenu", nullptr),
    {"HelMenu", nullptr, "AboutMenu", "&About", "ZoAbout", Any},

    // The button bar ("Play" and "Exhibition" run the Play menu's rows).
    {"MainCommand", nullptr, "MainCommand.CoachGm", "Coach/GM", "ZoGeneralManagerDashboard"},
    {"MainCommand", nullptr, "MainCommand.Legacy", "Legacy", "ZoLegacyLeague", NoGame, 0, Q::LegacyChecks},
    {"MainCommand", nullptr, "MainCommand.Draft", "Draft", "ZODRAFTFORM"},
    {"MainCommand", nullptr, "MainCommand.Rosters", "Rosters", "ZoRosters2021", NoGame,
     kShowNews | kRebuildNews | kCloseSession | kClearSides, Q::None, kShowNews | kRebuildNews},
    {"MainCommand", nullptr, "MainCommand.Standings", "Standings", "DisplayStandings", NoGame, kCloseSession},
    {"MainCommand", nullptr, "MainCommand.Compare", "Compare", "ZOLEAGUEREPORTS", NoGame, kLoadTeams},
    {"MainCommand", nullptr, "MainCommand.TeamStats", "Team Stats", "ZOTEAMREPORTS"},
    {"MainCommand", nullptr, "MainCommand.Leaders", "Leaders", "ZoLeaders2023"},
    {"MainCommand", nullptr, "MainCommand.Database", "Database", "ZOVIEWDATAPLAYER", NoGame, kLoadTeams},
    {"MainCommand", nullptr, "MainCommand.Encyclopedia", "Encyclopedia", "DEVUDUVAZUVADU", NoGame, 0, Q::None,
     kLoadTeams},
    {"MainCommand", nullptr, "MainCommand.Rules", "Rules", "ZORULESFORM", NoGame, kShowNews | kRebuildNews},
    {"MainCommand", nullptr, "MainCommand.LeagueTools", "Reset Tools", "ZOLEAGUETOOLS"},
    {"MainCommand", nullptr, "MainCommand.Preferences", "Setup", "ZOGAMEsetup", NoGame, 0, Q::None,
     kCloseSession | kRebuildNews},
    {"MainCommand", nullptr, "MainCommand.ActiveSeason", "Season", "ZOSETUPFORM", NoGame,
     kCloseSession | kShowNews | kRebuildNews, Q::None, kLoadTeams | kRebuildNews | kSetNews | kPaintNews},
    {"MainCommand", nullptr, "MainCommand.Exit", "Exit", "ExitRoutine"},
};

#undef OWN
#undef SEPARATOR

// Highest team number scanned. The loops start at 1, so slot 0 is never read as a team, and they
// also stop at the table's size, so a shorter or empty table is allowed.
constexpr int kLastTeam = 720;

// Values of the steps that set the session's flags (the rest is the caller's work).
void Apply(Session& s, unsigned steps) {
  Game& g = s.game;
  // The order of these tests decides what a combination means, because a later step overwrites an
  // earlier one. A row with both kOpenSession and kCloseSession would end with the session closed.
  if (steps & kOpenSession) g.GameSessionOpen = true;
  if (steps & kCloseSession) g.GameSessionOpen = false;
  if (steps & kRebuildNews) s.app.RebuildNews = true;
  // Tested after kRebuildNews, so keeping the news wins if a row carries both.
  if (steps & kKeepNews) s.app.RebuildNews = false;
  if (steps & kShowNews) s.app.SkipNewsPaint = 0;
  // Only sides 1 and 2 are reset, to 0; other elements of SideTeams keep their values.
  if (steps & kClearSides) s.SideTeams[1] = s.SideTeams[2] = 0;
  // Resets the playoff and scenario flags too, so that nothing from an earlier command carries
  // over into the exhibition game.
  if (steps & kExhibition) {
    g.GameMode = "E";
    g.PlayoffGame = false;
    g.ScenarioGame = 0;
  }
  // Clears the playoff flag, which kPlayoffGame below may set again. The unscheduled playoff row
  // relies on this: with kLeagueGame | kPlayoffGame it ends as mode "L" with PlayoffGame true.
  if (steps & kLeagueGame) {
    g.GameMode = "L";
    g.PlayoffGame = false;
    g.ScenarioGame = 0;
  }
  // Must follow the kExhibition block, which sets ScenarioGame to 0. The scenario row carries both
  // steps and so ends with mode "E" and ScenarioGame 1.
  if (steps & kScenario) g.ScenarioGame = 1;
  if (steps & kPlayoffGame) g.PlayoffGame = true;
  // Leaves GameMode alone: the scheduled game's row only makes sure that a playoff flag from an
  // earlier command is gone.
  if (steps & kRegularGame) g.PlayoffGame = false;
  // A bracket game starts from empty roster blocks, so no players of an earlier game stay on
  // either side. It runs in mode "E" like an exhibition, but with the playoff flag set.
  if (steps & kBracketGame) {
    for (RosterBlock& block : s.Rosters) block = RosterBlock{};
    g.ScheduledGame = false;
    g.GameMode = "E";
    g.PlayoffGame = true;
  }
}

}  // namespace

// Both spans view constant tables that live as long as the program, so callers may keep them and
// the pointers into them.
std::span<const TopMenuRow> TopMenus() { return kTopMenus; }
std::span<const MainCommandRow> MainCommandRows() { return kRows; }

// Searches the table from the top and returns the first match, compared exactly and with case. A
// control name used in two rows would make the second unreachable, so new rows need a name of
// their own.
const MainCommandRow* FindMainCommand(std::string_view control) {
  if (control.empty()) return nullptr;
  for (const auto& row : kRows)
    if (row.control == control) return &row;
  return nullptr;
}

// Gives the control whose row a bar button runs. Play and Exhibition name rows of the Play menu,
// so button and menu entry share the same steps and questions. An empty result means that there is
// nothing to run.
std::string_view BarCommandControl(BarCommand command) {
  using B = BarCommand;
  switch (command) {
    case B::None: return "";
    case B::CoachGm: return "MainCommand.CoachGm";
    case B::Legacy: return "MainCommand.Legacy";
    case B::Draft: return "MainCommand.Draft";
    case B::Play: return "SCHEDULEDGAME";
    case B::Exhibition: return "EXHIBITIONGAME";
    case B::Rosters: return "MainCommand.Rosters";
    case B::Standings: return "MainCommand.Standings";
    case B::Compare: return "MainCommand.Compare";
    case B::TeamStats: return "MainCommand.TeamStats";
    case B::Leaders: return "MainCommand.Leaders";
    case B::Database: return "MainCommand.Database";
    case B::Encyclopedia: return "MainCommand.Encyclopedia";
    case B::Rules: return "MainCommand.Rules";
    case B::LeagueTools: return "MainCommand.LeagueTools";
    case B::Preferences: return "MainCommand.Preferences";
    case B::ActiveSeason: return "MainCommand.ActiveSeason";
    case B::Exit: return "MainCommand.Exit";
  }
  return "";
}

// Tells whether the league's teams come from more than one season. Teams of 1996, 1996 and 2004
// give true at the third; a league with one team or none gives false. It reads the team table as
// it stands and loads nothing.
bool MixedEraLeague(const League& league) {
  int first = -1;
  for (int t = 1; t <= kLastTeam && t < static_cast<int>(league.TeamTable.size()); ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    // The first league team found sets the year that the others are compared with; -1 marks that
    // none has been seen yet.
    if (first < 0) first = team.SeasonYear;
    else if (team.SeasonYear != first) return true;
  }
  return false;
}

// Registering a window again replaces its opener. The opener's return value matters to Run: true
// means that a game was started, which keeps an opened game session alive.
void MainCommands::Register(std::string window, WindowOpener opener) { openers_[std::move(window)] = std::move(opener); }

// For windows that never start a game. The wrapper returns false for them, so Run reports Opened
// and closes a session that the row's steps had opened.
void MainCommands::RegisterWindow(std::string window, std::function<void()> opener) {
  Register(std::move(window), [opener = std::move(opener)] {
    opener();
    return false;
  });
}

bool MainCommands::Registered(std::string_view window) const {
  auto it = openers_.find(window);
  // An entry holding an empty function counts as not registered, since calling it would throw
  // std::bad_function_call.
  return it != openers_.end() && it->second;
}

// Opens a window directly, without the session rule, the question or the steps of any row, and
// drops the opener's answer about a started game. Returns false only when there is no opener to
// call.
bool MainCommands::OpenWindow(std::string_view window) {
  auto it = openers_.find(window);
  if (it == openers_.end() || !it->second) return false;
  it->second();
  return true;
}

// An unknown control and a row whose window has no opener are both disabled. Run relies on this
// test for its lookups, so both conditions must stay here.
bool MainCommands::Enabled(std::string_view control) const {
  const MainCommandRow* row = FindMainCommand(control);
  if (!row || !Registered(row->window)) return false;
  return row->rule == CommandRule::Always || !s_.game.GameSessionOpen;
}

// Records which of six menu entries the season mode allows. Without MenusSet nothing is touched,
// so the answers of an earlier call stay in force.
void MainCommands::SetSeasonMode(const SeasonModeControls& c) {
  if (!c.MenusSet) return;
  for (const char* control : {"ScheduledPlayoffGamesMenu", "UnscheduledPlayoffGamesMenu", "TOURNAMENTGAMEMENU"})
    seasonMode_[control] = c.PlayoffGameMenus;
  for (const char* control : {"LEAGUEGAME", "SCHEDULEDGAME"}) seasonMode_[control] = c.LeagueGameMenus;
  seasonMode_["CreatePlayoffFolderMenu"] = c.CreatePlayoffFolderMenu;
}

// Both conditions must hold. A control that SetSeasonMode never recorded is not limited by the
// season mode. Run itself tests only Enabled, so this answer is for whoever shows the menus.
bool MainCommands::MenuEnabled(std::string_view control) const {
  const auto it = seasonMode_.find(control);
  return Enabled(control) && (it == seasonMode_.end() || it->second);
}

// Returns true when the command may go on. Run calls it after the steps before, so a row with
// kLoadTeams has had its teams loaded by the time the table is examined here. Some cases do more
// than ask: they load or save the schedule, open another window or store the tournament check.
bool MainCommands::Ask(const MainCommandRow& row, CommandHost& host) {
  League& league = s_.league;
  switch (row.question) {
    case Q::None:
      return true;
    case Q::GamesPlayed:
      // The schedule is loaded first because the test for played games reads it from the league.
      // Notes from loading are shown but do not stop the command; a file failure does.
      try {
        for (const auto& note : LoadSchedule(league, s_.rng())) host.Tell(note, "Schedule", MessageKind::Warning);
      } catch (const FileError& e) {
        host.Tell(e.what(), "Schedule", MessageKind::Failure);
        return false;
      }
      // The user is asked only when a game has been played; otherwise the command goes on
      // silently. The same text serves as question and title.
      return !ScheduleHasPlayedGame(league) || host.Ask(kGamesPlayedQuestion, kGamesPlayedQuestion);
    case Q::EraWarning:
      host.Beep();
      return host.Ask(kEraWarningText, kEraWarningTitle);
    case Q::LeagueHasTeams:
      // One team marked as in the league is enough to go on. An empty table falls through to the
      // warning and declines the command.
      for (int t = 1; t <= kLastTeam && t < static_cast<int>(league.TeamTable.size()); ++t)
        if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1) return true;
      host.Tell(kNoTeamsText, kNoTeamsTitle, MessageKind::Warning);
      return false;
    case Q::RosterLimit: {
      // The scheduled playoff games share this question but skip the roster check, which belongs
      // to the league games' command alone. An empty text from RosterLimitQuestion means that
      // there is nothing to ask.
      if (std::string_view(row.control) == "SCHEDULEDGAME") {
        const std::string question = RosterLimitQuestion(league);
        if (!question.empty() && !host.Ask(question, kRosterLimitTitle)) {
          // The rosters can be cut on the dashboard.
          if (auto it = openers_.find("ZoGeneralManagerDashboard"); it != openers_.end() && it->second) it->second();
          return false;
        }
      }
      try {
        // The order matters: loading replaces nothing that deselecting has changed, and saving
        // then writes the schedule with its selections cleared. Notes are passed on as warnings,
        // while a file failure in any of the three steps declines the command.
        for (const auto& note : LoadSchedule(league, s_.rng())) host.Tell(note, "Schedule", MessageKind::Warning);
        DeselectScheduledGames(league);
        for (const auto& note : SaveSchedule(league, s_.rng())) host.Tell(note, "Schedule", MessageKind::Warning);
      } catch (const FileError& e) {
        host.Tell(e.what(), "Schedule", MessageKind::Failure);
        return false;
      }
      // Only the league games' command warns of a tournament whose later rounds have no dates.
      tournament_ = std::string_view(row.control) == "SCHEDULEDGAME" ? CheckTournament(league) : TournamentCheck{};
      return true;
    }
    case Q::LegacyChecks: {
      const RulesRecord& rules = league.RulesRecord;
      // Mixed seasons end the matter with a warning, while the two conditions below are questions
      // that the user may accept. If both apply, both need a yes, and a no to the first skips the
      // second.
      if (MixedEraLeague(league)) {
        host.Tell(kMixedEraText, kMixedEraText, MessageKind::Warning);
        return false;
      }
      if (rules.PlayoffModuleExists == 0 && !host.Ask(kNoPlayoffsQuestion, kNoPlayoffsQuestion)) return false;
      if (rules.PlayoffMode == 1 && !host.Ask(kPlayoffFolderQuestion, kPlayoffFolderQuestion)) return false;
      return true;
    }
  }
  return true;
}

// Runs one command from start to finish and tells how it ended. Disabled means that nothing was
// touched; Declined means that the steps before had already been applied when the question was
// refused; GameStarted and Opened pass on what the opener returned.
CommandOutcome MainCommands::Run(std::string_view control, CommandHost& host) {
  if (!Enabled(control)) return CommandOutcome::Disabled;
  // The dereference relies on Enabled, which has just found both this row and an opener for its
  // window.
  const MainCommandRow& row = *FindMainCommand(control);
  // Applied before the question, so these flags stay set after a refusal, apart from the game
  // session, which is closed again below.
  Apply(s_, row.before);
  auto loadTeams = [&] {
    // A loading problem is reported and the command goes on, with the question and the window
    // working on whatever teams are there.
    if (std::string problem = LoadLeagueTeams(s_); !problem.empty()) host.Tell(problem, problem, MessageKind::Failure);
  };
  if (row.before & kLoadTeams) loadTeams();
  if (!Ask(row, host)) {
    // A launcher that starts no game leaves no game session open.
    if (row.before & kOpenSession) s_.game.GameSessionOpen = false;
    return CommandOutcome::Declined;
  }
  // Marks the row as running only while its opener is on the stack. Both ways out, the normal
  // return and the exception, must clear it, or the command would seem to run on.
  running_ = &row;
  bool started = false;
  try {
    started = openers_.find(row.window)->second();
  } catch (...) {
    running_ = nullptr;
    throw;
  }
  running_ = nullptr;
  // The session was opened in advance for a launcher that may start a game. If EXHIBITIONGAME's
  // window closes without one, the flag goes back to false here, and the NoGame commands become
  // available again.
  if ((row.before & kOpenSession) && !started) s_.game.GameSessionOpen = false;
  // Runs once the opener has returned, so the flags reflect what the window may have changed.
  // MainCommand.ActiveSeason, for example, sets RebuildNews here, then reloads the teams and last
  // has the host refresh, in that order.
  Apply(s_, row.after);
  if (row.after & kLoadTeams) loadTeams();
  // The host gets the whole mask, not just these three bits, so it can see the row's other steps
  // as well.
  if (row.after & (kSetNews | kPaintNews | kReactivate)) host.Refresh(row.after);
  return started ? CommandOutcome::GameStarted : CommandOutcome::Opened;
}

// Runs a button of the bar by its caption. An open game session refuses every caption here, even
// one whose row has the rule Any, before the caption is looked up.
CommandOutcome MainCommands::RunCaption(std::string_view caption, CommandHost& host) {
  if (s_.game.GameSessionOpen) return CommandOutcome::Disabled;
  const std::string_view control = BarCommandControl(BarCommandFor(caption));
  // A caption that leads to BarCommand::None has no control, and is answered like a disabled
  // command.
  if (control.empty()) return CommandOutcome::Disabled;
  return Run(control, host);
}

}  // namespace zo
