#pragma once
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

#include "engine/GameCode.h"

namespace zo {

struct Session;
struct Game;
struct GameEventRecord;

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
// open.
GameEventRecord& CurrentEventRow(Game& g);
// Opens the next event-log row (a full log grows) and returns it, emptied.
GameEventRecord& AddEventRow(Game& g);

// The free-throw play kinds: "SHOOT1", "SHOOT2", "SHOOT3", "SHOOT1-1", "SHOOT2-1", "SHOOT2-2",
// "SHOOT3-2".
bool IsFreeThrowKind(const GameCode& playKind);

// A text without its trailing blanks (the fixed-width names of the records).
inline std::string_view RTrimView(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The same for the long blank-padded fields a play trims every time (last names, cities):
// the blanks are looked at eight at a time from the end. Out of line: one copy for every caller.
std::string_view RTrimPaddedView(std::string_view s);

// Whether a fixed-width field without its blanks at both ends is `word` (which has no blank at
// either end): the same as TrimView(field) == word, but a field that does not start with the
// word is answered without walking its trailing blanks (a team's city is tested every play).
inline bool TrimmedEquals(std::string_view field, std::string_view word) {
  std::size_t b = 0;
  while (b < field.size() && field[b] == ' ') ++b;
  field.remove_prefix(b);
  if (!field.starts_with(word)) return false;
  for (std::size_t i = word.size(); i < field.size(); ++i)
    if (field[i] != ' ') return false;
  return true;
}

}  // namespace zo
