// The possession's shot kinds of the offense's five.
#include <algorithm>
#include <cmath>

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

// The offense's game-plan slider `slider` (0..4, 2 neutral) in force against the defense.
int OffenseSlider(const Session& s, int slider) {
  const Game& g = s.game;
  const int team = s.SideTeams[static_cast<std::size_t>(g.OffenseSide)];
  const auto& plans = s.league.GamePlans;
  if (team < 0 || static_cast<std::size_t>(team) >= plans.size()) return 2;
  const int plan = std::clamp<int>(g.Side(g.OffenseSide).SideGamePlanIndexes, 0, GamePlanRecord::kPlans - 1);
  return plans[static_cast<std::size_t>(team)].StrategySliders[static_cast<std::size_t>(slider)][static_cast<std::size_t>(plan)];
}

struct PassContext {
  int handlerYear = 2002;  // the ball handler's season, 2002 when not set
  int handlerSeason = 0;   // as stored
  int defenderSeason = 0;
  bool sameEra = false;
  bool handlerTypeMatchesDefender = false;
  bool threes = false;  // the league plays with the three-point shot
  int periods = 4;
};

// Step 3: the three-point tendency T of the player at `position`; `plays` is his half-court
// play count P.
std::int32_t ThreePointTendency(Session& s, const PassContext& c, int position, PlayerRecord& player,
                                GamePlayer& gp, int plays) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  const StatLine& real = Real(player);
  const StatLine& replay = Replay(player);
  const bool college = IsCollege(player);
  const EraTable& table = college ? s.league.CollegeEraTable : s.league.ProEraTable;

  std::int32_t t = real.ThreesAttempted;
  if (position == 1 && player.PassingRating >= 6) t = Round32(t * 0.95);
  if (position == 2 && player.PassingRating >= 5) t = Round32(t * 1.05);
  t = Round32(t * 1.21);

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
  if (player.PassingRating >= threshold) t = Round32(t * (1 + 0.03 * (player.FastbreakRating - 1)));

  if (college) t = Round32(t * 1.25);

  // Seasons before the line: an estimate from his attempts and outside shooting.
  const int cutoff = college ? 1985 : 1978;
  if (c.threes && player.SeasonYear <= cutoff && SideTeam(s, g.OffenseSide).TeamType != "A") {
    const double shooting = std::pow(player.OutsideRating / 5.5, 1.8);
    if (college) {
      const EraSeasonRecord& ref = EraRow(s.league.CollegeEraTable, 1986);
      t = Round32(real.FieldGoalsAttempted * shooting * (ref.ThreesAttempted / ref.Fga));
    } else if (real.ThreesAttempted == 0) {
      const EraSeasonRecord& ref = EraRow(s.league.ProEraTable, 1995);
      t = Round32(real.FieldGoalsAttempted * shooting * (ref.ThreesAttempted / ref.Fga));
    }
    const int inches = player.HeightFeet * 12 + player.HeightInches;
    const int d = rng.RandomNumber(3);
    if (inches >= 77 + d) t = 0;
  }

  // Era scaling to the league's chosen era.
  if (c.threes && c.handlerSeason > 0 && c.defenderSeason > 0) {
    double a = EraRow(table, c.handlerSeason).ThreesAttempted;
    if (a == 0) a = EraRow(table, 1995).ThreesAttempted;
    static constexpr int kEraYears[8] = {0, 1995, 1955, 1965, 1975, 1985, 1995, 2005};
    double b = a;
    if (rules.GameEra >= 1 && rules.GameEra <= 7) b = EraRow(table, kEraYears[rules.GameEra]).ThreesAttempted;
    if (a != 0) t = Round32(t * b / a);  // a season table without threes leaves T unscaled
  }

  // His current-game minutes.
  player.Stats[2].Minutes = Saturate<std::int16_t>(Int(gp.PlayingTimes / 600.0 + 0.5));

  if (c.threes && !(g.Period == c.periods && g.GameClock < 300)) {
    const int preference = player.OffensePreferences[2];
    if (rules.GameEra == 0 && c.sameEra && c.handlerTypeMatchesDefender && preference == 3 &&
        real.ThreesAttempted >= 5 && replay.ThreesAttempted >= 5) {
      auto shareOf = [](const StatLine& l) { return l.ThreesAttempted / (l.FieldGoalsMade + 1.0); };
      const double s1 = shareOf(real);
      auto calibrate = [&](double sn) {
        const double f = std::clamp(std::pow(sn / s1, 1.3), 0.7, 1.3);
        t = Round32(t / f);
      };
      if (g.GameMode != "E" && replay.Minutes > 100) calibrate(shareOf(replay));
      const int d = rng.RandomNumber(5);
      if (ThisGame(player).Minutes > 5 + d) calibrate(shareOf(ThisGame(player)));
    }
    if (t > 0.95 * plays) t = Round32(0.95 * plays);
    switch (preference) {
      case 5: t = Round32(t * 1.5); break;
      case 4: t = Round32(t * 1.2); break;
      case 2: t = Round32(t * 0.75); break;
      case 1: t = Round32(t * 0.25); break;
      default: break;
    }
    if (t > 0.9 * plays) t = Round32(0.9 * plays);
  }

  if (c.threes) t = Round32(t * (1 + 0.05 * (OffenseSlider(s, GamePlanRecord::kThreeLevel) - 2)));
  else t = 0;

  const int d = rng.RandomNumber(3);
  const double f = player.DriveRating >= player.ThreeRating + d ? 1.07 : 1.05;
  return Round32(t * f);
}

// Step 5: the inside percentage I.
double InsidePercentage(Session& s, const PlayerRecord& player, const GamePlayer& gp) {
  const Game& g = s.game;
  RandomSource& rng = s.rng();
  double pct = player.RealInsidePct;
  const auto& pref = player.OffensePreferences;
  const int replayTwos = TwoPointAttempts(Replay(player));
  if (pref[0] == 3 && pref[1] == 3 && pref[3] == 3 && replayTwos >= 10) {
    const double insideAttempts = player.ShotCounts[0][0];  // replay season, inside attempts
    const double q = insideAttempts / replayTwos / (gp.InsideShotShares + 0.001);
    const double u1 = rng.Next();
    if (q >= 1 + 0.15 * u1) {
      pct = 0.8 * pct - 2;
    } else {
      const double u2 = rng.Next();
      if (q <= 1 - 0.15 * u2) pct = 1.2 * pct + 2;
    }
  }
  pct = std::clamp(pct, 0.0, 100.0);
  const int zone = g.Side(g.DefenseSide).DefenseTypes;
  if (zone == 1 || zone == 3) pct *= 0.9;
  else if (zone == 2) pct *= 0.8;
  pct += 2.0 * OffenseSlider(s, GamePlanRecord::kInsideLevel) - 2.0 * OffenseSlider(s, GamePlanRecord::kOutsideLevel);
  return pct;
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
  RandomSource& rng = s.rng();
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
  c.handlerTypeMatchesDefender = handler.PlayerType == facing.PlayerType;
  c.threes = rules.ThreePointShot == 1;
  c.periods = rules.PeriodsPerGame;

  for (int draw = 1;; ++draw) {
    g.InsideShotCount = g.OutsideShotCount = g.ThreeShotCount = 0;
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, off, p);
      if (slot == 0) continue;  // an empty position has no shot
      PlayerRecord& player = SidePlayer(s, off, slot);
      GamePlayer& gp = g.Player(off, slot);
      const StatLine& real = Real(player);

      int kind = 2;
      const EraSeasonRecord& era = EraOf(s, player, c.handlerYear);
      const double foulsPerAttempt = era.PersonalFouls / era.Fta;
      double plays = (0.95 * real.FieldGoalsAttempted + real.Turnovers + real.FreeThrowsAttempted * foulsPerAttempt) *
                         (1 - 0.01 * player.FastbreakRating) -
                     real.OffensiveRebounds * (0.3 + 0.005 * player.RealInsidePct + 0.05 * player.InsideRating);
      if (plays < 100) plays = 100;
      const int p16 = Saturate<std::int16_t>(Int(plays));

      const std::int32_t t = ThreePointTendency(s, c, p, player, gp, p16);

      const int threeDraw = rng.RandomNumber(p16);
      if (threeDraw <= t) {
        kind = 3;
      } else {
        const double inside = InsidePercentage(s, player, gp);
        const int insideDraw = rng.RandomNumber(100);
        kind = insideDraw <= inside ? 1 : 2;
        const int outsideDraw = rng.RandomNumber(100);
        if (outsideDraw == 1) kind = 2;
      }

      // The positioning setting may decide instead.
      const bool late = g.Period == rules.PeriodsPerGame || g.Period == 2;
      const int clockDraw = rng.RandomNumber(900);
      const int weight = late && g.GameClock < 300 + clockDraw ? 75 : 50;
      const int settingDraw = rng.RandomNumber(100);
      if (settingDraw <= weight) {
        switch (gp.PreferredPositionings) {
          case 1: kind = 1; break;
          case 2: kind = 2; break;
          case 3: {
            const int a = rng.RandomNumber(20);
            const int b = rng.RandomNumber(50);
            const int lateClock = rng.RandomNumber(200);
            const int small = rng.RandomNumber(3);
            if (t > 3 + a + b || (g.Period >= rules.PeriodsPerGame && g.GameClock < 20 + lateClock && t > 3 + small))
              kind = 3;
            break;
          }
          default: break;
        }
      }

      if (!c.threes && kind == 3) kind = 2;
      gp.ShotKinds = static_cast<std::int16_t>(kind);
      if (kind == 1) ++g.InsideShotCount;
      else if (kind == 2) ++g.OutsideShotCount;
      else ++g.ThreeShotCount;
    }

    if (draw >= kMaxGroupDraws) break;  // keep the last group
    const int n = g.InsideShotCount;
    const int checkDraw = rng.RandomNumber(100);
    if (checkDraw < 50 && !FitsInsidePlayers(g.Side(off).InsidePlayerCounts, n)) continue;
    const int crowdDraw = rng.RandomNumber(10);
    if (n > 3 && crowdDraw <= 9) continue;
    const int limitDraw = rng.RandomNumber(2);
    const int passDraw = rng.RandomNumber(10);
    if (n >= 3 + limitDraw && passDraw < 9) continue;
    break;
  }
}

}  // namespace zo
