// The free-agent grid without its window: who is listed, the cells of each view, the optional
// columns and the heading sort, over a session whose player database is built in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "league/FreeAgentGrid.h"
#include "session/Session.h"

namespace zo {
namespace {

// A session with a small player database in memory, set up so that a player passes every limit
// unless a test changes him. s refers to the object that session owns, so session must stay
// declared before it.
struct GridFixture {
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;

  GridFixture() {
    League& l = s.league;
    // Entry 0 is empty so that position numbers 1 to 5 index the list directly.
    l.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    RulesRecord& r = l.RulesRecord;
    // The draft limits are opened wide, or the rules could drop players before the filter under
    // test sees them.
    r.DraftMinYear = 0, r.DraftMaxYear = 9999, r.DraftMinAge = 0, r.DraftMaxAge = 99;
    r.DraftMinGames = 0, r.DraftMaxGames = 999, r.DraftMinMinutes = 0, r.DraftMaxMinutes = 9999;
    // Slot 0 is no player, so the first Add makes player 1.
    l.PlayerDatabase.resize(1);
  }
  // Appends a free agent and returns a reference to him. The next Add may move the vector's
  // storage, so use the reference at once and fetch the player again through Player(i), which
  // throws on a number out of range. His salary of 1000 is above the floor of 300, so a fill
  // leaves it alone.
  PlayerRecord& Add(std::string last, std::string first = "Jo") {
    PlayerRecord p;
    p.LastName = std::move(last);
    p.FirstName = std::move(first);
    p.TeamNumber = 999;
    p.SeasonYear = 1995;
    p.Age = 24;
    p.PrimaryPosition = 1;
    p.Salary = 1000;
    p.DefenseRatingsMarker = 99;
    s.league.PlayerDatabase.push_back(p);
    s.league.PlayerCount = static_cast<int>(s.league.PlayerDatabase.size()) - 1;
    return s.league.PlayerDatabase.back();
  }
  PlayerRecord& Player(int i) { return s.league.PlayerDatabase.at(static_cast<std::size_t>(i)); }
  // Column 1 holds "Last,First"; the names come in the order of the rows, so comparing them checks
  // the sort as well as the selection.
  std::vector<std::string> Names(const FreeAgentGrid& g) const {
    std::vector<std::string> names;
    for (const auto& row : g.rows()) names.push_back(row[1]);
    return names;
  }
};

TEST(FreeAgentGrid, RatingsViewClampsWhereBasicShowsAsStored) {
  GridFixture f;
  struct Case {
    int offense, passing;
    const char* ratingsOffense;
    const char* ratingsPassing;
  };
  // Offense is shown in tenths, rounded and held to 10: 94 gives 9, 95 gives 10, and 120 would
  // give 12 but shows 10. Passing is not divided, just held to 10, so 12 shows as 10.
  const Case cases[] = {{94, 12, "9", "10"}, {95, 9, "10", "9"}, {120, 10, "10", "10"}};
  for (const Case& c : cases) {
    PlayerRecord& p = f.Add("P" + std::to_string(c.offense));
    p.OffenseRating = static_cast<std::uint8_t>(c.offense);
    p.PassingRating = static_cast<std::uint8_t>(c.passing);
  }
  FreeAgentGrid grid;
  AgentFilters filters;
  filters.view = AgentView::Ratings;
  ASSERT_TRUE(grid.DisplayAgents(f.s, filters, false));
  ASSERT_EQ(grid.ColumnCount(), 19);
  EXPECT_EQ(grid.headings()[5], "  Off");
  EXPECT_EQ(grid.headings()[11], "Pass");
  // Nothing has been sorted, so the rows keep database order and row k belongs to case k.
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(grid.rows()[k][5], cases[k].ratingsOffense) << k;
    EXPECT_EQ(grid.rows()[k][11], cases[k].ratingsPassing) << k;
  }
  filters.view = AgentView::Basic;
  grid.DisplayAgents(f.s, filters, false);
  // The same heading is one column further right in this view, and the stored 12 is shown uncut.
  EXPECT_EQ(grid.headings()[12], "Pass");
  EXPECT_EQ(grid.rows()[0][12], "12");
  // The single-player display follows the Basic view: passing stays 12, while offense 94 is still
  // shown in tenths as 9.
  EXPECT_EQ(DisplayPlayer(f.Player(1), f.s.league.PositionAbbreviations).rows[6].second, "12");
  EXPECT_EQ(DisplayPlayer(f.Player(1), f.s.league.PositionAbbreviations).rows[0].second, "9");
  EXPECT_EQ(DisplayPlayer(f.Player(1), f.s.league.PositionAbbreviations).caption, "Jo P94 PG");
}

TEST(FreeAgentGrid, TendexAndAveragesGuardTheirDivisors) {
  StatLine l;
  l.FieldGoalsMade = 10, l.FieldGoalsAttempted = 20, l.FreeThrowsMade = 4, l.FreeThrowsAttempted = 6;
  l.Rebounds = 8, l.Assists = 4;
  // t = 24 - 10 - 1 + 5 + 8 = 26
  l.Minutes = 40, l.Games = 2;
  EXPECT_DOUBLE_EQ(TendexValue(l), 26.0);
  // The value is per 48 minutes, but less than one such game is not scaled up: 40 minutes left it
  // at 26, while 96 minutes are two games and halve it to 13.
  l.Minutes = 96;
  EXPECT_DOUBLE_EQ(TendexValue(l), 13.0);
  EXPECT_DOUBLE_EQ(AgentAverages(l).MinutesPerGame, 48.0);
  // 10 field goals and 4 free throws make 24 points; 24 x 48 / 96 = 12.
  EXPECT_DOUBLE_EQ(AgentAverages(l).PointsPer48, 12.0);

  GridFixture f;
  // Every divisor is zero for him, so the cells must show plain zeros and not the text of an
  // infinity or a NaN.
  f.Add("Idle");  // no games, no attempts
  FreeAgentGrid grid;
  AgentFilters filters;
  filters.tendex = true;
  grid.DisplayAgents(f.s, filters, false);
  ASSERT_EQ(grid.rows().size(), 1u);
  EXPECT_EQ(grid.rows()[0][6], "0.0");   // minutes a game
  EXPECT_EQ(grid.rows()[0][7], ".000");  // field goals
  EXPECT_EQ(grid.rows()[0][18], "0.0");  // points a game
  // The view's own columns are 0 to 18, and the optional one is added after them.
  EXPECT_EQ(grid.TendexColumn, 19);
  EXPECT_EQ(grid.rows()[0][19], "0.0");
}

TEST(FreeAgentGrid, Per48CellsAreTheAveragesFormattedToOneDecimal) {
  GridFixture f;
  // Minutes and counts that put many quotients on a half (48 x 1 / 320 = 0.15, 40 / 16 = 2.5),
  // with an empty line, a line with no minutes, and a negative count from a damaged record.
  std::vector<StatLine> lines;
  // 11 minute values by 8 counts make 88 lines. Minutes of 0 with counts above 0 test the division
  // by zero.
  for (int minutes : {0, 1, 7, 16, 32, 96, 320, 333, 960, 2901, 32767})
    for (int count : {0, 1, 3, 5, 40, 77, 1000, 32767}) {
      StatLine l;
      l.Minutes = static_cast<std::int16_t>(minutes);
      // The remainder keeps games between 0 and 82; a count of 0 gives lines with minutes but no
      // games.
      l.Games = static_cast<std::int16_t>(count % 83);
      l.Rebounds = l.Assists = static_cast<std::int16_t>(count);
      l.Blocks = static_cast<std::int16_t>(count / 2);
      l.Steals = static_cast<std::int16_t>(count / 3);
      l.Turnovers = static_cast<std::int16_t>(count == 5 ? -5 : count / 5);
      l.PersonalFouls = static_cast<std::int16_t>(count / 7);
      l.FieldGoalsMade = static_cast<std::int16_t>(count / 4);
      lines.push_back(l);
    }
  for (const StatLine& l : lines) f.Add("P").Stats[0] = l;
  // The fixture's limit of 9999 minutes would drop the lines with 32767, and the rows would no
  // longer pair with the lines by index.
  f.s.league.RulesRecord.DraftMaxMinutes = 32767;
  f.s.league.RulesRecord.DraftMaxGames = 32767;
  FreeAgentGrid grid;
  AgentFilters filters;
  filters.view = AgentView::Per48;
  grid.DisplayAgents(f.s, filters, false);
  ASSERT_EQ(grid.rows().size(), lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // The expected cells come from AgentAverages itself, so this checks the formatting and the
    // placing of the values, not the arithmetic behind them.
    const AgentAverageValues a = AgentAverages(lines[k]);
    const auto& row = grid.rows()[k];
    const double expected[] = {a.MinutesPerGame, a.ReboundsPer48, a.AssistsPer48, a.BlocksPer48,
                               a.StealsPer48, a.TurnoversPer48, a.FoulsPer48, a.PointsPer48};
    // Runs parallel to expected: entry c of one belongs to entry c of the other, so a change to
    // either needs the same change in both.
    const std::size_t columns[] = {6, 10, 11, 12, 13, 14, 15, 16};
    for (std::size_t c = 0; c < std::size(columns); ++c)
      EXPECT_EQ(row[columns[c]], Format(expected[c], "#0.0")) << "line " << k << " column " << columns[c];
  }
}

TEST(FreeAgentGrid, SalaryFloorAndOptionalColumnNumbers) {
  GridFixture f;
  f.Add("Cheap").Salary = 250;
  f.Player(1).School = "State";
  FreeAgentGrid grid;
  AgentFilters filters;
  filters.view = AgentView::Statistics;
  filters.salary = true;
  filters.collegeColumn = true;
  grid.DisplayAgents(f.s, filters, false);
  ASSERT_EQ(grid.ColumnCount(), 20);
  // This view's own columns end at 16. Salary adds two, the shown text and the number used for
  // sorting, and the college follows them.
  EXPECT_EQ(grid.SalaryColumn, 17);
  EXPECT_EQ(grid.SalarySortColumn, 18);
  EXPECT_EQ(grid.CollegeColumn, 19);
  // An optional column that is not shown has the number 0, which is free for this use because
  // column 0 belongs to the view itself.
  EXPECT_EQ(grid.TendexColumn + grid.PerColumn + grid.RatingColumn, 0);
  // Filling the grid writes to the session: a salary below 300 is raised in the player's record,
  // not just in the cell. Salaries are in thousands, so 300 is shown as 300,000.
  EXPECT_EQ(f.Player(1).Salary, 300);
  EXPECT_EQ(grid.rows()[0][17], "300,000");
  EXPECT_EQ(grid.rows()[0][18], "300");
  EXPECT_EQ(grid.rows()[0][19], " State" + std::string(20, ' '));
  EXPECT_EQ(grid.headings()[17], "       Salary");
  // Width 0 keeps the sorting number out of sight while its cells stay in the rows.
  EXPECT_EQ(grid.designWidths()[18], 0);
  // A salary not shown is raised all the same.
  f.Add("Cheaper").Salary = 10;
  grid.DisplayAgents(f.s, AgentFilters{}, false);
  EXPECT_EQ(f.Player(2).Salary, 300);
}

TEST(FreeAgentGrid, WidthsScaleAndShortHeadingsNarrow) {
  GridFixture f;
  FreeAgentGrid grid;
  // No player has been added; the columns are laid out all the same.
  grid.DisplayAgents(f.s, AgentFilters{}, false);
  struct Case {
    // The width of each column for two grid widths. At 12500 it is the design width less any
    // narrowing, and at 25000 it is twice that: 500 - 50 = 450, then 900.
    int column, at12500, at25000;
  };
  // "   Min" 500-50, " Defense" 1700, "DTo" 470-50, "Dur" 460-150, "  Avg" 460-50.
  for (const Case& c : {Case{6, 450, 900}, Case{13, 1700, 3400}, Case{16, 420, 840}, Case{17, 310, 620}, Case{18, 410, 820},
                        Case{1, 1550, 3100}}) {
    EXPECT_EQ(grid.Width(c.column, 12500), c.at12500) << c.column;
    EXPECT_EQ(grid.Width(c.column, 25000), c.at25000) << c.column;
  }
}

TEST(FreeAgentGrid, FiltersInOrder) {
  GridFixture f;
  f.Add("Smith", "John");                          // 1
  f.Add("Smithers", "Al").SeasonYear = 1989;       // 2
  f.Add("smitty", "Jo").Age = 26;                  // 3
  f.Add("Jones", "Joe").PrimaryPosition = 3;       // 4
  // Jones is a forward first and a guard second, so he can show whether a group filter looks at
  // the second position.
  f.Player(4).SecondaryPosition = 2;
  f.Add("Jordan", "Mo").PrimaryPosition = 5;       // 5
  f.Add("Gone", "Now").TeamNumber = 12;            // 6: not a free agent
  struct Case {
    const char* what;
    AgentFilters filters;
    std::vector<std::string> names;
  };
  // Starts from default filters, so each case states just what it changes.
  auto with = [](auto set) {
    AgentFilters a;
    set(a);
    return a;
  };
  // A search without a comma matches the start of the last name; with one, "Smith,Jo" needs the
  // whole last name, which leaves out Smithers, and the start of the first name. A limit that is
  // out of range or not a number is switched off instead of listing nobody. First year 1990 drops
  // Smithers of 1989, and maximum age 25 drops smitty at 26. Positions 6 and 7 are groups: guards
  // take 1 or 2, and forwards include 3.
  const Case cases[] = {
      {"three letters, any case", with([](AgentFilters& a) { a.search = "Smi"; }),
       {"Smith,John", "Smithers,Al", "smitty,Jo"}},
      {"a leading blank lists nobody", with([](AgentFilters& a) { a.search = " Smi"; }), {}},
      {"blanks alone do not filter", with([](AgentFilters& a) { a.search = "   "; }),
       {"Smith,John", "Smithers,Al", "smitty,Jo", "Jones,Joe", "Jordan,Mo"}},
      {"last name and first letters", with([](AgentFilters& a) { a.search = "Smith,Jo"; }), {"Smith,John"}},
      {"first year 1869 is off", with([](AgentFilters& a) { a.firstYear = "1869"; a.search = "Smi"; }),
       {"Smith,John", "Smithers,Al", "smitty,Jo"}},
      {"first year 2101 is off", with([](AgentFilters& a) { a.firstYear = "2101"; a.search = "Smi"; }),
       {"Smith,John", "Smithers,Al", "smitty,Jo"}},
      {"first year 1990", with([](AgentFilters& a) { a.firstYear = "1990"; a.search = "Smi"; }),
       {"Smith,John", "smitty,Jo"}},
      {"max age 0 is off", with([](AgentFilters& a) { a.maxAge = "0"; a.search = "Smi"; }),
       {"Smith,John", "Smithers,Al", "smitty,Jo"}},
      {"max age letters are off", with([](AgentFilters& a) { a.maxAge = "old"; a.search = "Smi"; }),
       {"Smith,John", "Smithers,Al", "smitty,Jo"}},
      {"max age 25", with([](AgentFilters& a) { a.maxAge = "25"; a.search = "Smi"; }), {"Smith,John", "Smithers,Al"}},
      {"guards keep a secondary 2", with([](AgentFilters& a) { a.position = 6; a.search = "Jo"; }), {"Jones,Joe"}},
      {"forwards", with([](AgentFilters& a) { a.position = 7; }), {"Jones,Joe"}},
      {"centres", with([](AgentFilters& a) { a.position = 5; }), {"Jordan,Mo"}},
  };
  for (const Case& c : cases) {
    // A new grid for each case, so no earlier list or sort can affect the result.
    FreeAgentGrid grid;
    grid.DisplayAgents(f.s, c.filters, false);
    EXPECT_EQ(f.Names(grid), c.names) << c.what;
  }
}

TEST(FreeAgentGrid, ComboSearchAccumulatesUntilRefresh) {
  GridFixture f;
  f.Add("Smith");
  f.Add("Jones");
  f.Add("Brown");
  FreeAgentGrid grid;
  AgentFilters a;
  a.combo = true;
  a.search = "Smi";
  // The last argument asks for the search to be run. While combo is on, a call with false returns
  // false and leaves the grid as it was.
  ASSERT_TRUE(grid.DisplayAgents(f.s, a, true));
  EXPECT_EQ(f.Names(grid), (std::vector<std::string>{"Smith,Jo"}));
  // A drafted player stays listed, and a filter change alone does nothing.
  f.Player(1).TeamNumber = 3;
  a.search = "Jon";
  a.view = AgentView::Ratings;
  EXPECT_FALSE(grid.DisplayAgents(f.s, a, false));
  EXPECT_EQ(grid.ColumnCount(), 19);
  // Both views have 19 columns, so the heading is what shows that the change to Ratings was not
  // applied: it would read "  Off" here.
  EXPECT_EQ(grid.headings()[5], "   G");
  ASSERT_TRUE(grid.DisplayAgents(f.s, a, true));
  // Smith neither matches "Jon" nor is a free agent now; he stays because an earlier search found
  // him.
  EXPECT_EQ(f.Names(grid), (std::vector<std::string>{"Smith,Jo", "Jones,Jo"}));
  // Holds the players carried over from before the latest search, so Jones, player 2, is not in it
  // yet.
  EXPECT_EQ(grid.PreviousAgents(), (std::set<int>{1}));
  // Unticked: afresh.
  a.combo = false;
  // With combo off a call with false fills the grid again from the filters alone, and the carried
  // players are forgotten.
  grid.DisplayAgents(f.s, a, false);
  EXPECT_EQ(f.Names(grid), (std::vector<std::string>{"Jones,Jo"}));
  EXPECT_TRUE(grid.PreviousAgents().empty());
}

TEST(FreeAgentGrid, HeadingSortNewColumnDescendsSameReversesSalaryByNumber) {
  GridFixture f;
  f.Add("Aa").Age = 22;
  f.Player(1).Salary = 900;
  f.Add("Bb").Age = 30;
  f.Player(2).Salary = 10000;
  f.Add("Cc").Age = 25;
  f.Player(3).Salary = 2000;
  FreeAgentGrid grid;
  AgentFilters a;
  a.salary = true;
  grid.DisplayAgents(f.s, a, false);
  EXPECT_EQ(f.Names(grid), (std::vector<std::string>{"Aa,Jo", "Bb,Jo", "Cc,Jo"})) << "pool order before a click";
  // Column 4 is the age. The first click on a heading sorts from high to low, 30, 25, 22, and a
  // second click on the same one turns the order round.
  grid.ClickHeading(4);
  EXPECT_EQ(f.Names(grid), (std::vector<std::string>{"Bb,Jo", "Cc,Jo", "Aa,Jo"}));
  grid.ClickHeading(4);
  EXPECT_EQ(f.Names(grid), (std::vector<std::string>{"Aa,Jo", "Cc,Jo", "Bb,Jo"}));
  // "10,000,000" would sort as text below "900,000": the hidden column holds the number.
  grid.ClickHeading(grid.SalaryColumn);
  // The click names the shown column, but the grid remembers the hidden one, so later fills sort
  // by number too.
  EXPECT_EQ(grid.sortColumn(), grid.SalarySortColumn);
  EXPECT_EQ(f.Names(grid), (std::vector<std::string>{"Bb,Jo", "Cc,Jo", "Aa,Jo"}));
  // A fill sorts again on the column chosen.
  f.Player(1).Salary = 50000;
  grid.DisplayAgents(f.s, a, false);
  // 50000 is now the highest salary, so player 1 comes first without another click.
  EXPECT_EQ(f.Names(grid).front(), "Aa,Jo");
}

TEST(FreeAgentGrid, DefenseTextListsEachPositionWithItsRating) {
  GridFixture f;
  PlayerRecord& p = f.Add("Two");
  // The third position repeats the first, to show that repeats are not merged.
  p.PrimaryPosition = 1, p.SecondaryPosition = 2, p.SpotPosition = 1;
  const std::string text = DefenseText(p, f.s.league.PositionAbbreviations);
  // A search backwards from 0 can match at the very start or not at all, so this tests that the
  // text begins with the first position.
  EXPECT_EQ(text.rfind(" PG ", 0), 0u) << text;
  EXPECT_NE(text.find(" SG "), std::string::npos) << text;
  // The first entry fills places 0 to 3. Starting at 3 skips it but still finds a later entry that
  // shares its closing blank.
  EXPECT_NE(text.find(" PG ", 3), std::string::npos) << "a position twice is listed twice: " << text;
  FreeAgentGrid grid;
  grid.DisplayAgents(f.s, AgentFilters{}, false);
  EXPECT_EQ(grid.rows()[0][3], "PG-SG-PG");
  EXPECT_EQ(grid.rows()[0][13], text);
}

}  // namespace
}  // namespace zo
