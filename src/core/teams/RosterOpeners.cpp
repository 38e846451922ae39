/*
 * Looks up a roster command by control name in a constant table and tests its precondition against
 * the listed rows and the highlighted slot, without state of its own.
 */
#include "teams/RosterOpeners.h"

namespace zo {

const RosterOpener* FindRosterOpener(std::string_view control) {
  for (const RosterOpener& o : kRosterOpeners)
    if (control == o.control) return &o;
  return nullptr;
}

std::optional<OpenerRefusal> CheckRosterOpener(const RosterOpener& opener, int rowCount, int selected) {
  switch (opener.need) {
    case OpenerNeed::None: return std::nullopt;
    case OpenerNeed::ListedPlayers:
      if (rowCount == 0) return OpenerRefusal{"This team doesn't have any players!", "No Players"};
      return std::nullopt;
    case OpenerNeed::ListedPlayersPlain:
      if (rowCount == 0) return OpenerRefusal{"There are no players here!", ""};
      return std::nullopt;
    case OpenerNeed::HighlightedPlayer:
      // Slots run from 1 to 30, so 0, meaning no highlight, is refused here.
      if (selected < 1 || selected > 30) return OpenerRefusal{"You must highlight a player!", ""};
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace zo
