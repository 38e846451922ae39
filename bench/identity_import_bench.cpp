// Times the team identity import on a full league: 720 teams, each loaded, given its
// namesake's identity from another league of 720 teams and saved, all in one league commit.
// Prints the teams matched and the seconds (goal: under one second).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "data/EraTable.h"
#include "league/TeamIdentityImport.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

int main() {
  zo::test::SetUpTestDataRoot();
  const zo::test::TestLeague ours = zo::test::BuildTestLeague({.teams = 720, .playersPerTeam = 12});
  const zo::test::TestLeague theirs = zo::test::BuildTestLeague({.teams = 720, .playersPerTeam = 12, .seed = 9});
  auto s = std::make_unique<zo::Session>();
  zo::LoadEraData(s->league.ProEraTable, s->league.CollegeEraTable, s->settings.EditionYear);
  zo::test::OpenTestLeague(*s, ours);
  zo::LoadTeams(s->league);
  const auto start = std::chrono::steady_clock::now();
  const zo::IdentityImportResult r = zo::ImportTeamIdentity(*s, theirs.folder);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("identity import: %d teams matched, saved %s, %.3f s (goal: under 1 s)\n", r.matched,
              r.saved ? "yes" : "no", seconds);
  zo::test::TearDownTestDataRoot();
  return r.saved ? 0 : 1;
}
