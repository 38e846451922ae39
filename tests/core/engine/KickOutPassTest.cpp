#include <gtest/gtest.h>

#include <functional>

#include "engine/KickOutPass.h"
#include "BranchFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

// The home centre (slot 5, position 5) passed instead of shooting; his teammates are set up
// for an inside shot (1), an outside shot (slots 2 and 4) and a three (slot 3).
class KickOut : public BranchFixture {
 public:
  void SetUp() override {
    BranchFixture::SetUp();
    Game& g = game();
    g.ResultCode = "PASS";
    g.PlayTime = 80;
    const int kinds[] = {0, 1, 2, 3, 2, 1};
    for (int slot = 1; slot <= 5; ++slot) g.Player(kOffense, slot).ShotKinds = static_cast<std::int16_t>(kinds[slot]);
    EngineServices& sv = s->services;
    sv.SetShotLocationWords = [](Session& ss) {
      for (int slot = 1; slot <= 5; ++slot) ss.game.Player(2, slot).ShotLocationWords = "from the corner";
    };
    sv.FindCoverageFactors = [this](Session&) { calls.push_back("FindCoverageFactors"); };
    sv.FindTwoPointChance = [](Session& ss) { ss.game.Play.TwoPointChance = 500; };
    sv.FindThreePointChance = [](Session& ss) { ss.game.Play.ThreePointChance = 400; };
  }
  std::string Name(int slot) { return Trim(player(kOffense, slot).ShortName); }
  // Position 2 takes the pass, called by his short name, with the plain pass line.
  void PassToPositionTwo() { rng->N(2, 4).N(40, 100).N(50, 100).N(3, 3).N(8, 10).N(1, 100); }
};

TEST_F(KickOut, TheReceiverGetsTheBallAndShoots) {
  PassToPositionTwo();
  rng->N(2, 3).N(1000, 1000).N(500, 1000).N(8, 100);
  TryKickOutPass(*s);
  Game& g = game();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"passes to " + Name(2) + " from the corner"}));
  EXPECT_EQ(g.ResultCode, "G");
  EXPECT_EQ(g.PlayKind, "OUTSIDE");
  EXPECT_EQ(g.Play.BallHandlerSlot, 2);
  EXPECT_EQ(g.Play.BallHandlerPosition, 2);
  EXPECT_EQ(g.Play.BallHandlerName, Name(2));
  EXPECT_EQ(g.Play.AssisterSlot, 5);
  EXPECT_TRUE(g.Play.AssistedShot);
  EXPECT_EQ(g.Play.ShotLocationText, "from the corner");
  ASSERT_EQ(g.ScoringLogCount, 1);
  EXPECT_EQ(g.ScoringLog[1].Scorer, 2);
  EXPECT_EQ(g.ScoringLog[1].ShotLetter, 'O');
  EXPECT_EQ(g.ScoringLog[1].Points, 2);
  EXPECT_FALSE(Called("FindFouler"));
  rng->ExpectAllUsed();
}

TEST_F(KickOut, OutcomesOfTheReceiversShot) {
  struct Case {
    const char* name;
    std::function<void(KickOut&)> set;
    const char* result;
    bool fouled;
  };
  const Case cases[] = {
      {"out of a double team",
       [](KickOut& t) {
         t.game().Player(kOffense, 5).InsideDoubleTeams = 1;
         t.PassToPositionTwo();
         t.rng->N(2, 10).N(2, 3).N(1000, 1000).N(501, 1000).U(0.9f);
       },
       "M", false},
      {"missed and fouled",
       [](KickOut& t) {
         t.PassToPositionTwo();
         t.rng->N(2, 3).N(1000, 1000).N(501, 1000).U(0.1f);
       },
       "MF", true},
      {"a three",
       [](KickOut& t) {
         t.rng->N(3, 4).N(40, 100).N(50, 100).N(3, 3).N(8, 10).N(1, 100);
         t.rng->N(2, 3).N(1000, 1000).N(400, 1000).N(1, 100);
       },
       "G3F", true},
      {"lost by a poor pass",
       [](KickOut& t) {
         t.PassToPositionTwo();
         t.rng->N(1, 3).N(50, 1000);
       },
       "TO", false},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(*this);
    TryKickOutPass(*s);
    EXPECT_EQ(game().ResultCode, c.result) << c.name;
    EXPECT_EQ(Called("FindFouler"), c.fouled) << c.name;
    if (c.fouled) {
      EXPECT_EQ(game().CurrentSide, kDefense) << c.name;
    }
    rng->ExpectAllUsed();
  }

  // The pass out of the double team, and where the display shows the ball.
  SetUp();
  cases[0].set(*this);
  TryKickOutPass(*s);
  const Game& g = game();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"kicks it out to " + Name(2) + " from the corner"}));
  EXPECT_EQ(g.Play.KickOutLine, 1);
  EXPECT_EQ(g.Play.KickOutShooterPosition, 2);
  EXPECT_EQ(g.Lines.BallPosition(2), 2);
  EXPECT_EQ(g.Lines.BallPosition(3), 6);

  // A drive never passes out of a double team.
  SetUp();
  game().PlayKind = "DRIVE";
  game().Player(kOffense, 5).InsideDoubleTeams = 1;
  PassToPositionTwo();
  rng->N(2, 3).N(1000, 1000).N(500, 1000).N(8, 100);
  TryKickOutPass(*s);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"passes to " + Name(2) + " from the corner"}));
  rng->ExpectAllUsed();
}

TEST_F(KickOut, NoKickOutWithoutTimeForIt) {
  struct Case {
    const char* name;
    std::function<void(Game&)> set;
  };
  const Case cases[] = {
      {"four seconds, tied", [](Game& g) { g.GameClock = 40; }},
      {"under three seconds left after the play", [](Game& g) { g.PlayTime = 4980; }},
      {"a three protecting a three-point lead late",
       [](Game& g) {
         g.PlayKind = "THREE";
         g.GameClock = 500;
         g.Side(2).GameScores = 50;
         g.Side(1).GameScores = 47;
       }},
      {"manual entry", [](Game& g) { g.ManualEntryMode = 1; }},
      {"a second chance pending", [](Game& g) { g.SecondChancePending = 1; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(game());
    TryKickOutPass(*s);
    EXPECT_EQ(game().ResultCode, "PASS") << c.name;
    EXPECT_EQ(game().Play.BallHandlerSlot, 5) << c.name;
    EXPECT_EQ(rng->Drawn(), 0) << c.name;
  }

  // Up by three with four seconds left, an inside play can still kick it out.
  SetUp();
  game().GameClock = 40;
  game().PlayTime = 10;
  game().Side(2).GameScores = 50;
  game().Side(1).GameScores = 47;
  rng->ThenAlways(0.5f);
  TryKickOutPass(*s);
  EXPECT_EQ(game().Play.AssisterSlot, 5);
  EXPECT_NE(game().ResultCode, "PASS");
}

TEST_F(KickOut, TheReceiverIsATeammateAndLateOnAThreePointShooter) {
  // With a three-point lead in the last minute, a player not set for a three is passed over.
  Game& g = game();
  g.GameClock = 500;
  g.Side(2).GameScores = 50;
  g.Side(1).GameScores = 47;
  rng->N(1, 4).N(50, 100).N(3, 4).N(50, 100).N(1, 100).N(50, 100).N(3, 3).N(8, 10).N(1, 100);
  rng->N(2, 3).N(1000, 1000).N(1000, 1000).U(0.9f);
  TryKickOutPass(*s);
  EXPECT_EQ(g.Play.BallHandlerSlot, 3);
  EXPECT_EQ(g.PlayKind, "THREE");
  EXPECT_EQ(g.ResultCode, "M3");
  rng->ExpectAllUsed();

  // A ball handler at position 2 passes to position 5 when the draw names his own.
  SetUp();
  game().Play.BallHandlerSlot = 2;
  game().Play.BallHandlerPosition = 2;
  rng->N(2, 4).N(1, 100).N(50, 100).N(3, 3).N(8, 10).N(1, 100).N(2, 3).N(1000, 1000).N(1000, 1000).U(0.9f);
  TryKickOutPass(*s);
  EXPECT_EQ(game().Play.BallHandlerSlot, 5);
  EXPECT_EQ(game().Play.AssisterSlot, 2);
  rng->ExpectAllUsed();

  // Nobody accepted in a hundred draws: the first teammate on the court takes the pass.
  SetUp();
  for (int slot = 1; slot <= 5; ++slot) player(kOffense, slot).OffenseRating = 0;
  rng->ThenAlways(0.5f);
  TryKickOutPass(*s);
  EXPECT_EQ(game().Play.BallHandlerSlot, 1);
  EXPECT_EQ(game().Play.AssisterSlot, 5);
}

}  // namespace
