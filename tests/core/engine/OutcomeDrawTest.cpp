/*
 * Checks how one draw out of 1000, set against the foul, turnover and shot shares, sends a
 * possession to its branch. The fixture's services note their names in a shared call list, which
 * tells the tests what ran and in which order. QuietDraws queues the draws taken before the
 * outcome draw, and a test that needs another value among them spells out the whole sequence. The
 * tests then bend the shares through the clock, score, roster or play kind and check the adjusted
 * weights, the branch or the final code.
 */
#include <gtest/gtest.h>

#include "engine/OutcomeDraw.h"
#include "PlayFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

class OutcomeDraw : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // A full bench keeps the cut for short-handed teams out of the tests that do not ask for it.
    for (int side = 1; side <= 2; ++side) game().Side(side).AvailablePlayerCounts = 12;
    // Builds a service that does nothing but record its name. The real block, inbound and bring-up
    // logic stays out, so it takes no draws and changes no fields.
    auto noting = [this](const char* name) { return [this, name](Session&) { calls.push_back(name); }; };
    s->services.InboundResult = noting("InboundResult");
    s->services.MoveUpResult = noting("MoveUpResult");
    s->services.BlockDecision = noting("BlockDecision");
  }
  // These are widths out of 1000. After the draw TurnoverWeight holds an upper edge instead:
  // shares of 150 and 100 leave it at 250.
  void Shares(int foul, int turnover, int shot) {
    game().Play.FoulWeight = static_cast<std::int16_t>(foul);
    game().Play.TurnoverWeight = static_cast<std::int16_t>(turnover);
    game().Play.ShotWeight = static_cast<std::int16_t>(shot);
  }
  // The draws of a possession with nothing special about it (no foul choice, no lob), ending
  // with the outcome draw r.
  void QuietDraws(int r, int doubleFoulDraw = 1) {
    rng->N(10, 10).N(10, 10).N(7, 7).N(10, 10);  // late-game foul shares
    rng->N(10, 10);                              // no gamble for a steal
    rng->N(1, 3);                                // the clock is not out
    rng->N(doubleFoulDraw, 10).N(10, 10);        // no double-foul band unless the draw is 9 or 10
    rng->N(r, 1000);
  }
  // Searches in the order of this list, not of the calls. When no branch ran, the result code
  // itself is returned, as for DELAY.
  std::string Branch() {
    for (const char* name : {"DoubleFoulResult", "PersonalFoulResult", "TurnoverResult", "ShotResult"})
      if (Called(name)) return name;
    return game().ResultCode.str();
  }
};

TEST(OutcomeBands, TheDelayAndDoubleFoulBandsTakeTheLowestNumbers) {
  struct Case {
    double delay, doubleFoul;
    int foul, turnover, r, band;
  };
  // Band 0 is the delay, 1 the double foul, 2 the foul, 3 the turnover and 4 the shot; foul and
  // turnover are upper edges. A delay of 2 and a double foul of 0.4 end at 2.4, so 3 is already a
  // foul. A band of 0.4 alone lies below the lowest draw, 1, and is not hit.
  const Case cases[] = {
      {0, 0, 150, 250, 1, 2},   {0, 0, 150, 250, 150, 2}, {0, 0, 150, 250, 151, 3}, {0, 0, 150, 250, 250, 3},
      {0, 0, 150, 250, 251, 4}, {0, 0, 150, 250, 1000, 4}, {2, 0, 1000, 1000, 2, 0}, {2, 0, 1000, 1000, 3, 2},
      {0, 2, 1000, 1000, 2, 1}, {2, 0.4, 1000, 1000, 2, 0}, {2, 0.4, 1000, 1000, 3, 2}, {0, 0.4, 0, 0, 1, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OutcomeBand({c.delay, c.doubleFoul, c.foul, c.turnover}, c.r), c.band)
        << c.delay << " " << c.doubleFoul << " " << c.r;
}

TEST_F(OutcomeDraw, OneDrawPicksTheBand) {
  struct Case {
    int r;
    const char* branch;
  };
  const Case cases[] = {{1, "PersonalFoulResult"}, {150, "PersonalFoulResult"}, {151, "TurnoverResult"},
                        {250, "TurnoverResult"},   {251, "ShotResult"},         {1000, "ShotResult"}};
  for (const Case& c : cases) {
    SetUp();
    Shares(150, 100, 750);
    QuietDraws(c.r);
    EXPECT_TRUE(DrawOutcome(*s));
    EXPECT_EQ(Branch(), c.branch) << c.r;
    EXPECT_EQ(game().Play.TurnoverWeight, 250);  // the upper edge of the turnover band
    rng->ExpectAllUsed();
  }
  // The common tail runs after every band, in its order.
  EXPECT_LT(CallIndex("ShotResult"), CallIndex("InboundResult"));
  // Reads the calls of the last case, r = 1000, which ended in a shot.
  EXPECT_LT(CallIndex("InboundResult"), CallIndex("MoveUpResult"));
}

TEST_F(OutcomeDraw, DeadBallStatesHaveADelayBandAndLateGamesADoubleFoulBand) {
  game().GameState = "DEADBALL-DEFENSE";
  game().ShotClock = 240;
  // The foul share fills all 1000, so a draw of 2 would be a personal foul if no other band lay
  // beneath it.
  Shares(1000, 1000, 0);
  QuietDraws(2);
  DrawOutcome(*s);
  EXPECT_EQ(game().ResultCode, "DELAY");

  SetUp();
  Shares(1000, 1000, 0);
  QuietDraws(2, 9);  // a double foul in one possession in ten
  DrawOutcome(*s);
  EXPECT_EQ(Branch(), "DoubleFoulResult");
}

TEST_F(OutcomeDraw, ClockBurningTakesNoShotAndFewTurnovers) {
  game().PlayKind = "BURN";
  // The turnover share falls from 300 to 30, which makes 30 the last turnover draw. A 31 below
  // still reaches ShotResult although the shot weight is 0, because the last band takes whatever
  // is left.
  Shares(0, 300, 700);
  QuietDraws(30);
  DrawOutcome(*s);
  EXPECT_EQ(Branch(), "TurnoverResult");
  EXPECT_EQ(game().Play.ShotWeight, 0);

  SetUp();
  game().PlayKind = "BURN";
  Shares(0, 300, 700);
  QuietDraws(31);
  DrawOutcome(*s);
  EXPECT_EQ(Branch(), "ShotResult");
}

TEST_F(OutcomeDraw, FewerFoulsLateAndShortHanded) {
  struct Case {
    int clock, available, foul;
  };
  const Case cases[] = {
      {140, 12, 200},  // x 0.2
      {90, 12, 20},    // x 0.2 x 0.1
      {40, 12, 2},     // x 0.2 x 0.1 x 0.1
      {5000, 3, 10},   // x 0.01
      {5000, 1, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    game().GameClock = static_cast<std::int16_t>(c.clock);
    game().Side(1).AvailablePlayerCounts = static_cast<std::int16_t>(c.available);
    // A share of 1000 lets the combined factor be read straight from the result: 0.2 x 0.1 x 0.1
    // leaves 2.
    Shares(1000, 0, 0);
    QuietDraws(1000);
    DrawOutcome(*s);
    EXPECT_EQ(game().Play.FoulWeight, c.foul) << c.clock << " " << c.available;
  }
}

// A lopsided last period takes fouls away from the closest score the lowest draws reach: a
// margin of 11 late in the period, of 9 in its last half minute.
TEST_F(OutcomeDraw, FewerFoulsFromTheClosestMarginTheDrawsReach) {
  struct Case {
    int clock, margin, foul;
  };
  const Case cases[] = {
      {1000, 11, 300}, {1000, 10, 1000},  // 11 >= 10 + 1: x 0.3
      {250, 9, 300},   {250, 8, 1000},    // 9 >= 8 + 1: x 0.3
  };
  for (const Case& c : cases) {
    SetUp();
    game().Period = 4;
    game().GameClock = static_cast<std::int16_t>(c.clock);
    game().Side(1).GameScores = static_cast<std::int16_t>(50 + c.margin);
    game().Side(2).GameScores = 50;
    Shares(1000, 0, 0);
    // The same sequence as QuietDraws(1000) except for the first and third values, which are 1
    // here. The draw out of 10 sets the margin late in the period and the one out of 7 in the last
    // half minute.
    rng->N(1, 10).N(10, 10).N(1, 7).N(10, 10);  // the late-game fouls' lowest margin draws
    rng->N(10, 10).N(1, 3).N(1, 10).N(10, 10).N(1000, 1000);
    DrawOutcome(*s);
    EXPECT_EQ(game().Play.FoulWeight, c.foul) << c.clock << " " << c.margin;
    rng->ExpectAllUsed();
  }
}

TEST_F(OutcomeDraw, AnIntentionalFoulTakesNearlyTheWholeDraw) {
  struct Case {
    int period, clock;
    int turnDraw;
    int foul;
  };
  const Case cases[] = {
      {1, 5000, 2, 999},    // before the last period
      {4, 5000, 2, 1000},   // in the last period with time left
      {4, 5000, 1, 0},      // the 1-in-50 gamble turns into a turnover
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.Side(1).QuickFoulChoices = 1;  // "Any Shooter"
    Shares(100, 100, 800);
    rng->N(10, 10);                         // the computer's foul: 999, or 1000 late
    rng->N(10, 10);                         // no gamble for a steal
    rng->N(5, 5).N(c.turnDraw, 50).N(2, 25);  // the intentional foul
    rng->N(1, 3);
    rng->N(10, 10).N(10, 10);  // no double foul band against a fouling defense
    // The middle of the range falls in the foul band at 999 or 1000, and in the turnover band when
    // the gamble has moved the whole share there.
    rng->N(500, 1000);
    DrawOutcome(*s);
    EXPECT_EQ(g.Play.FoulWeight, c.foul) << c.period << " " << c.turnDraw;
    EXPECT_EQ(Branch(), c.foul > 0 ? "PersonalFoulResult" : "TurnoverResult");
    if (c.foul == 0) {
      EXPECT_EQ(g.Play.TurnoverWeight, 1000);
    }
    rng->ExpectAllUsed();
  }
}

TEST_F(OutcomeDraw, NoFoulInTheLastSecondUnlessThePassIsFouled) {
  for (int passFoul : {0, 1}) {
    SetUp();
    // In tenths of a second, so 1.4 seconds remain. The foul share of 500 drops to 0, or rises to
    // 1000 when the pass itself was fouled.
    game().GameClock = 14;
    game().Play.PassFoul = static_cast<std::int16_t>(passFoul);
    Shares(500, 0, 500);
    // The weights are under test and not the draw order, so each draw gets the same middle value.
    rng->ThenAlways(0.5f);
    DrawOutcome(*s);
    EXPECT_EQ(game().Play.FoulWeight, passFoul ? 1000 : 0);
  }
}

TEST_F(OutcomeDraw, ALobToAFinisherIsRarelyLostOrFouled) {
  game().Play.LobPassMade = 1;
  player(2, 5).InsideRating = 9;
  Shares(100, 100, 800);
  // Written out because the lob's draw falls between the double-foul draws and the outcome draw.
  rng->N(10, 10).N(10, 10).N(7, 7).N(10, 10).N(10, 10).N(1, 3).N(1, 10).N(10, 10);
  rng->N(5, 6);  // 9 >= 4 + 5: halved again
  rng->N(1000, 1000);
  DrawOutcome(*s);
  EXPECT_EQ(game().Play.FoulWeight, 35);
  // An upper edge again: both shares went from 100 to 35, and 35 + 35 = 70.
  EXPECT_EQ(game().Play.TurnoverWeight, 70);
  rng->ExpectAllUsed();
}

TEST_F(OutcomeDraw, HoldingTheBallTakesNoShot) {
  struct Case {
    const char* drawn;
    std::vector<int> tail;  // draws after the outcome draw
    const char* result;
  };
  // Each case lands in the shot band, so it is the result code that decides. A basket becomes a
  // held ball and a foul stands. Turnover codes take one more draw, where 19 gives the held ball
  // and 20 lets the turnover stand.
  const Case cases[] = {
      {"G3", {50}, "HOLD BALL"},
      {"F1", {50}, "F1"},
      {"ST", {50, 19}, "HOLD BALL"},
      {"TO", {50, 20}, "TO"},
  };
  for (const Case& c : cases) {
    SetUp();
    game().PlayKind = "HOLD BALL";
    drawnResult = c.drawn;
    Shares(0, 0, 1000);
    QuietDraws(700);
    for (int d : c.tail) rng->N(d);
    DrawOutcome(*s);
    EXPECT_EQ(game().ResultCode, c.result) << c.drawn;
    rng->ExpectAllUsed();
  }
}

TEST_F(OutcomeDraw, OnlyAMissedFieldGoalIsLookedAtForABlock) {
  for (const char* drawn : {"M", "M3", "MF", "G"}) {
    SetUp();
    drawnResult = drawn;
    // Left over from an earlier shot. Unless the new shot is a plain miss, both fields must be
    // wiped, or a basket would be credited with a block.
    game().Play.ShotBlocked = true;
    game().Play.BlockerSlot = 4;
    Shares(0, 0, 1000);
    QuietDraws(700);
    DrawOutcome(*s);
    // MF begins like a miss but is a shooting foul, so it is not looked at for a block.
    const bool missed = std::string(drawn) == "M" || std::string(drawn) == "M3";
    EXPECT_EQ(Called("BlockDecision"), missed) << drawn;
    if (!missed) {
      EXPECT_FALSE(game().Play.ShotBlocked) << drawn;
      EXPECT_EQ(game().Play.BlockerSlot, 0) << drawn;
    }
  }
}

TEST_F(OutcomeDraw, FreeThrowsEstimatesAndStoppagesSkipTheDraw) {
  game().PlayKind = "SHOOT2";
  drawnResult = "FTM";
  EXPECT_TRUE(DrawOutcome(*s));
  EXPECT_EQ(game().ResultCode, "FTM");
  // The list holds this one call, so free throws skip the inbound and bring-up steps too.
  EXPECT_EQ(calls, std::vector<std::string>{"FreeThrowResult"});

  SetUp();
  game().EstimateMode = 1;
  game().ResultCode = "";
  // False means that no result was produced; the free throw above and the stoppage below both
  // return true.
  EXPECT_FALSE(DrawOutcome(*s));
  EXPECT_EQ(game().ResultCode, "");
  EXPECT_TRUE(calls.empty());

  SetUp();
  // A stoppage that reports true ends the possession with its own code, before a branch is called.
  s->services.PreDrawStoppages = [](Session& ss) {
    ss.game.ResultCode = "SHOTCLOCK";
    return true;
  };
  EXPECT_TRUE(DrawOutcome(*s));
  EXPECT_EQ(game().ResultCode, "SHOTCLOCK");
  EXPECT_TRUE(calls.empty());
  rng->ExpectAllUsed();
}

}  // namespace
