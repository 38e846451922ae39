/*
 * Turns a player's stored usage fields into what the panel's controls show, and writes control
 * changes back into the same fields. ShowUsagePlayer does the first as one snapshot; the Edit
 * functions do the second, one control at a time, directly in the roster block. Both directions
 * must agree on the offset between list position and stored value: lists without a "None" entry
 * store position + 1, the inactive-period lists store the position itself. The window type changes
 * a few rules, chiefly how the active state is read and written.
 */
#include "teams/UsagePanel.h"

#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/RosterBlock.h"

namespace zo {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr std::uint8_t kInactive = 99;
constexpr double kMostMinutes = 50;

std::uint8_t Flag(bool on) { return on ? 1 : 0; }
// Clamps instead of wrapping: 300 becomes 255, where a bare cast would give 44, and -3 becomes 0.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// The record keeps one array of five per date part, so the part picks the array and the caller
// then indexes it by period. Any part outside 0..2 ends at the stop day, so callers check the
// range first.
std::array<std::uint8_t, 5>& PeriodPart(PlayerRecord& p, int part) {
  switch (part) {
    case 0: return p.InactiveStartMonth;
    case 1: return p.InactiveStartDay;
    case 2: return p.InactiveStopMonth;
    default: return p.InactiveStopDay;
  }
}

}  // namespace

// ShotSelection appears only in the usage window's order.
std::vector<UsagePart> UsageDisplayOrder(UsageWindow window) {
  using P = UsagePart;
  if (window == UsageWindow::Transactions)
    return {P::Availability, P::Active, P::InactivePeriods, P::Positions, P::CheckBoxes, P::Minutes};
  return {P::CheckBoxes, P::Minutes, P::Positions, P::Availability, P::Active, P::ShotSelection, P::InactivePeriods};
}

std::vector<std::string> UsageMonthItems(bool withNone) {
  std::vector<std::string> items;
  if (withNone) items.emplace_back("None");
  const auto& months = SeasonMonthNames();
  // The names are read from entry 1 on. With "None" in front, a list position equals the month
  // number stored (0 for none); without it, position 0 is month 1.
  for (int m = 1; m <= 12; ++m) items.push_back(months[At(m)]);
  return items;
}

std::vector<std::string> UsageDayItems(bool withNone) {
  std::vector<std::string> items;
  if (withNone) items.emplace_back("None");
  for (int d = 1; d <= 31; ++d) items.push_back(Str(d));
  return items;
}

// The comparison is strict. With 24 real minutes a game, the transactions window accepts 25 and
// turns red at 26, while the usage window is already red at 25.
bool MinutesRed(const PlayerRecord& p, std::string_view text, UsageWindow window) {
  const int a = RealMinutesPerGame(p);
  const double limit = window == UsageWindow::Transactions ? a + 1 : a;
  return Val(text) > limit;
}

std::string TiredTip(const PlayerRecord& p) { return " " + Trim(p.LastName) + " may play tired with this setting. "; }

UsagePanelView ShowUsagePlayer(RosterBlock& block, int slot, UsageWindow window) {
  PlayerRecord& p = block[slot];
  UsagePanelView v;
  // A stored 0 becomes -1, which leaves the list without a selection.
  v.startMonth = p.AvailableStartMonth - 1;
  v.startDay = p.AvailableStartDay - 1;
  v.endMonth = p.AvailableEndMonth - 1;
  v.endDay = p.AvailableEndDay - 1;
  if (window == UsageWindow::Transactions) {
    // Here any value but 0 shows unchecked and stays stored, so a 5 reads as inactive; the branch
    // below would show the same 5 as active and overwrite it with 0.
    v.active = p.InactiveStatus == 0;
  } else {
    // The box is unchecked only for 99; its handler writes what it shows.
    v.active = p.InactiveStatus != kInactive;
    EditActive(block, slot, v.active, window);
  }
  // One pass serves three unrelated sets of five: inactive periods, court positions and shot
  // kinds.
  for (int k = 0; k < 5; ++k) {
    v.inactive[At(k)] = {p.InactiveStartMonth[At(k)], p.InactiveStartDay[At(k)], p.InactiveStopMonth[At(k)],
                         p.InactiveStopDay[At(k)]};
    const int position = k + 1;
    v.positions[At(k)] = p.PlayablePositions[At(k)] != 0;
    const bool his = position == p.PrimaryPosition || position == p.SecondaryPosition || position == p.SpotPosition;
    // With primary 1, secondary 2 and spot 0, a tick at position 3 is red and a tick at 2 is not.
    v.positionRed[At(k)] = v.positions[At(k)] && !his;
    v.shotSelection[At(k)] = p.OffensePreferences[At(k)] - 1;
  }
  v.dontPlayInBlowouts = p.DontPlayInBlowouts != 0;
  v.onlyPlayInBlowouts = p.OnlyPlayInBlowouts != 0;
  v.playAtCrunchTime = p.PlayAtCrunchTime != 0;
  v.dontPlayAtCrunchTime = p.DontPlayAtCrunchTime != 0;
  v.dontPlayWhenTired = p.DontPlayWhenTired != 0;
  v.minutesText = CStr(static_cast<int>(p.PreferredMinutes));
  // Judged from the text rather than the field, so a stored value and a typed one follow the same
  // rule.
  v.minutesRed = MinutesRed(p, v.minutesText, window);
  if (v.minutesRed) v.minutesTip = TiredTip(p);
  return v;
}

bool EditPreferredMinutes(PlayerRecord& p, std::string_view text) {
  const double v = Val(text);
  // The range is tested before rounding, so 50.4 is refused although it would round to 50. Within
  // the range 24.5 stores 24 and 25.5 stores 26.
  if (v < 0 || v > kMostMinutes) return false;
  p.PreferredMinutes = static_cast<std::uint8_t>(CInt(v));
  return true;
}

// Takes the block and slot rather than a player because the inactive flag lives in the block,
// beside the records. Only the usage window keeps that flag in step.
void EditActive(RosterBlock& block, int slot, bool checked, UsageWindow window) {
  block[slot].InactiveStatus = checked ? 0 : kInactive;
  if (window == UsageWindow::Usage) block.InactivePlayerFlags[At(slot)] = checked ? 0 : 1;
}

// Each list is handled on its own: (-1, 14, -1, -1) sets the start day to 15 and leaves the other
// three fields.
void EditAvailability(PlayerRecord& p, int startMonth, int startDay, int endMonth, int endDay) {
  // A list without a selection (-1) leaves its field.
  if (startMonth >= 0) p.AvailableStartMonth = Byte(startMonth + 1);
  if (startDay >= 0) p.AvailableStartDay = Byte(startDay + 1);
  if (endMonth >= 0) p.AvailableEndMonth = Byte(endMonth + 1);
  if (endDay >= 0) p.AvailableEndDay = Byte(endDay + 1);
}

void EditInactivePeriod(PlayerRecord& p, int period, int part, int position) {
  // Position 0 is valid and stores "None"; only a list without a selection is turned away.
  if (period < 1 || period > 5 || part < 0 || part > 3 || position < 0) return;
  PeriodPart(p, part)[At(period - 1)] = Byte(position);
}

void EditPlayablePosition(PlayerRecord& p, int position, bool checked) {
  if (position < 1 || position > 5) return;
  p.PlayablePositions[At(position - 1)] = Flag(checked);
}

// Unchecking leaves the partner alone, so both may be 0, but checking through this pair of
// functions never leaves both at 1.
void EditOnlyPlayInBlowouts(PlayerRecord& p, bool checked) {
  p.OnlyPlayInBlowouts = Flag(checked);
  if (checked) p.DontPlayInBlowouts = 0;
}

void EditDontPlayInBlowouts(PlayerRecord& p, bool checked) {
  p.DontPlayInBlowouts = Flag(checked);
  if (checked) p.OnlyPlayInBlowouts = 0;
}

// Same rule as the blowout pair, and independent of it: a player may hold one setting from each.
void EditPlayAtCrunchTime(PlayerRecord& p, bool checked) {
  p.PlayAtCrunchTime = Flag(checked);
  if (checked) p.DontPlayAtCrunchTime = 0;
}

void EditDontPlayAtCrunchTime(PlayerRecord& p, bool checked) {
  p.DontPlayAtCrunchTime = Flag(checked);
  if (checked) p.PlayAtCrunchTime = 0;
}

void EditDontPlayWhenTired(PlayerRecord& p, bool checked) { p.DontPlayWhenTired = Flag(checked); }

void EditShotSelection(PlayerRecord& p, int kind, int position) {
  if (kind < 1 || kind > 5 || position < 0) return;
  // Position 4, the last level, is stored as 5, and ShowUsagePlayer subtracts the 1 again.
  p.OffensePreferences[At(kind - 1)] = Byte(position + 1);
}

}  // namespace zo
