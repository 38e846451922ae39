/*
 * Checks how season entries from a player catalog are gathered into one averaged record per
 * player. Entry builds a season whose counting stats are fixed multiples of its games, so merged
 * totals can be worked out by hand. Some tests call CollectPlayer on a HistoryCatalog, whose marks
 * remember which entries are taken and carry over from call to call. Others run
 * BuildHistoryCollection over a whole catalog, and the last one goes through
 * WriteHistoryCollection and reads the files back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "devtools/HistoryCollection.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Stats below are multiples of games, so merged seasons are easy to sum: 30 and 50 games give 300
// + 500 = 800 attempts. Entries with equal games also get equal minutes and so share one (year,
// games, minutes) key when their years match, unless a test changes the minutes afterwards.
PlayerRecord Entry(const std::string& first, const std::string& last, int year, int games, int team = 1,
                   const std::string& abbreviation = "AAA") {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  p.LastName15 = last.substr(0, std::min<std::size_t>(15, last.size()));
  // Marker 11 says that the full LastName holds the name. Without it the catalog correction takes
  // LastName15 and loses what lies past 15 characters.
  p.LongNameFixMarker = 11;
  p.SeasonYear = static_cast<std::int16_t>(year);
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.OriginalTeam = abbreviation;
  p.Age = 25;
  p.PrimaryPosition = 3;
  p.SecondaryPosition = 4;
  p.InsideRating = 6;
  p.OutsideRating = 5;
  p.RealInsidePct = 47;
  StatLine& s = p.Stats[0];
  s.Games = static_cast<std::int16_t>(games);
  s.Minutes = static_cast<std::int16_t>(games * 25);
  s.FieldGoalsAttempted = static_cast<std::int16_t>(games * 10);
  s.FieldGoalsMade = static_cast<std::int16_t>(games * 4);
  s.FreeThrowsAttempted = static_cast<std::int16_t>(games * 3);
  s.FreeThrowsMade = static_cast<std::int16_t>(games * 2);
  s.Rebounds = static_cast<std::int16_t>(games * 5);
  s.Assists = static_cast<std::int16_t>(games * 2);
  return p;
}

HistoryContext Context() {
  HistoryContext c;
  c.editionYear = 2025;
  return c;
}

}  // namespace

TEST(HistoryCollectionTest, SeasonScoreAndCareerWeight) {
  StatLine s;
  s.FieldGoalsMade = 10;
  s.FieldGoalsAttempted = 20;
  s.ThreesMade = 2;
  s.FreeThrowsAttempted = 5;
  s.FreeThrowsMade = 4;
  s.Rebounds = 10;
  s.OffensiveRebounds = 3;
  s.Assists = 5;
  s.Steals = 2;
  s.Blocks = 1;
  s.PersonalFouls = 3;
  s.Turnovers = 2;
  EXPECT_NEAR(SeasonScore(s), 1028.8, 1e-9);
  StatLine bad;
  bad.FieldGoalsAttempted = 3000;
  EXPECT_EQ(SeasonScore(bad), 1);

  struct Case {
    int first, seasons;
    double weight;
  };
  // No season and one season both weigh 1. The first year counts as well, but not in a straight
  // line: nine seasons weigh 6.1 from 1950, 6.4 from 1960 and 6.21 from 2000.
  const Case cases[] = {{1950, 0, 1},    {1950, 1, 1},        {1950, 2, 1.96},  {1990, 12, 6.48},
                        {1960, 9, 6.4},  {1950, 9, 6.1},       {2000, 9, 6.21}};
  for (const Case& c : cases) EXPECT_NEAR(CareerWeight(c.first, c.seasons), c.weight, 1e-9) << c.first << " " << c.seasons;
}

TEST(HistoryCollectionTest, OneSeasonOf15GamesIsWrittenAsThatSeason14IsDropped) {
  PlayerRecord a = Entry("Fif", "Teen", 1980, 15);
  a.Stats[0].Steals = 7;
  a.Stats[0].ThreesAttempted = 0;
  const std::vector<PlayerRecord> catalog = {Entry("Four", "Teen", 1980, 14), a};
  const HistoryCollection h = BuildHistoryCollection(catalog, Context());
  ASSERT_EQ(h.players.size(), 1u);
  const PlayerRecord& p = h.players[0];
  EXPECT_EQ(Trim(p.FirstName), "Fif");
  EXPECT_EQ(p.RecordNumber, 1);
  EXPECT_EQ(p.SeasonYear, 1980);
  EXPECT_EQ(p.DebutYear, 1980);
  EXPECT_EQ(p.Stats[0].Games, 15);
  EXPECT_EQ(p.Stats[0].Minutes, 15 * 25);
  EXPECT_EQ(p.Stats[0].FieldGoalsAttempted, 150);
  EXPECT_EQ(p.Stats[0].Steals, 7);
  EXPECT_EQ(p.InsideRating, 6);
  EXPECT_EQ(p.OutsideRating, 5);
  EXPECT_EQ(p.RealInsidePct, 50) << "to a multiple of ten";
  EXPECT_EQ(p.PrimaryPosition, 3);
  EXPECT_EQ(p.SecondaryPosition, 4);
  EXPECT_EQ(p.SpotPosition, 0);
  EXPECT_EQ(Trim(p.OriginalTeam), "AAA");
  EXPECT_EQ(p.TeamNumber, 999);
  EXPECT_EQ(p.OriginalTeamMarker, 22);
  EXPECT_EQ(p.UniformMarker, 33);
  EXPECT_EQ(p.PhotoNameMarker, 99);
  EXPECT_EQ(Trim(p.PhotoFile), "Fif_Teen.jpg");
  EXPECT_EQ(Trim(p.Sex), "M");
  EXPECT_EQ(p.DefenseRatingsMarker, 99);
  EXPECT_EQ(p.ThreeRating, 0);
}

TEST(HistoryCollectionTest, TwoSeasonsOfFiveAreDroppedAtTheEnd) {
  const std::vector<PlayerRecord> catalog = {Entry("Two", "Fives", 1980, 5), Entry("Two", "Fives", 1981, 5)};
  HistoryCatalog c(catalog);
  // The arguments are the index of the entry to start from, the player number to mark his entries
  // with, and the name lists. The limit that drops him is applied later, inside
  // BuildHistoryCollection.
  std::optional<CollectedPlayer> p = CollectPlayer(c, 0, 1, {});
  ASSERT_TRUE(p.has_value()) << "ten games pass the first test";
  EXPECT_EQ(p->seasons, 2);
  EXPECT_EQ(p->games, 10);
  EXPECT_TRUE(BuildHistoryCollection(catalog, Context()).players.empty());
}

TEST(HistoryCollectionTest, RepeatsAreMarkedAndNeverStartAPlayer) {
  PlayerRecord again = Entry("Rep", "Eat", 1990, 50, 2);  // same year and games as his first season
  PlayerRecord sameTeam = Entry("Rep", "Eat", 1991, 40, 1);
  PlayerRecord sameTeamYear = Entry("Rep", "Eat", 1991, 30, 1);  // team 1 in 1991 taken already
  PlayerRecord accurate = Entry("Rep", "Eat", 1992, 30, 3);
  // Made equals attempted, 300 of 300. Such a perfect season is marked as a repeat although no
  // other entry has team 3 in 1992.
  accurate.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(accurate.Stats[0].FieldGoalsAttempted);
  PlayerRecord farLater = Entry("Rep", "Eat", 2005, 60, 3);  // beyond L + 8: left free
  const std::vector<PlayerRecord> catalog = {Entry("Rep", "Eat", 1990, 50), again,    sameTeam,
                                             sameTeamYear,                  accurate, farLater};
  HistoryCatalog c(catalog);
  std::optional<CollectedPlayer> p = CollectPlayer(c, 0, 1, {});
  ASSERT_TRUE(p.has_value());
  // 0 is a free entry, 99999 a repeat, and 1 the number of the player who took it. With 1991 as
  // the last year taken, the window ends at 1991 + 8 = 1999, so 2005 stays 0.
  const std::vector<int> marks = {1, 99999, 1, 99999, 99999, 0};
  EXPECT_EQ(c.marks, marks);
  EXPECT_EQ(p->entries, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(p->lastYear, 1991);
  // A repeat never starts a player; the free season does.
  EXPECT_FALSE(CollectPlayer(c, 1, 2, {}).has_value());
  EXPECT_TRUE(CollectPlayer(c, 5, 2, {}).has_value());

  // The exempt surname's second entry of a team and year is merged.
  HistoryNames names;
  names.surnames = {"Eat"};
  // A fresh catalog is needed, since c already holds marks from the calls above. Entry 1 stays out
  // even with the exemption: it repeats the year, games and minutes of entry 0, and that rule is
  // not lifted.
  HistoryCatalog d(catalog);
  p = CollectPlayer(d, 0, 1, names);
  EXPECT_EQ(p->entries, (std::vector<std::size_t>{0, 2, 3}));

  // A season without minutes is no (year, games, minutes) key, so a later line of the same
  // year and games but another team is still merged.
  PlayerRecord noMinutes = Entry("Min", "Less", 1990, 50);
  noMinutes.Stats[0].Minutes = 0;
  PlayerRecord other = Entry("Min", "Less", 1991, 40, 2);
  PlayerRecord other2 = Entry("Min", "Less", 1991, 40, 3);
  other2.Stats[0].Minutes = 0;
  HistoryCatalog e({noMinutes, other, other2});
  p = CollectPlayer(e, 0, 1, {});
  EXPECT_EQ(p->entries, (std::vector<std::size_t>{0, 1, 2}));
}

TEST(HistoryCollectionTest, TheSeasonWindowAndTheTwentyYearCap) {
  // Entries are judged in catalog order against L, the last year taken so far, and must lie from L
  // - 4 to L + 8. 1950, 1958 and 1966 chain on at exactly eight years. 1971 fits the window but
  // lies 21 years after 1950. 1962 comes last, when L is 1966, and 1966 - 4 = 1962 just lets it
  // in.
  const std::vector<PlayerRecord> catalog = {Entry("Ann", "Long", 1950, 50), Entry("Ann", "Long", 1958, 50),
                                             Entry("Ann", "Long", 1966, 50), Entry("Ann", "Long", 1971, 50),
                                             Entry("Ann", "Long", 1975, 50), Entry("Ann", "Long", 1962, 50)};
  HistoryCatalog c(catalog);
  std::optional<CollectedPlayer> p = CollectPlayer(c, 0, 1, {});
  EXPECT_EQ(p->entries, (std::vector<std::size_t>{0, 1, 2, 5})) << "1962 lies from L - 4 once 1966 is taken";
  EXPECT_EQ(c.marks[5], 1);
  EXPECT_EQ(c.marks[3], 0) << "more than 20 years after his first";
  EXPECT_EQ(c.marks[4], 0);
  HistoryNames names;
  // A career listed here is free of the 20-year cap but not of the window: once 1975 is taken,
  // 1962 lies below 1975 - 4 = 1971. This list has the first name first, while the phx and suffix
  // lists have the surname first.
  names.careers = {"Ann Long"};
  HistoryCatalog d(catalog);
  p = CollectPlayer(d, 0, 1, names);
  EXPECT_EQ(p->entries, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(p->seasons, 5);
  EXPECT_EQ(d.marks[5], 0) << "1962 is more than four years before 1975";
  EXPECT_EQ(p->record.DebutYear, 1950);
}

TEST(HistoryCollectionTest, ATradedSeasonIsOneSliceWeightedByGames) {
  PlayerRecord a = Entry("Tra", "Ded", 1990, 30, 1, "AAA");
  PlayerRecord b = Entry("Tra", "Ded", 1990, 50, 2, "BBB");
  a.InsideRating = 4;
  b.InsideRating = 8;
  a.PrimaryPosition = 1;
  // With both secondary positions cleared, the merged one has to come from a primary: 50/80 of the
  // games are at 2, 30/80 at 1.
  a.SecondaryPosition = 0;
  b.PrimaryPosition = 2;
  b.SecondaryPosition = 0;
  const HistoryCollection h = BuildHistoryCollection({a, b}, Context());
  ASSERT_EQ(h.players.size(), 1u);
  const PlayerRecord& p = h.players[0];
  EXPECT_EQ(p.Stats[0].Games, 80);
  EXPECT_EQ(p.Stats[0].FieldGoalsAttempted, 800);
  EXPECT_EQ(p.InsideRating, 7) << "4 x 30/80 + 8 x 50/80 = 6.5";
  EXPECT_EQ(p.PrimaryPosition, 2);
  EXPECT_EQ(p.SecondaryPosition, 1) << "30/80 of the weight is more than a tenth";
  EXPECT_EQ(Trim(p.OriginalTeam), "BBB") << "the last entry of the average year";
}

TEST(HistoryCollectionTest, TheSliceTeamGoesThroughTheTableTheYearsTeamDoesNot) {
  // Average year 1991, a year he did not play: the last slice's team stays.
  PlayerRecord a = Entry("Sun", "Set", 1990, 60, 1, "AAA");
  PlayerRecord b = Entry("Sun", "Set", 1992, 40, 3, "PHO");
  // Average year 1990, a year he played for "PHO": its team as it stands.
  PlayerRecord c = Entry("Sun", "Rise", 1990, 60, 3, "PHO");
  PlayerRecord d = Entry("Sun", "Rise", 1991, 40, 1, "AAA");
  // Entries need not be in year order: 1989 follows 1991 here and still lies within four years of
  // it.
  PlayerRecord e = Entry("Sun", "Rise", 1989, 30, 1, "AAA");
  const HistoryCollection h = BuildHistoryCollection({a, b, c, d, e}, Context());
  ASSERT_EQ(h.players.size(), 2u);
  EXPECT_EQ(h.players[0].SeasonYear, 1991);
  EXPECT_EQ(Trim(h.players[0].OriginalTeam), "PHX");
  EXPECT_EQ(h.players[1].SeasonYear, 1990);
  // PHO is kept because the team of the average year skips SliceTeam, which would make it PHX.
  EXPECT_EQ(Trim(h.players[1].OriginalTeam), "PHO");

  struct Case {
    const char* read;
    const char* written;
  };
  // Several codes may share one target: SAS and SAA both give SA, FTW and FWP both give FW. BOS
  // comes back unchanged.
  for (const Case c2 : {Case{"LA", "LAL"}, Case{"SAS", "SA"}, Case{"SAA", "SA"}, Case{"VIR", "VA"}, Case{"SDG", "SD"},
                        Case{"PHO", "PHX"}, Case{"KCO", "KC"}, Case{"FTW", "FW"}, Case{"FWP", "FW"},
                        Case{"BRO", "BKN"}, Case{"BOS", "BOS"}})
    EXPECT_EQ(SliceTeam(c2.read), c2.written) << c2.read;

  HistoryContext phx = Context();
  // A player on this list gets PHX although neither entry has it; the last slice alone would give
  // BBB.
  phx.names.phx = {"Set Sun"};
  PlayerRecord f = Entry("Sun", "Set", 1990, 60, 1, "AAA");
  PlayerRecord g = Entry("Sun", "Set", 1992, 40, 2, "BBB");
  const HistoryCollection k = BuildHistoryCollection({f, g}, phx);
  EXPECT_EQ(Trim(k.players[0].OriginalTeam), "PHX");
}

TEST(HistoryCollectionTest, GamesAbove82AreWrittenAs82) {
  const HistoryCollection h = BuildHistoryCollection({Entry("Iron", "Man", 1990, 84)}, Context());
  ASSERT_EQ(h.players.size(), 1u);
  EXPECT_EQ(h.players[0].Stats[0].Games, 82);
  EXPECT_TRUE(BuildHistoryCollection({Entry("Too", "Many", 1990, 85)}, Context()).players.empty())
      << "more than 84 never starts a player";
}

TEST(HistoryCollectionTest, ThreePointRating) {
  auto era = std::make_unique<EraTable>();
  era->Season(1990).ThreesAttempted = 1000;
  // The season's rate is 350/1000 = 0.35. 40 of 100 is a little better and rates 7, while a few
  // attempts earn little: 1 of 2 is one half and rates 1, 5 of 9 rates 3.
  era->Season(1990).ThreesMade = 350;
  era->Season(1979).ThreesAttempted = 100;
  // 1970 has no attempts of its own in the table and borrows this 10/100, against which 12 of 100
  // rates 6.
  era->Season(1979).ThreesMade = 10;
  struct Case {
    int year, made, attempted, rating;
  };
  const Case cases[] = {
      {1990, 1, 2, 1},    {1990, 0, 0, 0},   {1990, 5, 9, 3},    {1990, 40, 100, 7},
      {1990, 0, 20, 0},   {1990, 1, 20, 1},  {1990, 60, 100, 10}, {1970, 12, 100, 6},  // 1979's rate of 0.1
  };
  for (const Case& c : cases) {
    StatLine s;
    s.ThreesMade = static_cast<std::int16_t>(c.made);
    s.ThreesAttempted = static_cast<std::int16_t>(c.attempted);
    EXPECT_EQ(HistoryThreeRating(s, c.year, *era), c.rating) << c.made << " of " << c.attempted;
  }
}

TEST(HistoryCollectionTest, DecadeFilesAndTheReport) {
  // The three Same Name entries lie 30 and 20 years apart, beyond the eight-year window, and
  // become three players. New Kid stands before Mid Kid although he debuts later: the output keeps
  // catalog order.
  std::vector<PlayerRecord> catalog = {Entry("Old", "Timer", 1955, 50), Entry("New", "Kid", 2023, 50),
                                       Entry("Mid", "Kid", 2020, 50),   Entry("Early", "Bird", 1949, 50),
                                       Entry("Same", "Name", 1960, 50), Entry("Same", "Name", 1990, 50),
                                       Entry("Same", "Name", 2010, 50)};
  const HistoryCollection h = BuildHistoryCollection(catalog, Context());
  ASSERT_EQ(h.players.size(), 7u);
  ASSERT_EQ(h.decades.at(1950).size(), 1u);
  EXPECT_EQ(Trim(h.decades.at(1950)[0].FirstName), "Old");
  ASSERT_EQ(h.decades.at(2020).size(), 2u);
  EXPECT_EQ(Trim(h.decades.at(2020)[0].FirstName), "New");
  // Numbers restart in a decade list: Mid Kid is 2 here and 3 in the main list.
  EXPECT_EQ(h.decades.at(2020)[1].RecordNumber, 2);
  EXPECT_EQ(h.players[2].RecordNumber, 3);
  EXPECT_EQ(h.decades.count(1940), 0u);
  EXPECT_EQ(h.outsideDecades, std::vector<std::string>{"Bird Early 1949"});
  EXPECT_EQ(DuplicateNamesReport(h),
            "Duplicate Names!\r\n\r\n"
            "Name Same 1960 --- Name Same 1990\r\n"
            "Name Same 1960 --- Name Same 2010\r\n"
            "Name Same 1990 --- Name Same 2010\r\n"
            "\r\nDebut outside the decade files (main file only):\r\n"
            "Bird Early 1949\r\n");
}

TEST(HistoryCollectionTest, SuffixesAndTheCollege) {
  HistoryContext c = Context();
  // The year splits two men of one name: before it the first suffix applies, from it on the
  // second. Joe of 1985 becomes Sr. and Joe of 2010 Jr.; Jim debuts in the split year 2000 itself
  // and gets III.
  c.names = ParseHistoryNames("# names\nsuffix,Smith Joe,1990,Sr.,Jr.\nsuffix,Smith Jim,2000,Jr.,III\nbad line\n");
  ASSERT_EQ(c.names.suffixes.size(), 2u);
  HistoricalTables tables;
  // The college is looked up under the name with its suffix, so suffixes must be applied before
  // this lookup.
  tables.CollegeNames = {{"Smith Jr. Joe", "Big State"}};
  // The context only points to the tables, so they must outlive the build.
  c.tables = &tables;
  const HistoryCollection h = BuildHistoryCollection(
      {Entry("Joe", "Smith", 1985, 50), Entry("Joe", "Smith", 2010, 50, 2), Entry("Jim", "Smith", 2000, 50)}, c);
  ASSERT_EQ(h.players.size(), 3u);
  EXPECT_EQ(Trim(h.players[0].LastName), "Smith Sr.");
  EXPECT_EQ(Trim(h.players[0].ShortName), "Smith Sr.");
  EXPECT_EQ(Trim(h.players[1].LastName), "Smith Jr.");
  EXPECT_EQ(Trim(h.players[1].School), "Big State");
  EXPECT_EQ(Trim(h.players[2].LastName), "Smith III");
}

TEST(HistoryCollectionTest, PreviewFile) {
  // Index 0 is blank, so position codes 1 to 5 index the array directly.
  std::array<std::string, 6> positions{"", "PG", "SG", "SF", "PF", "C"};
  EXPECT_EQ(HistoryPreview({}, positions), "LastName,First Name,Team,Pos,Debut,Year-Avg,College\r\n");
  PlayerRecord a;
  a.LastName = "Alpha";
  a.FirstName = "Al";
  a.OriginalTeam = "AAA";
  a.PrimaryPosition = 1;
  a.SecondaryPosition = 2;
  a.DebutYear = 1996;
  a.SeasonYear = 1999;
  a.School = "North";
  PlayerRecord b;
  b.LastName = "Beta";
  b.FirstName = "Bo";
  b.OriginalTeam = "BBB";
  b.PrimaryPosition = 5;
  // With no secondary position set, the spot position is printed second: C PF.
  b.SpotPosition = 4;
  b.DebutYear = 2001;
  b.SeasonYear = 2003;
  EXPECT_EQ(HistoryPreview({a, b}, positions),
            "LastName,First Name,Team,Pos,Debut,Year-Avg,College\r\n"
            "Alpha,Al,AAA,PG SG, 1996 , 1999 ,North                    ,\r\n"
            "Beta,Bo,BBB,C PF, 2001 , 2003 ,                         ,\r\n");
}

TEST(HistoryCollectionTest, WriteCorrectsTheCatalogAndWritesEveryFileWhole) {
  const fs::path root = test::FreshFolder("hist");
  const fs::path catalog = root / "ZOPlayer-Catalog";
  EXPECT_FALSE(WriteHistoryCollection(catalog, root, Context(), {}).done);
  // The name is saved without its full stop. The write step corrects it in the catalog on disk as
  // well as in the collection.
  SaveRecords(catalog, PlayerRecord::kFileLength,
              std::vector<PlayerRecord>{Entry("Old", "Timer Jr", 1955, 50), Entry("New", "Kid", 2021, 50)});
  const HistoryResult r = WriteHistoryCollection(catalog, root, Context(), {});
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(r.message, "Done: 2 Players!");
  const auto main = ReadRecords<PlayerRecord>(root / "ZOHistoryCollection-2026" / "ZOPlayer", 1500, 0.9);
  ASSERT_EQ(main.size(), 2u);
  EXPECT_EQ(Trim(main[0].LastName), "Timer Jr.");
  EXPECT_EQ(Trim(ReadRecords<PlayerRecord>(catalog, 1500, 0.9)[0].LastName), "Timer Jr.");
  // A file is made for each decade even if nobody debuted in it: two hold one 1500-byte record,
  // the other six are empty.
  for (int d = 1950; d <= 2020; d += 10) {
    const fs::path f = root / ("ZOHistoryCollection-2026-Debut-" + std::to_string(d) + "s") / "ZOPlayer";
    ASSERT_TRUE(fs::exists(f)) << d;
    EXPECT_EQ(fs::file_size(f), (d == 1950 || d == 2020) ? 1500u : 0u) << d;
  }
  EXPECT_EQ(r.reportFile, root / "ZOHistoryCollection-2026" / "ZPC.txt");
  // Without equal names or outside debuts only the heading is left; the second section is omitted.
  EXPECT_EQ(r.report, "Duplicate Names!\r\n\r\n");
}
