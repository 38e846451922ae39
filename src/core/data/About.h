#pragma once
// Texts of the about box: the edition and build line, the rights notice.
#include <optional>
#include <string>
#include <string_view>

namespace zo {

// The program's version holds its build date: major = year, minor = month, revision = day.
struct BuildDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

// Reads a compiler date such as "Dec  9 2025"; nothing when it is not one.
std::optional<BuildDate> ParseBuildDate(std::string_view text);

// "2025 Edition: 12-9-2025": edition, minor-revision-major, no leading zeros.
std::string AboutEditionText(int editionYear, const BuildDate& build);

// The rights notice, with the edition year as its last year.
std::string AboutCopyrightText(int editionYear);

// The line pointing the user to the maker's web site; `homePage` may be empty.
std::string AboutWebSiteText(std::string_view homePage);

}  // namespace zo
