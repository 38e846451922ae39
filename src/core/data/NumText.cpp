#include "data/NumText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "data/Cp1252.h"
#include "data/PaddedField.h"
#include "data/PlainAscii.h"

namespace zo {

long long Fix(double v) {
  double r = std::trunc(v);
  if (!(r == r)) return 0;
  if (r >= 9.2e18) return std::numeric_limits<long long>::max();
  if (r <= -9.2e18) return std::numeric_limits<long long>::min();
  return static_cast<long long>(r);
}

namespace {

// Decimal digits of |v| with `sig` significant digits: digits and the position of the point.
struct Decimal {
  std::string digits;  // no leading zeros except a lone "0"
  int pointPos = 0;    // number of digits before the decimal point (may be <= 0)
  bool negative = false;
  bool zero = true;
};

Decimal ToDecimal(double v, int sig) {
  Decimal d;
  if (v == 0 || !std::isfinite(v)) { d.digits.assign(1, '0'); d.pointPos = 1; return d; }
  d.negative = v < 0;
  // The same digits as printf's "%.*e" gives, without its cost (the grids format many numbers).
  char buf[64];
  *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific, sig - 1).ptr = '\0';
  // buf: d.ddddde[+-]xx
  std::string mant;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') mant.push_back(*p);
  int exp = std::atoi(p + 1);
  while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
  d.digits = mant;
  d.pointPos = exp + 1;
  d.zero = false;
  return d;
}

// Rounds decimal d to `decimals` places, halves away from zero. Returns integer and fraction digits.
void RoundDecimal(const Decimal& d, int decimals, std::string& intPart, std::string& fracPart) {
  // Build a digit string with explicit integer and fraction digits.
  std::string all;  // integer digits followed by fraction digits
  int intLen = d.pointPos > 0 ? d.pointPos : 0;
  std::string digits = d.digits;
  if (d.pointPos <= 0) {
    all = std::string(static_cast<std::size_t>(-d.pointPos), '0') + digits;
  } else {
    all = digits;
    if (static_cast<int>(all.size()) < intLen) all.append(intLen - all.size(), '0');
  }
  std::size_t keep = static_cast<std::size_t>(intLen + decimals);
  bool roundUp = false;
  if (all.size() > keep) {
    roundUp = all[keep] >= '5';
    all.resize(keep);
  } else {
    all.append(keep - all.size(), '0');
  }
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[i] == '9') { all[i] = '0'; }
      else { ++all[i]; break; }
    }
    if (i < 0) { all.insert(all.begin(), '1'); ++intLen; }
  }
  intPart = all.substr(0, intLen);
  fracPart = all.substr(intLen);
  std::size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
}

std::vector<std::string> SplitSections(std::string_view pattern) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '"') quoted = !quoted;
    if (c == '\\' && i + 1 < pattern.size()) { out.back().push_back(c); out.back().push_back(pattern[++i]); continue; }
    if (c == ';' && !quoted) { out.emplace_back(); continue; }
    out.back().push_back(c);
  }
  return out;
}

// A pattern element: a digit placeholder ('0' or '#'), or literal text.
struct Elem {
  char kind;  // '0', '#', 'L' literal
  std::string lit;
};

// One section of a pattern, taken apart.
struct Section {
  bool empty = true;
  std::vector<Elem> intElems, fracElems;
  bool seenPoint = false, thousands = false, percent = false;
};

Section ParseSection(const std::string& sec) {
  Section out;
  out.empty = sec.empty();
  auto& [empty, intElems, fracElems, seenPoint, thousands, percent] = out;
  for (std::size_t i = 0; i < sec.size(); ++i) {
    char c = sec[i];
    auto& list = seenPoint ? fracElems : intElems;
    if (c == '"') {
      std::string lit;
      for (++i; i < sec.size() && sec[i] != '"'; ++i) lit.push_back(sec[i]);
      list.push_back({'L', lit});
    } else if (c == '\\' && i + 1 < sec.size()) {
      list.push_back({'L', std::string(1, sec[++i])});
    } else if (c == '0' || c == '#') {
      list.push_back({c, {}});
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (c == ',' && !seenPoint) {
      thousands = true;
    } else {
      if (c == '%') percent = true;
      list.push_back({'L', std::string(1, c)});
    }
  }
  return out;
}

// A pattern's sections, each taken apart once a thread: the program formats with a few dozen
// literal patterns, and the grids of a big league format hundreds of thousands of numbers.
const std::vector<Section>& ParsedPattern(std::string_view pattern) {
  thread_local std::unordered_map<std::string, std::vector<Section>> known;
  if (auto it = known.find(std::string(pattern)); it != known.end()) return it->second;
  // A pattern made on the fly is kept as well; a long run of them starts the table again.
  if (known.size() >= 512) known.clear();
  std::vector<Section> sections;
  for (const std::string& sec : SplitSections(pattern)) sections.push_back(ParseSection(sec));
  return known.emplace(std::string(pattern), std::move(sections)).first->second;
}

std::string FormatSection(const Decimal& dIn, const Section& sec, bool withMinus) {
  const auto& [empty, intElems, fracElems, seenPoint, thousands, percent] = sec;
  Decimal d = dIn;
  if (percent && !d.zero) d.pointPos += 2;
  int decimals = 0;
  for (auto& e : fracElems) if (e.kind != 'L') ++decimals;
  std::string ip, fp;
  RoundDecimal(d, decimals, ip, fp);
  // Forced integer digits: placeholders from the first '0' onwards.
  int nIntPh = 0, forced = 0;
  bool seenZero = false;
  for (auto& e : intElems) {
    if (e.kind == 'L') continue;
    ++nIntPh;
    if (e.kind == '0') seenZero = true;
    if (seenZero) ++forced;
  }
  if (static_cast<int>(ip.size()) < forced) ip.insert(0, forced - ip.size(), '0');
  if (thousands && ip.size() > 3) {
    std::string t;
    int n = static_cast<int>(ip.size());
    for (int i = 0; i < n; ++i) {
      t.push_back(ip[i]);
      int rest = n - 1 - i;
      if (rest > 0 && rest % 3 == 0) t.push_back(',');
    }
    ip = t;
  }
  // Place integer digits right to left; surplus digits go to the first placeholder.
  std::string intOut;
  {
    std::vector<std::string> pieces(intElems.size());
    int di = static_cast<int>(ip.size()) - 1;
    int firstPh = -1;
    for (int i = 0; i < static_cast<int>(intElems.size()); ++i)
      if (intElems[i].kind != 'L') { firstPh = i; break; }
    for (int i = static_cast<int>(intElems.size()) - 1; i >= 0; --i) {
      const Elem& e = intElems[i];
      if (e.kind == 'L') { pieces[i] = e.lit; continue; }
      if (i == firstPh) {
        if (di >= 0) pieces[i] = ip.substr(0, di + 1);
        di = -1;
      } else if (di >= 0) {
        pieces[i] = std::string(1, ip[di]);
        --di;
        // keep thousands commas with their digit group
        while (di >= 0 && ip[di] == ',') { pieces[i].insert(0, 1, ','); --di; }
      }
    }
    if (firstPh < 0 && !ip.empty()) intOut = "";  // no placeholders: digits dropped
    for (auto& p : pieces) intOut += p;
  }
  // Fraction: '0' forces, trailing '#' positions with zero digits are dropped.
  std::string fracOut;
  if (seenPoint) {
    int lastNeeded = -1;  // index in fp of the last digit to show
    for (int k = 0, ph = 0; k < static_cast<int>(fracElems.size()); ++k) {
      if (fracElems[k].kind == 'L') continue;
      if (fracElems[k].kind == '0' || fp[ph] != '0') lastNeeded = ph;
      ++ph;
    }
    for (int k = 0, ph = 0; k < static_cast<int>(fracElems.size()); ++k) {
      if (fracElems[k].kind == 'L') { fracOut += fracElems[k].lit; continue; }
      if (ph <= lastNeeded) fracOut.push_back(fp[ph]);
      ++ph;
    }
    fracOut.insert(0, ".");
  }
  bool roundedZero = ip.find_first_not_of("0,") == std::string::npos &&
                     fp.find_first_not_of('0') == std::string::npos;
  std::string out = intOut + fracOut;
  if (withMinus && d.negative && !roundedZero) out.insert(0, "-");
  return out;
}

std::string FormatImpl(double v, std::string_view pattern, int sig) {
  if (pattern.empty()) return v == std::floor(v) && std::fabs(v) < 1e15 ? CStr(static_cast<long long>(v)) : CStr(v);
  const std::vector<Section>& sections = ParsedPattern(pattern);
  Decimal d = ToDecimal(v, sig);
  if (d.zero && sections.size() >= 3 && !sections[2].empty) return FormatSection(d, sections[2], false);
  if (d.negative && sections.size() >= 2 && !sections[1].empty) return FormatSection(d, sections[1], false);
  return FormatSection(d, sections[0], true);
}

std::string NumberText(double v, int sig) {
  if (v == 0) return "0";
  Decimal d = ToDecimal(v, sig);
  std::string out;
  if (d.pointPos > 15 + 1 || d.pointPos < -(sig)) {
    // Scientific, as the runtime prints very large or small numbers.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", sig, std::fabs(v));
    out = buf;
  } else if (d.pointPos <= 0) {
    out = "." + std::string(static_cast<std::size_t>(-d.pointPos), '0') + d.digits;
  } else if (static_cast<int>(d.digits.size()) <= d.pointPos) {
    out = d.digits + std::string(d.pointPos - d.digits.size(), '0');
  } else {
    out = d.digits.substr(0, d.pointPos) + "." + d.digits.substr(d.pointPos);
  }
  if (d.negative) out.insert(0, "-");
  return out;
}

}  // namespace

std::string Format(double v, std::string_view pattern) { return FormatImpl(v, pattern, 15); }
std::string Format(float v, std::string_view pattern) { return FormatImpl(static_cast<double>(v), pattern, 7); }

std::string Str(long long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }
std::string Str(double v) { std::string t = NumberText(v, 15); return v < 0 ? t : " " + t; }
std::string Str(float v) { std::string t = NumberText(v, 7); return v < 0 ? t : " " + t; }
std::string CStr(long long v) { return std::to_string(v); }
std::string CStr(double v) {
  std::string t = NumberText(v, 15);
  if (!t.empty() && t[0] == '.') t.insert(0, "0");
  if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, "0");
  return t;
}
std::string CStr(float v) {
  std::string t = NumberText(v, 7);
  if (!t.empty() && t[0] == '.') t.insert(0, "0");
  if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, "0");
  return t;
}

double Val(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h')) {
    long long x = 0;
    for (i += 2; i < s.size(); ++i) {
      char c = s[i];
      int dgt = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (dgt < 0) break;
      x = x * 16 + dgt;
    }
    // Hex constants are 16-bit (or 32-bit when longer) signed values, as the runtime reads them.
    if (x <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(x)));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(x)));
  }
  // Collect sign, digits (blanks inside numbers are skipped, as the runtime does), point, exponent.
  std::string num;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) num.push_back(s[i++]);
  bool point = false, any = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == ' ' || c == '\t') continue;
    if (c >= '0' && c <= '9') { num.push_back(c); any = true; }
    else if (c == '.' && !point) { num.push_back(c); point = true; }
    else break;
  }
  if (any && i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::string ex = "e";
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ex.push_back(s[j++]);
    bool expDigits = false;
    for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) { ex.push_back(s[j]); expDigits = true; }
    if (expDigits) num += ex;
  }
  if (!any) return 0;
  return std::strtod(num.c_str(), nullptr);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }
std::string NameForMessage(std::string_view name, std::string_view otherwise) {
  const std::string_view trimmed = TrimView(name);
  const bool text = !trimmed.empty() && std::none_of(trimmed.begin(), trimmed.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
  });
  return std::string(text ? trimmed : otherwise);
}
std::string LTrim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b));
}
std::string RTrim(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}

namespace {
// Byte offset of character index `ch` (0-based) in UTF-8 text; s.size() when past the end.
std::size_t ByteOffset(std::string_view s, std::size_t ch) {
  std::size_t i = 0;
  while (ch > 0 && i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t step = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    i += step;
    --ch;
  }
  return i > s.size() ? s.size() : i;
}
}  // namespace

std::size_t Len(std::string_view s) { return Utf8Length(s); }

std::string Left(std::string_view s, long long n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, ByteOffset(s, static_cast<std::size_t>(n))));
}
std::string Right(std::string_view s, long long n) {
  if (n <= 0) return {};
  std::size_t len = Len(s);
  if (static_cast<std::size_t>(n) >= len) return std::string(s);
  return std::string(s.substr(ByteOffset(s, len - static_cast<std::size_t>(n))));
}
std::string Mid(std::string_view s, long long start, long long n) {
  if (start < 1) start = 1;
  std::size_t b = ByteOffset(s, static_cast<std::size_t>(start - 1));
  if (b >= s.size()) return {};
  std::string_view rest = s.substr(b);
  if (n < 0) return std::string(rest);
  return std::string(rest.substr(0, ByteOffset(rest, static_cast<std::size_t>(n))));
}
std::string UCase(std::string_view s) {
  std::string o(s);
  for (auto& c : o) if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return o;
}
std::string LCase(std::string_view s) {
  std::string o(s);
  for (auto& c : o) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return o;
}
std::size_t InStr(std::string_view s, std::string_view what) {
  if (what.empty()) return s.empty() ? 0 : 1;
  std::size_t p = s.find(what);
  if (p == std::string_view::npos) return 0;
  return Utf8Length(s.substr(0, p)) + 1;
}
std::string Space(long long n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }
std::string FixedText(std::string_view s, std::size_t n) {
  std::string o;
  AssignFixedText(o, s, n);
  return o;
}
void AssignFixedText(std::string& out, std::string_view s, std::size_t n) {
  if (n == 0) {
    out.clear();
    return;
  }
  // Plain ASCII up to the width (most texts, a box record's report lines): a character a byte,
  // so no character needs counting.
  const std::size_t take = std::min(n, s.size());
  if (IsPlainAscii(s.data(), take)) {
    out.assign(s.data(), take);
    if (take < n) out.append(n - take, ' ');
    return;
  }
  out.assign(s.substr(0, ByteOffset(s, n)));
  const std::size_t len = Len(out);
  if (len < n) out.append(n - len, ' ');
}
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

ReportWriter& ReportWriter::Print(std::string_view s) {
  text_.append(s);
  column_ += static_cast<int>(Utf8Length(s));
  return *this;
}
ReportWriter& ReportWriter::PrintNumber(double v) { return Print(Str(v) + " "); }
ReportWriter& ReportWriter::PrintNumber(long long v) { return Print(Str(v) + " "); }
// The blanks are appended in place: one character each, no text to make and count.
ReportWriter& ReportWriter::Tab(int column) {
  if (column < 1) column = 1;
  if (column_ > column) EndLine();
  if (column_ < column) {
    text_.append(static_cast<std::size_t>(column - column_), ' ');
    column_ = column;
  }
  return *this;
}
ReportWriter& ReportWriter::Spc(int n) {
  if (n > 0) {
    text_.append(static_cast<std::size_t>(n), ' ');
    column_ += n;
  }
  return *this;
}
ReportWriter& ReportWriter::NextZone() {
  int next = ((column_ - 1) / 14 + 1) * 14 + 1;
  return Tab(next);
}
ReportWriter& ReportWriter::EndLine() {
  text_.push_back('\n');
  column_ = 1;
  return *this;
}
ReportWriter& ReportWriter::PrintAscii(std::string_view s) {
  text_.append(s);
  column_ += static_cast<int>(s.size());
  return *this;
}
ReportWriter& ReportWriter::PrintDigits(long long value) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return PrintAscii(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}
ReportWriter& ReportWriter::PrintRight(long long value, int width, bool plusSign) {
  char digits[24];
  char* at = digits;
  if (plusSign && value > 0) *at++ = '+';
  at = std::to_chars(at, digits + sizeof digits, value).ptr;
  return PrintRightAscii(std::string_view(digits, static_cast<std::size_t>(at - digits)), width);
}
ReportWriter& ReportWriter::PrintRightAscii(std::string_view s, int width) {
  if (width <= 0) return *this;
  const auto w = static_cast<std::size_t>(width);
  if (s.size() >= w) return PrintAscii(s.substr(s.size() - w));
  // The blanks and the text in one growth of the text.
  const std::size_t at = text_.size();
  text_.resize(at + w, ' ');
  s.copy(text_.data() + at + (w - s.size()), s.size());
  column_ += width;
  return *this;
}
std::string ReportWriter::Take() {
  std::string t;
  t.swap(text_);
  column_ = 1;
  return t;
}

std::string_view RTrimPaddedView(std::string_view s) { return WithoutFieldPadding(s); }

std::string OrdinalWord(int n) {
  std::string suffix = "th";
  if (n == 1) suffix = "st";
  else if (n == 2) suffix = "nd";
  else if (n == 3) suffix = "rd";
  else if (n >= 21) {
    const int last = n % 10;
    if (last == 1) suffix = "st";
    else if (last == 2) suffix = "nd";
    else if (last == 3) suffix = "rd";
  }
  return CStr(n) + suffix;
}

}  // namespace zo
