#include "ui/app/ProgramDocuments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "data/Paths.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

QString ShippedDocumentsFolder() {
  const QString folder = qEnvironmentVariable("ZO_DOCS_DIR");
  if (!folder.isEmpty()) return folder;
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("docs"));
}

void OpenProgramDocument(QWidget* parent, Desktop& desktop, const QString& name, const QString& shownName) {
  // A copy in the program folder comes first; the program's own copy is the one shipped with
  // it. A file shorter than 100 bytes is no document.
  const QString folders[] = {QString::fromStdString(ProgramFolder().string()), ShippedDocumentsFolder()};
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).size() >= 100) {
      if (!desktop.OpenLocalFile(path))
        desktop.Tell(parent, "No program could be started to show " + shownName + ". Open this file yourself:\n\n" + path,
                     QStringLiteral("Unable To Open Document!"), Desktop::Icon::Warning);
      return;
    }
  }
  const QString msg = "Unable to locate " + shownName + " in " + folders[0] + " or " + folders[1];
  desktop.Tell(parent, msg, msg, Desktop::Icon::Critical);
}

}  // namespace zo::ui
