#include "engine/ShooterChoice.h"

#include <algorithm>
#include <functional>

#include "PickerFixture.h"
#include "session/GameAccess.h"
#include "engine/PlayerPickers.h"
#include "engine/ShotPreferences.h"
#include "engine/ShotSelection.h"

namespace zo::test {
namespace {

// Five ordinary shooters, all set up inside and open at level 2: weights 2751 (the point
// guard's x 1.1), 2401 (x 0.96), 2501, 2501, 2501; the running totals, each + 1, are 2752,
// 5154, 7656, 10158, 12660.
class ShooterTest : public PickerFixture {
 public:
  void CandidateDraws() {
    for (int p = 1; p <= 5; ++p) rng->N(2, 2).N(2, 2).N(6, 6).U(0.5f).N(3, 3);
  }
  // The draws after the position draw of an inside shot: the spare position and its 1-in-1000
  // escape, the two height tests, the quick-foul test.
  void AfterDraws(int foulDraw = 10) { rng->N(5, 5).N(1000, 1000).N(2, 2).N(5, 5).N(2, 2).N(5, 5).N(foulDraw, 10); }
};

TEST_F(ShooterTest, EachBandOfTheHalfCourtDrawPicksItsShooter) {
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{1, 1}, Case{2752, 1}, Case{2753, 2}, Case{5154, 2}, Case{5155, 3}, Case{7657, 4},
                       Case{12660, 5}}) {
    Play().OpenLevels = {0, 2, 2, 2, 2, 2};
    CandidateDraws();
    rng->N(c.r, 12660);
    AfterDraws();
    FindShooter(*s);
    EXPECT_EQ(Play().BallHandlerSlot, c.position) << c.r;
    EXPECT_EQ(Play().BallHandlerPosition, c.position) << c.r;
    EXPECT_EQ(s->game.PlayKind, "INSIDE") << c.r;
    EXPECT_EQ(Play().OpenLevels[static_cast<std::size_t>(c.position)], 3) << c.r;
    EXPECT_EQ(Play().DefenderSlot, c.position) << c.r;  // man-to-man on his own position
  }
}

// Above 30 + 10u real shots a game (u his draw) the point guard's 2751 weighs x 1.2 = 3301:
// the position draw's range grows from 12660 by 550.
TEST_F(ShooterTest, AHeavyShooterWeighsMoreAboveHisDrawnShotsAGame) {
  struct Case {
    int attempts, games;
    float u;
    int total;
  };
  for (const Case c : {Case{304, 10, 0.0f, 13210}, Case{302, 10, 0.0f, 12660}, Case{355, 10, 0.5f, 13210},
                       Case{353, 10, 0.5f, 12660}, Case{4, 0, 0.5f, 13210}, Case{0, 0, 0.0f, 12660},
                       Case{-30, -1, 0.0f, 13210}}) {
    SetUp();
    Play().OpenLevels = {0, 2, 2, 2, 2, 2};
    StatLine& real = Player(kOffense, 1).Stats[0];
    real.FieldGoalsAttempted = static_cast<std::int16_t>(c.attempts);
    real.Games = static_cast<std::int16_t>(c.games);
    rng->N(2, 2).N(2, 2).N(6, 6).U(c.u).N(3, 3);
    for (int p = 2; p <= 5; ++p) rng->N(2, 2).N(2, 2).N(6, 6).U(0.5f).N(3, 3);
    rng->N(c.total, c.total);
    AfterDraws();
    FindShooter(*s);
    EXPECT_EQ(Play().BallHandlerSlot, 5) << c.attempts << " in " << c.games;
    rng->ExpectAllUsed();
  }
}

// His preference for the kind he is set for scales his weight: 5 x 1.5, 4 x 1.25, 2 x 0.25,
// 1 x 0.001; 3 and values outside 1..5 leave it. The point guard's 2751, in the total of 12660.
TEST_F(ShooterTest, TheShootersPreferenceForHisKindScalesHisWeight) {
  struct Case {
    int preference, weight;
  };
  for (const Case c : {Case{5, 4126}, Case{4, 3439}, Case{3, 2751}, Case{2, 688}, Case{1, 3}, Case{0, 2751},
                       Case{6, 2751}}) {
    SetUp();
    Play().OpenLevels = {0, 2, 2, 2, 2, 2};
    Player(kOffense, 1).OffensePreferences[0] = static_cast<std::uint8_t>(c.preference);  // inside
    CandidateDraws();
    const int total = 12660 - 2751 + c.weight;
    rng->N(total, total);
    AfterDraws();
    FindShooter(*s);
    EXPECT_EQ(Play().BallHandlerSlot, 5) << c.preference;
    rng->ExpectAllUsed();
  }
}

// Only a jump shooter's shot may turn into a drive (CalculateShotSelectionWeight's draws, three
// more for a three); a kind without a word of its own leaves the play's kind as it was.
TEST_F(ShooterTest, OnlyAJumpShooterIsAskedWhetherHeDrives) {
  struct Case {
    int kind;
    const char* before;
    const char* after;
    int selectionDraws;
  };
  for (const Case c : {Case{1, "", "INSIDE", 0}, Case{2, "", "OUTSIDE", 5}, Case{3, "", "THREE", 8},
                       Case{4, "THREE", "THREE", 8}, Case{4, "OUTSIDE", "OUTSIDE", 5}, Case{4, "INSIDE", "INSIDE", 0}}) {
    SetUp();
    s->game.PlayKind = c.before;
    s->game.Player(kOffense, 1).ShotKinds = static_cast<std::int16_t>(c.kind);
    CandidateDraws();
    rng->N(1, 12660).N(5, 5).N(1000, 1000);
    if (c.selectionDraws == 8) rng->N(9, 9).N(600, 600).N(5, 5);
    if (c.selectionDraws > 0) rng->N(2, 3).N(2, 20).N(1, 7).N(5, 5).N(100, 100);  // no drive
    rng->N(2, 2).N(5, 5).N(2, 2).N(5, 5).N(10, 10);
    FindShooter(*s);
    EXPECT_EQ(s->game.PlayKind, c.after) << c.kind << " " << c.before;
    rng->ExpectAllUsed();
  }
}

// A defender taller than the shooter by more than 5 inches plus a draw of 1..5 makes a jump
// shooter think of driving, on a coin of 1; the drive draw of 1 drives.
TEST_F(ShooterTest, AMuchTallerDefenderMakesAJumpShooterDrive) {
  struct Case {
    int kind;
    int defenderHeight;
    int coin, reach;
    bool asked;
  };
  for (const Case c : {Case{2, 87, 1, 1, true}, Case{2, 87, 2, 1, false}, Case{2, 86, 1, 1, false},
                       Case{2, 90, 1, 5, false}, Case{2, 91, 1, 5, true}, Case{3, 87, 1, 1, true},
                       Case{1, 99, 1, 1, false}}) {
    SetUp();
    s->game.Player(kOffense, 1).ShotKinds = static_cast<std::int16_t>(c.kind);
    s->game.Player(kOffense, 1).PlayerHeights = 80;
    s->game.Player(kDefense, 1).PlayerHeights = static_cast<std::int16_t>(c.defenderHeight);
    CandidateDraws();
    rng->N(1, 12660).N(5, 5).N(1000, 1000);
    auto noDrive = [&] {
      if (c.kind == 3) rng->N(9, 9).N(600, 600).N(5, 5);
      rng->N(2, 3).N(2, 20).N(1, 7).N(5, 5).N(100, 100);
    };
    if (c.kind != 1) noDrive();
    const bool three = c.kind == 3;
    // The outside test, then the three test: only the kind's own can ask.
    rng->N(three ? 2 : c.coin, 2).N(three ? 5 : c.reach, 5);
    if (c.asked && !three) {
      rng->N(2, 3).N(2, 20).N(1, 7).N(5, 5).N(1, 100);
    }
    rng->N(three ? c.coin : 2, 2).N(three ? c.reach : 5, 5);
    if (c.asked && three) {
      rng->N(9, 9).N(600, 600).N(5, 5).N(2, 3).N(2, 20).N(1, 7).N(5, 5).N(1, 100);
    }
    rng->N(10, 10);
    FindShooter(*s);
    EXPECT_EQ(s->game.PlayKind, c.asked ? "DRIVE" : c.kind == 1 ? "INSIDE" : c.kind == 2 ? "OUTSIDE" : "THREE")
        << c.kind << " " << c.defenderHeight << " " << c.coin << " " << c.reach;
    rng->ExpectAllUsed();
  }
}

TEST_F(ShooterTest, AShooterWithoutAShotKindGetsOneFromHisInsideShare) {
  s->game.Player(kOffense, 1).ShotKinds = 0;
  Player(kOffense, 1).RealInsidePct = 40;
  CandidateDraws();
  rng->N(100, 12660).N(5, 5).N(1000, 1000).N(41, 100);  // 41 > 40: outside
  // The outside shot may turn into a drive: weight 39, drawn 100.
  rng->N(2, 3).N(2, 20).N(1, 7).N(5, 5).N(100, 100);
  rng->N(2, 2).N(5, 5).N(2, 2).N(5, 5).N(10, 10);
  FindShooter(*s);
  EXPECT_EQ(s->game.Player(kOffense, 1).ShotKinds, 2);
  EXPECT_EQ(s->game.PlayKind, "OUTSIDE");
}

TEST_F(ShooterTest, APoorShooterGetsTheBallWhenTheDefenseFoulsForHim) {
  s->game.Side(kDefense).QuickFoulChoices = 2;
  Player(kOffense, 4).Stats[0].FreeThrowsMade = 100;  // the poorest of the five
  CandidateDraws();
  rng->N(1, 12660);
  AfterDraws(8);
  FindShooter(*s);
  EXPECT_EQ(Play().BallHandlerSlot, 4);
  EXPECT_EQ(Play().BallHandlerPosition, 4);
  EXPECT_EQ(s->game.PlayKind, "INSIDE");

  Play().OpenLevels = {0, 2, 2, 2, 2, 2};
  CandidateDraws();
  rng->N(1, 12660);
  AfterDraws(9);  // two times in ten the first choice keeps the ball
  FindShooter(*s);
  EXPECT_EQ(Play().BallHandlerSlot, 1);
}

TEST_F(ShooterTest, NobodyValidEndsAfterTheBoundOnTheFirstCourtPlayer) {
  for (int p = 1; p <= 5; ++p) {
    Player(kOffense, p).PrimaryPosition = 0;
    Player(kOffense, p).SecondaryPosition = 0;
    Player(kOffense, p).SpotPosition = 0;
  }
  rng->ThenAlways(0.5f);  // the 1-in-1000 escape never comes
  FindShooter(*s);
  EXPECT_EQ(Play().BallHandlerSlot, 1);
  EXPECT_EQ(Play().BallHandlerPosition, 1);
  EXPECT_EQ(s->game.PlayKind, "INSIDE");
  EXPECT_EQ(Play().DefenderSlot, 1);
  EXPECT_EQ(rng->Drawn(), pickers::kMaxPickerRounds * 28);
}

TEST_F(ShooterTest, APlayOptionLeavesTheShotAlone) {
  Play().PlayOptionHandler = 1;
  Play().PlayOptionPartner = 2;
  FindShooter(*s);
  EXPECT_EQ(Play().BallHandlerSlot, 3);
  EXPECT_EQ(s->game.PlayKind, "INSIDE");
}

TEST_F(ShooterTest, AFastBreakGoesToARunnerByHisFastBreakRating) {
  s->game.GameState = "FASTBREAK";
  Play().StealerSlot = 2;
  for (int slot : {1, 2, 4}) Play().FastbreakRunners[static_cast<std::size_t>(slot)] = 1;
  for (int p = 1; p <= 5; ++p) Player(kOffense, p).FastbreakRating = 5;
  // 1000 each runner, the stealer x 3: running totals 1000, 4000, 4000, 5000, 5000.
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{1000, 1}, Case{1001, 2}, Case{4000, 2}, Case{4001, 4}, Case{5000, 4}}) {
    rng->N(c.r, 5000);
    FindShooter(*s);
    EXPECT_EQ(Play().BallHandlerSlot, c.position) << c.r;
    EXPECT_EQ(Play().BallHandlerPosition, c.position) << c.r;
    EXPECT_EQ(s->game.PlayKind, "FASTBREAK");
  }
  // Nobody runs: every weight is 0, the draw is RandomNumber(1) and lands on position 5.
  Play().FastbreakRunners = {};
  rng->N(1, 1);
  FindShooter(*s);
  EXPECT_EQ(Play().BallHandlerPosition, 5);
  // A breakaway: the stealer shoots, his position is left as it was.
  Play().StealerBreakaway = 1;
  FindShooter(*s);
  EXPECT_EQ(Play().BallHandlerSlot, 2);
  EXPECT_EQ(Play().BallHandlerPosition, 5);
}

// The drive switch of the ball handler (slot 3): drive preference, drive rating against his
// shooting, coverage, the score, the defense's inside man.
TEST_F(ShooterTest, TheDriveWeightAndItsDraw) {
  struct Case {
    const char* what;
    const char* kind;
    std::function<void(Session&)> set;
    int weight;
  };
  const Case cases[] = {
      {"real-life drive frequency", "OUTSIDE", [](Session&) {}, 39},
      {"much more than real", "OUTSIDE", [](Session& x) { SidePlayer(x, 2, 3).OffensePreferences[3] = 5; }, 59},
      {"driver against a non-shooter: capped",
       "OUTSIDE",
       [](Session& x) {
         SidePlayer(x, 2, 3).DriveRating = 10;
         SidePlayer(x, 2, 3).OutsideRating = 0;
       },
       64},
      {"denied the shot", "OUTSIDE", [](Session& x) { x.game.Player(2, 3).OutsideCoverages = 5; }, 55},
      {"played tight", "OUTSIDE", [](Session& x) { x.game.Player(2, 3).OutsideCoverages = 4; }, 47},
      {"played loose", "OUTSIDE", [](Session& x) { x.game.Player(2, 3).OutsideCoverages = 2; }, 31},
      {"left open", "OUTSIDE", [](Session& x) { x.game.Player(2, 3).OutsideCoverages = 1; }, 23},
      {"fouled: as normal", "OUTSIDE", [](Session& x) { x.game.Player(2, 3).OutsideCoverages = 6; }, 39},
      {"no code: as normal", "OUTSIDE", [](Session& x) { x.game.Player(2, 3).OutsideCoverages = 0; }, 39},
      {"a weak inside defender", "OUTSIDE", [](Session& x) { SidePlayer(x, 1, 5).DefenseInsideRating = 2; }, 58},
      {"drives more than expected",
       "OUTSIDE",
       [](Session& x) {
         SidePlayer(x, 2, 3).ShotCounts[0][1] = 20;
         SidePlayer(x, 2, 3).ShotCounts[0][3] = 20;
       },
       29},
      {"a three", "THREE", [](Session&) {}, 8},
      {"leading by three late",
       "THREE",
       [](Session& x) {
         x.game.Period = 4;
         x.game.GameClock = 500;
         x.game.Side(2).GameScores = 90;
         x.game.Side(1).GameScores = 87;
       },
       0},
  };
  for (const Case& c : cases) {
    for (bool drive : {true, false}) {
      SetUp();
      s->game.PlayKind = c.kind;
      c.set(*s);
      if (std::string_view(c.what) == "drives more than expected") rng->U(0.5f);
      if (std::string_view(c.kind) == "THREE") rng->N(9, 9).N(600, 600).N(5, 5);
      const int inside = std::string_view(c.what) == "a weak inside defender" ? 3 : 1;
      rng->N(2, 3).N(2, 20).N(inside, 7).N(5, 5);
      rng->N(drive ? std::max(c.weight, 1) : c.weight + 1, 100);
      EXPECT_EQ(CalculateShotSelectionWeight(*s), c.weight) << c.what;
      EXPECT_EQ(s->game.PlayKind, drive && c.weight > 0 ? "DRIVE" : c.kind) << c.what << " " << drive;
      rng->ExpectAllUsed();
    }
  }
}

// The usual preferences are 3 for inside, outside and drive (the first, second and fourth);
// the three-point preference and the fifth do not count.
TEST(ShotPreferences, UsualMeansInsideOutsideAndDriveAtThree) {
  struct Case {
    std::array<std::uint8_t, 5> preferences;
    bool usual;
  };
  for (const Case c : {Case{{3, 3, 3, 3, 3}, true}, Case{{3, 3, 1, 3, 5}, true}, Case{{3, 3, 0, 3, 0}, true},
                       Case{{2, 3, 3, 3, 3}, false}, Case{{3, 4, 3, 3, 3}, false}, Case{{3, 3, 3, 0, 3}, false},
                       Case{{0, 0, 0, 0, 0}, false}, Case{{3, 3, 3, 255, 3}, false}}) {
    PlayerRecord player;
    player.OffensePreferences = c.preferences;
    EXPECT_EQ(HasUsualShotPreferences(player), c.usual)
        << int{c.preferences[0]} << int{c.preferences[1]} << int{c.preferences[2]} << int{c.preferences[3]};
  }
}

class MatchupTest : public PickerFixture {
 public:
  void SetUp() override {
    PickerFixture::SetUp();
    s->game.CurrentSide = kDefense;
    s->game.Side(kDefense).DefensiveMatchups = {0, 3, 1, 2, 5, 4};
  }
  const std::array<std::int16_t, kCourtPositions>& Matchups() { return s->game.Side(kDefense).DefensiveMatchups; }
};

TEST_F(MatchupTest, AZoneOrAHumanWithoutComputerMatchupsKeepsEveryoneOnHisOwnPosition) {
  const std::array<std::int16_t, kCourtPositions> identity{0, 1, 2, 3, 4, 5};
  s->game.Side(kDefense).DefenseTypes = 2;
  SuggestDefensiveMatchups(*s);
  EXPECT_EQ(Matchups(), identity);

  s->game.Side(kDefense).DefenseTypes = 0;
  s->game.Side(kDefense).CoachTypes = "H";
  s->game.Side(kDefense).DefensiveMatchups = {0, 3, 1, 2, 5, 4};
  SuggestDefensiveMatchups(*s);
  EXPECT_EQ(Matchups(), identity);

  // Equal players: each stays on his own position (the distance term decides).
  s->league.RulesRecord.HumanComputerMatchups = 1;
  rng->ThenAlways(0.0f);
  SuggestDefensiveMatchups(*s);
  EXPECT_EQ(Matchups(), identity);
  EXPECT_EQ(rng->Drawn(), 25);
}

TEST_F(MatchupTest, TheBestDefenderTakesTheStarScorer) {
  for (int p = 2; p <= 5; ++p) Player(kOffense, p).OffenseRating = 10;
  Player(kOffense, 1).OffenseRating = 90;
  Player(kDefense, 5).DefenseOutsideRating = 10;
  Player(kDefense, 5).DefenseInsideRating = 10;
  rng->ThenAlways(0.0f);
  SuggestDefensiveMatchups(*s);
  EXPECT_EQ(Matchups()[1], 5);
  std::array<std::int16_t, 5> used{};
  std::copy(Matchups().begin() + 1, Matchups().end(), used.begin());
  std::sort(used.begin(), used.end());
  EXPECT_EQ(used, (std::array<std::int16_t, 5>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace zo::test
