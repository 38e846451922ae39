#include "narration/NarrationContext.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "data/PaddedField.h"
#include "data/PhraseTable.h"
#include "data/PhraseVariant.h"
#include "data/PlainAscii.h"
#include "session/GameAccess.h"
#include "narration/Describers.h"

namespace zo {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The built-in missed-shot texts, for a phrase table that is not filled.
std::string_view BuiltInMissPhrase(int entry) {
  static constexpr std::string_view kMiss[6] = {"he missed it", "won't go",  "won't go down",
                                                "can't get it to fall", "misses", "missed it"};
  return entry >= 1 && entry <= 6 ? kMiss[entry - 1] : std::string_view("no good");
}

// The characters of a text: its bytes when all are plain ASCII (nearly every narration line).
// The bytes are looked at eight at a time: a spoken line is measured on every line spoken.
std::size_t CharCount(std::string_view s) {
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, sizeof word);
    high |= word;
  }
  if (i < s.size() && s.size() >= 8) {
    // The bytes after the last whole eight, seen as the text's last eight.
    std::uint64_t word;
    std::memcpy(&word, s.data() + s.size() - 8, sizeof word);
    high |= word;
  } else {
    for (; i < s.size(); ++i) high |= static_cast<unsigned char>(s[i]);
  }
  return (high & 0x8080808080808080ull) == 0 ? s.size() : Len(s);
}

// "00", "01", ... "99" one after another: two digits of a number in one copy.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

}  // namespace

void AppendPiece(std::string& out, Num n) {
  if (n.value < 0 || n.value > 999) [[unlikely]] {
    char digits[24];
    char* first = digits;
    if (n.leadingBlank && n.value >= 0) *first++ = ' ';
    const auto result = std::to_chars(first, digits + sizeof digits, n.value);
    out.append(digits, result.ptr);
    return;
  }
  // A narration number is nearly always 0..999 (a score, a count, a minute): its digits are
  // written before the fourth byte and the piece starts as many bytes back as it is long, so
  // neither the writing nor the copy depends on how many digits it has. Where the text has room,
  // eight bytes are appended (a copy of a width the compiler sees, no call) and the ones past
  // the piece dropped; a text without that room is not made to grow for them.
  const auto v = static_cast<unsigned>(n.value);
  const unsigned hundreds = v / 100;
  char digits[12] = {};
  digits[1] = static_cast<char>('0' + hundreds);
  std::memcpy(digits + 2, kDigitPairs.data() + 2 * (v - 100 * hundreds), 2);
  const std::size_t length = 1 + static_cast<std::size_t>(v >= 10) + static_cast<std::size_t>(v >= 100) +
                             static_cast<std::size_t>(n.leadingBlank);
  if (n.leadingBlank) digits[4 - length] = ' ';
  const char* piece = digits + 4 - length;
  if (out.capacity() - out.size() < 8) [[unlikely]] {
    out.append(piece, length);
    return;
  }
  const std::size_t end = out.size() + length;
  out.append(piece, 8);
  out.resize(end);
}

void AppendPiece(std::string& out, NamePiece name) {
  out.append(name.first);
  if (name.second.empty()) return;
  out += ' ';
  out.append(name.second);
}

std::string_view TrimPaddedView(std::string_view s) {
  s = WithoutFieldPadding(s);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

std::string_view SurnameAfterFirstName(const PlayerRecord& p) {
  const std::string_view shortName = TrimPaddedView(p.ShortName);
  const std::size_t comma = shortName.find(',');
  if (comma == std::string_view::npos || comma == 0) return shortName;
  return RTrimView(shortName.substr(0, comma));
}

bool ShortNameHasInitial(std::string_view shortName) {
  const std::size_t comma = shortName.find(',');
  return comma != std::string_view::npos && comma > 0 && comma + 1 < shortName.size();
}

std::string_view CourtSurname(const Session& s, int side, int slot) {
  if (side < 0 || side > 3) side = 0;
  if (slot < 0 || slot >= RosterBlock::kSlots) slot = 0;
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const std::string_view last = TrimPaddedView(player.LastName);
  if (last.empty() || side < 1 || side > 2) return last;
  // A short name with an initial is the player's name all game: his namesake may come on.
  if (const std::string_view called = TrimPaddedView(player.ShortName); ShortNameHasInitial(called)) return called;
  for (int other = 1; other <= 2; ++other)
    for (int position = 1; position <= 5; ++position) {
      const int at = OnCourt(s, other, position);
      if ((other == side && at == slot) || at <= 0 || at >= RosterBlock::kSlots) continue;
      // A stored name starts with its first letter: a different one is a different surname,
      // seen without trimming it (this runs for the ten players twice a play).
      const std::string& theirs = SidePlayer(s, other, at).LastName;
      if (theirs.empty() || (theirs[0] != ' ' && theirs[0] != last[0])) continue;
      if (TrimPaddedView(theirs) != last) continue;
      const std::string_view called = TrimPaddedView(player.ShortName);
      return called.empty() ? last : called;
    }
  return last;
}

NamePiece FullName(const PlayerRecord& p, bool* fits) {
  const NamePiece name{TrimPaddedView(p.FirstName), SurnameAfterFirstName(p)};
  // No more bytes than 15 is no more characters either (nearly every name): nothing to count.
  if (fits) *fits = name.first.size() + name.second.size() <= 15 || Len(name.first) + Len(name.second) <= 15;
  return name;
}

std::string_view LeftViewCounted(std::string_view s, long long n) {
  if (n <= 0) return {};
  // Plain ASCII up to the byte after the n-th character (a team's padded city every play, nearly
  // every text): the cut is at n bytes, seen eight bytes at a time.
  const auto bytes = static_cast<std::size_t>(n);
  if (bytes < s.size() && IsPlainAscii(s.data(), bytes + 1)) return s.substr(0, bytes);
  std::size_t i = 0;
  for (long long chars = 0; i < s.size() && chars < n; ++chars) {
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
  }
  return s.substr(0, i);
}

void AssignFixed(std::string& out, std::string_view s, std::size_t width) {
  // Cut once and pad in the same buffer: this runs for every line of every film frame.
  const std::string_view cut = LeftView(s, static_cast<long long>(width));
  const std::size_t chars = CharCount(cut);
  const std::size_t pad = chars < width ? width - chars : 0;
  out.reserve(cut.size() + pad);
  out.assign(cut);
  out.append(pad, ' ');
}

void FixWidth(std::string& text, std::size_t width) {
  text.resize(LeftView(text, static_cast<long long>(width)).size());
  const std::size_t chars = CharCount(text);
  if (chars < width) text.append(width - chars, ' ');
}

std::string_view PhraseText(const Session& s, int phrase, int variant) {
  const std::string& text = s.league.Phrases.Phrase(phrase, variant);
  if (!text.empty()) return text;
  return BuiltInPhraseText(phrase);
}

std::string_view NarrationPhraseText(Session& s, int phrase) {
  const int variant = DrawPhraseVariant(s.rng(), Setup(s).PhraseVariety);
  return PhraseText(s, phrase, variant);
}

void NarrationContext::VaryPassWording(std::string_view receiver) {
  const int bounce = R(3);
  if (bounce == 1) {
    const int k = R(3);
    Set(Phrase(183 + k), ' ', receiver);
  }
  const int verb = R(3);
  if (verb == 1) {
    const int k = R(20);
    Set(s.league.Phrases.PassPhrases[static_cast<std::size_t>(k)], ' ', receiver);
  }
  const int sent = R(10);
  if (sent == 1) {
    const int k = R(4);
    Set(Phrase(200 + k), ' ', receiver);
  }
}

std::string_view NarrationContext::MissPhrase(int entry) const {
  const auto& table = s.league.Phrases.MissPhrases;
  if (entry >= 1 && static_cast<std::size_t>(entry) < table.size() && !table[static_cast<std::size_t>(entry)].empty())
    return table[static_cast<std::size_t>(entry)];
  return BuiltInMissPhrase(entry);
}

void NarrationContext::Prefix(std::string_view name) {
  std::string& line = Line();
  line.insert(0, 1, ' ');
  line.insert(0, name);
}

void NarrationContext::TrimLine() {
  std::string& line = Line();
  while (!line.empty() && line.back() == ' ') line.pop_back();
  const std::size_t start = line.find_first_not_of(' ');
  if (start != 0) line.erase(0, start);
}

void NarrationContext::AddFigure(long long n) {
  TrimLine();
  // " (", the figure and ")" appended at once (a rebound's or basket's count, most plays).
  char figure[32] = {' ', '('};
  char* end = std::to_chars(figure + 2, figure + sizeof figure - 1, n).ptr;
  *end++ = ')';
  Line().append(figure, end);
}

void NarrationContext::AddGamePoints(int basketPoints) {
  if (!GameStatsShown()) return;
  AddFigure(GamePoints(Shooter()) + basketPoints);
}

void NarrationContext::QueueWhistle() {
  if (flags.WhistleSoundQueued != 0) return;
  Sound(2);
  flags.WhistleSoundQueued = 1;
}

void NarrationContext::MarkBasket() {
  if (flags.BasketBallPositionMarked != 0) return;
  lines.BallPosition(lines.Current() + 1) = 6;
  flags.BasketBallPositionMarked = 1;
}

void NarrationContext::Speak(int code) {
  SpeechCode(code);
  SpeakCurrentLine(s);
}

int NarrationContext::GamePoints(const PlayerRecord& p) { return p.Stats[2].Points(); }

}  // namespace zo
