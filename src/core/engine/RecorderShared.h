#pragma once
// Steps the recorder's result stages share: the end-of-period exit, the scoring of a basket
// (score, run, lead changes, ties, plus-minus, period score), the scorer's and the passer's
// credits, the rebound credit, the draw of the next ball handler, the personal-foul count
// line, the free-throw award line and the small counting steps of turnovers and possessions.
// Counters saturate at the top of their fields; a slot outside 1..30 is nobody and is never
// credited.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/NumText.h"
#include "engine/Recorder.h"
#include "session/GameAccess.h"

namespace zo {

namespace recorder {

// The accept/reject draw of the next ball handler (or free-throw shooter) stops after this
// many tries; the acceptance rule accepts nearly every lineup within a few dozen.
inline constexpr int kMaxHandlerTries = 1000;

// The small tests and counts below are inline: the result stages ask them several times a play.

// The play used the rest of the period.
inline bool NoTimeLeft(const Game& g) { return g.GameClock - g.PlayTime < 1; }
// The end-of-period exit: the period-end narration, and the recording stops.
StageExit EndOfPeriodExit(Session& s);

// Runs a routine of the engine services; an empty one is skipped.
void Run(const std::function<void(Session&)>& routine, Session& s);

int FullShotClock(const Session& s);
// The ball changes hands: the defense becomes the offense.
void SwapPossession(Game& g);

inline bool IsPlayerSlot(int slot) { return slot >= 1 && slot <= 30; }
inline bool IsSide(int side) { return side == 1 || side == 2; }
// A player of the game: side 1..2 and slot 1..30.
inline bool IsGamePlayer(int side, int slot) { return IsSide(side) && IsPlayerSlot(slot); }

inline void Add(std::int16_t& counter, int n) { counter = Saturate<std::int16_t>(static_cast<long long>(counter) + n); }
inline void Add(std::uint8_t& counter, int n) { counter = Saturate<std::uint8_t>(static_cast<long long>(counter) + n); }

// Adds `n` to a current-game statistic of a player (nobody: nothing).
inline void AddGameStat(Session& s, int side, int slot, std::int16_t StatLine::*field, int n = 1) {
  if (IsGamePlayer(side, slot)) Add(SidePlayer(s, side, slot).Stats[2].*field, n);
}
// A current-game statistic of a player (0 for nobody).
inline int GameStat(const Session& s, int side, int slot, std::int16_t StatLine::*field) {
  return IsGamePlayer(side, slot) ? SidePlayer(s, side, slot).Stats[2].*field : 0;
}
// The court position (1..5) at which `side` has `slot`; 0 when he is not on the court.
int CourtPositionOf(const Session& s, int side, int slot);

// Appends a whole number in plain digits.
void AppendNumber(std::string& text, long long n);

// The scoring steps of a basket (or free throw) worth `points` for `OffenseSide`: the side
// leading before it, the score, the scoring run, a lead change, a tie, the plus-minus of the
// ten on the court and the score of the period.
void ScoreBasket(Session& s, int points);
// The shooter's position (`BallHandlerPosition` becomes his court position) and his points
// from there (`positionPoints`), in the period (`periodPoints`) and in this period slot of
// the game; the offense's scoring drought ends.
void CreditScorerPoints(Session& s, int positionPoints, int periodPoints);
// The assist of an assisted basket: the passer's assist, his milestone and period assist,
// and the assist share of the five on the court (without the scorer when `leaveOutScorer`).
void CreditAssist(Session& s, bool leaveOutScorer);

// The points-in-the-quarter remark (four-period games only): with n the scorer's points in
// the period, written when n >= low + RandomNumber(lowRange) and (RandomNumber(2) is 1 and
// n < 18, or RandomNumber(oneIn) is 1), and the last line does not begin with n's digits.
void PointQuarterLine(Session& s, int lowRange, int low, int oneIn);

// The rebound credit: the rebounder's rebound (offensive when `offensive`), his period
// rebound and his milestone.
void CreditRebound(Session& s, bool offensive);

// The player of `OffenseSide` who takes the ball next: a court position by RandomNumber(5),
// accepted when a player stands there and RandomNumber(1200) is at most his real-season
// rebounds + 1. After kMaxHandlerTries refusals the last player drawn takes it (the first
// on the court when the last draw hit an empty position). Returns the slot (0 when nobody is
// on the court) and sets `position`.
int DrawNextBallHandler(Session& s, int& position);

// A personal-foul count line by RandomNumber(10) for the fouler `FoulerName` with the
// ordinal `FoulOrdinalText` and the count `count`; `drawsHisLine` gives draw 2 its own
// wording ("... draws his 3rd personal"), otherwise draw 2 reads like 5, 9 and 10.
void FoulCountLine(Session& s, int count, bool drawsHisLine);
// The ordinal word of a foul count (1 "1st" ...), from the phrase file's ordinal words.
std::string_view OrdinalWord(const Session& s, int count);

// The free-throw award line of "F1", "F2" or "F1-1" for the ball handler of `OffenseSide`
// (his short name), in the offense's colours; "F1" and "F2" also set the throws awarded.
void FreeThrowAwardLine(Session& s);

// Appends " F:" and the fouler's short name to the detail of the current event-log row.
void AppendFoulerToEventDetail(Session& s, int side, int slot);

// A turnover of the ball handler of `OffenseSide`: his turnover, the side's tally and his
// period turnover.
void BookTurnover(Session& s);
// A possession of `OffenseSide` (and one against `DefenseSide`) in the teams' replay-season
// and current-game counters.
void CountPossession(Session& s);
// A steal of `StealerSlot` of `DefenseSide`: his steal and his period steal.
void CreditSteal(Session& s);

// The last line of the play (line 0, never shown, before the first), to be rewritten.
std::string& LastLine(Session& s);
// A new line: the `NarrationTeamNames` entry of `side` followed by `text`.
int TeamLine(Session& s, int side, std::string_view text);

}  // namespace recorder
}  // namespace zo
