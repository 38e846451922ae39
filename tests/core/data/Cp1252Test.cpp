#include <gtest/gtest.h>

#include "data/Cp1252.h"

using namespace zo;

TEST(Cp1252, RoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheSpecialRange) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Cp1252ToUtf8("Jos\xE9"), "Jos\u00E9");
  EXPECT_EQ(Utf8ToCp1252("\u2019"), "\x92");
  EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?");  // no Windows-1252 form
}

// ASCII runs are looked at eight bytes at a time: a letter past ASCII at every place before,
// inside and after such a block, one or two of them, converts as it stands alone.
TEST(Cp1252, AppendsAcrossLongAsciiRuns) {
  const std::string ascii = "abcdefghijklmnopqrstuvwxyz";
  for (std::size_t at = 0; at <= ascii.size(); ++at) {
    for (const std::size_t gap : {std::size_t{0}, std::size_t{1}, std::size_t{9}}) {
      std::string utf8 = ascii, cp = ascii;
      utf8.insert(at, "\u00E9");
      cp.insert(at, "\xE9");
      if (at + gap <= ascii.size()) {
        utf8.insert(at + 2 + gap, "\u20AC");
        cp.insert(at + 1 + gap, "\x80");
      }
      std::string out = "kept ";
      AppendUtf8AsCp1252(utf8, out);
      EXPECT_EQ(out, "kept " + cp) << at << " " << gap;
    }
  }
}

TEST(Cp1252, FixedFieldsCutAndPad) {
  unsigned char buf[6];
  WriteCp1252Fixed("Ren\u00E9e Dupont", buf, 6);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 6), "Ren\xE9" "e ");
  WriteCp1252Fixed("ab", buf, 6);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 6), "ab    ");
}

// Plain ASCII goes eight bytes at a time: a non-ASCII character or the field's end before,
// inside or after such a block, and texts longer than the field.
TEST(Cp1252, FixedFieldsAcrossLongAsciiRuns) {
  struct Case {
    std::string text;
    std::size_t width;
    std::string expected;
  };
  const Case cases[] = {
      {"Boston Celtics", 10, "Boston Cel"},
      {"Boston Celtics", 16, "Boston Celtics  "},
      {"12345678", 8, "12345678"},
      {"1234567\u00E9", 8, "1234567\xE9"},
      {"12345678\u00E9x", 12, "12345678\xE9" "x  "},
      {"123456789012345\u20AC67", 18, "123456789012345\x80" "67"},
      {"\u00E9" "123456789", 6, "\xE9" "12345"},
      {"", 3, "   "},
      {"abcdefghijklmnop", 0, ""},
  };
  for (const Case& c : cases) {
    std::string out(c.width + 1, '#');
    WriteCp1252Fixed(c.text, reinterpret_cast<unsigned char*>(out.data()), c.width);
    EXPECT_EQ(out, c.expected + "#") << c.text;
  }
}

TEST(Cp1252, Utf8LengthCountsCharactersWhereverTheAsciiRunEnds) {
  // The plain run is counted in blocks of eight, the bytes after the last block as the text's
  // last eight: a character of several bytes (or a stray byte) before, inside and after a block
  // counts once, and a stray byte as one; a text of four to seven bytes is seen from both ends.
  const struct {
    std::string_view text;
    std::size_t chars;
  } cases[] = {
      {"", 0},
      {"abcdefg", 7},
      {"abcdefgh", 8},
      {"abcdefghijklmnopq", 17},
      {"abcdefghi", 9},
      {"abcdefghijklmn", 14},
      {"abcdefghij\u00E9k", 12},
      {"Jos\u00E9 Garc\u00EDa", 11},
      {"abcdefgh\u20AC", 9},
      {"abcdefg\u20ACh", 9},
      {"\u00E9abcdefghijk", 12},
      {"abcdefghijklmno\u00E9", 16},
      {"abcdefgh\x80z", 10},
      {"abcdefghij\u4E2D\u4E2Dxyz", 15},
      {"abc", 3},
      {"abcd", 4},
      {"Ellis,H", 7},
      {"Jos\u00E9", 4},
      {"\u00E9abc", 4},
      {"abcd\u00E9", 5},
      {"\u00E9abcde", 6},
      {"ab\u20AC", 3},
      {"abc\x80", 4},
      {"\x80" "bcdefg", 7},
      {"\u4E2D\u4E2D", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8Length(c.text), c.chars) << c.text;
}

// A plain run is looked for eight bytes at a time: a byte of the upper half at every place
// before, inside and after such a block, once and twice, comes out as its own character.
TEST(Cp1252, ToUtf8WhereverTheAsciiRunEnds) {
  for (std::size_t length = 0; length <= 20; ++length)
    for (std::size_t at = 0; at <= length; ++at)
      for (const std::size_t second : {std::size_t{0}, std::size_t{9}}) {
        std::string bytes(length, 'a');
        std::string expected(length, 'a');
        for (std::size_t k = 0; k < length; ++k) bytes[k] = expected[k] = static_cast<char>('a' + k % 26);
        if (at < length) {
          bytes[at] = '\xE9';
          expected.replace(at, 1, "\u00E9");
        }
        if (second > 0 && at + second < length) {
          bytes[at + second] = '\x80';
          // The earlier replacement made the text one byte longer.
          expected.replace(at + second + (at < length ? 1 : 0), 1, "\u20AC");
        }
        EXPECT_EQ(Cp1252ToUtf8(bytes), expected) << "length " << length << ", at " << at << ", second " << second;
      }
}
