// The Team Reports window's "All Teams" report of the Stats page on a full league: 720 teams of
// 30 players, the player file filled up to 50,000 records. Every team is loaded from the league
// files, its page filled and written, as the window does; the goal is under 2 seconds.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "data/LeagueTables.h"
#include "data/PlayerRecord.h"
#include "data/Paths.h"
#include "reports/team/TeamReportModel.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

using namespace zo;

int main() {
  test::SetUpTestDataRoot();
  const test::TestLeague league = test::BuildTestLeague({.teams = 720, .playersPerTeam = 30, .seed = 7});
  {
    // The rest of the 50,000 records: players of no team, which no team load reads.
    const fs::path players = ResolveInFolder(league.folder, std::string(kPlayerFile));
    std::ofstream out(players, std::ios::binary | std::ios::app);
    const std::string blank(PlayerRecord::kFileLength, '\0');
    for (int k = league.playerRecords; k < 50000; ++k) out << blank;
  }
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, league);
  TeamReportModel model(*s);
  model.Activate();
  model.ClickTab(1);  // Stats
  double best = 1e9;
  std::size_t lines = 0;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const auto report = model.AllTeamsReport({});
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    lines = report ? report->lines.size() : 0;
    std::printf("run %d: %.0f ms\n", run + 1, ms);
    if (ms < best) best = ms;
  }
  const int teams = static_cast<int>(model.TeamNumbers().size());
  std::printf("All Teams (Stats) on %d teams, %d player records: %zu lines, best %.0f ms, %.2f ms a team (goal 2000 ms)\n",
              teams, 50000, lines, best, best / teams);
  test::TearDownTestDataRoot();
  return best < 2000 ? 0 : 1;
}
