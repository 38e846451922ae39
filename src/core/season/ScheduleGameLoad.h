#pragma once
// Loading one game of the league schedule into the game sides, for a run of the season and for
// a game started from the front page.
#include <cstdint>

namespace zo {

struct Session;

// Loads schedule entry `index` as a league game of the schedule, both sides coached by
// `coachType` ("H" or "C"): the date (the year of the schedule's first entry, one more from
// January on), the kind, the notes emptied, every roster block cleared, the visitor into side 1
// and the home team into side 2, the court. The game is not initialised.
void LoadScheduleGame(Session& s, int index, const char* coachType);

}  // namespace zo
