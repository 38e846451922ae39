#pragma once
// Saving every player's photo assignment to the league folder's "Photo-Assignments" file, and
// giving the saved photos back to the players of the player file that match them.
#include <string>

#include "data/LeagueCommit.h"

namespace zo {

struct League;
struct PhotoAssignmentRecord;
struct PlayerRecord;

inline constexpr const char* kSavePhotosQuestion = "Save player photo assignments?";
inline constexpr const char* kPhotosSavedMessage = "Player photo assignments saved!";
inline constexpr const char* kRestorePhotosQuestion = "Restore player photo assignments?";
inline constexpr const char* kPhotosRestoredMessage = "Player photo assignments restored!";
inline constexpr const char* kPhotosNotFoundTitle = "Photo-Assignments file not found!";
// The most saved assignments a restore reads.
inline constexpr int kMaxPhotoAssignments = 30000;

// "Photo-Assignments file not found in <league folder>!"
std::string PhotosNotFoundText(const std::string& leagueFolder);

// The saved record of a player: team fields for teams 1..80 and 201..240 from the team table,
// "FA" for team 99, blanks otherwise.
PhotoAssignmentRecord PhotoAssignmentOf(const League& league, const PlayerRecord& player);

// Writes the file anew from the league's player database in memory (records 1..PlayerCount),
// in one league commit. Throws FileError.
void SavePhotoAssignments(League& league, const CommitOptions& options = {});

// Whether the file is there to restore from: missing, or under 100 bytes, counts as not there.
bool PhotoAssignmentsPresent(const League& league);

// How many saved records a file of `length` bytes holds: Int(length / 150 + 0.7), a short last
// record counted.
long long PhotoAssignmentCount(unsigned long long length);

// Gives each player of the player database (1..PlayerCount) the photo of the first saved
// record (of the first 30,000) with his first name, last name (its first 15 characters),
// real-season minutes and field-goal attempts, and writes the changed players back to the
// player file in one league commit. Returns the number of players given a photo. Throws
// FileError.
int RestorePhotoAssignments(League& league, const CommitOptions& options = {});

}  // namespace zo
