// The tools window's archive builders, offscreen, on fixture folders: the rookies file and its
// count, the player catalog and its name corrections, the history collection with its report,
// and the preview spreadsheet; each button's question and closing message, and that the open
// league's files are left as they were.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "devtools/DevPaths.h"
#include "devtools/HistoryCollection.h"
#include "devtools/PlayerCatalog.h"
#include "devtools/Rookies.h"
#include "reports/ReportOutput.h"
#include "season/SeasonRunner.h"
#include "session/Session.h"
#include "support/SeasonArchives.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/devtools/DeveloperToolsWindow.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDesktop;

// Takes the place of the report window. ShowReportWindow reads the league's report file at the
// moment of the call, so `lines` holds the text as it stood when the report was shown, and `shown`
// tells a test whether that happened once, twice or not at all. The other callbacks are dropped.
class FakePresenter : public ReportPresenter {
 public:
  explicit FakePresenter(Session& s) : s_(s) {}
  void ShowReportWindow() override { lines = ReadReportLines(ReportFilePath(s_.league)); ++shown; }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  int shown = 0;
  std::vector<std::string> lines;

 private:
  // Held by reference, so the session has to outlive the presenter.
  Session& s_;
};

// Member order matters here. `s` refers to the object `session` owns and so must follow it; the
// window is given a raw pointer to the presenter, and being declared after it is destroyed before
// it.
struct Fixture {
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 8, .seasonYear = 2010});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  ScriptedDesktop desktop;
  std::unique_ptr<FakePresenter> presenter;
  std::unique_ptr<ui::DeveloperToolsWindow> window;
  DevPaths paths;
  std::string playerBytes;

  Fixture() {
    std::vector<std::string> notes;
    // An empty string means the league opened. EXPECT is used because GoogleTest's ASSERT macros
    // return from the function, which a constructor does not allow.
    EXPECT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
    LoadPlayerDatabase(s.league);
    // The history test looks for its output folders under this same 1953, so the two have to
    // change together.
    s.settings.EditionYear = 1953;
    // Reports shown in the report window.
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
    presenter = std::make_unique<FakePresenter>(s);
    window = std::make_unique<ui::DeveloperToolsWindow>(s, desktop);
    window->SetReports(presenter.get());
    const fs::path root = test::FreshFolder("h-arch-dev");
    paths = DefaultDevPaths(root, root / "program");
    // The rookies test copies its built file into this folder, so it has to exist beforehand.
    fs::create_directories(paths.ProgramFolder);
    window->SetPaths(paths);
    // 1950 and 1952 archives; 1951 missing.
    test::WriteTestArchive(paths.ArchivesFolder, 1950, "", test::DozenPlayers("A"));
    // The dozen of 1950 come back in 1952 aged 24, joined by one new player. That gives 12 + 13 =
    // 25 player years but 13 different players, and both totals appear in the tests below.
    std::vector<PlayerRecord> later = test::DozenPlayers("A");
    for (PlayerRecord& p : later) p.Age = 24;
    later.push_back(test::ArchivePlayer("Rook", "Ie", 1, 40));
    test::WriteTestArchive(paths.ArchivesFolder, 1952, "", later);
    // Read last, once the league is open and the archives are written, so LeagueUntouched measures
    // just what the button clicks do.
    playerBytes = ReadWholeFile(ResolveInFolder(s.league.LeagueFolder, "ZOPLAYER"));
  }
  // Qt ignores click() on a disabled button, so without the enabled check a test could pass or
  // fail for the wrong reason. An ASSERT in here leaves Click alone; the calling test carries on.
  void Click(const char* name) {
    QPushButton* b = window->Button(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
  }
  // The messages pile up over a test, so this is the newest one, or an empty string before the
  // first.
  std::string Told() const { return desktop.told.empty() ? "" : desktop.told.back().toStdString(); }
  // Compares the player file byte for byte with the copy taken at the end of the constructor.
  void LeagueUntouched() const {
    EXPECT_EQ(ReadWholeFile(ResolveInFolder(s.league.LeagueFolder, "ZOPLAYER")), playerBytes);
  }
};

TEST(ArchiveBuildersWindow, RookiesAreBuiltAndCounted) {
  Fixture f;
  // The question comes up during the click, so its answer has to be queued first. On No the
  // question is recorded, but nothing is told and no file appears.
  f.desktop.Answer(false);
  f.Click("CreateRookiesCommand");
  EXPECT_EQ(f.desktop.asked, std::vector<QString>{QStringLiteral("Create ROOKIES?")});
  EXPECT_TRUE(f.desktop.told.empty());
  EXPECT_FALSE(fs::exists(RookiesWorkFolder(f.paths) / kRookiesFile));

  f.desktop.Answer(true);
  f.Click("CreateRookiesCommand");
  // 12 players from 1950 and the one newcomer of 1952 make 13. The missing 1951 archive is listed
  // as passed over and does not stop the run.
  EXPECT_TRUE(f.Told().starts_with("Done!  13\n\nPassed over:\nZO1951.zip is missing")) << f.Told();
  const fs::path built = RookiesWorkFolder(f.paths) / kRookiesFile;
  ASSERT_TRUE(fs::exists(built));
  // A record takes 1500 bytes, so 13 rookies make a file of 19500.
  EXPECT_EQ(fs::file_size(built), 13u * 1500u);
  EXPECT_EQ(f.window->Button("CreateZRPlayerCatalogCommand")->text(), QStringLiteral("\\ZO1952"))
      << "the last archive read";
  f.LeagueUntouched();

  // "Count!" reads the program folder's copy.
  fs::copy_file(built, f.paths.ProgramFolder / kRookiesFile);
  struct Case {
    const char* text;
    const char* told;
  };
  // The two archive years split the 13 rookies into 12 and 1. A year with no rookies and text that
  // is not a number both count 0, and the blank before the figure is part of the message.
  for (const Case c : {Case{"1979", " 0"}, Case{"1950", " 12"}, Case{"1952", " 1"}, Case{"abc", " 0"}}) {
    f.window->findChild<QLineEdit*>("RookieYearText")->setText(c.text);
    f.Click("CountRookiesCommand");
    EXPECT_EQ(f.Told(), c.told) << c.text;
  }
}

// The steps share one fixture and build on each other: the history collection needs the catalog
// written by the first click, as the last test of this file shows.
TEST(ArchiveBuildersWindow, CatalogThenCorrectionsThenHistoryCollection) {
  Fixture f;
  f.desktop.Answer(true);
  f.Click("CreateZRPlayerCatalogCommand");
  EXPECT_EQ(f.desktop.asked.back(), QStringLiteral("Create Catalog?"));
  const fs::path catalog = PlayerCatalogPath(f.paths);
  // Counts player years, not players: 12 from 1950 plus 13 from 1952.
  EXPECT_TRUE(f.Told().starts_with("Done!  25 Player year entries in " + catalog.string() + "\n\nPassed over:"))
      << f.Told();
  // Unlike after the rookies run, the button ends with its own caption again.
  EXPECT_EQ(f.window->Button("CreateZRPlayerCatalogCommand")->text(), QString::fromLatin1(kCatalogButtonCaption));
  EXPECT_EQ(fs::file_size(catalog), 25u * 1500u);

  f.Click("CorrectCatalogNamesCommand");
  EXPECT_EQ(f.Told(), "Done!");

  f.desktop.Answer(true);
  f.Click("CreateCareerSlicesCommand");
  EXPECT_EQ(f.desktop.asked.back(), QStringLiteral("Create Basketball History Collection?"));
  // Each of the twelve played 1950 and 1952; "Rook" one season of 40 games.
  EXPECT_EQ(f.Told(), "Done: 13 Players!");
  EXPECT_EQ(f.presenter->shown, 1);
  ASSERT_GE(f.presenter->lines.size(), 2u);
  EXPECT_EQ(f.presenter->lines[0], "Duplicate Names!");
  const fs::path main = HistoryCollectionFolder(f.paths.SeasonsFolder, 1953) / "ZOPlayer";
  // The catalog's 25 player years have become 13 records, one for each player.
  EXPECT_EQ(fs::file_size(main), 13u * 1500u);
  // 1950 and 1952 fall in the same decade, so its folder holds all 13 players as well.
  EXPECT_EQ(fs::file_size(HistoryDecadeFolder(f.paths.SeasonsFolder, 1953, 1950) / "ZOPlayer"), 13u * 1500u);
  f.LeagueUntouched();

  f.Click("Command1");
  std::string folder = f.s.league.LeagueFolder;
  EXPECT_EQ(f.Told(), "DONE: CSV report in SEASON folder: \r\r" + folder);
  const std::string csv = ReadWholeFile(fs::path(folder) / kPreviewFile);
  EXPECT_TRUE(csv.starts_with("LastName,First Name,Team,Pos,Debut,Year-Avg,College\r\n")) << csv.substr(0, 80);
  // One line end for the heading and one for each player in the league, so a skipped player or a
  // stray line break changes the count.
  EXPECT_EQ(static_cast<long long>(std::count(csv.begin(), csv.end(), '\n')), 1 + f.s.league.PlayerCount);
  f.LeagueUntouched();
}

// The question is answered Yes, so what stops the run is the absent catalog: the message names it
// and no report is shown.
TEST(ArchiveBuildersWindow, HistoryWithoutACatalogSaysSo) {
  Fixture f;
  f.desktop.Answer(true);
  f.Click("CreateCareerSlicesCommand");
  EXPECT_TRUE(f.Told().starts_with("The player catalog ")) << f.Told();
  EXPECT_EQ(f.presenter->shown, 0);
}

}  // namespace
}  // namespace zo
