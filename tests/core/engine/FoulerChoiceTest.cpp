#include "engine/FoulerChoice.h"

#include <vector>

#include "PickerFixture.h"
#include "engine/PlayerPickers.h"
#include "engine/PlayOption.h"

namespace zo::test {
namespace {

class FoulerTest : public PickerFixture {
 public:
  void SetUp() override {
    PickerFixture::SetUp();
    s->game.CurrentSide = kDefense;
    s->game.PlayKind = "OUTSIDE";
  }
  // The draws of one position when no optional rule applies (first period, no fouls yet).
  void PositionDraws() {
    for (int p = 1; p <= 5; ++p)
      rng->U(0.999f).U(0.999f).N(2000, 2000).N(3, 3).N(2, 2).N(200, 200).N(100, 100).N(200, 200);
  }
  // The short-bench and regular-fouler tests and the name.
  void AfterDraws() { rng->N(10, 10).N(100, 100).N(1500, 1500).N(3, 3); }
};

TEST(SpotNeighbours, TheNeighbourTableAndTheLanesOfADrive) {
  auto s = std::make_unique<Session>();
  s->game.PlayKind = "OUTSIDE";
  struct Case {
    int a, c;
    bool compatible;
  };
  for (const Case k : {Case{0, 101, false}, Case{204, 0, false}, Case{204, 204, true}, Case{204, 205, true},
                       Case{205, 204, true}, Case{101, 104, true}, Case{101, 202, true}, Case{101, 203, false},
                       Case{204, 305, true}, Case{204, 306, false}, Case{301, 202, true}, Case{301, 203, false},
                       Case{309, 208, true}, Case{309, 206, false}, Case{204, 101, false}})
    EXPECT_EQ(PositionsCompatible(*s, k.a, k.c), k.compatible) << k.a << "/" << k.c;

  // On a drive a man under the basket helps on the wing; four draws widen the lanes.
  s->game.PlayKind = "DRIVE";
  struct DriveCase {
    int a, c, wing;
    bool compatible;
  };
  for (const DriveCase k : {DriveCase{205, 101, 1, false}, DriveCase{205, 101, 2, true}, DriveCase{209, 103, 1, true},
                            DriveCase{304, 101, 1, true}}) {
    auto rng = std::make_unique<ScriptedRandom>();
    rng->N(k.wing, 2).N(2, 2).N(1, 2).N(1, 2);
    ScriptedRandom* r = rng.get();
    s->random = std::move(rng);
    EXPECT_EQ(PositionsCompatible(*s, k.a, k.c), k.compatible) << k.a << "/" << k.c;
    r->ExpectAllUsed();
  }
}

TEST_F(FoulerTest, OnAJumpShotTheShootersDefenderIsTheLikelyFouler) {
  // Fouls 83.3 per thousand minutes: the shooter's defender (position 3) x 5 + 1, the others
  // x 0.01, then the position factors, x 2 at the big positions, x 0.75 at 5 for the three-
  // point line, x 0.9 + 1: 1.52, 1.67, 376.74, 2.95, 2.12 (total 385.02).
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{379, 3}, Case{380, 4}, Case{382, 4},
                       Case{383, 5}, Case{385, 5}}) {
    PositionDraws();
    rng->N(c.r, 385);
    AfterDraws();
    FindFouler(*s);
    EXPECT_EQ(Play().FoulerPosition, c.position) << c.r;
    EXPECT_EQ(Play().FoulerSlot, c.position) << c.r;
    EXPECT_EQ(Play().FoulerSide, kDefense);
    EXPECT_EQ(Play().FoulerName, "Name1" + std::to_string(c.position));
  }
}

TEST_F(FoulerTest, OnAThreeADefenderWhoseManStandsAwayNeverFouls) {
  s->game.PlayKind = "THREE";
  HandlerGame().ShotSpots = 305;
  s->game.Player(kOffense, 1).ShotSpots = 201;  // no neighbour of 305
  s->game.Player(kOffense, 2).ShotSpots = 306;  // next to the shooter
  // Only the shooter's defender and position 2's weigh, both x 5 for the neighbouring spot:
  // 0.83 x 5 x 0.9 x 0.9 + 1 = 4.37 and (416.49 x 5 + 1) x 0.9 + 1 = 1876.12.
  for (int r : {1, 4, 5, 1880}) {
    PositionDraws();
    rng->N(r, 1880);
    AfterDraws();
    FindFouler(*s);
    EXPECT_EQ(Play().FoulerPosition, r <= 4 ? 2 : 3) << r;
  }
}

TEST_F(FoulerTest, FoulingForThePoorShooterTheFewestFoulsFoul) {
  s->game.Side(kDefense).QuickFoulChoices = 2;
  s->game.Period = 4;
  s->game.GameClock = 1000;
  const int fouls[6] = {0, 2, 1, 1, 1, 3};
  for (int p = 1; p <= 5; ++p) Player(kDefense, p).Stats[2].PersonalFouls = static_cast<std::int16_t>(fouls[p]);
  Player(kDefense, 3).OffenseRating = 60;
  Player(kDefense, 4).OffenseRating = 40;  // among the three with one foul, the lowest rating
  rng->ThenAlways(0.5f);
  FindFouler(*s);
  EXPECT_EQ(Play().FoulerSlot, 4);
  EXPECT_EQ(Play().FoulerPosition, 4);
}

TEST_F(FoulerTest, ARarelyFoulingRegularIsPassedOverAtMostTenTimes) {
  for (int p = 1; p <= 5; ++p) {
    Player(kDefense, p).Stats[0].Minutes = 3000;
    Player(kDefense, p).Stats[0].PersonalFouls = 30;  // 0.01 a minute, below 0.03
  }
  s->game.PlayKind = "INSIDE";
  rng->ThenAlways(0.0f);
  FindFouler(*s);
  EXPECT_GT(Play().FoulerSlot, 0);
  // Nine passes of 45 draws (40 of the weights, the position, the short bench, the regular
  // test and its draw), a tenth without the last draw, the name.
  EXPECT_EQ(rng->Drawn(), 9 * 45 + 44 + 1);
}

TEST_F(FoulerTest, OneFoulFromFoulingOutOnAShortBenchTheFoulerIsDrawnAgain) {
  // Eight players of the defense's team; every pass draws position 1 and asks to draw again.
  for (int slot = 1; slot <= 8; ++slot) Player(kDefense, slot).TeamNumber = 1;
  Player(kDefense, 1).Stats[0].Disqualifications = 1;  // no rarely fouling regular
  rng->ThenAlways(0.0f);
  struct Case {
    int fouls;
    bool shortBench;  // the eighth player inactive: seven left
    int passes;
  };
  int onePass = 0;  // the draws of a call that makes one pass
  for (const Case c : {Case{5, false, 1}, Case{5, true, 10}, Case{4, true, 1}, Case{6, true, 10}}) {
    Player(kDefense, 1).Stats[2].PersonalFouls = static_cast<std::int16_t>(c.fouls);
    InactiveFlag(*s, kDefense, 8) = c.shortBench ? 1 : 0;
    const int before = rng->Drawn();
    FindFouler(*s);
    const int drawn = rng->Drawn() - before;
    if (onePass == 0) onePass = drawn;
    EXPECT_EQ(Play().FoulerSlot, 1) << c.fouls << c.shortBench;
    // A pass that draws again stops before the regular test's two draws; the last pass makes
    // them and the name's.
    EXPECT_EQ(drawn, onePass + (c.passes - 1) * (onePass - 3)) << c.fouls << c.shortBench;
  }
}

TEST_F(FoulerTest, TheMatchupDefenderIsNeverTheBlockerOrTheFouler) {
  HandlerGame().ShotSpots = 202;
  s->game.Player(kOffense, 2).ShotSpots = 203;
  Play().DefenderSlot = 9;  // nobody on the court
  // Position 2 (his man next to the ball) is taken.
  rng->N(2, 5).N(5, 10).N(5, 10);
  FindMatchupDefender(*s);
  EXPECT_EQ(Play().MatchupDefenderPosition, 2);
  // A set one stays unless it is the blocker's or the fouler's.
  FindMatchupDefender(*s);
  EXPECT_EQ(Play().MatchupDefenderPosition, 2);
  Play().BlockerPosition = 2;
  FindMatchupDefender(*s);
  EXPECT_EQ(Play().MatchupDefenderPosition, 0);
  // "None" (99) ends as 0.
  Play().BlockerPosition = 0;
  rng->N(2, 5).N(5, 10).N(1, 10);
  FindMatchupDefender(*s);
  EXPECT_EQ(Play().MatchupDefenderPosition, 0);
  // A search that finds nobody ends after the bound.
  HandlerGame().ShotSpots = 0;
  rng->ThenAlways(0.5f);
  FindMatchupDefender(*s);
  EXPECT_EQ(Play().MatchupDefenderPosition, 0);
  EXPECT_EQ(rng->Drawn(), 6 + 3 * pickers::kMaxPickerRounds);
}

// The two-man option: handler at position 1, partner at position 4.
TEST_F(FoulerTest, APlayOptionPicksTheHandlerOrThePartner) {
  struct Case {
    const char* what;
    int partnerKind, handlerDrive, partnerRating;
    std::vector<int> draws;  // RandomNumber results in order
    int position;
    const char* kind;
  };
  const Case cases[] = {
      {"partner, no rating step", 1, 5, 5, {1, 2}, 4, "INSIDE"},
      {"handler, no rating step", 1, 5, 5, {2, 2}, 1, "DRIVE"},
      {"partner kept: handler's drive not enough", 1, 5, 6, {1, 1, 1}, 4, "INSIDE"},
      {"partner replaced by a strong driver", 1, 8, 6, {1, 1, 2}, 1, "DRIVE"},
      {"handler replaced by a better shooter", 2, 5, 6, {2, 1, 1, 1}, 4, "OUTSIDE"},
      {"handler kept against a weaker shooter", 2, 7, 6, {2, 1, 1, 1}, 1, "DRIVE"},
      {"a three-point partner: the ratings change nothing", 3, 10, 0, {1, 1}, 4, "THREE"},
  };
  for (const Case& c : cases) {
    Play().PlayOptionHandler = 1;
    Play().PlayOptionPartner = 4;
    s->game.Player(kOffense, 4).ShotKinds = static_cast<std::int16_t>(c.partnerKind);
    Player(kOffense, 1).DriveRating = static_cast<std::uint8_t>(c.handlerDrive);
    Player(kOffense, 4).InsideRating = Player(kOffense, 4).OutsideRating = static_cast<std::uint8_t>(c.partnerRating);
    for (int d : c.draws) rng->N(d);
    ChoosePlayOption(*s);
    rng->ExpectAllUsed();
    EXPECT_EQ(Play().BallHandlerPosition, c.position) << c.what;
    EXPECT_EQ(Play().BallHandlerSlot, c.position) << c.what;
    EXPECT_EQ(s->game.PlayKind, c.kind) << c.what;
    // The handler is the passer whoever finishes.
    EXPECT_EQ(Play().AssisterSlot, 1) << c.what;
    EXPECT_EQ(Play().AssisterPosition, 1) << c.what;
    EXPECT_EQ(Play().AssisterName, "Name21") << c.what;
  }
}

}  // namespace
}  // namespace zo::test
