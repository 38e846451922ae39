#pragma once
// The box record of the game in memory, and the box files.
//
// `FillGameBox` copies the state and statistics of the current game, and the text of the last
// report, into the session's one box record; `ApplyGameBox` puts a record back into the game,
// as much of it as the caller's mode asks for. `SaveGameBox` and `LoadGameBox` add the file:
// record 1 of a file in the league folder (the game's `BoxFileName` unless one is given).
//
// The box record in memory is never cleared whole: a save sets the fields it owns and keeps
// every other byte (the reserved ones, the side-0 elements, the stat-line fields it does not
// copy); text lines past the new report and scoring-log entries past its count are emptied, so
// no earlier game's show through. A load replaces it whole.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameBoxRecord.h"
#include "session/BoxFileState.h"

namespace zo {

struct Session;

// Who reads a box, and so how much of it comes back into the game.
enum class BoxLoadMode {
  // The box views (recent and top games, box lists and grids, recaps, web pages), the game
  // logs and the player card's game log: the record itself, the inactive flags of blocks 1
  // and 2 and, while no game is being played, the scoring log. The game and the season lines
  // of the loaded rosters stay as they are.
  View,
  ViewOnly,
  LogView,
  // A saved game in progress: the whole state of the game (the current-game lines of the
  // players in blocks 1 and 2 included); season values stay as loaded.
  Resume,
  // An exported game taken into the league: the game state, and the box's player lines added
  // into the replay-season lines of the players in blocks 1 and 2.
  Import,
};

// When and by which build a record is written.
struct BoxSaveStamp {
  std::string Date;            // the computer's date, "MM-DD-YYYY"
  std::string ProgramVersion;  // "2025 Edition 12-9-2025": edition, minor-revision-major
};

// Today's date and this build.
BoxSaveStamp CurrentBoxSaveStamp(const Session& s);

// Copies the game into `box` (the writer's steps, in order). `reportText` is the report file's
// bytes: from 100 bytes on its lines become the record's text (at most 65 lines of 85
// characters; from the 65th on, the 65th holds the last); a time at one position above 32000 is
// stored as 32000, the game's own count kept. Changes the game too: each roster player's
// current-game minutes are set from his playing time (half a minute or more counts, and a
// minute played counts a game), and current-game shot counts above 100 or below 0 are reset. A value too big for its field is
// stored as the largest it holds and noted in `notes`.
void FillGameBox(Session& s, GameBoxRecord& box, std::string_view reportText, const BoxSaveStamp& stamp,
                 std::vector<std::string>& notes);

// Puts the session's box record (`s.box.GameBox`) back into the game by `mode`. A damaged
// record is refused for Resume and Import (see CheckGameBoxForRestore): the game is left alone.
// Returns the refusal, or "".
std::string ApplyGameBox(Session& s, BoxLoadMode mode);

// Why a record cannot be put back into a game (a side, slot, position or team number outside
// what the game holds), or "" when it can.
std::string CheckGameBoxForRestore(const GameBoxRecord& box);

// A box file's path and its new bytes.
struct BoxFileWrite {
  std::filesystem::path Path;
  std::vector<std::uint8_t> Bytes;
  std::string Problem;  // why there is nothing to write; empty when there is
};

// The save without the write: reads the report file, fills the box record from the game and
// gives the whole new file (record 1, then whatever the old file held after it), so a league
// commit can write it together with the game's other files. Nothing changes when there is a
// problem (no league folder, a name that is no plain file name, an unreadable file).
BoxFileWrite BuildGameBoxFile(Session& s, std::string_view boxFileName, const BoxSaveStamp& stamp);

struct BoxSaveResult {
  bool Saved = false;
  std::filesystem::path Path;
  std::string Message;  // why nothing was written
};

// Writes the box of the game into `boxFileName` (default: the game's `BoxFileName`) in the
// league folder, through a temporary file and a rename: a failed write leaves the old file
// whole. A failure is noted in the session's box log and returned.
BoxSaveResult SaveGameBox(Session& s);
BoxSaveResult SaveGameBox(Session& s, std::string_view boxFileName, const BoxSaveStamp& stamp);

struct BoxLoadResult {
  bool Loaded = false;
  std::string Message;  // why the box was not read, or not put back into the game
};

// Reads record 1 of `boxFileName` (default: the game's `BoxFileName`) in the league folder
// into the session's box record and puts it back into the game by `mode`. A missing file is
// refused and changes nothing; a short one reads as zeros past its end. A view read outside a
// game also makes `boxFileName` the game's `BoxFileName`, the name of the box on screen.
BoxLoadResult LoadGameBox(Session& s, BoxLoadMode mode);
BoxLoadResult LoadGameBox(Session& s, std::string_view boxFileName, BoxLoadMode mode);

}  // namespace zo
