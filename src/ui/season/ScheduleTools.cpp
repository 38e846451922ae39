#include "ui/season/ScheduleTools.h"

#include <QAction>
#include <QMenu>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "season/ScheduleCsv.h"
#include "ui/app/Desktop.h"
#include "ui/reports/CsvExportDialog.h"
#include "ui/season/ComputerScheduleDialog.h"
#include "ui/season/NewScheduleDialog.h"

namespace zo::ui {

bool ImportCsvScheduleCommand(QWidget* parent, Desktop& desktop, Session& session) {
  desktop.Tell(parent, QString::fromLatin1(kScheduleImportFormatNote), QStringLiteral("Import CSV Schedule"),
               Desktop::Icon::Information);
  const QString file =
      desktop.ChooseOpenFile(parent, QStringLiteral("Import CSV Schedule"), QString::fromStdString(session.league.LeagueFolder),
                             QStringLiteral("Schedules (*.csv *.txt)"));
  if (file.isEmpty()) return false;
  const QString question = QString::fromStdString(ImportQuestion(file.toStdString()));
  if (!desktop.Ask(parent, question, question)) return false;
  const ScheduleImportResult result = ImportCsvSchedule(session.league, file.toStdString(), session.rng());
  QString text = QString::fromStdString(result.Message);
  for (const auto& note : result.Notes) text += QStringLiteral("\n") + QString::fromStdString(note);
  desktop.Tell(parent, text, QStringLiteral("Import CSV Schedule"),
               result.Imported ? Desktop::Icon::Information : Desktop::Icon::Warning);
  return result.Imported;
}

bool ExportCsvScheduleCommand(QWidget* parent, Desktop& desktop, Session& session) {
  CsvGrid grid = ScheduleExportGrid(session.league);
  return ExportGridAsCsv(parent, desktop, session.league.LeagueFolder, grid);
}

void AddScheduleTools(QMenu* menu, QWidget* parent, Desktop& desktop, Session& session,
                      std::function<void(bool written)> changed) {
  auto add = [&](const char* name, const char* caption, std::function<bool()> run) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, menu, [run = std::move(run), changed] {
      const bool written = run();
      if (changed) changed(written);
    });
  };
  auto nameDialog = [parent, &desktop, &session](ScheduleNameMode mode) {
    NewScheduleDialog dialog(session, desktop, mode, parent);
    return dialog.exec() == QDialog::Accepted;
  };
  add("EditScheduleNameMenu", "Edit Schedule Name", [nameDialog] { return nameDialog(ScheduleNameMode::Modify); });
  add("CreateNewBlanScheduleMenu", "Create New Blank Schedule", [nameDialog] { return nameDialog(ScheduleNameMode::New); });
  add("COMPUTERGENERATESCHEDULE", "Computer Generate Schedule", [parent, &desktop, &session] {
    // The table is saved first, as the generator's Cancel saves it too.
    try {
      SaveSchedule(session.league, session.rng());
    } catch (const FileError& e) {
      desktop.Tell(parent, QStringLiteral("The schedule could not be saved.\n\n") + e.what(),
                   QStringLiteral("Computer Generate Schedule"), Desktop::Icon::Critical);
      return false;
    }
    ComputerScheduleDialog dialog(session, desktop, parent);
    dialog.exec();
    try {
      for (const auto& note : LoadSchedule(session.league, session.rng()))
        desktop.Tell(parent, QString::fromStdString(note), QStringLiteral("Computer Generate Schedule"),
                     Desktop::Icon::Warning);
    } catch (const FileError& e) {
      desktop.Tell(parent, QStringLiteral("The schedule could not be loaded.\n\n") + e.what(),
                   QStringLiteral("Computer Generate Schedule"), Desktop::Icon::Critical);
    }
    return true;
  });
  add("ImportCsvSchedule", "Import .csv Schedule", [parent, &desktop, &session] {
    return ImportCsvScheduleCommand(parent, desktop, session);
  });
  add("ExportCsvSchedule", "Export .csv Schedule", [parent, &desktop, &session] {
    ExportCsvScheduleCommand(parent, desktop, session);
    return false;
  });
}

}  // namespace zo::ui
