#pragma once
// The repairs a team load makes to a team record and its game plan: fields introduced by
// later versions get their defaults once (behind marker bytes), and values that older files,
// other tools or hand edits left out of range are mended at every load.

namespace zo {

struct Session;
struct TeamRecord;

// Repairs team `team` in `TeamTable` and its game plan in `GamePlans`, in memory. Runs while
// roster block `side` still holds what it held before the load (the first computer game plan
// is drawn from it). `team` must be 1..720.
void RepairTeamAndGamePlan(Session& session, int side, int team);

// The six split records (overtime, against winning teams, close games, blowouts, at halftime,
// 100 points) emptied.
void ClearSplitRecords(TeamRecord& t);

}  // namespace zo
