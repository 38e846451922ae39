/*
 * Builds player records in memory, passes them to the grid builders of the player card and
 * compares the cell texts, headings and padding included. In the statistics arrays index 0 is the
 * real season, 1 the replay and, in the season grid, 2 the current game. Several tests change one
 * record between calls, so later expectations depend on the earlier steps. The road-home, position
 * and milestones builders also write corrections back into the record, which is why those tests
 * check fields as well as cells. The career test goes through a session and a record file on disk
 * instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/Session.h"

#include "teams/PlayerCardGrids.h"

using namespace zo;

namespace {

// Collects a whole row so that one comparison covers its texts and its number of columns.
std::vector<std::string> Row(const CardGrid& g, int r) {
  std::vector<std::string> out;
  for (int c = 0; c < g.cols; ++c) out.push_back(g.at(r, c));
  return out;
}

using Texts = std::vector<std::string>;

TEST(CardGrids, SeasonRows) {
  PlayerRecord p;
  StatLine& replay = p.Stats[1];
  replay.Games = 10, replay.FieldGoalsMade = 50, replay.FieldGoalsAttempted = 100, replay.ThreesMade = 5;
  replay.ThreesAttempted = 20, replay.FreeThrowsMade = 20, replay.FreeThrowsAttempted = 25, replay.Disqualifications = 1;
  p.Stats[0] = replay;
  StatLine& game = p.Stats[2];
  // The game line is filled from the start, yet row 3 stays blank until the third argument of
  // BuildSeasonGrid turns it on.
  game.Minutes = 99, game.FieldGoalsMade = 10, game.FreeThrowsMade = 4, game.Disqualifications = 1;
  CardGrid g = BuildSeasonGrid(p, false, false, 0, {});
  EXPECT_EQ(Row(g, 0), (Texts{"",       "     G", "   GS", "   Min", "  FGM", "  FGA", " FG%",  "  F3M",
                              "   F3A", "  3P%",  "   FTM", "   FTA", "  FT%", " Oreb", "  Reb", "   Ast",
                              "     St", "    Bk", "    To", "    Pf", "    Dq", "   Pts", "  Avg"}));
  // Points are 2 × 50 + 5 + 20 = 125, since a three is already among the field goals and adds one
  // more. Over 10 games that is 12.5.
  EXPECT_EQ(Row(g, 2), (Texts{"Replay", "10", "0", "0", "50", "100", ".500", "5", "20", ".250", "20", "25", ".800",
                              "0", "0", "0", "0", "0", "0", "0", "1", "125", "12.5"}));
  EXPECT_EQ(Row(g, 3), (Texts{"Game", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                              "", ""}));
  EXPECT_EQ(Row(g, 4)[1], "");  // no career seasons
  // The second argument hides the real season: its label stays and its figures go, although
  // Stats[0] is filled.
  EXPECT_EQ(BuildSeasonGrid(p, true, false, 0, {}).at(1, 21), "");
  EXPECT_EQ(BuildSeasonGrid(p, true, false, 0, {}).at(1, 0), "Real");
  // The game row: minutes from the playing time, halves up; no disqualifications; Avg = Pts.
  const std::pair<int, const char*> minutes[] = {{7370, "12"}, {7500, "13"}, {-1, "99"}};
  for (const auto& [tenths, shown] : minutes) {
    g = BuildSeasonGrid(p, false, true, tenths, {});
    EXPECT_EQ(g.at(3, 3), shown) << tenths;
    EXPECT_EQ(g.at(3, 20), "");
    // 2 × 10 + 4 = 24 points, and for a single game the average is the same number.
    EXPECT_EQ(g.at(3, 21), "24");
    EXPECT_EQ(g.at(3, 22), "24.0");
  }
  // The widths: percentages and the average narrower, games and the like narrower still.
  EXPECT_DOUBLE_EQ(g.widths[22], g.widths[6]);
  EXPECT_LT(g.widths[1], g.widths[22]);
  EXPECT_LT(g.widths[22], g.widths[3]);
  SeasonTotals career;
  career.Add(replay);
  // The same season counted twice doubles the totals to 20 games and 250 points but leaves the
  // average at 12.5.
  career.Add(replay);
  g = BuildSeasonGrid(p, false, false, 0, career);
  EXPECT_EQ(g.at(4, 1), "20");
  EXPECT_EQ(g.at(4, 21), "250");
  EXPECT_EQ(g.at(4, 22), "12.5");
  EXPECT_EQ(g.at(4, 20), "2");
  SeasonTotals noGames;
  // Rebounds without games: the career row depends on the games and stays blank.
  noGames.Rebounds = 40;
  EXPECT_EQ(BuildSeasonGrid(p, false, false, 0, noGames).at(4, 14), "");
}

TEST(CardGrids, CareerScanMatchesNamesAndBirthYears) {
  auto owned = std::make_unique<Session>();
  Session& s = *owned;
  s.league.RulesRecord.DisplayCareerStats = 1;
  s.settings.SettingsRecord.EncyclopediaNames[0] = "CardEncyclopedia.zen";
  // The choice counts from 1, so 1 selects EncyclopediaNames[0].
  s.settings.SettingsRecord.CurrentEncyclopedia = 1;
  const auto path = SafePathInFolder(DataRoot(), "CardEncyclopedia.zen");
  {
    // The inner block closes the file before its size is taken and before the scan opens it.
    RecordFile file(path, PlayerRecord::kFileLength);
    for (int k = 1; k <= 4; ++k) {
      PlayerRecord season;
      season.Stats[1].Games = static_cast<std::int16_t>(10 * k);
      season.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(k);
      // Record k belongs to the k-th index entry, counted from 1, so the order of the entries
      // below must follow the order of writing.
      file.Write(k, season);
    }
  }
  auto& index = s.frontPage.EncyclopediaIndex;
  index = {{"JOHN", "SMITH", 1970}, {"JOHN", "SMITH", 1971}, {"JOHN", "SMITH", 1950}, {"JOHN", "SMYTHE", 1970},
           {"JOHN", "SMITH", 1973}};  // the last entry lies past the file's end: an empty season
  PlayerRecord p;
  // The trailing space and the small letters must not keep him from matching JOHN in the index.
  p.FirstName = "John ";
  p.LastName = "Smith";
  p.SeasonYear = 2000;
  p.Age = 30;  // born 1970
  const auto size = std::filesystem::file_size(path);
  SeasonTotals t = ScanCareerTotals(s, p);
  // Records 1 and 2 count: 10 + 20 games and 1 + 2 field goals. A birth year one off still
  // matches, while 1950 and the name SMYTHE do not.
  EXPECT_EQ(t.Games, 30);
  EXPECT_EQ(t.FieldGoalsMade, 3);
  EXPECT_EQ(std::filesystem::file_size(path), size);  // only read
  // A last name of 16 characters never matches the index's 15.
  p.LastName = "Smithsonianwells";
  index.push_back({"JOHN", "SMITHSONIANWELL", 1970});
  EXPECT_EQ(ScanCareerTotals(s, p).Games, 0);
  p.LastName = "Smith";
  // With the option off the scan returns empty totals, even for the name that gave 30 games above.
  s.league.RulesRecord.DisplayCareerStats = 0;
  EXPECT_EQ(ScanCareerTotals(s, p).Games, 0);
}

TEST(CardGrids, PlayoffSeries) {
  PlayerRecord p;
  CardGrid g = BuildPlayoffSeriesGrid(p);
  EXPECT_EQ(Row(g, 0), (Texts{"       G", "    Min", "    FG%", "    3P%", "    FT%", "    Reb", "    Ast", "      St",
                              "      Bk", "      To", "    Avg"}));
  // No games played leaves the row blank instead of showing zeros.
  EXPECT_EQ(Row(g, 1), Texts(11));
  PlayoffStatsRecord& s = p.PlayoffStats;
  // The percentage must come from FieldGoalsAttempted: 12 / 25 = .480. The 99 in the byte field
  // would give .121.
  s.Games = 2, s.Minutes = 70, s.FieldGoalsMade = 12, s.FieldGoalsAttempted = 25, s.FieldGoalsAttemptedByte = 99;
  s.ThreesMade = 2, s.ThreesAttempted = 6, s.FreeThrowsMade = 5, s.FreeThrowsAttempted = 6;
  s.Rebounds = 14, s.Assists = 9, s.Steals = 3, s.Blocks = 1, s.Turnovers = 4;
  g = BuildPlayoffSeriesGrid(p);
  // 2 × 12 + 2 + 5 = 31 points in 2 games are 15.5.
  EXPECT_EQ(Row(g, 1), (Texts{"2", "35.0", ".480", ".333", ".833", "7.0", "4.5", "1.5", "0.5", "2.0", "15.5"}));
  // Two threes are still recorded as made, so this also covers a division by zero attempts.
  s.ThreesAttempted = 0;
  EXPECT_EQ(BuildPlayoffSeriesGrid(p).at(1, 3), ".000");
}

TEST(CardGrids, PerGameRows) {
  PlayerRecord p;
  StatLine& real = p.Stats[0];
  real.Games = 10, real.Minutes = 300, real.FieldGoalsMade = 45, real.FieldGoalsAttempted = 100;
  real.ThreesMade = 5, real.ThreesAttempted = 20, real.FreeThrowsMade = 20, real.FreeThrowsAttempted = 25;
  real.Rebounds = 52, real.OffensiveRebounds = 11, real.PersonalFouls = 1;
  CardGrid g = BuildPerGameGrid(p, false);
  EXPECT_EQ(Row(g, 0), (Texts{"", "  Min", " FGM", "  FGA", "  FG%", "  F3M", "  F3A", "  3P%", "  FTM", "  FTA",
                              "  FT%", "Oreb", "  Reb", "  Ast", "     St", "    Bk", "    To", "     Pf", "   Avg"}));
  // Averages are totals over 10 games, but percentages come from the totals themselves. The points
  // are 2 × 45 + 5 + 20 = 115, hence 11.5.
  EXPECT_EQ(Row(g, 1), (Texts{"Real", "30.0", "4.5", "10.0", ".450", "0.5", "2.0", ".250", "2.0", "2.5", ".800", "1.1",
                              "5.2", "0.0", "0.0", "0.0", "0.0", "0.1", "11.5"}));
  EXPECT_EQ(Row(g, 2), (Texts{"Replay", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  // Hidden real statistics leave the label only.
  g = BuildPerGameGrid(p, true);
  EXPECT_EQ(g.at(1, 0), "Real");
  EXPECT_EQ(g.at(1, 18), "");
  p.Stats[1].Games = 3;
  p.Stats[1].FieldGoalsMade = 3;
  EXPECT_EQ(BuildPerGameGrid(p, true).at(2, 10), ".000");  // no free-throw attempts
  // Three field goals in 3 games are 6 points, or 2.0 a game. Hiding the real season does not
  // touch the replay row.
  EXPECT_EQ(BuildPerGameGrid(p, true).at(2, 18), "2.0");
}

TEST(CardGrids, RoadFoulsRepaired) {
  PlayerRecord p;
  p.Stats[1].PersonalFouls = 150;
  p.HomeStats[1].PersonalFouls = 70;
  p.HomeStats[1].Games = 20;
  p.RoadStats[1].PersonalFouls = 3;
  // No road games: the road line is left as it was.
  CardGrid g = BuildRoadHomeGrid(p);
  // The builder takes the record by reference and may correct it, so the field itself is checked
  // and not just the cell.
  EXPECT_EQ(p.RoadStats[1].PersonalFouls, 3);
  EXPECT_EQ(g.at(1, 0), "Road");
  EXPECT_EQ(g.at(1, 17), "");
  EXPECT_EQ(g.at(2, 0), "Home");
  EXPECT_EQ(g.at(2, 17), "3.5");
  p.RoadStats[1].Games = 20;
  g = BuildRoadHomeGrid(p);
  // Once there are road games, the road fouls are recomputed as total less home: 150 - 70 = 80, or
  // 4.0 over 20 games.
  EXPECT_EQ(p.RoadStats[1].PersonalFouls, 80);
  EXPECT_EQ(g.at(1, 17), "4.0");
}

TEST(CardGrids, HighsFromDifferentGames) {
  PlayerRecord p;
  CardGrid g = BuildHighsGrid(p);
  EXPECT_EQ(Row(g, 0), (Texts{"  Min", " FGM", "  FGA", "  F3M", "  F3A", "  FTM", "  FTA", "Oreb", "  Reb", "   Ast",
                              "    St", "    Bk", "    To", "   Pts"}));
  // Highs of zero are printed as 0, unlike the blank rows of the other grids.
  EXPECT_EQ(Row(g, 1), Texts(14, "0"));
  // Index 0 is the real season and index 1 the replay, as in HighStats, so the 30 is shown.
  p.HighPoints = {40, 30};
  p.HighStats[1].Rebounds = 15;
  p.HighStats[0].Rebounds = 22;  // the real season's highs are not shown
  g = BuildHighsGrid(p);
  EXPECT_EQ(g.at(1, 13), "30");
  EXPECT_EQ(g.at(1, 8), "15");
}

TEST(CardGrids, ShotChart) {
  PlayerRecord p;
  CardGrid g = BuildShotChartGrid(p);
  EXPECT_EQ(Row(g, 0), (Texts{"Shots", " Made", "     Att", "     Pct", "Usage"}));
  Texts labels;
  for (int r = 1; r <= 8; ++r) labels.push_back(g.at(r, 0));
  EXPECT_EQ(labels, (Texts{"Off-Reb(2)", "Off-Reb(3)", "Inside", "Outside", "Three(Play)", "Drive", "Fastbreak(2)",
                           "Fastbreak(3)"}));
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(g.at(r, 1), "") << r;
  // The first eight counters are attempts and the next eight are the makes of the same kinds.
  // Their order is not that of the rows: counter 0 is row 3, Inside, and counter 5 is row 1,
  // Off-Reb(2).
  auto& c = p.ShotCounts[0];
  c[0] = 3;        // inside attempts, none made
  c[5] = 4;        // off-reb(2)
  c[8 + 5] = 4;    // all made
  c[1] = -2;       // damaged: as none
  p.ShotCounts[1][2] = 9;  // the current game's counters are not shown
  g = BuildShotChartGrid(p);
  // The usage is the attempts over the replay's field-goal attempts. Those are still 0 here, so
  // the divisor becomes 1 and 3 attempts read 300.0.
  EXPECT_EQ(Row(g, 3), (Texts{"Inside", "0", "3", ".000", "300.0"}));  // D is taken as 1
  EXPECT_EQ(Row(g, 1), (Texts{"Off-Reb(2)", "4", "4", "1.000", "400.0"}));
  EXPECT_EQ(Row(g, 4), (Texts{"Outside", "", "", "", ""}));
  EXPECT_EQ(g.at(5, 2), "");
  p.Stats[1].FieldGoalsAttempted = 10;
  // With 10 field-goal attempts the 4 tries are 40.0 %.
  EXPECT_EQ(BuildShotChartGrid(p).at(1, 4), "40.0");
}

TEST(CardGrids, ScoringByPeriod) {
  PlayerRecord p;
  CardGrid g = BuildScoringByPeriodGrid(p);
  EXPECT_EQ(Row(g, 0), (Texts{"Qtr", "      Pts", "      Avg"}));
  EXPECT_EQ(Row(g, 5), (Texts{"       OT", "0", "0.0"}));
  // Despite its name the array holds points by period here, four quarters and then overtime.
  p.MinutesByPosition[1] = {30, 14, 0, 0, 7};
  p.MinutesByPosition[0] = {99, 99, 99, 99, 99};  // line 1 is not shown
  p.Stats[1].Games = 12;
  g = BuildScoringByPeriodGrid(p);
  EXPECT_EQ(Row(g, 1), (Texts{"1st", "30", "2.5"}));
  // 14 / 12 = 1.17, shown as 1.2.
  EXPECT_EQ(Row(g, 2), (Texts{"2nd", "14", "1.2"}));
  EXPECT_EQ(Row(g, 3), (Texts{"3rd", "0", "0.0"}));
  EXPECT_EQ(Row(g, 5), (Texts{"       OT", "7", "0.6"}));
  p.Stats[1].Games = 0;
  // Without games the divisor is taken as 1, so the average repeats the total.
  EXPECT_EQ(BuildScoringByPeriodGrid(p).at(1, 2), "30.0");
}

TEST(CardGrids, PlayingTimeByPosition) {
  const std::array<std::string, 6> abbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  PlayerRecord p;
  // The value 99 marks the won-lost counters as set up; with another value they are not believed.
  p.WinLossMarker = 99;
  // The three Period arrays hold games, minutes and points by position here, starting with the
  // point guard.
  p.PeriodGames = {15, 3, 0, 0, 0};
  p.PeriodMinutes = {300, 20, 0, 0, 0};
  p.PeriodScoring = {150, 10, 0, 0, 0};
  p.GamesWonByPosition = {10, 3, 0, 0, 0};
  p.GamesLostByPosition = {5, 0, 0, 0, 0};
  p.GamesWon = 10, p.GamesLost = 6;
  StatLine& replay = p.Stats[1];
  replay.Games = 16, replay.Minutes = 320, replay.FieldGoalsMade = 60, replay.ThreesMade = 4, replay.FreeThrowsMade = 16;
  CardGrid g = BuildPositionGrid(p, abbreviations);
  EXPECT_EQ(Row(g, 0), (Texts{"", "  G", "Min", "Avg", "   W", "   L", "  Pct"}));
  // 300 / 15 = 20.0 minutes, 150 / 15 = 10.0 points and 10 won of 15 = .667.
  EXPECT_EQ(Row(g, 1), (Texts{"PG", "15", "20.0", "10.0", "10", "5", ".667"}));
  EXPECT_EQ(Row(g, 2), (Texts{"SG", "3", "6.7", "3.3", "3", "0", "1.000"}));
  EXPECT_EQ(Row(g, 3), (Texts{"SF", "", "", "", "", "", ""}));
  // The total row is not the sum of the rows above: the positions add up to 18 games and 13 wins,
  // but he played 16 and won 10. It uses the replay line and GamesWon and GamesLost, so its
  // average is (2 × 60 + 4 + 16) / 16 = 8.75, shown as 8.8.
  EXPECT_EQ(Row(g, 6), (Texts{"Tot", "16", "20.0", "8.8", "10", "6", ".625"}));
  // Won-lost counters never initialised: set to 0, and W, L, Pct stay empty everywhere.
  p.WinLossMarker = 0;
  g = BuildPositionGrid(p, abbreviations);
  // The builder sets the marker after clearing the counters, so counting can start from zero.
  EXPECT_EQ(p.WinLossMarker, 99);
  EXPECT_EQ(p.GamesWon, 0);
  EXPECT_EQ(Row(g, 1), (Texts{"PG", "15", "20.0", "10.0", "", "", ""}));
  EXPECT_EQ(Row(g, 6), (Texts{"Tot", "16", "20.0", "8.8", "", "", ""}));
}

TEST(CardGrids, MilestonesStreaksAndDiscipline) {
  PlayerRecord p;
  CardGrid g = BuildMilestonesGrid(p, 12, 4);
  EXPECT_EQ(g.at(0, 0), "Double-Double");
  EXPECT_EQ(g.at(22, 0), "Plus/Minus/48");
  // The label follows the length of the game, 20 × 2 = 40 minutes against 12 × 4 = 48 above.
  EXPECT_EQ(BuildMilestonesGrid(p, 20, 2).at(22, 0), "Plus/Minus/40");
  for (int r = 0; r <= 12; ++r) EXPECT_EQ(g.at(r, 1), "") << r;
  EXPECT_EQ(g.at(13, 1), "   n/a");  // the share counters were never set up
  EXPECT_EQ(g.at(16, 1), "   n/a");
  EXPECT_EQ(g.at(17, 1), ".0");
  EXPECT_EQ(g.at(18, 1), "0");
  EXPECT_EQ(g.at(20, 1), ".000");
  EXPECT_EQ(g.at(21, 1), "0");
  EXPECT_EQ(g.at(22, 1), "0.0");

  // A negative streak counts as a value and is shown with its sign, while a streak of 0 stays
  // blank.
  p.FieldGoalStreak = -4;
  p.FlagrantFouls[0] = 1;
  p.Stats[1].Flagrant2Fouls = 3;
  p.ShareBasesMarker = 99;
  p.Stats[1].FieldGoalsAttempted = 300;
  p.Stats[1].ThreesAttempted = 100;
  p.ShotShareBase = 1000;
  p.PlusMinus = 60;
  p.Stats[1].Minutes = 600;
  p.OpponentFga = 11;
  p.OpponentFgm = 5;
  g = BuildMilestonesGrid(p, 12, 4);
  EXPECT_EQ(g.at(5, 1), "-4");
  // The counter stood at 1 but the season line has 3 flagrant fouls of the second kind, so the
  // builder raises the stored counter to match.
  EXPECT_EQ(p.FlagrantFouls[0], 3);
  EXPECT_EQ(g.at(8, 1), "");
  EXPECT_EQ(g.at(9, 1), "3");
  EXPECT_EQ(g.at(13, 1), "40.0");
  EXPECT_EQ(g.at(14, 1), "0.0");
  EXPECT_EQ(g.at(15, 1), ".0");
  // 5 made of 11 by the opponents.
  EXPECT_EQ(g.at(20, 1), ".455");
  // 60 over 600 minutes, scaled to 48: 60 × 48 / 600 = 4.8.
  EXPECT_EQ(g.at(22, 1), "4.8");
  // More assists than the counter of assisted baskets: the shares are not to be trusted.
  p.Stats[1].Assists = 120;
  p.AssistShareBase = 100;
  p.Stats[1].Rebounds = 30;
  p.DefensiveReboundPctBase = 100;
  g = BuildMilestonesGrid(p, 12, 4);
  EXPECT_EQ(g.at(14, 1), "   n/a");
  // 30 rebounds over a base of 100. This share has its own base, so it is shown although the
  // assist share is not.
  EXPECT_EQ(g.at(17, 1), "30.0");
}

TEST(CardGrids, AdvancedFigures) {
  PlayerRecord p;
  // PerValues is indexed like the statistics lines, so 1 feeds the real row and 2 the replay row.
  CardGrid g = BuildAdvancedGrid(p, false, PerValues{0, 0, 0});
  EXPECT_EQ(Row(g, 0), (Texts{"", "   Tendex", " Effective%", "  Pts/FGA", "      Two%", "  FT Rate", "     Pts/36",
                              "         PER"}));
  EXPECT_EQ(Row(g, 2), (Texts{"Replay", "0.0", ".000", ".000", ".000", "0.0", "0.0", "0.0"}));
  StatLine& l = p.Stats[1];
  l.Minutes = 30, l.FieldGoalsMade = 6, l.FieldGoalsAttempted = 10, l.ThreesMade = 1, l.ThreesAttempted = 2;
  l.FreeThrowsMade = 3, l.FreeThrowsAttempted = 4, l.Rebounds = 4, l.Assists = 2, l.Steals = 2, l.Turnovers = 2;
  l.PersonalFouls = 3;
  g = BuildAdvancedGrid(p, false, PerValues{0, 11.04, 17.25});
  // From 16 points: effective 6.5 / 10 = .650, points per attempt 1.6, twos 5 / 8 = .625,
  // free-throw rate 4 / 10 = 40.0 and 16 × 36 / 30 = 19.2 points per 36 minutes.
  EXPECT_EQ(Row(g, 2), (Texts{"Replay", "16.5", ".650", "1.600", ".625", "40.0", "19.2", "17.3"}));
  EXPECT_EQ(g.at(1, 7), "11.0");
  l.Minutes = 144;
  g = BuildAdvancedGrid(p, true, PerValues{0, 11.04, 17.25});
  EXPECT_EQ(g.at(2, 1), "5.5");
  EXPECT_EQ(g.at(2, 6), "4.0");
  // Hiding the real season also withholds the 11.04 that was passed in for it.
  EXPECT_EQ(Row(g, 1), (Texts{"Real", "", "", "", "", "", "", ""}));
  // All attempts from three: no two-point rate.
  l.ThreesAttempted = 10;
  EXPECT_EQ(BuildAdvancedGrid(p, false, {}).at(2, 4), ".000");
  StatLine losses;
  losses.Turnovers = 10;
  losses.PersonalFouls = 6;
  // The figure may go below zero; it is not held at 0.
  EXPECT_LT(Tendex(losses), 0);
}

TEST(CardGrids, EraAdjusted) {
  EraTable pro;
  EraSeasonRecord& e = pro.Season(2000);
  e.Games = 82, e.Fga = 82.6f, e.Fgm = 38.0f, e.ThreesAttempted = 30, e.ThreesMade = 11.0f, e.Fta = 22, e.Ftm = 17.0f;
  e.Turnovers = 14, e.PersonalFouls = 20;
  EraSeasonRecord& old = pro.Season(1960);
  old.Games = 75, old.Fga = 100, old.Fgm = 46, old.Fta = 30, old.Ftm = 22, old.Turnovers = 14, old.PersonalFouls = 25;
  PlayerRecord p;
  p.Sex = "M";
  p.PlayerType = "P";
  p.SeasonYear = 2000;
  StatLine& l = p.Stats[0];
  l.Games = 70, l.Minutes = 2000, l.FieldGoalsMade = 500, l.ThreesMade = 50, l.FreeThrowsMade = 250;  // 1300 points
  l.FieldGoalsAttempted = 1000;
  CardGrid g = BuildEraGrid(p, pro);
  EXPECT_TRUE(g.shown);
  // He scores 1300 / 2000 = 0.65 a minute. The league's 2 × 38 + 11 + 17 = 104 points over 240
  // player-minutes are 0.433, and the ratio is 150 %.
  EXPECT_EQ(Row(g, 0), (Texts{" Pts+", "150"}));
  EXPECT_EQ(g.at(2, 0), "2P+    ");
  EXPECT_EQ(g.at(3, 1), "0");  // no threes attempted of his own
  p.SeasonYear = 1960;
  l.FieldGoalsMade = 50, l.FieldGoalsAttempted = 100, l.ThreesMade = 0, l.FreeThrowsMade = 0;
  g = BuildEraGrid(p, pro);
  // 0.50 / 0.46 = 1.087, shown as 109. Without threes the two-point figure in the next row is the
  // same.
  EXPECT_EQ(g.at(1, 1), "109");  // 50 % against the league's 46 %
  EXPECT_EQ(g.at(2, 1), "109");
  EXPECT_EQ(g.at(3, 1), "");     // before the three-point shot
  EXPECT_NE(g.at(4, 1), "");
  // Years outside the table keep the labels and leave the values blank; the nearest season is not
  // borrowed, as it is for the offense rating.
  for (int year : {0, 1945, 2051}) {
    p.SeasonYear = static_cast<std::int16_t>(year);
    g = BuildEraGrid(p, pro);
    EXPECT_TRUE(g.shown);
    EXPECT_EQ(g.at(0, 0), " Pts+");
    EXPECT_EQ(g.at(0, 1), "") << year;
  }
  p.SeasonYear = 2000;
  // A valid season without minutes gives 0, not a blank, and must not divide by zero.
  l.Minutes = 0;
  EXPECT_EQ(BuildEraGrid(p, pro).at(0, 1), "0");
  // The grid is for men of player type P: changing either the sex or the type hides it, so the sex
  // is put back before the type is tried.
  p.Sex = "W";
  EXPECT_FALSE(BuildEraGrid(p, pro).shown);
  p.Sex = "M";
  p.PlayerType = "C";
  EXPECT_FALSE(BuildEraGrid(p, pro).shown);
}

}  // namespace
