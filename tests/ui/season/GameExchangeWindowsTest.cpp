// The Export Games and Import Games windows: a game played in one copy of a league, marked and
// exported there, and imported into a second copy; the captions, the marks, the messages, the
// screen-name reminder and the mail to the statisticians through a scripted desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "data/AddressBook.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "season/ExportedGames.h"
#include "season/GameBox.h"
#include "season/PostGameUpdate.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/season/ExportGamesWindow.h"
#include "ui/season/ImportGamesWindow.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;
using ui::ExportGamesWindow;
using ui::ImportGamesWindow;

// Two copies of a four-team league: the first plays its first scheduled game (A @ B on
// November 1) and counts it; the second is the league as it was before.
struct TwoCopies {
  HeadlessGames first{{.teams = 4}, 0, 1};
  Session& s = first.session();
  // Begins as a copy of the first league's description and still names the first one's folder
  // until the constructor body points it elsewhere.
  TestLeague secondLeague = first.league();
  fs::path out = FreshFolder("exchange");

  TwoCopies() {
    secondLeague.folder = FreshFolder("second");
    // Both forms of the path must change together, this one as text with a closing slash;
    // otherwise the second copy would partly work on the first one's files.
    secondLeague.leagueFolder = secondLeague.folder.string() + "/";
    // Must come before the game is played, so that the second copy's files hold the schedule
    // without a result.
    fs::copy(first.league().folder, secondLeague.folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    LoadSchedule(s.league, s.rng());
    HeadlessGameOptions league;
    // Applied at each play, so that the game runs as a league game rather than being relabelled
    // after it ends.
    league.eachPlay = [](Session& ss) { ss.game.GameMode = "L"; };
    first.Play(7, league);
    Game& g = s.game;
    g.ScheduledGame = true;
    // Ties the game to the first schedule entry, the same entry that the import is later expected
    // to mark as played in the second copy.
    s.league.ScheduleIndex = 1;
    // Not a calendar month: the tests read this game's date back as 11/1 and as November 1.
    g.SeasonMonth = 3;
    g.GameDay = 1;
    PostGameOptions o;
    o.steps = DefaultPostGameSteps();
    o.stamp = {"11-20-2025", "2025 Edition 12-9-2025"};
    o.commit.sync = false;
    const PostGameResult r = ProcessGameResults(s, o);
    // A gtest ASSERT cannot be used in a constructor, so a failure here is only recorded and the
    // test body still runs.
    EXPECT_EQ(r.status, PostGameResult::Status::Committed) << r.message;
    // Appears in the suggested export name. It also differs from "myname", the name that brings up
    // the reminder and its question.
    s.settings.SettingsRecord.ScreenName = "Pat";
  }
  static QPushButton* Button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }
};

TEST(GameExchangeWindows, AGameMarkedAndExportedInOneCopyIsImportedIntoTheOther) {
  TwoCopies f;
  ScriptedDesktop desktop;
  ExportGamesWindow exporter(f.s, desktop);
  ASSERT_TRUE(exporter.Activate());
  EXPECT_EQ(exporter.objectName(), "ZOEXPORTGAMES");
  EXPECT_EQ(exporter.Heading()->text(), "Mark games for export from " + QString::fromStdString(f.s.league.LeagueFolder));
  QTableWidget* grid = exporter.GameGrid();
  ASSERT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Game Score");
  EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Game Date");
  EXPECT_EQ(grid->horizontalHeaderItem(4)->text(), "          Played");
  EXPECT_TRUE(grid->isColumnHidden(0));
  // A reference into the first copy's table, read until the end of the test, so nothing may reload
  // or grow that table in between. Games count from 1 here, while grid rows count from 0.
  const ScheduleGameRecord& played = f.s.league.ScoresTable[1];
  EXPECT_EQ(grid->item(0, 2)->text().toStdString(),
            RTrim(TeamOf(f.s, played.Teams[0]).City) + Str(static_cast<int>(played.Scores[0])) + "  " +
                RTrim(TeamOf(f.s, played.Teams[1]).City) + Str(static_cast<int>(played.Scores[1])) + " ");
  EXPECT_EQ(grid->item(0, 3)->text(), "11/1");
  EXPECT_TRUE(exporter.ExportText()->text().endsWith(" Pat " + QString::fromStdString(CurrentBoxSaveStamp(f.s).Date)));

  // Marks: only the mark column toggles.
  exporter.ClickCell(0, 2);
  EXPECT_EQ(exporter.ExportMarks(), std::vector<int>{0});
  exporter.ClickCell(0, 1);
  EXPECT_EQ(grid->item(0, 1)->text(), "Yes");
  exporter.ClickCell(0, 1);
  EXPECT_EQ(grid->item(0, 1)->text(), "");
  TwoCopies::Button(exporter, "SelectAllCommand")->click();
  // One number for each grid row, 1 for marked and 0 for not.
  EXPECT_EQ(exporter.ExportMarks(), std::vector<int>{1});

  exporter.Dir1()->setText(QString::fromStdString(f.out.string()));
  exporter.ExportText()->setText("first week");
  // Only a run that wants pictures shows the window; click() also works on the buttons of a hidden
  // one.
  if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty()) {
    exporter.show();
    QApplication::processEvents();
    exporter.grab().save(dir + "/export-games.png");
  }
  TwoCopies::Button(exporter, "BeginExportCommand")->click();
  // The name was typed without a suffix, and the export adds .ZOX.
  const fs::path file = f.out / "first week.ZOX";
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0].toStdString(), "Games Exported To:" + file.string());
  EXPECT_EQ(desktop.titles[0], "Export Games Complete!");
  EXPECT_TRUE(desktop.asked.empty());  // no statistician: no question
  EXPECT_EQ(exporter.result(), QDialog::Accepted);
  ASSERT_EQ(fs::file_size(file), 20000u);
  // With a single game marked, the export is that game's box file byte for byte, 20000 bytes long.
  // The refusal test below relies on this to make an import file by plain copying.
  EXPECT_EQ(ReadWholeFile(file), ReadWholeFile(ResolveInFolder(f.s.league.LeagueFolder, Trim(played.BoxFileName))));

  // The second copy.
  HeadlessGames second(f.secondLeague, 0, 1);
  Session& t = second.session();
  ImportGamesWindow importer(t, desktop);
  importer.Activate();
  EXPECT_EQ(importer.windowTitle(), "Import Games");
  EXPECT_EQ(importer.objectName(), "ZOIMPORTGAMES");
  EXPECT_EQ(importer.Dir1()->text().toStdString(), t.league.LeagueFolder);
  // The list starts on the second copy's own folder, which holds no export file; SetFolder then
  // fills it from the exchange folder.
  EXPECT_EQ(importer.ImportGrid()->rowCount(), 0);
  importer.SetFolder(QString::fromStdString(f.out.string()));
  QTableWidget* files = importer.ImportGrid();
  ASSERT_EQ(files->rowCount(), 1);
  EXPECT_EQ(files->horizontalHeaderItem(0)->text(), "Import?");
  EXPECT_EQ(files->horizontalHeaderItem(1)->text(), "ZOx File Name");
  EXPECT_EQ(files->horizontalHeaderItem(2)->text(), "Games");
  EXPECT_EQ(files->item(0, 1)->text(), "first week.ZOX");
  EXPECT_EQ(files->item(0, 2)->text(), "1");
  // The mark is in column 0 here, whereas the export grid hides its column 0 and marks in column
  // 1.
  importer.ClickCell(0, 0);
  EXPECT_EQ(files->item(0, 0)->text(), "Yes");
  if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty()) {
    importer.show();
    QApplication::processEvents();
    importer.grab().save(dir + "/import-games.png");
  }
  // Exporter and importer share this desktop, so the export's message has to go before the
  // import's are counted.
  desktop.told.clear();
  desktop.titles.clear();
  TwoCopies::Button(importer, "BeginImportCommand")->click();
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "Import Complete!");
  EXPECT_EQ(importer.result(), QDialog::Accepted);
  EXPECT_TRUE(t.app.RebuildNews);
  // A file that has been imported is removed from the exchange folder.
  EXPECT_FALSE(fs::exists(file));
  // Scores and schedule are read again from the league's files, which shows that the import saved
  // its work and did not only change the session.
  LoadScores(t.league);
  ASSERT_EQ(t.league.ScoresCount, 1);
  EXPECT_EQ(t.league.ScoresTable[1].Scores, played.Scores);
  EXPECT_EQ(t.league.ScoresTable[1].Teams, played.Teams);
  LoadSchedule(t.league, t.rng());
  EXPECT_EQ(Trim(t.league.ScheduleTable[1].Status), "P");
  EXPECT_EQ(t.league.ScheduleTable[1].Scores, played.Scores);
}

TEST(GameExchangeWindows, TheExportWindowsMessages) {
  TwoCopies f;
  ScriptedDesktop desktop;
  {
    // A league with no results: nothing to show.
    HeadlessGames empty(f.secondLeague, 0, 1);
    ExportGamesWindow window(empty.session(), desktop);
    // The copy was taken before the game was played, so it has no results. Activate then tells the
    // user and returns false.
    EXPECT_FALSE(window.Activate());
    EXPECT_EQ(desktop.told.back(), "No games are available for export!");
  }
  ExportGamesWindow window(f.s, desktop);
  ASSERT_TRUE(window.Activate());
  window.Dir1()->setText(QString::fromStdString(f.out.string()));
  // No name: a beep and the message, nothing written.
  window.ExportText()->setText("   ");
  TwoCopies::Button(window, "BeginExportCommand")->click();
  EXPECT_EQ(desktop.beeps, 1);
  EXPECT_EQ(desktop.told.back(), "You must specify an export file!");
  // Nothing marked: told, the window stays.
  window.ExportText()->setText("nothing");
  TwoCopies::Button(window, "BeginExportCommand")->click();
  EXPECT_EQ(desktop.told.back(), "No Games Selected For Export!");
  // Zero is QDialog::Rejected, the value before any accept(), so the window has not been accepted
  // and the user can still mark a game.
  EXPECT_EQ(window.result(), 0);
  // Covers both attempts above, the one with a blank name and the one with nothing marked.
  EXPECT_TRUE(fs::is_empty(f.out));
  // My Name goes into the rules at once.
  window.MyNameText()->setText("  Robin  ");
  // No button is pressed: the change of text alone updates the rules. Trim means the check does
  // not care whether the blanks were stored too.
  EXPECT_EQ(Trim(f.s.league.RulesRecord.ExportName), "Robin");
}

TEST(GameExchangeWindows, TheExportedGamesGoToTheStatisticiansWhenAsked) {
  TwoCopies f;
  AddressBookRecord& book = f.s.league.AddressBook[1];
  const auto member = [&](int m, const char* name, const char* email) {
    const auto i = static_cast<std::size_t>(m);
    book.InUse[i] = 1;
    book.Statistician[i] = 1;
    book.Names[i] = name;
    book.Emails[i] = email;
  };
  // Member 4 is entered before member 1, yet the mail lists Robin first, because recipients go by
  // member number.
  member(4, "Lee Moss", "lee@example.org");
  member(1, "Robin Hale", "robin@example.org");
  SaveAddressBook(f.s.league);
  // Both rounds export the same game under the same name into one folder. The second therefore
  // meets the first one's file and must still ask just the one question.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    ScriptedDesktop desktop;
    desktop.Answer(yes);
    ExportGamesWindow window(f.s, desktop);
    ASSERT_TRUE(window.Activate());
    window.Dir1()->setText(QString::fromStdString(f.out.string()));
    window.ExportText()->setText("mailed");
    window.SelectAll();
    TwoCopies::Button(window, "BeginExportCommand")->click();
    ASSERT_EQ(desktop.asked.size(), 1u);
    EXPECT_EQ(desktop.asked[0], "Would you like to send the boxes to the league statistician?");
    // The export is complete whichever answer is given; the answer decides only about the mail.
    EXPECT_EQ(window.result(), QDialog::Accepted);
    if (!yes) {
      EXPECT_TRUE(desktop.mails.empty());
      continue;
    }
#ifdef ZO_HAVE_LIBZIP
    // Checked only in builds with libzip; elsewhere the Yes round ends with the question and the
    // result.
    ASSERT_EQ(desktop.mails.size(), 1u);
    EXPECT_EQ(desktop.mails[0].Recipients, (std::vector<std::string>{"robin@example.org", "lee@example.org"}));
    EXPECT_EQ(desktop.mails[0].Subject, "Exported game(s).");
    EXPECT_TRUE(fs::exists(desktop.mails[0].Attachment));
    // For a folder text that ends in a slash, parent_path drops only the slash ("lg/" gives "lg"),
    // so the attachment is expected in the league folder itself and not one level above.
    EXPECT_EQ(fs::path(desktop.mails[0].Attachment).parent_path(), fs::path(f.s.league.LeagueFolder).parent_path());
#endif
  }
}

TEST(GameExchangeWindows, TheScreenNameReminderIsShownOnce) {
  TwoCopies f;
  // The reminder writes the name as MyName, so the match does not depend on case.
  f.s.settings.SettingsRecord.ScreenName = "myname";
  f.s.settings.SettingsRecord.ScreenNameTipMarker = 0;
  ScriptedDesktop desktop;
  desktop.Answer(true);
  int opened = 0;
  for (int activation = 1; activation <= 2; ++activation) {
    ExportGamesWindow window(f.s, desktop);
    // Has to be set before Activate, which asks the question and calls the opener on a Yes.
    window.SetPreferencesOpener([&] { ++opened; });
    ASSERT_TRUE(window.Activate());
  }
  // The second window finds the marker set by the first, so two activations give one question and
  // one opening of the preferences.
  ASSERT_EQ(desktop.asked.size(), 1u);
  EXPECT_EQ(desktop.asked[0], "To change your screen name (MyName) go to the setup sceen.");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(f.s.settings.SettingsRecord.ScreenNameTipMarker, 144);
}

TEST(GameExchangeWindows, TheImportWindowTellsNothingMarkedAndEachRefusal) {
  TwoCopies f;
  ScriptedDesktop desktop;
  ImportGamesWindow window(f.s, desktop);
  window.Activate();
  window.SetFolder(QString::fromStdString(f.out.string()));
  TwoCopies::Button(window, "BeginImportCommand")->click();
  EXPECT_EQ(desktop.told.back(), "There are no games marked for import!");

  // The game the first copy counted already, offered to it again.
  SaveWholeFile(f.out / "again.ZOX",
                ReadWholeFile(ResolveInFolder(f.s.league.LeagueFolder, Trim(f.s.league.ScoresTable[1].BoxFileName))));
  // The folder is given again because the file was written after the first listing.
  window.SetFolder(QString::fromStdString(f.out.string()));
  ASSERT_EQ(window.ImportGrid()->rowCount(), 1);
  TwoCopies::Button(window, "SelectAllCommand")->click();
  EXPECT_EQ(window.ImportMarks(), std::vector<int>{1});
  TwoCopies::Button(window, "DeselectAllCommand")->click();
  EXPECT_EQ(window.ImportMarks(), std::vector<int>{0});
  window.ClickCell(0, 0);
  desktop.told.clear();
  desktop.titles.clear();
  TwoCopies::Button(window, "BeginImportCommand")->click();
  // A refused game does not stop the run: its refusal comes first, and the closing message still
  // follows.
  ASSERT_EQ(desktop.told.size(), 2u);
  EXPECT_TRUE(desktop.told[0].startsWith("Game Already Played:  November 1, ")) << desktop.told[0].toStdString();
  EXPECT_TRUE(desktop.told[0].endsWith("\n\nGame Will Not Be Imported!"));
  EXPECT_EQ(desktop.titles[0], "Game Will Not Be Imported!");
  EXPECT_EQ(desktop.told[1], "Import Complete!");
}

}  // namespace
}  // namespace zo::test
