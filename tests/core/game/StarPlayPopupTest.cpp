// The star-play pop-up without its window: when a play opens it, what it shows, which photos it
// takes, where it reopens, its one-second count and its closing; the play-calling guide's test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/SettingsFile.h"
#include "session/GameAccess.h"
#include "narration/StarPlayPopup.h"
#include "narration/Presentation.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Each test starts from a session in which the pop-up is due: a human coaches side 1, the pause is
// 3 and the player in slot 4 of side 2 is the star. The tests then change just what they are
// about.
class StarPlayPopupTest : public testing::Test {
 protected:
  void SetUp() override {
    s = test::MakeTestGame();
    s->game.Side(1).CoachTypes = "H";
    s->settings.SettingsRecord.NotablesPause = 3;
    // The pair is slot first, then side. SidePlayer takes them the other way round, which is why
    // Star() passes 2, 4.
    s->game.Play.StarPlayer = {4, 2};
    // The blanks at both ends are deliberate: the pop-up's text is expected without them.
    s->game.Play.StarPlayerText = "  30 Points, 11 Assists  ";
    photos = test::TestDataRoot() / "star-photos";
    // The folder lies under the shared test data root and outlives a test, so files left by an
    // earlier one must go or they could be found as photos.
    fs::remove_all(photos);
    fs::create_directories(photos);
    s->settings.PhotoFolder = photos.string() + "/";
  }
  // The content is filler and no real image, which is enough because the photo lookup is tested on
  // name and length alone.
  void WriteBytes(const fs::path& path, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    out << std::string(bytes, 'x');
  }
  PlayerRecord& Star() { return SidePlayer(*s, 2, 4); }

  std::unique_ptr<Session> s;
  fs::path photos;
};

// The session is shared by the rows, so each row sets both coaches, the pause and the star again;
// a value left out would leak in from the row before.
TEST_F(StarPlayPopupTest, OpensOnlyForAStarOfAGameWithAHumanCoachAndAPause) {
  EXPECT_TRUE(StarPlayPopupDue(*s));
  struct Case {
    const char* visitorCoach;
    const char* homeCoach;
    int pause;
    int slot, side;
    bool due;
  } cases[] = {
      {"C", "C", 3, 4, 2, false},  // two computer coaches
      {"C", "H", 3, 4, 2, true},   {"H", "C", 11, 4, 2, true},
      {"H", "C", 0, 4, 2, false},  // "None"
      {"H", "C", 3, 0, 2, false},  // no star on this play
      {"H", "C", 3, 4, 0, false},
  };
  for (const Case& c : cases) {
    s->game.Side(1).CoachTypes = c.visitorCoach;
    s->game.Side(2).CoachTypes = c.homeCoach;
    s->settings.SettingsRecord.NotablesPause = static_cast<std::uint8_t>(c.pause);
    s->game.Play.StarPlayer = {static_cast<std::int16_t>(c.slot), static_cast<std::int16_t>(c.side)};
    EXPECT_EQ(StarPlayPopupDue(*s), c.due) << c.visitorCoach << c.homeCoach << " " << c.pause << " " << c.slot;
  }
}

TEST_F(StarPlayPopupTest, ShowsTheNameInReversedColoursAndTheTextOnItsSecondLine) {
  // Both names carry padding, so the caption shows that each is trimmed before they are joined
  // with a single blank.
  Star().FirstName = " Marcus  ";
  Star().LastName = "Delacroix   ";
  TeamRecord& team = SideTeam(*s, 2);
  // Three different values, so that a mix-up between background, foreground and accent cannot pass
  // unnoticed.
  team.BackColor = 0x112233;
  team.ForeColor = 0x445566;
  team.AccentColor = 0x778899;
  const StarPlayPopupView v = BuildStarPlayPopup(*s);
  EXPECT_EQ(v.side, 2);
  EXPECT_EQ(v.slot, 4);
  EXPECT_EQ(v.caption, "Marcus Delacroix");
  EXPECT_EQ(v.starText, "30 Points, 11 Assists");
  // The label begins with a line break, which leaves its first line empty; starText is the same
  // text without the break.
  EXPECT_EQ(v.textLabel, "\n30 Points, 11 Assists");
  EXPECT_EQ(v.nameFore, 0x112233);
  EXPECT_EQ(v.nameBack, 0x445566);
  EXPECT_EQ(v.textFore, 0x445566);
  EXPECT_EQ(v.textBack, 0x112233);
  EXPECT_EQ(v.barBorder, 0x445566);
  EXPECT_EQ(v.barFill, 0x778899);
}

// Each pair is a stored position and the picture expected for it. Positions 2 and 5 are taken as
// they are, while 7 lies past the five court positions and falls back to 0.
TEST_F(StarPlayPopupTest, WithoutAPhotoTheStockPictureOfHisPosition) {
  Star().PhotoFile = "";
  s->settings.SettingsRecord.GenericPhoto = 0;  // shown whatever the preference says
  for (const auto& [position, shown] : {std::pair{2, 2}, {5, 5}, {0, 0}, {7, 0}}) {
    Star().PrimaryPosition = static_cast<std::uint8_t>(position);
    const StarPlayPopupView v = BuildStarPlayPopup(*s);
    EXPECT_EQ(v.photoPath, "");
    EXPECT_EQ(v.genericPosition, shown) << position;
  }
  // A star outside the rosters shows his text and no player.
  s->game.Play.StarPlayer = {40, 2};
  // Slot 40 leads to no player, so the caption is empty and the picture is 0. The text comes from
  // the play and not from a roster, so it survives.
  const StarPlayPopupView v = BuildStarPlayPopup(*s);
  EXPECT_EQ(v.caption, "");
  EXPECT_EQ(v.genericPosition, 0);
  EXPECT_EQ(v.starText, "30 Points, 11 Assists");
}

TEST_F(StarPlayPopupTest, PhotosByNameAndLength) {
  // The two files stand on either side of the length limit: 50 bytes is not yet a photo, 51 bytes
  // is.
  WriteBytes(photos / "fifty.jpg", 50);
  WriteBytes(photos / "fiftyone.jpg", 51);
  WriteBytes(photos / "Smith_.jpg", 400);
  WriteBytes(photos / "Smith_.jpeg", 400);
  WriteBytes(photos / "Jones.JPEG", 400);
  WriteBytes(photos / "Brown.gif", 400);
  WriteBytes(photos / "White.bmp", 400);
  WriteBytes(photos / "Green.png", 400);
  WriteBytes(photos / "Mixed.Jpg", 400);
  // A file of sufficient length really exists one folder up, so "../outside.jpg" comes back empty
  // because of its path and not because nothing is there.
  WriteBytes(photos.parent_path() / "outside.jpg", 400);
  const std::string folder = s->settings.PhotoFolder;
  struct Case {
    const char* stored;
    const char* file;  // "" = no photo
  } cases[] = {
      {"fifty.jpg", ""},
      {"fiftyone.jpg", "fiftyone.jpg"},
      {"  fiftyone.jpg  ", "fiftyone.jpg"},
      {"Smith_.jpg", ""},  // marked: never a photo, even when the file is there
      {"Smith_.jpeg", ""},
      {"Jones.JPEG", "Jones.JPEG"},
      {"Brown.gif", "Brown.gif"},
      {"White.bmp", "White.bmp"},
      {"Green.png", ""},
      {"mixed.jpg", "Mixed.Jpg"},  // looked up ignoring case
      {"missing.jpg", ""},
      {"../outside.jpg", ""},  // a plain name inside the photo folder only
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::string path = StarPlayPhotoPath(folder, c.stored);
    if (*c.file == '\0') {
      EXPECT_EQ(path, "") << c.stored;
    } else {
      EXPECT_EQ(fs::path(path).filename().string(), c.file) << c.stored;
      EXPECT_EQ(fs::path(path).parent_path(), photos) << c.stored;
    }
  }
  Star().PhotoFile = "fiftyone.jpg";
  Star().PrimaryPosition = 3;
  const StarPlayPopupView v = BuildStarPlayPopup(*s);
  EXPECT_EQ(fs::path(v.photoPath).filename(), "fiftyone.jpg");
  EXPECT_EQ(v.genericPosition, 3);  // the stand-in should the photo not load
}

// The last fitting place gives the size of the pop-up: 15360 - 9285 is 6075 wide and 11520 - 8205
// is 3315 high. Left and top are judged separately, so 20000, 3000 becomes 0, 3000.
TEST_F(StarPlayPopupTest, ReopensWhereItWasUnlessThatIsOffTheScreen) {
  SettingsRecord& set = s->settings.SettingsRecord;
  const StarPlayArea screen{0, 0, 15360, 11520};
  struct Case {
    int left, top;
    int shownLeft, shownTop;
  } cases[] = {
      {4000, 3000, 4000, 3000},
      {20000, 3000, 0, 3000},   // past the right edge of a smaller screen
      {9285, 8205, 9285, 8205},  // just fits
      {9286, 8206, 0, 0},
      {-300, 500, 0, 500},
  };
  for (const Case& c : cases) {
    // The call writes a corrected place back into the settings, so both values have to be set anew
    // for each row.
    set.StarPlayerLeft = c.left;
    set.StarPlayerTop = c.top;
    const StarPlayArea at = PlaceStarPlayPopup(*s, kStarPlayWidth, kStarPlayHeight, screen);
    EXPECT_EQ(at.left, c.shownLeft) << c.left;
    EXPECT_EQ(at.top, c.shownTop) << c.top;
    EXPECT_EQ(set.StarPlayerLeft, c.shownLeft);  // the reset place is kept
    EXPECT_EQ(set.StarPlayerTop, c.shownTop);
  }
  // A screen whose usable area starts further in takes its own edges.
  set.StarPlayerLeft = 20000;
  // Top 100 lies above the area's own top of 600, so it is moved to 600, just as the left goes to
  // 1440 and not to 0.
  set.StarPlayerTop = 100;
  const StarPlayArea at = PlaceStarPlayPopup(*s, kStarPlayWidth, kStarPlayHeight, {1440, 600, 15360, 11520});
  EXPECT_EQ(at.left, 1440);
  EXPECT_EQ(at.top, 600);
}

// With a pause of 3 the shown ticks count 1, 2, 3 and the third one closes; the hidden tick in
// between adds nothing. The second round only passes if Start sets the count back to zero.
TEST(StarPlayCountdown, ClosesAfterThePauseEveryTimeAndNeverWithClick) {
  StarPlayCountdown count;
  for (int showing = 0; showing < 2; ++showing) {
    count.Start();
    EXPECT_FALSE(count.Tick(true, 3));
    EXPECT_FALSE(count.Tick(false, 3));  // hidden: no count
    EXPECT_FALSE(count.Tick(true, 3));
    EXPECT_TRUE(count.Tick(true, 3));
    EXPECT_EQ(count.Seconds(), 3);
  }
  count.Start();
  EXPECT_TRUE(count.Tick(true, 1));
  count.Start();
  for (int tick = 0; tick < 100; ++tick) EXPECT_FALSE(count.Tick(true, kStarPlayClickOnly));
  EXPECT_EQ(count.Seconds(), 0);
}

TEST_F(StarPlayPopupTest, ClosingSavesThePlaceWithTheSettings) {
  SaveSetup(s->settings, s->league);
  EXPECT_EQ(CloseStarPlayPopup(*s, 1234.5, 987.6), "");
  EXPECT_EQ(s->settings.SettingsRecord.StarPlayerLeft, 1234);  // whole twips, halves to even
  EXPECT_EQ(s->settings.SettingsRecord.StarPlayerTop, 988);
  // A fresh record filled from disk, so the checks below see what was saved and not what is in
  // memory.
  SettingsRecord saved;
  ReadSettingsRecord(SettingsFilePath(s->settings), saved);
  EXPECT_EQ(saved.StarPlayerLeft, 1234);
  EXPECT_EQ(saved.StarPlayerTop, 988);

  // A settings file that cannot be written is told; the place stays in memory.
  const fs::path file = SettingsFilePath(s->settings);
  fs::remove(file);
  // A folder with something in it now bears the settings file's name, so the file can neither be
  // opened for writing nor replaced.
  fs::create_directories(file / "blocked");
  EXPECT_NE(CloseStarPlayPopup(*s, 60, 90), "");
  EXPECT_EQ(s->settings.SettingsRecord.StarPlayerLeft, 60);
  // Left in place, the folder would go on blocking that path.
  fs::remove_all(file);
}

TEST_F(StarPlayPopupTest, InternetGamesRefuseTheFrameAndTheGuideWaitsForThisSidesTurn) {
  EXPECT_FALSE(StarPlayFrameCloseRefused(*s));
  s->game.InternetHost = true;
  EXPECT_TRUE(StarPlayFrameCloseRefused(*s));
  s->game.InternetHost = false;
  s->game.InternetClient = true;
  EXPECT_TRUE(StarPlayFrameCloseRefused(*s));

  // With local side 0 the guide is open whoever is prompted. Otherwise the prompted side must
  // equal the local one, so local 2 with nobody prompted is refused.
  struct Case {
    int local, prompted;
    bool allowed;
  } cases[] = {{0, 1, true}, {0, 0, true}, {2, 2, true}, {1, 2, false}, {2, 0, false}};
  for (const Case& c : cases) {
    s->game.LocalSide = static_cast<std::int16_t>(c.local);
    s->game.PromptedSide = static_cast<std::int16_t>(c.prompted);
    EXPECT_EQ(PlayCallingGuideAllowed(*s), c.allowed) << c.local << " " << c.prompted;
  }
}

// Stands in for the real window: it counts the requests and reports the pop-up as shown.
class StarPresenter : public PlayPresenter {
 public:
  int popups = 0;
  bool ShowStarPlayPopup(Session&) override {
    ++popups;
    return true;
  }
};

class StarView : public GameView {
 public:
  StarPresenter presenter;
  PlayPresenter* Presenter() override { return &presenter; }
};

TEST_F(StarPlayPopupTest, TheShownPlayOpensThePopupAfterItsLines) {
  StarView view;
  s->view = &view;
  PlayPresentation(*s);
  EXPECT_EQ(view.presenter.popups, 1);
  // A pause of 0 makes the pop-up no longer due, so the second play must leave the count at 1.
  s->settings.SettingsRecord.NotablesPause = 0;
  PlayPresentation(*s);
  EXPECT_EQ(view.presenter.popups, 1);
  // The view is a local of this test and the session belongs to the fixture, which lives longer.
  // Without this the session would keep a pointer to a destroyed view.
  s->view = nullptr;
}

}  // namespace
