#pragma once
// ZODESCRIPS, "Zandor! PC Basketball Play-By-Play": the phrase editor. The rules are in core
// (narration/PhraseEditor.h); this dialog lays out the phrase list, the 20 variant boxes, the
// variety list, the search and the phrase files of the program folder, and passes the user's
// typing and clicks on. It is hidden, not destroyed, by Save and Exit; each showing reloads
// the file in use.
#include <QDialog>
#include <array>

#include "narration/PhraseEditor.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class PhraseEditorWindow : public QDialog {
  Q_OBJECT
 public:
  PhraseEditorWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  const PhraseEditor& Model() const { return model_; }

  // Closing the window by its frame or Escape is Exit: the edits are kept.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildPhrasePanel(QWidget* owner);
  void LoadBackground();
  void ShowModel();
  void RefreshFiles();
  void FileClicked(const QString& name);
  void SaveAsClicked();
  void DeleteClicked();
  void Search();
  void Close(const EditorFeedback& feedback);
  void Answer(const EditorFeedback& feedback);

  Session& s_;
  Desktop& desktop_;
  PhraseEditor model_;
  QListWidget* phraseList_ = nullptr;
  QGroupBox* phraseFrame_ = nullptr;
  std::array<QLineEdit*, PhraseEditor::kVariants + 1> variantBoxes_{};
  std::array<QLabel*, 4> usageLabels_{};
  QComboBox* varietyList_ = nullptr;
  QLabel* sampleLabel_ = nullptr;
  QLabel* fileLabel_ = nullptr;
  QListWidget* fileList_ = nullptr;
  QGroupBox* saveAsFrame_ = nullptr;
  QLineEdit* saveAsText_ = nullptr;
  QLineEdit* searchText_ = nullptr;
  QListWidget* searchList_ = nullptr;
};

// The main window's "Play-By-Play": shows the editor (one per owner) modally.
void ShowPhraseEditor(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
