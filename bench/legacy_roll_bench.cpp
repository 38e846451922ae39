// Times the roll of a full league to its next season: 720 teams of 30 players and a player file
// of 50,000 records, the rest free agents (one in ten a copy of a rostered player with real
// games, for the free-agent merge), fictional rookies, retirements and five rounds of draft
// order, timed from the first check to the new league being active. The league is
// built under a temporary data root at run time and removed afterwards. Prints the whole roll and
// each of its steps with the peak resident memory at its end (getrusage: a high-water mark, so a
// step that adds nothing shows the peak before it), and the peak before the roll (goal: the roll
// under 1.5 s and 400 MB). Usage: legacy_roll_bench [records].
#include <sys/resource.h>
#include <unistd.h>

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

namespace {

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The resident memory now (/proc/self/statm), in megabytes.
double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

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
    struct Step {
      std::string caption;
      Clock::time_point start;
      double peakBefore = 0, residentBefore = 0;
    };
    std::vector<Step> steps;
    const double before = PeakMegabytes(), residentBefore = ResidentMegabytes();
    const auto t0 = Clock::now();
    const zo::LegacyRollResult r = zo::RollLeague(s, options, [&](int, int, const std::string& caption) {
      steps.push_back({caption, Clock::now(), PeakMegabytes(), ResidentMegabytes()});
      return true;
    });
    const auto t1 = Clock::now();
    const double after = PeakMegabytes(), residentAfter = ResidentMegabytes();
    for (const std::string& note : r.Notes) std::printf("  note: %s\n", note.c_str());
    std::printf("  before the roll: peak memory %.0f MB, resident %.0f MB\n", before, residentBefore);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const bool last = i + 1 == steps.size();
      const auto end = last ? t1 : steps[i + 1].start;
      std::printf("  %-40s %8.2f s, peak %4.0f MB, resident %4.0f MB at its end\n", steps[i].caption.c_str(),
                  std::chrono::duration<double>(end - steps[i].start).count(), last ? after : steps[i + 1].peakBefore,
                  last ? residentAfter : steps[i + 1].residentBefore);
    }
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    std::printf("roll: 720 teams, %d player records, %d retired, %d rookies, in %.2f s, peak memory %.0f MB (goal 1.5 s, "
                "400 MB)%s\n",
                records, r.Retired, r.Rookies, seconds, after,
                r.Outcome == zo::LegacyRollOutcome::Rolled ? "" : (" - did not roll: " + r.Message).c_str());
    status = r.Outcome == zo::LegacyRollOutcome::Rolled ? 0 : 1;
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
