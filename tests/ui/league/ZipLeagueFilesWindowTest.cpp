// The league zip window as a member of the league uses it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "data/ZipArchive.h"
#include "league/LeagueZip.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/league/FolderChooser.h"
#include "ui/league/ZipLeagueFilesWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Does nothing unless ZO_COACH_SCREENSHOTS names a folder, so ordinary runs neither wait nor write
// pictures.
void Picture(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_COACH_SCREENSHOTS")) return;
  // A nested event loop runs for 400 ms so that layout and painting can finish before the grab; a
  // plain sleep would hold those events back.
  QEventLoop settle;
  QTimer::singleShot(400, &settle, &QEventLoop::quit);
  settle.exec();
  w.grab().save(QDir(qEnvironmentVariable("ZO_COACH_SCREENSHOTS")).filePath(QString::fromLatin1(name)));
}

// A league of two teams with eight players each, opened in a session and given `results` stored
// games between the two teams. The desktop is scripted, so questions get their answers from the
// test and messages are kept for checking.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 8});
  test::ScriptedDesktop desktop;

  explicit Fixture(int results = 50) {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    // Index 0 holds a blank record, so a game's number is also its index. With 50 results the
    // table has 51 records while ScoresCount stays 50.
    s->league.ScoresTable.assign(1, ScheduleGameRecord{});
    for (int r = 1; r <= results; ++r) {
      ScheduleGameRecord g;
      g.Teams = {static_cast<std::int16_t>(league.teams[0]), static_cast<std::int16_t>(league.teams[1])};
      g.Scores = {static_cast<std::int16_t>(80 + r % 20), static_cast<std::int16_t>(90)};
      g.Month = 11;
      // The day stays within 1 to 28 and wraps round: game 27 falls on day 28 and game 28 on day
      // 1. Dates therefore do not rise with the game number, and a list sorted by date would fail
      // the order checks below.
      g.Day = static_cast<std::uint8_t>(1 + r % 28);
      // Only the name is stored here; no box file is written. A test that needs the boxes on the
      // disk has to write them itself.
      g.BoxFileName = "game" + std::to_string(r) + ".box";
      s->league.ScoresTable.push_back(g);
    }
    s->league.ScoresCount = results;
    SaveScores(s->league);
  }
  QString Cell(ui::ZipLeagueFilesWindow& w, int row, int column) {
    // Reads the model and not the view, so hidden columns can be read too. The cell must exist,
    // because item() gives null for one that was never filled.
    return static_cast<QStandardItemModel*>(w.Grid()->model())->item(row, column)->text();
  }
  int Chosen(ui::ZipLeagueFilesWindow& w) { return static_cast<int>(w.ChosenGames().size()); }
};

}  // namespace

TEST(ZipLeagueFilesWindow, OpensOnTheLeagueWithEveryGameChosen) {
  Fixture f;
  // The name box is expected to open with the bare folder name, so the date option has to be off
  // before the window is built.
  f.s->league.RulesRecord.ZipWithDate = 0;
  SaveRules(f.s->league);
  ui::ZipLeagueFilesWindow w(*f.s, f.desktop);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Zip League Files");
  EXPECT_EQ(w.NameBox()->text(), Q(f.s->league.LeagueFolderName));
  EXPECT_EQ(w.Chooser()->Folder(), QDir::cleanPath(Q(f.league.folder.string())));
  ASSERT_EQ(w.Grid()->model()->rowCount(), 50);
  // The hidden column carries the game number, which lets the checks below tell which game a row
  // stands for.
  EXPECT_TRUE(w.Grid()->isColumnHidden(0));
  EXPECT_EQ(f.Cell(w, 0, 0), "50");  // the result stored last comes first
  EXPECT_EQ(f.Cell(w, 49, 0), "1");
  EXPECT_EQ(f.Cell(w, 0, 1), "Yes");
  EXPECT_EQ(f.Chosen(w), 50);
  QStringList items;
  for (int i = 0; i < w.MostRecent()->count(); ++i) items << w.MostRecent()->itemText(i);
  // The position in this list is what ChooseMostRecent takes: 0 is the hyphen line, 1 is 25 games
  // and 2 is 50 games.
  EXPECT_EQ(items, QStringList({QString(99, '-'), "25 Games", "50 Games"}));
  EXPECT_TRUE(w.Group("PlayerCheck")->isChecked());
  EXPECT_FALSE(w.Group("TeamLogosCheck")->isChecked());
  EXPECT_FALSE(w.Group("AddressBookCheck")->isChecked());
  Picture(w, "zip-league-files.png");

  // 25 games right away changes nothing; after Select None it takes the newest 25.
  w.ChooseMostRecent(1);
  // Choosing a number of games adds marks and takes none away: the newest 25 were already among
  // the 50 chosen.
  EXPECT_EQ(f.Chosen(w), 50);
  w.findChild<QPushButton*>("Command2")->click();
  EXPECT_EQ(f.Chosen(w), 0);
  EXPECT_EQ(f.Cell(w, 0, 1), "");
  w.ChooseMostRecent(1);
  ASSERT_EQ(f.Chosen(w), 25);
  EXPECT_EQ(w.ChosenGames().front(), 50);
  // The chosen games come newest first, so 25 of them run from 50 down to 50 - 25 + 1 = 26.
  EXPECT_EQ(w.ChosenGames().back(), 26);
  w.ChooseMostRecent(0);  // the hyphen line chooses none and clears none
  EXPECT_EQ(f.Chosen(w), 25);
  // A click acts on the Y/N column only.
  w.ClickCell(0, 2);
  EXPECT_EQ(f.Chosen(w), 25);
  w.ClickCell(0, 1);
  EXPECT_EQ(f.Cell(w, 0, 1), "");
  EXPECT_EQ(f.Chosen(w), 24);
  // Row 30 is game 50 - 30 = 20, which lies outside the newest 25, so this click turns a mark on
  // where the click on row 0 turned one off.
  w.ClickCell(30, 1);
  EXPECT_EQ(f.Cell(w, 30, 1), "Yes");
  w.ChooseMostRecent(2);
  EXPECT_EQ(f.Chosen(w), 50);

  // Include Date starts the name again and is kept in the league's rules at once.
  w.NameBox()->setText("typed");
  w.IncludeDate()->click();
  const QDate d = QDate::currentDate();
  EXPECT_EQ(w.NameBox()->text(),
            Q(DefaultZipName(f.s->league.LeagueFolderName, true, {d.year(), d.month(), d.day()})));
  // A second League is loaded from the folder, so the check sees what reached the disk and not the
  // record the window holds in memory.
  League reread;
  reread.LeagueFolder = f.league.leagueFolder;
  ASSERT_TRUE(LoadLeague(f.s->settings, reread).loaded);
  EXPECT_EQ(reread.RulesRecord.ZipWithDate, 1);
  w.IncludeDate()->click();
  EXPECT_EQ(w.NameBox()->text(), Q(f.s->league.LeagueFolderName));
}

TEST(ZipLeagueFilesWindow, BeginZipWritesTheArchiveOrAsksOrSaysWhy) {
  Fixture f(3);
  const fs::path out = f.league.folder / "My Zip.zip";
  // The steps are handed over first and run once ShowZipLeagueFiles below puts the window up. The
  // checks after that call rely on the last click having closed it.
  test::WhenShown<ui::ZipLeagueFilesWindow>([&](ui::ZipLeagueFilesWindow& w) {
    // A name of spaces alone counts as no name.
    w.NameBox()->setText("   ");
    w.findChild<QPushButton*>("Command4")->click();
    ASSERT_EQ(f.desktop.told.size(), 1u);
    EXPECT_EQ(f.desktop.told[0], "You must specify a zip file!");
    EXPECT_TRUE(w.isVisible());

    // An archive already there is replaced only on Yes.
    SaveWholeFile(out, std::string_view("an older archive"));
    w.NameBox()->setText("My Zip");
    // The answer must be set before the click, because the question is put and answered while the
    // click is being handled.
    f.desktop.Answer(false);
    w.findChild<QPushButton*>("Command4")->click();
    ASSERT_EQ(f.desktop.askedDefaultNo.size(), 1u);
    EXPECT_EQ(f.desktop.askedDefaultNo[0], Q((FolderText(f.league.folder)) + "My Zip.zip already exists!\r\rOverwrite?"));
    // After No the old bytes are untouched and the window stays up for another try.
    EXPECT_EQ(ReadWholeFile(out), "an older archive");
    EXPECT_TRUE(w.isVisible());

    w.NameBox()->setText("My Zip.zip");  // no second extension
    f.desktop.Answer(true);
    w.findChild<QPushButton*>("Command4")->click();
    EXPECT_FALSE(w.isVisible());
  });
  ui::ShowZipLeagueFiles(nullptr, *f.s, f.desktop);
  // The first message is the refusal of the blank name and the second the report of the saved
  // archive; answering No added none.
  ASSERT_EQ(f.desktop.told.size(), 2u);
  EXPECT_TRUE(f.desktop.told[1].startsWith(Q("The file 'My Zip.zip' has been saved in the folder " +
                                             FolderText(f.league.folder))))
      << f.desktop.told[1].toStdString();
  // The boxes and films of the three games are not on the disk: the message says how many were
  // left out and the list beside it names them.
  ASSERT_EQ(f.desktop.toldLists.size(), 1u);
  const QStringList& missing = f.desktop.toldLists[0];
  EXPECT_TRUE(missing.contains("game1.box")) << missing.join(", ").toStdString();
  EXPECT_TRUE(missing.contains("game3.box"));
  // The number is taken from the list itself, so the message and the list must agree however many
  // files are missing.
  EXPECT_TRUE(f.desktop.told[1].endsWith(QString("\n\n%1 files were not found, so they are not in it:").arg(missing.size())))
      << f.desktop.told[1].toStdString();
  EXPECT_FALSE(f.desktop.told[1].contains("game1.box"));
  // The older content was plain text and no archive, so opening it here also shows that Yes
  // replaced the file.
  ZipReader zip(out);
  ASSERT_TRUE(zip.IsOpen());
  for (const char* name : {"ZOPLAYER", "ZOTEAMS", "SCORES", "ZOgameplan", "ZORULES"})
    EXPECT_NE(zip.Find(name), nullptr) << name;
  // The address book box starts unchecked and the test leaves it so.
  EXPECT_EQ(zip.Find("ZOADDRESSBOOK"), nullptr);
}

namespace {

// The names of the files in a folder.
std::set<std::string> NamesIn(const fs::path& folder) {
  // Takes the top level only, subfolders included by name. A set makes two snapshots comparable
  // whatever order the folder is read in.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// What the zip's progress window showed while it was up, looked at on every turn of the event loop.
struct ProgressWatch {
  QTimer timer;
  std::vector<QString> captions;
  std::vector<int> values;
  int cancelAfter = -1;  // turns with the window up before Cancel is pressed; -1: never
  ProgressWatch(QWidget& window) {
    // A zero interval fires on each pass of the event loop, so samples are taken only when the
    // running zip lets events through.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this, &window] {
      // The dialog is looked up afresh on each turn, since it need not exist before or after the
      // zip runs.
      auto* progress = window.findChild<QProgressDialog*>("ZipLeagueProgress");
      if (!progress || !progress->isVisible()) return;
      // A caption is kept only when it changes, while a value is kept on every turn, so the number
      // of values is the number of turns the window was seen.
      if (captions.empty() || captions.back() != progress->labelText()) captions.push_back(progress->labelText());
      values.push_back(progress->value());
      if (cancelAfter >= 0 && static_cast<int>(values.size()) > cancelAfter) progress->cancel();
    });
    timer.start();
  }
};

}  // namespace

TEST(ZipLeagueFilesWindow, ALongZipShowsHowFarItIsAndCanBeCancelled) {
  // Six hundred games with their boxes, of bytes that do not squeeze, so the zip takes steps.
  Fixture f(600);
  std::string box(16 * 1024, '\0');
  for (int r = 1; r <= 600; ++r) {
    // The game number is a factor, so the boxes differ from one another as well as being hard to
    // squeeze. Together they make 600 x 16 KiB, or 9600 KiB.
    for (std::size_t i = 0; i < box.size(); ++i) box[i] = static_cast<char>(((i + 1) * 2654435761u * r) >> 11);
    SaveWholeFile(f.league.folder / ("game" + std::to_string(r) + ".box"), box);
  }
  const fs::path out = f.league.folder / "Long Zip.zip";
  const std::set<std::string> before = NamesIn(f.league.folder);
  test::WhenShown<ui::ZipLeagueFilesWindow>([&](ui::ZipLeagueFilesWindow& w) {
    // With no delay the progress window comes up however fast the machine is.
    w.SetProgressAfterMs(0);
    w.NameBox()->setText("Long Zip");
    {
      // Cancel part-way: no archive and nothing else left, nothing told, the window still up.
      ProgressWatch watch(w);
      // Cancel is pressed on the fourth sighting, when the count first exceeds 3. The inner scope
      // ends this watch before the next run, which it would otherwise cancel too.
      watch.cancelAfter = 3;
      w.findChild<QPushButton*>("Command4")->click();
      EXPECT_GT(watch.values.size(), 3u);
      // The streamed text is evaluated only when the check fails, and then told has a first entry.
      EXPECT_TRUE(f.desktop.told.empty()) << f.desktop.told[0].toStdString();
      EXPECT_EQ(NamesIn(f.league.folder), before);
      EXPECT_TRUE(w.isVisible());
    }
    // To its end: the files gathered, then the archive written, the bar moving forward.
    ProgressWatch watch(w);
    w.findChild<QPushButton*>("Command4")->click();
    EXPECT_EQ(watch.captions, (std::vector<QString>{"Gathering the league's files...", "Writing Long Zip.zip..."}));
    EXPECT_GE(watch.values.size(), 20u);
    // Equal neighbours are allowed but no step back, not even where the caption changes from
    // gathering to writing.
    EXPECT_TRUE(std::is_sorted(watch.values.begin(), watch.values.end()));
    EXPECT_FALSE(w.isVisible());
  });
  ui::ShowZipLeagueFiles(nullptr, *f.s, f.desktop);
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_TRUE(f.desktop.told[0].startsWith("The file 'Long Zip.zip' has been saved")) << f.desktop.told[0].toStdString();
  ZipReader zip(out);
  ASSERT_TRUE(zip.IsOpen());
  // The box of the last game shows that the second run went through the whole list.
  EXPECT_NE(zip.Find("game600.box"), nullptr);
}

TEST(ZipLeagueFilesWindow, AQuickZipShowsNoProgressWindow) {
  Fixture f(3);
  test::WhenShown<ui::ZipLeagueFilesWindow>([&](ui::ZipLeagueFilesWindow& w) {
    w.NameBox()->setText("Quick");
    // This watch never cancels. No values at its end means the progress window was not seen, with
    // the window's own delay left as it is.
    ProgressWatch watch(w);
    w.findChild<QPushButton*>("Command4")->click();
    EXPECT_TRUE(watch.values.empty());
    EXPECT_FALSE(w.isVisible());
  });
  ui::ShowZipLeagueFiles(nullptr, *f.s, f.desktop);
  EXPECT_TRUE(fs::exists(f.league.folder / "Quick.zip"));
}
