// The full court's line driver with its click-to-shoot decision, the drive, the ball out of
// bounds and the violations.
#include "game/animation/FullCourtLine.h"

#include "data/Settings.h"
#include "game/court/FullCourtFormations.h"
#include "game/animation/FullCourtShot.h"
#include "game/animation/FullCourtShotSteps.h"

namespace zo {

using namespace fullcourt;

namespace {

// A line outside the table reads as 0, which the callers take as no code, no cut and no drive.
int LineEntry(const std::array<std::int16_t, PlayByPlayBuffer::kCodeEntries>& codes, int line) {
  return line >= 0 && line < static_cast<int>(codes.size()) ? codes[At(line)] : 0;
}

int AnimationCode(const AnimationWork& w) { return LineEntry(w.game.Lines.PlayByPlayAnimationCodes, w.ShownLineIndex); }

// Shows the scene as it stands without a wait.
void Show(AnimationWork& w) { w.canvas.ShowFrame(w.scene); }

void PaintBallRed(AnimationWork& w) {
  w.scene.ZoBall.BackColor = kBallRed;
  w.scene.ZoBall.BorderColor = kBallWhite;
}

// The result box of a ball out of bounds or a violation: white on black, centred on the court
// image three caption heights above its foot, in front of everything.
void ShowOutcomeBox(AnimationWork& w, const std::string& caption) {
  CourtLabel& label = w.scene.PopupPlayResultLabel;
  CourtShape& box = w.scene.PopupPlayResultLabelShape;
  label.Caption = caption;
  // The new width comes first because the centring and the box depend on it: a caption 2000 wide
  // on an image of 10000 starts at 4000.
  label.Width = w.canvas.CaptionWidth(caption);
  label.Left = Near(w.sizes.CourtImageWidth / 2.0 - label.Width / 2.0);
  label.Top = Near(w.sizes.CourtImageHeight - 3.0 * label.Height);
  box.BackColor = kBallBlack;
  label.ForeColor = kBallWhite;
  label.BackColor = kBallBlack;
  box.Width = label.Width;
  box.Height = label.Height;
  box.Left = label.Left;
  box.Top = label.Top;
  label.Visible = box.Visible = true;
}

// The out-of-bounds ball blinking red: ten paints with their pauses, then once more.
void BlinkRed(AnimationWork& w) {
  const int pause = Setup(w.session).ChalkboardPause;
  for (int k = 0; k < 10; ++k) {
    PaintBallRed(w);
    w.Pause((pause + 2) * 30);
  }
  PaintBallRed(w);
  Show(w);
}

// The ball from where it stands to (x1, y1) in steps of about 100 twips, at least seven,
// flickering for a red-ball team; `redAtEnd` paints it red at the last step.
void RunBall(AnimationWork& w, double x1, double y1, bool redAtEnd) {
  FullCourtAnimState& a = w.play.FullCourt;
  const int speed = Setup(w.session).ChalkboardSpeed;
  const double x0 = w.scene.ZoBall.Left, y0 = w.scene.ZoBall.Top;
  const int distance = static_cast<int>(Length(x0, y0, x1, y1));
  // A distance of 1240 gives 12.9, cut to 12 steps; 300 would give 3 and is raised to 7.
  int n = static_cast<int>(distance / 100.0 + 0.5);
  if (n < 7) n = 7;
  a.AnimStepCount = n;
  for (int i = 1; i <= n; ++i) {
    a.AnimStep = static_cast<std::int16_t>(i);
    if (w.RedBallTeam()) FlickerBallColor(w.scene.ZoBall, w.random);
    // A weighted mean of both ends, which lands exactly on (x1, y1) at i = n without gathering
    // rounding errors.
    w.MoveBall(((n - i) * x0 + i * x1) / n, ((n - i) * y0 + i * y1) / n);
    if (i == n && redAtEnd) PaintBallRed(w);
    w.Pause((speed + 1) * 2);
  }
}

// Plays the ball going out in stages: first to the player who deflected it, if one is named, then
// over a baseline or a sideline chosen from where it stands, and last the box and the blinking.
// The random draws are made in a fixed order, so moving one changes everything drawn after it.
void OutOfBounds(AnimationWork& w) {
  const Game& g = w.game;
  CourtScene& sc = w.scene;
  const double br = w.values.Geometry.BallRadius;
  const double width = w.sizes.CourtPictureWidth, height = w.sizes.CourtPictureHeight;
  const int side = w.play.PlayOffenseSide;
  // With an inbounds result there is no run to show, just the box and the blinking.
  if (g.ResultCode.view().substr(0, 3) == "IN-") {
    ShowOutcomeBox(w, " OUT OF BOUNDS ");
    BlinkRed(w);
    return;
  }
  sc.ZoBall.Visible = true;
  sc.ZoBall.BorderColor = kBallBlack;

  // The deflector is the shown play's own: the narration's flags start every play cleared.
  const int ds = g.Play.Narration.DeflectorSide, dp = g.Play.Narration.DeflectorPosition;
  // Both the side and the position must be valid before they index the markers, and the side must
  // be one of this play's two.
  if ((ds == 1 || ds == 2) && IsPosition(dp)) {
    const bool offence = ds == w.play.PlayOffenseSide;
    if (offence || ds == w.play.PlayDefenseSide) {
      const CourtShape& m = offence ? sc.OlabShape[At(dp)] : sc.DlabShape[At(dp)];
      const CourtShape& m1 = offence ? sc.OlabShape[1] : sc.DlabShape[1];
      // The ball is set against the middle of the marker, using marker 1's size for whichever
      // player it is.
      const double top = m.Top + m1.Height * 0.5 - br * 0.5;
      double left = m.Left + m1.Width * 0.5 - br * 0.5;
      if (side == 2) left = m.Left + br * 0.5;
      RunBall(w, left, top, false);
      w.Pause((Setup(w.session).ChalkboardSpeed + 1) * 3);
    }
  }

  // Read after the deflection, so the exit is chosen from where the ball is now.
  const double x = sc.ZoBall.Left, y = sc.ZoBall.Top;
  // Side 1 attacks the left end and side 2 the right. The limit is drawn afresh at each call: with
  // a draw of 0.5, side 1 is near when x is below 0.3 of the width. The draw is made even when the
  // side is neither.
  auto nearAttackedEnd = [&] {
    const double u = U(w);
    if (side == 1) return x < (0.2 + 0.2 * u) * width;
    if (side == 2) return x > (0.6 + 0.2 * u) * width;
    return false;
  };
  // Both tests of a condition draw, whatever the first one gave.
  bool baseline = false;
  const bool near = nearAttackedEnd();
  const int eightInTen = Draw(w.random, 10);
  // Near the attacked end the ball usually leaves over the baseline, when the draw of ten is 8 or
  // less.
  if (near && eightInTen <= 8) baseline = true;
  const double up = 0.05 + 0.08 * U(w);
  const double low = 0.87 + 0.08 * U(w);
  // Close to the top or bottom edge the sideline is the likelier exit, so a baseline already
  // chosen may be dropped. All three draws are made before the test, so its short circuit cannot
  // skip one.
  if (y < up * height || y > low * height) {
    const int a = Draw(w.random, 2);
    const bool c = nearAttackedEnd();
    const int b = Draw(w.random, 2);
    if (a == 1 || (b == 1 && c)) baseline = false;
  }

  const double pictureHeight = height;
  double endLeft = 0, endTop = 0;
  if (!baseline) {
    endTop = 0;
    // The ball leaves by the nearer sideline, with a drawn limit between the halves: at a draw of
    // 0.5 it is the exact middle. One ball size is kept back so that the ball stays in the
    // picture.
    if (y > (0.4 + 0.2 * U(w)) * height) endTop = pictureHeight - br;
    if (side == 1) {
      // The exit lies between the attacked end and slightly behind the ball: for x = 2000 the
      // reach is 2200, and a draw of 0.5 gives 1100.
      const double reach = 1.1 * x;
      endLeft = U(w) * reach;
    } else if (side == 2) {
      const double reach = width - 1.1 * x;
      endLeft = width - U(w) * reach;
    }
  } else {
    endLeft = side == 1 ? 0 : width - br;
    const double r1 = U(w), r2 = U(w);
    // Scatters the exit up or down from the ball's height, by up to a fifth of the picture's
    // width.
    endTop = y + 0.2 * width * r1 - 0.2 * width * r2;
    // Keeps the exit away from the middle of the baseline: with height 5000 and centre 2500, an
    // end at 2600 lies within 2250 to 2750 and moves to 2850.
    if (endTop > 0.45 * height && endTop < 0.55 * height) {
      if (endTop > w.values.Geometry.CourtCentreY) endTop += 0.05 * height;
      else endTop -= 0.05 * height;
    }
  }
  endLeft = Near(endLeft);
  endTop = Near(endTop);
  // A further scatter for an end between the two edges; a ball leaving over the top edge, at 0, is
  // not moved off it.
  if (endTop > 0 && endTop < pictureHeight - br) {
    const int n = static_cast<int>(0.15 * height) + 1;
    const int plus = Draw(w.random, n);
    const int minus = Draw(w.random, n);
    endTop += plus - minus;
  }
  // The scatter can overshoot, so the end is brought back into the picture. The inner maximum
  // keeps the upper bound from falling below 0, which std::clamp does not allow.
  endTop = std::clamp(endTop, 0.0, std::max(0.0, pictureHeight - br));
  RunBall(w, endLeft, endTop, true);
  ShowOutcomeBox(w, " OUT OF BOUNDS ");
  BlinkRed(w);
}

void Violation(AnimationWork& w) {
  const SettingsRecord& set = Setup(w.session);
  CourtScene& sc = w.scene;
  if (set.SoundEffects == 1 && set.CrowdBackgroundVolume > 0)
    ScaleCrowd(w, w.game.Play.RebounderSide == 1 ? 0.85 : 1.15);
  const std::string caption = ViolationCaption(AnimationCode(w));
  // A code without a caption leaves the box with the text it had before.
  ShowOutcomeBox(w, caption.empty() ? sc.PopupPlayResultLabel.Caption : caption);
  for (int pass = 1; pass <= 10; ++pass) {
    // Each pass swaps the colour, and the tenth is red in any case, so the blinking ends on red
    // whatever colour the ball began with.
    if (pass == 10 || sc.ZoBall.BackColor == kBallShapeColor) {
      PaintBallRed(w);
    } else {
      sc.ZoBall.BackColor = kBallShapeColor;
      sc.ZoBall.BorderColor = kBallBlack;
    }
    // When turnovers are narrated the passes run without waits, so the blinking does not hold up
    // the line.
    if (set.NarrateTurnovers != 1) w.Pause((set.ChalkboardPause + 2) * 30);
  }
  PaintBallRed(w);
  Show(w);
}

// Moves label `i` of both sides to the share f of their moves, their shapes centred on them
// and the photos following.
void PlaceMarkersAt(AnimationWork& w, double f, bool photosToFront) {
  // Reads the start and end points held in FullCourt and the shape size in CourtValues, so both
  // must be set before the call; Drive does so before its loop.
  const FullCourtAnimState& a = w.play.FullCourt;
  CourtScene& sc = w.scene;
  const int W = w.values.PlayerShapeWidth, H = w.values.PlayerShapeHeight;
  for (int i = 1; i <= 5; ++i) {
    CourtLabel& o = sc.Olab[At(i)];
    CourtLabel& d = sc.Dlab[At(i)];
    o.Left = Near((1 - f) * a.OffenseLabelStartX[At(i)] + f * a.OffenseLabelEndX[At(i)]);
    o.Top = Near((1 - f) * a.OffenseLabelStartY[At(i)] + f * a.OffenseLabelEndY[At(i)]);
    d.Left = Near((1 - f) * a.DefenseLabelStartX[At(i)] + f * a.DefenseLabelEndX[At(i)]);
    d.Top = Near((1 - f) * a.DefenseLabelStartY[At(i)] + f * a.DefenseLabelEndY[At(i)]);
    if (w.values.CourtIconStyle >= 4) {
      CourtPhoto& op = sc.PlayerImage[At(i)];
      CourtPhoto& dp = sc.PlayerImage[At(i + 5)];
      op.Left = o.Left;
      op.Top = o.Top;
      dp.Left = d.Left;
      dp.Top = d.Top;
      // Each photo is followed by its own shape, and for the offence by its label, so these stay
      // above the photo.
      if (photosToFront) {
        dp.Visible = true;
        sc.BringToFront(CourtItem::PlayerImage, i + 5);
        sc.BringToFront(CourtItem::DlabShape, i);
        op.Visible = true;
        sc.BringToFront(CourtItem::PlayerImage, i);
        sc.BringToFront(CourtItem::OlabShape, i);
        sc.BringToFront(CourtItem::Olab, i);
      }
    }
    CourtShape& os = sc.OlabShape[At(i)];
    CourtShape& ds = sc.DlabShape[At(i)];
    os.Left = Near(o.Left + o.Width / 2.0 - W * 0.5);
    os.Top = Near(o.Top + o.Height / 2.0 - H * 0.5);
    ds.Left = Near(d.Left + d.Width / 2.0 - W * 0.5);
    ds.Top = Near(d.Top + d.Height / 2.0 - ds.Height * 0.5);
  }
}

// Moves the ball holder to a spot near the basket, with the defenders falling back and the ball at
// his side. It works out the end points first, then steps through them with PlaceMarkersAt.
// DriveFinish, DriveDirection, MoveStartX and MoveStartY come from PrepareLine and must be set by
// then.
void Drive(AnimationWork& w) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  FullCourtAnimState& a = w.play.FullCourt;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  const CourtGeometry& geo = v.Geometry;
  HideStatLabelsAndImages(w);
  const int driver = Marker(w.play.PassReceiverPosition);
  const int side = w.play.PlayOffenseSide;
  const double W = sc.OlabShape[1].Width, H = sc.OlabShape[1].Height;
  // Stored because PlaceMarkersAt centres the shapes with these sizes.
  v.PlayerShapeWidth = static_cast<std::int16_t>(W);
  v.PlayerShapeHeight = static_cast<std::int16_t>(H);
  v.Geometry.CourtLabelWidth = static_cast<std::int16_t>(sc.Olab[1].Width);
  v.Geometry.CourtLabelHeight = static_cast<std::int16_t>(sc.Olab[1].Height);
  a.AnimOffsets[2] = w.play.OffenseSide == 2 ? 0 : W - sc.Olab[1].Width;

  // Scales how far from the basket the drive stops: with B = 200, the 1.5 * B * D below is 150 for
  // a dunk, 300 for a layup and 750 for a drive cut off.
  const double D = a.DriveFinish == "DUNK" ? 0.5 : a.DriveFinish == "CUTOFF" ? 2.5 : 1.0;
  const double B = geo.BallRadius;
  double y = geo.CourtCentreY - sc.Olab[1].Height * 0.5;
  double x = side == 1 ? geo.CourtLeftBasketX + a.AnimOffsets[2] + 1.5 * B * D
                       : geo.CourtRightBasketX - W - a.AnimOffsets[2] - 1.5 * B * D;
  const double towardBaseline = side == 1 ? -1 : 1;
  const std::string& dir = a.DriveDirection;
  // Moves the end point off the straight line, up or down and towards the baseline. The baseline
  // directions go further both ways: H instead of 0.7 H, and 1.5 B instead of B.
  if (dir == "ABOVE" || dir == "BELOW") {
    y += (dir == "ABOVE" ? -1 : 1) * 0.7 * H * D;
    x += towardBaseline * B * D;
  } else if (dir == "ABOVE-BASELINE" || dir == "BELOW-BASELINE") {
    y += (dir == "ABOVE-BASELINE" ? -1 : 1) * H * D;
    x += towardBaseline * 1.5 * B * D;
  }
  // A fast break that ends in a three stops at the shooter's own floor spot instead of at the
  // basket. The spot is checked against the table before use.
  if (g.Play.FastbreakThree == 1 && (side == 1 || side == 2)) {
    const int slot = g.Side(side).OnCourtLineups[At(driver)];
    const int spot = slot >= 1 && slot < kGameSlots ? g.Player(side, slot).CourtSpots : 0;
    if (spot >= 0 && spot < kFloorSpots) {
      x = v.FloorSpotX[At(spot)];
      y = v.FloorSpotY[At(spot)];
    }
  }
  a.OffenseLabelEndX[At(driver)] = Near(x);
  a.OffenseLabelEndY[At(driver)] = Near(y);

  const double xd = a.OffenseLabelStartX[At(driver)];
  for (int i = 1; i <= 5; ++i) {
    int flag = 0;
    // A random slack of up to two marker widths, so a defender slightly behind the driver may fall
    // back too. It is drawn for each defender even on a fast break, where the flag is then
    // cleared.
    const int r = Draw(w.random, Near(2 * W));
    if (side == 1 && a.DefenseLabelStartX[At(i)] < xd + r) flag = 1;
    if (side == 2 && a.DefenseLabelStartX[At(i)] + W > xd - r) flag = 1;
    if (g.PlayKind == "FASTBREAK") flag = 0;
    a.TowardBasketFlags[At(i)] = static_cast<std::int16_t>(flag);
    if (flag == 1) {
      // A defender falls back by this share of his way to the basket: at a draw of 0.5 it is
      // 0.275, or 0.575 for the driver's own man. A start at 4000 and a basket at 1000 with 0.275
      // end at 3175.
      double f = 0.15 + 0.25 * U(w);
      if (i == a.MatchupDefenderPosition) f = 0.45 + 0.25 * U(w);
      a.AnimOffsets[0] = f;
      a.DefenseLabelEndX[At(i)] = Near((1 - f) * a.DefenseLabelStartX[At(i)] + f * a.BasketTargetX);
    }
  }
  const int k = LineEntry(g.Lines.PlayByPlayCutLines, w.ShownLineIndex);
  if (k > 0) {
    const int cut = Marker(k);
    a.DefenseLabelEndX[At(cut)] = Near(side == 1 ? x + 1.05 * W : x - 1.05 * W);
    a.DefenseLabelEndY[At(cut)] = Near(y);
  }

  const int distance = static_cast<int>(Length(a.MoveStartX, a.MoveStartY, x, y));
  // Steps of about 300 twips, at least 5: a distance of 3100 gives 10.8, cut to 10.
  int n = static_cast<int>(distance / 300.0 + 0.5);
  if (n < 5) n = 5;
  a.AnimStepCount = n;
  for (int step = 1; step <= n; ++step) {
    a.AnimStep = static_cast<std::int16_t>(step);
    PlaceMarkersAt(w, static_cast<double>(step) / n, true);
    a.BallLeft = sc.ZoBall.Left;
    a.BallTop = sc.ZoBall.Top;
    // Read after the markers have moved in this step, so the ball keeps up with the driver. It is
    // held at his edge facing the basket: the left one for side 1, the right one for side 2.
    const CourtShape& s = sc.OlabShape[At(driver)];
    const double top = s.Top + H * 0.5 - B * 0.5;
    const double left = side == 2 ? s.Left + v.Geometry.CourtLabelWidth - B * 0.5 : s.Left - B * 0.5;
    w.MoveBall(left, top);
    if (w.RedBallTeam()) sc.ZoBall.BackColor = kBallRed;
    sc.ZoBall.Visible = true;
    w.Pause((set.ChalkboardSpeed + 1) * 8);
  }
  w.Pause((set.ChalkboardSpeed + 1) * 30);
  BallToFront(w);
}

}  // namespace

// ---- the click to shoot ----

ClickToShootInput ClickToShootInputOf(const AnimationWork& w) {
  // Gathers the values ClickToShootDue decides on. LocalSide is filled in for an internet game and
  // otherwise keeps its default.
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  ClickToShootInput in;
  in.ShownPlayKind = Trim(g.Play.ShownPlayKind.str());
  in.ResultCode = Trim(g.ResultCode.str());
  in.BallAnimationPosition = w.values.BallAnimationPosition;
  in.KickOutShooterPosition = g.Play.KickOutShooterPosition;
  in.ClickToShoot = set.ClickToShoot;
  in.ClickToShootTeams = set.ClickToShootTeams;
  in.CoachType1 = Trim(g.Side(1).CoachTypes);
  in.CoachType2 = Trim(g.Side(2).CoachTypes);
  in.PlayOffenseSide = w.play.PlayOffenseSide;
  if (g.InternetHost || g.InternetClient) in.LocalSide = g.LocalSide;
  in.DunkShot = g.Play.DunkShot;
  in.LayupNarrated = g.Play.LayupNarrated == 1;
  in.ManualEntry = g.ManualEntryMode == 1;
  return in;
}

// The tip counts as shown once the record holds EditionYear + 1, the value MarkShotTipShown
// writes. The two must keep the same offset, or the tip would come back each time; a new edition
// year makes it due again.
bool ShotTipDue(const Settings& settings) { return settings.SettingsRecord.ShotTipEdition != settings.EditionYear + 1; }

void MarkShotTipShown(Settings& settings) {
  settings.SettingsRecord.ShotTipEdition = static_cast<std::int16_t>(settings.EditionYear + 1);
}

// ---- the drive, the ball out of bounds, the violations ----

void AnimateDrive(AnimationWork& w) { UntilNoControl(Drive, w); }

void AnimateOutOfBounds(AnimationWork& w) { UntilNoControl(OutOfBounds, w); }

std::string ViolationCaption(int code) {
  switch (code) {
    case 91: return " TRAVEL ";
    case 92: return " DOUBLE DRIBBLE ";
    case 93: return " OFFENSIVE FOUL ";
    case 94: return " SHOT CLOCK VIOLATION ";
    case 95: return " LANE VIOLATION ";
    case 98: return " 3 SECOND VIOLATION ";
    case 99: return " 5 SECOND VIOLATION ";
    default: return "";
  }
}

void AnimateViolation(AnimationWork& w) { UntilNoControl(Violation, w); }

// ---- the line driver ----

namespace {

// Plays a line that is neither a steal, a ball out of bounds nor a violation box: targets and end
// points first, then the flight that uses them, then a hold and the return to the normal colours.
void ShotSequence(AnimationWork& w, int code) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  FullCourtAnimState& a = w.play.FullCourt;
  CourtScene& sc = w.scene;
  // A drive may have moved the markers and the ball since PrepareLine saved them, so the start
  // points are taken again.
  SaveLabelPositions(sc, a);
  a.BallStartX = sc.ZoBall.Left;
  a.BallStartY = sc.ZoBall.Top;
  const int bap = w.values.BallAnimationPosition;
  // A shot replaces the target PrepareLine chose.
  if (bap == 6) SetShotBallTarget(w);
  if (g.Lines.BallPosition(w.ShownLineIndex) == 6 && (g.ShownPlayState == "OFFENSE" || g.ShownPlayState == "OFFREB"))
    AnimateDefendersCloseIn(w);
  SetReboundPositions(w);
  // A three- or five-second line tells a violation: the ball does not fly.
  if (bap >= 1 && bap <= 6 && code != 98 && code != 99) AnimateBallFlight(w);
  SaveLabelPositions(sc, a);
  for (int k = 0; k < 6; ++k) w.Pause((set.ChalkboardPause + 1) * 50);
  BallToFront(w);
  // Undoes the green or red the result may have left on the ball.
  sc.ZoBall.BackColor = w.RedBallTeam() ? kBallRed : kBallShapeColor;
  CourtWork cw(w.session, w.sizes, w.display, FullCourtServices());
  BringPlayersToFront(cw);
}

// The play's sides made whole and the line's ball holder taken.
void RepairSidesAndBall(AnimationWork& w) {
  // The order matters: equal sides are parted first, so that a missing play side is filled from
  // the corrected pair. With both at 2, the defence becomes 1.
  PlayAnimationState& p = w.play;
  if (p.OffenseSide == p.DefenseSide) p.DefenseSide = p.OffenseSide == 1 ? 2 : 1;
  if (p.PlayOffenseSide == 0) p.PlayOffenseSide = p.OffenseSide;
  if (p.PlayDefenseSide == 0) p.PlayDefenseSide = p.DefenseSide;
  const int ball = w.game.Lines.BallPosition(w.ShownLineIndex);
  // A line without a ball position keeps the holder of the line before.
  if (ball > 0) w.values.BallAnimationPosition = static_cast<std::int16_t>(ball);
}

// The part of the line before the dispatch; false when the line draws nothing.
bool PrepareLine(AnimationWork& w) {
  // Sets up what Drive and ShotSequence read: the sides, the matchup, the ball's start and target,
  // and the drive's finish and direction. It also waits for the click and runs the drive. It
  // throws AnimationStopped when the click wait ends without a click.
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  PlayAnimationState& p = w.play;
  FullCourtAnimState& a = p.FullCourt;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  const int line = w.ShownLineIndex;

  RepairSidesAndBall(w);
  // Tested after the repairs, so the sides and the ball holder are kept up to date even with the
  // chalkboard off.
  if (set.VideoChalkboard == 0) return false;

  // AwaitShotClick stores the negative line when its wait ended without a click. The mark is
  // cleared before the throw so that it does not stop a later line.
  if (p.ShotClickTakenLine == -line) {
    p.ShotClickTakenLine = 0;
    throw AnimationStopped{};
  }
  if (p.ShotClickTakenLine == line) {
    // Clicked before the line was written.
    p.ShotClickTakenLine = 0;
    p.ClickToShootActive = 1;
  } else {
    // No answer was taken ahead for this line, so the wait, if one is due, happens here.
    p.ClickToShootActive = ClickToShootDue(ClickToShootInputOf(w)) ? 1 : 0;
    if (p.ClickToShootActive == 1) {
      Show(w);
      if (!w.canvas.WaitForShotClick(g.Play.PlayBallHandler[1], p.PlayOffenseSide)) throw AnimationStopped{};
    }
  }

  const int handler = p.PassReceiverPosition;
  const int ds = p.DefenseSide;
  // Stays 0 when the side or the handler is out of range, which matches none of the defenders 1 to
  // 5 in Drive.
  a.MatchupDefenderPosition = 0;
  if ((ds == 1 || ds == 2) && handler >= 0 && handler <= 5) a.MatchupDefenderPosition = g.Side(ds).CurrentMatchups[At(handler)];
  if (g.ShownPlayState == "FREETHROW-WAIT" || g.ShownPlayState == "FREETHROW-SHOOT") p.ShotBlocked = false;
  SaveLabelPositions(sc, a);
  sc.ZoBall.BorderColor = kBallBlack;
  a.BallStartX = sc.ZoBall.Left;
  a.BallStartY = sc.ZoBall.Top;

  const int half = Near(v.Geometry.BallRadius * 0.5);
  // Two draws, one added and one taken off, vary the height at which the ball reaches the basket
  // by up to about half of BallRadius.
  const int up = Draw(w.random, half);
  const int down = Draw(w.random, half);
  a.BallTargetY = Near(w.sizes.CourtImageHeight * 0.5 - v.Geometry.BallRadius * 0.5 + up - down);
  if (p.PlayOffenseSide == 1) a.BallTargetX = Near(w.sizes.CourtPictureWidth * 10.05 / 106);
  if (p.PlayOffenseSide == 2) a.BallTargetX = Near(w.sizes.CourtPictureWidth * 94.8 / 106);
  // The basket is kept apart from the ball's target, since the target is replaced below when a
  // player is to have the ball.
  a.BasketTargetX = a.BallTargetX;
  a.BasketTargetY = a.BallTargetY;
  // BallRadius holds the ball's whole width, which is why half of it is taken off elsewhere to
  // centre the ball. The vertical target above still used the value from before.
  v.Geometry.BallRadius = static_cast<std::int16_t>(Near(sc.ZoBall.Width));
  v.Geometry.CourtLabelHeight = static_cast<std::int16_t>(sc.OlabShape[1].Height);
  v.Geometry.CourtLabelWidth = static_cast<std::int16_t>(sc.OlabShape[1].Width);
  SaveLabelPositions(sc, a);

  const int cutOff = LineEntry(g.Lines.PlayByPlayCutLines, line);
  // Later tests win: a cut-off drive overrides a dunk, and a dunk overrides the layup.
  a.DriveFinish = "LAYUP";
  if (g.Play.DunkShot) a.DriveFinish = "DUNK";
  if (cutOff > 0 || g.Play.Narration.DriveCutOff == 1) a.DriveFinish = "CUTOFF";
  // The position indexes the marker just below and the driver in Drive, so an invalid one becomes
  // 1.
  if (!IsPosition(p.PassReceiverPosition)) p.PassReceiverPosition = 1;
  const CourtShape& driverShape = sc.OlabShape[At(p.PassReceiverPosition)];
  a.MoveStartX = driverShape.Left;
  a.MoveStartY = driverShape.Top;
  DriveDirectionInput in;
  in.MoveStartX = a.MoveStartX;
  in.MoveStartY = a.MoveStartY;
  in.CourtCentreY = v.Geometry.CourtCentreY;
  in.PlayerShapeWidth = v.PlayerShapeWidth;
  in.PlayerShapeHeight = v.PlayerShapeHeight;
  in.BasketTargetY = a.BasketTargetY;
  in.CourtLeftBaselineX = v.Geometry.CourtLeftBaselineX;
  in.CourtRightBaselineX = v.Geometry.CourtRightBaselineX;
  in.DunkShot = g.Play.DunkShot;
  in.LayupNarrated = g.Play.LayupNarrated == 1;
  a.DriveDirection = ChooseDriveDirection(in, w.random);
  // A narrated layup from an angle is shown off the glass; a dunk clears the flag, even one set
  // earlier.
  if (a.DriveDirection != "STRAIGHT" && g.Play.LayupNarrated == 1) p.BankShotNarrated = 1;
  if (g.Play.DunkShot) p.BankShotNarrated = 0;

  const bool driveLine = LineEntry(g.Lines.PlayByPlayDriveLines, line) == 1;
  // A drive runs on a line marked for one, or when the ball is at the basket and the play tells of
  // a drive, cut-off, dunk, layup or fast break.
  if ((driveLine || v.BallAnimationPosition == 6) &&
      (g.PlayKind == "DRIVE" || driveLine || g.Play.Narration.DriveCutOff == 1 || g.Play.DunkShot ||
       g.Play.LayupNarrated == 1 || g.ShownPlayState == "FASTBREAK"))
    AnimateDrive(w);
  sc.ZoBall.Visible = true;

  // When a player is to have the ball, the target moves from the basket to him. This follows the
  // drive, so it uses the markers where the drive left them. Free throws keep the basket as their
  // target.
  const int holder = v.BallAnimationPosition;
  if (IsPosition(holder) && g.ShownPlayState != "FREETHROW-WAIT" && g.ShownPlayState != "FREETHROW-SHOOT") {
    const CourtShape& s = sc.OlabShape[At(holder)];
    const double br = v.Geometry.BallRadius;
    if (g.ShownPlayState == "FASTBREAK") {
      a.BallTargetY = Near(s.Top + s.Height / 2.0 - br * 0.5);
      // On a fast break the ball goes to the runner's leading edge: his right for side 2, his left
      // otherwise.
      a.BallTargetX = Near(p.PlayOffenseSide == 2 ? s.Left + s.Width - br * 0.4 : s.Left - br * 0.4);
    } else if (v.BallSpotX[At(holder)] != 0 || v.BallSpotY[At(holder)] != 0) {
      a.BallTargetX = v.BallSpotX[At(holder)];
      a.BallTargetY = v.BallSpotY[At(holder)];
    } else {
      // No ball spot laid out for him: the ball on his marker.
      a.BallTargetX = Near(s.Left + 0.5 * s.Width - 0.5 * br);
      a.BallTargetY = Near(s.Top + 0.5 * s.Height - br);
    }
  }
  return true;
}

}  // namespace

// Takes the click for a line before that line is animated and leaves the answer in
// ShotClickTakenLine, where PrepareLine finds it and does not ask again.
void AwaitShotClick(AnimationWork& w, int line) {
  const Game& g = w.game;
  PlayAnimationState& p = w.play;
  w.ShownLineIndex = line;
  if (g.Lines.BallPosition(line) < 1 && AnimationCode(w) < 1) return;
  if (Setup(w.session).VideoChalkboard == 0) return;
  // Decided on the line's own repairs, which are undone: the animations that run before the
  // line's own (the steal, the fast break) see the play as they did.
  const PlayAnimationState before = p;
  // Saved on its own because RepairSidesAndBall also changes it and it is not part of
  // PlayAnimationState.
  const std::int16_t ballBefore = w.values.BallAnimationPosition;
  RepairSidesAndBall(w);
  const bool due = ClickToShootDue(ClickToShootInputOf(w));
  // Taken before the state is put back, since the wait below needs the repaired side.
  const int offenceSide = p.PlayOffenseSide;
  p = before;
  w.values.BallAnimationPosition = ballBefore;
  if (!due) return;
  // Set after the restore, which would otherwise wipe it out.
  p.ClickToShootActive = 1;
  Show(w);
  const bool clicked = w.canvas.WaitForShotClick(g.Play.PlayBallHandler[1], offenceSide);
  p.ShotClickTakenLine = static_cast<std::int16_t>(clicked ? line : -line);
}

// Animates one line: PrepareLine sets up the shared state, then the line's code picks the steal
// caption, the ball out of bounds, the violation or the shot.
void AnimateShot(AnimationWork& w, int line) {
  const Game& g = w.game;
  w.ShownLineIndex = line;
  CourtScene& sc = w.scene;
  const int code = AnimationCode(w);
  // Without a ball position or a code the line has nothing to draw, and the state is left as it
  // was apart from ShownLineIndex.
  if (g.Lines.BallPosition(line) < 1 && code < 1) return;
  // Either exception ends this line quietly, without the final Show, and does not reach the
  // caller.
  try {
    if (!PrepareLine(w)) return;
    if (code >= 101 && code <= 105) {
      ShowStealCaption(w);
      sc.ZoBall.BackColor = kBallShapeColor;
      sc.ZoBall.BorderColor = kBallBlack;
    } else if (code == 90) {
      AnimateOutOfBounds(w);
    } else if (code >= 91 && code <= 95) {
      AnimateViolation(w);
    } else {
      // Codes 98 and 99 come here too; ShotSequence still sets the end points for them but leaves
      // out the flight.
      ShotSequence(w, code);
    }
    Show(w);
  } catch (const NoControl&) {
  } catch (const AnimationStopped&) {
  }
}

}  // namespace zo
