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

// Whose scoring list of the game in memory: the box report's (the abbreviations trimmed, the
// scorers' short names, the clock by the league's tenths rule), or one of the two views of the
// game-finished window. Its box view takes the abbreviations and the 15-character names of the
// box record and the tenths rule; its scoring view the clubs' abbreviations and the full last
// names, always with tenths. Both keep the abbreviations as stored (three characters) and give
// a one-digit home score a single blank after it.
enum class ScoringListKind { BoxReport, FinishedBox, FinishedScoring };

// The scoring summary: a header and one line per basket of `ScoringLog`.
std::vector<std::string> ScoringSummaryLines(const Session& s, ScoringListKind kind = ScoringListKind::BoxReport);
// The summary's shot text of a kind letter, 12 characters ("Three       "); another letter
// stands for itself.
std::string ScoringShotText(char kind);
// Its header and one of its lines, wherever the baskets come from (the game in memory or a
// stored box): the period, the clock text, the score after the basket, the scoring side's
// abbreviation, the scorer's name and points so far, and the kind of basket by its letter.
std::string ScoringSummaryHeader(const std::string& visitor, const std::string& home);
// With `tightHomeScore` the home score and one blank are cut to 3 characters, so a one-digit
// score takes two columns; otherwise the score is padded to 3.
std::string ScoringSummaryLine(int period, const std::string& clock, int visitorScore, int homeScore,
                               const std::string& team, const std::string& scorer, int points, char shotLetter,
                               bool tightHomeScore = false);

}  // namespace zo
