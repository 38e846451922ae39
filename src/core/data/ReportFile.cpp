/*
 * Turns report lines or one built text into file bytes, puts them in the league folder's report
 * file and reads them back. Text is UTF-8 in memory and is converted only at the file boundary.
 * Both writers replace the whole file, and so does appending, which first reads the old bytes.
 */
#include "data/ReportFile.h"

#include "data/Cp1252.h"
#include "data/League.h"
#include "data/Paths.h"

namespace zo {

fs::path ReportFilePath(const League& league) { return ResolveInFolder(league.LeagueFolder, kReportFileName); }
fs::path ReportPagePath(const League& league) { return ResolveInFolder(league.LeagueFolder, kReportPageName); }

std::string ReportFileBytes(const std::vector<std::string>& lines) {
  // A character takes at most as many bytes on file as in memory.
  std::size_t most = 0;
  for (const std::string& line : lines) most += line.size() + 2;
  std::string out;
  out.reserve(most);
  for (const std::string& line : lines) {
    AppendUtf8AsCp1252(line, out);
    out += "\r\n";
  }
  return out;
}

std::string ReportTextFileBytes(std::string_view text) {
  std::string out;
  // A character takes at most as many bytes on file as in memory, and a line end one more.
  out.reserve(2 * text.size() + 2);
  // Must split exactly as SplitReportText does: "a\n\nb" gives "a", "" and "b", while "a\n" gives
  // only "a".
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    AppendUtf8AsCp1252(line, out);
    out += "\r\n";
    // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop would
    // never end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

void WriteReportFile(const League& league, const std::vector<std::string>& lines) {
  RewriteWholeFile(ReportFilePath(league), ReportFileBytes(lines));
}

void WriteReportText(const League& league, std::string_view text) {
  RewriteWholeFile(ReportFilePath(league), ReportTextFileBytes(text));
}

void AppendReportFile(const League& league, const std::vector<std::string>& lines) {
  const fs::path file = ReportFilePath(league);
  // The old bytes are already in the file's encoding, so they are joined unconverted; only the new
  // lines are encoded.
  RewriteWholeFile(file, ReadWholeFile(file) + ReportFileBytes(lines));
}

std::vector<std::string> SplitReportText(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> ReadReportLines(const fs::path& file, std::size_t limit) {
  std::vector<std::string> lines = SplitReportText(ReadWholeFile(file));
  // Cut before the conversion, so dropped lines cost no decoding.
  if (lines.size() > limit) lines.resize(limit);
  for (std::string& line : lines) line = Cp1252ToUtf8(line);
  return lines;
}

}  // namespace zo
