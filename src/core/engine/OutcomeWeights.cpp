#include "engine/OutcomeWeights.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/OutcomeBranches.h"
#include "engine/OutcomeFacts.h"
#include "engine/PlayCaches.h"
#include "engine/ResolutionCommon.h"

namespace zo {

using namespace resolution;
using namespace outcome_weights;

namespace {

using Weight = std::int16_t;

void Times(Weight& w, double f) { w = Round16(w * f); }
void Divide(Weight& w, double f) { w = Round16(w / f); }

// ---- rules the turnover and foul weights share ----
// Inline, each into both weights: a call that takes the play's people by reference makes the
// weight keep every one of them in memory, and costs more instructions than the copies save.

// His era row's averages of the play's era season, looked up again only for another season.
inline const HandlerWeightFacts& KeptEraAverages(PlayPeople& c, HandlerWeightFacts& facts) {
  if (facts.eraRowSeason != c.play.EraSeason) [[unlikely]] {
    const EraSeasonRecord& row = EraOf(c.s, c.handler, c.play.EraSeason);
    facts.eraTurnovers = row.Turnovers;
    facts.eraPersonalFouls = row.PersonalFouls;
    facts.eraRowSeason = c.play.EraSeason;
  }
  return facts;
}

// Re-expresses the weight from the ball handler's era (`eraAverage`, his era row's average of
// `field`) in the game's era.
inline void EraStep(PlayPeople& c, Weight& w, float eraAverage, float EraSeasonRecord::*field, double GameSide::*mean) {
  PlayState& play = c.play;
  play.LeagueAverageTarget = (c.g.Side(1).*mean + c.g.Side(2).*mean) / 2;
  play.EraAverageRatio = eraAverage;
  int reference = 0;
  switch (c.rules.GameEra) {
    case 1: case 6: reference = 1995; break;
    case 2: reference = 1955; break;
    case 3: reference = 1965; break;
    case 4: reference = 1975; break;
    case 5: reference = 1985; break;
    case 7: reference = 2005; break;
    default: break;
  }
  if (reference != 0) play.LeagueAverageTarget = EraRow(EraTableOf(c.s, c.handler), reference).*field;
  // A season without this average leaves the weight as it is.
  if (play.EraAverageRatio != 0) w = Round16(play.LeagueAverageTarget / play.EraAverageRatio * w);
}

// Two players of different seasons on the court at once.
inline void SeasonPair(PlayPeople& c, Weight& w, double f) {
  if (c.g.EstimateMode != 0) return;
  int p = c.rng.RandomNumber(5);
  int q = c.rng.RandomNumber(5);
  const PlayerRecord& a = SidePlayer(c.s, c.off, PlayerSlot(OnCourt(c.s, c.off, p)));
  const PlayerRecord& b = SidePlayer(c.s, c.off, PlayerSlot(OnCourt(c.s, c.off, q)));
  if (a.SeasonYear != b.SeasonYear) Times(w, f);
}

// The usage-over levels of the ball handler and his defender.
inline void UsageLevels(PlayPeople& c, Weight& w, double a, double d) {
  int level = c.play.BallHandlerUsageLevel;
  if (level >= 1) Times(w, 1 + a * std::pow(level, 1.5));
  level = c.play.DefenderUsageLevel;
  if (level >= 1) Times(w, 1 + d * std::pow(level, 1.5));
}

// Fatigue of the ball handler and his defender.
inline void Fatigue(PlayPeople& c, Weight& w, double a, double d) {
  if (c.rules.FatiguePenalties != 1) return;
  int e = c.handlerGame.PlayerEnergy;
  if (e <= 79) Times(w, 1 + a * (80 - e));
  e = c.defenderGame.PlayerEnergy;
  if (e <= 79) Times(w, 1 + d * (80 - e));
}

// Whole-number steps with the sides' out-of-position flags.
inline void OutOfPosition(PlayPeople& c, Weight& w, int sOff, int sDef) {
  w = Whole16(w + sOff * static_cast<long long>(c.offSide.OutOfPositionFlags * w) * 2);
  w = Whole16(w + sDef * static_cast<long long>(c.defSide.OutOfPositionFlags * w) * 2);
}

}  // namespace

namespace {

// The kept facts of the player in `slot` of `side`: they come from his record (his real
// season) and the era tables, which do not change within a game.
inline HandlerWeightFacts& KeptHandlerFacts(Session& s, int side, int slot, const PlayerRecord& h) {
  auto& bySide = s.game.Caches.Get().handlerWeightFacts;
  const std::size_t at = static_cast<std::size_t>(slot);
  if (side != 1 && side != 2) return bySide[0][at] = WorkOutHandlerFacts(s, h);  // not kept
  HandlerWeightFacts& kept = bySide[static_cast<std::size_t>(side)][at];
  if (!kept.kept) kept = WorkOutHandlerFacts(s, h);
  return kept;
}

}  // namespace

const HandlerWeightFacts& HandlerFacts(Session& s, int side, int slot) {
  const int at = PlayerSlot(slot);
  return KeptHandlerFacts(s, side, at, SidePlayer(s, side, at));
}

namespace {

// The turnover weight's first steps: his real turnovers and season with the game's field-goal
// goal, kept with the goal.
inline Weight TurnoverBase(const Game& g, const PlayerRecord& h, HandlerWeightFacts& facts) {
  if (facts.turnoverBaseGoal == g.FgaGoalFactor) [[likely]]
    return facts.turnoverBase;
  Weight w = Round16((g.FgaGoalFactor + 1) * Real(h).Turnovers / 2);
  Times(w, 0.8);
  if (h.SeasonYear <= 1990) Times(w, 1.06);
  else if (h.SeasonYear >= 2021) Times(w, 0.96);
  if (IsCollege(h)) {
    Times(w, 1.1);
    if (h.SeasonYear >= 2015) Times(w, 1.25);
  }
  facts.turnoverBaseGoal = g.FgaGoalFactor;
  facts.turnoverBase = w;
  return w;
}

// The foul weight's first steps: his real free throws, baskets and season with the lineups'
// fouls per free-throw attempt, kept with that rate.
inline Weight FoulBase(double perAttempt, const PlayerRecord& h, HandlerWeightFacts& facts) {
  if (facts.foulBasePerAttempt == perAttempt) [[likely]]
    return facts.foulBase;
  const StatLine& real = Real(h);
  Weight w = Round16(real.FreeThrowsAttempted * perAttempt);
  w = Round16(w - (real.FieldGoalsMade - real.ThreesMade) * 0.07);
  Times(w, 0.9);
  if (h.SeasonYear <= 1990) Times(w, 1.03);
  facts.foulBasePerAttempt = perAttempt;
  facts.foulBase = w;
  return w;
}

}  // namespace

namespace {

// The value of his shot mix.
inline double ShotMix(PlayPeople& c, double t, double cR, double cI, double cD, double cO, double fastbreakTerm) {
  const GamePlayer& h = c.handlerGame;
  double v = cR * h.OffensiveReboundShotShares + cI * h.InsideShotShares + cD * h.DriveShotShares +
             cO * h.OutsideShotShares + fastbreakTerm;
  v = (1 - t) * v;
  return v - 40 * t;
}

// His shooting ratings against the average, weighted by his shot mix.
inline void RatingTerms(PlayPeople& c, Weight& a, double t, double k) {
  const GamePlayer& h = c.handlerGame;
  const PlayerRecord& p = c.handler;
  a = Round16(a - (1 - t) * h.InsideShotShares * (p.InsideRating - 5.7) * k);
  a = Round16(a - (1 - t) * h.OutsideShotShares * (p.OutsideRating - 5.5) * k);
  a = Round16(a - (1 - t) * h.DriveShotShares * (p.DriveRating - 5) * k);
  a = Round16(a - (p.ThreeRating - 5.5) * t * k);
}

const TeamPairFacts& KeptTeamFacts(Session& s);

// Pulls the weight towards the ball handler's real rate when his replay rate runs off.
void RealRateDraw(PlayPeople& c, Weight& w, double x) {
  if (KeptTeamFacts(c.s).draftTeam[static_cast<std::size_t>(c.off)]) {
    float r = c.rng.Next();
    if (1.05 + 0.15 * r < x) return Times(w, 0.9);
    r = c.rng.Next();
    if (0.95 - 0.15 * r > x) Times(w, 1.1);
    return;
  }
  float r = c.rng.Next();
  if (1 + 0.15 * r < x) return Times(w, 0.8);
  r = c.rng.Next();
  if (1 + 0.07 * r < x) return Times(w, 0.9);
  r = c.rng.Next();
  if (1 - 0.15 * r > x) return Times(w, 1.2);
  r = c.rng.Next();
  if (1 - 0.07 * r > x) Times(w, 1.1);
}

// A league game of the blended era fits the weight to the era and to the real rate.
inline void LeagueGameFit(PlayPeople& c, Weight& w, double factor, std::int16_t StatLine::*stat) {
  if (!(c.g.GameMode == "L" && c.g.EstimateMode == 0 && c.rules.GameEra == 0 && c.g.MixedSeasonLeague == 0)) return;
  Times(w, factor);
  const StatLine& real = Real(c.handler);
  const StatLine& replay = Replay(c.handler);
  if (replay.FieldGoalsAttempted > 10 && replay.*stat > 10 && real.FieldGoalsAttempted > 50 && real.*stat > 10) {
    double realRate = static_cast<double>(real.*stat) / real.FieldGoalsAttempted;
    double replayRate = static_cast<double>(replay.*stat) / replay.FieldGoalsAttempted;
    RealRateDraw(c, w, replayRate / realRate);
  }
}

// Never below a hundredth of the shot weight.
void Floor(PlayPeople& c, Weight& w) {
  if (c.play.ShotWeight * 0.01 > w) w = Round16(c.play.ShotWeight * 0.01);
}

// The play kinds the weights tell apart, named once a weight: each step then tests a number
// instead of comparing the kind's text again. The four shot kinds come first, in the order of
// the help table's columns.
enum class Kind : std::uint8_t { kDrive, kInside, kOutside, kThree, kOffensiveRebound, kFastbreak, kOther };
// Told by the length first: one jump to the one or two texts a kind of that length can be.
[[gnu::always_inline]] inline Kind KindOf(const GameCode& kind) {
  switch (kind.size()) {
    case 5: return kind == "THREE" ? Kind::kThree : kind == "DRIVE" ? Kind::kDrive : Kind::kOther;
    case 6: return kind == "INSIDE" ? Kind::kInside : kind == "OFFREB" ? Kind::kOffensiveRebound : Kind::kOther;
    case 7: return kind == "OUTSIDE" ? Kind::kOutside : Kind::kOther;
    case 9: return kind == "FASTBREAK" ? Kind::kFastbreak : Kind::kOther;
    default: return Kind::kOther;
  }
}
bool IsShotPlay(Kind kind) { return kind <= Kind::kThree; }

// The ball handler takes a shot he was not set up for.
inline void ShotKindMismatch(PlayPeople& c, Weight& w, const Column& col, Kind kind) {
  int preferred = c.handlerGame.PreferredShotKinds;
  if (kind == Kind::kInside) {
    if (preferred == 2) Times(w, col.insideOutside);
    else if (preferred == 3) Times(w, col.insideThree);
  } else if (kind == Kind::kOutside) {
    if (preferred == 1 || preferred == 3) Times(w, col.outside);
  } else if (kind == Kind::kThree) {
    if (preferred == 1) Times(w, col.threeInside);
    else if (preferred == 2) Times(w, col.threeOutside);
  }
}

// Home court.
inline void NeutralCourtStep(PlayPeople& c, Weight& w, const Column& col) {
  if (c.g.NeutralCourt) return;
  if (c.off == 1) Times(w, col.neutralVisitor);
  else if (c.off == 2) Times(w, col.neutralHome);
}

}  // namespace

namespace {

const TeamPairFacts& KeptTeamFacts(Session& s) {
  TeamPairFacts& kept = s.game.Caches.Get().teamPairFacts;
  // Tested together, one branch: the facts are nearly always kept.
  const bool same = kept.kept & (kept.teams[0] == s.SideTeams[0]) & (kept.teams[1] == s.SideTeams[1]) &
                    (kept.teams[2] == s.SideTeams[2]);
  if (same) [[likely]]
    return kept;
  return WorkOutTeamFacts(s, kept);
}

}  // namespace

const TeamPairFacts& TeamFactsOf(Session& s) { return KeptTeamFacts(s); }

namespace {

// The kept team facts of the offense and the defense.
struct SideFacts {
  const TeamPairFacts& teams;
  std::size_t off, def;
};
inline SideFacts SideFactsOf(PlayPeople& c) {
  return {KeptTeamFacts(c.s), static_cast<std::size_t>(c.off), static_cast<std::size_t>(c.def)};
}

inline void LeagueTypes(const SideFacts& t, Weight& w, bool turnover) {
  const auto& factors = turnover ? t.teams.turnoverLeagueType : t.teams.foulLeagueType;
  if (double f = factors[t.off]; f != 1.0) Times(w, f);
  if (double f = factors[t.def]; f != 1.0) Divide(w, f);
}
inline void SexStep(const SideFacts& t, Weight& w, const Column& col) {
  if (t.teams.women[t.off]) Times(w, col.women);
  if (t.teams.women[t.def]) Divide(w, col.women);
}

}  // namespace

namespace {
inline double DefenderFouling(Session& s, int defense, int onBallSlot) {
  const bool manToMan = s.game.Side(defense).DefenseTypes == 0;
  DefenderFoulRates fresh;
  const DefenderFoulRates* rates = &fresh;
  if (defense == 1 || defense == 2) {
    // Kept with the five: nothing else they are made of changes within a game.
    PlayCaches& caches = s.game.Caches.Get();
    const std::size_t k = static_cast<std::size_t>(defense);
    DefenderFoulRates& kept = caches.defenderFoulRates[k];
    bool same = caches.defenderFoulRatesKept[k];
    for (int p = 1; p <= 5 && same; ++p) same = kept.slots[static_cast<std::size_t>(p - 1)] == OnCourt(s, defense, p);
    if (!same) [[unlikely]] {
      kept = DefenderFoulRatesOf(s, defense);
      caches.defenderFoulRatesKept[k] = true;
    }
    rates = &kept;
  } else {
    fresh = DefenderFoulRatesOf(s, defense);
  }
  // Each defender's rate weighed by the defense and by whether he guards the ball, looked up
  // rather than tested: a position without a player of a season keeps a rate of 0 and adds
  // nothing.
  static constexpr double kWeight[2][2] = {{0.95, 1.2}, {0.9, 1.4}};  // [man-to-man][on the ball]
  const auto& weight = kWeight[manToMan ? 1 : 0];
  double committed = 0;
  for (std::size_t at = 0; at < 5; ++at) committed += rates->rates[at] * weight[rates->slots[at] == onBallSlot ? 1 : 0];
  // No defender to measure leaves the weight as it is.
  return rates->expected != 0 ? committed / rates->expected : 1.0;
}
}  // namespace

double DefenderFoulingFactor(Session& s, int defense, int onBallSlot) { return DefenderFouling(s, defense, onBallSlot); }


void FindShotWeight(Session& s) {
  PlayPeople c(s);
  PlayState& play = c.play;
  const StatLine& real = Real(c.handler);

  Weight w = real.FieldGoalsAttempted;
  Times(w, 1.005);
  if (IsCollege(c.handler)) Times(w, 0.97);

  // The attempts of his era against the game's.
  play.EraAverageRatio = EraOf(s, c.handler, play.EraSeason).Fga;
  play.LeagueAverageTarget = (s.game.Side(1).SideEraFieldGoalAttempts + s.game.Side(2).SideEraFieldGoalAttempts) / 2;
  if (play.EraAverageRatio != 0) w = Round16(play.LeagueAverageTarget / play.EraAverageRatio * w);
  if (w < 10) w = 10;

  const SideFacts teams = SideFactsOf(c);
  if (teams.teams.bothDraftTeams) Times(w, 1.05);

  // The offense rating of the five on court, only for a busy shooter.
  double r = c.offSide.TeamOffenseRatings;
  double x = 0;
  if (r < 240) x = (r - 240) * 0.4;
  if (r > 260) x = (r - 260) * 0.4;
  if ((r < 240 || r > 260) && !teams.teams.draftTeam[teams.off]) x = (x + 3) / 4;
  x = std::clamp(x, -30.0, 30.0);
  if (w > 300) w = Round16(w + x);

  // Blowouts: the leader shoots less, the trailer more.
  int margin = std::abs(s.game.Side(1).GameScores - s.game.Side(2).GameScores);
  int b = c.rng.RandomNumber(10);
  int cc = c.rng.RandomNumber(3);
  if (s.game.EstimateMode == 0 && margin >= 15 && (margin >= (7 + cc) * s.game.Period || margin >= 15 + b))
    Times(w, c.offSide.GameScores > c.defSide.GameScores ? 0.95 : 1.05);

  // The focus of a recent timeout.
  if (s.game.TimeoutFocusTime >= 1) {
    const std::string& of = c.offSide.TimeoutFocuses;
    if (of != "None" && !of.empty()) Times(w, of == "Offense" ? 1.05 : 0.95);
    const std::string& df = c.defSide.TimeoutFocuses;
    if (df != "None" && !df.empty() && df != "Pressure") Times(w, df == "Defense" ? 0.95 : 1.05);
  }
  play.ShotWeight = w;
}

void FindTurnoverWeight(Session& s) {
  PlayPeople c(s);
  PlayState& play = c.play;
  Game& g = s.game;
  const RulesRecord& rules = c.rules;
  const PlayerRecord& h = c.handler;
  const Kind kind = KindOf(g.PlayKind);
  const SideFacts teams = SideFactsOf(c);
  const TeamPairFacts& pair = teams.teams;
  HandlerWeightFacts& facts = KeptHandlerFacts(s, c.off, c.handlerSlot, c.handler);

  Weight w = TurnoverBase(g, h, facts);

  // Late in the game, on one play in five and throughout the last period.
  int a = c.rng.RandomNumber(5);
  if (g.EstimateMode == 0 && (a == 1 || g.Period == rules.PeriodsPerGame)) {
    if (c.offTeam.Wins + c.offTeam.Losses >= 5) w = Round16((1 - c.offSide.SideScoringMargins * 0.003) * w);
    int m = c.offSide.GameScores - c.defSide.GameScores;
    int upper = c.rng.RandomNumber(10);
    if (m <= 15 + upper) {
      int lower = c.rng.RandomNumber(10);
      if (m >= -15 - lower) {
        int ahead = c.rng.RandomNumber(6);
        if (m >= 3 + ahead) {
          Times(w, 1.25);
        } else {
          int behind = c.rng.RandomNumber(6);
          if (m <= -3 - behind) Times(w, 0.75);
        }
      }
    }
    // What a player is paid against his team's record.
    if (rules.GameEra == 0 && g.MixedSeasonLeague == 0 && !pair.draftTeam[1] && !pair.draftTeam[2]) {
      for (int side : {c.off, c.def}) {
        const TeamRecord& team = SideTeam(s, side);
        int games = team.Wins + team.Losses;
        int q = c.rng.RandomNumber(5);
        double winPct = g.Side(side).SideWinPercentages;
        if (winPct > 0 && games >= 5 + q) {
          int p = c.rng.RandomNumber(5);
          const PlayerRecord& player = SidePlayer(s, side, PlayerSlot(OnCourt(s, side, p)));
          double u = std::min(player.Salary / (Real(player).Minutes + 1.0) / 6.5, 0.9);
          double f = std::clamp(std::pow(u / winPct, 1.1), 0.95, 1.05);
          if (side == c.off) Times(w, f);
          else Divide(w, f);
        }
      }
    }
  }

  if (h.SeasonYear <= 1954) Times(w, 1.05);

  // The defense's turnover forcing: the five on court, then the man on the ball.
  double force = c.defSide.TeamForceTurnoverRatings;
  w = Round16(force / 26 * w);
  double base = std::max(force / 5, 1.0);
  double spread = c.defSide.DefenseTypes == 0 ? 4.2 : 6.2;
  w = Round16(w * (c.defender.ForceTurnoverRating + spread) / (base + spread));

  SeasonPair(c, w, 1.1);
  if (w < 1) w = 1;
  UsageLevels(c, w, 0.08, -0.06);

  ResolutionTallies& tallies = g.ResolutionCalibration;
  tallies.TeamTurnoverDefenseCount += 1;
  tallies.TeamTurnoverDefenseTotal += c.defSide.TeamForceTurnoverRatings;

  // College and other teams whose five come from different seasons.
  if (pair.otherOrCollege[teams.off]) {
    int first = SidePlayer(s, c.off, PlayerSlot(OnCourt(s, c.off, 1))).SeasonYear;
    bool mixed = false;
    for (int p = 2; p <= 5; ++p)
      if (SidePlayer(s, c.off, PlayerSlot(OnCourt(s, c.off, p))).SeasonYear != first) mixed = true;
    if (mixed) {
      Times(w, 1.4);
      if (s.league.Structure.LeagueTeamCount > 30) Times(w, 1.4);
    }
  }

  // The offense rating of the five on court.
  double r = c.offSide.TeamOffenseRatings;
  double f = 1;
  if (r < 240) f = 1 + (240 - r) * 0.0035;
  if (r > 260) f = 1 - (r - 260) * 0.0035;
  if ((r < 240 || r > 260) && !pair.draftTeam[teams.off]) f = (f + 3) / 4;
  Times(w, std::clamp(f, 0.7, 1.3));

  if (pair.bothDraftTeams) {
    Times(w, 1.03);
    if (s.league.Structure.LeagueTeamCount <= 24) Times(w, 1.03);
    if (s.league.Structure.LeagueTeamCount <= 12) Times(w, 1.03);
  }

  ShotKindMismatch(c, w, kTurnoverColumn, kind);
  NeutralCourtStep(c, w, kTurnoverColumn);
  if (c.defSide.NoFoulsFlags == 1) Times(w, kTurnoverColumn.noFouls);
  if (c.defSide.StealFoulFlags == 1) Times(w, 1.2);
  LeagueTypes(teams, w, true);
  SexStep(teams, w, kTurnoverColumn);

  if (rules.AlternateReality == 1) {
    w = Round16((h.AlternateRealityFactors[2] + 20) / 30.0 * w);
    w = Round16((c.defender.AlternateRealityFactors[1] + 20) / 30.0 * w);
  }

  // Strength of schedule between college or other teams.
  if (pair.bothOther || pair.bothCollege) {
    int d = c.offSide.SideScheduleStrengths - c.defSide.SideScheduleStrengths;
    static constexpr double kStronger[] = {1.0, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7, 0.65};  // d = 0..7
    static constexpr double kWeaker[] = {1.0, 1.05, 1.05, 1.15, 1.2, 1.25, 1.3, 1.35};   // d = 0..-7
    if (d > 0) Times(w, kStronger[std::min(d, 7)]);
    else if (d < 0) Times(w, kWeaker[std::min(-d, 7)]);
  }

  int available = c.defSide.AvailablePlayerCounts;
  if (available <= 2) Times(w, 0.2);
  else if (available <= 5) Times(w, 0.5);
  else if (available == 6) Times(w, 0.9);

  if (g.TimeoutFocusTime >= 1) {
    const std::string& of = c.offSide.TimeoutFocuses;
    if (of != "None" && !of.empty()) Times(w, of == "Offense" ? 0.95 : 1.05);
    const std::string& df = c.defSide.TimeoutFocuses;
    if (df != "None" && !df.empty()) Times(w, df == "Pressure" ? 1.15 : df == "Defense" ? 1.05 : 0.95);
  }

  EraStep(c, w, KeptEraAverages(c, facts).eraTurnovers, &EraSeasonRecord::Turnovers, &GameSide::SideEraTurnovers);
  if (c.offTeam.SeasonYear < 1973 && c.defTeam.SeasonYear > 1973) Times(w, 0.85);
  if (w < 5) w = 5;
  Fatigue(c, w, 0.007, -0.007);
  OutOfPosition(c, w, +1, -1);

  // The adjustment for coverage, defense, pace, ratings and shot mix, scaled by his usage.
  Weight adj = 0;
  double scale = facts.usageScale;
  if (IsShotPlay(kind)) {
    switch (play.DefenderCoverage) {
      case 1: adj = -60; break;
      case 2: adj = -30; break;
      case 4: adj = 30; break;
      case 5: adj = 60; break;
      default: break;
    }
    int type = c.defSide.DefenseTypes;
    if (type >= 1 && type <= 3) {
      adj = Whole16(adj - 20);
      if (type == 2 && kind == Kind::kInside) adj = Whole16(adj - 40);
    }
    // Help by play kind: DRIVE, INSIDE, OUTSIDE, THREE.
    static constexpr int kHelp[5][4] = {
        {0, 0, 0, 0}, {30, 60, -40, -80}, {-40, -80, 30, 60}, {40, 80, -60, -120}, {-60, -120, 40, 80}};
    int help = c.defSide.HelpDefenses;
    if (help >= 1 && help <= 4) adj = Whole16(adj + kHelp[help][static_cast<int>(kind)]);
    static constexpr int kPressure[] = {0, 70, 40, 70, 100};
    int pressure = c.defSide.DefensePressures;
    if (pressure >= 1 && pressure <= 4) adj = Whole16(adj + kPressure[pressure]);
    if (c.defenderGame.SafeDefenseFlags == 1) adj = Whole16(adj - 100);
    static constexpr int kPace[] = {100, 40, 0, 40, 100, 0, 20};
    int pace = c.offSide.OffensePaces;
    if (pace >= 0 && pace <= 6) adj = Whole16(adj + kPace[pace]);
    if (play.UsePlayNow == 1) adj = Whole16(adj + 20);
  }
  double t = facts.threeShare;
  RatingTerms(c, adj, t, 1.5);
  int lead = play.FastbreakAttackers - play.FastbreakDefenders;
  double kindValue = 0;
  if (play.ShotRange == "THREE") {
    kindValue = -40;
  } else if (kind == Kind::kFastbreak) {
    static constexpr double kBreak[] = {0.1, -0.3, -0.7, -0.8, -0.9};
    if (lead >= 0 && lead <= 4) kindValue = kBreak[lead] * w;
  } else {
    static constexpr double kByKind[] = {35, 50, -50, 0, 45, 0, 0};  // in the kinds' order
    kindValue = kByKind[static_cast<int>(kind)];
  }
  double mix = ShotMix(c, t, 45, 50, 35, -50, -5 * lead * c.handlerGame.FastbreakShotShares);
  adj = Round16(adj + kindValue);
  adj = Round16(adj - mix);

  // The stronger conference (a shift of 0 leaves the whole number as it is).
  adj = Round16(adj - pair.conferenceShift[teams.off]);
  adj = Round16(adj + pair.conferenceShift[teams.def]);

  if (pair.ballHawks[teams.def]) Times(w, 1.05);
  adj = Round16(adj * scale);
  w = Whole16(w + adj);

  if (g.ForcedPlayerPosition >= 1 && g.ForcedPlayerPosition != play.BallHandlerPosition) Times(w, 1.2);
  LeagueGameFit(c, w, g.EraTurnoverFactor, &StatLine::Turnovers);
  Floor(c, w);
  play.TurnoverWeight = w;
}

void FindFoulWeight(Session& s) {
  PlayPeople c(s);
  PlayState& play = c.play;
  Game& g = s.game;
  const RulesRecord& rules = c.rules;
  const PlayerRecord& h = c.handler;
  const StatLine& real = Real(h);
  const Kind kind = KindOf(g.PlayKind);
  const bool defenderInFoulTrouble =
      rules.FoulOutLimit != 0 && ThisGame(c.defender).PersonalFouls + 1 >= rules.FoulOutLimit;

  // The era's personal fouls per free-throw attempt.
  double fouls = g.Side(1).SideEraPersonalFouls + g.Side(2).SideEraPersonalFouls;
  double attempts = g.Side(1).SideEraFreeThrowAttempts + g.Side(2).SideEraFreeThrowAttempts;
  double perAttempt = attempts != 0 ? fouls / attempts : 1.0;
  HandlerWeightFacts& facts = KeptHandlerFacts(s, c.off, c.handlerSlot, c.handler);
  double t = facts.threeShare;

  Weight w = FoulBase(perAttempt, h, facts);
  if (defenderInFoulTrouble) Times(w, 0.95);

  // A driver who lives at the line.
  int minutesDraw = c.rng.RandomNumber(1000);
  if ((kind == Kind::kDrive || kind == Kind::kInside) && real.Minutes > 1000 + minutesDraw) {
    float r = c.rng.Next();
    if (0.25 + 0.15 * r < real.FreeThrowsAttempted / (real.Minutes + 1.0)) Times(w, 2.5);
  }

  Times(w, facts.foulSeasonFactor);  // a factor of 1 leaves the whole number as it is

  if (h.FastbreakRating == 10 && h.DriveRating == 10) {
    Times(w, 0.9);
    if (h.PassingRating == 10) Times(w, 0.9);
  }
  const SideFacts teams = SideFactsOf(c);
  if (teams.teams.secondLeague[teams.off] && h.SeasonYear == 1972) Times(w, 0.8);
  LeagueTypes(teams, w, false);
  SexStep(teams, w, kFoulColumn);
  SeasonPair(c, w, 0.9);

  // Rebounders draw fewer fouls, except in eras with many misses.
  w = Round16(w - real.Rebounds * facts.reboundStep);

  UsageLevels(c, w, -0.06, 0.08);

  // Three-point shooters draw fewer fouls, heavy ones a few more.
  if (rules.ThreePointShot == 1 && real.ThreesAttempted >= 10) {
    Times(w, 0.95);
    for (int k = 0; k < facts.threeSteps; ++k) Times(w, 1.1);
  }

  // Good free-throw shooters draw fewer fouls.
  for (int k = 0; k < facts.freeThrowSteps; ++k) Times(w, 0.99);

  if (IsCollege(h)) Times(w, 1.01);
  if (rules.PeriodsPerGame == 4) Times(w, g.Period == 1 ? 0.91 : 1.03);
  if (teams.teams.bothDraftTeams) Times(w, 0.95);
  EraStep(c, w, KeptEraAverages(c, facts).eraPersonalFouls, &EraSeasonRecord::PersonalFouls,
          &GameSide::SideEraPersonalFouls);
  if (IsCollege(h)) {
    Times(w, 1.2);
    if (h.SeasonYear >= 2015) Times(w, 1.1);
  }
  if (teams.teams.draftTeam[teams.off]) Times(w, 0.9);

  // The defense's team fouls: each limit past gives its factor, each one short of it 1.02 (a
  // factor picked, not a branch).
  int teamFouls = c.defSide.TeamFouls;
  static constexpr struct { int limit; double factors[2]; } kTeamFoulSteps[] = {
      {5, {1.02, 0.7}}, {7, {1.02, 0.4}}, {9, {1.02, 0.2}}};
  for (const auto& step : kTeamFoulSteps) {
    const int r = c.rng.RandomNumber(3);
    Times(w, step.factors[teamFouls > step.limit + r ? 1 : 0]);
  }

  // Late in the game the margin decides how hard the defense plays.
  if (g.Period >= rules.PeriodsPerGame) {
    int d = std::abs(c.defSide.GameScores - c.offSide.GameScores);
    if (d > 25) Times(w, 0.3);
    else if (d >= 21) Times(w, 0.5);
    else if (d >= 16) Times(w, 0.7);
    else if (d >= 11) Times(w, 0.9);
    else Times(w, 1.05);
  }

  ShotKindMismatch(c, w, kFoulColumn, kind);
  NeutralCourtStep(c, w, kFoulColumn);
  if (c.defSide.NoFoulsFlags == 1) Times(w, kFoulColumn.noFouls);

  if (g.Period == rules.PeriodsPerGame) {
    int d = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
    if (d > 25 && g.GameClock < 1200) Times(w, 0.5);
    if (d > 20 && g.GameClock < 900) Times(w, 0.5);
    if (d > 15 && g.GameClock < 600) Times(w, 0.5);
    if (d > 10 && g.GameClock < 200) Times(w, 0.5);
  }

  Times(w, DefenderFouling(s, c.def, c.defenderSlot));

  Fatigue(c, w, -0.005, 0.005);
  OutOfPosition(c, w, -1, +1);

  // The adjustment for coverage, pressure and shot mix, scaled by his usage.
  Weight adj = 0;
  double scale = facts.usageScale;
  if (IsShotPlay(kind)) {
    switch (play.DefenderCoverage) {
      case 1: adj = -100; break;
      case 2: adj = -70; break;
      case 4: adj = 20; break;
      case 5: adj = 50; break;
      case 6: {
        adj = 900;
        int r = c.rng.RandomNumber(300);
        if (g.Period >= rules.PeriodsPerGame && g.GameClock < 50 + r) adj = 995;
        break;
      }
      default: break;
    }
    static constexpr int kPressure[] = {0, 60, 40, 80, 100};
    int pressure = c.defSide.DefensePressures;
    if (pressure >= 1 && pressure <= 4) adj = Whole16(adj + kPressure[pressure]);
    ResolutionTallies& tallies = g.ResolutionCalibration;
    tallies.FoulAdjustmentCount += 1;
    tallies.FoulAdjustmentTotal += adj;
    if (c.defenderGame.SafeDefenseFlags == 1) adj = Round16(adj * 0.3);
    if (defenderInFoulTrouble) adj = Whole16(adj - 50);
  }
  static constexpr double kByKind[] = {25, 30, -30, 0, 25, 0, 0};  // in the kinds' order
  const double kindValue = play.ShotRange == "THREE" ? -40 : kByKind[static_cast<int>(kind)];
  double mix = ShotMix(c, t, 25, 30, 25, -30, 0);
  adj = Round16(adj + kindValue);
  adj = Round16(adj - mix);
  RatingTerms(c, adj, t, 0.5);
  adj = Round16(adj * scale);
  w = Whole16(w + adj);

  Floor(c, w);
  if (rules.FoulOutLimit > 0 && g.EstimateMode == 0) {
    if (c.defSide.AvailablePlayerCounts <= 6) w = 0;
    else if (c.defSide.AvailablePlayerCounts == 7) Times(w, 0.3);
  }
  LeagueGameFit(c, w, g.EraFoulFactor, &StatLine::FreeThrowsAttempted);
  if (g.EstimateMode == 0 && g.GameClock < 30) w = 0;
  play.FoulWeight = w;
}

}  // namespace zo
