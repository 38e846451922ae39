// The one-letter keys of the game screen press only the offered buttons.
#include <gtest/gtest.h>

#include "PlayChoiceFixture.h"
#include "game/plays/PlayKeys.h"

namespace zo::test {
namespace {

using A = KeyAction;
using B = PlayButton;

// Builds the screen state that a key press is judged against. A button not listed counts as not
// offered, and by default neither the defense OK nor the manual-entry panel is up, so a case names
// only what matters to it.
OfferedKeys Offering(std::initializer_list<B> buttons, bool ok = false, bool manual = false) {
  OfferedKeys keys;
  for (const B b : buttons) keys.Offer(b);
  keys.defenseOkOffered = ok;
  keys.manualEntryShown = manual;
  return keys;
}

TEST(PlayKeyActions, TheKeyTable) {
  struct Case {
    char key;
    OfferedKeys screen;
    std::vector<A> pressed;
  };
  // The expected presses are compared in order. "F" can press two buttons, Fastbreak before
  // FreeThrow, while Enter and Space press one at most: Continue wins over Computer and Computer
  // over FreeThrow, whatever order they were offered in. With just Shoot and Drive offered, Enter
  // presses nothing.
  const Case cases[] = {
      {'b', Offering({}), {A::Box}},
      {'R', Offering({}), {A::Replay}},
      {'o', Offering({}, true), {A::DefenseOk}},
      {'O', Offering({B::Continue}), {}},
      {'s', Offering({B::Shoot}), {A::Shoot}},
      {'S', Offering({B::Drive}), {}},  // Shoot not offered (enabled but not green)
      {'d', Offering({B::Drive}), {A::Drive}},
      {'p', Offering({B::Pass}), {A::Pass}},
      {'P', Offering({B::Shoot}), {}},
      {'F', Offering({B::Fastbreak, B::FreeThrow}), {A::Fastbreak, A::FreeThrow}},
      {'f', Offering({B::FreeThrow}), {A::FreeThrow}},
      {'F', Offering({B::Pass}), {}},
      {'C', Offering({B::Continue, B::Computer}), {A::Continue}},
      {'c', Offering({B::Computer}), {A::Computer}},
      {kEnterKey, Offering({B::FreeThrow, B::Computer}), {A::Computer}},
      {kSpaceKey, Offering({B::FreeThrow, B::Shoot}), {A::FreeThrow}},
      {kEnterKey, Offering({B::Continue, B::Computer, B::FreeThrow}), {A::Continue}},
      {kEnterKey, Offering({B::Shoot, B::Drive}), {}},
      {'X', Offering({B::Continue}), {}},
      // While the manual-entry panel is up only "B" and "R" act.
      {'C', Offering({B::Continue}, false, true), {}},
      {kEnterKey, Offering({B::Continue}, false, true), {}},
      {'b', Offering({B::Continue}, false, true), {A::Box}},
      {'r', Offering({}, false, true), {A::Replay}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayKeyActions(c.key, c.screen), c.pressed) << "key '" << c.key << "'";
}

// The fixture prompts side 1, which also has the ball. The same key and the same offered button
// therefore give nothing while the local coach is side 2, and Continue once he is side 1.
TEST(PlayKeyActions, TheControllerIgnoresKeysOnTheOtherCoachsTurn) {
  ControllerFixture f;
  f.g.LocalSide = 2;
  EXPECT_TRUE(f.C().KeyActions('c', Offering({B::Continue})).empty());
  f.g.LocalSide = 1;
  EXPECT_EQ(f.C().KeyActions('c', Offering({B::Continue})), std::vector<A>{A::Continue});
}

}  // namespace
}  // namespace zo::test
