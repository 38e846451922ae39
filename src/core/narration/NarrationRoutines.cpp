#include "narration/NarrationRoutines.h"

#include "app/Session.h"
#include "narration/Describers.h"

namespace zo {

NarrationRoutines DefaultNarrationRoutines() {
  NarrationRoutines routines;
  // Each later part sets its entry here, e.g. routines.DescribeMadeShot = DescribeMadeShot;
  // ---- drives, threes, fast breaks, free throws and rebounds ----
  routines.DescribeDriveShot = DescribeDriveShot;
  routines.DescribeThreePointShot = DescribeThreePointShot;
  routines.DescribeFastbreakShot = DescribeFastbreakShot;
  routines.DescribeFreeThrows = DescribeFreeThrows;
  routines.DescribeRebound = DescribeRebound;
  return routines;
}

void RunNarrationRoutine(Session& s, NarrationRoutines::Routine NarrationRoutines::*routine) {
  if (const NarrationRoutines::Routine fn = s.services.Narration.*routine) fn(s);
}

}  // namespace zo
