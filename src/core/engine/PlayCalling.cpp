#include "engine/PlayCalling.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/JumpBall.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"
#include "engine/PossessionSetup.h"

namespace zo {

namespace {

// The target of a quick pass is drawn at most this often; without one the play runs without
// the pass.
constexpr int kMaxQuickPassDraws = 1000;

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

bool OnCourtSlot(const Session& s, int side, int slot) {
  if (slot == 0) return false;
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) return true;
  return false;
}

bool IsComputer(const Session& s, int side) { return s.game.Side(side).ComputerCoached(); }

// Whether the side's game plan lets the computer pick its defensive matchups.
bool PlanHasComputerMatchups(const Session& s, int side) {
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  const auto& plans = s.league.GamePlans;
  return team >= 0 && static_cast<std::size_t>(team) < plans.size() &&
         plans[static_cast<std::size_t>(team)].ComputerMatchups == 1;
}

// The side's field-goal attempts and turnovers of this game, in one pass over its own players.
int GameShotsAndTurnovers(Session& s, int side) {
  int n = 0;
  for (const int slot : OwnPlayerSlots(s, side)) {
    const StatLine& game = SidePlayer(s, side, slot).Stats[2];
    n += game.FieldGoalsAttempted + game.Turnovers;
  }
  return n;
}

int OccupiedPositions(const Session& s, int side) {
  int n = 0;
  for (int p = 1; p <= 5; ++p) n += OnCourt(s, side, p) != 0 ? 1 : 0;
  return n;
}

// The defense adjustment "with 1 in n" of a state (the computer re-plans the defense of the
// prompted side), by the state the decision was taken in.
void AdjustDefense(Session& s, std::string_view state) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  // A game on the screen takes the instant game's chances, so that watching a game never
  // changes it: the same seed gives the same game either way.
  const bool instant = true;
  const bool simulating = g.SimulateToTarget != "NONE";
  int n = 1;
  // The states in the order of how often a game meets them, the most frequent first.
  if (state == "FREETHROW-WAIT" || state == "DEFENSE") {
    if (instant) n = 5;
    if (simulating && state == "DEFENSE") n = 1;
    const int d = rng.RandomNumber(300);
    if ((g.Period == 2 || g.Period == 4) && g.GameClock < d + 300) n = 1;
  } else if (state == "DEADBALL-DEFENSE") {
    if (instant) n = 3;
    if (simulating) n = 1;
  } else if (state == "QUARTER-DEFENSE") {
    if (instant) n = 3;
  } else if (state == "DEFENSE-CALL") {
    if (instant) n = 5;
    if (simulating) n = 1;
    if (IsComputer(s, g.DefenseSide) && ((g.Period >= rules.PeriodsPerGame && g.GameClock < 3000) || g.GameClock < 600))
      n = 1;
  }
  const int draw = rng.RandomNumber(n);
  const bool allowed = IsComputer(s, g.PromptedSide) || state == "DEFENSE-CALL";
  if (draw == 1 && allowed) Run(s.services.SetComputerDefense, s);
}

// The computer's offense in "OFFENSE".
void DecideOffense(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  PlayState& play = g.Play;
  const int off = g.OffenseSide, def = g.DefenseSide;
  const bool instant = g.QuickPlayMode == 1;
  const bool simulating = g.SimulateToTarget != "NONE";

  if (g.PassCommandUsed == 0) {
    SetOpenStatus(s);
    Run(s.services.FindShooter, s);
  }
  if (simulating || !instant) s.gameView().DisplayCourtPlayers(s);

  // A leading offense late in the game holds the ball.
  if (g.Period >= rules.PeriodsPerGame && g.Side(off).GameScores > g.Side(def).GameScores) {
    if (rules.ShotClockSeconds == 0) {
      const int d = rng.RandomNumber(100);
      if (g.GameClock < d + 100) g.PlayKind = "HOLD BALL";
    } else if (g.GameClock < rules.ShotClockSeconds * 10 && g.ShotClock >= g.GameClock) {
      g.PlayKind = "HOLD BALL";
    }
  }

  // Whether a human defense gets to call its defense first.
  int h = 0;
  {
    const int d = rng.RandomNumber(3);
    if (d == 1) h = 1;
  }
  {
    const int d = rng.RandomNumber(3);
    const int clock = rng.RandomNumber(3000);
    if (std::abs(g.Side(1).GameScores - g.Side(2).GameScores) < 10 && g.Period >= rules.PeriodsPerGame && d < 3 &&
        g.GameClock < clock + 600)
      h = 1;
  }
  if (g.GameClock < 600) h = 1;
  if (!IsComputer(s, off) && g.ChosenPlayOption == 0 && g.ChosenPlayPlayer == 0) h = 0;
  if (g.Period >= rules.PeriodsPerGame && g.GameClock <= 1200) h = 1;
  if (!(!IsComputer(s, def) && !instant && !simulating)) h = 0;

  if (IsComputer(s, off) || RunsBothOffenses(s)) {
    g.QuickPassMade = 0;
    const int consider = rng.RandomNumber(5);
    if (consider == 1 && g.PossessionPassCounts[0] == 0 &&
        g.Side(off).QuickPassCounts < 0.2 * (GameShotsAndTurnovers(s, off) + 1)) {
      const int full = rules.ShotClockSeconds * 10;
      const int d = rng.RandomNumber(100);
      if ((rules.ShotClockSeconds > 0 && g.ShotClock == full) || (rules.ShotClockSeconds == 0 && g.ShotClock >= d + 100))
        g.QuickPassMade = 1;
    }
    if (g.QuickPassMade == 1) {
      h = 0;
      g.QuickPassTarget = 0;
      bool open = false;
      for (int p = 1; p <= 5; ++p) open = open || play.OpenLevels[static_cast<std::size_t>(p)] >= 1;
      for (int draw = 0; open && draw < kMaxQuickPassDraws && g.QuickPassTarget == 0; ++draw) {
        const int p = rng.RandomNumber(5);
        const int level = rng.RandomNumber(3);
        if (play.OpenLevels[static_cast<std::size_t>(p)] >= level) g.QuickPassTarget = static_cast<std::int16_t>(p);
      }
      if (g.QuickPassTarget != 0 && s.services.QuickPassChosen) {
        s.services.QuickPassChosen(s);
        return;
      }
      // Nobody to pass to (or no quick-pass command yet): the play runs without the pass.
      g.QuickPassMade = 0;
      g.QuickPassTarget = 0;
    }
  }

  if (h == 1) {
    g.GameState = "DEFENSE-CALL";
    return;
  }
  RunPlay(s);
}

// The offense after an offensive rebound: a put-back nine times in ten, else a reset.
void DecideOffensiveRebound(Session& s, bool handlerWasOnCourt) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int d = s.rng().RandomNumber(100);
  if (d <= 90) {
    g.PlayKind = "OFFREB";
    play.BallHandlerSlot = play.RebounderSlot;
    RunPlay(s);
    return;
  }
  g.ResultCode.clear();
  g.GameState = "OFFENSE";
  play.OffensiveReboundKind = 0;
  SetOpenStatus(s);
  Run(s.services.FindShooter, s);
  switch (g.Player(g.OffenseSide, play.BallHandlerSlot).ShotKinds) {
    case 1: g.PlayKind = "INSIDE"; break;
    case 2: g.PlayKind = "OUTSIDE"; break;
    case 3: g.PlayKind = "THREE"; break;
    default: break;
  }
  if (g.QuickPlayMode != 1 && handlerWasOnCourt) s.gameView().DisplayCourtPlayers(s);
  g.LastPlayKind = "OFFREB";
  g.PlayStartState = "OFFREB";
  RunPlay(s);
}

}  // namespace

int TeamGameFGA(const Session& s, int side) {
  int n = 0;
  for (int slot = 1; slot <= 30; ++slot)
    if (IsOwnPlayer(s, side, slot)) n += SidePlayer(s, side, slot).Stats[2].FieldGoalsAttempted;
  return n;
}

int TeamGameTurnovers(const Session& s, int side) {
  int n = 0;
  for (int slot = 1; slot <= 30; ++slot)
    if (IsOwnPlayer(s, side, slot)) n += SidePlayer(s, side, slot).Stats[2].Turnovers;
  return n;
}

void DrawFastbreakNumbers(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  PlayState& play = g.Play;
  enum Quality { Good, Normal, Bad };
  Quality q = Normal;
  {
    const int r = rng.RandomNumber(10);
    if (g.ResultCode == "ST") q = r <= 7 ? Good : r <= 9 ? Bad : Normal;
    else q = r <= 2 ? Good : r <= 6 ? Bad : Normal;
  }
  {
    const int r = rng.RandomNumber(6);
    if (r == 1) q = Good;
    else if (r == 2) q = Bad;
  }
  const int crash = g.Side(g.DefenseSide).OffenseCrashBoards;
  if (crash == 1) {
    const int r = rng.RandomNumber(3);
    if (r == 1) q = Good;
  } else if (crash == 2) {
    const int r = rng.RandomNumber(3);
    if (r == 1) q = Bad;
  }
  int a = 0, d = 0;
  if (q == Good) {
    a = rng.RandomNumber(2) + 2;
    if (rng.RandomNumber(20) == 1) a = rng.RandomNumber(2) + 3;
    d = a - 1;
    if (rng.RandomNumber(4) == 1) {
      d = 1;
      rng.RandomNumber(2);  // drawn here and not used
    }
    if (rng.RandomNumber(20) == 1) d = rng.RandomNumber(2);
  } else if (q == Normal) {
    a = rng.RandomNumber(3) + 1;
    d = a;
  } else {
    a = rng.RandomNumber(3);
    d = a;
    if (rng.RandomNumber(3) == 1) d = a + 1;
  }
  a = std::min({a, 5, OccupiedPositions(s, g.OffenseSide)});
  d = std::min(d, OccupiedPositions(s, g.DefenseSide));
  if (a < 2) a = d = 2;
  if (d == 0 && rng.RandomNumber(3) < 3) d = 1;
  play.FastbreakAttackers = static_cast<std::int16_t>(a);
  play.FastbreakDefenders = static_cast<std::int16_t>(d);
  Run(s.services.SetCourtPositions, s);
}

void RenewComputerMatchups(Session& s) {
  Game& g = s.game;
  const GameCode& state = g.GameState;
  // Only the side that acts in this state renews its matchups; in most states neither does.
  // Their texts are 10 to 16 characters long; the most frequent states' are shorter.
  if (state.size() < 10) return;
  int acting = 0;
  if (state.IsOneOf({"FREETHROW-SHOOT", "TIMEOUT-OFFENSE", "DEADBALL-OFFENSE", "QUARTER-OFFENSE"})) acting = g.OffenseSide;
  else if (state.IsOneOf({"FREETHROW-WAIT", "TIMEOUT-DEFENSE", "DEADBALL-DEFENSE", "QUARTER-DEFENSE"})) acting = g.DefenseSide;
  else if (state == "JUMPBALL-1") acting = 1;
  else if (state == "JUMPBALL-2") acting = 2;
  if (acting != 1 && acting != 2) return;

  const int side = acting;
  if (!IsComputer(s, side) && !PlanHasComputerMatchups(s, side)) return;
  g.CurrentSide = static_cast<std::int16_t>(side);
  const int d = s.rng().RandomNumber(3);
  if (d == 1) {
    auto& matchups = g.Side(side).DefensiveMatchups;
    for (int p = 1; p <= 5; ++p) matchups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
  } else {
    Run(s.services.SuggestDefensiveMatchups, s);
  }
}

bool MakeComputerDecision(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  GameView& view = s.gameView();
  const bool instant = g.QuickPlayMode == 1;

  bool handlerWasOnCourt = true;
  if (play.BallHandlerSlot != 0 && !OnCourtSlot(s, g.OffenseSide, play.BallHandlerSlot)) {
    handlerWasOnCourt = false;
    Run(s.services.FindShooter, s);
  }
  if (!instant && g.SimulateToTarget == "NONE") {
    view.ShowComputerCall(s);
    if (!IsComputer(s, g.DefenseSide) || Setup(s).ViewComputerGames == 1) view.RefreshGameScreen(s);
  }

  const GameCode& state = g.GameState;
  if ((play.InboundsPlay == 1 || g.MoveUpFlags[1] == 1) && state.ends_with("OFFENSE")) {
    RunPlay(s);
    return true;
  }

  // The states in the order of how often a game meets them, the most frequent first.
  if (state == "OFFENSE") {
    DecideOffense(s);
  } else if (state == "FREETHROW-WAIT") {
    g.GameState = "FREETHROW-SHOOT";
    AdjustDefense(s, "FREETHROW-WAIT");  // the state decided in, not the one handed on to
  } else if (state == "FREETHROW-SHOOT") {
    RunPlay(s);
  } else if (state == "DEADBALL-DEFENSE") {
    AdjustDefense(s, state);
    g.GameState = "DEADBALL-OFFENSE";
  } else if (state == "DEADBALL-OFFENSE") {
    g.GameState = "OFFENSE";
  } else if (state == "FASTBREAK") {
    Run(s.services.FindShooter, s);
    RunPlay(s);
  } else if (state == "DEFENSE") {
    AdjustDefense(s, state);
    g.GameState = "OFFENSE";
  } else if (state == "OFFREB") {
    DecideOffensiveRebound(s, handlerWasOnCourt || play.BallHandlerSlot == 0);
  } else if (state == "TIMEOUT-DEFENSE") {
    AdjustDefense(s, state);
    g.GameState = "TIMEOUT-OFFENSE";
  } else if (state == "TIMEOUT-OFFENSE") {
    g.GameState = "DEFENSE";
  } else if (state == "QUARTER-DEFENSE") {
    AdjustDefense(s, state);
    g.GameState = "QUARTER-OFFENSE";
  } else if (state == "QUARTER-OFFENSE") {
    g.GameState = "DEFENSE";
  } else if (state == "JUMPBALL-1") {
    AdjustDefense(s, state);
    g.GameState = "JUMPBALL-2";
  } else if (state == "JUMPBALL-2") {
    AdjustDefense(s, state);
    g.GameState = "JUMPBALL";
    RunJumpBall(s);  // returns here; the driver goes on with the state the tip left
  } else if (state == "DEFENSE-CALL") {
    AdjustDefense(s, state);
    RunPlay(s);
  } else {
    if (!OnCourtSlot(s, g.OffenseSide, play.BallHandlerSlot)) Run(s.services.FindShooter, s);
    if (!instant) view.RefreshGameScreen(s);
    return false;
  }
  return true;
}

}  // namespace zo
