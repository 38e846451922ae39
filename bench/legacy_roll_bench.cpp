// Times the roll of a full league to its next season: 720 teams of 30 players and a player file
// of 50,000 records, the rest free agents (one in ten a copy of a rostered player with real
// games, for the free-agent merge), fictional rookies, retirements and five rounds of draft
// order (goal: under 15 s from the first check to the new league being active). The league is
// built under a temporary data root at run time and removed afterwards. Prints the whole roll and
// each of its steps. Usage: legacy_roll_bench [records].
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/EraTable.h"
#include "data/FictionNames.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "league/LegacyRoll.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const int records = std::clamp(argc > 1 ? std::atoi(argv[1]) : 50000, 21600, 50000);
  zo::test::SetUpTestDataRoot();
  int status = 0;
  {
    const zo::test::TestLeague league =
        zo::test::BuildTestLeague({.teams = 720, .playersPerTeam = 30, .seed = 9, .pairSchedule = false});
    auto session = std::make_unique<zo::Session>();
    zo::Session& s = *session;
    const std::string problem = zo::LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
    if (!problem.empty()) std::printf("era tables: %s\n", problem.c_str());
    zo::LoadFictionNameLists(s.fictionNames);
    zo::test::OpenTestLeague(s, league);

    const auto file = zo::ResolveInFolder(league.folder, "ZOPLAYER");
    std::vector<zo::PlayerRecord> players = zo::ReadRecords<zo::PlayerRecord>(file, zo::PlayerRecord::kFileLength, 0.5);
    const std::size_t rostered = players.size();
    for (int k = static_cast<int>(rostered) + 1; k <= records; ++k) {
      zo::PlayerRecord p = players[static_cast<std::size_t>(k * 7) % rostered];
      p.RecordNumber = static_cast<std::int16_t>(k <= 32767 ? k : 0);
      p.TeamNumber = 999;
      if (k % 10 != 0) {  // else a copy of a rostered player, with his key and real games
        p.LastName = "Agent" + std::to_string(k);
        p.Stats[0].Games = static_cast<std::int16_t>(k % 3 == 0 ? 0 : 1 + k % 80);
      }
      p.Stats[1] = zo::StatLine{};
      players.push_back(std::move(p));
    }
    // Some of the rostered are veterans, so the retirements have work, and some are young, whom
    // the fictional rookies are made from.
    for (std::size_t i = 0; i < rostered; ++i) {
      if (i % 5 == 0) players[i].Age = static_cast<std::uint8_t>(31 + i % 11);
      if (i % 7 == 1) players[i].Age = static_cast<std::uint8_t>(19 + i % 3);
    }
    zo::SaveRecords(file, zo::PlayerRecord::kFileLength, players);
    players.clear();
    zo::LoadTeams(s.league, [](const std::string&) {});
    zo::LoadPlayerDatabase(s.league);
    s.random = std::make_unique<zo::SeededRandom>(5);

    zo::LegacyRollOptions options;
    options.Season.Rookies = zo::RookieSource::Fictional;
    options.Season.DraftRounds = 5;
    options.OldRulesCommit.sync = false;
    std::vector<std::pair<std::string, Clock::time_point>> steps;
    const auto t0 = Clock::now();
    const zo::LegacyRollResult r = zo::RollLeague(s, options, [&](int, int, const std::string& caption) {
      steps.emplace_back(caption, Clock::now());
      return true;
    });
    const auto t1 = Clock::now();
    for (const std::string& note : r.Notes) std::printf("  note: %s\n", note.c_str());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const auto end = i + 1 < steps.size() ? steps[i + 1].second : t1;
      std::printf("  %-40s %8.2f s\n", steps[i].first.c_str(), std::chrono::duration<double>(end - steps[i].second).count());
    }
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    std::printf("roll: 720 teams, %d player records, %d retired, %d rookies, in %.2f s (goal 15 s)%s\n", records,
                r.Retired, r.Rookies, seconds,
                r.Outcome == zo::LegacyRollOutcome::Rolled ? "" : (" - did not roll: " + r.Message).c_str());
    status = r.Outcome == zo::LegacyRollOutcome::Rolled ? 0 : 1;
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
