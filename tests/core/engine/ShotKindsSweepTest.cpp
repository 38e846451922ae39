// The possession's shot kinds over thousands of varied set-ups: college and pro players,
// seasons before and after the three-point line, every era setting and preference, calibrated
// and uncalibrated shooters, late and early clocks. Each case's kinds, counts and the next
// draw of the stream (so a missing or extra draw shows) go into one fingerprint, recorded from
// the routine as it plays the league's games: a change meant only for speed must leave it
// unchanged, including on the paths the benchmark league never takes.
#include <gtest/gtest.h>

#include "data/Fnv1a.h"
#include "data/Random.h"
#include "engine/GameAccess.h"
#include "engine/PossessionSetup.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

void Vary(Session& s, SeededRandom& pick) {
  auto n = [&pick](int k) { return pick.RandomNumber(k); };  // 1..k
  Game& g = s.game;
  RulesRecord& rules = s.league.RulesRecord;
  rules.ThreePointShot = n(5) == 1 ? 0 : 1;
  rules.GameEra = static_cast<std::uint8_t>(n(3) == 1 ? n(8) - 1 : 0);
  g.OffenseSide = static_cast<std::int16_t>(n(2));
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
  g.Period = static_cast<std::int16_t>(n(5));
  g.GameClock = static_cast<std::int16_t>(n(3) == 1 ? n(400) : n(7200));
  g.GameMode = n(4) == 1 ? "E" : "N";
  g.Play.BallHandlerSlot = static_cast<std::int16_t>(n(5));
  g.Play.BallHandlerPosition = static_cast<std::uint8_t>(n(6) - 1);
  g.Play.DefenderSlot = static_cast<std::int16_t>(n(5));
  g.Side(g.OffenseSide).InsidePlayerCounts = static_cast<std::int16_t>(n(6) - 1);
  g.Side(g.DefenseSide).DefenseTypes = static_cast<std::int16_t>(n(4) - 1);
  static constexpr int kSeasons[] = {1975, 1984, 1990, 2002, 2010, 2015, 0};
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      GamePlayer& gp = g.Player(side, slot);
      p.PlayerType = n(4) == 1 ? "C" : "P";
      p.SeasonYear = static_cast<std::int16_t>(kSeasons[n(7) - 1]);
      p.PassingRating = static_cast<std::uint8_t>(n(10) - 1);
      p.FastbreakRating = static_cast<std::uint8_t>(n(10) - 1);
      p.DriveRating = static_cast<std::uint8_t>(n(10) - 1);
      p.ThreeRating = static_cast<std::uint8_t>(n(10) - 1);
      p.OutsideRating = static_cast<std::uint8_t>(n(10) - 1);
      p.InsideRating = static_cast<std::uint8_t>(n(10) - 1);
      p.RealInsidePct = static_cast<std::uint8_t>(n(101) - 1);
      p.HeightFeet = static_cast<std::uint8_t>(5 + n(2));
      p.HeightInches = static_cast<std::uint8_t>(n(12) - 1);
      for (auto& pref : p.OffensePreferences) pref = static_cast<std::uint8_t>(n(3) == 1 ? n(5) : 3);
      for (int k = 0; k < 3; ++k) {
        StatLine& l = p.Stats[static_cast<std::size_t>(k)];
        l.Minutes = static_cast<std::int16_t>(n(3000) - 1);
        l.FieldGoalsAttempted = static_cast<std::int16_t>(n(1500) - 1);
        l.FieldGoalsMade = static_cast<std::int16_t>(l.FieldGoalsAttempted / 2);
        l.ThreesAttempted = static_cast<std::int16_t>(n(3) == 1 ? 0 : n(std::max<int>(l.FieldGoalsAttempted, 1)) / 2);
        l.Turnovers = static_cast<std::int16_t>(n(250) - 1);
        l.FreeThrowsAttempted = static_cast<std::int16_t>(n(500) - 1);
        l.OffensiveRebounds = static_cast<std::int16_t>(n(250) - 1);
      }
      p.ShotCounts[0][0] = static_cast<std::int16_t>(n(600) - 1);
      gp.PlayingTimes = static_cast<std::int16_t>(n(20000) - 1);
      gp.InsideShotShares = n(10) / 10.0;
      gp.PreferredPositionings = static_cast<std::int16_t>(n(4) - 1);
    }
  if (n(6) == 1) g.Side(g.OffenseSide).OnCourtLineups[static_cast<std::size_t>(n(5))] = 0;  // an empty position
}

}  // namespace

TEST(ChoosePossessionShotKindsSweep, TheSameKindsAndDrawsAsRecorded) {
  auto s = test::MakeTestGame();
  const Game baseGame = s->game;
  const auto baseRosters = s->Rosters;
  const RulesRecord baseRules = s->league.RulesRecord;
  SeededRandom pick(45);
  std::uint64_t h = kHashSeed;
  int threes = 0, insides = 0;
  for (unsigned c = 1; c <= 1500; ++c) {
    s->game = baseGame;
    s->Rosters = baseRosters;
    s->league.RulesRecord = baseRules;
    Vary(*s, pick);
    s->random = std::make_unique<SeededRandom>(c);
    ChoosePossessionShotKinds(*s);
    const Game& g = s->game;
    const int off = g.OffenseSide;
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(*s, off, p);
      const std::int16_t kind = slot == 0 ? -1 : g.Player(off, slot).ShotKinds;
      h = Fnv1a(h, &kind, sizeof kind);
    }
    const std::int16_t counts[3] = {g.InsideShotCount, g.OutsideShotCount, g.ThreeShotCount};
    h = Fnv1a(h, counts, sizeof counts);
    const int next = s->rng().RandomNumber(1 << 20);
    h = Fnv1a(h, &next, sizeof next);
    threes += g.ThreeShotCount;
    insides += g.InsideShotCount;
  }
  // The sweep reaches both kinds it is meant to vary.
  EXPECT_GT(threes, 500);
  EXPECT_GT(insides, 500);
  EXPECT_EQ(h, 0x29381296eaeb63e0ull) << std::hex << h;
}
