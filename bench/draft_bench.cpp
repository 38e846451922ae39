// Times a round-by-round draft of computer general managers: 720 teams, 5 rounds in a random
// Loop order (3,600 picks) over a player file of 50,000 records, most of them free agents. The
// league is built under a temporary data root at run time. Prints the pool's build, the draft,
// the milliseconds a pick (goal: under 1 ms a pick) and the processor time a pick (the program's
// own and the system's, which the picks' saves and team loads spend in their file calls), and one
// free-agent grid fill in each view (goal: under 300 ms). The picks' fingerprint (the
// register's teams and players) and their mean worth follow: a change meant only to make picks
// faster must leave both the same.
// Usage: draft_bench [rounds].
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/DraftLog.h"
#include "data/EraTable.h"
#include "data/Fnv1a.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "league/DraftEligibility.h"
#include "league/DraftOrder.h"
#include "league/DraftSession.h"
#include "league/DraftState.h"
#include "league/FreeAgentGrid.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace {

constexpr int kRecords = 50000;

struct Counter : zo::DraftObserver {
  int picks = 0, joined = 0;
  void PickMade(const zo::DraftClock&, int, bool signed_) override {
    ++picks;
    joined += signed_ ? 1 : 0;
  }
};

// The process's user and system processor seconds so far.
struct Times {
  double user = 0, system = 0;
};
Times TimesNow() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::min(20, std::atoi(argv[1]))) : 5;
  zo::test::SetUpTestDataRoot();
  int status = 0;
  {
    const zo::test::TestLeague league = zo::test::BuildTestLeague({.teams = 720, .playersPerTeam = 12, .pairSchedule = false});
    auto session = std::make_unique<zo::Session>();
    zo::Session& s = *session;
    // The era averages, as the program's start loads them (the valuations read them).
    if (const std::string problem = zo::LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
        !problem.empty())
      std::printf("era tables: %s\n", problem.c_str());
    zo::test::OpenTestLeague(s, league);
    // Free agents to fill the player file: copies of the league's players, their seasons and
    // ages spread.
    const auto file = zo::ResolveInFolder(league.folder, "ZOPLAYER");
    std::vector<zo::PlayerRecord> players = zo::ReadRecords<zo::PlayerRecord>(file, zo::PlayerRecord::kFileLength, 0.5);
    const std::size_t models = players.size();
    for (int k = static_cast<int>(models) + 1; k <= kRecords; ++k) {
      zo::PlayerRecord p = players[static_cast<std::size_t>(k) % models];
      p.RecordNumber = static_cast<std::int16_t>(k <= 32767 ? k : 0);
      p.TeamNumber = 999;
      p.LastName = "Agent" + std::to_string(k);
      p.Age = static_cast<std::uint8_t>(19 + k % 17);
      p.SeasonYear = static_cast<std::int16_t>(1990 + k % 30);
      p.Stats[0].Minutes = static_cast<std::int16_t>(100 + (k * 37) % 2900);
      p.Stats[1] = zo::StatLine{};
      players.push_back(std::move(p));
    }
    zo::SaveRecords(file, zo::PlayerRecord::kFileLength, players);
    players.clear();
    zo::LoadTeams(s.league, [](const std::string&) {});
    zo::RulesRecord& r = s.league.RulesRecord;
    r.DraftMinYear = 0, r.DraftMaxYear = 9999, r.DraftMinAge = 0, r.DraftMaxAge = 99;
    r.DraftMinGames = 0, r.DraftMaxGames = 999, r.DraftMinMinutes = 0, r.DraftMaxMinutes = 9999;
    zo::LoadDraftLog(s.league);
    s.league.DraftSettings.DraftOption = 2;
    s.league.DraftSettings.Rounds = static_cast<std::uint8_t>(rounds);
    s.league.DraftSettings.DraftStyle = zo::kLoopDraftStyle;
    zo::SeededRandom order(7);
    zo::RandomDraftOrder(s.league, order, zo::DraftTeamIndex(s.league));
    zo::SaveDraftLog(s.league);
    for (int t : league.teams) s.league.GamePlans[static_cast<std::size_t>(t)].ComputerGm = 1;
    s.random = std::make_unique<zo::SeededRandom>(11);

    zo::CommitOptions commit;
    commit.sync = false;
    zo::DraftSession draft(s, commit);
    const auto t0 = std::chrono::steady_clock::now();
    draft.Activate();
    const auto t1 = std::chrono::steady_clock::now();
    // One grid fill of the whole pool in each view (goal: under 300 ms each).
    for (int v = 0; v < 4; ++v) {
      zo::FreeAgentGrid grid;
      zo::AgentFilters filters;
      filters.view = static_cast<zo::AgentView>(v);
      const auto g0 = std::chrono::steady_clock::now();
      grid.DisplayAgents(s, filters, false);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g0).count();
      std::printf("grid fill \"%s\": %zu rows in %.1f ms (goal 300 ms)\n", zo::kAgentViewNames[v], grid.rows().size(), ms);
    }
    Counter counter;
    const auto picking = std::chrono::steady_clock::now();
    const std::clock_t processor = std::clock();
    const Times before = TimesNow();
    const zo::DraftStop stop = draft.Continue(&counter);
    const double processorSeconds = static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC;
    const Times after = TimesNow();
    const auto t2 = std::chrono::steady_clock::now();
    const double poolSeconds = std::chrono::duration<double>(t1 - t0).count();
    const double draftSeconds = std::chrono::duration<double>(t2 - picking).count();
    std::printf("pool: %d records, %zu free agents to choose from, built in %.2f s\n", s.league.PlayerCount,
                draft.pool().agents.size(), poolSeconds);
    std::printf("draft: %d rounds, %d picks (%d signed) in %.2f s, %.2f ms a pick (goal 1 ms)%s\n", rounds,
                counter.picks, counter.joined, draftSeconds, counter.picks ? draftSeconds * 1000 / counter.picks : 0.0,
                stop == zo::DraftStop::Complete ? "" : " - did not complete");
    const double perPick = counter.picks ? 1000.0 / counter.picks : 0.0;
    std::printf("processor time %.2f ms a pick (user %.2f, system %.2f)\n", processorSeconds * perPick,
                (after.user - before.user) * perPick, (after.system - before.system) * perPick);
    std::uint64_t fingerprint = zo::kHashSeed;
    double worth = 0;
    for (int r = 1; r <= rounds; ++r) {
      const zo::DraftRegisterRecord& round = s.league.DraftRegister[static_cast<std::size_t>(r)];
      fingerprint = zo::Fnv1a(fingerprint, round.Teams.data(), sizeof(round.Teams));
      fingerprint = zo::Fnv1a(fingerprint, round.Players.data(), sizeof(round.Players));
      for (int p = 1; p <= zo::kDraftTeams; ++p) worth += draft.pool().AgentValues.at(static_cast<std::size_t>(round.Players[static_cast<std::size_t>(p)]));
    }
    std::printf("picks: fingerprint %016llx, mean worth %.1f\n", static_cast<unsigned long long>(fingerprint),
                counter.picks ? worth / counter.picks : 0.0);
    status = stop == zo::DraftStop::Complete && counter.picks == 720 * rounds ? 0 : 1;
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
