// A game's film file built on blank frames, against the frame-by-frame writer it replaced, over
// random films: frames past the kept ones, blank and full frames, texts of the code page and
// beyond it, pieces that run past the kept texts.
#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/FilmRecord.h"
#include "data/StagedChecksum.h"
#include "narration/FilmFrames.h"

using namespace zo;

namespace {

// The writer as it was: every frame zeroed, then every field and every line slot written.
std::string FrameByFrame(const Game& g) {
  constexpr std::size_t kLength = FilmRecord::kFileLength;
  const std::size_t count = static_cast<std::size_t>(std::max<int>(g.FilmPlayCount, 0));
  std::string out(count * kLength, '\0');
  const std::string_view text = g.FilmText;
  for (std::size_t frame = 1; frame <= count; ++frame) {
    auto* d = reinterpret_cast<std::uint8_t*>(out.data()) + (frame - 1) * kLength;
    const bool kept = frame < g.FilmFrames.size();
    const FilmFrame blank{};
    const FilmFrame& f = kept ? g.FilmFrames[frame] : blank;
    std::size_t at = f.TextStart;
    const auto next = [&](std::size_t bytes) {
      const std::string_view piece = kept && at < text.size() ? text.substr(at, bytes) : std::string_view();
      at += bytes;
      return piece;
    };
    std::size_t w = 0;
    for (std::size_t side = 0; side < 2; ++side, w += FilmRecord::kNameWidth)
      WriteCp1252Fixed(next(f.NameBytes[side]), d + w, FilmRecord::kNameWidth);
    d[w++] = f.Period;
    d[w++] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(f.GameClock) & 0xFF);
    d[w++] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(f.GameClock) >> 8);
    d[w++] = f.Scores[0];
    d[w++] = f.Scores[1];
    d[w++] = f.LineCount;
    for (std::size_t slot = 0; slot < FilmRecord::kLines; ++slot, w += FilmRecord::kLineWidth)
      WriteCp1252Fixed(slot < f.StoredLines ? next(f.LineBytes[slot]) : std::string_view(), d + w, FilmRecord::kLineWidth);
    d[w++] = kept ? FilmRecord::kSidesMark : 0;
    for (std::size_t slot = 0; slot < FilmRecord::kLines; ++slot) d[w++] = f.LineSides[slot];
    d[w++] = static_cast<std::uint8_t>(FilmRecord::kCurrentFormat & 0xFF);
    d[w++] = static_cast<std::uint8_t>(FilmRecord::kCurrentFormat >> 8);
  }
  return out;
}

}  // namespace

TEST(FilmFileBytes, BlankFramesFilledInGiveTheFrameByFrameBytes) {
  std::mt19937 rng(1218);
  const auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Plain and code-page texts, texts past a field's width (plain up to the width and beyond
  // the code page after it, or beyond it early), and texts of a word's length and one more.
  static const char* pieces[] = {"Boston", "M\xC3\xBCnchen", "a pass to the corner", "\xE2\x82\xAC", "\xE2\x98\x83",
                                 "", "x", "A long line that runs well past the sixty characters a film line holds",
                                 "Sixty plain characters and then a snowman past the width of \xE2\x98\x83",
                                 "Borussia M\xC3\xB6nchengladbach", "eight ch", "nine char", "Pass to\xC3\xA9 at the rim", "\xC3\xA9t\xC3\xA9 at the end \xE2\x82\xAC"};
  constexpr int kPieces = static_cast<int>(std::size(pieces));
  const auto game = std::make_unique<Game>();
  Game& g = *game;
  for (int round = 0; round < 60; ++round) {
    g.FilmText.clear();
    g.FilmFrames.assign(static_cast<std::size_t>(draw(0, 40)), FilmFrame{});
    for (std::size_t frame = 1; frame < g.FilmFrames.size(); ++frame) {
      FilmFrame& f = g.FilmFrames[frame];
      // Now and then a frame whose texts start past the kept texts.
      f.TextStart = static_cast<std::uint32_t>(draw(0, 20) == 0 ? g.FilmText.size() + 500 : g.FilmText.size());
      f.Period = static_cast<std::uint8_t>(draw(0, 7));
      f.GameClock = static_cast<std::int16_t>(draw(-30000, 30000));
      f.Scores = {static_cast<std::uint8_t>(draw(0, 255)), static_cast<std::uint8_t>(draw(0, 255))};
      f.LineCount = static_cast<std::uint8_t>(draw(0, 60));
      f.StoredLines = static_cast<std::uint8_t>(draw(0, 3) == 0 ? FilmRecord::kLines : draw(0, 6));
      const auto add = [&](std::uint8_t& bytes) {
        const std::string piece = pieces[draw(0, kPieces - 1)];
        g.FilmText += piece;
        bytes = static_cast<std::uint8_t>(piece.size());
      };
      for (auto& n : f.NameBytes) add(n);
      for (std::size_t slot = 0; slot < f.StoredLines; ++slot) add(f.LineBytes[slot]);
      for (auto& side : f.LineSides) side = static_cast<std::uint8_t>(draw(0, 2));
    }
    // The count may pass the frames kept (those frames are blank) or stop short of them.
    g.FilmPlayCount = draw(-1, static_cast<int>(g.FilmFrames.size()) + 5);
    const std::string expected = FrameByFrame(g);
    ASSERT_EQ(FilmFileBytes(g), expected) << "round " << round;
    // Checksummed as it is built: the same bytes, and the checksum of all of them.
    LaneChecksum checksum;
    ASSERT_EQ(FilmFileBytes(g, &checksum), expected) << "round " << round;
    ASSERT_EQ(checksum.Sum(), StagedChecksum(reinterpret_cast<const std::uint8_t*>(expected.data()), expected.size()))
        << "round " << round;
    // A block of sixteen frames at a time (the last one shorter): the same bytes in order.
    std::string joined;
    std::vector<std::size_t> blocks;
    FilmFileBlocks(KeepFilm(g), [&](std::string_view block) {
      joined += block;
      blocks.push_back(block.size() / FilmRecord::kFileLength);
    });
    ASSERT_EQ(joined, expected) << "round " << round;
    const std::size_t frames = expected.size() / FilmRecord::kFileLength;
    ASSERT_EQ(blocks.size(), (frames + kFilmBlockFrames - 1) / kFilmBlockFrames) << "round " << round;
    for (std::size_t b = 0; b + 1 < blocks.size(); ++b) EXPECT_EQ(blocks[b], kFilmBlockFrames) << "round " << round;
  }
}
