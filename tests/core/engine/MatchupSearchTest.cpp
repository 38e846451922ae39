// The matchup search against the plain walk over all 120 assignments: the same pick, ties
// and rounding included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "session/GameAccess.h"
#include "engine/PlayCaches.h"
#include "engine/ShotSelection.h"
#include "support/TestGame.h"

namespace zo {
namespace {

using Matchups = std::array<std::int16_t, kCourtPositions>;

// Every assignment in lexicographic order, each total summed position by position; a total
// is taken only when it is above the best so far (starting at 0).
Matchups Reference(const double (&score)[6][6], Matchups matchups) {
  double best = 0;
  for (int a = 1; a <= 5; ++a)
    for (int b = 1; b <= 5; ++b)
      for (int c = 1; c <= 5; ++c)
        for (int d = 1; d <= 5; ++d) {
          if (b == a || c == a || c == b || d == a || d == b || d == c) continue;
          const int e = 15 - a - b - c - d;
          const double total = 0.0 + score[a][1] + score[b][2] + score[c][3] + score[d][4] + score[e][5];
          if (total > best) {
            best = total;
            matchups = {0, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(c),
                        static_cast<std::int16_t>(d), static_cast<std::int16_t>(e)};
          }
        }
  return matchups;
}

TEST(MatchupSearch, PicksWhatTheFullWalkPicks) {
  std::mt19937 gen(7);
  const Matchups before{0, 9, 9, 9, 9, 9};
  struct Kind {
    const char* name;
    double low, high;
    bool coarse;      // few distinct values: many equal totals
    double diagonal;  // taken off per place between defender and position, as a game's scores are
    bool odd;         // now and then an infinite or NaN score
  };
  const Kind kinds[] = {{"scores", 0, 60, false, 0, false},      {"ties", 0, 3, true, 0, false},
                        {"negative", -50, -1, false, 0, false},  {"around zero", -2, 2, false, 0, false},
                        {"large", 1e6, 1e7, false, 0, false},    {"tiny steps", 1, 1 + 1e-12, false, 0, false},
                        {"game-like", 20, 21, false, 0.6, false}, {"steep", 0, 1, false, 5, false},
                        {"game-like ties", 0, 3, true, 0.1, false}, {"infinities", -5, 5, false, 0.5, true}};
  const double odd[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()};
  for (const Kind& kind : kinds) {
    std::uniform_real_distribution<double> value(kind.low, kind.high);
    std::uniform_int_distribution<int> step(0, 3);
    std::uniform_int_distribution<int> cell(1, 5), oddKind(0, 2), often(0, 3);
    for (int round = 0; round < 400; ++round) {
      double score[6][6] = {};
      for (int i = 1; i <= 5; ++i)
        for (int p = 1; p <= 5; ++p)
          score[i][p] = (kind.coarse ? step(gen) * 0.1 : value(gen)) - kind.diagonal * std::abs(i - p);
      if (kind.odd && often(gen) == 0) score[cell(gen)][cell(gen)] = odd[oddKind(gen)];
      Matchups got = before;
      BestMatchups(score, got);
      ASSERT_EQ(got, Reference(score, before)) << kind.name << " round " << round;
    }
  }
}

TEST(MatchupSearch, KeepsTheMatchupsWhenNoTotalIsAboveZero) {
  double score[6][6] = {};
  Matchups got{0, 5, 4, 3, 2, 1};
  BestMatchups(score, got);
  EXPECT_EQ(got, (Matchups{0, 5, 4, 3, 2, 1}));
  score[2][1] = std::numeric_limits<double>::quiet_NaN();  // a NaN total is never taken
  score[1][2] = 1;
  BestMatchups(score, got);
  EXPECT_EQ(got, Reference(score, Matchups{0, 5, 4, 3, 2, 1}));
}

// The computer's pick searches only the assignments kept as able to win once the random
// shares are added: on the scores it drew (the same stream replayed) it is the full search's
// pick, for fives whose assignments lie close together and for fives far apart.
TEST(MatchupSearch, ThePickAmongTheKeptCandidatesIsTheFullSearchs) {
  struct Spread {
    const char* name;
    int low, high;  // the defensive and turnover ratings
    int offenseLow, offenseHigh;
  };
  const Spread spreads[] = {{"alike players", 4, 5, 40, 45},
                            {"mixed players", 1, 9, 10, 95},
                            {"one rating apart", 5, 6, 70, 90},
                            {"weak scorers", 1, 3, 1, 4}};
  std::mt19937 gen(23);
  auto s = test::MakeTestGame();
  for (const Spread& spread : spreads) {
    std::uniform_int_distribution<int> rating(spread.low, spread.high), offense(spread.offenseLow, spread.offenseHigh);
    std::uniform_int_distribution<int> inside(0, 10), year(1950, 2049);
    bool narrowed = false;
    for (int round = 0; round < 150; ++round) {
      for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 5; ++slot) {
          PlayerRecord& p = SidePlayer(*s, side, slot);
          p.DefenseInsideRating = static_cast<std::uint8_t>(rating(gen));
          p.DefenseOutsideRating = static_cast<std::uint8_t>(rating(gen));
          p.ForceTurnoverRating = static_cast<std::uint8_t>(rating(gen));
          p.OffenseRating = static_cast<std::uint8_t>(offense(gen));
          p.RealInsidePct = static_cast<std::uint8_t>(10 * inside(gen));
          p.SeasonYear = static_cast<std::int16_t>(year(gen));
        }
      s->game.Caches.Invalidate();
      // A few picks over the same kept scores, each on its own stream.
      for (int pick = 0; pick < 4; ++pick) {
        const std::uint64_t seed = 1000 * static_cast<std::uint64_t>(round) + static_cast<std::uint64_t>(pick) + 1;
        s->random = std::make_unique<SeededRandom>(seed);
        Matchups got{0, 9, 9, 9, 9, 9};
        ScoreAndPickMatchups(*s, 1, got);

        const PlayCaches& caches = s->game.Caches.Get();
        ASSERT_TRUE(caches.matchupCandidates[1].filtered) << spread.name;
        narrowed = narrowed || caches.matchupCandidates[1].count > 1;
        SeededRandom replay(seed);
        double score[6][6] = {};
        for (int p = 1; p <= 5; ++p)
          for (int i = 1; i <= 5; ++i) score[i][p] = caches.matchupScores[1][i][p] + 0.7 * replay.Next();
        Matchups want{0, 9, 9, 9, 9, 9};
        BestMatchups(score, want);
        ASSERT_EQ(got, want) << spread.name << " round " << round << " pick " << pick;
        ASSERT_EQ(s->rng().Next(), replay.Next()) << "the stream goes on after the 25 draws";
      }
    }
    EXPECT_TRUE(narrowed) << spread.name << ": no five left a choice between assignments";
  }
}

TEST(MatchupBaseScores, EachPairingWeighsItsDefenderAgainstItsAttacker) {
  // [defender position][offensive position]: the defender's outside and inside defense mixed by
  // his man's season and inside share, his forcing of turnovers, their distance, his man's offense.
  auto s = test::MakeTestGame();
  auto set = [&](int side, int position, int outside, int inside, int forcing, int year, int insidePct, int offense) {
    PlayerRecord& p = SidePlayer(*s, side, OnCourt(*s, side, position));
    p.DefenseOutsideRating = static_cast<std::uint8_t>(outside);
    p.DefenseInsideRating = static_cast<std::uint8_t>(inside);
    p.ForceTurnoverRating = static_cast<std::uint8_t>(forcing);
    p.SeasonYear = static_cast<std::int16_t>(year);
    p.RealInsidePct = static_cast<std::uint8_t>(insidePct);
    p.OffenseRating = static_cast<std::uint8_t>(offense);
  };
  set(1, 2, 6, 9, 6, 2000, 50, 50);
  set(1, 4, 8, 2, 3, 2000, 50, 50);
  set(2, 2, 5, 5, 5, 2000, 50, 16);
  set(2, 4, 5, 5, 5, 1980, 90, 25);
  s->game.Caches.Invalidate();
  Matchups picked{};
  ScoreAndPickMatchups(*s, 1, picked);
  const auto& base = s->game.Caches.Get().matchupScores[1];
  struct Cell {
    int defender, attacker;
    double score;
  };
  for (const Cell& c : {Cell{4, 2, 22.4092672}, Cell{2, 4, 51.69239014}, Cell{2, 2, 37.3953664}})
    EXPECT_NEAR(base[static_cast<std::size_t>(c.defender)][static_cast<std::size_t>(c.attacker)], c.score, 1e-9)
        << c.defender << " on " << c.attacker;
}

// The kept scores stand only for the same ten: a different slot at any place, either side,
// makes the inputs differ.
TEST(MatchupScoresInputs, ADifferentSlotAnywhereIsADifferentFive) {
  MatchupScoresInputs five;
  for (std::size_t p = 0; p < 5; ++p) {
    five.defenders[p] = static_cast<std::int16_t>(p + 1);
    five.attackers[p] = static_cast<std::int16_t>(p + 7);
  }
  EXPECT_TRUE(five == five);
  for (std::size_t p = 0; p < 10; ++p) {
    MatchupScoresInputs other = five;
    auto& slot = p < 5 ? other.defenders[p] : other.attackers[p - 5];
    slot = static_cast<std::int16_t>(slot ^ 0x100);  // a high bit alone
    EXPECT_FALSE(other == five) << p;
    EXPECT_FALSE(five == other) << p;
    EXPECT_TRUE(other != five) << p;
  }
}

}  // namespace
}  // namespace zo
