// The main window on a league whose player file was cut short of its rosters: the damage is told
// once when the window comes up (not again at each rebuild of the front page), no game of the
// league is started, and no roster place is emptied.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <map>
#include <string>
#include <memory>

#include "ScriptedDesktop.h"
#include "app/LeagueReopen.h"
#include "data/LeagueDamage.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecentLeagues.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "season/SeasonRunner.h"
#include "session/Session.h"
#include "session/SessionSetup.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

// The league's files by name, the kept copy of the damaged one and the commits' journal aside.
std::map<std::string, std::string> LeagueFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && !name.ends_with(".damaged") && name != "ZoCommit.jnl")
      out[name] = ReadWholeFile(e.path());
  }
  return out;
}

int Mentions(const std::vector<QString>& told, const QString& part) {
  int n = 0;
  for (const QString& t : told) n += t.count(part);
  return n;
}

// The league becomes the one the window opens: entry 1 of the recent leagues.
void MakeActive(const test::TestLeague& built) {
  auto listing = std::make_unique<Session>();
  LoadSetup(*listing);
  listing->settings.RecentLeagues[1] = built.leagueFolder;
  SaveRecentLeagues(listing->settings, listing->league);
}

}  // namespace

TEST(DamagedLeagueWindow, ACutPlayerFileIsToldOnceAndNoGameOfTheLeagueIsStarted) {
  const test::TestLeague built = test::BuildTestLeague({.teams = 4});
  MakeActive(built);
  // The rosters name players up to record 48.
  std::filesystem::resize_file(built.folder / "ZOPLAYER", 20 * PlayerRecord::kFileLength);
  const auto files = LeagueFiles(built.folder);

  auto session = std::make_unique<Session>();
  ScriptedDesktop desktop;
  ui::MainWindow window(*session, desktop);
  window.show();
  session->app.RebuildNews = true;
  window.Activate();
  const QString told = QStringLiteral("The player file ZOPLAYER of the league in ");
  EXPECT_EQ(Mentions(desktop.told, told), 1);
  EXPECT_EQ(Mentions(desktop.told, QStringLiteral("The players past record 20 are lost")), 1);
  // The front page built again, as after every window that changes the league.
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    session->app.RebuildNews = true;
    window.Activate();
  }
  EXPECT_EQ(Mentions(desktop.told, told), 1) << "told again at a rebuild";

  // A click on an upcoming game: no preview, no game; the damage told once more.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  guard.start(2000);
  const std::size_t before = desktop.told.size();
  window.PlayUpcomingGame(1);
  ASSERT_EQ(desktop.told.size(), before + 1);
  EXPECT_EQ(desktop.titles.back(), QString::fromLatin1(kLeagueFilesGoneTitle));
  EXPECT_TRUE(desktop.told.back().contains(told));
  EXPECT_FALSE(session->game.GameSessionOpen);
  // Nothing written: not a roster place emptied, nor a repair of a league opened the first time.
  EXPECT_TRUE(LeagueFiles(built.folder) == files);
}

// The player file put back while a window of the league is open: the window is closed (a message
// the user has not read yet waits for him first), then the league is opened again from its files,
// the user is told so, and its saves go on; nothing read while the file was damaged is saved.
TEST(DamagedLeagueWindow, AFilePutBackClosesTheLeaguesWindowsAndOpensItAgain) {
  const test::TestLeague built = test::BuildTestLeague({.teams = 4});
  MakeActive(built);
  {
    // Opened once whole: the repairs of a first open are made.
    auto first = std::make_unique<Session>();
    ScriptedDesktop quiet;
    ui::MainWindow opened(*first, quiet);
    first->app.RebuildNews = true;
    opened.Activate();
  }
  const std::string whole = ReadWholeFile(built.folder / "ZOPLAYER");
  std::filesystem::resize_file(built.folder / "ZOPLAYER", 20 * PlayerRecord::kFileLength);

  auto session = std::make_unique<Session>();
  ScriptedDesktop desktop;
  ui::MainWindow window(*session, desktop);
  window.show();
  session->app.RebuildNews = true;
  window.Activate();
  ASSERT_EQ(Mentions(desktop.told, QStringLiteral("The player file ZOPLAYER of the league in ")), 1);
  const int team = built.teams.back();
  LoadTeam(*session, 1, team);  // a roster window's team, read while the file is cut
  EXPECT_FALSE(window.ReopenIfPutBack()) << "opened again while the file is damaged";

  SaveWholeFile(built.folder / "ZOPLAYER", whole);
  const auto putBack = LeagueFiles(built.folder);
  EXPECT_FALSE(SaveTeam(*session, 1, team).saved()) << "saved what was read while the file was damaged";

  QMessageBox unread(QMessageBox::Warning, QStringLiteral("League files damaged"), QStringLiteral("Nothing was saved"),
                     QMessageBox::Ok, &window);
  unread.show();
  QDialog rosters(&window);
  rosters.show();
  EXPECT_FALSE(window.ReopenIfPutBack());
  EXPECT_TRUE(rosters.isVisible()) << "closed under a message not read yet";
  EXPECT_TRUE(unread.isVisible());
  unread.accept();
  EXPECT_FALSE(window.ReopenIfPutBack()) << "opened again before its windows were done";
  EXPECT_FALSE(rosters.isVisible()) << "the league's window left open";
  const std::size_t toldBefore = desktop.told.size();
  ASSERT_TRUE(window.ReopenIfPutBack());
  ASSERT_EQ(desktop.told.size(), toldBefore + 1);
  EXPECT_EQ(desktop.told.back(), QString::fromUtf8(kLeagueOpenedAgainMessage));
  EXPECT_EQ(desktop.titles.back(), QString::fromUtf8(kLeagueOpenedAgainTitle));
  EXPECT_FALSE(window.ReopenIfPutBack()) << "opened again twice";
  EXPECT_TRUE(LeagueFiles(built.folder) == putBack) << "a file written from what was read while damaged";

  EXPECT_FALSE(SaveTeam(*session, 1, team).saved()) << "the block read before the league was opened again saved";
  LoadTeam(*session, 1, team);
  EXPECT_TRUE(SaveTeam(*session, 1, team).saved());
  EXPECT_TRUE(CheckLeagueFiles(session->league));
  EXPECT_EQ(session->league.PlayerDatabase.size() > 40, true) << "the players not read again";
}
