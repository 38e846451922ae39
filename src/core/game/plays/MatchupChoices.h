#pragma once
// The Match tab's controls: the coach of the matchup side sets its defenders by position,
// takes the computer's suggestion, lets the computer keep them, or drags one defender row onto
// another to swap them. The tab is redrawn afterwards by the caller.
namespace zo {

struct Session;

// The side the matchup controls act on in the current `GameState`: the offense in its own
// states, the defense in its states ("DEFENSE-CALL" too), 1 and 2 in "JUMPBALL-1" and
// "JUMPBALL-2"; 0 in any other state (the controls then do nothing).
int MatchupSide(const Session& s);
// The side a drag acts on: the defense in "DEFENSE", "FREETHROW-WAIT" and "DEADBALL-DEFENSE",
// else the prompted side (0 when nobody is prompted).
int DragMatchupSide(const Session& s);

// "Match By Position": each defender of `side` guards the attacker at his own position.
void MatchByPositionChosen(Session& s, int side);
// "Computer Suggest": the computer coach's matchups for `side` (by position against a zone,
// or for a human coach whose league keeps the computer's matchups from him).
void ComputerSuggestChosen(Session& s, int side);
// "Computer Matchups": whether the computer sets the matchups of `side`'s club, kept in the
// club's game plan.
void ComputerMatchupsChosen(Session& s, int side, bool on);
// A drag from row `from` to row `to` (1..5): the two offensive positions exchange their
// defenders. False when nothing changed (the same row, a row outside 1..5, no side).
bool SwapMatchupRows(Session& s, int side, int from, int to);

}  // namespace zo
