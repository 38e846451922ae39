#include "data/RandomBlocks.h"

#include <array>
#include <bit>
#include <cstring>

namespace zo {
namespace {

// Eight lanes' words side by side: one 256-bit register where the processor has them (AVX2),
// two 128-bit ones (which every x86-64 processor has) elsewhere.
using Words = std::uint32_t __attribute__((vector_size(32)));
static_assert(RandomSource::Blocks::kLanes == 8 && RandomSource::Blocks::kLane % 8 == 0,
              "eight lanes, eight draws of each a store");

// `r[j]` holds step j's draw of every lane: afterwards, `r[lane]` holds that lane's eight draws
// (pairs of words interleaved, then pairs of pairs, then halves).
inline void Transpose(Words (&r)[8]) {
  Words a[8], b[8];
  for (int j = 0; j < 8; j += 2) {
    a[j] = __builtin_shufflevector(r[j], r[j + 1], 0, 8, 1, 9, 4, 12, 5, 13);
    a[j + 1] = __builtin_shufflevector(r[j], r[j + 1], 2, 10, 3, 11, 6, 14, 7, 15);
  }
  for (int j = 0; j < 8; j += 4)
    for (int k = 0; k < 2; ++k) {
      b[j + 2 * k] = __builtin_shufflevector(a[j + k], a[j + k + 2], 0, 1, 8, 9, 4, 5, 12, 13);
      b[j + 2 * k + 1] = __builtin_shufflevector(a[j + k], a[j + k + 2], 2, 3, 10, 11, 6, 7, 14, 15);
    }
  for (int k = 0; k < 4; ++k) {
    r[k] = __builtin_shufflevector(b[k], b[k + 4], 0, 1, 2, 3, 8, 9, 10, 11);
    r[k + 4] = __builtin_shufflevector(b[k], b[k + 4], 4, 5, 6, 7, 12, 13, 14, 15);
  }
}

// Made twice on x86-64, for processors with AVX2 and without; the program picks one when it
// starts.
#if defined(__x86_64__)
#define ZO_FILL_LANES_TARGETS [[gnu::target_clones("avx2", "default")]]
#else
#define ZO_FILL_LANES_TARGETS
#endif

// Every lane's kLane draws from its state (`states`, kLanes of them) to its own stretch of
// `block`, the generator stepped eight lanes at once; each state left where its lane ends.
ZO_FILL_LANES_TARGETS void FillLanes(std::array<std::uint32_t, 4>* states, std::uint32_t* block) {
  constexpr int kLanes = RandomSource::Blocks::kLanes, kLane = RandomSource::Blocks::kLane;
  Words s0, s1, s2, s3;
  for (int lane = 0; lane < kLanes; ++lane) {
    s0[lane] = states[lane][0];
    s1[lane] = states[lane][1];
    s2[lane] = states[lane][2];
    s3[lane] = states[lane][3];
  }
  for (int i = 0; i < kLane; i += 8) {
    Words r[8];
    for (Words& out : r) {
      const Words five = (s1 << 2) + s1;
      const Words x = (five << 7) | (five >> 25);  // s1 * 5, rotated
      out = ((x << 3) + x) >> 8;                   // times 9, the top 24 bits
      const Words t = s1 << 9;
      s2 ^= s0;
      s3 ^= s1;
      s1 ^= s2;
      s0 ^= s3;
      s2 ^= t;
      s3 = (s3 << 11) | (s3 >> 21);
    }
    Transpose(r);
    // Unrolled, each lane's eight draws go straight from their register to the block; as a
    // loop they went through the stack, some seven instructions a lane more.
#pragma GCC unroll 8
    for (int lane = 0; lane < kLanes; ++lane) std::memcpy(&block[lane * kLane + i], &r[lane], sizeof(Words));
  }
  for (int lane = 0; lane < kLanes; ++lane) states[lane] = {s0[lane], s1[lane], s2[lane], s3[lane]};
}

// The generator's step without its output: what a jump is made of.
void StepState(std::array<std::uint32_t, 4>& s) {
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = (s[3] << 11) | (s[3] >> 21);
}

// kLane steps of the generator as tables: the step is linear over the 128 bits of the state,
// so the state kLane steps on is the exclusive or, over each byte of the state, of what that
// byte alone becomes. Bytes rather than smaller pieces: a jump is sixteen loads, each a byte
// of the state read straight from memory.
struct LaneJump {
  // By byte (state word w's bits 8b..8b+7 are byte 4w + b) and the byte's value.
  std::array<std::array<std::array<std::uint32_t, 4>, 256>, 16> bytes{};
};

LaneJump MakeLaneJump() {
  std::array<std::array<std::uint32_t, 4>, 128> bit{};  // what each single bit becomes
  for (int b = 0; b < 128; ++b) {
    std::array<std::uint32_t, 4> s{};
    s[static_cast<std::size_t>(b / 32)] = 1u << (b % 32);
    for (int i = 0; i < RandomSource::Blocks::kLane; ++i) StepState(s);
    bit[static_cast<std::size_t>(b)] = s;
  }
  LaneJump jump;
  for (std::size_t piece = 0; piece < 16; ++piece) {
    auto& row = jump.bytes[piece];
    // A value's image is that of the value without its lowest bit, and that bit's.
    for (std::size_t value = 1; value < 256; ++value) {
      const std::size_t low = static_cast<std::size_t>(std::countr_zero(value));
      for (std::size_t w = 0; w < 4; ++w) row[value][w] = row[value & (value - 1)][w] ^ bit[piece * 8 + low][w];
    }
  }
  return jump;
}

// Made once, on first use (some 130,000 steps).
const LaneJump& TheLaneJump() {
  static const LaneJump jump = MakeLaneJump();
  return jump;
}

}  // namespace

void RandomSource::Blocks::Restart(const State& start) {
  coming_[0] = start;
  for (std::size_t lane = 1; lane < kLanes; ++lane) coming_[lane] = Jump(coming_[lane - 1]);
}

RandomSource::Blocks::State RandomSource::Blocks::Jump(const State& from) {
  using Quad = std::uint32_t __attribute__((vector_size(16)));  // a state's four words at once
  const LaneJump& jump = TheLaneJump();
  Quad to{};
#pragma GCC unroll 16
  for (std::size_t piece = 0; piece < 16; ++piece) {
    const std::uint32_t value = (from[piece / 4] >> (8 * (piece % 4))) & 255;
    Quad add;
    std::memcpy(&add, jump.bytes[piece][value].data(), sizeof add);
    to ^= add;
  }
  return {to[0], to[1], to[2], to[3]};
}

const std::uint32_t* RandomSource::Blocks::Fill() noexcept {
  FillLanes(coming_, block_);
  // Lane 0 of the next block starts where the last lane of this one ends; the others a jump
  // apart.
  Restart(coming_[kLanes - 1]);
  return block_;
}

}  // namespace zo
