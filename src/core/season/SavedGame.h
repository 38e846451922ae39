#pragma once
// A game in progress saved so that it can be resumed: three files in the league folder with
// one base name, the event file (".Ha2": the event log and the game screen's list of earlier
// plays' lines), the tally file (".Ha3": each player's playing time and points per period) and
// the box file (".HAL", the game's box record).
//
// The base name is the computer's date, the game's date, the two cities and the caller's label
// (Game::SaveGameTag): "11-20-2024 Nov-5 Aurora at Belmont" after every play, the same with
// " Previous Play" after it, and at the start of every period after the first one kept save
// "11-20-2024 Nov-5 Aurora 45 Belmont 50 Q2 1200".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/BackgroundFileWriter.h"
#include "season/GameBox.h"

namespace zo {

struct Session;
struct Game;

// A game screen that keeps the list of the earlier plays' lines lets a save carry them.
class ReplayListSource {
 public:
  virtual ~ReplayListSource() = default;
  virtual std::vector<std::string> ReplayListLines() const = 0;
};

// The label of a save at a period's start: a blank, "Q" (or "H" in a game of halves) and the
// period, a blank, the minutes left (none under a minute) and the seconds in two digits, with
// nothing between them: " Q2 1200", " Q4 07". Without tenths on the clock, a last fraction of
// a second counts as a second.
std::string PeriodSaveLabel(int gameClock, int period, int periodsPerGame, bool displayTenths);

// A save's base name, or a problem that keeps the game from being saved.
struct SavedGameName {
  std::string BaseName;
  std::string Problem;
};
// The base name for `label` (a period label when it is neither "" nor " Previous Play") on the
// computer's date `computerDate` ("MM-DD-YYYY"). Separators and control characters are taken
// out of every city and of the label first, so a name from the league files cannot point
// elsewhere.
SavedGameName SavedGameBaseName(const Session& s, std::string_view label, std::string_view computerDate);

// The texts of the event and tally files (Windows-1252, CR LF line ends).
std::string SavedGameEventText(const Game& g, const std::vector<std::string>& replayLines);
std::string SavedGameTallyText(const Game& g);

// The name of a saved game's companion file: the box file's name with its last four
// characters replaced by `ending` (".Ha2", ".Ha3").
std::string SavedGameCompanionName(std::string_view boxFileName, std::string_view ending);

struct SavedGameSaveResult {
  enum class Status {
    Saved,
    Skipped,  // no game screen shown, a simulate-to run, or an instant game: nothing written
    Failed,   // nothing written; the last save of that name stays whole
  };
  Status status = Status::Skipped;
  std::string BaseName;
  std::string Message;
};

// Saves the game in progress under the label in Game::SaveGameTag ("TIME" asks for the
// period label) and clears the label. The three files are written next to their old versions
// first and only then take their names, so a failure leaves the last save whole; it is noted
// in the session's box log. The service form takes today's date and the game screen's list of
// earlier plays (when the session's view keeps one). It is `PrepareGameInProgressSave`
// followed by `WriteGameInProgressSave`.
SavedGameSaveResult SaveGameInProgress(Session& s);
SavedGameSaveResult SaveGameInProgress(Session& s, const std::vector<std::string>& replayLines, const BoxSaveStamp& stamp);

// A save's files built but not written yet. `Result.status` is Saved when `Files` is ready to
// be written; Skipped and Failed are final (a failure is noted in the box log already).
struct PreparedGameSave {
  SavedGameSaveResult Result;
  FileSet Files;
};
// The first half of a save, everything that reads the game: the label, the name and the three
// files' complete bytes.
PreparedGameSave PrepareGameInProgressSave(Session& s);
PreparedGameSave PrepareGameInProgressSave(Session& s, const std::vector<std::string>& replayLines,
                                           const BoxSaveStamp& stamp);
// The second half, which touches only the files (any thread may run it): each file is written
// beside its old version, and only when every one was written do they take their names.
// Returns "" when saved, else why not; the last save of that name then stays whole.
std::string WriteGameInProgressSave(const FileSet& files);

// The saved games of a league folder: its files whose names contain ".HAL" in any letter case
// (temporary files of a save left by a crash, ending in "~", are not listed), by name without
// regard to letter case.
std::vector<std::string> ListSavedGames(const std::filesystem::path& leagueFolder);
// The same among the names of a folder's regular files already read.
std::vector<std::string> SavedGamesAmong(const std::vector<std::string>& files);

struct SavedGameReadResult {
  bool Read = false;
  std::string Message;  // why the saved game was not read
  std::vector<std::string> ReplayLines;  // the game screen's list of earlier plays' lines
  bool TalliesRead = false;              // false when the tally file was under 500 bytes
};

// Reads a saved game back into the session: the box file in resume mode, then the event log
// and the list of earlier plays from the event file, then the period tallies from the tally
// file when it holds at least 500 bytes. The caller has loaded the two teams into blocks 1 and
// 2 and prepared the game (the game's teams are in the box: LoadGameBox in view mode reads
// them first). Missing companion files read as empty; a value is read only while its file has
// one left.
SavedGameReadResult ReadSavedGame(Session& s, std::string_view boxFileName);

}  // namespace zo
