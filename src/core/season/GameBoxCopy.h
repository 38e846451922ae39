#pragma once
// What filling a box record and putting one back (or importing one) share: the record's sizes,
// its one-based index rules and the copy of a stat line.
#include <cstddef>

#include "data/GameBoxRecord.h"
#include "data/StatLine.h"

namespace zo::game_box {

constexpr int kSides = GameBoxRecord::kSides;
constexpr int kSlots = GameBoxRecord::kSlots;
constexpr int kPositions = GameBoxRecord::kPositions;

inline std::size_t Index(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }
inline std::size_t At(int index) { return static_cast<std::size_t>(index); }
inline bool IsSlot(int slot) { return slot >= 1 && slot <= kSlots; }
inline bool IsGameSide(int side) { return side == 1 || side == 2; }

// A line's games, starts, minutes and its counts from the field-goal attempts to the
// disqualifications.
void CopyCounts(const StatLine& from, StatLine& to);
// Those, and the dunks; with `extras`, the technicals, game MVPs and flagrant fouls too.
void CopyStatLine(const StatLine& from, StatLine& to, bool extras);

}  // namespace zo::game_box
