/*
 * Marks games of the schedule for a run and decides which marked game comes next. An entry's state
 * is the first letter of its Status: the select and deselect functions all go through one helper
 * that turns 'U' into 'N' or back and returns how many entries changed. The next game can be
 * chosen straight from the league's table, or from a chooser that copies the dates and teams it
 * needs once and then makes the same choice in one pass. Entries handed out by the chooser have to
 * be taken from it, because it does not see later changes of Status.
 */
#include "season/SeasonSelection.h"

#include <algorithm>
#include <limits>

#include "season/GamesLists.h"
#include "data/DailyRecord.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Schedule.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The keys of a taken entry: above every key a choice takes and every key a TBD check compares.
constexpr int kTakenKey = std::numeric_limits<int>::max();

// Entries 1..ScheduleCount that the table really holds.
int Last(const League& league) {
  // Entry 0 of the table is not a game, so a table of 201 records holds entries 1 to 200, and a
  // ScheduleCount of 300 is cut to 200. An empty table gives -1, and loops that start at 1 then do
  // nothing.
  const int held = static_cast<int>(league.ScheduleTable.size()) - 1;
  return league.ScheduleCount < held ? league.ScheduleCount : held;
}

// An entry whose status is not `from` is left alone even when the rule fits it, so repeating a
// command returns 0 and entries in other states are never reopened.
template <class Rule>
int Mark(League& league, char from, char to, Rule rule) {
  int changed = 0;
  for (int i = 1; i <= Last(league); ++i) {
    ScheduleGameRecord& e = league.ScheduleTable[At(i)];
    if (StatusOf(e) != from || !rule(e)) continue;
    e.Status = std::string(1, to);
    ++changed;
  }
  return changed;
}

bool OnDate(const ScheduleGameRecord& e, int month, int day) { return e.Month == month && e.Day == day; }

bool HasTeam(const ScheduleGameRecord& e, int team) { return e.Teams[0] == team || e.Teams[1] == team; }

std::string DayText(int day) { return Str(day); }  // with its leading blank: " 5"

}  // namespace

int SeasonKey(int month, int day) { return SeasonDate(month, day); }

int RunKey(const League& league, int month, int day) {
  // With both flags set the key follows the calendar year: January 5 gives 105 and sorts before
  // August 30, 830. GameChooser's constructor repeats this formula, so a change here has to be
  // made there too.
  if (league.ScheduleHasAugust == 1 && league.ScheduleHasSeptember == 1) return 100 * month + day;
  return SeasonKey(month, day);
}

char StatusOf(const ScheduleGameRecord& entry) {
  // A blank or empty status becomes ' ', which equals neither 'U' nor 'N', so such an entry is
  // neither marked nor chosen.
  const std::string_view s = TrimView(entry.Status);
  return s.empty() ? ' ' : s.front();
}

bool ComputerGame(const ScheduleGameRecord& entry) {
  // Both sides must be "C"; one other value, blank included, makes the entry count as a human
  // game.
  return TrimView(entry.CoachTypes[0]) == "C" && TrimView(entry.CoachTypes[1]) == "C";
}

int SelectForPlayCommand(League& league, PlayCommand command, int month, int day) {
  switch (command) {
    case PlayCommand::Day:
      return Mark(league, 'U', 'N', [&](const ScheduleGameRecord& e) { return OnDate(e, month, day); });
    case PlayCommand::Through:
      // Season order, September to August, whatever months the schedule has.
      return Mark(league, 'U', 'N', [&](const ScheduleGameRecord& e) {
        const int m = e.Month;
        if (m == month) return e.Day <= day;
        const bool autumn = m >= 9 && m <= 12;
        // For October 5 this takes all of September, while October 1 to 5 was settled above;
        // January to August come later in the season and stay out.
        if (month >= 9) return autumn && m < month;
        // For January 5 this takes September to December whole, and no earlier month of the new
        // year since none is below 1. For March it adds January and February.
        return autumn || m < month;
      });
    case PlayCommand::Month:
      return Mark(league, 'U', 'N', [&](const ScheduleGameRecord& e) { return e.Month == month; });
    case PlayCommand::All:
      return Mark(league, 'U', 'N', [](const ScheduleGameRecord&) { return true; });
  }
  return 0;
}

std::string PlayCommandCaption(PlayCommand command, int month, int day) {
  const std::string& name = MonthName(month);
  const std::string shortDate = Left(name, 3) + " " + std::to_string(day);
  switch (command) {
    case PlayCommand::Day: return "Play " + shortDate;
    case PlayCommand::Through: return "Play Through " + shortDate;
    case PlayCommand::Month: return "Play " + name;
    case PlayCommand::All: return "Play All Games";
  }
  return "";
}

std::vector<std::string> SelectListTexts(int month, int day) {
  const std::string& name = MonthName(month);
  // The position of each text is the `entry` that SelectListChosen switches on, so the two must be
  // reordered together; the deselect list is tied to DeselectListChosen in the same way.
  return {name + DayText(day) + " only", "All of " + name, "Through " + name + DayText(day), "All Games"};
}

std::vector<std::string> DeselectListTexts(int month, int day) {
  const std::string& name = MonthName(month);
  return {name + DayText(day), name, "All Games"};
}

int SelectListChosen(League& league, int entry, int month, int day) {
  switch (entry) {
    case 0: return Mark(league, 'U', 'N', [&](const ScheduleGameRecord& e) { return OnDate(e, month, day); });
    case 1: return Mark(league, 'U', 'N', [&](const ScheduleGameRecord& e) { return e.Month == month; });
    // Only the shown month: unlike the Play Through button, earlier months are not touched.
    case 2: return Mark(league, 'U', 'N', [&](const ScheduleGameRecord& e) { return e.Month == month && e.Day <= day; });
    case 3: return Mark(league, 'U', 'N', [](const ScheduleGameRecord&) { return true; });
    // An entry outside the list, such as -1 for no choice, changes nothing.
    default: return 0;
  }
}

int DeselectListChosen(League& league, int entry, int month, int day) {
  switch (entry) {
    case 0: return Mark(league, 'N', 'U', [&](const ScheduleGameRecord& e) { return OnDate(e, month, day); });
    case 1: return Mark(league, 'N', 'U', [&](const ScheduleGameRecord& e) { return e.Month == month; });
    case 2: return Mark(league, 'N', 'U', [](const ScheduleGameRecord&) { return true; });
    default: return 0;
  }
}

int SelectTeamGames(League& league, int team) {
  return Mark(league, 'U', 'N', [&](const ScheduleGameRecord& e) { return HasTeam(e, team); });
}

int DeselectTeamGames(League& league, int team) {
  return Mark(league, 'N', 'U', [&](const ScheduleGameRecord& e) { return HasTeam(e, team); });
}

int DropSelections(League& league) {
  return Mark(league, 'N', 'U', [](const ScheduleGameRecord&) { return true; });
}

int SelectedCount(const League& league) {
  int n = 0;
  for (int i = 1; i <= Last(league); ++i)
    if (StatusOf(league.ScheduleTable[At(i)]) == 'N') ++n;
  return n;
}

bool AnySelected(const League& league) { return SelectedCount(league) > 0; }

// Works in up to four passes: the earliest human date, the earliest computer game up to that date,
// a fallback over both kinds, and the check for undecided teams. A human game is returned only
// through the fallback, when it lies before the computer game found or no computer game qualified.
NextGame ChooseNextGame(const League& league) {
  const int last = Last(league);
  const auto& table = league.ScheduleTable;
  // Earliest human game (run months).
  int hk = kNoGameKey;
  for (int i = 1; i <= last; ++i) {
    const ScheduleGameRecord& e = table[At(i)];
    if (StatusOf(e) != 'N' || ComputerGame(e)) continue;
    const int key = RunKey(league, e.Month, e.Day);
    if (key < hk) hk = key;
  }
  // Earliest computer game not after it.
  NextGame next;
  for (int i = 1; i <= last; ++i) {
    const ScheduleGameRecord& e = table[At(i)];
    if (StatusOf(e) != 'N' || !ComputerGame(e)) continue;
    const int key = RunKey(league, e.Month, e.Day);
    // `<=` lets computer games of the human game's own day go first, and the strict `<` keeps the
    // lower record number on a tie. With human entry 3 and computer entries 7 and 9 all on one
    // day, 7 is chosen.
    if (key <= hk && key < next.key) {
      next.key = key;
      next.index = i;
    }
  }
  // Fallback: some selected game lies earlier still.
  bool earlier = false;
  for (int i = 1; i <= last && !earlier; ++i) {
    const ScheduleGameRecord& e = table[At(i)];
    earlier = StatusOf(e) == 'N' && RunKey(league, e.Month, e.Day) < next.key;
  }
  if (earlier) {
    // The choice starts afresh by season key, human and computer games alike, so the result need
    // not be the entry that set `earlier` when run keys follow the calendar.
    next = NextGame{};
    for (int i = 1; i <= last; ++i) {
      const ScheduleGameRecord& e = table[At(i)];
      if (StatusOf(e) != 'N') continue;
      const int key = SeasonKey(e.Month, e.Day);
      if (key < next.key) {
        next.key = key;
        next.index = i;
      }
    }
  }
  if (next.index == 0) return next;
  for (int i = 1; i <= last; ++i) {
    const ScheduleGameRecord& e = table[At(i)];
    const char st = StatusOf(e);
    // The chosen game itself is included, and an unmarked 'U' entry stops the run as well as a
    // marked one. The index stays set, so callers must look at `tbdStop` before playing it.
    if ((st == 'U' || st == 'N') && (e.Teams[0] == kUndecidedTeam || e.Teams[1] == kUndecidedTeam) &&
        SeasonKey(e.Month, e.Day) <= next.key) {
      next.tbdStop = true;
      break;
    }
  }
  return next;
}

GameChooser::GameChooser(const League& league) {
  const int last = Last(league);
  // Last can be -1 for an empty table; without the max the cast would ask for an enormous
  // reservation.
  selected_.reserve(At(std::max(last, 0)));
  const bool calendarMonths = league.ScheduleHasAugust == 1 && league.ScheduleHasSeptember == 1;
  for (int i = 1; i <= last; ++i) {
    const ScheduleGameRecord& e = league.ScheduleTable[At(i)];
    const char st = StatusOf(e);
    if (st != 'N' && st != 'U') continue;
    const int seasonKey = SeasonKey(e.Month, e.Day);
    // A marked entry with an undecided team goes into both lists. Both are filled in ascending
    // record number, which the binary searches in Take and DayBatch depend on.
    if (e.Teams[0] == kUndecidedTeam || e.Teams[1] == kUndecidedTeam) undecided_.push_back({i, seasonKey});
    if (st != 'N') continue;
    const int runKey = calendarMonths ? 100 * e.Month + e.Day : seasonKey;
    selected_.push_back({i, runKey, seasonKey, e.Month, e.Day, {e.Teams[0], e.Teams[1]}, ComputerGame(e)});
  }
}

// Returns the choice with its position in `selected_`, so DayBatch can read the teams and date
// without a search. The position is -1 when nothing is chosen, so test the index before using it.
std::pair<NextGame, int> GameChooser::Choose() const {
  // One pass for every minimum ChooseNextGame takes; equal keys keep the lower record number,
  // and keys of kNoGameKey and above are never chosen, as there.
  int humanKey = kNoGameKey;
  int computerKey = kNoGameKey, computerAt = -1;
  int seasonKey = kNoGameKey, seasonAt = -1;
  int anyKey = kNoGameKey + 1;  // above every candidate the first choice can have
  for (std::size_t k = 0; k < selected_.size(); ++k) {
    const Selected& e = selected_[k];
    if (e.computer) {
      if (e.runKey < computerKey) {
        computerKey = e.runKey;
        computerAt = static_cast<int>(k);
      }
    } else if (e.runKey < humanKey) {
      humanKey = e.runKey;
    }
    if (e.runKey < anyKey) anyKey = e.runKey;
    if (e.seasonKey < seasonKey) {
      seasonKey = e.seasonKey;
      seasonAt = static_cast<int>(k);
    }
  }
  // The earliest computer game not after the earliest human game.
  NextGame next;
  int at = -1;
  if (computerAt >= 0 && computerKey <= humanKey) {
    next.key = computerKey;
    next.index = selected_[At(computerAt)].index;
    at = computerAt;
  }
  // Fallback: some selected game lies earlier still.
  if (anyKey < next.key) {
    next = NextGame{};
    at = seasonAt;
    if (at >= 0) {
      next.key = seasonKey;
      next.index = selected_[At(at)].index;
    }
  }
  if (next.index == 0) return {next, -1};
  for (const Undecided& u : undecided_)
    if (u.seasonKey <= next.key) {
      next.tbdStop = true;
      break;
    }
  return {next, at};
}

NextGame GameChooser::Next() const { return Choose().first; }

// Both keys are raised because the first choice goes by run key and the fallback by season key;
// raising one alone could bring the game back. The entry's undecided record is raised too, so it
// no longer stops later games. An index in neither list is ignored, and the league's Status is not
// touched.
void GameChooser::Take(int index) {
  // A taken entry stays in place with keys no choice and no check can take (moving the rest of
  // the table down cost more than a choice).
  auto s = std::lower_bound(selected_.begin(), selected_.end(), index,
                            [](const Selected& e, int i) { return e.index < i; });
  if (s != selected_.end() && s->index == index) s->runKey = s->seasonKey = kTakenKey;
  auto u = std::lower_bound(undecided_.begin(), undecided_.end(), index,
                            [](const Undecided& e, int i) { return e.index < i; });
  if (u != undecided_.end() && u->index == index) u->seasonKey = kTakenKey;
}

// Collects the games that can be played side by side with `first`, taking each from the chooser.
// It ends at the first choice that does not fit instead of looking past it, which keeps the
// chooser's order. With same-day computer games 4 (teams 1 and 2), 5 (3 and 4), 6 (2 and 5) and 7
// (6 and 7), the batch is 4 and 5: game 6 shares team 2, and 7 waits behind it.
std::vector<int> GameChooser::DayBatch(const NextGame& first) {
  std::vector<int> batch{first.index};
  auto f = std::lower_bound(selected_.begin(), selected_.end(), first.index,
                            [](const Selected& e, int i) { return e.index < i; });
  if (f == selected_.end() || f->index != first.index) return batch;
  const int month = f->month, day = f->day;
  std::vector<int> teams{f->teams[0], f->teams[1]};
  for (;;) {
    // Taking the last game must come before choosing, or the same game would be chosen again. It
    // also means that on leaving the loop every game of the batch is taken, while the one that
    // ended it remains for the next call of Next.
    Take(batch.back());
    const auto [more, at] = Choose();
    // A stop for undecided teams only closes the batch here; the game is left in place, so the
    // next choice reports the stop itself.
    if (more.index == 0 || more.tbdStop) break;
    const Selected& e = selected_[At(at)];
    if (!e.computer || e.month != month || e.day != day) break;
    if (std::find(teams.begin(), teams.end(), e.teams[0]) != teams.end() ||
        std::find(teams.begin(), teams.end(), e.teams[1]) != teams.end())
      break;
    batch.push_back(more.index);
    teams.push_back(e.teams[0]);
    teams.push_back(e.teams[1]);
  }
  return batch;
}

}  // namespace zo
