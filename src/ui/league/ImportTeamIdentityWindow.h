#pragma once
// ZoImportTeamColorsNicknamesLogos, "Import Team Colors, Nicknames and Logos": the folder of
// another league chosen in a folder tree (double-click opens a folder), then every namesake
// team's identity taken from it (league/TeamIdentityImport.h).
#include <QDialog>
#include <QString>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class ImportTeamIdentityWindow : public QDialog {
  Q_OBJECT
 public:
  ImportTeamIdentityWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The folder open in the tree, as a double-click opens it.
  QString Folder() const { return open_; }
  void OpenFolder(const QString& folder);
  void Import();
  QLabel* CurrentLeague() const { return current_; }
  QTreeView* Tree() const { return tree_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& s_;
  Desktop& desktop_;
  QLabel* current_ = nullptr;
  QLabel* openLabel_ = nullptr;
  QFileSystemModel* model_ = nullptr;
  QTreeView* tree_ = nullptr;
  QString open_;
};

void ShowImportTeamIdentity(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
