/*
 * Answers questions about the draft from the league's tables, keeping no state of its own. The
 * register lookups go through one range-checked helper, and the pick on the clock is searched for
 * afresh on each call, so a pick reopened in an early round comes up again before later ones.
 * NormaliseDraftOptions is the one function here that changes the league.
 */
#include "league/DraftState.h"

#include <string>

#include "data/League.h"
#include "data/NumText.h"

namespace zo {
namespace {

const DraftRegisterRecord* Round(const League& league, int round) {
  // Round 0 is refused although the register has an entry there; callers must test for null before
  // reading a pick.
  if (round < 1 || round > kDraftMaxRounds || static_cast<std::size_t>(round) >= league.DraftRegister.size()) return nullptr;
  return &league.DraftRegister[static_cast<std::size_t>(round)];
}

}  // namespace

bool DraftPickMade(const League& league, int round, int pick) {
  const DraftRegisterRecord* r = Round(league, round);
  return r && pick >= 1 && pick <= kDraftTeams && r->Players[static_cast<std::size_t>(pick)] > 0;
}

bool DraftPickOpen(const League& league, int round, int pick) {
  const DraftRegisterRecord* r = Round(league, round);
  return r && pick >= 1 && pick <= kDraftTeams && r->Teams[static_cast<std::size_t>(pick)] > 0 &&
         r->Players[static_cast<std::size_t>(pick)] == 0;
}

DraftClock PickOnTheClock(const League& league) {
  const int rounds = std::min<int>(league.DraftSettings.Rounds, kDraftMaxRounds);
  for (int r = 1; r <= rounds; ++r) {
    const DraftRegisterRecord* round = Round(league, r);
    // A register shorter than the round setting ends the search, as if the draft were complete.
    if (!round) break;
    for (int p = 1; p <= kDraftTeams; ++p)
      if (round->Teams[static_cast<std::size_t>(p)] > 0 && round->Players[static_cast<std::size_t>(p)] == 0)
        return {r, p, round->Teams[static_cast<std::size_t>(p)]};
  }
  return {};
}

int NextFreeDraftLogEntry(const League& league) {
  // Searching from 1 means that an entry cleared in the middle is used again before the end of the
  // log.
  for (int k = 1; k <= kDraftLogEntries; ++k)
    if (league.DraftPicks.Teams[static_cast<std::size_t>(k)] == 0) return k;
  return 0;
}

void NormaliseDraftOptions(League& league) {
  DraftSettingsBlock& d = league.DraftSettings;
  if (d.DraftOption != 1 && d.DraftOption != 2) d.DraftOption = 1;
  if (d.PauseOption < 1 || d.PauseOption > 3) d.PauseOption = 3;
}

std::vector<int> DraftTeamIndex(const League& league) {
  std::vector<int> teams;
  std::vector<std::string> cities;
  for (int t = 1; t <= kDraftTeams && static_cast<std::size_t>(t) < league.TeamTable.size(); ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    teams.push_back(t);
    std::string city = team.City.substr(0, 20);
    city.resize(20, ' ');
    cities.push_back(city);
  }
  // An exchange sort, as the lists have always been sorted (it decides where equal cities go).
  for (std::size_t a = 0; a < teams.size(); ++a)
    for (std::size_t b = a + 1; b < teams.size(); ++b)
      if (cities[b] < cities[a]) {
        // Both lists swap together to keep each city with its team. With teams 1 and 2 in city B
        // and team 3 in A, the first swap gives 3, 2, 1, where a stable sort would give 3, 1, 2.
        std::swap(cities[a], cities[b]);
        std::swap(teams[a], teams[b]);
      }
  return teams;
}

}  // namespace zo
