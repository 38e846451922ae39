#pragma once
// The league reset of the league tools: takes a league back to the start of its season with a
// chosen set of steps. The bulk replay runs it between its seasons with statistics, injuries
// and the start-of-season active status chosen, and nothing added to the encyclopedia.
//
// Every file the reset changes goes into one league commit, so a stop part-way leaves the
// league as it was or wholly reset.
//
// The league tools' "Begin Reset" (league/LeagueTools.h) adds its own steps around this one.
#include <functional>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/PlayerStatReset.h"

namespace zo {

struct PlayerRecord;
struct TeamRecord;
struct Session;

// Clears a team's season results and statistics: won-lost and split records, the replay
// totals, the season counters and tallies, the power rating and the last results. Names,
// roster and real-life figures stay.
void ResetTeamSeasonData(TeamRecord& t);

// A player healed: no return date and no suspension left (the injury type stays on record).
void ResetPlayerInjury(PlayerRecord& p);
// A player back to the active or inactive status he had at the start of the season.
void ResetPlayerActiveStatus(PlayerRecord& p);

// The check boxes of the reset.
struct LeagueResetChoices {
  bool statisticsToZero = true;      // "Set Statistics To Zero"
  bool resetInjuries = true;         // "Reset Injuries"
  bool originalActiveStatus = true;  // "Set All Players To Original Active\Inactive Status"
  bool resetLeagueRecords = false;   // "Reset LEAGUE Records"
  // Told each stage's text as the statistics step reaches it ("Deleting player stats..",
  // "Deleting game scores..", "Deleting box 3 of 40..." for each box, "Deleting team stats..")
  // and an empty text at its end, for a status line.
  std::function<void(const std::string&)> progress;
};

// The statistics step's text for box `box` of `boxes`: "Deleting box 3 of 40...".
std::string DeletingBoxText(int box, int boxes);

// The reset of the active league (`s.league.LeagueFolder`). With statistics to zero: the
// highlights, leader boards, best performances, ticker and injury history are emptied, every
// player's replay line and every team's season data cleared (all 720 team records written),
// every schedule game unplayed and unselected with its scores and won-lost texts cleared, the
// results file emptied and the box files it names removed, the pool-play points zeroed. Then
// injuries and the active status as chosen, the roster clean-up (after either of those, outside
// the playoff module: a roster slot keeps only a player whose team number is that team), and
// the league records book emptied when chosen. The records books are otherwise kept.
//
// The session's team table, schedule, results and rules are left as the files now hold them
// (and the player database, when loaded). Throws FileError, with a message fit to show, when a
// file cannot be read or the commit cannot be made; before the commit's mark nothing changes.
std::vector<std::string> ResetLeague(Session& s, const LeagueResetChoices& choices, const CommitOptions& options = {});

// The same reset's writes added to `commit`, which the caller makes (with writes of its own);
// `AfterLeagueReset` then brings the session's tables up to date. With `scheduleLoaded` the
// session's schedule table is the one reset (the caller loaded it, and its file is written
// by this commit), else the statistics step loads it from the file.
std::vector<std::string> AddLeagueReset(Session& s, const LeagueResetChoices& choices, LeagueCommit& commit,
                                        bool scheduleLoaded = false);
void AfterLeagueReset(Session& s, const LeagueResetChoices& choices);

// The same reset over the session's player database (records 1..PlayerCount, loaded as the
// file holds them) instead of the player file: the players are changed there and left for the
// caller to write (the roll writes the file once, after a pass of its own); every other write
// goes into `commit`. The statistics step loads the schedule from its file.
std::vector<std::string> AddLeagueResetInDatabase(Session& s, const LeagueResetChoices& choices, LeagueCommit& commit);

// Every player of the active league's player file healed (`ResetPlayerInjury`), or back to his
// start-of-season active status (`ResetPlayerActiveStatus`), in one league commit each. Only
// with no game open. Throws FileError as `ResetLeague` does; the loaded player database, when
// there is one, is read again.
void ResetInjuries(Session& s, const CommitOptions& options = {});
void ResetActiveStatus(Session& s, const CommitOptions& options = {});

// Every slot 1..30 of roster block `side`, whatever it holds, available from September 1 to
// August 31 (season months 1 to 12).
void SetPlayersAvailableAllSeason(Session& s, int side);

// The usage of each of team `team`'s players in block `side` from his real season: preferred
// minutes the whole minutes a game (255 at most), playable at his listed positions, and the
// blow-out, crunch-time and tiredness flags by his share of a 48-minute game (40 in college).
void SetRealLifeUsage(Session& s, int side, int team);

}  // namespace zo
