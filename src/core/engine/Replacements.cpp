// The fill of the empty court positions in a computer substitution pass (rotation grid, then
// the best-scoring candidate) and the arrangement of the five on their positions.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <limits>

#include "session/GameAccess.h"
#include "engine/LocalDraws.h"
#include "engine/PlayCaches.h"
#include "engine/SubstitutionRules.h"

namespace zo {

namespace {

int ValidSlot(int slot) { return slot >= 1 && slot <= 30 ? slot : 0; }

std::int16_t& Lineup(Game& g, int side, int p) { return g.Side(side).OnCourtLineups[static_cast<std::size_t>(p)]; }

bool OnSideCourt(const Session& s, int side, int slot) {
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) return true;
  return false;
}

bool Inactive(const Session& s, int side, int slot) {
  return s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)] != 0;
}

int Fouls(const Session& s, int side, int slot) { return SidePlayer(s, side, slot).Stats[2].PersonalFouls; }

bool FoulOutReached(const Session& s, int side, int slot) {
  const int limit = Rules(s).FoulOutLimit;
  return limit > 0 && Fouls(s, side, slot) >= limit;
}

// Listed at p: one of his three positions.
bool Listed(const PlayerRecord& p, int position) {
  return p.PrimaryPosition == position || p.SecondaryPosition == position || p.SpotPosition == position;
}

bool HasPosition(const PlayerRecord& p, int position) { return position != 0 && Listed(p, position); }

// The court positions 1..5 a player is listed at, as bits 1..5: the position-family tests
// below ask about several positions of one player.
unsigned PositionBits(const PlayerRecord& p) {
  // Entry q: bit q for a court position, nothing for any other value of the byte.
  static constexpr auto kBit = [] {
    std::array<std::uint8_t, 256> bit{};
    for (int q = 1; q <= 5; ++q) bit[static_cast<std::size_t>(q)] = static_cast<std::uint8_t>(1u << q);
    return bit;
  }();
  return kBit[p.PrimaryPosition] | kBit[p.SecondaryPosition] | kBit[p.SpotPosition];
}

// The minutes figure the rotation grid of a computer side asks of a player: his real-season
// minutes per game, a little raised.
double GridMinutesFigure(const PlayerRecord& p) {
  const StatLine& real = p.Stats[0];
  return (real.Minutes + 20.0) / (real.Games + 1.0) * 1.2;
}

// F2: players the rotation grid schedules for this minute go to their positions.
void PlaceByRotationGrid(Session& s, SubstitutionCall& call, int side) {
  Game& g = s.game;
  GameSide& gs = g.Side(side);
  if (gs.UseRotationGridFlags != 1) return;
  const auto minute = static_cast<std::size_t>(call.gridMinute - 1);
  const auto period = static_cast<std::size_t>(call.gridPeriod - 1);
  // Most grids are empty at most minutes: the players whose entry names something are found
  // first, by a pass that only reads (no test draws).
  std::array<std::uint8_t, 30> scheduled;
  int count = 0;
  for (const int slot : OwnPlayerSlots(s, side))
    if (SidePlayer(s, side, slot).RotationGrid[minute][period] != 0) scheduled[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(slot);
  if (count == 0) return;
  const bool computer = gs.ComputerCoached();
  const bool freeThrows = IsFreeThrowState(g.GameState);
  for (int k = 0; k < count; ++k) {
    const int slot = scheduled[static_cast<std::size_t>(k)];
    PlayerRecord& player = SidePlayer(s, side, slot);
    std::uint8_t& entry = player.RotationGrid[minute][period];
    const GamePlayer& gp = g.Player(side, slot);
    if (player.InactiveStatus == PlayerRecord::kInactive || FoulOutReached(s, side, slot) ||
        InactiveFlag(s, side, slot) != 0 || gp.InGameInjuries != 0 || OnSideCourt(s, side, slot))
      continue;

    bool held = (computer || (gs.HumanCoached() && gs.AutoSubFoulTroubleFlags == 1)) &&
                Fouls(s, side, slot) >= call.foulTroubleLimit;
    if (call.secondHalfRestart || gs.AutoSubTiredFlags == 1) {
      const int n = s.rng().RandomNumber(15);
      if (gp.PlayerEnergy <= 79 + n) held = true;
      if (computer) {
        const int u = s.rng().RandomNumber(5);
        const double x = GridMinutesFigure(player);
        if (x < 10 && u < 5 && player.Stats[0].Games < player.Stats[1].Games) held = true;
        if (!g.GameStarted && x < 15) held = true;
      }
      bool starter = false;
      for (std::uint8_t d : player.DepthChart) starter |= d > 5;
      if (starter && g.BlowoutFlag == 1 && gp.BasePlayingStretches < 9000) held = true;
    }
    if (held) continue;

    if (entry > 5) {  // not a court position: cleared, and the pass counts as a grid placement
      entry = 0;
      call.gridPlaced = true;
      continue;
    }
    const int there = OnCourt(s, side, entry);
    if (freeThrows && side == g.OffenseSide && there != 0 && (there == gs.JumpBallPlayers || there == g.Play.BallHandlerSlot))
      continue;
    Lineup(g, side, entry) = static_cast<std::int16_t>(slot);
    call.gridPlaced = true;
  }
}

// Step 28: the positions a player's three positions keep him from (`bits` his PositionBits),
// as bits 1..5: one he plays neither at nor next to, and small forward also for a centre who
// plays no other position or a point guard who plays neither forward position.
unsigned BarredPositions(const PlayerRecord& player, unsigned bits) {
  const unsigned open = bits | bits << 1 | bits >> 1;  // at or next to
  const bool smallForward = ((bits >> 5 & 1u) != 0 && (bits & 0b011110u) == 0) ||
                            (player.PrimaryPosition == 1 && (bits & 0b011000u) == 0);
  return (~open & 0b110110u) | static_cast<unsigned>(smallForward) << 3;
}

// Step 24: the positions next to one he is listed at (`bits` his PositionBits), as bits 1..5.
unsigned NextToPositions(unsigned bits) { return (bits << 1 | bits >> 1) & 0b111110u; }

// The fits of a player at positions 1..5 (entry 0 unused: nothing reads it) for the swaps of the five: 30 his
// primary position, 20 his secondary, 10 his spot position, plus 1 where any of the three
// falls in the position's family (1 and 2 the guards' family; 3: 3, 4; 4: 3, 4, 5; 5: 4, 5).
// At most 61, so bytes, in a row of eight (two unused): the swaps move a player's fits with
// him as one word.
using FitRow = std::array<std::uint8_t, 8>;
FitRow Fits(const Session& s, int side, int slot) {
  FitRow fit{};
  slot = ValidSlot(slot);
  if (slot == 0 || Inactive(s, side, slot) || !IsOwnPlayer(s, side, slot)) return fit;
  const PlayerRecord& player = SidePlayer(s, side, slot);
  // Entry m (a player's PositionBits): 1 at each position p in whose family one of m's
  // positions falls.
  static constexpr auto kFamilyPoints = [] {
    // Bit p of entry q: q falls in p's family.
    constexpr unsigned kFamiliesOf[6] = {0, 0b000110, 0b000110, 0b011000, 0b111000, 0b110000};
    std::array<FitRow, 64> points{};
    for (unsigned m = 0; m < 64; ++m) {
      unsigned families = 0;
      for (int q = 1; q <= 5; ++q) families |= (m >> q & 1u) != 0 ? kFamiliesOf[q] : 0u;
      for (int p = 1; p <= 5; ++p) points[m][static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(families >> p & 1u);
    }
    return points;
  }();
  // Entry q: q for a court position, else the unused entry 0, so the adds need no test of
  // the byte.
  static constexpr auto kEntry = [] {
    std::array<std::uint8_t, 256> entry{};
    for (int q = 1; q <= 5; ++q) entry[static_cast<std::size_t>(q)] = static_cast<std::uint8_t>(q);
    return entry;
  }();
  fit = kFamilyPoints[PositionBits(player)];
  fit[kEntry[player.PrimaryPosition]] += 30;
  fit[kEntry[player.SecondaryPosition]] += 20;
  fit[kEntry[player.SpotPosition]] += 10;
  return fit;
}

bool BothSwitches(const GameSide& gs) { return gs.AutoSubFoulTroubleFlags == 1 && gs.AutoSubTiredFlags == 1; }

// The swaps themselves, on the side's five as they stand.
void ArrangeByPositionFit(Session& s, int side);

// What the candidate test reads of the court, the rules and the call: the same for every
// player of the side, so a fill reads it once.
struct CandidateRules {
  std::uint32_t onCourt = 0;  // bit slot: at one of the five positions
  int foulOutAt = 0;  // the fouls that foul a player out (a number none reaches without a limit)
  bool newcomersAllowed = false;  // a player who has not played may come in
};

CandidateRules MakeCandidateRules(const Session& s, const SubstitutionCall& call, int side) {
  CandidateRules r;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, side, p);
    if (slot >= 1 && slot <= 30) r.onCourt |= 1u << slot;
  }
  const RulesRecord& rules = Rules(s);
  const int limit = rules.ActiveRosterLimit;
  r.foulOutAt = rules.FoulOutLimit > 0 ? rules.FoulOutLimit : std::numeric_limits<int>::max();
  r.newcomersAllowed = call.playersUsed[static_cast<std::size_t>(side)] < limit || limit < 10;
  return r;
}

// IsCandidate for one of the side's own players off the court.
inline bool MayBeChosenOffCourt(const Session& s, const CandidateRules& r, int side, int slot) {
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const GamePlayer& gp = s.game.Player(side, slot);
  // The rest joined without a branch: most players off the court pass every test, and which
  // fail follows no pattern.
  return (player.InactiveStatus != PlayerRecord::kInactive) & (player.Stats[2].PersonalFouls < r.foulOutAt) &
         !Inactive(s, side, slot) & (gp.InGameInjuries == 0) & ((gp.PlayingTimes != 0) | r.newcomersAllowed);
}

// IsCandidate for one of the side's own players (slot 0..30; for 0 it leaves the court out).
// The court test first: it is the cheapest, and a third of the side's players fail it.
inline bool MayBeChosen(const Session& s, const CandidateRules& r, int side, int slot) {
  return (r.onCourt >> slot & 1u) == 0 && MayBeChosenOffCourt(s, r, side, slot);
}

// What the candidate score reads of the game and the side: the same for every candidate of a
// fill, so it is read once there, with the game's conditions that several steps test.
struct CandidateContext {
  bool crunch = false;
  bool blowout = false;
  bool computer = false;
  bool depthCounts = false;        // 3: past the first moment of the game
  bool lateAndClose = false;       // 4: the last period on, the margin under clock / 500 + 5
  bool lastPeriodStart = false;    // 8: the first moment of the last period of a 12-minute league
  bool lateRegulation = false;     // 9: late in regulation, outside crunch time
  bool twelveMinutes = false;      // 9
  int clockPlus600 = 0;            // 9
  bool barelyRestedCut = false;    // 10: from the second period, not in the last 2 minutes of the game
  bool benchByDepth = false;       // 11: a blowout for a fast or computer side
  bool foulTroubleCounts = false;  // 13
  bool unusedCount = false;        // 14: players who have not played count against a long bench
  int period = 0;                  // 14
  bool restCounts = false;         // 15
  bool beforeLast = false;         // 15
  bool freeThrowCheck = false;     // 21: a computer side ahead in crunch time
};

CandidateContext MakeCandidateContext(const Session& s, int side) {
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const GameSide& gs = g.Side(side);
  CandidateContext c;
  const int periodLength = rules.MinutesPerPeriod * 600;
  const int last = rules.PeriodsPerGame;
  const bool simulating = g.SimulateToTarget != "NONE";  // fast-forwarding to a target
  const bool fast = simulating || g.QuickPlayMode == 1;
  const bool bothComputer = g.Side(1).ComputerCoached() && g.Side(2).ComputerCoached();
  const int difference = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
  const bool leads = gs.GameScores > g.Side(OtherSide(side)).GameScores;
  c.crunch = g.CrunchTimeFlag == 1;
  c.blowout = g.BlowoutFlag == 1;
  c.computer = gs.ComputerCoached();
  c.depthCounts = g.GameClock < periodLength || g.Period > 1;
  c.lateAndClose = g.Period >= last && difference < g.GameClock / 500.0 + 5;
  c.lastPeriodStart =
      (gs.AutoSubTiredFlags == 1 || fast) && g.Period == last && rules.MinutesPerPeriod == 12 && g.GameClock == 7200;
  c.lateRegulation = g.Period <= last && g.GameClock <= 7200 && !c.crunch;
  c.twelveMinutes = rules.MinutesPerPeriod == 12;
  c.clockPlus600 = g.GameClock + 600;
  c.barelyRestedCut = g.Period >= 2 && (g.Period < last || g.GameClock > 1200);
  c.benchByDepth = (fast || c.computer) && c.blowout;
  c.foulTroubleCounts = gs.AutoSubFoulTroubleFlags == 1 || fast || bothComputer;
  c.unusedCount = (c.computer || simulating) && g.Period >= 2 && g.Period < last && !c.blowout;
  c.period = g.Period;
  c.restCounts = gs.AutoSubTiredFlags == 1 || fast;
  c.beforeLast = g.Period < last;
  c.freeThrowCheck = c.computer && c.crunch && leads;
  return c;
}

// What the score reads of a candidate that is the same at every position: worked out once a
// fill (what comes from his record kept for the game's fills), since a fill scores each
// candidate at every empty position and neither his record nor his game values change within
// it. No default values: a fill's table of them, by slot, is filled only at its candidates' slots.
struct CandidateFacts {
  double targetMinutes;
  double positionShare;  // 5, plus 3 with a secondary and 1 with a spot position
  unsigned positionBits;
  unsigned barredBits;  // bit p: his positions keep him from p
  unsigned nextToBits;  // bit p: listed at a position next to p
  bool foulTrouble;  // his fouls reach the call's foul-trouble limit
};

FillRecordFacts MakeRecordFacts(const PlayerRecord& player) {
  FillRecordFacts r;
  r.kept = true;
  r.preferredMinutes = player.PreferredMinutes;
  r.targetMinutes = TargetMinutes(player, 5);
  r.positionShare = 5;
  if (player.SecondaryPosition != 0) r.positionShare += 3;
  if (player.SpotPosition != 0) r.positionShare += 1;
  const unsigned bits = PositionBits(player);
  r.positionBits = static_cast<std::uint8_t>(bits);
  r.barredBits = static_cast<std::uint8_t>(BarredPositions(player, bits));
  r.nextToBits = static_cast<std::uint8_t>(NextToPositions(bits));
  return r;
}

CandidateFacts MakeCandidateFacts(const FillRecordFacts& record, const PlayerRecord& player, const SubstitutionCall& call) {
  CandidateFacts f{};
  f.targetMinutes = record.targetMinutes;
  f.positionShare = record.positionShare;
  f.positionBits = record.positionBits;
  f.barredBits = record.barredBits;
  f.nextToBits = record.nextToBits;
  f.foulTrouble = player.Stats[2].PersonalFouls >= call.foulTroubleLimit;
  return f;
}

// The record's facts of one of the side's players, kept for the game's fills.
const FillRecordFacts& KeptRecordFacts(Session& s, int side, int slot) {
  FillRecordFacts& kept = s.game.Caches.Get().fillRecordFacts[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
  const PlayerRecord& player = SidePlayer(s, side, slot);
  if (!kept.kept || kept.preferredMinutes != player.PreferredMinutes) [[unlikely]]
    kept = MakeRecordFacts(player);
  return kept;
}

// How the candidate stands at the scored position.
struct PositionStanding {
  int p = 0;
  int dc = 0;        // his depth chart there
  int playable = 0;  // his playable mark there
  bool listed = false;
  bool eligible = false;   // listed, charted or playable there
  bool neighbour = false;  // none of those, but listed next to it
  bool barred = false;     // his three positions keep him from it
};

// Steps 22-29: energy and eligibility at the position, the position family and the last draw,
// for a score they set afresh (every standing but the one that keeps the build-up, below).
// `Rng` is the session's random source, or its seeded stream held in locals for a fill.
template <class Rng>
[[gnu::always_inline]] inline double FreshScore(Rng& rng, int e, bool crunch, const PositionStanding& at) {
  double score = 0;
  if (at.eligible && crunch) {
    score += 10000;
  } else if (at.eligible) {
    if (e >= 80) score += 100000 + e;
    else if (e >= 70) score = 3.0 * e;
    else if (e >= 60) score = e;
    else if (e >= 50) score = 0.4 * e;
    else if (e >= 40) score = 0.2 * e;
  } else {
    score = 0;
  }
  if (at.neighbour) {
    if (e >= 80) score = 2.0 * e;
    else if (e >= 70) score = 1.5 * e;
    else if (e >= 60) score = 0.7 * e;
    else if (e >= 50) score = 0.3 * e;
    else if (e >= 40) score = 0.1 * e;
    else score = rng.RandomNumber(3);
  }
  if (at.eligible || at.neighbour) {
    score += 1000;
    if (e > 59) score += 1000;
  }
  if (e < 60) score = 0;
  if (!at.eligible && !at.neighbour) score = 0;
  // 28. the position family
  if (at.barred) score = 0;
  else score += 100;
  // 29.
  score += rng.RandomNumber(7);
  return score;
}

// Steps 1-21 build a score up that steps 22-27 keep only for an eligible candidate who is no
// mere neighbour, not barred, with energy 60 or more and, outside crunch time, 80 or more;
// for any other they set the score afresh, so only the draws of steps 1-21 count there and
// `kBuildUp` false makes just those (the same draws on the same conditions, in their order).
template <bool kBuildUp, class Rng>
[[gnu::always_inline]] inline double ScoreAt(Rng& rng, const SubstitutionCall& call, const CandidateContext& c,
                                             const CandidateFacts& facts, const PlayerRecord& player,
                                             const GamePlayer& gp, int side, const PositionStanding& at) {
  const int p = at.p;
  const int e = gp.PlayerEnergy;
  const int b = gp.BenchTimes;
  const int f = gp.FatigueTimes;
  const int stretch = gp.BasePlayingStretches;
  const int dc = at.dc;
  const bool crunch = c.crunch;
  const bool playsCrunch = player.PlayAtCrunchTime == 1;
  const bool listed = at.listed;
  const bool blowout = c.blowout;
  const int playable = at.playable;
  // Which of his positions p is, for the build-up's adds: each add is made, times 0 where p is
  // not that position (no branch: which candidate plays which position follows no pattern).
  const bool first = (player.PrimaryPosition == p) | (dc == 6);
  const bool second = player.SecondaryPosition == p;
  const bool spot = player.SpotPosition == p;

  // 1-2. target minutes
  double t = facts.targetMinutes;
  const int base = rng.RandomNumber(5);
  double score = base + 10 * t;
  // 3. depth factor: the depth chart counts fully at the first moment of the game only
  double factor = 1;
  if (kBuildUp && c.depthCounts) {
    if (dc == 6) {
      if (t < 30) factor = t / 30;
      if (t < 5) factor = 0;
    } else if (dc == 5) {
      if (t < 25) factor = t / 25;
    } else if (dc >= 1 && dc <= 4) {
      if (t < 20) factor = t / 20;
    }
  }
  // 4. weight
  double w = 2000;
  if (crunch) {
    w = 1000;
    if (player.DontPlayAtCrunchTime == 1) w = 50;
    if (playsCrunch) w = 3000;
    const double r = rng.Next();
    if (3 * r + e < player.PullWhenFatigueNears) w *= 0.001;
  } else if (kBuildUp) {
    if (playsCrunch && c.lateAndClose && stretch < 7500) score *= 0.0001;
  }
  if constexpr (kBuildUp) {
    // 5-7. depth chart and positions
    score += dc * w * factor;
    if (blowout && listed && player.OnlyPlayInBlowouts == 1) score += 10000;
    score += 1000.0 * first;
    score += 900.0 * second;
    score += 800.0 * spot;
  }
  // 8. the first moment of the last period of a 12-minute league
  if (c.lastPeriodStart) {
    t = player.PreferredMinutes;
    const double r = rng.Next();
    if (kBuildUp && (dc == 6 || playsCrunch) && stretch + f < 9000 && 3 * r + 37 > t && t > 15) score *= 0.01;
  }
  // 9. late in regulation, outside crunch time
  if (c.lateRegulation) {
    const double r = rng.Next();
    if ((dc == 6 || playsCrunch) && (e < 100 || 4 * r + 32 > t) && t > 15) {
      const double r2 = rng.Next();
      if (kBuildUp && 4 * r2 + 32 > t && e < 95 && playsCrunch && c.twelveMinutes && stretch < c.clockPlus600)
        score *= 0.01;
    }
  }
  // 10. barely rested
  if (kBuildUp && c.barelyRestedCut) score *= (e < 95) & (b <= 599) ? 0.01 : 1.0;
  // 11. blowouts: the bench by the depth chart
  if (c.benchByDepth) {
    switch (dc) {
      case 6: score = 1500; break;
      case 5: score = 8000 + rng.RandomNumber(200); break;
      case 4: score = 8000 + rng.RandomNumber(120); break;
      case 3: score = 8000 + rng.RandomNumber(60); break;
      case 2: score = 8000 + rng.RandomNumber(30); break;
      case 1: score = 8000 + rng.RandomNumber(10); break;
      default: score = 0; break;
    }
    if (gp.PlayingTimes > 18000 && stretch < 9000) score *= 0.05;
  }
  // 12. positions, shared by the number of them
  if constexpr (kBuildUp) {
    const double v = facts.positionShare;
    score += 2000 / v * first;
    score += 1500 / v * second;
    score += 1000 / v * spot;
  }
  // 13. foul trouble (here and below, a step's gate on flags worked out already is one branch)
  if (c.foulTroubleCounts & facts.foulTrouble) {
    const double r = rng.Next();
    if (3 * r + 45 > t) score = 0;
  }
  // 14. players who have not played yet
  if (c.unusedCount & (gp.PlayingTimes == 0)) {
    const int n = rng.RandomNumber(3);
    const int used = call.playersUsed[static_cast<std::size_t>(side)];
    if (used > 11 || (used > 10 && c.period <= n)) score *= 0.5;
  }
  // 15. rest
  if (c.restCounts & !(crunch & playsCrunch)) {
    if (f > 0) {
      const int a = rng.RandomNumber(600);
      const int bb = rng.RandomNumber(600);
      if (f > stretch - a + bb) score *= 0.1;
      const int cc = rng.RandomNumber(600);
      if (c.beforeLast && f + cc > stretch) score *= 0.1;
    } else if (f == 0) {
      const int n = rng.RandomNumber(7);
      if (b < gp.BaseRestLengths && e <= 82 + n) score *= 0.1;
      const int m = rng.RandomNumber(10);
      if (player.PullWhenFatigueNears > 79 && e <= 89 + m) score *= 0.1;
    }
  }
  if constexpr (kBuildUp) {
    // 16-20. starters, blowout and crunch-time players
    if (stretch * 1.01 > f && dc == 6 && playable != 1 && !crunch) score += 1000;
    if (playable == 0 && dc == 0) score *= 0.01;
    if (player.DontPlayInBlowouts == 1 && blowout) score *= 0.001;
    if (blowout && listed && player.OnlyPlayInBlowouts == 1) score += 10000;
    if (crunch) {
      if (listed && playsCrunch) score += 10000;
      if (player.PlayAtCrunchTime == 0) score *= 0.1;
      if (player.DontPlayAtCrunchTime == 1) score *= 0.01;
    }
  }
  // 21. free throws while ahead
  if (c.freeThrowCheck) {
    const StatLine& real = player.Stats[0];
    const double q = static_cast<double>(real.FreeThrowsMade) / (real.FreeThrowsAttempted + 1);
    const double r = rng.Next();
    if (0.101 * r + 0.501 > q && dc < 6) score *= 0.01;
  }
  if constexpr (kBuildUp) {
    // 22-29 for the standing that keeps the build-up: eligible, no mere neighbour, not barred,
    // energy 60 or more and, outside crunch time, 80 or more.
    score += crunch ? 10000 : 100000 + e;
    score += 1000;
    score += 1000;
    score += 100;
    score += rng.RandomNumber(7);
    return score;
  } else {
    return FreshScore(rng, e, crunch, at);
  }
}

template <class Rng>
[[gnu::always_inline]] inline double Score(Rng& rng, Session& s, const SubstitutionCall& call, const CandidateContext& c,
                                           const CandidateFacts& facts, int side, int p, int slot) {
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const GamePlayer& gp = s.game.Player(side, slot);
  const unsigned bits = facts.positionBits;
  PositionStanding at;
  at.p = p;
  at.dc = player.DepthChart[static_cast<std::size_t>(p - 1)];
  at.playable = player.PlayablePositions[static_cast<std::size_t>(p - 1)];
  at.listed = (bits >> p & 1u) != 0;  // p is a court position, so this is Listed(player, p)
  at.eligible = at.listed || at.dc != 0 || at.playable == 1;
  at.neighbour = !at.listed && at.dc == 0 && (facts.nextToBits >> p & 1u) != 0;
  at.barred = (facts.barredBits >> p & 1u) != 0;
  const int e = gp.PlayerEnergy;
  const bool builtUpCounts = !at.barred && e >= 60 && at.eligible && !at.neighbour && (c.crunch || e >= 80);
  return builtUpCounts ? ScoreAt<true>(rng, call, c, facts, player, gp, side, at)
                       : ScoreAt<false>(rng, call, c, facts, player, gp, side, at);
}

}  // namespace

bool IsCandidate(const Session& s, const SubstitutionCall& call, int side, int slot) {
  // The court test again for slot 0, which the bits leave out.
  return IsOwnPlayer(s, side, slot) && MayBeChosen(s, MakeCandidateRules(s, call, side), side, slot) &&
         !OnSideCourt(s, side, slot);
}

double CandidateScore(Session& s, const SubstitutionCall& call, int side, int p, int slot) {
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const CandidateFacts facts = MakeCandidateFacts(MakeRecordFacts(player), player, call);
  return Score(s.rng(), s, call, MakeCandidateContext(s, side), facts, side, p, slot);
}

namespace {

int PlayersUsed(Session& s, int side) {
  int used = 0;
  for (const int slot : OwnPlayerSlots(s, side))
    if (s.game.Player(side, slot).PlayingTimes > 0) ++used;
  return used;
}

// The fill itself, once a position is empty. Out of line: its frame is large, and most fills
// end before it.
[[gnu::noinline]] void FillPositions(Session& s, SubstitutionCall& call, int side) {
  Game& g = s.game;
  const auto sideIndex = static_cast<std::size_t>(side);
  if (call.playersUsedDue[sideIndex]) {
    call.playersUsed[sideIndex] = PlayersUsed(s, side);
    call.playersUsedDue[sideIndex] = false;
  }
  const CandidateContext context = MakeCandidateContext(s, side);
  // Who may be chosen changes within the fill only as chosen players go on the court: the
  // list is made once, in slot order, and a chosen player leaves it.
  const CandidateRules rules = MakeCandidateRules(s, call, side);
  int count = 0;
  std::array<std::uint8_t, 30> candidates{};
  std::array<CandidateFacts, 31> facts;  // [slot], for the candidates' slots only
  // Own players only, as IsCandidate asks, and off the court: the bits leave the others out
  // with no branch on each (which of the roster stand on the court follows no pattern).
  for (std::uint32_t left = OwnPlayerList(s, side).ownBits & ~rules.onCourt; left != 0; left &= left - 1) {
    const int slot = std::countr_zero(left);
    if (!MayBeChosenOffCourt(s, rules, side, slot)) continue;
    facts[static_cast<std::size_t>(slot)] = MakeCandidateFacts(KeptRecordFacts(s, side, slot), SidePlayer(s, side, slot), call);
    candidates[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(slot);
  }
  // The scores' draws follow one another with no other draw between: the seeded stream is held
  // in locals for them.
  WithLocalStream(s.rng(), [&](auto& rng) {
    for (int i = 1; i <= 5; ++i) {
      const int p = call.positionOrder[sideIndex][static_cast<std::size_t>(i)];
      if (OnCourt(s, side, p) != 0) continue;
      double best = 0;
      int chosen = -1;
      for (int k = 0; k < count; ++k) {
        const int slot = candidates[static_cast<std::size_t>(k)];
        const double score = Score(rng, s, call, context, facts[static_cast<std::size_t>(slot)], side, p, slot);
        if (score > best) {
          best = score;
          chosen = k;
        }
      }
      if (chosen < 0) continue;
      Lineup(g, side, p) = candidates[static_cast<std::size_t>(chosen)];
      std::copy(candidates.begin() + chosen + 1, candidates.begin() + count, candidates.begin() + chosen);
      --count;
    }
  });
}

}  // namespace

void FillEmptyPositions(Session& s, SubstitutionCall& call, int side) {
  ++call.fillCounter;
  // Most passes find the five complete: the candidates and the context are worked out only
  // when a position is empty (neither draws).
  bool anyEmpty = false;
  for (int p = 1; p <= 5; ++p) anyEmpty |= OnCourt(s, side, p) == 0;
  if (anyEmpty) FillPositions(s, call, side);
}

void FillSide(Session& s, SubstitutionCall& call, int side) {
  call.playersUsedDue[static_cast<std::size_t>(side)] = true;
  call.gridPlaced = false;
  PlaceByRotationGrid(s, call, side);
  call.fillCounter = 0;
  FillEmptyPositions(s, call, side);
}

void SwapForPositionFit(Session& s, const SubstitutionCall& call, int side) {
  Game& g = s.game;
  if (!BothSwitches(g.Side(side)) || call.gridPlaced) return;
  // Most calls meet the five the last call arranged: its arrangement is kept.
  PositionSwapsMemo& memo = g.Caches.Get().positionSwaps[static_cast<std::size_t>(side)];
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  std::array<std::int16_t, 5> five{}, inactive{};
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    five[i] = Lineup(g, side, k);
    // (an empty position reads slot 0's flag: a key of the five's flags either way, and no
    // branch on which positions are empty)
    inactive[i] = InactiveFlag(s, side, ValidSlot(five[i]));
  }
  if (memo.kept && memo.team == team && memo.five == five && memo.inactive == inactive) {
    for (int k = 1; k <= 5; ++k) Lineup(g, side, k) = memo.arranged[static_cast<std::size_t>(k - 1)];
    return;
  }
  ArrangeByPositionFit(s, side);
  memo.kept = true;
  memo.team = team;
  memo.five = five;
  memo.inactive = inactive;
  for (int k = 1; k <= 5; ++k) memo.arranged[static_cast<std::size_t>(k - 1)] = Lineup(g, side, k);
}

namespace {

void ArrangeByPositionFit(Session& s, int side) {
  Game& g = s.game;
  // A fit depends only on the player and the position, and the swaps only move the five
  // around: each player's fits are worked out once and move with him.
  std::array<FitRow, 6> fit{};  // [place][p]: the fit at p of the player now at place
  for (int k = 1; k <= 5; ++k) fit[static_cast<std::size_t>(k)] = Fits(s, side, OnCourt(s, side, k));
  auto at = [&fit](int place, int p) -> int { return fit[static_cast<std::size_t>(place)][static_cast<std::size_t>(p)]; };
  auto swapPlaces = [&](int i, int j) {
    std::swap(Lineup(g, side, i), Lineup(g, side, j));
    std::swap(fit[static_cast<std::size_t>(i)], fit[static_cast<std::size_t>(j)]);
  };
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      if (at(j, i) > at(i, i) && at(i, j) >= 10 && at(j, i) >= 10) swapPlaces(i, j);
  for (int p = 1; p <= 5; ++p) {
    const FitRow fitA = fit[static_cast<std::size_t>(p)];  // the player at p when p's turn begins
    if (fitA[static_cast<std::size_t>(p)] > 9) continue;
    for (int k = 1; k <= 5; ++k) {
      if (k == p) continue;
      if (fitA[static_cast<std::size_t>(k)] >= 10 && at(k, p) >= 10) swapPlaces(p, k);
    }
  }
}

}  // namespace

bool MoveTiredPlayer(Session& s, SubstitutionCall& call, int side) {
  Game& g = s.game;
  const GameSide& gs = g.Side(side);
  const int n = s.rng().RandomNumber(10);
  if (!((gs.AutoSubFoulTroubleFlags == 1 || gs.AutoSubTiredFlags == 1) && call.fillCounter < 5 && n <= 9)) return false;
  // The five's tired players as bits by position, with no branch on each one's energy (which
  // of them are tired follows no pattern): most calls find none. The rarer tests (an empty
  // position, which reads slot 0, and the jump ball's players) are made on those bits.
  unsigned tired = 0;
  for (int p = 1; p <= 5; ++p)
    tired |= static_cast<unsigned>(g.Player(side, ValidSlot(OnCourt(s, side, p))).PlayerEnergy < 80) << p;
  for (; tired != 0; tired &= tired - 1) {
    const int p = std::countr_zero(tired);
    const int x = ValidSlot(OnCourt(s, side, p));
    if (x == 0 || x == gs.JumpBallPlayers) continue;
    if (side == g.OffenseSide && x == g.Play.BallHandlerSlot && IsFreeThrowState(g.GameState)) continue;
    for (int k = 1; k <= 5; ++k) {
      const int y = ValidSlot(OnCourt(s, side, k));
      if (k == p || y == 0) continue;
      const PlayerRecord& player = SidePlayer(s, side, y);
      const bool canPlay = Listed(player, p) || player.DepthChart[static_cast<std::size_t>(p - 1)] != 0;
      if (!canPlay || g.Player(side, y).PlayerEnergy <= 79) continue;
      Lineup(g, side, p) = static_cast<std::int16_t>(y);
      Lineup(g, side, k) = 0;
      return true;
    }
  }
  return false;
}

void CheckPointGuard(Session& s, const SubstitutionCall& call, int side) {
  Game& g = s.game;
  if (!BothSwitches(g.Side(side)) || call.gridPlaced) return;
  if (HasPosition(SidePlayer(s, side, ValidSlot(OnCourt(s, side, 1))), 1)) return;
  for (int p = 2; p <= 5; ++p)
    if (HasPosition(SidePlayer(s, side, ValidSlot(OnCourt(s, side, p))), 1)) {
      std::swap(Lineup(g, side, 1), Lineup(g, side, p));
      return;
    }
}

void CheckCentre(Session& s, int side) {
  Game& g = s.game;
  if (!BothSwitches(g.Side(side))) return;
  if (HasPosition(SidePlayer(s, side, ValidSlot(OnCourt(s, side, 5))), 5)) return;
  for (int p = 2; p <= 4; ++p)
    if (HasPosition(SidePlayer(s, side, ValidSlot(OnCourt(s, side, p))), 5)) {
      std::swap(Lineup(g, side, 5), Lineup(g, side, p));
      return;
    }
}

}  // namespace zo
