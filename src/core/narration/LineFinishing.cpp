/*
 * Gives finished play-by-play lines their last changes: pronouns in the written lines, and the
 * endings and clean-up of a line to be spoken. The pronoun pass edits the stored lines in place,
 * while the speech pass works on a copy handed back through its argument. That copy gains foul and
 * assist endings according to the result and settings, and comes back empty when it is not to be
 * spoken. The foul ending shares a flag with the check of spoken lines, so a missed shot's foul is
 * not told twice.
 */
#include "narration/LineFinishing.h"

#include <algorithm>
#include <string_view>

#include "session/GameAccess.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

void ReplaceStart(std::string& line, std::string_view from, std::string_view to) {
  if (line.starts_with(from)) line.replace(0, from.size(), to);
}

void ReplaceEnd(std::string& line, std::string_view from, std::string_view to) {
  if (line.ends_with(from)) line.replace(line.size() - from.size(), from.size(), to);
}

// The end is cut first because erasing the front would shift the offset of the end.
void Trim(std::string& line) {
  const std::string_view kept = TrimView(line);
  const std::size_t start = static_cast<std::size_t>(kept.data() - line.data());
  line.erase(start + kept.size());
  line.erase(0, start);
}

// Trimming comes first so that the start and end tests meet words and not blanks. "he lost his
// ball" becomes "she lost his ball" here and "she lost her ball" below.
void FemaleLine(std::string& line) {
  Trim(line);
  ReplaceStart(line, "he'll ", "she'll ");
  ReplaceStart(line, "he ", "she ");
  ReplaceStart(line, "his ", "her ");
  ReplaceStart(line, "he's ", "she's ");
  ReplaceStart(line, "but he's ", "but she's ");
  ReplaceStart(line, "but he ", "but she ");
  ReplaceStart(line, "and he's ", "and she's ");
  ReplaceStart(line, "and he ", "and she ");
  ReplaceEnd(line, " himself", " herself");
  ReplaceEnd(line, " him", " her");
  ReplaceEnd(line, " him!", " her!");
  ReplaceEnd(line, " got him", " got her");
  ReplaceEnd(line, " him off", " her off");
  // The first " his " or " him " inside the line.
  const std::size_t his = line.find(" his "), him = line.find(" him ");
  // A word not found gives npos, the largest value, so the minimum picks whichever occurs first.
  // Both patterns are five characters long, which the replacement and the offsets below rely on.
  const std::size_t at = std::min(his, him);
  if (at == std::string::npos) return;
  line.replace(at, 5, " her ");
  const std::string_view rest = std::string_view(line).substr(at + 5);
  // LeftView limits what follows the replaced word to 99; a line without such a word has returned
  // uncut.
  line.resize(at + 5 + LeftView(rest, 99).size());
  Trim(line);
}

bool Spoken(const SettingsRecord& setup, int speechClass) {
  switch (speechClass) {
    case 0: return false;
    case 55: return setup.NarrateShotResults == 1;
    case 71: case 72: case 73: case 81: case 88: case 89: return setup.NarrateMiscEvents == 1;
    case 21: case 90: case 91: case 92: case 93: case 94: case 95: case 98: case 99: return setup.NarrateTurnovers == 1;
    default: return setup.NarrateShotResults == 1;
  }
}

// The classes refused here are those Spoken lists by number, so a class added there needs a
// decision here too.
bool TakesEndings(int speechClass) {
  switch (speechClass) {
    case 0: case 55: case 71: case 72: case 73: case 81: case 88: case 89:
    case 21: case 90: case 91: case 92: case 93: case 94: case 95: case 98: case 99: return false;
    default: return true;
  }
}

}  // namespace

void ApplyFemalePronouns(Session& s) {
  PlayByPlayBuffer& lines = s.game.Lines;
  for (int i = 1; i <= lines.PlayByPlayLineCount; ++i) FemaleLine(lines.PlayByPlayLines[static_cast<std::size_t>(i)]);
}

// Each false return leaves words empty.
bool AssistAndFoulSpeech(Session& s, int line, std::string& words) {
  Game& g = s.game;
  const SettingsRecord& setup = Setup(s);
  words.clear();
  if (g.ManualEntryMode == 1 || line < 0 || line >= PlayByPlayBuffer::kCodeEntries) return false;
  const auto index = static_cast<std::size_t>(line);
  AssignFixed(words, g.Lines.PlayByPlaySpeechLines[index], kSpokenLineWidth);
  const int speechClass = g.Lines.PlayByPlaySpeechCodes[index];

  if (TakesEndings(speechClass)) {
    const GameCode& result = g.ResultCode;
    if (setup.NarrateShotResults == 1 && result.ends_with("F") && result != "OF") {
      const int r = s.rng().RandomNumber(10);
      if (result.starts_with("G")) {
        // A made and fouled shot can take this ending and the assist one too, in that order.
        words += r <= 3 ? " , and one " : " , and he was fouled ";
      } else if (g.Narration.FouledTailSpoken != 1) {
        words += " , but he was fouled ";
        g.Narration.FouledTailSpoken = 1;
      }
    }
    if ((speechClass == 2 || speechClass == 3) && result.starts_with("G") && g.Play.AssistedShot && setup.NarrateAssists == 1) {
      const int r = s.rng().RandomNumber(10);
      if (r <= 2) {
        words += " , ";
        words += g.Play.AssisterName;
        words += " gets the assist";
      } else {
        words += " , from  ";
        words += g.Play.AssisterName;
      }
    }
  }
  if (!Spoken(setup, speechClass) || TrimView(words).empty()) {
    words.clear();
    return false;
  }
  // The mark goes first so that a count before it stands at the end: "(12)!" becomes "(12)", which
  // the width of 4 removes.
  if (words.ends_with("!")) words.pop_back();
  // A final count in parentheses, of one digit, then of two.
  for (const std::size_t width : {std::size_t{3}, std::size_t{4}})
    if (Len(words) > width && words.size() >= width && words[words.size() - width] == '(' && words.back() == ')')
      words.resize(words.size() - width);
  return true;
}

}  // namespace zo
