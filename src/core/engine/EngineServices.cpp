#include "engine/EngineServices.h"

#include "engine/Incidents.h"

namespace zo {

EngineServices DefaultEngineServices() {
  EngineServices services;
  // Each later part sets its entry here, e.g. services.RunGameClock = RunGameClock;
  services.ChooseIncidentPlayers = ChooseIncidentPlayers;
  return services;
}

}  // namespace zo
