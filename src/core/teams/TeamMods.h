#pragma once
// Team reference mods made from the league's teams: a mod file's name and the record taken
// from a team, and the file written whole and read back.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/ModRecord.h"
#include "session/MessageKind.h"

namespace zo {

struct TeamRecord;
struct GamePlanRecord;
struct Session;
namespace fs = std::filesystem;

struct ModYears {
  int first = 0, last = 0;
};

// "<city, 20 wide> <abbreviation, 3 wide> <first>-<last> <description>.ZOM", trimmed: the first
// year as its last four digits after "0000", the last year as its first four digits before
// "9999" (123 gives "1239"). Characters a file name cannot hold (separators, control
// characters) are left out; the record keeps the city as it is.
std::string ModFileName(const TeamRecord& team, int firstYear, int lastYear, std::string_view description);

// The mod of a team as it stands: names, colours, font and media names, cut to the record's
// widths, the years as given.
ModRecord ModFromTeam(const TeamRecord& team, const GamePlanRecord& plan, const ModYears& years);

// Writes the 407 bytes whole (an older, longer file leaves no tail). Throws FileError.
void WriteModFile(const fs::path& path, const ModRecord& mod);

struct ModFileRead {
  std::optional<ModRecord> mod;
  std::string problem;  // "<file> is not a ZOM MOD file!" for a short file, or why it cannot be read
  MessageKind problemKind = MessageKind::Warning;  // Failure: the file could not be read
};
// Reads the first 407 bytes of a mod file.
ModFileRead ReadModFile(const fs::path& path);

// The years a new mod is made for: the team's season year, or the typed range (a text that is
// no number, or a negative one, gives 0).
struct ModYearChoice {
  bool teamYear = true;
  std::string first, last;
};
ModYears ModYearsFor(const ModYearChoice& choice, int seasonYear);

inline constexpr std::string_view kNoTeamsSelected = "No Teams Selected!";

struct ModsMade {
  std::vector<std::string> written;   // file names, in team order
  std::vector<std::string> problems;  // files that could not be written, and why
  std::string message;                // kNoTeamsSelected when no team was chosen
};
// Create: one mod a team (each loaded into roster block 1), written into `folder`; a second mod
// of one name replaces the first.
ModsMade CreateMods(Session& s, const fs::path& folder, const std::vector<int>& teams, const ModYearChoice& years,
                    std::string_view description);

struct ModMustMatch {
  bool abbreviation = false, nickname = false, year = false;
};
// Whether the file names the team (its first 15 characters, trimmed, are the team's trimmed
// city, with case).
bool ModNamesTeam(std::string_view fileName, const TeamRecord& team);
// Whether a mod of that team passes the ticked rules (abbreviations and nicknames trimmed and
// compared in capitals; the season year within the mod's years).
bool ModApplies(const ModRecord& mod, std::string_view fileName, const TeamRecord& team, const ModMustMatch& must);

struct ModMediaFolders {
  fs::path logos, uniforms, sounds, photos, courts;
};
// Copies a mod into a loaded team: colours 1-4, nickname and alternate abbreviations always; each
// media name (reduced to a plain name) only when its file is in its folder, the font only when
// `fontUsable`; what is not taken is added to `missing` (" *<name>* ", " *Coach* ", ...). The
// city, abbreviation, accent colour and season year are never changed.
void AssignModToTeam(TeamRecord& team, GamePlanRecord& plan, const ModRecord& mod, bool fontUsable,
                     const ModMediaFolders& folders, std::string& missing);

// The mod files of a folder: names ending in ".ZOM" (letter case aside), alphabetically.
std::vector<std::string> ModFilesIn(const fs::path& folder);

struct ModsImported {
  bool saved = false;
  std::vector<std::string> report;  // "ZOM MOD Import Summary", "", then the teams' lines
  std::string message;              // why nothing was done or saved
};
// Import: for each chosen team every mod of `folder` that names it and passes `must` is assigned
// in file order; all teams are saved in one league commit (a failed one changes nothing).
// `fontUsable` is asked of each applying mod's font name, trimmed.
// Loads each team into roster block 1, lets `change` alter it and saves every team in one
// league commit. A save that is refused, or a commit that fails before its mark, puts the
// session's tables and roster block back and returns why; empty when saved.
std::string ChangeTeamsInOneCommit(Session& s, const std::vector<int>& teams, const CommitOptions& options,
                                   const std::function<void(int, TeamRecord&, GamePlanRecord&)>& change);

ModsImported ImportMods(Session& s, const fs::path& folder, const std::vector<int>& teams, const ModMustMatch& must,
                        const std::function<bool(std::string_view)>& fontUsable, const ModMediaFolders& folders,
                        const CommitOptions& options = {});

struct ModAssigned {
  bool saved = false;
  std::string missing;  // what the team did not take, as AssignModToTeam lists it
  std::string message;  // why nothing was saved
};
// Assign: one mod into one team (loaded into roster block 1), saved in one league commit; a
// failed one changes nothing.
ModAssigned AssignModAndSave(Session& s, int team, const ModRecord& mod, bool fontUsable,
                             const ModMediaFolders& folders, const CommitOptions& options = {});

}  // namespace zo
