/*
 * Turns the schedule table into derived figures: date and game counts per game type, the pool
 * size, pool games per team and the pool standings. BuildPoolTallies does the shared work, and its
 * result tells BuildScheduleTables whether the tournament may advance; BuildScheduleTallies
 * ignores that result and stops there. All of it works in place on the one League passed in. Games
 * the tournament adds are appended before the file is rewritten and the type counts are taken
 * again, so both include them.
 */
#include "data/ScheduleTables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Tournament.h"

namespace zo {

namespace {

// Entry 0 of the table is a placeholder, so a table of 11 entries holds at most 10 games whatever
// ScheduleCount says. An empty table gives -1 here, which the outer max turns into 0.
int TableGames(const League& league) {
  return std::max(0, std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1));
}

bool InPoolTable(int t) { return t >= 0 && t < kTournamentTeamSlots; }

// The first half of the build: counts, pool size, scheduled pool games, the regular-season
// meetings (when `tables` is given) and, once pool play is fully scheduled, the pool standings.
// False when some league team lacks pool games: the stored standings are then left alone.
bool BuildPoolTallies(League& league, TournamentTables* tables) {
  // The type counts come first, so they are fresh even when the pool test below returns false.
  CountGameTypeDates(league);
  ScheduleTables& st = league.ScheduleTables;
  int leagueTeams = 0;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1) ++leagueTeams;
  st.LeagueTeamCount = static_cast<std::int16_t>(leagueTeams);
  st.TeamsPerPool = static_cast<std::int16_t>(TeamsPerPoolFor(leagueTeams));
  st.PoolPlayMinimumDates = static_cast<std::int16_t>(PoolPlayMinimumDatesFor(st.TeamsPerPool));
  st.PoolGamesScheduled.fill(0);
  if (tables) tables->LeagueTeams = leagueTeams;

  const int games = TableGames(league);
  for (int i = 1; i <= games; ++i) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    if (TrimView(g.GameType) != "P" || TrimView(g.Status) == "D") continue;
    for (int team : {g.Teams[0], g.Teams[1]})
      if (InPoolTable(team)) ++st.PoolGamesScheduled[static_cast<std::size_t>(team)];
  }

  // A round robin gives a team one game against each pool mate: with 5 teams per pool, a team on 3
  // games ends the build here and a team on 4 passes. The return has to come before the standings
  // are zeroed further down.
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1 && st.PoolGamesScheduled[static_cast<std::size_t>(t)] < st.TeamsPerPool - 1)
      return false;

  // The meetings only once pool play is scheduled: until then nothing reads them, and every
  // schedule save of a season comes here.
  if (tables) {
    tables->MeetingCounts.assign(static_cast<std::size_t>(kTournamentTeamSlots) * kTournamentTeamSlots, 0);
    for (int i = 1; i <= games; ++i) {
      const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
      const int visitor = g.Teams[0];
      const int home = g.Teams[1];
      if (TrimView(g.GameType) == "R" && visitor >= 1 && visitor <= kLeagueTeamSlots && home >= 1 &&
          home <= kLeagueTeamSlots && tables->Meetings(visitor, home) < 100 && tables->Meetings(home, visitor) < 100) {
        // Both directions are counted together, which keeps the matrix symmetric; a pair that has
        // reached 100 is not counted further.
        ++tables->Meetings(visitor, home);
        ++tables->Meetings(home, visitor);
      }
    }
  }

  RulesCalendarRecord& cal = league.RulesCalendarRecord;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague != 1) continue;
    const auto at = static_cast<std::size_t>(t);
    cal.PoolWins[at] = 0;
    cal.PoolLosses[at] = 0;
    cal.PoolPointsFor[at] = 0;
    cal.PoolPointsAgainst[at] = 0;
    const int pool = cal.TournamentPool[at];
    // Pools 1 to 3 form bracket 1 and pools 4 to 6 bracket 2; any other pool number gives 0.
    if (tables) tables->Brackets[at] = static_cast<std::uint8_t>(pool >= 1 && pool <= 3 ? 1 : pool >= 4 && pool <= 6 ? 2 : 0);
  }
  for (int i = 1; i <= games; ++i) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    if (TrimView(g.Status) != "P" || TrimView(g.GameType) != "P") continue;
    for (int side = 0; side < 2; ++side) {
      const int team = g.Teams[static_cast<std::size_t>(side)];
      if (!InPoolTable(team)) continue;
      const auto at = static_cast<std::size_t>(team);
      cal.PoolPointsFor[at] = static_cast<std::int16_t>(cal.PoolPointsFor[at] + g.Scores[static_cast<std::size_t>(side)]);
      cal.PoolPointsAgainst[at] = static_cast<std::int16_t>(cal.PoolPointsAgainst[at] + g.Scores[static_cast<std::size_t>(1 - side)]);
    }
    // A tied score counts as a home win.
    const bool visitorWon = g.Scores[0] > g.Scores[1];
    const int winner = g.Teams[visitorWon ? 0 : 1];
    const int loser = g.Teams[visitorWon ? 1 : 0];
    if (InPoolTable(winner)) ++cal.PoolWins[static_cast<std::size_t>(winner)];
    if (InPoolTable(loser)) ++cal.PoolLosses[static_cast<std::size_t>(loser)];
  }
  return true;
}

}  // namespace

int TeamsPerPoolFor(int leagueTeams) { return static_cast<int>(CInt(leagueTeams / 6.0)); }

// Adding 0.99 before Int rounds a half up: 5 teams give 2 * Int(3.49) - 1 = 5 dates, and 4 teams
// give 2 * Int(2.99) - 1 = 3.
int PoolPlayMinimumDatesFor(int teamsPerPool) { return 2 * static_cast<int>(Int(teamsPerPool / 2.0 + 0.99)) - 1; }

void CountGameTypeDates(League& league) {
  ScheduleTables& st = league.ScheduleTables;
  st.GameTypeDateCounts.fill(0);
  st.GameTypeGameCounts.fill(0);
  st.GameTypePlayedCounts.fill(0);
  const RulesCalendarRecord& cal = league.RulesCalendarRecord;
  // Each date's type, looked up once rather than once a game (0: no calendar date).
  std::array<std::array<std::uint8_t, 32>, 13> typeOn{};
  // Day 0 is looked up too, because a game dated day 0 still gets a type. Row 0 stays zero, so a
  // game of month 0 counts nowhere.
  for (int month = 1; month <= 12; ++month)
    for (int day = 0; day <= 31; ++day)
      typeOn[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)] =
          static_cast<std::uint8_t>(CalendarGameType(cal, month, day));
  // Each cell read here holds a type of 1 to 7, so the counts add up to 12 * 31 = 372, with dates
  // such as 31 February among them.
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      ++st.GameTypeDateCounts[typeOn[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)]];

  const int games = TableGames(league);
  for (int i = 1; i <= games; ++i) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    // A game of no calendar date counts nowhere.
    const int type = g.Month < typeOn.size() && g.Day < typeOn[0].size() ? typeOn[g.Month][g.Day] : 0;
    if (type == 0) continue;
    const std::string_view status = TrimView(g.Status);
    if (status == "P" || status == "N" || status == "U") ++st.GameTypeGameCounts[static_cast<std::size_t>(type)];
    if (status == "P") ++st.GameTypePlayedCounts[static_cast<std::size_t>(type)];
  }
}

ScheduleNotes BuildScheduleTables(League& league, RandomSource& rng, const ScheduleFileWriter& write) {
  ScheduleNotes notes;
  TournamentTables tables{.MeetingCounts = {}};  // sized once pool play is scheduled
  if (!BuildPoolTallies(league, &tables)) return notes;

  TournamentAdvance advance = AdvanceTournament(league, tables, rng);
  const int games = TableGames(league);
  const int added = static_cast<int>(advance.Added.size());
  // The batch is taken whole or not at all, and the test comes before the table or the file is
  // changed.
  if (games + added > kScheduleCapacity) {
    notes.push_back("The schedule is full: the " + std::to_string(added) +
                    " in-season tournament games due now would take it past " + std::to_string(kScheduleCapacity) +
                    " games and were not added.");
    return notes;
  }
  if (added > 0) {
    // Drops entries left past the last counted game, or creates entry 0 in an empty table, so that
    // the first added game lands at games + 1.
    league.ScheduleTable.resize(static_cast<std::size_t>(games) + 1);
    for (ScheduleGameRecord& g : advance.Added) league.ScheduleTable.push_back(std::move(g));
    league.ScheduleCount = games + added;
  }
  if (advance.Rewrite) write(ScheduleFilePath(league), SortedScheduleBytes(league, notes));
  CountGameTypeDates(league);
  return notes;
}

void BuildScheduleTallies(League& league) { BuildPoolTallies(league, nullptr); }

}  // namespace zo
