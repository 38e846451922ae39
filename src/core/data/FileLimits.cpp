#include "data/FileLimits.h"

#include <algorithm>
#include <cctype>

#include "data/DailyRecord.h"
#include "data/GamePlanRecord.h"
#include "data/LeaderBoards.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/RulesRecord.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "data/TeamRecord.h"
#include "data/Top40Performances.h"

namespace zo {

namespace {

constexpr std::uint64_t kMegabyte = 1024 * 1024;

std::string Lower(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::uint64_t MostBytesOfFile(std::string_view name) {
  const std::string lower = Lower(name);
  // The records books (801 records of 300 bytes), the leader lists and the top 40 (a record or
  // two of 30,000 bytes): a few hundred KB at most.
  for (std::string_view small : {std::string_view(kRecordsBookFile), std::string_view(kLeaderBoardsFile),
                                 std::string_view(kTop40File)})
    if (EqualsNoCase(name, small)) return 4 * kMegabyte;
  // The record files whose loaders read a table of a fixed capacity: one slot past it is room
  // enough for any file this program writes (a longer one holds nothing a load reads).
  const auto slots = [](std::uint64_t capacity, std::uint64_t length) { return (capacity + 1) * length; };
  if (EqualsNoCase(name, kTeamFile)) return slots(kLeagueTeamSlots, TeamRecord::kFileLength);
  if (EqualsNoCase(name, kGamePlanFile)) return slots(kLeagueTeamSlots, GamePlanRecord::kFileLength);
  if (EqualsNoCase(name, kPlayerFile)) return slots(kMaxPlayerRecords, PlayerRecord::kFileLength);
  if (EqualsNoCase(name, kDailyFile)) return slots(kMaxPlayerRecords, DailyRecord::kFileLength);
  if (EqualsNoCase(name, kScoresFile)) return slots(kMaxScores, kScoresRecordLength);
  if (lower.ends_with(".skd") || EqualsNoCase(name, kScheduleBackupFile))
    return slots(kScheduleCapacity, kScheduleRecordLength);
  if (EqualsNoCase(name, kRulesFile)) return 4 * kMegabyte;  // two records of 10,000 bytes
  // A box file or a saved game's box: one 20,000-byte record.
  if (lower.ends_with(".box") || lower.find(".hal") != std::string::npos || lower == "tempbox") return 4 * kMegabyte;
  // A game's film: a 2,000-byte frame for each of a few thousand plays.
  if (lower.ends_with(".flm")) return 64 * kMegabyte;
  // A day of a season's games, its films kept out (staged beside it).
  if (EqualsNoCase(name, kCommitJournalName)) return 1024 * kMegabyte;
  // Anything else of a league: the player file of the largest league is some tens of MB.
  return 256 * kMegabyte;
}

bool LeagueNeedsFile(std::string_view name) {
  for (std::string_view needed : {kTeamFile, kGamePlanFile, kPlayerFile, kDailyFile, std::string_view(kRulesFile),
                                  std::string_view(kScheduleBackupFile)})
    if (EqualsNoCase(name, needed)) return true;
  return Lower(name).ends_with(".skd");
}

RemovedBy SaveThatRemoves(std::string_view name) {
  const std::string lower = Lower(name);
  for (std::string_view part : {".hal", ".ha2", ".ha3", ".flm"})
    if (lower.find(part) != std::string::npos) return RemovedBy::AnySave;
  return lower.ends_with(".box") ? RemovedBy::ResultsEmptied : RemovedBy::NoSave;
}

std::string SwollenFileMessage(const std::filesystem::path& path, std::uint64_t length, std::uint64_t most) {
  return path.string() + " is " + std::to_string(length) + " bytes long, more than a file of its kind can hold (" +
         std::to_string(most) + "): it is damaged, and was left as it is without being read.";
}

void CheckFileLength(const std::filesystem::path& path, std::uint64_t length) {
  const std::uint64_t most = MostBytesOfFile(path.filename().string());
  if (length > most) throw FileError(SwollenFileMessage(path, length, most));
}

}  // namespace zo
