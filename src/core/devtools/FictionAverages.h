#pragma once
// "Fiction - Calculate League Averages" of the developer tools: the league's regular players,
// as the player database stands in memory (nothing is reloaded), set against the era row of
// the league's season, for whoever tunes the formulas that make fictional players: averages by
// position, an age curve and the range of each ratio by position.
#include <string>
#include <vector>

namespace zo {

struct League;

inline constexpr const char* kFictionAveragesReportKind = "DATA";

// "Important: Formulas Based on " and the league's season year: the report's first line and
// the message shown before the report.
std::string FictionAveragesHeading(const League& league);

// The report's lines. A ratio whose divisor is 0 prints "n/a" in its item's width.
std::vector<std::string> FictionAveragesReport(const League& league);

}  // namespace zo
