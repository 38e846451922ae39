#pragma once
// ZoTranslationEditor, "Narrator Translation Editor": teaches the narrator how to say a word.
// The rules are in core (narration/TranslationEditor.h); this dialog shows the model's texts
// and buttons and passes the typing and clicks on. It is hidden, not destroyed, by Exit, and
// starts empty each time it is shown.
#include <QDialog>

#include "narration/TranslationEditor.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class TranslationEditorWindow : public QDialog {
  Q_OBJECT
 public:
  TranslationEditorWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  const NarratorTranslationEditor& Model() const { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refresh();
  void Answer(const EditorFeedback& feedback);

  Desktop& desktop_;
  NarratorTranslationEditor model_;
  QLineEdit* nameText_ = nullptr;
  QLineEdit* translationText_ = nullptr;
  QPushButton* nameSpeech_ = nullptr;
  QPushButton* testTranslation_ = nullptr;
  QPushButton* save_ = nullptr;
  QLabel* savedLabel_ = nullptr;
};

// The main window's "Edit Narrator Translations": shows the editor (one per owner) modally.
void ShowTranslationEditor(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
