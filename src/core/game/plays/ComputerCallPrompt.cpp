/*
 * Builds the computer coach's prompt line; a prompted side other than 2 counts as side 1.
 */
#include "game/plays/ComputerCallPrompt.h"

#include "session/GameAccess.h"

namespace zo {

ColoredText ComputerCallPrompt(const Session& s) {
  const int side = s.game.PromptedSide == 2 ? 2 : 1;
  const TeamRecord& team = SideTeam(s, side);
  return {"<Computer Call>", true, team.AwayForeColor, team.AwayBackColor};
}

}  // namespace zo
