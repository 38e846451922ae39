// The possession's shot kinds of the offense's five.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/LocalDraws.h"
#include "data/ShortText.h"
#include "engine/PlayCaches.h"
#include "engine/PossessionSetup.h"
#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

using resolution::EraOf;
using resolution::IsCollege;
using resolution::Real;
using resolution::Replay;
using resolution::Round32;
using resolution::ThisGame;

// A group that keeps failing the inside-player checks is accepted after this many draws.
constexpr int kMaxGroupDraws = 1000;

int TwoPointAttempts(const StatLine& line) { return line.FieldGoalsAttempted - line.ThreesAttempted; }

// A player's five offense preferences as one number, for a plan's inputs to compare at once.
// Made in a register from a word and a byte: five bytes copied into a stack word and read back
// whole stalled the load until both stores had retired.
std::uint64_t UsageCode(const PlayerRecord& player) {
  static_assert(sizeof player.OffensePreferences == 5, "four bytes and one");
  std::uint32_t low = 0;
  std::memcpy(&low, player.OffensePreferences.data(), sizeof low);
  return low | static_cast<std::uint64_t>(player.OffensePreferences[4]) << 32;
}

// The offense's three-point, inside and outside game-plan sliders (0..4, 2 neutral) in force
// against the defense.
std::array<int, 3> OffenseSliders(const Session& s) {
  const Game& g = s.game;
  const int team = s.SideTeams[static_cast<std::size_t>(g.OffenseSide)];
  const auto& plans = s.league.GamePlans;
  if (team < 0 || static_cast<std::size_t>(team) >= plans.size()) return {2, 2, 2};
  const std::size_t plan =
      static_cast<std::size_t>(std::clamp<int>(g.Side(g.OffenseSide).SideGamePlanIndexes, 0, GamePlanRecord::kPlans - 1));
  const auto& sliders = plans[static_cast<std::size_t>(team)].StrategySliders;
  return {sliders[GamePlanRecord::kThreeLevel][plan], sliders[GamePlanRecord::kInsideLevel][plan],
          sliders[GamePlanRecord::kOutsideLevel][plan]};
}

struct PassContext {
  int handlerYear = 2002;  // the ball handler's season, 2002 when not set
  int handlerSeason = 0;   // as stored
  int defenderSeason = 0;
  bool sameEra = false;
  bool handlerTypeMatchesDefender = false;
  bool threes = false;  // the league plays with the three-point shot
  int periods = 4;
  // The same for all five: the offense is no all-star team (pre-line seasons are estimated),
  // no threes or the game's last three seconds skip the preference steps, and the
  // calibration's own conditions that do not depend on the player.
  bool notAllStars = false;
  bool noPreferenceSteps = true;
  bool calibrationSetting = false;
  bool replayGame = false;  // not a game of mode "E"
};

// What the plans of the five players of one era table (pro or college) share: the era row of
// the ball handler's season and the era scaling of T, looked up for the first of them.
struct TablePlan {
  bool ready = false;
  double foulsPerAttempt = 0;
  bool eraScaled = false;
  double eraA = 0, eraB = 0;
};

void PlanTable(const Session& s, const PassContext& c, const EraTable& table, TablePlan& t) {
  const EraSeasonRecord& era = EraRow(table, c.handlerYear);
  t.foulsPerAttempt = era.PersonalFouls / era.Fta;
  t.eraScaled = false;
  t.eraA = t.eraB = 0;
  if (c.threes && c.handlerSeason > 0 && c.defenderSeason > 0) {
    double a = EraRow(table, c.handlerSeason).ThreesAttempted;
    if (a == 0) a = EraRow(table, 1995).ThreesAttempted;
    static constexpr int kEraYears[8] = {0, 1995, 1955, 1965, 1975, 1985, 1995, 2005};
    double b = a;
    const int gameEra = Rules(s).GameEra;
    if (gameEra >= 1 && gameEra <= 7) b = EraRow(table, kEraYears[gameEra]).ThreesAttempted;
    t.eraScaled = a != 0;  // a season table without threes leaves T unscaled
    t.eraA = a;
    t.eraB = b;
  }
  t.ready = true;
}

// Step 3's fixed part for the player at `position` (engine/ShotKindPlans.h), filled in place.
// A calibrating plan reads his current-game minutes, so they are refreshed before.
void PlanTendency(Session& s, const PassContext& c, const TablePlan& table, int position, bool college,
                  const PlayerRecord& player, double sliderFactor, TendencyPlan& t) {
  const StatLine& real = Real(player);
  const StatLine& replay = Replay(player);

  std::int32_t v = real.ThreesAttempted;
  if (position == 1 && player.PassingRating >= 6) v = Round32(v * 0.95);
  if (position == 2 && player.PassingRating >= 5) v = Round32(v * 1.05);
  t.start = Round32(v * 1.21);
  t.fastbreak = 1 + 0.03 * (player.FastbreakRating - 1);

  t.preLine = false;
  t.preLineEstimate = false;
  t.estimate = 0;
  t.inches = 0;
  const int cutoff = college ? 1985 : 1978;
  if (c.threes && player.SeasonYear <= cutoff && c.notAllStars) {
    t.preLine = true;
    const double shooting = std::pow(player.OutsideRating / 5.5, 1.8);
    if (college) {
      const EraSeasonRecord& ref = EraRow(s.league.CollegeEraTable, 1986);
      t.preLineEstimate = true;
      t.estimate = Round32(real.FieldGoalsAttempted * shooting * (ref.ThreesAttempted / ref.Fga));
    } else if (real.ThreesAttempted == 0) {
      const EraSeasonRecord& ref = EraRow(s.league.ProEraTable, 1995);
      t.preLineEstimate = true;
      t.estimate = Round32(real.FieldGoalsAttempted * shooting * (ref.ThreesAttempted / ref.Fga));
    }
    t.inches = player.HeightFeet * 12 + player.HeightInches;
  }

  t.eraScaled = table.eraScaled;
  t.eraA = table.eraA;
  t.eraB = table.eraB;

  t.noPreferenceSteps = c.noPreferenceSteps;
  t.preference = player.OffensePreferences[2];
  t.calibrates = false;
  t.replayCalibrates = false;
  t.replayFactor = t.gameFactor = 1;
  t.gameMinutes = 0;
  if (c.calibrationSetting && t.preference == 3 && real.ThreesAttempted >= 5 && replay.ThreesAttempted >= 5) {
    t.calibrates = true;
    auto shareOf = [](const StatLine& l) { return l.ThreesAttempted / (l.FieldGoalsMade + 1.0); };
    const double s1 = shareOf(real);
    auto factor = [&](double sn) { return std::clamp(std::pow(sn / s1, 1.3), 0.7, 1.3); };
    t.replayCalibrates = c.replayGame && replay.Minutes > 100;
    if (t.replayCalibrates) t.replayFactor = factor(shareOf(replay));
    t.gameMinutes = ThisGame(player).Minutes;
    t.gameFactor = factor(shareOf(ThisGame(player)));
  }
  t.sliderFactor = sliderFactor;
  t.drive = player.DriveRating;
  t.three = player.ThreeRating;
}

// Step 3's arithmetic, given how each of its draws came out: `passes` (his passing beat the
// threshold), `tall` (a pre-line season's height test), `calibrated` (the game-minutes test),
// `drives` (the last test). It reads nothing the redrawn groups change, so one outcome always
// gives the same T.
std::int32_t TendencyValue(const PassContext& c, const PlayerRecord& player, const TendencyPlan& plan, int plays,
                           bool passes, bool tall, bool calibrated, bool drives) {
  std::int32_t t = plan.start;
  if (passes) t = Round32(t * plan.fastbreak);

  if (IsCollege(player)) t = Round32(t * 1.25);

  // Seasons before the line: an estimate from his attempts and outside shooting.
  if (plan.preLine) {
    if (plan.preLineEstimate) t = plan.estimate;
    if (tall) t = 0;
  }

  // Era scaling to the league's chosen era.
  if (plan.eraScaled) t = Round32(t * plan.eraB / plan.eraA);

  if (!plan.noPreferenceSteps) {
    if (plan.calibrates) {
      auto calibrate = [&](double f) { t = Round32(t / f); };
      if (plan.replayCalibrates) calibrate(plan.replayFactor);
      if (calibrated) calibrate(plan.gameFactor);
    }
    if (t > 0.95 * plays) t = Round32(0.95 * plays);
    switch (plan.preference) {
      case 5: t = Round32(t * 1.5); break;
      case 4: t = Round32(t * 1.2); break;
      case 2: t = Round32(t * 0.75); break;
      case 1: t = Round32(t * 0.25); break;
      default: break;
    }
    if (t > 0.9 * plays) t = Round32(0.9 * plays);
  }

  if (c.threes) t = Round32(t * plan.sliderFactor);
  else t = 0;

  const double f = drives ? 1.07 : 1.05;
  return Round32(t * f);
}

// Step 3: the three-point tendency T of the player at `position`; `plays` is his half-court
// play count P. The draws are made every time, in their order; the arithmetic only once for
// each outcome of them.
template <class Rng>
std::int32_t ThreePointTendency(Rng& rng, const PassContext& c, int position, const PlayerRecord& player,
                                const TendencyPlan& plan, int plays, TendencyMemo& memo) {
  int threshold = 0;
  if (position == 1) {
    const int d = rng.RandomNumber(2);
    threshold = 5 + d;
  } else if (position == 2) {
    const int d = rng.RandomNumber(2);
    threshold = 4 + d;
  } else if (position == 3) {
    threshold = rng.RandomNumber(3);
  } else {
    threshold = rng.RandomNumber(2);
  }
  const bool passes = player.PassingRating >= threshold;

  bool tall = false;
  if (plan.preLine) {
    const int d = rng.RandomNumber(3);
    tall = plan.inches >= 77 + d;
  }

  bool calibrated = false;
  if (!plan.noPreferenceSteps && plan.calibrates) {
    const int d = rng.RandomNumber(5);
    calibrated = plan.gameMinutes > 5 + d;
  }

  const int d = rng.RandomNumber(3);
  const bool drives = plan.drive >= plan.three + d;

  const unsigned key = (passes ? 1u : 0u) | (tall ? 2u : 0u) | (calibrated ? 4u : 0u) | (drives ? 8u : 0u);
  if ((memo.known & (1u << key)) == 0) {
    memo.value[key] = TendencyValue(c, player, plan, plays, passes, tall, calibrated, drives);
    memo.known |= 1u << key;
  }
  return memo.value[key];
}

// Step 5: the inside percentage I. `shift` is the offense's inside and outside sliders'
// lean, 2 x inside - 2 x outside. Fills `plan` in place.
void PlanInside(const PlayerRecord& player, const GamePlayer& gp, int zone, double shift, InsidePlan& plan) {
  const double real = player.RealInsidePct;
  const auto& pref = player.OffensePreferences;
  const int replayTwos = TwoPointAttempts(Replay(player));
  plan.tested = false;
  plan.q = 0;
  if (pref[0] == 3 && pref[1] == 3 && pref[3] == 3 && replayTwos >= 10) {
    const double insideAttempts = player.ShotCounts[0][0];  // replay season, inside attempts
    plan.tested = true;
    plan.q = insideAttempts / replayTwos / (gp.InsideShotShares + 0.001);
  }
  const double start[3] = {real, 0.8 * real - 2, 1.2 * real + 2};
  const std::size_t kinds = plan.tested ? 3 : 1;
  for (std::size_t k = 0; k < kinds; ++k) {
    double pct = std::clamp(start[k], 0.0, 100.0);
    if (zone == 1 || zone == 3) pct *= 0.9;
    else if (zone == 2) pct *= 0.8;
    pct += shift;
    plan.pct[k] = pct;
  }
}

// The draws of step 5 in their order, and the percentage they give.
template <class Rng>
double InsidePercentage(Rng& rng, const InsidePlan& plan) {
  if (!plan.tested) return plan.pct[0];
  const double u1 = rng.Next();
  if (plan.q >= 1 + 0.15 * u1) return plan.pct[1];
  const double u2 = rng.Next();
  if (plan.q <= 1 - 0.15 * u2) return plan.pct[2];
  return plan.pct[0];
}

// Whether the count of inside kinds fits the offense's inside-player setting.
bool FitsInsidePlayers(int setting, int inside) {
  switch (setting) {
    case 0: return inside == 0;
    case 1: return inside <= 1;
    case 2: return inside == 1;
    case 3: return inside == 1 || inside == 2;
    case 4: return inside == 2;
    default: return true;
  }
}

}  // namespace

void ChoosePossessionShotKinds(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const int off = g.OffenseSide;

  PassContext c;
  const PlayerRecord& handler = SidePlayer(s, off, resolution::PlayerSlot(g.Play.BallHandlerSlot));
  const PlayerRecord& defender = SidePlayer(s, g.DefenseSide, resolution::PlayerSlot(g.Play.DefenderSlot));
  c.handlerSeason = handler.SeasonYear;
  c.handlerYear = handler.SeasonYear == 0 ? 2002 : handler.SeasonYear;
  c.defenderSeason = defender.SeasonYear;
  c.sameEra = handler.SeasonYear == defender.SeasonYear;
  const int handlerPosition = std::clamp<int>(g.Play.BallHandlerPosition, 0, 5);
  const PlayerRecord& facing = SidePlayer(s, g.DefenseSide, handlerPosition > 0 ? OnCourt(s, g.DefenseSide, handlerPosition) : 0);
  c.handlerTypeMatchesDefender = SameText(handler.PlayerType, facing.PlayerType);
  c.threes = rules.ThreePointShot == 1;
  c.periods = rules.PeriodsPerGame;
  c.notAllStars = SideTeam(s, off).TeamType != "A";
  c.noPreferenceSteps = !(c.threes && !(g.Period == c.periods && g.GameClock < 300));
  c.calibrationSetting = !c.noPreferenceSteps && rules.GameEra == 0 && c.sameEra && c.handlerTypeMatchesDefender;
  c.replayGame = g.GameMode != "E";

  // Everything about the five that the redrawn groups share, worked out once and kept for
  // the possessions after while nothing it is made from changes.
  ShotKindsContext context;
  context.handlerSeason = handler.SeasonYear;
  context.defenderHasSeason = c.defenderSeason > 0;
  context.threes = c.threes;
  context.notAllStars = c.notAllStars;
  context.noPreferenceSteps = c.noPreferenceSteps;
  context.calibrationSetting = c.calibrationSetting;
  context.gameEra = rules.GameEra;
  const std::array<int, 3> sliders = OffenseSliders(s);
  context.threeSlider = sliders[0];
  context.insideSlider = sliders[1];
  context.outsideSlider = sliders[2];
  context.zone = g.Side(g.DefenseSide).DefenseTypes;
  const double sliderFactor = c.threes ? 1 + 0.05 * (context.threeSlider - 2) : 1;
  const double insideShift = 2.0 * context.insideSlider - 2.0 * context.outsideSlider;
  ShotKindPlans& plans = g.Caches.Get().shotKindPlans[static_cast<std::size_t>(std::clamp(off, 0, 2))];
  if (!plans.kept || !(plans.context == context)) {
    plans.kept = true;
    plans.context = context;
    for (ShotKindPlan& plan : plans.five) plan.slot = 0;
  }

  struct Shooter {
    int position;
    const PlayerRecord* player;
    GamePlayer* gp;
    ShotKindPlan* plan;
  };
  std::array<Shooter, 5> five;  // the filled positions in order (an empty one has no shot)
  std::size_t filled = 0;
  std::array<TablePlan, 2> tables;  // pro, college; looked up for the first plan made
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, off, p);
    if (slot == 0) continue;
    PlayerRecord& player = SidePlayer(s, off, slot);
    GamePlayer& gp = g.Player(off, slot);
    ShotKindPlan& plan = plans.five[static_cast<std::size_t>(p)];
    five[filled++] = {p, &player, &gp, &plan};
    // His current-game minutes.
    player.Stats[2].Minutes = Saturate<std::int16_t>(WholeMinutes(gp.PlayingTimes));
    // A calibrating plan reads his current-game line: it is made again every time.
    const StatLine& replay = Replay(player);
    const ShotKindPlanInputs inputs{replay.FieldGoalsAttempted, replay.ThreesAttempted, replay.Minutes,
                                    player.ShotCounts[0][0], UsageCode(player), gp.InsideShotShares};
    if (plan.slot == slot && plan.inputs == inputs && !plan.tendency.calibrates) continue;

    plan.slot = static_cast<std::int16_t>(slot);
    plan.inputs = inputs;
    const StatLine& real = Real(player);
    const bool college = IsCollege(player);
    TablePlan& table = tables[college ? 1 : 0];
    if (!table.ready) PlanTable(s, c, college ? s.league.CollegeEraTable : s.league.ProEraTable, table);
    const double foulsPerAttempt = table.foulsPerAttempt;
    double plays = (0.95 * real.FieldGoalsAttempted + real.Turnovers + real.FreeThrowsAttempted * foulsPerAttempt) *
                       (1 - 0.01 * player.FastbreakRating) -
                   real.OffensiveRebounds * (0.3 + 0.005 * player.RealInsidePct + 0.05 * player.InsideRating);
    if (plays < 100) plays = 100;
    plan.plays = Saturate<std::int16_t>(Int(plays));
    plan.tendencies.known = 0;
    PlanTendency(s, c, table, p, college, player, sliderFactor, plan.tendency);
    PlanInside(player, gp, context.zone, insideShift, plan.inside);
  }

  // Nothing below changes the clock, the period or the rules.
  const bool late = g.Period == rules.PeriodsPerGame || g.Period == 2;
  const bool lastPeriod = g.Period >= rules.PeriodsPerGame;
  const int clock = g.GameClock;
  // Late in a half the positioning setting weighs more while the clock is under 300 plus its
  // draw, that is, when the draw is above clock - 300.
  const int heavierAbove = late ? clock - 300 : std::numeric_limits<int>::max();
  const int insideSetting = g.Side(off).InsidePlayerCounts;
  // Some sixty draws a group, nothing else drawing meanwhile.
  WithLocalStream(s.rng(), [&](auto& rng) {
    for (int draw = 1;; ++draw) {
      std::array<int, 4> counts{};  // by kind: 1 inside, 2 outside, 3 three
      for (std::size_t i = 0; i < filled; ++i) {
        const Shooter& f = five[i];
        const PlayerRecord& player = *f.player;
        GamePlayer& gp = *f.gp;
        ShotKindPlan& plan = *f.plan;

        int kind = 2;
        const int p16 = plan.plays;
        const std::int32_t t = ThreePointTendency(rng, c, f.position, player, plan.tendency, p16, plan.tendencies);

        const int threeDraw = rng.RandomNumber(p16);
        if (threeDraw <= t) {
          kind = 3;
        } else {
          const double inside = InsidePercentage(rng, plan.inside);
          const int insideDraw = rng.RandomNumber(100);
          kind = insideDraw <= inside ? 1 : 2;
          // One in a hundred goes outside after all: for one already outside it cannot count.
          if (kind == 2) SkipNumbers(rng, 1, 100);
          else if (rng.RandomNumber(100) == 1) kind = 2;
        }

        // The positioning setting may decide instead. Without one (most players) its two
        // draws cannot count and are passed over.
        const int positioning = gp.PreferredPositionings;
        if (positioning < 1 || positioning > 3) {
          SkipNumbers(rng, {900, 100});
        } else {
          const int clockDraw = rng.RandomNumber(900);
          const int weight = clockDraw > heavierAbove ? 75 : 50;
          const int settingDraw = rng.RandomNumber(100);
          if (settingDraw <= weight) {
            if (positioning == 3) {
              const int a = rng.RandomNumber(20);
              const int b = rng.RandomNumber(50);
              const int lateClock = rng.RandomNumber(200);
              const int small = rng.RandomNumber(3);
              if (t > 3 + a + b || (lastPeriod && clock < 20 + lateClock && t > 3 + small)) kind = 3;
            } else {
              kind = positioning;  // 1 inside, 2 outside
            }
          }
        }

        if (!c.threes && kind == 3) kind = 2;
        gp.ShotKinds = static_cast<std::int16_t>(kind);
        ++counts[static_cast<std::size_t>(kind)];
      }
      g.InsideShotCount = static_cast<std::int16_t>(counts[1]);
      g.OutsideShotCount = static_cast<std::int16_t>(counts[2]);
      g.ThreeShotCount = static_cast<std::int16_t>(counts[3]);

      if (draw >= kMaxGroupDraws) break;  // keep the last group
      const int n = counts[1];
      const int checkDraw = rng.RandomNumber(100);
      if (checkDraw < 50 && !FitsInsidePlayers(insideSetting, n)) continue;
      const int crowdDraw = rng.RandomNumber(10);
      if (n > 3 && crowdDraw <= 9) continue;
      const int limitDraw = rng.RandomNumber(2);
      const int passDraw = rng.RandomNumber(10);
      if (n >= 3 + limitDraw && passDraw < 9) continue;
      break;
    }
  });
}

}  // namespace zo
