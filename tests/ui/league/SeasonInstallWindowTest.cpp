#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QPersistentModelIndex>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/ProgramStartUp.h"
#include "data/DataFolders.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ZipArchive.h"
#include "league/SeasonInstall.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/FolderTreeRows.h"
#include "ui/league/SeasonInstallWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

using ui::test::RowInView;
using ui::test::RowPlace;

// Types `text` into the box as keys, as a user does.
void Type(QWidget* box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

// A folder of downloads holding one season zip (the files of a small league) and other files.
fs::path DownloadsWithASeason() {
  const fs::path downloads = test::FreshFolder("downloads");
  const test::TestLeague season = test::BuildTestLeague({.teams = 2, .seasonYear = 2014});
  ZipWriter zip(downloads / "ZO2014 Replay 02-01-2025.zip");
  for (const auto& e : fs::directory_iterator(season.folder))
    if (e.is_regular_file()) zip.AddFile(e.path());
  zip.Write();
  SaveWholeFile(downloads / "Pictures.zip", std::string_view("x"));
  SaveWholeFile(downloads / "Readme.txt", std::string_view("x"));
  return downloads;
}

TEST(SeasonInstallWindow, InstallsTheHighlightedSeasonAndOpensItsLeague) {
  test::ScopedDataRoot root("install-window");
  auto session = std::make_unique<Session>();
  LoadProgram(*session);
  session->settings.SettingsRecord.InstallRemoveDateSuffix = 1;
  test::ScriptedDesktop desktop;
  ui::SeasonInstallWindow window(*session, desktop);
  EXPECT_EQ(window.windowTitle(), "Zandor! PC Basketball Season Installation");
  window.Activate();
  EXPECT_EQ(window.Folder(), fs::path(SeasonsFolder()));
  EXPECT_TRUE(window.findChild<QCheckBox*>("RemoveDateSuffixWhenInstallingCheck")->isChecked());

  // Nothing highlighted: nothing to install.
  window.findChild<QPushButton*>("BeginInstallCommand")->click();
  EXPECT_EQ(desktop.told.back(), "You must select a season to install!");

  const fs::path downloads = DownloadsWithASeason();
  window.SetFolder(downloads);
  ASSERT_EQ(window.ZipFileList()->count(), 1);
  window.DisplayAllCheck()->click();
  EXPECT_EQ(window.ZipFileList()->count(), 2);
  window.DisplayAllCheck()->click();
  QListWidgetItem* item = window.ZipFileList()->item(0);
  ASSERT_EQ(item->text(), "ZO2014 Replay 02-01-2025.zip");
  window.ZipFileList()->setCurrentItem(item);
  emit window.ZipFileList()->itemClicked(item);
  EXPECT_EQ(window.NewFolderText()->text(), "ZO2014 Replay");
  EXPECT_EQ(window.GameDirLabel()->text().toStdString(), FolderText(fs::path(SeasonsFolder()) / "ZO2014 Replay"));

  // Marks typed at the front go as they are typed.
  window.NewFolderText()->clear();
  Type(window.NewFolderText(), "#-My Season");
  EXPECT_EQ(window.NewFolderText()->text(), "My Season");

  window.show();
  window.findChild<QPushButton*>("BeginInstallCommand")->click();
  ASSERT_EQ(window.LastResult().Outcome, SeasonInstallOutcome::Installed) << window.LastResult().Message;
  EXPECT_EQ(desktop.told.back(), "Installation Complete!");
  EXPECT_EQ(desktop.titles.back(), "Season Installed!");
  EXPECT_FALSE(window.isVisible());
  const std::string folder = FolderText(fs::path(SeasonsFolder()) / "My Season");
  EXPECT_EQ(session->league.LeagueFolder, folder);
  League reread;
  reread.LeagueFolder = folder;
  LoadPlayerDatabase(reread);
  ASSERT_GT(reread.PlayerCount, 0);
  const PlayerRecord& p = reread.PlayerDatabase[1];
  EXPECT_EQ(Trim(p.PhotoFile), Trim(p.FirstName) + "_" + Trim(p.LastName) + ".jpg");

  // Again into the same folder: asked first, and No leaves it as it is.
  window.Activate();
  window.SetFolder(downloads);
  desktop.Answer(false);
  window.NewFolderText()->setText("My Season");
  window.ZipFileList()->setCurrentItem(window.ZipFileList()->item(0));
  window.findChild<QPushButton*>("BeginInstallCommand")->click();
  ASSERT_EQ(desktop.asked.size(), 1u);
  EXPECT_EQ(desktop.asked.back(), "Directory already exists, overwrite?");
  EXPECT_EQ(window.LastResult().Outcome, SeasonInstallOutcome::NeedsOverwrite);
}

// The tree shows the window's folder, expanded to it, highlighted and in view, once its folders are
// read, though each folder read is sorted only after the window has moved to it. Once the folder's
// parent is read, reading a folder above it again moves the tree no more.
TEST(SeasonInstallWindow, TheTreeShowsItsFolderOnceReadAndThenStaysPut) {
  test::ScopedDataRoot root("install-tree");
  auto session = std::make_unique<Session>();
  LoadProgram(*session);
  test::ScriptedDesktop desktop;
  // Last of its parent's forty-one folders, well below the tree's first screenful.
  const fs::path parent = test::FreshFolder("tree");
  for (int i = 0; i < 40; ++i) fs::create_directory(parent / ("a" + std::to_string(100 + i)));
  const fs::path folder = parent / "z";
  fs::create_directory(folder);

  ui::SeasonInstallWindow window(*session, desktop);
  auto* tree = window.findChild<QTreeView*>("Dir1");
  ASSERT_TRUE(tree);
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_TRUE(model);
  const auto runEvents = [](const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  };
  window.show();
  // Named with its trailing separator, as the seasons folder is.
  window.SetFolder(folder / "");
  const QModelIndex above = model->index(QString::fromStdString(parent.string()));
  const QPersistentModelIndex index = model->index(QString::fromStdString(folder.string()));
  ASSERT_TRUE(index.isValid());
  // Read and sorted: the folder last of its parent's.
  runEvents([&] { return model->rowCount(above) == 41 && index.row() == 40; }, 20000);
  ASSERT_EQ(model->rowCount(above), 41);
  ASSERT_EQ(index.row(), 40);
  runEvents([] { return false; }, 300);
  const auto inView = [&] { return RowInView(*tree, index); };
  EXPECT_EQ(model->filePath(tree->currentIndex()).toStdString(), folder.string());
  EXPECT_TRUE(inView()) << RowPlace(*tree, index);

  // Scrolled away by the user, the tree stays where it is when a folder above is read again.
  tree->scrollToTop();
  runEvents([] { return false; }, 100);
  ASSERT_FALSE(inView());
  emit model->directoryLoaded(QString::fromStdString(parent.parent_path().string()));
  runEvents([] { return false; }, 100);
  EXPECT_FALSE(inView());
}

// Install > Season and the first start of an edition open the window; the edition's offer is
// made once, its mark stored when the window closes.
TEST(SeasonInstallWindow, OpensFromTheInstallMenuAndOncePerEdition) {
  test::ScopedDataRoot root("install-menu");
  auto session = std::make_unique<Session>();
  test::ScriptedDesktop desktop;
  ui::MainWindow window(*session, desktop);
  const int marker = session->settings.EditionYear - 1921;
  session->settings.SettingsRecord.MediaInstallEdition = static_cast<std::uint8_t>(marker);
  session->settings.SettingsRecord.SeasonInstallEdition = static_cast<std::uint8_t>(marker - 1);
  window.show();
  window.Activate();
  auto* offered = window.findChild<ui::SeasonInstallWindow*>("ZOINSTALLFORM");
  ASSERT_TRUE(offered);
  EXPECT_TRUE(offered->isVisible());
  EXPECT_NE(session->settings.SettingsRecord.SeasonInstallEdition, marker);
  offered->findChild<QPushButton*>("Command2")->click();
  EXPECT_EQ(session->settings.SettingsRecord.SeasonInstallEdition, marker);
  session->app.RebuildNews = true;
  window.Activate();
  EXPECT_FALSE(offered->isVisible());

  QString seen;
  QTimer::singleShot(0, &window, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      seen = w->objectName();
      static_cast<QDialog*>(w)->reject();
    }
  });
  window.MenuCommand("InstallSeasonMenu")->trigger();
  EXPECT_EQ(seen, "ZOINSTALLFORM");
}

}  // namespace
