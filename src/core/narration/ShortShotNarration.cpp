/*
 * Tells a shot in one or two lines, taking the words from the caller and the result codes from
 * whether it was a three; any other result leaves the opened line empty.
 */
#include "narration/ShortShotNarration.h"

#include <string>

#include "narration/NarrationContext.h"

namespace zo {

void DescribeShortShot(NarrationContext& n, const ShortShotWords& words) {
  const std::string& shooter = n.play.BallHandlerName;
  const GameCode& result = n.g.ResultCode;
  const std::string_view made = words.three ? "G3" : "G";
  const std::string_view madeFouled = words.three ? "G3F" : "GF";
  const std::string_view missed = words.three ? "M3" : "M";
  const std::string_view missedFouled = words.three ? "M3F" : "MF";
  n.Open();
  if (result == made) {
    n.Set(shooter, words.made);
  } else if (result == madeFouled) {
    n.Set(shooter, words.made);
    n.Open("and he's fouled by ", n.play.FoulerName);
    if (words.whistle) n.QueueWhistle();
  } else if (result == missed) {
    n.Set(shooter, words.missed);
    // A block overwrites the miss, so the line names the blocker first and the shooter last; a
    // fouled miss does not look at the block.
    if (n.play.ShotBlocked) n.Set(n.play.BlockerName, words.blocked, shooter);
  } else if (result == missedFouled) {
    n.Set(shooter, words.missed);
    n.Open("but he's fouled by ", n.play.FoulerName);
    if (words.whistle) n.QueueWhistle();
  }
}

}  // namespace zo
