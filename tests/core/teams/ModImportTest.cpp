// Mods made from a test league's teams, then imported into its teams with the must-match rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "teams/TeamMods.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

std::unique_ptr<Session> Open(const test::TestLeague& league) {
  auto s = std::make_unique<Session>();
  EXPECT_EQ(LoadEraData(s->league.ProEraTable, s->league.CollegeEraTable, s->settings.EditionYear), "");
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  return s;
}

}  // namespace

TEST(ModImport, MadeModsComeBackWithASummary) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 4});
  auto s = Open(league);
  const int a = league.teams[0], b = league.teams[1], c = league.teams[2];
  LoadTeam(*s, 1, a);
  s->league.TeamTable[At(a)].Nickname = "Originals";
  ASSERT_TRUE(SaveTeam(*s, 1, a).saved());
  const fs::path folder = test::FreshFolder("zom");

  EXPECT_EQ(CreateMods(*s, folder, {}, {}, "x").message, "No Teams Selected!");
  const ModsMade made = CreateMods(*s, folder, {a, b, a}, {}, "Champs");
  ASSERT_TRUE(made.problems.empty());
  ASSERT_EQ(made.written.size(), 3u);
  EXPECT_EQ(made.written[0], made.written[2]);  // the same team twice: one file, written again
  EXPECT_EQ(ModFilesIn(folder).size(), 2u);
  // A second mod of team a with another nickname, found after the first.
  ModFileRead first = ReadModFile(folder / made.written[0]);
  ASSERT_TRUE(first.mod);
  ModRecord second = *first.mod;
  second.Nickname = "Seconds";
  const std::string secondName = ModFileName(s->league.TeamTable[At(a)], 1, 2, "later");
  WriteModFile(folder / secondName, second);

  // The team changes since the mods were made; the import brings the mods' values back.
  LoadTeam(*s, 1, a);
  s->league.TeamTable[At(a)].Nickname = "Changed";
  ASSERT_TRUE(SaveTeam(*s, 1, a).saved());
  const ModMediaFolders none{folder / "logos", folder / "uniforms", folder / "sounds", folder / "photos",
                             folder / "courts"};
  const ModsImported r = ImportMods(*s, folder, {a, c}, {}, [](std::string_view) { return true; }, none);
  ASSERT_TRUE(r.saved) << r.message;
  const std::string cityA = Trim(s->league.TeamTable[At(a)].City);
  ASSERT_GE(r.report.size(), 6u);
  EXPECT_EQ(r.report[0], "ZOM MOD Import Summary");
  EXPECT_EQ(r.report[1], "");
  EXPECT_EQ(r.report[2], "");
  EXPECT_EQ(r.report[3], cityA + ": 1 file found");
  EXPECT_EQ(r.report[4], "");
  EXPECT_EQ(r.report[5], cityA + ": 2 files found");
  ASSERT_EQ(r.report.size(), 7u);  // the missing line of team a; team c has no mod and no line
  EXPECT_EQ(r.report[6].rfind(cityA + " missing files: ", 0), 0u) << r.report[6];

  auto after = Open(league);
  // File order: "<city> ... 0001-2999 later.ZOM" sorts before "<city> ... <year>-<year> Champs.ZOM".
  const std::string nick = RTrim(after->league.TeamTable[At(a)].Nickname);
  const std::vector<std::string> files = ModFilesIn(folder);
  EXPECT_EQ(nick, files[0] == secondName ? "Originals" : "Seconds");

  // Abbreviation must match: a mod of another abbreviation finds nothing.
  ModRecord other = second;
  other.Abbreviation = "ZZZ";
  const fs::path lone = test::FreshFolder("zom-lone");
  WriteModFile(lone / ModFileName(s->league.TeamTable[At(b)], 1, 2, ""), other);
  const ModsImported refused = ImportMods(*s, lone, {b}, {true, false, false}, {}, none);
  ASSERT_TRUE(refused.saved);
  EXPECT_EQ(refused.report, (std::vector<std::string>{"ZOM MOD Import Summary", "", "",
                                                      Trim(s->league.TeamTable[At(b)].City) + ": No files found"}));
  EXPECT_EQ(ImportMods(*s, test::FreshFolder("zom-empty"), {a}, {}, {}, none).message.rfind(
                "No ZOM MOD files Available in ", 0),
            0u);
  EXPECT_EQ(ImportMods(*s, folder, {}, {}, {}, none).message, "No Teams Selected!");
}
