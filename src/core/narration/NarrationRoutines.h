#pragma once
// The describers of the other plays' narration that the shot describers call: the foul call
// and its remarks, the reactions, the made and missed shots, dunks, layups, rim events and
// the late-game remarks. The session holds them in a table (`Session::services.Narration`) so
// that each is reached the same way whether it is built yet or not: an empty entry is skipped
// (the caller writes nothing in its place), and tests put their own stand-ins there.
//
// Every built describer has its entry in DefaultNarrationRoutines(); a describer that needs
// another one not listed adds its entry here.
#include "session/NarrationRoutines.h"
#include "session/Session.h"

namespace zo {

// The routines built so far.
NarrationRoutines DefaultNarrationRoutines();

// Runs one routine of the session's table; does nothing when it is not there. Inline: each
// caller makes its own call, to the one routine it names, whose target is then foreseen; a
// single call shared by every routine jumps somewhere else nearly every time.
inline void RunNarrationRoutine(Session& s, NarrationRoutines::Routine NarrationRoutines::*routine) {
  if (const NarrationRoutines::Routine fn = s.services.Narration.*routine) fn(s);
}

}  // namespace zo
