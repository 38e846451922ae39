#include "engine/EngineServices.h"

#include "engine/AssistBlock.h"
#include "engine/ClockText.h"
#include "engine/FinishPlay.h"
#include "engine/OutcomeWeights.h"

namespace zo {

EngineServices DefaultEngineServices() {
  EngineServices services;
  // Each later part sets its entry here, e.g. services.RunGameClock = RunGameClock;
  services.FinishPlay = FinishPlay;
  services.FindShotWeight = FindShotWeight;
  services.FindTurnoverWeight = FindTurnoverWeight;
  services.FindFoulWeight = FindFoulWeight;
  services.FindInsideAssist = FindInsideAssist;
  services.FindDriveAssist = FindDriveAssist;
  services.FindBlockedShot = FindBlockedShot;
  services.FormatGameClock = FormatGameClock;
  return services;
}

}  // namespace zo
