#include "teams/PlayerEfficiency.h"

#include "session/Session.h"
#include "data/NumText.h"
#include "rosters/PlayerSource.h"
#include "teams/RatingContext.h"
#include "teams/RatingMath.h"

namespace zo {

using rating::Rate;

namespace {

using Baseline = PlayerEfficiency::Baseline;

// The counts of a line, a league row or the league sums that the rating weighs.
struct Counts {
  double ThreesMade, Assists, Fgm, Fga, Ftm, Fta, Rebounds, OffensiveRebounds, Steals, Blocks, Turnovers, Fouls;
};

Counts FromStatLine(const StatLine& s) {
  return {double(s.ThreesMade), double(s.Assists),   double(s.FieldGoalsMade), double(s.FieldGoalsAttempted),
          double(s.FreeThrowsMade), double(s.FreeThrowsAttempted), double(s.Rebounds), double(s.OffensiveRebounds),
          double(s.Steals), double(s.Blocks), double(s.Turnovers), double(s.PersonalFouls)};
}

// The unadjusted rating of the counts: what they add, less what they cost. `r` is the
// team's assists per field goal made.
double Contribution(const Counts& x, const Baseline& b, double r) {
  const double f = b.AssistFactor, v = b.PossessionValue, d = b.DefensiveShare;
  double u = x.ThreesMade;
  u += 2.0 / 3.0 * x.Assists;
  u += (2 - f * r) * x.Fgm;
  u += x.Ftm * 0.5 * (2.0 / 3.0 * r + (1 - r) + 1);
  u -= v * x.Turnovers;
  u -= v * d * (x.Fga - x.Fgm);
  u -= (0.44 + 0.56 * d) * 0.44 * v * (x.Fta - x.Ftm);
  u += (1 - d) * v * (x.Rebounds - x.OffensiveRebounds);
  u += v * d * x.OffensiveRebounds;
  u += v * x.Steals;
  u += v * d * x.Blocks;
  u -= x.Fouls * b.FoulCost;
  return u;
}

// Team possessions per season of one side and its opponents.
struct TeamTotals {
  double Fga = 0, Fgm = 0, Fta = 0, Rebounds = 0, OffensiveRebounds = 0, Turnovers = 0, Assists = 0;
};

TeamTotals FromTeamLine(const StatLine& s) {
  return {double(s.FieldGoalsAttempted), double(s.FieldGoalsMade), double(s.FreeThrowsAttempted), double(s.Rebounds),
          double(s.OffensiveRebounds),   double(s.Turnovers),      double(s.Assists)};
}

// Element k (0 the team, 1 its opponents) of a player's real-team block.
TeamTotals FromRealTeamBlock(const PlayerRecord& p, std::size_t k) {
  const auto& b = p.RealTeamTotals;  // FGA, FGM, FTA, FTM, rebounds, offensive rebounds, turnovers, assists
  return {double(b[0][k]), double(b[1][k]), double(b[2][k]), double(b[4][k]),
          double(b[5][k]), double(b[6][k]), double(b[7][k])};
}

double Possessions(const TeamTotals& a, const TeamTotals& b) {
  if (!(a.Fga > 0 && b.Fga > 0 && a.OffensiveRebounds + b.Rebounds > 0 && b.OffensiveRebounds + a.Rebounds > 0))
    return 0;
  auto side = [](const TeamTotals& x, const TeamTotals& y) {
    return x.Fga + 0.4 * x.Fta - 1.07 * x.OffensiveRebounds / (x.OffensiveRebounds + y.Rebounds) * (x.Fga - x.Fgm) +
           x.Turnovers;
  };
  return 0.5 * (side(a, b) + side(b, a));
}

double LeaguePossessions(const Counts& c) {
  return c.Fga + 0.4 * c.Fta - 1.07 * Rate(c.OffensiveRebounds, c.OffensiveRebounds + c.Rebounds) * (c.Fga - c.Fgm) +
         c.Turnovers;
}

// What a foul costs: the free throws it gives away, against the possession it ends.
double FoulCost(const Counts& c, double possessionValue) {
  if (c.Fouls == 0) return 0;
  return c.Ftm / c.Fouls - 0.44 * c.Fta / c.Fouls * possessionValue;
}

double AssistFactor(const Counts& c) {
  return 2.0 / 3.0 - Rate(0.5 * c.Assists / c.Fgm, Rate(2 * c.Fgm, c.Ftm));
}

// The real-season baseline: the era row's per-game team averages.
Baseline EraBaseline(const EraSeasonRecord& e) {
  Baseline b;
  if (e.Fgm <= 0) return b;
  const double misses = 0.5 * (double(e.Fta) - e.Ftm) + (double(e.Fga) - e.Fgm);
  // A row without rebounds stands the estimated misses in for them, 30 % of them offensive.
  const bool rebounds = e.Rebounds > 0;
  const Counts row{e.ThreesMade, e.Assists, e.Fgm, e.Fga, e.Ftm, e.Fta,
                   rebounds ? double(e.Rebounds) : misses, rebounds ? double(e.OffensiveRebounds) : 0.3 * misses,
                   e.Steals, e.Blocks, e.Turnovers, e.PersonalFouls};
  const double denominator = 0.44 * e.Fta + e.Turnovers + e.Fga - 0.3 * misses;
  if (denominator == 0) return b;
  // The era's averages are single floats, added in the order the ratings have always taken them:
  // in the order of PointsFrom some seasons' points differ in the last place.
  b.Points = static_cast<float>(2 * e.Fgm + e.Ftm + e.ThreesMade);
  b.AssistFactor = AssistFactor(row);
  b.PossessionValue = b.Points / denominator;
  b.DefensiveShare = rebounds ? (double(e.Rebounds) - e.OffensiveRebounds) / e.Rebounds : 0.7;
  b.FoulCost = FoulCost(row, b.PossessionValue);
  b.Possessions = LeaguePossessions(row);
  b.Average = Contribution(row, b, Rate(row.Assists, row.Fgm)) / 5;
  b.Valid = true;
  return b;
}

Baseline ReplayBaselineOf(const ReplayLeagueTotals& t) {
  Baseline b;
  if (t.Fgm == 0 || t.Ftm == 0 || t.Rebounds == 0) return b;
  const Counts sums{t.ThreesMade, t.Assists, t.Fgm, t.Fga, t.Ftm, t.Fta, t.Rebounds, t.OffensiveRebounds,
                    t.Steals, t.Blocks, t.Turnovers, t.PersonalFouls};
  const double denominator = 0.44 * t.Fta + t.Turnovers + t.Fga - t.OffensiveRebounds;
  if (denominator == 0) return b;
  b.Points = PointsFrom(t.Fgm, t.ThreesMade, t.Ftm);
  b.AssistFactor = AssistFactor(sums);
  b.PossessionValue = b.Points / denominator;
  b.DefensiveShare = (t.Rebounds - t.OffensiveRebounds) / t.Rebounds;
  b.FoulCost = FoulCost(sums, b.PossessionValue);
  if (t.Games > 0) {
    b.Possessions = LeaguePossessions(sums) / t.Games;
    b.Average = Contribution(sums, b, Rate(t.Assists, t.Fgm)) / t.Games / 5;
  }
  b.Valid = true;
  return b;
}

// One line's rating: per 48 minutes, corrected for pace, scaled to the league's average.
double RateLine(const StatLine& line, const Baseline& b, double teamPossessions, const TeamTotals& team) {
  if (!b.Valid || line.Minutes == 0 || line.Games == 0 || b.Average == 0) return 0;
  const double assistRatio = team.Fgm >= 1 ? team.Assists / team.Fgm : 0.58;
  const double u = Contribution(FromStatLine(line), b, assistRatio) / line.Minutes * 48;
  double pace = 1;
  if (teamPossessions > 0 && b.Possessions > 0) pace = rating::Clamp(b.Possessions / teamPossessions, 0.7, 1.3);
  return u * pace * (15 / b.Average);
}

}  // namespace

ReplayLeagueTotals SumReplayLeague(const std::vector<TeamRecord>& teamTable) {
  ReplayLeagueTotals t;
  const std::size_t last = std::min<std::size_t>(kLeagueTeamSlots, teamTable.empty() ? 0 : teamTable.size() - 1);
  for (std::size_t team = 1; team <= last; ++team) {
    const TeamRecord& r = teamTable[team];
    const int games = r.Wins + r.Losses;
    if (r.InLeague != 1 || games < 1) continue;
    const StatLine& s = r.Stats[0];
    t.Games += games;
    t.Fga += s.FieldGoalsAttempted;
    t.Fgm += s.FieldGoalsMade;
    t.ThreesMade += s.ThreesMade;
    t.Fta += s.FreeThrowsAttempted;
    t.Ftm += s.FreeThrowsMade;
    t.Rebounds += s.Rebounds;
    t.OffensiveRebounds += s.OffensiveRebounds;
    t.Assists += s.Assists;
    t.Steals += s.Steals;
    t.Blocks += s.Blocks;
    t.Turnovers += s.Turnovers;
    t.PersonalFouls += s.PersonalFouls;
    if (s.Rebounds == 0) {
      // A team that kept no rebounds: its misses stand in, 30 % of them offensive.
      const double estimated =
          RoundHalfEven(0.5 * (s.FreeThrowsAttempted - s.FreeThrowsMade) + (s.FieldGoalsAttempted - s.FieldGoalsMade));
      t.Rebounds += estimated;
      t.OffensiveRebounds += 0.3 * estimated;
    }
  }
  return t;
}

int PerSeasonYear(int seasonYear) {
  if (seasonYear < kEraFirstSeason) return kEraFirstSeason;
  if (seasonYear > kEraLastStoredSeason) return 2012;
  return seasonYear;
}

PlayerEfficiency::PlayerEfficiency(const League& league)
    : PlayerEfficiency(league.TeamTable, league.ProEraTable, league.CollegeEraTable) {}

PlayerEfficiency::PlayerEfficiency(const std::vector<TeamRecord>& teamTable, const EraTable& pro,
                                   const EraTable& college)
    : teams_(teamTable), pro_(pro), college_(college), replay_(ReplayBaselineOf(SumReplayLeague(teamTable))) {}

PerValues PlayerEfficiency::Rate(const PlayerRecord& p, std::string_view mode) const {
  PerValues out{};
  const bool roster = mode == kRosterPlayerMode;
  const bool database = mode == kDatabasePlayerMode;
  if (!roster && !database) return out;

  const EraSeasonRecord& era = EraRow(IsFortyMinutePlayer(p) ? college_ : pro_, PerSeasonYear(p.SeasonYear));
  const int team = p.TeamNumber;
  const bool leagueTeam = team >= 1 && team <= kLeagueTeamSlots && static_cast<std::size_t>(team) < teams_.size();

  // The team totals of each line: a league team's real block (line 1) and replay totals
  // (line 2); a database player on no league team brings his real block for both.
  TeamTotals own1, opp1, own2, opp2;
  if (leagueTeam) {
    own1 = FromRealTeamBlock(p, 0);
    opp1 = FromRealTeamBlock(p, 1);
    own2 = FromTeamLine(teams_[static_cast<std::size_t>(team)].Stats[0]);
    opp2 = FromTeamLine(teams_[static_cast<std::size_t>(team)].Stats[1]);
  } else if (database) {
    own1 = own2 = FromRealTeamBlock(p, 0);
    opp1 = opp2 = FromRealTeamBlock(p, 1);
  }

  double possessions1 = Possessions(own1, opp1);
  if (possessions1 > 0) possessions1 = rating::Rate(possessions1, era.Games);
  out[1] = RateLine(p.Stats[0], EraBaseline(era), possessions1, own1);

  double possessions2 = 0;
  if (leagueTeam) {
    const TeamRecord& r = teams_[static_cast<std::size_t>(team)];
    const int games = r.Wins + r.Losses;
    if (games > 0) {
      possessions2 = Possessions(own2, opp2);
      if (possessions2 > 0) possessions2 /= games;
    }
  }
  out[2] = RateLine(p.Stats[1], replay_, possessions2, own2);
  return out;
}

PerValues CalculatePlayerPer(Session& session, std::string_view mode, int side, int slot) {
  const PlayerRecord* p = SourcePlayer(session, mode, side, slot);
  if (!p) return {};
  return PlayerEfficiency(session.league).Rate(*p, mode);
}

}  // namespace zo
