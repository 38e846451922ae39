/*
 * Checks where the program keeps its files and how they are named, found, saved and read. The
 * cases work on real files in fresh folders, so links, file modes, inodes and sizes decide the
 * results. ZO_DATA_DIR and ZO_NO_FSYNC are changed for the whole process and set again at the end
 * of their cases, because later cases depend on them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "data/Paths.h"
#include "data/RecordFile.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

TEST(Paths, DataRootFollowsTheEnvironment) {
  EXPECT_EQ(DataRoot(), test::TestDataRoot());
  // The value is copied because the pointer from getenv may not survive a change of the
  // environment. ZO_DATA_DIR has to be set when the case starts, as a string cannot be built from
  // a null pointer.
  std::string saved = std::getenv("ZO_DATA_DIR");
  ::unsetenv("ZO_DATA_DIR");
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
  EXPECT_EQ(DataRoot(), std::filesystem::path("/tmp/xdg-here/tzsports-data/basketball"));
  ::setenv("ZO_DATA_DIR", saved.c_str(), 1);
}

TEST(Paths, ProgramFolderIsWritableAndUnderTheRoot) {
  auto p = ProgramFolder();
  EXPECT_TRUE(std::filesystem::is_directory(p));
  EXPECT_EQ(p.parent_path(), DataRoot());
}

TEST(Paths, PlainFileNames) {
  struct Case { const char* in; const char* out; };
  // What follows the last slash, backslash or drive colon is the name. Nothing usable after it, as
  // in "a/b/", ".." or blanks, gives an empty string.
  const Case cases[] = {
      {"Boston.jpg", "Boston.jpg"},       {"..\\..\\Windows\\win.ini", "win.ini"},
      {"../../etc/passwd", "passwd"},     {"C:court.bmp", "court.bmp"},
      {"..", ""},                         {"  ", ""},
      {"a/b/", ""},                       {"Los Angeles.flm", "Los Angeles.flm"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainFileName(c.in), c.out) << c.in;
}

TEST(Paths, CaseInsensitiveLookupInsideAFolder) {
  auto dir = test::FreshFolder();
  std::ofstream(dir / "ZOgameplan") << "x";
  EXPECT_EQ(ResolveInFolder(dir, "ZOGAMEPLAN"), dir / "ZOgameplan");
  EXPECT_EQ(ResolveInFolder(dir, "zoteams"), dir / "zoteams");  // missing: given spelling
  // The folder part is dropped before the lookup, so the name is searched for in dir and not in
  // its parent.
  EXPECT_EQ(SafePathInFolder(dir, "../zogameplan"), dir / "ZOgameplan");
  EXPECT_TRUE(SafePathInFolder(dir, "..").empty());
}

TEST(Paths, WholeFileSaveReplacesAtomically) {
  auto path = test::FreshFolder() / "whole";
  SaveWholeFile(path, std::string("first"));
  SaveWholeFile(path, std::string("second"));
  EXPECT_EQ(ReadWholeFile(path), "second");
  // A save into a missing folder fails and reports it.
  EXPECT_THROW(SaveWholeFile(test::TestDataRoot() / "no" / "such" / "file", std::string("x")), std::exception);
}

TEST(Paths, AWholeFileSaveRefusesAReadOnlyFileAndLeavesIt) {
  auto path = test::FreshFolder() / "ZORULES";
  SaveWholeFile(path, std::string("kept"));
  ::chmod(path.c_str(), 0444);
  // The exception is caught by hand so that its message can be read: it has to give both the
  // reason and the full path.
  try {
    SaveWholeFile(path, std::string("replaced"));
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadWholeFile(path), "kept");
  EXPECT_TRUE(IsReadOnlyFile(path));  // still read-only: not made writable
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
  // The record layer refuses it too, and reads it still.
  RecordFile file(path, 2);
  EXPECT_THROW(file.WriteSlot(1, reinterpret_cast<const std::uint8_t*>("xx"), 2), FileError);
  EXPECT_EQ(ReadWholeFile(path), "kept");
  ::chmod(path.c_str(), 0644);
}

TEST(Paths, ARewriteWritesOverTheSameFileAndNeverThroughALink) {
  const auto dir = test::FreshFolder();
  const auto inode = [](const std::filesystem::path& p) {
    struct stat st {};
    // lstat looks at the name itself and does not follow a link, so a symbolic link shows its own
    // inode. 0 stands for no file.
    return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  // Made when missing; then longer, shorter and empty texts over it, in the same file.
  const auto path = dir / "ZPC.txt";
  RewriteWholeFile(path, "the first report");
  // A file written over keeps its inode, while one renamed into place brings a new one. This
  // number tells the two apart.
  const auto made = inode(path);
  // The shorter and the empty text show that the old end is cut off; otherwise "short" would be
  // followed by the rest of the longer report.
  for (const std::string text : {"a report longer than the first one", "short", ""}) {
    RewriteWholeFile(path, text);
    EXPECT_EQ(ReadWholeFile(path), text);
    EXPECT_EQ(inode(path), made) << "replaced, not written over: " << text;
  }

  // A link of either kind is replaced by a file of its own: what it leads to keeps its bytes.
  std::ofstream(dir / "target") << "kept";
  std::filesystem::create_symlink(dir / "target", dir / "symbolic");
  // A hard link looks like a plain file and only its link count gives it away, so it needs a case
  // beside the symbolic one.
  std::filesystem::create_hard_link(dir / "target", dir / "hard");
  for (const char* name : {"symbolic", "hard"}) {
    RewriteWholeFile(dir / name, "new");
    EXPECT_EQ(ReadWholeFile(dir / name), "new") << name;
    EXPECT_EQ(ReadWholeFile(dir / "target"), "kept") << name;
  }
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "symbolic"));

  // A named pipe does not hold the write up; it is replaced like a link.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  // Opening a pipe for writing normally waits for a reader, and there is none here, so a plain
  // open would hang.
  RewriteWholeFile(dir / "pipe", "plain");
  EXPECT_EQ(ReadWholeFile(dir / "pipe"), "plain");

  // A read-only file is refused, as by any save.
  RewriteWholeFile(path, "kept");
  ::chmod(path.c_str(), 0444);
  EXPECT_THROW(RewriteWholeFile(path, "replaced"), FileError);
  EXPECT_EQ(ReadWholeFile(path), "kept");
  ::chmod(path.c_str(), 0644);
}

TEST(Paths, AWholeFileSaveFlushesWhenAsked) {
  // The tests run without flushes; this one takes the program's path, with them.
  ::setenv("ZO_NO_FSYNC", "0", 1);
  // The variable's value counts, not its presence, and it takes effect within the running process:
  // "0" turns flushes on and "1" turns them off again.
  EXPECT_TRUE(SyncToDisk());
  auto path = test::FreshFolder() / "flushed";
  SaveWholeFile(path, std::string("on the disk"));
  EXPECT_EQ(ReadWholeFile(path), "on the disk");
  ::setenv("ZO_NO_FSYNC", "1", 1);
  EXPECT_FALSE(SyncToDisk());
}

TEST(Paths, AReadStopsAtTheMostItsTableHolds) {
  auto path = test::FreshFolder() / "swollen";
  SaveWholeFile(path, std::string("abcdef"));
  // The file now claims 4 GiB, so a read that trusted its size would ask for that much memory.
  std::filesystem::resize_file(path, 4ull << 30);  // a hole: no disk space
  EXPECT_EQ(ReadWholeFile(path, 4), "abcd");
  // The hole reads as zero bytes. The length is passed because a string built from the literal
  // alone would end at the first of them.
  EXPECT_EQ(ReadWholeFile(path, 8), std::string("abcdef\0\0", 8));
  EXPECT_EQ(ReadWholeFile(test::FreshFolder() / "missing", 8), "");
}

TEST(Paths, StaleTemporaryFilesGoAndNothingElse) {
  auto dir = test::FreshFolder();
  for (const char* name : {"ZORULES.tmp~", "SCORES.tmp~", "ZORULES", "notes.tmp", ".tmp~"}) test::WriteFileBytes(dir / name, "x");
  std::filesystem::create_directory(dir / "Boxes.tmp~");
  // Only files with something before the ending .tmp~ go. The bare ".tmp~", "notes.tmp" and the
  // folder "Boxes.tmp~" stay, which leaves two to remove.
  EXPECT_EQ(RemoveStaleTemporaryFiles(dir), 2);
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir)) left.push_back(e.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".tmp~", "Boxes.tmp~", "ZORULES", "notes.tmp"}));
}

TEST(Paths, AShippedFileCopiedHalfWayIsCopiedAgain) {
  auto dest = test::FreshFolder("program");
  // A copy cut short by a stop: only its temporary file is there.
  const auto shipped = ResourceFolder() / "program" / "TradedPlayerCorrections.csv";
  ASSERT_TRUE(std::filesystem::exists(shipped));
  // The half copy has only the temporary name, so it cannot be taken for the finished file.
  // Seeding has to make the whole file and clear the leftover.
  test::WriteFileBytes(TemporaryPathFor(dest / "TradedPlayerCorrections.csv"), "half");
  SeedFromResources(dest);
  EXPECT_EQ(ReadWholeFile(dest / "TradedPlayerCorrections.csv"), ReadWholeFile(shipped));
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(dest / "TradedPlayerCorrections.csv")));
}
