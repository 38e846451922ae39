#pragma once
// The checksum of a staged file of a league commit and of a commit journal: four lanes of eight
// bytes, so the hundreds of kilobytes of a film cost little next to writing them. Its value
// never changes: journals and staged files on disk are checked with it. A whole file's bytes
// may be checksummed piece by piece while they are built (a film, frame by frame, while each
// frame is still in the cache).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/Fnv1a.h"

namespace zo {

// Words are read in little-endian order.
// Taken over pieces, it is the checksum of their bytes one after another: a journal is
// checksummed over its entries where they lie, without copying them together first.
class LaneChecksum {
 public:
  void Add(const std::uint8_t* data, std::size_t size) {
    total_ += size;
    if (size == 0) return;
    if (held_ > 0) {
      const std::size_t take = std::min(kBlock - held_, size);
      std::memcpy(partial_ + held_, data, take);
      held_ += take;
      data += take;
      size -= take;
      if (held_ < kBlock) return;
      Blocks(partial_, kBlock);
      held_ = 0;
    }
    const std::size_t whole = size - size % kBlock;
    Blocks(data, whole);
    if (size > whole) std::memcpy(partial_, data + whole, size - whole);
    held_ = size - whole;
  }
  std::uint64_t Sum() const {
    std::uint64_t h = Fnv1a(kHashSeed, partial_, held_) ^ total_;
    for (std::uint64_t l : lanes_) h = (h ^ l) * kMul ^ ((h ^ l) >> 31);
    return h;
  }

 private:
  static constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  static constexpr std::size_t kBlock = 32;
  static std::uint64_t Word(const std::uint8_t* p) {
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, p, 8);
    } else {
      for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    }
    return v;
  }
  static std::uint64_t Mix(std::uint64_t lane, std::uint64_t w) {
    lane = (lane ^ w) * kMul;
    return lane ^ (lane >> 29);
  }
  // Whole blocks, the lanes in locals: the bytes may alias anything, members would be reloaded.
  void Blocks(const std::uint8_t* data, std::size_t size) {
    std::uint64_t l0 = lanes_[0], l1 = lanes_[1], l2 = lanes_[2], l3 = lanes_[3];
    for (std::size_t i = 0; i < size; i += kBlock) {
      l0 = Mix(l0, Word(data + i));
      l1 = Mix(l1, Word(data + i + 8));
      l2 = Mix(l2, Word(data + i + 16));
      l3 = Mix(l3, Word(data + i + 24));
    }
    lanes_[0] = l0;
    lanes_[1] = l1;
    lanes_[2] = l2;
    lanes_[3] = l3;
  }
  std::uint64_t lanes_[4] = {kHashSeed, kHashSeed ^ 1, kHashSeed ^ 2, kHashSeed ^ 3};
  std::uint8_t partial_[kBlock] = {};  // the bytes of a block not yet whole
  std::size_t held_ = 0;             // how many
  std::uint64_t total_ = 0;
};

inline std::uint64_t StagedChecksum(const std::uint8_t* data, std::size_t size) {
  LaneChecksum sum;
  sum.Add(data, size);
  return sum.Sum();
}

}  // namespace zo
