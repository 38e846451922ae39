// The draft window on a 4-team test league with free agents added: its captions, a manual
// draft, a round-by-round draft stopping at a human's pick, the heading sort, Delete's two
// questions, and the window opened from the main window's bar; the draft order, general
// managers and eligibility windows it opens, and its reports and team snapshot.
#include "ui/league/DraftWindow.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "../CaptionTable.h"
#include "../app/ScriptedDesktop.h"
#include "data/DraftLog.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "league/DraftEligibility.h"
#include "league/DraftOrder.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScreenRoom.h"
#include "ui/league/DraftEligibilityDialog.h"
#include "ui/league/DraftOrderWindow.h"
#include "ui/league/GeneralManagersWindow.h"

namespace zo::test {
namespace {

// The tests share this fixture: a 4-team league in a test folder, an open session on it, a
// scripted desktop that stands in for message boxes, and twelve free agents added to the player
// file. Tests change the league through `s` before they make a window, then check the window, the
// session's memory and the files on disk against each other.
struct DraftWindowLeague {
  TestLeague league = BuildTestLeague({.teams = 4, .playersPerTeam = 10});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  // Bound to the session made on the line above, so the two members must keep this order; members
  // are initialised in the order they are declared.
  Session& s = *session;
  ScriptedDesktop desktop;
  // Record numbers of the added free agents, youngest first. They are 1-based, so a player's place
  // in a list read from the file is his number minus one.
  std::vector<int> agents;

  // The order of steps matters: the agents are written to the player file before the teams are
  // loaded again, and the eligibility ranges are set on the loaded league before they are saved.
  DraftWindowLeague() {
    OpenTestLeague(s, league);
    std::vector<PlayerRecord> players = ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
    // A copy and not a reference: the push_back below can move the vector's storage, and a
    // reference to its first element would then dangle.
    const PlayerRecord model = players.front();
    for (int k = 0; k < 12; ++k) {
      PlayerRecord p = model;
      // The next free number, worked out from the growing list: with 40 players on file the first
      // agent is 41, the second 42, and each lands at the place its number calls for.
      p.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
      // 999 is the team number of a free agent and 0 that of a deleted player; tests below check
      // for both.
      p.TeamNumber = 999;
      p.FirstName = "Free";
      // The letter follows the counter, AgentA for 0 to AgentL for 11, so agents[3] is AgentD in
      // the delete test.
      p.LastName = "Agent" + std::string(1, static_cast<char>('A' + k));
      p.ShortName = p.LastName;
      // Ages run from 20 to 31 without a repeat, which gives the age sort one certain first row in
      // each direction.
      p.Age = static_cast<std::uint8_t>(20 + k);
      p.Stats[1] = StatLine{};
      // Positions cycle through 1 to 5: counter 4 gives 5, counter 5 starts again at 1, and
      // counter 11 ends on 2.
      p.PrimaryPosition = static_cast<std::uint8_t>(1 + k % 5);
      agents.push_back(p.RecordNumber);
      players.push_back(p);
    }
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
    LoadTeams(s.league, [](const std::string&) {});
    RulesRecord& r = s.league.RulesRecord;
    // Ranges this wide keep all twelve agents eligible, so a test that counts grid rows starts
    // from 12 whatever rules the league came with.
    r.DraftMinYear = 0, r.DraftMaxYear = 9999, r.DraftMinAge = 0, r.DraftMaxAge = 99;
    r.DraftMinGames = 0, r.DraftMaxGames = 999, r.DraftMinMinutes = 0, r.DraftMaxMinutes = 9999;
    SaveRules(s.league);
    LoadDraftLog(s.league);
  }
  fs::path Path(const char* name) const { return ResolveInFolder(league.folder, name); }
  // Reads the file afresh at each call, so a check made through it proves that a change was
  // written and not just held in the session.
  std::vector<PlayerRecord> Players() const {
    return ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
  // Sets up an automatic draft with the teams in the order of league.teams, the same order in each
  // round, and a computer running each of them. Call it before the window is made; a test that
  // wants a human team sets that team's general manager to 0 afterwards.
  void RoundByRound(int rounds) {
    s.league.DraftSettings.DraftOption = 2;
    s.league.DraftSettings.Rounds = static_cast<std::uint8_t>(rounds);
    s.league.DraftSettings.DraftStyle = 2;
    // Picks count from 1, so teams[0] gets pick 1 and teams[2] gets pick 3. Only round 1 is named;
    // the last argument carries the entry to the later rounds, which is why pick 3 of round 2
    // belongs to the same team.
    for (std::size_t k = 0; k < league.teams.size(); ++k)
      EnterDraftTeam(s.league, 1, static_cast<int>(k) + 1, league.teams[k], 4, true);
    SaveDraftLog(s.league);
    // 1 makes a team's general manager the computer, 0 a human.
    for (int t : league.teams) SetGeneralManager(s.league, t, 1);
  }
  // The grid's row of a player, -1 when he is not listed.
  static int RowOf(const ui::DraftWindow& w, int player) {
    // Looks the row up by record number, because sorting, signing and deleting all move players to
    // other rows. A row number kept across such a step could point at someone else.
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
  // Fatal on a wrong count, since the next line reads an item by its index.
  ASSERT_EQ(views->count(), 4);
  EXPECT_EQ(views->itemText(1), "Per 48 Minutes");
  auto* positions = w.findChild<QComboBox*>("PositionList");
  ASSERT_EQ(positions->count(), 8);
  EXPECT_EQ(positions->itemText(6), "Guards");
  // The grid shows the model's headings; the name column is headed by the position list.
  auto* grid = w.findChild<QTableWidget*>("Grid");
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "All Players");
  EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Pos");
  // Only the twelve free agents are listed; the players on the four teams stay out of the grid.
  EXPECT_EQ(grid->rowCount(), 12);
  EXPECT_FALSE(w.Control("Command4")->isEnabled()) << "no player card opener";
}

// Checks the refusals in their order, team first and then player, before two picks are made and
// compared with the files.
TEST(DraftWindow, ManualDraftOfTwoPlayersLogsAndSigns) {
  DraftWindowLeague f;
  // Option 1 is the manual draft. It must be set before the window is made and activated, as the
  // enabled controls checked below depend on it.
  f.s.league.DraftSettings.DraftOption = 1;
  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  EXPECT_FALSE(w.Control("ContinueCommand")->isEnabled());
  EXPECT_TRUE(w.Control("TeamList")->isEnabled());
  w.PressDraft();
  EXPECT_EQ(f.desktop.told.back(), "You must specify a team!");
  // The argument is a place in the team list, while DraftTeam gives the league's team number. The
  // two need not agree, so the number is read back here and used from then on.
  w.ChooseTeam(0);
  const int team = w.DraftTeam();
  ASSERT_GT(team, 0);
  EXPECT_EQ(w.findChild<QLabel*>("TeamLabel")->text().toStdString(), Trim(f.s.league.TeamTable[static_cast<std::size_t>(team)].City));
  w.PressDraft();
  EXPECT_EQ(f.desktop.told.back(), "You must specify a player!");

  for (int k : {0, 1}) {
    const int player = f.agents[static_cast<std::size_t>(k)];
    // The row is looked up again on each pass: the first signing takes a row out of the grid and
    // shifts those below it.
    w.SelectRow(DraftWindowLeague::RowOf(w, player));
    ASSERT_EQ(w.SelectedPlayer(), player);
    // rfind with start 0 is a "begins with" test: it gives 0 only when the title opens with these
    // words, whatever follows them.
    EXPECT_EQ(w.findChild<QGroupBox*>("PlayerFrame")->title().toStdString().rfind("Free Agent", 0), 0u);
    w.PressDraft();
    EXPECT_EQ(DraftWindowLeague::RowOf(w, player), -1) << "a signed player leaves the grid";
    // 0 means no player is selected. A signing clears the selection, so the next pick needs a new
    // one.
    EXPECT_EQ(w.SelectedPlayer(), 0);
  }
  const std::vector<PlayerRecord> players = f.Players();
  // Loads the log from disk over the session's copy, so the checks on DraftPicks below are about
  // what was saved.
  LoadDraftLog(f.s.league);
  for (int k : {0, 1}) {
    const int player = f.agents[static_cast<std::size_t>(k)];
    EXPECT_EQ(players.at(static_cast<std::size_t>(player - 1)).TeamNumber, team) << player;
    // The log counts picks from 1, so the first signing (k = 0) is in slot 1 and the second in
    // slot 2.
    EXPECT_EQ(f.s.league.DraftPicks.Teams[static_cast<std::size_t>(k + 1)], team);
    EXPECT_EQ(f.s.league.DraftPicks.Players[static_cast<std::size_t>(k + 1)], player);
  }
  EXPECT_EQ(w.grid().rows().size(), 10u);
}

// Follows the clock through two rounds of four picks, with computers at picks 1, 2 and 4 and a
// human at pick 3.
TEST(DraftWindow, RoundByRoundStopsAtTheHumanPickAndGoesOnAfterDraft) {
  DraftWindowLeague f;
  f.RoundByRound(2);
  const int human = f.league.teams[2];  // pick 3 of each round
  // Must come after RoundByRound, which makes each team a computer's.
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
  // Stopping for a human is silent: the clock and the enabled Draft button show whose turn it is,
  // not a message.
  EXPECT_TRUE(f.desktop.told.empty());
  EXPECT_EQ(w.grid().rows().size(), 10u) << "two computer picks";

  // The test counts on the last agent being still free after the two computer picks; had he been
  // taken, RowOf would give -1.
  const int mine = f.agents.back();
  w.SelectRow(DraftWindowLeague::RowOf(w, mine));
  w.PressDraft();
  // The loop went on to round 2's pick 3, the human's again.
  EXPECT_EQ(w.draft().clock().round, 2);
  EXPECT_EQ(w.draft().clock().pick, 3);
  EXPECT_EQ(f.Players().at(static_cast<std::size_t>(mine - 1)).TeamNumber, human);
  // The register is indexed by round and then by pick, both from 1: round 1, pick 3.
  EXPECT_EQ(f.s.league.DraftRegister[1].Players[3], mine);
  EXPECT_EQ(w.findChild<QLabel*>("PickLabel")->text(), "Round:2");
  w.SelectRow(0);
  w.PressDraft();
  EXPECT_EQ(f.desktop.told.back(), "Round-By-Round Draft Is Complete!");
  EXPECT_FALSE(w.Control("DraftCommand")->isEnabled());
  // Two rounds of four picks sign 8 of the 12 agents, which leaves 4. The last of them is the
  // computer's pick 4 of round 2, made after the human's second pick and before the message.
  EXPECT_EQ(w.grid().rows().size(), 4u);
}

// A human team with no free roster slot on the clock: "This team is full!", the pick is made
// with the player left a free agent, and the draft goes on to the next pick instead of
// staying at this one.
TEST(DraftWindow, AFullHumanTeamsPickIsRecordedAndTheDraftGoesOn) {
  DraftWindowLeague f;
  f.RoundByRound(2);
  const int human = f.league.teams[2];  // pick 3 of each round
  SetGeneralManager(f.s.league, human, 0);
  // Slots 11 to 30 hold another team's players: none of them is free.
  TeamRecord& team = f.s.league.TeamTable[static_cast<std::size_t>(human)];
  // Indexes 10 to 29 are slots 11 to 30. The modulo goes through the ten players of the first team
  // twice, so each slot gets a real player's number and none is left at 0.
  for (std::size_t k = 10; k < 30; ++k) team.Roster[k] = static_cast<std::int16_t>(f.league.players[0][k % 10]);
  // Saved so that the file and the session agree on the full roster before the draft starts.
  SaveTeams(f.s.league);
  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  w.PressContinue();
  ASSERT_EQ(w.draft().clock().team, human);
  ASSERT_TRUE(f.desktop.told.empty());
  const int mine = f.agents.back();
  w.SelectRow(DraftWindowLeague::RowOf(w, mine));
  w.PressDraft();
  ASSERT_FALSE(f.desktop.told.empty());
  // The first message is checked and not the last, because the draft runs on within the same press
  // and may tell more afterwards.
  EXPECT_EQ(f.desktop.told.front(), "This team is full!");
  EXPECT_EQ(f.s.league.DraftRegister[1].Players[3], mine);
  EXPECT_NE(f.Players().at(static_cast<std::size_t>(mine - 1)).TeamNumber, human) << "not signed by the full team";
  // Round and pick are folded into one number so that one check covers both: round 2, pick 3 gives
  // 2 * 1000 + 3 = 2003, the human's next turn.
  EXPECT_EQ(w.draft().clock().round * 1000 + w.draft().clock().pick, 2003) << "the draft went on";
  EXPECT_TRUE(w.Control("DraftCommand")->isEnabled());
}

TEST(DraftWindow, HeadingClicksSortAndDeleteAsksTwice) {
  DraftWindowLeague f;
  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  auto* grid = w.findChild<QTableWidget*>("Grid");
  // Calling the signal directly runs the window's handler as a click on the heading would. The
  // second call on the same heading turns the order round, so the youngest, 20, comes first.
  grid->horizontalHeader()->sectionClicked(4);  // "Age": the oldest first
  EXPECT_EQ(grid->item(0, 4)->text(), "31");
  grid->horizontalHeader()->sectionClicked(4);
  EXPECT_EQ(grid->item(0, 4)->text(), "20");

  w.PressDelete();
  EXPECT_EQ(f.desktop.told.back(), "You must specify a player!");
  const int player = f.agents[3];
  // Looked up after the sorting, which has moved the rows.
  w.SelectRow(DraftWindowLeague::RowOf(w, player));
  // One answer for each question in turn: yes to the first and no to the second, which must leave
  // the player a free agent.
  f.desktop.answers = {true, false};
  w.PressDelete();
  EXPECT_EQ(f.desktop.asked.size(), 2u);
  EXPECT_EQ(f.desktop.asked[0], "Delete AgentD?");
  EXPECT_EQ(f.desktop.asked[1], "Please Confirm..Delete AgentD?");
  EXPECT_EQ(f.Players().at(static_cast<std::size_t>(player - 1)).TeamNumber, 999);
  f.desktop.answers = {true, true};
  // No new selection is made here: a delete that was refused keeps its player selected.
  w.PressDelete();
  // Deleting keeps the record in the file and sets its team to 0, so the numbers of the other
  // players do not shift and he can still be read at his old place.
  EXPECT_EQ(f.Players().at(static_cast<std::size_t>(player - 1)).TeamNumber, 0);
  EXPECT_EQ(DraftWindowLeague::RowOf(w, player), -1);
}

// Two windows are opened on one session, one after the other; the second must come up with what
// the first left in the settings.
TEST(DraftWindow, ExitSavesTheViewAndColumnsAndTheFilters) {
  DraftWindowLeague f;
  {
    ui::DraftWindow w(f.s, f.desktop);
    w.Activate();
    auto* views = w.findChild<QComboBox*>("DisplayList");
    views->setCurrentIndex(2);
    // setCurrentIndex does not emit `activated`, which Qt keeps for a choice by the user, so the
    // test emits it itself. The same holds below for setText and `textEdited`.
    views->activated(2);
    EXPECT_EQ(w.grid().headings()[5], "  Off");
    auto* age = w.findChild<QLineEdit*>("MaxAgeText");
    age->setText("300");
    age->textEdited("300");
    // 300 does not fit the one-byte field and is held at 255 instead of wrapping to 44. The
    // setting is already changed here, before Exit is pressed.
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
  // Made after the first window has left its scope, so the values it shows come from the session's
  // settings and not from a window still open.
  ui::DraftWindow again(f.s, f.desktop);
  again.Activate();
  EXPECT_EQ(again.findChild<QComboBox*>("DisplayList")->currentIndex(), 2);
  EXPECT_EQ(again.findChild<QLineEdit*>("MaxAgeText")->text(), "255");
  // The model gives the salary column a place above 0 when it is shown, so this proves that the
  // tick was restored.
  EXPECT_GT(again.grid().SalaryColumn, 0);
}

TEST(DraftWindow, OpensFromTheBarAndExitCloses) {
  DraftWindowLeague f;
  // The league is put in the first recent slot and saved before the main window is activated,
  // since the Draft button is expected to be enabled straight after.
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
  // Queued before the click because the click does not return until the draft window closes. The
  // timer fires inside that window's own event loop, and the locals it captures by reference are
  // still alive then.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<ui::DraftWindow*>(QApplication::activeModalWidget());
    if (!w) {
      // Hiding a modal window of another type ends its loop, so the test fails on `seen` instead
      // of hanging.
      if (QWidget* m = QApplication::activeModalWidget()) m->hide();
      return;
    }
    seen = true;
    EXPECT_EQ(w->grid().rows().size(), 12u);
    EXPECT_TRUE(w->Control("Command4")->isEnabled()) << "the player card is registered";
    w->PressExit();
  });
  bar->click();
  // Catches the case where the click opened no draft window and the checks inside the timer never
  // ran.
  EXPECT_TRUE(seen);
}

// Runs `inside` on the modal window of type W once it is up (closing any other modal window).
template <class W>
void WhenModal(const std::function<void(W&)>& inside) {
  // `inside` is captured by value because this function returns before the timer fires. Call it
  // just before the step that opens the window; locals that `inside` refers to must live until
  // that window has closed.
  QTimer::singleShot(0, [inside] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!w) {
      ADD_FAILURE() << "not the window expected";
      // ADD_FAILURE does not stop the test, so the unexpected window has to be hidden here or its
      // loop would go on waiting.
      if (QWidget* m = QApplication::activeModalWidget()) m->hide();
      return;
    }
    inside(*w);
  });
}

// Records the kind each report is shown with.
class KindPresenter : public ReportPresenter {
 public:
  // Keeps a reference, so the session must outlive the presenter.
  explicit KindPresenter(Session& s) : s_(s) {}
  // The report's kind is read from the session at the moment of showing, so the list keeps one
  // entry for each report in the order they were shown.
  void ShowReportWindow() override { kinds.push_back(s_.game.ReportKind.str()); }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  std::vector<std::string> kinds;

 private:
  Session& s_;
};

TEST(DraftSetupWindows, Captions) {
  DraftWindowLeague f;
  ui::DraftOrderWindow order(f.s, f.desktop);
  order.Activate();
  EXPECT_EQ(order.windowTitle(), "Zandor! PC Basketball Draft Order");
  ExpectCaptions(&order, {{"DRAFTORDERTOOLS", "Tools"},
                          {"CLEARDRAFTGRID", "Clear Draft Grid"},
                          {"RANDOMDRAFTORDER", "Random Draft Order"},
                          {"DraftTypeFrame", "Draft Type"},
                          {"DraftStyle1", "Loop"},
                          {"DraftStyle2", "Standard"},
                          {"Command1", "Ok"},
                          {"Label1", "To enter a team in a draft slot, select the team and click on a grid location."},
                          {"Label2", "* Pick already made."}});
  auto* rounds = order.findChild<QComboBox*>("RoundsList");
  ASSERT_EQ(rounds->count(), 20);
  EXPECT_EQ(rounds->itemText(19), "20");
  // -1 is Qt's index for a combo box with nothing chosen.
  EXPECT_EQ(rounds->currentIndex(), -1) << "no rounds set yet";
  EXPECT_EQ(order.findChild<QComboBox*>("TeamList")->count(), 4);

  ui::GeneralManagersWindow gms(f.s, f.desktop);
  gms.Activate();
  EXPECT_EQ(gms.windowTitle(), "Zandor! PC Basketball General Managers");
  // The city is taken from the team the window opened on, so the captions built from it do not
  // depend on which team comes first.
  const std::string city = Trim(f.s.league.TeamTable[static_cast<std::size_t>(gms.GmTeam())].City);
  ExpectCaptions(&gms, {{"TOOLSMENU", "Tools"},
                        {"ALLCOMPUTERGM", "All Computer General Managers"},
                        {"ALLHUMANGM", "All Human General Managers"},
                        {"Frame1", (city + " General Manager").c_str()},
                        {"Frame2", "General Manager"},
                        {"GMOption0", "Human"},
                        {"GMOption1", "Computer"},
                        {"Frame3", (city + " Preferences").c_str()},
                        {"ScrollLabel1", "Scoring"},
                        {"ScrollLabel2", "Rebounding"},
                        {"ScrollLabel3", "Passing"},
                        {"ScrollLabel4", "Defense"},
                        {"TeamLabel", city.c_str()},
                        {"Command1", "Ok"}});
  EXPECT_EQ(gms.Preference(1)->maximum(), 10);
  // With ZO_DRAFT_SHOT set, pictures of the windows are saved for looking at. Its value is a path
  // prefix: "out/a" gives "out/a-gms.png" here. No check depends on it.
  if (const char* shot = std::getenv("ZO_DRAFT_SHOT")) {
    gms.grab().save(QString(shot) + "-gms.png");
  }
  EXPECT_EQ(gms.GmTeam(), DraftTeamIndex(f.s.league).front()) << "the first team by city";

  ui::DraftEligibilityDialog rules(f.s, f.desktop);
  rules.Activate();
  EXPECT_EQ(rules.windowTitle(), "Set Draft Eligibility");
  ExpectCaptions(&rules, {{"Frame1", "Set Player Eligibility Range"}, {"Command1", "Ok"}});
  // 9999 is the upper limit the fixture stored in the rules, so the dialog shows the league's
  // values and not its own.
  EXPECT_EQ(rules.findChild<QLineEdit*>("YearMaxText")->text(), "9999");
  if (const char* shot = std::getenv("ZO_DRAFT_SHOT")) rules.grab().save(QString(shot) + "-rules.png");

  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  ExpectCaptions(&w, {{"TOOLS", "Tools"},
                      {"DELETEPARTIALPLAYERS", "Delete Partial Players"},
                      {"ClearOrignalTeamMenu", "Clear Original Team Abbreviations"},
                      {"SetDraftEligibilityMenu", "Draft Eligibility Rules"},
                      {"Command7", "View/Print"},
                      {"CsvCommand", "CSV"},
                      {"ViewDraftReportFrame", "View Draft Report"},
                      {"ViewPicksLabel", "Click a team to view draft picks."},
                      {"TeamSnapshotFrame", "Team Snapshot"},
                      {"SnapshotHeading", "G   Min   Reb   Ast   Avg"}});
  EXPECT_TRUE(w.Control("Command2")->isEnabled());
  EXPECT_TRUE(w.Control("Command3")->isEnabled());
  EXPECT_TRUE(w.findChild<QAction*>("DELETEPARTIALPLAYERS")->isEnabled());
  EXPECT_TRUE(w.findChild<QAction*>("ClearOrignalTeamMenu")->isEnabled());
  EXPECT_TRUE(w.findChild<QAction*>("SetDraftEligibilityMenu")->isEnabled());
  EXPECT_FALSE(w.Control("Command7")->isEnabled()) << "no report window";
}

// The Tools menu: a free agent's partial copy leaves the pool and the file's teams; the original
// teams of players on no league team are cleared, a team player's kept.
TEST(DraftWindow, ToolsTakeOutPartialCopiesAndClearFreeAgentsOriginalTeams) {
  DraftWindowLeague f;
  std::vector<PlayerRecord> players = f.Players();
  // `full` is the number the copy added below will have: one past the end of the file as read.
  const int partial = f.agents[0], full = static_cast<int>(players.size()) + 1;
  players[static_cast<std::size_t>(partial - 1)].Stats[0].Games = 3;
  // Copied after the 3 games are set, so the two records differ only in their number and in games,
  // 3 against 40. The one with fewer games is the partial one and must go.
  PlayerRecord twin = players[static_cast<std::size_t>(partial - 1)];
  twin.RecordNumber = static_cast<std::int16_t>(full);
  twin.Stats[0].Games = 40;
  players.push_back(twin);
  const int teamPlayer = f.league.players[0][0];
  // A free agent and a team player get the same original team, so the later checks can tell
  // whether clearing picks players by the team they are on.
  for (int record : {f.agents[1], teamPlayer}) {
    players[static_cast<std::size_t>(record - 1)].OriginalTeam = "ABC";
    players[static_cast<std::size_t>(record - 1)].OriginalTeamMarker = 22;
  }
  // Written before the window is made, so the grid includes the added copy.
  SaveRecords(f.Path("ZOPLAYER"), PlayerRecord::kFileLength, players);

  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  ASSERT_GE(f.RowOf(w, partial), 0);
  ASSERT_GE(f.RowOf(w, full), 0);
  w.findChild<QAction*>("DELETEPARTIALPLAYERS")->trigger();
  EXPECT_EQ(f.desktop.told.back(), "Partial Players Deleted!");
  EXPECT_EQ(f.RowOf(w, partial), -1);
  EXPECT_GE(f.RowOf(w, full), 0);
  players = f.Players();
  EXPECT_EQ(players[static_cast<std::size_t>(partial - 1)].TeamNumber, 0);
  EXPECT_EQ(players[static_cast<std::size_t>(full - 1)].TeamNumber, 999);

  w.findChild<QAction*>("ClearOrignalTeamMenu")->trigger();
  players = f.Players();
  EXPECT_EQ(Trim(players[static_cast<std::size_t>(f.agents[1] - 1)].OriginalTeam), "");
  EXPECT_EQ(players[static_cast<std::size_t>(f.agents[1] - 1)].OriginalTeamMarker, 0);
  EXPECT_EQ(Trim(players[static_cast<std::size_t>(teamPlayer - 1)].OriginalTeam), "ABC");
  // The session's player table is indexed by the record number itself, unlike the list from the
  // file, where it is the number minus one. Both copies must have been cleared.
  EXPECT_EQ(Trim(f.s.league.PlayerDatabase.at(static_cast<std::size_t>(f.agents[1])).OriginalTeam), "");
  EXPECT_GE(f.RowOf(w, f.agents[1]), 0);
}

TEST(DraftSetupWindows, OpenFromTheDraftMenu) {
  DraftWindowLeague f;
  f.s.settings.RecentLeagues[1] = f.league.leagueFolder;
  SaveRecentLeagues(f.s.settings, f.s.league);
  ui::MainWindow main(f.s, f.desktop);
  main.show();
  main.Activate();
  std::vector<std::string> opened;
  // An ASSERT in a lambda leaves only the lambda, so a missing menu item fails by itself and the
  // test still tries the next one.
  const auto open = [&](const char* item) {
    QAction* a = main.findChild<QAction*>(item);
    ASSERT_NE(a, nullptr) << item;
    ASSERT_TRUE(a->isEnabled()) << item;
    // Queued ahead of trigger, which blocks while the modal window is up. The timer notes the
    // window's object name and closes it, and that lets trigger return.
    QTimer::singleShot(0, [&] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        opened.push_back(m->objectName().toStdString());
        m->close();
      }
    });
    a->trigger();
  };
  open("DraftOrderMenu");
  open("DraftGeneralManagersMenu");
  open("DraftEligibityRulesMenu");
  // One comparison covers the windows and their order; an item that opens no modal window leaves
  // its name out of the list.
  EXPECT_EQ(opened, (std::vector<std::string>{"ZODRAFTORDER", "ZODRAFTGENERALMANAGERS", "ZoDraftEligibility"}));
}

// Scripts the random numbers so that the order is known in advance, then follows it through the
// grid, the register, the file, a single entry and the clearing.
TEST(DraftOrderWindow, RandomOrderFillsEveryRoundAndEnteringATeamAsksToFill) {
  DraftWindowLeague f;
  f.s.league.DraftSettings.DraftStyle = 1;  // Loop
  SaveDraftLog(f.s.league);
  auto random = std::make_unique<ScriptedRandom>();
  // Pick 1: team 3; pick 2: 3 again (placed), then 1; pick 3: 4; pick 4: 1, 3, 4, then 2.
  random->N(3, 4).N(3, 4).N(1, 4).N(4, 4).N(1, 4).N(3, 4).N(4, 4).N(2, 4);
  // Taken before ownership moves to the session. Moving the pointer does not move the object, so
  // the reference stays good for the later check.
  ScriptedRandom& script = *random;
  f.s.random = std::move(random);
  ui::DraftOrderWindow w(f.s, f.desktop);
  w.Activate();
  w.ChooseRounds(3);
  f.desktop.Answer(true);
  w.RandomOrder();
  // Numbers left over would mean that fewer draws were repeated than the script expects.
  script.ExpectAllUsed();
  const std::vector<int> index = DraftTeamIndex(f.s.league);
  // The draws 3, 1, 4, 2 count from 1 in the team index, so they become places 2, 0, 3 and 1.
  const std::vector<int> order = {index[2], index[0], index[3], index[1]};
  auto* grid = w.findChild<QTableWidget*>("Grid");
  ASSERT_EQ(grid->rowCount(), 4);
  ASSERT_EQ(grid->columnCount(), 3);
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Round 3");
  EXPECT_EQ(grid->verticalHeaderItem(3)->text(), "Pick 4");
  for (int p = 1; p <= 4; ++p) {
    const int team = order[static_cast<std::size_t>(p - 1)];
    const QString city = QString::fromStdString(Trim(f.s.league.TeamTable[static_cast<std::size_t>(team)].City));
    EXPECT_EQ(grid->item(p - 1, 0)->text(), city) << p;
    // Even rounds run backwards: the team of pick 1 (p = 1) is in row 3 of round 2, which is pick
    // 4, while in rounds 1 and 3 it is in row 0.
    EXPECT_EQ(grid->item(4 - p, 1)->text(), city) << "round 2 backwards in the Loop style";
    EXPECT_EQ(grid->item(p - 1, 2)->text(), city) << p;
    // Round 20 is even, so pick 1's team is at pick 4 + 1 - 1 = 4. The grid shows three rounds,
    // but the register is filled to the last.
    EXPECT_EQ(f.s.league.DraftRegister[20].Teams[static_cast<std::size_t>(4 + 1 - p)], team) << "all twenty rounds";
  }
  EXPECT_EQ(f.desktop.asked.back(), "Create random draft order?");
  EXPECT_TRUE(f.desktop.told.empty()) << "the order shows: nothing to tell";
  if (const char* shot = std::getenv("ZO_DRAFT_SHOT")) w.grab().save(QString(shot) + "-order.png");
  // Not saved until Ok: on file the register is still empty.
  League onFile;
  // A second league object with only the folder set reads the log by itself, so it shows what is
  // on disk whatever the session holds.
  onFile.LeagueFolder = f.s.league.LeagueFolder;
  LoadDraftLog(onFile);
  EXPECT_EQ(onFile.DraftRegister[1].Teams[1], 0);
  w.PressOk();
  LoadDraftLog(onFile);
  EXPECT_EQ(onFile.DraftRegister[1].Teams[1], order[0]);
  EXPECT_EQ(onFile.DraftSettings.Rounds, 3);

  // A click with no team chosen; then a team entered at pick 2 of round 1, not filled.
  w.ClickPick(1, 2);
  EXPECT_EQ(f.desktop.told.back(), "You must select a team to enter.");
  w.ChooseTeam(3);
  f.desktop.Answer(false);
  w.ClickPick(1, 2);
  EXPECT_EQ(f.desktop.asked.back(), "Fill this selection for every round?");
  // The arguments of ClickPick are round and pick, the same order as in the register. Answering no
  // to the fill question changes this one pick.
  EXPECT_EQ(f.s.league.DraftRegister[1].Teams[2], index[3]);
  // Round 3 is odd and runs forwards, so its pick 2 is still the second team of the random order.
  EXPECT_EQ(f.s.league.DraftRegister[3].Teams[2], order[1]) << "round 3 kept";
  // Clear Draft Grid empties the picks not made and saves at once.
  f.desktop.Answer(true);
  w.ClearDraftGrid();
  LoadDraftLog(onFile);
  EXPECT_EQ(onFile.DraftRegister[1].Teams[1], 0);
  EXPECT_EQ(grid->item(0, 0)->text(), "");
}

// The starter league's draft has no rounds: the order is made for all twenty, shows in no
// column, and the window says where it went.
TEST(DraftOrderWindow, ARandomOrderWithoutRoundsIsMadeAndSaysSo) {
  DraftWindowLeague f;
  f.s.league.DraftSettings.Rounds = 0;
  SaveDraftLog(f.s.league);
  // A fixed seed keeps the run repeatable. The order itself is not checked, only that picks were
  // given a team.
  f.s.random = std::make_unique<SeededRandom>(5);
  ui::DraftOrderWindow w(f.s, f.desktop);
  w.Activate();
  f.desktop.Answer(true);
  w.RandomOrder();
  EXPECT_EQ(w.findChild<QTableWidget*>("Grid")->columnCount(), 0);
  ASSERT_FALSE(f.desktop.told.empty());
  EXPECT_EQ(f.desktop.told.back(), "The random draft order is made for all 20 rounds. Choose the number of rounds to see it.");
  // The first and last rounds stand for the twenty: a team number of 0 would be an empty pick.
  for (int round : {1, 20}) EXPECT_NE(f.s.league.DraftRegister[static_cast<std::size_t>(round)].Teams[1], 0) << round;
  // Rounds chosen afterwards show it.
  w.ChooseRounds(2);
  // Row 0, column 1 is pick 1 of round 2, filled from the order made earlier without a new draw.
  EXPECT_NE(w.findChild<QTableWidget*>("Grid")->item(0, 1)->text(), "");
}

// First drafts a full round with computers, then cancels pick 2 of it from the order window, and
// checks the player, the roster and the log on file.
TEST(DraftOrderWindow, CancellingAMadePickFreesThePlayerAndReopensThePick) {
  DraftWindowLeague f;
  f.RoundByRound(1);
  ui::DraftWindow draft(f.s, f.desktop);
  draft.Activate();
  draft.PressContinue();  // every team a computer: the round is drafted
  const int player = f.s.league.DraftRegister[1].Players[2];
  const int team = f.s.league.DraftRegister[1].Teams[2];
  // Without a player at this pick the indexes below would be out of range, so the test stops here.
  ASSERT_GT(player, 0);
  ASSERT_EQ(f.Players()[static_cast<std::size_t>(player - 1)].TeamNumber, team);

  ui::DraftOrderWindow w(f.s, f.desktop);
  w.Activate();
  auto* grid = w.findChild<QTableWidget*>("Grid");
  const std::string abbreviation = Trim(f.s.league.TeamTable[static_cast<std::size_t>(team)].Abbreviation);
  // A made pick shows the team's abbreviation, " - " and more text; an open one shows the team's
  // city, as checked after the cancelling. Row 1, column 0 is pick 2 of round 1.
  EXPECT_TRUE(grid->item(1, 0)->text().startsWith(QString::fromStdString(abbreviation + " - ")));
  f.desktop.Answer(false);
  w.ClickPick(1, 2);
  EXPECT_EQ(f.desktop.asked.back(), "Cancel This Selection?");
  EXPECT_EQ(f.s.league.DraftRegister[1].Players[2], player) << "No keeps the pick";
  f.desktop.Answer(true);
  w.ClickPick(1, 2);
  EXPECT_EQ(f.s.league.DraftRegister[1].Players[2], 0);
  EXPECT_EQ(grid->item(1, 0)->text().toStdString(), Trim(f.s.league.TeamTable[static_cast<std::size_t>(team)].City));
  // Written at once, without "&Ok": the player is a free agent off the roster, the pick open.
  EXPECT_EQ(f.Players()[static_cast<std::size_t>(player - 1)].TeamNumber, 999);
  const TeamRecord onFile = ReadRecords<TeamRecord>(f.Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5)[static_cast<std::size_t>(team - 1)];
  // The player's number must be gone from the whole roster on file, not just from the slot he was
  // signed into.
  for (std::int16_t slot : onFile.Roster) EXPECT_NE(slot, player);
  League files;
  files.LeagueFolder = f.s.league.LeagueFolder;
  LoadDraftLog(files);
  EXPECT_EQ(files.DraftRegister[1].Players[2], 0);
  // Cancelling empties the pick but keeps its owner, so the same team can pick there again.
  EXPECT_EQ(files.DraftRegister[1].Teams[2], team);
}

TEST(GeneralManagersWindow, SlidersKeptByOkAndDroppedByTheCloseBox) {
  DraftWindowLeague f;
  ui::DraftWindow draft(f.s, f.desktop);
  draft.Activate();
  int team = 0;
  // Set up before PressGeneralManagers, which returns only after the window closes; `team` is
  // therefore filled in by the time it is read below.
  WhenModal<ui::GeneralManagersWindow>([&](ui::GeneralManagersWindow& w) {
    team = w.GmTeam();
    w.Preference(1)->setValue(7);
    w.Preference(4)->setValue(3);
    w.PressOk();
  });
  draft.PressGeneralManagers();
  ASSERT_GT(team, 0);
  // Weights are indexed by slider, 1 to 4, and then by team number.
  EXPECT_EQ(f.s.league.DraftSettings.GmWeights[1][static_cast<std::size_t>(team)], 7);
  EXPECT_EQ(f.s.league.DraftSettings.GmWeights[4][static_cast<std::size_t>(team)], 3);
  League onFile;
  onFile.LeagueFolder = f.s.league.LeagueFolder;
  LoadDraftLog(onFile);
  EXPECT_EQ(onFile.DraftSettings.GmWeights[1][static_cast<std::size_t>(team)], 7);

  // The second team: a slider moved and the general manager made a computer, then the close box.
  int second = 0;
  WhenModal<ui::GeneralManagersWindow>([&](ui::GeneralManagersWindow& w) {
    EXPECT_EQ(w.Preference(1)->value(), 7) << "the first team shows its saved weight";
    w.ChooseTeam(1);
    second = w.GmTeam();
    w.Preference(2)->setValue(9);
    w.findChild<QRadioButton*>("GMOption1")->click();
    // Closes without Ok. The two kinds of change part here: the slider's 9 is dropped, but the
    // general manager's kind was stored at the click and stays.
    w.close();
  });
  draft.PressGeneralManagers();
  ASSERT_GT(second, 0);
  EXPECT_EQ(f.s.league.DraftSettings.GmWeights[2][static_cast<std::size_t>(second)], 0) << "dropped";
  EXPECT_EQ(f.s.league.GamePlans[static_cast<std::size_t>(second)].ComputerGm, 1) << "written at once";
  // The team's plan is at its number minus one in the file, while the session's table is indexed
  // by the number itself.
  const auto plans = ReadRecords<GamePlanRecord>(f.Path("ZOgameplan"), GamePlanRecord::kFileLength, 0.5);
  EXPECT_EQ(plans[static_cast<std::size_t>(second - 1)].ComputerGm, 1);

  // All Human: every league team's general manager, each written.
  ui::GeneralManagersWindow w(f.s, f.desktop);
  w.Activate();
  w.SetAllGeneralManagers(0);
  for (int t : f.league.teams) EXPECT_EQ(f.s.league.GamePlans[static_cast<std::size_t>(t)].ComputerGm, 0) << t;
  EXPECT_TRUE(w.findChild<QRadioButton*>("GMOption0")->isChecked());
}

// Feeds the dialog reversed, negative, unreadable, oversized, empty and fractional entries, and
// checks the range that is stored for each.
TEST(DraftEligibilityDialog, OkStoresSoundRangesAndTheGridFollows) {
  DraftWindowLeague f;
  ui::DraftEligibilityDialog d(f.s, f.desktop);
  d.Activate();
  auto set = [&](const char* name, const char* text) { d.findChild<QLineEdit*>(name)->setText(text); };
  set("YearMinText", "5");
  set("YearMaxText", "3");
  set("AgeMinText", "-2");
  set("AgeMaxText", "-1");
  set("GMinText", "12abc");
  set("GMaxText", "99999");
  set("MMinText", "");
  set("MMaxText", " 2500.5");
  d.PressOk();
  const RulesRecord& r = f.s.league.RulesRecord;
  // A minimum of 5 above a maximum of 3 is not kept: the minimum falls to 0 and the maximum stays.
  EXPECT_EQ(r.DraftMinYear, 0);
  EXPECT_EQ(r.DraftMaxYear, 3);
  EXPECT_EQ(r.DraftMinAge, 0);
  // Negative entries become 0 at both ends, so the age range is 0 to 0. This is what empties the
  // grid further down.
  EXPECT_EQ(r.DraftMaxAge, 0);
  // The leading digits of "12abc" are used and the rest is ignored; the empty text for minutes
  // counts as 0.
  EXPECT_EQ(r.DraftMinGames, 12);
  EXPECT_EQ(r.DraftMaxGames, 32767) << "held at the field's limit";
  EXPECT_EQ(r.DraftMinMinutes, 0);
  // 2500.5 lies halfway between two whole numbers and goes to the even one, 2500.
  EXPECT_EQ(r.DraftMaxMinutes, 2500) << "halves to even";
  const RulesRecord onFile = ReadRecords<RulesRecord>(f.Path("ZORULES"), kRulesRecordLength, 0.5, 1).front();
  EXPECT_EQ(onFile.DraftMaxGames, 32767);
  EXPECT_EQ(onFile.DraftMaxYear, 3);

  // From the draft window's Tools menu: the grid is filled again under the new ranges.
  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  EXPECT_TRUE(w.grid().rows().empty()) << "no player is 0 years old";
  // Changes only the four limits that are still narrow. The year, age and minutes minimums are
  // already 0, and the games maximum of 32767 shuts nobody out.
  WhenModal<ui::DraftEligibilityDialog>([&](ui::DraftEligibilityDialog& e) {
    e.findChild<QLineEdit*>("YearMaxText")->setText("9999");
    e.findChild<QLineEdit*>("AgeMaxText")->setText("99");
    e.findChild<QLineEdit*>("GMinText")->setText("0");
    e.findChild<QLineEdit*>("MMaxText")->setText("9999");
    e.PressOk();
  });
  w.findChild<QAction*>("SetDraftEligibilityMenu")->trigger();
  // The agents are back without a new window being made, so closing the dialog with Ok must have
  // refilled the grid.
  EXPECT_EQ(w.grid().rows().size(), 12u);
}

TEST(DraftWindow, ReportsAndTeamSnapshot) {
  DraftWindowLeague f;
  f.s.league.DraftSettings.DraftOption = 1;
  ui::DraftWindow w(f.s, f.desktop);
  // Must be handed to the window before View/Print is pressed. It shows nothing, so the report can
  // be read from its file afterwards.
  KindPresenter presenter(f.s);
  w.SetReportPresenter(&presenter);
  w.Activate();
  w.PressViewPrint();
  ASSERT_EQ(presenter.kinds, std::vector<std::string>{"DATABASE"});
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(f.s.league));
  ASSERT_EQ(lines.size(), 13u) << "the heading and the twelve free agents";
  EXPECT_EQ(lines[0].substr(0, 11), "All Players");

  // A manual pick, then the team's draft report.
  w.ChooseTeam(0);
  w.SelectRow(0);
  // Read before the draft, because signing the player clears the selection to 0.
  const int player = w.SelectedPlayer();
  w.PressDraft();
  w.ViewTeamPicks(0);
  EXPECT_EQ(presenter.kinds.back(), "DRAFTLOG");
  const std::vector<std::string> log = ReadReportLines(ReportFilePath(f.s.league));
  ASSERT_EQ(log.size(), 2u);
  const PlayerRecord& p = f.s.league.PlayerDatabase[static_cast<std::size_t>(player)];
  // The first seven characters are the label, padded with blanks, so the name starts at index 7.
  EXPECT_EQ(log[1].substr(0, 7), " FA    ");
  EXPECT_EQ(log[1].substr(7), Trim(p.FirstName) + " " + Trim(p.LastName) + " - " +
                                  f.s.league.PositionAbbreviations[p.PrimaryPosition]);

  // The snapshot of the same team lists its players by position.
  w.ShowSnapshot(0);
  auto* roster = w.findChild<QListWidget*>("RosterList");
  // The fixture gives each team ten players. The check asks for at least that many, as the team
  // has just signed one more.
  EXPECT_GE(roster->count(), 10);
  EXPECT_EQ(f.s.SideTeams[3], DraftTeamIndex(f.s.league).front());
}

// The window opens no larger than its screen holds with the frame around it, so a small screen
// (1366 x 768) shows its Exit button and the right end of its commands; never below its layout's
// least size.
TEST(DraftWindow, OpensNoLargerThanTheScreenHolds) {
  DraftWindowLeague f;
  ui::DraftWindow w(f.s, f.desktop);
  // The available area leaves out space the desktop reserves, such as a task bar. The frame's room
  // is then taken off, because width() and height() measure the window without its frame.
  const QSize room = w.screen()->availableGeometry().size() - ui::kWindowFrameRoom;
  const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
  // The larger of the two is the limit: with room for 1300 but a layout that needs 1350, a width
  // of up to 1350 passes.
  EXPECT_LE(w.width(), std::max(room.width(), least.width()));
  EXPECT_LE(w.height(), std::max(room.height(), least.height()));
}

TEST(DraftWindow, WideWindowSizesTheGridAtItsFirstShowing) {
  DraftWindowLeague f;
  ui::DraftWindow w(f.s, f.desktop);
  w.Activate();
  // Resized while still hidden, so the columns have to be fitted when the window is first shown
  // and not by a later resize.
  w.resize(1900, 900);
  w.show();
  // Lets the waiting show, resize and layout events run; before that the viewport's width is not
  // the final one.
  QApplication::processEvents();
  auto* grid = w.findChild<QTableWidget*>("Grid");
  const int viewport = grid->viewport()->width();
  // Makes sure the grid really came up wide, as there would otherwise be no spare room for the
  // name column to take.
  ASSERT_GT(viewport, 1000);
  EXPECT_EQ(grid->columnWidth(3), w.grid().Width(3, viewport));
  // The names take the room the columns leave at the right.
  int used = 0;
  // Hidden columns count as 0, so the sum is the width in sight. It must equal the viewport
  // exactly: no gap at the right and no sideways scrolling.
  for (int c = 0; c < grid->columnCount(); ++c) used += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
  EXPECT_EQ(used, viewport);
  // The name column is wider than the model alone would make it, because it takes up the spare
  // width; column 3 above keeps the model's width.
  EXPECT_GT(grid->columnWidth(1), w.grid().Width(1, viewport));
  if (const char* shot = std::getenv("ZO_DRAFT_SHOT")) {
    w.ShowSnapshot(0);
    w.grab().save(QString(shot) + "-draft.png");
  }
  w.hide();
}

}  // namespace
}  // namespace zo::test
