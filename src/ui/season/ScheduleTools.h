#pragma once
// The schedule tools that act on the whole schedule: computer generation, the new and renamed
// schedule files, and the comma-separated import and export. The schedule window puts them on
// its Tools menu through AddScheduleTools.
#include <functional>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// Import .csv Schedule: asks for a "*.csv" or "*.txt" file (the league folder first), asks
// "Import <file> from <folder>?" and imports it; the result or the reason nothing changed is
// told. True when the schedule was replaced.
bool ImportCsvScheduleCommand(QWidget* parent, Desktop& desktop, Session& session);

// Export .csv Schedule: the schedule's month, day, visitor and home as a ".csv" file the user
// names. True when the file was written.
bool ExportCsvScheduleCommand(QWidget* parent, Desktop& desktop, Session& session);

// Adds the commands to `menu`: "Edit Schedule Name", "Create New Blank Schedule", "Computer
// Generate Schedule", "Import .csv Schedule" and "Export .csv Schedule" (object names
// EditScheduleNameMenu, CreateNewBlanScheduleMenu, COMPUTERGENERATESCHEDULE, ImportCsvSchedule,
// ExportCsvSchedule). `changed` runs after every command, so the window can redraw; its
// argument is true when the command wrote the schedule file and left the table as the file
// holds it (a cancelled dialog, a refused import and the export write nothing).
void AddScheduleTools(QMenu* menu, QWidget* parent, Desktop& desktop, Session& session,
                      std::function<void(bool written)> changed);

}  // namespace zo::ui
