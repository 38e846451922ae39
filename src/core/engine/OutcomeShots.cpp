/*
 * Turns a shot into a make or a miss, with or without a foul, and then decides blocks.
 * `ShotResult` has the services put a per-mille chance into the play state, adjusts it step by
 * step and compares it with a single draw of 1000. `DrawOutcome` calls `BlockDecision` later, and
 * only while the code is still a plain miss. The services receive nothing but the session, so
 * side, slot and season must be in place before they run.
 */
#include <cstdlib>
#include <string_view>

#include "data/NumText.h"
#include "engine/OutcomeBranches.h"
#include "engine/OutcomeWeights.h"
#include "engine/PlayCaches.h"
#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

using resolution::PlayerSlot;
using resolution::Real;
using resolution::Replay;

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// Stores a whole number each time, so the order of scaling and subtracting matters: 500 scaled by
// 0.8 and then cut by 20 is 380, the other way round 384.
void Scale(std::int32_t& chance, double factor) { chance = StoreRounded<std::int32_t>(chance * factor); }

// In a college or other amateur game of evenly scheduled sides, a shooter whose replay rate
// runs ahead of (behind) his real rate is brought back a little.
void AdjustForReplayForm(Session& s, const PlayerRecord& shooter) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const StatLine& real = Real(shooter);
  const StatLine& replay = Replay(shooter);
  auto adjust = [&](std::int32_t& chance, double realRate, double replayRate) {
    // A rate of zero leaves the chance alone, avoids the division and takes no draws.
    if (realRate <= 0 || replayRate <= 0) return;
    const double q = replayRate / realRate;
    // Tests run from the large step to the small one, with a fresh draw each, and the first that
    // holds ends the search. At q of 1.03, a u1 below 0.6 takes off 75; otherwise the second test
    // takes off 25. At exactly 1 nothing changes.
    const float u1 = rng.Next();
    if (u1 * 0.05 + 1 < q) {
      chance -= 75;
      return;
    }
    const float u2 = rng.Next();
    if (u2 * 0.01 + 1 < q) {
      chance -= 25;
      return;
    }
    const float u3 = rng.Next();
    if (1 - u3 * 0.05 > q) {
      chance += 75;
      return;
    }
    const float u4 = rng.Next();
    if (1 - u4 * 0.01 > q) chance += 25;
  };
  // Asks for 26 to 75 replay attempts, depending on the draw, so the correction sets in gradually.
  // The draw is taken even when the other conditions fail.
  if (const int r = rng.RandomNumber(50);
      real.FieldGoalsAttempted > 50 && replay.FieldGoalsAttempted >= 25 + r && play.TwoPointChance > 200)
    adjust(play.TwoPointChance, Percentage(real.FieldGoalsMade, real.FieldGoalsAttempted),
           Percentage(replay.FieldGoalsMade, replay.FieldGoalsAttempted));
  if (const int r = rng.RandomNumber(25);
      real.ThreesAttempted >= 26 && replay.ThreesAttempted >= 25 + r && play.ThreePointChance > 100)
    adjust(play.ThreePointChance, Percentage(real.ThreesMade, real.ThreesAttempted),
           Percentage(replay.ThreesMade, replay.ThreesAttempted));
}

// In a draft league of one era the chance may not run far past the shooter's real rate.
void HoldToRealRate(std::int32_t& chance, double realRate) {
  if (realRate > 200 && chance > 1.07 * realRate)
    chance = StoreRounded<std::int32_t>(1.07 * realRate + 0.5 * (chance - realRate));
}

void TallyShot(Session& s, int shooterSlot) {
  Game& g = s.game;
  CalibrationTallies& t = g.Calibration;
  const GamePlayer& gp = g.Player(g.OffenseSide, shooterSlot);
  // Counts attempts before the make-or-miss draw, so misses are included; the sums divided by this
  // count give the average shares.
  t.ShotCalibrationCount += 1;
  t.ShotCalibrationShares[0] += gp.OffensiveReboundShotShares;
  t.ShotCalibrationShares[1] += gp.FastbreakShotShares;
  t.ShotCalibrationShares[2] += gp.InsideShotShares;
  t.ShotCalibrationShares[3] += gp.OutsideShotShares;
  t.ShotCalibrationShares[4] += gp.DriveShotShares;
  if (g.PlayKind != "FASTBREAK") return;
  const int k = resolution::CourtPositionOf(s, g.OffenseSide, shooterSlot);
  // The fastbreak tallies are indexed by court position; 0 means the shooter was not found at one,
  // and he is left out.
  if (k == 0) return;
  t.FastbreakCalibrationCounts[static_cast<std::size_t>(k)] += 1;
  t.FastbreakCalibrationShares[static_cast<std::size_t>(k)] += gp.FastbreakShotShares;
}

}  // namespace

// Needs the exact season and the exact city once blanks are trimmed: New York matches in 1972 but
// not in 1973. A team of draft type `D` is refused before its name is looked at.
bool IsHistoricalDefense(const Session& s, int side) {
  struct Defense {
    std::string_view city;
    int season;
  };
  static constexpr Defense kDefenses[] = {
      {"New York", 1972}, {"New York", 1992}, {"Chicago", 1992}, {"Chicago", 1995}, {"Los Angeles L", 2009}};
  const TeamRecord& team = SideTeam(s, side);
  if (team.DraftType == "D" || team.TeamType != "P") return false;
  const std::string_view city = TrimView(team.City);
  for (const Defense& d : kDefenses)
    if (city == d.city && team.SeasonYear == d.season) return true;
  return false;
}

void ShotResult(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int shooterSlot = PlayerSlot(play.BallHandlerSlot);
  const PlayerRecord& shooter = SidePlayer(s, g.OffenseSide, shooterSlot);
  const bool three = play.ShotRange == "THREE";
  g.CurrentSide = g.OffenseSide;
  g.CurrentSlot = play.BallHandlerSlot;
  play.EraSeason = shooter.SeasonYear;

  const EngineServices& sv = s.services;
  Run(sv.FindCoverageFactors, s);
  Run(three ? sv.FindThreePointChance : sv.FindTwoPointChance, s);
  // A clock of 20 or less always cuts the chances, 30 does so on half the draws, and 40 never.
  if (const int r = rng.RandomNumber(20); g.GameClock < 20 + r) {
    Scale(play.TwoPointChance, 0.8);
    Scale(play.ThreePointChance, 0.8);
  }
  if (play.LobPassMade == 1) {
    const int r = rng.RandomNumber(6);
    // Inside ratings up to 4 always lose a tenth and 10 or more always gain one; a 6 loses it on
    // draws of 3 to 6.
    Scale(play.TwoPointChance, shooter.InsideRating <= 3 + r ? 0.9 : 1.1);
  }
  if (shooter.SeasonYear >= 2018) {
    Scale(play.TwoPointChance, 0.97);
    Scale(play.ThreePointChance, 0.97);
  }
  const TeamPairFacts& teams = TeamFactsOf(s);
  // The draw sets how far the two schedule strengths may lie apart: a gap of 1 always passes, one
  // above 3 never does.
  if (const int r = rng.RandomNumber(3);
      (teams.bothCollege || teams.bothOther) &&
      std::abs(g.Side(1).SideScheduleStrengths - g.Side(2).SideScheduleStrengths) <= r)
    AdjustForReplayForm(s, shooter);
  // The kept facts are indexed by side, so a defense side other than 1 or 2 is worked out directly
  // instead of being used as an index.
  const bool stockDefense = g.DefenseSide == 1 || g.DefenseSide == 2
                                ? teams.historicalDefense[static_cast<std::size_t>(g.DefenseSide)]
                                : IsHistoricalDefense(s, g.DefenseSide);
  if (stockDefense) {
    play.TwoPointChance -= 20;
    play.ThreePointChance -= 20;
  }
  if (TeamOf(s, 1).TeamType == "D" && g.UniformEraLineups == 1 && s.settings.EditionYear >= 2025) {
    const StatLine& real = Real(shooter);
    if (!three) {
      HoldToRealRate(play.TwoPointChance, static_cast<double>(real.FieldGoalsMade - real.ThreesMade) /
                                              (real.FieldGoalsAttempted - real.ThreesAttempted + 1) * 1000);
    } else {
      // The extra attempt keeps the division defined for a shooter without threes: 9 of 24 counts
      // as 9 in 25, or 360.
      const double rate = static_cast<double>(real.ThreesMade) / (real.ThreesAttempted + 1) * 1000;
      if (rate > 100 && play.ThreePointChance > 1.07 * rate)
        play.ThreePointChance = StoreRounded<std::int32_t>(1.07 * rate + 0.5 * (play.ThreePointChance - rate));
    }
  }
  TallyShot(s, shooterSlot);

  bool fouled = false;  // kept as drawn: asking the code again would branch on the draws twice
  if (!three) {
    g.ResultCode = "M";
    // A chance of 460 scores on draws 1 to 460; zero or less never scores, and 1000 or more always
    // does.
    if (rng.RandomNumber(1000) <= play.TwoPointChance) {
      g.ResultCode = "G";
      const int available = rng.RandomNumber(3);
      const int r = rng.RandomNumber(100);
      // Fouls on made twos become rarer with a short bench: 3 available defenders never foul here,
      // 5 pass on two of three draws and 6 on each, before the 7 in 100 applies.
      fouled = g.Side(g.DefenseSide).AvailablePlayerCounts >= 3 + available && r <= 7;
      if (fouled) g.ResultCode = "GF";
    }
  } else {
    g.ResultCode = "M3";
    if (rng.RandomNumber(1000) <= play.ThreePointChance) {
      g.ResultCode = "G3";
      fouled = rng.RandomNumber(100) <= 3;
      if (fouled) g.ResultCode = "G3F";
    }
  }
  if (fouled) {
    // `FindFouler` runs for the defense, so the side set for the shooter has to be switched first.
    g.CurrentSide = g.DefenseSide;
    Run(s.services.FindFouler, s);
  }
}

void BlockDecision(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  // Cleared first, so that without a blocked-shot service the miss stands unblocked and no blocker
  // is sought.
  play.ShotBlocked = false;
  int odds = 7;
  if (const int center = OnCourt(s, g.DefenseSide, 5); center != 0) {
    const PlayerRecord& c = SidePlayer(s, g.DefenseSide, center);
    const int year = c.SeasonYear < 1946 ? 1946 : c.SeasonYear;
    const EraSeasonRecord& era = resolution::EraOf(s, c, year);
    // Misses per block in the center's era; the added 1 keeps the divisor above zero. With 85
    // attempts, 39 made and 5 blocks, 46 / 6 rounds to 8, which then becomes 40 on a three, 24
    // outside, 7 on a drive and 6 inside.
    odds = static_cast<int>(RoundHalfEven((era.Fga - era.Fgm) / (era.Blocks + 1.0)));
  }
  if (g.PlayKind == "THREE") odds *= 5;
  if (g.PlayKind == "OUTSIDE") odds *= 3;
  if (g.PlayKind == "DRIVE") odds = static_cast<int>(RoundHalfEven(odds * 0.9));
  if (g.PlayKind == "INSIDE") odds = static_cast<int>(RoundHalfEven(odds * 0.8));
  play.BlockOdds = Saturate<std::int16_t>(odds);
  Run(s.services.FindBlockedShot, s);
  if (play.ShotBlocked) Run(s.services.FindBlocker, s);
}

}  // namespace zo
