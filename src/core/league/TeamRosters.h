#pragma once
// The team rosters window (the league organiser) without its widgets: the slot board of one
// page of six divisions built as data from the team table (record mode, sort keys, the order of
// each division's rows, captions, tips and colours, the columns' left edges), the page
// buttons, the league-name rule, the roster-opening check and "Release All Players".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/RulesRecord.h"
#include "data/TeamRecord.h"

namespace zo {

struct League;
struct Session;

inline constexpr int kRostersPages = 6;
inline constexpr const char* kRostersWindowCaption = "Team Rosters";
// Asked before the schedule window opens on a league that has played games.
inline constexpr const char* kRostersGamesPlayedQuestion = "Warning: Games have already been played! Continue?";

// The division page after "<" (-1) or ">" (+1), held within 1..6.
int StepRostersPage(int page, int delta);
// "Div: 1-6" .. "Div: 31-36".
std::string RostersPageCaption(int page);
// The division of team slot `team` (1..720): 1..432 in twelves, 433..720 in eights.
int TeamDivision(int team);

// Real records until the first replay game of any league team, replay records from then on.
enum class RostersRecordMode { Real = 1, Replay = 2 };
RostersRecordMode RostersRecordModeOf(const std::vector<TeamRecord>& teams);

// A slot's place in its division: league teams before open rows; the better winning share
// first; a team without a win falls by its losses. An open slot counts no share, so the
// record a deleted team left in its slot never puts it above a league team.
double RostersSortKey(const TeamRecord& team, RostersRecordMode mode, bool shown);

// "106-56" by the mode's record; empty when both numbers are 0.
std::string RostersRecordText(const TeamRecord& team, RostersRecordMode mode);

// The left edges (twips) of the n shown columns of a page, for a frame `frameWidth` wide and
// division boxes `boxWidth` wide: centred, with a wider gap between the two halves for even n;
// each at least 50 and at least 1 % of the frame width.
std::vector<int> DivisionColumnLefts(int n, double frameWidth, double boxWidth);

// The league's name as the window shows and keeps it: the trimmed name, or team 1's season
// year when that is shorter than 3 characters.
std::string RostersLeagueName(const RulesRecord& rules, const TeamRecord& team1);

enum class SlotKind { Open, Team, Other };

struct SlotLook {
  int team = 0;
  SlotKind kind = SlotKind::Open;
  std::string caption;  // "-----", "City 10-5", or "---"
  std::string tip;      // " City 10-5 " for a team
  std::int32_t fill = 0xFFFFFF, border = 0, text = 0;  // stored colours, red in the low byte
};

struct DivisionColumn {
  int division = 0;
  int left = 0;  // twips
  std::string name;
  std::vector<SlotLook> rows;  // top to bottom
};

struct SlotBoard {
  int page = 1;
  std::string caption;  // "Div: 1-6"
  RostersRecordMode mode = RostersRecordMode::Real;
  std::array<int, 37> divisionCounts{};  // the shown rows per division (1..36)
  std::vector<DivisionColumn> columns;  // the divisions of the page with a shown slot
};

// The board of page `page` from the team table (indexed by team number) and the rules, with or
// without the open rows.
SlotBoard BuildSlotBoard(const std::vector<TeamRecord>& teams, const RulesRecord& rules, int page, bool openSlots,
                         double frameWidth, double boxWidth);

// "You must right-click a team to open!" for a slot that is not a league team, else empty.
std::string OpenRosterRefusal(const TeamRecord& team);

struct ReleaseAllResult {
  int released = 0;     // players given to the free-agent pool
  std::string message;  // a failure to tell, or empty
};

// Every player of teams 1..720 in the league's player file goes to the free agents (999) with
// his first team kept, his team's real totals where it has them and is no draft team, and his
// depth chart and rotation cleared: one league commit, all of it or none. A league without
// such a player writes nothing.
ReleaseAllResult ReleaseAllPlayers(Session& s, CommitOptions options = {});

// The organiser's "Database" view of the loaded player database: a player of team 1..720 whom
// no roster of teams 1..720 lists is shown as a free agent (team 999). Only the database in
// memory changes; his file record still names the team. Roster entries above 20,000 list no
// one, so a player of a record number above that counts as unlisted. Returns how many were
// marked.
int MarkUnlistedAsFreeAgents(League& league);

}  // namespace zo
