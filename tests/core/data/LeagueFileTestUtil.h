#pragma once
// Small helpers for the league-file tests: a fresh league folder and raw file bytes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "support/TestEnv.h"

namespace zo::test {

// A fresh league folder as the league keeps it: a path ending in '/'.
inline std::string FreshLeagueFolder(const char* hint = "league") { return FreshFolder(hint).string() + "/"; }

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// False for the league commit's finished journal and the old files its whole-file replacements
// put out of place (kept under their temporary names to be written over by the next one), which
// opening a league removes: a folder's files as the league sees them, for comparing folders.
inline bool IsLeagueFile(const std::filesystem::path& path) {
  if (path.filename().string().ends_with(kTemporarySuffix)) return false;
  return path.filename() != kCommitJournalName || CommitJournalPending(path.parent_path());
}

inline std::string FileBytes(const std::filesystem::path& path) { return ReadWholeFile(path); }

inline std::uintmax_t FileSize(const std::filesystem::path& path) { return std::filesystem::file_size(path); }

inline int LittleI16(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

}  // namespace zo::test
