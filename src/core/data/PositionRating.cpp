#include "data/PositionRating.h"

#include <array>

#include "data/PlayerRecord.h"
#include "data/PlayerSource.h"

namespace zo {

double CalculatePositionRating(const PlayerRecord& player, int position) {
  if (position < 1 || position > 5) return 0;
  // How much each position defends inside, point guard to center.
  static constexpr std::array<double, 6> kInsideWeight = {0, 0.069, 0.044, 0.147, 0.539, 0.739};
  const double w = kInsideWeight[static_cast<std::size_t>(position)];
  double rating = (1 - w) * player.DefenseOutsideRating + w * player.DefenseInsideRating;
  // Each later test overrides the one before, so a position listed twice takes the later penalty.
  double penalty = 0.5;
  if (player.PrimaryPosition == position) penalty = 0;
  if (player.SecondaryPosition == position) penalty = 0.02;
  if (player.SpotPosition == position) penalty = 0.1;
  rating *= 1 - penalty;
  if (rating > 10) rating = 10;
  if (rating < 0) rating = 0;
  return rating;
}

double CalculatePositionRating(Session& session, std::string_view mode, int side, int slot, int position) {
  const PlayerRecord* player = SourcePlayer(session, mode, side, slot);
  return player ? CalculatePositionRating(*player, position) : 0.0;
}

}  // namespace zo
