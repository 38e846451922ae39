// The full-court ball flight, the shot's result and the drop off the glass.
#include "game/sounds/ActionSounds.h"
#include "game/animation/FullCourtShot.h"
#include "game/animation/FullCourtShotSteps.h"
#include "game/GameDisplay.h"

namespace zo {

using namespace fullcourt;

CaptionColours ScoreLabelColours(const Session& s, int side) {
  // The scoreboard's model is empty while a play's lines are shown; the colours are the labels'.
  if (side != 1 && side != 2) return {};
  const TeamColors c = ScoreLabelColors(s, side);
  return {c.fore, c.back};
}

// Fills the popup label and lays its shape under it. The width is measured from the new text
// before the shape copies it; Left and Top stay where the label already stood.
void ShowResultCaption(AnimationWork& w, const std::string& text, int side) {
  CourtLabel& label = w.scene.PopupPlayResultLabel;
  CourtShape& shape = w.scene.PopupPlayResultLabelShape;
  label.Caption = text;
  label.Width = w.canvas.CaptionWidth(text);
  const CaptionColours c = ScoreLabelColours(w.session, side);
  shape.BackColor = c.back;
  label.ForeColor = c.fore;
  shape.Width = label.Width;
  shape.Height = label.Height;
  shape.Left = label.Left;
  shape.Top = label.Top;
  label.Visible = true;
  shape.Visible = true;
}

// ---- the drop off the glass ----

namespace {

// Lets the ball fall from where it stands to the basket, a miss landing slightly off it, and then
// plays the matching sound.
void BankDrop(AnimationWork& w) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  FullCourtAnimState& a = w.play.FullCourt;
  const int speed = set.ChalkboardSpeed;
  for (int k = 0; k < 3; ++k) w.Pause((speed + 1) * 2);
  const double x0 = w.scene.ZoBall.Left, y0 = w.scene.ZoBall.Top;
  const double width = w.sizes.CourtPictureWidth;
  double dropY = Near(w.sizes.CourtImageHeight / 2.0 - w.scene.ZoBall.Width / 2.0);
  // The drop point is a share of the picture's width: at 10600 wide it is 1005 for side 1 and 9480
  // for side 2. For another side the BallDropX from before stays.
  if (w.play.PlayOffenseSide == 1) a.BallDropX = Near(10.05 / 106 * width);
  if (w.play.PlayOffenseSide == 2) a.BallDropX = Near(94.8 / 106 * width);
  double dx = a.BallDropX;
  const bool missed = !IsMadeResult(g.ResultCode.str());
  if (missed) {
    const double br = w.values.Geometry.BallRadius;
    // The difference of two draws can push a miss either way. Each pair is drawn in its own
    // statement, x before y, which fixes the order in which the random numbers are used.
    const double r1 = U(w), r2 = U(w);
    dx = Near(dx + br * (r1 - r2) / 2);
    const double r3 = U(w), r4 = U(w);
    dropY = Near(dropY + br * (r3 - r4) / 2);
  }
  a.BallDropX = Near(dx);
  a.BallDropY = Near(dropY);
  a.AnimationSteps = static_cast<std::int16_t>(Near(Length(x0, y0, dx, dropY)));
  // About one step for every 83 twips: a distance of 400 gives 4.8 + 0.5, cut to 5. The minimum of
  // 1 keeps the division by n valid when the ball is already there.
  int n = static_cast<int>(a.AnimationSteps * 1.2 / 100 + 0.5);
  if (n < 1) n = 1;
  a.AnimStepCount = n;
  for (int i = 1; i <= n; ++i) {
    a.AnimStep = static_cast<std::int16_t>(i);
    const double f = static_cast<double>(i) / n;
    a.BallLeft = w.scene.ZoBall.Left;
    a.BallTop = w.scene.ZoBall.Top;
    w.MoveBall(Near((1 - f) * x0 + f * dx), Near((1 - f) * y0 + f * dropY));
    // A step that rounds to the same place needs no wait, and neither does the last one.
    const bool moved = w.scene.ZoBall.Left != a.BallLeft || w.scene.ZoBall.Top != a.BallTop;
    if (moved && i < n) w.Pause((speed + 1) * 2);
  }
  if (set.SoundEffects == 1) {
    w.play.AnimationSoundPlayed = 1;
    w.LineSoundCode = missed ? 7 : 9;
    w.canvas.PlaySound(w.LineSoundCode);
  }
  BallToFront(w);
}

}  // namespace

void AnimateBankShotDrop(AnimationWork& w) { BankDrop(w); }

// ---- the result ----

namespace {

// Reads the result as set for this line by Flight, which may differ from the game's ResultCode.
// The narration's flag counts as made too, whatever the code says.
bool MadeByResult(const AnimationWork& w) {
  const std::string& r = w.play.FullCourt.AnimResultCode;
  return r.starts_with("G") || r == "FTG" || w.game.Play.Narration.ShotGoodNarrated == 1;
}

}  // namespace

// Shows what became of the flight, in this order: the block, the sound, the drop off the glass,
// the rebound, the crowd, then the caption of a made shot. AnimationSoundPlayed is shared by these
// steps and keeps the shot sound from being added to one already played.
void ShowShotResult(AnimationWork& w) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  FullCourtAnimState& a = w.play.FullCourt;
  CourtBall& ball = w.scene.ZoBall;
  const std::string& r = a.AnimResultCode;
  // Position 6 stands for the basket; 1 to 5 are the players' markers.
  const bool atBasket = w.values.BallAnimationPosition == 6;
  const bool blocked = w.play.ShotBlocked;

  if (blocked && atBasket) {
    if (set.SoundEffects == 1) {
      w.LineSoundCode = 31;
      w.play.AnimationSoundPlayed = 1;
      w.canvas.PlaySound(31);
    }
    // The caption needs a side for its name and colours, so a missing one is taken from the play's
    // current defence.
    if (w.play.PlayDefenseSide == 0) w.play.PlayDefenseSide = w.play.DefenseSide;
    const int d = w.play.PlayDefenseSide;
    ShowResultCaption(w, " BLOCKED - " + CaptionName(w.session, d, g.Play.BlockerSlot) + " ", d);
    // Ten changes of colour with a pause after each. The normal colours are put back afterwards,
    // whichever colour the ball started with.
    for (int k = 0; k < 10; ++k) {
      if (ball.BackColor == kBallShapeColor) {
        ball.BackColor = kBallRed;
        ball.BorderColor = kBallWhite;
      } else {
        ball.BackColor = kBallShapeColor;
        ball.BorderColor = kBallBlack;
      }
      w.Pause((set.ChalkboardPause + 2) * 30);
    }
    ball.BackColor = kBallShapeColor;
    ball.BorderColor = kBallBlack;
  }

  if (set.SoundEffects == 1 && atBasket && w.play.AnimationSoundPlayed == 0 && !blocked && set.CourtSoundVolume != 0) {
    w.play.AnimationSoundPlayed = 1;
    // Later tests override earlier ones: a dunk replaces the swish or plain basket, a bank shot
    // replaces the dunk, and an air ball replaces them all with 0, which plays nothing.
    int code = IsMadeResult(r) ? (g.Play.Narration.SwishShot == 1 ? 9 : 43) : 7;
    if (g.Play.DunkShot) code = 8;
    if (w.play.BankShotNarrated == 1) code = 41;
    if (g.Play.AirBall == 1) code = 0;
    w.LineSoundCode = code;
    if (code > 0) w.canvas.PlaySound(code);
  }

  if (!blocked && atBasket && w.play.BankShotNarrated == 1) AnimateBankShotDrop(w);
  // Comes after the bank drop, so a banked miss rebounds from where the drop left the ball.
  if (atBasket && !IsMadeResult(r)) AnimateRebound(w);

  const bool made = MadeByResult(w);
  const bool missed = r.starts_with("M") || r == "FTM";
  if (set.SoundEffects == 1 && atBasket && set.CrowdBackgroundVolume > 0) {
    // A factor of 1 leaves the level alone. Side 2 is the home side: its three gives 2.5, another
    // basket 2, a miss 0.7. For the visitors a three halves the noise and a miss raises it by
    // half.
    double k = 1;
    if (w.play.PlayOffenseSide == 2) {
      if (made) k = r.starts_with("G3") ? 2.5 : 2;
      else if (missed) k = 0.7;
    } else if (w.play.PlayOffenseSide == 1) {
      // A visiting two, dunk or free throw leaves the crowd as it is.
      if (made) k = r.starts_with("G3") ? 0.5 : 1;
      else if (missed) k = 1.5;
    }
    ScaleCrowd(w, k);
  }

  const bool ballAtBasket = g.Lines.BallPosition(w.ShownLineIndex) == 6 || atBasket;
  // A ball that is already green has had its basket shown, so the colour and caption are not
  // repeated.
  if (ballAtBasket && ball.BackColor != kBallGreen && made) {
    if (set.FullCourtGreenBall == 1) {
      ball.BackColor = kBallGreen;
      w.canvas.ShowFrame(w.scene);
    }
    if (w.play.PlayOffenseSide == 0) w.play.PlayOffenseSide = w.play.OffenseSide;
    const int o = w.play.PlayOffenseSide;
    const std::string name = CaptionName(w.session, o, g.Play.BallHandlerSlot);
    // Builds the text with one space before any "And 1" and none before the mark: a three with a
    // foul reads " 3 NAME And 1! ", without one " 3 NAME! ".
    auto caption = [&](const std::string& head, bool andOne) {
      std::string text = head + name + " ";
      if (andOne) text += "And 1";
      text = RTrim(text) + "! ";
      ShowResultCaption(w, text, o);
    };
    // A two that is not a dunk gets no caption.
    if (r.starts_with("G3")) caption(" 3 ", r == "G3F");
    if (r.starts_with("G") && g.Play.DunkShot) caption(" DUNK - ", r == "GF");
    // Neither crowd reaction nor spoken result fills the time here, so six pauses keep the basket
    // on screen.
    const bool crowdHeard = set.CrowdReactionVolume > 0 && set.SoundEffects != 0;
    const bool spoken = set.NarrateShotResults == 1 && set.Narrator == 1;
    if (!crowdHeard && !spoken)
      for (int k = 0; k < 6; ++k) w.Pause((set.ChalkboardPause + 1) * 100);
  }
}

// ---- the flight ----

namespace {

bool IsFouledShot(const std::string& r) { return r == "GF" || r == "MF" || r == "G3F" || r == "M3F"; }

// Sets all ten markers to the share g of their way: at 0 they stand on their start points, at 1 on
// their end points. Positions are worked out from the saved ends each time, so rounding does not
// add up over the steps.
void PlaceLabels(AnimationWork& w, double g) {
  FullCourtAnimState& a = w.play.FullCourt;
  CourtScene& sc = w.scene;
  const bool photos = w.values.CourtIconStyle >= 4;
  const double psw = w.values.PlayerShapeWidth, psh = w.values.PlayerShapeHeight;
  for (int i = 1; i <= 5; ++i) {
    const std::size_t k = At(i);
    CourtLabel& o = sc.Olab[k];
    CourtLabel& d = sc.Dlab[k];
    o.Left = Near((1 - g) * a.OffenseLabelStartX[k] + g * a.OffenseLabelEndX[k]);
    o.Top = Near((1 - g) * a.OffenseLabelStartY[k] + g * a.OffenseLabelEndY[k]);
    d.Left = Near((1 - g) * a.DefenseLabelStartX[k] + g * a.DefenseLabelEndX[k]);
    d.Top = Near((1 - g) * a.DefenseLabelStartY[k] + g * a.DefenseLabelEndY[k]);
    if (photos) {
      CourtPhoto& po = sc.PlayerImage[k];
      CourtPhoto& pd = sc.PlayerImage[At(i + 5)];
      po.Left = o.Left;
      po.Top = o.Top;
      pd.Left = d.Left;
      pd.Top = d.Top;
      pd.Visible = true;
      // The photo comes forward first and the shape after it, which leaves the shape on top of the
      // photo.
      sc.BringToFront(CourtItem::PlayerImage, i + 5);
      sc.BringToFront(CourtItem::DlabShape, i);
      po.Visible = true;
      sc.BringToFront(CourtItem::PlayerImage, i);
      sc.BringToFront(CourtItem::OlabShape, i);
    }
    CourtShape& os = sc.OlabShape[k];
    // Centres the shape on its label: a label at 1000 with width 200 and a shape 300 wide give
    // 1100 - 150 = 950.
    os.Left = Near(o.Left + o.Width / 2.0 - psw / 2);
    os.Top = Near(o.Top + o.Height / 2.0 - psh / 2);
    CourtShape& ds = sc.DlabShape[k];
    ds.Left = Near(d.Left + d.Width / 2.0 - psw / 2);
    ds.Top = Near(d.Top + d.Height / 2.0 - ds.Height / 2.0);
    // The blocker is raised above the other markers, then the ball above him.
    if (w.play.ShotBlocked && i == w.game.Play.BlockerPosition) {
      sc.BringToFront(CourtItem::DlabShape, i);
      sc.BringToFront(CourtItem::Dlab, i);
      BallToFront(w);
    }
  }
}

void PlayWhistle(AnimationWork& w) {
  const SettingsRecord& set = Setup(w.session);
  // The draw varies the loudness: a setting of 50 and a draw of 0.5 give 0.6 * 50 = 30. A result
  // of zero or less becomes 1, so the whistle is still played.
  double volume = (0.4 * U(w) + 0.4) * set.WhistleVolume;
  if (volume <= 0) volume = 1;
  volume = std::clamp(volume, 0.0, 100.0);
  const int slot = Draw(w.random, 10) - 1;
  const std::string file = SoundTableName(w.session, 11, slot) + ".mp3";
  w.canvas.PlayWhistle(SoundFileInFolder(w.session, file), Near(volume));
  w.Pause(0);
}

// Flies the ball from where it is to BallTargetX and BallTargetY while the markers move to their
// end points, then calls ShowShotResult. The target must be set beforehand. Each early return
// skips the result as well as the flight.
void Flight(AnimationWork& w) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  FullCourtAnimState& a = w.play.FullCourt;
  CourtScene& sc = w.scene;
  CourtBall& ball = sc.ZoBall;
  const int line = w.ShownLineIndex;

  const GameCode& result = g.ResultCode;
  if (result == "OF" || result.starts_with("IN-") || g.ManualEntryMode == 1) return;
  // The put-back's own line is a shot, so the ball goes to the basket whoever held it.
  if (g.Play.PutBackLine == line) w.values.BallAnimationPosition = 6;
  a.AnimResultCode = result.str();
  // On a line before the put-back the first shot is shown as a miss, whatever the play's final
  // result is.
  if (!g.Play.PutBackResult.empty() && line < g.Play.PutBackLine) a.AnimResultCode = "M";
  // Marker 1 gives the size used for all of them; PlaceLabels centres the shapes with it.
  w.values.PlayerShapeWidth = static_cast<std::int16_t>(sc.OlabShape[1].Width);
  w.values.PlayerShapeHeight = static_cast<std::int16_t>(sc.OlabShape[1].Height);
  w.values.Geometry.CourtLabelWidth = static_cast<std::int16_t>(sc.Olab[1].Width);
  w.values.Geometry.CourtLabelHeight = static_cast<std::int16_t>(sc.Olab[1].Height);
  HideStatLabelsAndImages(w);
  // The clamp keeps the index inside the table. A code of 90 or more marks a line without a
  // flight.
  if (g.Lines.PlayByPlayAnimationCodes[At(std::clamp(line, 0, static_cast<int>(g.Lines.PlayByPlayAnimationCodes.size()) - 1))] >= 90)
    return;
  const int bap = w.values.BallAnimationPosition;
  if (g.ShownPlayState == "OFFREB" && bap != g.Play.BallHandlerPosition && bap != 6) return;
  ball.BorderColor = bap == 6 ? kBallWhite : kBallBlack;
  // A zero coordinate is taken as no target.
  if (a.BallTargetX == 0 || a.BallTargetY == 0) return;
  if (w.values.CourtIconStyle >= 4) {
    // Counted down so that photo 1 ends up in front. The labels are hidden in photo style, and the
    // ball is raised last to stay visible.
    for (int k = 10; k >= 1; --k) sc.BringToFront(CourtItem::PlayerImage, k);
    for (int k = 1; k <= 5; ++k) sc.Olab[At(k)].Visible = sc.Dlab[At(k)].Visible = false;
    BallToFront(w);
  }
  a.BallStartX = ball.Left;
  a.BallStartY = ball.Top;
  const int shownBall = g.Lines.BallPosition(line);
  if (g.ShownPlayState == "FASTBREAK" && IsPosition(shownBall)) {
    const int o = w.play.PlayOffenseSide;
    // On a fast break the ball goes on to a player only if his slot is marked as a runner; a slot
    // outside the table ends the flight too.
    const int slot = o == 1 || o == 2 ? g.Side(o).OnCourtLineups[At(shownBall)] : 0;
    if (slot < 0 || slot >= static_cast<int>(g.Play.FastbreakRunners.size()) || g.Play.FastbreakRunners[At(slot)] != 1)
      return;
  }
  const bool jumpShot = g.Play.ShownPlayKind.IsOneOf({"OUTSIDE", "THREE"});
  const bool homeCrowd = set.SoundEffects == 1 && set.CrowdBackgroundVolume > 0 && w.play.PlayOffenseSide == 2 && jumpShot;
  if (homeCrowd) {
    const bool three = a.AnimResultCode.starts_with("M3") || a.AnimResultCode.starts_with("G3");
    ScaleCrowd(w, three ? 1.6 : 1.3, 10);
  }
  // The width before the flight, from which each step's size is worked out and which is put back
  // at the end.
  const int w0 = ball.Width;

  a.AnimationSteps = static_cast<std::int16_t>(Near(Length(a.BallStartX, a.BallStartY, a.BallTargetX, a.BallTargetY)));
  // About one unit per 100 twips and at least 5, then half as many steps again: a distance of 1240
  // gives 12.9, cut to 12, and n = 18.
  int base = static_cast<int>(a.AnimationSteps / 100.0 + 0.5);
  if (base < 1) base = 1;
  if (w.play.ShotBlocked && base < 3) base = 3;
  if (base < 5) base = 5;
  const double n = 1.5 * base;
  a.AnimStepCount = n;
  // The step at which the ball looks largest, a little past three tenths of the flight.
  const double apex = 0.3 * n + 0.2 * U(w);
  // Drawn once before the loop, so a fouled shot's whistle falls in the first half of the flight.
  const int whistleStep = Draw(w.random, static_cast<int>(0.5 * n));

  // A pass across more than 45 percent of the picture's width runs without the per-step waits and
  // without a change of size.
  const bool longPass = IsPosition(shownBall) && std::abs(a.BallStartX - a.BallTargetX) > 0.45 * w.sizes.CourtPictureWidth;
  for (int step = 1; step <= n; ++step) {
    a.AnimStep = static_cast<std::int16_t>(step);
    if (w.values.BallAnimationPosition == 6 && !w.canvas.WhistleSounded() && set.SoundEffects == 1 &&
        set.WhistleVolume > 0 && step == whistleStep && IsFouledShot(a.AnimResultCode))
      PlayWhistle(w);
    if (set.SoundEffects == 1 && w.values.BallAnimationPosition == 6 && set.CrowdBackgroundVolume > 0 &&
        w.play.PlayOffenseSide == 2 && jumpShot)
      ScaleCrowd(w, 1.05, 2);
    PlaceLabels(w, step / n);
    // The ball runs slightly ahead of the markers early on: with n = 18, step 5 gives 0.278 + 0.06
    // and step 6 gives 0.333 + 0.03; from step 11 the two agree.
    double f = step / n;
    if (step < 0.3 * n) f += 0.03;
    if (step < 0.6 * n) f += 0.03;
    a.AnimFraction = f;
    a.BallLeft = ball.Left;
    a.BallTop = ball.Top;
    w.MoveBall(Near((1 - f) * a.BallStartX + f * a.BallTargetX), Near((1 - f) * a.BallStartY + f * a.BallTargetY));
    if (!longPass) {
      double pace = 1;
      if (g.GameState.starts_with("FREE") || w.values.BallAnimationPosition == 6) {
        double size;
        // The ball grows to 1.5 times its width at the apex and shrinks back to 1, as if rising
        // towards the viewer. The waits lengthen from 0.7 to 1.3 of the normal pace. With n = 18
        // and an apex of 5.4, step 5 has size 1.46 and step 18 size 1.
        if (step <= apex) {
          pace = std::min(0.7 + 0.3 * step / apex, 1.0);
          size = 1 + 0.5 * step / apex;
        } else {
          pace = std::max(1 + 0.3 * (step - apex) / (n - apex), 1.0);
          size = 1.5 - 0.5 * (step - apex) / (n - apex);
        }
        size = std::clamp(size, 1.0, 1.5);
        ball.Width = Near(size * w0);
      }
      if (step != n) w.Pause(Near((set.ChalkboardSpeed + 1) * 1.5 * pace));
      if (w.RedBallTeam()) FlickerBallColor(ball, w.random);
      BallToFront(w);
    }
    if (step == static_cast<int>(n / 2) + 1) w.Pause(0);
  }
  w.Pause(0);
  // Must precede ShowShotResult, since the bank drop places the ball by its width.
  ball.Width = w0;
  ShowShotResult(w);
}

}  // namespace

void AnimateBallFlight(AnimationWork& w) { UntilNoControl(Flight, w); }

}  // namespace zo
