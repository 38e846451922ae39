#include "data/Ticker.h"

#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

// Appends records in order; `written` counts those that reached the file, also when a
// later one fails.
void AppendRecords(const std::string& leagueFolder, const std::vector<TickerRecord>& records,
                   std::size_t& written) {
  written = 0;
  RecordFile file(LeagueFolderFile(leagueFolder, kTickerFile), kTickerRecordLength);
  long long next = file.Count(0.5) + 1;
  for (const auto& r : records) {
    file.Write(next++, r);
    ++written;
  }
}

}  // namespace

std::string TickerScorerLine(const std::string& shortName, const std::string& abbreviation, int points,
                             int rebounds, int assists, int period) {
  std::string extras;
  if (rebounds > 5 * period || rebounds >= 10) extras += ", " + std::to_string(rebounds) + " Reb";
  if (assists > 5 * period || assists >= 10) extras += ", " + std::to_string(assists) + " Ast";
  std::string text = Trim(shortName) + "(" + Trim(abbreviation) + ") " + std::to_string(points) + " Pts" + extras;
  return Left(text, kTickerTextLength);
}

std::string TickerStreakLine(const std::string& abbreviation, int streak) {
  std::string text;
  if (streak >= 5) text = Trim(abbreviation) + " - " + std::to_string(streak) + " Game Win Streak";
  if (streak <= -5) text = Trim(abbreviation) + " - " + std::to_string(-streak) + " Game Losing Streak";
  return Left(text, kTickerTextLength);
}

void TickerBuffer::Append(const TickerRecord& record) {
  if (Pending.capacity() == 0) Pending.reserve(256);
  Pending.push_back(record);
}

void TickerBuffer::Flush(const std::string& leagueFolder) {
  if (Pending.empty()) return;
  std::size_t written = 0;
  try {
    AppendRecords(leagueFolder, Pending, written);
  } catch (...) {
    // Keep only what did not reach the file, so a later flush adds no copies.
    Pending.erase(Pending.begin(), Pending.begin() + static_cast<long>(written));
    throw;
  }
  Pending.clear();
}

void AppendTickerRecord(const std::string& leagueFolder, const TickerRecord& record) {
  std::size_t written = 0;
  AppendRecords(leagueFolder, {record}, written);
}

std::vector<TickerRecord> LoadTicker(const std::string& leagueFolder) {
  // The game display empties the ticker once it holds more than 34,000 snapshots; a file far
  // past that is damage, and only this many are read.
  constexpr long long kMaxTickerRecords = 40000;
  return ReadRecords<TickerRecord>(LeagueFolderFile(leagueFolder, kTickerFile), kTickerRecordLength, 0.5, -1,
                                   kMaxTickerRecords);
}

long long TickerRecordCount(const std::string& leagueFolder) {
  RecordFile file(LeagueFolderFile(leagueFolder, kTickerFile), kTickerRecordLength);
  return file.Count(0.5);
}

void ClearTicker(const std::string& leagueFolder) {
  SaveWholeFile(LeagueFolderFile(leagueFolder, kTickerFile), std::string_view());
}

}  // namespace zo
