/*
 * Checks the dialog that fills in default player data: its boxes and frames, the two questions
 * before a run, the runs for one team and for every team, and stopping part way. The fixture
 * builds a two-team league on disk and opens it. A test sets the mode, ticks boxes and puts its
 * answers in line before it starts the run, because the questions are asked during it. Player file
 * bytes from before and after show which teams were written.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "session/Session.h"
#include "data/EraTable.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/teams/DefaultRatingsDialog.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

void LoadEra(Session& s) {
  const std::string problem = LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
  // Without era data the fixture cannot be built; the exception carries the loader's text into the
  // test result.
  if (!problem.empty()) throw std::runtime_error(problem);
}

// A two-team league opened in a session, with the window over it.
struct Fixture {
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 8});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  ScriptedDesktop desktop;
  std::unique_ptr<ui::DefaultRatingsDialog> dialog;

  Fixture() {
    LoadEra(*session);
    test::OpenTestLeague(*session, league);
    LoadTeams(session->league);
    dialog = std::make_unique<ui::DefaultRatingsDialog>(*session, desktop);
  }
  std::string Players() const { return test::LeagueFileBytes(league, "ZOPLAYER"); }
  // The bytes of the player records of one team in the player file.
  std::string TeamPlayers(std::size_t team) const {
    const std::string all = Players();
    std::string out;
    // Records count from 1 and are 1500 bytes long: record 3 starts at byte 3000.
    for (int record : league.players[team]) out += all.substr(static_cast<std::size_t>(record - 1) * 1500, 1500);
    return out;
  }
};

// Accepts null, because qobject_cast of a null pointer gives null: a widget that was not found
// yields an empty caption and a failed comparison, not a crash.
QString Caption(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

}  // namespace

TEST(DefaultRatingsDialog, ShowsItsBoxesUntickedUnderTheirFrames) {
  Fixture f;
  ui::DefaultRatingsDialog& d = *f.dialog;
  EXPECT_EQ(d.windowTitle(), "Generate Default Player Data");
  const std::vector<std::pair<const char*, const char*>> boxes = {
      {"ScoringCheck", "Offense"},
      {"ShootingCheck", "Shooting"},
      {"RealInsidePctCheck", "Real Play Inside %"},
      {"PassingCheck", "Passing"},
      {"ReboundingCheck", "Rebounding"},
      {"DefenseCheck", "Defense"},
      {"DurabilityCheck", "Durability"},
      {"SportsmanshipCheck", "Sportsmanship"},
      {"SalaryCheck", "Salary"},
      {"ClutchCheck", "Clutch"},
      {"DunkCheck", "Dunk"},
      {"TurnoversCheck", "Turnovers"},
      {"StealsCheck", "Steals"},
      {"BlockedShotsCheck", "Blocked Shots"},
      {"AllSeasonCheck", "Available Entire Season (Sept 1 - Aug 31)"},
      {"MissingDataCheck", "Create Missing Data Only!"},
  };
  for (const auto& [name, caption] : boxes) {
    QCheckBox* box = d.Box(name);
    ASSERT_TRUE(box) << name;
    EXPECT_EQ(box->text(), caption) << name;
    EXPECT_FALSE(box->isChecked()) << name;
  }
  // Gives an empty title when the box does not sit directly in a group box, as is expected for
  // MissingDataCheck.
  auto frameOf = [&](const char* name) {
    auto* frame = qobject_cast<QGroupBox*>(d.Box(name)->parentWidget());
    return frame ? frame->title() : QString();
  };
  EXPECT_EQ(frameOf("DunkCheck"), "Ratings");
  EXPECT_EQ(frameOf("StealsCheck"), "Statistics");
  EXPECT_EQ(frameOf("AllSeasonCheck"), "Availabilty");
  EXPECT_EQ(frameOf("MissingDataCheck"), "");
  EXPECT_EQ(Caption(d.findChild<QLabel*>("Label1")),
            "Estimate statistics for seasons prior to the recording of this data.");
  EXPECT_EQ(Caption(d.findChild<QPushButton*>("Command2")), "&Generate Data");
  EXPECT_EQ(Caption(d.findChild<QPushButton*>("Command1")), "&Cancel");

  d.Box("DefenseCheck")->setChecked(true);
  d.Box("MissingDataCheck")->setChecked(true);
  const DefaultRatingChoices c = d.Choices();
  EXPECT_TRUE(c.Defense);
  EXPECT_TRUE(c.MissingDataOnly);
  // Two boxes that were not ticked, to show that Choices() does not simply report everything.
  EXPECT_FALSE(c.Scoring);
  EXPECT_FALSE(c.AllSeason);
}

TEST(DefaultRatingsDialog, AllAsksTwiceThenRatesAndSavesEveryTeam) {
  Fixture f;
  // Kept for each team apart, so a change to one cannot hide that the other was left out.
  const std::string team0 = f.TeamPlayers(0), team1 = f.TeamPlayers(1);
  f.dialog->SetMode(kRateAllTeams);
  f.dialog->Box("ScoringCheck")->setChecked(true);
  f.dialog->Box("AllSeasonCheck")->setChecked(true);
  f.dialog->show();
  f.desktop.Answer(true).Answer(true);
  f.dialog->findChild<QPushButton*>("Command2")->click();

  EXPECT_EQ(f.desktop.asked, (std::vector<QString>{"Generate Default Ratings For All Players?",
                                                   "Please Confirm..Generate Default Ratings For All Players?"}));
  EXPECT_TRUE(f.desktop.told.empty());
  EXPECT_FALSE(f.dialog->isVisible());
  EXPECT_NE(f.TeamPlayers(0), team0);
  EXPECT_NE(f.TeamPlayers(1), team1);
  EXPECT_TRUE(f.session->app.RebuildNews);
}

TEST(DefaultRatingsDialog, ANoToEitherQuestionChangesNothing) {
  for (bool firstYes : {false, true}) {
    // A new fixture for each round, since the recorded questions would otherwise carry over into
    // the next count.
    Fixture f;
    const std::string before = f.Players();
    f.dialog->SetMode(kRateAllTeams);
    f.dialog->Box("ScoringCheck")->setChecked(true);
    f.desktop.Answer(firstYes).Answer(false);
    f.dialog->GenerateData();
    // A No to the first question ends it there, with one question asked; Yes then No makes two.
    EXPECT_EQ(f.desktop.asked.size(), firstYes ? 2u : 1u);
    // After a first No the second answer is still waiting, so it is dropped before the fixture
    // goes.
    f.desktop.answers.clear();
    EXPECT_EQ(f.Players(), before);
  }
}

TEST(DefaultRatingsDialog, OneRatesTheLoadedTeamInMemoryOnly) {
  Fixture f;
  Session& s = *f.session;
  const int team = f.league.teams[1];
  // For one team the dialog works on a roster already loaded in the session, so the team is put on
  // side 2 first and SetMode() is given the same side and team.
  s.SideTeams[2] = team;
  LoadTeam(s, 2, team);
  const std::string before = f.Players();
  f.dialog->SetMode(kRateOneTeam, 2, team);
  f.dialog->Box("AllSeasonCheck")->setChecked(true);
  f.desktop.Answer(true).Answer(true);
  f.dialog->GenerateData();

  EXPECT_EQ(f.desktop.asked,
            (std::vector<QString>{"Generate Default Ratings?", "Please Confirm..Generate Default Ratings?"}));
  // Eight players fill slots 1 to 8. The whole season runs to August 31, hence the 31.
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(s.Rosters[2][slot].AvailableEndDay, 31) << slot;
  EXPECT_EQ(f.Players(), before);
}

TEST(DefaultRatingsDialog, CancelStopsBetweenTeamsAndSaysSo) {
  Fixture f;
  const std::string team0 = f.TeamPlayers(0), team1 = f.TeamPlayers(1);
  f.dialog->SetMode(kRateAllTeams);
  f.dialog->Box("ScoringCheck")->setChecked(true);
  f.dialog->show();
  f.desktop.Answer(true).Answer(true);
  // The user presses Cancel while the first team is done.
  QTimer::singleShot(0, f.dialog.get(), [&] {
    // The progress window belongs to the run, so it is looked for when the timer fires, after
    // GenerateData() has started.
    if (auto* p = f.dialog->findChild<QProgressDialog*>("DefaultRatingsProgress")) p->cancel();
  });
  f.dialog->GenerateData();

  // The size is asserted first because told[0] would be out of range on an empty list.
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "Stopped after 1 of 2 teams. The other teams were not changed.");
  EXPECT_NE(f.TeamPlayers(0), team0);
  // The cancel takes effect between teams: the first is finished and saved, the second keeps its
  // old bytes.
  EXPECT_EQ(f.TeamPlayers(1), team1);
}

TEST(DefaultRatingsDialog, TheMainWindowCommandOpensItForEveryTeamAndKeepsTheTicks) {
  auto session = std::make_unique<Session>();
  ScriptedDesktop desktop;
  ui::MainWindow window(*session, desktop);
  const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 8});
  LoadEra(*session);
  test::OpenTestLeague(*session, league);
  const std::string before = test::LeagueFileBytes(league, "ZOPLAYER");

  QAction* command = window.MenuCommand("GENERATEDEFAULT");
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->isEnabled());

  // Answers and timer are both set before trigger(), which returns only when the dialog has
  // closed.
  desktop.Answer(true).Answer(true);
  QTimer::singleShot(0, &window, [&] {
    auto* d = window.findChild<ui::DefaultRatingsDialog*>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Mode(), kRateAllTeams);
    d->Box("DunkCheck")->setChecked(true);
    d->findChild<QPushButton*>("Command2")->click();
  });
  command->trigger();
  EXPECT_NE(test::LeagueFileBytes(league, "ZOPLAYER"), before);
  EXPECT_EQ(desktop.asked.size(), 2u);

  // Shown again: the same window with its ticks; Cancel closes it without a question.
  QTimer::singleShot(0, &window, [&] {
    auto* d = window.findChild<ui::DefaultRatingsDialog*>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Box("DunkCheck")->isChecked());
    d->findChild<QPushButton*>("Command1")->click();
  });
  command->trigger();
  // Still the two from the first run: Cancel adds none.
  EXPECT_EQ(desktop.asked.size(), 2u);
  // The same dialog was used twice, which is how its ticks were kept.
  EXPECT_EQ(window.findChildren<ui::DefaultRatingsDialog*>().size(), 1);
}
