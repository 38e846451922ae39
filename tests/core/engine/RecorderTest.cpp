#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "engine/Recorder.h"
#include "engine/RecorderStages.h"
#include "support/RecordingView.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;
using zo::test::RecordingView;
using zo::test::ScriptedRandom;

// ---- the frame ----

namespace {

std::vector<int> ranStages;  // the stages the fake table ran, in order

template <int N, StageExit::Kind K = StageExit::Kind::Next, RecorderStage T = RecorderStage::Ending>
StageExit Fake(Session&) {
  ranStages.push_back(N);
  return StageExit{K, T};
}

std::vector<int> RunStages(const RecorderStageTable& table) {
  ranStages.clear();
  auto s = MakeTestGame();
  RunRecorderStages(*s, table);
  return ranStages;
}

}  // namespace

TEST(RecorderFrame, RunsTheBuiltStagesInOrderAndPassesOverTheOthers) {
  RecorderStageTable t{};
  t[1] = &Fake<1>;
  t[3] = &Fake<3>;
  t[11] = &Fake<11>;
  t[14] = &Fake<14>;
  EXPECT_EQ(RunStages(t), (std::vector<int>{1, 3, 11, 14}));

  t[3] = &Fake<3, StageExit::Kind::Stop>;  // e.g. the game is already over
  EXPECT_EQ(RunStages(t), (std::vector<int>{1, 3}));

  t[2] = &Fake<2, StageExit::Kind::JumpTo, RecorderStage::Ending>;  // a dead-ball result
  t[3] = &Fake<3>;
  EXPECT_EQ(RunStages(t), (std::vector<int>{1, 2, 14}));

  t[2] = &Fake<2, StageExit::Kind::JumpTo, RecorderStage::Preparation>;  // never backwards
  EXPECT_EQ(RunStages(t), (std::vector<int>{1, 2}));
}

TEST(RecorderFrame, TheDefaultTableHoldsTheBuiltStages) {
  const RecorderStageTable& t = DefaultRecorderStages();
  EXPECT_EQ(t[static_cast<int>(RecorderStage::Preparation)], &PreparePlay);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::FastBreakBookkeeping)], &RecordFastBreakBookkeeping);
  EXPECT_EQ(t[0], nullptr);
}

// ---- preparation ----

namespace {

// The opening stages only (preparation, dead-ball results and the fast-break tally, without the
// defense-back decision): these tests count the draws of the opening, not those of the stages
// after it.
StageExit TallyFastBreakOnly(Session& s) {
  TallyFastBreakShot(s);
  return StageExit::Next();
}

void RecordOpening(Session& s) {
  RecorderStageTable t{};
  t[static_cast<int>(RecorderStage::Preparation)] = &PreparePlay;
  t[static_cast<int>(RecorderStage::DeadBallResults)] = DefaultRecorderStages()[static_cast<int>(RecorderStage::DeadBallResults)];
  t[static_cast<int>(RecorderStage::FastBreakBookkeeping)] = &TallyFastBreakOnly;
  RunRecorderStages(s, t);
}

// A live half-court play of the home side early in the second quarter: the ball handler is
// its point guard, guarded by the visitor's point guard.
std::unique_ptr<Session> PlayInProgress() {
  auto s = MakeTestGame();
  Game& g = s->game;
  g.GameSessionOpen = true;
  g.GameStarted = true;
  g.Period = 2;
  g.GameClock = 5000;
  g.GameState = "OFFENSE";
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.PlayKind = "OUTSIDE";
  g.ResultCode = "G";
  g.Play.BallHandlerSlot = 1;
  g.Play.BallHandlerPosition = 1;
  g.Play.BallHandlerName = "Hurlbert";
  g.Play.DefenderSlot = 1;
  for (int side = 1; side <= 2; ++side) g.Side(side).AvailablePlayerCounts = 12;
  // These tests count the preparation's own draws; the opening bookkeeping has its own tests.
  s->services.FinishPlay = nullptr;
  return s;
}

ScriptedRandom& Script(Session& s) {
  auto rng = std::make_unique<ScriptedRandom>();
  ScriptedRandom& raw = *rng;
  s.random = std::move(rng);
  return raw;
}

// The draws every preparation makes: the two rare-event draws and the two of the exchange of
// words (not considered here: the first is not 1).
void UsualDraws(ScriptedRandom& rng) { rng.N(7, 20).N(7, 20).N(2, 10).N(2, 3); }

}  // namespace

TEST(PlayPreparation, AHeldBallTurnoverIsAStealUnlessEnteredByHand) {
  for (int manual : {0, 1}) {
    auto s = PlayInProgress();
    s->game.PlayKind = "HOLD BALL";
    s->game.ResultCode = "TO";
    s->game.ManualEntryMode = static_cast<std::int16_t>(manual);
    UsualDraws(Script(*s));
    RecordOpening(*s);
    EXPECT_EQ(s->game.ResultCode, manual ? "TO" : "ST");
    EXPECT_EQ(s->game.Play.ShownResultCode, s->game.ResultCode);
  }
}

TEST(PlayPreparation, AfterTheGameNothingIsRecorded) {
  auto s = PlayInProgress();
  s->game.GameOver = true;
  s->game.PlayKind = "FASTBREAK";
  s->game.ResultCode = "G3";
  s->game.Lines.OpenLine("last play's line");
  std::vector<std::string> order;
  s->services.FinishPlay = [&](Session&) { order.push_back("FinishPlay"); };
  UsualDraws(Script(*s));
  RecordOpening(*s);
  EXPECT_EQ(order, std::vector<std::string>{"FinishPlay"});
  EXPECT_EQ(s->game.Lines.PlayByPlayLineCount, 0);
  EXPECT_EQ(s->game.Calibration.FastbreakShots, 0);  // the later stages did not run
  EXPECT_EQ(s->game.Play.ShownResultCode, "");
}

TEST(PlayPreparation, StuckAndBouncingShotsOnlyOnUnblockedMisses) {
  struct Case {
    const char* result;
    const char* kind;
    bool blocked;
    int threeDraw1, stuckDraw, threeDraw2, bounceDraw;  // 0 = not drawn
    int stuck, bounce;
  };
  const Case cases[] = {
      {"M", "INSIDE", false, 5, 1, 5, 0, 1, 0},       // stuck: no bounce test after it
      {"M", "DRIVE", false, 5, 2, 5, 1, 0, 1},        // bounced in
      {"M3", "THREE", false, 2, 0, 1, 2, 0, 0},       // a three needs its 1-in-20 first
      {"M3", "THREE", false, 1, 1, 9, 0, 1, 0},
      {"M", "INSIDE", true, 5, 0, 5, 0, 0, 0},        // blocked: never
      {"G", "INSIDE", false, 5, 0, 5, 0, 0, 0},
      {"M", "FASTBREAK", false, 1, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto s = PlayInProgress();
    s->game.ResultCode = c.result;
    s->game.PlayKind = c.kind;
    s->game.Play.ShotBlocked = c.blocked;
    s->game.Play.RimBounceIn = 1;  // left over from an earlier play
    ScriptedRandom& rng = Script(*s);
    rng.N(c.threeDraw1, 20);
    if (c.stuckDraw) rng.N(c.stuckDraw, 1000);
    rng.N(c.threeDraw2, 20);
    if (c.bounceDraw) rng.N(c.bounceDraw, 1000);
    rng.N(2, 10).N(2, 3);
    RecordOpening(*s);
    rng.ExpectAllUsed();
    EXPECT_EQ(s->game.Play.ShotStuck, c.stuck) << c.result << " " << c.kind;
    EXPECT_EQ(s->game.Play.RimBounceIn, c.bounce) << c.result << " " << c.kind;
  }
}

TEST(PlayPreparation, PerPlayStateStartsOverEveryPlay) {
  auto s = PlayInProgress();
  Game& g = s->game;
  RecordingView view;
  s->view = &view;
  g.Period = 5;  // overtime
  g.InboundSpot = 3;
  g.MoveUpFlags = {1, 1};
  PlayState& p = g.Play;
  p.OffenseRegainedBall = p.ShotAlreadyNarrated = p.ReactionToCallDue = p.FoulNarrated = 1;
  p.FlagrantFoulLevel = 2;
  p.RebounderSlot = 4;
  p.BankShotAllowed = 0;
  p.DunkShot = true;
  p.OutOfBoundsChangesPossession = 0;
  p.CleanBlock = {1, 1};
  p.PassFoulDue = 1;
  g.Lines.OpenLine("old");
  g.Lines.LineSoundCodes[1] = 2;  // the play runner clears the sounds before the play
  g.Lines.PlayByPlayAnimationCodes[1] = 90;
  UsualDraws(Script(*s));
  RecordOpening(*s);
  EXPECT_EQ(p.OffenseRegainedBall, 0);
  EXPECT_EQ(p.ShotAlreadyNarrated, 0);
  EXPECT_EQ(p.ReactionToCallDue, 0);
  EXPECT_EQ(p.FoulNarrated, 0);
  EXPECT_EQ(p.FlagrantFoulLevel, 0);
  EXPECT_EQ(p.RebounderSlot, 0);
  EXPECT_EQ(p.BankShotAllowed, 1);
  EXPECT_FALSE(p.DunkShot);
  EXPECT_EQ(p.OutOfBoundsChangesPossession, 1);
  EXPECT_EQ(p.CleanBlock, (std::array<std::int16_t, 2>{}));
  EXPECT_EQ(p.PassFoulDue, 0);
  EXPECT_EQ(p.PeriodSlot, 5);
  EXPECT_EQ(p.PlayBallHandler, (std::array<std::int16_t, 2>{1, 1}));
  EXPECT_EQ(p.PassAnimationPositions[0], 1);
  EXPECT_EQ(p.PreviousOffenseSide, 2);
  EXPECT_EQ(g.ShownPlayState, "OFFENSE");
  EXPECT_EQ(g.LastPlayKind, "OUTSIDE");
  EXPECT_EQ(g.PreviousInboundSpot, 3);
  EXPECT_EQ(g.MoveUpFlags, (std::array<std::int16_t, 2>{0, 1}));
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
  EXPECT_EQ(g.Lines.Text(1), "");
  EXPECT_EQ(g.Lines.PlayByPlayAnimationCodes[1], 0);
  EXPECT_EQ(g.Lines.LineSoundCodes[1], 2);
  EXPECT_EQ(g.Lines.LineSides[1], 2);
  EXPECT_EQ(g.Lines.LineSides[30], 2);
  EXPECT_EQ(g.Lines.LineSides[31], 0);
  EXPECT_EQ(p.DeadBallAfterPlay, 1);  // a basket
  EXPECT_TRUE(view.Called("HideReplayFrame"));
}

TEST(PlayPreparation, DeadBallAfterBasketsMadeFreeThrowsAndFastBreakFouls) {
  struct Case {
    const char* result;
    const char* kind;
    int dead;
  };
  const Case cases[] = {{"G", "INSIDE", 1},   {"G3F", "THREE", 1}, {"FTG", "SHOOT1", 1}, {"FTM", "SHOOT1", 0},
                        {"F2", "FASTBREAK", 1}, {"MF", "FASTBREAK", 1}, {"F2", "INSIDE", 0}, {"M", "INSIDE", 0}};
  for (const Case& c : cases) {
    auto s = PlayInProgress();
    s->game.ResultCode = c.result;
    s->game.PlayKind = c.kind;
    Script(*s).ThenAlways(0.5f);
    RecordOpening(*s);
    EXPECT_EQ(s->game.Play.DeadBallAfterPlay, c.dead) << c.result << " " << c.kind;
  }
}

TEST(PlayPreparation, ExchangingWordsOnlyInItsWindowWithEightDraws) {
  struct Case {
    const char* what;
    std::function<void(Session&)> set;
    bool considered;
  };
  const Case cases[] = {
      {"considered", [](Session&) {}, true},
      {"first minutes of the period", [](Session& x) { x.game.GameClock = 6000; }, false},
      {"last minute", [](Session& x) { x.game.GameClock = 599; }, false},
      {"inbound pending", [](Session& x) { x.game.InboundSpot = 2; }, false},
      {"free throws", [](Session& x) { x.game.GameState = "FREETHROW-WAIT"; }, false},
      {"fouling on purpose", [](Session& x) { x.game.Side(1).QuickFoulChoices = 1; }, false},
      {"nine players", [](Session& x) { x.game.Side(2).AvailablePlayerCounts = 9; }, false},
  };
  for (const Case& c : cases) {
    auto s = PlayInProgress();
    c.set(*s);
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) SidePlayer(*s, side, p).SportsmanshipRating = 4;
    SidePlayer(*s, 2, 3).SportsmanshipRating = 2;
    int incidents = 0;
    s->services.ChooseIncidentPlayers = [](Session&) {};  // its own draws are not counted here
    s->services.DescribeExchangingWords = [&](Session&) { ++incidents; };
    ScriptedRandom& rng = Script(*s);
    rng.N(5, 20).N(5, 20).N(1, 10).N(2, 3);
    // Side 1's lowest is 4, side 2's 2: test a fails (4 > 3), test b passes.
    if (c.considered) rng.N(3, 3).N(3, 3).N(1, 5).N(4, 6).N(2, 6).N(2, 10).N(9, 9).N(9, 9);
    RecordOpening(*s);
    rng.ExpectAllUsed();
    EXPECT_EQ(incidents, c.considered ? 1 : 0) << c.what;
  }
}

TEST(PlayPreparation, AnInvalidBallHandlerIsReplacedFromTheCourt) {
  struct Case {
    const char* what;
    std::function<void(Session&)> set;
    bool replaced;
  };
  const Case cases[] = {
      {"valid", [](Session&) {}, false},
      {"no slot", [](Session& x) { x.game.Play.BallHandlerSlot = 0; }, true},
      {"no position", [](Session& x) { x.game.Play.BallHandlerPosition = 0; }, true},
      {"another team's", [](Session& x) { SidePlayer(x, 2, 1).TeamNumber = 7; }, true},
      {"inactive", [](Session& x) { InactiveFlag(x, 2, 1) = 1; }, true},
  };
  for (const Case& c : cases) {
    auto s = PlayInProgress();
    c.set(*s);
    SidePlayer(*s, 2, 3).ShortName = "Tennant        ";
    SidePlayer(*s, 2, 3).FirstName = "Nolan";
    SidePlayer(*s, 2, 3).UseFirstNameInPbp = 1;
    ScriptedRandom& rng = Script(*s);
    UsualDraws(rng);
    if (c.replaced) rng.N(3, 5).N(3, 3);  // position 3; his short name (a 3 keeps it)
    RecordOpening(*s);
    rng.ExpectAllUsed();
    const PlayState& p = s->game.Play;
    EXPECT_EQ(p.BallHandlerSlot, c.replaced ? 3 : 1) << c.what;
    EXPECT_EQ(p.BallHandlerName, c.replaced ? "Tennant" : "Hurlbert") << c.what;
    EXPECT_EQ(p.PlayBallHandler[1], c.replaced ? 3 : 1) << c.what;
  }
  auto s = PlayInProgress();
  s->game.Play.BallHandlerSlot = 0;
  SidePlayer(*s, 2, 4).FirstName = "Osric  ";
  SidePlayer(*s, 2, 4).UseFirstNameInPbp = 1;
  ScriptedRandom& rng = Script(*s);
  UsualDraws(rng);
  rng.N(4, 5).N(2, 3);  // two in three: his first name
  RecordOpening(*s);
  EXPECT_EQ(s->game.Play.BallHandlerName, "Osric");
}

TEST(PlayPreparation, BankShotsBySpot) {
  struct Case {
    int spot, draw, allowed;  // draw 0 = none
  };
  const Case cases[] = {{101, 0, 1}, {203, 0, 1}, {201, 0, 0}, {301, 0, 0}, {309, 0, 0}, {204, 7, 0},
                        {305, 8, 1}, {303, 6, 0}, {307, 7, 1}, {0, 0, 1}};
  for (const Case& c : cases) {
    auto s = PlayInProgress();
    s->game.Player(2, 1).ShotSpots = static_cast<std::int16_t>(c.spot);
    ScriptedRandom& rng = Script(*s);
    UsualDraws(rng);
    if (c.draw) rng.N(c.draw, 10);
    RecordOpening(*s);
    rng.ExpectAllUsed();
    EXPECT_EQ(s->game.Play.BankShotAllowed, c.allowed) << "spot " << c.spot;
  }
}

// ---- calibration tallies ----

namespace {

// The ball handler at position 2, guarded by defender 2 with each defender on his man; the
// offense's shot options by position 2, 1, 3, 1, 1; defender p rated p outside, 10 - p inside.
void MatchTheFives(Session& s) {
  Game& g = s.game;
  g.Play.BallHandlerSlot = 2;
  g.Play.BallHandlerPosition = 2;
  g.Play.DefenderSlot = 2;
  g.Side(1).CurrentMatchups = {0, 1, 2, 3, 4, 5};
  const int options[6] = {0, 2, 1, 3, 1, 1};
  for (int p = 1; p <= 5; ++p) {
    g.Player(2, p).ShotKinds = static_cast<std::int16_t>(options[p]);
    SidePlayer(s, 1, p).DefenseOutsideRating = static_cast<std::uint8_t>(p);
    SidePlayer(s, 1, p).DefenseInsideRating = static_cast<std::uint8_t>(10 - p);
  }
}

// The inside options and the help sums of one play of `kind` by the fives above: help from the
// defenders of positions 3 (three), 1 (outside) and 4 and 5 (inside; 2 is the handler's own man).
void ExpectTheFivesHelp(const CalibrationTallies& t, int kind) {
  const auto k = static_cast<std::size_t>(kind);
  EXPECT_EQ(t.InsideOptionCount[k][2], 3) << kind;
  EXPECT_EQ(t.HelpOnOutsideOutsideSum[k][2], 1 + 3) << kind;
  EXPECT_EQ(t.HelpOnOutsideInsideSum[k][2], 9 + 7) << kind;
  EXPECT_EQ(t.HelpOnInsideOutsideSum[k][2], 4 + 5) << kind;
  EXPECT_EQ(t.HelpOnInsideInsideSum[k][2], 6 + 5) << kind;
}

}  // namespace

TEST(CalibrationTallies, ByShotKindPositionAndDefenders) {
  auto s = PlayInProgress();
  Game& g = s->game;
  g.PlayKind = "DRIVE";
  g.Side(1).GameScores = 40;
  g.Side(2).GameScores = 47;
  MatchTheFives(*s);
  SidePlayer(*s, 2, 2).DriveRating = 7;
  UsualDraws(Script(*s));
  RecordOpening(*s);
  const CalibrationTallies& t = g.Calibration;
  EXPECT_EQ(t.MarginSum, 7);
  EXPECT_EQ(t.MarginPlays, 1);
  EXPECT_EQ(g.Play.ShotKindIndex, 2);
  EXPECT_EQ(t.PlaysByKind[2], 1);
  EXPECT_EQ(t.RatingSumByKind[2], 7);
  EXPECT_EQ(t.PlaysByKindAndPosition[2][2], 1);
  EXPECT_EQ(t.DefenderOutsideSum[2][2], 2);
  EXPECT_EQ(t.DefenderInsideSum[2][2], 8);
  ExpectTheFivesHelp(t, 2);
  EXPECT_EQ(t.MatchupDefenderCount[2][2], 1);
  EXPECT_EQ(t.HelpOutsideCount[2][1], 1);
  EXPECT_EQ(t.HelpOutsideCount[2][3], 1);
  EXPECT_EQ(t.HelpInsideCount[2][4], 1);
  EXPECT_EQ(t.HelpInsideCount[2][5], 1);
}

TEST(CalibrationTallies, FastBreaksOffCourtHandlersAndDeadBalls) {
  // A fast break: help sums but no matchup counts; its shot counted at stage 3.
  auto s = PlayInProgress();
  s->game.PlayKind = "FASTBREAK";
  s->game.ResultCode = "M3F";
  MatchTheFives(*s);
  UsualDraws(Script(*s));
  RecordOpening(*s);
  const CalibrationTallies& t = s->game.Calibration;
  EXPECT_EQ(t.PlaysByKindAndPosition[6][2], 1);
  ExpectTheFivesHelp(t, 6);
  int matchups = 0;
  for (int j = 1; j <= 5; ++j) matchups += t.MatchupDefenderCount[6][j] + t.HelpInsideCount[6][j] + t.HelpOutsideCount[6][j];
  EXPECT_EQ(matchups, 0);
  EXPECT_EQ(t.FastbreakShots, 1);
  EXPECT_EQ(t.FastbreakThrees, 0);  // a fouled missed three is no three here

  // A ball handler who is not on the court: the kind tallies only.
  auto off = PlayInProgress();
  off->game.PlayKind = "INSIDE";
  off->game.Play.BallHandlerSlot = 9;
  off->game.Play.BallHandlerPosition = 1;
  UsualDraws(Script(*off));
  RecordOpening(*off);
  EXPECT_EQ(off->game.Calibration.PlaysByKind[3], 1);
  int positions = 0;
  for (int p = 1; p <= 5; ++p) positions += off->game.Calibration.PlaysByKindAndPosition[3][p];
  EXPECT_EQ(positions, 0);

  // A made three on a break counts both; a "BURN" counts the lead only.
  auto three = PlayInProgress();
  three->game.PlayKind = "FASTBREAK";
  three->game.ResultCode = "G3";
  UsualDraws(Script(*three));
  RecordOpening(*three);
  EXPECT_EQ(three->game.Calibration.FastbreakThrees, 1);
  auto burn = PlayInProgress();
  burn->game.PlayKind = "BURN";
  burn->game.ResultCode = "BURN";
  ScriptedRandom& burnRng = Script(*burn);
  UsualDraws(burnRng);
  burnRng.N(5, 10);  // the wording of the clock-burning line
  RecordOpening(*burn);
  EXPECT_EQ(burn->game.Calibration.MarginPlays, 1);
  EXPECT_EQ(burn->game.Play.ShotKindIndex, 0);
  EXPECT_EQ(burn->game.Calibration.FastbreakShots, 0);
}
