#pragma once
// Steps that several shot describers share.
#include "narration/NarrationContext.h"

namespace zo {

// After a made, assisted shot: when this is the assister's tenth assist of the game, a line
// on his double-double or triple-double (the assister named again from his record). The
// caller decides by the result code whether the step applies.
void DescribeAssisterMilestone(NarrationContext& n);

}  // namespace zo
