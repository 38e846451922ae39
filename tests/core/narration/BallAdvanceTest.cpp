// The ball on its way up the court: the bring-up and its backcourt passes, a simple pass and
// where it goes, the pass to the shooter, the trouble with a press, the reset after an
// offensive rebound, and a pass told again in other words.
#include "OtherPlaysFixture.h"
#include "narration/NarrationContext.h"
#include "narration/OtherPlaySteps.h"

using namespace zo;
using namespace zo::test;

namespace {

struct BallAdvance : OtherPlays {
  void Script(const std::vector<Draw>& draws) {
    for (const Draw& d : draws) rng.N(d.value, d.n);
  }
  // Fresh lines and flags for the next case of a table.
  void NextCase() {
    FreshLines(*s);
    f = {};
    p.BringUpNarrated = 0;
    p.BringUpSlot = 0;
    p.BringUpPosition = 0;
  }
};

TEST_F(BallAdvance, APassIsToldAgainInOtherWordsByChance) {
  struct Case {
    std::vector<Draw> draws;
    const char* line;
  };
  const Case cases[] = {
      {{{2, 3}, {2, 3}, {2, 10}}, "passes to Dunmore"},
      {{{1, 3}, {2, 3}, Ph(2), {2, 3}, {2, 10}}, "p185v2 Dunmore"},  // a bounce pass: phrases 184 to 186
      {{{2, 3}, {1, 3}, {7, 20}, {2, 10}}, "pass7 Dunmore"},        // one of the twenty pass verbs
      {{{2, 3}, {2, 3}, {1, 10}, {3, 4}, Ph(2)}, "p203v2 Dunmore"},  // a sending phrase: 201 to 204
      {{{1, 3}, {1, 3}, Ph(2), {1, 3}, {20, 20}, {1, 10}, {4, 4}, Ph(4)}, "p204v4 Dunmore"},  // the last told stands
  };
  for (const Case& c : cases) {
    NextCase();
    Script(c.draws);
    NarrationContext n(*s);
    n.Open("passes to Dunmore");
    n.VaryPassWording("Dunmore");
    EXPECT_EQ(PlayLines(*s), (Lines{c.line}));
  }
}

// The point guard (position 1) brings it up: no other guard, old-time or anyone draw.
constexpr Draw kPointGuard[] = {{2, 5}, {2, 4}, {1, 10}, {2, 20}, {2, 100}, {2, 20}};

TEST_F(BallAdvance, TheBringUpWordsWithoutAPress) {
  struct Case {
    std::vector<Draw> words;  // d, and its phrase
    const char* line;
  };
  const Case cases[] = {
      {{{1, 10}}, "Pryce brings it up"},
      {{{2, 10}}, "Pryce brings the ball up"},
      {{{3, 10}}, "Pryce bringing it up"},
      {{{5, 10}}, "Pryce takes it into the frontcourt"},
      {{{6, 10}}, "Pryce dribbles into the frontcourt"},
      {{{8, 10}}, "Pryce bringing the ball up"},
      {{{9, 10}, Ph(2)}, "Pryce p195v2"},
  };
  g.ResultCode = "MOVE-UP";  // the move-up step itself: no backcourt passes
  for (const Case& c : cases) {
    NextCase();
    for (const Draw& d : kPointGuard) rng.N(d.value, d.n);
    Script(c.words);
    Draws({{2, 20}, {2, 5}, {2, 2}});  // not for the team, no screen, no hand-over
    DescribeBringBallUp(*s);
    EXPECT_EQ(PlayLines(*s), (Lines{c.line}));
    EXPECT_EQ(BallPositions(*s), (Lines{"1:1"}));
    EXPECT_EQ(p.BringUpNarrated, 1);
    EXPECT_EQ(p.BringUpPosition, 1);
    EXPECT_EQ(p.BringUpSlot, 1);
    EXPECT_EQ(f.NarratedBallHolderSlot, 1);
  }

  // For his team: the phrase and the team's name.
  NextCase();
  for (const Draw& d : kPointGuard) rng.N(d.value, d.n);
  Draws({{1, 10}, {1, 20}, Ph(2), {2, 5}, {2, 2}});
  DescribeBringBallUp(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce p206v2 Ashbury"}));
}

TEST_F(BallAdvance, TheShootingGuardBringsItUpOrThePointGuardHandsItToHim) {
  g.ResultCode = "MOVE-UP";
  Draws({{1, 5}, {2, 4}, {1, 10}, {2, 20}, {2, 100}, {2, 20},  // the other guard
         {1, 10}, {2, 20}, {2, 5},                              // "Tolliver brings it up"
         {1, 2}, {2, 10},                                       // no: Pryce brings it up,
         {10, 100}, {2, 2}, {2, 4}, {2, 10}, {2, 20}, {1, 3}});  // and passes "to Tolliver"
  DescribeBringBallUp(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce brings the ball up", "to Tolliver"}));
  EXPECT_EQ(BallPositions(*s), (Lines{"1:2", "2:2"}));
  EXPECT_EQ(p.BringUpSlot, 2);
  EXPECT_EQ(p.BallBringerPosition, 2);

  // From a backcourt inbound the point guard brings it up whatever the draws.
  NextCase();
  g.InboundSpot = 3;
  Draws({{1, 5}, {2, 4}, {1, 10}, {1, 20}, {2, 3}, {1, 100}, {4, 5}, {2, 20}, {2, 10}, {2, 20}, {2, 5}, {1, 2}});
  DescribeBringBallUp(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce brings the ball up"}));
  EXPECT_EQ(p.BringUpPosition, 1);
}

TEST_F(BallAdvance, AgainstAPressOrATrap) {
  struct Case {
    int pressure;
    std::vector<Draw> draws;  // after the choice of the bringer
    const char* line;
    int bringUpSlot;  // 0 when the line names the team
  };
  const Case cases[] = {
      {4, {{1, 10}, {2, 30}, {2, 3}}, "Pryce trying to beat the press", 1},
      {2, {{2, 10}, {2, 30}, {2, 3}}, "Pryce working against the press", 1},
      {1, {{3, 10}, {2, 30}, {2, 3}}, "Pryce against the trap", 1},
      {3, {{5, 10}, {2, 30}, {2, 3}}, "Ashbury trying to beat the trap", 0},
      {4, {{5, 10}, {1, 30}, {2, 3}, {3, 10}}, "Pryce struggling to beat the press", 1},
      {4, {{1, 10}, {1, 30}, {2, 3}, {4, 10}}, "Ashbury struggling against the press", 0},
  };
  g.ResultCode = "MOVE-UP";
  for (const Case& c : cases) {
    NextCase();
    g.Side(1).DefensePressures = static_cast<std::int16_t>(c.pressure);
    g.Side(2).DefensePressures = 0;
    for (const Draw& d : kPointGuard) rng.N(d.value, d.n);
    Script(c.draws);
    DescribeBringBallUp(*s);
    EXPECT_EQ(PlayLines(*s), (Lines{c.line})) << c.pressure;
    EXPECT_EQ(p.BringUpSlot, c.bringUpSlot) << c.line;
  }

  // A forward bringing it up against the press is worth an exclamation.
  NextCase();
  g.Side(1).DefensePressures = 4;
  Draws({{2, 5}, {2, 4}, {1, 10}, {2, 20}, {1, 100}, {3, 5}, {2, 20}, {2, 10}, {2, 30}, {2, 3}});
  DescribeBringBallUp(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Lasko working against the press!"}));

  // A struggle is more likely on a turnover.
  NextCase();
  g.ResultCode = "TO";
  g.Side(1).QuickFoulChoices = 3;  // (and no backcourt passes to tell)
  p.OffBallFoul = 1;
  for (const Draw& d : kPointGuard) rng.N(d.value, d.n);
  Draws({{2, 10}, {2, 30}, {1, 3}, {2, 10}});
  DescribeBringBallUp(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce struggling to beat the press"}));
  g.Side(1).QuickFoulChoices = 0;
  p.OffBallFoul = 0;

  // A game decided late: nobody presses any more.
  NextCase();
  g.ResultCode = "MOVE-UP";
  g.Period = 4;
  g.GameClock = 899;
  g.Side(1).GameScores = 80;
  g.Side(2).GameScores = 90;
  for (const Draw& d : kPointGuard) rng.N(d.value, d.n);
  Draws({{1, 10}, {2, 20}, {2, 5}, {2, 2}});
  DescribeBringBallUp(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce brings it up"}));
}

TEST_F(BallAdvance, BackcourtPassesAndTheBallBackToTheBringer) {
  g.ResultCode = "G";
  for (const Draw& d : kPointGuard) rng.N(d.value, d.n);
  Draws({{1, 10}, {2, 20}, {2, 5}, {2, 2},                           // "Pryce brings it up"
         {1, 10}, {5, 10}, {5, 10}, {3, 3},                          // a pass in the backcourt
         {2, 2}, {2, 3}, {2, 5},                                     // to the shooting guard:
         {40, 100}, {2, 2}, {2, 4}, {2, 10}, {2, 20}, {1, 3},        // "passes to Tolliver"
         {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10},                // no more passes
         {8, 10}});                                                  // "back to Pryce"
  DescribeBringBallUp(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce brings it up", "passes to Tolliver", "back to Pryce"}));
  EXPECT_EQ(BallPositions(*s), (Lines{"1:1", "2:2", "3:1"}));
  EXPECT_EQ(f.BringUpLineIndex, 3);
  EXPECT_EQ(f.NarratedBallHolderSlot, 1);

  // The early offense gets the ball to the shooter at once.
  NextCase();
  p.EarlyOffense = 1;
  for (const Draw& d : kPointGuard) rng.N(d.value, d.n);
  Draws({{1, 10}, {2, 20}, {2, 5}, {2, 2},         // "Pryce brings it up"
         {2, 10}, {5, 10}, {5, 10}, {3, 3},        // no backcourt pass
         {2, 2}, {3, 10}, {2, 3}, {2, 3}, {2, 10}});  // "passes to Dunmore"
  DescribeBringBallUp(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce brings it up", "passes to Dunmore"}));
  EXPECT_EQ(BallPositions(*s), (Lines{"1:1", "2:5"}));
  EXPECT_EQ(f.NarratedBallHolderSlot, 5);
}

// A bring-up told of the team leaves the bringer unnamed: the first backcourt pass names him,
// also where its words begin with "he".
TEST_F(BallAdvance, TheFirstPassAfterTheTeamsBringUpNamesTheBringer) {
  g.ResultCode = "G";
  g.Side(1).DefensePressures = 3;
  for (const bool he : {true, false}) {
    NextCase();
    for (const Draw& d : kPointGuard) rng.N(d.value, d.n);
    Draws({{5, 10}, {2, 30}, {2, 3},                       // "Ashbury trying to beat the trap"
           {2, 10}, {5, 10}, {1, 10}, {3, 3},              // a pass in the backcourt against the trap
           {2, 2}, {2, 3}, {2, 5}});                       // to the shooting guard:
    if (he) Draws({{71, 100}, {1, 20}});                   // "he pass1 Tolliver"
    else Draws({{40, 100}});                               // "passes to Tolliver"
    Draws({{2, 2}, {2, 4}, {2, 10}, {2, 20}, {1, 3},
           {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10},    // no more passes
           {8, 10}});                                      // "back to Pryce"
    DescribeBringBallUp(*s);
    EXPECT_EQ(PlayLines(*s), (Lines{"Ashbury trying to beat the trap", he ? "Pryce pass1 Tolliver" : "Pryce passes to Tolliver",
                                    "back to Pryce"}));
  }
}

TEST_F(BallAdvance, NoBringUpWhenItIsNotTold) {
  p.SkipBallUpNarration = 1;
  DescribeBringBallUp(*s);
  EXPECT_EQ(p.BringUpNarrated, 0);
  p.SkipBallUpNarration = 0;
  g.GameClock = 29;  // under three seconds: counted as told, nothing said
  DescribeBringBallUp(*s);
  EXPECT_EQ(p.BringUpNarrated, 1);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
}

TEST_F(BallAdvance, ASimplePassInItsManyWords) {
  struct Case {
    std::vector<Draw> draws;  // the wording and its own draws
    const char* line;
  };
  const Case cases[] = {
      {{{25, 100}}, "to Lasko"},
      {{{26, 100}, {1, 4}, Ph(2)}, "p201v2 Lasko"},
      {{{35, 100}, {4, 4}, Ph(3)}, "p204v3 Lasko"},  // trimmed
      {{{36, 100}}, "passes to Lasko"},
      {{{50, 100}}, "passes to Lasko"},
      {{{51, 100}, {3, 3}, Ph(3)}, "p186v3 Lasko"},
      {{{61, 100}, {5, 20}}, "pass5 Lasko"},
      {{{70, 100}, {20, 20}}, "pass20 Lasko"},
      {{{71, 100}, {1, 20}}, "he pass1 Lasko"},
      {{{81, 100}}, "bounces it to Lasko"},
      {{{82, 100}}, "gets it to Lasko"},
      {{{83, 100}}, "bounces to Lasko"},
      {{{84, 100}}, "over to Lasko"},
      {{{85, 100}, Ph(3)}, "p1v3 Lasko"},
  };
  for (const Case& c : cases) {
    NextCase();
    f.PassTargetPosition = 3;
    g.Lines.OpenLine();
    Script(c.draws);
    Draws({{2, 2}, {2, 4}, {2, 10}, {2, 20}, {1, 3}});  // no sound, no "back to", no place, no dribble
    DescribeSimplePass(*s);
    EXPECT_EQ(PlayLines(*s), (Lines{c.line}));
  }

  // Back to the player who had it two lines before, and where he stands.
  NextCase();
  f.PassTargetPosition = 3;
  g.Player(2, 3).ShotSpots = 210;
  g.Lines.OpenLine("Lasko brings it up");
  g.Lines.BallPosition(1) = 3;
  g.Lines.OpenLine("to Pryce");
  g.Lines.OpenLine();
  Draws({{25, 100}, {2, 2}, {1, 4}, {1, 10},
         {1, 2}, {1, 2}, {2, 5}, {2, 5},  // "on the perimeter"
         {2, 20}, {1, 3}});
  DescribeSimplePass(*s);
  EXPECT_EQ(g.Lines.Text(3), "back to Lasko on the perimeter");
}

TEST_F(BallAdvance, WhereAPassIsCaught) {
  struct Case {
    int spot, threePointRule, ballPosition;
    std::vector<Draw> draws;
    const char* words;
  };
  const Case cases[] = {
      {210, 1, 3, {{2, 2}, {2, 5}, {2, 5}}, "outside"},
      {210, 1, 3, {{1, 2}, {1, 2}, {2, 5}, {2, 5}}, "on the perimeter"},
      {203, 1, 3, {{1, 2}, {2, 2}, Ph(2), {2, 4}, {2, 5}, {2, 5}}, "p17v2"},           // the wing
      {206, 1, 3, {{1, 2}, {2, 2}, Ph(2), {1, 4}, Ph(2), {2, 5}, {2, 5}}, "p16v2"},    // foul line extended
      {204, 1, 3, {{1, 2}, {2, 2}, Ph(2), {2, 5}, {2, 5}}, "p12v2"},                   // top of the key
      {210, 1, 3, {{2, 2}, {1, 5}, {2, 5}, Ph(2)}, "p18v2"},                           // beyond the arc
      {301, 1, 2, {{2, 2}, {1, 5}, {1, 5}, Ph(2), Ph(2)}, "p19v2"},                    // the corner three
      {210, 1, 3, {{2, 2}, {1, 5}, {1, 5}}, "outside"},                                // too far in for the arc
      {210, 0, 1, {{2, 2}, {1, 5}, {5, 5}}, "outside"},                                // no three-point line
  };
  for (const Case& c : cases) {
    NextCase();
    s->league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(c.threePointRule);
    f.PassTargetPosition = 3;
    g.Player(2, 3).ShotSpots = static_cast<std::int16_t>(c.spot);
    g.Lines.BallPosition(g.Lines.OpenLine()) = static_cast<std::int16_t>(c.ballPosition);
    Script(c.draws);
    EXPECT_EQ(DescribePassLocation(*s), c.words) << c.spot;
  }
}

// The offense's shot kinds are left unset, so the location words are the ones given here; the
// defenders' names are too short for the defense's pressure on the shooter to be told.
struct PassToShooter : BallAdvance {
  void SetUp() override {
    for (int position = 1; position <= 5; ++position) {
      g.Player(2, position).ShotKinds = 0;
      Player(1, position).ShortName = "Ox";
    }
    g.Player(2, 5).ShotLocationWords = "on the left block";
    Player(2, 5).ClutchRating = 9;
  }
};

TEST_F(PassToShooter, TheShooterAndWhereHeIs) {
  g.PlayKind = "OUTSIDE";
  p.BringUpNarrated = 1;
  Draws({{2, 10}, {3000, 3000}, {2, 2}});
  DescribePassToShooter(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"..", "Dunmore on the left block"}));
  EXPECT_EQ(BallPositions(*s), (Lines{"2:5"}));

  NextCase();
  Draws({{1, 10}, {2, 10}, {3000, 3000}, {2, 2}});
  DescribePassToShooter(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore with the ball on the left block"}));

  // Tough in the clutch: late in the last period of a close game.
  NextCase();
  g.Period = 4;
  g.GameClock = 500;
  g.Side(1).GameScores = 80;
  g.Side(2).GameScores = 82;
  Draws({{2, 10}, {1, 3000}, {1, 2}, Ph(2)});
  DescribePassToShooter(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore on the left block", "p151v2"}));

  // A heave that never gets off names whoever is left with the ball.
  NextCase();
  g.Period = 2;
  g.ResultCode = "NOSHOT";
  p.HalfcourtHeave = 1;
  Draws({{2, 10}, {3, 3}, Ph(2), {3000, 3000}, {2, 2}, {4, 4}});
  DescribePassToShooter(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Lasko p145v2"}));
}

TEST_F(PassToShooter, OnTheBreakThePassAheadAndTheBreakaway) {
  g.PlayKind = "FASTBREAK";
  g.GameState = "FASTBREAK";
  g.ResultCode = "M";
  struct Case {
    std::vector<Draw> draws;
    Lines lines;
    int passer;
  };
  const Case cases[] = {
      {{{2, 10}, {2, 3}, {2, 5}, {2, 3}, {2, 10}}, {"Pryce ahead to Dunmore"}, 1},
      {{{5, 10}, Ph(2), {2, 3}, {2, 5}, {2, 3}, {5, 10}}, {"Pryce to Dunmore"}, 1},
      {{{1, 10}, {2, 3}, {2, 5}, {2, 3}, {1, 10}, {6, 10}, {1, 10}}, {"Pryce with the ball", "ahead to Dunmore"}, 1},
      {{{2, 10}, {1, 3}, {2, 2}, {2, 5}, {2, 3}, {5, 10}}, {"Tolliver to Dunmore"}, 2},  // the other guard
      {{{5, 10}, Ph(2), {2, 3}, {2, 5}, {1, 3}}, {"Dunmore p34v2"}, 5},                // nobody passes
  };
  for (const Case& c : cases) {
    NextCase();
    p.PassAnimationPositions = {};
    Script(c.draws);
    DescribePassToShooter(*s);
    EXPECT_EQ(PlayLines(*s), c.lines);
    EXPECT_EQ(p.PassAnimationPositions[1], c.passer);
    EXPECT_EQ(g.Lines.BallPosition(g.Lines.Current()), 5);
  }

  // The stealer alone on his way: one line, and the location words are not drawn.
  NextCase();
  p.StealerBreakaway = 1;
  Draws({Ph(2)});
  DescribePassToShooter(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore p165v2"}));
}

TEST_F(BallAdvance, ThePressGivesTheOffenseTrouble) {
  struct Case {
    int pressure;
    const char* result;
    std::vector<Draw> draws;
    Lines lines;
  };
  const Case cases[] = {
      {1, "G", {Ph(2), {2, 15}, {2, 3}}, {"Port Calder p132v2"}},
      {2, "G", {Ph(2), {2, 15}, {2, 3}}, {"Port Calder p131v2"}},
      {3, "G", {Ph(2), {2, 15}, {2, 3}}, {"Port Calder p134v2"}},
      {4, "G", {Ph(2), {1, 15}, {2, 3}, {1, 3}, {3, 10}}, {"Port Calder p133v2", "Pryce is having trouble"}},
      {4, "G", {Ph(2), {1, 15}, {2, 3}, {2, 3}, {4, 10}}, {"Port Calder p133v2", "it's giving Ashbury problems"}},
      {4, "TO", {Ph(2), {2, 15}, {1, 3}, {2, 3}, {4, 10}}, {"Port Calder p133v2", "it's giving Ashbury problems"}},
      {4, "M", {Ph(2), {2, 15}, {1, 3}}, {"Port Calder p133v2"}},
  };
  for (const Case& c : cases) {
    NextCase();
    g.Side(1).DefensePressures = static_cast<std::int16_t>(c.pressure);
    g.ResultCode = c.result;
    Script(c.draws);
    DescribePressureTrouble(*s);
    EXPECT_EQ(PlayLines(*s), c.lines) << c.pressure << " " << c.result;
  }
  // No press, no line; nor in the short style.
  NextCase();
  g.Side(1).DefensePressures = 0;
  DescribePressureTrouble(*s);
  g.Side(1).DefensePressures = 4;
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  DescribePressureTrouble(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
}

TEST_F(BallAdvance, AnOffensiveReboundKickedBackOutResetsTheOffense) {
  p.RebounderSlot = 5;
  Player(2, 5).RealInsidePct = 20;
  Player(2, 5).InsideRating = 4;  // kept inside below 601 of 1000
  p.OffensiveReboundKind = 1;
  Draws({{10, 30}, {601, 1000}, {2, 10}, {4, 10}});
  DescribeOffenseReset(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"and he passes it back out to Pryce", "they'll reset the offense", ".."}));
  EXPECT_EQ(p.OffensiveReboundReset, 1);
  EXPECT_EQ(p.OffenseRegainedBall, 1);

  // A long rebound is kicked out; the phrase of the pass back.
  NextCase();
  p.OffenseRegainedBall = 0;
  p.OffensiveReboundKind = 2;
  Draws({{10, 30}, {990, 1000}, {5, 10}, Ph(2), {5, 10}, {1, 10}});
  DescribeOffenseReset(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"he passes to Pryce", "Ashbury will reset", ".."}));

  // He keeps it inside, or there is no time to reset.
  for (const std::vector<Draw>& draws : {std::vector<Draw>{{10, 30}, {600, 1000}}, std::vector<Draw>{{12, 30}, {990, 1000}}}) {
    NextCase();
    p.OffensiveReboundReset = 1;
    p.OffenseRegainedBall = 0;
    g.GameClock = 41;
    Script(draws);
    DescribeOffenseReset(*s);
    EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
    EXPECT_EQ(p.OffensiveReboundReset, 0);
    EXPECT_EQ(p.OffenseRegainedBall, 0);
  }

  // The rebounder of a fast break is the point guard: the ball goes to the other guard.
  NextCase();
  g.GameClock = 3000;
  g.GameState = "FASTBREAK";
  p.RebounderSlot = 1;
  Draws({{1, 10}, {3, 10}});
  DescribeOffenseReset(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"he kicks it to Tolliver", "Ashbury will reset", ".."}));
  EXPECT_EQ(g.GameState, "OFFENSE");
}

}  // namespace
