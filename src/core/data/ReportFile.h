#pragma once
// The report file: every text report of the program is written to ZPC.txt in the league
// folder (Windows-1252, one line per report line, each ended by CR LF) and shown from there.
// Line 1 is the report's title; a line beginning with "." is a hidden line.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct League;
namespace fs = std::filesystem;

inline constexpr std::string_view kReportFileName = "ZPC.txt";
// The HTML copy of the report, rewritten at every showing as a page.
inline constexpr std::string_view kReportPageName = "TEMPZPC.htm";
// The report line table holds this many lines; the report window keeps at most
// kReportWindowLines of them.
inline constexpr std::size_t kReportLineTable = 10000;
inline constexpr std::size_t kReportWindowLines = 5000;

fs::path ReportFilePath(const League& league);
fs::path ReportPagePath(const League& league);

// The file's bytes for these lines: Windows-1252, each line ended by CR LF.
std::string ReportFileBytes(const std::vector<std::string>& lines);

// The same bytes for the lines of a text the report writer built: ReportFileBytes of
// SplitReportText(text), without making the lines.
std::string ReportTextFileBytes(std::string_view text);

// Writes the report file anew with these lines (over the old report's bytes: see
// RewriteWholeFile), or adds them at its end for a producer that writes its report in several
// passes. Throws FileError.
void WriteReportFile(const League& league, const std::vector<std::string>& lines);
// Writes the report file anew with the lines of a text the report writer built.
void WriteReportText(const League& league, std::string_view text);
void AppendReportFile(const League& league, const std::vector<std::string>& lines);

// Splits text the report writer built ("\n" between lines) into report lines.
std::vector<std::string> SplitReportText(std::string_view text);

// Reads a report file back, at most `limit` lines, as UTF-8 texts. A missing file reads as
// no lines. Throws FileError when the file exists but cannot be read.
std::vector<std::string> ReadReportLines(const fs::path& file, std::size_t limit = kReportLineTable);

// A hidden line: its first character is ".". Left out of the screen and the HTML page.
inline bool IsHiddenReportLine(std::string_view line) { return !line.empty() && line.front() == '.'; }

}  // namespace zo
