#pragma once
// The developer imports of outside data into the game's files: a season schedule from a text
// export, one conference's games from a college season, and the college era averages from two
// exports. Each checks and computes everything first and writes once, or nothing.
#include <string>
#include <string_view>

#include "data/LeagueCommit.h"
#include "devtools/StatsImports.h"

namespace zo {

struct Session;
struct DevPaths;

inline constexpr const char* kScheduleTextFile = "ZO2018-schedule.txt";  // in the program folder
inline constexpr int kScheduleTextGames = 1230;
inline constexpr const char* kCollegeEraExportA = "CollegeEraDataA.csv";  // in the exports folder
inline constexpr const char* kCollegeEraExportB = "CollegeEraDataB.csv";
inline constexpr const char* kEraImportDone = "Done Importing Era Data!";

// The month of a schedule date ("Tue Oct 16 2018": characters 5 to 7), October to April;
// 0 for any other text.
int ScheduleTextMonth(std::string_view date);

// "Import Schedule": the games of the schedule text (ten fields a game: date, -, visitor, -,
// home, -, four more; at most 1,230 games) become the league's schedule, every game unplayed
// and coached by the computer. A team is the last of slots 1..99 whose city begins its name.
// An unknown month ("<date> <n> <visitor>") or team (its name) stops the import with
// nothing saved.
ImportOutcome ImportScheduleText(Session& s, const DevPaths& paths, CommitOptions options = {});

// "College Conference Schedule Import": the games of the college season between two of the
// league's teams 1..20 (by city) become the league's schedule, in the source's order.
ImportOutcome ImportConferenceSchedule(Session& s, const DevPaths& paths, CommitOptions options = {});

// "College Era Data Import": the college era rows from the two exports, seasons 1947 to 1991
// estimated from 1992, 1946 as 1947 and 2013 on as 2012; the era file written once.
ImportOutcome ImportCollegeEra(Session& s, const DevPaths& paths);

}  // namespace zo
