/*
 * Checks the grids that edit players and teams: a builder turns stored records into text cells,
 * the test overwrites a few of them, and the matching save reads the text back into the records
 * and returns the cells it refused. Row 0 holds the captions and column 0 the names, so row r
 * stands for entry r - 1 of the slot or team list, and builder and save must be given the same
 * list. A refused cell leaves its field as it was. The fixtures set up their records in memory,
 * and a scripted prompt stands in for the dialogs. The last test covers the lookup of openers by
 * control name and the conditions checked before one opens.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "teams/RosterEditing.h"
#include "teams/RosterOpeners.h"
#include "teams/RosterSession.h"

using namespace zo;

namespace {

// Answers are taken from the front of the queue, so a test lists them in the order the questions
// come.
struct ScriptedPrompt : RosterPrompt {
  std::deque<bool> answers;
  std::vector<std::string> asked, told;
  bool Ask(const std::string& text, const std::string& title, bool) override {
    // Text and title are joined, so a single comparison checks both and their pairing.
    asked.push_back(text + " | " + title);
    if (answers.empty()) {
      // ADD_FAILURE does not leave the function, so an answer must still be returned; false makes
      // the caller take its No path.
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void Tell(const std::string& text, const std::string& title, MessageKind) override {
    told.push_back(text + " | " + title);
  }
};

// Three players in slots 2, 5 and 7 of block 1, listed in the order 5, 2, 7.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  // Deliberately not in ascending order: grid row 1 is slot 5, row 2 is slot 2 and row 3 is slot
  // 7. A grid that sorted by slot would fail.
  std::vector<int> slots{5, 2, 7};

  Fixture() {
    // Index 0 is an empty name, so position 0 shows as a blank cell and 1 to 5 show the five
    // names.
    s->league.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
    for (int slot : {2, 5, 7}) {
      PlayerRecord& p = P(slot);
      // The slot number is part of each name, so a cell such as "John5" tells which record it came
      // from. The names are stored padded to their field width.
      p.FirstName = FixedText("John" + std::to_string(slot), 15);
      p.LastName = FixedText("Smithson" + std::to_string(slot), 20);
      p.ShortName = FixedText("Smith" + std::to_string(slot), 15);
      p.Age = 25;
      p.HeightFeet = 6;
      p.HeightInches = 7;
      p.Weight = 210;
      p.Salary = 1500;
      p.CollegeYear = "SR";
      p.Uniform = "12";
    }
  }
  // Returns a reference into the session, so a test can change a record before the grid is built
  // and look at it again after the save.
  PlayerRecord& P(int slot) { return SidePlayer(*s, 1, slot); }
};

// The grid with one cell of row `row` changed.
EditGrid With(EditGrid g, int row, int column, const std::string& text) {
  // The grid came in by value, so the caller's own grid stays as it was unless the result is
  // assigned back to it. Row 0 would be the captions; players and teams start at row 1.
  g.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
  return g;
}

// Leading blanks are skipped and reading stops at the first character that does not fit, so "12ab"
// gives 12. Text without a number gives 0, which is why a blank cell is saved as 0.
TEST(RosterEditingTest, CellNumberReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"6.5", 6.5}, {"  42", 42}, {"abc", 0}, {"", 0}, {"12ab", 12}, {"-5", -5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(CellNumber(c.text), c.value) << c.text;
}

TEST(RosterEditingTest, BiographyGridShowsTheListedPlayersInRosterOrder) {
  Fixture f;
  // Row 2 gets the two values that are shown as blanks, a negative number and a zero age.
  f.P(2).Weight = -3;
  f.P(2).Age = 0;
  const EditGrid g = BiographyGrid(*f.s, 1, f.slots);
  // One caption row and three listed players.
  ASSERT_EQ(g.rows(), 4);
  ASSERT_EQ(g.columns(), 11);
  EXPECT_EQ(g.cells[0], (std::vector<std::string>{"", "First", "Last", "Short", "Age", " Ft", " In", "        Wt",
                                                  "       $$$", "College-Year", "Uniform"}));
  EXPECT_EQ(g.cells[1][0], FixedText("Smith5", 15));  // the fixed column keeps its blanks
  // The editable cells drop the padding that the fixed name column keeps.
  EXPECT_EQ(g.cells[1][1], "John5");
  EXPECT_EQ(g.cells[2][2], "Smithson2");
  EXPECT_EQ(g.cells[2][4], "");  // age 0 blank
  EXPECT_EQ(g.cells[2][7], "");  // negative weight blank
  EXPECT_EQ(g.cells[3][8], "1500");
  EXPECT_EQ(g.widths[4], 850);
}

TEST(RosterEditingTest, BiographyNumbersAreRangeTestedAsReadAndStoredHalfToEven) {
  // The limits are tested on the number as typed, before it is rounded. Age 255.4 would round to
  // 255 and feet 3.6 to 4, both allowed, yet both are refused. Accepted numbers round half to
  // even, so 6.5 is stored as 6 and 7.5 as 8. The cases put feet at 4 to 8, inches at no more than
  // 11, weight at 0 to 500 and salary at no more than 32000.
  struct Case {
    int column;
    const char* text;
    int stored;  // the field after the save
    bool refused;
  } cases[] = {
      {4, "6.5", 6, false},   {4, "7.5", 8, false},   {4, "255.4", 25, true}, {4, "letters", 0, false},
      {4, "255", 255, false}, {5, "9", 6, true},      {5, "3.6", 6, true},    {5, "4", 4, false},
      {5, "8", 8, false},     {6, "11", 11, false},   {6, "12", 7, true},     {7, "500", 500, false},
      {7, "501", 210, true},  {7, "-1", 210, true},   {8, "32000", 32000, false}, {8, "32001", 1500, true},
  };
  for (const Case& c : cases) {
    // A new fixture for each case, so a refused cell must leave the starting value: age 25, 6
    // feet, 7 inches, weight 210 or salary 1500.
    Fixture f;
    // Grid row 2 is the player in slot 2, because the list starts with slot 5.
    const EditGrid g = With(BiographyGrid(*f.s, 1, f.slots), 2, c.column, c.text);
    const auto refused = SaveBiography(*f.s, 1, f.slots, g);
    const PlayerRecord& p = f.P(2);
    // Indexed by grid column. The leading zeros stand for the fixed column and the three name
    // columns, which no case edits.
    const int fields[] = {0, 0, 0, 0, p.Age, p.HeightFeet, p.HeightInches, p.Weight, p.Salary};
    EXPECT_EQ(fields[c.column], c.stored) << c.column << " " << c.text;
    // An assertion rather than an expectation, because refused[0] is read next.
    ASSERT_EQ(refused.size(), c.refused ? 1u : 0u) << c.column << " " << c.text;
    if (c.refused) {
      EXPECT_EQ(refused[0].who, "Smith2");
      // The refusal carries the caption without its leading blanks: the grid's "        Wt" is
      // reported as "Wt".
      EXPECT_EQ(refused[0].caption, g.cells[0][static_cast<std::size_t>(c.column)].substr(
                                        g.cells[0][static_cast<std::size_t>(c.column)].find_first_not_of(' ')));
      EXPECT_NE(RefusedCellsText(refused).find("Smith2: "), std::string::npos);
    }
  }
}

TEST(RosterEditingTest, BiographyTextsAreCutOrPaddedAndABlankShortNameComesFromTheLastName) {
  Fixture f;
  EditGrid g = BiographyGrid(*f.s, 1, f.slots);
  g = With(g, 1, 1, "ABCDEFGHIJKLMNOPQRST");  // 20 characters
  // 21 characters for a field of 20, so the last name loses its final "n".
  g = With(g, 1, 2, "Abdul-Rahmanovichsson");
  // The replacement is taken from the new last name of the same row and cut to the 15 characters
  // of the short name. Were the short name filled first, it would become "Smithson5".
  g = With(g, 1, 3, "");
  // College year and uniform are two characters wide: "Senior" is cut to "Se" and "7" is padded to
  // "7 ".
  g = With(g, 1, 9, "Senior");
  g = With(g, 1, 10, "7");
  EXPECT_TRUE(SaveBiography(*f.s, 1, f.slots, g).empty());
  const PlayerRecord& p = f.P(5);
  EXPECT_EQ(p.FirstName, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(p.LastName, "Abdul-Rahmanovichsso");
  EXPECT_EQ(p.ShortName, "Abdul-Rahmanovi");
  EXPECT_EQ(p.CollegeYear, "Se");
  EXPECT_EQ(p.Uniform, "7 ");
  EXPECT_EQ(f.P(2).ShortName, FixedText("Smith2", 15));  // other rows keep theirs
}

TEST(RosterEditingTest, AnUntouchedBiographyGridStoresZeroInBlankCellsAndLeavesFeetAlone) {
  Fixture f;
  PlayerRecord& p = f.P(7);
  // The zeros and negatives below are shown as blanks, and a blank is read back as 0. Weight -4
  // and salary -1 therefore turn into 0 although nobody typed anything. Feet 0 is outside its
  // range, so that cell is refused and the field keeps its 0.
  p.Age = 0;
  p.HeightFeet = 0;
  p.HeightInches = 0;
  p.Weight = -4;
  p.Salary = -1;
  // An all-blank short name is filled from the last name even when the grid was not touched.
  p.ShortName = FixedText("", 15);
  const auto refused = SaveBiography(*f.s, 1, f.slots, BiographyGrid(*f.s, 1, f.slots));
  EXPECT_TRUE(refused.empty());  // the blank feet were refused, but nobody typed there
  EXPECT_EQ(p.Age, 0);
  EXPECT_EQ(p.HeightFeet, 0);
  EXPECT_EQ(p.Weight, 0);
  EXPECT_EQ(p.Salary, 0);
  EXPECT_EQ(p.ShortName, FixedText("Smithson7", 15));
  // The values that were shown survive the round trip through text.
  EXPECT_EQ(f.P(5).HeightFeet, 6);
  EXPECT_EQ(f.P(5).Weight, 210);
}

TEST(RosterEditingTest, PositionsStepThroughNoneOneToFiveAndNone) {
  Fixture f;
  // The name column reads "Last,First" without padding, so a blank first name leaves the comma at
  // the end.
  f.P(5).FirstName = FixedText("", 15);
  EditGrid g = PositionsGrid(*f.s, 1, f.slots);
  EXPECT_EQ(g.cells[0], (std::vector<std::string>{"", "Primary", "Secondary", "Spot"}));
  EXPECT_EQ(g.cells[1][0], "Smithson5,");
  EXPECT_EQ(g.cells[2][0], "Smithson2,John2");
  // Six steps from position 0: through 1 to 5 and back to 0, whose name is empty.
  const char* expected[] = {"Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center", ""};
  for (const char* e : expected) {
    // The third argument is the slot and the fourth the grid column. Slot 2 is also row 2 of the
    // grid, but only because of the order of the list.
    EXPECT_TRUE(StepPosition(*f.s, 1, 2, 3));
    EXPECT_EQ(PositionsGrid(*f.s, 1, f.slots).cells[2][3], e);
  }
  EXPECT_EQ(f.P(2).SpotPosition, 0);
  EXPECT_EQ(f.P(2).PrimaryPosition, 0);  // no rule ties the spot to the primary
  // Columns 1 and 2 step the primary and secondary positions, each on its own.
  EXPECT_TRUE(StepPosition(*f.s, 1, 2, 1));
  EXPECT_TRUE(StepPosition(*f.s, 1, 2, 2));
  EXPECT_EQ(f.P(2).PrimaryPosition, 1);
  EXPECT_EQ(f.P(2).SecondaryPosition, 1);
  // Column 4 is past the last position column, so nothing is stepped and the call returns false.
  EXPECT_FALSE(StepPosition(*f.s, 1, 2, 4));
}

TEST(RosterEditingTest, ClearPositionsClearsEverySlotOfTheBlock) {
  Fixture f;
  // Slot 30 is not in the fixture's list: the clearing goes over the block, not over the players
  // shown in the grid.
  for (int slot : {2, 5, 7, 30}) {
    f.P(slot).PrimaryPosition = 3;
    f.P(slot).SecondaryPosition = 2;
    f.P(slot).SpotPosition = 5;
  }
  // The same slot number in block 2, which would reveal a clearing that ignores the block.
  SidePlayer(*f.s, 2, 5).PrimaryPosition = 4;
  ClearPositions(*f.s, 1);
  for (int slot : {2, 5, 7, 30})
    EXPECT_EQ(f.P(slot).PrimaryPosition + f.P(slot).SecondaryPosition + f.P(slot).SpotPosition, 0) << slot;
  EXPECT_EQ(SidePlayer(*f.s, 2, 5).PrimaryPosition, 4);  // the other block is not touched
}

TEST(RosterEditingTest, TheStatLineChoice) {
  struct Case {
    int index;
    int hideReal;
    std::deque<bool> answers;
    int line;
    const char* told;
  } cases[] = {
      {1, 0, {}, 1, nullptr},
      {1, 1, {}, 2, "Not available for leagues hiding real stats! | Invalid Choice!"},
      {2, 0, {true}, 2, nullptr},
      {2, 0, {false}, 0, nullptr},
      {2, 1, {true}, 2, nullptr},
  };
  for (const Case& c : cases) {
    ScriptedPrompt prompt;
    prompt.answers = c.answers;
    RulesRecord rules;
    rules.HideRealStats = static_cast<std::uint8_t>(c.hideReal);
    EXPECT_EQ(ChooseEditStatLine(c.index, rules, prompt), c.line) << c.index << " " << c.hideReal;
    // Shows that each scripted question was really asked; the prompt itself fails on one too many.
    EXPECT_TRUE(prompt.answers.empty());
    if (c.index == 2) {
      EXPECT_EQ(prompt.asked, std::vector<std::string>{"Confirm, edit REPLAY statistics? | Confirm, edit REPLAY statistics?"});
    }
    EXPECT_EQ(prompt.told.size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(prompt.told[0], c.told);
    }
  }
}

TEST(RosterEditingTest, PlayerStatsGridShowsTheChosenLine) {
  Fixture f;
  f.P(5).Stats[0].Games = 70;
  f.P(5).Stats[1].Games = 12;
  f.P(5).Stats[1].Turnovers = 33;
  f.P(5).Stats[1].Steals = 44;
  const EditGrid real = PlayerStatsGrid(*f.s, 1, f.slots, 1);
  const EditGrid replay = PlayerStatsGrid(*f.s, 1, f.slots, 2);
  ASSERT_EQ(real.columns(), 18);
  EXPECT_EQ(real.cells[0][1], "   G");
  EXPECT_EQ(real.cells[0][13], "  To");
  EXPECT_EQ(real.cells[1][1], "70");
  EXPECT_EQ(replay.cells[1][1], "12");
  EXPECT_EQ(replay.cells[1][13], "33");  // turnovers before steals
  EXPECT_EQ(replay.cells[1][14], "44");
  // A count of 0 is shown as an empty cell.
  EXPECT_EQ(replay.cells[1][2], "");
  EXPECT_EQ(real.widths[0], 1650);
  EXPECT_EQ(real.widths[17], 481);
}

TEST(RosterEditingTest, PlayerStatsChainedLimitsReadTheRowAsStoredSoFar) {
  // The save stores a row's attempts before its made counts, so a limit is the number just stored.
  // With FGA typed as 50, an FGM of 60 becomes 50. A shot count above its limit is lowered without
  // being reported, while a number outside the field's own range is refused and reported. If FGA
  // 6000 is refused, the record keeps 800 and an FGM of 900 is lowered to 800.
  struct Typed {
    int column;
    const char* text;
  };
  struct Case {
    const char* name;
    std::vector<Typed> typed;
    StatLine expect;  // only the fields named in `check`
    // Pointers to members let a case name just the fields it cares about, so one loop can check
    // them all.
    std::vector<std::pair<std::int16_t StatLine::*, int>> check;
    std::vector<std::string> refused;
  };
  const Case cases[] = {
      {"FGM above the attempts", {{4, "50"}, {5, "60"}}, {}, {{&StatLine::FieldGoalsMade, 50}}, {}},
      {"3PA above the field-goal attempts", {{4, "50"}, {6, "70"}}, {}, {{&StatLine::ThreesAttempted, 50}}, {}},
      {"3PM above the three-point attempts", {{4, "50"}, {6, "20"}, {7, "25"}}, {}, {{&StatLine::ThreesMade, 20}}, {}},
      {"FTM above the attempts", {{8, "10"}, {9, "11"}}, {}, {{&StatLine::FreeThrowsMade, 10}}, {}},
      {"Off above the rebounds", {{10, "30"}, {11, "40"}}, {}, {{&StatLine::OffensiveRebounds, 9}}, {}},
      {"Off within the rebounds", {{10, "30"}, {11, "30"}}, {}, {{&StatLine::OffensiveRebounds, 30}}, {}},
      {"G 300 refused", {{1, "300"}}, {}, {{&StatLine::Games, 40}}, {"   G"}},
      {"FGA 6000 refused, old attempts limit", {{4, "6000"}, {5, "900"}, {6, "900"}}, {},
       {{&StatLine::FieldGoalsAttempted, 800}, {&StatLine::FieldGoalsMade, 800}, {&StatLine::ThreesAttempted, 800}},
       {"FGA"}},
      {"FGM -5 refused", {{5, "-5"}}, {}, {{&StatLine::FieldGoalsMade, 400}}, {"FGM"}},
      {"Dq 255 and half to even", {{17, "255"}, {12, "6.5"}}, {},
       {{&StatLine::Disqualifications, 255}, {&StatLine::Assists, 6}}, {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    // The replay line, which matches the line number 2 passed to the grid and to the save below.
    StatLine& line = f.P(2).Stats[1];
    line.Games = 40;
    line.FieldGoalsAttempted = 800;
    line.FieldGoalsMade = 400;
    line.ThreesAttempted = 100;
    line.ThreesMade = 30;
    line.FreeThrowsAttempted = 200;
    line.FreeThrowsMade = 150;
    line.Rebounds = 300;
    line.OffensiveRebounds = 100;
    line.Technicals = 4;
    f.P(2).Stats[0].Games = 77;
    EditGrid g = PlayerStatsGrid(*f.s, 1, f.slots, 2);
    for (const Typed& t : c.typed) g = With(g, 2, t.column, t.text);
    const auto refused = SavePlayerStats(*f.s, 1, f.slots, 2, g);
    for (const auto& [field, value] : c.check) EXPECT_EQ(line.*field, value) << c.name;
    std::vector<std::string> captions;
    // The caption is looked up by column in the grid, so its leading blanks stay, as in "   G".
    for (const RefusedCell& r : refused) captions.push_back(g.cells[0][static_cast<std::size_t>(r.column)]);
    EXPECT_EQ(captions, c.refused) << c.name;
    EXPECT_EQ(line.Technicals, 4) << c.name;      // not in the grid
    EXPECT_EQ(f.P(2).Stats[0].Games, 77) << c.name;  // the other line
  }
}

TEST(RosterEditingTest, AnUntouchedStatsGridStoresZeroInBlankCellsOnly) {
  Fixture f;
  StatLine& line = f.P(5).Stats[0];
  line.Games = 20;
  line.Minutes = -3;  // shown blank
  line.Dunks = 9;
  // Saves the grid exactly as built. Minutes -3 was shown blank and comes back as 0, while 20
  // games and 9 dunks return unchanged.
  EXPECT_TRUE(SavePlayerStats(*f.s, 1, f.slots, 1, PlayerStatsGrid(*f.s, 1, f.slots, 1)).empty());
  EXPECT_EQ(line.Games, 20);
  EXPECT_EQ(line.Minutes, 0);
  EXPECT_EQ(line.Dunks, 9);
  EXPECT_TRUE(SavePlayerStats(*f.s, 1, f.slots, 0, PlayerStatsGrid(*f.s, 1, f.slots, 1)).empty());
}

// ---- team statistics ----

struct TeamFixture {
  League league;
  TeamFixture() {
    // Mixed case, a duplicate and a name that begins another one, to pin down the sort order.
    const char* cities[] = {"Denver", "boston", "Atlanta", "Denver", "Den"};
    int team = 3;
    for (const char* city : cities) {
      TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
      t.InLeague = 1;
      t.City = FixedText(city, 20);
      // RealTotals[0] holds the team's own totals, shown as kind "O", and RealTotals[1] those
      // shown as kind "D". Stats and Wins belong to the replay line.
      t.RealTotals[0].FieldGoalsAttempted = 7000;
      t.RealTotals[0].FieldGoalsMade = 3000;
      t.Stats[0].FieldGoalsAttempted = 500;
      t.RealWins = 40;
      t.Wins = 10;
      // The five teams get the numbers 3, 103, 203, 303 and 403, spread out so that a table index
      // cannot be mistaken for a place in the list.
      team += 100;
    }
    league.TeamTable[50].City = FixedText("Zzz", 20);  // not in use
  }
  TeamRecord& T(int team) { return league.TeamTable[static_cast<std::size_t>(team)]; }
};

TEST(RosterEditingTest, TeamStatsListEveryTeamInUseByCity) {
  TeamFixture f;
  // Byte order: upper case first, a shorter name before one it begins; the two Denvers come in
  // the order of the exchange loop.
  EXPECT_EQ(TeamStatsTeams(f.league), (std::vector<int>{203, 403, 303, 3, 103}));
  League big;
  for (int t = 1; t <= 720; ++t) {
    big.TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
    // The names run from "City999" for team 1 down to "City280" for team 720. They all have three
    // digits, so byte order is number order and the sorted list is exactly reversed.
    big.TeamTable[static_cast<std::size_t>(t)].City = FixedText("City" + std::to_string(1000 - t), 20);
  }
  const auto all = TeamStatsTeams(big);
  ASSERT_EQ(all.size(), 720u);
  EXPECT_EQ(all.front(), 720);
  EXPECT_EQ(all.back(), 1);
  EXPECT_TRUE(TeamStatsTeams(League{}).empty());
}

TEST(RosterEditingTest, TeamStatsGridShowsTheLineAndKind) {
  TeamFixture f;
  const auto teams = TeamStatsTeams(f.league);
  f.T(3).RealTotals[1].FieldGoalsAttempted = 6500;
  const EditGrid real = TeamStatsGrid(f.league, teams, 1, "O");
  ASSERT_EQ(real.columns(), 16);
  EXPECT_EQ(real.cells[0][14], " Wins");
  // Rows 3 and 4 are both Denver, teams 303 and 3. Row 4 is therefore team 3, whose records the
  // test changes.
  EXPECT_EQ(real.cells[3][0], "Denver");
  EXPECT_EQ(real.cells[4][1], "7000");
  EXPECT_EQ(real.cells[4][14], "40");
  EXPECT_EQ(TeamStatsGrid(f.league, teams, 1, "D").cells[4][1], "6500");
  EXPECT_EQ(TeamStatsGrid(f.league, teams, 1, "D").cells[4][14], "40");  // wins under both kinds
  EXPECT_EQ(TeamStatsGrid(f.league, teams, 2, "O").cells[4][1], "500");
  EXPECT_EQ(TeamStatsGrid(f.league, teams, 2, "O").cells[4][14], "10");
  EXPECT_EQ(TeamStatsGrid(f.league, teams, 0, "O").cells[4][1], "");
  EXPECT_EQ(TeamStatsTitle(1), "Modify REAL Team Stats");
  EXPECT_EQ(TeamStatsTitle(2), "Modify REPLAY Team Stats");
}

TEST(RosterEditingTest, TeamStatsSaveTestsMadeCountsWinsAndTheFieldRange) {
  // A made count must be strictly below the attempts: with 7000 attempts, 6999 is stored and 7000
  // refused. This differs from the player grid, where an equal count is accepted and a larger one
  // lowered. Wins and losses must stay within 0 to 99, and the attempts are held to the range of
  // their field, so 32767 passes.
  struct Case {
    const char* name;
    int editLine;
    int column;
    const char* text;
    int stored;
    bool refused;
  } cases[] = {
      {"FGM equal to FGA", 1, 2, "7000", 3000, true},
      {"FGM one below", 1, 2, "6999", 6999, false},
      {"wins 100", 1, 14, "100", 40, true},
      {"wins 99", 1, 14, "99", 99, false},
      {"negative wins", 1, 14, "-1", 40, true},
      {"replay wins", 2, 14, "55", 55, false},
      {"replay losses 100", 2, 15, "100", 0, true},
      {"FGA without a test", 1, 1, "32767", 32767, false},
      {"FGA past the field", 1, 1, "40000", 7000, true},
      {"negative count", 1, 9, "-5", 0, true},
      {"half to even", 1, 9, "2.5", 2, false},
  };
  for (const Case& c : cases) {
    TeamFixture f;
    const auto teams = TeamStatsTeams(f.league);
    EditGrid g = With(TeamStatsGrid(f.league, teams, c.editLine, "O"), 4, c.column, c.text);
    const auto refused = SaveTeamStats(f.league, teams, c.editLine, "O", g);
    TeamRecord& t = f.T(3);
    int value = 0;
    if (c.editLine == 1) {
      // Indexed by grid column; the zeros fill columns that no real-line case edits.
      const int fields[] = {0, t.RealTotals[0].FieldGoalsAttempted, t.RealTotals[0].FieldGoalsMade, 0, 0, 0, 0, 0, 0,
                            t.RealTotals[0].Assists, 0, 0, 0, 0, t.RealWins, t.RealLosses};
      value = fields[c.column];
    } else {
      value = c.column == 14 ? t.Wins : t.Losses;
    }
    EXPECT_EQ(value, c.stored) << c.name;
    ASSERT_EQ(refused.size(), c.refused ? 1u : 0u) << c.name;
    if (c.refused) {
      EXPECT_EQ(refused[0].who, "Denver") << c.name;
    }
  }
}

TEST(RosterEditingTest, TeamStatsMadeCountsUseTheAttemptsJustStored) {
  TeamFixture f;
  const auto teams = TeamStatsTeams(f.league);
  EditGrid g = TeamStatsGrid(f.league, teams, 1, "D");
  // Columns are stored from left to right, so the made count 99 is tested against the new 100
  // attempts and not the old 0. Offensive rebounds 40 equal the 40 rebounds just stored and are
  // refused.
  g = With(g, 4, 1, "100");
  g = With(g, 4, 2, "99");
  g = With(g, 4, 7, "40");
  g = With(g, 4, 8, "40");
  const auto refused = SaveTeamStats(f.league, teams, 1, "D", g);
  EXPECT_EQ(f.T(3).RealTotals[1].FieldGoalsMade, 99);
  EXPECT_EQ(f.T(3).RealTotals[1].OffensiveRebounds, 0);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].caption, "Off");
  EXPECT_EQ(f.T(3).RealTotals[0].FieldGoalsMade, 3000);  // the own totals are not touched
  // An untouched grid of a team with 0 attempts and 0 made tells nothing.
  EXPECT_TRUE(SaveTeamStats(f.league, teams, 1, "D", TeamStatsGrid(f.league, teams, 1, "D")).empty());
  EXPECT_TRUE(SaveTeamStats(f.league, teams, 0, "D", g).empty());
  // Attempts refused: the made count is tested against the attempts the record kept.
  EditGrid own = TeamStatsGrid(f.league, teams, 1, "O");
  own = With(own, 4, 1, "-5");
  own = With(own, 4, 2, "100");
  EXPECT_EQ(SaveTeamStats(f.league, teams, 1, "O", own).size(), 1u);
  EXPECT_EQ(f.T(3).RealTotals[0].FieldGoalsAttempted, 7000);
  EXPECT_EQ(f.T(3).RealTotals[0].FieldGoalsMade, 100);
}

TEST(RosterEditingTest, OpenersCheckTheirRequirements) {
  // The number of rows decides whether the roster has players, and the selection must be a slot
  // from 1 to 30 where a highlighted player is needed. EDITGENERAL with one row opens without a
  // selection, and REALTEAMSTATS opens even with no rows.
  struct Case {
    const char* control;
    int rows;
    int selected;
    const char* text;
    const char* title;
  } cases[] = {
      {"EDITGENERAL", 0, 3, "This team doesn't have any players!", "No Players"},
      {"EDITSTATS", 0, 0, "This team doesn't have any players!", "No Players"},
      {"POSITIONS", 0, 0, "There are no players here!", ""},
      {"ModifyPlayerMenu", 5, 0, "You must highlight a player!", ""},
      {"ModifyPlayerMenu", 5, 31, "You must highlight a player!", ""},
      {"ModifyPlayerMenu", 5, 30, nullptr, nullptr},
      {"EDITGENERAL", 1, 0, nullptr, nullptr},
      {"REALTEAMSTATS", 0, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const RosterOpener* o = FindRosterOpener(c.control);
    // Stops here when the name is unknown, since the pointer is dereferenced below.
    ASSERT_NE(o, nullptr) << c.control;
    const auto refusal = CheckRosterOpener(*o, c.rows, c.selected);
    // A null text in the table means that no refusal is expected.
    ASSERT_EQ(refusal.has_value(), c.text != nullptr) << c.control;
    if (refusal) {
      EXPECT_EQ(refusal->text, c.text);
      EXPECT_EQ(refusal->title, c.title);
    }
  }
  EXPECT_EQ(FindRosterOpener("nothing"), nullptr);
  for (const char* built : {"DEFAULTRATINGS", "EDITGENERAL", "EDITSTATS", "POSITIONS", "REALTEAMSTATS",
                            "PLAYERPHOTOSMENU", "PLAYERRATINGSMENU", "GamePlanMenu2", "MODIFYTEAMMENU",
                            "ModifyPlayerMenu", "DailyLineupsMenu", "PlayerUsageCommand", "PrintPlayerCards",
                            "CardCommand"})
    EXPECT_TRUE(FindRosterOpener(built)->built) << built;
  EXPECT_TRUE(FindRosterOpener("ModifyPlayerMenu")->warnsRosterChange);
  EXPECT_TRUE(FindRosterOpener("GamePlanMenu2")->writesGamePlan);
  EXPECT_TRUE(FindRosterOpener("REALTEAMSTATS")->keepsTeam);
}

}  // namespace
