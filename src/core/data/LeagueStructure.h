#pragma once
// The league structure derived from the team table: divisions and conferences of every team
// slot, the divisions in use, whether the league mixes seasons, and how many teams a real
// league of its era had. Team-indexed arrays run 1..720, division-indexed ones 1..36
// (element 0 unused).
#include <array>
#include <cstdint>

namespace zo {

inline constexpr int kDivisions = 36;

struct LeagueStructure {
  std::int16_t MixedSeasonLeague = 0;    // 1: the league teams come from two or more seasons
  std::int16_t LeagueTeamCount = 0;      // slots with `TeamRecord.InLeague` = 1
  std::int16_t ProLeagueOnly = 0;        // 1: no league team of type "A" or "C"
  std::int16_t HistoricalTeamCount = 0;  // teams of a real pro league of the latest season, or 0
  std::array<std::int16_t, 721> TeamDivisions{};
  std::array<std::int16_t, 721> DivisionOrderTeams{};  // team numbers in division order, 20 per division
  std::array<std::int16_t, kDivisions + 1> DivisionInUse{};
  std::array<std::int16_t, kDivisions + 1> DivisionTeamCounts{};
  std::array<std::int16_t, kDivisions + 1> DivisionHasGames{};
  std::int16_t TeamsPerDivision = 1;    // league teams of the lowest division in use
  std::int16_t EqualDivisionSizes = 1;  // 1: every division in use holds as many league teams
  std::int16_t DivisionsInUseCount = 0;
  std::array<std::int16_t, 721> TeamConferences{};
};

}  // namespace zo
