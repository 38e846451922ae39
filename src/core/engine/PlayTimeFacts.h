#pragma once
// What the play time (`CalculatePlayTime`, engine/PlayTime.cpp) reads of the teams and of the
// offense's players' seasons on every play, kept for the game: the team and player records and
// the era tables do not change within a game.
#include <array>
#include <cstdint>

namespace zo {

// One roster slot's season facts, worked out the first time the play time reads them.
struct PlayTimeSlotFacts {
  // His season's era field-goal attempts (the college or pro table by his type, the season
  // held to 1946 and later), and the 2013 season's in the same table.
  double eraFga = 0;
  double baselineFga = 0;
  // His usage step: the square root of his real field-goal attempts a 48.5-minute five over
  // the era's, held to 0.7..1.2 (1 for a women's player or an era without attempts).
  double usageFactor = 1;
};

// A side's team as the play time reads it.
struct PlayTimeTeamFacts {
  char type = 0;           // the one-letter team type ('P', 'A', 'C', 'O', 'D'), 0 for any other
  bool draftTeam = false;  // draft type "D"
  int seasonYear = 0;
  int games = 0;  // wins and losses
};

struct PlayTimeFacts {
  bool kept = false;
  std::array<int, 4> teams{};  // the sides' team numbers the facts were read for ([1] and [2])
  std::array<PlayTimeTeamFacts, 4> sides{};  // [1] the visitor, [2] the home side
  bool hawaii = false;  // team 13 plays in Hawaii
  std::array<std::array<bool, 31>, 3> slotKept{};               // [side][slot]
  std::array<std::array<PlayTimeSlotFacts, 31>, 3> slots{};     // [side][slot]
};

}  // namespace zo
