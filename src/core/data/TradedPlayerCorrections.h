#pragma once
// Real-season turnover and foul totals for players who played for several teams in the 2022
// season, keyed by name and games played, so each of a player's records gets its own numbers.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "data/PlayerRecord.h"

namespace zo {

struct League;

// The table's file in the program folder: one row a line, "key,turnovers,fouls"; lines that
// begin with '#' and blank lines are skipped. The program ships it empty.
inline constexpr const char* kTradedPlayerCorrectionsFile = "TradedPlayerCorrections.csv";
inline constexpr std::uint8_t kTradedPlayerFixDone = 123;

struct TradedPlayerCorrection {
  std::string Key;  // first name, a blank, last name, a blank, real games
  std::int16_t Turnovers = 0;
  std::int16_t PersonalFouls = 0;
};

struct TradedPlayerCorrectionTable {
  std::vector<TradedPlayerCorrection> Rows;
  // Line numbers of rows that could not be read (they are left out).
  std::vector<int> BadLines;
};

TradedPlayerCorrectionTable ParseTradedPlayerCorrections(const std::string& text);
// Reads the table from the program folder; a missing file gives an empty table.
TradedPlayerCorrectionTable LoadTradedPlayerCorrections();

// "First Last Games" of a player's real season.
std::string TradedPlayerKey(const PlayerRecord& player);

// On an exact match of the key (letter case included) sets the real-season turnovers and fouls.
void ApplyTradedPlayerCorrections(PlayerRecord& player, const TradedPlayerCorrectionTable& table);

// Corrects every player of `players` (ApplyTradedPlayerCorrections) and returns the indexes of
// those it changed, in order.
std::vector<std::size_t> CorrectTradedPlayers(std::span<PlayerRecord> players, const TradedPlayerCorrectionTable& table);

// Once per league: when the rules' `TradedPlayerFixMarker` is not 123 and player record 1 is of
// the 2022 season, corrects records 1..PlayerCount of the player database, then writes the
// players it changed (each in place, as its record) and the rules with the marker set in one
// league commit, so a stop leaves both or neither. An unchanged player file is not written.
// Returns whether it ran. Throws FileError when a file cannot be written.
bool RunTradedPlayerCorrections(League& league, const TradedPlayerCorrectionTable& table);

}  // namespace zo
