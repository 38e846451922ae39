/*
 * Tells whether the scoreboard style uses team fonts and, after a check of the club's font, gives
 * the name for a side's labels.
 */
#include "game/ScoreboardFonts.h"

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"

namespace zo {

bool ScoreboardUsesTeamFonts(const Session& s) {
  const int style = Setup(s).ScoreboardStyle;
  return style == 1 || style == 2;
}

std::string SetScoreboardTeamFonts(Session& s, int side, const FontNameCheck& accepts) {
  if (side < 1 || side > 2) return kDefaultTeamFont;
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  SetTeamFont(s.league, team, accepts);
  // Without a game plan for the team there is no name to read, so the default is given.
  if (team < 0 || static_cast<std::size_t>(team) >= s.league.GamePlans.size()) return kDefaultTeamFont;
  return Trim(s.league.GamePlans[static_cast<std::size_t>(team)].FontName);
}

}  // namespace zo
