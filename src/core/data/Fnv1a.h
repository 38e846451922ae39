#pragma once
// FNV-1a over 64 bits: the byte hash of the commit journal's checksum and of the fingerprints
// that show two runs wrote the same files. No security meaning.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zo {

// The start value every hash of this program begins from. It is not FNV's own offset basis
// (a digit short) and stays so, since journals on disk are checked with it.
inline constexpr std::uint64_t kHashSeed = 1469598103934665603ULL;

inline std::uint64_t Fnv1a(std::uint64_t h, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ULL;
  return h;
}
inline std::uint64_t Fnv1a(std::uint64_t h, std::string_view bytes) { return Fnv1a(h, bytes.data(), bytes.size()); }

}  // namespace zo
