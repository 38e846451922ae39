// The standings and power rankings over team tables built in memory, with their reports
// against exact report files, and the command forms on the report test league.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/ReportFile.h"
#include "data/RulesRecord.h"
#include "data/SettingsRecord.h"
#include "reports/league/LeagueRankings.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ReportLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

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

struct Table {
  std::vector<TeamRecord> teams = std::vector<TeamRecord>(721);
  RulesRecord rules;
  SettingsRecord settings;

  Table() {
    rules.LeagueName = "Test League                   ";
    rules.PeriodsPerGame = 4;
    for (int d = 0; d < 36; ++d) rules.DivisionNames[static_cast<std::size_t>(d)] = "  Division " + std::to_string(d + 1);
    settings.StandingsDivision[1] = 1;
    settings.StandingsConference[1] = 1;
  }
  TeamRecord& Add(int slot, const std::string& city, int wins, int losses) {
    TeamRecord& t = teams[static_cast<std::size_t>(slot)];
    t.InLeague = 1;
    t.City = city;
    t.Nickname = city + " Nicks";
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(losses);
    return t;
  }
  StandingsResult Rank(LeagueReportRequest request = {}, const ByDatePoints* byDate = nullptr) const {
    return RankStandings(teams, rules, settings, request, byDate);
  }
};

void SetPoints(TeamRecord& t, int own, int opp) {
  t.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(own / 2);
  t.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(own % 2);
  t.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(opp / 2);
  t.Stats[1].FreeThrowsMade = static_cast<std::int16_t>(opp % 2);
}

// A league of two divisions with every split counter set: the total-record standings.
Table SplitsLeague() {
  Table l;
  // More games than the leader and a better margin: 3.5 games "ahead".
  TeamRecord& a = l.Add(1, "Boston", 20, 3);
  a.Streak = 12;
  a.HomeWins = 7;
  a.HomeLosses = 1;
  a.NeutralWins = 1;
  a.DivisionWins = 5;
  a.DivisionLosses = 1;
  a.ConferenceWins = 9;
  a.ConferenceLosses = 2;
  a.OvertimeRecord = {2, 1};
  a.CloseGameRecord = {3, 2};
  a.BlowoutRecord = {6, 0};
  a.HundredPointRecord = {10, 1};
  a.HalftimeRecord = {9, 1, 3, 2};
  a.VsWinningTeamsRecord = {4, 2, 8, 1};
  a.LastResults = {"W", "W", "W", "W", "W", "W", "W", "W", "W", "W"};
  SetPoints(a, 1650, 1500);
  TeamRecord& b = l.Add(2, "A city longer than fifteen", 7, 7);
  b.Streak = -3;
  b.HomeWins = 4;
  b.HomeLosses = 3;
  b.LastResults = {"L", "L", "L", "W", "W", "L", "W", "W", "L", "W"};
  SetPoints(b, 1400, 1405);
  TeamRecord& c = l.Add(3, "Chicago", 11, 1);
  c.Streak = 3;
  c.LastResults = {"W", "W", "W", "L", "W", "W", "W", "", "", ""};
  SetPoints(c, 1200, 1000);
  l.Add(13, "Denver", 0, 4).Streak = -4;
  TeamRecord& e = l.Add(14, "El Paso", 0, 0);
  e.HomeWins = 3;  // a team without games shows no split counters
  e.Streak = 2;
  return l;
}

// ---- standings ----

TEST(Standings, TotalRecordReportWithEverySplitColumn) {
  const Table l = SplitsLeague();
  const StandingsResult r = l.Rank();
  ExpectGolden("standings_total", r.report);
  EXPECT_EQ(r.report.kind, "STANDINGS");
  EXPECT_TRUE(r.show);
  // Chicago .917 before Boston .870; El Paso (no games, key 0) before Denver (key -4).
  EXPECT_EQ(r.StandingsOrder, (std::vector<int>{3, 1, 2, 14, 13}));
  EXPECT_DOUBLE_EQ(r.TeamWinPcts[1], 20.0 / 23);
  EXPECT_DOUBLE_EQ(r.TeamWinPcts[14], 0);
  // Lines from the first heading: heading, Chicago, Boston, A city, blank, heading, El Paso, Denver.
  EXPECT_EQ(r.StandingsLabelTeams, (std::vector<int>{0, 0, 3, 1, 2, 0, 0, 14, 13}));
  EXPECT_TRUE(r.DivisionInUse[1] && r.DivisionInUse[2] && !r.DivisionInUse[3]);
}

TEST(Standings, RowPiecesOfStreaksGamesBehindAndLastTen) {
  Table l = SplitsLeague();
  const std::vector<std::string> lines = l.Rank().report.lines;
  // Lines: title, empty, heading, Chicago, Boston, the long city, ...
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[3].substr(0, 38), "Chicago         11  1  .917     -   W3");
  EXPECT_EQ(lines[4].substr(0, 38), "Boston          20  3  .870  -3.5  W12");
  EXPECT_EQ(lines[5].substr(0, 38), "A city longer t  7  7  .500   5.0   L3");
  EXPECT_EQ(lines[5].substr(38, 6), "  5-5 ");
  EXPECT_EQ(lines[3].substr(38, 6), "  6-1 ");
  // A team without games: blanks for the streak, 0-0 for the last ten, no home record.
  EXPECT_EQ(lines[8].substr(0, 45), "El Paso          0  0  .000     -       0-0  ");
  // More than nine games "ahead" of the leader: the column stays blank.
  l.teams[1].Wins = 40;
  l.teams[1].Losses = 5;
  EXPECT_EQ(l.Rank().report.lines[4].substr(29, 8), "      W1") << "Boston: (10 - 35) / 2 games behind";
}

TEST(Standings, NoGamesKeepSlotOrderAndShowEmptyRecords) {
  Table l;
  for (int t : {1, 2, 3}) l.Add(t, "Team " + std::to_string(t), 0, 0);
  const StandingsResult r = l.Rank();
  EXPECT_EQ(r.StandingsOrder, (std::vector<int>{1, 2, 3}));
  for (int line : {3, 4, 5}) EXPECT_EQ(r.report.lines[static_cast<std::size_t>(line)].substr(15, 25), "  0  0  .000     -       ");
}

TEST(Standings, EqualKeysFollowTheExchangeSort) {
  // Keys 1, 2, 2, 3 by slot: the exchange sort leaves the two 2s swapped (3, 2b, 2a, 1).
  std::vector<int> order = {1, 2, 3, 4};
  const std::vector<double> key = {0, 1, 2, 2, 3};
  ExchangeSortDescending(
      4, [&](int i) { return key[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]; },
      [&](int i, int j) { std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]); });
  EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1}));

  Table l;
  l.Add(1, "One", 1, 9);
  l.Add(2, "Two", 5, 5);
  l.Add(3, "Three", 5, 5);
  l.Add(4, "Four", 9, 1);
  EXPECT_EQ(l.Rank().StandingsOrder, (std::vector<int>{4, 3, 2, 1}));
}

TEST(Standings, CarryingTheLastEntryUpMatchesTheExchangeSort) {
  // Lists kept in the exchange sort's order, each new last entry put in by both: the same
  // entries in the same places, ties of few distinct values included.
  std::uint32_t state = 7;
  auto next = [&state](int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
  };
  for (int round = 0; round < 500; ++round) {
    const int size = 1 + next(40);
    std::vector<std::pair<int, int>> sorted(static_cast<std::size_t>(size)), carried;  // (value, id)
    carried = sorted;
    for (int offer = 0; offer < 60; ++offer) {
      const std::pair<int, int> entry{next(5), offer + 1};
      for (auto* list : {&sorted, &carried}) {
        if (entry.first <= list->back().first) continue;
        list->back() = entry;
        auto value = [list](int i) { return (*list)[static_cast<std::size_t>(i)].first; };
        auto swapEntries = [list](int i, int j) { std::swap((*list)[static_cast<std::size_t>(i)], (*list)[static_cast<std::size_t>(j)]); };
        if (list == &sorted)
          ExchangeSortDescending(size, value, swapEntries);
        else
          CarryLastUpDescending(size, value, swapEntries);
      }
      ASSERT_EQ(carried, sorted) << "round " << round << " offer " << offer;
    }
  }
}

TEST(Standings, UnbeatenRankByWinsAndWinlessByFewestLosses) {
  Table l;
  l.Add(1, "Few wins", 3, 0);
  l.Add(2, "Many losses", 0, 8);
  l.Add(3, "Many wins", 9, 0);
  l.Add(4, "Few losses", 0, 2);
  EXPECT_EQ(l.Rank().StandingsOrder, (std::vector<int>{3, 1, 4, 2}));
}

TEST(Standings, FiveDivisionsMakeTwoConferences) {
  Table l;
  l.rules.StandingsMode = 1;
  // Divisions 1, 2, 4, 5 and 6 (slot 473: the eight-slot part of division 6).
  l.Add(1, "D1", 5, 5);
  l.Add(13, "D2", 6, 4);
  l.Add(37, "D4", 7, 3);
  l.Add(49, "D5", 2, 8);
  l.Add(473, "D6", 4, 6).DivisionWins = 1;
  const StandingsResult r = l.Rank();
  EXPECT_EQ(r.TeamDivisions[1], 1);
  EXPECT_EQ(r.TeamDivisions[13], 1);
  for (int t : {37, 49, 473}) EXPECT_EQ(r.TeamDivisions[static_cast<std::size_t>(t)], 2) << t;
  EXPECT_EQ(r.TeamDivisions[14], 2);  // not a league team: its slot division, 2
  EXPECT_EQ(r.TeamDivisions[434], 1);
  int headings = 0;
  for (const std::string& line : r.report.lines) headings += line.starts_with("Conference    ");
  EXPECT_EQ(headings, 2);
  ExpectGolden("standings_conference", r.report);
  EXPECT_EQ(SlotDivision(12), 1);
  EXPECT_EQ(SlotDivision(432), 36);
  EXPECT_EQ(SlotDivision(440), 1);
  EXPECT_EQ(SlotDivision(441), 2);
}

TEST(Standings, CollegeGroupingRanksAndMeasuresByDivisionRecord) {
  Table l;
  l.rules.StandingsMode = 1;
  l.rules.PeriodsPerGame = 2;
  l.settings.StandingsDivision[1] = 0;
  l.settings.StandingsConference[1] = 0;
  l.settings.StandingsTeamName = 1;
  TeamRecord& a = l.Add(1, "Overall best", 20, 2);
  a.DivisionWins = 3;
  a.DivisionLosses = 3;
  a.HomeWins = 10;
  TeamRecord& b = l.Add(2, "Division best", 10, 12);
  b.DivisionWins = 6;
  b.DivisionLosses = 0;
  const StandingsResult r = l.Rank();
  EXPECT_EQ(r.StandingsOrder, (std::vector<int>{2, 1}));
  ExpectGolden("standings_college", r.report);
  EXPECT_EQ(r.report.lines[2].find("  Div "), std::string::npos);
  EXPECT_EQ(r.report.lines[2].find("  Conf "), std::string::npos);
}

TEST(Standings, ByDateModeDropsTheSplitsAndTakesItsPoints) {
  const Table l = SplitsLeague();
  ByDatePoints points;
  points.PointsFor[3] = 1212;
  points.PointsAgainst[3] = 1200;
  const StandingsResult r = l.Rank({}, &points);
  ExpectGolden("standings_by_date", r.report);
  EXPECT_EQ(r.report.lines[2].find("  OT "), std::string::npos);
  EXPECT_NE(r.report.lines[3].find("  101.0 100.0   1.0"), std::string::npos);
}

TEST(Standings, RequestFlags) {
  Table l = SplitsLeague();
  l.teams[1].DivisionWins = 1;
  l.teams[1].DivisionLosses = 3;
  l.teams[2].DivisionWins = 2;
  l.teams[2].DivisionLosses = 0;
  const StandingsResult only = l.Rank({.StandingsOnly = true});
  EXPECT_TRUE(only.report.lines.empty());
  EXPECT_TRUE(only.report.kind.empty());
  EXPECT_FALSE(only.show);
  // Ranked by the unscaled division percentage: 2 (1.0 + 7 wins), then 1 (.25), then the rest.
  EXPECT_EQ(only.StandingsOrder.front(), 2);
  EXPECT_DOUBLE_EQ(only.TeamWinPcts[2], 8);
  EXPECT_DOUBLE_EQ(only.TeamWinPcts[1], 0.25);

  const StandingsResult quiet = l.Rank({.ComputeOnly = true});
  EXPECT_FALSE(quiet.show);
  EXPECT_FALSE(quiet.report.lines.empty());
  // The same lines however often the report is made.
  EXPECT_EQ(quiet.report.lines, l.Rank().report.lines);
}

TEST(Standings, CommandReloadsTheLeague) {
  test::TestLeague league = test::BuildReportLeague();
  Session s;
  test::OpenTestLeague(s, league);
  s.league.TeamTable[1].Wins = 999;  // reloaded: not what the report shows
  const StandingsResult r = DisplayStandings(s, {});
  EXPECT_NE(s.league.TeamTable[1].Wins, 999);
  ASSERT_FALSE(r.report.lines.empty());
  EXPECT_EQ(r.StandingsTeamCount(), 4);
}

// ---- power rankings ----

struct PowerLeague {
  League league;
  // Ten games, five at home: the power rating is 80 plus the point margin a game.
  TeamRecord& Add(int slot, const std::string& city, int wins, int margin) {
    TeamRecord& t = league.TeamTable[static_cast<std::size_t>(slot)];
    t.InLeague = 1;
    t.City = city;
    t.TeamType = "P";
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(10 - wins);
    t.HomeWins = 5;
    SetPoints(t, 1000 + margin * 10, 1000);
    return t;
  }
  PowerRankingResult Rank(LeagueReportRequest request = {}) { return RankPowerRatings(league, league.TeamTable, request); }
};

TEST(PowerRankings, ReportAndTables) {
  PowerLeague p;
  p.league.RulesRecord.LeagueName = "Test League";
  p.Add(1, "Low", 1, -5);
  p.Add(2, "Tied first", 9, 5);
  p.Add(3, "Tied second", 10, 5);
  p.Add(4, "High", 8, 12);
  TeamRecord& idle = p.league.TeamTable[5];
  idle.InLeague = 1;
  idle.City = "Idle";
  const PowerRankingResult r = p.Rank();
  // Values 75, 85, 85, 92, 0: the exchange sort puts the tied pair in reverse slot order.
  EXPECT_EQ(r.PowerRankTeams, (std::vector<int>{4, 3, 2, 1, 5}));
  EXPECT_EQ(r.PowerRankTexts, (std::vector<std::string>{" 8-2", "10-0", " 9-1", " 1-9", " 0-0"}));
  EXPECT_DOUBLE_EQ(r.PowerRankValues[0], 92);
  EXPECT_DOUBLE_EQ(r.PowerRankValues[4], 0);
  EXPECT_EQ(r.report.kind, "POWER");
  EXPECT_EQ(r.report.lines[1].find("SOS"), std::string::npos);
  ExpectGolden("power", r.report);
}

TEST(PowerRankings, CollegeLeagueHasTheScheduleStrengthColumn) {
  PowerLeague p;
  p.Add(1, "College", 6, 3).TeamType = "C";
  p.Add(2, "Pro", 4, -3);
  const PowerRankingResult r = p.Rank();
  ASSERT_EQ(r.report.lines.size(), 4u);
  EXPECT_NE(r.report.lines[1].find("  Opp%   SOS   Power"), std::string::npos);
  ExpectGolden("power_college", r.report);
  // The pro team shows six blanks where the college team shows its figure.
  EXPECT_EQ(r.report.lines[3].substr(r.report.lines[3].size() - 15), "          77.0 ");
}

// The ranking leaves each team's own rating, which its games keep and every betting line reads,
// as it was: a front page ranked after a day's games gives a game the line the scheduled games
// window gives it.
TEST(PowerRankings, TheTeamsKeepTheirOwnRatings) {
  PowerLeague p;
  p.Add(1, "Seattle", 5, 2).PowerRating = 1.4;
  p.Add(2, "Dover", 5, -2).PowerRating = -0.9;
  const PowerRankingResult r = p.Rank({.StandingsOnly = true});
  EXPECT_EQ(r.PowerRankTeams, (std::vector<int>{1, 2}));
  EXPECT_DOUBLE_EQ(r.PowerRankValues[0], 82);
  EXPECT_DOUBLE_EQ(p.league.TeamTable[1].PowerRating, 1.4);
  EXPECT_DOUBLE_EQ(p.league.TeamTable[2].PowerRating, -0.9);
}

TEST(PowerRankings, RequestFlagsStopBeforeTheReport) {
  for (LeagueReportRequest request : {LeagueReportRequest{.ComputeOnly = true}, LeagueReportRequest{.StandingsOnly = true}}) {
    PowerLeague p;
    p.Add(1, "A", 5, 1);
    p.Add(2, "B", 5, 2);
    const PowerRankingResult r = p.Rank(request);
    EXPECT_TRUE(r.report.lines.empty());
    EXPECT_EQ(r.PowerRankTeams, (std::vector<int>{2, 1}));
  }
  EXPECT_EQ(PowerRecordText(9, 1), " 9-1");
  EXPECT_EQ(PowerRecordText(10, 0), "10-0");
}

}  // namespace

namespace {

TEST(QuickLeagueReport, StandingsAndPowerSectionsAreRanked) {
  test::TestLeague league = test::BuildReportLeague();
  Session s;
  test::OpenTestLeague(s, league);
  const TextReport report = QuickLeagueReportWithRankings(s);
  ASSERT_FALSE(report.lines.empty());
  EXPECT_TRUE(report.lines[0].ends_with(" Standings")) << report.lines[0];
  const auto power = std::find(report.lines.begin(), report.lines.end(), "  Power Rankings");
  ASSERT_NE(power, report.lines.end());
  // The first rank names a team and shows its record.
  EXPECT_NE((power + 1)->find('-'), std::string::npos) << *(power + 1);
  EXPECT_NE((power + 1)->substr(3, 5), "     ") << *(power + 1);
}

}  // namespace

namespace {

// The ranked reports of a played league against exact report files: a change to a candidate's
// score, the order or a line's layout shows here.
TEST(RankedReports, AllStarTeamsMvpStandingsAndTheQuickReportOnTheReportLeague) {
  test::TestLeague league = test::BuildReportLeague();
  Session s;
  test::OpenTestLeague(s, league);
  ExpectGolden("all_star_teams", AllStarTeamsCommand(s.league));
  ExpectGolden("mvp_award", MvpAwardCommand(s.league));
  ExpectGolden("quick_league_report_ranked", QuickLeagueReportWithRankings(s));
}

}  // namespace
