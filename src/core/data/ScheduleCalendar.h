#pragma once
// The game-type calendar: the letter each date of the season carries, and the month orders the
// schedule walks. The schedule records and the calendar keep calendar months (1 January ..
// 12 December); month lists and the game's `SeasonMonth` count season positions (1 September ..
// 12 August). The two numberings have their own helpers so one is never taken for the other.
#include <array>
#include <string>
#include <string_view>

namespace zo {

struct RulesCalendarRecord;

// Game types by their index 1..7.
enum GameTypeIndex : int {
  kRegularSeasonType = 1,  // "R"
  kPoolPlayType,           // "P"
  kNonAdvancingType,       // "N"
  kQuarterFinalType,       // "Q"
  kQuarterFinalLoserType,  // "L"
  kSemiFinalType,          // "S"
  kChampionshipType,       // "C"
};
inline constexpr int kGameTypes = 7;
// The count arrays have room for indexes 0..10; only 1..7 are used.
inline constexpr int kGameTypeSlots = 11;

// The index 1..7 of a game-type letter (blanks around it ignored); 0 for any other text.
int GameTypeIndexOf(std::string_view letter);
// The letter of index 1..7 ("R" for any other index).
std::string GameTypeLetter(int index);

// The game-type index the calendar gives a date: its letter's index, "R" for any other letter
// (a blank, an unset or damaged entry). 0 when the date lies outside months 1..12 and days
// 0..31: such a game matches no date of the calendar.
int CalendarGameType(const RulesCalendarRecord& calendar, int month, int day);

// The first date of a game type in calendar order (smallest month from January, then smallest
// day), months 1..12 and days 1..31, passing over dates `taken` says are used. False when the
// calendar has none.
struct CalendarDate {
  int Month = 0;
  int Day = 0;
};
bool FirstCalendarDate(const RulesCalendarRecord& calendar, int type, CalendarDate& date,
                       const std::array<std::array<bool, 32>, 13>* taken = nullptr);

// Season position (1 September .. 12 August) of a calendar month; 0 outside 1..12.
int SeasonPositionOfMonth(int calendarMonth);
// Calendar month of a season position; 0 outside 1..12.
int CalendarMonthAtPosition(int seasonPosition);

// The three month orders: the season's own (September .. August: month lists and searches by
// season position), the date-order rewrite of the schedule file (October .. September), and
// plain calendar order (January .. December: the tournament's first dates).
std::array<int, 12> SeasonOrderMonths();
std::array<int, 12> RewriteOrderMonths();
std::array<int, 12> CalendarOrderMonths();

}  // namespace zo
