// Steals: interceptions, passes read and stolen, steals off the dribble.
#include <gtest/gtest.h>

#include "narration/Describers.h"
#include "narration/NarrationContext.h"
#include "core/narration/CourtNames.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

void StubDive(Session& s) {
  NarrationContext n(s);
  n.Set("<dive>");
  n.Open("<and steals it!>");
}

struct Steals : ::testing::Test {
  std::unique_ptr<Session> s = MakeCourtGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayState& p = g.Play;

  void SetUp() override {
    s->services.Narration.DescribeDiveForLooseBall = StubDive;
    g.ResultCode = "ST";
    g.GameState = "OFFENSE";
    g.PlayKind = "INSIDE";
    // Hollister, who guards the ball handler Dunmore, takes it; he has one steal in the game.
    p.StealerSlot = 5;
    p.StealerPosition = 5;
    p.StealerName = "Cyrus";  // the play resolution's choice: the describer names him afresh
    SidePlayer(*s, 1, 5).Stats[2].Steals = 1;
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  // The teammate draw, the full-name and nickname draws (neither taken).
  void Names(int target = 3) { rng.N(target, 4).N(5, 10).N(2, 5); }
  std::int16_t Animation(int line) const { return g.Lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(line)]; }
};

TEST_F(Steals, OffTheDribbleWithTheStealersCount) {
  Names();
  rng.N(2, 3).N(2, 2);  // his own man, no spot check: off the dribble
  rng.N(7, 10).N(3, 20).N(2, 25);  // "stripped by", no dive
  DescribeSteal(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"stripped by Hollister (2)  [ev 21, sp 21, side 1]"}));
  // The line check looks at the padded spoken line, which never ends with his name.
  EXPECT_EQ(Spoken(*s, 1), "stolen by Hollister");
  EXPECT_EQ(Animation(1), 105);
  EXPECT_EQ(p.StealerName, "Hollister");
}

TEST_F(Steals, ADiveForTheBallPutsTheCodesOnItsLastLine) {
  Names();
  rng.N(2, 3).N(2, 2);
  rng.N(9, 10).N(15, 20).N(1, 25);  // "stolen by", then the dive
  Phrase(rng, 1);                   // knocked it away
  rng.N(1, 10).N(2, 10);            // "tipped it", not "deflected it"
  DescribeSteal(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Hollister tipped it", "<dive>", "<and steals it!> (2)  [ev 21, sp 21, side 1]"}));
  EXPECT_EQ(Spoken(*s, 3), "stolen by Hollister");
  EXPECT_EQ(Animation(3), 105);
  EXPECT_EQ(Animation(1), 0);
}

TEST_F(Steals, AnInterceptionEndsInAnExclamation) {
  p.PassOrigin[1] = 1;
  Names();
  rng.N(2, 3).N(2, 2);
  rng.N(8, 10);
  DescribeSteal(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"intercepted by Hollister! (2)  [ev 21, sp 21, side 1]"}));
  EXPECT_EQ(Spoken(*s, 1), "stolen by Hollister");

  s->settings.SettingsRecord.GameStatsInPlayByPlay = 0;
  FreshLines(*s);
  Names();
  rng.N(2, 3).N(2, 2);
  rng.N(1, 10);
  DescribeSteal(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"picked off by Hollister!  [ev 21, sp 21, side 1]"}));
}

TEST_F(Steals, APassReadAndStolenNeverNamesTheBallHandlerAsTheTarget) {
  // Lasko (position 3) loses the ball; Beckwith, who does not guard him, reads the pass.
  p.BallHandlerSlot = 3;
  p.BallHandlerPosition = 3;
  p.BallHandlerName = "Lasko";
  p.StealerSlot = 4;
  p.StealerPosition = 4;
  rng.N(3, 4);                 // position 3 holds the ball handler: the pass goes to position 5
  rng.N(1, 10).N(3, 5);        // his full name
  rng.N(2, 3).N(2, 2);         // not his man: a pass steal
  rng.N(1, 3);                 // the pass line ...
  Phrase(rng, 1);              // ... phrase 1
  rng.N(2, 3).N(1, 3).N(7, 20).N(5, 10);  // a pass verb replaces it
  Phrase(rng, 1);              // bad pass
  Phrase(rng, 1);              // stolen by
  rng.N(3, 10).N(3, 10);       // "steals the pass"
  rng.N(1, 3);                 // telegraphed
  Phrase(rng, 2);
  DescribeSteal(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"pass7 Dunmore", "bad pass", "Rafe Beckwith steals the pass  [side 1]",
                                  "p129v2 (1)  [ev 21, sp 21, side 1]"}));
  // The spoken steal line names the stealer.
  EXPECT_EQ(Spoken(*s, 4), "stolen by Beckwith");
  EXPECT_EQ(Animation(4), 104);
}

TEST_F(Steals, APassStolenAsTheBadPassTakesOneLineLess) {
  p.StealerSlot = 4;
  p.StealerPosition = 4;
  Names();
  rng.N(2, 3).N(2, 2);
  rng.N(2, 3);            // no pass line
  Phrase(rng, 1).N(1, 20);
  rng.N(8, 10).N(6, 10);  // "bad pass stolen by"
  rng.N(2, 3);
  DescribeSteal(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"bad pass stolen by Beckwith (1)  [ev 21, sp 21, side 1]"}));

  // His own man reading the pass keeps the phrase lines.
  p.StealerSlot = 5;
  p.StealerPosition = 5;
  FreshLines(*s);
  Names();
  rng.N(1, 3).N(2, 2);  // a pass steal by chance
  rng.N(2, 3);
  Phrase(rng, 1).N(1, 20);
  rng.N(8, 10);
  rng.N(2, 3);
  DescribeSteal(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"bad pass", "stolen by Hollister (2)  [ev 21, sp 21, side 1]"}));
}

TEST_F(Steals, TheManOnTheNextSpotTakesItOffTheDribble) {
  // Beckwith guards Wexford, whose spot is next to the ball handler's: he was there for the
  // ball handler, not for a pass.
  p.StealerSlot = 4;
  p.StealerPosition = 4;
  g.Player(2, 5).ShotSpots = 203;
  g.Player(2, 4).ShotSpots = 204;
  Names();
  rng.N(2, 3).N(1, 2);
  rng.N(1, 10);
  Phrase(rng, 1);
  DescribeSteal(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Beckwith steals it (1)  [ev 21, sp 21, side 1]"}));

  // Out of the half-court offense the spots do not count.
  g.GameState = "FASTBREAK";
  FreshLines(*s);
  Names();
  rng.N(2, 3).N(1, 2);
  rng.N(2, 3);
  Phrase(rng, 1).N(1, 20);
  rng.N(9, 10).N(2, 3);
  DescribeSteal(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"bad pass", "stolen by Beckwith (1)  [ev 21, sp 21, side 1]"}));
}

TEST_F(Steals, ShortStyleAndHoldingTheBallGiveOnePlainLine) {
  for (int holding = 0; holding <= 1; ++holding) {
    auto fresh = MakeCourtGame();
    ScriptedRandom& none = ScriptRandom(*fresh);
    fresh->game.Play.StealerSlot = 5;
    fresh->game.Play.StealerPosition = 5;
    if (holding == 1) fresh->game.PlayKind = "HOLD BALL";
    else fresh->settings.SettingsRecord.PlayByPlayStyle = 1;
    DescribeSteal(*fresh);
    EXPECT_EQ(PlayLines(*fresh), (Lines{"Hollister steals it from Dunmore  [side 1]"}));
    EXPECT_EQ(fresh->game.Lines.LineEventCodes[1], 0);
    EXPECT_EQ(fresh->game.Lines.PlayByPlayAnimationCodes[1], 0);
    EXPECT_EQ(none.Drawn(), 0);
  }
}

}  // namespace
