#pragma once
// Small helpers the recorder's stages share: the families of result codes, the sides and
// slots of the play read safely, the margin, the end-of-period exit, the ordinal words.
#include <cstdlib>
#include <string>
#include <string_view>

#include "session/Game.h"
#include "session/GameAccess.h"
#include "engine/Recorder.h"

namespace zo::recorder {

// A personal foul away from a shot: no free throws, one, two, one-and-one, three to make two.
inline bool IsFoulWithoutShot(const GameCode& r) { return r.IsOneOf({"F0", "F1", "F2", "F1-1", "F3-2"}); }
inline bool InFreeThrowState(const Game& g) { return g.GameState.IsOneOf({"FREETHROW-WAIT", "FREETHROW-SHOOT"}); }
inline bool IsHalfCourtShotKind(const GameCode& kind) { return kind.IsOneOf({"INSIDE", "OUTSIDE", "DRIVE", "THREE"}); }

// A side as an index: 1 or 2; anything else reads side 0, which holds nobody.
inline int SideIndex(int side) { return side == 1 || side == 2 ? side : 0; }
// A roster slot as an index: 1..30; anything else reads slot 0, which holds nobody.
inline int SlotIndex(int slot) { return slot >= 1 && slot < kGameSlots ? slot : 0; }

inline PlayerRecord& PlayerAt(Session& s, int side, int slot) { return SidePlayer(s, SideIndex(side), SlotIndex(slot)); }
inline GamePlayer& GamePlayerAt(Session& s, int side, int slot) {
  return s.game.Player(SideIndex(side), SlotIndex(slot));
}

// The points between the two sides.
inline int Margin(const Game& g) { return std::abs(g.Side(1).GameScores - g.Side(2).GameScores); }

// The end-of-period exit every stage takes when the play used up the period (`GameClock` -
// `PlayTime` below 1): the end of the period is written (`AnnounceEndOfPeriod`) and the
// recording stops.
bool PeriodUsedUp(const Game& g);
StageExit LeaveAtEndOfPeriod(Session& s);

// The ordinal word of n ("1st", "2nd", ...) from the phrase file's words; where the table has
// none (not loaded, or past its end) it is made in `spare` (short enough never to allocate).
std::string_view OrdinalText(const Session& s, int n, std::string& spare);

}  // namespace zo::recorder
