/*
 * Replays the season's results into a copy of the team table, keeping those that fall up to a
 * chosen date or within one month, and ranks the standings on that copy. The command loads the
 * results first, since the rebuild reads them from the league, and then hands the rebuilt teams
 * and their points sums to the standings display. The rebuild works only on what it is given, so
 * it can run without a session.
 */
#include "reports/StandingsByDate.h"

#include <algorithm>

#include "data/League.h"
#include "data/Scores.h"
#include "session/Session.h"

namespace zo {

namespace {

bool LeagueSlot(int team) { return team >= 1 && team <= kLeagueTeamSlots; }

// A full counter stays at its type's highest value: a byte at 255 would otherwise wrap to 0 wins.
void AddOne(std::uint8_t& counter) {
  if (counter < 255) ++counter;
}
void AddOne(std::int16_t& counter) {
  if (counter < 32767) ++counter;
}

}  // namespace

int ByDateListMonth(int position) {
  // Position 3 gives 12, December; position 4 gives 13, which wraps to 1, January.
  const int month = position + 9;
  return month > 12 ? month - 12 : month;
}

bool CountsByDate(const ByDateChoice& c, int m, int d) {
  if (c.mode == ByDateMode::Month) return m == c.month;
  // A chosen 15 November takes 31 October but neither 16 November nor any January game, which
  // comes later in the season.
  if (c.month >= 9) return (m >= 9 && m < c.month) || (m == c.month && d <= c.day);
  // A chosen 10 February takes all of September to December and January, then February through the
  // 10th.
  return m >= 9 || m < c.month || (m == c.month && d <= c.day);
}

bool ByDateOutOfRange(int month, int day) { return month < 1 || month > 12 || day < 1 || day > 31; }

StandingsByDateTable RebuildStandingsByDate(std::span<const TeamRecord> teams,
                                            std::span<const ScheduleGameRecord> results, int count,
                                            const ByDateChoice& choice) {
  StandingsByDateTable out;
  out.teams.assign(teams.begin(), teams.end());
  // An empty table gives -1 here, so neither loop touches a team.
  const int lastSlot = std::min<int>(kLeagueTeamSlots, static_cast<int>(out.teams.size()) - 1);
  for (int t = 1; t <= lastSlot; ++t) {
    TeamRecord& r = out.teams[static_cast<std::size_t>(t)];
    r.Wins = r.Losses = 0;
    r.HomeWins = r.HomeLosses = 0;
    r.Streak = 0;
    r.DivisionWins = r.DivisionLosses = 0;
    for (std::string& last : r.LastResults) last = " ";
  }
  const int last = std::min<int>(count, static_cast<int>(results.size()) - 1);
  for (int k = 1; k <= last; ++k) {
    const ScheduleGameRecord& g = results[static_cast<std::size_t>(k)];
    if (!CountsByDate(choice, g.Month, g.Day)) continue;
    const int road = g.Teams[0], home = g.Teams[1];
    // Skipped before anything is counted, so records and points cover the same games and each
    // index fits both the copy and the 721-entry sums.
    if (!LeagueSlot(road) || !LeagueSlot(home) || road > lastSlot || home > lastSlot) continue;
    TeamRecord& r = out.teams[static_cast<std::size_t>(road)];
    TeamRecord& h = out.teams[static_cast<std::size_t>(home)];
    const int pr = g.Scores[0], ph = g.Scores[1];
    if (pr > ph) {
      AddOne(r.Wins);
      AddOne(h.Losses);
      AddOne(h.HomeLosses);
      // Overwritten by each counted game, so the last one in results order stands.
      r.LastResults[0] = "W";
      h.LastResults[0] = "L";
    } else {
      AddOne(h.Wins);
      AddOne(h.HomeWins);
      AddOne(r.Losses);
      r.LastResults[0] = "L";
      h.LastResults[0] = "W";
    }
    out.pointsFor[static_cast<std::size_t>(road)] += pr;
    out.pointsAgainst[static_cast<std::size_t>(road)] += ph;
    out.pointsFor[static_cast<std::size_t>(home)] += ph;
    out.pointsAgainst[static_cast<std::size_t>(home)] += pr;
  }
  return out;
}

StandingsResult StandingsByDateReport(Session& session, const ByDateChoice& choice) {
  League& league = session.league;
  LoadScores(league);
  const StandingsByDateTable table =
      RebuildStandingsByDate(league.TeamTable, league.ScoresTable, league.ScoresCount, choice);
  ByDatePoints points;
  for (std::size_t t = 0; t < points.PointsFor.size(); ++t) {
    points.PointsFor[t] = table.pointsFor[t];
    points.PointsAgainst[t] = table.pointsAgainst[t];
  }
  return DisplayStandings(session, table.teams, points);
}

int StandingsByDateYear(const League& league, int editionYear) {
  const int last = std::min<int>(kLeagueTeamSlots, static_cast<int>(league.TeamTable.size()) - 1);
  for (int t = 1; t <= last; ++t) {
    const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(t)];
    if (r.InLeague != 1) continue;
    // The first league team decides alone; an unusable year does not pass the search on to the
    // next team.
    return r.SeasonYear > 1850 && r.SeasonYear < 2100 ? r.SeasonYear : editionYear - 1;
  }
  return editionYear - 1;
}

}  // namespace zo
