#include "narration/LineFinishing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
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

void Trim(std::string& line) {
  const std::string_view kept = TrimView(line);
  const std::size_t start = static_cast<std::size_t>(kept.data() - line.data());
  line.erase(start + kept.size());
  line.erase(0, start);
}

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
  const std::size_t at = std::min(his, him);
  if (at == std::string::npos) return;
  line.replace(at, 5, " her ");
  const std::string_view rest = std::string_view(line).substr(at + 5);
  line.resize(at + 5 + LeftView(rest, 99).size());
  Trim(line);
}

// Where a line shows its first word's player with the ball.
constexpr std::string_view kHolding[] = {
    " with the ball outside", " with the ball", " outside", " on the perimeter", " top of the key", " on the wing",
    " in the corner", " at the foul line", " beyond the arc", " in the lane", " in the low post", " on the baseline",
    " deep in the corner", " in the paint", " foul line extended", " under the hoop"};
constexpr std::string_view kBringing[] = {" brings it up", " brings the ball up", " bringing it up", " bringing the ball up",
                                          " takes it into the frontcourt", " dribbles into the frontcourt"};

bool NamedAt(std::string_view line, std::size_t at, std::string_view name) {
  const std::size_t end = at + name.size();
  return line.substr(at, name.size()) == name &&
         (end == line.size() || !(std::isalpha(static_cast<unsigned char>(line[end])) || line[end] == ','));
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

bool TakesEndings(int speechClass) {
  switch (speechClass) {
    case 0: case 55: case 71: case 72: case 73: case 81: case 88: case 89:
    case 21: case 90: case 91: case 92: case 93: case 94: case 95: case 98: case 99: return false;
    default: return true;
  }
}

}  // namespace

void TellPassesBetweenHolders(Session& s) {
  Game& g = s.game;
  PlayByPlayBuffer& lines = g.Lines;
  const int count = lines.PlayByPlayLineCount;
  if (count < 2) return;
  // The five with the ball's short names, trimmed only when a line starts with a name's first
  // letter (a record's name starts with its first letter).
  const int side = g.Play.PreviousOffenseSide == 1 || g.Play.PreviousOffenseSide == 2 ? g.Play.PreviousOffenseSide : g.OffenseSide;
  std::array<const std::string*, 5> fields{};
  std::array<std::string_view, 5> names{};
  for (int position = 1; position <= 5; ++position) {
    const int slot = OnCourt(s, side, position);
    if (slot > 0 && slot <= 30) fields[static_cast<std::size_t>(position - 1)] = &SidePlayer(s, side, slot).ShortName;
  }
  const auto name = [&](std::size_t k) {
    if (names[k].empty() && fields[k] != nullptr) names[k] = TrimPaddedView(*fields[k]);
    return names[k];
  };
  const auto startingName = [&](std::string_view line) -> std::string_view {
    const char first = line.empty() ? '\0' : line[0];
    if (first < 'A' || first > 'Z') return {};
    for (std::size_t k = 0; k < 5; ++k)
      if (fields[k] != nullptr && !fields[k]->empty() && ((*fields[k])[0] == first || (*fields[k])[0] == ' ') &&
          NamedAt(line, 0, name(k)) && !name(k).empty())
        return name(k);
    return {};
  };
  enum class Shows { Nothing, Holding, Bringing };
  const auto shows = [](std::string_view rest) {
    if (std::find(std::begin(kHolding), std::end(kHolding), rest) != std::end(kHolding)) return Shows::Holding;
    if (std::find(std::begin(kBringing), std::end(kBringing), rest) != std::end(kBringing) ||
        rest.starts_with(" brings the ball up for "))
      return Shows::Bringing;
    return Shows::Nothing;
  };
  // Who the lines before line `i` last showed with the ball: the man of a line that shows him
  // with it or bringing it up, or the receiver of a pass; nobody across a pause.
  const auto holderBefore = [&](int i) -> std::string_view {
    for (int j = i - 1; j >= 1; --j) {
      const std::string_view line = lines.PlayByPlayLines[static_cast<std::size_t>(j)];
      if (line.empty()) continue;
      if (line[0] == '.') return {};
      if (const std::string_view name = startingName(line); !name.empty() && shows(line.substr(name.size())) != Shows::Nothing)
        return name;
      for (std::size_t to = line.find("to "); to != std::string_view::npos; to = line.find("to ", to + 1))
        if (to == 0 || line[to - 1] == ' ')
          for (std::size_t k = 0; k < 5; ++k)
            if (fields[k] != nullptr && !name(k).empty() && NamedAt(line, to + 3, name(k))) return name(k);
    }
    return {};
  };

  for (int i = 2; i <= count; ++i) {
    std::string& line = lines.PlayByPlayLines[static_cast<std::size_t>(i)];
    const std::string_view who = startingName(line);
    if (who.empty()) continue;
    const std::string_view rest = std::string_view(line).substr(who.size());
    const Shows what = shows(rest);
    if (what == Shows::Nothing) continue;
    const std::string_view holder = holderBefore(i);
    if (holder.empty() || holder == who) continue;
    const std::size_t length = who.size();
    if (what == Shows::Bringing) {
      // "Norton dribbles into the frontcourt" after a team-mate had it: he got it from him.
      line.insert(length, rest.starts_with(" bringing") ? "," : ", who");
    } else if (rest.starts_with(" with the ball")) {
      // "Keller with the ball" after a team-mate had it is the pass "to Keller".
      line.erase(length, std::string_view(" with the ball").size());
    }
    line.insert(0, "to ");
  }
}

void ApplyFemalePronouns(Session& s) {
  PlayByPlayBuffer& lines = s.game.Lines;
  for (int i = 1; i <= lines.PlayByPlayLineCount; ++i) FemaleLine(lines.PlayByPlayLines[static_cast<std::size_t>(i)]);
}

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
  if (words.ends_with("!")) words.pop_back();
  // A final count in parentheses, of one digit, then of two.
  for (const std::size_t width : {std::size_t{3}, std::size_t{4}})
    if (Len(words) > width && words.size() >= width && words[words.size() - width] == '(' && words.back() == ')')
      words.resize(words.size() - width);
  return true;
}

}  // namespace zo
