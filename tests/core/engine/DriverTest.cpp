#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "engine/Driver.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"
#include "engine/PlayCalling.h"
#include "GameLoopStandIns.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::InstallOutcomeStandIns;
using zo::test::MakeTestGame;

namespace {

// A game under way in the first period: the home side (2) on offense in "OFFENSE", the
// outcome stand-ins in place.
std::unique_ptr<Session> DriverGame() {
  auto s = MakeTestGame();
  Game& g = s->game;
  InstallOutcomeStandIns(*s);
  g.GameStarted = true;
  g.GameSessionOpen = true;
  g.Period = 1;
  g.GameClock = 6000;
  g.ShotClock = 240;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.GameState = "OFFENSE";
  g.Play.BallHandlerSlot = 1;
  g.Play.BallHandlerPosition = 1;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 12; ++slot) {
      g.Player(side, slot).PlayingStretches = 6000;
      g.Player(side, slot).RestLengths = 1200;
    }
  return s;
}

void CallFrequency(Session& s, int value) {
  for (int p = 1; p <= 5; ++p)
    for (int t = 1; t <= 3; ++t) s.settings.SettingsRecord.PlayCallFrequencyAt(p, t) = static_cast<std::uint8_t>(value);
}

}  // namespace

TEST(SetPlayBox, StopsWhereAHumanCoachMustDecide) {
  auto s = DriverGame();
  Game& g = s->game;
  g.Side(2).CoachTypes = "H";
  CallFrequency(*s, 10);  // "Call All Plays"
  DriverStop stop = SetPlayBox(*s);
  EXPECT_EQ(stop.reason, DriverExit::HumanDecision);
  EXPECT_EQ(stop.promptedSide, 2);
  EXPECT_EQ(stop.state, "OFFENSE");
  EXPECT_EQ(g.GameClock, 6000);  // nothing was played

  // "Call No Plays": the computer calls the human's offense and the game goes on until the
  // human decides something else (his defense, a dead ball) or his next offense.
  CallFrequency(*s, 0);
  stop = SetPlayBox(*s);
  EXPECT_EQ(stop.reason, DriverExit::HumanDecision);
  EXPECT_LT(g.GameClock, 6000);
  EXPECT_NE(stop.state, "OFFENSE");

  // At the full clock of a period the human is always asked.
  auto fresh = DriverGame();
  fresh->game.Side(2).CoachTypes = "H";
  fresh->game.GameClock = 7200;
  CallFrequency(*fresh, 0);
  EXPECT_EQ(SetPlayBox(*fresh).reason, DriverExit::HumanDecision);
  EXPECT_EQ(fresh->game.GameClock, 7200);
}

TEST(SetPlayBox, ManualEntryPromptsEveryDecisionUnlessTheComputerCoachesBoth) {
  auto s = DriverGame();
  Game& g = s->game;
  g.Side(1).CoachTypes = "H";
  g.ManualEntryMode = 1;
  DriverStop stop = SetPlayBox(*s);  // the computer's own offense is entered by hand
  EXPECT_EQ(stop.reason, DriverExit::HumanDecision);
  EXPECT_EQ(stop.promptedSide, 2);
  EXPECT_TRUE(stop.benchOffered == false);

  auto both = DriverGame();
  both->game.ManualEntryMode = 1;
  both->game.QuickPlayMode = 1;
  EXPECT_EQ(SetPlayBox(*both).reason, DriverExit::GameOver);
  EXPECT_EQ(both->game.ManualEntryMode, 0);
}

TEST(SetPlayBox, LeavesAtOnceWhenStoppedOrTheClientOfAnInternetGame) {
  auto s = DriverGame();
  s->game.AutoPlayStopRequested = 1;
  const Game before = s->game;
  EXPECT_EQ(SetPlayBox(*s).reason, DriverExit::AutoPlayStopped);
  EXPECT_TRUE(s->game == before);

  auto client = DriverGame();
  client->game.InternetClient = true;
  EXPECT_EQ(SetPlayBox(*client).reason, DriverExit::InternetClient);
  EXPECT_EQ(client->game.GameClock, 6000);
}

TEST(SetPlayBox, NarrationNamesDropTheCollegeAndLeagueSuffix) {
  struct Case {
    const char* visitor;
    const char* home;
    const char* visitorName;
    const char* homeName;
  };
  const Case cases[] = {
      {"Port Calder C ", "Ashbury L", "Port Calder", "Ashbury"},
      {"Lindenfall C", "Lindenfall L", "Lindenfall C", "Lindenfall L"},  // one city: both keep it all
      {"Northwick", "Elm Hollow C", "Northwick", "Elm Hollow"},
  };
  for (const Case& c : cases) {
    auto s = DriverGame();
    s->game.AutoPlayStopRequested = 0;
    s->game.Side(2).CoachTypes = "H";
    CallFrequency(*s, 10);
    SideTeam(*s, 1).City = c.visitor;
    SideTeam(*s, 2).City = c.home;
    SetPlayBox(*s);
    EXPECT_EQ(s->game.Side(1).NarrationTeamNames, c.visitorName);
    EXPECT_EQ(s->game.Side(2).NarrationTeamNames, c.homeName);
    EXPECT_EQ(SideTeam(*s, 1).City, Trim(c.visitor));
  }
}

TEST(SetPlayBox, AFreeThrowShooterWhoMayNotShootIsReplaced) {
  auto s = DriverGame();
  Game& g = s->game;
  g.Side(2).CoachTypes = "H";
  g.GameState = "FREETHROW-SHOOT";
  g.PlayKind = "SHOOT2";
  g.Play.BallHandlerSlot = 9;  // on the bench, and inactive
  g.Play.BallHandlerPosition = 2;
  InactiveFlag(*s, 2, 9) = 1;
  const DriverStop stop = SetPlayBox(*s);
  EXPECT_EQ(stop.reason, DriverExit::HumanDecision);
  EXPECT_EQ(stop.state, "FREETHROW-SHOOT");
  const int p = g.Play.BallHandlerPosition;
  ASSERT_TRUE(p >= 1 && p <= 5);
  EXPECT_EQ(g.Play.BallHandlerSlot, OnCourt(*s, 2, p));
  EXPECT_EQ(g.Play.BallHandlerName, Trim(SidePlayer(*s, 2, g.Play.BallHandlerSlot).LastName));

  // Before a single free throw the defense gets its turn first.
  auto single = DriverGame();
  single->game.Side(1).CoachTypes = "H";
  single->game.GameState = "FREETHROW-SHOOT";
  single->game.PlayKind = "SHOOT1";
  const DriverStop wait = SetPlayBox(*single);
  EXPECT_EQ(wait.state, "FREETHROW-WAIT");
  EXPECT_EQ(wait.promptedSide, 1);
  EXPECT_EQ(single->game.FreeThrowWaitDone, 1);
}

TEST(SetPlayBox, ALeadingComputerOffenseHoldsTheBallLate) {
  struct Case {
    int shotSeconds, gameClock, shotClock;
    bool holds;
  };
  const Case cases[] = {
      {0, 95, 450, true},      // no shot clock, under ten seconds
      {24, 200, 240, true},    // under one shot clock, the shot clock outlasting the period
      {24, 200, 150, false},   // the shot clock runs out first
  };
  for (const Case& c : cases) {
    auto s = DriverGame();
    Game& g = s->game;
    s->league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotSeconds);
    g.Side(1).CoachTypes = "H";  // a human defense watching: it calls first this late
    g.Period = 4;
    g.GameClock = static_cast<std::int16_t>(c.gameClock);
    g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    g.Side(2).GameScores = 90;
    g.Side(1).GameScores = 88;
    g.PossessionPassCounts[0] = 1;  // no quick pass this possession
    const DriverStop stop = SetPlayBox(*s);
    EXPECT_EQ(stop.reason, DriverExit::HumanDecision);
    EXPECT_EQ(stop.state, "DEFENSE-CALL");
    EXPECT_EQ(stop.promptedSide, 1);
    EXPECT_EQ(g.Play.DefenseResponseDue, 1);
    EXPECT_EQ(g.PlayKind == "HOLD BALL", c.holds) << c.shotSeconds << " " << c.gameClock << " " << c.shotClock;
  }
}

TEST(SetPlayBox, APassClearsTheTipLinesOnlyWhenAJumpBallMarkedOne) {
  auto s = DriverGame();
  Game& g = s->game;
  g.Side(2).CoachTypes = "H";
  CallFrequency(*s, 10);
  g.Lines.PlayByPlayTipLines[36] = 1;  // what a jump ball leaves
  g.Caches.Get().tipLinesZero = false;
  SetPlayBox(*s);
  EXPECT_EQ(g.Lines.PlayByPlayTipLines[36], 0);
  EXPECT_TRUE(g.Caches.Get().tipLinesZero);

  // A new game drops every mark: its first pass clears what the last game left.
  g.Lines.PlayByPlayTipLines[12] = 1;
  g.Caches.Invalidate();
  SetPlayBox(*s);
  EXPECT_EQ(g.Lines.PlayByPlayTipLines[12], 0);
}

TEST(SetPlayBox, DefendersSwitchOnlyAgainstManToMan) {
  for (int zone : {0, 2}) {
    int switches = 0;
    for (int i = 0; i < 300; ++i) {
      auto s = DriverGame();
      Game& g = s->game;
      s->random = std::make_unique<SeededRandom>(static_cast<std::uint64_t>(i + 1));
      g.Side(2).CoachTypes = "H";
      CallFrequency(*s, 10);
      g.Side(1).DefenseTypes = static_cast<std::int16_t>(zone);
      SetPlayBox(*s);
      switches += g.MatchupSwitchFlag;
      std::array<bool, 6> seen{};
      for (int p = 1; p <= 5; ++p) seen[static_cast<std::size_t>(g.Side(1).CurrentMatchups[static_cast<std::size_t>(p)])] = true;
      for (int p = 1; p <= 5; ++p) EXPECT_TRUE(seen[static_cast<std::size_t>(p)]);  // still one man each
    }
    if (zone == 0) {
      EXPECT_GT(switches, 10);
      EXPECT_LT(switches, 60);
    } else {
      EXPECT_EQ(switches, 0);
    }
  }
}

// The double-teamed count is of the players doubled on their own shot kind (1 inside, 2 outside,
// 3 three): a mark on another kind, a kind outside the three, a mark other than 1 or an empty
// court position counts nothing.
TEST(SetPlayBox, TheDoubleTeamedCountIsOfMarksOnEachPlayersOwnShotKind) {
  struct Player {
    std::int16_t kind, inside, outside, three;
  };
  struct Case {
    std::array<Player, 5> five;
    bool fifthEmpty;
    int want;
  };
  const Case cases[] = {
      {{{{1, 1, 0, 0}, {2, 0, 1, 0}, {3, 0, 0, 1}, {2, 0, 0, 0}, {3, 0, 0, 0}}}, false, 3},
      {{{{1, 0, 1, 1}, {2, 1, 0, 1}, {3, 1, 1, 0}, {0, 1, 1, 1}, {4, 1, 1, 1}}}, false, 0},
      {{{{2, 0, 2, 0}, {3, 0, 0, -1}, {1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}}}, false, 3},
      {{{{3, 0, 0, 1}, {3, 0, 0, 0}, {2, 0, 1, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}}}, true, 2},
  };
  for (const Case& c : cases) {
    auto s = DriverGame();
    Game& g = s->game;
    g.Side(2).CoachTypes = "H";
    CallFrequency(*s, 10);
    for (int p = 1; p <= 5; ++p) {
      const Player& want = c.five[static_cast<std::size_t>(p - 1)];
      GamePlayer& gp = g.Player(2, OnCourt(*s, 2, p));
      gp.ShotKinds = want.kind;
      gp.InsideDoubleTeams = want.inside;
      gp.OutsideDoubleTeams = want.outside;
      gp.ThreeDoubleTeams = want.three;
    }
    if (c.fifthEmpty) {
      g.Side(2).OnCourtLineups[5] = 0;
      g.Player(2, 0).ShotKinds = 1;  // nobody: his marks are not counted
      g.Player(2, 0).InsideDoubleTeams = 1;
    }
    SetPlayBox(*s);
    EXPECT_EQ(g.Play.DoubleTeamCount, c.want) << &c - cases;
  }
}

TEST(PlayCalling, FastBreakNumbers) {
  double afterSteal = 0, afterRebound = 0;
  const int n = 2000;
  auto s = DriverGame();
  Game& g = s->game;
  const Game start = g;
  for (const char* code : {"ST", "DEFREB"})
    for (int i = 0; i < n; ++i) {
      g = start;
      g.ResultCode = code;
      if (i % 4 == 0) g.Side(2).OnCourtLineups[5] = 0;  // the offense one short
      if (i % 4 == 1) g.Side(1).OnCourtLineups[4] = 0;
      DrawFastbreakNumbers(*s);
      const int a = g.Play.FastbreakAttackers, d = g.Play.FastbreakDefenders;
      EXPECT_GE(a, 2);
      EXPECT_LE(a, i % 4 == 0 ? 4 : 5);
      EXPECT_GE(d, 0);
      EXPECT_LE(d, i % 4 == 1 ? 4 : 5);
      (std::string(code) == "ST" ? afterSteal : afterRebound) += a - d;
    }
  EXPECT_GT(afterSteal / n, afterRebound / n + 0.3);  // a steal gives the better break
}

TEST(PlayCalling, TheComputerQuickPassesAtMostOncePerPossession) {
  auto s = DriverGame();
  Game& g = s->game;
  int passes = 0;
  s->services.QuickPassChosen = [&passes](Session& ss) {
    ++passes;
    ss.game.PossessionPassCounts[0] = 1;
    ss.game.GameState = "DONE";  // stands for the pass and its play
  };
  const Game start = g;
  int viaPlay = 0;
  for (int i = 0; i < 300; ++i) {
    g = start;
    MakeComputerDecision(*s);
    viaPlay += g.GameState != "DONE";
  }
  EXPECT_GT(passes, 20);   // one time in five at a full shot clock
  EXPECT_LT(passes, 110);
  EXPECT_EQ(passes + viaPlay, 300);

  passes = 0;
  for (int i = 0; i < 100; ++i) {
    g = start;
    g.PossessionPassCounts[0] = 1;  // already passed this possession
    MakeComputerDecision(*s);
  }
  EXPECT_EQ(passes, 0);

  // Nobody open to take it (the Pass command froze the levels at 0): the play runs without it.
  for (int i = 0; i < 100; ++i) {
    g = start;
    g.PassCommandUsed = 1;
    g.Play.OpenLevels = {};
    MakeComputerDecision(*s);
    EXPECT_EQ(g.QuickPassMade, 0);
  }
  EXPECT_EQ(passes, 0);
}

// The states the computer hands on from without a play: the state each one leaves. A state
// it does not decide in is left as it was, and the driver is told so.
TEST(MakeComputerDecision, EachStateWithoutAPlayHandsOnToItsNext) {
  struct Case {
    const char* state;
    const char* next;
  };
  const Case cases[] = {{"FREETHROW-WAIT", "FREETHROW-SHOOT"},   {"DEADBALL-DEFENSE", "DEADBALL-OFFENSE"},
                        {"DEADBALL-OFFENSE", "OFFENSE"},         {"DEFENSE", "OFFENSE"},
                        {"TIMEOUT-DEFENSE", "TIMEOUT-OFFENSE"},  {"TIMEOUT-OFFENSE", "DEFENSE"},
                        {"QUARTER-DEFENSE", "QUARTER-OFFENSE"},  {"QUARTER-OFFENSE", "DEFENSE"},
                        {"JUMPBALL-1", "JUMPBALL-2"}};
  for (const Case& c : cases) {
    auto s = DriverGame();
    s->game.GameState = c.state;
    EXPECT_TRUE(MakeComputerDecision(*s)) << c.state;
    EXPECT_EQ(s->game.GameState, c.next) << c.state;
  }
  auto s = DriverGame();
  s->game.GameState = "TIMEOUT";
  EXPECT_FALSE(MakeComputerDecision(*s));
  EXPECT_EQ(s->game.GameState, "TIMEOUT");
}

// The defense is re-planned one time in n, n by the state the decision was taken in: five while
// free throws wait (not the chance of the state they hand on to), three at a dead ball, and
// every time in a state without a chance of its own.
TEST(MakeComputerDecision, TheDefenseIsReplannedByTheChanceOfTheStateDecidedIn) {
  struct Case {
    const char* state;
    int low, high;  // re-plans in 400 decisions
  };
  const Case cases[] = {{"FREETHROW-WAIT", 50, 115}, {"DEADBALL-DEFENSE", 100, 170}, {"TIMEOUT-DEFENSE", 400, 400}};
  for (const Case& c : cases) {
    auto s = DriverGame();
    int replans = 0;
    s->services.SetComputerDefense = [&replans](Session&) { ++replans; };
    s->game.GameState = c.state;
    s->game.PromptedSide = 1;
    const Game start = s->game;
    for (int i = 0; i < 400; ++i) {
      s->game = start;
      MakeComputerDecision(*s);
    }
    EXPECT_GE(replans, c.low) << c.state;
    EXPECT_LE(replans, c.high) << c.state;
  }
}

// Only the side that acts in a state renews its defensive matchups, and in most states neither
// does (side 2 has the ball here).
TEST(RenewComputerMatchups, OnlyTheSideThatActsInTheStateRenews) {
  struct Case {
    const char* state;
    int side;  // 0: neither
  };
  const Case cases[] = {{"OFFENSE", 0},          {"DEFENSE", 0},          {"OFFREB", 0},           {"FASTBREAK", 0},
                        {"JUMPBALL", 0},         {"DEFENSE-CALL", 0},     {"TIMEOUT", 0},          {"FREETHROW-SHOOT", 2},
                        {"TIMEOUT-OFFENSE", 2},  {"DEADBALL-OFFENSE", 2}, {"QUARTER-OFFENSE", 2},  {"FREETHROW-WAIT", 1},
                        {"TIMEOUT-DEFENSE", 1},  {"DEADBALL-DEFENSE", 1}, {"QUARTER-DEFENSE", 1},  {"JUMPBALL-1", 1},
                        {"JUMPBALL-2", 2}};
  const std::array<std::int16_t, 6> scrambled{0, 5, 4, 3, 2, 1};
  for (const Case& c : cases)
    for (int round = 0; round < 6; ++round) {  // both ways of renewing: reset in order, or suggested
      auto s = DriverGame();
      Game& g = s->game;
      g.GameState = c.state;
      g.CurrentSide = 0;
      int suggested = 0;
      s->services.SuggestDefensiveMatchups = [&suggested](Session&) { ++suggested; };
      for (int side = 1; side <= 2; ++side) g.Side(side).DefensiveMatchups = scrambled;
      for (int k = 0; k < round; ++k) s->rng().RandomNumber(3);
      RenewComputerMatchups(*s);
      int renewed = suggested != 0 ? g.CurrentSide : 0;
      for (int side = 1; side <= 2; ++side)
        if (g.Side(side).DefensiveMatchups != scrambled) renewed = side;
      EXPECT_EQ(renewed, c.side) << c.state;
      EXPECT_EQ(g.CurrentSide, c.side) << c.state;
    }
}

namespace {

// Both coaches human, every play called by them: the driver's first pass stops at the prompt,
// so the values it works out on that pass can be read.
std::unique_ptr<Session> PromptingGame() {
  auto s = DriverGame();
  s->game.Side(1).CoachTypes = "H";
  s->game.Side(2).CoachTypes = "H";
  CallFrequency(*s, 10);
  return s;
}

}  // namespace

TEST(SetPlayBox, CrunchTimeIsACloseGameLateInTheLastPeriod) {
  struct Case {
    int period, clock, margin, flag;
  };
  const Case cases[] = {
      {4, 1199, 10, 1}, {4, 1199, 11, 1}, {4, 2999, 12, 1}, {4, 2999, 13, 0}, {4, 3000, 5, 0},
      {4, 3599, 0, 0},  {3, 500, 0, 0},   {5, 500, 0, 1},   {4, 99, 7, 0},    {4, 99, 6, 1},
      {4, 299, 10, 0},  {4, 299, 9, 1},   {4, 300, 10, 1},  {4, 1199, -10, 1}, {4, 1199, -13, 0},
  };
  for (const Case& c : cases) {
    auto s = PromptingGame();
    Game& g = s->game;
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.Side(1).GameScores = static_cast<std::int16_t>(80 + c.margin);
    g.Side(2).GameScores = 80;
    g.CrunchTimeFlag = 1 - c.flag;
    ASSERT_EQ(SetPlayBox(*s).state, "OFFENSE");
    EXPECT_EQ(g.CrunchTimeFlag, c.flag) << "period " << c.period << ", clock " << c.clock << ", margin " << c.margin;
  }
}

TEST(SetPlayBox, ThePoorFreeThrowShooterIsTheOffensesWorstWithTenAttempts) {
  struct Shooter {
    int slot, attempted, made;
  };
  struct Case {
    std::vector<Shooter> shooters;  // the offense's five on court; the others shoot 100 of 100
    int poor;
    const char* why;
  };
  const Case cases[] = {
      {{{1, 100, 80}, {3, 50, 30}, {4, 20, 12}, {5, 10, 7}}, 3, "the lowest rate, the first of equals"},
      {{{1, 100, 80}, {2, 9, 0}, {5, 10, 7}}, 5, "nine attempts are too few to count"},
      {{{1, 100, 80}, {2, 10, 0}, {5, 10, 7}}, 2, "ten attempts count"},
      {{}, 0, "a team that makes them all has none"},
  };
  for (const Case& c : cases) {
    auto s = PromptingGame();
    Game& g = s->game;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 12; ++slot) {
        StatLine& real = SidePlayer(*s, side, slot).Stats[0];
        real.FreeThrowsAttempted = 100;
        real.FreeThrowsMade = static_cast<std::int16_t>(side == 1 ? 10 : 100);  // the defense's count for nothing
      }
    SidePlayer(*s, 2, 8).Stats[0].FreeThrowsMade = 5;  // on the bench
    for (const Shooter& shooter : c.shooters) {
      StatLine& real = SidePlayer(*s, 2, shooter.slot).Stats[0];
      real.FreeThrowsAttempted = static_cast<std::int16_t>(shooter.attempted);
      real.FreeThrowsMade = static_cast<std::int16_t>(shooter.made);
    }
    g.PoorShooterSlot = 9;
    ASSERT_EQ(SetPlayBox(*s).state, "OFFENSE");
    EXPECT_EQ(g.PoorShooterSlot, c.poor) << c.why;
  }
}

// The poorest shooter is kept between passes only while the same five of the same side have
// the ball: a substitution, the ball changing sides or a replaced record finds him again.
TEST(SetPlayBox, ThePoorFreeThrowShooterFollowsTheFiveWithTheBall) {
  auto s = PromptingGame();
  Game& g = s->game;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 12; ++slot) {
      StatLine& real = SidePlayer(*s, side, slot).Stats[0];
      real.FreeThrowsAttempted = 100;
      // The home side's higher slots shoot worse, the visitor's lower ones.
      real.FreeThrowsMade = static_cast<std::int16_t>(side == 2 ? 90 - slot : 70 + slot);
    }
  const auto pass = [&] {
    EXPECT_EQ(SetPlayBox(*s).state, "OFFENSE");
    return g.PoorShooterSlot;
  };
  auto& lineup = g.Side(2).OnCourtLineups;
  const auto highest = [&] { return *std::max_element(lineup.begin() + 1, lineup.end()); };
  const auto lowest = [&] { return *std::min_element(lineup.begin() + 1, lineup.end()); };
  ASSERT_EQ(g.OffenseSide, 2);
  const int first = pass();
  EXPECT_EQ(first, highest());
  EXPECT_EQ(pass(), first);

  // A bench player comes on for the poorest, and goes off again for a better shooter.
  const auto at = std::find(lineup.begin() + 1, lineup.end(), first);
  *at = 11;
  EXPECT_EQ(pass(), 11);
  *at = static_cast<std::int16_t>(lowest() == 1 ? 2 : 1);
  EXPECT_EQ(pass(), highest());

  // The other side has the ball with the same slots on the court: its own poorest.
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.Side(1).OnCourtLineups = lineup;
  const int visitorPoorest = lowest();
  EXPECT_EQ(pass(), visitorPoorest);

  // The ball back with the home side, whose five changed meanwhile, and back again.
  const std::int16_t homeSlot = *at;
  *at = 11;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  EXPECT_EQ(pass(), 11);
  *at = homeSlot;
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  EXPECT_EQ(pass(), visitorPoorest);

  // A record replaced under the game (a restored box) is read again once the game forgets.
  SidePlayer(*s, 1, highest()).Stats[0].FreeThrowsMade = 1;
  g.Caches.Invalidate();
  EXPECT_EQ(pass(), highest());
}

TEST(SetPlayBox, TheMoveUpStepByTheClockTheSettingAndThePress) {
  struct Case {
    const char* state;
    int period, clock, early, last, pressure, regained, inboundSpot, moveUp;
    const char* why;
  };
  const Case cases[] = {
      {"OFFENSE", 1, 1799, 3, 0, 0, 0, 0, 1, "under three minutes"},
      {"OFFENSE", 1, 1800, 3, 0, 0, 0, 0, 0, "three minutes are not under three"},
      {"OFFENSE", 3, 1799, 0, 3, 0, 0, 0, 0, "before the last period the early setting"},
      {"OFFENSE", 4, 1799, 0, 3, 0, 0, 0, 1, "the last period's own setting"},
      {"OFFENSE", 5, 1799, 3, 0, 0, 0, 0, 0, "overtime: the last period's \"Never\""},
      {"OFFENSE", 1, 6000, 0, 0, 2, 0, 0, 1, "halfcourt pressure"},
      {"OFFENSE", 1, 6000, 0, 0, 4, 0, 0, 1, "fullcourt pressure"},
      {"OFFENSE", 1, 6000, 0, 0, 3, 0, 0, 0, "a trap does not"},
      {"OFFREB", 1, 1799, 3, 3, 4, 0, 0, 0, "never after an offensive rebound"},
      {"FASTBREAK", 1, 1799, 3, 3, 4, 0, 0, 0, "never on a fast break"},
      {"OFFENSE", 1, 1799, 3, 3, 4, 1, 0, 0, "never when the offense got the ball back"},
      {"OFFENSE", 1, 1799, 3, 3, 4, 0, 3, 0, "an inbound spot ends the backcourt possession"},
  };
  for (const Case& c : cases) {
    auto s = PromptingGame();
    Game& g = s->game;
    s->settings.SettingsRecord.BackcourtClickEarly = static_cast<std::uint8_t>(c.early);
    s->settings.SettingsRecord.BackcourtClickLastPeriod = static_cast<std::uint8_t>(c.last);
    g.GameState = c.state;
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.Side(1).DefensePressures = static_cast<std::int16_t>(c.pressure);
    g.Side(2).DefensePressures = 4;  // the offense's own press counts for nothing
    g.Play.OffenseRegainedBall = static_cast<std::int16_t>(c.regained);
    g.InboundSpot = static_cast<std::int16_t>(c.inboundSpot);
    g.MoveUpFlags = {1, static_cast<std::int16_t>(1 - c.moveUp)};
    SetPlayBox(*s);
    EXPECT_EQ(g.MoveUpFlags[1], c.moveUp) << c.why;
  }
}

TEST(SetPlayBox, TheComputerRunsAHumansOffenseOrDefenseBySetting) {
  struct Case {
    const char* state;
    int runsOffenses, runsDefenses;
    bool computerPlays;      // the computer made the human's call and a play ran
    int computerDefenseSet;  // SetComputerDefense for the human's defense (-1: a play ran, not counted)
  };
  const Case cases[] = {
      {"OFFENSE", 1, 0, true, -1},          // the human's offense called by the computer
      {"OFFENSE", 0, 1, false, 0},          // the defense setting does not call an offense
      {"DEFENSE-CALL", 0, 1, true, -1},     // the human's defense called by the computer
      {"DEFENSE-CALL", 1, 0, false, 0},     // the offense setting does not call a defense
      {"TIMEOUT-DEFENSE", 0, 1, false, 1},  // at a stoppage the human decides on the defense it set
      {"TIMEOUT-DEFENSE", 1, 0, false, 0},
      {"TIMEOUT-OFFENSE", 0, 1, false, 0},  // the offense is prompted: nothing for its defense
  };
  for (const Case& c : cases) {
    auto s = PromptingGame();
    Game& g = s->game;
    s->settings.SettingsRecord.ComputerRunsBothOffenses = static_cast<std::uint8_t>(c.runsOffenses);
    s->settings.SettingsRecord.ComputerRunsBothDefenses = static_cast<std::uint8_t>(c.runsDefenses);
    int defenseSet = 0;
    s->services.SetComputerDefense = [&defenseSet](Session& ss) {
      if (ss.game.PromptedSide == ss.game.DefenseSide) ++defenseSet;
    };
    g.GameState = c.state;
    const DriverStop stop = SetPlayBox(*s);
    const std::string where = std::string(c.state) + " " + std::to_string(c.runsOffenses) + std::to_string(c.runsDefenses);
    EXPECT_EQ(stop.reason, DriverExit::HumanDecision) << where;
    EXPECT_EQ(g.GameClock < 6000, c.computerPlays) << where;
    if (!c.computerPlays) {
      EXPECT_EQ(stop.state, c.state) << where;
    }
    if (c.computerDefenseSet >= 0) {
      EXPECT_EQ(defenseSet, c.computerDefenseSet) << where;
    }
  }
}

// The bench screen before the user's decision, by each setting and what it waits for; a tired
// player counts only on a human side (not on the computer's side whose plays are entered by hand).
TEST(SetPlayBox, TheBenchScreenComesBySettingBeforeTheUsersDecision) {
  enum Setting { kNone, kAlways, kLastPeriod, kLastTwoMinutes, kPeriodStart, kTired };
  struct Case {
    const char* name;
    Setting setting;
    int period, clock, energy;
    bool manualComputerSide, due;
  };
  const Case cases[] = {
      {"no setting", kNone, 4, 7200, 50, false, false},
      {"always", kAlways, 1, 6000, 100, false, true},
      {"last period, first", kLastPeriod, 1, 6000, 100, false, false},
      {"last period, fourth", kLastPeriod, 4, 6000, 100, false, true},
      {"last two minutes, 2:10 left", kLastTwoMinutes, 4, 1300, 100, false, false},
      {"last two minutes, 1:50 left", kLastTwoMinutes, 4, 1100, 100, false, true},
      {"last two minutes, not the last period", kLastTwoMinutes, 3, 1100, 100, false, false},
      {"period start, under way", kPeriodStart, 2, 6000, 100, false, false},
      {"period start, full clock", kPeriodStart, 2, 7200, 100, false, true},
      {"tired, at 81", kTired, 1, 6000, 81, false, false},
      {"tired, at 80", kTired, 1, 6000, 80, false, true},
      {"tired, a computer side entered by hand", kTired, 1, 6000, 80, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = DriverGame();
    Game& g = s->game;
    if (c.manualComputerSide) {
      g.Side(1).CoachTypes = "H";  // the computer's own offense entered by hand
      g.ManualEntryMode = 1;
    } else {
      g.Side(2).CoachTypes = "H";
    }
    CallFrequency(*s, 10);
    SettingsRecord& set = s->settings.SettingsRecord;
    set.BenchScreenAlways = c.setting == kAlways;
    set.BenchScreenLastPeriod = c.setting == kLastPeriod;
    set.BenchScreenLastTwoMinutes = c.setting == kLastTwoMinutes;
    set.BenchScreenPeriodStart = c.setting == kPeriodStart;
    set.BenchScreenTiredPlayers = c.setting == kTired;
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).PlayerEnergy = 100;
    g.Player(2, OnCourt(*s, 2, 3)).PlayerEnergy = static_cast<std::int16_t>(c.energy);
    const DriverStop stop = SetPlayBox(*s);
    ASSERT_EQ(stop.reason, DriverExit::HumanDecision);
    ASSERT_EQ(stop.promptedSide, 2);
    EXPECT_EQ(stop.benchScreenDue, c.due);
  }
}

// With both coaches human every state stops for a decision at once: who is asked, whether the
// panel's lines start afresh and whether the bench is offered follow from the state alone.
TEST(SetPlayBox, EachStatePromptsItsSideAndClearsThePanelOnlyWhereItStartsAfresh) {
  struct Case {
    const char* state;
    const char* playKind;
    int promptedSide;  // the offense is side 2, the defense side 1
    bool clearsLines, benchOffered;
    const char* stateAfter;
  };
  const Case cases[] = {
      {"OFFENSE", "", 2, true, false, "OFFENSE"},
      {"OFFREB", "", 2, false, false, "OFFREB"},
      {"FASTBREAK", "", 2, false, false, "FASTBREAK"},
      {"DEFENSE-CALL", "", 1, false, false, "DEFENSE-CALL"},
      {"DEFENSE", "", 1, false, false, "DEFENSE"},
      {"DEFENSE", "SHOOT1", 1, false, true, "DEFENSE"},
      {"TIMEOUT-OFFENSE", "", 2, true, true, "TIMEOUT-OFFENSE"},
      {"TIMEOUT-DEFENSE", "", 1, true, true, "TIMEOUT-DEFENSE"},
      {"DEADBALL-OFFENSE", "", 2, true, true, "DEADBALL-OFFENSE"},
      {"DEADBALL-DEFENSE", "", 1, true, true, "DEADBALL-DEFENSE"},
      {"QUARTER-OFFENSE", "", 2, true, true, "QUARTER-OFFENSE"},
      {"QUARTER-DEFENSE", "", 1, true, true, "QUARTER-DEFENSE"},
      {"JUMPBALL-1", "", 1, true, true, "JUMPBALL-1"},
      {"JUMPBALL-2", "", 2, true, true, "JUMPBALL-2"},
      {"FREETHROW-SHOOT", "SHOOT2", 2, true, false, "FREETHROW-SHOOT"},
      {"FREETHROW-WAIT", "SHOOT2", 1, true, false, "FREETHROW-WAIT"},
      // A lone free throw's shooter waits for the defense first, which may go to its bench.
      {"FREETHROW-SHOOT", "SHOOT1", 1, true, true, "FREETHROW-WAIT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.playKind);
    auto s = PromptingGame();
    Game& g = s->game;
    g.GameState = c.state;
    g.PlayKind = c.playKind;
    g.ShownLineCount = 4;
    const DriverStop stop = SetPlayBox(*s);
    ASSERT_EQ(stop.reason, DriverExit::HumanDecision);
    EXPECT_EQ(stop.state, c.stateAfter);
    EXPECT_EQ(stop.promptedSide, c.promptedSide);
    EXPECT_EQ(g.ShownLineCount == 0, c.clearsLines);
    EXPECT_EQ(stop.benchOffered, c.benchOffered);
  }
}
