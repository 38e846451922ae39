#pragma once
// The leader lists and the forty best performances change their record in the bytes kept for
// the day's commit (`PlannedFileKept`) and know which stretches of it they changed: only those
// go into the commit, so the whole record is neither copied nor compared again.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace zo {

class LeagueCommit;
struct PlannedFileKept;

// Stretches [begin, end) of record 1 (at the file's start) a step changed, in any order,
// overlapping or not.
using ChangedStretches = std::vector<std::pair<std::size_t, std::size_t>>;

// True when the file's bytes as `PlannedThroughKept` gave them into `kept` hold the whole
// record, marked, and the file is no shorter: a step may then change `kept.bytes` in place and
// write its stretches (`WriteStretchesKept`). Else it takes the general way (`WriteChangesKept`).
bool KeptRecordWritableInPlace(LeagueCommit& commit, std::string_view file, const PlannedFileKept& kept,
                               std::size_t recordSize, std::uint8_t formatMark);
// Call before changing `kept.bytes` in place: they no longer stand for the file until
// `WriteStretchesKept` has put them into the commit (a failure between leaves them unkept).
void UnkeepForChange(PlannedFileKept& kept);
// The changed stretches of `kept.bytes` into the commit, those closer than a few hundred bytes
// joined (a write costs its head in the journal and one write when applied, far more than the
// unchanged bytes between), and the bytes kept again as `WriteChangesKept` keeps them. The
// file ends with the same bytes as `WriteChangesKept` of the changed record would leave.
void WriteStretchesKept(LeagueCommit& commit, std::string_view file, PlannedFileKept& kept, ChangedStretches& stretches);

}  // namespace zo
