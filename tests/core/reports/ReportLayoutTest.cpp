/*
 * Checks which report lines are emphasised or underlined on screen and on paper, and how whole
 * reports become print plans and screen rows. The style tests are tables: each row's kind, line
 * number and text go through ReportLineStyle for one medium, and the result is compared with the
 * row's two flags. The last two tests pass complete reports, where the styles meet the trimming of
 * blanks, the leading blank, hidden lines and the choice of point size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ReportLayout.h"

using namespace zo;

namespace {

// One line of a report and the marks expected on it. The underline may be left out of a table row,
// which then expects none.
struct StyleCase {
  const char* kind;
  int line;
  std::string text;
  bool emphasis;
  bool underline = false;
};

// The failure text names kind, line, text and medium, because every row fails at the same source
// line and could not be told apart otherwise.
void ExpectStyles(ReportMedium medium, const std::vector<StyleCase>& cases) {
  for (const StyleCase& c : cases) {
    const LineStyle got = ReportLineStyle(c.kind, c.line, c.text, medium);
    EXPECT_EQ(got, (LineStyle{c.emphasis, c.underline}))
        << c.kind << " line " << c.line << " \"" << c.text << "\" on " << (medium == ReportMedium::Screen ? "screen" : "paper");
  }
}

}  // namespace

TEST(ReportLayout, WonLostHeadingLooksPastATenCharacterNameColumn) {
  // "Eastern" and three blanks fill the first 10 characters, so the W stands in the 11th. In "Team
  // W" below it is the 10th, one too early.
  EXPECT_TRUE(WonLostHeading("Eastern   W  L   Pct  GB"));
  EXPECT_TRUE(WonLostHeading("Division    W  L    "));  // the heads may stand a little further in
  EXPECT_TRUE(WonLostHeading("W  L"));
  EXPECT_TRUE(WonLostHeading("W  L      "));
  EXPECT_FALSE(WonLostHeading("Team     W  L   Pct"));  // its W stands inside the first 10 characters
  // The two heads need two blanks between them; with one blank the line is no heading.
  EXPECT_FALSE(WonLostHeading("Eastern   W L   Pct"));
  EXPECT_FALSE(WonLostHeading("Eastern   W  Lost"));  // six characters hold more than the heads
  EXPECT_FALSE(WonLostHeading(""));
}

TEST(ReportLayout, ScreenEmphasisByKind) {
  // Blanks around a line do not matter, but text after a head can: a line ending in "Pts" stands
  // out and "Pts and more" does not. In the same way "Quarter" has to end the record heading,
  // which "Quarterback" does not do.
  ExpectStyles(ReportMedium::Screen, {
      // Line 1 stands out in every kind, also empty; other lines only by their kind's rule.
      {"", 1, "", true},
      {"SALARY", 1, "Team Salaries", true},
      {"SALARY", 2, "Totals  Avg", false},
      {"PLAYERREPORT", 9, "   G  Min  Pts   ", true},
      {"PLAYERREPORT", 9, "  Efficiency PER", true},
      {"PLAYERREPORT", 9, "  Pts and more", false},
      {"SCORINGBYQUARTER", 4, "  Team  1  2  3  4  Tot", true},
      {"SCORINGBYQUARTER", 4, "   Totals by quarter", true},
      {"QUICKLEAGUEREPORT", 5, "   League Leaders  ", true},
      {"QUICKLEAGUEREPORT", 5, "Eastern   W  L  Pct", true},
      {"REALVSREPLAY", 3, "  Real Avg  ", true},
      {"GAMEPLAN", 3, "  Depth Chart", true},
      {"GAMEPLAN", 3, "  Rotation", true},
      {"GAMEPLAN", 3, "  Offense", false},
      {"TEAMREPORT", 3, "Shooting    FG  Avg", true},
      {"TEAMREPORT-ALL", 3, "  Totals", true},
      {"TEAMREPORT", 3, "Shooting    FG Avg", false},  // one blank before "Avg" is not the head
      {"SCOUT", 3, "Offense: fast", true},
      {"SCOUT", 3, " Offense", false},  // the head starts the line
      {"SHOTCHART", 3, "Inside  Outside  Fastbreak     ", true},
      {"STANDINGS", 3, "Eastern   W  L   Pct", true},
      {"STANDINGS", 3, "Home  Away  Neutral", true},
      {"STANDINGS", 3, "Pts  Opp  Diff", true},
      {"STANDINGS", 3, "Team     W  L   Pct", false},
      {"RECORDS", 3, "Points (Single Season)   ", true},
      {"RECORDS", 3, "  Rebounds (single game)", true},
      {"RECORDS", 3, "  Steals In A Half", true},
      {"RECORDS", 3, "  Points In A Quarter  ", true},
      {"RECORDS", 3, "  Points In A Quarterback", false},
      // The box kinds and a kind without rules: line 1 only.
      {"BOX", 3, "  TOTAL   240  40-85", false},
      {"HIGHLIGHTS", 3, "Standings", false},
  });
}

TEST(ReportLayout, EveryFifthLineOfListsIsUnderlinedWhenItBeginsWithALetter) {
  ExpectStyles(ReportMedium::Screen, {
      {"DATABASE", 1, "Player Database", true, false},
      {"DATABASE", 5, "Smith, John     PG", false, true},
      {"DATABASE", 4, "Smith, John     PG", false, false},
      {"DATABASE", 6, "Smith, John     PG", false, false},
      {"DATABASE", 10, "", false, false},                 // a blank line reads 99
      {"DATABASE", 15, "  12 Smith", false, false},       // a line that begins with a digit
      {"DATABASE", 20, "   Jones", false, true},          // leading blanks do not count
      {"LEADERS", 25, "Jones       PHO  28.1", false, true},
      {"POWER", 30, "Boston", false, true},
      {"RECORDS", 5, "Smith", false, false},              // only the list kinds
  });
}

TEST(ReportLayout, PaperMarksByKind) {
  // Several lines from the screen tests return with another result, since paper has its own rules:
  // the fifth database line loses its underline, and "TEAMREPORT-ALL" has no marked shooting head
  // although "TEAMREPORT" has one. In a box score the filled totals line is emphasised only, while
  // the column heads are underlined too.
  ExpectStyles(ReportMedium::Paper, {
      // Line 1 is marked on paper only where the kind says so.
      {"SALARY", 1, "Team Salaries", false},
      {"STANDINGS", 1, "League Standings", false},
      {"RECORDS", 1, "League Records", true, false},
      {"LEADERS", 1, "League Leaders", true, false},
      {"DATABASE", 1, "Player Database", true, true},
      {"DATABASE", 5, "Smith", false, false},
      {"POWER", 5, "Boston", false, false},
      {"BOX", 7, "  TOTAL   240  40-85  ", true, false},
      {"BOXSCORE", 7, " Shooting  FG%", true, false},
      {"BOX", 7, "Boston       Min  FG  +/-  ", true, true},
      {"BOX", 7, "   Pts", true, true},
      {"BOX", 7, "Starters  GS", true, true},
      {"BOXSCORE", 7, "  Fourth Quarter Scoring  ", true, true},
      {"BOX", 7, "   TOTAL", false, false},
      {"BOX-OLD", 7, "  TOTAL", false, false},  // the scoring plays have no marks
      {"TEAMREPORT", 3, "Shooting    FG  Avg", true, true},
      {"TEAMREPORT-ALL", 3, "Shooting    FG  Avg", false, false},
      {"PLAYERREPORT", 3, "  Special Stats", true, true},
      {"PLAYERREPORT", 3, "  Efficiency PER", false, false},
      {"QUICKLEAGUEREPORT", 3, "Eastern   W  L  Pct", true, true},
      {"REALVSREPLAY", 3, "  Real Avg", true, true},
      {"SCOUT", 3, "Defense", true, true},
      {"SHOTCHART", 3, "Inside  Fastbreak", true, false},
      {"STANDINGS", 3, "Home  Away  Neutral", true, true},
      {"STANDINGS", 3, "Pts  Opp  Diff", false, false},
      {"STANDINGS", 3, "Eastern   W  L   Pct", false, false},
      {"RECORDS", 3, "Points (Single Game)", true, false},
      {"SCORINGBYQUARTER", 3, "  Team  Tot", false, false},
      {"GAMEPLAN", 3, "Depth Chart", false, false},
  });
}

TEST(ReportLayout, PrintPlanFontSizeAndPrintedLines) {
  const std::string seventy(70, 'x');
  EXPECT_EQ(ReportPrintPlan("", {"short", seventy}).pointSize, 9);
  EXPECT_EQ(ReportPrintPlan("", {seventy + "          "}).pointSize, 9);  // trailing blanks do not count
  // The widest line decides for the whole report: 70 characters still fit 9 points, and the 71st
  // brings it down to 8.
  EXPECT_EQ(ReportPrintPlan("", {"short", seventy + "x"}).pointSize, 8);
  EXPECT_EQ(ReportPrintPlan("", {".hidden " + seventy}).pointSize, 8);  // hidden lines print too
  std::string accented;
  // The letter takes two bytes in UTF-8, so the line has 140 bytes but 70 characters.
  for (int i = 0; i < 70; ++i) accented += "é";
  EXPECT_EQ(ReportPrintPlan("", {accented}).pointSize, 9);  // characters, not bytes

  // Each printed line gets one blank in front and loses those at its end, so an empty line prints
  // as a single blank. The style still goes by kind and line number: the title and the record
  // heading are marked, the note is not.
  const PrintPlan plan = ReportPrintPlan("RECORDS", {"League Records   ", ".note", "", "Points (Season)"});
  ASSERT_EQ(plan.lines.size(), 4u);
  EXPECT_EQ(plan.lines[0].text, " League Records");
  EXPECT_EQ(plan.lines[1].text, " .note");
  EXPECT_EQ(plan.lines[2].text, " ");
  EXPECT_TRUE(plan.lines[0].style.emphasis);
  EXPECT_FALSE(plan.lines[1].style.emphasis);
  EXPECT_TRUE(plan.lines[3].style.emphasis);

  const PrintPlan empty = ReportPrintPlan("BOX", {});
  EXPECT_TRUE(empty.lines.empty());
  // A report without lines has no widest line and keeps the larger size.
  EXPECT_EQ(empty.pointSize, 9);
}

TEST(ReportLayout, ScreenRowsLeaveHiddenLinesEmptyAndCutLongLines) {
  const std::vector<ReportRow> rows =
      ReportScreenRows("STANDINGS", {"Standings", ".hidden Neutral", "Home  Neutral   ", std::string(300, 'y')});
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].text, " Standings");
  EXPECT_TRUE(rows[0].style.emphasis);
  // A hidden line keeps its row, so the rows still match the report's lines one to one. It
  // contains "Neutral", a head that marks the next line, but gets no emphasis because its text is
  // not shown.
  EXPECT_EQ(rows[1].text, "");
  EXPECT_FALSE(rows[1].style.emphasis);
  EXPECT_EQ(rows[2].text, " Home  Neutral");
  EXPECT_TRUE(rows[2].style.emphasis);
  // The cut leaves 250 characters of the report's own text, and the blank in front comes on top of
  // them.
  EXPECT_EQ(rows[3].text, " " + std::string(250, 'y'));

  // A row is two points higher than its font: 6 gives 8 and 14 gives 16. A size of 15 gives 14 and
  // not 17, the same as the default 12.
  EXPECT_EQ(ReportRowPointSize(6), 8);
  EXPECT_EQ(ReportRowPointSize(14), 16);
  EXPECT_EQ(ReportRowPointSize(0), 14);   // an unset size counts as the default 12
  EXPECT_EQ(ReportRowPointSize(15), 14);
}
