#pragma once
// The outcome draw of an engine play: what the possession produced. After the stoppages that
// end a possession before any shot (their branch), the shares of 1000 left by the set-up are
// adjusted to the game situation (late-game and intentional fouls, clock burning, a lob, a
// short-handed defense), laid out as bands of one draw of 1000 (delay, double foul, personal
// foul, turnover, shot), drawn once, and the band that was hit sets `ResultCode`. A common
// tail rewrites the result of a held ball, an inbound play and a bring-up step, and decides
// blocks on missed shots. Free-throw plays only draw the free throw.
namespace zo {

struct Session;

// Returns false when the play runner must end at once (the play-option estimate is running).
bool DrawOutcome(Session& s);

// The share adjustments and the band layout of one possession, as the draw uses them: the
// delay band and the double-foul band (both 0 or 2; the double-foul band 0.4 in a blowout),
// the foul edge and the cumulative turnover edge.
struct OutcomeBands {
  double delay = 0;
  double doubleFoul = 0;
  int foulEdge = 0;
  int turnoverEdge = 0;
};
// Which band a draw r (1..1000) falls into: 0 delay, 1 double foul, 2 personal foul,
// 3 turnover, 4 shot.
int OutcomeBand(const OutcomeBands& bands, int r);

}  // namespace zo
