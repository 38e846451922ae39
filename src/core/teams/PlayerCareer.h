#pragma once
// A player's career from the current encyclopedia: the replay lines of every season whose index
// entry carries his names and a birth year within three of his own, whatever team he played
// for. The encyclopedia is only read: a missing or unreadable file gives no career and nothing
// is created; an index entry past the file's end reads as a season of no games.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/PlayerRecord.h"
#include "session/FrontPageState.h"

namespace zo {

struct CareerSums {
  int Seasons = 0;  // matching records read
  long long Games = 0;
  long long FieldGoalsMade = 0, ThreesMade = 0, FreeThrowsMade = 0;
  long long Rebounds = 0, Assists = 0, Steals = 0, Blocks = 0, Turnovers = 0, PersonalFouls = 0;
  long long Points() const { return PointsFrom(FieldGoalsMade, ThreesMade, FreeThrowsMade); }
};

// The birth year a player is known by in the index: his season year less his age.
std::int16_t CareerBirthYear(const PlayerRecord& player);

// Whether index entry `entry` names the player of trimmed, upper-cased `first` and `last`
// names born in `birthYear`. A last name longer than the index keeps never matches.
bool CareerEntryMatches(const EncyclopediaIndexEntry& entry, std::string_view first, std::string_view last,
                        int birthYear);

// `CareerTotals`: sums the matching seasons of `file` (entry k of `index` is its record k + 1).
CareerSums CareerTotals(const std::vector<EncyclopediaIndexEntry>& index, const std::filesystem::path& file,
                        const PlayerRecord& player);

}  // namespace zo
