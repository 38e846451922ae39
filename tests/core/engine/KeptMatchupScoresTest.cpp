// The defensive matchup scores kept between plays: after anything that moves a player on or
// off the court or to another position, the kept scores are the ones worked out afresh.
#include <gtest/gtest.h>

#include <utility>

#include "engine/GameAccess.h"
#include "engine/PlayCaches.h"
#include "engine/ShotSelection.h"
#include "support/TestGame.h"

namespace zo {
namespace {

using Scores = std::array<std::array<double, 6>, 6>;
using Matchups = std::array<std::int16_t, kCourtPositions>;

// Side 1 defends; bench players 6..12 of both sides differ from the starters, so any change of
// the ten on the court changes some score.
std::unique_ptr<Session> MatchupGame() {
  auto s = test::MakeTestGame();
  for (int side = 1; side <= 2; ++side)
    for (int slot = 6; slot <= 12; ++slot) {
      PlayerRecord& p = SidePlayer(*s, side, slot);
      p.OffenseRating = static_cast<std::uint8_t>(20 + 7 * slot);
      p.DefenseInsideRating = static_cast<std::uint8_t>(slot % 9 + 1);
      p.DefenseOutsideRating = static_cast<std::uint8_t>(9 - slot % 9);
      p.ForceTurnoverRating = static_cast<std::uint8_t>(slot % 5 + 1);
      p.RealInsidePct = static_cast<std::uint8_t>(10 * (slot % 8));
    }
  return s;
}

// Picks side 1's matchups on a fixed stream; returns what it picked and the kept scores.
std::pair<Matchups, Scores> Pick(Session& s) {
  s.random = std::make_unique<SeededRandom>(77);
  Matchups m{};
  ScoreAndPickMatchups(s, 1, m);
  return {m, s.game.Caches.Get().matchupScores[1]};
}

TEST(KeptMatchupScores, FollowEveryChangeOfTheTenOnTheCourt) {
  struct Change {
    const char* what;
    void (*apply)(Session&);
  };
  const Change changes[] = {
      {"a defender substituted", [](Session& s) { s.game.Side(1).OnCourtLineups[2] = 8; }},
      {"an attacker substituted (a foul-out, an injury)", [](Session& s) { s.game.Side(2).OnCourtLineups[4] = 9; }},
      {"defenders trading positions", [](Session& s) { std::swap(s.game.Side(1).OnCourtLineups[1], s.game.Side(1).OnCourtLineups[5]); }},
      {"attackers trading positions", [](Session& s) { std::swap(s.game.Side(2).OnCourtLineups[2], s.game.Side(2).OnCourtLineups[3]); }},
      {"a position left empty", [](Session& s) { s.game.Side(2).OnCourtLineups[5] = 0; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    auto s = MatchupGame();
    const auto before = Pick(*s);
    change.apply(*s);
    const auto kept = Pick(*s);
    s->game.Caches.Invalidate();
    const auto fresh = Pick(*s);
    EXPECT_NE(fresh.second, before.second);  // the change matters to the scores
    EXPECT_EQ(kept.second, fresh.second);
    EXPECT_EQ(kept.first, fresh.first);
  }
}

TEST(KeptMatchupScores, EachDefendingSideKeepsItsOwnAndANewGameForgetsThem) {
  auto s = MatchupGame();
  const auto side1 = Pick(*s);
  Matchups m{};
  ScoreAndPickMatchups(*s, 2, m);  // side 2 defending keeps its scores apart
  EXPECT_EQ(Pick(*s), side1);

  // Another player record in the same slot: only a new game (or a restored box) may bring
  // one, and it drops what was kept.
  SidePlayer(*s, 2, 1).OffenseRating = 99;
  s->game.Caches.Invalidate();
  const auto fresh = Pick(*s);
  EXPECT_NE(fresh.second, side1.second);
  Game copy = s->game;
  EXPECT_FALSE(copy.Caches.Get().matchupScoresKept[1]);
}

}  // namespace
}  // namespace zo
