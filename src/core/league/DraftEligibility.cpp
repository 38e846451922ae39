/*
 * Changes who runs each team's draft, the computer's draft preferences and the eligibility ranges
 * in the rules. The general-manager setters commit the game plans to the file first and touch the
 * league in memory only after that, so an exception leaves it as it was. Preferences and ranges
 * change memory alone.
 */
#include "league/DraftEligibility.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/DraftLog.h"
#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"

namespace zo {
namespace {

// Clamped before the conversion, so a text of "40000" gives 32767 instead of overflowing the 16
// bits.
std::int16_t TextValue(std::string_view text) {
  const double v = std::clamp(Val(text), static_cast<double>(std::numeric_limits<std::int16_t>::min()),
                              static_cast<double>(std::numeric_limits<std::int16_t>::max()));
  return static_cast<std::int16_t>(CInt(v));
}

// The minimum is judged first, against the maximum as entered: 5 and 3 become 0 and 3, while 2 and
// -1 become 0 and 0.
void SoundPair(std::int16_t& min, std::int16_t& max) {
  if (min < 0 || max < min) min = 0;
  if (max < 0) max = 0;
}

}  // namespace

// A team number outside the table counts as human.
bool ComputerGeneralManager(const League& league, int team) {
  return team >= 1 && static_cast<std::size_t>(team) < league.GamePlans.size() &&
         league.GamePlans[static_cast<std::size_t>(team)].ComputerGm != 0;
}

void SetGeneralManager(League& league, int team, int computer) {
  if (team < 1 || team > kDraftTeams || static_cast<std::size_t>(team) >= league.GamePlans.size()) return;
  LeagueCommit commit(league.LeagueFolder, WithCaches({}, league.Commits.get()));
  GamePlanRecord plan = league.GamePlans[static_cast<std::size_t>(team)];
  plan.ComputerGm = computer ? 1 : 0;
  commit.WriteRecord(kGamePlanFile, GamePlanRecord::kFileLength, team, plan);
  commit.Commit();
  league.GamePlans[static_cast<std::size_t>(team)].ComputerGm = plan.ComputerGm;
}

void SetAllGeneralManagers(League& league, int computer) {
  LeagueCommit commit(league.LeagueFolder, WithCaches({}, league.Commits.get()));
  // Remembers which teams were written, so that the same ones are updated in memory once the
  // commit is through.
  std::vector<int> teams;
  for (int t = 1; t <= kDraftTeams && static_cast<std::size_t>(t) < league.TeamTable.size(); ++t) {
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague != 1) continue;
    GamePlanRecord plan = league.GamePlans[static_cast<std::size_t>(t)];
    plan.ComputerGm = computer ? 1 : 0;
    commit.WriteRecord(kGamePlanFile, GamePlanRecord::kFileLength, t, plan);
    teams.push_back(t);
  }
  commit.Commit();
  for (int t : teams) league.GamePlans[static_cast<std::size_t>(t)].ComputerGm = computer ? 1 : 0;
}

void SetDraftPreference(League& league, int team, int preference, int weight) {
  // A bad team or preference is ignored, but a weight out of range is pulled in: 15 is stored as
  // 10.
  if (team < 1 || team > kDraftTeams || preference < 1 || preference > 4) return;
  league.DraftSettings.GmWeights[static_cast<std::size_t>(preference)][static_cast<std::size_t>(team)] =
      static_cast<std::uint8_t>(std::clamp(weight, 0, 10));
}

void NormaliseDraftEligibility(RulesRecord& r) {
  SoundPair(r.DraftMinYear, r.DraftMaxYear);
  SoundPair(r.DraftMinAge, r.DraftMaxAge);
  SoundPair(r.DraftMinGames, r.DraftMaxGames);
  SoundPair(r.DraftMinMinutes, r.DraftMaxMinutes);
}

void SetDraftEligibility(RulesRecord& r, const DraftEligibilityTexts& t) {
  r.DraftMinYear = TextValue(t.yearMin), r.DraftMaxYear = TextValue(t.yearMax);
  r.DraftMinAge = TextValue(t.ageMin), r.DraftMaxAge = TextValue(t.ageMax);
  r.DraftMinGames = TextValue(t.gamesMin), r.DraftMaxGames = TextValue(t.gamesMax);
  r.DraftMinMinutes = TextValue(t.minutesMin), r.DraftMaxMinutes = TextValue(t.minutesMax);
  // Must follow all the assignments, since each pair is judged as a whole.
  NormaliseDraftEligibility(r);
}

}  // namespace zo
