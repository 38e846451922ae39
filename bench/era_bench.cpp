// Plays seeded games of a test league of each season and sets each team's per-game figures
// beside the era table's: rebounds (offensive and defensive), the offense's share of the
// missed shots it rebounds, blocks, misses, field goals, free throws and turnovers. Usage:
// era_bench [games] [years...] (default 1000 games each of 1985, 2000, 2015 and 2022; a first
// number below 1900 is the games). A year given as 9000 + year plays a college league.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/EraTable.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"

namespace {

struct Sums {
  double fga = 0, fgm = 0, fta = 0, ftm = 0, oreb = 0, reb = 0, blocks = 0, turnovers = 0, points = 0;
};

void Row(const char* name, double played, double era) {
  const double off = era > 0 ? 100.0 * (played - era) / era : 0;
  std::printf("  %-28s %7.2f   era %7.2f   %+6.1f %%%s\n", name, played, era, off,
              era > 0 && (off > 10 || off < -10) ? "  <-- outside 10 %" : "");
}

void Season(int year, bool college, int games) {
  zo::test::HeadlessGames league({.teams = 4, .college = college, .seasonYear = year});
  const zo::Session& s = league.session();
  const zo::EraSeasonRecord era = zo::EraRow(college ? s.league.CollegeEraTable : s.league.ProEraTable, year);
  Sums own;
  int teamGames = 0;
  for (int game = 1; game <= games; ++game) {
    const zo::test::HeadlessGameResult r = league.Play(static_cast<unsigned>(1000 + game));
    if (r.exit != zo::DriverExit::GameOver) {
      std::printf("%d: seed %d did not end\n", year, 1000 + game);
      continue;
    }
    for (int side = 1; side <= 2; ++side) {
      const zo::StatLine& t = r.teams[static_cast<std::size_t>(side)];
      own.fga += t.FieldGoalsAttempted;
      own.fgm += t.FieldGoalsMade;
      own.fta += t.FreeThrowsAttempted;
      own.ftm += t.FreeThrowsMade;
      own.oreb += t.OffensiveRebounds;
      own.reb += t.Rebounds;
      own.blocks += t.Blocks;
      own.turnovers += t.Turnovers;
      own.points += t.Points();
      ++teamGames;
    }
  }
  const double n = teamGames > 0 ? teamGames : 1;
  const double dreb = (own.reb - own.oreb) / n, oreb = own.oreb / n;
  const double eraDreb = era.Rebounds - era.OffensiveRebounds;
  std::printf("%s %d: %d games\n", college ? "college" : "pro", year, games);
  Row("offensive rebounds", oreb, era.OffensiveRebounds);
  Row("defensive rebounds", dreb, eraDreb);
  Row("rebounds", own.reb / n, era.Rebounds);
  // Of the rebounds the players took after a side's misses, the offense's part.
  Row("offensive share (%)", 100 * oreb / (oreb + dreb),
      era.Rebounds > 0 ? 100 * era.OffensiveRebounds / era.Rebounds : 0);
  Row("missed field goals", (own.fga - own.fgm) / n, era.Fga - era.Fgm);
  Row("missed free throws", (own.fta - own.ftm) / n, era.Fta - era.Ftm);
  Row("field-goal attempts", own.fga / n, era.Fga);
  Row("blocks", own.blocks / n, era.Blocks);
  Row("turnovers", own.turnovers / n, era.Turnovers);
  Row("points", own.points / n, zo::PointsFrom<double>(era.Fgm, era.ThreesMade, era.Ftm));
}

}  // namespace

int main(int argc, char** argv) {
  int games = 1000;
  std::vector<int> years;
  for (int i = 1; i < argc; ++i) {
    const int v = std::atoi(argv[i]);
    if (v <= 0) continue;
    if (i == 1 && v < 1900) games = v;
    else years.push_back(v);
  }
  if (years.empty()) years = {1985, 2000, 2015, 2022};
  zo::test::SetUpTestDataRoot();
  for (int year : years) Season(year > 9000 ? year - 9000 : year, year > 9000, games);
  zo::test::TearDownTestDataRoot();
  return 0;
}
