/*
 * Checks what the roster window's menus set going: reports, the coach file export and the game
 * plan e-mail. The window is opened with Open, which returns at once, so the test bodies can
 * trigger menu entries themselves; a driver is queued only for a window that an entry brings up.
 * KindPresenter notes which reports were asked for, and the scripted desktop collects messages and
 * mails. The last test hands the roster a StatReportWindow as presenter instead and reads the text
 * it shows.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QDate>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "data/AddressBook.h"
#include "data/NumText.h"
#include "reports/ReportOutput.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "teams/CoachFile.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/league/ExportCoachLocationWindow.h"
#include "ui/league/FolderChooser.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Records the kind of every report shown.
class KindPresenter : public ReportPresenter {
 public:
  explicit KindPresenter(Session& s) : s_(s) {}
  // Reads the kind from the session at the moment of the call, so the report must have set it by
  // then. No window opens, and the next entry can be triggered straight away.
  void ShowReportWindow() override { kinds << QString::fromStdString(s_.game.ReportKind.str()); }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  QStringList kinds;

 private:
  Session& s_;
};

// A desktop whose save box answers with a scripted path and keeps what it was offered.
class SaveDesktop : public test::ScriptedDesktop {
 public:
  QString ChooseSaveFile(QWidget*, const QString&, const QString& folder, const QString&) override {
    proposed = folder;
    return answer;
  }
  QString answer, proposed;
};

// CoachFileName takes a date, so the expected name is built from the day of the run instead of a
// fixed one.
CoachFileDate Today() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

// Looks for an exact caption in the menu with the given object name, which must exist. A missing
// entry fails the test and gives null.
QAction* Entry(QWidget& w, const char* menu, const QString& caption) {
  for (QAction* a : w.findChild<QMenu*>(menu)->actions())
    if (a->text() == caption) return a;
  ADD_FAILURE() << "no entry " << caption.toStdString();
  return nullptr;
}

struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 2});
  SaveDesktop desktop;
  // Holds a reference to the session, so it is declared after it and destroyed before it.
  KindPresenter presenter{*s};
  int team = league.teams[0];

  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    // Without this the opening tips would be told and upset the tests that count messages.
    s->settings.SettingsRecord.PositionTipMarker = 99;
    s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
    s->settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  }
};

TEST(RosterReportsWindow, EveryReportShowsWithItsKind) {
  Fixture f;
  ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
  // Has to be in place before an entry is triggered, so that the kinds land in the fixture's list.
  w.SetReportPresenter(&f.presenter);
  w.Open();
  for (const char* e : {"Roster", "Scouting", "Salary", "Real Vs Replay", "Draft", "Game Plan", "Injury History"}) {
    QAction* a = Entry(w, "ReportsMenu", e);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled()) << e;
    a->trigger();
  }
  // Compares the whole list: a report that is missing, shown twice or out of order fails here.
  EXPECT_EQ(f.presenter.kinds,
            QStringList({"ROSTER", "SCOUT", "SALARY", "REALVSREPLAY", "DRAFTLOG", "GAMEPLAN", "INJURIES"}));
  EXPECT_TRUE(f.desktop.told.empty());
  EXPECT_TRUE(Entry(w, "CoachMenu", "Import Coach + Game Plan")->isEnabled());

  // The shot-share list answers its access key only for a developer.
  f.presenter.kinds.clear();
  auto* shares = w.findChild<QPushButton*>("AltLCommand");
  ASSERT_TRUE(shares);
  // The & makes L the access key, so Alt+L presses this button; the test clicks it instead.
  EXPECT_EQ(shares->text(), "&L Test");
  ::unsetenv("ZO_DEVELOPER");
  // The variable is consulted at the click, not at the opening: the same window stays silent
  // without it and shows the report once it is set.
  shares->click();
  EXPECT_TRUE(f.presenter.kinds.isEmpty());
  ::setenv("ZO_DEVELOPER", "1", 1);
  shares->click();
  ::unsetenv("ZO_DEVELOPER");
  EXPECT_EQ(f.presenter.kinds, QStringList({"ALT-L"}));
}

TEST(RosterReportsWindow, ExportWritesTheCoachFileWhereTheUserChose) {
  Fixture f;
  ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
  w.Open();
  QAction* exportCoach = Entry(w, "CoachMenu", "Export Coach + Game Plan");
  ASSERT_TRUE(exportCoach && exportCoach->isEnabled());
  // Cancel: nothing written, nothing told.
  test::WhenShown<ui::ExportCoachLocationWindow>([](ui::ExportCoachLocationWindow& where) {
    where.findChild<QPushButton*>("CancelCommand")->click();
  });
  // Does not return until the location window has closed, so the driver that closes it is queued
  // first. The second export queues its own.
  exportCoach->trigger();
  EXPECT_TRUE(f.desktop.told.empty());
  const fs::path folder = test::FreshFolder("coachexport");
  test::WhenShown<ui::ExportCoachLocationWindow>([&](ui::ExportCoachLocationWindow& where) {
    where.Chooser()->OpenByHand(QString::fromStdString(folder.string()));
    where.findChild<QPushButton*>("HighlightFolderCommand")->click();
  });
  exportCoach->trigger();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  const std::string name = CoachFileName(f.s->league.LeagueFolderName,
                                         f.s->league.TeamTable[static_cast<std::size_t>(f.team)].City, Today());
  ASSERT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_NE(name.find(" Coach "), std::string::npos);
  // The file is exactly one game plan record long, with nothing before or after it.
  EXPECT_EQ(fs::file_size(folder / name), GamePlanRecord::kFileLength);
  // The message shows the folder with a closing slash, which the path itself lacks.
  EXPECT_EQ(f.desktop.told[0],
            QString::fromStdString("The file " + name + " has been saved in the folder:\n\n" + folder.string() + "/"));
  EXPECT_EQ(f.desktop.titles[0], "Export Complete!");
  GamePlanRecord read;
  ASSERT_TRUE(ReadCoachFile(folder / name, read));
  // The record names the team it was exported from.
  EXPECT_EQ(read.ExportTeamNumber, f.team);
}

TEST(RosterReportsWindow, EmailGameplanNeedsAUsableMember) {
  Fixture f;
  ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
  w.Open();
  QAction* mail = Entry(w, "TEAMMENU", "Email Gameplan");
  // The entry is enabled even while the address book is empty; the refusal comes as a message when
  // it is chosen.
  ASSERT_TRUE(mail && mail->isEnabled());
  mail->trigger();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "Your address book is empty!");
  EXPECT_EQ(f.desktop.titles[0], "Your address book is empty!");
  EXPECT_TRUE(f.desktop.mails.empty());

  // Slot 3 is filled while the ones before it are not in use, so the search has to pass over them.
  AddressBookRecord& book = f.s->league.AddressBook[1];
  book.InUse[3] = 1;
  book.Names[3] = "Coach Carter";
  book.Emails[3] = "carter@example.org";
  // Saved as well as changed in memory, so the member is found whichever of the two the entry
  // reads.
  SaveAddressBook(f.s->league);
  mail->trigger();
  ASSERT_EQ(f.desktop.mails.size(), 1u);
  EXPECT_EQ(f.desktop.mails[0].Recipients, std::vector<std::string>{"carter@example.org"});
  // The mail names its attachment by path, so the file must still be there after the entry has
  // finished.
  EXPECT_TRUE(fs::exists(f.desktop.mails[0].Attachment));
  // Still the one message from the empty book: a mail that goes out tells nothing.
  EXPECT_EQ(f.desktop.told.size(), 1u);
}

TEST(RosterReportsWindow, TheRosterReportShowsInTheReportWindow) {
  Fixture f;
  ui::StatReportWindow reports(*f.s, f.desktop);
  ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
  w.SetReportPresenter(&reports);
  w.Open();
  QStringList shown;
  // Queued before the trigger below. The text is copied while the report is up and checked after
  // it has closed.
  QTimer::singleShot(0, [&] {
    shown = reports.TextView()->toPlainText().split('\n');
    // A picture for a person to look at, into $ZO_ROSTER_SCREENSHOTS when that is set.
    if (qEnvironmentVariableIsSet("ZO_ROSTER_SCREENSHOTS"))
      reports.grab().save(QDir(qEnvironmentVariable("ZO_ROSTER_SCREENSHOTS")).filePath("roster-report.png"));
    // Closes the report, so that the trigger can return.
    reports.ExitForm();
  });
  Entry(w, "ReportsMenu", "Roster")->trigger();
  // Stops the test before the indexing below could run past the end of a short report.
  ASSERT_GE(shown.size(), 3);
  EXPECT_EQ(shown[0].trimmed(), QString::fromStdString(Trim(f.s->league.TeamTable[static_cast<std::size_t>(f.team)].City)));
  EXPECT_TRUE(shown[2].contains("Player")) << shown[2].toStdString();
}

}  // namespace
