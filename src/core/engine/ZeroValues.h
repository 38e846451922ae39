#pragma once
// Zeroes a small array of plain integers (a play's per-line codes, cleared on every play) as a
// run of 16-byte stores. The array's own fill becomes a `rep stos`, whose start-up on the
// processor costs more than the dozen stores that clear a couple of hundred bytes.
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace zo {

template <class T, std::size_t N>
  requires std::is_integral_v<T> && (sizeof(std::array<T, N>) >= 16)
void ZeroValues(std::array<T, N>& values) {
  constexpr std::size_t kBytes = sizeof values;
  auto* bytes = reinterpret_cast<unsigned char*>(values.data());
  // Unrolled before the compiler can see the loop as one memset and give it back its `rep stos`.
#pragma GCC unroll 32
  for (std::size_t at = 0; at + 16 <= kBytes; at += 16) std::memset(bytes + at, 0, 16);
  std::memset(bytes + kBytes - 16, 0, 16);  // the tail, overlapping the last full store
}

}  // namespace zo
