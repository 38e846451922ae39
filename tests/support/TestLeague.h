#pragma once
// A small league written into the temporary data root through the program's own record types
// and savers, so tests can load, change and save a real league: a few teams of players with
// real-season statistics and ratings, their game plans and daily records, the rules record of
// a real league of the kind (penalty free throws, in-game injuries), the league header in team
// record 1 and a short schedule. Each team's players' seasons add up, per team game, to the
// era table's averages of the league's season, as the program loads that table.
//
//   auto league = test::BuildTestLeague({.teams = 4, .college = false, .seasonYear = 2010});
//   auto session = std::make_unique<zo::Session>();
//   test::OpenTestLeague(*session, league);  // league folder and rules, ready for LoadTeams
//
// The records are written as a league-making tool writes them: none of the one-time repair
// markers of teams, game plans or players is set, so the first load completes them.
#include <filesystem>
#include <string>
#include <vector>

namespace zo {
struct Session;
}

namespace zo::test {

struct TestLeagueOptions {
  int teams = 4;             // league teams, at most 720 (more than 48 take slots 1, 2, 3, ...)
  int playersPerTeam = 12;   // at most 30
  bool college = false;      // college rules and teams ("C"), else pro ("P")
  int seasonYear = 2010;     // the season of the league, its teams and players
  unsigned seed = 1;         // varies the statistics and ratings
  bool pairSchedule = true;  // a schedule of every pair of teams once; false: an empty one
};

struct TestLeague {
  TestLeagueOptions options;
  std::filesystem::path folder;  // the league folder
  std::string leagueFolder;      // the same as text ending in '/'
  // Team slot numbers of the league teams: the first half in division 1 (slots 1, 2, ...),
  // the rest in division 2 (slots 13, 14, ...); more than 24 teams fill four divisions (slots
  // 1, 13, 25 and 37 on).
  std::vector<int> teams;
  // Player record numbers of each league team, by roster slot (index 0 = roster slot 1).
  std::vector<std::vector<int>> players;
  int playerRecords = 0;   // records in the player file
  int scheduleGames = 0;   // games in the schedule file
  std::string scheduleFile = "Sked.skd";
};

// Writes a new league into a fresh folder under the test data root.
TestLeague BuildTestLeague(const TestLeagueOptions& options = {});

// Makes the league the session's active league: its folder, the rules (the league load),
// and a courts folder of its own.
void OpenTestLeague(Session& session, const TestLeague& league);

// The bytes of a league file, for comparisons before and after a change.
std::string LeagueFileBytes(const TestLeague& league, const std::string& name);

}  // namespace zo::test
