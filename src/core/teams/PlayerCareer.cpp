#include "teams/PlayerCareer.h"

#include <optional>

#include "data/NumText.h"
#include "data/RecordFile.h"

namespace zo {

std::int16_t CareerBirthYear(const PlayerRecord& player) {
  return static_cast<std::int16_t>(player.SeasonYear - player.Age);
}

bool CareerEntryMatches(const EncyclopediaIndexEntry& entry, std::string_view first, std::string_view last,
                        int birthYear) {
  const int gap = birthYear - entry.BirthYear;
  if (gap < -3 || gap > 3) return false;
  // Most entries differ at the first letter of the last name: told without a call.
  const std::string& entryLast = entry.LastName;
  if (!entryLast.empty() && !last.empty() && entryLast[0] != ' ' && entryLast[0] != last[0]) return false;
  return TrimmedEquals(entryLast, last) && TrimmedEquals(entry.FirstName, first);
}

CareerSums CareerTotals(const std::vector<EncyclopediaIndexEntry>& index, const std::filesystem::path& file,
                        const PlayerRecord& player) {
  CareerSums sums;
  if (index.empty() || file.empty()) return sums;
  const std::string first = UCase(Trim(player.FirstName));
  const std::string last = UCase(Trim(player.LastName));
  const int birthYear = CareerBirthYear(player);
  try {
    // Opened at the first match only: a player without seasons never touches the file.
    std::optional<RecordFile> seasons;
    PlayerRecord season;
    for (std::size_t i = 0; i < index.size(); ++i) {
      if (!CareerEntryMatches(index[i], first, last, birthYear)) continue;
      if (!seasons) seasons.emplace(file, PlayerRecord::kFileLength);
      seasons->Read(static_cast<long long>(i) + 1, season);
      const StatLine& replay = season.Stats[1];
      ++sums.Seasons;
      sums.Games += replay.Games;
      sums.FieldGoalsMade += replay.FieldGoalsMade;
      sums.ThreesMade += replay.ThreesMade;
      sums.FreeThrowsMade += replay.FreeThrowsMade;
      sums.Rebounds += replay.Rebounds;
      sums.Assists += replay.Assists;
      sums.Steals += replay.Steals;
      sums.Blocks += replay.Blocks;
      sums.Turnovers += replay.Turnovers;
      sums.PersonalFouls += replay.PersonalFouls;
    }
  } catch (const FileError&) {
    // A locked or unreadable encyclopedia shows no career rather than part of one.
    return {};
  }
  return sums;
}

}  // namespace zo
