#pragma once
// Equality of two small arrays of plain integers (a kept five, a kept list of opponents) as one
// compare of their bytes. The arrays' own == runs a loop of element compares; a byte compare of
// a known length of a few words is made a few word compares in line, with no loop to leave.
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace zo {

template <class T, std::size_t N>
  requires std::is_integral_v<T>
bool SameValues(const std::array<T, N>& a, const std::array<T, N>& b) {
  return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

}  // namespace zo
