// The offense rating, the real-play inside percentage, the six shooting ratings and the
// passing rating.
#include <array>

#include "teams/DefaultRatings.h"
#include "teams/RatingMath.h"

namespace zo {

using namespace rating;

namespace {

bool WomensPlayer(const PlayerRecord& p) { return TrimView(p.Sex) == "W"; }

// Fixed league percentages of college and other 40-minute clubs, whose era rows may hold
// professional figures.
struct LeaguePercentages {
  double FreeThrow, TwoPoint, ThreePoint;
};
// Bands run newest first, and the first test is strict: 1981 gives 0.721 for free throws, while
// 1980 falls to the next band and gives 0.701.
LeaguePercentages FortyMinuteClubPercentages(int seasonYear) {
  if (seasonYear > 1980) return {0.721, 0.441, 0.331};
  if (seasonYear >= 1971) return {0.701, 0.421, 0.301};
  if (seasonYear >= 1961) return {0.691, 0.411, 0.301};
  return {0.681, 0.371, 0.301};
}

}  // namespace

// Rates scoring load with 50 as the league's average or, for a college club, from points per 40
// minutes alone. DefaultShootingFormula reads the OffenseRating stored here, so this has to run
// before it. The college path returns before the context's RatingYear and GameLengthScale are
// touched.
void DefaultScoring(RatingContext& c) {
  PlayerRecord& p = c.Player;
  const StatLine& s = p.Stats[0];

  if (CollegeClub(c)) {
    const int points = s.Points();
    // The extra game keeps the divisor above zero and holds down short seasons. With 400 points in
    // 760 minutes it is 400 / (19 + 1) = 20, and the next two steps make that 80.
    double x = Rate(points, s.Minutes / 40.0 + 1);
    x = x * 10;
    x = x / 2.5;
    if (p.SeasonYear <= 1951) x = x * 1.3;
    if (x < 0) x = 0;
    p.OffenseRating = StoredByte(x);
    return;
  }

  c.RatingYear = p.SeasonYear;
  const EraSeasonRecord& e = PlayerEraRow(c);
  // League fouls per free throw attempted, which turns a player's attempts into trips to the line:
  // at 20 fouls to 25 attempts, his 100 attempts count as 80.
  const double foulRatio = Rate(e.PersonalFouls, e.Fta);
  double league = e.Fga * c.LeagueFgaScale + e.PersonalFouls * c.LeagueFoulScale;
  if (TrimView(p.Sex) == "M") {
    league = league - 0.03 * e.Rebounds;
    league = league + 0.9 * e.Turnovers;
    league = league - 0.9 * e.OffensiveRebounds;
    league = league - 0.05 * e.Fgm;
  }
  league = league / 5;

  double usage = s.FieldGoalsAttempted + s.FreeThrowsAttempted * foulRatio;
  usage = usage - 0.03 * s.Rebounds;
  usage = usage + s.Turnovers;
  usage = usage - 0.8 * s.OffensiveRebounds;
  usage = usage - 0.05 * s.FieldGoalsMade;

  // A zero scale would make the 48-minute game length zero and the division below meaningless. The
  // 1 stays in the context, where DefaultShootingFormula and DefaultPassing multiply by it again.
  if (c.GameLengthScale == 0) c.GameLengthScale = 1;
  // A player without minutes is rated on his season totals.
  if (s.Minutes > 0) {
    const double games = IsFortyMinutePlayer(p) ? s.Minutes / 40.0 : s.Minutes / (c.GameLengthScale * 48);
    usage = usage / games;
  }

  // A usage of 18 against a league figure of 15 gives 1.2 * 50 + 0.5 = 60.5, kept as 60.
  double x = static_cast<double>(Int(Rate(usage, league) * 50 + 0.5));
  if (p.SeasonYear <= 1951) x = x * 1.3;
  p.OffenseRating = StoredByte(Clamp(x, 0, 100));
}

// Builds a multiple of ten from 0 to 90: positions set the start, then statistics move it, assists
// and threes down, offensive rebounds up. For a college club only assists count. During a
// missing-data check a nonzero value is kept as it stands.
void DefaultRealInside(RatingContext& c) {
  PlayerRecord& p = c.Player;
  if (c.MissingDataCheck && p.RealInsidePct != 0) return;
  c.RatingYear = p.SeasonYear;
  const StatLine& s = p.Stats[0];
  const int primary = p.PrimaryPosition;
  const int secondary = p.SecondaryPosition;

  double x = 0;
  if (primary == 3) x = 30;
  else if (primary == 4 || primary == 5) x = 70;
  if (secondary == 1 || secondary == 2) x -= 10;
  else if (secondary == 3 && primary < 3) x += 10;
  else if ((secondary == 4 || secondary == 5) && primary < 4) x += 20;

  const double assists = Rate(s.Assists, s.Minutes + 1.0);
  if (CollegeClub(c)) {
    x -= assists / 0.09 * 20;
  } else {
    const EraSeasonRecord& t = PlayerEraRow(c);
    if (!IsFortyMinutePlayer(p)) {
      const EraSeasonRecord& pro = EraRow(c.ProEraTable, c.RatingYear);
      double m = Rate(pro.OffensiveRebounds / 5.0, pro.Games);
      // m divides below, so a row without offensive rebounds gets a fixed figure.
      if (m == 0) m = 0.32;
      x += Rate(s.OffensiveRebounds, s.Minutes + 1.0) / m * 35;
    }
    x -= Ratio(assists, Rate(t.Assists / 5.0, t.Games)) * 20;

    const double leagueThreeShare = Rate(t.ThreesAttempted, t.Fga);
    if (leagueThreeShare > 0) {
      const double r = Rate(s.ThreesAttempted, s.FieldGoalsAttempted + 1.0) / leagueThreeShare;
      x -= 30 * r;
      if (x > 70 && r > 0.5) x -= 10;
    }
    // Capping first makes the free-throw steps count from 90 at most; d = 0.05 passes three of the
    // four, so 90 becomes 60.
    x = Cap(x, 90);

    if (x >= 80) {
      const double d = Rate(s.FreeThrowsMade, s.FreeThrowsAttempted + 1.0) - Rate(t.Ftm, t.Fta + 1.0);
      for (double step : {-0.02, 0.02, 0.04, 0.06})
        if (d > step) x -= 10;
    }

    if (primary == 1) x = Cap(x, 20);
    if (primary == 2) x = Cap(x, 30);
    if (primary > 2) x = Floor(x, 10);
    if (secondary > 3) x = Floor(x, 10);
    // Coming after the statistics, this holds a 4 or 5 at 50 or more. The three-point steps below
    // keep that, since they start at 80 or above and take off 30 at most.
    if (primary > 3) x = Floor(x, 50);

    // A line with threes but no attempts counted is taken as no three-point share.
    if (x >= 80 && s.ThreesAttempted > 10) {
      const double share = Rate(s.ThreesAttempted, s.FieldGoalsAttempted);
      for (double step : {0.01, 0.015, 0.02})
        if (share > step) x -= 10;
    }
  }

  x = Clamp(x, 0, 90);
  p.RealInsidePct = Saturate<std::uint8_t>(Int(x / 10 + 0.5) * 10);
}

// Compares the player's percentages with the league's on a 0 to 100 scale, which TenthsRating then
// converts. OffenseRating and RealInsidePct must already be set by DefaultScoring and
// DefaultRealInside. Within a rating the caps and floors run in sequence and a later one overrides
// an earlier one, so their order is part of the formula.
void DefaultShootingFormula(RatingContext& c) {
  PlayerRecord& p = c.Player;
  const StatLine& s = p.Stats[0];
  const EraSeasonRecord& t = PlayerEraRow(c);

  const double p3 = Rate(s.ThreesMade, s.ThreesAttempted + 1.0);
  const double p2 = Rate(s.FieldGoalsMade - s.ThreesMade, s.FieldGoalsAttempted + 1.0 - s.ThreesAttempted);
  const double pft = Rate(s.FreeThrowsMade, s.FreeThrowsAttempted + 1.0);

  double l3, l2, lft;
  if (!FortyMinuteClub(c)) {
    l3 = Rate(t.ThreesMade, t.ThreesAttempted + 1.0);
    l2 = Rate(static_cast<double>(t.Fgm) - t.ThreesMade, static_cast<double>(t.Fga) - t.ThreesAttempted);
    lft = Rate(t.Ftm, t.Fta + 1.0);
  } else {
    const LeaguePercentages fixed = FortyMinuteClubPercentages(p.SeasonYear);
    lft = fixed.FreeThrow;
    l2 = fixed.TwoPoint;
    l3 = fixed.ThreePoint;
  }
  l2 = l2 * c.LeagueTwoPointPctScale;
  l3 = l3 * c.LeagueThreePointPctScale;

  const int inside = p.RealInsidePct;  // R
  const int offense = p.OffenseRating;  // O
  const double d2 = p2 - l2;
  const double dft = pft - lft;

  // Free throws.
  double x = Clamp(Ratio(pft, lft) * 50, 0, 100);
  p.DefaultShootingRating = TenthsRating(x);

  // Threes, only in an era that shot them.
  if (t.ThreesAttempted > 5) {
    // Each 0.0021 over the league is worth one point, so 0.021 better gives 60. Fewer than 4
    // attempts then drop it to 0, yet a single make brings back 10, and below 10 attempts 30 is
    // the most.
    x = (p3 - l3) / 0.0021 + 50;
    if (s.ThreesAttempted < 4) x = 0;
    if (x < 10 && s.ThreesMade > 0) x = 10;
    x = Clamp(x, 0, 100);
    if (x > 30 && s.ThreesAttempted < 10) x = 30;
    p.ThreeRating = TenthsRating(x);
  } else {
    p.ThreeRating = 0;
  }

  // Outside.
  x = 30;
  if (s.FreeThrowsAttempted > 10) x = x + dft / 0.00295;
  if (x > 25 && inside < 40) x = x + Ratio(p2, l2 - 0.037) * 100 - 100;
  if (inside <= 10) x = Floor(x, 30);
  else if (inside <= 20) x = Floor(x, 20);
  else if (inside <= 30) x = Floor(x, 10);
  // Poor two-point shooting caps first, so good free throws can lift the result again: d2 of -0.11
  // caps at 30, then dft of 0.05 raises it to 70.
  if (d2 < -0.101) x = Cap(x, 30);
  else if (d2 < -0.071) x = Cap(x, 40);
  else if (d2 < -0.041) x = Cap(x, 50);
  if (dft > 0.061) x = Floor(x, 80);
  else if (dft > 0.046) x = Floor(x, 70);
  else if (dft > 0.031) x = Floor(x, 60);
  else if (dft > 0.015) x = Floor(x, 50);
  else if (dft > 0) x = Floor(x, 40);
  else if (dft > -0.015) x = Floor(x, 30);
  const double threeShare = Rate(s.ThreesAttempted, s.FieldGoalsAttempted + 1.0);
  if (threeShare > 0.02) x = Floor(x, 50);
  else if (threeShare > 0.015) x = Floor(x, 40);
  else if (threeShare > 0.01) x = Floor(x, 30);
  else if (threeShare > 0.005) x = Floor(x, 20);
  else if (threeShare > 0) x = Floor(x, 10);
  if (t.ThreesAttempted > 10) {
    const double relative = Ratio(threeShare, Rate(t.ThreesAttempted, t.Fga));
    if (relative < 0.05) x = Cap(x, 60);
    else if (relative < 0.15) x = Cap(x, 70);
    else if (relative < 0.25) x = Cap(x, 80);
  }
  if (dft < -0.201) x = Cap(x, 10);
  else if (dft < -0.151) x = Cap(x, 20);
  else if (dft < -0.101) x = Cap(x, 30);
  x = Clamp(x, 0, 100);
  // DefaultRealInside stops at 90, so 100 is a value it did not compute; that case is rated 0
  // outside, while an exact 0 for anyone else becomes 10.
  if (inside == 100) x = 0;
  if (x == 0 && inside < 100) x = 10;
  if (inside >= 60) x = Cap(x, 50);
  else if (inside >= 50) x = Cap(x, 60);
  else if (inside >= 40) x = Cap(x, 70);
  else if (inside >= 30) x = Cap(x, 80);
  else if (inside >= 20) x = Cap(x, 90);
  p.OutsideRating = TenthsRating(x);

  // Inside.
  x = (p2 - l2 - 0.035) / 0.0023 + 50;
  // With p2 at l2 + 0.035, offense 60 and inside 60, this is (50 / 3 + 60) * 0.8, about 61.
  x = (x / 3 + offense) * (inside / 75.0);
  if (x < 10 && inside > 0) x = 10;
  x = Clamp(x, 0, 100);
  if (inside == 0) x = 0;
  if (d2 < -0.071) x = Cap(x, 30);
  else if (d2 < -0.041) x = Cap(x, 40);
  else if (d2 < -0.011) x = Cap(x, 50);
  if (inside > 80) x = Floor(x, 40);
  else if (inside > 60) x = Floor(x, 30);
  else if (inside > 40) x = Floor(x, 20);
  else if (inside > 20) x = Floor(x, 10);
  if (offense < 10) x = Cap(x, 50);
  else if (offense < 20) x = Cap(x, 60);
  else if (offense < 30) x = Cap(x, 70);
  else if (offense < 40) x = Cap(x, 80);
  else if (offense < 50) x = Cap(x, 90);
  p.InsideRating = TenthsRating(x);

  // League assists and free-throw attempts per player-minute, and the player's.
  double leagueAssists, leagueFreeThrows;
  if (FortyMinuteClub(c)) {
    leagueAssists = 0.1;
    leagueFreeThrows = 0.09;
  } else {
    const double minutes = IsFortyMinutePlayer(p) ? 40.0 : c.GameLengthScale * 48;
    leagueAssists = Rate(t.Assists, minutes) / 5;
    leagueFreeThrows = Rate(t.Fta, minutes) / 5;
  }
  const double assists = Rate(s.Assists, s.Minutes + 1.0);
  const double freeThrows = Rate(s.FreeThrowsAttempted, s.Minutes + 1.0);

  // Drive.
  x = (90.0 - inside) * offense / 90;
  // Without this test a player with no offense, or with inside at 90, could gain a rating from
  // assists alone.
  if (x > 0) {
    x = x + Ratio(assists, leagueAssists) * 10 - 10;
    if (inside < 30) x = x + Ratio(freeThrows, leagueFreeThrows) * 10 - 10;
  }
  x = Clamp(x, 0, 100);
  if (inside >= 70) x = Cap(x, 20);
  else if (inside >= 60) x = Cap(x, 30);
  else if (inside >= 50) x = Cap(x, 40);
  else if (inside >= 40) x = Cap(x, 50);
  else if (inside >= 30) x = Cap(x, 60);
  else if (inside >= 20) x = Cap(x, 70);
  p.DriveRating = TenthsRating(x);

  // Fastbreak, with the club's pace: its attempts per game against the league's.
  x = (100.0 - inside) * offense / 90;
  if (x > 0) {
    x = x + Ratio(assists, leagueAssists) * 10 - 10;
    x = x + Ratio(freeThrows, leagueFreeThrows) * 10 - 10;
  }
  const int clubAttempts = c.Club.RealTotals[0].FieldGoalsAttempted;
  // Season attempts over games give the club's pace: 7380 in 82 games is 90, and against a league
  // 100 it scales x by 0.9. The tests for zero keep both divisions defined.
  if (clubAttempts > 0 && !c.FictionRatingMode && t.Games > 0 && t.Fga > 0)
    x = x * (static_cast<double>(clubAttempts) / t.Games) / t.Fga;
  x = Clamp(x, 0, 100);
  p.FastbreakRating = TenthsRating(x);

  // Little proof, little rating; and a player who rarely shoots is no great shooter.
  if (s.Minutes < 200) {
    for (std::uint8_t* r : {&p.ThreeRating, &p.OutsideRating, &p.InsideRating, &p.FastbreakRating, &p.DriveRating})
      if (*r > 5) *r = 5;
  }
  int cap = 10;
  if (offense < 20) cap = 5;
  else if (offense < 30) cap = 6;
  else if (offense < 40) cap = 7;
  else if (offense < 50) cap = 8;
  for (std::uint8_t* r : {&p.OutsideRating, &p.InsideRating})
    if (*r > cap) *r = static_cast<std::uint8_t>(cap);
}

// A player at the league's assist rate comes to 36 before pace, which rounds to a rating of 4 (36
// / 10 + 0.5 = 4.1). For a college club 0.09 assists a minute plays that part.
void DefaultPassing(RatingContext& c) {
  PlayerRecord& p = c.Player;
  if (c.MissingDataCheck && p.PassingRating != 0) return;
  const StatLine& s = p.Stats[0];
  const double assists = Rate(s.Assists, s.Minutes + 1.0);

  if (CollegeClub(c)) {
    p.PassingRating = Saturate<std::uint8_t>(Int(assists / 0.09 * 36 / 10 + 0.5));
    return;
  }

  const EraSeasonRecord& t = PlayerEraRow(c);
  const double clubAttempts = c.Club.RealTotals[0].FieldGoalsAttempted;  // F
  // The league's attempts per game against the club's.
  const double pace = Ratio(t.Fga, Rate(clubAttempts, t.Games));

  double x;
  if (!IsFortyMinutePlayer(p)) {
    double a = assists;
    if (WomensPlayer(p) && p.SeasonYear <= 2018) a = a * 1.1;
    x = static_cast<double>(Int(Ratio(a, Rate(t.Assists / 5.0, c.GameLengthScale * 48)) * 36 + 0.5));
    // Outside fiction mode, a club with over 1000 attempts has pace applied here and again below:
    // 1.1 lifts 36 to 39.6, then to 43.56. A club without attempts skips both.
    if (c.GameLengthScale == 1 && !c.FictionRatingMode && clubAttempts > 1000) x = x * pace;
    if (c.GameLengthScale == 1 && clubAttempts > 0) x = x * pace;
  } else {
    x = static_cast<double>(Int(Ratio(assists, t.Assists / 5.0 / 40) * 36 + 0.5));
    if (!c.FictionRatingMode) {
      if (clubAttempts > 1000) x = x * pace;
      if (clubAttempts > 0) x = x * pace;
    }
  }

  if (x < 0) x = 0;
  long long rating = Int(x / 10 + 0.5);
  if (s.Minutes < 150 && rating > 7) rating = 7;
  p.PassingRating = Saturate<std::uint8_t>(rating);
}

}  // namespace zo
