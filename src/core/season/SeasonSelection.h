#pragma once
// Which scheduled games a season run plays, and in what order. The selection lives in the
// schedule itself: an entry's status "N" means selected, "U" unplayed and not selected, "P"
// played, "D" deleted. The commands here only move entries between "U" and "N"; none writes the
// schedule file (the run's Pause, Cancel and Exit save it).
//
// Dates order by a key of 100 x month + day: in season months (September 1 .. August 12), or
// in calendar months when the schedule has games in both August and September ("run months").
#include <string>
#include <utility>
#include <vector>

namespace zo {

struct League;
struct ScheduleGameRecord;

inline constexpr int kNoGameKey = 1232;  // above every real date: no game found
inline constexpr int kUndecidedTeam = 999;

// The date key of a game: season months, or the run's months (calendar months when the
// schedule holds both August and September games).
int SeasonKey(int month, int day);
int RunKey(const League& league, int month, int day);

// The entry's status letter, blanks ignored.
char StatusOf(const ScheduleGameRecord& entry);

// ---- the play commands of the run: "Play Day", "Play Through", "Play Month", "Play All Games" ----
enum class PlayCommand { Day = 1, Through = 2, Month = 3, All = 4 };
// Marks "U" entries "N" by the command's rule for the shown date (calendar month, day).
// "Play Through" takes every earlier month of the season too. Returns the entries marked.
int SelectForPlayCommand(League& league, PlayCommand command, int month, int day);
// The captions of the date-bound play buttons 1..3 for the shown date ("Play Jan 5",
// "Play Through Jan 5", "Play January"); 4 is "Play All Games".
std::string PlayCommandCaption(PlayCommand command, int month, int day);

// ---- the Select and Deselect lists of the shown date ----
// Select: 0 "<Month> <day> only", 1 "All of <Month>", 2 "Through <Month> <day>" (that month
// only), 3 "All Games". Deselect: 0 "<Month> <day>", 1 "<Month>", 2 "All Games".
std::vector<std::string> SelectListTexts(int month, int day);
std::vector<std::string> DeselectListTexts(int month, int day);
int SelectListChosen(League& league, int entry, int month, int day);
int DeselectListChosen(League& league, int entry, int month, int day);
// Every "U" (or "N") game of one team, on either side, on every date.
int SelectTeamGames(League& league, int team);
int DeselectTeamGames(League& league, int team);

// Every "N" entry back to "U" (Pause, Cancel, Exit, the TBD stop). Returns how many.
int DropSelections(League& league);
bool AnySelected(const League& league);
int SelectedCount(const League& league);

// ---- the chooser ----
struct NextGame {
  int index = 0;            // the schedule entry to play; 0: nothing selected is left
  int key = kNoGameKey;     // its key (season months when the fallback chose it)
  bool tbdStop = false;     // a game with an undecided team lies on or before it: stop the run
};
// The next selected game: the earliest computer-versus-computer game not after the earliest
// human game (so a computer game on a human game's day comes first); when some selected game
// is earlier still, the earliest selected game in season months whatever its coaches. Equal
// keys go to the lower record number. Then the TBD check: an unplayed ("U" or "N") game with
// team 999 and a season key not above the chosen key stops the run.
NextGame ChooseNextGame(const League& league);

// The chooser of a run's day: the facts `ChooseNextGame` reads of each entry (status, coaches,
// both keys, an undecided team) taken once, so the day's successive choices need not read the
// whole table again for each game. It gives what `ChooseNextGame` gives while the schedule
// stands as it was when the chooser was made, with every taken entry left out as if it were
// marked "Q" (neither selected nor unplayed).
class GameChooser {
 public:
  explicit GameChooser(const League& league);
  NextGame Next() const;
  // Leaves the entry out of every later choice.
  void Take(int index);
  // The day's games that share no team, in the chooser's order: `first` (a computer game that
  // `Next` has just given, not taken yet), then each next choice while it is a computer game
  // of the same date with two teams not yet in the batch and no undecided game stops the run.
  // The batch's games are taken.
  std::vector<int> DayBatch(const NextGame& first);

 private:
  struct Selected {
    int index;
    int runKey;
    int seasonKey;
    int month, day;
    int teams[2];
    bool computer;
  };
  struct Undecided {
    int index;
    int seasonKey;
  };
  // The choice and where it lies in `selected_` (-1: none).
  std::pair<NextGame, int> Choose() const;
  std::vector<Selected> selected_;    // "N" entries, in record order
  std::vector<Undecided> undecided_;  // "U" or "N" entries with team 999, in record order
};

// Whether both coaches of an entry are the computer.
bool ComputerGame(const ScheduleGameRecord& entry);

}  // namespace zo
