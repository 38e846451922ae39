#pragma once
// What the primary and secondary ladders of the older leader boards read the same way: a
// player's statistics lines, the game's length, the league's team slots and the fixed-width
// names.
#include <algorithm>
#include <string>
#include <string_view>

#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/PlayerRecord.h"

namespace zo::leaders2010 {

inline const StatLine& Line(const PlayerRecord& p, int line) { return p.Stats[static_cast<std::size_t>(line - 1)]; }
inline const StatLine& HomeLine(const PlayerRecord& p, int line) { return p.HomeStats[static_cast<std::size_t>(line - 1)]; }

inline int GameMinutes(const League& league) {
  return int(league.RulesRecord.MinutesPerPeriod) * int(league.RulesRecord.PeriodsPerGame);
}

inline bool LeagueTeam(int team) { return team >= 1 && team <= kLeagueTeamSlots; }

inline std::string PadCut(std::string_view s, std::size_t n) {
  std::string out(s.substr(0, std::min(n, s.size())));
  out.resize(n, ' ');
  return out;
}

}  // namespace zo::leaders2010
