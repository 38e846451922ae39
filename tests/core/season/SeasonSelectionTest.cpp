// Selecting scheduled games and choosing the next one to play.
#include <gtest/gtest.h>

#include "season/SeasonSelection.h"
#include "ScheduleTestKit.h"

namespace zo {
namespace {

using test::ScheduleLeague;
using test::SetGames;
using test::SkedGame;

ScheduleGameRecord Human(ScheduleGameRecord g, int side = 1) {
  g.CoachTypes[static_cast<std::size_t>(side)] = "H";
  return g;
}

std::string Statuses(const League& league) {
  std::string out;
  for (int i = 1; i <= league.ScheduleCount; ++i) out += StatusOf(league.ScheduleTable[static_cast<std::size_t>(i)]);
  return out;
}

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
  league->ScheduleTable[1].Status = "P";
  const NextGame next = ChooseNextGame(*league);
  EXPECT_EQ(next.index, 2);
  EXPECT_FALSE(ComputerGame(league->ScheduleTable[2]));
}

TEST(SeasonChooser, AugustAndSeptemberOrderByCalendarButTheTbdCheckBySeason) {
  auto league = ScheduleLeague(6);
  SetGames(*league, {SkedGame(9, 10, 1, 2, "N"), SkedGame(8, 5, 3, 4, "N")});
  EXPECT_EQ(ChooseNextGame(*league).index, 1) << "season months: September first";
  league->ScheduleHasAugust = league->ScheduleHasSeptember = 1;
  NextGame next = ChooseNextGame(*league);
  EXPECT_EQ(next.index, 2) << "calendar months: August first";
  EXPECT_FALSE(next.tbdStop);
  // An undecided game of 1 September is before August in season order.
  league->ScheduleTable.push_back(SkedGame(9, 1, kUndecidedTeam, 5, "U"));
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
  for (const Case& c : std::vector<Case>{{11, 4, "U", true}, {11, 5, "N", true}, {11, 6, "U", false}, {11, 4, "P", false}}) {
    auto league = ScheduleLeague(4);
    SetGames(*league, {SkedGame(11, 5, 1, 2, "N"), SkedGame(c.month, c.day, 3, kUndecidedTeam, c.status)});
    EXPECT_EQ(ChooseNextGame(*league).tbdStop, c.stops) << c.month << "/" << c.day << " " << c.status;
  }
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
  const std::vector<Case> cases = {
      {PlayCommand::Day, 11, 15, "UUUNUUUPD"},
      {PlayCommand::Through, 11, 15, "NNNNUUUPD"},
      {PlayCommand::Through, 1, 5, "NNNNNNNPD"},
      {PlayCommand::Through, 10, 31, "NNUUUUUPD"},
      {PlayCommand::Month, 11, 20, "UUNNNUUPD"},
      {PlayCommand::All, 11, 20, "NNNNNNNPD"},
  };
  for (const Case& c : cases) {
    auto league = ScheduleLeague(2);
    SetGames(*league, games);
    SelectForPlayCommand(*league, c.command, c.month, c.day);
    EXPECT_EQ(Statuses(*league), c.expected) << PlayCommandCaption(c.command, c.month, c.day);
  }
}

TEST(SeasonSelection, ListsAndTeamsSelectAndDeselect) {
  const std::vector<ScheduleGameRecord> games = {SkedGame(12, 30, 1, 2), SkedGame(1, 3, 3, 1), SkedGame(1, 5, 2, 3),
                                                 SkedGame(1, 9, 2, 4), SkedGame(1, 5, 4, 1, "P")};
  auto league = ScheduleLeague(4);
  SetGames(*league, games);
  // "Through January 5" leaves the December game alone, unlike the Play Through button.
  SelectListChosen(*league, 2, 1, 5);
  EXPECT_EQ(Statuses(*league), "UNNUP");
  DeselectListChosen(*league, 0, 1, 5);
  EXPECT_EQ(Statuses(*league), "UNUUP");
  SelectListChosen(*league, 0, 1, 9);
  EXPECT_EQ(Statuses(*league), "UNUNP");
  DeselectListChosen(*league, 1, 1, 1);
  EXPECT_EQ(Statuses(*league), "UUUUP");
  // A team's games on every date, as visitor or home.
  SelectTeamGames(*league, 1);
  EXPECT_EQ(Statuses(*league), "NNUUP");
  SelectListChosen(*league, 3, 1, 1);
  EXPECT_EQ(Statuses(*league), "NNNNP");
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
  EXPECT_EQ(SelectListTexts(1, 5), (std::vector<std::string>{"January 5 only", "All of January", "Through January 5", "All Games"}));
  EXPECT_EQ(DeselectListTexts(1, 5), (std::vector<std::string>{"January 5", "January", "All Games"}));
}

}  // namespace
}  // namespace zo
