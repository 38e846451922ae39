// The chalkboard slide of the full-court markers and the two-man option's move: frame plans,
// pauses, the slide decision of a redraw, and playing a slide through a pacer.
#include "CourtSceneFixture.h"
#include "session/GameView.h"
#include "game/court/ChalkboardMorph.h"

namespace zo::test {
namespace {

ChalkboardMorphInputs Slide(int courtWidth, int distance) {
  ChalkboardMorphInputs in;
  in.CourtPictureWidth = courtWidth;
  for (int p = 1; p <= 5; ++p) {
    in.Olab[static_cast<std::size_t>(p)] = {1000, 1000};
    in.Dlab[static_cast<std::size_t>(p)] = {1000, 1500};
    in.OTarget[static_cast<std::size_t>(p)] = {1000 + distance, 1000};
    in.DTarget[static_cast<std::size_t>(p)] = {1000 + distance / 2, 1500};
  }
  return in;
}

// The first frame in which offensive (or defensive) label p stands on its target's x.
int ArrivesAt(const std::vector<CourtMorphFrame>& frames, const ChalkboardMorphInputs& in, int p, bool offence) {
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const auto& at = offence ? frames[f].Olab : frames[f].Dlab;
    const auto& to = offence ? in.OTarget : in.DTarget;
    if (at[static_cast<std::size_t>(p)].Left == to[static_cast<std::size_t>(p)].Left) return static_cast<int>(f) + 1;
  }
  return 0;
}

TEST(ChalkboardMorphPlan, FramesFollowTheLongestMoveAndEndOnTheTargets) {
  struct Case {
    int courtWidth, distance, frames;
  };
  // Step length 0.008 of the court's width: 80 twips on a 10000-twip court.
  const Case cases[] = {{10000, 0, 3}, {10000, 100, 3}, {10000, 400, 5}, {10000, 4000, 50},
                        // a court narrower than 125 twips still has a step of one twip
                        {100, 40, 40}};
  for (const Case& c : cases) {
    const ChalkboardMorphInputs in = Slide(c.courtWidth, c.distance);
    const std::vector<CourtMorphFrame> frames = PlanChalkboardMorph(in);
    ASSERT_EQ(static_cast<int>(frames.size()), c.frames) << c.courtWidth << " " << c.distance;
    EXPECT_EQ(frames.back().Olab, in.OTarget);
    EXPECT_EQ(frames.back().Dlab, in.DTarget);
  }
  // Each frame covers its share of what is left: the first of five a fifth.
  const std::vector<CourtMorphFrame> five = PlanChalkboardMorph(Slide(10000, 400));
  EXPECT_EQ(five[0].Olab[1].Left, 1080);
  EXPECT_EQ(five[1].Olab[1].Left, 1080 + Twips(320 * 0.4));
}

TEST(ChalkboardMorphPlan, PausesBySpeedAndTransition) {
  struct Case {
    int speed;
    bool transition, transitionPauses, afterSteal;
    int pauseMs;  // of a frame with a marker still moving
  };
  const Case cases[] = {
      {0, false, true, false, 0},  {1, false, true, false, 25}, {3, false, true, false, 75},
      {2, true, true, false, 80},  {2, true, true, true, 65},   {3, true, false, false, -1},
  };
  for (const Case& c : cases) {
    ChalkboardMorphInputs in = Slide(10000, 800);
    in.Speed = c.speed;
    in.Transition = c.transition;
    in.TransitionPauses = c.transitionPauses;
    in.AfterSteal = c.afterSteal;
    const std::vector<CourtMorphFrame> frames = PlanChalkboardMorph(in);
    ASSERT_GE(frames.size(), 3u);
    if (c.pauseMs < 0) {
      for (const CourtMorphFrame& f : frames) EXPECT_FALSE(f.Waits);  // transitions without pauses
    } else {
      EXPECT_TRUE(frames.front().Waits) << c.speed;
      EXPECT_EQ(frames.front().PauseMs, c.pauseMs) << c.speed << " " << c.transition;
    }
    EXPECT_FALSE(frames.back().Waits);  // never after the last frame
  }
  // Frames in which nothing moves more than a twip are not paused.
  ChalkboardMorphInputs still = Slide(10000, 0);
  still.Speed = 3;
  for (const CourtMorphFrame& f : PlanChalkboardMorph(still)) EXPECT_FALSE(f.Waits);
}

TEST(ChalkboardMorphPlan, TransitionRunnersArriveByTheirSpeed) {
  ChalkboardMorphInputs in = Slide(10000, 8000);  // 100 frames
  in.Transition = true;
  const std::vector<CourtMorphFrame> frames = PlanChalkboardMorph(in);
  ASSERT_EQ(frames.size(), 100u);
  // The first frame: each runner covers his factor times 1 / 100 of the way.
  EXPECT_EQ(frames[0].Olab[1].Left, 1000 + 80);
  EXPECT_EQ(frames[0].Olab[3].Left, 1000 + 200);   // 2.5
  EXPECT_EQ(frames[0].Olab[5].Left, 1000 + 280);   // 3.5
  EXPECT_EQ(frames[0].Dlab[1].Left, 1000 + 200);   // 5, of a 4000-twip move
  EXPECT_EQ(frames[0].Dlab[5].Left, 1000 + 80);    // 2
  // A factor reaches 1 after 1 / factor of the frames: the fast ones are there by then.
  EXPECT_LE(ArrivesAt(frames, in, 5, true), 29);
  EXPECT_LE(ArrivesAt(frames, in, 1, false), 20);
  EXPECT_LT(ArrivesAt(frames, in, 5, true), ArrivesAt(frames, in, 1, true));
  EXPECT_EQ(frames.back().Olab, in.OTarget);
  // A long transition damps the vertical part at first (0.6 below 30 % of the frames).
  ChalkboardMorphInputs diagonal = in;
  for (int p = 1; p <= 5; ++p) diagonal.OTarget[static_cast<std::size_t>(p)].Top = 1000 + 8000;
  const std::vector<CourtMorphFrame> d = PlanChalkboardMorph(diagonal);
  const double F = static_cast<double>(d.size());  // the diagonal is the longest move now
  EXPECT_EQ(d[0].Olab[5].Left, Twips(1000 + 8000 * 3.5 / F));
  EXPECT_EQ(d[0].Olab[5].Top, Twips(1000 + 8000 * 3.5 / F * 0.6));
  EXPECT_EQ(d.back().Olab[5].Top, 9000);
}

TEST(ChalkboardMorphPlan, PlayingStopsWhenTheScreenCloses) {
  ChalkboardMorphInputs in = Slide(10000, 800);
  in.Speed = 2;
  const std::vector<CourtMorphFrame> frames = PlanChalkboardMorph(in);
  int drawn = 0;
  bool open = true;
  const bool finished = PlayCourtSlide(frames, NoWaitPacer::Instance(), [&open] { return open; },
                                       [&](const CourtMorphFrame&) {
                                         if (++drawn == 3) open = false;
                                       });
  EXPECT_FALSE(finished);
  EXPECT_EQ(drawn, 3);

  struct CountingPacer : Pacer {
    std::vector<int> waits;
    void Wait(int ms) override { waits.push_back(ms); }
    void WaitWhile(const std::function<bool()>&) override {}
  } pacer;
  EXPECT_TRUE(PlayCourtSlide(frames, pacer, {}, [](const CourtMorphFrame&) {}));
  ASSERT_GE(pacer.waits.size(), 3u);
  EXPECT_LT(pacer.waits.size(), frames.size());
  for (int ms : pacer.waits) EXPECT_EQ(ms, 50);
}

class SlideStepTest : public CourtSceneTest {
 protected:
  CourtWork FullWork() {
    CourtWork w = Work(full);
    w.CourtSize = 1;
    settings().VideoChalkboard = 1;
    settings().ChalkboardMorphSpeed = 1;
    game().GameSessionOpen = true;
    for (int p = 1; p <= 5; ++p) {
      w.scene.Olab[static_cast<std::size_t>(p)] = CourtLabel{.Left = 500 * p, .Top = 800, .Width = 300, .Height = 200, .Visible = true};
      w.scene.Dlab[static_cast<std::size_t>(p)] = CourtLabel{.Left = 500 * p, .Top = 1200, .Width = 300, .Height = 200, .Visible = true};
      w.values.OffenseMarkerX[static_cast<std::size_t>(p)] = 500 * p + 1000;
      w.values.OffenseMarkerY[static_cast<std::size_t>(p)] = 900;
      w.values.DefenseMarkerX[static_cast<std::size_t>(p)] = 500 * p + 900;
      w.values.DefenseMarkerY[static_cast<std::size_t>(p)] = 0;  // not set: stays at its top
      w.scene.DefendedTag[static_cast<std::size_t>(p)].Visible = true;
    }
    w.scene.ZoBall.Visible = true;
    w.values.ScoredOrBreakFoul = 0;
    return w;
  }
};

TEST_F(SlideStepTest, DecisionPlanAndFinalPlacement) {
  {
    CourtWork w = FullWork();
    EXPECT_EQ(SlideCourtMarkers(w).kind, CourtStepExit::Kind::Next);
    EXPECT_EQ(w.values.CourtMorphFlag, 1);
    ASSERT_GE(w.scene.MorphFrames.size(), 3u);
    EXPECT_TRUE(w.MorphAnimated);
    EXPECT_FALSE(w.scene.ZoBall.Visible);  // hidden while the markers slide
    EXPECT_FALSE(w.scene.DefendedTag[1].Visible);
    EXPECT_TRUE(w.values.SavedDefendedTagVisible[1]);
    EXPECT_EQ(w.scene.Olab[2].Left, 2000);  // pinned on the target
    EXPECT_EQ(w.scene.Dlab[2].Top, 1200);   // a target not set is where the label stood
    EXPECT_EQ(w.scene.MorphFrames.back().Olab[2], (CourtMarkerPoint{2000, 900}));
  }
  struct Case {
    const char* what;
    std::function<void(CourtWork&)> change;
  };
  const Case jumps[] = {
      {"no chalkboard", [this](CourtWork&) { settings().VideoChalkboard = 0; }},
      {"dead ball", [this](CourtWork&) { game().GameState = "DEADBALL-OFFENSE"; }},
      {"inbounds", [this](CourtWork&) { game().InboundSpot = 2; }},
      {"manual entry", [this](CourtWork&) { game().ManualEntryMode = 1; }},
      {"made basket", [](CourtWork& w) { w.values.ScoredOrBreakFoul = 1; }},
      {"possession change", [this](CourtWork&) { game().Play.PossessionChangedOnPlay = 1; }},
  };
  for (const Case& c : jumps) {
    game().GameState = "OFFENSE";
    game().InboundSpot = 0;
    game().ManualEntryMode = 0;
    game().Play.PossessionChangedOnPlay = 0;
    CourtWork w = FullWork();
    c.change(w);
    SlideCourtMarkers(w);
    EXPECT_EQ(w.values.CourtMorphFlag, 0) << c.what;
    EXPECT_TRUE(w.scene.MorphFrames.empty()) << c.what;
    EXPECT_EQ(w.scene.Olab[3].Left, 2500) << c.what;  // straight to the target
  }
  // A possession change suppresses one slide only.
  game().Play.PossessionChangedOnPlay = 1;
  CourtWork again = FullWork();
  SlideCourtMarkers(again);
  EXPECT_EQ(again.values.CourtMorphFlag, 1);

  // Free throws and jump balls are not slid; the half court only frames the shapes.
  game().GameState = "FREETHROW-WAIT";
  CourtWork ft = FullWork();
  SlideCourtMarkers(ft);
  EXPECT_EQ(ft.scene.Olab[1].Left, 500);
  CourtWork half = Work();
  half.scene.Olab[1] = CourtLabel{.Left = 700, .Top = 900, .Width = 300, .Height = 200};
  half.scene.OlabShape[1].BorderWidth = 4;
  SlideCourtMarkers(half);
  EXPECT_EQ(half.scene.OlabShape[1].Left, 698);
  EXPECT_EQ(half.scene.OlabShape[1].Top, 898);
  EXPECT_TRUE(half.scene.MorphFrames.empty());
}

TEST_F(SlideStepTest, AClosedScreenEndsTheRedrawBeforeTheSlide) {
  CourtWork w = FullWork();
  game().GameSessionOpen = false;
  EXPECT_EQ(SlideCourtMarkers(w).kind, CourtStepExit::Kind::Stop);
  EXPECT_FALSE(w.scene.ZoBall.Visible);
}

TEST(TwoManMove, SevenStepsTowardTheNearerBasketEndingOnTarget) {
  TwoManMoveInputs in;
  in.CourtSize = 1;
  in.Handler = 2;
  in.Partner = 4;
  in.CourtPictureWidth = 10600;
  in.CourtPictureHeight = 5600;
  in.LeftBasketX = 1000;
  in.RightBasketX = 9600;
  in.LabelHeight = 200;
  in.Speed = 2;
  in.BallOffset = {50, 60};
  for (int p = 1; p <= 5; ++p) {
    in.Olab[static_cast<std::size_t>(p)] = {3000 + 100 * p, 1000 * p};
    in.Dlab[static_cast<std::size_t>(p)] = {3100 + 100 * p, 1000 * p};
  }
  in.DTarget[2] = {2000, 2000};
  ScriptedRandom random;
  random.U(0).U(0.5f).U(1.0f - 1e-6f);
  const TwoManMovePlan plan = PlanTwoManMove(in, random);
  // f = 0.4: 60 % of the way to the left basket; half way to the long axis.
  EXPECT_EQ(plan.HandlerTarget.Left, Twips(0.6 * 1000 + 0.4 * 3200));
  EXPECT_EQ(plan.HandlerTarget.Top, Twips(0.5 * 2800 + 0.5 * 2000));
  // The partner (below the handler's target) ends between him and the basket, about 1.8
  // label heights below.
  EXPECT_EQ(plan.PartnerTarget.Left, Twips(0.45 * 1000 + 0.55 * plan.HandlerTarget.Left));
  EXPECT_NEAR(plan.PartnerTarget.Top, plan.HandlerTarget.Top + 360, 1);
  ASSERT_EQ(plan.Frames.size(), 7u);
  EXPECT_EQ(plan.Frames.back().Olab[2], plan.HandlerTarget);
  EXPECT_EQ(plan.Frames.back().Olab[4], plan.PartnerTarget);
  EXPECT_EQ(plan.Frames.back().Dlab[2], (CourtMarkerPoint{2000, 2000}));
  EXPECT_EQ(plan.Frames.back().Olab[1], in.Olab[1]);  // the others stand still
  EXPECT_EQ(*plan.Frames.back().Ball, (CourtMarkerPoint{plan.HandlerTarget.Left + 50, plan.HandlerTarget.Top + 60}));
  for (int s = 0; s < 6; ++s) EXPECT_EQ(plan.Frames[static_cast<std::size_t>(s)].PauseMs, 50);
  EXPECT_FALSE(plan.Frames.back().Waits);

  // A partner standing above ends above; the ball goes to him when he holds it.
  in.Olab[4] = {8000, 100};
  in.PartnerHoldsBall = true;
  ScriptedRandom again;
  again.U(0.999f).U(0).U(0);
  const TwoManMovePlan above = PlanTwoManMove(in, again);
  EXPECT_EQ(above.PartnerTarget.Top, above.HandlerTarget.Top - 260);
  EXPECT_EQ(above.PartnerTarget.Left, Twips(0.6 * 9600 + 0.4 * above.HandlerTarget.Left));  // his own nearer basket
  EXPECT_EQ(above.Frames.back().Ball->Left, above.PartnerTarget.Left + 50);

  // The half court: nothing moves and nothing is drawn (the script would fail on a draw).
  in.CourtSize = 0;
  ScriptedRandom none;
  EXPECT_TRUE(PlanTwoManMove(in, none).Frames.empty());
}

}  // namespace
}  // namespace zo::test
