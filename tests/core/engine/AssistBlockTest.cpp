#include "engine/AssistBlock.h"

#include <functional>

#include "ResolutionFixture.h"

namespace zo::test {
namespace {

// The ball handler (slot 3 at position 3) is set up inside; the passer is slot 1 at
// position 1, set up outside.
class AssistTest : public ResolutionFixture {
 public:
  void SetUp() override {
    ResolutionFixture::SetUp();
    Play().AssisterSlot = 1;
    Play().AssisterPosition = 1;
    s->game.Player(kOffense, 1).ShotKinds = 2;
  }
  PlayerRecord& Passer() { return Player(kOffense, 1); }
};

TEST_F(AssistTest, LobToAnInsideFinisher) {
  Passer().PassingRating = 8;  // 8 >= 3 + any R5: always makes the pass
  Handler().DunkRating = 10;   // 10 >= 5 + any R5: always finishes
  rng->N(5, 5).N(2, 2).N(4, 4).N(3, 3).N(5, 5);
  FindInsideAssist(*s);
  EXPECT_EQ(Play().LobPassMade, 1);
  EXPECT_EQ(Play().LobReceiverPosition, 3);
  EXPECT_EQ(Play().AssisterPosition, 1);
  EXPECT_EQ(Play().PassOrigin[0], 1);
  EXPECT_TRUE(Play().AssistedShot);
  EXPECT_EQ(Play().AssisterName, "Player1");
  EXPECT_EQ(Play().PassNamed, 1);
}

TEST_F(AssistTest, LobDecisions) {
  struct Case {
    const char* name;
    int passing;
    int dunk;
    std::function<void(AssistTest&)> more;
    std::function<void(ScriptedRandom&)> draws;
    bool lob;
  };
  const Case cases[] = {
      // A weak passer gets there when R2 is 1 and the finisher out-dunks 7 + R3.
      {"second route", 4, 9, nullptr, [](ScriptedRandom& r) { r.N(5, 5).N(1, 2).N(1, 4).N(2, 3).N(4, 5); }, true},
      {"second route needs the coin", 4, 9, nullptr, [](ScriptedRandom& r) { r.N(5, 5).N(2, 2).N(1, 4).N(2, 3); },
       false},
      // A dunk rating of 5 never finishes (5 < 5 + R5).
      {"no finisher", 8, 5, nullptr, [](ScriptedRandom& r) { r.N(1, 5).N(1, 2).N(1, 4).N(1, 3).N(1, 5); }, false},
      // Nothing is drawn when the play does not qualify.
      {"passer at the ball handler's position", 8, 10,
       [](AssistTest& t) { t.Play().AssisterPosition = 3; }, nullptr, false},
      {"no passer", 8, 10, [](AssistTest& t) { t.Play().AssisterSlot = 0; }, nullptr, false},
      {"outside play", 8, 10, [](AssistTest& t) { t.s->game.PlayKind = "OUTSIDE"; }, nullptr, false},
      {"passer set up inside", 8, 10, [](AssistTest& t) { t.s->game.Player(kOffense, 1).ShotKinds = 1; }, nullptr,
       false},
      {"a pass foul already called", 8, 10, [](AssistTest& t) { t.Play().PassFoul = 1; }, nullptr, false},
      {"an inbounds play", 8, 10, [](AssistTest& t) { t.Play().InboundsPlay = 1; }, nullptr, false},
      {"a bring-up step", 8, 10, [](AssistTest& t) { t.s->game.MoveUpFlags[1] = 1; }, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Passer().PassingRating = static_cast<std::uint8_t>(c.passing);
    Handler().DunkRating = static_cast<std::uint8_t>(c.dunk);
    if (c.more) c.more(*this);
    if (c.draws) c.draws(*rng);
    FindInsideAssist(*s);
    EXPECT_EQ(Play().LobPassMade, c.lob ? 1 : 0);
    EXPECT_EQ(Play().AssistedShot, c.lob);
    rng->ExpectAllUsed();
  }
}

// The passer's court position is taken from the lineup, not from the play's stale value.
TEST_F(AssistTest, LobTakesThePassersCourtPosition) {
  Play().AssisterSlot = 2;
  s->game.Player(kOffense, 2).ShotKinds = 3;
  Player(kOffense, 2).PassingRating = 9;
  Handler().DunkRating = 10;
  rng->N(1, 5).N(1, 2).N(1, 4).N(1, 3).N(1, 5);
  FindInsideAssist(*s);
  EXPECT_EQ(Play().AssisterPosition, 2);
  EXPECT_EQ(Play().PassOrigin[0], 2);
}

// Passing 10 always looks on a drive: the first try draws his own position and fails, the
// second (8 or less on R10) finds the inside man at position 4, who finishes (6 >= 2 + 4).
TEST_F(AssistTest, DriveAndDish) {
  s->game.PlayKind = "DRIVE";
  Handler().PassingRating = 10;
  rng->N(10, 10).N(2, 2).N(3, 3).N(5, 5).N(2, 2);
  rng->N(3, 5).N(8, 10);
  rng->N(4, 5).N(3, 3).N(2, 2).N(3, 3).N(2, 2).N(3, 3).N(4, 8);
  rng->N(1, 3);  // the passer-drives check draws on every play kind
  FindDriveAssist(*s);
  EXPECT_EQ(Play().PlayOptionHandler, 3);
  EXPECT_EQ(Play().PlayOptionPartner, 4);
  EXPECT_FALSE(Play().AssistedShot);
}

TEST_F(AssistTest, DriveAndDishDecisions) {
  struct Case {
    const char* name;
    const char* kind;
    std::function<void(AssistTest&)> setUp;
    std::function<void(ScriptedRandom&)> draws;
    int handler;
    int partner;
  };
  const Case cases[] = {
      // After an offensive foul no try succeeds; the search still ends on an R10 above 8.
      {"offensive foul", "DRIVE",
       [](AssistTest& t) {
         t.s->game.ResultCode = "OF";
         t.Handler().PassingRating = 10;
       },
       [](ScriptedRandom& r) {
         r.N(10, 10).N(2, 2).N(3, 3).N(5, 5).N(2, 2);
         r.N(4, 5).N(3, 3).N(2, 2).N(3, 3).N(2, 2).N(3, 3).N(1, 8).N(9, 10);
         r.N(1, 3);
       },
       0, 0},
      // The passer at position 1 is set up outside: a target only on a 1 in 3; open level 2
      // is below R3 = 3, and the second open test needs position 2 + R2 or more: refused.
      {"outside man refused", "DRIVE", [](AssistTest& t) { t.Handler().PassingRating = 10; },
       [](ScriptedRandom& r) {
         r.N(10, 10).N(2, 2).N(3, 3).N(5, 5).N(2, 2);
         r.N(1, 5).N(2, 3).N(1, 2).N(2, 3).N(1, 2).N(3, 3).N(9, 10);
         r.N(1, 3);
       },
       0, 0},
      // Passing 0 never looks.
      {"no passer", "DRIVE", [](AssistTest& t) { t.Handler().PassingRating = 0; },
       [](ScriptedRandom& r) { r.N(1, 10).N(1, 2).N(1, 3).N(1, 5).N(1, 2).N(1, 3); }, 0, 0},
      // On an inside play the outside passer with drive 9 (9 >= 2 + 5) drives, and on the
      // coin the option is his: he handles, the ball handler receives.
      {"passer drives first on an inside play", "INSIDE", [](AssistTest& t) { t.Passer().DriveRating = 9; },
       [](ScriptedRandom& r) { r.N(1, 10).N(1, 2).N(1, 3).N(1, 5).N(1, 2).N(2, 3).N(5, 8).N(1, 2); }, 1, 3},
      {"passer drives but keeps the ball", "INSIDE", [](AssistTest& t) { t.Passer().DriveRating = 9; },
       [](ScriptedRandom& r) { r.N(1, 10).N(1, 2).N(1, 3).N(1, 5).N(1, 2).N(2, 3).N(5, 8).N(2, 2); }, 0, 0},
      // On an outside play only when the R3 is 1.
      {"outside play without the 1 in 3", "OUTSIDE",
       [](AssistTest& t) {
         t.Passer().DriveRating = 9;
       },
       [](ScriptedRandom& r) { r.N(1, 10).N(1, 2).N(1, 3).N(1, 5).N(1, 2).N(2, 3); }, 0, 0},
      {"a lob already made", "DRIVE", [](AssistTest& t) { t.Play().LobPassMade = 1; }, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    s->game.PlayKind = c.kind;
    c.setUp(*this);
    if (c.draws) c.draws(*rng);
    FindDriveAssist(*s);
    EXPECT_EQ(Play().PlayOptionHandler, c.handler);
    EXPECT_EQ(Play().PlayOptionPartner, c.partner);
    EXPECT_EQ(Play().AssistedShot, c.handler != 0);
    rng->ExpectAllUsed();
  }
}

// A random source that never ends the search cannot hang the play.
TEST_F(AssistTest, DriveAndDishSearchIsBounded) {
  s->game.PlayKind = "DRIVE";
  Handler().PassingRating = 10;
  rng->ThenAlways(0.4f);  // every R5 is position 3, the ball handler; every R10 is 5
  FindDriveAssist(*s);
  EXPECT_EQ(Play().PlayOptionHandler, 0);
}

class BlockTest : public ResolutionFixture {};

TEST_F(BlockTest, BlockOddsAndDecisions) {
  struct Case {
    const char* name;
    int odds;
    std::function<void(BlockTest&)> setUp;
    int drawnPosition;
    int finalOdds;
    int oddsDraw;
    int eraDraw;
    bool blocked;
  };
  const Case cases[] = {
      {"one in seven: 7 x 0.65 = 4.55", 7, nullptr, 1, 5, 1, 50, true},
      {"not this time", 7, nullptr, 1, 5, 2, 50, false},
      // Held at 2, then 1.3 -> 1: certain.
      {"certain", 1, nullptr, 2, 1, 1, 100, true},
      {"held at 50, then 32", 90, nullptr, 4, 32, 32, 1, false},
      // Defender 2 blocks 30 in 600 replay minutes against 40 in 2400 real ones: x 2.996,
      // 20.97 -> 21; / 1.2 = 17.5 -> 18; x 0.65 = 11.7 -> 12.
      {"a defender blocking more than in reality",
       7,
       [](BlockTest& t) {
         t.Player(kDefense, 2).Stats[1].Blocks = 30;
         t.Player(kDefense, 2).Stats[1].Minutes = 600;
         t.s->game.EraBlockFactor = 1.2;
       },
       2, 12, 1, 50, true},
      // A block against a defender of 1973 or earlier stands only above 18 in 100.
      {"old season, waved", 7, [](BlockTest& t) { t.Player(kDefense, 1).SeasonYear = 1970; }, 1, 5, 1, 18, false},
      {"old season, stands", 7, [](BlockTest& t) { t.Player(kDefense, 1).SeasonYear = 1970; }, 1, 5, 1, 19, true},
      {"fast break without a defender back",
       7,
       [](BlockTest& t) {
         t.s->game.PlayKind = "FASTBREAK";
         t.Play().FastbreakDefenders = 0;
       },
       1, 5, 1, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Play().BlockOdds = static_cast<std::int16_t>(c.odds);
    if (c.setUp) c.setUp(*this);
    rng->N(c.drawnPosition, 5).N(c.oddsDraw, c.finalOdds).N(c.eraDraw, 100);
    FindBlockedShot(*s);
    EXPECT_EQ(Play().BlockOdds, c.finalOdds);
    EXPECT_EQ(Play().ShotBlocked, c.blocked);
    rng->ExpectAllUsed();
  }
}

}  // namespace
}  // namespace zo::test
