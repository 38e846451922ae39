// Which player the pointer is over on a drawn court scene.
#include <gtest/gtest.h>

#include <optional>

#include "game/court/CourtHit.h"

namespace zo {
namespace {

CourtLabel Label(int left, int top, int width = 300, int height = 200) {
  CourtLabel l;
  l.Caption = "X";
  l.Left = left, l.Top = top, l.Width = width, l.Height = height;
  l.Visible = true;
  return l;
}

// A drawn scene: offense 2 at (1000, 1000), defender 2 overlapping its right half, the photo
// of player 2 under both, a name label beside offense 4 and the ball over offense 4.
CourtScene Scene() {
  CourtScene sc;
  sc.Redraw = CourtRedraw::Drawn;
  sc.Olab[2] = Label(1000, 1000);
  sc.Dlab[2] = Label(1150, 1000);
  sc.Olab[4] = Label(2000, 2000);
  sc.OStatLabel[4] = Label(2300, 2000, 600, 200);
  sc.DlabShape[3] = CourtShape{3, 3000, 500, 250, 250};
  sc.PlayerImage[7].Left = 900, sc.PlayerImage[7].Top = 900;
  sc.PlayerImage[7].Width = 800, sc.PlayerImage[7].Height = 800;
  sc.PlayerImage[7].Visible = true;
  sc.PlayerImage[7].Side = 2;
  sc.ZoBall = CourtBall{2100, 2050, 100, true};
  return sc;
}

TEST(CourtPlayerAt, TheTopmostPlayerItemUnderThePointInTheStackingOrder) {
  const CourtScene sc = Scene();
  const std::optional<CourtPlayerHit> none;
  const struct {
    int x, y;
    std::optional<CourtPlayerHit> hit;
  } cases[] = {
      {1050, 1050, CourtPlayerHit{CourtItem::Olab, 2}},   // his own label
      {1200, 1050, CourtPlayerHit{CourtItem::Olab, 2}},   // the offense is drawn over its defender
      {1400, 1050, CourtPlayerHit{CourtItem::Dlab, 2}},   // the defender's part clear of him
      {1000, 1599, CourtPlayerHit{CourtItem::PlayerImage, 7, 2}},  // the photo under both labels
      {2150, 2100, CourtPlayerHit{CourtItem::Olab, 4}},   // the ball does not hide its handler
      {2500, 2100, CourtPlayerHit{CourtItem::Olab, 4}},   // his name label stands for him
      {3100, 600, CourtPlayerHit{CourtItem::Dlab, 3}},    // a marker's shape stands for it
      {1700, 1650, none},                                 // the photo ends at its width
      {500, 500, none},                                   // the bare floor
  };
  for (const auto& c : cases) EXPECT_EQ(CourtPlayerAt(sc, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(CourtPlayerAt, FollowsTheOrderTheSceneWasDrawnInAndSkipsWhatDoesNotShow) {
  CourtScene sc = Scene();
  sc.BringToFront(CourtItem::PlayerImage, 7);
  EXPECT_EQ(CourtPlayerAt(sc, 1050, 1050), (CourtPlayerHit{CourtItem::PlayerImage, 7, 2}));
  sc.PlayerImage[7].Visible = false;
  EXPECT_EQ(CourtPlayerAt(sc, 1050, 1050), (CourtPlayerHit{CourtItem::Olab, 2}));
  // A hidden label, and a blank one that draws nothing, let the pointer through.
  sc.Olab[2].Visible = false;
  EXPECT_EQ(CourtPlayerAt(sc, 1200, 1050), (CourtPlayerHit{CourtItem::Dlab, 2}));
  sc.Dlab[2].Caption.clear();
  EXPECT_EQ(CourtPlayerAt(sc, 1200, 1050), std::nullopt);
  sc.Dlab[2].BackStyle = 1;
  EXPECT_EQ(CourtPlayerAt(sc, 1200, 1050), (CourtPlayerHit{CourtItem::Dlab, 2}));
  // A scene that was not drawn has nobody on it.
  sc.Redraw = CourtRedraw::NotShown;
  EXPECT_EQ(CourtPlayerAt(sc, 1200, 1050), std::nullopt);
}

// On the full court's jump-ball formation the home five stand on the offence's markers and the
// visitor's on the defenders', by position; elsewhere the usual rule holds.
TEST(JumpFormationMarker, OnlyTheFullCourtsJumpBallDrawsBySide) {
  EXPECT_EQ(JumpFormationMarker("JUMPBALL-1", true, true, 3), (CourtMarkerPlayer{2, 3}));
  EXPECT_EQ(JumpFormationMarker("JUMP", true, false, 5), (CourtMarkerPlayer{1, 5}));
  EXPECT_EQ(JumpFormationMarker("JUMPBALL-2", false, true, 3), std::nullopt);
  EXPECT_EQ(JumpFormationMarker("OFFENSE", true, true, 3), std::nullopt);
  EXPECT_EQ(JumpFormationMarker("JUMPBALL-1", true, true, 6), std::nullopt);
}

}  // namespace
}  // namespace zo
