// One season of a rostered player's development: positions, ratings and a projected real line.
#include <algorithm>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "data/Random.h"
#include "data/TeamRecord.h"
#include "league/NewSeason.h"
#include "league/NewSeasonSteps.h"
#include "session/Session.h"

namespace zo {

using new_season::Count;

namespace {

// The new season's average over the old one's; an old average of 0 leaves the value as it is.
double EraFactor(float now, float before) { return before != 0 ? static_cast<double>(now) / before : 1.0; }

// The growth (or decline) steps of the age curve.
struct Trend {
  // Quality, games and minutes steps multiply, so 1 means no change. Shooting steps are added to a
  // made/attempts ratio, so there 0 means no change. The plain value is the frequent small step
  // and the Big one the rare large step.
  double quality = 1, qualityBig = 1;
  double shooting = 0, shootingBig = 0;
  int shootingBigChance = 50;
  double games = 1, gamesBig = 1;
  double minutes = 1, minutesBig = 1;
};
constexpr Trend kGrowth{1.007, 1.03, 0.003, 0.01, 50, 1.03, 1.1, 1.03, 1.1};
// A large shooting loss is drawn with RandomNumber(3) against RandomNumber(50) for a large gain,
// so shooting falls off after the peak much faster than it builds up before it.
constexpr Trend kDecline{0.99, 0.95, -0.003, -0.01, 3, 0.97, 0.9, 0.97, 0.9};

// What the age curve works on: quality scales the ratings and the counting totals, shooting shifts
// the made ratios, games is a season total and minutes is per game.
struct Projection {
  double quality = 1;
  double shooting = 0;
  double games = 0;
  double minutes = 0;
};

// All eight numbers are drawn whatever hits, so a step takes the same amount from the random
// stream each time. The small and the large step can hit together: quality then grows by 1.007 *
// 1.03, about 1.037.
void AgeStep(RandomSource& random, const Trend& t, Projection& p) {
  const int q1 = random.RandomNumber(3);
  if (q1 == 1) p.quality *= t.quality;
  const int q2 = random.RandomNumber(50);
  if (q2 == 1) p.quality *= t.qualityBig;
  const int s1 = random.RandomNumber(3);
  if (s1 == 1) p.shooting += t.shooting;
  const int s2 = random.RandomNumber(t.shootingBigChance);
  if (s2 == 1) p.shooting += t.shootingBig;
  const int g1 = random.RandomNumber(3);
  if (g1 == 1) p.games *= t.games;
  const int g2 = random.RandomNumber(50);
  if (g2 == 1) p.games *= t.gamesBig;
  const int m1 = random.RandomNumber(3);
  if (m1 == 1) p.minutes *= t.minutes;
  const int m2 = random.RandomNumber(50);
  if (m2 == 1) p.minutes *= t.minutesBig;
}

// A floor of an attempts-like count: when it is below `few` and its rate per 48 minutes below
// the share `rate` of a player's part of the league's figure, it becomes a share `set` of it.
// Returns whether it was raised.
bool Floor(RandomSource& random, std::int16_t& value, double m, double perPlayer, double fewBase, double fewSpread,
           double rateBase, double rateSpread, double setBase, double setSpread) {
  // Both numbers are drawn before the test because && would skip the second one when the first
  // comparison fails. The third is drawn only when the count is replaced. The division needs m
  // above 0, which the caller's minutes test ensures.
  const double r1 = random.Next();
  const double r2 = random.Next();
  if (!(value < fewBase + fewSpread * r1 && value / m < perPlayer * (rateBase + rateSpread * r2))) return false;
  const double r3 = random.Next();
  // With 960 minutes m is 20; a league figure of 85 attempts gives 17 a player, so shares of 0.1 +
  // 0.1 * 0.5 make 20 * 17 * 0.15 = 51 attempts.
  value = Count(Int(m * perPlayer * (setBase + setSpread * r3) + 0.5));
  return true;
}

// A made count below 85 % of the league's rate (and below `few`) is raised to 80..92 % of it.
void MadeFloor(RandomSource& random, std::int16_t& made, std::int16_t attempts, float leagueMade, float leagueAttempts,
               int few) {
  if (attempts <= 0 || leagueAttempts <= 0) return;  // no percentage to test: the made count stays
  const double leagueRate = static_cast<double>(leagueMade) / leagueAttempts;
  if (!(Percentage(made, attempts) < 0.85 * leagueRate && made < few)) return;
  const double r = random.Next();
  // For 6 made of 20 in a league shooting 0.45, the rate 0.30 is under 0.3825; with r = 0.5 the
  // new count is 0.86 * 20 * 0.45 + 0.5 = 8.24, stored as 8.
  made = Count(Int((0.8 + 0.12 * r) * attempts * leagueRate + 0.5));
}

}  // namespace

// Each attempts floor has to run before its made floor, which reads the attempts just stored.
// Threes and blocks have no floor.
void ApplyRegularPlayerFloors(RandomSource& random, const EraSeasonRecord& league, StatLine& l) {
  const int regular = random.RandomNumber(20);
  if (!(l.Minutes > 20 + regular)) return;
  const double m = l.Minutes / 48.0;
  // The league figures are divided among the five players on the court, which matches a rate per
  // 48 minutes.
  const auto share = [](float x) { return x / 5.0; };
  Floor(random, l.FieldGoalsAttempted, m, share(league.Fga), 25, 25, 0.1, 0.1, 0.1, 0.1);
  MadeFloor(random, l.FieldGoalsMade, l.FieldGoalsAttempted, league.Fgm, league.Fga, 10);
  Floor(random, l.FreeThrowsAttempted, m, share(league.Fta), 15, 15, 0.1, 0.1, 0.1, 0.1);
  MadeFloor(random, l.FreeThrowsMade, l.FreeThrowsAttempted, league.Ftm, league.Fta, 20);
  if (Floor(random, l.Rebounds, m, share(league.Rebounds), 5, 5, 0.1, 0.1, 0.1, 0.1))
    l.OffensiveRebounds = Count(Int(0.3 * l.Rebounds + 0.5));
  Floor(random, l.Assists, m, share(league.Assists), 5, 5, 0.1, 0.1, 0.1, 0.1);
  Floor(random, l.Steals, m, share(league.Steals), 5, 5, 0.1, 0.1, 0.1, 0.1);
  // Unlike the floors above, turnovers are measured against more than an average share: 1.2 to 1.7
  // times it.
  Floor(random, l.Turnovers, m, share(league.Turnovers), 5, 5, 1.2, 0.5, 1.2, 0.5);
  Floor(random, l.PersonalFouls, m, share(league.PersonalFouls), 5, 5, 0.7, 0.5, 0.8, 0.4);
}

// The season year must be set before the call, since it picks both era rows. The order of the
// blocks matters: playing time and age curve settle the projection, the ratings and the line use
// it, and the floors, the scoring cut and the caps then correct the finished line. Moving a draw
// changes every later result of the same seed.
void DevelopPlayer(RandomSource& random, const EraTable& pro, PlayerRecord& player) {
  const int year = player.SeasonYear;
  const EraSeasonRecord& now = EraRow(pro, year);
  const EraSeasonRecord& before = EraRow(pro, year - 1);

  new_season::DriftPositions(random, player, new_season::kAgeingPositionChances);

  // Player factors.
  Projection proj;
  double peakAge;
  {
    const double r1 = random.Next();
    const double r2 = random.Next();
    // The difference of two draws centres on 0, so peaks gather around 29 and thin out towards 2.5
    // years either side. The same pattern gives the other variations here their spread.
    peakAge = 29 + 2.5 * (r1 - r2);
    const double r3 = random.Next();
    const double r4 = random.Next();
    proj.quality = 1 + 0.05 * (r3 - r4);
    const double r5 = random.Next();
    const double r6 = random.Next();
    proj.shooting = 0.011 * (r5 - r6);
    const int chance = random.RandomNumber(5);
    if (chance == 1) {
      const double r7 = random.Next();
      const double r8 = random.Next();
      proj.shooting += 0.021 * (r7 - r8);
    }
  }

  // Playing time.
  const StatLine old = player.Stats[0];
  // The 0.1 keeps the division defined for a player without games, whose average is then 0.
  const double oldMinuteAve = old.Minutes / (old.Games + 0.1);
  {
    const double r1 = random.Next();
    const double r2 = random.Next();
    proj.games = old.Games * (1 + 0.2 * (r1 - r2));
    const int chance = random.RandomNumber(50);
    if (chance == 1) {
      const double r = random.Next();
      // On this rare draw last season's games are ignored: the new figure is 30 to 100 % of the
      // league's season length.
      proj.games = (0.3 + 0.7 * r) * now.Games;
    }
    const double r3 = random.Next();
    const double r4 = random.Next();
    proj.minutes = oldMinuteAve * (1 + 0.2 * (r3 - r4));
    const int change = random.RandomNumber(50);
    const double r = random.Next();
    // The threshold number is drawn even when change is not 1. Players who averaged little keep
    // their projection; the others get a fresh 15 to 43 minutes.
    if (change == 1 && oldMinuteAve > 15 + 10 * r) {
      const double r5 = random.Next();
      proj.minutes = 15 + 28 * r5;
    }
  }

  // The age curve around the peak.
  const int peak = static_cast<int>(Int(peakAge + 0.5));
  const int age = player.Age;
  // One step is taken for each year between the player's age and the peak, all within this one
  // season. With a peak of 29, a player of 22 takes seven growth steps (23 to 29), one of 33 takes
  // four decline steps (29 to 32), and one of 29 takes none.
  for (int i = 18; i <= peak; ++i)
    if (i > age) AgeStep(random, kGrowth, proj);
  for (int i = peak; i <= 65; ++i)
    if (i < age) AgeStep(random, kDecline, proj);

  // Playing-time limits.
  {
    const int season = now.Games;
    if (proj.games > season) {
      const int n = random.RandomNumber(3);
      // A total over the season length is redrawn close to it: 82 games and n = 2 give 81.
      proj.games = season - 3 + n;
    }
    const int few = random.RandomNumber(3);
    if (proj.games <= 10 + few) {
      const int n = random.RandomNumber(5);
      proj.games = 8 + n;
    }
    // The minutes limits redraw instead of clamping, so a result may still lie a little past the
    // limit: 42 to 46 here, 8 to 12 below.
    if (proj.minutes > 44) {
      const double r = random.Next();
      proj.minutes = 42 + 4 * r;
    }
    if (proj.minutes < 10) {
      const double r = random.Next();
      proj.minutes = 8 + 4 * r;
    }
  }

  // This has to follow the age curve, so that the ratings move with the same final quality as the
  // projected counts.
  new_season::VaryInsideAndRatings(random, player, proj.quality);

  // The projected line.
  StatLine& l = player.Stats[0];
  // From here l overwrites the stored line, while old is a copy that still holds last season's
  // numbers. The added 1 avoids dividing by 0 minutes.
  const double oldMinuteTot = old.Minutes + 1.0;
  l.Games = Count(proj.games);
  // The minutes come from the unrounded projection, not from the stored game count.
  l.Minutes = Count(proj.games * proj.minutes);
  // The share of last season's minutes he now plays, which scales his totals: 2132 new minutes
  // after 2400 give 2132 / 2401, about 0.89.
  const double j = l.Minutes / oldMinuteTot;
  const double g = old.FieldGoalsMade / (old.FieldGoalsAttempted + 1.0);
  const double t = old.ThreesMade / (old.ThreesAttempted + 1.0);
  const double f = old.FreeThrowsMade / (old.FreeThrowsAttempted + 1.0);
  const double q = proj.quality;
  const double sq = proj.shooting;
  {
    const double r1 = random.Next();
    const double r2 = random.Next();
    l.FieldGoalsAttempted =
        Count(EraFactor(now.Fga, before.Fga) * (1 + 0.02 * (r1 - r2)) * old.FieldGoalsAttempted * j * q);
    // The made count is worked out from the new attempts, so playing time and quality reach it
    // through them. Count holds the result at 0 if the shooting change outweighs a very low ratio.
    l.FieldGoalsMade = Count(EraFactor(now.Fgm, before.Fgm) * (g + sq) * l.FieldGoalsAttempted);
  }
  {
    double made = 1;
    // When either season has no league threes, the attempts stay at last season's number and no
    // numbers are drawn.
    if (now.ThreesAttempted > 0 && before.ThreesAttempted > 0) {
      const double r1 = random.Next();
      const double r2 = random.Next();
      l.ThreesAttempted = Count((1 + 0.02 * (r1 - r2)) * j * old.ThreesAttempted * q *
                                EraFactor(now.ThreesAttempted, before.ThreesAttempted));
      made = EraFactor(now.ThreesMade, before.ThreesMade);
    }
    l.ThreesMade = Count((t + sq) * l.ThreesAttempted * made);
  }
  {
    const double r1 = random.Next();
    const double r2 = random.Next();
    l.FreeThrowsAttempted =
        Count(EraFactor(now.Fta, before.Fta) * (1 + 0.03 * (r1 - r2)) * old.FreeThrowsAttempted * j * q);
    // Free throws take half of the shooting change: a shift of 0.02 moves this ratio by 0.01.
    l.FreeThrowsMade = Count(EraFactor(now.Ftm, before.Ftm) * (f + sq / 2) * l.FreeThrowsAttempted);
  }
  {
    struct Projected {
      std::int16_t StatLine::*field;
      float now, before;
    };
    const Projected counts[] = {{&StatLine::Assists, now.Assists, before.Assists},
                                {&StatLine::Steals, now.Steals, before.Steals},
                                {&StatLine::Blocks, now.Blocks, before.Blocks},
                                {&StatLine::PersonalFouls, now.PersonalFouls, before.PersonalFouls},
                                {&StatLine::Turnovers, now.Turnovers, before.Turnovers},
                                {&StatLine::Rebounds, now.Rebounds, before.Rebounds},
                                {&StatLine::OffensiveRebounds, now.OffensiveRebounds, before.OffensiveRebounds}};
    // The table order is also the draw order. 400 assists with j = 0.89, quality 1.02, an
    // unchanged era and equal draws become about 363.
    for (const Projected& c : counts) {
      const double r1 = random.Next();
      const double r2 = random.Next();
      l.*c.field = Count(EraFactor(c.now, c.before) * (1 + 0.02 * (r1 - r2)) * (old.*c.field) * j * q);
    }
  }

  ApplyRegularPlayerFloors(random, now, l);

  // High scorers come down a little.
  {
    const double scoring = l.Points() / (l.Games + 0.1);
    const double r1 = random.Next();
    if (scoring > 25 + 10 * r1) {
      const double r2 = random.Next();
      double factor = 0.85 + 0.1 * r2;
      const double r3 = random.Next();
      if (scoring > 35 + 10 * r3) factor *= 0.95;
      const double r4 = random.Next();
      if (scoring > 40 + 10 * r4) factor *= 0.95;
      // Attempts and made counts shrink by one factor, so the percentages stay nearly the same. At
      // 46 points a game with every draw 0.5, the limits 30, 40 and 45 are all passed and the
      // factor is 0.9 * 0.95 * 0.95, about 0.81.
      for (std::int16_t* v : {&l.FieldGoalsAttempted, &l.FieldGoalsMade, &l.ThreesAttempted, &l.ThreesMade,
                              &l.FreeThrowsAttempted, &l.FreeThrowsMade})
        *v = Count(*v * factor);
    }
  }

  // Rebounding and passing caps against twice and three times a player's share of the league's.
  {
    const double rebounds = now.Rebounds / 5.0;
    const int from = random.RandomNumber(7);
    if (year >= 1965 + from && rebounds > 0) {
      const double b = l.Rebounds / (l.Minutes + 1.0) * 48;
      if (b > 2 * rebounds && b > 0) {
        const double r1 = random.Next();
        const double r2 = random.Next();
        // The factor brings the rate to about twice the share: with a share of 10 and a rate of
        // 30, equal draws give 20 / 30. Offensive rebounds take the same factor and so keep their
        // part of the total.
        const double factor = (1 + 0.03 * (r1 - r2)) * 2 * rebounds / b;
        l.Rebounds = Count(l.Rebounds * factor);
        l.OffensiveRebounds = Count(l.OffensiveRebounds * factor);
      }
    }
    const double assists = now.Assists / 5.0;
    const double a = l.Assists / (l.Minutes + 1.0) * 48;
    // An era without assists on record has nothing to cap against (a factor of 0 would wipe them).
    if (assists > 0 && a > 3 * assists && a > 0) {
      const double r1 = random.Next();
      const double r2 = random.Next();
      l.Assists = Count(l.Assists * (1 + 0.03 * (r1 - r2)) * 3 * assists / a);
    }
  }
}

void AgeExistingPlayer(NewSeasonContext& context, int side, int slot) {
  Session& s = context.Working;
  // An out-of-range side or slot is moved to the nearest valid one, so the wrong player may be
  // developed but the access stays inside the array. The reference changes the roster entry in
  // place.
  PlayerRecord& player = s.Rosters[static_cast<std::size_t>(std::clamp(side, 0, 3))][std::clamp(slot, 1, 30)];
  const int team = player.TeamNumber;
  // A player whose team number is no league slot, such as a free agent with 999, has no team
  // record to read and takes the year of the season being built.
  player.SeasonYear = team >= 1 && team <= kLeagueTeamSlots
                          ? s.league.TeamTable[static_cast<std::size_t>(team)].SeasonYear
                          : static_cast<std::int16_t>(context.NewSeasonYear);
  DevelopPlayer(context.Random, s.league.ProEraTable, player);
}

}  // namespace zo
