/*
 * Builds small leagues in memory and checks the front page's lists of recent and upcoming games,
 * down to the text of each cell. Results go from `ScoresTable` to the recent grid;
 * `FillUpcomingGames` works on a whole session, filling the upcoming grid from `ScheduleTable`
 * along with `UpcomingGameRows`, which ties each grid row to its schedule entry. Both tables keep
 * an unused entry 0, and both grids a heading in row 0. `FillRecentGames` has to run first where
 * an undecided team is to appear as TBD in the upcoming list. The last test compares one betting
 * line as three windows show it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/FrontPageState.h"
#include "season/GamesLists.h"
#include "session/Session.h"
#include "data/League.h"
#include "data/NumText.h"
#include "engine/GameTools.h"
#include "game/setup/PreferencesModel.h"
#include "reports/league/LeagueRankings.h"
#include "season/ScheduledGamesModel.h"

using namespace zo;

namespace {

// The visitor comes before the home team, and the defaults give an unplayed regular-season game.
// Year and scores are left as the record has them.
ScheduleGameRecord Sked(int month, int day, int visitor, int home, const char* status = "U", const char* type = "R") {
  ScheduleGameRecord g;
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.Status = status;
  g.GameType = type;
  return g;
}

// Boston and Denver have ratings to make a line from. Utah's rating of 0 counts as no rating, so
// its games show no line.
std::unique_ptr<League> TwoTeams() {
  auto league = std::make_unique<League>();
  auto set = [&](int t, const char* city, const char* abbr, double power) {
    TeamRecord& r = league->TeamTable[static_cast<std::size_t>(t)];
    r.InLeague = 1;
    r.City = FixedText(city, 20);
    r.Abbreviation = abbr;
    r.PowerRating = power;
  };
  set(1, "Boston", "BOS", 90);
  set(2, "Denver", "DEN", 80);
  set(3, "Utah", "UTA", 0);
  return league;
}

// Replaces whatever the table held. The blank entry 0 keeps game numbers starting at 1, and
// `count` leaves it out: four games give a table of five and a count of 4.
void SetTable(std::vector<ScheduleGameRecord>& table, int& count, std::vector<ScheduleGameRecord> games) {
  table.assign(1, ScheduleGameRecord{});
  for (auto& g : games) table.push_back(std::move(g));
  count = static_cast<int>(table.size()) - 1;
}

}  // namespace

TEST(RecentGames, LinesNewestStoredFirstWithTypeAndOvertimeMarks) {
  auto league = TwoTeams();
  auto ot = Sked(3, 2, 2, 1, "P", "S");
  ot.Overtime = 1;
  ot.Scores = {101, 99};
  // The trailing blanks must be gone when the grid gives the file name in column 0.
  ot.BoxFileName = "BOX00012.box   ";
  auto regular = Sked(11, 5, 1, 2, "P", "R");
  regular.Scores = {88, 104};
  // A visitor of 0 is no team, so this result is left out: four stored results make three lines
  // and the heading.
  auto noTeam = Sked(11, 6, 0, 2, "P");
  auto tbd = Sked(9, 30, 999, 1, "P", "Q");
  // The lines come in reverse of this stored order, not by date: Sep 30, then Mar 2, then Nov 5.
  SetTable(league->ScoresTable, league->ScoresCount, {regular, ot, noTeam, tbd});
  auto news = std::make_unique<FrontPageState>();
  FillRecentGames(*league, *news);
  const GridTable& g = news->RecentGamesGrid;
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Text(0, 2), "Recent Games");
  EXPECT_EQ(g.Text(1, 1), "Sep 30");
  EXPECT_EQ(g.Text(1, 2), "Q    TBD 0 Boston 0");
  EXPECT_EQ(g.Text(2, 0), "BOX00012.box");
  EXPECT_EQ(g.Text(2, 1), "Mar 2");
  EXPECT_EQ(g.Text(2, 2), "S OT Denver 101 Boston 99");
  EXPECT_EQ(g.Text(3, 1), "Nov 5");
  // A regular-season game shows blanks where the others show their type letter.
  EXPECT_EQ(g.Text(3, 2), "      Boston 88 Denver 104");
}

TEST(RecentGames, KeepsTheLastHundredResults) {
  auto league = TwoTeams();
  std::vector<ScheduleGameRecord> games;
  for (int i = 1; i <= 130; ++i) {
    auto g = Sked(12, 1 + i % 28, 1, 2, "P");
    // The visitor's score is the game's number, so the lines below tell which games were kept.
    g.Scores = {static_cast<std::int16_t>(i), 0};
    games.push_back(g);
  }
  // It goes in after game 120, inside the last hundred. If it took a place in the count, the
  // oldest line would be game 32 instead of 31.
  games.insert(games.begin() + 120, Sked(12, 1, 1, 0, "P"));  // no home team: neither shown nor counted
  SetTable(league->ScoresTable, league->ScoresCount, games);
  auto news = std::make_unique<FrontPageState>();
  FillRecentGames(*league, *news);
  ASSERT_EQ(news->RecentGamesGrid.Rows(), 101);
  EXPECT_EQ(news->RecentGamesGrid.Text(1, 2), "      Boston 130 Denver 0");
  // A hundred lines back from game 130 end at 130 - 99 = 31.
  EXPECT_EQ(news->RecentGamesGrid.Text(100, 2), "      Boston 31 Denver 0");
}

TEST(UpcomingGames, SeasonOrderStatusesAndLines) {
  auto s = std::make_unique<Session>();
  s->league = std::move(*TwoTeams());
  League* league = &s->league;
  auto neutral = Sked(3, 1, 2, 1);
  neutral.NeutralCourt = 1;
  SetTable(league->ScheduleTable, league->ScheduleCount,
           {
               Sked(1, 5, 1, 2),             // 1: January after November in a September season
               Sked(11, 20, 2, 1, "N"),      // 2: selected for play, still upcoming
               Sked(11, 20, 1, 2, "P"),      // 3: played
               Sked(11, 3, 1, 2, "D"),       // 4: deleted
               Sked(13, 3, 1, 2),            // 5: no such month
               Sked(11, 32, 1, 2),           // 6: no such day
               Sked(11, 20, 1, 3, "U", "P"), // 7: a team without a rating: no line
               neutral,                      // 8: neutral court: no home edge
               Sked(11, 21, 1, 999),         // 9: a team still to be decided
           });
  FrontPageState* news = &s->frontPage;
  FillRecentGames(*league, *news);  // names the placeholder team, as the rebuild does first
  FillUpcomingGames(*s);
  const GridTable& g = news->UpcomingGamesGrid;
  EXPECT_EQ(g.Text(0, 1), "Upcoming Games");
  // Element 0 stands for the heading, so grid row n belongs to entry `UpcomingGameRows[n]`.
  // Entries 2 and 7 share November 20 and keep their table order. Entries 3 to 6 are left out:
  // played, deleted, or with an impossible date.
  EXPECT_EQ(news->UpcomingGameRows, (std::vector<int>{0, 2, 7, 9, 1, 8}));
  ASSERT_EQ(g.Rows(), 6);
  // Denver (80) at Boston (90): 80 - 90 - 3.5 = -13.5, the whole part of -13 is -13.
  EXPECT_EQ(g.Text(1, 0), "Nov 20");
  EXPECT_EQ(g.Text(1, 1), "   Denver @ Boston");
  EXPECT_EQ(g.Text(1, 2), "BOS by 13");
  EXPECT_EQ(g.Text(1, 3), "Boston favored by 13");
  EXPECT_EQ(g.Text(1, 4), "November 20");
  EXPECT_EQ(g.Text(2, 1), "P Boston @ Utah");
  EXPECT_EQ(g.Text(2, 2), "NL");
  EXPECT_EQ(g.Text(2, 3), "No line");
  EXPECT_EQ(g.Text(3, 1), "   Boston @ TBD");
  EXPECT_EQ(g.Text(3, 2), "NL");
  EXPECT_EQ(g.Text(4, 0), "Jan 5");
  // Boston (90) at Denver (80): 10 - 3.5 = 6.5, rounded up to 7.
  EXPECT_EQ(g.Text(4, 2), "BOS by 7");
  EXPECT_EQ(g.Text(5, 1), "   Denver vs Boston");
  // On a neutral court the 3.5 points for the home team drop out: 80 - 90 = -10. The teams are
  // joined by "vs" instead of "@".
  EXPECT_EQ(g.Text(5, 2), "BOS by 10");
  // The session keeps the sides and line of the last listed game.
  EXPECT_EQ(s->SideTeams[1], 2);
  // This is a side, not a team number: side 2 is Boston, the home team, while team 2 is Denver.
  EXPECT_EQ(s->game.SpreadFavorite, 2);
  EXPECT_TRUE(s->game.NeutralCourt);
}

TEST(UpcomingGames, CalendarOrderWithAugustAndSeptemberAndTheLimits) {
  auto s = std::make_unique<Session>();
  s->league = std::move(*TwoTeams());
  League* league = &s->league;
  std::vector<ScheduleGameRecord> games = {Sked(9, 1, 1, 2), Sked(8, 31, 1, 2), Sked(1, 2, 1, 2)};
  SetTable(league->ScheduleTable, league->ScheduleCount, games);
  // With the August and September flags set, the months run in calendar order, so January 2 comes
  // before August 31 and September 1. Without them, the test above has November before January.
  league->ScheduleHasAugust = 1;
  league->ScheduleHasSeptember = 1;
  FrontPageState* news = &s->frontPage;
  FillUpcomingGames(*s);
  EXPECT_EQ(news->UpcomingGameRows, (std::vector<int>{0, 3, 2, 1}));

  // 250 unplayed games: 200 listed, each with its schedule entry.
  games.clear();
  for (int i = 0; i < 250; ++i) games.push_back(Sked(10, 1 + i % 31, 1, 2));
  SetTable(league->ScheduleTable, league->ScheduleCount, games);
  FillUpcomingGames(*s);
  // The list is filled anew and not added to: 200 games and the heading, with none of the three
  // earlier lines left.
  EXPECT_EQ(news->UpcomingGamesGrid.Rows(), 201);
  EXPECT_EQ(news->UpcomingGameRows.size(), 201u);

  // A playoff folder lists none.
  league->RulesRecord.PlayoffMode = 1;
  FillUpcomingGames(*s);
  // The 250 unplayed games are still in the schedule, yet only the heading row and its matching
  // element 0 remain.
  EXPECT_EQ(news->UpcomingGamesGrid.Rows(), 1);
  EXPECT_EQ(news->UpcomingGameRows.size(), 1u);
}

// The betting line of one game, after the day's games and the front page's power rankings: the
// front page, the scheduled games window and the game's preferences read the same line from
// the ratings the teams' games keep, whatever the ranking makes of them or their sign.
TEST(UpcomingGames, TheLineReadsTheSameInEveryWindow) {
  auto s = std::make_unique<Session>();
  League& league = s->league;
  const auto team = [&](int t, const char* city, const char* abbr, double rating, int pointsFor) {
    TeamRecord& r = league.TeamTable[static_cast<std::size_t>(t)];
    r.InLeague = 1;
    r.City = FixedText(city, 20);
    r.Abbreviation = abbr;
    r.TeamType = "P";
    r.Wins = 1;
    r.Losses = 1;
    r.HomeWins = 1;
    // Seattle gets 115 field goals against 100, Dover 85 and Akron 100, so the ranking has results
    // to work on that differ from team to team.
    r.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(pointsFor / 2);
    r.Stats[1].FieldGoalsMade = 100;
    r.PowerRating = rating;
  };
  team(1, "Seattle", "SEA", 1.4, 230);
  team(2, "Dover", "DOV", -0.9, 170);
  team(3, "Akron", "AKR", -0.3, 200);
  SetTable(league.ScheduleTable, league.ScheduleCount, {Sked(11, 5, 2, 1), Sked(11, 5, 3, 2), Sked(11, 6, 1, 3)});
  (void)RankPowerRatings(league, league.TeamTable, {.StandingsOnly = true});
  FillUpcomingGames(*s);
  const GridTable& grid = s->frontPage.UpcomingGamesGrid;
  struct Case {
    int row;
    const char* front;
    const char* scheduled;
    const char* preferences;
  };
  // Dover at Seattle: -0.9 - 1.4 - 3.5 = -5.8, a line of 6; Akron at Dover: -0.3 + 0.9 - 3.5 =
  // -2.9, 3; Seattle at Akron: 1.4 + 0.3 - 3.5 = -1.8, 2.
  for (const Case& c : {Case{1, "SEA by 6", "SEA by 6", "Seattle by 6"}, Case{2, "DOV by 3", "DOV by 3", "Dover by 3"},
                        Case{3, "AKR by 2", "AKR by 2", "Akron by 2"}}) {
    // One row number serves both the grid and the schedule table. That holds because all three
    // games are unplayed and already stored in date order.
    const ScheduleGameRecord& game = league.ScheduleTable[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(grid.Text(c.row, 2), c.front);
    const TeamRecord& visitor = league.TeamTable[static_cast<std::size_t>(game.Teams[0])];
    const TeamRecord& home = league.TeamTable[static_cast<std::size_t>(game.Teams[1])];
    EXPECT_EQ(EnterPointSpread(game, visitor, home).text, c.scheduled);
    s->SideTeams[1] = game.Teams[0];
    s->SideTeams[2] = game.Teams[1];
    // `CalculatePointSpread` works from the session, so the sides and the court are set for each
    // game. Otherwise they would still be those of the last game listed or checked.
    s->game.NeutralCourt = false;
    CalculatePointSpread(*s);
    EXPECT_EQ(PointSpreadCaption(*s), c.preferences);
  }
}
