// The fiction league averages report: which players it counts, the age bands, the stat ranges
// of a position without candidates, the age curve's five-column cells and the whole report
// against its golden file (beside this test; ZO_UPDATE_GOLDEN=1 writes it anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "devtools/FictionAverages.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Builds leagues in memory, runs the averages report on them and checks its lines by their opening
// text, by exact columns or against a golden file. EmptyLeague gives the 2012 season figures that
// player rates are compared with, TenthAMinute replaces two of them for easy arithmetic, and Add
// appends players. The era row and the season year must agree, so both helpers use 2012.
// ExpectGolden either compares the report's bytes or, when asked to update, writes them and
// returns without comparing.
void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  const fs::path file = fs::path(ZO_DEVTOOLS_GOLDEN_DIR) / (name + ".txt");
  const std::string bytes = ReportFileBytes(lines);
  // Only the exact value "1" rewrites the file; an unset variable or any other value compares.
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "report " << name << " differs from " << file;
}

// Returns the first line with this start, so a label that occurs in several sections gives the
// earliest. A missing line comes back as a marker text, which shows in the failure message what
// was looked for.
std::string LineOf(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& l : lines)
    if (l.starts_with(start)) return l;
  return "<missing: " + start + ">";
}

// A season of a tenth of a field-goal attempt a player-minute (24.25 / 48.5 / 5), for the cells
// of the age curve.
void TenthAMinute(League& league) {
  // Call this after EmptyLeague, which sets the same row to 83 attempts and 38.5 made. The row's
  // other stats stay as they were.
  EraSeasonRecord& e = league.ProEraTable.Season(2012);
  e.Fga = 24.25f;
  e.Fgm = 11.0f;
}

League EmptyLeague() {
  League league;
  league.TeamTable[1].SeasonYear = 2012;
  // The empty first entry lets positions 1 to 5 index the list directly.
  league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  EraSeasonRecord& e = league.ProEraTable.Season(2012);
  e.Games = 66;
  e.Fga = 83.0f;
  e.Fgm = 38.5f;
  e.ThreesAttempted = 18.0f;
  e.ThreesMade = 6.25f;
  e.Fta = 22.5f;
  e.Ftm = 16.75f;
  e.Rebounds = 42.5f;
  e.Assists = 21.0f;
  e.Steals = 7.75f;
  e.Blocks = 5.25f;
  e.Turnovers = 14.5f;
  e.PersonalFouls = 19.5f;
  // Element 0 is a filler, so the first player added gets index 1.
  league.PlayerDatabase.resize(1);
  return league;
}

// Height and weight follow from the position: position 3 gives 6-6 and 210 pounds. The returned
// reference points into the vector and may dangle after the next Add, so use it at once.
PlayerRecord& Add(League& league, int team, int position, int age, int games, int minutes) {
  PlayerRecord p;
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.PrimaryPosition = static_cast<std::uint8_t>(position);
  p.Age = static_cast<std::uint8_t>(age);
  p.HeightFeet = 6;
  p.HeightInches = static_cast<std::uint8_t>(position * 2);
  p.Weight = static_cast<std::int16_t>(180 + 10 * position);
  p.Stats[0].Games = static_cast<std::int16_t>(games);
  p.Stats[0].Minutes = static_cast<std::int16_t>(minutes);
  league.PlayerDatabase.push_back(p);
  // The count leaves out the filler at element 0.
  league.PlayerCount = static_cast<int>(league.PlayerDatabase.size()) - 1;
  return league.PlayerDatabase.back();
}

TEST(FictionAverages, WhoIsCounted) {
  struct Case {
    int team, games, minutes;
    bool counted;
  };
  // Ten games with 71 minutes count and with 70 do not, while nine games fail even with 900
  // minutes. The other rows pass on games and minutes, so only the team number decides: 720
  // counts, but 0, 777, 999 and 1005 do not.
  const Case cases[] = {
      {1, 10, 71, true},   {1, 10, 70, false}, {1, 9, 900, false},  {0, 20, 400, false},
      {999, 20, 400, false}, {777, 20, 400, false}, {1005, 20, 400, false}, {720, 20, 400, true},
  };
  for (const Case& c : cases) {
    // A new league for each case leaves one player in the report. At position 3 his age fills the
    // overall column and the SF column, and the rest read n/a.
    League league = EmptyLeague();
    Add(league, c.team, 3, 27, c.games, c.minutes);
    const std::vector<std::string> lines = FictionAveragesReport(league);
    EXPECT_EQ(LineOf(lines, "Age  "), c.counted ? "Age  27.00       n/a       n/a      27.0       n/a       n/a"
                                                : "Age    n/a       n/a       n/a       n/a       n/a       n/a")
        << c.team << " " << c.games << " " << c.minutes;
  }
}

TEST(FictionAverages, AgeBandsAndRangesWithoutCandidates) {
  League league = EmptyLeague();
  TenthAMinute(league);
  // At .2 attempts a minute, 80 in 400, this player is at twice the league's tenth, which prints
  // as 2.00. The second player's 40 attempts put him near 1.
  Add(league, 1, 1, 19, 20, 400).Stats[0].FieldGoalsAttempted = 80;
  Add(league, 2, 2, 40, 20, 400).Stats[0].FieldGoalsAttempted = 40;
  const std::vector<std::string> lines = FictionAveragesReport(league);
  // The 19-year-old is in band 21 (age 22 sees him as a neighbour), the 40-year-old in 36.
  EXPECT_EQ(LineOf(lines, "Age 21").substr(0, 34), "Age 21 G=19.8 M=20.0   FGA= 2.00  ");
  EXPECT_EQ(LineOf(lines, "Age 22").substr(0, 24), "Age 22 G=0.0 M=0.0   FGA");
  // Band 23 has no player of its own or next to it, so its line is the bare label, unlike band 22,
  // which has a neighbour.
  EXPECT_EQ(LineOf(lines, "Age 23"), "Age 23 ");
  // (40 x 2 and the 2 that an earlier line gave the empty band 35) / 800 minutes / 0.1
  EXPECT_EQ(LineOf(lines, "Age 36").substr(0, 34), "Age 36 G=19.8 M=20.0   FGA= 1.03  ");
  EXPECT_EQ(LineOf(lines, "Age 35").substr(0, 13), "Age 35 G=0.0 ");
  // Neither played 50 games: every position's range is 99999.00 to .00.
  const std::string row = LineOf(lines, "FGA/M  ");  // section 1's
  (void)row;
  // LineOf would return the earlier section's row, so the search starts at the "Stat Ranges"
  // heading. The size check then makes sure that exactly one such row follows.
  std::vector<std::string> ranges;
  bool in = false;
  for (const std::string& l : lines) {
    if (l.starts_with("Stat Ranges")) in = true;
    else if (in && l.starts_with("FGA/M  ")) ranges.push_back(l);
  }
  ASSERT_EQ(ranges.size(), 1u);
  // The minimum and maximum still have their starting values, as no player qualified to move them.
  // The average in the middle is still worked out, here the point guard's 2.00.
  EXPECT_EQ(ranges[0].substr(0, 27), "FGA/M    99999.00 2.00 .00 ");
}

TEST(FictionAverages, AgeCurveCellKeepsItsLastFiveCharacters) {
  League league = EmptyLeague();
  TenthAMinute(league);
  // 2,510 attempts in 200 minutes, and the 2 that the age-29 line gave the empty band 29:
  // 5,022 / 400 = 12.555 a minute, 125.55 times the league's tenth, written "25.55".
  Add(league, 1, 3, 30, 10, 200).Stats[0].FieldGoalsAttempted = 2510;
  const std::vector<std::string> lines = FictionAveragesReport(league);
  const std::string age = LineOf(lines, "Age 30");
  EXPECT_EQ(age.substr(0, 32), "Age 30 G=9.9 M=20.0   FGA=25.55 ") << age;
  // Band 30's zero three-point attempts became 1 at the age-29 line: 3 in the window.
  EXPECT_EQ(age.substr(48, 10), "F3A=  .10 ") << age;
}

TEST(FictionAverages, GoldenReport) {
  League league = EmptyLeague();
  struct P {
    int team, position, age, games, minutes, fga, fgm, tpa, tpm, fta, ftm, reb, ast, st, blk, to, pf;
  };
  // The mix reaches the special cases: a player on team 999, who is not counted, one with position
  // 0, two with fewer than 50 games, one without three-point attempts, and ages from 20 to 37.
  const P players[] = {
      {1, 1, 24, 70, 2300, 1000, 450, 300, 110, 250, 210, 200, 520, 90, 10, 170, 150},
      {2, 1, 31, 62, 1500, 560, 240, 190, 70, 120, 100, 150, 300, 60, 5, 100, 110},
      {1, 2, 27, 75, 2500, 1200, 540, 400, 150, 300, 250, 300, 250, 80, 20, 130, 180},
      {3, 2, 22, 55, 1100, 480, 200, 120, 40, 90, 70, 120, 100, 30, 8, 60, 90},
      {2, 3, 29, 80, 2700, 1150, 530, 250, 90, 380, 300, 450, 220, 85, 40, 140, 200},
      {3, 3, 35, 45, 700, 250, 110, 60, 20, 60, 45, 100, 40, 20, 10, 35, 70},
      {1, 4, 26, 78, 2600, 1050, 500, 80, 25, 420, 310, 700, 180, 60, 70, 150, 230},
      {2, 4, 20, 30, 500, 180, 80, 5, 1, 60, 40, 140, 20, 15, 20, 30, 60},
      {3, 5, 28, 72, 2200, 800, 450, 10, 2, 400, 250, 850, 120, 50, 150, 140, 240},
      {1, 5, 37, 60, 900, 280, 150, 0, 0, 120, 70, 300, 40, 15, 60, 50, 130},
      {999, 2, 25, 80, 2800, 1500, 700, 500, 200, 400, 350, 300, 300, 100, 20, 150, 150},
      {2, 0, 23, 40, 800, 300, 130, 50, 15, 80, 60, 120, 60, 25, 10, 40, 70},
  };
  for (const P& p : players) {
    // The reference is filled in before the next pass calls Add again, which may move the players
    // in memory.
    StatLine& l = Add(league, p.team, p.position, p.age, p.games, p.minutes).Stats[0];
    l.FieldGoalsAttempted = static_cast<std::int16_t>(p.fga);
    l.FieldGoalsMade = static_cast<std::int16_t>(p.fgm);
    l.ThreesAttempted = static_cast<std::int16_t>(p.tpa);
    l.ThreesMade = static_cast<std::int16_t>(p.tpm);
    l.FreeThrowsAttempted = static_cast<std::int16_t>(p.fta);
    l.FreeThrowsMade = static_cast<std::int16_t>(p.ftm);
    l.Rebounds = static_cast<std::int16_t>(p.reb);
    l.Assists = static_cast<std::int16_t>(p.ast);
    l.Steals = static_cast<std::int16_t>(p.st);
    l.Blocks = static_cast<std::int16_t>(p.blk);
    l.Turnovers = static_cast<std::int16_t>(p.to);
    l.PersonalFouls = static_cast<std::int16_t>(p.pf);
  }
  const std::vector<std::string> lines = FictionAveragesReport(league);
  ExpectGolden("fiction_averages", lines);
  // These fixed lines are checked even when the golden file has just been rewritten, so an update
  // cannot hide a change to the heading, the column titles or the closing note.
  EXPECT_EQ(lines.front(), "Important: Formulas Based on 2012");
  EXPECT_EQ(FictionAveragesHeading(league), "Important: Formulas Based on 2012");
  EXPECT_EQ(lines.back(), "Range should start with a smaller +/- than half the range(40%?). Then some + and a smaller % -");
  EXPECT_EQ(lines[1], "                 PG        SG        SF        PF        C");
  EXPECT_EQ(LineOf(lines, "Stat Ranges"), "Stat Ranges   Min-Avg-Max Compared to League Averages");
}

}  // namespace
}  // namespace zo
