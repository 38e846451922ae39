#pragma once
// A game ready to play, in memory and without files: a small league (rules, settings, a team
// table with played records, an era row) and two teams of plausible players loaded into roster
// blocks 1 (visitor) and 2 (home). Engine tests build one in a line and change what their case
// needs. All names are invented.
#include <memory>
#include <string>

#include "session/Session.h"

namespace zo::test {

struct TestGameOptions {
  int visitorTeam = 1;  // team numbers in the team table
  int homeTeam = 2;
  int leagueTeams = 8;  // league teams 1..leagueTeams, all of the same season
  int season = 2020;
  int playersPerTeam = 12;
  bool lineups = true;  // put slots 1..5 of both sides on the court at positions 1..5
  // Until the computer substitutions are built, a stand-in fills an empty lineup with slots
  // 1..5 (the starting lineups the game start asks for).
  bool standInSubstitutions = true;
};

// A session with the test league and both sides loaded. Rules: four periods of 12 minutes,
// a 24-second shot clock, 7 timeouts, six fouls; settings: long narration and long starting
// lineups. The session keeps its seeded random source; tests give their own when they count
// draws.
std::unique_ptr<Session> MakeTestGame(const TestGameOptions& options = {});

// The rules and settings of the test league (called by MakeTestGame).
void SetTestRules(Session& s);

// A league team record of `season` with a played record and plausible replay totals.
TeamRecord MakeTestTeamRecord(int team, int season);

// A plausible player of court position `position` (1..5) for team `team`; `index` varies the
// name, the ratings and the statistics.
PlayerRecord MakeTestPlayer(int team, int position, int index, int season);

// Fills roster block `side` with `count` players of team `team` (record `team` of the team
// table must be set) and makes it the side's team.
void LoadTestTeam(Session& s, int side, int team, int count, int season);

// Puts slots 1..5 of `side` on the court at positions 1..5.
void SetTestLineup(Session& s, int side);

// The stand-in computer substitutions: a side (or both, `SubstitutionSide` 0) whose court is
// empty gets slots 1..5.
void StandInSubstitutions(Session& s);

}  // namespace zo::test
