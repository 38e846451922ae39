#pragma once
// The player draft's files: DraftLog (the draft options, the computer general managers'
// preferences and the log of every pick) and ZoDraftRegister (the draft order and the picks,
// round by round).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zo {

struct League;

inline constexpr std::size_t kDraftLogRecordLength = 32000;
inline constexpr std::size_t kDraftRegisterRecordLength = 4000;
inline constexpr const char* kDraftLogFile = "DraftLog";
inline constexpr const char* kDraftRegisterFile = "ZoDraftRegister";
inline constexpr int kDraftRounds = 20;     // rounds stored in the register (readers of 1..15 unchanged)
inline constexpr int kDraftTeams = 720;     // picks per round, teams with preferences
inline constexpr int kDraftLogEntries = 8000;

// Record 1 of DraftLog, 3611 bytes. Reserved bytes are kept as read so a save changes nothing
// it does not own.
inline constexpr std::uint8_t kDraftSeedKept = 57;
struct DraftSettingsBlock {
  std::array<std::uint8_t, 2> Reserved0{};
  std::uint8_t ListChoice = 0;
  std::array<std::uint8_t, 2> Reserved3{};
  std::uint8_t DraftOption = 0;   // 1 "Manual Draft", 2 "Round-By-Round"
  std::uint8_t Rounds = 0;        // 1..20
  std::uint8_t DraftStyle = 0;    // 1 "Loop", 2 "Standard"
  std::uint8_t PauseOption = 0;   // 1 "After Each Pick", 2 "After Each Round", 3 "After Draft"
  std::uint8_t DisplayChoice = 0;
  // The draft's seed, which every computer pick's stream is made from (DraftPickSeed), kept with
  // the draft so a draft stopped and resumed makes the picks of one run through: set when the
  // marker is kDraftSeedKept; a new draft (a roll's) clears it.
  std::uint8_t DraftSeedMarker = 0;
  std::int32_t DraftSeedLow = 0;   // bits 0..31
  std::int32_t DraftSeedHigh = 0;  // bits 32..63
  std::array<std::uint8_t, 712> Reserved19{};
  // [preference 1..4][team 1..720]: 1 scoring, 2 rebounding, 3 passing, 4 defense; 0 = normal.
  std::array<std::array<std::uint8_t, kDraftTeams + 1>, 5> GmWeights{};

  template <class IO>
  void Fields(IO& io) {
    for (auto& b : Reserved0) io("Reserved0", b);
    io("ListChoice", ListChoice);
    for (auto& b : Reserved3) io("Reserved3", b);
    io("DraftOption", DraftOption);
    io("Rounds", Rounds);
    io("DraftStyle", DraftStyle);
    io("PauseOption", PauseOption);
    io("DisplayChoice", DisplayChoice);
    io("DraftSeedMarker", DraftSeedMarker);
    io("DraftSeedLow", DraftSeedLow);
    io("DraftSeedHigh", DraftSeedHigh);
    io("Reserved19", Reserved19);
    for (int k = 1; k <= 4; ++k)
      for (int t = 1; t <= kDraftTeams; ++t) io("GmWeights", GmWeights[k][t]);
  }
};

// Record 2 of DraftLog, 32000 bytes: the n-th logged pick (1..8000); team 0 = free entry.
struct DraftPicksBlock {
  std::vector<std::int16_t> Teams = std::vector<std::int16_t>(kDraftLogEntries + 1);
  std::vector<std::int16_t> Players = std::vector<std::int16_t>(kDraftLogEntries + 1);  // player file records

  template <class IO>
  void Fields(IO& io) {
    for (int n = 1; n <= kDraftLogEntries; ++n) io("Teams", Teams[n]);
    for (int n = 1; n <= kDraftLogEntries; ++n) io("Players", Players[n]);
  }
};

// One round of ZoDraftRegister, 2880 bytes: per pick 1..720 the team holding it and the player
// file record of the player taken (0 = not yet made).
struct DraftRegisterRecord {
  std::array<std::int16_t, kDraftTeams + 1> Teams{};
  std::array<std::int16_t, kDraftTeams + 1> Players{};

  template <class IO>
  void Fields(IO& io) {
    for (int p = 1; p <= kDraftTeams; ++p) io("Teams", Teams[p]);
    for (int p = 1; p <= kDraftTeams; ++p) io("Players", Players[p]);
  }
};

// The seed a draft's settings keep, or none.
std::optional<std::uint64_t> KeptDraftSeed(const DraftSettingsBlock& settings);
void KeepDraftSeed(DraftSettingsBlock& settings, std::uint64_t seed);

// Fills `DraftSettings`, `DraftPicks` and `DraftRegister` rounds 1..20 from the two files of
// the league folder; missing files or records read as zeros. Throws FileError on failure.
void LoadDraftLog(League& league);

// Writes the same tables back, record by record, in place. Throws FileError on failure.
void SaveDraftLog(const League& league);

}  // namespace zo
