#pragma once
// The routines of later engine and narration parts that the parts built so far call: the
// computer substitutions, the game clock, the recorder's opening bookkeeping and so on.
// A routine whose part is not built yet is an empty entry, and its call is skipped (the
// caller does nothing in its place). A part that builds one sets its entry in
// DefaultEngineServices(); tests may replace entries in their own session.
#include <functional>
#include <string>
#include <string_view>

namespace zo {

struct Session;

struct EngineServices {
  using Routine = std::function<void(Session&)>;

  // Sets or revises the lineups on court; `SubstitutionSide` 0 = both sides.
  Routine ComputerSubstitutions;
  // Runs the game and shot clocks by `PlayTime` (period end, overtime, game end).
  Routine RunGameClock;
  // Recomputes `PlayerEnergy` of the player `CurrentSlot` of `CurrentSide` (here: the side
  // and slot passed).
  std::function<void(Session&, int side, int slot)> UpdatePlayerEnergy;
  // The recorder's opening bookkeeping; runs first in every recording.
  Routine FinishPlay;
  // Picks the two players of an incident and writes the exchange of words.
  Routine ChooseIncidentPlayers;
  Routine DescribeExchangingWords;
  // Writes the lines of the offense bringing the ball up into the frontcourt.
  Routine DescribeBringBallUp;
  // Makes a computer-managed side meet the active roster limit.
  std::function<void(Session&, int side)> SetComputerActiveRoster;
};

// The services of the parts built so far.
EngineServices DefaultEngineServices();

}  // namespace zo
