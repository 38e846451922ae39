#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "data/Paths.h"
#include "support/TestEnv.h"

using namespace zo;

TEST(Paths, DataRootFollowsTheEnvironment) {
  EXPECT_EQ(DataRoot(), test::TestDataRoot());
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
