#pragma once
// Game recaps: a file of chosen league games written into the league folder as text or HTML,
// each game its stored box score's heading lines, optionally its leaders from the schedule
// entry and the rest of its box score down to the game-MVP line.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameBoxRecord.h"

namespace zo {

struct League;
struct TeamRecord;

inline constexpr const char* kRecapNoName = "Please specify a recap file name!";
inline constexpr const char* kRecapNoGame = "You must select at least one game!";
inline constexpr const char* kRecapNoGameTitle = "Invalid Selection!";
inline constexpr const char* kRecapOverwrite = "Overwrite existing file?";
inline constexpr const char* kRecapPlainName =
    "The recap file name must be a plain file name, without \"/\" or \"\\\", and not \".\" or \"..\".";

// The team list: position 0 "All Teams" (team 0), then the league teams of slots 1..720 in
// the order of their 20-character cities, by the window's exchange sort.
struct RecapTeamList {
  std::vector<int> teams;
  std::vector<std::string> captions;
};
RecapTeamList BuildRecapTeamList(const std::vector<TeamRecord>& teams);

// The position the rules record keeps: one byte, so a position above 255 is kept as 0.
std::uint8_t StoredRecapTeamIndex(int position);

// A listed game: its text and box file (trimmed).
struct RecapGame {
  std::string text;
  std::string boxFile;
};
// The results of the team (0: every team) newest first: the season month's name, the day in
// two characters, then each city with its points, visitor first.
std::vector<RecapGame> BuildRecapGameList(const League& league, int team);

// "Recap-" + the league's name + " MM-DD-YYYY".
std::string DefaultRecapName(std::string_view leagueName, int year, int month, int day);

// Why a typed name cannot be used ("" when it can): fewer than three characters as typed, or
// a trimmed name that is no plain file name of the league folder.
std::string RecapNameProblem(std::string_view typed);

// The recap file: the league folder, the trimmed name and ".txt" or ".htm".
std::filesystem::path RecapFilePath(const League& league, std::string_view typed, bool html);

struct RecapOptions {
  bool leaders = false;
  bool box = false;
  bool html = false;
};

// The leaders of the game of `box`: the last schedule entry of its teams, day, month and
// final points; blocks and steals only with 3 or more. Empty when no entry matches.
std::vector<std::string> RecapLeaderLines(const GameBoxRecord& box, const League& league);
// Lines 6 to 65 of the stored box text, the line before "Lead Changes" left out, down to the
// "GAME MVP" line.
std::vector<std::string> RecapBoxLines(const GameBoxRecord& box);

// The whole file's lines for the games' boxes, in order. The HTML form opens and closes the
// page and escapes "&", "<" and ">" of the texts.
std::vector<std::string> BuildRecapLines(const std::vector<GameBoxRecord>& boxes, const League& league,
                                         const RecapOptions& options);

// Writes the lines (Windows-1252, CR LF) as the whole file through a temporary file and a
// rename. Throws FileError.
void WriteRecapFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// True when the file exists and is not empty (the overwrite question is asked).
bool RecapFileInUse(const std::filesystem::path& path);

}  // namespace zo
