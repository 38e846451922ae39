// The assist count line, the matchup tallies and the blocked shot; the possession after the
// play: inbound spot, forced time-outs, held balls and the on-court tallies; and whole plays
// through the recorder's stages.
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "engine/RecorderStages.h"
#include "RecorderFixture.h"

using namespace zo;
using namespace zo::test;

// ---- assists, matchups, blocks ----

TEST(RecorderAssistLine, TheTenthIsAlwaysToldTheFourthNever) {
  struct Case {
    int before;  // assists before this basket
    int period;
    std::vector<int> draws;  // R(3) R(5) R(3) R(5) R(4)
    int wordingDraw;         // 0 = no line
    const char* line;
  };
  const Case cases[] = {
      {9, 2, {3, 5, 3, 5, 4}, 2, "Pryce with assist number 10 (10)"},
      {3, 1, {1, 1, 1, 1, 1}, 0, nullptr},
      {5, 2, {2, 5, 2, 5, 1}, 4, "6th assist for Pryce (6)"},  // 6 in the 2nd period: 6 / 2 = 3
      {5, 3, {2, 5, 2, 5, 1}, 0, nullptr},                     // ... not in the 3rd
      {11, 2, {1, 2, 2, 5, 4}, 5, "Pryce gets his 12th assist (12)"},
      {16, 2, {2, 5, 1, 1, 4}, 6, "Pryce with his 17th assist (17)"},
      {9, 2, {3, 5, 3, 5, 4}, 8, "assist number 10 for Pryce (10)"},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.ResultCode = "G3";
    g.Period = static_cast<std::int16_t>(c.period);
    g.Play.AssistedShot = true;
    SidePlayer(*s, 2, 1).Stats[2].Assists = static_cast<std::int16_t>(c.before);
    g.Play.AssisterName = "someone";
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(3, 3);
    const int ranges[] = {3, 5, 3, 5, 4};
    for (std::size_t i = 0; i < c.draws.size(); ++i) rng.N(c.draws[i], ranges[i]);
    if (c.wordingDraw != 0) rng.N(c.wordingDraw, 10);
    RecordAssistAndBlock(*s);
    EXPECT_EQ(PlayLines(*s), c.line ? std::vector<std::string>{std::string(c.line) + "  [ev 4]"}
                                    : std::vector<std::string>{})
        << c.before;
    EXPECT_EQ(g.Play.AssisterName, "Pryce");
    rng.ExpectAllUsed();
  }
  // A fouled basket or a miss has no assist line (and no draws).
  auto s = RecorderGame();
  s->game.ResultCode = "GF";
  s->game.Play.AssistedShot = true;
  ScriptRandom(*s);
  RecordAssistAndBlock(*s);
  EXPECT_TRUE(PlayLines(*s).empty());
}

TEST(RecorderMatchupTallies, TheShotCountsAgainstTheMatchedDefender) {
  struct Case {
    const char* result;
    const char* kind;
    int zone;
    int doubled;
    int fga, fgm;
  };
  const Case cases[] = {
      {"G", "INSIDE", 0, 0, 1, 1},   {"G3F", "THREE", 0, 0, 1, 1}, {"M", "OUTSIDE", 0, 0, 1, 0},
      {"MF", "INSIDE", 0, 0, 0, 0},  {"G", "FASTBREAK", 0, 0, 0, 0}, {"G", "INSIDE", 2, 0, 0, 0},
      {"G", "INSIDE", 0, 1, 0, 0},   {"M", "DRIVE", 0, 1, 1, 0},  // no double team on a drive
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.ResultCode = c.result;
    g.PlayKind = c.kind;
    g.Side(1).DefenseTypes = static_cast<std::int16_t>(c.zone);
    GamePlayer& shooter = g.Player(2, 5);
    shooter.InsideDoubleTeams = shooter.OutsideDoubleTeams = shooter.ThreeDoubleTeams =
        static_cast<std::int16_t>(c.doubled);
    ScriptRandom(*s).ThenAlways(0.99f);  // no assist line draws matter here
    RecordAssistAndBlock(*s);
    const PlayerRecord& defender = SidePlayer(*s, 1, 5);
    EXPECT_EQ(defender.GameOpponentFga, c.fga) << c.result << " " << c.kind;
    EXPECT_EQ(defender.GameOpponentFgm, c.fgm) << c.result << " " << c.kind;
  }
}

TEST(RecorderBlockedShot, CountedOnAPlainMissOnly) {
  {  // a block on a fouled miss is wiped from the play; the shown copy keeps it
    auto s = RecorderGame();
    s->game.ResultCode = "MF";
    s->game.Play.ShotBlocked = true;
    ScriptRandom(*s);
    RecordAssistAndBlock(*s);
    EXPECT_TRUE(s->game.Play.ShownShotBlocked);
    EXPECT_EQ(s->game.Play.ShownBlockerSlot, 5);
    EXPECT_FALSE(s->game.Play.ShotBlocked);
    EXPECT_EQ(s->game.Play.BlockerSlot, 0);
    EXPECT_EQ(SidePlayer(*s, 1, 5).Stats[2].Blocks, 0);
  }
  struct Case {
    int before;
    int starSlot;
    int draw;  // 0 = not drawn
    bool star;
  };
  const Case cases[] = {{4, 0, 3, true}, {5, 0, 1, true}, {5, 0, 2, false}, {2, 0, 1, false}, {4, 3, 0, false}};
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.ResultCode = "M";
    g.Play.ShotBlocked = true;
    g.Play.StarPlayer = {static_cast<std::int16_t>(c.starSlot), static_cast<std::int16_t>(c.starSlot ? 2 : 0)};
    SidePlayer(*s, 1, 5).Stats[2].Blocks = static_cast<std::int16_t>(c.before);
    ScriptedRandom& rng = ScriptRandom(*s);
    if (c.draw != 0) rng.N(c.draw, 3);
    RecordAssistAndBlock(*s);
    EXPECT_EQ(SidePlayer(*s, 1, 5).Stats[2].Blocks, c.before + 1);
    EXPECT_EQ(g.Player(1, 5).CurrentPeriodBlocks, 1);
    if (c.star) {
      EXPECT_EQ(g.Play.StarPlayer, (std::array<std::int16_t, 2>{5, 1}));
      EXPECT_EQ(g.Play.StarPlayerText, std::to_string(c.before + 1) + " Blocked Shots");
    } else {
      EXPECT_EQ(g.Play.StarPlayer[0], c.starSlot);
    }
    rng.ExpectAllUsed();
  }
}

// ---- possession after the play ----

TEST(RecorderPossessionAfterPlay, TheInboundSpotByResult) {
  struct Case {
    const char* result;
    int teamRebound;
    int spot;
    int moveUp;
    const char* state;
  };
  const Case cases[] = {
      {"DELAY", 0, 1, 0, "DEADBALL-DEFENSE"}, {"2XPF", 0, 1, 0, "DEADBALL-DEFENSE"}, {"G", 0, 4, 0, "OFFENSE"},
      {"SHOTCLOCK", 0, 4, 0, "OFFENSE"},     {"OF", 0, 4, 0, "OFFENSE"},            {"OB", 0, 3, 0, "OFFENSE"},
      {"M", 0, 0, 1, "OFFENSE"},             {"MF", 1, 4, 1, "OFFENSE"},            {"ST", 0, 0, 1, "OFFENSE"},
      {"M3", 0, 0, 0, "OFFENSE"},            {"TO", 0, 0, 0, "OFFENSE"},            {"F1", 0, 0, 0, "OFFENSE"},
      {"G3", 0, 4, 0, "OFFENSE"},            {"GF", 0, 0, 0, "OFFENSE"},            {"G3F", 0, 0, 0, "OFFENSE"},
      {"M", 1, 4, 1, "OFFENSE"},             {"MF", 0, 0, 1, "OFFENSE"},            {"M3F", 0, 0, 0, "OFFENSE"},
      {"STX", 0, 0, 0, "OFFENSE"},  // a longer code is not the one it begins with
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.ResultCode = c.result;
    g.InboundSpot = 3;
    g.Play.TeamRebound = static_cast<std::int16_t>(c.teamRebound);
    g.Play.PreviousOffenseSide = 2;
    g.ShotClock = 100;
    g.MoveUpOutOfBounds = 1;
    RecordPossessionAfterPlay(*s);
    EXPECT_EQ(g.InboundSpot, c.spot) << c.result;
    EXPECT_EQ(g.MoveUpFlags[0], c.moveUp) << c.result;
    EXPECT_EQ(g.GameState, c.state) << c.result;
    EXPECT_EQ(g.ShotClock, std::string_view(c.result) == "2XPF" ? 240 : 100);
    // Kept only by a steal while the side that began the play still has the ball.
    EXPECT_EQ(g.MoveUpOutOfBounds, std::string_view(c.result) == "ST" ? 1 : 0);
  }
}

TEST(RecorderPossessionAfterPlay, AForcedTimeoutByTheClockAndThePeriod) {
  struct Case {
    int periods, period, clock, spot;
    int spotAfter, bucket;
  };
  const Case cases[] = {
      {4, 4, 900, 4, 2, 15},     // 1:30 left in the 4th: to the frontcourt
      {4, 4, 900, 3, 2, 15},
      {4, 3, 900, 4, 4, 15},     // not in the 3rd quarter
      {4, 2, 1200, 3, 2, 20},
      {4, 5, 35, 4, 2, 0},       // overtime; 0:03.5 books bucket 0
      {2, 1, 600, 4, 2, 10},     // in a game of halves, either half
      {4, 4, 1201, 4, 4, 20},
      {4, 4, 15000, 4, 4, 20},   // 25:00 books bucket 20
      {4, 4, 900, 1, 1, 15},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    g.ResultCode = "FORCED-TIMEOUT";
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.InboundSpot = static_cast<std::int16_t>(c.spot);
    g.Side(2).TimeoutsLeft = 4;
    g.Side(1).TimeoutsLeft = 4;
    RecordPossessionAfterPlay(*s);
    EXPECT_EQ(g.InboundSpot, c.spotAfter) << c.periods << " " << c.period << " " << c.clock;
    EXPECT_EQ(g.Side(2).TimeoutsByClockBucket[static_cast<std::size_t>(c.bucket)], 1);
    EXPECT_EQ(g.Side(2).TimeoutsLeft, 3);
    EXPECT_EQ(g.Side(1).TimeoutsLeft, 4);
    EXPECT_EQ(g.GameState, "TIMEOUT-DEFENSE");
  }
}

TEST(RecorderPossessionAfterPlay, AHeldBall) {
  {  // the jump-ball rule
    auto s = RecorderGame();
    s->game.ResultCode = "JUMPBALL";
    ScriptRandom(*s);
    EXPECT_EQ(RecordPossessionAfterPlay(*s).kind, StageExit::Kind::Next);
    EXPECT_EQ(s->game.GameState, "JUMPBALL-1");
    EXPECT_EQ(s->game.JumpBallSide, 2);
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"<jump ball>"});
  }
  struct Case {
    int arrow;
    int draw;
    int offenseAfter;
    std::vector<std::string> lines;  // a line's side is shown when it is not the new offense's
    int turnovers;
  };
  const Case cases[] = {
      {1, 2, 1, {"<jump ball>  [side 2]", "Port Calder will get possession"}, 1},  // taken from the home side
      {2, 5, 2, {"<jump ball>", "Ashbury ball"}, 0},
  };
  for (const Case& c : cases) {  // alternating possession
    auto s = RecorderGame();
    Game& g = s->game;
    s->league.RulesRecord.TiedBallRule = 1;
    g.ResultCode = "JUMPBALL";
    g.PossessionArrow = static_cast<std::int16_t>(c.arrow);
    g.Play.PreviousOffenseSide = 2;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(c.draw, 10);
    RecordPossessionAfterPlay(*s);
    EXPECT_EQ(g.OffenseSide, c.offenseAfter);
    EXPECT_EQ(g.DefenseSide, OtherSide(c.offenseAfter));
    EXPECT_EQ(g.PossessionArrow, OtherSide(c.offenseAfter));
    EXPECT_EQ(g.GameState, "DEADBALL-DEFENSE");
    EXPECT_EQ(g.InboundSpot, 2);
    EXPECT_EQ(g.ShotClock, 240);
    EXPECT_EQ(PlayLines(*s), c.lines);
    EXPECT_EQ(g.Lines.LineSides[2], c.offenseAfter);
    EXPECT_EQ(g.Side(2).TurnoverTally, c.turnovers);
    EXPECT_EQ(g.Side(2).TeamTurnovers, c.turnovers);
    EXPECT_EQ(g.Side(1).TurnoverTally, 0);
    rng.ExpectAllUsed();
  }
  {  // on the last play of a period: the period ends, no jump ball
    auto s = RecorderGame();
    s->game.ResultCode = "JUMPBALL";
    s->game.GameClock = 40;
    s->game.PlayTime = 40;
    int ends = 0;
    s->services.AnnounceEndOfPeriod = [&](Session&) { ++ends; };
    ScriptRandom(*s);
    EXPECT_EQ(RecordPossessionAfterPlay(*s).kind, StageExit::Kind::Stop);
    EXPECT_EQ(s->game.GameState, "OFFENSE");
    EXPECT_EQ(ends, 1);
  }
}

TEST(RecorderPossessionAfterPlay, TheTenOnTheFloorCountShotsAndReboundChances) {
  struct Case {
    const char* result;
    int shots;
    int rebounds;
  };
  const Case cases[] = {{"G", 1, 0},  {"G3", 1, 0}, {"GF", 1, 0},        {"G3F", 1, 0},     {"M", 1, 1},
                        {"M3", 1, 1}, {"MF", 0, 0}, {"M3F", 0, 0},       {"TO", 0, 0},      {"ST", 0, 0},
                        {"OF", 0, 0}, {"OB", 0, 0}, {"SHOTCLOCK", 0, 0}};
  for (const Case& c : cases) {
    auto s = RecorderGame();
    s->game.ResultCode = c.result;
    s->game.Side(1).OnCourtLineups[3] = 0;  // an empty position counts nobody
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 6; ++slot) {
        PlayerRecord& p = SidePlayer(*s, side, slot);
        p.ShotShareBase = p.BlockPctBase = p.OffensiveReboundPctBase = p.DefensiveReboundPctBase = 10;
      }
    RecordPossessionAfterPlay(*s);
    for (int slot = 1; slot <= 5; ++slot) {
      const PlayerRecord& o = SidePlayer(*s, 2, slot);
      const GamePlayer& og = s->game.Player(2, slot);
      EXPECT_EQ(o.ShotShareBase, 10 + c.shots) << c.result;
      EXPECT_EQ(og.OffensivePossessionCounts, c.shots);
      EXPECT_EQ(o.OffensiveReboundPctBase, 10 + c.rebounds);
      EXPECT_EQ(og.OffensiveReboundChances, c.rebounds);
      EXPECT_EQ(o.BlockPctBase, 10);
      const int d = slot == 3 ? 0 : 1;
      const PlayerRecord& dp = SidePlayer(*s, 1, slot);
      EXPECT_EQ(dp.BlockPctBase, 10 + c.shots * d);
      EXPECT_EQ(s->game.Player(1, slot).DefensivePossessionCounts, c.shots * d);
      EXPECT_EQ(dp.DefensiveReboundPctBase, 10 + c.rebounds * d);
      EXPECT_EQ(s->game.Player(1, slot).DefensiveReboundChances, c.rebounds * d);
      EXPECT_EQ(dp.ShotShareBase, 10);
    }
    EXPECT_EQ(SidePlayer(*s, 2, 6).ShotShareBase, 10);  // on the bench
  }
}

// ---- whole plays ----

TEST(RecorderPlays, ANonShootingFoulFromTheLeadInToItsStatistics) {
  auto s = RecorderGame();
  Game& g = s->game;
  g.PlayKind = "DRIVE";
  g.ResultCode = "F2";
  g.Player(2, 5).ShotSpots = 101;  // an inside spot: the bank shot is allowed without a draw
  SidePlayer(*s, 1, 4).Stats[2].PersonalFouls = 2;
  g.Side(1).TeamFouls = 1;
  const auto possessions = SideTeam(*s, 2).TurnoverPctBases;
  ScriptedRandom& rng = ScriptRandom(*s);
  rng.N(7, 20).N(7, 20).N(2, 10).N(2, 3);                  // preparation
  rng.N(3, 3).N(1, 50).N(2, 5).N(100, 100).N(30, 30).N(2, 15);  // lead-in
  rng.N(50, 50).N(2, 2).N(3, 3).N(2, 100);                 // late-clock remarks
  rng.N(2, 2);                                             // no reaction to the call
  rng.N(9, 10).N(2, 2).N(1, 10);                           // the foul and award lines
  rng.N(5, 5).N(2, 2).N(3, 3);                             // no free-throw tally yet
  RunRecorderStages(*s, StagesFromTo(RecorderStage::Preparation, RecorderStage::ResultStatistics));
  EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"<pass to shooter>", "<charge>", "<non-shooting foul>",
                                                     "Beckwith with his 3rd personal  [ev 11]", "2nd team foul",
                                                     "Dunmore will shoot two"}));
  EXPECT_EQ(SidePlayer(*s, 1, 4).Stats[2].PersonalFouls, 3);
  EXPECT_EQ(g.Side(1).TeamFouls, 2);
  EXPECT_EQ(g.FreeThrowsAwarded, 2);
  EXPECT_EQ(g.ShotClock, 240);
  EXPECT_EQ(g.InboundSpot, 0);
  EXPECT_EQ(SideTeam(*s, 2).TurnoverPctBases[1], possessions[1] + 1);  // "F2" is a possession
  EXPECT_EQ(g.OffenseSide, 2);
  rng.ExpectAllUsed();
}

TEST(RecorderPlays, AFreeThrowWritesNoLeadInPassOrClockLine) {
  auto s = RecorderGame();
  Game& g = s->game;
  g.GameState = "FREETHROW-SHOOT";
  g.PlayKind = "FREETHROW";
  g.ResultCode = "FTG";
  g.Player(2, 5).ShotSpots = 101;
  g.GameClock = 5;
  g.PlayTime = 0;
  const auto possessions = SideTeam(*s, 2).TurnoverPctBases;
  ScriptedRandom& rng = ScriptRandom(*s);
  rng.N(7, 20).N(7, 20).N(2, 10).N(2, 3);
  rng.N(3, 3).N(2, 5).N(100, 100).N(30, 30).N(2, 15);  // no press on a free throw
  rng.N(2, 250);                                       // no reaction to the call
  RunRecorderStages(*s, StagesFromTo(RecorderStage::Preparation, RecorderStage::PossessionAfterPlay));
  EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"<free throws>"});
  EXPECT_EQ(SideTeam(*s, 2).TurnoverPctBases, possessions);
  rng.ExpectAllUsed();
}

TEST(RecorderPlays, TheDefaultTableHoldsTheseStages) {
  const RecorderStageTable& t = DefaultRecorderStages();
  EXPECT_EQ(t[static_cast<int>(RecorderStage::LeadIn)], &RecordLeadIn);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::PlayNarration)], &RecordPlayNarration);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::PossessionCounters)], &RecordPossessionCounters);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::ResultNarration)], &NarrateResult);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::PostShotCues)], &GivePostShotCues);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::FoulsAndTallies)], &RecordFoulsAndTallies);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::PossessionAfterPlay)], &RecordPossessionAfterPlay);
  // Stage 11 holds these results' branches among others: the plays above reach them through it.
}

// A play's recording takes the default stages in line; it must take the same exits as the frame
// over the default table: the same lines, state, score and draws, whichever way it leaves.
TEST(RecorderPlays, RecordingAPlayMatchesTheFrameOverTheDefaultTable) {
  struct Case {
    const char* state;
    const char* kind;
    const char* result;
    int clock;  // tenths left in the period
  };
  const Case cases[] = {
      {"OFFENSE", "OUTSIDE", "G", 3000},            // every stage
      {"OFFENSE", "DRIVE", "F2", 3000},             // a foul's lines and award
      {"OFFENSE", "INSIDE", "M", 3000},             // a miss and its rebound
      {"OFFENSE", "OUTSIDE", "ST", 3000},           // the ball changes hands
      {"OFFENSE", "OUTSIDE", "FORCED-TIMEOUT", 3000},  // on at the possession after the play
      {"OFFENSE", "OUTSIDE", "BURN", 3000},         // a dead ball: on at the ending
      {"FREETHROW-SHOOT", "FREETHROW", "FTG", 3000},
      {"OFFENSE", "OUTSIDE", "G", 0},               // the period is used up: the recording stops
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " at " + std::to_string(c.clock));
    struct Recorded {
      std::vector<std::string> lines, noted;
      std::string state;
      int offense, home, visitors, nextDraw;
    };
    const auto record = [&c](bool inLine) {
      auto s = RecorderGame();
      Game& g = s->game;
      g.GameState = c.state;
      g.PlayStartState = c.state;
      g.PlayKind = c.kind;
      g.ResultCode = c.result;
      g.GameClock = static_cast<std::int16_t>(c.clock);
      if (inLine) RecordPlayResult(*s);
      else RunRecorderStages(*s, DefaultRecorderStages());
      return Recorded{PlayLines(*s), Noted(), std::string(g.GameState.view()), g.OffenseSide,
                      g.Side(2).GameScores, g.Side(1).GameScores, s->rng().RandomNumber(1000000)};
    };
    const Recorded inLine = record(true), framed = record(false);
    EXPECT_EQ(inLine.lines, framed.lines);
    EXPECT_EQ(inLine.noted, framed.noted);
    EXPECT_EQ(inLine.state, framed.state);
    EXPECT_EQ(inLine.offense, framed.offense);
    EXPECT_EQ(inLine.home, framed.home);
    EXPECT_EQ(inLine.visitors, framed.visitors);
    EXPECT_EQ(inLine.nextDraw, framed.nextDraw);
  }
}
