/*
 * Passes the session's own settings, league, name lists and random stream to the LoadSetup
 * overload.
 */
#include "session/SessionSetup.h"

#include "data/SettingsFile.h"
#include "session/Session.h"

namespace zo {

std::vector<std::string> LoadSetup(Session& session, SetupLeague which) {
  return LoadSetup(session.settings, session.league, session.fictionNames, session.rng(), which);
}

}  // namespace zo
