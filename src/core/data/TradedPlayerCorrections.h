#pragma once
// Real-season turnover and foul totals for players who played for several teams in the 2022
// season, keyed by name and games played, so each of a player's records gets its own numbers.
#include <cstdint>
#include <filesystem>
#include <functional>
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

// Once per league: when the rules' `TradedPlayerFixMarker` is not 123 and the first player is of
// the 2022 season, corrects every player of the database (record k at index k - 1) and writes
// each back to ZOPLAYER of the league folder as record k, then sets the marker and saves the
// rules with `saveRules` (the players first, so a run cut short is simply made again). Returns
// whether it ran. Throws FileError when a file cannot be written.
bool RunTradedPlayerCorrections(std::uint8_t& tradedPlayerFixMarker, const std::function<void()>& saveRules,
                                std::span<PlayerRecord> playerDatabase, const std::string& leagueFolder,
                                const TradedPlayerCorrectionTable& table);

// The same on the league: its rules' marker (saved with the rules) and player database records
// 1..PlayerCount.
bool RunTradedPlayerCorrections(League& league, const TradedPlayerCorrectionTable& table);

}  // namespace zo
