// The computer coach's reading of the game situation on every pass of the driver.
#include "engine/GameSituation.h"

#include <algorithm>
#include <cstdlib>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"
#include "engine/LateGameFouling.h"
#include "engine/LocalDraws.h"

namespace zo {

namespace {

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// Steps 6 to 8: the offense pace from the margin, the late clock and the defense's game plan.
template <class Rng>
int OffensePace(Session& s, Rng& rng, int margin) {
  Game& g = s.game;
  const bool lastPeriod = g.Period >= Rules(s).PeriodsPerGame;
  int pace = 2;
  if (margin >= 25) pace = 1;
  if (margin >= 30) pace = 0;

  if (lastPeriod) {
    const int t = g.GameClock;
    const int band1 = rng.RandomNumber(90);
    if (t < 60 + band1) {
      const int a = rng.RandomNumber(5);
      if (margin < -6 - a) pace = 3;
      const int b = rng.RandomNumber(5);
      if (margin < -9 - b) pace = 4;
      if (margin < 0) pace = 4;
      if (margin > 0) pace = 0;
    } else {
      const int band2 = rng.RandomNumber(180);
      if (t < 180 + band2) {
        const int a = rng.RandomNumber(5);
        if (margin < -9 - a) pace = 3;
        const int b = rng.RandomNumber(5);
        if (margin < -12 - b) pace = 4;
        const int c = rng.RandomNumber(3);
        if (margin > 10 + c) pace = 1;
        const int d = rng.RandomNumber(3);
        if (margin > 16 + d) pace = 0;
      } else {
        const int band3 = rng.RandomNumber(300);
        if (t < 600 + band3) {
          const int a = rng.RandomNumber(4);
          if (margin > 17 + a) pace = 1;
          const int b = rng.RandomNumber(5);
          if (margin > 22 + b) pace = 0;
          const int c = rng.RandomNumber(5);
          if (margin < -12 - c) pace = 3;
          const int d = rng.RandomNumber(5);
          if (margin < -18 - d) pace = 4;
        }
      }
    }
  }

  // Now and then the pace leans toward what the defending team's plan likes. Each pair of draws
  // counts for its paces alone; the other pair is passed over.
  bool change = false;
  if (pace == 2) {
    const int a = rng.RandomNumber(10);
    const int b = rng.RandomNumber(9);
    change = a < b;
    SkipNumbers(rng, {10, 6});
  } else if (pace == 1 || pace == 3) {
    SkipNumbers(rng, {10, 9});
    const int c = rng.RandomNumber(10);
    const int d = rng.RandomNumber(6);
    change = c <= d;
  } else {
    SkipNumbers(rng, {10, 9, 10, 6});
  }
  if (change) {
    const int team = s.SideTeams[static_cast<std::size_t>(g.DefenseSide)];
    const auto& plans = s.league.GamePlans;
    const int v = team >= 0 && static_cast<std::size_t>(team) < plans.size() ? plans[static_cast<std::size_t>(team)].OverallPace : 0;
    const int up = rng.RandomNumber(2);
    if (v >= up + 2) ++pace;
    const int down = rng.RandomNumber(2);
    if (v < down) --pace;
  }
  return std::clamp(pace, 0, 4);
}

// The first 70 % of a period in tenths, whole: a clock in whole tenths is below the product
// `minutes * 0.7 * 600` of doubles exactly when it is below `minutes * 420`, for every minutes a
// rules byte can hold (the doubles' product never lies above its whole value, nor a tenth below).
constexpr int SeventyPercentOfPeriod(int minutes) { return minutes * 420; }
constexpr bool SeventyPercentRoundsTheSame() {
  for (int m = 0; m <= 255; ++m) {
    const double product = m * 0.7 * 600;
    if (product > SeventyPercentOfPeriod(m) || product <= SeventyPercentOfPeriod(m) - 1) return false;
  }
  return true;
}
static_assert(SeventyPercentRoundsTheSame());

// Whether the side's five hold nobody kept out of crunch time and every crunch-time player.
bool CrunchTimeLineupOnCourt(Session& s, int side) {
  for (int p = 1; p <= 5; ++p)
    if (SidePlayer(s, side, OnCourt(s, side, p)).DontPlayAtCrunchTime == 1) return false;
  for (const int slot : OwnPlayerSlots(s, side)) {
    if (SidePlayer(s, side, slot).PlayAtCrunchTime != 1) continue;
    bool onCourt = false;
    for (int p = 1; p <= 5; ++p) onCourt |= OnCourt(s, side, p) == slot;
    if (!onCourt) return false;
  }
  return true;
}

// Steps 5 to 16: the side's pace and timeout and shot flags.
template <class Rng>
void AdjustSideFlags(Session& s, Rng& rng, int side) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  GameSide& gs = g.Side(side);
  const int opponent = OtherSide(side);
  const bool lastPeriod = g.Period >= rules.PeriodsPerGame;
  const int margin = gs.GameScores - g.Side(opponent).GameScores;
  g.ScoreMargin = Saturate<std::int16_t>(margin);
  const int spread = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
  const bool leads = margin > 0;

  gs.QuickShotFlags = gs.LastShotFlags = gs.QuickFoulChoices = gs.StealFoulFlags = 0;
  gs.TimeoutAfterScoreFlags = gs.TimeoutAfterPossessionFlags = 0;
  auto both = [&gs](int v) { gs.TimeoutAfterScoreFlags = gs.TimeoutAfterPossessionFlags = static_cast<std::int16_t>(v); };

  // 5. clock burning; holding the ball wins over burning (the state's text compared last)
  if (lastPeriod && leads && side == g.OffenseSide && g.GameState == "OFFENSE") {
    auto burn = [&g] {
      if (g.GameClock < 300) g.PlayKind = "BURN";
      if (g.GameClock <= g.ShotClock) g.PlayKind = "HOLD BALL";
    };
    if (g.ShotClock >= 30) burn();
    if (g.ShotClock >= 0 && g.GameClock > 5) burn();
  }

  // 6-8. pace
  gs.OffensePaces = static_cast<std::int16_t>(OffensePace(s, rng, margin));

  // 9. holding for the last shot
  if ((rules.ShotClockSeconds > 0 && g.GameClock < rules.ShotClockSeconds * 10) || g.GameClock < 200) {
    if (!lastPeriod || margin >= -2) gs.LastShotFlags = 1;
  }

  // 10. late-game timeout requests (the state's texts compared in the last period alone)
  if (lastPeriod && !g.GameState.IsOneOf({"FREETHROW-WAIT", "FREETHROW-SHOOT", "DEFENSE"})) {
    const int limit = rules.ShotClockSeconds > 0 ? rules.ShotClockSeconds * 10 : 200;
    const int t = g.GameClock;
    if (t <= limit) {
      if (margin < 0) both(1);
    } else if (t < 300) {
      if (margin < -5) gs.TimeoutAfterScoreFlags = 1;
      if (margin <= 0) gs.TimeoutAfterPossessionFlags = 1;
    } else if (t < 600) {
      if (margin < -5) both(1);
    }
    if (margin < -12) both(0);
    if (g.GameClock < 100 && margin < -8) both(0);
    if (g.GameClock < 50 && margin < -7) both(0);
  }

  // 11. all threes when a late three is needed
  if (lastPeriod && g.GameClock < 200 && (margin == -3 || margin < -6))
    for (int slot = 1; slot <= 30; ++slot) g.Player(side, slot).PreferredPositionings = 3;

  // 12. answer the other side's scoring run (its clock draw counts only then); the conditions
  // taken together, one branch for all three
  const bool runAnswered = (g.Period < rules.PeriodsPerGame || g.GameClock > 6000) & (spread <= 20) &
                           (g.ScoringRunSide == opponent);
  if (runAnswered) {
    const int r = rng.RandomNumber(600);
    if (g.GameClock > 1800 + r) {
      const int run = g.ScoringRunPoints + g.RunTimeoutOffset;
      if (run == 8 || run == 12 || run == 16 || run == 20) gs.TimeoutAfterScoreFlags = 1;
    }
  } else {
    SkipNumbers(rng, 1, 600);
  }

  // 13. an early timeout when falling behind (outside its stretch of the clock the draw that
  // would open the test is passed over)
  if (g.GameClock > 1800 && g.GameClock < 10000 && g.GameClock < SeventyPercentOfPeriod(rules.MinutesPerPeriod)) {
    const int r = rng.RandomNumber(3);
    if (r == 1) {
      const int kept = g.Period == 1 ? 0 : g.Period == 2 ? 1 : g.Period == 3 ? 2 : -1;
      const int behind = g.Period == 1 ? 7 : g.Period == 2 ? 9 : 11;
      if (kept >= 0 && gs.TimeoutsLeft >= rules.RegulationTimeouts - kept) {
        const int extra = rng.RandomNumber(4);
        if (margin < -behind - extra) gs.TimeoutAfterPossessionFlags = 1;
      }
    }
  } else {
    SkipNumbers(rng, 1, 3);
  }

  // 14. two tired players on the court
  if (g.GameClock > 1800) {
    int tired = 0;
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      if (slot <= 0) continue;
      const int energy = g.Player(side, slot).PlayerEnergy;
      if (energy >= 80) {  // not below 70 plus any draw: its value cannot count
        SkipNumbers(rng, 1, 10);
        continue;
      }
      if (energy < 70 + rng.RandomNumber(10)) ++tired;
    }
    if (tired >= 2) gs.TimeoutAfterPossessionFlags = 1;
  }

  // 15. the crunch-time lineup is not on the court (no draw here: a request already made stands)
  if (g.CrunchTimeFlag == 1 && gs.TimeoutAfterPossessionFlags != 1 && !CrunchTimeLineupOnCourt(s, side))
    gs.TimeoutAfterPossessionFlags = 1;

  // 16. cancellations; a draw that cannot change the test is passed over
  if (spread > g.Period * 4 + 5 || spread <= 13) {
    SkipNumbers(rng, 1, 15);
    if (spread > g.Period * 4 + 5) both(0);
  } else {
    const int r = rng.RandomNumber(15);
    if (spread > 12 + r) both(0);
  }
  if (g.Period >= 3 && margin >= 10) both(0);
  if (lastPeriod && leads) {
    const int r = rng.RandomNumber(3600);
    if (g.GameClock < 3600 + r) both(0);
  } else {
    SkipNumbers(rng, 1, 3600);
  }
  if (g.Period > rules.PeriodsPerGame && g.GameClock > 120) both(0);
  if (g.Period <= rules.PeriodsPerGame && g.GameClock > rules.MinutesPerPeriod * 600 - 1200) both(0);
  if (g.GameClock > 900) {
    const int bucket = std::min(g.GameClock / 60, 20);
    if (gs.TimeoutsByClockBucket[static_cast<std::size_t>(bucket)] >= 1) both(0);
  }
}

void AdjustSide(Session& s, int side) {
  // Some twenty draws in a row, nothing else drawing meanwhile.
  WithLocalStream(s.rng(), [&](auto& rng) { AdjustSideFlags(s, rng, side); });
  // 17.
  s.game.CurrentSide = static_cast<std::int16_t>(side);
  DecideLateGameFoul(s);
}

}  // namespace

void GameSituationAdjustments(Session& s) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side) {
    if (!g.Side(side).ComputerCoached() || g.ManualEntryMode == 1) continue;
    AdjustSide(s, side);
  }

  // 18. after a dead ball or a basket the computer may re-plan its defense
  if ((g.Side(g.DefenseSide).ComputerCoached() || RunsBothDefenses(s)) && g.ManualEntryMode != 1 &&
      g.ResultCode.IsOneOf({"G", "G3", "GF", "G3F", "MF", "M3F", "TO", "OB"})) {
    int n = 5;
    const int r = s.rng().RandomNumber(300);
    if ((g.Period == 2 || g.Period == 4) && g.GameClock < 300 + r) n = 1;
    if (s.rng().RandomNumber(n) == 1) Run(s.services.SetComputerDefense, s);
  }
}

}  // namespace zo
