// What the turnover and foul weights work out afresh when its inputs change (see
// engine/OutcomeFacts.h): the ball handler's facts, the two teams' facts and the five
// defenders' fouling rates. Out of the weights' own file: none of it runs on a play whose facts
// are kept.
#include "engine/OutcomeFacts.h"

#include <algorithm>
#include <string_view>

#include "engine/OutcomeBranches.h"
#include "engine/ResolutionCommon.h"

namespace zo::outcome_weights {

using namespace resolution;

namespace {

// League types and women's teams: the offense team's factor multiplies, the defense team's divides.
double LeagueTypeFactor(const TeamRecord& t, bool turnover, const Column& col) {
  if (t.TeamType == "A") {
    if (!turnover) return 0.9;
    return t.SeasonYear < 1970 ? 1.2 : t.SeasonYear <= 1972 ? 1.15 : 1.1;
  }
  if (t.TeamType == "C") return col.college;
  if (t.TeamType == "O") return col.other;
  return 1.0;
}

// Three stock defenses known for taking the ball away.
bool TakesTheBallAway(const TeamRecord& team) {
  if (team.TeamType != "P") return false;
  struct Named {
    std::string_view city;
    int season;
  };
  static constexpr Named kNamed[] = {{"New York", 1992}, {"Chicago", 1992}, {"Los Angeles L", 2009}};
  const std::string_view city = TrimView(team.City);
  for (const Named& n : kNamed)
    if (city == n.city && team.SeasonYear == n.season) return true;
  return false;
}

}  // namespace

HandlerWeightFacts WorkOutHandlerFacts(const Session& s, const PlayerRecord& h) {
  HandlerWeightFacts f;
  f.kept = true;
  const StatLine& r = Real(h);
  // How much he is used, per thousand.
  std::int32_t n = Round32(0.93 * (r.FieldGoalsAttempted - r.ThreesAttempted) + 0.99 * r.ThreesAttempted + r.Turnovers +
                           r.FreeThrowsAttempted);
  f.usageScale = n / 1000.0;
  // His share of three-point attempts.
  f.threeShare = r.ThreesAttempted / (r.FieldGoalsAttempted + 1.0);

  // Rebounders draw fewer fouls, except in eras with many misses.
  const int year = std::max<int>(h.SeasonYear, 1946);
  double q = 0.07;
  if (!IsCollege(h)) {
    const EraSeasonRecord& pro = EraRow(s.league.ProEraTable, year);
    q = 0.07 - ((pro.Fga - pro.Fgm) - 45.3) * 0.005;
    if (q < -0.03) q = 0.01;
  }
  f.reboundStep = q;

  // Heavy three-point shooters draw a few more.
  const EraSeasonRecord& own = EraOf(s, h, year);
  double eraShare = own.ThreesAttempted / (own.Fga + 0.1);
  double share = r.ThreesAttempted / (r.FieldGoalsAttempted + 0.1);
  if (eraShare > 0.1 && share > 0.1) f.threeSteps = static_cast<std::uint8_t>((eraShare + 0.1 < share) + (eraShare + 0.15 < share));

  // Good free-throw shooters draw fewer fouls.
  double ft = r.FreeThrowsMade / (r.FreeThrowsAttempted + 0.1);
  double eraFt = own.Ftm / (own.Fta + 0.1);
  if (eraFt * 0.7 > ft) ft = eraFt * 0.7;
  for (int k = 1; k <= 5; ++k)
    if (ft > eraFt + 0.071 + 0.2 * k) ++f.freeThrowSteps;

  // Older seasons drew fewer fouls.
  if (h.SeasonYear <= 1960) f.foulSeasonFactor = 0.8;
  else if (h.SeasonYear <= 1969) f.foulSeasonFactor = 0.86;
  else if (h.SeasonYear <= 1973) f.foulSeasonFactor = 0.91;
  else if (h.SeasonYear <= 1979) f.foulSeasonFactor = 0.96;
  return f;
}

[[gnu::noinline]] const TeamPairFacts& WorkOutTeamFacts(Session& s, TeamPairFacts& kept) {
  TeamPairFacts f;
  f.kept = true;
  f.teams = {s.SideTeams[0], s.SideTeams[1], s.SideTeams[2]};
  const TeamRecord& t1 = SideTeam(s, 1);
  const TeamRecord& t2 = SideTeam(s, 2);
  f.bothDraftTeams = IsDraftTeam(t1) && IsDraftTeam(t2);
  f.bothCollege = t1.TeamType == "C" && t2.TeamType == "C";
  f.bothOther = t1.TeamType == "O" && t2.TeamType == "O";
  const bool proSeason = t1.TeamType == "P" && t2.TeamType == "P" && t1.SeasonYear == t2.SeasonYear;
  const double cs = ConferenceStrength(s, t1.SeasonYear);
  f.proSeason = proSeason;
  f.hawaiiCourt = TrimmedEquals(TeamOf(s, 13).City, "Hawaii");
  for (int side = 0; side <= 2; ++side) {
    const std::size_t k = static_cast<std::size_t>(side);
    const TeamRecord& team = SideTeam(s, side);
    f.historicalDefense[k] = IsHistoricalDefense(s, side);
    f.turnoverLeagueType[k] = LeagueTypeFactor(team, true, kTurnoverColumn);
    f.foulLeagueType[k] = LeagueTypeFactor(team, false, kFoulColumn);
    f.draftTeam[k] = IsDraftTeam(team);
    f.women[k] = team.Sex == "W";
    f.otherOrCollege[k] = team.TeamType == "O" || team.TeamType == "C";
    f.secondLeague[k] = team.TeamType == "A";
    f.ballHawks[k] = TakesTheBallAway(team);
    if (proSeason) {
      switch (ConferenceOf(s, side)) {
        case 1: f.conferenceEdge[k] = cs - 0.5; break;
        case 2: f.conferenceEdge[k] = 1 - cs - 0.5; break;
        default: break;
      }
      f.conferenceShift[k] = f.conferenceEdge[k] * 10;
    }
  }
  kept = f;
  return kept;
}

DefenderFoulRates DefenderFoulRatesOf(const Session& s, int defense) {
  DefenderFoulRates r;
  for (int p = 1; p <= 5; ++p) {
    const std::size_t at = static_cast<std::size_t>(p - 1);
    int slot = OnCourt(s, defense, p);
    r.slots[at] = static_cast<std::int16_t>(slot);
    if (slot <= 0) continue;
    const PlayerRecord& d = SidePlayer(s, defense, PlayerSlot(slot));
    if (d.SeasonYear <= 0) continue;
    r.counted[at] = true;
    r.expected += EraOf(s, d, d.SeasonYear).PersonalFouls / (IsCollege(d) ? 202.5 : 242.5);
    r.rates[at] = Real(d).PersonalFouls / (Real(d).Minutes + 1.0);
  }
  return r;
}

}  // namespace zo::outcome_weights
