/*
 * Shows and edits, for one team and one selected date, which players are marked inactive. Display
 * sets the date and rebuilds view_ from the schedule, the roster block and the game plan; Click
 * and the commands then work on that date and those rows, so Display has to run first. A player's
 * DailyRecord lists the dates he is out, which makes adding a date an inactivation and removing
 * one an activation. The bulk commands change the records and finish with Display, while Click
 * updates the existing view in place.
 */
#include "teams/DailyLineups.h"

#include <utility>

#include "data/NameTables.h"
#include "data/NumText.h"
#include "season/PlayoffDates.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

int DailyDateCode(int calendarMonth, int day) { return SeasonDate(calendarMonth, day); }

// Splits the code again: 305 gives season month 3 and day 5, which is 5 November.
CalendarDay CalendarDayOfCode(int code) { return {CalendarMonthOfSeason(code / 100), code % 100}; }

namespace {

std::string MonthName(int seasonMonth) {
  return seasonMonth >= 1 && seasonMonth <= 12 ? SeasonMonthNames()[static_cast<std::size_t>(seasonMonth)] : "";
}

std::string Abbreviation(const Session& s, int position) {
  const auto& names = s.league.PositionAbbreviations;
  return position >= 0 && static_cast<std::size_t>(position) < names.size()
             ? names[static_cast<std::size_t>(position)]
             : "";
}

std::string PositionText(const Session& s, const PlayerRecord& p) {
  std::string text = Abbreviation(s, p.PrimaryPosition);
  // A secondary or spot position of 0 means none and is left out, while the primary one is looked
  // up even when it is 0.
  if (p.SecondaryPosition != 0) text += " " + Abbreviation(s, p.SecondaryPosition);
  if (p.SpotPosition != 0) text += " " + Abbreviation(s, p.SpotPosition);
  return text;
}

}  // namespace

DailyLineups::DailyLineups(Session& session, int side, int team) : s_(session), side_(side), team_(team) {}

// Returns a reference into the session's roster block, so a change through it takes effect there
// at once, even from a const method.
DailyRecord& DailyLineups::Daily(int slot) const {
  return s_.Rosters[static_cast<std::size_t>(side_)].DailyRecords[static_cast<std::size_t>(slot)];
}

std::vector<int> DailyLineups::TeamGames() const {
  std::vector<int> games;
  const auto& table = s_.league.ScheduleTable;
  // Games are numbered from 1 and entry 0 is skipped. The stored count is capped at the last
  // index, and an empty table gives -1, so the loop does not run.
  const int count = std::min<int>(s_.league.ScheduleCount, static_cast<int>(table.size()) - 1);
  for (int g = 1; g <= count; ++g) {
    const ScheduleGameRecord& game = table[static_cast<std::size_t>(g)];
    if (game.Teams[0] == team_ || game.Teams[1] == team_) games.push_back(g);
  }
  return games;
}

CalendarDay DailyLineups::OpeningDate() const {
  CalendarDay day;
  int best = 0;
  for (int g : TeamGames()) {
    const ScheduleGameRecord& game = s_.league.ScheduleTable[static_cast<std::size_t>(g)];
    if (game.Status != "U") continue;
    // Compares season codes because calendar months restart in January: month 1 is below 11, yet a
    // January game comes after a November one.
    const int code = DailyDateCode(game.Month, game.Day);
    if (best == 0 || code < best) {
      best = code;
      day = {game.Month, game.Day};
    }
  }
  return day;
}

int DailyLineups::CalendarYear() const { return SideTeam(s_, side_).SeasonYear; }

bool DailyLineups::UseDailyLineups() const {
  // The team number is tested first because it serves as an index into GamePlans.
  return IsTeamNumber(s_, team_) && s_.league.GamePlans[static_cast<std::size_t>(team_)].UseDailyLineups != 0;
}

std::vector<int> DailyLineups::ListedSlots() const {
  std::vector<int> slots;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    if (SidePlayer(s_, side_, slot).TeamNumber == team_) slots.push_back(slot);
  return slots;
}

// Both ends of the availability window and of each inactive period count as inside: a period from
// 305 to 312 rejects 312 and accepts 313. The months compared are season months, so a calendar
// month must be converted before the call.
bool DailyLineups::PassesAvailability(const PlayerRecord& p, int seasonMonth, int day) const {
  if (Rules(s_).UseTransactionDates != 1) return true;
  if (seasonMonth < p.AvailableStartMonth) return false;
  if (seasonMonth == p.AvailableStartMonth && day < p.AvailableStartDay) return false;
  if (seasonMonth > p.AvailableEndMonth) return false;
  if (seasonMonth == p.AvailableEndMonth && day > p.AvailableEndDay) return false;
  const int code = seasonMonth * 100 + day;
  for (std::size_t k = 0; k < p.InactiveStartMonth.size(); ++k) {
    // A period with a zero in any of its four fields is treated as unset; one whose start lies
    // after its stop is passed over below.
    if (p.InactiveStartMonth[k] == 0 || p.InactiveStartDay[k] == 0 || p.InactiveStopMonth[k] == 0 ||
        p.InactiveStopDay[k] == 0)
      continue;
    const int start = p.InactiveStartMonth[k] * 100 + p.InactiveStartDay[k];
    const int stop = p.InactiveStopMonth[k] * 100 + p.InactiveStopDay[k];
    if (start <= stop && code >= start && code <= stop) return false;
  }
  return true;
}

// A stored date means he is out, so "X" stands for a date that is not in his list. The
// availability window is not looked at here; Display puts its own mark over the cell.
std::string DailyLineups::TodayCell(int slot) const {
  return Daily(slot).HasDate(date_)
             ? "N/A"
             : "X";
}

// Goes through view_.rows, so the rows must be complete before the call. It asks TodayCell anew
// instead of reading the cell text, and tests availability itself.
int DailyLineups::CountAvailable() const {
  int count = 0;
  for (const DailyGridRow& row : view_.rows) {
    const PlayerRecord& p = SidePlayer(s_, side_, row.slot);
    if (TodayCell(row.slot) == "X" && p.InactiveStatus != PlayerRecord::kInactive &&
        PassesAvailability(p, seasonMonth_, day_))
      ++count;
  }
  return count;
}

// Counts the team's games on which he is neither marked out nor outside his availability: of 82
// games, 3 marked and 10 others outside the window leave 69. InactiveStatus plays no part.
int DailyLineups::TotActive(int slot) const {
  const PlayerRecord& p = SidePlayer(s_, side_, slot);
  const DailyRecord& daily = Daily(slot);
  int count = 0;
  for (int g : TeamGames()) {
    const ScheduleGameRecord& game = s_.league.ScheduleTable[static_cast<std::size_t>(g)];
    const int seasonMonth = SeasonMonthOf(game.Month);
    if (!daily.HasDate(seasonMonth * 100 + game.Day) && PassesAvailability(p, seasonMonth, game.Day)) ++count;
  }
  return count;
}

const DailyLineupsView& DailyLineups::Display(int calendarMonth, int day) {
  month_ = calendarMonth;
  day_ = day;
  seasonMonth_ = SeasonMonthOf(calendarMonth);
  date_ = seasonMonth_ * 100 + day;
  // The session's game date moves along with the calendar, so merely selecting a date changes
  // session state.
  s_.game.GameMonth = static_cast<std::int16_t>(month_);
  s_.game.GameDay = static_cast<std::int16_t>(day_);
  s_.game.SeasonMonth = static_cast<std::int16_t>(seasonMonth_);

  view_ = {};
  view_.caption = Trim(TeamOf(s_, team_).City) + " Daily Lineups";
  if (IsTeamNumber(s_, team_)) {
    auto& gm = s_.league.GamePlans[static_cast<std::size_t>(team_)].ComputerGm;
    // Brings a larger stored value down to 1 in the game plan itself, not just in the view.
    if (gm > 1) gm = 1;
    view_.computerGm = gm == 1;
  }

  std::string opponent = "Opponent: NONE";
  // The loop runs on after a match, so with two games on one date the later one in the schedule
  // names the opponent.
  for (int g : TeamGames()) {
    const ScheduleGameRecord& game = s_.league.ScheduleTable[static_cast<std::size_t>(g)];
    if (game.Month != month_ || game.Day != day_) continue;
    const int other = game.Teams[0] == team_ ? game.Teams[1] : game.Teams[0];
    opponent = "Opponent: " + Trim(TeamOf(s_, other).City);
  }
  view_.opponent = " " + opponent + " ";

  // Most real-season games first, by the exchange sort the players know the order by: equal
  // counts do not keep their slot order.
  std::vector<int> slots = ListedSlots();
  auto games = [&](int slot) { return SidePlayer(s_, side_, slot).Stats[0].Games; };
  // With slots 1, 2, 3 and 10, 10, 20 games, the first pass swaps slots 1 and 3 and the result is
  // 3, 2, 1. A stable sort would give 3, 1, 2, so replacing the loops changes the order shown.
  for (std::size_t i = 0; i < slots.size(); ++i)
    for (std::size_t j = i; j < slots.size(); ++j)
      if (games(slots[j]) > games(slots[i])) std::swap(slots[i], slots[j]);

  const std::string dateText = MonthName(seasonMonth_) + " " + std::to_string(day_);
  for (int slot : slots) {
    const PlayerRecord& p = SidePlayer(s_, side_, slot);
    DailyGridRow row;
    row.slot = slot;
    row.cells[0] = TodayCell(slot);
    row.cells[1] = PositionText(s_, p);
    row.cells[2] = Trim(p.LastName) + ", " + Trim(p.FirstName);
    row.cells[3] = std::to_string(p.Stats[0].Games);
    row.cells[4] = std::to_string(TotActive(slot));
    if (p.InactiveStatus == PlayerRecord::kInactive) row.cells[5] = "Inactive";
    // Comes after the "Inactive" text because it replaces it. The dashes put in the first cell are
    // also what Click recognizes as a refusal.
    if (!PassesAvailability(p, seasonMonth_, day_)) {
      row.cells[5] = "Not available on " + dateText;
      row.cells[0] = kNotAvailableMark;
    }
    // Filled in step with rows, since InactivatePlayer and ActivatePlayer use the list item as an
    // index into view_.rows.
    view_.playerItems.push_back(Trim(p.LastName) + "," + Trim(p.FirstName) + " " + row.cells[1]);
    view_.rows.push_back(std::move(row));
  }
  // Has to follow the loop: CountAvailable reads the rows built there.
  view_.available = "Available: " + std::to_string(CountAvailable());
  view_.activeDateCaption = "All Active - " + dateText;
  view_.inactiveDateCaption = "All Inactive - " + dateText;
  return view_;
}

DailyCellClick DailyLineups::Click(int row, int column) {
  // Row 0 is the header and the players start at 1, hence the row - 1 below. Before the first
  // Display there are no rows and every click gives None.
  if (row < 1 || row > static_cast<int>(view_.rows.size())) return {};
  DailyGridRow& cellRow = view_.rows[static_cast<std::size_t>(row - 1)];
  // Stands ahead of the availability test, so the card opens for an unavailable player too.
  if (column == 2) return {DailyCellClick::Kind::OpenCard, cellRow.slot, {}};
  if (column != 0) return {};
  const PlayerRecord& p = SidePlayer(s_, side_, cellRow.slot);
  if (TrimView(cellRow.cells[0]).starts_with("-"))
    return {DailyCellClick::Kind::Refused, cellRow.slot, Trim(p.LastName) + " is not available for this day!"};
  DailyRecord& daily = Daily(cellRow.slot);
  if (cellRow.cells[0] == "X") {
    // If the date cannot be added, the cell stays "X" and the click reports None.
    if (!daily.AddDate(date_)) return {};
  } else {
    daily.RemoveDate(date_);
  }
  cellRow.cells[0] = TodayCell(cellRow.slot);
  view_.available = "Available: " + std::to_string(CountAvailable());
  return {DailyCellClick::Kind::Changed, cellRow.slot, {}};
}

void DailyLineups::AllActiveDate() {
  for (int slot : ListedSlots()) Daily(slot).RemoveDate(date_);
  Display(month_, day_);
}

void DailyLineups::AllInactiveDate() {
  for (int slot : ListedSlots()) Daily(slot).AddDate(date_);
  Display(month_, day_);
}

void DailyLineups::AllActiveSeason() {
  for (int slot : ListedSlots()) Daily(slot).ClearDates();
  Display(month_, day_);
}

// Adds to the dates already stored. When an addition fails it stops, and the games later in the
// schedule stay unmarked.
void DailyLineups::AddSeasonDates(int slot) {
  DailyRecord& daily = Daily(slot);
  for (int g : TeamGames()) {
    const ScheduleGameRecord& game = s_.league.ScheduleTable[static_cast<std::size_t>(g)];
    if (!daily.AddDate(DailyDateCode(game.Month, game.Day))) break;  // his 100 entries are used
  }
}

void DailyLineups::AllInactiveSeason() {
  const std::vector<int> slots = ListedSlots();
  // Emptying the lists first leaves their full room for the team's game dates; dates marked
  // earlier would otherwise use up entries.
  for (int slot : slots) Daily(slot).ClearDates();
  for (int slot : slots) AddSeasonDates(slot);
  Display(month_, day_);
}

// item counts from 0, unlike the row of Click: item 0 is grid row 1. An index outside the rows
// changes nothing.
void DailyLineups::InactivatePlayer(int item) {
  if (item < 0 || item >= static_cast<int>(view_.rows.size())) return;
  AddSeasonDates(view_.rows[static_cast<std::size_t>(item)].slot);
  Display(month_, day_);
}

void DailyLineups::ActivatePlayer(int item) {
  if (item < 0 || item >= static_cast<int>(view_.rows.size())) return;
  Daily(view_.rows[static_cast<std::size_t>(item)].slot).ClearDates();
  Display(month_, day_);
}

// Writes the game plan only; view_.computerGm takes the new value at the next Display.
void DailyLineups::SetComputerGm(bool on) {
  if (IsTeamNumber(s_, team_)) s_.league.GamePlans[static_cast<std::size_t>(team_)].ComputerGm = on ? 1 : 0;
}

void DailyLineups::StoreUseDailyLineups(bool on) {
  if (IsTeamNumber(s_, team_)) s_.league.GamePlans[static_cast<std::size_t>(team_)].UseDailyLineups = on ? 1 : 0;
}

}  // namespace zo
