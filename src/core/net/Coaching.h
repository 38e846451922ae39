#pragma once
// The coaching messages of a head-to-head game wired to the session: the receivers of LINEUP
// and STRATEGY on the client, of CLIENT-LINEUP, ROTATION and STRATEGY on the host (each behind
// its payload's check), and the senders the engine, the game screen and the roster window call
// through the session (`services.SendLineup`, `app.SendClientLineup`, `app.SendStrategy`,
// `app.SendRotation`, `app.SendChatText`).
#include <memory>

#include "net/HeadToHead.h"
#include "net/Lineup.h"

namespace zo::net {

// What the host did with the client's line-ups.
struct CoachingCounts {
  int refusedLineups = 0;  // well-formed line-ups not taken (see `ClientLineupAnswer`)
  ClientLineupAnswer lastAnswer = ClientLineupAnswer::Taken;
};

std::shared_ptr<CoachingCounts> InstallCoaching(HeadToHead& link, Session& s);
// Empties the session's senders (the link is going).
void UninstallCoaching(Session& s);

}  // namespace zo::net
