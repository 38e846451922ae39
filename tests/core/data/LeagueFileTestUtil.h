#pragma once
// Small helpers for the league-file tests: a fresh league folder and raw file bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// No save in `folder` was left half made: no journal to apply, and the only temporary files are
// the old files that the commits' whole-file replacements keep for the next one, each beside its
// league file; never one of `notKept` (a file saved outside a commit).
inline void ExpectNoSaveHalfMade(const std::filesystem::path& folder, const std::string& notKept) {
  EXPECT_FALSE(CommitJournalPending(folder));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(kTemporarySuffix)) continue;
    EXPECT_NE(name, notKept + std::string(kTemporarySuffix));
    EXPECT_TRUE(std::filesystem::exists(folder / name.substr(0, name.size() - kTemporarySuffix.size()))) << name;
  }
}

inline std::vector<std::uint8_t> ByteVector(const std::string& text) { return {text.begin(), text.end()}; }

// `count` record slots of `slotLength` bytes of distinct letters in turn, so a byte put back at
// the wrong place shows.
inline std::string LetterSlots(std::size_t count, std::size_t slotLength) {
  std::string bytes;
  for (std::size_t i = 0; i < count * slotLength; ++i) bytes.push_back(static_cast<char>('a' + i % 26));
  return bytes;
}

inline std::string FileBytes(const std::filesystem::path& path) { return ReadWholeFile(path); }

inline std::uintmax_t FileSize(const std::filesystem::path& path) { return std::filesystem::file_size(path); }

inline int LittleI16(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

}  // namespace zo::test
