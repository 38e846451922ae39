#pragma once
// The one day of league games the season benches play: each team of the list visits the next
// one (the first two teams, then the next two, ...) on the first of November, every game
// computer coached and selected to be played.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/Schedule.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"

namespace zo::bench {

inline void ScheduleDayOfPairs(Session& s, const std::vector<int>& teams, int year) {
  s.league.ScheduleTable.assign(1, ScheduleGameRecord{});
  for (std::size_t k = 0; k + 1 < teams.size(); k += 2) {
    ScheduleGameRecord g;
    g.Month = 11;
    g.Day = 1;
    g.Year = static_cast<std::int16_t>(year);
    g.Teams = {static_cast<std::int16_t>(teams[k]), static_cast<std::int16_t>(teams[k + 1])};
    g.CoachTypes = {"C", "C"};
    g.Status = "U";
    g.GameType = "R";
    g.PlayoffGame = "N";
    s.league.ScheduleTable.push_back(g);
  }
  s.league.ScheduleCount = static_cast<int>(s.league.ScheduleTable.size()) - 1;
  SaveSchedule(s.league, s.rng());
  SelectForPlayCommand(s.league, PlayCommand::All, 9, 1);
}

}  // namespace zo::bench
