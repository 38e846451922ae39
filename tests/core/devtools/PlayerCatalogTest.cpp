/*
 * Checks how season archives are turned into one catalog of player-year records. The tests write
 * small archives to a temporary folder, list them with Seasons and pass the list to
 * CollectCatalog, which filters, numbers and rescales the records. Name corrections are parsed
 * from text into a table and applied in memory by CorrectCatalogNames. BuildCatalog joins these
 * steps and writes the result, and CorrectCatalogFile applies a table to a catalog already on
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "devtools/PlayerCatalog.h"
#include "support/SeasonArchives.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// SeasonArchiveList takes only a last season, so earlier ones are cut off here. The list names the
// archives that are expected, whether or not they are on disk; that is how a missing one can be
// noted.
std::vector<SeasonArchive> Seasons(const fs::path& folder, int first, int last) {
  std::vector<SeasonArchive> out;
  for (const SeasonArchive& a : SeasonArchiveList(folder, last))
    if (a.season >= first) out.push_back(a);
  return out;
}

std::vector<std::string> Names(const std::vector<PlayerRecord>& v) {
  std::vector<std::string> out;
  for (const PlayerRecord& p : v) out.push_back(Trim(p.FirstName));
  return out;
}

}  // namespace

TEST(PlayerCatalogTest, WhichSeasonsEnterAndInWhatOrder) {
  const fs::path archives = test::FreshFolder("arch");
  using test::ArchivePlayer;
  // Team numbers 1 to 720 enter; 0, 721 and 999 do not. In this main archive 84 games are the most
  // allowed and 0 games keep a player out. The second archive of the season allows 86.
  test::WriteTestArchive(archives, 1970, "",
                         {ArchivePlayer("Kept", "X", 1, 84), ArchivePlayer("NoTeam", "X", 0, 50),
                          ArchivePlayer("Free", "X", 999, 50), ArchivePlayer("Released", "X", 721, 50),
                          ArchivePlayer("Last", "X", 720, 50), ArchivePlayer("Idle", "X", 1, 0),
                          ArchivePlayer("Over", "X", 2, 85), ArchivePlayer("Pho", "X", 3, 40)});
  test::WriteTestArchive(archives, 1970, "A", {ArchivePlayer("Aba86", "X", 1, 86), ArchivePlayer("Aba87", "X", 1, 87)});
  test::WriteTestArchive(archives, 1971, "", {ArchivePlayer("Next", "X", 2, 30)});
  std::vector<std::string> notes;
  const std::vector<PlayerRecord> c = CollectCatalog(Seasons(archives, 1970, 1971), {}, &notes);
  // Only the second archive of 1971 is absent. That gives a note, and the main archive of 1971 is
  // still read.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("ZO1971A.zip"), std::string::npos) << notes[0];
  const std::vector<std::string> want = {"Kept", "Last", "Pho", "Aba86", "Next"};
  ASSERT_EQ(Names(c), want);
  const int years[] = {1970, 1970, 1970, 1970, 1971};
  // Team 720 has no abbreviation, so its text is empty but the record is kept. PHO is taken as it
  // stands, without the change to PHX made for history slices.
  const char* teams[] = {"AAA", "", "PHO", "AAA", "BBB"};
  for (std::size_t i = 0; i < c.size(); ++i) {
    EXPECT_EQ(c[i].RecordNumber, static_cast<int>(i + 1));
    EXPECT_EQ(c[i].SeasonYear, years[i]) << want[i];
    EXPECT_EQ(Trim(c[i].OriginalTeam), teams[i]) << want[i];
    EXPECT_EQ(c[i].TeamNumber, i == 1 ? 720 : (i == 4 ? 2 : (i == 2 ? 3 : 1))) << "the team stays";
  }
}

TEST(PlayerCatalogTest, RatingsRescaledPerRecordAndDerivedDefenseKept) {
  const fs::path archives = test::FreshFolder("arch");
  PlayerRecord old = test::ArchivePlayer("Old", "X", 1, 50);
  // One rating above 25 puts the whole record on the old scale, and its ratings are divided by ten
  // and rounded: 26 gives 3, 44 gives 4, 5 gives 1. A PassingRating of 44 alone is no such sign,
  // as the next record shows, where the other ratings stop at exactly 25.
  old.DefensiveReboundRating = 26;
  old.PassingRating = 44;
  PlayerRecord plain = test::ArchivePlayer("Plain", "X", 1, 50);
  plain.InsideRating = 25;
  plain.OutsideRating = 25;
  plain.DefensiveReboundRating = 25;
  plain.PassingRating = 44;
  PlayerRecord derived = test::ArchivePlayer("Derived", "X", 1, 50);
  // This record's marker is set, so 3 and 0 count as derived already and the bases of 9 must not
  // replace them, not even the zero.
  derived.DefenseOutsideRating = 3;
  derived.DefenseInsideRating = 0;
  derived.OutsideDefenseBase = 9;
  derived.InsideDefenseBase = 9;
  PlayerRecord never = test::ArchivePlayer("Never", "X", 1, 50);
  // A marker of 0 means the defense ratings were not derived, so the bases 8 and 2 are taken over.
  never.DefenseRatingsMarker = 0;
  never.OutsideDefenseBase = 8;
  never.InsideDefenseBase = 2;
  test::WriteTestArchive(archives, 1980, "", {old, plain, derived, never});
  const std::vector<PlayerRecord> c = CollectCatalog(Seasons(archives, 1980, 1980), {}, nullptr);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].DefensiveReboundRating, 3);
  EXPECT_EQ(c[0].PassingRating, 4);
  EXPECT_EQ(c[0].OutsideRating, 1);
  EXPECT_EQ(c[1].PassingRating, 44) << "25 or less everywhere: unchanged";
  EXPECT_EQ(c[1].InsideRating, 25);
  EXPECT_EQ(c[2].DefenseOutsideRating, 3);
  EXPECT_EQ(c[2].DefenseInsideRating, 0);
  EXPECT_EQ(c[2].DefenseRatingsMarker, 99);
  EXPECT_EQ(c[3].DefenseOutsideRating, 8);
  EXPECT_EQ(c[3].DefenseInsideRating, 2);
  EXPECT_EQ(c[3].DefenseRatingsMarker, 0) << "the marker stays as it was";
}

TEST(PlayerCatalogTest, NameCorrections) {
  // The fields are the keys, a condition, then the new first name, last name and school; an empty
  // one changes nothing. Keys have the surname first, and a bar separates alternatives. A line
  // starting with + adds a step to the entry above, so eight rules make seven entries.
  const CatalogCorrectionTable table = ParseCatalogCorrections(
      "# comment\n"
      "\n"
      "Mixed Name|Name Mixed,,Name,Mixed,\n"
      "Twin Tom,born<1950,Tom A.,,\n"
      "+,height>=80,Tom B.,,\n"
      "Speller Bad,season 1960-1965,,Spellar,\n"
      "School Sam,school=Old College,Samuel,,New College\n"
      "Heavy Hal,weight>=250,Harold,,\n"
      "Late Lou,debut>=1990,Louis,,\n"
      "Late Lou,,Never,,\n");
  ASSERT_EQ(table.size(), 7u);
  ASSERT_EQ(table[1].steps.size(), 2u);
  struct Case {
    const char* first;
    const char* last;
    int season, age, feet, inches, weight, debut;
    const char* school;
    const char* wantFirst;
    const char* wantLast;
    const char* wantShort;  // "" = left as it was ("keep")
  };
  // The birth year is season less age: 1970 - 25 = 1945 passes born<1950, 1970 - 15 = 1955 does
  // not. Height is in inches, 6 x 12 + 8 = 80, and a later step overrides an earlier one. When a
  // record changes, the short name becomes the first 15 characters of the surname; otherwise it
  // stays "keep".
  const Case cases[] = {
      {"Mixed", "Name", 1970, 25, 6, 6, 200, 1960, "", "Name", "Mixed", "Mixed"},
      {"Name", "Mixed", 1970, 25, 6, 6, 200, 1960, "", "Name", "Mixed", "keep"},  // already so: no change
      {"Tom", "Twin", 1970, 25, 6, 6, 200, 1960, "", "Tom A.", "Twin", "Twin"},   // born 1945
      {"Tom", "Twin", 1970, 15, 6, 6, 200, 1960, "", "Tom", "Twin", "keep"},      // born 1955
      {"Tom", "Twin", 1970, 25, 6, 8, 200, 1960, "", "Tom B.", "Twin", "Twin"},   // 80 inches overrides
      {"Tom", "Twin", 1970, 15, 6, 8, 200, 1960, "", "Tom B.", "Twin", "Twin"},
      {"Bad", "Speller", 1965, 25, 6, 6, 200, 1960, "", "Bad", "Spellar", "Spellar"},
      {"Bad", "Speller", 1966, 25, 6, 6, 200, 1960, "", "Bad", "Speller", "keep"},
      {"Sam", "School", 1970, 25, 6, 6, 200, 1960, "Old College", "Samuel", "School", "School"},
      {"Sam", "School", 1970, 25, 6, 6, 200, 1960, "Other", "Sam", "School", "keep"},
      {"Hal", "Heavy", 1970, 25, 6, 6, 249, 1960, "", "Hal", "Heavy", "keep"},
      {"Hal", "Heavy", 1970, 25, 6, 6, 250, 1960, "", "Harold", "Heavy", "Heavy"},
      {"Lou", "Late", 1995, 25, 6, 6, 200, 1989, "", "Lou", "Late", "keep"},  // the first match only
      {"Lou", "Late", 1995, 25, 6, 6, 200, 1990, "", "Louis", "Late", "Late"},
      {"Joe", "Smith Jr", 1970, 25, 6, 6, 200, 1960, "", "Joe", "Smith Jr.", "Smith Jr."},
      {"Joe", "Smith Sr", 1970, 25, 6, 6, 200, 1960, "", "Joe", "Smith Sr.", "Smith Sr."},
      {"Joe", "Smith Jr.", 1970, 25, 6, 6, 200, 1960, "", "Joe", "Smith Jr.", "keep"},
      {"Joe", "SmithJr", 1970, 25, 6, 6, 200, 1960, "", "Joe", "SmithJr", "keep"},
      {"Joe", "Averyveryverylong Jr", 1970, 25, 6, 6, 200, 1960, "", "Joe", "Averyveryverylong Jr.", "Averyveryverylo"},
  };
  std::vector<PlayerRecord> v;
  for (const Case& c : cases) {
    PlayerRecord p;
    p.FirstName = c.first;
    p.LastName = c.last;
    p.LongNameFixMarker = 11;
    p.ShortName = "keep";
    p.SeasonYear = static_cast<std::int16_t>(c.season);
    p.Age = static_cast<std::uint8_t>(c.age);
    p.HeightFeet = static_cast<std::uint8_t>(c.feet);
    p.HeightInches = static_cast<std::uint8_t>(c.inches);
    p.Weight = static_cast<std::int16_t>(c.weight);
    p.DebutYear = static_cast<std::int16_t>(c.debut);
    p.School = c.school;
    v.push_back(p);
  }
  CorrectCatalogNames(v, table);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(Trim(v[i].FirstName), c.wantFirst) << i;
    EXPECT_EQ(Trim(v[i].LastName), c.wantLast) << i;
    EXPECT_EQ(Trim(v[i].ShortName), c.wantShort) << i;
  }
  EXPECT_EQ(Trim(v[8].School), "New College");
  EXPECT_EQ(Trim(v[9].School), "Other");
}

TEST(PlayerCatalogTest, AnUnmigratedRecordTakesItsShortFieldAndBadLinesAreNamed) {
  PlayerRecord p;
  p.FirstName = "Al";
  // The marker is not set, so this field replaces LastName, and "Whatever Jr" is gone before the
  // suffix rule could touch it. Marker 11 then records the move.
  p.LastName15 = "Fifteenletters";
  p.LastName = "Whatever Jr";
  std::vector<PlayerRecord> v = {p};
  CorrectCatalogNames(v, {});
  EXPECT_EQ(Trim(v[0].LastName), "Fifteenletters");
  EXPECT_EQ(v[0].LongNameFixMarker, 11);
  std::vector<std::string> problems;
  const CatalogCorrectionTable t =
      ParseCatalogCorrections("+,,A,B,\nKey One,height=80,A,,\nKey Two,season 1960,A,,\nKey Three,,A,B,C,D\nOk Key,,A,,\n",
                              &problems);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].keys, std::vector<std::string>{"Ok Key"});
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_NE(problems[0].find("line 1"), std::string::npos);
}

TEST(PlayerCatalogTest, BuildWritesTheCatalogWholeAndSaysHowMany) {
  const fs::path archives = test::FreshFolder("arch");
  // The inner folder is not created here, so BuildCatalog has to make it.
  const fs::path catalog = test::FreshFolder("cat") / "ZOPlayer-Catalog" / "ZOPlayer-Catalog";
  test::WriteTestArchive(archives, 2019, "", test::DozenPlayers("A"));
  test::WriteTestArchive(archives, 2020, "-82-Games", {test::ArchivePlayer("Kid", "Junior Jr", 1, 60)});
  // With an 82-game archive present, the plain one for 2020 must not be read as well. The total is
  // then 12 + 1 = 13.
  test::WriteTestArchive(archives, 2020, "", {test::ArchivePlayer("Wrong", "File", 1, 60)});
  const CatalogCorrectionTable table = ParseCatalogCorrections("Player A3,,Ace,,\n");
  std::vector<SeasonArchive> list = Seasons(archives, 2018, 2020);
  const PlayerCatalogResult r = BuildCatalog(list, catalog, {}, table);
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(r.message, "Done!  13 Player year entries in " + catalog.string());
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("ZO2018.zip"), std::string::npos);
  EXPECT_EQ(fs::file_size(catalog), 13u * 1500u);
  const auto c = ReadRecords<PlayerRecord>(catalog, PlayerRecord::kFileLength, 0.9);
  ASSERT_EQ(c.size(), 13u);
  EXPECT_EQ(Trim(c[2].FirstName), "Ace");
  EXPECT_EQ(Trim(c[12].FirstName), "Kid") << "2020 read once, from its 82-game archive";
  EXPECT_EQ(Trim(c[12].LastName), "Junior Jr.");
  EXPECT_EQ(c[12].SeasonYear, 2020);

  // The correction command over the file written.
  std::string why;
  ASSERT_TRUE(CorrectCatalogFile(catalog, ParseCatalogCorrections("Player A1,,Uno,,\n"), &why)) << why;
  const auto d = ReadRecords<PlayerRecord>(catalog, PlayerRecord::kFileLength, 0.9);
  ASSERT_EQ(d.size(), 13u);
  EXPECT_EQ(Trim(d[0].FirstName), "Uno");
  // The earlier correction is still there: the second one changed only what its table names.
  EXPECT_EQ(Trim(d[2].FirstName), "Ace");
}
