#pragma once
// The describers of the other plays' narration that the shot describers call: the foul call
// and its remarks, the reactions, the made and missed shots, dunks, layups, rim events and
// the late-game remarks. The session holds them in a table (`Session::services.Narration`) so
// that each is reached the same way whether it is built yet or not: an empty entry is skipped
// (the caller writes nothing in its place), and tests put their own stand-ins there.
//
// A part that builds one of these sets its entry in DefaultNarrationRoutines(); a part that
// needs another one of them adds its entry here.
namespace zo {

struct Session;

struct NarrationRoutines {
  using Routine = void (*)(Session&);

  // ---- fouls and calls ----
  Routine DecideHardFoul = nullptr;          // decides HardFoul; writes no line
  Routine DescribeFoulCall = nullptr;        // on the current line: who is called for the foul
  Routine DescribeWeakCallRemark = nullptr;  // new lines: a remark on a weak call
  Routine DescribeBeggingForCall = nullptr;  // on the current line (may add lines)
  Routine DescribeReactionToCall = nullptr;  // new lines: a player's reaction

  // ---- the shot ----
  Routine DescribeSpinMove = nullptr;       // new line, once per play
  Routine DescribeToughShot = nullptr;      // new line, now and then
  Routine DescribeBuzzerBeater = nullptr;   // new lines: the shot at the horn
  Routine DescribeGoAheadBasket = nullptr;  // new lines: "for the lead"
  Routine DescribeTyingBasket = nullptr;    // new lines: "for the tie"
  Routine DescribeLayup = nullptr;          // rewrites the current line as a layup
  Routine DescribeDunk = nullptr;           // new line: the dunk; marks the basket

  // ---- the result (each starts on the line the caller has opened) ----
  Routine DescribeMadeShot = nullptr;
  Routine DescribeMissedShot = nullptr;
  Routine DescribeMissedDunk = nullptr;  // opens its own line
  Routine DescribeGoaltending = nullptr;
  Routine DescribeBallStuckOnRim = nullptr;
  Routine DescribeBasketInterference = nullptr;

  // ---- drives, threes, fast breaks, free throws and rebounds ----
  // The describers themselves (narration/Describers.h), for the result recorder to call.
  Routine DescribeDriveShot = nullptr;
  Routine DescribeThreePointShot = nullptr;
  Routine DescribeFastbreakShot = nullptr;
  Routine DescribeFreeThrows = nullptr;
  Routine DescribeRebound = nullptr;
  // What the rebound narration calls.
  Routine DescribeReplayReview = nullptr;      // new lines: the officials review the play
  // The crowd's reaction to an offensive rebound, queued on the current last line.
  Routine QueueLooseBallCrowdReaction = nullptr;
};

// The routines built so far.
NarrationRoutines DefaultNarrationRoutines();

// Runs one routine of the session's table; does nothing when it is not there.
void RunNarrationRoutine(Session& s, NarrationRoutines::Routine NarrationRoutines::*routine);

}  // namespace zo
