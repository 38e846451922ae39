#pragma once
// The post-game update: a finished game turned into league data, once, right after the final
// buzzer (`ProcessGameResults`, the engine service the game clock's end-of-game step runs).
//
// Compute first, write last. The steps change the session's tables (the two team records, the
// two roster blocks, the schedule entry, the results table, the records book) and hand every
// file they would write to one league commit (data/LeagueCommit.h): the team saves, the
// schedule, the results record, the box file, the report file, the buffered ticker, the
// highlight and injury logs, the records books. The commit is made last, so after a stop at any
// moment the league's files hold all of the game or none of it. When the commit fails before
// its mark, the session's tables are put back as they were before the update, so nothing is
// counted in memory that the files do not hold.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/RecordsBook.h"
#include "data/RosterBlock.h"
#include "data/TeamRecord.h"
#include "rosters/TeamSave.h"
#include "session/Game.h"
#include "season/GameBox.h"
#include "data/Schedule.h"

namespace zo {

struct Session;

// What the update writes besides the team saves and whole files, and what it has to tell.
struct PostGameWork {
  explicit PostGameWork(LeagueCommit& c) : commit(c) {}
  LeagueCommit& commit;
  // Lines for ZoHighlights.txt and ZoInjuryHistory, as they go on file (Windows-1252, CR LF).
  std::string highlightBytes;
  std::string injuryBytes;
  // Counters held at the limit of their field, steps that wrote nothing and why.
  std::vector<std::string> notes;
  // The game's results record (SCORES) and its record number, for league games.
  ScheduleGameRecord result;
  int resultNumber = 0;
  // The records-book records (slot numbers) the book steps entered a record in: only these are
  // encoded and written, rather than the whole book every game.
  std::vector<long long> changedBookRecords;
  // Of those, each entering that changed only the entries' values, not their texts (a record
  // listed here as often as above has only its values written).
  std::vector<long long> bookValueChanges;
  // True while the book steps run right after the update set the book's category names to the
  // categories' own (`SetRecordCategoryNames`), which the steps then need not compare again.
  bool bookNamesOwn = false;
  // The records books written (true: the all-time one), by their names in the commit: once the
  // commit is made their tables are known to hold the files' bytes.
  std::vector<std::pair<bool, std::string>> booksWritten;
  // The computer's date the results record is saved under ("MM-DD-YYYY").
  std::string savedDate;
  // Schedule entries the schedule step took out of the selection ("N" to "U"), put back when
  // the commit fails.
  std::vector<int> releasedSelections;
  // PostGameOptions::film, savedGames.
  LeagueCommit::MadeFile* film = nullptr;
  const std::vector<std::string>* savedGames = nullptr;
};

// The steps of other parts that the update runs in its order. An empty entry is passed over.
struct PostGameSteps {
  using Step = std::function<void(Session&, PostGameWork&)>;
  Step PowerRatings;         // league data, before the film: both teams' power ratings
  Step GameFilm;             // the film file of the game (into the commit)
  Step Standings;            // winner, loser and the standings counters of both teams
  Step UpdatePlayerRecords;  // the records book loaded in `League::RecordsBook`
  Step UpdateTeamRecords;
  Step ScheduleEntry;        // the schedule entry at `ScheduleIndex`, before the schedule is saved
  Step ResultsRecord;        // `PostGameWork::result`, before it is written
  Step PlayoffSeries;        // the series of a playoff game (into the commit)
  Step LeaderBoards;
  Step Top40Performances;
};

// A league game's own part of the update, the steps that read and write only the game, its two
// roster blocks and its two teams (which play no other game that day), run on the thread that
// played it (`RunGameLocalSteps`): the game notes, the team game totals and counters, the
// last-game summary, the team rebounds and points by period, the injury log and expiry, the
// players' season figures, the rotation plans, and the team saves' encoding. The session's
// blocks and teams then hold the counted figures; what the steps handed the update is kept
// here, with the figures as they were before, which a failed update puts back.
struct PostGameLocal {
  bool built = false;
  // Before the steps: blocks 1 and 2, the two teams (by side), the game's team lines and texts.
  std::array<RosterBlock, 2> rosters;
  std::array<TeamRecord, 3> teams;
  std::array<TeamGameLine, 3> teamLines;
  std::array<std::string, 3> winLossTexts;
  bool teamTotalsPosted = false, mvpCredited = false, importedTotals = false;
  std::int16_t mvpSlot = 0;
  // PostGameWork::highlightBytes (the game's own highlights first) and injuryBytes.
  std::string highlightBytes, injuryBytes;
  // The steps' notes, in the update's order: those before its power ratings and film, those
  // before its standings, and the rotation plans' (after its records books).
  std::array<std::vector<std::string>, 3> notes;
  // Both teams' records, encoded after the steps (by side).
  std::array<TeamSaveBytes, 3> saves;
};

struct PostGameOptions {
  PostGameSteps steps;
  CommitOptions commit;
  // The computer's date of the box score title and the box file ("MM-DD-YYYY"); empty: today.
  BoxSaveStamp stamp;
  // A caller's commit that gathers several games (a season run's day): the update adds its
  // writes there and the caller commits. A failed update may leave part of its writes in it, so
  // the caller then drops the whole commit.
  LeagueCommit* sharedCommit = nullptr;
  // With a shared commit: the caller saves the schedule into it once, after its last game
  // (`SaveScheduleInto`), rather than each game writing the whole file again.
  bool scheduleSavedByCaller = false;
  // The game's film file as `FilmFileBytes` gives it, kept as the game's frames and made when
  // the commit writes it (`MadeGameFilm`: a season run keeps it so, on the thread that played
  // the game); the film step takes it over. Null: built there.
  LeagueCommit::MadeFile* film = nullptr;
  // The box score text as `ReportFileBytes(BoxScoreLines(s, stamp.Date))` gave it right after
  // the final buzzer, on the thread that played the game (a season run, for a game that is no
  // playoff or championship game: the text reads only the game, its rosters and its two teams,
  // and its game MVP is credited there); the update takes it over in place of its own box score
  // step. Null: the update builds it.
  std::string* reportBytes = nullptr;
  // The saved games among the league folder's files (`SavedGamesAmong`), listed once by a caller
  // whose games cannot add any (a season run's day: the listing of its commit). Null: listed
  // from the commit's reading of the folder.
  const std::vector<std::string>* savedGames = nullptr;
  // The game's own steps, run where it was played (`RunGameLocalSteps`; with `reportBytes`,
  // built with them): the update runs only the league's steps and takes the rest from here.
  // Null or not run: the update runs every step.
  PostGameLocal* local = nullptr;
};

struct PostGameResult {
  enum class Status {
    Committed,     // the game's files are written
    NothingToDo,   // no game to count (not over, or its schedule entry already played)
    Failed,        // nothing written, nothing counted; `message` says why
    Pending,       // counted and journalled; the writes finish when the league is next opened
  };
  Status status = Status::Committed;
  std::string message;
  std::vector<std::string> notes;
};

// The update with the steps built so far. A failure is noted in the session's box log.
void ProcessGameResults(Session& s);
// The same with the caller's steps, commit options and date. `CommitInterrupted` (the fault
// injection of the tests) passes through, leaving the session as the stop found it.
PostGameResult ProcessGameResults(Session& s, const PostGameOptions& options);

// The steps of a game's update.
PostGameSteps DefaultPostGameSteps();

// Runs the game's own steps (PostGameLocal) on `s`, the session the game was played on, once
// its box score text is built, for a league game of the schedule that is no playoff or
// championship game and not counted before; `local.built` tells whether they ran. The update
// given `local` must then count the game on a session that holds these blocks and teams, with
// the two teams' other figures as they were here.
void RunGameLocalSteps(Session& s, PostGameLocal& local);

// The schedule file (and its copy and tables) as the update saves it, into a commit; the
// notes of the save. Files that keep their length get only their changed bytes, in place.
std::vector<std::string> SaveScheduleInto(Session& s, LeagueCommit& commit);

// ---- the update's own steps, in the order it runs them ----

// Highlight lines: the date part ("Nov 12 "), the team and name part (" NY Smith"), and one
// line of the highlight log for a text (quotes become apostrophes so the quoted readers keep
// the line whole).
std::string HighlightDateText(const Session& s);
std::string HighlightSubjectText(const Session& s, int side, int slot);
std::string HighlightLogLine(std::string_view text);

// A highlight of a league game (a buzzer beater, told by the narration): kept with the game
// and written to the highlight log by the game's results commit. Exhibitions keep none. Not
// built yet: the scheduled-games window's highlight grid.
void AddHighlight(Session& s, std::string_view text);

// Game notes: suspensions counted down, won and lost while playing, the notable lines.
void GameNotesPass(Session& s, PostGameWork& work);
// Each player's last-game points, rebounds, assists and opponent (league games).
void UpdateLastGameSummary(Session& s, PostGameWork& work);
// The team game totals, team turnovers, opponents' shots, highs and lows (steps 1 to 4).
void TeamGameTotalsAndCounters(Session& s, PostGameWork& work);
// A side's season team rebounds and points by period (step 5).
void TeamReboundsAndPeriods(Session& s, int side, PostGameWork& work);
// A playoff series' first game clears the series lines of both blocks.
void ClearSeriesAtSeriesStart(Session& s);
// The injury log line and the injury expiry of one player who played.
void InjuryLogAndExpiry(Session& s, int side, int slot, PostGameWork& work);
// One player's game into his season figures.
void AddPlayerSeasonStatistics(Session& s, int side, int slot, PostGameWork& work);
// Every player's rotation plan from the game.
void CopyRotationPlans(Session& s, PostGameWork& work);

// ---- parts of the steps that the import of an exported game runs too ----

// One player's home (side 2) or road (side 1) split of the game line `game`: the split's game
// line set from it, the season split gaining the game, a start and its fifteen figures.
void AddHomeOrRoadSplit(PlayerRecord& p, int side, const StatLine& game, bool fouledOut, PostGameWork& work);
// One player's single-game highs (HighStats[1], and the points high) raised to the game line
// `game` where it beats them.
void RaiseGameHighs(PlayerRecord& p, const StatLine& game, PostGameWork& work);
// One player's game into his playoff-series totals.
void AddGameToSeriesTotals(PlayerRecord& p, const StatLine& game, bool fouledOut, PostGameWork& work);
// Both teams' single-game highs and lows, own and opponents', from the sides' scores and team
// game totals.
void RaiseTeamGameHighsAndLows(Session& s, PostGameWork& work);
// The injury log's line of a player who played and left injured (ZoInjuryHistory, CR LF).
std::string InjuryLogLine(const Session& s, int side, int slot);
// The league's records book and, when the league takes part, the all-time one, through the
// book steps of `steps`, into the commit.
void UpdateRecordsBooks(Session& s, const PostGameSteps& steps, PostGameWork& work);

// A file a step reads and writes back (ZoLeaders, ZoTop40), as the commit will leave it: the
// bytes kept from the day's game before when the commit has written nothing to the file since,
// else read through the commit into `kept`.
const std::string& PlannedThroughKept(LeagueCommit& commit, std::string_view file, PlannedFileKept& kept);
// The step's new bytes `now` over those `PlannedThroughKept` gave, into the commit (only the
// bytes that changed), and kept for the next game of the commit.
void WriteChangesKept(LeagueCommit& commit, std::string_view file, PlannedFileKept& kept,
                      const std::vector<std::uint8_t>& now);

// The note of a counter held at its limit: out of line, so the thousands of counters a game
// counts (the rotation plans alone are 6,000 entries) add in a few instructions each.
[[gnu::cold]] [[gnu::noinline]] void NoteHeld(std::string_view what, long long held, PostGameWork& work);

// Adds `add` to a counter; a sum past the field's range is held at its limit and noted.
template <class T>
void AddHeld(T& field, long long add, std::string_view what, PostGameWork& work) {
  long long v = static_cast<long long>(field) + add;
  if (v > static_cast<long long>(std::numeric_limits<T>::max()) ||
      v < static_cast<long long>(std::numeric_limits<T>::min())) [[unlikely]] {
    v = v > 0 ? static_cast<long long>(std::numeric_limits<T>::max())
              : static_cast<long long>(std::numeric_limits<T>::min());
    NoteHeld(what, v, work);
  }
  field = static_cast<T>(v);
}
template <class T>
void SetHeld(T& field, long long value, std::string_view what, PostGameWork& work) {
  field = 0;
  AddHeld(field, value, what, work);
}

}  // namespace zo
