#pragma once
// The counting statistics shared by players and teams: one `StatLine` per season, split,
// game or high, and the smaller `PlayoffStatsRecord` of a player's current playoff series.
// Both live inline in their parent record and have no file of their own. Beside them, the box's
// rules over such counts: the points, a game's whole minutes, the shooting percentages and the
// per-game averages.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/NumText.h"

namespace zo {

// The box's points from the made shots: two a field goal, one more for each of them that was a
// three, one a free throw. The one points rule for every line that keeps these counts, whatever
// its fields are called (a season's line, team or league totals, an era's averages), in the type
// the sum is wanted in: a line of narrow counts names a wider one.
template <class T>
constexpr T PointsFrom(T fieldGoalsMade, T threesMade, T freeThrowsMade) {
  return 2 * fieldGoalsMade + threesMade + freeThrowsMade;
}

// A player's whole minutes of a game from his playing time in tenths of a second: half a
// minute or more counts as a minute.
inline int WholeMinutes(int tenths) { return static_cast<int>(Int(tenths / 600.0 + 0.5)); }

// The share of the attempts that went in (field goals, threes, free throws, a kind of shot):
// 0 when nothing was attempted (a count below 0, which only a damaged line holds, counts as none).
// Counts of any width and an era's fractional averages alike; a whole count is exact as a
// double, so the share is the one a caller dividing itself would get.
constexpr double Percentage(double made, double attempted) { return attempted > 0 ? made / attempted : 0.0; }

// The same share as the boxes and reports print it: ".456", "1.000", ".000" when nothing was
// attempted.
std::string PercentageText(double made, double attempted);

// A total's average over the games: 0 when no game was played.
constexpr double PerGame(double total, double games) { return games > 0 ? total / games : 0.0; }

// The made shots and the attempts after the field-goal attempts, and the counts from rebounds
// to personal fouls: every box line of the league files (a player's, a team's, a playoff
// series', the era averages) keeps them under these names in this order.
template <class IO, class Line>
void ShootingFields(IO& io, Line& line) {
  io("FieldGoalsMade", line.FieldGoalsMade);
  io("ThreesAttempted", line.ThreesAttempted);
  io("ThreesMade", line.ThreesMade);
  io("FreeThrowsAttempted", line.FreeThrowsAttempted);
  io("FreeThrowsMade", line.FreeThrowsMade);
}

template <class IO, class Line>
void ReboundToFoulFields(IO& io, Line& line) {
  io("Rebounds", line.Rebounds);
  io("OffensiveRebounds", line.OffensiveRebounds);
  io("Assists", line.Assists);
  io("Steals", line.Steals);
  io("Blocks", line.Blocks);
  io("Turnovers", line.Turnovers);
  io("PersonalFouls", line.PersonalFouls);
}

struct StatLine {
  static constexpr std::size_t kFileLength = 64;
  static constexpr std::size_t kLabelLength = 22;

  std::int16_t Games = 0;
  std::int16_t GamesStarted = 0;
  std::int16_t Minutes = 0;
  std::int16_t FieldGoalsAttempted = 0;  // three-point attempts included
  std::int16_t FieldGoalsMade = 0;       // three-pointers included
  std::int16_t ThreesAttempted = 0;
  std::int16_t ThreesMade = 0;
  std::int16_t FreeThrowsAttempted = 0;
  std::int16_t FreeThrowsMade = 0;
  std::int16_t Rebounds = 0;  // offensive ones included
  std::int16_t OffensiveRebounds = 0;
  std::int16_t Assists = 0;
  std::int16_t Steals = 0;
  std::int16_t Blocks = 0;
  std::int16_t Turnovers = 0;
  std::int16_t PersonalFouls = 0;
  std::int16_t Disqualifications = 0;
  std::uint8_t Technicals = 0;
  std::uint8_t GameMvps = 0;
  std::int16_t Dunks = 0;
  // Not statistics: 99 in a player's replay line marks his dunk counts initialised,
  // 99 in his real-season line marks his flagrant-2 and ejection counts initialised.
  std::uint8_t Spare38 = 0;
  std::uint8_t Spare39 = 0;
  std::uint8_t Flagrant2Fouls = 0;
  std::uint8_t Ejections = 0;
  // Carried through every read and write unchanged; nothing shows it.
  std::string Label;

  // Points are not stored, nor the defensive rebounds.
  int Points() const { return PointsFrom<int>(FieldGoalsMade, ThreesMade, FreeThrowsMade); }
  int DefensiveRebounds() const { return Rebounds - OffensiveRebounds; }

  template <class IO>
  void Fields(IO& io) {
    io("Games", Games);
    io("GamesStarted", GamesStarted);
    io("Minutes", Minutes);
    io("FieldGoalsAttempted", FieldGoalsAttempted);
    ShootingFields(io, *this);
    ReboundToFoulFields(io, *this);
    io("Disqualifications", Disqualifications);
    io("Technicals", Technicals);
    io("GameMvps", GameMvps);
    io("Dunks", Dunks);
    io("Spare38", Spare38);
    io("Spare39", Spare39);
    io("Flagrant2Fouls", Flagrant2Fouls);
    io("Ejections", Ejections);
    io.text("Label", Label, kLabelLength);
  }
};

// A player's totals of the current playoff series.
struct PlayoffStatsRecord {
  static constexpr std::size_t kFileLength = 30;
  static constexpr std::size_t kLabelLength = 9;
  // `WideFgaMarker` holds this once the two-byte attempts have been filled from the old byte.
  static constexpr std::uint8_t kWideFgaDone = 99;

  std::uint8_t Games = 0;
  std::uint8_t Spare1 = 0;  // cleared with the totals; nothing counts into it
  std::int16_t Minutes = 0;
  std::uint8_t FieldGoalsAttemptedByte = 0;  // the attempts as older files kept them
  std::uint8_t FieldGoalsMade = 0;
  std::uint8_t ThreesAttempted = 0;
  std::uint8_t ThreesMade = 0;
  std::uint8_t FreeThrowsAttempted = 0;
  std::uint8_t FreeThrowsMade = 0;
  std::uint8_t Rebounds = 0;
  std::uint8_t OffensiveRebounds = 0;
  std::uint8_t Assists = 0;
  std::uint8_t Steals = 0;
  std::uint8_t Blocks = 0;
  std::uint8_t Turnovers = 0;
  std::uint8_t PersonalFouls = 0;
  std::uint8_t Disqualifications = 0;
  std::int16_t FieldGoalsAttempted = 0;
  std::uint8_t WideFgaMarker = 0;
  std::string Label;  // kept with the record; nothing reads or writes it

  template <class IO>
  void Fields(IO& io) {
    io("Games", Games);
    io("Spare1", Spare1);
    io("Minutes", Minutes);
    io("FieldGoalsAttemptedByte", FieldGoalsAttemptedByte);
    ShootingFields(io, *this);
    ReboundToFoulFields(io, *this);
    io("Disqualifications", Disqualifications);
    io("FieldGoalsAttempted", FieldGoalsAttempted);
    io("WideFgaMarker", WideFgaMarker);
    io.text("Label", Label, kLabelLength);
  }
};

// Clears every total of a series (before its first game). The label is kept.
void ClearPlayoffStats(PlayoffStatsRecord& totals);

// Adds one playoff game (the player's current-game line) into the series totals.
// A foul-out counts when the game's personal fouls equal `foulOutLimit` and the limit is
// not 0. Counters saturate at the top of their field instead of wrapping round.
void AddGameToPlayoffStats(PlayoffStatsRecord& totals, const StatLine& game, int foulOutLimit);

}  // namespace zo
