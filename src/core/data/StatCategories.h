#pragma once
// The statistic categories the configurable reports choose by number: a long name for
// lists and headings, a short name for column titles. A number whose long name is empty
// names no category. The tables are fixed; the settings store category numbers.
#include <array>
#include <string>

namespace zo {

inline constexpr int kStatCategoryCount = 401;  // numbers 0..400

const std::array<std::string, kStatCategoryCount>& StatCategoryNames();
const std::array<std::string, kStatCategoryCount>& StatCategoryAbbreviations();

// Safe look-ups: a number outside 0..400 names no category (empty text).
const std::string& StatCategoryName(int number);
const std::string& StatCategoryAbbreviation(int number);

}  // namespace zo
