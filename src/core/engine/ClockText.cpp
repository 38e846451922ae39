#include "engine/ClockText.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

// A hundred minutes or more (no period is that long): out of line.
[[gnu::cold]] [[gnu::noinline]] char* LongMinutes(char* out, char* end, int minutes) {
  return std::to_chars(out, end, minutes).ptr;
}

}  // namespace

std::string GameClockText(int tenths, bool displayTenths) {
  // The callers keep the play time within the clock; a negative moment would print nonsense.
  int t = tenths < 0 ? 0 : tenths;
  int m = t / 600;
  int s = (t - 600 * m) / 10;
  int n = t - 600 * m - 10 * s;
  // Without tenths the last second stays on the clock until it reaches zero.
  if (!displayTenths && s == 0 && n > 0) s = 1;

  // Written straight into the text's own small buffer (15 characters, more than the longest
  // clock needs), then cut to what was written: the event log and the narration ask for it on
  // every play.
  std::string clock(15, ' ');
  char* const text = clock.data();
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
  clock.resize(static_cast<std::size_t>(out - text));
  return clock;
}

std::string FormatGameClock(const Session& s) {
  return GameClockText(s.game.GameClock - s.game.PlayTime, Rules(s).DisplayTenths != 0);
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
  lines.PlayByPlaySpeechLines[static_cast<std::size_t>(line)] = Left(lines.Text(line), 100);
  lines.LineSides[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(side);

  int timeout = lines.OpenLine("Injury timeout");
  lines.LineSides[static_cast<std::size_t>(timeout)] = static_cast<std::int16_t>(side);
  lines.LineSoundCodes[static_cast<std::size_t>(timeout)] = 22;
}

}  // namespace zo
