#pragma once
#include "data/NumText.h"
// The play runner: one call runs one play of a game, from the play a coach has called to the
// state of the next decision. The phases, in their order:
//   engine path   preparation (PlayRunnerPrep.h), the early exits (internet client, game
//                 over, results processed), injury stoppages, stoppages before the play,
//                 set-up and outcome weights (PlaySetup.h), the outcome draw (OutcomeDraw.h),
//                 the clock-burning rewrite (AfterResult.h)
//   manual entry  the result typed or picked on the manual-entry panel
//   both          after the result: streaks, scoring log, play time, recording, narration,
//                 clocks, the next state (NextState.h), the hand-offs (AfterResult.h)
// A stoppage, a manual technical or injury, a period ended on a missed free throw or by the
// clock end the call early. The caller runs the between-plays driver next.
#include <cstddef>
#include <string_view>

#include "session/Game.h"
#include "session/GameCode.h"

namespace zo {

struct Session;

void RunPlay(Session& s);

// Presents the current play's narration (PresentPlayByPlay), then clears the pending lob and play
// option, which the narration has now told.
void ShowPlayByPlay(Session& s);

// Appends the game's snapshot to the league's buffered ticker (written to the file when the
// game ends).
void WriteGameTicker(Session& s);

// Widths of the event log's texts on file; the writers cut their texts to them.
inline constexpr std::size_t kEventClockTextWidth = 6;
inline constexpr std::size_t kEventTeamWidth = 3;
inline constexpr std::size_t kEventPlayerNameWidth = 12;
inline constexpr std::size_t kEventPlayKindWidth = 10;
inline constexpr std::size_t kEventCodeWidth = 6;
inline constexpr std::size_t kEventScoreTextWidth = 7;
inline constexpr std::size_t kEventDetailWidth = 25;

// The event-log row of the current play (`GameEventCount`); row 0, never shown, while no row is
// open. Inline: the play's writers ask for it a dozen times a play.
inline GameEventRecord& CurrentEventRow(Game& g) {
  const auto row = static_cast<std::size_t>(g.GameEventCount);
  return g.GameEventLog[g.GameEventCount >= 0 && row < g.GameEventLog.size() ? row : 0];
}
// Opens the next event-log row (a full log grows) and returns it, emptied.
GameEventRecord& AddEventRow(Game& g);

// The free-throw play kinds: "SHOOT1", "SHOOT2", "SHOOT3", "SHOOT1-1", "SHOOT2-1", "SHOOT2-2",
// "SHOOT3-2". Inline, the other kinds told by their first letters: it is asked several times a
// play.
inline bool IsFreeThrowKind(const GameCode& playKind) {
  return playKind.starts_with("SHOOT") &&
         playKind.IsOneOf({"SHOOT1", "SHOOT2", "SHOOT3", "SHOOT1-1", "SHOOT2-1", "SHOOT2-2", "SHOOT3-2"});
}

}  // namespace zo
