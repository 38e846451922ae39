// The developer tools' spreadsheet imports: the sheet reader, the code, team, name and position
// rules, the season statistics import, the games-started correction and the roster import,
// each on a small league and sheets written here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "devtools/DevPaths.h"
#include "devtools/SeasonTools.h"
#include "devtools/StatsImports.h"
#include "season/SeasonRunner.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps each "\n" as one byte on Windows too, so the sheet holds exactly the text in
// the test. The stream closes on return, before the reader opens the file.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Turns off only the sync step and leaves the other options at their defaults. The stop test
// further down takes this result and adds its write limit to it.
CommitOptions NoSync() {
  CommitOptions o;
  o.sync = false;
  return o;
}

// ---- the sheet reader ----

TEST(StatsSheet, FieldsNotLinesQuotesTypesAndHeaders) {
  const fs::path folder = test::FreshFolder("h-devtools-sheet");
  struct Case {
    const char* text;
    // fields is the width of a row. header is how many leading fields to drop, counted in fields
    // and not in lines, so a header line of three names needs 3.
    int fields, header;
    std::vector<std::vector<std::string>> rows;
  };
  const Case cases[] = {
      // A quoted comma stays in its field.
      {"a,b,c\n\"Smith, Jr.\",x,1\n", 3, 3, {{"Smith, Jr.", "x", "1"}}},
      // A line short of a field shifts the rows after it; the last row is filled with empties.
      {"1,2,3\n4,5\n6,7,8\n", 3, 0, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", ""}}},
      // Every row is a row when nothing is dropped (a header line is row 1).
      {"No,First\n7,Al\n", 2, 0, {{"No", "First"}, {"7", "Al"}}},
      // A header alone gives no row.
      {"h1,h2\n", 2, 2, {}},
      // A blank ends nothing: blanks round an unquoted field are dropped.
      {"  x  , y\n", 2, 0, {{"x", "y"}}},
  };
  // The counter gives each case a file of its own, s0.csv, s1.csv and so on, so no case reads
  // another's text.
  int n = 0;
  for (const Case& c : cases) {
    const fs::path path = folder / ("s" + std::to_string(n++) + ".csv");
    WriteText(path, c.text);
    const ImportTable t = ReadImportTable(path, c.fields, c.header);
    ASSERT_TRUE(t.ok) << c.text;
    // A fatal check, because the loop below indexes t.rows by the expected row count.
    ASSERT_EQ(t.rows.size(), c.rows.size()) << c.text;
    for (std::size_t r = 0; r < c.rows.size(); ++r)
      for (std::size_t k = 0; k < c.rows[r].size(); ++k) EXPECT_EQ(t.rows[r][k].text, c.rows[r][k]) << c.text;
  }
  // Cell takes a row counted from 0 and a column counted from 1, so Cell(0, 1) is "12" and Cell(0,
  // 5) is 1.5. Indexing t.rows directly, as the loop above does, counts both from 0.
  WriteText(folder / "typed.csv", "12,abc,,\"7\",1.5\n");
  const ImportTable t = ReadImportTable(folder / "typed.csv", 5, 0);
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(t.Cell(0, 1).kind, FieldItem::Kind::Number);
  EXPECT_EQ(t.Cell(0, 2).kind, FieldItem::Kind::Text);
  EXPECT_EQ(t.Cell(0, 3).kind, FieldItem::Kind::Empty);
  EXPECT_EQ(t.Cell(0, 4).kind, FieldItem::Kind::Text);  // quoted
  EXPECT_DOUBLE_EQ(t.Cell(0, 5).Number(), 1.5);

  // A file that isn't there comes back as a table with ok false and a message naming it, not as an
  // exception, so callers have to test ok before they use the rows.
  const ImportTable missing = ReadImportTable(folder / "none.csv", 3, 0);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("none.csv"), std::string::npos);
}

TEST(StatsSheet, CodeTableTeamAndNameTests) {
  // The lookup ignores case and outer blanks: "nop" gives "NO" and " NYK " gives "NY". Codes that
  // need no change, such as LAL and the TOT of a traded player's total row, come back as they are.
  const std::map<std::string, std::string> codes = {{"PHO", "Phx"}, {"nop", "NO"}, {" NYK ", "NY"}, {"GSW", "GS"},
                                                    {"CHO", "CHA"}, {"SAS", "SA"},  {"BRK", "BKN"}, {"LAL", "LAL"},
                                                    {"TOT", "TOT"}};
  for (const auto& [in, out] : codes) EXPECT_EQ(TranslateTeamCode(in), out) << in;
  // The comparison ignores case and outer blanks but doesn't translate, so PHO and PHX stay
  // different until the sheet's code has gone through TranslateTeamCode.
  EXPECT_TRUE(TeamCodeMatches("Phx", "PHX"));
  EXPECT_TRUE(TeamCodeMatches(" phx", "Phx "));
  EXPECT_FALSE(TeamCodeMatches("PHO", "PHX"));
  PlayerRecord p;
  // Stored names are made to the record's field widths, 15 and 20, while a sheet gives the bare
  // text. The match has to hold in spite of that.
  p.FirstName = FixedText("Jose", 15);
  p.LastName = FixedText("Calderon", 20);
  EXPECT_TRUE(NameMatches("jose", "CALDERON", p));
  EXPECT_FALSE(NameMatches("Jos\xC3\xA9", "Calderon", p));  // accents are letters of their own
  EXPECT_FALSE(NameMatches("Jose", "Calderon Jr.", p));
}

TEST(StatsSheet, PositionEstimate) {
  struct Case {
    double fgm, threes, assists;
    int position;
  };
  // The rates are assists and threes divided by field goals made, so rows with no field goals need
  // rules of their own. With field goals, the assist rate picks a position and the threes may then
  // move it: 5 / 100 = 0.05 makes a 5, and 50 / 100 = 0.5 threes turns that 5 into a 3.
  const Case cases[] = {
      {0, 0, 1, 1},       // no field goals: any assist makes a point guard
      {0, 0, 0, 5},       // nor an assist: a center
      {0, 1, 0, 3},       // ... who shoots threes: a small forward
      {100, 10, 5, 5},    // assist rate 0.05
      {100, 10, 20, 4},   // 0.2, few threes
      {100, 30, 20, 2},   // threes above 0.25 with assists above 0.1
      {100, 10, 40, 2},   // assists above 0.3
      {100, 10, 60, 1},   // above 0.5
      {100, 50, 20, 2},   // a 2 stays a 2 whatever its threes
      {100, 50, 5, 3},    // a 5 who shoots threes above 0.4
  };
  for (const Case& c : cases) EXPECT_EQ(EstimatePosition(c.fgm, c.threes, c.assists), c.position) << c.fgm << " " << c.threes << " " << c.assists;
}

// ---- a small league ----

struct DevLeague {
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  // Bound to *session while the members are initialised in the order they are declared, so session
  // must stay above it.
  Session& s = *session;
  DevPaths paths;

  // The renamed players are saved before the league is opened, so the session loads the new names.
  // With 10 players a team, slot 11 is the first free one, which the roster checks below count on.
  // EXPECT is used because the fatal ASSERT macros can't be used in a constructor.
  explicit DevLeague(int teams = 3, int seasonYear = 2024)
      : league(test::BuildTestLeague({.teams = teams, .playersPerTeam = 10, .seasonYear = seasonYear})) {
    // Names of their own, so each sheet row names one player: "P<record>" "N<record>".
    auto players = Players();
    // Index i is record i + 1, so the first record becomes "P1" "N1". Name() below rebuilds the
    // same pair from a record number.
    for (std::size_t i = 0; i < players.size(); ++i) {
      players[i].FirstName = FixedText("P" + std::to_string(i + 1), 15);
      players[i].LastName = FixedText("N" + std::to_string(i + 1), 20);
    }
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
    const fs::path stats = test::FreshFolder("h-devtools-stats");
    paths = DefaultDevPaths(test::TestDataRoot(), test::TestDataRoot());
    // Only the sheet folder is replaced, with one made fresh for this league. The missing-file
    // test depends on no sheet lying there until Sheet() writes one.
    paths.StatisticsFolder = stats;
  }
  fs::path Path(const char* name) const { return ResolveInFolder(league.folder, name); }
  // Reads the file again on each call, so a test sees what an import wrote and not the session's
  // copy. Record r is at index r - 1. A vector taken before an import stays as it was and serves
  // as the "before" side of a comparison.
  std::vector<PlayerRecord> Players() const {
    return ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
  std::vector<TeamRecord> Teams() const { return ReadRecords<TeamRecord>(Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5); }
  // Takes a team number, counted from 1. Abbreviation, Code and Record take an index into
  // league.teams instead, counted from 0.
  TeamRecord Team(int team) const { return Teams()[static_cast<std::size_t>(team - 1)]; }
  std::string Abbreviation(int index) const { return Trim(Team(league.teams[static_cast<std::size_t>(index)]).Abbreviation); }
  // As a sheet writes it: upper case (the new-player pass compares codes exactly).
  std::string Code(int index) const { return UCase(Abbreviation(index)); }
  // Both arguments count from 0 but the result is a record number counted from 1, which is why the
  // tests subtract 1 before indexing Players().
  int Record(int index, int slot) const { return league.players[static_cast<std::size_t>(index)][static_cast<std::size_t>(slot)]; }
  // The three files run together as one string, so a single comparison shows that a refused or
  // stopped import left the players, the teams and ZoDaily as they were.
  std::string Bytes() const {
    return test::LeagueFileBytes(league, "ZOPLAYER") + test::LeagueFileBytes(league, "ZOTEAMS") +
           test::LeagueFileBytes(league, "ZoDaily");
  }
  // The file name is built from the league's season year and the kind: "Stats.csv" in a 2024
  // league becomes ZO2024Stats.csv. A second call with the same kind replaces the sheet.
  void Sheet(const std::string& kind, const std::string& text) const {
    WriteText(paths.StatisticsFolder / StatisticsFileName(league.options.seasonYear, kind), text);
  }
};

// A season statistics row: 30 fields, the named columns set, the rest 0.
std::string StatsRow(const std::string& first, const std::string& last, const std::string& team,
                     std::map<int, std::string> columns = {}) {
  // The width must be exactly 30, since the reader counts fields and not lines: one field too few
  // would shift each row after it. Values are joined without quotes, so none may hold a comma.
  std::vector<std::string> f(30, "0");
  f[0] = first;
  f[1] = last;
  f[2] = team;
  f[3] = "25";
  // Keys are sheet columns counted from 1, so {5, "40"} sets f[4], the games. This runs after the
  // defaults and can therefore replace them, as {4, "31"} does with the age of 25.
  for (const auto& [c, v] : columns) f[static_cast<std::size_t>(c - 1)] = v;
  std::string line;
  for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line + "\n";
}
std::string StatsHeader() {
  std::string line;
  // One name for each of the 30 columns, H1 to H30, so the header fills exactly one row's worth of
  // fields.
  for (int i = 1; i <= 30; ++i) line += (i > 1 ? ",H" : "H") + std::to_string(i);
  return line + "\n";
}
std::string Name(int record, bool first) { return (first ? "P" : "N") + std::to_string(record); }

TEST(SeasonStatisticsImport, TradedPlayerDuplicatesAndTeams) {
  DevLeague l;
  const int a = l.league.teams[0], b = l.league.teams[1];
  const int traded = l.Record(0, 0), twice = l.Record(0, 1), other = l.Record(1, 0);
  // The third team's code is one the league lacks.
  std::string sheet = StatsHeader();
  // The season total. TOT is no team's code, so this row neither updates him nor adds a player;
  // his 70 games appear in no record afterwards.
  sheet += StatsRow(Name(traded, true), Name(traded, false), "TOT", {{5, "70"}});
  // He isn't on this team's roster, so the row goes to the new-player pass and needs the
  // upper-case code. Its 9 assists with no field goals are what give the added record position 1.
  sheet += StatsRow(Name(traded, true), Name(traded, false), l.Code(1), {{5, "30"}, {24, "9"}});
  sheet += StatsRow(Name(traded, true), Name(traded, false), l.Abbreviation(0),
                    {{4, "31"}, {5, "40"}, {6, "12"}, {7, "900"}, {8, "150"}, {9, "300"}, {11, "20"}, {12, "60"},
                     {18, "50"}, {19, "70"}, {21, "30"}, {23, "200"}, {24, "80"}, {25, "25"}, {26, "10"}, {27, "40"},
                     {28, "90"}});
  sheet += StatsRow(Name(twice, true), Name(twice, false), l.Abbreviation(0), {{5, "11"}});
  sheet += StatsRow(Name(twice, true), Name(twice, false), l.Abbreviation(0), {{5, "22"}});
  sheet += StatsRow(Name(other, true), Name(other, false), "ZZZ", {{5, "33"}});
  l.Sheet("Stats.csv", sheet);
  const int before = static_cast<int>(l.Players().size());
  const ImportOutcome r = ImportSeasonStatistics(l.s, l.paths, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  // Taken: traded (his current team's row), twice, and traded again as a new player of b.
  EXPECT_EQ(r.message, "PlayersImported: 3");
  const auto players = l.Players();
  const PlayerRecord& p = players[static_cast<std::size_t>(traded - 1)];
  EXPECT_EQ(p.Age, 31);
  const StatLine& s = p.Stats[0];
  // The values differ from one another so that a swapped column shows. Columns 10, 13 to 17, 20
  // and 22 of the row stay 0 and feed none of these fields.
  EXPECT_EQ(std::vector<int>({s.Games, s.GamesStarted, s.Minutes, s.FieldGoalsMade, s.FieldGoalsAttempted, s.ThreesMade,
                              s.ThreesAttempted, s.FreeThrowsMade, s.FreeThrowsAttempted, s.OffensiveRebounds,
                              s.Rebounds, s.Assists, s.Steals, s.Blocks, s.Turnovers, s.PersonalFouls}),
            std::vector<int>({40, 12, 900, 150, 300, 20, 60, 50, 70, 30, 200, 80, 25, 10, 40, 90}));
  EXPECT_EQ(players[static_cast<std::size_t>(twice - 1)].Stats[0].Games, 22);  // the later row
  // The other team's player has no row of his team: unchanged.
  EXPECT_NE(players[static_cast<std::size_t>(other - 1)].Stats[0].Games, 33);
  // The former team gains him on its lowest free slot (11), as a new record.
  ASSERT_EQ(static_cast<int>(players.size()), before + 1);
  const PlayerRecord& added = players.back();
  EXPECT_EQ(added.RecordNumber, before + 1);
  EXPECT_EQ(added.TeamNumber, b);
  EXPECT_EQ(Trim(added.FirstName), Name(traded, true));
  EXPECT_EQ(added.Stats[0].Games, 30);
  EXPECT_EQ(added.PrimaryPosition, 1);  // assists without field goals
  EXPECT_EQ(Trim(added.School), std::string(20, 'X'));
  EXPECT_EQ(Trim(added.OriginalTeam), "FA");
  EXPECT_EQ(l.Team(b).Roster[10], before + 1);
  // The current team gains nobody, because the names in its rows are already on its roster.
  EXPECT_EQ(l.Team(a).Roster[10], 0);
  // The session holds the new file.
  EXPECT_EQ(l.s.league.PlayerCount, before + 1);
}

TEST(SeasonStatisticsImport, HeaderOnlyFreeAgentsFullTeamAndDuplicateStop) {
  {
    DevLeague l;
    l.Sheet("Stats.csv", StatsHeader());
    const std::string before = test::LeagueFileBytes(l.league, "ZOPLAYER");
    const ImportOutcome r = ImportSeasonStatistics(l.s, l.paths, NoSync());
    EXPECT_EQ(r.message, "PlayersImported: 0");
    // EXPECT_TRUE on == instead of EXPECT_EQ, so a failure doesn't print whole binary files.
    EXPECT_TRUE(test::LeagueFileBytes(l.league, "ZOPLAYER") == before);
  }
  {
    // A free agent copied from the higher of two records of his name; the copy is appended,
    // the records stay.
    DevLeague l;
    auto players = l.Players();
    const int low = l.Record(0, 2), high = l.Record(1, 2);
    players[static_cast<std::size_t>(high - 1)].FirstName = players[static_cast<std::size_t>(low - 1)].FirstName;
    players[static_cast<std::size_t>(high - 1)].LastName = players[static_cast<std::size_t>(low - 1)].LastName;
    // The weight marks the higher record. Once the names are equal, it is what shows which of the
    // two was copied.
    players[static_cast<std::size_t>(high - 1)].Weight = 321;
    // The session is not opened again after this save, yet the copy carries the weight of 321, so
    // the import takes its players from the file and not from what the session loaded earlier.
    SaveRecords(l.Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
    l.Sheet("Stats.csv", StatsHeader() + StatsRow(Name(low, true), Name(low, false), "FA", {{5, "7"}}));
    const ImportOutcome r = ImportSeasonStatistics(l.s, l.paths, NoSync());
    EXPECT_EQ(r.message, "PlayersImported: 1");
    const auto after = l.Players();
    ASSERT_EQ(after.size(), players.size() + 1);
    EXPECT_EQ(after.back().Weight, 321);
    EXPECT_EQ(after.back().TeamNumber, kFreeAgentTeam);
    EXPECT_EQ(after.back().RecordNumber, static_cast<int>(after.size()));
    EXPECT_EQ(after.back().Stats[0].Games, 7);
    EXPECT_EQ(after[static_cast<std::size_t>(high - 1)].TeamNumber, players[static_cast<std::size_t>(high - 1)].TeamNumber);
  }
  {
    // A team whose 30 slots hold its own players gains nobody and keeps its record.
    DevLeague l;
    const int team = l.league.teams[0];
    auto teams = l.Teams();
    auto players = l.Players();
    TeamRecord& t = teams[static_cast<std::size_t>(team - 1)];
    // Fills slots 11 to 30. Each record number is the vector's size plus one, taken before the
    // push, so it equals the record's place in the file, and the same number goes into the roster
    // slot.
    for (int k = 10; k < 30; ++k) {
      PlayerRecord p;
      p.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
      p.TeamNumber = static_cast<std::int16_t>(team);
      p.FirstName = "X";
      p.LastName = "Y";
      players.push_back(p);
      t.Roster[static_cast<std::size_t>(k)] = p.RecordNumber;
    }
    SaveRecords(l.Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
    SaveRecords(l.Path("ZOTEAMS"), TeamRecord::kFileLength, teams);
    std::vector<std::string> notes;
    // Opened again because both the player count and the roster have changed on disk since the
    // constructor opened the league.
    ASSERT_EQ(OpenSeasonLeague(l.s, l.league.leagueFolder, notes), "");
    const auto teamBefore = EncodeRecord(l.Team(team));
    // Nobody in the league has this name, so the row could only become a new player. With no slot
    // free it is passed over and not counted.
    l.Sheet("Stats.csv", StatsHeader() + StatsRow("New", "Man", l.Code(0), {{5, "3"}}));
    const ImportOutcome r = ImportSeasonStatistics(l.s, l.paths, NoSync());
    EXPECT_EQ(r.message, "PlayersImported: 0");
    EXPECT_EQ(l.Players().size(), players.size());
    EXPECT_TRUE(EncodeRecord(l.Team(team)) == teamBefore);
  }
  {
    // A new player of a name and age the first records already hold stops the import, and
    // nothing is written.
    DevLeague l;
    const int known = l.Record(1, 0);
    const auto players = l.Players();
    // The duplicate check looks at the records up to this count. It is set by hand here; the next
    // test shows the combination tool setting it.
    l.s.devTools.OriginalPlayerCount = static_cast<int>(players.size());
    const int age = players[static_cast<std::size_t>(known - 1)].Age;
    // The first row is a valid update of a player on his own team. It stands before the duplicate,
    // so unchanged bytes also prove that earlier updates are not written when a later row stops
    // the import.
    l.Sheet("Stats.csv", StatsHeader() + StatsRow(Name(l.Record(0, 0), true), Name(l.Record(0, 0), false),
                                                  l.Abbreviation(0), {{5, "9"}}) +
                             StatsRow(Name(known, true), Name(known, false), l.Code(0), {{4, std::to_string(age)}}));
    const std::string before = l.Bytes();
    const ImportOutcome r = ImportSeasonStatistics(l.s, l.paths, NoSync());
    EXPECT_FALSE(r.changed);
    // rfind with position 0 can match only at the start of the string, so a result of 0 means the
    // message begins with this text. Whatever follows is left open.
    EXPECT_EQ(r.message.rfind("Duplicate player: " + Name(known, true) + " " + Name(known, false) + ", age " +
                                  std::to_string(age),
                              0),
              0u)
        << r.message;
    EXPECT_TRUE(l.Bytes() == before);
  }
}

// The combination tool records the player count it found, so a later season import checks its
// new players against those records.
TEST(SeasonStatisticsImport, DuplicateCheckFollowsTheCombinationTool) {
  DevLeague l;
  EXPECT_EQ(l.s.devTools.OriginalPlayerCount, 0);
  const int count = static_cast<int>(l.Players().size());
  // Both callbacks answer true, so the tool is never turned down. The count was read before this
  // call, so the value checked below is the number of players the tool found.
  const ImportOutcome combos = CreateComboPlayersTool(
      l.s, [](const std::string&, bool) { return true; }, [](const std::string&) { return true; }, NoSync());
  ASSERT_TRUE(combos.changed) << combos.message;
  EXPECT_EQ(l.s.devTools.OriginalPlayerCount, count);

  const int known = l.Record(1, 0);
  const int age = l.Players()[static_cast<std::size_t>(known - 1)].Age;
  l.Sheet("Stats.csv", StatsHeader() + StatsRow(Name(known, true), Name(known, false), l.Code(0),
                                                {{4, std::to_string(age)}}));
  const std::string before = l.Bytes();
  const ImportOutcome r = ImportSeasonStatistics(l.s, l.paths, NoSync());
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(r.message.rfind("Duplicate player: " + Name(known, true) + " " + Name(known, false), 0), 0u) << r.message;
  EXPECT_TRUE(l.Bytes() == before);
}

TEST(SeasonStatisticsImport, OnlyBrkIsTranslatedAndValuesAreHeld) {
  DevLeague l;
  auto teams = l.Teams();
  const int a = l.league.teams[0], b = l.league.teams[1];
  teams[static_cast<std::size_t>(a - 1)].Abbreviation = "BKN";
  teams[static_cast<std::size_t>(b - 1)].Abbreviation = "PHX";
  SaveRecords(l.Path("ZOTEAMS"), TeamRecord::kFileLength, teams);
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(l.s, l.league.leagueFolder, notes), "");
  const int pa = l.Record(0, 0), pb = l.Record(1, 0);
  // Each value is held at the limit of its field: age 300 becomes 255, the most a byte holds, and
  // 70000 games become 32767, the most a signed 16-bit field holds. The text "abc" becomes 0.
  // These make the three held values that the message counts.
  l.Sheet("Stats.csv", StatsHeader() +
                           StatsRow(Name(pa, true), Name(pa, false), "BRK", {{4, "300"}, {5, "70000"}, {6, "abc"}}) +
                           StatsRow(Name(pb, true), Name(pb, false), "PHO", {{5, "5"}}));
  const ImportOutcome r = ImportSeasonStatistics(l.s, l.paths, NoSync());
  // Only the first line is compared, as the note on held values follows after a line break.
  EXPECT_EQ(r.message.substr(0, r.message.find('\n')), "PlayersImported: 1");
  EXPECT_NE(r.message.find(": 3"), std::string::npos) << r.message;  // age, games and the text held
  const auto players = l.Players();
  EXPECT_EQ(players[static_cast<std::size_t>(pa - 1)].Age, 255);
  EXPECT_EQ(players[static_cast<std::size_t>(pa - 1)].Stats[0].Games, 32767);
  EXPECT_EQ(players[static_cast<std::size_t>(pa - 1)].Stats[0].GamesStarted, 0);
  // PHO is not turned into PHX by this import, so the row names no team of the league and the
  // player keeps his own games.
  EXPECT_NE(players[static_cast<std::size_t>(pb - 1)].Stats[0].Games, 5);
}

TEST(SeasonStatisticsImport, MissingFileChangesNothing) {
  DevLeague l;
  const std::string before = l.Bytes();
  const ImportOutcome r = ImportSeasonStatistics(l.s, l.paths, NoSync());
  EXPECT_FALSE(r.changed);
  EXPECT_NE(r.message.find("ZO2024Stats.csv"), std::string::npos);
  EXPECT_TRUE(l.Bytes() == before);
}

TEST(GamesStartedCorrection, OnlyExactGamesMinutesAndAttempts) {
  DevLeague l;
  const auto players = l.Players();
  // Builds a row from the player's stored figures, each moved by its delta. This sheet has 29
  // fields because the full name is one field, so columns sit one place further left than in
  // StatsRow: games at f[3], the new games started at f[4], minutes at f[5] and attempts at f[7].
  auto row = [&](int record, int dGames, int dMinutes, int dFga) {
    const StatLine& s = players[static_cast<std::size_t>(record - 1)].Stats[0];
    std::vector<std::string> f(29, "0");
    f[0] = Name(record, true) + " " + Name(record, false);
    f[3] = std::to_string(s.Games + dGames);
    f[4] = "77";
    f[5] = std::to_string(s.Minutes + dMinutes);
    f[7] = std::to_string(s.FieldGoalsAttempted + dFga);
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line + "\n";
  };
  std::string header;
  for (int i = 1; i <= 29; ++i) header += (i > 1 ? ",H" : "H") + std::to_string(i);
  const int exact = l.Record(0, 0), games = l.Record(0, 1), minutes = l.Record(0, 2), fga = l.Record(0, 3);
  // One row agrees in full, and the other three are off by one in a single figure each, so
  // dropping any one of the three tests from the match would let a wrong row through.
  l.Sheet("Stats.csv", header + "\n" + row(exact, 0, 0, 0) + row(games, 1, 0, 0) + row(minutes, 0, -1, 0) + row(fga, 0, 0, 1));
  // The message is no count of corrections, so the records themselves have to be read.
  EXPECT_EQ(CorrectGamesStarted(l.s, l.paths, NoSync()).message, "DONE!");
  const auto after = l.Players();
  EXPECT_EQ(after[static_cast<std::size_t>(exact - 1)].Stats[0].GamesStarted, 77);
  for (int r : {games, minutes, fga})
    EXPECT_EQ(after[static_cast<std::size_t>(r - 1)].Stats[0].GamesStarted,
              players[static_cast<std::size_t>(r - 1)].Stats[0].GamesStarted);
}

// ---- the roster import ----

std::string RosterRows(const std::string& team, int count, const std::string& first = "R") {
  // Nine fields a row. For a team coded ABC the first is 1,R1,LABC1,ABC,SG,606,200,2,School; the
  // team code in the last name lets a test pick out one player of one team.
  std::string out;
  for (int i = 1; i <= count; ++i)
    out += std::to_string(i) + "," + first + std::to_string(i) + ",L" + team + std::to_string(i) + "," + team +
           ",SG,606,200,2,School\n";
  return out;
}

TEST(RosterImport, FieldsOfTheNewPlayers) {
  DevLeague l(2);
  const std::string a = l.Abbreviation(0), b = l.Abbreviation(1);
  // A header is optional here: the other roster tests write none, and their first row still counts
  // as a player.
  std::string sheet = "No,First,Last,Team,Pos,Ht,Wt,Exp,College\n";
  // The height 607 splits into 6 feet 7 inches, and R stands for no seasons played, so the debut
  // year is the season itself. Bell's 3 below gives 2024 - 3 = 2021. Leading zeros of the uniform
  // go: "00" is stored as "0" and "07" as "7".
  sheet += "00,Al,Ames," + a + ",PG,607,210,R,\"State, North\"\n";
  sheet += "07,Bo,Bell," + a + ",G,6-7,190,3,Tech\n";
  sheet += "12,Cy,Cole," + a + ",c,400,180,10,X\n";
  sheet += "5,Di,Dunn,ZZZ,C,700,250,1,Y\n";
  sheet += RosterRows(b, 2);
  l.Sheet("Rosters.csv", sheet);
  EXPECT_EQ(RosterImportQuestion(l.s), "Import roster data for 2024?");
  const ImportOutcome r = ImportRosterFile(l.s, l.paths, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.message, "Rosters Imported Players: 5");
  const auto players = l.Players();
  // The league began with 20 players, two teams of 10, and now has 5: the import replaces the
  // player file instead of adding to it. Records are numbered anew, team by team and in sheet
  // order within a team.
  ASSERT_EQ(players.size(), 5u);
  const PlayerRecord& ames = players[0];
  EXPECT_EQ(Trim(ames.Uniform), "0");
  EXPECT_EQ(Trim(ames.FirstName), "Al");
  EXPECT_EQ(Trim(ames.LastName), "Ames");
  EXPECT_EQ(ames.PrimaryPosition, 1);
  EXPECT_EQ(ames.HeightFeet, 6);
  EXPECT_EQ(ames.HeightInches, 7);
  EXPECT_EQ(ames.Weight, 210);
  EXPECT_EQ(ames.DebutYear, 2024);  // a rookie
  EXPECT_EQ(Trim(ames.School), "State, North");
  EXPECT_EQ(ames.RecordNumber, 1);
  EXPECT_EQ(ames.TeamNumber, l.league.teams[0]);
  EXPECT_EQ(ames.SeasonYear, 2024);
  EXPECT_EQ(ames.Stats[0].Games, 1);
  EXPECT_EQ(ames.UniformMarker, 33);
  EXPECT_EQ(ames.CollegeMarker, 155);
  EXPECT_EQ(ames.OriginalTeamMarker, 22);
  EXPECT_EQ(Trim(ames.OriginalTeam), a);
  EXPECT_EQ(Trim(ames.PlayerType), "P");
  EXPECT_EQ(Trim(ames.Sex), "M");
  EXPECT_EQ(std::vector<int>({ames.AvailableStartMonth, ames.AvailableStartDay, ames.AvailableEndMonth, ames.AvailableEndDay}),
            std::vector<int>({1, 1, 12, 31}));
  const PlayerRecord& bell = players[1];
  EXPECT_EQ(Trim(bell.Uniform), "7");
  EXPECT_EQ(bell.PrimaryPosition, 0);  // "G" is no position
  EXPECT_EQ(bell.HeightFeet, 0);       // 6-7 reads as 6
  EXPECT_EQ(bell.HeightInches, 0);
  EXPECT_EQ(bell.DebutYear, 2021);
  const PlayerRecord& cole = players[2];
  EXPECT_EQ(cole.PrimaryPosition, 0);  // case counts
  EXPECT_EQ(cole.HeightFeet, 4);
  EXPECT_EQ(cole.HeightInches, 0);
  // Team b's players follow, the header and the unknown team's row nowhere.
  EXPECT_EQ(players[3].TeamNumber, l.league.teams[1]);
  const TeamRecord ta = l.Team(l.league.teams[0]);
  // Three new record numbers and then 0: the slots that held the old ten players are cleared, not
  // left pointing at records that are gone.
  EXPECT_EQ(std::vector<int>(ta.Roster.begin(), ta.Roster.begin() + 4), std::vector<int>({1, 2, 3, 0}));
  EXPECT_EQ(l.s.league.PlayerCount, 5);
}

TEST(RosterImport, SharedAbbreviationExceptionsAndLimits) {
  DevLeague l(3, 2023);
  auto teams = l.Teams();
  const int a = l.league.teams[0], b = l.league.teams[1], c = l.league.teams[2];
  // Two teams now answer to one code, so each matching row serves both, and the sheet's two rows
  // for it make four players.
  teams[static_cast<std::size_t>(b - 1)].Abbreviation = teams[static_cast<std::size_t>(a - 1)].Abbreviation;
  SaveRecords(l.Path("ZOTEAMS"), TeamRecord::kFileLength, teams);
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(l.s, l.league.leagueFolder, notes), "");
  const std::string code = l.Abbreviation(0), cityC = Trim(l.Team(c).City);
  l.Sheet("Rosters.csv", RosterRows(code, 2) + RosterRows(l.Abbreviation(2), 32));
  // An exception needs both the city and the last name to agree. The first removes the fifth
  // player of team c; the second names a city no row belongs to, so its player stays.
  const RosterExceptions exceptions = {{cityC, "L" + l.Abbreviation(2) + "5"}, {"Elsewhere", "L" + code + "1"}};
  const ImportOutcome r = ImportRosterFile(l.s, l.paths, exceptions, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  const auto players = l.Players();
  // Two for a, the same two again for b, 30 of c's 31 rows left (one an exception).
  ASSERT_EQ(players.size(), 34u);
  EXPECT_EQ(players[2].TeamNumber, b);
  EXPECT_EQ(Trim(players[2].LastName), Trim(players[0].LastName));
  for (const auto& p : players) EXPECT_NE(Trim(p.LastName), "L" + l.Abbreviation(2) + "5");
  EXPECT_NE(r.message.find("L" + l.Abbreviation(2) + "32"), std::string::npos) << r.message;
  EXPECT_EQ(r.message.rfind("Rosters Imported Players: 34", 0), 0u);
}

TEST(RosterImport, TeamWithoutRowsStopsBeforeAnyWrite) {
  DevLeague l(3);
  // The middle team has no rows while the teams before and after it do. The unchanged files show
  // that teams already matched are not written when a later one fails.
  l.Sheet("Rosters.csv", RosterRows(l.Abbreviation(0), 3) + RosterRows(l.Abbreviation(2), 3));
  const std::string before = l.Bytes();
  const ImportOutcome r = ImportRosterFile(l.s, l.paths, NoSync());
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(r.message.rfind("Players not found: " + FixedText(Trim(l.Team(l.league.teams[1]).City), 20), 0), 0u)
      << r.message;
  EXPECT_TRUE(l.Bytes() == before);
}

TEST(RosterImport, AStopAtAnyWriteLeavesTheLeagueBeforeOrAfter) {
  std::string after;
  {
    // An uninterrupted run gives the finished bytes. They can be compared with the runs below
    // because each builds the same league and the same sheet.
    DevLeague l(2);
    l.Sheet("Rosters.csv", RosterRows(l.Abbreviation(0), 4) + RosterRows(l.Abbreviation(1), 4));
    ASSERT_TRUE(ImportRosterFile(l.s, l.paths, NoSync()).changed);
    after = l.Bytes();
  }
  // Each pass lets one more write through than the last, starting from none, so the commit is
  // broken off at each of its writes in turn.
  for (long long stop = 0;; ++stop) {
    DevLeague l(2);
    l.Sheet("Rosters.csv", RosterRows(l.Abbreviation(0), 4) + RosterRows(l.Abbreviation(1), 4));
    const std::string before = l.Bytes();
    CommitOptions o = NoSync();
    o.stopAfterWrites = stop;
    bool stopped = false;
    try {
      ImportRosterFile(l.s, l.paths, o);
    } catch (const CommitInterrupted&) {
      stopped = true;
    }
    // Settles whatever the broken commit left on disk. Only after this must the files be wholly
    // old or wholly new; right after the stop they may be a mixture.
    FinishLeagueCommit(l.league.folder, NoSync());
    const std::string now = l.Bytes();
    EXPECT_TRUE(now == before || now == after) << "stop after " << stop;
    // An import that ran through means the limit has passed the last write. The test comes after
    // the comparison, so the completed run is checked too.
    if (!stopped) break;
    // Ends the loop with a failure if the import were still being interrupted at 200 writes,
    // instead of running on forever.
    ASSERT_LT(stop, 200);
  }
}

}  // namespace
}  // namespace zo
