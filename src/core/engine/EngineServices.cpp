#include "engine/EngineServices.h"

namespace zo {

EngineServices DefaultEngineServices() {
  EngineServices services;
  // Each later part sets its entry here, e.g. services.RunGameClock = RunGameClock;
  return services;
}

}  // namespace zo
