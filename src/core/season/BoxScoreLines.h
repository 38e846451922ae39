#pragma once
// The fixed-column lines of a box score: one side's column header, one player's line and the
// side's TOTAL line with its shooting percentages. They print into the writer the box score
// report gives them and choose no players themselves.
#include <string>
#include <string_view>

namespace zo {

// Where the lines put their figures, counted from column 1: the graphic box score reads them
// back from these columns.
inline constexpr std::size_t kBoxHeaderColumn = 17;  // the header's "Min     FG"
inline constexpr std::string_view kBoxHeaderMark = "Min     FG";
inline constexpr int kBoxMinutesColumn = 16;
inline constexpr int kBoxFieldGoalColumn = 23;
inline constexpr int kBoxThreeColumn = 30;
inline constexpr int kBoxFreeThrowColumnWithThree = 37;  // the free throws; the rest follow them
inline constexpr int kBoxFreeThrowColumnWithoutThree = 30;

struct Session;
struct StatLine;
class ReportWriter;

// Continues the line that holds the side's name with the column header, and ends it.
void PrintBoxHeader(ReportWriter& out, const Session& s);

// Continues the line that holds the player's name (the writer at column 15) with his
// current-game figures, and ends it. `side` 1 visitor, 2 home; `slot` 1..30.
void PrintBoxPlayerLine(ReportWriter& out, const Session& s, int side, int slot);

// Writes the side's TOTAL line from its game totals and the percentages line under it.
void PrintBoxTotalsLine(ReportWriter& out, const Session& s, int side);

// The pieces the lines are made of.
// The digits of a number padded on the left to `width`; a longer text keeps its last `width`
// characters (1234 in 3 is "234").
std::string RightAligned(long long value, int width);
std::string RightAligned(const std::string& text, int width);
// A shooting percentage as the box shows it: ".457", "1.000", ".000", ".500".
std::string BoxPercentage(int made, int attempted);
// Tenths of a second as minutes and seconds, "m:ss" (a part second of .6 or more rounds up).
std::string BoxMinutes(int tenths);
// The game score of a line (field-goal attempts weigh 0.7; the MVP choice weighs them 0.4),
// and its text with one decimal ("12.4", "0.0", "-1.3").
double BoxGameScore(const StatLine& line, double fieldGoalAttemptWeight = 0.7);
std::string BoxGameScoreText(double score);

}  // namespace zo
