// The box score's pages past the player tables, drawn from sources built here: the scoring log,
// the complete box's team figures and notes, scoring by period, the playing-time chart, the
// game film and the average player analysis.
#include "reports/boxscore/BoxScorePages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/NumText.h"
#include "data/SettingsRecord.h"
#include "engine/ClockText.h"
#include "engine/GameClock.h"

namespace zo {
namespace golden {
#include "../../season/BoxScoreGolden.inc"
}  // namespace golden

namespace {

constexpr double kW = 14678;
constexpr std::uint32_t kBack1 = 0x112233, kFore1 = 0x445566, kBack2 = 0x778899, kFore2 = 0xAABBCC;
constexpr std::uint32_t kHomeBack2 = 0x010203, kHomeFore2 = 0x040506;

std::vector<std::string> Lines(const char* text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

BoxScoreSource Source(const char* text = "") {
  BoxScoreSource src;
  src.ReportLines = Lines(text);
  src.Teams[1] = {"Ashbury", "ASH", kBack1, kFore1, "", "", 0, 0};
  src.Teams[2] = {"Marrow Bay", "MAR", kBack2, kFore2, "", "", kHomeBack2, kHomeFore2};
  src.BoxTeams = src.Teams;
  src.LineScoreNames = {"", "Ashbury", "Marrow Bay"};
  src.FormatMark = 2018;
  return src;
}

// A page drawn by one routine, as the frame starts it: cells of the medium font, top 200.
struct Drawn {
  BoxScorePage page;
  double layoutTop = 0;
  int side = 0;
};
Drawn Draw(const BoxScoreSource& src, void (*routine)(BoxPageDraw&), double cellHeight = 250, int preUsed = 0,
           int fontSize = 1) {
  Drawn out;
  out.page.SurfaceWidth = kW;
  out.page.CellHeight = cellHeight;
  out.page.RowHeight = cellHeight + 30;
  BoxPageDraw d{src, out.page, 200, 0, 45, 1, BoxCell{}};
  d.FontSize = fontSize;
  d.ScoreGridLeft = 5000;
  d.ScoreGridWidth = 4000;
  for (int k = 0; k < preUsed; ++k) d.NextCell();
  routine(d);
  out.layoutTop = d.LayoutTop;
  out.side = d.CurrentSide;
  return out;
}

std::vector<double> Tops(const BoxScorePage& page, std::size_t from = 0) {
  std::set<double> tops;
  for (std::size_t k = from; k < page.Cells.size(); ++k) tops.insert(page.Cells[k].Top);
  return {tops.begin(), tops.end()};
}

std::vector<std::string> Texts(const BoxScorePage& page, double top) {
  std::vector<std::string> out;
  for (const BoxCell& c : page.Cells)
    if (c.Top == top) out.push_back(c.Text);
  return out;
}

const BoxCell* Find(const BoxScorePage& page, std::string_view text) {
  for (const BoxCell& c : page.Cells)
    if (c.Text == text) return &c;
  return nullptr;
}

std::string Dump(const BoxScorePage& page) {
  std::ostringstream out;
  for (const BoxCell& c : page.Cells)
    out << "LRC"[static_cast<int>(c.Align)] << ' ' << Format(c.Left, "0.0") << ' ' << Format(c.Top, "0.0") << ' '
        << Format(c.Width, "0.0") << ' ' << std::hex << c.BackColor << '/' << c.ForeColor << std::dec
        << (c.Bold ? " B" : "") << " |" << c.Text << "|\n";
  return out.str();
}

// A golden file beside this test; ZO_UPDATE_GOLDEN=1 writes it anew (to be read through).
void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::filesystem::path file = std::filesystem::path(ZO_BOXSCORE_GOLDEN_DIR) / name;
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << actual;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(actual, want.str()) << name;
}

// The scoring plays a box viewer appends to the text box score, by the writer's own lines.
std::string WithScoringPlays(const char* box) {
  std::string text = box;
  text += ScoringSummaryHeader("ASH", "MAR") + "\n";
  struct Basket {
    int period, tenths, v, h;
    const char* team;
    const char* name;
    int points;
    char kind;
  } baskets[] = {{1, 7010, 2, 0, "ASH", "Wrexham", 2, 'I'},   {1, 6500, 2, 3, "MAR", "Tennant", 3, '3'},
                 {1, 655, 3, 3, "ASH", "Fallowby", 1, 'F'},   {2, 6900, 3, 5, "MAR", "Ruddock", 2, 'K'},
                 {4, 1190, 5, 5, "ASH", "Wrexham", 4, 'B'},   {4, 35, 5, 7, "MAR", "Tennant", 5, 'k'}};
  for (const Basket& b : baskets)
    text += ScoringSummaryLine(b.period, GameClockText(b.tenths, true), b.v, b.h, b.team, b.name, b.points, b.kind) + "\n";
  return text;
}

}  // namespace

// ---- the scoring log ----

TEST(BoxScoreScoringPage, RowsFromTheWritersLines) {
  BoxScoreSource src = Source(WithScoringPlays(golden::kHandGameGolden).c_str());
  const Drawn d = Draw(src, BoxScoreScoring);
  ASSERT_EQ(d.page.Cells.size(), 7u * 6);
  const double left = CInt(0.275 * kW - 3 * 45);
  EXPECT_EQ(d.page.Cells[0].Left, left);
  EXPECT_EQ(Texts(d.page, 200), (std::vector<std::string>{"Per", "Time", "ASH-MAR", "Team", "  Player", "  Play"}));
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(d.page.Cells[k].BackColor, 0u);
    EXPECT_EQ(d.page.Cells[k].ForeColor, kBoxWhite);
  }
  const std::vector<double> tops = Tops(d.page);
  EXPECT_EQ(Texts(d.page, tops[1]), (std::vector<std::string>{"1", "11:41 ", "2-0", "ASH", "  Wrexham 2 ", "  Inside "}));
  EXPECT_EQ(Texts(d.page, tops[3]), (std::vector<std::string>{"1", "1:05.5 ", "3-3", "ASH", "  Fallowby 1 ", "  Free Throw "}));
  EXPECT_EQ(Texts(d.page, tops[6]).back(), "  Off-Reb-Dunk ");
  // Half a cell before each new period, also after the third that had no scoring.
  const double row = d.page.RowHeight;
  EXPECT_EQ(tops[1], 200 + row);
  EXPECT_EQ(tops[3], tops[2] + row);
  EXPECT_EQ(tops[4], tops[3] + row + 125);
  EXPECT_EQ(tops[5], tops[4] + row + 125);
  EXPECT_EQ(d.layoutTop, tops[6] + row);
  // The team cells in their team's colours, the others black on white.
  EXPECT_EQ(d.page.Cells[6 + 3].BackColor, kBack1);
  EXPECT_EQ(d.page.Cells[12 + 3].BackColor, kBack2);
  EXPECT_EQ(d.page.Cells[12 + 2].BackColor, kBoxWhite);
  EXPECT_EQ(d.side, 2);
}

TEST(BoxScoreScoringPage, HeaderGapsSidesAndRuleRows) {
  struct Case {
    const char* text;
    std::vector<std::string> firstRow;  // empty: no rows
    std::size_t cells;
  } cases[] = {
      // No list: nothing drawn.
      {"a box\nwithout plays\n", {}, 0},
      // Its header only.
      {" Q   Time ASH-MAR Scoring\n", {}, 6},
      // "Qtr" before a later "Scoring" line: the first wins, every line after it is a row.
      {"Qtr of the plays\n 1  11:00   2-0   ASH Wrexham 2          Inside\n Late Scoring\n",
       {"1", "11:00 ", "2-0", "ASH", "  Wrexham 2 ", "  Inside "}, 18},
  };
  for (const Case& c : cases) {
    const Drawn d = Draw(Source(c.text), BoxScoreScoring);
    EXPECT_EQ(d.page.Cells.size(), c.cells) << c.text;
    if (!c.firstRow.empty()) {
      EXPECT_EQ(Texts(d.page, Tops(d.page)[1]), c.firstRow);
    }
  }
  // The first row in period 2 has the gap; a team of neither abbreviation is the home team's;
  // the box record's abbreviations count too; a team text of "-" makes a rule row.
  BoxScoreSource src = Source(
      " Q   Time ASH-MAR Scoring\n"
      " 2   5:00   2-0   XYZ Wrexham 2          Inside\n"
      " 2   4:00   4-0   OLD Wrexham 4          Inside\n"
      " 2   3:00   ----  ---------------------------\n"
      "1234567890\n");
  src.BoxTeams[1].Abbreviation = "OLD";
  const Drawn d = Draw(src, BoxScoreScoring);
  const std::vector<double> tops = Tops(d.page);
  EXPECT_EQ(tops[1], 200 + d.page.RowHeight + 125);
  EXPECT_EQ(d.page.Cells[6 + 3].BackColor, kBack2);
  EXPECT_EQ(d.page.Cells[12 + 3].BackColor, kBack1);
  for (int k = 18; k < 24; ++k) {
    EXPECT_EQ(d.page.Cells[k].Text, kBoxRuleText);
    EXPECT_EQ(d.page.Cells[k].BackColor, kBoxWhite);
  }
  // The clock from columns 4 to 10: a full seven-character clock loses its first character.
  EXPECT_EQ(d.page.Cells[24 + 1].Text, "4567890 ");
  EXPECT_EQ(d.page.Cells[24].Text, "12");
}

TEST(BoxScoreScoringPage, CellBudget) {
  const std::string text = WithScoringPlays(golden::kHandGameGolden);
  // More than 4,000 cells in use after the header row: nothing at all is shown.
  EXPECT_TRUE(Draw(Source(text.c_str()), BoxScoreScoring, 250, 3995).page.Cells.empty());
  EXPECT_EQ(Draw(Source(text.c_str()), BoxScoreScoring, 250, 3994).page.Cells.size(), 3994u + 42);
  // A long list stops at the pool's last cell, rows whole.
  std::string many = " Q   Time ASH-MAR Scoring\n";
  for (int k = 0; k < 300; ++k) many += " 1  11:00   2-0   ASH Wrexham 2          Inside\n";
  const Drawn d = Draw(Source(many.c_str()), BoxScoreScoring, 250, 3990);
  EXPECT_EQ(d.page.Cells.size(), 3990u + 6 + 167 * 6);
  EXPECT_LE(d.page.Cells.size(), static_cast<std::size_t>(kBoxCellPool));
  EXPECT_EQ(d.page.Cells.back().Text, "  Inside ");
}

// ---- the complete box's team figures ----

TEST(BoxScoreMiscPage, RowsOfBothFormatsAndTheNotes) {
  struct Case {
    const char* text;
    std::int16_t format;
    std::size_t rows;
    std::vector<std::string> titles;
  } cases[] = {
      {golden::kHandGameGolden, 2018, 16,
       {" Shooting", " Inside", " Outside", " Three", " Drive", " Off-Reb(2)", " Off-Reb(3)", " Fastbreak(2)",
        " Fastbreak(3)", " Fastbreak Points", " Bench         ", " Second Chance ", " Paint         ",
        " Biggest Lead  ", " Team Rebounds ", " Team Turnovers"}},
      {golden::kInProgressGolden, 2018, 14,
       {" Shooting", " Inside", " Outside", " Three", " Drive", " Off-Reb   ", " Fastbreak   ", " Fastbreak Points",
        " Bench         ", " Second Chance ", " Paint         ", " Biggest Lead  ", " Team Rebounds ",
        " Team Turnovers"}},
      // Another format: the seven count rows are left out.
      {golden::kHandGameGolden, 2017, 9,
       {" Shooting", " Inside", " Outside", " Three", " Drive", " Off-Reb(2)", " Off-Reb(3)", " Fastbreak(2)",
        " Fastbreak(3)"}},
  };
  for (const Case& c : cases) {
    BoxScoreSource src = Source(c.text);
    src.FormatMark = c.format;
    const Drawn d = Draw(src, BoxScoreMisc);
    std::vector<std::string> titles;
    for (const BoxCell& cell : d.page.Cells)
      if (cell.Left == CInt(0.37 * kW) && cell.Width == 0.13 * kW) titles.push_back(cell.Text);
    EXPECT_EQ(titles, c.titles) << c.format;
    const std::vector<double> tops = Tops(d.page);
    const double row = d.page.RowHeight;
    // The table's rows one pitch apart, an empty row, then the notes.
    EXPECT_EQ(tops[c.rows - 1], 200 + (c.rows - 1) * row);
    EXPECT_EQ(tops[c.rows], 200 + (c.rows + 1) * row);
    EXPECT_EQ(d.layoutTop, d.page.Cells.back().Top + 3 * row);
    EXPECT_EQ(d.page.Cells.back().Text.substr(0, 11), " Game MVP: ");
  }
  const Drawn d = Draw(Source(golden::kHandGameGolden), BoxScoreMisc);
  // The figure cells: the visitor's from column 16, the home team's from 22, each showing its
  // first figure; the header's abbreviations in the teams' colours.
  const BoxCell* inside = Find(d.page, " Inside");
  ASSERT_TRUE(inside);
  const BoxCell& v = *(inside + 1);
  EXPECT_EQ(v.Text, "20-30");
  EXPECT_EQ((inside + 2)->Text, "20-30");
  const BoxCell* bench = Find(d.page, " Bench         ");
  ASSERT_TRUE(bench);
  EXPECT_EQ((bench + 1)->Text, "32");
  EXPECT_EQ((bench + 2)->Text, "39");
  EXPECT_EQ(v.Left, inside->Left + inside->Width + 45);
  EXPECT_EQ(d.page.Cells[0].BackColor, 0u);
  EXPECT_EQ(d.page.Cells[1].Text, "ASH");
  EXPECT_EQ(d.page.Cells[1].BackColor, kBack1);
  EXPECT_EQ(d.page.Cells[2].BackColor, kBack2);
  std::vector<std::string> notes;
  for (const BoxCell& c : d.page.Cells)
    if (c.Left == CInt(0.33 * kW - 45)) notes.push_back(c.Text);
  EXPECT_EQ(notes, (std::vector<std::string>{" Lead Changes: 7", " Ties: 3", " Technicals: Daskin",
                                             " Injuries: Wrexham (ankle)", " DNP Ash: Varnell", " DNP Mar: Thackery",
                                             " Game MVP: Lorcan Tennant"}));
  EXPECT_EQ(d.side, 2);
}

TEST(BoxScoreMiscPage, NotesWindow) {
  // Short lines pass over but count: the 16 lines from "Lead Changes" end before the MVP.
  std::string text = " Lead Changes: 3\n";
  for (int k = 0; k < 14; ++k) text += k == 5 ? " Ties: 1\n" : "  ab\n";
  text += " Last of the window\n Game MVP: Never Shown\n";
  Drawn d = Draw(Source(text.c_str()), BoxScoreMisc);
  std::vector<std::string> notes;
  for (const BoxCell& c : d.page.Cells)
    if (c.Left == CInt(0.33 * kW - 45)) notes.push_back(c.Text);
  EXPECT_EQ(notes, (std::vector<std::string>{" Lead Changes: 3", " Ties: 1", " Last of the window"}));

  // A window without an end looks for the next "Lead Changes" after the one found; the
  // scoring-plays header ends the notes; the MVP ends them even with lines left.
  text = " Lead Changes: 1\n";
  for (int k = 0; k < 16; ++k) text += "\n";
  text += " Lead Changes: 2\n Ties: 0\n Q   Time ASH-MAR Scoring\n Not a note\n";
  d = Draw(Source(text.c_str()), BoxScoreMisc);
  notes.clear();
  for (const BoxCell& c : d.page.Cells)
    if (c.Left == CInt(0.33 * kW - 45)) notes.push_back(c.Text);
  EXPECT_EQ(notes, (std::vector<std::string>{" Lead Changes: 1", " Lead Changes: 2", " Ties: 0"}));

  // An empty report: the header row and the four titles; the block ends five row pitches
  // below the " Drive" row.
  d = Draw(Source(), BoxScoreMisc);
  ASSERT_EQ(d.page.Cells.size(), 7u);
  EXPECT_EQ(d.page.Cells[6].Text, " Drive");
  EXPECT_EQ(d.layoutTop, d.page.Cells[6].Top + 5 * d.page.RowHeight);
}

// The complete box of the writer's text with its scoring plays, cell by cell (both tables, the
// team figures and notes, the scoring log).
TEST(BoxScoreCompletePage, Golden) {
  BoxScoreSource src = Source(WithScoringPlays(golden::kHandGameGolden).c_str());
  SettingsRecord settings;
  settings.BoxScoreViewMarker = kBoxViewMarker;
  settings.BoxScoreView = 1;
  const BoxScoreFrame frame = SetupBoxScore2014(src, settings, BoxScoreGeometry{});
  const BoxScorePage page = DisplayBoxScore2014(src, settings, BoxScoreGeometry{}, frame);
  ASSERT_NE(Find(page, " Shooting"), nullptr);
  ASSERT_NE(Find(page, "  Off-Reb-Dunk "), nullptr);
  EXPECT_GT(Find(page, " Shooting")->Top, Find(page, "     TOTAL ")->Top);
  ExpectGolden("complete.txt", Dump(page));
}

// ---- scoring by period ----

TEST(BoxScoreByQuarterPage, ColumnsOfQuartersHalvesAndOvertimes) {
  struct Case {
    int periods;
    std::vector<int> points;  // periods 1.. of both sides
    std::vector<double> lefts;  // the visitor's columns
    std::vector<std::string> heads;
  } cases[] = {
      {4, {20, 22, 25, 30}, {0.185, 0.345, 0.505, 0.665}, {"1st: Ashbury 20", "2nd: Ashbury 22", "3rd: Ashbury 25", "4th: Ashbury 30"}},
      // A period without points has no column.
      {4, {20, 0, 25, 30}, {0.185, 0.505, 0.665}, {"1st: Ashbury 20", "3rd: Ashbury 25", "4th: Ashbury 30"}},
      // Two overtimes in one "OT" column, their points summed.
      {4, {20, 22, 25, 30, 8, 6}, {0.185, 0.345, 0.505, 0.665, 0.835},
       {"1st: Ashbury 20", "2nd: Ashbury 22", "3rd: Ashbury 25", "4th: Ashbury 30", "OT: Ashbury 14"}},
      {2, {40, 45}, {0.345, 0.5}, {"1st: Ashbury 40", "2nd: Ashbury 45"}},
      {2, {40, 45, 7}, {0.273, 0.428, 0.583}, {"1st: Ashbury 40", "2nd: Ashbury 45", "OT: Ashbury 7"}},
      {2, {40, 45, 7, 5}, {0.123, 0.278, 0.433, 0.588}, {"1st: Ashbury 40", "2nd: Ashbury 45", "OT: Ashbury 7", "OT: Ashbury 5"}},
  };
  for (const Case& c : cases) {
    BoxScoreSource src = Source();
    src.PeriodsPerGame = c.periods;
    for (std::size_t p = 0; p < c.points.size(); ++p) src.PeriodScores[1][p + 1] = src.PeriodScores[2][p + 1] = c.points[p];
    const Drawn d = Draw(src, BoxScoreByQuarter);
    std::vector<double> lefts;
    std::vector<std::string> heads;
    for (const BoxCell& cell : d.page.Cells)
      if (cell.Text.find("Ashbury") != std::string::npos) {
        lefts.push_back(cell.Left);
        heads.push_back(cell.Text);
      }
    std::vector<double> want;
    for (double l : c.lefts) want.push_back(static_cast<double>(CInt(l * kW)));
    EXPECT_EQ(lefts, want) << c.points.size();
    EXPECT_EQ(heads, c.heads);
  }
  // Three overtimes of halves would start left of the canvas: the first column moves to the
  // margin and the rest keep their spacing.
  BoxScoreSource src = Source();
  src.PeriodsPerGame = 2;
  for (int p = 1; p <= 5; ++p) src.PeriodScores[1][p] = 5 + p;
  const Drawn d = Draw(src, BoxScoreByQuarter);
  std::vector<double> lefts;
  for (const BoxCell& cell : d.page.Cells)
    if (cell.Text.find("Ashbury") != std::string::npos) lefts.push_back(cell.Left);
  ASSERT_EQ(lefts.size(), 5u);
  EXPECT_EQ(lefts[0], 100);
  EXPECT_EQ(lefts[4], CInt(100 + 0.62 * kW));
}

TEST(BoxScoreByQuarterPage, FieldGoalsScorersAndTheHomeBlock) {
  BoxScoreSource src = Source();
  src.PeriodScores[1] = {0, 10, 12, 0, 0, 2};
  src.PeriodScores[2] = {0, 8, 0, 0, 0, 0};
  src.PeriodFieldGoalsAttempted[1] = {0, 10, 0, 0, 0, 3};
  src.PeriodFieldGoalsMade[1] = {0, 4, 0, 0, 0, 1};
  src.BoxPlayerNames[1] = {"", "Wrexham", "Fallowby", "Daskin"};
  src.BoxPlayerNames[2][7] = "Tennant";
  src.PlayerPeriodPoints[1][1] = {0, 4, 8, 0, 0, 0};
  src.PlayerPeriodPoints[1][2] = {0, 6, 4, 0, 0, 2};
  src.PlayerPeriodPoints[1][3] = {0, 4, 0, 0, 0, 0};
  src.PlayerPeriodPoints[2][7] = {0, 8, 0, 0, 0, 0};

  // Without the shooting tallies no field-goal cells.
  Drawn d = Draw(src, BoxScoreByQuarter);
  for (const BoxCell& c : d.page.Cells) EXPECT_FALSE(c.Text.starts_with("FG%"));

  src.PeriodShooting = true;
  d = Draw(src, BoxScoreByQuarter);
  const BoxScorePage& page = d.page;
  EXPECT_EQ(page.Cells[0].Text, "Scoring By Period");
  EXPECT_EQ(page.Cells[0].Left, CInt(kW / 2 - 0.15 * kW / 2));
  const BoxCell* first = Find(page, "1st: Ashbury 10");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Top, CInt(200 + 1.5 * 250));
  EXPECT_EQ(first->BackColor, kBack1);
  EXPECT_EQ((first + 1)->Text, "FG% .400");
  EXPECT_EQ((first + 1)->Top, first->Top + 250);
  // Scorers from the most points down, equal points in slot order.
  EXPECT_EQ((first + 2)->Text, " Fallowby");
  EXPECT_EQ((first + 3)->Text, "6 ");
  EXPECT_EQ((first + 3)->Left, (first + 2)->Left + 0.12 * kW);
  EXPECT_EQ((first + 4)->Text, " Wrexham");
  EXPECT_EQ((first + 4)->Top, (first + 2)->Top + 1.05 * 250);
  EXPECT_EQ((first + 6)->Text, " Daskin");
  // Nothing attempted: ".000"; the overtime column takes slot 5.
  EXPECT_EQ((Find(page, "2nd: Ashbury 12") + 1)->Text, "FG% .000");
  const BoxCell* ot = Find(page, "OT: Ashbury 2");
  ASSERT_TRUE(ot);
  EXPECT_EQ((ot + 1)->Text, "FG% .333");
  EXPECT_EQ((ot + 2)->Text, " Fallowby");
  // The home block: two cell heights below the visitor's lowest cell.
  double lowest = 0;
  const BoxCell* home = Find(page, "1st: Marrow Bay 8");
  ASSERT_TRUE(home);
  for (const BoxCell* c = page.Cells.data(); c < home; ++c) lowest = std::max(lowest, c->Top);
  EXPECT_EQ(home->Top, lowest + 500);
  EXPECT_EQ(home->BackColor, kBack2);
  EXPECT_EQ((home + 2)->Text, " Tennant");
}

// ---- playing time ----

TEST(BoxScorePlayingTimePage, TimeTexts) {
  const std::pair<int, const char*> cases[] = {{2785, "4:38"}, {125, "0:12"}, {126, "0:13"}, {0, "0:00"},
                                               {595, "0:59"}, {596, "1:00"}, {28800, "48:00"}};
  for (const auto& [tenths, text] : cases) EXPECT_EQ(PlayingTimeText(tenths), text) << tenths;
}

TEST(BoxScorePlayingTimePage, RowsByTimeAndTheTeamRow) {
  BoxScoreSource src = Source();
  src.PositionTallies = true;
  src.BoxPlayerNames[1] = {"", "Wrexham", "Fallowby", "Daskin", "Hurlbert"};
  src.PlayingTimes[1] = {0, 1200, 2785, 1200, 0};
  src.PositionPlayingTimes[1][1] = {0, 1200, 0, 0, 0, 0};
  src.PositionPlayingTimes[1][2] = {0, 0, 2000, 785, 0, 0};
  src.PositionPlayingTimes[1][3] = {0, 0, 0, 0, 0, 1200};
  src.PositionPoints[1][1] = {0, 0, 0, 0, 0, 0};
  src.PositionPoints[1][2] = {0, 0, 7, 2, 0, 0};
  src.PositionPoints[1][3] = {0, 0, 0, 0, 0, 4};
  src.PositionAbbreviations = {"", "G", "G", "F", "F", "C"};
  const Drawn d = Draw(src, BoxScorePlayingTime);
  const BoxScorePage& page = d.page;
  EXPECT_EQ(page.Cells[0].Text, "Playing Time - Points");
  EXPECT_EQ(page.Cells[0].BackColor, 0u);
  const std::vector<double> tops = Tops(page, 1);
  // The header row, three players (the longest first, a tie in slot order), the team row.
  ASSERT_EQ(tops.size(), 2u * 1 + 3);
  EXPECT_EQ(tops[0], CInt(200 + 1.5 * 250));
  EXPECT_EQ(tops[1], tops[0] + 1.05 * 250);
  auto visitor = [&](double top) {
    std::vector<std::string> out;
    for (const BoxCell& c : page.Cells)
      if (c.Top == top && c.Left < kW / 2) out.push_back(c.Text);
    return out;
  };
  EXPECT_EQ(visitor(tops[0]), (std::vector<std::string>{" Ashbury             ", "Min ", "", "G ", "", "G ", "", "F ",
                                                        "", "F ", "", "C "}));
  EXPECT_EQ(visitor(tops[1]),
            (std::vector<std::string>{" Fallowby", "4:38 ", "", "- ", "3:20 ", "7 ", "1:18 ", "2 ", "", "- ", "", "- "}));
  EXPECT_EQ(visitor(tops[2])[0], " Wrexham");
  EXPECT_EQ(visitor(tops[2])[2], "2:00 ");
  EXPECT_EQ(visitor(tops[2])[3], "- ");  // played there without scoring
  EXPECT_EQ(visitor(tops[3])[0], " Daskin");
  EXPECT_EQ(visitor(tops[4]), (std::vector<std::string>{"0 ", "7 ", "2 ", "0 ", "4 "}));
  // Places: the visitor's table from 0.005 W, the home team's from 0.505 W; the team row
  // under the abbreviations.
  const BoxCell* header = Find(page, " Ashbury             ");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->Left, CInt(0.005 * kW));
  EXPECT_EQ(header->BackColor, kBack1);
  const BoxCell& min = *(header + 1);
  EXPECT_DOUBLE_EQ(min.Left, header->Left + header->Width + 0.05 * 0.038 * kW);
  const BoxCell& time1 = *(header + 2);
  EXPECT_DOUBLE_EQ(time1.Left, min.Left + min.Width + 0.06 * 0.043 * kW);
  EXPECT_DOUBLE_EQ((header + 3)->Left, time1.Left + time1.Width - 5);
  EXPECT_DOUBLE_EQ((header + 4)->Left, (header + 3)->Left + (header + 3)->Width + 0.05 * 0.043 * kW);
  const BoxCell* fallowby = Find(page, " Fallowby");
  EXPECT_EQ((fallowby + 1)->BackColor, kBoxWhite);
  EXPECT_EQ(fallowby->BackColor, kBack1);
  const BoxCell* home = Find(page, " Marrow Bay          ");
  ASSERT_TRUE(home);
  EXPECT_EQ(home->Left, CInt(0.505 * kW));
  EXPECT_EQ(home->Top, tops[0]);
  // Nobody played for the home team: its header and a team row of zeros.
  std::vector<std::string> homeRows;
  for (const BoxCell& c : page.Cells)
    if (c.Left >= kW / 2 && c.Top > tops[0]) homeRows.push_back(c.Text);
  EXPECT_EQ(homeRows, (std::vector<std::string>{"0 ", "0 ", "0 ", "0 ", "0 "}));
  const BoxCell* visitorTeamRow = nullptr;
  for (const BoxCell& c : page.Cells)
    if (c.Top == tops[4] && c.Left < kW / 2 && !visitorTeamRow) visitorTeamRow = &c;
  ASSERT_TRUE(visitorTeamRow);
  EXPECT_DOUBLE_EQ(visitorTeamRow->Left, (header + 3)->Left - 0.0065 * kW);
  EXPECT_EQ(visitorTeamRow->BackColor, kBack1);
}


// A city longer than the names' column stands whole on a row of its own over each table (it was
// cut at the column's edge); the headings' row follows it, its name cell blank.
TEST(BoxScorePlayingTimePage, ALongCityOnARowOfItsOwn) {
  BoxScoreSource src = Source();
  src.PositionTallies = true;
  src.Teams[1].City = "Rancho Cucamonga Hts";
  src.BoxPlayerNames[1] = {"", "Wrexham"};
  src.PlayingTimes[1] = {0, 1200};
  src.PositionPlayingTimes[1][1] = {0, 1200, 0, 0, 0, 0};
  src.PositionAbbreviations = {"", "G", "G", "F", "F", "C"};
  const BoxScorePage page = Draw(src, BoxScorePlayingTime).page;
  const BoxCell* visitor = Find(page, " Rancho Cucamonga Hts");
  const BoxCell* home = Find(page, " " + src.Teams[2].City);
  ASSERT_TRUE(visitor && home);
  EXPECT_EQ(visitor->Top, home->Top);
  EXPECT_EQ(visitor->Left, CInt(0.005 * kW));
  EXPECT_EQ(visitor->BackColor, kBack1);
  EXPECT_GE(visitor->Width, 0.15 * kW);
  const std::vector<double> tops = Tops(page, 1);
  ASSERT_GE(tops.size(), 2u);
  EXPECT_EQ(tops[0], visitor->Top);
  const BoxCell* heading = Find(page, "Min ");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->Top, tops[1]);
  EXPECT_EQ((heading - 1)->Text, " ");

  // Fifteen characters fit the column however many bytes they take: no row of its own.
  src.Teams[1].City = "Qu\u00e9bec Citadels";
  const BoxScorePage fits = Draw(src, BoxScorePlayingTime).page;
  EXPECT_EQ(Find(fits, " Qu\u00e9bec Citadels"), nullptr);
}
TEST(BoxScorePlayingTimePage, WithoutTheTalliesNotAvailable) {
  BoxScoreSource src = Source();
  src.PlayingTimes[1][1] = 1000;
  const Drawn d = Draw(src, BoxScorePlayingTime);
  ASSERT_EQ(d.page.Cells.size(), 1u);
  EXPECT_EQ(d.page.Cells[0].Text, "Not available.");
  EXPECT_EQ(d.page.Cells[0].Width, 0.5 * kW);
  EXPECT_EQ(d.page.Cells[0].Left, 5000 + 2000 - 0.25 * kW);
  EXPECT_EQ(d.page.Cells[0].Top, 100);
}

// ---- the game film ----

namespace {

FilmRecord NewFrame(int period, int clock, std::vector<std::string> lines, int v = 0, int h = 0) {
  FilmRecord r;
  r.TeamNames = {"Ashbury", "Marrow Bay"};
  r.Period = static_cast<std::uint8_t>(period);
  r.GameClock = static_cast<std::int16_t>(clock);
  r.Scores = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(h)};
  r.LineCount = static_cast<std::uint8_t>(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) r.Lines[k] = lines[k];
  r.SidesMark = 99;
  r.FormatMark = 2017;
  return r;
}

BoxScoreSource FilmSource(std::vector<FilmRecord> frames, int periods = 4, int minutes = 12) {
  BoxScoreSource src = Source("a box\n");
  src.PeriodsPerGame = periods;
  src.MinutesPerPeriod = minutes;
  src.Film.FilmFormat = 2017;
  src.Film.FilmPlayCount = static_cast<int>(frames.size());
  src.Film.FilmFrames = std::move(frames);
  return src;
}

// The left edges of the blocks' clock cells, in drawing order.
std::vector<double> BlockLefts(const BoxScorePage& page) {
  std::vector<double> out;
  for (const BoxCell& c : page.Cells)
    if (c.BackColor == 0 && c.Width == kW * 0.24 * 0.21) out.push_back(c.Left);
  return out;
}

std::vector<int> Columns(const BoxScorePage& page) {
  const double M = CInt(kW * 0.008), C = kW * 0.24;
  std::vector<int> out;
  for (double l : BlockLefts(page)) {
    int k = 0;
    for (double x = M; x < l - 1; x = static_cast<double>(CInt(x + C + M))) ++k;
    out.push_back(k + 1);
  }
  return out;
}

}  // namespace

TEST(BoxScoreGameFilmPage, ColumnsPerQuarterAndHalf) {
  // Four quarters: overtime goes on in the fourth column.
  std::vector<FilmRecord> q;
  for (int p = 1; p <= 5; ++p) {
    q.push_back(NewFrame(p, 5000, {"play a"}));
    q.push_back(NewFrame(p, 1000, {"play b"}));
  }
  EXPECT_EQ(Columns(Draw(FilmSource(q), BoxScoreGameFilm).page), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 4, 4}));

  // Two halves of 20 minutes: a column from each half's middle (6,000 tenths) on; overtime
  // goes on in the last column of a new film.
  std::vector<FilmRecord> h = {NewFrame(1, 11000, {"a"}), NewFrame(1, 6001, {"b"}), NewFrame(1, 6000, {"c"}),
                               NewFrame(1, 100, {"d"}),   NewFrame(2, 12000, {"e"}), NewFrame(2, 5000, {"f"}),
                               NewFrame(3, 2900, {"g"}),  NewFrame(3, 1000, {"h"}), NewFrame(4, 2000, {"i"})};
  EXPECT_EQ(Columns(Draw(FilmSource(h, 2, 20), BoxScoreGameFilm).page), (std::vector<int>{1, 1, 2, 2, 3, 4, 4, 4, 4}));

  // An old film: each overtime period in a column of its own (and split at its middle).
  BoxScoreSource old = FilmSource({}, 2, 20);
  old.Film.FilmFormat = 0;
  for (const FilmRecord& r : h) {
    LegacyFilmRecord l;
    l.TeamNames = {"Northampton-", "Westchester Kni"};
    l.Period = r.Period;
    l.GameClock = r.GameClock;
    l.LineCount = 1;
    l.Lines[0] = r.Lines[0];
    old.Film.LegacyFilmFrames.push_back(l);
  }
  old.Film.FilmPlayCount = static_cast<int>(h.size());
  const Drawn d = Draw(old, BoxScoreGameFilm);
  EXPECT_EQ(Columns(d.page), (std::vector<int>{1, 1, 2, 2, 3, 4, 5, 5, 6}));
  EXPECT_EQ(d.page.Cells[1].Text, "Northampton 0 Westchester 0");
}

TEST(BoxScoreGameFilmPage, HeadersLinesAndColours) {
  std::vector<FilmRecord> frames = {NewFrame(1, 7200, {"Jump ball"}, 0, 0), NewFrame(1, 7200, {"Tip to Wrexham"}, 0, 0),
                                    NewFrame(1, 7195, {"Wrexham shoots", "It's good", "Foul"}, 2, 0),
                                    NewFrame(1, 605, {"Tennant dunk"}, 2, 2), NewFrame(2, 55, {"buzzer"}, 2, 2)};
  frames[2].LineSides = {1, 0, 2};
  const Drawn d = Draw(FilmSource(frames), BoxScoreGameFilm);
  const BoxScorePage& page = d.page;
  const double M = CInt(kW * 0.008), C = kW * 0.24;
  // Frame 1's header with its own score; frame 2 at the full period has none.
  EXPECT_EQ(page.Cells[0].Text, "1  12:00");
  EXPECT_EQ(page.Cells[0].Left, M);
  EXPECT_EQ(page.Cells[0].Top, 100);
  EXPECT_EQ(page.Cells[1].Text, "Ashbury 0 Marrow Bay 0");
  EXPECT_DOUBLE_EQ(page.Cells[1].Left, M + C * 0.21);
  EXPECT_EQ(page.Cells[2].Text, " Jump ball");
  EXPECT_EQ(page.Cells[2].Top, CInt(100 + 243));
  EXPECT_EQ(page.Cells[3].Text, " Tip to Wrexham");
  EXPECT_EQ(page.Cells[3].ToolTip, " Tip to Wrexham ");
  EXPECT_EQ(page.Cells[3].Top, page.Cells[2].Top + 243 + 50);
  // The clocks; the score before the play.
  EXPECT_EQ(page.Cells[4].Text, "1  11:59");
  EXPECT_EQ(page.Cells[5].Text, "Ashbury 0 Marrow Bay 0");
  EXPECT_EQ(Find(page, "1  1:00") + 1, Find(page, "Ashbury 2 Marrow Bay 0"));
  EXPECT_NE(Find(page, "2  0:05"), nullptr);
  // Line colours by side: the visitor's road colours, the home team's home colours.
  EXPECT_EQ(page.Cells[6].BackColor, kBack1);
  EXPECT_EQ(page.Cells[6].ForeColor, kFore1);
  EXPECT_EQ(page.Cells[7].BackColor, kBoxWhite);
  EXPECT_EQ(page.Cells[8].BackColor, kHomeBack2);
  EXPECT_EQ(page.Cells[8].ForeColor, kHomeFore2);
  EXPECT_EQ(page.Cells[6].Width, C);
  EXPECT_EQ(page.Cells[6].Align, BoxAlign::Left);
  // Without the sides mark every line is black on white.
  frames[2].SidesMark = 0;
  EXPECT_EQ(Draw(FilmSource(frames), BoxScoreGameFilm).page.Cells[6].BackColor, kBoxWhite);

  EXPECT_EQ(FilmBlockClockText(1, 7195), "1  11:59");
  EXPECT_EQ(FilmBlockClockText(3, 605), "3  1:00");
  EXPECT_EQ(FilmBlockClockText(4, 55), "4  0:05");
  EXPECT_EQ(OldFilmTeamName("Northampton-   "), "Northampton");
  EXPECT_EQ(OldFilmTeamName("Westchester Kni"), "Westchester");
}

TEST(BoxScoreGameFilmPage, SearchLongLinesAndNoFilm) {
  std::vector<FilmRecord> frames = {NewFrame(1, 7000, {"opening"}), NewFrame(1, 6000, {"WREXHAM DUNK"}),
                                    NewFrame(2, 5000, {"a Dunk by Tennant"}), NewFrame(3, 4000, {"  dunking  "}),
                                    NewFrame(3, 3000, {"layup"})};
  BoxScoreSource src = FilmSource(frames);
  src.FilmSearchText = "  dunk ";
  Drawn d = Draw(src, BoxScoreGameFilm);
  std::vector<std::string> lines;
  for (const BoxCell& c : d.page.Cells)
    if (c.BackColor != 0) lines.push_back(c.Text);
  EXPECT_EQ(lines, (std::vector<std::string>{" WREXHAM DUNK", " a Dunk by Tennant", " dunking"}));
  EXPECT_EQ(Columns(d.page), (std::vector<int>{1, 2, 3}));
  // A first match in period 3 starts the second column.
  src.FilmSearchText = "layup";
  EXPECT_EQ(Columns(Draw(src, BoxScoreGameFilm).page), (std::vector<int>{2}));
  src.FilmSearchText = "nothing like it";
  EXPECT_TRUE(Draw(src, BoxScoreGameFilm).page.Cells.empty());
  // A frame of period 0 shows only when a search finds it.
  BoxScoreSource zero = FilmSource({NewFrame(0, 0, {"warm-ups"}), NewFrame(1, 7000, {"tip"})});
  EXPECT_EQ(Draw(zero, BoxScoreGameFilm).page.Cells.size(), 3u);
  zero.FilmSearchText = "WARM";
  EXPECT_EQ(Draw(zero, BoxScoreGameFilm).page.Cells[2].Text, " warm-ups");

  // Long lines: broken at the first blank at or after position 40 (small font) or 34 (large).
  const std::string small = "Wrexham drives the lane and lays it up ov er";  // 45 with its blank: kept whole
  const std::string longer = "Wrexham drives the lane and lays it up over Tennant";
  for (int font : {0, 2}) {
    src = FilmSource({NewFrame(1, 7000, {small, longer})});
    d = Draw(src, BoxScoreGameFilm, 250, 0, font);
    const BoxCell& a = d.page.Cells[2];
    if (font == 0) {
      EXPECT_EQ(a.Text, " " + small);
      EXPECT_EQ(d.page.Cells[3].Text, " Wrexham drives the lane and lays it up");
      EXPECT_EQ(d.page.Cells[4].Text, " over Tennant");
      EXPECT_EQ(d.page.Cells[4].Top, d.page.Cells[3].Top + 250 - 8);
      EXPECT_EQ(d.page.Cells[4].Left, d.page.Cells[3].Left);
    } else {
      EXPECT_EQ(a.Text, " Wrexham drives the lane and lays");
      EXPECT_EQ(d.page.Cells[3].Text, " it up ov er");
      EXPECT_EQ(d.page.Cells[4].Text, " Wrexham drives the lane and lays");
      EXPECT_EQ(d.page.Cells[5].Text, " it up over Tennant");
      EXPECT_EQ(d.page.Cells[4].Top, a.Top + 2 * 243);
    }
  }

  // No film: the one notice.
  d = Draw(FilmSource({}), BoxScoreGameFilm);
  ASSERT_EQ(d.page.Cells.size(), 1u);
  EXPECT_EQ(d.page.Cells[0].Text, "Not available. Check league rules to verify game films are saved.");
  EXPECT_EQ(d.page.Cells[0].Left, 5000 + 2000 - 0.25 * kW);
  EXPECT_EQ(d.page.Cells[0].Top, 100);
  EXPECT_EQ(d.page.Cells[0].BackColor, 0u);
}

TEST(BoxScoreGameFilmPage, FramesPastThePoolAreLeftOut) {
  std::vector<FilmRecord> frames;
  for (int k = 0; k < 1500; ++k) frames.push_back(NewFrame(1, 7000 - k, {"one", "two", "three", "four"}));
  const Drawn d = Draw(FilmSource(frames), BoxScoreGameFilm);
  EXPECT_EQ(d.page.Cells.size(), 4998u);  // 833 blocks of six cells; the 834th does not fit whole
  EXPECT_EQ(d.page.Cells.back().Text, " four");
}

// ---- analysis ----

namespace {

BoxScoreSource AnalysisSource(int periods, int minutes) {
  BoxScoreSource src = Source("a box\n");
  src.PeriodsPerGame = periods;
  src.MinutesPerPeriod = minutes;
  return src;
}

void Player(BoxScoreSource& src, int side, int slot, int tenths, const BoxRatedPlayer& p) {
  src.RosterIds[side][slot] = slot + 10 * side;
  src.RosterPlayers[side][slot] = p;
  src.PlayingTimes[side][slot] = tenths;
}

std::string Value(const BoxScorePage& page, int side, int row) { return page.Cells[3 + 19 + (side - 1) * 19 + row - 1].Text; }
bool Bold(const BoxScorePage& page, int side, int row) { return page.Cells[3 + 19 + (side - 1) * 19 + row - 1].Bold; }

}  // namespace

TEST(BoxScoreAnalysisPage, AveragesOverCourtTime) {
  BoxScoreSource src = AnalysisSource(4, 12);
  BoxRatedPlayer scorer;
  scorer.RealGames = 40;
  scorer.RealMinutes = 2000;
  scorer.RealPoints = 1000;
  scorer.HeightFeet = 6;
  scorer.HeightInches = 8;
  scorer.Offense = 56;
  Player(src, 1, 1, 28800, scorer);
  // Ratings 60 and 40 over 30 and 10 minutes; a player of no real minutes adds nothing to row 1.
  BoxRatedPlayer a, b;
  a.Inside = 60;
  b.Inside = 40;
  a.RealGames = b.RealGames = 3;
  a.RealMinutes = 0;
  b.RealMinutes = 100;
  b.RealPoints = 50;
  a.Age = 30;
  a.DebutYear = 2010;
  a.SeasonYear = 2020;
  Player(src, 2, 1, 18000, a);
  Player(src, 2, 2, 6000, b);
  src.RosterIds[2][3] = 99;  // rostered, did not play
  src.RosterPlayers[2][3].Inside = 99;

  const Drawn d = Draw(src, DisplayBoxAnalysis2024);
  const BoxScorePage& page = d.page;
  ASSERT_EQ(page.Cells.size(), 61u);
  EXPECT_EQ(page.Cells[0].Text, "Average Player Analysis");
  EXPECT_EQ(page.Cells[0].Left, CInt(kW / 2 - 0.125 * kW));
  EXPECT_EQ(page.Cells[1].Text, "ASH");
  EXPECT_EQ(page.Cells[1].BackColor, kBack1);
  EXPECT_DOUBLE_EQ(page.Cells[1].Left, CInt(kW * 0.373) + kW * 0.13 + 45);
  EXPECT_DOUBLE_EQ(page.Cells[2].Left, page.Cells[1].Left + kW * 0.06 + 45);
  EXPECT_EQ(page.Cells[3].Text, " Real Scoring/48");
  EXPECT_EQ(page.Cells[3 + 8].Text, " ");
  EXPECT_EQ(page.Cells[3 + 18].Text, " Experience");
  EXPECT_EQ(page.Cells[4].Top, page.Cells[3].Top + CInt(1.2 * 250));
  EXPECT_EQ(Value(page, 1, 1), "24.0");
  EXPECT_EQ(Value(page, 1, 2), "5.6");
  EXPECT_EQ(Value(page, 1, 17), "6- 8");
  EXPECT_EQ(Value(page, 1, 3), "");  // a zero sum leaves the caption empty
  EXPECT_EQ(Value(page, 2, 3), "55.0");
  EXPECT_EQ(Value(page, 2, 1), "6.0");  // 50 in 100 minutes, over 10 of the team's 40 minutes
  EXPECT_EQ(Value(page, 2, 18), "22.5");
  EXPECT_EQ(Value(page, 2, 19), "7.5");
  EXPECT_EQ(page.Cells[3 + 19].Top, page.Cells[3].Top);
  EXPECT_EQ(page.Cells.back().Text, "Averages are based on court time this game.");
  EXPECT_EQ(page.Cells.back().Top, CInt(page.Cells[59].Top + 500));

  // Halves of 20 minutes: per 40.
  BoxScoreSource halves = AnalysisSource(2, 20);
  Player(halves, 1, 1, 24000, scorer);
  const Drawn h = Draw(halves, DisplayBoxAnalysis2024);
  EXPECT_EQ(h.page.Cells[3].Text, " Real Scoring/40");
  EXPECT_EQ(Value(h.page, 1, 1), "20.0");
  EXPECT_EQ(Value(h.page, 2, 1), "");  // nobody played: all empty
}

TEST(BoxScoreAnalysisPage, HeightsAndBoldPairs) {
  EXPECT_EQ(AnalysisHeightText(79.9), "6- 8");
  EXPECT_EQ(AnalysisHeightText(83.95), "6- 12");
  EXPECT_EQ(AnalysisHeightText(72), "6- 0");

  struct Case {
    int row;
    int visitor, home;  // the figure of each side's only player (tenths of a rating for row 2)
    bool bold;
  } cases[] = {
      {2, 56, 48, true},   // Offense 5.6 and 4.8
      {2, 52, 48, false},  // 5.2 and 4.8
      {8, 60, 55, true},   // Passing 0.5 apart
      {8, 60, 60, false},
      {15, 61, 60, true},  // Rebound-Offense 1.0 apart
      {4, 90, 10, false},  // rating rows 3 to 7 never
      {18, 40, 20, false},
  };
  for (const Case& c : cases) {
    BoxScoreSource src = AnalysisSource(4, 12);
    for (int side = 1; side <= 2; ++side) {
      BoxRatedPlayer p;
      const int v = side == 1 ? c.visitor : c.home;
      if (c.row == 2) p.Offense = v;
      if (c.row == 8) p.Passing = v;
      if (c.row == 4) p.Outside = v;
      if (c.row == 18) p.Age = v;
      if (c.row == 15) p.OffensiveRebound = v;
      Player(src, side, 1, 1000, p);
    }
    const Drawn d = Draw(src, DisplayBoxAnalysis2024);
    EXPECT_EQ(Bold(d.page, 1, c.row), c.bold) << c.row << " " << c.visitor;
    EXPECT_EQ(Bold(d.page, 2, c.row), c.bold);
  }
  // Row 1: 101.2 and 99.6 bold (1.6), 101.2 and 100.0 not (1.2). 48 minutes, one player each
  // over the whole game: real points per minute x 48.
  for (const auto& [home, bold] : {std::pair{996, true}, {1000, false}}) {
    BoxScoreSource src = AnalysisSource(4, 12);
    BoxRatedPlayer v, h;
    v.RealGames = h.RealGames = 1;
    v.RealMinutes = h.RealMinutes = 4800;
    v.RealPoints = 10120;
    h.RealPoints = home * 10;
    Player(src, 1, 1, 28800, v);
    Player(src, 2, 1, 28800, h);
    const Drawn d = Draw(src, DisplayBoxAnalysis2024);
    EXPECT_EQ(Value(d.page, 1, 1), "101.2");
    EXPECT_EQ(Bold(d.page, 1, 1), bold) << home;
    EXPECT_EQ(Bold(d.page, 2, 1), bold);
  }
}

}  // namespace zo
