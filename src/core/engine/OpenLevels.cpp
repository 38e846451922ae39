// How open each of the offense's five is on this possession, and the possession's set-up.
#include <algorithm>
#include <cstdlib>

#include "engine/LocalDraws.h"
#include "engine/PossessionSetup.h"
#include "engine/ResolutionCommon.h"
#include "narration/Presentation.h"

namespace zo {

namespace {

using resolution::Real;
using resolution::Replay;
using resolution::Round32;
using resolution::ThisGame;

int TwoPointAttempts(const StatLine& line) { return line.FieldGoalsAttempted - line.ThreesAttempted; }

// After a quick pass the levels only drift: the receiver is wide open, the passer open.
void DriftAfterQuickPass(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  auto& levels = g.Play.OpenLevels;
  for (int p = 1; p <= 5; ++p) {
    std::int16_t& level = levels[static_cast<std::size_t>(p)];
    if (p == g.Play.BallHandlerPosition) {
      level = 3;
    } else if (p == g.PasserPosition) {
      const int d = rng.RandomNumber(2);
      level = static_cast<std::int16_t>(1 + d);
    } else {
      const int change = rng.RandomNumber(5);
      if (change == 1 && level >= 1) {
        const int up = rng.RandomNumber(2);
        const int down = rng.RandomNumber(2);
        level = static_cast<std::int16_t>(level + up - down);
        const int again = rng.RandomNumber(7);
        if (again == 1 && level >= 1) {
          const int up2 = rng.RandomNumber(2);
          const int down2 = rng.RandomNumber(2);
          level = static_cast<std::int16_t>(level + up2 - down2);
        }
      }
      const int wake = rng.RandomNumber(5);
      if (level == 0 && wake == 1) {
        level = 1;
        const int more = rng.RandomNumber(7);
        if (more == 1) level = 2;
      }
      level = std::clamp<std::int16_t>(level, 0, 3);
    }
  }
}

// What the five's weights and levels share on one possession, looked up once.
struct OpenContext {
  int diff;                // the score difference either way
  bool period;             // the last regular period
  int clock;
  bool replaySetting;      // the replay checks' conditions that are not the player's
  bool replayGame;         // not a game of mode "E"
  bool fatigue;            // the rules' fatigue penalties
  bool closeFinish;        // a close game's last half minute: no replay-rate step
  bool lateWeight;         // a close game's last period: the rating step's clock test decides
  bool eraThreeSetting;    // the three-point rate step's conditions that are not the player's
};

// The open weight W of the player at court position `p` (step list of the full computation).
// Inline, with OpenLevelOf: the stream's words stay in registers through the five's draws.
template <class Rng>
[[gnu::always_inline]] inline std::int32_t OpenWeight(Rng& rng, const OpenContext& c, int p, const PlayerRecord& player, const GamePlayer& gp) {
  const StatLine& real = Real(player);
  const StatLine& replay = Replay(player);
  const int k = gp.ShotKinds;
  const int rating = player.OffenseRating;
  const bool replayChecks = c.replaySetting && TwoPointAttempts(real) > 150 && TwoPointAttempts(replay) > 50 &&
                            real.Minutes > 200 && replay.Minutes > 200;

  std::int32_t w = std::max(2 * rating, 10);

  if (k != 3 && replayChecks) {
    auto usage = [](const StatLine& l) {
      return (l.FieldGoalsAttempted + l.Turnovers + l.FreeThrowsAttempted) / (l.Minutes + 1.0);
    };
    const double u1 = usage(real);
    if (c.replayGame) w = Round32(w / std::clamp(usage(replay) / u1, 0.5, 3.0));
    if (gp.PlayingTimes > 1800) w = Round32(w / std::clamp(usage(ThisGame(player)) / u1, 0.5, 3.0));
  }
  w = std::min(w, 5 * rating);

  if (player.SeasonYear >= 2013) {
    static constexpr double kModern[6] = {1, 1.35, 1.05, 0.97, 0.88, 0.84};
    w = Round32(w * kModern[p]);
  }

  int coverage = 3;
  if (k == 1) coverage = gp.InsideCoverages;
  else if (k == 2) coverage = gp.OutsideCoverages;
  else if (k == 3) coverage = gp.ThreeCoverages;
  static constexpr double kCoverage[7] = {1, 1.5, 1.2, 1, 0.8, 0.5, 1};
  w = Round32(w * (coverage >= 1 && coverage <= 6 ? kCoverage[coverage] : 1.0));

  // Four draws whatever the player's shot kind: the first counts for an inside shooter, the other
  // three for an outside one; the draws that do not count are passed over.
  if (k == 1) {
    const int d = rng.RandomNumber(100);
    if (rating > d) w = 2 * w;
    if (player.RealInsidePct < 10) w = Round32(w * 0.5);
    SkipNumbers(rng, {20, 20, 3});
  } else if (k == 2) {
    // Passed over too: the inside test's draw for a player at most 81 % inside, the outside
    // test's two for one above 30 % inside or rated below 8.
    SkipNumbers(rng, {100});
    if (player.RealInsidePct <= 81) {
      SkipNumbers(rng, {20});
    } else {
      const int d = rng.RandomNumber(20);
      if (player.RealInsidePct > 80 + d) w = Round32(w * 0.5);
    }
    if (player.RealInsidePct > 30 || player.OutsideRating < 8) {
      SkipNumbers(rng, {20, 3});
    } else {
      const int low = rng.RandomNumber(20);
      const int outside = rng.RandomNumber(3);
      if (player.RealInsidePct <= 10 + low && player.OutsideRating >= 7 + outside) w = Round32(w * 1.5);
    }
  } else {
    SkipNumbers(rng, {100, 20, 20, 3});
  }
  w = Round32(w + player.PassingRating * 10 / 15.0);

  if (c.lateWeight && c.clock < 4200) {
    const int d = rng.RandomNumber(4200);
    if (c.clock < d) w = Round32(w * rating / 50.0);
  } else {
    SkipNumbers(rng, {4200});
  }
  if (c.fatigue && gp.PlayerEnergy <= 99) w = Round32(w * (gp.PlayerEnergy + 1) / 101.0);

  if (!c.closeFinish && k != 3 && replayChecks) {
    const double r = (TwoPointAttempts(replay) / static_cast<double>(replay.Minutes)) /
                     (TwoPointAttempts(real) / static_cast<double>(real.Minutes));
    // Each test draws its own u when it is reached; the first that holds decides.
    double factor = 1;
    const double u1 = rng.Next();
    if (r >= 1.05 + 0.05 * u1) {
      factor = 0.5;
    } else {
      const double u2 = rng.Next();
      if (r >= 1 + 0.05 * u2) {
        factor = 0.7;
      } else {
        const double u3 = rng.Next();
        if (r <= 0.95 - 0.05 * u3) {
          factor = 1.5;
        } else {
          const double u4 = rng.Next();
          if (r <= 1 - 0.05 * u4) factor = 1.3;
        }
      }
    }
    w = Round32(w * factor);
  }

  if (c.eraThreeSetting && k == 3 && real.FieldGoalsAttempted > 10 && replay.FieldGoalsAttempted > 10 &&
      real.ThreesAttempted > 5 && replay.ThreesAttempted > 5) {
    const double r = (replay.ThreesAttempted / static_cast<double>(replay.FieldGoalsAttempted)) /
                     (real.ThreesAttempted / static_cast<double>(real.FieldGoalsAttempted));
    double factor = 1;
    const double u1 = rng.Next();
    if (r >= 1 + 0.05 * u1) {
      factor = 0.7;
    } else {
      const double u2 = rng.Next();
      if (r <= 1 - 0.05 * u2) factor = 1.3;
    }
    w = Round32(w * factor);
  }

  {
    const int d = rng.RandomNumber(60);
    if (rating >= 40 + d) {
      const int clockDraw = rng.RandomNumber(150);
      const int marginDraw = rng.RandomNumber(5);
      if (c.period && c.clock < 150 + clockDraw && c.diff <= 7 + marginDraw)
        w = Round32(w * 1.5);
      else
        w = Round32(w * 0.95);
    }
  }
  return w;
}

// The open level 0..3 of the player from his weight.
template <class Rng>
[[gnu::always_inline]] inline int OpenLevelOf(Rng& rng, const OpenContext& c, const PlayerRecord& player, const GamePlayer& gp, std::int32_t w) {
  const int k = gp.ShotKinds;
  const int rating = player.OffenseRating;
  int level = 0;
  if (rating == 0) {
    const int d = rng.RandomNumber(5);
    if (d == 1) level = 1;
  } else {
    SkipNumbers(rng, {5});
  }
  for (int i = 0; i < 3; ++i) {
    const int d = rng.RandomNumber(350);
    if (d <= w) ++level;
  }
  // Outside the last period's closing stretch no draw can make this test hold: its three draws
  // are passed over.
  if (!c.period || c.clock >= 240 || c.diff > 12 || rating < 51) {
    SkipNumbers(rng, {120, 6, 75});
  } else {
    const int clockDraw = rng.RandomNumber(120);
    const int marginDraw = rng.RandomNumber(6);
    const int ratingDraw = rng.RandomNumber(75);
    if (c.clock < 120 + clockDraw && c.diff <= 6 + marginDraw && rating >= 50 + ratingDraw) {
      const int first = rng.RandomNumber(2);
      const int second = rng.RandomNumber(2);
      const int star = rng.RandomNumber(50);
      if (first == 1 || (second == 1 && rating >= 75 + star)) ++level;
    }
  }
  // The one-player special case of a fixed game is left out. Only an inside shooter with more
  // than 101 minutes can pass this test: for anyone else its five draws are passed over.
  const StatLine& real = Real(player);
  if (k != 1 || real.Minutes <= 101) {
    SkipNumbers(rng, {500, 2, 2, 3, 2});
  } else {
    const int minutesDraw = rng.RandomNumber(500);
    const int a = rng.RandomNumber(2);
    const int b = rng.RandomNumber(2);
    const int limit = rng.RandomNumber(3);
    const int d = rng.RandomNumber(2);
    if (real.Minutes > 100 + minutesDraw && (a == 1 || (level == 0 && b == 1) || (level <= limit && d == 1))) {
      const double u = rng.Next();
      if (real.FieldGoalsAttempted / static_cast<double>(real.Minutes) > 0.6 + 0.2 * u) ++level;
    }
  }
  return std::min(level, 3);
}

}  // namespace

void SetOpenStatus(Session& s) {
  Game& g = s.game;
  if (g.PassCommandUsed == 1) return;
  if (g.QuickPassMade == 1) {
    DriftAfterQuickPass(s);
    return;
  }
  const RulesRecord& rules = Rules(s);
  const int off = g.OffenseSide;
  PlayState& play = g.Play;

  if (resolution::CourtPositionOf(s, off, play.BallHandlerSlot) == 0 || play.BallHandlerSlot == 0) {
    if (s.services.FindShooter) s.services.FindShooter(s);
  }
  play.OpenLevels.fill(0);

  const int diff = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
  const int trail = g.Side(g.DefenseSide).GameScores - g.Side(off).GameScores;
  if (g.Side(off).ComputerCoached() && rules.ThreePointShot == 1 && g.Period == rules.PeriodsPerGame &&
      g.GameClock < 300 && (trail == 3 || trail == 6)) {
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, off, p);
      if (slot != 0) g.Player(off, slot).PreferredPositionings = 3;
    }
  }

  g.CurrentSide = static_cast<std::int16_t>(off);
  ChoosePossessionShotKinds(s);

  const PlayerRecord& handler = SidePlayer(s, off, resolution::PlayerSlot(play.BallHandlerSlot));
  const PlayerRecord& defender = SidePlayer(s, g.DefenseSide, resolution::PlayerSlot(play.DefenderSlot));
  const bool sameEra = handler.SeasonYear == defender.SeasonYear;
  const bool lastPeriods = g.Period >= rules.PeriodsPerGame;
  const OpenContext c{diff,
                      g.Period == rules.PeriodsPerGame,
                      g.GameClock,
                      rules.GameEra == 0 && SideTeam(s, off).TeamType != "D" && sameEra,
                      g.GameMode != "E",
                      rules.FatiguePenalties == 1,
                      diff <= 10 && lastPeriods && g.GameClock <= 300,
                      diff < 10 && lastPeriods,
                      rules.GameEra == 0 && sameEra};
  // Some eighty draws in a row, nothing else drawing meanwhile.
  WithLocalStream(s.rng(), [&](auto& rng) {
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, off, p);
      if (slot == 0) continue;
      const PlayerRecord& player = SidePlayer(s, off, slot);
      GamePlayer& gp = g.Player(off, slot);
      const std::int32_t w = OpenWeight(rng, c, p, player, gp);
      play.OpenLevels[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(OpenLevelOf(rng, c, player, gp, w));
      gp.PreferredShotKinds = gp.ShotKinds;
    }
  });

  SetShotOptions(s);
  // The cells matter to the screen alone.
  if (g.QuickPlayMode != 1) PlaceOffenseInCells(s, DisplayRandomOf(s));
  const bool redraw = g.SimulateToTarget == "NONE" && g.QuickPlayMode != 1 && !(play.UsePlayNow == 1 && play.AfterTimeout != 1);
  if (redraw) s.gameView().DisplayCourtPlayers(s);
}

}  // namespace zo
