#include "engine/PlayByPlay.h"

namespace zo {

void PlayByPlayBuffer::ClearLines() {
  PlayByPlayLineCount = 0;
  current_ = 0;
  // Most of the texts are empty already: leave those (and their buffers) untouched.
  for (auto& line : PlayByPlayLines)
    if (!line.empty()) line.clear();
  for (auto& line : PlayByPlaySpeechLines)
    if (!line.empty()) line.clear();
  PlayByPlaySpeechCodes.fill(0);
  LineEventCodes.fill(0);
  PlayByPlayBallPositions.fill(0);
  PlayByPlayTeamSoundSides.fill(0);
}

void PlayByPlayBuffer::ClearAnimationCues() {
  PlayByPlayAnimationCodes.fill(0);
  PlayByPlayDriveLines.fill(0);
  PlayByPlayCutLines.fill(0);
}

void PlayByPlayBuffer::ClearSounds() {
  LineSoundCodes.fill(0);
  LineCrowdReactions.fill(0);
  LineCrowdVolumes.fill(0);
}

void PlayByPlayBuffer::SetLineSides(int side, int upToLine) {
  LineSides.fill(0);
  for (int n = 1; n <= upToLine && n < kCodeEntries; ++n) LineSides[n] = static_cast<std::int16_t>(side);
}

void PlayByPlayBuffer::ClearAll() {
  ClearLines();
  ClearAnimationCues();
  ClearSounds();
  ClearTipLines();
  LineSides.fill(0);
}

}  // namespace zo
