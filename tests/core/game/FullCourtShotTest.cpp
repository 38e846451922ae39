// The full court's shot in flight on a recording canvas with scripted display draws: the
// ball's target, the rebound scramble, the flight, the result, the drop off the glass, the
// rebound with its put-back and the steal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "FullCourtFixture.h"
#include "game/animation/FullCourtShot.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// Drives the steps of a full-court shot one at a time on a recording canvas, so that positions,
// waits, sounds and crowd volumes can be compared as plain numbers. A test fills in the game, the
// scene and the animation state, scripts the random draws through Draws and hands one step to Run.
// The steps share the ball shape and the animation state, and some lead on into others: the flight
// ends in the result, and a miss's result ends in the rebound. Loops over cases call SetUp again
// each time, because the steps write to that shared state.
class FullCourtShot : public FullCourtFixture {};

// ---- the shot's target ----

struct TargetCase {
  const char* name;
  // Takes the fixture as well as the game, because some cases move a marker, change the drive
  // direction or shrink the ball before the target is worked out.
  std::function<void(Game&, FullCourtShot&)> setUp;
  // The draws in the order the target asks for them: U(x) scripts a fraction, N(a, b) the value a
  // out of 1 to b. An empty lambda means the case must come out without chance.
  std::function<void(ScriptedRandom&)> draws;
  // The target is the ball's upper left corner, not its centre, which is why the flight tests can
  // compare it directly with ZoBall.Left and ZoBall.Top.
  int x, y;
};

TEST_F(FullCourtShot, TheShotTargetByTheTable) {
  const std::vector<TargetCase> cases = {
      {"made: the basket spot, no draw", [](Game&, FullCourtShot&) {}, [](ScriptedRandom&) {}, 1005, 2740},
      {"made on the right", [](Game& g, FullCourtShot&) { g.Play.PreviousOffenseSide = 2; }, [](ScriptedRandom&) {},
       9480, 2740},
      {"FTG does not scatter", [](Game& g, FullCourtShot&) { g.ResultCode = "FTG"; }, [](ScriptedRandom&) {}, 1005,
       2740},
      {"FTM scatters: a - b up, no rim bounce", [](Game& g, FullCourtShot&) { g.ResultCode = "FTM"; },
       [](ScriptedRandom& r) { r.U(0.5f).U(0.5f).N(10, 60).N(20, 60).N(2, 2); }, 1005, 2730},
      {"a miss on the right: r2 - r1 of a ball height, the front of the rim toward mid-court",
       [](Game& g, FullCourtShot&) {
         // Vertically this is 2740 + (0.75 - 0.25) x 120 = 2800; the two equal draws of 30 cancel
         // each other.
         g.ResultCode = "M";
         g.Play.PreviousOffenseSide = 2;
       },
       [](ScriptedRandom& r) { r.U(0.25f).U(0.75f).N(30, 60).N(30, 60).N(1, 2).N(50, 60); }, 9445, 2800},
      {"blocked on the left: seven tenths toward the shooter, a ball size off the basket; air ball ignored",
       [](Game& g, FullCourtShot& t) {
         // The block takes precedence over the air ball and the team rebound, although all three
         // are set: only two fractions are drawn, and none of the draws an air ball would need.
         g.ResultCode = "M";
         g.Play.ShotBlocked = true;
         g.Play.AirBall = 1;
         g.Play.TeamRebound = 1;
         t.display.scene.Olab[2].Left = 1100;
         t.display.scene.Olab[2].Top = 2000;
       },
       [](ScriptedRandom& r) { r.U(0.5f).U(0.5f); }, 1120, 2258},
      {"blocked on the right under the basket: a ball size short of it, off the glass ignored",
       [](Game& g, FullCourtShot& t) {
         g.ResultCode = "M";
         g.Play.ShotBlocked = true;
         g.Play.BankShotNarrated = 1;
         g.Play.PreviousOffenseSide = 2;
         t.display.scene.Olab[2].Left = 9500;
         t.display.scene.Olab[2].Top = 3000;
       },
       [](ScriptedRandom& r) { r.U(0.5f).U(0.5f); }, 9480, 2958},
      {"air ball k = 1: below, out and further out",
       [](Game& g, FullCourtShot&) {
         g.ResultCode = "M";
         g.Play.AirBall = 1;
       },
       [](ScriptedRandom& r) { r.U(0.5f).U(0.5f).N(1, 60).N(1, 60).N(2, 2).N(1, 3).U(0.25f).U(0.5f).N(1, 2).U(0.5f); },
       1305, 2980},
      {"air ball k = 2 on the right, team rebound: the picture's width",
       [](Game& g, FullCourtShot&) {
         g.ResultCode = "M";
         g.Play.AirBall = 1;
         g.Play.TeamRebound = 1;
         g.Play.PreviousOffenseSide = 2;
       },
       [](ScriptedRandom& r) { r.U(0.5f).U(0.5f).N(1, 60).N(1, 60).N(2, 2).N(2, 3).U(0.0f).U(0.0f).N(2, 2); }, 10600,
       2560},
      {"air ball k = 3 on the left, team rebound: x = -BR",
       [](Game& g, FullCourtShot&) {
         // With a team rebound the ball has to leave the picture. A left edge of -120 puts a ball
         // 120 wide just outside on this side, as a left edge of 10600 does on the right.
         g.ResultCode = "M3";
         g.Play.AirBall = 1;
         g.Play.TeamRebound = 1;
       },
       [](ScriptedRandom& r) { r.U(0.5f).U(0.5f).N(1, 60).N(1, 60).N(2, 2).N(3, 3).U(0.5f); }, -120, 2740},
      {"a missed bank shot loses its scatter: the board spot, above",
       [](Game& g, FullCourtShot& t) {
         // The scatter draws are still taken although the outcome ignores them: the board spot is
         // 1005 - 60 = 945, and ABOVE lifts the ball by its height, 2740 - 120 = 2620. Leaving
         // those draws out would shift every later draw of the play.
         g.ResultCode = "M";
         g.Play.BankShotNarrated = 1;
         t.anim().DriveDirection = "ABOVE";
       },
       [](ScriptedRandom& r) { r.U(0.1f).U(0.9f).N(40, 60).N(1, 60).N(1, 2).N(60, 60); }, 945, 2620},
      {"a made bank shot on the right, below the baseline",
       [](Game& g, FullCourtShot& t) {
         // On the right the board lies the other way, 9480 + 60 = 9540. BELOW-BASELINE lowers the
         // ball by half its size only, 2740 + 60 = 2800. A made shot has no scatter, hence the
         // empty script.
         g.Play.BankShotNarrated = 1;
         g.Play.PreviousOffenseSide = 2;
         t.anim().DriveDirection = "BELOW-BASELINE";
       },
       [](ScriptedRandom&) {}, 9540, 2800},
      {"a 1-twip ball: nearest(0.5) = 0, both draws give 1",
       [](Game& g, FullCourtShot& t) {
         // Half of a ball size of 1 rounds to 0, which leaves no range to draw from. The fractions
         // 0.9 and 0.1 must then both give 1, so their difference is 0 and the target stays the
         // plain basket spot.
         g.ResultCode = "M";
         t.display.values.Geometry.BallRadius = 1;
       },
       [](ScriptedRandom& r) { r.U(0.5f).U(0.5f).U(0.9f).U(0.1f).N(2, 2); }, 1005, 2740},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Called by hand on top of the call gtest makes before the test body; without it a case would
    // inherit the side, block and bank-shot fields of the one before.
    SetUp();
    c.setUp(game(), *this);
    Begin();
    ScriptedRandom& r = Draws();
    c.draws(r);
    Run(SetShotBallTarget);
    EXPECT_EQ(anim().BallTargetX, c.x);
    EXPECT_EQ(anim().BallTargetY, c.y);
    r.ExpectAllUsed();
    EXPECT_EQ(display.scene.StackingOrder.back(), (CourtItemRef{CourtItem::ZoBall, 0}));
  }
}

// ---- the flight ----

TEST_F(FullCourtShot, FlightStepCountsKeepTheirFraction) {
  // Under 550 twips: base 5, 7.5 steps, 7 run, the ball short by a fifteenth.
  display.scene.ZoBall.Left = 1405;  // 400 twips off the basket spot
  display.scene.ZoBall.Top = 2740;
  anim().BallTargetX = 1005;
  anim().BallTargetY = 2740;
  ScriptedRandom& r = Draws();
  // The second draw is out of 3 because it picks a step in the first half of the flight: 7.5 / 2,
  // cut to a whole number. It is the whistle's step, and it is taken even when the shot is not
  // fouled.
  r.U(0.5f).N(1, 3);
  Run(AnimateBallFlight);
  EXPECT_DOUBLE_EQ(anim().AnimStepCount, 7.5);
  EXPECT_EQ(anim().AnimStep, 7);
  EXPECT_EQ(display.scene.ZoBall.Left, 1032);  // 1405 - 400 x 7 / 7.5
  // 7 steps, each pausing (no step equals 7.5), then the made shot's six pauses; the waits of
  // 0 are the event-loop turns.
  EXPECT_EQ(canvas.PausesOver0(), 7 + 6);
  r.ExpectAllUsed();
  // The flight ends half a step before its count of 7.5, so this pins that the ball still comes to
  // rest at its normal size and not slightly enlarged.
  EXPECT_EQ(display.scene.ZoBall.Width, 120);
}


TEST_F(FullCourtShot, FlightOfBaseSixEndsOnTargetInNineSteps) {
  display.scene.ZoBall.Left = 1605;  // 600 twips: base 6
  display.scene.ZoBall.Top = 2740;
  anim().BallTargetX = 1005;
  anim().BallTargetY = 2740;
  game().ResultCode = "G3";
  ScriptedRandom& r = Draws();
  // The bound follows the step count: half of 9, cut to a whole number, is 4.
  r.U(0.0f).N(2, 4);
  std::vector<int> widths;
  Run(AnimateBallFlight);
  EXPECT_DOUBLE_EQ(anim().AnimStepCount, 9);
  EXPECT_EQ(anim().AnimStep, 9);
  EXPECT_EQ(display.scene.ZoBall.Left, 1005);
  // The ball grew to 1.5 x at the apex (2.7) and shrank back.
  int widest = 0;
  // The growth is over by the time the run returns, so the widest ball has to be looked for in the
  // recorded frames and not in the final scene.
  for (const CourtScene& f : canvas.frames) widest = std::max(widest, f.ZoBall.Width);
  EXPECT_EQ(widest, 177);  // step 3, just past the apex: 1.5 - 0.5 x 0.3 / 6.3
  // At step 9 the shrink is complete: 1.5 - 0.5 x 6.3 / 6.3 = 1, so the width is 120 again.
  EXPECT_EQ(display.scene.ZoBall.Width, 120);
  r.ExpectAllUsed();
}

TEST_F(FullCourtShot, ALongPassRunsWithoutPausesAndTheLabelsGlide) {
  game().Lines.BallPosition(1) = 3;
  display.values.BallAnimationPosition = 3;
  display.scene.ZoBall.Left = 1000;
  display.scene.ZoBall.Top = 2000;
  anim().BallTargetX = 6000;  // 5000 > 0.45 x 10600
  anim().BallTargetY = 2000;
  // The flight takes 75 steps, so a glide of 750 twips comes to a whole 10 twips a step and leaves
  // no rounding to hide a label that stops short.
  anim().OffenseLabelEndX[4] = anim().OffenseLabelStartX[4] + 750;
  ScriptedRandom& r = Draws();
  r.U(0.5f).ThenAlways(0.5f);
  Run(AnimateBallFlight);
  // Waits of 0 may still be recorded, since they only give the event loop a turn; a long pass must
  // add none that really hold up the play.
  EXPECT_EQ(canvas.PausesOver0(), 0);
  EXPECT_EQ(display.scene.ZoBall.Left, 6000);  // base 50: 75 steps, an even base
  EXPECT_EQ(display.scene.Olab[4].Left, anim().OffenseLabelEndX[4]);
  EXPECT_EQ(display.scene.OlabShape[4].Left, display.scene.Olab[4].Left);  // re-centred: same size
  EXPECT_TRUE(canvas.sounds.empty());
}

TEST_F(FullCourtShot, AFouledShotWhistlesOnceAtADrawnStepOfTheFirstHalf) {
  game().ResultCode = "GF";
  display.scene.ZoBall.Left = 1405;
  display.scene.ZoBall.Top = 2740;
  anim().BallTargetX = 1005;
  anim().BallTargetY = 2740;
  ScriptedRandom& r = Draws();
  // After the flight's own two draws, 2 of 3 being the whistle's step, a foul takes two more: the
  // fraction 0.5 that sets the volume of 30 below, and one out of 10 for the choice of recording.
  r.U(0.5f).N(2, 3).U(0.5f).N(4, 10);
  Run(AnimateBallFlight);
  ASSERT_EQ(canvas.whistles.size(), 1u);
  EXPECT_EQ(canvas.whistles[0].second, 30);  // (0.4 x 0.5 + 0.4) x 50
  EXPECT_NE(canvas.whistles[0].first.find(".mp3"), std::string::npos);
  r.ExpectAllUsed();
  // A second flight of the play does not whistle again.
  display.scene.ZoBall.Left = 1405;
  // Only the flight's own draws are scripted here. The whistle's step is drawn afresh, but the
  // draws for volume and recording must not be asked for a second time in the same play.
  Draws().U(0.5f).N(2, 3);
  Run(AnimateBallFlight);
  EXPECT_EQ(canvas.whistles.size(), 1u);
  script().ExpectAllUsed();
}

TEST_F(FullCourtShot, LinesThatHaveNoFlightDrawNothing) {
  const std::vector<std::pair<const char*, std::function<void(FullCourtShot&)>>> cases = {
      {"OF", [](FullCourtShot& t) { t.game().ResultCode = "OF"; }},
      {"IN-", [](FullCourtShot& t) { t.game().ResultCode = "IN-2"; }},
      {"manual entry", [](FullCourtShot& t) { t.game().ManualEntryMode = 1; }},
      {"code 90", [](FullCourtShot& t) { t.game().Lines.PlayByPlayAnimationCodes[1] = 90; }},
      {"code 103", [](FullCourtShot& t) { t.game().Lines.PlayByPlayAnimationCodes[1] = 103; }},
      {"no target", [](FullCourtShot& t) { t.anim().BallTargetX = 0; }},
  };
  for (const auto& [name, setUp] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    // Set before the case makes its change, so that the change alone has to stop the flight. The
    // last case wipes the target again: an x of 0 counts as no target.
    anim().BallTargetX = 1005;
    anim().BallTargetY = 2740;
    setUp(*this);
    // A copy, because the run works on the scene itself and a reference would compare the ball
    // with itself.
    const CourtBall before = display.scene.ZoBall;
    Draws();
    Run(AnimateBallFlight);
    EXPECT_EQ(display.scene.ZoBall.Left, before.Left);
    EXPECT_TRUE(canvas.sleeps.empty());
    EXPECT_TRUE(canvas.sounds.empty());
    EXPECT_FALSE(display.scene.PopupPlayResultLabel.Visible);
    script().ExpectAllUsed();
  }
}

TEST_F(FullCourtShot, TheHomeJumpShotSwellsTheCrowdHeldToAHundred) {
  game().Play.PreviousOffenseSide = 2;
  game().ResultCode = "M3";
  Begin();
  display.scene.ZoBall.Left = 9880;
  display.scene.ZoBall.Top = 2740;
  anim().BallTargetX = 9480;
  anim().BallTargetY = 2740;
  canvas.crowd = 20;
  Draws().U(0.5f).N(1, 3).U(0.5f).U(0.5f).N(1, 60).N(1, 60).N(2, 2).ThenAlways(0.5f);
  game().Play.AirBall = 1;  // the rebound move skipped
  Run(AnimateBallFlight);
  // ASSERT and not EXPECT, since the next lines index into the list and would read past its end if
  // the crowd had not reacted.
  ASSERT_GE(canvas.volumes.size(), 3u);
  EXPECT_EQ(canvas.volumes[0], 48);  // (20 + 10) x 1.6
  EXPECT_EQ(canvas.volumes[1], 52);  // (48 + 2) x 1.05 = 52.5, halves to even, at every step
  EXPECT_LE(*std::max_element(canvas.volumes.begin(), canvas.volumes.end()), 100);
}

// ---- the result ----

struct ResultCase {
  const char* name;
  int side;
  std::string code;
  bool dunk;
  std::string caption;  // "" none
  // Applied to a crowd volume of 40 and then held to 100. A factor of 2.5 gives exactly 100, 0.7
  // gives 28 and 0.5 gives 20, so each factor in the table leaves a different volume.
  double crowdFactor;
};

TEST_F(FullCourtShot, CaptionsAndCrowdByTheTable) {
  const std::vector<ResultCase> cases = {
      {"home three", 2, "G3", false, " 3 QUILL! ", 2.5},
      {"home three and one", 2, "G3F", false, " 3 QUILL And 1! ", 2.5},
      {"home dunk", 2, "G", true, " DUNK - QUILL! ", 2},
      {"home dunk and one", 2, "GF", true, " DUNK - QUILL And 1! ", 2},
      {"home GF without a dunk", 2, "GF", false, "", 2},
      {"home two", 2, "G", false, "", 2},
      {"home miss", 2, "M3", false, "", 0.7},
      {"visiting three", 1, "G3", false, " 3 QUILL! ", 0.5},
      {"visiting two: factor 1", 1, "G", false, "", 1},
      {"visiting free throw: factor 1", 1, "FTG", false, "", 1},
      {"visiting miss", 1, "M", false, "", 1.5},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    game().Play.PreviousOffenseSide = static_cast<std::int16_t>(c.side);
    // Sides are 1 for the visitors and 2 for the home team, so 3 - side is the opponent.
    game().Play.PreviousDefenseSide = static_cast<std::int16_t>(3 - c.side);
    // The trailing blank and the small letters are deliberate input: the caption has to read
    // QUILL, trimmed and in capitals, with the exclamation mark directly behind the name.
    s->Rosters[c.side][2].LastName = "Quill ";
    game().Play.DunkShot = c.dunk;
    game().Play.AirBall = 1;  // a miss's rebound draws nothing
    Begin();
    // The case's code goes into the animation state and not into game().ResultCode; the caption
    // and the crowd factor checked below follow from this field.
    anim().AnimResultCode = c.code;
    canvas.crowd = 40;
    Draws().ThenAlways(0.5f);
    Run(ShowShotResult);
    EXPECT_EQ(canvas.crowd, std::min(100, static_cast<int>(std::nearbyint(40 * c.crowdFactor))));
    const CourtLabel& label = display.scene.PopupPlayResultLabel;
    if (c.caption.empty()) {
      EXPECT_FALSE(label.Visible);
    } else {
      EXPECT_TRUE(label.Visible);
      EXPECT_EQ(label.Caption, c.caption);
      const CaptionColours colours = ScoreLabelColours(*s, c.side);
      EXPECT_EQ(label.ForeColor, colours.fore);
      EXPECT_EQ(display.scene.PopupPlayResultLabelShape.BackColor, colours.back);
      // The coloured shape behind the caption has to be resized with the label, or a long name
      // would stand out beyond its background.
      EXPECT_EQ(display.scene.PopupPlayResultLabelShape.Width, label.Width);
    }
  }
}

TEST_F(FullCourtShot, ABlockedShotFlashesTenTimesThenRebounds) {
  game().ResultCode = "M";
  game().Play.ShotBlocked = true;
  game().Play.BlockerSlot = 4;
  game().Play.AirBall = 1;
  Begin();
  anim().AnimResultCode = "M";
  Draws();
  Run(ShowShotResult);
  // A block has a sound of its own, and comparing the whole list also shows that no rim sound for
  // the miss follows it.
  EXPECT_EQ(canvas.sounds, std::vector<int>{31});
  EXPECT_EQ(display.scene.PopupPlayResultLabel.Caption, " BLOCKED - PENN ");
  // With P = 1 each wait is (1 + 2) x 30 = 90 ms, so the flashing holds up the play for 900 ms in
  // all. The ball must come out of it in its own colours, as the two checks below show.
  EXPECT_EQ(canvas.sleeps, std::vector<int>(10, 90));  // (P + 2) x 30 after each change
  EXPECT_EQ(display.scene.ZoBall.BackColor, kBallShapeColor);
  EXPECT_EQ(display.scene.ZoBall.BorderColor, kBallBlack);
  EXPECT_EQ(canvas.volumes, std::vector<int>{75});  // a miss's factor, visiting: x 1.5
}

TEST_F(FullCourtShot, OneShotSoundAPlay) {
  struct SoundCase {
    const char* name;
    std::function<void(Game&)> setUp;
    std::string code;
    int sound;
  };
  const std::vector<SoundCase> cases = {
      {"made", [](Game&) {}, "G", 43},
      {"swish", [](Game& g) { g.Play.Narration.SwishShot = 1; }, "G", 9},
      {"swish dunk", [](Game& g) { g.Play.Narration.SwishShot = 1; g.Play.DunkShot = true; }, "G", 8},
      {"rim", [](Game& g) { g.Play.AirBall = 0; }, "M", 7},
      {"air ball: silent", [](Game& g) { g.Play.AirBall = 1; }, "M", 0},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    settings().CrowdReactionVolume = 50;  // no pause
    c.setUp(game());
    // A stuck ball ends the rebound at once. Without this the misses in the table would go on into
    // a rebound with waits and draws that have nothing to do with the sound.
    game().Play.ShotStuck = 1;  // the rebound draws nothing
    Begin();
    anim().AnimResultCode = c.code;
    Draws();
    Run(ShowShotResult);
    EXPECT_EQ(lastSound, c.sound);
    EXPECT_EQ(canvas.sounds, c.sound > 0 ? std::vector<int>{c.sound} : std::vector<int>{});
    // The same play shown again. The first run left its sound in lastSound, and the list must not
    // grow; the silent air ball must stay silent as well.
    Run(ShowShotResult);
    EXPECT_EQ(canvas.sounds.size(), c.sound > 0 ? 1u : 0u);
  }
}

TEST_F(FullCourtShot, TheMadeShotPausesOnlyWithoutCrowdOrSpokenResults) {
  anim().AnimResultCode = "G";
  Draws();
  Run(ShowShotResult);
  // The pause is (P + 1) x 600 = 1200 ms with P = 1, split into six waits of 200 ms.
  EXPECT_EQ(canvas.sleeps, std::vector<int>(6, 200));
  EXPECT_EQ(display.scene.ZoBall.BackColor, kBallGreen);
  canvas.sleeps.clear();
  SetUp();
  // A volume as low as 10 is enough to drop the pause, because it only stands in for the crowd
  // when the crowd cannot be heard.
  settings().CrowdReactionVolume = 10;
  anim().AnimResultCode = "G";
  Draws();
  Run(ShowShotResult);
  EXPECT_TRUE(canvas.sleeps.empty());
}

// ---- the drop off the glass ----

TEST_F(FullCourtShot, TheBankDropEndsOnTheBasketOrWithinHalfARadius) {
  // From here to the basket spot is 60 across and 40 down, a distance of 72 twips. That is a
  // single step, and waits fall only between steps, so none is added to the three of 22 ms.
  display.scene.ZoBall.Left = 945;
  display.scene.ZoBall.Top = 2700;
  game().ResultCode = "G";
  Draws();
  Run(AnimateBankShotDrop);
  EXPECT_EQ(display.scene.ZoBall.Left, 1005);
  EXPECT_EQ(display.scene.ZoBall.Top, 2740);
  EXPECT_EQ(canvas.sleeps, std::vector<int>(3, 22));  // the rest only: 72 twips, one step
  EXPECT_EQ(lastSound, 9);

  SetUp();
  display.scene.ZoBall.Left = 945;
  display.scene.ZoBall.Top = 2000;
  game().ResultCode = "M";
  // The four fractions work in pairs: 0.99 - 0 pushes the ball right and 0 - 0.99 pushes it up,
  // each times half the ball size of 120. That gives 1005 + 59.4 = 1064 and 2740 - 59.4 = 2681,
  // the furthest a miss may drift.
  Draws().U(0.99f).U(0.0f).U(0.0f).U(0.99f);
  Run(AnimateBankShotDrop);
  EXPECT_EQ(display.scene.ZoBall.Left, 1064);  // + 120 x 0.99 / 2
  EXPECT_EQ(display.scene.ZoBall.Top, 2681);
  EXPECT_EQ(lastSound, 7);
  EXPECT_EQ(canvas.sleeps.size(), 3u + 7u);  // 691 twips: 8 steps, a pause after 7
}

// ---- the rebound ----

TEST_F(FullCourtShot, AStuckBallDrawsNothingNotEvenThePutBack) {
  // The stuck ball is looked at before the put-back, so even a scripted made put-back leaves the
  // ball where the fixture placed it.
  game().Play.ShotStuck = 1;
  game().Play.PutBackResult = "G";
  Draws();
  Run(AnimateRebound);
  EXPECT_TRUE(canvas.sleeps.empty());
  EXPECT_EQ(display.scene.ZoBall.Left, 3000);
}

TEST_F(FullCourtShot, AnAirBallSkipsTheMoveNotThePutBack) {
  game().Play.AirBall = 1;
  game().Play.RebounderPosition = 2;
  game().Play.RebounderSide = 1;
  game().Play.PutBackResult = "G";
  game().Play.PutBackLine = 2;
  game().Play.PutBackShooterPosition = 2;
  anim().BallTargetX = 1005;
  anim().BallTargetY = 2740;
  settings().CrowdReactionVolume = 0;
  display.scene.ZoBall.Left = 1200;  // 195 twips off the rim: 2 steps, raised to 5
  display.scene.ZoBall.Top = 2740;
  Draws().N(30, 60).N(30, 60);
  Run(AnimateRebound);
  // 7 pauses, a put-back of at least 5 steps (4 pauses), then (P + 1) x 600 ms.
  std::vector<int> expected(7, 16);
  for (int i = 0; i < 4; ++i) expected.push_back(22);
  for (int i = 0; i < 6; ++i) expected.push_back(200);
  EXPECT_EQ(canvas.sleeps, expected);
  EXPECT_EQ(display.scene.ZoBall.Left, 1005);
  EXPECT_EQ(display.scene.ZoBall.Top, 2740);
  EXPECT_EQ(display.scene.ZoBall.BackColor, kBallGreen);
  // The crowd reacts to the move to the rebounder, and an air ball skips that move, so no volume
  // is set even though the put-back goes in.
  EXPECT_TRUE(canvas.volumes.empty());
  script().ExpectAllUsed();

  SetUp();
  game().Play.AirBall = 1;
  game().Play.PutBackResult = "G";
  settings().CrowdReactionVolume = 30;  // audible: no closing wait
  display.scene.ZoBall.Left = 1200;
  display.scene.ZoBall.Top = 2740;
  anim().BallTargetX = 1005;
  anim().BallTargetY = 2740;
  Draws().N(30, 60).N(30, 60);
  Run(AnimateRebound);
  EXPECT_EQ(canvas.sleeps.size(), 7u + 4u);
}

TEST_F(FullCourtShot, TeamReboundCode102GoesToTheEndLine) {
  game().ResultCode = "M";
  game().Play.TeamRebound = 1;
  game().Play.ReboundCode = 102;
  display.scene.ZoBall.Left = 1005;
  display.scene.ZoBall.Top = 2740;
  // The loose spot first (no marker), then the end line below the axis.
  Draws().N(100, 900).N(100, 900).N(50, 480).N(2, 3).U(0.5f).N(10, 980).N(2, 2);
  Run(AnimateRebound);
  EXPECT_EQ(display.scene.ZoBall.Left, 120);
  // 2800 is the court's long axis. The draw of 10 out of 980 adds the 10, and the closing 2 of 2
  // picks the side below the axis; the other side would lie above it.
  EXPECT_EQ(display.scene.ZoBall.Top, 2800 + 480 + 10);
  EXPECT_EQ(canvas.volumes, std::vector<int>{65});  // the home side took it: x 1.3
  script().ExpectAllUsed();
}

TEST_F(FullCourtShot, TheReboundStopsBeforeCrossingToTheOtherHalf) {
  game().ResultCode = "M";
  game().Play.RebounderPosition = 5;
  game().Play.RebounderSide = 2;
  display.scene.ZoBall.Left = 1005;
  display.scene.ZoBall.Top = 2740;
  display.scene.DlabShape[5].Left = 6000;  // past 0.45 W
  Draws();
  Run(AnimateRebound);
  // The marker waits at 6000, but the limit is 0.45 x 10600 = 4770. The ball must have started out
  // and yet halt before that line, and neither the crowd nor the closing pauses may follow.
  EXPECT_LE(display.scene.ZoBall.Left, 0.45 * 10600);
  EXPECT_GT(display.scene.ZoBall.Left, 1005);
  EXPECT_TRUE(canvas.volumes.empty());
  for (int ms : canvas.sleeps) EXPECT_NE(ms, 1);  // no closing pause of P
}

TEST_F(FullCourtShot, AShortReboundMovesNothingYetTheCrowdReactsAndPauses) {
  game().ResultCode = "M";
  game().Play.RebounderPosition = 1;
  game().Play.RebounderSide = 1;
  CourtShape& m = display.scene.OlabShape[1];
  // The ball aims at the marker's left edge and at its middle less half a ball: 2000 + 150 - 60 =
  // 2090.
  m.Left = 3000;
  m.Top = 2000;
  display.scene.ZoBall.Left = 3020;
  display.scene.ZoBall.Top = 2110;  // end (3000, 2090): 28 twips
  Draws();
  Run(AnimateRebound);
  EXPECT_EQ(display.scene.ZoBall.Left, 3020);
  EXPECT_EQ(canvas.volumes, std::vector<int>{35});  // the visitors took it: x 0.7
  std::vector<int> expected(10, 16);
  for (int i = 0; i < 15; ++i) expected.push_back(1);
  EXPECT_EQ(canvas.sleeps, expected);
}

// ---- the rebound positions ----

TEST_F(FullCourtShot, FreeThrowsFollowedByAnotherKeepEveryEnd) {
  for (const char* kind : {"SHOOT2", "SHOOT3", "SHOOT2-2", "SHOOT3-2"}) {
    SCOPED_TRACE(kind);
    SetUp();
    game().PlayKind = kind;
    // Copied by value, so the comparison below is with the ends as they stood and not with the
    // state the step has just worked on.
    const FullCourtAnimState before = anim();
    Draws();
    Run(SetReboundPositions);
    EXPECT_EQ(anim().OffenseLabelEndX, before.OffenseLabelEndX);
    EXPECT_EQ(anim().DefenseLabelEndY, before.DefenseLabelEndY);
  }
  SetUp();
  // The flag alone has the same effect, without a play kind that announces another throw.
  game().Play.KeepBallFreeThrows = 1;
  const FullCourtAnimState before = anim();
  Draws();
  Run(SetReboundPositions);
  EXPECT_EQ(anim().DefenseLabelEndX, before.DefenseLabelEndX);
}

TEST_F(FullCourtShot, TheFoulerDriftsTheBlockerGoesToTheBallAndAFastBreakDoesNotCrash) {
  game().ResultCode = "M";
  game().Play.ShotBlocked = true;
  game().Play.BlockerPosition = 3;
  game().Play.FoulerPosition = 4;
  game().PlayKind = "FASTBREAK";
  Begin();
  anim().BallTargetX = 1500;
  anim().BallTargetY = 2300;
  Draws().ThenAlways(0.0f);
  Run(SetReboundPositions);
  // The blocker's marker is placed so that its right edge meets the ball's: 1140 + 480 = 1500 +
  // 120. The steal test uses the same relation the other way round to find the ball from the
  // marker.
  EXPECT_EQ(anim().DefenseLabelEndX[3], 1500 + 120 - 480);
  EXPECT_EQ(anim().DefenseLabelEndY[3], 2300);
  EXPECT_EQ(anim().TowardBasketFlags[3], 0);
  EXPECT_EQ(anim().DriftAwayFlags[4], 1);
  EXPECT_EQ(anim().DefenseLabelEndX[4], anim().DefenseLabelStartX[4] + 1);  // away: 1 to PSW
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(anim().TowardBasketFlags[static_cast<std::size_t>(i)], 0);
}

TEST_F(FullCourtShot, FreeThrowCrashFractionsAreCutNearTheBasketAndCappedAtOne) {
  game().ResultCode = "FTM";
  game().PlayKind = "SHOOT1";
  // Defender 2 well left of the shooter's label: he crashes.
  anim().DefenseLabelStartX[2] = 1200;
  anim().DefenseLabelStartY[2] = 2000;
  // Everybody else far to the right and near mid-court: they drift.
  for (int i : {1, 3, 4, 5}) anim().DefenseLabelStartX[static_cast<std::size_t>(i)] = 5000;
  anim().OffenseLabelStartX[2] = 3000;
  ScriptedRandom& r = Draws();
  // The offence is handled first and uses up these five zeros; the 0.99 that follows then belongs
  // to the defence alone.
  for (int i = 0; i < 5; ++i) r.U(0.0f);  // the offence: all near mid-court or sidelines draw PSW
  r.ThenAlways(0.99f);
  Run(SetReboundPositions);
  // f = 0.15 + 0.2475 = 0.3975, horizontal end 1200 - 0.3975 x 195 ...; free-throw extras and
  // the cut: (f + 0.2 + 0.198 + 0.15 + 0.099) x (0.3 + 0.198), under 1.
  EXPECT_LT(anim().AnimOffsets[0], 1.0);
  // With the numbers above the result is 1.0445 x 0.498, about 0.52, well inside both bounds;
  // without the cut near the basket it would be over 1.
  EXPECT_GT(anim().AnimOffsets[0], 0.3);
}

TEST_F(FullCourtShot, TheStealTakesTheBallToTheMatchedMarkerAndNamesThePosition) {
  game().Lines.PlayByPlayAnimationCodes[1] = 103;
  // Code 103 means the steal is from position 3, and side 2 has defender 5 matched there. The ball
  // must therefore go to Dlab[5] and not to Dlab[3].
  game().Side(2).CurrentMatchups[3] = 5;
  game().Play.PreviousDefenseSide = 2;
  Begin();
  anim().BallStartX = display.scene.ZoBall.Left;
  anim().BallStartY = display.scene.ZoBall.Top;
  Draws();
  Run(ShowStealCaption);
  const CourtLabel& d5 = display.scene.Dlab[5];
  EXPECT_EQ(display.scene.ZoBall.Left, 480 + d5.Left - 120);
  EXPECT_EQ(display.scene.ZoBall.Top, d5.Top + 150 - 60);
  EXPECT_EQ(display.scene.PopupPlayResultLabel.Caption, " STEAL - OSTRAND ");
  EXPECT_EQ(canvas.volumes, std::vector<int>{65});  // a home steal: x 1.3
  // 10 x (P + 1) x 10 ms at the end.
  ASSERT_GE(canvas.sleeps.size(), 10u);
  EXPECT_EQ(std::vector<int>(canvas.sleeps.end() - 10, canvas.sleeps.end()), std::vector<int>(10, 20));
  EXPECT_EQ(display.scene.ZoBall.BackColor, kBallRed);

  // Next to the ball: two steps all the same, the first halfway with a pause.
  SetUp();
  game().Lines.PlayByPlayAnimationCodes[1] = 101;
  game().Play.PreviousDefenseSide = 1;
  game().Play.PreviousOffenseSide = 2;
  Begin();
  // Dlab(1) at (2100, 1600): the ball's end (2040, 1690), 10 twips off.
  display.scene.ZoBall.Left = anim().BallStartX = 2050;
  display.scene.ZoBall.Top = anim().BallStartY = 1690;
  Draws();
  Run(ShowStealCaption);
  // Ten twips would not fill one step, so the count is raised to 2. That is what guarantees a
  // visible halfway position before the ball arrives.
  EXPECT_EQ(anim().AnimStepCount, 2);
  EXPECT_EQ(display.scene.ZoBall.Left, 2040);
  EXPECT_EQ(canvas.sleeps.front(), 10);
  EXPECT_EQ(canvas.sleeps[1], 0);
  EXPECT_TRUE(canvas.volumes.empty());  // a visiting steal
}

}  // namespace
}  // namespace zo::test
