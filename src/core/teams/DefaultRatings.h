#pragma once
// The default ratings and estimated statistics of one player, derived from his real-season
// line (`Stats[0]`) measured against the league averages of his era. Each routine rates
// `context.Player` under the context and writes only the fields its comment names.
//
// Era rows come from `EraRow`, so a season outside the tables takes the nearest filled one;
// where an era or club divisor is still zero the routine uses a neutral comparison (the
// player counts as average) and never fails. Values are held to their field's range.
#include "teams/RatingContext.h"

namespace zo {

// ---- offense and shooting ----

// `OffenseRating` (0..100 shown divided by 10): the player's shots, free-throw trips and
// turnovers per 48 (or 40) minutes against an average player's. College clubs use points per
// 40 minutes with no upper limit. Sets `RatingYear` outside the college-club branch. Always
// recomputes, whatever the missing-data switch.
void DefaultScoring(RatingContext& context);

// `RealInsidePct` (0..90 in steps of 10): how much of his play is inside, from his positions,
// offensive rebounds, assists, threes and free throws. Sets `RatingYear`.
void DefaultRealInside(RatingContext& context);

// The six shooting ratings (free throw, three, outside, inside, drive, fastbreak; 0..10).
// Reads the offense rating and the real-play inside percentage, so those come first.
void DefaultShootingFormula(RatingContext& context);

// `PassingRating`: assists per minute against the era's assists per player-minute, adjusted
// for the club's pace.
void DefaultPassing(RatingContext& context);

// ---- rebounding and defense ----

// `DefensiveReboundRating` and `OffensiveReboundRating`.
void DefaultRebounding(RatingContext& context);

// The three base defense ratings (man, inside, forcing turnovers), then the positional
// outside and inside ratings derived from them.
void DefaultDefense(RatingContext& context);

// ---- availability, durability, sportsmanship, clutch, dunk ----

// Available the whole season: month 1 day 1 to month 12 day 31.
void DefaultAllSeason(RatingContext& context);
// `DurabilityRating` from games played against the part of the season he was available;
// the wrapper honours the missing-data switch, the formula always recomputes.
void DefaultDurability(RatingContext& context);
void DefaultDurabilityFormula(RatingContext& context);
// `SportsmanshipRating` from his personal fouls against the era's; wrapper and formula as
// above. The formula sets `RatingYear` for a club that is not a college club.
void DefaultSportsmanship(RatingContext& context);
void DefaultSportsmanshipFormula(RatingContext& context);

// `ClutchRating` from the offense rating, minutes per game and age.
void DefaultClutch(RatingContext& context);
// `DunkRating` from height, scoring, age, three-point share and blocks.
void DefaultDunk(RatingContext& context);

// ---- estimated statistics of seasons that did not record them ----

// Turnovers of the real-season line from assists and attempts, for seasons before 1973.
void DefaultTurnovers(RatingContext& context);
// Steals and blocked shots of the real-season line from his minutes and his club's (or the
// era's) rate per player-minute, by position.
void DefaultSteals(RatingContext& context);
void DefaultBlockedShots(RatingContext& context);

}  // namespace zo
