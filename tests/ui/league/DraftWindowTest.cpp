// The draft window on a 4-team test league with free agents added: its captions, a manual
// draft, a round-by-round draft stopping at a human's pick, the heading sort, Delete's two
// questions, and the window opened from the main window's bar.
#include "ui/league/DraftWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "../CaptionTable.h"
#include "../app/ScriptedDesktop.h"
#include "data/DraftLog.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "league/DraftEligibility.h"
#include "league/DraftOrder.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"

namespace zo::test {
namespace {

struct DraftWindowLeague {
  TestLeague league = BuildTestLeague({.teams = 4, .playersPerTeam = 10});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  ScriptedDesktop desktop;
  std::vector<int> agents;

  DraftWindowLeague() {
    OpenTestLeague(s, league);
    std::vector<PlayerRecord> players = ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
    const PlayerRecord model = players.front();
    for (int k = 0; k < 12; ++k) {
      PlayerRecord p = model;
      p.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
      p.TeamNumber = 999;
      p.FirstName = "Free";
      p.LastName = "Agent" + std::string(1, static_cast<char>('A' + k));
      p.ShortName = p.LastName;
      p.Age = static_cast<std::uint8_t>(20 + k);
      p.Stats[1] = StatLine{};
      p.PrimaryPosition = static_cast<std::uint8_t>(1 + k % 5);
      agents.push_back(p.RecordNumber);
      players.push_back(p);
    }
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
    LoadTeams(s.league, [](const std::string&) {});
    RulesRecord& r = s.league.RulesRecord;
    r.DraftMinYear = 0, r.DraftMaxYear = 9999, r.DraftMinAge = 0, r.DraftMaxAge = 99;
    r.DraftMinGames = 0, r.DraftMaxGames = 999, r.DraftMinMinutes = 0, r.DraftMaxMinutes = 9999;
    SaveRules(s.league);
    LoadDraftLog(s.league);
  }
  fs::path Path(const char* name) const { return ResolveInFolder(league.folder, name); }
  std::vector<PlayerRecord> Players() const {
    return ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
  void RoundByRound(int rounds) {
    s.league.DraftSettings.DraftOption = 2;
    s.league.DraftSettings.Rounds = static_cast<std::uint8_t>(rounds);
    s.league.DraftSettings.DraftStyle = 2;
    for (std::size_t k = 0; k < league.teams.size(); ++k)
      EnterDraftTeam(s.league, 1, static_cast<int>(k) + 1, league.teams[k], 4, true);
    SaveDraftLog(s.league);
    for (int t : league.teams) SetGeneralManager(s.league, t, 1);
  }
  // The grid's row of a player, -1 when he is not listed.
  static int RowOf(const ui::DraftWindow& w, int player) {
    for (int r = 0; r < static_cast<int>(w.grid().rows().size()); ++r)
      if (w.grid().RecordOfRow(r) == player) return r;
    return -1;
  }
};

TEST(DraftWindow, Captions) {
  DraftWindowLeague f;
  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball Draft");
  ExpectCaptions(&w, {{"Frame2", "Draft Specifications"},
                      {"DraftOption1", "Manual Draft"},
                      {"DraftOption2", "Round-By-Round"},
                      {"Frame3", "Pause"},
                      {"PauseOption1", "After Each Pick"},
                      {"PauseOption2", "After Each Round"},
                      {"PauseOption3", "After Draft"},
                      {"Command2", "Draft Chart"},
                      {"Command3", "General Managers"},
                      {"Command5", "Computer Suggest"},
                      {"ContinueCommand", "Continue Draft"},
                      {"DraftCommand", "Draft"},
                      {"Command8", "Delete"},
                      {"Command4", "View"},
                      {"Command6", "Refresh"},
                      {"Command1", "Exit"},
                      {"FreeAgentDisplay", "Free Agent Display"},
                      {"ComboSearchCheck", "Combo Search"},
                      {"TendexCheck", "Tendex"},
                      {"PerCheck", "PER"},
                      {"OverallRatingCheck", "TZS Rating"},
                      {"SalaryCheck", "Salary"},
                      {"CollegeCheck", "College"}});
  auto* views = w.findChild<QComboBox*>("DisplayList");
  ASSERT_EQ(views->count(), 4);
  EXPECT_EQ(views->itemText(1), "Per 48 Minutes");
  auto* positions = w.findChild<QComboBox*>("PositionList");
  ASSERT_EQ(positions->count(), 8);
  EXPECT_EQ(positions->itemText(6), "Guards");
  // The grid shows the model's headings; the name column is headed by the position list.
  auto* grid = w.findChild<QTableWidget*>("Grid");
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "All Players");
  EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Pos");
  EXPECT_EQ(grid->rowCount(), 12);
  EXPECT_FALSE(w.Control("Command4")->isEnabled()) << "no player card opener";
}

TEST(DraftWindow, ManualDraftOfTwoPlayersLogsAndSigns) {
  DraftWindowLeague f;
  f.s.league.DraftSettings.DraftOption = 1;
  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  EXPECT_FALSE(w.Control("ContinueCommand")->isEnabled());
  EXPECT_TRUE(w.Control("TeamList")->isEnabled());
  w.PressDraft();
  EXPECT_EQ(f.desktop.told.back(), "You must specify a team!");
  w.ChooseTeam(0);
  const int team = w.DraftTeam();
  ASSERT_GT(team, 0);
  EXPECT_EQ(w.findChild<QLabel*>("TeamLabel")->text().toStdString(), Trim(f.s.league.TeamTable[static_cast<std::size_t>(team)].City));
  w.PressDraft();
  EXPECT_EQ(f.desktop.told.back(), "You must specify a player!");

  for (int k : {0, 1}) {
    const int player = f.agents[static_cast<std::size_t>(k)];
    w.SelectRow(DraftWindowLeague::RowOf(w, player));
    ASSERT_EQ(w.SelectedPlayer(), player);
    EXPECT_EQ(w.findChild<QGroupBox*>("PlayerFrame")->title().toStdString().rfind("Free Agent", 0), 0u);
    w.PressDraft();
    EXPECT_EQ(DraftWindowLeague::RowOf(w, player), -1) << "a signed player leaves the grid";
    EXPECT_EQ(w.SelectedPlayer(), 0);
  }
  const std::vector<PlayerRecord> players = f.Players();
  LoadDraftLog(f.s.league);
  for (int k : {0, 1}) {
    const int player = f.agents[static_cast<std::size_t>(k)];
    EXPECT_EQ(players.at(static_cast<std::size_t>(player - 1)).TeamNumber, team) << player;
    EXPECT_EQ(f.s.league.DraftPicks.Teams[static_cast<std::size_t>(k + 1)], team);
    EXPECT_EQ(f.s.league.DraftPicks.Players[static_cast<std::size_t>(k + 1)], player);
  }
  EXPECT_EQ(w.grid().rows().size(), 10u);
}

TEST(DraftWindow, RoundByRoundStopsAtTheHumanPickAndGoesOnAfterDraft) {
  DraftWindowLeague f;
  f.RoundByRound(2);
  const int human = f.league.teams[2];  // pick 3 of each round
  SetGeneralManager(f.s.league, human, 0);
  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  EXPECT_TRUE(w.Control("ContinueCommand")->isEnabled());
  EXPECT_FALSE(w.Control("TeamList")->isEnabled());
  w.PressContinue();
  ASSERT_EQ(w.draft().clock().team, human);
  EXPECT_EQ(w.draft().clock().round, 1);
  EXPECT_EQ(w.draft().clock().pick, 3);
  EXPECT_EQ(w.findChild<QLabel*>("PickLabel")->text(), "Round:1");
  EXPECT_TRUE(w.Control("DraftCommand")->isEnabled());
  EXPECT_TRUE(f.desktop.told.empty());
  EXPECT_EQ(w.grid().rows().size(), 10u) << "two computer picks";

  const int mine = f.agents.back();
  w.SelectRow(DraftWindowLeague::RowOf(w, mine));
  w.PressDraft();
  // The loop went on to round 2's pick 3, the human's again.
  EXPECT_EQ(w.draft().clock().round, 2);
  EXPECT_EQ(w.draft().clock().pick, 3);
  EXPECT_EQ(f.Players().at(static_cast<std::size_t>(mine - 1)).TeamNumber, human);
  EXPECT_EQ(f.s.league.DraftRegister[1].Players[3], mine);
  EXPECT_EQ(w.findChild<QLabel*>("PickLabel")->text(), "Round:2");
  w.SelectRow(0);
  w.PressDraft();
  EXPECT_EQ(f.desktop.told.back(), "Round-By-Round Draft Is Complete!");
  EXPECT_FALSE(w.Control("DraftCommand")->isEnabled());
  EXPECT_EQ(w.grid().rows().size(), 4u);
}

TEST(DraftWindow, HeadingClicksSortAndDeleteAsksTwice) {
  DraftWindowLeague f;
  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  auto* grid = w.findChild<QTableWidget*>("Grid");
  grid->horizontalHeader()->sectionClicked(4);  // "Age": the oldest first
  EXPECT_EQ(grid->item(0, 4)->text(), "31");
  grid->horizontalHeader()->sectionClicked(4);
  EXPECT_EQ(grid->item(0, 4)->text(), "20");

  w.PressDelete();
  EXPECT_EQ(f.desktop.told.back(), "You must specify a player!");
  const int player = f.agents[3];
  w.SelectRow(DraftWindowLeague::RowOf(w, player));
  f.desktop.answers = {true, false};
  w.PressDelete();
  EXPECT_EQ(f.desktop.asked.size(), 2u);
  EXPECT_EQ(f.desktop.asked[0], "Delete AgentD?");
  EXPECT_EQ(f.desktop.asked[1], "Please Confirm..Delete AgentD?");
  EXPECT_EQ(f.Players().at(static_cast<std::size_t>(player - 1)).TeamNumber, 999);
  f.desktop.answers = {true, true};
  w.PressDelete();
  EXPECT_EQ(f.Players().at(static_cast<std::size_t>(player - 1)).TeamNumber, 0);
  EXPECT_EQ(DraftWindowLeague::RowOf(w, player), -1);
}

TEST(DraftWindow, ExitSavesTheViewAndColumnsAndTheFilters) {
  DraftWindowLeague f;
  {
    ui::DraftWindow w(f.s, f.desktop);
    w.Activate();
    auto* views = w.findChild<QComboBox*>("DisplayList");
    views->setCurrentIndex(2);
    views->activated(2);
    EXPECT_EQ(w.grid().headings()[5], "  Off");
    auto* age = w.findChild<QLineEdit*>("MaxAgeText");
    age->setText("300");
    age->textEdited("300");
    EXPECT_EQ(f.s.settings.SettingsRecord.DraftMaxAgeFilter, 255) << "held at the field's limit";
    auto* games = w.findChild<QLineEdit*>("MinGamesText");
    games->setText("250");
    games->textEdited("250");
    EXPECT_EQ(w.grid().rows().size(), 0u) << "nobody of the pool has played";
    w.findChild<QCheckBox*>("SalaryCheck")->click();
    w.PressExit();
  }
  EXPECT_EQ(f.s.settings.SettingsRecord.DraftView, 2);
  EXPECT_EQ(f.s.settings.SettingsRecord.DraftShowSalary, 1);
  ui::DraftWindow again(f.s, f.desktop);
  again.Activate();
  EXPECT_EQ(again.findChild<QComboBox*>("DisplayList")->currentIndex(), 2);
  EXPECT_EQ(again.findChild<QLineEdit*>("MaxAgeText")->text(), "255");
  EXPECT_GT(again.grid().SalaryColumn, 0);
}

TEST(DraftWindow, OpensFromTheBarAndExitCloses) {
  DraftWindowLeague f;
  f.s.settings.RecentLeagues[1] = f.league.leagueFolder;
  SaveRecentLeagues(f.s.settings, f.s.league);
  ui::MainWindow main(f.s, f.desktop);
  main.show();
  main.Activate();
  QPushButton* bar = nullptr;
  for (QPushButton* b : main.findChildren<QPushButton*>())
    if (b->text() == "Draft") bar = b;
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isEnabled());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<ui::DraftWindow*>(QApplication::activeModalWidget());
    if (!w) {
      if (QWidget* m = QApplication::activeModalWidget()) m->hide();
      return;
    }
    seen = true;
    EXPECT_EQ(w->grid().rows().size(), 12u);
    EXPECT_TRUE(w->Control("Command4")->isEnabled()) << "the player card is registered";
    w->PressExit();
  });
  bar->click();
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace zo::test
