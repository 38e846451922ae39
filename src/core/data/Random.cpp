#include "data/Random.h"

#include "data/PhraseVariant.h"
#include "data/RandomBlocks.h"

namespace zo {

RandomSource::RandomSource() = default;
RandomSource::~RandomSource() = default;

RandomSource::RandomSource(const RandomSource& other) { *this = other; }

RandomSource& RandomSource::operator=(const RandomSource& other) {
  if (this == &other) return *this;
  seeded_ = other.seeded_;
  if (!other.blocks_) {
    blocks_.reset();
    next_ = end_ = nullptr;
    return *this;
  }
  if (blocks_) *blocks_ = *other.blocks_;
  else blocks_ = std::make_unique<Blocks>(*other.blocks_);
  // The same place in this source's own copy of the block.
  if (other.next_ == nullptr) {
    next_ = end_ = nullptr;
  } else {
    next_ = blocks_->Block() + (other.next_ - other.blocks_->Block());
    end_ = blocks_->Block() + Blocks::kBlock;
  }
  return *this;
}

// floor(r * n + 1) without the library floor: the value always fits an int (|r| < 1), so
// truncation corrected downwards for negatives gives the same whole number.
int RandomSource::FloorOfScaled(float r, int n) {
  const double x = static_cast<double>(r) * n + 1.0;
  const int t = static_cast<int>(x);
  return x < t ? t - 1 : t;
}

int RandomSource::DrawNumber(int n) { return FloorOfScaled(DrawUniform(), n); }

int RandomSource::WholeOfAnyRange(std::uint32_t k, int n) {
  return IsNarrow(n) ? Whole(k, n) : FloorOfScaled(Uniform(k), n);
}

float RandomSource::NextOfNewBlock() {
  if (!seeded_) return DrawUniform();
  next_ = NewBlock();
  return Uniform(*next_++);
}

int RandomSource::NumberOfNewBlock(int n) {
  if (!seeded_) return DrawNumber(n);
  if (next_ == end_) next_ = NewBlock();
  return WholeOfAnyRange(*next_++, n);
}

const std::uint32_t* RandomSource::NewBlock() noexcept {
  const std::uint32_t* first = blocks_->Fill();
  end_ = first + Blocks::kBlock;
  return first;
}

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void RandomSource::SeedStream(std::uint64_t seed) {
  std::uint64_t x = seed;
  std::uint64_t a = SplitMix(x), b = SplitMix(x);
  Blocks::State start{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
                      static_cast<std::uint32_t>(b >> 32)};
  if ((start[0] | start[1] | start[2] | start[3]) == 0) start[0] = 1;
  if (blocks_) blocks_->Restart(start);
  else blocks_ = std::make_unique<Blocks>(start);
  next_ = end_ = nullptr;  // the first block is made at the first draw
  seeded_ = true;
}

// Reached only through DrawNumber, which the seeded source does not call: the same stream as Next().
float SeededRandom::DrawUniform() { return Next(); }

void ReseedStream(std::unique_ptr<RandomSource>& source, std::uint64_t seed) {
  if (auto* seeded = dynamic_cast<SeededRandom*>(source.get())) seeded->Seed(seed);
  else source = std::make_unique<SeededRandom>(seed);
}

int ChoosePhraseVariant(RandomSource& rng, int level) { return DrawPhraseVariant(rng, level); }

}  // namespace zo
