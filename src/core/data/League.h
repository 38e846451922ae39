#pragma once
// The active league: everything loaded from one league folder. Filled by the loaders of
// the data area and passed by reference; no league data lives in globals.
#include <string>
#include <vector>

#include "data/GamePlanRecord.h"
#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"

namespace zo {

struct League {
  // The active league folder, always ending in exactly one '/'.
  std::string LeagueFolder;

  // --- team table, game plans, player database, roster blocks ---
  // Team records by team number 0..999: 1..720 the league's slots, 999 the free-agent pool.
  std::vector<TeamRecord> TeamTable = std::vector<TeamRecord>(kTeamTableSize);
  // Game plans by team number, sized like the team table.
  std::vector<GamePlanRecord> GamePlans = std::vector<GamePlanRecord>(kTeamTableSize);
  // Player records by record number (element 0 unused), filled by the player-file load.
  std::vector<PlayerRecord> PlayerDatabase;
  int PlayerFileRecords = 0;
  int PlayerCount = 0;

  // --- rules, calendar, league header values, era table ---

  // --- results, records book, playoffs, draft, address book, ticker, phrases ---

  // --- schedule ---
};

}  // namespace zo
