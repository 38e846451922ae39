/*
 * Plays a narration line on the half court and supplies ball and label routines that the
 * full-court animation shares. AnimateHalfCourtPlay decides whether a line moves the ball, then
 * AnimateHalfCourtLine runs the stages in order: ball to the shooter, drive, flight, sound,
 * bounce, colour flash. BeginPlay must run before a play's first line, since the block flag, the
 * receiver and the once-a-play sound flag live on in PlayAnimationState from line to line. Waits
 * go through Pause, which leaves by exception when the screen closes, so code after a wait may not
 * run.
 */
#include "game/animation/PlayAnimation.h"

#include <algorithm>
#include <cmath>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }
bool IsPosition(int p) { return p >= 1 && p <= 5; }
int Twips(double v) { return StoreRounded<std::int32_t>(v); }
double Distance(double x0, double y0, double x1, double y1) { return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0)); }

// A handler or target index that names no marker ends the line, as a failed control lookup did.
struct NoSuchMarker {};

// Keeps a bad number from reaching the marker arrays: the throw unwinds to AnimateHalfCourtPlay,
// which still sets the ball's closing colour and shows the frame.
int Checked(int position) {
  if (!IsPosition(position)) throw NoSuchMarker{};
  return position;
}

}  // namespace

// Working on copies lets a line change them, as a free throw clears ShotBlocked, while the game
// stays unwritten. FullCourt and TakenShotSpots are not reset here and carry over from the
// previous play.
void PlayAnimationState::BeginPlay(const Game& g) {
  ShotBlocked = g.Play.ShotBlocked;
  BankShotNarrated = g.Play.BankShotNarrated;
  PassReceiverPosition = g.Play.PassAnimationPositions[0];
  OffenseSide = g.OffenseSide;
  DefenseSide = g.DefenseSide;
  PlayOffenseSide = g.Play.PreviousOffenseSide;
  PlayDefenseSide = g.Play.PreviousDefenseSide;
  AnimationSoundPlayed = 0;
  HelpDefenderPosition = g.Play.MatchupDefenderPosition >= 1 && g.Play.MatchupDefenderPosition <= 5
                             ? g.Play.MatchupDefenderPosition
                             : 0;
  JumpBallPlayers = {0, g.Side(1).JumpBallPlayers, g.Side(2).JumpBallPlayers};
  JumpBallWinner = g.JumpBallWinner;
  ClickToShootActive = 0;
  ShotClickTakenLine = 0;
}

// The exact ball place starts from the scene, so the first move goes on from where the ball was
// last drawn. The work holds references only, so everything passed in must outlive it, and
// display.random must be set.
AnimationWork::AnimationWork(const Session& s, const CourtPictureSizes& z, CourtDisplayState& display,
                             PlayAnimationState& p, AnimationCanvas& c)
    : session(s),
      game(s.game),
      sizes(z),
      display(display),
      scene(display.scene),
      values(display.values),
      random(*display.random),
      play(p),
      canvas(c),
      BallX(display.scene.ZoBall.Left),
      BallY(display.scene.ZoBall.Top) {}

void AnimationWork::MoveBall(double left, double top) {
  BallX = left;
  BallY = top;
  scene.ZoBall.Left = Twips(left);
  scene.ZoBall.Top = Twips(top);
}

void AnimationWork::Pause(int ms) {
  canvas.ShowFrame(scene);
  if (!canvas.Sleep(std::max(0, ms))) throw AnimationStopped{};
}

bool AnimationWork::RedBallTeam() const {
  const int side = play.OffenseSide == 1 || play.OffenseSide == 2 ? play.OffenseSide : 1;
  return Trim(SideTeam(session, side).TeamType) == "A";
}

int HalfCourtFlightPauseMs(int ballSpeed) {
  // Works out to about 9.5 ms for each unit of speed: 10 gives 95 ms and 20 gives 190, so a higher
  // setting flies slower.
  return StoreRounded<std::int32_t>(ballSpeed / 3.0 * (0.01 / 0.7) * 2000.0);
}

// ---- the half court ----

namespace {

// The red ball of a type "A" team flickers white, blue and red as it flies and bounces.
void FlickerIfRedBall(AnimationWork& w) {
  if (w.RedBallTeam()) FlickerBallColor(w.scene.ZoBall, w.random);
}

// A caption at the ball for a second.
void ShowCaptionAtBall(AnimationWork& w, const std::string& caption) {
  CourtLabel& label = w.scene.PopupPlayResultLabel;
  label.Caption = caption;
  label.Width = w.canvas.CaptionWidth(caption);
  label.Left = Twips(w.BallX - label.Width / 2.0);
  label.Top = Twips(w.BallY);
  label.Visible = true;
  w.Pause(1000);
  label.Visible = false;
  w.scene.PopupPlayResultLabelShape.Visible = false;
}

// The ball centred over the label, its lower half on the label's top.
void BallOnLabel(AnimationWork& w, const CourtLabel& label) {
  const double b = w.scene.ZoBall.Width;
  w.MoveBall(label.Left + label.Width / 2.0 - b / 2.0, label.Top - b / 2.0);
}

bool IsMissCode(const GameCode& r) { return r.IsOneOf({"M", "MF", "M3", "M3F", "OFFREB", "DEFREB", "REB", "FTM"}); }
bool IsMadeCode(const GameCode& r) { return r.IsOneOf({"G", "GF", "G3", "G3F", "FTG"}); }

// The handler's drive toward the basket before the shot.
void DriveToBasket(AnimationWork& w, int handler) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  CourtScene& sc = w.scene;
  CourtLabel& label = sc.Olab[At(handler)];
  const CourtGeometry& geo = w.values.Geometry;
  const double pictureWidth = w.sizes.CourtPictureWidth;
  const double imageHeight = w.sizes.CourtImageHeight;
  const double x0 = label.Left, y0 = label.Top;
  const int moveEndX = Twips(pictureWidth * 0.5 - geo.CourtLabelWidth / 2.0);
  const int spread = w.random.RandomNumber(30);
  int moveEndY = Twips((1010.0 + spread) / 6929.0 * imageHeight + 1.5 * geo.CourtLabelHeight);
  if (g.Play.Narration.DriveCutOff == 1) {
    const double u = w.random.Next();
    moveEndY = Twips(0.35 * imageHeight + 0.2 * u);
  }
  // Runs last so that it wins over the cut-off drive: the shooter only steps up by one label
  // height.
  if (g.Play.FastbreakThree == 1) moveEndY = Twips(label.Top - geo.CourtLabelHeight);

  const int moveDistance = static_cast<int>(Distance(x0, y0, moveEndX, moveEndY));
  // One step for about 300 twips, never fewer than seven, and the fraction stays: 2400 twips give
  // 8 moves, while 2250 give 7.5, so the loop makes 7 and stops at 14/15 of the way.
  double steps = moveDistance / 300.0;
  if (steps < 7) steps = 7;
  CourtShape& shape = sc.OlabShape[At(handler)];
  CourtPhoto& photo = sc.PlayerImage[At(handler)];
  for (int i = 1; i <= steps; ++i) {
    const double left = (i * moveEndX + (steps - i) * x0) / steps;
    const double top = (i * moveEndY + (steps - i) * y0) / steps;
    label.Left = Twips(left);
    label.Top = Twips(top);
    // Tested while the photo is still at its old place, so it stays on the side of the label where
    // it stood.
    const bool photoLeftOfLabel = photo.Left < label.Left;
    shape.Left = Twips(label.Left - shape.BorderWidth / 2.0);
    shape.Top = Twips(label.Top - shape.BorderWidth / 2.0);
    if (handler != 4 && handler != 5) {
      photo.Top = label.Top;
      photo.Left = photoLeftOfLabel ? label.Left - photo.Width - 20 : label.Left + label.Width + 20;
    }
    BallOnLabel(w, label);
    if (w.RedBallTeam()) sc.ZoBall.BackColor = kBallRed;
    sc.ZoBall.Visible = true;
    w.Pause(set.BallSpeed * 7);
  }
  w.Pause(300);
}

// Where a shot ends: the basket, three tenths of the way for a blocked shot, or a scattered
// miss (a rim-out, an air ball, over the top edge for a team rebound).
void AimShot(AnimationWork& w, double sx, double sy, double w0, double& tx, double& ty) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  const GameCode& r = g.ResultCode;
  if (!IsMissCode(r)) return;
  // A blocked shot takes no scatter draws. The weights 0.7 and 0.3 belong to start and basket, so
  // from x 1000 toward 4000 the ball ends at 1900.
  if (w.play.ShotBlocked) {
    tx = 0.7 * sx + 0.3 * tx;
    ty = 0.7 * sy + 0.3 * ty;
    return;
  }
  const int side = w.play.OffenseSide == 1 || w.play.OffenseSide == 2 ? w.play.OffenseSide : 1;
  const int slot = g.Play.BallHandlerSlot;
  const StatLine season = slot >= 1 && slot <= 30 ? SidePlayer(w.session, side, slot).Stats[0] : StatLine{};
  // The added 1 keeps a player without attempts from dividing by zero. A better shooter misses by
  // less: 50 of 99 gives p 0.5 and d 150, while no makes at all gives 200.
  const double p = season.FieldGoalsMade / (season.FieldGoalsAttempted + 1.0);
  double d = static_cast<int>(200 - 100 * p);
  if (set.LockPlayerDisplays != 1) {
    const GameCode& kind = g.PlayKind;
    if (kind.IsOneOf({"DRIVE", "INSIDE", "FASTBREAK"})) {
      const double u = w.random.Next();
      d *= 0.7 * u + 0.3;
    } else if (kind == "OUTSIDE") {
      const double u = w.random.Next();
      d *= 0.5 * u + 0.5;
    } else if (kind == "THREE") {
      const double u = w.random.Next();
      d *= 0.9 * u + 0.3;
    }
  }
  const int m = Twips(d + 100);
  // Draws are kept in statements of their own because C++ does not fix the order in which operands
  // of one expression are evaluated; merging them could give other places from the same random
  // stream.
  const int left = w.random.RandomNumber(m);
  const int right = w.random.RandomNumber(m);
  // Two draws of equal range leave the sideways miss centred on the basket: with d 150 each is 1
  // to 250, so the shift stays within 249 twips either way. The upward miss is a single draw with
  // no counterpart downward.
  tx = tx - left + right;
  const int m2 = Twips(d + 50);
  const int up = w.random.RandomNumber(m2);
  ty = ty - up;

  // Both draws come before the test, so the stream moves on by two whether or not the ball rims
  // out. At p 0.5 about one miss in four is pulled back close to the basket's centre.
  const double v = w.random.Next();
  const int rimDraw = w.random.RandomNumber(2);
  if (rimDraw == 1 && v < p) {
    const int a = w.random.RandomNumber(30);
    const int b = w.random.RandomNumber(30);
    tx = w.sizes.CourtPictureWidth * 0.5 + a - b - w.scene.ZoBall.Width / 2.0 - 50;
  }

  if (g.Play.AirBall == 1) {
    const int q = Twips(w0 + 50);
    const int way = w.random.RandomNumber(3);
    if (way == 1) {
      const int ax = w.random.RandomNumber(q);
      const int ay = w.random.RandomNumber(q);
      tx = tx + w0 + ax;
      ty = ty + ay;
    } else if (way == 2) {
      const int ax = w.random.RandomNumber(q);
      const int ay = w.random.RandomNumber(q);
      tx = tx - w0 + ax;
      ty = ty - ay;
    } else {
      const int ay = w.random.RandomNumber(q);
      ty = ty + w0 + ay;
      const int a = w.random.RandomNumber(100);
      const int b = w.random.RandomNumber(100);
      tx = tx + a - b;
      if (w.random.RandomNumber(3) == 1) {
        const int c = w.random.RandomNumber(200);
        const int e = w.random.RandomNumber(200);
        tx = tx + c - e;
      }
    }
    if (g.Play.TeamRebound == 1) ty = -w0;
  }
}

// The shot's sound code: the rim, a make, a swish, a dunk, a block; none for an air ball.
int ShotSoundCode(const AnimationWork& w) {
  const Game& g = w.game;
  int code = 7;
  if (IsMadeCode(g.ResultCode)) {
    code = 43;
    if (g.Play.Narration.SwishShot == 1) code = 9;
  }
  // Later tests override earlier ones: a blocked dunk gives 31, not 8, and an air ball ends at 0
  // whatever came before.
  if (g.Play.DunkShot) code = 8;
  if (w.play.ShotBlocked) code = 31;
  if (g.Play.AirBall == 1) code = 0;
  return code;
}

void AnimateHalfCourtLine(AnimationWork& w, int position) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  CourtScene& sc = w.scene;
  CourtBall& ball = sc.ZoBall;
  const bool shotLine = position == 6;
  const GameCode& r = g.ResultCode;
  const bool freeThrowState = g.ShownPlayState.IsOneOf({"FREETHROW-WAIT", "FREETHROW-SHOOT"});

  // Measures.
  const double w0 = ball.Width;
  CourtGeometry& geo = w.values.Geometry;
  // DriveToBasket reads this label size, so it has to be refreshed before the drive is run.
  geo.CourtLabelHeight = StoreRounded<std::int16_t>(sc.OlabShape[1].Height);
  geo.CourtLabelWidth = StoreRounded<std::int16_t>(sc.OlabShape[1].Width);
  const int basketDraw = w.random.RandomNumber(20);
  const double basketTop = (1020.0 + basketDraw) / 6929.0 * w.sizes.CourtImageHeight;

  // The ball to the shooter, and his drive.
  if (shotLine && !(r == "FTG" || r == "FTM")) {
    BallOnLabel(w, sc.Olab[At(Checked(w.play.PassReceiverPosition))]);
    ball.Visible = true;
  }
  const bool drive = g.PlayKind == "DRIVE" || g.Play.Narration.DriveCutOff == 1 || g.Play.DunkShot ||
                     g.Play.LayupNarrated == 1 || g.ShownPlayState == "FASTBREAK";
  if (shotLine && drive) DriveToBasket(w, Checked(w.play.PassReceiverPosition));

  // The flight's start and end.
  ball.Visible = true;
  // Read only now, because the drive has moved the ball and the flight starts from where it ended.
  const double sx = w.BallX, sy = w.BallY;
  double tx = sx, ty = sy;
  if (position < 6) {
    const CourtLabel& label = sc.Olab[At(Checked(w.play.PassReceiverPosition))];
    if (freeThrowState) {
      tx = label.Left + label.Width / 2.0 - 0.4 * ball.Width;
      ty = label.Top - 0.4 * w0;
      // Cleared for the rest of the play, or the BLOCKED caption below would show over the free
      // throws.
      w.play.ShotBlocked = false;
    } else {
      tx = label.Left - 0.4 * w0;
      ty = label.Top - 0.4 * w0;
    }
  }
  if (r == "ST") ShowCaptionAtBall(w, " STEAL ");
  if (r == "TO") ShowCaptionAtBall(w, " TURNOVER ");
  if (shotLine) {
    tx = w.sizes.CourtPictureWidth * 0.5 - ball.Width / 2.0;
    ty = basketTop;
    AimShot(w, sx, sy, w0, tx, ty);
  }

  // The flight, in moves of two steps.
  const double pictureWidth = w.sizes.CourtPictureWidth, pictureHeight = w.sizes.CourtPictureHeight;
  const int diagonal = static_cast<int>(std::sqrt(pictureWidth * pictureWidth + pictureHeight * pictureHeight));
  const int length = static_cast<int>(Distance(sx, sy, tx, ty));
  // The step count is the flight's length as a percentage of the picture's diagonal: 2500 of 10000
  // twips gives 25. A zero diagonal gives 0, which the clamp raises to 5, so the divisions below
  // never see zero.
  double steps = diagonal > 0 ? 100.0 * length / diagonal : 0;
  if (shotLine && w.play.ShotBlocked) steps = 0.3 * steps;
  steps = std::clamp(steps, 5.0, 100.0);
  const double dx = (tx - sx) / steps, dy = (ty - sy) / steps;
  const int h0 = ball.Width;
  const int passMs = HalfCourtFlightPauseMs(set.BallSpeed);
  for (int i = 1; i <= steps; i += 2) {
    FlickerIfRedBall(w);
    w.MoveBall(w.BallX + 2 * dx, w.BallY + 2 * dy);
    // Drops the last wait of a shot when i lands exactly on the count, as with the minimum of 5,
    // so the sound follows without a further pause.
    if (!(shotLine && i == steps)) w.Pause(passMs);
  }
  ball.Width = h0;

  // The shot's sound, once a play.
  if (shotLine && w.play.AnimationSoundPlayed == 0 && set.SoundEffects == 1 && set.CourtSoundVolume != 0) {
    w.play.AnimationSoundPlayed = 1;
    w.LineSoundCode = ShotSoundCode(w);
    if (w.LineSoundCode > 0) w.canvas.PlaySound(w.LineSoundCode);
  }
  if (w.play.ShotBlocked) ShowCaptionAtBall(w, " BLOCKED ");

  // Settle.
  w.Pause(10);
  w.Pause(10);
  ball.Width = Twips(w0);

  // The missed ball bounces away from the basket.
  if (g.Play.AirBall != 1 &&
      r.IsOneOf({"M", "MF", "M3", "M3F", "OFFREB", "DEFREB", "LOOSE-OFF", "LOOSE-DEF", "REB", "FTM"})) {
    // Sideways drift is at most 19 twips a move and the fall is 11 to 29, so a fall of 20 takes
    // the ball 1000 twips down over 50 moves. The draws come before the block and position tests
    // and use up the stream even when no bounce is shown.
    const int a = w.random.RandomNumber(20);
    const int b = w.random.RandomNumber(20);
    double rx = a - b;
    const int c = w.random.RandomNumber(15);
    const int e = w.random.RandomNumber(5);
    double ry = 15 + c - e;
    if (g.Play.DunkShot || g.Play.LayupNarrated == 1) {
      rx /= 2;
      ry /= 2;
    }
    if (!w.play.ShotBlocked && w.values.BallAnimationPosition > 5) {
      for (int k = 0; k < 50; ++k) {
        FlickerIfRedBall(w);
        w.MoveBall(w.BallX + rx, w.BallY + ry);
        w.Pause(12);
      }
      w.Pause(1500);
    }
  }
  w.Pause(0);
  w.Pause(50);

  // The colour flashes of a made and of a blocked shot.
  if (shotLine && (r.starts_with("G") || r == "FTG" || g.Play.Narration.ShotGoodNarrated == 1)) {
    if (set.HalfCourtGreenBall == 1) {
      ball.BackColor = kBallGreen;
      w.canvas.ShowFrame(sc);
    }
    w.Pause(0);
    w.Pause(1500);
    ball.BackColor = kBallShapeColor;
    ball.Visible = true;
  }
  if (shotLine && w.play.ShotBlocked && set.HalfCourtGreenBall == 1) {
    ball.BackColor = kBallBlack;
    w.Pause(1000);
    ball.BackColor = kBallShapeColor;
  }
}

}  // namespace

void AnimateHalfCourtPlay(AnimationWork& w, int n) {
  const Game& g = w.game;
  const int position = g.Lines.BallPosition(n);
  if (position == 0) return;
  // Of a run of lines with the same position only the last is drawn: 3, 3, 6 moves the ball on the
  // second and third line.
  if (position == g.Lines.BallPosition(n + 1)) return;
  w.values.BallAnimationPosition = static_cast<std::int16_t>(position);
  if (Setup(w.session).BallMovement == 0) return;
  if (g.ShownPlayState == "FASTBREAK" && position != 6) return;
  try {
    AnimateHalfCourtLine(w, position);
  } catch (const AnimationStopped&) {
    return;  // the screen closed: nothing more is drawn
  } catch (const NoSuchMarker&) {
    // falls through to the end colour
  }
  w.values.BallAnimationPosition = static_cast<std::int16_t>(position);
  w.scene.ZoBall.BackColor = w.RedBallTeam() ? kBallRed : kBallShapeColor;
  w.canvas.ShowFrame(w.scene);
}

// ---- shared full-court routines ----

void SaveLabelPositions(const CourtScene& scene, FullCourtAnimState& a) {
  // With start and end equal a label stays put during the next move, so a caller needs to set new
  // ends only for the labels that should travel.
  for (int i = 1; i <= 5; ++i) {
    const CourtLabel& o = scene.Olab[At(i)];
    a.OffenseLabelStartX[At(i)] = o.Left;
    a.OffenseLabelStartY[At(i)] = o.Top;
    a.OffenseLabelEndX[At(i)] = o.Left;
    a.OffenseLabelEndY[At(i)] = o.Top;
    const CourtLabel& d = scene.Dlab[At(i)];
    a.DefenseLabelStartX[At(i)] = d.Left;
    a.DefenseLabelStartY[At(i)] = d.Top;
    a.DefenseLabelEndX[At(i)] = d.Left;
    a.DefenseLabelEndY[At(i)] = d.Top;
  }
}

std::string ChooseDriveDirection(const DriveDirectionInput& in, RandomSource& displayRandom) {
  const double y0 = in.MoveStartY, x0 = in.MoveStartX, c = in.CourtCentreY;
  const double h = in.PlayerShapeHeight, wd = in.PlayerShapeWidth;
  // Dunks and layups skip this band and so are never STRAIGHT. With centre 3000 and height 400,
  // tops from 2400 to 3400 go straight, those under 2000 must go ABOVE, those over 3600 must go
  // BELOW, and the ones between keep the random side.
  if (!in.DunkShot && !in.LayupNarrated && c - 1.5 * h <= y0 && y0 <= c + h) return "STRAIGHT";
  std::string direction = "ABOVE";
  if (displayRandom.RandomNumber(2) == 1) direction = "BELOW";
  // x0 is the shape's left edge, so 2.5 widths on the right and 1.5 on the left leave the same gap
  // between shape and baseline.
  const bool nearBaseline = x0 < in.CourtLeftBaselineX + 1.5 * wd || x0 > in.CourtRightBaselineX - 2.5 * wd;
  if (y0 < Twips(c - 2.5 * h)) {
    direction = "ABOVE";
    if (y0 < in.BasketTargetY - wd && nearBaseline) direction = "ABOVE-BASELINE";
    return direction;
  }
  if (y0 > Twips(c + 1.5 * h)) {
    direction = "BELOW";
    if (y0 > in.BasketTargetY + h && nearBaseline) direction = "BELOW-BASELINE";
  }
  return direction;
}

void FlickerBallColor(CourtBall& ball, RandomSource& displayRandom) {
  const int r = displayRandom.RandomNumber(10);
  if (r == 1) ball.BackColor = kBallWhite;
  else if (r == 2) ball.BackColor = kBallBlue;
  else if (r == 3) ball.BackColor = kBallRed;
}

// ---- the ball to its handler ----

void StepBallTo(AnimationWork& w, double tx, double ty) {
  const int speed = Setup(w.session).ChalkboardSpeed;
  const int stepLength = 100;
  const double d = Distance(w.BallX, w.BallY, tx, ty);
  int n = static_cast<int>(std::floor(d / stepLength + 0.5));
  if (n < 1) n = 1;
  FullCourtAnimState& a = w.play.FullCourt;
  for (int i = 1; i <= n; ++i) {
    // f applies to what is left, not to the whole way: over 300 twips the three steps end at 100,
    // about 233 and 300. The last f is 1, which brings the ball to the target whatever the count.
    const double f = static_cast<double>(i) / n;
    const double deltaX = tx - w.BallX, deltaY = ty - w.BallY;
    a.BallLeft = Twips(w.BallX);
    a.BallTop = Twips(w.BallY);
    w.MoveBall(w.BallX + f * deltaX, w.BallY + f * deltaY);
    w.Pause((speed + 1) * 3);
  }
}

void PlaceBallWithHandler(AnimationWork& w) {
  const Game& g = w.game;
  if (g.QuickPlayMode == 1) return;
  const int lob = g.Play.LobReceiverPosition;
  const int p = lob > 0 ? lob : g.Play.BallHandlerPosition;
  if (!IsPosition(p)) return;  // names no marker: the ball stays
  const CourtShape& s = w.scene.OlabShape[At(p)];
  const CourtValues& v = w.values;
  const double r = v.Geometry.BallRadius;
  const int tx = Twips(s.Left + 0.5 * v.PlayerShapeWidth - 0.5 * r);
  const int ty = Twips(s.Top + 0.5 * v.PlayerShapeHeight - r);
  // A closed screen is swallowed here, so callers need not catch AnimationStopped; the ball stays
  // at the last step taken.
  try {
    StepBallTo(w, tx, ty);
  } catch (const AnimationStopped&) {
  }
}

}  // namespace zo
