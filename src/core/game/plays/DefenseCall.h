#pragma once
// The human defense's answer to a waiting play ("DEFENSE-CALL"): the coverage called on the
// ball handler for this one play, the pass-out it may force, and the drive it may provoke.
#include "game/plays/PlayChoices.h"

namespace zo {

struct Session;

// The calls of the defense's list, by list index + 1.
enum DefenseCallCode { kCallOff = 1, kCallLoose, kCallNormal, kCallTight, kCallFoul, kCallDoubleTeam };

// Applies `defenseCallChoice` to the ball handler's coverage of his shot kind (the standing
// coverages are saved first and come back after the play), draws the pass-out and the drive
// decision, and runs the play. The caller runs the between-plays driver next. The help choice
// is only recorded by the caller: no step here reads it.
void DefensePlayCallChosen(Session& s, int defenseCallChoice, const ChoiceRoutines& r = EngineChoiceRoutines());

}  // namespace zo
