// The standings by date: which results count for a date or a month, the counters rebuilt in
// a copy of the team table, and the report ranked on that copy.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/League.h"
#include "data/Scores.h"
#include "reports/StandingsByDate.h"
#include "session/Session.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// Slots in the team table, used both to index it and as the team numbers in a game record.
constexpr int kA = 1, kB = 2, kC = 13;

// Teams and Scores share one order, visitor at index 0 and home at index 1. The int16 casts are
// needed because a braced list refuses to narrow an int.
ScheduleGameRecord Result(int month, int day, int visitor, int home, int pv, int ph) {
  ScheduleGameRecord g;
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.Scores = {static_cast<std::int16_t>(pv), static_cast<std::int16_t>(ph)};
  g.Status = "P";
  return g;
}

TEST(StandingsByDate, WhichResultsCount) {
  struct Case {
    ByDateChoice choice;
    int month, day;
    bool counts;
  };
  // A date choice covers the season from September 1 through the chosen day, in season order
  // rather than by month number. For January 5, a December 31 game counts although 12 is greater
  // than 1, while August 1 does not, since August ends the season. August 31 therefore takes in
  // every month.
  const ByDateChoice sep30{ByDateMode::Date, 9, 30}, jan5{ByDateMode::Date, 1, 5}, aug31{ByDateMode::Date, 8, 31};
  // A month choice takes that month alone, and its day of 0 plays no part: December 1 and 31
  // count, November 30 does not.
  const ByDateChoice december{ByDateMode::Month, ByDateListMonth(3), 0};
  const Case cases[] = {
      {sep30, 9, 1, true},   {sep30, 9, 30, true},  {sep30, 9, 31, false}, {sep30, 10, 1, false},
      {sep30, 1, 1, false},  {jan5, 9, 1, true},    {jan5, 12, 31, true},  {jan5, 1, 5, true},
      {jan5, 1, 6, false},   {jan5, 2, 1, false},   {jan5, 8, 1, false},   {aug31, 9, 1, true},
      {aug31, 12, 25, true}, {aug31, 8, 31, true},  {aug31, 7, 4, true},   {december, 12, 1, true},
      {december, 12, 31, true}, {december, 11, 30, false}, {december, 1, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountsByDate(c.choice, c.month, c.day), c.counts)
        << "choice " << c.choice.month << "/" << c.choice.day << " game " << c.month << "/" << c.day;
  // List positions start at 0 for September and wrap after December, so 3 gives 12 and 4 gives 1.
  EXPECT_EQ(ByDateListMonth(0), 9);
  EXPECT_EQ(ByDateListMonth(3), 12);
  EXPECT_EQ(ByDateListMonth(4), 1);
  EXPECT_EQ(ByDateListMonth(11), 8);
  // Months must lie in 1 to 12, and day 32 is refused even in a month of 31 days.
  EXPECT_TRUE(ByDateOutOfRange(0, 5));
  EXPECT_TRUE(ByDateOutOfRange(13, 5));
  EXPECT_TRUE(ByDateOutOfRange(1, 32));
  EXPECT_FALSE(ByDateOutOfRange(12, 31));
}

struct Rebuild : ::testing::Test {
  std::vector<TeamRecord> teams = std::vector<TeamRecord>(kTeamTableSize);
  // Record 0 is a blank placeholder, so the games pushed by the tests are numbered from 1.
  std::vector<ScheduleGameRecord> results{ScheduleGameRecord{}};

  Rebuild() {
    // Every counter starts with a value the test games do not produce, so one that the rebuild
    // fails to reset shows up as a wrong number.
    for (int t : {kA, kB, kC}) {
      TeamRecord& r = teams[static_cast<std::size_t>(t)];
      r.InLeague = 1;
      r.Wins = 30;
      r.Losses = 20;
      r.HomeWins = 17;
      r.HomeLosses = 8;
      r.Streak = 4;
      r.DivisionWins = 9;
      r.DivisionLosses = 3;
      r.NeutralWins = 2;
      r.LastResults.fill("W");
    }
    teams[kA].City = "Alpha";
    teams[kB].City = "Beta";
    teams[kC].City = "Gamma";
    teams[500].Wins = 7;  // a slot outside the league is reset too
  }
  // The number passed is that of the last game, one less than the vector's size because of the
  // blank record 0.
  StandingsByDateTable Build(const ByDateChoice& c) {
    return RebuildStandingsByDate(teams, results, static_cast<int>(results.size()) - 1, c);
  }
};

TEST_F(Rebuild, CountersFromTheCountedGames) {
  results.push_back(Result(11, 2, kA, kB, 100, 90));  // visitor wins
  results.push_back(Result(12, 1, kB, kA, 95, 95));   // a tie: a home win
  results.push_back(Result(12, 20, kC, kB, 80, 99));
  results.push_back(Result(1, 10, kA, kC, 120, 110));  // after the chosen date
  // The whole game is dropped, not just the unknown side: Alpha, the home team, would otherwise
  // have a third win and 60 more points.
  results.push_back(Result(12, 5, 999, kA, 50, 60));   // a team to be decided: passed over
  const StandingsByDateTable t = Build({ByDateMode::Date, 12, 31});
  const TeamRecord &a = t.teams[kA], &b = t.teams[kB], &c = t.teams[kC];
  // Alpha wins as a visitor on November 2 and at home through the tie, which gives two wins but
  // only one home win. Beta loses both of those games, the first at home, and then beats Gamma at
  // home.
  EXPECT_EQ(a.Wins, 2);
  EXPECT_EQ(a.Losses, 0);
  EXPECT_EQ(a.HomeWins, 1);
  EXPECT_EQ(a.HomeLosses, 0);
  EXPECT_EQ(b.Wins, 1);
  EXPECT_EQ(b.Losses, 2);
  EXPECT_EQ(b.HomeWins, 1);
  EXPECT_EQ(b.HomeLosses, 1);
  EXPECT_EQ(c.Wins, 0);
  EXPECT_EQ(c.Losses, 1);
  EXPECT_EQ(c.HomeWins + c.HomeLosses, 0);
  // Streak and division counters are cleared and not recounted from the games, while the neutral
  // wins survive. Of the ten last results only entry 0 is filled in, and the other nine become
  // blanks.
  for (const TeamRecord* r : {&a, &b, &c}) {
    EXPECT_EQ(r->Streak, 0);
    EXPECT_EQ(r->DivisionWins + r->DivisionLosses, 0);
    EXPECT_EQ(r->NeutralWins, 2);  // kept as stored
    EXPECT_EQ(std::count(r->LastResults.begin() + 1, r->LastResults.end(), " "), 9);
  }
  EXPECT_EQ(a.LastResults[0], "W");  // the tie of December 1 is its last counted game
  EXPECT_EQ(b.LastResults[0], "W");  // December 20
  EXPECT_EQ(c.LastResults[0], "L");
  EXPECT_EQ(t.teams[500].Wins, 0);
  // Alpha scored 100 + 95 and allowed 90 + 95. Beta scored 90 + 95 + 99 and allowed 100 + 95 + 80.
  // The January game and the one with team 999 add nothing.
  EXPECT_EQ(t.pointsFor[kA], 195);
  EXPECT_EQ(t.pointsAgainst[kA], 185);
  EXPECT_EQ(t.pointsFor[kB], 284);
  EXPECT_EQ(t.pointsAgainst[kB], 275);
  // The table handed in is left as it was.
  EXPECT_EQ(teams[kA].Wins, 30);
  EXPECT_EQ(teams[kA].LastResults[1], "W");
}

TEST_F(Rebuild, AMonthAloneAndATeamWithoutGames) {
  results.push_back(Result(11, 2, kA, kB, 100, 90));
  results.push_back(Result(12, 28, kB, kA, 80, 85));
  const StandingsByDateTable t = Build({ByDateMode::Month, 12, 0});
  // Only the December 28 game counts, which Alpha wins 85 to 80 at home. With the November game
  // included Alpha would have two wins and Beta two losses.
  EXPECT_EQ(t.teams[kA].Wins, 1);
  EXPECT_EQ(t.teams[kB].Losses, 1);
  EXPECT_EQ(t.teams[kB].Wins, 0);
  // Gamma has no counted game, so even entry 0 loses the "W" set by the fixture.
  EXPECT_EQ(t.teams[kC].LastResults[0], " ");
  EXPECT_EQ(t.teams[kC].Wins + t.teams[kC].Losses, 0);
}

TEST_F(Rebuild, PointTotalsPastSixteenBits) {
  // The day cycles through 1 to 28 to stay valid in October, and the choice of August 31 makes all
  // 400 games count.
  for (int k = 0; k < 400; ++k) results.push_back(Result(10, 1 + k % 28, kA, kB, 120, 100));
  const StandingsByDateTable t = Build({ByDateMode::Date, 8, 31});
  // 400 games at 120 points make 48000, more than a signed 16-bit total can hold (32767).
  EXPECT_EQ(t.pointsFor[kA], 48000);
  EXPECT_EQ(t.pointsAgainst[kB], 48000);
  // Beta loses all 400 games at home. A byte that wrapped would show 144 instead.
  EXPECT_EQ(t.teams[kB].HomeLosses, 255);  // a byte counter stops at its largest value
}

TEST(StandingsByDateReport, RanksTheCopyAndLeavesTheLeaguesTable) {
  Session s;
  League& league = s.league;
  league.LeagueFolder = test::FreshFolder("h-psearch-bydate").string() + "/";
  league.RulesRecord.LeagueName = "Test League";
  for (int t : {kA, kB}) {
    TeamRecord& r = league.TeamTable[static_cast<std::size_t>(t)];
    r.InLeague = 1;
    r.Wins = 40;
    r.Losses = 2;
    r.Stats[0].FieldGoalsMade = 1000;
  }
  league.TeamTable[kA].City = "Alpha";
  league.TeamTable[kB].City = "Beta";
  AppendScore(league, Result(9, 10, kA, kB, 100, 110));
  AppendScore(league, Result(9, 20, kB, kA, 90, 101));
  // This game falls after the chosen September 30. If it counted, Alpha would stand at 1-2 instead
  // of 1-1.
  AppendScore(league, Result(10, 1, kA, kB, 70, 120));
  SaveScores(league);
  // The scores must be saved before this, because the report can then only get them from the file.
  league.ScoresCount = 0;  // the command reads the results again
  const std::vector<TeamRecord> before = league.TeamTable;

  const StandingsResult r = StandingsByDateReport(s, {ByDateMode::Date, 9, 30});
  EXPECT_EQ(r.report.kind, kStandingsReportKind);
  ASSERT_GE(r.report.lines.size(), 5u);
  // Matches the city at the start of a line only, so a mention further along a line is not taken
  // for the team's row.
  const auto line = [&](const std::string& city) {
    return *std::find_if(r.report.lines.begin(), r.report.lines.end(),
                         [&](const std::string& l) { return l.starts_with(city); });
  };
  EXPECT_EQ(r.report.lines[2].find("  OT "), std::string::npos);
  EXPECT_NE(r.report.lines[2].find("    Pts   Opp  Diff "), std::string::npos);
  // Alpha 1-1 (201 for, 200 against), Beta 1-1 (200 for, 201 against): per game.
  EXPECT_NE(line("Alpha").find("  1  1"), std::string::npos) << line("Alpha");
  // Over two games, 201 / 2 is 100.5 and 200 / 2 is 100.0, a difference of 0.5. Beta's row mirrors
  // it with the sign reversed.
  EXPECT_NE(line("Alpha").find("100.5 100.0   0.5"), std::string::npos) << line("Alpha");
  EXPECT_NE(line("Beta").find("100.0 100.5  -0.5"), std::string::npos) << line("Beta");
  // The stored 40 wins must survive although the report showed one win for each team.
  for (int t : {kA, kB}) {
    EXPECT_EQ(league.TeamTable[static_cast<std::size_t>(t)].Wins, before[static_cast<std::size_t>(t)].Wins);
    EXPECT_EQ(league.TeamTable[static_cast<std::size_t>(t)].LastResults, before[static_cast<std::size_t>(t)].LastResults);
  }
}

TEST(StandingsByDateYear, TheLowestLeagueSlotsSeason) {
  League league;
  // With no team in the league there is no season to read, so the answer is the year before the
  // edition passed in.
  EXPECT_EQ(StandingsByDateYear(league, 2025), 2024);
  league.TeamTable[5].InLeague = 1;
  league.TeamTable[5].SeasonYear = 1996;
  league.TeamTable[9].InLeague = 1;
  league.TeamTable[9].SeasonYear = 2001;
  EXPECT_EQ(StandingsByDateYear(league, 2025), 1996);
  // An unusable year in the lowest slot leads straight to the fallback. The search does not go on
  // to slot 9, which would give 2001.
  league.TeamTable[5].SeasonYear = 1850;  // out of range: the edition's year before
  EXPECT_EQ(StandingsByDateYear(league, 2025), 2024);
}

}  // namespace
