#pragma once
// The box view of a played game: its stored box report lines and, when the settings ask for
// box scoring plays and the box holds a scoring log, the scoring summary. The box is read
// view-only, so no statistics of the loaded rosters change. Used by the schedule window, the
// scheduled-games window and the main window's box scores of listed games.
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;
struct GameBoxRecord;

struct BoxViewReport {
  bool Loaded = false;
  std::vector<std::string> Lines;  // the report, ready for the report file
  std::string Message;             // why there is nothing to show
};

// Reads `boxFileName` (a plain name in the league folder; trailing blanks ignored) view-only
// and builds the report. A blank name or a missing file gives a message and no lines.
BoxViewReport BuildBoxViewReport(Session& session, std::string_view boxFileName);

// The lines of a box record already read: its text lines (trailing blanks removed), then the
// scoring summary when `scoringPlays` and the record holds a scoring log, its clocks with or
// without tenths as the league's rules show them.
std::vector<std::string> BoxViewLines(const GameBoxRecord& box, bool scoringPlays, bool displayTenths);

}  // namespace zo
