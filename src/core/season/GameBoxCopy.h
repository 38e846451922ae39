#pragma once
// What filling a box record and putting one back share: the record's sizes, its one-based
// index rules and the copy of a stat line.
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

// The counting fields of a line; with `extras`, its technicals, game MVPs and flagrant fouls too.
void CopyStatLine(const StatLine& from, StatLine& to, bool extras);

}  // namespace zo::game_box
