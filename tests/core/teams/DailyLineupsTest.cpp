/*
 * Drives DailyLineups against a session built in memory and checks both what it shows and what it
 * writes back. A typical test fills one roster block and the schedule through Fixture, calls
 * Display for a date, then clicks cells or runs commands and reads the view, the players' date
 * records or the game plan. Display comes before the clicks, which act on the displayed date and
 * its sorted rows. Clicks count grid rows from 1, while the view's rows and the player commands
 * count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "teams/DailyLineups.h"

using namespace zo;

namespace {

constexpr int kSide = 1;
constexpr int kTeam = 7;

// Team 7 (Boston) in block 1 with the given players; the schedule starts empty.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();

  Fixture() {
    s->SideTeams[kSide] = kTeam;
    s->league.TeamTable[kTeam].City = "Boston   ";
    s->league.TeamTable[kTeam].SeasonYear = 1996;
    s->league.TeamTable[3].City = "Chicago";
    s->league.TeamTable[4].City = "Detroit";
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    // Entry 0 is a filler, since games count from 1; that is why Game sets ScheduleCount to the
    // table's size less one.
    s->league.ScheduleTable.resize(1);
  }
  // Returns the record in the block itself, so a test can go on to change positions or windows in
  // place. The rows are sorted by games, and team can put another club's player into the same
  // block.
  PlayerRecord& Add(int slot, const std::string& last, int games, int team = kTeam) {
    PlayerRecord& p = s->Rosters[kSide][slot];
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.LastName = last + " ";
    p.FirstName = "Al";
    p.PrimaryPosition = 1;
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    // These are season months counted from September, so 1/1 to 12/31 runs from 1 September to 31
    // August and shuts out no day.
    p.AvailableStartMonth = 1;
    p.AvailableStartDay = 1;
    p.AvailableEndMonth = 12;
    p.AvailableEndDay = 31;
    s->Rosters[kSide].DailyRecords[static_cast<std::size_t>(slot)].SetUpIfNeeded();
    return p;
  }
  void Game(int visitor, int home, int month, int day, const char* status = "U") {
    ScheduleGameRecord g;
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status = status;
    s->league.ScheduleTable.push_back(g);
    s->league.ScheduleCount = static_cast<int>(s->league.ScheduleTable.size()) - 1;
  }
  DailyRecord& Daily(int slot) { return s->Rosters[kSide].DailyRecords[static_cast<std::size_t>(slot)]; }
  // Counts copies of a date, which HasDate cannot tell, because a code may stand in the list more
  // than once.
  int Count(int slot, int code) {
    return static_cast<int>(std::count(Daily(slot).InactiveDates.begin(), Daily(slot).InactiveDates.end(), code));
  }
};

// A code is the season month times 100 plus the day, with September as month 1 and August as month
// 12. November is month 3, so 5 November is 305; February is month 6, so the 20th is 620. Codes
// therefore keep rising past New Year, where calendar months start again at 1.
TEST(DailyLineups, DateCodesGoBothWaysAndCaptionTheDateButtons) {
  struct Case {
    int month, day, code;
    const char* name;
  } cases[] = {{11, 5, 305, "November 5"}, {2, 20, 620, "February 20"}, {1, 15, 515, "January 15"},
               {9, 1, 101, "September 1"}, {8, 31, 1231, "August 31"},  {12, 25, 425, "December 25"}};
  for (const Case& c : cases) {
    EXPECT_EQ(DailyDateCode(c.month, c.day), c.code) << c.name;
    EXPECT_EQ(CalendarDayOfCode(c.code), (CalendarDay{c.month, c.day})) << c.name;
    Fixture f;
    DailyLineups d(*f.s, kSide, kTeam);
    d.Display(c.month, c.day);
    EXPECT_EQ(d.dateCode(), c.code);
    EXPECT_EQ(d.view().activeDateCaption, std::string("All Active - ") + c.name);
    EXPECT_EQ(d.view().inactiveDateCaption, std::string("All Inactive - ") + c.name);
    EXPECT_EQ(f.s->game.GameMonth, c.month);
    EXPECT_EQ(f.s->game.GameDay, c.day);
    EXPECT_EQ(f.s->game.SeasonMonth, c.code / 100);
  }
}

// Dates are compared by their place in the season: 30 December is 430 and 3 February is 603, so
// December wins although 2 is less than 12. The 9 November game, 309, then goes ahead of both
// although it was added last.
TEST(DailyLineups, OpensOnTheEarliestUnplayedGameElseFirstOctober) {
  Fixture f;
  DailyLineups d(*f.s, kSide, kTeam);
  EXPECT_EQ(d.OpeningDate(), (CalendarDay{10, 1}));  // no games
  EXPECT_EQ(d.CalendarYear(), 1996);
  f.Game(kTeam, 3, 10, 20, "P");
  f.Game(3, kTeam, 11, 2, "N");
  f.Game(4, 3, 10, 25);  // not the team's
  EXPECT_EQ(d.OpeningDate(), (CalendarDay{10, 1}));  // all played or selected
  f.Game(kTeam, 4, 2, 3);   // February: later in the season than December
  f.Game(3, kTeam, 12, 30);
  f.Game(kTeam, 3, 12, 30);
  EXPECT_EQ(d.OpeningDate(), (CalendarDay{12, 30}));
  f.Game(4, kTeam, 11, 9);
  EXPECT_EQ(d.OpeningDate(), (CalendarDay{11, 9}));
}

// Team 7 is the visitor in the first game and at home in the second, so the opponent has to be
// read from whichever side is not the team's own.
TEST(DailyLineups, TheOpponentIsTheLaterGameOfTheDate) {
  Fixture f;
  f.Add(1, "Bird", 10);
  f.Game(kTeam, 3, 11, 5);
  f.Game(4, kTeam, 11, 5);
  DailyLineups d(*f.s, kSide, kTeam);
  EXPECT_EQ(d.Display(11, 5).opponent, " Opponent: Detroit ");
  EXPECT_EQ(d.view().caption, "Boston Daily Lineups");
  EXPECT_EQ(d.Display(11, 6).opponent, " Opponent: NONE ");
  // A date without a game still takes and gives back dates.
  EXPECT_EQ(d.Click(1, 0).kind, DailyCellClick::Kind::Changed);
  EXPECT_EQ(d.view().rows[0].cells[0], "N/A");
  EXPECT_TRUE(f.Daily(1).HasDate(306));
  d.Click(1, 0);
  EXPECT_FALSE(f.Daily(1).HasDate(306));
  EXPECT_EQ(d.view().rows[0].cells[0], "X");
}

// Rows go by games played, most first. From slots 2, 3, 5 an exchange sort swaps Chaney's 9 games
// into first place and Ainge into last, giving 5, 3, 2, so the tied Bird and Ainge end in reverse
// slot order. A stable sort would give 5, 2, 3 and fail here.
TEST(DailyLineups, RowsFollowTheExchangeSortAndShowTheirColumns) {
  Fixture f;
  f.Add(2, "Ainge", 5);
  f.Add(3, "Bird", 5).SecondaryPosition = 3;
  PlayerRecord& c = f.Add(5, "Chaney", 9);
  c.PrimaryPosition = 5;
  c.SpotPosition = 4;
  // With 50 games he would head the list if rows were not filtered by team number.
  f.Add(4, "Other", 50, 3);  // another team's player in the block
  DailyLineups d(*f.s, kSide, kTeam);
  const DailyLineupsView& v = d.Display(11, 5);
  ASSERT_EQ(v.rows.size(), 3u);
  std::vector<int> order;
  for (const DailyGridRow& r : v.rows) order.push_back(r.slot);
  EXPECT_EQ(order, (std::vector<int>{5, 3, 2}));
  // The cells are the date's mark, positions, name, games played, the team's games still open to
  // him and the availability text. The fifth is 0 because the schedule is empty. Chaney is given
  // no secondary position, so his spot position 4 supplies the PF.
  EXPECT_EQ(v.rows[0].cells, (std::array<std::string, 6>{"X", "C PF", "Chaney, Al", "9", "0", ""}));
  EXPECT_EQ(v.rows[1].cells[1], "PG SF");
  EXPECT_EQ(v.playerItems, (std::vector<std::string>{"Chaney,Al C PF", "Bird,Al PG SF", "Ainge,Al PG"}));
  EXPECT_EQ(v.available, "Available: 3");
  EXPECT_EQ(kDailyHeaders[3], std::string("    G"));
  EXPECT_EQ(kDailyHeaders[5], std::string("            Availability - Other"));
}

// Late and Hurt are kept out by dates, which block a click; Benched is out by roster status, which
// does not. Their 3, 2 and 1 games keep the rows in slot order.
TEST(DailyLineups, AvailabilityAndTheInactiveRoster) {
  Fixture f;
  PlayerRecord& a = f.Add(1, "Late", 3);
  a.AvailableStartMonth = 3;  // from 10 November
  a.AvailableStartDay = 10;
  PlayerRecord& b = f.Add(2, "Hurt", 2);
  b.InactiveStartMonth[1] = 3;  // 1 to 5 November
  b.InactiveStartDay[1] = 1;
  b.InactiveStopMonth[1] = 3;
  b.InactiveStopDay[1] = 5;
  b.InactiveStartMonth[2] = 4;  // backwards: ignored
  b.InactiveStartDay[2] = 9;
  b.InactiveStopMonth[2] = 3;
  b.InactiveStopDay[2] = 1;
  f.Add(3, "Benched", 1).InactiveStatus = PlayerRecord::kInactive;
  f.Game(kTeam, 3, 11, 5);
  f.Game(kTeam, 3, 11, 10);
  f.Game(kTeam, 3, 11, 20);

  f.s->league.RulesRecord.UseTransactionDates = 1;
  DailyLineups d(*f.s, kSide, kTeam);
  const DailyLineupsView& v = d.Display(11, 5);
  EXPECT_EQ(v.rows[0].cells[0], kNotAvailableMark);
  EXPECT_EQ(v.rows[0].cells[5], "Not available on November 5");
  EXPECT_EQ(v.rows[1].cells[5], "Not available on November 5");
  // Of the team's games on 5, 10 and 20 November, the first falls before Late's window opens and
  // on the last day of Hurt's period, which still counts as inactive.
  EXPECT_EQ(v.rows[0].cells[4], "2");  // 10 and 20 November
  EXPECT_EQ(v.rows[1].cells[4], "2");
  // The inactive roster player keeps his cell, shows it and is not counted.
  EXPECT_EQ(v.rows[2].cells[0], "X");
  EXPECT_EQ(v.rows[2].cells[5], "Inactive");
  EXPECT_EQ(v.rows[2].cells[4], "3");
  EXPECT_EQ(v.available, "Available: 0");
  const DailyCellClick refused = d.Click(1, 0);
  EXPECT_EQ(refused.kind, DailyCellClick::Kind::Refused);
  EXPECT_EQ(refused.message, "Late is not available for this day!");
  EXPECT_FALSE(f.Daily(1).HasDate(305));
  EXPECT_EQ(d.Display(11, 6).rows[1].cells[5], "");  // the day after his period
  EXPECT_EQ(d.Display(11, 10).rows[0].cells[0], "X");
  EXPECT_EQ(d.view().available, "Available: 2");

  // Without transaction dates nobody is refused.
  f.s->league.RulesRecord.UseTransactionDates = 0;
  d.Display(11, 5);
  for (const DailyGridRow& r : d.view().rows) EXPECT_EQ(r.cells[5].find("Not available"), std::string::npos);
  EXPECT_EQ(d.Click(1, 0).kind, DailyCellClick::Kind::Changed);
  EXPECT_EQ(d.Click(2, 0).kind, DailyCellClick::Kind::Changed);
  EXPECT_EQ(d.view().available, "Available: 0");
  EXPECT_EQ(d.Click(3, 0).kind, DailyCellClick::Kind::Changed);
  EXPECT_EQ(d.view().rows[2].cells[0], "N/A");
}

// Row 0 and row 2 lie outside the single player's row, and column 1 has no action. Column 2 opens
// the card and must leave the date alone.
TEST(DailyLineups, ClicksOutsideTheDateColumnAndTheCard) {
  Fixture f;
  f.Add(4, "Bird", 1);
  DailyLineups d(*f.s, kSide, kTeam);
  d.Display(11, 5);
  EXPECT_EQ(d.Click(0, 0).kind, DailyCellClick::Kind::None);
  EXPECT_EQ(d.Click(1, 1).kind, DailyCellClick::Kind::None);
  EXPECT_EQ(d.Click(2, 0).kind, DailyCellClick::Kind::None);
  const DailyCellClick card = d.Click(1, 2);
  EXPECT_EQ(card.kind, DailyCellClick::Kind::OpenCard);
  // The slot is his place in the roster block, not his row in the grid.
  EXPECT_EQ(card.slot, 4);
  EXPECT_FALSE(f.Daily(4).HasDate(305));
}

// InactivatePlayer and AllInactiveDate add dates without looking for them, so a code can stand
// twice and clearing must remove each copy. For 305 the click gives one copy, InactivatePlayer a
// second, and the next click leaves none.
TEST(DailyLineups, ADateSetTwiceIsClearedByOneClickOrTheDateCommand) {
  Fixture f;
  f.Add(1, "Bird", 2);
  f.Add(2, "Parish", 1);
  f.Game(kTeam, 3, 11, 5);
  f.Game(4, kTeam, 11, 7);
  DailyLineups d(*f.s, kSide, kTeam);
  d.Display(11, 5);
  d.Click(1, 0);
  d.InactivatePlayer(0);
  EXPECT_EQ(f.Count(1, 305), 2);
  EXPECT_EQ(f.Count(1, 307), 1);
  // Games are counted, not entries: three entries cover the two games, and the result is 0, not
  // -1.
  EXPECT_EQ(d.view().rows[0].cells[4], "0");
  EXPECT_EQ(d.view().rows[0].cells[0], "N/A");
  d.Click(1, 0);
  EXPECT_EQ(f.Count(1, 305), 0);
  EXPECT_EQ(f.Count(1, 307), 1);

  d.InactivatePlayer(0);
  d.AllInactiveDate();  // written again without looking
  EXPECT_EQ(f.Count(1, 305), 2);
  EXPECT_EQ(f.Count(2, 305), 1);
  EXPECT_EQ(d.view().available, "Available: 0");
  d.AllActiveDate();
  EXPECT_EQ(f.Count(1, 305), 0);
  EXPECT_EQ(f.Count(2, 305), 0);
  EXPECT_EQ(f.Count(1, 307), 2);
  d.ActivatePlayer(0);
  EXPECT_EQ(f.Count(1, 307), 0);
}

// A record holds 100 dates and the team has 120 games, so the first 100 games fill it and the rest
// find no room. AllInactiveSeason replaces the old list, which is why Parish's 1111 disappears.
TEST(DailyLineups, SeasonCommandsStopAtAHundredEntries) {
  Fixture f;
  f.Add(1, "Bird", 2);
  f.Add(2, "Parish", 1);
  f.Add(3, "Gone", 1, 1000 + kTeam);  // released: his dates stay
  f.Daily(3).AddDate(999);
  f.Daily(2).AddDate(1111);
  // The team alternates between visitor and home, and the games have status P, so the season
  // command is seen to take games from both sides, played ones included.
  for (int i = 0; i < 120; ++i) f.Game(i % 2 ? kTeam : 3, i % 2 ? 3 : kTeam, 11 + (i / 28) % 6, 1 + i % 28, "P");
  DailyLineups d(*f.s, kSide, kTeam);
  d.Display(11, 1);
  d.AllInactiveSeason();
  for (int slot : {1, 2}) {
    // 0 marks a free entry, so finding none of them means the record is full.
    EXPECT_EQ(std::count(f.Daily(slot).InactiveDates.begin(), f.Daily(slot).InactiveDates.end(), 0), 0);
    EXPECT_EQ(f.Daily(slot).InactiveDates[0], 301);   // the first game's date
    EXPECT_EQ(f.Daily(slot).InactiveDates[99], DailyDateCode(11 + (99 / 28) % 6, 1 + 99 % 28));
    EXPECT_FALSE(f.Daily(slot).HasDate(1111));
  }
  EXPECT_TRUE(f.Daily(3).HasDate(999));
  // A full record takes no further date, by a click or the date command.
  d.Display(11, 29);
  EXPECT_EQ(d.Click(1, 0).kind, DailyCellClick::Kind::None);
  d.AllInactiveDate();
  EXPECT_FALSE(f.Daily(1).HasDate(329));
  EXPECT_EQ(d.view().rows[0].cells[0], "X");
  d.AllActiveSeason();
  for (int slot : {1, 2})
    EXPECT_EQ(std::count(f.Daily(slot).InactiveDates.begin(), f.Daily(slot).InactiveDates.end(), 0), 100);
  EXPECT_TRUE(f.Daily(3).HasDate(999));
}

// plan refers to the session's own record, so the checks see what is written there. A stored 2
// counts as on and has become 1 by the time Display returns.
TEST(DailyLineups, TheGamePlanSwitches) {
  Fixture f;
  GamePlanRecord& plan = f.s->league.GamePlans[kTeam];
  plan.ComputerGm = 2;
  plan.UseDailyLineups = 1;
  DailyLineups d(*f.s, kSide, kTeam);
  EXPECT_TRUE(d.Display(11, 5).computerGm);
  EXPECT_EQ(plan.ComputerGm, 1);
  EXPECT_TRUE(d.UseDailyLineups());
  d.SetComputerGm(false);
  EXPECT_EQ(plan.ComputerGm, 0);
  EXPECT_FALSE(d.Display(11, 5).computerGm);
  d.StoreUseDailyLineups(false);
  EXPECT_EQ(plan.UseDailyLineups, 0);
}

}  // namespace
