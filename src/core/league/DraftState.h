#pragma once
// What the draft tables say: which picks are made or open, the pick on the clock, the next free
// entry of the manual-pick log, and the draft options as the draft window takes them.
#include <vector>

namespace zo {

struct League;

inline constexpr int kDraftMaxRounds = 20;

// A pick is made once it names a player, whatever its team; open while it names a team and no
// player. Rounds 1..20, picks 1..720; anything else is neither.
bool DraftPickMade(const League& league, int round, int pick);
bool DraftPickOpen(const League& league, int round, int pick);

struct DraftClock {
  int round = 0, pick = 0, team = 0;  // 0: no open pick (a round-by-round draft is complete)
  bool found() const { return round > 0; }
};
// The first open pick of rounds 1..`Rounds` (at most 20), picks 1..720 in order.
DraftClock PickOnTheClock(const League& league);

// The first free entry (team 0) of the manual-pick log, 1..8000; 0 when all are used.
int NextFreeDraftLogEntry(const League& league);

// A draft option other than 1 ("Manual Draft") or 2 ("Round-By-Round") becomes 1, a pause
// option outside 1..3 becomes 3 ("After Draft").
void NormaliseDraftOptions(League& league);

// The league teams (`InLeague` 1) in team-number order, then sorted by their 20-character
// cities by code, as the draft's lists show them.
std::vector<int> DraftTeamIndex(const League& league);

}  // namespace zo
