#pragma once
// The statistics spreadsheet imports of the developer tools: the one reader of their sheets,
// the team-code and name tests, the position estimate of a new player, and the season
// statistics, games-started and roster imports. Each import reads and computes everything
// first and then hands every write (the team records, the player file whole, the new players'
// daily records) to one league commit: a press changes the league wholly or not at all, and a
// stop at any write leaves it as before or as after.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/FieldStream.h"
#include "data/LeagueCommit.h"

namespace zo {

struct PlayerRecord;
struct Session;
struct DevPaths;

// A sheet read as rows of a fixed number of fields, whatever its line breaks: a line with a
// field missing or extra shifts every later row. `headerFields` fields are dropped first; a
// last row cut short is filled with empty cells.
struct ImportTable {
  bool ok = false;
  std::string message;  // why the file could not be read, naming it
  std::vector<std::vector<FieldItem>> rows;
  const FieldItem& Cell(std::size_t row, int column) const { return rows[row][static_cast<std::size_t>(column - 1)]; }
};
ImportTable ReadImportTable(const std::filesystem::path& path, int fieldsPerRow, int headerFields);

// The sheet's team code in the league's spelling (trimmed, upper-cased, then translated:
// PHO Phx, NOP NO, NYK NY, GSW GS, CHO CHA, SAS SA, BRK BKN); other codes as they are.
std::string TranslateTeamCode(std::string_view code);
// A code and a team abbreviation, both trimmed and upper-cased, are equal.
bool TeamCodeMatches(std::string_view code, std::string_view abbreviation);
// First and last name, upper-cased and joined by a blank, equal the record's trimmed names.
bool NameMatches(std::string_view first, std::string_view last, const PlayerRecord& p);
// The primary position (1..5) of a new player from field goals made, three-point attempts and
// assists.
int EstimatePosition(double fieldGoalsMade, double threesAttempted, double assists);

// A cell as a whole-number field: numbers rounded and held to [low, high], text as 0; each
// value changed that way is counted.
struct CellValues {
  int held = 0;
  long long Whole(const FieldItem& cell, long long low, long long high);
  long long Held(double value, long long low, long long high);
};

struct ImportOutcome {
  bool changed = false;  // the league was written
  std::string message;   // the closing message (or why nothing was written)
};

// "Import League Player Stats CVS": fills the real-season line of each league player from
// "ZO<year>Stats.csv" of the statistics folder, appends free-agent copies for the "FA" rows and
// adds the players the league lacks to teams with a free slot.
ImportOutcome ImportSeasonStatistics(Session& s, const DevPaths& paths, CommitOptions options = {});

// "Correct GS Stats - Not Needed?": games started from the sheet's older 29-field layout.
inline constexpr const char* kCorrectGamesStartedQuestion = "Correct GS?";
ImportOutcome CorrectGamesStarted(Session& s, const DevPaths& paths, CommitOptions options = {});

// "Import League Roster CSV": a new player file from "ZO<year>Rosters.csv".
std::string RosterImportQuestion(const Session& s);
// Rows of a 2023 league left out by (team city, last name), compared exactly.
using RosterExceptions = std::vector<std::pair<std::string, std::string>>;
const RosterExceptions& RosterExceptions2023();
ImportOutcome ImportRosterFile(Session& s, const DevPaths& paths, CommitOptions options = {});
ImportOutcome ImportRosterFile(Session& s, const DevPaths& paths, const RosterExceptions& exceptions,
                               CommitOptions options = {});

}  // namespace zo
