/*
 * Picks the emphasis and underline of report lines by comparing fixed texts at their start or end,
 * with a separate rule set for the screen and for paper. ReportLineStyle is the entry to both: it
 * trims the line once and hands the views to PaperStyle, or to ScreenMark and
 * EveryFifthLineUnderline. ReportScreenRows and ReportPrintPlan run a whole report through it,
 * passing index + 1 as the line number. Nothing is kept between calls, so a line's style depends
 * on its kind, number, text and medium alone.
 */
#include "reports/ReportLayout.h"

#include <initializer_list>

#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/ReportFile.h"

namespace zo {

namespace {

using Texts = std::initializer_list<std::string_view>;

bool EndsWithAny(std::string_view s, Texts ends) {
  for (std::string_view e : ends)
    if (s.ends_with(e)) return true;
  return false;
}
bool StartsWithAny(std::string_view s, Texts starts) {
  for (std::string_view b : starts)
    if (s.starts_with(b)) return true;
  return false;
}

// Team report section heads and total lines.
bool TeamReportMark(std::string_view rt, std::string_view t) {
  // The ends are compared over five characters, so "eturn" stands for a line ending in "Return",
  // and "  Ave" needs its two blanks: "x Ave" does not match.
  const std::string last5 = Right(rt, 5);
  return (last5 == "  Ave" || last5 == "Sport" || last5 == "eturn" || last5 == "  OR%" || last5 == "  Avg") ||
         t.starts_with("Total");
}
bool QuickLeagueMark(std::string_view rt) {
  return EndsWithAny(rt, {"Performances", "Leaders", "Standings", "Teams", "Rankings", "Neutral", "Diff"}) ||
         WonLostHeading(rt);
}
bool ScoutMark(std::string_view rt) {
  const std::string first7 = Left(rt, 7);
  return first7 == "Offense" || first7 == "Defense";
}
bool RecordsMark(std::string_view rt, std::string_view t) {
  // Upper-casing makes these tests ignore letter case, unlike the other marks here, which must
  // match exactly.
  return UCase(rt).ends_with("SEASON)") || EndsWithAny(UCase(t), {"GAME)", "A HALF", "A QUARTER"});
}

// The kind's own emphasis test on the screen (line 1 aside).
bool ScreenMark(std::string_view kind, std::string_view rt, std::string_view t) {
  if (kind == "PLAYERREPORT")
    return EndsWithAny(rt, {"Avg", "Pts", "Points/36", "Usage", "Special Stats", "Ratings", "PER"});
  if (kind == "SCORINGBYQUARTER") return rt.ends_with("Tot") || t.starts_with("Total");
  if (kind == "QUICKLEAGUEREPORT") return QuickLeagueMark(rt);
  if (kind == "REALVSREPLAY") return t.ends_with("Avg");
  if (kind == "GAMEPLAN") return StartsWithAny(t, {"Depth", "Rotat"});
  if (kind == "TEAMREPORT" || kind == "TEAMREPORT-ALL") return TeamReportMark(rt, t);
  if (kind == "SCOUT") return ScoutMark(rt);
  if (kind == "SHOTCHART") return rt.ends_with("Fastbreak");
  if (kind == "STANDINGS") return EndsWithAny(rt, {"Neutral", "Diff"}) || WonLostHeading(rt);
  if (kind == "RECORDS") return RecordsMark(rt, t);
  return false;
}

// Lists of leaders and players: from line 5 on, every fifth line that begins with a letter
// (it reads as the number 0) is underlined. A blank line reads 99 and a line that begins with
// a digit reads non-zero, so neither is.
bool EveryFifthLineUnderline(std::string_view kind, int n, std::string_view t) {
  if (kind != "DATABASE" && kind != "LEADERS" && kind != "POWER") return false;
  if (n <= 3 || n % 5 != 0) return false;
  return Val(std::string(t) + "     99") == 0;
}

// Paper has its own table rather than reusing ScreenMark, and the two differ: "PER" heads of a
// player report and "Diff" heads of standings stand out on the screen but not here. When a text is
// added to one table, decide separately about the other. Kinds not named here print plain.
LineStyle PaperStyle(std::string_view kind, int n, std::string_view line, std::string_view rt, std::string_view t) {
  const LineStyle none{}, bold{true, false}, boldUnderlined{true, true};
  if (kind == "TEAMREPORT") return TeamReportMark(rt, t) ? boldUnderlined : none;
  if (kind == "PLAYERREPORT")
    return EndsWithAny(rt, {"Ratings", "Special Stats", "Usage", "Points/36", "Pts", "Avg"}) ? boldUnderlined : none;
  if (kind == "QUICKLEAGUEREPORT") return QuickLeagueMark(rt) ? boldUnderlined : none;
  if (kind == "REALVSREPLAY") return t.ends_with("Avg") ? boldUnderlined : none;
  if (kind == "SCOUT") return ScoutMark(rt) ? boldUnderlined : none;
  if (kind == "BOX" || kind == "BOXSCORE") {
    if (t.ends_with("Scoring") || EndsWithAny(rt, {"Pts", "+/-", "GS"})) return boldUnderlined;
    // These texts begin with blanks, so they are compared with the untrimmed line; against `t`
    // they could never match.
    if (StartsWithAny(line, {"  TOTAL", " Shooting"})) return bold;
    return none;
  }
  if (kind == "SHOTCHART") return rt.ends_with("Fastbreak") ? bold : none;
  if (kind == "DATABASE") return n == 1 ? boldUnderlined : none;
  if (kind == "STANDINGS") return rt.ends_with("Neutral") ? boldUnderlined : none;
  if (kind == "RECORDS") return n == 1 || RecordsMark(rt, t) ? bold : none;
  if (kind == "LEADERS") return n == 1 ? bold : none;
  return none;
}

}  // namespace

bool WonLostHeading(std::string_view line) {
  // A line of up to 10 characters is compared whole. Of a longer one the first 10 are skipped, the
  // rest trimmed, and six characters kept: "Atlantic    W  L   Pct" gives "W  L   Pct", then "W  L
  // ", then "W  L", which matches. With a single blank before "Pct" the six would be "W  L P" and
  // fail.
  std::string rt(RTrimView(line));
  if (Len(rt) > 10) rt = Trim(Left(Trim(Mid(rt, 11)), 6));
  return rt == "W  L";
}

bool IsBoxReportKind(std::string_view kind) { return kind.starts_with("BOX"); }

LineStyle ReportLineStyle(std::string_view kind, int lineNumber, std::string_view line, ReportMedium medium) {
  const std::string_view rt = RTrimView(line);
  const std::string_view t = TrimView(line);
  if (medium == ReportMedium::Paper) return PaperStyle(kind, lineNumber, line, rt, t);
  LineStyle style;
  style.emphasis = lineNumber == 1 || ScreenMark(kind, rt, t);
  style.underline = EveryFifthLineUnderline(kind, lineNumber, t);
  return style;
}

std::vector<ReportRow> ReportScreenRows(std::string_view kind, const std::vector<std::string>& lines) {
  std::vector<ReportRow> rows;
  rows.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsHiddenReportLine(line)) {
      // A hidden line still takes up an empty, unstyled row, so row i keeps belonging to line i +
      // 1.
      rows.push_back({});
      continue;
    }
    // The text is cut at 250 characters, but the style is judged on the full line, since most
    // marks sit at its end.
    rows.push_back({" " + RTrim(Left(line, 250)),
                    ReportLineStyle(kind, static_cast<int>(i + 1), line, ReportMedium::Screen)});
  }
  return rows;
}

int ReportRowPointSize(int reportViewerFontSize) {
  // A setting of 10 gives 12 points; 5 or 15 falls back to 12 and gives 14.
  const int size = reportViewerFontSize >= 6 && reportViewerFontSize <= 14 ? reportViewerFontSize : 12;
  return size + 2;
}

PrintPlan ReportPrintPlan(std::string_view kind, const std::vector<std::string>& lines) {
  PrintPlan plan;
  plan.lines.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string_view rt = RTrimView(line);
    // One long line shrinks the whole job, and nothing sets the size back. 70 characters stay at 9
    // points and 71 give 8; the blank put in front is not counted.
    if (Utf8Length(rt) > kLongestNormalPrintLine) plan.pointSize = kSmallPrintPointSize;
    plan.lines.push_back({" " + std::string(rt),
                          ReportLineStyle(kind, static_cast<int>(i + 1), line, ReportMedium::Paper)});
  }
  return plan;
}

}  // namespace zo
