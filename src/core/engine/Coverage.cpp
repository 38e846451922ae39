#include "engine/Coverage.h"

#include <array>
#include <cstring>

#include "engine/PlayCaches.h"
#include "engine/ResolutionCommon.h"

namespace zo {

using namespace resolution;

namespace {

// A help defender whose man is played loose helps more; one who denies helps less.
double CoverageFactor(int code) {
  // By code: 1 off, 2 loose, 3 normal, 4 tight, 5 deny, 6 foul; others count as normal.
  static constexpr double kFactors[7] = {1.0, 1.2, 1.1, 1.0, 0.8, 0.6, 0.6};
  return code >= 0 && code <= 6 ? kFactors[code] : 1.0;
}

// How much a matchup counts in the team defense, by the opponent's share of inside shots.
double InsideShareWeight(int r) {
  if (r >= 0 && r <= 20) return 0.92;
  if (r == 30) return 0.97;
  if (r == 40) return 1.0;
  if (r >= 50 && r <= 60) return 1.1;
  if (r >= 70 && r <= 80) return 1.14;
  if (r >= 90 && r <= 100) return 1.15;
  return 0;
}

using Row = std::array<double, 7>;  // elements 1..6

// The roster slot of the defender who guards offensive court position `p` on this possession.
int MatchedDefender(const Session& s, int def, int p) {
  int pos = s.game.Side(def).CurrentMatchups[static_cast<std::size_t>(p)];
  return pos >= 1 && pos <= 5 ? OnCourt(s, def, pos) : 0;
}

// The team defense of five matchups: each defender's outside and inside defense mixed by how
// his man shoots, weighted by his man's inside share; when no inside share is in the bands,
// each matchup counts once.
double TeamFgDefenseOf(const Session& s, int off, int def, const TeamDefenseInputs& ten) {
  std::array<double, 6> weight{};
  double sum = 0;
  for (int p = 1; p <= 5; ++p) {
    const PlayerRecord& o = SidePlayer(s, off, ten.attackers[static_cast<std::size_t>(p - 1)]);
    weight[static_cast<std::size_t>(p)] = InsideShareWeight(o.RealInsidePct);
    sum += weight[static_cast<std::size_t>(p)];
  }
  double total = 0;
  for (int p = 1; p <= 5; ++p) {
    const PlayerRecord& o = SidePlayer(s, off, ten.attackers[static_cast<std::size_t>(p - 1)]);
    const PlayerRecord& d = SidePlayer(s, def, ten.defenders[static_cast<std::size_t>(p - 1)]);
    double y = o.SeasonYear;
    if (y < 1940 || y > 2050) y = 2013;
    double r = o.RealInsidePct;
    double w = (0.019325 - 0.000012571 * y) * r + 0.001238602 * y - 1.716306;
    double share = sum != 0 ? weight[static_cast<std::size_t>(p)] / sum * 5 : 1.0;
    total += (w * d.DefenseOutsideRating + (1 - w) * d.DefenseInsideRating) * share;
  }
  return total;
}

// The kept key against this play's: eleven whole numbers with no gap between them, compared as
// bytes of a constant count, which the compiler does in a few loads (the arrays' own comparison
// calls memcmp twice).
static_assert(sizeof(TeamDefenseInputs) == 11 * sizeof(std::int16_t), "no padding in the key");
bool SameInputs(const TeamDefenseInputs& a, const TeamDefenseInputs& b) {
  return std::memcmp(&a, &b, sizeof(TeamDefenseInputs)) == 0;
}

}  // namespace

void FindCoverageFactors(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int off = g.OffenseSide;
  const int def = g.DefenseSide;
  const GameSide& defSide = g.Side(def);

  // The man on the ball, and the help of the other four by where their men are set up; the
  // five matchups by slot are the team defense's key.
  play.CoverageRatings.fill(0);
  TeamDefenseInputs ten;
  ten.offense = static_cast<std::int16_t>(off);
  for (int p = 1; p <= 5; ++p) {
    const int o = PlayerSlot(OnCourt(s, off, p));
    const int matched = MatchedDefender(s, def, p);
    const int d = PlayerSlot(matched);
    ten.attackers[static_cast<std::size_t>(p - 1)] = static_cast<std::int16_t>(o);
    ten.defenders[static_cast<std::size_t>(p - 1)] = static_cast<std::int16_t>(d);
    const PlayerRecord& defender = SidePlayer(s, def, d);
    if (matched == play.DefenderSlot) {
      play.CoverageRatings[1] = defender.DefenseOutsideRating;
      play.CoverageRatings[2] = defender.DefenseInsideRating;
      continue;
    }
    const GamePlayer& man = g.Player(off, o);
    // By his man's shot kind (1 inside, 2 outside, 3 three; none helps nobody): the first of
    // the two ratings he adds to and the coverage his man is played with. Looked up, as the
    // five's kinds are drawn.
    static constexpr int kFirst[4] = {0, 5, 3, 3};
    static constexpr std::int16_t GamePlayer::*kCoverage[4] = {nullptr, &GamePlayer::InsideCoverages,
                                                               &GamePlayer::OutsideCoverages, &GamePlayer::ThreeCoverages};
    const int kind = man.ShotKinds;
    if (kind < 1 || kind > 3) continue;
    const int first = kFirst[kind];
    const double f = CoverageFactor(man.*kCoverage[kind]);
    auto& ratings = play.CoverageRatings;
    ratings[static_cast<std::size_t>(first)] = Round16(ratings[static_cast<std::size_t>(first)] + defender.DefenseOutsideRating * f);
    ratings[static_cast<std::size_t>(first + 1)] =
        Round16(ratings[static_cast<std::size_t>(first + 1)] + defender.DefenseInsideRating * f);
  }

  // Kept while the same five face the same matched defenders.
  PlayCaches& caches = g.Caches.Get();
  const auto k = static_cast<std::size_t>(def == 2 ? 2 : 1);
  if (!caches.teamDefenseKept[k] || !SameInputs(caches.teamDefenseInputs[k], ten)) {
    caches.teamDefense[k] = TeamFgDefenseOf(s, off, def, ten);
    caches.teamDefenseInputs[k] = ten;
    caches.teamDefenseKept[k] = true;
  }
  play.TeamFgDefenseNorm = 23.1;
  play.TeamFgDefense = caches.teamDefense[k];
  if (g.PlayKind == "FASTBREAK") play.TeamFgDefense = 0.95 * defSide.TeamOutsideDefenseRatings;
  if (defSide.DefenseTypes != 0) play.TeamFgDefense = (2 * defSide.TeamOutsideDefenseRatings + play.TeamFgDefense) / 3;

  ResolutionTallies& tallies = g.ResolutionCalibration;
  tallies.TeamFgDefenseTotal = Round32(tallies.TeamFgDefenseTotal + play.TeamFgDefense);
  tallies.TeamFgDefenseCount += 1;

  // How much each rating matters for this kind of play.
  static constexpr std::array<std::int16_t, 7> kOffReb{0, 1, 9, 1, 2, 1, 8};
  static constexpr std::array<std::int16_t, 7> kDrive{0, 8, 2, 2, 2, 1, 10};
  static constexpr std::array<std::int16_t, 7> kInside{0, 1, 11, 1, 1, 1, 6};
  static constexpr std::array<std::int16_t, 7> kOutside{0, 9, 1, 3, 0, 1, 0};
  static constexpr std::array<std::int16_t, 7> kThree{0, 7, 1, 2, 0, 0, 0};
  const GameCode& kind = g.PlayKind;
  if (kind == "OFFREB") play.CoverageWeights = kOffReb;
  else if (kind == "DRIVE") play.CoverageWeights = kDrive;
  else if (kind == "INSIDE") play.CoverageWeights = kInside;
  else if (kind == "OUTSIDE") play.CoverageWeights = kOutside;
  else if (kind == "THREE") play.CoverageWeights = kThree;
  else play.CoverageWeights.fill(0);

  // What counts as average for a ball handler at his court position.
  static constexpr std::array<Row, 6> kExpected{{
      {},
      {0, 6.3, 1.7, 13.2, 9.8, 3.9, 7.5},
      {0, 6.0, 2.3, 13.7, 9.2, 3.9, 7.5},
      {0, 5.8, 3.4, 14.2, 8.3, 3.4, 7.2},
      {0, 3.2, 5.5, 17.5, 8.5, 2.8, 5.3},
      {0, 2.2, 6.2, 18.2, 9.1, 3.0, 3.8},
  }};
  static constexpr Row kInsideShiftGuard{0, -1, +1, +2, -1, +1, -2};
  static constexpr Row kInsideShiftWing{0, 0, 0, +1, -1, +1, -1};
  static constexpr Row kInsideShiftBig{0, 0, 0, +1, -0.5, +0.5, -1};
  int pos = play.BallHandlerPosition;
  if (pos >= 1 && pos <= 5) {
    play.CoverageExpected = kExpected[static_cast<std::size_t>(pos)];
    if (kind == "INSIDE") {
      const Row& shift = pos == 1 ? kInsideShiftGuard : pos <= 3 ? kInsideShiftWing : kInsideShiftBig;
      for (int k = 1; k <= 6; ++k) play.CoverageExpected[static_cast<std::size_t>(k)] += shift[static_cast<std::size_t>(k)];
    }
  }
}

}  // namespace zo
