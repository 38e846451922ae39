// Availability, durability, sportsmanship, clutch and dunk.
#include "teams/DefaultRatings.h"
#include "teams/RatingMath.h"

namespace zo {

using namespace rating;

void DefaultAllSeason(RatingContext& c) {
  PlayerRecord& p = c.Player;
  // With the check on, one non-zero field is enough to keep all four, so a partly filled window
  // stays as it is.
  if (c.MissingDataCheck && (p.AvailableStartMonth != 0 || p.AvailableStartDay != 0 || p.AvailableEndMonth != 0 ||
                             p.AvailableEndDay != 0))
    return;
  p.AvailableStartMonth = 1;
  p.AvailableStartDay = 1;
  p.AvailableEndMonth = 12;
  p.AvailableEndDay = 31;
}

void DefaultDurability(RatingContext& c) {
  if (c.MissingDataCheck && c.Player.DurabilityRating != 0) return;
  DefaultDurabilityFormula(c);
}

void DefaultDurabilityFormula(RatingContext& c) {
  PlayerRecord& p = c.Player;
  const int games = p.Stats[0].Games;
  // The months he was available, within the part of the year that games are played.
  const double start = Floor(p.AvailableStartMonth + p.AvailableStartDay / 31.0, 2);
  const double end = Cap(p.AvailableEndMonth + p.AvailableEndDay / 31.0, 7);
  // The lower bound of 30 also covers an end before the start, so the division below never meets
  // zero or a negative span. A full year is cut to months 2 to 7, which gives 150 days.
  const double days = Clamp((end - start) * 30, 30, 180);
  const double factor = FortyMinuteClub(c) ? 4 : 1.8;
  // Over 150 days with factor 1.8, 41 games give 4.92, rounded to 5, and 82 games give 10.
  double x = static_cast<double>(Int(games * factor * 10 / days + 0.5));
  // Replaces the result above: the availability window plays no part here, and 31 games reach 10.
  if (TrimView(p.Sex) == "W") x = 10.0 * games / 31;
  p.DurabilityRating = StoredByte(Clamp(x, 0, 10));
}

void DefaultSportsmanship(RatingContext& c) {
  if (c.MissingDataCheck && c.Player.SportsmanshipRating != 0) return;
  DefaultSportsmanshipFormula(c);
}

void DefaultSportsmanshipFormula(RatingContext& c) {
  PlayerRecord& p = c.Player;
  const StatLine& s = p.Stats[0];
  double x;
  if (!CollegeClub(c)) {
    // Leaves the player's season in the shared context, and the era row below is looked up by it.
    c.RatingYear = p.SeasonYear;
    const double fouls = Rate(s.PersonalFouls, s.Minutes + 1.0) * 48;
    const bool collegePlayer = TypeLetter(p.PlayerType) == "C";
    const EraSeasonRecord& e = EraRow(collegePlayer ? c.CollegeEraTable : c.ProEraTable, c.RatingYear);
    const double eraFouls = e.PersonalFouls / 5.0;
    // Fouling at the era's rate gives 50 and ends as 5; half that rate gives 100 and ends as 10.
    // No fouls takes the middle value, which avoids dividing by zero.
    x = fouls > 0 ? eraFouls / fouls * 50 : 50;
    x = static_cast<double>(Int(x / 10 + 0.5));
    if (x < 1) x = 1;
  } else {
    x = 9 - Rate(s.PersonalFouls, s.Minutes / 40.0 + 1);
    if (x < 1) x = 1;
  }
  p.SportsmanshipRating = StoredByte(Cap(x, 10));
}

void DefaultClutch(RatingContext& c) {
  PlayerRecord& p = c.Player;
  const StatLine& s = p.Stats[0];
  // Builds on OffenseRating, so that must be set first. An offense of 70 with 15 minutes a game at
  // age 22 gives 70 * 0.8 * 0.8 = 44.8, stored as 4.
  double x = p.OffenseRating;
  const double perGame = Rate(s.Minutes, s.Games + 1.0);
  if (perGame > 40) x *= 1.2;
  else if (perGame > 30) x *= 1.1;
  else if (perGame > 20) {
  } else if (perGame > 10) x *= 0.8;
  else x *= 0.5;
  const int age = p.Age;
  // Ages 26 to 30, and 18 or less, leave the value unchanged.
  if (age > 35) x *= 1.2;
  else if (age > 30) x *= 1.1;
  else if (age > 18 && age <= 25) x *= 0.8;
  x = static_cast<double>(Int(x / 10 + 0.5));
  p.ClutchRating = StoredByte(Clamp(x, 0, 10));
}

void DefaultDunk(RatingContext& c) {
  PlayerRecord& p = c.Player;
  const StatLine& s = p.Stats[0];
  const int height = p.HeightFeet * 12 + p.HeightInches;
  // Starts at 10 points per inch above 75; at 75 inches or less it cannot rise above zero, since
  // the later steps only multiply by positive factors.
  double x = (height - 75) * 10.0;
  const double points = Rate(s.Points(), s.Games + 1.0);
  // The steps compound: 30 points a game passes all three, for about 1.33.
  for (double step : {24.0, 27.0, 30.0})
    if (points >= step) x *= 1.1;
  const int age = p.Age;
  // Neutral at 28, 0.64 at 35; the age test also keeps an age of 0 out of the division.
  if (age >= 17) x *= (28.0 / age) * (28.0 / age);
  const double threeShare = Rate(s.ThreesAttempted, s.FieldGoalsAttempted + 1.0);
  // These cuts stack: a share of 0.45 costs a player of 82 inches or less all four (about 0.41), a
  // taller one only the first two (0.64).
  if (threeShare > 0.4) x *= 0.8;
  if (threeShare > 0.3) x *= 0.8;
  if (threeShare > 0.2 && height <= 82) x *= 0.8;
  if (threeShare > 0.1 && height <= 82) x *= 0.8;
  if (Rate(s.Blocks, s.Minutes + 1.0) * 48 > 2) x *= 1.5;
  p.DunkRating = TenthsRating(Clamp(x, 0, 100));
}

}  // namespace zo
