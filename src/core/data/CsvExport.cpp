/*
 * Turns a grid of cell texts into comma-separated lines and saves them. SaveCsvFile has CsvLines
 * build the lines, and CsvLines passes the cells under money titles through CsvWholeNumber and
 * stores the result back, so the caller's grid changes. Quoting comes last and touches only the
 * line.
 */
#include "data/CsvExport.h"

#include <cctype>
#include <cstdlib>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"

namespace zo {

namespace {

bool IsMoneyTitle(std::string_view title) {
  const std::string t = UCase(TrimView(title));
  return t.starts_with("SAL") || t.starts_with("VAL");
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

}  // namespace

void CsvGrid::Resize(int rows, int cols) {
  Rows = std::max(rows, 0);
  Cols = std::max(cols, 0);
  // With every width at 0, CsvLines gives only empty lines until the caller sets widths.
  ColWidths.assign(static_cast<std::size_t>(Cols), 0);
  Cells.assign(static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Cols), std::string());
}

std::string CsvWholeNumber(const std::string& cell) {
  std::string_view t = TrimView(cell);
  std::string digits;
  std::size_t i = 0;
  // The sign must come before the dollar: "-$1,250.50" collects "-1250.50" and gives "-1251",
  // while "$-5" stops at the minus and comes back unchanged.
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) digits.push_back(t[i++]);
  if (i < t.size() && t[i] == '$') ++i;
  bool any = false, point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits.push_back(c);
      any = true;
    } else if (c == ',' && any && !point) {
      continue;  // thousands separator
    } else if (c == '.' && !point) {
      digits.push_back(c);
      point = true;
    } else {
      return cell;
    }
  }
  // An empty cell or a lone "$" stays as it is instead of becoming 0.
  if (!any) return cell;
  return Format(std::strtod(digits.c_str(), nullptr), "########0");
}

std::vector<std::string> CsvLines(CsvGrid& grid) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(grid.Rows));
  for (int r = 0; r < grid.Rows; ++r) {
    std::string line;
    for (int c = 0; c < grid.Cols; ++c) {
      if (grid.ColWidths[static_cast<std::size_t>(c)] <= 0) continue;
      if (r > 0 && IsMoneyTitle(grid.Cell(0, c))) grid.Cell(r, c) = CsvWholeNumber(grid.Cell(r, c));
      line += CsvField(TrimView(grid.Cell(r, c)));
      if (c != grid.Cols - 1) line.push_back(',');
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void SaveCsvFile(const std::filesystem::path& path, CsvGrid& grid) {
  SaveWholeFile(path, ReportFileBytes(CsvLines(grid)));
}

}  // namespace zo
