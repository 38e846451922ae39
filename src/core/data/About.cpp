/*
 * Turns a compiler-style date into numbers and formats the lines of the about box.
 */
#include "data/About.h"

#include <cctype>

namespace zo {

std::optional<BuildDate> ParseBuildDate(std::string_view text) {
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Month, day and year sit at fixed positions up to index 10, so shorter text could not be
  // indexed below. Anything after the eleventh character is ignored.
  if (text.size() < 11) return std::nullopt;
  BuildDate d;
  for (int m = 0; m < 12; ++m)
    if (text.substr(0, 3) == months[m]) d.Month = m + 1;
  if (d.Month == 0) return std::nullopt;
  // Reads digits in [from, to) after leading blanks: in "Dec  9 2025", positions 4 and 5 hold " 9"
  // and give 9. A blank after a digit, or a field of blanks alone, fails.
  auto number = [&](std::size_t from, std::size_t to, int& out) {
    out = 0;
    bool any = false;
    for (std::size_t i = from; i < to; ++i) {
      char c = text[i];
      if (c == ' ' && !any) continue;
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      out = out * 10 + (c - '0');
      any = true;
    }
    return any;
  };
  if (!number(4, 6, d.Day) || !number(7, 11, d.Year)) return std::nullopt;
  if (d.Day < 1 || d.Day > 31) return std::nullopt;
  return d;
}

std::string AboutEditionText(int editionYear, const BuildDate& build) {
  return std::to_string(editionYear) + " Edition: " + std::to_string(build.Month) + "-" + std::to_string(build.Day) +
         "-" + std::to_string(build.Year);
}

std::string AboutCopyrightText(int editionYear) {
  return "Copyright (c) " + std::to_string(editionYear) + " TZS Sports. All rights reserved.";
}

std::string AboutWebSiteText(std::string_view homePage) {
  if (homePage.empty()) return "For game and season information, visit the TZS Sports web site.";
  return "For game and season information, visit " + std::string(homePage);
}

}  // namespace zo
