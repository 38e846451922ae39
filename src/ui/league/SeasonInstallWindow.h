#pragma once
// ZOINSTALLFORM, "Zandor! PC Basketball Season Installation": a folder to look in, the season
// zips it holds, the name of the league folder to make, and Begin Installation, which hands the
// rest to core (league/SeasonInstall.h) and asks the overwrite question it returns.
#include <filesystem>

#include <QDialog>

#include "league/SeasonInstall.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class SeasonInstallWindow : public QDialog {
  Q_OBJECT
 public:
  SeasonInstallWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Every showing: the seasons folder shown, the name box emptied, the date box from the setting.
  void Activate();
  // The folder the zip list shows (also what the folder view moves to).
  void SetFolder(const std::filesystem::path& folder);
  const std::filesystem::path& Folder() const { return folder_; }
  void BuildZipFileList();
  // "Begin &Installation": the questions, the installation and its messages; hides the window
  // once the season is installed.
  void BeginInstall();
  // The developer's "Create CATALOG" (over the zips listed) and "Complete Install Command", on
  // the folders of the developer's paths file.
  void CreateCatalogCommand();
  void CompleteInstallCommand();

  QListWidget* ZipFileList() const { return zips_; }
  QLineEdit* NewFolderText() const { return name_; }
  QCheckBox* DisplayAllCheck() const { return all_; }
  QLabel* GameDirLabel() const { return target_; }
  const SeasonInstallResult& LastResult() const { return last_; }

 private:
  bool RemoveDateOn() const;
  void ShowTarget();
  void ShowFolderInTree();

  Session& s_;
  Desktop& desktop_;
  std::filesystem::path folder_;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QListWidget* zips_ = nullptr;
  QCheckBox* all_ = nullptr;
  QLabel* target_ = nullptr;
  QLineEdit* name_ = nullptr;
  QCheckBox* removeDate_ = nullptr;
  SeasonInstallResult last_;
  bool showPending_ = false;
};

// Shows the window modally, kept under `owner` between showings.
void ShowSeasonInstall(QWidget* owner, Session& session, Desktop& desktop);
// The same window opened modally without waiting for it (the first start of an edition).
SeasonInstallWindow* OpenSeasonInstall(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
