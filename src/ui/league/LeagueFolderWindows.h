#pragma once
// The windows of the Utilities menu that make, copy and delete whole league folders: Create New
// Draft League, Copy Database and Delete League Folder. Each collects its choices and asks its
// questions; the work is done by core (league/LeagueFolders.h).
#include <QDialog>
#include <filesystem>
#include <string>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// ZoCreateNewDraftLeague. Kept between showings: the year, the division and team choices and
// the options stay; each showing empties the folder name and the source lists.
class DraftLeagueWindow : public QDialog {
  Q_OBJECT
 public:
  DraftLeagueWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  QLineEdit* FolderName() const { return folderName_; }
  QComboBox* YearList() const { return yearList_; }
  QRadioButton* TeamOption(int i) const { return teamOptions_[i]; }
  QComboBox* TeamFolderList() const { return teamFolders_; }
  QComboBox* DivisionsList() const { return divisions_; }
  QComboBox* TeamsList() const { return teams_; }
  QRadioButton* PlayerOption(int i) const { return playerOptions_[i]; }
  QComboBox* PlayerFolderList() const { return playerFolders_; }
  QPushButton* CreateCommand() const { return create_; }
  // Fills both source lists with the seasons folder's sub-folders, as a click on a team option does.
  void SetImportSeasonList();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Create();
  Session& s_;
  Desktop& desktop_;
  QLineEdit* folderName_ = nullptr;
  QComboBox* yearList_ = nullptr;
  QRadioButton* teamOptions_[3] = {};
  QComboBox* teamFolders_ = nullptr;
  QComboBox* divisions_ = nullptr;
  QComboBox* teams_ = nullptr;
  QRadioButton* playerOptions_[2] = {};
  QComboBox* playerFolders_ = nullptr;
  QPushButton* create_ = nullptr;
};

// ZOCOPYDATABASE: the active league copied into the folder typed, which becomes the active league.
class CopyDatabaseWindow : public QDialog {
  Q_OBJECT
 public:
  CopyDatabaseWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  QLineEdit* Target() const { return target_; }
  QPushButton* CopyCommand() const { return copy_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Copy();
  Session& s_;
  Desktop& desktop_;
  QLabel* current_ = nullptr;
  QLineEdit* target_ = nullptr;
  QPushButton* copy_ = nullptr;
};

// ZoDeleteLeagueFolders: the seasons folder's tree; the folder opened by a double click is the
// one "Delete Highlighted Folder" deletes, after two questions.
class DeleteLeagueFolderWindow : public QDialog {
  Q_OBJECT
 public:
  DeleteLeagueFolderWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  QTreeView* Folders() const { return tree_; }
  QPushButton* DeleteCommand() const { return delete_; }
  // The folder a double click opened (the seasons folder until one is).
  const std::filesystem::path& OpenedFolder() const { return opened_; }
  void OpenFolder(const std::filesystem::path& folder);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Delete();
  Session& s_;
  Desktop& desktop_;
  QFileSystemModel* model_ = nullptr;
  QTreeView* tree_ = nullptr;
  QLabel* openedLabel_ = nullptr;
  QPushButton* delete_ = nullptr;
  std::filesystem::path opened_;
};

}  // namespace zo::ui
