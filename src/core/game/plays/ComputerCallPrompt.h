#pragma once
// The prompt line while the computer coach calls a play.
#include "game/plays/DecisionPrompt.h"

namespace zo {

struct Session;

// "<Computer Call>" in the road colours of the prompted side's team: it replaces whatever the
// line held before (the pre-game "Starting Lineups...." among others).
ColoredText ComputerCallPrompt(const Session& s);

}  // namespace zo
