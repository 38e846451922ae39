#pragma once
// The computer general manager's pick of a free agent and the signing of a drafted player.
#include "data/LeagueCommit.h"
#include "league/DraftPool.h"
#include "league/RosterNeeds.h"

namespace zo {

struct Session;
struct RulesRecord;
class RandomSource;

// A team's four draft preferences, 0..10: scoring, rebounding, passing, defense.
struct DraftWeights {
  double scoring = 0, rebounding = 0, passing = 0, defense = 0;
};

// The value one free agent has for a team of assessment `a`, its draws in the written order.
double DraftValue(RandomSource& rng, const RosterAssessment& a, const DraftAgent& c, const DraftWeights& w,
                  const RulesRecord& rules);

// `ComputerSuggestPlayer`: loads team `team` into roster block 1, assesses it and values every
// available free agent of the pool by his worth, the team's needs at his position, chance, the
// team's draft preferences and the league's eligibility ranges (an ineligible player is worth
// 0). The highest value above 0 wins, the lower record number on a tie; 0 when none. Draws in
// the written order, the assessment's first. A free agent without a primary position skips
// the steps that weigh the team's needs at his position. Writes no file.
int ComputerSuggestPlayer(Session& s, DraftPool& pool, int team);

enum class SigningResult { Signed, NoTeam, NoPlayer, TeamFull };

// The message a refused signing shows ("No Team Selected!", "No Player Selected!", "This team
// is full!"); empty for a signing.
const char* SigningMessage(SigningResult result);

// Where a signing is recorded: the register's pick in a round-by-round draft, the next free
// entry of the manual-pick log otherwise (none once its 8,000 entries are used).
struct DraftSigning {
  int team = 0, player = 0;
  int round = 0, pick = 0;  // the pick on the clock; 0 for a manual pick
  bool withSettings = false;  // the draft's settings (its seed) written in the same commit
  bool logged = true;       // a manual pick goes into the draft's log
};

// `PutPlayerOnTeam`: the player takes the team's lowest free roster slot (empty, a deleted
// player's, or one of the team's released players or a free agent without replay games) with
// his depth chart, rotation grid and special lineups cleared. The team record, the player
// record, the register round or the log, the team's coaching-rebuild flag and, when asked, the
// draft's settings are written in one league commit, then the session's tables follow. A full team changes nothing. Throws
// FileError when the commit cannot be made (nothing changes).
SigningResult PutPlayerOnTeam(Session& s, DraftPool& pool, const DraftSigning& signing, const CommitOptions& options = {});

// A round-by-round pick recorded without a signing (the player stays a free agent): the pick
// of a full team, so the draft moves on. One commit of the register's round (and, with
// `withSettings`, the draft's settings).
void RecordDraftPick(Session& s, int round, int pick, int player, const CommitOptions& options = {},
                     bool withSettings = false);

// "Delete": the player leaves the pool (team 0, listed by no team); his record is written in
// one league commit, then the session's player database follows. Throws FileError when the
// commit cannot be made (nothing changes).
void DeleteDraftAgent(Session& s, DraftPool& pool, int player, const CommitOptions& options = {});

}  // namespace zo
