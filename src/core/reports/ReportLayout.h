#pragma once
// How a report is laid out by its kind: which lines stand out on the screen (white on black)
// and on paper (bold), which are underlined, and the printed font size. The rules look at fixed
// texts at the start or end of a line that belong to each report kind.
#include <string>
#include <string_view>
#include <vector>

namespace zo {

enum class ReportMedium { Screen, Paper };

struct LineStyle {
  bool emphasis = false;   // screen: white text on black; paper: bold
  bool underline = false;
  friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

// The style of report line `lineNumber` (1-based) of a report of `kind`. On the screen line 1
// always stands out; on paper only the kinds that say so mark it.
LineStyle ReportLineStyle(std::string_view kind, int lineNumber, std::string_view line, ReportMedium medium);

// The column-head test of standings tables: after a 10-character name column the line reads
// "W  L".
bool WonLostHeading(std::string_view line);

// True for the box-score kinds ("BOX", "BOX-OLD", "BOXSCORE"): they follow the box style.
bool IsBoxReportKind(std::string_view kind);

// ---- screen ----
// One row of the report window: its text (empty for a hidden line) and style.
struct ReportRow {
  std::string text;
  LineStyle style;
};
// The rows of a whole report: one per line, the text one blank followed by at most 250
// characters of the line, trailing blanks dropped.
std::vector<ReportRow> ReportScreenRows(std::string_view kind, const std::vector<std::string>& lines);
// The window's text size: the report font size setting (6 to 14; anything else counts as 12)
// plus two points.
int ReportRowPointSize(int reportViewerFontSize);

// ---- paper ----
inline constexpr int kPrintPointSize = 9;
inline constexpr int kSmallPrintPointSize = 8;
// Longest line, trailing blanks not counted, that still prints at 9 points.
inline constexpr std::size_t kLongestNormalPrintLine = 70;

struct PrintedLine {
  std::string text;  // one blank followed by the line without trailing blanks
  LineStyle style;   // emphasis = bold
};
struct PrintPlan {
  int pointSize = kPrintPointSize;
  std::vector<PrintedLine> lines;
};
// Every line of the report as it is printed (hidden lines included), and the job's font size:
// 8 points when any line is longer than 70 characters, else 9.
PrintPlan ReportPrintPlan(std::string_view kind, const std::vector<std::string>& lines);

}  // namespace zo
