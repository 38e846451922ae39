#pragma once
// "Player Bio Import" (ZoImportPlayerBioData): the league folder's roster text files; a click
// on one imports it at once in the chosen text format and tells how many players it matched.
// Built once by the tools window and hidden on Exit, so the format stays chosen for the run.
#include <QDialog>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class PlayerBioImportWindow : public QDialog {
  Q_OBJECT
 public:
  PlayerBioImportWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  QListWidget* TextFile() const { return files_; }
  QRadioButton* StatOption(int index) const { return index == 1 ? pro_ : college_; }
  // Reads the league folder's file list again.
  void RefreshFiles();
  // Imports the named file of the league folder and tells the outcome.
  void ImportFile(const QString& name);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  Session& s_;
  Desktop& desktop_;
  QListWidget* files_ = nullptr;
  QRadioButton* pro_ = nullptr;
  QRadioButton* college_ = nullptr;
};

}  // namespace zo::ui
