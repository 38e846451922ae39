/*
 * Checks the season calendar and the counts and pool tables built from it. The calendar gives each
 * date a game-type letter, and games are counted under the letter of their date, whatever type is
 * stored with the game. The first tests cover the conversions between letters, months and season
 * positions, the next ones the search and the counts, and the last ones the pool sizes and
 * standings. The tests fill a small league's calendar and games, run the builder and read
 * `ScheduleTables` or the calendar record afterwards.
 */
#include <gtest/gtest.h>

#include "data/League.h"
#include "data/Random.h"
#include "data/ScheduleCalendar.h"
#include "data/ScheduleTables.h"
#include "ScheduleTestKit.h"

using namespace zo;
using namespace zo::test;

TEST(ScheduleCalendar, GameTypeLetters) {
  // Blanks around a letter are ignored, but its case counts and more than one letter is refused.
  // Index 0 means no known type.
  const std::pair<const char*, int> cases[] = {{"R", 1}, {"P", 2}, {"N", 3}, {"Q", 4}, {"L", 5}, {"S", 6},
                                               {"C", 7}, {" Q ", 4}, {"", 0}, {" ", 0}, {"X", 0}, {"r", 0}, {"QQ", 0}};
  for (auto [letter, index] : cases) {
    EXPECT_EQ(GameTypeIndexOf(letter), index) << "'" << letter << "'";
    if (index > 0) {
      EXPECT_EQ(GameTypeLetter(index), Trim(letter));
    }
  }
  // An index outside 1 to 7 gives "R", so the way back from an unknown letter ends at the regular
  // season.
  EXPECT_EQ(GameTypeLetter(0), "R");
  EXPECT_EQ(GameTypeLetter(8), "R");
}

TEST(ScheduleCalendar, SeasonPositionsAndCalendarMonthsAreDistinct) {
  // The season starts in September: months 9 to 12 take positions 1 to 4, and January to August
  // follow as 5 to 12. Anything outside 1 to 12 gives 0 in both directions.
  const std::pair<int, int> monthToPosition[] = {{1, 5}, {8, 12}, {9, 1}, {10, 2}, {12, 4}, {0, 0}, {13, 0}};
  for (auto [month, position] : monthToPosition) EXPECT_EQ(SeasonPositionOfMonth(month), position) << month;
  const std::pair<int, int> positionToMonth[] = {{1, 9}, {4, 12}, {5, 1}, {12, 8}, {0, 0}, {13, 0}};
  for (auto [position, month] : positionToMonth) EXPECT_EQ(CalendarMonthAtPosition(position), month) << position;
  // Going to the position and back must return the month, so no two months can share a position.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(CalendarMonthAtPosition(SeasonPositionOfMonth(m)), m);
}

TEST(ScheduleCalendar, TheThreeMonthOrders) {
  EXPECT_EQ(SeasonOrderMonths(), (std::array<int, 12>{9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8}));
  // This order starts in October and puts September last, unlike the season order.
  EXPECT_EQ(RewriteOrderMonths(), (std::array<int, 12>{10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(CalendarOrderMonths(), (std::array<int, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(ScheduleCalendar, FirstDateOfATypeIsInCalendarOrder) {
  auto league = ScheduleLeague(2);
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  cal.GameType(12, 10) = "Q";
  cal.GameType(1, 5) = "Q";
  cal.GameType(1, 0) = "Q";   // day 0 is no date
  cal.GameType(0, 3) = "Q";   // nor month 0
  CalendarDate date;
  // The search goes from January to December, not by season, so January 5 is found before December
  // 10 although a season reaches December first.
  ASSERT_TRUE(FirstCalendarDate(cal, kQuarterFinalType, date));
  EXPECT_EQ(date.Month, 1);
  EXPECT_EQ(date.Day, 5);
  // Days marked here are passed over, which lets a caller collect several dates of one type. The
  // sizes 13 and 32 allow indexing by month and day from 1.
  std::array<std::array<bool, 32>, 13> taken{};
  taken[1][5] = true;
  ASSERT_TRUE(FirstCalendarDate(cal, kQuarterFinalType, date, &taken));
  EXPECT_EQ(date.Month, 12);
  EXPECT_EQ(date.Day, 10);
  EXPECT_FALSE(FirstCalendarDate(cal, kSemiFinalType, date));
}

TEST(ScheduleCalendar, CountsDatesGamesAndPlayedGamesByTheCalendar) {
  auto league = ScheduleLeague(4);
  CountGameTypeDates(*league);
  // A reference, so the second count below is seen through it as well. That count must replace the
  // first one and not add to it.
  const ScheduleTables& st = league->ScheduleTables;
  // Each of the 12 months has 31 days in the calendar, which makes 372 dates, all regular season
  // at the start.
  EXPECT_EQ(st.GameTypeDateCounts[kRegularSeasonType], 372);
  for (int type = 2; type < kGameTypeSlots; ++type) EXPECT_EQ(st.GameTypeDateCounts[static_cast<std::size_t>(type)], 0) << type;

  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  cal.GameType(2, 30) = "Q";  // no game can fall on them, but they count
  cal.GameType(2, 31) = "Q";
  cal.GameType(11, 20) = "P";
  cal.GameType(11, 21) = "X";  // an unknown letter counts as "R"
  cal.GameType(11, 22) = " ";
  std::vector<ScheduleGameRecord> games;
  // Of these ten games nine count, as the deleted one is left out. With the game stored as "R" on
  // the same date that makes 10, of which five, the ones with status "P", are played.
  for (const char* status : {"P", "P", "P", "P", "N", "N", "N", "U", "U", "D"}) games.push_back(SkedGame(11, 20, 1, 2, status, "P"));
  games.push_back(SkedGame(11, 20, 3, 4, "P", "R"));  // stored "R" on a pool-play date
  // Its date holds the unknown letter "X", so it counts as a regular-season game and its stored
  // "Q" is ignored. It is the one regular game expected below.
  games.push_back(SkedGame(11, 21, 3, 4, "U", "Q"));
  for (auto [month, day] : {std::pair{0, 1}, std::pair{13, 20}, std::pair{11, 32}}) games.push_back(SkedGame(month, day, 1, 3, "P", "P"));
  SetGames(*league, games);
  CountGameTypeDates(*league);

  EXPECT_EQ(st.GameTypeDateCounts[kQuarterFinalType], 2);
  EXPECT_EQ(st.GameTypeDateCounts[kPoolPlayType], 1);
  // 372 dates less two for "Q" and one for "P"; the "X" and the blank stay with the regular
  // season.
  EXPECT_EQ(st.GameTypeDateCounts[kRegularSeasonType], 369);
  EXPECT_EQ(st.GameTypeGameCounts[kPoolPlayType], 10);
  EXPECT_EQ(st.GameTypePlayedCounts[kPoolPlayType], 5);
  // Games of no calendar date count nowhere.
  EXPECT_EQ(st.GameTypeGameCounts[kRegularSeasonType], 1);
  EXPECT_EQ(st.GameTypePlayedCounts[kRegularSeasonType], 0);
  EXPECT_EQ(st.GameTypeGameCounts[kQuarterFinalType], 0);
  EXPECT_EQ(st.GameTypeGameCounts[0], 0);
}

// Each game counts under the type its date has in the calendar, day 0 and day 31 as the
// calendar holds them; a month or day outside it counts nowhere.
TEST(ScheduleCalendar, EachGameCountsUnderItsDatesTypeAtTheCalendarsEdges) {
  struct Case {
    int month, day;
    int type;  // 0: counted nowhere
  };
  const Case cases[] = {{2, 31, kQuarterFinalType}, {12, 31, kRegularSeasonType}, {11, 0, kPoolPlayType},
                        {3, 0, kRegularSeasonType}, {1, 1, kSemiFinalType},     {12, 30, kSemiFinalType},
                        {0, 1, 0},                  {13, 5, 0},                 {11, 32, 0}};
  for (const Case& c : cases) {
    auto league = ScheduleLeague(4);
    RulesCalendarRecord& cal = league->RulesCalendarRecord;
    cal.GameType(2, 31) = "Q";
    cal.GameType(11, 0) = "P";
    cal.GameType(1, 1) = "S";
    cal.GameType(12, 30) = "S";
    // The game is stored as "R" in each case, so another type in the counts can come only from the
    // calendar.
    SetGames(*league, {SkedGame(c.month, c.day, 1, 2, "P", "R")});
    CountGameTypeDates(*league);
    const ScheduleTables& st = league->ScheduleTables;
    for (int type = 0; type < kGameTypeSlots; ++type) {
      // Exactly one type may count the game. For a date outside the calendar that is none, not
      // even slot 0.
      const int want = type == c.type && c.type != 0 ? 1 : 0;
      EXPECT_EQ(st.GameTypeGameCounts[static_cast<std::size_t>(type)], want) << c.month << "/" << c.day << " " << type;
      EXPECT_EQ(st.GameTypePlayedCounts[static_cast<std::size_t>(type)], want) << c.month << "/" << c.day << " " << type;
    }
    // January 1 and December 30 are the two semi-final dates, and they count whether or not a game
    // falls on them.
    EXPECT_EQ(st.GameTypeDateCounts[kSemiFinalType], 2);
  }
}

TEST(ScheduleTables, PoolSizeFromTheLeagueTeamCount) {
  // The pool sizes match a sixth of the team count, with halves going to the even number: 15 teams
  // give 2.5 and so 2, while 21 give 3.5 and so 4. The dates match a round robin: a pool of 4
  // needs 3, and a pool of 5 needs 5, since one team sits out each time.
  const std::array<int, 3> cases[] = {{15, 2, 1}, {21, 4, 3}, {27, 4, 3}, {30, 5, 5}, {33, 6, 5}, {24, 4, 3}, {9, 2, 1}, {8, 1, 1}};
  for (auto [teams, perPool, minimumDates] : cases) {
    EXPECT_EQ(TeamsPerPoolFor(teams), perPool) << teams;
    EXPECT_EQ(PoolPlayMinimumDatesFor(perPool), minimumDates) << teams;
  }
  // The build counts league teams, not slots with a name.
  auto league = ScheduleLeague(21);
  // A named slot just past the 21 league teams, which would change the count if names were
  // counted.
  league->TeamTable[22].City = FixedText("Not in it", 20);
  SeededRandom rng(1);
  BuildScheduleTables(*league, rng);
  EXPECT_EQ(league->ScheduleTables.LeagueTeamCount, 21);
  EXPECT_EQ(league->ScheduleTables.TeamsPerPool, 4);
  EXPECT_EQ(league->ScheduleTables.PoolPlayMinimumDates, 3);
}

TEST(ScheduleTables, PoolStandingsOnlyOncePoolPlayIsScheduled) {
  // 30 teams need four pool games each; without them the stored standings stay.
  auto big = ScheduleLeague(30);
  // A marker for standings that must survive: with 30 teams the pools have 5, and a single game is
  // far from the four each team needs.
  big->RulesCalendarRecord.PoolWins[1] = 7;
  SetGames(*big, {SkedGame(11, 20, 1, 2, "P", "P")});
  BuildScheduleTallies(*big);
  EXPECT_EQ(big->RulesCalendarRecord.PoolWins[1], 7);
  EXPECT_EQ(big->ScheduleTables.PoolGamesScheduled[1], 1);

  // Six teams need none, so the standings are rebuilt from the played pool games.
  auto league = ScheduleLeague(6);
  // Six teams make pools of one, so there is no opponent to wait for and the rebuild goes ahead at
  // once.
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  // An old value that the rebuild has to clear; team 3 wins one game below and must end with 1,
  // not 10.
  cal.PoolWins[3] = 9;
  cal.PoolWins[40] = 9;  // not a league team: left alone
  auto tie = SkedGame(11, 20, 1, 2, "P", "P");
  // Scores are stored visitor first, then home.
  tie.Scores = {95, 95};
  auto visitorWin = SkedGame(11, 21, 3, 1, "P", "P");
  visitorWin.Scores = {101, 88};
  auto deleted = SkedGame(11, 22, 3, 4, "D", "P");
  // This score and the unplayed one below would give a clear win if the status were ignored.
  deleted.Scores = {120, 80};
  auto unplayed = SkedGame(11, 23, 5, 6, "U", "P");
  unplayed.Scores = {120, 80};
  SetGames(*league, {tie, visitorWin, deleted, unplayed});
  BuildScheduleTallies(*league);

  EXPECT_EQ(cal.PoolWins[2], 1);  // the tie goes to the home team
  // Team 1 loses both ways: as the visitor in the 95 to 95 tie, and at home by 88 to 101.
  EXPECT_EQ(cal.PoolLosses[1], 2);
  EXPECT_EQ(cal.PoolPointsFor[1], 95 + 88);
  EXPECT_EQ(cal.PoolPointsAgainst[1], 95 + 101);
  EXPECT_EQ(cal.PoolPointsFor[2], 95);
  EXPECT_EQ(cal.PoolPointsAgainst[2], 95);
  EXPECT_EQ(cal.PoolWins[3], 1);
  EXPECT_EQ(cal.PoolWins[5], 0);
  EXPECT_EQ(cal.PoolWins[40], 9);
  const auto& scheduled = league->ScheduleTables.PoolGamesScheduled;
  EXPECT_EQ(scheduled[3], 1);  // the deleted game does not count
  EXPECT_EQ(scheduled[4], 0);
  EXPECT_EQ(scheduled[5], 1);  // the unplayed one does
}
