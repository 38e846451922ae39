// A thousand headless games between test-league teams must look like the league's era: each
// team's per-game points, attempts, rebounds, assists and turnovers within 10 % of the era
// table's averages for the season.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Session.h"
#include "data/EraTable.h"
#include "support/HeadlessGame.h"

using namespace zo;
using zo::test::HeadlessGameResult;
using zo::test::HeadlessGames;

namespace {

struct Averages {
  double points = 0, fga = 0, threes = 0, fta = 0, rebounds = 0, assists = 0, turnovers = 0, possessions = 0;
};

double Possessions(double fga, double oreb, double turnovers, double fta) { return fga - oreb + turnovers + 0.44 * fta; }

void ExpectNear(const char* what, double played, double era, const std::string& where) {
  if (era <= 0) return;
  EXPECT_LE(std::abs(played - era), 0.10 * era) << where << ": " << what << " " << played << " a game, era " << era;
}

void CheckSeason(const zo::test::TestLeagueOptions& options, int games) {
  HeadlessGames league(options);
  const Session& s = league.session();
  const EraTable& table = options.college ? s.league.CollegeEraTable : s.league.ProEraTable;
  const EraSeasonRecord& era = EraRow(table, options.seasonYear);

  Averages sum;
  double oreb = 0;
  int teamGames = 0;
  for (int game = 1; game <= games; ++game) {
    const HeadlessGameResult r = league.Play(static_cast<unsigned>(1000 + game));
    ASSERT_EQ(r.exit, DriverExit::GameOver) << "seed " << 1000 + game;
    for (int side = 1; side <= 2; ++side) {
      const StatLine& t = r.teams[static_cast<std::size_t>(side)];
      sum.points += t.Points();
      sum.fga += t.FieldGoalsAttempted;
      sum.threes += t.ThreesAttempted;
      sum.fta += t.FreeThrowsAttempted;
      sum.rebounds += t.Rebounds;
      sum.assists += t.Assists;
      sum.turnovers += t.Turnovers;
      oreb += t.OffensiveRebounds;
      ++teamGames;
    }
  }
  const double n = teamGames;
  const std::string where = std::string(options.college ? "college " : "pro ") + std::to_string(options.seasonYear);
  ExpectNear("points", sum.points / n, 2.0 * era.Fgm + era.ThreesMade + era.Ftm, where);
  ExpectNear("field-goal attempts", sum.fga / n, era.Fga, where);
  if (era.ThreesAttempted >= 5) ExpectNear("three-point attempts", sum.threes / n, era.ThreesAttempted, where);
  ExpectNear("free-throw attempts", sum.fta / n, era.Fta, where);
  ExpectNear("rebounds", sum.rebounds / n, era.Rebounds, where);
  ExpectNear("assists", sum.assists / n, era.Assists, where);
  ExpectNear("turnovers", sum.turnovers / n, era.Turnovers, where);
  ExpectNear("possessions", Possessions(sum.fga / n, oreb / n, sum.turnovers / n, sum.fta / n),
             Possessions(era.Fga, era.OffensiveRebounds, era.Turnovers, era.Fta), where);
}

}  // namespace

// Disabled until the engine plays to its era (see the game notes in ARCHITECTURE.md).
TEST(WholeGameRealism, DISABLED_AProSeasonPlaysLikeItsEra) { CheckSeason({.teams = 4, .college = false, .seasonYear = 2010}, 1000); }

TEST(WholeGameRealism, DISABLED_AnOldProSeasonPlaysLikeItsEra) {
  CheckSeason({.teams = 4, .college = false, .seasonYear = 1975}, 300);
}
