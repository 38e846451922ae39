/*
 * Collects the league teams' cities beside a parallel list of Cp1252 keys, then sorts both lists
 * together by key.
 */
#include "data/SortedTeamList.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "data/Cp1252.h"
#include "data/NumText.h"

namespace zo {

std::vector<TeamListLine> SortedTeamList(const std::vector<TeamRecord>& teams) {
  std::vector<TeamListLine> lines;
  std::vector<std::string> keys;
  for (int t = 1; t <= kLeagueTeamSlots && t < static_cast<int>(teams.size()); ++t) {
    const TeamRecord& team = teams[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    lines.push_back({t, FixedText(team.City, 20)});
    // Compared as the file stores them: one byte a character.
    keys.push_back(Utf8ToCp1252(lines.back().city));
  }
  // The arguments are reversed, so equal keys give false and don't swap. Bytes compare as
  // unsigned: 0xE9 sorts after 'z' (0x7A) even where char is signed.
  const auto greater = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  };
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = i + 1; j < lines.size(); ++j)
      if (greater(keys[i], keys[j])) {
        // Both lists swap together, since later passes take keys[i] as the key of lines[i].
        std::swap(lines[i], lines[j]);
        std::swap(keys[i], keys[j]);
      }
  return lines;
}

}  // namespace zo
