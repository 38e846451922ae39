#include "narration/FilmFrames.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/PlainAscii.h"
#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// Room for a whole game's film from the first frame on (a game has a few hundred plays).
constexpr std::size_t kReservedFrames = 512;
constexpr std::size_t kReservedText = 96 * 1024;

// The next frame of the film: a new one at the end, or the last again once the film is full.
int NextFrame(Game& g) {
  if (g.FilmPlayCount < kMaxFilmFrames) ++g.FilmPlayCount;
  if (g.FilmPlayCount < 1) g.FilmPlayCount = 1;
  const auto at = static_cast<std::size_t>(g.FilmPlayCount);
  if (g.FilmFrames.capacity() < kReservedFrames) g.FilmFrames.reserve(kReservedFrames);
  // One frame more at a time: made in place (a resize's fill is a call to memset).
  while (g.FilmFrames.size() <= at) g.FilmFrames.emplace_back();
  return g.FilmPlayCount;
}

std::uint8_t AppendText(std::string& text, std::string_view piece) {
  // At most 60 characters of up to 4 bytes; only a malformed text could be longer.
  piece = piece.substr(0, 255);
  text.append(piece);
  return static_cast<std::uint8_t>(piece.size());
}

// A piece's bytes copied in steps of 16 (of 8 or 4 for a short one), the last step ending at
// its last byte: a copy of a length the compiler cannot see is a string move, which takes a
// dozen instructions to start, and a frame copies seven or eight pieces of a few dozen bytes.
void CopyPiece(char* out, const char* in, std::size_t n) {
  // One step of a width the compiler sees: a load and a store.
  const auto step = [&](std::size_t at, auto width) { std::memcpy(out + at, in + at, width.value); };
  using Sixteen = std::integral_constant<std::size_t, 16>;
  using Eight = std::integral_constant<std::size_t, 8>;
  using Four = std::integral_constant<std::size_t, 4>;
  if (n >= 16) {
    for (std::size_t i = 0; i + 16 < n; i += 16) step(i, Sixteen());
    step(n - 16, Sixteen());
  } else if (n >= 8) {
    step(0, Eight());
    step(n - 8, Eight());
  } else if (n >= 4) {
    step(0, Four());
    step(n - 4, Four());
  } else {
    for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
  }
}

// A frame's texts, gathered before they are copied: the film's text grows once a frame and
// each piece is copied straight in (this runs every play, for seven or eight pieces).
class FramePieces {
 public:
  // The piece's length in bytes, cut as AppendText cuts it.
  std::uint8_t Add(std::string_view piece) {
    const auto size = static_cast<std::uint8_t>(std::min<std::size_t>(piece.size(), 255));
    data_[count_] = piece.data();
    sizes_[count_++] = size;
    bytes_ += size;
    return size;
  }
  // The pieces after the first `start` bytes of `text`, whatever came after them dropped.
  void CopyTo(std::string& text, std::size_t start) const {
    text.resize(start + bytes_);
    char* out = text.data() + start;
    for (std::size_t i = 0; i < count_; ++i) {
      CopyPiece(out, data_[i], sizes_[i]);
      out += sizes_[i];
    }
  }

 private:
  // Only the first count_ entries are ever read: left unset (set up every play).
  const char* data_[2 + FilmRecord::kLines];
  std::uint8_t sizes_[2 + FilmRecord::kLines];
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;
};

void FillFrame(Session& s, int at, int lineCount, int firstLine, int slots) {
  Game& g = s.game;
  const PlayByPlayBuffer& lines = g.Lines;
  FilmFrame& frame = g.FilmFrames[static_cast<std::size_t>(at)];
  // Frames are written in order (the last one again once the film is full), so this frame's
  // texts follow the frame before and whatever came after that is dropped.
  const std::size_t start = at > 1 ? std::min<std::size_t>(g.FilmFrames[static_cast<std::size_t>(at - 1)].TextEnd, g.FilmText.size()) : 0;
  std::string& text = g.FilmText;
  if (text.capacity() < kReservedText) text.reserve(kReservedText);
  frame.TextStart = static_cast<std::uint32_t>(start);
  FramePieces pieces;
  for (int side = 1; side <= 2; ++side)
    frame.NameBytes[static_cast<std::size_t>(side - 1)] = pieces.Add(LeftView(SideTeam(s, side).City, FilmRecord::kNameWidth));
  frame.GameClock = g.GameClock;
  frame.Period = Saturate<std::uint8_t>(g.Period);
  frame.Scores[0] = Saturate<std::uint8_t>(g.Side(1).GameScores);
  frame.Scores[1] = Saturate<std::uint8_t>(g.Side(2).GameScores);
  frame.LineCount = Saturate<std::uint8_t>(lineCount);
  // Every slot takes its buffer line, shown or not (a dropped line's text stays behind in the
  // buffer); only the texts up to the last one that is not blank are kept.
  // Each side code cut to 0..255, as Saturate does, for the frame's every slot: 32 codes at
  // once, a count the compiler lays out in four vector steps (the slots past `slots` are cleared
  // below; the buffer's codes reach far enough for the second frame's 32).
  constexpr std::size_t kCut = 32;
  static_assert(kCut >= FilmRecord::kLines && 31 + kCut <= PlayByPlayBuffer::kCodeEntries);
  const std::int16_t* sides = lines.LineSides.data() + firstLine;
  std::array<std::uint8_t, kCut> cut;
  for (std::size_t k = 0; k < kCut; ++k) {
    const int side = sides[k];
    cut[k] = static_cast<std::uint8_t>(side < 0 ? 0 : side > 255 ? 255 : side);
  }
  std::memcpy(frame.LineSides.data(), cut.data(), FilmRecord::kLines);
  // The last slot whose text is not all blanks, looked for from the end. The texts past the
  // highest line the buffer opened since it last cleared them are empty: the search starts
  // there (most plays open the first few lines only).
  int stored = 0;
  const int last = std::clamp(lines.HighestLineOpened() - firstLine + 1, 0, slots);
  for (int k = last; k >= 1 && stored == 0; --k) {
    const std::string& line = lines.Text(firstLine + k - 1);
    if (!line.empty() && line.find_first_not_of(' ') != std::string::npos) stored = k;
  }
  for (std::size_t slot = static_cast<std::size_t>(slots); slot < FilmRecord::kLines; ++slot) frame.LineSides[slot] = 0;
  for (int k = 1; k <= stored; ++k)
    frame.LineBytes[static_cast<std::size_t>(k - 1)] =
        pieces.Add(LeftView(TrimView(lines.Text(firstLine + k - 1)), FilmRecord::kLineWidth));
  pieces.CopyTo(text, start);
  frame.StoredLines = static_cast<std::uint8_t>(stored);
  frame.TextEnd = static_cast<std::uint32_t>(text.size());
}

}  // namespace

void CaptureFilmFrames(Session& s) {
  Game& g = s.game;
  if (g.InternetClient || g.PlayLinesRedisplay) return;
  const int count = g.Lines.PlayByPlayLineCount;
  if (count == 0) return;  // a play shown with nothing to tell leaves no frame
  FillFrame(s, NextFrame(g), count, 1, static_cast<int>(FilmRecord::kLines));
  if (count >= 31) FillFrame(s, NextFrame(g), count - 30, 31, PlayByPlayBuffer::kMaxLines - 30);
}

FilmRecord FilmFrameRecord(const Game& g, int frame) {
  FilmRecord record;
  if (frame < 1 || static_cast<std::size_t>(frame) >= g.FilmFrames.size()) return record;
  const FilmFrame& f = g.FilmFrames[static_cast<std::size_t>(frame)];
  std::size_t at = f.TextStart;
  // A piece of the frame's texts (nothing past the end of the texts kept).
  const auto next = [&](std::size_t bytes) {
    const std::string_view text = g.FilmText;
    const std::string_view piece = at < text.size() ? text.substr(at, bytes) : std::string_view();
    at += bytes;
    return piece;
  };
  for (std::size_t side = 0; side < 2; ++side) AssignFixed(record.TeamNames[side], next(f.NameBytes[side]), FilmRecord::kNameWidth);
  record.Period = f.Period;
  record.GameClock = f.GameClock;
  record.Scores = f.Scores;
  record.LineCount = f.LineCount;
  for (std::size_t slot = 0; slot < FilmRecord::kLines; ++slot)
    AssignFixed(record.Lines[slot], slot < f.StoredLines ? next(f.LineBytes[slot]) : std::string_view(), FilmRecord::kLineWidth);
  record.SidesMark = FilmRecord::kSidesMark;
  record.LineSides = f.LineSides;
  return record;
}

namespace {

// A text into its field of a blank frame. Plain ASCII (most texts) is copied as it stands,
// eight bytes at a time, and the blanks after it are left as they are; anything else goes
// through the code page writer, which writes the whole field.
void PutFrameText(std::string_view piece, std::uint8_t* d, std::size_t width) {
  if (!CopyPlainAscii(piece.data(), d, std::min(piece.size(), width))) WriteCp1252Fixed(piece, d, width);
}

}  // namespace

namespace {

// The film file's frames 1..FilmPlayCount into `out`, sixteen at a time: after each block (the
// last one shorter) `block(first)` is told where in `out` the block begins, while it is still in
// the cache. Written straight into the file's bytes (a whole game's film is a few hundred frames,
// written after every league game): the same bytes as each frame's record through the record
// writer. Frame by frame: a blank frame (blank texts, zero numbers, the format mark) with only
// what the frame holds written over it (most of a frame's thirty lines are blank).
template <class Block>
void BuildFilmFile(const std::vector<FilmFrame>& frames, std::string_view text, int playCount, std::string& out,
                   const Block& block) {
  constexpr std::size_t kLength = FilmRecord::kFileLength;
  constexpr std::size_t kLinesAt = 2 * FilmRecord::kNameWidth + 6;
  constexpr std::size_t kSidesAt = kLinesAt + FilmRecord::kLines * FilmRecord::kLineWidth;
  static const std::string blankFrame = [] {
    std::string b(kLength, '\0');
    std::fill_n(b.begin(), 2 * FilmRecord::kNameWidth, ' ');
    std::fill_n(b.begin() + kLinesAt, FilmRecord::kLines * FilmRecord::kLineWidth, ' ');
    b[kSidesAt + 1 + FilmRecord::kLines] = static_cast<char>(FilmRecord::kCurrentFormat & 0xFF);
    b[kSidesAt + 2 + FilmRecord::kLines] = static_cast<char>(FilmRecord::kCurrentFormat >> 8);
    return b;
  }();
  const std::size_t count = static_cast<std::size_t>(std::max<int>(playCount, 0));
  const std::size_t kept = std::min(count + 1, frames.size());
  std::size_t blockStart = out.size();
  for (std::size_t frame = 1; frame <= count; ++frame) {
    const std::size_t frameAt = out.size();
    out += blankFrame;
    auto* d = reinterpret_cast<std::uint8_t*>(out.data()) + frameAt;
    if (frame < kept) {
      const FilmFrame& f = frames[frame];
      std::size_t at = f.TextStart;
      const auto next = [&](std::size_t bytes) {
        const std::string_view piece = at < text.size() ? text.substr(at, bytes) : std::string_view();
        at += bytes;
        return piece;
      };
      std::size_t w = 0;
      for (std::size_t side = 0; side < 2; ++side, w += FilmRecord::kNameWidth)
        PutFrameText(next(f.NameBytes[side]), d + w, FilmRecord::kNameWidth);
      d[w++] = f.Period;
      d[w++] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(f.GameClock) & 0xFF);
      d[w++] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(f.GameClock) >> 8);
      d[w++] = f.Scores[0];
      d[w++] = f.Scores[1];
      d[w++] = f.LineCount;
      const std::size_t stored = std::min<std::size_t>(f.StoredLines, FilmRecord::kLines);
      for (std::size_t slot = 0; slot < stored; ++slot, w += FilmRecord::kLineWidth)
        PutFrameText(next(f.LineBytes[slot]), d + w, FilmRecord::kLineWidth);
      w = kSidesAt;
      d[w++] = FilmRecord::kSidesMark;
      std::memcpy(d + w, f.LineSides.data(), FilmRecord::kLines);
    }
    if (frame % kFilmBlockFrames == 0 || frame == count) {
      block(blockStart);
      blockStart = out.size();
    }
  }
}

}  // namespace

std::string FilmFileBytes(const Game& g, LaneChecksum* checksum) {
  std::string out;
  out.reserve(static_cast<std::size_t>(std::max<int>(g.FilmPlayCount, 0)) * FilmRecord::kFileLength);
  BuildFilmFile(g.FilmFrames, g.FilmText, g.FilmPlayCount, out, [&](std::size_t first) {
    if (checksum) checksum->Add(reinterpret_cast<const std::uint8_t*>(out.data()) + first, out.size() - first);
  });
  return out;
}

KeptFilm KeepFilm(const Game& g) {
  KeptFilm film;
  film.count = std::max<int>(g.FilmPlayCount, 0);
  const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(film.count) + 1, g.FilmFrames.size());
  film.frames.assign(g.FilmFrames.begin(), g.FilmFrames.begin() + static_cast<std::ptrdiff_t>(kept));
  film.text = g.FilmText;
  return film;
}

void FilmFileBlocks(const KeptFilm& film, const std::function<void(std::string_view)>& put) {
  std::string block;
  block.reserve(kFilmBlockFrames * FilmRecord::kFileLength);
  BuildFilmFile(film.frames, film.text, film.count, block, [&](std::size_t) {
    put(block);
    block.clear();
  });
}

void LoadFilmFrames(Game& g, std::string_view fileBytes) {
  const std::size_t slot = FilmRecord::kFileLength;
  const std::size_t held = (fileBytes.size() * 10 + slot * 9) / (slot * 10);  // Int(length / 2000 + 0.9)
  const int count = static_cast<int>(std::min<std::size_t>(held, kMaxFilmFrames));
  g.FilmFrames.assign(static_cast<std::size_t>(count) + 1, FilmFrame{});
  g.FilmText.clear();
  g.FilmPlayCount = static_cast<std::int16_t>(count);
  const auto* data = reinterpret_cast<const std::uint8_t*>(fileBytes.data());
  for (int n = 1; n <= count; ++n) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * slot;
    FilmRecord record;
    DecodeRecord(record, data + start, std::min(slot, fileBytes.size() - start));
    FilmFrame& frame = g.FilmFrames[static_cast<std::size_t>(n)];
    frame.TextStart = static_cast<std::uint32_t>(g.FilmText.size());
    for (std::size_t side = 0; side < 2; ++side) frame.NameBytes[side] = AppendText(g.FilmText, RTrim(record.TeamNames[side]));
    frame.GameClock = record.GameClock;
    frame.Period = record.Period;
    frame.Scores = record.Scores;
    frame.LineCount = record.LineCount;
    frame.LineSides = record.LineSides;
    int stored = 0;
    for (std::size_t k = 0; k < FilmRecord::kLines; ++k)
      if (!TrimView(record.Lines[k]).empty()) stored = static_cast<int>(k) + 1;
    for (int k = 0; k < stored; ++k)
      frame.LineBytes[static_cast<std::size_t>(k)] = AppendText(g.FilmText, TrimView(record.Lines[static_cast<std::size_t>(k)]));
    frame.StoredLines = static_cast<std::uint8_t>(stored);
    frame.TextEnd = static_cast<std::uint32_t>(g.FilmText.size());
  }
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
