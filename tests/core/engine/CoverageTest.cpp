#include "engine/Coverage.h"

#include <array>
#include <utility>

#include "ResolutionFixture.h"

namespace zo::test {
namespace {

class CoverageTest : public ResolutionFixture {
 public:
  // Defender k of the defense: outside defense k + 3, inside defense 9 - k. The offense's
  // men: an outside shooter covered "Off", a three-point shooter denied, the ball handler,
  // an inside man played tight (his outside code "Off" must not count), a man without a shot.
  // Offensive positions 1 and 2 are guarded by the defenders at positions 2 and 1.
  void SetUpMatchups() {
    for (int k = 1; k <= 5; ++k) {
      Player(kDefense, k).DefenseOutsideRating = static_cast<std::uint8_t>(k + 3);
      Player(kDefense, k).DefenseInsideRating = static_cast<std::uint8_t>(9 - k);
    }
    Defense().CurrentMatchups = {0, 2, 1, 3, 4, 5};
    const std::array<int, 6> kinds{0, 2, 3, 1, 1, 0};
    for (int p = 1; p <= 5; ++p) s->game.Player(kOffense, p).ShotKinds = static_cast<std::int16_t>(kinds[p]);
    s->game.Player(kOffense, 1).OutsideCoverages = 1;
    s->game.Player(kOffense, 2).ThreeCoverages = 5;
    s->game.Player(kOffense, 4).InsideCoverages = 4;
    s->game.Player(kOffense, 4).OutsideCoverages = 1;
    // Inside shares 20, 30, 50, 90 and 45 (between the bands: no weight); seasons 1939 and
    // 2051 count as 2013.
    const std::array<int, 6> inside{0, 20, 30, 50, 90, 45};
    const std::array<int, 6> season{0, 2000, 1939, 2000, 2051, 2000};
    for (int p = 1; p <= 5; ++p) {
      Player(kOffense, p).RealInsidePct = static_cast<std::uint8_t>(inside[p]);
      Player(kOffense, p).SeasonYear = static_cast<std::int16_t>(season[p]);
    }
  }
};

TEST_F(CoverageTest, RatingsOfTheManOnTheBallAndTheHelp) {
  SetUpMatchups();
  FindCoverageFactors(*s);
  // 1, 2: the man on the ball (defender 3: 6 and 6). 3, 4: perimeter help, defender 2 at
  // x 1.2 (6 and 8.4 -> 8), then defender 1 at x 0.6 (6 + 2.4 -> 8, 8 + 4.8 -> 13).
  // 5, 6: post help, defender 4 at x 0.8 (5.6 -> 6, 4.0 -> 4).
  EXPECT_EQ(Play().CoverageRatings, (std::array<std::int16_t, 7>{0, 6, 6, 8, 13, 6, 4}));
  // Each matchup mixes outside and inside defense by its man's inside share and season,
  // weighted 0.92, 0.97, 1.1, 1.15 and 0 over their sum 4.14, times 5.
  EXPECT_NEAR(Play().TeamFgDefense, 28.495805834685985, 1e-9);
  EXPECT_DOUBLE_EQ(Play().TeamFgDefenseNorm, 23.1);
  EXPECT_EQ(Play().CoverageWeights, (std::array<std::int16_t, 7>{0, 1, 11, 1, 1, 1, 6}));

  FindCoverageFactors(*s);
  EXPECT_EQ(s->game.ResolutionCalibration.TeamFgDefenseCount, 2);
  EXPECT_EQ(s->game.ResolutionCalibration.TeamFgDefenseTotal, 56);  // 28, then 28 + 28.5 -> 56
}

TEST_F(CoverageTest, ADefenderGuardingNoPositionLeavesTheBallUncovered) {
  SetUpMatchups();
  Play().DefenderSlot = 9;
  s->game.Player(kOffense, 3).InsideCoverages = 2;  // the ball handler's man helps, loose
  FindCoverageFactors(*s);
  // Defender 3 now helps on an inside man at x 1.1: 6.6 -> 7 and 6.6 -> 7, then defender 4.
  EXPECT_EQ(Play().CoverageRatings, (std::array<std::int16_t, 7>{0, 0, 0, 8, 13, 13, 11}));
}

// A help defender's share by how his man is covered: off 1.2, loose 1.1, normal 1, tight 0.8,
// deny and foul 0.6; a code outside 1..6 counts as normal. The one helper here (outside 10,
// inside 9) guards an outside shooter; nobody else has a shot.
TEST_F(CoverageTest, EachCoverageCodeScalesTheHelp) {
  struct Case {
    int code;
    std::int16_t outside, inside;
  };
  for (const Case c : {Case{1, 12, 11}, Case{2, 11, 10}, Case{3, 10, 9}, Case{4, 8, 7}, Case{5, 6, 5},
                       Case{6, 6, 5}, Case{0, 10, 9}, Case{7, 10, 9}, Case{-1, 10, 9}}) {
    SetUp();
    SetUpMatchups();
    Player(kDefense, 2).DefenseOutsideRating = 10;
    Player(kDefense, 2).DefenseInsideRating = 9;
    for (int p = 2; p <= 5; ++p) s->game.Player(kOffense, p).ShotKinds = 0;
    s->game.Player(kOffense, 1).OutsideCoverages = static_cast<std::int16_t>(c.code);
    FindCoverageFactors(*s);
    EXPECT_EQ(Play().CoverageRatings, (std::array<std::int16_t, 7>{0, 6, 6, c.outside, c.inside, 0, 0})) << c.code;
  }
}

// When no opponent's inside share lies in the bands, every matchup counts once: the outside
// and inside ratings both add up to 30 here, so with one season (one mix) the team defense is 30.
TEST_F(CoverageTest, NoWeightedMatchupCountsEveryMatchupOnce) {
  SetUpMatchups();
  for (int p = 1; p <= 5; ++p) {
    Player(kOffense, p).RealInsidePct = 45;
    Player(kOffense, p).SeasonYear = 2000;
  }
  FindCoverageFactors(*s);
  EXPECT_NEAR(Play().TeamFgDefense, 30.0, 1e-9);
}

// The team defense is kept while the same five face the same matched defenders: after a
// substitution, a switch of who guards whom or a change of possession the kept value is the
// one worked out afresh.
TEST_F(CoverageTest, TheKeptTeamDefenseFollowsTheTenAndTheirMatchups) {
  struct Change {
    const char* what;
    void (*apply)(Session&);
  };
  const Change changes[] = {
      {"an attacker substituted", [](Session& s) { s.game.Side(kOffense).OnCourtLineups[3] = 7; }},
      {"a defender substituted", [](Session& s) { s.game.Side(kDefense).OnCourtLineups[4] = 8; }},
      {"defenders switching men", [](Session& s) { std::swap(s.game.Side(kDefense).CurrentMatchups[1], s.game.Side(kDefense).CurrentMatchups[4]); }},
      {"attackers trading positions", [](Session& s) { std::swap(s.game.Side(kOffense).OnCourtLineups[2], s.game.Side(kOffense).OnCourtLineups[5]); }},
      {"a man left unguarded", [](Session& s) { s.game.Side(kDefense).CurrentMatchups[2] = 0; }},
      {"the other side on offense", [](Session& s) { std::swap(s.game.OffenseSide, s.game.DefenseSide); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    SetUp();
    SetUpMatchups();
    for (int side = 1; side <= 2; ++side) {
      Player(side, 7) = Player(kOffense, 3);
      Player(side, 7).RealInsidePct = 70;
      Player(side, 8) = Player(kDefense, 4);
      Player(side, 8).DefenseOutsideRating = 2;
      Player(side, 8).DefenseInsideRating = 3;
    }
    Player(kDefense, 3).DefenseOutsideRating = 1;  // the men's shooting mixes differ a lot
    Player(kOffense, 2).RealInsidePct = 100;
    FindCoverageFactors(*s);
    const double before = Play().TeamFgDefense;
    change.apply(*s);
    FindCoverageFactors(*s);
    const double kept = Play().TeamFgDefense;
    s->game.Caches.Invalidate();
    FindCoverageFactors(*s);
    EXPECT_NE(Play().TeamFgDefense, before);  // the change matters
    EXPECT_EQ(kept, Play().TeamFgDefense);
  }
}

TEST_F(CoverageTest, FastBreaksAndZonesUseTheTeamOutsideDefense) {
  struct Case {
    const char* kind;
    int defenseType;
    double expected;
  };
  const Case cases[] = {
      {"FASTBREAK", 0, 0.95 * 25},
      {"FASTBREAK", 2, (2 * 25 + 0.95 * 25) / 3},
      {"INSIDE", 1, (2 * 25 + 28.495805834685985) / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    SetUpMatchups();
    s->game.PlayKind = c.kind;
    Defense().DefenseTypes = static_cast<std::int16_t>(c.defenseType);
    FindCoverageFactors(*s);
    EXPECT_NEAR(Play().TeamFgDefense, c.expected, 1e-9);
  }
  EXPECT_EQ(Play().CoverageWeights, (std::array<std::int16_t, 7>{0, 1, 11, 1, 1, 1, 6}));
  SetUp();
  s->game.PlayKind = "FASTBREAK";
  FindCoverageFactors(*s);
  EXPECT_EQ(Play().CoverageWeights, (std::array<std::int16_t, 7>{}));
}

TEST_F(CoverageTest, WeightsByPlayKind) {
  struct Case {
    const char* kind;
    std::array<std::int16_t, 7> weights;
  };
  const Case cases[] = {
      {"OFFREB", {0, 1, 9, 1, 2, 1, 8}}, {"DRIVE", {0, 8, 2, 2, 2, 1, 10}}, {"INSIDE", {0, 1, 11, 1, 1, 1, 6}},
      {"OUTSIDE", {0, 9, 1, 3, 0, 1, 0}}, {"THREE", {0, 7, 1, 2, 0, 0, 0}}, {"HOLD BALL", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    s->game.PlayKind = c.kind;
    FindCoverageFactors(*s);
    EXPECT_EQ(Play().CoverageWeights, c.weights);
  }
}

TEST_F(CoverageTest, ExpectedValuesByCourtPosition) {
  using Row = std::array<double, 7>;
  Play().BallHandlerPosition = 1;
  FindCoverageFactors(*s);  // inside play: the guard's row shifted
  const Row guardInside{0, 5.3, 2.7, 15.2, 8.8, 4.9, 5.5};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(Play().CoverageExpected[k], guardInside[k], 1e-12) << k;

  Play().BallHandlerPosition = 5;
  FindCoverageFactors(*s);
  const Row centerInside{0, 2.2, 6.2, 19.2, 8.6, 3.5, 2.8};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(Play().CoverageExpected[k], centerInside[k], 1e-12) << k;

  s->game.PlayKind = "OUTSIDE";
  FindCoverageFactors(*s);
  EXPECT_EQ(Play().CoverageExpected, (Row{0, 2.2, 6.2, 18.2, 9.1, 3.0, 3.8}));

  // No ball-handler position: the values of the previous call stay.
  Play().BallHandlerPosition = 0;
  s->game.PlayKind = "INSIDE";
  FindCoverageFactors(*s);
  EXPECT_EQ(Play().CoverageExpected, (Row{0, 2.2, 6.2, 18.2, 9.1, 3.0, 3.8}));
}

}  // namespace
}  // namespace zo::test
