#pragma once
// Saving one loaded team back to the league files: its game plan, the players of its roster
// block, its team record and the players' daily records.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/RosterBlock.h"

namespace zo {

class LeagueCommit;
struct Session;

struct SaveTeamResult {
  enum class Status {
    Saved,
    NoTeam,                     // team number 0: nothing to save
    RefusedChampionshipGame,    // a championship game is open: nothing written
    RefusedCrossFolderGame,     // the game's teams come from two league folders: nothing written
    RefusedDamagedLeague,       // a file of the league is damaged (data/LeagueDamage.h): nothing written
  };
  Status status = Status::Saved;
  // For a refusal: the text the caller shows the user, so no change is lost unseen.
  std::string message;

  bool saved() const { return status == Status::Saved; }
};

// The message of a save refused while a championship game is open.
inline constexpr const char* kSaveRefusedChampionshipMessage =
    "The team cannot be saved while a championship game is being played. "
    "Your changes are kept until the game is over; save them then.";

// The message of a save refused while an exhibition between two league folders' teams is open:
// the team tables then hold another folder's team under this league's team number.
inline constexpr const char* kSaveRefusedCrossFolderMessage =
    "No team can be saved during an exhibition between teams of two league folders.";

// `SaveTeam`: writes team `team` (1..720) with the players of roster block `side` (0..3), as
// `LoadTeam` put them there and possibly changed since. Writes nothing and says why when
// `team` is 0, while a championship game of the schedule is open, while an exhibition
// between two league folders' teams is open (`Game::CrossFolderExhibition`), or while a file of
// the league is damaged (a team loaded beside a cut player file lacks the players it lost, and
// would be saved without them); the caller shows the message of a refusal. A player read by the last load is written back only while his
// record still belongs to the team in the player file, so a stale block never overwrites a
// player another team has taken. Throws std::invalid_argument for a block or team number out
// of range and FileError when a file cannot be written.
//
// The writes go to the league files in one commit (data/LeagueCommit.h): a stop at any moment
// leaves the team as it was or as saved, never a new game plan with old players.
[[nodiscard]] SaveTeamResult SaveTeam(Session& session, int side, int team);

// The same writes added to `commit` (the league folder's), to be made with others, e.g. both
// teams of a game at once; nothing is written until the caller commits. The ownership test
// reads the player file as it stands, not as earlier writes of the commit will leave it.
[[nodiscard]] SaveTeamResult AddTeamSave(Session& session, int side, int team, LeagueCommit& commit);

// The records of a team save that read only the session's team, plan and roster block, encoded
// ahead (a season run encodes them on the thread that played the game): the game plan, the
// player record of each slot the team's roster names, the daily record of each of the team's
// players. Empty: not encoded.
struct TeamSaveBytes {
  int team = 0;  // the team encoded; 0: none
  std::vector<std::uint8_t> plan;
  std::array<std::vector<std::uint8_t>, RosterBlock::kSlots> players, dailies;
};
// Encodes them as `AddTeamSave` would, from the records as they stand now.
void EncodeTeamSave(const Session& session, int side, int team, TeamSaveBytes& out);
// `AddTeamSave` with the records `encoded` holds (for `team`) taken as they are: the records
// must not have changed since. The team record itself, the ownership test and the writes are
// made here.
[[nodiscard]] SaveTeamResult AddTeamSave(Session& session, int side, int team, LeagueCommit& commit,
                                         const TeamSaveBytes* encoded);

}  // namespace zo
