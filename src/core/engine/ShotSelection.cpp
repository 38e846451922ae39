#include "engine/ShotSelection.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/PlayCaches.h"
#include "engine/ResolutionCommon.h"
#include "engine/ShotPreferences.h"

namespace zo {

using namespace resolution;

namespace {

double CoverageFactor(int code) {
  // By code: 1 off, 2 loose, 3 normal, 4 tight, 5 deny; others count as normal.
  static constexpr double kFactors[6] = {1.0, 0.6, 0.8, 1.0, 1.2, 1.4};
  return code >= 0 && code <= 5 ? kFactors[code] : 1.0;
}

}  // namespace

int CalculateShotSelectionWeight(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;
  const int def = g.DefenseSide;
  const int slot = PlayerSlot(g.Play.BallHandlerSlot);
  const PlayerRecord& player = SidePlayer(s, off, slot);
  const GamePlayer& game = g.Player(off, slot);
  const bool three = g.PlayKind == "THREE";
  const int margin = g.Side(off).GameScores - g.Side(def).GameScores;
  const bool lateGame = g.Period >= Rules(s).PeriodsPerGame;

  int w = 10 * player.OffensePreferences[3] + 9;

  const double shooting = three ? player.ThreeRating : player.OutsideRating;
  const double a = std::clamp((player.DriveRating + 0.5) / (shooting + 0.5) * 10 - 10, -25.0, 25.0);
  w = Round32(w + a);

  // Against his real frequency: a player who drives more than expected drives less.
  const int outsideTries = player.ShotCounts[0][1];
  const int driveTries = player.ShotCounts[0][3];
  if (HasUsualShotPreferences(player) && game.DriveShotShares > 0 && game.OutsideShotShares > 0 &&
      outsideTries >= 10) {
    const double l = (driveTries / (outsideTries + 0.1)) / (game.DriveShotShares / (game.OutsideShotShares + 0.001));
    const double u1 = rng.Next();
    if (l >= 1 + 0.15 * u1) {
      w = Round32(0.8 * w - 2);
    } else {
      const double u2 = rng.Next();
      if (l <= 1 - 0.15 * u2) w = Round32(1.2 * w + 2);
    }
  }

  double f = 1;
  if (g.PlayKind == "OUTSIDE") {
    f = CoverageFactor(game.OutsideCoverages);
  } else if (three) {
    f = CoverageFactor(game.ThreeCoverages);
    const int r9 = rng.RandomNumber(9);
    if (f > 1 && -margin >= 9 + r9) f = (f + 1) / 2;
    const int r600 = rng.RandomNumber(600);
    const int r5 = rng.RandomNumber(5);
    if (f > 1 && lateGame && g.GameClock < 600 + r600 && -margin >= 5 + r5) f = (f + 1) / 2;
  }
  w = Round32(w * f);

  if (three) w = Round32(0.2 * w);
  if (lateGame && g.GameClock < 600 && (margin == 3 || margin == 6)) w = 0;

  int position = 5;
  const int r3 = rng.RandomNumber(3);
  if (r3 == 1) position = 4;
  const int r20 = rng.RandomNumber(20);
  if (r20 == 1) position = 3;
  const PlayerRecord& inside = SidePlayer(s, def, PlayerSlot(OnCourt(s, def, position)));
  const int r7 = rng.RandomNumber(7);
  if (inside.DefenseInsideRating < r7) w = Round32(1.5 * w);
  const int r5 = rng.RandomNumber(5);
  if (inside.DefenseInsideRating > 5 + r5) w = Round32(0.9 * w);

  const int drive = rng.RandomNumber(100);
  if (drive <= w) g.PlayKind = "DRIVE";
  return w;
}

namespace {

// The 60 ways to place defenders at positions 1..3, in lexicographic order, each with the
// two defenders left for positions 4 and 5 (smaller first).
struct FirstThree {
  std::int8_t a, b, c, low, high;
};

constexpr std::array<FirstThree, 60> MakeFirstThrees() {
  std::array<FirstThree, 60> table{};
  int n = 0;
  for (int a = 1; a <= 5; ++a)
    for (int b = 1; b <= 5; ++b)
      for (int c = 1; c <= 5; ++c) {
        if (b == a || c == a || c == b) continue;
        int rest[2] = {0, 0}, k = 0;
        for (int d = 1; d <= 5; ++d)
          if (d != a && d != b && d != c) rest[k++] = d;
        table[static_cast<std::size_t>(n++)] = {static_cast<std::int8_t>(a), static_cast<std::int8_t>(b),
                                                static_cast<std::int8_t>(c), static_cast<std::int8_t>(rest[0]),
                                                static_cast<std::int8_t>(rest[1])};
      }
  return table;
}

constexpr std::array<FirstThree, 60> kFirstThrees = MakeFirstThrees();

// The search walks the table in groups: 12 entries share their first defender, 3 their
// first two.
constexpr bool GroupedByFirstDefenders() {
  for (std::size_t k = 0; k < kFirstThrees.size(); ++k) {
    const FirstThree& t = kFirstThrees[k];
    if (t.a != kFirstThrees[k - k % 12].a || t.b != kFirstThrees[k - k % 3].b) return false;
  }
  return true;
}
static_assert(GroupedByFirstDefenders());

// The 120 assignments in lexicographic order, each as the places of its five pairings in a
// flat score table (defender position i at offensive position p at 6 * i + p), position 1 first.
using Assignment = std::array<std::uint8_t, 5>;
constexpr std::uint8_t Cell(int i, int p) { return static_cast<std::uint8_t>(6 * i + p); }

constexpr std::array<Assignment, 120> MakeAssignments() {
  std::array<Assignment, 120> table{};
  for (std::size_t k = 0; k < kFirstThrees.size(); ++k) {
    const FirstThree& t = kFirstThrees[k];
    table[2 * k] = {Cell(t.a, 1), Cell(t.b, 2), Cell(t.c, 3), Cell(t.low, 4), Cell(t.high, 5)};
    table[2 * k + 1] = {Cell(t.a, 1), Cell(t.b, 2), Cell(t.c, 3), Cell(t.high, 4), Cell(t.low, 5)};
  }
  return table;
}

constexpr std::array<Assignment, 120> kAssignments = MakeAssignments();

// Each pairing's random share is below this; five of them are below five times it.
constexpr double kRandomShare = 0.7;

// How many positions two assignments place different defenders at, by their indices.
using DifferingTable = std::array<std::array<std::uint8_t, kAssignments.size()>, kAssignments.size()>;
constexpr DifferingTable MakeDiffering() {
  DifferingTable table{};
  for (std::size_t m = 0; m < kAssignments.size(); ++m)
    for (std::size_t n = 0; n < kAssignments.size(); ++n)
      for (std::size_t p = 0; p < 5; ++p)
        if (kAssignments[m][p] != kAssignments[n][p]) ++table[m][n];
  return table;
}
constexpr DifferingTable kDiffering = MakeDiffering();

// An assignment's total as the search sums it, position by position.
inline double AssignmentTotal(const double (&score)[36], const Assignment& a) {
  return 0.0 + score[a[0]] + score[a[1]] + score[a[2]] + score[a[3]] + score[a[4]];
}

}  // namespace

// The 120 orderings are walked from a table rather than nested loops. The table holds them in
// groups: 12 entries a first defender, 3 entries a first two. A group is passed over when even
// the best score of every later position cannot lift its total above the best so far: a
// rounded sum never decreases as a term grows, so the total summed with those best scores, in
// the same order, bounds every total of the group. Only totals that could not be taken are
// skipped, so the pick is the full walk's (`MatchupSearchTest`).
void BestMatchups(const double (&score)[6][6], std::array<std::int16_t, kCourtPositions>& matchups) {
  double top[6] = {};  // the best score at each position, of any defender
  for (int p = 1; p <= 5; ++p) {
    top[p] = score[1][p];
    for (int i = 2; i <= 5; ++i)
      if (score[i][p] > top[p]) top[p] = score[i][p];
  }
  double best = 0;
  const FirstThree* chosen = nullptr;
  bool swapped = false;
  for (std::size_t first = 0; first < kFirstThrees.size(); first += 12) {
    const double s1 = 0.0 + score[kFirstThrees[first].a][1];
    if (s1 + top[2] + top[3] + top[4] + top[5] <= best) continue;  // a NaN bound is not passed over
    for (std::size_t second = first; second < first + 12; second += 3) {
      const double s2 = s1 + score[kFirstThrees[second].b][2];
      if (s2 + top[3] + top[4] + top[5] <= best) continue;
      for (std::size_t k = second; k < second + 3; ++k) {
        const FirstThree& t = kFirstThrees[k];
        const double s3 = s2 + score[t.c][3];
        const double inOrder = s3 + score[t.low][4] + score[t.high][5];
        if (inOrder > best) {
          best = inOrder;
          chosen = &t;
          swapped = false;
        }
        const double reversed = s3 + score[t.high][4] + score[t.low][5];
        if (reversed > best) {
          best = reversed;
          chosen = &t;
          swapped = true;
        }
      }
    }
  }
  if (chosen == nullptr) return;
  matchups[1] = chosen->a;
  matchups[2] = chosen->b;
  matchups[3] = chosen->c;
  matchups[4] = swapped ? chosen->high : chosen->low;
  matchups[5] = swapped ? chosen->low : chosen->high;
}

double InsidePlayMultiplier(int realInsidePct) {
  // Between the bands the nearest ten decides (halves up); above 100 counts as 100.
  const int tens = std::min((std::max(realInsidePct, 0) + 5) / 10, 10);
  if (tens <= 2) return 0.92;
  if (tens == 3) return 0.97;
  if (tens == 4) return 1.0;
  if (tens <= 6) return 1.1;
  if (tens <= 8) return 1.14;
  return 1.15;
}

// Each pairing's score before its random share, [defender position][offensive position].
void MatchupBaseScores(const Session& s, int defending, const MatchupScoresInputs& five,
                       std::array<std::array<double, 6>, 6>& base) {
  const int opponent = OtherSide(defending);
  // What each defender brings to all five of his pairings, read once.
  struct Defender {
    double outside = 0, inside = 0, forcing = 0;
  };
  std::array<Defender, 6> defenders;
  for (int i = 1; i <= 5; ++i) {
    const PlayerRecord& d = SidePlayer(s, defending, five.defenders[static_cast<std::size_t>(i - 1)]);
    defenders[static_cast<std::size_t>(i)] = {static_cast<double>(d.DefenseOutsideRating),
                                              static_cast<double>(d.DefenseInsideRating), d.ForceTurnoverRating / 6.0};
  }
  for (int p = 1; p <= 5; ++p) {
    const PlayerRecord& o = SidePlayer(s, opponent, five.attackers[static_cast<std::size_t>(p - 1)]);
    int y = o.SeasonYear;
    if (y < 1930 || y >= 2050) y = 2013;
    const int r = o.RealInsidePct;
    const double outsideShare = (0.019325 - 0.000012571 * y) * r + 0.001238602 * y - 1.716306;
    const double band = InsidePlayMultiplier(r);
    const double weight = std::sqrt(static_cast<double>(o.OffenseRating));
    for (int i = 1; i <= 5; ++i) {
      const Defender& d = defenders[static_cast<std::size_t>(i)];
      const double defense = outsideShare * d.outside + (1 - outsideShare) * d.inside;
      base[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)] = (band * defense + d.forcing - std::abs(p - i) / 10.0) * weight;
    }
  }
}

namespace {

// An assignment whose base total is more than the random shares of the positions where it
// differs from the best base assignment (and a margin for rounding) below the best base total
// can never reach the best total of a pick: the best base assignment's total, its shares added,
// stays above it. Only the others are searched.
void FindMatchupCandidates(const std::array<std::array<double, 6>, 6>& base, MatchupCandidates& out) {
  out.filtered = false;
  out.count = 0;
  static_assert(sizeof(base) == 36 * sizeof(double));
  double cells[36];
  std::memcpy(cells, base.data(), sizeof cells);
  // The margin covers every rounding of a sum, by the size of the scores summed (not finite
  // when a score is not).
  double size = 1;
  for (int i = 1; i <= 5; ++i)
    for (int p = 1; p <= 5; ++p) size += std::abs(cells[Cell(i, p)]);
  if (!std::isfinite(size)) return;
  // Every total as the search sums it, the first three positions' sums shared.
  double totals[kAssignments.size()];
  double top = -std::numeric_limits<double>::infinity();
  // Unrolled, the table's places are constants.
#pragma GCC unroll 5
  for (std::size_t first = 0; first < kAssignments.size(); first += 24) {
    const double s1 = 0.0 + cells[kAssignments[first][0]];
#pragma GCC unroll 4
    for (std::size_t second = first; second < first + 24; second += 6) {
      const double s2 = s1 + cells[kAssignments[second][1]];
#pragma GCC unroll 3
      for (std::size_t n = second; n < second + 6; n += 2) {
        const Assignment& a = kAssignments[n];
        const Assignment& swapped = kAssignments[n + 1];  // the last two defenders swapped
        const double s3 = s2 + cells[a[2]];
        const double inOrder = s3 + cells[a[3]] + cells[a[4]];
        const double reversed = s3 + cells[swapped[3]] + cells[swapped[4]];
        totals[n] = inOrder;
        totals[n + 1] = reversed;
        top = std::max(top, std::max(inOrder, reversed));
      }
    }
  }
  const double floor = top - (5 * kRandomShare + 1e-9 * size);
  if (!std::isfinite(floor)) return;
  // Which totals reach the floor, as bits; then their indices in order.
  std::uint64_t reach[2] = {0, 0};
#if defined(__SSE2__)
  const __m128d low = _mm_set1_pd(floor);
#pragma GCC unroll 60
  for (std::size_t n = 0; n < kAssignments.size(); n += 2) {
    const int pair = _mm_movemask_pd(_mm_cmpge_pd(_mm_loadu_pd(&totals[n]), low));
    reach[n / 64] |= static_cast<std::uint64_t>(pair) << (n % 64);
  }
#else
  for (std::size_t n = 0; n < kAssignments.size(); ++n)
    reach[n / 64] |= static_cast<std::uint64_t>(totals[n] >= floor ? 1 : 0) << (n % 64);
#endif
  std::size_t count = 0;
  for (std::size_t word = 0; word < 2; ++word)
    for (std::uint64_t bits = reach[word]; bits != 0; bits &= bits - 1)
      out.assignments[count++] = static_cast<std::uint8_t>(64 * word + static_cast<std::size_t>(std::countr_zero(bits)));
  // Against the best base assignment B (the first of equals) an assignment that differs from it
  // at d positions gains at most d random shares: more than that below B's base total, it always
  // ends below B. Of the rest only those stay.
  std::size_t b = 0;
  while (totals[out.assignments[b]] != top) ++b;  // the top total reaches the floor
  const auto& differing = kDiffering[out.assignments[b]];
  double floors[6];
  for (int d = 0; d <= 5; ++d) floors[d] = top - (kRandomShare * d + 1e-9 * size);
  // Written in place every time and counted only when it stays: the totals decide which stay.
  std::size_t kept = 0;
  for (std::size_t j = 0; j < count; ++j) {
    const std::uint8_t n = out.assignments[j];
    out.assignments[kept] = n;
    kept += totals[n] >= floors[differing[n]] ? 1 : 0;
  }
  count = kept;
  out.count = static_cast<std::uint8_t>(count);
  out.filtered = true;
}

}  // namespace

void ScoreAndPickMatchups(Session& s, int defending, std::array<std::int16_t, kCourtPositions>& matchups) {
  const int opponent = OtherSide(defending);
  RandomSource& rng = s.rng();
  MatchupScoresInputs five;
  for (int p = 1; p <= 5; ++p) {
    five.defenders[static_cast<std::size_t>(p - 1)] = static_cast<std::int16_t>(PlayerSlot(OnCourt(s, defending, p)));
    five.attackers[static_cast<std::size_t>(p - 1)] = static_cast<std::int16_t>(PlayerSlot(OnCourt(s, opponent, p)));
  }
  // Kept while the same ten stand at the same positions; the draws are made every time.
  PlayCaches& caches = s.game.Caches.Get();
  const auto k = static_cast<std::size_t>(defending == 2 ? 2 : 1);
  if (!caches.matchupScoresKept[k] || caches.matchupScoresInputs[k] != five) {
    MatchupBaseScores(s, defending, five, caches.matchupScores[k]);
    FindMatchupCandidates(caches.matchupScores[k], caches.matchupCandidates[k]);
    caches.matchupScoresInputs[k] = five;
    caches.matchupScoresKept[k] = true;
  }
  const auto& base = caches.matchupScores[k];
  double cells[36];  // [6 * defender position + offensive position]; only positions 1..5 are written and read
  const auto draw = [&](auto& stream) {
    for (int p = 1; p <= 5; ++p)
      for (int i = 1; i <= 5; ++i) {
        const double u = stream.Next();
        cells[Cell(i, p)] = base[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)] + kRandomShare * u;
      }
  };
  if (rng.IsSeeded()) {
    RandomSource::LocalStream stream(rng);  // 25 draws in a row
    draw(stream);
  } else {
    draw(rng);
  }
  const MatchupCandidates& candidates = caches.matchupCandidates[k];
  if (!candidates.filtered) {
    double score[6][6];
    std::memcpy(score, cells, sizeof score);
    BestMatchups(score, matchups);
    return;
  }
  // The candidates in lexicographic order, each taken only above the best so far (from 0):
  // the full search's pick, as every other assignment stays below the best.
  // The draws decide which is best: both values are picked, not a path.
  double best = 0;
  const Assignment* chosen = nullptr;
  for (std::size_t j = 0; j < candidates.count; ++j) {
    const Assignment& a = kAssignments[candidates.assignments[j]];
    const double total = AssignmentTotal(cells, a);
    const bool better = total > best;
    chosen = better ? &a : chosen;
    best = better ? total : best;
  }
  if (chosen == nullptr) return;
  for (int p = 1; p <= 5; ++p) matchups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>((*chosen)[static_cast<std::size_t>(p - 1)] / 6);
}

void SuggestDefensiveMatchups(Session& s) {
  Game& g = s.game;
  const int coached = g.CurrentSide == 2 ? 2 : 1;
  auto& matchups = g.Side(coached).DefensiveMatchups;
  for (int p = 1; p <= 5; ++p) matchups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);

  if (g.Side(g.DefenseSide).DefenseTypes != 0) return;
  if (g.Side(coached).HumanCoached() && Rules(s).HumanComputerMatchups != 1) return;

  ScoreAndPickMatchups(s, coached, matchups);
}

}  // namespace zo
