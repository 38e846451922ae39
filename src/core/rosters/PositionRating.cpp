/*
 * Blends two defense ratings by position and cuts the result for a poor fit; the session overload
 * finds the record through `SourcePlayer` first.
 */
#include "rosters/PositionRating.h"

#include "rosters/PlayerSource.h"

namespace zo {

double CalculatePositionRating(const PlayerRecord& player, int position) {
  // How much each court position defends inside.
  static constexpr double kInsideWeight[6] = {0, 0.069, 0.044, 0.147, 0.539, 0.739};
  if (position < 1 || position > 5) return 0;
  const double w = kInsideWeight[position];
  // Outside 8 and inside 4 at position 4 give 0.461 * 8 + 0.539 * 4 = 5.844, halved to 2.922 if he
  // isn't listed there.
  double rating = (1 - w) * player.DefenseOutsideRating + w * player.DefenseInsideRating;
  // Each test overrides the one before.
  double penalty = 0.5;
  if (player.PrimaryPosition == position) penalty = 0;
  if (player.SecondaryPosition == position) penalty = 0.02;
  // A position that is both primary and spot therefore costs 0.1, not 0.
  if (player.SpotPosition == position) penalty = 0.1;
  rating = (1 - penalty) * rating;
  if (rating > 10) rating = 10;
  if (rating < 0) rating = 0;
  return rating;
}

double CalculatePositionRating(Session& session, std::string_view mode, int side, int slot, int position) {
  const PlayerRecord* player = SourcePlayer(session, mode, side, slot);
  return player ? CalculatePositionRating(*player, position) : 0.0;
}

}  // namespace zo
