/*
 * Adds single playoff games to a series total held in narrow counters, and clears that total
 * before a new series.
 */
#include "data/StatLine.h"

#include "data/NumText.h"

namespace zo {

namespace {
// The sum is formed in a wide type before it is narrowed, so 250 plus 12 ends at 255 and not at 6.
void AddByte(std::uint8_t& total, long long add) { total = Saturate<std::uint8_t>(total + add); }
void AddShort(std::int16_t& total, long long add) { total = Saturate<std::int16_t>(total + add); }
}  // namespace

std::string PercentageText(double made, double attempted) { return Format(Percentage(made, attempted), "#.000"); }

void ClearPlayoffStats(PlayoffStatsRecord& totals) {
  // The label is moved out first, since assigning a fresh record would wipe it.
  std::string label = std::move(totals.Label);
  totals = PlayoffStatsRecord{};
  totals.Label = std::move(label);
}

void AddGameToPlayoffStats(PlayoffStatsRecord& totals, const StatLine& game, int foulOutLimit) {
  AddByte(totals.Games, 1);
  AddShort(totals.Minutes, game.Minutes);
  // Older files kept the attempts in one byte; move them to the wide field once.
  if (totals.WideFgaMarker != PlayoffStatsRecord::kWideFgaDone) {
    // Must precede the addition below, or the copy would overwrite it. With 40 in the byte and 12
    // new attempts the field becomes 52; later games find the marker set and skip the copy.
    totals.FieldGoalsAttempted = totals.FieldGoalsAttemptedByte;
    totals.WideFgaMarker = PlayoffStatsRecord::kWideFgaDone;
  }
  AddShort(totals.FieldGoalsAttempted, game.FieldGoalsAttempted);
  AddByte(totals.FieldGoalsMade, game.FieldGoalsMade);
  AddByte(totals.ThreesAttempted, game.ThreesAttempted);
  AddByte(totals.ThreesMade, game.ThreesMade);
  AddByte(totals.FreeThrowsAttempted, game.FreeThrowsAttempted);
  AddByte(totals.FreeThrowsMade, game.FreeThrowsMade);
  AddByte(totals.Rebounds, game.Rebounds);
  AddByte(totals.OffensiveRebounds, game.OffensiveRebounds);
  AddByte(totals.Assists, game.Assists);
  AddByte(totals.Steals, game.Steals);
  AddByte(totals.Blocks, game.Blocks);
  AddByte(totals.Turnovers, game.Turnovers);
  AddByte(totals.PersonalFouls, game.PersonalFouls);
  if (foulOutLimit != 0 && game.PersonalFouls == foulOutLimit) AddByte(totals.Disqualifications, 1);
}

}  // namespace zo
