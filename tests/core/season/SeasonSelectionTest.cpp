// Selecting scheduled games and choosing the next one to play.
#include <gtest/gtest.h>

#include <algorithm>

#include "season/SeasonSelection.h"
#include "ScheduleTestKit.h"

namespace zo {
namespace {

using test::ScheduleLeague;
using test::SetGames;
using test::SkedGame;

// Takes the record by value, so the caller's game stays as it was and the changed copy can go
// straight into a games list. The side indexes the coaches as it does the teams: 0 is the visitor
// and 1, the default, the home team.
ScheduleGameRecord Human(ScheduleGameRecord g, int side = 1) {
  g.CoachTypes[static_cast<std::size_t>(side)] = "H";
  return g;
}

// Gives one status letter per entry in table order. Entries are numbered from 1, so slot 0 of the
// table is skipped and the letter at string position 0 belongs to entry 1.
std::string Statuses(const League& league) {
  std::string out;
  for (int i = 1; i <= league.ScheduleCount; ++i) out += StatusOf(league.ScheduleTable[static_cast<std::size_t>(i)]);
  return out;
}

// The expected numbers are entry numbers counted from 1 in the order the games are listed, and 0
// means that no game was chosen. In the fallback case the computer game of 7 November lies behind
// the human game of 3 November, so entry 2 is the answer.
TEST(SeasonChooser, PicksByDateCoachAndRecordNumber) {
  struct Case {
    const char* what;
    std::vector<ScheduleGameRecord> games;
    int expected;
  };
  const std::vector<Case> cases = {
      {"the earliest computer game before a human game",
       {SkedGame(11, 7, 1, 2, "N"), Human(SkedGame(11, 5, 3, 4, "N")), SkedGame(11, 3, 5, 6, "N")}, 3},
      {"a computer game on a human game's day comes first, whatever their records",
       {Human(SkedGame(11, 5, 3, 4, "N"), 0), SkedGame(11, 5, 1, 2, "N")}, 2},
      {"two computer games of a day: the lower record number", {SkedGame(11, 5, 3, 4, "N"), SkedGame(11, 5, 1, 2, "N")}, 1},
      {"an earlier human game wins through the fallback", {SkedGame(11, 7, 1, 2, "N"), Human(SkedGame(11, 3, 3, 4, "N"))}, 2},
      {"played, unselected and deleted entries are passed over",
       {SkedGame(11, 1, 1, 2, "P"), SkedGame(11, 2, 1, 2, "U"), SkedGame(11, 3, 1, 2, "D"), SkedGame(11, 4, 3, 4, "N")}, 4},
      {"September comes before January in season order", {SkedGame(1, 2, 1, 2, "N"), SkedGame(9, 30, 3, 4, "N")}, 2},
      {"nothing selected", {SkedGame(11, 1, 1, 2, "U")}, 0},
  };
  for (const Case& c : cases) {
    auto league = ScheduleLeague(6);
    SetGames(*league, c.games);
    EXPECT_EQ(ChooseNextGame(*league).index, c.expected) << c.what;
  }
}

TEST(SeasonChooser, HumanGameOnTheFifthEndsTheRunAfterTheThird) {
  auto league = ScheduleLeague(6);
  SetGames(*league, {SkedGame(11, 3, 1, 2, "N"), Human(SkedGame(11, 5, 3, 4, "N")), SkedGame(11, 7, 5, 6, "N")});
  ASSERT_EQ(ChooseNextGame(*league).index, 1);
  // Once entry 1 is played, the human game of 5 November blocks the computer game of the 7th, so
  // the second choice is entry 2 and not entry 3.
  league->ScheduleTable[1].Status = "P";
  const NextGame next = ChooseNextGame(*league);
  EXPECT_EQ(next.index, 2);
  EXPECT_FALSE(ComputerGame(league->ScheduleTable[2]));
}

TEST(SeasonChooser, AugustAndSeptemberOrderByCalendarButTheTbdCheckBySeason) {
  auto league = ScheduleLeague(6);
  SetGames(*league, {SkedGame(9, 10, 1, 2, "N"), SkedGame(8, 5, 3, 4, "N")});
  EXPECT_EQ(ChooseNextGame(*league).index, 1) << "season months: September first";
  // Both flags must be set to switch the choice to calendar months. With the same two games the
  // answer moves from entry 1 (10 September) to entry 2 (5 August).
  league->ScheduleHasAugust = league->ScheduleHasSeptember = 1;
  NextGame next = ChooseNextGame(*league);
  EXPECT_EQ(next.index, 2) << "calendar months: August first";
  EXPECT_FALSE(next.tbdStop);
  // An undecided game of 1 September is before August in season order.
  league->ScheduleTable.push_back(SkedGame(9, 1, kUndecidedTeam, 5, "U"));
  // The count is held apart from the table, and entries are walked up to the count, so an appended
  // game has to be counted as well.
  league->ScheduleCount = 3;
  next = ChooseNextGame(*league);
  EXPECT_EQ(next.index, 2);
  EXPECT_TRUE(next.tbdStop);
}

TEST(SeasonChooser, TbdStopsOnlyOnOrBeforeTheNextGame) {
  struct Case {
    int month, day;
    const char* status;
    bool stops;
  };
  // The game to be chosen is on 5 November. An undecided game stops it from the 4th or from the
  // 5th itself, selected or not, while one on the 6th or one already played does not.
  for (const Case& c : std::vector<Case>{{11, 4, "U", true}, {11, 5, "N", true}, {11, 6, "U", false}, {11, 4, "P", false}}) {
    auto league = ScheduleLeague(4);
    SetGames(*league, {SkedGame(11, 5, 1, 2, "N"), SkedGame(c.month, c.day, 3, kUndecidedTeam, c.status)});
    EXPECT_EQ(ChooseNextGame(*league).tbdStop, c.stops) << c.month << "/" << c.day << " " << c.status;
  }
}

// The batch of a day as the run built it before the chooser kept its facts: the batch's games
// marked "Q" between calls of ChooseNextGame.
std::vector<int> BatchByRepeatedChoices(League& league, const NextGame& next) {
  // The caller must pass a real choice, not index 0, and a computer game, since this entry goes
  // into the batch unchecked. It is a copy, so the status changes below do not reach it.
  const ScheduleGameRecord first = league.ScheduleTable[static_cast<std::size_t>(next.index)];
  std::vector<int> batch{next.index};
  std::vector<int> teams{first.Teams[0], first.Teams[1]};
  for (;;) {
    // "Q" hides the games taken so far, so the next call yields the one after them. The statuses
    // go back to "N" before any of the exits below, which leaves the table as the caller had it,
    // provided the batch's games were "N" to begin with.
    for (int i : batch) league.ScheduleTable[static_cast<std::size_t>(i)].Status = "Q";
    const NextGame more = ChooseNextGame(league);
    for (int i : batch) league.ScheduleTable[static_cast<std::size_t>(i)].Status = "N";
    if (more.index == 0 || more.tbdStop) break;
    const ScheduleGameRecord& e = league.ScheduleTable[static_cast<std::size_t>(more.index)];
    if (!ComputerGame(e) || e.Month != first.Month || e.Day != first.Day) break;
    // A team that already plays ends the batch; the game is not skipped in favour of a later one.
    // With 1-2, 2-3 and 4-5 on one date, the second choice shares team 2, so the batch is the
    // first game alone although 4-5 would still fit.
    if (std::find(teams.begin(), teams.end(), e.Teams[0]) != teams.end() ||
        std::find(teams.begin(), teams.end(), e.Teams[1]) != teams.end())
      break;
    batch.push_back(more.index);
    teams.push_back(e.Teams[0]);
    teams.push_back(e.Teams[1]);
  }
  return batch;
}

// Joins entry number, key and stop flag into one string, so a single comparison covers all three
// and a failure prints them together.
std::string Shown(const NextGame& n) {
  return std::to_string(n.index) + "/" + std::to_string(n.key) + (n.tbdStop ? " stop" : "");
}

// The text identifies the case in failure messages. The flag defaults to false, so cases that
// leave it out run in season months; the tests copy it into both the August and the September
// field of the league.
struct ChooserCase {
  std::string what;
  std::vector<ScheduleGameRecord> games;
  bool calendarMonths = false;  // the schedule has August and September games
};

// A season-like schedule of `teams` teams over `days` dates from `month` on, a few games a day,
// with human coaches, played, unselected and deleted entries and undecided teams mixed in by a
// fixed little generator.
ChooserCase MixedSchedule(unsigned seed, int teams, int month, int days, bool calendarMonths) {
  ChooserCase c{"mixed schedule " + std::to_string(seed), {}, calendarMonths};
  unsigned x = seed;
  // Returns a number from 0 to n - 1, so n must not be 0. The state is captured by reference and
  // moves on with each call, and unsigned overflow simply wraps. The high bits are used because
  // the low bits of such a generator repeat quickly. Seed 1 gives 1103527590, whose upper half is
  // 16838, so the first draw(5) is 3 and the first date gets four games.
  auto draw = [&](unsigned n) {
    x = x * 1103515245u + 12345u;
    return (x >> 16) % n;
  };
  for (int d = 0; d < days; ++d) {
    // Each month contributes 28 days, which are valid in any month, and the month wraps after
    // December. Starting from October, d = 39 gives 12 November; starting from December, d = 28
    // gives 1 January.
    const int m = (month + d / 28 - 1) % 12 + 1;
    const int day = d % 28 + 1;
    // The number of games is drawn once in the loop header. Drawing it in the condition would use
    // up a number on each pass and change the length of the day as it goes.
    for (int g = 0, games = 1 + static_cast<int>(draw(5)); g < games; ++g) {
      const int visitor = 1 + static_cast<int>(draw(static_cast<unsigned>(teams)));
      // About one home team in sixty is undecided, and then the second draw does not happen. The
      // order and number of draws fix the rest of the schedule, so adding or moving one changes
      // what each seed produces.
      const int home = draw(60) == 0 ? kUndecidedTeam : 1 + static_cast<int>(draw(static_cast<unsigned>(teams)));
      // The repeated "N" makes six entries in nine selected. The draw below must match the length
      // of this array.
      static const char* kStatus[] = {"N", "N", "N", "N", "N", "N", "U", "P", "D"};
      ScheduleGameRecord e = SkedGame(m, day, visitor, home, kStatus[draw(9)]);
      if (draw(7) == 0) e = Human(e, static_cast<int>(draw(2)));
      c.games.push_back(e);
    }
  }
  // Rows in table order need not be in date order.
  for (std::size_t i = c.games.size(); i > 1; --i) std::swap(c.games[i - 1], c.games[draw(static_cast<unsigned>(i))]);
  return c;
}

// Supplies both chooser tests below, which compare two ways of choosing and not fixed answers, so
// a case needs no expected value. The hand-written cases each pin one rule and the generated ones
// mix them.
std::vector<ChooserCase> ChooserCases() {
  std::vector<ChooserCase> cases = {
      {"computer games over several dates, out of table order",
       {SkedGame(11, 7, 1, 2, "N"), SkedGame(11, 5, 3, 4, "N"), SkedGame(11, 5, 5, 6, "N"), SkedGame(11, 6, 1, 3, "N"),
        SkedGame(11, 5, 1, 2, "N"), SkedGame(11, 7, 3, 4, "N")}},
      {"a team shared within a date ends the batch before a game it could still take",
       {SkedGame(11, 5, 1, 2, "N"), SkedGame(11, 5, 2, 3, "N"), SkedGame(11, 5, 4, 5, "N"), SkedGame(11, 6, 4, 5, "N")}},
      {"the home team of a later game is the visitor of an earlier one",
       {SkedGame(11, 5, 3, 4, "N"), SkedGame(11, 5, 5, 3, "N"), SkedGame(11, 5, 1, 2, "N")}},
      {"a human game on a computer day and one between days",
       {SkedGame(11, 5, 1, 2, "N"), Human(SkedGame(11, 5, 3, 4, "N")), SkedGame(11, 5, 5, 6, "N"),
        Human(SkedGame(11, 6, 1, 2, "N"), 0), SkedGame(11, 7, 3, 4, "N")}},
      {"only human games: the fallback in season months",
       {Human(SkedGame(1, 4, 1, 2, "N")), Human(SkedGame(10, 30, 3, 4, "N")), Human(SkedGame(10, 30, 5, 6, "N"))}},
      {"played, unselected and deleted entries among the selected ones",
       {SkedGame(11, 1, 1, 2, "P"), SkedGame(11, 2, 1, 2, "U"), SkedGame(11, 2, 3, 4, "D"), SkedGame(11, 2, 5, 6, "N"),
        SkedGame(11, 2, 3, 4, "N"), SkedGame(11, 3, 1, 2, "N")}},
      {"September before January in season months",
       {SkedGame(1, 2, 1, 2, "N"), SkedGame(9, 30, 3, 4, "N"), SkedGame(9, 30, 5, 6, "N"), SkedGame(12, 31, 1, 3, "N")}},
      {"months in calendar order when August and September both have games",
       {SkedGame(9, 10, 1, 2, "N"), SkedGame(8, 5, 3, 4, "N"), SkedGame(8, 5, 5, 6, "N"), SkedGame(9, 10, 3, 4, "N")},
       true},
      {"calendar months: a human game in August sends the choice to the fallback, in season months",
       {Human(SkedGame(8, 5, 1, 2, "N")), SkedGame(8, 20, 3, 4, "N"), SkedGame(9, 1, 5, 6, "N"), SkedGame(9, 1, 1, 3, "N"),
        SkedGame(9, 1, 2, 4, "N")},
       true},
      {"an undecided team later than the day does not stop it",
       {SkedGame(11, 5, 1, 2, "N"), SkedGame(11, 5, 3, 4, "N"), SkedGame(11, 9, kUndecidedTeam, 5, "U")}},
      {"an undecided team on the day stops the batch at it",
       {SkedGame(11, 5, 1, 2, "N"), SkedGame(11, 5, 3, 4, "N"), SkedGame(11, 5, 5, kUndecidedTeam, "U")}},
      {"an undecided team before the day, selected", {SkedGame(11, 5, 1, 2, "N"), SkedGame(11, 4, kUndecidedTeam, 3, "N")}},
      {"an undecided team before the day but played or deleted",
       {SkedGame(11, 5, 1, 2, "N"), SkedGame(11, 5, 3, 4, "N"), SkedGame(11, 4, kUndecidedTeam, 3, "P"),
        SkedGame(11, 3, kUndecidedTeam, 4, "D")}},
      {"calendar months: an undecided January game chosen, then left out of the check like the day's others",
       {SkedGame(1, 5, kUndecidedTeam, 1, "N"), SkedGame(1, 5, 2, 3, "N"), SkedGame(1, 5, 4, 5, "N"), SkedGame(8, 2, 1, 2, "N")},
       true},
      {"a date past the calendar is never chosen",
       {SkedGame(8, 35, 1, 2, "N"), Human(SkedGame(8, 40, 3, 4, "N")), SkedGame(11, 5, 5, 6, "N")}},
      {"nothing selected", {SkedGame(11, 5, 1, 2, "U"), SkedGame(11, 6, 1, 2, "P")}},
  };
  // Odd seeds start in October and even ones in July, each for 40 dates. Seeds 3, 6, 9 and 12 use
  // calendar months; of these, 6 and 12 start in July and so do run into August.
  for (unsigned seed = 1; seed <= 12; ++seed) cases.push_back(MixedSchedule(seed, 20, seed % 2 ? 10 : 7, 40, seed % 3 == 0));
  return cases;
}

TEST(GameChooser, GivesWhatTheChooserGivesAsEntriesAreTaken) {
  for (const ChooserCase& c : ChooserCases()) {
    auto league = ScheduleLeague(10);
    SetGames(*league, c.games);
    league->ScheduleHasAugust = league->ScheduleHasSeptember = c.calendarMonths ? 1 : 0;
    // Built after the games and month flags are in place, and kept for all the choices of the
    // case, so that its own record of taken entries is what gets tested.
    GameChooser chooser(*league);
    // Every choice taken in turn, whatever its coaches or a stop, until nothing is left.
    for (int step = 0;; ++step) {
      const NextGame want = ChooseNextGame(*league);
      ASSERT_EQ(Shown(chooser.Next()), Shown(want)) << c.what << ", choice " << step;
      if (want.index == 0) break;
      // The two sides learn of a taken game separately: ChooseNextGame through the table, the
      // chooser through Take. Both must be told before the next round, or the comparison would be
      // between different schedules.
      league->ScheduleTable[static_cast<std::size_t>(want.index)].Status = "Q";
      chooser.Take(want.index);
    }
  }
}

TEST(GameChooser, DayBatchesAreThoseOfRepeatedChoices) {
  int batches = 0, longest = 0;
  for (const ChooserCase& c : ChooserCases()) {
    auto league = ScheduleLeague(10);
    SetGames(*league, c.games);
    league->ScheduleHasAugust = league->ScheduleHasSeptember = c.calendarMonths ? 1 : 0;
    // A run's days: each day's batch played before the next day is chosen, a human game on its
    // own (as the game screen would); the run stops at an undecided team.
    for (int day = 0;; ++day) {
      const NextGame want = ChooseNextGame(*league);
      // A new chooser is made for each day because the games of the day before were marked played
      // directly in the table, without Take.
      GameChooser chooser(*league);
      const NextGame first = chooser.Next();
      ASSERT_EQ(Shown(first), Shown(want)) << c.what << ", day " << day;
      if (want.index == 0 || want.tbdStop) break;
      if (!ComputerGame(league->ScheduleTable[static_cast<std::size_t>(want.index)])) {
        league->ScheduleTable[static_cast<std::size_t>(want.index)].Status = "P";
        continue;
      }
      const std::vector<int> batch = BatchByRepeatedChoices(*league, want);
      // The order of the entries counts as well as the set. In the first case 5 November gives
      // entries 2, 3 and 5, the 6th gives entry 4, and the 7th gives 1 and 6.
      ASSERT_EQ(chooser.DayBatch(first), batch) << c.what << ", day " << day;
      for (int i : batch) league->ScheduleTable[static_cast<std::size_t>(i)].Status = "P";
      ++batches;
      longest = std::max(longest, static_cast<int>(batch.size()));
    }
  }
  // The table reaches the batches it is for: many days, and days of several games.
  EXPECT_GT(batches, 100);
  // These floors guard the test data: if an edit to the cases or the generator left few or short
  // batches, the comparisons above would still pass while checking little.
  EXPECT_GE(longest, 4);
}

TEST(SeasonSelection, PlayCommandsSelectUnplayedGamesByTheirRule) {
  // One game on each date; "P" and "D" entries are never touched.
  const std::vector<ScheduleGameRecord> games = {
      SkedGame(9, 20, 1, 2),  SkedGame(10, 3, 1, 2), SkedGame(11, 1, 1, 2), SkedGame(11, 15, 1, 2),
      SkedGame(11, 16, 1, 2), SkedGame(12, 1, 1, 2), SkedGame(1, 5, 1, 2),  SkedGame(11, 2, 1, 2, "P"),
      SkedGame(11, 3, 1, 2, "D")};
  struct Case {
    PlayCommand command;
    int month, day;
    const char* expected;
  };
  // Each letter is the entry at that place in the list above. Through 15 November takes the
  // September, October and first two November games but not 5 January, which is later in the
  // season. Month ignores the day, so 20 November selects the games of the 1st, 15th and 16th.
  const std::vector<Case> cases = {
      {PlayCommand::Day, 11, 15, "UUUNUUUPD"},
      {PlayCommand::Through, 11, 15, "NNNNUUUPD"},
      {PlayCommand::Through, 1, 5, "NNNNNNNPD"},
      {PlayCommand::Through, 10, 31, "NNUUUUUPD"},
      {PlayCommand::Month, 11, 20, "UUNNNUUPD"},
      {PlayCommand::All, 11, 20, "NNNNNNNPD"},
  };
  for (const Case& c : cases) {
    // A fresh league for each command keeps the selections of one case from showing up in the
    // next.
    auto league = ScheduleLeague(2);
    SetGames(*league, games);
    SelectForPlayCommand(*league, c.command, c.month, c.day);
    EXPECT_EQ(Statuses(*league), c.expected) << PlayCommandCaption(c.command, c.month, c.day);
  }
}

TEST(SeasonSelection, ListsAndTeamsSelectAndDeselect) {
  const std::vector<ScheduleGameRecord> games = {SkedGame(12, 30, 1, 2), SkedGame(1, 3, 3, 1), SkedGame(1, 5, 2, 3),
                                                 SkedGame(1, 9, 2, 4), SkedGame(1, 5, 4, 1, "P")};
  // One league carries through the whole test, so each expected string builds on the step before
  // it, and moving a step changes those that follow.
  auto league = ScheduleLeague(4);
  SetGames(*league, games);
  // "Through January 5" leaves the December game alone, unlike the Play Through button.
  SelectListChosen(*league, 2, 1, 5);
  EXPECT_EQ(Statuses(*league), "UNNUP");
  // The deselect list has no "Through" row, so its choices are 0 for the day, 1 for the month and
  // 2 for all games, and the same number can mean something else than in the select list.
  DeselectListChosen(*league, 0, 1, 5);
  EXPECT_EQ(Statuses(*league), "UNUUP");
  // Selecting adds to what is already selected: entry 2 stays "N" while the game of 9 January
  // joins it.
  SelectListChosen(*league, 0, 1, 9);
  EXPECT_EQ(Statuses(*league), "UNUNP");
  // The month choice ignores the day. No game is on 1 January, yet both selected January games are
  // cleared.
  DeselectListChosen(*league, 1, 1, 1);
  EXPECT_EQ(Statuses(*league), "UUUUP");
  // A team's games on every date, as visitor or home.
  SelectTeamGames(*league, 1);
  EXPECT_EQ(Statuses(*league), "NNUUP");
  SelectListChosen(*league, 3, 1, 1);
  EXPECT_EQ(Statuses(*league), "NNNNP");
  // Team 2 plays in entries 1, 3 and 4, so only entry 2, team 3 against team 1, remains selected.
  // The count and the number dropped below are therefore both 1, and the played entry is in
  // neither.
  DeselectTeamGames(*league, 2);
  EXPECT_EQ(Statuses(*league), "UNUUP");
  EXPECT_EQ(SelectedCount(*league), 1);
  EXPECT_EQ(DropSelections(*league), 1);
  EXPECT_FALSE(AnySelected(*league));
}

TEST(SeasonSelection, CaptionsAndListTexts) {
  EXPECT_EQ(PlayCommandCaption(PlayCommand::Day, 1, 5), "Play Jan 5");
  EXPECT_EQ(PlayCommandCaption(PlayCommand::Through, 11, 15), "Play Through Nov 15");
  EXPECT_EQ(PlayCommandCaption(PlayCommand::Month, 1, 5), "Play January");
  EXPECT_EQ(PlayCommandCaption(PlayCommand::All, 1, 5), "Play All Games");
  // The positions match the choice numbers passed to SelectListChosen, so reordering the texts
  // would make a row select something other than it says. The extra parentheses keep the macro
  // from splitting the braced list at its commas.
  EXPECT_EQ(SelectListTexts(1, 5), (std::vector<std::string>{"January 5 only", "All of January", "Through January 5", "All Games"}));
  EXPECT_EQ(DeselectListTexts(1, 5), (std::vector<std::string>{"January 5", "January", "All Games"}));
}

}  // namespace
}  // namespace zo
