// The formations of the half court (fast-break lanes, the free-throw set), the ball, the name
// labels of the full court, and the closing steps of a redraw.
#include <cmath>
#include <cstdlib>

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/court/CourtSceneSteps.h"

namespace zo {

namespace {

// A negative k would turn into a huge index here, so slots that may be missing are range-checked
// before they reach this helper.
std::size_t At(int k) { return static_cast<std::size_t>(k); }

// Position arrays are indexed from 1 to 5. Zero or any other number stands for no player, and
// callers then leave the ball or the markers alone.
bool IsPosition(int p) { return p >= 1 && p <= 5; }

// The three fast-break lanes, filled centre, right, left, then centre and right again.
double LaneX(const CourtWork& w, int k) {
  // k is the order of arrival in the formation, not the court position. With W = 1000 and LW =
  // 200, the first label starts at 400, the second at 720 and the third at 80; the fourth goes
  // back to 400 and the fifth to 720.
  const double W = w.sizes.CourtPictureWidth, LW = w.values.Geometry.CourtLabelWidth;
  switch (k) {
    case 2:
    case 5: return W - 1.4 * LW;
    case 3: return 0.4 * LW;
    default: return W / 2 - LW / 2;
  }
}

}  // namespace

// Lanes are handed out by counting only the flagged runners, so they fill without gaps: if just
// positions 2 and 5 run, 2 takes the centre and 5 the right lane. Players without the flag are not
// moved.
void PlaceCourtPlayers(CourtWork& w) {
  const PlayState& play = w.game.Play;
  const double H = w.sizes.CourtPictureHeight, LH = w.values.Geometry.CourtLabelHeight;
  int k = 0;
  for (int p = 1; p <= 5; ++p) {
    const int slot = w.OffenseSlot(p);
    // The slot must be checked before it indexes the runner flags; a position without a valid slot
    // is skipped and uses up no lane.
    if (slot < 0 || slot >= kGameSlots || play.FastbreakRunners[At(slot)] != 1) continue;
    ++k;
    const double x = LaneX(w, k);
    double y = H - 1.6 * LH;
    if ((k == 1 && play.FastbreakAttackers == 4) || (k == 2 && play.FastbreakAttackers == 5)) y -= 2.5 * LH;
    MoveTo(w.scene.Olab[At(p)], x, y);
    MoveTo(w.scene.OlabShape[At(p)], x - 1, y - 1);
  }
  // The count starts again because the defenders fill the same three lanes on their own, beginning
  // with the centre. Their base row lies 1.9 label heights above that of the attackers.
  k = 0;
  for (int p = 1; p <= 5; ++p) {
    const int slot = w.DefenseSlot(p);
    if (slot < 0 || slot >= kGameSlots || play.FastbreakBackDefenders[At(slot)] != 1) continue;
    ++k;
    const double x = LaneX(w, k);
    double y = H - 3.5 * LH;
    if ((k == 1 && play.FastbreakDefenders == 4) || (k == 2 && play.FastbreakDefenders == 5)) y -= 2 * LH;
    MoveTo(w.scene.Dlab[At(p)], x, y);
  }
}

// The shooter goes to the line, the lowest other position stays back, and the remaining three take
// the lane places from position 5 downwards. With shooter 3, position 1 stays back and 5, 4 and 2
// take the lane. The defenders have fixed places whoever shoots.
void PlaceCourtMarkers(CourtWork& w) {
  const int shooter = w.BallHandlerPosition;
  // Returning here also skips the loop at the end, so the labels keep the visibility they had.
  if (!IsPosition(shooter)) return;  // no shooter: nobody is placed
  CourtScene& sc = w.scene;
  const double W = w.sizes.CourtImageWidth, H = w.sizes.CourtImageHeight;
  const double LW = w.values.Geometry.CourtLabelWidth, LH = w.values.Geometry.CourtLabelHeight;
  const double CPH = w.values.Geometry.CourtPictureHeight, half = w.values.Geometry.CourtHalfWidth;
  // The marks are fractions of the image size, so they scale with the picture. At an image width
  // of 8115, labels on the left end at 2790, which is why the label width is subtracted, and
  // labels on the right start at 5310.
  const double XL = 2790.0 / 8115 * W - LW;
  const double XR = 5310.0 / 8115 * W;
  const double YF = 3780.0 / 6435 * H + 50;
  // The shape follows the position stored in the label, one unit up and to the left, so the two
  // stay aligned.
  auto place = [&sc](int p, double x, double y) {
    CourtLabel& o = sc.Olab[At(p)];
    MoveTo(o, x, y);
    MoveTo(sc.OlabShape[At(p)], o.Left - 1, o.Top - 1);
  };
  // Label 1 supplies the width for whichever player shoots; SizeHalfCourtMarkers gives the five
  // labels the same width.
  MoveTo(sc.Olab[At(shooter)], W / 2 - sc.Olab[1].Width / 2.0, YF);
  // The lowest position other than the shooter: 2 when position 1 shoots, otherwise 1.
  int back = 1;
  while (back == shooter) ++back;
  place(back, half - LW / 2, CPH - 1.5 * LH);
  // Row 0 is a filler, because k is raised before it is used. Five players less the shooter and
  // the one who stays back leave three, so k ends at 3 and stays inside the table.
  const double lane[4][2] = {{0, 0}, {XR, 0.14 * CPH + 0.7 * LH}, {XL, 0.14 * CPH + 0.7 * LH}, {XR, 0.37 * CPH + 0.7 * LH}};
  int k = 0;
  for (int p = 5; p >= 1; --p) {
    if (p == back || p == shooter) continue;
    ++k;
    place(p, lane[k][0], lane[k][1]);
  }
  // The lane defenders use the same columns as the offence but sit 0.7 label heights higher, which
  // staggers the pairs.
  MoveTo(sc.Dlab[1], half + 0.7 * LW, CPH - 2 * LH);
  MoveTo(sc.Dlab[4], XL, 0.14 * CPH);
  MoveTo(sc.Dlab[5], XR, 0.14 * CPH);
  MoveTo(sc.Dlab[3], XL, 0.37 * CPH);
  MoveTo(sc.Dlab[2], XR, 0.37 * CPH);
  // Free throws that keep the ball: only the shooter is shown.
  const bool keepBall = w.game.Play.KeepBallFreeThrows == 1;
  // Both outcomes are written for each label, so an ordinary free throw brings back the labels
  // that a keep-ball set had hidden.
  for (int p = 1; p <= 5; ++p) {
    sc.Olab[At(p)].Visible = !keepBall || p == shooter;
    sc.Dlab[At(p)].Visible = !keepBall;
  }
}

// Works out a ball spot beside each offensive marker first, then moves the ball as the state
// requires. The markers must already be in place, since the spots are measured from their shapes.
// The spots stay in the court values, where FinishCourt reads them again.
void PlaceBall(CourtWork& w) {
  const Game& g = w.game;
  const GameCode& state = g.GameState;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  const CourtGeometry& c = v.Geometry;
  v.BallSpotX.fill(0);
  v.BallSpotY.fill(0);
  // On an inbounds play the thrower holds the ball.
  if (g.InboundSpot > 0 && g.Play.InboundsPlay == 1) w.BallHandlerPosition = g.Play.InboundPasserPosition;
  if ((g.PlayKind == "FASTBREAK" || state == "FASTBREAK") && w.CourtSize == 1) sc.ZoBall.Visible = false;
  const double r = c.BallRadius;
  for (int p = 1; p <= 5; ++p) {
    // Shape 1 gives the width for all five players. The shape height is not refreshed here; it is
    // used as it stands in the court values.
    v.PlayerShapeWidth = Saturate<std::int16_t>(sc.OlabShape[1].Width);
    const CourtShape& shape = sc.OlabShape[At(p)];
    const double cx = Twips(shape.Left + 0.5 * v.PlayerShapeWidth);
    const double cy = Twips(shape.Top + 0.5 * v.PlayerShapeHeight);
    // Side 2 attacks the right basket and side 1 the left. The two signs push the ball from the
    // marker towards that basket and towards the horizontal centre line.
    const double bx = w.OffenseSide == 2 ? c.CourtRightBasketX : c.CourtLeftBasketX;
    const double sx = w.OffenseSide == 2 ? 1 : -1;
    const double sy = cy > c.CourtCentreY ? -1 : 1;
    const double dx = std::abs(cx - bx), dy = std::abs(cy - c.CourtCentreY);
    // The sum of both distances splits the offset between the axes. The floor of 1 avoids a
    // division by zero when a marker stands exactly on the basket.
    double d = dx + dy;
    if (d < 1) d = 1;
    // The first term turns a centre into the ball's top left corner. For side 2 with r = 100,
    // shape width 400, dx = 300 and dy = 100, d is 400 and the offset is -100.5 + 0.75 * 250 = 87.
    const double ox = -(r + 0.5) + (dx / d) * (0.5 * r + 0.5 * v.PlayerShapeWidth) * sx;
    const double oy = -(r + 0.5) + 1.1 * (dy / d) * (0.5 * r + 0.5 * v.PlayerShapeHeight) * sy;
    v.BallSpotX[At(p)] = Twips(cx + ox);
    v.BallSpotY[At(p)] = Twips(cy + oy);
    // The top of the key: the ball beside the player, on the side of his own basket.
    if (state == "OFFENSE" && w.ShotSpot(w.OffenseSide, w.OffenseSlot(p)) == 305) {
      if (w.OffenseSide == 1) v.BallSpotX[At(p)] = Twips(cx - sc.OlabShape[1].Width / 2.0 + 0.4 * r);
      if (w.OffenseSide == 2) v.BallSpotX[At(p)] = Twips(cx + sc.OlabShape[1].Width / 2.0 - 0.4 * r);
    }
  }
  // The stacking order matters: each shape goes up before its label so that it does not cover the
  // text, and the ball goes last to lie above them all.
  for (int p = 1; p <= 5; ++p) {
    sc.BringToFront(CourtItem::OlabShape, p);
    sc.BringToFront(CourtItem::Olab, p);
  }
  sc.BringToFront(CourtItem::ZoBall);
  v.BallAnimationPosition = static_cast<std::int16_t>(w.BallHandlerPosition);

  int b = w.BallHandlerPosition;
  // The order of the branches counts. The two jump-ball states have an empty branch of their own,
  // which leaves the ball alone and keeps them out of the general "JUMP" test further down. On the
  // full court ShowFullCourtBall places the ball for them.
  if (state == "FASTBREAK") {
    if (w.CourtSize == 1) sc.ZoBall.Visible = false;
  } else if (IsFreeThrowSetState(state)) {
    if (!IsPosition(b)) return;  // no shooter: the ball stays where it is
    if (w.CourtSize == 0) {
      const CourtLabel& o = sc.Olab[At(b)];
      MoveTo(sc.ZoBall, o.Left + o.Width / 2.0 - 0.4 * r, o.Top - 0.4 * r);
    } else {
      const CourtShape& shape = sc.OlabShape[At(b)];
      const double x = w.OffenseSide == 1 ? shape.Left - r : shape.Left + v.PlayerShapeWidth;
      MoveTo(sc.ZoBall, x, shape.Top + 0.5 * v.PlayerShapeHeight - r);
    }
  } else if (state.IsOneOf({"JUMPBALL-1", "JUMPBALL-2"})) {
  } else if (w.CourtSize == 1) {
    if (IsPosition(b)) MoveTo(sc.ZoBall, v.BallSpotX[At(b)], v.BallSpotY[At(b)]);
  } else {
    // For the other jump states on the half court, position 5 becomes the handler, also for later
    // readers of the work object.
    if (state.starts_with("JUMP")) b = w.BallHandlerPosition = 5;
    if (!IsPosition(b)) return;
    // A three from the right wing or the right corner: the ball at the label's right corner.
    const bool right = (b == 2 || b == 5) && w.ShotKind(w.OffenseSide, w.OffenseSlot(b)) == 3;
    const CourtLabel& o = sc.Olab[At(b)];
    // The ball overlaps the label's corner by part of its radius. With r = 100, a label at 1000
    // and width 500, its left edge is at 1460 on the right corner or at 960 on the left.
    MoveTo(sc.ZoBall, right ? o.Left + o.Width - 0.4 * r : o.Left - 0.4 * r, o.Top - 0.4 * r);
  }
}

void HideCourtStatLabels(CourtWork& w) {
  for (int k = 1; k <= 5; ++k) w.scene.OStatLabel[At(k)].Visible = w.scene.DStatLabel[At(k)].Visible = false;
}

namespace {

// The outside spots whose label goes beside the marker when their neighbours are free.
bool NeighbourFree(const CourtWork& w, int spot) {
  // The table is indexed by the spot number itself, and zero means that nobody has taken the spot.
  // Spots without a case count as not free, so their label stays above or below the marker.
  auto freeSpot = [&w](int s) { return w.game.TakenShotSpots[At(s)] == 0; };
  switch (spot) {
    case 201: return freeSpot(202);
    case 202: return freeSpot(303);
    case 203: return freeSpot(304);
    case 204: return freeSpot(305) && freeSpot(205);
    case 206: return freeSpot(306);
    case 207: return freeSpot(307);
    case 208: return freeSpot(207);
    default: return false;
  }
}

}  // namespace

// Needs the marker shapes in their final place, since each label is set against its player's
// shape. The captions are filled for every state that gets as far as the loop, but only "OFFENSE"
// positions the labels and shows them.
void ShowCourtNameLabels(CourtWork& w) {
  const GameCode& state = w.game.GameState;
  // Jump states leave before the labels are hidden, so whatever was visible stays so.
  if (state.starts_with("JUMP")) return;
  HideCourtStatLabels(w);
  // Icon style 3 needs no separate label, because WriteOffensiveMarker puts the name into the
  // marker itself.
  if (w.CourtSize == 0 || w.values.CourtIconStyle == 3) return;
  CourtScene& sc = w.scene;
  const double centreY = w.values.Geometry.CourtCentreY;
  for (int k = 1; k <= 5; ++k) {
    const int slot = w.OffenseSlot(k);
    CourtLabel& label = sc.OStatLabel[At(k)];
    label.Caption = Trim(w.Player(w.OffenseSide, slot).ShortName);
    if (state != "OFFENSE") continue;
    const CourtShape& s = sc.OlabShape[At(k)];
    const double L = label.Width, LH = label.Height;
    const int spot = w.ShotSpot(w.OffenseSide, slot);
    double x = s.Left + s.Width / 2.0 - L / 2;
    double y = s.Top - LH;
    // Beside the marker means on the side away from the basket being attacked: to the right for
    // side 1, to the left for side 2.
    const double besideX = w.OffenseSide == 1 ? s.Left + s.Width : s.Left - L;
    const double centredY = s.Top + s.Height / 2.0 - LH / 2;
    // Above or below is chosen to point away from the centre line. With the centre at 3000, a
    // marker at 3200 with height 300 has its label at 3500, under it; one at 1000 with a label
    // height of 200 has it at 800, above it.
    const double insideY = s.Top >= centreY ? s.Top + s.Height : s.Top - LH;
    // Spot 205 is handled like the 300s, with the label beside the marker. Spots 301 and 309 line
    // it up with the marker's bottom edge, 302 and 308 with the top. Spots from 400 up match no
    // branch and keep the label centred above.
    if (spot == 205 || (spot >= 300 && spot <= 399)) {
      x = besideX;
      y = centredY;
      if (spot == 301 || spot == 309) y = s.Top + s.Height - LH;
      if (spot == 302 || spot == 308) y = s.Top;
    } else if (spot <= 199) {
      y = insideY;
    } else if (spot <= 299) {
      y = insideY;
      if (NeighbourFree(w, spot)) {
        x = besideX;
        y = centredY;
      }
    }
    MoveTo(label, x, y);
    label.Visible = true;
    sc.BringToFront(CourtItem::OStatLabel, k);
  }
  RunCourtRoutine(w.services.BringPlayersToFront, w);
}

// Only the last 14 characters count, in any letter case, so a prompt such as "Your ball. Select a
// play." matches whatever comes before the request.
bool PromptAsksForPlay(std::string_view prompt) { return UCase(Right(Trim(prompt), 14)) == "SELECT A PLAY."; }

// Decides visibility only and never moves the ball. Once a state has made the ball visible, the
// tests that follow can only hide it.
void ApplyBallRulesByState(CourtWork& w) {
  const Game& g = w.game;
  const GameCode& state = g.GameState;
  CourtBall& ball = w.scene.ZoBall;
  const bool asksForPlay = PromptAsksForPlay(w.sizes.PromptCaption);
  const RulesRecord& rules = Rules(w.session);
  if (state.IsOneOf({"FASTBREAK", "TIMEOUT-OFFENSE", "TIMEOUT-DEFENSE", "QUARTER-DEFENSE", "QUARTER-OFFENSE",
                     "DEADBALL-DEFENSE", "DEADBALL-OFFENSE", "JUMPBALL-1", "JUMPBALL-2"})) {
    ball.Visible = false;
  } else if (IsFreeThrowSetState(state) || state == "OFFREB") {
    ball.Visible = true;
  } else {
    ball.Visible = true;
    if (asksForPlay) ball.Visible = false;
    if (g.MoveUpFlags[1] == 1 || g.Play.OffenseKeepsBall == 1) ball.Visible = false;
    // The shot clock has not started to run.
    if (rules.ShotClockSeconds != 0 && g.ShotClock == rules.ShotClockSeconds * 10) ball.Visible = false;
  }
  // Repeated outside the branches so that the prompt also hides the ball in the free-throw and
  // "OFFREB" states.
  if (asksForPlay) ball.Visible = false;
}

CourtStepExit ShowFullCourtBall(CourtWork& w) {
  if (w.CourtSize != 1) return CourtStepExit::Next();
  const Game& g = w.game;
  CourtBall& ball = w.scene.ZoBall;
  // The later line wins: an inbounds spot shows the ball, a request for a play hides it again, and
  // a jump ball shows it in spite of both.
  if (g.InboundSpot >= 1) ball.Visible = true;
  if (PromptAsksForPlay(w.sizes.PromptCaption)) ball.Visible = false;
  if (g.GameState.IsOneOf({"JUMPBALL-1", "JUMPBALL-2"})) {
    RunCourtRoutine(w.services.PlaceJumpBallFormation, w);
    const double r = w.values.Geometry.BallRadius;
    // MoveTo sets the top left corner, so the radius is taken off to centre the ball: a focus of
    // 4000 and a radius of 100 give 3900.
    MoveTo(ball, w.CourtFocus[1] - r, w.values.Geometry.CourtCentreY - r);
    ball.Visible = true;
  }
  return CourtStepExit::Next();
}

// The steps depend on each other: the markers are pinned first, then the name labels and defence
// words are set against them, and only then is the ball placed.
CourtStepExit FinishCourt(CourtWork& w) {
  const Game& g = w.game;
  const GameCode& state = g.GameState;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  // The defence words the slide hid come back.
  if (w.MorphAnimated && state.IsOneOf({"OFFENSE", "DEFENSE-CALL"}))
    for (int p = 1; p <= 5; ++p)
      if (v.SavedDefendedTagVisible[At(p)]) sc.DefendedTag[At(p)].Visible = true;
  // Full court, "OFFENSE": every marker pinned on its target (a target not set keeps the
  // marker where it stands).
  if (state == "OFFENSE" && w.CourtSize == 1) {
    for (int p = 1; p <= 5; ++p) {
      CourtLabel& o = sc.Olab[At(p)];
      CourtLabel& d = sc.Dlab[At(p)];
      // Zero means that no target was set. X and Y are tested separately, so a marker can take a
      // new value on one axis and keep the old one on the other.
      MoveTo(o, v.OffenseMarkerX[At(p)] != 0 ? v.OffenseMarkerX[At(p)] : o.Left,
             v.OffenseMarkerY[At(p)] != 0 ? v.OffenseMarkerY[At(p)] : o.Top);
      MoveTo(d, v.DefenseMarkerX[At(p)] != 0 ? v.DefenseMarkerX[At(p)] : d.Left,
             v.DefenseMarkerY[At(p)] != 0 ? v.DefenseMarkerY[At(p)] : d.Top);
      // The shapes must be settled before the loop ends, because the name labels and PlaceBall
      // measure from them.
      CentreShapes(w, p);
      sc.BringToFront(CourtItem::Dlab, p);
      sc.BringToFront(CourtItem::Olab, p);
      if (v.CourtIconStyle >= 4) {
        // The pictures share one array: 1 to 5 for the offence and 6 to 10 for the defence, so
        // defender 3 has picture 8.
        MoveTo(sc.PlayerImage[At(p)], o.Left, o.Top);
        MoveTo(sc.PlayerImage[At(p + 5)], d.Left, d.Top);
      }
      if (w.services.DisplayCourtPlayerPhotos)
        w.services.DisplayCourtPlayerPhotos(w, p, w.OffenseSide, w.OffenseSlot(p), w.OffenseSide);
    }
  }
  ShowCourtNameLabels(w);
  if (state == "OFFENSE")
    for (int p = 1; p <= 5; ++p) {
      CourtLabel& tag = sc.DefendedTag[At(p)];
      const CourtLabel& d = sc.Dlab[At(p)];
      const double left = d.Left + d.Width / 2.0 - tag.Width / 2.0;
      if (w.CourtSize == 0) {
        MoveTo(tag, left, d.Top - 0.9 * tag.Height);
      } else {
        MoveTo(tag, left, d.Top + 0.8 * d.Height);
      }
      sc.BringToFront(CourtItem::DefendedTag, p);
      // The half court keeps the visibility the defence word was given in this redraw.
      if (w.CourtSize == 1) tag.Visible = v.SavedDefendedTagState[At(p)].value_or(false);
    }
  // The ball with the player who starts a two-man option.
  PlaceBall(w);
  const int handler = g.Play.PlayOptionHandler;
  // Has to follow PlaceBall, which clears and refills the spots. Without a valid handler the ball
  // stays where PlaceBall left it.
  if (IsPosition(handler)) MoveTo(sc.ZoBall, v.BallSpotX[At(handler)], v.BallSpotY[At(handler)]);
  const RulesRecord& rules = Rules(w.session);
  sc.ZoBall.Visible = state != "FASTBREAK";
  // The clock counts tenths of a second: with a 24-second rule the ball is hidden at 240 and shown
  // from 239 down. A rule of 0 means no shot clock, and the test is skipped.
  if (state == "OFFENSE" && rules.ShotClockSeconds != 0 && g.ShotClock == rules.ShotClockSeconds * 10)
    sc.ZoBall.Visible = false;
  // A lob starts at the passer.
  if (g.Play.LobReceiverPosition >= 1) {
    const int passer = g.Play.PassOrigin[0];
    if (IsPosition(passer)) MoveTo(sc.ZoBall, v.BallSpotX[At(passer)], v.BallSpotY[At(passer)]);
    RunCourtRoutine(w.services.PlaceBallWithHandler, w);
  }
  sc.BringToFront(CourtItem::MouseOverPicture);
  RunCourtRoutine(w.services.BringPlayersToFront, w);
  return CourtStepExit::Next();
}

}  // namespace zo
