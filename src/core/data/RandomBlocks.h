#pragma once
// The seeded stream made ahead in blocks. A block holds the next kBlock draws of the stream, made
// eight lanes at a time in vector registers, where stepping the generator once a draw would cost
// a dozen instructions: lane k starts kLane draws after lane k - 1. The generator's step is
// linear over the bits of its state, so kLane steps are one fixed bit matrix, applied by tables,
// and each lane's start is a jump from the one before it.
#include <array>
#include <cstdint>

#include "data/Random.h"

namespace zo {

class RandomSource::Blocks {
 public:
  static constexpr int kLanes = 8;
  static constexpr int kLane = 1024;  // draws a lane gives a block
  static constexpr int kBlock = kLanes * kLane;

  using State = std::array<std::uint32_t, 4>;
  // The blocks of the stream whose generator is at `start`.
  explicit Blocks(const State& start) { Restart(start); }
  void Restart(const State& start);
  // Makes the next block; returns its first draw.
  const std::uint32_t* Fill() noexcept;
  const std::uint32_t* Block() const { return block_; }

 private:
  // The state kLane draws after `from`.
  static State Jump(const State& from);
  State coming_[kLanes]{};  // each lane's state where the next block starts
  alignas(32) std::uint32_t block_[kBlock];
};

}  // namespace zo
