#include "rosters/GameSides.h"

#include "session/Session.h"
#include "data/NumText.h"

namespace zo {

int PlayersOfSide(const Session& session, int side) {
  if (side < 1 || side > 2) return 0;
  const int team = session.SideTeams[static_cast<std::size_t>(side)];
  if (team <= 0) return 0;
  const RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  int n = 0;
  for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k)
    if (block[k].TeamNumber == team && block[k].RecordNumber > 0) ++n;
  return n;
}

std::string SidesCannotPlay(const Session& session) {
  for (int side = 1; side <= 2; ++side) {
    const int players = PlayersOfSide(session, side);
    if (players >= kPlayersOnCourt) continue;
    const int team = session.SideTeams[static_cast<std::size_t>(side)];
    std::string name;
    if (team >= 1 && static_cast<std::size_t>(team) < session.league.TeamTable.size()) {
      const TeamRecord& t = session.league.TeamTable[static_cast<std::size_t>(team)];
      name = NameForMessage(Trim(t.City) + " " + Trim(t.Nickname), "");
    }
    if (name.empty()) name = side == 1 ? "The visiting team" : "The home team";
    return name + " cannot field five players (" + std::to_string(players) + " on the roster), so the game is not played.";
  }
  return {};
}

}  // namespace zo
