// Playoff game dates: the two days on, the proposal of a series' dates, the check before a game
// and the dates "Set Pairings" gives a bracket.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayoffTestKit.h"
#include "data/PlayoffRecord.h"
#include "data/Scores.h"
#include "season/PlayoffDates.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

using test::PlayoffLeague;
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Takes the calendar month (2 is February), while a PlayoffDate holds the season month counted
// from September (6 is February). Mixing the two moves a date by months, so expected dates and
// results in these tests look different for the same day: Result(..., 2, 20) falls on PlayoffDate
// {6, 20}.
ScheduleGameRecord Result(int visitor, int home, int calendarMonth, int day, bool playoff = false) {
  ScheduleGameRecord r;
  // The visitor comes first and the home team second.
  r.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  r.Month = static_cast<std::uint8_t>(calendarMonth);
  r.Day = static_cast<std::uint8_t>(day);
  r.Status = "P";
  r.PlayoffGame = playoff ? "Y" : "N";
  return r;
}

TEST(PlayoffDates, MonthsAndTwoDaysOn) {
  EXPECT_EQ(CalendarMonthOfSeason(1), 9);
  EXPECT_EQ(CalendarMonthOfSeason(5), 1);
  EXPECT_EQ(CalendarMonthOfSeason(12), 8);
  // A month outside 1 to 12 gives 0 rather than wrapping round to September.
  EXPECT_EQ(CalendarMonthOfSeason(13), 0);
  EXPECT_EQ(SeasonMonthOfCalendar(9), 1);
  EXPECT_EQ(SeasonMonthOfCalendar(8), 12);
  EXPECT_EQ(SeasonMonthOfCalendar(0), 0);
  struct Case {
    PlayoffDate from, to;
  };
  // Both sides are season months. For {6, 27}, two days on would be day 29, past a 28-day
  // February, so the month steps to 7 with day 1. From {12, 31} the month also wraps from 12 to 1.
  for (const Case& c : {Case{{6, 27}, {7, 1}},    // 27 February: a 28-day February
                        Case{{12, 31}, {1, 2}},   // 31 August into September
                        Case{{1, 29}, {2, 1}},    // 29 September: 30 days
                        Case{{8, 20}, {8, 22}},   // inside its month
                        Case{{4, 30}, {5, 1}}})   // 30 December into January
    EXPECT_EQ(TwoDaysLater(c.from), c.to) << c.from.Month << "/" << c.from.Day;
  // This length takes a calendar month and allows 29 days in February, unlike the step of two days
  // above, which leaves February after the 28th. A 29 February can therefore be entered and
  // accepted but is not proposed.
  EXPECT_EQ(CheckMonthLength(2), 29);
  EXPECT_EQ(CheckMonthLength(4), 30);
  EXPECT_EQ(CheckMonthLength(12), 31);
}

TEST(PlayoffDates, TheProposalStartsAfterTheScheduleTheResultsAndThePreviousRound) {
  struct Case {
    const char* what;
    int periods;
    int lastScheduledMonth, lastScheduledDay;  // calendar; 0 = empty schedule
    int previousMonth, previousDay;            // season; the first round's last game, 0 = none
    int series;
    PlayoffDate first;
  };
  // With 29 April as the last scheduled day, the first game is two two-day steps on: 1 May, then 3
  // May, which is season month 9. A previous round moves the date only when it ends on the
  // candidate or later: ending {1, 19} gives {1, 21}, while ending {1, 17} leaves {1, 19}.
  const Case cases[] = {
      {"empty schedule and results", 4, 0, 0, 0, 0, 1, {1, 19}},
      {"halves", 2, 0, 0, 0, 0, 1, {7, 23}},
      {"last scheduled 29 April", 4, 4, 29, 0, 0, 3, {9, 3}},
      {"previous round ends on the candidate", 4, 0, 0, 1, 19, 9, {1, 21}},
      {"previous round ended before it", 4, 0, 0, 1, 17, 9, {1, 19}},
      {"previous round ends after it", 4, 0, 0, 2, 3, 9, {2, 5}},
  };
  for (const Case& c : cases) {
    PlayoffLeague f(4, c.periods);
    League& league = f.s->league;
    // The schedule counts from 1, so two entries hold one game and entry 0 stays unused.
    league.ScheduleTable.assign(2, ScheduleGameRecord{});
    league.ScheduleCount = 0;
    if (c.lastScheduledMonth) {
      league.ScheduleTable[1] = Result(f.Team(2), f.Team(3), c.lastScheduledMonth, c.lastScheduledDay);
      league.ScheduleCount = 1;
    }
    PlayoffRecord& p = f.p();
    p.WinsNeeded = {4, 4, 4, 4, 4, 4};
    p.HomeTeams[1][At(c.series)] = static_cast<std::int16_t>(f.Team(0));
    p.RoadTeams[1][At(c.series)] = static_cast<std::int16_t>(f.Team(1));
    if (c.previousMonth) {
      // Four wins and two make six games played, so the date of game 6 is the one that ends this
      // series.
      p.HomeWins[1][1] = 4;
      p.RoadWins[1][1] = 2;
      SetPlannedDate(p, 1, 1, 6, {c.previousMonth, c.previousDay});
      p.HomeWins[1][2] = 4;  // decided, with no date: skipped
    }
    league.PlayoffBracket = 1;
    league.PlayoffSeries = c.series;
    FindStartDate(*f.s);
    EXPECT_EQ(PlannedDate(p, 1, c.series, 1), c.first) << c.what;
    PlayoffDate d = c.first;
    // Games 2 to 7 follow at two-day steps, across month ends too: from {1, 19} the sixth game is
    // {1, 29} and the seventh {2, 1}.
    for (int k = 2; k <= 7; ++k) {
      d = TwoDaysLater(d);
      EXPECT_EQ(PlannedDate(p, 1, c.series, k), d) << c.what << " game " << k;
    }
    // By now d is the date of game 7, so the proposal leaves the game's month and day on the last
    // date it planned, not on the first.
    EXPECT_EQ(f.s->game.SeasonMonth, d.Month) << c.what;
    EXPECT_EQ(f.s->game.GameDay, d.Day) << c.what;
    EXPECT_EQ(f.s->SideTeams[1], f.Team(1));
    EXPECT_EQ(f.s->game.GameYear, league.TeamTable[At(f.Team(1))].SeasonYear + 1);
  }
}

TEST(PlayoffDates, AResultOfOneOfTheTeamsPushesTheProposalButOthersDoNot) {
  PlayoffLeague f(4);
  League& league = f.s->league;
  league.ScheduleCount = 0;
  // Counting this game would move the start to 12 April, {8, 12}, instead of the expected 1 April.
  AppendScore(league, Result(f.Team(2), f.Team(3), 4, 10));  // neither team
  AppendScore(league, Result(f.Team(2), f.Team(1), 3, 30));
  AppendScore(league, Result(f.Team(0), f.Team(3), 13, 40));  // no date
  SaveScores(league);
  f.p().HomeTeams[1][2] = static_cast<std::int16_t>(f.Team(0));
  f.p().RoadTeams[1][2] = static_cast<std::int16_t>(f.Team(1));
  league.PlayoffBracket = 1;
  league.PlayoffSeries = 2;
  FindStartDate(*f.s);
  EXPECT_EQ(PlannedDate(f.p(), 1, 2, 1), (PlayoffDate{8, 1}));  // 30 March, +2
}

// Two rules differ on equality: a game may share its day with the game before it, but a team's
// result must be strictly earlier than the next game.
TEST(PlayoffDates, TheCheckTakesRealDatesInOrderAfterTheTeamsResults) {
  struct Case {
    const char* what;
    std::array<PlayoffDate, 7> dates;
    std::vector<ScheduleGameRecord> results;  // teams 0 = the series' road team
    bool valid;
  };
  const std::array<PlayoffDate, 7> february = {{{6, 20}, {6, 22}, {6, 24}, {6, 26}, {6, 29}, {7, 2}, {7, 4}}};
  // Replaces the date of one game, counted from 1, and leaves the other six valid, so each case
  // fails for a single reason.
  auto with = [&](int game, PlayoffDate d) {
    auto dates = february;
    dates[At(game - 1)] = d;
    return dates;
  };
  // Early-season dates show that a later season month alone does not refuse a game: one on 20
  // September passes with a result of 5 November but not of 5 October, whereas the February game
  // is refused for a result of 1 March.
  const std::array<PlayoffDate, 7> september = {{{1, 20}, {1, 22}, {1, 24}, {1, 26}, {1, 28}, {1, 30}, {2, 2}}};
  const std::array<PlayoffDate, 7> october = {{{2, 20}, {2, 22}, {2, 24}, {2, 26}, {2, 28}, {2, 30}, {3, 2}}};
  const Case cases[] = {
      {"29 February", february, {}, true},
      {"31 April", with(7, {8, 31}), {}, false},
      {"30 April", with(7, {8, 30}), {}, true},
      {"before the game before", with(4, {6, 23}), {}, false},
      {"the same day as the game before", with(4, {6, 24}), {}, true},
      {"no day", with(6, {7, 0}), {}, false},
      {"no month", with(6, {0, 5}), {}, false},
      {"a result the day before", february, {Result(0, 9, 2, 19)}, true},
      {"a result on the day", february, {Result(9, 0, 2, 20)}, false},
      {"a result later that month", february, {Result(0, 9, 2, 25)}, false},
      {"a result in a later month", february, {Result(0, 9, 3, 1)}, false},
      {"an August playoff result", february, {Result(0, 9, 8, 1, true)}, true},
      {"an August regular result", february, {Result(0, 9, 8, 1)}, false},
      {"another team's result", february, {Result(9, 8, 3, 1)}, true},
      {"September game, November result", september, {Result(0, 9, 11, 5)}, true},
      {"September game, October result", september, {Result(0, 9, 10, 5)}, false},
      {"October game, December result", october, {Result(0, 9, 12, 5)}, true},
  };
  for (const Case& c : cases) {
    PlayoffLeague f(4);
    League& league = f.s->league;
    const int road = f.Team(1), home = f.Team(0);
    for (ScheduleGameRecord r : c.results) {
      for (auto& t : r.Teams) t = static_cast<std::int16_t>(t == 0 ? road : t == 9 ? f.Team(2) : f.Team(3));
      AppendScore(league, r);
    }
    SaveScores(league);
    PlayoffRecord& p = f.p();
    p.WinsNeeded = {4, 4, 4, 4, 4, 4};
    p.HomeTeams[1][4] = static_cast<std::int16_t>(home);
    p.RoadTeams[1][4] = static_cast<std::int16_t>(road);
    for (int k = 1; k <= 7; ++k) SetPlannedDate(p, 1, 4, k, c.dates[At(k - 1)]);
    league.PlayoffBracket = 1;
    league.PlayoffSeries = 4;
    EXPECT_EQ(VerifyPlayoffDate(*f.s), c.valid) << c.what;
    // Holds after a refused check as well as a passed one, since series 4 belongs to the first
    // round.
    EXPECT_EQ(league.PlayoffRound, 1);
  }
}

TEST(PlayoffDates, OnlyTheNextGameIsCheckedAgainstTheResults) {
  PlayoffLeague f(4);
  League& league = f.s->league;
  AppendScore(league, Result(f.Team(1), f.Team(2), 2, 23));
  SaveScores(league);
  PlayoffRecord& p = f.p();
  p.WinsNeeded = {2, 2, 2, 2, 2, 2};
  p.HomeTeams[1][1] = static_cast<std::int16_t>(f.Team(0));
  p.RoadTeams[1][1] = static_cast<std::int16_t>(f.Team(1));
  // One win means one game played, so game 2 is next. Two wins are needed, so the series has at
  // most three games and three dates are enough.
  p.HomeWins[1][1] = 1;
  SetPlannedDate(p, 1, 1, 1, {6, 20});
  SetPlannedDate(p, 1, 1, 2, {6, 24});
  SetPlannedDate(p, 1, 1, 3, {6, 26});
  league.PlayoffBracket = 1;
  league.PlayoffSeries = 1;
  EXPECT_TRUE(VerifyPlayoffDate(*f.s));  // game 2 after the result; game 1 was before it
  // Now game 2 falls on the very day of the road team's result, 23 February, which is refused.
  SetPlannedDate(p, 1, 1, 2, {6, 23});
  EXPECT_FALSE(VerifyPlayoffDate(*f.s));
}

TEST(PlayoffDates, SetPairingsGoesOnFromTheRegularSeasonOfAPlayoffCopy) {
  PlayoffLeague f(16);
  League& league = f.s->league;
  const std::filesystem::path root = test::FreshFolder("copy");
  const std::filesystem::path regular = root / "Pro League", copy = root / "Pro League-Playoffs";
  std::filesystem::create_directories(regular);
  std::filesystem::create_directories(copy);
  for (const auto& entry : std::filesystem::directory_iterator(league.LeagueFolder))
    std::filesystem::copy(entry.path(), copy / entry.path().filename());
  {
    League other;
    other.LeagueFolder = regular.string() + "/";
    AppendScore(other, Result(f.Team(0), f.Team(1), 2, 27));
    // Added last but played earlier, on 30 January: the start must follow the latest date, 27
    // February, not the last entry.
    AppendScore(other, Result(f.Team(2), f.Team(3), 1, 30));
    SaveScores(other);
  }
  league.LeagueFolder = copy.string() + "/";
  LoadScores(league);
  // The copy's own count, taken before the pairings, to show afterwards that the regular season's
  // results did not stay in the league.
  const int results = league.ScoresCount;
  EXPECT_EQ(RegularSeasonFolderOf(league.LeagueFolder), regular.string() + "/");
  EXPECT_EQ(RegularSeasonFolderOf(regular.string() + "/"), "");

  f.window->Activate();
  f.Seed(1, 8, 8);
  f.window->PairingsCommand();
  EXPECT_EQ(PlannedDate(f.p(), 1, 1, 1), (PlayoffDate{7, 1}));  // 1 March
  EXPECT_EQ(PlannedDate(f.p(), 1, 8, 2), (PlayoffDate{7, 3}));
  // Round 1 runs from {7, 1} in two-day steps to game 7 on {7, 13}, and two days more give {7,
  // 15}.
  EXPECT_EQ(PlannedDate(f.p(), 1, 9, 1), (PlayoffDate{7, 15}));  // round 2 after round 1's 7 games
  EXPECT_EQ(league.LeagueFolder, copy.string() + "/");
  EXPECT_EQ(league.ScoresCount, results);
  // On file, as the window left it.
  LoadPlayoffs(league);
  // Round 2 ends on {7, 27}, round 3 runs from {7, 29} to {8, 10}, and the final starts two days
  // later.
  EXPECT_EQ(PlannedDate(f.p(), 1, 15, 1), (PlayoffDate{8, 12}));
}

TEST(PlayoffDates, SetPairingsInAnEmptyBracketDatesTheFinalOnly) {
  PlayoffLeague f(4);
  f.window->PairingsCommand();
  // This is two days before the {1, 19} that the proposal gives a four-period league with no
  // schedule and no results.
  EXPECT_EQ(PlannedDate(f.p(), 1, 15, 1), (PlayoffDate{1, 17}));
  EXPECT_EQ(PlannedDate(f.p(), 1, 1, 1), (PlayoffDate{}));
  for (int s = 1; s <= 15; ++s) EXPECT_EQ(f.p().HomeTeams[1][At(s)], 0);
}

}  // namespace
}  // namespace zo
