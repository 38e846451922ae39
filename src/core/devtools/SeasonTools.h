#pragma once
// The developer tools that prepare a finished season's league for shipping: 82-game scaling,
// combined free agents, the check lists and the league-wide repairs. Each computes on copies
// of the league's files first, asks its questions through callbacks, and writes once in one
// league commit (or nothing); each returns its closing message.
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "data/LeagueCommit.h"
#include "devtools/ImportLeague.h"
#include "devtools/SeasonSheetImports.h"
#include "reports/LeagueTextReports.h"
#include "teams/DefaultRatingsRun.h"

namespace zo {

struct Session;

// ---- 82-game scaling ----

inline constexpr const char* kBase82AlreadyDone = "Already Done!";
inline constexpr const char* kBase82Question = "Base 82 Tool?";
inline constexpr const char* kBase82Done = "DONE 82 CREATE COMBOS + RESET SALARY!";

// "Base 82 STATS": every team player's real-season line scaled to 82 games (a traded player by
// the smallest factor of his teams), each free agent given the summed lines of his team
// records, and every league team's real record scaled to 82 games. Refused once team 1 has
// played. A team without real games keeps its players' lines and its record, and is named in
// the message; scaled values are held at their field's limit.
ImportOutcome Base82Stats(Session& s, const SheetQuestion& ask, CommitOptions options = {});

// ---- combined free agents ----

inline constexpr const char* kComboQuestion = "Create FREE AGENTS?";
inline constexpr const char* kComboDone = "DONE!";

// The "Missing:" question of a free agent without team records; true is Yes (go on).
using MissingQuestion = std::function<bool(const std::string& text)>;

// Appends to `l.players` one free agent (team 999) for every player found on two or more
// league teams (same first and last name, weight and age), with the summed real-season line;
// returns the record numbers appended. Records folded into one are not folded again.
std::vector<int> CreateComboPlayers(LeagueFiles& l);

// Ratings and positions of every free agent from his team records, weighted by their minutes.
// A free agent without team records is passed over when `justCreatingRookies`, else asked
// about: No ends the step (the free agents done before it keep their ratings). Returns false
// when the step was ended so.
bool GenerateComboPlayerRatings(LeagueFiles& l, const MissingQuestion& missing, bool justCreatingRookies = false);

// The position picks from the minutes at positions 1..5: three times the largest not yet
// chosen, above 0, ties to the lower position.
PositionPicks PickComboPositions(const std::array<double, 5>& minutes);

// "CREATE Combo Players AFTER Season Complete!": old free agents leave the pool (team 0), the
// combinations are appended and rated.
ImportOutcome CreateComboPlayersTool(Session& s, const SheetQuestion& ask, const MissingQuestion& missing,
                                     CommitOptions options = {});

// "Combo Player Ratings AFTER Season Complete!" (its button stands disabled): the ratings step
// alone on the player file as it stands, free agents kept. The real players' name fix-ups that
// went with it are not shipped: `kComboNameFixes` is empty.
struct ComboNameFix {
  const char* fullName;  // "First Last" as the file has it
  const char* firstName;  // the corrected names; null keeps the name
  const char* lastName;
};
inline constexpr std::array<ComboNameFix, 0> kComboNameFixes{};
ImportOutcome ComboPlayerRatingsTool(Session& s, const MissingQuestion& missing, CommitOptions options = {});

// ---- check lists (for the report file, kind "DATA" where they set one) ----

inline constexpr const char* kDataReportKind = "DATA";
// Teams with a player of height 0 feet or without a primary position: each team's city once.
TextReport MissingPositionsOrHeightsList(const Session& s);
// Team players whose full name the colleges list does not hold (capitals aside).
// The colleges list is loaded first when it is not yet.
TextReport MissingCollegeList(Session& s);
// Team players whose debut year is 0 or the team's season; `count` gets how many.
TextReport DebutPlayersList(const Session& s, int& count);

// ---- league repairs ----

inline constexpr const char* kRatingsDefaulted = "Ratings Defaulted!";
// "Default Ratings": the twelve boxes ticked, the turnovers, steals, blocked-shots and
// missing-data-only boxes as `choices` hold them; every league team rated and saved.
ImportOutcome DefaultRatingsAllTeams(Session& s, DefaultRatingChoices choices, CommitOptions options = {});

inline constexpr const char* kClearSchoolsQuestion = "Delete Colleges? Are You Sure";
ImportOutcome ClearSchools(Session& s, const SheetQuestion& ask, CommitOptions options = {});

inline constexpr const char* kDepthChartsQuestion = "Generate Depth Charts";
inline constexpr const char* kDepthChartsDone = "Depth Charts DONE!";
ImportOutcome RebuildDepthCharts(Session& s, const SheetQuestion& ask, CommitOptions options = {});

inline constexpr int kToolSeasonYear = 2022;
ImportOutcome SetSeasonYear2022(Session& s, CommitOptions options = {});

inline constexpr const char* kCopyBiosQuestion = "Are You Sure";
// Names, short name, uniform, school and debut year of each target record from the source
// record of the same number; target records beyond the source's count stay as they are.
// The active league is not switched.
ImportOutcome CopyBios(const std::filesystem::path& sourceFolder, const std::filesystem::path& targetFolder,
                       CommitOptions options = {});

}  // namespace zo
