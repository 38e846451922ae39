// The check of the spoken lines: a spoken line must name the player it is about.
#include <utility>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of the start of the k-th character from the end (k >= 1); npos when the text
// has fewer characters.
std::size_t StartOfCharFromEnd(std::string_view s, int k) {
  std::size_t i = s.size();
  for (int chars = 0; chars < k; ++chars) {
    if (i == 0) return std::string_view::npos;
    --i;
    while (i > 0 && IsContinuation(s[i])) --i;
  }
  return i;
}

// The name test: with a final "!" and a final count of one or two digits in parentheses
// dropped, the text begins or ends with the name.
bool NamesPlayer(std::string_view text, std::string_view name) {
  if (!text.empty() && text.back() == '!') text.remove_suffix(1);
  // A spoken line is padded with blanks: with four blanks at its end no count can be there,
  // and a name that does not end in a blank cannot end it (nearly every line, every time).
  if (text.size() >= 4 && text.ends_with("    ")) {
    // Another first letter is no match, seen before the rest is compared (most lines checked
    // do not begin with the name).
    if (!name.empty() && text.front() == name.front() && text.starts_with(name)) return true;
    return (name.empty() || name.back() == ' ') && text.ends_with(name);
  }
  for (int k = 3; k <= 4; ++k) {
    const std::size_t at = StartOfCharFromEnd(text, k);
    if (at != std::string_view::npos && text[at] == '(' && Len(text) > static_cast<std::size_t>(k))
      text = text.substr(0, at);
  }
  return text.starts_with(name) || text.ends_with(name);
}

template <class... P>
void Write(std::string& line, const P&... pieces) {
  line.clear();
  (AppendPiece(line, pieces), ...);
}

// The player a spoken line with speech code `code` must name.
const std::string& NameToSpeak(const PlayState& p, int code) {
  return code == 21 ? p.StealerName : code == 33 ? p.RebounderName : p.BallHandlerName;
}

// The speech codes whose line is told again in set words when it names nobody.
constexpr bool RewrittenByCode(int code) {
  return code == 220 || code == 2 || code == 3 || code == 21 || code == 33 || (code >= 90 && code <= 93);
}

// The check's answer for the spoken line at the count (`named`: whether it or the line
// before names the player): rewritten by its code when it does not, and the fixed texts.
void AnswerCheck(Session& s, bool named) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = g.Play;
  PlayByPlayBuffer& lines = g.Lines;
  const int line = lines.Current();
  const int code = std::as_const(lines).PlayByPlaySpeechCodes[static_cast<std::size_t>(line)];
  std::string& spoken = lines.PlayByPlaySpeechLines[static_cast<std::size_t>(line)];
  const std::string& name = NameToSpeak(p, code);

  if (!named && RewrittenByCode(code)) {
    const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
    const GamePlayer& shooter = g.Player(g.OffenseSide, slot);
    const std::string& where = shooter.ShotLocationWords;
    const bool nowhere = TrimView(where).empty();
    const std::string_view shotType = n.flags.ShotTypeText.view();
    // A shot's words after the name: the last wording that applies is the one told, and the
    // line is written once.
    std::string_view words, tail;
    const auto say = [&](std::string_view w, std::string_view after = {}) {
      words = w;
      tail = after;
    };
    if (code == 220) {
      say(" missed from ", where);
      if (nowhere) say(" missed");
      if (!shotType.empty()) say(" misses a ", shotType);
      if (p.DriveShot == 1) say(" misses on a drive");
      if (p.DunkShot) say(" missed a dunk");
      if (p.LayupNarrated == 1) say(" missed a lay up");
      Write(spoken, name, words, tail);
    } else if (code == 2 || code == 3) {
      say(" scores from ", where);
      if (nowhere) say(" scores");
      if (p.DriveShot == 1) say(" scores on a drive");
      if (!shotType.empty()) say(" scores on a ", shotType);
      if (p.DunkShot) say(" scores on a dunk");
      if (p.LayupNarrated == 1) say(" scores on a lay up");
      if (code == 2) {
        const int plain = n.R(6);
        if (plain == 1 && !p.DunkShot && p.LayupNarrated != 1) {
          if (g.PlayKind == "INSIDE") say(" scores from inside");
          else if (g.PlayKind == "OUTSIDE") say(" scores from outside");
        }
      } else {
        const int three = n.R(3);
        if (three == 1) say(" hits a three");
        if (shooter.ShotSpots == 301 || shooter.ShotSpots == 309) {
          const int corner = n.R(10);
          say(corner <= 3 ? " hits a 3 from the corner" : " scores on a 3 from the corner");
        }
        if (n.flags.DeepThreeNarrated == 1) {
          const int deep = n.R(10);
          say(deep <= 3 ? " hits a deep 3" : " scores on a deep 3");
        }
      }
      Write(spoken, name, words, tail);
    } else if (code == 21) {
      Write(spoken, "stolen by ", name);
    } else if (code == 33) {
      Write(spoken, "rebounded by ", name);
    } else if (code == 90) {
      Write(spoken, name, " lost it out of bounds");
    } else if (code == 91) {
      Write(spoken, name, " traveled");
    } else if (code == 92) {
      Write(spoken, name, " double dribbled");
    } else {
      Write(spoken, name, " is called for an offensive foul");
    }
    FixWidth(spoken, kSpokenLineWidth);
  }

  if (g.ResultCode == "MF" || g.ResultCode == "M3F") g.Narration.FouledTailSpoken = 1;

  static constexpr std::string_view kViolations[4] = {"shot clock violation", "3 second violation",
                                                      "back court violation", "5 second violation"};
  if (code >= 94 && code <= 97) AssignFixed(spoken, kViolations[code - 94], kSpokenLineWidth);
}

}  // namespace

void VerifyPlayByPlayTalk(Session& s) {
  const PlayByPlayBuffer& lines = s.game.Lines;
  const int line = lines.Current();
  const int code = lines.PlayByPlaySpeechCodes[static_cast<std::size_t>(line)];
  const std::string& name = NameToSpeak(s.game.Play, code);
  bool named = NamesPlayer(lines.PlayByPlaySpeechLines[static_cast<std::size_t>(line)], name);
  if (!named && line > 1) named = NamesPlayer(lines.PlayByPlaySpeechLines[static_cast<std::size_t>(line - 1)], name);
  AnswerCheck(s, named);
}

void SpeakCurrentLine(Session& s) {
  PlayByPlayBuffer& lines = s.game.Lines;
  const int line = lines.Current();
  const int code = std::as_const(lines).PlayByPlaySpeechCodes[static_cast<std::size_t>(line)];
  std::string& spoken = lines.PlayByPlaySpeechLines[static_cast<std::size_t>(line)];
  const std::string& name = NameToSpeak(s.game.Play, code);
  const std::string_view text = lines.CurrentText();
  const std::string_view cut = LeftView(text, static_cast<long long>(kSpokenLineWidth));
  // With four blanks of padding or more and a name that does not end in a blank, the padded
  // copy names the player just when the line starts with his name: the test needs no copy,
  // and a line rewritten by its code (most spoken lines) is never copied at all.
  if (cut.size() + 4 > kSpokenLineWidth || name.empty() || name.back() == ' ') {
    AssignFixed(spoken, text, kSpokenLineWidth);
    VerifyPlayByPlayTalk(s);
    return;
  }
  // Another first letter is no match, seen before the rest is compared (most spoken lines
  // do not begin with the name).
  bool named = !cut.empty() && cut.front() == name.front() && cut.starts_with(name);
  if (!named && line > 1) named = NamesPlayer(lines.PlayByPlaySpeechLines[static_cast<std::size_t>(line - 1)], name);
  if (named || !RewrittenByCode(code)) AssignFixed(spoken, text, kSpokenLineWidth);
  AnswerCheck(s, named);
}

}  // namespace zo
