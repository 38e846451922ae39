#include "data/TradedPlayerCorrections.h"

#include <charconv>

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

bool ParseI16(std::string_view text, std::int16_t& out) {
  std::string t = Trim(text);
  int value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || value < -32768 || value > 32767) return false;
  out = static_cast<std::int16_t>(value);
  return true;
}

}  // namespace

TradedPlayerCorrectionTable ParseTradedPlayerCorrections(const std::string& text) {
  TradedPlayerCorrectionTable table;
  std::size_t at = 0;
  int lineNumber = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    // The key holds blanks but no comma; the two numbers follow it.
    std::size_t second = line.rfind(',');
    std::size_t first = second == std::string::npos || second == 0 ? std::string::npos : line.rfind(',', second - 1);
    TradedPlayerCorrection row;
    if (first == std::string::npos || !ParseI16(std::string_view(line).substr(first + 1, second - first - 1), row.Turnovers) ||
        !ParseI16(std::string_view(line).substr(second + 1), row.PersonalFouls)) {
      table.BadLines.push_back(lineNumber);
      continue;
    }
    row.Key = line.substr(0, first);
    table.Rows.push_back(std::move(row));
  }
  return table;
}

TradedPlayerCorrectionTable LoadTradedPlayerCorrections() {
  // Seventy rows; a megabyte is far beyond any table of this kind.
  return ParseTradedPlayerCorrections(ReadWholeFile(ProgramFolder() / kTradedPlayerCorrectionsFile, 1u << 20));
}

std::string TradedPlayerKey(const PlayerRecord& player) {
  return Trim(player.FirstName) + " " + Trim(player.LastName) + " " + std::to_string(player.Stats[0].Games);
}

void ApplyTradedPlayerCorrections(PlayerRecord& player, const TradedPlayerCorrectionTable& table) {
  if (table.Rows.empty()) return;
  std::string key = TradedPlayerKey(player);
  for (const auto& row : table.Rows) {
    if (row.Key != key) continue;
    player.Stats[0].Turnovers = row.Turnovers;
    player.Stats[0].PersonalFouls = row.PersonalFouls;
    return;
  }
}

bool RunTradedPlayerCorrections(std::uint8_t& tradedPlayerFixMarker, const std::function<void()>& saveRules,
                                std::span<PlayerRecord> playerDatabase, const std::string& leagueFolder,
                                const TradedPlayerCorrectionTable& table) {
  if (tradedPlayerFixMarker == kTradedPlayerFixDone) return false;
  if (playerDatabase.empty() || playerDatabase[0].SeasonYear != 2022) return false;
  // The players before the marker: a stop half-way leaves the marker unset, and the next run
  // sets the same values again.
  {
    RecordFile file(LeagueFolderFile(leagueFolder, "ZOPLAYER"), PlayerRecord::kFileLength);
    for (std::size_t i = 0; i < playerDatabase.size(); ++i) {
      ApplyTradedPlayerCorrections(playerDatabase[i], table);
      file.Write(static_cast<long long>(i) + 1, playerDatabase[i]);
    }
  }
  tradedPlayerFixMarker = kTradedPlayerFixDone;
  if (saveRules) saveRules();
  return true;
}

bool RunTradedPlayerCorrections(League& league, const TradedPlayerCorrectionTable& table) {
  std::size_t count = league.PlayerCount > 0 ? static_cast<std::size_t>(league.PlayerCount) : 0;
  if (league.PlayerDatabase.size() < count + 1) count = league.PlayerDatabase.empty() ? 0 : league.PlayerDatabase.size() - 1;
  std::span<PlayerRecord> players = count > 0 ? std::span<PlayerRecord>(league.PlayerDatabase).subspan(1, count)
                                              : std::span<PlayerRecord>();
  return RunTradedPlayerCorrections(league.RulesRecord.TradedPlayerFixMarker, [&league] { SaveRules(league); }, players,
                                    league.LeagueFolder, table);
}

}  // namespace zo
