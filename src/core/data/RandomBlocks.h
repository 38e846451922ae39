#pragma once
// The seeded stream drawn ahead in blocks, for a routine that makes hundreds of thousands of
// draws in a row (the draft's walk over the free agents). A block holds the next kBlock draws
// of the stream, made eight lanes at a time in vector registers, where stepping the generator
// once a draw would cost a dozen instructions: lane k starts kLane draws after lane k - 1. The
// generator's step is linear over the bits of its state, so kLane steps are one fixed bit
// matrix, applied by tables, and each lane's start is a jump from the one before it.
//
// The same draws as the source's own, in the same order; when the stream ends, the source goes
// on from the draw after the last one taken. Like LocalStream, nothing else may draw from the
// source meanwhile.
#include <array>
#include <cassert>
#include <cstdint>
#include <memory>

#include "data/Random.h"

namespace zo {

class RandomSource::BlockStream {
 public:
  static constexpr int kLanes = 8;
  static constexpr int kLane = 1024;  // draws a lane gives a block
  static constexpr int kBlock = kLanes * kLane;

  // Inline, as are the draws: the stream's address never leaves the walk that draws from it.
  explicit BlockStream(RandomSource& source);
  ~BlockStream() { blocks_->GiveBack(next_); }
  BlockStream(const BlockStream&) = delete;
  BlockStream& operator=(const BlockStream&) = delete;

  // The source's draws: the same arithmetic as RandomSource's seeded draws and LocalStream's.
  float Next() { return Uniform(Take()); }
  int RandomNumber(int n) { return Number(Take(), n); }

  // The same draws for a stretch of at most `n` of them that the block holds from the cursor
  // on (`Holds(n)`), taken without looking for the block's end: a walk that makes a few dozen
  // draws an agent checks once an agent instead of once a draw. Moves the stream's cursor.
  class Unchecked;
  bool Holds(int n) const { return end_ - next_ >= n; }
  Unchecked Stretch();

 private:
  static float Uniform(std::uint32_t k) { return static_cast<float>(k) * (1.0f / 16777216.0f); }
  static int Number(std::uint32_t k, int n) {
    assert(n >= 1 && "RandomNumber needs n >= 1");
    if (n < (1 << 29) && n > -(1 << 29)) return static_cast<int>((static_cast<std::int64_t>(k) * n) >> 24) + 1;
    const double x = static_cast<double>(Uniform(k)) * n + 1.0;
    const int t = static_cast<int>(x);
    return x < t ? t - 1 : t;
  }

  // The block and the lanes' states, kept apart from the cursor below: a walk that draws
  // inline holds `next_` and `end_` in registers, and only a new block calls out.
  class Blocks;

  // The next 24 random bits.
  std::uint32_t Take() {
    if (next_ == end_) {
      next_ = Fill(*blocks_);
      end_ = next_ + kBlock;
    }
    return *next_++;
  }
  // Out of line, and throwing nothing: the cursor stays in registers through a walk's draws.
  [[gnu::noinline]] static const std::uint32_t* Fill(Blocks& blocks) noexcept;

  std::unique_ptr<Blocks> blocks_;
  const std::uint32_t* next_ = nullptr;  // the next draw of the block, or null before the first
  const std::uint32_t* end_ = nullptr;

  class Blocks {
   public:
    explicit Blocks(RandomSource& source);
    // Makes the next block; returns its first draw.
    const std::uint32_t* Fill() noexcept;
    // Sets the source's state to the one after the draws before `next` (of the block last made,
    // or null for none).
    void GiveBack(const std::uint32_t* next) noexcept;

   private:
    using State = std::array<std::uint32_t, 4>;
    // The state kLane draws after `from`.
    static State Jump(const State& from);
    RandomSource& source_;
    State made_[kLanes]{};    // each lane's state where the block last made starts
    State coming_[kLanes]{};  // and where the next one starts
    bool filled_ = false;
    alignas(16) std::uint32_t block_[kBlock];
  };
};

inline RandomSource::BlockStream::BlockStream(RandomSource& source) : blocks_(std::make_unique<Blocks>(source)) {}

class RandomSource::BlockStream::Unchecked {
 public:
  float Next() { return Uniform(Take()); }
  int RandomNumber(int n) { return Number(Take(), n); }

 private:
  friend class BlockStream;
  explicit Unchecked(BlockStream& stream) : next_(stream.next_), end_(stream.end_) {}
  std::uint32_t Take() {
    assert(next_ != end_ && "more draws than the stretch was asked for");
    return *next_++;
  }
  const std::uint32_t*& next_;
  [[maybe_unused]] const std::uint32_t* end_;
};

inline RandomSource::BlockStream::Unchecked RandomSource::BlockStream::Stretch() { return Unchecked(*this); }

}  // namespace zo
