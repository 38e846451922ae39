#pragma once
// Small steps the play choices share.
#include <cstdint>

#include "session/GameAccess.h"
#include "game/plays/PlayChoices.h"

namespace zo::choices {

inline void Run(const ChoiceRoutines::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// The slot at court position `position` of `side`; 0 for a position outside 1..5.
inline int SlotAt(const Session& s, int side, int position) {
  return position >= 1 && position <= 5 ? OnCourt(s, side, position) : 0;
}

// The shot kind (1 inside, 2 outside, 3 three) of a slot of the offense; slot 0 reads the
// unused entry.
inline std::int16_t& ShotKindOf(Session& s, int slot) {
  return s.game.Player(s.game.OffenseSide, slot >= 0 && slot < kGameSlots ? slot : 0).ShotKinds;
}

// `PlayKind` by the shot kind of the offense's `slot`: 1 "INSIDE", 2 "OUTSIDE", 3 "THREE";
// another kind leaves it as it is.
inline void PlayKindFromShotKind(Session& s, int slot) {
  switch (ShotKindOf(s, slot)) {
    case 1: s.game.PlayKind = "INSIDE"; break;
    case 2: s.game.PlayKind = "OUTSIDE"; break;
    case 3: s.game.PlayKind = "THREE"; break;
    default: break;
  }
}

// Asks the shooter choice for a player other than `passer`, at most `rounds` times; true when
// one came (he is then `BallHandlerSlot`).
inline bool FindShooterOtherThan(Session& s, const ChoiceRoutines& r, int passer, int rounds) {
  for (int search = 0; search < rounds; ++search) {
    Run(r.FindShooter, s);
    if (s.game.Play.BallHandlerSlot != passer) return true;
  }
  return false;
}

// Whether the court players are drawn at all: not in an instant game, not while the computer
// plays on to a target, not in a computer game nobody watches.
inline bool CourtShown(const Session& s) {
  const Game& g = s.game;
  const bool unwatched =
      g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C" && Setup(s).ViewComputerGames == 0;
  return g.QuickPlayMode != 1 && g.SimulateToTarget == "NONE" && !unwatched;
}

}  // namespace zo::choices
