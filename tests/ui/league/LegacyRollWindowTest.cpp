// The Legacy Roll Tool on a small test league: its captions and choices, the real rookies'
// season and state, the two missing-file messages, No at the question, a roll through the
// window with its progress (and a Cancel part-way), the roll from a playoff folder, and the
// window opened from the main window's bar.
#include "ui/league/LegacyRollWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "../CaptionTable.h"
#include "../app/ScriptedDesktop.h"
#include "data/DataFolders.h"
#include "data/EraTable.h"
#include "data/FictionNames.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;

// Maps each file's path, relative to the folder, to its whole contents, subfolders included.
// Comparing two such maps shows a file added, removed, renamed or changed by even one byte.
// Directories themselves are not recorded, so an empty one would go unnoticed.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = ReadWholeFile(e.path());
  return out;
}

// A started session on an unplayed four-team league, and the window over it.
struct RollWindowLeague {
  // The order of the members is needed: the reference s is bound to the session declared just
  // above it, and the window comes after the session and the desktop it uses, so it is destroyed
  // before them.
  TestLeague league = BuildTestLeague({.teams = 4, .playersPerTeam = 8, .seed = 2});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  ScriptedDesktop desktop;
  std::unique_ptr<ui::LegacyRollWindow> window;
  int changes = 0, dashboards = 0;

  RollWindowLeague() {
    // The answer is a problem text, empty when both era tables loaded.
    const std::string problem = LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
    EXPECT_EQ(problem, "");
    LoadFictionNameLists(s.fictionNames);
    OpenTestLeague(s, league);
    LoadTeams(s.league);
    LoadSchedule(s.league, s.rng());
    window = std::make_unique<ui::LegacyRollWindow>(s, desktop);
    // Both hooks capture this, so the fixture has to stay where it was built; a copy or a move
    // would leave them counting in the old object.
    window->SetHooks({.leagueChanged = [this] { ++changes; }, .dashboard = [this] { ++dashboards; }});
    // Activate reads the league into the controls, so it comes after the teams and the schedule
    // are loaded and before the window is seen.
    window->Activate();
    window->show();
  }
  template <class T>
  T* Get(const char* name) const {
    // Gives null when no child has both this name and this type. Callers use the result directly,
    // so a renamed control stops the test at once.
    return window->findChild<T*>(name);
  }
  void Roll() { Get<QPushButton>("RollCommand")->click(); }
  void ChooseFictional() { Get<QRadioButton>("RookieOption0")->setChecked(true); }
  // The folder the next season should get: a sibling of the league's own folder with "-002" added,
  // so a league in "Test" rolls into "Test-002".
  fs::path Next() const { return league.folder.parent_path() / (league.folder.filename().string() + "-002"); }
};

TEST(LegacyRollWindow, CaptionsAndChoicesAtTheFirstShowing) {
  RollWindowLeague f;
  ui::LegacyRollWindow& w = *f.window;
  EXPECT_EQ(w.objectName(), "ZoLegacyLeague");
  EXPECT_EQ(w.windowTitle(), "Legacy Roll Tool");
  ExpectCaptions(&w, {{"DescriptionLabel",
                       "The Legacy Roll Tool creates a new league folder for the next season. Existing players are "
                       "aged one year forward, players are removed based on your preferences, rookies are created, a "
                       "new draft order is setup, and a new schedule is generated."},
                      {"SeasonNotFinishedLabel", "Current Season Not Complete!"},
                      {"Frame1", "Legacy Roll Preferences"},
                      {"RetirePlayersCheck", "Retire Players"},
                      {"Frame2", "Rookie Free Agents"},
                      {"RookieOption0", "Create Fictional Rookies"},
                      {"RookieOption1", "Add Real Rookies From 2011-12"},
                      {"RookieEstimateLabel", "Estimated Rookies:"},
                      {"Label4", "Rookie Free Agent Draft Rounds:"},
                      {"RollCommand", "Roll To New Year!"},
                      {"ExitCommand", "Cancel"}});
  auto* rounds = f.Get<QComboBox>("DraftRoundsList");
  ASSERT_EQ(rounds->count(), 11);
  EXPECT_EQ(rounds->itemText(0), "---------");
  EXPECT_EQ(rounds->itemText(1), " 1");
  EXPECT_EQ(rounds->itemText(10), " 10");
  // The row number is the number of draft rounds: the dashes in row 0 stand for none, and row 5
  // gives the 5 that Options reports below.
  EXPECT_EQ(rounds->currentIndex(), 5);
  EXPECT_TRUE(f.Get<QCheckBox>("RetirePlayersCheck")->isChecked());
  EXPECT_TRUE(f.Get<QRadioButton>("RookieOption1")->isChecked());
  EXPECT_TRUE(f.Get<QRadioButton>("RookieOption1")->isEnabled());
  EXPECT_TRUE(f.Get<QLabel>("SeasonNotFinishedLabel")->isVisible()) << "the schedule is unplayed";
  const LegacyRollOptions o = w.Options();
  EXPECT_TRUE(o.Season.RetirePlayers);
  EXPECT_EQ(o.Season.Rookies, RookieSource::Real);
  EXPECT_EQ(o.Season.DraftRounds, 5);

  // A league of the edition year has no real rookies to add; every game played, no warning.
  for (int t : f.league.teams) f.s.league.TeamTable[static_cast<std::size_t>(t)].SeasonYear = static_cast<std::int16_t>(f.s.settings.EditionYear);
  // The schedule table is counted from 1, so the loop runs up to and including ScheduleCount.
  for (int g = 1; g <= f.s.league.ScheduleCount; ++g) f.s.league.ScheduleTable[static_cast<std::size_t>(g)].Status = "P";
  // The tables were changed behind the window's back; it sees the new year and the played games
  // only when activated again.
  w.Activate();
  EXPECT_FALSE(f.Get<QRadioButton>("RookieOption1")->isEnabled());
  // Real rookies were chosen a moment ago. When that choice is disabled the selection has to move
  // to the fictional ones, or Options would still report a source that cannot be used.
  EXPECT_TRUE(f.Get<QRadioButton>("RookieOption0")->isChecked());
  EXPECT_EQ(w.Options().Season.Rookies, RookieSource::Fictional);
  EXPECT_FALSE(f.Get<QLabel>("SeasonNotFinishedLabel")->isVisible());
  // The label names the season after the edition year, with the closing year cut to two digits: an
  // edition year of 2024 gives 2025 and 2026, hence "2025-26".
  EXPECT_EQ(CaptionOf(&w, "RookieOption1").toStdString(),
            "Add Real Rookies From " + std::to_string(f.s.settings.EditionYear + 1) + "-" +
                std::to_string(f.s.settings.EditionYear + 2).substr(2));
}

TEST(LegacyRollWindow, TheChoicesStayBetweenShowings) {
  RollWindowLeague f;
  QWidget owner;
  ui::LegacyRollWindow* first = nullptr;
  // The timer is set before ShowLegacyRoll because that call does not return until the window
  // closes. The handler runs inside the window's own event loop and has to click Cancel to let the
  // call finish.
  QTimer::singleShot(0, [&] {
    first = qobject_cast<ui::LegacyRollWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(first, nullptr);
    // Each control is set away from its starting value (5 rounds, retirement on, real rookies), so
    // choices that had gone back to their defaults would be noticed below.
    first->findChild<QComboBox*>("DraftRoundsList")->setCurrentIndex(0);
    first->findChild<QCheckBox*>("RetirePlayersCheck")->setChecked(false);
    first->findChild<QRadioButton*>("RookieOption0")->setChecked(true);
    first->findChild<QPushButton*>("ExitCommand")->click();
  });
  EXPECT_FALSE(ui::ShowLegacyRoll(&owner, f.s, f.desktop));
  ui::LegacyRollWindow* second = nullptr;
  LegacyRollOptions kept;
  QTimer::singleShot(0, [&] {
    second = qobject_cast<ui::LegacyRollWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(second, nullptr);
    // The options are read before Cancel, while the window is still showing what it kept.
    kept = second->Options();
    second->findChild<QPushButton*>("ExitCommand")->click();
  });
  EXPECT_FALSE(ui::ShowLegacyRoll(&owner, f.s, f.desktop));
  // The same object must serve both showings; that is how the choices outlive a cancelled window.
  EXPECT_EQ(first, second);
  EXPECT_EQ(kept.Season.DraftRounds, 0);
  EXPECT_FALSE(kept.Season.RetirePlayers);
  EXPECT_EQ(kept.Season.Rookies, RookieSource::Fictional);
  EXPECT_TRUE(f.desktop.asked.empty());
}

TEST(LegacyRollWindow, MissingRookieFilesAndNoChangeNothing) {
  RollWindowLeague f;
  const auto before = FolderBytes(f.league.folder);
  const std::string program = FolderText(ProgramFolder());
  f.Roll();  // real rookies: the program ships no rookies file
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0].toStdString(), "'BasketballRookies.dat' file is missing from " + program + "!");
  EXPECT_EQ(f.desktop.titles[0], "'BasketballRookies.dat'file missing!");

  f.ChooseFictional();
  const auto names = f.s.fictionNames.FictionLastNames;
  // A list that is cut short but not empty already counts as missing. The full list was copied
  // first, because the third roll needs it to get as far as the question.
  f.s.fictionNames.FictionLastNames.resize(999);
  f.Roll();
  ASSERT_EQ(f.desktop.told.size(), 2u);
  EXPECT_EQ(f.desktop.told[1].toStdString(), "Fiction Data files are missing from " + program + "!");
  EXPECT_EQ(f.desktop.titles[1], "Fiction Data files are missing!");
  EXPECT_TRUE(f.desktop.asked.empty()) << "nothing is asked before the rookies are there";

  f.s.fictionNames.FictionLastNames = names;
  f.desktop.Answer(false);
  f.Roll();
  ASSERT_EQ(f.desktop.asked.size(), 1u);
  EXPECT_EQ(f.desktop.asked[0], "Create Season 2 for this league?");
  // Still the two messages from before: answering No adds none.
  EXPECT_EQ(f.desktop.told.size(), 2u);
  // No has to leave everything alone: the files on disk, the folder of the next season, the league
  // open in the session, the window and the change count.
  EXPECT_EQ(FolderBytes(f.league.folder), before);
  EXPECT_FALSE(fs::exists(f.Next()));
  EXPECT_EQ(f.s.league.LeagueFolder, f.league.leagueFolder);
  EXPECT_TRUE(f.window->isVisible());
  EXPECT_EQ(f.changes, 0);
}

TEST(LegacyRollWindow, RollsTheLeagueWithItsProgress) {
  RollWindowLeague f;
  f.ChooseFictional();
  // Pictures are saved only when this variable is set; it holds the beginning of their file names.
  const char* shot = std::getenv("ZO_LEGACY_ROLL_SHOT");
  if (shot) {
    // Pending events are handled first, so that the window has been laid out and painted before it
    // is grabbed.
    QApplication::processEvents();
    f.window->grab().save(QString(shot) + "-window.png");
  }
  // Cancel on the progress window part-way: nothing changes.
  const auto before = FolderBytes(f.league.folder);
  int fired = 0;
  QTimer cancel;
  cancel.setInterval(0);
  // A zero interval fires each time the roll lets events through. Ticks without a progress window
  // are not counted, because the test for null comes before the increment. The third tick that
  // finds one cancels, which puts the cancel inside the roll and not before it. The timer stops
  // itself first, so it cancels only once.
  QObject::connect(&cancel, &QTimer::timeout, [&] {
    auto* progress = f.window->findChild<QProgressDialog*>("LegacyRollProgress");
    if (!progress || ++fired < 3) return;
    cancel.stop();
    progress->cancel();
  });
  cancel.start();
  f.desktop.Answer(true);
  f.Roll();
  // Stopped here too, in case the roll ended before the third tick; a timer still running would
  // cancel the second roll.
  cancel.stop();
  EXPECT_EQ(f.window->LastResult().Outcome, LegacyRollOutcome::Cancelled) << f.window->LastResult().Message;
  EXPECT_EQ(FolderBytes(f.league.folder), before);
  EXPECT_FALSE(fs::exists(f.Next()));
  EXPECT_EQ(f.s.league.LeagueFolder, f.league.leagueFolder);
  EXPECT_TRUE(f.window->isVisible());
  EXPECT_EQ(f.changes, 0);

  // The roll to its end: the steps shown, then the message, the dashboard, the window hidden.
  std::vector<QString> captions;
  QTimer watch;
  watch.setInterval(0);
  // A caption is kept only when it differs from the last one, so ticks that see A, A, B record two
  // steps. A progress window that exists but is hidden is passed over.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* progress = f.window->findChild<QProgressDialog*>("LegacyRollProgress");
    if (!progress || !progress->isVisible()) return;
    if (captions.empty() || captions.back() != progress->labelText()) {
      captions.push_back(progress->labelText());
      if (shot && captions.size() == 3) progress->grab().save(QString(shot) + "-progress.png");
    }
  });
  watch.start();
  f.desktop.Answer(true);
  f.Roll();
  watch.stop();
  const LegacyRollResult& r = f.window->LastResult();
  // The result is checked before the rest, which describes the league after a completed roll; on a
  // failure the roll's own message is printed.
  ASSERT_EQ(r.Outcome, LegacyRollOutcome::Rolled) << r.Message;
  // A lower limit and not an exact count: the timer sees a caption only if events are handled
  // while it is up, so quick steps may be missed.
  EXPECT_GE(captions.size(), 5u) << "the progress window follows the steps";
  // The lists still hold the entry of the cancelled roll, so the last one is compared.
  EXPECT_EQ(f.desktop.asked.back(), "Create Season 2 for this league?");
  EXPECT_EQ(f.desktop.told.back(), "Season 2 is ready!");
  EXPECT_EQ(f.desktop.titles.back(), "Season 2 is ready!");
  EXPECT_EQ(f.dashboards, 1);
  // The cancelled roll had left this at 0, so the one change belongs to the finished roll.
  EXPECT_EQ(f.changes, 1);
  EXPECT_FALSE(f.window->isVisible());
  EXPECT_EQ(f.s.league.LeagueFolder, FolderText(f.Next()));
  EXPECT_TRUE(f.s.app.RebuildNews);

  // The new season asks for season 3.
  f.window->Activate();
  f.window->show();
  f.desktop.Answer(false);
  f.Roll();
  EXPECT_EQ(f.desktop.asked.back(), "Create Season 3 for this league?");
}

TEST(LegacyRollWindow, ARollFromThePlayoffFolderRollsTheRegularSeason) {
  RollWindowLeague f;
  // The playoff league is made by hand as a sibling folder holding a copy of the league's files;
  // subfolders are not copied.
  const fs::path playoffs = f.league.folder.parent_path() / (f.league.folder.filename().string() + "-Playoffs");
  fs::create_directories(playoffs);
  for (const auto& e : fs::directory_iterator(f.league.folder))
    if (e.is_regular_file()) fs::copy_file(e.path(), playoffs / e.path().filename());
  ASSERT_TRUE(OpenRecentLeague(f.s, FolderText(playoffs)).switched);
  LoadTeams(f.s.league);
  // The copied rules are those of the regular season, so playoff mode is switched on in the
  // session to match the folder.
  f.s.league.RulesRecord.PlayoffMode = 1;
  f.ChooseFictional();
  f.desktop.Answer(true);
  f.Roll();
  ASSERT_EQ(f.window->LastResult().Outcome, LegacyRollOutcome::Rolled) << f.window->LastResult().Message;
  EXPECT_EQ(f.s.league.LeagueFolder, FolderText(f.Next()));
  // Rolling the playoff folder itself would have produced a name ending in "-Playoffs-002"; the
  // new season must be numbered from the regular folder instead.
  EXPECT_FALSE(fs::exists(playoffs.parent_path() / (playoffs.filename().string() + "-002")));
  EXPECT_EQ(f.changes, 2) << "the switch, then the new season";
}

TEST(LegacyRollWindow, OpensFromTheBar) {
  RollWindowLeague f;
  // The fixture's own window is dropped, so the window found below can only be one opened from the
  // bar.
  f.window.reset();
  f.s.settings.RecentLeagues[1] = f.league.leagueFolder;
  SaveRecentLeagues(f.s.settings, f.s.league);
  ui::MainWindow main(f.s, f.desktop);
  main.show();
  main.Activate();
  QPushButton* bar = nullptr;
  for (QPushButton* b : main.findChildren<QPushButton*>())
    if (b->text() == "Legacy") bar = b;
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isEnabled());
  bool seen = false;
  // Queued before the click, which does not return while a modal window is open. If some other
  // modal window is up, it is hidden so that the click can end, and seen stays false to fail the
  // test instead of leaving it hanging.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* w = qobject_cast<ui::LegacyRollWindow*>(modal);
    if (!w) {
      if (modal) modal->hide();
      return;
    }
    seen = true;
    EXPECT_EQ(CaptionOf(w, "RookieOption1").toStdString(), "Add Real Rookies From 2011-12");
    w->findChild<QPushButton*>("ExitCommand")->click();
  });
  f.desktop.Answer(true);  // playoffs have not been played: continue
  bar->click();
  EXPECT_TRUE(seen);
  // Calling back() on an empty list is undefined, so the test stops here if nothing was asked.
  ASSERT_FALSE(f.desktop.asked.empty());
  EXPECT_EQ(f.desktop.asked.back(), "Playoffs have not been played for this league. Continue?");
}

}  // namespace
}  // namespace zo::test
