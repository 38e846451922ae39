#pragma once
// ZOIMPORTCOACHES, "Import Coaches": the coach files of a folder, imported into their teams
// one by double-click or all at once (teams/CoachImport.h does the work).
#include <QDialog>

#include "ui/app/WindowDeclarations.h"

namespace zo {
struct CoachImportResult;
}

namespace zo::ui {

class FolderChooser;

class ImportCoachesWindow : public QDialog {
  Q_OBJECT
 public:
  ImportCoachesWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The team of the window that opened this one when it shows one team (the roster or
  // game-plan window): only that team's file is then taken. 0: any team's.
  void SetShownTeam(int team) { shownTeam_ = team; }
  // Whether a file was imported since the window was shown.
  bool ImportedAny() const { return importedAny_; }

  QListWidget* Files() const { return files_; }
  FolderChooser* Chooser() const { return chooser_; }
  QPushButton* ImportAllButton() const { return importAll_; }

  // A double-click on the listed file `name`.
  void ImportOne(const QString& name);
  void ImportAll();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ReadFiles();
  void TellProblems(const CoachImportResult& r);

  Session& s_;
  Desktop& desktop_;
  FolderChooser* chooser_ = nullptr;
  QListWidget* files_ = nullptr;
  QPushButton* importAll_ = nullptr;
  int shownTeam_ = 0;
  bool importedAny_ = false;
};

// Shows the window modally, limited to `shownTeam` (0: any team). True when a file was imported.
bool ShowImportCoaches(QWidget* parent, Session& session, Desktop& desktop, int shownTeam);

}  // namespace zo::ui
