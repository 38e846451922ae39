// The copy a damaged league file leaves beside it: made once, an earlier damage's copy kept,
// and a copy that cannot be made told as not kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/DamagedFile.h"
#include "data/Paths.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

TEST(DamagedFile, IsKeptOnceAndAKeepThatCannotBeMadeIsToldSo) {
  const fs::path folder = test::FreshFolder("damaged-file");
  const fs::path file = folder / "ZOTEAMS";
  SaveWholeFile(file, std::string(100, 'x'));
  EXPECT_EQ(KeepDamagedFile(file), "the file as it was is kept as ZOTEAMS.damaged");
  EXPECT_EQ(ReadWholeFile(folder / "ZOTEAMS.damaged"), std::string(100, 'x'));
  // A later damage leaves the earlier copy as it was.
  SaveWholeFile(file, std::string(50, 'y'));
  EXPECT_EQ(KeepDamagedFile(file), "the file as it was is kept as ZOTEAMS.damaged");
  EXPECT_EQ(ReadWholeFile(folder / "ZOTEAMS.damaged"), std::string(100, 'x'));

  // A name with no room for the copy's ending: nothing kept, and nothing said to be.
  const fs::path longName = folder / std::string(250, 'L');
  SaveWholeFile(longName, std::string(10, 'z'));
  const std::string told = KeepDamagedFile(longName);
  EXPECT_TRUE(told.starts_with("the file as it was could not be kept (")) << told;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

}  // namespace
}  // namespace zo
