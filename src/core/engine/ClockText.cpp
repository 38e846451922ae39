#include "engine/ClockText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>
#include <string>

#include "engine/ResolutionCommon.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// A hundred minutes or more (no period is that long): out of line.
[[gnu::cold]] [[gnu::noinline]] char* LongMinutes(char* out, char* end, int minutes) {
  return std::to_chars(out, end, minutes).ptr;
}

// Writes the clock text of `tenths` at `text`, which holds 15 characters (more than the
// longest clock needs); returns how many it wrote.
std::size_t WriteClockText(char* const text, int tenths, bool displayTenths) {
  // The callers keep the play time within the clock; a negative moment would print nonsense.
  int t = tenths < 0 ? 0 : tenths;
  int m = t / 600;
  int s = (t - 600 * m) / 10;
  int n = t - 600 * m - 10 * s;
  // Without tenths the last second stays on the clock until it reaches zero.
  if (!displayTenths && s == 0 && n > 0) s = 1;

  char* out = text;
  if (m != 0) {
    if (m < 10) {
      *out++ = static_cast<char>('0' + m);
    } else if (m < 100) {
      *out++ = static_cast<char>('0' + m / 10);
      *out++ = static_cast<char>('0' + m % 10);
    } else {
      out = LongMinutes(out, text + 8, m);
    }
    *out++ = ':';
  } else if (!displayTenths) {
    *out++ = ':';
  }
  *out++ = static_cast<char>('0' + s / 10);
  *out++ = static_cast<char>('0' + s % 10);
  if (displayTenths && m < 2) {
    *out++ = '.';
    *out++ = static_cast<char>('0' + n);
  }
  return static_cast<std::size_t>(out - text);
}

constexpr std::size_t kClockChars = 15;

}  // namespace

std::string GameClockText(int tenths, bool displayTenths) {
  // Written straight into the text's own small buffer, then cut to what was written: the event
  // log and the narration ask for it on every play.
  std::string clock(kClockChars, ' ');
  clock.resize(WriteClockText(clock.data(), tenths, displayTenths));
  return clock;
}

std::string FormatGameClock(const Session& s) {
  // The next play's event row asks again for the moment at which the last play's time ran
  // out, half the calls: the last text is kept with what it was made from (for each thread,
  // as games play on several at once), and copied whole into the new text's small buffer.
  struct LastText {
    int tenths = INT_MIN;  // no moment yet (the clocks are 16-bit)
    bool displayTenths = false;
    std::size_t size = 0;
    std::array<char, kClockChars> chars{};
  };
  thread_local LastText last;
  const int tenths = s.game.GameClock - s.game.PlayTime;
  const bool displayTenths = Rules(s).DisplayTenths != 0;
  if (tenths != last.tenths || displayTenths != last.displayTenths) {
    last.size = WriteClockText(last.chars.data(), tenths, displayTenths);
    last.tenths = tenths;
    last.displayTenths = displayTenths;
  }
  std::string clock(kClockChars, ' ');
  std::memcpy(clock.data(), last.chars.data(), kClockChars);
  clock.resize(last.size);
  return clock;
}

void DescribeInjuryOnPlay(Session& s, std::string_view playerName, int side) {
  PlayByPlayBuffer& lines = s.game.Lines;
  for (std::string& text : lines.PlayByPlayLines) text.clear();
  for (std::string& text : lines.PlayByPlaySpeechLines) text.clear();
  lines.PlayByPlaySpeechCodes.fill(0);
  // The stoppage's lines are the play's only lines, from line 1.
  lines.PlayByPlayLineCount = 0;

  static constexpr std::string_view kRemarks[] = {
      " was hurt on the play", " is down",   " is injured", " is hurt", " appears to be injured",
      " appears to be hurt",   " is in pain", " is injured", " is hurt", " is hurt"};
  RandomSource& rng = s.rng();
  int remark = rng.RandomNumber(10);
  std::string text(playerName);
  text += kRemarks[std::clamp(remark, 1, 10) - 1];
  int line = lines.OpenLine(text);
  int phrased = rng.RandomNumber(5);
  if (phrased == 1) lines.SetCurrent(std::string(playerName) + " " + NarrationPhrase(s, 243, "is hurting"));
  lines.LineEventCodes[static_cast<std::size_t>(line)] = 71;
  lines.PlayByPlaySpeechCodes[static_cast<std::size_t>(line)] = 71;
  lines.PlayByPlaySpeechLines[static_cast<std::size_t>(line)].assign(LeftView(lines.Text(line), 100));
  lines.LineSides[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(side);

  int timeout = lines.OpenLine("Injury timeout");
  lines.LineSides[static_cast<std::size_t>(timeout)] = static_cast<std::int16_t>(side);
  lines.LineSoundCodes[static_cast<std::size_t>(timeout)] = 22;
}

}  // namespace zo
