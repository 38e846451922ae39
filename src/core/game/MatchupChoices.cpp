/*
 * Changes the defensive matchups of the side MatchSide picks, either by giving each position its
 * own number or by pointing CurrentSide there for the engine's suggestion.
 */
#include "game/MatchupChoices.h"

#include "engine/GameAccess.h"
#include "engine/ShotSelection.h"
#include "game/GameDisplay.h"

namespace zo {

void MatchByPositionChosen(Session& s) {
  auto& matchups = s.game.Side(MatchSide(s)).DefensiveMatchups;
  for (int p = 1; p <= 5; ++p) matchups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
}

void ComputerSuggestChosen(Session& s) {
  s.game.CurrentSide = static_cast<std::int16_t>(MatchSide(s));
  SuggestDefensiveMatchups(s);
}

}  // namespace zo
