// The Ratings, Status and shooting pages of the Team Reports window and its small grids
// (team totals, highs, lows).
#include <gtest/gtest.h>

#include <memory>

#include "data/League.h"
#include "data/NumText.h"
#include "reports/team/TeamPages.h"
#include "reports/team/TeamPagesMore.h"
#include "reports/team/TeamSmallGrids.h"
#include "session/Session.h"

using namespace zo;

namespace {

constexpr int kTeam = 5;

// Team() and Player() return references into the session, and Page() builds a new grid from that
// same session. A test can therefore change a record or rule and call Page() again to see the
// effect.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  Fixture() {
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    TeamRecord& t = s->league.TeamTable[kTeam];
    // The padding blank is deliberate: the team shooting page is expected to show the abbreviation
    // as stored, "RI " with its blank.
    t.Abbreviation = "RI ";
    t.Wins = 2;
    t.Losses = 1;
  }
  TeamRecord& Team() { return s->league.TeamTable[kTeam]; }
  // Puts the slot of block 1 on the team and hands out its record; the rest of the record keeps
  // its previous contents.
  PlayerRecord& Player(int slot) {
    PlayerRecord& p = s->Rosters[1][slot];
    p.TeamNumber = kTeam;
    return p;
  }
  // The page over the given slots of block 1, from the header step on (slot and name columns
  // are the frame's).
  ReportGrid Page(TeamPage page, const std::vector<int>& slots, int nameWidth = 2000) {
    ReportGrid grid;
    grid.SetRows(static_cast<int>(slots.size()) + 1);
    // Set before the header step, which may replace it: the Ratings page keeps the 1800 it is
    // given, while the Shooting page turns 1900 into 760.
    grid.SetWidth(1, nameWidth);
    PageContext context{*s, Team(), kTeam, 1};
    PageHeader(page, grid, context);
    // This page has no player rows. TeamShootingRows sets the row count itself, so the list of
    // slots may be empty.
    if (page == TeamPage::TeamShooting) {
      TeamShootingRows(grid, context);
      return grid;
    }
    for (std::size_t k = 0; k < slots.size(); ++k) {
      // Rows get the slot through the context as well as the player's record, so it must be set
      // before each PageRow call.
      context.slot = slots[k];
      PageRow(page, grid, static_cast<int>(k) + 1, s->Rosters[1][slots[k]], context);
    }
    return grid;
  }
};

// Starts at column 2 by default, after the slot and name columns. A bar follows every cell, so an
// empty cell still shows as two bars together.
std::string Row(const ReportGrid& grid, int row, int from = 2) {
  std::string out;
  for (int c = from; c < grid.Cols(); ++c) out += grid.Text(row, c) + "|";
  return out;
}

std::string Widths(const ReportGrid& grid, int from = 1) {
  std::string out;
  for (int c = from; c < grid.Cols(); ++c) out += std::to_string(grid.Width(c)) + " ";
  return out;
}

TEST(TeamReportPages, RatingsPage) {
  Fixture f;
  struct Case {
    int offense, passing, rebounds, inside;
    const char* offenseCell;
    const char* cappedCell;
    const char* insideCell;
  };
  // Offense is divided by ten, rounded and capped: 65 gives 7, 64 gives 6, and 110 gives 10, not
  // 11. Passing and rebounds are capped at 10 without scaling, so 11 and 200 both give 10. Inside
  // is shown as it is, 12 included.
  const std::vector<Case> cases{{65, 10, 10, 12, "7", "10", "12"}, {64, 11, 12, 9, "6", "10", "9"},
                                {110, 200, 255, 0, "10", "10", "0"}};
  std::vector<int> slots;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    PlayerRecord& p = f.Player(static_cast<int>(k) + 1);
    p.PrimaryPosition = static_cast<std::uint8_t>(k == 2 ? 7 : 4);  // 7: the valuation would mend it
    p.OffenseRating = static_cast<std::uint8_t>(cases[k].offense);
    p.PassingRating = static_cast<std::uint8_t>(cases[k].passing);
    p.OffensiveReboundRating = static_cast<std::uint8_t>(cases[k].rebounds);
    p.DefensiveReboundRating = static_cast<std::uint8_t>(cases[k].rebounds);
    p.InsideRating = static_cast<std::uint8_t>(cases[k].inside);
    // A recognisable value, checked again after the page is built, to show that working out the
    // overall rating does not write to the player's record.
    p.Salary = 12345;
    p.Stats[0].Games = 50;
    p.Stats[0].Minutes = 1500;
    p.Stats[0].FieldGoalsMade = 300;
    p.Stats[0].FieldGoalsAttempted = 600;
    slots.push_back(static_cast<int>(k) + 1);
  }
  const ReportGrid grid = f.Page(TeamPage::Ratings, slots, 1800);
  EXPECT_EQ(grid.Cols(), 21);
  EXPECT_EQ(Widths(grid), "1800 750 520 520 520 520 520 520 520 520 600 520 600 520 520 600 600 600 600 650 ");
  EXPECT_EQ(Row(grid, 0),
            "Pos|   Off|    In|   Out|     3|Drive| Fast|Pass|Dunk|Clutch|  In%|D-Out| D-In| D-To|OReb|DReb|Durab|Sport|"
            "Overall|");
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int r = static_cast<int>(k) + 1;
    EXPECT_EQ(grid.Text(r, 3), cases[k].offenseCell) << cases[k].offense;
    EXPECT_EQ(grid.Text(r, 4), cases[k].insideCell);
    // Columns 9, 16 and 17 are Pass, OReb and DReb, the three that share the cap at 10.
    for (int c : {9, 16, 17}) EXPECT_EQ(grid.Text(r, c), cases[k].cappedCell) << c;
    EXPECT_FALSE(grid.Text(r, 20).empty());
    // The overall rating leaves the player as he was.
    EXPECT_EQ(f.s->Rosters[1][r].Salary, 12345);
    // Position 7 must also survive, although it lies outside the abbreviation table and its cell
    // is blank.
    EXPECT_EQ(f.s->Rosters[1][r].PrimaryPosition, k == 2 ? 7 : 4);
  }
  EXPECT_EQ(grid.Text(1, 2), "PF");
  EXPECT_EQ(grid.Text(3, 2), "");  // a position above 5 shows nothing

  f.s->league.RulesRecord.HideRealStats = 1;
  const ReportGrid hidden = f.Page(TeamPage::Ratings, slots, 1800);
  // Hiding the real statistics empties the 18 cells from Off to Overall; the position stays.
  EXPECT_EQ(Row(hidden, 1), "PF|" + std::string(18, '|'));
}

TEST(TeamReportPages, StatusPageWithAndWithoutAGame) {
  Fixture f;
  PlayerRecord& a = f.Player(1);
  a.PrimaryPosition = 1;
  // Stored months count from September as 1, so 2 is October, 5 January, 8 April and 12 August.
  // Calendar numbers entered here would come out as other months.
  a.AvailableStartMonth = 2;
  a.AvailableStartDay = 15;
  a.AvailableEndMonth = 8;
  a.AvailableEndDay = 1;
  a.InjuryReturnMonth = 5;
  a.InjuryReturnDay = 3;
  PlayerRecord& b = f.Player(2);  // month 0, not injured, no position
  b.AvailableEndMonth = 12;
  b.AvailableEndDay = 31;
  ReportGrid grid = f.Page(TeamPage::Status, {1, 2});
  EXPECT_EQ(grid.Cols(), 6);
  EXPECT_EQ(Widths(grid, 2), "400 1200 1200 1200 ");
  EXPECT_EQ(Row(grid, 0), "Pos|Start|End|Inj Return|");
  EXPECT_EQ(Row(grid, 1), "PG|October 15|April 1|January 3|");
  // A start month of 0 has no name, which leaves a blank and the day 0. An injury return month of
  // 0 empties its cell altogether.
  EXPECT_EQ(Row(grid, 2), "| 0|August 31||");

  // With a game open the page grows from 6 to 9 columns. The three new ones come from the game's
  // own player at the same block and slot, not from the roster record.
  f.s->game.GameSessionOpen = true;
  GamePlayer& g = f.s->game.Player(1, 1);
  // Both lengths are divided by 600 and shown with one decimal: 9000 gives 15.0 and 300 gives 0.5.
  g.PlayingStretches = 9000;
  g.RestLengths = 300;
  g.PlayerEnergy = 87;
  grid = f.Page(TeamPage::Status, {1, 2});
  EXPECT_EQ(grid.Cols(), 9);
  EXPECT_EQ(Row(grid, 0, 6), "Play|Rest|Now|");
  EXPECT_EQ(Row(grid, 1, 6), "15.0|0.5|87|");
  f.s->league.RulesRecord.FatiguePenalties = 1;
  grid = f.Page(TeamPage::Status, {1});
  // With this rule on, the Now cell is blank while Play and Rest remain.
  EXPECT_EQ(Row(grid, 1, 6), "15.0|0.5||");
}

TEST(TeamReportPages, ShootingPageHeaderAndPlayerRow) {
  Fixture f;
  PlayerRecord& p = f.Player(3);
  // Attempts of kind k at [k], makes at [8 + k]: give each kind k attempts 10 + k, makes k.
  for (int k = 0; k < 8; ++k) {
    p.ShotCounts[0][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(10 + k);
    // Giving kind k exactly k makes in 10 + k attempts marks each group, so a column read from the
    // wrong kind shows at once: kind 5 is 5 of 15, .333.
    p.ShotCounts[0][static_cast<std::size_t>(8 + k)] = static_cast<std::int16_t>(k);
    p.ShotCounts[1][static_cast<std::size_t>(k)] = 99;  // the current game's counts are not shown
  }
  const ReportGrid grid = f.Page(TeamPage::Shooting, {3}, 1900);
  EXPECT_EQ(grid.Cols(), 26);
  EXPECT_EQ(Widths(grid),
            "760 540 415 530 540 340 530 490 490 530 490 490 530 540 415 530 490 490 530 590 490 530 540 415 530 ");
  EXPECT_EQ(Row(grid, 0),
            "OR-2|   Att|   %|OR-3| Att|   %|    In|   Att|   %|  Out|   Att|   %| 3-Ply|   Att|   %|  Drv|   Att|   %|"
            " FB-2|   Att|   %|FB-3|   Att|   %|");
  // Groups in column order: kinds 5, 7, 0, 1, 2, 3, 4, 6.
  EXPECT_EQ(Row(grid, 1), "5|15|.333|7|17|.412|0|10|.000|1|11|.091|2|12|.167|3|13|.231|4|14|.286|6|16|.375|");
}

TEST(TeamReportPages, TeamShootingRowsOfTheTeamAndItsOpponents) {
  Fixture f;
  // One attempt and one make of each kind, so every count in the team row equals the number of
  // players included.
  auto give = [&](int slot, int team, int replayGames) {
    PlayerRecord& p = f.Player(slot);
    // Replaces the team number that Player() has just set, which lets a slot hold a released
    // player.
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.Stats[1].Games = static_cast<std::int16_t>(replayGames);
    for (int k = 0; k < 16; ++k) p.ShotCounts[0][static_cast<std::size_t>(k)] = 1;
  };
  give(1, kTeam, 3);
  give(2, kTeam, 5);
  give(3, kTeam + 1000, 4);  // released: not counted
  give(4, kTeam, 0);         // no replay game: not counted
  TeamRecord& t = f.Team();
  // The team's table has nine elements a side, with makes starting at 9, where a player's has
  // eight with makes at 8. The two layouts cannot share index code.
  for (int j = 0; j < 9; ++j) {
    t.ShotCounts[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(20 + j);
    t.ShotCounts[static_cast<std::size_t>(9 + j)] = static_cast<std::int16_t>(j);
  }
  ReportGrid grid = f.Page(TeamPage::TeamShooting, {});
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Text(0, 1), "Shooting");
  EXPECT_EQ(grid.Text(1, 1), "RI ");
  EXPECT_EQ(grid.Text(2, 1), "OPP");
  // Players 1 and 2 count, so each group shows 2 of 2. The row is summed from the players, while
  // the opponents' row below comes from the team record.
  EXPECT_EQ(Row(grid, 1), "2|2|1.000|2|2|1.000|2|2|1.000|2|2|1.000|2|2|1.000|2|2|1.000|2|2|1.000|2|2|1.000|");
  // Team elements in column order: 5, 7, 0, 1, 8, 3, 4, 6.
  EXPECT_EQ(Row(grid, 2), "5|25|.200|7|27|.259|0|20|.000|1|21|.048|8|28|.286|3|23|.130|4|24|.167|6|26|.231|");
  t.Wins = 0;
  t.Losses = 0;
  grid = f.Page(TeamPage::TeamShooting, {});
  // Without a win or a loss all eight groups of three cells are blank, and the label in column 1
  // stays.
  EXPECT_EQ(Row(grid, 1, 2), std::string(24, '|'));
  EXPECT_EQ(grid.Text(1, 1), "RI ");
}

TEST(TeamReportSmallGrids, TeamTotalsPerGame) {
  TeamRecord t;
  t.Abbreviation = "RI";
  t.Wins = 41;
  t.Losses = 41;
  StatLine& own = t.Stats[0];
  own.FieldGoalsMade = 3000;
  own.FieldGoalsAttempted = 6500;
  own.FreeThrowsMade = 1500;
  own.FreeThrowsAttempted = 2000;
  own.ThreesMade = 500;
  own.ThreesAttempted = 1500;
  own.Rebounds = 3500;
  own.Turnovers = 1000;
  own.Assists = 1900;
  // Added to the players' sums in the team's own column only: (3500 + 120) / 82 = 44.1 rebounds
  // against the opponents' 3500 / 82 = 42.7, and (1000 + 64) / 82 = 13.0 turnovers.
  t.TeamRebounds = 120;
  t.TeamTurnovers = 64;
  t.Stats[1].Rebounds = 3500;
  ReportGrid grid;
  FillTeamTotals(grid, t, 3000);
  ASSERT_EQ(grid.Rows(), 12);
  ASSERT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.Width(0), 999);
  std::vector<std::string> rows;
  for (int r = 0; r < 12; ++r) rows.push_back(grid.Text(r, 0) + "|" + grid.Text(r, 1) + "|" + grid.Text(r, 2));
  // Made threes are already among the field goals and add one point each: 2 * 3000 + 500 + 1500 =
  // 8000, and 8000 / 82 = 97.6.
  EXPECT_EQ(rows, (std::vector<std::string>{"|   RI |   Opp", "     G|    82|    82", "   FG%|  .462|  .000",
                                            "   3P%|  .333|  .000", "   FT%|  .750|  .000", "   Reb|  44.1|  42.7",
                                            "   Ast|  23.2|   0.0", "    To|  13.0|   0.0", "    St|   0.0|   0.0",
                                            "    Bk|   0.0|   0.0", "    Pf|   0.0|   0.0", "   Avg|  97.6|   0.0"}));
  t.Wins = 0;
  t.Losses = 0;
  // Refills the grid used above, so with no games the old figures must be cleared and not just
  // left unwritten.
  FillTeamTotals(grid, t, 3000);
  EXPECT_EQ(grid.Text(1, 0), "     G");
  EXPECT_EQ(grid.Text(1, 1), "");
}

TEST(TeamReportSmallGrids, HighsAndLowsWithTurnoversAndBlocksSwapped) {
  TeamRecord t;
  t.Abbreviation = "RIV";
  // One game is enough to have the figures shown; with no games the cells stay blank, as the end
  // of this test checks.
  t.Wins = 1;
  for (std::size_t j = 0; j < 14; ++j) {
    // For element j the own high is at 2j and the opponents' at 2j + 1, with the lows laid out the
    // same way from 28 on. Nearly every value is made from j, so a cell tells which element it was
    // read from.
    t.GameHighs[2 * j] = static_cast<std::uint8_t>(j == 2 ? 41 : j == 0 ? 112 : j);
    t.GameHighs[2 * j + 1] = static_cast<std::uint8_t>(j == 2 ? 45 : 100 + j);
    t.GameHighs[28 + 2 * j] = static_cast<std::uint8_t>(50 + j);
    t.GameHighs[28 + 2 * j + 1] = static_cast<std::uint8_t>(70 + j);
  }
  ReportGrid highs, lows;
  FillHighsOrLows(highs, t, false, 3000);
  FillHighsOrLows(lows, t, true, 3000);
  // A heading and 13 figures: of the 14 elements one is left out.
  ASSERT_EQ(highs.Rows(), 14);
  EXPECT_EQ(highs.Text(0, 1), "   RIV");
  EXPECT_EQ(highs.Text(1, 0), "   FGM");
  EXPECT_EQ(highs.Text(1, 1), "    41");
  EXPECT_EQ(highs.Text(1, 2), "    45");
  // Element 0, the points, is stored first but shown in the last row; row 1 starts with element 2.
  EXPECT_EQ(highs.Text(13, 1), "   112");
  EXPECT_EQ(highs.Text(9, 0), "    To");
  EXPECT_EQ(highs.Text(9, 1), "    11");   // element 11
  EXPECT_EQ(highs.Text(11, 1), "    10");  // element 10
  // The To row reads element 10 here but element 11 in the highs, and the Bk row is the other way
  // round. The two grids therefore cannot share one row-to-element table.
  EXPECT_EQ(lows.Text(9, 1), "    60");    // element 10
  EXPECT_EQ(lows.Text(11, 2), "    81");   // element 11, the opponents'
  // Element 8 (own high 8, own low 58) is in neither grid.
  for (int r = 1; r < 14; ++r) {
    EXPECT_NE(highs.Text(r, 1), "     8") << r;
    EXPECT_NE(lows.Text(r, 1), "    58") << r;
  }
  t.Wins = 0;
  FillHighsOrLows(highs, t, false, 3000);
  EXPECT_EQ(highs.Text(13, 0), "   Pts");
  EXPECT_EQ(highs.Text(13, 1), "");
}

}  // namespace
