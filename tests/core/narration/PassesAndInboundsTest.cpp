// The ball on its way: the outlet pass and the break, the inbound play, the move-up step and
// the assist credit.
#include "OtherPlaysFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

struct Passes : OtherPlays {};

TEST_F(Passes, AnOutletPassStartsTheHeronsBreak) {
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  FreshLines(*s);
  g.PlayKind = "FASTBREAK";
  p.FastbreakAttackers = 3;
  p.FastbreakDefenders = 1;
  g.OutletPasserName = "Stoddard";
  g.OutletPasserSlot = 3;
  p.BallHandlerSlot = 4;
  p.AssisterSlot = 2;
  Draws({{1, 3}, {1, 3},                        // the visitors by their nickname
         {5, 10},                               // (the unnamed passer's chance)
         {2, 5}, {3, 5}, {3, 5}, {5, 30}, {5, 5},  // Abernath would be the assister
         {1, 5}, {3, 5}, {3, 5}, {5, 30}, {5, 5},  // Quennell takes the outlet
         {7, 10}, Ph(), {1, 2}, {6, 10},        // "outlet pass by Stoddard"
         Ph(), {4, 10},                         // on the run
         {2, 2}, {1, 2}, {2, 10}, {3, 5}});     // three on one, on a line of its own
  DescribeOutletAndBreak(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"outlet pass by Stoddard", "the Herons on the run", "3 on 1 fastbreak"}));
  EXPECT_EQ(f.OutletReceiverSlot, 1);
  EXPECT_EQ(p.OutletLine, 3);

  // The defense back in time, and nothing at all in the short style.
  FreshLines(*s);
  p.FastbreakAttackers = 2;
  p.FastbreakDefenders = 2;
  p.DefenseBackOnBreak = 1;
  Draws({{2, 3}, {2, 3}, {5, 10}, Ph(), {1, 2}, {3, 10}});
  DescribeOutletAndBreak(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Port Calder on the break", "Ashbury hustles back"}));
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  DescribeOutletAndBreak(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 2);
}

struct Inbounds : OtherPlays {
  void SetUp() override {
    p.InboundPasserPosition = 2;  // Tolliver throws it in
    p.InbounderPosition = 1;      // to Pryce
    s->services.FindStealer = nullptr;
    s->services.QueueOffenseCrowdReaction = nullptr;
  }
};

TEST_F(Inbounds, AStolenBackcourtInboundAgainstThePressCountsTheSteal) {
  g.InboundSpot = 4;
  g.ResultCode = "IN-ST";
  g.Side(1).DefensePressures = 4;
  p.StealerSlot = 4;
  p.StealerPosition = 4;
  p.StealerName = "Beckwith";
  Player(1, 4).Stats[2].Steals = 1;
  Draws({{1, 5}, {3, 10}, {1, 5},  // the struggle against the press, and a beat
         {1, 10}});
  DescribeInbounds(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Tolliver inbounds it for Ashbury", "looking for an open man", "..",
                                  "Beckwith stole the inbounds! (2)  [ev 21, sp 21, side 1]"}));
  EXPECT_EQ(Spoken(*s, 4), "Beckwith stole the inbounds!");
  EXPECT_EQ(p.BallHandlerSlot, 2);  // the inbounder loses the ball
  EXPECT_EQ(g.InboundSpot, 0);
}

TEST_F(Inbounds, TheOutcomesOfAFrontcourtInbound) {
  struct Case {
    const char* result;
    std::vector<Draw> draws;
    Lines lines;
  };
  const Case cases[] = {
      {"IN-5", {{1, 10}, {2, 5}, {5, 10}},
       {"Tolliver inbounds it for Ashbury", "struggling to get it in", "5 second violation!  [ev 23, sp 98, snd 2]"}},
      {"IN-OB", {{2, 3}, {7, 10}}, {"Tolliver inbounds it for Ashbury", "deflected out of bounds  [ev 90, sp 90, snd 2]"}},
      {"IN-EZ", {{2, 50}}, {"Tolliver inbounds it for Ashbury"}},
  };
  for (const Case& c : cases) {
    FreshLines(*s);
    f = {};
    g.InboundSpot = 1;
    g.ResultCode = c.result;
    for (const Draw& d : c.draws) rng.N(d.value, d.n);
    DescribeInbounds(*s);
    EXPECT_EQ(PlayLines(*s), c.lines) << c.result;
    EXPECT_EQ(g.InboundSpot, 0) << c.result;
  }
}

TEST_F(Inbounds, ABackcourtInboundAgainstNoPressNeverStruggles) {
  g.InboundSpot = 3;
  g.ResultCode = "IN-5";
  Draws({{1, 10}});
  DescribeInbounds(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Tolliver inbounds it for Ashbury", "5!  [ev 23, sp 98, snd 2]"}));
}

TEST_F(Inbounds, TheAssistOnACalledShot) {
  g.ResultCode = "G";
  g.PlayKind = "OUTSIDE";
  p.CalledShotFlag = 1;
  p.AssisterSlot = 1;
  Player(2, 1).PassingRating = 10;
  Player(2, 1).Stats[2].Assists = 4;
  Draws({{3, 3}, {3, 3}, {2, 10}, Ph(), {2, 3}, {1, 7}});
  DescribeAssist(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"assisted by Pryce (5)  [ev 4]"}));

  // A remark replaces the line with the count; the short style says only who.
  FreshLines(*s);
  Draws({{3, 3}, {3, 3}, {8, 10}, Ph(), {1, 3}, {1, 7}, Ph(), {2, 2}, {2, 10}, {1, 20}, {1, 2}});
  DescribeAssist(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"dazzling pass by Pryce  [ev 4]", "he's amazing!"}));
  FreshLines(*s);
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  Draws({{3, 3}});
  DescribeAssist(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"assisted by Pryce"}));
}

}  // namespace
