// The rules that take players off the court in a computer substitution pass, and the values
// of a call that they and the fill use.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/LocalDraws.h"
#include "engine/PlayCaches.h"
#include "engine/SubstitutionRules.h"

namespace zo {

namespace {

// The range as one unsigned compare: the rules ask it of every position.
int ValidSlot(int slot) { return static_cast<unsigned>(slot - 1) < 30u ? slot : 0; }

struct Rule {
  Session& s;
  Game& g;
  const RulesRecord& rules;
  SubstitutionCall& call;
  // The game state does not change while the rules run.
  const bool freeThrows = IsFreeThrowState(g.GameState);

  int PeriodLength() const { return rules.MinutesPerPeriod * 600; }
  int ScoreDifference() const { return std::abs(g.Side(1).GameScores - g.Side(2).GameScores); }
  bool Leads(int side) const { return g.Side(side).GameScores > g.Side(OtherSide(side)).GameScores; }
  bool FreeThrows() const { return freeThrows; }
  int At(int side, int p) const { return ValidSlot(OnCourt(s, side, p)); }
  void Empty(int side, int p) { g.Side(side).OnCourtLineups[static_cast<std::size_t>(p)] = 0; }
  int Fouls(int side, int slot) const { return SidePlayer(s, side, slot).Stats[2].PersonalFouls; }
  // A why-off flag (fouled out, foul trouble, tired) given to one of the side's players: the
  // next call's reset must reach him.
  std::int16_t& Flag(int side, int slot, std::int16_t GamePlayer::*flag) {
    g.Caches.Get().substitutionFlaggedSlots[static_cast<std::size_t>(side)] |= 1u << slot;
    return g.Player(side, slot).*flag;
  }
  float U() { return s.rng().Next(); }
  int R(int n) { return s.rng().RandomNumber(n); }

  // During free throws the shooter of the side with the ball stays: his slot, or -1 (no slot)
  // for a side whose shooter does not stay. Once a side, so the test of each player is one compare.
  int StayingShooter(int side) const { return FreeThrows() && side == g.OffenseSide ? g.Play.BallHandlerSlot : -1; }
  bool BallHandlerOnCourt(int side) const {
    for (int p = 1; p <= 5; ++p)
      if (At(side, p) != 0 && At(side, p) == g.Play.BallHandlerSlot) return true;
    return false;
  }
  bool OffenseKeepsFiveForFreeThrows(int side) const {
    return FreeThrows() && side == g.OffenseSide && BallHandlerOnCourt(side);
  }

  template <class F>
  void ForSidesOfPass(F&& f) {
    for (int side = g.FirstSubstitutionSide; side <= g.LastSubstitutionSide; ++side) f(side);
  }

  // T1: a player with the foul-out limit leaves.
  void FoulOuts() {
    if (rules.FoulOutLimit <= 0) return;
    ForSidesOfPass([&](int side) {
      for (int p = 1; p <= 5; ++p) {
        const int slot = At(side, p);
        // One branch on both tests, seldom taken (slot 0's record is read, never used).
        if (!((slot != 0) & (Fouls(side, slot) >= rules.FoulOutLimit))) continue;
        Empty(side, p);
        Flag(side, slot, &GamePlayer::FouledOutFlags) = 1;
      }
    });
  }

  // T2: a player the grid has at another position this minute leaves it.
  void RotationGrid() {
    ForSidesOfPass([&](int side) {
      if (g.Side(side).UseRotationGridFlags != 1) return;
      const int stays = StayingShooter(side);
      const auto minute = static_cast<std::size_t>(call.gridMinute - 1);
      const auto period = static_cast<std::size_t>(call.gridPeriod - 1);
      auto& five = g.Side(side).OnCourtLineups;
      for (int p = 1; p <= 5; ++p) {
        // The tests joined without a branch and the position kept or emptied by a select:
        // whom the grid moves follows no pattern. (Slot 0's record is read, never used.)
        const int slot = At(side, p);
        const int entry = SidePlayer(s, side, slot).RotationGrid[minute][period];
        const bool leaves = (slot != 0) & (slot != stays) & (entry != 0) & (entry != p);
        five[static_cast<std::size_t>(p)] = leaves ? std::int16_t{0} : five[static_cast<std::size_t>(p)];
      }
    });
  }

  // T3: a player at a position he is neither listed at, charted at nor allowed to play.
  void OutOfPosition() {
    ForSidesOfPass([&](int side) {
      const GameSide& gs = g.Side(side);
      if (!(gs.AutoSubTiredFlags == 1 || gs.ComputerCoached() || gs.AutoSubFoulTroubleFlags == 1)) return;
      if (OffenseKeepsFiveForFreeThrows(side)) return;
      for (int p = 1; p <= 5; ++p) {
        const int slot = At(side, p);
        if (slot == 0) continue;
        const PlayerRecord& player = SidePlayer(s, side, slot);
        const auto i = static_cast<std::size_t>(p - 1);
        // Neither charted nor playable there (one test of the two bytes), and not listed there.
        if ((player.DepthChart[i] | player.PlayablePositions[i]) == 0 && p != player.SpotPosition &&
            p != player.PrimaryPosition && p != player.SecondaryPosition)
          Empty(side, p);
      }
    });
  }

  // T4: the first moment of the second half empties both fives and rests everybody.
  void SecondHalfRestart() {
    const bool secondHalf = (rules.PeriodsPerGame == 4 && g.Period == 3) || (rules.PeriodsPerGame == 2 && g.Period == 2);
    if (FreeThrows() || g.GameClock != PeriodLength() || !secondHalf) return;
    call.secondHalfRestart = true;
    g.Play.BallHandlerSlot = 0;
    ForSidesOfPass([&](int side) {
      g.Side(side).OnCourtLineups.fill(0);
      for (const int slot : OwnPlayerSlots(s, side)) {
        GamePlayer& gp = g.Player(side, slot);
        gp.FatigueTimes = Saturate<std::int16_t>(gp.FatigueTimes - 7200);
        if (gp.FatigueTimes > 0) gp.FatigueTimes = 0;
        gp.BenchTimes = Saturate<std::int16_t>(gp.BenchTimes + 7200);
      }
    });
    if (g.InternetHost && s.services.SendUpdate) s.services.SendUpdate(s);
  }

  // T5: fatigue and situations only after 9 seconds of play since the last call (or at the
  // same moment, or in a new period), and not in a decided finish.
  bool SituationRulesDue() const {
    const bool spaced = g.GameClock >= g.LastSubstitutionClock || g.LastSubstitutionClock - g.GameClock >= 90;
    bool decided = false;
    if (g.Period >= rules.PeriodsPerGame) {
      const int d = ScoreDifference();
      decided = (g.BlowoutFlag == 1 && g.GameClock < 900) || (d >= 5 && g.GameClock < 100) || (d >= 10 && g.GameClock < 300);
    }
    return spaced && !decided;
  }

  // T6 (a): the positions for which a fully rested teammate stands higher on the depth chart.
  std::array<bool, 6> BetterRestedMarks(int side) const {
    std::array<bool, 6> marks{};
    if (std::abs(static_cast<int>(g.ScoreMargin)) > 20 || g.BlowoutFlag != 0) return marks;
    // Only fully rested own players can count. Each one charted above the player at p sets
    // p's mark, so the last of them (in slot order) decides it: one pass over the rested
    // players keeps, for each position, the last of them who stands above (a select, as who
    // stands above whom follows no pattern).
    std::array<int, 6> depthHere{};
    for (int p = 1; p <= 5; ++p) {
      const PlayerRecord& player = SidePlayer(s, side, At(side, p));
      depthHere[static_cast<std::size_t>(p)] = player.DepthChart[static_cast<std::size_t>(p - 1)];
    }
    std::array<int, 6> deciding{};  // [p]: the slot, 0 for none (own players' slots are 1..30)
    for (const int slot : OwnPlayerSlots(s, side)) {
      if (g.Player(side, slot).PlayerEnergy <= 99) continue;
      const auto& depth = SidePlayer(s, side, slot).DepthChart;
      for (int p = 1; p <= 5; ++p) {
        const auto ps = static_cast<std::size_t>(p);
        // (the player at p is never charted above himself)
        deciding[ps] = depth[ps - 1] > depthHere[ps] ? slot : deciding[ps];
      }
    }
    // Marked, unless late in the game the deciding player's stretch falls a minute short of the clock.
    const bool late = g.Period >= rules.PeriodsPerGame && g.GameClock <= 7200;
    for (int p = 1; p <= 5; ++p) {
      const int slot = deciding[static_cast<std::size_t>(p)];
      // (no branch on whether anyone decides p: slot 0 has a player entry, never used)
      const bool shortOfClock = late && g.Player(side, slot).BasePlayingStretches + 600 < g.GameClock;
      marks[static_cast<std::size_t>(p)] = (slot != 0) & !shortOfClock;
    }
    return marks;
  }

  // What the fatigue steps read of the game and the side: the same for each of the side's
  // five, so it is read once a side.
  struct FatigueContext {
    bool crunch = false;
    bool computerLeadsInCrunch = false;  // 4: a computer side ahead in crunch time
    int lead = 0;                        // 6: the side's points over the other side's
    bool blowout = false;
    bool lateLead = false;          // 6: ahead by 10 or more in the last 12 seconds of regulation
    bool lastPeriodStart = false;   // 8: the first moment of the last period
    bool savingStarters = false;    // 10: the last period's last 12 minutes, outside crunch time
    int difference = 0;             // 9, 11: the score difference
    bool offense = false;
    bool offenseFreeThrows = false;  // 11: the side with the ball at free throws
    bool lastPeriod = false;         // 11: the last period or later
    bool beforeLast = false;         // 11
    bool earlyPeriodOrLate = false;  // 11: a blowout starter keeps his place before period 4 or the last 30 seconds
  };

  FatigueContext MakeFatigueContext(int side) const {
    const GameSide& gs = g.Side(side);
    const int last = rules.PeriodsPerGame;
    FatigueContext c;
    c.crunch = g.CrunchTimeFlag == 1;
    c.lead = gs.GameScores - g.Side(OtherSide(side)).GameScores;
    c.computerLeadsInCrunch = c.crunch && gs.ComputerCoached() && c.lead > 0;
    c.blowout = g.BlowoutFlag == 1;
    c.lateLead = c.lead > 9 && g.Period <= last && g.GameClock < 120;
    c.lastPeriodStart = g.GameClock == PeriodLength() && g.Period == last;
    c.savingStarters = g.Period == last && g.GameClock <= 7200 && !c.crunch;
    c.difference = ScoreDifference();
    c.offense = side == g.OffenseSide;
    c.offenseFreeThrows = c.offense && FreeThrows();
    c.lastPeriod = g.Period >= last;
    c.beforeLast = g.Period < last;
    c.earlyPeriodOrLate = g.Period < 4 || g.GameClock > 299;
    return c;
  }

  // T6 (b) steps 1..12 for the player at `p`.
  void FatigueSteps(const FatigueContext& c, int side, int p, const std::array<bool, 6>& marks) {
    const int x = At(side, p);
    const PlayerRecord& player = SidePlayer(s, side, x);
    GamePlayer& gp = g.Player(side, x);
    const GameSide& gs = g.Side(side);
    const int e = gp.PlayerEnergy;
    const double t = TargetMinutes(player, 3);
    const int stretch = gp.BasePlayingStretches;
    const int dc = player.DepthChart[static_cast<std::size_t>(p - 1)];
    const bool crunch = c.crunch;
    const bool playsCrunch = player.PlayAtCrunchTime == 1;
    const int d = c.difference;

    // 1. crunch keep (crunch time first: the same for the five, and seldom)
    if (crunch && playsCrunch && e > 29 &&
        (p == player.SecondaryPosition || p == player.PrimaryPosition || p == player.SpotPosition || dc == 6))
      return;
    // 2. crunch time
    if (crunch && dc != 6 && !playsCrunch) Empty(side, p);
    // 3. a better-rested substitute
    if (marks[static_cast<std::size_t>(p)]) Empty(side, p);
    // 4. free throws while leading late
    {
      const double r = U();
      if (c.computerLeadsInCrunch && 3 * r + 40 > t) {
        const StatLine& real = player.Stats[0];
        const double q = static_cast<double>(real.FreeThrowsMade) / (real.FreeThrowsAttempted + 1);
        const double r2 = U();
        if (0.101 * r2 + 0.501 > q && dc < 6) Empty(side, p);
      }
    }
    // 5. fatigue
    {
      const int a = crunch ? (playsCrunch ? 5 : -3) : 0;
      const double r = U();
      if (e < player.PullWhenFatigueNears + 3 * r - a) Empty(side, p);
    }
    // 6. resting regulars when well ahead
    {
      const double r = U();
      if (5 * r + 25 < t && t < 40) {
        const int n = R(5);
        if (c.blowout && c.lead > 15 && e <= 82 + n) Empty(side, p);
        if (c.lateLead) Empty(side, p);
      }
    }
    // 7. not a crunch-time player
    if (crunch && player.DontPlayAtCrunchTime == 1) Empty(side, p);
    // 8. start of the last period
    if (c.lastPeriodStart) {
      const double r = U();
      if (t > 15 && 4 * r + 36 > t && dc > 5) Empty(side, p);
    }
    // 9. star keep
    {
      const double r = U();
      const int u = R(7);
      const int w = R(5);
      if (t >= 4 * r + 37 && e >= 70 + u && d <= 25 + w) return;
    }
    // 10. saving starters for the finish
    if (c.savingStarters) {
      const double r = U();
      if (4 * r + 37 > t && (dc == 6 || playsCrunch) && t > 15) {
        const double r2 = U();
        const int n = R(4);
        if (4 * r2 + 32 > t && e <= 90 + n && stretch < g.GameClock + 600) Empty(side, p);
        const double r3 = U();
        const int n2 = R(4);
        if (4 * r3 + 36 > t && e <= 85 + n2 && stretch < g.GameClock + 600) Empty(side, p);
      }
    }
    // 11. by possession
    auto blowoutStarter = [&](bool alsoTired) {
      if (t > 15 && stretch < 9000 && dc > 5 && c.blowout && (!alsoTired || e < 83)) {
        const bool keep = t >= 40 && c.earlyPeriodOrLate && d <= 24;
        if (!keep) Empty(side, p);
      }
    };
    if (c.offenseFreeThrows) {
      if (x != gs.JumpBallPlayers && x != g.Play.BallHandlerSlot && e < 83) Empty(side, p);
    } else {
      const int n = R(900);
      if (gp.PlayingTimes < gp.FatigueTimes - n) {
        if (stretch < 9000 && gp.PlayingTimes != 0 && c.lastPeriod) Empty(side, p);
        blowoutStarter(c.offense);
      } else {
        if (call.gameEndClock > 1200 && e <= 82) Empty(side, p);
        const int n2 = R(5);
        // (the depth chart first: a player charted 5 or 6 there, as most on the court are, never passes)
        if (!c.blowout && dc != 0 && dc < n2 && (c.offense || e < 83) && gp.FatigueTimes > 1800) Empty(side, p);
        if (e < 83 && stretch < 12000) Empty(side, p);
        blowoutStarter(false);
        const int n3 = R(600);
        // (the clock first: it passes only in a period's last minutes)
        if (c.beforeLast && g.GameClock < 600 + n3 && gp.FatigueTimes > 4000 && dc > 5 && e < 83) Empty(side, p);
      }
    }
    // 12. tired mark
    if (e <= 69 && gp.FoulTroubleFlags == 0 && gp.FouledOutFlags == 0) Flag(side, x, &GamePlayer::TiredFlags) = 1;
  }

  // T6: fatigue, minutes and situations.
  void Fatigue() {
    ForSidesOfPass([&](int side) {
      const GameSide& gs = g.Side(side);
      // Worked out when the first player's steps need them, before any step has emptied a
      // position: nearly half the sides of a call have no player to step.
      std::optional<std::array<bool, 6>> marks;
      std::optional<FatigueContext> context;
      if (!(gs.AutoSubTiredFlags == 1 || g.SimulateToTarget != "NONE" || g.QuickPlayMode == 1)) return;
      const int last = rules.PeriodsPerGame;
      const int d = ScoreDifference();
      // Who is passed over: the tests that hold for all five first, then a player's energy
      // against one bound (early in a period above 80, in a decided finish 70 or more).
      const bool lastPeriod = g.Period >= last;
      if (OffenseKeepsFiveForFreeThrows(side) || (g.Period == last && g.BlowoutFlag == 1 && g.GameClock < 100) ||
          (d >= 15 && lastPeriod && g.GameClock < 600))
        return;
      int passedAbove = std::numeric_limits<int>::max();
      if (call.earlyInPeriod) passedAbove = 80;
      if (d >= 20 && lastPeriod && g.GameClock < 1200) passedAbove = 69;
      for (int p = 1; p <= 5; ++p) {
        const int x = At(side, p);
        // One branch on the three tests: which of the five they pass over follows no pattern.
        // (Slot 0 has a player entry, never stepped.)
        if ((x == 0) | (x == gs.JumpBallPlayers) | (g.Player(side, x).PlayerEnergy > passedAbove)) continue;
        if (!marks) {
          marks = BetterRestedMarks(side);
          context = MakeFatigueContext(side);
        }
        FatigueSteps(*context, side, p, *marks);
      }
    });
  }

  // T7: players kept out of blowouts.
  void BlowoutExclusions() {
    if (g.BlowoutFlag != 1) return;
    ForSidesOfPass([&](int side) {
      if (g.Side(side).AutoSubTiredFlags != 1) return;
      const int stays = StayingShooter(side);
      for (int p = 1; p <= 5; ++p) {
        const int slot = At(side, p);
        if (slot == 0 || slot == stays) continue;
        if (SidePlayer(s, side, slot).DontPlayInBlowouts == 1) Empty(side, p);
      }
    });
  }

  // T8: foul trouble.
  void FoulTrouble() {
    const bool bothComputer = g.Side(1).ComputerCoached() && g.Side(2).ComputerCoached();
    ForSidesOfPass([&](int side) {
      const GameSide& gs = g.Side(side);
      if (!(gs.AutoSubFoulTroubleFlags == 1 || g.SimulateToTarget != "NONE" || g.QuickPlayMode == 1 || bothComputer)) return;
      const int stays = StayingShooter(side);
      for (int p = 1; p <= 5; ++p) {
        const int slot = At(side, p);
        // One branch on all the tests, seldom taken (slot 0's record is read, never used).
        if (!((slot != 0) & (slot != gs.JumpBallPlayers) & (slot != stays) & (Fouls(side, slot) >= call.foulTroubleLimit)))
          continue;
        Empty(side, p);
        Flag(side, slot, &GamePlayer::FoulTroubleFlags) = 1;
      }
    });
  }
};

}  // namespace

double TargetMinutes(const PlayerRecord& p, double limit) {
  double t = p.PreferredMinutes;
  const StatLine& real = p.Stats[0];
  const StatLine& replay = p.Stats[1];
  if (replay.Minutes > 0.03 * real.Minutes) {
    const double gap = real.Minutes / (real.Games + 0.1) - replay.Minutes / (replay.Games + 0.1);
    t += std::clamp(gap, -limit, limit);
  }
  return t;
}

void SetSubstitutionCallValues(const Session& s, SubstitutionCall& call) {
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const int periodLength = rules.MinutesPerPeriod * 600;
  const int periods = rules.PeriodsPerGame;

  call.earlyInPeriod = periodLength - 1800 < g.GameClock && g.GameClock < periodLength;
  call.gridPeriod = std::clamp<int>(g.Period, 1, periods == 2 ? 3 : 5);
  const int minutes = call.gridPeriod > periods ? rules.OvertimeMinutes : rules.MinutesPerPeriod;
  const int rows = std::clamp(minutes, 1, 20);  // the grid has 20 minutes
  call.gridMinute = std::clamp(minutes - g.GameClock / 600, 1, rows);
  call.gameEndClock = g.Period >= periods ? g.GameClock : 99999;

  int limit = 99;
  if (periods == 2) {
    if (g.Period == 1) limit = 2;
    else if (g.Period == 2 && g.GameClock > 6000) limit = 3;
    else if (g.Period == 2 && g.GameClock > 3600) limit = 4;
  } else {
    if (g.Period == 1) limit = 2;
    else if (g.Period == 2) limit = 3;
    else if (g.Period == 3) limit = 4;
    else if (g.Period == 4 && g.GameClock > 3600) limit = 5;
  }
  call.foulTroubleLimit = limit;
}

void DrawPositionOrder(Session& s, SubstitutionCall& call) {
  // Twelve draws in a row: the seeded stream is held in locals for them.
  WithLocalStream(s.rng(), [&call](auto& rng) {
    for (int side = 1; side <= 2; ++side) {
      auto& order = call.positionOrder[static_cast<std::size_t>(side)];
      for (int p = 0; p <= 5; ++p) order[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(p);
      for (int swap = 0; swap < 3; ++swap) {
        const int a = rng.RandomNumber(5);
        const int b = rng.RandomNumber(5);
        std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
      }
    }
  });
}

void RunSubstitutionTriggers(Session& s, SubstitutionCall& call) {
  Rule rule{s, s.game, Rules(s), call};
  rule.FoulOuts();
  rule.RotationGrid();
  rule.OutOfPosition();
  rule.SecondHalfRestart();
  if (rule.SituationRulesDue()) {
    rule.Fatigue();
    rule.BlowoutExclusions();
  }
  rule.FoulTrouble();
}

}  // namespace zo
