/*
 * Moves a league's draft between memory and two record files: the log, with the settings in record
 * 1 and the picks in record 2, and the register, with one record per round. The draft's 64-bit
 * seed travels inside the settings as two signed 32-bit halves plus a marker, so KeepDraftSeed
 * reaches the disk only with a later SaveDraftLog.
 */
#include "data/DraftLog.h"

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/LineFile.h"
#include "data/RecordFile.h"

namespace zo {

// The marker tells a kept seed of 0 from no seed at all.
std::optional<std::uint64_t> KeptDraftSeed(const DraftSettingsBlock& settings) {
  if (settings.DraftSeedMarker != kDraftSeedKept) return std::nullopt;
  // Each half goes through uint32 first, or a negative low half would spread its sign over the
  // high one: high 1 with low -1 must give 0x1FFFFFFFF.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(settings.DraftSeedHigh)) << 32 |
         static_cast<std::uint32_t>(settings.DraftSeedLow);
}

void KeepDraftSeed(DraftSettingsBlock& settings, std::uint64_t seed) {
  settings.DraftSeedMarker = kDraftSeedKept;
  settings.DraftSeedLow = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed));
  settings.DraftSeedHigh = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed >> 32));
}

void LoadDraftLog(League& league) {
  // A league without a draft yet keeps both files, empty.
  CreateEmptyIfMissing(LeagueFolderFile(league.LeagueFolder, kDraftLogFile));
  CreateEmptyIfMissing(LeagueFolderFile(league.LeagueFolder, kDraftRegisterFile));
  {
    RecordFile log(LeagueFolderFile(league.LeagueFolder, kDraftLogFile), kDraftLogRecordLength);
    log.Read(1, league.DraftSettings);
    log.Read(2, league.DraftPicks);
  }
  RecordFile reg(LeagueFolderFile(league.LeagueFolder, kDraftRegisterFile), kDraftRegisterRecordLength);
  // Rounds index the table from 1, so slot 0 is not filled. A longer table is not cut.
  if (league.DraftRegister.size() < 21) league.DraftRegister.resize(21);
  for (int r = 1; r <= kDraftRounds; ++r) reg.Read(r, league.DraftRegister[r]);
}

void SaveDraftLog(const League& league) {
  {
    RecordFile log(LeagueFolderFile(league.LeagueFolder, kDraftLogFile), kDraftLogRecordLength);
    log.Write(1, league.DraftSettings);
    log.Write(2, league.DraftPicks);
  }
  RecordFile reg(LeagueFolderFile(league.LeagueFolder, kDraftRegisterFile), kDraftRegisterRecordLength);
  DraftRegisterRecord empty;
  for (int r = 1; r <= kDraftRounds; ++r) {
    // A round the table in memory lacks is written as an empty record, so no older record stays in
    // its place.
    bool have = static_cast<std::size_t>(r) < league.DraftRegister.size();
    reg.Write(r, have ? league.DraftRegister[r] : empty);
  }
}

}  // namespace zo
