#pragma once
// The current game's event log as a text report: a title line, then one line per event in
// the order of the events, with a rule between periods.
#include <string>
#include <vector>

#include "season/BoxScore.h"

namespace zo {

struct Session;

// The report's lines. Stores the display words ("Time", "Jump", "Clock", "Delay", "Double")
// into the event codes they replace, so the log keeps them.
std::vector<std::string> GameEventLogLines(Session& s);


// Writes the report into the report file whole (a temporary file and a rename) and sets
// `ReportKind` to "PLAY-BY-PLAY". A failed write leaves the old file, is noted in the box log
// and returned.
ReportWriteResult WriteGameEventLog(Session& s);

}  // namespace zo
