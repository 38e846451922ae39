#pragma once
// The computer's substitutions: the fives on the court of both sides. Before the opening tip
// it picks the starting fives, at the start of the second half it rebuilds both fives, and
// between plays it takes players off by a fixed series of rules (fouls, the rotation grid,
// position, fatigue, minutes, crunch time, blowouts, foul trouble) and fills every empty court
// position from the bench, then arranges the five on their positions and narrates the
// changes. Which rules touch a side depends on its coach and on its three switches
// (`AutoSubTiredFlags`, `AutoSubFoulTroubleFlags`, `UseRotationGridFlags`); a computer side
// has all three set on every call.
//
// The rule steps and the candidate score are in engine/SubstitutionRules.h.
namespace zo {

struct Session;

// `ComputerSubstitutions`: `SubstitutionSide` 1 or 2 asks for one side (widened to both when
// the other side has a player twice or a fouled-out player on the court), anything else for
// both. Runs passes until every court position is filled (at most about a hundred; a side
// without enough eligible players keeps its hole and `LastSubstitutionClock` is then left as
// it was). `SubstitutionSide` is 0 afterwards.
void ComputerSubstitutions(Session& s);

// Copies both sides' fives into `PreviousLineups`; the next narration covers sides 1 and 2.
void SaveCurrentLineups(Session& s);

// `DescribeLineupChanges`: the narration of what the current substitution call changed,
// "Lineup Changes.." with a line per entering, switching, leaving player, and the spoken
// sentence; shown through the view. Once per game moment (period and clock); nothing at the
// first instant of a regulation period or while fast-forwarding.
void DescribeLineupChanges(Session& s);

}  // namespace zo
