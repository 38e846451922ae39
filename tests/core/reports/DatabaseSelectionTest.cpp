// The player database list without its window: who is listed, the team list and its team set,
// the table's lazily worked-out rows, the heading sort and the remembered one, and the list's
// View/Print text (golden file beside this test; ZO_UPDATE_GOLDEN=1 writes it anew, to be read
// through before committing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CsvExport.h"
#include "data/League.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "data/SettingsFile.h"
#include "data/TeamIdentity.h"
#include "reports/DatabaseSelection.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

// Builds a small league and its settings in memory and calls the list functions on them directly.
// The path runs one way: records added to the player database go through SelectPlayers, which
// returns their positions in that database. DatabaseTable::Build takes those positions, and cells,
// sorting, printed lines and the CSV grid are then read from the table. The fixture's session
// holds the league and settings that these steps share, while DatabaseListState carries the last
// result and sort direction between calls. Players must be in place before the selection and the
// build, and a table must be built before it is read or sorted.
struct ListFixture {
  // The sort and the View/Print save the settings: into a data root of their own, never the
  // one the program's other tests read their settings from.
  test::ScopedDataRoot root{"h-database-list"};
  // Members are initialised in declaration order, so s and league can bind to the session made
  // here. Moving either reference above this line would bind it through a pointer that is not set
  // yet.
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  League& league = s.league;
  DatabaseListState state;

  ListFixture() {
    // Positions count from 1, so entry 0 is a blank filler: PrimaryPosition 1 shows "PG" and 5
    // shows "C".
    league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    // 12 minutes times 4 periods make 48, the figure behind the "Per 48" choice and the per-48
    // minimums below.
    league.RulesRecord.MinutesPerPeriod = 12;
    league.RulesRecord.PeriodsPerGame = 4;
    for (int t = 1; t <= 720; ++t) league.Structure.TeamDivisions[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(DivisionOfSlot(t));
    // The trailing blanks are deliberate input: the team list is expected to show "Division 1"
    // without them, although it shows a city with its padding.
    for (int d = 0; d < 36; ++d) league.RulesRecord.DivisionNames[static_cast<std::size_t>(d)] = "Division " + std::to_string(d + 1) + "    ";
    Team(1, "Boston", "BOS");
    Team(2, "Atlanta", "ATL");
    Team(13, "Chicago", "CHI");
    Team(433, "Denver", "DEN");
    // Position 0 is kept as an unused record, so the first player added becomes number 1 and a 0
    // can mean "no player".
    league.PlayerDatabase.resize(1);
    SettingsRecord& r = s.settings.SettingsRecord;
    r.PlayerReportNames[2] = "Basic";
    // Thirteen column codes for report 2, stored from column 1 on. With no optional columns in
    // front they fill table columns 3 to 15, so the first code, the games played, is found in
    // column 3.
    const int basic[] = {1, 3, 6, 9, 12, 13, 16, 17, 18, 19, 20, 22, 45};
    int c = 1;
    for (int code : basic) r.PlayerReportColumn(2, c++) = static_cast<std::int16_t>(code);
  }
  void Team(int slot, const std::string& city, const std::string& abbreviation) {
    TeamRecord& t = league.TeamTable[static_cast<std::size_t>(slot)];
    t.InLeague = 1;
    t.City = city;
    t.Abbreviation = abbreviation;
  }
  // Appends a listable player: a name, a team in the league, a season within range and a record
  // number above 0. The reference points into a vector, so a later Add may move the records and
  // leave it dangling. Finish writing to one player before adding the next, as the tests here do.
  PlayerRecord& Add(const std::string& last, const std::string& first = "Jo", int team = 1) {
    PlayerRecord p;
    p.LastName = last;
    p.FirstName = first;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.SeasonYear = 2000;
    p.PrimaryPosition = 1;
    // With this marker the stored defense ratings count as already worked out. The defense test
    // sets it to 0 to get the other path.
    p.DefenseRatingsMarker = 99;
    // Taken before the push, so the number equals the position the record is about to get: with
    // only the filler present the size is 1 and the first player is 1.
    p.RecordNumber = static_cast<std::int16_t>(league.PlayerDatabase.size());
    league.PlayerDatabase.push_back(p);
    league.PlayerCount = static_cast<int>(league.PlayerDatabase.size()) - 1;
    return league.PlayerDatabase.back();
  }
  PlayerRecord& Player(int i) { return league.PlayerDatabase[static_cast<std::size_t>(i)]; }
  // Marks slots 1 to 720 and leaves free agents off, so players with team 999, 0 or a negative
  // number stay out unless a test asks for them.
  DatabaseFilters AllTeams() const {
    DatabaseFilters f;
    for (int t = 1; t <= 720; ++t) f.teams[static_cast<std::size_t>(t)] = 1;
    return f;
  }
  std::vector<int> Select(const DatabaseFilters& f, int line = 1, const std::vector<int>& previous = {}) const {
    return SelectPlayers(league, f, line, previous);
  }
};

// Each case lists three players just below, at and above one minimum and expects the last two, so
// a comparison that shut out the exact value would fail here.
TEST(DatabaseSelection, MinimumsListTheExactValue) {
  struct Case {
    const char* what;
    std::function<void(DatabaseFilters&)> filter;
    std::function<void(StatLine&, int)> line;  // the player's line for a value at the minimum + k
  };
  // The amounts are picked to land exactly on the minimum. 100 field goals in 10 games are 200
  // points, or 20.0 a game, and a free throw count of -1 makes that 19.9. 50 assists in 480
  // minutes are 5.0 per 48, and 49 are 4.9. For points, k = 0 and k = 1 give the same line.
  const Case cases[] = {
      {"games", [](DatabaseFilters& f) { f.minimumGames = "10"; }, [](StatLine& s, int k) { s.Games = 10 + k; }},
      {"minutes", [](DatabaseFilters& f) { f.minimumMinutes = "300"; }, [](StatLine& s, int k) { s.Minutes = 300 + k; }},
      {"points a game",
       [](DatabaseFilters& f) { f.minimumStat = 1, f.minPoints = "20"; },
       [](StatLine& s, int k) { s.Games = 10, s.FieldGoalsMade = 100, s.FreeThrowsMade = k < 0 ? -1 : 0; }},
      {"rebounds in total",
       [](DatabaseFilters& f) { f.minimumStat = 0, f.minRebounds = "50"; },
       [](StatLine& s, int k) { s.Rebounds = 50 + k; }},
      {"assists per 48",
       [](DatabaseFilters& f) { f.minimumStat = 2, f.minAssists = "5"; },
       [](StatLine& s, int k) { s.Minutes = 480, s.Assists = 50 + k; }},
      {"blocks a game",
       [](DatabaseFilters& f) { f.minimumStat = 1, f.minBlocks = "1.5"; },
       [](StatLine& s, int k) { s.Games = 2, s.Blocks = 3 + k; }},
      {"steals a game",
       [](DatabaseFilters& f) { f.minimumStat = 1, f.minSteals = "2"; },
       [](StatLine& s, int k) { s.Games = 2, s.Steals = 4 + k; }},
      {"minutes a game",
       [](DatabaseFilters& f) { f.minimumStat = 1, f.minMinutes = "30"; },
       [](StatLine& s, int k) { s.Games = 2, s.Minutes = 60 + k; }},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the players numbered 1 to 3 and lets no earlier stat line
    // or filter reach the next case.
    ListFixture x;
    for (int k : {-1, 0, 1}) c.line(x.Add("P" + std::to_string(k + 1)).Stats[0], k);
    DatabaseFilters f = x.AllTeams();
    c.filter(f);
    EXPECT_EQ(x.Select(f), (std::vector<int>{2, 3})) << c.what;
  }
}

// A per-game average cannot be worked out for a player with 0 games, so those six minimums let him
// through. The separate games box compares the count itself, and 0 is below 1.
TEST(DatabaseSelection, PerGameWithoutGamesPassesTheSixMinimumsButNotTheGamesBox) {
  ListFixture x;
  x.Add("Idle");  // no games, nothing else
  DatabaseFilters f = x.AllTeams();
  f.minimumStat = 1;
  f.minMinutes = f.minPoints = f.minRebounds = f.minAssists = f.minBlocks = f.minSteals = "5";
  EXPECT_EQ(x.Select(f), (std::vector<int>{1}));
  f.minimumGames = "1";
  EXPECT_TRUE(x.Select(f).empty());
  // "Season Total" measures the totals themselves, and no choice measures nothing.
  f.minimumGames.clear();
  // Now 0 points, rebounds and so on are compared with 5 as plain totals, and the same player
  // drops out.
  f.minimumStat = 0;
  EXPECT_TRUE(x.Select(f).empty());
  f.minimumStat = -1;
  EXPECT_EQ(x.Select(f), (std::vector<int>{1}));
}

// A year outside 1870 to 2100 in a box sets no bound. "1869" as first year therefore still lists a
// season of 1850, while "1870" shuts out 1869. Both bounds are inclusive, as "2000" to "2000"
// shows, and "19x" gives no usable year.
TEST(DatabaseSelection, YearBoxesBindOnlyFrom1870To2100) {
  const struct {
    const char* first;
    const char* last;
    int year;
    bool listed;
  } cases[] = {{"1869", "", 1850, true},  {"1870", "", 1869, false}, {"2101", "", 2000, true},
               {"", "2101", 2050, true},  {"", "1870", 1900, false}, {"", "2100", 2050, true},
               {"", "", 1800, true},      {"2000", "2000", 2000, true}, {"2001", "", 2000, false},
               {"", "1999", 2000, false}, {"19x", "", 1850, true}};
  for (const auto& c : cases) {
    ListFixture x;
    x.Add("Year").SeasonYear = static_cast<std::int16_t>(c.year);
    DatabaseFilters f = x.AllTeams();
    f.firstYear = c.first;
    f.lastYear = c.last;
    EXPECT_EQ(x.Select(f).size(), c.listed ? 1u : 0u) << c.first << "/" << c.last << " " << c.year;
  }
  // Seasons outside 1800..2050 are never listed.
  ListFixture x;
  // The year boxes are blank here, so it is the fixed season range that drops both players, each
  // one year outside it.
  x.Add("Old").SeasonYear = 1799;
  x.Add("Late").SeasonYear = 2051;
  EXPECT_TRUE(x.Select(x.AllTeams()).empty());
}

// Stored names are compared without their outer blanks, but a blank typed after a letter counts.
// "jones " finds nothing because the stored name ends at the "s", and "jo " finds "Jo Jo" but not
// "Joe". A box of blanks alone filters nothing, and a prefix longer than the stored name cannot
// match.
TEST(DatabaseSelection, NamePrefixesIgnoreCaseAndKeepATypedBlank) {
  ListFixture x;
  x.Add("Johnson", "Magic");
  x.Add("  Jones  ", "Jo Jo");
  x.Add("Smith", "Joe");
  const struct {
    const char* first;
    const char* last;
    const char* college;
    std::vector<int> listed;
  } cases[] = {{"", "jo", "", {1, 2}},   {"", "JOHN", "", {1}},      {"", "jones ", "", {}},
               {"jo ", "", "", {2}},     {"jo", "", "", {2, 3}},     {"   ", "", "", {1, 2, 3}},
               {"", "Johnsonville", "", {}}, {"", "", "state", {3}}, {"", "", "STATE U", {}}};
  // Only the third player gets a school, so the college cases can tell him from the two whose
  // school is blank.
  x.Player(3).School = "State";
  for (const auto& c : cases) {
    DatabaseFilters f = x.AllTeams();
    f.firstName = c.first;
    f.lastName = c.last;
    f.college = c.college;
    EXPECT_EQ(x.Select(f), c.listed) << "'" << c.first << "' '" << c.last << "' '" << c.college << "'";
  }
}

// Each of the first five records breaks one condition: a team number of 1005, -3 or 0, an empty
// name, or record number 0. The other two are ordinary and must come through.
TEST(DatabaseSelection, RecordsThatAreNeverListed) {
  ListFixture x;
  x.Add("Released", "Jo", 1005);
  x.Add("Negative", "Jo", -3);
  x.Add("Nobody", "Jo", 0);
  x.Add("", "");  // no name
  x.Add("NoRecord").RecordNumber = 0;
  x.Add("Center").PrimaryPosition = 5;
  x.Add("Listed");
  DatabaseFilters f = x.AllTeams();
  // Switched on to show that 1005, -3 and 0 do not pass as free agents either; that team number is
  // 999.
  f.freeAgents = true;
  EXPECT_EQ(x.Select(f), (std::vector<int>{6, 7}));
  f.position = 5;
  EXPECT_EQ(x.Select(f), (std::vector<int>{6}));

  // The released player's record is left as it is, also by a row that shows him.
  DatabaseTable table;
  // Build shows whatever positions it is handed and does not filter again, which is how these two
  // players reach a row at all.
  table.Build(x.league, x.s.settings.SettingsRecord, 2, {}, 1, {1, 2});
  EXPECT_EQ(table.Cell(1, 2), "   ");  // counted as team 0, whose abbreviation is blank
  EXPECT_EQ(x.Player(1).TeamNumber, 1005);
  EXPECT_EQ(x.Player(2).TeamNumber, -3);
}

// Follows state.result through a combined search. With combo on, a refresh joins the new matches
// to the earlier result, in database order and without duplicates: {1, 3} plus Baker at 2 gives
// {1, 2, 3}.
TEST(DatabaseSelection, ComboSearchKeepsTheEarlierRowsUntilRefresh) {
  ListFixture x;
  x.Add("Adams");
  x.Add("Baker");
  x.Add("Allen");
  x.Add("Brown");
  DatabaseTable table;
  DatabaseFilters f = x.AllTeams();
  f.lastName = "a";
  // The return value tells whether the table was rebuilt. The last flag is the Refresh press;
  // without combo the build happens even when it is false.
  ASSERT_TRUE(DisplayDatabaseData(x.s, x.state, f, 2, {}, 1, false, table));
  EXPECT_EQ(x.state.result, (std::vector<int>{1, 3}));

  f.combo = true;
  f.lastName = "ba";
  EXPECT_FALSE(DisplayDatabaseData(x.s, x.state, f, 2, {}, 1, false, table));  // waits for Refresh
  // The waiting call must leave the table as it was, with Adams and Allen still in it.
  EXPECT_EQ(table.RowCount(), 2);
  ASSERT_TRUE(DisplayDatabaseData(x.s, x.state, f, 2, {}, 1, true, table));
  EXPECT_EQ(x.state.result, (std::vector<int>{1, 2, 3}));
  // Kept even when they fail every filter now.
  f.lastName = "br";
  f.minimumGames = "50";
  // Brown matches "br" but has no games, so he is not added, while the three kept rows are not
  // tested against the new filters.
  ASSERT_TRUE(DisplayDatabaseData(x.s, x.state, f, 2, {}, 1, true, table));
  EXPECT_EQ(x.state.result, (std::vector<int>{1, 2, 3}));
  // Unticked: an ordinary build again.
  f.combo = false;
  f.minimumGames.clear();
  ASSERT_TRUE(DisplayDatabaseData(x.s, x.state, f, 2, {}, 1, false, table));
  EXPECT_EQ(x.state.result, (std::vector<int>{4}));
  EXPECT_EQ(table.Cell(1, 1), "Brown,Jo");
}

// Position 40000 is beyond what a signed 16-bit number can hold (32767), so positions must stay
// int all the way through the selection, the table and PlayerOfRow.
TEST(DatabaseSelection, EveryPlayerOfALargeFileIsConsidered) {
  ListFixture x;
  x.league.PlayerDatabase.resize(40001);  // blank records: never listed
  // Add is bypassed here, so the count has to be set by hand to match the resized database, less
  // the filler at 0.
  x.league.PlayerCount = 40000;
  PlayerRecord& p = x.Player(40000);
  p.LastName = "Last";
  p.FirstName = "Jo";
  p.TeamNumber = 2;
  p.SeasonYear = 2000;
  // Differs from the position on purpose: the record number has to be above 0 for the player to be
  // listed, but it is not what the list returns.
  p.RecordNumber = 32000;
  EXPECT_EQ(x.Select(x.AllTeams()), (std::vector<int>{40000}));
  DatabaseTable table;
  table.Build(x.league, x.s.settings.SettingsRecord, 2, {}, 1, x.Select(x.AllTeams()));
  EXPECT_EQ(table.PlayerOfRow(1), 40000);
  EXPECT_EQ(table.Cell(1, 2), "ATL");
}

// Positions in the list decide the team set: 0 is all teams, 1 to 36 the divisions, then the teams
// sorted by city, then the free agents. Position 38 is the second team entry, sortedTeams[1],
// which is slot 1, Boston.
TEST(DatabaseTeams, TheListAndTheTeamSets) {
  ListFixture x;
  const DatabaseTeamList list = BuildDatabaseTeamList(x.league);
  ASSERT_EQ(list.entries.size(), 1u + 36 + 4 + 1);
  EXPECT_EQ(list.entries[0], "All Teams");
  EXPECT_EQ(list.entries[1], "Division 1");
  EXPECT_EQ(list.entries[36], "Division 36");
  EXPECT_EQ(list.entries[37], "Atlanta             ");  // the city as stored
  EXPECT_EQ(list.entries[40], "Denver              ");
  EXPECT_EQ(list.entries[41], "Free Agents Only");
  EXPECT_EQ(list.sortedTeams, (std::vector<int>{2, 1, 13, 433}));

  x.Add("OnBoston", "Jo", 1);
  x.Add("OnChicago", "Jo", 13);
  x.Add("OnDenver", "Jo", 433);
  x.Add("Agent", "Jo", 999);
  auto listed = [&](int position, bool freeAgents) {
    // Starts from filters with no team marked, so the listed players come from the chosen position
    // and the free agent box alone.
    DatabaseFilters f;
    f.teams = DatabaseTeamSelection(x.league, list, position);
    f.freeAgents = freeAgents;
    return x.Select(f);
  };
  EXPECT_EQ(listed(0, false), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(listed(0, true), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(listed(1, false), (std::vector<int>{1, 3}));  // slot 433 belongs to division 1
  EXPECT_EQ(listed(2, false), (std::vector<int>{2}));
  EXPECT_EQ(listed(38, false), (std::vector<int>{1}));  // Boston
  EXPECT_EQ(listed(40, false), (std::vector<int>{3}));  // Denver
  EXPECT_TRUE(listed(41, false).empty());                // "Free Agents Only" needs the box
  // The last entry selects no team, so with the box ticked only the player on team 999 remains.
  EXPECT_EQ(listed(41, true), (std::vector<int>{4}));

  // A division without a name names no entry: All Teams.
  x.league.RulesRecord.DivisionNames[31] = std::string(15, ' ');
  // Pairs of stored position and restored choice. DivisionNames counts from 0, so blanking entry
  // 31 removes division 32: 32 falls back to 0 and 31 stays. Positions past the divisions and
  // negative ones also come back as 0.
  const std::pair<int, int> restores[] = {{0, 0}, {36, 36}, {31, 31}, {32, 0}, {37, 0}, {-1, 0}, {41, 0}};
  for (const auto& [stored, restored] : restores)
    EXPECT_EQ(RestoredDatabaseTeamChoice(stored, x.league.RulesRecord), restored) << stored;
}

// A result of 0 means that the caption opens no player report. The access key is part of the text
// compared, and report 9 has no caption in this menu.
TEST(DatabaseControls, PlayersMenuEntriesNameTheirReports) {
  // Every entry of the Reports > Players sub-menu, by its caption with its access key.
  const std::pair<const char*, int> entries[] = {
      {"&Expanded", 1},   {"&Basic", 2},       {"&Per Game", 3},  {"Per &48 Minutes", 4}, {"H&ome Games", 5},
      {"&Road Games", 6}, {"&High Games", 7},  {"&Shooting", 8},  {"Ra&tings", 10},       {"Real &vs Replay", 11},
      {"&Database", 0},   {"Real Vs Replay", 0}, {"", 0}};
  for (const auto& [caption, report] : entries) EXPECT_EQ(PlayersMenuReport(caption), report) << caption;
}

TEST(DatabaseControls, ReportNumberMinimumBoxesAndTheCardsPlayer) {
  // Report numbers 1 to 100 are used as stored; 0 and anything above 100 fall back to report 1.
  for (const auto& [stored, shown] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {100, 100}, {101, 1}, {255, 1}})
    EXPECT_EQ(DatabaseReportNumber(stored), shown) << stored;

  ListFixture x;
  EXPECT_EQ(DatabaseMinimumStatEntries(x.league.RulesRecord), (std::vector<std::string>{"Season Total", "Per Game", "Per 48"}));
  x.league.RulesRecord.MinutesPerPeriod = 20;
  x.league.RulesRecord.PeriodsPerGame = 2;
  // The label follows the rules: 20 minutes times 2 periods are 40, so the third entry changes
  // with the game length.
  EXPECT_EQ(DatabaseMinimumStatEntries(x.league.RulesRecord)[2], "Per 40");

  SettingsRecord& r = x.s.settings.SettingsRecord;
  // What is shown and what is stored can differ. "12.5" games stays on screen but 12 is stored,
  // and "900" stays while 255 is stored. A negative entry is rewritten to "0". Text after a number
  // is ignored, and text without one counts as 0.
  const struct {
    DatabaseMinimumBox box;
    const char* typed;
    const char* shown;
    // Read through a function because the settings fields differ in type, and because the value
    // must be fetched after the store, not when the table of cases is built.
    std::function<double()> stored;
    double value;
  } cases[] = {{DatabaseMinimumBox::Games, "12.5", "12.5", [&] { return r.DatabaseMinimumGames; }, 12},
               {DatabaseMinimumBox::Games, "-3", "0", [&] { return r.DatabaseMinimumGames; }, 0},
               {DatabaseMinimumBox::Games, "900", "900", [&] { return r.DatabaseMinimumGames; }, 255},
               {DatabaseMinimumBox::Minutes, "1500 min", "1500 min", [&] { return r.DatabaseMinimumMinutes; }, 1500},
               {DatabaseMinimumBox::Points, "22.4", "22.4", [&] { return r.DatabaseMinPointsPerGame; }, 22.4},
               {DatabaseMinimumBox::Blocks, "-1.5", "0", [&] { return r.DatabaseMinBlocksPerGame; }, 0},
               {DatabaseMinimumBox::Steals, "x", "x", [&] { return r.DatabaseMinStealsPerGame; }, 0}};
  for (const auto& c : cases) {
    std::string text = c.typed;
    // The text is corrected in place, and the result says whether it changed. "-3" becoming "0"
    // gives true, while "900" gives false even though the stored value was limited.
    EXPECT_EQ(StoreDatabaseMinimum(r, c.box, text), std::string(c.typed) != c.shown) << c.typed;
    EXPECT_EQ(text, c.shown);
    EXPECT_DOUBLE_EQ(c.stored(), c.value) << c.typed;
  }

  x.Add("Twin", "Al");
  x.Add("Other", "Al");
  x.Add(" Twin ", " Al");
  // Records 1 and 3 have the same name once trimmed, and the first one wins. Blanks around the
  // whole text are ignored, but one after the comma makes it a different name and gives 0, no
  // player.
  EXPECT_EQ(FindDatabasePlayer(x.league, "Twin,Al"), 1);
  EXPECT_EQ(FindDatabasePlayer(x.league, " Other,Al "), 2);
  EXPECT_EQ(FindDatabasePlayer(x.league, "Twin, Al"), 0);

  const DatabaseTeamList list = BuildDatabaseTeamList(x.league);
  // Does two things at once: it remembers the position in the settings and returns the team set
  // for it, here slot 1 alone.
  const DatabaseTeamSet set = ChooseDatabaseTeam(r, x.league, list, 38);
  EXPECT_EQ(r.DatabaseTeamFilter, 38);
  EXPECT_EQ(set[1], 1);
  EXPECT_EQ(std::count(set.begin(), set.end(), 1), 1);
}

// Columns 0 to 2 are present in every table; the four options switched on here take columns 3 to
// 6, ahead of the report's own columns. On team 999 the original team is shown, but a single
// letter such as "B" gives "FA" instead.
TEST(DatabaseTable, FixedCellsOfARow) {
  ListFixture x;
  PlayerRecord& a = x.Add("  Long  ", " Ann ", 999);
  a.OriginalTeam = "B";
  a.SecondaryPosition = 2;
  a.Age = 31;
  a.School = "Duke";
  PlayerRecord& b = x.Add("Bee", "Bo", 999);
  b.OriginalTeam = "NY ";
  // With SecondaryPosition at 0, SpotPosition supplies the second half, "PG-SF". The third player
  // has neither, so his cell has no dash.
  b.SpotPosition = 3;
  x.Add("Cee", "Cy", 13).PrimaryPosition = 4;
  DatabaseTable table;
  table.Build(x.league, x.s.settings.SettingsRecord, 2, {true, true, true, true, false}, 1, {1, 2, 3});
  const std::vector<std::string> first = {"1", "Long,Ann", "FA", "2000", "PG-SG  ", "Duke" + std::string(21, ' '), "31"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(table.Cell(1, c), first[static_cast<std::size_t>(c)]) << c;
  EXPECT_EQ(table.Cell(2, 2), "NY");
  EXPECT_EQ(table.Cell(2, 4), "PG-SF  ");
  EXPECT_EQ(table.Cell(3, 2), "CHI");
  EXPECT_EQ(table.Cell(3, 4), "PF  ");
}

// Report cells are filled one row at a time on first reading and then kept. Changing a record
// after that does not reach the filled row until the table is built again.
TEST(DatabaseTable, RowsAreWorkedOutWhenShownAndKept) {
  ListFixture x;
  for (int k = 0; k < 5; ++k) x.Add("P" + std::to_string(k)).Stats[0].Games = static_cast<std::int16_t>(k);
  DatabaseTable table;
  table.Build(x.league, x.s.settings.SettingsRecord, 2, {}, 1, {1, 2, 3, 4, 5});
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(table.RowFilled(r));
  EXPECT_EQ(table.Cell(3, 3), "2");
  EXPECT_TRUE(table.RowFilled(3));
  EXPECT_FALSE(table.RowFilled(2));
  // A kept cell is not worked out again.
  x.Player(3).Stats[0].Games = 77;
  EXPECT_EQ(table.Cell(3, 3), "2");
  // Sorting on a report column needs the value in every row, so it fills the rows that were still
  // waiting. Row 3 keeps its old 2, not 77, and the order is 4, 3, 2, 1, 0.
  table.Sort(3, true);
  for (int r = 1; r <= 5; ++r) EXPECT_TRUE(table.RowFilled(r));
  EXPECT_EQ(table.Cell(1, 3), "4");
  // The row numbers stay with their places and do not travel with the players. Row 0 holds the
  // headings, and a row past the end reads as blank.
  EXPECT_EQ(table.Cell(1, 0), "1");
  EXPECT_EQ(table.Cell(5, 3), "0");
  EXPECT_EQ(table.Cell(5, 0), "5");
  EXPECT_EQ(table.Cell(0, 3), "    G");
  EXPECT_EQ(table.Cell(6, 3), "");

  // A sort by a column of its own (the name) leaves the report's cells for later.
  DatabaseTable byName;
  byName.Build(x.league, x.s.settings.SettingsRecord, 2, {}, 1, {1, 2, 3, 4, 5});
  byName.Sort(1, true);
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(byName.RowFilled(r));
  EXPECT_EQ(byName.Cell(1, 1), "P4,Jo");
  EXPECT_EQ(byName.Cell(3, 1), "P2,Jo");
  EXPECT_EQ(byName.Cell(3, 3), "77");  // worked out now: the record as it stands
}

// Marker 0 shows the bases 7 and 3 in place of the stored 9. With the marker set, the bases still
// show when both ratings are 0. As soon as one rating is above 0 both stand as stored, so the last
// player shows 0 and 5 despite an outside base of 2.
TEST(DatabaseTable, RowsDeriveTheirDefenseWithoutChangingTheRecord) {
  ListFixture x;
  PlayerRecord& p = x.Add("Guard");
  p.DefenseRatingsMarker = 0;  // not derived yet: the bases show
  p.OutsideDefenseBase = 7;
  p.InsideDefenseBase = 3;
  p.DefenseOutsideRating = 9;
  PlayerRecord& q = x.Add("Done");  // derived, but both ratings 0 while a base is set
  q.InsideDefenseBase = 4;
  PlayerRecord& r = x.Add("Kept");
  r.DefenseOutsideRating = 6;
  r.OutsideDefenseBase = 2;
  PlayerRecord& o = x.Add("InsideOnly");  // one rating set: kept
  o.DefenseInsideRating = 5;
  o.OutsideDefenseBase = 2;
  SettingsRecord& set = x.s.settings.SettingsRecord;
  // Columns 1 and 2 of report 12 appear as table columns 3 and 4, the outside rating first and the
  // inside one second.
  set.PlayerReportColumn(12, 1) = 210;
  set.PlayerReportColumn(12, 2) = 211;
  DatabaseTable table;
  table.Build(x.league, set, 12, {}, 1, {1, 2, 3, 4});
  EXPECT_EQ(table.Cell(4, 3), "0");
  EXPECT_EQ(table.Cell(4, 4), "5");
  EXPECT_EQ(table.Cell(1, 3), "7");
  EXPECT_EQ(table.Cell(1, 4), "3");
  EXPECT_EQ(table.Cell(2, 4), "4");
  EXPECT_EQ(table.Cell(3, 3), "6");
  // The derived values live in the table alone: the records still hold 9 and 0 after their rows
  // were shown.
  EXPECT_EQ(x.Player(1).DefenseOutsideRating, 9);
  EXPECT_EQ(x.Player(2).DefenseInsideRating, 0);
}

// Three players A, B and C whose games rise in step with the names while their salaries do not, so
// the resulting order tells which column was sorted.
struct SortFixture : ListFixture {
  DatabaseTable table;
  SortFixture() {
    // Shown as 1,000,000, 900,000 and 12,000,000, these order differently by value and by text,
    // which the salary tests depend on.
    const int salaries[] = {1000, 900, 12000};
    for (int k = 0; k < 3; ++k) {
      PlayerRecord& p = Add(std::string(1, static_cast<char>('A' + k)));
      p.Salary = salaries[k];
      p.Stats[0].Games = static_cast<std::int16_t>(10 * (k + 1));
    }
    // The salary option adds two columns at the end: 16 with the formatted text and 17 with the
    // hidden number.
    table.Build(league, s.settings.SettingsRecord, 2, {.salary = true}, 1, {1, 2, 3});
  }
  std::string Names() {
    std::string out;
    for (int r = 1; r <= table.RowCount(); ++r) out += table.Cell(r, 1).substr(0, 1);
    return out;
  }
};

// Direction 2 is descending and 1 ascending. The state starts at 0, so the first press gives 2,
// and the next press flips it even when it lands on another heading.
TEST(DatabaseSort, FirstPressDescendingThenAlternatingAndRemembered) {
  SortFixture x;
  ASSERT_EQ(x.table.ColumnCount(), 3 + 13 + 2);
  PressDatabaseHeading(x.s, x.state, x.table, 3, 0);  // "G"
  EXPECT_EQ(x.Names(), "CBA");
  EXPECT_EQ(x.state.sortDirection, 2);
  EXPECT_EQ(x.s.settings.SettingsRecord.DatabaseSortColumn[1], 3);
  EXPECT_EQ(x.s.settings.SettingsRecord.DatabaseSortOrder[1], 2);
  PressDatabaseHeading(x.s, x.state, x.table, 1, 0);  // another heading: ascending
  EXPECT_EQ(x.Names(), "ABC");
  EXPECT_EQ(x.s.settings.SettingsRecord.DatabaseSortColumn[1], 1);
  EXPECT_EQ(x.s.settings.SettingsRecord.DatabaseSortOrder[1], 1);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(x.table.Cell(r, 0), std::to_string(r));
  // Saved at once.
  const std::string bytes = ReadWholeFile(SettingsFilePath(x.s.settings));
  EXPECT_EQ(bytes.size(), 30000u);
}

// On row 0 or 1 a press on column 16 is turned into a sort on 17, by number: 12000, 1000, 900
// gives "CAB". On row 2 the text itself is sorted and "900,000" comes first. The settings remember
// 16 in both cases.
TEST(DatabaseSort, SalaryHeadingSortsTheHiddenValuesFromTheFirstRow) {
  const struct {
    int currentRow;
    const char* descending;
  } cases[] = {{0, "CAB"}, {1, "CAB"}, {2, "BCA"}};  // by value; by text "900,000" > "12,..." > "1,..."
  for (const auto& c : cases) {
    SortFixture x;
    EXPECT_EQ(DatabaseSortColumn(x.table, 16, c.currentRow), c.currentRow <= 1 ? 17 : 16);
    PressDatabaseHeading(x.s, x.state, x.table, 16, c.currentRow);
    EXPECT_EQ(x.Names(), c.descending) << c.currentRow;
    EXPECT_EQ(x.s.settings.SettingsRecord.DatabaseSortColumn[1], 16);  // the pressed column
  }
}

// The table has columns 0 to 17, so a remembered 18 or 200 leaves the rows in the order they were
// built. A remembered 16 is redirected to the hidden values just as a press is, because the
// current row passed is 0.
TEST(DatabaseSort, TheRefreshSortsByTheRememberedColumnWhenItExists) {
  const struct {
    int column, direction;
    const char* names;
  } cases[] = {{3, 2, "CBA"}, {3, 1, "ABC"}, {16, 2, "CAB"}, {17, 1, "BAC"}, {18, 2, "ABC"}, {200, 2, "ABC"}};
  for (const auto& c : cases) {
    SortFixture x;
    x.s.settings.SettingsRecord.DatabaseSortColumn[1] = static_cast<std::uint8_t>(c.column);
    x.s.settings.SettingsRecord.DatabaseSortOrder[1] = static_cast<std::uint8_t>(c.direction);
    ApplyRememberedDatabaseSort(x.s.settings.SettingsRecord, x.table, 0);
    EXPECT_EQ(x.Names(), c.names) << c.column;
    EXPECT_EQ(x.state.sortDirection, 0);  // a refresh leaves the run's direction alone
  }
}

TEST(DatabaseSort, StatLineChoice) {
  const struct {
    int choice;
    bool hide;
    int report;
    std::optional<int> line;
  } cases[] = {{0, false, 1, 1}, {1, false, 5, 2}, {0, false, 5, std::nullopt}, {0, false, 8, std::nullopt},
               {0, false, 9, 1}, {0, true, 5, 2},  {0, false, 4, 1}};
  for (const auto& c : cases) EXPECT_EQ(DatabaseStatLine(c.choice, c.hide, c.report), c.line) << c.report;
}

// ---- View/Print ----

void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  const std::filesystem::path file = std::filesystem::path(ZO_REPORT_GOLDEN_DIR) / (name + ".txt");
  // The comparison is made on the bytes of the report file, so line endings and trailing blanks
  // count as well as the words.
  const std::string bytes = ReportFileBytes(lines);
  // Only the exact value "1" rewrites the file. That run then returns without comparing, so its
  // passing says nothing about the report.
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "report " << name << " differs from " << file;
}

// Four players whose figures move in fixed steps, so that columns differ from one another and a
// swapped pair shows in the golden file. Changing a step changes the expected text of that file.
struct PrintFixture : ListFixture {
  DatabaseTable table;
  PrintFixture() {
    const char* names[][2] = {{"Abdul-Rahmanson", "Kareem"}, {"Bird", "Larry"}, {"Cy", "Ty"}, {"Dantley", "Adrian"}};
    for (int k = 0; k < 4; ++k) {
      PlayerRecord& p = Add(names[k][0], names[k][1], k == 3 ? 999 : 1 + k % 2);
      // Inside this loop s is the player's stat line and hides the session of the same name from
      // the base fixture.
      StatLine& s = p.Stats[0];
      s.Games = static_cast<std::int16_t>(82 - 10 * k);
      s.Minutes = static_cast<std::int16_t>(2900 - 400 * k);
      s.FieldGoalsAttempted = static_cast<std::int16_t>(1500 - 150 * k);
      s.FieldGoalsMade = static_cast<std::int16_t>(700 - 80 * k);
      s.ThreesAttempted = static_cast<std::int16_t>(10 + 60 * k);
      s.ThreesMade = static_cast<std::int16_t>(2 + 21 * k);
      s.FreeThrowsAttempted = static_cast<std::int16_t>(400 - 50 * k);
      s.FreeThrowsMade = static_cast<std::int16_t>(330 - 45 * k);
      s.Rebounds = static_cast<std::int16_t>(800 - 190 * k);
      s.Assists = static_cast<std::int16_t>(250 + 60 * k);
      s.Turnovers = static_cast<std::int16_t>(200 - 20 * k);
      s.Steals = static_cast<std::int16_t>(80 + 15 * k);
      s.Blocks = static_cast<std::int16_t>(180 - 50 * k);
      s.PersonalFouls = static_cast<std::int16_t>(220 - 10 * k);
      p.Salary = 3500 - 900 * k;
      p.SecondaryPosition = k == 1 ? 3 : 0;
      p.PrimaryPosition = static_cast<std::uint8_t>(5 - k);
    }
  }
};

TEST(DatabasePrint, BasicReportWithSalaryMatchesItsGolden) {
  PrintFixture x;
  x.table.Build(x.league, x.s.settings.SettingsRecord, 2, {.position = true, .salary = true}, 1, {1, 2, 3, 4});
  // The position column takes place 3 and pushes the report's first column to 4, so the games sort
  // needs 4 here and not 3.
  x.table.Sort(4, true);  // "G"
  const std::vector<std::string> lines = DatabasePrintLines(x.table, 10);  // "10" with 4 rows prints 4
  ASSERT_EQ(lines.size(), 5u);
  ExpectGolden("database_basic_salary", lines);
  // The "G" and "DQ" columns print 3 wide, the hidden salary nothing, the name 14 characters.
  EXPECT_EQ(lines[1].substr(0, 25), "   1 Abdul-Rahmanso   BOS");
  EXPECT_TRUE(lines[1].ends_with("3,500,000"));
  // The limit counts players, not lines: 2 gives three lines with the heading, and 0 means no
  // limit.
  EXPECT_EQ(DatabasePrintLines(x.table, 2).size(), 3u);
  EXPECT_EQ(DatabasePrintLines(x.table, 0).size(), 5u);
}

TEST(DatabasePrint, ViewPrintWritesTheReportFileAndCsvTakesTheWholeList) {
  PrintFixture x;
  // A folder of its own, since the report file's path is worked out from the league. The slash is
  // part of the stored value.
  x.league.LeagueFolder = test::FreshFolder("dbprint").string() + "/";
  x.table.Build(x.league, x.s.settings.SettingsRecord, 2, {.salary = true}, 1, {1, 2, 3, 4});
  EXPECT_EQ(PrintMaxRows("All"), 0);
  EXPECT_EQ(PrintMaxRows("30"), 30);
  WriteDatabaseReport(x.s, x.table, PrintMaxRows("All"));
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(x.league));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_TRUE(lines[2].starts_with("   2 Bird,Larry"));
  EXPECT_TRUE(std::filesystem::exists(SettingsFilePath(x.s.settings)));

  CsvGrid grid = DatabaseCsvGrid(x.table);
  ASSERT_EQ(grid.Rows, 5);
  ASSERT_EQ(grid.Cols, 3 + 13 + 2);
  // Width 0 marks the hidden salary column. The grid still counts it among its 18 columns, and
  // CsvLines drops it when writing.
  EXPECT_EQ(grid.ColWidths[17], 0);
  const std::vector<std::string> csv = CsvLines(grid);
  EXPECT_EQ(csv[0].substr(0, 12), ",Basic,Team,");
  EXPECT_TRUE(csv[1].ends_with(",3500000,")) << csv[1];  // the hidden column left out
  EXPECT_NE(csv[1].find("Abdul-Rahmanson"), std::string::npos);  // the name is not cut
}

// The heading line leaves 14 characters for the report name after 5 blanks. A name of 14 fits and
// "Team" follows on the same line; one of 15 gets a line to itself, and the headings start on the
// next line after 19 blanks.
TEST(DatabasePrint, ALongReportNameMovesTheHeadingsToANewLine) {
  PrintFixture x;
  x.s.settings.SettingsRecord.PlayerReportNames[2] = "Basic Fifteen15";
  x.table.Build(x.league, x.s.settings.SettingsRecord, 2, {}, 1, {});
  const std::vector<std::string> lines = DatabasePrintLines(x.table, 0);
  ASSERT_EQ(lines.size(), 2u);  // an empty list: the heading line only
  EXPECT_EQ(lines[0], "     Basic Fifteen15");
  EXPECT_EQ(lines[1].substr(0, 25), std::string(19, ' ') + "  Team");
  x.s.settings.SettingsRecord.PlayerReportNames[2] = "Basic Fourteen";
  x.table.Build(x.league, x.s.settings.SettingsRecord, 2, {}, 1, {});
  const std::vector<std::string> one = DatabasePrintLines(x.table, 0);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].substr(0, 25), "     Basic Fourteen  Team");
}

}  // namespace
}  // namespace zo
