#pragma once
// ZoDailyLineups, "Daily Lineups": one team's players marked inactive date by date. The grid
// of the selected date (rows by real-season games, most first), the cell click, the four date
// commands, the two per-player lists and the two game-plan switches. Everything changes memory
// only (the `DailyRecords` of the roster block and the team's game plan); the roster window
// saves the team later.
#include <array>
#include <string>
#include <vector>

namespace zo {

struct DailyRecord;
struct PlayerRecord;
struct Session;

// A date of the season as a code: season month x 100 + day (5 November is 305).
int DailyDateCode(int calendarMonth, int day);
// Back from a season month to the calendar: `CalendarMonthOfSeason` (season/PlayoffDates.h).
struct CalendarDay {
  int month = 10;  // calendar month
  int day = 1;
  bool operator==(const CalendarDay&) const = default;
};
// A date code back to the calendar month and day.
CalendarDay CalendarDayOfCode(int code);

inline constexpr int kDailyColumns = 6;
inline constexpr std::array<const char*, kDailyColumns> kDailyHeaders = {
    "Today", "Pos", "Player", "    G", "  Tot Active", "            Availability - Other"};
inline constexpr std::array<int, kDailyColumns> kDailyColumnTwips = {600, 1100, 2100, 500, 950, 2650};
inline constexpr const char* kDailyHint = "Click 'Today' column to change status for the day (X=available).";
inline constexpr const char* kActivateSeasonQuestion = "Activate all players for every game?";
inline constexpr const char* kInactivateSeasonQuestion = "Inactivate all players for every game?";
inline constexpr const char* kNotAvailableMark = "---------------";

struct DailyGridRow {
  int slot = 0;                                  // roster slot of the row's player
  std::array<std::string, kDailyColumns> cells;  // as the grid shows them
};

struct DailyLineupsView {
  std::string caption;                                  // "<City> Daily Lineups"
  std::string opponent;                                 // " Opponent: NONE "
  std::string available;                                // "Available: 3"
  std::string activeDateCaption, inactiveDateCaption;   // "All Active - November 5"
  bool computerGm = false;
  std::vector<DailyGridRow> rows;          // grid rows 1..n at [0..n-1]
  std::vector<std::string> playerItems;    // both lists; item k stands for grid row k + 1
};

// The result of a click on the grid.
struct DailyCellClick {
  enum class Kind { None, OpenCard, Refused, Changed };
  Kind kind = Kind::None;
  int slot = 0;         // OpenCard: the player whose card opens
  std::string message;  // Refused: "<Last> is not available for this day!"
};

class DailyLineups {
 public:
  // The team `team` loaded into roster block `side`.
  DailyLineups(Session& session, int side, int team);

  // Where the calendar opens: the team's unplayed, unselected ("U") game with the lowest date
  // code (the first one of that code in schedule order), else 1 October.
  CalendarDay OpeningDate() const;
  // The calendar's year: the season year of the team in the block, whatever the month.
  int CalendarYear() const;
  bool UseDailyLineups() const;

  // Rebuilds the view for the calendar's date and sets the session's game date to it.
  const DailyLineupsView& Display(int calendarMonth, int day);
  const DailyLineupsView& view() const { return view_; }
  int dateCode() const { return date_; }

  // A click on grid row `row` (0 the header, 1..n the players) in `column`.
  DailyCellClick Click(int row, int column);

  // The commands; each rebuilds the view.
  void AllActiveDate();
  void AllInactiveDate();
  void AllActiveSeason();    // after "Yes" to kActivateSeasonQuestion
  void AllInactiveSeason();  // after "Yes" to kInactivateSeasonQuestion
  void InactivatePlayer(int item);  // every team game date for the player of list item `item`
  void ActivatePlayer(int item);    // clears every date of that player

  // "Allow Computer GM To Make Roster Changes" (at once) and "Use Daily Lineups" (by "Ok").
  void SetComputerGm(bool on);
  void StoreUseDailyLineups(bool on);

  // Whether the player is on the roster on the date (season month, day): with the league's
  // transaction dates on, his availability window and inactive periods decide.
  bool PassesAvailability(const PlayerRecord& p, int seasonMonth, int day) const;

 private:
  std::vector<int> TeamGames() const;  // schedule indices of the team's games, in order
  std::vector<int> ListedSlots() const;
  DailyRecord& Daily(int slot) const;
  std::string TodayCell(int slot) const;
  int CountAvailable() const;
  int TotActive(int slot) const;
  void AddSeasonDates(int slot);

  Session& s_;
  int side_;
  int team_;
  int month_ = 10, day_ = 1, seasonMonth_ = 2, date_ = 201;
  DailyLineupsView view_;
};

}  // namespace zo
