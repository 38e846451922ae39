#pragma once
// The active league: everything loaded from one league folder. Filled by the loaders of
// the data area and passed by reference; no league data lives in globals.
#include <string>

namespace zo {

struct League {
  // The active league folder, always ending in exactly one '/'.
  std::string LeagueFolder;

  // --- team table, game plans, player database, roster blocks ---

  // --- rules, calendar, league header values, era table ---

  // --- results, records book, playoffs, draft, address book, ticker, phrases ---

  // --- schedule ---
};

}  // namespace zo
