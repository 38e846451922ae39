/*
 * Checks how players in their first listed season are drawn from season archives and turned into
 * free-agent records. The tests write archives to a temporary folder and pass them in season
 * order, which matters because a name is compared with those listed earlier. CollectRookies
 * returns the records, BuildRookies also writes them to two files with the same players, and
 * CountRookies reads such a file to count one season.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "devtools/Rookies.h"
#include "support/SeasonArchives.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

std::vector<SeasonArchive> Seasons(const fs::path& folder, int first, int last) {
  std::vector<SeasonArchive> out;
  for (const SeasonArchive& a : SeasonArchiveList(folder, last))
    if (a.season >= first) out.push_back(a);
  return out;
}

// Returns the first match, or null if there is none. The pointer goes into v, so v must outlive it
// and not be resized.
const PlayerRecord* Find(const std::vector<PlayerRecord>& v, const std::string& first) {
  for (const PlayerRecord& p : v)
    if (Trim(p.FirstName) == first) return &p;
  return nullptr;
}

}  // namespace

TEST(RookiesTest, FirstSeasonsBecomeFreeAgentRecordsWrittenWhole) {
  const fs::path archives = test::FreshFolder("arch");
  const fs::path work = test::FreshFolder("work");
  std::vector<PlayerRecord> s1950 = {test::ArchivePlayer("Ann", "One", 1, 40), test::ArchivePlayer("Bob", "Two", 2, 30),
                                     test::ArchivePlayer("Cy", "Three", 3, 20)};
  s1950[1].LongNameFixMarker = 0;
  // Exactly 15 characters, as in a record whose surname was cut. The completion table adds "mn" to
  // it. The 1951 archive has the full 17 characters, so without the completion Bob would look like
  // a new name there.
  s1950[1].LastName15 = "Twoabcdefghijkl";
  s1950[1].LastName = "";
  test::WriteTestArchive(archives, 1950, "", s1950);
  // In 1951 the three are listed again, a year older: none is a rookie again.
  std::vector<PlayerRecord> s1951 = s1950;
  // 23 is still young enough for a rookie, so only the earlier listing keeps these three out of
  // 1951.
  for (PlayerRecord& p : s1951) p.Age = 23;
  s1951[1].LongNameFixMarker = 11;
  s1951[1].LastName = "Twoabcdefghijklmn";
  test::WriteTestArchive(archives, 1951, "", s1951);

  const NameCompletionTable completions = {{"Twoabcdefghijkl", "mn"}};
  const RookiesResult r = BuildRookies(Seasons(archives, 1950, 1951), work, completions);
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(r.message, "Done!  3");
  EXPECT_TRUE(r.notes.empty());

  const auto file = ReadRecords<PlayerRecord>(work / "BasketballRookies.dat", PlayerRecord::kFileLength, 0.9);
  const auto copy = ReadRecords<PlayerRecord>(work / "ZOPlayer", PlayerRecord::kFileLength, 0.9);
  EXPECT_EQ(fs::file_size(work / "BasketballRookies.dat"), 3u * 1500u);
  EXPECT_EQ(fs::file_size(work / "ZOPlayer"), 3u * 1500u);
  ASSERT_EQ(file.size(), 3u);
  ASSERT_EQ(copy.size(), 3u);
  const char* order[] = {"Ann", "Bob", "Cy"};
  for (int k = 0; k < 3; ++k) {
    const PlayerRecord& p = file[static_cast<std::size_t>(k)];
    EXPECT_EQ(Trim(p.FirstName), order[k]);
    EXPECT_EQ(p.RecordNumber, k + 1);
    EXPECT_EQ(p.TeamNumber, 999);
    EXPECT_EQ(p.SeasonYear, 1950);
    EXPECT_EQ(Trim(p.OriginalTeam), "FA");
    EXPECT_EQ(p.OriginalTeamMarker, 22);
    EXPECT_EQ(p.LongNameFixMarker, 11);
    EXPECT_EQ(Trim(copy[static_cast<std::size_t>(k)].FirstName), order[k]);
  }
  EXPECT_EQ(Trim(file[1].LastName), "Twoabcdefghijklmn") << "the cut surname completed";
  EXPECT_EQ(file[0].Stats[0].Games, 40);
}

TEST(RookiesTest, WhoIsPassedOver) {
  const fs::path archives = test::FreshFolder("arch");
  struct Case {
    const char* first;
    int games;
    int age;
    bool second;  // in the second archive of 1970
    bool rookie;
  };
  // The limits are tested on both sides: 24 is young enough and 25 is not; 84 games pass in the
  // main archive and 85 do not; 86 pass in the second archive and 87 do not. A player with no
  // games is out.
  const Case cases[] = {
      {"Old", 50, 25, false, false},   {"Young", 50, 24, false, true},  {"Idle", 0, 22, false, false},
      {"Full", 84, 22, false, true},   {"Over", 85, 22, false, false},  {"Long", 86, 22, true, true},
      {"Longer", 87, 22, true, false},
  };
  std::vector<PlayerRecord> main, second;
  for (const Case& c : cases) (c.second ? second : main).push_back(test::ArchivePlayer(c.first, "X", 1, c.games, c.age));
  PlayerRecord freeAgent = test::ArchivePlayer("Loose", "X", 999, 50);
  PlayerRecord released = test::ArchivePlayer("Gone", "X", 721, 50);
  PlayerRecord none = test::ArchivePlayer("Nobody", "X", 0, 50);
  main.insert(main.end(), {freeAgent, released, none});
  test::WriteTestArchive(archives, 1970, "", main);
  test::WriteTestArchive(archives, 1970, "A", second);
  const RookiesResult r = CollectRookies(Seasons(archives, 1970, 1970), {});
  for (const Case& c : cases) EXPECT_EQ(Find(r.records, c.first) != nullptr, c.rookie) << c.first;
  for (const char* n : {"Loose", "Gone", "Nobody"}) EXPECT_EQ(Find(r.records, n), nullptr) << n;
  // The main archive's rookies come before the second archive's.
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(Trim(r.records[2].FirstName), "Long");
}

TEST(RookiesTest, ANameListedBeforeIsNotAddedAgain) {
  const fs::path archives = test::FreshFolder("arch");
  // "Sam" listed at 22 in 1960: at 23 in 1961 he is older, at 22 again (an age not brought up
  // to date) he is the same age in another season; "Tim" at 21 in 1961 is younger: a new one.
  test::WriteTestArchive(archives, 1960, "", {test::ArchivePlayer("Sam", "Same", 1, 50, 22),
                                              test::ArchivePlayer("Tim", "Same", 1, 50, 23)});
  test::WriteTestArchive(archives, 1961, "", {test::ArchivePlayer("Sam", "Same", 1, 50, 23),
                                              test::ArchivePlayer("Sam", "Same", 2, 30, 22),
                                              test::ArchivePlayer("Tim", "Same", 1, 50, 21)});
  const RookiesResult r = CollectRookies(Seasons(archives, 1960, 1961), {});
  // Sam counts once and Tim twice. The second line for Sam in 1961 is no traded season to add up,
  // since his name was already listed in 1960.
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(Trim(r.records[0].FirstName), "Sam");
  EXPECT_EQ(Trim(r.records[1].FirstName), "Tim");
  EXPECT_EQ(r.records[1].SeasonYear, 1960);
  EXPECT_EQ(Trim(r.records[2].FirstName), "Tim");
  EXPECT_EQ(r.records[2].SeasonYear, 1961);
}

TEST(RookiesTest, AFirstSeasonOnTwoTeamsIsOneRecord) {
  const fs::path archives = test::FreshFolder("arch");
  PlayerRecord a = test::ArchivePlayer("Tom", "Traded", 1, 30);
  PlayerRecord b = test::ArchivePlayer("Tom", "Traded", 2, 40);
  PlayerRecord c = test::ArchivePlayer("Tom", "Traded", 3, 5);
  // Only the 40-game line has these values. It is longer than the 30-game line before it, so its
  // ratings take over; the 5-game line that follows adds its games but not its ratings. The stats
  // are summed: 30 + 40 + 5 = 75 games.
  b.InsideRating = 9;
  b.PassingRating = 8;
  b.ExtraRating3 = 7;
  b.SportsmanshipRating = 6;
  b.Stats[0].Steals = 11;
  c.InsideRating = 1;
  // Two lines that agree in games and minutes are both kept.
  PlayerRecord d = test::ArchivePlayer("Twin", "Line", 1, 30);
  PlayerRecord e = test::ArchivePlayer("Twin", "Line", 2, 30);
  // The lines of Tom and Twin are interleaved, so merging cannot rely on a player's lines being
  // next to each other. Tom keeps the place of his first line.
  test::WriteTestArchive(archives, 1990, "", {a, d, b, e, c});
  const RookiesResult r = CollectRookies(Seasons(archives, 1990, 1990), {});
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.message, "Done!  3");
  const PlayerRecord& t = r.records[0];
  EXPECT_EQ(Trim(t.FirstName), "Tom");
  EXPECT_EQ(t.RecordNumber, 1);
  EXPECT_EQ(t.Stats[0].Games, 75);
  EXPECT_EQ(t.Stats[0].Minutes, 75 * 20);
  EXPECT_EQ(t.Stats[0].FieldGoalsAttempted, 750);
  EXPECT_EQ(t.Stats[0].Steals, 11);
  EXPECT_EQ(t.InsideRating, 9) << "the ratings of the longer line, not of the third, shorter one";
  EXPECT_EQ(t.PassingRating, 8);
  EXPECT_EQ(t.ExtraRating3, 7);
  EXPECT_EQ(t.SportsmanshipRating, 6);
  EXPECT_EQ(Trim(r.records[1].FirstName), "Twin");
  EXPECT_EQ(Trim(r.records[2].FirstName), "Twin");
  EXPECT_EQ(r.records[2].RecordNumber, 3);
}

TEST(RookiesTest, OldScaleDefenseAnd2020ReadOnce) {
  const fs::path archives = test::FreshFolder("arch");
  PlayerRecord old = test::ArchivePlayer("Old", "Scale", 1, 50);
  // Above 25, so the record is on the old scale and its ratings are divided by ten and rounded: 26
  // gives 3, 64 gives 6.
  old.OutsideRating = 26;
  old.DriveRating = 64;
  old.DefenseRatingsMarker = 0;
  // With the marker at 0 this base replaces the rating of 2. It is taken as 7 and not divided by
  // ten like the others.
  old.OutsideDefenseBase = 7;
  old.DefenseOutsideRating = 2;
  test::WriteTestArchive(archives, 2020, "-82-Games", {old});
  test::WriteTestArchive(archives, 2020, "", {test::ArchivePlayer("Wrong", "File", 1, 50)});
  const RookiesResult r = CollectRookies(Seasons(archives, 2020, 2020), {});
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(Trim(r.records[0].FirstName), "Old");
  EXPECT_EQ(r.records[0].OutsideRating, 3);
  EXPECT_EQ(r.records[0].DriveRating, 6);
  EXPECT_EQ(r.records[0].InsideRating, 1) << "5 on the old scale";
  EXPECT_EQ(r.records[0].DefenseOutsideRating, 7);
}

TEST(RookiesTest, AMissingArchiveIsNamedAndItsSeasonNotReadFromAnother) {
  const fs::path archives = test::FreshFolder("arch");
  test::WriteTestArchive(archives, 1950, "", test::DozenPlayers("A"));
  test::WriteTestArchive(archives, 1952, "", {test::ArchivePlayer("New", "Face", 1, 50)});
  std::vector<std::string> labels;
  const RookiesResult r =
      CollectRookies(Seasons(archives, 1950, 1952), {}, [&](const std::string& l) { labels.push_back(l); });
  // The callback is called for the missing season too, so the labels follow the list and not what
  // could be read.
  EXPECT_EQ(labels, (std::vector<std::string>{"\\ZO1950", "\\ZO1951", "\\ZO1952"}));
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("ZO1951.zip"), std::string::npos) << r.notes[0];
  // The twelve players of 1950 and the one of 1952; nothing stands in for 1951.
  ASSERT_EQ(r.records.size(), 13u);
  for (const PlayerRecord& p : r.records) EXPECT_NE(p.SeasonYear, 1951);
  EXPECT_EQ(r.records[12].SeasonYear, 1952);
}

TEST(RookiesTest, CountsOneSeasonsFreeAgents) {
  const fs::path folder = test::FreshFolder("count");
  std::vector<PlayerRecord> v(5);
  // Read with the next line as pairs: two free agents of 1979, one of 1980, a 1979 player on team
  // 5 who must not count, and a free agent with year 0.
  const int years[] = {1979, 1979, 1980, 1979, 0};
  const int teams[] = {999, 999, 999, 5, 999};
  for (int i = 0; i < 5; ++i) {
    v[static_cast<std::size_t>(i)].SeasonYear = static_cast<std::int16_t>(years[i]);
    v[static_cast<std::size_t>(i)].TeamNumber = static_cast<std::int16_t>(teams[i]);
  }
  SaveRecords(folder / "BasketballRookies.dat", PlayerRecord::kFileLength, v);
  struct Case {
    const char* text;
    const char* count;
  };
  // The text is read as a number: a leading blank and trailing letters are ignored, and "abc"
  // gives 0, which finds the record with year 0. The answer is text with a blank in front.
  for (const Case c : {Case{"1979", " 2"}, Case{"1980", " 1"}, Case{" 1979x", " 2"}, Case{"abc", " 1"}, Case{"1990", " 0"}})
    EXPECT_EQ(CountRookies(folder / "BasketballRookies.dat", c.text), c.count) << c.text;
  // A file that does not exist counts as none, not as an error.
  EXPECT_EQ(CountRookies(folder / "none.dat", "1979"), " 0");
}
