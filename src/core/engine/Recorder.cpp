#include "engine/Recorder.h"

#include <utility>

#include "session/Session.h"
#include "engine/RecorderStages.h"

namespace zo {

namespace {

constexpr RecorderStageTable kDefaultStages = [] {
  RecorderStageTable t{};
  t[static_cast<int>(RecorderStage::Preparation)] = &PreparePlay;
  t[static_cast<int>(RecorderStage::FastBreakBookkeeping)] = &RecordFastBreakBookkeeping;
  // The result stages.
  t[static_cast<int>(RecorderStage::DeadBallResults)] = &RecordDeadBallResult;
  t[static_cast<int>(RecorderStage::ResultStatistics)] = &RecordResultBranches;
  t[static_cast<int>(RecorderStage::PutBacks)] = &RecordPutBack;
  t[static_cast<int>(RecorderStage::LostBallAndBlowout)] = &RecordLostBallAndBlowout;
  t[static_cast<int>(RecorderStage::Ending)] = &RecordEnding;
  t[static_cast<int>(RecorderStage::LeadIn)] = &RecordLeadIn;
  t[static_cast<int>(RecorderStage::PlayNarration)] = &RecordPlayNarration;
  t[static_cast<int>(RecorderStage::PossessionCounters)] = &RecordPossessionCounters;
  t[static_cast<int>(RecorderStage::ResultNarration)] = &NarrateResult;
  t[static_cast<int>(RecorderStage::PostShotCues)] = &GivePostShotCues;
  t[static_cast<int>(RecorderStage::FoulsAndTallies)] = &RecordFoulsAndTallies;
  t[static_cast<int>(RecorderStage::PossessionAfterPlay)] = &RecordPossessionAfterPlay;
  return t;
}();

// Past the last stage: the recording is over.
constexpr int kRecordingDone = kRecorderStageCount + 1;

// The stage the recording goes on at after `stage` told the frame `exit`.
constexpr int StageAfter(const StageExit& exit, int stage) {
  switch (exit.kind) {
    case StageExit::Kind::Next:
      return stage + 1;
    case StageExit::Kind::JumpTo:
      // The stages only ever run forward.
      return static_cast<int>(exit.target) > stage ? static_cast<int>(exit.target) : kRecordingDone;
    case StageExit::Kind::Stop:
      break;
  }
  return kRecordingDone;
}

// The default table is known when compiling: each of its stages is called directly, in line
// after the one before, so a play's recording pays no loop over the table. Every stage of the
// table is set above (a function's address cannot be tested when compiling position-independent
// code, as the checked build does).
template <int Stage>
void RunDefaultStage(Session& s, int& next) {
  if (next == Stage) next = StageAfter(kDefaultStages[Stage](s), Stage);
}

template <int... Stage>
void RunDefaultStages(Session& s, std::integer_sequence<int, Stage...>) {
  int next = 1;
  (RunDefaultStage<Stage + 1>(s, next), ...);
}

}  // namespace

const RecorderStageTable& DefaultRecorderStages() { return kDefaultStages; }

void RecordPlayResult(Session& s) { RunDefaultStages(s, std::make_integer_sequence<int, kRecorderStageCount>{}); }

void RunRecorderStages(Session& s, const RecorderStageTable& stages) {
  int stage = 1;
  while (stage <= kRecorderStageCount) {
    const RecorderStageFn fn = stages[static_cast<std::size_t>(stage)];
    stage = fn == nullptr ? stage + 1 : StageAfter(fn(s), stage);  // an empty entry is passed over
  }
}

void ResetPlayState(Game& g) {
  PlayState& p = g.Play;
  p.OffenseRegainedBall = 0;
  p.OffenseKeepsBall = 0;
  p.ShotStuck = 0;
  p.ShotAlreadyNarrated = 0;
  p.ReactionToCallDue = 0;
  p.FoulNarrated = 0;
  p.FlagrantFoulLevel = 0;
  p.PlayerSentOff = false;
  p.RebounderPosition = 0;
  p.RebounderSlot = 0;
  p.ReboundCode = 0;
  p.BallAnimationPosition = 0;
  p.BankShotNarrated = 0;
  p.LayupNarrated = 0;
  p.RunnerShotNarrated = 0;
  p.CleanBlock = {};
  p.BringUpSlot = 0;
  p.BringUpPosition = 0;
  p.BringUpNarrated = 0;
  p.OutletLine = 0;
  p.BankShotAllowed = 1;
  p.DunkShot = false;
  p.OutOfBoundsChangesPossession = 1;
  p.FullCourtDefenderPosition = 0;
  p.DefenseBackOnBreak = 0;
  p.ShotAttemptShown = 0;
  p.LeadInLineIndexes = {};
  p.AdvancePasserSlot = 0;
  p.PassTurnoverDue = 0;
  p.PassFoulDue = 0;
  p.Narration = PlayState::NarrationMemory{};
}

}  // namespace zo
