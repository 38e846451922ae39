#pragma once
// ZOENCADD, "Add Data To Encyclopedia": whole seasons appended to the current encyclopedia from
// season folders. A folder tree that starts at the seasons folder, the list of the sub-folders
// of the folder chosen in it (several can be selected), the seasons already present, and the
// data options. The add itself is reports/Encyclopedia.h's `AddDataToEncyclopedia`: the
// season folders are only read.
#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "reports/Encyclopedia.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// The encyclopedia commands' questions and notices through the desktop's message boxes.
class EncyclopediaDesktopPrompt : public EncyclopediaPrompt {
 public:
  EncyclopediaDesktopPrompt(Desktop& desktop, QWidget* parent) : desktop_(desktop), parent_(parent) {}
  bool Ask(const std::string& text, const std::string& title, bool critical) override;
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override;

 private:
  Desktop& desktop_;
  QWidget* parent_;
};

// The progress of a pass over the encyclopedia files: a window-modal progress window with
// Cancel, made when the pass first reports and shown only when it lasts.
EncyclopediaProgress MakeEncyclopediaProgress(QWidget* parent, const QString& label);

// What the add window asks of the encyclopedia window.
struct EncyclopediaAddHooks {
  // Rebuilds the encyclopedia window's season list and gives the new marks.
  std::function<const EncyclopediaMarks&()> rebuildSeasons;
  // The encyclopedia was emptied first: its main grid is cleared.
  std::function<void()> emptied;
  // The encyclopedia's current marks.
  std::function<const EncyclopediaMarks&()> marks;
};

class EncyclopediaAddWindow : public QDialog {
  Q_OBJECT
 public:
  EncyclopediaAddWindow(Session& session, Desktop& desktop, EncyclopediaAddHooks hooks, QWidget* parent = nullptr);

  // Each showing: the captions name the current encyclopedia, the seasons present are listed.
  void Activate();
  // Lists the sub-folders of `folder` (and shows it in the tree), none selected.
  void ShowFolder(const QString& folder);

  // The user's inputs, also for tests.
  void SelectAllSeasons();
  void DeselectAllSeasons();
  void PressAddData();
  void PressCancel();

  QListWidget* FolderList() const { return folderList_; }
  QListWidget* IncludedList() const { return includedList_; }
  QCheckBox* Check(const char* name) const;
  QPushButton* Button(const char* name) const;
  QLabel* Label(const char* name) const;
  QTreeView* FolderTree() const { return dir1_; }
  QString Folder() const { return folder_; }

 private:
  void Build();
  void FillIncludedList(const EncyclopediaMarks& marks);

  Session& s_;
  Desktop& desktop_;
  EncyclopediaAddHooks hooks_;
  NameCompletionTable completions_;
  QString folder_;                       // the folder shown in the tree
  std::vector<std::string> folderNames_;  // `FolderNames`, by list entry
  QFileSystemModel* folders_ = nullptr;
  QTreeView* dir1_ = nullptr;
  QListWidget* folderList_ = nullptr;
  QListWidget* includedList_ = nullptr;
  QCheckBox* playerDataCheck_ = nullptr;
  QCheckBox* teamDataCheck_ = nullptr;
  QCheckBox* deleteCurrentCheck_ = nullptr;
  QLabel* currentLabel_ = nullptr;
  QLabel* instructions_ = nullptr;
};

}  // namespace zo::ui
