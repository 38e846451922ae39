#pragma once
// The league zip: the active league's files packed into one archive for the other members of
// the league (players and teams, schedule, rules, records, the box scores and films of chosen
// games, the teams' logos). Everything the window shows and does is built here.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "session/MessageKind.h"

namespace zo {

struct League;
struct Session;
namespace fs = std::filesystem;

struct ZipDay {
  int year = 0, month = 0, day = 0;
};

inline constexpr std::size_t kZipNameLength = 40;
inline constexpr std::string_view kSpecifyZipFile = "You must specify a zip file!";

// One game row of the grid, newest first: the SCORES record (hidden column), "Yes" when
// chosen, "Visitor 98  Home 95 ", "m/d" and the saved date.
struct LeagueZipRow {
  int record = 0;
  std::string score;
  std::string date;
  std::string played;
};
std::vector<LeagueZipRow> LeagueZipRows(const League& league);

// The "Select Most Recent:" items: a line of 99 hyphens, then "25 Games", "50 Games", ... while
// not more than the games played.
std::vector<std::string> MostRecentItems(int scoresCount);
// The number an item starts with; 0 for the hyphen line.
int MostRecentCount(std::string_view item);

// The default archive name: the league folder's name, with a blank and MM-DD-YYYY when the
// date is wanted; cut to 40 characters.
std::string DefaultZipName(std::string_view leagueFolderName, bool withDate, const ZipDay& today);
// The archive's file name for a typed name: trimmed, ".zip" added unless it ends so already
// (letter case aside). Empty when nothing was typed.
std::string LeagueZipFileName(std::string_view typed);

struct LeagueZipChoice {
  bool players = true;    // "Player and Team Files"
  bool schedule = true;   // "Schedule"
  bool rules = true;      // "League Rules"
  bool records = true;    // "League Records"
  bool boxScores = true;  // "Box Scores (listed above)"
  bool logos = false;     // "Team Logos"
  bool addressBook = false;  // "Address Book": the members' addresses travel only when chosen
  std::vector<int> games;    // SCORES records of the chosen rows, in grid order
};

struct LeagueZipEntry {
  fs::path file;      // where it is read from
  std::string name;   // the bare name it is stored under
};
// The archive's entries in their order. League files come from the league folder, the logos
// from the team-logos folder `logosFolder`. A box, film or logo name that is no plain file name
// is left out and named in `refused`.
std::vector<LeagueZipEntry> LeagueZipEntries(const Session& s, const LeagueZipChoice& choice,
                                             const fs::path& logosFolder, std::vector<std::string>* refused = nullptr);

// True when an archive of that name in `folder` would be replaced with a question first: it
// exists and holds 10 bytes or more.
bool LeagueZipAsksToOverwrite(const fs::path& folder, const std::string& archiveName);
std::string LeagueZipOverwriteQuestion(const std::string& folder, const std::string& archiveName);

// The line of a saved zip's message that says how many files were left out (named in a list
// beside it).
std::string LeagueZipMissingText(std::size_t count);

struct LeagueZipResult {
  bool written = false;
  bool cancelled = false;  // stopped by its progress: nothing was written
  // Fit to show: the success message (with how many files were missing; `missing` names them)
  // or why not.
  std::string message;
  MessageKind kind = MessageKind::Warning;  // when not written: a refusal warns, a failure fails
  std::vector<std::string> added, missing;
};

// Called as a zip goes with its step (1..steps) and what it is doing; returning false stops it
// before the archive is in place. A season's boxes and films are tens of thousands of files.
using LeagueZipProgress = std::function<bool(int step, int steps, const std::string& caption)>;
inline constexpr int kLeagueZipSteps = 1000;

// Begin Zip: the rules' roster-warning edition set to 0 and saved, then the archive written
// whole into `folder` under `archiveName` (a plain file name). A stop leaves whatever was at
// the target before.
LeagueZipResult MakeLeagueZip(Session& s, const std::string& folder, const std::string& archiveName,
                              const LeagueZipChoice& choice, const fs::path& logosFolder,
                              const LeagueZipProgress& progress = {});

}  // namespace zo
