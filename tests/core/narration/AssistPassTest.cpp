// The pass to the shooter of an assisted shot: the fast-break chain, the half-court lead-in,
// the passer's drive and dish, the pass line and the catch.
#include <gtest/gtest.h>

#include "core/narration/CourtNames.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;
using Positions = std::vector<std::string>;

// Fixed location words, drawn from nothing.
void StubLocationWords(Session& s) {
  static constexpr const char* kWords[6] = {"", "top of the key", "outside", "on the wing", "in the corner", "in the lane"};
  for (int position = 1; position <= 5; ++position)
    s.game.Player(2, OnCourt(s, 2, position)).ShotLocationWords = kWords[position];
}

struct AssistPass : ::testing::Test {
  std::unique_ptr<Session> s = MakeCourtGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayState& p = g.Play;

  void SetUp() override {
    s->services.Narration.SetRandomLineStyle = [](Session&) {};
    s->services.SetShotLocationWords = StubLocationWords;
    StubLocationWords(*s);
    static constexpr int kKinds[6] = {0, 2, 2, 2, 3, 1};
    for (int slot = 1; slot <= 5; ++slot) g.Player(2, slot).ShotKinds = static_cast<std::int16_t>(kKinds[slot]);
    p.AssistedShot = true;
    g.ResultCode = "G";
    g.GameClock = 3000;
    g.ShotClock = 40;  // the defense on the shooter then says nothing
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  void Passer(int slot, const char* name) {
    p.AssisterSlot = static_cast<std::int16_t>(slot);
    p.AssisterPosition = static_cast<std::int16_t>(slot);
    p.AssisterName = name;
  }
  void Shooter(int slot, const char* name) {
    p.BallHandlerSlot = static_cast<std::int16_t>(slot);
    p.BallHandlerPosition = static_cast<std::uint8_t>(slot);
    p.BallHandlerName = name;
  }
  // The passer's name draws: his first-name draw and the full-name draw (neither taken).
  void NameDraws() { rng.N(3, 3).N(2, 15); }
};

TEST_F(AssistPass, AFastBreaksPassChainThroughATrailer) {
  g.PlayKind = "FASTBREAK";
  Passer(1, "Pryce");
  NameDraws();
  rng.N(1, 5);                                // the chain down court
  rng.N(1, 3).N(2, 2).N(2, 5);                // first receiver: position 2
  rng.N(9, 10).N(50, 100);                    // kept (not the 8 in 10, 3:00 left)
  rng.N(2, 2).N(3, 10).N(1, 10);              // "fires down court to", "ahead to"
  rng.N(5, 10);                               // the pass to the shooter
  rng.N(1, 5).N(1, 3).N(3, 3).N(1, 3);        // not all alone: the passer had his line
  rng.N(1, 10).N(5, 10).N(50, 100);           // the ball back out and in again
  DescribeAssistPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"fires down court to Tillery", "ahead to Pryce", "Pryce to Dunmore", "back to Pryce",
                                  "back to Dunmore"}));
  EXPECT_EQ(BallPositions(*s), (Positions{"2:2", "3:1", "4:5", "5:1", "6:5"}));
  EXPECT_EQ(p.PassAnimationPositions[1], 1);
  EXPECT_EQ(p.Narration.PasserLineWritten, 1);
  EXPECT_EQ(p.Narration.ShooterAloneOnBreak, 0);
}

TEST_F(AssistPass, AFastBreakShooterAllAlone) {
  g.PlayKind = "FASTBREAK";
  Passer(1, "Pryce");
  p.Narration.OutletReceiverSlot = 4;  // the outlet narration named a receiver: no chain
  NameDraws();
  rng.N(1, 5);
  rng.N(2, 10);                         // "ahead to"
  rng.N(1, 5).N(1, 3).N(1, 3).N(1, 3);  // all alone ...
  rng.N(50, 100);                       // ... on a made shot
  rng.N(6, 10);
  Phrase(rng, 1);
  rng.N(2, 10);
  DescribeAssistPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce with the ball", "to Dunmore all alone!"}));
  EXPECT_EQ(p.Narration.ShooterAloneOnBreak, 1);
  EXPECT_EQ(BallPositions(*s), (Positions{"1:1", "2:1", "3:5"}));

  // The stealer taking it the length of the court himself: no pass at all.
  FreshLines(*s);
  p.StealerBreakaway = 1;
  DescribeAssistPass(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
}

TEST_F(AssistPass, AHalfCourtPlayFromTheBringUpToTheCatch) {
  // Pryce brought the ball up; he gets it to Lasko, who is double-teamed and finds Tillery
  // coming round a screen.
  g.PlayKind = "OUTSIDE";
  Passer(3, "Lasko");
  Shooter(2, "Tillery");
  p.BringUpNarrated = 1;
  p.BringUpPosition = 1;
  p.BringUpSlot = 1;
  p.Narration.NarratedBallHolderSlot = 1;
  p.Narration.BringUpLineIndex = 1;
  NarrationContext(*s).Open("Pryce brings it up");
  g.Player(2, 3).OutsideDoubleTeams = 1;
  SidePlayer(*s, 2, 2).DunkRating = 2;

  NameDraws();
  rng.N(1, 5);                           // ".."
  rng.N(1, 3).N(3, 3).N(55, 100);        // the point guard passes to Lasko
  rng.N(1, 5).N(1, 2);                   // the pass sound
  rng.N(1, 2).N(1, 3).N(1, 50).N(1, 9);  // the passer with the ball: no remark this late on the shot clock
  rng.N(30, 60);                         // no drive
  rng.N(2, 15);
  Phrase(rng, 1).N(2, 5);                // double teamed
  rng.N(2, 2).N(3, 10);                  // the plain pass line
  rng.N(2, 4).N(10, 35);
  rng.N(1, 5).N(2, 2).N(1, 2).N(2, 3);   // around a screen from Dunmore
  rng.N(3, 4).N(2, 4).N(5, 10);          // no kick-out, inside pass or step back
  rng.N(2, 3).N(3, 6).N(9, 9).N(2, 2);   // no lob
  rng.N(2, 3).N(3, 5).N(2, 2).N(3, 5);   // no great-pass remark
  rng.N(5, 15).N(1000, 3000);
  DescribeAssistPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce brings it up", "..", "Pryce passes to Lasko  [snd 5]", "double teamed",
                                  "to Tillery around a screen from Dunmore"}));
  EXPECT_EQ(BallPositions(*s), (Positions{"3:3", "4:3", "6:2"}));
  EXPECT_EQ(p.Narration.DoubleTeamNarrated, 1);
  EXPECT_EQ(p.Narration.AssisterBallNarrated, 1);
  EXPECT_EQ(p.LobPlay, 0);
}

TEST_F(AssistPass, DriveAndDishToAnOutsideShooter) {
  g.PlayKind = "OUTSIDE";
  Passer(3, "Lasko");
  Shooter(2, "Tillery");
  p.DriveShot = 1;  // the play engine made it a drive and dish
  SidePlayer(*s, 1, 5).DefenseInsideRating = 9;

  NameDraws();
  rng.N(3, 3).N(2, 5).N(2, 2);                   // no point-guard pass, sound or remark
  rng.N(30, 60);
  Phrase(rng, 1);                                // drives to the basket
  rng.N(2, 10).N(5, 30);                         // no ball fake, no spin
  rng.N(1, 3).N(1, 2).N(5, 10).N(5, 10).N(3, 10);  // Dunmore inside: the help cuts him off
  rng.N(1, 2).N(3, 5);                           // the cut mark; the help defender search
  for (int i = 0; i < 10; ++i) rng.N(1, 5).N(1, 5);
  rng.N(1, 3).N(6, 10);                          // "cut off by" Hollister
  rng.N(1, 3).N(1, 2).N(6, 10);                  // who is tough inside
  rng.N(3, 15);
  rng.N(1, 2).N(7, 10);                          // the pass-verb line with the pass sound
  Phrase(rng, 1).N(2, 3).N(3, 6).N(4, 10).N(1, 2);  // kicks it out ...
  Phrase(rng, 1);
  rng.N(2, 3).N(1, 5).N(2, 2).N(1, 5);
  rng.N(2, 15).N(1000, 3000);
  DescribeAssistPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Lasko drives to the basket", "cut off by Hollister", "Hollister is tough inside",
                                  "kicks it out to Tillery outside  [snd 5]"}));
  EXPECT_EQ(g.Lines.PlayByPlayDriveLines[1], 1);
  EXPECT_EQ(g.Lines.PlayByPlayCutLines[1], 5);
  EXPECT_EQ(p.Narration.DriveCutOff, 1);
  EXPECT_EQ(BallPositions(*s), (Positions{"1:3", "2:3", "5:2"}));
}

TEST_F(AssistPass, AnInsidePassAndAnAlleyOop) {
  g.PlayKind = "INSIDE";
  Passer(1, "Pryce");
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);
  auto upToTheInsidePass = [&] {
    NameDraws();
    rng.N(1, 3).N(5, 5).N(2, 2);  // the passer is the point guard: no lead-in lines
    rng.N(30, 60);
    rng.N(2, 15);
    rng.N(2, 2).N(2, 10);              // the plain pass line
    rng.N(2, 4).N(2, 35).N(2, 5).N(2, 4);
    rng.N(1, 4).N(2, 7);               // the inside pass, not tipped
    Phrase(rng, 1);
    rng.N(5, 10);
  };
  // A shooter who cannot dunk: the inside pass stays, and the play's first line names the
  // passer.
  shooter.DunkRating = 0;
  upToTheInsidePass();
  rng.N(2, 3).N(3, 6).N(1, 9).N(2, 2);
  rng.N(2, 3).N(3, 5).N(2, 2).N(3, 5);
  rng.N(5, 15).N(1000, 3000);
  DescribeAssistPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce passes inside to Dunmore"}));

  // A dunker: the made basket finishes an alley-oop.
  shooter.DunkRating = 9;
  FreshLines(*s);
  upToTheInsidePass();
  rng.N(1, 3).N(3, 6).N(1, 9);           // the lob is considered ...
  rng.N(5, 10).N(2, 4).N(2, 5).N(2, 20).N(2, 6);
  rng.N(1, 2).N(2, 2);                   // ... and made one time in two
  rng.N(3, 3).N(4, 10).N(1, 2);          // the alley-oop line
  rng.N(2, 3).N(3, 5).N(2, 2).N(3, 5);
  rng.N(1, 15).N(1000, 3000);            // no bobbled catch after a lob
  DescribeAssistPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce with the alley-oop to Dunmore.."}));
  EXPECT_EQ(p.LobPlay, 1);
  EXPECT_EQ(p.Narration.LobNarrated, 1);

  // A loaded form of the phrase too short to lose three letters leaves just the pass.
  s->league.Phrases.NarrationPhrases[2][36] = "in";
  shooter.DunkRating = 0;
  FreshLines(*s);
  NameDraws();
  rng.N(1, 3).N(5, 5).N(2, 2).N(30, 60).N(2, 15).N(2, 2).N(2, 10);
  rng.N(2, 4).N(2, 35).N(2, 5).N(2, 4).N(1, 4).N(2, 7);
  Phrase(rng, 2);
  rng.N(5, 10).N(2, 3).N(3, 6).N(1, 9).N(2, 2);
  rng.N(2, 3).N(3, 5).N(2, 2).N(3, 5).N(5, 15).N(1000, 3000);
  DescribeAssistPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce to Dunmore"}));
}

TEST_F(AssistPass, PlaysThatTellNoPassOrOnlyOneLine) {
  Passer(3, "Lasko");
  Shooter(2, "Tillery");
  g.PlayKind = "HOLD BALL";
  DescribeAssistPass(*s);
  g.PlayKind = "OUTSIDE";
  g.Side(1).QuickFoulChoices = 3;
  p.OffBallFoul = 1;
  DescribeAssistPass(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
  EXPECT_EQ(rng.Drawn(), 0);

  // The short style: one line, no defense on the shooter.
  g.Side(1).QuickFoulChoices = 0;
  p.OffBallFoul = 0;
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  NameDraws();
  DescribeAssistPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Lasko passes to Tillery"}));

  // A called shot: the shooter where he wants the ball, and the telling ends.
  s->settings.SettingsRecord.PlayByPlayStyle = 0;
  p.CalledShotFlag = 1;
  FreshLines(*s);
  NameDraws();
  DescribeAssistPass(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Tillery outside"}));
  EXPECT_EQ(BallPositions(*s), (Positions{"2:2"}));
}

TEST_F(AssistPass, ThePasserToldWithTheBallIsThePlaysBallHandlerAgainAfterwards) {
  g.PlayKind = "OUTSIDE";
  Shooter(2, "Tillery");
  p.DefenderSlot = 2;
  p.DefenderName = "Brightwell";
  {
    BallHandlerStandIn standIn(*s, 3, 3, "Lasko", "THREE");
    EXPECT_EQ(p.BallHandlerSlot, 3);
    EXPECT_EQ(p.BallHandlerPosition, 3);
    EXPECT_EQ(p.BallHandlerName, "Lasko");
    EXPECT_EQ(g.PlayKind, "THREE");
    EXPECT_EQ(p.DefenderSlot, 3);  // Corrigan guards position 3
    p.DefenderName = "Corrigan";
  }
  EXPECT_EQ(p.BallHandlerSlot, 2);
  EXPECT_EQ(p.BallHandlerPosition, 2);
  EXPECT_EQ(p.BallHandlerName, "Tillery");
  EXPECT_EQ(g.PlayKind, "OUTSIDE");
  EXPECT_EQ(p.DefenderSlot, 2);
  EXPECT_EQ(p.DefenderName, "Brightwell");
}

}  // namespace
