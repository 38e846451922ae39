// Turnovers without a steal, violations, and where the next possession is inbounded.
#include "OtherPlaysFixture.h"

#include "engine/NextState.h"

using namespace zo;
using namespace zo::test;

namespace {

struct Turnovers : OtherPlays {
  void SetUp() override {
    g.ResultCode = "TO";
    g.PlayKind = "OUTSIDE";
  }
  // The draws every long turnover makes before its story: the receiver of a pass gone astray,
  // no backcourt violation, no shot out of bounds, not backing in.
  void Opening(int receiver) {
    Draws({{receiver, 4}, {2, 20}, {2, 2}});
    rng.U(0.5f);
    Draws({{2, 100}, {2, 50}, {1, 5}, {1, 5}, {1, 3}, {2, 10}, {2, 2}});
  }
};

TEST_F(Turnovers, ATravelAndTheBallHandlersReaction) {
  g.Lines.OpenLine("Dunmore with the ball");
  Draws({{2, 2}});  // the inbound spot: the backcourt, 4
  Opening(2);
  Draws({{9, 10},                                     // a travel
         {2, 2}, {3, 5},                              // no drive first, no shuffling feet
         {1, 3}, Ph(), Ph(), {1, 2}, Ph(), {2, 3},    // "there's a whistle", "Dunmore traveled"
         {1, 2}, {1, 10}, {1, 3},                     // not tied up: the whistle was told
         {2, 10},
         {2, 2}, {4, 4},                              // no pressure remark
         {1, 10}, {1, 4}, {2, 3}, {1, 5}, {9, 10}, {8, 10}, Ph(), {2, 5}, {2, 5}});  // the reaction
  DescribeTurnover(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore with the ball  [snd 2]", "there's a whistle",
                                  "Dunmore traveled  [ev 23, sp 91, snd 3]", "Dunmore didn't like that call"}));
  EXPECT_EQ(Spoken(*s, 3), "Dunmore traveled");
  EXPECT_EQ(Animation(3), 91);
  EXPECT_EQ(g.InboundSpot, 4);
  EXPECT_EQ(p.ReactionToCallDue, 1);
  EXPECT_EQ(g.ComplainingPlayerSlot, 5);
}

TEST_F(Turnovers, AShotClockViolationAndTheNextInboundSpot) {
  p.UsePlayNow = 1;
  g.ResultCode = "SHOTCLOCK";
  Draws({{2, 10}});
  DescribeShotClockViolation(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"24 second violation  [ev 23, sp 94, snd 22]", "they tried to call a play",
                                  "and couldn't get it set"}));
  EXPECT_EQ(Spoken(*s, 1), "shot clock violation");
  EXPECT_EQ(Animation(1), 94);

  g.ShotClock = 12;
  Draws({{3, 3}});  // the substitution check after the dead ball
  SetNextState(*s);
  EXPECT_EQ(g.OffenseSide, 1);  // the visitors inbound in their backcourt with a full shot clock
  EXPECT_EQ(g.InboundSpot, 4);
  EXPECT_EQ(g.ShotClock, 240);
  EXPECT_EQ(g.GameState, "DEADBALL-DEFENSE");
}

TEST_F(Turnovers, TheShortStyleTellsOneBareLineButStillMirrorsTheInboundSpot) {
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  Draws({{1, 2}});
  DescribeTurnover(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore with a turnover"}));
  EXPECT_EQ(g.InboundSpot, 3);

  struct Case {
    int before, neighbourDraw, after;
  };
  const Case cases[] = {{1, 2, 4}, {1, 1, 3}, {2, 2, 3}, {2, 1, 4}, {3, 2, 2}, {3, 1, 3}, {4, 2, 1}, {4, 1, 2}};
  for (const Case& c : cases) {
    g.InboundSpot = static_cast<std::int16_t>(c.before);
    Draws({{c.neighbourDraw, 4}});
    DescribeTurnover(*s);
    EXPECT_EQ(g.InboundSpot, c.after) << c.before << " " << c.neighbourDraw;
  }
}

TEST_F(Turnovers, OverAndBackEndsTheStory) {
  g.PlayKind = "THREE";
  g.Side(1).DefensePressures = 4;
  g.InboundSpot = 2;
  Draws({{2, 4}, {1, 4}, {1, 20}, {1, 2}, {6, 10}});
  DescribeTurnover(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"backcourt violation  [ev 23, sp 96]"}));
  EXPECT_EQ(Spoken(*s, 1), "back court violation");
}

TEST_F(Turnovers, APassThrownAwayGivesTheBallToTheHeronsUnderPressure) {
  p.AssistedShot = true;
  g.Side(1).DefensePressures = 2;
  g.InboundSpot = 3;
  Draws({{2, 4}});  // spot 2 for the side that gains the ball
  Opening(3);
  Draws({{2, 10}, Ph(),                   // "passes to Lasko"
         {1, 3}, {2, 3}, Ph(),            // phrase 185, "gets it to"
         {2, 5}, {2, 10},
         {1, 2}, Ph(),                    // "bad pass"
         Ph(), {3, 3},                    // "threw it away"
         {2, 2000},
         {1, 3}, {1, 2},                  // the Herons' nickname
         {1, 2}, {1, 4}, {1, 3}});        // "that's a pressure turnover"
  DescribeTurnover(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"gets it to Lasko", "bad pass", "threw it away  [ev 90, sp 90]",
                                  "Herons ball  [ev 23, side 1]", "that's a pressure turnover"}));
  EXPECT_EQ(Spoken(*s, 3), "Dunmore lost it out of bounds");
  EXPECT_EQ(g.PossessionSpeech, "Port Calder ball, ");
  EXPECT_EQ(g.InboundSpot, 2);
}

TEST_F(Turnovers, AThreeSecondViolationMovesTheInboundToTheBackcourt) {
  g.PlayKind = "INSIDE";
  g.InboundSpot = 1;
  Draws({{2, 4}, {1, 4}, {2, 20}, {2, 2}});
  rng.U(0.5f);
  Draws({{2, 100}, {2, 50}, {1, 5}, {1, 5}, {1, 3}, {2, 10}, {2, 2},  // not backing in
         {4, 10}, Ph(),                                              // lost out of bounds ...
         {1, 2},                                                     // ... told as three seconds
         {2, 2}, {2, 2}, {2, 2}, {4, 4}});
  DescribeTurnover(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"three second violation  [ev 90, sp 98]", "Port Calder ball  [ev 23, side 1]"}));
  EXPECT_EQ(Animation(1), 98);
  EXPECT_EQ(g.InboundSpot, 3);
  EXPECT_EQ(g.PossessionSpeech, "Port Calder ball, ");
}

TEST_F(Turnovers, TheShotClockWindingDownOnlyInTheLongStyle) {
  Draws({Ph()});
  DescribeShotClockWindingDown(*s);
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  DescribeShotClockWindingDown(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"shot clock winding down"}));
}

}  // namespace
