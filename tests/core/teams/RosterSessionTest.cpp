/*
 * Drives a RosterSession the way the roster window would, by clicks, menu commands, OK and Close,
 * and checks the players' records, the drawn grids and the messages. Most tests use
 * RosterSessionFixture, which builds a team of six in memory and opens it as from the game screen;
 * ScriptedPrompt gives the answers and records what was said. The session, the prompt and the
 * RosterSession share one state, so a test may alter a record directly and read the result back
 * through the window. The last two tests work on league files and read them again through a second
 * session.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>

#include "session/Session.h"
#include "data/Paths.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "teams/RosterSession.h"
#include "support/TestLeague.h"

using namespace zo;

namespace {

// Answers questions from a script and keeps every text shown; a question the script did not
// expect fails the test.
struct ScriptedPrompt : RosterPrompt {
  std::deque<bool> answers;
  // `titles` takes the titles of questions and messages in one sequence, so its places match
  // `asked` or `told` only while a test has just one of the two kinds.
  std::vector<std::string> asked, told, titles;
  bool Ask(const std::string& text, const std::string& title, bool critical) override {
    asked.push_back(text);
    titles.push_back(title + (critical ? " (critical)" : ""));
    // The failure is recorded without stopping the test, and the question is then answered with
    // No.
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    told.push_back(text);
    titles.push_back(title);
    kinds.push_back(kind);
  }
  std::vector<MessageKind> kinds;  // of `told`
};

struct RosterSessionFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& s = *owned;
  ScriptedPrompt prompt;
  // Declared last so that it is destroyed first, while the session and the prompt it was given
  // still exist.
  std::unique_ptr<RosterSession> roster;

  RosterSessionFixture() {
    League& L = s.league;
    L.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    L.RulesRecord.ThreePointShot = 1;
    L.RulesRecord.MinutesPerPeriod = 12;
    L.RulesRecord.OvertimeMinutes = 5;
    // With four periods of 12 minutes, period 5 is the first overtime. The game clock counts
    // tenths of a second, so 12 * 600 below is the start of a period.
    L.RulesRecord.PeriodsPerGame = 4;
    L.ScoresTable.resize(1);
    L.ScheduleTable.resize(1);
    TeamRecord& t = L.TeamTable[1];
    t.InLeague = 1;
    t.City = "Chicago";
    t.Nickname = "Bulls";
    t.SeasonYear = 2010;
    t.TeamType = "P";
    t.Sex = "M";
    s.settings.SettingsRecord.RosterShowAllPlayers = 1;
    // Column 1 in ascending order for every tab.
    s.settings.SettingsRecord.RosterSortColumn.fill(1);
    s.settings.SettingsRecord.RosterSortOrder.fill(1);
    // 99 marks a tip as already shown. Without it each opening would add a message and upset the
    // tests that count `told`.
    s.settings.SettingsRecord.PositionTipMarker = 99;
    s.settings.SettingsRecord.ModifyTeamTipMarker = 99;
    for (int slot = 1; slot <= 6; ++slot) {
      PlayerRecord& p = s.Rosters[1][slot];
      p.TeamNumber = 1;
      p.LastName = "Player" + std::to_string(slot);
      p.FirstName = "A";
      p.ShortName = "Short" + std::to_string(slot);
      p.SeasonYear = 2010;
      p.Sex = "M";
      // Slots 1 to 5 get positions 1 to 5 and slot 6 gets 1 again, from 1 + 5 % 5.
      p.PrimaryPosition = static_cast<std::uint8_t>(1 + (slot - 1) % 5);
    }
  }

  // Opened as from the game screen, so nothing is loaded from files.
  RosterSession& OpenInMemory(int side = 1) {
    s.SideTeams[static_cast<std::size_t>(side)] = 1;
    // The players are set up in block 1, so another side needs its own copy of them.
    if (side != 1) s.Rosters[static_cast<std::size_t>(side)] = s.Rosters[1];
    // Replaces the session of an earlier call, which leaves any reference that call returned
    // dangling. Tests that open again in a loop take the new reference every time.
    roster = std::make_unique<RosterSession>(s, prompt, RosterOpening{side, 1, true});
    roster->Open();
    return *roster;
  }
  PlayerRecord& P(int slot) { return s.Rosters[1][slot]; }
  // Highlights the player of `slot` by clicking his row.
  void Highlight(int slot) {
    const RosterView& v = roster->view();
    for (std::size_t r = 0; r < v.rows.size(); ++r)
      if (v.rows[r].slot == slot) roster->ClickRow(static_cast<int>(r));
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(roster->selectedSlot(), slot);
  }
};

// DepthChart holds one value per position: 6 for "Starters", 5 for "Sub-1", 4 for "Sub-2", that is
// 7 less the grid's column. A double-click arrives as a click, which empties the cell, followed by
// the double-click, which enters the highlighted player, so the tests send both in that order.
TEST_F(RosterSessionFixture, DepthChartClicks) {
  RosterSession& r = OpenInMemory();
  P(2).DepthChart[4] = 4;  // holds "Sub-2" of "Center"
  P(2).DepthChart[0] = 4;  // and "Sub-2" of "Point Guard"
  Highlight(1);
  r.ClickDepth(5, 3);
  r.DoubleClickDepth(5, 3);
  EXPECT_EQ(P(1).DepthChart[4], 4);
  // The former holder loses this cell alone; his entry at the other position stays.
  EXPECT_EQ(P(2).DepthChart[4], 0);
  EXPECT_EQ(P(2).DepthChart[0], 4);
  EXPECT_EQ(r.DepthGrid().cells[5][3], "Short1");
  EXPECT_EQ(r.DepthGrid().cells[1][3], "Short2");
  EXPECT_EQ(r.DepthGrid().cells[0][1], "Starters");
  EXPECT_EQ(r.DepthGrid().cells[5][0], "Center");
  // Starters, then Sub-1 of "Point Guard": only Sub-1 is left.
  for (int c : {1, 2}) {
    // A player has one value per position, so entering him as "Sub-1" overwrites the 6 he got as a
    // starter, and the starter's cell becomes empty.
    r.ClickDepth(1, c);
    r.DoubleClickDepth(1, c);
  }
  EXPECT_EQ(P(1).DepthChart[0], 5);
  EXPECT_EQ(r.DepthGrid().cells[1][1], "");
  EXPECT_EQ(r.DepthGrid().cells[1][2], "Short1");
  // The highlight stays after the loops; a single click only empties.
  EXPECT_EQ(r.selectedSlot(), 1);
  r.ClickDepth(1, 2);
  EXPECT_EQ(P(1).DepthChart[0], 0);
}

TEST_F(RosterSessionFixture, DepthAndLineupPrefixes) {
  RosterSession& r = OpenInMemory();
  // Makes player n the starter at position n, so that rows 1 to 4 show one prefix case each.
  for (int slot = 1; slot <= 4; ++slot) P(slot).DepthChart[static_cast<std::size_t>(slot - 1)] = 6;
  s.Rosters[1].InactivePlayerFlags[1] = 1;
  s.Rosters[1].InactivePlayerFlags[2] = 1;
  P(2).InactiveStatus = 99;
  s.Rosters[1].InactivePlayerFlags[3] = 1;
  P(3).InactiveStatus = 99;
  P(3).InjuryReturnMonth = 4;
  const DepthGridView g = r.DepthGrid();
  // The inactive flag alone gives "NA-", status 99 with it gives "IA-", and a return month on top
  // of both gives "Inj-". Player 4 has no flag and no prefix.
  EXPECT_EQ(g.cells[1][1], "NA-Short1");
  EXPECT_EQ(g.cells[2][1], "IA-Short2");
  EXPECT_EQ(g.cells[3][1], "Inj-Short3");
  EXPECT_EQ(g.cells[4][1], "Short4");
}

TEST_F(RosterSessionFixture, SituationalLineups) {
  RosterSession& r = OpenInMemory();
  // SpecialLineups is indexed by lineup and holds the position, the reverse of the depth chart.
  // Index 2 with value 4 is therefore row 4, column 3.
  P(4).SpecialLineups[2] = 4;
  EXPECT_EQ(r.LineupGrid().cells[4][3], "Short4");
  EXPECT_EQ(r.LineupGrid().cells[0][3], "Three Point");
  EXPECT_EQ(r.LineupGrid().cells[4][0], "Power Forward");
  // Without a highlighted player the double-click asks for one, and the click's emptying stays.
  r.ClickLineup(4, 3);
  r.DoubleClickLineup(4, 3);
  EXPECT_EQ(P(4).SpecialLineups[2], 0);
  ASSERT_EQ(prompt.told.size(), 1u);
  EXPECT_EQ(prompt.told[0], "Please highlight a player to enter!");
  Highlight(5);
  r.ClickLineup(2, 7);
  r.DoubleClickLineup(2, 7);
  EXPECT_EQ(P(5).SpecialLineups[6], 2);
  EXPECT_EQ(r.LineupGrid().cells[2][7], "Short5");
  // "Clear Lineups" clears the three lineups the grid never shows as well.
  P(6).SpecialLineups[7] = 1;
  P(6).SpecialLineups[9] = 5;
  r.ClearLineups();
  // Ten lineups are stored while the grid has seven columns, so the loop reads the records and not
  // the grid.
  for (int slot = 1; slot <= 6; ++slot)
    for (int k = 0; k < 10; ++k) EXPECT_EQ(P(slot).SpecialLineups[static_cast<std::size_t>(k)], 0);
}

// A press fills as many minutes as the cycle says, starting at the pressed one and stopping at the
// end of the period. Minute 10 with a cycle of 6 would reach 15, but a period of 12 minutes leaves
// 10, 11 and 12.
TEST_F(RosterSessionFixture, RotationCycleAndPeriodLengths) {
  struct Case {
    const char* name;
    int periods, minutes, overtime, period, press, cycle;
    std::vector<int> filled;   // minutes given to the player
    std::vector<int> hyphens;  // minutes shown as hyphens
  };
  const Case cases[] = {
      {"cycle 6 at minute 10 of 12", 4, 12, 5, 1, 10, 6, {10, 11, 12}, {13, 14, 15, 16, 17, 18, 19, 20}},
      {"overtime of 5 minutes", 4, 12, 5, 5, 3, 6, {3, 4, 5}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {"third period of a league of halves", 2, 20, 5, 3, 1, 2, {1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {"first half", 2, 20, 5, 1, 19, 12, {19, 20}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    s.league.RulesRecord.MinutesPerPeriod = static_cast<std::uint8_t>(c.minutes);
    s.league.RulesRecord.OvertimeMinutes = static_cast<std::uint8_t>(c.overtime);
    // The cases share one player, so the minutes filled by the case before must go first.
    for (auto& m : P(1).RotationGrid) m.fill(0);
    RosterSession& r = OpenInMemory();
    Highlight(1);
    // Period and cycle are state of the window and must be set before the press that uses them.
    r.SelectRotationPeriod(c.period);
    r.SetMinuteCycle(c.cycle);
    r.PressRotation(c.press, 1, RotationButton::Left);
    std::vector<int> filled, hyphens;
    const RotationGridView g = r.RotationGrid();
    for (int m = 1; m <= 20; ++m) {
      // Stored minutes count from 0 and grid rows from 1. Storage and display are compared
      // separately because they can differ: period 3 in the league of halves stores minutes 1 and
      // 2 while the grid draws hyphens there.
      if (P(1).RotationGrid[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(c.period - 1)] == 1) filled.push_back(m);
      if (g.cells[static_cast<std::size_t>(m)][1] == std::string(99, '-')) hyphens.push_back(m);
    }
    EXPECT_EQ(filled, c.filled);
    EXPECT_EQ(hyphens, c.hyphens);
  }
}

TEST_F(RosterSessionFixture, RotationEntriesMoveAndClear) {
  RosterSession& r = OpenInMemory();
  r.SetMinuteCycle(1);
  // Position 3 is listed for both players, and position 1 for player 3, so the first presses raise
  // no question. The empty answer script would turn one into a failure.
  P(2).PrimaryPosition = 3;
  P(3).PrimaryPosition = 1;
  P(3).SecondaryPosition = 3;
  Highlight(2);
  r.PressRotation(4, 3, RotationButton::Left);
  Highlight(3);
  r.PressRotation(4, 3, RotationButton::Left);  // takes "   F" of minute 4 from the other player
  EXPECT_EQ(P(2).RotationGrid[3][0], 0);
  EXPECT_EQ(P(3).RotationGrid[3][0], 3);
  // The grid stores one position per player and minute, so entering the new one frees the old cell
  // without a separate clearing step.
  r.PressRotation(4, 1, RotationButton::Left);  // moves him to "  PG"
  EXPECT_EQ(P(3).RotationGrid[3][0], 1);
  EXPECT_EQ(r.RotationGrid().cells[4][3], "");
  EXPECT_EQ(r.RotationGrid().cells[4][1], "Short3");
  // A right press clears one cell whatever the cycle.
  r.SetMinuteCycle(12);
  // The cycle of 12 writes position 1 into the whole first period, which lets the right press show
  // that it empties minute 2 and no other.
  r.PressRotation(1, 1, RotationButton::Left);
  r.PressRotation(2, 1, RotationButton::Right);
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(P(3).RotationGrid[static_cast<std::size_t>(m - 1)][0], m == 2 ? 0 : 1) << m;
  // Out of position: No changes nothing, Yes places him.
  prompt.answers = {false, true};
  // Position 5 is neither his primary nor his secondary one, hence the question.
  r.PressRotation(1, 5, RotationButton::Left);
  EXPECT_EQ(P(3).RotationGrid[0][0], 1);
  ASSERT_EQ(prompt.asked.size(), 1u);
  EXPECT_EQ(prompt.asked[0], "Play Short3 out of position?");
  r.PressRotation(1, 5, RotationButton::Left);
  EXPECT_EQ(P(3).RotationGrid[0][0], 5);
  EXPECT_TRUE(prompt.told.empty());
  // In a game each entry says it is not saved.
  s.game.GameSessionOpen = true;
  // Position 1 is his own, so the message about saving is the only thing the prompt receives.
  r.PressRotation(1, 1, RotationButton::Left);
  ASSERT_EQ(prompt.told.size(), 1u);
  EXPECT_EQ(prompt.told[0], "Rotation changes made during a game are not saved.");
}

TEST_F(RosterSessionFixture, RotationOptions) {
  RosterSession& r = OpenInMemory();
  P(1).RotationGrid[0][0] = 1;
  P(2).RotationGrid[5][0] = 2;
  // Minute 8 is taken in period 2 and free in period 1. Copying must therefore overwrite the
  // period and not merge into it: this entry ends as 0.
  P(2).RotationGrid[7][1] = 4;
  r.SelectRotationPeriod(2);
  r.RotationOption(1, 0);  // "Copy 1st Period"
  EXPECT_EQ(P(1).RotationGrid[0][1], 1);
  EXPECT_EQ(P(2).RotationGrid[5][1], 2);
  EXPECT_EQ(P(2).RotationGrid[7][1], 0);
  // The second argument is the highlighted position, with 0 for none. Option 6 then changes
  // nothing and says why.
  r.RotationOption(6, 0);  // "Clear Position" without a position
  ASSERT_EQ(prompt.told.size(), 1u);
  EXPECT_EQ(prompt.told[0], "You must highlight a specific position!");
  EXPECT_EQ(P(2).RotationGrid[5][1], 2);
  // Clears position 2 for the selected period; the entry at position 1 stays.
  r.RotationOption(6, 2);
  EXPECT_EQ(P(2).RotationGrid[5][1], 0);
  EXPECT_EQ(P(1).RotationGrid[0][1], 1);
  r.RotationOption(7, 0);  // "Clear Period"
  EXPECT_EQ(P(1).RotationGrid[0][1], 0);
  EXPECT_EQ(P(1).RotationGrid[0][0], 1);
  // Clearing the whole grid asks first: No leaves period 1 as it was, Yes empties it.
  prompt.answers = {false, true};
  r.RotationOption(0, 0);
  EXPECT_EQ(P(1).RotationGrid[0][0], 1);
  r.RotationOption(0, 0);
  EXPECT_EQ(P(1).RotationGrid[0][0], 0);
  EXPECT_EQ(prompt.asked, (std::vector<std::string>{"Clear Rotation Grid?", "Clear Rotation Grid?"}));
  EXPECT_TRUE(r.Menus().computerRotation);  // outside a game
}

TEST_F(RosterSessionFixture, HeaderSortPerTab) {
  s.settings.SettingsRecord.RosterSortColumn.fill(0);  // roster order while opening
  RosterSession& r = OpenInMemory();
  s.settings.SettingsRecord.RosterSortColumn.fill(1);
  s.settings.SettingsRecord.RosterSortOrder.fill(1);
  // Renamed after the opening, so the redraw has to read the records again.
  P(1).LastName = "Baker";
  P(2).LastName = "Able";
  P(3).LastName = "Cole";
  r.Redraw();
  Highlight(2);
  // A fresh tab stands at column 1, ascending: the first click there sorts descending.
  r.ClickHeader(1);
  EXPECT_EQ(s.settings.SettingsRecord.RosterSortOrder[0], 2);
  // Sorting moves the rows, and the highlight is dropped with it.
  EXPECT_EQ(r.selectedSlot(), 0);
  // A click on another column starts ascending, and a second click on the same one reverses the
  // order.
  r.ClickHeader(2);
  EXPECT_EQ(s.settings.SettingsRecord.RosterSortColumn[0], 2);
  EXPECT_EQ(s.settings.SettingsRecord.RosterSortOrder[0], 1);
  EXPECT_EQ(std::vector<int>(r.view().RosterRowSlots.begin(), r.view().RosterRowSlots.begin() + 3),
            (std::vector<int>{2, 1, 3}));
  r.ClickHeader(2);
  EXPECT_EQ(r.view().RosterRowSlots.front(), 6);  // Player6 sorts last ascending
  // The top row now holds the player the map names.
  r.ClickRow(0);
  EXPECT_EQ(r.selectedSlot(), r.view().RosterRowSlots[0]);
  // Another tab keeps its own.
  EXPECT_EQ(s.settings.SettingsRecord.RosterSortColumn[2], 1);
  EXPECT_EQ(s.settings.SettingsRecord.RosterSortOrder[2], 1);
}

TEST_F(RosterSessionFixture, HeaderSortOfHeightByInches) {
  RosterSession& r = OpenInMemory();
  // Entry 0 is a filler, as slots count from 1. Sorted as text "6-10" would come before "6-9"; by
  // inches 82 comes after 81.
  const int height[][2] = {{0, 0}, {6, 10}, {6, 9}, {0, 0}, {7, 0}, {5, 11}, {6, 0}};
  for (int slot = 1; slot <= 6; ++slot) {
    P(slot).HeightFeet = static_cast<std::uint8_t>(height[slot][0]);
    P(slot).HeightInches = static_cast<std::uint8_t>(height[slot][1]);
  }
  r.Redraw();
  r.ClickHeader(5);  // "Ht" on the Real tab: ascending by total inches, no height first
  EXPECT_EQ(r.view().RosterRowSlots, (std::vector<int>{3, 5, 6, 2, 1, 4}));
  std::vector<std::string> texts;
  for (const RosterRow& row : r.view().rows) texts.push_back(row.cells[5].text);
  EXPECT_EQ(texts, (std::vector<std::string>{"", "5-11", "6-0", "6-9", "6-10", "7-0"}));
}

TEST_F(RosterSessionFixture, HeaderSortOfSalaryWritesItsOwnTexts) {
  RosterSession& r = OpenInMemory();
  // Salaries are stored in thousands. The cell is the grouped number followed by ",000", so 20000
  // reads "20,000,000", and a salary of 0 leaves just "000".
  const int salaries[] = {0, 1500, 0, 20000, 900, 3, 7};
  for (int slot = 1; slot <= 6; ++slot) P(slot).Salary = salaries[slot];
  // The column is given the "Salary" caption here; the header click acts on any caption.
  RosterView& v = const_cast<RosterView&>(r.view());
  v.columns[4].caption = "Salary";
  // The first click on this column sorts ascending and the second descending, which puts the 20000
  // of slot 3 on top and the 0 of slot 2 at the bottom.
  r.ClickHeader(4);
  r.ClickHeader(4);
  EXPECT_EQ(v.RosterRowSlots, (std::vector<int>{3, 1, 4, 6, 5, 2}));
  EXPECT_EQ(v.rows[0].cells[4].text, "20,000,000");
  EXPECT_EQ(v.rows[5].cells[4].text, "000");
  EXPECT_EQ(v.rows[4].cells[4].text, "3,000");
}

TEST_F(RosterSessionFixture, OkRosterLimitTexts) {
  // Six players and eleven copies make 17 on the roster, 16 of them active once slot 17 is
  // injured. Limits of 12 and 15 are then exceeded by 4 and 2.
  for (int slot = 7; slot <= 17; ++slot) s.Rosters[1][slot] = P(1);
  s.Rosters[1][17].InjuryReturnMonth = 3;  // counts on the roster, not as active
  struct Case {
    const char* name;
    int activeLimit, totalLimit;
    const char* mode;
    bool started;
    const char* text;  // empty: no question
  };
  // A limit of 0 is no limit. Having exactly as many players as the limit allows raises no
  // question.
  const Case cases[] = {
      {"active only", 12, 0, "L", false, "Chicago is 4 over the ACTIVE roster limit!\n\nContinue?"},
      {"both", 12, 15, "L", false,
       "Chicago is 2 over the TOTAL roster limit!\n\nChicago is 4 over the ACTIVE roster limit!\n\nContinue?"},
      {"total limit met", 0, 17, "L", false, ""},
      {"exhibition", 12, 15, "E", false, ""},
      {"after the first play", 12, 15, "L", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.league.RulesRecord.ActiveRosterLimit = static_cast<std::uint8_t>(c.activeLimit);
    s.league.RulesRecord.MaxRosterLimit = static_cast<std::uint8_t>(c.totalLimit);
    s.game.GameSessionOpen = true;
    s.game.GameMode = c.mode;
    s.game.Period = 1;
    // 7200 tenths is the untouched clock of period 1; 7000 means that play has begun, and the
    // limits are no longer checked.
    s.game.GameClock = static_cast<std::int16_t>(c.started ? 7000 : 12 * 600);
    RosterSession& r = OpenInMemory();
    // The prompt lives through all the cases, so the texts of the one before must go or the counts
    // below would be wrong.
    prompt.asked.clear();
    prompt.titles.clear();
    if (*c.text) {
      prompt.answers = {false, true};
      EXPECT_FALSE(r.Ok());  // No keeps the window open
      EXPECT_TRUE(r.Ok());
      ASSERT_EQ(prompt.asked.size(), 2u);
      EXPECT_EQ(prompt.asked[0], c.text);
      EXPECT_EQ(prompt.titles[0], "Continue? (critical)");
    } else {
      EXPECT_TRUE(r.Ok());
      EXPECT_TRUE(prompt.asked.empty());
    }
  }
}

// An internet client's OK sends its rotation plan (once its changes are stored), and only
// while a game of the session is open; a refused OK sends nothing.
TEST_F(RosterSessionFixture, OkSendsTheClientsRotationPlanInAnOpenGame) {
  struct Case {
    const char* name;
    bool client, gameOpen, refused;
    int sends;
  };
  const Case cases[] = {{"client in a game", true, true, false, 1},
                        {"client between games", true, false, false, 0},
                        {"no session", false, true, false, 0},
                        {"the OK refused", true, true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.app.InternetClient = c.client;
    s.game.GameSessionOpen = c.gameOpen;
    s.game.GameMode = "L";
    s.game.Period = 1;
    s.game.GameClock = 12 * 600;
    // Six players against a limit of 3 make OK ask, and the scripted No refuses it. With 0 nothing
    // is asked and the answer stays unused.
    s.league.RulesRecord.ActiveRosterLimit = c.refused ? 3 : 0;
    s.league.RulesRecord.MaxRosterLimit = 0;
    int sends = 0;
    // Starts at a value the grid is not given here, so an entry of 0 could be told from a callback
    // that never ran.
    int gridSeen = -1;
    // Reads the grid inside the callback, so the test sees what the plan held at the moment of
    // sending.
    s.app.SendRotation = [&](Session& session) {
      ++sends;
      gridSeen = session.Rosters[1][2].RotationGrid[0][0];
    };
    RosterSession& r = OpenInMemory();
    r.ClearDepth();
    P(2).RotationGrid[0][0] = 4;
    prompt.answers = {false};
    r.Ok();
    EXPECT_EQ(sends, c.sends);
    if (c.sends) { EXPECT_EQ(gridSeen, 4); }
  }
  // The callback refers to variables of the loop that no longer exist, so it is taken out of the
  // session.
  s.app.SendRotation = nullptr;
  s.app.InternetClient = false;
}

TEST_F(RosterSessionFixture, ActiveInactiveTwiceRestoresHim) {
  s.game.GameSessionOpen = true;
  s.game.GameMode = "L";
  s.game.Period = 1;
  s.game.GameClock = 12 * 600;
  RosterSession& r = OpenInMemory();
  // The court lineup holds slot numbers. Player 2 is on the court, so making him inactive must
  // take him out of the lineup as well.
  s.game.Side(1).OnCourtLineups[3] = 2;
  r.ToggleActive();
  ASSERT_EQ(prompt.told, (std::vector<std::string>{"You must highlight a player!"}));
  Highlight(2);
  r.ToggleActive();
  EXPECT_EQ(P(2).InactiveStatus, 99);
  EXPECT_EQ(s.Rosters[1].InactivePlayerFlags[2], 1);
  EXPECT_EQ(s.game.Side(1).OnCourtLineups[3], 0);
  EXPECT_EQ(r.selectedSlot(), 0);
  EXPECT_EQ(r.view().header.players.substr(0, 19), "6 Players, 5 Active");
  // The toggle dropped the highlight, so he has to be chosen again before the second one.
  Highlight(2);
  r.ToggleActive();
  EXPECT_EQ(P(2).InactiveStatus, 0);
  EXPECT_EQ(s.Rosters[1].InactivePlayerFlags[2], 0);
  EXPECT_EQ(r.view().header.players.substr(0, 19), "6 Players, 6 Active");
}

TEST_F(RosterSessionFixture, MenusInAndOutOfAGame) {
  RosterSession& r = OpenInMemory();
  RosterMenus m = r.Menus();
  EXPECT_TRUE(m.playerEdits);
  EXPECT_TRUE(m.activeInactive);
  EXPECT_FALSE(m.teamList);  // opened from the game screen
  s.game.GameSessionOpen = true;
  s.game.Period = 1;
  // 5000 is below the 7200 of a full period, so the first period is under way. Player edits and
  // the active switch are closed then, while the player menu stays open.
  s.game.GameClock = 5000;
  s.game.GameStarted = true;
  m = r.Menus();
  EXPECT_TRUE(m.playerMenu);
  EXPECT_FALSE(m.playerEdits);
  EXPECT_FALSE(m.activeInactive);
  EXPECT_FALSE(m.playerUsage);
  // The clock is still 5000; the period alone opens the active switch again.
  s.game.Period = 2;
  EXPECT_TRUE(r.Menus().activeInactive);
  // The general manager toggles from any value other than 1 to 1.
  s.league.GamePlans[1].ComputerGm = 7;
  r.ToggleComputerGm();
  EXPECT_EQ(s.league.GamePlans[1].ComputerGm, 1);
  EXPECT_TRUE(r.Menus().computerGmChecked);
  r.ToggleComputerGm();
  EXPECT_EQ(s.league.GamePlans[1].ComputerGm, 0);
}

TEST_F(RosterSessionFixture, TipsOnTheFirstAndSecondOpening) {
  // 0 means not yet shown. The first opening gives the position tip, the second the one about
  // modifying the team, and the third gives none.
  s.settings.SettingsRecord.PositionTipMarker = 0;
  s.settings.SettingsRecord.ModifyTeamTipMarker = 0;
  OpenInMemory();
  OpenInMemory();
  OpenInMemory();
  EXPECT_EQ(prompt.told,
            (std::vector<std::string>{
                "Players are most effective when playing at their PRIMARY position?",
                "You can modify team characteristics such as colors, fonts, and logos via the modify team screen."}));
  EXPECT_EQ(prompt.titles, (std::vector<std::string>{"Did you know?", "Did you know?"}));
  // Both markers are on disk.
  Session other;
  // A second session reads the setup from disk, so the values seen are the ones written and not
  // those in the first session's memory.
  LoadSetup(other);
  EXPECT_EQ(other.settings.SettingsRecord.PositionTipMarker, 99);
  EXPECT_EQ(other.settings.SettingsRecord.ModifyTeamTipMarker, 99);
}

TEST_F(RosterSessionFixture, TabKeptAndResetWhenOutOfRange) {
  s.settings.SettingsRecord.RosterSortMarker = 123;  // as a loaded settings record holds them
  s.settings.SettingsRecord.RosterShowAllMarker = 99;
  // 20 is outside the range of tabs, so the window opens on tab 0 instead of keeping it.
  s.settings.SettingsRecord.RosterTab = 20;
  RosterSession& r = OpenInMemory();
  EXPECT_EQ(r.tab(), 0);
  r.SelectTab(kRosterTabReplay);
  // The flagged player disappears from the list while "show all" is off, which leaves 5 of 6 rows.
  s.Rosters[1].InactivePlayerFlags[3] = 1;
  r.SetShowAllPlayers(false);
  EXPECT_EQ(r.view().rows.size(), 5u);
  r.SetShowAllPlayers(true);
  EXPECT_EQ(r.view().rows.size(), 6u);
  r.SetShowAllPlayers(false);
  Session other;
  // Neither OK nor Close was called: the tab and the "show all" switch are written as soon as they
  // change.
  LoadSetup(other);
  EXPECT_EQ(other.settings.SettingsRecord.RosterTab, kRosterTabReplay);
  EXPECT_EQ(other.settings.SettingsRecord.RosterShowAllPlayers, 0);
  r.SetShowAllPlayers(true);
  LoadSetup(other);
  EXPECT_EQ(other.settings.SettingsRecord.RosterShowAllPlayers, 1);
}

// Outside a game the team is loaded, and OK writes it back; from the game screen nothing is.
TEST(RosterSessionSave, OkSavesOutsideAGameOnly) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 2});
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  ScriptedPrompt prompt;
  s->settings.SettingsRecord.PositionTipMarker = 99;
  s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  const int team = league.teams[0];
  // Comparing the whole file before and after shows that an OK from the game screen writes nothing
  // into it.
  const std::string playersBefore = test::LeagueFileBytes(league, "ZOPLAYER");
  {
    RosterSession r(*s, prompt, {1, team, true});
    r.Open();
    // Changes the record in memory directly, so there is something that a wrong save would carry
    // into the file.
    s->Rosters[1][1].DepthChart = {0, 0, 0, 0, 0};
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(test::LeagueFileBytes(league, "ZOPLAYER"), playersBefore);
  }
  {
    RosterSession r(*s, prompt, {1, team, false});
    r.Open();
    r.ClickRow(0);
    // The first row depends on the sort order, so the slot is asked for and not assumed.
    const int slot = r.selectedSlot();
    r.ClearDepth();
    // Row 3, column 1 is the starter at position 3, stored as DepthChart[2] = 6. Clearing first
    // guarantees that position 1 reads 0 for him afterwards.
    r.DoubleClickDepth(3, 1);
    EXPECT_TRUE(r.Ok());
    auto fresh = std::make_unique<Session>();
    test::OpenTestLeague(*fresh, league);
    LoadTeams(fresh->league);
    LoadTeam(*fresh, 1, team);
    EXPECT_EQ(fresh->Rosters[1][slot].DepthChart[2], 6);
    EXPECT_EQ(fresh->Rosters[1][slot].DepthChart[0], 0);
  }
  EXPECT_TRUE(prompt.told.empty());
}

// A team change saves the team shown first; in a game the list does nothing. A save that is
// refused is told, and the window stays open with the changes in memory.
TEST(RosterSessionSave, TeamChangeAndARefusedSave) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 2});
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  ScriptedPrompt prompt;
  s->settings.SettingsRecord.PositionTipMarker = 99;
  s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  const int first = league.teams[0], second = league.teams[1];
  RosterSession r(*s, prompt, {1, first, false});
  r.Open();
  // Gives the first team a change that can be recognised in the file after the switch.
  r.ClearDepth();
  r.ChangeTeam(second);
  EXPECT_EQ(r.team(), second);
  EXPECT_EQ(s->SideTeams[1], second);
  {
    // The team is read from the files into a new session, because block 1 of the old one now holds
    // the second team.
    auto fresh = std::make_unique<Session>();
    test::OpenTestLeague(*fresh, league);
    LoadTeams(fresh->league);
    LoadTeam(*fresh, 1, first);
    for (int slot = 1; slot <= 30; ++slot)
      EXPECT_EQ(fresh->Rosters[1][slot].DepthChart, (std::array<std::uint8_t, 5>{})) << slot;
  }
  s->game.GameSessionOpen = true;
  // The result's `roster` is false when the list did nothing, and the team shown stays the same.
  EXPECT_FALSE(r.ChangeTeam(first).roster);
  EXPECT_EQ(r.team(), second);
  s->game.GameSessionOpen = false;

  const auto players = ResolveInFolder(league.folder, "ZOPLAYER");
  // Without write permission the players file cannot be saved, which brings about the refusal.
  std::filesystem::permissions(players, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                            std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  r.ClearDepth();
  EXPECT_FALSE(r.Ok());
  // Close asks before it gives up unsaved changes, and No keeps the window open.
  prompt.answers = {false};
  EXPECT_FALSE(r.Close());
  EXPECT_EQ(prompt.asked, (std::vector<std::string>{"Close the roster window without saving the team?"}));
  // OK and Close have each told the user once by now.
  ASSERT_EQ(prompt.told.size(), 2u);
  EXPECT_NE(prompt.told[0].find("could not be saved"), std::string::npos) << prompt.told[0];
  // With the permission back the same window can save, so the refusal has not used up the changes
  // or closed the session.
  std::filesystem::permissions(players, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_TRUE(r.Ok());
}

}  // namespace
