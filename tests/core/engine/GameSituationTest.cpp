// The computer coach between plays: its adjustments, the driver's timeouts and the end of a
// period in the narration.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/GameSituation.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;

namespace {

std::unique_ptr<Session> LateGame() {
  auto s = MakeTestGame();
  s->random = std::make_unique<SeededRandom>(3);
  Game& g = s->game;
  g.GameStarted = true;
  g.QuickPlayMode = 1;
  g.Period = 4;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.GameState = "OFFENSE";
  for (int side = 1; side <= 2; ++side) {
    g.Side(side).NarrationTeamNames = side == 1 ? "Visitors" : "Homers";
    g.Side(side).TimeoutsLeft = 3;
  }
  return s;
}

std::string AllLines(const Game& g) {
  std::string text;
  for (int line = 1; line <= g.Lines.PlayByPlayLineCount; ++line) text += g.Lines.Text(line) + "|";
  return text;
}

}  // namespace

TEST(GameSituation, ALeadingOffenseBurnsOrHoldsTheBallLate) {
  struct Case {
    int gameClock, shotClock, home, visitor;
    const char* playKind;
  };
  const Case cases[] = {
      {250, 240, 90, 88, "BURN"},       // 25.0 s left, 24.0 on the shot clock
      {200, 240, 90, 88, "HOLD BALL"},  // the game clock runs out first
      {250, 240, 88, 90, "INSIDE"},     // trailing: nothing
      {900, 240, 90, 88, "INSIDE"},     // too early
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    g.GameClock = static_cast<std::int16_t>(c.gameClock);
    g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    g.Side(2).GameScores = static_cast<std::int16_t>(c.home);
    g.Side(1).GameScores = static_cast<std::int16_t>(c.visitor);
    g.PlayKind = "INSIDE";
    GameSituationAdjustments(*s);
    EXPECT_EQ(g.PlayKind, c.playKind) << c.gameClock << " " << c.home << "-" << c.visitor;
    EXPECT_GE(g.Side(2).OffensePaces, 0);
    EXPECT_LE(g.Side(2).OffensePaces, 4);
  }
}

// Trailing in the last seconds of the last period the computer asks for a timeout after the
// next score or possession, but not while free throws are to come or on defense.
TEST(GameSituation, LateTimeoutRequestsOnlyFromAPlayState) {
  struct Case {
    const char* state;
    int period;
    bool asked;
  };
  const Case cases[] = {
      {"OFFENSE", 4, true},          {"DEADBALL-DEFENSE", 4, true}, {"FREETHROW-WAIT", 4, false},
      {"FREETHROW-SHOOT", 4, false}, {"DEFENSE", 4, false},         {"OFFENSE", 3, false},
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    g.GameState = c.state;
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = 150;
    g.ShotClock = 150;
    g.Side(2).GameScores = 90;
    g.Side(1).GameScores = 88;
    GameSituationAdjustments(*s);
    EXPECT_EQ(g.Side(1).TimeoutAfterScoreFlags, c.asked ? 1 : 0) << c.state << " " << c.period;
    EXPECT_EQ(g.Side(1).TimeoutAfterPossessionFlags, c.asked ? 1 : 0) << c.state << " " << c.period;
  }
}

TEST(GameSituation, AllThreesOnlyWhenAThreeIsNeeded) {
  for (int behind : {3, 4, 5, 6, 7, 10}) {
    auto s = LateGame();
    Game& g = s->game;
    g.GameClock = 199;
    g.Side(1).GameScores = 80;
    g.Side(2).GameScores = static_cast<std::int16_t>(80 + behind);
    GameSituationAdjustments(*s);
    const bool threes = behind == 3 || behind > 6;
    EXPECT_EQ(g.Player(1, 7).PreferredPositionings == 3, threes) << behind;
  }
}

TEST(GameSituation, HumanSidesAndManualEntryAreLeftAlone) {
  for (bool manual : {false, true}) {
    auto s = LateGame();
    Game& g = s->game;
    g.Side(1).CoachTypes = "H";
    if (manual) g.ManualEntryMode = 1;
    g.GameClock = 150;
    g.Side(1).LastShotFlags = 1;
    g.Side(1).OffensePaces = 4;
    g.Side(2).OffensePaces = 4;
    g.Side(1).TimeoutAfterScoreFlags = 1;
    GameSituationAdjustments(*s);
    EXPECT_EQ(g.Side(1).LastShotFlags, 1);
    EXPECT_EQ(g.Side(1).OffensePaces, 4);
    EXPECT_EQ(g.Side(1).TimeoutAfterScoreFlags, 1);
    // The computer side is redone, except in manual entry.
    if (manual) {
      EXPECT_EQ(g.Side(2).OffensePaces, 4);
    } else {
      EXPECT_NE(g.Side(2).OffensePaces, 4);
    }
  }
}

TEST(GameSituation, NoTimeoutRequestEarlyInAPeriodOrInAWideGame) {
  for (int clock : {7000, 4000}) {
    for (int margin : {0, 30}) {
      auto s = LateGame();
      Game& g = s->game;
      g.Period = 2;
      g.GameClock = static_cast<std::int16_t>(clock);
      g.Side(1).GameScores = static_cast<std::int16_t>(40 + margin);
      g.Side(2).GameScores = 40;
      for (int slot = 1; slot <= 5; ++slot) g.Player(2, slot).PlayerEnergy = 30;  // would ask for one
      GameSituationAdjustments(*s);
      const bool asked = clock == 4000 && margin == 0;
      EXPECT_EQ(g.Side(2).TimeoutAfterPossessionFlags, asked ? 1 : 0) << clock << " " << margin;
      if (!asked) {
        EXPECT_EQ(g.Side(2).TimeoutAfterScoreFlags, 0) << clock << " " << margin;
      }
    }
  }
}

// A spread the lowest draw of the cancellation reaches cancels the side's requests; one below it
// cannot, whatever the draw (the period's own limit, 3 x 4 + 5, lies above both).
TEST(GameSituation, AWideSpreadCancelsFromTheNarrowestTheDrawReaches) {
  for (int spread : {13, 14}) {
    auto s = LateGame();
    Game& g = s->game;
    g.Period = 3;
    g.GameClock = 4000;
    g.Side(1).GameScores = static_cast<std::int16_t>(40 + spread);
    g.Side(2).GameScores = 40;
    for (int slot = 1; slot <= 5; ++slot) g.Player(2, slot).PlayerEnergy = 30;  // would ask for one
    auto script = std::make_unique<test::ScriptedRandom>();
    script->ThenAlways(0.0f);  // every whole-number draw 1
    s->random = std::move(script);
    GameSituationAdjustments(*s);
    EXPECT_EQ(g.Side(2).TimeoutAfterPossessionFlags, spread == 13 ? 1 : 0) << spread;
  }
}

// In crunch time the computer asks for a timeout when its five hold a player kept out of crunch
// time or miss one of its crunch-time players.
TEST(GameSituation, CrunchTimeAsksForItsLineup) {
  struct Case {
    const char* what;
    void (*apply)(Session&);
    bool asked;
  };
  const Case cases[] = {
      {"its lineup on the court", [](Session& s) { SidePlayer(s, 2, OnCourt(s, 2, 3)).PlayAtCrunchTime = 1; }, false},
      {"a player kept out on the court", [](Session& s) { SidePlayer(s, 2, OnCourt(s, 2, 5)).DontPlayAtCrunchTime = 1; }, true},
      {"a crunch-time player on the bench", [](Session& s) { SidePlayer(s, 2, 9).PlayAtCrunchTime = 1; }, true},
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    g.Period = 2;
    g.GameClock = 4000;
    g.Side(1).GameScores = g.Side(2).GameScores = 40;
    g.CrunchTimeFlag = 1;
    for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).PlayerEnergy = 100;
    c.apply(*s);
    auto script = std::make_unique<test::ScriptedRandom>();
    script->ThenAlways(0.5f);
    s->random = std::move(script);
    GameSituationAdjustments(*s);
    EXPECT_EQ(g.Side(2).TimeoutAfterPossessionFlags, c.asked ? 1 : 0) << c.what;
  }
}

TEST(DriverTimeouts, ARequestedTimeoutIsChargedToldAndLogged) {
  struct Case {
    const char* result;
    bool afterScore;  // the defense asked after a score; else the offense after a possession
    int timeoutsLeft;
    bool taken;
  };
  const Case cases[] = {
      {"G", true, 3, true},   {"G3", true, 3, true},  {"GF", true, 3, false},  // no timeout after an and-one
      {"G", true, 0, false},  {"TO", false, 3, true}, {"DEFREB", false, 1, true},
      {"OB", false, 3, false},
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    s->league.RulesRecord.MediaTimeouts = 0;
    g.Period = 2;
    g.GameClock = 1500;
    g.ResultCode = c.result;
    const int side = c.afterScore ? 1 : 2;
    GameSide& gs = g.Side(side);
    gs.TimeoutsLeft = static_cast<std::int16_t>(c.timeoutsLeft);
    if (c.afterScore) gs.TimeoutAfterScoreFlags = 1;
    else gs.TimeoutAfterPossessionFlags = 1;
    const int rows = g.GameEventCount;
    DriverTimeouts(*s);
    EXPECT_EQ(g.GameState == "TIMEOUT-DEFENSE", c.taken) << c.result;
    EXPECT_EQ(gs.TimeoutsLeft, c.timeoutsLeft - (c.taken ? 1 : 0)) << c.result;
    if (!c.taken) continue;
    EXPECT_EQ(gs.PeriodTimeouts[2], 1);
    EXPECT_EQ(gs.TimeoutsByClockBucket[20], 1);  // 150 s: the last band
    EXPECT_EQ(g.Play.TimeoutCalledFlag, 1);
    EXPECT_TRUE(g.ResultCode.empty());
    // "Timeout After Score" is used once; the other request stays.
    EXPECT_EQ(gs.TimeoutAfterScoreFlags, 0);
    EXPECT_EQ(gs.TimeoutAfterPossessionFlags, c.afterScore ? 0 : 1);
    const std::string line = g.Lines.Text(1);
    EXPECT_TRUE(line == "Timeout " + gs.NarrationTeamNames || line.ends_with(" calls time")) << line;
    ASSERT_EQ(g.GameEventCount, rows + 1);
    EXPECT_EQ(g.GameEventLog[static_cast<std::size_t>(g.GameEventCount)].PlayKind, "Timeout");
    EXPECT_EQ(g.GameEventLog[static_cast<std::size_t>(g.GameEventCount)].ClockText, "2:30");
  }
}

TEST(DriverTimeouts, MediaTimeoutsOfAFourQuarterLeague) {
  struct Case {
    int clock;
    const char* result;
    int homeTaken;  // home timeouts already taken in the period
    int charged;    // 0 = none
  };
  const Case cases[] = {
      {2400, "TO", 0, 2}, {1500, "TO", 0, 1}, {2400, "TO", 1, 0}, {2400, "G", 0, 0}, {4000, "TO", 0, 0},
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    s->league.RulesRecord.MediaTimeouts = 1;
    g.Period = 2;
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.ResultCode = c.result;
    g.Side(2).PeriodTimeouts[2] = static_cast<std::int16_t>(c.homeTaken);
    DriverTimeouts(*s);
    EXPECT_EQ(g.GameState == "TIMEOUT-DEFENSE", c.charged != 0) << c.clock;
    if (c.charged == 0) continue;
    EXPECT_EQ(g.Side(c.charged).TimeoutsLeft, 2);
    EXPECT_EQ(g.Side(3 - c.charged).TimeoutsLeft, 3);
    EXPECT_EQ(AllLines(g), "Media Timeout|Charged to " + g.Side(c.charged).NarrationTeamNames + "|");
    EXPECT_EQ(g.GameEventLog[static_cast<std::size_t>(g.GameEventCount)].PlayerName, "Official's");
  }
}

TEST(DriverTimeouts, MediaTimeoutsOfHalvesChargeNobodyAndComeOncePerMark) {
  auto s = LateGame();
  Game& g = s->game;
  s->league.RulesRecord.MediaTimeouts = 1;
  s->league.RulesRecord.PeriodsPerGame = 2;
  g.Period = 1;
  g.GameClock = 7000;
  g.PlayTime = 0;
  g.ResultCode = "OB";
  DriverTimeouts(*s);
  EXPECT_EQ(g.GameState, "TIMEOUT-DEFENSE");
  EXPECT_EQ(AllLines(g), "Media Timeout|");
  EXPECT_EQ(g.Side(1).TimeoutsLeft + g.Side(2).TimeoutsLeft, 6);
  g.GameState = "OFFENSE";
  g.GameClock = 6000;
  g.ResultCode = "OB";
  DriverTimeouts(*s);  // the same mark (under 12 minutes)
  EXPECT_EQ(g.GameState, "OFFENSE");
}

TEST(EndOfPeriod, TheFirstQuarterEndsWithTheScoreAndTheLeaders) {
  auto s = LateGame();
  Game& g = s->game;
  g.Period = 1;
  g.ResultCode = "TO";
  g.PlayKind = "INSIDE";
  g.Side(1).GameScores = 30;
  g.Side(2).GameScores = 14;
  SidePlayer(*s, 1, 2).Stats[2].FieldGoalsMade = 6;
  SidePlayer(*s, 2, 4).Stats[2].FreeThrowsMade = 5;
  SidePlayer(*s, 2, 9).Stats[2].FreeThrowsMade = 5;
  g.Side(1).LastShotFlags = 1;
  g.Side(2).OffensePaces = 4;
  AnnounceEndOfPeriod(*s);
  const std::string text = AllLines(g);
  EXPECT_NE(text.find("end of the 1st quarter|..|Visitors leads by 16!|"), std::string::npos) << text;
  const std::string leader = Trim(SidePlayer(*s, 1, 2).ShortName);
  EXPECT_NE(text.find(leader), std::string::npos) << text;
  EXPECT_NE(text.find(" with 12 points"), std::string::npos) << text;
  const std::string pair = Trim(SidePlayer(*s, 2, 4).ShortName) + " and " + Trim(SidePlayer(*s, 2, 9).ShortName);
  EXPECT_NE(text.find(pair), std::string::npos) << text;
  EXPECT_NE(text.find(" with 5|"), std::string::npos) << text;  // no " points" for the home side
  EXPECT_EQ(g.PlayKind, "ENDPERIOD");
  EXPECT_EQ(g.Side(1).LastShotFlags, 0);
  EXPECT_EQ(g.Side(2).OffensePaces, 2);

  // Told once per period.
  const int count = g.Lines.PlayByPlayLineCount;
  AnnounceEndOfPeriod(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, count);
}

TEST(EndOfPeriod, FreeThrowsToComeWaitForTheirEnd) {
  auto s = LateGame();
  Game& g = s->game;
  g.Period = 1;
  g.PlayKind = "SHOOT2-1";
  AnnounceEndOfPeriod(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
  g.PlayKind = "ENDPERIOD";
  AnnounceEndOfPeriod(*s);
  EXPECT_NE(AllLines(g).find("end of the 1st quarter"), std::string::npos);
}

TEST(EndOfPeriod, TheEndOfTheGameAndOfATiedRegulation) {
  struct Case {
    int visitor, home, overtimeTimeouts, timeoutsAfter;
    const char* endLine;
  };
  const Case cases[] = {
      {101, 96, 2, 2, "Game Over"},
      {96, 96, 2, 2, "Overtime!"},
      {96, 96, 5, 5, "Overtime!"},  // 5: two more
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    g.GameClock = 0;
    g.ResultCode = "TO";
    g.Side(1).GameScores = static_cast<std::int16_t>(c.visitor);
    g.Side(2).GameScores = static_cast<std::int16_t>(c.home);
    s->league.RulesRecord.OvertimeTimeouts = static_cast<std::uint8_t>(c.overtimeTimeouts);
    AnnounceEndOfPeriod(*s);
    const std::string text = AllLines(g);
    EXPECT_NE(text.find(std::string(c.endLine) + "|"), std::string::npos) << text;
    EXPECT_EQ(g.Side(1).TimeoutsLeft, c.timeoutsAfter) << text;
    if (c.visitor != c.home) {
      const std::string city = Trim(SideTeam(*s, 1).City);
      EXPECT_NE(text.find(city + " 101 "), std::string::npos) << text;
      EXPECT_EQ(g.Lines.PlayByPlayTeamSoundSides[static_cast<std::size_t>(g.Lines.PlayByPlayLineCount + 1)], 1);
    } else {
      EXPECT_EQ(text.find(" with "), std::string::npos) << text;  // no leaders
    }
  }
}

// The last seconds run out after an inbound: a side ahead, or well ahead, dribbles out the clock;
// a side behind, by a little or by a lot, won't get a shot off, and the clock-killing remark's
// draws are made for a side well behind as for one well ahead.
TEST(EndOfPeriod, ASideBehindDoesNotDribbleOutTheClock) {
  struct Case {
    int home;  // the offense's score against the visitors' 90
    bool dribbles;
  };
  std::vector<int> nextDraws;
  for (const Case& c : {Case{100, true}, Case{80, false}, Case{87, false}, Case{91, true}}) {
    auto s = LateGame();
    Game& g = s->game;
    g.GameClock = 0;
    g.ResultCode = "IN-EZ";
    g.Side(1).GameScores = 90;
    g.Side(2).GameScores = static_cast<std::int16_t>(c.home);
    AnnounceEndOfPeriod(*s);
    const std::string text = AllLines(g);
    EXPECT_EQ(text.find(" is dribbling out the clock|") != std::string::npos, c.dribbles) << text;
    EXPECT_EQ(text.find(Trim(SideTeam(*s, 2).City) + " won't get a shot off|") != std::string::npos, !c.dribbles) << text;
    EXPECT_NE(text.find("Game Over|"), std::string::npos) << text;
    nextDraws.push_back(s->rng().RandomNumber(1000000));
  }
  EXPECT_EQ(nextDraws[0], nextDraws[1]);  // ten ahead, ten behind: the same draws made
}

// The shooting foul of the last play leaves its free throws to come: the period's end is told
// after them, as the game clock keeps the period open for them.
TEST(EndOfPeriod, AShootingFoulAtTheHornWaitsForItsFreeThrows) {
  for (const char* result : {"MF", "GF", "M3F", "G3F", "F2", "F1-1"}) {
    auto s = LateGame();
    Game& g = s->game;
    g.GameClock = 0;
    g.PlayKind = "OUTSIDE";
    g.ResultCode = result;
    g.Side(1).GameScores = 90;
    g.Side(2).GameScores = 89;
    AnnounceEndOfPeriod(*s);
    EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0) << result;
    EXPECT_EQ(g.PlayKind, "OUTSIDE") << result;
    EXPECT_EQ(g.PeriodEndNarratedFlags[4], 0) << result;
  }
}

TEST(EndOfPeriod, TheGameWinnerIsABasketAtTheHornThatTookTheLead) {
  struct Case {
    const char* result;
    int period, offense, defense;
    bool winner;
  };
  const Case cases[] = {
      {"G3", 4, 83, 82, true},    // from 80-82
      {"G3", 4, 84, 80, false},   // the offense led before
      {"G3", 4, 83, 80, true},    // from level
      {"G", 4, 82, 81, true},
      {"G", 4, 83, 81, true},     // from level
      {"G", 4, 84, 81, false},
      {"G", 4, 81, 81, false},    // level after it
      {"G", 5, 90, 89, true},     // overtime
      {"G", 3, 82, 81, false},    // not the last period
      {"GF", 4, 82, 81, false},   // free throws to come
      {"M", 4, 82, 81, false},
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = 0;
    g.ResultCode = c.result;
    g.PlayKind = "OUTSIDE";
    g.Play.BallHandlerName = "Shooter";
    g.Side(2).GameScores = static_cast<std::int16_t>(c.offense);  // the home side scored
    g.Side(1).GameScores = static_cast<std::int16_t>(c.defense);
    g.Lines.OpenLine("  it's good ");
    AnnounceEndOfPeriod(*s);
    const std::string text = AllLines(g);
    const std::string where = std::string(c.result) + " " + std::to_string(c.offense) + "-" + std::to_string(c.defense);
    EXPECT_EQ(text.find("Shooter sends them home happy!") != std::string::npos, c.winner) << where << ": " << text;
    EXPECT_EQ(g.Lines.Text(1) == "it's good!", c.winner) << where;
    const bool called = text.find("game winner!") != std::string::npos || text.find("Homers wins!") != std::string::npos ||
                        text.find("Shooter wins it for Homers!") != std::string::npos ||
                        text.find("for the win!") != std::string::npos;
    EXPECT_EQ(called, c.winner) << where << ": " << text;
  }
}

TEST(EndOfPeriod, ABasketAtTheHornIsReviewedOneTimeInEight) {
  struct Case {
    const char* result;
    int buzzer, reviews, draw, offense;
    const char* lastReviewLine;  // nullptr: no review
  };
  const Case cases[] = {
      {"G", 1, 1, 1, 2, "count it!"},
      {"G3", 1, 1, 1, 1, "count it"},  // a visitors' basket: no "!"
      {"G", 1, 1, 2, 2, nullptr},
      {"G", 1, 0, 1, 2, nullptr},      // no reviews in this league
      {"G", 0, 1, 1, 2, nullptr},      // not a shot at the horn
      {"M", 1, 1, 1, 2, nullptr},
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    auto scripted = std::make_unique<zo::test::ScriptedRandom>();
    scripted->N(c.draw, 8).ThenAlways(0.5f);
    s->random = std::move(scripted);
    s->league.RulesRecord.ReplayReviews = static_cast<std::uint8_t>(c.reviews);
    g.Period = 2;
    g.GameClock = 0;
    g.ResultCode = c.result;
    g.PlayKind = "OUTSIDE";
    g.OffenseSide = static_cast<std::int16_t>(c.offense);
    g.DefenseSide = static_cast<std::int16_t>(3 - c.offense);
    g.Play.Narration.BuzzerShotNarrated = static_cast<std::int16_t>(c.buzzer);
    AnnounceEndOfPeriod(*s);
    const std::string text = AllLines(g);
    const std::string where = std::string(c.result) + " buzzer " + std::to_string(c.buzzer) + " reviews " +
                              std::to_string(c.reviews) + " draw " + std::to_string(c.draw);
    if (c.lastReviewLine == nullptr) {
      EXPECT_EQ(text.find("this one will be reviewed"), std::string::npos) << where << ": " << text;
    } else {
      EXPECT_EQ(text.find(std::string("..|this one will be reviewed|..|..|") + c.lastReviewLine + "|"), 0u)
          << where << ": " << text;
    }
  }
}

TEST(EndOfPeriod, InjuriesHealAtEveryPeriodEndAndWhollyAtHalftime) {
  struct Case {
    int periods, period, before, after;
  };
  const Case cases[] = {
      {4, 1, 5, 3}, {4, 1, 4, 2}, {4, 1, 3, 0}, {4, 1, 1, 0}, {4, 3, 9, 7},
      {4, 2, 9, 0},  // halftime of four quarters
      {2, 1, 9, 0},  // halftime of two halves
      {2, 2, 9, 7},
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = 0;
    g.ResultCode = "TO";
    g.Side(1).GameScores = 50;
    g.Side(2).GameScores = 40;
    g.Player(1, 3).InGameInjuries = static_cast<std::int16_t>(c.before);
    g.Player(2, 30).InGameInjuries = static_cast<std::int16_t>(c.before);
    AnnounceEndOfPeriod(*s);
    EXPECT_EQ(g.Player(1, 3).InGameInjuries, c.after) << c.periods << " periods, end of " << c.period << ": " << c.before;
    EXPECT_EQ(g.Player(2, 30).InGameInjuries, c.after) << c.periods << " periods, end of " << c.period;
  }
}

TEST(EndOfPeriod, TheLastPeriodStartsWithTheRulesTimeoutsAtMost) {
  struct Case {
    int periods, period, lastPeriodTimeouts, before, after;
  };
  const Case cases[] = {
      {4, 3, 2, 4, 2}, {4, 3, 2, 1, 1}, {4, 3, 0, 3, 0},
      {4, 2, 2, 4, 4},  // the last period does not come next
      {2, 1, 3, 5, 3},
  };
  for (const Case& c : cases) {
    auto s = LateGame();
    Game& g = s->game;
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    s->league.RulesRecord.LastPeriodTimeouts = static_cast<std::uint8_t>(c.lastPeriodTimeouts);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = 0;
    g.ResultCode = "TO";
    for (int side = 1; side <= 2; ++side) g.Side(side).TimeoutsLeft = static_cast<std::int16_t>(c.before);
    AnnounceEndOfPeriod(*s);
    for (int side = 1; side <= 2; ++side)
      EXPECT_EQ(g.Side(side).TimeoutsLeft, c.after)
          << c.periods << " periods, end of " << c.period << ", " << c.before << " left, side " << side;
  }
}

TEST(GameSituation, AnInternetGameKeepsTheComputerOffHumanSidesWithoutChangingTheSettings) {
  struct Case {
    bool host, client, runs;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    auto s = LateGame();
    s->settings.SettingsRecord.ComputerRunsBothOffenses = 1;
    s->settings.SettingsRecord.ComputerRunsBothDefenses = 1;
    s->game.InternetHost = c.host;
    s->game.InternetClient = c.client;
    EXPECT_EQ(RunsBothOffenses(*s), c.runs);
    EXPECT_EQ(RunsBothDefenses(*s), c.runs);
    EXPECT_EQ(s->settings.SettingsRecord.ComputerRunsBothOffenses, 1);
    EXPECT_EQ(s->settings.SettingsRecord.ComputerRunsBothDefenses, 1);
  }
}

// Two players below 70 plus a draw of 1..10 each ask for a timeout: a draw of 10 makes a
// player of 79 tired, and none makes one of 80. Every player on the court has his draw, made or
// passed over, so the stream ends in one place whatever their energies, and the held seeded
// stream ends where the same draws made one by one end.
TEST(GameSituation, TwoTiredPlayersAskForATimeout) {
  struct Case {
    int low;  // the energy of two of the five; the other three are at 100
    bool asked;
  };
  for (const Case c : {Case{79, true}, Case{80, false}, Case{60, true}}) {
    auto s = LateGame();
    Game& g = s->game;
    g.Period = 2;
    g.GameClock = 4000;
    g.Side(1).GameScores = g.Side(2).GameScores = 40;
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) g.Player(side, OnCourt(*s, side, p)).PlayerEnergy = p <= 2 ? c.low : 100;
    auto script = std::make_unique<test::ScriptedRandom>();
    script->ThenAlways(0.95f);  // every whole-number draw its range's highest
    s->random = std::move(script);
    GameSituationAdjustments(*s);
    EXPECT_EQ(g.Side(2).TimeoutAfterPossessionFlags, c.asked ? 1 : 0) << c.low;
  }

  struct OneByOne final : RandomSource {
    explicit OneByOne(std::uint64_t seed) : inner(seed) {}
    float DrawUniform() override { return inner.Next(); }
    SeededRandom inner;
  };
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    auto run = [&](std::unique_ptr<RandomSource> rng, int energy) {
      auto s = LateGame();
      Game& g = s->game;
      g.Period = 2;
      g.GameClock = 4000;
      for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p) g.Player(side, OnCourt(*s, side, p)).PlayerEnergy = p % 2 ? energy : 100;
      s->random = std::move(rng);
      GameSituationAdjustments(*s);
      return std::tuple<int, int, float>{g.Side(1).TimeoutAfterPossessionFlags, g.Side(2).TimeoutAfterPossessionFlags,
                                         s->rng().Next()};
    };
    const float next = std::get<2>(run(std::make_unique<SeededRandom>(seed), 100));
    for (int energy : {60, 75, 79, 80, 95}) {
      const auto held = run(std::make_unique<SeededRandom>(seed), energy);
      EXPECT_EQ(held, run(std::make_unique<OneByOne>(seed), energy)) << "seed " << seed << ", energy " << energy;
      EXPECT_EQ(std::get<2>(held), next) << "seed " << seed << ", energy " << energy;
    }
  }
}
