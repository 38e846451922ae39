/*
 * Reads one player's name from a small text file and changes his rating in the records held in
 * memory. A standard exception while reading becomes an empty name, and for an empty name
 * CorrectDatabasePlayer returns before it looks at a record.
 */
#include "app/DatabaseCorrection.h"

#include <algorithm>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

std::string ParseDatabaseCorrectionName(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view raw = std::string_view(text).substr(at, end - at);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string line = Trim(raw);
    // On a last line without a newline this gives size + 1, which ends the loop.
    at = end + 1;
    if (!line.empty() && line[0] != '#') return line;
  }
  return {};
}

std::string LoadDatabaseCorrectionName() {
  // One name: a few kilobytes are far beyond any file of this kind.
  try {
    return ParseDatabaseCorrectionName(ReadWholeFile(ProgramFolder() / kDatabaseCorrectionFile, 1u << 14));
  } catch (const std::exception&) {
    return {};
  }
}

int CorrectDatabasePlayer(League& league, std::string_view fullName) {
  constexpr int kSeason = 2018;
  constexpr int kGamesForHigherRating = 49;
  if (fullName.empty()) return 0;
  // Element 0 is no record. For an empty vector the bound is -1, so the loop makes no pass.
  const int count = std::min(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  int changed = 0;
  for (int r = 1; r <= count; ++r) {
    PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(r)];
    if (p.SeasonYear != kSeason || Trim(p.FirstName) + " " + Trim(p.LastName) != fullName) continue;
    // 49 games still give 11; 50 give 12.
    p.DefensiveReboundRating = p.Stats[0].Games > kGamesForHigherRating ? 12 : 11;
    ++changed;
  }
  return changed;
}

}  // namespace zo
