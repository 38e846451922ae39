#pragma once
// ZoImportPlayer: players of a team of another league folder copied into a team of the active
// league (teams/PlayerImport.h). Opened by the transactions window's "Import Player" and the
// roster window's "Import Players", each after checking the team has a free slot.
#include <QDialog>
#include <memory>

#include "teams/PlayerImport.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

class ImportPlayerDialog : public QDialog {
  Q_OBJECT
 public:
  ImportPlayerDialog(Session& session, Desktop& desktop, int side, int team, QWidget* parent = nullptr);
  ~ImportPlayerDialog() override;

  PlayerImport& import() { return *import_; }
  // Shows `folder` in the folder list and its teams (the window starts on the seasons folder).
  void ShowFolder(const QString& folder);

  QTreeView* FolderList() const { return folders_; }
  QListWidget* TeamList() const { return teams_; }
  QListWidget* PlayerList() const { return players_; }

  void TeamClicked(int row);
  void ImportClicked();

 private:
  void Browse(const QString& folder);

  Session& s_;
  Desktop& desktop_;
  std::unique_ptr<RosterPrompt> prompt_;
  std::unique_ptr<PlayerImport> import_;
  QFileSystemModel* model_ = nullptr;
  QTreeView* folders_ = nullptr;
  QListWidget* teams_ = nullptr;
  QListWidget* players_ = nullptr;
};

// Shows the import window modally for `team` of block `side`; returns when it is closed.
void ShowImportPlayer(QWidget* owner, Session& session, Desktop& desktop, int side, int team);

}  // namespace zo::ui
