#pragma once
// The scoreboard's team fonts (the two styles with team fonts): each side's four scoreboard
// labels take its club's font, checked first with the window system.
#include <string>

#include "data/TeamFont.h"

namespace zo {

struct Session;

// Whether the scoreboard style writes each side in its club's font.
bool ScoreboardUsesTeamFonts(const Session& s);
// Checks the font of `side`'s club (a name the window system does not know becomes "Arial" in
// its game plan, in memory) and gives the name the side's labels take.
std::string SetScoreboardTeamFonts(Session& s, int side, const FontNameCheck& accepts);

}  // namespace zo
