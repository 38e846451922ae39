/*
 * Checks the roster tabs by building a small league in memory and comparing the resulting views,
 * down to exact captions, widths and cell texts. Each test fills players through the base fixture,
 * changes rules or settings on the shared session, then asks for a view, which is computed from
 * the session as it stands at that moment. Settings must therefore be made before the view is
 * built, and a changed rule needs a new view. The career tests extend the fixture with a temporary
 * history file, whose seasons must be written before the index is loaded and the view requested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RatingFixture.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/DefaultSalary.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "teams/PlayerCareer.h"
#include "teams/PlayerEfficiency.h"
#include "teams/PlayerLookup.h"
#include "teams/RosterTabs.h"
#include "teams/RosterView.h"

using namespace zo;

namespace {

using Texts = std::vector<std::string>;

// A league of two teams of one season held in memory, team 1 loaded into block 1.
struct TabsFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  // Members are initialised in declaration order, so this reference has to stay below the pointer
  // it dereferences.
  Session& s = *owned;

  TabsFixture() {
    League& L = s.league;
    // Index 0 is the empty entry for "no position", so position numbers start at 1:
    // PrimaryPosition 1 reads "PG" and 5 reads "C".
    L.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    L.RulesRecord.ThreePointShot = 1;
    L.ScoresTable.resize(1);
    // Element 0 is a placeholder, as games are numbered from 1; the schedule helper keeps the same
    // layout when it refills the table.
    L.ScheduleTable.resize(1);
    for (int t = 1; t <= 2; ++t) {
      TeamRecord& team = L.TeamTable[static_cast<std::size_t>(t)];
      team.InLeague = 1;
      team.City = t == 1 ? "Chicago" : "Boston";
      team.Nickname = t == 1 ? "Bulls" : "Celtics";
      team.SeasonYear = 2010;
      team.TeamType = "P";
      team.Sex = "M";
    }
    s.SideTeams[1] = 1;
    s.settings.SettingsRecord.RosterShowAllPlayers = 1;
    // Order 1 sorts ascending and 2 descending, with one entry for each tab. Tests that check row
    // order change the entry of their own tab only.
    s.settings.SettingsRecord.RosterSortOrder.fill(1);
  }

  // Returns a reference into the session's roster, so a test can go on setting fields and can
  // change them between two views. Using the same slot twice gives back the same record with the
  // fields below overwritten and the others left as they were.
  PlayerRecord& Add(int slot, const char* last, const char* first = "Al") {
    PlayerRecord& p = s.Rosters[1][slot];
    p.TeamNumber = 1;
    p.LastName = last;
    p.FirstName = first;
    p.SeasonYear = 2010;
    p.Sex = "M";
    // A point guard unless the test says otherwise; this is why rows without further setup show
    // "PG" in column 4.
    p.PrimaryPosition = 1;
    return p;
  }

  // The fixture player of the golden rows: every field a tab shows has its own value.
  PlayerRecord& AddFixturePlayer() {
    PlayerRecord& p = Add(1, "Able");
    p.SecondaryPosition = 2;
    p.HeightFeet = 6, p.HeightInches = 3, p.Weight = 190, p.Age = 27, p.Uniform = "23";
    p.DebutYear = 2004, p.PlayerType = "P", p.School = "Duke", p.Notes = "Captain";
    p.Salary = 2500, p.ContractSalary = 3000;
    // The offense rating is on a scale ten times that of the others: 76 is shown as 7.6 rounded,
    // "8", while the inside rating 7 is shown as it is.
    p.OffenseRating = 76, p.InsideRating = 7, p.OutsideRating = 6, p.ThreeRating = 5, p.DriveRating = 8;
    p.FastbreakRating = 4, p.PassingRating = 9, p.DunkRating = 3, p.ClutchRating = 6, p.DurabilityRating = 5;
    p.SportsmanshipRating = 7, p.RealInsidePct = 55, p.DefenseOutsideRating = 6, p.DefenseInsideRating = 4;
    p.ForceTurnoverRating = 3, p.OffensiveReboundRating = 2, p.DefensiveReboundRating = 5;
    // Stats[0] is the real season and Stats[1] the replay. These counts give 640 points (2 x 240 +
    // 40 + 120) and a Tendex total of 842.5, which over 1500 minutes is 26.96 per 48, shown
    // "27.0". Effective% is (240 + 40 / 2) / 500 = .520 and Two% is 200 / 400 = .500.
    StatLine& real = p.Stats[0];
    real.Games = 50, real.Minutes = 1500, real.FieldGoalsAttempted = 500, real.FieldGoalsMade = 240;
    real.ThreesAttempted = 100, real.ThreesMade = 40, real.FreeThrowsAttempted = 150, real.FreeThrowsMade = 120;
    real.Rebounds = 300, real.OffensiveRebounds = 80, real.Assists = 200, real.Steals = 60, real.Blocks = 20;
    real.Turnovers = 90, real.PersonalFouls = 110;
    // The replay line differs from the real one so that a mix-up shows: 40 of 50 games is 80.0
    // percent and 1000 of 1500 minutes 66.7. Its games above zero also let the Highs tab show
    // figures.
    p.Stats[1].Games = 40, p.Stats[1].Minutes = 1000;
    p.AvailableStartMonth = 2, p.AvailableStartDay = 1;  // October 1, in season months
    p.AvailableEndMonth = 8, p.AvailableEndDay = 15;     // April 15
    // Two entries outside the overtime column, which the Status tab counts as Rotation "2".
    p.RotationGrid[0][0] = 1;
    p.RotationGrid[1][1] = 1;
    // Playing and resting time are shown divided by 600: 4500 reads "7.5" and 900 reads "1.5".
    s.game.Player(1, 1).PlayingStretches = 4500;
    s.game.Player(1, 1).RestLengths = 900;
    StatLine& h = p.HighStats[1];
    h.Minutes = 44, h.FieldGoalsMade = 14, h.FieldGoalsAttempted = 25, h.ThreesMade = 4, h.ThreesAttempted = 9;
    h.FreeThrowsMade = 10, h.FreeThrowsAttempted = 12, h.OffensiveRebounds = 5, h.Rebounds = 15, h.Assists = 11;
    h.Steals = 4, h.Blocks = 3, h.Turnovers = 6;
    // The points high has its own field and is not worked out from the other highs: 14 field
    // goals, 4 threes and 10 free throws would make 42, but the tab must show 38.
    p.HighPoints[1] = 38;
    p.HighStats[0].Minutes = 48;  // the real season's highs are never shown
    return p;
  }

  // Team 1 has played `played` of `scheduled` games.
  void Schedule(int played, int scheduled) {
    // Can be called again within a test: the table is replaced, not extended. Team 1 plays in
    // every game, at alternating places in the pair, so the number of games scheduled is also its
    // own season length.
    League& L = s.league;
    // Keeps the unused element 0, so that the games pushed below land at 1 to `scheduled`.
    L.ScheduleTable.assign(1, {});
    for (int k = 1; k <= scheduled; ++k) {
      ScheduleGameRecord g;
      g.Teams = {static_cast<std::int16_t>(k % 2 == 0 ? 1 : 2), static_cast<std::int16_t>(k % 2 == 0 ? 2 : 1)};
      L.ScheduleTable.push_back(g);
    }
    L.ScheduleCount = scheduled;
    // Games played are expressed only through the record of wins and losses. An odd number gives
    // the extra game to the losses: 5 played is 2 wins and 3 losses.
    L.TeamTable[1].Wins = static_cast<std::int16_t>(played / 2);
    L.TeamTable[1].Losses = static_cast<std::int16_t>(played - played / 2);
  }

  // Builds a new view on each call. A view kept from earlier does not follow later changes to the
  // session, so tests call this again after changing a rule.
  RosterView View(int tab) { return BuildRosterView(s, {1, 1, tab}); }

  // The search goes by slot because sorting moves rows: the row at index 0 need not belong to slot
  // 1.
  static const RosterRow& RowOf(const RosterView& v, int slot) {
    for (const RosterRow& r : v.rows)
      if (r.slot == slot) return r;
    static const RosterRow none;
    ADD_FAILURE() << "no row for slot " << slot;
    return none;
  }
  static std::string Cell(const RosterView& v, int slot, int col) {
    const RosterRow& r = RowOf(v, slot);
    // A column past the end gives a text that no expected value uses, which fails the comparison
    // instead of reading outside the vector.
    return col < static_cast<int>(r.cells.size()) ? r.cells[static_cast<std::size_t>(col)].text : "<none>";
  }
  // Columns `from` to the last of a slot's row.
  static Texts Cells(const RosterView& v, int slot, int from = 4) {
    // The default start of 4 skips the leading columns, among them the player's name in column 2,
    // and begins with the position.
    Texts out;
    const RosterRow& r = RowOf(v, slot);
    for (std::size_t c = static_cast<std::size_t>(from); c < r.cells.size(); ++c) out.push_back(r.cells[c].text);
    return out;
  }
};

// ---- the golden columns and rows of the fixture team ----

TEST_F(TabsFixture, CaptionsWidthsAndCellsOfEveryTab) {
  AddFixturePlayer();
  // Half the season is played, which doubles each share into its pace: 80.0 percent of the games
  // becomes 160.0 and 66.7 percent of the minutes becomes 133.3.
  Schedule(40, 80);
  struct Case {
    int tab;
    int nameWidth;  // column 2
    Texts captions;  // columns 4 on
    std::vector<int> widths;
    Texts cells;
  };
  // The texts are compared exactly, so the leading blanks in captions and in cells such as " Duke"
  // count. A width of 0 marks a column that takes no room but still carries a value, like the
  // salary sort key "2500" beside "2,500,000". The career cells stay empty because this fixture
  // has no encyclopedia.
  const Case cases[] = {
      {kRosterTabRatings, 1900,
       {"Pos", "Off", "  In", "Out", "3", "Drv", "Fast", "Pass", "Dunk", "Clutch", "Dur", "Spo", " In%", " DOut",
        "  DIn", " DTo", "OReb", "DReb", "Overall"},
       {700, 320, 320, 330, 320, 350, 410, 470, 430, 530, 330, 380, 380, 460, 380, 380, 450, 450, 520},
       {"PG-SG", "8", "7", "6", "5", "8", "4", "9", "3", "6", "5", "7", "55", "6", "4", "3", "2", "5", "6.3"}},
      {kRosterTabOffense, 2100,
       {"Pos", "Off", "  In", "Out", "3", "Drv", "Fast", "Pass", "Dunk", "Clutch", "  In%"},
       {750, 330, 330, 350, 330, 350, 410, 480, 420, 580, 440},
       {"PG-SG", "8", "7", "6", "5", "8", "4", "9", "3", "6", "55"}},
      {kRosterTabDefense, 2100,
       {"Pos", " DOut", "  DIn", " DTo", "   Man-PG", "   Man-SG", "   Man-SF", "   Man-PF", "    Man-C"},
       {750, 510, 510, 460, 700, 700, 700, 700, 700},
       {"PG-SG", "6", "4", "3", "5.9", "5.8", "", "", ""}},
      {kRosterTabSpecial, 2100,
       {"Pos", " Tendex", "Effective%", " Pts/FGA", "    Two%", "  FT Rate", "    Pts/36", "        PER"},
       {750, 770, 770, 770, 770, 770, 770, 770},
       {"PG-SG", "27.0", ".520", "1.280", ".500", "30.0", "15.4", "16.0"}},
      {kRosterTabHighs, 1800,
       {"Pos", "   Min", "  FGM", "   FGA", "  F3M", "   F3A", "  FTM", "   FTA", "OReb", "   Reb", "    Ast",
        "      St", "      Bk", "      To", "    Pts"},
       {750, 480, 480, 480, 480, 480, 480, 480, 480, 480, 480, 480, 480, 480, 480},
       {"PG-SG", "44", "14", "25", "4", "9", "10", "12", "5", "15", "11", "4", "3", "6", "38"}},
      {kRosterTabUsage, 2100,
       {"Pos", "Games - Replay", "  Real", "        %", "   Pace", "Min - Replay", "  Real", "        %", "   Pace"},
       {750, 1250, 500, 550, 600, 1000, 500, 550, 600},
       {"PG-SG", "40", "50", "80.0", "160.0", "1000", "1500", "66.7", "133.3"}},
      {kRosterTabInfo, 2100,
       {"Pos", "   Ht", " Wt", "Age", "  No", " Yr", " School", " Notes", "         Salary", "SALARY SORT COLUMN"},
       {730, 380, 370, 360, 360, 330, 2350, 1450, 950, 0},
       {"PG-SG", "6-3", "190", "27", "23", "7", " Duke", " Captain", "2,500,000", "2500"}},
      {kRosterTabStatus, 1800,
       {"Pos", "Start", "End", "Inj Return", "Real M", " Rep", "Rotation", " Play", " Rest", "  Now"},
       {700, 540, 540, 1400, 520, 420, 625, 400, 400, 0},
       {"PG-SG", "Oct 1", "Apr 15", "", "30.0", "25.0", "2", "7.5", "1.5", ""}},
      {kRosterTabCareer, 2100,
       {"Pos", "        G", "    Reb", "", "     Ast", "", "      Bk", "", "       St", "", "       To", "",
        "       Pf", "", "      Pts", "     Avg"},
       {725, 475, 475, 420, 475, 420, 475, 420, 475, 420, 475, 420, 475, 420, 475, 475},
       {"PG-SG", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RosterTabCaption(c.tab, s.league.TeamTable[1]));
    const RosterView v = View(c.tab);
    Texts captions;
    std::vector<int> widths;
    // Counts up to the view's own number of columns, so an extra or a missing column makes the
    // vectors unequal.
    for (std::size_t col = 4; col < v.columns.size(); ++col) {
      captions.push_back(v.columns[col].caption);
      widths.push_back(v.columns[col].width);
    }
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(v.columns[2].caption, "Player");
    EXPECT_EQ(v.columns[2].width, c.nameWidth);
    EXPECT_EQ(Cells(v, 1), c.cells);
    EXPECT_TRUE(v.gridShown);
    // The playing time panel belongs to the Status tab alone; the comparison checks both that it
    // is on there and off on the other tabs.
    EXPECT_EQ(v.playingTimeShown, c.tab == kRosterTabStatus);
  }
}

TEST_F(TabsFixture, ThreePointColumnsOfTheRatingAndHighsTabsHideWithoutTheShot) {
  AddFixturePlayer();
  s.league.RulesRecord.ThreePointShot = 0;
  struct Case {
    int tab;
    std::vector<int> hidden;
  };
  // Column 8 is the three-point rating on the two rating tabs; on the Highs tab 8 and 9 are threes
  // made and attempted. The whole list is compared, so hiding any further column fails too.
  const Case cases[] = {{kRosterTabRatings, {8}}, {kRosterTabOffense, {8}}, {kRosterTabHighs, {8, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    const RosterView v = View(c.tab);
    std::vector<int> hidden;
    for (std::size_t col = 4; col < v.columns.size(); ++col)
      if (v.columns[col].hidden) hidden.push_back(static_cast<int>(col));
    EXPECT_EQ(hidden, c.hidden);
    // Hiding is a property of the column and does not change the row, so the column numbers after
    // it stay the same.
    EXPECT_NE(Cell(v, 1, 8), "");  // still filled
  }
}

// ---- Ratings, Offense, Defense ----

TEST_F(TabsFixture, OffenseScaleAndCappedRatings) {
  struct Case {
    int offense, passing, offReb, defReb;
    const char *off, *pass, *oreb, *dreb;
  };
  // The offense rating is divided by ten, rounded and held at 10: 94 gives "9", 95 gives "10" and
  // 120 still gives "10". The other three ratings read as they are up to 10 and "10+" from 11 on,
  // even at 255, the highest value of the byte.
  const Case cases[] = {{94, 10, 10, 9, "9", "10", "10", "9"},     {95, 11, 11, 11, "10", "10+", "10+", "10+"},
                        {104, 0, 12, 10, "10", "0", "10+", "10"}, {120, 255, 0, 200, "10", "10+", "0", "10+"},
                        {0, 1, 1, 1, "0", "1", "1", "1"}};
  int slot = 0;
  for (const Case& c : cases) {
    PlayerRecord& p = Add(++slot, "P");
    p.OffenseRating = static_cast<std::uint8_t>(c.offense);
    p.PassingRating = static_cast<std::uint8_t>(c.passing);
    p.OffensiveReboundRating = static_cast<std::uint8_t>(c.offReb);
    p.DefensiveReboundRating = static_cast<std::uint8_t>(c.defReb);
    // These two values differ by slot, so a cell taken from the wrong player or column cannot
    // match by chance.
    p.ClutchRating = static_cast<std::uint8_t>(slot);
    p.RealInsidePct = static_cast<std::uint8_t>(40 + slot);
  }
  const RosterView ratings = View(kRosterTabRatings);
  const RosterView offense = View(kRosterTabOffense);
  slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offense);
    ++slot;
    EXPECT_EQ(Cell(ratings, slot, 5), c.off);
    EXPECT_EQ(Cell(ratings, slot, 11), c.pass);
    EXPECT_EQ(Cell(ratings, slot, 20), c.oreb);
    EXPECT_EQ(Cell(ratings, slot, 21), c.dreb);
    // The Offense tab shows the same nine cells, and the inside percentage of column 16.
    for (int col = 5; col <= 13; ++col) EXPECT_EQ(Cell(offense, slot, col), Cell(ratings, slot, col)) << col;
    EXPECT_EQ(Cell(offense, slot, 14), Cell(ratings, slot, 16));
    EXPECT_EQ(Cell(offense, slot, 14), std::to_string(40 + slot));
  }
}

TEST_F(TabsFixture, DurabilityUnderUniversalDurability) {
  Add(1, "P").DurabilityRating = 4;
  EXPECT_EQ(Cell(View(kRosterTabRatings), 1, 14), "4");
  s.league.RulesRecord.UniversalDurability = 7;
  // With the universal rule set, its value comes first and the player's own rating follows in
  // parentheses.
  EXPECT_EQ(Cell(View(kRosterTabRatings), 1, 14), "7(4)");
}

TEST_F(TabsFixture, OverallIsTheValuationsRatingAndStoresNothing) {
  PlayerRecord& p = AddFixturePlayer();
  p.PrimaryPosition = 7;  // a position the salary routine would repair
  s.league.ProEraTable.Season(2010) = test::FilledEraRow();
  s.league.ProEraTable.Season(2000) = test::FilledEraRow();
  // The view has to be taken before SetDefaultSalary runs below, since that call changes the
  // player. The two checks that follow prove that drawing the tab left both salary and position
  // alone.
  const std::string shown = Cell(View(kRosterTabRatings), 1, 22);
  EXPECT_EQ(p.Salary, 2500);
  EXPECT_EQ(p.PrimaryPosition, 7);
  // Also runs while the position is still 7, and must reach the same rating as the storing
  // routine, which sets that position to 0.
  const double only = OverallRatingOnly(s, "PLAYER", 1, 1);
  const double rating = SetDefaultSalary(s, "PLAYER", 1, 1).OverallRating;
  EXPECT_NE(p.Salary, 2500);  // the salary routine does store one, and repairs the position
  EXPECT_EQ(p.PrimaryPosition, 0);
  EXPECT_GT(rating, 0);
  EXPECT_DOUBLE_EQ(only, rating);
  EXPECT_EQ(shown, Format(rating, "##.0"));
}

TEST_F(TabsFixture, HiddenRealStatisticsEmptyEveryRatingRow) {
  AddFixturePlayer();
  Add(2, "Baker").PrimaryPosition = 5;
  // Gives the second player a rating above zero as well, so an empty cell can only come from the
  // rule.
  s.Rosters[1][2].OffenseRating = 60;
  s.league.RulesRecord.HideRealStats = 1;
  for (int tab : {kRosterTabRatings, kRosterTabOffense, kRosterTabDefense}) {
    SCOPED_TRACE(tab);
    const RosterView v = View(tab);
    ASSERT_EQ(v.rows.size(), 2u);
    for (const RosterRow& row : v.rows) {
      // The position is not a real statistic and stays visible.
      EXPECT_NE(row.cells[4].text, "");
      for (std::size_t col = 5; col < row.cells.size(); ++col) EXPECT_EQ(row.cells[col].text, "") << col;
    }
  }
}

int g_ratingCalls = 0;
double CountedOverall(const League&, const PlayerRecord&) { return ++g_ratingCalls; }
double CountedPosition(const PlayerRecord&, int) { return ++g_ratingCalls; }

TEST_F(TabsFixture, HiddenRealStatisticsCallNoRatingRoutine) {
  PlayerRecord& p = AddFixturePlayer();
  RosterView v = View(kRosterTabRatings);
  const RosterRequest request{1, 1, kRosterTabRatings};
  for (int hidden : {1, 0}) {
    SCOPED_TRACE(hidden);
    s.league.RulesRecord.HideRealStats = static_cast<std::uint8_t>(hidden);
    // A new context for each pass takes the rule as just set, and the two function fields are then
    // replaced. The view is only needed to construct it, as the rows below are filled directly.
    RosterRowContext c(s, request, s.league.TeamTable[1], v);
    c.player = &p;
    c.slot = 1;
    c.ratings.overall = CountedOverall;
    c.ratings.position = CountedPosition;
    g_ratingCalls = 0;
    RosterRow row;
    // The row functions write into cells that already exist, so the row must first have the tab's
    // full number of columns: 23 for Ratings, 13 for Defense.
    row.cells.resize(23);
    RatingsRow(row, c);
    row.cells.assign(13, {});
    DefenseRow(row, c);
    // The fixture player has two positions, which makes two position ratings besides the overall
    // one. The second pass with the rule off proves that the counters are really reached.
    EXPECT_EQ(g_ratingCalls, hidden == 1 ? 0 : 3);  // the overall rating, then PG and SG
  }
}

TEST_F(TabsFixture, PositionalDefenseOnlyAtTheOwnPositions) {
  Add(1, "Center").PrimaryPosition = 5;
  PlayerRecord& twice = Add(2, "Twice");
  // Primary and secondary are both small forward, so only the columns of SF and PF may be filled.
  // The weights differ by position: the same ratings 6 and 8 give 6.2 at SF and 6.4 at PF.
  twice.PrimaryPosition = 3;
  twice.SecondaryPosition = 3;
  twice.SpotPosition = 4;
  for (int slot : {1, 2}) s.Rosters[1][slot].DefenseOutsideRating = 6, s.Rosters[1][slot].DefenseInsideRating = 8;
  RosterView v = View(kRosterTabDefense);
  // 0.261 x 6 + 0.739 x 8 at his own primary position.
  EXPECT_EQ(Cells(v, 1, 8), (Texts{"", "", "", "", "7.5"}));
  EXPECT_EQ(v.columns[12].caption, "    Man-C");
  // A secondary position equal to the primary gives one rating; the spot position its own.
  EXPECT_EQ(Cells(v, 2, 8), (Texts{"", "", "6.2", "6.4", ""}));
  // One-letter abbreviations: four blanks, "Man-" and the letter.
  s.league.PositionAbbreviations = {"", "G", "G", "F", "F", "C"};
  v = View(kRosterTabDefense);
  Texts captions;
  for (int col = 8; col <= 12; ++col) captions.push_back(v.columns[static_cast<std::size_t>(col)].caption);
  // The blanks make up for the shorter abbreviation, so the caption stays nine characters long:
  // three blanks with "PG", four with "G".
  EXPECT_EQ(captions, (Texts{"    Man-G", "    Man-G", "    Man-F", "    Man-F", "    Man-C"}));
}

// ---- Info ----

TEST_F(TabsFixture, InfoYearsRookieMarkAndCollegeClass) {
  struct Case {
    int age, debut;
    const char* type;
    const char *ageCell, *year;
  };
  // Years count the debut season itself, so 2009 seen from 2010 gives 2. A count of 0 or 1 turns
  // into the mark for players up to 24 and for those without an age, which is why debut 2051 at 22
  // shows "R" but debut 2011 at 30 shows "0".
  const Case cases[] = {
      {0, 2010, "P", "", "     R"},    // age not given, first season
      {22, 2010, "P", "22", "     R"},  // a first-season 22-year-old
      {25, 2010, "P", "25", "1"},       // older than 24: the count, not the mark
      {22, 2009, "P", "22", "2"},       // second season
      {26, 1930, "P", "26", "0"},       // a debut of 1930 or earlier counts no years
      {22, 2051, "P", "22", "     R"},  // nor one after 2050
      {30, 2011, "P", "30", "0"},       // nor one after the season
      {30, 2005, "C", "30", "Jr"},      // a college player shows his class
  };
  int slot = 0;
  for (const Case& c : cases) {
    PlayerRecord& p = Add(++slot, "P");
    p.Age = static_cast<std::uint8_t>(c.age);
    p.DebutYear = static_cast<std::int16_t>(c.debut);
    p.PlayerType = c.type;
    // Set for every player, so the professional rows also prove that the class is ignored unless
    // the type is "C".
    p.CollegeYear = "Jr";
  }
  const RosterView v = View(kRosterTabInfo);
  slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(++slot);
    EXPECT_EQ(Cell(v, slot, 7), c.ageCell);
    EXPECT_EQ(Cell(v, slot, 9), c.year);
  }
}

TEST_F(TabsFixture, InfoSalaryAndHeightSortOnTheirKeys) {
  struct Case {
    int feet, inches;
    std::int32_t salary, contract;
  };
  // Slot order: 6-11, 6-10, 5-11, no height.
  const Case cases[] = {{6, 11, 100, 1500}, {6, 10, 200, 3000000}, {5, 11, 300, 2}, {0, 4, 400, 0}};
  int slot = 0;
  for (const Case& c : cases) {
    PlayerRecord& p = Add(++slot, "P");
    p.HeightFeet = static_cast<std::uint8_t>(c.feet);
    p.HeightInches = static_cast<std::uint8_t>(c.inches);
    p.Salary = c.salary;
    p.ContractSalary = c.contract;
  }
  s.settings.SettingsRecord.RosterSortColumn[kRosterTabInfo] = 5;
  RosterView v = View(kRosterTabInfo);
  // Ascending by height: none, 5-11, 6-10, 6-11.
  EXPECT_EQ(v.RosterRowSlots, (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(Cell(v, 1, 5), "6-11");
  EXPECT_EQ(Cell(v, 2, 5), "6-10");
  EXPECT_EQ(Cell(v, 4, 5), "");
  EXPECT_EQ(Cell(v, 1, 12), "100,000");
  EXPECT_EQ(Cell(v, 1, 13), "100");
  // The contract salary, and a product beyond 32 bits that still sorts on top.
  s.league.RulesRecord.SalaryDisplay = 1;
  s.settings.SettingsRecord.RosterSortColumn[kRosterTabInfo] = 12;
  s.settings.SettingsRecord.RosterSortOrder[kRosterTabInfo] = 2;
  v = View(kRosterTabInfo);
  // Descending by amount, not by text: slot 3 shows "2,000", which as text would come before
  // "1,500,000". Slot 2 holds 3,000,000 thousands, and its product of 3,000,000,000 exceeds the
  // 32-bit limit of 2,147,483,647.
  EXPECT_EQ(v.RosterRowSlots, (std::vector<int>{2, 1, 3, 4}));
  EXPECT_EQ(Cell(v, 1, 12), "1,500,000");
  EXPECT_EQ(Cell(v, 1, 13), "1500");
  EXPECT_EQ(Cell(v, 2, 12), "3,000,000,000");
  EXPECT_EQ(Cell(v, 4, 12), "0");
}

// ---- Status ----

TEST_F(TabsFixture, StatusMinutesRotationAndPlayingTime) {
  PlayerRecord& a = Add(1, "Able");
  a.Stats[0].Games = 0, a.Stats[0].Minutes = 300;  // no real games: 0.0
  a.Stats[1].Games = 8, a.Stats[1].Minutes = 300;
  // The second index 4 is overtime and is left out of the count, and a count of zero leaves the
  // cell empty.
  a.RotationGrid[3][4] = 1;  // overtime entries only
  PlayerRecord& b = Add(2, "Baker");
  b.Stats[0].Games = 10, b.Stats[0].Minutes = 255;
  // Three entries are set but only the two at 0 and 3 are counted, giving "2".
  b.RotationGrid[2][0] = 1, b.RotationGrid[2][3] = 1, b.RotationGrid[7][4] = 1;
  s.game.Player(1, 2).PlayingStretches = 4500;
  s.game.Player(1, 2).RestLengths = 900;
  s.game.Player(1, 2).PlayerEnergy = 87;
  s.league.RulesRecord.HideRealStats = 1;  // the real minutes still show
  RosterView v = View(kRosterTabStatus);
  // Without games the average is 0.0, not a division by zero; the replay average is 300 / 8 =
  // 37.5.
  EXPECT_EQ(Cells(v, 1, 8), (Texts{"0.0", "37.5", "", "0.0", "0.0", ""}));
  EXPECT_EQ(Cells(v, 2, 8), (Texts{"25.5", "0.0", "2", "7.5", "1.5", ""}));
  EXPECT_EQ(v.columns[13].width, 0);
  // The strength shows only in a game, and only with fatigue penalties.
  s.game.GameSessionOpen = true;
  v = View(kRosterTabStatus);
  // An open game session widens the column, but the cell stays empty until the fatigue rule is on
  // too. Both conditions are switched separately here, and closing the session empties the cell
  // again.
  EXPECT_EQ(v.columns[13].width, 450);
  EXPECT_EQ(Cell(v, 2, 13), "");
  s.league.RulesRecord.FatiguePenalties = 1;
  EXPECT_EQ(Cell(View(kRosterTabStatus), 2, 13), "87%");
  s.game.GameSessionOpen = false;
  EXPECT_EQ(Cell(View(kRosterTabStatus), 2, 13), "");
}

TEST_F(TabsFixture, StatusDatesAndInjuriesSortOnTheirKeys) {
  struct Case {
    int startMonth, startDay, injuryMonth, injuryDay, uncertain, type, suspension;
  };
  // Months are season months: 1 is September, 2 October, 3 November and 5 January. A set uncertain
  // flag adds "?" to the return date, and an injury type with a name adds it after a slash.
  const Case cases[] = {
      {2, 15, 5, 15, 1, 1, 0},  // Jan 15?/ankle
      {2, 3, 0, 0, 0, 0, 2},    // Suspended-2
      {1, 20, 0, 0, 0, 0, 0},   // healthy
      {3, 1, 2, 3, 0, 0, 0},    // Oct 3, a name of two letters or none added nothing
  };
  int slot = 0;
  for (const Case& c : cases) {
    PlayerRecord& p = Add(++slot, "P");
    p.AvailableStartMonth = static_cast<std::uint8_t>(c.startMonth);
    p.AvailableStartDay = static_cast<std::uint8_t>(c.startDay);
    p.InjuryReturnMonth = static_cast<std::uint8_t>(c.injuryMonth);
    p.InjuryReturnDay = static_cast<std::uint8_t>(c.injuryDay);
    p.InjuryReturnUncertain = static_cast<std::uint8_t>(c.uncertain);
    p.InjuryType = static_cast<std::uint8_t>(c.type);
    p.SuspensionGames = static_cast<std::uint8_t>(c.suspension);
  }
  s.settings.SettingsRecord.RosterSortColumn[kRosterTabStatus] = 7;
  RosterView v = View(kRosterTabStatus);
  Texts shown;
  for (const RosterRow& row : v.rows) shown.push_back(row.cells[7].text);
  // The uninjured first (empty keys), then by return date: October 3 before January 15.
  EXPECT_EQ(shown, (Texts{"Suspended-2", "", "Oct 3", "Jan 15?/ankle"}));
  // On "Start": by month number, then day, whatever the names read.
  s.settings.SettingsRecord.RosterSortColumn[kRosterTabStatus] = 5;
  v = View(kRosterTabStatus);
  // The dates are Sep 20, Oct 3, Oct 15 and Nov 1. Sorted as text, "Nov 1" would lead and "Oct 15"
  // would come before "Oct 3".
  EXPECT_EQ(v.RosterRowSlots, (std::vector<int>{3, 2, 1, 4}));
  EXPECT_EQ(Cell(v, 3, 5), "Sep 20");
  EXPECT_EQ(Cell(v, 1, 5), "Oct 15");
}

// ---- Usage ----

TEST_F(TabsFixture, UsageSharesAndPace) {
  struct Case {
    int replayGames, realGames, replayMinutes, realMinutes;
    Texts shown;  // columns 5 to 12
  };
  // The pace is the share divided by the part of the season played: 90 of 80 games is 112.5
  // percent, and halfway through the season that makes 225.0. A share of zero, whether from no
  // replay minutes or from no real ones to divide by, leaves the pace empty.
  const Case cases[] = {
      {20, 80, 500, 2000, {"20", "80", "25.0", "50.0", "500", "2000", "25.0", "50.0"}},
      {90, 80, 0, 2000, {"90", "80", "112.5", "225.0", "0", "2000", "0.0", ""}},
      {5, 0, 5, 0, {"5", "0", "0.0", "", "5", "0", "0.0", ""}},
  };
  Schedule(40, 80);
  int slot = 0;
  for (const Case& c : cases) {
    PlayerRecord& p = Add(++slot, "P");
    p.Stats[1].Games = static_cast<std::int16_t>(c.replayGames);
    p.Stats[0].Games = static_cast<std::int16_t>(c.realGames);
    p.Stats[1].Minutes = static_cast<std::int16_t>(c.replayMinutes);
    p.Stats[0].Minutes = static_cast<std::int16_t>(c.realMinutes);
  }
  RosterView v = View(kRosterTabUsage);
  slot = 0;
  for (const Case& c : cases) EXPECT_EQ(Cells(v, ++slot, 5), c.shown) << slot;
  // Hidden real statistics: no real counts and no games share, the minutes share stays.
  s.league.RulesRecord.HideRealStats = 1;
  // The hidden games share reads "0.0" and so has no pace, while the minutes keep 500 / 2000 =
  // 25.0 and their pace of 50.0.
  EXPECT_EQ(Cells(View(kRosterTabUsage), 1, 5), (Texts{"20", "", "0.0", "", "500", "", "25.0", "50.0"}));
  // Before the team has played, the pace is the share.
  s.league.RulesRecord.HideRealStats = 0;
  // With no games played there is nothing to divide by, so the share of 25.0 is repeated as the
  // pace.
  Schedule(0, 80);
  EXPECT_EQ(Cells(View(kRosterTabUsage), 1, 5), (Texts{"20", "80", "25.0", "25.0", "500", "2000", "25.0", "25.0"}));
}

// ---- Special ----

TEST_F(TabsFixture, SpecialFiguresAndTendexScaling) {
  auto line = [](int minutes, int fga, int fgm, int tpa, int tpm, int fta, int ftm, int reb, int ast, int st, int bk,
                 int to, int pf) {
    StatLine l;
    l.Games = 10, l.Minutes = static_cast<std::int16_t>(minutes);
    l.FieldGoalsAttempted = static_cast<std::int16_t>(fga), l.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    l.ThreesAttempted = static_cast<std::int16_t>(tpa), l.ThreesMade = static_cast<std::int16_t>(tpm);
    l.FreeThrowsAttempted = static_cast<std::int16_t>(fta), l.FreeThrowsMade = static_cast<std::int16_t>(ftm);
    l.Rebounds = static_cast<std::int16_t>(reb), l.Assists = static_cast<std::int16_t>(ast);
    l.Steals = static_cast<std::int16_t>(st), l.Blocks = static_cast<std::int16_t>(bk);
    l.Turnovers = static_cast<std::int16_t>(to), l.PersonalFouls = static_cast<std::int16_t>(pf);
    return l;
  };
  struct Case {
    const char* what;
    StatLine stats;
    Texts shown;  // columns 5 to 10
  };
  // V = P - misses - missed FT / 2 + 1.25 Ast - 1.25 To + Reb + Bk + 1.25 St - Pf / 2.
  const Case cases[] = {
      {"no attempts", line(0, 0, 0, 0, 0, 4, 3, 5, 2, 0, 0, 1, 3), {"7.3", ".000", ".000", ".000", "0.0", "0.0"}},
      {"30 minutes: the plain total", line(30, 10, 5, 10, 5, 0, 0, 2, 0, 0, 0, 0, 0),
       {"12.0", ".750", "1.500", ".000", "0.0", "18.0"}},
      {"96 minutes: per 48", line(96, 20, 10, 4, 2, 10, 6, 10, 4, 2, 2, 3, 4),
       {"14.9", ".550", "1.400", ".500", "50.0", "10.5"}},
      {"negative", line(60, 20, 2, 0, 0, 4, 0, 0, 0, 0, 0, 10, 6), {"-25.2", ".100", ".200", ".100", "20.0", "2.4"}},
  };
  int slot = 0;
  for (const Case& c : cases) Add(++slot, "P").Stats[0] = c.stats;
  const RosterView v = View(kRosterTabSpecial);
  slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Texts shown = Cells(v, ++slot, 5);
    // The efficiency rating depends on league and team totals too, so it has a test of its own and
    // is taken off before comparing.
    shown.pop_back();  // the efficiency rating: below
    EXPECT_EQ(shown, c.shown);
  }
  // Hidden real statistics: every figure from the replay line, which is empty here.
  s.league.RulesRecord.HideRealStats = 1;
  // Slot 3 has the fullest real line, so any figure still read from it would show up as something
  // other than zero.
  EXPECT_EQ(Cells(View(kRosterTabSpecial), 3, 5), (Texts{"0.0", ".000", ".000", ".000", "0.0", "0.0", "0.0"}));
}

TEST_F(TabsFixture, SpecialEfficiencyIsTheShownLinesRating) {
  // A league that has played, so both lines rate above zero.
  League& L = s.league;
  L.ProEraTable.Season(2010) = test::FilledEraRow();
  for (int t : {1, 2}) {
    TeamRecord& team = L.TeamTable[static_cast<std::size_t>(t)];
    team.Wins = 5, team.Losses = 5;
    // In a team record Stats[0] holds the replay season's own totals and Stats[1] the opponents',
    // unlike a player's record, where 0 is the real line and 1 the replay.
    StatLine& own = team.Stats[0];  // the replay season's own totals; the opponents' the same
    own.FieldGoalsAttempted = 830, own.FieldGoalsMade = 380, own.ThreesMade = 70, own.FreeThrowsAttempted = 220;
    own.FreeThrowsMade = 170, own.Rebounds = 440, own.OffensiveRebounds = 110, own.Assists = 220;
    own.Steals = 80, own.Blocks = 50, own.Turnovers = 140, own.PersonalFouls = 210;
    team.Stats[1] = own;
  }
  PlayerRecord& p = AddFixturePlayer();
  p.Stats[1] = p.Stats[0];
  // The same counts in far fewer minutes give the replay line a different rating, which the test
  // needs to tell the two lines apart.
  p.Stats[1].Games = 10, p.Stats[1].Minutes = 360;
  for (int hidden : {0, 1}) {
    SCOPED_TRACE(hidden);
    L.RulesRecord.HideRealStats = static_cast<std::uint8_t>(hidden);
    const PerValues per = CalculatePlayerPer(s, "PLAYER", 1, 1);
    // The result is indexed one higher than the player's lines: element 1 is the real rating and 2
    // the replay rating.
    const double shown = per[static_cast<std::size_t>(hidden + 1)];
    EXPECT_GT(shown, 0);
    // If both ratings had the same text, the last check would pass even with the wrong line on
    // display.
    EXPECT_NE(Format(per[1], "#0.0"), Format(per[2], "#0.0"));
    EXPECT_EQ(Cell(View(kRosterTabSpecial), 1, 11), Format(shown, "#0.0"));
  }
}

// ---- Highs ----

TEST_F(TabsFixture, HighsOnlyAfterAReplayGame) {
  PlayerRecord& p = AddFixturePlayer();
  // The recorded highs are still in place; only the number of replay games decides whether they
  // are shown.
  p.Stats[1].Games = 0;
  // Columns 5 to 18, from minutes to points.
  Texts empty(14, "");
  EXPECT_EQ(Cells(View(kRosterTabHighs), 1, 5), empty);
  s.league.RulesRecord.HideRealStats = 1;  // the real highs never stand in
  EXPECT_EQ(Cells(View(kRosterTabHighs), 1, 5), empty);
  p.Stats[1].Games = 1;
  EXPECT_EQ(Cell(View(kRosterTabHighs), 1, 5), "44");
  EXPECT_EQ(Cell(View(kRosterTabHighs), 1, 18), "38");
}

// ---- Career ----

// An encyclopedia file in a fresh data root: one season a record, and its index.
struct CareerFixture : TabsFixture {
  test::ScopedDataRoot root{"career"};
  // Uses the root declared above it, so the two must keep this order. The name has to match the
  // one put into the settings below, or the view would look for another file.
  std::filesystem::path file = root.Root() / "History";
  long long records = 0;

  CareerFixture() {
    s.settings.SettingsRecord.EncyclopediaNames[0] = "History";
    // The current encyclopedia is numbered from 1, so 1 goes with element 0 of the names.
    s.settings.SettingsRecord.CurrentEncyclopedia = 1;
    s.league.RulesRecord.DisplayCareerStats = 1;
  }
  // A season of `games` games; every count a multiple of them (points 15 a game).
  void Season(const char* first, const char* last, int seasonYear, int age, int games) {
    // Appends one season to the file. The largest count is ten times the games, so `games` must
    // stay at 3276 or less to fit 16 bits.
    PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.SeasonYear = static_cast<std::int16_t>(seasonYear);
    p.Age = static_cast<std::uint8_t>(age);
    StatLine& r = p.Stats[1];
    r.Games = static_cast<std::int16_t>(games);
    r.Rebounds = static_cast<std::int16_t>(10 * games), r.Assists = static_cast<std::int16_t>(5 * games);
    r.Blocks = static_cast<std::int16_t>(games), r.Steals = static_cast<std::int16_t>(2 * games);
    r.Turnovers = static_cast<std::int16_t>(3 * games), r.PersonalFouls = static_cast<std::int16_t>(4 * games);
    // Per game 6 field goals, one of them a three, and 2 free throws: 2 x 6 + 1 + 2 = 15 points.
    r.FieldGoalsMade = static_cast<std::int16_t>(6 * games), r.ThreesMade = static_cast<std::int16_t>(games);
    r.FreeThrowsMade = static_cast<std::int16_t>(2 * games);
    // Any use of this line would spoil the sums at once.
    p.Stats[0].Games = 999;  // the real line is never summed
    RecordFile out(file, PlayerRecord::kFileLength);
    // Record numbers start at 1, since the counter is raised before the write.
    out.Write(++records, p);
  }
  // Must run after the last Season call, because the index is built from the file as it is then.
  // An empty string means success. A failed ASSERT leaves only this helper, and the calling test
  // goes on.
  void Index() { ASSERT_EQ(LoadCareerSnapshots(s.settings, s.frontPage), ""); }
};

TEST_F(CareerFixture, SeasonsOfTheSameNamesAndBirthYearWithinThree) {
  PlayerRecord& p = Add(1, "Able ", " al");  // born 1983; names are compared trimmed, in capitals
  // The birth year is the season less the age: 2010 - 27 = 1983, so seasons with birth years from
  // 1980 to 1986 belong to him.
  p.Age = 27;
  // Birth years 1979, 1980, 1983, 1986 and 1987: one game count a power of two each.
  Season("Al", "Able", 2000, 21, 1);
  Season("Al", "Able", 2001, 21, 2);
  Season("AL", " ABLE", 2005, 22, 4);  // blanks around a name do not count
  Season("Al", "Able", 2008, 22, 8);
  Season("Al", "Able", 2009, 22, 16);
  Season("Bo", "Able", 2005, 22, 32);  // another first name
  Index();
  const RosterView v = View(kRosterTabCareer);
  // The 14 games are 2 + 4 + 8. As the game counts are powers of two, a wrong total tells exactly
  // which seasons were added or left out. Points are 14 x 15 = 210.
  EXPECT_EQ(Cells(v, 1, 5), (Texts{"14", "140", "10.0", "70", "5.0", "14", "1.0", "28", "2.0", "42", "3.0", "56",
                                  "4.0", "210", "15.0"}));
  EXPECT_EQ(CareerTotals(s.frontPage.EncyclopediaIndex, file, p).Seasons, 3);
  // Career statistics switched off: the columns stay empty, the position shows.
  s.league.RulesRecord.DisplayCareerStats = 0;
  EXPECT_EQ(Cells(View(kRosterTabCareer), 1, 4), (Texts{"PG", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                                         ""}));
}

TEST_F(CareerFixture, NoCareerRows) {
  Add(1, "Abcdefghijklmnop").Age = 20;  // 16 characters: the index keeps 15
  // Two seasons are found for this player but with no games in them, so the tab shows nothing
  // rather than an average over zero.
  Add(2, "Zero").Age = 20;
  Add(3, "Nobody").Age = 20;
  Season("Al", "Abcdefghijklmnop", 2008, 18, 50);
  Season("Al", "Zero", 2008, 18, 0);
  Season("Al", "Zero", 2009, 19, 0);
  Index();
  const RosterView v = View(kRosterTabCareer);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(Cell(v, slot, 5), "") << slot;
  // Shows that the empty row comes from the missing games and not from a failed match.
  EXPECT_EQ(CareerTotals(s.frontPage.EncyclopediaIndex, file, s.Rosters[1][2]).Seasons, 2);
}

TEST_F(CareerFixture, TheFileIsOnlyRead) {
  PlayerRecord& p = Add(1, "Able");
  p.Age = 27;
  Season("Al", "Able", 2005, 22, 4);
  Index();
  // An index built for a longer file: the entry past the end reads as a season of no games.
  std::vector<EncyclopediaIndexEntry> longer = s.frontPage.EncyclopediaIndex;
  // Copies the first entry, so names and birth year match and the entry is really looked up. It
  // counts as a second season but adds nothing to the 4 games.
  longer.push_back(longer[0]);
  const auto size = std::filesystem::file_size(file);
  const CareerSums sums = CareerTotals(longer, file, p);
  EXPECT_EQ(sums.Seasons, 2);
  EXPECT_EQ(sums.Games, 4);
  // Reading past the end must not lengthen the file.
  EXPECT_EQ(std::filesystem::file_size(file), size);
  // A missing file gives no career, and is not made.
  std::filesystem::remove(file);
  EXPECT_EQ(Cell(View(kRosterTabCareer), 1, 5), "");
  EXPECT_EQ(CareerTotals(longer, file, p).Games, 0);
  // Both the view and the direct call have run by now, so neither may have created the file by
  // opening it.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
