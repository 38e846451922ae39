#pragma once
// The controls and answers the narration editors' dialogs share.
#include <QString>

#include "narration/TranslationEditor.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

// A button that Enter in a text box does not press of its own accord.
QPushButton* EditorCommand(QWidget* owner, const char* name, const QString& caption);
// A label with an object name, so tests and styles can find it.
QLabel* EditorCaption(QWidget* owner, const char* name, const QString& text);
// A command's beep or message, the message titled with the window's caption.
void ShowEditorFeedback(Desktop& desktop, QWidget* window, const EditorFeedback& feedback);

}  // namespace zo::ui
