#pragma once
// The one-line form of a shot's narration (the short play-by-play style), shared by the five
// shot describers: made, made and fouled, missed (with the blocker), missed and fouled.
#include <string_view>

namespace zo {

class NarrationContext;

struct ShortShotWords {
  std::string_view made;     // " scores on a drive"
  std::string_view missed;   // " misses on a drive"
  std::string_view blocked;  // " blocks drive shot by "
  bool three = false;        // the result codes are "G3", "G3F", "M3", "M3F" rather than "G", "GF", ...
  bool whistle = false;      // a foul's whistle is queued with its line
};

void DescribeShortShot(NarrationContext& n, const ShortShotWords& words);

}  // namespace zo
