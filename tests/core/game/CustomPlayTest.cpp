// The custom play run at once: every draw of a proposal round scripted in its order.

#include "PlayChoiceFixture.h"

#include "engine/PossessionSetup.h"

namespace zo::test {
namespace {

// Everybody a little open (level 1) and a decent shooter of every kind (8), passing 5,
// offense rating 50, covered normally. The proposal round's draws come in groups, named after
// the steps of the routine that make them.
struct CustomFixture : ChoiceFixture {
  CustomFixture() {
    g.Play.OpenLevels = {0, 1, 1, 1, 1, 1};
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& p = OffensePlayer(slot);
      p.InsideRating = p.OutsideRating = p.ThreeRating = 8;
      p.PassingRating = 5;
      p.OffenseRating = 50;
      p.Stats[0].Assists = 0;  // no go-to pass adjustment unless a test wants one
    }
  }
  DefenseAnswer Run(const CustomPlayCall& call, int defenseCall = 0) { return UsePlayNowRoutine(s, call, defenseCall, r); }

  void Proposed(int p) { Draws({{p, 5}}); }
  void NotForced() { Draws({{10, 10}}); }
  // The chosen player does not take the proposal over (options other than 6).
  void ChosenKeepsOut() { Draws({{2, 10}, {1, 3}, {2, 50}, {1, 3}, {2, 5}}); }
  // No push to the chosen player, nobody passed over as a poor shooter.
  void NoPush() { Draws({{2, 2}, {1, 4}, {1, 4}, {1, 3}, {2, 1000}}); }
  void General(int chance, int open) { Draws({{chance, 100}, {open, 3}, {2, 10000}}); }
  // Step 14's draw (made for every option) and the rest of the routine without a pass-out.
  void AfterLoop() { Draws({{5, 10}}); }
  void NoPassOut() { Draws({{2, 2}, {9, 9}, {10, 10}, {9, 9}, {2, 2}, {2, 20}, {9, 9}, {2, 7}}); }
  void NotLoose() { Draws({{5, 10}}); }
  void Ending() {
    NoPassOut();
    NotLoose();
  }
  // A call with neither an option nor a player: position `p` is proposed, open, and taken.
  void UncalledProposalTaken(int p) {
    Proposed(p);
    NotForced();
    Draws({{1, 3}, {2, 1000}});  // step 12
    General(100, 3);
    AfterLoop();
    Ending();
  }
};

// An inside shot called for the power forward, who is set up inside and open: the call's own
// test accepts him in the first round.
TEST(UsePlayNowRoutine, InsideCallAcceptedAtOnce) {
  CustomFixture f;
  f.Proposed(4);
  f.NotForced();
  f.ChosenKeepsOut();
  f.Draws({{1, 3}});  // step 8: open enough
  f.NoPush();
  f.General(50, 1);
  f.AfterLoop();
  f.Ending();
  EXPECT_EQ(f.Run({1, 4}), DefenseAnswer::Prompted);
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 4);
  EXPECT_EQ(f.g.PlayKind, "INSIDE");
  EXPECT_EQ(f.g.GameState, "DEFENSE-CALL");
  EXPECT_EQ(f.g.Play.UsePlayNow, 1);
  EXPECT_EQ(f.g.ChosenPlayOption, 1);
  EXPECT_EQ(f.g.ChosenPlayPlayer, 4);
  EXPECT_EQ(f.g.PromptedSide, 0);
  EXPECT_EQ(f.g.Play.ForcedPassFlag, 0);
  EXPECT_EQ(f.g.Play.LobReceiverPosition, 0);
  EXPECT_TRUE(f.Logged("SetShotOptions"));
  EXPECT_TRUE(f.view.Called("DisplayCourtPlayers"));
  f.rng.ExpectAllUsed();
}

// The proposal loop goes round until a proposal is accepted: here the first round's proposal
// fails every test and the second is taken by the general acceptance (30 in 100 before the
// last period).
TEST(UsePlayNowRoutine, AnotherRoundWhenNothingIsAccepted) {
  CustomFixture f;
  f.Proposed(4);
  f.NotForced();
  f.ChosenKeepsOut();
  f.Draws({{2, 3}});  // step 8: not open enough
  f.NoPush();
  f.General(31, 1);
  f.Proposed(2);
  f.NotForced();
  f.ChosenKeepsOut();
  f.NoPush();
  f.General(30, 1);
  f.AfterLoop();
  f.Ending();
  f.Run({1, 4});
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 2);
  EXPECT_EQ(f.g.PlayKind, "THREE");
  f.rng.ExpectAllUsed();
}

// The general acceptance is rarer late in the game, so the call counts more.
TEST(UsePlayNowRoutine, GeneralAcceptanceByPeriod) {
  struct Case {
    int period, limit;
  };
  for (const Case& c : {Case{3, 30}, Case{4, 20}, Case{5, 10}})
    for (const bool accepted : {true, false}) {
      CustomFixture f;
      f.g.Period = static_cast<std::int16_t>(c.period);
      f.Proposed(2);
      f.NotForced();
      f.ChosenKeepsOut();
      f.NoPush();
      f.General(accepted ? c.limit : c.limit + 1, 1);
      if (!accepted) {  // a second round: one in ten thousand
        f.Proposed(3);
        f.NotForced();
        f.ChosenKeepsOut();
        f.NoPush();
        f.Draws({{100, 100}, {1, 3}, {1, 10000}});
      }
      f.AfterLoop();
      f.Ending();
      f.Run({1, 4});
      EXPECT_EQ(f.g.Play.BallHandlerSlot, accepted ? 2 : 3) << "period " << c.period;
      f.rng.ExpectAllUsed();
    }
}

// The call pushes the ball to the chosen player: an open player gets it nine times in ten.
TEST(UsePlayNowRoutine, PushToTheChosenPlayer) {
  CustomFixture f;
  f.Proposed(2);
  f.NotForced();
  f.ChosenKeepsOut();
  // step 9: the push (D2 = 1), open, no mismatch, 90 in 100; the rating test fails
  f.Draws({{1, 2}, {1, 3}, {5, 10}, {2, 3}, {90, 100}, {100, 100}, {1, 3}, {2, 3}, {2, 10}});
  f.Draws({{1, 4}, {1, 4}, {1, 3}, {2, 1000}});  // no poor shooter, no rare push
  f.Draws({{2, 10}, {2, 10}});                    // the kind stays
  f.General(100, 3);
  f.AfterLoop();
  f.Ending();
  f.Run({1, 4});
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 4);
  EXPECT_EQ(f.g.PlayKind, "INSIDE");
  f.rng.ExpectAllUsed();
}

// A three called for an inside player (a mismatch) needs two one-in-ten draws to make him
// shoot from outside the arc.
TEST(UsePlayNowRoutine, ThreeForAnInsidePlayer) {
  CustomFixture f;
  f.Proposed(2);
  f.NotForced();
  f.ChosenKeepsOut();
  f.Draws({{1, 2}, {1, 3}, {1, 10}, {2, 3}, {90, 100}, {100, 100}, {1, 3}, {2, 3}, {2, 10}});
  f.Draws({{1, 4}, {1, 4}, {1, 3}, {2, 1000}});
  f.Draws({{1, 10}, {1, 10}});  // his shot option becomes a three
  f.Draws({{2, 2}, {4, 4}});    // option 3's own draws
  f.General(100, 3);
  f.AfterLoop();
  f.Ending();
  f.Run({3, 4});
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 4);
  EXPECT_EQ(f.Offense(4).ShotKinds, 3);
  EXPECT_EQ(f.g.PlayKind, "THREE");
  EXPECT_EQ(f.g.Play.HoldBallThree, 0);
  f.rng.ExpectAllUsed();
}

// A poor shooter of the called kind is passed over for the chosen player.
TEST(UsePlayNowRoutine, APoorShooterIsPassedOver) {
  CustomFixture f;
  f.OffensePlayer(3).OutsideRating = 2;
  f.Proposed(3);
  f.NotForced();
  f.ChosenKeepsOut();
  f.Draws({{2, 2}, {1, 4}, {3, 4}, {1, 3}, {2, 1000}});  // outside rating 2 < 3
  f.Draws({{2, 10}, {2, 10}});
  f.General(100, 3);
  f.AfterLoop();
  f.Ending();
  f.Offense(1).ShotKinds = 2;
  f.Run({2, 1});  // outside, for the point guard
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 1);
  EXPECT_EQ(f.g.PlayKind, "OUTSIDE");
  f.rng.ExpectAllUsed();
}

TEST(UsePlayNowRoutine, OptionWithoutAPlayerAndPlayerWithoutAnOption) {
  {  // outside, nobody chosen: an outside shooter who is open enough
    CustomFixture f;
    f.Proposed(3);
    f.NotForced();
    f.Draws({{1, 3}});  // step 11
    f.General(100, 3);
    f.AfterLoop();
    f.Ending();
    f.Run({2, 0});
    EXPECT_EQ(f.g.Play.BallHandlerSlot, 3);
    EXPECT_EQ(f.g.PlayKind, "OUTSIDE");
    f.rng.ExpectAllUsed();
  }
  {  // a player and no option: he takes it when open and 90 in 100
    CustomFixture f;
    f.Proposed(5);
    f.NotForced();
    f.ChosenKeepsOut();
    f.NoPush();
    f.Draws({{1, 3}, {90, 100}});  // step 10
    f.General(100, 3);
    f.AfterLoop();
    f.Ending();
    f.Run({0, 5});
    EXPECT_EQ(f.g.Play.BallHandlerSlot, 5);
    f.rng.ExpectAllUsed();
  }
  {  // neither: whoever is open
    CustomFixture f;
    f.UncalledProposalTaken(2);
    f.Run({0, 0});
    EXPECT_EQ(f.g.Play.BallHandlerSlot, 2);
    f.rng.ExpectAllUsed();
  }
}

// A called drive by an outside shooter stays a drive.
TEST(UsePlayNowRoutine, DriveCall) {
  CustomFixture f;
  f.Proposed(3);
  f.NotForced();
  f.ChosenKeepsOut();
  f.Draws({{1, 3}});  // step 8: outside shooter, open
  f.NoPush();
  f.General(100, 3);
  f.AfterLoop();
  f.Ending();
  f.Run({4, 3});
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 3);
  EXPECT_EQ(f.g.Play.DriveShot, 1);
  EXPECT_EQ(f.g.PlayKind, "DRIVE");
  f.rng.ExpectAllUsed();
}

// The go-to player makes the extra pass for an assisted shot, less often when he has been
// passing more than in his real season.
TEST(UsePlayNowRoutine, GoToPlayerPasses) {
  struct Case {
    int realAssists, replayAssists;  // of 200 attempts in each season (+1)
    std::vector<std::pair<int, int>> extraDraws;
    int extraPass;
  };
  const Case cases[] = {
      {0, 0, {}, 1},                 // no real assists: no adjustment
      {100, 100, {}, 1},             // the same rate
      {100, 110, {{6, 10}}, 0},      // 10 % more: loses it on 1..6
      {100, 110, {{7, 10}}, 1},
      {100, 103, {{8, 10}}, 0},      // 3 % more: loses it on 1..8
      {100, 103, {{9, 10}}, 1},
  };
  for (const Case& c : cases) {
    CustomFixture f;
    PlayerRecord& star = f.OffensePlayer(3);
    star.Stats[0].Assists = static_cast<std::int16_t>(c.realAssists);
    star.Stats[0].FieldGoalsAttempted = 199;
    star.Stats[1].Assists = static_cast<std::int16_t>(c.replayAssists);
    star.Stats[1].FieldGoalsAttempted = 199;
    f.Proposed(3);
    f.NotForced();
    f.ChosenKeepsOut();
    f.Draws({{1, 2}, {1, 3}});  // step 8
    f.NoPush();
    f.General(100, 3);
    f.AfterLoop();
    f.Draws({{4, 9}, {9, 10}});  // passing 5 > 4, 9 in 10
    for (const auto& d : c.extraDraws) f.rng.N(d.first, d.second);
    f.Ending();
    f.Run({5, 3});
    SCOPED_TRACE(testing::Message() << c.realAssists << " / " << c.replayAssists);
    EXPECT_EQ(f.g.Play.ExtraPassCalled, c.extraPass);
    f.rng.ExpectAllUsed();
  }
}

// The two-man play: the ball handler is the proposal; the chosen player is his partner and
// nobody passes out under pressure.
TEST(UsePlayNowRoutine, PickAndRoll) {
  CustomFixture f;
  f.g.Play.OpenLevels[3] = 3;
  f.Offense(3).OutsideCoverages = 4;  // tight coverage would make him pass out
  f.Draws({{3, 5}, {5, 5}, {1, 5}});  // drawn again until the ball handler (position 1)
  f.NotForced();
  f.Draws({{1, 2}, {1, 3}, {1, 3}, {2, 10}});  // an outside handler's partner takes over
  f.Draws({{1, 3}});                            // step 8
  f.NoPush();
  f.General(100, 3);
  f.AfterLoop();
  f.Draws({{1, 2}, {1, 9}, {10, 10}, {9, 9}, {2, 2}, {2, 20}, {9, 9}, {2, 7}});  // tight: a pass-out ...
  f.NotLoose();
  f.Run({6, 3});
  const PlayState& play = f.g.Play;
  EXPECT_EQ(play.ForcedPassFlag, 0);  // ... that the two-man play never makes
  EXPECT_EQ(play.ForcedPasserSlot, 0);
  EXPECT_EQ(play.PlayOptionHandler, 1);
  EXPECT_EQ(play.PlayOptionPartner, 3);
  EXPECT_EQ(play.BallHandlerSlot, 1);
  EXPECT_EQ(f.g.PlayKind, "OUTSIDE");
  EXPECT_FALSE(f.Logged("SetShotOptions"));  // the two-man play keeps the set
  EXPECT_FALSE(f.Logged("FindShooter"));
  f.rng.ExpectAllUsed();
}

TEST(UsePlayNowRoutine, PickAndRollWithoutABallHandlerStartsAtPointGuard) {
  CustomFixture f;
  f.g.Play.BallHandlerPosition = 0;
  f.Draws({{1, 5}});  // the proposal is the point guard at once
  f.NotForced();
  f.Draws({{2, 2}});  // an outside handler's partner does not take over
  f.NoPush();         // (step 8 asks nothing: the point guard is not the partner)
  f.General(30, 1);
  f.AfterLoop();
  f.Ending();
  f.Run({6, 3});
  EXPECT_EQ(f.g.Play.BallHandlerPosition, 1);
  EXPECT_EQ(f.g.Play.PlayOptionHandler, 1);
  EXPECT_EQ(f.g.Play.PlayOptionPartner, 0);
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 1);
  f.rng.ExpectAllUsed();
}

// The two-man play's redraw of its proposal stops after a thousand draws with the ball handler.
TEST(UsePlayNowRoutine, PickAndRollProposalDrawIsCapped) {
  CustomFixture f;
  f.g.Play.BallHandlerPosition = 2;
  for (int d = 0; d < 1000; ++d) f.Draws({{5, 5}});
  f.NotForced();
  f.Draws({{2, 2}});  // a three-point handler: his partner's draws are not made
  f.NoPush();
  f.General(30, 1);
  f.AfterLoop();
  f.Ending();
  f.Run({6, 3});
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 2);
  EXPECT_EQ(f.g.PlayKind, "THREE");
  f.rng.ExpectAllUsed();
}

// Forced three: the shooter ends up taking a three nine times in ten.
TEST(UsePlayNowRoutine, ForcedThree) {
  {  // a three-point shooter, nobody chosen
    CustomFixture f;
    f.Proposed(2);
    f.NotForced();
    f.Draws({{1, 3}});                      // step 11: set up for three, open
    f.Draws({{2, 10000}, {2, 3}, {2, 10}});  // step 13 for option 7
    f.Draws({{9, 10}});                     // step 14
    f.Ending();
    f.Run({7, 0});
    EXPECT_EQ(f.g.PlayKind, "THREE");
    EXPECT_EQ(f.g.Play.HoldBallThree, 1);
    f.rng.ExpectAllUsed();
  }
  {  // an outside shooter moves out to the arc one time in three
    CustomFixture f;
    f.Proposed(3);
    f.NotForced();
    f.Draws({{1, 3}});                      // step 11 fails: he is set up outside
    f.Draws({{2, 10000}, {1, 3}, {2, 10}});  // step 13: outside becomes three
    f.Draws({{10, 10}});                    // step 14 changes nothing
    f.Ending();
    f.Run({7, 0});
    EXPECT_EQ(f.g.Play.BallHandlerSlot, 3);
    EXPECT_EQ(f.Offense(3).ShotKinds, 3);
    EXPECT_EQ(f.g.PlayKind, "THREE");
    EXPECT_EQ(f.g.Play.HoldBallThree, 1);
    f.rng.ExpectAllUsed();
  }
}

// Hold the ball with "Computer Choose Player": the point guard, or one time in three the
// shooting guard.
TEST(UsePlayNowRoutine, HoldBallWithTheComputersChoice) {
  for (const int draw : {1, 2}) {
    CustomFixture f;
    f.Proposed(4);
    f.NotForced();
    f.Draws({{draw, 3}});
    f.General(100, 3);
    f.Proposed(5);  // a second round, taken one in ten thousand
    f.NotForced();
    f.Draws({{draw, 3}});
    f.Draws({{100, 100}, {1, 3}, {1, 10000}});
    f.AfterLoop();
    f.Ending();
    f.Run({8, 6});
    EXPECT_EQ(f.g.Play.BallHandlerSlot, draw == 1 ? 2 : 1);
    EXPECT_EQ(f.g.PlayKind, "HOLD BALL");
    f.rng.ExpectAllUsed();
  }
}

// "Force" proposes the forced player nine times in ten when he passes the call's test.
TEST(UsePlayNowRoutine, ForcedPlayer) {
  for (const int forcedDraw : {9, 10}) {
    CustomFixture f;
    f.Proposed(2);
    f.Draws({{forcedDraw, 10}});
    if (forcedDraw == 9) f.Draws({{1, 3}, {3, 3}, {4, 4}, {3, 3}});  // open, set up inside; no lob
    f.ChosenKeepsOut();
    if (forcedDraw == 9) f.Draws({{1, 3}});  // step 8 accepts him
    f.NoPush();
    f.General(100, 3);
    if (forcedDraw == 10) {
      f.Proposed(3);
      f.Draws({{10, 10}});
      f.ChosenKeepsOut();
      f.NoPush();
      f.Draws({{1, 100}, {1, 3}, {2, 10000}});
    }
    f.AfterLoop();
    f.Ending();
    f.Run({1, 4, true, 4});
    EXPECT_EQ(f.g.Play.BallHandlerSlot, forcedDraw == 9 ? 4 : 3);
    EXPECT_EQ(f.g.ForceToPlayerCall, 1);
    EXPECT_EQ(f.g.ForcedPlayerPosition, 4);
    f.rng.ExpectAllUsed();
  }
}

// A shooter covered tightly passes out to a teammate found by the shooter choice; without
// one after a hundred tries he keeps the ball. A "Loose" defensive call mostly stops it.
TEST(UsePlayNowRoutine, PassOutUnderPressure) {
  struct Case {
    int shooterPick, defenseCall, looseDraw;
    int flag, passer, shooter, finds;
  };
  const Case cases[] = {
      {2, 0, 5, 1, 4, 2, 1},    // passes out to the three-point shooter
      {4, 0, 5, 0, 0, 4, 100},  // nobody else: he shoots himself
      {2, 2, 9, 0, 4, 4, 0},    // the loose call stops it
      {2, 2, 10, 1, 4, 2, 1},   // but not one time in ten
  };
  for (const Case& c : cases) {
    CustomFixture f;
    f.shooterPick = c.shooterPick;
    f.Offense(4).InsideCoverages = 4;
    f.Proposed(4);
    f.NotForced();
    f.ChosenKeepsOut();
    f.Draws({{1, 3}});
    f.NoPush();
    f.General(100, 3);
    f.AfterLoop();
    f.Draws({{1, 2}, {4, 9}, {10, 10}, {9, 9}, {2, 2}, {2, 20}, {9, 9}, {2, 7}});  // tight, passing 5 > 4
    f.Draws({{c.looseDraw, 10}});
    f.g.Play.CalledShotFlag = 1;
    f.Run({1, 4}, c.defenseCall);
    SCOPED_TRACE(testing::Message() << "pick " << c.shooterPick << " call " << c.defenseCall);
    int finds = 0;
    for (const std::string& entry : f.log) finds += entry == "FindShooter" ? 1 : 0;
    EXPECT_EQ(finds, c.finds);
    EXPECT_EQ(f.g.Play.ForcedPassFlag, c.flag);
    EXPECT_EQ(f.g.Play.ForcedPasserSlot, c.passer);
    EXPECT_EQ(f.g.Play.BallHandlerSlot, c.shooter);
    EXPECT_EQ(f.g.Play.CalledShotFlag, c.finds > 0 ? 0 : 1);
    EXPECT_EQ(f.g.PlayKind, c.shooter == 2 ? "THREE" : "INSIDE");
    f.rng.ExpectAllUsed();
  }
}

// A lob to the chosen inside player runs at once with the defense's current call, unless one
// of three tests calls it off.
TEST(UsePlayNowRoutine, Lob) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> draws;
    float r;
    int played, gameFga;
    bool thrown;
  };
  const Case cases[] = {
      {"thrown", {{2, 3}, {60, 60}, {2, 20}, {100, 100}, {1, 2}}, 0.5f, 0, 0, true},
      {"a poor finisher", {{1, 3}, {51, 60}, {2, 20}, {100, 100}, {1, 2}}, 0.5f, 0, 0, false},
      {"unlucky", {{2, 3}, {60, 60}, {1, 20}, {51, 100}, {1, 2}}, 0.5f, 0, 0, false},
      {"shooting too much", {{2, 3}, {60, 60}, {2, 20}, {100, 100}, {1, 2}}, 0.5f, 1800, 6, false},
      {"shooting a little more", {{2, 3}, {60, 60}, {2, 20}, {100, 100}, {1, 2}}, 0.5f, 1800, 3, true},
      {"shooting too much, not this time", {{2, 3}, {60, 60}, {2, 20}, {100, 100}, {2, 2}}, 0.5f, 1800, 6, true},
  };
  for (const Case& c : cases) {
    CustomFixture f;
    PlayerRecord& big = f.OffensePlayer(4);
    big.Stats[0].FieldGoalsAttempted = 100;
    big.Stats[0].Minutes = 99;
    big.Stats[2].FieldGoalsAttempted = static_cast<std::int16_t>(c.gameFga);
    f.Offense(4).PlayingTimes = static_cast<std::int16_t>(c.played);
    f.Proposed(4);
    f.NotForced();
    f.ChosenKeepsOut();
    f.Draws({{1, 3}});
    f.NoPush();
    f.General(100, 3);
    f.AfterLoop();
    f.Ending();
    for (const auto& d : c.draws) f.rng.N(d.first, d.second);
    f.rng.U(c.r);
    const DefenseAnswer answer = f.Run({1, 4, false, 0, true});
    SCOPED_TRACE(c.name);
    EXPECT_EQ(answer, c.thrown ? DefenseAnswer::RunAtOnce : DefenseAnswer::Prompted);
    EXPECT_EQ(f.g.Play.LobReceiverPosition, c.thrown ? 4 : 0);
    EXPECT_EQ(f.g.AlleyOopCall, 1);
    EXPECT_EQ(f.g.GameState, "DEFENSE-CALL");
    f.rng.ExpectAllUsed();
  }
}

// No lob for a shot other than inside.
TEST(UsePlayNowRoutine, NoLobForAnOutsideShot) {
  CustomFixture f;
  f.Proposed(3);
  f.NotForced();
  f.ChosenKeepsOut();
  f.Draws({{1, 3}});
  f.NoPush();
  f.General(100, 3);
  f.AfterLoop();
  f.Ending();
  EXPECT_EQ(f.Run({2, 3, false, 0, true}), DefenseAnswer::Prompted);
  EXPECT_EQ(f.g.Play.LobReceiverPosition, 0);
  f.rng.ExpectAllUsed();
}

// The proposal loop takes its proposal after a thousand rounds.
TEST(UsePlayNowRoutine, TheProposalLoopIsCapped) {
  CustomFixture f;
  f.g.Play.OpenLevels = {0, 0, 0, 0, 0, 0};
  for (int round = 1; round <= 1000; ++round) {
    f.Proposed(round == 1000 ? 5 : 3);
    f.NotForced();
    f.Draws({{1, 3}, {2, 1000}});  // step 12 fails
    f.General(100, 1);
  }
  f.AfterLoop();
  f.Ending();
  f.Run({0, 0});
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 5);
  f.rng.ExpectAllUsed();
}

TEST(UsePlayNowRoutine, ACallOutOfRangeCountsAsNone) {
  CustomFixture f;
  f.UncalledProposalTaken(2);  // out of range: no option, no player
  f.Run({12, 9, true, 7, false});
  EXPECT_EQ(f.g.ChosenPlayOption, 0);
  EXPECT_EQ(f.g.ChosenPlayPlayer, 0);
  EXPECT_EQ(f.g.ForceToPlayerCall, 0);
  EXPECT_EQ(f.g.ForcedPlayerPosition, 0);
  f.rng.ExpectAllUsed();
}

// A forced three called a thousand times in a seeded game ends as a three-point shot in at
// least 80 % of the calls (with the engine's own shooter choice and shot options).
TEST(UsePlayNowRoutine, ForcedThreeEndsInAThreeMostOfTheTime) {
  auto s = MakeTestGame();
  s->random = std::make_unique<SeededRandom>(46);
  Game& g = s->game;
  g.GameState = "OFFENSE";
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.Side(1).CoachTypes = "H";
  g.Side(2).CoachTypes = "H";
  g.Period = 2;
  g.GameClock = 4000;
  g.ShotClock = 200;
  g.QuickPlayMode = 1;
  SetOpenStatus(*s);
  g.Play.BallHandlerSlot = 1;
  g.Play.BallHandlerPosition = 1;
  const Game start = g;
  int threes = 0;
  for (int call = 0; call < 1000; ++call) {
    s->game = start;
    UsePlayNowRoutine(*s, {kForceThreeOption, call % 6}, call % 3 == 0 ? 2 : 3);
    if (g.PlayKind == "THREE") ++threes;
    ASSERT_EQ(g.GameState, "DEFENSE-CALL");
  }
  EXPECT_GE(threes, 800);
}

}  // namespace
}  // namespace zo::test
