#include "engine/Recorder.h"

#include "session/Session.h"
#include "engine/RecorderStages.h"

namespace zo {

const RecorderStageTable& DefaultRecorderStages() {
  static constexpr RecorderStageTable kStages = [] {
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
  return kStages;
}

void RecordPlayResult(Session& s) { RunRecorderStages(s, DefaultRecorderStages()); }

void RunRecorderStages(Session& s, const RecorderStageTable& stages) {
  int stage = 1;
  while (stage <= kRecorderStageCount) {
    const RecorderStageFn fn = stages[static_cast<std::size_t>(stage)];
    if (fn == nullptr) {  // an empty entry is passed over
      ++stage;
      continue;
    }
    const StageExit exit = fn(s);
    if (exit.kind == StageExit::Kind::Stop) return;
    if (exit.kind == StageExit::Kind::JumpTo) {
      const int target = static_cast<int>(exit.target);
      if (target <= stage) return;  // the stages only ever run forward
      stage = target;
      continue;
    }
    ++stage;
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
