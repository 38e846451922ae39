#pragma once
// Who may play in the coming game. The first steps run right after a team load reads the
// daily records (`SettleGameAvailability`, declared in PlayerRepairs.h); the pregame random
// scratches of leagues with pregame injuries run later in the load.

namespace zo {

struct Session;

// The pregame scratches: only while a game session is open in a league with pregame injuries
// (injury mode 2). Picks a number of the team's active players to leave out, mostly so that
// 11 or 12 stay, with little-used players more likely to sit; scratched players get their
// `InactivePlayerFlags` entry set and their short names added to the game's `InjuryNotes`
// (emptied first by the visitor's load, block 1, when it scratches anyone).
void ApplyPregameScratches(Session& session, int side, int team);

}  // namespace zo
