#pragma once
// The game clock as the event log, the narration, the display and the box score write it,
// and the two narration lines of an injury stoppage.
#include <string>
#include <string_view>

namespace zo {

struct Session;

// The clock text of a moment `tenths` tenths of a second before the end of the period:
// "11:45", "1:07.3", "07.3", "00.4" with tenths shown (tenths only under two minutes);
// "11:45", "1:07", ":07" without, where a started last second still shows as ":01".
std::string GameClockText(int tenths, bool displayTenths);

// The clock text of the current play's event (`GameClock` - `PlayTime`) under the league's
// `DisplayTenths` rule. The caller puts it into the event-log entry it has just added.
std::string FormatGameClock(const Session& s);

// Starts a new set of narration lines for an injury stoppage: the hurt player's name (first
// and last name joined by one blank) with a remark, then "Injury timeout", both in the
// colours of `side`.
void DescribeInjuryOnPlay(Session& s, std::string_view playerName, int side);

}  // namespace zo
