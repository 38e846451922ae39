/*
 * Enters one game into the records of the two teams that played it. The ratings move by how the
 * damped margin compares with the point spread, weighted by the games each team had before. That
 * weight reads the wins and losses, so the ratings must be updated before the standings counters,
 * which raise them. The counters go up in winner and loser pairs, through an addition that holds a
 * full field at its limit.
 */
#include "season/StandingsUpdate.h"

#include <cmath>
#include <cstdlib>

#include "session/Session.h"
#include "session/GameAccess.h"
#include "season/PostGameUpdate.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Blowouts count less the bigger they are.
double BlowoutDamping(int absMargin) {
  // Tested from the top, so the first match decides. The factor applies to the whole margin: 19
  // counts as 15.2, 20 as 14.
  if (absMargin >= 30) return 0.5;
  if (absMargin >= 25) return 0.6;
  if (absMargin >= 20) return 0.7;
  if (absMargin >= 15) return 0.8;
  if (absMargin >= 10) return 0.9;
  return 1.0;
}

// A team with more games behind it moves less.
double GamesWeight(int games) {
  if (games >= 30) return 0.7;
  if (games >= 20) return 0.8;
  if (games >= 10) return 0.9;
  return 1.0;
}

void Count(std::uint8_t& field, const char* what, PostGameWork& work) { AddHeld(field, 1, what, work); }

}  // namespace

// A 100-88 visitor win gives 12 x 0.9 + 1 = 11.8; an 88-100 loss gives -10.8 + 1 = -9.8.
double RatedMargin(int visitorPoints, int homePoints) {
  const int m = visitorPoints - homePoints;
  return m * BlowoutDamping(std::abs(m)) + 1;
}

// Moves in steps of 3 points around the expected margin, from 0.3 up to 0.9 either way. Margin
// 11.8 against 4 expected passes 7 and 10 but not 13, so 0.5 + 0.2 = 0.7; with 12 games before,
// 0.9 x 0.7 = 0.63. A margin exactly as expected takes the lower branch and costs 0.3.
double PowerRatingChange(double margin, double expected, int gamesBefore) {
  double a;
  if (margin > expected) {
    a = margin > expected + 3 ? 0.5 : 0.3;
    if (margin > expected + 6) a += 0.2;
    if (margin > expected + 9) a += 0.2;
  } else {
    a = -0.3;
    if (margin < expected - 3) a -= 0.2;
    if (margin < expected - 6) a -= 0.2;
    if (margin < expected - 9) a -= 0.2;
  }
  return GamesWeight(gamesBefore) * a;
}

void UpdatePowerRatings(Session& s, PostGameWork&) {
  const Game& g = s.game;
  const double m = RatedMargin(g.Side(1).GameScores, g.Side(2).GameScores);
  for (int side = 1; side <= 2; ++side) {
    // Margin and spread are both the visitor's, so both change sign for the home side.
    const double sign = side == 1 ? 1.0 : -1.0;
    TeamRecord& t = SideTeam(s, side);
    t.PowerRating += PowerRatingChange(sign * m, sign * g.PointSpread, t.Wins + t.Losses);
  }
}

// Equal scores give side 1.
int WinnerSideOf(const Session& s) { return s.game.Side(1).GameScores < s.game.Side(2).GameScores ? 2 : 1; }

void UpdateStandings(Session& s, PostGameWork& work) {
  const Game& g = s.game;
  const int winner = WinnerSideOf(s), loser = OtherSide(winner);
  TeamRecord& w = SideTeam(s, winner);
  TeamRecord& l = SideTeam(s, loser);
  const int wp = g.Side(winner).GameScores, lp = g.Side(loser).GameScores;
  const int difference = std::abs(wp - lp);

  if (g.Period > Rules(s).PeriodsPerGame) {
    Count(w.OvertimeRecord[0], "An overtime record", work);
    Count(l.OvertimeRecord[1], "An overtime record", work);
  }
  // In the half-time record 0 and 1 are wins and losses when ahead at the half, 2 and 3 when
  // behind. A tied half counts nowhere.
  const int hw = g.Side(winner).HalftimeScores, hl = g.Side(loser).HalftimeScores;
  if (hw > hl) {
    Count(w.HalftimeRecord[0], "A half-time record", work);
    Count(l.HalftimeRecord[3], "A half-time record", work);
  } else if (hw < hl) {
    Count(w.HalftimeRecord[2], "A half-time record", work);
    Count(l.HalftimeRecord[1], "A half-time record", work);
  }
  // Here 0 and 1 are wins and losses when scoring 100 or more, 2 and 3 when allowing it. A 112-104
  // game raises all four, two for each team.
  if (wp > 99) {
    Count(w.HundredPointRecord[0], "A 100-point record", work);
    Count(l.HundredPointRecord[3], "A 100-point record", work);
    if (lp > 99) Count(w.HundredPointRecord[2], "A 100-point record", work);
  }
  if (lp > 99) Count(l.HundredPointRecord[1], "A 100-point record", work);
  // Margins of 4 to 9 are neither close games nor blowouts.
  if (difference <= 3) {
    Count(w.CloseGameRecord[0], "A close-game record", work);
    Count(l.CloseGameRecord[1], "A close-game record", work);
  }
  if (difference > 9) {
    Count(w.BlowoutRecord[0], "A blowout record", work);
    Count(l.BlowoutRecord[1], "A blowout record", work);
  }
  // Judged on the records before this game; .500 counts as a winning team.
  Count(w.VsWinningTeamsRecord[l.Wins < l.Losses ? 2 : 0], "A record against winning and losing teams", work);
  Count(l.VsWinningTeamsRecord[w.Wins < w.Losses ? 3 : 1], "A record against winning and losing teams", work);

  // Must follow the split against winning and losing teams above, which reads both records as they
  // stood before the game.
  AddHeld(w.Wins, 1, "A team's wins", work);
  AddHeld(l.Losses, 1, "A team's losses", work);
  for (int side = 1; side <= 2; ++side) {
    auto& last = SideTeam(s, side).LastResults;
    // Shifts from the oldest end so that no result is overwritten before it is copied; the oldest
    // drops out and entry 0 takes this game.
    for (std::size_t k = last.size() - 1; k > 0; --k) last[k] = last[k - 1];
    last[0] = side == winner ? "W" : "L";
  }
  if (g.NeutralCourt) {
    Count(w.NeutralWins, "A neutral-court record", work);
    Count(l.NeutralLosses, "A neutral-court record", work);
  }
  // Positive counts wins and negative losses: a win after -4 starts again at 1, a win after 3
  // gives 4.
  if (w.Streak < 0) w.Streak = 1;
  else AddHeld(w.Streak, 1, "A winning streak", work);
  if (l.Streak > 0) l.Streak = -1;
  else AddHeld(l.Streak, -1, "A losing streak", work);
  // Only the home side, side 2, has a record to raise here; the visitor gets none.
  if (!g.NeutralCourt) {
    TeamRecord& home = SideTeam(s, 2);
    if (winner == 1) Count(home.HomeLosses, "A home record", work);
    else Count(home.HomeWins, "A home record", work);
  }
  const LeagueStructure& structure = s.league.Structure;
  const auto teamAt = [&](int side) {
    // A number outside the table falls back to entry 0. The bound comes from the divisions, so the
    // conference table must be at least as long.
    const int team = s.SideTeams[At(side)];
    return team >= 0 && team < static_cast<int>(structure.TeamDivisions.size()) ? At(team) : At(0);
  };
  if (structure.TeamDivisions[teamAt(1)] == structure.TeamDivisions[teamAt(2)]) {
    Count(w.DivisionWins, "A division record", work);
    Count(l.DivisionLosses, "A division record", work);
  }
  if (structure.TeamConferences[teamAt(1)] == structure.TeamConferences[teamAt(2)]) {
    Count(w.ConferenceWins, "A conference record", work);
    Count(l.ConferenceLosses, "A conference record", work);
  }
}

}  // namespace zo
