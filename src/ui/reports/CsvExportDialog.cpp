#include "ui/reports/CsvExportDialog.h"

#include "data/RecordFile.h"
#include "reports/ReportSave.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

bool ExportGridAsCsv(QWidget* parent, Desktop& desktop, const std::string& leagueFolder, CsvGrid& grid) {
  const QString caption = QStringLiteral("Save CSV As File");
  QString folder = QString::fromStdString(leagueFolder);
  for (;;) {
    const QString chosen = desktop.ChooseSaveFile(parent, caption, folder, QStringLiteral("CSV files (*.csv)"));
    if (chosen.trimmed().isEmpty()) return false;
    const fs::path path = SavePathWithExtension(chosen.toStdString(), kCsvSaveExtension);
    folder = QString::fromStdString(path.parent_path().string());
    if (SaveNameMissing(path, kCsvSaveExtension)) {
      const QString text = QStringLiteral("Please select a valid file name!");
      desktop.Tell(parent, text, text, Desktop::Icon::Warning);
      continue;
    }
    if (ExistingFileLength(path) > 0) {
      const QString text = QString::fromStdString(path.string()) + QStringLiteral(" Already Exists. Overwrite?");
      if (!desktop.Ask(parent, text, text)) continue;  // another name, or Cancel
    }
    try {
      SaveCsvFile(path, grid);
    } catch (const FileError& e) {
      desktop.Tell(
          parent,
          QStringLiteral("The file could not be written; any file of that name was left as it was.\n\n") + e.what(),
          caption, Desktop::Icon::Critical);
      return false;
    }
    return true;
  }
}

}  // namespace zo::ui
