#include "narration/FilmFrames.h"

#include <algorithm>

#include "data/NumText.h"
#include "engine/GameAccess.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// The next frame of the film: a new one at the end, or the last again once the film is full.
FilmRecord& NextFrame(Game& g) {
  if (g.FilmPlayCount < kMaxFilmFrames) ++g.FilmPlayCount;
  if (g.FilmPlayCount < 1) g.FilmPlayCount = 1;
  const auto at = static_cast<std::size_t>(g.FilmPlayCount);
  if (g.FilmFrames.size() <= at) g.FilmFrames.resize(at + 1);
  return g.FilmFrames[at];
}

void FillFrame(Session& s, FilmRecord& frame, int lineCount, int firstLine, int slots) {
  Game& g = s.game;
  const PlayByPlayBuffer& lines = g.Lines;
  for (int side = 1; side <= 2; ++side)
    AssignFixed(frame.TeamNames[static_cast<std::size_t>(side - 1)], LeftView(SideTeam(s, side).City, FilmRecord::kNameWidth),
                FilmRecord::kNameWidth);
  frame.GameClock = g.GameClock;
  frame.Period = Saturate<std::uint8_t>(g.Period);
  frame.Scores[0] = Saturate<std::uint8_t>(g.Side(1).GameScores);
  frame.Scores[1] = Saturate<std::uint8_t>(g.Side(2).GameScores);
  frame.LineCount = Saturate<std::uint8_t>(lineCount);
  for (int k = 1; k <= slots; ++k) {
    const int line = firstLine + k - 1;
    const auto slot = static_cast<std::size_t>(k - 1);
    AssignFixed(frame.Lines[slot], LeftView(TrimView(lines.Text(line)), FilmRecord::kLineWidth), FilmRecord::kLineWidth);
    frame.LineSides[slot] = Saturate<std::uint8_t>(lines.LineSides[static_cast<std::size_t>(line)]);
  }
  frame.SidesMark = FilmRecord::kSidesMark;
}

}  // namespace

void CaptureFilmFrames(Session& s) {
  Game& g = s.game;
  if (g.InternetClient || g.PlayLinesRedisplay) return;
  const int count = g.Lines.PlayByPlayLineCount;
  FillFrame(s, NextFrame(g), count, 1, static_cast<int>(FilmRecord::kLines));
  if (count >= 31) FillFrame(s, NextFrame(g), count - 30, 31, PlayByPlayBuffer::kMaxLines - 30);
}

void StorePlayHistory(Session& s) {
  Game& g = s.game;
  if (g.ShownPlayCount < 32767) ++g.ShownPlayCount;
  g.PlayHistoryIndex = g.ShownPlayCount;
  const auto play = static_cast<std::size_t>(g.ShownPlayCount);
  if (g.PlayByPlayHistory.size() <= play) g.PlayByPlayHistory.resize(play + 1);
  auto& stored = g.PlayByPlayHistory[play];
  const int count = std::min<int>(g.Lines.PlayByPlayLineCount, PlayByPlayBuffer::kMaxLines);
  for (int i = 1; i <= count; ++i) stored[static_cast<std::size_t>(i)] = g.Lines.Text(i);
  // A slot reused from an earlier game keeps none of that game's lines.
  for (int i = count + 1; i <= PlayByPlayBuffer::kMaxLines; ++i) stored[static_cast<std::size_t>(i)].clear();
}

}  // namespace zo
