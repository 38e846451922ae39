/*
 * Works out which side the matchup controls may change and applies the coach's changes to that
 * side's DefensiveMatchups or to its club's game plan. Each change checks the side again, so the 0
 * that the two side lookups give for "nobody" passes through harmlessly as no change.
 */
#include "game/plays/MatchupChoices.h"

#include <utility>

#include "session/GameAccess.h"
#include "engine/ShotSelection.h"

namespace zo {

namespace {
bool IsSide(int side) { return side == 1 || side == 2; }
}  // namespace

int MatchupSide(const Session& s) {
  const Game& g = s.game;
  const GameCode& state = g.GameState;
  int side = 0;
  if (state.IsOneOf({"OFFENSE", "OFFREB", "FASTBREAK", "FREETHROW-SHOOT", "TIMEOUT-OFFENSE", "DEADBALL-OFFENSE",
                     "QUARTER-OFFENSE"}))
    side = g.OffenseSide;
  else if (state.IsOneOf({"DEFENSE", "DEFENSE-CALL", "FREETHROW-WAIT", "TIMEOUT-DEFENSE", "DEADBALL-DEFENSE",
                          "QUARTER-DEFENSE"}))
    side = g.DefenseSide;
  else if (state == "JUMPBALL-1")
    side = 1;
  else if (state == "JUMPBALL-2")
    side = 2;
  return IsSide(side) ? side : 0;
}

// Differs from MatchupSide in states such as "DEFENSE-CALL" and "TIMEOUT-DEFENSE", where a drag
// follows the prompted side.
int DragMatchupSide(const Session& s) {
  const Game& g = s.game;
  const int side = g.GameState.IsOneOf({"DEFENSE", "FREETHROW-WAIT", "DEADBALL-DEFENSE"}) ? g.DefenseSide : g.PromptedSide;
  return IsSide(side) ? side : 0;
}

void MatchByPositionChosen(Session& s, int side) {
  if (!IsSide(side)) return;
  auto& matchups = s.game.Side(side).DefensiveMatchups;
  for (int p = 1; p <= 5; ++p) matchups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
}

void ComputerSuggestChosen(Session& s, int side) {
  if (!IsSide(side)) return;
  // The suggestion routine takes no side argument; the side is handed over in CurrentSide, which
  // stays changed afterwards.
  s.game.CurrentSide = static_cast<std::int16_t>(side);
  SuggestDefensiveMatchups(s);
}

void ComputerMatchupsChosen(Session& s, int side, bool on) {
  if (!IsSide(side)) return;
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  auto& plans = s.league.GamePlans;
  // A side without a valid club index has no plan to write to.
  if (team < 0 || static_cast<std::size_t>(team) >= plans.size()) return;
  plans[static_cast<std::size_t>(team)].ComputerMatchups = on ? 1 : 0;
}

bool SwapMatchupRows(Session& s, int side, int from, int to) {
  if (!IsSide(side) || from < 1 || from > 5 || to < 1 || to > 5 || from == to) return false;
  // With defenders 1 2 3 4 5, a drag from row 2 to row 4 gives 1 4 3 2 5.
  auto& matchups = s.game.Side(side).DefensiveMatchups;
  std::swap(matchups[static_cast<std::size_t>(from)], matchups[static_cast<std::size_t>(to)]);
  return true;
}

}  // namespace zo
