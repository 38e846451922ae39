// The player search over a small player file written for each test: the criteria as the boxes
// give them, who is never listed, the cells, the repairs on the copies and the heading sorts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/RecordFile.h"
#include "reports/PlayerSearch.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// Each test fills `file`, and Search saves it as the league's player file before it runs the
// search, so the rows come from what was read back from disk. The league itself holds only teams
// and positions.
struct SearchFixture : ::testing::Test {
  League league;
  std::vector<PlayerRecord> file;

  SearchFixture() {
    league.LeagueFolder = test::FreshFolder("h-psearch").string() + "/";
    // Only slots 1 and 2 are marked as in the league. Slot 3 gets an abbreviation below but no
    // mark, so a player of team 3 shows that having an abbreviation is not enough to be listed.
    for (int t : {1, 2}) league.TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
    league.TeamTable[1].Abbreviation = "BOS";
    league.TeamTable[2].Abbreviation = "NY ";
    league.TeamTable[3].Abbreviation = "OUT";  // a slot outside the league
    league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  }

  // The defaults come out as round numbers over 10 games: 20.0 minutes, 5.0 rebounds, 3.0 assists
  // and 10.0 points. The reference points into `file`, and a later Add may move the records, so
  // finish with one player before adding the next.
  PlayerRecord& Add(const std::string& first, const std::string& last, int team = 1) {
    PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.SeasonYear = 2010;
    p.Age = 27;
    p.School = "State";
    p.PrimaryPosition = 3;
    StatLine& l = p.Stats[0];
    l.Games = 10;
    l.Minutes = 200;
    l.Rebounds = 50;
    l.Assists = 30;
    l.FieldGoalsMade = 40;
    l.ThreesMade = 5;
    l.FreeThrowsMade = 15;
    file.push_back(p);
    return file.back();
  }

  // `fill` types into the boxes.
  std::vector<PlayerSearchRow> Search(const std::function<void(PlayerSearchBoxes&)>& fill = {}) {
    PlayerSearchBoxes boxes;
    // An empty std::function throws when called, so a search without criteria has to skip it.
    if (fill) fill(boxes);
    // The file is written anew for every search, so changes made to `file` between two searches
    // count.
    SaveRecords(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength, file);
    return RunPlayerSearch(league, ReadSearchCriteria(boxes));
  }

  // Takes the "Last,First" cells in row order, so comparing the result checks the order as well as
  // who was found.
  static std::vector<std::string> Names(const std::vector<PlayerSearchRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.cells[1]);
    return out;
  }
};

using NameList = std::vector<std::string>;

TEST_F(SearchFixture, LastNameBeginsWithTheCriterionWhateverTheCase) {
  Add("John", "Smith");
  Add("Al", "SMITHERS");
  Add("Ed", "Goldsmith");
  Add("Bo", "Sm");
  // Blanks around the criterion are dropped. "Goldsmith" only contains it and "Sm" is shorter than
  // it, so neither matches. Case is ignored for the match but not for the order: capital M comes
  // before small m, which puts SMITHERS ahead of Smith.
  EXPECT_EQ(Names(Search([&](PlayerSearchBoxes& b) { b.Last = " smi "; })), (NameList{"SMITHERS,Al", "Smith,John"}));
  EXPECT_TRUE(Search([&](PlayerSearchBoxes& b) { b.Last = "smithersons"; }).empty());  // longer than any stored name
  // Both boxes must match. All four players went to "State", so the college lets everyone through
  // and the first name decides.
  EXPECT_EQ(Names(Search([&](PlayerSearchBoxes& b) { b.First = "jo"; b.College = "st"; })), (NameList{"Smith,John"}));
}

TEST_F(SearchFixture, RangesOfAgeAndYear) {
  Add("A", "Young").Age = 24;
  Add("B", "Exact").Age = 25;
  Add("C", "Old").Age = 26;
  // Both ends belong to the range: 25 to 25 still finds the player aged 25, while 24 and 26 fall
  // out.
  EXPECT_EQ(Names(Search([&](PlayerSearchBoxes& b) { b.AgeStart = "25"; b.AgeEnd = "25"; })), (NameList{"Exact,B"}));
  // The players of the age searches have the season 2010 and would pass the year criteria below,
  // so they have to go first.
  file.clear();
  Add("A", "Before").SeasonYear = 1999;
  Add("B", "From").SeasonYear = 2000;
  Add("C", "After").SeasonYear = 2015;
  // Without an end year there is no upper limit, so 2015 is found too. The rows come by name, not
  // by year.
  EXPECT_EQ(Names(Search([&](PlayerSearchBoxes& b) { b.YearStart = "2000"; })), (NameList{"After,C", "From,B"}));
  EXPECT_EQ(Names(Search([&](PlayerSearchBoxes& b) { b.YearStart = "2000"; b.YearEnd = "2000"; })), (NameList{"From,B"}));
}

TEST_F(SearchFixture, BoxesThatHoldNoPositiveNumberAreOff) {
  Add("A", "Low").Stats[0].Games = 1;
  Add("B", "High").Stats[0].Games = 60;
  // With the criteria off, even the player with a single game stays listed, which gives 2 rows for
  // each text.
  for (const char* off : {"0", "-3", "abc", "", "  "})
    EXPECT_EQ(Search([&](PlayerSearchBoxes& b) { b.Games = off; b.Points = off; }).size(), 2u) << "box " << off;
  EXPECT_EQ(Names(Search([&](PlayerSearchBoxes& b) { b.Games = "12abc"; })), (NameList{"High,B"}));  // the number it begins with
  PlayerSearchBoxes typed;
  typed.Minutes = " 12.5";
  const PlayerSearchCriteria c = ReadSearchCriteria(typed);
  // The fraction is kept: a minimum rounded to 12 or 13 would fail here.
  EXPECT_DOUBLE_EQ(c.Minutes, 12.5);
}

TEST_F(SearchFixture, PerGameMinimumsCompareTheQuotients) {
  Add("A", "Scorer");  // 20 min, 5 reb, 3 ast, (80 + 15 + 5) / 10 = 10 pts a game
  // A minimum that equals the player's average lets him through.
  EXPECT_EQ(Search([&](PlayerSearchBoxes& b) { b.Minutes = "20"; b.Rebounds = "5"; b.Assists = "3"; b.Points = "10"; }).size(), 1u);
  // From here each box is tried alone and just above the average, so a failure points to one
  // criterion.
  EXPECT_TRUE(Search([&](PlayerSearchBoxes& b) { b.Minutes = "20.1"; }).empty());
  EXPECT_TRUE(Search([&](PlayerSearchBoxes& b) { b.Rebounds = "5.1"; }).empty());
  EXPECT_TRUE(Search([&](PlayerSearchBoxes& b) { b.Assists = "3.1"; }).empty());
  EXPECT_TRUE(Search([&](PlayerSearchBoxes& b) { b.Points = "10.1"; }).empty());
}

TEST_F(SearchFixture, APlayerWithoutGamesShowsHisTotals) {
  PlayerRecord& p = Add("Zero", "Games");
  p.Stats[0].Games = 0;
  // Without games there is nothing to divide by, and the criteria compare the totals: 200 minutes
  // pass a minimum of 150 and 100 points pass a minimum of 100.
  const auto rows = Search([&](PlayerSearchBoxes& b) { b.Minutes = "150"; b.Points = "100"; });
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].cells[6], "0");
  EXPECT_EQ(rows[0].cells[7], "200.0");
  EXPECT_EQ(rows[0].cells[10], "100.0");
  // The games criterion still compares the real count, and 0 is below 1.
  EXPECT_TRUE(Search([&](PlayerSearchBoxes& b) { b.Games = "1"; }).empty());
}

TEST_F(SearchFixture, OnlyLeagueTeamsAndFreeAgentsAreListed) {
  Add("A", "Released", 1005);
  Add("B", "Career", 777);
  Add("C", "Nobody", 0);
  Add("D", "OutOfLeague", 3);
  Add("E", "Free", 999);
  // This player and the next belong to team 1, so only their season years keep them out.
  Add("F", "Old").SeasonYear = 1799;
  Add("G", "Future").SeasonYear = 2051;
  // A name of blanks only is not listed, although team and year are fine.
  Add(" ", " ");
  Add("H", "Listed", 2);
  // No criteria are given, so whoever is missing was left out by the listing rules themselves.
  const auto rows = Search();
  EXPECT_EQ(Names(rows), (NameList{"Free,E", "Listed,H"}));
  EXPECT_EQ(rows[0].cells[4], "FA");
  EXPECT_EQ(rows[1].cells[4], "NY ");
}

TEST_F(SearchFixture, TheRowsCells) {
  PlayerRecord& p = Add(" Larry ", " Bird ");
  p.School = "Indiana State";
  p.PrimaryPosition = 4;
  // Position 0 reads the empty first entry of PositionAbbreviations, which gives an empty cell
  // instead of dropping the player.
  Add("X", "NoPosition").PrimaryPosition = 0;
  const auto rows = Search();
  ASSERT_EQ(rows.size(), 2u);
  // The names lose the blanks around them, while the school cell is filled up with blanks on the
  // right. Comparing the whole array checks each column's place and format at once.
  const std::array<std::string, kPlayerSearchColumns> want{
      "1", "Bird,Larry", "PF", "2010", "BOS", "Indiana State            ", "10", "20.0", "5.0", "3.0", "10.0"};
  EXPECT_EQ(rows[0].cells, want);
  EXPECT_EQ(rows[1].cells[0], "2");
  EXPECT_EQ(rows[1].cells[2], "");
}

TEST_F(SearchFixture, RepairsChangeTheCopiesOnly) {
  PlayerRecord& iron = Add("Iron", "Man");
  // 81 games turn the durability of 3 into 10. The next player, with 80 games and the same rating,
  // keeps his 3 and so marks the border.
  iron.Stats[0].Games = 81;
  iron.DurabilityRating = 3;
  PlayerRecord& eighty = Add("Just", "Eighty");
  eighty.Stats[0].Games = 80;
  eighty.DurabilityRating = 3;
  PlayerRecord& bad = Add("Bad", "Counts");
  bad.Stats[0].FieldGoalsMade = -4;
  bad.Stats[0].ThreesMade = 10001;
  bad.Stats[0].FreeThrowsMade = -2;  // a negative free-throw count stays
  // Saved here and not through Search, so that the bytes can be kept before the search runs and
  // compared with the file afterwards.
  SaveRecords(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength, file);
  const std::string before = ReadWholeFile(LeagueFile(league, kPlayerFile));
  const auto rows = RunPlayerSearch(league, {});
  ASSERT_EQ(rows.size(), 3u);
  // Returns a copy of the row with that name. The name must be among the rows, because the result
  // of the find is dereferenced directly.
  auto row = [&](const std::string& name) {
    return *std::find_if(rows.begin(), rows.end(), [&](const PlayerSearchRow& r) { return r.cells[1] == name; });
  };
  EXPECT_EQ(row("Man,Iron").player.DurabilityRating, 10);
  EXPECT_EQ(row("Eighty,Just").player.DurabilityRating, 3);
  EXPECT_EQ(row("Counts,Bad").player.Stats[0].FieldGoalsMade, 0);
  EXPECT_EQ(row("Counts,Bad").player.Stats[0].ThreesMade, 0);
  EXPECT_EQ(row("Counts,Bad").player.Stats[0].FreeThrowsMade, -2);
  // The points are counted from the repaired copy: 2 * 0 + 0 - 2 = -2, over 10 games -0.2.
  EXPECT_EQ(row("Counts,Bad").cells[10], "-0.2");
  EXPECT_EQ(ReadWholeFile(LeagueFile(league, kPlayerFile)), before);
  // The search reads the file for itself and must not load the league's own player table on the
  // way.
  EXPECT_TRUE(league.PlayerDatabase.empty());
  EXPECT_EQ(league.PlayerCount, 0);
}

TEST(PlayerSearchCorrections, NameKeyedRatings) {
  PlayerRecord p;
  // The blank at the end must not keep the player from matching the entries for "Ann Lee".
  p.FirstName = "Ann ";
  p.LastName = "Lee";
  p.SeasonYear = 1990;
  p.Stats[0].Games = 50;
  p.RealInsidePct = 40;
  // The first entry sets 55 only while the rating is at most 30. The second gives no value: the
  // rating follows from the games, 12 at 50 games and 11 at 49. The third is for another season
  // and must not apply, or the inside rating would end as 60.
  const std::vector<SearchRatingCorrection> list{
      {"Ann Lee", 1990, SearchRatingCorrection::Field::RealInsidePct, 55, 30},
      {"Ann Lee", 1990, SearchRatingCorrection::Field::DefensiveRebound},
      {"Ann Lee", 1991, SearchRatingCorrection::Field::RealInsidePct, 60}};
  RepairSearchCopy(p, list);
  EXPECT_EQ(p.RealInsidePct, 40);  // above 30: the first entry leaves it
  EXPECT_EQ(p.DefensiveReboundRating, 12);
  // 30 is the limit itself and is still replaced. The second call also works the rebound rating
  // out again from 49 games, so 12 becomes 11.
  p.RealInsidePct = 30;
  p.Stats[0].Games = 49;
  RepairSearchCopy(p, list);
  EXPECT_EQ(p.RealInsidePct, 55);
  EXPECT_EQ(p.DefensiveReboundRating, 11);
  EXPECT_TRUE(ShippedSearchCorrections().empty());

  PlayerRecord q;
  q.FirstName = "Bo";
  q.LastName = "Ray";
  ApplyCardOffenseDefaults(q, {{"Bo", "Ray", 45}});
  EXPECT_EQ(q.OffenseRating, 45);
  ApplyCardOffenseDefaults(q, {{"Bo", "Ray", 52}});
  EXPECT_EQ(q.OffenseRating, 45);  // only a rating of 0 takes the default
}

TEST_F(SearchFixture, HeadingSortsByColumnAndButton) {
  struct Case {
    int column;
    bool right, descending;
  };
  // In columns 0, 1, 2, 4 and 5 the left button sorts upwards and the right one downwards. In
  // columns 3, 6 and 10 it is the other way round, so a left click brings the highest number to
  // the top.
  for (const Case c : {Case{0, false, false}, Case{1, true, true}, Case{2, false, false}, Case{4, true, true},
                       Case{5, false, false}, Case{3, false, true}, Case{10, false, true}, Case{10, true, false},
                       Case{6, true, false}})
    EXPECT_EQ(PlayerSearchSortDescending(c.column, c.right), c.descending) << "column " << c.column;

  Add("A", "Low").Stats[0].FieldGoalsMade = 2;      // 2.4 a game
  Add("B", "High").Stats[0].FieldGoalsMade = 100;   // 22.0
  Add("C", "Middle").Stats[0].FieldGoalsMade = 40;  // 10.0
  file[0].School = "Zeta";
  file[1].School = "Alpha";
  auto rows = Search();
  // Compared as text, "10.0" would come before "2.4" and Middle would lead the list.
  SortPlayerSearch(rows, 10, PlayerSearchSortDescending(10, true));
  EXPECT_EQ(Names(rows), (NameList{"Low,A", "Middle,C", "High,B"}));  // numbers, not text
  SortPlayerSearch(rows, 10, PlayerSearchSortDescending(10, false));
  EXPECT_EQ(Names(rows), (NameList{"High,B", "Middle,C", "Low,A"}));
  SortPlayerSearch(rows, 5, PlayerSearchSortDescending(5, false));
  EXPECT_EQ(Names(rows), (NameList{"High,B", "Middle,C", "Low,A"}));  // Alpha, State, Zeta
}

TEST_F(SearchFixture, NoPlayerFileGivesNoRows) {
  // Calls the search directly, since the fixture's Search would first write a player file.
  EXPECT_TRUE(RunPlayerSearch(league, {}).empty());
}

}  // namespace
