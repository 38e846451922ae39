/*
 * Offers the choices for correcting the situation and applies the chosen one to the sides and the
 * game state; both functions rely on the same item order.
 */
#include "game/manualentry/ManualEntryReset.h"

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

std::vector<std::string> ManualEntryResetItems(const Session& s) {
  return {"No Change", Trim(SideTeam(s, 1).City) + " Possession", Trim(SideTeam(s, 2).City) + " Possession",
          "Jump Ball"};
}

bool ManualEntryResetChosen(Session& s, int index) {
  Game& g = s.game;
  if (index == 1 || index == 2) {
    g.OffenseSide = static_cast<std::int16_t>(index);
    // Both sides are set together so that they never name the same team.
    g.DefenseSide = static_cast<std::int16_t>(index == 1 ? 2 : 1);
    g.GameState = "OFFENSE";
  } else if (index == 3) {
    g.GameState = "JUMPBALL-1";  // the sides stay: the tip decides the ball
  } else {
    return false;
  }
  return true;
}

}  // namespace zo
