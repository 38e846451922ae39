// The tools window's season tools, offscreen: each button once on a small league, with its
// questions answered, its closing message and the check lists it shows; and the bio import
// window opened from it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "data/ReportFile.h"
#include "devtools/DevPaths.h"
#include "reports/ReportOutput.h"
#include "season/SeasonRunner.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/devtools/DeveloperToolsWindow.h"
#include "ui/devtools/PlayerBioImportWindow.h"
#include "ui/teams/DefaultRatingsDialog.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDesktop;

// Records each report shown by its kind and keeps the text of the latest one, read from the report
// file during the call. An empty `shown` means that no report window was asked for.
class ShownReports : public ReportPresenter {
 public:
  explicit ShownReports(Session& s) : s_(s) {}
  void ShowReportWindow() override {
    shown.push_back(s_.game.ReportKind.str());
    lines = ReadReportLines(ReportFilePath(s_.league));
  }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  std::vector<std::string> shown;
  std::vector<std::string> lines;

 private:
  Session& s_;
};

// Replaces any earlier file of that name. The unnamed stream closes at the end of the statement,
// so the text is fully on disk before the next click reads it.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The order of the members is needed: `s` refers to what `session` owns, `reports` is built from
// `s`, and the window, which is handed a pointer to `reports` and works with the desktop, comes
// last so that it is destroyed first.
struct ToolsWindow {
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 6, .seasonYear = 2010});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  ScriptedDesktop desktop;
  ShownReports reports{s};
  DevPaths paths;
  std::unique_ptr<ui::DeveloperToolsWindow> window;

  ToolsWindow() {
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
    LoadPlayerDatabase(s.league);
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
    paths = DefaultDevPaths(test::TestDataRoot(), test::FreshFolder("h-tools-ui-program"));
    // The cases write their input files into the program, exports and college folders, so these
    // are replaced by folders of the test's own.
    paths.ExportsFolder = test::FreshFolder("h-tools-ui-exports");
    paths.CollegeSeasonFolder = test::FreshFolder("h-tools-ui-college");
    window = std::make_unique<ui::DeveloperToolsWindow>(s, desktop);
    window->SetPaths(paths);
    window->SetReports(&reports);
  }
  // `index` counts the fixture's teams from 0, while the value found there is a team number that
  // indexes TeamTable directly. Records read from the team file start at 0 instead and need the
  // number less one.
  std::string City(int index) const {
    return Trim(s.league.TeamTable[static_cast<std::size_t>(league.teams[static_cast<std::size_t>(index)])].City);
  }
};

TEST(SeasonToolsWindow, EachToolOnceThroughItsButton) {
  struct Case {
    const char* button;
    int answers;
    // "*" accepts whatever message comes. It is used for the debut year list, whose count the next
    // test works out and checks.
    std::string told;  // the last message; empty: none
    // An empty string is not the same as "-": it expects one report whose kind is empty.
    std::string shown;  // the report kind shown; "-": no report
    // Runs after the league is open and the folders are set, but before the click. Cases that need
    // no files leave it null.
    std::function<void(ToolsWindow&)> prepare = nullptr;
  };
  const Case cases[] = {
      {"Base82StatsCommand", 1, "DONE 82 CREATE COMBOS + RESET SALARY!", "-",
       [](ToolsWindow& w) {
         // Marks both teams as having their real record, 33 wins and 33 losses, which is 66 games
         // and so short of 82. The change is written to the team file, not to the league already
         // loaded in the session.
         const fs::path file = ResolveInFolder(w.league.folder, "ZOTEAMS");
         auto teams = ReadRecords<TeamRecord>(file, TeamRecord::kFileLength, 0.5);
         for (int t : w.league.teams) {
           TeamRecord& team = teams[static_cast<std::size_t>(t - 1)];
           team.RealRecordMarker = TeamRecord::kRealRecordDone;
           team.RealWins = 33;
           team.RealLosses = 33;
         }
         SaveRecords(file, TeamRecord::kFileLength, teams);
       }},
      {"CreateComboPlayersCommand", 1, "DONE!", "-"},
      {"MissingPositionsOrHeightsCommand", 0, "", "DATA"},
      {"Command3", 0, "", "DATA"},
      {"CreateListOfPlayersThatNeedDebutYearAndCollegeCommand", 0, "*", ""},
      {"DefaultRatingsCommand", 0, "Ratings Defaulted!", "-"},
      {"DeleteCollegesCommand", 1, "DONE!", "-"},
      {"DepthChartsCommand", 1, "Depth Charts DONE!", "-"},
      {"SetTeamAndPlayerYearCommand", 0, "DONE!", "-"},
      {"ImportScheduleCommand", 0, "Schedule imported: 1 Games!", "-",
       [](ToolsWindow& w) {
         // One game between the fixture's two teams, written with their city names so that it can
         // be matched to them; the closing message therefore counts 1. The file is named for 2018
         // although the league's season is 2010.
         Write(w.paths.ProgramFolder / "ZO2018-schedule.txt",
               "Tue Oct 16 2018,7:00p," + w.City(0) + " A,," + w.City(1) + " B,,,,,\n");
       }},
      {"CollegeConferenceScheduleImportCommand", 0, "", "-",
       [](ToolsWindow& w) {
         // The college folder receives the league's own team and schedule files, so the number of
         // games to expect is the one the fixture knows.
         for (const std::string& name : {std::string("ZOTEAMS"), w.league.scheduleFile})
           fs::copy_file(ResolveInFolder(w.league.folder, name), w.paths.CollegeSeasonFolder / name);
       }},
      {"CollegeEraDataImportCommand", 0, "Done Importing Era Data!", "-",
       [](ToolsWindow& w) {
         // The data comes in two sheets, each with a heading and one row for 1993, and both are
         // written before the click.
         Write(w.paths.ExportsFolder / "CollegeEraDataA.csv",
               "a,b,c,d,e,f,g,h,i,j,k,l,m,n\n1993,,29,25,55,,5,14,,12,17,,17,\n");
         Write(w.paths.ExportsFolder / "CollegeEraDataB.csv", "a,b,c,d,e,f,g,h\n1993,,,36,13,3,7,15\n");
       }},
  };
  for (const Case& c : cases) {
    // A fresh league and window for each button, so no tool sees what an earlier one left behind.
    ToolsWindow w;
    if (c.prepare) c.prepare(w);
    for (int i = 0; i < c.answers; ++i) w.desktop.Answer(true);
    QPushButton* b = w.window->Button(c.button);
    ASSERT_NE(b, nullptr) << c.button;
    ASSERT_TRUE(b->isEnabled()) << c.button;
    b->click();
    // Together with the next check this fixes the number of questions: no queued answer is left
    // over and no extra question was asked.
    EXPECT_TRUE(w.desktop.answers.empty()) << c.button;
    EXPECT_EQ(static_cast<int>(w.desktop.asked.size()), c.answers) << c.button;
    std::string told = c.told;
    // The number of games is known once the fixture is built, so this message is made here and
    // cannot stand in the table.
    if (std::string(c.button) == "CollegeConferenceScheduleImportCommand") told = Str(w.league.scheduleGames) + " Games!";
    if (told.empty()) {
      EXPECT_TRUE(w.desktop.told.empty()) << c.button;
    } else {
      ASSERT_FALSE(w.desktop.told.empty()) << c.button;
      if (told != "*") { EXPECT_EQ(w.desktop.told.back().toStdString(), told) << c.button; }
    }
    if (c.shown == "-") EXPECT_TRUE(w.reports.shown.empty()) << c.button;
    else EXPECT_EQ(w.reports.shown, std::vector<std::string>{c.shown}) << c.button;
  }
}

TEST(SeasonToolsWindow, CheckListsAndRatingsWindowBoxes) {
  ToolsWindow w;
  // Half the players debut this season (debut year 0): the count told is the list's length.
  auto players = ReadRecords<PlayerRecord>(ResolveInFolder(w.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  int debuts = 0;
  for (const auto& roster : w.league.players)
    for (std::size_t slot = 0; slot < roster.size(); ++slot) {
      // Odd slots get debut year 0 and even slots 2001. In a roster of six those are slots 1, 3
      // and 5, so three for each team and six in all. Player numbers start at 1 and file records
      // at 0, hence the subtraction.
      players[static_cast<std::size_t>(roster[slot] - 1)].DebutYear = slot % 2 ? 0 : 2001;
      debuts += slot % 2 ? 1 : 0;
    }
  // Must be saved before the click for the tool to find the new debut years in the file.
  SaveRecords(ResolveInFolder(w.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, players);
  w.window->Button("CreateListOfPlayersThatNeedDebutYearAndCollegeCommand")->click();
  ASSERT_FALSE(w.desktop.told.empty());
  EXPECT_EQ(w.desktop.told.back().toStdString(), Str(debuts));
  // One line for each counted player and no heading, so the list's length equals the number told.
  EXPECT_EQ(static_cast<int>(w.reports.lines.size()), debuts);
  for (const std::string& line : w.reports.lines) EXPECT_TRUE(line.ends_with(",2010, null,")) << line;

  // "Default Ratings" ticks the twelve boxes on the ratings window and leaves Turnovers.
  w.window->Button("DefaultRatingsCommand")->click();
  // The ratings window is looked up as a child of the tools window; the click above is what
  // created it.
  auto* ratings = w.window->findChild<ui::DefaultRatingsDialog*>();
  ASSERT_NE(ratings, nullptr);
  // Looks at four of the boxes as a sample; Turnovers is the one that must stay clear.
  for (const char* box : {"ScoringCheck", "DunkCheck", "AllSeasonCheck", "SalaryCheck"})
    EXPECT_TRUE(ratings->Box(box)->isChecked()) << box;
  EXPECT_FALSE(ratings->Box("TurnoversCheck")->isChecked());
  EXPECT_EQ(ratings->Mode(), "ALL");
}

TEST(SeasonToolsWindow, BioImportWindowFromTheToolsWindow) {
  ToolsWindow w;
  // PlayerDatabase is indexed by the player number itself, whereas the records read back from the
  // file below need the number less one.
  const PlayerRecord& p = w.s.league.PlayerDatabase[static_cast<std::size_t>(w.league.players[0][0])];
  const std::string name = Trim(p.FirstName) + " " + Trim(p.LastName);
  // Written before the import window opens, so that the file is there when the window lists the
  // folder's text files. The player's name comes from the league, so the row has exactly one
  // match.
  Write(ResolveInFolder(w.league.folder, "team.txt"),
        "No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College\n9," + name + ",SF,6-8,230,x,us,R,Somewhere\n");
  w.window->Button("ImportPlayerBioCommand")->click();
  auto* bio = w.window->findChild<ui::PlayerBioImportWindow*>();
  ASSERT_NE(bio, nullptr);
  EXPECT_EQ(bio->windowTitle(), "Player Bio Import");
  EXPECT_TRUE(bio->StatOption(1)->isChecked());
  EXPECT_EQ(bio->StatOption(1)->text(), "PRO  No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College");
  EXPECT_EQ(bio->StatOption(2)->text(),
            "COLLEGE   Player,#,Class,Pos,Height,Weight,Hometown,High School,RSCI Top 100,Summary");
  const auto items = bio->TextFile()->findItems("team.txt", Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  // Sends the list's own signal in place of a mouse click. The handler runs within this statement,
  // so its message can be checked right after.
  emit bio->TextFile()->itemClicked(items.front());
  ASSERT_FALSE(w.desktop.told.empty());
  EXPECT_EQ(w.desktop.told.back().toStdString(), "Done 1 Matches!");
  // Read again from disk, which shows that the import saved its changes and did not just alter the
  // loaded league.
  const auto after = ReadRecords<PlayerRecord>(ResolveInFolder(w.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  const PlayerRecord& q = after[static_cast<std::size_t>(w.league.players[0][0] - 1)];
  EXPECT_EQ(q.Weight, 230);
  // The height 6-8 is stored in parts, and this field holds the inches beyond the feet: 8, not 80.
  // SF in the same row becomes position 3.
  EXPECT_EQ(q.HeightInches, 8);
  EXPECT_EQ(q.PrimaryPosition, 3);
  // The college format only counts.
  bio->StatOption(2)->setChecked(true);
  // The same file name now holds the college columns with a weight of 180. The match is counted,
  // yet the weight on disk must still be the 230 from the first import.
  Write(ResolveInFolder(w.league.folder, "team.txt"),
        "Player,#,Class,Pos,Height,Weight,Hometown,High School,RSCI Top 100,Summary\n" + name + ",1,SR,G,6-1,180,a,b,c,d\n");
  bio->ImportFile("team.txt");
  EXPECT_EQ(w.desktop.told.back().toStdString(), "Done 1 Matches!");
  EXPECT_EQ(ReadRecords<PlayerRecord>(ResolveInFolder(w.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5)
                [static_cast<std::size_t>(w.league.players[0][0] - 1)]
                    .Weight,
            230);
  // A second opening finds the same window, the format kept.
  w.window->Button("ImportPlayerBioCommand")->click();
  // Opening again must not add a second window; `bio` would otherwise point to a window no longer
  // in use.
  EXPECT_EQ(w.window->findChildren<ui::PlayerBioImportWindow*>().size(), 1);
  EXPECT_TRUE(bio->StatOption(2)->isChecked());
}

}  // namespace
}  // namespace zo
