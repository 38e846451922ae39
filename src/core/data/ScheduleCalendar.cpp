/*
 * Converts between game-type letters, type numbers and the league calendar's dates, and supplies
 * the month orders used to walk or sort a schedule. Zero means no type or no month.
 */
#include "data/ScheduleCalendar.h"

#include "data/NumText.h"
#include "data/RulesRecord.h"

namespace zo {

namespace {

// A letter's place here plus one is its type number, so Q is 4; reordering the string changes both
// conversions.
constexpr std::string_view kLetters = "RPNQLSC";

}  // namespace

int GameTypeIndexOf(std::string_view letter) {
  letter = TrimView(letter);
  if (letter.size() != 1) return 0;
  std::size_t at = kLetters.find(letter[0]);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string GameTypeLetter(int index) {
  if (index < 1 || index > kGameTypes) index = kRegularSeasonType;
  return std::string(1, kLetters[static_cast<std::size_t>(index - 1)]);
}

int CalendarGameType(const RulesCalendarRecord& calendar, int month, int day) {
  if (month < 1 || month > 12 || day < 0 || day > 31) return 0;
  int type = GameTypeIndexOf(calendar.GameTypeAt(month, day));
  // A valid date with a blank or unknown letter counts as regular season, leaving 0 for dates out
  // of range.
  return type == 0 ? kRegularSeasonType : type;
}

bool FirstCalendarDate(const RulesCalendarRecord& calendar, int type, CalendarDate& date,
                       const std::array<std::array<bool, 32>, 13>* taken) {
  // Tries 31 days in every month, so a regular-season search can return February 30; date stays
  // untouched when nothing matches.
  for (int month : CalendarOrderMonths())
    for (int day = 1; day <= 31; ++day) {
      if (taken && (*taken)[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)]) continue;
      if (CalendarGameType(calendar, month, day) != type) continue;
      date = {month, day};
      return true;
    }
  return false;
}

int SeasonPositionOfMonth(int calendarMonth) {
  if (calendarMonth < 1 || calendarMonth > 12) return 0;
  // September comes first: 9 + 4 - 12 = 1, while August gives 12.
  return calendarMonth + 4 > 12 ? calendarMonth + 4 - 12 : calendarMonth + 4;
}

int CalendarMonthAtPosition(int seasonPosition) {
  if (seasonPosition < 1 || seasonPosition > 12) return 0;
  return seasonPosition + 8 > 12 ? seasonPosition + 8 - 12 : seasonPosition + 8;
}

std::array<int, 12> SeasonOrderMonths() {
  std::array<int, 12> months{};
  for (int p = 1; p <= 12; ++p) months[static_cast<std::size_t>(p - 1)] = CalendarMonthAtPosition(p);
  return months;
}

std::array<int, 12> RewriteOrderMonths() {
  std::array<int, 12> months{};
  // Starts in October, one month after the season order: k = 4 gives 13 - 12 = 1, January.
  for (int k = 1; k <= 12; ++k) months[static_cast<std::size_t>(k - 1)] = k + 9 > 12 ? k + 9 - 12 : k + 9;
  return months;
}

std::array<int, 12> CalendarOrderMonths() {
  std::array<int, 12> months{};
  for (int m = 1; m <= 12; ++m) months[static_cast<std::size_t>(m - 1)] = m;
  return months;
}

}  // namespace zo
