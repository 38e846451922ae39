// The full court's formations: floor spots of either end, defenders beside the offence, the
// drawing order, the jump ball, free throws, fast break, inbounds and the ball with its handler.
#include "game/court/FullCourtFormations.h"

#include "CourtSceneFixture.h"
#include "session/GameAccess.h"

namespace zo::test {
namespace {

using P = std::pair<int, int>;
std::size_t I(int k) { return static_cast<std::size_t>(k); }
template <class Control>
P At(const Control& c) {
  return {c.Left, c.Top};
}

// A full court of 10600 by 5600 twips (landmarks: baskets 1000 and 9600, free-throw lines 2500
// and 8100, arc tops 3600 and 7000, long axis 2800, lanes 2200 and 3400, corner line 5150);
// labels 400 by 300, marker shapes 540 by 400, the ball 120 across.
class FullCourtTest : public CourtSceneTest {
 protected:
  void SetUp() override {
    CourtSceneTest::SetUp();
    sizes.CourtPictureWidth = sizes.CourtImageWidth = 10600;
    sizes.CourtPictureHeight = sizes.CourtImageHeight = 5600;
    settings().CourtSize = 1;
    settings().FullCourtIcons = 0;
    settings().ChalkboardIcons = 0;
  }
  // A redraw's work context with the court measured and the markers sized.
  CourtWork FullWork() {
    CourtWork w = Work();
    MeasureCourt(w);
    SetBallRadius(w);
    for (int k = 1; k <= 5; ++k) {
      for (CourtLabel* l : {&state.scene.Olab[I(k)], &state.scene.Dlab[I(k)]}) {
        l->Width = 400;
        l->Height = 300;
      }
      for (CourtShape* s : {&state.scene.OlabShape[I(k)], &state.scene.DlabShape[I(k)]}) {
        s->Width = 540;
        s->Height = 400;
      }
    }
    state.values.PlayerShapeWidth = 540;
    state.values.PlayerShapeHeight = 400;
    return w;
  }
  P Spot(int code) const { return {state.values.FloorSpotX[I(code)], state.values.FloorSpotY[I(code)]}; }
  std::int16_t& Spot(int side, int slot) { return s->game.Player(side, slot).ShotSpots; }
  P Target(bool offence, int p) const {
    const CourtValues& v = state.values;
    return offence ? P{v.OffenseMarkerX[I(p)], v.OffenseMarkerY[I(p)]} : P{v.DefenseMarkerX[I(p)], v.DefenseMarkerY[I(p)]};
  }
};

// ---- floor spots ----

TEST_F(FullCourtTest, FloorSpotsOfTheLeftBasket) {
  CourtWork w = FullWork();
  ComputeFloorSpots(w);
  EXPECT_EQ(state.values.Geometry.CourtLabelHeight, 300);
  EXPECT_EQ(state.values.Geometry.CourtLabelWidth, 540);  // the marker shape's width
  const std::pair<int, P> cases[] = {
      {301, {947, 5140}}, {302, {2050, 5140}}, {303, {3070, 4355}}, {304, {3409, 3673}}, {305, {3653, 2650}},
      {306, {3409, 1627}}, {309, {947, 160}},  {201, {947, 4536}},  {202, {1900, 4340}}, {203, {2593, 3780}},
      {204, {2580, 2650}}, {205, {2950, 2650}}, {208, {947, 764}},  {101, {1026, 3500}}, {102, {1900, 3360}},
      {103, {1900, 1940}}, {104, {1026, 1800}},
  };
  for (const auto& [code, at] : cases) EXPECT_EQ(Spot(code), at) << code;
}

TEST_F(FullCourtTest, RightBasketIsTheLeftTurnedAboutTheCentre) {
  CourtWork w = FullWork();
  ComputeFloorSpots(w);
  std::array<P, kFloorSpots> left{};
  for (int c = 0; c < kFloorSpots; ++c) left[I(c)] = Spot(c);
  w.OffenseSide = 2;
  ComputeFloorSpots(w);
  EXPECT_EQ(state.values.Geometry.CourtLabelWidth, 420);  // 1.05 label widths
  for (int c : {301, 302, 303, 304, 305, 306, 307, 308, 309, 201, 202, 203, 204, 205, 206, 207, 208, 101, 102, 103, 104})
    EXPECT_EQ(Spot(c), P(10600 - left[I(c)].first - 420, 5600 - left[I(c)].second - 300)) << c;
  EXPECT_EQ(Spot(301), P(9233, 160));  // the upper right corner
}

TEST_F(FullCourtTest, LargeNamesMoveTheBaselineSpotsAndTheMirrorsFollow) {
  settings().FullCourtIcons = 3;
  CourtWork w = FullWork();
  ComputeFloorSpots(w);
  EXPECT_EQ(Spot(301).first, 847);  // a quarter label width toward the baseline
  EXPECT_EQ(Spot(309).first, 847);
  EXPECT_EQ(Spot(101).first, 826);  // half a label width
  EXPECT_EQ(Spot(104).first, 826);
  EXPECT_EQ(Spot(203).first, 2493);
  EXPECT_EQ(Spot(206).first, 2493);
  EXPECT_EQ(Spot(304).first, 3409);  // from the unshifted 303
  EXPECT_EQ(Spot(303).first, 3070);
  // A shown play takes the chalkboard's icons.
  settings().ChalkboardIcons = 0;
  game().PlayBeingShown = 1;
  ComputeFloorSpots(w);
  EXPECT_EQ(Spot(301).first, 947);
}

TEST_F(FullCourtTest, ThreePointSpotsAreHeldOnALowPicture) {
  sizes.CourtPictureHeight = sizes.CourtImageHeight = 400;
  CourtWork w = FullWork();
  ComputeFloorSpots(w);
  for (int c = 301; c <= 309; ++c) {
    EXPECT_GE(Spot(c).second, 40) << c;
    EXPECT_LE(Spot(c).second, 360) << c;
  }
  EXPECT_EQ(Spot(309).second, 40);
  EXPECT_EQ(Spot(104).second, 400 - 250 - 300);  // inside spots are not held
}

TEST_F(FullCourtTest, HalfCourtLeavesTheTablesAlone) {
  settings().CourtSize = 0;
  CourtWork w = FullWork();
  state.values.CourtIconStyle = 2;
  settings().FullCourtIcons = 4;
  const CourtValues before = state.values;
  ComputeFloorSpots(w);
  PlaceDefenderMarkers(w);
  PlaceFreeThrowFormation(w);
  PlaceFastBreakFormation(w);
  PlaceJumpBallFormation(w);
  PlaceInboundFormation(w);
  EXPECT_EQ(state.values, before);
  EXPECT_EQ(At(state.scene.Olab[1]), P(0, 0));
}

// ---- defenders beside the offence ----

TEST_F(FullCourtTest, DefendersStandBesideTheirManTowardTheBasket) {
  struct Case {
    int style, side, spot;
    P at;
  };
  // The offensive target is (5000, 2000); shapes 540 wide and 400 high.
  const Case cases[] = {
      {0, 1, 101, {5000, 1560}}, {0, 2, 101, {5000, 2440}}, {0, 1, 104, {5000, 2440}}, {0, 1, 303, {4514, 1720}},
      {0, 2, 303, {5486, 2280}}, {0, 1, 302, {4622, 1514}}, {0, 1, 308, {4622, 2486}}, {0, 1, 206, {4460, 2200}},
      {0, 1, 203, {4460, 1760}}, {0, 1, 305, {5000, 2000}}, {0, 1, 204, {5000, 2000}}, {4, 1, 305, {5000, 2000}},
      {3, 1, 305, {4406, 2000}}, {3, 2, 305, {5594, 2000}}, {3, 1, 303, {4838, 2300}}, {3, 1, 102, {4946, 2300}},
  };
  for (const Case& c : cases) {
    settings().FullCourtIcons = static_cast<std::uint8_t>(c.style);
    game().OffenseSide = c.side;
    game().DefenseSide = 3 - c.side;
    CourtWork w = FullWork();
    Spot(c.side, 1) = static_cast<std::int16_t>(c.spot);
    w.ShotSpots[I(c.side)][1] = static_cast<std::int16_t>(c.spot);
    state.values.OffenseMarkerX[1] = 5000;
    state.values.OffenseMarkerY[1] = 2000;
    PlaceDefenderMarkers(w);
    EXPECT_EQ(Target(false, 1), c.at) << c.style << " " << c.side << " " << c.spot;
  }
}

TEST_F(FullCourtTest, LargeNamesShiftOnlyWhenTheNeighbourIsFree) {
  settings().FullCourtIcons = 3;
  CourtWork w = FullWork();
  state.values.OffenseMarkerX[1] = 5000;
  state.values.OffenseMarkerY[1] = 2000;
  w.ShotSpots[1][1] = 102;
  game().TakenShotSpots[101] = 1;
  PlaceDefenderMarkers(w);
  EXPECT_EQ(Target(false, 1), P(5000, 2300));  // straight under him
  w.ShotSpots[1][1] = 305;
  game().TakenShotSpots[204] = 1;
  PlaceDefenderMarkers(w);
  EXPECT_EQ(Target(false, 1), P(4784, 2300));  // 0.4 shape widths toward the basket, under him
  // Below the long axis plus a label height the defender goes above.
  state.values.OffenseMarkerY[1] = 3200;
  PlaceDefenderMarkers(w);
  EXPECT_EQ(Target(false, 1), P(4784, 2600));
}

TEST_F(FullCourtTest, DefendersKeepTheirPlaceAfterAnInboundOrOffThePicture) {
  CourtWork w = FullWork();
  for (int p = 1; p <= 5; ++p) MoveTo(state.scene.Dlab[I(p)], 100 * p, 50 * p);
  state.values.OffenseMarkerX[1] = 5000;
  state.values.OffenseMarkerY[1] = 300;  // a defender above would be off the picture
  w.ShotSpots[1][1] = 101;
  state.values.OffenseMarkerX[2] = 5000;
  state.values.OffenseMarkerY[2] = 2000;
  w.ShotSpots[1][2] = 305;
  PlaceDefenderMarkers(w);
  EXPECT_EQ(Target(false, 1), P(100, 50));
  EXPECT_EQ(Target(false, 2), P(5000, 2000));
  game().Play.InboundRedraw = 1;
  PlaceDefenderMarkers(w);
  EXPECT_EQ(Target(false, 2), P(200, 100));
}

// ---- drawing order ----

TEST_F(FullCourtTest, DrawingOrderPutsTheBallOverTheOffenceOverTheDefence) {
  CourtWork w = FullWork();
  for (int k = 1; k <= 5; ++k) state.scene.Olab[I(k)].Visible = state.scene.Dlab[I(k)].Visible = true;
  state.scene.BringToFront(CourtItem::DlabShape, 3);
  BringPlayersToFront(w);
  const auto order = state.scene.StackingOrder;
  // From the offence's photos up: the defence words, then the ball over everything.
  std::vector<CourtItemRef> expected;
  for (int k = 1; k <= 5; ++k) expected.push_back({CourtItem::PlayerImage, k});
  for (int k = 1; k <= 5; ++k) expected.push_back({CourtItem::DefendedTag, k});
  expected.push_back({CourtItem::ZoBall, 0});
  EXPECT_EQ(std::vector<CourtItemRef>(order.end() - 11, order.end()), expected);
  // Text styles keep the labels and never raise the defenders' shapes over their labels.
  auto pos = [&order](CourtItem item, int k) {
    return std::find(order.begin(), order.end(), CourtItemRef{item, k}) - order.begin();
  };
  EXPECT_LT(pos(CourtItem::DlabShape, 3), pos(CourtItem::Dlab, 1));
  EXPECT_LT(pos(CourtItem::Dlab, 5), pos(CourtItem::OlabShape, 1));
  EXPECT_TRUE(state.scene.Olab[1].Visible);
  // Twice is the same as once.
  BringPlayersToFront(w);
  EXPECT_EQ(state.scene.StackingOrder, order);
}

TEST_F(FullCourtTest, PhotoStyleHidesTheLabelsAndPutsEachShapeOverItsPhoto) {
  for (int style : {4, 5}) {
    settings().FullCourtIcons = static_cast<std::uint8_t>(style);
    CourtWork w = FullWork();
    state.values.CourtIconStyle = static_cast<std::int16_t>(style);
    for (int k = 1; k <= 5; ++k) state.scene.Olab[I(k)].Visible = state.scene.Dlab[I(k)].Visible = true;
    BringPlayersToFront(w);
    const auto& order = state.scene.StackingOrder;
    std::vector<CourtItemRef> expected;
    for (int k = 1; k <= 5; ++k) {
      expected.push_back({CourtItem::PlayerImage, k + 5});
      expected.push_back({CourtItem::DlabShape, k});
    }
    for (int k = 1; k <= 5; ++k) {
      expected.push_back({CourtItem::PlayerImage, k});
      expected.push_back({CourtItem::OlabShape, k});
    }
    expected.push_back({CourtItem::ZoBall, 0});
    EXPECT_EQ(std::vector<CourtItemRef>(order.end() - 21, order.end()), expected) << style;
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(state.scene.Olab[I(k)].Visible || state.scene.Dlab[I(k)].Visible);
  }
}

// ---- jump ball ----

class JumpBallTest : public FullCourtTest {
 protected:
  void SetUp() override {
    FullCourtTest::SetUp();
    game().GameState = "JUMPBALL-1";
  }
  const CourtScene& Draw() {
    Build();
    return state.scene;
  }
};

TEST_F(JumpBallTest, JumpersFaceEachOtherAtTheChosenCircle) {
  struct Case {
    int circle, x;
  };
  for (const Case& c : {Case{0, 5300}, Case{1, 2500 - 60}, Case{2, 8100 + 60}}) {
    game().CourtFocus = {static_cast<std::int16_t>(c.circle), 0};
    const CourtScene& sc = Draw();
    // The ball centred on the jump spot, on the long axis.
    EXPECT_EQ(sc.ZoBall.Left + 60, c.x) << c.circle;
    EXPECT_EQ(sc.ZoBall.Top + 60, 2800);
    EXPECT_TRUE(sc.ZoBall.Visible);
    // The home centre left of the ball, the visitor's right of it, both on the axis.
    const CourtLabel& home = sc.Olab[5];
    const CourtLabel& visitor = sc.Dlab[5];
    EXPECT_LT(home.Left + home.Width, c.x);
    EXPECT_GT(visitor.Left, c.x);
    EXPECT_EQ(home.Top, visitor.Top);
    EXPECT_NEAR(home.Top + home.Height / 2.0, 2800, 1);
    // Position 1 of each side far out on the jumpers' line, 2 above and 3 below.
    EXPECT_LT(sc.Olab[1].Left, sc.Olab[4].Left);
    EXPECT_LT(sc.Olab[2].Top, home.Top);
    EXPECT_GT(sc.Olab[3].Top, home.Top);
    EXPECT_GT(sc.Dlab[1].Left, sc.Dlab[5].Left);
    // Each side's 4 behind the other's jumper.
    EXPECT_GT(sc.Olab[4].Left, visitor.Left);
    EXPECT_LT(sc.Dlab[4].Left, home.Left);
  }
}

TEST_F(JumpBallTest, StandardLayoutOfTheCentreCircle) {
  const CourtScene& sc = Draw();
  // Labels 0.9 x 40 x the font (a screen font of 9: 7 points) = 252 by 176; shapes 340 across.
  const double W = sc.Olab[1].Width, H = sc.Olab[1].Height, S = sc.OlabShape[1].Height, B = 120;
  const double X = 5300, T0 = Twips(2800 - H / 2);
  EXPECT_EQ(At(sc.Olab[5]), P(Twips(X - 1.3 * W - B), T0));
  EXPECT_EQ(At(sc.Dlab[5]), P(Twips(X + B + 0.3 * W), T0));
  EXPECT_EQ(At(sc.Olab[2]), P(Twips(X - 1.5 * W), Twips(T0 - 2.8 * S)));
  EXPECT_EQ(At(sc.Dlab[1]), P(Twips(X + B + 4.6 * W), T0));
  EXPECT_EQ(At(sc.Olab[1]), P(Twips(X - 5.8 * W - B), T0));
  // The shapes are centred on their labels.
  EXPECT_NEAR(sc.OlabShape[2].Left + sc.OlabShape[2].Width / 2.0, sc.Olab[2].Left + sc.Olab[2].Width / 2.0, 1);
  EXPECT_NEAR(sc.DlabShape[1].Top + sc.DlabShape[1].Height / 2.0, sc.Dlab[1].Top + sc.Dlab[1].Height / 2.0, 1);
}

TEST_F(JumpBallTest, HomeSideOnTheOffenceControlsAndTheJumpersTagged) {
  settings().FullCourtIcons = 0;
  game().OffenseSide = 1;
  game().DefenseSide = 2;
  game().Side(1).JumpBallPlayers = 2;  // the visitor's jumper plays position 2
  game().Side(2).JumpBallPlayers = 0;  // none named: the home centre jumps
  CourtScene unswapped;
  {
    game().Side(1).JumpBallPlayers = 5;
    unswapped = Draw();
    game().Side(1).JumpBallPlayers = 2;
  }
  const CourtScene& sc = Draw();
  // The visitor's 2 and 5 exchange places: the jumper stands at the spot.
  EXPECT_EQ(At(sc.Dlab[2]), At(unswapped.Dlab[5]));
  EXPECT_EQ(At(sc.Dlab[5]), At(unswapped.Dlab[2]));
  EXPECT_EQ(At(sc.Olab[5]), At(unswapped.Olab[5]));
  // The jumpers' tags give their heights, the others their names.
  const PlayerRecord& homeCentre = s->Rosters[2][5];
  const PlayerRecord& visitorJumper = s->Rosters[1][2];
  EXPECT_EQ(sc.OStatLabel[5].Caption, CStr(static_cast<int>(homeCentre.HeightFeet)) + "-" + CStr(static_cast<int>(homeCentre.HeightInches)));
  EXPECT_EQ(sc.DStatLabel[2].Caption, CStr(static_cast<int>(visitorJumper.HeightFeet)) + "-" + CStr(static_cast<int>(visitorJumper.HeightInches)));
  EXPECT_EQ(sc.OStatLabel[1].Caption, Trim(s->Rosters[2][1].ShortName));
  EXPECT_TRUE(sc.OStatLabel[1].Visible);
  // The jumper's tag above his marker, the home side's others left of theirs.
  EXPECT_EQ(sc.DStatLabel[2].Top + sc.DStatLabel[2].Height, sc.DlabShape[2].Top);
  EXPECT_EQ(sc.OStatLabel[1].Left + sc.OStatLabel[1].Width, sc.OlabShape[1].Left);
  EXPECT_EQ(sc.DStatLabel[1].Left, sc.DlabShape[1].Left + sc.DlabShape[1].Width);
  EXPECT_EQ(sc.OStatLabel[4].Top, sc.OlabShape[4].Top + sc.OlabShape[4].Height);  // 4 under his marker
  // The offence's controls carry the home side's colours though the visitor has the ball.
  const TeamRecord& home = SideTeam(*s, 2);
  EXPECT_EQ(sc.OlabShape[1].BorderColor, home.AccentColor);
  EXPECT_EQ(sc.Olab[1].Caption, "PG");
}

TEST_F(JumpBallTest, LargeNamesShowRatingsAndTheJumpersHeight) {
  settings().FullCourtIcons = 3;
  const CourtScene& sc = Draw();
  const PlayerRecord& guard = s->Rosters[2][1];
  const PlayerRecord& centre = s->Rosters[2][5];
  const std::string offence = CInt(guard.OffenseRating / 10.0) > 10 ? "10+" : CStr(CInt(guard.OffenseRating / 10.0));
  EXPECT_EQ(sc.Olab[1].Caption.rfind(Trim(guard.ShortName) + "\nOff " + offence + "    Def ", 0), 0u) << sc.Olab[1].Caption;
  EXPECT_EQ(sc.Olab[5].Caption,
            Trim(centre.ShortName) + "\n" + CStr(static_cast<int>(centre.HeightFeet)) + "-" + CStr(static_cast<int>(centre.HeightInches)));
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(sc.OStatLabel[I(k)].Visible || sc.DStatLabel[I(k)].Visible);
  // Hidden statistics leave the second line empty; an internet client shows no defence.
  s->league.RulesRecord.HideRealStats = 1;
  EXPECT_EQ(Draw().Olab[1].Caption, Trim(guard.ShortName) + "\n");
  s->league.RulesRecord.HideRealStats = 0;
  game().InternetClient = true;
  EXPECT_EQ(Draw().Olab[1].Caption, Trim(guard.ShortName) + "\nOff " + offence);
}

// ---- free throws ----

class FreeThrowTest : public FullCourtTest {
 protected:
  CourtWork Shooter(int position) {
    CourtWork w = FullWork();
    w.BallHandlerPosition = position;
    return w;
  }
};

TEST_F(FreeThrowTest, LaneLinesAtTheLeftBasket) {
  CourtWork w = Shooter(3);
  PlaceFreeThrowFormation(w);
  const CourtScene& sc = state.scene;
  // sw 540, sh 400, r 60; gaps a = 162 above the lane, b = 362 below.
  EXPECT_EQ(At(sc.Olab[3]), P(2500, 2660));  // the shooter on the line
  EXPECT_EQ(At(sc.Dlab[1]), P(4140, 2660));
  EXPECT_EQ(At(sc.Dlab[2]), P(2074, 1638));
  EXPECT_EQ(At(sc.Dlab[3]), P(2074, 3762));
  EXPECT_EQ(At(sc.Dlab[4]), P(940, 3762));
  EXPECT_EQ(At(sc.Dlab[5]), P(940, 1638));
  // The others in the order 5, 4, 2, 1: beside D5, D4, D2 and behind the arc.
  EXPECT_EQ(At(sc.Olab[5]), P(1507, 1638));
  EXPECT_EQ(At(sc.Olab[4]), P(1507, 3762));
  EXPECT_EQ(At(sc.Olab[2]), P(2641, 1638));
  EXPECT_EQ(At(sc.Olab[1]), P(4410, 3400));
  // Shapes centred on the labels.
  EXPECT_EQ(At(sc.OlabShape[3]), P(2500 + 200 - 270, 2660 + 150 - 200));
}

TEST_F(FreeThrowTest, RightBasketAndPhotoGaps) {
  game().OffenseSide = 2;
  game().DefenseSide = 1;
  settings().FullCourtIcons = 4;
  CourtWork w = Shooter(5);
  PlaceFreeThrowFormation(w);
  const CourtScene& sc = state.scene;
  EXPECT_EQ(At(sc.Olab[5]), P(8100 - 540, 2660));
  EXPECT_EQ(At(sc.Dlab[4]), P(9600 - 270, 3490));  // a quarter of the gap (362) below the lane
  EXPECT_EQ(At(sc.Dlab[5]), P(9600 - 270, 2200 - 400 - 162));
  EXPECT_EQ(At(sc.Olab[4]), P(9330 - 567, 1638));  // the shooter at 5: 4 beside D5
  EXPECT_EQ(At(sc.Olab[1]), P(7000 - 1350, 3400));
}

TEST_F(FreeThrowTest, NoShooterMeansPositionOne) {
  CourtWork w = Shooter(0);
  PlaceFreeThrowFormation(w);
  EXPECT_EQ(w.BallHandlerPosition, 1);
  EXPECT_EQ(At(state.scene.Olab[1]), P(2500, 2660));
}

TEST_F(FreeThrowTest, KeepingTheBallSendsTheOthersToHalfCourt) {
  game().Play.KeepBallFreeThrows = 1;
  CourtWork w = Shooter(2);
  PlaceFreeThrowFormation(w);
  const CourtScene& sc = state.scene;
  EXPECT_EQ(At(sc.Olab[2]), P(2500, 2660));
  // Defender 3 level with the shooter, the file 1.5 shape heights apart.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(At(sc.Dlab[I(n)]), P(5724, 2660 - 600 * (n - 3))) << n;
  // 1, 3, 4, 5 in a second file, two shape heights apart.
  EXPECT_EQ(At(sc.Olab[1]), P(6534, 3860));
  EXPECT_EQ(At(sc.Olab[3]), P(6534, 3060));
  EXPECT_EQ(At(sc.Olab[4]), P(6534, 2260));
  EXPECT_EQ(At(sc.Olab[5]), P(6534, 1460));
}

// ---- fast break ----

class FastBreakTest : public FullCourtTest {
 protected:
  void SetUp() override {
    FullCourtTest::SetUp();
    game().GameState = "FASTBREAK";
    game().Play.FastbreakPositionsSet = 1;
    game().Play.FastbreakRunners[1] = 1;
    game().Play.FastbreakRunners[4] = 1;
    game().Play.FastbreakLanes[1] = 0;
    game().Play.FastbreakLanes[4] = -1;
  }
};

TEST_F(FastBreakTest, RunnersInTheirLanesTrailersAndDefendersBehind) {
  CourtWork w = FullWork();
  state.scene.ZoBall.Visible = true;
  PlaceFastBreakFormation(w);
  EXPECT_EQ(Target(true, 1), P(4876, 2650));  // lane 0, furthest ahead
  EXPECT_EQ(Target(true, 4), P(4982, 1365));  // lane -1
  EXPECT_EQ(Target(true, 2), P(7950, 2650));  // trailers at 0.5, 0.33, 0.67 of the height
  EXPECT_EQ(Target(true, 3), P(7950, 1698));
  EXPECT_EQ(Target(true, 5), P(7950, 3602));
  // Nobody back: all five behind at 0.62 of the width.
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(Target(false, p).first, 6572) << p;
  EXPECT_EQ(Target(false, 1).second, 2650);
  EXPECT_EQ(Target(false, 2).second, 5600 - 1680 - 150);
  EXPECT_FALSE(state.scene.ZoBall.Visible);
  // The labels stay put (the slide moves them) and are shown.
  EXPECT_EQ(At(state.scene.Olab[1]), P(0, 0));
  EXPECT_TRUE(state.scene.Olab[2].Visible && state.scene.Dlab[2].Visible);
}

TEST_F(FastBreakTest, DefendersBackAndTheRightBasket) {
  game().Play.FastbreakBackDefenders[2] = 1;
  game().OffenseSide = 2;
  game().DefenseSide = 1;
  CourtWork w = FullWork();
  PlaceFastBreakFormation(w);
  // Mirrored: x becomes W - x - w, the lanes' signs turn.
  EXPECT_EQ(Target(true, 1), P(10600 - 4876 - 540, 5600 - 2650 - 300));
  EXPECT_EQ(Target(true, 4), P(10600 - 4982 - 540, 5600 - 3935 - 300));  // lane -1 is +1 on this end
  EXPECT_EQ(Target(false, 2), P(10600 - 3710 - 540, 2650));  // the one back, first of his group
  EXPECT_EQ(Target(false, 1), P(10600 - 6572 - 540, 2650));
  EXPECT_EQ(Target(false, 3), P(10600 - 6572 - 540, 5600 - 1680 - 150));
}

TEST_F(FastBreakTest, PositionsNotDrawnKeepTheLabelsWhereTheyStand) {
  game().Play.FastbreakPositionsSet = 0;
  CourtWork w = FullWork();
  for (int p = 1; p <= 5; ++p) {
    MoveTo(state.scene.Olab[I(p)], 100 * p, 10);
    MoveTo(state.scene.Dlab[I(p)], 200 * p, 20);
  }
  state.scene.ZoBall.Visible = true;
  PlaceFastBreakFormation(w);
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(Target(true, p), P(100 * p, 10));
    EXPECT_EQ(Target(false, p), P(200 * p, 20));
  }
  EXPECT_TRUE(state.scene.ZoBall.Visible);
}

// ---- inbounds ----

TEST(InboundRolesTest, PasserAndReceiverBySpot) {
  struct Case {
    int spot, rating3, rating4;
    InboundRoles current, want;
  };
  const Case cases[] = {
      {1, 60, 60, {}, {3, 1}}, {1, 60, 59, {}, {4, 1}}, {2, 50, 70, {}, {3, 1}}, {3, 60, 40, {}, {2, 1}},
      {4, 0, 0, {}, {2, 1}},   {6, 0, 0, {2, 3}, {2, 3}}, {0, 0, 0, {}, {4, 5}},
  };
  for (const Case& c : cases) {
    const InboundRoles r = ChooseInboundRoles(c.spot, c.rating3, c.rating4, c.current);
    EXPECT_EQ(P(r.passer, r.receiver), P(c.want.passer, c.want.receiver)) << c.spot;
  }
}

class InboundTest : public FullCourtTest {
 protected:
  CourtWork Inbound(int spot, int side) {
    game().InboundSpot = static_cast<std::int16_t>(spot);
    game().OffenseSide = side;
    game().DefenseSide = 3 - side;
    CourtWork w = FullWork();
    for (int p = 1; p <= 5; ++p) s->Rosters[static_cast<std::size_t>(side)][p].OffenseRating = 50;
    return w;
  }
};

TEST_F(InboundTest, BaselinePasserOutOfBoundsReceiverOnHisSpot) {
  CourtWork w = Inbound(1, 1);
  state.scene.ZoBall.Visible = true;
  PlaceInboundFormation(w);
  const CourtScene& sc = state.scene;
  EXPECT_EQ(At(sc.Olab[3]), P(40, Twips(3400 + 2.75 * 300)));  // position 3 throws it in
  EXPECT_EQ(At(sc.Olab[1]), Spot(305));                         // the receiver on his spot
  EXPECT_EQ(At(sc.Olab[2]), Spot(206));
  EXPECT_EQ(At(sc.Olab[4]), Spot(201));
  EXPECT_EQ(At(sc.Olab[5]), Spot(208));
  EXPECT_EQ(At(sc.ZoBall), P(40, 4225 - 120));  // above the passer's left corner
  EXPECT_FALSE(sc.ZoBall.Visible);
  // The defence at the left basket.
  EXPECT_EQ(At(sc.Dlab[1]), P(3600 - 810, 2650));
  EXPECT_EQ(At(sc.Dlab[4]), P(1000, 2800 - 900));
  EXPECT_EQ(At(sc.Dlab[5]), P(1000, 2800 + 450));
}

TEST_F(InboundTest, SidelineAndFarBaselineOfEitherEnd) {
  struct Case {
    int spot, side, passer, receiver;
    P passerAt, receiverAt;
  };
  // lw: 540 for side 1 (the shape), 420 for side 2 (1.05 labels); h 300; the ball 120.
  const Case cases[] = {
      {2, 1, 3, 1, {2380, 72}, {3730, 897}},   {3, 1, 2, 1, {7680, 72}, {7680, 522}},
      {4, 1, 2, 1, {10040, 1750}, {7560, 1750}}, {1, 2, 3, 1, {10140, 1000}, {0, 0}},
      {2, 2, 3, 1, {7530, 5264}, {6690, 4664}}, {3, 2, 2, 1, {2440, 5264}, {2440, 4064}},
      {4, 2, 2, 1, {20, 3550}, {2500, 3550}},
  };
  for (const Case& c : cases) {
    CourtWork w = Inbound(c.spot, c.side);
    PlaceInboundFormation(w);
    const CourtScene& sc = state.scene;
    EXPECT_EQ(At(sc.Olab[I(c.passer)]), c.passerAt) << c.spot << "/" << c.side;
    if (c.receiverAt != P(0, 0)) {
      EXPECT_EQ(At(sc.Olab[I(c.receiver)]), c.receiverAt) << c.spot << "/" << c.side;
    }
  }
}

TEST_F(InboundTest, LowerRatedForwardThrowsAndTheClientKeepsTheHostsChoice) {
  CourtWork w = Inbound(1, 1);
  s->Rosters[1][4].OffenseRating = 49;
  PlaceInboundFormation(w);
  EXPECT_EQ(state.scene.Olab[4].Left, 40);
  // The client: the host's roles, 0 meaning passer 4 and receiver 5.
  game().InternetClient = true;
  game().Play.InboundPasserPosition = 0;
  game().Play.InbounderPosition = 0;
  game().InboundSpot = 2;
  PlaceInboundFormation(w);
  EXPECT_EQ(At(state.scene.Olab[4]), P(2380, 72));
  EXPECT_EQ(At(state.scene.Olab[5]), P(3730, 897));
  EXPECT_EQ(game().Play.InboundPasserPosition, 0);  // the game is not changed
}

// ---- the ball with its handler ----

TEST_F(FullCourtTest, BallGoesToTheHandlerOrTheLobReceiver) {
  CourtWork w = FullWork();
  MoveTo(state.scene.OlabShape[2], 1000, 1000);
  MoveTo(state.scene.OlabShape[4], 3000, 2000);
  w.BallHandlerPosition = 2;
  PlaceBallWithHandler(w);
  EXPECT_EQ(At(state.scene.ZoBall), P(1000 + 270 - 30, 1000 + 200 - 60));
  game().Play.LobReceiverPosition = 4;
  PlaceBallWithHandler(w);
  EXPECT_EQ(At(state.scene.ZoBall), P(3000 + 270 - 30, 2000 + 200 - 60));
  game().QuickPlayMode = 1;
  MoveTo(state.scene.ZoBall, 5, 5);
  PlaceBallWithHandler(w);
  EXPECT_EQ(At(state.scene.ZoBall), P(5, 5));
}

// ---- the court display with the formations ----

TEST_F(FullCourtTest, OffenceOnItsFloorSpotsWithTheDefendersBeside) {
  game().GameState = "OFFENSE";
  const std::array<std::int16_t, 6> spots{0, 305, 303, 307, 101, 104};
  for (int p = 1; p <= 5; ++p) Spot(1, p) = spots[I(p)];
  const CourtScene sc = Build();
  ASSERT_EQ(CourtSizeShown(*s, DefaultCourtServices()), 1);
  const double sh = sc.OlabShape[1].Height;
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(At(sc.Olab[I(p)]), Spot(spots[I(p)])) << p;
  EXPECT_EQ(At(sc.Dlab[1]), At(sc.Olab[1]));  // the top of the key: on his spot
  EXPECT_EQ(sc.Dlab[4].Top, Twips(sc.Olab[4].Top - 1.1 * sh));
  EXPECT_LT(sc.Dlab[2].Left, sc.Olab[2].Left);  // toward the left basket
  // Every offensive player in the left half.
  for (int p = 1; p <= 5; ++p) EXPECT_LT(sc.Olab[I(p)].Left, 5300) << p;
  // The other end for the home side.
  game().OffenseSide = 2;
  game().DefenseSide = 1;
  for (int p = 1; p <= 5; ++p) Spot(2, p) = spots[I(p)];
  const CourtScene right = Build();
  for (int p = 1; p <= 5; ++p) EXPECT_GT(right.Olab[I(p)].Left, 5300) << p;
  EXPECT_GT(right.Dlab[2].Left, right.Olab[2].Left);
}

TEST_F(FullCourtTest, FreeThrowsAndInboundsThroughTheCourtDisplay) {
  game().GameState = "FREETHROW-SHOOT";
  game().Play.BallHandlerSlot = 2;
  CourtScene sc = Build();
  EXPECT_EQ(sc.Olab[2].Left, 2500);  // the shooter at the left line
  EXPECT_TRUE(sc.ZoBall.Visible);
  game().GameState = "DEADBALL-OFFENSE";
  game().InboundSpot = 1;
  game().Play.InboundsPlay = 1;
  for (int p = 1; p <= 5; ++p) s->Rosters[1][p].OffenseRating = 50;
  sc = Build();
  EXPECT_EQ(sc.Olab[3].Left, 40);  // the passer out of bounds
}

}  // namespace
}  // namespace zo::test
