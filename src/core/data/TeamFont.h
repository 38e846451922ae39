#pragma once
// A team's display font: the stored name is kept when the window system accepts it, otherwise
// it becomes "Arial".
#include <functional>
#include <string>

#include "data/GamePlanTable.h"

namespace zo {

struct League;

inline constexpr const char* kDefaultTeamFont = "Arial";

// Whether the window system accepts a font name (the window layer supplies it).
using FontNameCheck = std::function<bool(const std::string& name)>;

// Checks the font of `currentTeam` (game plans indexed by team number); nothing happens outside
// teams 1..720. A name the check rejects, or a check that fails, leaves "Arial" in the plan (in
// memory; the caller saves the team to keep it).
void SetTeamFont(GamePlanTable& gamePlans, int currentTeam, const FontNameCheck& accepts);
// The same on the league's own game plans.
void SetTeamFont(League& league, int currentTeam, const FontNameCheck& accepts);

}  // namespace zo
