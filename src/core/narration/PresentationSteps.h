#pragma once
// What the files of a play's presentation share: Presentation.cpp (the preparation of every
// play), PresentationPlan.cpp (the plan of a watched play), PresentationPlayback.cpp (its
// playing) and PresentationPeer.cpp (an internet game's sending and waiting). Only they include
// this.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "narration/Presentation.h"
#include "session/GameAccess.h"

namespace zo::presentation {

inline constexpr int kLastLine = PlayByPlayBuffer::kMaxLines;

inline std::size_t At(int line) { return static_cast<std::size_t>(std::clamp(line, 0, PlayByPlayBuffer::kCodeEntries - 1)); }

inline bool Instant(const Game& g) { return g.QuickPlayMode == 1; }

// The half-court ball movement or the video chalkboard plays the shot and ball sounds itself.
inline bool AnimationPlaysBallSounds(const SettingsRecord& set) {
  return (set.BallMovement == 1 && set.CourtSize == 0) || (set.VideoChalkboard == 1 && set.CourtSize == 1);
}

inline bool IsBallSound(int code) {
  switch (code) {
    case 4: case 7: case 8: case 9: case 31: case 41: case 43: return true;
    default: return false;
  }
}

// The calls that wait on the game screen for an answer or a sound: bounded in time, and over
// once the screen is going.
template <class Condition>
void WaitWhileFor(Pacer& pacer, int limitMs, int stepMs, Condition&& condition) {
  for (int waited = 0; waited < limitMs && !pacer.Cancelled() && condition(); waited += stepMs) pacer.Wait(stepMs);
}

// The announcer's sentences of a play, in the order they are spoken, with the option that
// lets each be spoken and the one that asks for a refresh of the screen before.
struct Sentence {
  std::string Game::*text;
  std::uint8_t SettingsRecord::*spoken;
  std::uint8_t SettingsRecord::*refresh;  // nullptr: no refresh
};
inline constexpr std::array<Sentence, 6> kSentences{{
    {&Game::ScoreSpeech, &SettingsRecord::NarrateScoring, &SettingsRecord::NarrateScoring},
    {&Game::AssistSpeech, &SettingsRecord::NarrateAssists, nullptr},
    {&Game::FoulSpeech, &SettingsRecord::NarrateFouls, &SettingsRecord::NarrateFouls},
    {&Game::PossessionSpeech, &SettingsRecord::NarrateMiscEvents, &SettingsRecord::NarrateMiscEvents},
    {&Game::PeriodEndSpeech, &SettingsRecord::NarratePeriodScores, &SettingsRecord::NarratePeriodScores},
    {&Game::SubstitutionSpeech, &SettingsRecord::NarrateLineupChanges, &SettingsRecord::NarrateLineupChanges},
}};

// An internet host's steps of a shown play (PresentationPeer.cpp). As it begins: sent, or held
// back while the host's own coach may have a shot to click.
[[gnu::cold]] void OfferShownPlay(Session& s);
// The play held back for the host's own click, sent once he has clicked.
void SendPlayHeldBack(Session& s);
// The host waits for its client's click of the client's own shot.
void AwaitClientsShot(Session& s);

}  // namespace zo::presentation
