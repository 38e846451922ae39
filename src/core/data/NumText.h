#pragma once
// The number and text rules that the league files, reports and narration rely on.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zo {

// ---- rounding ----
// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Inline: the engine rounds many times a play.
inline double RoundHalfEven(double v) {
  // Adding and taking away 2^52 leaves no fraction bits, so the sum rounds in the hardware's
  // own half-to-even mode. Larger values (and infinities, NaN) are already whole; zero keeps
  // its sign.
  constexpr double kNoFraction = 4503599627370496.0;  // 2^52
  if (!(__builtin_fabs(v) < kNoFraction) || v == 0.0) return v;
  const double shift = __builtin_copysign(kNoFraction, v);
  return (v + shift) - shift;
}
// Beyond these the conversions below give the wide integer's limits (NaN gives 0).
inline constexpr double kWholeLimit = 9.2e18;

// CInt/CLng-style conversion: half-even rounding, result as a wide integer. Inline: the engine
// converts many values a play.
inline long long CInt(double v) {
#if defined(__SSE2__) && defined(__x86_64__)
  // Within the limits the hardware's conversion rounds as RoundHalfEven does (its sum runs in
  // the same rounding mode, half to even).
  if (v > -kWholeLimit && v < kWholeLimit) return _mm_cvtsd_si64(_mm_set_sd(v));
#endif
  const double r = RoundHalfEven(v);
  if (!(r == r)) return 0;
  if (r >= kWholeLimit) return std::numeric_limits<long long>::max();
  if (r <= -kWholeLimit) return std::numeric_limits<long long>::min();
  return static_cast<long long>(r);
}
inline long long CLng(double v) { return CInt(v); }
// Int(): the largest whole number not above v.
inline long long Int(double v) {
  if (v > -kWholeLimit && v < kWholeLimit) {
    const long long t = static_cast<long long>(v);  // towards zero, exact within the limits
    return static_cast<double>(t) > v ? t - 1 : t;
  }
  if (!(v == v)) return 0;
  return v > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}
// Fix(): the whole part towards zero.
long long Fix(double v);

// Stores a value into a narrower whole-number field: rounds half-even, then saturates.
template <class T>
T StoreRounded(double v) {
  static_assert(std::is_integral_v<T>);
#if defined(__SSE2__)
  // A value that rounds into the field's range needs neither the NaN nor the limit tests: the
  // hardware's conversion rounds it in the same rounding mode as the sum in RoundHalfEven (half
  // to even), in one instruction, and gives the lowest 32-bit value for NaN and for a value it
  // cannot hold, so its result alone tells the rest. The engine stores rounded values many
  // times a play.
  if constexpr (!std::is_same_v<T, bool> && std::numeric_limits<T>::min() >= std::numeric_limits<std::int32_t>::min() &&
                std::numeric_limits<T>::max() <= std::numeric_limits<std::int32_t>::max()) {
    const std::int32_t r = _mm_cvtsd_si32(_mm_set_sd(v));
    if constexpr (std::numeric_limits<T>::min() == std::numeric_limits<std::int32_t>::min()) {
      if (r != std::numeric_limits<std::int32_t>::min()) return static_cast<T>(r);
    } else if (r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()) {
      return static_cast<T>(r);
    }
  }
#endif
  double r = RoundHalfEven(v);
  if (!(r == r)) return T{0};
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}
// Saturating narrowing of a whole number.
template <class T>
T Saturate(long long v) {
  static_assert(std::is_integral_v<T>);
  constexpr long long lo = static_cast<long long>(std::numeric_limits<T>::min());
  constexpr long long hi = static_cast<long long>(std::numeric_limits<T>::max());
  if constexpr (sizeof(T) < sizeof(long long)) {
    // A value within the field's range in one unsigned comparison (the distance above the
    // lowest value, which wraps for a value below it): the engine narrows sums many times a play.
    if (static_cast<unsigned long long>(v) - static_cast<unsigned long long>(lo) <= static_cast<unsigned long long>(hi - lo))
      [[likely]] return static_cast<T>(v);
  }
  if (v < lo) return std::numeric_limits<T>::min();
  if (v > hi) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

// ---- number to text ----
// Format(value, pattern): patterns of 0 (forced digit), # (optional digit), '.', ',' (thousands),
// '%', literal characters, up to three sections "positive;negative;zero". Halves round away from zero.
// A float is taken at its single-precision value (7 significant digits), a double at 15.
std::string Format(double v, std::string_view pattern);
std::string Format(float v, std::string_view pattern);
inline std::string Format(int v, std::string_view pattern) { return Format(static_cast<double>(v), pattern); }
inline std::string Format(long long v, std::string_view pattern) { return Format(static_cast<double>(v), pattern); }

// Str(): a number with a leading blank when not negative (" 5", "-5", " .5").
std::string Str(long long v);
inline std::string Str(int v) { return Str(static_cast<long long>(v)); }
std::string Str(double v);
std::string Str(float v);
// CStr(): a number without the leading blank ("5", "0.5", "-1.25").
std::string CStr(long long v);
inline std::string CStr(int v) { return CStr(static_cast<long long>(v)); }
std::string CStr(double v);
std::string CStr(float v);

// Val(): the number at the start of a text (blanks skipped, "&H" hex allowed); 0 when there is none.
double Val(std::string_view s);

// ---- text ----
// Without the blanks at both ends (inline: the narration trims many pieces a play).
inline std::string_view TrimView(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// A name read from a league file, trimmed, for a message; `otherwise` when it is empty or holds
// a control character (the bytes of a damaged record are no name, and a NUL in one ends the
// message wherever it is printed).
std::string NameForMessage(std::string_view name, std::string_view otherwise);
// Substrings by character (UTF-8 aware) that never go out of range: a negative or
// too large length or start is clamped.
std::string Left(std::string_view s, long long n);
std::string Right(std::string_view s, long long n);
// Mid(s, start, n): start is 1-based; n < 0 means "to the end".
std::string Mid(std::string_view s, long long start, long long n = -1);
std::size_t Len(std::string_view s);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// InStr(s, what): 1-based character position of `what` in `s`, 0 when absent.
std::size_t InStr(std::string_view s, std::string_view what);
std::string Space(long long n);
// Pads or cuts to exactly n characters (the fixed-length text field rule).
std::string FixedText(std::string_view s, std::size_t n);
// `out` becomes FixedText(s, n), in the string's own storage (`s` must not lie in `out`).
void AssignFixedText(std::string& out, std::string_view s, std::size_t n);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Where the first byte other than a blank lies in `s` from `from` on (s.size() when none), eight
// bytes at a time: the padding of fixed-length fields that are compared by the thousand.
inline std::size_t FirstNonBlank(std::string_view s, std::size_t from) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  std::size_t i = from;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, 8);
    if (word != kBlanks) break;
  }
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

// ---- report writer ----
// The line-printing rules of the report files: Print appends, Tab(n) moves to column n
// (1-based) and starts a new line first when the cursor is already right of n.
class ReportWriter {
 public:
  ReportWriter& Print(std::string_view s);
  // A number as the report printer writes it: leading blank when not negative, one blank after.
  ReportWriter& PrintNumber(double v);
  ReportWriter& PrintNumber(long long v);
  ReportWriter& Tab(int column);
  ReportWriter& Spc(int n);
  // The next 14-column print zone.
  ReportWriter& NextZone();
  ReportWriter& EndLine();
  int Column() const { return column_; }
  const std::string& Text() const { return text_; }
  std::string Take();
  // A text of plain ASCII only (figures, blanks, signs): its bytes are its columns.
  ReportWriter& PrintAscii(std::string_view s);
  // CStr(value) and RightAligned(value, width), written in place; with `plusSign`, "+" goes
  // before a positive value. The box score prints hundreds of figures a game.
  ReportWriter& PrintDigits(long long value);
  ReportWriter& PrintRight(long long value, int width, bool plusSign = false);
  // RightAligned(text, width) of a plain ASCII text.
  ReportWriter& PrintRightAscii(std::string_view s, int width);
  void Reserve(std::size_t bytes) { text_.reserve(bytes); }

 private:
  std::string text_;
  int column_ = 1;
};

// A text without its trailing blanks (the fixed-width names of the records).
inline std::string_view RTrimView(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The same for the long blank-padded fields a play trims every time (last names, cities):
// the blanks are looked at eight at a time from the end. Out of line: one copy for every caller.
std::string_view RTrimPaddedView(std::string_view s);

// Whether a fixed-width field without its blanks at both ends is `word` (which has no blank at
// either end): the same as TrimView(field) == word, but a field that does not start with the
// word is answered without walking its trailing blanks (a team's city is tested every play).
inline bool TrimmedEquals(std::string_view field, std::string_view word) {
  std::size_t b = 0;
  while (b < field.size() && field[b] == ' ') ++b;
  field.remove_prefix(b);
  if (!field.starts_with(word)) return false;
  for (std::size_t i = word.size(); i < field.size(); ++i)
    if (field[i] != ' ') return false;
  return true;
}

// The ordinal word of a number: "1st", "2nd", "23rd", "11th".
std::string OrdinalWord(int n);

}  // namespace zo
