// The computer's substitutions: the rules that take players off, the choice of replacements,
// the arrangement of the five and the narration of the changes.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/SubstitutionRules.h"
#include "engine/Substitutions.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;
using zo::test::ScriptedRandom;

namespace {

// Side 2 on offense in the second quarter (5000 tenths left: grid minute 4), both sides with
// human coaches and every switch off, nothing fast; slots 1..5 on the court at their positions.
struct SubFixture {
  std::unique_ptr<Session> s = MakeTestGame({.standInSubstitutions = false});
  // Borrowed pointer to the generator that the session owns. It dangles once a test puts a
  // SeededRandom into s->random, so tests that do so must leave rng alone.
  ScriptedRandom* rng = nullptr;

  SubFixture() {
    auto scripted = std::make_unique<ScriptedRandom>();
    // Taken before the move below, which leaves scripted null.
    rng = scripted.get();
    s->random = std::move(scripted);
    Game& g = s->game;
    g.GameStarted = true;
    g.QuickPlayMode = 0;
    g.SimulateToTarget = "NONE";
    g.Period = 2;
    // In a 12-minute period 5000 tenths left means 2200 played: three full minutes and part of the
    // fourth, hence grid minute 4, index 3 in RotationGrid.
    g.GameClock = 5000;
    // Equal to the clock, so no time counts as passed since the last change; the cases that move
    // the clock have to move this mark too unless they want a gap.
    g.LastSubstitutionClock = 5000;
    g.GameState = "OFFENSE";
    g.OffenseSide = 2;
    g.DefenseSide = 1;
    for (int side = 1; side <= 2; ++side) {
      g.Side(side).CoachTypes = "H";
      g.Side(side).NarrationTeamNames = side == 1 ? "Visitors" : "Homers";
    }
    // First and last are both side 2, which limits the triggers to that side. The second-half test
    // lowers the first to 1 to bring in the visitors as well.
    g.FirstSubstitutionSide = g.LastSubstitutionSide = 2;
    s->league.PositionNames = {"", "point guard", "shooting guard", "small forward", "power forward", "center"};
    for (int sd = 1; sd <= 2; ++sd)
      for (int slot = 1; slot <= 5; ++slot) g.Player(sd, slot).FatigueTimes = 1000;  // played a while
  }
  Game& game() { return s->game; }
  GamePlayer& player(int slot) { return s->game.Player(2, slot); }
  PlayerRecord& record(int slot) { return SidePlayer(*s, 2, slot); }
  GameSide& side() { return s->game.Side(2); }
  int at(int p) { return OnCourt(*s, 2, p); }
  // Writes the slots at positions 1 to 5 with blanks between, so one string shows both who is on
  // court and where: "1 2 0 4 5" is an empty small forward position.
  std::string court() {
    std::string text;
    for (int p = 1; p <= 5; ++p) text += std::to_string(at(p)) + (p < 5 ? " " : "");
    return text;
  }
};

}  // namespace

// Each case starts from a new fixture, changes one circumstance and compares the whole five, so a
// rule that also takes off somebody else shows up as a failure.
TEST(SubstitutionTriggers, TakePlayersOffByTheirRules) {
  struct Case {
    const char* what;
    std::function<void(SubFixture&)> set;
    const char* court;  // side 2's five afterwards (0 = emptied)
  };
  const Case cases[] = {
      {"nothing to do", [](SubFixture&) {}, "1 2 3 4 5"},
      {"a sixth foul", [](SubFixture& f) { f.record(3).Stats[2].PersonalFouls = 6; }, "1 2 0 4 5"},
      {"fouls without a foul-out limit",
       [](SubFixture& f) {
         f.record(3).Stats[2].PersonalFouls = 6;
         // A limit of 0 switches fouling out off; it does not mean that zero fouls are enough.
         // Slot 3 therefore stays with his six.
         f.s->league.RulesRecord.FoulOutLimit = 0;
       },
       "1 2 3 4 5"},
      {"the grid has him elsewhere this minute",
       [](SubFixture& f) {
         f.side().UseRotationGridFlags = 1;
         // The grid is indexed by minute minus 1, then period minus 1, and holds a position. Slot
         // 2 stands at position 2 but is listed at 4 for this minute, so he leaves; the players
         // with no entry set here stay.
         f.record(2).RotationGrid[3][1] = 4;  // minute 4 of period 2
         f.record(3).RotationGrid[3][1] = 3;  // where he is
         f.record(4).RotationGrid[2][1] = 1;  // another minute
       },
       "1 0 3 4 5"},
      {"the grid is off", [](SubFixture& f) { f.record(2).RotationGrid[3][1] = 4; }, "1 2 3 4 5"},
      {"the free-throw shooter keeps his place whatever the grid says",
       [](SubFixture& f) {
         f.side().UseRotationGridFlags = 1;
         f.record(2).RotationGrid[3][1] = 4;
         f.game().GameState = "FREETHROW-SHOOT";
         // The grid entry is the same one that removes slot 2 in the case above; being the ball
         // handler in a free-throw state is what outweighs it.
         f.game().Play.BallHandlerSlot = 2;
       },
       "1 2 3 4 5"},
      {"out of position for a side with a switch on",
       [](SubFixture& f) {
         // The foul trouble switch is enough to put a human side under the position rule, although
         // nobody here has fouls.
         f.side().AutoSubFoulTroubleFlags = 1;
         std::swap(f.side().OnCourtLineups[1], f.side().OnCourtLineups[5]);  // guard at centre
       },
       "0 2 3 4 0"},
      {"out of position is a human's own business with the switches off",
       [](SubFixture& f) { std::swap(f.side().OnCourtLineups[1], f.side().OnCourtLineups[5]); }, "5 2 3 4 1"},
      {"out of position for a computer side",
       [](SubFixture& f) {
         // A computer side falls under the position rule with both switches still off.
         f.side().CoachTypes = "C";
         std::swap(f.side().OnCourtLineups[1], f.side().OnCourtLineups[5]);
       },
       "0 2 3 4 0"},
      {"foul trouble: three fouls in the second quarter",
       [](SubFixture& f) {
         f.side().AutoSubFoulTroubleFlags = 1;
         // The limit in the second of four quarters is 3 and reaching it is enough: slot 4 with
         // three fouls goes, slot 1 with two stays.
         f.record(4).Stats[2].PersonalFouls = 3;
         f.record(1).Stats[2].PersonalFouls = 2;
       },
       "1 2 3 0 5"},
      {"the jump-ball player stays in foul trouble",
       [](SubFixture& f) {
         f.side().AutoSubFoulTroubleFlags = 1;
         f.side().JumpBallPlayers = 4;
         f.record(4).Stats[2].PersonalFouls = 3;
       },
       "1 2 3 4 5"},
      {"no foul trouble in overtime",
       [](SubFixture& f) {
         f.side().AutoSubFoulTroubleFlags = 1;
         // Overtime raises the limit to 99, so five fouls cause no trouble; they are also one
         // short of the six that foul a player out.
         f.game().Period = 5;
         f.record(4).Stats[2].PersonalFouls = 5;
       },
       "1 2 3 4 5"},
      {"foul trouble for a human side in an instant game",
       [](SubFixture& f) {
         // No switch is set here: the instant game alone applies the foul trouble rule to the
         // human side.
         f.game().QuickPlayMode = 1;
         f.game().LastSubstitutionClock = 5050;  // too soon for the fatigue rules
         f.record(4).Stats[2].PersonalFouls = 3;
       },
       "1 2 3 0 5"},
  };
  for (const Case& c : cases) {
    SubFixture f;
    c.set(f);
    SubstitutionCall call;
    // Must follow the case's changes, since it derives the grid minute and the foul trouble limit
    // from the period and clock as they stand now, and must precede the triggers, which work from
    // those values.
    SetSubstitutionCallValues(*f.s, call);
    RunSubstitutionTriggers(*f.s, call);
    EXPECT_EQ(f.court(), c.court) << c.what;
    f.rng->ExpectAllUsed();
  }
}

TEST(SubstitutionTriggers, MarkWhyPlayersLeft) {
  SubFixture f;
  f.side().AutoSubFoulTroubleFlags = 1;
  // Six fouls also pass the trouble limit of 3, so slot 1 meets both rules. The flags below show
  // that a player taken by the first rule is not marked again by the second.
  f.record(1).Stats[2].PersonalFouls = 6;
  f.record(4).Stats[2].PersonalFouls = 3;
  SubstitutionCall call;
  SetSubstitutionCallValues(*f.s, call);
  RunSubstitutionTriggers(*f.s, call);
  EXPECT_EQ(f.player(1).FouledOutFlags, 1);
  EXPECT_EQ(f.player(1).FoulTroubleFlags, 0);  // the foul-out took him first
  EXPECT_EQ(f.player(4).FoulTroubleFlags, 1);
  EXPECT_EQ(f.player(4).FouledOutFlags, 0);
}

TEST(SubstitutionTriggers, ATiredPlayerLeavesAndIsMarkedTired) {
  SubFixture f;
  // The fatigue steps draw random numbers that this test does not spell out. A fixed seed keeps
  // the outcome repeatable.
  f.s->random = std::make_unique<SeededRandom>(4);
  f.side().AutoSubTiredFlags = 1;
  for (int slot = 1; slot <= 12; ++slot) f.record(slot).PullWhenFatigueNears = 65;
  // 25 points under the pull mark of 65, which makes slot 3 the one player expected to go.
  f.player(3).PlayerEnergy = 40;
  SubstitutionCall call;
  SetSubstitutionCallValues(*f.s, call);
  RunSubstitutionTriggers(*f.s, call);
  EXPECT_EQ(f.court(), "1 2 0 4 5");
  EXPECT_EQ(f.player(3).TiredFlags, 1);
  EXPECT_EQ(f.player(2).TiredFlags, 0);
}

// A tired player (whoever is stepped with energy under his pull mark leaves) whom the moment,
// his energy or his part at a free throw or a jump ball keeps from the fatigue steps.
TEST(SubstitutionTriggers, TheFatigueStepsPassOverPlayersByTheMomentAndTheirEnergy) {
  // One row sets slot 3's energy and the moment. The rows come in pairs around a limit, so that
  // moving a limit by one point breaks a test.
  struct Case {
    const char* what;
    int energy;
    int period;
    int clock;
    int lead;  // side 1's points over side 2's
    std::function<void(SubFixture&)> set;
    // True when the fatigue steps reach slot 3 and empty his position, false when they pass him
    // over.
    bool leaves;
  };
  // The limits the rows pin down: with 20 points between the sides and under 1200 tenths left in
  // the last period, energy 70 is passed over and 69 is not. Early in a period, at 7100, 81 is
  // passed over and 80 is not. In the last minute a 15-point gap passes over even energy 30, while
  // 14 points does not.
  const auto nothing = [](SubFixture&) {};
  const Case cases[] = {
      {"an ordinary moment", 70, 2, 5000, 0, nothing, true},
      {"a decided finish passes over 70", 70, 4, 1100, 20, nothing, false},
      {"a decided finish steps 69", 69, 4, 1100, 20, nothing, true},
      {"a 19-point finish steps 70", 70, 4, 1100, 19, nothing, true},
      {"a decided finish only in the last period", 70, 3, 1100, 20, nothing, true},
      {"a decided finish only in its last two minutes", 70, 4, 1200, 20, nothing, true},
      {"early in a period passes over 81", 81, 2, 7100, 0, nothing, false},
      {"early in a period steps 80", 80, 2, 7100, 0, nothing, true},
      {"a 15-point last minute passes over everybody", 30, 4, 500, 15, nothing, false},
      {"a 14-point last minute steps", 30, 4, 500, 14, nothing, true},
      {"the jump-ball player", 30, 2, 5000, 0, [](SubFixture& f) { f.side().JumpBallPlayers = 3; }, false},
      {"another's jump ball", 30, 2, 5000, 0, [](SubFixture& f) { f.side().JumpBallPlayers = 4; }, true},
      {"the side with the ball keeps its five at free throws", 30, 2, 5000, 0,
       [](SubFixture& f) {
         f.game().GameState = "FREETHROW-WAIT";
         // Slot 1 shoots, yet slot 3 is the one watched: the free throw protects the shooter's
         // whole five, not just the shooter.
         f.game().Play.BallHandlerSlot = 1;
       },
       false},
      {"a shooter off the court keeps nobody", 30, 2, 5000, 0,
       [](SubFixture& f) {
         f.game().GameState = "FREETHROW-WAIT";
         // Slot 9 sits on the bench, so no shooter is found among the five and the protection
         // falls away.
         f.game().Play.BallHandlerSlot = 9;
       },
       true},
  };
  for (const Case& c : cases) {
    SubFixture f;
    f.s->random = std::make_unique<SeededRandom>(4);
    Game& g = f.game();
    f.side().AutoSubTiredFlags = 1;
    // Above every energy in the table, the highest being 81. The pull mark therefore never
    // explains why a player stays; the moment or his part in the play must.
    for (int slot = 1; slot <= 12; ++slot) f.record(slot).PullWhenFatigueNears = 95;
    f.player(3).PlayerEnergy = static_cast<std::int16_t>(c.energy);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    // Follows the new clock. Left at 5000 it would differ from the row's clock and bring the time
    // since the last change into the result.
    g.LastSubstitutionClock = g.GameClock;
    g.Side(1).GameScores = static_cast<std::int16_t>(80 + c.lead);
    g.Side(2).GameScores = 80;
    // Runs last so that a row can override the common setup.
    c.set(f);
    SubstitutionCall call;
    SetSubstitutionCallValues(*f.s, call);
    RunSubstitutionTriggers(*f.s, call);
    EXPECT_EQ(f.at(3), c.leaves ? 0 : 3) << c.what;
  }
}

// The restart at the first instant of period 3 is a special case: both fives are taken off
// whatever their state, and the half-time rest is booked on the players' times.
TEST(SubstitutionTriggers, TheSecondHalfStartsWithEmptyCourtsAndRestedPlayers) {
  SubFixture f;
  Game& g = f.game();
  g.Period = 3;
  g.GameClock = 7200;
  // Widens the range to sides 1 and 2, so that the check on side 1's point guard below means
  // something.
  g.FirstSubstitutionSide = 1;
  f.player(1).FatigueTimes = 9000;
  f.player(2).FatigueTimes = 3000;
  f.player(9).BenchTimes = 100;
  g.Play.BallHandlerSlot = 4;
  SubstitutionCall call;
  SetSubstitutionCallValues(*f.s, call);
  RunSubstitutionTriggers(*f.s, call);
  EXPECT_TRUE(call.secondHalfRestart);
  EXPECT_EQ(f.court(), "0 0 0 0 0");
  EXPECT_EQ(OnCourt(*f.s, 1, 1), 0);
  // The rest takes 7200 tenths off the fatigue time but leaves at most 0: 9000 less 7200 would be
  // 1800 and becomes 0, while 3000 less 7200 stays at -4200.
  EXPECT_EQ(f.player(1).FatigueTimes, 0);
  EXPECT_EQ(f.player(2).FatigueTimes, -4200);
  // The same 7200 tenths are added to the bench time: 100 becomes 7300.
  EXPECT_EQ(f.player(9).BenchTimes, 7300);
  // The ball handler was slot 4, who is no longer on the court, so the slot is cleared along with
  // the lineup.
  EXPECT_EQ(g.Play.BallHandlerSlot, 0);
}

// The grid minute is the period's minutes less the full minutes left, and at least 1: with 5000
// left of 12 minutes, 12 - 8 = 4; with 7200 left, 12 - 12 gives 0 and is raised to 1. An exact
// mark belongs to the minute just ending, so 3601 and 3600 both give 6. All overtimes share the
// grid period after the last regular one: period 7 of a four-period game reads 5. The foul limit
// becomes 99, out of reach, from 3600 left in the last period on.
TEST(SubstitutionCallValues, GridAndFoulTroubleByLeagueAndClock) {
  struct Case {
    int periods, minutes, overtime, period, clock;
    int gridPeriod, gridMinute, foulLimit;
  };
  const Case cases[] = {
      {4, 12, 5, 1, 7200, 1, 1, 2},   {4, 12, 5, 2, 5000, 2, 4, 3},  {4, 12, 5, 3, 100, 3, 12, 4},
      {4, 12, 5, 4, 3601, 4, 6, 5},   {4, 12, 5, 4, 3600, 4, 6, 99}, {4, 12, 5, 5, 2999, 5, 1, 99},
      {4, 12, 5, 7, 10, 5, 5, 99},    {2, 20, 5, 2, 6001, 2, 10, 3}, {2, 20, 5, 2, 4000, 2, 14, 4},
      {2, 20, 5, 2, 3600, 2, 14, 99}, {2, 20, 5, 4, 100, 3, 5, 99},
  };
  for (const Case& c : cases) {
    SubFixture f;
    RulesRecord& rules = f.s->league.RulesRecord;
    rules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    rules.MinutesPerPeriod = static_cast<std::uint8_t>(c.minutes);
    rules.OvertimeMinutes = static_cast<std::uint8_t>(c.overtime);
    f.game().Period = static_cast<std::int16_t>(c.period);
    f.game().GameClock = static_cast<std::int16_t>(c.clock);
    SubstitutionCall call;
    SetSubstitutionCallValues(*f.s, call);
    EXPECT_EQ(call.gridPeriod, c.gridPeriod) << c.periods << " " << c.period << " " << c.clock;
    EXPECT_EQ(call.gridMinute, c.gridMinute) << c.periods << " " << c.period << " " << c.clock;
    EXPECT_EQ(call.foulTroubleLimit, c.foulLimit) << c.periods << " " << c.period << " " << c.clock;
  }
}

// Slot 8 is the natural choice for the hole. The cases remove his eligibility one reason at a time
// and watch whether the choice moves to somebody else.
TEST(Replacements, TheBestEligiblePlayerFillsTheEmptyPosition) {
  struct Case {
    const char* what;
    std::function<void(SubFixture&)> set;
    // With slot 8 ruled out the pick among the others depends on scores and draws, so -1 asserts
    // just that somebody suitable was found.
    int chosen;  // slot put at position 3; -1 = anybody but slots 3 and 8
  };
  // Slot 3, the small forward, has just fouled out; slot 8 is the other small forward.
  const Case cases[] = {
      {"the small forward on the bench", [](SubFixture&) {}, 8},
      {"a worn-out candidate counts for nothing", [](SubFixture& f) { f.player(8).PlayerEnergy = 55; }, -1},
      {"an injured player is no candidate", [](SubFixture& f) { f.player(8).InGameInjuries = 2; }, -1},
      {"nor an inactive one", [](SubFixture& f) { InactiveFlag(*f.s, 2, 8) = 1; }, -1},
      {"nobody new once the active roster has played",
       [](SubFixture& f) {
         f.s->league.RulesRecord.ActiveRosterLimit = 10;
         // Eleven players have time on the court, which is past the limit of 10, and slot 8 is the
         // only one without any. He would be a new player and is refused.
         for (int slot = 1; slot <= 12; ++slot) f.player(slot).PlayingTimes = slot == 8 ? 0 : 100;
       },
       -1},
      {"a limit below 10 is not applied",
       [](SubFixture& f) {
         // The same eleven players used, but a limit of 9 is ignored, so the new player may come
         // in.
         f.s->league.RulesRecord.ActiveRosterLimit = 9;
         for (int slot = 1; slot <= 12; ++slot) f.player(slot).PlayingTimes = slot == 8 ? 0 : 100;
       },
       8},
  };
  for (const Case& c : cases) {
    SubFixture f;
    f.s->random = std::make_unique<SeededRandom>(9);
    f.side().OnCourtLineups[3] = 0;
    // Six fouls keep slot 3 from being picked for the place he has just left.
    f.record(3).Stats[2].PersonalFouls = 6;
    c.set(f);
    SubstitutionCall call;
    FillSide(*f.s, call, 2);
    if (c.chosen > 0) {
      EXPECT_EQ(f.at(3), c.chosen) << c.what;
    } else {
      // A filled hole is checked first, because an empty position would pass the two checks that
      // follow.
      EXPECT_NE(f.at(3), 0) << c.what;
      EXPECT_NE(f.at(3), 3) << c.what;
      EXPECT_NE(f.at(3), 8) << c.what;
    }
    // The first three characters are the slots at positions 1 and 2.
    EXPECT_EQ(f.court().substr(0, 3), "1 2") << c.what;  // the others stay where they are
  }
}

// Asks the eligibility rule directly, one slot at a time, without the scoring or the draws of a
// fill.
TEST(Replacements, WhoMayComeIn) {
  struct Case {
    const char* what;
    std::function<void(SubFixture&)> set;
    int slot;
    bool candidate;
  };
  const Case cases[] = {
      {"a bench player", [](SubFixture&) {}, 8, true},
      {"a player on the court", [](SubFixture&) {}, 3, false},
      {"a player on the court at two positions",
       [](SubFixture& f) { f.side().OnCourtLineups[4] = 3; }, 3, false},
      {"the slot of an empty position", [](SubFixture& f) { f.side().OnCourtLineups[2] = 0; }, 0, false},
      {"fouled out", [](SubFixture& f) { f.record(8).Stats[2].PersonalFouls = 6; }, 8, false},
      {"one foul short", [](SubFixture& f) { f.record(8).Stats[2].PersonalFouls = 5; }, 8, true},
      {"fouls without a foul-out limit",
       [](SubFixture& f) {
         f.record(8).Stats[2].PersonalFouls = 6;
         f.s->league.RulesRecord.FoulOutLimit = 0;
       },
       8, true},
      {"injured in the game", [](SubFixture& f) { f.player(8).InGameInjuries = 1; }, 8, false},
      {"inactive for the game", [](SubFixture& f) { InactiveFlag(*f.s, 2, 8) = 1; }, 8, false},
      {"an inactive record", [](SubFixture& f) { f.record(8).InactiveStatus = PlayerRecord::kInactive; }, 8, false},
      {"another team's player", [](SubFixture& f) { f.record(8).TeamNumber += 1; }, 8, false},
      {"new once the active roster has played",
       [](SubFixture& f) { f.s->league.RulesRecord.ActiveRosterLimit = 10; }, 8, false},
      {"played before, with the active roster used",
       [](SubFixture& f) {
         f.s->league.RulesRecord.ActiveRosterLimit = 10;
         f.player(8).PlayingTimes = 100;
       },
       8, true},
      {"new, with one of the active roster left",
       [](SubFixture& f) { f.s->league.RulesRecord.ActiveRosterLimit = 11; }, 8, true},
      {"new, under a limit below 10", [](SubFixture& f) { f.s->league.RulesRecord.ActiveRosterLimit = 9; }, 8, true},
  };
  for (const Case& c : cases) {
    SubFixture f;
    c.set(f);
    SubstitutionCall call;
    // Stands in for the count that a fill would make, indexed by side. Against ten used, a limit
    // of 10 refuses a new player, 11 leaves room for one, and 9 is not applied.
    call.playersUsed[2] = 10;
    EXPECT_EQ(IsCandidate(*f.s, call, 2, c.slot), c.candidate) << c.what;
  }
}

// The side's fill finds its five complete; a later refill of the same call (after a tired
// player's move) still counts the players used as they stood at that fill.
TEST(Replacements, ARefillCountsThePlayersUsedAtTheSidesFill) {
  // The two limits lie on either side of the lowest one that is applied, with eleven players used
  // in both rounds.
  for (const int limit : {10, 9}) {
    SubFixture f;
    f.s->random = std::make_unique<SeededRandom>(9);
    f.s->league.RulesRecord.ActiveRosterLimit = limit;
    for (int slot = 1; slot <= 12; ++slot) f.player(slot).PlayingTimes = slot == 8 ? 0 : 100;
    SubstitutionCall call;
    // Finds no hole, so the five stay as they are, but it does store the count of players used in
    // the call. The refill below relies on that stored count.
    FillSide(*f.s, call, 2);
    EXPECT_EQ(f.court(), "1 2 3 4 5") << limit;
    f.side().OnCourtLineups[3] = 0;
    f.record(3).Stats[2].PersonalFouls = 6;
    FillEmptyPositions(*f.s, call, 2);
    // Slots 1 to 12 without slot 8 make 11. The refill has neither counted again nor added
    // anybody.
    EXPECT_EQ(call.playersUsed[2], 11) << limit;
    // Slot 8, the other small forward, is new: kept out once the active roster has played.
    if (limit == 10) {
      EXPECT_NE(f.at(3), 8);
    } else {
      EXPECT_EQ(f.at(3), 8);
    }
    EXPECT_NE(f.at(3), 0) << limit;
  }
}

TEST(Replacements, NobodyEligibleLeavesTheHole) {
  SubFixture f;
  f.s->random = std::make_unique<SeededRandom>(9);
  // Rules out the whole bench. Slot 3 is injured as well further down; otherwise he would be the
  // one player left to return to his own place.
  for (int slot = 6; slot <= 12; ++slot) f.player(slot).InGameInjuries = 1;
  f.side().OnCourtLineups[3] = 0;
  f.player(3).InGameInjuries = 1;
  SubstitutionCall call;
  FillSide(*f.s, call, 2);
  // The fill gives up with a 0 at the position, so callers must be ready for a lineup with a hole.
  EXPECT_EQ(f.court(), "1 2 0 4 5");
}

TEST(Replacements, ARotationGridPlacesItsPlayers) {
  SubFixture f;
  f.s->random = std::make_unique<SeededRandom>(9);
  f.side().UseRotationGridFlags = 1;
  f.record(7).RotationGrid[3][1] = 2;  // minute 4 of period 2 at shooting guard
  // Positions run from 1 to 5. The fill resets the entry to 0 in the player's record itself, not
  // in a copy, as the last check shows.
  f.record(9).RotationGrid[3][1] = 7;  // no court position: cleared
  SubstitutionCall call;
  // Needed here, unlike in the fills without a grid: the fill looks up the grid by the minute and
  // period stored in the call.
  SetSubstitutionCallValues(*f.s, call);
  FillSide(*f.s, call, 2);
  // Slot 7 takes position 2 from slot 2, who was standing there; the fill does not wait for the
  // position to be empty.
  EXPECT_EQ(f.court(), "1 7 3 4 5");
  EXPECT_TRUE(call.gridPlaced);
  EXPECT_EQ(f.record(9).RotationGrid[3][1], 0);
}

TEST(Replacements, ATiredPlayerMakesWayForAFreshTeammate) {
  // Slot 2, tired, stands at shooting guard; slot 1, the point guard, also plays there. Each
  // case: the draw of 1..10, the game state, the ball handler's and the jumper's slots, whether
  // slot 1 takes his place.
  struct Case {
    const char* what;
    int draw;
    const char* state;
    // Slot of the ball handler first, then of the jump ball player; 0 names nobody.
    std::array<int, 2> handlerAndJumper;
    bool moved;
  };
  const Case cases[] = {
      {"a draw of 9 moves him", 9, "OFFENSE", {0, 0}, true},
      {"a draw of 10 does not", 10, "OFFENSE", {0, 0}, false},
      {"the shooter at the line stays", 9, "FREETHROW-SHOOT", {2, 0}, false},
      {"the shooter waiting for his throw stays", 9, "FREETHROW-WAIT", {2, 0}, false},
      {"the ball handler away from the line goes", 9, "OFFENSE", {2, 0}, true},
      {"another player's free throws", 9, "FREETHROW-SHOOT", {3, 0}, true},
      {"the jump ball player stays", 9, "OFFENSE", {0, 2}, false},
  };
  for (const Case& c : cases) {
    SubFixture f;
    f.side().AutoSubTiredFlags = 1;
    f.player(2).PlayerEnergy = 70;
    f.game().GameState = c.state;
    f.game().Play.BallHandlerSlot = static_cast<std::int16_t>(c.handlerAndJumper[0]);
    f.side().JumpBallPlayers = static_cast<std::int16_t>(c.handlerAndJumper[1]);
    // One draw of 1 to 10 is used up in every case, also in those where the tired player is
    // protected and stays.
    f.rng->N(c.draw, 10);
    SubstitutionCall call;
    const bool moved = MoveTiredPlayer(*f.s, call, 2);
    EXPECT_EQ(moved, c.moved) << c.what;
    // The move fills slot 2's place from within the five, so slot 1's old position is left empty
    // for a later refill.
    EXPECT_EQ(f.court(), c.moved ? "0 1 3 4 5" : "1 2 3 4 5") << c.what;
    f.rng->ExpectAllUsed();
  }
}

TEST(Replacements, TheTiredAreTriedInPositionOrderAgainstFreshTeammates) {
  // Slot k stands at position k and is listed there, at the next position up and at the one
  // below (the point guard at small forward, the centre at power forward).
  struct Case {
    const char* what;
    std::function<void(SubFixture&)> set;
    const char* court;
  };
  // The search goes by position, and the teammate must be fresh as well as listed there. With
  // slots 1 and 2 tired, position 1 finds just slot 2, who is tired too. Position 2 then finds
  // slot 3, who moves over and leaves position 3 empty: "1 3 0 4 5".
  const Case cases[] = {
      {"79 is tired, 80 fresh",
       [](SubFixture& f) {
         f.player(2).PlayerEnergy = 79;
         f.player(1).PlayerEnergy = 80;
       },
       "0 1 3 4 5"},
      {"80 is not tired", [](SubFixture& f) { f.player(2).PlayerEnergy = 80; }, "1 2 3 4 5"},
      {"two tired: the first position goes",
       [](SubFixture& f) { f.player(2).PlayerEnergy = f.player(3).PlayerEnergy = 70; },
       "0 1 3 4 5"},
      {"no fresh fit for the first: the next goes, for a fresh teammate only",
       [](SubFixture& f) { f.player(1).PlayerEnergy = f.player(2).PlayerEnergy = 70; },
       "1 3 0 4 5"},
      {"the jump ball player stays, the next tired one goes",
       [](SubFixture& f) {
         f.player(2).PlayerEnergy = f.player(3).PlayerEnergy = 70;
         // Slot 2 is protected, so the search goes on to slot 3. Slot 1 is listed at small forward
         // and fresh, and takes that place: "0 2 1 4 5".
         f.side().JumpBallPlayers = 2;
       },
       "0 2 1 4 5"},
      {"an empty position is neither tired nor fresh",
       [](SubFixture& f) {
         f.side().OnCourtLineups[1] = 0;
         // Slot 0 stands for nobody but still has an entry in the player array. With energy 0 it
         // would look like the most tired player of all if the search did not skip empty
         // positions.
         f.player(0).PlayerEnergy = 0;
         f.player(2).PlayerEnergy = 70;
       },
       "0 3 0 4 5"},
  };
  for (const Case& c : cases) {
    SubFixture f;
    f.side().AutoSubTiredFlags = 1;
    c.set(f);
    // Drawn before the search, so it is used up even in the case where nobody is tired.
    f.rng->N(9, 10);
    SubstitutionCall call;
    const bool moved = MoveTiredPlayer(*f.s, call, 2);
    // The expected return value follows from the lineup: true exactly when the five have changed.
    EXPECT_EQ(moved, std::string(c.court) != "1 2 3 4 5") << c.what;
    EXPECT_EQ(f.court(), c.court) << c.what;
    f.rng->ExpectAllUsed();
  }
}

TEST(Replacements, TheFiveStandWhereTheirPositionsFit) {
  struct Case {
    bool gridPlaced;
    const char* court;
  };
  // The guards and the centre and small forward stand at each other's places; after a
  // placement by the rotation grid only the centre check applies.
  for (const Case& c : {Case{false, "1 2 3 4 5"}, Case{true, "2 1 3 4 5"}}) {
    SubFixture f;
    GameSide& side = f.side();
    side.AutoSubTiredFlags = side.AutoSubFoulTroubleFlags = 1;
    // Index 0 is unused. Slots 2 and 1 stand at the guard positions and slots 5 and 3 at small
    // forward and centre, so two separate exchanges are wanted.
    side.OnCourtLineups = {0, 2, 1, 5, 4, 3};
    SubstitutionCall call;
    // With the flag set, the guards stay as the grid put them and just slots 5 and 3 change
    // places: "2 1 3 4 5".
    call.gridPlaced = c.gridPlaced;
    SwapForPositionFit(*f.s, call, 2);
    CheckPointGuard(*f.s, call, 2);
    CheckCentre(*f.s, 2);
    EXPECT_EQ(f.court(), c.court) << c.gridPlaced;
  }
}

TEST(Replacements, AKeptArrangementIsUsedOnlyForTheSameFiveFlagsAndTeam) {
  struct Case {
    const char* what;
    std::function<void(SubFixture&)> change;  // made between the two calls
    const char* court;                        // what a fresh game arranges
  };
  // The guards and the centre and small forward stand at each other's places; the first call
  // puts them right and keeps its arrangement, which only the same five may take again.
  const Case cases[] = {
      {"the same five", [](SubFixture&) {}, "1 2 3 4 5"},
      {"one of them now inactive", [](SubFixture& f) { InactiveFlag(*f.s, 2, 1) = 1; }, "2 1 3 4 5"},
      {"another team's players", [](SubFixture& f) { f.s->SideTeams[2] = 3; }, "2 1 5 4 3"},
      {"another five", [](SubFixture& f) { f.side().OnCourtLineups[2] = 6; }, "6 2 3 4 5"},
      {"new positions in a new game",
       [](SubFixture& f) {
         f.record(1).PrimaryPosition = 4;
         f.record(1).SecondaryPosition = 0;
         // The stored arrangement is matched by the five, their flags and the team, not by the
         // positions a player is listed at. After editing those, the caches have to be dropped by
         // hand.
         f.s->game.Caches.Invalidate();
       },
       "2 3 1 4 5"},
  };
  const std::array<std::int16_t, 6> mixed{0, 2, 1, 5, 4, 3};
  for (const Case& c : cases) {
    // The kept session arranges the mixed five twice and may reuse its first answer; the fresh one
    // sees the change with nothing stored. Any difference between them means that a stale
    // arrangement was used.
    SubFixture kept, fresh;
    SubstitutionCall call;
    for (SubFixture* f : {&kept, &fresh}) {
      f->side().AutoSubTiredFlags = f->side().AutoSubFoulTroubleFlags = 1;
      f->side().OnCourtLineups = mixed;
    }
    SwapForPositionFit(*kept.s, call, 2);
    // The first call has put the five right. Back in the mixed order, the second call has the same
    // question to answer again.
    kept.side().OnCourtLineups = mixed;
    c.change(kept);
    SwapForPositionFit(*kept.s, call, 2);
    c.change(fresh);
    SwapForPositionFit(*fresh.s, call, 2);
    EXPECT_EQ(fresh.court(), c.court) << c.what;
    // The check above pins what the rules give for the changed side; this one pins that the stored
    // arrangement did not get in the way.
    EXPECT_EQ(kept.court(), fresh.court()) << c.what;
  }
}

TEST(ComputerSubstitutions, StartingFivesBeforeTheTip) {
  SubFixture f;
  f.s->random = std::make_unique<SeededRandom>(2);
  Game& g = f.game();
  g.GameStarted = false;
  g.Period = 1;
  g.GameClock = 7200;
  g.Side(1).CoachTypes = g.Side(2).CoachTypes = "C";
  // Names one side, but before the tip both fives are arranged; the request is cleared afterwards.
  g.SubstitutionSide = 2;
  ComputerSubstitutions(*f.s);
  for (int side = 1; side <= 2; ++side) {
    // The fixture leaves the switches off, so the call itself must have turned them on for the
    // computer sides.
    EXPECT_EQ(g.Side(side).AutoSubTiredFlags, 1);
    EXPECT_EQ(g.Side(side).UseRotationGridFlags, 1);
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(*f.s, side, p);
      // Stops the test here, since slot 0 has no player to look up in the next line.
      ASSERT_NE(slot, 0);
      EXPECT_EQ(SidePlayer(*f.s, side, slot).PrimaryPosition, p) << side << " " << p;
    }
  }
  EXPECT_EQ(g.SubstitutionSide, 0);
  EXPECT_EQ(g.LastSubstitutionClock, 7200);
}

TEST(ComputerSubstitutions, ACallWhileThePlayEndsThePeriodChangesNothing) {
  SubFixture f;
  Game& g = f.game();
  g.GameClock = 50;
  // The play takes as long as the clock has left, 50 tenths, so no time remains after it. Even the
  // player with six fouls stays on.
  g.PlayTime = 50;
  f.record(3).Stats[2].PersonalFouls = 6;
  ComputerSubstitutions(*f.s);
  EXPECT_EQ(f.court(), "1 2 3 4 5");
  f.rng->ExpectAllUsed();
}

TEST(ComputerSubstitutions, AShortBenchKeepsItsHoleAndTheClockMark) {
  SubFixture f;
  f.s->random = std::make_unique<SeededRandom>(2);
  Game& g = f.game();
  g.LastSubstitutionClock = 6000;
  f.record(3).Stats[2].PersonalFouls = 6;
  for (int slot = 6; slot <= 12; ++slot) f.player(slot).InGameInjuries = 1;
  g.SubstitutionSide = 2;
  ComputerSubstitutions(*f.s);
  EXPECT_EQ(f.at(3), 0);
  // The mark moves to the current clock after a complete change, as before the tip, but not while
  // a hole remains. The request for side 2 is cleared either way.
  EXPECT_EQ(g.LastSubstitutionClock, 6000);
  EXPECT_EQ(g.SubstitutionSide, 0);
}

TEST(LineupNarration, ASubstitutionIsToldOncePerMoment) {
  SubFixture f;
  Game& g = f.game();
  g.Period = 1;
  // Keeps the five as they are now; the narration finds the changes by comparing against them, so
  // this must come before the lineup is touched.
  SaveCurrentLineups(*f.s);
  f.side().OnCourtLineups[3] = 8;
  f.player(8).BenchTimes = 600;
  // Time already played keeps slot 8 from being announced as seeing his first action.
  f.player(8).PlayingTimes = 100;
  f.player(3).TiredFlags = 1;
  f.player(3).FatigueTimes = 13000;
  f.s->league.RulesRecord.FatiguePenalties = 1;
  // The draws are scripted in the order in which the narration asks for them; a new draw in
  // between shifts the rest.
  f.rng->N(1, 10).N(2, 2).N(4, 10).N(3, 10);  // " subs for ", no first action; rest phrase, unused
  DescribeLineupChanges(*f.s);
  const PlayByPlayBuffer& lines = g.Lines;
  const std::string in = Trim(f.record(8).ShortName), out = Trim(f.record(3).ShortName);
  // An assertion, so that the texts below are not read from lines that were never written.
  ASSERT_EQ(lines.PlayByPlayLineCount, 4);
  EXPECT_EQ(lines.Text(1), "Lineup Changes..");
  EXPECT_EQ(lines.Text(2), "..");
  EXPECT_EQ(lines.Text(3), in + " subs for " + out + " at small forward for Homers");
  EXPECT_EQ(lines.Text(4), out + " will finally get a break");
  EXPECT_EQ(g.SubstitutionSpeech, Trim(f.record(8).LastName) + "  checks in for Homers, ");
  EXPECT_TRUE(g.LineupChanged);
  f.rng->ExpectAllUsed();

  // The same moment again, even after another change: nothing.
  f.side().OnCourtLineups[4] = 9;
  // Slot 9 now has what slot 8 had, a place in the five and a minute on the bench. The unchanged
  // clock is what keeps him from being told.
  f.player(9).BenchTimes = 600;
  DescribeLineupChanges(*f.s);
  EXPECT_EQ(lines.Text(3), in + " subs for " + out + " at small forward for Homers");
  f.rng->ExpectAllUsed();
}

TEST(LineupNarration, FiveFreshPlayersAreToldAsAGroup) {
  SubFixture f;
  Game& g = f.game();
  SaveCurrentLineups(*f.s);
  f.side().OnCourtLineups = {0, 6, 7, 8, 9, 10};
  for (int slot = 6; slot <= 10; ++slot) f.player(slot).BenchTimes = 900;
  // A single draw picks the wording for the whole group; there are none for single players, as
  // there would be with one change.
  f.rng->N(2, 10);
  DescribeLineupChanges(*f.s);
  const PlayByPlayBuffer& lines = g.Lines;
  ASSERT_EQ(lines.PlayByPlayLineCount, 4);
  EXPECT_EQ(lines.Text(3), "fresh five for Homers");
  auto name = [&](int slot) { return Trim(f.record(slot).ShortName); };
  // The names follow the positions 1 to 5, not the order in which anybody came in.
  EXPECT_EQ(lines.Text(4), name(6) + ", " + name(7) + ", " + name(8) + ", " + name(9) + ", and " + name(10));
  f.rng->ExpectAllUsed();
}

TEST(LineupNarration, NothingAtTheFirstInstantOfARegulationPeriod) {
  SubFixture f;
  // The full 7200 tenths are left in the second quarter. The change below is of the kind told in
  // the first narration test, so the clock alone silences it.
  f.game().GameClock = 7200;
  SaveCurrentLineups(*f.s);
  f.side().OnCourtLineups[3] = 8;
  f.player(8).BenchTimes = 600;
  DescribeLineupChanges(*f.s);
  EXPECT_EQ(f.game().Lines.PlayByPlayLineCount, 0);
  f.rng->ExpectAllUsed();
}
