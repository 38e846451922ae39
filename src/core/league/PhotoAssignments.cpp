/*
 * Writes one record per player to the photo assignments file and later hands the saved photos
 * back. Saving turns the players in memory into records and replaces the file whole; restoring
 * reads the records, indexes them by a text key and looks each player up by a key built the same
 * way. A player's slot plays no part in the match, so players may have moved to other slots in
 * between. Both directions run from slot 1 and write through one LeagueCommit.
 */
#include "league/PhotoAssignments.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PhotoAssignmentRecord.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// The restore's match key, each text at its stored width.
std::string MatchKey(std::string_view first, std::string_view last, std::int16_t minutes, std::int16_t attempts) {
  // A saved record holds at most 15 characters of the last name, so a player's longer name is cut
  // the same way here or it would not match its own record.
  std::string key = FixedText(first, 15) + FixedText(Left(last, 15), 15);
  // The slash keeps the two numbers apart: 12 and 34 would otherwise give the same text as 123 and
  // 4.
  key += std::to_string(minutes) + "/" + std::to_string(attempts);
  return key;
}

}  // namespace

std::string PhotosNotFoundText(const std::string& leagueFolder) {
  return "Photo-Assignments file not found in " + leagueFolder + "!";
}

PhotoAssignmentRecord PhotoAssignmentOf(const League& league, const PlayerRecord& player) {
  PhotoAssignmentRecord r;
  r.FirstName = player.FirstName;
  r.LastName = Left(player.LastName, 15);
  const int team = player.TeamNumber;
  // The number indexes TeamTable directly, so these ranges also decide which numbers may reach the
  // table.
  if ((team >= 1 && team <= 80) || (team >= 201 && team <= 240)) {
    const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
    r.TeamName = t.City;
    r.TeamAbbreviation = t.Abbreviation;
  } else if (team == 99) {
    r.TeamName = r.TeamAbbreviation = "FA";
  }
  r.FieldGoalsAttempted = player.Stats[0].FieldGoalsAttempted;
  r.Minutes = player.Stats[0].Minutes;
  r.PhotoFile = FixedText(player.PhotoFile, 25);
  return r;
}

void SavePhotoAssignments(League& league, const CommitOptions& options) {
  std::vector<PhotoAssignmentRecord> records;
  // Slot 0 is not a player, so the last usable index is size - 1. An empty table gives -1, which
  // skips the loop but must be raised to 0 before the unsigned cast in the reserve.
  const int count = std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  records.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int k = 1; k <= count; ++k) records.push_back(PhotoAssignmentOf(league, league.PlayerDatabase[static_cast<std::size_t>(k)]));
  const std::vector<std::uint8_t> bytes = EncodeRecords(records, PhotoAssignmentRecord::kFileLength);
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  commit.ReplaceFile(kPhotoAssignmentsFile, std::string(bytes.begin(), bytes.end()));
  commit.Commit();
}

bool PhotoAssignmentsPresent(const League& league) {
  std::error_code ec;
  const fs::path file = ResolveInFolder(fs::path(league.LeagueFolder), kPhotoAssignmentsFile);
  if (!fs::is_regular_file(file, ec)) return false;
  const auto length = fs::file_size(file, ec);
  // A failed file_size returns the largest value of its type, which would pass the length test
  // alone, so the error code is checked as well.
  return !ec && length >= 100;
}

long long PhotoAssignmentCount(unsigned long long length) {
  // The cast cuts toward zero. With 150-byte records, 400 bytes give 2.67 + 0.7 = 3.37, so 3
  // records; 320 bytes give 2.13 + 0.7 = 2.83, so 2.
  return static_cast<long long>(static_cast<double>(length) / PhotoAssignmentRecord::kFileLength + 0.7);
}

int RestorePhotoAssignments(League& league, const CommitOptions& options) {
  const fs::path file = ResolveInFolder(fs::path(league.LeagueFolder), kPhotoAssignmentsFile);
  std::error_code ec;
  const unsigned long long length = fs::file_size(file, ec);
  if (ec) throw FileError(PhotosNotFoundText(league.LeagueFolder));
  const long long count = std::min<long long>(PhotoAssignmentCount(length), kMaxPhotoAssignments);
  const std::vector<PhotoAssignmentRecord> saved =
      ReadRecords<PhotoAssignmentRecord>(file, PhotoAssignmentRecord::kFileLength, 0.7, count);
  std::unordered_map<std::string, std::size_t> first;
  // `emplace` leaves an existing key alone, so of several records with the same key the lowest
  // index wins.
  for (std::size_t i = 0; i < saved.size(); ++i)
    first.emplace(MatchKey(saved[i].FirstName, saved[i].LastName, saved[i].Minutes, saved[i].FieldGoalsAttempted), i);

  int given = 0;
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  const int players = std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  for (int k = 1; k <= players; ++k) {
    PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(k)];
    const auto hit = first.find(MatchKey(p.FirstName, p.LastName, p.Stats[0].Minutes, p.Stats[0].FieldGoalsAttempted));
    if (hit == first.end()) continue;
    p.PhotoFile = Left(saved[hit->second].PhotoFile, 25);
    commit.WriteSlotChanges(kPlayerFile, PlayerRecord::kFileLength, k, EncodeRecord(p));
    // Counts matches, also where the player already had that photo.
    ++given;
  }
  commit.Commit();
  return given;
}

}  // namespace zo
