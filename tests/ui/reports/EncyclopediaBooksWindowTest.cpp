// The encyclopedia window's team-season list, its two record-book tabs, View/Print, CSV and the
// three editors of its Edit menu, offscreen, on the test league's season added to the
// encyclopedia. Pictures go to $ZO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "data/League.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "reports/EncyclopediaBooks.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestLeague.h"
#include "ui/reports/EncyclopediaAddWindow.h"
#include "ui/reports/EncyclopediaEditors.h"
#include "ui/reports/EncyclopediaWindow.h"
#include "../season/CountingPresenter.h"
#include "ReportDesktop.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;
using ui::EncyclopediaAddWindow;
using ui::EncyclopediaWindow;

// Returns at once when ZO_SCREENSHOT_DIR is not set, so an ordinary run writes no pictures.
// Pending events are processed before the grab, otherwise the picture could show the window before
// its last layout and painting.
void Screenshot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}

// A QTableWidget has no item for a cell that was never filled. Such a cell reads as empty text, so
// a comparison with "" holds both for a blank cell and for one that does not exist.
QString Cell(QTableWidget* grid, int r, int c) {
  QTableWidgetItem* item = grid->item(r, c);
  return item ? item->text() : QString();
}

// getline removes the line feed only, so the carriage return of a CRLF file is taken off here. A
// file that cannot be opened gives no lines, which the caller's line count then shows.
std::vector<std::string> FileLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Runs `drive` once the modal dialog that `open` shows is up.
void WhileShown(QWidget& owner, const std::function<QDialog*()>& dialog, const std::function<void(QDialog&)>& drive,
                const std::function<void()>& open) {
  // The timer has to be queued before open(), because open() does not return while the modal
  // dialog is up; the timer fires inside the dialog's own event loop. For the same reason the
  // dialog is looked up when the timer fires, not when it is queued.
  QTimer::singleShot(0, &owner, [dialog, drive] {
    QDialog* d = dialog();
    ASSERT_TRUE(d && d->isVisible());
    drive(*d);
    // A dialog that `drive` left open is hidden, which ends its modal loop and lets open() return.
    if (d->isVisible()) d->hide();
  });
  open();
}

// Counts the report windows and keeps the report kind each was asked for with.
struct KindPresenter : CountingPresenter {
  // Must be set before the first View/Print, since ShowReportWindow reads the report kind through
  // it. The fixture does so before it makes the window.
  Session* session = nullptr;
  std::string kind;
  void ShowReportWindow() override {
    ++shown;
    // Copied at the moment of the call, so a later change in the session does not alter what the
    // test sees.
    kind = session->game.ReportKind;
  }
};

// The member order matters. The data root comes first, so it is in place before the league is
// built and goes last; the window comes last, so it is destroyed before the session, desktop and
// presenter that it was given.
struct BooksWindowFixture {
  ScopedDataRoot root{"encyclopedia-books-window"};
  TestLeague league = BuildTestLeague({.teams = 4});
  Session s;
  ReportDesktop desktop;
  KindPresenter presenter;
  std::unique_ptr<EncyclopediaWindow> window;

  // Leaves an open window on an encyclopedia that holds one season of four teams, with known team
  // results.
  BooksWindowFixture() {
    OpenTestLeague(s, league);
    LoadTeams(s.league);
    SettingsRecord& r = s.settings.SettingsRecord;
    r.EncyclopediaNames[0] = "DEvuduvazuvadu";
    // Entries are numbered from 1 but stored from 0: entry 5, "DEvuduvazuvadu 5", lies at index 4.
    for (int k = 2; k <= 10; ++k) r.EncyclopediaNames[static_cast<std::size_t>(k - 1)] = "DEvuduvazuvadu " + std::to_string(k);
    r.CurrentEncyclopedia = 1;
    // Limits each record category to three entries; the blank row expected on the Player-Records
    // tab depends on it.
    r.EncyclopediaMaxRecords = 3;
    presenter.session = &s;
    window = std::make_unique<EncyclopediaWindow>(s, desktop, ui::EncyclopediaWindowHooks{QColor(), &presenter});
    window->Activate();
    window->show();
    // The league's season added, as the add window does it.
    QTimer::singleShot(0, window.get(), [this] {
      EncyclopediaAddWindow* add = window->AddWindow();
      ASSERT_TRUE(add && add->isVisible());
      // The folder list shows the season folders inside a folder, so it is given the parent, and
      // the league's own folder is then picked by its name.
      add->ShowFolder(QString::fromStdString(league.folder.parent_path().string()));
      const auto found = add->FolderList()->findItems(QString::fromStdString(league.folder.filename().string()),
                                                       Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      found[0]->setSelected(true);
      // The answer must be waiting before Add Data is pressed, as the confirmation is asked during
      // that call.
      desktop.Answer(true);
      add->PressAddData();
      if (add->isVisible()) add->PressCancel();
    });
    // Runs the add window modally, with the timer above working in it, and returns once that
    // window is closed. Only then are the files ready to be read below.
    window->AddDataToEncyclopedia();
    // The league has played no game yet: its team seasons get records of their own.
    std::vector<TeamRecord> teams;
    ReadEncyclopediaTeams(window->Files().team, [&](long long, TeamRecord& t, std::span<const std::uint8_t>) {
      // k is the number of teams collected so far, so each record gets different values. The first
      // has 40 wins, 42 losses and 3000 against 3100 field goals; the fourth has 43, 39, 3030 and
      // 3070. Wins and losses add up to 82 each time.
      const int k = static_cast<int>(teams.size());
      t.Wins = static_cast<std::int16_t>(40 + k);
      t.Losses = static_cast<std::int16_t>(42 - k);
      t.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(3000 + 10 * k);
      t.Stats[0].FieldGoalsAttempted = 6500;
      t.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(3100 - 10 * k);
      t.Stats[1].FieldGoalsAttempted = 6400;
      teams.push_back(t);
      return true;
    });
    // Written back only after the reading has ended, in the order read, so every record returns to
    // its own place.
    SaveRecords(window->Files().team, 1500, teams);
  }
};

TEST(EncyclopediaBooksWindow, TeamListRecordTabsReportAndCsv) {
  BooksWindowFixture f;
  EncyclopediaWindow& w = *f.window;
  EXPECT_TRUE(w.Button("Command3")->isEnabled());
  EXPECT_TRUE(w.Button("CsvCommand")->isEnabled());

  // Team-Stats, "General": four seasons, no total row.
  w.ChooseTab(1);
  EXPECT_EQ(w.Grid()->rowCount(), 4);
  EXPECT_EQ(w.RecordsFoundLabel()->text(), "  4 Records Found  ");
  EXPECT_EQ(w.Grid()->horizontalHeaderItem(2)->text(), "Coach");
  EXPECT_TRUE(w.HeaderGrid()->isHidden());
  EXPECT_EQ(w.Found().kind, FoundRecords::Kind::TeamSeasons);
  // "Team Stats": the total row under the list.
  w.List("TeamReportList")->setCurrentIndex(1);
  // The list is rebuilt by an explicit call, so the checks below do not rest on the combo box's
  // signal.
  w.DisplayData();
  EXPECT_FALSE(w.HeaderGrid()->isHidden());
  EXPECT_EQ(Cell(w.HeaderGrid(), 0, 0), "Total");
  EXPECT_TRUE(w.Grid()->isColumnHidden(23));  // "Game Averages" hides the points

  // The found list exported, whatever tab is shown later.
  const std::vector<std::string> listed = {w.Grid()->rowCount() > 0 ? Cell(w.Grid(), 0, 0).toStdString() : ""};
  w.ChooseTab(3);
  const QString csv = QString::fromStdString(f.s.league.LeagueFolder + "teams.csv");
  // The file name is queued before the click, because the CSV command asks the desktop for it.
  f.desktop.saveFiles.push_back(csv);
  w.Button("CsvCommand")->click();
  const std::vector<std::string> lines = FileLines(csv.toStdString());
  // One heading line and four team seasons; the total row is not exported.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_TRUE(lines[0].starts_with("Year,Team,G,W,L,Pct,FGM,")) << lines[0];
  // The comma makes this a match of the whole first field and not just of its beginning.
  EXPECT_TRUE(lines[1].starts_with(listed[0] + ",")) << lines[1];

  // Team-Records: its three titles, the book printed into the report window.
  EXPECT_EQ(Cell(w.RecordGrid(0), 0, 1), "General Team Records");
  EXPECT_EQ(Cell(w.RecordGrid(2), 0, 1), "Defensive Team Records");
  EXPECT_EQ(Cell(w.RecordGrid(0), 1, 1).left(18), "Winning Percentage");
  w.Button("Command3")->click();
  EXPECT_EQ(f.presenter.shown, 1);
  EXPECT_EQ(f.presenter.kind, "DATA");
  // The expected text is made afresh from the window's own book, so this checks that the printed
  // file and the shown book agree without fixing the wording here.
  EXPECT_EQ(ReadReportLines(ReportFilePath(f.s.league)), EncyclopediaRecordReport(w.Book()));

  // Player-Records: the season categories of the added players, three entries at most.
  w.ChooseTab(2);
  EXPECT_EQ(Cell(w.RecordGrid(0), 0, 1), "Season Records");
  EXPECT_EQ(Cell(w.RecordGrid(1), 0, 1), "Game Averages");
  EXPECT_EQ(Cell(w.RecordGrid(2), 0, 1), "Misc Player Records");
  // Needed for the check of row 5: Cell gives "" for a missing row too, so a short grid would pass
  // it. Row 0 is the title, row 1 starts the first category, and rows 2 to 4 hold its three
  // entries.
  ASSERT_GT(w.RecordGrid(0)->rowCount(), 5);
  EXPECT_EQ(Cell(w.RecordGrid(0), 1, 0), "------");
  EXPECT_EQ(Cell(w.RecordGrid(0), 5, 0), "");  // the blank row after three entries
  w.Button("Command3")->click();
  // The count goes on from the print on the Team-Records tab.
  EXPECT_EQ(f.presenter.shown, 2);
  const std::vector<std::string> report = ReadReportLines(ReportFilePath(f.s.league));
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0].substr(0, 21), "       Season Records");
  Screenshot(w, "encyclopedia-player-records.png");
  w.ChooseTab(1);
  Screenshot(w, "encyclopedia-team-stats.png");
}

TEST(EncyclopediaBooksWindow, TheThreeEditorsFromTheEditMenu) {
  BooksWindowFixture f;
  EncyclopediaWindow& w = *f.window;
  QMenu* edit = w.MenuBar()->findChild<QMenu*>("EditMenu");
  ASSERT_TRUE(edit);
  for (QAction* a : edit->actions()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

  // Names: entry 5 renamed; the window lists the new name when the editor closes.
  WhileShown(
      w, [&] { return static_cast<QDialog*>(w.NamesEditor()); },
      [&](QDialog& d) {
        auto& names = static_cast<ui::EncyclopediaNamesEditor&>(d);
        EXPECT_EQ(d.windowTitle(), "Edit Encyclopedia Names");
        EXPECT_EQ(names.NameText(5)->text(), "DEvuduvazuvadu 5");
        names.NameText(5)->setText("Legends");
        // This short name must not be taken over, while the new name of entry 5 is; the two
        // settings checks after the editor closes show both.
        names.NameText(1)->setText("Ab");
        Screenshot(d, "encyclopedia-edit-names.png");
        names.findChild<QPushButton*>("Command1")->click();
      },
      [&] { w.EditNames(); });
  EXPECT_EQ(Trim(f.s.settings.SettingsRecord.EncyclopediaNames[4]), "Legends");
  EXPECT_EQ(Trim(f.s.settings.SettingsRecord.EncyclopediaNames[0]), "DEvuduvazuvadu");
  EXPECT_EQ(w.List("EncyclopediaList")->itemText(4).trimmed(), "Legends");

  // Player names: typing fills the "New" row; the change confirmed.
  // A listed player season of the encyclopedia.
  std::string first, last;
  // The callback returns true to read on and false to stop, so both names come from the first
  // record that has a team number from 1 to 720 and neither name blank.
  ReadEncyclopediaPlayers(w.Files().player, [&](long long, PlayerRecord& p, std::span<const std::uint8_t>) {
    if (p.TeamNumber < 1 || p.TeamNumber > 720 || TrimView(p.LastName).empty() || TrimView(p.FirstName).empty())
      return true;
    first = Trim(p.FirstName);
    last = Trim(p.LastName);
    return false;
  });
  ASSERT_FALSE(last.empty());
  WhileShown(
      w, [&] { return static_cast<QDialog*>(w.PlayerNamesEditor()); },
      [&](QDialog& d) {
        auto& names = static_cast<ui::EncyclopediaPlayerNamesEditor&>(d);
        // Box 0 is the current name and box 1 the new one. The blanks around the typed name must
        // not reach the new box.
        names.FirstNameText(0)->setText(QString::fromStdString(" " + first + " "));
        EXPECT_EQ(names.FirstNameText(1)->text().toStdString(), first);
        names.LastNameText(0)->setText(QString::fromStdString(UCase(last)));
        // Typing the current last name fills this box, so it has to be cleared to bring about the
        // refusal.
        names.LastNameText(1)->clear();
        names.MakeChanges();
        EXPECT_EQ(f.desktop.told.back(), "You Must Specify A New Last Name!");
        names.LastNameText(1)->setText("Renamed");
        // Queued only now, because the refused attempt ends before it asks anything.
        f.desktop.Answer(true);
        names.MakeChanges();
        EXPECT_EQ(f.desktop.told.back(), "Modification Complete!");
      },
      [&] { w.EditPlayerNames(); });
  w.ChooseTab(0);
  // Searching for the new name shows that the change reached the file, and that the current last
  // name was matched although it was typed in capitals.
  w.Text("LastText")->setText("Renamed");
  w.PressRefresh();
  EXPECT_GE(w.Grid()->rowCount(), 1);

  // Abbreviations: an empty current box is refused.
  WhileShown(
      w, [&] { return static_cast<QDialog*>(w.AbbreviationEditor()); },
      [&](QDialog& d) {
        auto& abbreviations = static_cast<ui::EncyclopediaAbbreviationEditor&>(d);
        EXPECT_EQ(d.windowTitle(), "Edit Encyclopedia Team Abbreviations");
        abbreviations.MakeChanges();
        EXPECT_EQ(f.desktop.told.back(), "You Must Specify A New Abbreviation!");
      },
      [&] { w.EditTeamAbbreviations(); });
}

}  // namespace
}  // namespace zo::test
