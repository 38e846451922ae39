#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/FolderFiles.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

std::string Up(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Down(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Any(const std::string&) { return true; }

using Names = std::vector<std::string>;

}  // namespace

// Regular files only, in the folded order (ties in byte order); the fold decides where "_"
// stands: after the letters folded up, before them folded down.
TEST(FolderFiles, ListsRegularFilesInFoldedOrder) {
  const fs::path folder = test::FreshFolder("listing");
  for (const char* name : {"b.coa", "_x.coa", "A.coa", "a.coa", "C.txt"}) std::ofstream(folder / name) << "x";
  fs::create_directory(folder / "d.coa");
  fs::create_symlink(folder / "missing", folder / "e.coa");

  struct Case {
    std::string (*fold)(std::string_view);
    Names expected;
  };
  const Case cases[] = {
      {Up, {"A.coa", "a.coa", "b.coa", "C.txt", "_x.coa"}},
      {Down, {"_x.coa", "A.coa", "a.coa", "b.coa", "C.txt"}},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderFileNames(folder, Any, c.fold), c.expected);

  const auto coaches = [](const std::string& name) { return Down(name).ends_with(".coa"); };
  EXPECT_EQ(FolderFileNames(folder, coaches, Down), (Names{"_x.coa", "A.coa", "a.coa", "b.coa"}));
}

TEST(FolderFiles, AFolderThatCannotBeReadListsNothing) {
  const fs::path folder = test::FreshFolder("none");
  EXPECT_TRUE(FolderFileNames(folder / "absent", Any, Up).empty());
  std::ofstream(folder / "plain") << "x";
  EXPECT_TRUE(FolderFileNames(folder / "plain", Any, Up).empty());
}
