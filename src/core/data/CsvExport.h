#pragma once
// The comma-separated export of a grid that another window hands over: its rows, columns,
// column widths (a width of 0 hides a column, which is then not exported) and cell texts.
// Row 0 is the title row when the caller gives one.
#include <filesystem>
#include <string>
#include <vector>

namespace zo {

struct CsvGrid {
  int Rows = 0;
  int Cols = 0;
  std::vector<int> ColWidths;      // per column
  std::vector<std::string> Cells;  // row by row

  // Empties the grid and gives it this many rows and columns (widths 0, cells empty).
  void Resize(int rows, int cols);
  std::string& Cell(int r, int c) { return Cells[static_cast<std::size_t>(r * Cols + c)]; }
  const std::string& Cell(int r, int c) const { return Cells[static_cast<std::size_t>(r * Cols + c)]; }
};

// The file's lines (UTF-8, without line ends): per row the trimmed texts of the visible columns,
// each followed by a comma except in the grid's last column (so a hidden last column leaves a
// comma at the end of each line). A field that holds a comma, a quote or a line break is quoted,
// its quotes doubled. In every row but the first, the cells of a column whose title (row 0)
// begins with "SAL" or "VAL" are written as bare whole numbers when they read as numbers; the
// new text is kept in the grid as well.
std::vector<std::string> CsvLines(CsvGrid& grid);

// A money cell as the export writes it: a number (thousands separators, a leading "$" and
// decimals allowed) as a whole number without separators, halves rounded away from zero; any
// other text unchanged.
std::string CsvWholeNumber(const std::string& cell);

// Writes the grid's lines to `path` (Windows-1252, CR LF, a whole-file save). Throws FileError.
void SaveCsvFile(const std::filesystem::path& path, CsvGrid& grid);

}  // namespace zo
