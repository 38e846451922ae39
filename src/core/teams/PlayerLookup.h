#pragma once
// Two lookup structures rebuilt with the front page, so other windows need not scan the
// player file or the encyclopedia again: the player table with per-game figures that the
// leader views sort and walk, and the index of the current encyclopedia's players.
#include <string>

#include "session/FrontPageState.h"

namespace zo {

struct League;
struct Settings;

// `CreateDataBaseGrid`: rebuilds `PlayerGrid` (heading and one row per listed player of the
// player database, in database order) from stat line `NewsStatLine`, and sets
// `SeasonLengthFactor` and `QualifyingGamesFactor`. In leagues of more than 100 teams
// (`RowCounter`) only the college players who reach one of the per-game marks are listed.
void CreateDataBaseGrid(const League& league, FrontPageState& news);

// The heading row of an empty player table.
void SetPlayerGridHeading(GridTable& grid);

// The encyclopedia file in use: the data root and the settings' current encyclopedia name
// (reduced to a plain file name); empty when no name is set.
std::string EncyclopediaFile(const Settings& settings);

// `LoadCareerSnapshots`: rebuilds `EncyclopediaIndex` from the current encyclopedia file (a
// missing file is created empty), at most 100,000 records. Returns a problem fit to show the
// user when the file cannot be read; the index then holds the records read so far.
std::string LoadCareerSnapshots(const Settings& settings, FrontPageState& news);

}  // namespace zo
