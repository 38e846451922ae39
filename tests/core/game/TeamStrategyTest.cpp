// The team strategy window without its window: the option lists and what a pick stores, the
// quick-foul poor shooter, Ok and its refusal, Computer and Clear Defense, the three grids (row
// order, hidden rows, click cycles) and the matchup lists with their locks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/plays/TeamStrategy.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;

// Side 1 (visitor, team 1) decides at a dead ball; both sides have 12 players, slots 1..5 on
// court at positions 1..5; zones and the three-point shot are legal.
struct StrategyFixture {
  // The order of these four members matters, as they are initialised in the order they are
  // declared: s refers to the session that owned holds, g to the game inside s, and the model is
  // built on s. Moving one above what it depends on would use it before it exists.
  std::unique_ptr<Session> owned = MakeTestGame();
  Session& s = *owned;
  Game& g = s.game;
  TeamStrategy model{s};

  StrategyFixture() {
    // A dead ball leaves the matchup lists open. The state "DEFENSE-CALL" locks them, so tests
    // about locks set the state themselves.
    g.GameState = "DEADBALL-OFFENSE";
    g.PromptedSide = 1;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.Period = 1;
    // Clocks count tenths of a second: 6000 is ten minutes and the shot clock's 240 is 24 seconds,
    // a full one under the rules below.
    g.GameClock = 6000;
    g.ShotClock = 240;
    RulesRecord& rules = s.league.RulesRecord;
    rules.PeriodsPerGame = 4;
    rules.ShotClockSeconds = 24;
    rules.ZoneLegal = 1;
    rules.ThreePointShot = 1;
    rules.HumanComputerMatchups = 1;
    // Positions count from 1, so entry 0 is a blank that keeps the indexes in step.
    s.league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    g.Side(1).CoachTypes = "H";
    g.Side(2).CoachTypes = "H";
  }
  PlayerRecord& P(int side, int slot) { return SidePlayer(s, side, slot); }
  GamePlayer& GP(int side, int slot) { return g.Player(side, slot); }
  // The enum's values double as indexes into the view's lists.
  const StrategyOptionList& List(StrategyOption list) const {
    return model.View().lists[static_cast<std::size_t>(static_cast<int>(list))];
  }
  static std::array<bool, kStrategyChecks> AllChecks(bool on) {
    std::array<bool, kStrategyChecks> checks{};
    checks.fill(on);
    return checks;
  }
};

// With zones illegal only "Man" remains of the four defense types, and without the three-point
// shot the global offense list ends at "Outside". Pace has five fixed items; the extras depend on
// period and clocks.
TEST(TeamStrategy, ListsFollowTheRulesAndTheClocks) {
  struct Case {
    int zoneLegal, three, period, clock, shotClock;
    std::size_t types, globalOffense;
    std::vector<std::string> paceExtras;
  };
  const Case cases[] = {
      {1, 1, 1, 6000, 240, 4, 4, {}},
      {0, 0, 1, 6000, 240, 1, 3, {}},
      {1, 1, 4, 1200, 240, 4, 4, {"Quick Shot"}},  // two minutes left in the last period
      {1, 1, 4, 1201, 240, 4, 4, {}},
      {1, 1, 3, 1200, 240, 4, 4, {}},              // not the last period
      {1, 1, 5, 1000, 240, 4, 4, {"Quick Shot"}},  // overtime
      {1, 1, 2, 200, 200, 4, 4, {"Last Shot"}},  // the shot clock outlasts the game clock
      {1, 1, 2, 200, 199, 4, 4, {}},
      {1, 1, 4, 200, 240, 4, 4, {"Quick Shot", "Last Shot"}},
  };
  for (const Case& c : cases) {
    StrategyFixture f;
    f.s.league.RulesRecord.ZoneLegal = static_cast<std::uint8_t>(c.zoneLegal);
    f.s.league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(c.three);
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    // The lists are built here, so rules, period and clocks must be set beforehand.
    f.model.Activate(1);
    const auto& types = f.List(StrategyOption::Type).items;
    EXPECT_EQ(types.size(), c.types) << c.clock;
    EXPECT_EQ(types.front(), "Man");
    const auto& global = f.List(StrategyOption::GlobalOffense).items;
    EXPECT_EQ(global.size(), c.globalOffense);
    EXPECT_EQ(global.back(), c.three == 1 ? "Three" : "Outside");
    const auto& pace = f.List(StrategyOption::Pace).items;
    ASSERT_EQ(pace.size(), 5 + c.paceExtras.size()) << "period " << c.period << " clock " << c.clock;
    // Extras follow the five fixed items, from index 5 on, with "Quick Shot" ahead of "Last Shot"
    // when both are offered.
    for (std::size_t k = 0; k < c.paceExtras.size(); ++k) EXPECT_EQ(pace[5 + k], c.paceExtras[k]);
  }
}

TEST(TeamStrategy, LastShotIsStoredAsItsPosition) {
  for (const bool quickShotOffered : {false, true}) {
    StrategyFixture f;
    // The shot clock outlasts the 200 tenths left in either period, so "Last Shot" is offered both
    // times. Only period 4, the last one, puts "Quick Shot" before it.
    f.g.Period = static_cast<std::int16_t>(quickShotOffered ? 4 : 2);
    f.g.GameClock = 200;
    f.g.ShotClock = 240;
    f.model.Activate(1);
    const auto& pace = f.List(StrategyOption::Pace).items;
    ASSERT_EQ(pace.back(), "Last Shot");
    f.model.OptionChosen(StrategyOption::Pace, static_cast<int>(pace.size()) - 1);
    // What is stored is the position in the list and not a fixed code, so the same item is 5 in
    // one case and 6 in the other. Anything that reads this value has to allow for both.
    EXPECT_EQ(f.g.Side(1).OffensePaces, quickShotOffered ? 6 : 5);
  }
}

TEST(TeamStrategy, FillingStoresNothingAndAnUnlistedValueShowsNoSelection) {
  StrategyFixture f;
  GameSide& gs = f.g.Side(1);
  gs.OffensePaces = 6;  // "Last Shot" of a late clock, not offered now
  gs.DefenseTypes = 2;
  gs.DefensePressures = 3;
  gs.HelpDefenses = 4;
  gs.DefenseCrashBoards = 2;
  gs.OffenseCrashBoards = 1;
  gs.InsidePlayerCounts = 0;
  gs.QuickFoulChoices = 2;
  gs.StealFoulFlags = 1;
  gs.TimeoutAfterScoreFlags = 1;
  f.g.Player(2, 3).InsideCoverages = 5;
  // Activation makes its own side the current one. Setting it beforehand keeps that from showing
  // up as a difference in the comparison below.
  f.g.CurrentSide = 1;
  // A copy of the whole game, so a change to any compared field is caught and not just one in the
  // fields set above.
  const Game before = f.g;
  f.model.Activate(1);
  EXPECT_TRUE(f.g == before) << "activation changed the game";
  // At this clock the list ends at index 4, so the stored 6 matches no item.
  EXPECT_EQ(f.List(StrategyOption::Pace).selection, -1);
  EXPECT_EQ(f.List(StrategyOption::Type).selection, 2);
  EXPECT_EQ(f.List(StrategyOption::Pressure).selection, 3);
  EXPECT_EQ(f.List(StrategyOption::Help).selection, 4);
  EXPECT_EQ(f.List(StrategyOption::DefenseCrashBoards).selection, 2);
  EXPECT_EQ(f.List(StrategyOption::OffenseCrashBoards).selection, 1);
  EXPECT_EQ(f.List(StrategyOption::InsidePlayers).selection, 0);
  EXPECT_EQ(f.List(StrategyOption::QuickFoul).selection, 2);
  // These lists set a value for a whole side's players at once. As the players may differ, no item
  // is selected, even though one opponent has a coverage of 5 here.
  for (StrategyOption list : {StrategyOption::GlobalOffense, StrategyOption::InsideCoverage, StrategyOption::DoubleThree})
    EXPECT_EQ(f.List(list).selection, -1);
  EXPECT_EQ(f.List(StrategyOption::ThreeCoverage).items,
            (std::vector<std::string>{"Off", "Loose", "Normal", "Tight", "Deny", "Foul"}));
  EXPECT_EQ(f.List(StrategyOption::DoubleInside).items, (std::vector<std::string>{"Double None", "Double All"}));
  const auto& checks = f.model.View().checks;
  EXPECT_TRUE(checks[static_cast<std::size_t>(StrategyCheck::StealFoul)]);
  EXPECT_TRUE(checks[static_cast<std::size_t>(StrategyCheck::TimeoutAfterScore)]);
  EXPECT_FALSE(checks[static_cast<std::size_t>(StrategyCheck::NoFouls)]);

  const TeamRecord& club = SideTeam(f.s, 1);
  EXPECT_EQ(f.model.View().title.text, RTrim(club.City) + " Strategy");
  // The title takes the club's colours reversed: its text is drawn in the club's background
  // colour.
  EXPECT_EQ(f.model.View().title.foreColor, club.BackColor);
  EXPECT_EQ(f.model.View().title.backColor, club.ForeColor);

  // A list with no item of the stored value keeps it until the user picks one.
  f.model.OptionChosen(StrategyOption::Pace, 9);
  // Index 9 is past the end of the five items, so the pick is ignored and the stored value stays.
  // An index within the list replaces it.
  EXPECT_EQ(gs.OffensePaces, 6);
  f.model.OptionChosen(StrategyOption::Pace, 3);
  EXPECT_EQ(gs.OffensePaces, 3);
}

TEST(TeamStrategy, PicksAreStoredAtOnce) {
  StrategyFixture f;
  f.model.Activate(1);
  GameSide& gs = f.g.Side(1);
  f.model.OptionChosen(StrategyOption::Pressure, 4);
  f.model.OptionChosen(StrategyOption::Help, 1);
  f.model.OptionChosen(StrategyOption::DefenseCrashBoards, 2);
  f.model.OptionChosen(StrategyOption::OffenseCrashBoards, 1);
  f.model.OptionChosen(StrategyOption::InsidePlayers, 4);
  // Picked here so that the check below can show the stored choice still at 0.
  f.model.OptionChosen(StrategyOption::QuickFoul, 3);  // only Ok stores it
  EXPECT_EQ(gs.DefensePressures, 4);
  EXPECT_EQ(gs.HelpDefenses, 1);
  EXPECT_EQ(gs.DefenseCrashBoards, 2);
  EXPECT_EQ(gs.OffenseCrashBoards, 1);
  EXPECT_EQ(gs.InsidePlayerCounts, 4);
  EXPECT_EQ(gs.QuickFoulChoices, 0);

  // The global lists set every slot of their side, the empty ones too.
  f.model.OptionChosen(StrategyOption::DoubleInside, 1);
  // Coverages are stored one higher than their place in the list, since they run from 1, "Off", to
  // 6, "Foul": item 3 is stored as 4. Double teams and positioning are stored as the item's index
  // itself.
  f.model.OptionChosen(StrategyOption::OutsideCoverage, 3);  // "Tight"
  f.model.OptionChosen(StrategyOption::GlobalOffense, 2);    // "Outside"
  // Coverage and double teams go to the opponent's players, positioning to the window's own. All
  // 30 slots are looked at, though only 12 hold a player.
  for (int slot = 1; slot <= 30; ++slot) {
    EXPECT_EQ(f.GP(2, slot).InsideDoubleTeams, 1) << slot;
    EXPECT_EQ(f.GP(2, slot).OutsideCoverages, 4) << slot;
    EXPECT_EQ(f.GP(1, slot).PreferredPositionings, 2) << slot;
    EXPECT_EQ(f.GP(1, slot).InsideDoubleTeams, 0) << slot;
  }
  // Only the outside coverage was picked, so the inside one still has its normal value of 3.
  EXPECT_EQ(f.GP(2, 30).InsideCoverages, 3);
  // The grids follow a pick without another activation. In the coverage grid, column 9 is outside
  // coverage and column 11 the inside double team.
  EXPECT_EQ(f.model.CoverageGrid().cells[1][9], "Tight");
  EXPECT_EQ(f.model.CoverageGrid().cells[1][11], "Yes");
  EXPECT_EQ(f.model.OffenseGrid().cells[1][2], "Outside");
}

// The item names the opponent on court with the lowest free-throw rate, counting only players with
// at least ten attempts. The search starts from a rate of 1.000 and takes only a lower one, so
// perfect shooters never qualify and the first of two equals stays.
TEST(TeamStrategy, PoorShooterItem) {
  StrategyFixture f;
  const auto freeThrows = [&f](int slot, int made, int attempted) {
    StatLine& real = f.P(2, slot).Stats[0];
    real.FreeThrowsMade = static_cast<std::int16_t>(made);
    real.FreeThrowsAttempted = static_cast<std::int16_t>(attempted);
  };
  for (int slot = 1; slot <= 5; ++slot) freeThrows(slot, 9, 9);  // nobody above 9 attempts
  // Nobody qualifies, so the name is empty and the starting rate is shown after the blank.
  EXPECT_EQ(PoorShooterItem(f.s, 2), " 1.000");
  freeThrows(2, 10, 10);  // perfect: never the poor shooter
  EXPECT_EQ(PoorShooterItem(f.s, 2), " 1.000");
  freeThrows(3, 50, 80);  // .625
  freeThrows(4, 25, 40);  // .625 too: the first found stays
  // 5 of 9 is about .556 and below .625, so only the number of attempts keeps him out.
  freeThrows(5, 5, 9);    // worse, but too few attempts
  freeThrows(7, 1, 20);   // on the bench
  EXPECT_EQ(PoorShooterItem(f.s, 2), Trim(f.P(2, 3).LastName) + " .625");
  f.model.Activate(1);
  // The same text stands last in the quick-foul list, which is built on activation, hence after
  // the free throws are set.
  EXPECT_EQ(f.List(StrategyOption::QuickFoul).items.back(), Trim(f.P(2, 3).LastName) + " .625");
}

TEST(TeamStrategy, OkRefusesAnUndefendedPositionAndStoresNothing) {
  StrategyFixture f;
  f.s.league.GamePlans[1].ComputerMatchups = 0;
  f.model.Activate(1);
  // Entry 0 is unused. Position 1 appears twice and 2 not at all, so the five entries are no
  // permutation of 1 to 5.
  f.g.Side(1).DefensiveMatchups = {0, 1, 1, 3, 4, 5};  // position 2 guarded by nobody
  // A live value that differs from the standing copy: had Ok copied anything before refusing, the
  // comparison would show it.
  f.GP(2, 4).InsideCoverages = 6;
  const Game before = f.g;
  // Every box ticked and a quick foul of 3, so that storing any of them would change the game.
  const auto refused = f.model.Ok(StrategyFixture::AllChecks(true), 3, true);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, "Each position must be defended..check the Defensive Matchups Grid");
  EXPECT_EQ(refused->title, refused->text);
  EXPECT_TRUE(f.g == before);
  // The club's setting is kept in the league's game plans and not in the game, so the comparison
  // above does not cover it.
  EXPECT_EQ(f.s.league.GamePlans[1].ComputerMatchups, 0);
}

TEST(TeamStrategy, OkStoresTheBoxesTheQuickFoulAndTheStandingCopies) {
  StrategyFixture f;
  f.model.Activate(1);
  // Column 8 is inside coverage. One click moves it from the normal 3 to 4, the value expected in
  // the standing copy after Ok.
  f.model.CoverageReleased(1, 8);          // side 2's point guard: inside "Tight"
  f.model.OptionChosen(StrategyOption::Help, 3);
  f.GP(1, 2).ThreeDoubleTeams = 1;         // the other side's live value is saved too
  f.g.Side(2).HelpDefenses = 2;
  // Boxes not named here stay false, and Ok must store them as 0 instead of skipping them.
  std::array<bool, kStrategyChecks> checks{};
  checks[static_cast<std::size_t>(StrategyCheck::NoFouls)] = true;
  checks[static_cast<std::size_t>(StrategyCheck::TimeoutAfterPossession)] = true;
  checks[static_cast<std::size_t>(StrategyCheck::UseRotationGrid)] = true;
  // Set although its box is unticked, to show that Ok clears a flag as well as setting one.
  f.g.Side(1).LastShotFlags = 1;
  EXPECT_FALSE(f.model.Ok(checks, 3, true).has_value());
  const GameSide& gs = f.g.Side(1);
  EXPECT_EQ(gs.NoFoulsFlags, 1);
  EXPECT_EQ(gs.TimeoutAfterPossessionFlags, 1);
  EXPECT_EQ(gs.UseRotationGridFlags, 1);
  EXPECT_EQ(gs.LastShotFlags, 0);
  EXPECT_EQ(gs.AutoSubTiredFlags, 0);
  EXPECT_EQ(gs.QuickFoulChoices, 3);
  // The last argument of Ok is the computer matchups box, which is stored in the club's game plan.
  EXPECT_EQ(f.s.league.GamePlans[1].ComputerMatchups, 1);
  EXPECT_EQ(f.GP(2, 1).BaseInsideCoverages, 4);
  EXPECT_EQ(f.GP(1, 2).BaseThreeDoubleTeams, 1);
  EXPECT_EQ(gs.BaseHelpDefenses, 3);
  EXPECT_EQ(f.g.Side(2).BaseHelpDefenses, 2);

  // A list with no selection keeps the stored quick foul; an instant game keeps the standing
  // copies as they are.
  f.g.QuickPlayMode = 1;
  // The standing copy holds 4 from the first Ok. With the live value now 1, a copy made in an
  // instant game would be noticed.
  f.GP(2, 1).InsideCoverages = 1;
  // An index of -1 means that nothing is selected in the quick-foul list.
  EXPECT_FALSE(f.model.Ok(checks, -1, true).has_value());
  EXPECT_EQ(gs.QuickFoulChoices, 3);
  EXPECT_EQ(f.GP(2, 1).BaseInsideCoverages, 4);
}

TEST(TeamStrategy, AHiddenComputerMatchupsBoxKeepsTheClubsSetting) {
  for (const char* state : {"DEFENSE-CALL", "DEADBALL-OFFENSE"}) {
    StrategyFixture f;
    f.g.GameState = state;
    // The box is hidden for one reason at a time: the state in the first round, where the rule
    // allows it, and the rule in the second, where the state would.
    const bool rulesAllow = std::string(state) == "DEFENSE-CALL";
    f.s.league.RulesRecord.HumanComputerMatchups = rulesAllow ? 1 : 0;
    f.s.league.GamePlans[1].ComputerMatchups = 1;
    f.model.Activate(1);
    EXPECT_FALSE(f.model.Matchups().computerMatchupsShown) << state;
    // The box is passed as unticked, which would turn the setting off if a hidden box were stored.
    EXPECT_FALSE(f.model.Ok(StrategyFixture::AllChecks(false), 0, false).has_value());
    EXPECT_EQ(f.s.league.GamePlans[1].ComputerMatchups, 1) << state;
  }
}

TEST(TeamStrategy, ComputerDefenseServesTheWindowsSideAndClearDefenseResets) {
  // With 0 nobody is prompted. The result has to be the same, because the window's own side
  // decides whose opponents are covered.
  for (const int prompted : {1, 0}) {
    StrategyFixture f;
    f.g.GameStarted = true;
    f.g.PromptedSide = static_cast<std::int16_t>(prompted);
    // Coverage 1 is put everywhere as a mark, so any other value afterwards was set by the
    // computer.
    for (int slot = 1; slot <= 30; ++slot) {
      f.GP(2, slot).InsideCoverages = 1;
      f.GP(2, slot).ThreeDoubleTeams = 1;
      f.GP(1, slot).InsideCoverages = 1;
    }
    f.model.Activate(1);
    f.model.ComputerDefense();
    int reset = 0;
    // Which coverages the computer picks is left open; it is enough that some opponent's mark is
    // gone.
    for (int slot = 1; slot <= 30; ++slot) reset += f.GP(2, slot).InsideCoverages != 1 ? 1 : 0;
    EXPECT_GT(reset, 0) << "prompted " << prompted;
    EXPECT_EQ(f.GP(1, 1).InsideCoverages, 1);  // the window's own players are the other coach's
    // The forcing flag must be down again after the call, and the prompted side must be the one
    // from before it.
    EXPECT_EQ(f.g.ForceComputerDefense, 0);
    EXPECT_EQ(f.g.PromptedSide, prompted);
    EXPECT_EQ(f.g.CurrentSide, 1);
    EXPECT_EQ(f.model.CoverageGrid().cells[1][8], GridCoverageName(f.GP(2, 1).InsideCoverages));

    f.model.ClearDefense();
    for (int slot = 1; slot <= 30; ++slot) {
      const GamePlayer& him = f.GP(2, slot);
      // Cleared coverages all stand at the normal value: 3 + 3 + 3 makes 9.
      EXPECT_EQ(him.InsideCoverages + him.OutsideCoverages + him.ThreeCoverages, 9) << slot;
      EXPECT_EQ(him.InsideDoubleTeams + him.OutsideDoubleTeams + him.ThreeDoubleTeams, 0) << slot;
    }
    // A normal coverage is shown as eight dashes and a missing double team as four, so changed
    // cells stand out in the grid.
    EXPECT_EQ(f.model.CoverageGrid().cells[1][8], "--------");
    EXPECT_EQ(f.model.CoverageGrid().cells[1][13], "----");
  }
}

// An answer of 0 and an empty answer are different things. Zero names no side, while an empty one
// comes when a local side is set and the other side is the prompted one.
TEST(TeamStrategy, TheWindowsSide) {
  StrategyFixture f;
  f.g.PromptedSide = 0;
  f.g.OffenseSide = 2;
  // With nobody prompted, the flag decides whether the side with the ball stands in: true gives
  // side 2, false gives 0.
  EXPECT_EQ(StrategyWindowSide(f.s, true), 2);
  EXPECT_EQ(StrategyWindowSide(f.s, false), 0);
  f.g.PromptedSide = 1;
  EXPECT_EQ(StrategyWindowSide(f.s, true), 1);
  f.g.LocalSide = 2;  // internet game: the other coach decides
  EXPECT_FALSE(StrategyWindowSide(f.s, true).has_value());
  f.g.LocalSide = 1;
  EXPECT_EQ(StrategyWindowSide(f.s, false), 1);

  // The court's defence label: the prompted side, else the defending side; in an internet game
  // only for this program's own prompted side.
  f.g.LocalSide = 0;
  f.g.PromptedSide = 0;
  f.g.DefenseSide = 1;
  EXPECT_EQ(DefenseLabelStrategySide(f.s), 1);
  f.g.PromptedSide = 2;
  EXPECT_EQ(DefenseLabelStrategySide(f.s), 2);
  f.g.LocalSide = 1;
  EXPECT_FALSE(DefenseLabelStrategySide(f.s).has_value());
  f.g.LocalSide = 2;
  EXPECT_EQ(DefenseLabelStrategySide(f.s), 2);
  f.g.LocalSide = 0;

  // An activation for no side takes the defending side, else the home side.
  f.g.DefenseSide = 1;
  // Side 0 is resolved during activation, and Side() and the opponent already report the resolved
  // side.
  f.model.Activate(0);
  EXPECT_EQ(f.model.Side(), 1);
  EXPECT_EQ(f.model.View().opponent, 2);
  f.g.DefenseSide = 0;
  f.model.Activate(0);
  EXPECT_EQ(f.model.Side(), 2);
  // The current side follows the resolved side and does not keep the 0 that was passed.
  EXPECT_EQ(f.g.CurrentSide, 2);
}

// ---- grids ----

TEST(StrategyGrids, RowOrderByTimePlayedPerGrid) {
  StrategyFixture f;
  // Side 2's bench (slots 6..12) in the coverage grid: whole minutes, rounded.
  const int minutes[] = {0, 0, 0, 0, 0, 0, 7190, 2400, 7200, 0, 100, 7500, 2700};  // tenths by slot
  for (int slot = 6; slot <= 12; ++slot) f.GP(2, slot).PlayingTimes = static_cast<std::int16_t>(minutes[slot]);
  // Element n is the slot in grid row n; element 0 belongs to the heading, 1 to 5 are the court
  // and the bench starts at 6. Equal times keep slot order: slots 6 and 8 both come to 12 minutes,
  // so 6 stays first although it played a little less.
  const auto coverage = StrategyGridRowSlots(f.s, 2, BenchTimeMeasure::RoundedMinutes);
  // 12.5 + .5 -> 13 (slot 11), 12 (slot 6: 7190 rounds up; slot 8), 4.5 -> 5 (slot 12), 4 (slot 7), 0 (9, 10).
  EXPECT_EQ(std::vector<int>(coverage.begin() + 1, coverage.begin() + 13),
            (std::vector<int>{1, 2, 3, 4, 5, 11, 6, 8, 12, 7, 9, 10}));

  // Side 1's bench in the offense grid: six-second units rounded, 60 at most; in the
  // aggressiveness grid truncated and without a cap.
  const int tenths[] = {0, 0, 0, 0, 0, 0, 3569, 3570, 9000, 3565, 3510, 0, 3600};
  for (int slot = 6; slot <= 12; ++slot) f.GP(1, slot).PlayingTimes = static_cast<std::int16_t>(tenths[slot]);
  // A unit is 60 tenths. Slot 7 has 59.5 and rounds up to 60, level with slot 8, whose 150 is
  // capped, and with slot 12. Slots 6, 9 and 10 all come to 59, the last from 58.5.
  const auto offense = StrategyGridRowSlots(f.s, 1, BenchTimeMeasure::CappedSixSeconds);
  EXPECT_EQ(std::vector<int>(offense.begin() + 6, offense.begin() + 13), (std::vector<int>{7, 8, 12, 6, 9, 10, 11}));
  // The same times cut off instead of rounded: slot 8 leads with its full 150, then slot 12 with
  // 60. Slot 7 drops to 59 beside 6 and 9, and slot 10 falls to 58.
  const auto safe = StrategyGridRowSlots(f.s, 1, BenchTimeMeasure::SixSeconds);
  EXPECT_EQ(std::vector<int>(safe.begin() + 6, safe.begin() + 13), (std::vector<int>{8, 12, 6, 7, 9, 10, 11}));
  // Only 12 players exist, so the rows after them hold slot 0, which means no player.
  EXPECT_EQ(safe[13], 0);
}

TEST(StrategyGrids, HiddenRowsAndCells) {
  StrategyFixture f;
  f.g.Side(2).OnCourtLineups[3] = 0;          // an empty court position
  f.P(2, 8).TeamNumber = 7;                   // left the team: not listed at all
  f.s.Rosters[2].InactivePlayerFlags[9] = 1;  // inactive: listed, hidden
  // This rating is shown divided by ten, so 120 would read 12, whereas the passing rating is shown
  // as it stands. Both end at the limit of 10.
  f.P(2, 1).OffenseRating = 120;
  f.P(2, 1).PassingRating = 12;
  f.GP(2, 1).InsideCoverages = 6;
  f.GP(2, 1).OutsideCoverages = 3;
  f.GP(2, 1).ThreeDoubleTeams = 1;
  f.model.Activate(1);
  const StrategyGridView& grid = f.model.CoverageGrid();
  EXPECT_EQ(grid.cells[0], (std::vector<std::string>{"", "", "Off", "In", "Out", "Drv", "3", "Pa", "In", "Out", "Three",
                                                     "2xIn", "2xOut", "2x3"}));
  // An empty court position keeps its row and its position text, so the rows below do not move up;
  // the row is only hidden.
  EXPECT_FALSE(grid.shown[3]);
  EXPECT_EQ(grid.cells[3][0], "F");
  EXPECT_EQ(grid.cells[3][1], "");
  EXPECT_TRUE(grid.shown[1]);
  EXPECT_EQ(grid.cells[1][0], "PG");
  EXPECT_EQ(grid.cells[1][1], RTrim(f.P(2, 1).ShortName));
  EXPECT_EQ(grid.cells[1][2], "10");  // 12, held at 10
  EXPECT_EQ(grid.cells[1][7], "10");
  EXPECT_EQ(grid.cells[1][8], "Foul");
  EXPECT_EQ(grid.cells[1][9], "--------");
  EXPECT_EQ(grid.cells[1][13], "Yes");
  std::vector<int> listed;
  for (int row = 6; row <= 30; ++row) {
    // Rows without a player are skipped, so the collected list shows the bench order alone.
    if (grid.rowSlots[static_cast<std::size_t>(row)] == 0) continue;
    listed.push_back(grid.rowSlots[static_cast<std::size_t>(row)]);
    // Slot 9 is the inactive player: he takes up a row, but it is not shown.
    EXPECT_EQ(grid.shown[static_cast<std::size_t>(row)], grid.rowSlots[static_cast<std::size_t>(row)] != 9);
  }
  // The player taken off the court joins the bench.
  EXPECT_EQ(listed, (std::vector<int>{3, 6, 7, 9, 10, 11, 12}));

  const StrategyGridView& offense = f.model.OffenseGrid();
  EXPECT_EQ(offense.cells[0], (std::vector<std::string>{"Offense", "Inside%", " Now"}));
  EXPECT_EQ(offense.cells[2][0], "SG " + RTrim(f.P(1, 2).ShortName));
  // Bench players get three blanks where the court rows have their position, which keeps the names
  // in line.
  EXPECT_EQ(offense.cells[6][0], "   " + RTrim(f.P(1, 6).ShortName));
  EXPECT_EQ(offense.cells[2][1], std::to_string(f.P(1, 2).RealInsidePct));
  EXPECT_EQ(offense.cells[2][2], "Real");
  const StrategyGridView& safe = f.model.SafeGrid();
  EXPECT_EQ(safe.cells[0], (std::vector<std::string>{"", "Style"}));
  // In this grid a one-letter position is padded on the right; the matchup lists pad it on the
  // left.
  EXPECT_EQ(safe.cells[5][0], "C  " + RTrim(f.P(1, 5).ShortName));
  EXPECT_EQ(safe.cells[5][1], "Normal");
}

TEST(StrategyGrids, ClickCycles) {
  StrategyFixture f;
  f.model.Activate(1);
  // Coverage: "Foul" turns into "Off"; a "Yes" double team into "----"; only the row's cells.
  f.GP(2, 2).ThreeCoverages = 6;
  f.GP(2, 2).OutsideDoubleTeams = 1;
  // The return value tells the window what to paint again, here just the clicked row of the
  // coverage grid.
  EXPECT_EQ(f.model.CoverageReleased(2, 10), kRedrawCoverageRow);
  EXPECT_EQ(f.GP(2, 2).ThreeCoverages, 1);
  EXPECT_EQ(f.model.CoverageGrid().cells[2][10], "Off");
  f.model.CoverageReleased(2, 12);
  EXPECT_EQ(f.GP(2, 2).OutsideDoubleTeams, 0);
  EXPECT_EQ(f.model.CoverageGrid().cells[2][12], "----");
  f.model.CoverageReleased(2, 12);
  EXPECT_EQ(f.model.CoverageGrid().cells[2][12], "Yes");
  // From the normal 3 a click leads to 4, "Tight".
  f.model.CoverageReleased(2, 8);
  EXPECT_EQ(f.model.CoverageGrid().cells[2][8], "Tight");
  f.GP(2, 2).InsideCoverages = 5;  // "Deny" goes on to "Foul"
  f.model.CoverageReleased(2, 8);
  EXPECT_EQ(f.model.CoverageGrid().cells[2][8], "Foul");
  // Columns below 8, the heading row and rows without a player change nothing.
  for (const auto& [row, column] : std::vector<std::pair<int, int>>{{2, 7}, {0, 8}, {29, 8}, {31, 8}})
    EXPECT_EQ(f.model.CoverageReleased(row, column), kRedrawNothing) << row << "," << column;

  // Preferred positioning: Real, Inside, Outside, Three, Real; without the three-point shot
  // "Three" is passed over.
  std::vector<std::string> seen;
  // Four clicks go once round the cycle, so the last one is back at "Real", where the player
  // started.
  for (int k = 0; k < 4; ++k) {
    f.model.OffenseClicked(1);
    seen.push_back(f.model.OffenseGrid().cells[1][2]);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Inside", "Outside", "Three", "Real"}));
  f.s.league.RulesRecord.ThreePointShot = 0;
  // From 2, "Outside", the next value would be 3. With the three-point shot off that is passed
  // over and the cycle returns to 0.
  f.GP(1, 1).PreferredPositionings = 2;
  f.model.OffenseClicked(1);
  EXPECT_EQ(f.GP(1, 1).PreferredPositionings, 0);

  // Aggressiveness: Normal and Safe toggle; another value is left alone.
  f.model.SafeClicked(3);
  EXPECT_EQ(f.model.SafeGrid().cells[3][1], "Safe");
  f.model.SafeClicked(3);
  EXPECT_EQ(f.GP(1, 3).SafeDefenseFlags, 0);
  // A value that is neither Normal nor Safe must come through a click unchanged.
  f.GP(1, 3).SafeDefenseFlags = 2;
  f.model.SafeClicked(3);
  EXPECT_EQ(f.GP(1, 3).SafeDefenseFlags, 2);
}

// ---- matchups ----

TEST(StrategyMatchups, ListsDragAndMatchByPosition) {
  StrategyFixture f;
  // Entry n is the defender's position for the opponent at position n, with entry 0 unused. Here
  // positions 2 and 3 have swapped their defenders.
  f.g.Side(1).DefensiveMatchups = {0, 1, 3, 2, 4, 5};
  f.P(1, 3).DefenseOutsideRating = 7;
  f.P(1, 3).DefenseInsideRating = 4;
  f.model.Activate(1);
  const MatchupListsView& m = f.model.Matchups();
  EXPECT_EQ(m.offense[0], "PG " + Trim(f.P(2, 1).LastName));
  // The view's lists count from 0, so index 1 is row 2. The star marks a defender away from his
  // own position; the outside rating comes first, then the inside one, each two characters wide.
  EXPECT_EQ(m.defense[1], "*SF " + Trim(f.P(1, 3).LastName) + " 7/ 4");
  EXPECT_EQ(m.defense[0].substr(0, 3), "PG ");
  EXPECT_TRUE(m.defenderListEnabled);
  EXPECT_TRUE(m.computerSuggestEnabled);
  EXPECT_TRUE(m.computerMatchupsShown);

  // One-letter abbreviations stand right-aligned.
  f.s.league.PositionAbbreviations = {"", "G", "G", "F", "F", "C"};
  f.model.Activate(1);
  EXPECT_EQ(f.model.Matchups().defense[4].substr(0, 3), " C ");

  // A drag swaps two rows' defenders; a drop on the same row or a release without a press
  // does nothing.
  f.model.MatchupPressed(2);
  EXPECT_EQ(f.model.MatchupReleased(2), kRedrawNothing);
  // A release clears the pressed row even when nothing was swapped, so the release that follows
  // counts as one without a press.
  EXPECT_EQ(f.model.SelectedMatchupRow(), 0);
  EXPECT_EQ(f.model.MatchupReleased(4), kRedrawNothing);
  f.model.MatchupPressed(2);
  EXPECT_EQ(f.model.MatchupReleased(3), kRedrawMatchups);
  // Swapping rows 2 and 3 undoes the exchange set up at the start, which is why the star gives way
  // to a blank.
  EXPECT_EQ(f.g.Side(1).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(f.model.Matchups().defense[1].front(), ' ');

  f.model.MatchupPressed(1);
  f.model.MatchupReleased(5);
  // A drag only exchanges two entries, so each position stays guarded exactly once, the condition
  // Ok insists on.
  EXPECT_TRUE(MatchupsArePermutation(f.s, 1));
  f.model.MatchByPosition();
  EXPECT_EQ(f.g.Side(1).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
}

TEST(StrategyMatchups, ZoneAndDefenseCallLocks) {
  struct Case {
    const char* state;
    int type;
    int humanComputerMatchups;
    bool list, byPosition, suggest, box;
  };
  const Case cases[] = {
      {"DEADBALL-OFFENSE", 0, 1, true, true, true, true},
      {"DEADBALL-OFFENSE", 0, 0, true, true, false, false},
      {"DEADBALL-OFFENSE", 2, 1, false, true, false, true},
      {"DEFENSE-CALL", 0, 1, false, false, false, false},
      {"DEFENSE-CALL", 1, 1, false, false, false, false},
  };
  for (const Case& c : cases) {
    StrategyFixture f;
    f.g.GameState = c.state;
    f.s.league.RulesRecord.HumanComputerMatchups = static_cast<std::uint8_t>(c.humanComputerMatchups);
    f.g.Side(1).DefenseTypes = static_cast<std::int16_t>(c.type);
    // Positions 1 and 2 are exchanged from the start, so row 1 shows a star unless a zone has put
    // the defenders back by position.
    f.g.Side(1).DefensiveMatchups = {0, 2, 1, 3, 4, 5};
    f.model.Activate(1);
    const MatchupListsView& m = f.model.Matchups();
    const std::string label = std::string(c.state) + " type " + std::to_string(c.type);
    EXPECT_EQ(m.defenderListEnabled, c.list) << label;
    EXPECT_EQ(m.matchByPositionEnabled, c.byPosition) << label;
    EXPECT_EQ(m.computerSuggestEnabled, c.suggest) << label;
    EXPECT_EQ(m.computerMatchupsShown, c.box) << label;
    // A zone guards by position: no "*", and the set is by position.
    const bool zone = c.type > 0;
    EXPECT_EQ(m.defense[0].front() == '*', !zone) << label;
    if (zone) { EXPECT_EQ(f.g.Side(1).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5})) << label; }
    // A locked list takes no drag.
    f.model.MatchupPressed(1);
    // The press itself reports nothing, so the release shows whether it was accepted: on a locked
    // list there is nothing to swap.
    const unsigned dragged = f.model.MatchupReleased(2);
    EXPECT_EQ(dragged != kRedrawNothing, c.list) << label;
  }

  // Choosing a zone in the type list redraws the matchups by position.
  StrategyFixture f;
  f.g.Side(1).DefensiveMatchups = {0, 2, 1, 3, 4, 5};
  f.model.Activate(1);
  EXPECT_EQ(f.model.OptionChosen(StrategyOption::Type, 3), kRedrawMatchups);
  EXPECT_EQ(f.g.Side(1).DefenseTypes, 3);
  EXPECT_EQ(f.g.Side(1).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
  // The list is locked as soon as the zone is picked, without a new activation.
  EXPECT_FALSE(f.model.Matchups().defenderListEnabled);
}

// Unlike the star photo lookup, which gives nothing for a name with a folder part, this one drops
// the folder part and looks for the plain name in its own folder.
TEST(StrategyPictures, NamesThatQualify) {
  const char* root = std::getenv("ZO_DATA_DIR");
  const fs::path folder = fs::path(root != nullptr ? root : fs::temp_directory_path().string()) / "strategy-pictures";
  fs::create_directories(folder);
  // The files for the refused names exist as well, so "a.jpg" fails for its length and "notes.txt"
  // for its kind. Only "missing.bmp" fails because there is no file.
  for (const char* name : {"a.jpg", "coach.jpg", "Logo.JPEG", "notes.txt"}) std::ofstream(folder / name) << "x";
  const std::string dir = folder.string() + "/";
  EXPECT_TRUE(StrategyPicturePath(dir, "a.jpg").empty());  // five characters
  EXPECT_EQ(StrategyPicturePath(dir, "  coach.jpg  "), folder / "coach.jpg");
  // The name is matched ignoring case, and the path returned carries the spelling on disk.
  EXPECT_EQ(StrategyPicturePath(dir, "logo.jpeg"), folder / "Logo.JPEG");
  EXPECT_TRUE(StrategyPicturePath(dir, "notes.txt").empty());
  EXPECT_TRUE(StrategyPicturePath(dir, "missing.bmp").empty());
  // A name from data stays a plain name inside its folder.
  EXPECT_EQ(StrategyPicturePath(dir, "../elsewhere/coach.jpg"), folder / "coach.jpg");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace zo::test
