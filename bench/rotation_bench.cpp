// Times the computer's rotation grid and the dashboard's coaching tools over a league of 720
// teams of 13 players, built under a temporary data root at run time: each team loaded and its
// rotation built (in memory), then the coaching tools with all nine tools checked run over every
// team in one league commit. Goal: the whole run under 5 s. Usage: rotation_bench.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "league/Dashboard.h"
#include "league/RotationGrid.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace {
double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
}  // namespace

int main() {
  zo::test::SetUpTestDataRoot();
  int status = 0;
  {
    const zo::test::TestLeague league =
        zo::test::BuildTestLeague({.teams = 720, .playersPerTeam = 13, .pairSchedule = false});
    auto session = std::make_unique<zo::Session>();
    zo::Session& s = *session;
    zo::test::OpenTestLeague(s, league);
    zo::LoadTeams(s.league);

    const auto loading = std::chrono::steady_clock::now();
    for (int team : league.teams) {
      s.SideTeams[1] = team;
      zo::LoadTeam(s, 1, team);
    }
    const double loads = Seconds(loading);

    const auto start = std::chrono::steady_clock::now();
    long long builds = 0, open = 0;
    std::uint64_t fingerprint = 14695981039346656037ULL;  // of every team's plan, for comparing changes
    for (int team : league.teams) {
      s.SideTeams[1] = team;
      zo::LoadTeam(s, 1, team);
      const zo::RotationBuildResult r = zo::BuildComputerRotations(s, 1, team);
      builds += r.builds;
      open += r.openCount;
      for (const auto& position : s.league.GamePlans[static_cast<std::size_t>(team)].RotationSlots)
        for (const auto& minute : position)
          for (std::uint8_t slot : minute) fingerprint = fingerprint * 1099511628211ULL + slot;
    }
    const double rotations = Seconds(start);

    zo::CoachingTools tools;
    tools.applyTo = zo::ApplyTo::AllTeams;
    tools.checked.fill(true);
    int progressCalls = 0;
    const auto run = std::chrono::steady_clock::now();
    const zo::ToolRunResult result = zo::RunCoachingTools(
        s, tools, [&](int, int, int) { return ++progressCalls > 0; }, {.sync = false});
    const double coaching = Seconds(run);

    std::printf("team loads alone, 720 teams: %.3f s\n", loads);
    std::printf("computer rotations, 720 teams loaded and built: %.3f s (%.2f ms a team; %.2f builds and %.1f open "
                "minutes a team)\n",
                rotations, rotations * 1000 / 720, builds / 720.0, open / 720.0);
    std::printf("rotation plans' fingerprint: %016llx\n", static_cast<unsigned long long>(fingerprint));
    std::printf("coaching tools, all nine over 720 teams in one commit: %.3f s (%d teams saved)\n", coaching,
                result.teams);
    std::printf("whole run: %.3f s (goal: under 5 s)\n", rotations + coaching);
    status = result.ok() && result.teams == 720 ? 0 : 1;
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
