/*
 * Checks the functions that put picture and sound file names into a team's records and turn the
 * stored names into captions, button states and paths. Most tests change a League that lives only
 * in memory: an assign or delete call writes to the team or plan record, and the test then reads
 * the field or asks for its caption or path. The listing test is the one that works on real files,
 * in a data folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/GamePlanRecord.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Settings.h"
#include "data/SettingsRecord.h"
#include "data/TeamRecord.h"
#include "support/ScopedDataRoot.h"
#include "teams/TeamMedia.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Nothing is loaded: the tables are used as a new League has them, and kTeam is the index into
// both.
struct MediaFixture {
  League league;
  static constexpr int kTeam = 5;
  TeamRecord& Team() { return league.TeamTable[kTeam]; }
  GamePlanRecord& Plan() { return league.GamePlans[kTeam]; }
};

TEST(TeamMedia, TabsInTheirOrderWithFieldsAndWidths) {
  // Both arrays follow the order of the tabs. The widths are the lengths of the fields behind
  // them, so a wrong one would let a name be cut or refused at the wrong length.
  const char* captions[] = {"Logo", "Coach", "Uni-Road", "Uni-Home", "Half Court", "Full Court", "Arena", "Sounds"};
  const int widths[] = {40, 40, 50, 50, 40, 40, 40, 50};
  for (int k = 0; k < kMediaTabCount; ++k) {
    EXPECT_STREQ(MediaTabs()[static_cast<std::size_t>(k)].caption, captions[k]);
    EXPECT_EQ(MediaTabs()[static_cast<std::size_t>(k)].width, widths[k]) << captions[k];
  }
  MediaFixture f;
  // The pointers lead into `f`, so a name assigned through a tab can be read straight from the
  // field it should reach. Road is uniform 0 and home is uniform 1.
  const struct {
    MediaTab tab;
    std::string* field;
  } fields[] = {
      {MediaTab::Logo, &f.Team().LogoFile},           {MediaTab::Coach, &f.Plan().CoachPhotoFile},
      {MediaTab::UniformRoad, &f.Plan().UniformFiles[0]}, {MediaTab::UniformHome, &f.Plan().UniformFiles[1]},
      {MediaTab::HalfCourt, &f.Team().HalfCourtFile}, {MediaTab::FullCourt, &f.Team().FullCourtFile},
      {MediaTab::Arena, &f.Team().ArenaPictureFile},
  };
  for (const auto& c : fields) {
    EXPECT_EQ(AssignMedia(f.league, MediaFixture::kTeam, c.tab, std::string("x.jpg")), MediaAssign::Stored);
    EXPECT_EQ(Trim(*c.field), "x.jpg") << MediaTabOf(c.tab).caption;
  }
  const auto captions2 = FileCaptions(f.league, MediaFixture::kTeam);
  // By now the seven picture fields hold x.jpg, so no caption may differ.
  for (const std::string& c : captions2) EXPECT_EQ(c, "File: x.jpg");
}

TEST(TeamMedia, AssignWithNothingHighlightedBlanksTheField) {
  MediaFixture f;
  f.Team().LogoFile = FixedText("Old.jpg", 40);
  // nullopt stands for no highlighted row. The field becomes 40 blanks, its full width, and not an
  // empty string.
  EXPECT_EQ(AssignMedia(f.league, MediaFixture::kTeam, MediaTab::Logo, std::nullopt), MediaAssign::Blanked);
  EXPECT_EQ(f.Team().LogoFile, std::string(40, ' '));
  // Uniform and court names are trimmed, the logo's kept as listed.
  AssignMedia(f.league, MediaFixture::kTeam, MediaTab::UniformHome, std::string(" u.jpg "));
  // RTrim drops only the blanks that fill the field, so a leading blank would still show. Trim
  // would hide the difference between this name and the logo's.
  EXPECT_EQ(RTrim(f.Plan().UniformFiles[1]), "u.jpg");
  AssignMedia(f.league, MediaFixture::kTeam, MediaTab::Logo, std::string(" l.jpg"));
  EXPECT_EQ(RTrim(f.Team().LogoFile), " l.jpg");
}

TEST(TeamMedia, TheHalfCourtMarkerIsSetByAssignAndKeptByDelete) {
  MediaFixture f;
  f.Team().CourtImageMarker = 0;
  AssignMedia(f.league, MediaFixture::kTeam, MediaTab::FullCourt, std::string("full.jpg"));
  EXPECT_EQ(f.Team().CourtImageMarker, 0);
  AssignMedia(f.league, MediaFixture::kTeam, MediaTab::HalfCourt, std::string("half.jpg"));
  // Half court sets the marker and full court leaves it alone. After a delete the field is blank
  // but the marker still says 11, so it can't be used to tell whether a picture is present.
  EXPECT_EQ(f.Team().CourtImageMarker, 11);
  DeleteMedia(f.league, MediaFixture::kTeam, MediaTab::HalfCourt);
  EXPECT_EQ(Trim(f.Team().HalfCourtFile), "");
  EXPECT_EQ(f.Team().CourtImageMarker, 11);
  EXPECT_EQ(FileCaptions(f.league, MediaFixture::kTeam)[4], "File: ");
}

TEST(TeamMedia, ANameLongerThanItsFieldIsRefused) {
  MediaFixture f;
  f.Team().LogoFile = FixedText("Old.jpg", 40);
  // 36 letters and ".jpg" make exactly 40, the longest logo name that fits. One more letter makes
  // 41, which is refused and leaves the old name in place.
  const std::string forty = std::string(36, 'a') + ".jpg";
  EXPECT_EQ(AssignMedia(f.league, MediaFixture::kTeam, MediaTab::Logo, "b" + forty), MediaAssign::TooLong);
  EXPECT_EQ(Trim(f.Team().LogoFile), "Old.jpg");
  EXPECT_EQ(AssignMedia(f.league, MediaFixture::kTeam, MediaTab::Logo, forty), MediaAssign::Stored);
  EXPECT_EQ(f.Team().LogoFile, forty);
  const std::string fifty = std::string(46, 'u') + ".jpg";
  EXPECT_EQ(AssignMedia(f.league, MediaFixture::kTeam, MediaTab::UniformRoad, fifty), MediaAssign::Stored);
  EXPECT_EQ(AssignMedia(f.league, MediaFixture::kTeam, MediaTab::UniformRoad, "x" + fifty), MediaAssign::TooLong);
  EXPECT_EQ(f.Plan().UniformFiles[0], fifty);
  // 47 letters and four for the ending make 51, one more than the 50 of the sound fields.
  EXPECT_EQ(AssignFightSong(f.Plan(), std::string(47, 's') + ".mp3"), FightSongAssign::TooLong);
  EXPECT_EQ(ChooseSoundSlot(f.Plan(), 0, 3, std::string(47, 's') + ".mp3"), SlotChoice::TooLong);
  EXPECT_NE(NameTooLongMessage(40).find("40"), std::string::npos);
}

TEST(TeamMedia, ListingFilters) {
  // Capitals don't matter. A picture ending or .wav counts wherever it stands in the name, so
  // "f.jpg.bak" and "s.WAV.x" are listed, but .mp3 has to come last: "s.mp3.old" is not.
  const struct {
    const char* name;
    bool picture, sound;
  } cases[] = {
      {"a.jpg", true, false},   {"A.JPEG", true, false}, {"c.Gif", true, false},  {"d.bmp", true, false},
      {"e.wmf", true, false},   {"f.jpg.bak", true, false}, {"g.png", false, false}, {"s.wav", false, true},
      {"s.WAV.x", false, true}, {"s.Mp3", false, true},  {"s.mp3.old", false, false}, {"s.ogg", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsListedPicture(c.name), c.picture) << c.name;
    EXPECT_EQ(IsListedSound(c.name), c.sound) << c.name;
  }
  test::ScopedDataRoot root("team-media-lists");
  const fs::path folder = root.Root() / "Logos";
  fs::create_directories(folder);
  // Created out of order to show that the lists come back sorted. The one byte in each file also
  // keeps it from being removed as empty further down.
  for (const char* n : {"b.jpg", "a.gif", "notes.txt", "z.mp3"}) std::ofstream(folder / n) << "x";
  EXPECT_EQ(ListedPictures(folder.string() + "/"), (std::vector<std::string>{"a.gif", "b.jpg"}));
  // The first row is made of 99 dashes and is no file, so code that walks these rows must expect
  // it.
  EXPECT_EQ(SoundRows(folder.string() + "/"), (std::vector<std::string>{std::string(99, '-'), "z.mp3"}));
  EXPECT_TRUE(ListedPictures((root.Root() / "missing/").string()).empty());
  // Only the empty files go at the window's first opening.
  std::ofstream(folder / "cut.jpg").close();
  RemoveEmptyLogoFiles(folder.string() + "/");
  EXPECT_FALSE(fs::exists(folder / "cut.jpg"));
  EXPECT_TRUE(fs::exists(folder / "b.jpg"));
  // A folder that doesn't exist must be passed over quietly; an exception here would fail the
  // test.
  RemoveEmptyLogoFiles((root.Root() / "missing/").string());
}

TEST(TeamMedia, StoredNamesStayInsideTheirFolder) {
  MediaFixture f;
  Settings settings;
  settings.TeamLogosFolder = "/data/TeamLogos/";
  f.Team().LogoFile = FixedText("../../etc/passwd", 40);
  const fs::path p = StoredPicturePath(settings, f.league, MediaFixture::kTeam, MediaTab::Logo);
  // Only the last part of the stored name is used, so "../../etc/passwd" becomes "passwd" inside
  // the logo folder.
  EXPECT_EQ(p.parent_path(), fs::path("/data/TeamLogos"));
  EXPECT_EQ(p.filename(), "passwd");
  f.Team().LogoFile = FixedText("", 40);
  // A blank name gives an empty path, not the path of the folder itself.
  EXPECT_TRUE(StoredPicturePath(settings, f.league, MediaFixture::kTeam, MediaTab::Logo).empty());
}

TEST(TeamMedia, FightSongButtonRuleAndAssign) {
  MediaFixture f;
  Settings settings;
  settings.SoundsFolder = "/data/Sounds/";
  // After trimming, the name has to end in .mp3, in capitals or not. "NONE" and a .wav file both
  // leave the button disabled, with the same caption.
  const struct {
    const char* stored;
    const char* caption;
    bool enabled;
  } cases[] = {
      {" Go Team.MP3 ", "Test Fight Song: Go Team.MP3", true},
      {"fight.mp3", "Test Fight Song: fight.mp3", true},
      {"fight.wav", "No Fight Song Selected", false},
      {"NONE", "No Fight Song Selected", false},
  };
  for (const auto& c : cases) {
    f.Plan().FightSongFile = FixedText(c.stored, 50);
    const FightSongButton b = FightSongButtonOf(f.Plan());
    EXPECT_EQ(b.caption, c.caption) << c.stored;
    EXPECT_EQ(b.enabled, c.enabled) << c.stored;
    EXPECT_EQ(FightSongPath(settings, f.Plan()).empty(), !c.enabled) << c.stored;
  }
  f.Plan().FightSongFile = FixedText("fight.mp3", 50);
  // With nothing highlighted the song stays, whereas AssignMedia blanks its field in that case.
  EXPECT_EQ(AssignFightSong(f.Plan(), std::nullopt), FightSongAssign::NotHighlighted);
  EXPECT_EQ(Trim(f.Plan().FightSongFile), "fight.mp3");
  EXPECT_EQ(AssignFightSong(f.Plan(), SoundDashesRow()), FightSongAssign::Stored);
  // The row of 99 dashes is taken and cut to 50, although a file name of 51 characters is refused.
  // It doesn't end in .mp3, so the button stays disabled.
  EXPECT_EQ(f.Plan().FightSongFile, std::string(50, '-'));
  EXPECT_FALSE(FightSongButtonOf(f.Plan()).enabled);
  DeleteFightSong(f.Plan());
  // Deleting stores the word NONE, not blanks.
  EXPECT_EQ(Trim(f.Plan().FightSongFile), "NONE");
  EXPECT_TRUE(SoundTestPath(settings, SoundDashesRow()).empty());
  EXPECT_EQ(SoundTestPath(settings, "crowd.wav"), fs::path("/data/Sounds/crowd.wav"));
}

TEST(TeamMedia, ArenaSoundSlotsAndTheDefaults) {
  MediaFixture f;
  SettingsRecord setup;
  // Three columns of the setup feed the three categories: 15 goes to category 0, 23 to category 1
  // and 14 to category 2. The blanks after "Organ" must go before the ending is added, or "Organ2
  // .mp3" would result.
  for (int k = 0; k < 10; ++k) {
    setup.SoundFiles[static_cast<std::size_t>(k)][15] = "Organ" + std::to_string(k) + "   ";
    setup.SoundFiles[static_cast<std::size_t>(k)][23] = "Break" + std::to_string(k);
    setup.SoundFiles[static_cast<std::size_t>(k)][14] = "Chant" + std::to_string(k);
  }
  setup.SoundFiles[4][23] = std::string(25, ' ');
  UseDefaultCustomSounds(f.Plan(), setup);
  EXPECT_EQ(CategorySlots(f.Plan(), 0)[2], "Organ2.mp3");
  // The blank default from above is trimmed to nothing and still gets its ending.
  EXPECT_EQ(CategorySlots(f.Plan(), 1)[4], ".mp3");
  EXPECT_EQ(CategorySlots(f.Plan(), 1)[5], "Break5.mp3");
  EXPECT_EQ(CategorySlots(f.Plan(), 2)[9], "Chant9.mp3");
  EXPECT_EQ(Trim(f.Plan().DefenseChantFiles[0]), "Chant0.mp3");

  EXPECT_EQ(ChooseSoundSlot(f.Plan(), 2, 7, "cheer.mp3"), SlotChoice::Stored);
  EXPECT_EQ(Trim(f.Plan().DefenseChantFiles[7]), "cheer.mp3");
  EXPECT_EQ(ChooseSoundSlot(f.Plan(), 1, 0, SoundDashesRow()), SlotChoice::Stored);
  EXPECT_EQ(f.Plan().TimeoutMusicFiles[0], std::string(50, '-'));
  // -1 means no category is chosen: nothing is stored, and the slots read as empty.
  EXPECT_EQ(ChooseSoundSlot(f.Plan(), -1, 0, "x.mp3"), SlotChoice::NoCategory);
  EXPECT_EQ(CategorySlots(f.Plan(), -1)[0], "");
}

}  // namespace
}  // namespace zo
