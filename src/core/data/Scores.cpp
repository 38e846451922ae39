#include "data/Scores.h"

#include <algorithm>

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/RecordFile.h"

namespace zo {

void LoadScores(League& league) {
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

void AppendScore(League& league, const ScheduleGameRecord& result) {
  if (league.ScoresCount < 0) league.ScoresCount = 0;
  std::size_t index = static_cast<std::size_t>(league.ScoresCount) + 1;
  if (league.ScoresTable.size() < index + 1) league.ScoresTable.resize(index + 1);
  league.ScoresTable[index] = result;
  league.ScoresCount = static_cast<int>(index);
}

}  // namespace zo
