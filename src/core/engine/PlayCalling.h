#pragma once
// The computer's decisions in the between-plays driver: for a computer-coached side, for a
// human-coached side whose call the computer makes, and for every side of an instant or
// fast-forwarded game.
namespace zo {

struct Session;

// The decision of the prompted side in the current `GameState`: runs the play (through the
// play runner, the jump ball or the quick pass) or adjusts the defense and moves the state on.
// Returns false for a state it does not handle (the driver then leaves).
bool MakeComputerDecision(Session& s);

// The fast-break numbers (`FastbreakAttackers`, `FastbreakDefenders`) drawn from how the ball
// was won and the defense's crash-the-boards setting; then the runners are set.
void DrawFastbreakNumbers(Session& s);

// Computer sides about to act in a stoppage renew their defensive matchups: straight up one
// time in three, else the suggested ones.
void RenewComputerMatchups(Session& s);

// A side's field-goal attempts and turnovers in this game, summed over its players.
int TeamGameFGA(const Session& s, int side);
int TeamGameTurnovers(const Session& s, int side);

}  // namespace zo
