#include "engine/Driver.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/GameClock.h"
#include "engine/GameTools.h"
#include "engine/PlayBoxSetup.h"
#include "engine/PlayCaches.h"
#include "engine/PlayCalling.h"
#include "engine/RecorderStages.h"
#include "engine/SameValues.h"
#include "engine/SubstitutionRules.h"

namespace zo {

namespace {

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

bool IsComputer(const Session& s, int side) { return s.game.Side(side).ComputerCoached(); }

// The narration's team names: the trimmed city without a trailing " C" or " L", unless that
// makes both sides read the same.
void SetNarrationTeamNames(Session& s) {
  Game& g = s.game;
  std::string full[3];
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& team = SideTeam(s, side);
    team.City = Trim(team.City);
    full[side] = team.City;
    g.Side(side).NarrationTeamNames = team.City;
  }
  for (std::string_view suffix : {" C", " L"})
    for (int side = 1; side <= 2; ++side) {
      std::string& name = g.Side(side).NarrationTeamNames;
      if (name.size() >= suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    }
  if (g.Side(1).NarrationTeamNames == g.Side(2).NarrationTeamNames)
    for (int side = 1; side <= 2; ++side) g.Side(side).NarrationTeamNames = full[side];
}

// The pause between the plays of a watched game of two computer coaches; a click on Pause
// holds the game until Continue.
void PauseBetweenComputerPlays(Session& s) {
  Game& g = s.game;
  GameView& view = s.gameView();
  if (!(Setup(s).ViewComputerGames == 1 && IsComputer(s, 1) && IsComputer(s, 2) && g.GameStarted &&
        view.PauseCaption() != "Start"))
    return;
  g.ManualEntryMode = 0;
  view.HideManualEntryPanel();
  view.ShowPauseButton();
  Pacer& pacer = s.gamePacer();
  for (int i = 0; i < 10; ++i) pacer.Wait(150);
  if (view.PauseCaption() == "Pause") view.HidePauseButton();
  pacer.WaitWhile([&view] { return view.PauseCaption() == "Continue"; });
}

// Pass steps 6 to 9: the inbound spot, the inbounds-play flag and the move-up step.
void SetBallPosition(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  // Only a jump ball marks a tip line: most passes have none to clear.
  bool& tipLinesZero = g.Caches.Get().tipLinesZero;
  assert((!tipLinesZero || std::ranges::all_of(g.Lines.PlayByPlayTipLines, [](std::int16_t v) { return v == 0; })) &&
         "a tip line marked without dropping its mark");
  if (!tipLinesZero) {
    g.Lines.ClearTipLines();
    tipLinesZero = true;
  }
  play.InboundsPlay = 0;
  g.MoveUpFlags[1] = 0;

  if (g.GameState == "OFFREB" || g.GameState == "FASTBREAK") g.InboundSpot = 0;
  if (g.GameState.starts_with("TIMEOUT") && (g.InboundSpot == 0 || g.InboundSpot == 4)) g.InboundSpot = 2;
  if (g.GameState.starts_with("QUARTER")) g.InboundSpot = 4;
  if (g.InboundSpot > 0) Run(s.services.SetInboundsPlayFlag, s);
  if (g.TimeoutInboundSpot > 0) {
    g.InboundSpot = g.TimeoutInboundSpot;
    g.TimeoutInboundSpot = 0;
  }

  if (g.InboundSpot > 0) g.MoveUpFlags[0] = 0;
  if (g.MoveUpFlags[0] == 1 && BackcourtStepShown(s)) g.MoveUpFlags[1] = 1;
  if (g.GameState == "FASTBREAK" || g.GameState == "OFFREB" || play.OffenseRegainedBall == 1) g.MoveUpFlags[1] = 0;

  if (IsFreeThrowState(g.GameState)) {
    g.InboundSpot = 0;
    play.InboundsPlay = 0;
  }
}

// Pass steps 11 and 12: the offense's poorest free-throw shooter and crunch time.
void SetPossessionFacts(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  // Kept for each side while its same five are on the court: the search runs on every pass.
  PoorShooterKept& kept = g.Caches.Get().poorShooter[static_cast<std::size_t>(g.OffenseSide == 2 ? 2 : 1)];
  const auto& lineup = g.Side(g.OffenseSide).OnCourtLineups;
  if (!kept.kept || kept.side != g.OffenseSide || !SameValues(kept.lineup, lineup)) {
    double best = 1.0;
    kept.shooter = 0;
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, g.OffenseSide, p);
      if (slot == 0) continue;
      const StatLine& real = SidePlayer(s, g.OffenseSide, slot).Stats[0];
      if (real.FreeThrowsAttempted <= 9) continue;
      const double ratio = Percentage(real.FreeThrowsMade, real.FreeThrowsAttempted);
      if (ratio < best) {
        best = ratio;
        kept.shooter = static_cast<std::int16_t>(slot);
      }
    }
    kept.kept = true;
    kept.side = g.OffenseSide;
    kept.lineup = lineup;
  }
  g.PoorShooterSlot = kept.shooter;

  g.CrunchTimeFlag = 0;
  if (g.Period >= rules.PeriodsPerGame && g.GameClock < 3600) {
    const int m = std::abs(static_cast<int>(g.ScoreMargin));
    if (m <= 10 && g.GameClock < 1200) g.CrunchTimeFlag = 1;
    if (m <= 12 && g.GameClock < 3000) g.CrunchTimeFlag = 1;
    if (m > 6 && g.GameClock < 100) g.CrunchTimeFlag = 0;
    if (m > 9 && g.GameClock < 300) g.CrunchTimeFlag = 0;
  }
}

// Pass step 18: the free-throw shooter stays while he may still shoot; else one is drawn.
void CheckFreeThrowShooter(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int off = g.OffenseSide;
  const int slot = play.BallHandlerSlot;
  const bool stays = play.BallHandlerPosition != 0 && slot > 0 && slot <= 30 && IsOwnPlayer(s, off, slot) &&
                     InactiveFlag(s, off, slot) == 0;
  if (stays) return;
  play.BallHandlerPosition = static_cast<std::uint8_t>(s.rng().RandomNumber(5));
  play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, off, play.BallHandlerPosition));
  PlayerRecord& shooter = SidePlayer(s, off, play.BallHandlerSlot);
  shooter.LastName = Trim(shooter.LastName);
  play.BallHandlerName = shooter.LastName;
  CompleteCutSurname(play.BallHandlerName);
}

// Pass steps 19, 20 and 23: this possession's matchups, a switch or two against man-to-man,
// the double-teamed count.
void SetDefensiveMatchups(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  GameSide& defense = g.Side(g.DefenseSide);
  for (int p = 1; p <= 5; ++p) defense.CurrentMatchups[static_cast<std::size_t>(p)] = defense.DefensiveMatchups[static_cast<std::size_t>(p)];
  g.MatchupSwitchFlag = 0;
  auto swapPair = [&] {
    int a = rng.RandomNumber(4);
    const int b = rng.RandomNumber(5);
    if (a == b) a = 5;
    std::swap(defense.CurrentMatchups[static_cast<std::size_t>(a)], defense.CurrentMatchups[static_cast<std::size_t>(b)]);
  };
  const int first = rng.RandomNumber(10);
  if (first == 1 && defense.DefenseTypes == 0) {
    g.MatchupSwitchFlag = 1;
    swapPair();
    if (rng.RandomNumber(10) == 1) swapPair();
  }

  // Counted in a local: a store into the play would make the compiler read the offense's
  // lineup again for every player. A player's mark is looked up by his shot kind rather than
  // found by tests of it: which kind each of the five has changes from play to play.
  static constexpr std::int16_t GamePlayer::*kDoubleTeamsByKind[3] = {
      &GamePlayer::InsideDoubleTeams, &GamePlayer::OutsideDoubleTeams, &GamePlayer::ThreeDoubleTeams};
  const GameSide& offense = g.Side(g.OffenseSide);
  int doubleTeams = 0;
  for (int p = 1; p <= 5; ++p) {
    const int slot = offense.OnCourtLineups[static_cast<std::size_t>(p)];
    if (slot == 0) continue;
    const GamePlayer& gp = offense.Players[static_cast<std::size_t>(slot)];
    const auto kind = static_cast<unsigned>(gp.ShotKinds - 1);  // 0 inside, 1 outside, 2 three
    if (kind < 3) doubleTeams += static_cast<int>(gp.*kDoubleTeamsByKind[kind] == 1);
  }
  g.Play.DoubleTeamCount = static_cast<std::int16_t>(doubleTeams);
}

// The states the pass tells apart, found once a pass: each test below is a bit of a mask
// instead of another chain of text compares.
enum class PassState : std::uint8_t {
  Other,
  Offense,
  DefenseCall,
  Defense,
  OffensiveRebound,
  Fastbreak,
  FreeThrowShoot,
  FreeThrowWait,
  TimeoutOffense,
  TimeoutDefense,
  DeadballOffense,
  DeadballDefense,
  QuarterOffense,
  QuarterDefense,
  JumpBall1,
  JumpBall2,
};

// The commonest states first: the compares stop at the first that matches.
PassState PassStateOf(const GameCode& state) {
  static constexpr std::pair<std::string_view, PassState> kStates[] = {
      {"OFFENSE", PassState::Offense},
      {"DEFENSE-CALL", PassState::DefenseCall},
      {"DEFENSE", PassState::Defense},
      {"OFFREB", PassState::OffensiveRebound},
      {"FASTBREAK", PassState::Fastbreak},
      {"FREETHROW-SHOOT", PassState::FreeThrowShoot},
      {"FREETHROW-WAIT", PassState::FreeThrowWait},
      {"TIMEOUT-OFFENSE", PassState::TimeoutOffense},
      {"TIMEOUT-DEFENSE", PassState::TimeoutDefense},
      {"DEADBALL-OFFENSE", PassState::DeadballOffense},
      {"DEADBALL-DEFENSE", PassState::DeadballDefense},
      {"QUARTER-OFFENSE", PassState::QuarterOffense},
      {"QUARTER-DEFENSE", PassState::QuarterDefense},
      {"JUMPBALL-1", PassState::JumpBall1},
      {"JUMPBALL-2", PassState::JumpBall2},
  };
  for (const auto& [code, kind] : kStates)
    if (state == code) return kind;
  return PassState::Other;
}

constexpr std::uint32_t Bit(PassState kind) { return 1u << static_cast<unsigned>(kind); }
template <typename... Kinds>
constexpr std::uint32_t Mask(Kinds... kinds) {
  return (Bit(kinds) | ...);
}
constexpr bool In(PassState kind, std::uint32_t mask) { return (Bit(kind) & mask) != 0; }

using enum PassState;
constexpr std::uint32_t kFreeThrowStates = Mask(FreeThrowShoot, FreeThrowWait);
constexpr std::uint32_t kStoppageStates = Mask(TimeoutOffense, TimeoutDefense, DeadballOffense, DeadballDefense,
                                               QuarterOffense, QuarterDefense, JumpBall1, JumpBall2) |
                                          kFreeThrowStates;
constexpr std::uint32_t kOffensePrompts =
    Mask(Offense, OffensiveRebound, Fastbreak, TimeoutOffense, QuarterOffense, DeadballOffense, FreeThrowShoot);
constexpr std::uint32_t kDefensePrompts =
    Mask(DefenseCall, Defense, TimeoutDefense, QuarterDefense, DeadballDefense, FreeThrowWait);
// The states that start the panel's lines afresh.
constexpr std::uint32_t kClearsShownLines = kStoppageStates | Bit(Offense);

// Pass step 31: the side whose coach decides. Returns the state the pass goes on with.
PassState SetPromptedSide(Session& s) {
  Game& g = s.game;
  const PassState state = PassStateOf(g.GameState);
  if (In(state, kOffensePrompts))
    g.PromptedSide = g.OffenseSide;
  else if (In(state, kDefensePrompts))
    g.PromptedSide = g.DefenseSide;
  else if (state == JumpBall1)
    g.PromptedSide = 1;
  else if (state == JumpBall2)
    g.PromptedSide = 2;

  if (state == DefenseCall && !IsComputer(s, g.DefenseSide) && !RunsBothDefenses(s)) g.Play.DefenseResponseDue = 1;
  if (state == Fastbreak) DrawFastbreakNumbers(s);
  if (state == FreeThrowShoot && g.PlayKind.IsOneOf({"SHOOT1", "SHOOT2-1", "SHOOT1-1"}) && g.FreeThrowWaitDone == 0) {
    g.FreeThrowWaitDone = 1;
    g.PromptedSide = g.DefenseSide;
    g.GameState = "FREETHROW-WAIT";
    return FreeThrowWait;
  }
  return state;
}

struct Decider {
  bool computerDecides = false;
  bool benchOffered = false;
  bool benchScreenDue = false;
};

// Whether the bench screen comes before the user's decision for `side`: by the settings, the
// period and the clock, and a human side's tired players. Asked only when the user decides.
bool BenchScreenDue(const Session& s, int side, bool human) {
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const SettingsRecord& set = Setup(s);
  const int fullPeriod = rules.MinutesPerPeriod * 600;
  bool tired = false;
  if (human)
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      if (slot != 0 && g.Player(side, slot).PlayerEnergy <= 80) tired = true;
    }
  const bool late = g.Period >= rules.PeriodsPerGame;
  return set.BenchScreenAlways == 1 || (set.BenchScreenLastPeriod == 1 && late) ||
         (set.BenchScreenLastTwoMinutes == 1 && late && g.GameClock < 1200) ||
         (set.BenchScreenPeriodStart == 1 && !(g.GameClock > 0 && g.GameClock < fullPeriod)) ||
         (set.BenchScreenTiredPlayers == 1 && tired);
}

// Pass step 33: whether the computer makes the prompted side's decision.
Decider WhoDecides(Session& s, PassState state) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const int side = g.PromptedSide;
  const bool human = !IsComputer(s, side);
  Decider d;

  const int fullPeriod = rules.MinutesPerPeriod * 600;
  d.computerDecides = false;
  if (human || g.ManualEntryMode == 1) {
    for (int p = 1; p <= 5; ++p)
      if (OnCourt(s, side, p) == 0) d.benchOffered = true;
    if (In(state, kFreeThrowStates | Bit(Defense))) {
      if (g.PlayKind.IsOneOf({"SHOOT1", "SHOOT2-1", "SHOOT1-1"})) d.benchOffered = true;
    } else if (In(state, kStoppageStates)) {
      d.benchOffered = true;
    } else if (In(state, Mask(Offense, Fastbreak, OffensiveRebound))) {
      g.Play.PlayGridPassMade = 0;
      const int p = std::min<int>(g.Period, 5);
      const int t = g.GameClock < 1200 ? 3 : g.GameClock < 3600 ? 2 : 1;
      const int draw = s.rng().RandomNumber(10);
      if (draw > s.settings.SettingsRecord.PlayCallFrequencyAt(std::max(p, 1), t)) d.computerDecides = true;
    }
  }
  if (g.Play.DefenseResponseDue == 1) d.computerDecides = false;
  if (!human) d.computerDecides = true;
  // The state matters only when the computer runs a human side's offense or defense.
  if (RunsBothOffenses(s) || RunsBothDefenses(s)) {
    if (In(state, Mask(Offense, DefenseCall, OffensiveRebound, Fastbreak))) {
      if (RunsBothOffenses(s) && side == g.OffenseSide) d.computerDecides = true;
      if (RunsBothDefenses(s) && side == g.DefenseSide) d.computerDecides = true;
    } else if (In(state, kStoppageStates | Bit(Defense)) && RunsBothDefenses(s) && side == g.DefenseSide) {
      Run(s.services.SetComputerDefense, s);
    }
  }
  if (human && g.GameClock == fullPeriod) d.computerDecides = false;
  if (g.QuickPlayMode == 1 || g.SimulateToTarget != "NONE") d.computerDecides = true;
  if (g.ManualEntryMode == 1) d.computerDecides = false;
  if (!d.computerDecides) d.benchScreenDue = BenchScreenDue(s, side, human);
  return d;
}

}  // namespace

DriverStop SetPlayBox(Session& s) {
  Game& g = s.game;
  GameView& view = s.gameView();
  DriverStop stop;

  if (g.AutoPlayStopRequested == 1) {
    stop.reason = DriverExit::AutoPlayStopped;
    return stop;
  }
  SetBlowoutFlag(s);
  SetNarrationTeamNames(s);
  if (!g.GameState.starts_with("JUMPBALL")) g.Side(1).JumpBallPlayers = g.Side(2).JumpBallPlayers = 0;
  if (g.QuickPlayMode != 1) view.SetGameScreenEnabled(true);

  for (;;) {
    const bool quick = g.QuickPlayMode == 1;
    if (g.AutoPlayStopRequested == 1) {
      stop.reason = DriverExit::AutoPlayStopped;
      return stop;
    }
    if (g.SimulateToTarget != "NONE") g.ManualEntryMode = 0;
    if (g.ManualEntryMode != 0 && IsComputer(s, 1) && IsComputer(s, 2)) g.ManualEntryMode = 0;
    if (g.GameState == "OFFENSE") Run(s.services.SetQuickPassButton, s);
    if (g.OffenseSide == g.DefenseSide) g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
    if (!IsFreeThrowState(g.GameState)) g.FreeThrowWaitDone = 0;

    SetBallPosition(s);
    SetPossessionFacts(s);
    if (g.GameState == "OFFREB" && g.Play.OffensiveReboundReset == 1) g.GameState = "OFFENSE";
    if (!quick) view.PreparePlayBox(s);
    PauseBetweenComputerPlays(s);
    if (IsFreeThrowState(g.GameState)) CheckFreeThrowShooter(s);
    SetDefensiveMatchups(s);
    if (!quick && g.SimulateToTarget == "NONE") view.RefreshGameScreen(s);
    g.Play.ForcedPassFlag = 0;
    g.Play.CalledShotFlag = 0;

    if (g.GameOver || g.GameResultsProcessed || g.InternetClient) {
      FinishGame(s);  // once: nothing when the clock already finished the game
      stop.reason = g.InternetClient && !g.GameOver && !g.GameResultsProcessed ? DriverExit::InternetClient : DriverExit::GameOver;
      stop.promptedSide = g.PromptedSide;
      stop.state = g.GameState;
      return stop;
    }
    if (!quick && IsFreeThrowState(g.GameState)) view.DisplayCourtPlayers(s);

    Run(s.services.GameSituationAdjustments, s);
    Run(s.services.DriverTimeouts, s);

    const PassState state = SetPromptedSide(s);
    if (In(state, kClearsShownLines)) g.ShownLineCount = 0;
    const Decider d = WhoDecides(s, state);
    RenewComputerMatchups(s);
    const bool computerDecides = g.ManualEntryMode == 1 ? false : d.computerDecides;

    if (!computerDecides) {
      // The user enters the play's result: the panel's lists for this state.
      if (g.ManualEntryMode == 1 && !quick) view.DisplayManualEntryChoices(s);
      stop.reason = DriverExit::HumanDecision;
      stop.promptedSide = g.PromptedSide;
      stop.state = g.GameState;
      stop.benchOffered = d.benchOffered;
      stop.benchScreenDue = d.benchScreenDue;
      return stop;
    }
    if (!MakeComputerDecision(s)) {
      stop.reason = DriverExit::UnknownState;
      stop.promptedSide = g.PromptedSide;
      stop.state = g.GameState;
      return stop;
    }
  }
}

}  // namespace zo
