/*
 * Moves the leader lists between one fixed-length file record and memory. Loading returns an
 * unmarked record just as read: resetting it is a separate call, and the reset reaches the file
 * only through a save.
 */
#include "data/LeaderBoards.h"

#include <algorithm>

#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/RecordFile.h"

namespace zo {

LeaderBoardRecord LoadLeaderBoards(const std::string& leagueFolder) {
  RecordFile file(LeagueFolderFile(leagueFolder, kLeaderBoardsFile), kLeaderBoardsRecordLength);
  LeaderBoardRecord r;
  file.Read(1, r);
  return r;
}

LeaderBoardRecord LeaderBoardsFromBytes(std::string_view bytes) {
  LeaderBoardRecord r;
  // Bytes past the record length are left out, so a longer file's contents can be passed whole.
  DecodeRecord(r, reinterpret_cast<const std::uint8_t*>(bytes.data()), std::min(bytes.size(), kLeaderBoardsRecordLength));
  return r;
}

std::vector<std::uint8_t> LeaderBoardsBytes(const LeaderBoardRecord& r) { return EncodeRecord(r); }

void SaveLeaderBoards(const std::string& leagueFolder, const LeaderBoardRecord& r) {
  RecordFile file(LeagueFolderFile(leagueFolder, kLeaderBoardsFile), kLeaderBoardsRecordLength);
  file.Write(1, r);
}

void ClearLeaderBoardsIfUnmarked(LeaderBoardRecord& r) {
  if (r.FormatMark == kLeaderBoardsFormatMark) return;
  r.FormatMark = kLeaderBoardsFormatMark;
  for (int c = 1; c < kLeaderCategories; ++c)
    for (int rank = 1; rank < kLeaderRanks; ++rank) {
      // Category 1, rank 1 is element 1 + 31 * 1 = 32; category 30, rank 10 is 340, the last
      // element.
      const std::size_t i = LeaderBoardRecord::Index(c, rank);
      r.Names[i] = FixedText("", 25);
      r.Teams[i] = FixedText("0", 3);
      r.Values[i] = 0;
      r.PlayerIds[i] = 0;
    }
}

}  // namespace zo
