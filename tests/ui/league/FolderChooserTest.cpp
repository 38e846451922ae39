/*
 * Checks, with real folders on disk and a live event loop, that the folder chooser leaves the
 * folder it opens highlighted and inside the tree's viewport. QFileSystemModel reads folders in
 * the background, so the test opens the folder, processes events until the parent's rows are read
 * and sorted, and only then looks at the tree.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QPersistentModelIndex>
#include <QTreeView>

#include <filesystem>
#include <functional>
#include <string>

#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/FolderChooser.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Returns when done() holds or after about ms milliseconds, without saying which, so the caller
// checks the outcome. A condition that is always false makes it a plain wait.
void RunEvents(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The open folder is highlighted and in view once its branch is read, though each folder read is
// sorted only after the tree has moved to it: here the last of its parent's forty-one folders.
TEST(FolderChooser, TheOpenFolderIsInViewOnceItsBranchIsReadAndSorted) {
  test::ScopedDataRoot root("folder-chooser");
  Session session;
  test::ScriptedDesktop desktop;
  const fs::path parent = test::FreshFolder("tree");
  for (int i = 0; i < 40; ++i) fs::create_directory(parent / ("a" + std::to_string(100 + i)));
  const fs::path folder = parent / "z";
  fs::create_directory(folder);

  QWidget window;
  window.resize(600, 400);
  auto* chooser = new ui::FolderChooser(FolderWindow::ZipLeagueFiles, session, desktop, &window);
  chooser->resize(600, 400);
  window.show();
  ASSERT_TRUE(chooser->OpenFolder(QString::fromStdString(folder.string())));
  QTreeView* tree = chooser->Tree();
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_TRUE(model);
  const QModelIndex above = model->index(QString::fromStdString(parent.string()));
  // Sorting moves the row, and a plain QModelIndex would not follow it.
  const QPersistentModelIndex index = model->index(QString::fromStdString(folder.string()));
  ASSERT_TRUE(index.isValid());
  // All 41 rows can be there before they are sorted, so the wait is also for z to reach row 40,
  // after a100 to a139.
  RunEvents([&] { return model->rowCount(above) == 41 && index.row() == 40; }, 20000);
  ASSERT_EQ(index.row(), 40) << "the folder's parent was never read and sorted";
  RunEvents([] { return false; }, 300);
  EXPECT_EQ(model->filePath(tree->currentIndex()).toStdString(), folder.string());
  EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualRect(index)))
      << "the folder's row is at " << tree->visualRect(index).y() << ", the tree " << tree->viewport()->height()
      << " high";
}

}  // namespace
