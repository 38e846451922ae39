#pragma once
// The repairs that bring a league's player and team files up to the form the rest of the
// program expects, run while the front page is rebuilt. Each leaves a marker (in the player
// record or the rules) so it runs once; the roster clean-up has none and finds work only after
// roster changes. Every pass is linear in the number of players, and a record is written back
// only when a repair changed it. File failures throw FileError.
#include <string>
#include <vector>

#include "data/LongLastName.h"

namespace zo {

struct League;

// Reads the whole player file into the database (at most 50,000 records), unless the database
// holds it as it stands (PlayerDatabaseCurrent), and gives every record not yet migrated its
// 20-character last name from the 15-character one (`MigrateLongLastName`, data/LongLastName.h);
// migrated records are written back (while no file of the league is damaged, data/LeagueDamage.h:
// else they are migrated in memory only). Returns how many were.
int LoadPlayersWithNameMigration(League& league, const NameCompletionTable& completions);

// Empties the roster slots of league teams that hold a player who belongs to another team (a
// player released by the team after playing for it keeps his place); writes each changed team
// record (all in one league commit). Returns how many teams changed. With no players loaded, or
// while a file of the league is damaged (data/LeagueDamage.h), it changes nothing.
int CleanRosterSlots(League& league);

// Free agents of a 2017 professional league take the minute-weighted average ratings of their
// other records of the same person. Runs once (marker 99): the changed players and the rules
// with the marker set are written in one league commit. Returns whether it ran.
bool MergeFreeAgentRatings(League& league);

// A 2022 player file's combined line of a player who played for several teams gets the
// turnovers and fouls of his team lines. Runs once (marker 22): the changed players and the
// rules with the marker set are written in one league commit. Returns whether it ran.
bool CombineSeasonTotals(League& league);

}  // namespace zo
