/*
 * Puts a plan's stored font name to a check supplied by the caller and replaces it unless the
 * answer is yes.
 */
#include "data/TeamFont.h"

#include "data/League.h"
#include "data/NumText.h"
#include "data/TeamRecord.h"

namespace zo {

void SetTeamFont(GamePlanTable& gamePlans, int currentTeam, const FontNameCheck& accepts) {
  if (currentTeam < 1 || currentTeam > kLeagueTeamSlots) return;
  if (static_cast<std::size_t>(currentTeam) >= gamePlans.size()) return;
  GamePlanRecord& plan = gamePlans[static_cast<std::size_t>(currentTeam)];
  bool accepted = false;
  try {
    // An empty check counts as a refusal; a throwing one is caught below and ends the same way.
    accepted = accepts && accepts(Trim(plan.FontName));
  } catch (...) {
    accepted = false;
  }
  if (!accepted) plan.FontName = FixedText(kDefaultTeamFont, 30);
}

void SetTeamFont(League& league, int currentTeam, const FontNameCheck& accepts) {
  SetTeamFont(league.GamePlans, currentTeam, accepts);
}

}  // namespace zo
