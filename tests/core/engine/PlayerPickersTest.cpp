#include "engine/PlayerPickers.h"

#include "PickerFixture.h"

namespace zo::test {
namespace {

using pickers::PositionWeights;

TEST(PositionDraw, RoundsTheTotalHalfToEvenAndSkipsEmptyBands) {
  // Weights 1.5, 0, 1 at positions 1, 2, 3: a total of 2.5 is drawn as RandomNumber(2).
  const PositionWeights w{0, 1.5, 0, 1.0, 0, 0};
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{1, 1}, Case{2, 3}}) {
    ScriptedRandom rng;
    rng.N(c.r, 2);
    EXPECT_EQ(pickers::DrawPosition(rng, w), c.position) << c.r;
    rng.ExpectAllUsed();
  }
  // Beyond every running total the draw lands on position 5.
  EXPECT_EQ(pickers::PositionOfDraw(3, w), 5);
  // The assister's draw cuts the total to its whole part: 2.5 -> RandomNumber(2).
  ScriptedRandom rng;
  rng.N(2, 2);
  EXPECT_EQ(pickers::DrawPositionFloor(rng, w), 3);
}

class StealerTest : public PickerFixture {
 public:
  void SetUp() override {
    PickerFixture::SetUp();
    // Steals per thousand minutes of the defenders at 1..5; the ball handler (position 3) is
    // guarded by position 3. Weights: half of the rate, the handler's defender 2w + 1:
    // 10, 20, 21, 0, 9 (total 60).
    const int steals[6] = {0, 20, 40, 10, 0, 18};
    for (int p = 1; p <= 5; ++p) Rate(Player(kDefense, p).Stats[0], &StatLine::Steals, steals[p]);
  }
  void Expect(int r, int n, int position) {
    rng->N(r, n).N(3, 3);
    FindStealer(*s);
    EXPECT_EQ(Play().StealerPosition, position) << "draw " << r;
    EXPECT_EQ(Play().StealerSlot, position) << "draw " << r;
    EXPECT_EQ(Play().StealerName, "Name1" + std::to_string(position)) << "draw " << r;
    EXPECT_EQ(Play().HandlerDefenderPosition, 3);
  }
};

TEST_F(StealerTest, EachBandOfTheDrawPicksItsDefender) {
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{30, 2}, Case{31, 3}, Case{51, 3}, Case{52, 5},
                       Case{60, 5}})
    Expect(c.r, 60, c.position);
}

TEST_F(StealerTest, NeighboursOfTheBallDoubleInTheHalfCourt) {
  s->game.GameState = "OFFENSE";
  HandlerGame().ShotSpots = 202;
  s->game.Player(kOffense, 1).ShotSpots = 203;  // one spot further: his defender doubles (20)
  s->game.Player(kOffense, 5).ShotSpots = 201;  // one spot nearer: doubles (18)
  Expect(20, 79, 1);
  Expect(21, 79, 2);
  Expect(62, 79, 5);
}

TEST_F(StealerTest, AnInterceptionFavoursTheBigMenAndSkipsTheReplayCheck) {
  s->game.GameMode = "L";
  Play().PassOrigin[1] = 1;
  for (int p = 1; p <= 5; ++p) {
    Rate(Player(kDefense, p).Stats[0], &StatLine::Steals, 100);
    Player(kDefense, p).Stats[1].Minutes = 500;  // far ahead of his real steals: not applied
  }
  // 50 x 0.01, 50 x 0.01, 201 x 0.2, 50 x 3, 50 x 5 = 0.5, 0.5, 40.2, 150, 250.
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{1, 2}, Case{41, 3}, Case{42, 4}, Case{191, 4}, Case{192, 5}}) Expect(c.r, 441, c.position);
}

TEST_F(StealerTest, ManualEntryTakesTheListedDefender) {
  s->game.ResultCode = "ST";
  s->game.ManualEntryMode = 1;
  struct Case {
    int computerEntry, index, position;  // position 0: the computer picks (draw 11 -> position 2)
  };
  for (const Case c : {Case{0, 0, 1}, Case{0, 4, 5}, Case{1, 3, 3}, Case{1, 0, 0}, Case{1, -1, 0}, Case{0, -1, 0}}) {
    s->league.RulesRecord.ManualEntryComputerPlayers = static_cast<std::uint8_t>(c.computerEntry);
    view.selected[5] = c.index;
    if (c.position == 0) rng->N(11, 60).N(3, 3);
    FindStealer(*s);
    EXPECT_EQ(Play().StealerPosition, c.position == 0 ? 2 : c.position) << c.computerEntry << " " << c.index;
    EXPECT_EQ(Play().StealerName, "Name1" + std::to_string(c.position == 0 ? 2 : c.position));
  }
}

TEST_F(StealerTest, AFastBreakStealerMustHaveGotBackAndTheRedrawsEnd) {
  Play().FastbreakBackDefenders = {};
  s->game.PlayKind = "FASTBREAK";
  // The draw lands on position 3 (31 of 60), who is not back: with nobody back no redraw
  // can do better, so the first draw stands.
  rng->ThenAlways(0.5f);
  FindStealer(*s);
  EXPECT_EQ(Play().StealerPosition, 3);
  EXPECT_EQ(rng->Drawn(), 2);

  // With position 4 back (weight 0 + 1) the draws still land on 3 up to the bound; the
  // first defender back takes the steal.
  Play().FastbreakBackDefenders[4] = 1;
  FindStealer(*s);
  EXPECT_EQ(Play().StealerPosition, 4);
  EXPECT_EQ(Play().StealerSlot, 4);
  EXPECT_EQ(rng->Drawn(), 2 + 2 * pickers::kMaxPickerRounds + 1);

  // A draw that lands on a defender who got back ends at once.
  auto scripted = std::make_unique<ScriptedRandom>();
  rng = scripted.get();
  s->random = std::move(scripted);
  rng->N(52, 61).N(3, 3);  // 10, 20, 21, 1: the 52nd lands on position 4
  FindStealer(*s);
  EXPECT_EQ(Play().StealerPosition, 4);
}

TEST_F(StealerTest, APlayerCalledByHisFirstNameTwiceInThree) {
  Player(kDefense, 2).UseFirstNameInPbp = 1;
  Player(kDefense, 2).FirstName = "Hollis         ";
  rng->N(11, 60).N(2, 3);
  FindStealer(*s);
  EXPECT_EQ(Play().StealerName, "Hollis");
  rng->N(11, 60).N(3, 3);
  FindStealer(*s);
  EXPECT_EQ(Play().StealerName, "Name12");
}

class AssisterTest : public PickerFixture {
 public:
  void SetUp() override {
    PickerFixture::SetUp();
    // Assists per thousand minutes: (rate)^1.75 x 1000 = 17.78 at 1 and 4, 5.29 at 2; the
    // ball handler at 3 and the player at 5 weigh nothing. Total 40.85 -> RandomNumber(40).
    const int assists[6] = {0, 100, 50, 100, 100, 0};
    for (int p = 1; p <= 5; ++p) Rate(Player(kOffense, p).Stats[0], &StatLine::Assists, assists[p]);
  }
  // The draws of one round's weights: none of the optional rules applies.
  void WeightDraws(ScriptedRandom& r) {
    for (int p = 1; p <= 5; ++p) r.N(40, 40).N(2, 2).N(5, 5).N(2, 2).N(6, 6);
  }
};

TEST_F(AssisterTest, EachBandOfTheDrawPicksItsPasser) {
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{1, 1}, Case{17, 1}, Case{18, 2}, Case{23, 2}, Case{24, 4}, Case{40, 4}}) {
    WeightDraws(*rng);
    rng->N(c.r, 40).N(3, 3);
    FindAssister(*s);
    EXPECT_EQ(Play().AssisterSlot, c.position) << c.r;
    EXPECT_EQ(Play().AssisterPosition, c.position) << c.r;
    EXPECT_EQ(Play().AssisterName, "Name2" + std::to_string(c.position)) << c.r;
  }
}

TEST_F(AssisterTest, TheShooterWeighsNothingButMakesHisStepsDraws) {
  // The shooter at 3 runs far ahead of his real assists in the replay: his replay-usage step
  // draws twice (held back, no heavy-shooter push), though his weight is 0 whatever it draws.
  Player(kOffense, 3).Stats[0].Assists = 100;
  Player(kOffense, 3).Stats[0].Minutes = 999;
  Player(kOffense, 3).Stats[1].Assists = 200;
  Player(kOffense, 3).Stats[1].Minutes = 999;
  for (int p = 1; p <= 5; ++p) {
    rng->N(40, 40).N(2, 2).N(5, 5).N(2, 2).N(6, 6);
    if (p == 3) rng->U(0.5f).U(0.5f);
  }
  rng->N(24, 40).N(3, 3);  // past 1 and 2 (23.07): the band of 4, the shooter's being empty
  FindAssister(*s);
  EXPECT_EQ(Play().AssisterSlot, 4);
  rng->ExpectAllUsed();
}

TEST_F(AssisterTest, AMadeBasketNotesTheAssistInTheEventLog) {
  s->game.GameEventCount = 4;
  s->game.GameEventLog[4].Detail = "earlier";
  for (const char* result : {"M", "G3"}) {
    s->game.ResultCode = result;
    WeightDraws(*rng);
    rng->N(18, 40).N(3, 3);
    FindAssister(*s);
    EXPECT_EQ(s->game.GameEventLog[4].Detail, std::string(result) == "M" ? "earlier" : "A:Name22") << result;
  }
}

using EventDetailTest = PickerFixture;

TEST_F(EventDetailTest, TheNotedDetailReplacesTheRowsTextAndIsCutToItsWidth) {
  s->game.GameEventCount = 4;
  struct Case {
    std::string_view prefix, name, detail;
  };
  for (const Case c : {Case{"A:", "Name22", "A:Name22"}, Case{"R:", "", "R:"},
                       Case{"A:", "Abcdefghijklmnopqrstuvw", "A:Abcdefghijklmnopqrstuvw"},
                       Case{"R:", "Abcdefghijklmnopqrstuvwxyz", "R:Abcdefghijklmnopqrstuvw"},
                       Case{"Abcdefghijklmnopqrstuvwxyz", "Name22", "Abcdefghijklmnopqrstuvwxy"}}) {
    s->game.GameEventLog[4].Detail = "a longer text already in this row";
    pickers::NoteEventDetail(*s, c.prefix, c.name);
    EXPECT_EQ(s->game.GameEventLog[4].Detail, c.detail) << c.prefix << c.name;
  }
}

TEST_F(AssisterTest, AnAssistForTheShooterHimselfIsRedrawnOrGoesToAGuard) {
  Play().ForcedPassFlag = 1;
  Play().ForcedPasserSlot = 3;  // the handler himself gave up the ball
  // One time in ten the point guard is credited. The forced passer is the pick whatever the
  // weights: the steps make their draws, but weigh nothing, so the position draw is of 1.
  WeightDraws(*rng);
  rng->N(1, 1).N(10, 10).N(3, 3);
  FindAssister(*s);
  EXPECT_EQ(Play().AssisterSlot, 1);

  // A point guard who shot: the shooting guard.
  Play().BallHandlerSlot = 1;
  Play().BallHandlerPosition = 1;
  Play().ForcedPasserSlot = 1;
  WeightDraws(*rng);
  rng->N(1, 1).N(10, 10).N(3, 3);
  FindAssister(*s);
  EXPECT_EQ(Play().AssisterSlot, 2);
}

TEST_F(AssisterTest, TheRedrawsForTheShooterEndAfterTheBound) {
  Play().ForcedPassFlag = 1;
  Play().ForcedPasserSlot = 3;
  rng->ThenAlways(0.0f);  // every "again" draw asks for a new round
  FindAssister(*s);
  EXPECT_EQ(Play().AssisterSlot, 1);
  EXPECT_EQ(rng->Drawn(), pickers::kMaxPickerRounds * (25 + 2) + 1);
}

TEST_F(AssisterTest, AFastBreakPasserMustBeARunnerAndTheRedrawsEnd) {
  s->game.PlayKind = "FASTBREAK";
  rng->ThenAlways(0.0f);  // the draw lands on position 1, who does not run
  // With a runner at position 2 a redraw could find him: the redraws run to the bound.
  Play().FastbreakRunners[2] = 1;
  FindAssister(*s);
  EXPECT_EQ(Play().AssisterSlot, 1);
  EXPECT_EQ(rng->Drawn(), pickers::kMaxPickerRounds * 26 + 1);

  // Nobody but the shooter runs: no redraw can change the pick, the first one stands.
  Play().FastbreakRunners = {};
  Play().FastbreakRunners[3] = 1;
  const int before = rng->Drawn();
  FindAssister(*s);
  EXPECT_EQ(Play().AssisterSlot, 1);
  EXPECT_EQ(rng->Drawn() - before, 26 + 1);

  // A forced passer fixes the pick: one who does not run ends the search at once too.
  Play().ForcedPassFlag = 1;
  Play().ForcedPasserSlot = 4;
  const int forcedBefore = rng->Drawn();
  FindAssister(*s);
  EXPECT_EQ(Play().AssisterSlot, 4);
  EXPECT_EQ(rng->Drawn() - forcedBefore, 26 + 1);
}

TEST_F(AssisterTest, AKnownPasserIsKept) {
  Play().AssisterSlot = 4;
  Play().AssisterName = "Earlier";
  Play().PassOrigin[0] = 2;
  FindAssister(*s);
  Play().PassOrigin[0] = 0;
  Play().PlayOptionHandler = 1;
  Play().PlayOptionPartner = 3;
  FindAssister(*s);
  EXPECT_EQ(Play().AssisterSlot, 4);
  EXPECT_EQ(Play().AssisterName, "Earlier");

  // The quick passer of the game screen, when he is on the court.
  Play().PlayOptionHandler = 0;
  s->game.QuickPasserSlot = 5;
  s->game.QuickPasserSide = kOffense;
  s->game.QuickPassReceiverSlot = 3;
  s->game.QuickPassReceiverSide = kOffense;
  FindAssister(*s);
  EXPECT_EQ(Play().AssisterSlot, 5);
  EXPECT_EQ(Play().AssisterPosition, 5);
}

class BlockerTest : public PickerFixture {
 public:
  void SetUp() override {
    PickerFixture::SetUp();
    for (int p = 1; p <= 5; ++p) Rate(Player(kDefense, p).Stats[0], &StatLine::Blocks, 0);
  }
};

TEST_F(BlockerTest, EachBandOfTheDrawPicksItsBlocker) {
  // 1 each; the handler's defender x 10; x 1.1 at 4 and x 1.6 at 5; + 1 above a draw of 3:
  // 1, 1, 10, 2.1, 2.6 (total 16.7 -> RandomNumber(17)).
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{12, 3}, Case{13, 4}, Case{14, 4}, Case{15, 5},
                       Case{17, 5}}) {
    for (int p = 1; p <= 5; ++p) rng->U(0.5f).U(0.5f).U(0.5f).N(3, 3);
    rng->N(c.r, 17).N(3, 3);
    FindBlocker(*s);
    EXPECT_EQ(Play().BlockerPosition, c.position) << c.r;
    EXPECT_EQ(Play().BlockerSlot, c.position) << c.r;
    EXPECT_EQ(Play().HandlerDefenderPosition, 3);
  }
}

TEST_F(BlockerTest, AShotBlockerGetsHisBonuses) {
  // Position 2 blocks 150 in 999 minutes (7.2 a 48 minutes): three bonuses of 1.5 when the
  // draws allow.
  Rate(Player(kDefense, 2).Stats[0], &StatLine::Blocks, 150);
  // 151 x 1.5 x 1.5 x 1.5 = 509.625; the others 1, 10, 2.1, 2.6: total 525.325.
  for (int p = 1; p <= 5; ++p) rng->U(0.1f).U(0.1f).U(0.1f).N(3, 3);
  rng->N(2, 525).N(3, 3);
  FindBlocker(*s);
  EXPECT_EQ(Play().BlockerPosition, 2);
  for (int p = 1; p <= 5; ++p) rng->U(0.1f).U(0.1f).U(0.1f).N(3, 3);
  rng->N(511, 525).N(3, 3);
  FindBlocker(*s);
  EXPECT_EQ(Play().BlockerPosition, 3);
}

}  // namespace
}  // namespace zo::test
