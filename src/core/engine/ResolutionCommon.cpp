/*
 * Rounds the values the header's SSE2 fast paths cannot settle, a genuine INT32_MIN included.
 */
#include "engine/ResolutionCommon.h"

namespace zo::resolution {

std::int32_t Round32Outside(double v) { return StoreRounded<std::int32_t>(v); }
std::int16_t Round16Outside(double v) { return StoreRounded<std::int16_t>(v); }

}  // namespace zo::resolution
