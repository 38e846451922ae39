/*
 * Checks the schedule window's rules without a window: each test builds a small league in memory,
 * sets its calendar letters and games, calls one or more model functions and compares the returned
 * text, flags or table contents. Team numbers carry the division, twelve slots to each, and the
 * calendar letter of a date decides which rules a game on it must meet. Some calls also write to
 * the league, so the order of steps inside a test matters. The last two tests cover the box score
 * view, first from a record in memory and then from a file in a fresh folder.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ScheduleTestKit.h"
#include "session/Session.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "rosters/TeamTableLoad.h"
#include "season/BoxViewReport.h"
#include "data/GameBoxRecord.h"
#include "season/ScheduleWindowModel.h"

namespace zo::test {
namespace {

// A league of `divisions` divisions (twelve slots apart) of `perDivision` named teams each.
std::unique_ptr<League> DivisionLeague(int divisions, int perDivision) {
  // Starts with no teams because ScheduleLeague would fill slots 1, 2, 3 and so on without a gap,
  // whereas here each division must begin at its own slot.
  auto league = ScheduleLeague(0);
  for (int d = 0; d < divisions; ++d)
    for (int k = 1; k <= perDivision; ++k) {
      // Division 1 (d = 1) with k = 3 gives team 15. perDivision must stay at 12 or below, or a
      // division would run into the slots of the next one.
      const int t = d * 12 + k;
      TeamRecord& team = league->TeamTable[static_cast<std::size_t>(t)];
      team.InLeague = 1;
      team.City = FixedText("City " + std::to_string(t), 20);
      team.Abbreviation = "T" + std::to_string(t % 100);
      team.ArenaName = FixedText("Arena " + std::to_string(t), 40);
    }
  // The structure is worked out from the team table, so this must follow the loop. A test that
  // adds league teams later has to derive it again.
  league->Structure = DeriveLeagueStructure(league->TeamTable);
  return league;
}

// Gives the panel the number of teams the list would show, so the count follows the league that
// was built instead of being typed in.
int ListCount(const League& league) { return static_cast<int>(ScheduleTeamListTeams(league).size()); }

TEST(ScheduleWindowModel, FirstUnplayedDate) {
  auto league = ScheduleLeague(4);
  EXPECT_EQ(FirstUnplayedDate(*league), (ScheduleDay{9, 30}));  // no game at all

  // Two unplayed games share 12/20, and the earlier dates 10/5 and 11/1 belong to games that are
  // not "U". Sorting by plain month number would wrongly give 1/3.
  SetGames(*league, {SkedGame(1, 3, 1, 2), SkedGame(12, 20, 3, 4), SkedGame(11, 1, 1, 3, "P"),
                     SkedGame(12, 20, 2, 1), SkedGame(10, 5, 1, 4, "N")});
  EXPECT_EQ(FirstUnplayedDate(*league), (ScheduleDay{12, 20}));  // December before January, "P"/"N" passed over

  // The games carry the year 2024, a leap year, yet February is cut to 28 days. The cut date still
  // comes before 3/1.
  SetGames(*league, {SkedGame(2, 30, 1, 2), SkedGame(3, 1, 3, 4)});
  EXPECT_EQ(FirstUnplayedDate(*league), (ScheduleDay{2, 28}));  // cut to the month's length
  // The season order starts in September: 8/1 counts as later than 9/1, and within September the
  // lower day wins although it stands later in the table.
  SetGames(*league, {SkedGame(9, 2, 1, 2), SkedGame(9, 1, 3, 4), SkedGame(8, 1, 3, 4)});
  EXPECT_EQ(FirstUnplayedDate(*league), (ScheduleDay{9, 1}));
  SetGames(*league, {SkedGame(13, 1, 1, 2), SkedGame(6, 30, 3, 4)});
  EXPECT_EQ(FirstUnplayedDate(*league), (ScheduleDay{6, 30}));  // a damaged month takes no part
}

TEST(ScheduleWindowModel, TeamListsSortByTheStoredCityWithTheExchangeSort) {
  auto league = DivisionLeague(2, 3);  // teams 1..3 and 13..15
  league->TeamTable[1].City = FixedText("Boston", 20);
  league->TeamTable[2].City = FixedText("Atlanta", 20);
  league->TeamTable[3].City = FixedText("Chicago", 20);
  league->TeamTable[13].City = FixedText("Atlanta", 20);
  league->TeamTable[14].City = "Aaa";  // shorter than its field: compared as padded
  league->TeamTable[15].City = FixedText("Boston", 20);
  league->TeamTable[16].City = FixedText("Aardvark", 20);  // not a league team
  // Equal names do not keep their team order. Moving each smaller later city into the place being
  // filled puts 14 where 2 stood and 2 behind 13, so Atlanta comes out as 13, 2 while Boston comes
  // out as 1, 15. A stable sort would give 2 before 13 and fail here.
  EXPECT_EQ(ScheduleTeamListTeams(*league), (std::vector<int>{14, 13, 2, 1, 15, 3}));
}

TEST(ScheduleWindowModel, GridRowsOfADate) {
  auto league = DivisionLeague(1, 4);
  ScheduleGameRecord played = SkedGame(11, 2, 1, 2, "P");
  played.Scores = {99, 101};
  played.Overtime = 1;
  played.WinLossRecords = {"  3-4  ", "  5-2  "};
  played.PointsLeader = FixedText("Smith 31", 20);
  played.ReboundsLeader = FixedText("Jones 12", 20);
  played.AssistsLeader = FixedText("Brown 9", 20);
  ScheduleGameRecord unplayed = SkedGame(11, 2, 3, kTbdTeam, "X");
  // A leader left over in a game that is not played must not reach the grid; the row below expects
  // empty leader cells.
  unplayed.PointsLeader = FixedText("Stale 20", 20);
  unplayed.CoachTypes = {"H", "Q"};
  ScheduleGameRecord neutral = SkedGame(11, 2, 4, 1, "N", "C");
  neutral.NeutralCourt = 1;
  SetGames(*league, {played, SkedGame(11, 2, 2, 3, "D"), unplayed, SkedGame(11, 3, 1, 2), neutral});

  // The call may write to the table: it turns the status "X" of game 3 into "U", which is checked
  // below. Of the five games, number 2 is deleted and number 4 is on another date, so three rows
  // remain.
  const auto rows = ScheduleGridRows(*league, {11, 2});
  ASSERT_EQ(rows.size(), 3u);
  // GameIndex is the place in ScheduleTable, not the row number, so rows 0, 1 and 2 point at games
  // 1, 3 and 5. Code that acts on a picked row has to go through it.
  EXPECT_EQ(rows[0].GameIndex, 1);
  // Padding is treated differently by column: city, win-loss record and arena lose their blanks,
  // while the three leaders keep the full 20 characters. The arena is that of the home team.
  EXPECT_EQ(rows[0].Cells, (std::array<std::string, 10>{" 99-101 (ot)", "City 1 (3-4)", "C", "City 2 (5-2)", "C",
                                                        FixedText("Smith 31", 20), FixedText("Jones 12", 20),
                                                        FixedText("Brown 9", 20), "Arena 2", "Regular Season"}));
  EXPECT_EQ(rows[1].GameIndex, 3);
  // With a TBD home side there is no arena to name and no record to show after City 3. The unknown
  // coach letter "Q" is passed through as it is.
  EXPECT_EQ(rows[1].Cells, (std::array<std::string, 10>{"Unplayed", "City 3", "H", "TBD", "Q", "", "", "", "", "Regular Season"}));
  EXPECT_EQ(league->ScheduleTable[3].Status, "U");  // an unknown status is shown and stored as unplayed
  EXPECT_EQ(rows[2].GameIndex, 5);
  EXPECT_EQ(rows[2].Cells[0], "Play Now");
  EXPECT_EQ(rows[2].Cells[8], "NEUTRAL COURT");
  EXPECT_EQ(rows[2].Cells[9], "Championship");
  EXPECT_TRUE(ScheduleGridRows(*league, {12, 2}).empty());

  ScheduleGameRecord won = played;
  // The score text has one leading blank and no padding to a width, so 99 and 101 both follow a
  // single space. The overtime mark goes away with the Overtime value.
  won.Scores = {101, 99};
  won.Overtime = 0;
  EXPECT_EQ(ScheduleScoreText(won), " 101-99");
}

TEST(ScheduleWindowModel, TeamGridCountsLeaveOutDeletedGamesAndTbdOpponents) {
  auto league = DivisionLeague(2, 3);  // 1..3 one division, 13..15 the other
  league->RulesCalendarRecord.GameType(11, 5) = "P";
  league->RulesCalendarRecord.TournamentPool[1] = 1;
  league->RulesCalendarRecord.TournamentPool[13] = 4;
  // Set by hand because the panel, which works this number out, is not built in this test. Five
  // teams in a pool mean four opponents, hence the "of 4" below.
  league->ScheduleTables.TeamsPerPool = 5;
  // For team 1 the games at 2, home to 13 and at 13 count, giving 3 in total, 2 away and 1 home.
  // The deleted game and both TBD games stay out of these. In the pool column the two games on
  // 11/5 count, but not the TBD game on 11/3, which is a regular date.
  SetGames(*league, {SkedGame(11, 1, 1, 2), SkedGame(11, 2, 13, 1, "P"), SkedGame(11, 3, 1, kTbdTeam),
                     SkedGame(11, 4, 2, 1, "D"), SkedGame(11, 5, 1, 13, "U", "R"), SkedGame(11, 5, kTbdTeam, 1, "N")});
  const std::vector<int> teams{1, 2, 3, 13};

  const auto grid = ScheduleTeamGrid(*league, teams, true);
  ASSERT_EQ(grid.size(), 5u);
  EXPECT_EQ(grid[0], (ScheduleTeamGridRow{"Games", " Tot", "  V", "  H", "Div", "  V", "  H", "Pool(Gms)"}));
  // Team 1: road at 2 (div) and at 13; home to 13; the TBD games count only as pool games
  // (11/5 is a pool date by the calendar, whatever the game's stored type).
  EXPECT_EQ(grid[1], (ScheduleTeamGridRow{FixedText("City 1", 20), " 3", " 2", " 1", " 1", " 1", "", "A (2 of 4)"}));
  EXPECT_EQ(grid[2], (ScheduleTeamGridRow{FixedText("City 2", 20), " 1", "", " 1", " 1", "", " 1", ""}));
  // A team without games shows 0 in the two total columns and blanks in the visitor and home
  // columns. Team 3 also has no pool, so its last cell is empty.
  EXPECT_EQ(grid[3], (ScheduleTeamGridRow{FixedText("City 3", 20), " 0", "", "", " 0", "", "", ""}));
  EXPECT_EQ(grid[4][7], "D (1 of 4)");

  // The last argument switches the pool column off: the heading changes to "Pool(NA)" and team 1's
  // pool cell goes blank, but the row keeps its eight cells.
  const auto off = ScheduleTeamGrid(*league, teams, false);
  EXPECT_EQ(off[0][7], "Pool(NA)");
  EXPECT_EQ(off[1][7], "");
}

TEST(ScheduleWindowModel, TeamGameListShowsEveryStatusInTableOrder) {
  auto league = DivisionLeague(1, 3);
  ScheduleGameRecord won = SkedGame(1, 7, 1, 2, "P", "Q");
  won.Scores = {101, 99};
  // The third game does not involve team 1 and must be left out. The fourth has team 1 on both
  // sides and must be listed once, not twice.
  SetGames(*league, {won, SkedGame(10, 25, 3, 1, "D"), SkedGame(11, 2, 2, 3), SkedGame(12, 1, 1, 1)});
  const ScheduleTeamGames list = ScheduleTeamGameList(*league, 1);
  // The listed team's own score comes first and the opponent's last, with "@" marking a road game.
  // The deleted game is listed and counted like the others, which is why the count line says 3.
  EXPECT_EQ(list.Entries, (std::vector<std::string>{"Q Jan 7  101 @City 2  99", "R Oct 25   0  City 3   0",
                                                    "R Dec 1    0  City 1   0"}));
  EXPECT_EQ(list.GameIndexes, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(list.CountLine, " 3 Games Scheduled For T1");
  // Three entries plus the heading and the blank line after it make five lines.
  EXPECT_EQ(TeamGameListReportLines(list.Entries).size(), 5u);
}

TEST(ScheduleWindowModel, PrintOfTwelveEntriesIsFourteenLines) {
  std::vector<std::string> entries;
  for (int k = 1; k <= 12; ++k) entries.push_back("entry " + std::to_string(k));
  const auto lines = TeamGameListReportLines(entries);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Schedule");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[13], "entry 12");
}

TEST(ScheduleWindowModel, ScheduleReportListsUnplayedAndPlayedGames) {
  auto league = DivisionLeague(1, 3);
  ScheduleGameRecord played = SkedGame(10, 5, 1, 2, "P");
  played.Scores = {101, 99};
  // Games 1 and 2 have the same date and teams and differ in status, so the two line forms can be
  // compared: "@" between the cities when unplayed, the scores when played. The "N" and "D" games
  // must not appear.
  SetGames(*league, {SkedGame(10, 5, 1, 2), played, SkedGame(10, 6, 2, 3, "N"), SkedGame(10, 7, 2, 3, "D"),
                     SkedGame(12, 25, 3, kTbdTeam)});
  EXPECT_EQ(ScheduleReportLines(*league),
            (std::vector<std::string>{"Schedule", "", "October  5     City 1 @ City 2", "October  5     City 1 101 City 2 99",
                                      "December  25   City 3 @ TBD"}));
}

// The captions of panel lines 1..7 and which are red.
std::vector<std::string> PanelText(const ScheduleTypePanel& panel) {
  std::vector<std::string> out;
  for (int k = 1; k <= 7; ++k) out.push_back((panel.Lines[static_cast<std::size_t>(k)].Red ? "red:" : "") + panel.Lines[static_cast<std::size_t>(k)].Caption);
  return out;
}

TEST(ScheduleWindowModel, TypePanelLinesAndColours) {
  auto league = DivisionLeague(6, 5);  // 30 teams in six equal divisions
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  for (int d = 1; d <= 4; ++d) cal.GameType(11, d) = "P";
  cal.GameType(11, 20) = "N";
  cal.GameType(11, 21) = "N";
  cal.GameType(12, 1) = "Q";
  cal.GameType(12, 2) = "Q";
  cal.GameType(12, 3) = "Q";
  cal.GameType(12, 5) = "S";
  cal.GameType(12, 9) = "C";
  ScheduleGameRecord played = SkedGame(11, 1, 1, 2, "P", "P");
  // By type this leaves two pool games scheduled, one of them played, and one regular game. The
  // deleted pool game must not raise the count to 3.
  SetGames(*league, {played, SkedGame(11, 2, 3, 4, "U", "P"), SkedGame(11, 2, 5, 13, "D", "P"), SkedGame(10, 30, 1, 2)});

  // Building the panel also stores the pool numbers in the league's ScheduleTables, so the checks
  // on them must come after this call. With 30 teams a pool has 5; as one team sits out whenever
  // an odd pool plays, four games each need five dates.
  const ScheduleTypePanel panel = BuildScheduleTypePanel(*league, ListCount(*league), {11, 3});
  EXPECT_EQ(league->ScheduleTables.TeamsPerPool, 5);
  EXPECT_EQ(league->ScheduleTables.PoolPlayMinimumDates, 5);
  EXPECT_EQ(panel.TypeLabel, "Pool Play");
  EXPECT_EQ(panel.Lines[0].Caption, "G Dates  Sch  Ply    Setup");
  // The 372 calendar cells less 4 pool, 2 non-advancing, 3 quarterfinal, 1 semifinal and 1
  // championship date leave 361 regular ones. Red marks a date count outside its setup range: 4 is
  // below 5, and 3 and 0 are both outside 1 to 2.
  EXPECT_EQ(PanelText(panel), (std::vector<std::string>{
                                  "R   361    1    0  ",
                                  "red:P     4    2    1  Min 5 dates",
                                  "N     2    0    0  ",
                                  "red:Q     3    0    0  1-2 Dates",
                                  "red:L     0    0    0  1-2 Dates",
                                  "S     1    0    0  ",
                                  "C     1    0    0  ",
                              }));
  EXPECT_TRUE(panel.TournamentAvailable);
  EXPECT_EQ(panel.TournamentLabel, "Regular Season Plus\nIn-Season Tournament");
  EXPECT_TRUE(panel.AddGameEnabled);  // 4 pool dates, below 30 / 2

  // Add Game by the picked date's letter and the date counts.
  struct Case {
    ScheduleDay day;
    bool enabled;
    const char* label;
  };
  // At this point there are three quarterfinal dates, which the panel shows in red, yet adding a
  // game on one is still allowed. The colour and the button follow different limits.
  for (const Case& c : {Case{{10, 30}, true, "Regular Season"}, Case{{11, 20}, true, "Non-Advancing"},
                        Case{{12, 1}, true, "Quarter Final"}, Case{{12, 5}, true, "Semi Final"},
                        Case{{12, 9}, true, "Championship"}}) {
    const ScheduleTypePanel p = BuildScheduleTypePanel(*league, 30, c.day);
    EXPECT_EQ(p.AddGameEnabled, c.enabled) << c.label;
    EXPECT_EQ(p.TypeLabel, c.label);
  }
  // One date more or less turns the button off for each type: two semifinal dates instead of one,
  // four quarterfinal dates instead of three. Non-advancing dates work the other way round, where
  // two allow a game and one does not.
  cal.GameType(12, 6) = "S";
  cal.GameType(12, 4) = "Q";  // four quarterfinal dates
  cal.GameType(11, 21) = "R";  // one non-advancing date
  EXPECT_FALSE(BuildScheduleTypePanel(*league, 30, {12, 5}).AddGameEnabled);
  EXPECT_FALSE(BuildScheduleTypePanel(*league, 30, {12, 1}).AddGameEnabled);
  EXPECT_FALSE(BuildScheduleTypePanel(*league, 30, {11, 20}).AddGameEnabled);
  // The bound is half the team count without rounding. With 8 teams 4 is not below 4, but with 9
  // teams 4 is below 4.5; whole-number division would refuse both.
  EXPECT_FALSE(BuildScheduleTypePanel(*league, 8, {11, 1}).AddGameEnabled);  // 4 pool dates, not below 8 / 2
  EXPECT_TRUE(BuildScheduleTypePanel(*league, 9, {11, 1}).AddGameEnabled);   // below 4.5

  // Without a championship date the tournament is incomplete, and the pool games are checked.
  cal.GameType(12, 9) = "R";
  const ScheduleTypePanel incomplete = BuildScheduleTypePanel(*league, 30, {10, 30});
  EXPECT_TRUE(incomplete.Lines[7].Red);
  EXPECT_EQ(incomplete.TournamentLabel,
            "Regular Season Only\n(In-Season Tournament Incomplete). All teams must be scheduled for 4 games!");
  // Team 1 has its one pool game from 11/1. These counts are filled in by the panel call above, so
  // they must be read after it.
  EXPECT_EQ(league->ScheduleTables.PoolGamesScheduled[1], 1);
  EXPECT_EQ(league->ScheduleTables.PoolGamesScheduled[5], 0);  // the deleted game does not count
}

TEST(ScheduleWindowModel, TournamentLabelByLeagueShape) {
  const std::string unavailable =
      "In-Season Tournaments are only available to leagues with 2,4, or 6 equal size divisions of 4 or more teams.";
  struct Case {
    // The label pointers into the unavailable text stay valid because that string is declared
    // outside the loop and is not changed.
    int divisions, perDivision;
    const char* label;
    bool available;
  };
  for (const Case& c : {Case{6, 5, "Regular Season Plus\nIn-Season Tournament", true},
                        Case{4, 8, "Regular Season Only\nIn-Season Tournament Not Setup", true},
                        Case{3, 5, unavailable.c_str(), false}, Case{3, 6, unavailable.c_str(), false},
                        Case{6, 3, unavailable.c_str(), false}}) {
    auto league = DivisionLeague(c.divisions, c.perDivision);
    // One championship date in each case leaves the size and number of divisions as the only
    // difference between them.
    league->RulesCalendarRecord.GameType(3, 1) = "C";
    const ScheduleTypePanel panel = BuildScheduleTypePanel(*league, ListCount(*league), {10, 1});
    EXPECT_EQ(panel.TournamentLabel, c.label) << c.divisions << "x" << c.perDivision;
    EXPECT_EQ(panel.TournamentAvailable, c.available) << c.divisions << "x" << c.perDivision;
  }
  // Unequal divisions: 8 and 10 teams.
  auto league = DivisionLeague(2, 8);
  // Slots 21 and 22 follow 13 to 20, so the second division grows to 10 teams. Two divisions of 8
  // or more would otherwise qualify, which leaves the unequal size as the reason for the refusal.
  league->TeamTable[21].InLeague = 1;
  league->TeamTable[22].InLeague = 1;
  league->Structure = DeriveLeagueStructure(league->TeamTable);
  league->RulesCalendarRecord.GameType(3, 1) = "C";
  EXPECT_EQ(BuildScheduleTypePanel(*league, ListCount(*league), {10, 1}).TournamentLabel, unavailable);
}

TEST(ScheduleWindowModel, HelpTextCountsThePoolGames) {
  auto league = DivisionLeague(6, 5);  // 30 teams: pools of 5, 4 games each
  // Thirty teams with four games each make 120 places, and as each game fills two of them the text
  // must say 60 games.
  const std::string help = ScheduleHelpText(*league, 30);
  EXPECT_TRUE(help.starts_with("R: Regular Season.\n\nP: In-Season Tournament Pool Play. 60 games, minimum 5 dates. "
                               "Pool Play games must be pre-scheduled!\n\nN: "));
  EXPECT_NE(help.find("N: In-Season Tournament Non-Qualifier. 60 games, minimum 5 dates.\n\n"), std::string::npos);
  EXPECT_TRUE(help.ends_with("selected in advance.\n\nAll teams must be scheduled for 4 games!"));
  // 33 teams: pools of 6 (5.5 to the even 6), 33 x 5 / 2 games keep their half.
  EXPECT_NE(ScheduleHelpText(*league, 33).find("Pool Play. 82.5 games, minimum 5 dates."), std::string::npos);
  // With no league team missing its pool games the check is left out.
  auto two = DivisionLeague(1, 2);
  EXPECT_TRUE(ScheduleHelpText(*two, 6).ends_with("selected in advance."));  // pools of 1: no games each
  // Pools of one team call for zero games, so a single pool game puts teams 1 and 2 off the mark.
  // The check asks for the exact number, not for a minimum.
  SetGames(*two, {SkedGame(11, 1, 1, 2, "U", "P")});
  EXPECT_FALSE(ScheduleHelpText(*two, 6).ends_with("selected in advance."));
}

TEST(ScheduleWindowModel, LeagueAndCalendarYear) {
  auto league = DivisionLeague(1, 3);
  league->TeamTable[1].SeasonYear = 1850;
  league->TeamTable[2].SeasonYear = 1996;
  league->TeamTable[3].SeasonYear = 2001;
  // The year 1850 is passed over, and of the two years left the lower one is taken, not the latest
  // and not that of the first team.
  EXPECT_EQ(ScheduleLeagueYear(*league), 1996);
  // A season runs over the turn of the year: months 7 to 12 belong to the league year and months 1
  // to 6 to the next, so June of season 1996 falls in 1997.
  EXPECT_EQ(ScheduleCalendarYear(1996, 6), 1997);
  EXPECT_EQ(ScheduleCalendarYear(1996, 7), 1996);
  EXPECT_EQ(ScheduleCalendarYear(1996, 1), 1997);
  EXPECT_EQ(ScheduleCalendarYear(1996, 12), 1996);
}

// A league for the Add Game and edit rules: teams 1..4 in pools 1, 2, 5, 2; pool dates 11/1
// and 11/8 (a deleted 4@2 on it), a quarterfinal date 12/1 (2@1 on it), a championship date
// 12/9, a non-advancing date 1/5, and 1@3 on the regular date 10/30.
std::unique_ptr<League> RulesLeague() {
  auto league = DivisionLeague(1, 4);
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  cal.GameType(11, 1) = "P";
  cal.GameType(11, 8) = "P";
  cal.GameType(12, 1) = "Q";
  cal.GameType(12, 9) = "C";
  cal.GameType(1, 5) = "N";
  cal.TournamentPool[1] = 1;
  cal.TournamentPool[2] = 2;
  // Pool 5 is in the other conference from pools 1 and 2. The quarterfinal and championship cases
  // depend on this: teams 1 and 2 share a conference, while team 3 is opposite both.
  cal.TournamentPool[3] = 5;
  cal.TournamentPool[4] = 2;
  SetGames(*league, {SkedGame(10, 30, 1, 3), SkedGame(11, 8, 4, 2, "D", "P"), SkedGame(12, 1, 2, 1)});
  return league;
}

// Folds a check into one string so that a single comparison covers the kind of refusal, its title
// and its text, or each question in the order it would be asked. Questions are not looked at once
// a game is refused.
std::string Outcome(const ScheduleGameCheck& check) {
  if (check.Refused)
    return (check.Refusal.Stop ? "stop[" : "ok[") + check.Refusal.Title + "] " + check.Refusal.Text;
  std::string out = "go";
  for (const auto& q : check.Questions) out += " ?[" + q.Title + "] " + q.Text;
  return out;
}

TEST(ScheduleWindowModel, AddGameAndEditRules) {
  auto league = RulesLeague();
  const std::vector<int> teams{1, 2, 3, 4};  // list positions 0..3
  struct Case {
    const char* what;
    int v, h;  // list positions for Add Game, team numbers for the edit
    ScheduleDay day;
    const char* add;
    const char* edit;  // editing game 3 (12/1, 2@1)
  };
  // These texts are kept in named strings because the cases hold plain pointers into them; a
  // temporary would be gone before the loop reads it.
  const std::string busy1 =
      "go ?[Allow more than one game this day for City 1?] City 1 is already schedule for at least one game this day!\n\n"
      "Allow more than one game this day for City 1?";
  const std::string busy1and3 =
      busy1 +
      " ?[Allow more than one game this day for City 3?] City 3 is already schedule for at least one game this day!\n\n"
      "Allow more than one game this day for City 3?";
  // Adding and editing differ in three ways here. Without a date the edit says "Invalid Day!", a
  // pool pairing that already exists stops an added game but not an edit, and on 12/1 team 1 is
  // busy for a new game but not for the edit, because its only game that day is the one being
  // edited.
  const Case cases[] = {
      {"no visitor", -1, 1, {10, 1}, "ok[You must select two teams for a game!] You must select two teams for a game!", nullptr},
      {"same team", 1, 1, {10, 1},
       "ok[You must select two different teams for a game!] You must select two different teams for a game!", nullptr},
      {"no date", 0, 1, {0, 0},
       "ok[You must specify a Month and Day for this game!] You must specify a Month and Day for this game!",
       "ok[Invalid Day!] Invalid Day!"},
      {"free regular date", 1, 3, {10, 2}, "go", "go"},
      {"busy regular date", 0, 1, {10, 30}, busy1.c_str(), busy1.c_str()},
      {"both busy", 0, 2, {10, 30}, busy1and3.c_str(), busy1and3.c_str()},
      {"pools differ", 0, 1, {11, 1},
       "stop[Invalid Game Setup!] Pool play games must include teams in the same pool.",
       "stop[Invalid Game Setup!] Pool play games must include teams in the same pool."},
      {"same pool met on another pool date (deleted counts)", 1, 3, {11, 1},
       "stop[Invalid Choice!] Selected teams are already scheduled for a Pool Play game!", "go"},
      {"same pool met, other order", 3, 1, {11, 1},
       "stop[Invalid Choice!] Selected teams are already scheduled for a Pool Play game!", "go"},
      {"quarterfinal across conferences", 1, 2, {12, 1},
       "stop[Invalid Game Setup!]  games must include teams in the same conference.",
       "stop[Invalid Game Setup!]  games must include teams in the same conference."},
      {"quarterfinal same conference, team busy", 0, 3, {12, 1},
       "stop[Invalid Team!] City 1 is already schedule for at least one tournament game this day!", "go"},
      {"championship same conference", 0, 1, {12, 9},
       "stop[Invalid Game Setup!]  games must include teams from the opposite conferences.",
       "stop[Invalid Game Setup!]  games must include teams from the opposite conferences."},
      {"championship across", 0, 2, {12, 9}, "go", "go"},
      {"non-advancing: no pool rule", 0, 2, {1, 5}, "go", "go"},
  };
  for (const Case& c : cases) {
    // The same case is given in two forms: Add Game takes positions in the team list, counted from
    // 0, and the edit takes team numbers. Position 1 is therefore team 2.
    EXPECT_EQ(Outcome(CheckAddGame(*league, teams, c.v, c.h, c.day)), c.add) << c.what;
    if (c.edit) {
      const int v = c.v < 0 ? kTbdTeam : teams[static_cast<std::size_t>(c.v)];
      const int h = teams[static_cast<std::size_t>(c.h)];
      EXPECT_EQ(Outcome(CheckEditGame(*league, 3, c.day, v, h)), c.edit) << c.what;
    }
  }
  // The edit: same teams refused, TBD against TBD allowed, the game itself not counted.
  EXPECT_EQ(Outcome(CheckEditGame(*league, 3, {10, 2}, 2, 2)),
            "ok[Invalid Teams!] Visitor and Home must be different teams!");
  EXPECT_EQ(Outcome(CheckEditGame(*league, 3, {10, 30}, kTbdTeam, kTbdTeam)), "go");
  EXPECT_EQ(Outcome(CheckEditGame(*league, 1, {10, 30}, 1, 3)), "go");

  // A single league team without a pool blocks every tournament game.
  league->RulesCalendarRecord.TournamentPool[4] = 0;
  // Teams 1 and 3 on this date were accepted in the table above, and team 4 is not even in the
  // game. The changed answer comes from its missing pool alone, and the regular date below is not
  // affected.
  EXPECT_EQ(Outcome(CheckAddGame(*league, teams, 0, 2, {12, 9})),
            "stop[Invalid Game Setup!] All teams in this league must be assigned to a pool before scheduling "
            "in-season tournament games.");
  EXPECT_EQ(Outcome(CheckAddGame(*league, teams, 0, 2, {10, 2})), "go");
}

TEST(ScheduleWindowModel, AddAndStoreGames) {
  auto league = RulesLeague();
  // RulesLeague holds three games, so the new one goes into slot 4. Its type "C" is not passed in
  // but comes from the calendar letter of 12/9.
  ASSERT_TRUE(AddScheduledGame(*league, 2, 3, {12, 9}));
  const ScheduleGameRecord& added = league->ScheduleTable[4];
  EXPECT_EQ(league->ScheduleCount, 4);
  EXPECT_EQ(added.GameType, "C");
  EXPECT_EQ(added.Status, "U");
  EXPECT_EQ(added.CoachTypes, (std::array<std::string, 2>{"C", "C"}));
  EXPECT_EQ(Describe({added}), std::vector<std::string>{"12/9 2@3"});

  league->ScheduleTable[1].CoachTypes = {"H", "H"};
  league->ScheduleTable[1].Status = "X";
  // Storing applies no rules: teams 4 and 1 share a conference, which CheckEditGame refuses on a
  // championship date. A caller has to run the check first.
  StoreEditedGame(*league, 1, {12, 9}, 4, 1);
  EXPECT_EQ(league->ScheduleTable[1].GameType, "C");
  EXPECT_EQ(league->ScheduleTable[1].NeutralCourt, 1);
  EXPECT_EQ(league->ScheduleTable[1].Status, "X");  // status and coaches stay
  EXPECT_EQ(league->ScheduleTable[1].CoachTypes[0], "H");
  // Moving the game off the championship date has to clear the neutral court again as well as set
  // the new type, or the old mark would stay with it.
  StoreEditedGame(*league, 1, {1, 5}, 4, 1);
  EXPECT_EQ(league->ScheduleTable[1].GameType, "N");
  EXPECT_EQ(league->ScheduleTable[1].NeutralCourt, 0);
  EXPECT_EQ(Describe({league->ScheduleTable[1]}), std::vector<std::string>{"1/5 4@1"});

  // A full table refuses Add Game with a message and does not grow.
  league->ScheduleTable.resize(kScheduleCapacity + 1, SkedGame(3, 3, 1, 2));
  league->ScheduleCount = kScheduleCapacity;
  EXPECT_EQ(Outcome(CheckAddGame(*league, {1, 2, 3, 4}, 0, 1, {10, 2})),
            "stop[Schedule Full] The schedule is full: it holds 20000 games.");
  EXPECT_FALSE(AddScheduledGame(*league, 1, 2, {10, 2}));
  EXPECT_EQ(league->ScheduleCount, kScheduleCapacity);
}

TEST(ScheduleWindowModel, DeleteQuestionsNameThePlaceholder) {
  auto league = RulesLeague();
  SetGames(*league, {SkedGame(10, 1, kTbdTeam, 2)});
  // Two questions come back in the order they are asked, the second repeating the first as a
  // confirmation. The visitor has no city to look up, so its name must come out as "TBD".
  const auto questions = DeleteGameQuestions(*league, 1);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0], (ScheduleMessage{"Delete Game TBD @ City 2?", "Delete Game?", true}));
  EXPECT_EQ(questions[1], (ScheduleMessage{"Please confirm!\n\nDelete Game TBD @ City 2?", "Delete Game?", true}));
}

TEST(ScheduleWindowModel, CoachesFavouriteAndSeasonState) {
  auto league = DivisionLeague(1, 3);
  ScheduleGameRecord odd = SkedGame(10, 1, 2, 3, "P");
  odd.CoachTypes = {"X", "C"};
  SetGames(*league, {SkedGame(10, 1, 1, 2), odd, SkedGame(10, 2, 3, 1, "P")});
  // Sets both sides of each game the team plays in: "H" on its own side and "C" on the other. Game
  // 2 is without team 1 and keeps even its unknown letter "X".
  MarkFavoriteTeam(*league, 1);
  EXPECT_EQ(league->ScheduleTable[1].CoachTypes, (std::array<std::string, 2>{"H", "C"}));
  EXPECT_EQ(league->ScheduleTable[2].CoachTypes, (std::array<std::string, 2>{"X", "C"}));
  EXPECT_EQ(league->ScheduleTable[3].CoachTypes, (std::array<std::string, 2>{"C", "H"}));  // played ones too
  EXPECT_EQ(ToggledCoach("C"), "H");
  EXPECT_EQ(ToggledCoach("H"), "C");
  // Only "C" and "H" change places; another letter is returned as it came. SetAllCoaches, in
  // contrast, overwrites whatever is stored.
  EXPECT_EQ(ToggledCoach("X"), "X");
  SetAllCoaches(*league, "H");
  EXPECT_EQ(league->ScheduleTable[2].CoachTypes, (std::array<std::string, 2>{"H", "H"}));

  EXPECT_TRUE(ScheduleHasPlayedGame(*league));
  // A played game in the schedule does not lock the file by itself. The loss of team 2 does, but
  // it is not enough to begin the season; the win of team 3 is, and it stops counting when that
  // team leaves the league.
  EXPECT_FALSE(ScheduleFileLocked(*league));
  league->TeamTable[2].Losses = 1;
  EXPECT_TRUE(ScheduleFileLocked(*league));
  EXPECT_FALSE(ScheduleSeasonBegun(*league));
  league->TeamTable[3].Wins = 1;
  EXPECT_TRUE(ScheduleSeasonBegun(*league));
  league->TeamTable[3].InLeague = 0;
  EXPECT_FALSE(ScheduleSeasonBegun(*league));
}

TEST(ScheduleWindowModel, ShuffleKeepsDatesOfMonthsAndTournamentDays) {
  auto league = DivisionLeague(2, 4);  // 1..4 and 13..16
  league->RulesCalendarRecord.GameType(11, 10) = "P";
  std::vector<ScheduleGameRecord> games;
  // Unplayed games on days 1..12 of November, on days 29..31 of October and December, and on
  // the pool date; a played game on 11/3 moves with its date.
  for (int d = 1; d <= 12; ++d) games.push_back(SkedGame(11, d, 1 + d % 4, 13 + d % 4));
  for (int d = 29; d <= 31; ++d) {
    games.push_back(SkedGame(10, d, 1, 2));
    games.push_back(SkedGame(12, d, 13, 14));
  }
  games.push_back(SkedGame(11, 3, 2, 1, "P"));
  games.push_back(SkedGame(11, 20, 3, 4, "P"));  // a date without unplayed games never moves
  SetGames(*league, games);
  // A full copy is needed because the shuffle changes the table in place. Comparing slot by slot
  // works because each game stays in its slot and only its date and teams change.
  const auto before = league->ScheduleTable;

  // A fixed seed makes the run repeatable. The checks ask for at least one moved date and one
  // exchanged team, not for a certain order.
  SeededRandom rng(7);
  ShuffleSchedule(*league, rng);
  std::set<int> daysBefore, daysAfter;
  bool moved = false, exchanged = false;
  for (int i = 1; i <= league->ScheduleCount; ++i) {
    const ScheduleGameRecord& was = before[static_cast<std::size_t>(i)];
    const ScheduleGameRecord& now = league->ScheduleTable[static_cast<std::size_t>(i)];
    EXPECT_EQ(now.Month, was.Month);
    // Days 29 to 31 stay because not each month has them, day 10 because it is a pool date, and
    // day 20 because it has no unplayed game.
    if (was.Day >= 29 || was.Day == 10 || was.Day == 20) {
      EXPECT_EQ(now.Day, was.Day) << i;
    }
    moved = moved || now.Day != was.Day;
    for (int side = 0; side < 2; ++side) {
      // Teams exchange only within their division.
      EXPECT_EQ(now.Teams[side] <= 12, was.Teams[side] <= 12);
      exchanged = exchanged || now.Teams[side] != was.Teams[side];
    }
    if (was.Month == 11) {
      daysBefore.insert(was.Day);
      daysAfter.insert(now.Day);
    }
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(exchanged);
  // The sets hold each day once however many games it has. An equal pair shows that no November
  // date was lost or added.
  EXPECT_EQ(daysBefore, daysAfter);  // dates are exchanged, never invented
  // Each game's two teams are still two teams of their own divisions, never the same team.
  for (int i = 1; i <= league->ScheduleCount; ++i)
    EXPECT_NE(league->ScheduleTable[static_cast<std::size_t>(i)].Teams[0], league->ScheduleTable[static_cast<std::size_t>(i)].Teams[1]);

  // Divisions of one team: no team changes.
  auto singles = DivisionLeague(4, 1);
  SetGames(*singles, {SkedGame(11, 1, 1, 13), SkedGame(11, 2, 25, 37)});
  // The two dates may still change places here, so only the teams are compared.
  ShuffleSchedule(*singles, rng);
  EXPECT_EQ(singles->ScheduleTable[1].Teams, (std::array<std::int16_t, 2>{1, 13}));
  EXPECT_EQ(singles->ScheduleTable[2].Teams, (std::array<std::int16_t, 2>{25, 37}));

  // No league team: nothing happens, and the draw does not run forever.
  auto empty = ScheduleLeague(0);
  SetGames(*empty, {SkedGame(11, 1, 1, 2)});
  ShuffleSchedule(*empty, rng);
  EXPECT_EQ(Describe({empty->ScheduleTable[1]}), std::vector<std::string>{"11/1 1@2"});
}

TEST(ScheduleWindowModel, DeleteInSeasonTournamentKeepsPlayedAndPoolGames) {
  auto league = RulesLeague();
  league->RulesCalendarRecord.PoolWins[1] = 3;
  // In table order these are a played quarterfinal, an unplayed quarterfinal, an unplayed pool
  // game, a regular game and a non-advancing one. Only the second and the fifth may become "D",
  // which gives the string "PDUUD".
  SetGames(*league, {SkedGame(12, 1, 1, 2, "P", "Q"), SkedGame(12, 1, 3, 4, "U", "Q"), SkedGame(11, 1, 2, 4, "U", "P"),
                     SkedGame(10, 30, 1, 3, "U", "R"), SkedGame(1, 5, 1, 3, "N", "N")});
  DeleteInSeasonTournament(*league);
  std::string statuses;
  for (int i = 1; i <= league->ScheduleCount; ++i) statuses += league->ScheduleTable[static_cast<std::size_t>(i)].Status;
  EXPECT_EQ(statuses, "PDUUD");
  // The pool assignments, the pool wins and the calendar letters are cleared along with the games,
  // so 12/9 is an ordinary regular date afterwards.
  EXPECT_EQ(league->RulesCalendarRecord.TournamentPool[1], 0);
  EXPECT_EQ(league->RulesCalendarRecord.PoolWins[1], 0);
  EXPECT_EQ(league->RulesCalendarRecord.GameType(12, 9), "R");
}

// A box with two text lines and three baskets.
GameBoxRecord ViewBox() {
  GameBoxRecord box;
  box.TextLineCount = 2;
  box.TextLines[0] = FixedText("Visitors 101, Home 99   ", 85);
  box.TextLines[1] = FixedText("", 85);
  box.ScoringLogMarker = GameBoxRecord::kMarker;
  box.ScoringLogCount = 4;
  box.TeamAbbreviations = {"BOS", "NY"};
  box.PlayerNames[0][4] = FixedText("Longlastname-Jr", 15);
  box.PlayerNames[1][0] = FixedText("Ewing", 15);
  // The values are player, team, visitor score, home score, period, time left in tenths of a
  // second, kind of basket and the player's points so far. Player and team count from 1, so 5 and
  // 1 mean PlayerNames[0][4]. The time 754 is 75.4 seconds, shown as 1:15.4.
  box.ScoringLog[0] = {5, 1, 2, 0, 1, 754, "O", 2};
  box.ScoringLog[1] = {1, 2, 2, 3, 2, 1200, "3", 3};
  box.ScoringLog[2] = {1, 2, 2, 4, 4, 1199, "F", 4};
  box.ScoringLog[3] = {5, 1, 101, 99, 5, 5, "x", 14};
  return box;
}

TEST(BoxViewReport, StoredLinesThenTheScoringSummary) {
  const GameBoxRecord box = ViewBox();
  // Two stored lines, one heading and four baskets make seven lines. A whole number of seconds
  // drops the tenths (1200 is 2:00), a time under a minute drops the minutes (5 is 00.5), and the
  // unknown kind "x" is printed as stored.
  EXPECT_EQ(BoxViewLines(box, true, true), (std::vector<std::string>{
                                         "Visitors 101, Home 99",
                                         "",
                                         " Q   Time BOS-NY  Scoring",
                                         " 1 1:15.4   2-0   BOS Longlastname-Jr 2  Outside     ",
                                         " 2   2:00   2-3    NY Ewing 3            Three       ",
                                         " 4 1:59.9   2-4    NY Ewing 4            Free Throw  ",
                                         " 5   00.5 101-99  BOS Longlastname-Jr 14 x",
                                     }));
  EXPECT_EQ(BoxViewLines(box, false, true).size(), 2u);  // the setting off: stored lines only
  GameBoxRecord old = box;
  old.ScoringLogMarker = 0;  // a box from before the scoring log
  EXPECT_EQ(BoxViewLines(old, true, true).size(), 2u);
  old = box;
  // The marker is valid here but there are no baskets, and then the heading must be left out too.
  old.ScoringLogCount = 0;
  EXPECT_EQ(BoxViewLines(old, true, true).size(), 2u);
}

TEST(BoxViewReport, LoadsViewOnlyOrTellsWhyNot) {
  auto s = std::make_unique<Session>();
  s->league.LeagueFolder = FreshLeagueFolder();
  // With this setting on the report also holds the scoring summary, which is why seven lines are
  // expected below and not two.
  s->settings.SettingsRecord.BoxScoringPlays = 1;
  const auto bytes = EncodeGameBox(ViewBox());
  WriteFileBytes(std::filesystem::path(s->league.LeagueFolder) / "BOX7.BOX", std::string(bytes.begin(), bytes.end()));

  // The name is passed with trailing blanks, as from a padded field, and must still find the file.
  const BoxViewReport report = BuildBoxViewReport(*s, "BOX7.BOX       ");
  EXPECT_TRUE(report.Loaded) << report.Message;
  ASSERT_EQ(report.Lines.size(), 7u);
  EXPECT_EQ(report.Lines[2], " Q   Time BOS-NY  Scoring");

  // A name of nothing but blanks means the game has no box at all, so it gets its own message and
  // is not reported as a missing file.
  const BoxViewReport blank = BuildBoxViewReport(*s, "   ");
  EXPECT_FALSE(blank.Loaded);
  EXPECT_EQ(blank.Message, "This game has no box score.");
  const BoxViewReport missing = BuildBoxViewReport(*s, "BOX8.BOX");
  EXPECT_FALSE(missing.Loaded);
  EXPECT_EQ(missing.Message, "The box file \"BOX8.BOX\" was not found.");
  EXPECT_TRUE(missing.Lines.empty());
}

}  // namespace
}  // namespace zo::test
