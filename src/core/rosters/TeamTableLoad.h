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
// A damaged team or game-plan file (its length not whole records, more records than a league
// has slots, or fewer than the league's own records say it holds: players on the rosters of
// slots past its last record), which the repairs would pad with empty teams, is told to
// `tellDamage` once, naming the file, before anything is written, and the file as it was is
// kept beside it as "<name>.damaged" (data/DamagedFile.h). So is a player file emptied or cut
// (fewer records than the rosters or the daily records name, or a record cut part-way), a
// daily records file cut part-way (made whole: the lost bytes read as zeros, as before), and an
// emptied game-plan file, which is then left empty (its repairs stay in memory) so that no day
// is played on plans made up in place of the lost ones (PlayersOrGamePlansGone).
void LoadTeams(League& league, const std::function<void(const std::string&)>& tellDamage);
void LoadTeams(League& league);

// LoadTeams, unless both files are as the last load that kept its tables found them (the same
// files, of the same size and times, settled before that load, and no commit of the league
// marked since): then the kept tables are copied in, so whatever was changed in memory alone is
// put back as the files hold it, as a load would. A load whose repairs wrote to the files keeps
// nothing; the next refresh loads again. The player-file damage check runs either way.
void RefreshTeams(League& league, const std::function<void(const std::string&)>& tellDamage);
void RefreshTeams(League& league);

// Why no game of the league can be played on its files as they stand: its player file is
// empty while its teams' rosters or the daily records name players, or its game-plan file is
// empty while it has teams (the message to show); empty when neither. The team table must be
// loaded.
std::string PlayersOrGamePlansGone(const League& league);

// The highest league slot (1..720) a player of the player file is on, 0 for none: read from
// the records' team numbers alone.
int HighestRosterTeam(const League& league);

// The league structure of a team table (elements 1..720 are the team slots).
LeagueStructure DeriveLeagueStructure(const std::vector<TeamRecord>& teamTable);

// The number of teams of a real professional league whose latest season is `year`.
int HistoricalLeagueSize(int year);

}  // namespace zo
