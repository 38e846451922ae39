#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "session/GameAccess.h"
#include "engine/PlayRunnerPrep.h"
#include "PlayFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

class PlayPrep : public PlayFixture {
 protected:
  // The three draws of the pre-play passing test; the defaults ask for no pass decision.
  void PassDraws(int shotClockDraw = 1, int fullClockDraw = 2, int humanDraw = 2) {
    rng->N(shotClockDraw, 30).N(fullClockDraw, 2).N(humanDraw, 4);
  }
};

TEST_F(PlayPrep, CountsThePlayersEachSideMayStillUse) {
  RulesRecord& rules = s->league.RulesRecord;
  rules.AllowUsageExemptions = 1;
  rules.PartialGameInjuries = 1;
  player(1, 2).Stats[2].PersonalFouls = 6;  // fouled out
  player(1, 3).InactiveStatus = PlayerRecord::kInactive;
  game().Player(1, 4).InGameInjuries = 3;
  player(1, 6).InjuryExempt = 1;
  player(1, 7).TeamNumber = 5;  // on the roster block, but not of this team
  InactiveFlag(*s, 1, 8) = 1;
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(game().Side(1).AvailablePlayerCounts, 6);
  EXPECT_EQ(game().Side(2).AvailablePlayerCounts, 12);
  EXPECT_EQ(InactiveFlag(*s, 1, 3), 1);

  // Without partial-game injuries an in-game injury is cleared first.
  SetUp();
  game().Player(1, 4).InGameInjuries = 3;
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(game().Player(1, 4).InGameInjuries, 0);
  EXPECT_EQ(game().Side(1).AvailablePlayerCounts, 12);
}

// The ways the engine's game is replaced between two plays, with every kept value dropped.
struct GameReplaced {
  const char* name;
  std::function<void(Session&)> replace;
};
const std::vector<GameReplaced>& GamesReplacedUnderTheEngine() {
  static const std::vector<GameReplaced> cases = {
      {"a box restored under the game", [](Session& ss) { ss.game.Caches.Invalidate(); }},
      {"the game copied in", [](Session& ss) { ss.game = Game(ss.game); }},
  };
  return cases;
}

// The stored usage levels and in-game injuries are reset by every open play even when the
// play before left them all at zero, once the game has been replaced under the engine.
TEST_F(PlayPrep, StoredLevelsAndInjuriesGivenBetweenPlaysAreReset) {
  for (const GameReplaced& c : GamesReplacedUnderTheEngine()) {
    SCOPED_TRACE(c.name);
    SetUp();
    s->league.RulesRecord.PartialGameInjuries = 2;
    PassDraws();
    PreparePlayRun(*s);
    c.replace(*s);
    game().Player(1, 4).InGameInjuries = 3;
    game().Player(2, 30).InGameInjuries = 1;
    game().Player(2, 5).UsageOverLevels = 2;
    game().Player(1, 12).UsageOverLevels = 1;
    PassDraws();
    PreparePlayRun(*s);
    EXPECT_EQ(game().Player(1, 4).InGameInjuries, 0);
    EXPECT_EQ(game().Player(2, 30).InGameInjuries, 0);
    EXPECT_EQ(game().Player(2, 5).UsageOverLevels, 0);
    EXPECT_EQ(game().Player(1, 12).UsageOverLevels, 0);
  }
}

// The records' inactive and exempt marks the count reads are kept with the side's players:
// a record changed under the game with the kept values dropped (a box restored, a game copied
// in) counts as changed on the next play.
TEST_F(PlayPrep, TheCountFollowsRecordsChangedBetweenGames) {
  for (const GameReplaced& c : GamesReplacedUnderTheEngine()) {
    SCOPED_TRACE(c.name);
    SetUp();
    s->league.RulesRecord.AllowUsageExemptions = 1;
    s->league.RulesRecord.PartialGameInjuries = 1;
    PassDraws();
    PreparePlayRun(*s);
    EXPECT_EQ(game().Side(1).AvailablePlayerCounts, 12);
    EXPECT_EQ(game().Side(2).AvailablePlayerCounts, 12);
    player(1, 3).InactiveStatus = PlayerRecord::kInactive;
    player(2, 6).InjuryExempt = 1;
    c.replace(*s);
    PassDraws();
    PreparePlayRun(*s);
    EXPECT_EQ(game().Side(1).AvailablePlayerCounts, 11);
    EXPECT_EQ(InactiveFlag(*s, 1, 3), 1);
    EXPECT_EQ(game().Side(2).AvailablePlayerCounts, 11);
  }
}

TEST_F(PlayPrep, LateGameFoulChoicesOfAComputerDefense) {
  struct Case {
    int margin, clock;
    const char* coach;
    int available;
    bool kept;
  };
  const Case cases[] = {
      {10, 599, "C", 12, false}, {10, 600, "C", 12, true}, {9, 449, "C", 12, false}, {8, 349, "C", 12, false},
      {7, 199, "C", 12, false},  {7, 200, "C", 12, true},  {10, 599, "H", 12, true},  {0, 5000, "H", 3, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.Period = 4;
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.Side(2).GameScores = static_cast<std::int16_t>(80 + c.margin);
    g.Side(1).GameScores = 80;
    g.Side(1).CoachTypes = c.coach;
    g.Side(1).QuickFoulChoices = 2;
    g.Side(1).StealFoulFlags = 1;
    for (int slot = c.available + 1; slot <= 12; ++slot) InactiveFlag(*s, 1, slot) = 1;
    PassDraws();
    PreparePlayRun(*s);
    EXPECT_EQ(g.Side(1).QuickFoulChoices, c.kept ? 2 : 0) << c.margin << " " << c.clock << " " << c.coach;
    EXPECT_EQ(g.Side(1).StealFoulFlags, c.kept ? 1 : 0) << c.margin << " " << c.clock << " " << c.coach;
  }
}

TEST_F(PlayPrep, TheDefenderAndTheEraMeansOfTheLineups) {
  // A 1946 row of round numbers; the college table of 2020 differs from the pro one.
  EraSeasonRecord& old = s->league.ProEraTable.Season(1946);
  old = s->league.ProEraTable.Season(2020);
  old.Fga = 100;
  old.Fgm = 30;
  old.ThreesAttempted = 1;
  old.ThreesMade = 0;
  old.Turnovers = 20;
  s->league.CollegeEraTable.Season(2020).Fga = 60;
  player(2, 5).SeasonYear = 1930;  // the ball handler: the 1946 row, and era season 2005
  player(2, 1).PlayerType = "C";
  game().Side(1).CurrentMatchups[5] = 3;  // the defense's position 3 guards the centre
  PassDraws();
  PreparePlayRun(*s);
  const Game& g = game();
  EXPECT_EQ(g.Play.DefenderSlot, 3);
  EXPECT_EQ(g.Play.DefenderName, player(1, 3).LastName);
  EXPECT_EQ(g.Play.EraSeason, 2005);
  const EraSeasonRecord& era = s->league.ProEraTable.Season(2020);
  EXPECT_DOUBLE_EQ(g.Side(1).SideEraFieldGoalAttempts, era.Fga);
  EXPECT_NEAR(g.Side(2).SideEraFieldGoalAttempts, (3.0 * era.Fga + 60 + 100) / 5, 1e-9);
  EXPECT_NEAR(g.Side(1).SideEraTurnovers, era.Turnovers, 1e-9);
  EXPECT_NEAR(g.Side(1).SideEraThreePointPct, static_cast<double>(era.ThreesMade / (era.ThreesAttempted + 1)), 1e-9);
  const float twoPct = (era.Fgm - era.ThreesMade) / (era.Fga - era.ThreesAttempted);
  EXPECT_NEAR(g.Side(1).SideEraTwoPointPct, static_cast<double>(twoPct), 1e-9);
}

TEST_F(PlayPrep, AnEmptyCourtPositionIsLeftOutOfTheMeans) {
  game().Side(1).OnCourtLineups[2] = 0;
  game().Side(1).OnCourtLineups[5] = 0;  // and nobody guards the centre...
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_DOUBLE_EQ(game().Side(1).SideEraFieldGoalAttempts, s->league.ProEraTable.Season(2020).Fga);
  EXPECT_EQ(game().Play.DefenderSlot, 0);  // ...so the defender stays empty
}

TEST_F(PlayPrep, TheEraMeansAreKeptUntilTheLineupChanges) {
  s->league.CollegeEraTable.Season(2020).Fga = 60;
  player(1, 9).PlayerType = "C";  // on the bench
  const double pro = s->league.ProEraTable.Season(2020).Fga;
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_DOUBLE_EQ(game().Side(1).SideEraFieldGoalAttempts, pro);

  game().Side(1).OnCourtLineups[2] = 9;  // the college player comes in
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_NEAR(game().Side(1).SideEraFieldGoalAttempts, (4 * pro + 60) / 5, 1e-9);
  EXPECT_DOUBLE_EQ(game().Side(2).SideEraFieldGoalAttempts, pro);

  game().Side(1).OnCourtLineups[2] = 0;  // and leaves a hole
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_DOUBLE_EQ(game().Side(1).SideEraFieldGoalAttempts, pro);
}

TEST_F(PlayPrep, TheBallHandlerIsOneOfTheFiveOnCourt) {
  Game& g = game();
  g.Play.BallHandlerSlot = 9;  // substituted out: whoever stands at his position takes over
  g.Play.BallHandlerPosition = 2;
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(g.Play.BallHandlerSlot, 2);
  EXPECT_EQ(g.Play.BallHandlerPosition, 2);

  SetUp();
  game().Play.BallHandlerSlot = 0;  // none yet: one of the five is drawn
  game().Play.BallHandlerPosition = 0;
  PassDraws();
  rng->N(4, 5);
  PreparePlayRun(*s);
  EXPECT_EQ(game().Play.BallHandlerSlot, 4);
  EXPECT_EQ(game().Play.BallHandlerPosition, 4);
  rng->ExpectAllUsed();
}

// The ball handler's position is where he stands now (the last of two places when he is listed
// twice), and the man guarding that position is his defender; a handler who has left the court
// gives the ball to whoever stands at his old position.
TEST_F(PlayPrep, TheBallHandlersPositionAndDefenderFollowWhereHeStands) {
  struct Case {
    std::array<std::int16_t, 5> lineup;
    int handler, position;
    int wantSlot, wantPosition;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5}, 3, 5, 3, 3},
      {{1, 7, 3, 4, 5}, 7, 1, 7, 2},
      {{7, 2, 7, 4, 5}, 7, 1, 7, 3},
      {{1, 2, 3, 4, 7}, 7, 2, 7, 5},
      {{1, 2, 3, 4, 5}, 7, 4, 4, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    for (int p = 1; p <= 5; ++p) {
      g.Side(2).OnCourtLineups[static_cast<std::size_t>(p)] = c.lineup[static_cast<std::size_t>(p - 1)];
      g.Side(1).CurrentMatchups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(6 - p);
    }
    g.Play.BallHandlerSlot = static_cast<std::int16_t>(c.handler);
    g.Play.BallHandlerPosition = static_cast<std::uint8_t>(c.position);
    PassDraws();
    PreparePlayRun(*s);
    EXPECT_EQ(g.Play.BallHandlerSlot, c.wantSlot) << c.handler << " from " << c.position;
    EXPECT_EQ(g.Play.BallHandlerPosition, c.wantPosition) << c.handler << " from " << c.position;
    // Standing nowhere, he has no man of his own: the defense's centre is taken.
    const int guarded = c.handler == c.wantSlot ? 6 - c.wantPosition : 5;
    EXPECT_EQ(g.Play.DefenderSlot, OnCourt(*s, 1, guarded)) << c.handler << " from " << c.position;
  }
}

TEST_F(PlayPrep, PlayKindsTheSituationDoesNotAllow) {
  struct Case {
    const char* kind;
    int clock, threePointShot, available;
    const char* result;
  };
  const Case cases[] = {
      {"FASTBREAK", 5000, 1, 3, "OUTSIDE"}, {"FASTBREAK", 5000, 1, 4, "FASTBREAK"}, {"DRIVE", 19, 1, 12, "OUTSIDE"},
      {"DRIVE", 20, 1, 12, "DRIVE"},        {"THREE", 5000, 0, 12, "OUTSIDE"},      {"THREE", 5000, 1, 12, "THREE"},
  };
  for (const Case& c : cases) {
    SetUp();
    s->league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(c.threePointShot);
    game().PlayKind = c.kind;
    game().GameClock = static_cast<std::int16_t>(c.clock);
    game().Player(2, 5).ShotKinds = 3;
    for (int slot = c.available + 1; slot <= 12; ++slot) InactiveFlag(*s, 2, slot) = 1;
    PassDraws();
    PreparePlayRun(*s);
    EXPECT_EQ(game().PlayKind, c.result) << c.kind << " " << c.clock;
    if (std::string(c.kind) == "THREE") {
      EXPECT_EQ(game().Player(2, 5).ShotKinds, c.threePointShot ? 3 : 2);
      EXPECT_EQ(game().Play.ShotRange, "THREE");  // set before the correction
    }
  }
}

TEST_F(PlayPrep, PrePlayPassesAndALobThatLastsThroughThePlay) {
  s->services.FindInsideAssist = [this](Session& ss) {
    calls.push_back("FindInsideAssist");
    ss.game.Play.LobPassMade = 1;
  };
  s->services.FindDriveAssist = [this](Session&) { calls.push_back("FindDriveAssist"); };
  game().ShotClock = 100;  // running, and above 30 + 1
  PassDraws(1, 2, 2);
  PreparePlayRun(*s);
  EXPECT_TRUE(Called("FindInsideAssist"));
  EXPECT_FALSE(Called("FindDriveAssist"));
  EXPECT_EQ(game().Play.LobPassMade, 1);

  // A human offense asks one time in four.
  SetUp();
  s->services.FindInsideAssist = [this](Session&) { calls.push_back("FindInsideAssist"); };
  game().ShotClock = 100;
  game().Side(2).CoachTypes = "H";
  game().Play.LobPassMade = 1;  // left by the previous play's narration
  PassDraws(1, 2, 2);
  PreparePlayRun(*s);
  EXPECT_FALSE(Called("FindInsideAssist"));
  EXPECT_EQ(game().Play.LobPassMade, 0);

  // A pending play option with the ball at its handler's position becomes a drive.
  SetUp();
  s->services.ChoosePlayOption = [this](Session&) { calls.push_back("ChoosePlayOption"); };
  game().Play.PlayOptionHandler = 5;
  game().Play.PlayOptionPartner = 2;
  game().GameState = "DEFENSE";  // no passing decisions
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_TRUE(Called("ChoosePlayOption"));
  EXPECT_EQ(game().PlayKind, "DRIVE");
}

TEST_F(PlayPrep, UsageLevelsAgainstTheRealSeason) {
  RulesRecord rules;
  rules.UsagePenaltyGames = {5, 10, 20};
  rules.UsagePenaltyMinutes = {5, 10, 20};
  PlayerRecord p;
  p.Stats[0].Games = 50;
  p.Stats[0].Minutes = 1000;
  struct Simple {
    int replayGames, replayMinutes, base, exemptGames, exemptPerGame, level;
  };
  const Simple simple[] = {
      {49, 900, 100, 0, 0, 0},   // (49 + 1) / 50 = 1.00
      {52, 900, 100, 0, 0, 1},   // 1.06 above 1.05
      {60, 900, 100, 0, 0, 3},   // 1.22 above 1.20
      {30, 1060, 100, 0, 0, 1},  // minutes 1.06
      {30, 1250, 100, 0, 0, 3},  // minutes 1.25
      {30, 250, 0, 0, 0, 3},     // the playoff base: 0.62 and 0.25 above 0.20
      {60, 900, 100, 50, 0, 0},  // exempt by games
      {60, 900, 100, 0, 16, 0},  // 15 minutes a game, below 16: exempt
      {60, 900, 100, 0, 15, 3},  // not below 15
  };
  for (const Simple& c : simple) {
    p.Stats[1].Games = static_cast<std::int16_t>(c.replayGames);
    p.Stats[1].Minutes = static_cast<std::int16_t>(c.replayMinutes);
    rules.UsageExemptGames = static_cast<std::uint8_t>(c.exemptGames);
    rules.UsageExemptMinutesPerGame = static_cast<std::uint8_t>(c.exemptPerGame);
    EXPECT_EQ(PlayUsageLevel(p, 0, c.base, rules), c.level) << c.replayGames << " " << c.replayMinutes << " " << c.base;
  }
  // The minutes of the game being played count too.
  p.Stats[1].Games = 30;
  p.Stats[1].Minutes = 1000;
  rules.UsageExemptGames = 0;
  rules.UsageExemptMinutesPerGame = 0;
  EXPECT_EQ(PlayUsageLevel(p, 0, 100, rules), 0);
  EXPECT_EQ(PlayUsageLevel(p, 60 * 600, 100, rules), 1);  // an hour on the court: 1.06
}

TEST_F(PlayPrep, UsageLevelsOfThePlayAndTheStoredLevelsBeforeTheSessionOpens) {
  RulesRecord& rules = s->league.RulesRecord;
  rules.UsagePenalties = 1;
  rules.UsagePenaltyGames = {5, 10, 20};
  rules.UsagePenaltyMinutes = {5, 10, 20};
  player(2, 5).Stats[1].Games = static_cast<std::int16_t>(player(2, 5).Stats[0].Games + 5);  // 81 / 75 = 1.08
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(game().Play.BallHandlerUsageLevel, 1);
  EXPECT_EQ(game().Play.DefenderUsageLevel, 0);

  SetUp();
  s->league.RulesRecord.UsagePenalties = 0;
  game().GameSessionOpen = false;
  game().Player(2, 5).UsageOverLevels = 2;
  game().Player(1, 5).UsageOverLevels = 1;
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(game().Play.BallHandlerUsageLevel, 2);
  EXPECT_EQ(game().Play.DefenderUsageLevel, 1);

  SetUp();  // an open session starts the stored levels afresh
  game().Player(2, 5).UsageOverLevels = 2;
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(game().Player(2, 5).UsageOverLevels, 0);
}

TEST_F(PlayPrep, PerGameFactsOfTheSidesAndTheRunningBreak) {
  TeamRecord& home = SideTeam(*s, 2);
  home.Wins = 3;
  home.Losses = 1;
  home.Stats[0] = StatLine{};
  home.Stats[1] = StatLine{};
  home.Stats[0].FieldGoalsMade = 150;  // 300 + 20 + 60 = 380 points
  home.Stats[0].ThreesMade = 20;
  home.Stats[0].FreeThrowsMade = 60;
  home.Stats[1].FieldGoalsMade = 160;  // 320 + 10 + 40 = 370 points
  home.Stats[1].ThreesMade = 10;
  home.Stats[1].FreeThrowsMade = 40;
  auto& opponents = s->league.GamePlans[static_cast<std::size_t>(s->SideTeams[1])].OpponentTeams;
  opponents[0] = 7;
  opponents[1] = opponents[2] = static_cast<std::int16_t>(s->SideTeams[2]);
  Game& g = game();
  g.PlayKind = "FASTBREAK";
  g.Player(2, 5).CourtSpots = 301;
  player(2, 5).Stats[0].ThreesAttempted = 99;
  player(2, 5).Stats[0].FieldGoalsAttempted = 199;  // 99 / 200 = 495 per mille
  g.Play.FastbreakAttackers = 3;
  g.Play.FastbreakDefenders = 1;  // three on one: x 0.3 = 148 (148.5 to even)
  g.GameClock = 700;
  g.Side(1).LastPossessionClocks = 312;
  g.ResultCode = "TO";
  PassDraws();
  rng->N(148, 1000);
  PreparePlayRun(*s);
  EXPECT_EQ(g.Side(2).SideScoringMargins, 2);  // 10 / 4 = 2.5, to even
  EXPECT_EQ(g.Side(1).SideGamePlanIndexes, 2);
  EXPECT_EQ(g.Side(2).SideGamePlanIndexes, 0);
  EXPECT_EQ(g.Play.FastbreakThree, 1);
  EXPECT_EQ(g.Play.ShotRange, "THREE");
  EXPECT_EQ(g.Side(1).LastPossessionClocks, 999);
  EXPECT_EQ(g.PreviousResultCode, "TO");
  EXPECT_EQ(g.ResultCode, "");
  EXPECT_EQ(g.CurrentSide, 2);
  EXPECT_TRUE(g.GameStarted);
  rng->ExpectAllUsed();
}

TEST_F(PlayPrep, ScheduleStrengthInACollegeGame) {
  SideTeam(*s, 1).TeamType = "C";
  SideTeam(*s, 2).TeamType = "O";
  SideTeam(*s, 2).StrengthOfSchedule = 6;
  player(2, 5).StrengthOfSchedule = 0;  // outside 1..10: his team's
  player(1, 5).StrengthOfSchedule = 9;
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(player(2, 5).StrengthOfSchedule, 6);
  EXPECT_EQ(game().Side(2).SideScheduleStrengths, 5);  // (9 + 7) / 3 = 5.33
  EXPECT_EQ(game().Side(1).SideScheduleStrengths, 7);  // (13.5 + 7) / 3 = 6.83
}

TEST_F(PlayPrep, InboundRolesAndADraftLeaguesUniformEra) {
  game().InboundSpot = 1;
  player(2, 4).OffenseRating = 10;
  player(2, 3).OffenseRating = 50;
  s->league.TeamTable[1].TeamType = "D";
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(game().Play.InboundPasserPosition, 4);
  EXPECT_EQ(game().Play.InbounderPosition, 1);
  EXPECT_EQ(game().UniformEraLineups, 1);

  SetUp();
  game().InboundSpot = 3;
  s->league.TeamTable[1].TeamType = "D";
  player(1, 2).Sex = "W";
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(game().Play.InboundPasserPosition, 2);
  EXPECT_EQ(game().UniformEraLineups, 0);
}

TEST_F(PlayPrep, TheTickerTakesOneLeaguePlayInFour) {
  s->league.RulesRecord.ScoreTicker = 1;
  game().TickerSequence = 13;
  PassDraws();
  rng->N(1, 4);
  PreparePlayRun(*s);
  ASSERT_EQ(s->league.Ticker.Pending.size(), 1u);
  EXPECT_EQ(s->league.Ticker.Pending[0].Sequence, 13);
  EXPECT_EQ(game().TickerSequence, 14);

  PassDraws();
  rng->N(2, 4);
  PreparePlayRun(*s);
  EXPECT_EQ(s->league.Ticker.Pending.size(), 1u);

  game().GameMode = "E";  // exhibitions are not on the ticker, and draw nothing for it
  PassDraws();
  PreparePlayRun(*s);
  EXPECT_EQ(s->league.Ticker.Pending.size(), 1u);
  rng->ExpectAllUsed();
}

}  // namespace
