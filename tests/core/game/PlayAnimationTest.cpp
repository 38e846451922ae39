// The play animation on a recording canvas: the half-court line's ball, captions, sounds,
// flashes and waits with scripted display draws; the shared full-court routines; the ball's
// stepped carry to its handler.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "game/animation/PlayAnimation.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// Records what the animation draws: every frame (the ball, the handler's label, the caption)
// and every wait, sound and crowd volume, in order.
class RecordingCanvas : public AnimationCanvas {
 public:
  struct Frame {
    CourtBall ball;
    CourtLabel handler;  // Olab(2)
    CourtLabel caption;
  };
  void ShowFrame(const CourtScene& scene) override {
    frames.push_back({scene.ZoBall, scene.Olab[2], scene.PopupPlayResultLabel});
  }
  bool Sleep(int ms) override {
    sleeps.push_back(ms);
    // The frame each wait shows.
    shownAtSleep.push_back(frames.empty() ? Frame{} : frames.back());
    return closeAfterSleeps < 0 || static_cast<int>(sleeps.size()) < closeAfterSleeps;
  }
  void PlaySound(int code) override { sounds.push_back(code); }
  int CrowdVolume() const override { return crowd; }
  void SetCrowdVolume(int v) override {
    crowd = v;
    volumes.push_back(v);
  }
  int CaptionWidth(const std::string& caption) const override { return static_cast<int>(caption.size()) * 100; }

  int SleepTotal() const { return std::accumulate(sleeps.begin(), sleeps.end(), 0); }
  // The captions shown, in order (each once however many frames show it).
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const Frame& f : shownAtSleep)
      if (f.caption.Visible && (out.empty() || out.back() != f.caption.Caption)) out.push_back(f.caption.Caption);
    return out;
  }
  bool ShowedBallColour(std::int32_t c) const {
    for (const Frame& f : frames)
      if (f.ball.BackColor == c) return true;
    return false;
  }
  // The ball where the flight left it: the frame of the first settle wait (10 ms).
  CourtBall FlightEnd() const {
    for (std::size_t i = 0; i < sleeps.size(); ++i)
      if (sleeps[i] == 10) return shownAtSleep[i].ball;
    return {};
  }

  std::vector<Frame> frames;
  std::vector<Frame> shownAtSleep;
  std::vector<int> sleeps;
  std::vector<int> sounds;
  std::vector<int> volumes;
  int crowd = 50;
  int closeAfterSleeps = -1;  // the screen closes after this many waits
};

// A 3000 by 4000 twip half court (its diagonal 5000), the ball at (500, 500), the handler at
// position 2 with his label at (1300, 1655): the ball on his label sits 1000 twips straight
// below the basket.
class HalfCourtAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    s = MakeTestGame();
    Game& g = s->game;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.ShownPlayState = "OFFENSE";
    g.PlayKind = "OUTSIDE";
    g.ResultCode = "G";
    g.Play.BallHandlerSlot = 2;
    g.Play.PassAnimationPositions[0] = 2;
    g.Lines.BallPosition(1) = 2;
    g.Lines.BallPosition(2) = 6;
    g.Lines.BallPosition(3) = 0;
    StatLine& season = s->Rosters[1][2].Stats[0];
    season.FieldGoalsMade = 450;
    season.FieldGoalsAttempted = 899;  // p = 450 / 900
    SettingsRecord& set = s->settings.SettingsRecord;
    set.CourtSize = 0;
    set.BallMovement = 1;
    set.BallSpeed = 10;
    set.SoundEffects = 1;
    set.CourtSoundVolume = 80;
    set.HalfCourtGreenBall = 1;
    set.LockPlayerDisplays = 0;
    set.ChalkboardSpeed = 10;
    s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])].TeamType = "P";

    sizes.CourtPictureWidth = sizes.CourtImageWidth = 3000;
    sizes.CourtPictureHeight = sizes.CourtImageHeight = 4000;
    CourtScene& sc = display.scene;
    sc.ZoBall = {500, 500, 120, true};
    sc.OlabShape[1].Width = 480;
    sc.OlabShape[1].Height = 300;
    CourtLabel& label = sc.Olab[2];
    label.Left = 1300;
    label.Top = 1655;
    label.Width = 400;
    label.Height = 240;
    sc.OlabShape[2].BorderWidth = 2;
    sc.PlayerImage[2].Left = 800;
    sc.PlayerImage[2].Width = 450;
    display.values.BallAnimationPosition = 2;
  }

  SettingsRecord& settings() { return s->settings.SettingsRecord; }
  Game& game() { return s->game; }
  ScriptedRandom& Draws() {
    auto r = std::make_unique<ScriptedRandom>();
    ScriptedRandom& ref = *r;
    display.random = std::move(r);
    return ref;
  }
  // Animates line `line` of a play whose lines start now.
  void Animate(int line) {
    play.BeginPlay(s->game);
    AnimateLine(line);
  }
  void AnimateLine(int line) {
    AnimationWork w(*s, sizes, display, play, canvas);
    AnimateHalfCourtPlay(w, line);
  }

  std::unique_ptr<Session> s;
  CourtPictureSizes sizes;
  CourtDisplayState display;
  PlayAnimationState play;
  RecordingCanvas canvas;
};

// One shot line (line 2, the ball at the basket) per case; the basket's top is drawn as 10
// ((1030 / 6929) x 4000 = 594.6 twips). Waits: 95 ms a flight pass at ball speed 10.
struct ShotCase {
  const char* name;
  std::function<void(Session&, Game&, SettingsRecord&)> setUp;
  std::function<void(ScriptedRandom&)> draws;  // after the basket's draw
  int endLeft, endTop;                          // where the flight left the ball
  int sleepTotal;
  std::vector<int> sounds;
  std::vector<std::string> captions;
  bool green, black;
};

// The miss's scatter for a shooter of p = 0.5 on an "OUTSIDE" shot: u = 0.5 makes the spread
// 112.5, so m = 212 and m' = 162 (halves to even): 50 left, 80 right, 40 up.
void OutsideScatter(ScriptedRandom& r) { r.U(0.5f).N(50, 212).N(80, 212).N(40, 162); }
void Bounce(ScriptedRandom& r) { r.N(5, 20).N(15, 20).N(8, 15).N(3, 5); }

const std::vector<ShotCase>& ShotCases() {
  static const std::vector<ShotCase> cases = {
      {"made: on the basket in 20 steps, green for 1500 ms",
       [](Session&, Game&, SettingsRecord&) {}, [](ScriptedRandom&) {},
       1440, 595, 10 * 95 + 20 + 50 + 1500, {43}, {}, true, false},
      {"made, no green-ball setting: still the pause",
       [](Session&, Game&, SettingsRecord& set) { set.HalfCourtGreenBall = 0; }, [](ScriptedRandom&) {},
       1440, 595, 10 * 95 + 20 + 50 + 1500, {43}, {}, false, false},
      {"swish", [](Session&, Game& g, SettingsRecord&) { g.Play.Narration.SwishShot = 1; }, [](ScriptedRandom&) {},
       1440, 595, 10 * 95 + 20 + 50 + 1500, {9}, {}, true, false},
      {"miss scattered, 20.8 steps, bounce 50 x 12 + 1500 ms",
       [](Session&, Game& g, SettingsRecord&) { g.ResultCode = "M"; },
       [](ScriptedRandom& r) {
         OutsideScatter(r);
         r.U(0.9f).N(1, 2);
         Bounce(r);
       },
       1469, 595, 10 * 95 + 20 + 50 * 12 + 1500 + 50, {7}, {}, false, false},
      {"rim-out when RN(2) = 1 and v < p",
       [](Session&, Game& g, SettingsRecord&) { g.ResultCode = "M"; },
       [](ScriptedRandom& r) {
         OutsideScatter(r);
         r.U(0.2f).N(1, 2).N(10, 30).N(20, 30);
         Bounce(r);
       },
       1382, 597, 10 * 95 + 20 + 50 * 12 + 1500 + 50, {7}, {}, false, false},
      {"no rim-out when RN(2) = 2 although v < p",
       [](Session&, Game& g, SettingsRecord&) { g.ResultCode = "M"; },
       [](ScriptedRandom& r) {
         OutsideScatter(r);
         r.U(0.2f).N(2, 2);
         Bounce(r);
       },
       1469, 595, 10 * 95 + 20 + 50 * 12 + 1500 + 50, {7}, {}, false, false},
      {"a shooter with no attempts: spread 200, never a rim-out",
       [](Session& s, Game& g, SettingsRecord& set) {
         g.ResultCode = "M";
         set.LockPlayerDisplays = 1;  // no scaling draw
         s.Rosters[1][2].Stats[0].FieldGoalsMade = 0;
         s.Rosters[1][2].Stats[0].FieldGoalsAttempted = 0;
       },
       [](ScriptedRandom& r) {
         r.N(100, 300).N(200, 300).N(100, 250).U(0.0f).N(1, 2);
         Bounce(r);
       },
       1540, 499, 11 * 95 + 20 + 50 * 12 + 1500 + 50, {7}, {}, false, false},
      {"blocked: three tenths of the way in at least 5 steps, BLOCKED, black",
       [](Session&, Game& g, SettingsRecord&) {
         g.ResultCode = "M";
         g.Play.ShotBlocked = true;
       },
       [](ScriptedRandom& r) { Bounce(r); },
       1440, 1235, 2 * 95 + 1000 + 20 + 50 + 1000, {31}, {" BLOCKED "}, false, true},
      {"air ball out to a team rebound: over the top edge, no sound, no bounce",
       [](Session&, Game& g, SettingsRecord&) {
         g.ResultCode = "M";
         g.Play.AirBall = 1;
         g.Play.TeamRebound = 1;
       },
       [](ScriptedRandom& r) {
         OutsideScatter(r);
         r.U(0.9f).N(2, 2).N(1, 3).N(30, 170).N(20, 170);
       },
       1617, -96, 17 * 95 + 20 + 50, {}, {}, false, false},
      {"air ball short, the third way with the extra swing",
       [](Session&, Game& g, SettingsRecord&) {
         g.ResultCode = "M";
         g.Play.AirBall = 1;
       },
       [](ScriptedRandom& r) {
         OutsideScatter(r);
         r.U(0.9f).N(2, 2).N(3, 3).N(25, 170).N(60, 100).N(10, 100).N(1, 3).N(150, 200).N(50, 200);
       },
       1617, 712, 9 * 95 + 20 + 50, {}, {}, false, false},
      {"dunk: the drive of 7 steps, 70 ms each and 300 ms, the dunk sound",
       [](Session&, Game& g, SettingsRecord&) { g.Play.DunkShot = true; },
       [](ScriptedRandom& r) { r.N(15, 30); },
       1441, 584, 7 * 70 + 300 + 4 * 95 + 20 + 50 + 1500, {8}, {}, true, false},
  };
  return cases;
}

TEST_F(HalfCourtAnimation, ShotLinesEndWaitSoundAndFlashByTheTable) {
  for (const ShotCase& c : ShotCases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    canvas = RecordingCanvas{};
    c.setUp(*s, game(), settings());
    ScriptedRandom& r = Draws();
    r.N(10, 20);
    c.draws(r);
    Animate(2);
    r.ExpectAllUsed();
    const CourtBall end = canvas.FlightEnd();
    EXPECT_EQ(end.Left, c.endLeft);
    EXPECT_EQ(end.Top, c.endTop);
    EXPECT_EQ(canvas.SleepTotal(), c.sleepTotal);
    EXPECT_EQ(canvas.sounds, c.sounds);
    EXPECT_EQ(canvas.Captions(), c.captions);
    EXPECT_EQ(canvas.ShowedBallColour(kBallGreen), c.green);
    EXPECT_EQ(canvas.ShowedBallColour(kBallBlack), c.black);
    // The line ends with the ball in its normal colour and at the basket for the next redraw.
    EXPECT_EQ(display.scene.ZoBall.BackColor, kBallShapeColor);
    EXPECT_EQ(display.values.BallAnimationPosition, 6);
  }
}

TEST_F(HalfCourtAnimation, TheMissBouncesAwayFromTheBasketFromWhereTheFlightEnded) {
  game().ResultCode = "DEFREB";
  ScriptedRandom& r = Draws();
  r.N(10, 20);
  OutsideScatter(r);
  r.U(0.9f).N(1, 2);
  Bounce(r);  // (-10, 20) a step
  Animate(2);
  EXPECT_EQ(display.scene.ZoBall.Left, 969);
  EXPECT_EQ(display.scene.ZoBall.Top, 1595);
  // Fifty waits of 12 ms, then the 1500 ms rest.
  EXPECT_EQ(std::count(canvas.sleeps.begin(), canvas.sleeps.end(), 12), 50);
  EXPECT_EQ(std::count(canvas.sleeps.begin(), canvas.sleeps.end(), 1500), 1);
}

TEST_F(HalfCourtAnimation, PassLinesFlyToTheReceiverInMovesOfTwoStepsHeldToFiveAtLeast) {
  game().ResultCode = "G";
  // A long pass: 26.76 steps, 13 moves (the counter 1, 3, ..., 25; 27 is past 26.76).
  Draws().N(10, 20);
  Animate(1);
  EXPECT_EQ(canvas.SleepTotal(), 13 * 95 + 20 + 50);
  EXPECT_EQ(canvas.FlightEnd().Left, 1231);
  EXPECT_EQ(canvas.FlightEnd().Top, 1576);
  EXPECT_TRUE(canvas.sounds.empty());  // only shot lines sound
  EXPECT_EQ(display.values.BallAnimationPosition, 2);

  // A short pass is held to 5 steps: three moves of two, a fifth beyond the receiver.
  SetUp();
  canvas = RecordingCanvas{};
  display.scene.ZoBall.Left = 1240;
  display.scene.ZoBall.Top = 1600;
  Draws().N(10, 20);
  Animate(1);
  EXPECT_EQ(canvas.FlightEnd().Left, 1254);
  EXPECT_EQ(canvas.FlightEnd().Top, 1608);
  EXPECT_EQ(std::count(canvas.sleeps.begin(), canvas.sleeps.end(), 95), 3);
}

TEST_F(HalfCourtAnimation, AFlightIsHeldToAHundredSteps) {
  // 10000 twips to the receiver (1252, 1607), twice the diagonal: held to 100 steps, 50 moves.
  display.scene.ZoBall.Left = 1252 - 6000;
  display.scene.ZoBall.Top = 1607 + 8000;
  Draws().N(10, 20);
  Animate(1);
  EXPECT_EQ(std::count(canvas.sleeps.begin(), canvas.sleeps.end(), 95), 50);
  EXPECT_EQ(canvas.FlightEnd().Left, 1252);
  EXPECT_EQ(canvas.FlightEnd().Top, 1607);
}

TEST_F(HalfCourtAnimation, StealAndTurnoverCaptionsShowAtTheBallBeforeItMoves) {
  for (const char* code : {"ST", "TO"}) {
    SCOPED_TRACE(code);
    SetUp();
    canvas = RecordingCanvas{};
    game().ResultCode = code;
    Draws().N(10, 20);
    Animate(1);
    const std::string caption = std::string(code) == "ST" ? " STEAL " : " TURNOVER ";
    ASSERT_EQ(canvas.Captions(), std::vector<std::string>{caption});
    // The first wait shows the caption for a second at the ball, left of it by half its width.
    EXPECT_EQ(canvas.sleeps.front(), 1000);
    const RecordingCanvas::Frame& shown = canvas.shownAtSleep.front();
    EXPECT_EQ(shown.caption.Left, 500 - static_cast<int>(caption.size()) * 50);
    EXPECT_EQ(shown.caption.Top, 500);
    EXPECT_EQ(shown.ball.Left, 500);
    EXPECT_FALSE(display.scene.PopupPlayResultLabel.Visible);
    EXPECT_FALSE(display.scene.PopupPlayResultLabelShape.Visible);
  }
}

TEST_F(HalfCourtAnimation, TheShotSoundPlaysOnceAPlayAndOnlyWithSoundsOn) {
  game().Lines.BallPosition(3) = 2;  // the rebound back to the shooter and a second shot
  game().Lines.BallPosition(4) = 6;
  game().Lines.BallPosition(5) = 0;
  Draws().ThenAlways(0.5f);
  Animate(2);
  AnimateLine(3);
  AnimateLine(4);
  EXPECT_EQ(canvas.sounds, std::vector<int>{43});
  // The next play sounds again; with the volume at 0 nothing sounds.
  canvas = RecordingCanvas{};
  Animate(2);
  EXPECT_EQ(canvas.sounds, std::vector<int>{43});
  canvas = RecordingCanvas{};
  settings().CourtSoundVolume = 0;
  Animate(2);
  EXPECT_TRUE(canvas.sounds.empty());
}

TEST_F(HalfCourtAnimation, GatingLeavesTheCourtAloneAndSetsOnlyTheHolder) {
  // The next line's holder is the same: nothing at all.
  game().Lines.BallPosition(3) = 6;
  Draws();
  Animate(2);
  EXPECT_TRUE(canvas.frames.empty());
  EXPECT_EQ(display.values.BallAnimationPosition, 2);
  // Ball movement off: only the holder changes.
  game().Lines.BallPosition(3) = 0;
  settings().BallMovement = 0;
  Animate(2);
  EXPECT_TRUE(canvas.frames.empty());
  EXPECT_EQ(display.values.BallAnimationPosition, 6);
  // A fast break animates only its shot line.
  settings().BallMovement = 1;
  game().ShownPlayState = "FASTBREAK";
  Animate(1);
  EXPECT_TRUE(canvas.frames.empty());
  EXPECT_EQ(display.values.BallAnimationPosition, 2);
}

TEST_F(HalfCourtAnimation, AHandlerThatNamesNoMarkerEndsTheLineInTheNormalColour) {
  game().Play.PassAnimationPositions[0] = 0;
  display.scene.ZoBall.BackColor = kBallGreen;
  Draws().N(10, 20);
  Animate(1);
  EXPECT_EQ(display.scene.ZoBall.Left, 500);  // nothing moved
  EXPECT_EQ(display.scene.ZoBall.BackColor, kBallShapeColor);
  EXPECT_EQ(canvas.SleepTotal(), 0);
}

TEST_F(HalfCourtAnimation, AClosedScreenEndsTheLineAtItsNextWait) {
  canvas.closeAfterSleeps = 3;
  Draws().ThenAlways(0.5f);
  Animate(2);
  EXPECT_EQ(canvas.sleeps.size(), 3u);
}

TEST_F(HalfCourtAnimation, ADriveTakesTheLabelShapeAndPhotoToTheBasketInSevenStepsAtLeast) {
  game().PlayKind = "DRIVE";
  Draws().N(10, 20).N(15, 30);
  Animate(2);
  // The target: (1500 - 240, (1025 / 6929) x 4000 + 450) = (1260, 1042), 614 twips: 7 steps.
  const CourtScene& sc = display.scene;
  EXPECT_EQ(sc.Olab[2].Left, 1260);
  EXPECT_EQ(sc.Olab[2].Top, 1042);
  EXPECT_EQ(sc.OlabShape[2].Left, 1259);  // less half the border width, halves to even
  EXPECT_EQ(sc.PlayerImage[2].Left, 1260 - 450 - 20);
  EXPECT_EQ(sc.PlayerImage[2].Top, 1042);
  EXPECT_EQ(std::count(canvas.sleeps.begin(), canvas.sleeps.end(), 70), 7);
  // A handler at position 4 or 5 leaves his photo where it is.
  SetUp();
  canvas = RecordingCanvas{};
  game().PlayKind = "DRIVE";
  game().Play.PassAnimationPositions[0] = 4;
  display.scene.Olab[4] = display.scene.Olab[2];
  display.scene.PlayerImage[4] = display.scene.PlayerImage[2];
  Draws().ThenAlways(0.5f);
  Animate(2);
  EXPECT_EQ(display.scene.PlayerImage[4].Left, 800);
  EXPECT_NE(display.scene.Olab[4].Left, 1300);
}

TEST_F(HalfCourtAnimation, ARedBallTeamFlickersInFlightAndEndsRed) {
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])].TeamType = "A";
  ScriptedRandom& r = Draws();
  r.N(10, 20);
  // Ten flight moves, each drawing its flicker: white, blue, red, then nothing.
  r.N(1, 10).N(2, 10).N(3, 10);
  for (int i = 0; i < 7; ++i) r.N(4, 10);
  Animate(2);
  r.ExpectAllUsed();
  std::vector<std::int32_t> colours;
  for (std::size_t i = 0; i < 3; ++i) colours.push_back(canvas.shownAtSleep[i].ball.BackColor);
  EXPECT_EQ(colours, (std::vector<std::int32_t>{kBallWhite, kBallBlue, kBallRed}));
  EXPECT_EQ(display.scene.ZoBall.BackColor, kBallRed);
}

TEST_F(HalfCourtAnimation, AFreeThrowFliesFromWhereTheBallLies) {
  game().ResultCode = "FTG";
  Draws().N(10, 20);
  Animate(2);
  // From (500, 500) toward the basket: 944 twips, 18.88 steps, 9 moves of two (short of it).
  EXPECT_EQ(canvas.FlightEnd().Left, 1396);
  EXPECT_EQ(canvas.FlightEnd().Top, 590);
  EXPECT_EQ(std::count(canvas.sleeps.begin(), canvas.sleeps.end(), 95), 9);
  EXPECT_EQ(canvas.sounds, std::vector<int>{43});
}

// ---- shared full-court routines ----

TEST(FullCourtMoveRoutines, DriveDirectionBandsByTheTable) {
  // Centre line 2800, shapes 300 high and 400 wide, the basket at 2700; baselines 600 and 10000.
  struct Case {
    int x0, y0;
    bool dunk;
    int draw;  // RandomNumber(2), 0 = none drawn
    const char* direction;
  };
  const Case cases[] = {
      {5000, 2800, false, 0, "STRAIGHT"},          // on the axis
      {5000, 2800 - 450, false, 0, "STRAIGHT"},    // C - 1.5 H: the band's top
      {5000, 2800 + 300, false, 0, "STRAIGHT"},    // C + H: the band's bottom
      {5000, 2800 - 451, false, 1, "BELOW"},       // above the band, within 2.5 H: the draw stands
      {5000, 2800 - 451, false, 2, "ABOVE"},
      {5000, 2800 + 301, false, 1, "BELOW"},       // between C + H and C + 1.5 H: the draw stands
      {5000, 2800 + 301, false, 2, "ABOVE"},
      {5000, 2800, true, 1, "BELOW"},              // a dunk from the axis: either way
      {5000, 2800, true, 2, "ABOVE"},
      {5000, 2800 - 751, false, 1, "ABOVE"},       // beyond 2.5 H above
      {5000, 2800 + 451, false, 2, "BELOW"},       // beyond 1.5 H below
      {1199, 2800 - 751, false, 1, "ABOVE-BASELINE"},  // within 1.5 W of the left baseline
      {1200, 2800 - 751, false, 1, "ABOVE"},
      {9001, 2800 + 451, false, 1, "BELOW-BASELINE"},  // within 2.5 W of the right baseline
      {9000, 2800 + 451, false, 1, "BELOW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << (c.dunk ? " dunk" : ""));
    DriveDirectionInput in;
    in.MoveStartX = c.x0;
    in.MoveStartY = c.y0;
    in.CourtCentreY = 2800;
    in.PlayerShapeHeight = 300;
    in.PlayerShapeWidth = 400;
    in.BasketTargetY = 2700;
    in.CourtLeftBaselineX = 600;
    in.CourtRightBaselineX = 10000;
    in.DunkShot = c.dunk;
    ScriptedRandom r;
    if (c.draw > 0) r.N(c.draw, 2);
    EXPECT_EQ(ChooseDriveDirection(in, r), c.direction);
    r.ExpectAllUsed();
  }
  // Along the baseline only when also clear of the basket's height: above it by more than a
  // shape width, below it by more than a shape height.
  DriveDirectionInput in;
  in.CourtCentreY = 2800;
  in.PlayerShapeHeight = 300;
  in.PlayerShapeWidth = 400;
  in.CourtLeftBaselineX = 600;
  in.CourtRightBaselineX = 10000;
  in.MoveStartX = 700;
  in.MoveStartY = 2000;
  in.BasketTargetY = 2400;  // 2000 is not below 2400 - 400
  ScriptedRandom r1;
  r1.N(1, 2);
  EXPECT_EQ(ChooseDriveDirection(in, r1), "ABOVE");
  in.MoveStartY = 3300;
  in.BasketTargetY = 3000;  // 3300 is not above 3000 + 300
  ScriptedRandom r2;
  r2.N(1, 2);
  EXPECT_EQ(ChooseDriveDirection(in, r2), "BELOW");
}

TEST(FullCourtMoveRoutines, SavedLabelPositionsEndWhereTheyStart) {
  CourtScene sc;
  for (int p = 1; p <= 5; ++p) {
    sc.Olab[static_cast<std::size_t>(p)].Left = 100 * p;
    sc.Olab[static_cast<std::size_t>(p)].Top = 10 * p;
    sc.Dlab[static_cast<std::size_t>(p)].Left = 1000 + p;
    sc.Dlab[static_cast<std::size_t>(p)].Top = 2000 + p;
  }
  FullCourtAnimState a;
  a.OffenseLabelEndX[3] = 9999;
  SaveLabelPositions(sc, a);
  for (std::size_t p = 1; p <= 5; ++p) {
    EXPECT_EQ(a.OffenseLabelStartX[p], static_cast<int>(100 * p));
    EXPECT_EQ(a.OffenseLabelStartY[p], static_cast<int>(10 * p));
    EXPECT_EQ(a.DefenseLabelStartX[p], static_cast<int>(1000 + p));
    EXPECT_EQ(a.DefenseLabelStartY[p], static_cast<int>(2000 + p));
    EXPECT_EQ(a.OffenseLabelEndX[p], a.OffenseLabelStartX[p]);
    EXPECT_EQ(a.OffenseLabelEndY[p], a.OffenseLabelStartY[p]);
    EXPECT_EQ(a.DefenseLabelEndX[p], a.DefenseLabelStartX[p]);
    EXPECT_EQ(a.DefenseLabelEndY[p], a.DefenseLabelStartY[p]);
  }
}

TEST(FullCourtMoveRoutines, FlickerChangesTheBallThreeTimesInTenAndNeverRestoresIt) {
  const std::pair<int, std::int32_t> cases[] = {{1, kBallWhite}, {2, kBallBlue}, {3, kBallRed}, {4, kBallGreen}, {10, kBallGreen}};
  for (const auto& [draw, colour] : cases) {
    CourtBall ball;
    ball.BackColor = kBallGreen;
    ScriptedRandom r;
    r.N(draw, 10);
    FlickerBallColor(ball, r);
    EXPECT_EQ(ball.BackColor, colour) << draw;
  }
}

// ---- the ball to its handler ----

class BallToHandler : public HalfCourtAnimation {
 protected:
  void SetUp() override {
    HalfCourtAnimation::SetUp();
    settings().CourtSize = 1;
    display.values.PlayerShapeWidth = 300;
    display.values.PlayerShapeHeight = 200;
    display.values.Geometry.BallRadius = 60;
    display.scene.ZoBall = {1000, 1000, 120, true};
    game().Play.BallHandlerPosition = 3;
    // The ball's target on a shape: (left + 150 - 30, top + 100 - 60).
    Place(3, 1000 - 120 + 352, 960);
  }
  void Place(int p, int left, int top) {
    display.scene.OlabShape[static_cast<std::size_t>(p)].Left = left;
    display.scene.OlabShape[static_cast<std::size_t>(p)].Top = top;
  }
  void Carry() {
    AnimationWork w(*s, sizes, display, play, canvas);
    PlaceBallWithHandler(w);
  }
};

TEST_F(BallToHandler, EachStepTakesItsShareOfWhatRemains) {
  // 352 twips straight right: four steps, at 0.25, 0.625, 0.90625 and all of the way.
  Carry();
  std::vector<int> lefts;
  for (const auto& f : canvas.shownAtSleep) lefts.push_back(f.ball.Left - 1000);
  EXPECT_EQ(lefts, (std::vector<int>{88, 220, 319, 352}));
  EXPECT_EQ(display.scene.ZoBall.Top, 1000);
  // (speed 10 + 1) x 3 ms a step.
  EXPECT_EQ(canvas.sleeps, (std::vector<int>{33, 33, 33, 33}));
}

TEST_F(BallToHandler, StepCountsByTheDistance) {
  const std::pair<int, std::size_t> cases[] = {{0, 1}, {149, 1}, {150, 2}, {249, 2}, {250, 3}};
  for (const auto& [distance, steps] : cases) {
    SetUp();
    canvas = RecordingCanvas{};
    Place(3, 1000 - 120 + distance, 960);
    Carry();
    EXPECT_EQ(canvas.sleeps.size(), steps) << distance;
    EXPECT_EQ(display.scene.ZoBall.Left, 1000 + distance) << distance;
  }
}

TEST_F(BallToHandler, TheAlleyOopFinisherWinsAndNoMarkerMovesNothing) {
  Place(5, 1000 - 120, 960 + 500);
  game().Play.LobReceiverPosition = 5;
  Carry();
  EXPECT_EQ(display.scene.ZoBall.Left, 1000);
  EXPECT_EQ(display.scene.ZoBall.Top, 1500);
  // No handler and no alley-oop: nothing moves; an instant game moves nothing either.
  SetUp();
  canvas = RecordingCanvas{};
  game().Play.BallHandlerPosition = 0;
  Carry();
  EXPECT_TRUE(canvas.sleeps.empty());
  game().Play.BallHandlerPosition = 3;
  game().QuickPlayMode = 1;
  Carry();
  EXPECT_TRUE(canvas.sleeps.empty());
  EXPECT_EQ(display.scene.ZoBall.Left, 1000);
}

}  // namespace
}  // namespace zo::test
