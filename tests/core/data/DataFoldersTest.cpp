/*
 * Checks how the program prepares its data root: the drive setting, the folder tree with its
 * edition markers, the photo folder, picture packs and the list of recent leagues. Tests that
 * touch the data root set up a ScopedDataRoot first, then write files there, call the loader or
 * saver, and compare both the settings in memory and the bytes left on disk. Settings and League
 * are filled together by the recent-league calls: slot 1 of the list decides the active
 * LeagueFolder, and the seasons folder stands in when that slot gives no league.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "data/DataFolders.h"
#include "data/LineFile.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"

#ifdef ZO_HAVE_LIBZIP
#include <zip.h>
#endif

using namespace zo;
namespace fs = std::filesystem;

namespace {
void WriteText(const fs::path& p, const std::string& text) { SaveWholeFile(p, text); }
}  // namespace

TEST(DataDrive, OnlyEmptyOrALetterWithAColonIsKept) {
  test::ScopedDataRoot root("drive");
  struct Case {
    const char* onFile;
    const char* drive;
    const char* fileAfter;
  };
  // A refused value is cleared in the file as well as in the settings: "D" without its colon and
  // "D:\" with a backslash both leave a quoted empty line. An empty file reads as no drive and
  // stays empty, without gaining that line.
  const Case cases[] = {
      {"\"D\"\r\n", "", "\"\"\r\n"},
      {"\"D:\\\"\r\n", "", "\"\"\r\n"},
      {"\"E:\"\r\n", "E:", "\"E:\"\r\n"},  // kept, though it selects nothing here
      {"", "", ""},
  };
  auto file = ProgramFolder() / kDataDriveFileName;
  for (const auto& c : cases) {
    WriteText(file, c.onFile);
    Settings s;
    // A value left from before makes the empty results mean something: the load has to overwrite
    // it, not just skip a bad line.
    s.DataDrive = "X:";
    LoadDataDrive(s);
    EXPECT_EQ(s.DataDrive, c.drive) << c.onFile;
    EXPECT_EQ(ReadWholeFile(file), c.fileAfter) << c.onFile;
  }
  // With no file at all the load writes one, so a later start finds it.
  fs::remove(file);
  Settings s;
  LoadDataDrive(s);
  EXPECT_TRUE(fs::exists(file));
}

TEST(DataFolders, TreeAndEditionMarkers) {
  test::ScopedDataRoot root("tree");
  fs::create_directories(root.Root() / "Sounds");
  fs::create_directories(root.Root() / "Arenas");
  // The three marker cases: Sounds has an older year and is rewritten, Arenas already starts with
  // 2025 and keeps its extra text, and Courts and TeamLogos have no marker and get a new one.
  WriteText(root.Root() / "Sounds" / "Basketball-Sound-Edition", "2024\r\n");
  WriteText(root.Root() / "Arenas" / "Basketball-Arenas-Edition", "2025,kept as it is\r\n");
  Settings s;
  CreateDataFolders(s);
  for (const char* name : {"PlayerPhotos", "TeamLogos", "Arenas", "Courts", "Sounds", "Seasons", "Uniforms"})
    EXPECT_TRUE(fs::is_directory(root.Root() / name)) << name;
  EXPECT_EQ(s.CourtsFolder, (root.Root() / "Courts").string() + "/");
  EXPECT_EQ(s.PhotoFolder, PlayerPhotosFolder());
  EXPECT_EQ(ReadWholeFile(root.Root() / "Sounds" / "Basketball-Sound-Edition"), "2025\r\n");
  EXPECT_EQ(ReadWholeFile(root.Root() / "Arenas" / "Basketball-Arenas-Edition"), "2025,kept as it is\r\n");
  EXPECT_EQ(ReadWholeFile(root.Root() / "Courts" / "Basketball-Courts-Edition"), "2025\r\n");
  EXPECT_EQ(ReadWholeFile(root.Root() / "TeamLogos" / "Basketball-TeamLogos-Edition"), "2025\r\n");
}

TEST(DataFolders, NormalizeLeagueFolder) {
  struct Case {
    const char* in;
    const char* out;
  };
  // At most one slash is taken off, and only from a doubled end: "//" becomes "/", but "///"
  // becomes "//". An empty name becomes "/", the root of the file system, so a caller that treats
  // empty as "no league" must test for it before this call.
  const Case cases[] = {
      {"/d/Leagues/Alpha", "/d/Leagues/Alpha/"},   {"/d/Leagues/Alpha/", "/d/Leagues/Alpha/"},
      {"/d/Leagues/Alpha//", "/d/Leagues/Alpha/"}, {"/d/Leagues/Alpha///", "/d/Leagues/Alpha//"},
      {"", "/"},
  };
  for (const auto& c : cases) {
    std::string f = c.in;
    NormalizeLeagueFolder(f);
    EXPECT_EQ(f, c.out) << c.in;
  }
  EXPECT_EQ(LastFolderComponent("/d/Leagues/Alpha/"), "Alpha");
  EXPECT_EQ(LastFolderComponent("Alpha"), "Alpha");
}

TEST(DataFolders, PlayerPhotoFolderByLeague) {
  test::ScopedDataRoot root("photos");
  auto settings = std::make_unique<Settings>();
  auto league = std::make_unique<League>();
  CreateDataFolders(*settings);
  league->LeagueFolder = "/somewhere/Pro2024/";
  SetPlayerPhotoFolder(*settings, *league);
  EXPECT_EQ(settings->PhotoFolder, PlayerPhotosFolder());
  // With the flag set, the last part of LeagueFolder is appended to the shared photo folder, here
  // "Pro2024/", and the folder is made on the spot. With the flag at 0 the shared folder itself is
  // used.
  league->RulesRecord.LeaguePhotoFolder = 1;
  SetPlayerPhotoFolder(*settings, *league);
  EXPECT_EQ(settings->PhotoFolder, PlayerPhotosFolder() + "Pro2024/");
  EXPECT_TRUE(fs::is_directory(root.Root() / "PlayerPhotos" / "Pro2024"));
  // The last part here is "..", which appended to the photo folder would lead up to the data root,
  // so the shared folder is used although the flag is still 1.
  league->LeagueFolder = "/somewhere/../";  // no folder name of its own
  SetPlayerPhotoFolder(*settings, *league);
  EXPECT_EQ(settings->PhotoFolder, PlayerPhotosFolder());
}

// Ten bytes is the least a mod file may hold: nine are refused, ten accepted. The name is matched
// without regard to case, and asking for a missing file must not create it.
TEST(DataFolders, ModFileTestLeavesFilesAlone) {
  auto dir = test::FreshFolder("mod");
  EXPECT_FALSE(ModFileExists(dir, "missing.mod"));
  EXPECT_FALSE(fs::exists(dir / "missing.mod"));
  WriteText(dir / "short.mod", "123456789");
  EXPECT_FALSE(ModFileExists(dir, "short.mod"));
  EXPECT_TRUE(fs::exists(dir / "short.mod"));  // a user's file is never deleted
  WriteText(dir / "full.mod", "1234567890");
  EXPECT_TRUE(ModFileExists(dir, "FULL.MOD"));
}

// Existence is enough for this test, as no ZOTEAMS is written here; loading the recent list asks
// for more before it makes a folder the active league.
TEST(DataFolders, TestLeagueFolder) {
  auto dir = test::FreshFolder("exists");
  EXPECT_TRUE(TestLeagueFolder(dir.string() + "/"));
  EXPECT_FALSE(TestLeagueFolder((dir / "gone").string()));
  EXPECT_FALSE(TestLeagueFolder(""));
}

#ifdef ZO_HAVE_LIBZIP
TEST(DataFolders, PacksUnzipIntoTheirFolderOnly) {
  test::ScopedDataRoot root("packs");
  Settings s;
  CreateDataFolders(s);
  EXPECT_EQ(UnzipCourtPacks(s), 0);  // no pack: nothing happens

  auto pack = ProgramFolder() / kCourtPackName;
  int err = 0;
  zip_t* z = zip_open(pack.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  // libzip reads the buffer when the archive is closed and, with the last argument 0, does not
  // free it, so the text must live until zip_close; string literals do. A failed ASSERT leaves
  // just this lambda, not the test.
  auto add = [&](const char* name, const char* text) {
    zip_source_t* src = zip_source_buffer(z, text, std::strlen(text), 0);
    ASSERT_GE(zip_file_add(z, name, src, ZIP_FL_OVERWRITE), 0);
  };
  add("Court1.jpg", "one");
  // Folders inside a pack are dropped and the file lands directly in Courts under its last name
  // part. The same rule turns the climbing name below into plain "escape.jpg", inside the folder.
  add("inner/Court2.jpg", "two");
  add("../../escape.jpg", "three");
  // A folder entry is skipped and not counted, hence 3 from four entries.
  zip_dir_add(z, "folder/", 0);
  ASSERT_EQ(zip_close(z), 0);

  // Differs from the pack's Court1.jpg in case alone. The unpacked bytes must replace this file
  // under its present name, since a second file beside it would leave two candidates on a
  // case-sensitive file system.
  WriteText(root.Root() / "Courts" / "court1.JPG", "old");
  EXPECT_EQ(UnzipCourtPacks(s), 3);
  EXPECT_EQ(ReadWholeFile(root.Root() / "Courts" / "court1.JPG"), "one");
  EXPECT_EQ(ReadWholeFile(root.Root() / "Courts" / "Court2.jpg"), "two");
  EXPECT_EQ(ReadWholeFile(root.Root() / "Courts" / "escape.jpg"), "three");
  EXPECT_FALSE(fs::exists(root.Root().parent_path() / "escape.jpg"));
  EXPECT_FALSE(fs::exists(root.Root() / "Courts" / "folder"));

  // A pack that cannot be opened as a zip counts as 0 files and throws nothing.
  WriteText(ProgramFolder() / kLogoPackName, "not a zip file");
  EXPECT_EQ(UnzipLogoPack(s), 0);
}
#endif

TEST(RecentLeagues, ReadsAtMostThirtyAndFallsBackToSeasons) {
  test::ScopedDataRoot root("recent-read");
  auto settings = std::make_unique<Settings>();
  auto league = std::make_unique<League>();
  LineFileWriter lines;
  // Slots count from 1, so of these 35 entries the last one read is League30, in slot 30.
  for (int i = 1; i <= 35; ++i) lines.Text((root.Root() / ("League" + std::to_string(i))).string() + "/");
  lines.Save(RecentLeaguesFile());
  // Entry 1 names a league folder.
  fs::create_directories(root.Root() / "League1");
  // A non-empty ZOTEAMS is what lets the folder be taken as a league; its contents are all zero
  // here.
  WriteText(root.Root() / "League1" / "ZOTEAMS", std::string(1500, '\0'));
  EXPECT_EQ(LoadRecentLeagues(*settings, *league), "");
  EXPECT_EQ(settings->RecentLeagues[30], (root.Root() / "League30").string() + "/");
  EXPECT_EQ(league->LeagueFolder, settings->RecentLeagues[1]);

  // "/tmp/x" is too short to be an entry. Its slot gets the seasons folder, while the second entry
  // stays in slot 2 and is not moved up. Slot 3 must come back empty although the load before
  // filled it.
  LineFileWriter().Text("/tmp/x").Text("/long/enough/entry/").Save(RecentLeaguesFile());
  EXPECT_EQ(LoadRecentLeagues(*settings, *league), "");
  EXPECT_EQ(league->LeagueFolder, SeasonsFolder());
  EXPECT_EQ(settings->RecentLeagues[1], SeasonsFolder());
  EXPECT_EQ(settings->RecentLeagues[2], "/long/enough/entry/");
  EXPECT_EQ(settings->RecentLeagues[3], "");

  // A missing list is no error: the load falls back to the seasons folder and writes the file
  // anew.
  fs::remove(RecentLeaguesFile());
  LoadRecentLeagues(*settings, *league);
  EXPECT_EQ(league->LeagueFolder, SeasonsFolder());
  EXPECT_TRUE(fs::exists(RecentLeaguesFile()));
}

TEST(RecentLeagues, AFirstEntryThatIsNoLeagueFolderIsPassedOverAndNothingIsMade) {
  test::ScopedDataRoot root("recent-garbled");
  // Relative entries would resolve against the working directory, so its path and its listing are
  // noted before the loads and compared afterwards. A folder made by mistake from
  // "Seasons/MyLeague2010/" would show up there.
  const fs::path cwdBefore = fs::current_path();
  const auto listing = [] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::current_path())) names.push_back(e.path().filename().string());
    return names;
  };
  const auto cwdNames = listing();
  fs::create_directories(root.Root() / "Empty Folder");
  fs::create_directories(root.Root() / "Empty Team File");
  WriteText(root.Root() / "Empty Team File" / "ZOTEAMS", "");
  struct Case {
    const char* what;
    std::string entry;
  };
  // Each entry is long enough to be read but fails as a league for its own reason. The message has
  // to quote the entry, odd bytes included, so that the user can tell which line was meant.
  const Case cases[] = {
      {"missing", (root.Root() / "Gone" / "League").string() + "/"},
      {"relative", "garbled\x01entry/with/parts/"},
      {"relative, looks whole", "Seasons/MyLeague2010/"},
      {"non-ASCII", "\xC3\xA9t\xC3\xA9 league folder \xE2\x82\xAC/"},
      {"a folder without a league", (root.Root() / "Empty Folder").string() + "/"},
      {"an empty team file", (root.Root() / "Empty Team File").string() + "/"},
      {"a file", RecentLeaguesFile().string()},
  };
  for (const auto& c : cases) {
    // New objects for each case, so a folder set by the case before cannot pass for this one's
    // fallback.
    auto settings = std::make_unique<Settings>();
    auto league = std::make_unique<League>();
    LineFileWriter().Text(c.entry).Text("/second/entry/here/").Save(RecentLeaguesFile());
    const std::string message = LoadRecentLeagues(*settings, *league);
    EXPECT_NE(message.find("passed over"), std::string::npos) << c.what;
    EXPECT_NE(message.find(c.entry), std::string::npos) << c.what;
    EXPECT_EQ(league->LeagueFolder, SeasonsFolder()) << c.what;
    EXPECT_EQ(settings->RecentLeagues[1], c.entry) << c.what;  // kept in the list, not lost
  }
  // The load must test the entry without creating it or its parents, and must put no files into a
  // folder it rejects.
  EXPECT_FALSE(fs::exists(root.Root() / "Gone"));
  EXPECT_TRUE(fs::is_empty(root.Root() / "Empty Folder"));
  EXPECT_EQ(fs::current_path(), cwdBefore);
  EXPECT_EQ(listing(), cwdNames);

  // The seasons folder at the top of the list is no league, and needs no word.
  LineFileWriter().Text(SeasonsFolder()).Save(RecentLeaguesFile());
  auto settings = std::make_unique<Settings>();
  auto league = std::make_unique<League>();
  EXPECT_EQ(LoadRecentLeagues(*settings, *league), "");
  EXPECT_EQ(league->LeagueFolder, SeasonsFolder());
}

TEST(DataFolders, ADataFolderThatCannotBeMadeOrWrittenIsNamedWithTheReason) {
  {
    test::ScopedDataRoot root("usable");
    EXPECT_EQ(CheckDataFolder(), "");
    EXPECT_TRUE(fs::is_empty(root.Root()));  // the check leaves nothing behind
  }
  test::ScopedDataRoot root("blocked");
  // Below a file nothing can be made.
  const fs::path file = root.Root() / "a file";
  // A plain file stands where a parent folder is needed, so creating "a file/data" fails with the
  // system's "Not a directory", which the message must pass on along with the path.
  WriteText(file, "x");
  ::setenv("ZO_DATA_DIR", (file / "data").c_str(), 1);
  std::string problem = CheckDataFolder();
  EXPECT_NE(problem.find((file / "data").string()), std::string::npos) << problem;
  EXPECT_NE(problem.find("cannot be created"), std::string::npos) << problem;
  EXPECT_NE(problem.find("Not a directory"), std::string::npos) << problem;
  // A folder that exists but takes no files (even for a privileged user).
  ::setenv("ZO_DATA_DIR", "/proc/self", 1);
  problem = CheckDataFolder();
  EXPECT_NE(problem.find("/proc/self cannot be written"), std::string::npos) << problem;
  ::setenv("ZO_DATA_DIR", root.Root().c_str(), 1);
}

TEST(RecentLeagues, SaveWritesEachFolderOnce) {
  test::ScopedDataRoot root("recent-save");
  auto settings = std::make_unique<Settings>();
  auto league = std::make_unique<League>();
  CreateDataFolders(*settings);
  std::string alpha = (root.Root() / "Alpha").string();
  auto& list = settings->RecentLeagues;
  // Slots 1 to 4 name one folder and give one line: trailing slashes are brought to one and case
  // is ignored when comparing. The spelling in slot 1 is the one written.
  list[1] = alpha + "/";
  list[2] = alpha;                   // the same folder without its final '/'
  list[3] = alpha + "//";
  list[4] = root.Root().string() + "/ALPHA/";  // the same folder in capitals
  list[5] = "/d/Season/";            // 10 characters: too short to be written
  // Written with a final slash added, and without a check that the folder exists.
  list[6] = "/d/Leagues/Beta";
  SaveRecentLeagues(*settings, *league);
  EXPECT_EQ(ReadWholeFile(RecentLeaguesFile()), "\"" + alpha + "/\"\r\n\"/d/Leagues/Beta/\"\r\n");
  // The save also sets the active league, from slot 1 in its normalized form.
  EXPECT_EQ(league->LeagueFolder, alpha + "/");
  EXPECT_FALSE(fs::exists(alpha));  // a save of the list makes no league folder
  EXPECT_EQ(list[5], "/d/Season/");  // left as it was

  // An emptied list writes an empty file and leaves no active folder until the next load.
  for (auto& e : list) e.clear();
  SaveRecentLeagues(*settings, *league);
  EXPECT_EQ(ReadWholeFile(RecentLeaguesFile()), "");
  EXPECT_EQ(league->LeagueFolder, "");
  // Reading the empty file back gives no first entry, so the seasons folder becomes active again.
  LoadRecentLeagues(*settings, *league);
  EXPECT_EQ(league->LeagueFolder, SeasonsFolder());
}

// The two length limits differ by design of the checks below: ten characters pass when the list is
// read, but a save writes longer entries only. Such an entry therefore stays in memory after the
// load and is gone from the file after the next save.
TEST(RecentLeagues, ATenCharacterEntryIsCheckedButNotWrittenBack) {
  test::ScopedDataRoot root("recent-ten");
  auto settings = std::make_unique<Settings>();
  auto league = std::make_unique<League>();
  LineFileWriter().Text("/d/Season/").Save(RecentLeaguesFile());
  // Long enough to be taken, but no league: passed over.
  EXPECT_NE(LoadRecentLeagues(*settings, *league), "");
  EXPECT_EQ(league->LeagueFolder, SeasonsFolder());
  EXPECT_EQ(settings->RecentLeagues[1], "/d/Season/");
  SaveRecentLeagues(*settings, *league);
  EXPECT_EQ(ReadWholeFile(RecentLeaguesFile()), "");
}

// The seasons folder is where leagues are made, never a league of the list: a save leaves it
// out, and a list file that names it (as older lists do) drops it on reading.
TEST(RecentLeagues, TheSeasonsFolderItselfIsNeverKeptInTheList) {
  test::ScopedDataRoot root("recent-seasons");
  auto settings = std::make_unique<Settings>();
  auto league = std::make_unique<League>();
  CreateDataFolders(*settings);
  const std::string starter = SeasonsFolder() + "Starter League/";
  // The starter league lies inside the seasons folder, so the match must be on the whole path; a
  // prefix test would drop this league too.
  fs::create_directories(starter);
  WriteText(fs::path(starter) / "ZOTEAMS", std::string(1500, '\0'));
  std::string seasonsNoSlash = SeasonsFolder();
  seasonsNoSlash.pop_back();
  auto& list = settings->RecentLeagues;
  list[1] = starter;
  // Both spellings, with and without the final slash, must be recognized and left out.
  list[2] = SeasonsFolder();
  list[3] = seasonsNoSlash;
  SaveRecentLeagues(*settings, *league);
  EXPECT_EQ(ReadWholeFile(RecentLeaguesFile()), "\"" + starter + "\"\r\n");

  // Dropping the seasons folder closes the gap: the starter league moves from the second line to
  // slot 1 and becomes active. A first entry that is too short, by contrast, keeps its slot.
  LineFileWriter().Text(SeasonsFolder()).Text(starter).Save(RecentLeaguesFile());
  EXPECT_EQ(LoadRecentLeagues(*settings, *league), "");
  EXPECT_EQ(list[1], starter);
  EXPECT_EQ(list[2], "");
  EXPECT_EQ(league->LeagueFolder, starter);
  EXPECT_TRUE(IsSeasonsFolderEntry(seasonsNoSlash));
  EXPECT_FALSE(IsSeasonsFolderEntry(starter));
  EXPECT_FALSE(IsSeasonsFolderEntry(""));
}
