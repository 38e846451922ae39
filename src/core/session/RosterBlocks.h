#pragma once
// A session's four roster blocks, kept apart from the session and reached like the array they
// are. Copying copies the blocks; `ExchangeBlocks` trades two holders' blocks without moving a
// player, so a season run takes a played game's blocks from the thread that played it and gives
// that thread blocks of its own back in the same step (its next team load reads every slot over).
#include <array>
#include <cstddef>
#include <memory>

#include "data/RosterBlock.h"

namespace zo {

class RosterBlocks {
 public:
  using Blocks = std::array<RosterBlock, 4>;

  RosterBlocks() : blocks_(std::make_unique<Blocks>()) {}
  RosterBlocks(const RosterBlocks& other) : blocks_(std::make_unique<Blocks>(*other.blocks_)) {}
  RosterBlocks(const Blocks& blocks) : blocks_(std::make_unique<Blocks>(blocks)) {}  // NOLINT: as the array it stands for
  RosterBlocks& operator=(const RosterBlocks& other) {
    if (this != &other) *blocks_ = *other.blocks_;
    return *this;
  }
  RosterBlocks& operator=(const Blocks& blocks) {
    *blocks_ = blocks;
    return *this;
  }
  // No moves: a moved-from holder would hold no blocks. A copy stands in for them.

  operator Blocks&() { return *blocks_; }              // NOLINT: reached as the array
  operator const Blocks&() const { return *blocks_; }  // NOLINT
  Blocks& blocks() { return *blocks_; }
  const Blocks& blocks() const { return *blocks_; }

  RosterBlock& operator[](std::size_t b) { return (*blocks_)[b]; }
  const RosterBlock& operator[](std::size_t b) const { return (*blocks_)[b]; }
  RosterBlock& at(std::size_t b) { return blocks_->at(b); }
  const RosterBlock& at(std::size_t b) const { return blocks_->at(b); }
  static constexpr std::size_t size() { return std::tuple_size_v<Blocks>; }
  Blocks::iterator begin() { return blocks_->begin(); }
  Blocks::iterator end() { return blocks_->end(); }
  Blocks::const_iterator begin() const { return blocks_->begin(); }
  Blocks::const_iterator end() const { return blocks_->end(); }

  // Each holder takes the other's blocks: where they lie changes, no block is copied.
  friend void ExchangeBlocks(RosterBlocks& a, RosterBlocks& b) noexcept { a.blocks_.swap(b.blocks_); }

 private:
  std::unique_ptr<Blocks> blocks_;
};

}  // namespace zo
