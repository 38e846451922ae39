#pragma once
// The players who took part in a play: each picker draws one of the five court positions of
// one side with a weight per player built from his real statistics, his ratings and the play,
// so that over a replayed season the players keep close to their real shares. The pickers
// read the current play from the game state and leave their pick there.
//
// This header has the three small pickers (stealer, assister, blocker) and what every picker
// shares: the position draw, per-minute rates, display names and the matchup look-ups. The
// shooter, rebounder, fouler and play option have headers of their own.
#include <array>
#include <string>
#include <string_view>

#include "session/Game.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"

namespace zo {

struct Session;
struct PlayerRecord;
class RandomSource;

// The defender who steals the ball (`StealerSlot`, `StealerPosition`, `StealerName`); on a
// manually entered steal the one picked in manual-entry list 5.
void FindStealer(Session& s);
// The passer credited with the assist of the ball handler's basket (`AssisterSlot`,
// `AssisterPosition`, `AssisterName`, "A:" in the newest event row of a made basket).
void FindAssister(Session& s);
// The defender who blocks the shot (`BlockerSlot`, `BlockerPosition`, `BlockerName`).
void FindBlocker(Session& s);

namespace pickers {

// Every accept/reject redraw of a picker ends after this many rounds; then a fixed choice
// stands (each picker says which). The documented redraws end on their own far sooner.
inline constexpr int kMaxPickerRounds = 100;

// Weights by court position 1..5 (element 0 unused).
using PositionWeights = std::array<double, kCourtPositions>;

// A picker's draw of 1..n over weights that may all be 0: the draw is made as always, and a
// total of 0 gives 1.
inline int DrawUpTo(RandomSource& rng, int n) { return rng.RandomNumber(n >= 1 ? n : 1); }

// The position draw: r = RandomNumber(N), N the total rounded (halves to even) to a 16-bit
// whole number; the first position 1..4 whose running total reaches r, else 5.
int DrawPosition(RandomSource& rng, const PositionWeights& w);
// The same with N the whole part of the total.
int DrawPositionFloor(RandomSource& rng, const PositionWeights& w);
// The position of a draw r against the running totals of `w` (first 1..4 reaching r, else 5).
int PositionOfDraw(int r, const PositionWeights& w);

// The era figures of the season of the player in `slot` of `side` that the assister and
// rebounder weights use (engine/PlayCaches.h: kept per slot for the game).
PlayerEraFigures EraFiguresOf(const Session& s, const PlayerRecord& player);
inline const PlayerEraFigures& PlayerEraFiguresOf(Session& s, int side, int slot) {
  const std::size_t at = static_cast<std::size_t>(slot >= 0 && slot < kGameSlots ? slot : 0);
  auto& bySide = s.game.Caches.Get().playerEraFigures;
  if (side != 1 && side != 2) return bySide[0][at] = EraFiguresOf(s, SidePlayer(s, side, static_cast<int>(at)));  // not kept
  PlayerEraFigures& kept = bySide[static_cast<std::size_t>(side)][at];
  if (!kept.kept) kept = EraFiguresOf(s, SidePlayer(s, side, static_cast<int>(at)));
  return kept;
}

// A count of a stat line per minute played: count / (minutes + 1).
inline double PerMinute(int count, int minutes) { return count / (minutes + 1.0); }
// Real free throws made / (attempted + 1).
double FreeThrowRate(const PlayerRecord& p);

// The name the narration calls a picked player, written into `name` (in place: the play's
// name fields keep their room from play to play): his trimmed short name, or two times in
// three (one draw, always made) his first name when he is flagged to be called by it; then
// the name exceptions.
void SetDisplayName(std::string& name, Session& s, int side, int slot);
// The two name exceptions: a surname cut by the 15-character field gets its full spelling, a
// player known by a single-word name is called by it. Both tables ship empty.
void ApplyNameExceptions(std::string& name, const PlayerRecord& player);

// The matchup look-ups are inline: the pickers ask them for each candidate.
// The court position of the defender `CurrentMatchups` of `defense` assigns to offensive
// position `position` (0 when outside 1..5).
inline int MatchupPosition(const Session& s, int defense, int position) {
  if (position < 1 || position > 5) return 0;
  const int m = s.game.Side(defense).CurrentMatchups[static_cast<std::size_t>(position)];
  return m >= 1 && m <= 5 ? m : 0;
}
// The offensive position whose assigned defender stands at `defenderPosition`; 0 when none.
inline int GuardedPosition(const Session& s, int defense, int defenderPosition) {
  const auto& matchups = s.game.Side(defense).CurrentMatchups;
  for (int k = 1; k <= 5; ++k)
    if (matchups[static_cast<std::size_t>(k)] == defenderPosition) return k;
  return 0;
}
// The floor spot of the player at court position `position` of `side` (0 when empty).
inline int SpotAt(const Session& s, int side, int position) {
  if (position < 1 || position > 5) return 0;
  const int slot = OnCourt(s, side, position);
  return slot == 0 ? 0 : s.game.Player(side, slot >= 0 && slot < kGameSlots ? slot : 0).ShotSpots;
}
// The last court position 5, 4, .. 1 that holds a player, searched from `position` down:
// the draw's landing place when the drawn position is empty. 0 when the court is empty.
int FilledPositionFrom(const Session& s, int side, int position);

// Writes `prefix` and `name` as the detail of the newest row of the game's event log (within
// its 25 characters; the row keeps its text's storage).
void NoteEventDetail(Session& s, std::string_view prefix, std::string_view name);
// Appends them to that detail, trimmed first.
void AppendEventDetail(Session& s, std::string_view prefix, std::string_view name);

}  // namespace pickers
}  // namespace zo
