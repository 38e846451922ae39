// The team identity import window as a user meets it: the seasons folder first, a league's
// folder opened, the question, and No changing nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/league/ImportTeamIdentityWindow.h"

using namespace zo;
namespace fs = std::filesystem;

TEST(ImportTeamIdentityWindow, OpensOnTheSeasonsFolderAndImportsOnYesOnly) {
  auto s = std::make_unique<Session>();
  test::TestLeague ours = test::BuildTestLeague({.teams = 2, .playersPerTeam = 4});
  // Another seed makes this league's contents differ from ours, though both have two teams of four
  // players.
  test::TestLeague theirs = test::BuildTestLeague({.teams = 2, .playersPerTeam = 4, .seed = 3});
  test::ScriptedDesktop desktop;
  // The other league names our first team's city with another nickname.
  {
    // These two sessions serve only to prepare the files and end with the block; the session under
    // test opens its league afterwards.
    auto other = std::make_unique<Session>();
    test::OpenTestLeague(*other, theirs);
    LoadTeams(other->league);
    auto mine = std::make_unique<Session>();
    test::OpenTestLeague(*mine, ours);
    LoadTeams(mine->league);
    LoadTeam(*other, 1, theirs.teams[0]);
    TeamRecord& t = other->league.TeamTable[static_cast<std::size_t>(theirs.teams[0])];
    // From here both first teams have the same city and differ in nickname, so the nickname read
    // at the end tells whether the import took place.
    t.City = mine->league.TeamTable[static_cast<std::size_t>(ours.teams[0])].City;
    t.Nickname = "Imported";
    // The change must be on disk, because the window is given the other league's folder and not
    // this session.
    ASSERT_TRUE(SaveTeam(*other, 1, theirs.teams[0]).saved());
  }
  ui::MainWindow main(*s, desktop);
  test::OpenTestLeague(*s, ours);
  LoadTeams(s->league);
  fs::create_directories(DataRoot() / "Seasons");
  // Taken before any import, to be compared byte for byte after the No.
  const std::string teamsBefore = test::LeagueFileBytes(ours, "ZOTEAMS");
  QAction* entry = main.MenuCommand("ImportTeamColorsEtc");
  ASSERT_TRUE(entry && entry->isEnabled());

  // No comes first, while the team file is still untouched; after the Yes there would be nothing
  // unchanged to compare with.
  for (bool yes : {false, true}) {
    test::WhenShown<ui::ImportTeamIdentityWindow>([&](ui::ImportTeamIdentityWindow& w) {
      EXPECT_EQ(w.windowTitle(), "Import Team Colors, Nicknames and Logos");
      EXPECT_EQ(w.CurrentLeague()->text(), QString::fromStdString(" " + s->league.LeagueFolder + " "));
      EXPECT_EQ(w.Folder(), QDir::cleanPath(QString::fromStdString((DataRoot() / "Seasons").string())));
      // The window starts on the seasons folder, and the other league lies elsewhere, so its
      // folder is opened by path.
      w.OpenFolder(QString::fromStdString(theirs.folder.string()));
      if (yes && qEnvironmentVariableIsSet("ZO_COACH_SCREENSHOTS")) {
        QEventLoop settle;
        QTimer::singleShot(400, &settle, &QEventLoop::quit);
        settle.exec();
        w.grab().save(QDir(qEnvironmentVariable("ZO_COACH_SCREENSHOTS")).filePath("import-identity.png"));
      }
      // Queued before the click, which asks the question and needs the answer at once.
      desktop.Answer(yes);
      w.findChild<QPushButton*>("Command2")->click();
      ASSERT_FALSE(desktop.askedDefaultNo.empty());
      EXPECT_EQ(desktop.askedDefaultNo.back(),
                QString::fromStdString("Import from " + QDir::cleanPath(QString::fromStdString(theirs.folder.string())).toStdString()));
      EXPECT_EQ(w.isVisible(), !yes);  // No keeps the window open
    });
    entry->trigger();
    if (!yes) { EXPECT_EQ(test::LeagueFileBytes(ours, "ZOTEAMS"), teamsBefore); }
  }
  // A new session reads the league from its files, so the nickname is shown to be saved and not
  // merely changed in the first session's memory.
  auto after = std::make_unique<Session>();
  test::OpenTestLeague(*after, ours);
  LoadTeams(after->league);
  EXPECT_EQ(RTrim(after->league.TeamTable[static_cast<std::size_t>(ours.teams[0])].Nickname), "Imported");
}
