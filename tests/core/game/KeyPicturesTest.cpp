// The key pictures of the play panel: what each state shows, the photo-name rule and the
// picture-file lengths.
#include <gtest/gtest.h>

#include <map>

#include "session/Session.h"
#include "game/court/CourtSceneSteps.h"
#include "game/court/KeyPictures.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// Builds the key pictures for a test game and checks which picture each side of the panel gets,
// where it goes and when it stays hidden. Every test starts from a fresh session with side 1 on
// offense, a window layout and an empty map that stands in for the disk. A test changes the state,
// rosters, plans, layout or map and then calls Build, which works from their present values. The
// layout's length lookup reads the map, so a picture exists for the code under test once its full
// path, folder included, has an entry there.
class KeyPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = MakeTestGame();
    s->game.OffenseSide = 1;
    s->game.DefenseSide = 2;
    s->settings.PhotoFolder = "/photos/";
    s->settings.UniformsFolder = "/uniforms/";
    layout.WindowWidth = 14400;
    layout.WindowHeight = 10800;
    layout.PassHeight = 420;
    layout.BoxTop = 1500;
    layout.PanelWidth = 4980;
    layout.OffenseFrameLeft = 60;
    // Indexed by side, so element 0 is only a filler.
    layout.LogoShown = {false, true, true};
    // The lookup reads the map at the time of the call, so a length changed between two builds
    // takes effect. An unknown path gives nullopt, which keeps an absent file apart from one of
    // length zero.
    layout.PictureFileSize = [this](const std::string& path) -> std::optional<std::uintmax_t> {
      const auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
  }
  KeyPictures Build() { return BuildKeyPictures(*s, layout); }

  std::unique_ptr<Session> s;
  KeyPictureLayout layout;
  std::map<std::string, std::uintmax_t> files;
};

TEST_F(KeyPicturesTest, PicturesByGameState) {
  struct Case {
    const char* state;
    KeyPictureMode mode;
    KeyPictureKind key;
    int keyLogoSide;
    KeyPictureKind extra;
    int extraLogoSide;
  };
  // The visitor (1) has the ball; everybody has a photo and both sides a uniform.
  for (int p = 1; p <= 5; ++p) s->Rosters[1][p].PhotoFile = "player" + std::to_string(p) + ".jpg";
  // The lengths 900 and 500 are well above the least ones, 20 for a photo and 50 for a uniform, so
  // no picture drops out here because of its file.
  for (int p = 1; p <= 5; ++p) files["/photos/player" + std::to_string(p) + ".jpg"] = 900;
  s->league.GamePlans[static_cast<std::size_t>(s->SideTeams[1])].UniformFiles[0] = "road.gif";
  files["/uniforms/road.gif"] = 500;
  // Slot 4 is not the point guard's slot, so the photo path tells the two photo modes apart.
  s->game.Play.BallHandlerSlot = 4;
  // Without a shot clock rule "OFFENSE" shows the point guard whatever the clock reads; with one,
  // a started clock would turn that row into Shooter.
  s->league.RulesRecord.ShotClockSeconds = 0;
  const Case cases[] = {
      {"OFFREB", KeyPictureMode::Shooter, KeyPictureKind::Photo, 0, KeyPictureKind::Logo, 1},
      {"FREETHROW-SHOOT", KeyPictureMode::Shooter, KeyPictureKind::Photo, 0, KeyPictureKind::Logo, 1},
      {"OFFENSE", KeyPictureMode::PointGuard, KeyPictureKind::Photo, 0, KeyPictureKind::Logo, 1},
      {"DEFENSE", KeyPictureMode::Logo, KeyPictureKind::Logo, 2, KeyPictureKind::Uniform, 0},
      {"FASTBREAK", KeyPictureMode::Logo, KeyPictureKind::Logo, 1, KeyPictureKind::Uniform, 0},
      {"TIMEOUT-OFFENSE", KeyPictureMode::Logo, KeyPictureKind::Logo, 2, KeyPictureKind::Logo, 1},
      {"QUARTER-DEFENSE", KeyPictureMode::Logo, KeyPictureKind::Logo, 2, KeyPictureKind::Logo, 1},
      {"INBOUND", KeyPictureMode::Logo, KeyPictureKind::Logo, 2, KeyPictureKind::Uniform, 0},
  };
  for (const Case& c : cases) {
    s->game.GameState = c.state;
    const KeyPictures k = Build();
    EXPECT_FALSE(k.Unchanged) << c.state;
    EXPECT_EQ(k.Mode, c.mode) << c.state;
    EXPECT_EQ(k.Key.Kind, c.key) << c.state;
    // The side means something only for a logo; the zeros in the other rows are fillers and are
    // not compared.
    if (c.key == KeyPictureKind::Logo) {
      EXPECT_EQ(k.Key.LogoSide, c.keyLogoSide) << c.state;
    }
    EXPECT_EQ(k.Extra.Kind, c.extra) << c.state;
    if (c.extra == KeyPictureKind::Logo) {
      EXPECT_EQ(k.Extra.LogoSide, c.extraLogoSide) << c.state;
    }
    EXPECT_TRUE(k.Key.Visible && k.Extra.Visible) << c.state;
  }
  s->game.GameState = "OFFREB";
  EXPECT_EQ(Build().Key.Path, "/photos/player4.jpg");  // the ball handler
  s->game.GameState = "OFFENSE";
  EXPECT_EQ(Build().Key.Path, "/photos/player1.jpg");  // the point guard

  // The home team has the ball in "TIMEOUT-OFFENSE": still the home logo right, the visitor's left.
  s->game.OffenseSide = 2;
  s->game.DefenseSide = 1;
  s->game.GameState = "TIMEOUT-OFFENSE";
  KeyPictures k = Build();
  EXPECT_EQ(k.Key.LogoSide, 2);
  EXPECT_EQ(k.Extra.LogoSide, 1);
  // A logo the scoreboard does not show is not shown here either.
  layout.LogoShown[2] = false;
  EXPECT_FALSE(Build().Key.Visible);

  // The jump-ball states leave both pictures as they were.
  s->game.GameState = "JUMPBALL-1";
  EXPECT_TRUE(Build().Unchanged);
}

// The rule counts seconds and the running clock tenths, so 24 and 240 is an untouched clock and
// shows the point guard. One tenth less, 239, switches to the ball handler. With a rule of 0 the
// 10 tenths left are ignored.
TEST_F(KeyPicturesTest, ShotClockDecidesBetweenPointGuardAndBallHandler) {
  s->game.GameState = "OFFENSE";
  struct Case {
    int seconds, tenthsLeft;
    KeyPictureMode mode;
  };
  const Case cases[] = {{24, 240, KeyPictureMode::PointGuard},
                        {24, 239, KeyPictureMode::Shooter},
                        {0, 10, KeyPictureMode::PointGuard}};
  for (const Case& c : cases) {
    s->league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.seconds);
    s->game.ShotClock = static_cast<std::int16_t>(c.tenthsLeft);
    EXPECT_EQ(Build().Mode, c.mode) << c.seconds << " " << c.tenthsLeft;
  }
}

TEST_F(KeyPicturesTest, PhotoNameRule) {
  // Leading blanks do no harm and the extension may be in capitals. A leading "0", "_" or "." is
  // refused while "1" is accepted, and a name with a folder in it is refused too.
  const std::pair<const char*, bool> cases[] = {
      {"a.JPG", false},      {"ab.jpg", true},  // 5 characters too short, 6 enough
      {"abcd.jpg", true},    {"0abc.jpg", false}, {"1abc.jpg", true},  {"   abcd.jpg", true},
      {"abcd.png", false},   {"abcd.jpeg", true}, {"abcd.JPEG", true},   {"abcd.gif", true},
      {"abcd.bmp", true},    {"abcd.wmf", true},  {"", false},           {"_abcd.jpg", false},
      {"../abcd.jpg", false}, {"x/abcd.jpg", false},
  };
  for (const auto& [name, usable] : cases) EXPECT_EQ(KeyPhotoNameUsable(name), usable) << '"' << name << '"';
}

TEST_F(KeyPicturesTest, FileLengthsAndSizes) {
  s->game.GameState = "OFFENSE";
  s->league.RulesRecord.ShotClockSeconds = 0;
  // The point guard is found through court position 1, so slot 1 must stand there for guard.jpg to
  // be the photo looked up.
  s->game.Side(1).OnCourtLineups[1] = 1;
  s->Rosters[1][1].PhotoFile = "guard.jpg";
  layout.WindowWidth = 16500;  // at least 1.65 times the height plus one
  layout.WindowHeight = 9999;
  // One below the least photo length: 19 hides the picture, 20 shows it.
  files["/photos/guard.jpg"] = 19;
  KeyPictures k = Build();
  EXPECT_FALSE(k.Key.Visible);
  files["/photos/guard.jpg"] = 20;
  k = Build();
  EXPECT_TRUE(k.Key.Visible);
  // Wide window: factor 1; height 2 x 420 + 50, width by the photo proportions, at the panel's right.
  EXPECT_EQ(k.Key.Height, 890);
  EXPECT_EQ(k.Key.Width, Twips(890 / s->league.PhotoAspectRatio));
  // The right edge ends 60 short of the panel's width, at 4920, whatever width the aspect ratio
  // gives.
  EXPECT_EQ(k.Key.Left, 4980 - k.Key.Width - 60);
  EXPECT_EQ(k.Key.Top, 1500);
  EXPECT_EQ(k.Extra.Left, 60);
  EXPECT_EQ(k.Extra.Top, 1500);

  s->game.GameState = "DEFENSE";
  s->league.GamePlans[static_cast<std::size_t>(s->SideTeams[1])].UniformFiles[0] = "road.gif";
  // Uniform pictures have a higher least length than photos: 49 is refused and 50 accepted.
  files["/uniforms/road.gif"] = 49;
  EXPECT_FALSE(Build().Extra.Visible);
  files["/uniforms/road.gif"] = 50;
  k = Build();
  EXPECT_TRUE(k.Extra.Visible);
  EXPECT_EQ(k.Extra.Height, 841);

  // The limit counts the height plus one: 1.65 x 1000 = 1650 is just reached, while a height of
  // 1000 asks for 1651.65 and falls back to the smaller factor.
  EXPECT_EQ(KeyPictureScale(1650, 999), 1.0);
  EXPECT_EQ(KeyPictureScale(1650, 1000), 0.7);
  layout.WindowWidth = 1000;
  layout.WindowHeight = 1000;
  // Only the doubled pass height is scaled, not the 50 added to it: 840 x 0.7 + 50 = 638. The
  // state is still "DEFENSE", so this is a logo and follows the same height formula as the photo.
  EXPECT_EQ(Build().Key.Height, Twips(2 * 420 * 0.7 + 50));
}

}  // namespace
}  // namespace zo::test
