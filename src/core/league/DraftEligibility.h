#pragma once
// The draft's general managers (human or computer, and the computer's four preferences) and
// the league's draft eligibility ranges.
#include <string_view>

namespace zo {

struct League;
struct RulesRecord;

// A general manager the draft loop lets choose: any byte but 0 (a human).
bool ComputerGeneralManager(const League& league, int team);

// "Human" (0) or "Computer" (1) for one team, its game plan written at once (one league
// commit); every league team in one commit for the Tools menu's two commands. Throw FileError
// when the commit cannot be made (nothing changes).
void SetGeneralManager(League& league, int team, int computer);
void SetAllGeneralManagers(League& league, int computer);

// Preference 1 "Scoring", 2 "Rebounding", 3 "Passing", 4 "Defense" of a team, 0..10 (kept to
// that range); saved with the draft log.
void SetDraftPreference(League& league, int team, int preference, int weight);

// The eligibility texts in the order year, age, games, minutes, each pair minimum and maximum:
// the number each begins with, rounded (halves to even) and kept to 16 bits; then each pair
// made sound: a minimum below 0 or above its maximum becomes 0, then a maximum below 0 becomes 0.
struct DraftEligibilityTexts {
  std::string_view yearMin, yearMax, ageMin, ageMax, gamesMin, gamesMax, minutesMin, minutesMax;
};
void SetDraftEligibility(RulesRecord& rules, const DraftEligibilityTexts& texts);
void NormaliseDraftEligibility(RulesRecord& rules);

}  // namespace zo
