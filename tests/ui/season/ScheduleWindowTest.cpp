#include <gtest/gtest.h>

#include <QScreen>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QHeaderView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>

#include "session/Session.h"
#include "core/season/ScheduleTestKit.h"
#include "data/Paths.h"
#include "rosters/TeamTableLoad.h"
#include "season/ScheduleWindowModel.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "data/GameBoxRecord.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/season/CountingPresenter.h"
#include "ui/season/EditGameDialog.h"
#include "ui/season/ScheduleWindow.h"

namespace zo::test {
namespace {

using namespace zo::ui;

// Two divisions of four league teams (1..4 and 13..16), a season year, a played game with its
// box file, and unplayed games in December and January.
std::unique_ptr<Session> ScheduleWindowSession() {
  auto s = std::make_unique<Session>();
  s->league = std::move(*ScheduleLeague(0));
  const char* cities[] = {"Boston", "Atlanta", "Chicago", "Denver", "Houston", "Miami", "Dallas", "Phoenix"};
  int k = 0;
  for (int t : {1, 2, 3, 4, 13, 14, 15, 16}) {
    TeamRecord& team = s->league.TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.City = FixedText(cities[k++], 20);
    team.Abbreviation = team.City.substr(0, 3);
    team.ArenaName = FixedText(Trim(team.City) + " Arena", 40);
    team.SeasonYear = 1996;
  }
  s->league.TeamTable[1].Wins = 1;
  s->league.TeamTable[2].Losses = 1;
  s->league.Structure = DeriveLeagueStructure(s->league.TeamTable);
  s->settings.SettingsRecord.BoxScoringPlays = 1;

  ScheduleGameRecord played = SkedGame(11, 5, 1, 2, "P");
  played.Scores = {101, 99};
  played.Overtime = 1;
  played.WinLossRecords = {"  1-0  ", "  0-1  "};
  played.BoxFileName = FixedText("BOX1.BOX", 15);
  played.PointsLeader = FixedText("Bird 30", 20);
  SetGames(s->league, {played, SkedGame(11, 5, 3, 4), SkedGame(1, 10, 13, 14), SkedGame(12, 20, 15, 16),
                       SkedGame(12, 20, 1, 13)});
  SaveSchedule(s->league, s->rng());

  GameBoxRecord box;
  box.TextLineCount = 2;
  box.TextLines[0] = FixedText("Boston 101, Atlanta 99 (OT)", 85);
  box.TextLines[1] = FixedText("Bird 30 points", 85);
  box.ScoringLogMarker = GameBoxRecord::kMarker;
  box.ScoringLogCount = 1;
  box.TeamAbbreviations = {"BOS", "ATL"};
  box.PlayerNames[0][0] = FixedText("Bird", 15);
  box.ScoringLog[0] = {1, 1, 2, 0, 1, 754, "3", 2};
  const auto bytes = EncodeGameBox(box);
  WriteFileBytes(std::filesystem::path(s->league.LeagueFolder) / "BOX1.BOX", std::string(bytes.begin(), bytes.end()));
  return s;
}

struct Fixture {
  std::unique_ptr<Session> s = ScheduleWindowSession();
  ScriptedDesktop desktop;
  CountingPresenter reports;
  std::unique_ptr<ScheduleWindow> window;

  Fixture() {
    window = std::make_unique<ScheduleWindow>(*s, desktop, reports);
    window->Activate();
  }
  std::vector<std::string> FileGames() const { return Describe(zo::test::FileGames(ScheduleFilePath(s->league))); }
  std::vector<std::string> ReportLines() const { return ReadReportLines(ReportFilePath(s->league)); }
  QString Cell(int row, int column) const {
    QTableWidgetItem* item = window->Grid()->item(row, column);
    return item ? item->text() : QString();
  }
  void Select(int visitorPosition, int homePosition) {
    window->TeamList(1)->setCurrentRow(visitorPosition);
    window->TeamList(2)->setCurrentRow(homePosition);
  }
};

TEST(ScheduleWindow, OpensOnTheFirstUnplayedDateWithTheTipOnce) {
  Fixture f;
  EXPECT_EQ(f.window->windowTitle(), "Zandor! PC Basketball Schedule");
  EXPECT_EQ(f.desktop.titles, std::vector<QString>{"Did you know?"});
  EXPECT_EQ(f.desktop.told.front(),
            "Click to view BOX of played game, C/H to toggle coach, Home, Road, or Status to edit game.");
  EXPECT_EQ(f.s->settings.SettingsRecord.ScheduleEditTipMarker, 99);

  EXPECT_EQ(f.window->Picked(), (ScheduleDay{11, 5}));  // the unplayed 3@4 beside the played game
  EXPECT_EQ(f.window->MonthView()->selectedDate(), QDate(1996, 11, 5));
  EXPECT_EQ(f.window->ScheduleFileLabel()->text(), "File: SKED.SKD");
  EXPECT_FALSE(f.window->ScheduleFileList()->isEnabled());  // a team has played
  EXPECT_FALSE(f.window->MenuCommand("ShuffleCurrentScheduleMENU")->isEnabled());
  EXPECT_FALSE(f.window->MenuCommand("InSeasonTournamentCommandMenu")->isEnabled());
  ASSERT_EQ(f.window->Grid()->rowCount(), 2);
  EXPECT_EQ(f.Cell(0, 0), " 101-99 (ot)");
  EXPECT_EQ(f.Cell(0, 1), "Boston (1-0)");
  EXPECT_EQ(f.Cell(1, 0), "Unplayed");
  EXPECT_EQ(f.Cell(1, 8), "Denver Arena");
  // Team lists sorted by city; the team grid has one row per team.
  EXPECT_EQ(f.window->TeamList(1)->item(0)->text().trimmed(), "Atlanta");
  EXPECT_EQ(f.window->TeamGrid()->rowCount(), 8);
  EXPECT_EQ(f.window->TeamGrid()->horizontalHeaderItem(7)->text(), "Pool(NA)");  // eight teams: no tournament
  EXPECT_FALSE(f.window->PanelLine(2)->isVisibleTo(f.window.get()));

  // Picking a date redraws; a date in January shows the next year.
  f.window->PickDate(1, 10);
  EXPECT_EQ(f.window->Grid()->rowCount(), 1);
  EXPECT_EQ(f.window->MonthView()->selectedDate(), QDate(1997, 1, 10));
  f.window->Activate();  // a later activation changes nothing
  EXPECT_EQ(f.window->Picked(), (ScheduleDay{1, 10}));
  EXPECT_EQ(f.desktop.told.size(), 1u);
}

TEST(ScheduleWindow, CancelDiscardsAndSaveWrites) {
  {
    Fixture f;
    f.window->PickDate(10, 30);
    f.Select(0, 2);  // Atlanta at Chicago
    f.window->AddGame();
    EXPECT_EQ(f.window->Grid()->rowCount(), 1);
    f.desktop.Answer(false);
    f.window->Cancel();  // No: stays open, keeps the game
    EXPECT_EQ(f.s->league.ScheduleCount, 6);
    f.desktop.Answer(true);
    f.window->Cancel();
    EXPECT_EQ(f.desktop.asked.back(), "Cancel without saving?");
    EXPECT_EQ(f.s->league.ScheduleCount, 5);  // the table as it was opened
    EXPECT_EQ(f.FileGames().size(), 5u);
  }
  Fixture f;
  f.window->PickDate(10, 30);
  f.Select(0, 2);
  f.window->AddGame();
  f.window->Save();
  EXPECT_EQ(f.window->result(), QDialog::Accepted);
  // Written in season date order, October first.
  EXPECT_EQ(f.FileGames(), (std::vector<std::string>{"10/30 2@3", "11/5 1@2", "11/5 3@4", "12/20 15@16", "12/20 1@13",
                                                      "1/10 13@14"}));
}

TEST(ScheduleWindow, AddGameTellsTheRefusalsAndAsksAboutBusyTeams) {
  Fixture f;
  f.window->AddGame();
  EXPECT_EQ(f.desktop.told.back(), "You must select two teams for a game!");
  f.Select(1, 1);
  f.window->AddGame();
  EXPECT_EQ(f.desktop.told.back(), "You must select two different teams for a game!");
  // Boston (position 1) already plays on 11/5, Houston (5) does not: asked once; No adds
  // nothing, Yes adds.
  f.Select(1, 5);
  f.desktop.Answer(false);
  f.window->AddGame();
  EXPECT_EQ(f.desktop.asked.back(),
            "Boston is already schedule for at least one game this day!\n\nAllow more than one game this day for Boston?");
  EXPECT_EQ(f.window->Grid()->rowCount(), 2);
  f.desktop.Answer(true);
  f.window->AddGame();
  EXPECT_EQ(f.window->Grid()->rowCount(), 3);
  EXPECT_EQ(f.s->league.ScheduleTable[6].Teams, (std::array<std::int16_t, 2>{1, 13}));
}

TEST(ScheduleWindow, BoxViewShowsTheStoredBoxAndKeepsUnsavedEdits) {
  Fixture f;
  f.window->GridClicked(1, 2);  // coach of the unplayed game's visitor
  EXPECT_EQ(f.Cell(1, 2), "H");
  f.window->GridClicked(1, 8);
  EXPECT_EQ(f.Cell(1, 8), "NEUTRAL COURT");
  f.window->GridClicked(0, 2);  // a played game: its box, whatever the column
  EXPECT_EQ(f.reports.shown, 1);
  EXPECT_EQ(f.s->league.ScheduleTable[1].CoachTypes[0], "C");
  EXPECT_EQ(f.ReportLines(), (std::vector<std::string>{"Boston 101, Atlanta 99 (OT)", "Bird 30 points",
                                                       " Q   Time BOS-ATL Scoring",
                                                       " 1   1:15   2-0   BOS Bird 2             Three       "}));  // no tenths in this league
  f.window->Activate();  // the report closing re-activates the window: nothing reloads
  EXPECT_EQ(f.Cell(1, 2), "H");
  EXPECT_EQ(f.Cell(1, 8), "NEUTRAL COURT");

  // The team game list: an unplayed entry is refused, a played one shows its box.
  f.window->ChooseSkedTeam(1);  // Boston
  ASSERT_EQ(f.window->BoxList()->count(), 2);
  EXPECT_EQ(f.window->CountLabel()->text(), " 2 Games Scheduled For Bos");
  f.window->BoxListDoubleClicked(1);
  EXPECT_EQ(f.desktop.told.back(), "This game has not been played");
  f.window->BoxListDoubleClicked(0);
  EXPECT_EQ(f.reports.shown, 2);
  f.window->PrintTeamList();
  EXPECT_EQ(f.ReportLines().size(), 4u);
  EXPECT_EQ(f.ReportLines()[2], f.window->BoxList()->item(0)->text().toStdString());
}

TEST(ScheduleWindow, EditingAfterTheSeasonBeganWarnsOnce) {
  Fixture f;
  int opened = 0;
  f.window->runEditDialog = [&](EditGameDialog& dialog) {
    ++opened;
    dialog.TeamList(2)->setCurrentIndex(dialog.TeamList(2)->findText("Miami", Qt::MatchStartsWith));
    dialog.Save();
    return static_cast<int>(dialog.result());
  };
  f.desktop.Answer(false);
  f.window->GridClicked(1, 0);
  EXPECT_EQ(f.desktop.asked.back(),
            "Editing games after the season has begun can impact leagues with multiple users. Changes should only be "
            "made by the commissoner prior to sending league file!\n\nContinue?");
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(f.s->settings.SettingsRecord.ScheduleWarningMarker, 99);
  f.window->GridClicked(1, 3);  // no second warning
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(f.Cell(1, 3), "Miami");
  EXPECT_EQ(f.s->league.ScheduleTable[2].Teams, (std::array<std::int16_t, 2>{3, 14}));
}

TEST(ScheduleWindow, ToolsReportShuffleAndDeleteAll) {
  Fixture f;
  f.window->ViewPrintSchedule();
  EXPECT_EQ(f.ReportLines(), (std::vector<std::string>{"Schedule", "", "November  5    Boston 101 Atlanta 99",
                                                       "November  5    Chicago @ Denver", "January  10    Houston @ Miami",
                                                       "December  20   Dallas @ Phoenix", "December  20   Boston @ Houston"}));
  f.desktop.Answer(true).Answer(false);
  f.window->DeleteAllGames();
  EXPECT_EQ(f.FileGames().size(), 5u);
  f.desktop.Answer(true).Answer(true);
  f.window->DeleteAllGames();
  EXPECT_TRUE(f.FileGames().empty());
  EXPECT_EQ(f.window->Grid()->rowCount(), 0);
  f.desktop.Answer(true);
  f.window->Cancel();  // written at once: Cancel cannot bring the games back
  EXPECT_EQ(f.s->league.ScheduleCount, 0);
}

TEST(EditGameDialog, OpensEveryGameAsItStands) {
  auto s = ScheduleWindowSession();
  SetGames(s->league, {SkedGame(12, 31, kTbdTeam, 2), SkedGame(2, 29, 1, 2), SkedGame(10, 1, 1, 5)});
  ScriptedDesktop desktop;

  EditGameDialog december(*s, desktop, 1);
  EXPECT_EQ(december.windowTitle(), "Edit Scheduled Game");
  EXPECT_EQ(december.MonthList()->currentIndex(), 3);  // December
  EXPECT_EQ(december.DayList()->currentText(), "31");
  EXPECT_EQ(december.TeamList(1)->currentText(), "TBD");
  december.MonthList()->setCurrentIndex(2);  // November
  emit december.MonthList()->activated(2);
  EXPECT_EQ(december.DayList()->count(), 30);
  EXPECT_EQ(december.DayList()->currentIndex(), -1);
  december.Save();
  EXPECT_EQ(desktop.told.back(), "Invalid Day!");
  december.DayList()->setCurrentIndex(9);
  december.Save();
  EXPECT_EQ(december.result(), QDialog::Accepted);
  EXPECT_EQ(Describe({s->league.ScheduleTable[1]}), std::vector<std::string>{"11/10 999@2"});  // TBD kept

  EditGameDialog leapDay(*s, desktop, 2);
  EXPECT_EQ(leapDay.DayList()->currentText(), "29");
  EditGameDialog gone(*s, desktop, 3);  // team 5 is not in the league
  EXPECT_EQ(gone.TeamList(2)->currentIndex(), -1);

  desktop.Answer(true).Answer(false);
  leapDay.DeleteGame();
  EXPECT_EQ(desktop.asked, (std::vector<QString>{"Delete Game Boston @ Atlanta?",
                                                 "Please confirm!\n\nDelete Game Boston @ Atlanta?"}));
  EXPECT_EQ(s->league.ScheduleTable[2].Status, "U");
  desktop.Answer(true).Answer(true);
  leapDay.DeleteGame();
  EXPECT_EQ(s->league.ScheduleTable[2].Status, "D");
}

// The team grid's count columns show their figures at the window's size, so a season's 82 games
// read as figures rather than "..."; the window itself opens no larger than its screen holds.
TEST(ScheduleWindow, TheTeamGridShowsItsCountsAndTheWindowFitsTheScreen) {
  Fixture f;
  f.window->show();
  QApplication::processEvents();
  const QSize room = f.window->screen()->availableGeometry().size() - ui::kWindowFrameRoom;
  const QSize least = f.window->minimumSizeHint().expandedTo(f.window->minimumSize());
  EXPECT_LE(f.window->height(), std::max(room.height(), least.height()));
  EXPECT_LE(f.window->width(), std::max(room.width(), least.width()));
  // At the narrowest the layout allows, each count still has its figures and the cell's margins.
  f.window->resize(least);
  QApplication::processEvents();
  QTableWidget* grid = f.window->TeamGrid();
  const int figures = grid->fontMetrics().horizontalAdvance(QStringLiteral("999")) + 8;
  for (int c = 1; c < 8; ++c)
    EXPECT_GE(grid->columnWidth(c), figures) << grid->horizontalHeaderItem(c)->text().toStdString();
  EXPECT_GE(grid->columnWidth(0), figures);
  f.window->hide();
}

// The status cells show their words and scores whole ("Unplayed", not "Unp..."), at the
// window's size and at the narrowest its layout allows.
TEST(ScheduleWindow, TheStatusColumnHoldsItsWords) {
  Fixture f;
  f.window->show();
  QApplication::processEvents();
  QTableWidget* grid = f.window->Grid();
  ASSERT_GE(grid->rowCount(), 2);
  const QSize least = f.window->minimumSizeHint().expandedTo(f.window->minimumSize());
  for (const QSize size : {f.window->size(), least}) {
    f.window->resize(size);
    QApplication::processEvents();
    for (int row = 0; row < grid->rowCount(); ++row) {
      const QString text = grid->item(row, 0)->text();
      EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(text) + 8)
          << size.width() << " \"" << text.toStdString() << "\"";
    }
  }
  f.window->hide();
}

// Every heading of the games grid shows whole with the header's margins, at the window's size
// and on a larger desktop font: a long one on two lines, its words as they are, the header tall
// enough for them. No column gives up its share of the grid for another's heading.
TEST(ScheduleWindow, TheGamesGridHeadingsFit) {
  Fixture f;
  f.window->show();
  QApplication::processEvents();
  QTableWidget* grid = f.window->Grid();
  QHeaderView* header = grid->horizontalHeader();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const int cityShare = grid->columnWidth(1), typeShare = grid->columnWidth(9);
  for (const int larger : {0, 2, 4}) {
    QFont font = header->font();
    font.setPointSize(font.pointSize() + larger);
    header->setFont(font);
    f.window->resize(f.window->width() + 1, f.window->height());
    QApplication::processEvents();
    int lines = 1;
    for (int c = 0; c < grid->columnCount(); ++c) {
      const QString text = grid->horizontalHeaderItem(c)->text();
      EXPECT_EQ(QString(text).replace('\n', ' ').toStdString(), ScheduleGridHeaders()[static_cast<std::size_t>(c)]);
      const QStringList parts = text.split('\n');
      lines = std::max(lines, static_cast<int>(parts.size()));
      for (const QString& line : parts) {
        const int need = line.isEmpty() ? 0 : header->fontMetrics().horizontalAdvance(line) + 2 * margin;
        EXPECT_GE(grid->columnWidth(c), need) << larger << " \"" << line.toStdString() << "\"";
      }
    }
    EXPECT_GE(header->height(), lines * header->fontMetrics().height()) << larger;
    EXPECT_GE(grid->columnWidth(1), cityShare) << larger;
    if (larger == 0) { EXPECT_GE(grid->columnWidth(9), typeShare); }
    EXPECT_EQ(grid->columnWidth(3), grid->columnWidth(1)) << larger;
  }
  f.window->hide();
}

// Saves a picture of the window when ZO_SCREENSHOT_DIR names a folder.
TEST(ScheduleWindow, Screenshot) {
  const char* folder = std::getenv("ZO_SCREENSHOT_DIR");
  if (!folder) GTEST_SKIP() << "ZO_SCREENSHOT_DIR not set";
  Fixture f;
  f.window->ChooseSkedTeam(1);
  f.window->show();
  QApplication::processEvents();
  EXPECT_TRUE(f.window->grab().save(QString::fromUtf8(folder) + "/schedule_window.png"));
  f.window->hide();
}

}  // namespace
}  // namespace zo::test
