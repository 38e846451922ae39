// Team loading speed: writes a league of 720 team slots (all league teams of 12 players,
// game plans and records as an older tool leaves them, every repair marker unset), then
//  - LoadTeams the first time (every record repaired and written back),
//  - LoadTeams again (the usual start-up: nothing left to write),
//  - LoadTeam of every team into one roster block,
// printing the times. The goal: the team table and all game plans well under a second.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "session/Session.h"
#include "data/LeagueTables.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"

int main() {
  auto dir = std::filesystem::temp_directory_path() / "zo-team-load-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  auto session = std::make_unique<zo::Session>();
  zo::League& league = session->league;
  league.LeagueFolder = dir.string() + "/";
  league.PlayerDatabase.resize(1);
  int record = 0;
  for (int t = 1; t <= zo::kLeagueTeamSlots; ++t) {
    auto& team = league.TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.City = "City " + std::to_string(t);
    team.Nickname = "Team " + std::to_string(t);
    team.SeasonYear = static_cast<std::int16_t>(1990 + t % 30);
    team.TeamType = "P";
    league.GamePlans[static_cast<std::size_t>(t)].FontName = "Arial";
    for (int k = 0; k < 12; ++k) {
      zo::PlayerRecord p;
      p.LastName = "Player " + std::to_string(++record);
      p.RecordNumber = static_cast<std::int16_t>(record);
      p.TeamNumber = static_cast<std::int16_t>(t);
      p.Stats[0].Games = 70;
      league.PlayerDatabase.push_back(p);
      team.Roster[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(record);
    }
  }
  league.PlayerCount = record;
  zo::SaveTeams(league);
  zo::SaveGamePlans(league);
  zo::SavePlayerDatabase(league);
  league.PlayerDatabase.clear();

  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
  };
  auto t0 = Clock::now();
  zo::LoadTeams(league);
  auto t1 = Clock::now();
  zo::LoadTeams(league);
  auto t2 = Clock::now();
  for (int t = 1; t <= zo::kLeagueTeamSlots; ++t) zo::LoadTeam(*session, 1, t);
  auto t3 = Clock::now();

  std::printf("LoadTeams, first load (repairs written): %.1f ms\n", ms(t0, t1));
  std::printf("LoadTeams, later load:                   %.1f ms\n", ms(t1, t2));
  std::printf("LoadTeam of all 720 teams:               %.1f ms (%.3f ms a team)\n", ms(t2, t3),
              ms(t2, t3) / zo::kLeagueTeamSlots);
  std::printf("league teams: %d, divisions in use: %d\n", league.Structure.LeagueTeamCount,
              league.Structure.DivisionsInUseCount);
  std::filesystem::remove_all(dir);
  return league.Structure.LeagueTeamCount == zo::kLeagueTeamSlots ? 0 : 1;
}
