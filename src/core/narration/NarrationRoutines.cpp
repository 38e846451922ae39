#include "narration/NarrationRoutines.h"

#include "app/Session.h"
#include "narration/Describers.h"

namespace zo {

NarrationRoutines DefaultNarrationRoutines() {
  NarrationRoutines routines;
  // Each later part sets its entry here, e.g. routines.DescribeMadeShot = DescribeMadeShot;
  routines.DecideHardFoul = DecideHardFoul;
  routines.DescribeFoulCall = DescribeFoulCall;
  routines.DescribeWeakCallRemark = DescribeWeakCallRemark;
  routines.DescribeBeggingForCall = DescribeBeggingForCall;
  routines.DescribeReactionToCall = DescribeReactionToCall;
  routines.DescribeSpinMove = DescribeSpinMove;
  routines.DescribeToughShot = DescribeToughShot;
  routines.DescribeBuzzerBeater = DescribeBuzzerBeater;
  routines.DescribeGoAheadBasket = DescribeGoAheadBasket;
  routines.DescribeTyingBasket = DescribeTyingBasket;
  routines.DescribeLayup = DescribeLayup;
  routines.DescribeDunk = DescribeDunk;
  routines.DescribeMadeShot = DescribeMadeShot;
  routines.DescribeMissedShot = DescribeMissedShot;
  routines.DescribeMissedDunk = DescribeMissedDunk;
  routines.DescribeGoaltending = DescribeGoaltending;
  routines.DescribeBallStuckOnRim = DescribeBallStuckOnRim;
  routines.DescribeBasketInterference = DescribeBasketInterference;
  routines.DescribeReplayReview = DescribeReplayReview;
  routines.DescribeDiveForLooseBall = DescribeDiveForLooseBall;
  routines.SetRandomLineStyle = SetRandomLineStyle;
  return routines;
}

void RunNarrationRoutine(Session& s, NarrationRoutines::Routine NarrationRoutines::*routine) {
  if (const NarrationRoutines::Routine fn = s.services.Narration.*routine) fn(s);
}

}  // namespace zo
