#pragma once
// Loading a league's teams: the game plans and team records of all 720 slots, with the
// one-time repairs of older records, and the league structure derived from them.
#include <vector>

#include "data/LeagueStructure.h"

namespace zo {

struct League;
struct TeamRecord;

// `LoadTeams`: reads the game plans and team records of slots 1..720 of the active league
// into `GamePlans` and `TeamTable`, repairs them (writing back, in one league commit, the
// changed bytes of the records whose repairs are stored) and derives `League::Structure`. A
// folder without a team file (or with an empty one) holds no league: the tables come out
// empty and nothing is written. Throws FileError when a file cannot be opened, read or
// written; the tables then keep what was filled so far.
void LoadTeams(League& league);

// The league structure of a team table (elements 1..720 are the team slots).
LeagueStructure DeriveLeagueStructure(const std::vector<TeamRecord>& teamTable);

// The number of teams of a real professional league whose latest season is `year`.
int HistoricalLeagueSize(int year);

}  // namespace zo
