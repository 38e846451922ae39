// The starter league's made-up players against real seasons: the season lines they are made
// with decide how they play, so the best of them must stay within what the best real players
// do, and the league's lines together must add up to the era's team averages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/ProgramStartUp.h"
#include "data/EraTable.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "league/NewLeague.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"

using namespace zo;

namespace {

// The starter league as the first start makes it, from a seeded session, with its players read.
std::unique_ptr<Session> StarterLeague(unsigned seed) {
  auto s = std::make_unique<Session>();
  s->random = std::make_unique<SeededRandom>(seed);
  LoadProgram(*s);
  const NewLeagueResult made = CreateStarterLeague(*s);
  if (made.Outcome != NewLeagueOutcome::Created) ADD_FAILURE() << made.Message;
  LoadPlayerDatabase(s->league);
  return s;
}

double PerGame(int value, const StatLine& line) { return line.Games > 0 ? static_cast<double>(value) / line.Games : 0; }

}  // namespace

TEST(StarterLeagueLines, TheBestPlayersStayWithinTheBestRealOnesAndTheLeagueAddsUpToTheEra) {
  // Season totals of the leagues' players together (a StatLine's 16-bit fields would overflow).
  struct Totals {
    double minutes = 0, fga = 0, fgm = 0, threesAttempted = 0, threesMade = 0, ftm = 0, rebounds = 0, offensive = 0,
           assists = 0;
  } total;
  // Players of 40 games or more whose lines reach 9 three-point attempts a game, and 3.5 threes
  // made a game: real seasons since 2015 have 3 to 6 and 2 to 5 of them. Each such shooter
  // makes a game of ten threes now and then, so too many of them fill a season with such games.
  int volumeShooters = 0, volumeMakers = 0;
  EraSeasonRecord era;
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::ScopedDataRoot root("starter-lines");
    auto s = StarterLeague(seed);
    const League& league = s->league;
    ASSERT_EQ(league.PlayerCount, 480);
    era = EraRow(league.ProEraTable, s->settings.EditionYear);

    // A season's best a game, against the real seasons' records since the three-point line:
    // 37 points, 13.2 three-point attempts, 5.3 threes and 18.7 rebounds. The assists are held
    // to the best passers of the era instead (10.2 to 11.7 a game since 2015; the record is
    // 14.5): a made-up passer of 12.5 a game made twenty games of fifteen assists a season.
    struct Best {
      const char* what;
      double bound;
      double value = 0;
      std::string who;
    };
    Best best[] = {{"points", 36, 0, {}},    {"three-point attempts", 13.5, 0, {}}, {"threes made", 5.3, 0, {}},
                   {"assists", 12, 0, {}}, {"rebounds", 18, 0, {}}};
    for (int record = 1; record <= league.PlayerCount; ++record) {
      const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(record)];
      const StatLine& r = p.Stats[0];
      const double values[] = {PerGame(r.Points(), r), PerGame(r.ThreesAttempted, r), PerGame(r.ThreesMade, r),
                               PerGame(r.Assists, r), PerGame(r.Rebounds, r)};
      for (std::size_t k = 0; k < std::size(best); ++k)
        if (values[k] > best[k].value) {
          best[k].value = values[k];
          best[k].who = Trim(p.FirstName) + " " + Trim(p.LastName) + " (position " +
                        std::to_string(p.PrimaryPosition) + ", " + std::to_string(r.Games) + " games, " +
                        std::to_string(r.Minutes) + " minutes)";
        }
      if (r.Games >= 40) {
        volumeShooters += r.ThreesAttempted >= 9 * r.Games;
        volumeMakers += 2 * r.ThreesMade >= 7 * r.Games;
      }
      total.minutes += r.Minutes;
      total.fga += r.FieldGoalsAttempted;
      total.fgm += r.FieldGoalsMade;
      total.threesAttempted += r.ThreesAttempted;
      total.threesMade += r.ThreesMade;
      total.ftm += r.FreeThrowsMade;
      total.rebounds += r.Rebounds;
      total.offensive += r.OffensiveRebounds;
      total.assists += r.Assists;
    }
    for (const Best& b : best) EXPECT_LT(b.value, b.bound) << b.what << " a game: " << b.who;
  }
  // The four leagues together, at twice the real seasons' most: the made-up leagues still have
  // more of them than real seasons, but no longer three or four times as many.
  EXPECT_LT(volumeShooters, 4 * 12) << "players of 9 three-point attempts a game";
  EXPECT_LT(volumeMakers, 4 * 10) << "players of 3.5 threes made a game";

  // The leagues' lines per 240 minutes (one team's game) against the era's team averages.
  ASSERT_GT(total.minutes, 0);
  const double games = total.minutes / 240.0;
  struct Share {
    const char* what;
    double made, era, tolerance;
  };
  const Share shares[] = {
      {"points", 2 * total.fgm + total.threesMade + total.ftm, 2.0 * era.Fgm + era.ThreesMade + era.Ftm, 0.04},
      {"field-goal attempts", total.fga, era.Fga, 0.05},
      {"three-point attempts", total.threesAttempted, era.ThreesAttempted, 0.05},
      {"threes made", total.threesMade, era.ThreesMade, 0.05},
      {"rebounds", total.rebounds, era.Rebounds, 0.06},
      {"offensive rebounds", total.offensive, era.OffensiveRebounds, 0.06},
      {"assists", total.assists, era.Assists, 0.05},
  };
  for (const Share& share : shares)
    EXPECT_NEAR(share.made / games / share.era, 1.0, share.tolerance)
        << share.what << ": " << share.made / games << " a team game against the era's " << share.era;
}
