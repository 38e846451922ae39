// Turnovers, steals and blocked shots for seasons that did not record them.
#include <string>

#include "teams/DefaultRatings.h"
#include "teams/RatingMath.h"

namespace zo {

using namespace rating;

namespace {

// A center whose blocks count half as many again while he plays for one club. The name and
// the club's city ship empty: no player is singled out.
constexpr std::string_view kShotBlockerName = "";
constexpr std::string_view kShotBlockerCity = "";

// His club's (or, without a typed total, the era's) rate of a statistic per player-minute.
double ClubRatePerPlayerMinute(const RatingContext& c, int clubTotal, float EraSeasonRecord::*perGame) {
  const bool collegePlayer = TypeLetter(c.Player.PlayerType) == "C";
  const EraSeasonRecord& pro = EraRow(c.ProEraTable, c.RatingYear);
  const EraSeasonRecord& college = EraRow(c.CollegeEraTable, c.RatingYear);
  if (clubTotal != 0) {
    return collegePlayer ? Rate(clubTotal, college.Games * 40.5) / 5 : Rate(clubTotal, pro.Games * 48.5) / 5;
  }
  return collegePlayer ? college.*perGame / 40.0 / 5 : Rate(pro.*perGame, c.GameLengthScale * 48) / 5;
}

}  // namespace

void DefaultTurnovers(RatingContext& c) {
  PlayerRecord& p = c.Player;
  StatLine& s = p.Stats[0];
  if (c.MissingDataCheck && s.Turnovers != 0) return;
  if (CollegeClub(c)) return;
  const double assists = s.Assists;
  const double attempts = s.FieldGoalsAttempted;
  const int year = p.SeasonYear;
  double estimate;
  if (year >= 1973) return;
  if (year >= 1970) estimate = assists * 0.29 + attempts * 0.14;
  else if (year >= 1965) estimate = assists * 0.30 + attempts * 0.15;
  else if (year >= 1960) estimate = assists * 0.31 + attempts * 0.16;
  else estimate = attempts * 0.17 + assists * 0.33;
  s.Turnovers = StoreRounded<std::int16_t>(estimate);
}

void DefaultSteals(RatingContext& c) {
  PlayerRecord& p = c.Player;
  StatLine& s = p.Stats[0];
  if (c.MissingDataCheck && s.Steals != 0) return;
  if (CollegeClub(c)) return;
  double r = ClubRatePerPlayerMinute(c, c.Club.RealTotals[0].Steals, &EraSeasonRecord::Steals);
  switch (p.PrimaryPosition) {
    case 1: r += 0.03; break;
    case 2: r += 0.015; break;
    case 4: r -= 0.015; break;
    case 5: r -= 0.03; break;
    default: break;
  }
  r = Floor(r, 0.01);
  s.Steals = Saturate<std::int16_t>(Int(s.Minutes * r));
}

void DefaultBlockedShots(RatingContext& c) {
  PlayerRecord& p = c.Player;
  StatLine& s = p.Stats[0];
  if (c.MissingDataCheck && s.Blocks != 0) return;
  if (CollegeClub(c)) return;
  double r = ClubRatePerPlayerMinute(c, c.Club.RealTotals[0].Blocks, &EraSeasonRecord::Blocks);
  switch (p.PrimaryPosition) {
    case 1: r *= 0.15; break;
    case 2: r *= 0.25; break;
    case 3: r *= 0.4; break;
    case 4: r *= 1.2; break;
    case 5: {
      const int height = p.HeightFeet * 12 + p.HeightInches;
      if (height >= 85) r *= 3.5;
      else if (height <= 79) r *= 2.2;
      else r *= 2.8;
      if (!kShotBlockerName.empty() && RTrim(p.FirstName) + " " + RTrim(p.LastName) == kShotBlockerName &&
          RTrim(c.Club.City) == kShotBlockerCity)
        r *= 1.5;
      break;
    }
    default: break;
  }
  r = Floor(r, 0.0001);
  s.Blocks = Saturate<std::int16_t>(Int(s.Minutes * r));
}

}  // namespace zo
