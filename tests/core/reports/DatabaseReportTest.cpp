// The player database list's columns and category cells: headings and widths, the value rule
// of each category family, the next cell a rule may fill, and what takes no column.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/SettingsRecord.h"
#include "reports/DatabaseReport.h"

namespace zo {
namespace {

// Any report used here must stay clear of 10 and 11, which have rules of their own for hiding real
// statistics and, for 11, for headings.
constexpr int kUserReport = 12;

// All 25 entries are cleared first, so codes from an earlier layout or from the record's defaults
// can't add columns. The codes then fill the entries from 1, and there must be no more than 25 of
// them.
void SetLayout(SettingsRecord& r, int report, std::initializer_list<int> codes, const std::string& name = "Mine") {
  for (int c = 1; c <= 25; ++c) r.PlayerReportColumn(report, c) = 0;
  int c = 1;
  for (int code : codes) r.PlayerReportColumn(report, c++) = static_cast<std::int16_t>(code);
  r.PlayerReportNames[static_cast<std::size_t>(report)] = name;
}

std::vector<DatabaseColumn> CategoryColumns(const std::vector<DatabaseColumn>& all) {
  std::vector<DatabaseColumn> out;
  for (const DatabaseColumn& c : all)
    if (c.kind == DatabaseColumnKind::Category) out.push_back(c);
  return out;
}

// The marker keeps a cell that the rule leaves alone apart from one it fills with empty text, as
// code 265 does for a salary of 0.
std::string Own(const PlayerRecord& p, int code, const DatabaseCellContext& c = {}) {
  const DatabaseCellText t = DatabaseCell(p, code, c);
  return t.own ? *t.own : std::string("<none>");
}

// The category cells of a user report laid out with `codes`, for one player.
std::vector<std::string> RowCells(const PlayerRecord& p, std::initializer_list<int> codes, int report = kUserReport,
                                  bool hide = false, bool salary = false) {
  SettingsRecord r;
  SetLayout(r, report, codes);
  const std::vector<DatabaseColumn> cols = DatabaseColumns(r, report, {.salary = salary});
  // The cell list needs one place for each column, the fixed ones included, because cells are
  // matched to columns by position.
  std::vector<std::string> cells(cols.size());
  DatabaseCategoryCells(p, cols, report, hide, {}, cells);
  // The first three columns are row number, name and team. Skipping exactly three is right only
  // while no year, position, college or age column is asked for; the salary columns come last and
  // stay in the result.
  return std::vector<std::string>(cells.begin() + 3, cells.end());
}

// With nothing to divide by, percentages read ".000" and averages "0.0" instead of failing. The
// real-against-replay rules differ: they return no value, so the cell stays as it was.
TEST(DatabaseCells, NoGamesAndNoMinutesShowZerosAndLeaveRealCellsEmpty) {
  PlayerRecord p;  // nothing on either line
  const struct {
    int code;
    const char* text;
  } cases[] = {{1, "0"},     {3, "0"},     {22, "0"},   {6, ".000"},  {9, ".000"},  {12, ".000"}, {30, "0.0"},
               {45, "0.0"},  {50, "0.0"},  {65, "0.0"}, {93, ".000"}, {113, ".000"}, {142, ".000"}, {143, "0.0"},
               {280, "0.0"}, {281, "0.0"}, {213, ".0"}, {108, "0"}};
  for (const auto& c : cases) EXPECT_EQ(Own(p, c.code), c.text) << c.code;

  // "G-Real" writes both game counts; the other real-against-replay rules write nothing.
  const DatabaseCellText games = DatabaseCell(p, 301, {});
  EXPECT_EQ(games.own, "0");
  EXPECT_EQ(games.next, "0");
  for (int code : {303, 305, 307, 309, 311, 313, 315}) {
    const DatabaseCellText t = DatabaseCell(p, code, {});
    EXPECT_FALSE(t.own.has_value()) << code;
    EXPECT_FALSE(t.next.has_value()) << code;
  }
  // Only the line with games gets its cell.
  p.Stats[1].Games = 4;
  p.Stats[1].Minutes = 90;
  // Each half of the pair looks at its own line: the season line has no games and gives nothing,
  // while the replay line gives 90 / 4 = 22.5.
  const DatabaseCellText minutes = DatabaseCell(p, 303, {});
  EXPECT_FALSE(minutes.own.has_value());
  EXPECT_EQ(minutes.next, "22.5");
}

TEST(DatabaseCells, PerFortyEightMinutesAgainstTendex) {
  PlayerRecord p;
  StatLine& s = p.Stats[0];
  s.Minutes = 1234;
  s.Games = 40;
  // Code 50 is minutes per 48 minutes, so it comes to 48.0 for any player with minutes.
  EXPECT_EQ(Own(p, 50), "48.0");

  // 30 minutes: the per-48 values are the counts x 1.6, while Tendex divides by 1.
  s = StatLine{};
  // The factor is 48 / 30 = 1.6, so 10 points become 16.0 and 5 rebounds 8.0. Tendex adds points
  // and rebounds to 15 and leaves it there; the same factor would have made it 24.0.
  s.Games = 3;
  s.Minutes = 30;
  s.FieldGoalsAttempted = 5;
  s.FieldGoalsMade = 5;  // 10 points, no misses
  s.Rebounds = 5;
  EXPECT_EQ(Own(p, 65), "16.0");
  EXPECT_EQ(Own(p, 57), "8.0");
  EXPECT_EQ(Own(p, 280), "15.0");
  EXPECT_EQ(Own(p, 45), "3.3");  // per game: 10 / 3

  // The replay line when asked for.
  p.Stats[1].Minutes = 96;
  p.Stats[1].Rebounds = 7;
  EXPECT_EQ(Own(p, 57, {.line = 2}), "3.5");
}

// Code 108 returns two texts, its own total and an average for the cell to its right. Cells are
// filled from left to right, so a following category with its own value replaces that average,
// while 109 leaves it standing.
TEST(DatabaseCells, PointsHomeFillsTheNextColumnOnlyWhereItStands) {
  PlayerRecord p;
  p.Stats[0].Games = 8;
  p.HomeStats[0].Games = 3;
  p.HomeStats[0].FieldGoalsMade = 11;  // 22 home points, 7.3 a game
  p.Stats[0].FieldGoalsMade = 15;      // 8 road points in 5 road games
  EXPECT_EQ(RowCells(p, {108, 109}), (std::vector<std::string>{"22", "7.3"}));
  // Another category after it overwrites the average.
  EXPECT_EQ(RowCells(p, {108, 1}), (std::vector<std::string>{"22", "8"}));
  // "Avg/Home" elsewhere has no rule of its own.
  EXPECT_EQ(RowCells(p, {1, 109}), (std::vector<std::string>{"8", ""}));
  // The last category column writes only its own cell, even beside the salary columns.
  EXPECT_EQ(RowCells(p, {108}, kUserReport, false, true), (std::vector<std::string>{"22", "", ""}));
  // The road line is the season less the home line.
  EXPECT_EQ(RowCells(p, {128, 129}), (std::vector<std::string>{"8", "1.6"}));
}

// Road values are season less home without a floor: 3 - 5 makes -2 field goals, or -4 points. Road
// games come to 2 - 2 = 0 and are counted as 1, which gives -4.0 and avoids dividing by zero.
TEST(DatabaseCells, RoadCountsGoNegativeAndRoadGamesAtLeastOne) {
  PlayerRecord p;
  p.Stats[0].FieldGoalsMade = 3;
  p.HomeStats[0].FieldGoalsMade = 5;
  p.Stats[0].Games = 2;
  p.HomeStats[0].Games = 2;
  EXPECT_EQ(Own(p, 111), "-2");
  EXPECT_EQ(Own(p, 113), ".000");  // no road attempts
  EXPECT_EQ(DatabaseCell(p, 128, {}).next, "-4.0");
}

TEST(DatabaseCells, ShotKindsRatingsAndOthers) {
  PlayerRecord p;
  p.Stats[0].Games = 5;
  p.ShotCounts[0][4] = 10;      // fastbreak attempts
  // Makes sit eight places after the attempts of the same shot kind.
  p.ShotCounts[0][4 + 8] = 4;   // and made
  p.ShotCounts[0][3] = 7;       // drive attempts
  p.ShotCounts[1][4] = 99;      // the current game is not read
  EXPECT_EQ(Own(p, 148), "10");
  EXPECT_EQ(Own(p, 149), "4");
  EXPECT_EQ(Own(p, 150), ".400");
  // Each shot kind takes four codes in a row: attempts, makes, percentage and points per game.
  // Four makes are 8 points, and over 5 games that is 1.6. Code 152 starts the next kind.
  EXPECT_EQ(Own(p, 151), "1.6");
  EXPECT_EQ(Own(p, 152), "7");

  // The stored offense rating is shown in tenths, with halves going up and a ceiling of 10: 45
  // gives 4.5 and shows 5, while 105 gives 10.5 and shows 10.
  const struct {
    int stored;
    const char* shown;
  } offense[] = {{44, "4"}, {45, "5"}, {105, "10"}, {0, "0"}};
  for (const auto& o : offense) {
    p.OffenseRating = static_cast<std::uint8_t>(o.stored);
    EXPECT_EQ(Own(p, 200), o.shown) << o.stored;
  }
  // The inside and outside defense ratings differ so that a mix-up would show: code 211 reads 12
  // from the inside one, and code 210 cuts the outside one's 11 to 10.
  p.PassingRating = 12;
  p.DefenseInsideRating = 12;
  p.DefenseOutsideRating = 11;
  p.InsideRating = 14;
  EXPECT_EQ(Own(p, 206), "10");  // at most 10
  EXPECT_EQ(Own(p, 210), "10");
  EXPECT_EQ(Own(p, 211), "12");  // as stored
  EXPECT_EQ(Own(p, 201), "14");

  p.FieldGoalStreak = -3;
  EXPECT_EQ(Own(p, 253), "-3");
  p.DoubleDoubles = 6;
  EXPECT_EQ(Own(p, 250), "6");
}

// One pair of numbers serves three rules. Games equal attempts, so the per-game value is the same
// quotient as the percentage but rounded to one decimal, and minutes are seven times attempts. The
// step for makes grows from 1 to 5 to keep the run short.
TEST(DatabaseCells, QuotientsRoundAsTheNumberPatternsDo) {
  // Percentages and per-game values are rounded from the whole numbers; they must read as the
  // general patterns would write them, halves away from zero included.
  PlayerRecord p;
  StatLine& s = p.Stats[0];
  for (int attempts = 1; attempts <= 160; ++attempts)
    for (int made = 0; made <= attempts; made += 1 + attempts / 40) {
      s.FieldGoalsAttempted = static_cast<std::int16_t>(attempts);
      s.FieldGoalsMade = static_cast<std::int16_t>(made);
      s.Games = static_cast<std::int16_t>(attempts);
      s.Minutes = static_cast<std::int16_t>(attempts * 7);
      ASSERT_EQ(Own(p, 6), Format(static_cast<double>(made) / attempts, "#.000")) << made << "/" << attempts;
      ASSERT_EQ(Own(p, 31), Format(static_cast<double>(made) / attempts, "#0.0")) << made << "/" << attempts;
      ASSERT_EQ(Own(p, 51), Format(made / (s.Minutes / 48.0), "#0.0")) << made << "/" << s.Minutes;
    }
  // The loops end on 160 of 160, which is the one case where the percentage has a digit before the
  // point.
  EXPECT_EQ(Own(p, 6), "1.000");
  s.FieldGoalsMade = 1;
  // An exact half in the fourth decimal: rounding to even would give .062 here, not .063.
  s.FieldGoalsAttempted = 16;  // .0625
  EXPECT_EQ(Own(p, 6), ".063");
  s.Games = 20;
  s.FieldGoalsMade = 1;  // 0.05 a game
  EXPECT_EQ(Own(p, 31), "0.1");
  s.FieldGoalsMade = 250;
  EXPECT_EQ(Own(p, 31), "12.5");
}

// Salaries are stored in thousands. Code 265 writes the full grouped amount and leaves a zero
// empty; code 300 writes the bare stored number, zero included. A salaryDisplay of 1 switches both
// to the contract salary.
TEST(DatabaseCells, SalaryGroupedAndHidden) {
  PlayerRecord p;
  EXPECT_EQ(Own(p, 265), "");
  EXPECT_EQ(Own(p, 300), "0");
  p.Salary = 1234;
  p.ContractSalary = 56789;
  EXPECT_EQ(Own(p, 265), "1,234,000");
  EXPECT_EQ(Own(p, 300), "1234");
  EXPECT_EQ(Own(p, 265, {.salaryDisplay = 1}), "56,789,000");
  EXPECT_EQ(Own(p, 300, {.salaryDisplay = 1}), "56789");
}

// Hiding blanks every cell tested in these two reports, ratings and plain game counts too. The
// same layout in report 9 ignores the setting.
TEST(DatabaseCells, HiddenRealStatisticsBlankReportsTenAndEleven) {
  PlayerRecord p;
  p.Stats[0].Games = 9;
  p.PassingRating = 7;
  EXPECT_EQ(RowCells(p, {206, 1}, 10, true), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(RowCells(p, {301, 302}, 11, true), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(RowCells(p, {206, 1}, 10, false), (std::vector<std::string>{"7", "9"}));
  EXPECT_EQ(RowCells(p, {206, 1}, 9, true), (std::vector<std::string>{"7", "9"}));
}

// Unusable codes are dropped, not shown as blank columns, so the ones after them move left. Code
// 22 stands last in the layout, yet its 8 points land in the first category cell.
TEST(DatabaseColumns, CodesThatNameNoCategoryTakeNoColumn) {
  SettingsRecord r;
  SetLayout(r, kUserReport, {0, 351, 84, 209, 317, -4, 22});
  const auto cats = CategoryColumns(DatabaseColumns(r, kUserReport, {}));
  ASSERT_EQ(cats.size(), 1u);
  EXPECT_EQ(cats[0].category, 22);
  PlayerRecord p;
  p.Stats[0].FieldGoalsMade = 4;
  EXPECT_EQ(RowCells(p, {0, 351, 84, 209, 317, 22}), (std::vector<std::string>{"8"}));
  // Entries 22 to 25 are never shown.
  SetLayout(r, kUserReport, {});
  // Entry 21 is the last one read, one more than the 20 rows that DisplayKeyReport lists, so a
  // code there shows in the report but not in that listing.
  r.PlayerReportColumn(kUserReport, 22) = 1;
  r.PlayerReportColumn(kUserReport, 21) = 3;
  const auto only = CategoryColumns(DatabaseColumns(r, kUserReport, {}));
  ASSERT_EQ(only.size(), 1u);
  EXPECT_EQ(only[0].category, 3);
}

// The order is fixed: three standing columns, the optional ones, the categories, then salary. The
// name column is headed by the report's own name without its trailing blanks. The hidden salary
// column exists with width 0, so code that walks the columns must expect it.
TEST(DatabaseColumns, FixedOptionalAndSalaryColumns) {
  SettingsRecord r;
  SetLayout(r, kUserReport, {1}, "Mine      ");
  const auto cols = DatabaseColumns(r, kUserReport, {true, true, true, true, true});
  const struct {
    DatabaseColumnKind kind;
    const char* heading;
    int width;
  } expected[] = {{DatabaseColumnKind::RowNumber, "", 525},  {DatabaseColumnKind::Name, "Mine", 2310},
                  {DatabaseColumnKind::Team, "Team", 578},   {DatabaseColumnKind::Year, "", 525},
                  {DatabaseColumnKind::Positions, " Pos", 893}, {DatabaseColumnKind::College, "College", 1575},
                  {DatabaseColumnKind::Age, "Age", 420},     {DatabaseColumnKind::Category, "    G", 436},
                  {DatabaseColumnKind::Salary, "       Salary", 1155}, {DatabaseColumnKind::HiddenSalary, "HIDDEN SALARY", 0}};
  ASSERT_EQ(cols.size(), std::size(expected));
  for (std::size_t k = 0; k < cols.size(); ++k) {
    EXPECT_EQ(cols[k].kind, expected[k].kind) << k;
    EXPECT_EQ(cols[k].heading, expected[k].heading) << k;
    EXPECT_EQ(cols[k].width, expected[k].width) << k;
  }
}

// Headings are compared with their leading blanks, which differ from category to category, so
// trimming would break them. Longer names may keep just their last characters, as in "lary" and
// "eal)". Code 300 still takes a column, but with width 0.
TEST(DatabaseColumns, HeadingAndWidthRules) {
  SettingsRecord r;
  SetLayout(r, kUserReport, {1, 3, 4, 7, 6, 13, 11, 17, 210, 211, 201, 202, 207, 265, 300, 301, 143});
  const auto cats = CategoryColumns(DatabaseColumns(r, kUserReport, {}));
  const struct {
    const char* heading;
    int width;
  } expected[] = {{"    G", 436},   {"    Min", 557}, {"  FGM", 557}, {" F3M", 473},   {" FG%", 557}, {"  Reb", 557},
                  {"   FTA", 557},  {"  TO", 436},    {"D-Out", 567}, {"D-In", 473},   {"  In", 404}, {" Out", 431},
                  {"RebD", 578},    {"          Salary", 1155},      {"lary", 0},      {"eal)", 557}, {"AVEi", 557}};
  ASSERT_EQ(cats.size(), std::size(expected));
  for (std::size_t k = 0; k < cats.size(); ++k) {
    EXPECT_EQ(cats[k].heading, expected[k].heading) << k;
    EXPECT_EQ(cats[k].width, expected[k].width) << k;
  }
}

TEST(DatabaseColumns, RealVersusReplayReportHeadings) {
  SettingsRecord r;
  SetLayout(r, 11, {301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320},
            "Real Vs Replay");
  const auto cats = CategoryColumns(DatabaseColumns(r, 11, {}));
  // Twenty codes give 16 columns because 317 to 320 name no category. The rest are eight pairs,
  // with the real value at even positions and the replay value at odd ones.
  ASSERT_EQ(cats.size(), 16u);
  const char* real[] = {"       G(Real)", "  Min(Real)", "  FG%(Real)", "  3P%(Real)",
                        "  FT%(Real)",   "    Reb(Real)", "       Ast(Real)", "     Avg(Real)"};
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(cats[2 * k].heading, real[k]) << k;
    EXPECT_EQ(cats[2 * k].width, 1155) << k;
    EXPECT_EQ(cats[2 * k + 1].heading, "  Rep") << k;
    EXPECT_EQ(cats[2 * k + 1].width, 525) << k;
  }
  // The same layout as a user report keeps the ordinary rule.
  SetLayout(r, kUserReport, {301, 302});
  const auto plain = CategoryColumns(DatabaseColumns(r, kUserReport, {}));
  EXPECT_EQ(plain[0].heading, "eal)");
  EXPECT_EQ(plain[1].heading, " Rep");

  PlayerRecord p;
  p.Stats[0].Games = 10;
  p.Stats[0].FieldGoalsAttempted = 8;
  p.Stats[0].FieldGoalsMade = 3;
  p.Stats[1].Games = 2;
  // Code 301 fills both game counts. Code 305 gives 3 / 8 = .375 for the season, but the replay
  // line has games and no attempts, so its cell stays empty instead of reading ".000".
  EXPECT_EQ(RowCells(p, {301, 302, 305, 306}, 11), (std::vector<std::string>{"10", "2", ".375", ""}));
}

}  // namespace
}  // namespace zo
