// The full court's formations: floor spots, defenders beside the offence, drawing order, the
// jump ball, free throws, fast break, inbounds and the ball with its handler.
#include "game/court/FullCourtFormations.h"

#include <utility>

#include "session/Session.h"
#include "data/NumText.h"
#include "rosters/PositionRating.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

std::size_t At(int k) { return static_cast<std::size_t>(k); }

bool IsPosition(int p) { return p >= 1 && p <= 5; }

// ---- floor spots ----

void SetSpot(CourtWork& w, int code, double x, double y) {
  // Rounded before it is stored, so spots derived from this one start from whole twips.
  w.values.FloorSpotX[At(code)] = Twips(x);
  w.values.FloorSpotY[At(code)] = Twips(y);
}
double SpotX(const CourtWork& w, int code) { return w.values.FloorSpotX[At(code)]; }
double SpotY(const CourtWork& w, int code) { return w.values.FloorSpotY[At(code)]; }

// Spot `to` takes the x of `from` and the y mirrored about the image's long axis.
void Mirror(CourtWork& w, int to, int from, double imageHeight, double labelHeight) {
  // The y is a label's top edge, so the label height comes off too: with an image 6000 high and a
  // label of 300, a top of 1000 becomes 4700, which leaves 1000 below the label as well.
  SetSpot(w, to, SpotX(w, from), imageHeight - SpotY(w, from) - labelHeight);
}

void ShiftX(CourtWork& w, int code, double by) { SetSpot(w, code, SpotX(w, code) + by, SpotY(w, code)); }

// Every spot that ComputeFloorSpots sets must be listed here. A code left out would stay at the
// left basket when the table is turned for side 2.
constexpr std::array<int, 21> kFloorSpotCodes{301, 302, 303, 304, 305, 306, 307, 308, 309, 201, 202,
                                              203, 204, 205, 206, 207, 208, 101, 102, 103, 104};

// ---- the markers ----

// Shapes centred on their labels with the marker shape's size (the defender's shape with its
// own height), and in the Photo style the photos on the labels' corners.
void CentreShapesAndPhotos(CourtWork& w) {
  // Needs a fresh marker measurement and the labels in their final places, because shapes and
  // photos are both placed from the labels. Photos 1 to 5 go with the offence's labels and 6 to 10
  // with the defence's.
  CourtScene& sc = w.scene;
  for (int p = 1; p <= 5; ++p) {
    CentreShapes(w, p);
    if (w.values.CourtIconStyle >= 4) {
      MoveTo(sc.PlayerImage[At(p)], sc.Olab[At(p)].Left, sc.Olab[At(p)].Top);
      MoveTo(sc.PlayerImage[At(p + 5)], sc.Dlab[At(p)].Left, sc.Dlab[At(p)].Top);
    }
  }
}

// Marker 1 stands for all. The value is limited to the 16-bit range, and CentreShapes uses it
// until the next measurement, so call this after any change of the shape's size.
void MeasureMarkerShape(CourtWork& w) {
  w.values.PlayerShapeWidth = Saturate<std::int16_t>(w.scene.OlabShape[1].Width);
  w.values.PlayerShapeHeight = Saturate<std::int16_t>(w.scene.OlabShape[1].Height);
}

// ---- jump ball captions ----

std::string HeightText(const PlayerRecord& p) { return CStr(static_cast<int>(p.HeightFeet)) + "-" + CStr(static_cast<int>(p.HeightInches)); }

// "Off 7    Def 6.5": the offence rating in tens and the defence at his court position.
std::string JumpRatingTag(const CourtWork& w, const PlayerRecord& p, int position) {
  if (Rules(w.session).HideRealStats == 1) return {};
  // A rating of 74 shows as 7 and one of 112 as 10+. An Internet client gets the offence part
  // alone.
  const long long offence = CInt(p.OffenseRating / 10.0);
  std::string tag = "Off " + (offence > 10 ? std::string("10+") : CStr(offence));
  if (!w.game.InternetClient) tag += "    Def " + Format(CalculatePositionRating(p, position), "#0.0");
  return tag;
}

std::string JumpCaption(const CourtWork& w, const PlayerRecord& p, int position, const std::string& tag) {
  std::string composed = Trim(p.ShortName);
  // The larger the font and photo settings, the fewer characters fit: settings 2 and 1 leave 16 -
  // 2 - 2 - 1 = 11.
  const long long room = 16 - 2 - Setup(w.session).PlayerFontFullCourt - Setup(w.session).PhotoSizeFullCourt;
  if (static_cast<long long>(Len(composed)) <= room) composed = PositionAbbreviation(w, position) + "-" + composed;
  // Measured again with the position already in front. With room for 11, a name of 8 and a
  // one-letter position make 10, so the number is still added and the result may run past the
  // room.
  if (static_cast<long long>(Len(composed)) <= room && UsableUniform(p.Uniform)) composed += "-" + Trim(p.Uniform);
  // Styles 0 to 3 replace the composed text, and only style 3 carries the rating or height in the
  // caption itself.
  switch (w.IconStyleSetting()) {
    case 0: return PositionAbbreviation(w, position);
    case 1: return Initials(p);
    case 2: return UniformIcon(w, p, position);
    case 3: return Trim(p.ShortName) + "\n" + tag;
    default: return composed;
  }
}

// The colours, fonts and shapes of the two sides' markers change places: the home side is
// drawn on the offence's controls whoever has the ball.
void SwapMarkerColours(CourtScene& sc) {
  // Exchanges colours and label font names only; places, sizes and captions stay. A second call
  // would undo the first, so it must run just once for a formation.
  for (int p = 1; p <= 5; ++p) {
    CourtLabel& o = sc.Olab[At(p)];
    CourtLabel& d = sc.Dlab[At(p)];
    std::swap(o.ForeColor, d.ForeColor);
    std::swap(o.BackColor, d.BackColor);
    std::swap(o.FontName, d.FontName);
    CourtShape& os = sc.OlabShape[At(p)];
    CourtShape& ds = sc.DlabShape[At(p)];
    std::swap(os.BackColor, ds.BackColor);
    std::swap(os.BorderColor, ds.BorderColor);
  }
}

}  // namespace

// ---- floor spots ----

void ComputeFloorSpots(CourtWork& w) {
  // The half court has no floor spots, and returning here also leaves its label sizes alone.
  if (w.CourtSize == 0) return;
  CourtValues& v = w.values;
  CourtGeometry& c = v.Geometry;
  v.CourtIconStyle = static_cast<std::int16_t>(w.IconStyleSetting());
  // The stored width is that of the shape, while LW below is the width of the label. Callers that
  // read CourtLabelWidth afterwards get the shape's width for side 1 and the widened label's for
  // side 2.
  c.CourtLabelHeight = Saturate<std::int16_t>(w.scene.Olab[1].Height);
  c.CourtLabelWidth = Saturate<std::int16_t>(w.scene.OlabShape[1].Width);
  const double W = c.CourtPictureWidth, H = c.CourtPictureHeight;
  const double IW = w.sizes.CourtImageWidth, IH = w.sizes.CourtImageHeight;
  const double LH = c.CourtLabelHeight, LW = w.scene.Olab[1].Width;
  const double basketX = c.CourtLeftBasketX, freeThrowX = c.CourtLeftFreeThrowX, arcTopX = c.CourtLeftArcTopX;
  const double centreY = c.CourtCentreY, cornerY = c.CourtCornerBottomY;
  const bool largeNames = v.CourtIconStyle == 3;

  // Beyond the arc.
  SetSpot(w, 301, basketX - W * 0.005, H * 0.025 + cornerY - LH * 0.5);
  SetSpot(w, 302, freeThrowX * 0.7 + basketX * 0.3, SpotY(w, 301));
  SetSpot(w, 303, arcTopX - W * 0.05, cornerY - W * 0.075);  // the width: wider courts lift it
  // The wide name labels move left before the mirroring, so 308 and 309 take over the shift.
  if (largeNames) {
    ShiftX(w, 301, -LW * 0.25);
    ShiftX(w, 302, -LW * 0.25);
  }
  SetSpot(w, 305, W * 0.005 + arcTopX, centreY - LH * 0.5);
  // Four tenths of the way from 303 to 305: with tops of 4000 and 3000 the result is 0.6 * 4000 +
  // 0.4 * 3000 = 3600.
  SetSpot(w, 304, SpotX(w, 305) * 0.4 + SpotX(w, 303) * 0.6 + W * 0.01, SpotY(w, 305) * 0.4 + SpotY(w, 303) * 0.6);
  Mirror(w, 306, 304, IH, LH);
  Mirror(w, 307, 303, IH, LH);
  Mirror(w, 308, 302, IH, LH);
  Mirror(w, 309, 301, IH, LH);
  // Mid-range.
  SetSpot(w, 201, basketX - W * 0.025 * 0.2, centreY * 1.62);
  SetSpot(w, 202, basketX * 0.4 + freeThrowX * 0.6, centreY * 1.55);
  SetSpot(w, 203, W * 0.025 * 0.35 + freeThrowX, centreY * 1.35);
  // 204 and 205 lie on the long axis, half a label height above the centre line, so they have no
  // mirrored partner.
  SetSpot(w, 204, W * 0.025 * 0.3 + freeThrowX, centreY - LH * 0.5);
  SetSpot(w, 205, W * 0.025 * 1.7 + freeThrowX, centreY - LH * 0.5);
  if (largeNames)
    for (int code : {201, 202, 203}) ShiftX(w, code, -LW * 0.25);
  Mirror(w, 206, 203, IH, LH);
  Mirror(w, 207, 202, IH, LH);
  Mirror(w, 208, 201, IH, LH);
  // Inside.
  SetSpot(w, 101, W * 0.025 * 0.1 + basketX, centreY * 1.25);
  SetSpot(w, 102, basketX * 0.4 + freeThrowX * 0.6, centreY * 1.2);
  // Done before 103 and 104 are mirrored, which then need no shift of their own.
  if (largeNames) {
    ShiftX(w, 101, -LW * 0.5);
    ShiftX(w, 102, -LW * 0.25);
  }
  Mirror(w, 103, 102, IH, LH);
  Mirror(w, 104, 101, IH, LH);

  // The right basket: the table turned about the image's centre.
  if (w.OffenseSide == 2) {
    // Stored first and read back, so the turn uses the same rounded width that later code sees: a
    // label of 600 gives 630.
    c.CourtLabelWidth = StoreRounded<std::int16_t>(LW * 1.05);
    const double labelWidth = c.CourtLabelWidth;
    // Both axes turn, so a spot low at the left basket comes out high at the right one. With an
    // image 10000 wide and a label width of 630, an x of 1000 becomes 8370.
    for (int code : kFloorSpotCodes) SetSpot(w, code, IW - SpotX(w, code) - labelWidth, IH - SpotY(w, code) - LH);
  }
  // Three-point spots stay on the picture.
  const int bottom = w.sizes.CourtPictureHeight - 40;
  // Comes after the turn, since that changes which spots lie near the top and which near the
  // bottom. The limits apply to the label's top edge, 40 twips from either end of the picture.
  for (int code = 301; code <= 309; ++code) {
    std::int32_t& y = v.FloorSpotY[At(code)];
    if (y < 40) y = 40;
    if (y > bottom) y = bottom;
  }
}

// ---- defenders beside the offence ----

void PlaceDefenderMarkers(CourtWork& w) {
  // Fills the defenders' target tables and moves no label. It reads the offence's targets, so
  // those must be set first. It sets all five in one call, so PlaceDefenders calling it in a loop
  // just repeats the same result.
  if (w.CourtSize == 0) return;
  CourtValues& v = w.values;
  const CourtScene& sc = w.scene;
  // The spots for side 2 are turned about the centre, so each offset below changes its sign to
  // stay on the same side of the player as seen from the basket.
  const double f = w.OffenseSide == 1 ? 1 : -1;
  const double LH = sc.Olab[1].Height, DH = sc.Dlab[1].Height;
  const double sw = sc.OlabShape[1].Width, sh = sc.OlabShape[1].Height;
  const double centreY = v.Geometry.CourtCentreY;
  // Whether a neighbouring spot is occupied, asked below so that a defender isn't pushed onto
  // another player's name.
  auto taken = [&w](int spot) { return w.game.TakenShotSpots[At(spot)] != 0; };
  for (int i = 1; i <= 5; ++i) {
    const int c = w.ShotSpot(w.OffenseSide, w.OffenseSlot(i));
    const double X = v.OffenseMarkerX[At(i)];
    double Y = v.OffenseMarkerY[At(i)];
    v.CourtIconStyle = static_cast<std::int16_t>(w.IconStyleSetting());
    const int style = v.CourtIconStyle;
    // With an offensive label 400 high and a defender label of 200 the top moves down by 100.
    if (style >= 3) Y = Y + LH / 2 - DH / 2;  // centred on the offensive label's height
    double left = X, top = Y;
    if (style == 3) {
      // Above or below the name label, a little toward the basket.
      top = Y < centreY + LH ? Y + LH : Y - 2 * DH;
      // A share of the shape width; a negative value leans left, towards the basket of side 1. At
      // -0.3 and a width of 600 the label moves 180 to the left.
      double g = 0;
      switch (c) {
        case 102: g = taken(101) ? 0 : -0.1; break;
        case 103: g = taken(104) ? 0 : -0.1; break;
        case 202:
        case 207: g = -0.2; break;
        case 203:
        case 206:
        case 303:
        case 307: g = -0.3; break;
        case 302:
        case 308: g = -0.1; break;
        case 304:
        case 305:
        case 306: g = -0.4; break;
        default: break;
      }
      if (w.OffenseSide == 2) g = -g;
      left = X + g * sw;
      // With the inside spot on the same side of the lane taken, the lean is dropped and the
      // defender lines up with his man.
      if ((c == 203 && taken(102)) || (c == 206 && taken(103))) left = X;
      // On the axis there is no upper or lower side to choose, so he stands in front instead. For
      // 305 this needs 204 and 205 empty, as he would otherwise cover the player there.
      if (c == 204 || c == 205 || (c == 305 && !taken(204) && !taken(205))) {
        // With X 3000 and a shape width of 600, side 1 gives 3000 - 660 = 2340 and side 2 gives
        // 3660.
        left = w.OffenseSide == 1 ? X - 1.1 * sw : X + 1.1 * sw;  // level with him, basket side
        top = Y;
      }
    } else {
      // The smaller markers have fixed offsets by spot. At 104 with a shape 300 high, the
      // defender's top is 330 below his man's for side 1 and 330 above for side 2, where the spot
      // is turned.
      switch (c) {
        case 101: case 201: case 301: top = Y - 1.1 * sh * f; break;
        case 104: case 208: case 309: top = Y + 1.1 * sh * f; break;
        case 102: case 303: left = X - 0.9 * sw * f; top = Y - 0.7 * sh * f; break;
        case 103: case 307: left = X - 0.9 * sw * f; top = Y + 0.7 * sh * f; break;
        case 202: left = X - 0.6 * sw * f; top = Y - 0.9 * sh * f; break;
        case 207: left = X - 0.6 * sw * f; top = Y + 0.9 * sh * f; break;
        case 203: left = X - sw * f; top = Y - 0.6 * sh * f; break;
        case 206: left = X - sw * f; top = Y + 0.5 * sh * f; break;
        case 302: left = X - 0.7 * sw * f; top = Y - 0.9 * sw * f; break;
        case 308: left = X - 0.7 * sw * f; top = Y + 0.9 * sw * f; break;
        case 304: left = X - 1.1 * sw * f; top = Y - 0.4 * sh * f; break;
        case 306: left = X - 1.1 * sw * f; top = Y + 0.4 * sh * f; break;
        default: break;  // 204, 205, 305 and any other: on his own spot
      }
    }
    const int L = Twips(left), T = Twips(top);
    // Just after an inbounded possession the defenders stay; a target off the picture's top
    // or left edge keeps the defender where he stands.
    if (w.game.Play.InboundRedraw == 1 || L <= 0 || T <= 0) {
      // A target equal to the present place leaves the slide no distance to cover.
      v.DefenseMarkerX[At(i)] = sc.Dlab[At(i)].Left;
      v.DefenseMarkerY[At(i)] = sc.Dlab[At(i)].Top;
    } else {
      v.DefenseMarkerX[At(i)] = L;
      v.DefenseMarkerY[At(i)] = T;
    }
  }
}

// ---- drawing order ----

void BringPlayersToFront(CourtWork& w) {
  CourtScene& sc = w.scene;
  // Each call puts its item above all earlier ones, so the sequence is the stacking from bottom to
  // top, with the defence under the offence.
  for (int k = 6; k <= 10; ++k) sc.BringToFront(CourtItem::PlayerImage, k);
  for (int k = 1; k <= 5; ++k) sc.BringToFront(CourtItem::Dlab, k);
  for (int k = 1; k <= 5; ++k) {
    // The shape comes first, or it would cover the text of its own label.
    sc.BringToFront(CourtItem::OlabShape, k);
    sc.BringToFront(CourtItem::Olab, k);
  }
  for (int k = 1; k <= 5; ++k) sc.BringToFront(CourtItem::PlayerImage, k);
  for (int k = 1; k <= 5; ++k) sc.BringToFront(CourtItem::DefendedTag, k);
  if (w.values.CourtIconStyle >= 4) {
    // In the photo styles the pictures replace the labels, so a formation that shows the labels
    // must do so before calling this.
    for (int k = 1; k <= 5; ++k) sc.Olab[At(k)].Visible = sc.Dlab[At(k)].Visible = false;
    for (int k = 1; k <= 5; ++k) {
      // The shape goes over its photo, and the whole defence is stacked before the offence, so the
      // offence stays on top where players overlap.
      sc.BringToFront(CourtItem::PlayerImage, k + 5);
      sc.BringToFront(CourtItem::DlabShape, k);
    }
    for (int k = 1; k <= 5; ++k) {
      sc.BringToFront(CourtItem::PlayerImage, k);
      sc.BringToFront(CourtItem::OlabShape, k);
    }
  }
  // Last, so that no marker or photo hides the ball.
  sc.BringToFront(CourtItem::ZoBall);
}

// ---- jump ball ----

void PlaceJumpBallFormation(CourtWork& w) {
  // Captions come first, then the labels around the jump spot, the jumpers' exchange, and last the
  // shapes, photos and tags, which take their places from the labels.
  if (w.CourtSize == 0) return;
  const Game& g = w.game;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  CourtGeometry& c = v.Geometry;
  // The home side on the offence's controls, the visitor on the defence's.
  if (w.OffenseSide != 2) SwapMarkerColours(sc);
  auto slotAt = [&g](int side, int p) { return static_cast<int>(g.Side(side).OnCourtLineups[At(p)]); };
  // The jumpers (the centre when none is named) and where they stand among the five (5 when
  // not on the court).
  std::array<int, 3> jumper{}, jumperPosition{0, 5, 5};
  for (int side = 1; side <= 2; ++side) {
    jumper[At(side)] = g.Side(side).JumpBallPlayers;
    // The fallback is whoever holds lineup place 5. A named jumper who isn't on the court keeps
    // position 5 for the placing, but no caption shows a height, since that test compares slots.
    if (jumper[At(side)] == 0) jumper[At(side)] = slotAt(side, 5);
    for (int p = 1; p <= 5; ++p)
      if (slotAt(side, p) == jumper[At(side)]) jumperPosition[At(side)] = p;
  }
  // Needed before the focus is chosen, because the free-throw circles add or subtract this radius.
  c.BallRadius = StoreRounded<std::int16_t>(sc.ZoBall.Width / 2.0);
  c.CourtLabelWidth = Saturate<std::int16_t>(sc.Olab[1].Width);
  c.CourtLabelHeight = Saturate<std::int16_t>(sc.Olab[1].Height);
  // With a radius of 100, a left line at 2000 gives 1900 and a right line at 8000 gives 8100, each
  // a little towards its own basket. Any other value keeps the x already in place.
  switch (w.CourtFocus[0]) {
    case 0: w.CourtFocus[1] = Saturate<std::int16_t>(c.CourtCentreX); break;
    case 1: w.CourtFocus[1] = Saturate<std::int16_t>(static_cast<long long>(c.CourtLeftFreeThrowX) - c.BallRadius); break;
    case 2: w.CourtFocus[1] = Saturate<std::int16_t>(static_cast<long long>(c.CourtRightFreeThrowX) + c.BallRadius); break;
    default: break;
  }

  // Captions and the name or height tags.
  for (int i = 1; i <= 5; ++i)
    for (int side : {2, 1}) {
      // Side 2 uses the offence's labels here and side 1 the defence's, whichever side has the
      // ball; the colours were exchanged to match.
      CourtLabel& label = side == 2 ? sc.Olab[At(i)] : sc.Dlab[At(i)];
      CourtLabel& tag = side == 2 ? sc.OStatLabel[At(i)] : sc.DStatLabel[At(i)];
      label.Height = c.CourtLabelHeight;
      const int slot = slotAt(side, i);
      const PlayerRecord& p = w.Player(side, slot);
      const bool isJumper = slot == jumper[At(side)];
      v.CourtIconStyle = static_cast<std::int16_t>(w.IconStyleSetting());
      // The jumpers show their height and the others their rating. Only style 3 puts this text
      // into the caption.
      const std::string rating = isJumper ? HeightText(p) : JumpRatingTag(w, p, i);
      label.Caption = JumpCaption(w, p, i, rating);
      if (v.CourtIconStyle != 3) {
        tag.Caption = isJumper ? HeightText(p) : Trim(p.ShortName);
        tag.AutoSize = true;
        // Measured now because the tags are later aligned by their width; the width of an old
        // caption would set them off to one side.
        tag.Width = w.TextWidth(tag.Caption, tag.FontName, tag.FontSize, tag.FontBold);
        tag.Visible = true;
      }
    }

  // The formation around the jump spot.
  const double X = w.CourtFocus[1], Y = c.CourtCentreY;
  const double W = c.CourtLabelWidth, H = c.CourtLabelHeight;
  const double B = sc.ZoBall.Width, S = sc.OlabShape[1].Height;
  auto O = [&sc](int k) -> CourtLabel& { return sc.Olab[At(k)]; };
  auto D = [&sc](int k) -> CourtLabel& { return sc.Dlab[At(k)]; };
  v.CourtIconStyle = static_cast<std::int16_t>(w.IconStyleSetting());
  const int style = v.CourtIconStyle;
  if (style == 0 || style == 1 || style == 2 || style == 4) {
    // With X 5000, W 400 and B 200, the home centre's label runs from 4280 to 4680 and the
    // visitor's starts at 5320, so both leave 320 to the jump spot.
    MoveTo(O(5), X - 1.3 * W - B, Y - H / 2);
    // Read back after rounding, so the whole middle row shares one top.
    const double T0 = O(5).Top;
    MoveTo(D(5), X + B + 0.3 * W, T0);
    MoveTo(O(2), X - 1.5 * W, T0 - 2.8 * S);
    MoveTo(D(2), X + 0.5 * W, O(2).Top);
    MoveTo(O(1), X - 5.8 * W - B, Y - H / 2);
    MoveTo(D(1), X + B + 4.6 * W, O(1).Top);
    MoveTo(O(3), O(2).Left, T0 + 2.8 * S);
    MoveTo(D(3), D(2).Left, O(3).Top);
    // The sides alternate along the row: the visitor's 4 stands outside the home centre and the
    // home side's 4 outside the visitor's centre.
    MoveTo(D(4), O(5).Left - 1.5 * W, T0);
    MoveTo(O(4), D(5).Left + 1.5 * W, T0);
  } else if (style == 3) {
    // Name labels are wider and lower, so the rows are spaced by label height instead of shape
    // height and the columns stand closer together in label widths.
    MoveTo(O(5), X - 1.09 * W - B, Y - H / 2);
    const double T0 = O(5).Top;
    MoveTo(D(5), X + B + 0.1 * W, T0);
    MoveTo(O(2), O(5).Left + 0.14 * W, T0 - 2.7 * H);
    MoveTo(D(2), X + 0.1 * W, O(2).Top);
    MoveTo(O(3), O(2).Left, T0 + 2.7 * H);
    MoveTo(D(3), D(2).Left, O(3).Top);
    MoveTo(D(4), O(5).Left - 1.2 * W, T0);
    MoveTo(O(4), D(5).Left + 1.2 * W, T0);
    MoveTo(O(1), O(5).Left - 2.5 * W, T0);
    MoveTo(D(1), D(5).Left + 2.5 * W, O(1).Top);
  }
  // Each jumper takes the centre's place at the spot.
  for (int side : {1, 2}) {
    const int j = jumperPosition[At(side)];
    if (j == 5) continue;
    CourtLabel& a = side == 1 ? D(j) : O(j);
    CourtLabel& b = side == 1 ? D(5) : O(5);
    // Both corners are exchanged, so the centre goes to the place the jumper leaves. This has to
    // happen before the shapes, photos and tags are placed from the labels.
    std::swap(a.Left, b.Left);
    std::swap(a.Top, b.Top);
  }
  MeasureMarkerShape(w);
  for (int i = 1; i <= 5; ++i) {
    // For photo styles the labels stay as they are here and BringPlayersToFront hides them.
    if (style < 4) O(i).Visible = D(i).Visible = true;
    // Both shapes with the offence's shape size.
    const double sw = v.PlayerShapeWidth, sh = v.PlayerShapeHeight;
    MoveTo(sc.OlabShape[At(i)], O(i).Left + O(i).Width / 2.0 - sw / 2, O(i).Top + O(i).Height / 2.0 - sh / 2);
    MoveTo(sc.DlabShape[At(i)], D(i).Left + D(i).Width / 2.0 - sw / 2, D(i).Top + D(i).Height / 2.0 - sh / 2);
    if (style >= 4) {
      MoveTo(sc.PlayerImage[At(i)], O(i).Left, O(i).Top);
      MoveTo(sc.PlayerImage[At(i + 5)], D(i).Left, D(i).Top);
    }
  }
  // The tags: the home side's to the left of the marker, the visitor's to the right, position
  // 4 under his marker and the jumper's height above his.
  for (int side : {2, 1}) {
    for (int i = 1; i <= 5; ++i) {
      CourtLabel& tag = side == 2 ? sc.OStatLabel[At(i)] : sc.DStatLabel[At(i)];
      const CourtShape& s = side == 2 ? sc.OlabShape[At(i)] : sc.DlabShape[At(i)];
      const double shapeOne = side == 2 ? sc.OlabShape[1].Width : sc.DlabShape[1].Width;
      const double tw = tag.Width, th = tag.Height;
      // Beside the marker by default, level with its middle; the two helpers below replace both
      // coordinates.
      double left = side == 2 ? s.Left - tw : s.Left + s.Width;
      double top = s.Top + s.Height / 2.0 - th / 2;
      auto underneath = [&] {
        left = s.Left + s.Width / 2.0 - tw / 2;
        top = s.Top + s.Height;
      };
      auto above = [&] {
        left = s.Left + shapeOne / 2 - tw / 2;
        top = s.Top - th;
      };
      const bool isJumper = i == jumperPosition[At(side)];
      // The order of the two tests decides for a jumper at position 4: the home side's tag ends
      // above the marker, the visitor's underneath.
      if (side == 2) {
        if (i == 4) underneath();
        if (isJumper) above();
      } else {
        if (isJumper) above();
        if (i == 4) underneath();
      }
      MoveTo(tag, left, top);
    }
  }
  for (int i = 1; i <= 5; ++i) {
    // In this style the caption already holds the height or rating.
    if (style == 3) {
      sc.OStatLabel[At(i)].Visible = sc.DStatLabel[At(i)].Visible = false;
      continue;
    }
    sc.OStatLabel[At(i)].Visible = sc.DStatLabel[At(i)].Visible = true;
    sc.BringToFront(CourtItem::OStatLabel, i);
    sc.BringToFront(CourtItem::DStatLabel, i);
  }
  BringPlayersToFront(w);
}

// ---- free throws ----

void PlaceFreeThrowFormation(CourtWork& w) {
  // Places the defenders first, then the shooter, then the other four from the defenders' places;
  // shapes and photos follow once all the labels are final.
  if (w.CourtSize == 0) return;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  const CourtGeometry& c = v.Geometry;
  // Every distance below is in units of this shape size, so it is measured before anything is
  // placed.
  MeasureMarkerShape(w);
  const double sw = v.PlayerShapeWidth, sh = v.PlayerShapeHeight;
  const double r = static_cast<double>(StoreRounded<std::int16_t>(sc.ZoBall.Width / 2.0));
  v.Geometry.BallRadius = static_cast<std::int16_t>(r);
  // The position is an index into the labels, so an invalid one falls back to 1. It is stored in
  // the work context, and later steps see the same shooter.
  if (!IsPosition(w.BallHandlerPosition)) w.BallHandlerPosition = 1;
  const int shooter = w.BallHandlerPosition;
  // The lane gaps by the icon setting itself (the photo style only narrows the gap below).
  const int setting = w.IconStyleSetting();
  const bool names = setting == 3;
  const double a = 0.3 * sw;
  // With a shape 400 by 400, a is 120 and b is 320; the photo styles cut b to 80.
  double b = 0.5 * sh + a;
  if (setting >= 4) b *= 0.25;
  const double centreY = c.CourtCentreY, laneTop = c.CourtLaneTopY, laneBottom = c.CourtLaneBottomY;
  auto D = [&sc](int k) -> CourtLabel& { return sc.Dlab[At(k)]; };
  CourtLabel& shot = sc.Olab[At(shooter)];
  const bool left = w.OffenseSide != 2;
  if (left) {
    const double bx = c.CourtLeftBasketX;
    MoveTo(D(1), c.CourtLeftArcTopX + sw, centreY - sh / 2 + r);
    if (names) {
      // Defenders 2 and 5 stand above the lane and 3 and 4 below it, with 4 and 5 nearer the
      // basket. The rows above take off the shape height, because a top edge is being set.
      MoveTo(D(2), bx - r + 0.9 * sw, laneTop - sh - 10);
      MoveTo(D(3), bx - r + 0.9 * sw, laneBottom);
      MoveTo(D(4), bx - r - 0.2 * sw, laneBottom);
      MoveTo(D(5), bx - r - 0.2 * sw, laneTop - sh - 10);
    } else {
      MoveTo(D(2), bx - r + 2.1 * sw, laneTop - sh - a);
      MoveTo(D(3), bx - r + 2.1 * sw, laneBottom + b);
      MoveTo(D(4), bx - r, laneBottom + b);
      MoveTo(D(5), bx - r, laneTop - sh - a);
    }
    MoveTo(shot, c.CourtLeftFreeThrowX, centreY - sh / 2 + r);
  } else {
    const double bx = c.CourtRightBasketX;
    MoveTo(D(1), c.CourtRightArcTopX - sw - 0.5 * sw - r, centreY - sh / 2 + r);
    if (names) {
      MoveTo(D(2), bx - r - 0.7 * sw - sw, laneTop - sh - 10);
      MoveTo(D(3), bx - r - 0.7 * sw - sw, laneBottom + 10);
      MoveTo(D(4), bx - 0.6 * sw, laneBottom + 10);
      MoveTo(D(5), bx - 0.6 * sw, laneTop - sh - 10);
    } else {
      MoveTo(D(2), bx - sw - 1.6 * sw, laneTop - sh - a);
      MoveTo(D(3), bx - sw - 1.6 * sw, laneBottom + b);
      MoveTo(D(4), bx - 0.5 * sw, laneBottom + b);
      MoveTo(D(5), bx - 0.5 * sw, laneTop - sh - a);
    }
    // The x is a left edge, so at the right basket the shape width comes off to keep the shooter
    // on the far side of the line from the basket's view of the left end.
    MoveTo(shot, c.CourtRightFreeThrowX - sw, centreY - sh / 2 + r);
  }
  // The other four along the lane beside the defenders, the last behind the arc.
  int k = 0;
  // Counts down so that the higher positions get the lane. With shooter 2, positions 5, 4 and 3
  // line up and position 1 goes behind the arc.
  for (int p = 5; p >= 1; --p) {
    if (p == shooter) continue;
    ++k;
    CourtLabel& o = sc.Olab[At(p)];
    if (k == 4) {
      if (left)
        MoveTo(o, c.CourtLeftArcTopX + 1.5 * sw, centreY + 1.5 * sh);
      else
        MoveTo(o, c.CourtRightArcTopX - 2.5 * sw, centreY + 1.5 * sh);
      continue;
    }
    // The third man takes his x from defender 3 but his top from defender 5, which puts him in the
    // upper row; defenders 2 and 3 share the same x.
    const CourtLabel& beside = k == 1 ? D(5) : k == 2 ? D(4) : D(3);
    const double besideTop = k == 2 ? D(4).Top : D(5).Top;
    if (names) {
      // Names are too wide to stand side by side along the lane, so the offence goes one row
      // further out, above the upper defenders or below the lower one.
      const double dx = left ? 0.3 * sw : -0.4 * sw;
      const double dy = (left ? 1.15 : 1.1) * sh;
      MoveTo(o, beside.Left + dx, k == 2 ? besideTop + dy : besideTop - dy);
    } else {
      // A little over one shape width away from the basket, to the right at the left end and to
      // the left at the right end.
      MoveTo(o, beside.Left + (left ? 1.05 : -1.05) * sw, besideTop);
    }
  }
  // Free throws that keep the ball: everybody but the shooter waits at half court.
  if (w.game.Play.KeepBallFreeThrows == 1) {
    // Overwrites the lane places set above, for everyone but the shooter.
    const double W = c.CourtPictureWidth;
    // With a shape height of 400, the five tops run from 1000 below the centre line to 1400 above
    // it in steps of 600, each lowered by r.
    for (int n = 1; n <= 5; ++n)
      MoveTo(D(n), left ? 0.54 * W : 0.46 * W - sw, centreY - 1.5 * sh * (n - 3) - sh / 2 + r);
    int j = 0;
    for (int p = 1; p <= 5; ++p) {
      if (p == shooter) continue;
      ++j;
      // The four span the same range as the defenders in steps of 800, one and a half shape widths
      // further from the basket in use.
      MoveTo(sc.Olab[At(p)], left ? 0.54 * W + 1.5 * sw : 0.46 * W - sw - 1.5 * sw,
             centreY - (j - 2) * 2 * sh + sh / 2 + r);
    }
  }
  MeasureMarkerShape(w);
  // Has to follow the last move of a label, or shapes and photos would stay at the lane.
  CentreShapesAndPhotos(w);
  BringPlayersToFront(w);
}

// ---- fast break ----

void PlaceFastBreakFormation(CourtWork& w) {
  // Sets the targets of all ten players and leaves the labels in place, so shapes and photos are
  // drawn at the start of the slide.
  if (w.CourtSize == 0) return;
  const PlayState& play = w.game.Play;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  // Positions not drawn for this play: the targets are where the labels stand.
  if (play.FastbreakPositionsSet != 1) {
    // Start and target are then the same, so the slide moves nobody.
    for (int k = 1; k <= 5; ++k) {
      v.OffenseMarkerX[At(k)] = sc.Olab[At(k)].Left;
      v.OffenseMarkerY[At(k)] = sc.Olab[At(k)].Top;
      v.DefenseMarkerX[At(k)] = sc.Dlab[At(k)].Left;
      v.DefenseMarkerY[At(k)] = sc.Dlab[At(k)].Top;
    }
    return;
  }
  // The game keeps no note of the fast break having been offered: a fresh layout is drawn
  // whenever the break's positions are set.
  sc.ZoBall.Visible = false;
  const double W = w.sizes.CourtPictureWidth, Hc = w.sizes.CourtPictureHeight;
  const double H = v.Geometry.CourtPictureHeight;
  const double sw = v.PlayerShapeWidth, h = sc.Olab[1].Height, hd = sc.Dlab[1].Height;
  const bool right = w.OffenseSide == 2;
  // Shares of the picture height. Entry 0 is unused because the counters are raised before
  // reading, and the first man gets the middle.
  constexpr std::array<double, 6> kTrailerHeights{0, 0.5, 0.33, 0.67, 0.82, 0.18};
  constexpr std::array<double, 6> kBehindHeights{0, 0.5, 0.3, 0.7, 0.82, 0.18};
  int trailer = 0;
  for (int p = 1; p <= 5; ++p) {
    const int slot = w.OffenseSlot(p);
    const bool runner = slot >= 0 && slot < kGameSlots && play.FastbreakRunners[At(slot)] == 1;
    double x = 0, y = 0;
    if (runner) {
      int lane = play.FastbreakLanes[At(p)];
      // Side 2 is turned about the centre below, which would swap the lanes. With H equal to Hc,
      // lane 2 becomes -2 at 0.89 of the height and the turn brings it back to 0.11, at the top as
      // for side 1.
      if (right) lane = -lane;
      switch (lane) {
        // Side 1 runs to the left, so a smaller x is further ahead: the runners are near 0.47 of
        // the width and the trailers at 0.75.
        case 0: x = 0.51 * W - 0.05 * W; y = 0.5 * H - 0.5 * h; break;
        case -1: x = 0.51 * W - 0.04 * W; y = 0.3 * H - 1.05 * h; break;
        case 1: x = 0.51 * W - 0.04 * W; y = 0.7 * H + 0.05 * h; break;
        case -2: x = 0.51 * W - 0.03 * W; y = 0.89 * H - 0.5 * h; break;
        case 2: x = 0.51 * W - 0.03 * W; y = 0.11 * H - 0.5 * h; break;
        default: break;  // no lane: the label's corner
      }
    } else {
      ++trailer;
      x = 0.75 * W;
      y = kTrailerHeights[At(std::min(trailer, 5))] * H - 0.5 * h;
    }
    if (right) {
      // Left and top edges are being turned, so the marker's own width and height come off as
      // well.
      x = W - x - sw;
      y = Hc - y - h;
    }
    v.OffenseMarkerX[At(p)] = Twips(x);
    v.OffenseMarkerY[At(p)] = Twips(y);
  }
  int back = 0, behind = 0;
  for (int p = 1; p <= 5; ++p) {
    const int slot = w.DefenseSlot(p);
    const bool isBack = slot >= 0 && slot < kGameSlots && play.FastbreakBackDefenders[At(slot)] == 1;
    double x = 0, y = 0;
    if (isBack) {
      ++back;
      // The men who got back wait at 0.35 of the width, ahead of the runners, and the others
      // follow at 0.62. Five defenders in all keep both counters within the tables.
      x = 0.35 * W;
      y = kTrailerHeights[At(back)] * H;
    } else {
      ++behind;
      x = 0.62 * W;
      y = kBehindHeights[At(behind)] * H;
    }
    if (right) x = W - x - sw;
    y = Hc - y - 0.5 * hd;
    v.DefenseMarkerX[At(p)] = Twips(x);
    v.DefenseMarkerY[At(p)] = Twips(y);
  }
  // The shapes and photos go with the labels where they stand; the slide takes them on.
  v.PlayerShapeHeight = Saturate<std::int16_t>(sc.OlabShape[1].Height);
  CentreShapesAndPhotos(w);
  // PlaceOffense may have hidden the players outside the break. All are shown here, before
  // BringPlayersToFront, which hides the labels again in the photo styles.
  for (int k = 1; k <= 5; ++k) sc.Olab[At(k)].Visible = sc.Dlab[At(k)].Visible = true;
  BringPlayersToFront(w);
}

// ---- inbounds ----

InboundRoles ChooseInboundRoles(int inboundSpot, int offenseRating3, int offenseRating4, InboundRoles current) {
  // At spots 1 and 2 the weaker scorer of positions 3 and 4 passes: ratings of 62 and 55 choose 4,
  // while equal ratings choose 3. Another spot keeps the given roles, and a role of 0 is filled
  // with receiver 5 or passer 4.
  InboundRoles roles = current;
  if (inboundSpot == 1 || inboundSpot == 2) {
    roles.passer = offenseRating4 < offenseRating3 ? 4 : 3;
    roles.receiver = 1;
  } else if (inboundSpot == 3 || inboundSpot == 4) {
    roles.passer = 2;
    roles.receiver = 1;
  }
  if (roles.receiver == 0) roles.receiver = 5;
  if (roles.passer == 0) roles.passer = 4;
  return roles;
}

void PlaceInboundFormation(CourtWork& w) {
  if (w.CourtSize == 0) return;
  const Game& g = w.game;
  CourtScene& sc = w.scene;
  CourtValues& v = w.values;
  const CourtGeometry& c = v.Geometry;
  InboundRoles roles{g.Play.InboundPasserPosition, g.Play.InbounderPosition};
  // A client keeps the roles found in the game: spot 0 matches no rule, so only a missing role is
  // filled.
  if (!g.InternetClient)
    roles = ChooseInboundRoles(g.InboundSpot, w.Player(w.OffenseSide, w.OffenseSlot(3)).OffenseRating,
                               w.Player(w.OffenseSide, w.OffenseSlot(4)).OffenseRating, roles);
  else
    roles = ChooseInboundRoles(0, 0, 0, roles);
  // Fills the spots read just below, already turned for side 2. It also renews the label size,
  // which is why h and lw are read after it.
  ComputeFloorSpots(w);
  // Start places by position, with entry 0 unused. Passer and receiver may be moved from here
  // below; the other three stay.
  constexpr std::array<int, 6> kSpots{0, 305, 206, 203, 201, 208};
  for (int p = 1; p <= 5; ++p) MoveTo(sc.Olab[At(p)], v.FloorSpotX[At(kSpots[At(p)])], v.FloorSpotY[At(kSpots[At(p)])]);

  // A passer or receiver outside the five is nobody: only the defence is set.
  const bool rolesOnCourt = IsPosition(roles.passer) && IsPosition(roles.receiver);
  const double h = c.CourtLabelHeight, lw = c.CourtLabelWidth;
  const double W = c.CourtPictureWidth, H = c.CourtPictureHeight;
  const double bw = sc.ZoBall.Width, bh = sc.ZoBall.Width;
  const double hd = sc.Dlab[1].Height;
  const int spot = g.InboundSpot;
  const int side = w.OffenseSide;
  if (rolesOnCourt) {
    CourtLabel& P = sc.Olab[At(roles.passer)];
    CourtLabel& R = sc.Olab[At(roles.receiver)];
    // Rounds the passer's corner first, so the receiver's distance is counted from where the
    // passer really stands.
    auto layout = [](double x, double y) { return std::pair<double, double>(Twips(x), Twips(y)); };
    if (side == 1) {
      switch (spot) {
        case 1: {
          // At spot 1 only the passer moves; the receiver stays on his floor spot.
          const auto [x, y] = layout(40, c.CourtLaneBottomY + 2.75 * h);
          MoveTo(P, x, y);
          break;
        }
        case 2: {
          const auto [x, y] = layout(0.25 * W - 0.5 * lw, 0.6 * bh);
          MoveTo(P, x, y);
          // With a label width of 600 and a height of 300, the receiver stands 1500 to the right
          // of the passer and 825 lower.
          MoveTo(R, x + 2.5 * lw, y + 2.75 * h);
          break;
        }
        case 3: {
          const auto [x, y] = layout(0.75 * W - 0.5 * lw, 0.6 * bh);
          MoveTo(P, x, y);
          MoveTo(R, x, y + 1.5 * h);
          break;
        }
        case 4:
          MoveTo(P, W - lw - 20, c.CourtLaneTopY - 1.5 * h);
          // Reads the passer's top after he has moved, so the two stand level.
          MoveTo(R, c.CourtRightFreeThrowX - lw, P.Top);
          break;
        default: break;
      }
    } else if (side == 2) {
      switch (spot) {
        case 1: {
          // Side 2 uses the opposite edges: the passer is at the right edge for spot 1, at the
          // bottom for 2 and 3, and at the left edge for 4.
          const auto [x, y] = layout(W - lw - 40, c.CourtLaneTopY - 4 * h);
          MoveTo(P, x, y);
          break;
        }
        case 2: {
          const auto [x, y] = layout(0.75 * W - lw, H - 0.3 * bh - h);
          MoveTo(P, x, y);
          MoveTo(R, x - 2 * lw, y - 2 * h);
          break;
        }
        case 3: {
          const auto [x, y] = layout(0.25 * W - 0.5 * lw, H - 0.3 * bh - h);
          MoveTo(P, x, y);
          MoveTo(R, x, y - 4 * h);
          break;
        }
        case 4:
          MoveTo(P, 20, c.CourtLaneBottomY + 0.5 * h);
          MoveTo(R, c.CourtLeftFreeThrowX, P.Top);
          break;
        default: break;
      }
    }
    // The ball with the passer.
    CourtBall& ball = sc.ZoBall;
    // The general place above the passer. Spots 1 to 3 replace it just below, so it holds for spot
    // 4 and any other value.
    MoveTo(ball, P.Left + P.Width / 2.0 - bw, P.Top - bh);
    if (spot == 1) MoveTo(ball, side == 1 ? P.Left : P.Left + P.Width - bw, P.Top - bh);
    if (spot == 2 || spot == 3) {
      if (side == 1)
        MoveTo(ball, P.Left + P.Width / 2.0 - bw / 2, P.Top + P.Height + hd + bh);
      else
        MoveTo(ball, P.Left + P.Width / 2.0 - bw / 2, P.Top - bh);
    }
  }
  // Hidden while the formation is set, and also when no valid passer was found;
  // SetUpFullCourtInbounds calls PlaceBall afterwards.
  sc.ZoBall.Visible = false;

  // The defence in its set at the basket it defends.
  const double sw = v.PlayerShapeWidth;
  auto D = [&sc](int k) -> CourtLabel& { return sc.Dlab[At(k)]; };
  if (side == 1) {
    // Defender 1 stands near the arc, 2 and 3 at the lane's edges level with the free-throw line,
    // and 4 and 5 either side of the basket. The order counts, since 3 and 5 copy the left edge of
    // 2 and 4.
    MoveTo(D(1), c.CourtLeftArcTopX - 1.5 * sw, c.CourtCentreY - 0.5 * hd);
    MoveTo(D(2), c.CourtLeftFreeThrowX - 0.5 * sw, c.CourtLaneTopY - 0.5 * hd);
    MoveTo(D(3), D(2).Left, c.CourtLaneBottomY - 0.5 * hd);
    MoveTo(D(4), c.CourtLeftBasketX, c.CourtCentreY - 3 * hd);
    MoveTo(D(5), D(4).Left, c.CourtCentreY + 1.5 * hd);
  } else if (side == 2) {
    // The same set at the right basket with upper and lower places exchanged, so defender 2 is now
    // below the lane and 4 below the centre line.
    MoveTo(D(1), c.CourtRightArcTopX + 0.8 * sw, c.CourtCentreY - 0.5 * hd);
    MoveTo(D(2), c.CourtRightFreeThrowX - 0.2 * sw, c.CourtLaneBottomY - 0.5 * hd);
    MoveTo(D(3), D(2).Left, c.CourtLaneTopY - 0.5 * hd);
    MoveTo(D(4), c.CourtRightBasketX - 0.9 * sw, c.CourtCentreY + 1.5 * hd);
    MoveTo(D(5), D(4).Left, c.CourtCentreY - 3 * hd);
  }
  BringPlayersToFront(w);
}

// ---- the ball ----

void PlaceBallWithHandler(CourtWork& w) {
  if (w.game.QuickPlayMode == 1) return;
  const int lob = w.game.Play.LobReceiverPosition;
  // A lob receiver goes before the ball handler. A lob value above 5 doesn't fall back to the
  // handler; the ball then stays where it is.
  const int p = lob > 0 ? lob : w.BallHandlerPosition;
  if (!IsPosition(p)) return;  // names no marker: the ball stays
  const CourtValues& v = w.values;
  const CourtShape& s = w.scene.OlabShape[At(p)];
  // With a shape at 1000, 1000 that is 400 by 400 and a radius of 100, the ball's corner goes to
  // 1150, 1100.
  const double r = v.Geometry.BallRadius;
  // Where the ball's steps end; the steps themselves are not drawn.
  MoveTo(w.scene.ZoBall, s.Left + 0.5 * v.PlayerShapeWidth - 0.5 * r, s.Top + 0.5 * v.PlayerShapeHeight - r);
}

// Six of these routines return by themselves on the half court. BringPlayersToFront and
// PlaceBallWithHandler have no such test, so they are wrapped below, which lets the shared steps
// call any routine without asking for the court size.
CourtServices FullCourtServices() {
  CourtServices s;
  s.SizeFullCourtPlayerMarkers = &ComputeFloorSpots;
  s.PlaceFreeThrowFormation = &PlaceFreeThrowFormation;
  s.PlaceFastBreakFormation = &PlaceFastBreakFormation;
  s.PlaceJumpBallFormation = &PlaceJumpBallFormation;
  s.PositionFullCourtPlayers = &PlaceInboundFormation;
  s.AlignPlayerLabelsToShapes = &PlaceDefenderMarkers;
  // The half court keeps its own order and its labels (the icon setting is the full court's).
  s.BringPlayersToFront = [](CourtWork& w) {
    if (w.CourtSize == 1) BringPlayersToFront(w);
  };
  // The ball's carry belongs to the full court; the half court places its own ball.
  s.PlaceBallWithHandler = [](CourtWork& w) {
    if (w.CourtSize == 1) PlaceBallWithHandler(w);
  };
  return s;
}

}  // namespace zo
