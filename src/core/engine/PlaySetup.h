#pragma once
// The set-up of an engine play, after the stoppages before the play and before the outcome
// draw: the play's row of the event log, the extra pass to a new shooter, the ball
// handler's out-of-position flag, and (except on free-throw plays) the three weights of the
// possession (turnover, drawn foul, shot) turned into shares of 1000, with the defense's
// coverage and foul choices, last-second heaves and a height mismatch on the way.
#include <cstdint>

namespace zo {

struct Session;

void SetUpPlay(Session& s);

// Opens the next row of the event log (the last row is reused once the log is full) with the
// period, the clock text and the play's kind, team and ball handler.
void OpenEventRow(Session& s);
// Writes the play's kind (lower case), the offense's abbreviation and the ball handler's name
// into the current row.
void StampEventRow(Session& s);

// The three weights as shares of 1000, each rounded on its own from one total (so their sum
// may be 999..1001); all three 0 when every weight is 0. Negative weights count as 0.
struct OutcomeShares {
  std::int16_t turnover = 0, foul = 0, shot = 0;
};
OutcomeShares NormalizeOutcomeWeights(int turnover, int foul, int shot);

}  // namespace zo
