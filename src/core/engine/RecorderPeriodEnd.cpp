// The end-of-period exit of the recorder.
#include "session/Session.h"
#include "engine/RecorderCommon.h"

namespace zo::recorder {

bool PeriodUsedUp(const Game& g) { return g.GameClock - g.PlayTime < 1; }

StageExit LeaveAtEndOfPeriod(Session& s) {
  if (s.services.AnnounceEndOfPeriod) s.services.AnnounceEndOfPeriod(s);
  return StageExit::Stop();
}

}  // namespace zo::recorder
