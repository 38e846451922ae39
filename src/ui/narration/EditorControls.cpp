#include "ui/narration/EditorControls.h"

#include <QLabel>
#include <QPushButton>

#include "ui/app/Desktop.h"

namespace zo::ui {

QPushButton* EditorCommand(QWidget* owner, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, owner);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

QLabel* EditorCaption(QWidget* owner, const char* name, const QString& text) {
  auto* l = new QLabel(text, owner);
  l->setObjectName(name);
  return l;
}

void ShowEditorFeedback(Desktop& desktop, QWidget* window, const EditorFeedback& feedback) {
  if (feedback.beep) desktop.Beep();
  if (!feedback.message.empty())
    desktop.Tell(window, QString::fromStdString(feedback.message), window->windowTitle(), Desktop::Icon::Warning);
}

}  // namespace zo::ui
