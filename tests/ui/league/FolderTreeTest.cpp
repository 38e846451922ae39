#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/FolderChooser.h"
#include "ui/league/FolderTreeRows.h"
#include "ui/league/ImportTeamIdentityWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

using ui::test::RowInView;
using ui::test::RowPlace;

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
    EXPECT_TRUE(RowInView(*w.tree, index)) << RowPlace(*w.tree, index);
  }
}

// A folder's row that runs past the tree's right edge by any amount is brought wholly into view.
// A folder's row reaches the right of its column, as wide as the widest name shown: here the
// column is set so that the row ends 0, 1, 2 and 40 pixels past the edge (a rectangle's right()
// is its last pixel, so a row that ends at the viewport's width is one pixel out). A row wider
// than the tree shows its name, at its left. The folder is the last of its parent's forty-one,
// below the first screenful, two folders under the tree's top: the tree's last row, which a
// horizontal scroll bar would cover were the tree scrolled down too little.
TEST(FolderTree, AFolderPastTheTreesEdgeByAnyAmountIsBroughtIntoView) {
  test::ScopedDataRoot root("folder-tree-edge");
  const fs::path top = test::FreshFolder("tree");
  const fs::path parent = top / "b" / "c";
  fs::create_directories(parent);
  for (int i = 0; i < 40; ++i) fs::create_directory(parent / ("a" + std::to_string(100 + i)));
  const fs::path folder = parent / "z";
  fs::create_directory(folder);
  const QString folderText = QString::fromStdString(folder.string());

  QWidget window;
  QFileSystemModel* model = nullptr;
  QTreeView* tree = ui::NewFolderTree(&window, model);
  tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // the viewport as wide whatever the rows
  tree->resize(300, 200);
  window.resize(300, 200);
  window.show();
  tree->setRootIndex(model->index(QString::fromStdString(top.string())));
  const QModelIndex above = model->index(QString::fromStdString(parent.string()));
  const QPersistentModelIndex index = ui::ScrollTreeToFolder(*tree, *model, folderText);
  ASSERT_TRUE(index.isValid());
  RunEvents([&] { return model->rowCount(above) == 41 && index.row() == 40; }, 20000);
  ASSERT_EQ(index.row(), 40) << "the folder's parent was never read and sorted";
  tree->header()->setSectionResizeMode(0, QHeaderView::Fixed);

  const auto place = [&](int past) {
    tree->header()->resizeSection(0, tree->viewport()->width() + past);
    tree->scrollToTop();
    tree->horizontalScrollBar()->setValue(0);
    RunEvents([] { return false; }, 50);
  };
  for (const int past : {0, 1, 2, 40}) {
    SCOPED_TRACE(std::to_string(past) + " px past the edge");
    place(past);
    ASSERT_EQ(tree->visualRect(index).right() - tree->viewport()->rect().right(), past);
    ASSERT_LE(tree->visualRect(index).width(), tree->viewport()->width());

    ui::ScrollTreeToFolder(*tree, *model, folderText);
    const QRect shown = tree->visualRect(index);
    EXPECT_TRUE(tree->viewport()->rect().contains(shown))
        << "the row spans " << shown.left() << ".." << shown.right() << " across, " << shown.top() << ".."
        << shown.bottom() << " down, in a tree of " << tree->viewport()->width() << " by "
        << tree->viewport()->height();
    EXPECT_EQ(model->filePath(tree->currentIndex()), folderText);
  }

  // Wider than the tree: its name in view, after the branch mark.
  place(tree->viewport()->width());
  ASSERT_GT(tree->visualRect(index).width(), tree->viewport()->width());
  ui::ScrollTreeToFolder(*tree, *model, folderText);
  const QRect shown = tree->visualRect(index);
  EXPECT_GE(shown.left(), 0);
  EXPECT_LE(shown.left(), tree->indentation());
  EXPECT_TRUE(tree->viewport()->rect().contains(QRect(shown.topLeft(), QSize(40, shown.height()))));

  // Down the same way: the tree's height set so that, scrolled to the top, the folder's row (the
  // tree's last) ends 0, 1, 2 and 40 pixels below its bottom edge.
  tree->header()->resizeSection(0, tree->viewport()->width());
  for (const int past : {0, 1, 2, 40}) {
    SCOPED_TRACE(std::to_string(past) + " px below the bottom");
    tree->scrollToTop();
    tree->horizontalScrollBar()->setValue(0);
    RunEvents([] { return false; }, 20);
    const int wanted = tree->visualRect(index).bottom() + 1 - past;
    tree->resize(tree->width(), tree->height() + wanted - tree->viewport()->height());
    window.resize(tree->size());
    RunEvents([] { return false; }, 50);
    ASSERT_EQ(tree->visualRect(index).bottom() - tree->viewport()->rect().bottom(), past);

    ui::ScrollTreeToFolder(*tree, *model, folderText);
    const QRect row = tree->visualRect(index);
    EXPECT_TRUE(tree->viewport()->rect().contains(row))
        << "the row spans " << row.top() << ".." << row.bottom() << " down in a tree " << tree->viewport()->height()
        << " high";
  }
}

}  // namespace
