#pragma once
// The play result recorder: turns the outcome of a play into its statistics, fouls, streaks,
// possession, next state and narration lines. It is a frame of ordered stages; each stage is
// a function of the session, and a stage decides whether the recording goes on with the next
// stage, stops, or jumps ahead to a later one. An empty entry of the stage table is passed over
// (a test's table may leave stages out).
//
// A stage is plugged in by declaring its function in engine/RecorderStages.h and naming it at
// its place in DefaultRecorderStages() (Recorder.cpp).
#include <array>

namespace zo {

struct Session;
struct Game;

enum class RecorderStage : int {
  Preparation = 1,        // per-play state, rare shot events, exchange of words, ball handler
  DeadBallResults,        // inbound, bring-up and clock-burning results; they go on at Ending
  FastBreakBookkeeping,   // fast-break tallies and bookkeeping
  LeadIn,                 // starting lineups of a period, entry line, press, outlet, assists
  PlayNarration,          // clock and pass lines, forced time-outs (go on at PossessionAfterPlay),
                          // late-clock lines, kick-outs, shot-kind counters, end-of-period line
  PossessionCounters,     // the teams' possession counters
  ResultNarration,        // the describer chosen by result and play kind
  PostShotCues,           // score sentence, crowd, called-pass assist, reaction to the call
  FoulsAndTallies,        // flagrant fouls, personal and team fouls, free-throw awards, tallies
  PossessionAfterPlay,    // inbound spot, move-up, jump balls, time-outs by the defense
  ResultStatistics,       // one branch by result code; may end the period and stop
  PutBacks,               // a tip straight back after an offensive rebound; stops after one
  LostBallAndBlowout,     // a ball lost right after a rebound; the blowout remark
  Ending,                 // end-of-period check, returning players, old free-throw rules
};
inline constexpr int kRecorderStageCount = 14;

// What a stage tells the frame.
struct StageExit {
  enum class Kind { Next, Stop, JumpTo };
  Kind kind = Kind::Next;
  RecorderStage target = RecorderStage::Ending;

  static StageExit Next() { return {}; }
  static StageExit Stop() { return {Kind::Stop, RecorderStage::Ending}; }
  // Goes on at a later stage (the stages between are passed over).
  static StageExit JumpTo(RecorderStage stage) { return {Kind::JumpTo, stage}; }
};

using RecorderStageFn = StageExit (*)(Session&);
// The stage functions by stage number (entry 0 unused); empty = passed over.
using RecorderStageTable = std::array<RecorderStageFn, kRecorderStageCount + 1>;

// The stages built so far, in their places.
const RecorderStageTable& DefaultRecorderStages();

// Records the current play: runs the stages in order. Called once per play by the play
// runner, once the result, the players involved and the play's time are set (the clocks run
// after it).
void RecordPlayResult(Session& s);

// The frame itself, over a given table (tests give their own). A jump to a stage that is not
// later than the current one ends the recording.
void RunRecorderStages(Session& s, const RecorderStageTable& stages);

// Returns the per-play values of the current play to their start values (the first thing the
// recording sets after its opening bookkeeping). The values that depend on the play itself
// (ball handler, sides, period slot) are set by the preparation once the ball handler is known.
void ResetPlayState(Game& g);

}  // namespace zo
