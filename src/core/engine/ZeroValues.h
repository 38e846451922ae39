#pragma once
// Zeroes a small array of plain integers (a play's per-line codes, cleared on every play) as a
// run of 16-byte stores. The array's own fill becomes a `rep stos`, whose start-up on the
// processor costs more than the dozen stores that clear a couple of hundred bytes.
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "session/PlayByPlay.h"

namespace zo {

namespace zero_values {

// `kBytes` bytes from `bytes` as 16-byte stores, the last one overlapping the one before.
template <std::size_t kBytes>
  requires(kBytes >= 16)
void ZeroBytes(unsigned char* bytes) {
  // Unrolled before the compiler can see the loop as one memset and give it back its `rep stos`.
#pragma GCC unroll 32
  for (std::size_t at = 0; at + 16 <= kBytes; at += 16) std::memset(bytes + at, 0, 16);
  std::memset(bytes + kBytes - 16, 0, 16);  // the tail, overlapping the last full store
}

}  // namespace zero_values

template <class T, std::size_t N>
  requires std::is_integral_v<T> && (sizeof(std::array<T, N>) >= 16)
void ZeroValues(std::array<T, N>& values) {
  zero_values::ZeroBytes<sizeof values>(reinterpret_cast<unsigned char*>(values.data()));
}

// A code array that keeps its reach, back to its empty state (every entry 0, none reached).
// Its own fill(0) stores only as far as reached, through a call to memset whose length changes
// from play to play, which the processor mispredicts; the whole object is a fixed run of stores.
// Its bytes all zero are the empty state: integers and the reach.
template <class T, std::size_t N>
  requires std::is_integral_v<T> && std::is_trivially_copyable_v<LineCodes<T, N>> &&
           (sizeof(LineCodes<T, N>) >= 16)
void ZeroValues(LineCodes<T, N>& codes) {
  zero_values::ZeroBytes<sizeof codes>(reinterpret_cast<unsigned char*>(&codes));
}

}  // namespace zo
