#pragma once
// What every default rating routine reads besides the player himself: his club, the era
// tables, the season whose league averages he is measured against, the women's and
// game-length scale factors, and the two switches that change a routine's behaviour.
//
// A context rates one player record wherever it lives (a roster block, a generated player,
// a rookie): the routines read and write `Player` only and take everything else from here.
#include <string_view>

#include "data/EraTable.h"
#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"

namespace zo {

struct League;

struct RatingContext {
  PlayerRecord& Player;
  // `TeamTable[CurrentTeam]`: the club whose type, sex, season and real totals are consulted.
  const TeamRecord& Club;
  const EraTable& ProEraTable;
  const EraTable& CollegeEraTable;
  // The season whose era row the routines use; several routines set it from the player's
  // season year before they read it.
  int RatingYear = 0;
  double LeagueFgaScale = 1;
  double LeagueFoulScale = 1;
  double LeagueTwoPointPctScale = 1;
  double LeagueThreePointPctScale = 1;
  double GameLengthScale = 1;
  // Set while a generated player is rated: the club's real totals are not consulted.
  bool FictionRatingMode = false;
  // "Create Missing Data Only!": the routines that honour it leave a set rating alone.
  bool MissingDataCheck = false;
};

// A player or club of type "C" (college) or "O" (Olympic or other 40-minute league).
bool IsFortyMinuteType(std::string_view type);
inline bool IsFortyMinutePlayer(const PlayerRecord& p) { return IsFortyMinuteType(p.PlayerType); }
// The type letter of a player or club without blanks ("" when none).
std::string_view TypeLetter(std::string_view type);

// The per-player set-up a rating run does before the routines: `RatingYear` from the
// player's season, the five factors 1, and the women's factors for a women's player
// (0.79, 0.92, 0.95, 0.94, and a game length of 40/48 unless she plays 40-minute games).
void SetPlayerRatingScales(RatingContext& context);

// A context for `player` on `club` measured against `league`'s era tables, set up as above.
RatingContext MakeRatingContext(PlayerRecord& player, const TeamRecord& club, const League& league);

}  // namespace zo
