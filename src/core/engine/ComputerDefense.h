#pragma once
// The computer coach's defensive decision for one side of the current game.
namespace zo {

struct Session;

// For the side in `PromptedSide` (left in `CurrentSide`): how it guards each opposing player
// (coverage and double team for inside, outside and three-point shots), and for a computer
// coach also its crash boards, help defense, pressure and zone. A game plan kept against this
// opponent prescribes per-player coverages; otherwise the general plan's sliders drive
// rating-based rules. A human-coached side is left alone unless the computer runs its side of
// the ball or `ForceComputerDefense` is 1 (then only its coverages and double teams are set).
// Before the game has started the call sets the coverages of every side; that permission
// ends with the call.
void SetComputerDefense(Session& s);

}  // namespace zo
