// The main window on a league whose player file was cut short of its rosters: the damage is told
// once when the window comes up (not again at each rebuild of the front page), no game of the
// league is started, and no roster place is emptied.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <map>
#include <string>
#include <memory>

#include "ScriptedDesktop.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecentLeagues.h"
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

}  // namespace

TEST(DamagedLeagueWindow, ACutPlayerFileIsToldOnceAndNoGameOfTheLeagueIsStarted) {
  const test::TestLeague built = test::BuildTestLeague({.teams = 4});
  {
    auto listing = std::make_unique<Session>();
    LoadSetup(*listing);
    listing->settings.RecentLeagues[1] = built.leagueFolder;
    SaveRecentLeagues(listing->settings, listing->league);
  }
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
