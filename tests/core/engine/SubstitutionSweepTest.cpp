// The computer substitutions over thousands of varied moments: both kinds of league, every
// period and clock, close and decided scores, computer and human coaches with their switches,
// tired, rested, fouled, injured and inactive players, odd depth charts and positions, rotation
// grids, free throws, empty and doubled court positions. Each case's fives, the players' marks,
// the call's clock mark and the next draw of the stream (so a missing or extra draw shows) go
// into one fingerprint, recorded from the routines as they play the league's games; a second
// sweep does the same for the candidate score at every position. A change meant only for speed
// must leave both unchanged, including on the paths the benchmark league never takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "data/Fnv1a.h"
#include "data/Random.h"
#include "session/GameAccess.h"
#include "engine/GameTools.h"
#include "engine/SubstitutionRules.h"
#include "engine/Substitutions.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

constexpr int kPlayers = 12;

void VaryPlayer(PlayerRecord& p, GamePlayer& gp, const std::function<int(int)>& n) {
  gp.PlayerEnergy = static_cast<std::int16_t>(n(3) == 1 ? 100 : 35 + n(66));
  gp.PlayingTimes = static_cast<std::int16_t>(n(5) == 1 ? 0 : n(20000) - 1);
  gp.BenchTimes = static_cast<std::int16_t>(n(3) == 1 ? 0 : n(3000) - 1);
  gp.FatigueTimes = static_cast<std::int16_t>(n(3) == 1 ? 0 : n(13000) - 1);
  gp.BasePlayingStretches = static_cast<std::int16_t>(2000 + n(14000));
  gp.PlayingStretches = static_cast<std::int16_t>(n(16000));
  gp.BaseRestLengths = static_cast<std::int16_t>(n(3000));
  gp.InGameInjuries = static_cast<std::int16_t>(n(25) == 1 ? n(3) : 0);
  for (auto& d : p.DepthChart) d = static_cast<std::uint8_t>(n(3) == 1 ? n(7) - 1 : 0);
  for (auto& q : p.PlayablePositions) q = static_cast<std::uint8_t>(n(4) == 1 ? 1 : 0);
  if (n(3) != 1) {  // otherwise the positions the test league gave him
    p.PrimaryPosition = static_cast<std::uint8_t>(n(5));
    p.SecondaryPosition = static_cast<std::uint8_t>(n(2) == 1 ? 0 : n(5));
    p.SpotPosition = static_cast<std::uint8_t>(n(3) == 1 ? n(6) - 1 : 0);
  }
  p.PlayAtCrunchTime = static_cast<std::uint8_t>(n(4) == 1);
  p.DontPlayAtCrunchTime = static_cast<std::uint8_t>(n(8) == 1);
  p.DontPlayInBlowouts = static_cast<std::uint8_t>(n(8) == 1);
  p.OnlyPlayInBlowouts = static_cast<std::uint8_t>(n(8) == 1);
  p.PullWhenFatigueNears = static_cast<std::uint8_t>(45 + n(45));
  p.PreferredMinutes = static_cast<std::uint8_t>(n(45) - 1);
  for (int k = 0; k < 2; ++k) {
    StatLine& l = p.Stats[static_cast<std::size_t>(k)];
    l.Games = static_cast<std::int16_t>(n(82) - 1);
    l.Minutes = static_cast<std::int16_t>(n(3000) - 1);
    l.FreeThrowsAttempted = static_cast<std::int16_t>(n(500) - 1);
    l.FreeThrowsMade = static_cast<std::int16_t>(n(std::max<int>(l.FreeThrowsAttempted, 1)) - 1);
  }
  p.Stats[2].PersonalFouls = static_cast<std::int16_t>(n(3) == 1 ? n(7) - 1 : 0);
  p.InactiveStatus = n(30) == 1 ? PlayerRecord::kInactive : 0;
}

void Vary(Session& s, SeededRandom& pick) {
  const std::function<int(int)> n = [&pick](int k) { return pick.RandomNumber(k); };  // 1..k
  Game& g = s.game;
  RulesRecord& rules = s.league.RulesRecord;
  const bool halves = n(4) == 1;
  rules.PeriodsPerGame = halves ? 2 : 4;
  rules.MinutesPerPeriod = static_cast<std::uint8_t>(halves ? 20 : (n(4) == 1 ? 10 : 12));
  rules.OvertimeMinutes = 5;
  rules.FoulOutLimit = static_cast<std::uint8_t>(n(6) == 1 ? 0 : 5 + n(2));
  rules.ActiveRosterLimit = static_cast<std::uint8_t>(n(3) == 1 ? 9 + n(4) : 12);
  const int periodLength = rules.MinutesPerPeriod * 600;
  g.GameStarted = n(25) != 1;
  g.QuickPlayMode = static_cast<std::int16_t>(n(2) - 1);
  g.SimulateToTarget = n(10) == 1 ? "END" : "NONE";
  g.Period = static_cast<std::int16_t>(n(rules.PeriodsPerGame + 1));
  switch (n(5)) {
    case 1: g.GameClock = static_cast<std::int16_t>(periodLength); break;
    case 2: g.GameClock = static_cast<std::int16_t>(n(400)); break;
    case 3: g.GameClock = static_cast<std::int16_t>(n(3600)); break;
    default: g.GameClock = static_cast<std::int16_t>(n(periodLength)); break;
  }
  g.PlayTime = static_cast<std::int16_t>(n(12) == 1 ? g.GameClock : n(200) - 1);
  g.LastSubstitutionClock = static_cast<std::int16_t>(g.GameClock + n(300) - 150);
  static constexpr const char* kStates[] = {"OFFENSE", "DEFENSE", "FREETHROW-SHOOT", "FREETHROW-WAIT", "INBOUNDS"};
  g.GameState = kStates[n(5) - 1];
  static constexpr const char* kKinds[] = {"", "SHOOT2", "SHOOT3", "SHOOT1", "REBOUND"};
  g.PlayKind = kKinds[n(5) - 1];
  g.OffenseSide = static_cast<std::int16_t>(n(2));
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
  g.SubstitutionSide = static_cast<std::int16_t>(n(3) - 1);
  g.Play.BallHandlerSlot = static_cast<std::int16_t>(n(6) - 1);
  g.Play.FoulerSide = static_cast<std::int16_t>(n(3) - 1);
  g.Play.FoulerSlot = static_cast<std::int16_t>(n(6) - 1);
  g.Play.KeepBallFreeThrows = static_cast<std::int16_t>(n(10) == 1);
  const int score = 20 + n(80);
  const int gap = n(3) == 1 ? n(45) - 1 : n(12) - 1;
  const bool visitorLeads = n(2) == 1;
  g.Side(1).GameScores = static_cast<std::int16_t>(visitorLeads ? score + gap : score);
  g.Side(2).GameScores = static_cast<std::int16_t>(visitorLeads ? score : score + gap);
  const auto grid = static_cast<std::size_t>(std::clamp(rules.MinutesPerPeriod - g.GameClock / 600, 1, 20) - 1);
  const auto gridPeriod = static_cast<std::size_t>(std::clamp<int>(g.Period, 1, halves ? 3 : 5) - 1);
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.CoachTypes = n(4) == 1 ? "H" : "C";
    gs.AutoSubTiredFlags = static_cast<std::int16_t>(n(2) - 1);
    gs.AutoSubFoulTroubleFlags = static_cast<std::int16_t>(n(2) - 1);
    gs.UseRotationGridFlags = static_cast<std::int16_t>(n(3) == 1);
    gs.QuickSubFlags = static_cast<std::int16_t>(n(8) == 1);
    gs.JumpBallPlayers = static_cast<std::int16_t>(n(3) == 1 ? n(5) : 0);
    for (int slot = 1; slot <= kPlayers; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      VaryPlayer(p, g.Player(side, slot), n);
      if (n(6) == 1) p.RotationGrid[grid][gridPeriod] = static_cast<std::uint8_t>(n(7) - 1);
      InactiveFlag(s, side, slot) = static_cast<std::int16_t>(n(30) == 1);
    }
    for (int k = n(3) - 1; k > 0; --k) gs.OnCourtLineups[static_cast<std::size_t>(n(5))] = 0;
    if (n(15) == 1) gs.OnCourtLineups[static_cast<std::size_t>(n(5))] = gs.OnCourtLineups[static_cast<std::size_t>(n(5))];
  }
}

}  // namespace

TEST(ComputerSubstitutionsSweep, TheSameFivesMarksAndDrawsAsRecorded) {
  auto s = test::MakeTestGame({.standInSubstitutions = false});
  const Game baseGame = s->game;
  const auto baseRosters = s->Rosters;
  const RulesRecord baseRules = s->league.RulesRecord;
  SeededRandom pick(46);
  std::uint64_t h = kHashSeed;
  int changed = 0, emptied = 0;
  for (unsigned c = 1; c <= 2000; ++c) {
    s->game = baseGame;
    s->Rosters = baseRosters;
    s->league.RulesRecord = baseRules;
    Vary(*s, pick);
    // Now and then a side whose bench cannot fill a hole: it keeps it.
    if (pick.RandomNumber(4) == 1) {
      const int side = pick.RandomNumber(2);
      for (int slot = 6; slot <= kPlayers; ++slot) InactiveFlag(*s, side, slot) = 1;
    }
    s->random = std::make_unique<SeededRandom>(c);
    const Game& g = s->game;
    std::array<std::array<std::int16_t, 6>, 3> before{};
    for (int side = 1; side <= 2; ++side) before[static_cast<std::size_t>(side)] = g.Side(side).OnCourtLineups;
    if (c % 2 == 0) {
      const bool need = CheckSubstitutionNeed(*s);
      h = Fnv1a(h, &need, sizeof need);
    } else {
      ComputerSubstitutions(*s);
    }
    for (int side = 1; side <= 2; ++side) {
      const auto& five = g.Side(side).OnCourtLineups;
      h = Fnv1a(h, five.data(), sizeof five);
      if (five != before[static_cast<std::size_t>(side)]) ++changed;
      for (int p = 1; p <= 5; ++p) emptied += five[static_cast<std::size_t>(p)] == 0;
      for (int slot = 1; slot <= kPlayers; ++slot) {
        const GamePlayer& gp = g.Player(side, slot);
        const std::int16_t marks[] = {gp.TiredFlags, gp.FoulTroubleFlags, gp.FouledOutFlags, gp.FatigueTimes,
                                      gp.BenchTimes};
        h = Fnv1a(h, marks, sizeof marks);
      }
    }
    const std::int16_t after[] = {g.LastSubstitutionClock, g.CrunchTimeFlag, g.BlowoutFlag, g.SubstitutionSide,
                                  static_cast<std::int16_t>(g.LineupChanged)};
    h = Fnv1a(h, after, sizeof after);
    h = Fnv1a(h, g.SubstitutionSpeech);
    const int next = s->rng().RandomNumber(1 << 20);
    h = Fnv1a(h, &next, sizeof next);
  }
  // The sweep changes fives and also meets sides that keep a hole.
  EXPECT_GT(changed, 2000);
  EXPECT_GT(emptied, 200);
  EXPECT_EQ(h, 0xd261e307dbe6f735ull) << std::hex << h;
}

// Calls in a row on one game keep what they know between calls (which sides hold no why-off
// flag); each must end as the same call on a copy of the game, which knows nothing.
TEST(ComputerSubstitutionsSweep, CallsInARowEndAsCallsOnAFreshCopy) {
  auto s = test::MakeTestGame({.standInSubstitutions = false});
  auto twin = test::MakeTestGame({.standInSubstitutions = false});
  SeededRandom pick(47);
  int flagged = 0;
  const std::function<int(int)> n = [&pick](int k) { return pick.RandomNumber(k); };  // 1..k
  for (unsigned c = 1; c <= 600; ++c) {
    if (c % 40 == 1) {
      // A new moment of another game: records and rules change, so nothing kept holds.
      Vary(*s, pick);
      s->game.Caches.Invalidate();
    } else {
      // The same game a little later: the clock, energies and fouls move on.
      Game& g = s->game;
      g.GameClock = static_cast<std::int16_t>(std::max(g.GameClock - n(300), 1));
      g.PlayTime = static_cast<std::int16_t>(n(200) - 1);
      for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= kPlayers; ++slot) {
          GamePlayer& gp = g.Player(side, slot);
          gp.PlayerEnergy = static_cast<std::int16_t>(n(3) == 1 ? 100 : 35 + n(66));
          gp.FatigueTimes = static_cast<std::int16_t>(n(3) == 1 ? 0 : n(13000) - 1);
          gp.BenchTimes = static_cast<std::int16_t>(n(3) == 1 ? 0 : n(3000) - 1);
          if (n(6) == 1) SidePlayer(*s, side, slot).Stats[2].PersonalFouls = static_cast<std::int16_t>(n(7) - 1);
          // A coach may change a player's minutes during a game: what the fill keeps of the
          // record must follow.
          if (n(10) == 1) SidePlayer(*s, side, slot).PreferredMinutes = static_cast<std::uint8_t>(n(48) - 1);
        }
    }
    twin->game = s->game;
    twin->Rosters = s->Rosters;
    twin->league.RulesRecord = s->league.RulesRecord;
    s->random = std::make_unique<SeededRandom>(c);
    twin->random = std::make_unique<SeededRandom>(c);
    ComputerSubstitutions(*s);
    ComputerSubstitutions(*twin);
    ASSERT_TRUE(s->game == twin->game) << "call " << c;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= kPlayers; ++slot) {
        const GamePlayer& gp = s->game.Player(side, slot);
        flagged += gp.TiredFlags + gp.FoulTroubleFlags + gp.FouledOutFlags;
      }
  }
  EXPECT_GT(flagged, 300);  // the calls do flag players, so a flag left from before would show
}

TEST(CandidateScoreSweep, TheSameScoresAndDrawsAsRecorded) {
  auto s = test::MakeTestGame({.standInSubstitutions = false});
  const Game baseGame = s->game;
  const auto baseRosters = s->Rosters;
  const RulesRecord baseRules = s->league.RulesRecord;
  SeededRandom pick(47);
  std::uint64_t h = kHashSeed;
  int positive = 0;
  for (unsigned c = 1; c <= 1500; ++c) {
    s->game = baseGame;
    s->Rosters = baseRosters;
    s->league.RulesRecord = baseRules;
    Vary(*s, pick);
    Game& g = s->game;
    g.CrunchTimeFlag = static_cast<std::int16_t>(pick.RandomNumber(4) == 1);
    g.BlowoutFlag = static_cast<std::int16_t>(pick.RandomNumber(5) == 1);
    s->random = std::make_unique<SeededRandom>(c);
    SubstitutionCall call;
    SetSubstitutionCallValues(*s, call);
    call.playersUsed = {0, pick.RandomNumber(13) - 1, pick.RandomNumber(13) - 1};
    const int side = pick.RandomNumber(2);
    const int slot = pick.RandomNumber(kPlayers);
    for (int p = 1; p <= 5; ++p) {
      const double score = CandidateScore(*s, call, side, p, slot);
      h = Fnv1a(h, &score, sizeof score);
      positive += score > 1000;
    }
    const int next = s->rng().RandomNumber(1 << 20);
    h = Fnv1a(h, &next, sizeof next);
  }
  EXPECT_GT(positive, 2500);
  EXPECT_EQ(h, 0x99fdaa08da24deceull) << std::hex << h;
}
