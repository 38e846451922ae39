/*
 * Fills the injury-status and original-team dialogs from a player record and writes the edited
 * values back to it. Both return-date lists hold the no-injury entry at index 0, so a list index
 * is also the number stored in the record. Months count in season order, not calendar order.
 */
#include "teams/CardEditDialogs.h"

#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"

namespace zo {
namespace {

std::string FullName(const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); }

// The last day of a season month: February (6) has 29, September, November, April and June
// (1, 3, 8, 10) have 30.
int LastDay(int month) {
  if (month == 6) return 29;
  if (month == 1 || month == 3 || month == 8 || month == 10) return 30;
  return 31;
}

}  // namespace

std::vector<std::string> ReturnMonthItems() {
  std::vector<std::string> items{kNoInjury};
  const auto& names = SeasonMonthNames();
  for (int m = 1; m <= 12; ++m) items.push_back(names[static_cast<std::size_t>(m)]);
  return items;
}

std::vector<std::string> ReturnDayItems() {
  // Offers 31 days whatever the month; SaveInjuryStatus cuts a day that the chosen month lacks.
  std::vector<std::string> items{kNoInjury};
  for (int d = 1; d <= 31; ++d) items.push_back(CStr(d));
  return items;
}

InjuryStatusView InjuryStatusFor(const PlayerRecord& p) {
  InjuryStatusView v;
  v.caption = "Edit Injury Status For " + FullName(p);
  v.suspensionText = CStr(static_cast<int>(p.SuspensionGames));
  // A stored number past its list shows as "No Injury" (the list has no such item).
  v.month = p.InjuryReturnMonth <= 12 ? p.InjuryReturnMonth : 0;
  v.day = p.InjuryReturnDay <= 31 ? p.InjuryReturnDay : 0;
  return v;
}

void SaveInjuryStatus(PlayerRecord& p, std::string_view suspensionText, int month, int day) {
  const double v = Val(suspensionText);
  // A number outside 0 to 99 leaves the stored suspension as it was, while the return date is
  // still saved.
  if (v >= 0 && v <= 99) p.SuspensionGames = static_cast<std::uint8_t>(CInt(v));
  if (month < 0 || month > 12) month = 0;
  if (day < 0 || day > 31) day = 0;
  // Month 6 with day 31 is stored as day 29.
  if (month > 0 && day > LastDay(month)) day = LastDay(month);
  // A date needs both parts: if either is 0, the other is dropped and the injury type is cleared
  // too. With a full date the type is left untouched.
  if (month == 0 || day == 0) {
    p.InjuryReturnMonth = 0;
    p.InjuryReturnDay = 0;
    p.InjuryType = 0;
    return;
  }
  p.InjuryReturnMonth = static_cast<std::uint8_t>(month);
  p.InjuryReturnDay = static_cast<std::uint8_t>(day);
}

OriginalTeamView OriginalTeamFor(const PlayerRecord& p) {
  return {"Change Original Team For " + FullName(p), Trim(p.OriginalTeam)};
}

void SaveOriginalTeam(PlayerRecord& p, std::string_view text) { AssignFixedText(p.OriginalTeam, Trim(text), 3); }

}  // namespace zo
