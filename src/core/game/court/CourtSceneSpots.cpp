// Where the players stand: the offence's set spots and targets, the ball handler's court
// position with the free-throw caption, the offence's placement by state, the full-court
// inbounds formation and the defenders' spots.
#include <cmath>

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/court/CourtSceneSteps.h"

namespace zo {

namespace {

std::size_t At(int k) { return static_cast<std::size_t>(k); }

// A spot outside the table reads 0 instead of running past the array, so a player without a valid
// floor spot gets the target 0, 0 at the top left corner.
std::int32_t FloorSpot(const std::array<std::int32_t, kFloorSpots>& table, int spot) {
  return spot >= 0 && spot < kFloorSpots ? table[At(spot)] : 0;
}

// The fifteen half-court spots, one per court position and shot kind.
void FillHalfCourtSpots(CourtWork& w) {
  // With H 5000 and LH 300, position 1 gets the top 5000 - 300 - 350 = 4350 for kind 3 and 3000 -
  // 300 - 200 = 2500 for kind 1. Kind 2 gets 4000 - 300 - 200 = 3500 when ThreePointShot is 1 and
  // otherwise shares the 4350 of kind 3.
  const CourtGeometry& c = w.values.Geometry;
  const double H = c.CourtPictureHeight, W = c.CourtPictureWidth, h = c.CourtHalfWidth;
  const double LH = c.CourtLabelHeight, LW = c.CourtLabelWidth, BR = c.BallRadius;
  auto& X = w.values.SetSpotX;
  auto& Y = w.values.SetSpotY;
  // Each call stores its rounded result at once and later calls read it back, so their order
  // matters: (3, 4) takes its y from (1, 4), and (2, 4) then takes the mean x of the two. An entry
  // read too early would still hold the 0 that SetOffensiveTargets put there.
  auto set = [&](int kind, int position, double x, double y) {
    X[At(kind)][At(position)] = Twips(x);
    Y[At(kind)][At(position)] = Twips(y);
  };
  set(3, 1, h - LW / 2, H - LH - 350);
  set(2, 1, X[3][1], Rules(w.session).ThreePointShot != 1 ? Y[3][1] : H * 0.8 - LH - 200);
  set(1, 1, X[3][1], H * 0.6 - LH - 200);
  set(2, 2, W - LW * 1.5, H * 0.75 - LH);
  set(1, 2, LW * 0.3 + h, H * 0.1 + LH * 3.1 + 40);
  set(3, 2, W - LW - BR, H * 0.88 - LH);
  set(2, 3, LW * 0.7, H * 0.65 - LH);
  set(1, 3, h - LW * 1.3, H * 0.1 + LH * 2.9 + 40);
  set(3, 3, BR, Y[3][2]);
  set(1, 4, h - LW * 1.35, H * 0.1 + LH * 1.05 + 40);
  set(3, 4, BR, Y[1][4]);
  set(2, 4, (X[3][4] + X[1][4]) / 2.0, Y[1][4]);
  set(1, 5, LW * 0.35 + h, H * 0.1 + LH * 1.05 + 40);
  set(3, 5, W - LW - BR, Y[1][5]);
  set(2, 5, (X[3][5] + X[1][5]) / 2.0, Y[1][5]);
}

// Writes only the target tables; the label itself stays where it stands.
void SetTargetsFromShotSpots(CourtWork& w, int position) {
  const int spot = w.ShotSpot(w.OffenseSide, w.OffenseSlot(position));
  w.values.OffenseMarkerX[At(position)] = FloorSpot(w.values.FloorSpotX, spot);
  w.values.OffenseMarkerY[At(position)] = FloorSpot(w.values.FloorSpotY, spot);
}

void SetFullCourtTargets(CourtWork& w) {
  // Must come first: it fills the floor spot tables read below and sets the label height and width
  // anew, so LH and LW are copied only after it.
  RunCourtRoutine(w.services.SizeFullCourtPlayerMarkers, w);
  const Game& g = w.game;
  const CourtGeometry& c = w.values.Geometry;
  const double LH = c.CourtLabelHeight, LW = c.CourtLabelWidth;
  const double W = w.sizes.CourtPictureWidth, H = w.sizes.CourtPictureHeight;
  if (w.values.StandardSetDisplay == 1) {
    // Indexed by position, with entry 0 unused: position 1 stands at 305, position 4 at 101. The
    // codes go into the redraw's own ShotSpots, so the game's values stay untouched while later
    // steps of this redraw can see the standard set.
    constexpr std::array<std::int16_t, kCourtMarkers> kStandardSpots{0, 305, 206, 203, 101, 104};
    for (int p = 1; p <= 5; ++p) {
      const int slot = w.OffenseSlot(p);
      if (slot >= 0 && slot < kGameSlots) w.ShotSpots[At(w.OffenseSide)][At(slot)] = kStandardSpots[At(p)];
    }
  }
  for (int p = 1; p <= 5; ++p) {
    SetTargetsFromShotSpots(w, p);
    if (p != g.Play.LobReceiverPosition) continue;
    // The lob receiver goes to the rim at the end where he stands.
    const CourtShape& shape = w.scene.OlabShape[At(p)];
    // Random numbers are drawn for the lob receiver alone, x before y; changing the order or
    // number of draws changes what the display's stream gives afterwards.
    const int jitterX = w.random.RandomNumber(50);
    // For a picture 10600 wide the left end gives 1000 plus the jitter. The right end gives 9600
    // less the label width and the jitter, so the jitter moves him towards the middle at both
    // ends.
    const double x = W / 2 > shape.Left ? 10.0 / 106 * c.CourtPictureWidth + jitterX
                                        : 96.0 / 106 * c.CourtPictureWidth - LW - jitterX;
    const int jitterY = w.random.RandomNumber(50);
    // He stays in the upper or lower half where his shape is now, at least 20 twips clear of the
    // middle line.
    const double y = H / 2 > shape.Top ? H / 2 - LH - 20 - jitterY : H / 2 + 20 + jitterY;
    w.values.OffenseMarkerX[At(p)] = Twips(x);
    w.values.OffenseMarkerY[At(p)] = Twips(y);
  }
  // A two-man option: the two meet between their spots, the partner just above or below.
  const int a = g.Play.PlayOptionHandler, b = g.Play.PlayOptionPartner;
  if (g.PlayFinished != 1 || a < 1 || a > 5 || b < 1 || b > 5) return;
  const CourtLabel& handler = w.scene.Olab[At(a)];
  const CourtLabel& partner = w.scene.Olab[At(b)];
  // Taken from where the labels stand now, so the partner keeps to his side of the handler when
  // both move to the meeting point.
  const bool bottom = partner.Top > handler.Top;
  const float r = w.random.Next();
  // The weight of the handler's place in the meeting point: a draw of 0.5 gives 0.85. With the
  // handler at 1000 and the partner at 2000, the x is then 0.15 * 2000 + 0.85 * 1000 = 1150.
  double f = r * 0.3 + 0.7;
  if (w.ShotKind(w.OffenseSide, w.OffenseSlot(a)) == 3) {
    // A handler with shot kind 3 takes a second draw and a smaller weight, 0.65 for a draw of 0.5,
    // so the meeting point lies nearer to the partner.
    const float r2 = w.random.Next();
    f = r2 * 0.3 + 0.5;
  }
  const double mx = (1 - f) * partner.Left + f * handler.Left;
  const double my = (1 - f) * partner.Top + f * handler.Top;
  // Puts all five back on their floor spots, the lob receiver too, before the pair's targets are
  // written over. The meeting point doesn't change by this, as it was worked out from the labels.
  for (int p = 1; p <= 5; ++p) SetTargetsFromShotSpots(w, p);
  w.values.OffenseMarkerX[At(a)] = Twips(mx);
  w.values.OffenseMarkerY[At(a)] = Twips(my);
  w.values.OffenseMarkerX[At(b)] = Twips(mx);
  w.values.OffenseMarkerY[At(b)] = Twips(bottom ? my + LH * 1.1 : my - LH * 1.1);
}

// The court position of the ball handler among the offence's five; none keeps the old value.
void FindBallHandlerPosition(CourtWork& w) {
  // The loop runs on after a match, so if two positions hold the same slot the higher one counts.
  for (int p = 1; p <= 5; ++p)
    if (w.OffenseSlot(p) == w.game.Play.BallHandlerSlot) w.BallHandlerPosition = p;
}

}  // namespace

// The half court fills the set spots that PlaceOffense reads. The full court leaves them at 0 and
// fills the marker targets instead.
CourtStepExit SetOffensiveTargets(CourtWork& w) {
  for (auto& row : w.values.SetSpotX) row.fill(0);
  for (auto& row : w.values.SetSpotY) row.fill(0);
  if (w.CourtSize == 0)
    FillHalfCourtSpots(w);
  else
    SetFullCourtTargets(w);
  return CourtStepExit::Next();
}

CourtStepExit SetFreeThrowCaption(CourtWork& w) {
  const Game& g = w.game;
  const GameCode& state = g.GameState;
  if (IsFreeThrowSetState(state)) {
    // While a play is being shown, the position already in the work context is kept.
    if (g.PlayBeingShown != 1) FindBallHandlerPosition(w);
    // Read through the handler's slot and not his position, so the line is his even when he isn't
    // among the five.
    const StatLine& real = w.Player(w.OffenseSide, g.Play.BallHandlerSlot).Stats[0];
    const double pct = Percentage(real.FreeThrowsMade, real.FreeThrowsAttempted);
    w.scene.FreeThrowCaption = Rules(w.session).HideRealStats == 1 ? std::string("Free Throw") : "FT%   " + Format(pct, "#.000");
  } else if (state == "OFFREB") {
    // SetOffensiveTargets comes earlier in the step order, so this changes the shot kinds chosen
    // in PlaceOffense but not the full-court targets already set.
    if (g.ShownPlayState == "FASTBREAK") w.values.StandardSetDisplay = 1;  // the rebound of a fast-break shot
    if (g.PlayBeingShown != 1) FindBallHandlerPosition(w);
  }
  return CourtStepExit::Next();
}

CourtStepExit PlaceOffense(CourtWork& w) {
  const Game& g = w.game;
  const GameCode& state = g.GameState;
  CourtScene& sc = w.scene;
  // Which name labels show.
  if (w.CourtSize == 1 && w.values.CourtIconStyle == 4) {
    for (int p = 1; p <= 5; ++p) sc.Olab[At(p)].Visible = sc.Dlab[At(p)].Visible = false;
  } else {
    for (int p = 1; p <= 5; ++p) {
      if (state == "FASTBREAK") {
        const int runner = w.OffenseSlot(p), back = w.DefenseSlot(p);
        // The slot is tested before it is used as an index; a position without a valid slot is
        // simply not shown.
        sc.Olab[At(p)].Visible = runner >= 0 && runner < kGameSlots && g.Play.FastbreakRunners[At(runner)] == 1;
        sc.Dlab[At(p)].Visible = back >= 0 && back < kGameSlots && g.Play.FastbreakBackDefenders[At(back)] == 1;
      } else {
        sc.Olab[At(p)].Visible = sc.Dlab[At(p)].Visible = true;
      }
    }
  }
  if (g.PlayBeingShown != 1) {
    FindBallHandlerPosition(w);
    // Later code uses this position as an index into the markers, where 0 is no player.
    if (w.BallHandlerPosition == 0) w.BallHandlerPosition = 1;
  }
  if (IsFreeThrowSetState(state)) {
    if (w.CourtSize == 0)
      PlaceCourtMarkers(w);
    else
      RunCourtRoutine(w.services.PlaceFreeThrowFormation, w);
  } else if (state == "FASTBREAK") {
    if (w.CourtSize == 0)
      PlaceCourtPlayers(w);
    else
      RunCourtRoutine(w.services.PlaceFastBreakFormation, w);
  } else {
    for (int p = 1; p <= 5; ++p) {
      // The later choice wins: his own shot kind, then the standard set (3 for position 1, 2 for
      // positions 2 and 3, 1 for 4 and 5), then the rebound kind for the ball handler. Whatever is
      // still outside 1 to 3 becomes 3, which keeps the table index valid.
      int kind = w.ShotKind(w.OffenseSide, w.OffenseSlot(p));
      if (w.values.StandardSetDisplay == 1) kind = p == 1 ? 3 : p <= 3 ? 2 : 1;
      if (state == "OFFREB" && p == w.BallHandlerPosition) kind = g.Play.OffensiveReboundKind;
      if (kind < 1 || kind > 3) kind = 3;
      double shift = 0;
      // Moves the first two positions a third of the picture towards the other end: with a width
      // of 9000, 2970 to the right for side 1 and to the left for side 2.
      if (g.MoveUpFlags[1] == 1 && p <= 2) shift = (w.OffenseSide == 1 ? 0.33 : -0.33) * w.values.Geometry.CourtPictureWidth;
      if (w.CourtSize != 0) continue;  // the full court reaches its targets later
      CourtLabel& o = sc.Olab[At(p)];
      CourtShape& shape = sc.OlabShape[At(p)];
      MoveTo(o, w.values.SetSpotX[At(kind)][At(p)] + shift, w.values.SetSpotY[At(kind)][At(p)]);
      MoveTo(shape, o.Left - shape.BorderWidth / 2.0, o.Top - shape.BorderWidth / 2.0);
    }
  }
  // Marker 1 gives the size for all five. CentreShapes reads these stored values, so they must be
  // set before it is called.
  w.values.PlayerShapeWidth = Saturate<std::int16_t>(sc.OlabShape[1].Width);
  w.values.PlayerShapeHeight = Saturate<std::int16_t>(sc.OlabShape[1].Height);
  return CourtStepExit::Next();
}

void CentreShapes(CourtWork& w, int p) {
  CourtScene& sc = w.scene;
  const CourtLabel& o = sc.Olab[At(p)];
  const CourtLabel& d = sc.Dlab[At(p)];
  CourtShape& os = sc.OlabShape[At(p)];
  CourtShape& ds = sc.DlabShape[At(p)];
  const double sw = w.values.PlayerShapeWidth, sh = w.values.PlayerShapeHeight;
  // With a label at 1000 that is 400 wide and a stored shape width of 300, the shape goes to 1000
  // + 200 - 150 = 1050.
  MoveTo(os, o.Left + o.Width / 2.0 - sw / 2, o.Top + o.Height / 2.0 - sh / 2);
  MoveTo(ds, d.Left + d.Width / 2.0 - sw / 2, d.Top + d.Height / 2.0 - ds.Height / 2.0);
}

// When the inbounds formation applies, this step places labels, ball, photos and shapes itself,
// because its Stop keeps the later steps from running.
CourtStepExit SetUpFullCourtInbounds(CourtWork& w) {
  const Game& g = w.game;
  if (!(w.CourtSize == 1 && w.values.StandardSetDisplay != 1 && g.InboundSpot >= 1 && g.QuickPlayMode == 0 &&
        g.Play.InboundsPlay == 1))
    return CourtStepExit::Next();
  CourtScene& sc = w.scene;
  RunCourtRoutine(w.services.PositionFullCourtPlayers, w);
  RunCourtRoutine(w.services.BringPlayersToFront, w);
  ShowCourtNameLabels(w);
  PlaceBall(w);
  const int style = w.values.CourtIconStyle;
  if (Setup(w.session).PhotoSizeFullCourt != 0 || style >= 4) {
    // The photos go by side here: the visitor's 1 to 5, the home team's 6 to 10.
    for (int photo = 1; photo <= 10; ++photo) {
      // Photo 7 is side 2, lineup place 2.
      const int side = photo <= 5 ? 1 : 2;
      const int slot = g.Side(side).OnCourtLineups[At(photo <= 5 ? photo : photo - 5)];
      if (w.services.DisplayCourtPlayerPhotos) w.services.DisplayCourtPlayerPhotos(w, photo, side, slot, side);
    }
  } else {
    for (int photo = 1; photo <= 10; ++photo) sc.PlayerImage[At(photo)].Visible = false;
  }
  for (int p = 1; p <= 5; ++p) {
    if (style >= 4) {
      CourtShape& os = sc.OlabShape[At(p)];
      CourtShape& ds = sc.DlabShape[At(p)];
      os.Width = sc.Olab[At(p)].Width;
      os.Height = sc.Olab[At(p)].Height;
      ds.Width = sc.Dlab[At(p)].Width;
      ds.Height = sc.Dlab[At(p)].Height;
      MoveTo(sc.PlayerImage[At(p)], sc.Olab[At(p)].Left, sc.Olab[At(p)].Top);
      MoveTo(sc.PlayerImage[At(p + 5)], sc.Dlab[At(p)].Left, sc.Dlab[At(p)].Top);
    }
    // Centred with the shape size measured before the resizing above.
    CentreShapes(w, p);
  }
  return CourtStepExit::Stop();
}

namespace {

// The gap between an offensive marker and the defender label above it: the looser the
// coverage of his shot, the further away.
double DefenderGap(const CourtWork& w, int m) {
  const Game& g = w.game;
  // With a label 400 high the gap starts at 100. Coverage 1 makes it 190, 2 makes it 150, 4 makes
  // it 10, and 5 and 6 close it; other values keep the 100.
  const double quarter = w.scene.Dlab[1].Height * 0.25;
  double gap = quarter;
  const int slot = w.OffenseSlot(m);
  const int kind = w.ShotKind(w.OffenseSide, slot);
  if (slot >= 0 && slot < kGameSlots && kind >= 1 && kind <= 3) {
    const GamePlayer& gp = g.Player(w.OffenseSide, slot);
    switch (kind == 1 ? gp.InsideCoverages : kind == 2 ? gp.OutsideCoverages : gp.ThreeCoverages) {
      case 1: gap *= 1.9; break;
      case 2: gap *= 1.5; break;
      case 4: gap *= 0.1; break;
      case 5:
      case 6: gap = 0; break;
      default: break;
    }
  }
  const GameCode& state = g.GameState;
  if (IsFreeThrowSetState(state) ||
      state.IsOneOf({"OFFREB", "TIMEOUT-OFFENSE", "TIMEOUT-DEFENSE", "QUARTER-DEFENSE", "QUARTER-OFFENSE",
                     "DEADBALL-DEFENSE", "DEADBALL-OFFENSE", "JUMPBALL-1", "JUMPBALL-2"}))
    gap = 0;
  else if (state == "FASTBREAK")
    gap = w.scene.Dlab[1].Height * 2.5;
  if (w.CourtSize == 1) gap *= -0.5;
  return gap;
}

// The defenders who got back on a half-court fast break, in a fixed pattern in the middle.
void PlaceBackDefenders(CourtWork& w) {
  const CourtGeometry& c = w.values.Geometry;
  const double W = c.CourtPictureWidth, H = c.CourtPictureHeight, C = c.CourtHalfWidth, L = c.CourtLabelWidth;
  // Row 0 is a filler, since n is raised before it is used. The five others match the five
  // positions, so n can't pass the end.
  const double spots[6][2] = {{0, 0},
                              {C - 0.5 * L, 0.4 * H + 3},
                              {C - 1.5 * L, 0.5 * H + 3},
                              {C + 0.5 * L, 0.5 * H + 3},
                              {200, 0.6 * H + 3},
                              {W - L - 200, 0.6 * H + 3}};
  int n = 0;
  for (int p = 1; p <= 5; ++p) {
    CourtLabel& d = w.scene.Dlab[At(p)];
    d.Visible = false;
    const int slot = w.DefenseSlot(p);
    if (slot < 0 || slot >= kGameSlots || w.game.Play.FastbreakBackDefenders[At(slot)] != 1) continue;
    ++n;
    MoveTo(d, spots[n][0], spots[n][1]);
    d.Visible = true;
  }
}

}  // namespace

CourtStepExit PlaceDefenders(CourtWork& w) {
  const Game& g = w.game;
  const GameCode& state = g.GameState;
  CourtScene& sc = w.scene;
  // Any switched matchups are dropped in the redraw's copy, so each defender goes with his own
  // position.
  if (IsFreeThrowSetState(state))
    for (int p = 1; p <= 5; ++p) w.Matchups[At(p)] = static_cast<std::int16_t>(p);
  const int defenseType = g.Side(w.DefenseSide).DefenseTypes;
  for (int p = 1; p <= 5; ++p) {
    // A matchup that names no court position is the defender of the same position.
    if (w.Matchups[At(p)] < 1 || w.Matchups[At(p)] > 5) w.Matchups[At(p)] = static_cast<std::int16_t>(p);
    const int m = w.Matchups[At(p)];
    const double gap = DefenderGap(w, m);
    // These cases skip the placing here: free throws and the fast break have their own formations.
    if (IsFreeThrowSetState(state) || state == "FASTBREAK" || defenseType < 0 || defenseType > 99) continue;
    if (w.CourtSize == 0)
      for (int k = 1; k <= 5; ++k) {
        if (w.DefenseSlot(k) != w.DefenseSlot(m)) continue;
        // With the shape at 2000, a defender shape 300 high and a gap of 100, the label goes to
        // 2000 - 300 - 100 + 30 = 1630.
        MoveTo(sc.Dlab[At(k)], sc.Olab[At(k)].Left, sc.OlabShape[At(k)].Top - sc.DlabShape[At(k)].Height - gap + 30);
      }
    RunCourtRoutine(w.services.AlignPlayerLabelsToShapes, w);
  }
  if (state == "FASTBREAK" && w.CourtSize == 0) PlaceBackDefenders(w);
  ApplyBallRulesByState(w);
  return CourtStepExit::Next();
}

}  // namespace zo
