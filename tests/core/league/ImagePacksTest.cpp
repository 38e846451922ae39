// User zip packs made from a league's teams on one data root and installed on another, and the
// team list and window size the pack and mod windows share.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "data/DataFolders.h"
#include "data/EraTable.h"
#include "data/Paths.h"
#include "data/ZipArchive.h"
#include "league/ImagePacks.h"
#include "league/ModWindows.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Names come back in the order the zip stores them, so a comparison with a list checks order as
// well as content. The open check is an EXPECT because gtest's ASSERT macros cannot be used in a
// function that returns a value.
std::vector<std::string> Entries(const fs::path& pack) {
  ZipReader zip(pack);
  EXPECT_TRUE(zip.IsOpen()) << pack;
  std::vector<std::string> names;
  for (const auto& e : zip.Entries()) names.push_back(e.name);
  return names;
}

// Members are built in declaration order and destroyed in reverse, so the data root is in place
// before the league, session and output folder are made, and it outlasts them.
struct Packs : ::testing::Test {
  test::ScopedDataRoot root{"packs-root"};
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 4});
  std::unique_ptr<Session> s = std::make_unique<Session>();
  fs::path out = test::FreshFolder("packs-out");

  void SetUp() override {
    // LoadEraData hands back a problem text, empty when the tables loaded. A failed ASSERT here
    // makes gtest skip the test body, so no test runs on a half-built session.
    const std::string problem = LoadEraData(s->league.ProEraTable, s->league.CollegeEraTable, s->settings.EditionYear);
    ASSERT_EQ(problem, "");
    test::OpenTestLeague(*s, league);
    CreateDataFolders(s->settings);
    LoadTeams(s->league);
  }
  // k counts from 0 over the teams of the built league and gives the team's number, which indexes
  // TeamTable and GamePlans. at() throws when k is out of range.
  int Team(int k) const { return league.teams.at(At(k)); }
  // Changes a team's record and plan as saved in the league files.
  void Edit(int team, const std::function<void(TeamRecord&, GamePlanRecord&, RosterBlock&)>& edit) {
    // The change goes to disk and not just to memory: load the team, edit its records, save it.
    // The same roster block, 1, is used throughout, so the block the edit sees is the one that was
    // loaded. A failed ASSERT leaves this helper only; the calling test goes on.
    LoadTeam(*s, 1, team);
    edit(s->league.TeamTable[At(team)], s->league.GamePlans[At(team)], s->Rosters[1]);
    ASSERT_TRUE(SaveTeam(*s, 1, team).saved());
  }
  fs::path Media(MediaFolder f) const { return MediaFolderPath(s->settings, f); }
  // The content carries the file's own name, so a check after an install shows that the right file
  // landed, not just some file.
  void File(MediaFolder f, const std::string& name) { SaveWholeFile(Media(f) / name, "bytes of " + name); }
};

}  // namespace

TEST(ImagePackNames, KindWordAndDescription) {
  struct Case {
    int kind;
    const char* description;
    const char* name;
  };
  // Outer spaces and both kinds of slash are dropped from the description, so "Old/Time\Sounds"
  // cannot bring a folder into the file name. An empty description is allowed and leaves the
  // hyphen before ".zip".
  for (const Case& c : {Case{0, "Classic", "Basketball-Logos-Classic.zip"}, Case{0, "", "Basketball-Logos-.zip"},
                        Case{1, "  1990s ", "Basketball-Uniforms-1990s.zip"},
                        Case{5, "Old/Time\\Sounds", "Basketball-TeamArenaSounds-OldTimeSounds.zip"},
                        Case{6, "x", "Basketball-Courts-x.zip"}})
    EXPECT_EQ(ImagePackName(c.kind, c.description), c.name);
  struct Kind {
    const char* file;
    int kind;
  };
  // The way back from name to kind ignores case and works without a hyphen after the kind word, as
  // "Basketball-CoachPhotos.zip" shows. No match gives -1; 0 is a real kind, so the result cannot
  // be tested as true or false.
  for (const Kind& k : {Kind{"Basketball-Logos-Classic.zip", 0}, Kind{"basketball-courts-.zip", 6},
                        Kind{"BASKETBALL-PLAYERPHOTOS-x.zip", 2}, Kind{"Basketball-CoachPhotos.zip", 3},
                        Kind{"Basketball-FightSongs-a.zip", 4}, Kind{"Basketball-TeamArenaSounds-a.zip", 5},
                        Kind{"Basketball-Uniforms-a.zip", 1}, Kind{"other.zip", -1}, Kind{"Basketball-.zip", -1}})
    EXPECT_EQ(ImagePackKindOf(k.file), k.kind) << k.file;
}

TEST_F(Packs, EachKindTakesItsFilesOnceAndASecondRunReplacesTheFirst) {
  Edit(Team(0), [](TeamRecord& t, GamePlanRecord& p, RosterBlock& b) {
    t.LogoFile = "Shared.bmp";
    t.FullCourtFile = "Full1.jpg";
    t.HalfCourtFile = "Half1.jpg";
    p.UniformFiles = {"Road1.jpg", "Home1.jpg"};
    p.CoachPhotoFile = "Coach1.jpg";
    p.FightSongFile = "../Song.wav";  // no plain name: never taken
    for (int k = 0; k < 10; ++k) {
      p.OrganMusicFiles[At(k)] = "Organ" + std::to_string(k) + ".wav";
      p.TimeoutMusicFiles[At(k)] = "Timeout" + std::to_string(k) + ".wav";
      p.DefenseChantFiles[At(k)] = "Chant" + std::to_string(k) + ".wav";
    }
    b[1].PhotoFile = "Player_One.jpg";
  });
  Edit(Team(1), [](TeamRecord& t, GamePlanRecord& p, RosterBlock&) {
    t.LogoFile = "Shared.bmp";  // two teams, one file
    // The empty home uniform must add no entry to the pack.
    p.UniformFiles = {"Road2.jpg", ""};
    // Organ0.wav is named by the first team too, so this checks that a sound shared by two teams
    // is stored once.
    p.OrganMusicFiles = {"Organ0.wav"};
  });
  for (const char* n : {"Shared.bmp"}) File(MediaFolder::TeamLogos, n);
  for (const char* n : {"Road1.jpg", "Home1.jpg", "Road2.jpg"}) File(MediaFolder::Uniforms, n);
  // Coach and player photos share one folder. Which pack a photo goes into therefore depends on
  // the record that names it, not on where it lies.
  for (const char* n : {"Coach1.jpg", "Player_One.jpg"}) File(MediaFolder::Photos, n);
  for (const char* n : {"Full1.jpg", "Half1.jpg"}) File(MediaFolder::Courts, n);
  // The file really exists where "../Song.wav" leads from the sound folder. Its absence from the
  // packs thus comes from the name being turned down, not from a missing file.
  SaveWholeFile(Media(MediaFolder::Sounds).parent_path() / "Song.wav", std::string_view("outside"));
  std::vector<std::string> sounds;
  // Builds the expected entry list along with the files: ten organ, ten timeout, then ten chant
  // sounds. The pack is compared with this list later, so the order of the kinds matters.
  for (const char* kind : {"Organ", "Timeout", "Chant"})
    for (int k = 0; k < 10; ++k) {
      sounds.push_back(std::string(kind) + std::to_string(k) + ".wav");
      File(MediaFolder::Sounds, sounds.back());
    }

  const ImagePacksResult r =
      MakeImagePacks(*s, out, {Team(0), Team(1), Team(2)}, {0, 1, 2, 3, 4, 5, 6}, "Classic");
  ASSERT_TRUE(r.made);
  // Seven kinds are asked for and six packs made, because the only fight song named here is the
  // one outside the sound folder.
  EXPECT_EQ(r.packs, 6);
  EXPECT_EQ(r.title, "Zip Files Created!");
  // The third team counts as included although this test gave it no files. A kind without a pack
  // is listed with its reason and does not make the whole run fail.
  EXPECT_EQ(r.message, "Zip Files Created: 6\n\nTeams Included: 3\n\nLocation: " + out.string() +
                           "\n\nNot written:\nBasketball-FightSongs-Classic.zip: none of its files was found");
  EXPECT_EQ(Entries(out / "Basketball-Logos-Classic.zip"), std::vector<std::string>{"Shared.bmp"});
  // Entries follow the order of the chosen teams, and within a team the order of its uniform list.
  EXPECT_EQ(Entries(out / "Basketball-Uniforms-Classic.zip"),
            (std::vector<std::string>{"Road1.jpg", "Home1.jpg", "Road2.jpg"}));
  EXPECT_EQ(Entries(out / "Basketball-PlayerPhotos-Classic.zip"), std::vector<std::string>{"Player_One.jpg"});
  EXPECT_EQ(Entries(out / "Basketball-CoachPhotos-Classic.zip"), std::vector<std::string>{"Coach1.jpg"});
  EXPECT_EQ(Entries(out / "Basketball-TeamArenaSounds-Classic.zip"), sounds);
  EXPECT_EQ(Entries(out / "Basketball-Courts-Classic.zip"), (std::vector<std::string>{"Full1.jpg", "Half1.jpg"}));
  EXPECT_FALSE(fs::exists(out / "Basketball-FightSongs-Classic.zip"));

  // The same pack again, for one team: only this run's files.
  const ImagePacksResult again = MakeImagePacks(*s, out, {Team(1)}, {1}, "Classic");
  EXPECT_EQ(again.packs, 1);
  // Had the second run added to the old zip, Road1.jpg and Home1.jpg would still be in it.
  EXPECT_EQ(Entries(out / "Basketball-Uniforms-Classic.zip"), std::vector<std::string>{"Road2.jpg"});

  EXPECT_EQ(MakeImagePacks(*s, out, {}, {0}, "").message, "Please select one or more teams!");
  EXPECT_EQ(MakeImagePacks(*s, out, {Team(0)}, {}, "").message, "Please select zip files to create!");
}

TEST_F(Packs, PacksMadeOnOneDataRootInstallOnAnEmptyOne) {
  Edit(Team(0), [](TeamRecord& t, GamePlanRecord& p, RosterBlock&) {
    t.LogoFile = "Logo.bmp";
    p.FightSongFile = "Song.mp3";  // a fight song is an mp3 or none
    p.CoachPhotoFile = "Coach.jpg";
  });
  File(MediaFolder::TeamLogos, "Logo.bmp");
  File(MediaFolder::Sounds, "Song.mp3");
  File(MediaFolder::Photos, "Coach.jpg");
  // Logos, coach photos and fight songs, with an empty description, so the pack names end in
  // "-.zip".
  const ImagePacksResult made = MakeImagePacks(*s, out, {Team(0)}, {0, 3, 4}, "");
  ASSERT_EQ(made.packs, 3) << made.message;
  // One decoy has the extension without the prefix, the other the prefix without the extension.
  // The expected list is in name order, not in the order 0, 3, 4 in which the kinds were asked
  // for.
  SaveWholeFile(out / "other.zip", std::string_view("not listed"));
  SaveWholeFile(out / "Basketball-Logos-notes.txt", std::string_view("not listed"));
  const std::vector<std::string> listed = InstallablePacks(out);
  ASSERT_EQ(listed, (std::vector<std::string>{"Basketball-CoachPhotos-.zip", "Basketball-FightSongs-.zip",
                                              "Basketball-Logos-.zip"}));

  // Read before the second data root takes over, so the installed logo is compared with the
  // source's bytes.
  const std::string logo = ReadWholeFile(Media(MediaFolder::TeamLogos) / "Logo.bmp");
  test::ScopedDataRoot empty("packs-empty");
  Settings fresh;  // no folders set: the new data root's
  EXPECT_EQ(InstallImagePacks(fresh, out, {}).message, "You must select at least one file to install!");
  const InstallResult r = InstallImagePacks(fresh, out, listed);
  EXPECT_TRUE(r.allInstalled);
  EXPECT_EQ(r.message, "Zips Installed!");
  EXPECT_EQ(ReadWholeFile(empty.Root() / "TeamLogos" / "Logo.bmp"), logo);
  EXPECT_EQ(ReadWholeFile(empty.Root() / "Sounds" / "Song.mp3"), "bytes of Song.mp3");
  EXPECT_EQ(ReadWholeFile(empty.Root() / "PlayerPhotos" / "Coach.jpg"), "bytes of Coach.jpg");
  // One entry for each file put in place: three packs with one file each.
  EXPECT_EQ(r.written.size(), 3u);

  // A pack that is no zip: named, and the others still install.
  SaveWholeFile(out / "Basketball-Courts-bad.zip", std::string_view("not a zip"));
  // The bad pack comes first, so the one file written proves that the loop went on after the
  // failure. Its name has a proper kind word, which leaves the content as the reason it fails. The
  // logo is already there from the install above and is written again.
  const InstallResult bad = InstallImagePacks(fresh, out, {"Basketball-Courts-bad.zip", "Basketball-Logos-.zip"});
  EXPECT_FALSE(bad.allInstalled);
  EXPECT_EQ(bad.message,
            "Not everything was installed:\nBasketball-Courts-bad.zip: Basketball-Courts-bad.zip is not a zip file that "
            "can be read.");
  EXPECT_EQ(bad.written.size(), 1u);
}

TEST(ModWindows, TeamsByCityAndTheOpeningSize) {
  auto league = std::make_unique<League>();
  auto team = [&](int t, const char* city) {
    league->TeamTable[At(t)].InLeague = 1;
    league->TeamTable[At(t)].City = city;
  };
  team(5, "boston");
  team(2, "Chicago");
  team(9, "Boston  ");
  team(3, "Atlanta");
  team(7, "Chicago");
  league->TeamTable[11].City = "Unused";  // not in the league
  std::vector<std::pair<int, std::string>> got;
  for (const CityTeam& c : TeamsByCity(*league)) got.emplace_back(c.team, c.city);
  // The comparison is by character code, so "boston" sorts after "Chicago". Equal cities go by
  // team number, 2 before 7, and the spaces after "Boston" are trimmed.
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{
                     {3, "Atlanta"}, {9, "Boston"}, {2, "Chicago"}, {7, "Chicago"}, {5, "boston"}}));

  struct Case {
    WindowSize designed, screen, want;
  };
  // The first two rows keep the 4:3 shape: 1296 by 972 and 1536 by 1152. 972 is nine tenths of
  // 1080 but 1152 only eight tenths of 1440, so no single share of the screen height explains
  // both. A screen size of 0 by 0 gives back the designed size.
  for (const Case& c : {Case{{800, 600}, {1920, 1080}, {1296, 972}}, Case{{800, 600}, {3440, 1440}, {1536, 1152}},
                        Case{{1600, 400}, {1920, 1080}, {1600, 400}}, Case{{800, 600}, {0, 0}, {800, 600}}}) {
    const WindowSize got2 = ModWindowSize(c.designed, c.screen);
    EXPECT_EQ(got2.width, c.want.width) << c.screen.width;
    EXPECT_EQ(got2.height, c.want.height) << c.screen.width;
  }
}
