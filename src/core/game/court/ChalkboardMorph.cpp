// The chalkboard slide of the full-court markers and the two-man option's move.
#include "game/court/ChalkboardMorph.h"

#include <cmath>
#include <cstdlib>

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/GameView.h"
#include "game/court/CourtPhotos.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

CourtMarkerPoint PointOf(const CourtLabel& label) { return {label.Left, label.Top}; }

// The transition speeds: how many times faster than the slowest each position arrives.
constexpr std::array<double, kCourtMarkers> kOffenceTransition = {0, 1, 1, 2.5, 3, 3.5};
// Entry 0 is unused, as markers count from 1. The planner caps speed times frame share at 1, so in
// a plan of 20 frames a speed of 5 reaches the full factor at frame 4 and a speed of 2 at frame
// 10.
constexpr std::array<double, kCourtMarkers> kDefenceTransition = {0, 5, 5, 3, 2.5, 2};

// Moves one label a share of the way to its target; true when it moved more than a twip.
bool Step(CourtMarkerPoint& at, const CourtMarkerPoint& target, double factor, double ease) {
  // The distance is measured from where the label stands now, not from where the slide began, so
  // growing factors compound. Over three frames a move from 0 to 900 passes 300 and 700 before it
  // lands. `ease` slows the vertical part alone, which bends the path.
  const double dx = target.Left - at.Left;
  const double dy = target.Top - at.Top;
  const CourtMarkerPoint next{Twips(at.Left + dx * factor), Twips(at.Top + dy * factor * ease)};
  const bool moved = std::abs(next.Left - at.Left) > 1 || std::abs(next.Top - at.Top) > 1;
  at = next;
  return moved;
}

}  // namespace

std::vector<CourtMorphFrame> PlanChalkboardMorph(const ChalkboardMorphInputs& in) {
  // A court picture narrower than 125 twips would give a step of 0 twips; one twip keeps the
  // division whole.
  const int stepLength = std::max(1, static_cast<int>(std::floor(in.CourtPictureWidth * 0.008)));
  // Three frames are the minimum, so the shares below never divide by zero. The longest journey
  // among the ten markers raises the count: a picture 10050 wide gives steps of 80 twips, and a
  // journey of 4040 then takes 50 frames.
  int frames = 3;
  for (int p = 1; p < kCourtMarkers; ++p) {
    for (int side = 0; side < 2; ++side) {
      const CourtMarkerPoint& from = side == 0 ? in.Olab[At(p)] : in.Dlab[At(p)];
      const CourtMarkerPoint& to = side == 0 ? in.OTarget[At(p)] : in.DTarget[At(p)];
      const int d = Twips(std::hypot(to.Left - from.Left, to.Top - from.Top));
      frames = std::max(frames, d / stepLength);
    }
  }
  std::vector<CourtMorphFrame> plan;
  plan.reserve(static_cast<std::size_t>(frames));
  // This one frame carries the positions forward; each pass moves it on and stores a copy.
  CourtMorphFrame at;
  at.Olab = in.Olab;
  at.Dlab = in.Dlab;
  // Stretches the pauses of a transition: at `Speed` 2 a frame waits 50 ms normally, 80 in a
  // transition and 65 in one after a steal.
  const double q = in.Transition ? (in.AfterSteal ? 1.3 : 1.6) : 1.0;
  for (int f = 1; f <= frames; ++f) {
    const double share = static_cast<double>(f) / frames;
    bool moving = false;
    for (int p = 1; p < kCourtMarkers; ++p) {
      double factor = share;
      double ease = 1;
      if (in.Transition) {
        factor = std::min(1.0, f * kOffenceTransition[At(p)] / frames);
        if (frames > 50) ease = share < 0.3 ? 0.6 : (share < 0.6 ? 0.8 : 1.0);
      }
      // `Step` must stand left of `||`. The other way round, one moving marker would short-circuit
      // the calls for those after it and leave them behind.
      moving = Step(at.Olab[At(p)], in.OTarget[At(p)], factor, ease) || moving;
      factor = share;
      ease = 1;
      if (in.Transition) {
        factor = std::min(1.0, f * kDefenceTransition[At(p)] / frames);
        if (frames > 50) ease = share < 0.2 ? 0.6 : (share < 0.5 ? 0.8 : 1.0);
      }
      moving = Step(at.Dlab[At(p)], in.DTarget[At(p)], factor, ease) || moving;
    }
    // With transition pauses off the frames are still planned, but none of them waits.
    if (!in.TransitionPauses && in.Transition) moving = false;
    // The last frame does not wait, nor does one in which no marker moved more than a twip.
    at.Waits = moving && frames > 1 && f != frames;
    at.PauseMs = at.Waits ? Twips(in.Speed * 25 * q) : 0;
    plan.push_back(at);
  }
  return plan;
}

// Fills in missing targets, decides whether the markers slide or jump, plans the frames for a
// slide and then puts the labels on their targets either way. The scene therefore holds the end
// position while `MorphFrames` holds the way there. Outside the full court, and in FREE or JUMP
// states, it returns before moving any label.
CourtStepExit SlideCourtMarkers(CourtWork& w) {
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  const Game& g = w.game;
  const SettingsRecord& st = Setup(w.session);
  // Cleared ahead of the returns below, so an earlier slide's frames cannot remain.
  sc.MorphFrames.clear();
  if (w.CourtSize == 0)
    for (int p = 1; p < kCourtMarkers; ++p) {
      CourtShape& os = sc.OlabShape[At(p)];
      CourtShape& ds = sc.DlabShape[At(p)];
      MoveTo(os, sc.Olab[At(p)].Left - os.BorderWidth / 2.0, sc.Olab[At(p)].Top - os.BorderWidth / 2.0);
      MoveTo(ds, sc.Dlab[At(p)].Left - ds.BorderWidth / 2.0, sc.Dlab[At(p)].Top - ds.BorderWidth / 2.0);
    }
  for (int p = 1; p < kCourtMarkers; ++p) {
    // A zero coordinate means no target was set, and the marker keeps its present one. Left and
    // top are tested separately.
    if (v.OffenseMarkerX[At(p)] == 0) v.OffenseMarkerX[At(p)] = sc.Olab[At(p)].Left;
    if (v.OffenseMarkerY[At(p)] == 0) v.OffenseMarkerY[At(p)] = sc.Olab[At(p)].Top;
    if (v.DefenseMarkerX[At(p)] == 0) v.DefenseMarkerX[At(p)] = sc.Dlab[At(p)].Left;
    if (v.DefenseMarkerY[At(p)] == 0) v.DefenseMarkerY[At(p)] = sc.Dlab[At(p)].Top;
  }
  // Rearms the latch once the play no longer carries a possession change.
  if (g.Play.PossessionChangedOnPlay == 0) v.PossessionChangeSeen = false;
  const std::string_view state = g.GameState;
  if (w.CourtSize != 1 || state.starts_with("FREE") || state.starts_with("JUMP") || v.OffenseMarkerX[1] <= 0 ||
      v.DefenseMarkerX[1] <= 0)
    return CourtStepExit::Next();

  // Saved whether or not a slide follows; `SavedDefendedTagVisible` is filled only when the slide
  // hides the tags.
  for (int p = 1; p < kCourtMarkers; ++p) v.SavedDefendedTagState[At(p)] = sc.DefendedTag[At(p)].Visible;
  v.CourtMorphFlag = 1;
  if (state.starts_with("DEAD") || g.InboundSpot > 0 || st.VideoChalkboard == 0 || g.ManualEntryMode == 1 ||
      v.ScoredOrBreakFoul == 1)
    v.CourtMorphFlag = 0;
  // The first pass after a possession change jumps to the new places. The latch lets later passes
  // of the same play slide again.
  if (g.Play.PossessionChangedOnPlay == 1 && !v.PossessionChangeSeen) {
    v.CourtMorphFlag = 0;
    v.PossessionChangeSeen = true;
  }

  if (v.CourtMorphFlag == 1) {
    sc.MouseOverPictureVisible = false;
    HideCourtStatLabels(w);
    HideCourtPlayerImages(w);
    for (int p = 1; p < kCourtMarkers; ++p) {
      v.SavedDefendedTagVisible[At(p)] = sc.DefendedTag[At(p)].Visible;
      sc.DefendedTag[At(p)].Visible = false;
    }
    sc.ZoBall.Visible = false;
    if (!g.GameSessionOpen) return CourtStepExit::Stop();  // closed before the first frame
    ChalkboardMorphInputs in;
    for (int p = 1; p < kCourtMarkers; ++p) {
      // The starting points must be read before the labels are pinned below, or start and target
      // would coincide.
      in.Olab[At(p)] = PointOf(sc.Olab[At(p)]);
      in.Dlab[At(p)] = PointOf(sc.Dlab[At(p)]);
      in.OTarget[At(p)] = {v.OffenseMarkerX[At(p)], v.OffenseMarkerY[At(p)]};
      in.DTarget[At(p)] = {v.DefenseMarkerX[At(p)], v.DefenseMarkerY[At(p)]};
    }
    in.CourtPictureWidth = w.sizes.CourtPictureWidth;
    in.Transition = v.TransitionMorph == 1;
    in.TransitionPauses = st.FullCourtTransitions != 0;
    in.Speed = st.ChalkboardMorphSpeed;
    in.AfterSteal = g.PreviousResultCode == "ST";
    sc.MorphFrames = PlanChalkboardMorph(in);
    w.MorphAnimated = true;
  }

  // Every marker pinned on its target, defenders under their men.
  for (int p = 1; p < kCourtMarkers; ++p) {
    MoveTo(sc.Olab[At(p)], v.OffenseMarkerX[At(p)], v.OffenseMarkerY[At(p)]);
    MoveTo(sc.Dlab[At(p)], v.DefenseMarkerX[At(p)], v.DefenseMarkerY[At(p)]);
    CentreShapes(w, p);
    sc.BringToFront(CourtItem::Dlab, p);
    sc.BringToFront(CourtItem::Olab, p);
    if (v.CourtIconStyle >= 4) {
      // Both teams share one image array: marker 3 uses entry 3 for the offense and entry 8 for
      // the defender.
      MoveTo(sc.PlayerImage[At(p)], sc.Olab[At(p)].Left, sc.Olab[At(p)].Top);
      MoveTo(sc.PlayerImage[At(p + 5)], sc.Dlab[At(p)].Left, sc.Dlab[At(p)].Top);
    }
  }
  return CourtStepExit::Next();
}

// Plans seven frames in which handler and partner close in on the basket with their defenders. A
// wrong court size or a position outside 1..5 returns an empty plan before any random draw;
// otherwise three numbers are drawn, and their order decides which value each one shapes.
TwoManMovePlan PlanTwoManMove(const TwoManMoveInputs& in, RandomSource& random) {
  TwoManMovePlan plan;
  const int h = in.Handler, q = in.Partner;
  if (in.CourtSize != 1 || h < 1 || h > 5 || q < 1 || q > 5) return plan;
  auto basketFor = [&in](int x) { return x < in.CourtPictureWidth / 2.0 ? in.LeftBasketX : in.RightBasketX; };

  const CourtMarkerPoint handlerAt = in.Olab[At(h)];
  // A draw of 0.5 gives 0.55: a handler at 4000 with the basket at 1000 goes to 2650. Vertically
  // he goes halfway to the quantity `CourtPictureHeight / 2`.
  const double f = 0.4 + 0.3 * random.Next();
  plan.HandlerTarget = {Twips((1 - f) * basketFor(handlerAt.Left) + f * handlerAt.Left),
                        Twips(0.5 * (in.CourtPictureHeight / 2.0) + 0.5 * handlerAt.Top)};
  const CourtMarkerPoint partnerAt = in.Olab[At(q)];
  const double f2 = 0.4 + 0.3 * random.Next();
  const double r = random.Next();
  // The gap is at least 1.3 label heights for draws from 0 up, which keeps the two labels from
  // overlapping. The partner stays above only if his whole label already lies above the handler's
  // target.
  const double apart = (1.3 + 0.5 * r) * in.LabelHeight;
  const bool above = partnerAt.Top + in.LabelHeight < plan.HandlerTarget.Top;
  plan.PartnerTarget = {Twips((1 - f2) * basketFor(partnerAt.Left) + f2 * plan.HandlerTarget.Left),
                        Twips(plan.HandlerTarget.Top + (above ? -apart : apart))};

  std::array<CourtMarkerPoint, kCourtMarkers> otarget = in.Olab, dtarget = in.DTarget;
  otarget[At(h)] = plan.HandlerTarget;
  otarget[At(q)] = plan.PartnerTarget;
  // A defender whose target is unset at 0, 0 stays where he is.
  for (int p = 1; p < kCourtMarkers; ++p)
    if (dtarget[At(p)].Left == 0 && dtarget[At(p)].Top == 0) dtarget[At(p)] = in.Dlab[At(p)];

  CourtMorphFrame at;
  at.Olab = in.Olab;
  at.Dlab = in.Dlab;
  // Each step covers s/7 of what is left, so the move starts gently and step 7 lands on the
  // target.
  for (int s = 1; s <= 7; ++s) {
    const double t = s / 7.0;
    for (int p = 1; p < kCourtMarkers; ++p) {
      if (p != h && p != q) continue;
      for (int side = 0; side < 2; ++side) {
        CourtMarkerPoint& label = side == 0 ? at.Olab[At(p)] : at.Dlab[At(p)];
        const CourtMarkerPoint& to = side == 0 ? otarget[At(p)] : dtarget[At(p)];
        const double dx = to.Left - label.Left, dy = to.Top - label.Top;
        // Added up before `label` is overwritten, as the distance comes from its old place.
        plan.MoveDistance += Twips(std::abs(dx) + std::abs(dy));
        label = {Twips(label.Left + dx * t), Twips(label.Top + dy * t)};
      }
    }
    // The ball travels with the handler and passes to the partner in the last frame, if he is to
    // hold it.
    const int holder = s == 7 && in.PartnerHoldsBall ? q : h;
    at.Ball = CourtMarkerPoint{at.Olab[At(holder)].Left + in.BallOffset.Left, at.Olab[At(holder)].Top + in.BallOffset.Top};
    at.Waits = s < 7;
    at.PauseMs = at.Waits ? in.Speed * 25 : 0;
    plan.Frames.push_back(at);
  }
  return plan;
}

// Gathers the inputs from the session and the displayed scene. A court that is not shown counts as
// size 0, which yields an empty plan and leaves the random stream untouched.
TwoManMovePlan PlanTwoManMove(const Session& s, CourtDisplayState& state) {
  const Game& g = s.game;
  const CourtScene& sc = state.scene;
  const CourtValues& v = state.values;
  TwoManMoveInputs in;
  in.CourtSize = sc.Redraw == CourtRedraw::NotShown ? 0 : CourtSizeShown(s, DefaultCourtServices());
  in.Handler = g.Play.PlayOptionHandler;
  in.Partner = g.Play.PlayOptionPartner;
  for (int p = 1; p < kCourtMarkers; ++p) {
    in.Olab[At(p)] = PointOf(sc.Olab[At(p)]);
    in.Dlab[At(p)] = PointOf(sc.Dlab[At(p)]);
    in.DTarget[At(p)] = {v.DefenseMarkerX[At(p)], v.DefenseMarkerY[At(p)]};
  }
  in.CourtPictureWidth = v.Geometry.CourtPictureWidth;
  in.CourtPictureHeight = v.Geometry.CourtPictureHeight;
  in.LeftBasketX = v.Geometry.CourtLeftBasketX;
  in.RightBasketX = v.Geometry.CourtRightBasketX;
  in.LabelHeight = v.Geometry.CourtLabelHeight;
  // The range check guards the array index. The offset keeps the ball at its present place
  // relative to the handler's label.
  if (in.Handler >= 1 && in.Handler <= 5)
    in.BallOffset = {sc.ZoBall.Left - sc.Olab[At(in.Handler)].Left, sc.ZoBall.Top - sc.Olab[At(in.Handler)].Top};
  const int offence = g.OffenseSide;
  // Slot 0 means nobody has the ball, so it must not match an empty lineup place.
  if (offence >= 1 && offence <= 2 && in.Partner >= 1 && in.Partner <= 5)
    in.PartnerHoldsBall = g.Play.BallHandlerSlot != 0 && g.Play.BallHandlerSlot == g.Side(offence).OnCourtLineups[At(in.Partner)];
  in.Speed = Setup(s).ChalkboardMorphSpeed;
  return PlanTwoManMove(in, *state.random);
}

// Returns false as soon as `stillOpen` reports a close, which is asked before each frame; an empty
// `stillOpen` skips the question. `draw` must be set unless `frames` is empty, and an empty list
// returns true with nothing drawn.
bool PlayCourtSlide(const std::vector<CourtMorphFrame>& frames, Pacer& pacer, const std::function<bool()>& stillOpen,
                    const std::function<void(const CourtMorphFrame&)>& draw) {
  for (const CourtMorphFrame& frame : frames) {
    if (stillOpen && !stillOpen()) return false;
    draw(frame);
    if (frame.Waits) pacer.Wait(frame.PauseMs);
  }
  return true;
}

}  // namespace zo
