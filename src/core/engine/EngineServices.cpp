/*
 * Builds the table of routines the engine calls through EngineServices: each entry assigned here
 * points to the free function of the same name, and the table is returned by value. Entries left
 * out, such as ComputerSubstitutions, stay empty. A caller has to test such an entry first, as Run
 * does in FinishPlay.cpp, because calling an empty std::function throws std::bad_function_call.
 */
#include "engine/EngineServices.h"

#include "engine/AssistBlock.h"
#include "engine/ClockText.h"
#include "engine/FinishPlay.h"
#include "engine/GameClock.h"
#include "engine/OutcomeWeights.h"
#include "engine/PossessionSetup.h"
#include "engine/FoulerChoice.h"
#include "engine/Incidents.h"
#include "engine/PlayOption.h"
#include "engine/PlayerPickers.h"
#include "engine/ShooterChoice.h"
#include "engine/ComputerDefense.h"
#include "engine/ShotSelection.h"
#include "narration/Announcements.h"

namespace zo {

EngineServices DefaultEngineServices() {
  EngineServices services;
  // Each later part sets its entry here, e.g. services.RunGameClock = RunGameClock;
  services.FinishPlay = FinishPlay;
  // Left of each assignment is the member, right of it the function in namespace zo, so a new
  // entry also needs the include that declares its function.
  services.FindShotWeight = FindShotWeight;
  services.FindTurnoverWeight = FindTurnoverWeight;
  services.FindFoulWeight = FindFoulWeight;
  services.FindInsideAssist = FindInsideAssist;
  services.FindDriveAssist = FindDriveAssist;
  services.FindBlockedShot = FindBlockedShot;
  services.FormatGameClock = FormatGameClock;
  services.CalculatePlayTime = CalculatePlayTime;
  services.RunGameClock = RunGameClock;
  services.UpdatePlayerEnergy = UpdatePlayerEnergy;
  services.SetOpenStatus = SetOpenStatus;
  services.ChooseIncidentPlayers = ChooseIncidentPlayers;
  services.ChoosePlayOption = ChoosePlayOption;
  services.FindShooter = FindShooter;
  services.FindBlocker = FindBlocker;
  services.FindFouler = FindFouler;
  services.FindMatchupDefender = FindMatchupDefender;
  services.CheckForTechnicalFoul = CheckForTechnicalFoul;
  services.SetComputerDefense = SetComputerDefense;
  services.SuggestDefensiveMatchups = SuggestDefensiveMatchups;
  services.SpeakFinalScore = SpeakFinalScore;
  return services;
}

}  // namespace zo
