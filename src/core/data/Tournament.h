#pragma once
// The in-season tournament after pool play: ranking the pools, and the quarterfinals, the
// non-qualifiers' games, the quarterfinal losers' games, the semifinals and the championship,
// each added once, on the first calendar date of its type, when the stage before is complete.
// The tournament keeps no state of its own: the next stage follows from the schedule.
#include <array>
#include <cstdint>
#include <vector>

#include "data/Schedule.h"

namespace zo {

inline constexpr int kTournamentTeamSlots = 721;  // teams 0..720

// Working tables of one build of the schedule tables that the progression reads.
struct TournamentTables {
  int LeagueTeams = 0;
  // Regular-season games between two teams 1..720 (whatever their status), at most 100.
  std::vector<std::uint8_t> MeetingCounts = std::vector<std::uint8_t>(kTournamentTeamSlots * kTournamentTeamSlots);
  // Each league team's bracket: 1 for pools A..C, 2 for pools D..F, 0 for no pool.
  std::array<std::uint8_t, kTournamentTeamSlots> Brackets{};

  std::uint8_t& Meetings(int t, int u) {
    return MeetingCounts[static_cast<std::size_t>(t) * kTournamentTeamSlots + static_cast<std::size_t>(u)];
  }
  int Meetings(int t, int u) const {
    return MeetingCounts[static_cast<std::size_t>(t) * kTournamentTeamSlots + static_cast<std::size_t>(u)];
  }
};

struct TournamentAdvance {
  // The games the run adds, in the order it adds them; the caller appends them to the table.
  std::vector<ScheduleGameRecord> Added;
  // The stage asks for the schedule file to be rewritten in date order.
  bool Rewrite = false;
};

// One run of the progression, from the schedule table, the calendar record (dates, pools), the
// teams (league slots, real-life wins, conferences) and the counts in `league.ScheduleTables`
// as they stand. Draws from `rng` only to pair the non-qualifiers. Changes nothing: the games
// to add come back. Added games are typed, dated, unplayed, computer-coached on both sides and
// carry `ScheduleYear`.
TournamentAdvance AdvanceTournament(const League& league, const TournamentTables& tables, RandomSource& rng);

}  // namespace zo
