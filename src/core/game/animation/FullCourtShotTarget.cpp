// Where a full-court shot ends, and where the ten players go for its rebound.
#include "game/animation/FullCourtShot.h"
#include "game/animation/FullCourtShotSteps.h"

namespace zo {

using namespace fullcourt;

namespace {

// Codes outside this list, the made ones among them, keep the centred basket target.
bool IsMissForTarget(const GameCode& r) { return r.IsOneOf({"M", "MF", "M3", "M3F", "OFFREB", "DEFREB", "REB", "FTM"}); }

// Later stages overwrite earlier ones: basket centre, then miss scatter or block spot, then the
// glass. The branch taken decides how many draws are used, so a changed or reordered draw shifts
// everything taken from the stream afterwards.
void ShotTarget(AnimationWork& w) {
  const Game& g = w.game;
  FullCourtAnimState& a = w.play.FullCourt;
  const CourtGeometry& geo = w.values.Geometry;
  const int side = w.play.PlayOffenseSide;
  const int s = TowardMidCourt(side);
  const double br = geo.BallRadius;
  const double imageHeight = w.sizes.CourtImageHeight;
  const double ballHeight = w.scene.ZoBall.Width;
  const double width = w.sizes.CourtPictureWidth;
  const int half = Near(br / 2);

  // The target is the ball's top left corner, hence the half ball taken off to centre it.
  a.BallTargetY = Near(imageHeight / 2 - ballHeight / 2);
  if (side == 1) a.BallTargetX = Near(10.05 / 106 * width);
  if (side == 2) a.BallTargetX = Near(94.8 / 106 * width);

  if (IsMissForTarget(g.ResultCode)) {
    // The difference of two draws clusters around zero: 0.2 then 0.7 puts the ball half its size
    // lower. Separate statements keep the draw order fixed, which one expression would not.
    const double r1 = U(w);
    const double r2 = U(w);
    a.BallTargetY = Near(imageHeight / 2 - ballHeight / 2 + (r2 - r1) * ballHeight);
    // A receiver outside 1 to 5 ends the routine at Marker, leaving the basket X and the scattered
    // Y as the target.
    if (w.play.ShotBlocked) {
      // Seven tenths of the way from the basket to the shooter, a ball size off the basket.
      const CourtLabel& shooter = w.scene.Olab[At(Marker(w.play.PassReceiverPosition))];
      a.BallTargetY = Near(0.3 * (geo.CourtCentreY + br / 2) + 0.7 * shooter.Top);
      if (side == 1) {
        a.BallTargetX = Near(0.3 * (geo.CourtLeftBasketX - br) + 0.7 * shooter.Left);
        // A shooter right at the basket would pull the blend too close, so the ball stays at least
        // one radius in front.
        if (a.BallTargetX < geo.CourtLeftBasketX + br) a.BallTargetX = Near(geo.CourtLeftBasketX + br);
      } else if (side == 2) {
        a.BallTargetX = Near(0.7 * (shooter.Left + w.values.PlayerShapeWidth) + 0.3 * geo.CourtRightBasketX);
        if (a.BallTargetX > geo.CourtRightBasketX - br) a.BallTargetX = Near(geo.CourtRightBasketX - br);
      }
    } else {
      // Each draw is 1 to half, so the shift is at most half - 1 either way.
      const int up = Draw(w.random, half);
      const int down = Draw(w.random, half);
      a.BallTargetY += up - down;
      if (Draw(w.random, 2) == 1) a.BallTargetX = Near(a.BallTargetX + s * 0.7 * Draw(w.random, half));
      if (g.Play.AirBall == 1) {
        const int k = Draw(w.random, 3);
        // Carries the ball toward mid court by up to one radius, and on a one in two chance by one
        // to three radii more.
        auto swingOut = [&] {
          a.BallTargetX = Near(a.BallTargetX + s * br * U(w));
          if (Draw(w.random, 2) == 1) a.BallTargetX = Near(a.BallTargetX + s * (br + 2 * br * U(w)));
        };
        if (k == 1) {
          a.BallTargetY = Near(a.BallTargetY + 1.5 * br + 2 * br * U(w));
          swingOut();
        } else if (k == 2) {
          a.BallTargetY = Near(a.BallTargetY - 1.5 * br + 2 * br * U(w));
          swingOut();
        } else {
          a.BallTargetX = Near(a.BallTargetX + s * (br + 2 * br * U(w)));
        }
        // The end line replaces the X chosen above, while the Y of the air ball stands.
        if (g.Play.TeamRebound == 1) {
          if (side == 1) a.BallTargetX = Near(-br);
          if (side == 2) a.BallTargetX = w.sizes.CourtPictureWidth;
        }
      }
    }
  }

  // Off the glass: the backboard side of the basket, by the drive's path.
  if (!w.play.ShotBlocked && w.play.BankShotNarrated == 1) {
    // Replaces any miss scatter, whose draws have been spent all the same. An unlisted drive
    // direction leaves the ball at mid height.
    if (side == 1) a.BallTargetX = Near(10.05 / 106 * width - br / 2);
    if (side == 2) a.BallTargetX = Near(94.8 / 106 * width + br / 2);
    a.BallTargetY = Near(imageHeight / 2 - ballHeight / 2);
    const std::string& d = a.DriveDirection;
    if (d == "ABOVE") a.BallTargetY = Near(a.BallTargetY - br);
    else if (d == "ABOVE-BASELINE") a.BallTargetY = Near(a.BallTargetY - br / 2);
    else if (d == "BELOW") a.BallTargetY = Near(a.BallTargetY + br);
    else if (d == "BELOW-BASELINE") a.BallTargetY = Near(a.BallTargetY + br / 2);
  }
}

}  // namespace

// The ball comes to the front even when the target routine stops early, since the exception is
// caught inside UntilNoControl.
void SetShotBallTarget(AnimationWork& w) {
  UntilNoControl(ShotTarget, w);
  BallToFront(w);
}

// ---- the rebound scramble ----

void SetReboundPositions(AnimationWork& w) {
  const Game& g = w.game;
  FullCourtAnimState& a = w.play.FullCourt;
  const CourtGeometry& geo = w.values.Geometry;
  const CourtScene& sc = w.scene;
  const int side = w.play.PlayOffenseSide;

  // Refreshed ahead of the early returns, so the width is current even when no scramble follows.
  w.values.PlayerShapeWidth = static_cast<std::int16_t>(sc.OlabShape[1].Width);
  a.AnimRebounderPosition = g.Play.RebounderPosition;
  a.AnimSide = g.Play.RebounderSide;
  if (!g.Play.PutBackResult.empty() && w.ShownLineIndex < g.Play.PutBackLine) {
    a.AnimRebounderPosition = g.Play.PutBackShooterPosition;
    a.AnimSide = static_cast<std::int16_t>(w.play.PlayOffenseSide);
  }

  // Past these returns nothing is touched: label ends and flags keep what they held before.
  if (w.values.BallAnimationPosition != 6) return;
  if (g.PlayKind.IsOneOf({"SHOOT2", "SHOOT3", "SHOOT2-2", "SHOOT3-2"})) return;
  if (g.Play.KeepBallFreeThrows == 1) return;

  const double W = sc.OlabShape[1].Width, H = sc.OlabShape[1].Height;
  const double WD = sc.DlabShape[1].Width, HD = sc.DlabShape[1].Height;
  const int psw = w.values.PlayerShapeWidth, psh = w.values.PlayerShapeHeight;
  const double C = geo.CourtCentreY;
  const double pw = w.sizes.CourtPictureWidth, ph = w.sizes.CourtPictureHeight;
  const double br = geo.BallRadius;

  // The offence.
  for (int i = 1; i <= 5; ++i) {
    const std::size_t k = At(i);
    a.TowardBasketFlags[k] = 0;
    a.DriftAwayFlags[k] = 0;
    const double X = a.OffenseLabelStartX[k], Y = a.OffenseLabelStartY[k];
    // The ends are written only where a rule below applies; otherwise the earlier value stays.
    std::int32_t& EX = a.OffenseLabelEndX[k];
    std::int32_t& EY = a.OffenseLabelEndY[k];
    const bool rebounder = a.AnimSide == w.play.PlayOffenseSide && i == a.AnimRebounderPosition;
    if (!rebounder) {
      // Labels centred in the outer 15% of the height, or starting in the middle 40% of the width,
      // drift instead of crashing.
      if (Y + H / 2 < 0.15 * ph || Y + H / 2 > 0.85 * ph || (0.3 * pw < X && X < 0.7 * pw)) a.DriftAwayFlags[k] = 1;
      if (a.DriftAwayFlags[k] == 0) {
        if (geo.CourtLeftBasketX + W < X && X + W < geo.CourtRightBasketX - W) {
          if (side == 1) EX = Near(X - U(w) * W);
          if (side == 2) EX = Near(X + U(w) * W);
          if (sc.Olab[k].Top >= C) EY = Near(Y - U(w) * 0.7 * H);
          else EY = Near(Y + U(w) * 0.7 * H);
        }
        if (Y + sc.OlabShape[1].Top < C - 1.5 * H) EY = Near(Y + U(w) * H);
        // Starts again from Y, so it replaces the outward step above rather than adding to it.
        if (Y > C + 1.5 * H) EY = Near(Y - U(w) * H);
      }
    } else {
      a.DriftAwayFlags[k] = 0;
      // Kind 1 brings the rebounder to the lane and inside the free throw line; kind 2 leaves him
      // up to 0.3 of a label beyond that line.
      if (g.Play.OffensiveReboundKind == 1) {
        if (Y < geo.CourtLaneTopY) EY = Near(geo.CourtLaneTopY - H / 2);
        if (Y > geo.CourtLaneBottomY) EY = Near(geo.CourtLaneBottomY + H / 2);
        if (side == 1 && X > geo.CourtLeftFreeThrowX) EX = Near(geo.CourtLeftFreeThrowX - U(w) * W);
        if (side == 2 && X + W < geo.CourtRightFreeThrowX) EX = Near(geo.CourtRightFreeThrowX - W + U(w) * W);
      } else if (g.Play.OffensiveReboundKind == 2) {
        if (side == 1 && X > geo.CourtLeftFreeThrowX + 0.3 * W) EX = Near(geo.CourtLeftFreeThrowX + U(w) * 0.3 * W);
        if (side == 2 && X + 1.3 * W < geo.CourtRightFreeThrowX)
          EX = Near(geo.CourtRightFreeThrowX - W - U(w) * 0.3 * W);
        if (Y + 2 * H < geo.CourtLaneTopY) EY = Near(Y + U(w) * 1.5 * H);
        if (Y > geo.CourtLaneBottomY + H) EY = Near(Y - U(w) * H);
      }
    }
    if (i == g.Play.BallHandlerPosition) a.DriftAwayFlags[k] = 0;
    // Drift runs away from the attacked basket and overrides X only.
    if (a.DriftAwayFlags[k] == 1) {
      if (side == 1) EX = Near(X + Draw(w.random, psw));
      if (side == 2) EX = Near(X - Draw(w.random, psw));
    }
  }

  // The defence.
  const int p = w.play.PassReceiverPosition;
  // An invalid receiver gives 0 here instead of ending the routine, so the defence is still
  // placed.
  const double xp = IsPosition(p) ? a.OffenseLabelStartX[At(p)] : 0;
  const int blocker = g.Play.BlockerPosition;
  for (int i = 1; i <= 5; ++i) {
    const std::size_t k = At(i);
    a.TowardBasketFlags[k] = 0;
    a.DriftAwayFlags[k] = 0;
    const double DX = a.DefenseLabelStartX[k], DY = a.DefenseLabelStartY[k];
    std::int32_t& EDX = a.DefenseLabelEndX[k];
    std::int32_t& EDY = a.DefenseLabelEndY[k];
    if (DY + HD / 2 < 0.15 * ph || DY + HD / 2 > 0.85 * ph) a.DriftAwayFlags[k] = 1;
    if (side == 1) {
      // A defender crashes if he starts nearer the basket than the shooter, with a random
      // allowance. With xp 3000 and a draw of 150, a start at 3100 qualifies.
      if (DX < xp + Draw(w.random, 2 * psw)) a.TowardBasketFlags[k] = 1;
      if (DX > geo.CourtLeftFreeThrowX + psw) a.DriftAwayFlags[k] = 1;
    } else if (side == 2) {
      if (DX + psw > xp - Draw(w.random, 2 * psw)) a.TowardBasketFlags[k] = 1;
      if (DX < geo.CourtRightFreeThrowX - psw) a.DriftAwayFlags[k] = 1;
    }
    const bool rebounder = a.AnimSide == w.play.PlayDefenseSide && i == a.AnimRebounderPosition;
    if (rebounder && i != blocker) {
      a.TowardBasketFlags[k] = 1;
      a.DriftAwayFlags[k] = 0;
    }
    // Tested after the rebounder, so a fouler who also rebounds drifts away.
    if (i == g.Play.FoulerPosition) {
      a.TowardBasketFlags[k] = 0;
      a.DriftAwayFlags[k] = 1;
    }
    if (g.PlayKind == "FASTBREAK") a.TowardBasketFlags[k] = 0;

    if (a.TowardBasketFlags[k] == 1) {
      // f is the share of the way to the basket: at 0.3, a start of 3000 and a basket at 1000 give
      // 2400.
      double f = 0.15 + U(w) * 0.25;
      if (rebounder) f += 0.1;
      const int ra = Draw(w.random, 2);
      const int rb = Draw(w.random, 2);
      if ((rb == 1 && i > 3) || (ra == 1 && rebounder)) f += U(w) * 0.2;
      EDX = Near((1 - f) * DX + f * a.BasketTargetX);
      // X is already fixed, so changing f now bends the path by up to a tenth in Y alone.
      f += U(w) * 0.1;
      f -= U(w) * 0.1;
      if (g.ResultCode.starts_with("FT")) {
        f += 0.2 + U(w) * 0.2;
        if (i >= 2) {
          f += 0.15 + U(w) * 0.1;
          if (EDX < geo.CourtLeftBasketX + 1.5 * psw || EDX > geo.CourtRightBasketX - 1.5 * psw) f *= 0.3 + U(w) * 0.2;
        }
      }
      // Other shots reach at most 0.8, but free throws can add 0.65, which would carry the label
      // past the basket.
      f = std::min(f, 1.0);
      a.AnimOffsets[0] = f;
      EDY = Near((1 - f) * DY + f * a.BasketTargetY);
    }
    // Both flags may be set; the drift then replaces X while Y keeps the move toward the basket.
    if (a.DriftAwayFlags[k] == 1) {
      if (side == 1) EDX = Near(DX + Draw(w.random, psw));
      if (side == 2) EDX = Near(DX - Draw(w.random, psw));
    } else if (a.TowardBasketFlags[k] == 0 && i != blocker) {
      const int x1 = Draw(w.random, psw);
      const int x2 = Draw(w.random, psw);
      const int y1 = Draw(w.random, psh);
      const int y2 = Draw(w.random, psh);
      EDX = Near(DX + x1 - x2);
      EDY = Near(DY + y1 - y2);
    }
    // Out of the ball's path beside or behind a basket.
    if (EDX + WD + br > geo.CourtRightBasketX || EDX <= geo.CourtLeftBasketX + br) {
      if (DY < C && EDY + HD + br > C - 1.5 * br) EDY = Near(C - HD - 1.5 * br);
      if (DY > C && EDY - br < C + 1.5 * br) EDY = Near(C + 1.5 * br);
    }
    // Comes last to override every earlier rule, and reads the ball target, so SetShotBallTarget
    // must have run first. The label's inner edge lands one radius into the ball, held between the
    // baskets.
    if (w.play.ShotBlocked && i == blocker) {
      a.TowardBasketFlags[k] = 0;
      a.DriftAwayFlags[k] = 0;
      EDY = a.BallTargetY;
      if (side == 1) {
        EDX = Near(a.BallTargetX + br - psw);
        if (EDX < geo.CourtLeftBasketX) EDX = geo.CourtLeftBasketX;
      } else if (side == 2) {
        EDX = Near(a.BallTargetX + br);
        if (psw + EDX > geo.CourtRightBasketX) EDX = geo.CourtRightBasketX - psw;
      }
    }
  }
}

}  // namespace zo
