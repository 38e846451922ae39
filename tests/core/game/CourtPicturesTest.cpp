/*
 * Checks how the court picture, the arena picture and the coach photo are picked from the
 * settings, the team records and the files on disk. SetUp builds a game with visitor team 3 and
 * home team 4 and points the courts folder at a temporary one; a test then writes files of a
 * chosen length, changes a record or setting and reads the choice returned. The files hold only
 * the letter x, so the cases turn on name, folder and byte count, not on image content. The last
 * test needs no session and checks state names alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "rosters/CourtImages.h"
#include "data/NumText.h"
#include "game/court/CourtPictures.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next line looks for them. Opening it truncates, so a second call with 99 bytes shortens a
// 100-byte file. The folder must exist already, because a failed open is not reported.
void WriteBytes(const fs::path& path, std::size_t length) {
  std::ofstream(path, std::ios::binary) << std::string(length, 'x');
}

class CourtPicturesTest : public testing::Test {
 protected:
  void SetUp() override {
    s = test::MakeTestGame({.visitorTeam = 3, .homeTeam = 4});
    root = test::FreshFolder("pictures");
    courts = root / "courts";
    fs::create_directories(courts);
    s->settings.CourtsFolder = courts.string() + "/";
    s->settings.SettingsRecord.CourtSize = 0;
    s->league.RulesRecord.ThreePointShot = 1;
    // A non-zero marker goes with a name that was set; the test of the default name puts it back
    // to 0.
    Home().CourtImageMarker = 11;
    Home().HalfCourtFile = "Home Half.jpg";
    Home().FullCourtFile = "Home Full.jpg";
  }
  TeamRecord& Home() { return s->league.TeamTable[4]; }

  std::unique_ptr<Session> s;
  fs::path root, courts;
};

}  // namespace

TEST_F(CourtPicturesTest, OwnPictureFromOneHundredBytes) {
  // 100 bytes is the smallest length taken as a picture here, and 99 already falls back to the
  // stock court.
  WriteBytes(courts / "Home Half.jpg", 100);
  CourtPictureChoice c = LoadCourtPictures(*s);
  EXPECT_EQ(c.kind, CourtPictureChoice::Kind::File);
  EXPECT_EQ(c.file, courts / "Home Half.jpg");
  // The court a file that is no picture falls back to.
  EXPECT_EQ(c.stock, StockCourt::Half3);

  WriteBytes(courts / "Home Half.jpg", 99);
  c = LoadCourtPictures(*s);
  EXPECT_EQ(c.kind, CourtPictureChoice::Kind::Stock);
  EXPECT_EQ(c.stock, StockCourt::Half3);
}

TEST_F(CourtPicturesTest, StockCourtsByCourtSizeAndThreePointRule) {
  const struct {
    int courtSize, threePoint;
    StockCourt stock;
  } cases[] = {{0, 0, StockCourt::Half2}, {0, 1, StockCourt::Half3}, {1, 0, StockCourt::Full2},
               {1, 1, StockCourt::Full3}, {0, 2, StockCourt::None},  {2, 1, StockCourt::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.courtSize << "/" << c.threePoint);
    EXPECT_EQ(StockCourtFor(c.courtSize, c.threePoint), c.stock);
    // SetUp names two court files but writes neither, so the loader can only answer Stock or Keep
    // here, and both follow from the same pair of numbers given to StockCourtFor.
    s->settings.SettingsRecord.CourtSize = static_cast<std::uint8_t>(c.courtSize);
    s->league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(c.threePoint);
    // No file: the stock court, or the court as it is when there is no stock court for it.
    const CourtPictureChoice choice = LoadCourtPictures(*s);
    EXPECT_EQ(choice.kind, c.stock == StockCourt::None ? CourtPictureChoice::Kind::Keep : CourtPictureChoice::Kind::Stock);
    EXPECT_EQ(choice.stock, c.stock);
  }
}

TEST_F(CourtPicturesTest, FullCourtTakesTheFullCourtFile) {
  // The half-court file is long enough to be used, so a Stock answer shows that court size 1 does
  // not borrow it.
  WriteBytes(courts / "Home Half.jpg", 500);
  s->settings.SettingsRecord.CourtSize = 1;
  EXPECT_EQ(LoadCourtPictures(*s).stock, StockCourt::Full3);
  EXPECT_EQ(LoadCourtPictures(*s).kind, CourtPictureChoice::Kind::Stock);
  WriteBytes(courts / "Home Full.jpg", 500);
  EXPECT_EQ(LoadCourtPictures(*s).file, courts / "Home Full.jpg");
}

TEST_F(CourtPicturesTest, NamesOfSixCharactersOrFewerLeaveTheCourt) {
  for (const char* name : {"ab.jpg", "a.jpg", "court"}) {
    WriteBytes(courts / name, 500);
    // The length is counted after trimming: "ab.jpg" has 6 characters and leaves the court as it
    // is, though the padded string has 10. The files exist with 500 bytes, so the name alone
    // decides. "abc.jpg", with 7, is accepted.
    Home().HalfCourtFile = std::string("  ") + name + "  ";
    EXPECT_EQ(LoadCourtPictures(*s).kind, CourtPictureChoice::Kind::Keep) << name;
  }
  WriteBytes(courts / "abc.jpg", 500);
  Home().HalfCourtFile = "abc.jpg";
  EXPECT_EQ(LoadCourtPictures(*s).kind, CourtPictureChoice::Kind::File);
}

TEST_F(CourtPicturesTest, NamesStayInsideTheCourtsFolderAndNothingIsCreated) {
  WriteBytes(root / "Outside Court.jpg", 500);
  // The first name points at a real 500-byte file one folder up and still must not give a File.
  // The blank names give the stock court, unlike the short names above, which give Keep.
  for (const char* name : {"../Outside Court.jpg", "", "   ", "Missing Court.jpg"}) {
    Home().HalfCourtFile = name;
    const CourtPictureChoice c = LoadCourtPictures(*s);
    EXPECT_EQ(c.kind, CourtPictureChoice::Kind::Stock) << name;
  }
  EXPECT_FALSE(fs::exists(courts / "Missing Court.jpg"));
  EXPECT_FALSE(fs::exists(courts / "Outside Court.jpg"));
  // A courts folder that does not exist gives the stock court as well.
  s->settings.CourtsFolder = (root / "none").string() + "/";
  Home().HalfCourtFile = "Home Half.jpg";
  EXPECT_EQ(LoadCourtPictures(*s).kind, CourtPictureChoice::Kind::Stock);
  EXPECT_FALSE(fs::exists(root / "none"));
}

TEST_F(CourtPicturesTest, AHomeTeamWithoutACourtNameGetsOneFirst) {
  Home().CourtImageMarker = 0;
  Home().HalfCourtFile = "";
  const CourtPictureChoice c = LoadCourtPictures(*s);
  // Loading writes the default name into the team record, a change that outlasts the call. The
  // choice is still Stock because no such file is in the courts folder.
  EXPECT_EQ(Trim(Home().HalfCourtFile), kDefaultCourtPicture);
  EXPECT_EQ(c.kind, CourtPictureChoice::Kind::Stock);
  // A team whose name was set keeps it.
  Home().CourtImageMarker = 11;
  Home().HalfCourtFile = "Home Half.jpg";
  LoadCourtPictures(*s);
  EXPECT_EQ(Home().HalfCourtFile, "Home Half.jpg");
}

TEST_F(CourtPicturesTest, ArenaShownByTheArenaIconPreference) {
  s->settings.ArenasFolder = (root / "arenas").string() + "/";
  fs::create_directories(root / "arenas");
  WriteBytes(root / "arenas" / "Home Arena.jpg", 50);
  Home().ArenaPictureFile = "Home Arena.jpg";
  for (int icon : {0, 1, 2}) {
    s->settings.SettingsRecord.ArenaIcon = static_cast<std::uint8_t>(icon);
    const ArenaPicture a = ShowGameArenaImage(*s);
    // The path is returned whatever the preference is; only the shown flag depends on the icon
    // value, from 1 upward.
    EXPECT_EQ(a.file, root / "arenas" / "Home Arena.jpg");
    EXPECT_EQ(a.shown, icon >= 1) << icon;
  }
  // The icon setting is still 2 from the loop, so the missing byte alone empties the path and
  // clears the flag. The arena limit is 50 bytes, half that of a court.
  WriteBytes(root / "arenas" / "Home Arena.jpg", 49);
  const ArenaPicture shortOne = ShowGameArenaImage(*s);
  EXPECT_TRUE(shortOne.file.empty());
  EXPECT_FALSE(shortOne.shown);
}

TEST_F(CourtPicturesTest, CoachPictureOfThePromptedSide) {
  s->settings.PhotoFolder = (root / "photos").string() + "/";
  fs::create_directories(root / "photos");
  WriteBytes(root / "photos" / "visitor coach.jpg", 50);
  WriteBytes(root / "photos" / "home coach.jpg", 49);
  // Plans are indexed by team number, not by side: prompted side 1 leads to team 3 and side 2 to
  // team 4. The spaces around the name must be trimmed for the file to be found.
  s->league.GamePlans[3].CoachPhotoFile = " visitor coach.jpg ";
  s->league.GamePlans[4].CoachPhotoFile = "home coach.jpg";
  s->game.PromptedSide = 1;
  EXPECT_EQ(CheckPhotoFiles(*s), root / "photos" / "visitor coach.jpg");
  s->game.PromptedSide = 2;
  EXPECT_TRUE(CheckPhotoFiles(*s).empty());
  s->game.PromptedSide = 0;
  EXPECT_TRUE(CheckPhotoFiles(*s).empty());
}

TEST(CourtPictures, DeadBallStates) {
  for (const char* state : {"TIMEOUT-OFFENSE", "TIMEOUT-DEFENSE", "QUARTER-OFFENSE", "QUARTER-DEFENSE",
                            "DEADBALL-OFFENSE", "DEADBALL-DEFENSE", "FREETHROW-WAIT", "FREETHROW-SHOOT"})
    EXPECT_TRUE(DeadBallPicturesShown(GameCode(state))) << state;
  // The bare words "TIMEOUT" and "FREETHROW" do not count; the state needs its suffix.
  for (const char* state : {"OFFENSE", "DEFENSE-CALL", "TIMEOUT", "FREETHROW", "JUMPBALL", ""})
    EXPECT_FALSE(DeadBallPicturesShown(GameCode(state))) << state;
}
