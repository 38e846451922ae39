#include "narration/NarrationRoutines.h"

#include "app/Session.h"

namespace zo {

NarrationRoutines DefaultNarrationRoutines() {
  NarrationRoutines routines;
  // Each later part sets its entry here, e.g. routines.DescribeMadeShot = DescribeMadeShot;
  return routines;
}

void RunNarrationRoutine(Session& s, NarrationRoutines::Routine NarrationRoutines::*routine) {
  if (const NarrationRoutines::Routine fn = s.services.Narration.*routine) fn(s);
}

}  // namespace zo
