#pragma once
// The roster's move of several players at once (ZoMoveMultiplePlayers): the team's players in
// the roster's row order, the trade teams, and Release, Delete and Trade of the chosen players.
// Each command's record writes and the team save that follows them go to the league files in one
// league commit (teams/RosterBooks.h), so a stop part-way leaves all of it or none.
#include <string>
#include <vector>

#include "data/LeagueCommit.h"

namespace zo {

struct Session;
class RosterPrompt;

struct MovePlayerItem {
  int slot = 0;
  std::string text;  // position abbreviation, first name, last name
};

// The listed players: the roster's rows `rowSlots` in their order, keeping only the players of
// block `side` whose team number is `team`.
std::vector<MovePlayerItem> MovePlayerItems(const Session& s, int side, int team, const std::vector<int>& rowSlots);

struct TradeTeamItem {
  int team = 0;  // 0: "Select A Trade Team"
  std::string text;
};

inline constexpr const char* kSelectTradeTeam = "Select A Trade Team";

// "Select A Trade Team", then the league's teams by city (character codes as they stand); a
// college team whose trimmed division name is longer than one character shows " - " and it.
std::vector<TradeTeamItem> TradeTeamItems(const Session& s);

std::string ReleasePlayersQuestion(int count);
std::string DeletePlayersQuestion(int count, bool confirming);

// Release of the players in `chosen` (in list order): "No Players Selected!" when none; asks
// once; each leaves the team (a player who has played keeps his record marked team + 1000 and
// a free-agent copy is appended), then the team is saved. True when the league changed.
bool ReleaseMultiplePlayers(Session& s, RosterPrompt& prompt, int side, int team, const std::vector<int>& chosen,
                            const CommitOptions& options = {});

// Delete of the players in `chosen`: a player who has played is not deleted (his season
// statistics would be left in a record at team 0 that a later creation may take over); the
// message names them. The others are asked about twice, then get team number 0 and leave the
// roster, the team saved with it. True when the league changed.
bool DeleteMultiplePlayers(Session& s, RosterPrompt& prompt, int side, int team, const std::vector<int>& chosen,
                           const CommitOptions& options = {});

// Trade Players: without a trade team, "You must select a team to trade these player(s) to!".
// With one, each chosen player is traded to it as the roster's trade does (teams/RosterMoves.h):
// one question for them all, the reset question for each who has played; the room for all of
// them and the record numbers are checked first, and without room nothing moves ("<city> has a
// full roster!"). Every move, both team saves and the rules go in one league commit. True when
// the league changed.
bool TradeMultiplePlayers(Session& s, RosterPrompt& prompt, int side, int team, const std::vector<int>& chosen,
                          int tradeTeam, const CommitOptions& options = {});

}  // namespace zo
