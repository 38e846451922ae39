#include "engine/ShotChances.h"

#include "ResolutionFixture.h"

namespace zo::test {
namespace {

class TwoPointChanceTest : public ResolutionFixture {};

TEST_F(TwoPointChanceTest, Scratch) {
  rng->N(2, 5).N(1500, 3000);
  FindTwoPointChance(*s);
  EXPECT_EQ(Play().TwoPointChance, 543);
}

}  // namespace
}  // namespace zo::test
