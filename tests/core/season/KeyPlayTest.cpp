// The key-play stops of an instant game followed live.
#include <gtest/gtest.h>

#include <functional>

#include "data/RulesRecord.h"
#include "season/KeyPlay.h"

namespace zo {
namespace {

// DecideKeyPlay takes the facts of one play, the league's stop rules and the viewer's flags, and
// tells whether the live game holds after that play. The table test starts each case from the same
// rules and the same quiet play, changes only what the case is about, and compares the hold. The
// flags are both input and output: the call uses up a Next request and records that the late stop
// was taken, so one flags object has to serve a whole game. The other tests cover that memory
// across two calls and the countdown's text.
RulesRecord StopRules() {
  RulesRecord r;
  // Makes period 4 the last one and period 5 overtime, which the late-game and overtime cases rely
  // on.
  r.PeriodsPerGame = 4;
  // Every team starts out chosen for stops; cases about the choice set entries 1 and 2, the two
  // teams of Quiet, to 0.
  r.PauseTeams.fill(255);
  return r;
}

// A quiet play of the second period: no stop unless a case says so.
KeyPlayFacts Quiet() {
  KeyPlayFacts f;
  // Counts as a miss, so the points and assist marks stay out of play until a case puts in a
  // basket code.
  f.resultCode = "M";
  f.period = 2;
  // The clock is far above the play's 150, so this play does not end the game. The end-of-game
  // case sets both to 100 instead.
  f.gameClock = 4000;
  f.playTime = 150;
  // Indexed by side, with entry 0 unused. The gap of 4 is chosen for the late-game cases: a score
  // limit of 4 lets the stop through, a limit of 3 does not.
  f.scores = {0, 40, 44};
  // Team numbers, used as indexes into PauseTeams.
  f.visitorTeam = 1;
  f.homeTeam = 2;
  return f;
}

struct Case {
  const char* what;
  // Edits the starting rules, facts and flags in place just before the decision; the flags are
  // included so a case can begin with Next or Finish asked for, or with the late stop already
  // taken.
  std::function<void(RulesRecord&, KeyPlayFacts&, NowPlayingFlags&)> set;
  bool hold;
};

// A points mark is met by crossing it, since a basket adds more than one. With the mark at 20, a
// three that brings the shooter to 21 holds, because he had 18 before; a two that brings him to 22
// does not, because he already stood at 20. Rebounds rise by one, so their mark holds only on the
// exact number: 8 holds, 9 does not. Double-doubles work the same way: 11 points after a two means
// 9 before, so the basket completed the ten, given ten rebounds as well.
TEST(KeyPlay, StopsOfTheRules) {
  // The later cases fix which rule wins over which. A blowout cancels an injury stop but not the
  // stop at the end of the game. Finish clears both. With neither team chosen, even Next does not
  // hold, while one chosen team is enough. For the late stop, a time setting of 2 takes in a clock
  // of 1500 but not 1800, and the score gap must also be within its limit.
  const std::vector<Case> cases = {
      {"nothing set", [](RulesRecord&, KeyPlayFacts&, NowPlayingFlags&) {}, false},
      {"a basket reaching the points mark",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtPoints = 20; f.resultCode = "G3"; f.shooterSlot = 3; f.shooter.points = 21; }, true},
      {"a basket past the mark already reached",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtPoints = 20; f.resultCode = "G"; f.shooter.points = 22; }, false},
      {"a miss at the mark",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtPoints = 20; f.shooter.points = 20; }, false},
      {"rebounds exactly at the mark",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtRebounds = 8; f.rebounderSide = 1; f.rebounderSlot = 4; f.rebounder.rebounds = 8; }, true},
      {"rebounds past the mark",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtRebounds = 8; f.rebounderSide = 1; f.rebounderSlot = 4; f.rebounder.rebounds = 9; }, false},
      {"an assist on a basket at the mark",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtAssists = 5; f.resultCode = "G"; f.assistedShot = true; f.assisterSlot = 2; f.assister.assists = 5; }, true},
      {"an assist mark without a basket",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtAssists = 5; f.resultCode = "FTG"; f.assistedShot = true; f.assisterSlot = 2; f.assister.assists = 5; }, false},
      {"a shown block at the mark",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtBlocks = 3; f.shownShotBlocked = true; f.shownBlockerSlot = 5; f.shownBlocker.blocks = 3; }, true},
      {"a steal at the mark",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtSteals = 4; f.resultCode = "ST"; f.stealerSlot = 1; f.stealer.steals = 4; }, true},
      {"a turnover at the mark",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseAtTurnovers = 6; f.resultCode = "OF"; f.turnoverPlayer.turnovers = 6; }, true},
      {"a double-double by points",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseDoubleDouble = 1; f.resultCode = "G"; f.shooter.points = 11; f.shooter.rebounds = 10; }, true},
      {"ten points alone",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseDoubleDouble = 1; f.resultCode = "G"; f.shooter.points = 11; f.shooter.rebounds = 9; }, false},
      {"a double-double with only triple-doubles asked",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseTripleDouble = 1; f.resultCode = "G"; f.shooter.points = 11; f.shooter.rebounds = 10; }, false},
      {"a triple-double by rebounds",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseTripleDouble = 1; f.rebounderSide = 2; f.rebounderSlot = 1; f.rebounder = {12, 10, 10, 0, 0, 0}; }, true},
      {"a double-double by blocks counts the real block",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseDoubleDouble = 1; f.shotBlocked = true; f.blockerSlot = 2; f.blocker = {10, 0, 0, 0, 10, 0}; }, true},
      {"a double-double by steals",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseDoubleDouble = 1; f.resultCode = "ST"; f.stealerSlot = 2; f.stealer = {0, 0, 10, 10, 0, 0}; }, true},
      {"an injury", [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseInjury = 1; f.injuryOnPlay = true; }, true},
      {"an injury not asked for", [](RulesRecord&, KeyPlayFacts& f, NowPlayingFlags&) { f.injuryOnPlay = true; }, false},
      {"an ejection", [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseEjection = 1; f.incidentOnPlay = true; }, true},
      {"a close game late in the last period",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseLastPeriodTime = 2; r.PauseLastPeriodScore = 4; f.period = 4; f.gameClock = 1500; }, true},
      {"a close game with too much time left",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseLastPeriodTime = 2; r.PauseLastPeriodScore = 4; f.period = 4; f.gameClock = 1800; }, false},
      {"late but not close",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseLastPeriodTime = 2; r.PauseLastPeriodScore = 3; f.period = 4; f.gameClock = 1500; }, false},
      {"the late stop taken already",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags& n) { r.PauseLastPeriodTime = 2; r.PauseLastPeriodScore = 4; f.period = 4; f.gameClock = 1500; n.latePeriodPauseTaken = true; }, false},
      {"a blowout cancels an injury stop",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseInjury = 1; r.PauseSkipBlowouts = 1; f.injuryOnPlay = true; f.blowoutFlag = 1; }, false},
      {"the end of the game",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseEndOfGame = 1; f.period = 4; f.gameClock = 100; f.playTime = 100; }, true},
      {"the end of a tied game",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseEndOfGame = 1; f.period = 4; f.gameClock = 100; f.playTime = 100; f.scores = {0, 50, 50}; }, false},
      {"a Game Over line",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseEndOfGame = 1; f.period = 4; f.gameClock = 250; f.lastLine = "Game Over! Final score"; }, true},
      {"the period-closing phrase",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseEndOfGame = 1; f.period = 5; f.gameClock = 250; f.periodEndPhrases[7] = "That's the buzzer!"; f.lastLine = "  That's the buzzer!  "; }, true},
      {"a blowout does not cancel the end of the game",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseSkipBlowouts = 1; f.blowoutFlag = 1; r.PauseEndOfGame = 1; f.period = 4; f.gameClock = 100; f.gameOver = true; }, true},
      {"the end of a period",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseEndOfPeriod = 1; f.periodEndedOnPlay = 1; }, true},
      {"overtime's periods do not stop",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags&) { r.PauseEndOfPeriod = 1; f.periodEndedOnPlay = 1; f.period = 5; }, false},
      {"Next", [](RulesRecord&, KeyPlayFacts&, NowPlayingFlags& n) { n.nextRequested = true; }, true},
      {"neither team chosen for stops",
       [](RulesRecord& r, KeyPlayFacts&, NowPlayingFlags& n) { r.PauseTeams[1] = 0; r.PauseTeams[2] = 0; n.nextRequested = true; }, false},
      {"one team chosen is enough",
       [](RulesRecord& r, KeyPlayFacts&, NowPlayingFlags& n) { r.PauseTeams[1] = 0; n.nextRequested = true; }, true},
      {"Finish before the game is over: no stop at all",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags& n) { r.PauseInjury = 1; f.injuryOnPlay = true; n.finishRequested = true; }, false},
      {"Finish clears the stop at the end of the game",
       [](RulesRecord& r, KeyPlayFacts& f, NowPlayingFlags& n) { r.PauseEndOfGame = 1; f.period = 4; f.gameClock = 0; f.gameOver = true; n.finishRequested = true; }, false},
  };
  for (const Case& c : cases) {
    // Rules, facts and flags are built anew for each case, so a late stop or a request from one
    // case cannot change the next.
    RulesRecord rules = StopRules();
    KeyPlayFacts facts = Quiet();
    NowPlayingFlags flags;
    c.set(rules, facts, flags);
    EXPECT_EQ(DecideKeyPlay(facts, rules, flags).hold, c.hold) << c.what;
    // Checked where the play did not hold too: with neither team chosen, a Next request is
    // dropped, not saved for a later play.
    EXPECT_FALSE(flags.nextRequested) << c.what << ": Next is used up by every play";
  }
}

TEST(KeyPlay, LateStopFiresOncePerGame) {
  RulesRecord rules = StopRules();
  rules.PauseLastPeriodTime = 3;
  // A limit of 0 still lets the stop through in a tied game: at 70 to 70 the gap is 0, which is
  // within it.
  rules.PauseLastPeriodScore = 0;
  KeyPlayFacts f = Quiet();
  f.period = 4;
  f.gameClock = 900;
  f.scores = {0, 70, 70};
  // Shared by both calls below, because the taken mark lives here and not in the rules or facts.
  NowPlayingFlags flags;
  EXPECT_TRUE(DecideKeyPlay(f, rules, flags).hold);
  EXPECT_TRUE(flags.latePeriodPauseTaken);
  // Same play and same rules as the first call, so only the mark left in the flags can turn the
  // hold off.
  EXPECT_FALSE(DecideKeyPlay(f, rules, flags).hold);
}

// Seconds are padded to two digits after the colon, so 5 gives ":05" and zero gives ":00", not an
// empty caption.
TEST(KeyPlay, CountdownCaptions) {
  EXPECT_EQ(CountdownCaption(5), ":05");
  EXPECT_EQ(CountdownCaption(15), ":15");
  EXPECT_EQ(CountdownCaption(0), ":00");
}

}  // namespace
}  // namespace zo
