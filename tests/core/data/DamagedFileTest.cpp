// The copy a damaged league file leaves beside it: made once, an earlier damage's copy kept and
// a later damage kept under a name of its own, the same damage found again kept once, and a
// copy that cannot be made told as not kept.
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
  // Found again as it was: told as the copy made, and no other made.
  EXPECT_EQ(KeepDamagedFile(file), "the file as it was is kept as ZOTEAMS.damaged");
  // A later damage leaves the earlier copy as it was, and is kept under the next name.
  SaveWholeFile(file, std::string(50, 'y'));
  EXPECT_EQ(KeepDamagedFile(file), "the file as it was is kept as ZOTEAMS.damaged-2");
  EXPECT_EQ(ReadWholeFile(folder / "ZOTEAMS.damaged"), std::string(100, 'x'));
  EXPECT_EQ(ReadWholeFile(folder / "ZOTEAMS.damaged-2"), std::string(50, 'y'));
  EXPECT_EQ(KeepDamagedFile(file), "the file as it was is kept as ZOTEAMS.damaged-2");
  // A damage of the same length with other bytes is another damage.
  SaveWholeFile(file, std::string(50, 'w'));
  EXPECT_EQ(KeepDamagedFile(file), "the file as it was is kept as ZOTEAMS.damaged-3");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);

  // A name with no room for the copy's ending: nothing kept, and nothing said to be.
  const fs::path longName = folder / std::string(250, 'L');
  SaveWholeFile(longName, std::string(10, 'z'));
  const std::string told = KeepDamagedFile(longName);
  EXPECT_TRUE(told.starts_with("the file as it was could not be kept (")) << told;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);
}

TEST(DamagedFile, EveryNameTakenKeepsNoCopyAndSaysSo) {
  const fs::path folder = test::FreshFolder("damaged-full");
  const fs::path file = folder / "ZOPLAYER";
  for (int n = 1; n <= 9; ++n) {
    SaveWholeFile(file, std::string(static_cast<std::size_t>(n), 'p'));
    const std::string name = n == 1 ? "ZOPLAYER.damaged" : "ZOPLAYER.damaged-" + std::to_string(n);
    EXPECT_EQ(KeepDamagedFile(file), "the file as it was is kept as " + name);
  }
  SaveWholeFile(file, std::string(20, 'q'));
  const std::string told = KeepDamagedFile(file);
  EXPECT_TRUE(told.starts_with("the file as it was is not kept: ZOPLAYER.damaged to ZOPLAYER.damaged-9 hold")) << told;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 10);
  // The copy of a damage still there is told.
  SaveWholeFile(file, std::string(4, 'p'));
  EXPECT_EQ(KeepDamagedFile(file), "the file as it was is kept as ZOPLAYER.damaged-4");
}

}  // namespace
}  // namespace zo
