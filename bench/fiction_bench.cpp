// Fictional player speed: 10,000 players generated, rated and stored into a new 30-team
// league in one run (at most 15 a team, the rest free agents), and the 480 players that fill
// a new league's teams. The goal: the 10,000 well under a second.
//
//   build/bench/fiction_bench [players]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "session/Session.h"
#include "data/EraTable.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/FictionNames.h"
#include "teams/FictionalPlayers.h"

namespace {

namespace fs = std::filesystem;

// A new league of 30 empty teams of the season before the edition's, in its own folder.
void NewLeague(zo::Session& s, const fs::path& folder) {
  // Each run starts from an empty folder, so files left by the previous fill can't be read back or
  // counted in the next one.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Assigning a fresh league clears everything held in it, the era tables included, so a caller
  // that needs one must put it back after this call.
  s.league = zo::League{};
  s.league.LeagueFolder = folder.string() + "/";
  const auto& cities = s.fictionNames.FictionCities;
  for (int team = 1; team <= 30; ++team) {
    zo::TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(team)];
    t.InLeague = 1;
    // City names are reused in turn when there are fewer than 30: with 12 names, team 13 gets
    // index 12 % 12 = 0, the first city again.
    t.City = cities.empty() ? "Team " + std::to_string(team) : cities[static_cast<std::size_t>(team - 1) % cities.size()];
    t.SeasonYear = static_cast<std::int16_t>(s.settings.EditionYear - 1);
    t.TeamType = "P";
    t.Sex = "M";
  }
  zo::SaveTeams(s.league);
  zo::SaveWholeFile(zo::LeagueFile(s.league, zo::kPlayerFile), std::string_view());
}

struct Timed {
  zo::FictionRunResult result;
  double seconds = 0;
};

// The request is filled in before the clock starts, so the time covers the creation call alone.
// Its year is the same edition year less one that NewLeague gives the teams.
Timed Run(zo::Session& s, int players) {
  zo::FictionRunRequest request;
  request.Wanted = players;
  request.PositionChoice = 0;
  request.Quality = zo::kFictionVeteranRookieMix;
  request.Year = s.settings.EditionYear - 1;
  request.MaxAssign = 15;
  const auto start = std::chrono::steady_clock::now();
  Timed t;
  t.result = zo::CreateFictionalPlayers(s, request);
  t.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const int players = argc > 1 ? std::atoi(argv[1]) : 10000;
  char scratch[] = "/tmp/zo-fiction-bench-XXXXXX";
  // mkdtemp writes the final name over the X's, so the path must be a writable array, not a string
  // literal.
  if (!mkdtemp(scratch)) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path root = scratch;
  ::setenv("ZO_DATA_DIR", scratch, 1);

  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  // The fixed seed makes runs repeatable. Both fills draw from this one generator, so the second
  // fill's players depend on how many numbers the first one used.
  s.random = std::make_unique<zo::SeededRandom>(2024);
  const std::string problem = zo::LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
  if (!problem.empty()) std::printf("era table: %s\n", problem.c_str());
  zo::LoadFictionNameLists(s.fictionNames);
  // A copy, not a reference: NewLeague replaces the whole league, and each fill restores the table
  // from here.
  const zo::EraTable pro = s.league.ProEraTable;

  auto fill = [&](int count, const char* what) {
    NewLeague(s, root / "league");
    s.league.ProEraTable = pro;
    const Timed t = Run(s, count);
    if (t.result.Outcome != zo::FictionRunOutcome::Created) {
      std::printf("%s: not created: %s\n", what, t.result.Problem.c_str());
      return false;
    }
    std::printf("%s: %d players (%d on teams, %d free agents) in %.1f ms, %.0f players/s\n", what, t.result.Made,
                t.result.Assigned, t.result.FreeAgents, t.seconds * 1000, t.result.Made / t.seconds);
    return true;
  };
  bool ok = fill(480, "new league's teams");
  // The call stands before the && so that the large fill still runs, and is reported, when the
  // small one failed.
  ok = fill(players, "generated, rated and stored") && ok;

  rusage usage{};
  // On Linux ru_maxrss is in kilobytes and is the peak of the whole process, so it covers both
  // fills, while the file size is that of the last fill only.
  getrusage(RUSAGE_SELF, &usage);
  std::printf("player file: %.1f MB; peak memory: %.1f MB\n",
              static_cast<double>(fs::file_size(zo::LeagueFile(s.league, zo::kPlayerFile))) / 1e6,
              static_cast<double>(usage.ru_maxrss) / 1024.0);
  fs::remove_all(root);
  return ok ? 0 : 1;
}
