/*
 * Checks the conversions between numbers and text: rounding, narrowing into small integer fields,
 * formatting, parsing, cutting strings by characters and laying out report columns. Rounding and
 * narrowing are compared with plain reference functions written here, over edge values and long
 * sweeps, so a faster implementation has to agree with a simple one. The references for rounding
 * rest on RoundHalfEven, so its own table of fixed results has to hold first. The other cases list
 * inputs with their exact outputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/NumText.h"

using namespace zo;

TEST(NumText, RoundingRules) {
  struct Case { double v; long long cint, intv, fix; };
  // The three results part on halves and on negatives: CInt goes to the even neighbour, Int down
  // to the floor, Fix toward zero. So -2.5 gives -2, -3 and -2, while -3.5 gives -4, -4 and -3.
  const Case cases[] = {
      {2.5, 2, 2, 2},   {3.5, 4, 3, 3},     {-2.5, -2, -3, -2}, {-3.5, -4, -4, -3},
      {0.4999, 0, 0, 0}, {1.5000001, 2, 1, 1}, {-0.5, 0, -1, 0},  {7.0, 7, 7, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CInt(c.v), c.cint) << c.v;
    EXPECT_EQ(Int(c.v), c.intv) << c.v;
    EXPECT_EQ(Fix(c.v), c.fix) << c.v;
  }
}

TEST(NumText, HalfEvenRoundingAtTheEdges) {
  struct Case { double v, rounded; };
  // 0.49999999999999994 is the largest double below one half; adding 0.5 and taking the floor
  // would give 1, because the sum itself rounds up. 4503599627370495.5 lies just under 2^52, where
  // a half is the last fraction a double can hold. The literal 9007199254740993.0 is already the
  // even number below it before the call.
  const Case cases[] = {
      {0.49999999999999994, 0}, {-0.49999999999999994, 0}, {4503599627370495.5, 4503599627370496.0},
      {-4503599627370495.5, -4503599627370496.0}, {2251799813685248.5, 2251799813685248.0},
      {9007199254740993.0, 9007199254740992.0}, {1e300, 1e300}, {-6.5, -6}, {-7.5, -8},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.rounded) << c.v;
  // A small negative rounds to plus zero; zero itself keeps its sign.
  EXPECT_FALSE(std::signbit(RoundHalfEven(-0.3)));
  // EXPECT_EQ takes 0.0 and -0.0 as equal, so only signbit can tell them apart.
  EXPECT_FALSE(std::signbit(RoundHalfEven(-0.5)));
  EXPECT_TRUE(std::signbit(RoundHalfEven(-0.0)));
  EXPECT_TRUE(std::isinf(RoundHalfEven(-INFINITY)));
  EXPECT_TRUE(std::isnan(RoundHalfEven(NAN)));
}

TEST(NumText, StoringSaturatesInsteadOfWrapping) {
  // Keeping the low eight bits of 300 would give 44; the store gives the limit 255 instead.
  EXPECT_EQ(StoreRounded<std::uint8_t>(300.0), 255);
  EXPECT_EQ(StoreRounded<std::uint8_t>(-4.0), 0);
  EXPECT_EQ(StoreRounded<std::int16_t>(40000.0), 32767);
  EXPECT_EQ(StoreRounded<std::int16_t>(12.5), 12);
  EXPECT_EQ(Saturate<std::uint8_t>(256), 255);
}

// What a store gives written out: half-even rounding, NaN as 0, then the field's limits.
template <class T>
T StoredByDefinition(double v) {
  const double r = RoundHalfEven(v);
  // NaN has to go first: it fails both comparisons below and would reach the cast, which is
  // undefined for it.
  if (std::isnan(r)) return T{0};
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  // The comparison includes equality because the largest long long becomes 2^63 as a double, one
  // more than the type holds. That value must take the limit and not the cast.
  if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}

TEST(NumText, WholeNumbersLikeTheirDefinitionAtEveryEdge) {
  // CInt: half-even rounding, Int: the floor; NaN 0; from 9.2e18 on the wide limits.
  auto byDefinition = [](double r) {
    if (std::isnan(r)) return 0LL;
    // The cut lies a little below the real limit of about 9.223e18, so the cast only sees values
    // that fit. Values between the two already give the limit.
    if (r >= 9.2e18) return std::numeric_limits<long long>::max();
    if (r <= -9.2e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
  };
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, -0.25, -1.0, -1.75, 0.49999999999999994,
                                -0.49999999999999994, 4503599627370495.5, -4503599627370495.5, INFINITY, -INFINITY, NAN};
  // Each limit is tried just inside, exactly and just outside. The powers 2^31 and 2^32 catch a
  // conversion that goes through a 32-bit integer.
  for (double limit : {9.2e18, -9.2e18, 2147483648.0, -2147483648.0, 4294967296.0})
    for (double f : {0.999999999, 1.0, 1.000000001}) values.push_back(limit * f);
  for (double v : values) {
    EXPECT_EQ(CInt(v), byDefinition(RoundHalfEven(v))) << v;
    EXPECT_EQ(Int(v), byDefinition(std::floor(v))) << v;
  }
  // Eighths from -500 to 500 are exact in binary, so the sweep meets true halves and values on
  // both sides of them. ASSERT stops at the first mismatch instead of printing thousands.
  for (int q = -4000; q <= 4000; ++q) {
    const double v = q / 8.0;
    ASSERT_EQ(CInt(v), byDefinition(RoundHalfEven(v))) << v;
    ASSERT_EQ(Int(v), byDefinition(std::floor(v))) << v;
  }
}

TEST(NumText, StoringRoundsAndSaturatesLikeItsDefinitionAtEveryEdge) {
  // Halves each way, the limits of each field and just past them, the values a fast in-range
  // conversion could get wrong.
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                                -0.49999999999999994, 12.5, 13.5, -7.5, 1e300, -1e300, INFINITY, -INFINITY, NAN};
  // Rounding comes before the limit: 255.5 rounds to 256 and is cut to 255 in a byte, while -128.5
  // rounds to the even -128 and fits a signed byte uncut.
  for (double limit : {255.0, 127.0, -128.0, 32767.0, -32768.0, 65535.0, 2147483647.0, -2147483648.0})
    for (double d : {-1.0, -0.5, -0.25, 0.0, 0.25, 0.5, 1.0}) values.push_back(limit + d);
  for (double v : values) {
    EXPECT_EQ(StoreRounded<std::uint8_t>(v), StoredByDefinition<std::uint8_t>(v)) << v;
    EXPECT_EQ(StoreRounded<std::int8_t>(v), StoredByDefinition<std::int8_t>(v)) << v;
    EXPECT_EQ(StoreRounded<std::int16_t>(v), StoredByDefinition<std::int16_t>(v)) << v;
    EXPECT_EQ(StoreRounded<std::uint16_t>(v), StoredByDefinition<std::uint16_t>(v)) << v;
    EXPECT_EQ(StoreRounded<std::int32_t>(v), StoredByDefinition<std::int32_t>(v)) << v;
    EXPECT_EQ(StoreRounded<int>(v), StoredByDefinition<int>(v)) << v;
    EXPECT_EQ(StoreRounded<long long>(v), StoredByDefinition<long long>(v)) << v;
  }
  // A sweep of quarters over the 16-bit range and beyond.
  for (int q = -140000; q <= 140000; ++q) {
    // The sweep runs from -35000 to 35000, past both ends of the 16-bit field, while the 32-bit
    // field has to keep the same values uncut.
    const double v = q / 4.0;
    ASSERT_EQ(StoreRounded<std::int16_t>(v), StoredByDefinition<std::int16_t>(v)) << v;
    ASSERT_EQ(StoreRounded<std::int32_t>(v), StoredByDefinition<std::int32_t>(v)) << v;
  }
  EXPECT_EQ(Saturate<std::int16_t>(-40000), -32768);
}

// Narrowing a whole number: the value itself within the field's range, else the nearer limit.
template <class T>
T SaturatedByDefinition(long long v) {
  // The limits are widened to long long, and v is not narrowed before the comparison: 256 cast to
  // a byte first would be 0 and look in range. This needs a T whose limits fit in long long.
  if (v < static_cast<long long>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (v > static_cast<long long>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

TEST(NumText, SaturatingLikeItsDefinitionAtEveryEdge) {
  std::vector<long long> values = {0, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
  for (long long limit : {-128LL, 127LL, 255LL, -32768LL, 32767LL, 65535LL, -2147483648LL, 2147483647LL, 4294967295LL})
    for (long long d = -2; d <= 2; ++d) values.push_back(limit + d);
  for (const long long v : values) {
    EXPECT_EQ(Saturate<std::int8_t>(v), SaturatedByDefinition<std::int8_t>(v)) << v;
    EXPECT_EQ(Saturate<std::uint8_t>(v), SaturatedByDefinition<std::uint8_t>(v)) << v;
    EXPECT_EQ(Saturate<std::int16_t>(v), SaturatedByDefinition<std::int16_t>(v)) << v;
    EXPECT_EQ(Saturate<std::uint16_t>(v), SaturatedByDefinition<std::uint16_t>(v)) << v;
    EXPECT_EQ(Saturate<std::int32_t>(v), SaturatedByDefinition<std::int32_t>(v)) << v;
    EXPECT_EQ(Saturate<std::uint32_t>(v), SaturatedByDefinition<std::uint32_t>(v)) << v;
    // The type already covers the whole range, so even its smallest and largest values come back
    // unchanged.
    EXPECT_EQ(Saturate<long long>(v), v) << v;
  }
}

TEST(NumText, FormatPatterns) {
  struct Case { double v; const char* pattern; const char* out; };
  // Unlike CInt, Format rounds halves away from zero: 2.5 gives 3 and -0.25 gives -0.3. It goes by
  // the decimal digits, since 1.005 is stored slightly below its written value and still gives
  // 1.01. A 0 in the pattern forces a digit and a # leaves it out, so zero under "###" is empty. A
  // result that rounds to zero loses its minus.
  const Case cases[] = {
      {0.5, "0.0", "0.5"},        {0.25, "0.0", "0.3"},      {0.35, "0.0", "0.4"},
      {-0.25, "0.0", "-0.3"},     {0.5, "#.000", ".500"},    {1.0, "#.000", "1.000"},
      {0.4567, "#.000", ".457"},  {12.34, "##.0", "12.3"},   {5.0, "##.0", "5.0"},
      {0.0, "###", ""},           {123.0, "###", "123"},     {12345.0, "###", "12345"},
      {7.0, "00", "07"},          {2.5, "0", "3"},           {3.5, "0", "4"},
      {1234567.0, "#,##0", "1,234,567"}, {0.5, "0%", "50%"}, {1.005, "0.00", "1.01"},
      {5.0, "#.##", "5."},        {-0.04, "0.0", "0.0"},     {25.0, "0.0", "25.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.pattern), c.out) << c.v << " " << c.pattern;
  // A single-precision value is formatted at its own precision.
  EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
}

TEST(NumText, NumbersWithLeadingBlank) {
  // Str keeps a place for the sign, blank unless negative, and drops the zero before the point;
  // CStr does neither.
  EXPECT_EQ(Str(5), " 5");
  EXPECT_EQ(Str(-5), "-5");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(-1.25), "-1.25");
  EXPECT_EQ(Str(1.0f / 3.0f), " .3333333");
  EXPECT_EQ(CStr(0.5), "0.5");
  EXPECT_EQ(CStr(12), "12");
}

TEST(NumText, ValReadsTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(Val("  12abc"), 12);
  EXPECT_DOUBLE_EQ(Val("-3.5"), -3.5);
  // Blanks between digits are skipped, and reading stops at the first character that cannot go on
  // with the number.
  EXPECT_DOUBLE_EQ(Val("1 2 3"), 123);
  EXPECT_DOUBLE_EQ(Val("abc"), 0);
  EXPECT_DOUBLE_EQ(Val("&HFF"), 255);
  // Four hex digits are read as a signed 16-bit number, so FFFF is -1 while FF stays 255.
  EXPECT_DOUBLE_EQ(Val("&HFFFF"), -1);
  EXPECT_DOUBLE_EQ(Val("2e3x"), 2000);
}

TEST(NumText, SubstringsNeverGoOutOfRange) {
  EXPECT_EQ(Left("Smith", 3), "Smi");
  EXPECT_EQ(Left("Smith", 30), "Smith");
  EXPECT_EQ(Left("Smith", -3), "");
  EXPECT_EQ(Right("Smith", 2), "th");
  EXPECT_EQ(Right("Smith", 9), "Smith");
  EXPECT_EQ(Mid("Smith", 2, 3), "mit");
  // A start below 1 counts as 1 and does not shorten the length: the result is "Sm", not "S".
  EXPECT_EQ(Mid("Smith", 0, 2), "Sm");
  EXPECT_EQ(Mid("Smith", 9, 2), "");
  EXPECT_EQ(Mid("Smith", 4), "th");
  // The ü takes two bytes in UTF-8, so counting bytes here would cut the letter apart.
  EXPECT_EQ(Mid("Müller", 2, 2), "ül");
  EXPECT_EQ(Len("Müller"), 6u);
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(FixedText("abc", 5), "abc  ");
  EXPECT_EQ(FixedText("abcdefg", 5), "abcde");
  // Positions count from 1, which leaves 0 free to mean not found.
  EXPECT_EQ(InStr("hello", "ll"), 3u);
  EXPECT_EQ(InStr("hello", "z"), 0u);
  EXPECT_TRUE(EqualsNoCase("SKED.SKD", "sked.skd"));
}

// A fixed-length field: cut or padded to n characters (not bytes), the same whether built anew
// or written over a string that held another text.
TEST(NumText, FixedTextCutsAndPadsByCharacters) {
  struct Case {
    std::string_view text;
    std::size_t n;
    std::string_view field;
  };
  const Case cases[] = {
      {"abc", 5, "abc  "},        {"abcdefg", 5, "abcde"}, {"abcde", 5, "abcde"},
      {"", 3, "   "},             {"abc", 0, ""},          {"Müller", 3, "Mül"},
      {"Müller", 8, "Müller  "},  {"Müller", 2, "Mü"},     {"é", 1, "é"},
      {"Núñez", 15, "Núñez          "},
      // A letter past the width, at the end of the first eight bytes, past them.
      {"abcdé", 3, "abc"},        {"abcdefgé", 8, "abcdefgé"}, {"abcdefghé", 8, "abcdefgh"},
      {"abcdefghé", 9, "abcdefghé"}, {"abcdefghijklmnopé", 20, "abcdefghijklmnopé   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.n));
    EXPECT_EQ(FixedText(c.text, c.n), c.field);
    std::string over = "a longer text held before, past any of the widths";
    AssignFixedText(over, c.text, c.n);
    EXPECT_EQ(over, c.field);
    std::string empty;
    AssignFixedText(empty, c.text, c.n);
    EXPECT_EQ(empty, c.field);
    // The width is in bytes here, so a field with an accented letter still has to grow: "Müller"
    // in 8 characters takes nine bytes.
    std::string sameWidth(c.n, 'x');  // as a field set before holds it
    AssignFixedText(sameWidth, c.text, c.n);
    EXPECT_EQ(sameWidth, c.field);
  }
}

// The figures written in place are the texts RightAligned and CStr make, and move the cursor
// as far as printing those texts would.
TEST(NumText, ReportWriterFiguresInPlaceAreThePrintedTexts) {
  struct Case {
    long long value;
    int width;
    bool plus;
    const char* text;
  };
  // A figure too wide for its field keeps its last characters, so 1234 and -1234 both print 234 in
  // three columns. The plus goes before positive values only, not before 0, and a width of zero or
  // less prints nothing. The smallest long long is written as a difference because its digits
  // without the sign do not fit the type.
  const Case cases[] = {{5, 3, false, "  5"},     {-5, 3, false, " -5"},   {1234, 3, false, "234"},
                        {-1234, 3, false, "234"}, {0, 1, false, "0"},      {42, 0, false, ""},
                        {42, -2, false, ""},      {7, 5, true, "   +7"},   {0, 3, true, "  0"},
                        {-7, 4, true, "  -7"},    {12345, 4, true, "2345"}, {-9223372036854775807LL - 1, 3, false, "808"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.width));
    ReportWriter w;
    // The é is one character in two bytes, so a byte count and a character count already differ
    // before the first figure.
    w.Print("é").PrintRight(c.value, c.width, c.plus).Tab(30).PrintDigits(c.value).PrintAscii("|");
    const std::string digits = std::to_string(c.value);
    ReportWriter printed;
    printed.Print("é").Print(c.text).Tab(30).Print(digits).Print("|");
    EXPECT_EQ(w.Text(), printed.Text());
    EXPECT_EQ(w.Column(), printed.Column());
  }
  ReportWriter w;
  w.Print("ab").PrintRightAscii(".500", 6).PrintRightAscii("1.000", 3).PrintRightAscii("x", 0);
  // After "ab" come .500 padded to six, the last three characters of 1.000, and nothing for width
  // 0. That is eleven characters, so the cursor stands on column 12, counted from 1.
  EXPECT_EQ(w.Text(), "ab  .500000");
  EXPECT_EQ(w.Column(), 12);
}

TEST(NumText, ReportWriterTabsStartANewLineWhenLeftOfTheCursor) {
  ReportWriter w;
  w.Print("Name").Tab(10).Print("Pts").EndLine();
  // The name is 18 characters long, so column 10 is already behind the cursor. Tab starts a new
  // line and puts 12 under Pts.
  w.Print("A long player name").Tab(10).Print("12").EndLine();
  w.PrintNumber(5LL).PrintNumber(-3LL).EndLine();
  // NextZone moves on to column 15, so twelve blanks follow "ab".
  w.Print("ab").NextZone().Print("c").EndLine();
  EXPECT_EQ(w.Text(),
            "Name     Pts\n"
            "A long player name\n"
            "         12\n"
            " 5 -3 \n"
            "ab            c\n");
}
