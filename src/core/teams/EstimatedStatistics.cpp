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

// An estimate is left out on a college club, and, asked for missing data only, where the
// statistic was recorded.
bool KeepsRecorded(const RatingContext& c, std::int16_t recorded) {
  return (c.MissingDataCheck && recorded != 0) || CollegeClub(c);
}

}  // namespace

void DefaultTurnovers(RatingContext& c) {
  PlayerRecord& p = c.Player;
  StatLine& s = p.Stats[0];
  if (KeepsRecorded(c, s.Turnovers)) return;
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

namespace {

// The pattern of steals and blocks: his minutes times his club's (or the era's) rate per
// player-minute, adjusted for his position and raised to a floor.
template <class AdjustForPosition>
void EstimateFromClubRate(RatingContext& c, std::int16_t StatLine::*statistic,
                          std::int16_t TeamTotalsRecord::*clubTotal, float EraSeasonRecord::*perGame, double floor,
                          AdjustForPosition adjust) {
  StatLine& s = c.Player.Stats[0];
  if (KeepsRecorded(c, s.*statistic)) return;
  double r = ClubRatePerPlayerMinute(c, c.Club.RealTotals[0].*clubTotal, perGame);
  r = Floor(adjust(r), floor);
  s.*statistic = Saturate<std::int16_t>(Int(s.Minutes * r));
}

}  // namespace

void DefaultSteals(RatingContext& c) {
  auto byPosition = [&](double r) {
    switch (c.Player.PrimaryPosition) {
      case 1: return r + 0.03;
      case 2: return r + 0.015;
      case 4: return r - 0.015;
      case 5: return r - 0.03;
      default: return r;
    }
  };
  EstimateFromClubRate(c, &StatLine::Steals, &TeamTotalsRecord::Steals, &EraSeasonRecord::Steals, 0.01, byPosition);
}

void DefaultBlockedShots(RatingContext& c) {
  auto byPositionAndHeight = [&](double r) {
    const PlayerRecord& p = c.Player;
    switch (p.PrimaryPosition) {
      case 1: return r * 0.15;
      case 2: return r * 0.25;
      case 3: return r * 0.4;
      case 4: return r * 1.2;
      case 5: {
        const int height = p.HeightFeet * 12 + p.HeightInches;
        if (height >= 85) r *= 3.5;
        else if (height <= 79) r *= 2.2;
        else r *= 2.8;
        if (!kShotBlockerName.empty() && RTrim(p.FirstName) + " " + RTrim(p.LastName) == kShotBlockerName &&
            RTrim(c.Club.City) == kShotBlockerCity)
          r *= 1.5;
        return r;
      }
      default: return r;
    }
  };
  EstimateFromClubRate(c, &StatLine::Blocks, &TeamTotalsRecord::Blocks, &EraSeasonRecord::Blocks, 0.0001,
                       byPositionAndHeight);
}

}  // namespace zo
