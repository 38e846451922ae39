#pragma once
// The player card's game log: one row per league game in which the player has a box line
// with playing time, read from the results table and each game's box file; its sorting, its
// printout and the box view of one of its games. The log's boxes are read into a local
// record, so building the log changes neither the game in progress nor the roster blocks; a
// missing, short or damaged box gives no row.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameBoxRecord.h"

namespace zo {

struct Session;
struct PlayerRecord;

inline constexpr int kGameLogColumns = 20;
using GameLogCells = std::array<std::string, kGameLogColumns>;

struct GameLogRow {
  int scoreIndex = 0;  // the game's entry in the results table (column 0 holds it as text)
  GameLogCells cells;
};

struct GameLog {
  GameLogCells header;  // the column texts (row 0 of the grid)
  std::vector<GameLogRow> rows;
};

// Which games the log lists: the "Regular Season" and "Playoffs" boxes.
struct GameLogFilter {
  bool regularSeason = true;
  bool playoffs = true;
};

// Order 0 lists the newest game first, any other the oldest first. `team` is the card's team:
// above 0, only that team's games are read and only its side of each box; 0 reads every game.
// Reloads the results table from the league folder (a table that cannot be read is used as it
// stands); a team number outside 0..720 in it counts as none.
GameLog BuildGameLog(Session& session, const PlayerRecord& player, int team, int order,
                     const GameLogFilter& filter = {});

// Sorts the game rows by a column (2 to 19) with the roster's order, descending or
// ascending; equal cells keep their order. Columns 0 and 1 leave the rows as they are (the
// Date column is restored by building the log again).
void SortGameLog(GameLog& log, int column, bool descending);

// The printout: the player's name and club line from column 15, then the header row and the
// game rows in their current order, column 1 right-aligned in 12 characters and the others
// in 4 (a longer text keeps its last characters), each followed by a blank. Empty when the
// log has no game row (nothing is written then).
std::vector<std::string> GameLogPrintout(const GameLog& log, const PlayerRecord& player, const std::string& clubLine);

// Reads a box file of the league folder (a plain name; trailing blanks ignored) into `box`.
// False for a missing, unreadable or short file, or a name that is no plain file name.
bool ReadGameBoxFile(const Session& session, const std::string& boxFileName, GameBoxRecord& box);
// The same from the league folder `leagueFolder` (false when it is empty).
bool ReadGameBoxFile(const std::string& leagueFolder, std::string_view boxFileName, GameBoxRecord& box);

struct GameLogBoxView {
  bool loaded = false;
  std::vector<std::string> lines;
  std::string message;  // why there is nothing to show
};

// The box view of the results entry `scoreIndex`: the box's text lines and, when no game is
// open and the settings ask for scoring plays, the scoring list. Outside a game the box
// becomes the session's box, read as a log view (its side teams, scoring log and inactive
// flags), so the box pages show this game; while a game is open nothing of the game changes
// and the box is the one the pages show (`BoxFileState::StoredBoxShown`) until
// EndGameLogBoxView.
GameLogBoxView BuildGameLogBoxView(Session& session, int scoreIndex);
void EndGameLogBoxView(Session& session);

}  // namespace zo
