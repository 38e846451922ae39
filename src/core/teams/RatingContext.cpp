/*
 * Prepares what the rating routines read, binding a player, his club and the league's era tables
 * and then setting the scale factors from the player's own record.
 */
#include "teams/RatingContext.h"

#include "data/League.h"
#include "data/NumText.h"

namespace zo {

std::string_view TypeLetter(std::string_view type) { return TrimView(type); }

bool IsFortyMinuteType(std::string_view type) {
  const std::string_view t = TypeLetter(type);
  return t == "C" || t == "O";
}

void SetPlayerRatingScales(RatingContext& c) {
  c.RatingYear = c.Player.SeasonYear;
  // Resetting first keeps women's factors from an earlier call from lingering.
  c.LeagueFgaScale = 1;
  c.LeagueFoulScale = 1;
  c.LeagueTwoPointPctScale = 1;
  c.LeagueThreePointPctScale = 1;
  c.GameLengthScale = 1;
  if (TrimView(c.Player.Sex) != "W") return;
  c.LeagueFgaScale = 0.79;
  c.LeagueFoulScale = 0.92;
  c.LeagueTwoPointPctScale = 0.95;
  c.LeagueThreePointPctScale = 0.94;
  // Women's pro games last 40 minutes; 40-minute players are measured per 40 minutes anyway.
  if (!IsFortyMinutePlayer(c.Player)) c.GameLengthScale = 40.0 / 48.0;
}

RatingContext MakeRatingContext(PlayerRecord& player, const TeamRecord& club, const League& league) {
  // The context holds references, so player, club and league must outlive it.
  RatingContext c{player, club, league.ProEraTable, league.CollegeEraTable};
  SetPlayerRatingScales(c);
  return c;
}

}  // namespace zo
