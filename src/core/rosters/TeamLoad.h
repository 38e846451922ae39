#pragma once
// Loading one league team into a roster block: its team record, game plan, players and
// their daily records, repaired and completed so that windows, reports and the play engine
// can use them directly. Loading reads the league files and writes none; a caller that
// wants the repairs kept saves the team (TeamSave.h).

namespace zo {

struct Session;

// Loads `team` (1..720) of the active league into roster block `side` (0..3): the team
// record into `TeamTable`, the game plan into `GamePlans`, the player of each non-empty
// roster entry k into slot k of the block with his daily record, and the block's per-slot
// values. Slots whose roster entry is empty are cleared. A team number outside 1..720 does
// nothing. Throws std::invalid_argument for a block outside 0..3 and FileError when a league
// file cannot be opened or read (the tables keep what was filled so far).
void LoadTeam(Session& session, int side, int team);

}  // namespace zo
