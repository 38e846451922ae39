#pragma once
// The bytes of the whole records book file, for a caller that writes them in a league commit.
#include <cstdint>
#include <vector>

namespace zo {

struct League;

// `League::RecordsBook` as ZORECORDS holds it: 801 slots, slot 1 zeros.
std::vector<std::uint8_t> RecordsBookBytes(const League& league);

}  // namespace zo
