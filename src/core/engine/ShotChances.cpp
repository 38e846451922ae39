#include "engine/ShotChances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/OutcomeWeights.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"
#include "engine/RecorderStages.h"
#include "engine/ResolutionCommon.h"

namespace zo {

using namespace resolution;

namespace {

using Shot = PlayPeople;

// A whole rating raised to 1.7, as std::pow gives it: every shot's chance takes one, and the
// ratings run 0..10, so those are worked out once.
double RatingPower(int rating) {
  static const std::array<double, 11> kPowers = [] {
    std::array<double, 11> powers{};
    for (int k = 0; k <= 10; ++k) powers[static_cast<std::size_t>(k)] = std::pow(k, 1.7);
    return powers;
  }();
  return rating >= 0 && rating <= 10 ? kPowers[static_cast<std::size_t>(rating)] : std::pow(rating, 1.7);
}

// A one-letter code of a record (team type, sex, player type) compared without the library's
// general text comparison: the same answer as `code == "X"`.
bool Is(const std::string& code, char letter) { return code.size() == 1 && code[0] == letter; }

// ---- steps both chances share ----

// Tired shooters miss more, tired defenders let more in.
void Fatigue(Shot& c, std::int32_t& x) {
  if (c.rules.FatiguePenalties != 1) return;
  int e = c.handlerGame.PlayerEnergy;
  if (e <= 79) x = Round32((1 - (80 - e) * 0.002) * x);
  e = c.defenderGame.PlayerEnergy;
  if (e <= 79) x = Round32((1 + (80 - e) * 0.002) * x);
}

// A ball handler far from his positions loses half; the defense's flag gives half back.
void OutOfPosition(Shot& c, std::int32_t& x) {
  std::int32_t product = c.g.Side(c.off).OutOfPositionFlags * x;
  x = Round32(x - product / 2.0);
  product = c.g.Side(c.def).OutOfPositionFlags * x;
  x = Round32(product / 2.0 + x);
}

// The passing of the five on court against the team's usual passing.
void Passing(Shot& c, std::int32_t& x, bool draftLike) {
  const GameSide& side = c.g.Side(c.off);
  if (draftLike) x = Round32((side.OnCourtPassingRatings - 18) * 5.5 + x);
  else x = Round32((side.OnCourtPassingRatings - side.BaselinePassing) * 2 + x);
}

// Clutch and score, on one play in five and throughout the last period.
void ClutchAndScore(Shot& c, std::int32_t& x, double lead, double trail) {
  int a = c.rng.RandomNumber(5);
  if (!((a == 1 || c.g.Period == c.rules.PeriodsPerGame) && c.g.EstimateMode == 0)) return;
  if (c.offTeam.Wins + c.offTeam.Losses >= 5) x = Round32((1 + c.g.Side(c.off).SideScoringMargins * 0.002) * x);
  if (c.defTeam.Wins + c.defTeam.Losses >= 5) x = Round32((1 - c.g.Side(c.def).SideScoringMargins * 0.002) * x);
  int m = c.g.Side(c.off).GameScores - c.g.Side(c.def).GameScores;
  int upper = c.rng.RandomNumber(10);
  if (m > 15 + upper) return;
  int lower = c.rng.RandomNumber(10);
  if (m < -15 - lower) return;
  int ahead = c.rng.RandomNumber(6);
  if (m >= 3 + ahead) {
    x = Round32(x * lead);
    return;
  }
  int behind = c.rng.RandomNumber(6);
  if (m <= -3 - behind) x = Round32(x * trail);
}

// The usage-over level of one player: how far his replay season runs past his real one.
// `storedBeforePerGame`: the stored level replaces the found one before the per-game
// exemption instead of after it.
int UsageLevel(Shot& c, const PlayerRecord& p, const GamePlayer& gp, bool storedBeforePerGame) {
  const RulesRecord& r = c.rules;
  const StatLine& real = Real(p);
  const StatLine& replay = Replay(p);
  int level = 0;
  bool gamesExempt = (real.Games >= r.UsageExemptGames && r.UsageExemptGames != 0) || real.Games < 1;
  if (!gamesExempt) {
    double ratio = (replay.Games + 1) / static_cast<double>(real.Games);
    for (int k = 1; k <= 3; ++k)
      if (ratio > (r.UsagePenaltyGames[k - 1] + 100) / 100.0) level = k;
  }
  bool minutesExempt =
      (real.Minutes >= r.UsageExemptMinutes * 100 && r.UsageExemptMinutes != 0) || real.Minutes < 1;
  if (!minutesExempt) {
    double ratio = (gp.PlayingTimes / 600.0 + replay.Minutes) / real.Minutes;
    for (int k = 1; k <= 3; ++k)
      if (ratio > (r.UsagePenaltyMinutes[k - 1] + 100) / 100.0 && level < k) level = k;
  }
  if (storedBeforePerGame && !c.g.GameSessionOpen) level = gp.UsageOverLevels;
  if (r.UsageExemptMinutesPerGame >= 1) {
    double perGame = PerGame(replay.Minutes, replay.Games);
    if (perGame < r.UsageExemptMinutesPerGame) level = 0;
  }
  if (!storedBeforePerGame && !c.g.GameSessionOpen) level = gp.UsageOverLevels;
  return level;
}

// A shooter used past his real season tires of it; so does his defender.
void SeasonUsage(Shot& c, std::int32_t& x, bool twoPointShooter) {
  if (!(!c.g.GameSessionOpen || (c.g.GameMode != "E" && c.rules.UsagePenalties == 1))) return;

  c.play.ChanceShooterSlot = Whole16(c.handlerSlot);
  c.play.ChanceShooterSide = Whole16(c.off);
  int level = UsageLevel(c, c.handler, c.handlerGame, twoPointShooter);
  c.play.BallHandlerUsageLevel = Whole16(level);
  if (level > 0) x = Round32((1 - std::pow(level, 1.3) * 0.05) * x);

  c.play.ChanceShooterSlot = Whole16(c.defenderSlot);
  c.play.ChanceShooterSide = Whole16(c.def);
  level = UsageLevel(c, c.defender, c.defenderGame, false);
  c.play.DefenderUsageLevel = Whole16(level);
  if (level > 0) x = Round32((1 + std::pow(level, 1.3) * 0.05) * x);
}

// The defender is neither the man at the ball handler's spot nor listed there.
void DefenderOffSpot(Shot& c, std::int32_t& x, int bonus) {
  int pos = c.play.BallHandlerPosition;
  if (OnCourt(c.s, c.def, pos) != c.defenderSlot && c.defender.PrimaryPosition != pos &&
      c.defender.SecondaryPosition != pos && c.defender.SpotPosition != pos)
    x += bonus;
}

// The offense rating of the five on court outside its usual band.
void OffenseRating(Shot& c, std::int32_t& x, double factor, double limit) {
  double r = c.g.Side(c.off).TeamOffenseRatings;
  double v = 0;
  if (r < 240) v = (r - 240) * factor;
  if (r > 260) v = (r - 260) * factor;
  if ((r < 240 || r > 260) && !IsDraftTeam(c.offTeam)) v = (v + 3) / 4;
  v = std::clamp(v, -limit, limit);
  x = Round32(x + v);
}

// The six coverage terms of FindCoverageFactors.
void CoverageTerms(Shot& c, std::int32_t& x, double ratio) {
  for (int k = 1; k <= 6; ++k)
    x = Round32((c.play.CoverageExpected[k] - c.play.CoverageRatings[k] * ratio) * c.play.CoverageWeights[k] + x);
}

// The team field-goal defense against its reference.
void TeamDefense(Shot& c, std::int32_t& x) { x = Round32((c.play.TeamFgDefenseNorm - c.play.TeamFgDefense) * 5.5 + x); }

// How open the shooter's court position is, by its open level 1..3; any other level (the last
// entry) costs the most.
void OpenLevel(Shot& c, std::int32_t& x) {
  static constexpr std::array<std::int16_t, 5> kByLevel{-60, -30, -10, 10, -60};
  int k = CourtPositionOf(c.s, c.off, c.handlerSlot);
  if (k == 0) return;
  x += kByLevel[std::min<std::size_t>(static_cast<std::uint16_t>(c.play.OpenLevels[static_cast<std::size_t>(k)]), 4)];
}

// Hurried and stalled offenses shoot worse: by the pace 0..6, none beyond (the last entry).
void Pace(Shot& c, std::int32_t& x) {
  static constexpr std::array<std::int16_t, 8> kByPace{-40, -20, 0, -20, -40, 0, -20, 0};
  x += kByPace[std::min<std::size_t>(static_cast<std::uint16_t>(c.g.Side(c.off).OffensePaces), 7)];
}

// Quick and last shots late in the clock.
void QuickAndLastShot(Shot& c, std::int32_t& x) {
  const GameSide& side = c.g.Side(c.off);
  int clock = c.g.GameClock;
  auto late = [&](double f) {
    if (clock < 1200) x = Round32(x * f);
    for (int k : {20, 15, 10, 5})
      if (clock <= k) x = Round32(x * f);
  };
  if (side.QuickShotFlags == 1) late(0.9);
  if (side.LastShotFlags == 1) late(0.95);
}

// Home court, stronger in games of two halves.
void HomeCourt(Shot& c, std::int32_t& x, int a, int b) {
  if (c.g.NeutralCourt) return;
  const int home = (c.off == 2) - (c.off == 1);  // the home side 2 gains, the visitors lose
  x += home * (c.rules.PeriodsPerGame == 2 ? a + b : a);
}

// The stronger conference of a pro season (a team of neither conference has an edge of 0,
// which leaves x as it is).
void ConferenceStrengthStep(Shot& c, const TeamPairFacts& teams, std::int32_t& x, double g, int lo, int hi) {
  if (!(teams.proSeason && lo < x && x < hi)) return;
  x = Round32(teams.conferenceEdge[static_cast<std::size_t>(c.off)] * g + x);
  x = Round32(x - teams.conferenceEdge[static_cast<std::size_t>(c.def)] * g);
}

// Every other offensive man the defense double-teams opens the shooter up.
void DoubleTeamHelp(Shot& c, std::int16_t& adjustment) {
  if (!(c.play.DoubleTeamCount >= 1 && c.play.DoubleTeamSkipped != 1)) return;
  for (int p = 1; p <= 5; ++p) {
    int slot = OnCourt(c.s, c.off, p);
    if (slot == c.handlerSlot) continue;
    const GamePlayer& gp = c.g.Player(c.off, PlayerSlot(slot));
    bool doubled = (gp.ShotKinds == 1 && gp.InsideDoubleTeams == 1) || (gp.ShotKinds == 2 && gp.OutsideDoubleTeams == 1) ||
                   (gp.ShotKinds == 3 && gp.ThreeDoubleTeams == 1);
    if (doubled) adjustment = Whole16(adjustment + 20 * c.play.DoubleTeamCount);
  }
}

// The kinds of play the chances tell apart, told once from the play's code.
// Their order is the shot-kind index of the play and of the calibration tallies.
enum class ShotPlay { Other, OffensiveRebound, Drive, Inside, Outside, Three, Fastbreak };

static_assert(CalibrationShotKind("OFFREB") == static_cast<int>(ShotPlay::OffensiveRebound) &&
              CalibrationShotKind("DRIVE") == static_cast<int>(ShotPlay::Drive) &&
              CalibrationShotKind("INSIDE") == static_cast<int>(ShotPlay::Inside) &&
              CalibrationShotKind("OUTSIDE") == static_cast<int>(ShotPlay::Outside) &&
              CalibrationShotKind("THREE") == static_cast<int>(ShotPlay::Three) &&
              CalibrationShotKind("FASTBREAK") == static_cast<int>(ShotPlay::Fastbreak) &&
              CalibrationShotKind("HOLD BALL") == static_cast<int>(ShotPlay::Other),
              "the chances' kinds are the calibration tallies' numbers");

ShotPlay ShotPlayOf(const GameCode& code) { return static_cast<ShotPlay>(CalibrationShotKind(code.view())); }

// Shares of a pair of stat-line counts: made / attempted.
double Rate(int made, int attempted) { return static_cast<double>(made) / attempted; }

// A step by a small figure of the game (a count, a setting, a percentage) read from a table
// whose ends stand for every figure beyond them: one load instead of a chain of tests.
template <std::size_t N>
int ByFigure(const std::array<std::int16_t, N>& table, int figure) {
  return table[static_cast<std::size_t>(std::clamp<int>(figure, 0, N - 1))];
}

// The chances' bonus against a defense with so many players left (2 or fewer alike, 7 or more
// nothing): two-point and three-point.
constexpr std::array<std::int16_t, 8> kShortBenchTwo{100, 100, 100, 60, 50, 40, 30, 0};
constexpr std::array<std::int16_t, 8> kShortBenchThree{80, 80, 80, 50, 40, 30, 20, 0};

// Inside players finish better: the step by the real inside percentage, 0..90 (90 and above
// alike, none below 0).
constexpr std::array<std::int16_t, 91> kInsideFinish = [] {
  std::array<std::int16_t, 91> step{};
  for (int pct = 0; pct <= 90; ++pct)
    step[static_cast<std::size_t>(pct)] = pct >= 90 ? 20 : pct == 70 || pct == 80 ? 1 : pct == 60 ? 5 : pct <= 40 ? -10 : 0;
  return step;
}();

// The defense adjustment's steps by the kind of shot (rows by `ShotPlay`; a kind without a
// step has a row of zeros): by the defender's coverage (1..6), the side's help defense (1..4)
// and its defense type (2 and 3). Each row ends in a zero, the step of every figure beyond.
using KindSteps8 = std::array<std::array<std::int16_t, 8>, 7>;
using KindSteps6 = std::array<std::array<std::int16_t, 6>, 7>;
using KindSteps5 = std::array<std::array<std::int16_t, 5>, 7>;
constexpr std::size_t Row(ShotPlay kind) { return static_cast<std::size_t>(kind); }
constexpr KindSteps8 kCoverageSteps = [] {
  KindSteps8 t{};
  t[Row(ShotPlay::Drive)] = {0, -70, -40, 0, 20, 50, 0, 0};
  t[Row(ShotPlay::Inside)] = {0, 50, 20, 0, -40, -70, 0, 0};
  t[Row(ShotPlay::Outside)] = {0, 60, 30, 0, -30, -60, 0, 0};
  return t;
}();
constexpr KindSteps6 kHelpSteps = [] {
  KindSteps6 t{};
  t[Row(ShotPlay::Drive)] = {0, -10, 10, -40, 40, 0};
  t[Row(ShotPlay::Inside)] = {0, -20, 40, -60, 80, 0};
  t[Row(ShotPlay::Outside)] = {0, 40, -10, 100, -50, 0};
  return t;
}();
constexpr KindSteps5 kDefenseTypeSteps = [] {
  KindSteps5 t{};
  t[Row(ShotPlay::Inside)] = {0, 0, -30, 30, 0};
  t[Row(ShotPlay::Outside)] = {0, 0, 30, -30, 0};
  return t;
}();

// A row's step for a figure: one beyond its columns (a negative one too) reads the last, a zero.
template <std::size_t N>
int StepOrNone(const std::array<std::int16_t, N>& row, int figure) {
  return row[std::min<std::size_t>(static_cast<unsigned>(figure), N - 1)];
}

// The three-point chance's defense steps by the defender's coverage (1..6) and the side's help
// defense (1..4), in the same form.
constexpr std::array<std::int16_t, 7> kThreeCoverageSteps{0, 60, 30, 0, -30, -60, 0};
constexpr std::array<std::int16_t, 6> kThreeHelpSteps{0, 60, -40, 60, -40, 0};

// ---- the two-point chance's steps, in its order ----
// Each is inlined into FindTwoPointChance, which every shot takes.

// The era normalisation: his two-point rate, his era's and the game's target, left in the
// play; the era row of his season, which a later step reads.
[[gnu::always_inline]] inline const EraSeasonRecord& TwoPointEraRates(Shot& c, bool college,
                                                                     const TeamPairFacts& teams) {
  Session& s = c.s;
  PlayState& play = c.play;
  const RulesRecord& rules = c.rules;
  const PlayerRecord& p = c.handler;
  const StatLine& real = Real(p);
  const std::size_t off = static_cast<std::size_t>(c.off);
  if (!college && (play.EraSeason == 0 || play.BallHandlerSlot == 0 || c.off == 0)) play.EraSeason = 2017;
  const EraSeasonRecord& era = EraOf(s, p, play.EraSeason);
  play.EraAverageRatio = EraTwoPointPct(era);
  play.RawChanceFraction =
      (real.FieldGoalsMade - real.ThreesMade) / static_cast<double>(real.FieldGoalsAttempted - real.ThreesAttempted + 1) +
      s.Rosters[static_cast<std::size_t>(c.off)].ShootingForms[static_cast<std::size_t>(c.handlerSlot)];
  play.LeagueAverageTarget = (s.game.Side(2).SideEraTwoPointPct + s.game.Side(1).SideEraTwoPointPct) / 2;
  switch (rules.GameEra) {
    case 0: break;
    case 1: play.LeagueAverageTarget = college ? 0.355 : 0.455; break;
    case 2: case 3: case 4: case 5: case 6: case 7: {
      static constexpr int kSeasons[] = {1955, 1965, 1975, 1985, 1995, 2005};
      play.LeagueAverageTarget = EraFieldGoalPct(EraOf(s, p, kSeasons[rules.GameEra - 2]));
      break;
    }
    default: break;
  }
  if (teams.women[off]) play.LeagueAverageTarget *= 0.95;
  if (play.RawChanceFraction > 1) play.RawChanceFraction = 0.3;
  return era;
}

// The chance measured against the era, per thousand.
[[gnu::always_inline]] inline std::int32_t TwoPointAgainstEra(Shot& c) {
  const Session& s = c.s;
  PlayState& play = c.play;
  std::int32_t x;
  if (play.EraAverageRatio > 0)
    x = Round32(play.RawChanceFraction / play.EraAverageRatio * 1000 * play.LeagueAverageTarget);
  else
    x = Round32(play.RawChanceFraction * 1000);
  x = Round32(x * 1.03);
  x = Round32(x - (s.game.FgaGoalFactor - 1) * 30);
  return x;
}

// The shooter's own steps: fouls, fatigue and position, passing, a shot he was not set up
// for, clutch and usage, his preferences, the five's offense and the team defense.
[[gnu::always_inline]] inline void TwoPointShooterSteps(Shot& c, std::int32_t& x, ShotPlay kind, bool college) {
  PlayState& play = c.play;
  const RulesRecord& rules = c.rules;
  const PlayerRecord& p = c.handler;
  if (college) x -= 14;
  if (ThisGame(c.defender).PersonalFouls + 1 >= rules.FoulOutLimit && rules.FoulOutLimit != 0)
    x = Round32(x * 1.02);
  Fatigue(c, x);
  OutOfPosition(c, x);
  if (c.offTeam.SeasonYear == c.defTeam.SeasonYear && p.SeasonYear == 2024) x -= 22;
  Passing(c, x, Is(c.offTeam.TeamType, 'D'));

  // A shot the player was not set up for.
  int preferred = c.handlerGame.PreferredShotKinds;
  if (kind == ShotPlay::Inside && preferred != 1) {
    if (preferred == 2) x = Round32(x * 0.95);
    else if (preferred == 3) x = Round32(x * 0.9);
  } else if (kind == ShotPlay::Outside && preferred != 2) {
    if (preferred == 1 || preferred == 3) x = Round32(x * 0.95);
  }

  ClutchAndScore(c, x, 0.94, 1.06);
  SeasonUsage(c, x, true);
  DefenderOffSpot(c, x, 4);

  // A player asked to take more of these shots than in real life: his preference for the
  // kind, by its place 1..5 among his preferences (none for the other kinds).
  static constexpr std::array<std::uint8_t, 7> kPreferencePlace{0, 0, 4, 1, 2, 0, 5};  // by ShotPlay
  if (const int place = kPreferencePlace[Row(kind)]; place > 0) {
    int pref = p.OffensePreferences[static_cast<std::size_t>(place - 1)];
    if (pref == 5) x -= 40;
    else if (pref == 4) x -= 20;
  }
  if (play.MismatchEdge >= 1) x += 3 * play.MismatchEdge;
  OffenseRating(c, x, 0.5, 50);
  TeamDefense(c, x);
}

// The game's and the teams' steps: alternate reality, a short bench, the era's percentage,
// the schedule's strength, playoffs, and a shooter of few attempts held in a band.
[[gnu::always_inline]] inline void TwoPointGameSteps(Shot& c, std::int32_t& x, const EraSeasonRecord& era,
                                                     const TeamPairFacts& teams) {
  Session& s = c.s;
  const RulesRecord& rules = c.rules;
  const PlayerRecord& p = c.handler;
  const StatLine& real = Real(p);
  const std::size_t off = static_cast<std::size_t>(c.off), def = static_cast<std::size_t>(c.def);
  // Alternate reality.
  if (rules.AlternateReality == 1) {
    x += (p.AlternateRealityFactors[0] - 10) * 7 + (p.AlternateRealityFactors[1] - 10) * 7;
    for (int pos = 1; pos <= 5; ++pos) {
      int slot = OnCourt(s, c.off, pos);
      if (slot <= 0) continue;  // an empty court position has no player to shift the chance
      x = Round32(x + (SidePlayer(s, c.off, PlayerSlot(slot)).AlternateRealityFactors[4] - 10) * 0.6);
    }
  }
  if (Is(p.PlayerType, 'A')) x -= 10;

  // A defense running out of players.
  x += ByFigure(kShortBenchTwo, s.game.Side(c.def).AvailablePlayerCounts);

  if (s.game.Side(c.def).StealFoulFlags == 1) x += 50;

  // Low-percentage eras.
  float eraFg = EraFieldGoalPct(era);
  if (eraFg < 0.45) x = Round32(x - (0.45 - eraFg) * 100);

  // College and other teams: strength of schedule.
  if (teams.otherOrCollege[off] && teams.otherOrCollege[def] &&
      ((Is(c.offTeam.TeamType, 'O') && Is(c.defTeam.TeamType, 'O')) ||
       (Is(c.offTeam.TeamType, 'C') && Is(c.defTeam.TeamType, 'C')))) {
    if (c.handler.StrengthOfSchedule == 0 || c.handler.StrengthOfSchedule > 10)
      c.handler.StrengthOfSchedule = c.offTeam.StrengthOfSchedule;
    x += (s.game.Side(c.off).SideScheduleStrengths - s.game.Side(c.def).SideScheduleStrengths) * 8;
  }
  if (s.game.PlayoffGame || c.offTeam.Wins + c.offTeam.Losses > 82) x -= 14;
  if (real.FieldGoalsAttempted < 20) x = std::clamp<std::int32_t>(x, 200, 500);
}

// His rating of the kind of shot: his average taken out, the coverage, the kind played put
// back, and the inside finish.
[[gnu::always_inline]] inline void TwoPointKindRating(Shot& c, std::int32_t& x, ShotPlay kind) {
  PlayState& play = c.play;
  const PlayerRecord& p = c.handler;
  // Take out the shooter's average kind rating; the kind played puts its own back below.
  std::int16_t bOffReb = Round16((p.InsideRating - 5.1) * 15 + 49);
  std::int16_t bInside = Round16((p.InsideRating - 5.7) * 15 + 59);
  std::int16_t bOutside = Round16((p.OutsideRating - 5.5) * 15 - 98);
  std::int16_t bDrive = Whole16((p.DriveRating - 5) * 15 - 48);
  std::int16_t bFastbreak = Round16((p.FastbreakRating - 6.5) * 15 + 140);
  const GamePlayer& sh = c.handlerGame;
  x = Round32(x - (bInside * sh.InsideShotShares + bOffReb * sh.OffensiveReboundShotShares +
                   bOutside * sh.OutsideShotShares + bDrive * sh.DriveShotShares + bFastbreak * sh.FastbreakShotShares));

  // Coverage, with the team-defense ratio held within 0.3..1.7.
  double q = play.TeamFgDefense == 0 ? 1.0 : std::clamp(play.TeamFgDefenseNorm / play.TeamFgDefense, 0.3, 1.7);
  CoverageTerms(c, x, q);

  // The rating of this kind of shot.
  if (kind == ShotPlay::OffensiveRebound) {
    if (play.OffensiveReboundKind == 1 || play.OffensiveReboundKind == 2) x += bOffReb;
  } else if (kind == ShotPlay::Inside) {
    x += bInside;
  } else if (kind == ShotPlay::Outside) {
    x += bOutside;
  } else if (kind == ShotPlay::Drive) {
    x += bDrive;
  } else if (kind == ShotPlay::Fastbreak) {
    x += bFastbreak;
    switch (play.FastbreakAttackers - play.FastbreakDefenders) {
      case 0: x = Round32(x * 1.03); break;
      case 1: x = Round32(x * 1.12); break;
      case 2: x = Round32(x * 1.27); break;
      case 3: x = Round32(x * 1.45); break;
      case 4: x = Round32(x * 1.6); break;
      default: break;
    }
    if (play.StealerBreakaway == 1) x = Round32(x * 1.8);
  }

  // Inside players finish better.
  x += ByFigure(kInsideFinish, p.RealInsidePct);
}

// League types, sex, the open level, pace, late shots, home court and the conference.
[[gnu::always_inline]] inline void TwoPointLeagueAndCourt(Shot& c, std::int32_t& x, ShotPlay kind, const TeamPairFacts& teams) {
  const std::size_t off = static_cast<std::size_t>(c.off), def = static_cast<std::size_t>(c.def);
  // League types.
  auto leagueAmount = [&teams](std::size_t side, const TeamRecord& t) {
    if (teams.otherOrCollege[side]) return 100;
    if (teams.secondLeague[side]) return t.SeasonYear < 1970 ? 60 : t.SeasonYear <= 1972 ? 40 : 20;
    return 0;
  };
  x -= leagueAmount(off, c.offTeam);
  x += leagueAmount(def, c.defTeam);

  // Sex.
  if (teams.women[off]) x = Round32(x * 0.8);
  else if (Is(c.offTeam.Sex, 'M')) x = Round32(x * 1.2);
  if (teams.women[def]) x = Round32(x / 0.8);
  else if (Is(c.defTeam.Sex, 'M')) x = Round32(x / 1.2);

  if (kind == ShotPlay::Drive || kind == ShotPlay::Inside || kind == ShotPlay::Outside) OpenLevel(c, x);
  Pace(c, x);
  QuickAndLastShot(c, x);
  HomeCourt(c, x, 9, 5);
  ConferenceStrengthStep(c, teams, x, 20, 50, 900);
}

// The defense adjustment, counted into the calibration tallies.
[[gnu::always_inline]] inline std::int16_t TwoPointDefenseAdjustment(Shot& c, ShotPlay kind) {
  Session& s = c.s;
  PlayState& play = c.play;
  const RulesRecord& rules = c.rules;
  const PlayerRecord& p = c.handler;
  const GamePlayer& sh = c.handlerGame;
  // The defense adjustment. Its first steps stay far inside the 16-bit range (the clutch
  // rating is a byte: -75..3750), so they add as plain whole numbers, the flags as 0/1.
  int firstSteps = play.ForcedPassFlag == 1 ? 200 : 0;
  int clutchDraw = c.rng.RandomNumber(3000);
  if (s.game.Period >= rules.PeriodsPerGame && s.game.GameClock < clutchDraw + 600 &&
      std::abs(s.game.Side(1).GameScores - s.game.Side(2).GameScores) < 10 && !s.game.PlayAnalysisShown)
    firstSteps += (p.ClutchRating - 5) * 15;
  firstSteps += 100 * (s.game.Side(c.def).NoFoulsFlags == 1);
  firstSteps += StepOrNone(kCoverageSteps[Row(kind)], play.DefenderCoverage);
  firstSteps += 100 * (c.defenderGame.SafeDefenseFlags == 1);
  std::int16_t d = static_cast<std::int16_t>(firstSteps);
  if (kind == ShotPlay::Inside || kind == ShotPlay::Outside) {
    bool inside = kind == ShotPlay::Inside;
    int rating = inside ? p.InsideRating : p.OutsideRating;
    std::int16_t q2 = Round16((10 - rating) / 10.0 * (110 - p.OffenseRating));
    if (q2 < 0) q2 = 0;
    int doubled = inside ? sh.InsideDoubleTeams : sh.OutsideDoubleTeams;
    if (doubled == 1 && play.DoubleTeamSkipped != 1) d = Whole16(d - (inside ? 90 : 70) - q2);
    DoubleTeamHelp(c, d);
  }
  d = Whole16(d + StepOrNone(kDefenseTypeSteps[Row(kind)], s.game.Side(c.def).DefenseTypes));
  d = Whole16(d + StepOrNone(kHelpSteps[Row(kind)], s.game.Side(c.def).HelpDefenses));
  if ((kind == ShotPlay::Inside || kind == ShotPlay::Outside || kind == ShotPlay::Three || kind == ShotPlay::Drive)) {
    int pressure = s.game.Side(c.def).DefensePressures;
    if (pressure >= 1 && pressure <= 4) d = Whole16(d + 10 + 10 * pressure);
  }
  if (kind == ShotPlay::Inside) {
    d = Round16(d + (RatingPower(p.InsideRating) - std::pow(5.7, 1.7)) * 0.4);
    if (p.OffenseRating >= 100 && p.RealInsidePct >= 80 && p.InsideRating >= 9) d = Whole16(d + 20);
    if (p.OffenseRating >= 70 && p.RealInsidePct >= 90 && p.InsideRating >= 10) d = Whole16(d + 15);
  } else if (kind == ShotPlay::Outside) {
    double w = std::max(0.2, static_cast<double>(p.OutsideRating - p.DriveRating + 1));
    d = Round16(d + (RatingPower(p.OutsideRating) - std::pow(5.5, 1.7)) * 0.4 * w);
    if (p.OffenseRating >= 100 && p.RealInsidePct <= 20 && p.InsideRating >= 9 && p.DriveRating <= 5) d = Whole16(d + 20);
  } else if (kind == ShotPlay::Drive) {
    d = Round16(d + (RatingPower(p.DriveRating) - std::pow(5.0, 1.7)) * 0.4);
  }
  // The kind's index 1..6 in the tallies is its `ShotPlay` code (0 for the other kinds).
  play.ShotKindIndex = static_cast<std::int16_t>(Row(kind));
  ResolutionTallies& tallies = s.game.ResolutionCalibration;
  tallies.DefenseAdjustmentCounts[Row(kind)] += 1;
  tallies.DefenseAdjustmentSums[Row(kind)] += d;
  return d;
}

// A league game of the blended era: the chance moved towards the era and the shooter's real
// percentage, and held under a ceiling by it.
[[gnu::always_inline]] inline void TwoPointLeagueGameFit(Shot& c, std::int32_t& x, ShotPlay kind) {
  Session& s = c.s;
  PlayState& play = c.play;
  const RulesRecord& rules = c.rules;
  const PlayerRecord& p = c.handler;
  const StatLine& real = Real(p);
  const StatLine& replay = Replay(p);
  // Era fit of a league game: move towards the era and the shooter's real percentage.
  const bool blendedLeagueGame =
      s.game.GameMode == "L" && rules.GameEra == 0 && s.game.MixedSeasonLeague == 0;
  if (blendedLeagueGame && s.game.EstimateMode == 0 && x > 100) {
    int realNeed = c.rng.RandomNumber(10);
    int replayNeed = c.rng.RandomNumber(10);
    int realMade = real.FieldGoalsMade - real.ThreesMade;
    int replayMade = replay.FieldGoalsMade - replay.ThreesMade;
    if (realMade >= 20 + realNeed && replayMade >= 10 + replayNeed) {
      double pr = Rate(realMade, real.FieldGoalsAttempted - real.ThreesAttempted);
      double rr = Rate(replayMade, replay.FieldGoalsAttempted - replay.ThreesAttempted);
      double factor = s.game.EraShootingFactor;
      if ((factor > 1 && pr > rr) || (factor < 1 && pr < rr)) x = Round32(x * factor);
      bool pull = true;
      if (IsDraftTeam(c.offTeam)) {
        float u = c.rng.Next();
        pull = u * 0.021 + pr + 0.031 < rr;
      }
      if (pull) x = Round32(x + std::clamp((pr - rr) * 1000 * 3, -70.0, 70.0));
    }
  }

  // Ceiling by the real percentage.
  if (blendedLeagueGame && x > 50) {
    double base = play.RawChanceFraction * 1000;
    double add = 500;
    if (kind == ShotPlay::Inside) add = 100 - (100 - p.RealInsidePct) * 0.5;
    else if (kind == ShotPlay::Outside) add = p.RealInsidePct - 50;
    if (IsDraftTeam(c.offTeam)) add += 20;
    if (x > base + add) x = Round32(base + add);
  }
}

}  // namespace

void FindTwoPointChance(Session& s) {
  Shot c(s);
  const ShotPlay kind = ShotPlayOf(s.game.PlayKind);
  const bool college = IsCollege(c.handler);
  const TeamPairFacts& teams = TeamFactsOf(s);
  const EraSeasonRecord& era = TwoPointEraRates(c, college, teams);
  std::int32_t x = TwoPointAgainstEra(c);
  TwoPointShooterSteps(c, x, kind, college);
  TwoPointGameSteps(c, x, era, teams);
  TwoPointKindRating(c, x, kind);
  TwoPointLeagueAndCourt(c, x, kind, teams);
  // The defense adjustment counts in full; the Hawaii court costs a little.
  x += TwoPointDefenseAdjustment(c, kind);
  if (teams.hawaiiCourt) x -= 18;
  TwoPointLeagueGameFit(c, x, kind);
  c.play.TwoPointChance = std::clamp<std::int32_t>(x, 0, 1000);
}

void FindThreePointChance(Session& s) {
  Shot c(s);
  PlayState& play = c.play;
  const RulesRecord& rules = c.rules;
  const PlayerRecord& p = c.handler;
  const StatLine& real = Real(p);
  const StatLine& replay = Replay(p);
  const ShotPlay kind = ShotPlayOf(s.game.PlayKind);
  const bool college = IsCollege(p);
  const int lastSeasonWithoutThree = college ? 1985 : 1978;
  GameSide& offSide = s.game.Side(c.off);
  GameSide& defSide = s.game.Side(c.def);
  const TeamPairFacts& teams = TeamFactsOf(s);
  const std::size_t off = static_cast<std::size_t>(c.off), def = static_cast<std::size_t>(c.def);

  // The fixed three-point rate of an era without the shot, by the shooter's season.
  auto bandFigure = [&]() {
    int y = p.SeasonYear;
    double f;
    if (y <= 1950) f = 0.261;
    else if (y <= 1960) f = 0.271;
    else if (y <= 1970) f = 0.281;
    else if (y <= 1980) f = EraThreePointPct(EraRow(s.league.ProEraTable, 1985));
    else f = EraThreePointPct(EraRow(s.league.ProEraTable, 1996));
    if (college) f -= 0.01;
    return f;
  };

  // The era's three-point rate and the sides' means.
  const EraSeasonRecord& era = EraOf(s, p, play.EraSeason);
  play.EraAverageRatio = era.ThreesMade / (era.ThreesAttempted + 0.1);
  if (play.EraAverageRatio == 0) {
    play.EraAverageRatio = bandFigure();
    offSide.SideEraThreePointPct = play.EraAverageRatio;
  }
  if (defSide.SideEraThreePointPct == 0) defSide.SideEraThreePointPct = bandFigure();
  if (teams.women[off]) {
    offSide.SideEraThreePointPct *= 0.94;
    defSide.SideEraThreePointPct *= 0.94;
  }

  // The shooter's own rate.
  play.RawChanceFraction = real.ThreesMade / (real.ThreesAttempted + 0.1);
  if (std::abs(s.game.Side(1).GameScores - s.game.Side(2).GameScores) <= 10)
    play.RawChanceFraction += s.Rosters[static_cast<std::size_t>(c.off)].ShootingForms[static_cast<std::size_t>(c.handlerSlot)];
  if (rules.ThreePointShot == 1 && p.SeasonYear <= lastSeasonWithoutThree && real.ThreesAttempted < 10)
    play.RawChanceFraction = play.EraAverageRatio + (p.OutsideRating - 7) * 0.01;

  // The league average the game plays to.
  play.LeagueAverageTarget = (s.game.Side(2).SideEraThreePointPct + s.game.Side(1).SideEraThreePointPct) / 2;
  switch (rules.GameEra) {
    case 1: play.LeagueAverageTarget = college ? 0.341 : 0.351; break;
    case 2: play.LeagueAverageTarget = college ? 0.251 : 0.261; break;
    case 3: play.LeagueAverageTarget = college ? 0.261 : 0.271; break;
    case 4: play.LeagueAverageTarget = college ? 0.271 : 0.281; break;
    case 5: play.LeagueAverageTarget = EraThreePointPct(EraOf(s, p, college ? 1986 : 1985)); break;
    case 6: play.LeagueAverageTarget = EraThreePointPct(EraOf(s, p, 1995)); break;
    case 7: play.LeagueAverageTarget = EraThreePointPct(EraOf(s, p, 2005)); break;
    default: break;
  }

  // Against the era's rate (the sides' means in the blended era).
  std::int32_t x;
  if (rules.GameEra == 0) {
    x = Round32((defSide.SideEraThreePointPct - offSide.SideEraThreePointPct) * 1000 / 2 + play.RawChanceFraction * 1000) + 10;
  } else if (play.EraAverageRatio > 0) {
    x = Round32(play.RawChanceFraction / play.EraAverageRatio * 1000 * play.LeagueAverageTarget) + 10;
  } else {
    x = Round32(play.RawChanceFraction * 1000) + 10;
  }
  if (p.SeasonYear >= 2023) x = Round32(x * 1.03);
  if (x > play.RawChanceFraction * 1000 + 250) x = Round32(play.RawChanceFraction * 1000 + 250);
  Passing(c, x, c.offTeam.DraftType == "D");
  ClutchAndScore(c, x, 0.95, 1.05);
  if (kind == ShotPlay::Three && c.handlerGame.PreferredShotKinds != 3) {
    if (c.handlerGame.PreferredShotKinds == 1) x = Round32(x * 0.9);
    else if (c.handlerGame.PreferredShotKinds == 2) x = Round32(x * 0.95);
  }
  Fatigue(c, x);
  SeasonUsage(c, x, false);
  OutOfPosition(c, x);
  DefenderOffSpot(c, x, 2);

  // Few real threes in a season that had the shot.
  if (p.SeasonYear > lastSeasonWithoutThree) {
    if (real.ThreesAttempted == 0) {
      x = 0;
    } else if (real.ThreesAttempted <= 9) {
      x = std::min<std::int32_t>(Round32(x * 0.5), 250);
    } else if (real.ThreesAttempted <= 29) {
      x = std::min<std::int32_t>(Round32(x * 0.8), 300);
    }
  }

  // The kind of play.
  if (kind == ShotPlay::OffensiveRebound) {
    x = Round32(x * 0.99);
  } else if (kind == ShotPlay::Fastbreak) {
    x = Round32(x * 1.02);
    x = Round32((1 - (p.FastbreakRating - 6) * 0.01) * x);
  } else {
    x = Round32(x * 0.97);
  }
  if (s.game.PlayoffGame || c.offTeam.Wins + c.offTeam.Losses > 82) x -= 14;
  if (play.HalfcourtHeave == 1) x = Round32(x * 0.3);
  else x += 5;
  if (college && IsCollege(c.defender)) x += 2;
  OffenseRating(c, x, 0.3, 30);
  if (s.game.DefenseRatingsAdjustment) {
    double q = play.TeamFgDefense > 0 ? play.TeamFgDefenseNorm / play.TeamFgDefense : 1.0;
    CoverageTerms(c, x, q);
    TeamDefense(c, x);
  }
  if (teams.otherOrCollege[off] && teams.otherOrCollege[def] &&
      ((Is(c.offTeam.TeamType, 'C') && Is(c.defTeam.TeamType, 'C') && x > 100) ||
       (Is(c.offTeam.TeamType, 'O') && Is(c.defTeam.TeamType, 'O'))))
    x += (offSide.SideScheduleStrengths - defSide.SideScheduleStrengths) * 7;
  if (rules.AlternateReality == 1) x += (p.AlternateRealityFactors[0] - 10) * 5;
  if (defSide.StealFoulFlags == 1) x += 35;
  x += ByFigure(kShortBenchThree, defSide.AvailablePlayerCounts);

  // League types.
  auto leagueFactor = [&teams](std::size_t side, const TeamRecord& t) {
    if (teams.secondLeague[side]) return 0.95;
    if (teams.otherOrCollege[side]) return Is(t.TeamType, 'C') ? 0.8 : 0.87;
    return 0.0;
  };
  if (double f = leagueFactor(off, c.offTeam); f != 0) x = Round32(x * f);
  if (double f = leagueFactor(def, c.defTeam); f != 0) x = Round32(x / f);
  if (teams.women[off]) x = Round32(x * 0.8);
  if (teams.women[def]) x = Round32(x / 0.8);

  OpenLevel(c, x);
  Pace(c, x);
  QuickAndLastShot(c, x);
  HomeCourt(c, x, 6, 4);
  if (play.HoldBallThree == 1) {
    x = Round32(x * 0.8);
    if (real.ThreesAttempted < 150) x = Round32((1 - (150 - real.ThreesAttempted) * 0.002) * x);
  }
  if (play.MismatchEdge >= 1) x += 3 * play.MismatchEdge;
  if (p.OffensePreferences[2] == 5) x -= 40;
  else if (p.OffensePreferences[2] == 4) x -= 20;
  ConferenceStrengthStep(c, teams, x, 15, 100, 700);
  if (college) x -= 10;
  x = Round32(x * 1.03 + 11);

  // The defense adjustment.
  std::int16_t e = 0;
  if (defSide.NoFoulsFlags == 1) e = 50;
  e = Whole16(e + StepOrNone(kThreeCoverageSteps, play.DefenderCoverage));
  std::int16_t q3 = Round16((10 - p.ThreeRating) / 10.0 * (110 - p.OffenseRating));
  if (q3 < 0) q3 = 0;
  if (c.handlerGame.ThreeDoubleTeams == 1 && play.DoubleTeamSkipped != 1) e = Whole16(e - 50 - q3);
  DoubleTeamHelp(c, e);
  e = Whole16(e + StepOrNone(kThreeHelpSteps, defSide.HelpDefenses));
  e = Round16(e + (RatingPower(p.ThreeRating) - std::pow(5.0, 1.7)) * 0.4);
  ResolutionTallies& tallies = s.game.ResolutionCalibration;
  tallies.DefenseAdjustmentCounts[5] += 1;
  tallies.DefenseAdjustmentSums[5] += e;
  x += e;

  // Era fit of a league game.
  const bool blendedLeagueGame =
      s.game.GameMode == "L" && rules.GameEra == 0 && s.game.MixedSeasonLeague == 0;
  if (blendedLeagueGame && s.game.EstimateMode == 0 && x > 100) {
    int realNeed = c.rng.RandomNumber(10);
    int replayNeed = c.rng.RandomNumber(5);
    if (real.ThreesMade >= 10 + realNeed && replay.ThreesMade >= 5 + replayNeed) {
      double pr = Rate(real.ThreesMade, real.ThreesAttempted);
      double rr = Rate(replay.ThreesMade, replay.ThreesAttempted);
      double factor = s.game.EraThreePointFactor;
      if ((factor > 1 && pr > rr) || (factor < 1 && pr < rr)) x = Round32(x * factor);
      bool pull = true;
      if (IsDraftTeam(c.offTeam)) {
        float u = c.rng.Next();
        pull = u * 0.015 + pr + 0.021 < rr;
      }
      if (pull) x = Round32(x + std::clamp((pr - rr) * 1000 * 1.5, -30.0, 30.0));
    }
  }

  // Ceiling.
  std::int32_t ceiling = 750;
  if (blendedLeagueGame && x > 50)
    ceiling = Round32(play.RawChanceFraction * 1000 + (IsDraftTeam(c.offTeam) ? 75 : 50));
  if (x > ceiling) x = ceiling;
  if (x < 0) x = 0;
  play.ThreePointChance = x;
}

}  // namespace zo
