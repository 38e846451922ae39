// The court's player photos: which photos each state asks for, their size and place, where
// the picture comes from and the three visibility rule sets.
#include <map>
#include <set>

#include "CourtSceneFixture.h"
#include "game/court/CourtPhotos.h"

namespace zo::test {
namespace {

class CourtPhotosTest : public CourtSceneTest {
 protected:
  void SetUp() override {
    CourtSceneTest::SetUp();
    s->settings.PhotoFolder = "/photos/";
    s->settings.UniformsFolder = "/uniforms/";
    settings().PhotoSizeHalfCourt = 2;
    sizes.PictureFileSize = [this](const std::string& path) -> std::optional<std::uintmax_t> {
      const auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) s->Rosters[static_cast<std::size_t>(side)][p].PrimaryPosition = static_cast<std::uint8_t>(p);
  }
  // Gives every court player of both sides a photo file that loads.
  void GiveEveryonePhotos() {
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) {
        const std::string name = "s" + std::to_string(side) + "p" + std::to_string(p) + ".jpg";
        s->Rosters[static_cast<std::size_t>(side)][p].PhotoFile = name;
        files["/photos/" + name] = 5000;
      }
  }
  // The visible photos, as a string of '1' (shown) and '.' (hidden) for photos 1..10.
  static std::string Shown(const CourtScene& scene) {
    std::string out;
    for (int k = 1; k <= 10; ++k) out += scene.PlayerImage[static_cast<std::size_t>(k)].Visible ? '1' : '.';
    return out;
  }
  std::map<std::string, std::uintmax_t> files;
};

TEST_F(CourtPhotosTest, LivePlayAsksForTheOffenceOnlyAndDeadBallsForBothSidesBySide) {
  GiveEveryonePhotos();
  game().OffenseSide = 2;
  game().DefenseSide = 1;
  game().GameState = "OFFENSE";
  CourtScene scene = Build();
  EXPECT_EQ(Shown(scene), "11111.....");
  EXPECT_EQ(scene.PlayerImage[1].Picture, "/photos/s2p1.jpg");  // the side with the ball
  EXPECT_EQ(scene.PlayerImage[1].Side, 2);
  EXPECT_EQ(scene.PlayerImage[1].Source, CourtPhotoSource::Photo);

  // At a timeout the visitor's players take photos 1 to 5 although the home side has the ball.
  game().GameState = "TIMEOUT-DEFENSE";
  settings().DefensePhotosDeadBalls = 1;
  scene = Build();
  EXPECT_EQ(scene.PlayerImage[1].Picture, "/photos/s1p1.jpg");
  EXPECT_EQ(scene.PlayerImage[6].Picture, "/photos/s2p1.jpg");
  EXPECT_EQ(scene.PlayerImage[6].Side, 2);
  EXPECT_EQ(Shown(scene), "1111111111");

  // Only "JUMPBALL-1" and "JUMPBALL-2" of the jump states that begin so count as dead.
  game().GameState = "JUMPBALL-3";
  scene = Build();
  EXPECT_EQ(scene.PlayerImage[1].Picture, "/photos/s2p1.jpg");
}

// The photo step shows the ten markers on the half court in every state, the ones a fast
// break hid a moment earlier included; the full court keeps what its placement decided.
TEST_F(CourtPhotosTest, TheHalfCourtEndsWithAllTenMarkersShown) {
  for (const char* state : {"FASTBREAK", "OFFENSE", "FREETHROW-SHOOT", "TIMEOUT-OFFENSE", "JUMPBALL-1"}) {
    for (const int courtSize : {0, 1}) {
      game().GameState = state;
      CourtWork w = Work();
      w.CourtSize = courtSize;
      for (int p = 1; p <= 5; ++p) w.scene.Olab[static_cast<std::size_t>(p)].Visible = p != 2;
      for (int p = 1; p <= 5; ++p) w.scene.Dlab[static_cast<std::size_t>(p)].Visible = p < 3;
      ShowCourtPhotos(w);
      std::string shown;
      for (int p = 1; p <= 5; ++p) shown += w.scene.Olab[static_cast<std::size_t>(p)].Visible ? 'O' : '.';
      for (int p = 1; p <= 5; ++p) shown += w.scene.Dlab[static_cast<std::size_t>(p)].Visible ? 'D' : '.';
      EXPECT_EQ(shown, courtSize == 0 ? "OOOOODDDDD" : "O.OOODD...") << state << " " << courtSize;
    }
  }
}

TEST_F(CourtPhotosTest, RuleSetsByStateForOwnPhotosAndStockPictures) {
  struct Case {
    const char* state;
    bool photos;         // everyone has a photo file (rule set A), else stock pictures (B, then C)
    int deadBalls, jumpBall;  // the two defence-photo settings
    const char* shown;
  };
  // Visitor (side 1) on offence; the free-throw shooter is at court position 3.
  const Case cases[] = {
      {"OFFENSE", true, 0, 0, "11111....."},
      {"OFFENSE", false, 0, 0, "11111....."},
      {"FREETHROW-SHOOT", true, 0, 0, "..1......."},
      {"FREETHROW-SHOOT", false, 0, 0, "..1......."},
      {"TIMEOUT-OFFENSE", true, 0, 0, "11111....."},
      {"TIMEOUT-OFFENSE", true, 1, 0, "1111111111"},
      {"TIMEOUT-OFFENSE", false, 0, 0, "11111....."},
      {"TIMEOUT-OFFENSE", false, 1, 0, "1111111111"},
      {"DEADBALL-DEFENSE", false, 1, 0, "1111111111"},
      {"JUMPBALL-1", true, 0, 0, ".........."},
      {"JUMPBALL-1", true, 0, 1, "1111111111"},
      {"JUMPBALL-1", false, 0, 0, ".........."},
      {"JUMPBALL-1", false, 0, 1, "1111111111"},
  };
  for (const Case& c : cases) {
    files.clear();
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) s->Rosters[static_cast<std::size_t>(side)][p].PhotoFile = "";
    if (c.photos) GiveEveryonePhotos();
    game().GameState = c.state;
    game().Play.BallHandlerSlot = 3;
    settings().DefensePhotosDeadBalls = static_cast<std::uint8_t>(c.deadBalls);
    settings().DefensePhotosJumpBall = static_cast<std::uint8_t>(c.jumpBall);
    const CourtScene scene = Build();
    EXPECT_EQ(Shown(scene), c.shown) << c.state << (c.photos ? " photos" : " stock") << " dead " << c.deadBalls
                                     << " jump " << c.jumpBall;
    EXPECT_EQ(scene.PlayerImage[2].Source, c.photos ? CourtPhotoSource::Photo : CourtPhotoSource::Stock) << c.state;
  }
}

TEST_F(CourtPhotosTest, PictureSourcesFallBackFromPhotoToUniformToStock) {
  s->Rosters[1][1].PhotoFile = "  ../../etc/star.jpg ";  // a name from a file stays in its folder
  files["/photos/star.jpg"] = 5000;
  s->Rosters[1][2].PhotoFile = "gone.jpg";  // missing or unreadable: as if there were none
  s->Rosters[1][3].PhotoFile = "";
  s->Rosters[1][4].PrimaryPosition = 9;  // out of range: stock picture 0
  CourtScene scene = Build();
  EXPECT_EQ(scene.PlayerImage[1].Source, CourtPhotoSource::Photo);
  EXPECT_EQ(scene.PlayerImage[1].Picture, "/photos/star.jpg");
  EXPECT_EQ(scene.PlayerImage[2].Source, CourtPhotoSource::Stock);
  EXPECT_EQ(scene.PlayerImage[2].StockPosition, 2);
  EXPECT_EQ(scene.PlayerImage[4].StockPosition, 0);
  EXPECT_EQ(scene.PlayerImage[1].ToolTip, " " + Trim(s->Rosters[1][1].FirstName) + " " + Trim(s->Rosters[1][1].LastName) + " ");

  // Uniforms instead of photos: the side's own uniform when there is one, else the stock picture.
  settings().UniformInsteadOfPhoto = 1;
  const int visitor = s->SideTeams[1];
  s->league.GamePlans[static_cast<std::size_t>(visitor)].UniformFiles[0] = "road.png";
  files["/uniforms/road.png"] = 30;  // any length will do here
  scene = Build();
  EXPECT_EQ(scene.PlayerImage[1].Source, CourtPhotoSource::Uniform);
  EXPECT_EQ(scene.PlayerImage[1].Picture, "/uniforms/road.png");
  EXPECT_TRUE(scene.PlayerImage[1].Visible);
  files.clear();
  scene = Build();
  EXPECT_EQ(scene.PlayerImage[1].Source, CourtPhotoSource::Stock);
  // In a free-throw state rule set C hides every uniform but the shooter's.
  files["/uniforms/road.png"] = 30;
  game().GameState = "FREETHROW-WAIT";
  game().Play.BallHandlerSlot = 2;
  scene = Build();
  EXPECT_EQ(Shown(scene), ".1........");
  EXPECT_EQ(scene.PlayerImage[2].Source, CourtPhotoSource::Uniform);
}

TEST_F(CourtPhotosTest, HalfCourtSizesAndPlaces) {
  struct Case {
    int size, lock;
    double times;  // photo height over the first label's height
  };
  const Case cases[] = {{1, 0, 1.2}, {2, 0, 1.55}, {3, 0, 1.8}, {4, 0, 2.0}, {2, 1, 1.55 * 1.4}};
  for (const Case& c : cases) {
    settings().PhotoSizeHalfCourt = static_cast<std::uint8_t>(c.size);
    settings().LockPlayerDisplays = static_cast<std::uint8_t>(c.lock);
    const CourtScene scene = Build();
    const int label = scene.Olab[1].Height;
    EXPECT_EQ(scene.PlayerImage[1].Height, Twips(label * c.times)) << c.size << " " << c.lock;
    EXPECT_EQ(scene.PlayerImage[1].Width, Twips(label * c.times / s->league.PhotoAspectRatio)) << c.size;
  }
  settings().LockPlayerDisplays = 0;
  settings().PhotoSizeHalfCourt = 0;  // "No Photos"
  EXPECT_EQ(Shown(Build()), "..........");

  settings().PhotoSizeHalfCourt = 2;
  CourtScene scene = Build();
  // Photo 1 always stands left of its label.
  EXPECT_EQ(scene.PlayerImage[1].Left, scene.Olab[1].Left - scene.PlayerImage[1].Width - 10);
  EXPECT_EQ(scene.PlayerImage[1].Top, scene.Olab[1].Top);
  // A photo whose label lies in the left half without room on its left stands on the right.
  for (int k = 2; k <= 5; ++k) {
    const CourtLabel& label = scene.Olab[static_cast<std::size_t>(k)];
    const CourtPhoto& photo = scene.PlayerImage[static_cast<std::size_t>(k)];
    const bool leftHalf = label.Left <= sizes.CourtPictureWidth / 2.0;
    const bool onLeft = leftHalf ? label.Left >= photo.Width : label.Left + label.Width + photo.Width > sizes.CourtPictureWidth;
    EXPECT_EQ(photo.Left, onLeft ? label.Left - photo.Width - 10 : label.Left + label.Width + 10) << "photo " << k;
  }
}

TEST_F(CourtPhotosTest, PhotoBesideALabelAtTheLeftEdgeAndAtTheBottom) {
  CourtWork w = Work();
  w.scene.Olab[1].Height = 300;
  w.scene.Olab[2] = CourtLabel{.Left = 100, .Top = 500, .Width = 800, .Height = 300};
  w.scene.Olab[3] = CourtLabel{.Left = 3000, .Top = 3900, .Width = 800, .Height = 300};
  DisplayCourtPlayerPhotos(w, 2, 1, 2, 1);
  DisplayCourtPlayerPhotos(w, 3, 1, 3, 1);
  const CourtPhoto& second = w.scene.PlayerImage[2];
  EXPECT_EQ(second.Height, 465);  // 300 x 1.55
  EXPECT_EQ(second.Left, 100 + 800 + 10);  // no room on the left: the right side
  const CourtPhoto& third = w.scene.PlayerImage[3];
  EXPECT_EQ(third.Left, 3000 + 800 + 10);
  EXPECT_EQ(third.Top, sizes.CourtPictureHeight - third.Height);  // raised to end on the court's bottom

  // Photo numbers outside 1..10 change nothing.
  const CourtScene before = w.scene;
  DisplayCourtPlayerPhotos(w, 0, 1, 1, 1);
  DisplayCourtPlayerPhotos(w, 11, 1, 1, 1);
  EXPECT_EQ(w.scene, before);
}

// A photo placed beside its label stays whole on the court when the label stands at an edge:
// in a time-out on the full court (side 1's photo right of its marker, side 2's left of it)
// and on the half court (a defender's photo right of its label); a photo with room keeps its
// place beside the label.
TEST_F(CourtPhotosTest, APhotoBesideALabelAtAnEdgeStaysOnTheCourt) {
  struct Case {
    const char* name;
    int courtSize;
    int k, side;  // the photo and its player's side
    int left, top;  // the label's (and its marker's) corner
    bool moved;
  };
  const int W = sizes.CourtPictureWidth;
  const Case cases[] = {
      {"full, side 1 at the right edge", 1, 2, 1, W - 450, 1500, true},
      {"full, side 2 at the left edge", 1, 7, 2, 50, 1500, true},
      {"full, side 2 at the top edge", 1, 8, 2, 50, -100, true},
      {"full, side 1 with room", 1, 3, 1, 1500, 1500, false},
      {"half, a defender at the right edge", 0, 6, 2, W - 450, 1500, true},
  };
  for (const Case& c : cases) {
    CourtWork w = c.courtSize == 1 ? Work(full) : Work();
    w.CourtSize = c.courtSize;
    game().GameState = "TIMEOUT-OFFENSE";
    settings().PhotoSizeFullCourt = 4;
    settings().FullCourtIcons = 0;
    const int p = c.k <= 5 ? c.k : c.k - 5;
    for (int q = 1; q <= 5; ++q) {
      const auto i = static_cast<std::size_t>(q);
      w.scene.Olab[i] = CourtLabel{.Left = 2000, .Top = 2000, .Width = 400, .Height = 400};
      w.scene.OlabShape[i] = CourtShape{.Left = 2000, .Top = 2000, .Width = 400, .Height = 400};
    }
    w.scene.Olab[static_cast<std::size_t>(p)] = CourtLabel{.Left = c.left, .Top = c.top, .Width = 400, .Height = 400};
    w.scene.OlabShape[static_cast<std::size_t>(p)] = CourtShape{.Left = c.left, .Top = c.top, .Width = 400, .Height = 400};
    DisplayCourtPlayerPhotos(w, c.k, c.side, p, c.side);
    const CourtPhoto& photo = w.scene.PlayerImage[static_cast<std::size_t>(c.k)];
    ASSERT_GT(photo.Width, 0) << c.name;
    EXPECT_GE(photo.Left, 0) << c.name;
    EXPECT_GE(photo.Top, 0) << c.name;
    EXPECT_LE(photo.Left + photo.Width, W) << c.name;
    EXPECT_LE(photo.Top + photo.Height, sizes.CourtPictureHeight) << c.name;
    if (!c.moved) { EXPECT_EQ(photo.Left, c.left + 400 + 10) << c.name; }
  }
}

TEST_F(CourtPhotosTest, FullCourtSizesJumpBallPlacesAndPhotoMarkers) {
  CourtWork w = Work(full);
  w.CourtSize = 1;
  game().GameState = "JUMPBALL-1";
  settings().PhotoSizeFullCourt = 1;  // "Small"
  for (int p = 1; p <= 5; ++p) {
    w.scene.OlabShape[static_cast<std::size_t>(p)] = CourtShape{.Left = p * 600, .Top = 1500, .Width = 400, .Height = 400};
    w.scene.DlabShape[static_cast<std::size_t>(p)] = CourtShape{.Left = p * 600, .Top = 2500, .Width = 400, .Height = 400};
    w.scene.Olab[static_cast<std::size_t>(p)] = CourtLabel{.Left = p * 600, .Top = 1500, .Width = 400, .Height = 400};
    w.scene.Dlab[static_cast<std::size_t>(p)] = CourtLabel{.Left = p * 600, .Top = 2500, .Width = 400, .Height = 400};
  }
  for (int k = 1; k <= 10; ++k) DisplayCourtPlayerPhotos(w, k, k <= 5 ? 1 : 2, k <= 5 ? k : k - 5, k <= 5 ? 1 : 2);
  const auto& photos = w.scene.PlayerImage;
  EXPECT_EQ(photos[1].Height, 300);  // 0.75 of the marker
  EXPECT_EQ(photos[1].Top, 2500 - 300);  // side 1 above its defensive shape
  EXPECT_EQ(photos[3].Top, 2500 + 400);  // the centre below
  EXPECT_EQ(photos[6].Top, 1500 - 300);  // side 2 above its offensive shape
  EXPECT_EQ(photos[8].Top, 1500 + 400);
  EXPECT_EQ(photos[2].Left, 1200 + 200 - 100);  // centred over the label

  settings().PhotoSizeFullCourt = 4;  // "Extra Large"
  DisplayCourtPlayerPhotos(w, 1, 1, 1, 1);
  EXPECT_EQ(photos[1].Height, 600);

  // Photo markers: the photo covers the label whatever the size setting, and stays when the
  // others are hidden.
  settings().FullCourtIcons = 4;
  settings().PhotoSizeFullCourt = 0;
  game().GameState = "OFFENSE";
  DisplayCourtPlayerPhotos(w, 7, 2, 2, 2);
  EXPECT_EQ(w.values.CourtIconStyle, 4);
  EXPECT_EQ(photos[7].Left, w.scene.Dlab[2].Left);
  EXPECT_EQ(photos[7].Height, 400);
  EXPECT_TRUE(photos[7].Visible);
  HideCourtPlayerImages(w);
  EXPECT_TRUE(photos[7].Visible);
  w.values.CourtIconStyle = 0;
  HideCourtPlayerImages(w);
  EXPECT_FALSE(photos[7].Visible);
}

}  // namespace
}  // namespace zo::test
