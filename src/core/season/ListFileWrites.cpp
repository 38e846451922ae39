/*
 * Puts the changed parts of a record edited in its kept bytes into a league commit. The caller
 * tests that the bytes may be edited, drops their mark and stamp, edits them, then hands over its
 * stretches, which also sets the mark again.
 */
#include "season/ListFileWrites.h"

#include <algorithm>

#include "data/LeagueCommit.h"
#include "data/RecordsBook.h"

namespace zo {

namespace {
// As the commit joins the changed ranges of a record slot.
constexpr std::size_t kJoinGap = 256;
}  // namespace

bool KeptRecordWritableInPlace(LeagueCommit& commit, std::string_view file, const PlannedFileKept& kept,
                               std::size_t recordSize, std::uint8_t formatMark) {
  return kept.bytes.size() >= recordSize && static_cast<std::uint8_t>(kept.bytes[0]) == formatMark &&
         commit.PlannedLength(file) == kept.bytes.size();
}

void UnkeepForChange(PlannedFileKept& kept) {
  kept.mark.reset();
  kept.stamp.reset();
}

void WriteStretchesKept(LeagueCommit& commit, std::string_view file, PlannedFileKept& kept, ChangedStretches& stretches) {
  UnkeepForChange(kept);
  if (!std::is_sorted(stretches.begin(), stretches.end())) std::sort(stretches.begin(), stretches.end());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(kept.bytes.data());
  for (std::size_t i = 0; i < stretches.size();) {
    const std::size_t begin = stretches[i].first;
    std::size_t end = stretches[i].second;
    // Stretches less than 256 bytes apart go out as one: [0, 10) and [200, 210) become [0, 210).
    // The max stops a stretch inside an earlier one from shortening the run.
    for (++i; i < stretches.size() && stretches[i].first < end + kJoinGap; ++i) end = std::max(end, stretches[i].second);
    if (end > begin) commit.Write(file, begin, bytes + begin, end - begin);
  }
  const LeagueCommit::WritesMark mark = commit.WritesMarkOf(file);
  if (mark.second > 0 && commit.PlannedLength(file) == kept.bytes.size()) kept.mark = mark;
}

}  // namespace zo
