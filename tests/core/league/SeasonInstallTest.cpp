/*
 * Checks how a season zip becomes the active league and how stock media reach their folders, in
 * tests that are built when libzip is available. Most of them share a fixture that starts the
 * program on a scratch data root with one small league open, and builds a second league whose
 * files are the raw material for the zips. A test writes a zip, runs the installation on the
 * session, then compares the outcome, the files on disk and the session's state. Where an
 * installation must not go through, the session is held against what the fixture noted before the
 * test began. The stock media tests cover logo names, pack folders and the reinstalling of a pack
 * over a user's own files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramStartUp.h"
#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "league/LeagueZip.h"
#include "league/MediaPacks.h"
#include "league/SeasonInstall.h"
#include "rosters/TeamTableLoad.h"
#include "season/GameFilm.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestLeague.h"

#ifdef ZO_HAVE_LIBZIP
#include <zip.h>

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Leading spaces and marks go with the flag on or off, but a date or copy number at the end goes
// only with removeDate. "Season 03-15-2024 (2)" loses both and leaves "Season".
// "Finals-03-15-2024" keeps its hyphen, a date with slashes is not taken for one, and "AB (1)"
// stays whole even with the flag set.
TEST(SeasonFolderName, CleanUpTable) {
  struct Case {
    const char* typed;
    bool removeDate;
    const char* cleaned;
  };
  for (const Case& c : {Case{"ZO2024 Finals 03-15-2024", true, "ZO2024 Finals"}, Case{"ZO2024 (1)", true, "ZO2024"},
                        Case{"Finals-03-15-2024", true, "Finals-"}, Case{"AB (1)", true, "AB (1)"},
                        Case{"ZO2024 (1)", false, "ZO2024 (1)"},
                        Case{"ZO2024 Finals 03-15-2024", false, "ZO2024 Finals 03-15-2024"},
                        Case{"-=#ZO2010", true, "ZO2010"}, Case{"  /\\ZO2010", false, "ZO2010"},
                        Case{"Season 03-15-2024 (2)", true, "Season"}, Case{"X 03/15/2024", true, "X 03/15/2024"}})
    EXPECT_EQ(CleanSeasonFolderName(c.typed, c.removeDate), c.cleaned) << c.typed << " " << c.removeDate;
  // The extension goes first and the flag then works as above, so "ZO2024 (1).zip" without
  // removeDate keeps its copy number.
  EXPECT_EQ(SeasonFolderFromZip("ZO2024 Finals 03-15-2024.zip", true), "ZO2024 Finals");
  EXPECT_EQ(SeasonFolderFromZip("ZO2024 (1).zip", false), "ZO2024 (1)");
}

// Prefix and extension match in either case, as "zoSeason.ZIP" shows, and "ZOnotes.txt" shows that
// the prefix alone is not enough. Showing all drops the prefix rule and lets .exe files in, but
// still no .txt files.
TEST(SeasonZipList, ZoZipsUnlessAllAreShown) {
  const fs::path dir = test::FreshFolder("ziplist");
  for (const char* name : {"ZO2010.zip", "zoSeason.ZIP", "Other.zip", "Setup.exe", "notes.txt", "ZOnotes.txt"})
    SaveWholeFile(dir / name, std::string_view("x"));
  // A folder with a fitting name must stay out of both lists, which hold regular files.
  fs::create_directories(dir / "ZOfolder.zip");
  // Whole vectors are compared, so the order counts too: the list must come out sorted whatever
  // order the directory is read in.
  EXPECT_EQ(SeasonZipList(dir, false), (std::vector<std::string>{"ZO2010.zip", "zoSeason.ZIP"}));
  EXPECT_EQ(SeasonZipList(dir, true), (std::vector<std::string>{"Other.zip", "Setup.exe", "ZO2010.zip", "zoSeason.ZIP"}));
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(SeasonZipList(dir / "missing", true).empty());
}

// A zip written entry by entry as another program may have written it: any stored names.
void WriteRawZip(const fs::path& zipFile, const std::vector<std::pair<std::string, std::string>>& entries) {
  int err = 0;
  // ZIP_TRUNCATE drops whatever archive is already at the path, so the zip holds exactly the given
  // entries.
  zip_t* z = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_TRUE(z) << err;
  for (const auto& [name, bytes] : entries) {
    // libzip reads a source's bytes when the archive is closed, not when the entry is added, so
    // they need a buffer that outlives this loop pass. It has to come from malloc because the last
    // argument of zip_source_buffer hands it to libzip, which releases it with free. The extra
    // byte keeps the size above zero for an empty entry.
    char* copy = static_cast<char*>(malloc(bytes.size() + 1));
    memcpy(copy, bytes.data(), bytes.size());
    zip_source_t* src = zip_source_buffer(z, copy, bytes.size(), 1);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0) << name;
  }
  // The archive is written to disk here; before this call the entries are only queued.
  ASSERT_EQ(zip_close(z), 0);
}

std::string Bytes(const fs::path& file) { return ReadWholeFile(file); }

// The program started on an empty data root, with a small league of its own active, and a second
// league whose files make the season zips.
struct Installing : ::testing::Test {
  // Declared before the session so that the scratch data root is in place when the session is
  // built and is still there when it is destroyed.
  test::ScopedDataRoot root{"install"};
  std::unique_ptr<Session> session = std::make_unique<Session>();
  test::TestLeague active, season;
  std::array<std::string, 31> recent;
  fs::path zips;

  void SetUp() override {
    LoadProgram(*session);
    active = test::BuildTestLeague({.teams = 2});
    test::OpenTestLeague(*session, active);
    LoadTeams(session->league);
    // Noted after the active league is opened, so it already lists that league; ExpectStillActive
    // compares against this copy.
    recent = session->settings.RecentLeagues;
    season = test::BuildTestLeague({.teams = 4, .seasonYear = 2012});
    // The season's rules carry the two fields the installation sets back.
    auto league = std::make_unique<League>();
    // The season's rules are edited through a League of their own, which leaves the session's open
    // league untouched.
    league->LeagueFolder = season.leagueFolder;
    Settings settings;
    ASSERT_TRUE(LoadLeague(settings, *league).loaded);
    // Both values are nonzero so that the zeros expected after an installation prove a reset. They
    // must be saved before a test calls SeasonEntries, which reads the files as they are at that
    // moment.
    league->RulesRecord.RosterWarningEdition = 2024;
    league->RulesRecord.PlayerFileCheckedMarker = 7;
    SaveRules(*league);
    zips = test::FreshFolder("zips");
  }

  // The season's files as entries, under the names `rename` gives (default: their own).
  std::vector<std::pair<std::string, std::string>> SeasonEntries(
      const std::function<std::string(const std::string&)>& rename = {}) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& e : fs::directory_iterator(season.folder)) {
      if (!e.is_regular_file()) continue;
      const std::string name = e.path().filename().string();
      entries.emplace_back(rename ? rename(name) : name, Bytes(e.path()));
    }
    return entries;
  }

  SeasonInstallResult Install(const fs::path& zip, const std::string& name, bool overwrite = false) {
    return InstallSeason(*session, {.ZipFile = zip, .FolderText = name, .OverwriteConfirmed = overwrite});
  }

  fs::path Target(const std::string& name) const { return fs::path(SeasonsFolder()) / name; }

  // Both the open league and the whole recent list must match, so an attempt that merely added
  // itself to the list fails too.
  void ExpectStillActive() {
    EXPECT_EQ(session->league.LeagueFolder, active.leagueFolder);
    EXPECT_EQ(session->settings.RecentLeagues, recent);
  }
};

TEST_F(Installing, AZipOfOddNamesInstallsFlatInsideTheNewFolderAndBecomesTheLeague) {
  const fs::path zip = zips / "ZO2012 Season 03-15-2024.zip";
  // Four files get awkward stored names: a folder with a slash, one with a backslash, a climb out
  // of the folder and an absolute path. Each must end up under its bare file name directly in the
  // new folder.
  WriteRawZip(zip, SeasonEntries([](const std::string& name) {
                if (name == "ZOPLAYER") return "ZO2012/" + name;
                if (name == "ZOTEAMS") return "ZO2012\\" + name;
                if (name == "ZORULES") return "../../" + name;
                if (EqualsNoCase(name, "ZOGameplan")) return "/tmp/abs/" + name;
                return name;
              }));
  // Set to 1 so that the 0 expected below shows the installation cleared it.
  session->app.LeaderBoardsLoaded = 1;
  const std::string name = SeasonFolderFromZip(zip.filename().string(), true);
  ASSERT_EQ(name, "ZO2012 Season");
  const SeasonInstallResult r = Install(zip, name);
  ASSERT_EQ(r.Outcome, SeasonInstallOutcome::Installed) << r.Message;
  EXPECT_EQ(r.Message, "Installation Complete!");
  EXPECT_EQ(r.Title, "Season Installed!");

  const fs::path target = Target(name);
  for (const char* file : {"ZOPLAYER", "ZOTEAMS", "ZORULES", "ZOGameplan"})
    EXPECT_TRUE(fs::is_regular_file(ResolveInFolder(target, file))) << file;
  for (const auto& e : fs::recursive_directory_iterator(target)) EXPECT_FALSE(e.is_directory()) << e.path();
  // Nothing beside the new folder: no entry climbed out, no staging folder is left.
  for (const auto& e : fs::directory_iterator(SeasonsFolder()))
    EXPECT_TRUE(e.is_directory()) << e.path();
  // This is where "../../ZORULES" would land if it were followed from the new folder: one step up
  // is the seasons folder, two steps its parent.
  EXPECT_FALSE(fs::exists(fs::path(SeasonsFolder()).parent_path() / "ZORULES"));
  // Checked by name because the loop above accepts any directory, a leftover staging folder
  // included.
  EXPECT_FALSE(fs::exists(fs::path(SeasonsFolder()) / ".ZO2012 Season.install~"));

  // The active league, first of the recent leagues; the boards to be built again.
  EXPECT_EQ(session->league.LeagueFolder, r.LeagueFolder);
  // Entry 1 is the most recent league.
  EXPECT_EQ(Trim(session->settings.RecentLeagues[1]), r.LeagueFolder);
  EXPECT_EQ(session->app.LeaderBoardsLoaded, 0);
  EXPECT_TRUE(session->app.RebuildNews);
  EXPECT_EQ(session->league.RulesRecord.RosterWarningEdition, 0);
  EXPECT_EQ(session->league.RulesRecord.PlayerFileCheckedMarker, 0);

  // Every player's photo named after him, in the file.
  League reread;
  // Read into a fresh League from disk, so the photo names are shown to be saved and not just held
  // in the session.
  reread.LeagueFolder = r.LeagueFolder;
  LoadPlayerDatabase(reread);
  ASSERT_EQ(reread.PlayerCount, season.playerRecords);
  for (int i = 1; i <= reread.PlayerCount; ++i) {
    const PlayerRecord& p = reread.PlayerDatabase[static_cast<std::size_t>(i)];
    EXPECT_EQ(Trim(p.PhotoFile), DefaultPhotoName(p.FirstName, p.LastName)) << i;
    EXPECT_EQ(DefaultPhotoName(p.FirstName, p.LastName), Trim(p.FirstName) + "_" + Trim(p.LastName) + ".jpg");
  }
  // Padding is trimmed and the result is held to 25 characters. In full, this name with its
  // extension would take 36, so the cut falls inside the surname and ".jpg" is lost.
  EXPECT_EQ(DefaultPhotoName("Alexandros     ", "Papadopoulos-Smithson"), "Alexandros_Papadopoulos-S");
}

TEST_F(Installing, WhatCannotBeAnInstalledLeagueChangesNothing) {
  const fs::path noLeague = zips / "ZOempty.zip";
  // A team file alone does not make a league; this zip opens properly and still has to fail.
  WriteRawZip(noLeague, {{"ZOTEAMS", Bytes(season.folder / "ZOTEAMS")}, {"Readme.txt", "hello"}});
  const fs::path notZip = zips / "ZOnot.zip";
  SaveWholeFile(notZip, std::string_view("not a zip"));
  struct Case {
    fs::path zip;
    std::string name;
    SeasonInstallOutcome outcome;
    std::string says;
  };
  // Failed is the outcome when the zip itself is missing, unreadable or without a league; Refused
  // is the outcome when the request is turned down for its zip path or folder name. The blank name
  // is tried with a zip that exists, so the name alone causes the refusal.
  for (const Case& c : {Case{noLeague, "Empty", SeasonInstallOutcome::Failed, "holds no league"},
                        Case{notZip, "Not", SeasonInstallOutcome::Failed, "is not a zip file"},
                        Case{zips / "ZOgone.zip", "Gone", SeasonInstallOutcome::Failed, "ZOgone.zip"},
                        Case{noLeague, "   ", SeasonInstallOutcome::Refused, "You must select a season to install!"},
                        Case{{}, "Named", SeasonInstallOutcome::Refused, "You must select a season to install!"},
                        Case{noLeague, "../x", SeasonInstallOutcome::Refused, ""}}) {
    const SeasonInstallResult r = Install(c.zip, c.name);
    EXPECT_EQ(r.Outcome, c.outcome) << c.name << ": " << r.Message;
    EXPECT_NE(r.Message.find(c.says), std::string::npos) << r.Message;
    // A blank name is skipped because its target would be the seasons folder itself, which does
    // exist.
    if (!Trim(c.name).empty()) { EXPECT_FALSE(fs::exists(Target(Trim(c.name)))) << c.name; }
    ExpectStillActive();
  }
  // The body runs only if an entry is found, so the seasons folder must be completely empty after
  // all the cases.
  for (const auto& e : fs::directory_iterator(SeasonsFolder())) ADD_FAILURE() << "left behind: " << e.path();
}

TEST_F(Installing, AnOversizedEntryIsRefusedBeforeAnythingIsMade) {
  const fs::path zip = zips / "ZObig.zip";
  auto entries = SeasonEntries();
  // One byte over the limit. The other entries form a complete league, so this one alone causes
  // the failure, and since a run of equal bytes compresses to very little, the zip's size on disk
  // says nothing about it.
  entries.emplace_back("Huge.dat", std::string(kSeasonEntryLimit + 1, '\0'));
  WriteRawZip(zip, entries);
  const SeasonInstallResult r = Install(zip, "Big");
  EXPECT_EQ(r.Outcome, SeasonInstallOutcome::Failed);
  EXPECT_NE(r.Message.find("Huge.dat"), std::string::npos) << r.Message;
  EXPECT_NE(r.Message.find("is too large"), std::string::npos) << r.Message;
  EXPECT_FALSE(fs::exists(Target("Big")));
  ExpectStillActive();
}

// A game of a team whose city holds control characters (the team file's undefined bytes read as
// C1 ones) has its film in the league's zip under a name the install takes, and so it installs.
TEST_F(Installing, AGamesFilmInstallsFromTheLeaguesZipWhateverItsCitiesHold) {
  // A second session works on the season league, so the fixture's session keeps its own league
  // open for the installation below.
  auto maker = std::make_unique<Session>();
  test::OpenTestLeague(*maker, season);
  LoadTeams(maker->league);
  League& league = maker->league;
  const int visitor = season.teams[0], home = season.teams[1];
  // The name holds an escape character and the UTF-8 form of U+009D around printable text. The
  // film's name must drop those two and keep the rest, giving "Ci[2Jty".
  league.TeamTable[static_cast<std::size_t>(home)].City = "Ci\x1b[2Jty\xc2\x9d";
  SaveTeams(league);
  ScheduleGameRecord g;
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.Scores = {134, 140};
  g.Month = 11;
  g.Day = 1;
  // Games are counted from 1, so index 0 is filled with an empty record and left out of
  // ScoresCount; the zip choice below picks the game as number 1.
  league.ScoresTable.assign(1, ScheduleGameRecord{});
  league.ScoresTable.push_back(g);
  league.ScoresCount = 1;
  SaveScores(league);
  // Named as a game's update names it, on the first of the season's third month.
  const std::string film = FilmFileNameFor(3, 1, league.TeamTable[static_cast<std::size_t>(visitor)].City, 134,
                                           league.TeamTable[static_cast<std::size_t>(home)].City, 140);
  EXPECT_EQ(film.find("Ci[2Jty 140.flm"), film.size() - std::string_view("Ci[2Jty 140.flm").size()) << film;
  SaveWholeFile(season.folder / film, std::string_view("film"));
  LeagueZipChoice choice;
  choice.games = {1};
  // The zip comes from the program's own league zip code rather than WriteRawZip, so the test
  // shows that the name one side stores is a name the other side accepts.
  const LeagueZipResult zipped = MakeLeagueZip(*maker, zips.string() + "/", "ZO2012.zip", choice, DataRoot() / "TeamLogos");
  ASSERT_TRUE(zipped.written) << zipped.message;
  EXPECT_NE(std::find(zipped.added.begin(), zipped.added.end(), film), zipped.added.end()) << zipped.message;

  const SeasonInstallResult r = Install(zips / "ZO2012.zip", "ZO2012");
  ASSERT_EQ(r.Outcome, SeasonInstallOutcome::Installed) << r.Message;
  // An installation can succeed and still carry notes, so any note counts as a failure here.
  for (const std::string& note : r.Notes) ADD_FAILURE() << note;
  EXPECT_EQ(Bytes(Target("ZO2012") / film), "film");
}

TEST_F(Installing, AnExistingFolderIsAskedAboutKeepsItsOwnFilesAndItsTeamSounds) {
  const fs::path target = Target("ZO2012");
  fs::create_directories(target);
  SaveWholeFile(target / "Notes.txt", std::string_view("mine"));
  // The user's sounds and the zip's differ in letter and length, 200 against 300 bytes, so the
  // checks can tell whose file is in place.
  const std::string ownSounds(200, 's');
  SaveWholeFile(target / "ZoTeamSounds", ownSounds);
  const fs::path zip = zips / "ZO2012.zip";
  auto entries = SeasonEntries();
  entries.emplace_back("ZoTeamSounds", std::string(300, 'z'));
  WriteRawZip(zip, entries);

  SeasonInstallResult r = Install(zip, "ZO2012");
  // Without the confirmation nothing is written: the folder still lacks ZOPLAYER and the session
  // keeps its league.
  ASSERT_EQ(r.Outcome, SeasonInstallOutcome::NeedsOverwrite);
  EXPECT_EQ(r.Message, "Directory already exists, overwrite?");
  EXPECT_EQ(r.Title, "Directory already exists, overwrite?");
  EXPECT_FALSE(fs::exists(target / "ZOPLAYER"));
  ExpectStillActive();

  r = Install(zip, "ZO2012", true);
  ASSERT_EQ(r.Outcome, SeasonInstallOutcome::Installed) << r.Message;
  // The zip is merged into the folder, not swapped for it, so a file the zip does not hold
  // survives.
  EXPECT_EQ(Bytes(target / "Notes.txt"), "mine");
  EXPECT_EQ(Bytes(target / "ZoTeamSounds"), ownSounds);
  // The user's sounds stay in place and are also found in a second copy under this name.
  EXPECT_EQ(Bytes(target / "SaveZoTeamSounds"), ownSounds);
  EXPECT_EQ(Bytes(target / "ZOTEAMS"), Bytes(season.folder / "ZOTEAMS"));

  // An empty list of sounds is no list worth keeping: the zip's comes in.
  SaveWholeFile(target / "ZoTeamSounds", std::string(50, 'e'));
  // Removes the copy left by the installation before, so the 50-byte file is the only sounds file
  // the folder has of its own.
  fs::remove(target / "SaveZoTeamSounds");
  // ZO2012 is the session's open league by now, so this also covers installing over the active
  // league.
  r = Install(zip, "ZO2012", true);
  ASSERT_EQ(r.Outcome, SeasonInstallOutcome::Installed) << r.Message;
  EXPECT_EQ(Bytes(target / "ZoTeamSounds"), std::string(300, 'z'));
}

// ---- stock media ----

TEST(StockLogoName, CitiesSpeltAsTheirPictures) {
  struct Case {
    const char* city;
    const char* logo;
  };
  // Spaces inside a city are dropped for the listed spellings, and "New York" gains a K. "Los
  // Angeles" without its letter keeps its space, padding around a name is ignored, and of
  // "Rain/Shine" only the part after the slash is used.
  for (const Case& c : {Case{"Los Angeles L", "LosAngelesL.jpg"}, Case{"Los Angeles C", "LosAngelesC.jpg"},
                        Case{"New York", "NewYorkK.jpg"}, Case{"Golden State", "GoldenState.jpg"},
                        Case{"Boston", "Boston.jpg"}, Case{"  Boston      ", "Boston.jpg"},
                        Case{"Los Angeles", "Los Angeles.jpg"}, Case{"Rain/Shine", "Shine.jpg"}})
    EXPECT_EQ(StockLogoName(c.city), c.logo) << c.city;
}

// The folders packs are unpacked into, where a stopped unpack's staging folder may be left: the
// folders the settings name (the data root's where one is empty), the data root's player photos
// beside a league's own, and the data root's team logos, where the stock logos go whatever
// folder the settings name for logos.
TEST(PackInstallFolders, EveryFolderAPackIsUnpackedIntoOnce) {
  test::ScopedDataRoot root("pack-folders");
  Settings settings;
  settings.PhotoFolder = "/elsewhere/photos/My League/";
  settings.TeamLogosFolder = "/elsewhere/logos/";
  // Left empty so that the data root's own Uniforms folder has to take its place.
  settings.UniformsFolder = "";
  settings.SoundsFolder = "/elsewhere/sounds/";
  settings.CourtsFolder = "/elsewhere/courts";
  const std::vector<fs::path> folders = PackInstallFolders(settings);
  // Five folders come from the settings and two from the data root. They are written without a
  // closing slash because paths with and without one compare as different, so the function has to
  // strip it.
  const std::set<fs::path> want{"/elsewhere/photos/My League", "/elsewhere/logos",  DataRoot() / "Uniforms",
                                "/elsewhere/sounds",           "/elsewhere/courts", DataRoot() / "PlayerPhotos",
                                DataRoot() / "TeamLogos"};
  EXPECT_EQ(std::set<fs::path>(folders.begin(), folders.end()), want);
  // The set above hides repeats and order; the count is what catches a folder listed twice.
  EXPECT_EQ(folders.size(), want.size()) << "each folder once";
}

TEST_F(Installing, StockLogosGoToEveryLeagueTeamAndAreSaved) {
  std::vector<std::string> cities;
  // The cities are noted before the logos are assigned, to work out the expected names
  // independently of what the call leaves in the table.
  for (int team : active.teams) cities.push_back(Trim(session->league.TeamTable[static_cast<std::size_t>(team)].City));
  // A table slot outside the league: its logo must survive the assignment.
  TeamRecord& unused = session->league.TeamTable[700];
  ASSERT_NE(unused.InLeague, 1);
  unused.LogoFile = "Keep.jpg";
  const PackResult r = AssignStockLogos(*session);
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.message, "Assignment Complete!");
  EXPECT_EQ(Trim(session->league.TeamTable[700].LogoFile), "Keep.jpg");
  // The team file holds them.
  League reread;
  reread.LeagueFolder = active.leagueFolder;
  LoadTeams(reread);
  for (std::size_t i = 0; i < active.teams.size(); ++i)
    EXPECT_EQ(Trim(reread.TeamTable[static_cast<std::size_t>(active.teams[i])].LogoFile), StockLogoName(cities[i]));
}

TEST_F(Installing, AReinstalledPackRestoresItsFilesAndKeepsTheUsersOwn) {
  const fs::path pack = ProgramFolder() / kSoundPackName;
  // The pack lies in the program's folder. It is removed here to meet the case of a missing pack,
  // and again at the end so that none is left for other tests.
  fs::remove(pack);
  PackResult r = ReinstallPack(session->settings, StockPack::Sounds);
  EXPECT_FALSE(r.done);
  EXPECT_NE(r.message.find("BasketballSoundPackage.zip"), std::string::npos) << r.message;
  EXPECT_EQ(r.message.find("Reinstall Complete!"), std::string::npos);

  WriteRawZip(pack, {{"Swish.wav", "swish"}, {"Buzzer.wav", "buzz"}});
  const fs::path sounds(session->settings.SoundsFolder);
  fs::create_directories(sounds);
  SaveWholeFile(sounds / "Mine.wav", std::string_view("mine"));
  // Has the same name as an entry of the pack and must be replaced, while Mine.wav, which the pack
  // does not hold, must stay.
  SaveWholeFile(sounds / "Swish.wav", std::string_view("changed"));
  r = ReinstallPack(session->settings, StockPack::Sounds);
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.message, "Reinstall Complete!");
  EXPECT_EQ(Bytes(sounds / "Swish.wav"), "swish");
  EXPECT_EQ(Bytes(sounds / "Buzzer.wav"), "buzz");
  EXPECT_EQ(Bytes(sounds / "Mine.wav"), "mine");

  // A pack that is present but is no zip must report failure, just like a missing one.
  SaveWholeFile(pack, std::string_view("damaged"));
  r = ReinstallPack(session->settings, StockPack::Sounds);
  EXPECT_FALSE(r.done);
  fs::remove(pack);
}

}  // namespace

#endif
