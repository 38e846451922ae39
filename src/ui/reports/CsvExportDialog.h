#pragma once
// ZoCsv, "Save CSV As File": saves a grid that another window hands over as a comma-separated
// file. The caller fills a CsvGrid (rows, columns, widths, cells; row 0 the titles when it has
// them) and calls ExportGridAsCsv, which asks for the file in the league folder, asks before
// replacing a file that is not empty, and writes it.
#include <string>

#include "data/CsvExport.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

// True when the file was written; false when the user cancelled or the write failed (the user
// has then been told, and any file of that name is as it was).
bool ExportGridAsCsv(QWidget* parent, Desktop& desktop, const std::string& leagueFolder, CsvGrid& grid);

}  // namespace zo::ui
