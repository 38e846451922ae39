#pragma once
// The printable player report: the card's header line and its grids as they stand on the
// card, so the printout is what the screen shows.
#include <string>
#include <vector>

#include "teams/PlayerCardGrids.h"

namespace zo {

inline constexpr const char* kPlayerReportKind = "PLAYERREPORT";

struct PlayerReportSources {
  std::string yearCaption, cityCaption, positionCaption;
  std::string firstName, lastName;
  int replayGames = 0;  // the replay line's games: the special statistics only with some
  CardGrid season;      // "Grid": its last row (the career row) is left out
  CardGrid perGame, roadHome, highs, special, shots;
  CardGrid milestones;  // "TripleDoubleGrid"
  CardGrid ratings;
};

// The report's lines: the header line and an empty line; the six fixed-width blocks, each
// followed by an empty line; "Special Stats" and its ten lines when he has replay games; an
// empty line, "Ratings" and its ten lines.
std::vector<std::string> PlayerReport(const PlayerReportSources& sources);

}  // namespace zo
