#pragma once
// The active league: everything loaded from one league folder. Filled by the loaders of
// the data area and passed by reference; no league data lives in globals.
#include <array>
#include <cstdint>
#include <string>

#include "data/EraTable.h"
#include "data/RulesRecord.h"

namespace zo {

struct League {
  // The active league folder, always ending in exactly one '/'.
  std::string LeagueFolder;

  // --- team table, game plans, player database, roster blocks ---

  // --- rules, calendar, league header values, era table ---
  // Records 1 and 2 of ZORULES; change them here and save them with SaveRules.
  zo::RulesRecord RulesRecord;
  zo::RulesCalendarRecord RulesCalendarRecord;
  // The league folder's own name (its last path component).
  std::string LeagueFolderName;
  // League header values, from team record 1 of ZOTEAMS as the last league load read it:
  // the league year and the league type ("P" pro, "A", "C" college, "O", "D").
  std::int16_t LeagueYear = 0;
  std::string LeagueType;
  // "PG".."C" (or "G", "G", "F", "F", "C") at 1..5; long names at 1..5, index 0 empty.
  std::array<std::string, 6> PositionAbbreviations;
  std::array<std::string, 6> PositionNames;
  // Player photo height divided by width.
  double PhotoAspectRatio = 1.5;
  // The division page the league organiser shows first.
  int RostersDivisionView = 1;
  // The schedule file name of the rules, trimmed.
  std::string ScheduleNameText;
  // League averages by season: professional, and college or other 40-minute leagues.
  EraTable ProEraTable;
  EraTable CollegeEraTable;

  // --- results, records book, playoffs, draft, address book, ticker, phrases ---

  // --- schedule ---
};

}  // namespace zo
