#pragma once
// The standings as they stood on a chosen day of the season, or the records of one month's
// games alone: every team's won-lost counters rebuilt from the results in a copy of the team
// table, with the points of the counted games, and the standings report ranked on that copy.
// The league's own team table is never changed.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/Schedule.h"
#include "data/TeamRecord.h"
#include "reports/league/LeagueRankings.h"

namespace zo {

struct League;
struct Session;

enum class ByDateMode { Date, Month };

struct ByDateChoice {
  ByDateMode mode = ByDateMode::Date;
  int month = 0;  // calendar month 1..12
  int day = 0;    // 1..31, a date only
};

// The calendar month of a month-list position (0 "September" .. 11 "August").
int ByDateListMonth(int position);
// Whether a result of calendar month `m`, day `d` counts: on a date, when it comes on or
// before the chosen day in season order (September to August); in a month, every day of it.
bool CountsByDate(const ByDateChoice& choice, int m, int d);
// A date the calendar gave that no build can use (month outside 1..12, day outside 1..31).
bool ByDateOutOfRange(int month, int day);
inline constexpr const char* kByDateNoDate = "Please select a date to view!";

struct StandingsByDateTable {
  std::vector<TeamRecord> teams;  // the copy, counters rebuilt for slots 1..720
  std::array<std::int32_t, 721> pointsFor{};
  std::array<std::int32_t, 721> pointsAgainst{};
};

// The copy of `teams` with the counters rebuilt from `results` (entries 1..count; entry 0
// holds no game). Every slot 1..720 starts with no wins, losses, home record, streak,
// division record or last results; each counted game gives its winner a win (a tie is a home
// win), its home team a home win or loss, and both teams the game as their one last result.
// A result naming a team outside 1..720 is passed over.
StandingsByDateTable RebuildStandingsByDate(std::span<const TeamRecord> teams,
                                            std::span<const ScheduleGameRecord> results, int count,
                                            const ByDateChoice& choice);

// The command: the results reloaded, the league's team table copied and rebuilt, and the
// standings report on the copy (its by-date form). Throws FileError.
StandingsResult StandingsByDateReport(Session& session, const ByDateChoice& choice);

// The year the calendar opens on: the season of the league team with the lowest slot when it
// lies strictly between 1850 and 2100, else the year before the edition.
int StandingsByDateYear(const League& league, int editionYear);

}  // namespace zo
