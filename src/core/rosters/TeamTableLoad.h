#pragma once
// Loading a league's teams: the game plans and team records of all 720 slots, with the
// one-time repairs of older records, and the league structure derived from them.
#include <functional>
#include <string>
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
//
// The league's files are checked first (CheckLeagueFiles, data/LeagueDamage.h): each damaged
// one not told since the league was opened is told to `tellDamage`, and is kept beside it as
// "<name>.damaged". While one is damaged the repairs stay in memory and nothing is written.
void LoadTeams(League& league, const std::function<void(const std::string&)>& tellDamage);
void LoadTeams(League& league);

// LoadTeams, unless both files are as the last load that kept its tables found them (the same
// files, of the same size and times, settled before that load, and no commit of the league
// marked since): then the kept tables are copied in, so whatever was changed in memory alone is
// put back as the files hold it, as a load would. A load whose repairs wrote to the files keeps
// nothing; the next refresh loads again. The check of the league's files runs either way.
void RefreshTeams(League& league, const std::function<void(const std::string&)>& tellDamage);
void RefreshTeams(League& league);

// The league structure of a team table (elements 1..720 are the team slots).
LeagueStructure DeriveLeagueStructure(const std::vector<TeamRecord>& teamTable);

// The number of teams of a real professional league whose latest season is `year`.
int HistoricalLeagueSize(int year);

}  // namespace zo
