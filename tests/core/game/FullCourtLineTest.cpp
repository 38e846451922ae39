// The full court's line driver and the players' runs on a recording canvas with scripted
// display draws: the click-to-shoot decision and its tip, the dispatch by animation code, the
// drive, the ball out of bounds, the violations, the defenders closing in, the fast-break run
// and the jump-ball tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FullCourtFixture.h"
#include "data/Settings.h"
#include "game/animation/FullCourtLine.h"

namespace zo::test {
namespace {

// Fixture for the court tests. A test sets the game state, scripts the random draws, calls Begin,
// adjusts the scene if it must, and then runs one animation routine. The final state is read
// through sc(); what happened on the way is read from the canvas's recorded frames, pauses and
// clicks.
class FullCourtLine : public FullCourtFixture {
 public:
  // Counts the pauses of exactly this length. The phases sleep for different times, 88 for a drive
  // step, 22 for a step out of bounds, 90 for the blink, so the count tells how many steps one
  // phase took.
  int Sleeps(int ms) const { return static_cast<int>(std::count(canvas.sleeps.begin(), canvas.sleeps.end(), ms)); }
  const CourtScene& sc() const { return display.scene; }
  // Gives one play-by-play line its ball position and animation code. The line must be the one
  // later handed to AnimateShot; the tests use 1 for both.
  void Lines(int line, int ball, int code) {
    game().Lines.BallPosition(line) = static_cast<std::int16_t>(ball);
    game().Lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(code);
  }
};

// ---- the click to shoot ----

struct ClickCase {
  const char* name;
  // Edits an input that already meets every condition, so a row names just what differs from a
  // shot that waits.
  std::function<void(ClickToShootInput&)> change;
  bool due;
};

// The setting narrows as it rises: 1 admits inside, outside and three, 2 drops inside, 3 leaves
// the three alone, and 0 turns the wait off. Several rows set two fields with a comma expression,
// where both assignments take effect.
TEST(ClickToShoot, TheTenRulesInOrder) {
  const std::vector<ClickCase> cases = {
      {"a three at the basket, In,Out,Three, a human side", [](ClickToShootInput&) {}, true},
      {"the ball not at the basket", [](ClickToShootInput& in) { in.BallAnimationPosition = 4; }, false},
      {"Three waits for a three", [](ClickToShootInput& in) { in.ClickToShoot = 3; }, true},
      {"Three: never an outside shot", [](ClickToShootInput& in) { in.ClickToShoot = 3, in.ShownPlayKind = "OUTSIDE"; }, false},
      {"Three: never an inside shot", [](ClickToShootInput& in) { in.ClickToShoot = 3, in.ShownPlayKind = "INSIDE"; }, false},
      {"Out,Three: an outside shot", [](ClickToShootInput& in) { in.ClickToShoot = 2, in.ShownPlayKind = "OUTSIDE"; }, true},
      {"Out,Three: never an inside shot", [](ClickToShootInput& in) { in.ClickToShoot = 2, in.ShownPlayKind = "INSIDE"; }, false},
      {"In,Out,Three: an inside shot", [](ClickToShootInput& in) { in.ShownPlayKind = "INSIDE"; }, true},
      {"Never", [](ClickToShootInput& in) { in.ClickToShoot = 0; }, false},
      {"two computer coaches", [](ClickToShootInput& in) { in.CoachType1 = "C"; }, false},
      {"All Teams: a computer offence against a human", [](ClickToShootInput& in) { in.PlayOffenseSide = 2; }, true},
      {"Human Teams: a computer offence never", [](ClickToShootInput& in) { in.ClickToShootTeams = 1, in.PlayOffenseSide = 2; }, false},
      {"Human Teams: a human offence", [](ClickToShootInput& in) { in.ClickToShootTeams = 1; }, true},
      {"an internet game: this copy's coach's own shot", [](ClickToShootInput& in) { in.LocalSide = 1; }, true},
      {"an internet game: the other copy's coach's shot never",
       [](ClickToShootInput& in) { in.LocalSide = 2, in.CoachType2 = "H"; }, false},
      {"an internet game, Human Teams: the other copy's coach's shot never",
       [](ClickToShootInput& in) { in.LocalSide = 1, in.ClickToShootTeams = 1, in.CoachType2 = "H", in.PlayOffenseSide = 2; },
       false},
      {"a dunk never", [](ClickToShootInput& in) { in.DunkShot = true; }, false},
      {"a narrated layup never", [](ClickToShootInput& in) { in.LayupNarrated = true; }, false},
      {"an offensive foul never", [](ClickToShootInput& in) { in.ResultCode = "OF"; }, false},
      {"manual entry never", [](ClickToShootInput& in) { in.ManualEntry = true; }, false},
      {"a steal never", [](ClickToShootInput& in) { in.ResultCode = "ST"; }, false},
      {"a turnover never", [](ClickToShootInput& in) { in.ResultCode = "TO"; }, false},
      {"a shooting foul F2 never", [](ClickToShootInput& in) { in.ResultCode = "F2"; }, false},
      {"a fast break never by its kind", [](ClickToShootInput& in) { in.ShownPlayKind = "FASTBREAK"; }, false},
      {"a kick-out G waits whatever the kind",
       [](ClickToShootInput& in) { in.ShownPlayKind = "FASTBREAK", in.ResultCode = "G", in.KickOutShooterPosition = 3; }, true},
      {"a kick-out M waits", [](ClickToShootInput& in) { in.ShownPlayKind = "DRIVE", in.ResultCode = "M", in.KickOutShooterPosition = 2; }, true},
      {"a kick-out G3 only by its kind",
       [](ClickToShootInput& in) { in.ShownPlayKind = "FASTBREAK", in.ResultCode = "G3", in.KickOutShooterPosition = 3; }, false},
      {"a G without a kick-out", [](ClickToShootInput& in) { in.ShownPlayKind = "FASTBREAK", in.ResultCode = "G"; }, false},
      {"a kick-out dunk never",
       [](ClickToShootInput& in) { in.ShownPlayKind = "DRIVE", in.ResultCode = "G", in.KickOutShooterPosition = 3, in.DunkShot = true; },
       false},
  };
  for (const ClickCase& c : cases) {
    // Built anew for every row, so one row's change cannot leak into the next. Fields not set
    // below, such as LocalSide, ClickToShootTeams and DunkShot, keep their defaults, and the first
    // row relies on those defaults letting the shot wait.
    ClickToShootInput in;
    in.ShownPlayKind = "THREE";
    in.ResultCode = "M3";
    // Position 6 is the ball at the basket; the second row moves it to 4 and the wait is no longer
    // due.
    in.BallAnimationPosition = 6;
    in.ClickToShoot = 1;
    in.CoachType1 = "H";
    in.CoachType2 = "C";
    in.PlayOffenseSide = 1;
    // Applied after the common values, since it has to override them.
    c.change(in);
    EXPECT_EQ(ClickToShootDue(in), c.due) << c.name;
  }
}

// The stored number is the edition year plus one: showing the tip in 2025 stores 2026. Edition
// 2026 is therefore due again even though the stored number equals its own year.
TEST(ClickToShoot, TheTipOncePerEdition) {
  Settings set;
  set.EditionYear = 2025;
  set.SettingsRecord.ShotTipEdition = 0;
  EXPECT_TRUE(ShotTipDue(set));
  MarkShotTipShown(set);
  EXPECT_EQ(set.SettingsRecord.ShotTipEdition, 2026);
  EXPECT_FALSE(ShotTipDue(set));
  set.EditionYear = 2026;  // a new edition shows it again
  EXPECT_TRUE(ShotTipDue(set));
  // The two blanks after the full stop are part of the text searched for, so tidying the spacing
  // of the tip would fail here.
  EXPECT_NE(std::string(kShotTipText).find("space bar, enter, or exit keys.  Also, you can select"), std::string::npos);
  EXPECT_STREQ(kShotTipTitle, "Did You Know?");
}

// The recorded click is a pair, the ball handler's position 2 and the offence's side 1. The second
// run on the same court also checks that ClickToShootActive falls back to 0 and does not keep the
// value of the shot before.
TEST_F(FullCourtLine, TheWaitAsksTheScreenForTheBallHandlerOfTheOffence) {
  settings().ClickToShoot = 1;
  game().Side(1).CoachTypes = "H";
  game().Play.ShownPlayKind = "THREE";
  game().ResultCode = "M3";
  game().Play.PlayBallHandler = {2, 2};
  // An open-ended script: every further draw gives 0.5. Tests using it do not pin how many draws
  // are made, unlike those that list the draws and end with ExpectAllUsed.
  Draws().ThenAlways(0.5f);
  Begin();
  Run([](AnimationWork& w) { AnimateShot(w, 1); });
  ASSERT_EQ(canvas.clicks.size(), 1u);
  EXPECT_EQ(canvas.clicks[0], std::make_pair(2, 1));
  EXPECT_EQ(play.ClickToShootActive, 1);
  // A layup line does not wait.
  canvas.clicks.clear();
  game().Play.LayupNarrated = 1;
  Begin();
  Run([](AnimationWork& w) { AnimateShot(w, 1); });
  EXPECT_TRUE(canvas.clicks.empty());
  EXPECT_EQ(play.ClickToShootActive, 0);
}

// ---- the dispatch ----

TEST_F(FullCourtLine, AStealLineDrawsTheStealAndNothingOfTheShot) {
  // Code 103 selects the steal. The ball position 0 names no place on the court, so the ball's end
  // point has to come from the stealer's label.
  Lines(1, 0, 103);
  game().ResultCode = "ST";
  game().Play.ShotBlocked = false;
  Draws().ThenAlways(0.5f);
  Begin();
  // Green is set beforehand so that finding the normal ball colour afterwards proves the steal
  // restored it.
  display.scene.ZoBall.BackColor = kBallGreen;
  Run([](AnimationWork& w) { AnimateShot(w, 1); });
  EXPECT_EQ(sc().PopupPlayResultLabel.Caption, " STEAL - OSTRAND ");
  EXPECT_EQ(Sleeps(100), 0);  // no closing pause of the shot sequence
  EXPECT_EQ(sc().ZoBall.BackColor, kBallShapeColor);
  EXPECT_EQ(sc().ZoBall.BorderColor, kBallBlack);
  // The ball went to the stealer's label (defender 3 guards position 3).
  EXPECT_EQ(sc().ZoBall.Left, sc().Dlab[3].Left + 480 - 120);
}

// While a play's lines are shown the scoreboard is not drawn, yet the steal's caption takes the
// stealing side's name-label colours.
TEST_F(FullCourtLine, TheStealCaptionTakesTheStealersColoursWhileThePlayIsShown) {
  Lines(1, 0, 103);
  game().ResultCode = "ST";
  game().PlayBeingShown = 1;
  settings().ScoreboardStyle = 0;
  // A reference to side 2's own record, so the colours set here are the ones the caption reads.
  // Side 1 has the ball, which makes side 2 the stealing side.
  TeamRecord& team = SideTeam(*s, 2);
  team.AwayForeColor = CourtRgb(255, 255, 0);
  team.AwayBackColor = CourtRgb(0, 0, 128);
  Draws().ThenAlways(0.5f);
  Begin();
  Run([](AnimationWork& w) { AnimateShot(w, 1); });
  EXPECT_EQ(sc().PopupPlayResultLabel.ForeColor, CourtRgb(255, 255, 0));
  EXPECT_EQ(sc().PopupPlayResultLabelShape.BackColor, CourtRgb(0, 0, 128));
}

TEST_F(FullCourtLine, AnOutOfBoundsLineAfterADrive) {
  Lines(1, 2, 90);
  game().Lines.PlayByPlayDriveLines[1] = 1;
  game().PlayKind = "DRIVE";
  game().ResultCode = "TO";
  Draws().ThenAlways(0.5f);
  Begin();
  // Taken between Begin and Run, while the driver still stands at his start; the drive overwrites
  // this label.
  const int before = sc().Olab[2].Left;
  Run([](AnimationWork& w) { AnimateShot(w, 1); });
  EXPECT_LT(sc().Olab[2].Left, before - 1000);  // the driver went to the basket
  EXPECT_GE(Sleeps(88), 5);                     // the drive's steps
  EXPECT_EQ(sc().PopupPlayResultLabel.Caption, " OUT OF BOUNDS ");
  EXPECT_EQ(sc().ZoBall.BackColor, kBallRed);
  EXPECT_EQ(sc().ZoBall.BorderColor, kBallWhite);
}

TEST_F(FullCourtLine, AViolationLineShowsItsCaption) {
  Lines(1, 0, 95);
  game().ResultCode = "TO";
  Draws().ThenAlways(0.5f);
  Begin();
  // A copy, not a reference: sc() returns the live scene, and a reference would compare the ball
  // with itself after the run.
  const CourtBall ballBefore = sc().ZoBall;
  Run([](AnimationWork& w) { AnimateShot(w, 1); });
  EXPECT_EQ(sc().PopupPlayResultLabel.Caption, " LANE VIOLATION ");
  EXPECT_EQ(sc().ZoBall.Left, ballBefore.Left);
  EXPECT_EQ(Sleeps(90), 10);
}

// Code 0 with the ball at position 6 is a plain shot. The six pauses of 100 ms mark the close of
// the shot sequence, which is why the steal test expects none of them.
TEST_F(FullCourtLine, AShotLineFliesAndEndsWithItsPause) {
  Lines(1, 6, 0);
  Draws().ThenAlways(0.5f);
  Begin();
  Run([](AnimationWork& w) { AnimateShot(w, 1); });
  EXPECT_EQ(Sleeps(100), 6);
  EXPECT_EQ(sc().ZoBall.BackColor, kBallShapeColor);
  // The made shot ended at the left basket.
  EXPECT_NEAR(sc().ZoBall.Left, 1005, 130);
}

TEST_F(FullCourtLine, AThreeSecondLineDrawsNoFlight) {
  for (const int code : {98, 99}) {
    // The framework calls SetUp once per test, so a loop over cases calls it again to start each
    // case from a fresh court. The other table tests below do the same.
    SetUp();
    Lines(1, 6, code);
    game().ResultCode = "TO";
    Draws().ThenAlways(0.5f);
    Begin();
    Run([](AnimationWork& w) { AnimateShot(w, 1); });
    // 3000 is where the ball starts, so an unchanged value shows that no flight took place, while
    // the closing pauses still run.
    EXPECT_EQ(sc().ZoBall.Left, 3000) << code;
    EXPECT_EQ(Sleeps(100), 6) << code;
  }
}

// With drawing switched off the routine still keeps its books: the ball position is taken over
// from the line and the side is settled, because later steps may read them. No frame is recorded.
TEST_F(FullCourtLine, WithoutTheVideoChalkboardNothingIsDrawn) {
  settings().VideoChalkboard = 0;
  Lines(1, 4, 90);
  // 0 is neither side, which forces the routine to fall back on the game's current offence, side
  // 1.
  game().Play.PreviousOffenseSide = 0;
  Draws();
  Begin();
  Run([](AnimationWork& w) { AnimateShot(w, 1); });
  EXPECT_TRUE(canvas.frames.empty());
  EXPECT_EQ(display.values.BallAnimationPosition, 4);
  EXPECT_EQ(play.PlayOffenseSide, 1);  // the side repaired from the offence
  script().ExpectAllUsed();
}

// ---- the drive ----

struct DriveCase {
  const char* finish;
  const char* direction;
  int side;
  // The end place of the driver's label as its left and top edge, not its centre.
  int x, y;
};

// Side 1 attacks the left basket and side 2 the right one. The straight layup shows the mirroring
// about the centre line at 5300 for a marker 480 wide: 2 x 5300 - 480 - 1180 = 8940. Uniform draws
// of 0 make the end spots exact.
TEST_F(FullCourtLine, TheDriveEndsByItsFinishAndDirection) {
  const std::vector<DriveCase> cases = {
      {"LAYUP", "STRAIGHT", 1, 1180, 2650},
      {"DUNK", "STRAIGHT", 1, 1090, 2650},
      {"CUTOFF", "STRAIGHT", 1, 1450, 2650},
      {"LAYUP", "ABOVE", 1, 1060, 2440},
      {"LAYUP", "BELOW", 1, 1060, 2860},
      {"DUNK", "BELOW-BASELINE", 1, 1000, 2800},
      {"LAYUP", "ABOVE-BASELINE", 1, 1000, 2350},
      {"LAYUP", "STRAIGHT", 2, 8940, 2650},
      {"CUTOFF", "ABOVE-BASELINE", 2, 9120, 1900},
  };
  for (const DriveCase& c : cases) {
    SetUp();
    game().OffenseSide = c.side;
    game().DefenseSide = 3 - c.side;
    game().Play.PreviousOffenseSide = static_cast<std::int16_t>(c.side);
    game().Play.PreviousDefenseSide = static_cast<std::int16_t>(3 - c.side);
    Draws().ThenAlways(0.0f);
    Begin();
    // The tests call AnimateDrive directly, so they must first supply what it works from: the
    // saved label positions, the finish, the direction and the starting point. The save has to
    // follow Begin and precede the run.
    SaveLabelPositions(sc(), anim());
    anim().DriveFinish = c.finish;
    anim().DriveDirection = c.direction;
    anim().MoveStartX = sc().OlabShape[2].Left;
    anim().MoveStartY = sc().OlabShape[2].Top;
    Run(AnimateDrive);
    const std::string name = std::string(c.finish) + " " + c.direction + " side " + std::to_string(c.side);
    EXPECT_EQ(sc().Olab[2].Left, c.x) << name;
    EXPECT_EQ(sc().Olab[2].Top, c.y) << name;
    // The ball rides on the driver's basket side.
    const int ballLeft = c.side == 1 ? sc().OlabShape[2].Left - 60 : sc().OlabShape[2].Left + 480 - 60;
    // 60 is half the ball's width of 120, so the ball is centred on the marker's edge: the left
    // edge for side 1, the right edge, 480 further on, for side 2.
    EXPECT_EQ(sc().ZoBall.Left, ballLeft) << name;
    EXPECT_EQ(canvas.sleeps.back(), 330) << name;
  }
}

// The script runs in position order. Each defender takes one draw of 960; one who sags takes a
// uniform as well, and the driver's own defender takes two. Defenders 3 to 5 fail the position
// check after their first draw and stay put.
TEST_F(FullCourtLine, DefendersInFrontSagTowardTheBasketTheDriversOwnFarther) {
  auto& r = Draws();
  // Defenders 1 and 2 stand level with the driver or ahead of him; 2 guards him.
  r.N(1, 960).U(0.0f).N(1, 960).U(0.5f).U(0.999f).N(1, 960).N(1, 960).N(1, 960);
  Begin();
  SaveLabelPositions(sc(), anim());
  anim().DriveFinish = "LAYUP";
  anim().DriveDirection = "STRAIGHT";
  // Makes defender 2 the driver's own, which gives him the second uniform and the longer sag.
  anim().MatchupDefenderPosition = 2;
  anim().MoveStartX = sc().OlabShape[2].Left;
  anim().MoveStartY = sc().OlabShape[2].Top;
  Run(AnimateDrive);
  script().ExpectAllUsed();
  // Defender 1 starts at 2100, which is 1095 from the spot: 2100 - 0.15 x 1095 = 1935.75, rounded
  // to 1936.
  EXPECT_EQ(sc().Dlab[1].Left, 1936);  // 15 % of the way to the basket spot 1005
  // Defender 2 starts at 2500, 1495 from the spot: 2500 - 0.69975 x 1495 = 1453.9, rounded to
  // 1454.
  EXPECT_EQ(sc().Dlab[2].Left, 1454);  // 69.975 %
  EXPECT_EQ(sc().Dlab[3].Left, 2900);
  EXPECT_EQ(sc().Dlab[5].Left, 3700);
  // The flag records who was moved toward the basket: set for defender 1, clear for defender 3.
  EXPECT_EQ(anim().TowardBasketFlags[1], 1);
  EXPECT_EQ(anim().TowardBasketFlags[3], 0);
  // The path of 1681 twips takes six steps.
  EXPECT_EQ(Sleeps(88), 6);
}

TEST_F(FullCourtLine, OnAFastBreakNoneSagsButTheCutOffDefenderSteps) {
  game().PlayKind = "FASTBREAK";
  game().Lines.PlayByPlayCutLines[1] = 3;
  Draws().ThenAlways(0.0f);
  Begin();
  SaveLabelPositions(sc(), anim());
  anim().DriveFinish = "CUTOFF";
  anim().DriveDirection = "STRAIGHT";
  // A short drive: five steps all the same.
  anim().MoveStartX = 1400;
  anim().MoveStartY = 2650;
  Run(AnimateDrive);
  EXPECT_EQ(sc().Dlab[1].Left, 2100);
  // The cut-off drive ends at 1450. The defender's left edge is set 504 beyond it, the marker's
  // 480 plus a gap of 24, so the two markers do not overlap.
  EXPECT_EQ(sc().Dlab[3].Left, 1450 + 504);
  EXPECT_EQ(sc().Dlab[3].Top, 2650);
  EXPECT_EQ(Sleeps(88), 5);
}

// The floor spot wins over the finish: DUNK and ABOVE are set, yet the driver ends at the
// coordinates looked up under his CourtSpots number, 305.
TEST_F(FullCourtLine, AFastBreakThreeEndsAtTheDriversFloorSpot) {
  game().Play.FastbreakThree = 1;
  game().Player(1, 2).CourtSpots = 305;
  display.values.FloorSpotX[305] = 4000;
  display.values.FloorSpotY[305] = 1500;
  Draws().ThenAlways(0.0f);
  Begin();
  SaveLabelPositions(sc(), anim());
  anim().DriveFinish = "DUNK";
  anim().DriveDirection = "ABOVE";
  Run(AnimateDrive);
  EXPECT_EQ(sc().Olab[2].Left, 4000);
  EXPECT_EQ(sc().Olab[2].Top, 1500);
}

// ---- the ball out of bounds ----

TEST_F(FullCourtLine, AnInboundsPlayShowsOnlyTheCaptionAndTheBlink) {
  game().ResultCode = "IN-OB";
  Draws();
  Begin();
  Run(AnimateOutOfBounds);
  script().ExpectAllUsed();
  EXPECT_EQ(sc().ZoBall.Left, 3000);
  EXPECT_EQ(sc().PopupPlayResultLabel.Caption, " OUT OF BOUNDS ");
  EXPECT_TRUE(sc().PopupPlayResultLabel.Visible);
  EXPECT_EQ(sc().PopupPlayResultLabelShape.BackColor, kBallBlack);
  EXPECT_EQ(sc().PopupPlayResultLabel.ForeColor, kBallWhite);
  // The caption sits three of its own heights above 5600, so a change in label height moves it
  // too.
  EXPECT_EQ(sc().PopupPlayResultLabel.Top, 5600 - 3 * sc().PopupPlayResultLabel.Height);
  EXPECT_EQ(Sleeps(90), 10);
  EXPECT_EQ(sc().ZoBall.BackColor, kBallRed);
}

struct OutCase {
  const char* name;
  int x, y;
  // Fills the script with exactly the draws this path makes; the branch taken is decided by these
  // numbers together with the starting place.
  std::function<void(ScriptedRandom&)> draws;
  int endLeft, endTop, steps;
};

// The number of steps follows the length of the flight, about one per 100 twips and at least
// seven. From (1500, 2000) to (825, 0) is 2111 twips, giving 21 steps; from (300, 2000) to the
// baseline is 300, raised to seven.
TEST_F(FullCourtLine, TheBallGoesOutOverTheLineItsPlaceCallsFor) {
  // In the first row the draw of 8 in ten still picks the baseline, while 9 in the second picks a
  // sideline. The jitter is the difference of two draws: 2000 + 100 - 40 = 2060. Equal draws, as
  // in the last row, cancel out and leave the height at 2000.
  const std::vector<OutCase> cases = {
      {"near the attacked end: the baseline, jittered", 1500, 2000,
       [](ScriptedRandom& r) { r.U(0).N(8, 10).U(0).U(0).U(0.5f).U(0.5f).N(100, 841).N(40, 841); }, 0, 2060, 15},
      {"near the end, the two in ten: the upper sideline", 1500, 2000,
       [](ScriptedRandom& r) { r.U(0).N(9, 10).U(0).U(0).U(0).U(0.5f); }, 825, 0, 21},
      {"mid-court: the lower sideline, no jitter", 5000, 4000,
       [](ScriptedRandom& r) { r.U(0.99f).N(1, 10).U(0).U(0.99f).U(0).U(0); }, 0, 5480, 52},
      {"near the sideline too: sent back to the sideline", 1500, 200,
       [](ScriptedRandom& r) { r.U(0).N(1, 10).U(0).U(0).N(1, 2).U(0).N(2, 2).U(0).U(0.5f); }, 825, 0, 7},
      {"a baseline exit above the top is clamped", 1500, 300,
       [](ScriptedRandom& r) { r.U(0).N(1, 10).U(0.9f).U(0).N(2, 2).U(0).N(2, 2).U(0).U(0.999f); }, 0, 0, 15},
      {"a baseline exit near the axis is pushed away", 1500, 2700,
       [](ScriptedRandom& r) { r.U(0).N(1, 10).U(0).U(0).U(0.5f).U(0.5f).N(1, 841).N(1, 841); }, 0, 2420, 15},
      {"a short move takes seven steps", 300, 2000,
       [](ScriptedRandom& r) { r.U(0).N(1, 10).U(0).U(0).U(0.5f).U(0.5f).N(1, 841).N(1, 841); }, 0, 2000, 7},
  };
  for (const OutCase& c : cases) {
    SetUp();
    game().ResultCode = "TO";
    c.draws(Draws());
    Begin();
    // The ball is placed after Begin and before the run, because its starting place helps choose
    // the line it crosses.
    display.scene.ZoBall.Left = c.x;
    display.scene.ZoBall.Top = c.y;
    Run(AnimateOutOfBounds);
    // Checks the number of draws as well as the result: a draw added to or dropped from the
    // routine fails the row even if the ball ends in the right place.
    script().ExpectAllUsed();
    EXPECT_EQ(sc().ZoBall.Left, c.endLeft) << c.name;
    EXPECT_EQ(sc().ZoBall.Top, c.endTop) << c.name;
    EXPECT_EQ(Sleeps(22), c.steps) << c.name;
    EXPECT_EQ(sc().PopupPlayResultLabel.Caption, " OUT OF BOUNDS ") << c.name;
  }
}

TEST_F(FullCourtLine, ADeflectedBallFliesToTheDeflectorFirst) {
  game().ResultCode = "TO";
  game().Play.Narration.DeflectorSide = 2;
  game().Play.Narration.DeflectorPosition = 3;
  Draws().ThenAlways(0.5f);
  Begin();
  Run(AnimateOutOfBounds);
  // Centred on defender 3's marker (2900, 2800), then a pause of 33 ms.
  const auto at = std::find_if(canvas.frames.begin(), canvas.frames.end(),
                               [](const CourtScene& f) { return f.ZoBall.Left == 3080 && f.ZoBall.Top == 2890; });
  // The ball flies on afterwards, so the stop is looked for among the recorded frames, not in the
  // final scene. Centring a ball of 120 on a marker of 480 by 300 gives 2900 + 180 = 3080 and 2800
  // + 90 = 2890.
  EXPECT_NE(at, canvas.frames.end());
  EXPECT_EQ(Sleeps(33), 1);
}

// ---- the violations ----

TEST_F(FullCourtLine, ViolationCaptionsByCode) {
  // The blanks on both sides are part of each caption and are compared too.
  const std::vector<std::pair<int, const char*>> cases = {
      {91, " TRAVEL "}, {92, " DOUBLE DRIBBLE "}, {93, " OFFENSIVE FOUL "}, {94, " SHOT CLOCK VIOLATION "},
      {95, " LANE VIOLATION "}, {98, " 3 SECOND VIOLATION "}, {99, " 5 SECOND VIOLATION "}, {90, ""}};
  for (const auto& [code, caption] : cases) EXPECT_EQ(ViolationCaption(code), caption) << code;
}

// A starting volume of 60 gives whole numbers both ways: 60 x 1.15 = 69 and 60 x 0.85 = 51.
// RebounderSide decides the direction, and the caption and the red ball do not depend on either
// setting.
TEST_F(FullCourtLine, TheViolationsCrowdAndBlink) {
  struct Case {
    int rebounderSide, soundEffects, narrateTurnovers, volume, pauses;
  };
  const std::vector<Case> cases = {
      {2, 1, 0, 69, 10},  // the crowd swells x 1.15
      {1, 1, 0, 51, 10},  // or drops x 0.85
      {2, 0, 0, 60, 10},  // no sound effects: no change
      {2, 1, 1, 69, 0},   // the narrator speaks turnovers: no pauses
  };
  for (const Case& c : cases) {
    SetUp();
    canvas.crowd = 60;
    settings().SoundEffects = static_cast<std::uint8_t>(c.soundEffects);
    settings().NarrateTurnovers = static_cast<std::uint8_t>(c.narrateTurnovers);
    game().Play.RebounderSide = static_cast<std::int16_t>(c.rebounderSide);
    Lines(1, 0, 91);
    Draws();
    Begin();
    Run(AnimateViolation);
    EXPECT_EQ(canvas.crowd, c.volume);
    EXPECT_EQ(Sleeps(90), c.pauses);
    EXPECT_EQ(sc().PopupPlayResultLabel.Caption, " TRAVEL ");
    EXPECT_EQ(sc().ZoBall.BackColor, kBallRed);
    EXPECT_EQ(sc().ZoBall.BorderColor, kBallWhite);
  }
}

// ---- the defenders closing in ----

// The draws of a defender who only shifts where he stands: four uniforms, no move.
void Shift(ScriptedRandom& r) { r.U(0.5f).U(0.5f).U(0.5f).U(0.5f); }

// The handler's marker is at (2800, 2200), so coming from above the fouler ends one marker height
// of 300 higher, at 1900. He travels 300 across and 900 down, which is 949 twips.
TEST_F(FullCourtLine, TheFoulerComesBesideTheBallHandlerInStepsOfTheLongestGap) {
  game().Play.FoulerPosition = 2;
  game().Play.FoulerSlot = 2;
  game().Play.FoulerSide = 2;
  auto& r = Draws();
  Shift(r);
  // The fouler 1200 above the handler: e = 0, from above (1200 > 1.5 x 480, one in five).
  r.U(0).N(2, 3).U(0).U(0).N(1, 5);
  // Draws are made in position order, so the shifts of defenders 3 to 5 must be scripted after the
  // fouler's.
  for (int k = 3; k <= 5; ++k) Shift(r);
  Begin();
  // Label and marker shape are separate parts of the scene, so both are moved to keep the fouler
  // in one place.
  display.scene.Dlab[2].Top = display.scene.DlabShape[2].Top = 1000;
  Run(AnimateDefendersCloseIn);
  script().ExpectAllUsed();
  EXPECT_EQ(anim().FoulerApproach, "T");
  EXPECT_EQ(sc().Dlab[2].Left, 2800);
  EXPECT_EQ(sc().Dlab[2].Top, 1900);
  // The gap of 949 twips: nine steps, a pause of 6 x speed after all but the last.
  EXPECT_EQ(Sleeps(60), 8);
  EXPECT_EQ(anim().DefenseLabelStartY[2], 1900);  // the next move starts here
}

// 2320 is one marker width left of the handler at 2800, already the fouler's target. With nobody
// to move, the routine returns early, before the pauses and before it stores the new starting
// places.
TEST_F(FullCourtLine, AFoulerAlreadyBesideTheHandlerReturnsWithoutRecordingTheStarts) {
  game().Play.FoulerPosition = 2;
  game().Play.FoulerSlot = 2;
  game().Play.FoulerSide = 2;
  auto& r = Draws();
  Shift(r);
  r.U(0).N(2, 3).U(0).U(0).N(2, 5).U(0.5f).U(0.5f);  // from the left, level with him
  for (int k = 3; k <= 5; ++k) Shift(r);
  Begin();
  display.scene.Dlab[2].Left = 2320;
  // A value no real position would give; finding it unchanged proves the early return.
  anim().DefenseLabelStartX[2] = 12345;
  Run(AnimateDefendersCloseIn);
  script().ExpectAllUsed();
  EXPECT_EQ(anim().FoulerApproach, "L");
  EXPECT_EQ(anim().DefenseLabelStartX[2], 12345);
  EXPECT_TRUE(canvas.sleeps.empty());
}

TEST_F(FullCourtLine, AStealOrBlockCancelsTheHelpDefender) {
  for (const char* result : {"G", "ST", "BK"}) {
    SetUp();
    game().ResultCode = result;
    // Defender 4 is the help defender here. For G he closes in from 3200 to 2500, one marker
    // height below the handler at 2200. For ST and BK his position is cleared to 0 and he takes
    // the four draws of a plain shift instead.
    game().Play.MatchupDefenderPosition = 4;
    auto& r = Draws();
    for (int k = 1; k <= 3; ++k) Shift(r);
    const bool help = std::string(result) == "G";
    // The help defender below the handler comes from below; 700 down, inside his reach.
    if (help) r.U(0.5f).N(2, 3).U(0).U(0).N(1, 5);
    else Shift(r);
    Shift(r);
    Begin();
    display.scene.Dlab[4].Top = display.scene.DlabShape[4].Top = 3200;
    Run(AnimateDefendersCloseIn);
    script().ExpectAllUsed();
    EXPECT_EQ(play.HelpDefenderPosition, help ? 4 : 0) << result;
    EXPECT_EQ(sc().Dlab[4].Left, help ? 2752 : 3300) << result;
    EXPECT_EQ(sc().Dlab[4].Top, help ? 2500 : 3200) << result;
  }
}

// Position 0 means there is nobody to close in on. The routine leaves before drawing, recording a
// frame or touching the stored starts, which the marker value 777 shows.
TEST_F(FullCourtLine, NoBallHandlerNoCloseIn) {
  game().Play.BallHandlerPosition = 0;
  Draws();
  Begin();
  anim().DefenseLabelStartX[1] = 777;
  Run(AnimateDefendersCloseIn);
  EXPECT_EQ(anim().DefenseLabelStartX[1], 777);
  EXPECT_TRUE(canvas.frames.empty());
}

// ---- the fast-break run ----

class FastBreakRun : public FullCourtLine {
 public:
  // The base set-up runs first because the values below adjust the court it prepares. A receiver
  // position of 0 means the run has no ball to show.
  void SetUp() override {
    FullCourtLine::SetUp();
    game().ShownPlayState = "FASTBREAK";
    game().Play.PassAnimationPositions[1] = 0;
  }
  // Every offensive player a trailer, drawn to the middle of his band.
  static void Trailers(ScriptedRandom& r) {
    // Four draws per player, taken in position order for all five; uniforms of 0.5 give the middle
    // of the band.
    for (int k = 1; k <= 5; ++k) r.U(0.5f).U(0.5f).N(1).N(1);
  }
  // The draws that pick back-defender position k.
  static void Pick(ScriptedRandom& r, int k) {
    // Position 1 stands unless a roll of one in three, one in six or one in ten comes up. A hit
    // draws a new position among two, three or five respectively, which is why positions 4 and 5
    // can only come from the last roll.
    if (k == 1) r.N(2, 3).N(2, 6).N(2, 10);
    if (k == 2) r.N(1, 3).N(2, 2).N(2, 6).N(2, 10);
    if (k == 3) r.N(2, 3).N(1, 6).N(3, 3).N(2, 10);
    if (k == 4) r.N(2, 3).N(2, 6).N(1, 10).N(4, 5);
    if (k == 5) r.N(2, 3).N(2, 6).N(1, 10).N(5, 5);
  }
  // Sets the number asked for and the flagged slots separately, because the routine reads both. It
  // sets flags without clearing old ones, so it needs a fresh court.
  void Back(std::initializer_list<int> slots, int asked) {
    game().Play.FastbreakDefenders = static_cast<std::int16_t>(asked);
    for (int slot : slots) game().Play.FastbreakBackDefenders[static_cast<std::size_t>(slot)] = 1;
  }
};

TEST_F(FastBreakRun, BackDefendersTakeTheirSpotsOnEitherSide) {
  struct Spot {
    int x1, x2, y;
  };
  // Positions count from 1, so entry 0 is left empty. The heights lie evenly about the basket axis
  // at 2650: 600 either side for positions 2 and 3, 900 for 4 and 5.
  const Spot spots[6] = {{}, {1756, 8700, 2650}, {1276, 8844, 2050}, {1276, 8844, 3250}, {748, 9372, 3550}, {748, 9372, 1750}};
  for (const int side : {1, 2}) {
    SetUp();
    // Only the previous sides change here, and they decide which end the back defenders run to.
    // The trailers do not follow them, so both passes expect the same 4452.
    game().Play.PreviousOffenseSide = static_cast<std::int16_t>(side);
    game().Play.PreviousDefenseSide = static_cast<std::int16_t>(3 - side);
    Back({1, 2, 3, 4, 5}, 5);
    auto& r = Draws();
    Trailers(r);
    for (int k = 1; k <= 5; ++k) Pick(r, k);
    Begin();
    Run(AnimateFastBreakTransition);
    script().ExpectAllUsed();
    for (int k = 1; k <= 5; ++k) {
      const auto i = static_cast<std::size_t>(k);
      EXPECT_EQ(sc().Dlab[i].Left, side == 1 ? spots[k].x1 : spots[k].x2) << "side " << side << " spot " << k;
      EXPECT_EQ(sc().Dlab[i].Top, spots[k].y) << "side " << side << " spot " << k;
    }
    // The trailers stop just past mid-court (the band of the court display's offence, side 1).
    EXPECT_EQ(sc().Olab[3].Left, 4452);
  }
}

// Flagged defenders take their picks first and the rest then draw four values like the offensive
// trailers. When fewer are flagged than asked for, the search stops after the flagged ones and the
// remaining defenders still trail.
TEST_F(FastBreakRun, TheDefendersNotBackTrailAtMidCourt) {
  struct Case {
    std::vector<int> flagged;
    int asked;
    std::vector<int> picks;
  };
  const std::vector<Case> cases = {
      {{}, 0, {}},
      {{1, 2, 3}, 3, {1, 2, 3}},
      {{1, 2}, 3, {1, 2}},  // two flagged of three asked: the placing ends
  };
  for (const Case& c : cases) {
    SetUp();
    for (int slot : c.flagged) game().Play.FastbreakBackDefenders[static_cast<std::size_t>(slot)] = 1;
    game().Play.FastbreakDefenders = static_cast<std::int16_t>(c.asked);
    auto& r = Draws();
    Trailers(r);
    for (int k : c.picks) Pick(r, k);
    for (std::size_t k = c.flagged.size(); k < 5; ++k) r.U(0.5f).U(0.5f).N(1).N(1);
    Begin();
    Run(AnimateFastBreakTransition);
    script().ExpectAllUsed();
    for (int k = static_cast<int>(c.flagged.size()) + 1; k <= 5; ++k)
      EXPECT_EQ(sc().Dlab[static_cast<std::size_t>(k)].Left, 4346) << c.asked << " back, defender " << k;
    if (!c.flagged.empty()) { EXPECT_EQ(sc().Dlab[1].Left, 1756); }
  }
}

TEST_F(FastBreakRun, StepsByTheLongestMove) {
  for (const auto& [longest, steps] : std::vector<std::pair<int, int>>{{1649, 5}, {1650, 6}, {3000, 10}, {100, 5}}) {
    SetUp();
    auto& r = Draws();
    Trailers(r);
    for (int k = 1; k <= 5; ++k) r.U(0.5f).U(0.5f).N(1).N(1);
    Begin();
    CourtScene& scene = display.scene;
    for (int k = 1; k <= 5; ++k) {
      const auto i = static_cast<std::size_t>(k);
      // Everyone starts at or 50 twips short of his target, so no one else's move can set the
      // number of steps. The matching tops remove any vertical move.
      scene.Olab[i].Left = 4452 - 50;
      scene.OlabShape[i].Top = scene.Olab[i].Top;
      scene.Dlab[i].Left = 4346;
      scene.DlabShape[i].Top = scene.Dlab[i].Top;
    }
    // Overrides player 1 after the loop, making his the longest move.
    scene.Olab[1].Left = 4452 - longest;
    Run(AnimateFastBreakTransition);
    script().ExpectAllUsed();
    EXPECT_EQ(Sleeps(33), steps) << longest;
    EXPECT_EQ(sc().Olab[1].Left, 4452) << longest;
  }
}

TEST_F(FastBreakRun, TheBallFlashesBesideTheReceiverAndRunsWithHim) {
  game().Play.PassAnimationPositions[1] = 3;
  auto& r = Draws();
  Trailers(r);
  for (int k = 1; k <= 5; ++k) r.U(0.5f).U(0.5f).N(1).N(1);
  Begin();
  Run(AnimateFastBreakTransition);
  EXPECT_EQ(Sleeps(200), 2);
  EXPECT_EQ(Sleeps(100), 2);
  EXPECT_TRUE(sc().ZoBall.Visible);
  EXPECT_TRUE(sc().Olab[3].Visible);
  // Here the ball lies wholly outside the marker, its full width of 120 left of the edge. In
  // height it is centred: half the marker, 150, less half the ball, 60.
  EXPECT_EQ(sc().ZoBall.Left, sc().OlabShape[3].Left - 120);
  EXPECT_EQ(sc().ZoBall.Top, sc().OlabShape[3].Top + 150 - 60);
}

// ---- the jump-ball tip ----

class JumpBallTip : public FullCourtLine {
 public:
  void SetUp() override {
    FullCourtLine::SetUp();
    display.values.Geometry.CourtCentreX = 5300;
    display.values.Geometry.BallRadius = 60;
    // With a radius of 60, a left edge of 5240 puts the ball's centre on the centre line at 5300.
    display.scene.ZoBall = {5240, 2740, 120, true};
    game().TipReceiverPosition = 4;
    game().JumpBallWinner = 2;
  }
  // Looks for an exact position in the recorded frames, for stops that the final scene no longer
  // shows.
  bool BallWasAt(int left, int top) const {
    return std::any_of(canvas.frames.begin(), canvas.frames.end(),
                       [&](const CourtScene& f) { return f.ZoBall.Left == left && f.ZoBall.Top == top; });
  }
};

// In the tip the markers go by home and visitor, not by who has the ball: side 1 uses the defence
// markers and side 2 the offence markers. The ball overlaps the marker's inner edge by 30, so the
// toucher's stop is 2900 + 480 - 30 = 3350.
TEST_F(JumpBallTip, TheBallGoesToTheToucherThenToTheReceiverAndPauses) {
  game().TipTouchPosition = 3;
  game().TipTouchSide = 1;
  // Shown beforehand so that finding it hidden at the end proves the tip hides the stat labels.
  display.scene.OStatLabel[1].Visible = true;
  Draws();
  Begin();
  Run(AnimateJumpBallTip);
  // The visitor toucher stands left of the centre line: the right edge of his marker.
  EXPECT_TRUE(BallWasAt(2900 + 480 - 30, 2800 + 150 - 60));
  // The home receiver: the right edge of his marker, left of the centre line.
  EXPECT_EQ(sc().ZoBall.Left, 3600 + 480 - 30);
  EXPECT_EQ(sc().ZoBall.Top, 3400 + 150 - 60);
  EXPECT_EQ(Sleeps(30), 30);  // the closing pause
  EXPECT_FALSE(sc().OStatLabel[1].Visible);
}

TEST_F(JumpBallTip, WithoutAWinnerTheSideWithTheBallReceives) {
  game().JumpBallWinner = 0;
  Draws();
  Begin();
  Run(AnimateJumpBallTip);
  // The missing winner is filled in on the play's working copy, from the side with the ball. Side
  // 1's receiver is defence marker 4 at 3300, so the ball ends at 3750.
  EXPECT_EQ(play.JumpBallWinner, 1);
  EXPECT_EQ(game().JumpBallWinner, 0);  // the game keeps its own
  EXPECT_EQ(sc().ZoBall.Left, 3300 + 480 - 30);
  EXPECT_EQ(sc().ZoBall.Top, 3400 + 150 - 60);
}

// On the first play of a period the chosen jumpers, 2 and 3, are replaced by position 5 on both
// sides. The change stays in the play's copy; the game's own choice is kept.
TEST_F(JumpBallTip, TheOpeningTipIsBetweenThePositionFivePlayers) {
  game().Play.FirstPlayOfPeriod = 1;
  game().Side(1).JumpBallPlayers = 2;
  game().Side(2).JumpBallPlayers = 3;
  Draws();
  Begin();
  Run(AnimateJumpBallTip);
  EXPECT_EQ(play.JumpBallPlayers[1], 5);
  EXPECT_EQ(play.JumpBallPlayers[2], 5);
  EXPECT_EQ(game().Side(1).JumpBallPlayers, 2);
  // The home jumper's mark is left of the ball, the visitor's right of it.
  EXPECT_EQ(anim().OffenseMarkerX[5], 5240 - 18 - 480);
  EXPECT_EQ(anim().DefenseMarkerX[5], 5240 + 78);
  EXPECT_EQ(anim().OffenseMarkerX[3], 0);
}

}  // namespace
}  // namespace zo::test
