#pragma once
// The player search: the players of the league's player file found by name, college, season
// year, age and real-season minimums, with the rows of the search window's grid.
//
// The search reads the player file into a list of its own (the shared player database, which
// other windows read as loaded, is left alone), repairs its copies in memory only, and the
// double-click hands the card the row's own copy. Nothing of the copies reaches the file.
#include <array>
#include <string>
#include <vector>

#include "data/PlayerRecord.h"

namespace zo {

struct League;

inline constexpr int kPlayerSearchColumns = 11;
// The grid's heading row, column 0 (the hidden record number) first.
const std::array<std::string, kPlayerSearchColumns>& PlayerSearchHeadings();

// The twelve criterion boxes as typed.
struct PlayerSearchBoxes {
  std::string First, Last, College;
  std::string YearStart, YearEnd, AgeStart, AgeEnd;
  std::string Games, Minutes, Rebounds, Assists, Points;
};

// The criteria read from the boxes: a text is trimmed and upper-cased (empty = off); a number
// is what its box's text begins with (0 when it begins with none; 0 or below = off).
struct PlayerSearchCriteria {
  std::string First, Last, College;
  double YearStart = 0, YearEnd = 0, AgeStart = 0, AgeEnd = 0;
  double Games = 0, Minutes = 0, Rebounds = 0, Assists = 0, Points = 0;
};
PlayerSearchCriteria ReadSearchCriteria(const PlayerSearchBoxes& boxes);

// A rating the search sets on a known player's copy: matched by his full name (trimmed first
// name, one blank, trimmed last name) and season. `RealInsidePct` takes `value` (only when the
// stored one is at most `onlyWhenAtMost`); `DefensiveRebound` takes 11, or 12 with 50 games.
struct SearchRatingCorrection {
  enum class Field { RealInsidePct, DefensiveRebound };
  std::string fullName;
  int seasonYear = 0;
  Field field = Field::RealInsidePct;
  int value = 0;
  int onlyWhenAtMost = 255;
};
// What the program ships: none (the records they would name are not ours to name).
const std::vector<SearchRatingCorrection>& ShippedSearchCorrections();

// The repairs every kept copy gets before it is tested: negative made counts of field goals and
// threes become 0, made counts above 10000 become 0, more than 80 games give durability 10,
// then the corrections.
void RepairSearchCopy(PlayerRecord& player, const std::vector<SearchRatingCorrection>& corrections);

// Whether a kept (and repaired) record passes every criterion and the search's own rules (a
// team, in the league unless a free agent; a season 1800..2050; a name).
bool PassesPlayerSearch(const PlayerRecord& player, const PlayerSearchCriteria& criteria, const League& league);

// The row of a listed player; `recordNumber` is his place in the player file.
std::array<std::string, kPlayerSearchColumns> PlayerSearchCells(const PlayerRecord& player, int recordNumber,
                                                                const League& league);

struct PlayerSearchRow {
  std::array<std::string, kPlayerSearchColumns> cells;
  PlayerRecord player;  // the repaired copy the card is shown
};

// One pass over the player file of the league folder (at most as many records as the player
// database holds): the records of teams 1..720 and free agents are kept, repaired and tested;
// the rows come sorted ascending by the name column. A missing or empty file gives no rows.
// Throws FileError when the file cannot be read.
std::vector<PlayerSearchRow> RunPlayerSearch(const League& league, const PlayerSearchCriteria& criteria,
                                             const std::vector<SearchRatingCorrection>& corrections =
                                                 ShippedSearchCorrections());

// The direction of a heading press: the record-number, name, position, team and college
// columns sort descending on the right button, ascending on any other; the year and statistics
// columns the other way round.
bool PlayerSearchSortDescending(int column, bool rightButton);
// Sorts the rows by `column` with the grids' generic comparison; equal cells keep their order.
void SortPlayerSearch(std::vector<PlayerSearchRow>& rows, int column, bool descending);

// Defaults the double-click gives the card's copy: a known player's offense rating of 0
// becomes `offense`. Matched by trimmed first and last name.
struct CardOffenseDefault {
  std::string first, last;
  int offense = 0;
};
const std::vector<CardOffenseDefault>& ShippedCardOffenseDefaults();
void ApplyCardOffenseDefaults(PlayerRecord& player, const std::vector<CardOffenseDefault>& defaults);

}  // namespace zo
