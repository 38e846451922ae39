#pragma once
// The film the box score's film page shows: the frames recorded so far during a game (no file
// read), else the box's film in the league folder under its date name (found by the date and
// scores when a team was renamed since, `GameFilmLookup`), else under the old name
// "n Vis @ Home.flm" found through the box's result in SCORES. No film: no frames.
#include "reports/boxscore/BoxScorePage.h"

namespace zo {

struct Session;

BoxScoreFilm LoadBoxScoreFilm(const Session& s);

}  // namespace zo
