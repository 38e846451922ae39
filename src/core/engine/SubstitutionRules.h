#pragma once
// The steps of a computer substitution pass (engine/Substitutions.h): the values of one call,
// the rules that take players off the court, the fill of the empty positions and the
// arrangement of the five. Exposed for the substitution routine and its tests.
#include <array>
#include <cstdint>

#include "session/GameCode.h"

namespace zo {

struct Session;
struct PlayerRecord;

// The values of one substitution call and of its current pass.
struct SubstitutionCall {
  // ---- once per call ----
  int gridPeriod = 1;  // column of the rotation grid: the period, at most 5 (3 with halves)
  int gridMinute = 1;  // row of the rotation grid: the minute of the period, 1..
  bool earlyInPeriod = false;  // within the first three minutes of a running period
  int gameEndClock = 99999;    // the game clock in the last period or overtime, else 99999
  int foulTroubleLimit = 99;   // personal fouls that mean foul trouble now
  // [side][1..5]: the order in which the side's empty positions are filled. Bytes: a call's
  // values stay small enough to be set by a few stores.
  std::array<std::array<std::int8_t, 6>, 3> positionOrder{{{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}}};
  int tiredMoves = 0;  // tired-player moves made in this call

  // ---- per pass ----
  int passCount = 0;
  bool secondHalfRestart = false;
  bool gridPlaced = false;  // the rotation grid placed a player in this pass (last side filled)
  int fillCounter = 0;
  std::array<int, 3> playersUsed{};  // [side] team players who have played, at the side's fill
  // [side] playersUsed is to be counted at the side's next fill with a position to fill: most
  // fills find the five complete, and no player's playing time changes within a call.
  std::array<bool, 3> playersUsedDue{};
};

// The per-call values (grid period and minute, early flag, game-end clock, foul-trouble limit);
// no draws.
void SetSubstitutionCallValues(const Session& s, SubstitutionCall& call);
// The random position order of both sides (side 1 first; three swaps of two drawn places each).
void DrawPositionOrder(Session& s, SubstitutionCall& call);

// A player's target minutes: his preferred minutes, moved by the gap between his real and
// replay minutes per game (held within -limit..+limit) once he has played some replay minutes.
double TargetMinutes(const PlayerRecord& p, double limit);

// Whether the game waits for free throws ("FREETHROW-WAIT", "FREETHROW-SHOOT"). Inline: the
// driver asks several times a pass, and a call costs as much as the test.
inline bool IsFreeThrowState(const GameCode& state) { return state == "FREETHROW-WAIT" || state == "FREETHROW-SHOOT"; }

// The rules that take players off the court, in their order, over the sides of the pass:
// foul-outs, the rotation grid, out of position, the second-half restart, then (spaced in time
// and not in a decided finish) fatigue, minutes and situations and blowout exclusions, and
// always foul trouble. An emptied position holds slot 0.
void RunSubstitutionTriggers(Session& s, SubstitutionCall& call);

// The side fill: count the players used, place players by the rotation grid, then fill the
// empty positions (FillEmptyPositions).
void FillSide(Session& s, SubstitutionCall& call, int side);
// Fills each empty position of `side` in the side's position order with its best candidate.
void FillEmptyPositions(Session& s, SubstitutionCall& call, int side);
// Whether `slot` of `side` may be chosen for an empty position now.
bool IsCandidate(const Session& s, const SubstitutionCall& call, int side, int slot);
// The candidate score of `slot` of `side` for court position `position` (draws from the
// session's stream in its fixed order).
double CandidateScore(Session& s, const SubstitutionCall& call, int side, int position, int slot);

// The arrangement of the five after a pass, each for one side.
// Players change places to stand where their positions fit.
void SwapForPositionFit(Session& s, const SubstitutionCall& call, int side);
// A tired player (energy below 80) makes way for a fresh teammate who moves over to his place;
// the teammate's old place is left empty. Makes one draw; true when a move was made.
bool MoveTiredPlayer(Session& s, SubstitutionCall& call, int side);
// A point guard at position 1 and a centre at position 5 when one stands elsewhere.
void CheckPointGuard(Session& s, const SubstitutionCall& call, int side);
void CheckCentre(Session& s, int side);

}  // namespace zo
