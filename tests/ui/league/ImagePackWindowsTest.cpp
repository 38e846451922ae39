// The user zip pack windows as a user meets them: packs made for chosen teams, then listed and
// installed from the folder they were saved in.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "league/ImagePacks.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/league/FolderChooser.h"
#include "ui/league/ImagePackWindows.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Does nothing unless the variable names a folder for the pictures. The nested event loop runs for
// 400 ms so that the window is drawn before it is grabbed.
void Picture(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_COACH_SCREENSHOTS")) return;
  QEventLoop settle;
  QTimer::singleShot(400, &settle, &QEventLoop::quit);
  settle.exec();
  w.grab().save(QDir(qEnvironmentVariable("ZO_COACH_SCREENSHOTS")).filePath(QString::fromLatin1(name)));
}

// Finds a button by its visible text. A caption that no button has is recorded as a failure and
// gives null.
QPushButton* Captioned(QWidget& w, const QString& caption) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

}  // namespace

// The zip made through the first window is the one the second window lists and installs, so the
// two halves depend on their order. The steps for each window are handed to WhenShown before the
// call that opens it.
TEST(ImagePackWindows, PacksAreMadeForChosenTeamsAndInstalledFromTheirFolder) {
  auto s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 4});
  test::ScriptedDesktop desktop;
  test::OpenTestLeague(*s, league);
  CreateDataFolders(s->settings);
  LoadTeams(s->league);
  const int team = league.teams[1];
  LoadTeam(*s, 1, team);
  // The logo's name is saved with the team, and a file of that name is put in the logos folder
  // below, so the pack has a picture to take in.
  s->league.TeamTable[static_cast<std::size_t>(team)].LogoFile = "Mine.bmp";
  ASSERT_TRUE(SaveTeam(*s, 1, team).saved());
  SaveWholeFile(fs::path(s->settings.TeamLogosFolder) / "Mine.bmp", std::string_view("logo bytes"));
  const fs::path seasons = DataRoot() / "Seasons";
  // The two Tzsports-Data buttons used later go to this folder, so it is made beforehand.
  fs::create_directories(seasons);

  test::WhenShown<ui::CreateImagePacksWindow>([&](ui::CreateImagePacksWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Create User Zip Files");
    ASSERT_EQ(w.Teams()->count(), 3);
    // The description goes between the last hyphen and ".zip"; while it is empty the name ends in
    // a bare hyphen.
    EXPECT_EQ(w.Kind(0)->text(), "Basketball-Logos-.zip");
    w.Description()->setText("Classic");
    EXPECT_EQ(w.Kind(0)->text(), "Basketball-Logos-Classic.zip");
    EXPECT_EQ(w.Kind(6)->text(), "Basketball-Courts-Classic.zip");
    // Neither a team nor a kind of zip is chosen yet, and the message is about the teams: they are
    // checked first.
    w.findChild<QPushButton*>("CreateZipsCommand")->click();
    ASSERT_EQ(desktop.told.size(), 1u);
    EXPECT_EQ(desktop.told[0], "Please select one or more teams!");
    // The team's row: the list is by city.
    for (int row = 0; row < w.Teams()->count(); ++row)
      if (w.Teams()->item(row)->text().toStdString() ==
          Trim(s->league.TeamTable[static_cast<std::size_t>(team)].City))
        w.Teams()->item(row)->setSelected(true);
    // With a team selected the same click gets one check further and now asks for the kinds of
    // zip.
    w.findChild<QPushButton*>("CreateZipsCommand")->click();
    ASSERT_EQ(desktop.told.size(), 2u);
    EXPECT_EQ(desktop.told[1], "Please select zip files to create!");
    Captioned(w, "Save To Tzsports-Data\\Basketball Folder")->click();
    // The chooser gives the cleaned path with forward slashes, while the label shows it with the
    // platform's own separators.
    EXPECT_EQ(w.Chooser()->Folder(), QDir::cleanPath(Q(seasons.string())));
    EXPECT_EQ(w.FolderLabel()->text(), QDir::toNativeSeparators(QDir::cleanPath(Q(seasons.string()))));
    w.Kind(0)->setChecked(true);
    Picture(w, "create-user-zips.png");
    w.findChild<QPushButton*>("CreateZipsCommand")->click();
    ASSERT_EQ(desktop.told.size(), 3u);
    EXPECT_EQ(desktop.titles[2], "Zip Files Created!");
    // One kind is checked and one team is selected, hence a 1 in both counts.
    EXPECT_EQ(desktop.told[2], Q("Zip Files Created: 1\n\nTeams Included: 1\n\nLocation: " +
                                 QDir::cleanPath(Q(seasons.string())).toStdString()));
  });
  // The steps above are carried out during this call, so the zip can be looked for as soon as it
  // returns.
  ui::ShowCreateImagePacks(nullptr, *s, desktop);
  ASSERT_TRUE(fs::exists(seasons / "Basketball-Logos-Classic.zip"));
  // Lies beside the real pack to show that the install window leaves it out: the list must hold
  // one entry, not two.
  SaveWholeFile(seasons / "other.zip", std::string_view("not a pack"));

  // Installed over a logo of the same name.
  SaveWholeFile(fs::path(s->settings.TeamLogosFolder) / "Mine.bmp", std::string_view("older"));
  test::WhenShown<ui::InstallImagePacksWindow>([&](ui::InstallImagePacksWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Install User Zip Files");
    EXPECT_EQ(w.Packs()->count(), 0);  // empty until a folder is chosen
    // Nothing is listed or selected yet, so the click must end in the message and install nothing.
    w.findChild<QPushButton*>("InstallZipsCommand")->click();
    EXPECT_EQ(desktop.told.back(), "You must select at least one file to install!");
    Captioned(w, "Look In Tzsports-Data\\Basketball")->click();
    ASSERT_EQ(w.Packs()->count(), 1);
    EXPECT_EQ(w.Packs()->item(0)->text(), "Basketball-Logos-Classic.zip");
    w.Packs()->item(0)->setSelected(true);
    Picture(w, "install-user-zips.png");
    w.findChild<QPushButton*>("InstallZipsCommand")->click();
    EXPECT_EQ(desktop.told.back(), "Zips Installed!");
    EXPECT_EQ(desktop.titles.back(), "Zips Installed!");
  });
  ui::ShowInstallImagePacks(nullptr, *s, desktop);
  // The file held "older" just before the install, so these bytes can only have come out of the
  // pack.
  EXPECT_EQ(ReadWholeFile(fs::path(s->settings.TeamLogosFolder) / "Mine.bmp"), "logo bytes");
}

TEST(ImagePackWindows, TheUserModsMenuOpensBoth) {
  Session s;
  test::ScriptedDesktop desktop;
  ui::MainWindow main(s, desktop);
  for (const char* control : {"CreateUserImageZipFilesMenu", "InstallUserImageZipFilesMenu"}) {
    QAction* entry = main.MenuCommand(control);
    ASSERT_TRUE(entry) << control;
    EXPECT_TRUE(entry->isEnabled()) << control;
  }
  // Set only from inside the window callbacks, so each stays false if its menu entry opens no
  // window of that type.
  bool created = false, installed = false;
  // Registered before the trigger, since the window comes up while the menu command runs.
  test::WhenShown<ui::CreateImagePacksWindow>([&](ui::CreateImagePacksWindow&) { created = true; });
  main.MenuCommand("CreateUserImageZipFilesMenu")->trigger();
  test::WhenShown<ui::InstallImagePacksWindow>([&](ui::InstallImagePacksWindow&) { installed = true; });
  main.MenuCommand("InstallUserImageZipFilesMenu")->trigger();
  EXPECT_TRUE(created);
  EXPECT_TRUE(installed);
}
