#pragma once
// The state of the next decision after a recorded play: by the result code, the next
// `GameState`, `PlayKind`, possession, shot clock and inbound spot (one table row per code),
// the free-throw sequence, the fast-break chance after a steal or a defensive rebound, and the
// settling of a rebound ("REB" becomes "OFFREB" or "DEFREB"). A code no row names changes
// nothing.
#include <optional>
#include <span>
#include <string_view>

namespace zo {

struct Session;

void SetNextState(Session& s);

// One row of the next-state table.
struct NextStateRow {
  enum class ShotClockRule { Unchanged, Full, FullWhenOutOfBoundsResets, DeadBallFloor, ByRebound };
  enum class Rule {
    None,
    KeepBallFreeThrows,  // free throws after which the fouled side keeps the ball
    FreeThrowSequence,   // the next free throw, or the end of the trip
    MadeBasket,          // the other side brings it up, or waits for the late-clock call
    MissedAndFouled,     // two shots, or three to make two in the penalty
    MissedThreeAndFouled,  // three shots, or two under the old rules
    AndOne,              // one shot, or two to make one in the penalty
    Steal,               // maybe a fast break
    Rebound,             // offensive or defensive, live ball or team rebound
    LooseBallFoul,       // the penalty free throws of a loose-ball foul
  };
  std::string_view code;
  ShotClockRule shotClock;
  bool possessionChanges;
  // Kept as views of known length, so setting the codes needs no strlen (every play sets them).
  std::optional<std::string_view> state;     // none: unchanged
  std::optional<std::string_view> playKind;  // none: unchanged; "" empty
  int inboundSpot;       // -1: unchanged
  Rule rule;
  bool findFouler;       // the defender charged with the foul of a made basket, first
  bool substitutionCheck;
};

// The rows, one per result code that moves the game on.
std::span<const NextStateRow> NextStateTable();
// The row of a result code; nullptr when no row names it.
const NextStateRow* FindNextStateRow(std::string_view code);

}  // namespace zo
