#pragma once
// A play ready for the recorder's stages: the narration test game (named players, the test
// phrase table, the describer stand-ins) with stand-ins for the describers the recorder calls
// itself. Each stand-in writes one recognisable line, on a line of its own or on the line its
// caller opened, as the real describer does, makes no draws, and notes its name in `Noted()`.
//
// The play: the home side (2) on offense in the second period, five minutes left, 15 seconds
// on the shot clock; Dunmore (slot 5) has the ball, guarded by Hollister; Beckwith (visitors'
// slot 4) fouls, Pryce (slot 1) passes. The sides' narration names are "Port Calder" (1) and
// "Ashbury" (2).
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "engine/Recorder.h"
#include "narration/NarrationContext.h"
#include "support/NarrationKit.h"
#include "support/ScriptedRandom.h"

namespace zo::test {

// The names of the recorder's describers the stand-ins were called for, in order.
inline std::vector<std::string>& Noted() {
  static std::vector<std::string> noted;
  return noted;
}

namespace recorder_stubs {

template <const char* Name>
void OwnLine(Session& s) {
  Noted().push_back(Name);
  NarrationContext(s).Open("<", Name, ">");
}
template <const char* Name>
void CallersLine(Session& s) {
  Noted().push_back(Name);
  NarrationContext(s).Set("<", Name, ">");
}
template <const char* Name>
void NoLine(Session&) {
  Noted().push_back(Name);
}

inline constexpr char kPressure[] = "pressure trouble", kOutlet[] = "outlet", kRun[] = "scoring run",
                      kBringUp[] = "bring up", kPassToShooter[] = "pass to shooter", kAssistPass[] = "assist pass",
                      kLoose[] = "loose ball", kRecovery[] = "recovery", kPile[] = "pile on floor",
                      kWindDown[] = "shot clock winding down", kCharge[] = "charge", kDriveOrPass[] = "drive or pass",
                      kClockKilling[] = "clock killing", kCannotFoul[] = "cannot foul", kLastShot[] = "last shot",
                      kDrive[] = "drive shot", kFastbreak[] = "fastbreak shot", kThree[] = "three",
                      kFreeThrows[] = "free throws", kDeflection[] = "deflection",
                      kShotClockViolation[] = "shot clock violation", kNonShootingFoul[] = "non-shooting foul",
                      kDoubleFoul[] = "double foul", kDelay[] = "delay", kJumpBall[] = "jump ball",
                      kFlagrant[] = "flagrant review", kAssist[] = "assist", kSpeakScore[] = "SpeakScore",
                      kSpeakFoul[] = "SpeakFoul";

}  // namespace recorder_stubs

inline void AddRecorderStubs(NarrationRoutines& r) {
  using namespace recorder_stubs;
  r.DescribePressureTrouble = OwnLine<kPressure>;
  r.DescribeOutletAndBreak = OwnLine<kOutlet>;
  r.DescribeScoringRun = OwnLine<kRun>;
  r.DescribePassToShooter = OwnLine<kPassToShooter>;
  r.DescribeAssistPass = OwnLine<kAssistPass>;
  r.DescribeLooseBall = CallersLine<kLoose>;
  r.DescribeLooseBallRecovery = CallersLine<kRecovery>;
  r.DescribePileOnFloor = CallersLine<kPile>;
  r.DescribeShotClockWindingDown = OwnLine<kWindDown>;
  r.DescribeCharge = OwnLine<kCharge>;
  r.DescribeDriveOrPass = OwnLine<kDriveOrPass>;
  r.DescribeClockKilling = CallersLine<kClockKilling>;
  r.DescribeCannotFoul = CallersLine<kCannotFoul>;
  r.DescribeLastShot = CallersLine<kLastShot>;
  r.DescribeDriveShot = OwnLine<kDrive>;
  r.DescribeFastbreakShot = OwnLine<kFastbreak>;
  r.DescribeThreePointShot = OwnLine<kThree>;
  r.DescribeFreeThrows = OwnLine<kFreeThrows>;
  r.DescribeDeflection = OwnLine<kDeflection>;
  r.DescribeShotClockViolation = OwnLine<kShotClockViolation>;
  r.DescribeNonShootingFoul = OwnLine<kNonShootingFoul>;
  r.DescribeDoubleFoul = OwnLine<kDoubleFoul>;
  r.DescribeDelay = OwnLine<kDelay>;
  r.DescribeJumpBall = OwnLine<kJumpBall>;
  r.DescribeFlagrantFoul = OwnLine<kFlagrant>;
  r.DescribeAssist = OwnLine<kAssist>;
  r.SpeakScore = NoLine<kSpeakScore>;
  r.SpeakFoul = NoLine<kSpeakFoul>;
}

inline std::unique_ptr<Session> RecorderGame() {
  Noted().clear();
  auto s = MakeNarrationGame();
  AddRecorderStubs(s->services.Narration);
  s->services.DescribeBringBallUp = recorder_stubs::OwnLine<recorder_stubs::kBringUp>;
  Game& g = s->game;
  g.GameSessionOpen = true;
  g.GameStarted = true;
  g.GameState = "OFFENSE";
  g.PlayStartState = "OFFENSE";
  g.PlayKind = "OUTSIDE";
  g.ResultCode = "G";
  s->services.FinishPlay = nullptr;  // the opening bookkeeping has its own tests
  return s;
}

// The recorder's stages from `first` to `last` of the default table, the others left out.
inline RecorderStageTable StagesFromTo(RecorderStage first, RecorderStage last) {
  RecorderStageTable t = DefaultRecorderStages();
  for (int i = 0; i <= kRecorderStageCount; ++i)
    if (i < static_cast<int>(first) || i > static_cast<int>(last)) t[static_cast<std::size_t>(i)] = nullptr;
  return t;
}

}  // namespace zo::test
