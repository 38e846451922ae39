// The main window's command table run against fake windows: every menu row and bar caption
// reaches the window it names or stays disabled, and the questions some commands ask first.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ButtonBar.h"
#include "app/FrontPagePaint.h"
#include "app/MainCommands.h"
#include "app/ProgramStartUp.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Schedule.h"
#include "support/TestLeague.h"

using namespace zo;

namespace {

// Answers questions from a script and remembers what it was shown.
struct FakeHost : CommandHost {
  std::vector<bool> answers;
  std::vector<std::string> asked, told;
  std::vector<MessageKind> kinds;  // of `told`
  unsigned refreshed = 0;
  int beeps = 0;
  bool Ask(const std::string& text, const std::string&) override {
    asked.push_back(text);
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  void Tell(const std::string& text, const std::string&, MessageKind kind) override {
    told.push_back(text);
    kinds.push_back(kind);
  }
  void Beep() override { ++beeps; }
  void Refresh(unsigned steps) override { refreshed |= steps; }
};

// Every window id of the table as a fake window that counts its openings.
struct FakeWindows {
  std::map<std::string, int> opened;
  void RegisterAll(MainCommands& c) {
    for (const auto& row : MainCommandRows())
      if (*row.control) {
        const std::string id = row.window;
        c.RegisterWindow(id, [this, id] { ++opened[id]; });
      }
  }
};

std::unique_ptr<Session> LeagueSession(int teams = 2) {
  auto s = std::make_unique<Session>();
  for (int t = 1; t <= teams; ++t) {
    TeamRecord& r = s->league.TeamTable[static_cast<std::size_t>(t)];
    r.InLeague = 1;
    r.City = FixedText("City" + std::to_string(t), 20);
  }
  return s;
}

}  // namespace

TEST(MainCommands, EveryRowReachesItsWindowOrStaysDisabled) {
  auto s = std::make_unique<Session>();
  MainCommands commands(*s);
  FakeHost host;
  // Nothing registered: every command is disabled and opens nothing.
  for (const auto& row : MainCommandRows())
    if (*row.control) {
      EXPECT_FALSE(commands.Enabled(row.control)) << row.control;
      EXPECT_EQ(commands.Run(row.control, host), CommandOutcome::Disabled) << row.control;
    }

  // One window registered: exactly the rows naming it are enabled, and each opens it.
  int opened = 0;
  commands.RegisterWindow("ZOSETUPFORM", [&] { ++opened; });
  std::set<std::string> enabled;
  for (const auto& row : MainCommandRows())
    if (*row.control && commands.Enabled(row.control)) enabled.insert(row.control);
  EXPECT_EQ(enabled, (std::set<std::string>{"SETUP", "MainCommand.ActiveSeason"}));
  EXPECT_EQ(commands.Run("SETUP", host), CommandOutcome::Opened);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(commands.Run("NoSuchControl", host), CommandOutcome::Disabled);
}

TEST(MainCommands, EveryRowOpensTheWindowItNamesWhileNoGameIsOpen) {
  auto s = LeagueSession();
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);
  // Rows that ask first or read league files are covered by their own tests.
  const std::set<std::string> asking{"SCHEDULEDGAME", "ScheduledPlayoffGamesMenu", "SCHEDULEMENU",
                                     "ERAMENU",       "MainCommand.Legacy",        "TeamInformationMenu",
                                     "Teams",         "GENERATEDEFAULT",           "TEAMCOMPAREMENU",
                                     "TeamsBoxSearch", "DATABASEMENU",             "StandingsByDateMenu",
                                     "MainCommand.Compare", "MainCommand.Database", "MainCommand.Encyclopedia",
                                     "MainCommand.ActiveSeason"};
  for (const auto& row : MainCommandRows()) {
    if (!*row.control || asking.count(row.control) || std::string(row.control).starts_with("ReportPlayersSubMenu"))
      continue;
    FakeHost host;
    windows.opened.clear();
    s->game.GameSessionOpen = false;
    EXPECT_EQ(commands.Run(row.control, host), CommandOutcome::Opened) << row.control;
    EXPECT_EQ(windows.opened, (std::map<std::string, int>{{row.window, 1}})) << row.control;
  }
}

TEST(MainCommands, AnOpenGameSessionDisablesAllButHelp) {
  auto s = LeagueSession();
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);
  s->game.GameSessionOpen = true;
  for (const auto& row : MainCommandRows()) {
    if (!*row.control) continue;
    const bool stays = std::string(row.menu) == "HelMenu" || std::string(row.control) == "InternetDisconnect";
    EXPECT_EQ(commands.Enabled(row.control), stays) << row.control;
  }
  // The bar does nothing at all meanwhile.
  FakeHost host;
  EXPECT_EQ(commands.RunCaption("Season", host), CommandOutcome::Disabled);
  EXPECT_TRUE(windows.opened.empty());
}

// The menu rows that follow the season mode: a regular-season folder has the league game rows
// and, until its playoff folder exists, "Create Playoff Folder"; a playoff folder the playoff
// game rows; an unknown mode keeps what the last painted page set. The bar's Play stays.
TEST(MainCommands, MenuRowsFollowTheSeasonMode) {
  auto s = LeagueSession();
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);
  const std::vector<std::string> playoffRows = {"ScheduledPlayoffGamesMenu", "UnscheduledPlayoffGamesMenu",
                                                "TOURNAMENTGAMEMENU"};
  const std::vector<std::string> leagueRows = {"LEAGUEGAME", "SCHEDULEDGAME"};
  struct Case {
    const char* what;
    int mode, moduleExists;
    bool playoff, league, create;
  };
  const std::vector<Case> cases = {
      {"regular season", 0, 0, false, true, true},
      {"regular season with its playoff folder", 0, 1, false, true, false},
      {"playoff folder", 1, 1, true, false, false},
      {"an unknown mode keeps the playoff folder's states", 7, 0, true, false, false},
      {"back in the regular season", 0, 0, false, true, true},
      {"an unknown mode keeps the regular season's states", 2, 1, false, true, true},
  };
  // Before any page is painted, every row follows its window alone.
  for (const auto& control : {"ScheduledPlayoffGamesMenu", "SCHEDULEDGAME", "CreatePlayoffFolderMenu"})
    EXPECT_TRUE(commands.MenuEnabled(control)) << control;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s->league.RulesRecord.PlayoffMode = static_cast<std::uint8_t>(c.mode);
    s->league.RulesRecord.PlayoffModuleExists = static_cast<std::uint8_t>(c.moduleExists);
    commands.SetSeasonMode(SeasonModeControlsOf(s->league));
    for (const auto& row : playoffRows) EXPECT_EQ(commands.MenuEnabled(row), c.playoff) << row;
    for (const auto& row : leagueRows) EXPECT_EQ(commands.MenuEnabled(row), c.league) << row;
    EXPECT_EQ(commands.MenuEnabled("CreatePlayoffFolderMenu"), c.create);
    // The rows the mode does not touch, and the bar's commands, follow their windows only.
    EXPECT_TRUE(commands.MenuEnabled("SwtchToPlayoffsMenu"));
    EXPECT_TRUE(commands.Enabled("SCHEDULEDGAME"));
  }
  // An open game disables them whatever the mode says.
  s->game.GameSessionOpen = true;
  EXPECT_FALSE(commands.MenuEnabled("SCHEDULEDGAME"));
}

TEST(MainCommands, BarCaptionsDispatchThroughTheTable) {
  auto s = LeagueSession();
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);
  struct Case {
    const char* caption;
    const char* window;
  };
  for (const Case c : {Case{"Team Reports", "ZOTEAMREPORTS"}, Case{"Stats", "ZOTEAMREPORTS"},
                       Case{"GM + Coach", "ZoGeneralManagerDashboard"}, Case{"Draft", "ZODRAFTFORM"},
                       Case{"Exhibition", "ZOGameTeams2008"}, Case{"Tools", "ZOLEAGUETOOLS"},
                       Case{"Preferences", "ZOGAMEsetup"}, Case{"Exit", "ExitRoutine"},
                       Case{"Leaders", "ZoLeaders2023"}, Case{"Rules", "ZORULESFORM"}}) {
    FakeHost host;
    windows.opened.clear();
    EXPECT_EQ(commands.RunCaption(c.caption, host), CommandOutcome::Opened) << c.caption;
    EXPECT_EQ(windows.opened, (std::map<std::string, int>{{c.window, 1}})) << c.caption;
  }
  // A caption the bar does not know does nothing.
  FakeHost host;
  windows.opened.clear();
  EXPECT_EQ(commands.RunCaption("League Tools", host), CommandOutcome::Disabled);
  EXPECT_TRUE(windows.opened.empty());
  // Each bar button's start-up caption names a command of the table.
  for (const char* caption : MainCommandCaptions)
    EXPECT_NE(FindMainCommand(BarCommandControl(BarCommandFor(caption))), nullptr) << caption;
}

TEST(MainCommands, LaunchersThatStartNoGameCloseTheSession) {
  auto s = LeagueSession();
  MainCommands commands(*s);
  bool sessionSeen = false;
  bool startGame = false;
  commands.Register("ZOGameTeams2008", [&] {
    sessionSeen = s->game.GameSessionOpen;
    return startGame;
  });
  FakeHost host;
  s->app.RebuildNews = true;
  EXPECT_EQ(commands.RunCaption("Exhibition", host), CommandOutcome::Opened);
  EXPECT_TRUE(sessionSeen);  // the team window opens with the session already open
  EXPECT_FALSE(s->game.GameSessionOpen);
  EXPECT_EQ(s->game.GameMode, "E");
  EXPECT_FALSE(s->app.RebuildNews);

  startGame = true;
  EXPECT_EQ(commands.Run("UnscheduledPlayoffGamesMenu", host), CommandOutcome::GameStarted);
  EXPECT_TRUE(s->game.GameSessionOpen);
  EXPECT_TRUE(s->game.PlayoffGame);
}

// The four launchers of the game teams window tell it the kind of game.
TEST(MainCommands, TeamWindowLaunchersSetTheKindOfGame) {
  auto s = LeagueSession();
  MainCommands commands(*s);
  struct Seen {
    std::string mode;
    int scenario;
    bool playoff;
  } seen{};
  commands.Register("ZOGameTeams2008", [&] {
    seen = {std::string(s->game.GameMode.view()), s->game.ScenarioGame, s->game.PlayoffGame};
    return false;
  });
  struct Case {
    const char* control;
    const char* mode;
    int scenario;
    bool playoff;
  };
  FakeHost host;
  for (const Case& c : {Case{"ScenarioGameMenu", "E", 1, false}, Case{"EXHIBITIONGAME", "E", 0, false},
                        Case{"ScenarioGameMenu", "E", 1, false}, Case{"LEAGUEGAME", "L", 0, false},
                        Case{"ScenarioGameMenu", "E", 1, false}, Case{"UnscheduledPlayoffGamesMenu", "L", 0, true}}) {
    s->game.PlayoffGame = !c.playoff;
    EXPECT_EQ(commands.Run(c.control, host), CommandOutcome::Opened) << c.control;
    EXPECT_EQ(seen.mode, c.mode) << c.control;
    EXPECT_EQ(seen.scenario, c.scenario) << c.control;
    EXPECT_EQ(seen.playoff, c.playoff) << c.control;
  }
  // Another window opens it directly, without a row's values.
  s->game.GameMode = "L";
  EXPECT_TRUE(commands.OpenWindow("ZOGameTeams2008"));
  EXPECT_EQ(seen.mode, "L");
  EXPECT_FALSE(commands.OpenWindow("ZOGAMEsetup"));
}

TEST(MainCommands, RefreshesAfterTheWindowCloses) {
  auto s = LeagueSession();
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);
  FakeHost host;
  s->game.GameSessionOpen = false;
  s->app.RebuildNews = false;
  commands.Run("CreateFictionalPlayersMenu", host);
  EXPECT_EQ(host.refreshed, unsigned(kSetNews | kPaintNews | kReactivate));
  // Game Preferences leaves the session closed and the front page to be rebuilt.
  FakeHost prefs;
  commands.Register("ZOGAMEsetup", [&] {
    s->game.GameSessionOpen = true;
    return false;
  });
  commands.Run("GAMEPREFERENCES", prefs);
  EXPECT_FALSE(s->game.GameSessionOpen);
  EXPECT_TRUE(s->app.RebuildNews);
  EXPECT_EQ(prefs.refreshed, 0u);
}

TEST(MainCommands, TeamInformationRefusesALeagueWithoutTeams) {
  auto s = LeagueSession(0);
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);
  FakeHost host;
  EXPECT_EQ(commands.Run("TeamInformationMenu", host), CommandOutcome::Declined);
  EXPECT_EQ(host.told.back(), "This league does not contain any teams!");
  EXPECT_EQ(windows.opened.count("ZOMODIFYTEAM"), 0u);
}

TEST(MainCommands, EraDataAsksFirstAfterABeep) {
  auto s = LeagueSession();
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);
  FakeHost no;
  EXPECT_EQ(commands.Run("ERAMENU", no), CommandOutcome::Declined);
  EXPECT_EQ(no.beeps, 1);
  EXPECT_EQ(no.asked, std::vector<std::string>{kEraWarningText});
  FakeHost yes;
  yes.answers = {true};
  EXPECT_EQ(commands.Run("ERAMENU", yes), CommandOutcome::Opened);
  EXPECT_EQ(windows.opened["ZOERAFORM"], 1);
}

TEST(MainCommands, LegacyChecksMixedErasPlayoffsAndTheFolder) {
  auto s = LeagueSession(2);
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);
  League& league = s->league;
  league.TeamTable[1].SeasonYear = league.TeamTable[2].SeasonYear = 1987;
  league.RulesRecord.PlayoffModuleExists = 1;
  FakeHost quiet;
  EXPECT_EQ(commands.RunCaption("Legacy", quiet), CommandOutcome::Opened);
  EXPECT_TRUE(quiet.asked.empty());
  EXPECT_TRUE(quiet.told.empty());

  league.RulesRecord.PlayoffMode = 1;
  FakeHost folder;
  folder.answers = {true};
  EXPECT_EQ(commands.RunCaption("Legacy Roll", folder), CommandOutcome::Opened);
  EXPECT_EQ(folder.asked, std::vector<std::string>{kPlayoffFolderQuestion});

  league.RulesRecord.PlayoffModuleExists = 0;
  FakeHost noPlayoffs;
  EXPECT_EQ(commands.RunCaption("Legacy", noPlayoffs), CommandOutcome::Declined);
  EXPECT_EQ(noPlayoffs.asked, std::vector<std::string>{kNoPlayoffsQuestion});

  league.TeamTable[2].SeasonYear = 1996;
  FakeHost mixed;
  windows.opened.clear();
  EXPECT_EQ(commands.RunCaption("Legacy", mixed), CommandOutcome::Declined);
  EXPECT_EQ(mixed.told, std::vector<std::string>{kMixedEraText});
  // A refusal, no failure.
  EXPECT_EQ(mixed.kinds, std::vector<MessageKind>{MessageKind::Warning});
  EXPECT_TRUE(windows.opened.empty());
}

TEST(MainCommands, ScheduleAsksOnlyOnceAGameIsPlayed) {
  const test::TestLeague built = test::BuildTestLeague({.teams = 4});
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, built);
  ASSERT_TRUE(LoadLeagueTeams(*s).empty());
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);

  FakeHost unplayed;
  EXPECT_EQ(commands.Run("SCHEDULEMENU", unplayed), CommandOutcome::Opened);
  EXPECT_TRUE(unplayed.asked.empty());
  EXPECT_EQ(unplayed.refreshed, unsigned(kSetNews));

  // One played game: the question, and No opens nothing.
  ASSERT_GE(s->league.ScheduleCount, 1);
  s->league.ScheduleTable[1].Status = "P";
  SaveSchedule(s->league, s->rng());
  FakeHost no;
  windows.opened.clear();
  EXPECT_EQ(commands.Run("SCHEDULEMENU", no), CommandOutcome::Declined);
  EXPECT_EQ(no.asked, std::vector<std::string>{kGamesPlayedQuestion});
  EXPECT_TRUE(windows.opened.empty());
}

TEST(MainCommands, ScheduledGamesCheckRostersAndUnselectEarlierRuns) {
  const test::TestLeague built = test::BuildTestLeague({.teams = 4, .playersPerTeam = 13});
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, built);
  ASSERT_TRUE(LoadLeagueTeams(*s).empty());
  // The roster check counts players by the player database as last loaded.
  LoadPlayerDatabase(s->league);
  MainCommands commands(*s);
  FakeWindows windows;
  windows.RegisterAll(commands);
  LoadSchedule(s->league, s->rng());
  ASSERT_GE(s->league.ScheduleCount, 1);
  s->league.ScheduleTable[1].Status = "N";
  SaveSchedule(s->league, s->rng());
  s->league.RulesRecord.MaxRosterLimit = 12;
  s->league.RulesRecord.RequireRostersUnderMax = 1;

  // No: the dashboard opens instead, and the schedule is left alone.
  FakeHost no;
  EXPECT_EQ(commands.RunCaption("Play", no), CommandOutcome::Declined);
  ASSERT_EQ(no.asked.size(), 1u);
  EXPECT_TRUE(no.asked[0].starts_with("Teams over MAX roster limit!\r\r")) << no.asked[0];
  EXPECT_EQ(windows.opened, (std::map<std::string, int>{{"ZoGeneralManagerDashboard", 1}}));

  // Yes: the selected game of the earlier run is unselected in the file too.
  FakeHost yes;
  yes.answers = {true};
  windows.opened.clear();
  EXPECT_EQ(commands.RunCaption("Play", yes), CommandOutcome::Opened);
  EXPECT_EQ(windows.opened, (std::map<std::string, int>{{"ZOAUTOPLAY", 1}}));
  LoadSchedule(s->league, s->rng());
  EXPECT_EQ(s->league.ScheduleTable[1].Status, "U");
}

TEST(MainCommands, AnOpenerSharedByRowsReadsWhichRowRunsIt) {
  auto s = LeagueSession();
  MainCommands commands(*s);
  FakeHost host;
  std::vector<std::string> seen;
  commands.RegisterWindow("ZOVIEWDATAPLAYER", [&] {
    const MainCommandRow* row = commands.RunningRow();
    seen.push_back(row ? row->control : "none");
  });
  for (const char* control : {"ReportPlayersSubMenu9", "DATABASEMENU", "MainCommand.Database"})
    EXPECT_EQ(commands.Run(control, host), CommandOutcome::Opened) << control;
  // Opened directly by another window, no row runs it.
  EXPECT_TRUE(commands.OpenWindow("ZOVIEWDATAPLAYER"));
  EXPECT_EQ(seen, (std::vector<std::string>{"ReportPlayersSubMenu9", "DATABASEMENU", "MainCommand.Database", "none"}));
  EXPECT_EQ(commands.RunningRow(), nullptr);
}
