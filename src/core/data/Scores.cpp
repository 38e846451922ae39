/*
 * Moves the league's results between the SCORES file and a table whose entries count from 1, and
 * works out the number of the next result. ScoresCount, not the table's size, says how many
 * entries are valid, so loading, saving and appending all keep to it.
 */
#include "data/Scores.h"

#include <algorithm>

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/RecordFile.h"

namespace zo {

void LoadScores(League& league) {
  // The read finishes before the old table is cleared, so a FileError leaves the results in memory
  // as they were.
  auto records = ReadRecords<ScheduleGameRecord>(LeagueFolderFile(league.LeagueFolder, kScoresFile),
                                                 kScoresRecordLength, 0.5, -1, kMaxScores);
  league.ScoresTable.clear();
  league.ScoresTable.reserve(records.size() + 1);
  league.ScoresTable.emplace_back();
  for (auto& r : records) league.ScoresTable.push_back(std::move(r));
  league.ScoresCount = static_cast<int>(records.size());
}

void SaveScores(const League& league) {
  // A count beyond the table has no entries to write.
  int stored = league.ScoresTable.empty() ? 0 : static_cast<int>(league.ScoresTable.size()) - 1;
  int count = std::clamp(league.ScoresCount, 0, stored);
  std::vector<ScheduleGameRecord> records;
  if (count > 0) records.assign(league.ScoresTable.begin() + 1, league.ScoresTable.begin() + 1 + count);
  SaveRecords(LeagueFolderFile(league.LeagueFolder, kScoresFile), kScoresRecordLength, records);
}

int NextResultNumber(const std::string& folder, std::uint64_t length) {
  // The count as a load takes it: whole records, a partial one of half a record or more.
  const std::uint64_t count = (length + kScoresRecordLength / 2) / kScoresRecordLength;
  // With 200-byte records, 500 bytes count as 3 and the next result is number 4, while 499 count
  // as 2 and give 3.
  if (count >= static_cast<std::uint64_t>(kMaxScores))
    throw FileError(LeagueFolderFile(folder, kScoresFile).string() + " holds " + std::to_string(count) +
                    " results (" + std::to_string(length) + " bytes), and a league keeps at most " +
                    std::to_string(kMaxScores) +
                    ": the file is damaged or full, and a result stored past them would never be read again. The "
                    "game's results were not saved; put back a copy of the file from before the damage.");
  return static_cast<int>(count) + 1;
}

void AppendScore(League& league, const ScheduleGameRecord& result) {
  if (league.ScoresCount < 0) league.ScoresCount = 0;
  std::size_t index = static_cast<std::size_t>(league.ScoresCount) + 1;
  // The table only grows here: entries left beyond ScoresCount stay until a later append
  // overwrites them. An empty table gets 2 entries for its first result.
  if (league.ScoresTable.size() < index + 1) league.ScoresTable.resize(index + 1);
  league.ScoresTable[index] = result;
  league.ScoresCount = static_cast<int>(index);
}

}  // namespace zo
