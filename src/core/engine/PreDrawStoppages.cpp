#include <cstdlib>
#include <string_view>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/LocalDraws.h"
#include "engine/ResolutionCommon.h"
#include "engine/Stoppages.h"

namespace zo {

namespace {

using resolution::PlayerSlot;

int ScoreDifference(const Game& g) { return std::abs(g.Side(1).GameScores - g.Side(2).GameScores); }

// The ball handler, double-teamed on his kind of shot, passes out of it.
template <class Rng>
bool PassesOutOfDoubleTeam(Session& s, Rng& rng, int firstChance) {
  const int a = rng.RandomNumber(firstChance);
  const int b = rng.RandomNumber(10);
  const int c = rng.RandomNumber(firstChance);
  const int d = rng.RandomNumber(7);
  const int passing = SidePlayer(s, s.game.OffenseSide, PlayerSlot(s.game.Play.BallHandlerSlot)).PassingRating;
  return (a == 1 && passing >= b) || (c == 1 && passing >= 3 + d);
}

template <class Rng>
bool PassOut(Session& s, Rng& rng) {
  Game& g = s.game;
  if (g.GameClock <= 50 || (g.ShotClock <= 50 && Rules(s).ShotClockSeconds != 0)) return false;  // seldom true first
  const GamePlayer& handler = g.Player(g.OffenseSide, PlayerSlot(g.Play.BallHandlerSlot));
  if (g.PlayKind == "DRIVE") return rng.RandomNumber(10) == 1;
  // The double teams first: they are seldom set, and the play's kind is drawn.
  if (handler.InsideDoubleTeams == 1 && g.PlayKind == "INSIDE") return PassesOutOfDoubleTeam(s, rng, 2);
  if (handler.OutsideDoubleTeams == 1 && g.PlayKind == "OUTSIDE") return PassesOutOfDoubleTeam(s, rng, 3);
  if (handler.ThreeDoubleTeams == 1 && g.PlayKind == "THREE") return PassesOutOfDoubleTeam(s, rng, 3);
  return false;
}

// The shot-clock tests; each that holds sets or clears the violation. True when the play ends.
template <class Rng>
bool ShotClockViolation(Session& s, Rng& rng) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  if (rules.ShotClockSeconds == 0 || g.GameClock <= rules.ShotClockSeconds * 10 || play.LobPassMade != 0) return false;
  const int shotClock = g.ShotClock;
  bool violation = false;
  if (shotClock >= 100) {
    // Ten seconds or more on the shot clock: none of the first five tests can hold (each needs
    // less than its largest draw allows), so their draws are only passed over.
    SkipNumbers(rng, {40, 40, 100, 100, 50, 40, 10, 10, 10, 5, 100});
  } else {
    {
      const int a = rng.RandomNumber(40);
      const int b = rng.RandomNumber(40);
      const int r = rng.RandomNumber(100);
      if (shotClock < a + b && r == 1) violation = true;
    }
    if (shotClock <= 0) violation = true;
    {
      const int r = rng.RandomNumber(100);
      const int b = rng.RandomNumber(50);
      if (play.UsePlayNow == 1 && r == 1 && shotClock < 50 + b) violation = true;
    }
    {
      const int a = rng.RandomNumber(40);
      const int r = rng.RandomNumber(10);
      if (shotClock < a && r == 1) violation = true;
    }
    {
      const int a = rng.RandomNumber(10);
      const int r = rng.RandomNumber(10);
      if (shotClock < 5 + a && r < 10) violation = true;
    }
    {
      const int a = rng.RandomNumber(5);
      const int r = rng.RandomNumber(100);
      if (shotClock < 5 + a && g.Side(g.OffenseSide).LastShotFlags == 1 && g.GameClock < 1200 && r == 1)
        violation = true;
    }
  }
  {
    int position = resolution::CourtPositionOf(s, g.OffenseSide, play.BallHandlerSlot);
    if (position == 0) position = rng.RandomNumber(5);
    const int open = play.OpenLevels[static_cast<std::size_t>(position >= 1 && position <= 5 ? position : 0)];
    const int a = rng.RandomNumber(open + 1 >= 1 ? open + 1 : 1);
    const int b = rng.RandomNumber(75);
    const int c = rng.RandomNumber(10);
    if (a == 1 && b == 1 && shotClock < 10 + c) violation = true;
  }
  // None on a break or a put-back.
  if (violation && (g.PlayKind == "FASTBREAK" || g.PlayKind == "OFFREB")) violation = false;
  {
    const int r = rng.RandomNumber(3);
    if (r == 1 || g.Period >= rules.PeriodsPerGame) {
      const int lead = g.Side(g.OffenseSide).GameScores - g.Side(g.DefenseSide).GameScores;
      const int ahead = rng.RandomNumber(10);
      if (lead > 7 + ahead) {
        // A team well ahead runs the clock out.
        const int a = rng.RandomNumber(50);
        const int b = rng.RandomNumber(50);
        const int c = rng.RandomNumber(2);
        if (shotClock < a + b && c == 1) violation = true;
      } else if (const int behind = rng.RandomNumber(10); lead < -7 - behind) {
        // A team well behind does not let it run out.
        const int keep = rng.RandomNumber(100);
        if (violation && keep <= 99) violation = false;
      }
    }
  }
  if (!violation) return false;
  // The play uses the rest of the shot clock (none when it has already run out).
  g.PlayTime = static_cast<std::int16_t>(shotClock > 0 ? shotClock : 0);
  g.ResultCode = shotClock < g.GameClock ? "SHOTCLOCK" : "NOSHOT";
  return true;
}

template <class Rng>
bool NoShot(Session& s, Rng& rng) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const int clock = g.GameClock;
  // Two seconds or more on the game clock: no test below can hold (each needs less than its
  // largest draw allows), so their draws are only passed over.
  if (clock >= 20) {
    SkipNumbers(rng, {5, 10, 3, 3, 10, 5, 10, 2, 10, 30});
    return false;
  }
  bool noShot = false;
  {
    const int a = rng.RandomNumber(5);
    const int b = rng.RandomNumber(10);
    const int c = rng.RandomNumber(3);
    const int d = rng.RandomNumber(3);
    if ((clock < 5 + a && b == 1) || (clock < c && d == 1)) noShot = true;
  }
  {
    const int a = rng.RandomNumber(10);
    const int b = rng.RandomNumber(5);
    if (a <= 9 && clock < 3 + b && g.Period < rules.PeriodsPerGame) noShot = true;
  }
  if (const int a = rng.RandomNumber(10); g.PlayKind == "FASTBREAK" && clock < 5 + a) noShot = true;
  if (g.PlayKind != "OFFREB" && clock < 4) noShot = true;
  if (const int a = rng.RandomNumber(2); clock <= 2 + a) noShot = true;
  if (const int a = rng.RandomNumber(10); clock < 10 + a && g.PlayKind != "FASTBREAK" && g.PlayKind != "OFFREB") {
    const int defenseLost = g.Side(g.DefenseSide).LastPossessionClocks;
    const int b = rng.RandomNumber(20);
    if (defenseLost < g.Side(g.OffenseSide).LastPossessionClocks && defenseLost < 10 + b) noShot = true;
  }
  // Too early to give up the last shot.
  if (const int a = rng.RandomNumber(30); g.Side(g.OffenseSide).LastShotFlags == 1 && noShot && clock > 10 + a)
    noShot = false;
  if (!noShot) return false;
  g.ResultCode = "NOSHOT";
  return true;
}

template <class Rng>
bool ForcedTimeout(Session& s, Rng& rng) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const GameSide& offense = g.Side(g.OffenseSide);
  const GameSide& defense = g.Side(g.DefenseSide);
  const int chance = rng.RandomNumber(100);
  const int early = rng.RandomNumber(10);
  const bool forced = chance == 1 && g.GameClock > 300 &&
                      (early == 1 || !(g.Period < 2 && g.GameClock >= rules.MinutesPerPeriod * 450)) &&
                      offense.TimeoutsLeft != 0 && g.PlayKind.IsOneOf({"THREE", "INSIDE", "OUTSIDE"}) &&
                      defense.QuickFoulChoices == 0 && defense.NoFoulsFlags == 0 && defense.StealFoulFlags == 0 &&
                      offense.LastShotFlags == 0 && ScoreDifference(g) <= 12;
  if (!forced) return false;
  if (ScoreDifference(g) >= 9 && g.Period >= rules.PeriodsPerGame && g.GameClock < 1800) return false;
  g.ResultCode = "FORCED-TIMEOUT";
  return true;
}

template <class Rng>
bool HeldBall(Session& s, Rng& rng) {
  Game& g = s.game;
  if (g.GameClock >= Rules(s).MinutesPerPeriod * 600) return false;  // the period has not started
  double odds = 250;
  // Compared as a view: against a literal that is a few inline instructions, not a call.
  const std::string_view type = SideTeam(s, g.OffenseSide).TeamType;
  if (type == "O" || type == "C") odds *= 0.35;
  if (g.QuickPlayMode != 1) g.CourtFocus[0] = g.OffenseSide;
  if (rng.RandomNumber(static_cast<int>(RoundHalfEven(odds))) != 1) return false;
  g.ResultCode = "JUMPBALL";
  return true;
}

// An entry held at 32000 (the season counters of a team), then counted.
void CountHeld(std::int16_t& entry) {
  if (entry > 32000) entry = 32000;
  ++entry;
}
void Count(std::int16_t& entry) { entry = Saturate<std::int16_t>(entry + 1); }

}  // namespace

void AddUsageCounters(Session& s) {
  Game& g = s.game;
  static constexpr const char* kKinds[] = {"INSIDE", "OUTSIDE", "THREE", "FASTBREAK", "DRIVE"};
  int kind = 0;
  for (int k = 1; k <= 5; ++k)
    if (g.PlayKind == kKinds[k - 1]) kind = k;
  if (kind == 0 && g.PlayKind != "HOLD BALL") return;

  // The sides read once: the counts written below are of the same type as the side numbers.
  const int offense = g.OffenseSide;
  const int defense = g.DefenseSide;
  GameSide& offenseSide = g.Side(offense);
  TeamRecord& offenseTeam = SideTeam(s, offense);
  for (int k = 1; k <= 5; ++k)
    if (offenseTeam.OffensePlayCounts[static_cast<std::size_t>(k)] > 32000)
      offenseTeam.OffensePlayCounts[static_cast<std::size_t>(k)] = 32000;
  if (kind != 0) {
    ++offenseTeam.OffensePlayCounts[static_cast<std::size_t>(kind)];
    Count(offenseSide.PlayKindCounts[static_cast<std::size_t>(kind)]);
  }

  GameSide& defenseSide = g.Side(defense);
  TeamRecord& defenseTeam = SideTeam(s, defense);
  // Settings outside their lists are not counted.
  if (const int pressure = defenseSide.DefensePressures; pressure >= 0 && pressure <= 4) {
    CountHeld(defenseTeam.DefensePressureCounts[static_cast<std::size_t>(pressure)]);
    Count(defenseSide.PressureUsageCounts[static_cast<std::size_t>(pressure)]);
  }
  if (const int help = defenseSide.HelpDefenses; help >= 0 && help <= 4) {
    std::int16_t& total = defenseTeam.DefenseHelpCounts[static_cast<std::size_t>(help)];
    if (total > 32000) total = 0;
    ++total;
    Count(defenseSide.HelpUsageCounts[static_cast<std::size_t>(help)]);
  }
  if (const int type = defenseSide.DefenseTypes; type >= 0 && type <= 3) {
    Count(defenseTeam.DefenseTypeCounts[static_cast<std::size_t>(type)]);
    Count(defenseSide.DefenseTypeUsageCounts[static_cast<std::size_t>(type)]);
  }

  if (kind == 4) return;  // a fast break
  for (int p = 1; p <= 5; ++p) {
    const int slot = offenseSide.OnCourtLineups[static_cast<std::size_t>(p)];
    if (slot < 1 || slot > 30) continue;
    GamePlayer& gp = offenseSide.Players[static_cast<std::size_t>(slot)];
    if (gp.OutsideCoverages == 0) gp.OutsideCoverages = 3;
    if (gp.InsideCoverages == 0) gp.InsideCoverages = 3;
    if (gp.ThreeCoverages == 0) gp.ThreeCoverages = 3;
    const PlayerRecord& player = SidePlayer(s, offense, slot);
    int rating = 0, coverage = 0;
    switch (gp.ShotKinds) {
      case 1: rating = player.InsideRating; coverage = gp.InsideCoverages; break;
      case 2: rating = player.OutsideRating; coverage = gp.OutsideCoverages; break;
      case 3: rating = player.ThreeRating; coverage = gp.ThreeCoverages; break;
      default: continue;
    }
    if (rating > 10) rating = 10;
    if (coverage < 1 || coverage > 6) continue;
    const auto c = static_cast<std::size_t>(coverage), r = static_cast<std::size_t>(rating),
               k = static_cast<std::size_t>(gp.ShotKinds);
    CountHeld(defenseTeam.CoverageCounts[c - 1][r][k - 1]);
    Count(defenseSide.CoverageUsageCounts[c][r][k]);
  }
}

namespace {

template <class Rng>
bool StopsBeforeDraw(Session& s, Rng& rng) {
  Game& g = s.game;
  if (g.Play.PassTurnover == 1) {
    g.ResultCode = "TO";
    return true;
  }
  if (PassOut(s, rng)) {
    g.ResultCode = "PASS";
    return true;
  }
  if (ShotClockViolation(s, rng) || NoShot(s, rng)) return true;
  if (const int r = rng.RandomNumber(50); r == 1 && g.GameState == "OFFENSE") {
    g.ResultCode = "OB";
    return true;
  }
  return ForcedTimeout(s, rng) || HeldBall(s, rng);
}

}  // namespace

// Some thirty draws, nothing else drawing meanwhile. Flattened: every draw is inline, so the
// stream stays in registers.
[[gnu::flatten]] bool PreDrawStoppages(Session& s) {
  if (WithLocalStream(s.rng(), [&](auto& rng) { return StopsBeforeDraw(s, rng); })) return true;
  AddUsageCounters(s);
  return false;
}

}  // namespace zo
