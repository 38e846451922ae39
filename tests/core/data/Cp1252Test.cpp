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

TEST(Cp1252, FixedFieldsCutAndPad) {
  unsigned char buf[6];
  WriteCp1252Fixed("Ren\u00E9e Dupont", buf, 6);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 6), "Ren\xE9" "e ");
  WriteCp1252Fixed("ab", buf, 6);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 6), "ab    ");
}
