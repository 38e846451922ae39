// The draft window's outputs without the window: the free-agent grid as text and CSV, a
// team's draft report, the order grid's cells and the team snapshot.
#include "league/DraftReports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "data/DraftLog.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "league/DraftOrder.h"
#include "league/FreeAgentGrid.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Checks the draft's text outputs against in-memory leagues and, for the team snapshot, against a
// league on disk. DraftLeague builds a small session whose players, register picks and manual
// picks each test adds before asking for a report. Line counts, columns and cells are asserted
// directly, and whole reports go through ExpectGolden, which compares their bytes with a stored
// file or rewrites that file on request. The grid tests must run DisplayAgents before each export,
// because the reports read the filled grid and not the league.
std::string ReadWholeFile(const fs::path& file) {
  // Binary mode keeps line endings as they are on disk, so a report that differs only in its line
  // ends still fails the comparison.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Normally compares the report with its stored file; with ZO_UPDATE_GOLDEN set to exactly "1" it
// overwrites the file and compares nothing, so such a run proves nothing about the report. A
// failed ASSERT here leaves only this helper, and the calling test goes on.
void ExpectGolden(const TextReport& report, const std::string& name) {
  const fs::path file = fs::path(ZO_LEAGUE_GOLDEN_DIR) / (name + ".txt");
  const std::string bytes = ReportFileBytes(report.lines);
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "report " << name << " differs from " << file;
}

struct DraftLeague {
  std::unique_ptr<Session> session = std::make_unique<Session>();
  // Must stay declared after session: members are initialised in declaration order, and this
  // reference binds to the object session owns.
  Session& s = *session;

  DraftLeague() {
    League& l = s.league;
    l.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    RulesRecord& r = l.RulesRecord;
    // The widest ranges, so no added player is filtered out until a test narrows one of them.
    r.DraftMinYear = 0, r.DraftMaxYear = 9999, r.DraftMinAge = 0, r.DraftMaxAge = 99;
    r.DraftMinGames = 0, r.DraftMaxGames = 999, r.DraftMinMinutes = 0, r.DraftMaxMinutes = 9999;
    // Index 0 is a filler, so a player's index is also his record number and 0 can mean no player.
    // The team table and the register get one extra element for the same 1-based indexing.
    l.PlayerDatabase.resize(1);
    l.TeamTable.resize(kDraftTeams + 1);
    l.DraftRegister.resize(kDraftRounds + 1);
    l.TeamTable[2].City = "Boston";
    l.TeamTable[2].Abbreviation = "BOS";
    l.TeamTable[3].City = "Denver";
    l.TeamTable[3].Abbreviation = "DEN";
  }
  // Appends a free agent and returns his record number, which Pick and Manual take. Age and salary
  // grow with the table's size before the append: the first player is 22 + 1 = 23 years old with
  // salary 650, the second 24 with 1050.
  int Add(std::string last, std::string first, int position, int games) {
    PlayerRecord p;
    p.LastName = std::move(last);
    p.FirstName = std::move(first);
    // Copied from the record, not from the parameter, which has been moved from by now.
    p.ShortName = p.LastName;
    p.TeamNumber = 999;
    p.SeasonYear = 1995;
    p.Age = static_cast<std::uint8_t>(22 + s.league.PlayerDatabase.size());
    p.PrimaryPosition = static_cast<std::uint8_t>(position);
    p.Salary = static_cast<std::int16_t>(250 + 400 * s.league.PlayerDatabase.size());
    p.DefenseRatingsMarker = 99;
    p.DefenseOutsideRating = 6;
    p.PassingRating = 7;
    p.School = "Kansas";
    StatLine& real = p.Stats[0];
    real.Games = static_cast<std::int16_t>(games);
    real.Minutes = static_cast<std::int16_t>(games * 31);
    // Totals are multiples of the games, so averages come out exact: 6 field goals, 1 three and 3
    // free throws a game give 2 * 6 + 1 + 3 = 16.0 points. With 0 games every total is 0.
    real.FieldGoalsMade = static_cast<std::int16_t>(games * 6);
    real.FieldGoalsAttempted = static_cast<std::int16_t>(games * 13);
    real.ThreesMade = static_cast<std::int16_t>(games);
    real.ThreesAttempted = static_cast<std::int16_t>(games * 3);
    real.FreeThrowsMade = static_cast<std::int16_t>(games * 3);
    real.FreeThrowsAttempted = static_cast<std::int16_t>(games * 4);
    real.Rebounds = static_cast<std::int16_t>(games * 5);
    real.Assists = static_cast<std::int16_t>(games * 4);
    s.league.PlayerDatabase.push_back(p);
    s.league.PlayerCount = static_cast<int>(s.league.PlayerDatabase.size()) - 1;
    return s.league.PlayerCount;
  }
  // Writes the register entry alone: the player's own record still says free agent, and a player
  // of 0 leaves the pick open.
  void Pick(int round, int pick, int team, int player) {
    s.league.DraftRegister[static_cast<std::size_t>(round)].Teams[static_cast<std::size_t>(pick)] = static_cast<std::int16_t>(team);
    s.league.DraftRegister[static_cast<std::size_t>(round)].Players[static_cast<std::size_t>(pick)] = static_cast<std::int16_t>(player);
  }
  // Fills an entry of the manual pick log, which is kept apart from the round-by-round register.
  void Manual(int entry, int team, int player) {
    s.league.DraftPicks.Teams[static_cast<std::size_t>(entry)] = static_cast<std::int16_t>(team);
    s.league.DraftPicks.Players[static_cast<std::size_t>(entry)] = static_cast<std::int16_t>(player);
  }
};

TEST(DraftReports, FreeAgentGridReportMatchesGolden) {
  DraftLeague f;
  f.Add("Smith", "John", 1, 60);
  f.Add("Abdul-Rahman", "Christopher", 5, 82);
  f.Add("Li", "Wei", 3, 0);
  FreeAgentGrid grid;
  AgentFilters filters;
  filters.salary = true;
  filters.collegeColumn = true;
  ASSERT_TRUE(grid.DisplayAgents(f.s, filters, false));
  const TextReport report = FreeAgentGridReport(grid);
  EXPECT_EQ(report.kind, "DATABASE");
  // The heading and three players; Li is listed although he has no games.
  ASSERT_EQ(report.lines.size(), 4u);
  // The heading's position text and every row's position cell take nine characters: the
  // heading's after three blanks from position 20, a row's after four from position 18.
  EXPECT_EQ(report.lines[0].substr(19, 12), "     Pos    ");
  EXPECT_EQ(report.lines[1].substr(17, 13), "      PG     ");
  EXPECT_EQ(report.lines[2].substr(17, 13), "      C      ");
  EXPECT_EQ(report.lines[1].substr(0, 16), "Smith,John      ");
  EXPECT_EQ(report.lines[2].substr(0, 17), "Abdul-Rahman,Chr ") << "the name is cut to 16 characters";
  // The salary column is 13 characters wide, the hidden sort column adds nothing, the college
  // text is right-aligned in 25 (all 23 characters of 17 blanks and the name).
  EXPECT_NE(report.lines[1].find("16.0      650,000" + std::string(17, ' ') + "Kansas"), std::string::npos) << report.lines[1];
  ExpectGolden(report, "draft_free_agents");

  filters.view = AgentView::Ratings;
  filters.salary = filters.collegeColumn = false;
  grid.DisplayAgents(f.s, filters, false);
  const TextReport ratings = FreeAgentGridReport(grid);
  ExpectGolden(ratings, "draft_free_agents_ratings");

  // With nobody listed the report is its heading line.
  f.s.league.RulesRecord.DraftMaxAge = 1;
  // The youngest player is 23, so a maximum age of 1 excludes everyone. The view is still Ratings,
  // which is why the heading must equal that of the ratings report.
  grid.DisplayAgents(f.s, filters, false);
  EXPECT_EQ(FreeAgentGridReport(grid).lines, std::vector<std::string>{ratings.lines[0]});
}

TEST(DraftReports, CsvGridCopiesHeadingsRowsAndWidths) {
  DraftLeague f;
  f.Add("Smith", "John", 1, 60);
  FreeAgentGrid grid;
  AgentFilters filters;
  filters.salary = true;
  grid.DisplayAgents(f.s, filters, false);
  CsvGrid csv = FreeAgentCsvGrid(grid);
  // Row 0 holds the headings and row 1 the only player.
  ASSERT_EQ(csv.Rows, 2);
  ASSERT_EQ(csv.Cols, grid.ColumnCount());
  EXPECT_EQ(csv.Cell(0, 3), "Pos");
  EXPECT_EQ(csv.Cell(1, 0), "1");
  EXPECT_EQ(csv.Cell(1, 1), "Smith,John");
  EXPECT_EQ(csv.Cell(1, grid.SalaryColumn), "650,000");
  EXPECT_EQ(csv.ColWidths[1], 1550);
  // The sort column is hidden by its zero width but still counts among the columns, so column
  // indexes match the grid's.
  EXPECT_EQ(csv.ColWidths[static_cast<std::size_t>(grid.SalarySortColumn)], 0);
  // The name holds a comma and stays one field.
  EXPECT_NE(CsvLines(csv)[1].find("\"Smith,John\""), std::string::npos);
}

TEST(DraftReports, TeamDraftReportMatchesGolden) {
  DraftLeague f;
  const int smith = f.Add("Smith", "John", 1, 60);
  const int jones = f.Add("Jones", "Bob", 4, 70);
  const int brown = f.Add("Brown", "Al", 2, 50);
  const int other = f.Add("Other", "Team", 3, 40);
  f.s.league.DraftSettings.Rounds = 12;
  f.Pick(1, 5, 2, smith);
  f.Pick(1, 6, 3, other);   // another team's pick
  f.Pick(12, 140, 2, 0);    // open: no player text
  f.Pick(13, 1, 2, jones);  // beyond the rounds: not listed
  f.Manual(1, 2, smith);    // also a register pick: not listed again
  f.Manual(2, 2, brown);
  f.Manual(3, 3, other);
  f.Manual(4, 2, brown);    // the same player twice: two lines
  f.Manual(5, 2, 0);        // no player
  const TextReport report = TeamDraftReport(f.s.league, 2);
  EXPECT_EQ(report.kind, "DRAFTLOG");
  // The title, two register picks and Brown's two manual lines; the open pick in round 12 keeps
  // its line.
  ASSERT_EQ(report.lines.size(), 5u);
  EXPECT_EQ(report.lines[0], "Boston Draft Report");
  // The label takes seven characters: the round right-aligned in two, a dash, the pick
  // left-aligned in three and a blank. " FA    " fills the same width for manual picks.
  EXPECT_EQ(report.lines[1], " 1-5   John Smith - PG");
  EXPECT_EQ(report.lines[2].substr(0, 7), "12-140 ");
  EXPECT_EQ(report.lines[3], " FA    Al Brown - SG");
  EXPECT_EQ(report.lines[4], report.lines[3]);
  ExpectGolden(report, "draft_team_report");
}

TEST(DraftReports, OrderCellShowsCityOrTheMadePick) {
  DraftLeague f;
  const int smith = f.Add("Smith", "John", 1, 60);
  f.Pick(1, 1, 2, 0);
  f.Pick(1, 2, 3, smith);
  f.Pick(2, 1, 0, smith);  // a made pick whatever its team
  EXPECT_EQ(DraftOrderCell(f.s.league, 1, 1), "Boston");
  EXPECT_EQ(DraftOrderCell(f.s.league, 1, 2), "DEN - Smith(PG) ");
  // Team 0 has no abbreviation, so the cell starts at the separator.
  EXPECT_EQ(DraftOrderCell(f.s.league, 2, 1), " - Smith(PG) ");
  EXPECT_EQ(DraftOrderCell(f.s.league, 1, 3), "");
  // Round 0 is the register's unused element and gives an empty cell.
  EXPECT_EQ(DraftOrderCell(f.s.league, 0, 1), "");
}

TEST(DraftReports, TeamSnapshotGroupsByPositionAndGames) {
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 6});
  auto session = std::make_unique<Session>();
  Session& s = *session;
  test::OpenTestLeague(s, league);
  const fs::path file = ResolveInFolder(league.folder, "ZOPLAYER");
  std::vector<PlayerRecord> players = ReadRecords<PlayerRecord>(file, PlayerRecord::kFileLength, 0.5);
  const std::vector<int>& roster = league.players[0];
  // Slots 1..6: two centres (30 and 50 games), a guard with 0 games, a forward with 200, a
  // guard with 50 games and a guard with 50 games at a later slot.
  const int positions[] = {5, 5, 1, 3, 1, 1};
  std::vector<std::string> names;
  const int games[] = {30, 50, 0, 200, 50, 50};
  for (int k = 0; k < 6; ++k) {
    // Roster entries are 1-based record numbers, while the vector read from the file starts at 0.
    PlayerRecord& p = players[static_cast<std::size_t>(roster[static_cast<std::size_t>(k)] - 1)];
    p.PrimaryPosition = static_cast<std::uint8_t>(positions[k]);
    names.push_back(Trim(p.LastName));
    // Clears the generated statistics first, so the averages depend only on the values set below.
    p.Stats[0] = StatLine{};
    p.Stats[0].Games = static_cast<std::int16_t>(games[k]);
    p.Stats[0].Minutes = static_cast<std::int16_t>(games[k] * 25);
    p.Stats[0].Rebounds = static_cast<std::int16_t>(games[k] * 3);
    p.Stats[0].Assists = static_cast<std::int16_t>(games[k] / 2);
    p.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(games[k] * 4);
    p.Stats[0].ThreesMade = static_cast<std::int16_t>(games[k]);
    p.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(games[k] * 2);
  }
  // The edits exist only in this vector until saved, so this must come before the teams and the
  // snapshot are loaded.
  SaveRecords(file, PlayerRecord::kFileLength, players);
  LoadTeams(s.league, [](const std::string&) {});
  const TeamSnapshot snap = LoadTeamSnapshot(s, league.teams[0]);
  const std::string rule(99, '-');
  // Two guards, one rule and two centres: neither the guard with 0 games nor the forward with 200
  // gets a line.
  ASSERT_EQ(snap.lines.size(), 5u);
  // Builds a row's first 22 characters: 2 for the position, a blank, the name padded to 15, a
  // blank and 3 for the games. Names must not exceed 15 characters, or the unsigned subtraction
  // wraps.
  const auto start = [](const char* pos, const char* name, const char* g) {
    return std::string(pos) + " " + (name + std::string(15 - std::string(name).size(), ' ')) + " " + g;
  };
  // From 50 games: 1250 minutes give 25.0, 150 rebounds 3.0, 25 assists 0.5, and points are 2 * 4
  // + 1 + 2 = 11.0.
  EXPECT_EQ(snap.lines[0], start("PG", names[4].c_str(), " 50") + "  25.0   3.0   0.5  11.0");
  EXPECT_EQ(snap.lines[1].substr(0, 22), start("PG", names[5].c_str(), " 50"));
  EXPECT_EQ(snap.lines[2], rule) << "after the guards; none after the empty positions";
  EXPECT_EQ(snap.lines[3].substr(0, 22), start(" C", names[1].c_str(), " 50"));
  EXPECT_EQ(snap.lines[4].substr(0, 22), start(" C", names[0].c_str(), " 30"));
  // One entry per line, holding the 1-based roster slot, with 0 for the rule. More games come
  // first, so slot 2 precedes slot 1; the guards tied at 50 keep slot order.
  EXPECT_EQ(snap.rowSlots, (std::vector<int>{5, 6, 0, 2, 1}));
  EXPECT_EQ(s.Rosters[3][2].TeamNumber, league.teams[0]) << "the team is in roster block 3";
}

}  // namespace
}  // namespace zo
