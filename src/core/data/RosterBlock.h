#pragma once
// One roster block: a loaded team's players by roster slot, with the per-slot values the
// team load leaves beside them. Slots 1 to 30 are used; slot 0 and slot 31 never hold a
// player. A session keeps four blocks; a game plays block 1 (visitor) against block 2 (home).
#include <array>
#include <cstdint>
#include <string>

#include "data/DailyRecord.h"
#include "data/PlayerRecord.h"

namespace zo {

struct RosterBlock {
  static constexpr int kSlots = 32;
  static constexpr int kFirstSlot = 1;
  static constexpr int kLastSlot = 30;

  std::array<PlayerRecord, kSlots> Players{};
  std::array<std::int16_t, kSlots> InactivePlayerFlags{};  // 1 = may not play in the coming game
  std::array<std::int16_t, kSlots> DateUnavailable{};      // 1 = absent on the game date
  std::array<std::string, kSlots> PlayerNicknames{};       // trimmed, as the narration uses it
  std::array<double, kSlots> ShootingForms{};              // the random form of the current game
  std::array<DailyRecord, kSlots> DailyRecords{};
  // Thousands the computer general manager adds to a young player's salary when it weighs him
  // (left by the last full valuation of the slot's player, 0 past the youth age).
  std::array<std::int32_t, kSlots> RosterYouthValues{};
  // Set on every block of the session when the league is opened again from its files after a
  // damaged file was put back, until a team is loaded into it: what it holds was read while the
  // file was damaged, and no player of it is saved (rosters/TeamSave.h).
  bool ReadBeforeReopen = false;

  PlayerRecord& operator[](int slot) { return Players[static_cast<std::size_t>(slot)]; }
  const PlayerRecord& operator[](int slot) const { return Players[static_cast<std::size_t>(slot)]; }
};

// The block as `RosterBlock{}` leaves it, copied over it: its texts keep their storage, so the
// next team loaded into it decodes its players' names without allocating them again.
inline void ClearRosterBlock(RosterBlock& block) {
  static const RosterBlock empty{};
  block = empty;
}

// A slot's player as `PlayerRecord{}` leaves it, in the same way.
inline void ClearPlayerRecord(PlayerRecord& player) {
  static const PlayerRecord empty{};
  player = empty;
}

}  // namespace zo
