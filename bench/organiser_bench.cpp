// The league organiser's two heavy steps: the slot board of a page built from a full team
// table (720 teams; goal under 5 ms) and "Release All Players" over 32,000 players (goal under
// 1 s, one league commit with its flushes). Then a move and a delete of one team in a league of
// 720 teams, 32,000 players and a 20,000-game schedule (goal under 0.5 s each, the team table's
// reload included). The leagues are made in temporary folders and removed afterwards.
//
//   organiser_bench [players]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "data/Schedule.h"
#include "league/TeamRosters.h"
#include "league/TeamSlots.h"
#include "rosters/TeamTableLoad.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "session/Session.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int playerCount = argc > 1 ? std::atoi(argv[1]) : 32000;
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("organiser-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);

  auto s = std::make_unique<zo::Session>();
  s->league.LeagueFolder = folder.string() + "/";
  for (int t = 1; t <= zo::kLeagueTeamSlots; ++t) {
    zo::TeamRecord& team = s->league.TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.City = "City " + std::to_string(t);
    team.Wins = static_cast<std::int16_t>(t % 50);
    team.Losses = static_cast<std::int16_t>((t * 7) % 45);
    team.Abbreviation = "C" + std::to_string(t % 100);
    team.RealTotals[0].FieldGoalsAttempted = 7000;
    team.RealTotals[0].FieldGoalsMade = 3200;
    team.RealTotals[0].FreeThrowsAttempted = 2000;
    team.RealTotals[0].FreeThrowsMade = 1500;
  }

  std::vector<double> boards;
  for (int run = 0; run < 30; ++run) {
    const auto a = Clock::now();
    const zo::SlotBoard board = zo::BuildSlotBoard(s->league.TeamTable, s->league.RulesRecord, 1 + run % 6,
                                                   run % 2 == 0, 15000, 15000 / 6.7);
    const auto b = Clock::now();
    if (board.columns.empty()) return 1;
    boards.push_back(Ms(a, b));
  }
  std::printf("slot board, 720 teams: median %.3f ms, slowest %.3f ms (goal 5 ms)\n", Median(boards),
              *std::max_element(boards.begin(), boards.end()));

  std::vector<zo::PlayerRecord> players(static_cast<std::size_t>(playerCount));
  for (int i = 0; i < playerCount; ++i) {
    players[static_cast<std::size_t>(i)].TeamNumber = static_cast<std::int16_t>(1 + i % zo::kLeagueTeamSlots);
    players[static_cast<std::size_t>(i)].LastName = "Player" + std::to_string(i + 1);
  }
  std::vector<double> releases;
  for (int run = 0; run < 3; ++run) {
    zo::SaveRecords(folder / "ZOPLAYER", zo::PlayerRecord::kFileLength, players);
    const auto a = Clock::now();
    const zo::ReleaseAllResult r = zo::ReleaseAllPlayers(*s);
    const auto b = Clock::now();
    if (r.released != playerCount) {
      std::fprintf(stderr, "released %d of %d: %s\n", r.released, playerCount, r.message.c_str());
      return 1;
    }
    releases.push_back(Ms(a, b));
  }
  std::printf("release all, %d players: %.0f / %.0f / %.0f ms, median %.0f ms (goal 1000 ms)\n", playerCount,
              releases[0], releases[1], releases[2], Median(releases));
  fs::remove_all(folder);

  // A full league: 720 teams of 30 players, free agents to 32,000 records, 20,000 games.
  zo::test::SetUpTestDataRoot();
  // The full league is big: its data root goes however the benchmark ends.
  struct RootGuard {
    ~RootGuard() { zo::test::TearDownTestDataRoot(); }
  } rootGuard;
  const zo::test::TestLeague league =
      zo::test::BuildTestLeague({.teams = zo::kLeagueTeamSlots, .playersPerTeam = 30, .pairSchedule = false});
  auto full = std::make_unique<zo::Session>();
  zo::test::OpenTestLeague(*full, league);
  {
    zo::RecordFile players(zo::ResolveInFolder(league.folder, "ZOPLAYER"), zo::PlayerRecord::kFileLength);
    for (int r = league.playerRecords + 1; r <= 32000; ++r) {
      zo::PlayerRecord p;
      p.RecordNumber = static_cast<std::int16_t>(r);
      p.TeamNumber = 999;
      p.LastName = "Agent" + std::to_string(r);
      const auto bytes = zo::EncodeRecord(p);
      players.WriteSlot(r, bytes.data(), bytes.size());
    }
  }
  zo::LoadTeams(full->league);
  zo::League& L = full->league;
  L.ScheduleTable.assign(1, zo::ScheduleGameRecord{});
  for (int g = 0; g < 20000; ++g) {
    zo::ScheduleGameRecord game;
    game.Teams = {static_cast<std::int16_t>(1 + g % 720), static_cast<std::int16_t>(1 + (g * 7 + 3) % 720)};
    if (game.Teams[0] == game.Teams[1]) game.Teams[1] = static_cast<std::int16_t>(1 + game.Teams[1] % 720);
    game.Month = static_cast<std::uint8_t>(1 + (g / 700) % 12);
    game.Day = static_cast<std::uint8_t>(1 + g % 28);
    game.Year = 2010;
    game.Status = "U";
    game.CoachTypes = {"C", "C"};
    L.ScheduleTable.push_back(game);
  }
  L.ScheduleCount = 20000;
  zo::SaveSchedule(L, full->rng());
  // A move needs an open slot: the last team goes first.
  if (!zo::DeleteTeams(*full, {720}).changed) return 1;
  const zo::CommitOptions options;  // flushed, as the program makes it
  std::vector<double> moves, deletes;
  for (int run = 0; run < 3; ++run) {
    const int from = 1 + run, to = 720;
    auto a = Clock::now();
    const zo::TeamSlotResult moved = zo::MoveTeam(*full, from, to, options);
    auto b = Clock::now();
    if (!moved.changed) {
      std::fprintf(stderr, "move: %s\n", moved.message.c_str());
      return 1;
    }
    moves.push_back(Ms(a, b));
    a = Clock::now();
    const zo::TeamSlotResult deleted = zo::DeleteTeams(*full, {to}, options);
    b = Clock::now();
    if (!deleted.changed) {
      std::fprintf(stderr, "delete: %s\n", deleted.message.c_str());
      return 1;
    }
    deletes.push_back(Ms(a, b));
  }
  std::printf("move a team, 720 teams, 32,000 players, 20,000 games: %.0f / %.0f / %.0f ms (goal 500 ms)\n", moves[0],
              moves[1], moves[2]);
  std::printf("delete a team, same league: %.0f / %.0f / %.0f ms (goal 500 ms)\n", deletes[0], deletes[1],
              deletes[2]);
  return 0;
}
