#include <gtest/gtest.h>

#include "data/About.h"

using namespace zo;

TEST(About, EditionLineHasNoLeadingZeros) {
  EXPECT_EQ(AboutEditionText(2025, {2025, 12, 9}), "2025 Edition: 12-9-2025");
  EXPECT_EQ(AboutEditionText(2025, {2026, 1, 5}), "2025 Edition: 1-5-2026");
  EXPECT_NE(AboutCopyrightText(2025).find("2025"), std::string::npos);
}

TEST(About, CompilerDates) {
  auto d = ParseBuildDate("Dec  9 2025");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Year, 2025);
  EXPECT_EQ(d->Month, 12);
  EXPECT_EQ(d->Day, 9);
  d = ParseBuildDate("Mar 17 2026");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Month, 3);
  EXPECT_EQ(d->Day, 17);
  for (const char* bad : {"", "Foo  9 2025", "Dec xx 2025", "Dec  9", "Dec 32 2025"})
    EXPECT_FALSE(ParseBuildDate(bad)) << bad;
}
