// The schedule, conference and college era imports, and the player bio import, on small
// leagues and files written here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/EraTable.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "data/TeamRecord.h"
#include "devtools/BioImport.h"
#include "devtools/DataImports.h"
#include "devtools/DevPaths.h"
#include "season/SeasonRunner.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Runs the importers on small leagues and source files written to fresh folders, then judges them
// by their returned outcome and by the files on disk. ImportLeague supplies the league, the
// session and the folders. A schedule test edits and saves the team records, opens the session,
// writes the source text, runs the import and reads the records back. Tests of refused input
// compare the file's bytes before and after instead. Commits that take options run with sync off.
CommitOptions NoSync() {
  CommitOptions o;
  o.sync = false;
  return o;
}

// Binary mode keeps each "\n" a single byte on any platform. The temporary stream closes at the
// end of the statement, so the text is complete on disk before an import reads it.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The session must stay declared ahead of s, because members are initialised in declaration order
// and s binds to the object that session owns.
struct ImportLeague {
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  DevPaths paths;

  // The season year of 2018 decides the name of the schedule text, ZO2018-schedule.txt, and is the
  // base for debut years. The exports and college folders replace the defaults, so each league
  // starts with both of them fresh.
  explicit ImportLeague(int teams = 4, int perTeam = 3)
      : league(test::BuildTestLeague({.teams = teams, .playersPerTeam = perTeam, .seasonYear = 2018})) {
    paths = DefaultDevPaths(test::TestDataRoot(), test::FreshFolder("h-tools-program"));
    paths.ExportsFolder = test::FreshFolder("h-tools-exports");
    paths.CollegeSeasonFolder = test::FreshFolder("h-tools-college");
  }
  // An empty string from OpenSeasonLeague means success. ASSERT_EQ needs a void function and on
  // failure leaves only this one, not the calling test.
  void Open() {
    std::vector<std::string> notes;
    ASSERT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
  }
  fs::path Path(const std::string& name) const { return ResolveInFolder(league.folder, name); }
  std::vector<TeamRecord> Teams() const { return ReadRecords<TeamRecord>(Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5); }
  void SaveTeams(const std::vector<TeamRecord>& t) const { SaveRecords(Path("ZOTEAMS"), TeamRecord::kFileLength, t); }
  // Team numbers start at 1, so team 1 is element 0. Only the vector changes; SaveTeams must
  // follow for the league file to hold the new city.
  void City(std::vector<TeamRecord>& t, int team, const std::string& city) const {
    t[static_cast<std::size_t>(team - 1)].City = FixedText(city, 20);
  }
  // Reads the file again on each call, so checks see what the import saved and not what the
  // session holds in memory.
  std::vector<ScheduleGameRecord> Schedule() const {
    return ReadRecords<ScheduleGameRecord>(Path(league.scheduleFile), kScheduleRecordLength, 0.75);
  }
  std::vector<PlayerRecord> Players() const {
    return ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
};

// Builds one row of ten comma-separated fields, counted from 0: the date is field 0, the visitor
// field 2 and the home team field 4. The time, the "Box Score" text and 18000 are the same in each
// row.
std::string Game(const std::string& date, const std::string& visitor, const std::string& home) {
  return date + ",7:00p," + visitor + ",,"+ home + ",,Box Score,,18000,\n";
}

// October to April give their month number. May gives 0, as do a month in lower case and a text
// too short to hold a whole date, so 0 is the sign of an unusable date.
TEST(ScheduleText, MonthsOfDates) {
  const std::pair<const char*, int> cases[] = {{"Tue Oct 16 2018", 10}, {"Thu Nov 01 2018", 11}, {"Mon Dec 31 2018", 12},
                                               {"Tue Jan 01 2019", 1},  {"Fri Feb 01 2019", 2},  {"Fri Mar 01 2019", 3},
                                               {"Mon Apr 01 2019", 4},  {"Wed May 01 2019", 0},  {"Tue oct 16 2018", 0},
                                               {"Oct", 0}};
  for (const auto& [date, month] : cases) EXPECT_EQ(ScheduleTextMonth(date), month) << date;
}

TEST(ScheduleText, ImportsGamesByCityPrefixHigherTeamWinning) {
  ImportLeague l;
  // These are team numbers taken from the league, used both to set the cities and as the expected
  // values in the saved games.
  const int a = l.league.teams[0], b = l.league.teams[1], c = l.league.teams[2], d = l.league.teams[3];
  auto teams = l.Teams();
  l.City(teams, a, "New");
  l.City(teams, b, "Boston");
  l.City(teams, c, "New York");  // the higher slot of the two that begin "New York Knicks"
  l.City(teams, d, "Chicago");
  l.SaveTeams(teams);
  l.Open();
  // "New Orleans" begins with "New" but not with "New York", so it goes to team a, while "New York
  // Knicks" fits both cities and goes to c. Day texts with a leading zero, such as "08", must come
  // out as plain 8.
  Write(l.paths.ProgramFolder / "ZO2018-schedule.txt",
        Game("Tue Oct 16 2018", "Boston Celtics", "New York Knicks") + Game("Sat Dec 01 2018", "Chicago Bulls", "New Orleans") +
            Game("Mon Apr 08 2019", "New York Knicks", "Chicago Bulls"));
  const ImportOutcome r = ImportScheduleText(l.s, l.paths, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  const auto games = l.Schedule();
  // Stops here on a wrong count, since the loop below indexes three games.
  ASSERT_EQ(games.size(), 3u);
  struct Want {
    int month, day, visitor, home;
  };
  // In file order: Boston at New York on 10/16, Chicago at "New" on 12/1, New York at Chicago on
  // 4/8. The visitor is Teams[0] and the home team Teams[1].
  const Want want[] = {{10, 16, b, c}, {12, 1, d, a}, {4, 8, c, d}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(games[i].Month, want[i].month) << i;
    EXPECT_EQ(games[i].Day, want[i].day) << i;
    EXPECT_EQ(games[i].Teams[0], want[i].visitor) << i;
    EXPECT_EQ(games[i].Teams[1], want[i].home) << i;
    EXPECT_EQ(games[i].Status, "U");
    EXPECT_EQ(games[i].CoachTypes[0], "C");
    EXPECT_EQ(games[i].CoachTypes[1], "C");
  }
  // The backup holds the same bytes.
  EXPECT_TRUE(test::LeagueFileBytes(l.league, "SKED") == test::LeagueFileBytes(l.league, l.league.scheduleFile));
}

TEST(ScheduleText, BadMonthOrTeamSavesNothingAndReadingStopsAt1230) {
  ImportLeague l;
  auto teams = l.Teams();
  l.City(teams, l.league.teams[0], "Boston");
  l.City(teams, l.league.teams[1], "Chicago");
  l.SaveTeams(teams);
  l.Open();
  // Taken after Open, so a difference found later can come only from the import.
  const std::string before = test::LeagueFileBytes(l.league, l.league.scheduleFile);
  struct Case {
    std::string text, message;
  };
  // The first text has a good row ahead of the May row, which shows that one bad date drops the
  // whole import and not just its own row. In the second text the date is good and the message is
  // the unmatched team name alone.
  const Case cases[] = {
      {Game("Tue Oct 16 2018", "Boston Celtics", "Chicago Bulls") + Game("Wed May 01 2019", "Chicago Bulls", "Boston"),
       "Wed May 01 2019  2 Chicago Bulls"},
      {Game("Tue Oct 16 2018", "Boston Celtics", "Zzyzx Nuggets"), "Zzyzx Nuggets"},
  };
  for (const Case& c : cases) {
    Write(l.paths.ProgramFolder / "ZO2018-schedule.txt", c.text);
    const ImportOutcome r = ImportScheduleText(l.s, l.paths, NoSync());
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.message, c.message);
    EXPECT_TRUE(test::LeagueFileBytes(l.league, l.league.scheduleFile) == before);
  }
  std::string many;
  // The first 1,230 of these 1,240 equal rows are kept, so repeated games are not merged. The bad
  // row added after them would fail the import if it were read, so a changed result proves that
  // reading stopped.
  for (int i = 0; i < 1240; ++i) many += Game("Tue Oct 16 2018", "Boston", "Chicago");
  many += Game("Wed May 01 2019", "Nowhere", "Nowhere");  // past the 1,230th: never read
  Write(l.paths.ProgramFolder / "ZO2018-schedule.txt", many);
  ASSERT_TRUE(ImportScheduleText(l.s, l.paths, NoSync()).changed);
  EXPECT_EQ(l.Schedule().size(), 1230u);
}

// Source and league teams are paired by city, and the saved games carry the league's numbers:
// source 40 becomes a and source 41 becomes b.
TEST(ConferenceSchedule, GamesBetweenLeagueTeamsOnly) {
  ImportLeague l;
  const int a = l.league.teams[0], b = l.league.teams[1];
  auto teams = l.Teams();
  l.City(teams, a, "Duke");
  l.City(teams, b, "Wake Forest");
  l.SaveTeams(teams);
  // The college season: Duke 40, Wake Forest 41, an outside team 42, and a team above 720.
  std::vector<TeamRecord> college(50);
  // Element 39 is source team 40, as records are numbered from 1. The file has 50 teams, so 800 in
  // a game below has no record to look up.
  college[39].City = FixedText("Duke", 20);
  college[40].City = FixedText("Wake Forest", 20);
  college[41].City = FixedText("Gonzaga", 20);
  SaveRecords(l.paths.CollegeSeasonFolder / "ZOTEAMS", TeamRecord::kFileLength, college);
  std::vector<ScheduleGameRecord> games(4);
  // Fills one source game. The casts narrow the int arguments to the record's small field types,
  // so the values must fit them.
  auto game = [&](ScheduleGameRecord& g, int v, int h, int month, int day) {
    g.Teams = {static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)};
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status = "U";
    g.CoachTypes = {"C", "C"};
  };
  game(games[0], 40, 42, 11, 10);  // against an outside team
  game(games[1], 41, 40, 1, 5);
  game(games[2], 800, 40, 1, 6);   // a source team past the team file
  game(games[3], 40, 41, 2, 9);
  // The college season's schedule goes under the same file name as the league's own, but in the
  // college folder.
  SaveRecords(l.paths.CollegeSeasonFolder / l.league.scheduleFile, kScheduleRecordLength, games);
  l.Open();
  const ImportOutcome r = ImportConferenceSchedule(l.s, l.paths, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  // The leading space is part of the message. Two of the four games are left: the one against
  // Gonzaga and the one with team 800 are dropped.
  EXPECT_EQ(r.message, " 2 Games!");
  const auto saved = l.Schedule();
  ASSERT_EQ(saved.size(), 2u);
  // The kept games stay in source order with home and visitor unchanged: 41 at 40 becomes b at a,
  // then 40 at 41 becomes a at b.
  EXPECT_EQ(saved[0].Teams[0], b);
  EXPECT_EQ(saved[0].Teams[1], a);
  EXPECT_EQ(saved[0].Month, 1);
  EXPECT_EQ(saved[0].Day, 5);
  EXPECT_EQ(saved[1].Teams[0], a);
  EXPECT_EQ(saved[1].Teams[1], b);
  EXPECT_EQ(saved[1].Day, 9);
}

TEST(CollegeEra, RowsFromExportsAndEstimates) {
  ImportLeague l;
  l.Open();
  // Fields are found by position, with x and empty fields as fillers. In the first sheet games are
  // field 2, made and attempted field goals 3 and 4, and fouls 12; in the second the five stats
  // are fields 3 to 7.
  std::string a = "Season,x,G,FG,FGA,x,3P,3PA,x,FT,FTA,x,PF,x\n";
  std::string b = "Season,x,x,TRB,AST,BLK,STL,TOV\n";
  // Season field minus one is the row: 1948 fills 1947, 1993 fills 1992, 2013 fills 2012.
  a += "1948,,25.6,20,60,,0,0,,10,15,,18,\n";
  a += "1993,,29.4,25,55,,5,14,,12,17,,17,\n";
  a += "2013,,31,24,54,,7,20,,13,19,,16,\n";
  // The second sheet has no 1948 row, so the five stats it would give for 1947 have to be
  // estimated.
  b += "1993,,,36,13,3,7,15\n";
  b += "2013,,,35,12,4,6,12\n";
  Write(l.paths.ExportsFolder / "CollegeEraDataA.csv", a);
  Write(l.paths.ExportsFolder / "CollegeEraDataB.csv", b);
  const ImportOutcome r = ImportCollegeEra(l.s, l.paths);
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.message, "Done Importing Era Data!");
  EraTable pro, college;
  // Loads the saved era data into new tables, so the checks below cover what was written to disk.
  LoadEraData(pro, college, l.s.settings.EditionYear);
  const EraSeasonRecord& y47 = college.Season(1947);
  // Games are rounded to a whole number: 25.6 becomes 26.
  EXPECT_EQ(y47.Games, 26);
  EXPECT_FLOAT_EQ(y47.Fga, 60);
  // Estimates scale the 1992 row. Rebounds follow missed shots: 1947 misses 60 - 20 = 40 and 1992
  // misses 55 - 25 = 30, so 36 x 40 / 30 = 48. Assists follow made shots, 13 x 20 / 25 = 10.4.
  // Blocks, steals and turnovers follow attempts, such as 15 x 60 / 55 for turnovers.
  EXPECT_FLOAT_EQ(y47.Rebounds, 40 * 36.0f / 30);
  EXPECT_FLOAT_EQ(y47.OffensiveRebounds, y47.Rebounds * 0.33f);
  EXPECT_FLOAT_EQ(y47.Assists, 20 * 13.0f / 25);
  EXPECT_FLOAT_EQ(y47.Blocks, 3 * 60.0f / 55);
  EXPECT_FLOAT_EQ(y47.Steals, 7 * 60.0f / 55);
  EXPECT_FLOAT_EQ(y47.Turnovers, 15 * 60.0f / 55);
  // No row fills 1946, so it takes the games and all 13 averages of 1947, the earliest season with
  // data.
  const EraSeasonRecord& y46 = college.Season(1946);
  EXPECT_EQ(y46.Games, y47.Games);
  for (std::size_t k = 0; k < 13; ++k) EXPECT_FLOAT_EQ(*y46.Averages()[k], *y47.Averages()[k]) << k;
  // Seasons after the last row repeat 2012. The year 2013 is among them, because the sheet's 2013
  // row fills 2012.
  for (int y : {2013, 2020, 2050}) {
    EXPECT_EQ(college.Season(y).Games, 31) << y;
    for (std::size_t k = 0; k < 13; ++k)
      EXPECT_FLOAT_EQ(*college.Season(y).Averages()[k], *college.Season(2012).Averages()[k]) << y << " " << k;
  }
  EXPECT_FLOAT_EQ(college.Season(2012).Turnovers, 12);
  EXPECT_FLOAT_EQ(college.Season(1992).Fgm, 25);
}

// The estimates divide by the 1992 row's made shots, misses and attempts, which are all zero here,
// so the import has to refuse before it writes.
TEST(CollegeEra, A1992RowWithoutFieldGoalsSavesNothing) {
  ImportLeague l;
  l.Open();
  EraTable pro, college;
  LoadEraData(pro, college, l.s.settings.EditionYear);
  // The stream inside the lambda closes when it returns, so the file is not held open while the
  // import runs.
  const std::string before = [] {
    std::ifstream in(EraFilePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  Write(l.paths.ExportsFolder / "CollegeEraDataA.csv", "h,,,,,,,,,,,,,\n1993,,29,0,0,,5,14,,12,17,,17,\n");
  Write(l.paths.ExportsFolder / "CollegeEraDataB.csv", "h,,,,,,,\n");
  const ImportOutcome r = ImportCollegeEra(l.s, l.paths);
  EXPECT_FALSE(r.changed);
  // The message names the table's season, 1992, and not the 1993 written in the sheet.
  EXPECT_NE(r.message.find("1992"), std::string::npos);
  std::ifstream in(EraFilePath(), std::ios::binary);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == before);
}

// ---- player bio import ----

struct BioLeague : ImportLeague {
  // Player numbers, counted from 1, so each one's record is at the number minus one.
  int guard = 0, rookie = 0, other = 0;
  BioLeague() : ImportLeague(2, 3) {
    auto p = Players();
    for (std::size_t i = 0; i < p.size(); ++i) {
      // Each player first gets a name of his own, so that no sheet row can match anyone but the
      // three renamed below.
      p[i].FirstName = FixedText("Some" + std::to_string(i), 15);
      p[i].LastName = FixedText("One" + std::to_string(i), 20);
      p[i].SeasonYear = 2018;
      // Everyone starts at position 5, which lets a test tell a position that was set, "PG" to 1,
      // from one that was left alone.
      p[i].PrimaryPosition = 5;
    }
    guard = league.players[0][0];
    rookie = league.players[1][1];
    other = league.players[0][2];
    p[static_cast<std::size_t>(guard - 1)].FirstName = FixedText("Jo", 15);
    p[static_cast<std::size_t>(guard - 1)].LastName = FixedText("Guard", 20);
    p[static_cast<std::size_t>(rookie - 1)].FirstName = FixedText("Ray", 15);
    p[static_cast<std::size_t>(rookie - 1)].LastName = FixedText("Rookie", 20);
    p[static_cast<std::size_t>(other - 1)].FirstName = FixedText("Al", 15);
    p[static_cast<std::size_t>(other - 1)].LastName = FixedText("Caps", 20);
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, p);
  }
};

const char* kProHeader = "No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College\n";

TEST(BioImport, ProRowsFillTheirPlayers) {
  BioLeague l;
  l.Open();
  // The quoted birth date and college contain commas and must each stay one field, or the later
  // columns would shift. The third row differs from Al Caps only in its capitals.
  Write(l.Path("team.txt"), std::string(kProHeader) + "3,Jo Guard,PG,6-10,215,\"May 1, 1990\",us,3,\"Duke, North Carolina\"\n" +
                                "12,Ray Rookie,G,6-5,190,\"June 2, 1999\",us,R,Kentucky\n" +
                                "7,AL CAPS,SF,6-7,220,x,us,2,Nowhere\n");
  const auto before = l.Players();
  const ImportOutcome r = ImportPlayerBios(l.s, "team.txt", BioFormat::Pro, NoSync());
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.message, "Done 2 Matches!");
  const auto p = l.Players();
  const PlayerRecord& g = p[static_cast<std::size_t>(l.guard - 1)];
  // The uniform is text two characters wide, so a single digit is padded with a space.
  EXPECT_EQ(g.Uniform, "3 ");
  EXPECT_EQ(g.PrimaryPosition, 1);
  EXPECT_EQ(g.HeightFeet, 6);
  EXPECT_EQ(g.HeightInches, 10);
  EXPECT_EQ(g.Weight, 215);
  // The debut year is the season less the years of experience: 2018 - 3 = 2015. An "R" counts as
  // none, so the rookie below gets 2018.
  EXPECT_EQ(g.DebutYear, 2015);
  EXPECT_EQ(g.School, FixedText("Duke, North Carolina", 25));
  EXPECT_EQ(g.CollegeMarker, 155);
  const PlayerRecord& rk = p[static_cast<std::size_t>(l.rookie - 1)];
  EXPECT_EQ(rk.Uniform, "12");
  EXPECT_EQ(rk.PrimaryPosition, 5);  // "G" keeps the position
  EXPECT_EQ(rk.HeightFeet, 6);
  EXPECT_EQ(rk.HeightInches, 5);
  EXPECT_EQ(rk.DebutYear, 2018);
  EXPECT_EQ(Trim(rk.School), "Kentucky");
  // Other capitals: no match, the record byte for byte as before.
  const PlayerRecord& o = p[static_cast<std::size_t>(l.other - 1)];
  // Comparing the encoded records covers every field that is written to the file, without naming
  // them one by one.
  EXPECT_EQ(EncodeRecords(std::vector<PlayerRecord>{o}, PlayerRecord::kFileLength),
            EncodeRecords(std::vector<PlayerRecord>{before[static_cast<std::size_t>(l.other - 1)]}, PlayerRecord::kFileLength));
}

TEST(BioImport, CollegeCountsHeaderOnlyAndBadRows) {
  BioLeague l;
  l.Open();
  const std::string start = test::LeagueFileBytes(l.league, "ZOPLAYER");
  // In the college format a matched player is counted, yet the player file keeps its bytes.
  Write(l.Path("college.txt"),
        "Player,#,Class,Pos,Height,Weight,Hometown,High School,RSCI Top 100,Summary\nJo Guard,3,SR,G,6-10,215,x,y,z,w\n");
  ImportOutcome r = ImportPlayerBios(l.s, "college.txt", BioFormat::College, NoSync());
  EXPECT_EQ(r.message, "Done 1 Matches!");
  EXPECT_TRUE(test::LeagueFileBytes(l.league, "ZOPLAYER") == start);

  // A header without rows is valid input and gives a count of zero, not an error.
  Write(l.Path("empty.txt"), kProHeader);
  EXPECT_EQ(ImportPlayerBios(l.s, "empty.txt", BioFormat::Pro, NoSync()).message, "Done 0 Matches!");

  struct Case {
    std::string text, says;
  };
  // Weight and height must be whole numbers that fit: 300 inches is past the 255 of an 8-bit value
  // and 40000 past the 32767 of a signed 16-bit one. The last text fails on its header, which has
  // too few columns.
  const Case cases[] = {
      {std::string(kProHeader) + "3,Jo Guard,PG,6-10,215.5,x,us,3,Duke\n", "215.5"},
      {std::string(kProHeader) + "3,Jo Guard,PG,6-10,heavy,x,us,3,Duke\n", "heavy"},
      {std::string(kProHeader) + "3,Jo Guard,PG,6-,215,x,us,3,Duke\n", "6-"},
      {std::string(kProHeader) + "3,Jo Guard,PG,6-300,215,x,us,3,Duke\n", "6-300"},
      {std::string(kProHeader) + "3,Jo Guard,PG,6-10,40000,x,us,3,Duke\n", "40000"},
      {"No.,Player,Pos\n", "fewer fields"},
  };
  // The rows name Jo Guard, who exists, so the refusal comes from the value and not from a missing
  // match. The message must quote the offending text.
  for (const Case& c : cases) {
    Write(l.Path("bad.txt"), c.text);
    r = ImportPlayerBios(l.s, "bad.txt", BioFormat::Pro, NoSync());
    EXPECT_FALSE(r.changed) << c.says;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    EXPECT_TRUE(test::LeagueFileBytes(l.league, "ZOPLAYER") == start) << c.says;
  }
}

TEST(BioImport, TextFilesOfTheFolder) {
  const fs::path folder = test::FreshFolder("h-tools-bios");
  // The match ignores case and accepts ".txt" inside a longer name, so "c.txt.old" is listed.
  // "txt" has no dot, and e.txt is a folder, so both are left out. The expected list is in name
  // order, unlike the order of creation.
  for (const char* name : {"b.txt", "A.TXT", "c.txt.old", "d.csv", "txt"}) Write(folder / name, "x");
  fs::create_directory(folder / "e.txt");
  EXPECT_EQ(BioTextFiles(folder), (std::vector<std::string>{"A.TXT", "b.txt", "c.txt.old"}));
}

}  // namespace
}  // namespace zo
