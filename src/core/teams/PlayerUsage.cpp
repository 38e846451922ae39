// The player card's "Usage" tab: its display and handlers.
#include "teams/PlayerUsage.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "data/NumText.h"
#include "session/Session.h"

namespace zo {

namespace {

// Casts the int positions, slots and periods to an array index without a check, so callers test
// the range first.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A stored value as a list index: `value - offset` inside 0..last, else -1.
int ListIndex(int value, int offset, int last) {
  // With offset 1 and last 11, a stored month of 12 gives index 11, while a stored 0 gives -1 and
  // selects nothing.
  const int i = value - offset;
  return i >= 0 && i <= last ? i : -1;
}

// Callers pass k from 1 to 5, so a position field holding 0 matches none of them.
bool OwnPosition(const PlayerRecord& p, int k) {
  return p.PrimaryPosition == k || p.SecondaryPosition == k || p.SpotPosition == k;
}

}  // namespace

void RepairUsageFlags(PlayerRecord& p) {
  // A value above 1 in either tested flag marks the record as bad and resets all five flags
  // together; 0 and 1 pass untouched.
  if (p.DontPlayInBlowouts <= 1 && p.DontPlayAtCrunchTime <= 1) return;
  p.OnlyPlayInBlowouts = 0;
  p.DontPlayInBlowouts = 0;
  p.PlayAtCrunchTime = 0;
  p.DontPlayAtCrunchTime = 0;
  p.DontPlayWhenTired = 1;
}

void RepairPlayablePositions(PlayerRecord& p) {
  // One value above 5 condemns the whole array, which is then rebuilt rather than mended entry by
  // entry.
  bool bad = false;
  for (std::uint8_t v : p.PlayablePositions) bad = bad || v > 5;
  if (!bad) return;
  p.PlayablePositions.fill(0);
  // Positions outside 1..5 are skipped and a repeated one sets the same entry again: primary 2,
  // secondary 3 and spot 0 give 0, 1, 1, 0, 0.
  for (int pos : {int(p.PrimaryPosition), int(p.SecondaryPosition), int(p.SpotPosition)})
    if (pos >= 1 && pos <= 5) p.PlayablePositions[At(pos - 1)] = 1;
}

int RealMinutesPerGame(const PlayerRecord& p) {
  if (p.Stats[0].Games < 1) return 0;
  // Integer division drops the fraction: 2000 minutes in 82 games give 24.
  return p.Stats[0].Minutes / p.Stats[0].Games;
}

UsageDisplay DisplayUsage(Session& s, const PlayerCardRequest& request) {
  UsageDisplay d;
  PlayerRecord* found = CardPlayer(s, request);
  if (found == nullptr) return d;
  // A reference to the record itself, not a copy, so the two repairs below change the player and
  // not just what is shown.
  PlayerRecord& p = *found;
  const RulesRecord& rules = s.league.RulesRecord;

  d.pullWhenFatigue = ListIndex(p.PullWhenFatigueNears, 0, 100);
  d.pullWhenFatigueRed = p.PullWhenFatigueNears < 80;
  d.injuryExempt = p.InjuryExempt == 1;
  if (rules.AllowUsageExemptions == 0) {
    d.injuryExemptCaption = "Injury Exempt(NA)";
    d.injuryExemptToolTip = "Injury Exemptions Not Allowed Per League Rules";
    d.injuryExemptEnabled = false;
  } else if (rules.AllowUsageExemptions == 1) {
    d.injuryExemptCaption = "Injury Exempt";
    d.injuryExemptToolTip = "Injury Exemption Setting";
  }
  d.availabilityEnabled = rules.UseTransactionDates != 0;

  const bool slotListed = request.slot >= 1 && request.slot <= RosterBlock::kLastSlot;
  // The frames need a listed roster slot, a card not opened from the leaders, and no open game
  // session in mode "E".
  d.framesShown = !request.fromLeaders && slotListed && !(s.game.GameMode == "E" && s.game.GameSessionOpen);

  // Runs before the flags are read, so the boxes show the repaired values.
  RepairUsageFlags(p);
  d.dontPlayInBlowouts = p.DontPlayInBlowouts == 1;
  d.onlyPlayInBlowouts = p.OnlyPlayInBlowouts == 1;
  d.playAtCrunchTime = p.PlayAtCrunchTime == 1;
  d.dontPlayAtCrunchTime = p.DontPlayAtCrunchTime == 1;
  d.dontPlayWhenTired = p.DontPlayWhenTired == 1;
  d.minutesText = std::to_string(p.PreferredMinutes);

  const int m = RealMinutesPerGame(p);
  // One minute of slack is allowed: with 24 real minutes, 25 stays plain and 26 turns red. Without
  // games m is 0, so anything from 2 up is red.
  if (p.PreferredMinutes > m + 1) {
    d.minutesRed = true;
    d.minutesToolTip = " " + Trim(p.LastName) + " may play tired with this setting. ";
  }

  // Must come before the loop, which reads the array it may rebuild.
  RepairPlayablePositions(p);
  for (int k = 1; k <= 5; ++k) {
    d.positions[At(k - 1)] = p.PlayablePositions[At(k - 1)] == 1;
    // Red marks a ticked position that is not his primary, secondary or spot position.
    d.positionRed[At(k - 1)] = d.positions[At(k - 1)] && !OwnPosition(p, k);
  }

  // These dates are stored from 1 while the lists count from 0, hence the offset of 1.
  d.startMonth = ListIndex(p.AvailableStartMonth, 1, 11);
  d.startDay = ListIndex(p.AvailableStartDay, 1, 30);
  d.endMonth = ListIndex(p.AvailableEndMonth, 1, 11);
  d.endDay = ListIndex(p.AvailableEndDay, 1, 30);
  d.active = p.InactiveStatus != PlayerRecord::kInactive;

  // Outside the roster slots the shot selection and period lists keep their default index 0, with
  // periodsShown false.
  if (!slotListed) return d;
  d.periodsShown = true;
  for (int k = 0; k < 5; ++k) {
    d.offense[At(k)] = ListIndex(p.OffensePreferences[At(k)], 1, 4);
    // Period dates use offset 0 because a stored 0 is itself an entry, "None"; that makes 13 month
    // entries and 32 day entries.
    d.inactiveStartMonth[At(k)] = ListIndex(p.InactiveStartMonth[At(k)], 0, 12);
    d.inactiveStartDay[At(k)] = ListIndex(p.InactiveStartDay[At(k)], 0, 31);
    d.inactiveStopMonth[At(k)] = ListIndex(p.InactiveStopMonth[At(k)], 0, 12);
    d.inactiveStopDay[At(k)] = ListIndex(p.InactiveStopDay[At(k)], 0, 31);
  }
  return d;
}

void SetUsageFlag(PlayerRecord& p, UsageFlag flag, bool on) {
  const std::uint8_t v = on ? 1 : 0;
  switch (flag) {
    case UsageFlag::DontPlayInBlowouts:
      p.DontPlayInBlowouts = v;
      // The partner is cleared just when this flag is switched on. Switching it off leaves the
      // partner alone, so both may be off but the handler never leaves both on.
      if (on) p.OnlyPlayInBlowouts = 0;
      break;
    case UsageFlag::OnlyPlayInBlowouts:
      p.OnlyPlayInBlowouts = v;
      if (on) p.DontPlayInBlowouts = 0;
      break;
    case UsageFlag::PlayAtCrunchTime:
      p.PlayAtCrunchTime = v;
      if (on) p.DontPlayAtCrunchTime = 0;
      break;
    case UsageFlag::DontPlayAtCrunchTime:
      p.DontPlayAtCrunchTime = v;
      if (on) p.PlayAtCrunchTime = 0;
      break;
    case UsageFlag::DontPlayWhenTired:
      p.DontPlayWhenTired = v;
      break;
  }
}

void SetOffensePreference(PlayerRecord& p, int kind, int index) {
  // A bad kind or index is ignored without a word, before either is used to index or is narrowed
  // to a byte.
  if (kind < 1 || kind > 5 || index < 0 || index > 4) return;
  p.OffensePreferences[At(kind - 1)] = static_cast<std::uint8_t>(index + 1);
}

void SetPlayablePosition(PlayerRecord& p, int position, bool on) {
  if (position < 1 || position > 5) return;
  p.PlayablePositions[At(position - 1)] = on ? 1 : 0;
}

void SetPullWhenFatigue(PlayerRecord& p, int value) {
  if (value < 0 || value > 100) return;
  p.PullWhenFatigueNears = static_cast<std::uint8_t>(value);
}

bool SetPreferredMinutesText(PlayerRecord& p, const std::string& text) {
  // The leading number of the text: optional blanks, a sign, digits and one decimal point.
  const std::string t = LTrim(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  // Text without a digit, such as "" or "-", counts as 0, which is in range and is stored.
  bool point = false, digits = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Just the scanned prefix is converted, so strtod sees no exponent or hex form: "3e1" gives 3
  // and "24.5 min" gives 24.5.
  const double value = digits ? std::strtod(t.substr(0, i).c_str(), nullptr) : 0.0;
  // The range is tested before rounding, so 50.4 is refused although it would round to 50. In
  // range, 24.5 is stored as 24 and 25.5 as 26.
  if (value < 0 || value > 50) return false;
  p.PreferredMinutes = static_cast<std::uint8_t>(RoundHalfEven(value));
  return true;
}

void SetActive(RosterBlock& block, int slot, bool active) {
  if (slot < 1 || slot >= RosterBlock::kSlots) return;
  block[slot].InactiveStatus = active ? 0 : PlayerRecord::kInactive;
  // The block keeps its own copy of the status, so both are written together to stay in step.
  block.InactivePlayerFlags[At(slot)] = active ? 0 : 1;
}

void SetAvailability(PlayerRecord& p, AvailabilityList list, int index) {
  const bool month = list == AvailabilityList::StartMonth || list == AvailabilityList::EndMonth;
  // Days run to 31 whatever the month, as the two lists are set independently.
  if (index < 0 || index > (month ? 11 : 30)) return;
  const auto v = static_cast<std::uint8_t>(index + 1);
  switch (list) {
    case AvailabilityList::StartMonth: p.AvailableStartMonth = v; break;
    case AvailabilityList::StartDay: p.AvailableStartDay = v; break;
    case AvailabilityList::EndMonth: p.AvailableEndMonth = v; break;
    case AvailabilityList::EndDay: p.AvailableEndDay = v; break;
  }
}

void SetInjuryExempt(PlayerRecord& p, bool on) { p.InjuryExempt = on ? 1 : 0; }

void SetInactivePeriod(PlayerRecord& p, int slot, int period, InactiveList list, int index) {
  if (slot < 1 || slot > RosterBlock::kLastSlot || period < 1 || period > 5) return;
  const bool month = list == InactiveList::StartMonth || list == InactiveList::StopMonth;
  // The limits are one higher than for availability because index 0 means none here, and the index
  // is stored unshifted.
  if (index < 0 || index > (month ? 12 : 31)) return;
  const auto v = static_cast<std::uint8_t>(index);
  const std::size_t k = At(period - 1);
  switch (list) {
    case InactiveList::StartMonth: p.InactiveStartMonth[k] = v; break;
    case InactiveList::StartDay: p.InactiveStartDay[k] = v; break;
    case InactiveList::StopMonth: p.InactiveStopMonth[k] = v; break;
    case InactiveList::StopDay: p.InactiveStopDay[k] = v; break;
  }
}

void ClearInactiveDates(PlayerRecord& p) {
  p.InactiveStartMonth.fill(0);
  p.InactiveStartDay.fill(0);
  p.InactiveStopMonth.fill(0);
  p.InactiveStopDay.fill(0);
}

bool AvailabilityReversed(const PlayerRecord& p) {
  // Month * 100 + day orders dates within one year: November 15 is 1115 and April 20 is 420, so
  // that span counts as reversed. Equal dates do not.
  return p.AvailableStartMonth * 100 + p.AvailableStartDay > p.AvailableEndMonth * 100 + p.AvailableEndDay;
}

}  // namespace zo
