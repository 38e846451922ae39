#pragma once
// A model league: a new league folder made from an original league (its teams, in their own
// slots, and its rules) and a folder of new player data, whose players replace the original
// league's. Every new player goes onto the last team, in team order, that had a player of the
// same joined name, or becomes a free agent. The teams become draft teams a season later.
//
// The folders of the original league and the new data are only read. The new league is built
// whole under a hidden temporary folder beside its final place and then moved into place
// (league/LeagueFolderMove.h); only then does it become the active league, so a failure or a
// Cancel leaves the previous league active and no half-built folder.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zo {

struct League;
struct PlayerRecord;
struct Session;

inline constexpr const char* kModelLeagueCaption = "Zandor! PC Basketball Model League";
inline constexpr const char* kModelLeagueExplanation =
    "The Model League form may be used to quickly update a draft league with player data from a new "
    "season file. The Original League folder must be the league you would like to model with new "
    "data. TIP: Before modeling open the New Data folder, use Tools to release all players and then "
    "Draft\\Draft Players and select Tools\\Delete Partial Players.";
inline constexpr const char* kMissingFolderTitle = "Missing folder";
inline constexpr const char* kNoOriginalFolderMessage = "You must specify an 'Original' folder for the new league file!";
inline constexpr const char* kNoDataFolderMessage = "You must specify a folder to obtain data from!";
inline constexpr const char* kNoNewFolderMessage = "You must specify a folder for the new league file!";
inline constexpr const char* kModelCompleteMessage = "Model Complete!";
inline constexpr const char* kModelLeagueTitle = "Model League";
// Record numbers and roster entries are 16-bit: a league holds at most this many players.
inline constexpr int kModelMaxPlayers = 32767;
inline constexpr std::uint8_t kModelOriginalTeamMarker = 22;

enum class ModelLeagueOutcome {
  Built,       // the new league is in place and active
  Refused,     // a folder is missing or wrong, or the data does not fit: nothing was written
  Cancelled,   // stopped through the progress callback: nothing was written
  Failed,      // a file could not be read or written: the previous league stays active
};

struct ModelLeagueResult {
  ModelLeagueOutcome Outcome = ModelLeagueOutcome::Refused;
  std::string Message;       // what to show
  std::string Title;         // its title
  std::string LeagueFolder;  // the new folder, ending in '/'
  int Teams = 0;             // original league teams carried over
  int Players = 0;           // players written
  int OnTeams = 0;           // players matched to a team
  int WithoutSlot = 0;       // matched players left out of a full roster
  std::vector<std::string> Notes;  // warnings of the league's opening, to show before the message
};

// Called at each step with its number (1..steps) and caption; false cancels the model, which is
// possible until the league is moved into place.
using ModelLeagueProgress = std::function<bool(int step, int steps, const std::string& caption)>;

// The checks made before anything is written, in order: the three texts (trailing blanks
// removed) not empty, each a full path, the two source folders existing, the new folder's
// parent existing, and the new folder neither of the two source folders. Empty when all pass,
// else the message to show (with `title` set).
std::string CheckModelFolders(std::string_view original, std::string_view newData, std::string_view newFolder,
                              std::string* title = nullptr);

// The overwrite question for a new folder that holds plain files.
std::string ModelOverwriteQuestion(std::string_view newFolder);

// Builds the model league and makes it the active league. The caller has asked the overwrite
// question when the new folder holds plain files. Never throws.
ModelLeagueResult BuildModelLeague(Session& session, std::string_view original, std::string_view newData,
                                   std::string_view newFolder, const ModelLeagueProgress& progress = {});

// ---- pieces the tests use ----

// The players a player file of `bytes` holds for the model: a trailing part record of 375 bytes
// or more counts as one.
long long ModelPlayerCount(std::uint64_t bytes);

// A new player made ready for the league: a free agent (999), his original team blanked unless
// it is already marked, his depth chart and rotation emptied, and his long last name completed.
void PrepareModelPlayer(PlayerRecord& p);

// The joined name a player is matched by: trimmed first name and trimmed last name, no blank.
std::string ModelNameKey(const PlayerRecord& p);

// Joined names of original roster players and the team each is to go to (the last in team order).
class ModelNameIndex {
 public:
  // Adds a roster player's name for `team`; teams are added in ascending order. Empty names match nobody.
  void Add(const std::string& key, int team);
  // The team of a new player with joined name `candidate`: a name equal to it, or differing by
  // one trailing full stop on either side; the highest such team. 0 when none matches.
  int TeamFor(const std::string& candidate) const;

 private:
  std::unordered_map<std::string, int> teams_;
};

}  // namespace zo
