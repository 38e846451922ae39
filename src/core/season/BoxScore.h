#pragma once
// The box score of the game in memory as a text report (ZPC.txt in the league folder), at any
// moment: during a game, after the final buzzer, or for a finished game restored from its box.
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;

// The report's lines. Besides the lines it sums the side totals (posting a finished league
// game once), recomputes the sides' bench, paint and second-chance points, trims the four
// incident notes, picks `GameMvpSlot` and, once per finished game, credits the MVP's award.
// Sets `ReportKind` to "BOXSCORE". `today` is the date printed in the title ("MM-DD-YYYY").
std::vector<std::string> BoxScoreLines(Session& s, std::string_view today);

struct ReportWriteResult {
  bool Written = false;
  std::string Message;  // why the report file was not written
};
using BoxScoreResult = ReportWriteResult;

// Writes a game report's lines into the report file whole (a temporary file and a rename); a
// failure leaves the old file and is noted in the box log as "The <what> was not written: ...".
ReportWriteResult WriteGameReport(Session& s, const std::vector<std::string>& lines, std::string_view what);

// Writes the box score into the report file whole (a temporary file and a rename), with
// today's date; a failed write leaves the old file, is noted in the box log and returned.
BoxScoreResult WriteBoxScore(Session& s);
BoxScoreResult WriteBoxScore(Session& s, std::string_view today);

}  // namespace zo
