#pragma once
// The computer schedule generator: pairs the league's teams into a season of games on numbered
// date slots, turns the slots into dates, shuffles teams within divisions and dates, fills the
// schedule table and reports the result. The generator window only collects the settings; a new
// league calls it without a window.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Schedule.h"
#include "data/ScheduleCalendar.h"

namespace zo {

struct League;
class RandomSource;

struct ScheduleGeneratorSettings {
  int GamesPerTeam = 82;              // g: even, 10..98
  int DivisionGames = 4;              // d: 0 or even, 2..20
  double MaxVersusNonDivisional = 2;  // m: preferred most games against one team of another division
  int StartMonthIndex = 1;            // 0 September .. 11 August (the window's month list)
  int StartDayIndex = 29;             // 0 = day 1 (the window's day list)
  // A new league being created: the table is filled, nothing is written and nothing shown.
  bool CreatingBlankLeague = false;
};

// The window's defaults for a new league: 82 games, 2 divisional games per opponent, 2 at most
// against each other team, starting 30 October.
ScheduleGeneratorSettings NewLeagueScheduleSettings();

struct GeneratedSchedule {
  // When not empty the run was refused with this message and nothing changed.
  std::string Refusal;
  int LeagueTeams = 0;
  int Attempts = 0;
  int Starts = 0;           // pairings begun over the run, restarts included
  int BalanceMargin = 0;    // U: 2 when the divisions differ in size or there is only one
  int DivisionsInUse = 0;
  bool ExtraGames = false;  // games against teams of any division were added
  int Shortfall = 0;        // league teams x g / 2 less the games made, when above 0
  // The report shown to the user; its lines are separated by a carriage return ("\r").
  std::string Report;
  // Notes of the save and the reload (a damaged date, a full table).
  ScheduleNotes Notes;
};

// A text box's number as the window reads g and d: the leading number, rounded half to even;
// 0 when there is none, and -1 when it does not fit a 16-bit whole number (so it is refused).
int ReadScheduleSetting(std::string_view text);

// The calendar of the date slots 1..g + 10 (element 0 unused) for a start taken from the
// window's month and day lists. A start past the month's end becomes its last day; February has
// 28 days. Slots lie 2 days apart, 3 when g is below 50.
std::vector<CalendarDate> ScheduleSlotDates(int gamesPerTeam, int startMonthIndex, int startDayIndex);

// The report of a run: "Schedule complete!", or "Schedule Missing n Games!" when the games made
// fall short of league teams x g / 2; then, each after a carriage return, "Additional divisional
// games were added to the schedule." when extra games were added in a league of two or more
// divisions, and "Unbalanced League." when the balance margin is above 0.
std::string ScheduleReport(int leagueTeams, int gamesPerTeam, int gamesMade, bool extraGames, int divisionsInUse,
                           int balanceMargin);

// The season year a new schedule's games carry: the league year of team record 1, else the
// loaded schedule's year.
int LeagueSeasonYear(const League& league);

// One run of the generator an attempt at a time, so that a window can show each try and stay
// live between them. The constructor checks the settings (a refusal leaves the run done and
// the league untouched but for its division tables); `NextAttempt` makes one pairing attempt;
// `Finish` makes any attempts left and turns the last one's games into the schedule, which is
// the only change of the schedule (a run dropped before it changes none).
class ScheduleGeneratorRun {
 public:
  ScheduleGeneratorRun(League& league, const ScheduleGeneratorSettings& settings, RandomSource& rng,
                       ScheduleFileWriter write = WriteScheduleFileDirect);
  ~ScheduleGeneratorRun();
  ScheduleGeneratorRun(const ScheduleGeneratorRun&) = delete;
  ScheduleGeneratorRun& operator=(const ScheduleGeneratorRun&) = delete;

  const std::string& Refusal() const;
  // Refused, or the attempt whose games are final made.
  bool Done() const;
  int Attempts() const;
  void NextAttempt();
  // Throws FileError when the save or the reload fails.
  GeneratedSchedule Finish();

 private:
  struct State;
  std::unique_ptr<State> st_;
};

// Runs the generator. Refuses (with `Refusal` set and the league untouched) fewer than two
// league teams, a g or d out of range, and a season of more games than the schedule holds.
// Otherwise it rebuilds the division tables of `league.Structure`, replaces `ScheduleTable` with
// the new games (in the order they were made, stamped with the league's season year, which also
// becomes `ScheduleYear`) and, unless a new league is being created, saves the schedule file and
// reads it back. Throws FileError when the save or the reload fails.
GeneratedSchedule GenerateSchedule(League& league, const ScheduleGeneratorSettings& settings, RandomSource& rng,
                                   const ScheduleFileWriter& write = WriteScheduleFileDirect);

}  // namespace zo
