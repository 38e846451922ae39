// The box-score panels of the game screen: player lines with their status marks, the bench
// order and caps, the TOTAL and percentage lines, the row markers and the additional views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/GameAccess.h"
#include "game/BoxScorePanel.h"
#include "game/GameDisplay.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// Fixture for the panel tests: each test gets a new session whose stat lines are blank and whose
// first five slots start and have played. A test then switches on the columns it needs, since the
// expected strings depend on the exact set, and builds a whole panel or a single player line.
class BoxScorePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestGameOptions options;
    options.playersPerTeam = 10;
    s = MakeTestGame(options);
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    SettingsRecord& st = s->settings.SettingsRecord;
    st.CourtSize = 0;
    // Ten characters for the names. After a five-character status column and before a
    // three-character minutes column this puts the end of the minutes at character 18, as the
    // literal rows below expect.
    st.NameLength[0] = 10;
    st.RosterAdditionalStats = 0;
    RulesRecord& rules = s->league.RulesRecord;
    rules.ThreePointShot = 1;
    rules.FatiguePenalties = 1;
    rules.PartialGameInjuries = 1;
    rules.UsagePenalties = 0;
    rules.UsageExemptMinutesPerGame = 0;
    SideTeam(*s, 1).City = "Riverton";
    for (int side = 1; side <= 2; ++side) {
      // Index 0 is a filler: sides, slots and lineup places count from 1.
      s->game.Side(side).StartingLineups = {0, 1, 2, 3, 4, 5};
      // Clears all 30 roster slots, not just the ten filled ones, so that nothing the game maker
      // put there reaches a total or a bench sum.
      for (int slot = 1; slot <= 30; ++slot) {
        PlayerRecord& p = SidePlayer(*s, side, slot);
        p.Stats[2] = StatLine{};
        p.ShotCounts[1] = {};
        p.ShortName = "Player" + std::to_string(slot);
        s->game.Player(side, slot) = GamePlayer{};
      }
      // Playing time runs at 600 to the minute (7200 is 12.0 minutes), so each starter has played
      // one minute. Left at zero, a starter would be drawn with a dash instead of his statistics.
      for (int slot = 1; slot <= 5; ++slot) s->game.Player(side, slot).PlayingTimes = 600;
    }
  }
  // Field goals, free throws and points beside the minutes and the status column.
  void FewColumns() {
    // The settings ending in Half go with CourtSize 0, which SetUp chose. The helper switches
    // columns on and switches none off.
    SettingsRecord& st = s->settings.SettingsRecord;
    st.RosterGridFatigueHalf = st.RosterGridMinutesHalf = st.RosterGridFieldGoalsHalf = 1;
    st.RosterGridFreeThrowsHalf = st.RosterGridPointsHalf = 1;
  }
  // Builds on FewColumns and adds the position column, which comes before the status column and so
  // moves everything after it three characters to the right.
  void AllColumns() {
    FewColumns();
    SettingsRecord& st = s->settings.SettingsRecord;
    st.RosterGridPositionHalf = st.RosterGridThreesHalf = st.RosterGridReboundsHalf = 1;
    st.RosterGridAssistsHalf = st.RosterGridStealsHalf = st.RosterGridBlocksHalf = 1;
    st.RosterGridTurnoversHalf = st.RosterGridFoulsHalf = 1;
  }
  // Both ends are included. A 0 in the result stands for a row that opens no player, such as a
  // separator.
  std::vector<int> RowSlots(const BoxPanel& panel, int from, int to) {
    std::vector<int> slots;
    for (int row = from; row <= to; ++row) slots.push_back(BoxRowPlayer(panel, row));
    return slots;
  }

  std::unique_ptr<Session> s;
  // Compared with whole rows, so a separator must be exactly 99 dashes whatever columns are shown.
  const std::string dashes = std::string(99, '-');
};

// Gives one starter a different figure in most columns, so that a swapped or shifted column shows
// up in the literal row.
TEST_F(BoxScorePanelTest, FullLineMatchesTheHeaderColumns) {
  AllColumns();
  PlayerRecord& p = SidePlayer(*s, 1, 1);
  p.ShortName = "Smith";
  StatLine& g = p.Stats[2];
  g.FieldGoalsMade = 5;
  g.FieldGoalsAttempted = 11;
  g.ThreesMade = 1;
  g.ThreesAttempted = 3;
  g.FreeThrowsMade = 2;
  g.FreeThrowsAttempted = 2;
  g.Rebounds = 7;
  g.Assists = 3;
  g.Steals = 1;
  g.Turnovers = 2;
  g.PersonalFouls = 4;
  s->game.Player(1, 1).PlayerEnergy = 85;
  // 7230 / 600 is 12.05 minutes, drawn as 12: the display drops the fraction.
  s->game.Player(1, 1).PlayingTimes = 7230;
  const BoxPanel panel = BuildBoxScorePanel(*s, 1, 30);
  EXPECT_EQ(panel.rows[0], "        Riverton    M   FG     3P     FT    R  A ST BK TO  F Pts");
  // The 13 points are worked out from the line: 5 field goals at 2, 1 more for the three among
  // them, and 2 free throws. Blocks were never set and show as 0.
  EXPECT_EQ(panel.rows[1], "PG   85 Smith      12  5-11   1-3    2-2    7  3  1  0  2  4  13");
  EXPECT_EQ(panel.rows[1].size(), panel.rows[0].size());
  // Zero-based character offsets, not in left-to-right order: the second entry, 36, is the free
  // throws and the third, 28, the threes that stand before them.
  EXPECT_EQ(panel.columnStarts, (std::array<int, 10>{21, 36, 28, 43, 46, 49, 52, 55, 58, 61}));
}

// A city longer than the names' column reaches over the position and fatigue columns and keeps
// the statistics' headings over their columns: with the names' usual 12 characters a city of
// its field's 20 shows whole.
TEST_F(BoxScorePanelTest, ALongCityShowsWholeOverTheNames) {
  AllColumns();
  s->settings.SettingsRecord.NameLength[0] = 12;
  // The reference panel. Riverton fits in the 12-character names' column, so it starts at that
  // column's left edge, character 8, after position and status.
  const BoxPanel shortCity = BuildBoxScorePanel(*s, 1, 30);
  EXPECT_EQ(shortCity.rows[0].substr(0, 20), "        Riverton    ");
  struct Case {
    const char* city;
    const char* heading;  // what stands before the minutes' "M"
  };
  // The space before the minutes is 3 + 5 + 12 = 20 characters. A city too long for the last 12 is
  // pushed against the right end: 15 letters leave 5 blanks in front, 20 letters leave none.
  for (const Case& c : {Case{"Fort Lauderdale", "     Fort Lauderdale"}, Case{"West Palm Beach Isle", "West Palm Beach Isle"},
                        Case{"Lauderdale Lakes Bay", "Lauderdale Lakes Bay"}}) {
    SideTeam(*s, 1).City = c.city;
    const BoxPanel panel = BuildBoxScorePanel(*s, 1, 30);
    EXPECT_EQ(panel.rows[0].substr(0, 20), c.heading) << c.city;
    EXPECT_EQ(panel.rows[0].substr(20), shortCity.rows[0].substr(20)) << c.city;
    EXPECT_EQ(panel.columnStarts, shortCity.columnStarts) << c.city;
  }
}

// The marks have an order of precedence: ejected, then injured, then unavailable, then the energy
// figure, starred below 80. An injury shows for a man who has played or is unavailable; hurt with
// no playing time and otherwise available, he keeps his energy figure.
TEST_F(BoxScorePanelTest, StatusColumnMarks) {
  FewColumns();
  s->league.RulesRecord.UsagePenaltyGames = {10, 20, 30};
  struct Case {
    const char* name;
    int energy, inactive, injury, ejected, fatiguePenalties, partialInjuries;
    const char* column;
    // Last and with a default, so that a row names it just when the player must not have played.
    int played = 600;
  } cases[] = {
      {"tired", 79, 0, 0, 0, 1, 1, " *79 "},
      {"fresh", 80, 0, 0, 0, 1, 1, "  80 "},
      {"penalties off", 79, 0, 0, 0, 0, 1, "     "},
      {"injured in game", 90, 0, 3, 0, 1, 1, " Inj "},
      {"injury rule off", 90, 0, 3, 0, 1, 0, "  90 "},
      {"hurt before playing", 90, 0, 3, 0, 1, 1, "  90 ", 0},
      {"unavailable", 90, 1, 0, 0, 1, 1, "  NA "},
      {"unavailable and hurt", 90, 1, 3, 0, 1, 1, " Inj "},
      {"ejected", 90, 1, 3, 1, 1, 1, "  Ej "},
      {"other flag", 90, 2, 0, 0, 1, 1, "     "},
  };
  // The cases share one session, so each sets all the fields that decide the mark; one left out
  // would carry over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GamePlayer& g = s->game.Player(1, 1);
    g.PlayerEnergy = static_cast<std::int16_t>(c.energy);
    g.InGameInjuries = static_cast<std::int16_t>(c.injury);
    g.EjectedFlags = static_cast<std::int16_t>(c.ejected);
    g.PlayingTimes = static_cast<std::int16_t>(c.played);
    InactiveFlag(*s, 1, 1) = static_cast<std::int16_t>(c.inactive);
    s->league.RulesRecord.FatiguePenalties = static_cast<std::uint8_t>(c.fatiguePenalties);
    s->league.RulesRecord.PartialGameInjuries = static_cast<std::uint8_t>(c.partialInjuries);
    TeamGameTotals totals;
    // The position column is off here, so the status column is the first five characters of the
    // line.
    EXPECT_EQ(BoxScoreLine(*s, 1, 1, "", totals).substr(0, 5), c.column);
    // Drawing leaves the injury where it was, whatever the rule.
    EXPECT_EQ(s->game.Player(1, 1).InGameInjuries, c.injury);
  }
}

// The usage level is the higher of two tests, one on games and one on minutes, each comparing
// replayed with real figures against percentage thresholds of 10, 20 and 30.
TEST_F(BoxScorePanelTest, UsageMark) {
  FewColumns();
  RulesRecord& rules = s->league.RulesRecord;
  rules.UsagePenalties = 1;
  rules.UsagePenaltyGames = {10, 20, 30};
  rules.UsagePenaltyMinutes = {10, 20, 30};
  PlayerRecord& p = SidePlayer(*s, 1, 1);
  p.Stats[0].Games = 40;
  p.Stats[0].Minutes = 0;
  p.Stats[1].Games = 60;  // half as many again as his real games
  p.Stats[1].Minutes = 600;
  s->game.Player(1, 1).PlayerEnergy = 100;
  s->game.GameMode = "L";
  // 60 games against 40 real ones is 50 percent over, beyond the third threshold of 30, hence
  // level 3.
  EXPECT_EQ(BoxUsageLevel(*s, 1, 1), 3);
  TeamGameTotals totals;
  // The mark takes the fourth character and the number moves one place left, so the column stays
  // five wide.
  EXPECT_EQ(BoxScoreLine(*s, 1, 1, "", totals).substr(0, 5), "100! ");
  // The minutes test never lowers what the games test found.
  p.Stats[0].Minutes = 520;
  EXPECT_EQ(BoxUsageLevel(*s, 1, 1), 3);
  // With no real minutes the minutes test finds nothing, which is why the exhibition check that
  // follows can expect level 0.
  p.Stats[0].Minutes = 0;
  // The games test is not made in an exhibition; the minutes test is.
  s->game.GameMode = "E";
  EXPECT_EQ(BoxUsageLevel(*s, 1, 1), 0);
  p.Stats[0].Minutes = 450;  // 600 replay minutes and 1 this game over 450 real: level 3
  EXPECT_EQ(BoxUsageLevel(*s, 1, 1), 3);
  p.Stats[0].Minutes = 520;  // (600 + 1) / 520 = 1.156: over the first threshold only
  EXPECT_EQ(BoxUsageLevel(*s, 1, 1), 1);
  // A reserve of 10 replay minutes a game is exempt under a 15-minute exemption.
  rules.UsageExemptMinutesPerGame = 15;
  // 600 minutes in 60 games is 10 a game, under the 15 that are exempt, so the level 1 found just
  // before disappears.
  EXPECT_EQ(BoxUsageLevel(*s, 1, 1), 0);
  EXPECT_EQ(BoxScoreLine(*s, 1, 1, "", totals).substr(0, 5), " 100 ");
  rules.UsageExemptMinutesPerGame = 0;
  rules.UsagePenalties = 0;
  EXPECT_EQ(BoxUsageLevel(*s, 1, 1), 0);
}

TEST_F(BoxScorePanelTest, NotPlayedShowsADashAndAddsNothing) {
  FewColumns();
  s->game.Player(1, 1).PlayingTimes = 0;
  SidePlayer(*s, 1, 1).ShortName = "Jones";
  TeamGameTotals totals;
  // The line stops at the dash in the minutes column. The 100 is the energy a new GamePlayer
  // starts with.
  EXPECT_EQ(BoxScoreLine(*s, 1, 1, "", totals), " 100 Jones       -");
  EXPECT_EQ(totals.fga + totals.rebounds + totals.fouls, 0);
}

// Order on the bench goes by minutes rounded up, while the row shows them rounded down: slots 7
// and 6 both read 12, but 7 counts as 13 and comes first.
TEST_F(BoxScorePanelTest, BenchByCountedMinutesThenThoseWhoHaveNotPlayed) {
  FewColumns();
  s->game.Player(1, 6).PlayingTimes = 7200;   // 12.0 minutes: counted 12
  s->game.Player(1, 7).PlayingTimes = 7230;   // 12.05 minutes: counted 13
  s->game.Player(1, 8).PlayingTimes = 18000;  // 30 minutes
  SidePlayer(*s, 1, 9).InactiveStatus = 99;   // not played and inactive: left out
  const BoxPanel panel = BuildBoxScorePanel(*s, 1, 30);
  // The zeros at rows 6 and 11 are the separators around the bench. Slot 10 has not played and
  // follows those who have; slot 9 is missing altogether.
  EXPECT_EQ(RowSlots(panel, 1, 11), (std::vector<int>{1, 2, 3, 4, 5, 0, 8, 7, 6, 10, 0}));
  EXPECT_EQ(panel.rows[6], dashes);
  EXPECT_EQ(panel.rows[7], " 100 Player8    30  0-0    0-0    0");
  EXPECT_EQ(panel.rows[8], " 100 Player7    12  0-0    0-0    0");
  EXPECT_EQ(panel.rows[10], " 100 Player10    -");
  EXPECT_EQ(panel.rows[11], dashes);
  EXPECT_EQ(panel.benchFirstRow, 7);
  // One past the last bench row, so the bench is rows 7 to 10 and this is the row of the second
  // separator.
  EXPECT_EQ(panel.benchEndRow, 11);
  EXPECT_EQ(panel.totalRow, 12);
  // A click on a bench line opens the player drawn there; the heading and TOTAL open none.
  EXPECT_EQ(BoxRowPlayer(panel, 9), 6);
  EXPECT_EQ(BoxRowPlayer(panel, 0), 0);
  EXPECT_EQ(BoxRowPlayer(panel, panel.totalRow), 0);
}

TEST_F(BoxScorePanelTest, WithoutABenchTheTotalsFollowTheOneSeparator) {
  FewColumns();
  // These five have no playing time either, so marking them inactive leaves the bench empty.
  for (int slot = 6; slot <= 10; ++slot) SidePlayer(*s, 1, slot).InactiveStatus = 99;
  StatLine& g = SidePlayer(*s, 1, 1).Stats[2];
  g.FieldGoalsMade = 5;
  g.FieldGoalsAttempted = 10;
  g.FreeThrowsMade = 3;
  g.FreeThrowsAttempted = 3;
  // Agrees with the one line that has statistics: 5 * 2 + 3 = 13.
  s->game.Side(1).GameScores = 13;
  const BoxPanel panel = BuildBoxScorePanel(*s, 1, 30);
  EXPECT_EQ(panel.rows[0], "     Riverton    M   FG     FT  Pts");
  EXPECT_EQ(panel.rows[6], dashes);
  EXPECT_EQ(panel.rows[7], "        TOTAL            5-10   3-3   13");
  EXPECT_EQ(panel.rows[8], "                   .500  1.000");
  EXPECT_EQ(panel.rows[9], "");
  // Zero in both marks means there is no bench; row 0 is the heading and can't be a bench row.
  EXPECT_EQ(panel.benchFirstRow, 0);
  EXPECT_EQ(panel.benchEndRow, 0);
  EXPECT_EQ(panel.totalRow, 7);
}

TEST_F(BoxScorePanelTest, ThoseWhoHaveNotPlayedStopAtRowFifteen) {
  TestGameOptions options;
  options.playersPerTeam = 17;
  // Replaces the session SetUp prepared, so its settings are gone and the columns have to be
  // switched on again.
  s = MakeTestGame(options);
  FewColumns();
  for (int slot = 1; slot <= 17; ++slot) s->game.Player(1, slot).PlayingTimes = slot <= 5 ? 600 : 0;
  const BoxPanel panel = BuildBoxScorePanel(*s, 1, 30);
  // Rows 7 to 15 hold nine men, slots 6 to 14. Slots 15 to 17 are left out although the grid has
  // 30 rows.
  EXPECT_EQ(RowSlots(panel, 7, 16), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 0}));
  EXPECT_EQ(panel.rows[16], dashes);
  EXPECT_EQ(panel.totalRow, 17);
}

TEST_F(BoxScorePanelTest, AShortGridKeepsWhatFits) {
  FewColumns();
  s->game.Player(1, 8).PlayingTimes = 18000;
  s->game.Player(1, 7).PlayingTimes = 6000;
  const BoxPanel panel = BuildBoxScorePanel(*s, 1, 8);
  ASSERT_EQ(panel.rows.size(), 8u);
  EXPECT_EQ(panel.rows[6], dashes);
  EXPECT_EQ(panel.rows[7], " 100 Player8    30  0-0    0-0    0");  // bench lines go down to the last row
  // Rows 8 and 9 lie outside this 8-row grid, and asking for them gives 0. Slot 7, with 10
  // minutes, found no room after slot 8.
  EXPECT_EQ(RowSlots(panel, 7, 9), (std::vector<int>{8, 0, 0}));
  EXPECT_EQ(panel.benchEndRow, 8);
  EXPECT_GT(panel.totalRow, 8);  // named although the grid cannot hold it
  // Starters stop short of the last row.
  const BoxPanel tiny = BuildBoxScorePanel(*s, 1, 5);
  EXPECT_EQ(RowSlots(tiny, 1, 5), (std::vector<int>{1, 2, 3, 0, 0}));
  EXPECT_EQ(tiny.rows[4], "");
}

TEST_F(BoxScorePanelTest, TwoDigitColumnsKeepTheirLastDigits) {
  // FewColumns is not called, so that rebounds end the TOTAL row and can be checked by its last
  // characters.
  s->settings.SettingsRecord.RosterGridReboundsHalf = 1;
  for (int slot = 1; slot <= 5; ++slot) SidePlayer(*s, 1, slot).Stats[2].Rebounds = 25;
  const BoxPanel panel = BuildBoxScorePanel(*s, 1, 30);
  // Five times 25 is 125. The sum keeps all three digits; just the two-character column drops the
  // leading 1.
  EXPECT_EQ(panel.totals.rebounds, 125);
  EXPECT_TRUE(panel.rows[panel.totalRow].ends_with("25")) << panel.rows[panel.totalRow];
}

TEST_F(BoxScorePanelTest, NoThreesInTheRulesDropsTheColumn) {
  AllColumns();
  // The setting for the threes column is still on from AllColumns; the rule overrides it.
  s->league.RulesRecord.ThreePointShot = 0;
  const BoxPanel panel = BuildBoxScorePanel(*s, 1, 30);
  EXPECT_EQ(panel.rows[0].find("3P"), std::string::npos);
  EXPECT_FALSE(BoxColumnsOf(*s).threes);
}

TEST_F(BoxScorePanelTest, HeaderColours) {
  TeamRecord& team = SideTeam(*s, 1);
  team.AwayForeColor = 0x00FFFF;
  team.AwayBackColor = 0x800000;
  s->settings.SettingsRecord.RosterDisplayColors = 0;
  BoxPanel panel = BuildBoxScorePanel(*s, 1, 30);
  EXPECT_EQ(panel.colors.headerFore, 0x00FFFF);
  EXPECT_EQ(panel.colors.headerBack, 0x800000);
  EXPECT_EQ(panel.colors.cellBack, kWhite);
  // Without display colours the empty part of the grid takes the header background; with them, as
  // checked at the end, it takes the cell background.
  EXPECT_EQ(panel.colors.emptyBack, 0x800000);
  // A white header background takes the text colour, with white text.
  team.AwayBackColor = kWhite;
  s->settings.SettingsRecord.RosterDisplayColors = 1;
  panel = BuildBoxScorePanel(*s, 1, 30);
  EXPECT_EQ(panel.colors.headerBack, 0x00FFFF);
  EXPECT_EQ(panel.colors.headerFore, kWhite);
  EXPECT_EQ(panel.colors.cellBack, Rgb(245, 238, 218));
  EXPECT_EQ(panel.colors.emptyBack, Rgb(245, 238, 218));
}

// Adds a way to draw one additional view and look at its rows. The panel is kept as a member so
// that a test can also check the row marks of the view it last drew.
class AdditionalViewTest : public BoxScorePanelTest {
 protected:
  std::vector<std::string> View(int kind) {
    s->settings.SettingsRecord.RosterAdditionalStats = static_cast<std::uint8_t>(kind);
    panel = BuildBoxScorePanel(*s, 1, 30);
    // Rows 20 to 25: the separator and the five rows under it. The panel is built with 30 rows, so
    // the range exists even when the view is empty.
    return {panel.rows.begin() + 20, panel.rows.begin() + 26};
  }
  BoxPanel panel;
};

TEST_F(AdditionalViewTest, NoneKeepsTheSeparator) {
  EXPECT_EQ(View(0), (std::vector<std::string>{dashes, "", "", "", "", ""}));
  // A first row of 21 with a last row of 0 is an empty range: there is room for a view but none is
  // chosen.
  EXPECT_EQ(panel.extraFirstRow, 21);
  EXPECT_EQ(panel.extraLastRow, 0);
  // Too short a grid has no view at all.
  s->settings.SettingsRecord.RosterAdditionalStats = 1;
  const BoxPanel shortPanel = BuildBoxScorePanel(*s, 1, 25);
  EXPECT_EQ(shortPanel.extraFirstRow, 0);
}

TEST_F(AdditionalViewTest, ShootingAndGameStats) {
  PlayerRecord& p = SidePlayer(*s, 1, 7);
  p.ShotCounts[1][0] = 10;  // inside attempts
  p.ShotCounts[1][8] = 4;
  p.ShotCounts[1][13] = 1;  // a made offensive-rebound two
  p.ShotCounts[1][15] = 1;  // a made offensive-rebound three
  p.Stats[2].FieldGoalsMade = 3;
  p.Stats[2].ThreesMade = 1;
  p.Stats[2].FreeThrowsMade = 2;
  SidePlayer(*s, 1, 1).Stats[2].FieldGoalsMade = 6;  // a starter's points are not the bench's
  s->game.Side(1).FastbreakPoints = 6;
  s->game.Side(1).BiggestLeads = 12;
  EXPECT_EQ(View(1), (std::vector<std::string>{dashes, "            Shooting", "  Inside   4-10   .400",
                                                " Outside   0-0    .000", "   Three   0-0    .000",
                                                "   Drive   0-0    .000"}));
  EXPECT_EQ(panel.extraLastRow, 25);
  // Bench scoring is 3 * 2 + 1 + 2 = 9, all from slot 7. He has no playing time in this test, so
  // the sum goes by the statistics and not by minutes.
  EXPECT_EQ(View(2), (std::vector<std::string>{dashes, "    Fastbreak Points:  6", "       Bench Scoring:  9",
                                                "       Second Chance:  3", " Points In The Paint: 10",
                                                "        Biggest Lead: 12"}));
  // The game's figures are worked out for the view, never stored in the game.
  EXPECT_EQ(panel.benchPoints, 9);
  EXPECT_EQ(s->game.Side(1).BenchPoints, 0);
  EXPECT_EQ(s->game.Side(1).PaintPoints, 0);
}

TEST_F(AdditionalViewTest, TeamStats) {
  TeamRecord& team = SideTeam(*s, 1);
  team.Abbreviation = "RIV";
  team.Wins = 10;
  team.Losses = 10;
  // In a team's record index 0 holds its own figures and index 1 its opponents', the two columns
  // of the view.
  team.Stats[0] = StatLine{};
  team.Stats[0].FieldGoalsMade = 800;
  team.Stats[0].ThreesMade = 100;
  team.Stats[0].FreeThrowsMade = 300;
  team.Stats[0].FieldGoalsAttempted = 1700;
  team.Stats[0].Turnovers = 280;
  team.Stats[1] = StatLine{};
  team.Stats[1].FieldGoalsMade = 760;
  team.Stats[1].ThreesMade = 80;
  team.Stats[1].FreeThrowsMade = 320;
  team.Stats[1].FieldGoalsAttempted = 1500;
  team.Stats[1].Turnovers = 300;
  const std::string head = std::string(15, ' ') + "RIV    Opp";
  // Over 10 + 10 = 20 games: (800 * 2 + 100 + 300) / 20 = 100.0 points against (760 * 2 + 80 +
  // 320) / 20 = 96.0. The percentages are 800 / 1700 and 760 / 1500.
  EXPECT_EQ(View(3), (std::vector<std::string>{dashes, head, "   Scoring:  100.0   96.0", "       FG%:   .471   .507",
                                                " Turnovers:   14.0   15.0", ""}));
  EXPECT_EQ(panel.extraLastRow, 24);
  // Before the team's first game every value is nothing.
  team.Wins = team.Losses = 0;
  EXPECT_EQ(View(3)[2], "   Scoring:    0.0    0.0");
  // The field goal counts are still there, so it is the missing games, not missing attempts, that
  // make the percentage zero.
  EXPECT_EQ(View(3)[3], "       FG%:   .000   .000");
}

TEST_F(AdditionalViewTest, Leaders) {
  TeamRecord& team = SideTeam(*s, 1);
  team.Wins = 12;
  team.Losses = 8;  // 20 games: 15 needed
  // Removes season lines the game maker may have filled in, so that just the three players below
  // can lead.
  for (int slot = 1; slot <= 30; ++slot) SidePlayer(*s, 1, slot).Stats[1] = StatLine{};
  // Fills one player's season. No threes are set, so his points are twice the field goals plus the
  // free throws.
  const auto season = [&](int slot, int games, int made, int freeThrows, int assists) {
    PlayerRecord& p = SidePlayer(*s, 1, slot);
    p.FirstName = "First" + std::to_string(slot);
    p.LastName = "Last" + std::to_string(slot);
    p.Stats[1].Games = static_cast<std::int16_t>(games);
    p.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(made);
    p.Stats[1].FreeThrowsMade = static_cast<std::int16_t>(freeThrows);
    p.Stats[1].Assists = static_cast<std::int16_t>(assists);
  };
  season(2, 20, 100, 50, 0);  // 12.5 points
  season(3, 14, 300, 0, 140);  // below the minimum games
  season(4, 20, 100, 50, 60);  // as many points as slot 2: slot 2 stays leader
  const std::vector<std::string> rows = View(4);
  // (100 * 2 + 50) / 20 = 12.5. Slot 3 would lead with 600 points in 14 games but is one game
  // short; on a tie the lower slot stays.
  EXPECT_EQ(rows[1], "  Scoring: First2 Last2 12.5");
  EXPECT_EQ(rows[2], "");  // nobody has a rebound
  // 60 / 20 = 3.0. The blank rebounds row keeps its place, so assists stay on the third row.
  EXPECT_EQ(rows[3], "  Assists: First4 Last4 3.0");
  EXPECT_EQ(panel.extraLastRow, 25);
}

}  // namespace
}  // namespace zo::test
