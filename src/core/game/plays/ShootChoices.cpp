// The shot and the play-calling grid, the withdrawal of the offered choices, and the engine's
// routines the choices call.
#include <array>

#include "engine/ComputerDefense.h"
#include "engine/GameTools.h"
#include "engine/JumpBall.h"
#include "engine/LateGameFouling.h"
#include "engine/PlayRunner.h"
#include "engine/PossessionSetup.h"
#include "engine/ShotSelection.h"
#include "game/plays/PlayChoices.h"
#include "game/plays/PlayChoicesCommon.h"

namespace zo {

using choices::PlayKindFromShotKind;
using choices::Run;

namespace {

// Calls a session service when the engine has one in that place.
ChoiceRoutines::Routine Service(EngineServices::Routine EngineServices::*entry) {
  return [entry](Session& s) {
    const EngineServices::Routine& routine = s.services.*entry;
    if (routine) routine(s);
  };
}

ChoiceRoutines MakeEngineChoiceRoutines() {
  ChoiceRoutines r;
  r.RunPlay = [](Session& s) { RunPlay(s); };
  r.FindShooter = Service(&EngineServices::FindShooter);
  r.SetShotOptions = [](Session& s) { SetShotOptions(s); };
  r.CalculateShotSelectionWeight = [](Session& s) { CalculateShotSelectionWeight(s); };
  r.DecideLateGameFoul = [](Session& s) { DecideLateGameFoul(s); };
  r.RestPlayersDuringTimeout = [](Session& s) { RestPlayersDuringTimeout(s); };
  r.CalculatePlayTime = Service(&EngineServices::CalculatePlayTime);
  r.RunGameClock = Service(&EngineServices::RunGameClock);
  r.AnnounceEndOfPeriod = Service(&EngineServices::AnnounceEndOfPeriod);
  r.ShowPlayByPlay = [](Session& s) { ShowPlayByPlay(s); };
  r.RunJumpBall = [](Session& s) { RunJumpBall(s); };
  r.SetComputerDefense = [](Session& s) { SetComputerDefense(s); };
  r.ComputerSubstitutions = Service(&EngineServices::ComputerSubstitutions);
  return r;
}

// The defense calls first on a shot in the last 3:00 of the last regulation period and of
// overtime, and in the last 1:00 of any period.
bool ShotWaitsForDefense(const Session& s) {
  const Game& g = s.game;
  return (g.Period >= Rules(s).PeriodsPerGame && g.GameClock <= 1800) || g.GameClock <= 600;
}

// A grid call waits for the defense only in the last 2:00 of the last regulation period and of
// overtime.
bool GridCallWaitsForDefense(const Session& s) {
  const Game& g = s.game;
  return g.Period >= Rules(s).PeriodsPerGame && g.GameClock <= 1200;
}

// The chance in 100 that the grid's pass reaches a player of the given openness.
int GridPassLimit(int openLevel) {
  switch (openLevel) {
    case 1: return 30;
    case 2: return 60;
    case 3: return 90;
    default: return 10;
  }
}

void RunOrWaitForDefense(Session& s, bool waits, const ChoiceRoutines& r) {
  if (waits) {
    s.game.GameState = "DEFENSE-CALL";  // the defense's call runs the play
    return;
  }
  Run(r.RunPlay, s);
}

constexpr std::array<std::string_view, kZoomItems> kZoomCaptions = {
    "End 1st Period",           "End 2nd Period",           "End 3rd Period",
    "End 4th Period",           "1st Period - Six Minutes", "1st Period - Two Minutes",
    "1st Period - One Minute",  "2nd Period - Six Minutes", "2nd Period - Two Minutes",
    "2nd Period - One Minute",  "3rd Period - Six Minutes", "3rd Period - Two Minutes",
    "3rd Period - One Minute",  "4th Period - Six Minutes", "4th Period - Two Minutes",
    "4th Period - One Minute",  "4th Period - 30 Seconds",
};

}  // namespace

const ChoiceRoutines& EngineChoiceRoutines() {
  static const ChoiceRoutines routines = MakeEngineChoiceRoutines();
  return routines;
}

void GrayButtons(Session& s) {
  Game& g = s.game;
  g.PromptedSide = 0;
  const bool human = g.Side(1).CoachTypes == "H" || g.Side(2).CoachTypes == "H";
  const bool watched = g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C" && Setup(s).ViewComputerGames == 1;
  s.gameView().GrayButtons(human || watched);
}

void ShootChosen(Session& s, const ChoiceRoutines& r) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  play.UsePlayNow = 0;
  g.ChosenPlayOption = 0;
  g.ChosenPlayPlayer = 0;
  PlayKindFromShotKind(s, play.BallHandlerSlot);
  if (g.GameState == "OFFREB") g.PlayKind = "OFFREB";
  if (!(g.PassCalled == 1 && g.QuickPassMade == 1)) play.CalledShotFlag = 1;
  if (rules.ShotClockSeconds > 0 && g.ShotClock < rules.ShotClockSeconds * 10) play.CalledShotFlag = 1;
  g.PassCalled = 0;
  g.QuickPassMade = 0;
  RunOrWaitForDefense(s, ShotWaitsForDefense(s), r);
}

bool PlayGridChosen(Session& s, int playerChoice, bool shootOffered, const ChoiceRoutines& r) {
  if (playerChoice < 1 || playerChoice > 5) return false;
  Game& g = s.game;
  PlayState& play = g.Play;
  const int off = g.OffenseSide;
  g.ChosenPlayOption = 0;
  g.ChosenPlayPlayer = 0;
  g.ShownLineCount = 0;
  // Display work and new shot options are skipped only in an instant game that nobody fast-
  // forwards (their draws with them).
  const bool displayed = !(g.QuickPlayMode == 1 && g.SimulateToTarget == "NONE");

  const int quickShotLimit = s.rng().RandomNumber(600);
  if (g.Side(off).QuickShotFlags == 1 && g.GameClock < 100 + quickShotLimit) {
    // A "Quick Shot" offense late in the period: the shooter choice overrules the pick.
    Run(r.FindShooter, s);
    if (displayed) s.gameView().DisplayCourtPlayers(s);
  } else {
    g.CurrentSide = static_cast<std::int16_t>(off);
    const int picked = OnCourt(s, off, playerChoice);
    g.CurrentSlot = static_cast<std::int16_t>(picked);
    if (picked == play.BallHandlerSlot) {
      PlayKindFromShotKind(s, picked);
      if (shootOffered) play.CalledShotFlag = 1;
    } else {
      const int passDraw = s.rng().RandomNumber(100);
      const bool arrives = passDraw <= GridPassLimit(play.OpenLevels[static_cast<std::size_t>(playerChoice)]);
      play.PlayGridPassMade = arrives ? 1 : 0;
      if (arrives) {
        play.BallHandlerSlot = static_cast<std::int16_t>(picked);
        PlayKindFromShotKind(s, picked);
      } else {
        Run(r.FindShooter, s);
        if (displayed) {
          Run(r.SetShotOptions, s);
          s.gameView().DisplayCourtPlayers(s);
        }
        PlayKindFromShotKind(s, play.BallHandlerSlot);
      }
    }
    if (g.PlayKind == "OUTSIDE") Run(r.CalculateShotSelectionWeight, s);
  }
  RunOrWaitForDefense(s, GridCallWaitsForDefense(s), r);
  return true;
}

std::string_view ZoomMenuCaption(int index) {
  if (index < 0 || index >= kZoomItems) return {};
  return kZoomCaptions[static_cast<std::size_t>(index)];
}

}  // namespace zo
