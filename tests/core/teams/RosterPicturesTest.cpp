/*
 * Checks which roster pictures are shown, where the header puts them and what the photo bar holds.
 * PictureFixture points the settings at scratch folders and lets ChooseTeamPictures decide from
 * file names, sizes and places. The layout tests feed plain numbers to PlaceHeaderPictures and
 * LayOutPhotoBar and touch no files. PhotoBarFixture seats a team on side 1, then builds a
 * RosterView and from it the PhotoBar, so a change to the session must come before the call to
 * Bar().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/DataFolders.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "teams/RosterPictures.h"
#include "teams/RosterView.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// The bytes are not a real image, so a picture that counts as shown here was accepted by its name,
// place and size, without being decoded.
void WriteBytes(const fs::path& file, std::size_t n) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << std::string(n, 'x');
}

// The folder settings are given with their closing slash, which a filesystem path would not add by
// itself.
std::string Slash(const fs::path& p) { return p.string() + "/"; }

// The two rules differ in ".wmf", which passes for a team picture and fails for a player photo. A
// bare "jpg" without its dot fails both, while case and outer blanks do not matter.
TEST(RosterPictureNames, KindRules) {
  struct Case {
    const char* name;
    bool team, player;
  };
  const Case cases[] = {
      {"logo.jpg", true, true},  {"LOGO.JPEG", true, true}, {"x.gif", true, true}, {"x.bmp", true, true},
      {"court.wmf", true, false}, {"photo.png", false, false}, {"jpg", false, false}, {"  a.jpeg  ", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTeamPictureName(c.name), c.team) << c.name;
    EXPECT_EQ(IsPlayerPhotoName(c.name), c.player) << c.name;
  }
}

// Folders of their own for each kind of picture and team 3 with every picture named.
struct PictureFixture : ::testing::Test {
  fs::path root = test::FreshFolder("pictures");
  Settings settings;
  League league;
  PictureFixture() {
    settings.TeamLogosFolder = Slash(root / "logos");
    settings.PhotoFolder = Slash(root / "photos");
    settings.UniformsFolder = Slash(root / "uniforms");
    settings.ArenasFolder = Slash(root / "arenas");
    // The folders exist from the start, so a picture that is not shown is missing as a file and
    // not for want of its folder.
    for (const char* f : {"logos", "photos", "uniforms", "arenas"}) fs::create_directories(root / f);
  }
  TeamRecord& Team() { return league.TeamTable[3]; }
  GamePlanRecord& Plan() { return league.GamePlans[3]; }
};

TEST_F(PictureFixture, CoachUniformsAndArenaByTheirRules) {
  struct Case {
    const char* name;
    const char* folder;  // where the file is; nullptr: nowhere
    bool shown;
  };
  const Case cases[] = {
      {"a.jpg", "photos", false},          // five characters
      {"coach.jpeg", "photos", true},      // "JPEG"
      {"COACH.JPG", "photos", true},
      {"coach.png", "photos", false},      // not a picture kind
      {"coach.wmf", "photos", false},      // a metafile counts as missing
      {"coach.jpg", "uniforms", false},    // coaches live in the photos folder only
      {"coach.jpg", nullptr, false},
  };
  for (const Case& c : cases) {
    // A new folder per case keeps a file of an earlier case from being found: the last case
    // expects no "coach.jpg", a name the case before it has just written.
    const fs::path folder = test::FreshFolder("coach");
    settings.PhotoFolder = Slash(folder / "photos");
    settings.UniformsFolder = Slash(folder / "uniforms");
    // 500 bytes is well above the smallest size a team logo needs, so size does not decide these
    // cases.
    if (c.folder != nullptr) WriteBytes(folder / c.folder / c.name, 500);
    Plan().CoachPhotoFile = c.name;
    Plan().UniformFiles = {c.name, c.name};
    const TeamPictures p = ChooseTeamPictures(settings, league, 3);
    EXPECT_EQ(p.coach.shown, c.shown) << c.name << " in " << (c.folder ? c.folder : "-");
    // The same name goes to the coach and both uniforms, so the folder alone decides which is
    // shown: "coach.jpg" under "uniforms" gives two uniforms and no coach.
    const bool uniform = c.folder != nullptr && std::string(c.folder) == "uniforms";
    EXPECT_EQ(p.roadUniform.shown, uniform) << c.name;
    EXPECT_EQ(p.homeUniform.shown, uniform) << c.name;
  }
  // The arena: any team of the table, the free-agent pool included; coach and uniforms only
  // for the league's slots.
  WriteBytes(root / "arenas" / "garden.jpg", 500);
  WriteBytes(root / "photos" / "boss.jpg", 500);
  settings.PhotoFolder = Slash(root / "photos");
  // Both files exist for the pool, so the coach is refused because of the team number and not
  // because of a missing picture.
  league.TeamTable[kFreeAgentTeam].ArenaPictureFile = "garden.jpg";
  league.GamePlans[kFreeAgentTeam].CoachPhotoFile = "boss.jpg";
  const TeamPictures pool = ChooseTeamPictures(settings, league, kFreeAgentTeam);
  EXPECT_TRUE(pool.arena.shown);
  EXPECT_FALSE(pool.coach.shown);
  Team().ArenaPictureFile = "  GARDEN.JPG ";  // blanks trimmed, case ignored
  EXPECT_TRUE(ChooseTeamPictures(settings, league, 3).arena.shown);
}

TEST_F(PictureFixture, TheLogoNeedsFiftyBytesAndAMissingOneStaysMissing) {
  struct Case {
    std::size_t bytes;  // 0: no file
    bool shown;
  };
  for (const Case c : {Case{49, false}, Case{50, true}, Case{4000, true}, Case{0, false}}) {
    // The size is part of the name, so the four cases use four different files, and "logo0.gif" is
    // never written.
    const std::string name = "logo" + std::to_string(c.bytes) + ".gif";
    if (c.bytes > 0) WriteBytes(root / "logos" / name, c.bytes);
    Team().LogoFile = name;
    EXPECT_EQ(ChooseTeamPictures(settings, league, 3).logo.shown, c.shown) << c.bytes;
    EXPECT_EQ(fs::exists(root / "logos" / name), c.bytes > 0) << "no file is left behind";
  }
  // The name rule accepts ".wmf" for teams and 500 bytes are enough, yet the logo is not shown: a
  // metafile counts as missing here too.
  WriteBytes(root / "logos" / "t.wmf", 500);
  Team().LogoFile = "t.wmf";
  EXPECT_FALSE(ChooseTeamPictures(settings, league, 3).logo.shown);
  // "logo4000.gif" still lies in the old folder with enough bytes. Only the setting has changed,
  // so the choice must follow the setting, and looking there must not create the folder.
  settings.TeamLogosFolder = Slash(root / "no-such-folder");
  Team().LogoFile = "logo4000.gif";
  EXPECT_FALSE(ChooseTeamPictures(settings, league, 3).logo.shown);
  EXPECT_FALSE(fs::exists(root / "no-such-folder"));
}

TEST_F(PictureFixture, TheLeagueLogoNeedsOnlyItsFile) {
  league.RulesRecord.LeagueLogoFile = "league.png";  // no kind rule
  EXPECT_FALSE(ChooseTeamPictures(settings, league, 3).leagueLogo.shown);
  // Ten bytes are enough here, although a team logo of 49 is refused, and ".png" passes although
  // it is no team picture kind.
  WriteBytes(root / "logos" / "league.png", 10);
  EXPECT_TRUE(ChooseTeamPictures(settings, league, 3).leagueLogo.shown);
  league.RulesRecord.LeagueLogoFile = "../logos/league.png";  // reduced to a plain name in its folder
  const TeamPictures p = ChooseTeamPictures(settings, league, 3);
  // Joining the text to the folder unchanged would give a parent of "logos/../logos", which does
  // not compare equal to the plain folder.
  EXPECT_EQ(p.leagueLogo.file.parent_path(), root / "logos");
  league.RulesRecord.LeagueLogoFile = "";
  EXPECT_FALSE(ChooseTeamPictures(settings, league, 3).leagueLogo.shown);
}

// The pictures start 100 right of the team label, at 1000 + 3000 + 100 = 4100. A shown uniform or
// coach photo moves what follows by its width of 600 / 1.5 = 400 plus a gap of 100, and a shown
// logo moves the arena by 700 + 100.
TEST(HeaderPicturePlaces, EachShownPicturePushesTheNextRight) {
  HeaderPictureInputs in;
  in.teamLabel = {1000, 200, 3000, 600};
  in.logoWidth = 700;
  in.photoAspectRatio = 1.5;  // photos 400 wide
  in.recordLabelLeft = 9000;
  in.coachLabelLeft = 8000;
  in.arenaLabelLeft = 8500;
  struct Case {
    bool logo, home, road, coach;
    int roadLeft, coachLeft, arenaLeft;
  };
  const Case cases[] = {
      {false, false, false, false, 4100, 4100, 4100},  // 100 right of the label
      {true, false, false, false, 4100, 4100, 4900},   // the logo counts though it stands left
      {false, true, false, false, 4600, 4600, 4600},
      {false, false, true, false, 4100, 4600, 4600},   // the road uniform moves only after the home one
      {false, false, false, true, 4100, 4100, 4600},
      {true, true, true, true, 4600, 5100, 6400},
  };
  for (const Case& c : cases) {
    in.logoShown = c.logo;
    in.homeShown = c.home;
    in.roadShown = c.road;
    in.coachShown = c.coach;
    const HeaderPicturePlaces p = PlaceHeaderPictures(in);
    // The home uniform keeps its place in every case, whether it is shown or not, and whether the
    // logo is or not.
    EXPECT_EQ(p.home, (PictureRect{4100, 200, 400, 600}));
    EXPECT_EQ(p.road.left, c.roadLeft);
    EXPECT_EQ(p.coach.left, c.coachLeft);
    // The arena is twice as wide as the label is high, 2 x 600 = 1200, and its width does not
    // depend on the other pictures.
    EXPECT_EQ(p.arena, (PictureRect{c.arenaLeft, 200, 1200, 600}));
    // Square, 1.5 widths left of the leftmost label (the coach's).
    EXPECT_EQ(p.leagueLogo, (PictureRect{7100, 200, 600, 600}));
  }
}

TEST(PhotoBarLayout, CapacityAndPlaces) {
  struct Case {
    int box;
    int capacity;
  };
  // Positions of 1000 + 1.5 x 100 twips: 11,500 / 1150 = 10; 20 at most; 0 for a narrow bar.
  for (const Case c : {Case{11500, 10}, Case{11000, 10}, Case{10300, 9}, Case{100000, 20}, Case{500, 0}}) {
    // The quotient is rounded, not cut: 11,000 / 1150 = 9.57 gives 10, 10,300 / 1150 = 8.96 gives
    // 9, and 500 / 1150 = 0.43 gives 0.
    EXPECT_EQ(LayOutPhotoBar(c.box, 100, 1000, 600).capacity, c.capacity) << c.box;
  }
  const PhotoBarLayout l = LayOutPhotoBar(11500, 100, 1000, 600);
  ASSERT_EQ(l.labelLefts.size(), 10u);
  EXPECT_EQ(l.labelLefts[0], 100);
  // 100 + 1000 + 90 = 1190. The step between labels is 1090, less than the 1150 that the capacity
  // is reckoned with.
  EXPECT_EQ(l.labelLefts[1], 1190);  // + width + 0.9 x left
  // 100 + (1000 - 600) / 2 = 300.
  EXPECT_EQ(l.imageLefts[0], 300);   // centred over the label
  EXPECT_EQ(l.imageLefts[1], 1390);
  // A bar with a capacity of 0 still gets one label place, which matches BuildPhotoBar keeping one
  // entry at capacity 0.
  EXPECT_EQ(LayOutPhotoBar(500, 100, 1000, 600).labelLefts.size(), 1u);
}

// A team of four in block 1 with photos named in several ways.
struct PhotoBarFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  // Bound to the object above, so `owned` must stay declared before it: members are initialised in
  // the order of their declaration.
  Session& s = *owned;
  fs::path photos;
  PhotoBarFixture() {
    League& L = s.league;
    L.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    L.TeamTable[2].InLeague = 1;
    L.TeamTable[2].City = "Boston";
    s.SideTeams[1] = 2;
    s.settings.SettingsRecord.RosterShowPhotos = 1;
    s.settings.SettingsRecord.RosterShowAllPlayers = 1;
    // The folder comes from the program's own lookup and not from a scratch folder of this test,
    // so the files below are written where the bar will search.
    photos = PlayerPhotosFolder();
    struct P {
      const char* name;
      const char* photo;
      int primary, secondary, spot;
      int realGames, realPoints, replayGames, replayPoints;
    };
    const P players[] = {
        {"Guard", "guard.jpeg", 1, 2, 0, 10, 155, 0, 0},
        {"Wing", "wing.wmf", 3, 0, 0, 20, 300, 4, 50},
        {"Big", "missing.jpg", 5, 4, 3, 0, 0, 0, 0},
        {"Nobody", "", 0, 0, 0, 1, 10, 0, 0},
    };
    // Player slots count from 1.
    int slot = 1;
    for (const P& p : players) {
      PlayerRecord& r = s.Rosters[1][slot++];
      r.TeamNumber = 2;
      r.LastName = p.name;
      r.ShortName = std::string(" ") + p.name + " ";
      r.PhotoFile = p.photo;
      r.PrimaryPosition = static_cast<std::uint8_t>(p.primary);
      r.SecondaryPosition = static_cast<std::uint8_t>(p.secondary);
      r.SpotPosition = static_cast<std::uint8_t>(p.spot);
      r.Stats[0].Games = static_cast<std::int16_t>(p.realGames);
      r.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(p.realPoints);
      r.Stats[1].Games = static_cast<std::int16_t>(p.replayGames);
      r.Stats[1].FreeThrowsMade = static_cast<std::int16_t>(p.replayPoints);
    }
    // "missing.jpg" is deliberately not written, and "wing.wmf" is, so its refusal comes from its
    // kind.
    WriteBytes(photos / "guard.jpeg", 300);
    WriteBytes(photos / "wing.wmf", 300);
  }
  // The bar is built from the view's rows, so view and bar get the same side, team and tab. A new
  // view per call picks up whatever the test changed in the session.
  PhotoBar Bar(int tab = kRosterTabReal, int capacity = 20) {
    const RosterView view = BuildRosterView(s, {1, 2, tab, false});
    return BuildPhotoBar(s, view, 1, 2, tab, capacity);
  }
};

// The caption has three parts split by carriage returns: name, positions in the order primary,
// secondary, spot, and points per game. "Wing" has replay games, so he shows 50 / 4 = 12.5 and not
// his real 300 / 20 = 15.
TEST_F(PhotoBarFixture, CaptionsPhotosAndStockPictures) {
  const PhotoBar bar = Bar();
  ASSERT_TRUE(bar.shown);
  ASSERT_EQ(bar.entries.size(), 4u);
  struct Case {
    const char* caption;
    bool found;
    int stock;
  };
  // Before the team's first game: real points unless the player has replay games.
  const Case cases[] = {
      {"Guard\rPG SG\r15.5", true, 0},   // ".jpeg" accepted
      {"Wing\rSF\r12.5", false, 3},      // ".wmf" refused for players: the stock picture
      {"Big\rC PF SF\r", false, 5},      // no games on the chosen line: empty third line
      {"Nobody\r\r10.0", false, 0},      // no position, no stock picture
  };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(bar.entries[i].caption, cases[i].caption) << i;
    EXPECT_EQ(bar.entries[i].photoFound, cases[i].found) << i;
    // The stock picture follows the primary position and is 0 when the player's own photo was
    // found.
    EXPECT_EQ(bar.entries[i].stockPosition, cases[i].stock) << i;
  }
  EXPECT_EQ(bar.entries[0].photo, photos / "guard.jpeg");

  // Once the team has played, and in a league hiding real statistics, replay points for all.
  for (int hidden : {0, 1}) {
    // Each round sets just one of the two conditions, a win or the league's rule, so either must
    // be enough by itself.
    s.league.TeamTable[2].Wins = hidden == 0 ? 1 : 0;
    s.league.RulesRecord.HideRealStats = static_cast<std::uint8_t>(hidden);
    const PhotoBar replay = Bar();
    // "Guard" has no replay games, so his third line turns empty instead of falling back to the
    // real 15.5.
    EXPECT_EQ(replay.entries[0].caption, "Guard\rPG SG\r") << hidden;
    EXPECT_EQ(replay.entries[1].caption, "Wing\rSF\r12.5") << hidden;
    EXPECT_EQ(replay.entries[3].caption, "Nobody\r\r") << hidden;
  }
}

TEST_F(PhotoBarFixture, WhenTheBarShowsAndHowManyItHolds) {
  EXPECT_EQ(Bar(kRosterTabReal, 2).entries.size(), 2u);
  EXPECT_EQ(Bar(kRosterTabReal, 0).entries.size(), 1u);  // one photo at least
  EXPECT_TRUE(Bar(kRosterTabStatus).shown);
  for (int tab : {kRosterTabCareer, kRosterTabTeam, kRosterTabHistory}) EXPECT_FALSE(Bar(tab).shown) << tab;
  s.settings.SettingsRecord.RosterShowPhotos = 0;
  EXPECT_FALSE(Bar().shown);
  s.settings.SettingsRecord.RosterShowPhotos = 1;
  // A team number of 0 takes a player off the list. With all four gone the bar hides although
  // photos are switched on again.
  for (int slot = 1; slot <= 4; ++slot) s.Rosters[1][slot].TeamNumber = 0;
  EXPECT_FALSE(Bar().shown);  // nobody listed
}

TEST_F(PhotoBarFixture, TheLeaguesOwnPhotoFolder) {
  // The empty last part gives the path its closing slash. The subfolder of the photos folder is
  // named after the league's own folder, here "Classic".
  s.league.LeagueFolder = (test::FreshFolder("seasons") / "Classic" / "").string();
  s.league.RulesRecord.LeaguePhotoFolder = 1;
  WriteBytes(photos / "Classic" / "wing.jpg", 300);
  // Slot 2 gets a ".jpg" name in place of his metafile, so that the folder alone decides whether
  // the photo is found.
  s.Rosters[1][2].PhotoFile = "wing.jpg";
  const PhotoBar bar = Bar();
  EXPECT_EQ(bar.entries[1].photo, photos / "Classic" / "wing.jpg");
  EXPECT_FALSE(bar.entries[0].photoFound);  // guard.jpeg lies in the shared folder only
}

}  // namespace
