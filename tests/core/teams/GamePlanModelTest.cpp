/*
 * Checks the game plan window's model, the computer's plan maker, the export file and the plan a
 * played game picks. The window tests share one fixture: they plant values straight into the
 * session's records, drive the model as clicks would, then read back both the grid text and the
 * stored fields. A planted value reaches the grid only at the next redraw, so some steps click a
 * column that does nothing else. Plan 0 is the general plan; plan k from 1 to 10 keeps its
 * opponent at index k - 1, while per-player settings are indexed by slot - 1 and the plan number
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/ScriptedRandom.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "teams/GamePlanModel.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Nothing is range checked: a negative int would turn into a huge index, so subtract 1 only from
// numbers that start at 1.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A four-team league with the first team's roster in block 1 and its game plan window open.
struct PlanFixture : ::testing::Test {
  // The order of these members matters. The team numbers below are read from the league, so it
  // must be built first, and the model, declared after the session it works on, is destroyed
  // before it.
  test::TestLeague league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 8});
  std::unique_ptr<Session> s = std::make_unique<Session>();
  std::unique_ptr<GamePlanModel> model;
  int team = league.teams[0];
  int opponent = league.teams[1];

  // The league must be open before its teams are loaded, and the roster is in block 1 before the
  // model opens on it. Block 2 is not filled here; the tests find the opponent's players there
  // once a plan against that team is shown.
  void SetUp() override {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    LoadTeam(*s, 1, team);
    model = std::make_unique<GamePlanModel>(*s);
    model->Open(team, 1);
  }
  // A reference into the session's own record, so a write through it bypasses the model. The table
  // is indexed by the team number itself, without subtracting 1.
  GamePlanRecord& Plan() { return s->league.GamePlans[At(team)]; }
  // Plan k against the second team, shown.
  void ShowPlanAgainstOpponent(int k) {
    // The opponent has to be stored before the click, because the click builds the grid from it. A
    // failed ASSERT here leaves only this helper, and the calling test goes on.
    Plan().OpponentTeams[At(k - 1)] = static_cast<std::int16_t>(opponent);
    ASSERT_FALSE(model->ClickPlan(k));
    ASSERT_FALSE(model->Grid().rows.empty());
  }
  // Rows count from 1, as ClickGrid takes them, and columns from 0, so Cell(1, 1) is the first
  // player's name.
  std::string Cell(int row, int column) const {
    return model->Grid().rows[At(row - 1)].cells[At(column)];
  }
};

TEST_F(PlanFixture, OpensOnTheGeneralPlanWithAClearedDisabledGrid) {
  EXPECT_EQ(model->PlanIndex(), 0);
  EXPECT_EQ(model->FrameCaption(), "Game Plan vs All Opponents");
  EXPECT_FALSE(model->Grid().enabled);
  EXPECT_TRUE(model->Grid().rows.empty());
  EXPECT_EQ(model->OpponentBlock(), 2);
  EXPECT_TRUE(model->PlanListEnabled());
  // Usage codes run from 0 to 3 for 25% to 100%, so the window starts with full usage as its
  // default.
  EXPECT_EQ(model->DefaultUsage(), 3);
}

TEST_F(PlanFixture, GridRowsAreTheOpponentsPlayersInSlotOrder) {
  ShowPlanAgainstOpponent(3);
  EXPECT_EQ(model->FrameCaption(), "Game Plan vs " + Trim(s->league.TeamTable[At(opponent)].City));
  const GamePlanGrid& g = model->Grid();
  EXPECT_TRUE(g.enabled);
  ASSERT_EQ(g.rows.size(), 8u);
  // Slots start at 1, so 0 lets the first row pass. The strict comparison also catches a slot
  // listed twice.
  int last = 0;
  for (const GamePlanGridRow& row : g.rows) {
    const PlayerRecord& p = s->Rosters[2][row.slot];
    EXPECT_EQ(p.TeamNumber, opponent);
    EXPECT_GT(row.slot, last);
    last = row.slot;
    EXPECT_EQ(row.cells[1], RTrim(p.ShortName));
    EXPECT_EQ(row.cells[3], std::to_string(p.InsideRating));
    EXPECT_EQ(row.cells[6], std::to_string(p.ThreeRating));
  }
  // The offense rating is stored times ten and shown rounded, at most 10.
  PlayerRecord& first = s->Rosters[2][g.rows[0].slot];
  // 44 is 4.4 and shows 4, while 45 is 4.5 and must go up to 5, which rounding halves to even
  // would not give. 104 rounds to 10 by itself; 130 would be 13 and needs the cap.
  for (auto [stored, shown] : std::vector<std::pair<int, const char*>>{{44, "4"}, {45, "5"}, {104, "10"}, {130, "10"}}) {
    first.OffenseRating = static_cast<std::uint8_t>(stored);
    // Column 5 changes no setting but redraws the grid, which is what brings the planted rating
    // into the cell.
    model->ClickGrid(1, 5);
    EXPECT_EQ(Cell(1, 2), shown) << stored;
  }
  // Another team's player in a slot of the block is left out.
  s->Rosters[2][g.rows[1].slot].TeamNumber = static_cast<std::int16_t>(team);
  model->ClickGrid(1, 5);
  EXPECT_EQ(model->Grid().rows.size(), 7u);
  // Of 9000, 300 and 1200 go to the first two columns and 100 extra to the last. The remaining
  // 7400 is shared by the twelve columns from 2 on, with the fraction cut off: 616 each, and 616 +
  // 100 = 716 for the last.
  const std::array<int, 14> widths = GamePlanColumnWidths(9000);
  EXPECT_EQ(widths[0], 300);
  EXPECT_EQ(widths[1], 1200);
  EXPECT_EQ(widths[2], 616);  // 7400 x 0.0833 = 616.42
  EXPECT_EQ(widths[12], 616);
  EXPECT_EQ(widths[13], 716);
}

TEST_F(PlanFixture, GridClicksStepEachColumnsCycle) {
  ShowPlanAgainstOpponent(2);
  const int slot = model->Grid().rows[0].slot;
  // These references and the pointers in the table below reach the stored bytes of plan 2 for the
  // first row's player, so a code can be planted and the result of a click read without going
  // through the grid.
  auto& inside = Plan().CoverageInside[At(slot - 1)][2];
  auto& outside = Plan().CoverageOutside[At(slot - 1)][2];
  auto& dblThree = Plan().DoubleTeamThree[At(slot - 1)][2];
  auto& usage = Plan().UsageLevels[At(slot - 1)][2];
  struct Cycle {
    int column;
    std::uint8_t* field;
    std::uint8_t start;
    std::vector<const char*> texts;  // shown at the start and after each click
  };
  // Coverage codes 1 to 6 read Off, Loose, blank, Tight, Deny, Foul, and 6 steps back to 1. Code 0
  // also shows blank but is only a starting point: the cycle never returns to it. Double teams
  // flip between 0 and 1, and a foreign 5 steps to 1.
  const std::vector<Cycle> cycles = {
      {7, &inside, 0, {"", "Off", "Loose", "", "Tight", "Deny", "Foul", "Off"}},
      {8, &outside, 9, {"", "Off", "Loose"}},  // a foreign code shows blank and steps as from 0
      {12, &dblThree, 0, {"", "Yes", "", "Yes"}},
      {12, &dblThree, 5, {"", "Yes", ""}},
      {13, &usage, 0, {"25%", "50%", "75%", "100%", "25%"}},
  };
  for (const Cycle& c : cycles) {
    *c.field = c.start;
    // The planted code must be drawn before the first text is compared; otherwise the cell would
    // still show the previous cycle's last value.
    model->ClickGrid(1, 5);
    EXPECT_EQ(*c.field, c.start) << "drawing keeps a foreign code, column " << c.column;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(Cell(1, c.column), c.texts[i]) << "column " << c.column << " step " << i;
      // No click follows the last text, so eight texts mean seven clicks.
      if (i + 1 < c.texts.size()) { EXPECT_TRUE(model->ClickGrid(1, c.column)); }
    }
  }
  // A stored usage above 3 is set to 0 when its row is drawn.
  usage = 7;
  // Usage differs from the coverage and double team codes here: drawing writes the corrected value
  // back to the record instead of only showing it.
  model->ClickGrid(1, 6);
  EXPECT_EQ(usage, 0);
  EXPECT_EQ(Cell(1, 13), "25%");
}

TEST_F(PlanFixture, LowColumnsDoNothingAndFiveAndSixOnlyRedraw) {
  ShowPlanAgainstOpponent(2);
  // The whole record is compared as encoded bytes at the end, so a change to any encoded field
  // would be noticed, not just one to the clicked columns.
  const std::vector<std::uint8_t> before = EncodeRecord(Plan());
  // A change behind the grid's back shows only when the grid is redrawn.
  PlayerRecord& first = s->Rosters[2][model->Grid().rows[0].slot];
  const std::string name = Cell(1, 1);
  first.ShortName = "Changed";
  // The old name still in the cell proves that no redraw took place; the return value alone would
  // not show that.
  for (int column = 0; column <= 4; ++column) {
    EXPECT_FALSE(model->ClickGrid(1, column)) << column;
    EXPECT_EQ(Cell(1, 1), name) << column;
  }
  // Column 7 would step a coverage on a real row. The grid has eight rows, so row 99 must be
  // turned down before any slot is looked up.
  EXPECT_FALSE(model->ClickGrid(99, 7));  // no player in that row
  for (int column : {5, 6}) {
    // A different name for each column makes sure that each of the two clicks redraws by itself.
    first.ShortName = "Changed" + std::to_string(column);
    EXPECT_TRUE(model->ClickGrid(1, column));
    EXPECT_EQ(Cell(1, 1), "Changed" + std::to_string(column));
  }
  EXPECT_EQ(EncodeRecord(Plan()), before);
}

TEST_F(PlanFixture, DefaultUsageSetsAllThirtySlotsAndClearAlwaysSetsFullUsage) {
  ShowPlanAgainstOpponent(4);
  model->ChooseDefaultUsage(1);
  // All thirty slots are set, though the opponent has only eight players, so the slots without a
  // grid row follow the choice too.
  for (int slot = 1; slot <= 30; ++slot) {
    EXPECT_EQ(Plan().UsageLevels[At(slot - 1)][4], 1) << slot;
    EXPECT_EQ(Plan().UsageLevels[At(slot - 1)][0], 0) << "the general plan is another plan";
  }
  EXPECT_EQ(Cell(1, 13), "50%");
  for (int slot = 1; slot <= 30; ++slot) {
    // Values that differ from the cleared state, so the checks below can tell that the clear wrote
    // each slot: coverage goes back to 3, double teams to 0.
    Plan().CoverageThree[At(slot - 1)][4] = 5;
    Plan().DoubleTeamInside[At(slot - 1)][4] = 1;
  }
  model->ClearPlayerDefense();
  // The chosen default of 1 survives the clear, yet the stored usage becomes 3: the clear does not
  // consult the default.
  EXPECT_EQ(model->DefaultUsage(), 1);
  for (int slot = 1; slot <= 30; ++slot) {
    EXPECT_EQ(Plan().UsageLevels[At(slot - 1)][4], 3);
    EXPECT_EQ(Plan().CoverageThree[At(slot - 1)][4], 3);
    EXPECT_EQ(Plan().DoubleTeamInside[At(slot - 1)][4], 0);
  }
  EXPECT_EQ(Cell(1, 13), "100%");
  // On a plan without opponent the commands leave the grid cleared and disabled.
  model->ClickPlan(6);
  model->ChooseDefaultUsage(2);
  model->ClearPlayerDefense();
  EXPECT_FALSE(model->Grid().enabled);
  EXPECT_TRUE(model->Grid().rows.empty());
}

TEST_F(PlanFixture, SlidersStoreIntoTheShownPlanAndThePaceOnlyBySave) {
  // Index 1 is plan 2, so the sliders checked below are those in column 2 of StrategySliders.
  Plan().OpponentTeams[1] = static_cast<std::int16_t>(opponent);
  Plan().StrategySliders[GamePlanRecord::kDoubleLevel][2] = 9;  // a damaged level
  Plan().StrategySliders[GamePlanRecord::kDoubleLevel][0] = 1;
  model->ClickPlan(2);
  EXPECT_EQ(Plan().StrategySliders[GamePlanRecord::kDoubleLevel][2], 4) << "stored as the slider shows it";
  model->SetSlider(GamePlanRecord::kThreeLevel, 0);
  EXPECT_EQ(Plan().StrategySliders[GamePlanRecord::kThreeLevel][2], 0);
  // The general plan's own level is untouched by what happened on plan 2, and clicking plan 0
  // loads it back into the slider.
  EXPECT_EQ(Plan().StrategySliders[GamePlanRecord::kDoubleLevel][0], 1);
  model->ClickPlan(0);
  EXPECT_EQ(model->Slider(GamePlanRecord::kDoubleLevel), 1);

  model->SetMatchups(true);
  EXPECT_EQ(Plan().ComputerMatchups, 1);
  Plan().OverallPace = 2;
  // Sliders and matchups go into the record at once, but the pace is held by the model until Save,
  // so closing without saving would leave 2 stored.
  model->SetShownPace(4);
  EXPECT_EQ(Plan().OverallPace, 2) << "the pace waits for Save";
  // The argument is the matchups choice to store: false replaces the 1 that SetMatchups wrote
  // above.
  model->Save(false);
  EXPECT_EQ(Plan().OverallPace, 4);
  EXPECT_EQ(Plan().ComputerMatchups, 0);
}

TEST_F(PlanFixture, PlanListNamesEachPlansOpponent) {
  Plan().OpponentTeams[0] = static_cast<std::int16_t>(opponent);
  Plan().OpponentTeams[9] = static_cast<std::int16_t>(league.teams[2]);
  const std::string city = Trim(s->league.TeamTable[At(opponent)].City);
  const std::string city3 = Trim(s->league.TeamTable[At(league.teams[2])].City);
  const std::vector<std::string> list = model->PlanList();
  // One general plan plus ten numbered ones. Single-digit entries begin with a space so that they
  // line up with #10, and a plan without an opponent ends after "vs ".
  ASSERT_EQ(list.size(), 11u);
  EXPECT_EQ(list[0], " General Game Plan");
  EXPECT_EQ(list[1], " #1 vs " + city);
  EXPECT_EQ(list[2], " #2 vs ");
  EXPECT_EQ(list[9], " #9 vs ");
  EXPECT_EQ(list[10], "#10 vs " + city3);
}

TEST_F(PlanFixture, TheGeneralPlanAndTheTeamItselfAreRefused) {
  // An empty result means the click was accepted; a message means it was refused.
  const std::optional<GamePlanMessage> general = model->DoubleClickPlan(0);
  ASSERT_TRUE(general);
  EXPECT_EQ(general->text, "You can't change the team for this gameplan!");
  EXPECT_EQ(general->title, general->text);

  EXPECT_FALSE(model->DoubleClickPlan(5));
  EXPECT_EQ(model->ChooserCaption(), "Choose Opponent For Game Plan Number 5");
  const std::vector<GamePlanChooserRow> rows = model->ChooserRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].text, "No specific team");
  // Rows are sorted by city, so the team's own row has to be searched for. Row 0 is the entry for
  // no team and is skipped.
  int self = 0;
  for (std::size_t r = 1; r < rows.size(); ++r)
    if (rows[r].team == team) self = static_cast<int>(r);
  // Starts as true so that the check below proves the refusal sets it to false.
  bool closes = true;
  const std::optional<GamePlanMessage> same = model->ChooseOpponent(self, closes);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->text, "Please choose a different team!");
  EXPECT_EQ(same->title, same->text);
  EXPECT_FALSE(closes);
  // 0 stands for no opponent, so a refused choice leaves plan 5 as it was.
  EXPECT_EQ(Plan().OpponentTeams[4], 0);
}

TEST_F(PlanFixture, ChooserSortsByCityWithUpperCaseFirst) {
  s->league.TeamTable[At(league.teams[0])].City = "boston";
  s->league.TeamTable[At(league.teams[1])].City = "Boston";
  s->league.TeamTable[At(league.teams[2])].City = "Atlanta";
  s->league.TeamTable[At(league.teams[3])].City = "Bost";
  const std::vector<GamePlanChooserRow> rows = model->ChooserRows();
  ASSERT_EQ(rows.size(), 5u);
  // The order is by character code: A, then B, then lower-case b. Bost comes before Boston because
  // its padding space sorts below the letter o.
  EXPECT_EQ(rows[1].team, league.teams[2]);
  EXPECT_EQ(rows[2].team, league.teams[3]);
  EXPECT_EQ(rows[3].team, league.teams[1]);
  EXPECT_EQ(rows[4].team, league.teams[0]);
  EXPECT_EQ(rows[2].text, "Bost                ") << "shown as stored, 20 characters";
}

TEST_F(PlanFixture, ChoosingAnOpponentAgainWipesThePlansSettings) {
  ShowPlanAgainstOpponent(3);
  model->ChooseDefaultUsage(0);
  const int slot = model->Grid().rows[0].slot;
  // Starting from 3 gives a known result: one click on column 7 steps it to 4, a setting the wipe
  // must then undo.
  Plan().CoverageInside[At(slot - 1)][3] = 3;
  model->ClickGrid(1, 7);
  model->ClickGrid(1, 10);
  EXPECT_EQ(Plan().CoverageInside[At(slot - 1)][3], 4);
  // Slot 30 has no row in the grid, so this shows that the wipe reaches past the listed players.
  Plan().UsageLevels[At(29)][3] = 2;

  EXPECT_FALSE(model->DoubleClickPlan(3));
  int row = 0;
  const std::vector<GamePlanChooserRow> rows = model->ChooserRows();
  for (std::size_t r = 1; r < rows.size(); ++r)
    if (rows[r].team == opponent) row = static_cast<int>(r);
  bool closes = false;
  // The team chosen is the one the plan already has. Even so its settings are reset: coverage to
  // 3, double teams to 0, and usage to the default of 0 picked at the top.
  EXPECT_FALSE(model->ChooseOpponent(row, closes));
  EXPECT_TRUE(closes);
  EXPECT_EQ(Plan().OpponentTeams[2], opponent);
  for (int k = 1; k <= 30; ++k) {
    EXPECT_EQ(Plan().CoverageInside[At(k - 1)][3], 3);
    EXPECT_EQ(Plan().DoubleTeamInside[At(k - 1)][3], 0);
    EXPECT_EQ(Plan().UsageLevels[At(k - 1)][3], 0) << "the default usage shown";
  }
  EXPECT_FALSE(model->ChooserClosed());
  EXPECT_EQ(model->PlanIndex(), 3);
  EXPECT_EQ(Cell(1, 7), "");

  // "No specific team" frees the plan.
  EXPECT_FALSE(model->DoubleClickPlan(3));
  // Row 0 is accepted like a team and closes the chooser, but stores 0 as the opponent, after
  // which the caption and grid look as they do for the general plan.
  EXPECT_FALSE(model->ChooseOpponent(0, closes));
  EXPECT_TRUE(closes);
  model->ChooserClosed();
  EXPECT_EQ(Plan().OpponentTeams[2], 0);
  EXPECT_EQ(model->PlanList()[3], " #3 vs ");
  EXPECT_EQ(model->FrameCaption(), "Game Plan vs All Opponents");
  EXPECT_FALSE(model->Grid().enabled);
}

TEST_F(PlanFixture, InAGameSessionTheOpponentIsTheOtherSide) {
  // Must be set before Open, which works out the opponent's block and which controls are enabled.
  s->game.GameSessionOpen = true;
  model->Open(team, 2);
  EXPECT_EQ(model->OpponentBlock(), 1);
  EXPECT_FALSE(model->PlanListEnabled());
  EXPECT_FALSE(model->ClearEnabled());
  model->Open(team, 1);
  EXPECT_EQ(model->OpponentBlock(), 2);
}

TEST_F(PlanFixture, CoachPhotoAndLogoNeedAPictureNameOfSixCharactersAndTheFile) {
  const fs::path photos = test::FreshFolder("photos"), logos = test::FreshFolder("logos");
  s->settings.PhotoFolder = photos.string() + "/";
  s->settings.TeamLogosFolder = logos.string() + "/";
  // The same names go into both folders, so one table serves the photo and the logo. a.jpg and
  // coach.txt exist here, which means a missing file is not what hides them: the first has only
  // five characters, the second is not a picture.
  for (const char* name : {"a.jpg", "coach.jpg", "coach.txt", "club.gif", "wmf1.wmf"}) {
    std::ofstream(photos / name) << "x";
    std::ofstream(logos / name) << "x";
  }
  struct Case {
    const char* name;
    bool shown;
  };
  // Spaces around the name do not count. A path in it is cut to the file name and looked up in the
  // proper folder, so the last case is found for the logo too.
  for (const Case c : std::vector<Case>{{"coach.jpg", true}, {"  coach.jpg  ", true}, {"a.jpg", false},
                                        {"coach.txt", false}, {"missing.jpg", false}, {"wmf1.wmf", false},
                                        {"../photos/coach.jpg", true}}) {
    Plan().CoachPhotoFile = c.name;
    s->league.TeamTable[At(team)].LogoFile = c.name;
    EXPECT_EQ(model->CoachPicture().shown, c.shown) << c.name;
    EXPECT_EQ(model->LogoPicture().shown, c.shown) << c.name;
    if (c.shown) { EXPECT_EQ(fs::path(model->CoachPicture().file).parent_path(), photos) << "inside its folder"; }
  }
}

// ---- the computer's plan ----

// The draws of one slot, in the written order.
struct SlotDraws {
  std::array<std::pair<int, int>, 3> doubles;  // (a of 10, b of 5)
  int x;
  std::array<std::pair<int, int>, 6> tightDeny;
  int y;
  std::array<std::pair<int, int>, 6> offLoose;  // (a of 10, b of 3)
  std::array<std::pair<int, int>, 3> usage;     // (z of 2, c of 50)
};
// Each call queues a drawn value and its range, so these loops must follow the order in which the
// plan maker draws; one pair out of place shifts all the draws after it.
void Script(test::ScriptedRandom& r, const SlotDraws& d) {
  for (auto [a, b] : d.doubles) r.N(a, 10).N(b, 5);
  r.N(d.x, 2);
  for (auto [a, b] : d.tightDeny) r.N(a, 10).N(b, 5);
  r.N(d.y, 2);
  for (auto [a, b] : d.offLoose) r.N(a, 10).N(b, 3);
  for (auto [z, c] : d.usage) r.N(z, 2).N(c, 50);
}

// Coverage results use the stored codes: 1 off, 2 loose, 3 normal, 4 tight, 5 deny. The offense
// rating is in tenths, so 52 means 5.2.
struct ComputerPlanCase {
  const char* name;
  int inside, outside, three, offense;
  int defaultUsage;
  SlotDraws draws;
  std::array<int, 3> coverage;  // inside, outside, three
  std::array<int, 3> doubles;
  int usage;
};

TEST(ComputerGamePlan, DrawsThirtyEightTimesASlotInTheWrittenOrder) {
  // The outside results in cases two and three come from the loose test. A rating of 4 is below 2
  // + 3 and gives 2, then fails off as 4 is not below 2 + 1. In case three 0 passes loose, and off
  // fails on its draw of 3. Case two's raises all pass on 100, but usage stays at its top of 3.
  const std::vector<ComputerPlanCase> cases = {
      // Double inside (2 <= level 2, 9 >= 4+5) and outside (5 >= 4+1), not three (3 < 5). Tight
      // then deny inside both pass with x = 1: deny wins; tight outside fails its level (3 > 2).
      // y = 2: off three passes (3 < 2+2), then loose three (3 < 2+3): loose wins. Usage: one
      // raise (52 > 51), z = 2 none, 52 > 52 none.
      {"deny wins with x 1, loose with y 2", 9, 5, 3, 52, 1,
       {{{{2, 5}, {2, 1}, {1, 1}}}, 1, {{{1, 1}, {3, 1}, {1, 1}, {2, 5}, {1, 2}, {1, 1}}}, 2,
        {{{1, 1}, {1, 3}, {1, 2}, {1, 3}, {1, 3}, {1, 3}}}, {{{1, 1}, {2, 1}, {1, 2}}}},
       {5, 3, 2}, {1, 1, 0}, 2},
      // x = 2: deny then tight inside pass: tight wins. y = 1: loose then off three pass: off wins.
      // A rating of 4 passes no double, tight or deny test; 5 passes no off or loose test.
      {"tight wins with x 2, off with y 1", 6, 4, 1, 100, 3,
       {{{{1, 1}, {1, 1}, {1, 1}}}, 2, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}}, 1,
        {{{1, 3}, {1, 3}, {1, 1}, {1, 3}, {1, 1}, {1, 1}}}, {{{1, 1}, {1, 1}, {1, 1}}}},
       {4, 2, 1}, {1, 0, 0}, 3},
      // Offense 51 is never raised; levels of 2 fail a draw of 3.
      {"no raise below 52, no pass above the level", 9, 0, 9, 51, 0,
       {{{{3, 1}, {1, 1}, {3, 1}}}, 1, {{{3, 1}, {1, 1}, {3, 1}, {3, 1}, {1, 1}, {3, 1}}}, 1,
        {{{3, 1}, {1, 3}, {3, 1}, {3, 1}, {3, 1}, {3, 1}}}, {{{1, 1}, {1, 1}, {1, 1}}}},
       {3, 2, 3}, {0, 0, 0}, 0},
  };
  for (const ComputerPlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto owned = std::make_unique<Session>();
    Session& s = *owned;
    const int team = 3, opponent = 7, plan = 2;
    s.league.GamePlans[At(team)].OpponentTeams[At(plan - 1)] = opponent;
    // If the reset came after the draws, the third case would fail: its draw of 3 for double
    // inside is within 4 but above 2.
    s.league.GamePlans[At(team)].StrategySliders[GamePlanRecord::kDoubleLevel][plan] = 4;  // reset to 2 first
    PlayerRecord& p = s.Rosters[2][1];
    p.TeamNumber = opponent;
    p.InsideRating = static_cast<std::uint8_t>(c.inside);
    p.OutsideRating = static_cast<std::uint8_t>(c.outside);
    p.ThreeRating = static_cast<std::uint8_t>(c.three);
    p.OffenseRating = static_cast<std::uint8_t>(c.offense);
    // A blank slot 2 never passes a draw of 1 for double, tight or deny, nor a usage raise.
    auto script = std::make_unique<test::ScriptedRandom>();
    Script(*script, c.draws);
    // Ratings of 0 would pass the off and loose comparison, so those draws are 9, above the level
    // of 2. That leaves slot 2 with coverage 3 and the default usage.
    Script(*script, {{{{1, 1}, {1, 1}, {1, 1}}}, 1, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}}, 1,
                     {{{9, 1}, {9, 1}, {9, 1}, {9, 1}, {9, 1}, {9, 1}}}, {{{1, 1}, {1, 1}, {1, 1}}}});
    script->ThenAlways(0.999f);  // slots 3..30: every test fails its level
    // Taken before the move: the session then owns the script, and the object stays where it is,
    // so the reference can still count the draws.
    test::ScriptedRandom& r = *script;
    s.random = std::move(script);
    s.league.GamePlans[At(team)].CoverageInside[At(29)][0] = 6;  // another plan's settings stay
    ComputerGamePlan(s, 1, team, plan, 2, c.defaultUsage);
    // Blank slots and tests that cannot pass still use up their draws, so the total is fixed at
    // 1140 whatever the ratings are.
    EXPECT_EQ(r.Drawn(), 38 * 30);
    const GamePlanRecord& g = s.league.GamePlans[At(team)];
    EXPECT_EQ(g.CoverageInside[0][plan], c.coverage[0]);
    EXPECT_EQ(g.CoverageOutside[0][plan], c.coverage[1]);
    EXPECT_EQ(g.CoverageThree[0][plan], c.coverage[2]);
    EXPECT_EQ(g.DoubleTeamInside[0][plan], c.doubles[0]);
    EXPECT_EQ(g.DoubleTeamOutside[0][plan], c.doubles[1]);
    EXPECT_EQ(g.DoubleTeamThree[0][plan], c.doubles[2]);
    EXPECT_EQ(g.UsageLevels[0][plan], c.usage);
    EXPECT_EQ(g.CoverageInside[1][plan], 3);
    EXPECT_EQ(g.DoubleTeamInside[1][plan], 0);
    EXPECT_EQ(g.UsageLevels[1][plan], c.defaultUsage);
    EXPECT_EQ(g.UsageLevels[29][plan], c.defaultUsage);
    EXPECT_EQ(g.CoverageInside[29][0], 6);
    EXPECT_EQ(g.StrategySliders[GamePlanRecord::kDoubleLevel][plan], 2);
  }
}

TEST(ComputerGamePlan, WithoutAnOpponentOnlyTheLevelsOfEveryPlanChange) {
  // The general plan has no opponent by nature, plan 4 because none is stored; both must end the
  // same way.
  for (int planIndex : {0, 4}) {
    auto owned = std::make_unique<Session>();
    Session& s = *owned;
    const int team = 3;
    GamePlanRecord& g = s.league.GamePlans[At(team)];
    for (int p = 0; p < GamePlanRecord::kPlans; ++p) g.StrategySliders[GamePlanRecord::kPressTrapLevel][At(p)] = 4;
    g.OpponentTeams[0] = 9;  // plan 1 has one, but it is not the plan shown
    g.CoverageThree[4][At(planIndex)] = 5;
    g.UsageLevels[4][At(planIndex)] = 1;
    // The script is left empty because no draw is expected.
    auto script = std::make_unique<test::ScriptedRandom>();
    test::ScriptedRandom& r = *script;
    s.random = std::move(script);
    ComputerGamePlan(s, 1, team, planIndex, 2, 3);
    EXPECT_EQ(r.Drawn(), 0);
    // The level reset covers all the plans, not only the one passed in, and happens even though
    // the player settings are left alone.
    for (int p = 0; p < GamePlanRecord::kPlans; ++p)
      EXPECT_EQ(g.StrategySliders[GamePlanRecord::kPressTrapLevel][At(p)], 2) << p;
    EXPECT_EQ(g.CoverageThree[4][At(planIndex)], 5);
    EXPECT_EQ(g.UsageLevels[4][At(planIndex)], 1);
  }
}

// ---- the export ----

TEST_F(PlanFixture, ExportWritesTheRecordAsRecordOneOfTheCityFile) {
  s->league.TeamTable[At(team)].City = "Boston      ";
  Plan().StrategySliders[3][0] = 1;
  const fs::path file = fs::path(league.folder) / "Boston.coa";
  {  // an older, longer file: record 1 is replaced, the rest stays
    // The stream lives in its own block so that the file is written and closed before Export opens
    // it.
    std::ofstream out(file, std::ios::binary);
    out << std::string(2 * GamePlanRecord::kFileLength, 'x');
  }
  const GamePlanMessage m = model->Export();
  EXPECT_EQ(m.title, "Export Complete!");
  EXPECT_EQ(m.text, "The file Boston.coa has been saved in the folder " + s->league.LeagueFolder);
  EXPECT_EQ(Plan().ExportTeamNumber, team) << "the roster's coaching went in first";
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 2 * GamePlanRecord::kFileLength);
  // Encoded after the export, since Export itself updates the record with the roster's coaching
  // and the team number.
  const std::vector<std::uint8_t> record = EncodeRecord(Plan());
  EXPECT_EQ(bytes.substr(0, record.size()), std::string(record.begin(), record.end()));
  // The encoded fields are shorter than the record's place in the file; the rest must be zeros,
  // with none of the old x bytes left.
  EXPECT_EQ(bytes.substr(record.size(), GamePlanRecord::kFileLength - record.size()),
            std::string(GamePlanRecord::kFileLength - record.size(), '\0'));
  EXPECT_EQ(bytes.substr(GamePlanRecord::kFileLength), std::string(GamePlanRecord::kFileLength, 'x'));

  // A new file holds the one whole record, as the coach import reads it.
  s->league.TeamTable[At(team)].City = "Salem";
  EXPECT_EQ(model->Export().title, "Export Complete!");
  EXPECT_EQ(fs::file_size(fs::path(league.folder) / "Salem.coa"), GamePlanRecord::kFileLength);
}

TEST_F(PlanFixture, ExportRefusesACityWithoutANameAndReportsAFailedWrite) {
  s->league.TeamTable[At(team)].City = "   ";
  GamePlanMessage m = model->Export();
  EXPECT_NE(m.title, "Export Complete!");
  EXPECT_EQ(m.kind, MessageKind::Warning);
  s->league.TeamTable[At(team)].City = "Lost";
  // A folder that already has the file's name makes opening it for writing fail, which must come
  // back as a Failure, unlike the Warning for a blank city.
  fs::create_directory(fs::path(league.folder) / "Lost.coa");  // nothing can be written there
  m = model->Export();
  EXPECT_NE(m.title, "Export Complete!");
  EXPECT_EQ(m.kind, MessageKind::Failure);
  // A city with a path in it stays inside the league folder.
  s->league.TeamTable[At(team)].City = "../Away";
  EXPECT_EQ(model->Export().title, "Export Complete!");
  EXPECT_TRUE(fs::exists(fs::path(league.folder) / "Away.coa"));
}

// ---- the plan a game uses ----

TEST(GamePlanInAGame, PlansTwoAndFiveAgainstOneOpponentUseTwo) {
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 10});
  const int team = league.teams[0], opponent = league.teams[1];
  {
    // This session ends with the block, before the games start on the same league, so the plan
    // reaches them only through what was written to disk.
    auto s = std::make_unique<Session>();
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    // The first load's repairs made and kept, so the game's load keeps the plan.
    LoadTeam(*s, 1, team);
    (void)SaveTeam(*s, 1, team);
    GamePlanRecord& plan = s->league.GamePlans[At(team)];
    plan.OpponentTeams[1] = static_cast<std::int16_t>(opponent);
    plan.OpponentTeams[4] = static_cast<std::int16_t>(opponent);
    // Every call applies each plan's settings (usage "100%"): deny inside in plan 2, off in 5.
    for (int slot = 1; slot <= 30; ++slot) {
      // The two plans disagree on purpose: if plan 5 were used, the players would carry 1 instead
      // of 5.
      plan.CoverageInside[At(slot - 1)][2] = 5;
      plan.CoverageInside[At(slot - 1)][5] = 1;
      plan.UsageLevels[At(slot - 1)][2] = 3;
      plan.UsageLevels[At(slot - 1)][5] = 3;
    }
    // The edits above are only in memory until this call, and they come after SaveTeam so that its
    // saving cannot replace them.
    WriteGamePlanRecord(*s, team);
  }
  test::HeadlessGames games(league, 0, 1);
  std::set<int> plansSeen;
  int plays = 0, denied = 0;
  test::HeadlessGameOptions options;
  // Captures by reference, so the counters must outlive Play, which calls this during the games.
  options.eachPlay = [&](Session& s) {
    ++plays;
    plansSeen.insert(s.game.GamePlanIndex);
    // The sides' plans are found as each play is prepared: the tip-off comes before.
    if (plays > 1) { EXPECT_EQ(s.game.Side(1).SideGamePlanIndexes, 2); }
    EXPECT_EQ(s.game.Side(2).SideGamePlanIndexes, 0);
    bool all = true;
    // The play counts as denied only if each opponent player in block 2 carries code 5; slots of
    // other teams or without a player are passed over.
    for (int slot = 1; slot <= 30; ++slot)
      if (s.Rosters[2][slot].TeamNumber == opponent && s.game.Player(2, slot).InsideCoverages != 5) all = false;
    if (all) ++denied;
  };
  const test::HeadlessGameResult result = games.Play(5, options);
  EXPECT_TRUE(result.notPlayed.empty());
  // Guards the next check, which would also hold if no play had been run at all.
  EXPECT_GT(plays, 100);
  EXPECT_EQ(denied, plays) << "the home players are covered by plan 2 all game";
  // 0 is in the set for the side without a plan and 2 for the other. A 5 would mean that the later
  // of the two matching plans had been picked.
  EXPECT_EQ(plansSeen, (std::set<int>{0, 2})) << "the home side has no plan of its own";
}

}  // namespace
