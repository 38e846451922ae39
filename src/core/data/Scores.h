#pragma once
// The results file SCORES: one schedule game record per league game played, in the order
// the games were played.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/Schedule.h"

namespace zo {

struct League;

inline constexpr std::size_t kScoresRecordLength = 200;
inline constexpr const char* kScoresFile = "SCORES";
// The most results a load reads: more than a season of 720 teams plays (the table grows past
// the 20,000 of older versions); a file longer than this is damage.
inline constexpr int kMaxScores = 100000;

// Reads every record of SCORES into `ScoresTable` (entries 1..ScoresCount; entry 0 unused).
// A trailing partial record of 100 bytes or more counts, its missing bytes read as blanks.
// At most kMaxScores records are read: a file swollen past the table's capacity by damage is
// read no further. Throws FileError when the file cannot be read.
void LoadScores(League& league);

// Writes entries 1..ScoresCount as the whole file, replacing it (temporary file and rename),
// so results removed from the table stay removed. Throws FileError on failure.
void SaveScores(const League& league);

// The record number the next result takes in a results file of `length` bytes in `folder`.
// A file that holds kMaxScores results or more already is damaged or full: a result written
// past them would never be read again, so FileError, saying so, and nothing is to be written.
int NextResultNumber(const std::string& folder, std::uint64_t length);

// Adds a result at ScoresCount + 1 in memory (the caller saves).
void AppendScore(League& league, const ScheduleGameRecord& result);

}  // namespace zo
