#include "engine/ComputerDefense.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/LateGameFouling.h"
#include "engine/LocalDraws.h"
#include "engine/ResolutionCommon.h"
#include "engine/StandingCoverages.h"

namespace zo {

using namespace resolution;

namespace {

using Plan = GamePlanRecord;

// The coverage codes a plan can prescribe; anything else leaves "Normal".
bool IsCoverageCode(int code) { return code >= 1 && code <= 6; }

// `Rng` is the session's random source, or its seeded stream held in locals for the call.
template <class Rng>
struct DefenseContext {
  Session& s;
  Rng& rng;
  const GamePlanRecord& plan;
  int p;  // the plan in use, 0..10
  int side;
  int opponent;
  bool college;  // the coached side is a college team

  int Slider(int k) const { return plan.StrategySliders[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)]; }
};

// The coverages and double teams the plan kept against this opponent prescribes for one of
// his players: each entry applies with the player's usage chance.
template <class Rng>
[[gnu::always_inline]] inline void PlanCoverages(DefenseContext<Rng>& c, int slot, GamePlayer& him) {
  const auto i = static_cast<std::size_t>(slot - 1);
  const auto p = static_cast<std::size_t>(c.p);
  // A draw of 1..100 at most the usage, tested six times.
  const RandomSource::NumberAtMost used(100, 25 * (c.plan.UsageLevels[i][p] + 1));
  std::int16_t* doubles[3] = {&him.InsideDoubleTeams, &him.OutsideDoubleTeams, &him.ThreeDoubleTeams};
  const Plan::PerSlotPerPlan* planDoubles[3] = {&c.plan.DoubleTeamInside, &c.plan.DoubleTeamOutside, &c.plan.DoubleTeamThree};
  for (int k = 0; k < 3; ++k)
    if (c.rng.NumberIsAtMost(used) && (*planDoubles[k])[i][p] == 1) *doubles[k] = 1;
  std::int16_t* coverages[3] = {&him.InsideCoverages, &him.OutsideCoverages, &him.ThreeCoverages};
  const Plan::PerSlotPerPlan* planCoverages[3] = {&c.plan.CoverageInside, &c.plan.CoverageOutside, &c.plan.CoverageThree};
  for (int k = 0; k < 3; ++k) {
    const int code = (*planCoverages[k])[i][p];
    if (c.rng.NumberIsAtMost(used) && IsCoverageCode(code)) *coverages[k] = static_cast<std::int16_t>(code);
  }
}

// A rating's test against a draw d of 1..range: passed at base + d or more (`above`), or below
// base + d. A rating of `base` or less fails the first and passes the second whatever the draw.
struct RatingTest {
  int base, range;
  bool above;
  bool Passes(int rating, int draw) const { return above ? rating >= base + draw : rating < base + draw; }
};
constexpr RatingTest kDoubleTeamWorthy{4, 6, true}, kGoodShooter{4, 5, true}, kPoorShooter{2, 3, false};

// His inside, outside and three-point shooting ratings, each tested with a draw of its own; a
// rating that passes sets its flag to `value`. When none of them is above the test's base the
// draws cannot change the answers and are passed over: most of the thirty slots hold no player,
// whose ratings are all 0.
template <class Rng>
[[gnu::always_inline]] inline void TestRatings(Rng& rng, const RatingTest& test, const std::array<int, 3>& ratings,
                                               int highest, const std::array<std::int16_t*, 3>& flags, int value) {
  if (highest <= test.base) {
    SkipNumbers(rng, 3, test.range);
    if (!test.above)
      for (std::int16_t* flag : flags) *flag = static_cast<std::int16_t>(value);
    return;
  }
  for (std::size_t k = 0; k < 3; ++k) {
    const int draw = rng.RandomNumber(test.range);
    if (test.Passes(ratings[k], draw)) *flags[k] = static_cast<std::int16_t>(value);
  }
}

// His shooting ratings as the rating tests read them.
struct ShootingRatings {
  std::array<int, 3> ratings;  // inside, outside, three-point
  int highest;
};

// The slider's gate of a rule: the slider beats a draw of 1..4, tested on the raw draw.
using Gate = RandomSource::NumberAtMost;
Gate SliderGate(int slider) { return Gate(4, slider - 1); }

// The coverage `code` for his shooting ratings that pass `test`, when the slider beats a draw
// of 1..4 (`gate`). Inlined: it runs four times for each of thirty players every time the
// defense is set, and a call of its own costs as much as its work.
template <class Rng>
[[gnu::always_inline]] inline void CoverByRating(Rng& rng, const Gate& gate, int code, const ShootingRatings& shooting,
                                                 GamePlayer& him, const RatingTest& test) {
  if (!rng.NumberIsAtMost(gate)) return;
  TestRatings(rng, test, shooting.ratings, shooting.highest, {&him.InsideCoverages, &him.OutsideCoverages, &him.ThreeCoverages},
              code);
}

// The general plan's sliders for its rules on each opposing player as their gates, worked out
// once a call: each is tested on thirty players' draws. The two pairs of rules whose order a
// draw picks are kept as pairs, so that draw finds the rule taken first as an index rather than
// by a branch the processor cannot foresee.
struct CoverageSliders {
  Gate doubles;
  std::array<Gate, 2> denyTight;  // deny (code 5), tight (code 4)
  std::array<Gate, 2> offLoose;   // off (code 1), loose (code 2)
};

// The general plan's rules for one opposing player: double teams of good scorers, tight or
// denying coverage of good shooters, loose or no coverage of poor ones.
template <class Rng>
[[gnu::always_inline]] inline void SliderCoverages(DefenseContext<Rng>& c, const CoverageSliders& sliders,
                                                   const PlayerRecord& player, GamePlayer& him) {
  Rng& rng = c.rng;
  const ShootingRatings shooting{{player.InsideRating, player.OutsideRating, player.ThreeRating},
                                 std::max({player.InsideRating, player.OutsideRating, player.ThreeRating})};
  static constexpr Gate kOneInThree(3, 1), kOneInTwo(2, 1);
  const bool doublesGate = rng.NumberIsAtMost(sliders.doubles);
  const bool anyone = rng.NumberIsAtMost(kOneInThree);
  const int scorer = rng.RandomNumber(70);
  if (doublesGate && (player.OffenseRating >= scorer || anyone))
    TestRatings(rng, kDoubleTeamWorthy, shooting.ratings, shooting.highest,
                {&him.InsideDoubleTeams, &him.OutsideDoubleTeams, &him.ThreeDoubleTeams}, 1);

  const int tightFirst = rng.NumberIsAtMost(kOneInTwo);
  CoverByRating(rng, sliders.denyTight[tightFirst], 5 - tightFirst, shooting, him, kGoodShooter);
  CoverByRating(rng, sliders.denyTight[1 - tightFirst], 4 + tightFirst, shooting, him, kGoodShooter);

  const int looseOrder = rng.RandomNumber(c.college ? 4 : 2);  // 3 and 4: neither rule
  if (looseOrder <= 2) {
    const int looseFirst = looseOrder == 1;
    CoverByRating(rng, sliders.offLoose[looseFirst], 1 + looseFirst, shooting, him, kPoorShooter);
    CoverByRating(rng, sliders.offLoose[1 - looseFirst], 2 - looseFirst, shooting, him, kPoorShooter);
  }
}

// 0 Normal, 1 Strong, 2 Light: a low slider crashes more often, a high one less.
template <class Rng>
[[gnu::always_inline]] inline std::int16_t CrashBoards(Rng& rng, int slider) {
  std::int16_t setting = 0;
  if (rng.RandomNumber(2) != 1) return setting;
  if (rng.RandomNumber(2) == 1) {
    if (rng.RandomNumber(10) > slider) setting = 1;
  } else {
    if (rng.RandomNumber(10) < slider) setting = 2;
  }
  return setting;
}

template <class Rng>
[[gnu::always_inline]] inline std::int16_t HelpDefense(DefenseContext<Rng>& c) {
  Session& s = c.s;
  Game& g = s.game;
  Rng& rng = c.rng;
  int h = 0;

  // Help toward the strength of one opposing scorer.
  const int k = rng.RandomNumber(5);
  const int slot = PlayerSlot(OnCourt(s, c.opponent, k));
  const PlayerRecord& scorer = SidePlayer(s, c.opponent, slot);
  const int scorerDraw = rng.RandomNumber(10);
  if (scorer.OffenseRating / 10.0 >= scorerDraw) {
    const int kind = g.Player(c.opponent, slot).ShotKinds;
    int e = 0;
    if (kind >= 1 && kind <= 3) {
      const int a = rng.RandomNumber(5), b = rng.RandomNumber(5), coin = rng.RandomNumber(2);
      const int d1 = rng.RandomNumber(5), d2 = rng.RandomNumber(5);
      const bool inside = kind == 1;
      const int rating = inside ? scorer.InsideRating : scorer.OutsideRating;
      const int slider = c.Slider(inside ? Plan::kInsideHelpLevel : Plan::kOutsideHelpLevel);
      if (rating >= a + b || (slider >= d1 + d2 && coin == 1)) e = inside ? 1 : 2;
    }
    if (e != 0) {
      h = e;
      if (rng.RandomNumber(3) == e) h = e + 2;
    }
  }

  // Or the plan's help sliders, in a random order.
  if (rng.RandomNumber(2) == 1) {
    auto outside = [&] {
      if (c.Slider(Plan::kOutsideHelpLevel) > rng.RandomNumber(4)) h = rng.RandomNumber(3) == 1 ? 4 : 2;
    };
    auto inside = [&] {
      if (c.Slider(Plan::kInsideHelpLevel) > rng.RandomNumber(4)) h = rng.RandomNumber(3) == 1 ? 3 : 1;
    };
    if (rng.RandomNumber(2) == 1) {
      outside();
      inside();
    } else {
      inside();
      outside();
    }
  }

  // Mostly normal help before the end of a game or with a safe lead.
  const int early = rng.RandomNumber(10);
  if (g.Period < Rules(s).PeriodsPerGame && early <= 8) h = 0;
  const int clockDraw = rng.RandomNumber(6000);
  const int clockChance = rng.RandomNumber(10);
  if (g.GameClock > 3000 + clockDraw && clockChance <= 8) h = 0;
  const int leadDraw = rng.RandomNumber(10);
  const int leadChance = rng.RandomNumber(10);
  if (g.ScoreMargin > 10 + leadDraw && leadChance <= 8) h = 0;
  return static_cast<std::int16_t>(h);
}

template <class Rng>
[[gnu::always_inline]] inline std::int16_t Pressure(DefenseContext<Rng>& c) {
  Session& s = c.s;
  Game& g = s.game;
  Rng& rng = c.rng;
  const RulesRecord& rules = Rules(s);
  if (g.Period < rules.PeriodsPerGame && rng.RandomNumber(10) < 9) return 0;

  // The weaker the opposing ball handler's passing, the likelier the press.
  int position = 1;
  if (rng.RandomNumber(5) == 1) position = 2;
  if (rng.RandomNumber(15) == 1) position = rng.RandomNumber(3);
  const PlayerRecord& handler = SidePlayer(s, c.opponent, PlayerSlot(OnCourt(s, c.opponent, position)));
  double x = (11.5 - handler.PassingRating) * 3.5 + 1;
  if (x < 0) x = 0;

  const int margin = g.ScoreMargin;
  if (margin < 0) x *= 1.5;
  const int behind = rng.RandomNumber(10);
  if (margin <= -behind) x *= 3.5;
  const int farBehind = rng.RandomNumber(20);
  if (margin <= -farBehind && g.Period <= rules.PeriodsPerGame) x *= 3.5;
  const int blowout = rng.RandomNumber(10);
  if (std::abs(margin) > 20 + blowout) x *= 0.5;

  const int slider = c.Slider(Plan::kPressTrapLevel);
  x *= slider / 2.0;
  if (slider == 4) x *= 1.5;
  if (slider == 0) x = 0;

  const int clockDraw = rng.RandomNumber(300);
  if (g.GameClock > 300 + clockDraw && !g.PreviousResultCode.starts_with("G") && g.PreviousResultCode != "FTG") {
    // Pressing is for after a basket, unless the plan leans on it.
    if (slider <= rng.RandomNumber(3)) x = 0;
    const int low = rng.RandomNumber(2);
    const int coin = rng.RandomNumber(2);
    if (slider <= low && coin == 1) x = 0;
  }
  x *= 2.5;
  if (rng.RandomNumber(100) <= x) return static_cast<std::int16_t>(rng.RandomNumber(4));
  return 0;
}

template <class Rng>
[[gnu::always_inline]] inline std::int16_t Zone(DefenseContext<Rng>& c) {
  Session& s = c.s;
  Rng& rng = c.rng;
  const int slider = c.Slider(Plan::kUseZonesLevel);
  const int draw = rng.RandomNumber(4);
  if (!(Rules(s).ZoneLegal == 1 && slider >= draw)) return 0;
  std::int16_t zone = 1;
  if (rng.RandomNumber(5) == 1) zone = static_cast<std::int16_t>(1 + rng.RandomNumber(2));
  if (SideTeam(s, c.side).TeamType != "C") {
    // Other than college teams seldom stay in a zone.
    static constexpr int kDrop[5] = {100, 95, 90, 85, 75};
    const int drop = rng.RandomNumber(100);
    if (drop <= kDrop[std::clamp(slider, 0, 4)]) zone = 0;
  }
  return zone;
}

// The coverages of every opposing player and, for a computer coach, the team settings: all of
// the call's draws after the late-game foul. Inlined whole, so a stream held in locals stays
// in registers.
template <class Rng>
[[gnu::always_inline]] inline void DecideWith(Session& s, Rng& rng, const GamePlanRecord& plan, int side, int opponent,
                                              bool human) {
  Game& g = s.game;
  GameSide& gs = g.Side(side);
  const bool specificPlan = g.GamePlanIndex > 0;
  DefenseContext<Rng> c{s, rng, plan, g.GamePlanIndex, side, opponent, SideTeam(s, side).TeamType == "C"};
  if (!human || g.ForceComputerDefense == 1) {
    const CoverageSliders sliders{
        SliderGate(c.Slider(Plan::kDoubleLevel)),
        {SliderGate(c.Slider(Plan::kDenyCoverageLevel)), SliderGate(c.Slider(Plan::kTightCoverageLevel))},
        {SliderGate(c.Slider(Plan::kOffCoverageLevel)), SliderGate(c.Slider(Plan::kLooseCoverageLevel))}};
    const RosterBlock& players = s.Rosters[static_cast<std::size_t>(opponent)];
    // Every player starts at "Normal" with no double team; the plan's kind is tested once, not
    // for each of the thirty.
    const auto eachPlayer = [&](auto&& decide) {
      for (int slot = 1; slot <= 30; ++slot) {
        GamePlayer& him = g.Player(opponent, slot);
        him.InsideCoverages = him.OutsideCoverages = him.ThreeCoverages = 3;
        him.InsideDoubleTeams = him.OutsideDoubleTeams = him.ThreeDoubleTeams = 0;
        decide(slot, him);
      }
    };
    if (specificPlan) eachPlayer([&](int slot, GamePlayer& him) { PlanCoverages(c, slot, him); });
    else eachPlayer([&](int slot, GamePlayer& him) { SliderCoverages(c, sliders, players[slot], him); });
  }

  if (!human) {
    gs.OffenseCrashBoards = CrashBoards(c.rng, c.Slider(Plan::kOffenseCrashBoardsLevel));
    gs.DefenseCrashBoards = CrashBoards(c.rng, c.Slider(Plan::kDefenseCrashBoardsLevel));
    gs.HelpDefenses = HelpDefense(c);
    gs.DefensePressures = Pressure(c);
    gs.DefenseTypes = Zone(c);
  }
}

// Hundreds of draws in a row: a seeded stream is held in locals for them. Flattened: every
// draw is inline, so the stream never leaves the registers.
[[gnu::flatten]] void Decide(Session& s, const GamePlanRecord& plan, int side, int opponent, bool human) {
  RandomSource& rng = s.rng();
  if (rng.IsSeeded()) {
    RandomSource::LocalStream stream(rng);
    DecideWith(s, stream, plan, side, opponent, human);
  } else {
    DecideWith(s, rng, plan, side, opponent, human);
  }
}

}  // namespace

void SetComputerDefense(Session& s) {
  Game& g = s.game;
  g.CurrentSide = g.PromptedSide;
  const int side = g.PromptedSide;
  if (side != 1 && side != 2) return;

  // Before the tip-off the computer sets every side's coverages; the permission ends with
  // this call, so it never reaches a human side's coverages once the game is under way.
  const bool raisedHere = !g.GameStarted && g.ForceComputerDefense != 1;
  if (raisedHere) g.ForceComputerDefense = 1;
  struct EndOfCall {
    Game& g;
    bool raisedHere;
    ~EndOfCall() {
      if (raisedHere) g.ForceComputerDefense = 0;
      g.CurrentSide = g.PromptedSide;
    }
  } endOfCall{g, raisedHere};

  GameSide& gs = g.Side(side);
  const bool human = gs.HumanCoached();
  if (g.ForceComputerDefense != 1) {
    bool decides = true;
    if (side == g.OffenseSide) decides = !human || RunsBothOffenses(s);
    else if (side == g.DefenseSide) decides = !human || RunsBothDefenses(s);
    if (!decides) return;
  }

  const int opponent = OtherSide(side);
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  const int opponentTeam = s.SideTeams[static_cast<std::size_t>(opponent)];
  if (human && RunsBothDefenses(s)) DecideLateGameFoul(s);

  static const GamePlanRecord kNoPlan{};
  const auto& plans = s.league.GamePlans;
  const GamePlanRecord& plan =
      team >= 0 && static_cast<std::size_t>(team) < plans.size() ? plans[static_cast<std::size_t>(team)] : kNoPlan;
  g.GamePlanIndex = static_cast<std::int16_t>(opponentTeam > 0 ? plan.PlanAgainst(opponentTeam) : 0);
  g.ScoreMargin = Saturate<std::int16_t>(gs.GameScores - g.Side(opponent).GameScores);

  Decide(s, plan, side, opponent, human);
  // The computer's coverages are the standing ones: a shown game puts the standing copies back
  // after every play, and that must give back this defense, which an instant game keeps.
  if (!human || g.ForceComputerDefense == 1)
    for (int slot = 1; slot <= 30; ++slot) SaveStandingCoverages(g.Player(opponent, slot));
  if (g.QuickPlayMode != 1) s.gameView().RefreshGameScreen(s);
}

}  // namespace zo
