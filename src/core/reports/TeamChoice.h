#pragma once
// The stored choice of a report window's team list: "All Teams", then one entry a division.
#include "data/LeagueStructure.h"

namespace zo {

struct RulesRecord;

// The entry to show for a stored choice: 0 "All Teams", k division k of the first `divisions`
// the list offers. A choice that names no entry of the list (past its end, or a division
// without a name) is All Teams: a first start's blank-filled settings hold a blank (32) there,
// which opened the window on an empty entry and an empty report.
int ListedTeamChoice(int stored, const RulesRecord& rules, int divisions = kDivisions);

}  // namespace zo
