// The opening of a play run from a two-man option.
#include <gtest/gtest.h>

#include "core/narration/CourtNames.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

struct PlayOption : ::testing::Test {
  std::unique_ptr<Session> s = MakeCourtGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayState& p = g.Play;

  void SetUp() override {
    // Pryce (position 1) runs the option with Dunmore (position 5); lines of the play so far
    // are dropped.
    p.PlayOptionHandler = 1;
    p.PlayOptionPartner = 5;
    p.AssistedShot = true;
    p.AssisterSlot = 1;
    NarrationContext n(*s);
    n.Open("an earlier line");
    n.Event(3);
    n.Open("..");
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  void Shooter(int slot, const char* name) {
    p.BallHandlerSlot = static_cast<std::int16_t>(slot);
    p.BallHandlerPosition = static_cast<std::uint8_t>(slot);
    p.BallHandlerName = name;
  }
};

TEST_F(PlayOption, ThePartnerShootsAfterThePickAndRoll) {
  rng.N(6, 10);
  Phrase(rng, 3);              // ball fakes and drives the lane, as stored
  Phrase(rng, 1);              // pick and roll with
  rng.N(40, 100).N(3, 5);      // phrase 203
  Phrase(rng, 1);
  DescribeDriveOrPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce  p21v3", "pick and roll with Dunmore", "Pryce swings it to Dunmore"}));
  EXPECT_EQ(g.Lines.LineEventCodes[1], 0);
  EXPECT_TRUE(p.AssistedShot);
  EXPECT_EQ(p.AssisterSlot, 1);
}

TEST_F(PlayOption, WithoutAPartnerOnlyTheMove) {
  p.PlayOptionPartner = 0;
  rng.N(3, 10);
  DescribeDriveOrPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce drives to the basket"}));
}

// A play that ends in a plain pass: the drive ends in the pass out, and no pick and roll is told
// (its partner never gets the ball), with a partner or without.
TEST_F(PlayOption, APassOutEndsTheDrive) {
  g.ResultCode = "PASS";
  for (int partner : {5, 0}) {
    p.PlayOptionPartner = static_cast<std::int16_t>(partner);
    rng.N(1, 10);
    DescribeDriveOrPass(*s);
    EXPECT_EQ(PlayLines(*s), (Lines{"Pryce drives", "and kicks it back out"})) << partner;
  }
}

TEST_F(PlayOption, NobodyKeepsAnAssistOnHisOwnBasket) {
  // Pryce keeps the ball and scores; the option had him as his own assister.
  Shooter(1, "Pryce");
  for (const char* made : {"G", "GF", "G3", "G3F"}) {
    g.ResultCode = made;
    p.AssistedShot = true;
    p.AssisterSlot = 1;
    rng.N(1, 10);
    Phrase(rng, 1);
    DescribeDriveOrPass(*s);
    EXPECT_EQ(PlayLines(*s), (Lines{"Pryce drives", "pick and roll with Dunmore"})) << made;
    EXPECT_FALSE(p.AssistedShot) << made;
    EXPECT_EQ(p.AssisterSlot, 0) << made;
  }
  // A miss credits nobody anyway; the play's values stay.
  g.ResultCode = "M";
  p.AssistedShot = true;
  p.AssisterSlot = 1;
  rng.N(1, 10);
  Phrase(rng, 1);
  DescribeDriveOrPass(*s);
  EXPECT_TRUE(p.AssistedShot);

  // The partner shooting with himself as the assister loses it too; a real assist stays.
  Shooter(5, "Dunmore");
  for (int assister : {5, 1}) {
    g.ResultCode = "G3";
    p.AssistedShot = true;
    p.AssisterSlot = static_cast<std::int16_t>(assister);
    rng.N(1, 10);
    Phrase(rng, 1);
    rng.N(60, 100);
    DescribeDriveOrPass(*s);
    EXPECT_EQ(PlayLines(*s).back(), "Pryce passes to Dunmore");
    EXPECT_EQ(p.AssistedShot, assister != 5);
  }
}

// The handler scores himself and the assist goes to the man who got him the ball before the
// option: that pass opens the play. Not when the credit is the partner's (the play names him), nor
// on a miss (no credit), nor when the partner shoots (the play's own pass earns it).
TEST_F(PlayOption, TheCreditedPassOpensTheHandlersOwnBasket) {
  struct Case {
    const char* result;
    int assister;
    int shooter;
    bool told;
  };
  for (const Case& c : {Case{"G", 3, 1, true}, Case{"GF", 3, 1, true}, Case{"G", 5, 1, false}, Case{"M", 3, 1, false},
                        Case{"G", 3, 5, false}}) {
    g.ResultCode = c.result;
    p.AssistedShot = true;
    p.AssisterSlot = static_cast<std::int16_t>(c.assister);
    Shooter(c.shooter, c.shooter == 1 ? "Pryce" : "Dunmore");
    rng.N(1, 10);
    Phrase(rng, 1);
    if (c.shooter == 5) rng.N(60, 100);
    DescribeDriveOrPass(*s);
    const Lines lines = PlayLines(*s);
    EXPECT_EQ(lines.front() == "Lasko passes to Pryce", c.told) << c.result << " " << c.assister << " " << c.shooter;
    EXPECT_EQ(lines[c.told ? 1 : 0], "Pryce drives") << c.result;
    EXPECT_EQ(p.AssisterSlot, c.assister) << c.result;
  }
}

}  // namespace
