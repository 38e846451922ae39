#pragma once
// The documents shipped with the program (the manual, the strategy guide), opened from the main
// window's and the game window's Help menus.
#include <QString>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

// The folder of the documents shipped with the program: "docs" beside the program, or the
// folder that ZO_DOCS_DIR names.
QString ShippedDocumentsFolder();

// Opens document `name` with the desktop's program for it: a copy in the program folder first,
// else the shipped one; a file under 100 bytes is no document. A missing document, or one no
// program could open, is told (`shownName` is how the messages name it).
void OpenProgramDocument(QWidget* parent, Desktop& desktop, const QString& name, const QString& shownName);

}  // namespace zo::ui
