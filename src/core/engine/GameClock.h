#pragma once
// Time in a game: how long each play takes, the game and shot clocks, the players' playing,
// fatigue and bench time and their energy, the ends of periods, overtime and the end of the
// game with its post-game processing and presentation.
#include <string>
#include <vector>

namespace zo {

struct Session;

// Decides the tenths the current play takes off the clocks and leaves them in `PlayTime`
// (the play's `PlayKind`, `ResultCode` and `GameState` are set). Also parks the shot clock of
// a league without one, ends the after-timeout state, writes the clock text of the play's
// event row and advances the timeout focus and the scoring droughts. In manual entry a typed
// time of whole seconds decides alone.
void CalculatePlayTime(Session& s);

// Spends `PlayTime` (negative from the manual clock buttons): the late-game rules, both
// clocks, the simulate-to target, every player's time and energy; at zero ends the period:
// team fouls, halftime score, per-period records, the next period's clock and possession
// ("QUARTER-DEFENSE" or "JUMPBALL-1") with a substitution pass, overtime on a tie, or the end
// of the game. It never runs the between-plays driver: the driver's loop goes on from the
// state left here. At the end of the game the post-game processing and presentation run once
// (FinishGame).
void RunGameClock(Session& s);

// The energy (`PlayerEnergy`, percent) of one player from his fatigue and rest; may clear or
// lower his fatigue and bench times.
void UpdatePlayerEnergy(Session& s, int side, int slot);

// The end of a game that is over (`GameOver`): the post-game processing, then, unless the game
// is an instant scheduled game of two computer coaches, the final presentation (scoreboard,
// box panel, final score, box report or game-done window) and the closing of the game
// session. Runs once per game: later calls do nothing.
void FinishGame(Session& s);

// The scoring summary of the box report: a header and one line per basket of `ScoringLog`.
std::vector<std::string> ScoringSummaryLines(const Session& s);
// The summary's shot text of a kind letter, 12 characters ("Three       "); another letter
// stands for itself.
std::string ScoringShotText(char kind);
// Its header and one of its lines, wherever the baskets come from (the game in memory or a
// stored box): the period, the clock text, the score after the basket, the scoring side's
// abbreviation, the scorer's name and points so far, and the kind of basket by its letter.
std::string ScoringSummaryHeader(const std::string& visitor, const std::string& home);
std::string ScoringSummaryLine(int period, const std::string& clock, int visitorScore, int homeScore,
                               const std::string& team, const std::string& scorer, int points, char shotLetter);

}  // namespace zo
