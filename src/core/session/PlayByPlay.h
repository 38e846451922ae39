#pragma once
// The narration line buffer of the play being recorded: up to 50 lines with their per-line
// codes (sides, sounds, events, speech, ball positions, animation cues). It is one play deep
// and reused from play to play: clearing keeps every text's storage, so an instant game
// allocates nothing here once the first plays have warmed it up.
//
// The texts (shown and spoken) are written only on entry 0 and on lines opened by OpenLine:
// the buffer keeps the highest line opened since its texts were last cleared, and ClearLines
// empties the texts up to that line only (a play opens a few of the fifty).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zo {

// A per-line code array that remembers the furthest entry a writer has reached through it:
// emptying it stores zeros only that far (a play sets the codes of its first few lines, and
// the buffer is emptied on every play). Reading through a non-const buffer counts as reaching
// too, which only makes the next emptying longer.
template <class T, std::size_t N>
class LineCodes {
 public:
  T& operator[](std::size_t entry) {
    if (entry >= reached_) reached_ = entry + 1;
    return values_[entry];
  }
  const T& operator[](std::size_t entry) const { return values_[entry]; }
  static constexpr std::size_t size() { return N; }
  const std::array<T, N>& values() const { return values_; }
  const T* data() const { return values_.data(); }
  // The entries from here on are 0.
  std::size_t reached() const { return reached_; }
  operator const std::array<T, N>&() const { return values_; }  // NOLINT: read like the array it is

  void fill(T value) {
    if (value == T{}) {
      std::fill_n(values_.begin(), reached_, T{});
      reached_ = 0;
    } else {
      values_.fill(value);
      reached_ = N;
    }
  }

  // Entries [begin, end) take `value` and every other entry is 0.
  void FillOnly(std::size_t begin, std::size_t end, T value) {
    std::fill_n(values_.begin(), begin, T{});
    std::fill(values_.begin() + begin, values_.begin() + end, value);
    if (reached_ > end) std::fill(values_.begin() + end, values_.begin() + reached_, T{});
    reached_ = end;
  }

  bool operator==(const LineCodes& other) const { return values_ == other.values_; }

 private:
  std::array<T, N> values_{};
  std::size_t reached_ = 0;
};

struct PlayByPlayBuffer {
  // Lines 1..50 are the play's lines; entry 0 is never shown.
  static constexpr int kMaxLines = 50;
  // The per-line code arrays reach entry 100 (a few writers set codes past the last line).
  static constexpr int kCodeEntries = 101;

  // The number of the last line opened (0 = none yet); lines 1..PlayByPlayLineCount are shown.
  std::int16_t PlayByPlayLineCount = 0;
  std::array<std::string, kMaxLines + 1> PlayByPlayLines{};
  // The spoken form of each line (filled by the writers that speak a line, then by the
  // presentation).
  std::array<std::string, kCodeEntries> PlayByPlaySpeechLines{};
  LineCodes<std::uint8_t, kCodeEntries> PlayByPlaySpeechCodes{};
  LineCodes<std::int16_t, kCodeEntries> LineSides{};  // 1 or 2: the team colours of the line
  std::array<std::int16_t, kCodeEntries> LineSoundCodes{};
  LineCodes<std::int16_t, kCodeEntries> LineEventCodes{};
  std::array<std::int16_t, kCodeEntries> LineCrowdReactions{};
  std::array<float, kCodeEntries> LineCrowdVolumes{};
  LineCodes<std::int16_t, kCodeEntries> PlayByPlayAnimationCodes{};
  LineCodes<std::int16_t, kCodeEntries> PlayByPlayTeamSoundSides{};
  LineCodes<std::int16_t, kCodeEntries> PlayByPlayDriveLines{};
  LineCodes<std::int16_t, kCodeEntries> PlayByPlayCutLines{};
  // Marks the line of the toss at a tip-off (where the display runs the tip animation).
  std::array<std::int16_t, kCodeEntries> PlayByPlayTipLines{};

  // ---- writing ----
  // Opens the next line with `text` and returns its number. A play never has more than 50
  // lines: once the buffer is full the text goes to the never-shown entry 0 and 0 is returned,
  // so a writer that keeps going can never write past the buffer.
  int OpenLine(std::string_view text = {}) {
    if (PlayByPlayLineCount >= kMaxLines) {
      current_ = 0;
    } else {
      current_ = ++PlayByPlayLineCount;
      if (current_ > opened_.line) opened_.line = current_;
    }
    // Most lines are opened empty and then built from pieces: emptied in place, no copy.
    std::string& line = PlayByPlayLines[static_cast<std::size_t>(current_)];
    if (text.empty()) line.clear();
    else line.assign(text);
    return current_;
  }
  // The line opened last (0 when none is open or the buffer was full): the line a writer that
  // "fills the line its caller opened" writes into, and where the line's codes go.
  int Current() const { return current_; }
  std::string& CurrentText() { return PlayByPlayLines[current_]; }
  const std::string& Text(int line) const { return PlayByPlayLines[line]; }
  // Rewrites the current line in place.
  void SetCurrent(std::string_view text) { PlayByPlayLines[current_].assign(text); }
  // Takes back the line opened last (a writer that reserved a line and then lets another
  // writer open it): the count goes down by one and the line before becomes the current one.
  // When the buffer was already full, the overflow entry stays the current one.
  void TakeBackLine() {
    if (current_ == 0) return;
    --PlayByPlayLineCount;
    current_ = PlayByPlayLineCount;
  }
  // The count goes back by one and the line before becomes the current one; the dropped
  // line's text stays behind, unshown, until a line is opened there again.
  void DropLastLine() {
    if (PlayByPlayLineCount > 0) --PlayByPlayLineCount;
    current_ = PlayByPlayLineCount;
  }

  // Ball positions are kept for entries -1..101: one writer family sets the entry after the
  // line, the other the one before it.
  std::int16_t& BallPosition(int entry) { return PlayByPlayBallPositions[ClampBall(entry)]; }
  std::int16_t BallPosition(int entry) const { return PlayByPlayBallPositions.values()[ClampBall(entry)]; }
  // The furthest entry whose ball position may be set: those past it are 0.
  int LastBallEntry() const { return static_cast<int>(PlayByPlayBallPositions.reached()) - 2; }

  // ---- clearing (each caller clears the groups its own step names) ----
  // The count, the texts, the spoken lines and speech codes, the event codes, the ball
  // positions and the team sounds.
  void ClearLines();
  // The highest line opened since the texts were last cleared: texts past it are empty.
  int HighestLineOpened() const { return opened_.line; }
  // The animation cues: animation codes, drive lines, cut lines.
  void ClearAnimationCues();
  // The sounds of the lines: sound codes, crowd reactions and their volumes.
  void ClearSounds();
  void ClearTipLines() { PlayByPlayTipLines.fill(0); }
  void ClearBallPositions() { PlayByPlayBallPositions.fill(0); }
  // Empties the team colours and gives lines 1..upToLine to `side` (every play: past the lines
  // given, only the entries a writer has reached can hold a side). Inline: the play's caller
  // gives the lines as a constant, so the stores are of a known length.
  void SetLineSides(int side, int upToLine = 30) {
    const auto last = static_cast<std::size_t>(std::clamp(upToLine, 0, kCodeEntries - 1));
    LineSides.FillOnly(1, 1 + last, static_cast<std::int16_t>(side));
  }
  // Everything.
  void ClearAll();

  bool operator==(const PlayByPlayBuffer&) const = default;

 private:
  static int ClampBall(int entry) { return entry < -1 ? 0 : entry > kCodeEntries ? kCodeEntries + 1 : entry + 1; }
  LineCodes<std::int16_t, kCodeEntries + 2> PlayByPlayBallPositions{};
  int current_ = 0;
  // Bookkeeping only: two buffers with the same lines are equal whatever they opened before.
  struct OpenedMark {
    int line = 0;
    bool operator==(const OpenedMark&) const { return true; }
  };
  OpenedMark opened_;
};

}  // namespace zo
