#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QPersistentModelIndex>
#include <QTreeView>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/FolderChooser.h"
#include "ui/league/ImportTeamIdentityWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

void RunEvents(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A window showing a folder tree, and how it opens a folder in it.
struct TreeWindow {
  std::unique_ptr<QWidget> window;
  QTreeView* tree = nullptr;
  std::function<void(const QString&)> open;
};

// The open folder is highlighted and in view once its branch is read, though each folder read is
// sorted only after the tree has moved to it: here the last of its parent's forty-one folders.
TEST(FolderTree, TheOpenFolderIsInViewOnceItsBranchIsReadAndSorted) {
  test::ScopedDataRoot root("folder-tree");
  Session session;
  test::ScriptedDesktop desktop;
  const fs::path parent = test::FreshFolder("tree");
  for (int i = 0; i < 40; ++i) fs::create_directory(parent / ("a" + std::to_string(100 + i)));
  const fs::path folder = parent / "z";
  fs::create_directory(folder);

  struct Case {
    const char* name;
    std::function<TreeWindow()> make;
  };
  const Case cases[] = {
      {"the folder-choosing windows' tree",
       [&] {
         TreeWindow w;
         w.window = std::make_unique<QWidget>();
         w.window->resize(600, 400);
         auto* chooser = new ui::FolderChooser(FolderWindow::ZipLeagueFiles, session, desktop, w.window.get());
         chooser->resize(600, 400);
         w.tree = chooser->Tree();
         w.open = [chooser](const QString& f) { ASSERT_TRUE(chooser->OpenFolder(f)); };
         return w;
       }},
      {"the team identity import's tree",
       [&] {
         TreeWindow w;
         auto* window = new ui::ImportTeamIdentityWindow(session, desktop);
         w.window.reset(window);
         w.tree = window->Tree();
         w.open = [window](const QString& f) { window->OpenFolder(f); };
         return w;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TreeWindow w = c.make();
    w.window->show();
    w.open(QString::fromStdString(folder.string()));
    auto* model = qobject_cast<QFileSystemModel*>(w.tree->model());
    ASSERT_TRUE(model);
    const QModelIndex above = model->index(QString::fromStdString(parent.string()));
    const QPersistentModelIndex index = model->index(QString::fromStdString(folder.string()));
    ASSERT_TRUE(index.isValid());
    RunEvents([&] { return model->rowCount(above) == 41 && index.row() == 40; }, 20000);
    ASSERT_EQ(index.row(), 40) << "the folder's parent was never read and sorted";
    RunEvents([] { return false; }, 300);
    EXPECT_EQ(model->filePath(w.tree->currentIndex()).toStdString(), folder.string());
    EXPECT_TRUE(w.tree->viewport()->rect().contains(w.tree->visualRect(index)))
        << "the folder's row is at " << w.tree->visualRect(index).y() << ", the tree " << w.tree->viewport()->height()
        << " high";
  }
}

}  // namespace
