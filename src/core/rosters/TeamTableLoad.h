#pragma once
// Loading a league's teams: the game plans and team records of all 720 slots, with the
// one-time repairs of older records, and the league structure derived from them.
#include <functional>
#include <string>
#include <string_view>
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
// A team file shorter than the league's own records say it is (players on the rosters of
// slots past its last record: it was cut) is a damaged file, which the repairs would pad with
// empty teams: `tellDamage` is told so once, naming the file, before anything is written, and
// the file as it was is kept beside it as "<name>.damaged" (an older one of that name is kept).
void LoadTeams(League& league, const std::function<void(const std::string&)>& tellDamage);
void LoadTeams(League& league);

// LoadTeams, unless both files are as the last load that kept its tables found them (the same
// files, of the same size and times, settled before that load, and no commit of the league
// marked since): then the kept tables are copied in, so whatever was changed in memory alone is
// put back as the files hold it, as a load would. A load whose repairs wrote to the files keeps
// nothing; the next refresh loads again. The player-file damage check runs either way.
void RefreshTeams(League& league, const std::function<void(const std::string&)>& tellDamage);
void RefreshTeams(League& league);

// The damaged-file copy's name: "ZOTEAMS" -> "ZOTEAMS.damaged".
inline constexpr std::string_view kDamagedSuffix = ".damaged";

// The highest league slot (1..720) a player of the player file is on, 0 for none: read from
// the records' team numbers alone.
int HighestRosterTeam(const League& league);

// The league structure of a team table (elements 1..720 are the team slots).
LeagueStructure DeriveLeagueStructure(const std::vector<TeamRecord>& teamTable);

// The number of teams of a real professional league whose latest season is `year`.
int HistoricalLeagueSize(int year);

}  // namespace zo
