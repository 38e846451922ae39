#pragma once
// The computer coach's rotation grid: for every player of a team loaded into a roster block,
// the court position he takes in each minute of each period, or the bench. The plan is kept in
// two views, each player's `PlayerRecord.RotationGrid` (minute and period -> court position)
// and the team's `GamePlanRecord.RotationSlots` (court position, minute and period -> roster
// slot); `RotationPlan` holds both and changes them together, so they never disagree.
#include <string>

namespace zo {

struct GamePlanRecord;
struct RosterBlock;
struct Session;

// Both views of one team's rotation. Positions 1..5, minutes 1..20, periods 1..5 (5 =
// overtime), slots 1..30; anything outside those is read as open and never written.
class RotationPlan {
 public:
  RotationPlan(RosterBlock& block, GamePlanRecord& plan) : block_(block), plan_(plan) {}

  // The slot playing `position` in the minute; 0 = open.
  int SlotAt(int position, int minute, int period) const;
  // The position `slot` plays in the minute; 0 = on the bench.
  int PositionOf(int slot, int minute, int period) const;

  // The one way either view changes: `slot` plays `position` in the minute. The player who
  // held the position then goes to the bench, and the position `slot` held then is left open.
  // Slot 0 opens the position (its player goes to the bench).
  void Give(int slot, int position, int minute, int period);

  // Every cell of both views open (slots 1..30 of the block, the whole plan).
  void Clear();

 private:
  RosterBlock& block_;
  GamePlanRecord& plan_;
};

// The four building periods of a league of halves (N minutes each) packed into the halves:
// building period 2 follows period 1 from minute N + 1, period 3 opens the second half and
// period 4 follows it from minute N + 1; periods 3 and 4 are left empty, overtime stays.
void PackIntoHalves(RotationPlan& plan, int n);

// After a build: another one is due while the open minutes (five positions by N minutes by
// the league's periods, less the regulation minutes placed) are fewer than N times the periods.
bool RotationBuildsAgain(int openCount, int minutesPerPeriod, int periodsPerGame);

struct RotationBuildResult {
  int builds = 0;     // builds made (at most 30)
  int openCount = 0;  // the open minutes the last build left
  std::string report;
};

// `SetComputerRotations`: builds the rotation grid of `team`'s players in roster block `side`
// from their depth chart, positions, preferred minutes and real-life season, with coin flips
// (`RandomNumber(2)`) placing some stints; it may first reset the team's preferred minutes
// and rebuild its depth chart when they are too thin to build on. Builds again (from cleared
// grids, at most 30 builds) while the result leaves too few open minutes, and in a league of
// two halves packs the four building periods into the halves. Changes the block and the team's
// game plan in memory only: the caller saves the team. Shows nothing; returns the text of the
// "Rotation Grid Report" (the rotation players and their minutes) for a caller to show.
std::string SetComputerRotations(Session& session, int side, int team);
// The same, with what the building came to. A block or team out of range builds nothing.
RotationBuildResult BuildComputerRotations(Session& session, int side, int team);

inline constexpr const char* kRotationReportTitle = "Rotation Grid Report";

}  // namespace zo
