// The card's History tab over a small encyclopedia written for the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "session/Session.h"
#include "teams/CareerHistory.h"

namespace zo {
namespace {

// One season as the tests spell it out. The defaults give 40 of 80 field goals over 10 games, so a
// case names just the numbers it is about.
struct Season {
  const char* first;
  const char* last;
  int year, team, age;
  int games = 10, fgm = 40, fga = 80, high = 20;
};

// `index` lives as long as the test, so what one Build call has read is still there for the next;
// the rebuild test depends on that. `s` refers into `owned` and has to stay declared after it.
struct CareerHistoryFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& s = *owned;
  PlayerRecord player;
  CareerHistoryIndex index;

  CareerHistoryFixture() {
    s.league.TeamTable[5].Abbreviation = "CHI";
    // 2024 - 27 puts his birth year at 1997, the figure that the ages of the file's seasons are
    // held against.
    player = Record({"John", "Smith", 2024, 5, 27, 20, 100, 200, 31});
    Choose(1, "h-card2-history-a.zen");
  }

  static PlayerRecord Record(const Season& x) {
    PlayerRecord p;
    p.FirstName = x.first;
    p.LastName = x.last;
    p.SeasonYear = static_cast<std::int16_t>(x.year);
    p.TeamNumber = static_cast<std::int16_t>(x.team);
    p.Age = static_cast<std::uint8_t>(x.age);
    // The remainder keeps the text short: 777 becomes "T77" and 1000 becomes "T0". The player's
    // own record gets "T5", but his row has to show "CHI" from the team table, so the two sources
    // can be told apart.
    p.SeasonTeamAbbreviation = "T" + std::to_string(x.team % 100);
    for (StatLine& l : p.Stats) {
      l.Games = static_cast<std::int16_t>(x.games);
      l.FieldGoalsMade = static_cast<std::int16_t>(x.fgm);
      l.FieldGoalsAttempted = static_cast<std::int16_t>(x.fga);
    }
    p.Stats[0].Games = 1;  // the real-life line tells itself apart
    // The grid's high comes from entry 1. The 99 in entry 0 would show up in the high column if
    // the wrong entry were read. Rebounds get half the points high, so 44 gives 22.
    p.HighPoints = {99, static_cast<std::uint8_t>(x.high)};
    p.HighStats[1].Rebounds = static_cast<std::int16_t>(x.high / 2);
    return p;
  }

  // `k` counts from 1, as CurrentEncyclopedia stores it, while the array of names counts from 0.
  void Choose(int k, const std::string& name) {
    s.settings.SettingsRecord.EncyclopediaNames[static_cast<std::size_t>(k - 1)] = name;
    s.settings.SettingsRecord.CurrentEncyclopedia = static_cast<std::uint8_t>(k);
  }

  void Write(const std::string& name, const std::vector<Season>& seasons) {
    const std::filesystem::path path = SafePathInFolder(DataRoot(), name);
    // Without the removal a shorter list would leave the last records of an earlier write in
    // place. Records are numbered from 1, so seasons[0] becomes record 1.
    std::filesystem::remove(path);
    RecordFile file(path, PlayerRecord::kFileLength);
    for (std::size_t k = 0; k < seasons.size(); ++k) file.Write(static_cast<long long>(k) + 1, Record(seasons[k]));
  }

  // Takes the player, settings and index as they stand, so a test can change one of them between
  // two calls and compare the results.
  CareerHistory Build(CareerHistoryChoice choice = {}, const CareerNamePairs& pairs = {}) {
    return BuildCareerHistory(s, player, index, pairs, choice);
  }

  static std::vector<std::string> Column(const CareerHistory& h, int c) {
    std::vector<std::string> out;
    // Row 0 holds the headers and is skipped. The total row stays in, which is why the expected
    // year columns end in an empty string.
    for (int r = 1; r < h.grid.rows; ++r) out.push_back(h.grid.at(r, c));
    return out;
  }
};

TEST_F(CareerHistoryFixture, WithoutSeasonsTheTotalIsTheCurrentRow) {
  const CareerHistory h = Build();
  ASSERT_EQ(h.grid.rows, 3);
  EXPECT_EQ(h.recordsCaption, "Records Found: 0");
  EXPECT_EQ(h.encyclopediaCaption, "Encyclopedia: h-card2-history-a.zen");
  EXPECT_EQ(h.grid.at(1, 0), "2024");
  EXPECT_EQ(h.grid.at(1, 1), "CHI");
  EXPECT_EQ(h.grid.at(2, 1), "TOT");
  // With a single season the total repeats it from column 2 on: 100 of 200 is .500, and 200 points
  // over 20 games are 10.0.
  for (int c = 2; c < h.grid.cols; ++c) EXPECT_EQ(h.grid.at(2, c), h.grid.at(1, c)) << c;
  EXPECT_EQ(h.grid.at(1, 7), ".500");
  EXPECT_EQ(h.grid.at(1, 23), "10.0");
  const std::pair<int, const char*> headers[] = {{2, "     G"}, {4, "    Min"}, {7, " FG%"}, {14, "  Off"},
                                                 {15, "  Reb"}, {21, " DQ"},    {23, " Avg"}, {24, "High"}};
  for (const auto& [c, text] : headers) EXPECT_EQ(h.grid.at(0, c), text) << c;
  // A hidden column keeps its place and its value, so the column numbers do not shift; the totals
  // test reads the attempts from hidden column 6.
  for (int c : {3, 6, 9, 12}) EXPECT_TRUE(h.hidden[static_cast<std::size_t>(c)]) << c;
  EXPECT_FALSE(h.hidden[7]);
  player.TeamNumber = 999;
  EXPECT_EQ(Build().grid.at(1, 1), "FA");
}

// A season's birth year is its year minus the age. 2022 - 25 = 1997 matches the player, 2023 - 22
// = 2001 is four off and passes, 2019 - 17 = 2002 is five off and fails. 2016 - 10 = 2006 would
// fail too, but at that age the years are not compared.
TEST_F(CareerHistoryFixture, WhichSeasonsShow) {
  Write("h-card2-history-a.zen",
        {
            {"JOHN", "SMITH", 2022, 7, 25},    // shown
            {"John", "Smith", 2024, 7, 27},    // the same year with another team: shown
            {"John", "Smith", 2024, 5, 27},    // his current season: the row from his record
            {"John", "Smith", 2019, 7, 17},    // born five years later: another man
            {"John", "Smith", 2016, 7, 10},    // under 15: the name decides
            {"John", "Smith", 2021, 0, 24},    // teams outside 1..720 never
            {"John", "Smith", 2021, 777, 24},
            {"John", "Smith", 2021, 999, 24},
            {"John", "Smith", 2021, 1000, 24},
            {"John", "Smithers", 2021, 7, 24},  // another name
            {"John", "Smith", 2026, 7, 29},    // a later season
            {"John", "Smith", 2023, 7, 22},    // born 2001, four years apart: shown
        });
  const CareerHistory all = Build();
  EXPECT_EQ(Column(all, 0), (std::vector<std::string>{"2016", "2022", "2023", "2024", "2024", "2026", ""}));
  // Six seasons show but five are counted, because the row from his own record is not a found one.
  // The file's season of the same year and team is dropped, or 2024 with team 5 would appear
  // twice.
  EXPECT_EQ(all.recordsCaption, "Records Found: 5");
  // With the flag set, the other 2024 season and the one of 2026 go as well. That leaves three
  // found seasons and his own row last, at row 4.
  const CareerHistory previous = Build({2, true});
  EXPECT_EQ(Column(previous, 0), (std::vector<std::string>{"2016", "2022", "2023", "2024", ""}));
  EXPECT_EQ(previous.grid.at(4, 1), "CHI");
  EXPECT_EQ(previous.recordsCaption, "Records Found: 3");
}

TEST_F(CareerHistoryFixture, TotalsSumTakeTheHighsAndRateFromTotals) {
  // Added to his current season this makes 10 + 20 = 30 games, 30 + 100 = 130 made and 40 + 200 =
  // 240 attempts. Its high of 44 beats his 31.
  Write("h-card2-history-a.zen", {{"John", "Smith", 2023, 7, 26, 10, 30, 40, 44}});
  const CareerHistory h = Build();
  ASSERT_EQ(h.grid.rows, 4);
  const int total = 3;
  EXPECT_EQ(h.grid.at(total, 2), "30");    // games
  EXPECT_EQ(h.grid.at(total, 5), "130");   // field goals made
  EXPECT_EQ(h.grid.at(total, 6), "240");   // attempts, in a hidden column
  EXPECT_EQ(h.grid.at(total, 7), ".542");  // 130 / 240, not the mean of .750 and .500
  EXPECT_EQ(h.grid.at(total, 22), "260");
  EXPECT_EQ(h.grid.at(total, 23), "8.7");  // 260 points over 30 games
  EXPECT_EQ(h.grid.at(total, 24), "44");   // the highest, not the sum
  EXPECT_EQ(h.grid.at(total, 25), "22");
  // The real-life lines: one game a season; the highs stay the replay ones.
  const CareerHistory real = Build({1, false});
  // Record gives Stats[0] one game per season, so 1 + 1 = 2 shows that this choice sums that line.
  EXPECT_EQ(real.grid.at(total, 2), "2");
  EXPECT_EQ(real.grid.at(total, 24), "44");
}

TEST_F(CareerHistoryFixture, NamePairsFindTheOtherName) {
  Write("h-card2-history-a.zen", {{"Johnny", "Smyth", 2020, 7, 23}, {"John", "Smith", 2021, 7, 24}});
  // One pair comes out of this text: the comment, the blank line and the line without a comma
  // yield nothing. The doubled space in "John  Smith" must not keep the name from matching.
  const CareerNamePairs pairs = ParseCareerNamePairs("# a comment\nJohnny Smyth, John  Smith\n\nno comma here\n");
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(Build({}, pairs).recordsFound, 2);
  EXPECT_EQ(Build().recordsFound, 1);
  // The same pair has to work from its other side, with the player now carrying the first name of
  // the two.
  player.FirstName = "Johnny";
  player.LastName = "Smyth";
  EXPECT_EQ(Build({}, pairs).recordsFound, 2);
}

TEST_F(CareerHistoryFixture, AnotherEncyclopediaRebuildsTheIndex) {
  Write("h-card2-history-a.zen", {{"John", "Smith", 2020, 7, 23}});
  Write("h-card2-history-b.zen", {{"John", "Smith", 2018, 7, 21}, {"John", "Smith", 2019, 7, 22}});
  EXPECT_EQ(Build().recordsFound, 1);
  EXPECT_EQ(Build().recordsFound, 1);
  // The second call found the same file unchanged, so the index was not built again.
  EXPECT_EQ(index.builds, 1);
  Choose(2, "h-card2-history-b.zen");
  EXPECT_EQ(Build().recordsFound, 2);
  EXPECT_EQ(index.builds, 2);
  // The file grown in place is read again.
  Write("h-card2-history-b.zen", {{"John", "Smith", 2018, 7, 21}, {"John", "Smith", 2019, 7, 22},
                                  {"John", "Smith", 2020, 7, 23}});
  // The encyclopedia's name is the same as before, so the index cannot go by the name alone.
  EXPECT_EQ(Build().recordsFound, 3);
}

}  // namespace
}  // namespace zo
