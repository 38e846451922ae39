/*
 * Reads a comma-separated table of corrected turnovers and fouls and applies it to a league's
 * players a single time. Parsed rows are matched to players by a text key built from name and
 * games, and the changed indexes tell the final step which records to write. That step then saves
 * those records and the rules' marker together.
 */
#include "data/TradedPlayerCorrections.h"

#include <charconv>

#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

// The whole trimmed text must be a number: blank text, "12x" and "+5" fail, as does 40000, which
// fits the int but not the range. On failure out keeps its value.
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
    // Counts comments and blank lines too, so BadLines matches what a text editor shows.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    // The key holds blanks but no comma; the two numbers follow it.
    std::size_t second = line.rfind(',');
    // Splits at the last two commas: "A B 60,120,95" has them at 6 and 10, so turnovers are the 3
    // characters from 7. A comma at position 0 is ruled out first, because second - 1 would wrap
    // round.
    std::size_t first = second == std::string::npos || second == 0 ? std::string::npos : line.rfind(',', second - 1);
    TradedPlayerCorrection row;
    if (first == std::string::npos || !ParseI16(std::string_view(line).substr(first + 1, second - first - 1), row.Turnovers) ||
        !ParseI16(std::string_view(line).substr(second + 1), row.PersonalFouls)) {
      table.BadLines.push_back(lineNumber);
      continue;
    }
    // Kept untrimmed, so a blank before the comma prevents a match.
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
  // The first matching row wins; later duplicates are ignored.
  for (const auto& row : table.Rows) {
    if (row.Key != key) continue;
    player.Stats[0].Turnovers = row.Turnovers;
    player.Stats[0].PersonalFouls = row.PersonalFouls;
    return;
  }
}

std::vector<std::size_t> CorrectTradedPlayers(std::span<PlayerRecord> players, const TradedPlayerCorrectionTable& table) {
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < players.size(); ++i) {
    StatLine& s = players[i].Stats[0];
    const std::int16_t turnovers = s.Turnovers, fouls = s.PersonalFouls;
    ApplyTradedPlayerCorrections(players[i], table);
    // A row that repeats the player's present numbers does not count as a change.
    if (s.Turnovers != turnovers || s.PersonalFouls != fouls) changed.push_back(i);
  }
  return changed;
}

bool RunTradedPlayerCorrections(League& league, const TradedPlayerCorrectionTable& table) {
  if (league.RulesRecord.TradedPlayerFixMarker == kTradedPlayerFixDone) return false;
  std::size_t count = league.PlayerCount > 0 ? static_cast<std::size_t>(league.PlayerCount) : 0;
  // Element 0 is not a player: 451 elements allow 450 players, whatever PlayerCount says.
  if (league.PlayerDatabase.size() < count + 1) count = league.PlayerDatabase.empty() ? 0 : league.PlayerDatabase.size() - 1;
  // Leaves the marker unset, so a later call checks again. The count test also guards the access
  // to element 1.
  if (count == 0 || league.PlayerDatabase[1].SeasonYear != 2022) return false;
  const std::vector<std::size_t> changed =
      CorrectTradedPlayers(std::span<PlayerRecord>(league.PlayerDatabase).subspan(1, count), table);
  // Must come before RulesFileBytes, which builds the saved rules from the league.
  league.RulesRecord.TradedPlayerFixMarker = kTradedPlayerFixDone;
  LeagueCommit commit(fs::path(league.LeagueFolder), CommitOptions{.caches = league.Commits.get()});
  // The span began at element 1, so index 0 is player record 1.
  for (std::size_t i : changed)
    commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, static_cast<long long>(i) + 1, league.PlayerDatabase[i + 1]);
  // Written even when no player changed, so the marker is kept.
  commit.ReplaceFile(kRulesFile, RulesFileBytes(league));
  commit.Commit();
  return true;
}

}  // namespace zo
