// The fouls of a play: the non-shooting foul, the hard foul, the call, the charge, the illegal
// screen, the double foul and the review of a flagrant foul.
#include "OtherPlaysFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

struct Fouls : OtherPlays {};

TEST_F(Fouls, ANonShootingFoulDrawsAWeakCallRemarkAndTheFoulersReaction) {
  g.ResultCode = "F2";
  g.PlayKind = "OUTSIDE";
  Draws({{5, 20}, {2, 3},                 // nobody knocked down, no whistle first
         {1, 10}, Ph(),                   // phrase 135, "reaching foul on"
         {50, 100}, {5, 10},              // not a hard foul
         {1, 50}, {2, 10}, {1, 20},       // the weak-call remark
         {1, 10}, {1, 4},                 // the reaction is not let go in the second period
         {1, 3},                          // a technical is due
         {1, 5}, {10, 10}, {9, 10},       // he reacts
         Ph(), {1, 10}, {2, 10}, {3, 10},  // he glares at the ref
         {1, 3}, {1, 2}, Ph(),            // and barks on a line of its own
         {5, 10}});
  DescribeNonShootingFoul(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"reaching foul on Beckwith  [ev 11, snd 2]", "very weak call", "let them play ref!",
                                  "Beckwith glares at the ref", "he's really barking at the ref!"}));
  EXPECT_EQ(p.FoulNarrated, 1);
  EXPECT_EQ(f.FoulLineMarked, 1);
  EXPECT_EQ(p.ReactionToCallDue, 1);
  EXPECT_EQ(g.ComplainingPlayerSide, 1);  // the fouler of a two-shot foul reacts
  EXPECT_EQ(g.ComplainingPlayerSlot, 4);
  EXPECT_EQ(g.TechnicalPending, 1);
}

TEST_F(Fouls, AHardFoulReplacesTheCallOnItsOwnLine) {
  g.ResultCode = "F1";
  g.PlayKind = "OUTSIDE";
  p.DefenderSlot = 0;
  p.DefenderName.clear();
  Draws({{1, 20}, Ph(), {2, 5},            // the ball handler knocked to the floor
         {1, 3}, Ph(), {1, 5},             // the whistle, a beat
         {3, 10}, {2, 10},                 // "is called for a hold"
         // the hard-foul decision: the matched defender, then a 1-in-50 hard foul that stands
         {20, 100}, {1, 50}, {8, 8}, {1, 8}, {2, 3}});
  rng.U(0.5f).U(0.9f);
  Draws({{2, 50}});
  rng.U(0.5f);
  Draws({{5, 10}, {3, 3}, {5, 10},
         {6, 10}, Ph(),                    // phrase 242, "is hammered by"
         {1, 50}});                        // no weak-call remark after a hard foul
  DescribeNonShootingFoul(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore is knocked to the floor", "there's a whistle  [snd 2]", "..",
                                  "Dunmore is hammered by Beckwith  [ev 11]"}));
  EXPECT_EQ(f.HardFoul, 1);
  EXPECT_EQ(f.KnockedDownNarrated, 1);
  EXPECT_EQ(p.DefenderSlot, 5);
  EXPECT_EQ(p.DefenderName, "Hollister");
}

TEST_F(Fouls, TheDefenseThatMayNotFoulTakesTheHardFoulBack) {
  g.Side(1).NoFoulsFlags = 1;
  Draws({{20, 100}, {1, 50}, {8, 8}, {8, 8}, {2, 3}});  // a 1-in-50 hard foul
  rng.U(0.5f).U(0.9f);
  Draws({{2, 50}});
  rng.U(0.5f);
  Draws({{5, 10}, {3, 3}, {9, 10}});  // ... taken back nine times in ten
  DecideHardFoul(*s);
  EXPECT_EQ(f.HardFoul, 0);
}

TEST_F(Fouls, TheShortStyleWritesOneLineOrTwoInTheBackcourtAndMarksNone) {
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  s->league.RulesRecord.BackcourtTwoShots = 1;
  p.EarlyOffense = 1;
  g.ResultCode = "F1";
  DescribeNonShootingFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Beckwith fouls Dunmore", "backcourt foul"}));
  EXPECT_EQ(p.FoulNarrated, 0);

  // A foul already told is not told again.
  FreshLines(*s);
  p.FoulNarrated = 1;
  DescribeNonShootingFoul(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
}

TEST_F(Fouls, AChargeOnTheDriveWithAFlopAndTheShotAfterTheWhistle) {
  g.ResultCode = "OF";
  g.PlayKind = "DRIVE";
  Draws({{3, 10},                                   // the foul is a charge on a drive
         {2, 50}, {2, 3}, {3, 10},                  // "Dunmore drives to the basket"
         {2, 10}, {1, 3}, {1, 3},                   // no screen
         {1, 2}, {1, 4},                            // a squeak on the drive line
         {1, 4}, {3, 10},                           // the charge: "he ran over"
         {1, 6}, {4, 10},                           // the flop
         {1, 2}, Ph(), {5, 10},                     // the shot after the whistle goes in
         {1, 4}, {1, 50}, {1, 20}, {1, 9},          // no fall after a charge
         {1, 3}, Ph(),                              // the defender knocked down
         {2, 3},                                    // no second whistle line
         {5, 10}, Ph(), {4, 10}});                  // "gets the foul!"
  DescribeOffensiveFoul(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore drives to the basket  [snd 3]", "he ran over Hollister  [snd 51]",
                                  "Hollister with a little flop", "lays it up", "and in  [ev 2]",
                                  "Hollister is knocked to the floor  [snd 2]", "Dunmore gets the foul!  [ev 11, sp 93]",
                                  "no basket"}));
  EXPECT_EQ(Spoken(*s, 7), "Dunmore is called for an offensive foul");
  EXPECT_EQ(Animation(7), 93);
  EXPECT_EQ(BallPositions(*s), (Lines{"-1:5", "0:5", "1:5"}));
  EXPECT_EQ(g.Lines.PlayByPlayDriveLines[1], 1);
  EXPECT_EQ(f.ChargeNarrated, 1);
  EXPECT_EQ(f.DefenderFell, 0);
  EXPECT_EQ(p.DriveShot, 1);
}

// "called for the offensive foul" leaves the fouler to the lines before it only when the last
// of them to name a player names him alone: after the defender knocked to the floor, or a pass
// line naming two, the call names him.
TEST_F(Fouls, TheOffensiveFoulNamesTheFoulerUnlessTheLineBeforeNamesHimAlone) {
  struct Case {
    const char* before;
    bool knockedDown;
    const char* call;
  };
  const Case cases[] = {
      {"Dunmore drives", false, "called for the offensive foul"},
      {"Dunmore drives", true, "offensive foul on Dunmore"},
      {"Pryce passes to Dunmore", false, "offensive foul on Dunmore"},
      {"Hollister is all over him", false, "offensive foul on Dunmore"},
  };
  for (const Case& c : cases) {
    FreshLines(*s);
    g.ResultCode = "OF";
    g.PlayKind = "INSIDE";
    p.DriveShot = 1;
    g.Lines.OpenLine(c.before);
    Draws({{10, 10}});                                     // no charge on a drive
    if (c.knockedDown) Draws({{1, 3}, Ph()});              // the defender knocked down
    else Draws({{3, 3}});
    Draws({{2, 3}, {1, 10}, Ph()});                        // no whistle line; the call's shorter form
    DescribeOffensiveFoul(*s);
    EXPECT_EQ(g.Lines.Text(g.Lines.PlayByPlayLineCount), c.call) << c.before;
  }
}

// A player on the court is named by his whole surname too, unless a namesake on the court
// makes his short name the only name he goes by.
TEST_F(Fouls, TheOffensiveFoulSeesAnotherPlayerNamedByHisWholeSurname) {
  struct Case {
    const char* namesakeSurname;  // of home slot 1, on the court
    const char* call;
  };
  const Case cases[] = {
      {"Pryce", "offensive foul on Dunmore"},
      {"Hollister-Vane", "called for the offensive foul"},
  };
  for (const Case& c : cases) {
    FreshLines(*s);
    Player(1, 5).LastName = "Hollister-Vane";
    Player(1, 5).ShortName = "Hollister-Va";
    Player(2, 1).LastName = c.namesakeSurname;
    g.ResultCode = "OF";
    g.PlayKind = "INSIDE";
    p.DriveShot = 1;
    g.Lines.OpenLine("Dunmore drives");
    g.Lines.OpenLine("Hollister-Vane steps in");
    Draws({{10, 10}, {3, 3}, {2, 3}, {1, 10}, Ph()});  // no charge, nobody knocked down, no whistle line
    DescribeOffensiveFoul(*s);
    EXPECT_EQ(g.Lines.Text(g.Lines.PlayByPlayLineCount), c.call) << c.namesakeSurname;
  }
}

TEST_F(Fouls, AnIllegalScreenIsChargedToAScreenerNotToThePlayerWithTheBall) {
  g.ResultCode = "OF";
  g.PlayKind = "OUTSIDE";
  p.OffBallFoul = 1;
  Draws({Ph(), Ph(),                // the whistle away from the ball
         {2, 10}, Ph(),             // the call
         {3, 3}, {1, 3},            // position 5 holds the ball: drawn again, position 3
         Ph(), {2, 50}, {1, 2}, Ph()});
  DescribeOffensiveFoul(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"there's a whistle  [snd 2]", "away from the ball",
                                  "Lasko is called for an illegal screen  [ev 11, sp 93]"}));
  EXPECT_EQ(Spoken(*s, 3), "Lasko is called for an offensive foul");
  EXPECT_EQ(p.BallHandlerSlot, 3);
  EXPECT_EQ(p.BallHandlerPosition, 3);
  EXPECT_EQ(p.BallHandlerName, "Lasko");
  EXPECT_EQ(p.PlayBallHandler[0], 5);
}

TEST_F(Fouls, ADoubleFoulChargesEachSideAndNotesBothPlayers) {
  p.DoubleFoulPlayers = {4, 3};
  Player(1, 4).Stats[2].PersonalFouls = 2;
  g.Side(1).TeamFouls = 3;
  g.Side(2).TeamFouls = 1;
  g.GameEventCount = 7;
  g.GameEventLog[7].Detail = "Double foul   ";
  g.Lines.OpenLine();  // the recorder's line
  Draws({Ph(), Ph(), {1, 10}, {1, 10}, {5, 10}});
  DescribeDoubleFoul(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"there's a whistle  [snd 2]", "away from the ball", "we have a double foul",
                                  "Beckwith gets his 3rd for Port Calder  [ev 11, side 1]",
                                  "and Lasko with his 1st for Ashbury  [ev 11]"}));
  EXPECT_EQ(g.Side(1).TeamFouls, 4);
  EXPECT_EQ(g.Side(2).TeamFouls, 2);
  EXPECT_EQ(Player(1, 4).Stats[2].PersonalFouls, 3);
  EXPECT_EQ(Player(2, 3).Stats[2].PersonalFouls, 1);
  EXPECT_EQ(g.GameEventLog[7].Detail, "Double foul F:Beckwith F:");  // kept to 25 characters
}

TEST_F(Fouls, AFlagrantFoulReviewEndsWithItsRuling) {
  p.FlagrantFoulLevel = 2;
  Draws({{50, 100}, {3, 6}, {1, 2}, {3, 10},  // "should be called a flagrant on"
         Ph(), {1, 3},                        // the review, two beats
         {1, 3}, {2, 4}, {2, 2},              // a third beat: the level is high enough
         {2, 6}, {1, 8}, {1, 2}});            // no fourth
  DescribeFlagrantFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"should be called a flagrant on Beckwith", "they'll review that hard foul", "..", "..",
                                  "..", "Beckwith is called for a flagrant 2!"}));
  EXPECT_EQ(f.FlagrantLineWritten, 1);

  // A foul the officials find not flagrant.
  FreshLines(*s);
  p.FlagrantFoulLevel = 0;
  Draws({{2, 100}, {1, 6}, {1, 2}, Ph(), {2, 3}, {2, 3}, {1, 4}, {1, 2}, {2, 6}, {1, 8}, {1, 2}, Ph()});
  DescribeFlagrantFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"they'll review that hard foul", "..", "ruled a common foul on Beckwith"}));
}

TEST_F(Fouls, TheCallUsesTheFullNameOnlyWhenItIsShort) {
  struct Case {
    const char* first;
    int fullDraw, wordsDraw;
    const char* line;
  };
  const Case cases[] = {
      {"Rafe", 1, 1, "Rafe Beckwith is called for the foul"},
      {"Rafe", 2, 3, "a foul is whistled on Beckwith"},
      {"Bartholomew", 1, 4, "Beckwith is whistled for a foul"},  // 19 letters: never the full name
      {"Rafe", 1, 7, "a foul is called on Rafe Beckwith"},
  };
  for (const Case& c : cases) {
    Player(1, 4).FirstName = c.first;
    g.Lines.OpenLine();
    Draws({{c.fullDraw, 10}, {c.wordsDraw, 10}});
    DescribeFoulCall(*s);
    EXPECT_EQ(g.Lines.CurrentText(), c.line);
  }
}

}  // namespace
