#pragma once
// The main window's Players > "Database" mends one player's defensive rebounding in the list it
// shows: a record of the 2018 season whose full name is the one kept in the program folder's
// correction file gets the rating 11, or 12 when he played more than 49 real-season games. Only
// the player database in memory changes; the player file keeps its value.
#include <string>
#include <string_view>

namespace zo {

struct League;

// The file in the program folder: its first line that is not blank and does not begin with '#'
// is the full name ("First Last"). A missing file or one without such a line names no one.
inline constexpr const char* kDatabaseCorrectionFile = "DatabaseCorrection.txt";
std::string ParseDatabaseCorrectionName(const std::string& text);
std::string LoadDatabaseCorrectionName();

// Applies the correction to records 1..`PlayerCount` of the loaded database: the trimmed first
// and last names joined by one blank are compared with `fullName` exactly. An empty name
// changes nothing. Returns how many records changed.
int CorrectDatabasePlayer(League& league, std::string_view fullName);

}  // namespace zo
