#include "engine/PlayByPlay.h"

namespace zo {

namespace {

// Empties every text and keeps its buffer. Most of the texts are empty already, so they are
// looked at four at a time and a group of four empty ones is passed over with one test (this
// runs on every play).
template <std::size_t N>
void ClearTexts(std::array<std::string, N>& texts) {
  std::size_t i = 0;
  for (; i + 4 <= N; i += 4) {
    if ((texts[i].size() | texts[i + 1].size() | texts[i + 2].size() | texts[i + 3].size()) == 0) continue;
    for (std::size_t k = i; k < i + 4; ++k) texts[k].clear();
  }
  for (; i < N; ++i) texts[i].clear();
}

}  // namespace

void PlayByPlayBuffer::ClearLines() {
  PlayByPlayLineCount = 0;
  current_ = 0;
  ClearTexts(PlayByPlayLines);
  ClearTexts(PlayByPlaySpeechLines);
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
