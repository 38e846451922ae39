/*
 * Exercises the new league window both alone and through the main window's menu command, down to
 * the folders it makes. The first test reads and sets the lists directly and compares them with
 * the options the dialog hands back. The others work on a main window with its own data root,
 * where choices are filled in while the dialog is open and the results are read from the session,
 * the scripted desktop and the disk. Leagues made earlier in a test stay in that root, and the
 * overwrite and later-start checks depend on this.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "session/Session.h"
#include "data/DataFolders.h"
#include "data/Paths.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/NewLeagueDialog.h"
#include "support/ScopedDataRoot.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// The main window on a data root of its own, and its Create New League command.
struct Opened {
  test::ScopedDataRoot root{"new-league-window"};
  std::unique_ptr<Session> session = std::make_unique<Session>();
  test::ScriptedDesktop desktop;
  ui::MainWindow window{*session, desktop};

  // Opens the window, lets `fill` set its choices and clicks Create.
  void CreateWith(const std::function<void(ui::NewLeagueDialog&)>& fill) {
    // Queued before the trigger because the trigger does not return while the dialog is up; the
    // timer then fires inside the dialog's own event loop. Capturing `fill` by reference holds
    // only because this call is still waiting at that point.
    QTimer::singleShot(0, &window, [&] {
      auto* d = window.findChild<ui::NewLeagueDialog*>();
      ASSERT_TRUE(d);
      fill(*d);
      d->findChild<QPushButton*>("Command2")->click();
      // A refused choice leaves the dialog open after Create, and without this reject the trigger
      // below would never return.
      if (d->isVisible()) d->reject();
    });
    window.MenuCommand("CREATEBLANKLEAGUEMENU")->trigger();
  }
};

}  // namespace

TEST(NewLeagueDialog, ListsReadAsTheirChoicesAndTypedTextIsNoChoice) {
  test::ScopedDataRoot root("new-league-lists");
  Session s;
  s.settings.EditionYear = 2025;
  test::ScriptedDesktop desktop;
  ui::NewLeagueDialog d(s, desktop);
  d.Activate();
  EXPECT_EQ(d.SeasonsLabel()->text().toStdString(), SeasonsFolder());
  EXPECT_EQ(d.List("TeamYearList")->currentText(), "2025");
  // Row and number agree in the counted lists, with row 0 meaning none: 33 rows cover 0 to 32
  // divisions and 11 rows cover 0 to 10 teams.
  EXPECT_EQ(d.List("CreateDivisionsList")->itemText(2), "2 Divisions");
  EXPECT_EQ(d.List("CreateDivisionsList")->count(), 33);
  EXPECT_EQ(d.List("CreateTeamsPerDivisionList")->itemText(1), "1 Team");
  EXPECT_EQ(d.List("CreateTeamsPerDivisionList")->count(), 11);
  EXPECT_EQ(d.List("QuantityPlayerList")->itemText(100), "100");
  EXPECT_EQ(d.List("QuantityPlayerList")->itemText(d.List("QuantityPlayerList")->count() - 1), "5000");
  EXPECT_EQ(d.List("QualityPlayerList")->currentText(), "Veteran/Rookie Mix");

  NewLeagueOptions o = d.Choices();
  EXPECT_EQ(o.Year, 2025);
  EXPECT_EQ(o.Divisions, 0);
  EXPECT_EQ(o.Quality, 3);
  EXPECT_EQ(o.Position, 0);
  EXPECT_EQ(o.QuantityText, "None");

  // Row 90 has to come back as the year 2010, whereas the division, team, position and assignment
  // lists come back as the row itself.
  d.List("TeamYearList")->setCurrentIndex(90);
  d.List("CreateDivisionsList")->setCurrentIndex(6);
  d.List("CreateTeamsPerDivisionList")->setCurrentIndex(5);
  d.List("PositionPlayerList")->setCurrentIndex(5);
  d.List("MaxAssignList")->setCurrentIndex(15);
  d.List("QuantityPlayerList")->setEditText("480");
  // Typed text that matches no entry gives -1, while the quantity above is passed on as text and
  // so keeps what was typed.
  d.List("QualityPlayerList")->setEditText("Stars");
  d.ScheduleCheck()->setChecked(true);
  o = d.Choices();
  EXPECT_EQ(o.Year, 2010);
  EXPECT_EQ(o.Divisions, 6);
  EXPECT_EQ(o.TeamsPerDivision, 5);
  EXPECT_EQ(o.Position, 5);
  EXPECT_EQ(o.MaxAssign, 15);
  EXPECT_EQ(o.QuantityText, "480");
  EXPECT_EQ(o.Quality, -1);
  EXPECT_TRUE(o.GenerateSchedule);
}

TEST(NewLeagueDialog, CreatesAskingTwiceBeforeOverwritingAndKeepsItsChoices) {
  Opened f;
  f.CreateWith([](ui::NewLeagueDialog& d) {
    d.FolderText()->setText("Club");
    d.List("CreateDivisionsList")->setCurrentIndex(1);
    d.List("CreateTeamsPerDivisionList")->setCurrentIndex(2);
  });
  EXPECT_EQ(f.desktop.told.back(), "CLUB Created!");
  EXPECT_EQ(f.desktop.titles.back(), "New League Folder Created!");
  const fs::path folder = fs::path(SeasonsFolder()) / "Club";
  EXPECT_EQ(f.session->league.LeagueFolder, FolderText(folder));
  EXPECT_EQ(f.session->league.TeamTable[1].InLeague, 1);
  EXPECT_EQ(f.window.CurrentLabelText().trimmed().toStdString(), FolderText(folder));

  // Again into the same folder: No to the second question changes nothing.
  const auto teamsBefore = ReadWholeFile(ResolveInFolder(folder, "ZOTEAMS"));
  // Answers are used in order: Yes to the first question, No to the warning that follows it.
  f.desktop.Answer(true).Answer(false);
  f.CreateWith([](ui::NewLeagueDialog& d) {
    EXPECT_EQ(d.FolderText()->text(), "Club");  // kept from the last showing
    // Four teams in place of two, so an overwrite would show up in the bytes of the teams file.
    d.List("CreateTeamsPerDivisionList")->setCurrentIndex(4);
  });
  ASSERT_EQ(f.desktop.asked.size(), 2u);
  EXPECT_EQ(f.desktop.asked[0], QString::fromStdString(FolderText(folder)) +
                                    "\n\nAlready Exists!\n\nOverwrite Teams And Players?");
  EXPECT_TRUE(f.desktop.asked[1].endsWith("WARNING: Overwrite Teams And Players?"));
  EXPECT_EQ(ReadWholeFile(ResolveInFolder(folder, "ZOTEAMS")), teamsBefore);

  // A wrong choice is told and builds nothing.
  f.CreateWith([](ui::NewLeagueDialog& d) {
    d.FolderText()->setText("Other");
    // The list ends at 5000, but its text can be edited, so a larger number has to be caught when
    // Create is clicked.
    d.List("QuantityPlayerList")->setEditText("6000");
  });
  EXPECT_EQ(f.desktop.told.back(), kTooManyPlayersMessage);
  EXPECT_EQ(f.desktop.titles.back(), kInvalidChoiceTitle);
  EXPECT_FALSE(fs::exists(fs::path(SeasonsFolder()) / "Other"));
}

TEST(NewLeagueDialog, FirstStartOpensOnTheStarterLeague) {
  Opened f;
  // True means a league was made. It is called before the window is shown, so the first display
  // already has teams and no message about missing ones.
  EXPECT_TRUE(f.window.CreateStarterLeagueIfNone());
  f.window.show();
  f.window.Activate();
  EXPECT_FALSE(f.window.NoTeamsMessageShown());
  EXPECT_EQ(f.session->league.LeagueFolder, FolderText(fs::path(SeasonsFolder()) / "Starter League"));
  // Once there is a league, later starts leave it as it is.
  EXPECT_FALSE(f.window.CreateStarterLeagueIfNone());
}
