#pragma once
// The All-Star league of a regular season: a folder "-All-Star" inside the league folder with
// two teams, East and West, each the three best players of every position among its half of
// the league's divisions, coached by the coach of its half's best team. The folder is then
// opened as the active league.
#include <functional>
#include <string>

#include "data/LeagueStructure.h"
#include "session/MessageKind.h"

namespace zo {

class GridTable;
struct Session;

inline constexpr const char* kAllStarFolderName = "-All-Star";
inline constexpr const char* kAllStarRegularSeasonOnlyMessage =
    "All-Star Teams Many Only Be Created For Regular Season Leagues.";
inline constexpr const char* kAllStarNoGamesMessage = "No games have been played in this league!";
inline constexpr const char* kAllStarAlreadyMessage = "This folder is already an All-Star folder!";
inline constexpr const char* kAllStarTwoDivisionsMessage = "There must be at least two divisions for an All-Star folder!";
inline constexpr const char* kAllStarCreateQuestion = "Create An All-Star Folder?";
inline constexpr const char* kAllStarOverwriteQuestion = "An All-Star folder already exists for this league. Overwrite?";
inline constexpr std::int32_t kAllStarEastColor = 255;       // red
inline constexpr std::int32_t kAllStarWestColor = 16711680;  // blue
inline constexpr std::int32_t kAllStarBackColor = 16777215;  // white
inline constexpr int kAllStarsPerPosition = 3;

// The first division in use, in the order 1..36, at which the divisions in use counted so far
// (itself included) are more than half of those in use: the West's first division. Teams of
// lower divisions are the East. 0 when no division is in use.
int AllStarSplitDivision(const LeagueStructure& structure);

struct AllStarFolderResult {
  bool Opened = false;       // the All-Star folder is the active league now
  bool Written = false;      // its files were written (not so when an existing one was kept)
  std::string Message;       // a refusal or a problem, shown with itself as its title
  MessageKind Kind = MessageKind::Warning;  // a refusal warns; a folder that could not be written fails
  std::string Folder;        // the All-Star folder, ending in '/'
  int EastPlayers = 0, WestPlayers = 0;
};

// The menu command. `ask` puts a Yes/No question (the question as its own title), true for
// Yes. The candidates are the All-Star teams' ranking of the league's players; the coaches come
// from `teamGrid` (the front page's team table: team numbers in column 0, winning share in
// column 2), taken highest share first.
AllStarFolderResult CreateAllStarFolder(Session& session, const GridTable& teamGrid,
                                        const std::function<bool(const std::string&)>& ask);

}  // namespace zo
