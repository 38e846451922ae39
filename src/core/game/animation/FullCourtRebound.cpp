// The full-court rebound with its put-back, and the steal.
#include "game/animation/FullCourtShot.h"
#include "game/animation/FullCourtShotSteps.h"

namespace zo {

using namespace fullcourt;

namespace {

// The marker entry an out-of-range matchup takes: the player's own position.
int MatchedPosition(const Game& g, int side, int position) {
  if ((side != 1 && side != 2) || !IsPosition(position)) return position;
  const int m = g.Side(side).CurrentMatchups[At(position)];
  return IsPosition(m) ? m : position;
}

// Where the ball ends on marker k of side `side` (the marker end of the rebound); false when
// the side names neither team of the play.
bool MarkerEnd(AnimationWork& w, int k, int side, bool toFront, double& endLeft, double& endTop) {
  CourtScene& sc = w.scene;
  const double br = w.values.Geometry.BallRadius;
  const bool offence = side == w.play.PlayOffenseSide;
  // Nothing is written to the end point on this return, so a caller that passed zeros still holds
  // them, and Rebound takes a zero as having no marker to aim at.
  if (!offence && side != w.play.PlayDefenseSide) return false;
  const CourtShape& m = offence ? sc.OlabShape[At(Marker(k))] : sc.DlabShape[At(Marker(k))];
  const CourtShape& first = offence ? sc.OlabShape[1] : sc.DlabShape[1];
  // Rebound reads this height after the call to scatter a drawn spot, so it is a result of the
  // function as well as an input to endTop.
  w.values.PlayerShapeHeight = static_cast<std::int16_t>(first.Height);
  const double psw = w.values.PlayerShapeWidth;
  endTop = Near(w.values.PlayerShapeHeight / 2.0 + m.Top - br / 2);
  if (toFront) {
    sc.BringToFront(offence ? CourtItem::OlabShape : CourtItem::DlabShape, k);
    sc.BringToFront(offence ? CourtItem::Olab : CourtItem::Dlab, k);
  }
  // The ball ends on the marker's edge that faces the attacked basket, whichever team's marker it
  // is. With Left 1000, a width of 300 and a radius of 80, side 1 gives 1000 and side 2 gives 1000
  // + 300 - 40 = 1260.
  if (w.play.PlayOffenseSide == 1) endLeft = Near(m.Left);
  if (w.play.PlayOffenseSide == 2) endLeft = Near(psw + m.Left - br / 2);
  const double width = w.sizes.CourtPictureWidth;
  // Near either end of the picture the ball is centred on the marker's width instead, and put on
  // its upper or lower edge, whichever faces the middle of the court. In a picture 10000 wide, an
  // end below 1500 takes this path.
  if (endLeft < 0.15 * width || endLeft + sc.OlabShape[1].Width > 0.85 * width) {
    endLeft = Near(psw / 2 + m.Left - br / 2);
    if (m.Top > w.values.Geometry.CourtCentreY) endTop = Near(m.Top - br / 2);
    else endTop = Near(first.Height + m.Top - br / 2);
  }
  return true;
}

// The ball moved in `n` steps from (x0, y0) to (x1, y1), flickering for a red-ball team;
// `stopAtHalf` ends the move for good before it would cross toward the other half. True when
// the steps ran to the end.
bool StepBall(AnimationWork& w, double x0, double y0, double x1, double y1, int n, bool stopAtHalf) {
  FullCourtAnimState& a = w.play.FullCourt;
  const int speed = Setup(w.session).ChalkboardSpeed;
  const double width = w.sizes.CourtPictureWidth;
  for (int i = 1; i <= n; ++i) {
    a.AnimStep = static_cast<std::int16_t>(i);
    if (w.RedBallTeam()) FlickerBallColor(w.scene.ZoBall, w.random);
    // Each step is computed from the two end points and not from the last position, so rounding
    // does not add up and step n lands exactly on the target. With n = 0 the ball stays and the
    // result is true.
    const int left = Near((x0 * (n - i) + x1 * i) / n);
    const int top = Near((y0 * (n - i) + y1 * i) / n);
    // The test comes before the move, so a stopped ball keeps the place of the step before.
    if (stopAtHalf) {
      if (w.play.PlayOffenseSide == 1 && left > 0.45 * width) return false;
      if (w.play.PlayOffenseSide == 2 && left < 0.65 * width) return false;
    }
    a.BallLeft = w.scene.ZoBall.Left;
    a.BallTop = w.scene.ZoBall.Top;
    w.MoveBall(left, top);
    const bool moved = left != a.BallLeft || top != a.BallTop;
    if (moved && i < n) w.Pause((speed + 1) * 2);
    BallToFront(w);
  }
  return true;
}

void Rebound(AnimationWork& w) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  FullCourtAnimState& a = w.play.FullCourt;
  CourtScene& sc = w.scene;
  const CourtGeometry& geo = w.values.Geometry;
  const double br = geo.BallRadius;
  const int side = w.play.PlayOffenseSide;
  const int S = set.ChalkboardSpeed, P = set.ChalkboardPause;

  // Either flag skips the put-back as well as the rebound.
  if (g.Play.ShotStuck == 1 || g.Play.ShotAlreadyNarrated == 1) return;
  a.AnimRebounderPosition = g.Play.RebounderPosition;
  a.AnimSide = g.Play.RebounderSide;
  // Until the shown line reaches the put-back's line, the ball goes to the player who will shoot
  // it, on the offence, in place of the recorded rebounder.
  if (!g.Play.PutBackResult.empty() && w.ShownLineIndex < g.Play.PutBackLine) {
    a.AnimRebounderPosition = g.Play.PutBackShooterPosition;
    a.AnimSide = static_cast<std::int16_t>(side);
  }
  if (a.AnimSide == w.play.PlayDefenseSide)
    a.AnimRebounderPosition = static_cast<std::int16_t>(MatchedPosition(g, a.AnimSide, a.AnimRebounderPosition));

  if (g.Play.AirBall != 1 && (g.Play.TeamRebound == 1 || IsPosition(a.AnimRebounderPosition))) {
    for (int k = 0; k < 10; ++k) w.Pause(Near((S + 1) * 1.5));
    const double x0 = sc.ZoBall.Left, y0 = sc.ZoBall.Top;
    double endLeft = 0, endTop = 0;
    w.values.PlayerShapeWidth = static_cast<std::int16_t>(sc.OlabShape[1].Width);
    // MarkerEnd accepts only the play's two sides, so an unset defence side has to be filled in
    // before the call.
    if (w.play.PlayDefenseSide == 0) w.play.PlayDefenseSide = w.play.DefenseSide;
    const int k = a.AnimRebounderPosition;
    // The fouler's position gets no marker end. The zeros stay and a spot is drawn below instead.
    if (k > 0 && k != g.Play.FoulerPosition) MarkerEnd(w, k, a.AnimSide, true, endLeft, endTop);
    const int psw = w.values.PlayerShapeWidth, psh = w.values.PlayerShapeHeight;
    // The spot lies on the court side of the attacked basket. Subtracting two draws of equal range
    // centres it on the court's middle line, and the second horizontal draw sometimes carries it
    // farther out.
    if (endLeft == 0 || endTop == 0) {
      const int up = Draw(w.random, 3 * psh);
      const int down = Draw(w.random, 3 * psh);
      endTop = Near(geo.CourtCentreY - br / 2 + up - down);
      if (side == 1) {
        endLeft = geo.CourtLeftBasketX + br + Draw(w.random, psw);
        if (Draw(w.random, 3) == 1) endLeft += Draw(w.random, Near(2.5 * psw));
      } else if (side == 2) {
        endLeft = geo.CourtRightBasketX - br - Draw(w.random, psw);
        if (Draw(w.random, 3) == 1) endLeft -= Draw(w.random, Near(2.5 * psw));
      }
    }
    // This case overrides both the marker and the drawn spot: the ball goes to the image's edge
    // behind the attacked basket, above or below the centre line.
    if (g.Play.TeamRebound == 1 && g.Play.ReboundCode == 102) {
      const double c = geo.CourtCentreY;
      endTop = c + psw + Draw(w.random, Near(U(w) * c * 0.7));
      if (Draw(w.random, 2) == 1) endTop = c - psh - Draw(w.random, Near(U(w) * c * 0.7));
      if (side == 1) endLeft = Near(br);
      if (side == 2) endLeft = Near(w.sizes.CourtImageWidth - br);
    }
    const int distance = static_cast<int>(Length(x0, y0, endLeft, endTop));
    // About 1.2 steps per 100 units, rounded: a distance of 1000 gives 12 steps, and one under 42
    // gives none.
    const int n = static_cast<int>(distance * 1.2 / 100 + 0.5);
    a.AnimStepCount = n;
    if (w.values.BallAnimationPosition > 5 && endLeft > 0 && endTop > 0) {
      // The crowd changes and the closing pauses run only if the ball got to its end, not when the
      // half-court limit stopped it.
      if (StepBall(w, x0, y0, endLeft, endTop, n, true)) {
        if (set.SoundEffects == 1 && set.CrowdBackgroundVolume > 0) ScaleCrowd(w, a.AnimSide == 1 ? 0.7 : 1.3);
        for (int i = 0; i < 15; ++i) w.Pause(P);
      }
    }
  }

  BallToFront(w);
  if (g.Play.PutBackResult.empty()) return;
  for (int k = 0; k < 7; ++k) w.Pause(Near((S + 1) * 1.5));
  a.BallStartX = sc.ZoBall.Left;
  a.BallStartY = sc.ZoBall.Top;
  a.AnimationSteps = static_cast<std::int16_t>(Length(a.BallStartX, a.BallStartY, a.BallTargetX, a.BallTargetY));
  const int half = Near(br / 2);
  const int up = Draw(w.random, half);
  const int down = Draw(w.random, half);
  a.BallTargetY = Near(w.sizes.CourtImageHeight / 2.0 - br / 2 + up - down);
  // The target scales with the picture: at a width of 10600 it is 1005 for side 1 and 9480 for
  // side 2.
  if (side == 1) a.BallTargetX = Near(10.05 / 106 * w.sizes.CourtPictureWidth);
  if (side == 2) a.BallTargetX = Near(94.8 / 106 * w.sizes.CourtPictureWidth);
  int n = static_cast<int>(a.AnimationSteps / 100.0 + 0.5);
  if (n < 5) n = 5;
  a.AnimStepCount = n;
  for (int i = 1; i <= n; ++i) {
    a.AnimStep = static_cast<std::int16_t>(i);
    // The early steps run ahead of an even pace, so the ball leaves fast and then slows. With n =
    // 10 the fractions go 0.16, 0.26, 0.33, 0.43, 0.53, 0.6 and on to 1. The floor of 5 steps
    // keeps the last one free of any bonus, so it ends on the target.
    double f = static_cast<double>(i) / n;
    if (i < 0.3 * n) f += 0.03;
    if (i < 0.6 * n) f += 0.03;
    a.AnimFraction = f;
    a.BallLeft = sc.ZoBall.Left;
    a.BallTop = sc.ZoBall.Top;
    w.MoveBall(Near((1 - f) * a.BallStartX + f * a.BallTargetX), Near((1 - f) * a.BallStartY + f * a.BallTargetY));
    if (i < n) w.Pause((S + 1) * 2);
  }
  if (g.Play.PutBackResult == "G") {
    if (set.FullCourtGreenBall == 1) {
      sc.ZoBall.BackColor = kBallGreen;
      w.canvas.ShowFrame(sc);
    }
    const bool crowdHeard = set.CrowdReactionVolume != 0 && set.SoundEffects != 0;
    const bool spoken = set.NarrateShotResults == 1 && set.Narrator == 1;
    // The pauses stand in for the crowd and the spoken result when the settings leave neither to
    // be heard.
    if (!crowdHeard && !spoken)
      for (int k = 0; k < 6; ++k) w.Pause((P + 1) * 100);
  } else if (g.Play.PutBackResult == "M") {
    a.AnimSide = static_cast<std::int16_t>(w.play.PlayDefenseSide);
    a.AnimRebounderPosition = g.Play.RebounderPosition;
    if (a.AnimRebounderPosition > 0) {
      const double x0 = sc.ZoBall.Left, y0 = sc.ZoBall.Top;
      double endLeft = 0, endTop = 0;
      MarkerEnd(w, a.AnimRebounderPosition, a.AnimSide, false, endLeft, endTop);
      // The missed put-back reuses the step count of the shot, whatever the distance to the
      // rebounder, and runs without the half-court stop.
      StepBall(w, x0, y0, endLeft, endTop, n, false);
    }
    for (int k = 0; k < 15; ++k) w.Pause(P);
  }
  BallToFront(w);
}

void Steal(AnimationWork& w) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  FullCourtAnimState& a = w.play.FullCourt;
  CourtScene& sc = w.scene;
  const double br = w.values.Geometry.BallRadius;
  HideStatLabelsAndImages(w);
  const auto& codes = g.Lines.PlayByPlayAnimationCodes;
  const int line = std::clamp(w.ShownLineIndex, 0, static_cast<int>(codes.size()) - 1);
  // The line's code carries the position: 103 gives position 3, and the matchup then gives the
  // defender's marker the ball flies to.
  const int p = Marker(codes[At(line)] - 100);
  const int m = Marker(MatchedPosition(g, w.play.PlayDefenseSide, p));
  const CourtLabel& d = sc.Dlab[At(m)];
  if (w.play.PlayOffenseSide == 1) a.BallTargetX = Near(w.values.PlayerShapeWidth + d.Left - br);
  if (w.play.PlayOffenseSide == 2) a.BallTargetX = Near(d.Left - 0.5 * br);
  a.BallTargetY = Near(d.Top + 0.5 * d.Height - 0.5 * br);
  // The flight is measured and drawn from BallStartX and BallStartY, which are only read here, so
  // they must already hold the ball's place.
  a.AnimationSteps = static_cast<std::int16_t>(Near(Length(a.BallStartX, a.BallStartY, a.BallTargetX, a.BallTargetY)));
  int n = static_cast<int>(a.AnimationSteps * 1.2 / 100 + 0.5);
  // Two steps at least, so a short steal still shows movement: a length of 60 would otherwise give
  // 1.
  if (n < 2) n = 2;
  a.AnimStepCount = n;
  for (int i = 1; i <= n; ++i) {
    a.AnimStep = static_cast<std::int16_t>(i);
    const double f = static_cast<double>(i) / n;
    a.BallLeft = sc.ZoBall.Left;
    a.BallTop = sc.ZoBall.Top;
    w.MoveBall(Near((1 - f) * a.BallStartX + f * a.BallTargetX), Near((1 - f) * a.BallStartY + f * a.BallTargetY));
    if (sc.ZoBall.Left != a.BallLeft || sc.ZoBall.Top != a.BallTop) w.Pause(i < n ? set.ChalkboardSpeed : 0);
  }
  if (w.play.PlayDefenseSide == 0) w.play.PlayDefenseSide = w.play.DefenseSide;
  const int ds = w.play.PlayDefenseSide;
  if (set.SoundEffects == 1 && set.CrowdBackgroundVolume >= 1 && ds == 2) ScaleCrowd(w, 1.3);
  // The name comes from the position in the code, not from the matched marker m. Slot 0 stands for
  // an unknown side.
  const int slot = ds == 1 || ds == 2 ? g.Side(ds).OnCourtLineups[At(p)] : 0;
  const std::string text = " STEAL - " + CaptionName(w.session, ds, slot) + " ";
  CourtLabel& label = sc.PopupPlayResultLabel;
  label.Caption = text;
  // The width has to be set before Left, which centres the label by it: in an image 12000 wide, a
  // label of 2000 starts at 5000.
  label.Width = w.canvas.CaptionWidth(text);
  label.Left = Near(w.sizes.CourtImageWidth / 2.0 - label.Width / 2.0);
  label.Top = Near(w.sizes.CourtImageHeight - 3.0 * label.Height);
  ShowResultCaption(w, text, ds);
  sc.ZoBall.BackColor = kBallRed;
  sc.ZoBall.BorderColor = kBallWhite;
  for (int k = 0; k < 10; ++k) w.Pause((set.ChalkboardPause + 1) * 10);
}

}  // namespace

void AnimateRebound(AnimationWork& w) { UntilNoControl(Rebound, w); }

void ShowStealCaption(AnimationWork& w) { UntilNoControl(Steal, w); }

}  // namespace zo
