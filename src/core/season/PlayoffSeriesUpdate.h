#pragma once
// A playoff game in its series: the last score, the game's result and box file, the win, and
// the series winner's move into the next round or into the final bracket.
namespace zo {

struct Session;
struct PostGameWork;
struct PlayoffRecord;

// The series that the winner of series `series` (1..14) moves into, before the pair rule; 0
// for the bracket's final (15) or a number outside 1..15.
int NextPlayoffSeries(int series);

// Moves the winning team of series `series` of bracket `bracket` on (the pair rule for the
// first round, the final bracket for a bracket's champion).
void AdvanceSeriesWinner(PlayoffRecord& p, int bracket, int series, int team);

// The game into `League::Playoffs` and the record into the commit (ZoPlayoff). A series past
// seven games keeps no result and a score past 255 is held there; both are noted. A game that
// wrote no results record stores no box file name.
void UpdatePlayoffSeries(Session& s, PostGameWork& work);

}  // namespace zo
