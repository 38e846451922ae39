#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/Session.h"
#include "app/ProgramStartUp.h"
#include "data/Paths.h"
#include "support/ScriptedRandom.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {
void WriteBytes(const std::filesystem::path& p, std::size_t n) { SaveWholeFile(p, std::string(n, 'x')); }
}  // namespace

TEST(StartUp, PhraseFileRepair) {
  struct Case { std::size_t phrases, defaults; bool replaced; };
  const Case cases[] = {
      {999, 50001, true}, {999, 50000, false}, {1000, 60000, false}, {0, 70000, true},
  };
  for (const auto& c : cases) {
    auto dir = test::FreshFolder("prog");
    WriteBytes(dir / "ZOpbp.ZOp", c.phrases);
    WriteBytes(dir / "ZQTVpbp", c.defaults);
    RepairPhraseFile(dir);
    EXPECT_EQ(std::filesystem::file_size(dir / "ZOpbp.ZOp"), c.replaced ? c.defaults : c.phrases)
        << c.phrases << " " << c.defaults;
  }
  // A first run: both files exist afterwards, empty.
  auto dir = test::FreshFolder("prog");
  RepairPhraseFile(dir);
  EXPECT_EQ(std::filesystem::file_size(dir / "ZOpbp.ZOp"), 0u);
  EXPECT_EQ(std::filesystem::file_size(dir / "ZQTVpbp"), 0u);
}

TEST(StartUp, TimerSeedLeavesAScriptedStreamAlone) {
  Session s;
  auto scripted = std::make_unique<test::ScriptedRandom>();
  scripted->U(0.25f);
  s.random = std::move(scripted);
  SeedRandomFromTimer(s);
  EXPECT_FLOAT_EQ(s.rng().Next(), 0.25f);
}

TEST(StartUp, DeveloperToolsNeedTheVariable) {
  ::unsetenv("ZO_DEVELOPER");
  EXPECT_FALSE(DeveloperToolsAllowed());
  ::setenv("ZO_DEVELOPER", "yes", 1);
  EXPECT_FALSE(DeveloperToolsAllowed());
  ::setenv("ZO_DEVELOPER", "1", 1);
  EXPECT_TRUE(DeveloperToolsAllowed());
  ::unsetenv("ZO_DEVELOPER");
}
