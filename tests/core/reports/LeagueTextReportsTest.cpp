// The league text reports against their exact report files (Windows-1252, CR LF), on a small
// league that holds a case of each kind, and edge cases on leagues built in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "session/Session.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordsBook.h"
#include "rosters/TeamTableLoad.h"
#include "data/LeaderBoards.h"
#include "data/Top40Performances.h"
#include "reports/LeagueTextReports.h"
#include "data/ReportFile.h"
#include "support/ReportLeague.h"
#include "support/ScopedDataRoot.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The expected report files live beside this test. ZO_UPDATE_GOLDEN=1 writes them anew from
// the reports (to be read through before they are committed).
void ExpectGolden(const std::string& name, const TextReport& report) {
  const fs::path file = fs::path(ZO_REPORT_GOLDEN_DIR) / (name + ".txt");
  const std::string bytes = ReportFileBytes(report.lines);
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "report " << name << " differs from " << file;
}

struct ReportLeagueTest : ::testing::Test {
  void SetUp() override {
    test::OpenTestLeague(s, league);
    LoadTeams(s.league);
  }
  test::TestLeague league = test::BuildReportLeague();
  Session s;
};

// ---- records ----

TEST_F(ReportLeagueTest, LeagueRecordsBooksPrintTheirCategoriesInTwoColumns) {
  // Points: 1000 shown as 000, a holder long enough to push the date to column 30 of a new
  // line, a rank with a season entry only, a season total of 12345 cut to 2345. Steals: a game
  // record only. Points in a quarter: no "(Game)". Categories without records are left out.
  const TextReport individual = IndividualRecords(s.league, RecordsBookScope::League);
  EXPECT_EQ(individual.kind, "RECORDS");
  ExpectGolden("records_individual", individual);
  // Team points with both columns; team steals with a season record only.
  const TextReport team = TeamRecords(s.league, RecordsBookScope::League);
  EXPECT_EQ(team.kind, "RECORDS");
  ExpectGolden("records_team", team);
}

// The all-time book lives in the data root, which other tests of this program write books
// into: this one starts from a root of its own.
struct AllTimeBookTest : test::ScopedDataRoot, ReportLeagueTest {
  AllTimeBookTest() : test::ScopedDataRoot("alltime") {}
};

TEST_F(AllTimeBookTest, AllTimeBookIsReadFromTheDataRootAndMayHoldNothingYet) {
  const TextReport report = IndividualRecords(s.league, RecordsBookScope::AllTime);
  EXPECT_EQ(report.lines, (Lines{"Zandor! PC Basketball Records", ""}));
  EXPECT_EQ(s.league.RecordsFolder, AllTimeRecordsFolder());

  // A book saved in the data root is the one the all-time reports print.
  League book;
  book.RecordsFolder = AllTimeRecordsFolder();
  book.RecordsBook(201, kGameScope).Values[0] = 160;
  book.RecordsBook(201, kGameScope).Holders[0] = "Boston";
  SaveRecords(book);
  const Lines lines = TeamRecords(s.league, RecordsBookScope::AllTime).lines;
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], FixedText("    Minutes (Game)", 50));  // the tab to column 51 is written
  EXPECT_EQ(lines[3].substr(0, 29), "160 Boston               vs  ");
  fs::remove(LeagueFolderFile(AllTimeRecordsFolder(), kRecordsBookFile));
}

// ---- injuries ----

TEST_F(ReportLeagueTest, CurrentInjuriesListInjuredThenSuspendedPlayersOfTheirOwnTeams) {
  // An uncertain return with "?", an injury without a name, a player both injured and
  // suspended in both lists, one and four games, and a released player left out.
  const TextReport report = CurrentInjuries(s);
  EXPECT_EQ(report.kind, "INJURIES");
  ExpectGolden("injuries_current", report);
}

TEST_F(ReportLeagueTest, InjuryHistoryListsTheFileOldestFirst) {
  const TextReport report = InjuryHistory(s.league);
  EXPECT_EQ(report.kind, "INJURIES");
  ExpectGolden("injuries_history", report);
}

// ---- salaries ----

TEST_F(ReportLeagueTest, TeamPayrollsLargestFirstWithEqualPayrollsInExchangeOrder) {
  const TextReport report = TeamSalaries(s);
  EXPECT_EQ(report.kind, "SALARY");
  ExpectGolden("salaries_team", report);
}

TEST_F(ReportLeagueTest, TopSalariesListOnlyPlayersOfLeagueTeams) {
  // The free agent paid most is left out; 48 players are listed, numbered without gaps.
  const TextReport report = TopPlayerSalaries(s.league);
  EXPECT_EQ(report.kind, "LEAGUE");
  ExpectGolden("salaries_top", report);
}

// ---- team versus team, all-defensive teams, directory, highlights ----

TEST_F(ReportLeagueTest, TeamVersusTeamTableBreaksBetweenDivisions) {
  // A 101-101 game is a home win; teams that never met show 0-0.
  const TextReport report = TeamVersusTeam(s.league);
  EXPECT_EQ(report.kind, "TEAMVSTEAM");
  ExpectGolden("team_versus_team", report);
}

TEST_F(ReportLeagueTest, AllDefensiveTeamsFromTheReplaySeason) {
  const TextReport report = AllDefensiveTeams(s.league);
  EXPECT_EQ(report.kind, "ALLDEFENSIVETEAMS");
  ExpectGolden("all_defensive", report);
}

TEST_F(ReportLeagueTest, DirectorySortsCitiesByCharacterCode) {
  // "Zephyr Bay" before "atlantis"; the long arena name cut to 25 characters; the e-mail "-"
  // where a game plan has never carried contact data.
  const TextReport report = ViewLeagueDirectory(s.league);
  EXPECT_EQ(report.kind, "");
  ExpectGolden("league_directory", report);
}

TEST_F(ReportLeagueTest, HighlightsNewestFirst) {
  const TextReport report = HighlightsReport(s.league);
  EXPECT_EQ(report.kind, "Highlights");
  ExpectGolden("highlights", report);
}

// ---- top performances ----

TEST_F(ReportLeagueTest, TopPlayerPerformancesPrintTheTop40FileByCategory) {
  // Empty places between filled ones, a game score of 12.34 as " 12.3", 1234 free throws cut to
  // 234, turnovers left out, the separate three-point attempts in the last section.
  const TextReport report = TopPlayerPerformances(s.league);
  EXPECT_EQ(report.kind, "TOPPERFORMANCES");
  ExpectGolden("top_performances_player", report);
}

TEST_F(ReportLeagueTest, TopPlayerPerformancesOfAMissingTop40FileAreBlankAndCreateNothing) {
  const std::string file = LeagueFolderFile(s.league.LeagueFolder, kTop40File);
  fs::remove(file);
  // The title, four headings and 160 rank lines of blanks.
  ExpectGolden("top_performances_player_empty", TopPlayerPerformances(s.league));
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(ReportLeagueTest, TopTeamPerformancesRankTheResults) {
  // Five games: the 101-101 game once under the visitor, a 101-99 pair twice, a rebound total of
  // 0 left out; the first two blocks stop at the last rank all three categories reach, the
  // third prints its forty ranks.
  const TextReport report = TopTeamPerformances(s.league);
  EXPECT_EQ(report.kind, "TOPPERFORMANCES");
  ExpectGolden("top_performances_team", report);
}

TEST_F(ReportLeagueTest, QuickLeagueReportTakesLeadersAndPerformancesFromTheLeagueFiles) {
  LeaderBoardRecord leaders;
  leaders.Names[LeaderBoardRecord::Index(1, 1)] = FixedText("Al Leader", 25);
  leaders.Teams[LeaderBoardRecord::Index(1, 1)] = "BOS";
  leaders.Values[LeaderBoardRecord::Index(1, 1)] = 3126;
  leaders.Values[LeaderBoardRecord::Index(8, 5)] = 401;
  leaders.Values[LeaderBoardRecord::Index(8, 6)] = 999;  // rank 6: not in the report
  SaveLeaderBoards(s.league.LeagueFolder, leaders);

  const QuickLeagueReportTables t = QuickLeagueFileTables(s.league);
  EXPECT_EQ(t.leaders[1][1].name, FixedText("Al Leader", 25));
  EXPECT_EQ(t.leaders[1][1].team, "BOS");
  EXPECT_EQ(t.leaders[1][1].value, 3126);
  EXPECT_EQ(t.leaders[8][5].value, 401);
  EXPECT_EQ(t.performances[1][1].value, 48);
  EXPECT_EQ(t.performances[1][2].playerName, FixedText("C. Second", 15));
  EXPECT_EQ(t.performances[1][4].gameText, FixedText("SEA vs atl 11/5", 20));
  EXPECT_FLOAT_EQ(t.performances[6][2].value, 9.95f);
  EXPECT_EQ(t.performances[9][1].value, 1234);
  EXPECT_TRUE(t.standings.empty());

  const Lines lines = QuickLeagueReport(s.league, t).lines;
  const auto at = [&lines](const std::string& heading) {
    return std::find(lines.begin(), lines.end(), heading) - lines.begin();
  };
  const auto leadersAt = at("  League Leaders");
  ASSERT_LT(static_cast<std::size_t>(leadersAt) + 13, lines.size());
  EXPECT_EQ(lines[static_cast<std::size_t>(leadersAt) + 2].substr(0, 27), "1 Al Leader      BOS 31.3  ");
  EXPECT_EQ(lines[static_cast<std::size_t>(leadersAt) + 13].substr(83), "5" + std::string(20, ' ') + ".401");
  const auto topAt = at("    Top 5 Performances");
  ASSERT_LT(static_cast<std::size_t>(topAt) + 2, lines.size());
  EXPECT_EQ(lines[static_cast<std::size_t>(topAt) + 2].substr(0, 45),
            " 48 " + FixedText("B. Scorer", 15) + "  " + FixedText("BOS vs atl 11/1", 20) + "    ");
}

TEST_F(ReportLeagueTest, MissingHistoryAndHighlightsFilesGiveHeadingsOnlyAndAreNotCreated) {
  fs::remove(LeagueFolderFile(s.league.LeagueFolder, "ZoInjuryHistory"));
  fs::remove(LeagueFolderFile(s.league.LeagueFolder, "ZoHighlights.txt"));
  EXPECT_EQ(InjuryHistory(s.league).lines,
            (Lines{"Report League Injury History", "",
                   "Injury Date  Team Pos Player                     Return Date  Injury"}));
  EXPECT_EQ(HighlightsReport(s.league).lines, Lines{"Report League Highlights"});
  EXPECT_FALSE(fs::exists(s.league.LeagueFolder + "ZoInjuryHistory"));
  EXPECT_FALSE(fs::exists(s.league.LeagueFolder + "ZoHighlights.txt"));
}

}  // namespace

namespace {

// ---- edge cases on leagues in memory ----

struct MemoryLeague {
  MemoryLeague() {
    league.RulesRecord.LeagueName = "Memory League";
    league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    league.PlayerDatabase.resize(1);
  }
  TeamRecord& AddTeam(int team, const std::string& city) {
    TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
    t.InLeague = 1;
    t.City = city;
    t.Abbreviation = city.substr(0, 3);
    return t;
  }
  // A player of `team` in roster slot `slot` of the team's block and in the player database.
  PlayerRecord& AddPlayer(int team, int slot, const std::string& first, const std::string& last, int position) {
    PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = first;
    p.LastName = last;
    p.PrimaryPosition = static_cast<std::uint8_t>(position);
    blocks[team][slot] = p;
    league.PlayerDatabase.push_back(p);
    league.PlayerCount = static_cast<int>(league.PlayerDatabase.size()) - 1;
    return blocks[team][slot];
  }
  TeamRosterLoader Loader() {
    return [this](int team) -> const RosterBlock& { return blocks[team]; };
  }
  League league;
  std::map<int, RosterBlock> blocks;
};

TEST(TeamVersusTeamEdges, ThirtyTeamsGetTheTableAndThirtyOneTheTitleOnly) {
  MemoryLeague m;
  for (int t = 1; t <= 30; ++t) m.AddTeam(t, "City " + std::to_string(t));
  const Lines thirty = TeamVersusTeamReport(m.league).lines;
  EXPECT_EQ(thirty.size(), 32u);  // title, heading, one row a team (all in one division)
  EXPECT_EQ(thirty[2].substr(0, 32), "City 1                   -   0-0");
  m.AddTeam(31, "City 31");
  EXPECT_EQ(TeamVersusTeamReport(m.league).lines, Lines{"Memory League Team Versus Team Report"});
}

TEST(TopTeamPerformanceEdges, ValuesAbove299AndZeroAreNeverListed) {
  MemoryLeague m;
  m.AddTeam(1, "Boston");
  m.AddTeam(2, "Chicago");
  ScheduleGameRecord game;
  game.Month = 12;
  game.Day = 25;
  game.Teams = {1, 2};
  game.Scores = {300, 299};
  m.league.ScoresTable = {ScheduleGameRecord{}, game};
  m.league.ScoresCount = 1;
  Lines lines = TopTeamPerformancesReport(m.league).lines;
  // No rebounds or assists: the first block has its heading only.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], FixedText("Points", 45) + "Rebounds" + std::string(37, ' ') + "Assists");
  EXPECT_EQ(lines[3], "");
  // Every rank of the last block is blanks up to the third column.
  EXPECT_EQ(lines.back(), std::string(89, ' '));

  // Give the game rebounds and assists: 299 heads the points (the month straight after the home
  // abbreviation), 300 never shows, a side's 0 never counts.
  game.TeamTotals[2 * 6 + 1] = 40;  // visitor rebounds; home 0
  game.TeamTotals[2 * 7 + 2] = 25;  // home assists; visitor 0
  m.league.ScoresTable[1] = game;
  lines = TopTeamPerformancesReport(m.league).lines;
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3], "299 Chicago            Bos vs Chi12/25" + std::string(6, ' ') +
                          " 40 Boston             Bos vs Chi12/25" + std::string(7, ' ') +
                          " 25 Chicago            Bos vs Chi12/25");
  EXPECT_EQ(lines[4], "");
}

TEST(SalaryEdges, EqualPayrollsFollowTheExchangeAndLongTotalsAreWrittenWhole) {
  MemoryLeague m;
  // Payrolls 100, 200, 200, 300: the exchange puts team 3 before team 2.
  const std::pair<int, int> payrolls[] = {{1, 100}, {2, 200}, {3, 200}, {4, 300}};
  for (auto [team, salary] : payrolls) {
    m.AddTeam(team, "Team " + std::to_string(team));
    m.AddPlayer(team, 1, "A", "B", 1).Salary = salary;
  }
  // A player whose team number is another team's is not counted.
  m.AddPlayer(1, 2, "C", "D", 1).TeamNumber = 2;
  m.blocks[1][2].Salary = 5000;
  EXPECT_EQ(TeamSalariesReport(m.league, m.Loader()).lines,
            (Lines{"League Salary Cap Report", "", "Team 4                  300,000", "Team 3                  200,000",
                   "Team 2                  200,000", "Team 1                  100,000", ""}));

  // The contract salary when the rules say so; a payroll wider than six characters.
  m.league.RulesRecord.SalaryDisplay = 1;
  m.blocks[4][1].ContractSalary = 1234567;
  EXPECT_EQ(TeamSalariesReport(m.league, m.Loader()).lines[2], "Team 4               1,234,567,000");
}

TEST(SalaryEdges, TopSalariesCountTheRulesFieldAndCutLongNames) {
  MemoryLeague m;
  m.AddTeam(1, "Boston");
  m.AddPlayer(1, 1, "Bartholomew", "Featherstonehaugh", 3).Salary = 900;
  m.league.PlayerDatabase[1].Salary = 900;
  m.league.PlayerDatabase[1].ContractSalary = 1500;
  m.AddPlayer(1, 2, "Al", "Bo", 7);  // a position outside 1..5 shows no abbreviation
  m.league.PlayerDatabase[2].Salary = 1000;
  m.league.PlayerDatabase[2].ContractSalary = 20;
  EXPECT_EQ(TopPlayerSalariesReport(m.league).lines,
            (Lines{"    Player Salaries", "", "  1 Al Bo -                     Bos     1,000,000",
                   "  2 Bartholomew Featherstonehau Bos       900,000"}));
  m.league.RulesRecord.SalaryDisplay = 1;
  const Lines contract = TopPlayerSalariesReport(m.league).lines;
  ASSERT_EQ(contract.size(), 4u);
  EXPECT_EQ(contract[2].substr(0, 6), "  1 Ba");
  EXPECT_EQ(contract[3].substr(contract[3].size() - 12), "      20,000");
}

TEST(SalaryEdges, TopSalariesListFiftyPlaces) {
  // 55 paid players, the lowest first in the file: the best-paid 50 are listed, most first.
  MemoryLeague m;
  m.AddTeam(1, "Boston");
  for (int n = 1; n <= 55; ++n) {
    m.AddPlayer(1, n <= 30 ? n : 30, "P" + std::to_string(n), "X", 1);
    m.league.PlayerDatabase[static_cast<std::size_t>(n)].Salary = 100 * n;
  }
  const Lines lines = TopPlayerSalariesReport(m.league).lines;
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[2].substr(0, 7), "  1 P55");
  EXPECT_EQ(lines[51].substr(0, 6), " 50 P6");
  EXPECT_EQ(lines[51].substr(lines[51].size() - 12), "     600,000");
}

TEST(InjuryEdges, ANumberOutsideItsTableEndsTheListingWithWhatWasWritten) {
  MemoryLeague m;
  m.AddTeam(1, "Boston");
  m.AddTeam(2, "Chicago");
  PlayerRecord& first = m.AddPlayer(1, 1, "Al", "Able", 1);
  first.InjuryReturnMonth = 5;
  first.InjuryReturnDay = 3;
  m.AddPlayer(1, 2, "Bo", "Bad", 5).InjuryReturnMonth = 13;
  m.AddPlayer(2, 1, "Cy", "Later", 2).InjuryReturnMonth = 4;
  m.AddPlayer(2, 2, "Di", "Held", 2).SuspensionGames = 2;
  EXPECT_EQ(CurrentInjuriesReport(m.league, m.Loader()).lines,
            (Lines{"Memory League Injuries", "", FixedText("PG Al Able", 39) + "Bos  January 3",
                   FixedText(" C Bo Bad", 39) + "Bos"}));

  m.blocks[1][2].InjuryReturnMonth = 4;
  m.blocks[1][2].InjuryType = 230;
  EXPECT_EQ(CurrentInjuriesReport(m.league, m.Loader()).lines.back(),
            FixedText(" C Bo Bad", 39) + "Bos  December 0");
}

TEST(AllDefensiveEdges, TiesGoToTheLowerRecordAndAWinlessRecordOnlyCountsWithGames) {
  MemoryLeague m;
  m.AddTeam(1, "Boston").Wins = 7;  // unbeaten: 4 / 3.5
  m.AddTeam(2, "Chicago");           // no game played: no winning-percentage factor
  TeamRecord& losers = m.AddTeam(3, "Denver");
  losers.Losses = 10;
  // A defensive rating of 5 at every position: a score of 5 x (10 + steals), times the factor.
  auto defender = [&](int team, const char* last, int position, int steals) {
    m.AddPlayer(team, 1, "X", last, position);
    PlayerRecord& d = m.league.PlayerDatabase.back();
    d.DefenseInsideRating = d.DefenseOutsideRating = 5;
    d.Stats[1].Games = 1;
    d.Stats[1].Steals = static_cast<std::int16_t>(steals);
  };
  defender(1, "Twin", 1, 10);   // 100 x 4 / 3.5 = 114.3
  defender(1, "Twain", 1, 10);  // the same score, a later record
  defender(2, "Idle", 5, 10);   // 100
  defender(3, "Loser", 5, 12);  // 110 x 3 / 3.5 = 94.3
  defender(1, "Bench", 3, 50);
  m.league.PlayerDatabase.back().Stats[1].Games = 0;  // never chosen without a game
  const Lines lines = AllDefensiveTeamsReport(m.league).lines;
  ASSERT_GE(lines.size(), 16u);
  EXPECT_EQ(lines[2], "Defensive Player Of The Year: X Twin(Boston              )");
  EXPECT_EQ(lines[5], "PG Bos X Twin");
  EXPECT_EQ(lines[7], "SF      ");  // nobody qualified
  EXPECT_EQ(lines[9], " C Chi X Idle");
  EXPECT_EQ(lines[12], "PG Bos X Twain");
  EXPECT_EQ(lines[16], " C Den X Loser");
}

}  // namespace

namespace {

// Stand-ins for what the league reports and the league files give the quick league report.
QuickLeagueReportTables QuickTables() {
  QuickLeagueReportTables t;
  t.standings = {"Memory League Standings", "", "East               W   L"};
  t.powerRanks = {{2, "12-3", 71.25}, {1, " 9-6", 55.0}, {3, " 2-13", 9.96}};
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 5; ++r)
      t.leaders[c][r] = {"Leader Number " + std::to_string(r) + " Long", "Bos", c <= 5 ? 3050 - 100 * r : 512 - r};
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 5; ++r)
      t.performances[c][r] = {c == 6 ? 30.45f : static_cast<float>(50 - r), "P. Player", "Bos vs Chi 11/2"};
  t.performances[2][3].value = 0;  // an empty place between two filled ones
  t.allStars[1] = {"", "A Name Long Enough To Pass It - Bos", "Bo Guard - Chi", "Cy Guard - Den"};
  for (int p = 2; p <= 5; ++p) t.allStars[p] = {"", "One - Bos", "Two - Chi", "Three - Den"};
  t.mvpCandidates[1] = "PG Al Guard - Bos";
  t.mvpCandidates[2] = " C Cy Center - Chi";
  return t;
}

TEST(QuickLeagueReport, StringsTheSectionsTogetherInFixedSizes) {
  MemoryLeague m;
  m.AddTeam(1, "Boston");
  m.AddTeam(2, "Chicago");
  m.AddTeam(3, "Denver");
  const TextReport report = QuickLeagueReport(m.league, QuickTables());
  EXPECT_EQ(report.kind, "QUICKLEAGUEREPORT");
  // Ten power ranks though three teams play (the rest without names), five leaders a block, a
  // blank performance whose neighbours keep their columns, an all-star entry too long for its
  // column going on at the next stop of a new line, ten award lines.
  ExpectGolden("quick_league_report", report);
}

TEST(QuickLeagueReport, EmptyTablesKeepEverySectionAndItsLines) {
  MemoryLeague m;
  const Lines lines = QuickLeagueReport(m.league, {}).lines;
  // Power rankings 12 lines, leaders 15, performances 22, all-star teams 8, award candidates 12.
  ASSERT_EQ(lines.size(), 12u + 15 + 22 + 8 + 12);
  EXPECT_EQ(lines[1], "  Power Rankings");
  EXPECT_EQ(lines[2], " 1  " + std::string(32, ' ') + "   0.0 ");
  EXPECT_EQ(lines.back(), " 10 ");
}

}  // namespace
