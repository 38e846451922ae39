// The in-season tournament window and its change-type dialog. With ZO_SCREENSHOT_DIR set, a
// picture of the window with its pools drawn is saved there.
#include <gtest/gtest.h>

#include <QScreen>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "session/Session.h"
#include "core/season/ScheduleTestKit.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueLoad.h"
#include "rosters/TeamTableLoad.h"
#include "reports/ReportOutput.h"
#include "data/ScheduleTables.h"
#include "season/TournamentSetup.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/season/ChangeGameTypeDialog.h"
#include "ui/season/ScheduleWindow.h"
#include "ui/season/TournamentSetupWindow.h"
#include "ui/app/ScreenRoom.h"

namespace zo::test {
namespace {

using namespace zo::ui;

// Six divisions of five league teams (30 teams: pools of five), a rules file, and two regular-
// season games in October.
std::unique_ptr<Session> TournamentSession() {
  auto s = std::make_unique<Session>();
  s->league = std::move(*ScheduleLeague(0));
  const char* cities[] = {"Atlanta", "Boston",  "Chicago",  "Dallas",   "Denver",   "Detroit", "Houston", "Indiana",
                          "Memphis", "Miami",   "Milwaukee", "Newark",  "Oakland",  "Orlando", "Phoenix", "Portland",
                          "Raleigh", "Reno",    "Richmond", "Sacramento", "Seattle", "Spokane", "Tacoma", "Tampa",
                          "Toledo",  "Toronto", "Tucson",   "Tulsa",    "Utah",     "Wichita"};
  int k = 0;
  for (int d = 0; d < 6; ++d)
    for (int i = 1; i <= 5; ++i) {
      // Divisions start twelve table places apart, and places count from 1: d = 0 fills 1 to 5, d
      // = 1 fills 13 to 17, and d = 5 ends at 65. So team 1 is Atlanta and team 2 is Boston, the
      // names that the tests look for.
      TeamRecord& team = s->league.TeamTable[static_cast<std::size_t>(d * 12 + i)];
      team.InLeague = 1;
      team.City = FixedText(cities[k++], 20);
      team.Abbreviation = team.City.substr(0, 3);
      team.SeasonYear = 1996;
    }
  // The structure is derived from the team table, so it must come after the teams are entered.
  s->league.Structure = DeriveLeagueStructure(s->league.TeamTable);
  SetGames(s->league, {SkedGame(10, 30, 1, 2), SkedGame(10, 30, 3, 4)});
  SaveRules(s->league);
  // Rules and schedule are saved last, so the files agree with memory when a test starts and can
  // be read back later.
  SaveSchedule(s->league, s->rng());
  return s;
}

struct Fixture {
  std::unique_ptr<Session> s = TournamentSession();
  ScriptedDesktop desktop;
  std::unique_ptr<TournamentSetupWindow> window;
  Fixture() {
    window = std::make_unique<TournamentSetupWindow>(*s, desktop);
    window->Activate();
  }
  RulesCalendarRecord& Calendar() { return s->league.RulesCalendarRecord; }
  QString GamesCell(int row) const { return window->TodaysGamesGrid()->item(row, 0)->text(); }
  bool Red(QWidget* w) const { return w->styleSheet().contains(QStringLiteral("red")); }
  // Picks a date of the October list and gives it a type through the dialog.
  void SetType(int monthIndex, int day, int entry) {
    // Month rows: 1 is October, 2 November, 3 December. Date rows count from 0, so day 25 is row
    // 24. Entry 1 of the dialog's list is pool play and entry 3 the quarterfinal.
    window->ChooseMonth(monthIndex);
    window->ChooseDate(day - 1);
    // The hook replaces running the dialog modally: it makes the choice at once and hands back the
    // result. It stays set on the window until another one is assigned.
    window->runChangeTypeDialog = [entry](ChangeGameTypeDialog& dialog) {
      dialog.ChooseType(entry);
      return dialog.result();
    };
    window->ChangeGameType();
  }
  void RunTool(int tool) {
    // A Yes is ready before the tool asks its question. Tests that need a No, or want to prove
    // that nothing is asked, call the window's RunTool directly.
    desktop.Answer(true);
    window->RunTool(tool);
  }
  RulesCalendarRecord StoredCalendar() const {
    // The calendar is record 2 of the rules file. Reading the file anew on each call shows what
    // was really written, not what the window holds in memory.
    RecordFile rules(LeagueFolderFile(s->league.LeagueFolder, kRulesFile), kRulesRecordLength);
    return rules.Read<RulesCalendarRecord>(2);
  }
};

TEST(TournamentSetupWindow, OpensOnOctoberWithAnIncompleteSetup) {
  Fixture f;
  // The flag is switched on by hand and the window activated again, so the 0 expected below shows
  // that Activate() itself turns it off.
  f.Calendar().TournamentEnabled = 1;
  f.window->Activate();
  EXPECT_EQ(f.window->windowTitle(), "In-Season Tournament Setup");
  EXPECT_EQ(f.window->MonthList()->currentText(), "October");
  ASSERT_EQ(f.window->DateList()->count(), 31);
  EXPECT_EQ(f.window->DateList()->item(29)->text(), "Oct 30  (2)Regular Season");
  EXPECT_EQ(f.window->DateList()->currentRow(), 0);
  EXPECT_EQ(f.GamesCell(0), "October 1 Games");
  EXPECT_EQ(f.window->ChangeGameTypeCommand()->text(), "Change Game Type For Oct 1");
  // Nobody has a pool: the setup is incomplete and the flag goes off.
  EXPECT_EQ(f.window->TeamGrid()->rowCount(), 30);
  EXPECT_EQ(f.window->TeamGrid()->item(0, 0)->text().trimmed(), "Atlanta");
  EXPECT_EQ(f.window->TeamGrid()->item(0, 1)->text(), "  ---------------");
  EXPECT_TRUE(f.Red(f.window->SetupLabel()));
  EXPECT_FALSE(f.window->ChangeGameTypeCommand()->isEnabled());
  EXPECT_FALSE(f.window->TournamentCheck()->isEnabled());
  EXPECT_EQ(f.Calendar().TournamentEnabled, 0);
  // No pool-play date is chosen yet and five are needed, so the row carries the hint and is red.
  // With five dates the hint goes away, as the date test below checks.
  EXPECT_EQ(f.window->GameTypeRow(2)->text(), "P     0    0    0  Min 5 dates");
  EXPECT_TRUE(f.Red(f.window->GameTypeRow(2)));
  EXPECT_FALSE(f.Red(f.window->GameTypeRow(1)));

  f.window->ChooseDate(29);
  EXPECT_EQ(f.GamesCell(2), "Atlanta @ Boston");
  f.window->ChooseMonth(5);  // February
  EXPECT_EQ(f.window->DateList()->count(), 28);
  f.window->Help();
  EXPECT_TRUE(f.desktop.told.back().startsWith("R: Regular Season.\n\nP: In-Season Tournament Pool Play. 60 games"));
}

// The window opens no larger than its screen holds with its frame, as far as its layout allows,
// so a small screen still shows Save and Cancel.
TEST(TournamentSetupWindow, OpensNoLargerThanItsScreenHolds) {
  Fixture f;
  const QSize room = f.window->screen()->availableGeometry().size() - ui::kWindowFrameRoom;
  const QSize least = f.window->minimumSizeHint().expandedTo(f.window->minimumSize());
  // On a screen with room for 1300 by 760 the two limits below would prove nothing, so the test
  // stops here instead of passing by accident.
  ASSERT_TRUE(room.width() < 1300 || room.height() < 760) << "the test screen holds the designed size";
  // The layout's least size wins when it is larger than the room: with 780 free and a least width
  // of 900, a width of 900 still passes.
  EXPECT_LE(f.window->width(), std::max(room.width(), least.width()));
  EXPECT_LE(f.window->height(), std::max(room.height(), least.height()));
}

TEST(TournamentSetupWindow, PoolClicksRandomPoolsSaveAndCancel) {
  {
    Fixture f;
    f.window->TeamClicked(0);  // Atlanta (team 1) to A
    f.window->TeamClicked(0);  // and on to B
    // Pools are stored as numbers, 0 for none, 1 for A and 2 for B; a click moves the team on by
    // one, so two clicks give 2.
    EXPECT_EQ(f.Calendar().TournamentPool[1], 2);
    EXPECT_EQ(f.window->TeamGrid()->item(0, 1)->text(), "  B");
    // Pool B is row 2 of the pool grid: column 1 holds the number of its teams, and the names
    // start in column 2.
    EXPECT_EQ(f.window->PoolGrid()->item(2, 1)->text(), "1");
    EXPECT_EQ(f.window->PoolGrid()->item(2, 2)->text(), "Atlanta   ");
    f.desktop.Answer(false);
    f.window->Cancel();  // No: stays, keeps the change
    EXPECT_EQ(f.Calendar().TournamentPool[1], 2);
    f.desktop.Answer(true);
    f.window->Cancel();
    EXPECT_EQ(f.desktop.asked.back(), "Exit Without Saving?");
    // Yes puts the pools in memory back as well; without that the session would keep a change that
    // the file never received.
    EXPECT_EQ(f.Calendar().TournamentPool[1], 0);
    EXPECT_EQ(f.StoredCalendar().TournamentPool[1], 0);
  }
  Fixture f;
  f.RunTool(kRandomPoolsTool);
  EXPECT_EQ(f.desktop.asked.back(), "Create Random Pools?");
  EXPECT_EQ(f.desktop.told.back(), "Done!");
  EXPECT_FALSE(f.Red(f.window->SetupLabel()));
  EXPECT_TRUE(f.window->ChangeGameTypeCommand()->isEnabled());
  EXPECT_TRUE(f.window->TournamentCheck()->isEnabled());
  // Thirty teams over six pools give five in each. Rows 1 to 3 and 5 to 7 hold the pools; row 4 is
  // not one of them.
  for (int row : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(f.window->PoolGrid()->item(row, 1)->text(), "5") << row;
  f.window->TournamentCheck()->click();  // the user's choice goes into the record
  EXPECT_EQ(f.Calendar().TournamentEnabled, 1);

  if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty()) {
    f.window->show();
    QApplication::processEvents();
    f.window->grab().save(dir + "/tournament-setup.png");
    f.window->hide();
  }

  // A copy, not a reference: it must keep the pools as they were before Save and the two clears.
  const auto pools = f.Calendar().TournamentPool;
  f.window->Save();
  EXPECT_EQ(f.window->result(), QDialog::Accepted);
  EXPECT_EQ(f.StoredCalendar().TournamentPool, pools);
  EXPECT_EQ(f.StoredCalendar().TournamentEnabled, 1);

  // Clear Pools asks once; No changes nothing.
  f.desktop.Answer(false);
  // Called on the window itself, because the fixture's RunTool would put a Yes behind the No.
  f.window->RunTool(kClearPoolsTool);
  EXPECT_EQ(f.Calendar().TournamentPool, pools);
  f.RunTool(kClearPoolsTool);
  EXPECT_EQ(f.Calendar().TournamentPool[1], 0);
  EXPECT_TRUE(f.Red(f.window->SetupLabel()));
}

TEST(TournamentSetupWindow, DatesGetTheirTypesAndThePoolGamesAreGenerated) {
  Fixture f;
  f.RunTool(kRandomPoolsTool);
  // Five pool-play dates in November through the change-type dialog.
  for (int day : {2, 4, 6, 8, 10}) f.SetType(2, day, 1);
  EXPECT_EQ(f.Calendar().GameType(11, 10), "P");
  EXPECT_EQ(f.window->DateList()->currentRow(), -1);  // no day selected after the dialog
  // The pools are complete here, so the missing date selection alone disables the command.
  EXPECT_FALSE(f.window->ChangeGameTypeCommand()->isEnabled());
  EXPECT_EQ(f.window->GameTypeRow(2)->text(), "P     5    0    0  ");

  // A pool-play date cannot hold a game between two pools, even a deleted one.
  int other = 2;
  while (f.Calendar().TournamentPool[static_cast<std::size_t>(other)] == f.Calendar().TournamentPool[1]) ++other;
  // other is now the first team after 1 that is in a different pool. The table's games start at
  // index 1, so this one lands at index 3, and ScheduleCount has to be raised to 3 by hand to take
  // it in.
  f.s->league.ScheduleTable.push_back(SkedGame(10, 25, 1, other, "D"));
  f.s->league.ScheduleCount = 3;
  f.SetType(1, 25, 1);
  EXPECT_EQ(f.desktop.told.back(), "All games for this date must include teams in the same pool!");
  EXPECT_EQ(f.desktop.titles.back(), "Invalid Choice!");
  EXPECT_EQ(f.Calendar().GameType(10, 25), "R");

  f.RunTool(kGeneratePoolPlayTool);
  EXPECT_EQ(f.desktop.told.back(), "Done!");
  // Generating writes the schedule file at once; the count below is read from disk with no Save in
  // between.
  EXPECT_TRUE(f.window->ScheduleWritten());
  // Five teams in a pool make 10 pairings, and six pools 60; with the two October games that is
  // 62. The deleted game is not counted.
  EXPECT_EQ(zo::test::FileGames(ScheduleFilePath(f.s->league)).size(), 62u);
  f.window->ChooseMonth(2);
  f.window->ChooseDate(1);
  EXPECT_EQ(f.window->DateList()->item(1)->text(), "Nov  2 (12)Pool Play");
  // 60 games over five dates are 12 a date, and the grid has two more rows besides them.
  EXPECT_EQ(f.window->TodaysGamesGrid()->rowCount(), 14);

  // A quarterfinal before the end of pool play asks first; No keeps the date.
  f.window->ChooseDate(4);  // 11/5
  f.desktop.Answer(false);
  // November 5 lies before the last pool date, November 10, so choosing the quarterfinal breaks
  // the order of rounds and brings up the question, answered No.
  f.window->runChangeTypeDialog = [](ChangeGameTypeDialog& dialog) {
    EXPECT_EQ(dialog.Label1()->text(), "Double-Click To Change Game Type For November 5");
    EXPECT_EQ(dialog.GameTypeList()->currentItem()->text(), "Regular Season");
    dialog.ChooseType(3);
    return dialog.result();
  };
  f.window->ChangeGameType();
  EXPECT_EQ(f.desktop.asked.back(), "Dates for games of this round must be after the previous round! Allow?");
  EXPECT_EQ(f.Calendar().GameType(11, 5), "R");

  // A second run is refused; the post-pool clear still asks.
  f.RunTool(kGeneratePoolPlayTool);
  EXPECT_EQ(f.desktop.told.back(), "Some Pool Play games have already been manually scheduled!");

  // Once a pool-play game is played the pools are locked.
  f.s->league.ScheduleTable[4].Status = "P";
  // The status was changed behind the window's back, so Activate() is called to make it look at
  // the schedule again.
  f.window->Activate();
  EXPECT_FALSE(f.window->TeamGrid()->isEnabled());
  // The grid is disabled, but a direct call passes by that, so this checks the refusal inside
  // TeamClicked() itself.
  f.window->TeamClicked(0);
  EXPECT_EQ(f.desktop.told.back(), "In-Season Tournament play has already started!");
  EXPECT_EQ(f.desktop.titles.back(), "Pools Are Locked");
  const std::size_t asked = f.desktop.asked.size();
  f.window->RunTool(kClearPoolPlayTool);
  EXPECT_EQ(f.desktop.asked.size(), asked);  // refused before any question
  EXPECT_EQ(f.desktop.titles.back(), "Invalid Choice!");

  // A date with a played game asks before the dialog opens.
  const ScheduleGameRecord& played = f.s->league.ScheduleTable[4];
  f.window->ChooseMonth(2);
  // played refers into the table, so nothing may add games while it is in use. The generator picks
  // the day, so the test takes it from the game.
  f.window->ChooseDate(played.Day - 1);
  f.desktop.Answer(false);
  f.window->ChangeGameType();
  EXPECT_EQ(f.desktop.asked.back(), "Games have already been played on November " + QString::number(played.Day) + "! Continue?");
}

TEST(TournamentSetupWindow, DeleteWritesAtOnceAndCancelKeepsIt) {
  Fixture f;
  f.RunTool(kRandomPoolsTool);
  f.SetType(3, 12, 3);  // December 12: quarterfinal
  f.desktop.Answer(true);
  f.window->DeleteTournament();
  EXPECT_EQ(f.desktop.told.back(), "Tournament Removed!");
  EXPECT_EQ(f.StoredCalendar().GameTypeAt(12, 12), "R");
  EXPECT_EQ(f.StoredCalendar().TournamentPool[1], 0);
  f.desktop.Answer(true);
  f.window->Cancel();
  EXPECT_EQ(f.Calendar().TournamentPool[1], 0);
  EXPECT_EQ(f.Calendar().GameType(12, 12), "R");
}

TEST(TournamentSetupWindow, ScheduleWindowOpensItAndKeepsWhatItWrote) {
  auto s = TournamentSession();
  ScriptedDesktop desktop;
  struct NoReports : ReportPresenter {
    void ShowReportWindow() override {}
    void OpenDocument(const std::string&) override {}
    void RepaintFrontPage() override {}
    void Tell(const std::string&) override {}
  } reports;
  ScheduleWindow schedule(*s, desktop, reports);
  schedule.Activate();
  EXPECT_TRUE(schedule.MenuCommand("InSeasonTournamentCommandMenu")->isEnabled());
  int opened = 0;
  // The hook takes the place of the modal window and works on the one that the schedule window
  // hands it. It captures locals by reference, so they must outlive trigger() below.
  schedule.runTournamentWindow = [&](TournamentSetupWindow& window) {
    ++opened;
    desktop.Answer(true);
    window.RunTool(kRandomPoolsTool);
    // The types go straight into the calendar record, without the dialog; five dates meet the
    // minimum for pool play.
    for (int day = 1; day <= 5; ++day) s->league.RulesCalendarRecord.GameType(11, day) = "P";
    desktop.Answer(true);
    window.RunTool(kGeneratePoolPlayTool);
    window.Save();
    return window.result();
  };
  schedule.MenuCommand("InSeasonTournamentCommandMenu")->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(s->league.ScheduleCount, 62);
  // The schedule window's Cancel keeps the generated games: the file already holds them.
  desktop.Answer(true);
  schedule.Cancel();
  EXPECT_EQ(s->league.ScheduleCount, 62);
}

}  // namespace
}  // namespace zo::test
