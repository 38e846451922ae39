#pragma once
// Begin Import of the Import Games window: every game of every marked exported-games file
// checked against this league's playoffs and schedule and, when it passes, stored as one league
// commit (the results record with its leader texts, the box file, the imported game's update
// of teams and players, both team saves, the schedule entry and the playoff series). A stop at
// any moment leaves each game wholly stored or absent; importing the file again then refuses
// the stored games as already played.
//
// A box record from a file is outside input: before anything of a game is written its texts
// must fit the slot, its teams be league teams, its schedule number lie within the schedule and
// its playoff place, months and day be in range; a game failing a test is refused with a
// message naming it and its file.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LeagueCommit.h"
#include "session/MessageKind.h"

namespace zo {

struct Session;

inline constexpr std::string_view kNothingMarkedForImport = "There are no games marked for import!";
inline constexpr std::string_view kImportComplete = "Import Complete!";
inline constexpr std::string_view kGameWillNotBeImported = "Game Will Not Be Imported!";

// The exported-games files of a folder (".ZOX" in any letter case), by name, each with the
// game count the grid shows.
struct ImportFileRow {
  std::string name;
  int games = 0;
};
std::vector<ImportFileRow> ExportedGamesFiles(const std::filesystem::path& folder);

struct ImportGameOutcome {
  enum class Status {
    Imported,
    AlreadyPlayed,  // refused: its playoff game or schedule entry counts already
    Refused,        // refused: mismatch, other teams, or a damaged record
    RestSkipped,    // a team number 0: this game and the rest of the file are skipped silently
    Failed,         // a file could not be read or written: nothing of the game is stored
  };
  Status status = Status::Failed;
  std::string message;  // the box to show (empty: none)
  std::string title;    // its title; empty: the message is the title
  MessageKind kind = MessageKind::Warning;  // a refused game warns; a game that could not be stored fails
};

// Why the record in `slot` cannot be used, or "" when it can (game `game` of `file`).
std::string DamagedExportedGame(const Session& s, std::string_view slot, std::string_view file, int game);

// One game: `slot` is its 20,000-byte record as read from file `file`, `game` its number there.
// The schedule (`ScheduleTable`) must be loaded. Throws CommitInterrupted from the commit's
// fault injection, leaving the session as the stop found it.
ImportGameOutcome ImportExportedGame(Session& s, std::string_view slot, std::string_view file, int game,
                                     const CommitOptions& options = {});

struct ImportCallbacks {
  // Before each game: the file, the game's number in it and the file's game count.
  std::function<void(const std::string& file, int game, int games)> progress;
  // Each refusal box, as the game is refused.
  std::function<void(const ImportGameOutcome&)> tell;
  // Asked before each game: true stops the run there (the games stored so far stay).
  std::function<bool()> cancelled;
};

struct ImportRunResult {
  enum class Status { NothingMarked, Completed, Stopped };
  Status status = Status::NothingMarked;
  std::vector<ImportGameOutcome> outcomes;  // every game, in order
  std::vector<std::string> deleted;         // files removed: each game imported or already played
  std::vector<std::string> kept;            // files left: a game of theirs was not stored
  std::string message;                      // "Import Complete!", with the files kept and why
};

// Begin Import over the marked files of `folder` (names, in the grid's order): the schedule is
// loaded, each file's games imported one after another, then each file whose every game was
// imported or refused as already played is deleted; the others stay and the message says so.
// The results are reloaded at the end. A game that fails to be stored stops the run: that file
// and those after it stay.
ImportRunResult ImportExportedGames(Session& s, const std::filesystem::path& folder,
                                    const std::vector<std::string>& markedFiles, const ImportCallbacks& callbacks = {},
                                    const CommitOptions& options = {});

}  // namespace zo
