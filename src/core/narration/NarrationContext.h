#pragma once
// What every describer works with: the session's game, its current play and narration flags,
// the line buffer, the one random stream and the one phrase lookup, with the small writing
// steps all describers share (open a line, rewrite it, put the shooter's name in front, add
// a figure, set a line's codes, speak it).
//
// Lines are assigned in place in the buffer's reused strings: a describer builds a line from
// pieces (texts, names, phrases, numbers) and nothing is allocated once the buffer is warm.
// A piece must not be the current line itself; Prefix and Append are there for that.
#include <cstdint>
#include <string>
#include <string_view>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/PlainAscii.h"
#include "session/GameAccess.h"
#include "narration/NarrationRoutines.h"

namespace zo {

// True when `s` has more than `n` characters, as Len counts them. Decided by its length alone,
// or by its first n bytes when those are plain ASCII (nearly every name and line): they are n
// characters, and the bytes after them at least one more. Nothing is counted then; n is a
// constant at every call, so the look is a few loads.
inline bool MoreCharsThan(std::string_view s, std::size_t n) {
  if (s.size() <= n) return false;
  return IsPlainAscii(s.data(), n) || Len(s) > n;
}

// A whole number as a piece of a line: Num{12} gives "12"; Num{12, true} gives " 12", the
// leading blank a number that is not negative gets from the plain number-to-text conversion.
struct Num {
  long long value;
  bool leadingBlank = false;
};

// "a" or "an" before a number said as a word: "an" before the ones that start with a vowel
// sound (8, 11, 18, the eighties and the eight hundreds).
constexpr std::string_view ArticleBefore(long long n) {
  const bool vowel = n == 8 || n == 11 || n == 18 || (n >= 80 && n <= 89) || (n >= 800 && n <= 899);
  return vowel ? "an" : "a";
}

// "a" or "an" before a name: "an" before one that starts with a vowel ("an Upton screen").
constexpr std::string_view ArticleBeforeName(std::string_view name) {
  return !name.empty() && std::string_view("AEIOUaeiou").find(name.front()) != std::string_view::npos ? "an" : "a";
}

inline void AppendPiece(std::string& out, std::string_view piece) { out.append(piece); }
inline void AppendPiece(std::string& out, const std::string& piece) { out += piece; }
inline void AppendPiece(std::string& out, const char* piece) { out += piece; }
inline void AppendPiece(std::string& out, char c) { out += c; }
void AppendPiece(std::string& out, Num n);

// A player's name as one piece: a single text, or two joined by a blank (a first name and a
// short name).
struct NamePiece {
  std::string_view first;
  std::string_view second = {};
};
void AppendPiece(std::string& out, NamePiece name);
// The full name of a player (trimmed first name, a blank, trimmed short name); `fits` tells
// whether the two together have at most 15 characters, the longest full name the narration
// uses.
NamePiece FullName(const PlayerRecord& p, bool* fits = nullptr);
// The full name of a player in place of `otherwise` when a draw chose it (`chosen`) and it fits;
// made only then (a describer draws for it on nearly every play and seldom takes it).
inline NamePiece FullNameIfChosen(bool chosen, const PlayerRecord& p, NamePiece otherwise) {
  if (!chosen) return otherwise;
  bool fits = false;
  const NamePiece full = FullName(p, &fits);
  return fits ? full : otherwise;
}
// A player's favourite shot, trimmed, when it is of `kind` (his FavoriteShotIndex) and a draw
// chose it (`chosen`); empty otherwise, and then not looked at (a describer draws for it on
// nearly every shot and seldom takes it).
inline std::string_view FavoriteShotIfChosen(const PlayerRecord& p, int kind, bool chosen) {
  return p.FavoriteShotIndex == kind && chosen ? TrimView(p.FavoriteShot) : std::string_view();
}
// The surname that follows a first name: the short name without the initial a shared surname
// carries ("Hayes,O" after "Otis" is "Hayes").
std::string_view SurnameAfterFirstName(const PlayerRecord& p);
// Whether a short name carries an initial after its surname ("Ellis,H"): the records mark so a
// player with a namesake.
bool ShortNameHasInitial(std::string_view shortName);
// What the narration calls a player by his surname: the bare surname, or the short name the
// plays use ("Ellis,H") when it carries an initial or another player on the court (either
// side) has the same surname, so one player has one name all game.
std::string_view CourtSurname(const Session& s, int side, int slot);
// A blank-padded field of the records (names, cities, nicknames) without its blanks at both
// ends, the trailing ones looked at eight at a time (RTrimPaddedView): the same as TrimView.
// Out of line: one copy for the many describers that call it.
std::string_view TrimPaddedView(std::string_view s);
// `out` becomes `text`, which is not a piece of `out` itself (a record's field): emptied and
// appended to, some thirty steps fewer than a general assignment, which allows for the overlap.
inline void AssignText(std::string& out, std::string_view text) {
  out.clear();
  out.append(text);
}

// Text helpers that never go out of range and never allocate.
// RTrimView (a text without its trailing blanks) is the inline one of data/NumText.h.
// The first `n` characters (whole UTF-8 characters; all of `s` when it is shorter).
std::string_view LeftViewCounted(std::string_view s, long long n);
inline std::string_view LeftView(std::string_view s, long long n) {
  // No more bytes than `n`: no more characters either (most texts, every time).
  if (n > 0 && s.size() <= static_cast<unsigned long long>(n)) return s;
  return LeftViewCounted(s, n);
}
// `s` left-aligned in exactly `width` characters: cut, or padded with blanks.
void AssignFixed(std::string& out, std::string_view s, std::size_t width);
// The same in place.
void FixWidth(std::string& text, std::size_t width);
// The width of a spoken line.
inline constexpr std::size_t kSpokenLineWidth = 100;

// Phrase `phrase` of the session's phrase table at `variant` (its built-in text where the
// table holds none, e.g. before a phrase file is loaded; "" for a phrase without one).
std::string_view PhraseText(const Session& s, int phrase, int variant);
// The one phrase lookup of the narration: a fresh ChoosePhraseVariant draw, then the text.
std::string_view NarrationPhraseText(Session& s, int phrase);

class NarrationContext {
 public:
  // Built by nearly every describer on every play: kept inline.
  explicit NarrationContext(Session& session)
      : s(session), g(session.game), play(session.game.Play), flags(session.game.Play.Narration),
        lines(session.game.Lines) {}

  Session& s;
  Game& g;
  PlayState& play;
  NarrationPlayFlags& flags;
  PlayByPlayBuffer& lines;

  // ---- draws ----
  int R(int n) { return s.rng().RandomNumber(n); }

  // ---- phrases (each takes a fresh variant draw) ----
  std::string_view Phrase(int phrase) { return NarrationPhraseText(s, phrase); }
  std::string_view PhraseTrimmed(int phrase) { return TrimView(Phrase(phrase)); }
  std::string_view PhraseRTrimmed(int phrase) { return RTrimView(Phrase(phrase)); }
  // Entry 1..20 of the missed-shot texts.
  std::string_view MissPhrase(int entry) const;

  // ---- lines ----
  int Count() const { return lines.PlayByPlayLineCount; }
  std::string& Line() { return lines.CurrentText(); }
  bool LineIsBlank() { return TrimView(Line()).empty(); }
  // A new line made of the pieces; returns its number.
  template <class... P>
  int Open(const P&... pieces) {
    const int n = lines.OpenLine();
    std::string& line = lines.CurrentText();
    (AppendPiece(line, pieces), ...);
    return n;
  }
  // The current line becomes the pieces.
  template <class... P>
  void Set(const P&... pieces) {
    std::string& line = lines.CurrentText();
    line.clear();
    (AppendPiece(line, pieces), ...);
  }
  template <class... P>
  void Append(const P&... pieces) {
    std::string& line = lines.CurrentText();
    (AppendPiece(line, pieces), ...);
  }
  // A pass to `receiver` told again in other words: by chance a bounce pass (phrases 184-186),
  // one of the 20 pass verbs, or a sending phrase (201-204) takes the current line's place.
  void VaryPassWording(std::string_view receiver);
  // The current line becomes `name`, a blank and the line.
  void Prefix(std::string_view name);
  // The current line trimmed of blanks at both ends.
  void TrimLine();
  // The current line trimmed, then " (", n, ")".
  void AddFigure(long long n);
  // With "Game Stats In Play-By-Play" on: the shooter's points in this game counting the
  // basket being told (worth `basketPoints`) as a figure at the end of the current line.
  void AddGamePoints(int basketPoints);

  // ---- the codes of the current line ----
  void Event(int code) { lines.LineEventCodes[Index()] = static_cast<std::int16_t>(code); }
  void Sound(int code) { lines.LineSoundCodes[Index()] = static_cast<std::int16_t>(code); }
  void Side(int side) { lines.LineSides[Index()] = static_cast<std::int16_t>(side); }
  void Crowd(int code) { lines.LineCrowdReactions[Index()] = static_cast<std::int16_t>(code); }
  // The whistle (sound 2), on the first line of the play that asks for it only.
  void QueueWhistle();
  // The ball goes to the basket after the current line (once per play).
  void MarkBasket();
  // The speech code of the current line, a spoken copy of it, then the line check.
  void Speak(int code);
  // The spoken form of the current line made of the pieces (100 characters, blank-padded).
  template <class... P>
  void Spoken(const P&... pieces) {
    std::string& spoken = lines.PlayByPlaySpeechLines[Index()];
    spoken.clear();
    (AppendPiece(spoken, pieces), ...);
    FixWidth(spoken, kSpokenLineWidth);
  }
  void SpeechCode(int code) { lines.PlayByPlaySpeechCodes[Index()] = static_cast<std::uint8_t>(code); }

  // ---- settings, rules, people ----
  // Asked by nearly every describer: inline.
  bool LongStyle() const { return Setup(s).PlayByPlayStyle == 0; }
  bool GameStatsShown() const { return Setup(s).GameStatsInPlayByPlay == 1; }
  PlayerRecord& Player(int side, int slot) {
    if (side < 0 || side > 3) side = 0;
    if (slot < 0 || slot >= RosterBlock::kSlots) slot = 0;
    return SidePlayer(s, side, slot);
  }
  PlayerRecord& Shooter() { return Player(g.OffenseSide, play.BallHandlerSlot); }
  const std::string& ShooterName() const { return play.BallHandlerName; }
  // Height in inches from the record.
  static int Height(const PlayerRecord& p) { return p.HeightFeet * 12 + p.HeightInches; }
  // Points in the current game (stat line 3) before the play.
  static int GamePoints(const PlayerRecord& p);

  // Runs a routine of the other plays' narration (nothing when it is not there).
  void Run(NarrationRoutines::Routine NarrationRoutines::*routine) { RunNarrationRoutine(s, routine); }

 private:
  std::size_t Index() const { return static_cast<std::size_t>(lines.Current()); }
};

}  // namespace zo
