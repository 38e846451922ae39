// A window that shows a folder's path is as large with a long home folder as with a short one:
// its path labels cut the path's middle out and never widen it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "data/Paths.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestLeague.h"
#include "ui/app/ActiveSeasonDialog.h"
#include "ui/app/MainWindow.h"
#include "ui/app/PathLabel.h"
#include "ui/game/GameFilmsWindows.h"
#include "ui/game/GameTeamsWindow.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/league/AddressBookWindow.h"
#include "ui/league/ImagePackWindows.h"
#include "ui/league/ImportTeamIdentityWindow.h"
#include "ui/league/LeagueFolderWindows.h"
#include "ui/league/ModToolsWindow.h"
#include "ui/league/NewLeagueDialog.h"
#include "ui/league/RulesWindow.h"
#include "ui/league/SeasonInstallWindow.h"
#include "ui/league/ZipLeagueFilesWindow.h"
#include "ui/season/ExportGamesWindow.h"
#include "ui/teams/ImportPlayerDialog.h"
#include "ui/teams/PlayerPhotosWindow.h"

namespace zo::test {
namespace {

// Checks a long path at three widths: the hint before any resize, 200 pixels, and the full text
// width plus 10. text() must return the whole path at the start, while ShownText() follows the
// label's current width.
TEST(PathLabel, ShowsWhatFitsKeepsTheWholePathAndAsksForNoMoreRoomThanItsShare) {
  // 175 characters in all: 6 for "/home/", 150 of filler, and 19 for the tail that must survive
  // the cut.
  const QString path = QStringLiteral("/home/") + QString(150, 'x') + QStringLiteral("/seasons/My League/");
  ui::PathLabel label(path);
  EXPECT_EQ(label.text(), path);
  EXPECT_LE(label.sizeHint().width(), label.fontMetrics().averageCharWidth() * ui::PathLabel::kRoomCharacters);
  // A least width below the wanted one lets a layout squeeze the label further than its hint.
  EXPECT_LT(label.minimumSizeHint().width(), label.sizeHint().width());
  label.resize(200, label.sizeHint().height());
  EXPECT_NE(label.ShownText(), path);
  EXPECT_TRUE(label.ShownText().endsWith(QStringLiteral("My League/"))) << label.ShownText().toStdString();
  EXPECT_LE(label.fontMetrics().horizontalAdvance(label.ShownText()), 200);
  // Widening again must bring back the full path, so the cut has to start from the stored text and
  // not from what was last shown.
  label.resize(label.fontMetrics().horizontalAdvance(path) + 10, label.height());
  EXPECT_EQ(label.ShownText(), path);
  // A short path asks for its own width only.
  ui::PathLabel shortOne(QStringLiteral("/tmp/a/"));
  // A plain QLabel with the same text is the yardstick, so the check holds for whatever font is in
  // use.
  EXPECT_EQ(shortOne.sizeHint().width(), QLabel(QStringLiteral("/tmp/a/")).sizeHint().width());
}

// The windows that show a path of the data folder or the league folder.
struct PathWindow {
  // Key of the window's entry in the size map. It must be unique: a repeated name would overwrite
  // an entry and break the count checked in the last test.
  const char* window;
  // Returns a new window without a parent in this table; the caller deletes it.
  std::function<QWidget*(Session&, ScriptedDesktop&)> build;
};

template <class W>
std::function<QWidget*(Session&, ScriptedDesktop&)> Make() {
  return [](Session& s, ScriptedDesktop& d) -> QWidget* { return new W(s, d); };
}

const std::vector<PathWindow>& PathWindows() {
  // Built once and shared by both measuring runs. The builders capture nothing, so each run can
  // pass its own session and desktop.
  static const std::vector<PathWindow> table = {
      {"ZOGAMEsetup", Make<ui::GamePreferencesDialog>()},
      {"ZORULESFORM", Make<ui::RulesWindow>()},
      {"ActiveSeason", Make<ui::ActiveSeasonDialog>()},
      {"ZOADDRESSBOOK", Make<ui::AddressBookWindow>()},
      {"ZipLeagueFiles", Make<ui::ZipLeagueFilesWindow>()},
      {"ZOCOPYDATABASE", Make<ui::CopyDatabaseWindow>()},
      {"DeleteLeagueFolder",
       [](Session& s, ScriptedDesktop& d) -> QWidget* {
         auto* w = new ui::DeleteLeagueFolderWindow(s, d);
         w->OpenFolder(std::filesystem::path(s.league.LeagueFolder));
         return w;
       }},
      {"ZoImportTeamColorsNicknamesLogos", Make<ui::ImportTeamIdentityWindow>()},
      {"NewLeague",
       [](Session& s, ScriptedDesktop& d) -> QWidget* {
         auto* w = new ui::NewLeagueDialog(s, d);
         w->Activate();
         return w;
       }},
      {"ZOINSTALLFORM", Make<ui::SeasonInstallWindow>()},
      {"ZOPHOTOS",
       [](Session& s, ScriptedDesktop& d) -> QWidget* { return new ui::PlayerPhotosWindow(s, d, 1, s.SideTeams[1]); }},
      {"ZOGameFilmsList", Make<ui::GameFilmsListDialog>()},
      {"ZoModTools", [](Session& s, ScriptedDesktop& d) -> QWidget* { return new ui::ModToolsWindow(s, d, nullptr); }},
      {"CreateImagePacks", Make<ui::CreateImagePacksWindow>()},
      {"InstallImagePacks", Make<ui::InstallImagePacksWindow>()},
      // Lists of league folders, a data folder's path, a heading naming the league's folder.
      {"ZoGameTeams2008", Make<ui::GameTeamsWindow>()},
      {"ZoImportPlayer",
       [](Session& s, ScriptedDesktop& d) -> QWidget* { return new ui::ImportPlayerDialog(s, d, 1, s.SideTeams[1]); }},
      {"ZOEXPORTGAMES",
       [](Session& s, ScriptedDesktop& d) -> QWidget* {
         auto* w = new ui::ExportGamesWindow(s, d);
         w->Activate();
         return w;
       }},
  };
  return table;
}

struct Sizes {
  // For CurrentLabel, `hint` holds the label's actual size and `least` stays an invalid QSize of
  // width -1, so only its first comparison tells anything.
  QSize hint, least;
};

// Each window's wanted and least size with the data root and the league at a path of about
// `length` characters.
std::map<std::string, Sizes> SizesAtPathLength(std::size_t length) {
  // In folders of 40 characters: no file name may be longer than 255.
  std::string hint;
  while (TestDataRoot().string().size() + 12 + hint.size() < length) hint += std::string(39, 'p') + '/';
  // The loop adds whole folders and may overshoot. With a 20-character data root, 160 gives four
  // folders (32 + 160 = 192) and 320 gives eight (32 + 320 = 352).
  hint += "root";
  ScopedDataRoot root(hint.c_str());
  TestLeague league = BuildTestLeague();
  const std::filesystem::path moved = root.Root() / "seasons" / "League";
  // rename does not create missing parents, so "seasons" must exist first.
  std::filesystem::create_directories(moved.parent_path());
  std::filesystem::rename(league.folder, moved);
  // Both fields must name the new place before the league is opened, the second with its closing
  // slash.
  league.folder = moved;
  league.leagueFolder = moved.string() + "/";
  Session s;
  OpenTestLeague(s, league);
  ScriptedDesktop desktop;
  std::map<std::string, Sizes> out;
  for (const PathWindow& p : PathWindows()) {
    QPointer<QWidget> w = p.build(s, desktop);
    w->show();
    // Lets pending layout and show events run, so the hints are read from a settled window.
    QApplication::processEvents();
    out[p.window] = {w->sizeHint(), w->minimumSizeHint()};
    // Goes before the next window is built, while the session and desktop it was given still live.
    delete w;
  }
  // The main window's league folder under the standings.
  ui::MainWindow main(s, desktop);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // The label's real size is taken here, after layout. If the label is not found no entry is made,
  // and the count check in the test fails.
  if (auto* current = main.findChild<QLabel*>("CurrentLabel")) out["CurrentLabel"] = {current->size(), {}};
  return out;
}

TEST(PathLabel, NoWindowGrowsWithTheLengthOfItsPaths) {
  const auto longer = SizesAtPathLength(160);
  const auto longest = SizesAtPathLength(320);
  // One more than the table, for CurrentLabel.
  ASSERT_EQ(longer.size(), PathWindows().size() + 1);
  for (const auto& [window, sizes] : longer) {
    SCOPED_TRACE(window);
    // at() throws for a window absent from the second run, so a missing entry can't pass
    // unnoticed.
    const Sizes& other = longest.at(window);
    // Only widths are compared; heights may differ between the runs.
    EXPECT_EQ(other.hint.width(), sizes.hint.width());
    EXPECT_EQ(other.least.width(), sizes.least.width());
  }
}

}  // namespace
}  // namespace zo::test
