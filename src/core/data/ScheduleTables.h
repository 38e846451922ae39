#pragma once
// The figures derived from the schedule table: the game-type counts, the pool size of the
// in-season tournament, each team's scheduled pool-play games and the pool standings. Rebuilt
// at the end of every load and save of the schedule.
#include <array>
#include <cstdint>

#include "data/Schedule.h"
#include "data/ScheduleCalendar.h"

namespace zo {

struct ScheduleTables {
  // By game type 1..7 (see `GameTypeIndex`): calendar dates of the type, games of the type not
  // deleted, and games of the type played. A game counts by its date's calendar letter.
  std::array<std::int16_t, kGameTypeSlots> GameTypeDateCounts{};
  std::array<std::int16_t, kGameTypeSlots> GameTypeGameCounts{};
  std::array<std::int16_t, kGameTypeSlots> GameTypePlayedCounts{};
  // League teams (slots 1..720 in the league) when the tables were last built.
  std::int16_t LeagueTeamCount = 0;
  std::int16_t TeamsPerPool = 0;
  std::int16_t PoolPlayMinimumDates = 0;
  // Pool-play games not deleted, per team 0..720, visitor or home.
  std::array<std::int16_t, 721> PoolGamesScheduled{};
};

// The league's team count divided by 6, halves to the even neighbour (15 teams give 2).
int TeamsPerPoolFor(int leagueTeams);
// The fewest dates a round robin of one pool needs: `TeamsPerPool`, less one when even.
int PoolPlayMinimumDatesFor(int teamsPerPool);

// Rebuilds the three game-type count arrays from the calendar and the schedule table.
void CountGameTypeDates(League& league);

// Recounts the game types, the pool size and the scheduled pool-play games; when every league
// team has its pool games scheduled, recomputes the pool standings of the calendar record and
// lets the in-season tournament advance (`AdvanceTournament`): games it adds are appended to
// the table and, when a stage asks for it, the schedule file is rewritten in date order through
// `write`. Games that would take the table past its capacity are not added (a note says so).
ScheduleNotes BuildScheduleTables(League& league, RandomSource& rng,
                                  const ScheduleFileWriter& write = WriteScheduleFileDirect);
// The same up to the pool standings, adding no game (the roster screen's pool record).
void BuildScheduleTallies(League& league);

}  // namespace zo
