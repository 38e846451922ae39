#pragma once
// The folder picker of the six folder-choosing windows: a folder tree (double-click opens a
// folder), the label of the open folder and the window's shortcut buttons, each worked out by
// league/KnownFolders.h at the click. The window reacts to FolderChanged (its lists) or, in the
// coach export location window, to FolderChosen.
#include <QGroupBox>
#include <QModelIndex>
#include <QString>
#include <utility>
#include <vector>

#include "league/KnownFolders.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// The tree of the disk's folders ("Dir1") over a model of its own (put in `model`): one column,
// no header, and a double click that opens rather than expands.
QTreeView* NewFolderTree(QWidget* parent, QFileSystemModel*& model);
// Highlights `folder` in a tree over `model`, its parents expanded, and scrolls to it; its index,
// invalid when the model has no such folder. A folder just read is sorted a moment later, its
// rows first in the order they came: sorted here first, the tree scrolls to where the folder
// stays, not to where it stood before its parent's sort.
QModelIndex ScrollTreeToFolder(QTreeView& tree, QFileSystemModel& model, const QString& folder);

class FolderChooser : public QGroupBox {
  Q_OBJECT
 public:
  FolderChooser(FolderWindow window, Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The open folder as the tree gives it: no trailing separator (except the root).
  QString Folder() const { return open_; }
  // Opens `folder` in the tree and raises FolderChanged when it differs from the open one.
  // A folder that cannot be opened leaves the tree where it was; false then.
  bool OpenFolder(const QString& folder);
  // Opens a folder of the tree as a double-click does: one that cannot be read shows
  // "Device unavailable!" and the tree stays.
  void OpenByHand(const QString& folder);

  QPushButton* Button(KnownFolder folder) const;
  QTreeView* Tree() const { return tree_; }
  QLabel* FolderLabel() const { return label_; }

  // The desktop's download folder, asked of the desktop at each click unless set here (tests).
  void SetDownloadsFolder(const QString& folder) { downloads_ = folder; downloadsSet_ = true; }

 signals:
  // The open folder changed (by a button or by hand), or a button asks the window to read it
  // again (the league button of the zip and coach import windows, every button of the mod and
  // pack windows).
  void FolderChanged(const QString& folder);
  // Hand-back windows: the folder a button chose, or "CANCEL".
  void FolderChosen(const QString& folder);

 private:
  void Pressed(const FolderButton& button);
  QString DownloadsFolder() const;
  void ShowOpen();
  void ShowInTree();

  FolderWindow window_;
  Session& s_;
  Desktop& desktop_;
  QFileSystemModel* model_ = nullptr;
  QTreeView* tree_ = nullptr;
  QLabel* label_ = nullptr;
  std::vector<std::pair<KnownFolder, QPushButton*>> buttons_;
  QString open_;
  QString downloads_;
  bool downloadsSet_ = false;
};

}  // namespace zo::ui
