#pragma once
// The league organiser's team commands without their widgets: moving a team to an open slot,
// creating teams in open slots (a division page at once, or the one slot of the pop-up),
// deleting teams that have not played, and importing teams of another league folder. Each
// command makes every check first and then hands all its writes (team records, players, game
// plans, the schedule and its backup, the results) to one league commit, so a stop at any
// moment leaves the league as it was or with the whole command made. When the commit fails,
// the tables in memory are read again from the files, so no window shows a change the files
// lack.
//
// The dialogs' rows and captions are built here too, from the team table.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/RulesRecord.h"
#include "data/TeamRecord.h"
#include "session/MessageKind.h"

namespace zo {

struct Session;

// What a command did, and the message to show (its text is also its title); empty: none.
struct TeamSlotResult {
  bool changed = false;
  std::string message;
  MessageKind kind = MessageKind::Information;  // of `message`: a refusal warns, a failure fails
  std::vector<int> teams;  // the slots created, deleted or filled, in the order handled
};

// One row of a dialog's list and the team number it stands for.
struct SlotRow {
  int team = 0;
  std::string text;
};

// The league teams of the table (slots 1..720 in use).
int LeagueTeamCount(const std::vector<TeamRecord>& teams);

inline constexpr const char* kLeagueFullMessage = "This league is full!";
inline constexpr const char* kNoLeagueTeamsMessage = "This league does not contain any teams!";
inline constexpr const char* kRightClickOpenSlotMessage = "You must right-click an open team slot!";
inline constexpr const char* kRightClickMoveMessage = "You must right-click a team to move!";
inline constexpr const char* kRightClickDeleteMessage = "You must right-click a team to delete!";
inline constexpr const char* kPlayedTeamsMessage = "Teams that have already played games may not be deleted.";

// ---- moving ----

inline constexpr const char* kMoveLabel = "Drag Team To Available Location";
inline constexpr const char* kSelectTeamToMove = "Please select a team to move!";
inline constexpr const char* kSelectAvailableLocation = "Please select an available location!";

// The 720 rows in division order: "Division 1  Boston", "Division 1  *** Available Location ***".
std::vector<SlotRow> MoveTeamRows(const std::vector<TeamRecord>& teams);
// The press: "Please select a team to move!" on a slot not in use, else empty.
std::string MovePressRefusal(const std::vector<TeamRecord>& teams, int team);
// Moves team `from` to the open slot `to`: its schedule and results renumbered, its players
// carried, its whole record written at `to`, the old slot left open with blank names. The game
// plan stays with its slot. A drop on a slot in use (its own included) gives "Please select an
// available location!".
TeamSlotResult MoveTeam(Session& s, int from, int to, CommitOptions options = {});

// ---- the team editor's move ----

inline constexpr const char* kSelectTeamToWorkWith = "You must select a team to work with!";
inline constexpr const char* kSpotNotAvailable = "This spot is not available!";
inline constexpr const char* kMoveTeamCaption = "Move Team";
inline constexpr const char* kMoveTeamLabel = "Double-click a blank location for the team.";

// Whether team `team` may be moved: empty when it may; "You must select a team to work with!"
// for a slot that holds no league team; "<city> has already played games and may not be
// moved!" for a team with wins or losses. The title of the refusal's box.
std::string MoveTeamCheck(const std::vector<TeamRecord>& teams, int team);
std::string MoveTeamCheckTitle(const std::vector<TeamRecord>& teams, int team);
// The 720 rows in division order: " Div-1 East-Boston", "Div-12 West-" for an open slot.
std::vector<SlotRow> MoveTeamWindowRows(const std::vector<TeamRecord>& teams, const RulesRecord& rules);
std::string MoveTeamFrameCaption(const TeamRecord& team);  // "Move Boston to where?"
std::string MoveTeamQuestion(const TeamRecord& team);      // "Move Boston?"
// Moves league team `from` to the open slot `to` in one league commit: every game of the
// schedule and every result naming `from` names `to`, the team's players carry `to`, record
// `to` of the team file is the team's whole record, and slot `from` is left open with its
// roster empty and its city, nickname, abbreviation, coach and arena name blank. The game plans
// stay with their slots; released players, other plans, the playoffs and the draft keep `from`.
// A slot in use (the team's own included) gives "This spot is not available!".
TeamSlotResult MoveTeamToEmptySlot(Session& s, int from, int to, CommitOptions options = {});

// ---- creating ----

struct CreateDivisionRow {
  int division = 0;
  std::string caption;                // "Division: East"
  std::string teams;                  // "N1 - N2 - N3 " or "None"
  std::vector<std::string> choices;   // "None", "1 Team", "2 Teams", ...
  bool enabled = false;               // false for a full division
};
// The six rows of division page `page` (1..6; another page reads as 1).
std::array<CreateDivisionRow, 6> CreateDivisionRows(const std::vector<TeamRecord>& teams, const RulesRecord& rules,
                                                    int page);
// Creates counts[k] teams in division 6(page - 1) + k + 1, each in the division's lowest open
// slot, named "New Team 1", "New Team 2", ... across the rows. "Teams Created: n".
TeamSlotResult CreateTeams(Session& s, int page, const std::array<int, 6>& counts, CommitOptions options = {});
// The pop-up's Create on slot `team`: "Team 12" there, or "You must right-click an open team slot!".
TeamSlotResult CreateSingleTeam(Session& s, int team, CommitOptions options = {});

// ---- deleting ----

inline constexpr const char* kDeleteCaption = "Delete Teams";
// The teams that have not played (no wins, no losses), by city in character-code order.
std::vector<SlotRow> DeleteTeamRows(const std::vector<TeamRecord>& teams);
// Deletes the teams: open slots with blank names and cleared season data, their players at
// team 0, their games out of the schedule. A team that has played is refused, nothing deleted.
// "Teams Deleted: n" (`single`: no message when done, the pop-up's refusals).
TeamSlotResult DeleteTeams(Session& s, const std::vector<int>& teams, CommitOptions options = {}, bool single = false);
std::string DeleteQuestion(int n, bool confirm);  // "Teams to delete: 2?", "Please confirm. Teams to delete: 2?"

// ---- importing ----

inline constexpr const char* kImportCaption = "Import Teams";
inline constexpr const char* kDatabaseFull = "Data base is full!";
// Record numbers are 16-bit fields.
inline constexpr int kImportRecordLimit = 32000;

// The league teams of the folder's team file (read only): the city as stored, after the season
// year and a blank unless it begins with a number. A folder without a team file lists none.
std::vector<SlotRow> ImportTeamRows(const std::filesystem::path& folder);
// "Select Teams To Import\rMaximum 715" (720 minus the league's teams).
std::string ImportMaximumCaption(const std::vector<TeamRecord>& teams);
// The checks before the question, for n rows chosen: empty when the import may go on.
std::string ImportRefusal(const std::vector<TeamRecord>& teams, int n, bool single);
std::string ImportQuestion(int n);  // "Import 1 team?", "Import 3 teams?"
// Imports the source teams of `folder` into the lowest open slots in order (or into
// `singleTarget`, which must still be open): each whole team record with its roster renumbered
// and its players appended to the player file after its last record, at that count plus their
// roster slot. A roster entry whose player is not the source team's is cleared. The game plan
// and the daily records stay the target's.
TeamSlotResult ImportTeams(Session& s, const std::filesystem::path& folder, const std::vector<int>& sources,
                           int singleTarget = 0, CommitOptions options = {});

}  // namespace zo
