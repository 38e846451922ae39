#include "reports/boxscore/BoxScorePage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "data/SettingsRecord.h"
#include "data/NumText.h"
#include "season/BoxScoreLines.h"
#include "session/Game.h"

namespace zo {
namespace golden {
// The text box scores the box writer's own tests hold: the graphic page reads the same lines.
#include "../../season/BoxScoreGolden.inc"
}  // namespace golden

namespace {

constexpr double kW = 14678;
constexpr std::uint32_t kBack1 = 0x112233, kFore1 = 0x445566, kBack2 = 0x778899, kFore2 = 0xAABBCC;

std::vector<std::string> Lines(const char* text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

BoxScoreSource Source(const char* text) {
  BoxScoreSource src;
  src.ReportLines = Lines(text);
  src.Teams[1] = {"Ashbury", "ASH", kBack1, kFore1, "", ""};
  src.Teams[2] = {"Marrow Bay", "MAR", kBack2, kFore2, "", ""};
  src.LineScoreNames = {"", "Ashbury", "Marrow Bay"};
  return src;
}

BoxScoreFrame Frame(const BoxScoreSource& src, int view, SettingsRecord& settings) {
  settings.BoxScoreViewMarker = kBoxViewMarker;
  settings.BoxScoreView = static_cast<std::uint8_t>(view);
  return SetupBoxScore2014(src, settings, BoxScoreGeometry{});
}

BoxScorePage Page(const BoxScoreSource& src, int view = 2) {
  SettingsRecord settings;
  const BoxScoreFrame frame = Frame(src, view, settings);
  return DisplayBoxScore2014(src, settings, BoxScoreGeometry{}, frame);
}

// The cells of the row at `top`, as "text|align" in order.
std::vector<std::string> Row(const BoxScorePage& page, double top) {
  std::vector<std::string> out;
  for (const BoxCell& c : page.Cells)
    if (c.Top == top) out.push_back(c.Text + "|" + "LRC"[static_cast<int>(c.Align)]);
  return out;
}

std::vector<double> Tops(const BoxScorePage& page) {
  std::vector<double> tops;
  for (const BoxCell& c : page.Cells)
    if (tops.empty() || tops.back() != c.Top) tops.push_back(c.Top);
  return tops;
}

using Texts = std::vector<std::string>;

}  // namespace

// The visitor's table of a box with the three-point shot, cell by cell.
TEST(BoxScorePlayerStats, WithThreesGoldenCells) {
  const BoxScorePage page = Page(Source(golden::kHandGameGolden));
  const std::vector<double> tops = Tops(page);
  ASSERT_GE(tops.size(), 12u);
  EXPECT_EQ(tops[0], 200);
  EXPECT_EQ(Row(page, tops[0]), (Texts{"  Ashbury        |L", "Min|C", "FG|C", "3PT|C", "FT|C", "Reb|C", "Ast|C", "To|C",
                                       "St|C", "Bk|C", "Pf|C", "Pts|C"}));
  EXPECT_EQ(Row(page, tops[1]), (Texts{"  Wrexham      |L", "31:00 |R", "6-13|C", "1-2|C", "0-0|C", "3-10|C", "4 |R",
                                       "1 |R", "0 |R", "0 |R", "1 |R", "13 |R"}));
  // The sixth line and on: the bench, two blanks further in.
  EXPECT_EQ(Row(page, tops[6]), (Texts{"     Brisbee     |L", "6:00 |R", "3-8|C", "0-1|C", "0-0|C", "1-5|C", "5 |R",
                                       "2 |R", "1 |R", "0 |R", "1 |R", "6 |R"}));
  EXPECT_EQ(Row(page, tops[10]), (Texts{"     TOTAL |L", "|C", "35-85|C", "5-15|C", "16-20|C", "15-55|C", "25 |R",
                                        "10 |R", "5 |R", "3 |R", "30 |R", "91 |R"}));
  EXPECT_EQ(Row(page, tops[11]), (Texts{".412|C", ".333|C", ".800|C"}));

  // Lefts and widths: from 0.21 W, each cell after the last plus the 45-twip gap.
  const double widths[] = {0.12, 0.05, 0.05, 0.045, 0.045, 0.045, 0.03, 0.027, 0.027, 0.027, 0.027, 0.03};
  double left = 3082;
  for (std::size_t k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    const BoxCell& c = page.Cells[12 + k];  // the first player row
    EXPECT_DOUBLE_EQ(c.Left, left);
    EXPECT_DOUBLE_EQ(c.Width, widths[k] * kW);
    left += widths[k] * kW + 45;
  }
  // The percentages stand under FG, 3PT and FT of the TOTAL row.
  const std::size_t total = 12 * 10, pct = total + 12;
  for (std::size_t k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(page.Cells[pct + k].Left, page.Cells[total + 2 + k].Left);

  // Colours: the header, names, TOTAL and percentages in the team's road colours; the figures
  // white on black; TOTAL's Min cell the canvas.
  EXPECT_EQ(page.Cells[0].BackColor, kBack1);
  EXPECT_EQ(page.Cells[5].ForeColor, kFore1);
  EXPECT_EQ(page.Cells[12].BackColor, kBack1);
  EXPECT_EQ(page.Cells[13].BackColor, kBoxWhite);
  EXPECT_EQ(page.Cells[13].ForeColor, 0u);
  EXPECT_EQ(page.Cells[total + 1].BackColor, kBoxCanvasColor);
  EXPECT_EQ(page.Cells[total + 2].BackColor, kBack1);
  EXPECT_EQ(page.Cells[pct].BackColor, kBack1);

  // Side 2 takes its header from line 10 on, one empty row below the first table.
  const double rowHeight = page.RowHeight;
  EXPECT_DOUBLE_EQ(tops[12], tops[11] + 2 * rowHeight);
  EXPECT_EQ(Row(page, tops[12])[0], "  Marrow Bay     |L");
  EXPECT_EQ(Row(page, tops[12])[0 + 1], "Min|C");
  EXPECT_EQ(page.Cells[pct + 3].BackColor, kBack2);
}

// Without the three-point shot and with "+/-" and GS: free throws from 30, points 59, "+/-" 66
// (65 on the TOTAL line), GS 70.
TEST(BoxScorePlayerStats, WithoutThreesWithPlusMinusAndGameScore) {
  const BoxScorePage page = Page(Source(golden::kInProgressGolden));
  const std::vector<double> tops = Tops(page);
  EXPECT_EQ(Row(page, tops[0]), (Texts{"  Ashbury        |L", "Min|C", "FG|C", "FT|C", "Reb|C", "Ast|C", "To|C", "St|C",
                                       "Bk|C", "Pf|C", "Pts|C", "+/-|C", "GS|C"}));
  EXPECT_EQ(Row(page, tops[1]), (Texts{"  Wrexham      |L", "31:00 |R", "6-13|C", "0-0|C", "3-10|C", "4 |R", "1 |R",
                                       "0 |R", "0 |R", "1 |R", "13 |R", "-3|C", "11.9 |R"}));
  EXPECT_EQ(Row(page, tops[5]), (Texts{"  Calloway     |L", "35:00 |R", "4-9|C", "1-1|C", "2-6|C", "0 |R", "0 |R",
                                       "0 |R", "3 |R", "2 |R", "10 |R", "+1|C", "9.2 |R"}));
  EXPECT_EQ(Row(page, tops[10]), (Texts{"     TOTAL |L", "|C", "35-85|C", "16-20|C", "15-55|C", "25 |R", "10 |R",
                                        "5 |R", "3 |R", "30 |R", "91 |R", "-1|C", "69.0 |R"}));
  EXPECT_EQ(Row(page, tops[11]), (Texts{".412|C", ".800|C"}));

  // The TOTAL line's margin is read from one column further left: a four-character one whole.
  std::string wide = golden::kInProgressGolden;
  const std::string from = "  91     -1  69.0";
  ASSERT_NE(wide.find(from), std::string::npos);
  wide.replace(wide.find(from), from.size(), "  91   +100  69.0");
  const BoxScorePage blowout = Page(Source(wide.c_str()));
  EXPECT_EQ(Row(blowout, Tops(blowout)[10])[11], "+100|C");
}

// "+/-" and GS each show by their own header.
TEST(BoxScorePlayerStats, PlusMinusAndGameScoreEachByItsHeader) {
  std::string onlyGs = golden::kInProgressGolden, onlyPm = golden::kInProgressGolden;
  for (std::string* t : {&onlyGs, &onlyPm}) {
    const std::string from = t == &onlyGs ? "    +/-    GS" : "    +/-    GS";
    const std::string to = t == &onlyGs ? "           GS" : "    +/-      ";
    for (std::size_t at; (at = t->find(from)) != std::string::npos;) t->replace(at, from.size(), to);
  }
  const BoxScorePage gs = Page(Source(onlyGs.c_str()));
  EXPECT_EQ(Row(gs, 200).back(), "GS|C");
  EXPECT_EQ(Row(gs, 200).size(), 12u);
  const BoxScorePage pm = Page(Source(onlyPm.c_str()));
  EXPECT_EQ(Row(pm, 200).back(), "+/-|C");
  EXPECT_EQ(Row(pm, 200).size(), 12u);
}

// A city the box text puts on a line of its own over its headings heads its table whole on a
// row of its own: the headings' row began with blanks, and the table's heading was left blank.
TEST(BoxScorePlayerStats, ALongCityHeadsItsTableOnARowOfItsOwn) {
  std::string text = golden::kHandGameGolden;
  const std::string header = " Ashbury        Min     FG";
  ASSERT_NE(text.find(header), std::string::npos);
  text.replace(text.find(header), header.size(), " Rancho Cucamonga Hts\n                Min     FG");
  const BoxScorePage page = Page(Source(text.c_str()));
  const std::vector<double> tops = Tops(page);
  ASSERT_GE(tops.size(), 3u);
  EXPECT_EQ(Row(page, tops[0]), (Texts{" Rancho Cucamonga Hts |L"}));
  const BoxCell& city = page.Cells.front();
  EXPECT_EQ(city.BackColor, kBack1);
  EXPECT_DOUBLE_EQ(city.Left, page.Cells[1].Left);
  EXPECT_GT(city.Width, page.Cells[1].Width + page.Cells[2].Width + page.Cells[3].Width);
  EXPECT_DOUBLE_EQ(tops[1], tops[0] + page.RowHeight);
  const Texts headings = Row(page, tops[1]);
  ASSERT_GE(headings.size(), 2u);
  EXPECT_EQ(headings[1], "Min|C");
  EXPECT_EQ(Row(page, tops[2])[0], "  Wrexham      |L");
  // A city beside its headings has no row of its own.
  const BoxScorePage plain = Page(Source(golden::kHandGameGolden));
  EXPECT_EQ(Row(plain, Tops(plain)[0])[0], "  Ashbury        |L");
}

TEST(BoxScorePlayerStats, NameRule) {
  const std::vector<std::pair<std::string, std::string>> table = {{"Abercrombie", "Abercrombie-Smythe"}};
  struct Case {
    const char* line;
    int after;
    const char* caption;
  } cases[] = {
      {" Montgomeryshire 31:00", 1, "  Montgomerysh "},      // a starter shows 12 characters
      {"  Montgomeryshire 6:00", 6, "     Montgomerys "},    // the bench 11, indented
      {" Abercrombie-S 31:00", 2, "  Abercrombie-Smythe "},  // a completion replaces the cut name
      {"  Abercrombie-  6:00", 7, "    Abercrombie-Smythe "},
      {"Xavier", 5, "  Xavier "},  // a blank put before a name without one
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerNameCaption(c.line, c.after, table), c.caption) << c.line;
}

TEST(BoxScorePlayerStats, NoHeaderLineDrawsNoTableAndNoRowsPastTheBudget) {
  BoxScoreSource src = Source("no header\nline two\n");
  EXPECT_TRUE(Page(src).Cells.empty());

  // A long list of player lines stops once more than 3,000 cells are in use.
  std::string text = " Ashbury        Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts\n";
  for (int i = 0; i < 400; ++i) text += " Wrexham       31:00   6-13   1-2    0-0    3-10   4  1  0  0  1  13\n";
  text += "  TOTAL               35-85   5-15  16-20  15-55  25 10  5  3 30  91\n";
  BoxScorePage page = Page(Source(text.c_str()), 3);
  EXPECT_GT(page.Cells.size(), 3000u);
  EXPECT_LE(page.Cells.size(), 3012u);
  EXPECT_NE(page.Cells.back().Text, ".800");
  for (const BoxCell& c : page.Cells) EXPECT_NE(c.Text, "     TOTAL ");
}

TEST(BoxScoreLayout, ColumnsSharedWithTheTextBox) {
  // On both golden boxes of the writer: its header mark where the page looks for it, and every
  // player's and the TOTAL line's pairs in the columns the page reads.
  const std::regex pair("[0-9]+-[0-9]+");
  for (const char* text : {golden::kHandGameGolden, golden::kInProgressGolden}) {
    const std::vector<std::string> lines = Lines(text);
    const bool three = std::string(text).find("3PT") != std::string::npos;
    const int s = three ? kBoxFreeThrowColumnWithThree : kBoxFreeThrowColumnWithoutThree;
    int headers = 0, rows = 0;
    for (std::size_t h = 0; h < lines.size(); ++h) {
      if (Mid(lines[h], kBoxHeaderColumn, static_cast<long long>(kBoxHeaderMark.size())) != kBoxHeaderMark) continue;
      ++headers;
      for (std::size_t i = h + 1; i < lines.size() && !Trim(lines[i - 1]).starts_with("TOTAL"); ++i, ++rows) {
        const std::string& l = lines[i];
        SCOPED_TRACE(l);
        EXPECT_TRUE(std::regex_match(Trim(Mid(l, kBoxFieldGoalColumn, 5)), pair));
        if (three) { EXPECT_TRUE(std::regex_match(Trim(Mid(l, kBoxThreeColumn, 5)), pair)); }
        EXPECT_TRUE(std::regex_match(Trim(Mid(l, s, 5)), pair));
        EXPECT_TRUE(std::regex_match(Trim(Mid(l, s + 7, 5)), pair));
        EXPECT_EQ(Mid(l, kBoxFieldGoalColumn - 1, 1), " ");
        EXPECT_EQ(Mid(l, s - 1, 1), " ");
        if (!Trim(l).starts_with("TOTAL")) { EXPECT_NE(Trim(Mid(l, kBoxMinutesColumn, 5)).find(':'), std::string::npos); }
      }
    }
    EXPECT_EQ(headers, 2);
    EXPECT_GE(rows, 16);
  }
}

TEST(BoxScoreFrameTest, LineScore) {
  BoxScoreSource src = Source(golden::kHandGameGolden);
  src.FinalPeriod = 4;
  src.FinalScores = {0, 98, 99};
  src.PeriodScores[1] = {0, 25, 22, 30, 21};
  src.PeriodScores[2] = {0, 20, 28, 24, 27};
  SettingsRecord settings;
  const BoxScoreFrame f = Frame(src, 2, settings);
  ASSERT_EQ(f.LineScore.size(), 7u);
  EXPECT_EQ(f.LineScore[0].Texts[1], "  Ashbury");
  EXPECT_EQ(f.LineScore[1].Texts[0], "1");
  EXPECT_EQ(f.LineScore[4].Texts[2], "27");
  EXPECT_EQ(f.LineScore[5].Texts[0], "   Final");
  EXPECT_EQ(f.LineScore[5].Texts[1], "      98");
  EXPECT_EQ(f.LineScore[6].Texts[1], "");
  const double W = 17910;
  EXPECT_DOUBLE_EQ(f.LineScore[0].Width, 2300 / 17910.0 * W);
  EXPECT_DOUBLE_EQ(f.LineScore[3].Width, 500 / 17910.0 * W);
  EXPECT_DOUBLE_EQ(f.LineScore[5].Width, 1000 / 17910.0 * W);
  EXPECT_DOUBLE_EQ(f.LineScore[6].Width, 150 / 17910.0 * W);
  EXPECT_DOUBLE_EQ(f.LineScoreWidth, 2300 + 4 * 500 + 1000 + 150 + 100);

  src.Live = true;
  src.FinalPeriod = 2;
  const BoxScoreFrame live = Frame(src, 2, settings);
  EXPECT_EQ(live.LineScore.size(), 5u);
  EXPECT_EQ(live.LineScore[3].Texts[0], "   Total");

  src.FinalPeriod = 14;  // a box keeps ten periods
  EXPECT_EQ(Frame(src, 2, settings).LineScore.size(), 13u);
}

TEST(BoxScoreFrameTest, FirstRunAndStoredViews) {
  const BoxScoreSource src = Source(golden::kHandGameGolden);
  struct Case {
    std::uint8_t marker, view;
    int chosen;
    bool changed;
  } cases[] = {{0, 7, 2, true}, {222, 7, 7, false}, {222, 0, 2, true}, {222, 12, 2, true}, {222, 3, 3, false}};
  for (const Case& c : cases) {
    SettingsRecord settings;
    settings.BoxScoreViewMarker = c.marker;
    settings.BoxScoreView = c.view;
    const BoxScoreFrame f = SetupBoxScore2014(src, settings, BoxScoreGeometry{});
    EXPECT_EQ(f.ChosenButton, c.chosen) << int(c.view);
    EXPECT_EQ(settings.BoxScoreView, c.chosen);
    EXPECT_EQ(settings.BoxScoreViewMarker, kBoxViewMarker);
    EXPECT_EQ(f.SettingsChanged, c.changed);
    EXPECT_TRUE(f.Buttons[static_cast<std::size_t>(c.chosen)].Chosen);
  }
  SettingsRecord settings;
  const BoxScoreFrame f = Frame(src, 1, settings);
  const Texts captions = {"Complete", "Player Statistics", "Ashbury", "Marrow Bay", "Scoring", "By Period",
                          "Playing Time", "Analysis", "Game Film"};
  for (int b = 1; b <= 9; ++b) EXPECT_EQ(f.Buttons[static_cast<std::size_t>(b)].Caption, captions[static_cast<std::size_t>(b - 1)]);
}

TEST(BoxScorePageTest, FontsAndTheLogoAtTheFootOfAShortPage) {
  const BoxScoreSource src = Source(golden::kHandGameGolden);
  const double sizes[] = {7.6, 9.6, 11.6};
  for (int k = 0; k < 3; ++k) {
    SettingsRecord settings;
    settings.BoxScoreFontSize = static_cast<std::uint8_t>(k);
    const BoxScoreFrame f = Frame(src, 2, settings);
    const BoxScorePage page = DisplayBoxScore2014(src, settings, BoxScoreGeometry{}, f);
    EXPECT_NEAR(page.FontPoints, sizes[k], 1e-9);
    EXPECT_NEAR(page.CellHeight, 26.125 * sizes[k], 1e-9);
    EXPECT_NEAR(page.RowHeight, 26.125 * sizes[k] + 30, 1e-9);
  }
  SettingsRecord settings;
  settings.BoxScoreFontSize = 7;
  const BoxScoreFrame f = Frame(src, 6, settings);  // "By Period" without its routine: an empty page
  const BoxScorePage page = DisplayBoxScore2014(src, settings, BoxScoreGeometry{}, f, BoxPageRoutines{});
  EXPECT_EQ(settings.BoxScoreFontSize, 0);
  EXPECT_TRUE(page.Cells.empty());
  const double L = BoxScoreGeometry{}.LogoHeight;
  EXPECT_DOUBLE_EQ(page.Logo.Top, f.ViewportHeight - 1.2 * L);
  EXPECT_DOUBLE_EQ(page.SurfaceHeight, f.ViewportHeight + 0.8 * L);
  EXPECT_EQ(page.ScrollMaximum, CInt(0.8 * L / 300));
  for (const BoxPicture& p : page.Pictures) EXPECT_FALSE(p.Visible);

  // The complete box heads its page with the first line.
  EXPECT_EQ(Page(src, 1).Cells[0].Text, Trim(src.ReportLines[0]));
  EXPECT_EQ(Page(src, 1).Cells[0].Top, 0);

  // A long page: the logo below the content and the scroll range in 300-twip steps.
  std::string text = " Ashbury        Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts\n";
  for (int i = 0; i < 60; ++i) text += " Wrexham       31:00   6-13   1-2    0-0    3-10   4  1  0  0  1  13\n";
  const BoxScorePage full = Page(Source(text.c_str()), 3);
  double bottom = 0;
  for (const BoxCell& c : full.Cells) bottom = std::max(bottom, c.Top + 1.2 * c.Height);
  EXPECT_DOUBLE_EQ(full.Logo.Top, bottom + 0.2 * L);
  EXPECT_DOUBLE_EQ(full.SurfaceHeight, bottom + 2.2 * L);
  EXPECT_EQ(full.ScrollMaximum, CInt((full.SurfaceHeight - f.ViewportHeight) / 300));
}

}  // namespace zo
