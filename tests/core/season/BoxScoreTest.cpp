#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "season/BoxScore.h"
#include "season/BoxScoreLines.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

constexpr const char* kToday = "12-17-2026";

#include "BoxScoreGolden.inc"

void SetMonths(Session& s) {
  const char* names[] = {"", "September", "October", "November", "December", "January", "February",
                         "March", "April", "May", "June", "July", "August"};
  for (int m = 1; m <= 12; ++m) s.league.Phrases.MonthNames[static_cast<std::size_t>(m)] = names[m];
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

PlayerRecord& Player(Session& s, int side, int slot) { return s.Rosters[static_cast<std::size_t>(side)][slot]; }
StatLine& GameLine(Session& s, int side, int slot) { return Player(s, side, slot).Stats[2]; }

// A finished league game in memory, small enough to check by eye: ten players a side, slots 1..5
// starting; the figures follow the slot so every column differs from its neighbours.
std::unique_ptr<Session> HandGame() {
  auto s = test::MakeTestGame({.playersPerTeam = 10});
  Session& ss = *s;
  SetMonths(ss);
  Game& g = ss.game;
  g.GameMode = "L";
  g.GameOver = true;
  g.SeasonMonth = 7;  // March
  g.GameDay = 14;
  g.GameYear = 2021;
  g.Period = 4;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.StartingLineups = {0, 1, 2, 3, 4, 5};
    for (int slot = 1; slot <= 10; ++slot) {
      StatLine& l = GameLine(ss, side, slot);
      l = StatLine{};
      const int k = 11 - slot + (side == 2 ? 1 : 0);
      l.FieldGoalsAttempted = static_cast<std::int16_t>(k + 3);
      l.FieldGoalsMade = static_cast<std::int16_t>(k / 2 + 1);
      l.ThreesAttempted = static_cast<std::int16_t>(k % 4);
      l.ThreesMade = static_cast<std::int16_t>(k % 4 / 2);
      l.FreeThrowsAttempted = static_cast<std::int16_t>(k % 5);
      l.FreeThrowsMade = static_cast<std::int16_t>(k % 5 - (k % 5 > 2 ? 1 : 0));
      l.Rebounds = static_cast<std::int16_t>(k);
      l.OffensiveRebounds = static_cast<std::int16_t>(k / 3);
      l.Assists = static_cast<std::int16_t>(k % 6);
      l.Turnovers = static_cast<std::int16_t>(k % 3);
      l.Steals = static_cast<std::int16_t>(k % 2);
      l.Blocks = static_cast<std::int16_t>(slot == 5 ? 3 : 0);
      l.PersonalFouls = static_cast<std::int16_t>(k % 5 + 1);
      g.Player(side, slot).PlayingTimes = static_cast<std::int16_t>(slot <= 5 ? 18000 + 600 * slot + 5 : 9000 - 900 * slot);
      g.Player(side, slot).PlusMinus = static_cast<std::int16_t>((side == 1 ? 1 : -1) * (slot - 4));
      std::array<std::int16_t, 16>& shots = Player(ss, side, slot).ShotCounts[1];
      shots = {};
      shots[0] = 3, shots[8] = 2;    // inside
      shots[1] = 2, shots[9] = 1;    // outside
      shots[2] = 1, shots[10] = 0;   // three
      shots[3] = 1, shots[11] = 1;   // drive
      shots[5] = slot % 2, shots[13] = slot % 2;  // put-back two
      shots[7] = slot == 1 ? 1 : 0, shots[15] = slot == 1 ? 1 : 0;
      shots[4] = 1, shots[12] = 1;   // fast-break two
    }
    gs.FastbreakPoints = static_cast<std::int16_t>(8 + side);
    gs.BiggestLeads = static_cast<std::uint8_t>(side == 1 ? 4 : 11);
    gs.TeamRebounds = static_cast<std::int16_t>(5 + side);
    gs.TeamTurnovers = 1;
    gs.FastBreakPaintPoints = 4;
    gs.ReboundPassOutPoints = 2;
  }
  // Slot 9 of the home side played no minute and slot 10 is inactive (no minute either).
  g.Player(2, 9).PlayingTimes = 0;
  g.Player(2, 10).PlayingTimes = 0;
  ss.Rosters[2].InactivePlayerFlags[10] = 1;
  const int scores[2][4] = {{25, 22, 30, 21}, {20, 28, 24, 27}};
  for (int side = 1; side <= 2; ++side) {
    int total = 0;
    for (int p = 1; p <= 4; ++p) total += g.Side(side).PeriodScores[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(scores[side - 1][p - 1]);
    g.Side(side).GameScores = static_cast<std::int16_t>(total);
  }
  g.LeadChanges[0] = 7;
  g.TimesTied = 3;
  g.TechnicalNotes = " Daskin, ";
  g.InjuryNotes = "Wrexham (ankle),";
  return s;
}

}  // namespace

// ---- the line printers ----

TEST(BoxScoreLines, NumberPieces) {
  struct Pct {
    int made, attempted;
    const char* text;
  };
  for (const Pct c : {Pct{16, 35, ".457"}, Pct{1, 2, ".500"}, Pct{7, 7, "1.000"}, Pct{0, 9, ".000"}, Pct{0, 0, ".000"},
                      Pct{1, 3, ".333"}, Pct{2, 3, ".667"}, Pct{1, 10, ".100"}})
    EXPECT_EQ(BoxPercentage(c.made, c.attempted), c.text) << c.made << "/" << c.attempted;
  struct Time {
    int tenths;
    const char* text;
  };
  for (const Time c : {Time{755, "1:15"}, Time{756, "1:16"}, Time{0, "0:00"}, Time{95, "0:09"}, Time{96, "0:10"},
                       Time{28800, "48:00"}, Time{6004, "10:00"}})
    EXPECT_EQ(BoxMinutes(c.tenths), c.text) << c.tenths;
  EXPECT_EQ(RightAligned(1234, 3), "234");
  EXPECT_EQ(RightAligned(7, 3), "  7");
  EXPECT_EQ(RightAligned(-4, 3), " -4");
  EXPECT_EQ(BoxGameScoreText(12.44), "12.4");
  EXPECT_EQ(BoxGameScoreText(-0.04), "0.0");
  EXPECT_EQ(BoxGameScoreText(-1.26), "-1.3");
}

// The game score weighs attempts 0.7 in the GS column and 0.4 for the MVP; the TOTAL line's
// game score is the sum of the players' when the totals are their sums.
TEST(BoxScoreLines, GameScoreFormula) {
  StatLine l;
  l.FieldGoalsMade = 10, l.FieldGoalsAttempted = 20, l.ThreesMade = 2, l.FreeThrowsMade = 5;
  l.FreeThrowsAttempted = 6, l.OffensiveRebounds = 3, l.Rebounds = 10, l.Steals = 2, l.Assists = 5;
  l.Blocks = 1, l.PersonalFouls = 3, l.Turnovers = 4;
  // 27 points + 4 - 14 - 0.4 + 2.1 + 2.1 + 2 + 3.5 + 0.7 - 1.2 - 4
  EXPECT_NEAR(BoxGameScore(l), 21.8, 1e-9);
  EXPECT_NEAR(BoxGameScore(l, 0.4), 27.8, 1e-9);
}

TEST(BoxScoreLines, PlayerAndTotalLinesInTheirColumns) {
  auto s = HandGame();
  Session& ss = *s;
  StatLine& l = GameLine(ss, 1, 1);
  l = StatLine{};
  l.FieldGoalsMade = 9, l.FieldGoalsAttempted = 17, l.ThreesMade = 2, l.ThreesAttempted = 5;
  l.FreeThrowsMade = 4, l.FreeThrowsAttempted = 6, l.OffensiveRebounds = 3, l.Rebounds = 11;
  l.Assists = 12, l.Turnovers = 3, l.Steals = 2, l.Blocks = 1, l.PersonalFouls = 4;
  ss.game.Player(1, 1).PlayingTimes = 21456;  // 35:46
  ss.game.Player(1, 1).PlusMinus = 7;
  struct Case {
    int three, plusMinus, gameScore;
    const char* line;
  };
  const Case cases[] = {
      {1, 0, 0, "Name           35:46   9-17   2-5    4-6    3-11  12  3  2  1  4  24"},
      {0, 0, 0, "Name           35:46   9-17   4-6    3-11  12  3  2  1  4  24"},
      {1, 1, 0, "Name           35:46   9-17   2-5    4-6    3-11  12  3  2  1  4  24     +7"},
      {1, 1, 1, "Name           35:46   9-17   2-5    4-6    3-11  12  3  2  1  4  24     +7  25.9"},
  };
  for (const Case& c : cases) {
    ss.league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(c.three);
    ss.settings.SettingsRecord.BoxPlusMinus = static_cast<std::uint8_t>(c.plusMinus);
    ss.settings.SettingsRecord.BoxGameScore = static_cast<std::uint8_t>(c.gameScore);
    ReportWriter out;
    out.Print("Name").Tab(15);
    PrintBoxPlayerLine(out, ss, 1, 1);
    EXPECT_EQ(out.Text(), std::string(c.line) + "\n");
  }
  ss.game.Player(1, 1).PlusMinus = 0;
  ss.game.Player(1, 2).PlusMinus = -4;
  ReportWriter out;
  out.Tab(15);
  PrintBoxPlayerLine(out, ss, 1, 1);
  out.Tab(15);
  PrintBoxPlayerLine(out, ss, 1, 2);
  const std::vector<std::string> lines = SplitReportText(out.Text());
  EXPECT_EQ(lines[0].substr(68), "      0  25.9");
  EXPECT_EQ(lines[1].substr(68, 7), "     -4");

  // The TOTAL line: the margin with its sign, the percentages under it.
  StatLine& t = ss.game.Side(1).TeamGameStatLines;
  t = StatLine{};
  t.FieldGoalsMade = 41, t.FieldGoalsAttempted = 88, t.ThreesMade = 9, t.ThreesAttempted = 25;
  t.FreeThrowsMade = 14, t.FreeThrowsAttempted = 14, t.OffensiveRebounds = 10, t.Rebounds = 45;
  t.Assists = 25, t.Turnovers = 13, t.Steals = 7, t.Blocks = 5, t.PersonalFouls = 20;
  ss.settings.SettingsRecord.BoxGameScore = 0;
  for (int three = 1; three >= 0; --three) {
    ss.league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(three);
    ReportWriter totals;
    PrintBoxTotalsLine(totals, ss, 1);
    EXPECT_EQ(totals.Text(), three ? "  TOTAL               41-88   9-25  14-14  10-45  25 13  7  5 20 105     -1\n"
                                     "                      .466   .360   1.000\n"
                                   : "  TOTAL               41-88  14-14  10-45  25 13  7  5 20 105     -1\n"
                                     "                      .466   1.000\n");
  }
}

// ---- the report ----

TEST(BoxScore, FinishedLeagueGameGolden) {
  auto s = HandGame();
  Session& ss = *s;
  const std::vector<std::string> lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(Joined(lines), kHandGameGolden);
  EXPECT_EQ(ss.game.ReportKind, "BOXSCORE");
}

// The title of a playoff game is wrapped: the arena and the date go to a second line. The
// series leader comes first, the home club at equal wins.
TEST(BoxScore, PlayoffTitleWrapsWithTheSeriesInOrder) {
  auto s = HandGame();
  Session& ss = *s;
  ss.game.PlayoffGame = true;
  League& league = ss.league;
  league.PlayoffBracket = 2;
  league.PlayoffSeries = 3;
  league.Playoffs.HomeTeams[2][3] = static_cast<std::int16_t>(ss.SideTeams[2]);
  league.Playoffs.RoadTeams[2][3] = static_cast<std::int16_t>(ss.SideTeams[1]);
  league.Playoffs.RoadWins[2][3] = 3;
  league.Playoffs.HomeWins[2][3] = 2;
  std::vector<std::string> lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(lines[0], kPlayoffTitle[0]);
  EXPECT_EQ(lines[1], kPlayoffTitle[1]);
  league.Playoffs.RoadWins[2][3] = 2;
  lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(lines[0], kPlayoffTitle[2]);

  // A bracket out of range shows no series (and is noted) instead of reading past the table.
  league.PlayoffBracket = 9;
  lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(lines[0].find("Playoff"), std::string::npos);
  EXPECT_NE(ss.box.Log.back().find("bracket 9"), std::string::npos);
}

// A tournament game's type follows the year; neutral courts by the game or by the schedule.
TEST(BoxScore, GameTypeAndNeutralCourt) {
  auto s = HandGame();
  Session& ss = *s;
  League& league = ss.league;
  league.ScheduleTable.resize(4);
  league.ScheduleCount = 3;
  league.ScheduleIndex = 3;
  league.ScheduleTable[3].GameType = "Q";
  std::vector<std::string> lines = BoxScoreLines(ss, kToday);
  EXPECT_TRUE(lines[0].starts_with(" March 14, 2021 (Quarter Final)")) << lines[0];
  EXPECT_NE(lines[0].find("Marrow Bay Fieldhouse"), std::string::npos);
  league.ScheduleTable[3].GameType = "R";
  league.ScheduleTable[3].NeutralCourt = 1;
  lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(lines[0], " March 14, 2021                   Neutral Court                           12-17-2026");
  league.ScheduleIndex = 0;
  ss.game.NeutralCourt = true;
  EXPECT_EQ(BoxScoreLines(ss, kToday)[0], lines[0]);
}

// A box during the game: no won-lost records, no injuries line, no DNP lines, totals summed but
// nothing posted and no award; the +/- and GS columns and a league without the three-point shot.
TEST(BoxScore, DuringTheGameWithoutThreesWithPlusMinusAndGameScore) {
  auto s = HandGame();
  Session& ss = *s;
  ss.game.GameOver = false;
  ss.game.GameSessionOpen = true;
  ss.game.Period = 3;
  ss.league.RulesRecord.ThreePointShot = 0;
  ss.settings.SettingsRecord.BoxPlusMinus = 1;
  ss.settings.SettingsRecord.BoxGameScore = 1;
  const StatLine season = Player(ss, 1, 1).Stats[1];
  const std::vector<std::string> lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(Joined(lines), kInProgressGolden);
  EXPECT_EQ(Player(ss, 1, 1).Stats[1].GameMvps, season.GameMvps);
  EXPECT_FALSE(ss.game.ImportedBoxTotals);
}

// The won-lost record includes this game only while the standings have not counted it, and
// only for a finished league game.
TEST(BoxScore, WonLostRecordCountsThisGameOnce) {
  auto s = HandGame();
  Session& ss = *s;
  TeamRecord& visitor = ss.league.TeamTable[static_cast<std::size_t>(ss.SideTeams[1])];
  TeamRecord& home = ss.league.TeamTable[static_cast<std::size_t>(ss.SideTeams[2])];
  visitor.Wins = 10, visitor.Losses = 5;
  home.Wins = 8, home.Losses = 7;
  ss.game.Side(1).GameScores = 100;
  ss.game.Side(2).GameScores = 95;
  std::vector<std::string> lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(lines[3].substr(16, 13), "11-5         ");
  EXPECT_EQ(lines[4].substr(16, 13), "8-8          ");
  ss.game.GameResultsProcessed = true;  // the post-game update counted it
  lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(lines[3].substr(16, 5), "10-5 ");
  EXPECT_EQ(lines[4].substr(16, 5), "8-7  ");
  ss.game.GameMode = "E";
  lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(lines[3].substr(16, 13), std::string(13, ' '));
}

// The MVP comes from the side with more points (side 1 at equal points) and is credited once
// per finished game, however many boxes are written.
TEST(BoxScore, MvpCreditedOncePerGame) {
  auto s = HandGame();
  Session& ss = *s;
  ss.game.Side(1).GameScores = ss.game.Side(2).GameScores;
  const int seasonAwards = Player(ss, 1, 1).Stats[1].GameMvps;
  std::vector<std::string> lines;
  for (int box = 0; box < 3; ++box) lines = BoxScoreLines(ss, kToday);
  ASSERT_EQ(ss.game.GameMvpSlot, 1);  // slot 1 has the best line of side 1
  EXPECT_EQ(Player(ss, 1, 1).Stats[2].GameMvps, 1);
  EXPECT_EQ(Player(ss, 1, 1).Stats[1].GameMvps, seasonAwards + 1);
  EXPECT_EQ(lines[lines.size() - 2], " Game MVP: " + Trim(Player(ss, 1, 1).FirstName) + " Wrexham");

  ss.game.Side(2).GameScores = static_cast<std::int16_t>(ss.game.Side(1).GameScores + 1);
  lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(ss.game.GameMvpSlot, 1);
  EXPECT_EQ(lines[lines.size() - 2], " Game MVP: " + Trim(Player(ss, 2, 1).FirstName) + " Tennant");
  EXPECT_EQ(Player(ss, 2, 1).Stats[2].GameMvps, 0);  // the game's award is given

  for (int slot = 1; slot <= 30; ++slot) GameLine(ss, 2, slot) = StatLine{};
  lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(ss.game.GameMvpSlot, 0);
  for (const std::string& line : lines) EXPECT_EQ(line.find("Game MVP"), std::string::npos);
}

// Bench order by steps of six seconds, equal steps in slot order, and under three seconds
// neither listed nor named DNP.
TEST(BoxScore, BenchOrderAndShortMinutes) {
  auto s = HandGame();
  Session& ss = *s;
  Game& g = ss.game;
  g.Player(1, 6).PlayingTimes = 29;  // rounds to no step
  g.Player(1, 7).PlayingTimes = 30;  // the last step
  g.Player(1, 8).PlayingTimes = 4000;
  g.Player(1, 9).PlayingTimes = 4010;  // the same step as slot 8
  g.Player(1, 10).PlayingTimes = 5000;
  const std::vector<std::string> lines = BoxScoreLines(ss, kToday);
  std::vector<std::string> bench;
  for (std::size_t i = 12; i < lines.size() && !lines[i].starts_with("  TOTAL"); ++i) bench.push_back(Trim(lines[i].substr(0, 14)));
  EXPECT_EQ(bench, (std::vector<std::string>{"Varnell", "Ruddock", "Sallow", "Tennant"}));
  for (const std::string& line : lines) {
    if (line.starts_with(" DNP")) {
      EXPECT_EQ(line.find("Brisbee"), std::string::npos) << line;
    }
  }
}

// A name takes its column's width in characters: cut or padded, a name with letters past plain
// ASCII counted by its characters, not its bytes, and the figures start in their column.
TEST(BoxScore, NamesFillTheirColumnByCharacters) {
  auto s = HandGame();
  Session& ss = *s;
  Game& g = ss.game;
  g.Player(1, 6).PlayingTimes = 5000;  // one bench player, ahead of the rest
  struct Case {
    const char* name;
    const char* starter;  // the starter's line up to the figures (a blank and 13 characters)
    const char* bench;    // the bench player's (two blanks and 12)
  };
  const Case cases[] = {
      {"Lee", " Lee          ", "  Lee         "},
      {"Abernathy-Quincey", " Abernathy-Qu", "  Abernathy-Q"},
      {"Jos\xC3\xA9 M\xC3\xBCller", " Jos\xC3\xA9 M\xC3\xBCller  ", "  Jos\xC3\xA9 M\xC3\xBCller "},
      {"\xC3\x89mile Beaumont-Lacroix", " \xC3\x89mile Beaumon", "  \xC3\x89mile Beaumo"},
      {"Fitzgeraldson", " Fitzgeraldson", "  Fitzgeralds"},  // the starter's width exactly
  };
  for (const Case& c : cases) {
    Player(ss, 1, 1).ShortName = c.name;
    Player(ss, 1, 6).ShortName = c.name;
    const std::vector<std::string> lines = BoxScoreLines(ss, kToday);
    std::vector<std::string> named;
    for (const std::string& line : lines)
      if (line.starts_with(c.starter) || line.starts_with(c.bench)) named.push_back(line);
    ASSERT_EQ(named.size(), 2u) << c.name;
    for (const std::string& line : named) EXPECT_EQ(Len(line.substr(0, line.find(':'))), 17u) << line;
  }
}

// A team's city stands whole in the line score, a blank before its record, and over its
// players: one of up to 14 characters beside the headings, a longer one on a line of its own
// above them ("Fort Lauderdale21-20" and "Fort Lauderda" were what the names' columns left).
TEST(BoxScore, TheCityStandsWholeInTheLineScoreAndOverItsPlayers) {
  struct Case {
    const char* city;
    const char* lineScore;             // the line score's row up to the record
    std::vector<std::string> heading;  // the lines from the city to the headings
  };
  const std::string headings = "Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts";
  const Case cases[] = {
      {"Ames", " Ames           ", {" Ames           " + headings}},
      {"Lauderdale Bay", " Lauderdale Bay ", {" Lauderdale Bay " + headings}},
      {"Fort Lauderdale", " Fort Lauderdale ", {" Fort Lauderdale", std::string(16, ' ') + headings}},
      {"West Palm Beach Isle", " West Palm Beach Isle ", {" West Palm Beach Isle", std::string(16, ' ') + headings}},
  };
  for (const Case& c : cases) {
    auto s = HandGame();
    s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])].City = c.city;
    const std::vector<std::string> lines = BoxScoreLines(*s, kToday);
    const auto score = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(c.lineScore); });
    ASSERT_NE(score, lines.end()) << c.city;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>((*score)[std::string(c.lineScore).size()]))) << *score;
    const auto at = std::find(score + 1, lines.end(), c.heading.front());
    ASSERT_GE(lines.end() - at, static_cast<std::ptrdiff_t>(c.heading.size())) << c.city;
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(c.heading.size())), c.heading) << c.city;
  }
}

// Bench, paint and second-chance points are stored back; the incident notes are trimmed.
TEST(BoxScore, StoresTheFiguresItCounts) {
  auto s = HandGame();
  Session& ss = *s;
  for (int slot = 1; slot <= 10; ++slot) {
    auto& shots = Player(ss, 1, slot).ShotCounts[1];
    shots[13] = slot <= 3 ? 1 : 0;  // three put-back twos
    shots[15] = slot <= 2 ? 1 : 0;  // two put-back threes
  }
  ss.game.Side(1).ReboundPassOutPoints = 4;
  const std::vector<std::string> lines = BoxScoreLines(ss, kToday);
  EXPECT_EQ(ss.game.Side(1).SecondChancePoints, 8);
  bool shown = false;
  for (const std::string& line : lines) {
    if (!line.starts_with(" Second Chance")) continue;
    shown = true;
    EXPECT_EQ(line.substr(15, 3), " 12") << line;
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(ss.game.Side(1).BenchPoints, 5 * 0 + GameLine(ss, 1, 6).Points() + GameLine(ss, 1, 7).Points() +
                                            GameLine(ss, 1, 8).Points() + GameLine(ss, 1, 9).Points() +
                                            GameLine(ss, 1, 10).Points());
  EXPECT_EQ(ss.game.Side(1).PaintPoints, 2 * (20 + 3 + 10));
  EXPECT_EQ(ss.game.TechnicalNotes, "Daskin");
  EXPECT_EQ(ss.game.InjuryNotes, "Wrexham (ankle)");

  // A note of exactly three characters prints nothing and still keeps out the two empty lines.
  ss.game.TechnicalNotes = "Abc";
  ss.game.InjuryNotes.clear();
  const std::vector<std::string> again = BoxScoreLines(ss, kToday);
  EXPECT_EQ(again.size() + 2, lines.size());
}

// The file: written whole in CR LF lines; a failed write leaves the old report and says so.
TEST(BoxScore, WritesTheReportFileWhole) {
  auto s = HandGame();
  Session& ss = *s;
  ss.league.LeagueFolder = test::FreshFolder("box").string() + "/";
  const BoxScoreResult result = WriteBoxScore(ss, kToday);
  ASSERT_TRUE(result.Written) << result.Message;
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(ss.league));
  EXPECT_EQ(Joined(lines), kHandGameGolden);

  ss.league.LeagueFolder = (test::FreshFolder("gone") / "missing").string() + "/";
  const BoxScoreResult failed = WriteBoxScore(ss, kToday);
  EXPECT_FALSE(failed.Written);
  EXPECT_NE(failed.Message.find("The box score was not written"), std::string::npos);
  EXPECT_EQ(ss.box.Log.back(), failed.Message);
}

// Whole seeded games: a regular game and one that went to overtime.
TEST(BoxScore, HeadlessGamesGolden) {
  test::HeadlessGames games({.teams = 2});
  Session& s = games.session();
  struct Case {
    unsigned seed;
    int periods;
    const char* golden;
  };
  for (const Case& c : {Case{kRegularSeed, 4, kRegularGameGolden}, Case{kOvertimeSeed, 5, kOvertimeGameGolden}}) {
    const test::HeadlessGameResult result = games.Play(c.seed);
    ASSERT_EQ(result.periods, c.periods) << c.seed;
    SetMonths(s);
    s.game.GameMode = "L";
    s.game.SeasonMonth = 4;
    s.game.GameDay = 2;
    s.game.GameYear = 2009;
    ASSERT_TRUE(WriteBoxScore(s, kToday).Written);
    EXPECT_EQ(Joined(ReadReportLines(ReportFilePath(s.league))), c.golden) << c.seed;
  }
}

namespace {

// A player's line as the box's pieces make it, one print a piece: the line printed whole must
// come out the same, tabs and all, whatever the figures.
std::string PieceByPieceLine(Session& s, int side, int slot, int startColumn) {
  const StatLine& l = GameLine(s, side, slot);
  const GamePlayer& gp = s.game.Player(side, slot);
  const bool three = s.league.RulesRecord.ThreePointShot == 1;
  const auto pair = [](int made, int width, int attempted) { return RightAligned(made, width) + "-" + CStr(attempted); };
  ReportWriter out;
  out.Tab(startColumn);
  const std::string time = BoxMinutes(gp.PlayingTimes);
  const std::size_t colon = time.find(':');
  out.Print(RightAligned(time.substr(0, colon), 3)).Print(time.substr(colon));
  out.Print(pair(l.FieldGoalsMade, 4, l.FieldGoalsAttempted));
  if (three) out.Tab(28).Print(pair(l.ThreesMade, 4, l.ThreesAttempted));
  out.Tab(three ? 35 : 28).Print(pair(l.FreeThrowsMade, 4, l.FreeThrowsAttempted));
  out.Tab(three ? 42 : 35).Print(pair(l.OffensiveRebounds, 4, l.Rebounds));
  out.Tab(three ? 50 : 43).Print(RightAligned(l.Assists, 3));
  out.Print(RightAligned(l.Turnovers, 3)).Print(RightAligned(l.Steals, 3));
  out.Print(RightAligned(l.Blocks, 3)).Print(RightAligned(l.PersonalFouls, 3));
  out.Print(" ").Print(RightAligned(l.Points(), 3));
  if (s.settings.SettingsRecord.BoxPlusMinus == 1)
    out.Print("  ").Print(RightAligned((gp.PlusMinus > 0 ? "+" : "") + CStr(static_cast<long long>(gp.PlusMinus)), 5));
  if (s.settings.SettingsRecord.BoxGameScore == 1) out.Print(RightAligned(BoxGameScoreText(BoxGameScore(l)), 6));
  out.EndLine();
  return out.Text();
}

}  // namespace

TEST(BoxScoreLines, PlayerLinePrintedWholeIsThePiecesLineForAnyFigures) {
  auto s = HandGame();
  Session& ss = *s;
  std::mt19937 rng(17);
  // Small figures, figures wider than their columns (which push the next tab to a new line) and
  // negative ones, in every choice of columns and from before and past the minutes' column; one
  // in four a figure at the edge of a width.
  const int ranges[] = {12, 150, 40000};
  const std::int16_t edges[] = {0, 9, 10, 99, 100, 999, 1000, 9999, 10000, 32767, -1, -9, -10, -99, -100, -999, -32768};
  for (int round = 0; round < 600; ++round) {
    const int range = ranges[round % 3];
    const auto figure = [&] {
      if (rng() % 4 == 0) return edges[rng() % std::size(edges)];
      return static_cast<std::int16_t>(static_cast<int>(rng() % (2 * range + 1)) - (round % 2 ? range : 0));
    };
    StatLine& l = GameLine(ss, 1, 3);
    l.FieldGoalsMade = figure(), l.FieldGoalsAttempted = figure(), l.ThreesMade = figure(), l.ThreesAttempted = figure();
    l.FreeThrowsMade = figure(), l.FreeThrowsAttempted = figure(), l.OffensiveRebounds = figure(), l.Rebounds = figure();
    l.Assists = figure(), l.Turnovers = figure(), l.Steals = figure(), l.Blocks = figure(), l.PersonalFouls = figure();
    ss.game.Player(1, 3).PlayingTimes = static_cast<std::int16_t>(static_cast<int>(rng() % 32000) - (round % 5 == 0 ? 16000 : 0));
    ss.game.Player(1, 3).PlusMinus = figure();
    ss.league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(round % 2);
    ss.settings.SettingsRecord.BoxPlusMinus = static_cast<std::uint8_t>((round / 2) % 2);
    ss.settings.SettingsRecord.BoxGameScore = static_cast<std::uint8_t>((round / 4) % 2);
    const int start = round % 7 == 0 ? 40 : 15;
    ReportWriter out;
    out.Tab(start);
    PrintBoxPlayerLine(out, ss, 1, 3);
    ASSERT_EQ(out.Text(), PieceByPieceLine(ss, 1, 3, start)) << "round " << round;
  }
}

// The TOTAL line and its percentages, printed through the writer's own figure prints one by
// one: the line put together whole comes out the same for any totals, wide ones included.
TEST(BoxScoreLines, TotalsLinePrintedWholeIsTheWritersPrints) {
  auto s = HandGame();
  Session& ss = *s;
  std::mt19937 rng(29);
  const int ranges[] = {9, 120, 1500, 32000};
  for (int round = 0; round < 400; ++round) {
    const int range = ranges[round % 4];
    const auto figure = [&] { return static_cast<std::int16_t>(static_cast<int>(rng() % (2 * range + 1)) - (round % 3 == 0 ? range : 0)); };
    StatLine& t = ss.game.Side(1).TeamGameStatLines;
    t.FieldGoalsMade = figure(), t.FieldGoalsAttempted = figure(), t.ThreesMade = figure(), t.ThreesAttempted = figure();
    t.FreeThrowsMade = figure(), t.FreeThrowsAttempted = figure(), t.OffensiveRebounds = figure(), t.Rebounds = figure();
    t.Assists = figure(), t.Turnovers = figure(), t.Steals = figure(), t.Blocks = figure(), t.PersonalFouls = figure();
    ss.game.Side(1).GameScores = figure();
    ss.game.Side(2).GameScores = figure();
    const bool three = round % 2 == 1;
    ss.league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(three);
    ss.settings.SettingsRecord.BoxPlusMinus = static_cast<std::uint8_t>((round / 2) % 2);
    ss.settings.SettingsRecord.BoxGameScore = static_cast<std::uint8_t>((round / 4) % 2);
    ReportWriter whole;
    PrintBoxTotalsLine(whole, ss, 1);
    ReportWriter out;
    const auto pair = [&](int column, long long made, int width, long long attempted) {
      out.Tab(column).PrintRight(made, width).PrintAscii("-").PrintDigits(attempted);
    };
    out.PrintAscii("  TOTAL");
    pair(21, t.FieldGoalsMade, 4, t.FieldGoalsAttempted);
    if (three) pair(29, t.ThreesMade, 3, t.ThreesAttempted);
    pair(three ? 35 : 29, t.FreeThrowsMade, three ? 4 : 3, t.FreeThrowsAttempted);
    pair(three ? 42 : 35, t.OffensiveRebounds, 4, t.Rebounds);
    out.Tab(three ? 49 : 42).PrintRight(t.Assists, 4).PrintRight(t.Turnovers, 3).PrintRight(t.Steals, 3);
    out.PrintRight(t.Blocks, 3).PrintRight(t.PersonalFouls, 3).PrintAscii(" ").PrintRight(t.Points(), 3);
    if (ss.settings.SettingsRecord.BoxPlusMinus == 1)
      out.PrintRight(static_cast<long long>(ss.game.Side(1).GameScores) - ss.game.Side(2).GameScores, 7, true);
    if (ss.settings.SettingsRecord.BoxGameScore == 1) out.PrintRightAscii(BoxGameScoreText(BoxGameScore(t)), 6);
    out.EndLine();
    out.Tab(23).PrintAscii(BoxPercentage(t.FieldGoalsMade, t.FieldGoalsAttempted));
    if (three) out.Tab(30).PrintAscii(BoxPercentage(t.ThreesMade, t.ThreesAttempted));
    out.Tab(three ? 37 : 30).PrintAscii(BoxPercentage(t.FreeThrowsMade, t.FreeThrowsAttempted));
    out.EndLine();
    ASSERT_EQ(whole.Text(), out.Text()) << "round " << round;
  }
}

// The game score's text is the formatter's "%.1f" of the score rounded to tenths, "-0.0" aside.
TEST(BoxScoreLines, GameScoreTextIsTheFormattersOverTheRange) {
  const auto formatted = [](double score) {
    double tenths = std::round(score * 10.0) / 10.0;
    if (tenths == 0.0) tenths = 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", tenths);
    return std::string(text);
  };
  for (int k = -3000; k <= 3000; ++k) {
    for (const double offset : {0.0, 0.049, 0.05, -0.05, 0.0499999, 0.951}) {
      const double score = k / 10.0 + offset;
      ASSERT_EQ(BoxGameScoreText(score), formatted(score)) << score;
    }
  }
  // Past the figures a box holds, where a tenth is no longer exact, the formatter writes it.
  for (const double score : {1e13 + 0.06, -7.5e13, 1e15, -2e16, 123456789.25, -0.0, 0.04999, 2e15 + 0.3, 5e15 + 0.8,
                             -3.7e16 - 0.5, 9e16 + 1.2, 6.1e16 + 3.3})
    EXPECT_EQ(BoxGameScoreText(score), formatted(score)) << score;
}

// Every share of up to a few hundred attempts, and a few of more, is the one the ".###" pattern
// gives, padded with zeros to four characters.
TEST(BoxScoreLines, PercentagesAreThePatternsForEveryShare) {
  const auto patterned = [](int made, int attempted) {
    const double ratio = attempted == 0 ? 0.0 : static_cast<double>(made) / attempted;
    if (ratio == 1.0) return std::string("1.000");
    if (ratio == 0.0) return std::string(".000");
    std::string text = Format(ratio, ".###");
    if (text.size() < 4) text = Left(text + "000", 4);
    return text;
  };
  for (int attempted = 0; attempted <= 410; ++attempted)
    for (int made = -2; made <= attempted + 2; ++made)
      ASSERT_EQ(BoxPercentage(made, attempted), patterned(made, attempted)) << made << "/" << attempted;
  for (const int attempted : {401, 999, 2000, 30000})
    for (const int made : {1, 2, 7, attempted / 3, attempted / 2, attempted - 1})
      ASSERT_EQ(BoxPercentage(made, attempted), patterned(made, attempted)) << made << "/" << attempted;
}
