#include "data/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace zo {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five undefined bytes, kept as the
// same-numbered C1 control so a round trip never loses a byte.
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::uint32_t ByteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
  return b;
}

void AppendUtf8(std::uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

unsigned char CodePointToByte(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

// Decodes one UTF-8 character at s[i]; advances i. Invalid bytes decode as themselves.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int extra = 0;
  std::uint32_t cp = c;
  if (c >= 0xF0 && c <= 0xF4) { extra = 3; cp = c & 0x07; }
  else if (c >= 0xE0) { extra = 2; cp = c & 0x0F; }
  else if (c >= 0xC2 && c <= 0xDF) { extra = 1; cp = c & 0x1F; }
  if (extra == 0 || i + extra >= s.size()) { ++i; return c; }
  for (int k = 1; k <= extra; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) { ++i; return c; }
    cp = (cp << 6) | (d & 0x3F);
  }
  i += extra + 1;
  return cp;
}

}  // namespace

void AppendCp1252AsUtf8(const unsigned char* bytes, std::size_t n, std::string& out) {
  // ASCII runs, the usual text, are appended whole; a run's end is looked for eight bytes at a
  // time (a team's game plan holds some 3,000 bytes of texts, the front page reads 720 of them).
  std::size_t i = 0;
  while (i < n) {
    std::size_t run = i;
    for (; run + 8 <= n; run += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + run, 8);
      if (word & 0x8080808080808080ULL) break;
    }
    while (run < n && bytes[run] < 0x80) ++run;
    out.append(reinterpret_cast<const char*>(bytes + i), run - i);
    if (run == n) break;
    AppendUtf8(ByteToCodePoint(bytes[run]), out);
    i = run + 1;
  }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  AppendCp1252AsUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendUtf8AsCp1252(utf8, out);
  return out;
}

void AppendUtf8AsCp1252(std::string_view utf8, std::string& out) {
  // ASCII runs, the usual text, are appended whole; they are found eight bytes at a time.
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t run = i;
    for (; run + 8 <= utf8.size(); run += 8) {
      std::uint64_t word;
      std::memcpy(&word, utf8.data() + run, 8);
      if (word & 0x8080808080808080ULL) break;
    }
    while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80) ++run;
    out.append(utf8.data() + i, run - i);
    if (run == utf8.size()) break;
    i = run;
    out.push_back(static_cast<char>(CodePointToByte(NextCodePoint(utf8, i))));
  }
}

void WriteCp1252Fixed(std::string_view utf8, unsigned char* dest, std::size_t n) {
  // Plain ASCII (most texts) goes as it stands, eight bytes at a time: a game film writes
  // hundreds of kilobytes of lines this way after every game.
  const std::size_t limit = std::min(utf8.size(), n);
  std::size_t ascii = 0;
  for (; ascii + 8 <= limit; ascii += 8) {
    std::uint64_t word;
    std::memcpy(&word, utf8.data() + ascii, 8);
    if (word & 0x8080808080808080ULL) break;
  }
  while (ascii < limit && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
  if (ascii > 0) std::memcpy(dest, utf8.data(), ascii);
  std::size_t w = ascii;
  for (std::size_t i = ascii; i < utf8.size() && w < n;) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) { dest[w++] = c; ++i; continue; }
    dest[w++] = CodePointToByte(NextCodePoint(utf8, i));
  }
  if (w < n) std::memset(dest + w, ' ', n - w);
}

std::size_t Utf8Length(std::string_view utf8) {
  // An ASCII byte is one character, and most texts are ASCII only: they are counted eight
  // bytes at a time up to the first byte that is not.
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  if (utf8.size() >= 4 && utf8.size() < 8) {
    // A short text (most names) seen whole as its first four bytes and its last four.
    std::uint32_t first, last;
    std::memcpy(&first, utf8.data(), 4);
    std::memcpy(&last, utf8.data() + utf8.size() - 4, 4);
    if (((first | last) & 0x80808080u) == 0) return utf8.size();
  }
  std::size_t i = 0;
  for (; i + 8 <= utf8.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, utf8.data() + i, 8);
    if (word & kHigh) break;
  }
  // The bytes past the last whole eight are the end of the text's last eight, seen once.
  if (i + 8 > utf8.size() && utf8.size() >= 8) {
    std::uint64_t last;
    std::memcpy(&last, utf8.data() + utf8.size() - 8, 8);
    if ((last & kHigh) == 0) return utf8.size();
  }
  while (i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80) ++i;
  std::size_t n = i;
  while (i < utf8.size()) { NextCodePoint(utf8, i); ++n; }
  return n;
}

}  // namespace zo
