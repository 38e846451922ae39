#include "session/PlayByPlay.h"

#include <cassert>

namespace zo {

namespace {

// Empties every text and keeps its buffer. Most of the texts are empty already, so they are
// looked at four at a time and a group of four empty ones is passed over with one test.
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
  // Only entry 0 and the lines opened since the last clearing can hold a text (this runs on
  // every play, and a play opens a few lines). How many is the draws' to say: the first few
  // entries are cleared whatever it is (clearing an empty text costs two stores), so a play of
  // the usual length takes no jump on it.
  constexpr std::size_t kUsualEntries = 8;
  static_assert(kUsualEntries <= kMaxLines + 1 && kUsualEntries <= kCodeEntries);
  for (std::size_t i = 0; i < kUsualEntries; ++i) {
    PlayByPlayLines[i].clear();
    PlayByPlaySpeechLines[i].clear();
  }
  const auto opened = static_cast<std::size_t>(opened_.line);
  for (std::size_t i = kUsualEntries; i <= opened; ++i) {
    PlayByPlayLines[i].clear();
    PlayByPlaySpeechLines[i].clear();
  }
#ifndef NDEBUG
  for (std::size_t i = opened + 1; i < PlayByPlaySpeechLines.size(); ++i)
    assert(PlayByPlaySpeechLines[i].empty() && (i >= PlayByPlayLines.size() || PlayByPlayLines[i].empty()) &&
           "a text written on a line that was never opened");
#endif
  opened_.line = 0;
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

void PlayByPlayBuffer::ClearAll() {
  ClearTexts(PlayByPlayLines);
  ClearTexts(PlayByPlaySpeechLines);
  ClearLines();
  ClearAnimationCues();
  ClearSounds();
  ClearTipLines();
  LineSides.fill(0);
}

}  // namespace zo
