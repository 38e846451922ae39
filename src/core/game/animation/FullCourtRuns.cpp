// The full court's runs of the players: the defenders closing in on the ball handler, the
// fast-break run and the tip of a jump ball.
#include "data/Settings.h"
#include "game/court/FullCourtFormations.h"
#include "game/animation/FullCourtLine.h"
#include "game/animation/FullCourtShotSteps.h"

namespace zo {

using namespace fullcourt;

namespace {

// Slot 0 is the answer for a side or position that does not exist, so callers need no check of
// their own before indexing the lineup.
int SlotAt(const Game& g, int side, int position) {
  if ((side != 1 && side != 2) || !IsPosition(position)) return 0;
  return g.Side(side).OnCourtLineups[At(position)];
}

int SlotFlag(const std::array<std::int16_t, kGameSlots>& flags, int slot) {
  // Slot 0 passes this test and reads entry 0 of the flags. Only slots outside the array give a
  // plain 0.
  return slot >= 0 && slot < kGameSlots ? flags[At(slot)] : 0;
}

// ---- the defenders closing in ----

bool SmallMarkers(int style) { return style < 3 || style > 5; }

// Built afresh for the fouler and for the help defender. It holds references to the scene, so it
// reads the shapes as they stand. Callers take AlongOffset before Approach; both draw from the
// display's stream, so swapping them would change every later draw.
struct CloseIn {
  AnimationWork& w;
  const CourtShape& S;  // the ball handler's shape
  double w1, h1, dw, dh, W;

  // Above or below the ball handler, by where the defender stands.
  std::string AboveOrBelow(const CourtShape& D) const { return D.Top < S.Top ? "T" : "B"; }
  // The defender takes the side toward the attacked basket, whatever side he stands on now.
  std::string SideApproach() const { return w.play.OffenseSide == 2 ? "R" : "L"; }

  // The along-offset of a defender coming from above or below.
  double AlongOffset(const CourtShape& D) {
    // The offset is at most a small part of the handler's width: with a width of 300 and U at 0.5
    // it is 30, negative for a defender standing to the right, and 15 once halved for one nearly
    // in line.
    double e = 0.2 * S.Width * U(w);
    if (D.Left > S.Left) e = -e;
    // Drawn before the test, so the stream advances equally whether or not the defender is nearly
    // in line.
    const int third = Draw(w.random, 3);
    if (std::abs(D.Left - S.Left) <= dw || third == 1) e /= 2;
    return e;
  }

  // The side a defender comes from; `help` adds the edge test of a side approach.
  std::string Approach(const CourtShape& D, bool help) {
    const int style = w.values.CourtIconStyle;
    // Small markers are judged by the vertical gap. With w1 = 300 and both U draws at 0.5 the
    // limits are 675 and 975, so a gap of 800 means above or below only when the draw of five
    // picks the near limit.
    if (SmallMarkers(style)) {
      const double g = std::abs(D.Top - S.Top);
      const double near = 1.5 + 1.5 * U(w);
      const double far = 2.5 + 1.5 * U(w);
      const int fifth = Draw(w.random, 5);
      const bool vertical = fifth == 1 ? g > near * w1 : g > far * w1;
      return vertical ? AboveOrBelow(D) : SideApproach();
    }
    // The other styles are judged by the horizontal gap: with w1 = 300 and U at 0.5 the limit is
    // 450, and a defender 400 away comes from above or below.
    const double gap = std::abs(D.Left - S.Left);
    const bool side = gap > (1 + U(w)) * w1;
    if (!side) return AboveOrBelow(D);
    // A handler within 7 percent of the picture's left or right limit leaves little room beside
    // him, so the help comes from above or below.
    if (help && (S.Left < 0.07 * W || S.Left > W - 0.07 * W)) return AboveOrBelow(D);
    return SideApproach();
  }

  // The spot beside the ball handler for an approach side.
  std::pair<double, double> Spot(const std::string& side, double e) {
    // The markers end up touching, not overlapping: with the handler at 2000, w1 = 300 and dw =
    // 280, "L" gives 1720 and "R" gives 2300. Any text other than "L", "R" or "T" is placed below.
    if (side == "L" || side == "R") {
      // Two separate statements fix the order of the draws, which C++ leaves open between the
      // operands of one expression.
      const double r1 = U(w), r2 = U(w);
      const double y = S.Top + 0.5 * h1 * (r1 - r2);
      return {side == "L" ? S.Left - dw : S.Left + w1, y};
    }
    return {S.Left + e, side == "T" ? S.Top - dh : S.Top + h1};
  }
};

void DefendersCloseIn(AnimationWork& w) {
  const Game& g = w.game;
  const PlayState& play = g.Play;
  PlayAnimationState& p = w.play;
  FullCourtAnimState& a = p.FullCourt;
  CourtScene& sc = w.scene;
  const int speed = Setup(w.session).ChalkboardSpeed;
  // This return comes before the try block, so the label positions are not saved either.
  if (!IsPosition(play.BallHandlerPosition)) return;
  a.AnimRebounderPosition = play.RebounderPosition;
  // The first loop only fills the targets and marks who has one. The markers are moved together
  // afterwards, so each defender's spot is worked out from where the others stood at the start.
  std::array<bool, kCourtMarkers> moving{};
  try {
    const int h = p.PassReceiverPosition;
    const int ds = p.PlayDefenseSide;
    auto handlerShape = [&]() -> const CourtShape& { return sc.OlabShape[At(Marker(h))]; };
    const double w1 = sc.OlabShape[1].Width, h1 = sc.OlabShape[1].Height;
    const double dw = sc.DlabShape[1].Width, dh = sc.DlabShape[1].Height;
    const double W = w.sizes.CourtPictureWidth;
    const std::string result = Trim(g.ResultCode.str());
    for (int k = 1; k <= 5; ++k) {
      const CourtShape& D = sc.DlabShape[At(k)];
      // Position, slot and side must all agree with the present lineup, so a fouler who is no
      // longer at that position is not moved.
      const bool fouler = play.FoulerPosition == k && play.FoulerPosition > 0 && play.FoulerSlot > 0 &&
                          play.FoulerSlot == SlotAt(g, ds, k) && play.FoulerSide == ds;
      if (fouler) {
        CloseIn c{w, handlerShape(), w1, h1, dw, dh, W};
        const double e = c.AlongOffset(D);
        a.FoulerApproach = c.Approach(D, false);
        const auto [x, y] = c.Spot(a.FoulerApproach, e);
        a.DefenseMarkerX[At(k)] = Near(x);
        a.DefenseMarkerY[At(k)] = Near(y);
        moving[At(k)] = true;
      }
      // Clearing the play's copy makes this defender an ordinary one, so the small shift at the
      // end of the loop can apply to him.
      if (result == "BK" || result == "ST") p.HelpDefenderPosition = 0;
      if (g.ShownPlayState == "FASTBREAK" && SlotFlag(play.FastbreakBackDefenders, SlotAt(g, ds, k)) != 1)
        p.HelpDefenderPosition = 0;
      bool help = p.HelpDefenderPosition == k && k > 0 && k != play.FoulerPosition && k != play.BlockerPosition;
      // A help defender who is also the defence's rebounder is held back. HelpDefenderPosition
      // still names him, so the small shift skips him too and he stays where he is.
      if (help && k == a.AnimRebounderPosition && play.RebounderSide != 0 && play.RebounderSide != p.PlayOffenseSide)
        help = false;
      if (help) {
        CloseIn c{w, handlerShape(), w1, h1, dw, dh, W};
        const double e = c.AlongOffset(D);
        std::string side = c.Approach(D, true);
        // Taking the fouler's side would stack the two markers, so the help defender is turned to
        // a side at right angles to it.
        if (side == a.FoulerApproach) {
          if (side == "L" || side == "R") side = Draw(w.random, 2) == 1 ? "B" : "T";
          else side = D.Left > c.S.Left ? "R" : "L";
        }
        a.HelpDefenderApproach = side;
        auto [x, y] = c.Spot(side, e);
        const CourtLabel& label = sc.Dlab[At(k)];
        // A spot too far from where he stands is dropped and he keeps his place, which avoids a
        // long run across the court. With W = 10000 the limit across is 1000.
        if (std::abs(x - label.Left) > 0.1 * W || std::abs(y - label.Top) > 0.15 * w.sizes.CourtPictureHeight) {
          x = label.Left;
          y = label.Top;
        }
        a.DefenseMarkerX[At(k)] = Near(x);
        a.DefenseMarkerY[At(k)] = Near(y);
        moving[At(k)] = true;
      }
      if (k != p.HelpDefenderPosition && k != play.FoulerPosition && k != play.StealerPosition &&
          k != play.BlockerPosition && a.TowardBasketFlags[At(k)] != 1 && a.DriftAwayFlags[At(k)] != 1) {
        // The difference of two draws can go either way and favours small values, so most shifts
        // are slight. A draw per statement keeps the stream's order fixed.
        const double r1 = U(w), r2 = U(w), r3 = U(w), r4 = U(w);
        a.DefenseMarkerX[At(k)] = Near(D.Left + 0.2 * D.Width * (r1 - r2));
        a.DefenseMarkerY[At(k)] = Near(D.Top + 0.5 * D.Height * (r3 - r4));
        moving[At(k)] = true;
      }
    }

    a.AnimationSteps = 100;
    int n = 0;
    for (int k = 1; k <= 5; ++k) {
      if (!moving[At(k)]) continue;
      const CourtLabel& label = sc.Dlab[At(k)];
      const int d = Near(Length(label.Left, label.Top, a.DefenseMarkerX[At(k)], a.DefenseMarkerY[At(k)]));
      // One step per full 100 units of the longest move: 250 gives 2, and anything under 100 gives
      // none.
      n = std::max(n, d / 100);
    }
    // A fouler already beside the ball handler: nothing moves and the moves keep their starts.
    if (play.FoulerPosition > 0 && n == 0) return;
    w.values.PlayerShapeHeight = static_cast<std::int16_t>(sc.OlabShape[1].Height);
    for (int i = 1; i <= n; ++i) {
      // The fraction is taken of the distance still left, not of the whole way. A move of 400 in 4
      // steps goes to 100, 250, about 362 and then 400, slowing at the end; the last fraction is
      // 1, so the label lands on its target.
      const double f = static_cast<double>(i) / n;
      for (int k = 1; k <= 5; ++k) {
        if (!moving[At(k)]) continue;
        CourtLabel& label = sc.Dlab[At(k)];
        const double dx = a.DefenseMarkerX[At(k)] - label.Left;
        const double dy = a.DefenseMarkerY[At(k)] - label.Top;
        label.Left = Near(label.Left + f * dx);
        label.Top = Near(label.Top + f * dy);
        CourtShape& shape = sc.DlabShape[At(k)];
        // The shape follows its label by their centres: a label at 1000 with width 200 puts a
        // shape of 300 at 950.
        shape.Left = Near(label.Left + label.Width / 2.0 - w.values.PlayerShapeWidth / 2.0);
        shape.Top = Near(label.Top + label.Height / 2.0 - shape.Height / 2.0);
        // Photos 1 to 5 belong to the offence and 6 to 10 to the defence, hence k + 5.
        if (w.values.CourtIconStyle > 3) {
          sc.PlayerImage[At(k)].Left = sc.Olab[At(k)].Left;
          sc.PlayerImage[At(k)].Top = sc.Olab[At(k)].Top;
          sc.PlayerImage[At(k + 5)].Left = label.Left;
          sc.PlayerImage[At(k + 5)].Top = label.Top;
        }
      }
      if (i < n && n > 1) w.Pause(6 * speed);
    }
    w.canvas.ShowFrame(sc);
  } catch (const NoControl&) {
  }
  // This also runs after a NoControl, which the handler above absorbs, so the saved positions
  // match where the labels stopped.
  SaveLabelPositions(sc, a);
}

// ---- the fast-break run ----

// The defender placed at back spot k: drawn until a flagged one not yet placed comes up; 0
// when none is left to place.
int DrawBackDefender(AnimationWork& w, int side, const std::array<bool, kCourtMarkers>& placed) {
  const Game& g = w.game;
  auto open = [&](int k) { return SlotFlag(g.Play.FastbreakBackDefenders, SlotAt(g, side, k)) == 1 && !placed[At(k)]; };
  bool any = false;
  for (int k = 1; k <= 5; ++k) any = any || open(k);
  // Without this exit the loop below would never end, as it returns only on an open defender.
  if (!any) return 0;
  for (;;) {
    // Each later draw can replace the earlier choice. Position 1 is the usual pick, and 4 and 5
    // come only from the last draw, so low positions tend to fill the first spots.
    int k = 1;
    if (Draw(w.random, 3) == 1) k = Draw(w.random, 2);
    if (Draw(w.random, 6) == 1) k = Draw(w.random, 3);
    if (Draw(w.random, 10) == 1) k = Draw(w.random, 5);
    if (open(k)) return k;
  }
}

// The ball beside the receiver's marker, on the side facing the attacked basket.
void BallBesideReceiver(AnimationWork& w, int r) {
  const CourtShape& s = w.scene.OlabShape[At(r)];
  const double br = w.values.Geometry.BallRadius;
  const double top = s.Top + s.Height / 2.0 - br / 2;
  // The ball touches the marker's outer edge: with the shape at 2000 and 300 wide, side 2 gives
  // 2300, and side 1 with a radius of 80 gives 1920.
  const double left = w.play.PlayOffenseSide == 2 ? s.Left + s.Width : s.Left - br;
  w.MoveBall(left, top);
}

void FastBreakRun(AnimationWork& w) {
  const Game& g = w.game;
  const PlayState& play = g.Play;
  const SettingsRecord& set = Setup(w.session);
  PlayAnimationState& p = w.play;
  FullCourtAnimState& a = p.FullCourt;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  const CourtGeometry& geo = v.Geometry;
  const int s = set.ChalkboardSpeed;
  if (g.PlayBeingShown != 0 && g.PlayBeingShown != 1) return;

  v.CourtIconStyle = g.PlayBeingShown == 1 ? set.ChalkboardIcons : set.FullCourtIcons;
  const bool photos = v.CourtIconStyle > 3;
  if (photos) {
    // Raised from 10 down to 1, so the offence's photos end above the defence's. The ball comes
    // last, to lie over them all.
    for (int k = 10; k >= 1; --k) sc.BringToFront(CourtItem::PlayerImage, k);
    for (int k = 1; k <= 5; ++k) sc.Olab[At(k)].Visible = sc.Dlab[At(k)].Visible = false;
    sc.BringToFront(CourtItem::ZoBall);
  }
  for (int k = 0; k < 3; ++k) {
    w.Pause(s + 1);
    w.Pause(50);
  }
  v.PlayerShapeWidth = static_cast<std::int16_t>(sc.OlabShape[1].Width);
  v.PlayerShapeHeight = static_cast<std::int16_t>(sc.OlabShape[1].Height);
  v.Geometry.CourtLabelWidth = static_cast<std::int16_t>(sc.Olab[1].Width);
  v.Geometry.CourtLabelHeight = static_cast<std::int16_t>(sc.Olab[1].Height);

  // Each target starts as the player's present place, so one who is given no spot below stays
  // there. That happens to a flagged back defender when FastbreakDefenders is smaller than the
  // number flagged.
  for (int k = 1; k <= 5; ++k) {
    a.OffenseMarkerX[At(k)] = sc.Olab[At(k)].Left;
    a.OffenseMarkerY[At(k)] = sc.Olab[At(k)].Top;
    a.DefenseMarkerX[At(k)] = sc.Dlab[At(k)].Left;
    a.DefenseMarkerY[At(k)] = sc.Dlab[At(k)].Top;
  }
  // The step loop interpolates from these saved starts, so they must be taken before any label
  // moves.
  SaveLabelPositions(sc, a);
  {
    CourtWork cw(w.session, w.sizes, w.display, FullCourtServices());
    cw.OffenseSide = p.PlayOffenseSide;
    ComputeFloorSpots(cw);
  }
  p.TakenShotSpots.fill(0);

  const double W = w.sizes.CourtPictureWidth;
  const int os = p.PlayOffenseSide;
  for (int k = 1; k <= 5; ++k) {
    const int slot = SlotAt(g, os, k);
    if (SlotFlag(play.FastbreakRunners, slot) == 1) {
      // An unknown slot or a spot outside the table becomes spot 0. If the spot's coordinates are
      // under 100 it is not used, and one drawn from just above 200 replaces it.
      int c = slot >= 1 && slot < kGameSlots ? g.Player(os, slot).CourtSpots : 0;
      if (c < 0 || c >= kFloorSpots) c = 0;
      if (v.FloorSpotX[At(c)] < 100 || v.FloorSpotY[At(c)] < 100) c = 200 + Draw(w.random, 8);
      a.OffenseMarkerX[At(k)] = v.FloorSpotX[At(c)];
      a.OffenseMarkerY[At(k)] = v.FloorSpotY[At(c)];
    } else {
      // Attackers who do not run trail near midcourt, on the attacked half. With W = 10000 and a
      // label 300 wide, side 2 has a base of 5500, shifted by 200 at most when U stays within 0
      // and 1.
      const double base = p.OffenseSide == 2 ? 0.58 * W - sc.Olab[1].Width : 0.42 * W;
      const double r1 = U(w), r2 = U(w);
      a.OffenseMarkerX[At(k)] = Near(base + (r1 - r2) * 0.02 * W);
      const int n = sc.OlabShape[At(k)].Height + 20;
      const int up = Draw(w.random, n);
      const int down = Draw(w.random, n);
      a.OffenseMarkerY[At(k)] = Near(sc.OlabShape[At(k)].Top + up - down);
    }
  }
  if (p.PlayDefenseSide == 0) p.PlayDefenseSide = p.DefenseSide;

  std::array<bool, kCourtMarkers> placed{};
  const double dw = sc.DlabShape[1].Width, dh = sc.DlabShape[1].Height;
  const double line = os == 2 ? geo.CourtRightFreeThrowX : geo.CourtLeftFreeThrowX;
  // The cap at 5 keeps spot inside the two offset tables, whose entry 0 is unused.
  for (int spot = 1; spot <= std::min<int>(play.FastbreakDefenders, 5); ++spot) {
    const int k = DrawBackDefender(w, p.PlayDefenseSide, placed);
    if (k == 0) break;
    // Offsets are in marker widths and x is a left edge, so for spots 2 to 5 the left table adds
    // the marker's own width. With dw = 300, spot 2 starts 90 right of the line on the right, or
    // 390 left of it on the left, which is again a gap of 90.
    static constexpr double kLeftSide[6] = {0, -0.3, -1.3, -1.3, -2.4, -2.4};
    static constexpr double kRightSide[6] = {0, 0, 0.3, 0.3, 1.4, 1.4};
    const double x = line + (os == 2 ? kRightSide[spot] : kLeftSide[spot]) * dw;
    double y = geo.CourtCentreY - 0.5 * dh;
    // Spots 2 and 3 are centred on the lane's two edges. Spots 5 and 4 lie one full marker height
    // farther out from them.
    if (spot == 2) y = geo.CourtLaneTopY - 0.5 * dh;
    if (spot == 3) y = geo.CourtLaneBottomY - 0.5 * dh;
    if (spot == 4) y = geo.CourtLaneBottomY + 0.5 * dh;
    if (spot == 5) y = geo.CourtLaneTopY - 1.5 * dh;
    a.DefenseMarkerX[At(k)] = Near(x);
    a.DefenseMarkerY[At(k)] = Near(y);
    placed[At(k)] = true;
  }
  for (int k = 1; k <= 5; ++k) {
    // Flagged defenders are passed over, so the spots just given are not overwritten. The rest
    // trail near midcourt like the attackers.
    if (SlotFlag(play.FastbreakBackDefenders, SlotAt(g, p.DefenseSide, k)) != 0) continue;
    const double base = p.OffenseSide == 2 ? 0.59 * W - sc.Dlab[1].Width : 0.41 * W;
    const double r1 = U(w), r2 = U(w);
    a.DefenseMarkerX[At(k)] = Near(base + (r1 - r2) * 0.02 * W);
    const int n = sc.DlabShape[At(k)].Height + 20;
    const int up = Draw(w.random, n);
    const int down = Draw(w.random, n);
    a.DefenseMarkerY[At(k)] = Near(sc.DlabShape[At(k)].Top + up - down);
  }

  int longest = 0;
  for (int k = 1; k <= 5; ++k) {
    const CourtLabel& o = sc.Olab[At(k)];
    const CourtLabel& d = sc.Dlab[At(k)];
    longest = std::max(longest, static_cast<int>(Length(o.Left, o.Top, a.OffenseMarkerX[At(k)], a.OffenseMarkerY[At(k)])));
    longest = std::max(longest, static_cast<int>(Length(d.Left, d.Top, a.DefenseMarkerX[At(k)], a.DefenseMarkerY[At(k)])));
  }
  // All ten share one step count, set by the longest way, so they arrive together: 3000 units give
  // 10 steps, and short runs still take 5.
  int n = static_cast<int>(longest / 300.0 + 0.5);
  if (n < 5) n = 5;
  a.AnimStepCount = n;

  const int r = play.PassAnimationPositions[1];
  const bool receiver = r > 0;
  if (receiver) {
    const int rr = Marker(r);
    BallBesideReceiver(w, rr);
    sc.ZoBall.Visible = true;
    // The toggling starts from a visible ball, so four rounds go off, on, off, on and leave the
    // ball and the receiver showing.
    for (int k = 0; k < 4; ++k) {
      const bool show = !sc.ZoBall.Visible;
      sc.ZoBall.Visible = show;
      sc.OlabShape[At(rr)].Visible = show;
      if (v.CourtIconStyle == 4 || v.CourtIconStyle == 5) sc.PlayerImage[At(rr)].Visible = show;
      else sc.Olab[At(rr)].Visible = show;
      w.Pause(show ? 200 : 100);
    }
  }

  const int W2 = v.PlayerShapeWidth, H2 = v.PlayerShapeHeight;
  for (int step = 1; step <= n; ++step) {
    a.AnimStep = static_cast<std::int16_t>(step);
    // Here the fraction is of the whole way from the saved start, so the players run at an even
    // pace, unlike the closing-in above.
    const double f = static_cast<double>(step) / n;
    for (int k = 1; k <= 5; ++k) {
      CourtLabel& o = sc.Olab[At(k)];
      CourtLabel& d = sc.Dlab[At(k)];
      o.Left = Near((1 - f) * a.OffenseLabelStartX[At(k)] + f * a.OffenseMarkerX[At(k)]);
      o.Top = Near((1 - f) * a.OffenseLabelStartY[At(k)] + f * a.OffenseMarkerY[At(k)]);
      d.Left = Near((1 - f) * a.DefenseLabelStartX[At(k)] + f * a.DefenseMarkerX[At(k)]);
      d.Top = Near((1 - f) * a.DefenseLabelStartY[At(k)] + f * a.DefenseMarkerY[At(k)]);
      CourtShape& os2 = sc.OlabShape[At(k)];
      CourtShape& ds2 = sc.DlabShape[At(k)];
      os2.Left = Near(o.Left + o.Width / 2.0 - W2 / 2.0);
      os2.Top = Near(o.Top + o.Height / 2.0 - H2 / 2.0);
      ds2.Left = Near(d.Left + d.Width / 2.0 - W2 / 2.0);
      ds2.Top = Near(d.Top + d.Height / 2.0 - ds2.Height / 2.0);
      if (photos) {
        CourtPhoto& op = sc.PlayerImage[At(k)];
        CourtPhoto& dp = sc.PlayerImage[At(k + 5)];
        op.Left = o.Left;
        op.Top = o.Top;
        dp.Left = d.Left;
        dp.Top = d.Top;
        op.Visible = dp.Visible = true;
        sc.BringToFront(CourtItem::PlayerImage, k + 5);
        sc.BringToFront(CourtItem::PlayerImage, k);
      }
      // The ball is placed from the receiver's shape, so this must follow the shape's move. It is
      // repeated for each player because the photos just raised would otherwise cover the ball.
      if (receiver) {
        BallBesideReceiver(w, r);
        BallToFront(w);
      }
    }
    w.Pause(3 * (s + 1));
  }
  for (int k = 1; k <= 5; ++k) {
    sc.BringToFront(CourtItem::Dlab, k);
    sc.BringToFront(CourtItem::Olab, k);
  }
  for (int k = 0; k < 5; ++k) w.Pause(50);
}

// ---- the jump-ball tip ----

// Where the ball goes to the toucher or receiver at position p of `side`: the edge of his
// marker that faces the centre line. `x` keeps its value for a side other than 1 or 2.
void TipTarget(AnimationWork& w, int p, int side, int& x, int& y) {
  const CourtScene& sc = w.scene;
  const int r = w.values.Geometry.BallRadius;
  const int psw = w.values.PlayerShapeWidth, psh = w.values.PlayerShapeHeight;
  const int centre = w.values.Geometry.CourtCentreX;
  const CourtShape& d = sc.DlabShape[At(Marker(p))];
  const CourtShape& o = sc.OlabShape[At(p)];
  if (side == 1) {
    // With the centre at 5000, a radius of 80 and a width of 300, a marker at 5400 gives 5360, its
    // left edge. One at 4000 gives 3960, which is short of the centre, so the right edge is used:
    // 4260.
    x = Near(d.Left - 0.5 * r);
    if (x < centre) x = Near(d.Left + psw - 0.5 * r);
  } else if (side == 2) {
    x = Near(o.Left + psw - 0.5 * r);
    if (x > centre) x = Near(o.Left - 0.5 * r);
  }
  y = Near(d.Top + 0.5 * psh - r);
}

void JumpBallTip(AnimationWork& w) {
  const Game& g = w.game;
  const SettingsRecord& set = Setup(w.session);
  PlayAnimationState& p = w.play;
  FullCourtAnimState& a = p.FullCourt;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;

  std::array<int, 3> jumper{};
  for (int side = 1; side <= 2; ++side) {
    // With no jumper named, or on a period's first play, the player at position 5 jumps. The
    // choice is kept in the play's copy. A named jumper who is not on the court leaves jumper at 0
    // and gets no mark.
    if (p.JumpBallPlayers[At(side)] == 0 || g.Play.FirstPlayOfPeriod == 1)
      p.JumpBallPlayers[At(side)] = static_cast<std::int16_t>(SlotAt(g, side, 5));
    for (int k = 1; k <= 5; ++k)
      if (SlotAt(g, side, k) == p.JumpBallPlayers[At(side)]) jumper[At(side)] = k;
  }
  v.PlayerShapeWidth = static_cast<std::int16_t>(sc.Olab[1].Width);
  v.Geometry.CourtLabelWidth = static_cast<std::int16_t>(sc.Olab[1].Width);
  v.PlayerShapeHeight = static_cast<std::int16_t>(sc.OlabShape[1].Height);
  v.Geometry.CourtLabelHeight = static_cast<std::int16_t>(sc.Olab[1].Height);

  // Zero means no mark, and marked() relies on it. Stale targets from an earlier animation would
  // otherwise count as jumpers and lengthen the wait.
  a.OffenseMarkerX.fill(0);
  a.OffenseMarkerY.fill(0);
  a.DefenseMarkerX.fill(0);
  a.DefenseMarkerY.fill(0);
  const CourtBall& b = sc.ZoBall;
  const int r = v.Geometry.BallRadius;
  const int markY = Near(b.Top + 0.5 * b.Width - 0.5 * sc.Dlab[1].Height);
  // Side 2's jumper uses the offence's markers, left of the ball, and side 1's the defence's,
  // right of it. With the ball at 5000, a radius of 80 and labels 300 wide, the left mark is 5000
  // - 24 - 300 = 4676.
  if (IsPosition(jumper[2])) {
    a.OffenseMarkerX[At(jumper[2])] = Near(b.Left - 0.3 * r - sc.Dlab[1].Width);
    a.OffenseMarkerY[At(jumper[2])] = markY;
  }
  if (IsPosition(jumper[1])) {
    a.DefenseMarkerX[At(jumper[1])] = Near(b.Left + 1.3 * r + (sc.OlabShape[1].Width - sc.Olab[1].Width));
    a.DefenseMarkerY[At(jumper[1])] = markY;
  }
  HideStatLabelsAndImages(w);

  // The jumpers' wait, as long as their way to their marks beside the ball.
  int n = 1;
  auto marked = [&](bool offence, int k) {
    return offence ? a.OffenseMarkerX[At(k)] > 0 && a.OffenseMarkerY[At(k)] > 0
                   : a.DefenseMarkerX[At(k)] > 0 && a.DefenseMarkerY[At(k)] > 0;
  };
  for (int k = 1; k <= 5; ++k)
    for (const bool offence : {true, false}) {
      if (!marked(offence, k)) continue;
      const CourtLabel& l = offence ? sc.Olab[At(k)] : sc.Dlab[At(k)];
      const int mx = offence ? a.OffenseMarkerX[At(k)] : a.DefenseMarkerX[At(k)];
      const int my = offence ? a.OffenseMarkerY[At(k)] : a.DefenseMarkerY[At(k)];
      const int d = Near(Length(l.Left, l.Top, mx, my));
      n = std::max(n, d / 100);
    }
  for (int i = 1; i <= n; ++i) {
    int total = 0;
    for (int k = 1; k <= 5; ++k) {
      for (const bool offence : {true, false}) {
        if (!marked(offence, k)) continue;
        const CourtLabel& l = offence ? sc.Olab[At(k)] : sc.Dlab[At(k)];
        const int mx = offence ? a.OffenseMarkerX[At(k)] : a.DefenseMarkerX[At(k)];
        const int my = offence ? a.OffenseMarkerY[At(k)] : a.DefenseMarkerY[At(k)];
        total += std::abs(mx - l.Left) + std::abs(my - l.Top);
      }
      if (v.CourtIconStyle > 3) {
        sc.PlayerImage[At(k)].Left = sc.Olab[At(k)].Left;
        sc.PlayerImage[At(k)].Top = sc.Olab[At(k)].Top;
        sc.PlayerImage[At(k + 5)].Left = sc.Dlab[At(k)].Left;
        sc.PlayerImage[At(k + 5)].Top = sc.Dlab[At(k)].Top;
      }
      BallToFront(w);
    }
    // The labels keep their places in this loop, so total is the same at every step. Jumpers
    // already at their marks, within 10 units in all, cause no wait.
    if (total > 10) {
      w.Pause(50);
      // The last step holds longer: at a speed setting of 3 it adds five pauses of 100.
      if (i == n)
        for (int k = 0; k < 5; ++k) w.Pause(set.ChalkboardSpeed * 25 + 25);
    }
  }

  int x = 0, y = 0;
  // The touch is optional. Without it the ball goes straight to the receiver.
  if (g.TipTouchPosition > 0 && g.TipTouchSide > 0) {
    TipTarget(w, g.TipTouchPosition, g.TipTouchSide, x, y);
    StepBallTo(w, x, y);
  }
  // An unset winner becomes the offence and is stored in the play's copy, because TipTarget finds
  // a horizontal target only for side 1 or 2.
  if (p.JumpBallWinner == 0) p.JumpBallWinner = static_cast<std::int16_t>(p.OffenseSide);
  TipTarget(w, g.TipReceiverPosition, p.JumpBallWinner, x, y);
  StepBallTo(w, x, y);
  for (int k = 0; k < 30; ++k) w.Pause((set.ChalkboardPause + 1) * 15);
  BallToFront(w);
  w.canvas.ShowFrame(sc);
}

}  // namespace

// Called directly, as DefendersCloseIn catches NoControl itself in order to save the label
// positions afterwards.
void AnimateDefendersCloseIn(AnimationWork& w) { DefendersCloseIn(w); }

void AnimateFastBreakTransition(AnimationWork& w) { UntilNoControl(FastBreakRun, w); }

void AnimateJumpBallTip(AnimationWork& w) { UntilNoControl(JumpBallTip, w); }

}  // namespace zo
