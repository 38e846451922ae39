#pragma once
// Two small routines of the team and roster tools: turning a free team slot into a new, empty
// league team, and the once-per-edition warning before a change to a league roster.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "data/TeamRecord.h"

namespace zo {

struct League;

inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr const char* kRosterWarningTitle = "Warning: League File Change Impact!";
inline constexpr const char* kRosterWarningText =
    "Warning! Making league roster changes may impact exporting and importing league files to and from a league "
    "commissioner!\r\rContinue?";

// Stores a team with the players of a roster block (the team save of the team-loading code).
using SaveTeamFn = std::function<void(int team, int side)>;
// Shows a Yes/No question that warns and returns the button chosen (6 Yes, 7 No).
using YesNoPrompt = std::function<int(const std::string& title, const std::string& text)>;

// Makes slot `newTeamSlot` (1..720) a league team named `newTeamName` with the abbreviation "N"
// and the number (three characters at most), the league's season year (team 1's when it is a
// league team of a year after 1880 and before 2050, else the edition year), white and black
// colours and an empty roster; every other field keeps what the slot held. The slot becomes
// side 1's team and is stored with `saveTeam(slot, 1)`. Returns false, changing nothing, for a
// slot outside 1..720 or outside the table.
bool AddTeamToLeague(std::span<TeamRecord> teamTable, int newTeamSlot, std::string_view newTeamName, int editionYear,
                     std::array<int, 4>& sideTeams, const SaveTeamFn& saveTeam);

// The same on the league's own team table.
bool AddTeamToLeague(League& league, int newTeamSlot, std::string_view newTeamName, int editionYear,
                     std::array<int, 4>& sideTeams, const SaveTeamFn& saveTeam);

// Before a league roster change: returns 6 (go on) at once when this league already showed the
// warning in this edition; otherwise records the edition, saves the rules, asks, and returns
// the answer (anything but Yes counts as No).
int WarnRosterChange(std::int16_t& rosterWarningEdition, int editionYear, const std::function<void()>& saveRules,
                     const YesNoPrompt& ask);

// The same with the league's rules (saved with SaveRules).
int WarnRosterChange(League& league, int editionYear, const YesNoPrompt& ask);

}  // namespace zo
