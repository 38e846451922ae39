// The label view of the box-score panels: rows, slots, italics, colours, the shooting line and
// the footer.
#include <gtest/gtest.h>

#include "session/Session.h"
#include "game/BoxLabelView.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

class BoxLabelViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = MakeTestGame();
    s->settings.SettingsRecord.CourtSize = 0;
    s->settings.SettingsRecord.RosterDisplayColors = 1;
    s->game.PlayBeingShown = 0;
    panel.rows = {"Name  FG  Pts", "one", "two", "three", "four", "five", "----", "bench a", "bench b",
                  "bench c", "TOTAL", "", "", "extra 1", "extra 2"};
    for (int r = 1; r <= 5; ++r) panel.rowSlots[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(r);
    panel.rowSlots[7] = 8;
    panel.rowSlots[8] = 0;  // a bench row without a player
    panel.rowSlots[9] = 9;
    panel.benchFirstRow = 7;
    panel.benchEndRow = 10;
    panel.totalRow = 10;
    panel.extraFirstRow = 13;
    panel.extraLastRow = 14;
    panel.colors = {.headerFore = 0x11, .headerBack = 0x22, .cellFore = 0x33, .cellBack = 0x44, .emptyBack = 0x55};
    grid = {.Left = 100, .Top = 5000, .Width = 4000, .Height = 4000};
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot) s->Rosters[static_cast<std::size_t>(side)][slot].Stats[2] = StatLine{};
    TeamRecord& visitor = s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])];
    visitor.Wins = 0;
    visitor.Losses = 0;
  }
  std::vector<BoxLabelRow> Rows(int side = 1) { return BuildBoxLabelRows(*s, side, panel, grid, "Bosto"); }
  static const BoxLabelRow* Label(const std::vector<BoxLabelRow>& rows, int label) {
    for (const BoxLabelRow& r : rows)
      if (r.Label == label) return &r;
    return nullptr;
  }

  std::unique_ptr<Session> s;
  BoxPanel panel;
  BoxLabelPlace grid;
};

TEST_F(BoxLabelViewTest, RowsSlotsAndItalics) {
  s->game.Player(1, 2).PlayerEnergy = 79;
  s->game.Player(1, 3).PlayerEnergy = 80;
  const std::vector<BoxLabelRow> rows = Rows();
  std::vector<std::string> captions;
  for (const BoxLabelRow& r : rows) captions.push_back(std::to_string(r.Label) + ":" + r.Caption);
  const std::vector<std::string> expected = {"0: Name  FG  Pts", "1: one", "2: two", "3: three", "4: four", "5: five",
                                             "6:", "7: bench a", "8: bench c", "9: TOTAL", "10:",
                                             "11:  extra 1", "12:  extra 2", "29:Bosto"};
  EXPECT_EQ(captions, expected);
  EXPECT_TRUE(Label(rows, 2)->Italic);
  EXPECT_FALSE(Label(rows, 3)->Italic);
  // The slot travels with its row: the bench player after the empty row keeps his own slot.
  EXPECT_EQ(Label(rows, 7)->Slot, 8);
  EXPECT_EQ(Label(rows, 8)->Slot, 9);
  EXPECT_EQ(Label(rows, 4)->Slot, 4);
  EXPECT_EQ(Label(rows, 9)->Slot, 0);
  EXPECT_TRUE(Label(rows, 0)->OpensRoster);
  // Side 2 starts at label 30.
  EXPECT_EQ(Rows(2).front().Label, 30);
  EXPECT_EQ(Rows(2).back().Label, 59);

  // While a play's lines are shown nothing is redrawn.
  s->game.PlayBeingShown = 1;
  EXPECT_TRUE(Rows().empty());
}

TEST_F(BoxLabelViewTest, ColoursAndPlaces) {
  std::vector<BoxLabelRow> rows = Rows();
  // Team colours: the court players in the header colours exchanged.
  EXPECT_EQ(Label(rows, 1)->ForeColor, 0x22);
  EXPECT_EQ(Label(rows, 1)->BackColor, 0x11);
  for (int label : {0, 6, 9, 10, 29}) {
    EXPECT_EQ(Label(rows, label)->ForeColor, 0x11) << label;
    EXPECT_EQ(Label(rows, label)->BackColor, 0x22) << label;
  }
  for (int label : {7, 8, 11}) EXPECT_EQ(Label(rows, label)->BackColor, 0x44) << label;
  // Black and white changes the court players only.
  s->settings.SettingsRecord.RosterDisplayColors = 0;
  rows = Rows();
  EXPECT_EQ(Label(rows, 1)->ForeColor, 0);
  EXPECT_EQ(Label(rows, 1)->BackColor, 0xFFFFFF);
  EXPECT_EQ(Label(rows, 9)->BackColor, 0x22);

  // Half court: rows of a twentieth of the grid; the shooting line about 2.5 rows above the
  // bottom, half a row down.
  EXPECT_EQ(Label(rows, 0)->Top, 5000);
  EXPECT_EQ(Label(rows, 0)->Height, 200);
  EXPECT_EQ(Label(rows, 1)->Top, 5000 + 200 + 10 - 10);
  EXPECT_EQ(Label(rows, 2)->Top, Label(rows, 1)->Top + 200 - 10);
  EXPECT_EQ(Label(rows, 6)->Height, 40);
  EXPECT_EQ(Label(rows, 10)->Top, 9000 - 500 - 5 + 100);
  EXPECT_EQ(Label(rows, 29)->Top, 9000 - 200);
  EXPECT_TRUE(Label(rows, 29)->Border && Label(rows, 29)->Centred);
  // Full court: a twenty-fifth, and 7.5 rows.
  s->settings.SettingsRecord.CourtSize = 1;
  rows = Rows();
  EXPECT_EQ(Label(rows, 0)->Height, 160);
  EXPECT_EQ(Label(rows, 10)->Top, 9000 - 1200 - 5 + 80);

  // A line that would reach below the grid ends on its bottom edge.
  grid.Height = 1400;
  s->settings.SettingsRecord.CourtSize = 0;
  rows = Rows();
  const BoxLabelRow* last = Label(rows, 12);
  EXPECT_EQ(last->Top + last->Height, grid.Top + grid.Height);
}

TEST_F(BoxLabelViewTest, ShootingLineAndFooter) {
  StatLine& a = s->Rosters[1][1].Stats[2];
  a.FieldGoalsAttempted = 10;
  a.FieldGoalsMade = 4;
  a.FreeThrowsAttempted = 4;
  a.FreeThrowsMade = 3;
  StatLine& bench = s->Rosters[1][30].Stats[2];  // every roster slot counts
  bench.FieldGoalsAttempted = 1;
  bench.FieldGoalsMade = 1;
  EXPECT_EQ(TeamShootingLine(*s, 1), "FG .455     FT .750");
  bench.ThreesAttempted = 3;
  bench.ThreesMade = 3;
  EXPECT_EQ(TeamShootingLine(*s, 1), "FG .455     3PT 1.000     FT .750");
  EXPECT_EQ(TeamShootingLine(*s, 2), "");

  TeamRecord& team = s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])];
  team.Wins = 12;
  team.Losses = 5;
  EXPECT_EQ(Rows().back().Caption, "Bosto   12-5");
  team.Wins = 0;
  team.Losses = 0;
  EXPECT_EQ(Rows().back().Caption, "Bosto");
}

}  // namespace
}  // namespace zo::test
