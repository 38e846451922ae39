// Call points of the player steps of a team load. They do nothing yet; each will carry its
// own steps, in the order the team load calls them.
#include "data/PlayerRepairs.h"

namespace zo {

void RepairPlayerFirstGroup(Session&, int, int, int) {}
void RepairPlayerSecondGroup(Session&, int, int, int) {}
void SettleGameAvailability(Session&, int, int) {}
void CompleteRosterAfterLoad(Session&, int, int) {}

}  // namespace zo
