/*
 * Compares stat lines, resets event-log rows, and merges the two sets of running tallies that a
 * game carries. The merges add `from` into `to` field by field and leave `from` as it was, so
 * merging the same source twice counts it twice.
 */
#include "session/Game.h"

#include "data/RecordFile.h"

namespace zo {

bool TeamGameLine::operator==(const TeamGameLine& other) const {
  // Only the `StatLine` part is compared, in its encoded form: values that encode alike count as
  // equal. `Game`'s defaulted comparison reaches this through `CourtLinesBeforePlay`.
  return EncodeRecord(static_cast<const StatLine&>(*this)) == EncodeRecord(static_cast<const StatLine&>(other));
}

void GameEventRecord::Clear() {
  Period = 0;
  // A text field missing from this list would keep its old words when the row is reused.
  for (std::string* text : {&ClockText, &TeamAbbreviation, &PlayerName, &PlayKind, &EventCode, &ScoreText, &Detail})
    text->clear();
}

namespace {
template <class T, std::size_t N>
void AddEach(std::array<T, N>& to, const std::array<T, N>& from) {
  for (std::size_t i = 0; i < N; ++i) to[i] += from[i];
}
// Chosen over the plain overload for nested arrays, since `std::array` has no `+=` of its own;
// each inner array goes back through `AddEach`.
template <class T, std::size_t N, std::size_t M>
void AddEach(std::array<std::array<T, M>, N>& to, const std::array<std::array<T, M>, N>& from) {
  for (std::size_t i = 0; i < N; ++i) AddEach(to[i], from[i]);
}
}  // namespace

// Sums and their counts are added separately, so averages stay weighted: 10 over 2 plays and 30
// over 3 give 40 over 5, or 8, not 7.5.
void AddCalibrationTallies(CalibrationTallies& to, const CalibrationTallies& from) {
  to.MarginSum += from.MarginSum;
  to.MarginPlays += from.MarginPlays;
  AddEach(to.PlaysByKind, from.PlaysByKind);
  AddEach(to.RatingSumByKind, from.RatingSumByKind);
  AddEach(to.PlaysByKindAndPosition, from.PlaysByKindAndPosition);
  AddEach(to.DefenderOutsideSum, from.DefenderOutsideSum);
  AddEach(to.DefenderInsideSum, from.DefenderInsideSum);
  AddEach(to.InsideOptionCount, from.InsideOptionCount);
  AddEach(to.HelpOnInsideOutsideSum, from.HelpOnInsideOutsideSum);
  AddEach(to.HelpOnInsideInsideSum, from.HelpOnInsideInsideSum);
  AddEach(to.HelpOnOutsideOutsideSum, from.HelpOnOutsideOutsideSum);
  AddEach(to.HelpOnOutsideInsideSum, from.HelpOnOutsideInsideSum);
  AddEach(to.MatchupDefenderCount, from.MatchupDefenderCount);
  AddEach(to.HelpInsideCount, from.HelpInsideCount);
  AddEach(to.HelpOutsideCount, from.HelpOutsideCount);
  to.FastbreakShots += from.FastbreakShots;
  to.FastbreakThrees += from.FastbreakThrees;
  to.ShotCalibrationCount += from.ShotCalibrationCount;
  to.ShotCalibrationSpare += from.ShotCalibrationSpare;
  AddEach(to.ShotCalibrationShares, from.ShotCalibrationShares);
  AddEach(to.FastbreakCalibrationCounts, from.FastbreakCalibrationCounts);
  AddEach(to.FastbreakCalibrationShares, from.FastbreakCalibrationShares);
  AddEach(to.OffensiveReboundKindCounts, from.OffensiveReboundKindCounts);
  // The addition is done in `int`, so the cast narrows it back to 16 bits.
  to.FightEjections = static_cast<std::int16_t>(to.FightEjections + from.FightEjections);
}

// A tally added to the struct needs its own line here, or merging drops it.
void AddResolutionTallies(ResolutionTallies& to, const ResolutionTallies& from) {
  AddEach(to.DefenseAdjustmentCounts, from.DefenseAdjustmentCounts);
  AddEach(to.DefenseAdjustmentSums, from.DefenseAdjustmentSums);
  to.TeamTurnoverDefenseCount += from.TeamTurnoverDefenseCount;
  to.TeamTurnoverDefenseTotal += from.TeamTurnoverDefenseTotal;
  to.FoulAdjustmentCount += from.FoulAdjustmentCount;
  to.FoulAdjustmentTotal += from.FoulAdjustmentTotal;
  to.TeamFgDefenseTotal += from.TeamFgDefenseTotal;
  to.TeamFgDefenseCount += from.TeamFgDefenseCount;
}

}  // namespace zo
