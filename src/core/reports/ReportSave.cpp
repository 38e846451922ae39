/*
 * Works out the path a report is saved under and writes its lines there. The path helpers treat
 * ".html" as a form of ".htm", and SaveReportLines builds the full contents in memory before it
 * writes.
 */
#include "reports/ReportSave.h"

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"

namespace zo {

namespace {

bool HasExtension(std::string_view name, std::string_view extension) {
  const std::string lower = LCase(name);
  if (lower.ends_with(LCase(extension))) return true;
  return LCase(extension) == ".htm" && lower.ends_with(".html");
}

}  // namespace

fs::path SavePathWithExtension(std::string_view chosen, std::string_view extension) {
  std::string path = RTrim(chosen);
  // Looks at the file name alone, so a dot in a folder name does not count. With ".txt", "stats"
  // becomes "stats.txt" and "stats.csv" becomes "stats.csv.txt".
  if (!HasExtension(fs::path(path).filename().string(), extension)) path += extension;
  return fs::path(path);
}

bool SaveNameMissing(const fs::path& path, std::string_view extension) {
  std::string name = path.filename().string();
  const std::string lower = LCase(name);
  if (lower.ends_with(".html") && LCase(extension) == ".htm")
    name.resize(name.size() - 5);
  else if (lower.ends_with(LCase(extension)))
    name.resize(name.size() - extension.size());
  return Trim(name).empty();
}

std::uintmax_t ExistingFileLength(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return 0;
  const std::uintmax_t n = fs::file_size(path, ec);
  // On an error file_size returns the largest value, not 0, hence the check.
  return ec ? 0 : n;
}

std::vector<std::string> ReportTextSaveLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const std::string& line : lines) out.push_back(RTrim(line));
  return out;
}

void SaveReportLines(const fs::path& path, const std::vector<std::string>& lines, SaveMode mode) {
  std::string bytes;
  // The old contents are read before anything is written, so a failed read leaves the file alone.
  if (mode == SaveMode::Append) bytes = ReadWholeFile(path) + "\r\n\r\n";
  bytes += ReportFileBytes(lines);
  SaveWholeFile(path, bytes);
}

}  // namespace zo
