/*
 * Feeds scripted random draws to the branches that settle a possession and checks the result code
 * and play fields they leave in the game. Most tests walk a table: a case rebuilds the fixture
 * with SetUp, applies its change, queues draws as value and range, runs the branch and compares.
 * The draws form one queue that the branch must take in the same order, and ExpectAllUsed fails
 * when some are left over. A draw added, dropped or moved in the engine therefore shows up here
 * even when the result is unchanged. Derived fixtures add a known era or fixed shot chances.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/OutcomeBranches.h"
#include "BranchFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

// The home centre (slot 5, position 5) has the ball against the visitors.
class OutcomeBranch : public BranchFixture {
 public:
  // Also called by hand between cases, so it has to leave a complete fresh state. The result code
  // is emptied so that a code found afterwards was written by the branch under test.
  void SetUp() override {
    BranchFixture::SetUp();
    game().ResultCode.clear();
  }
  PlayerRecord& handler() { return player(kOffense, 5); }
};

// ---- fouls ----

TEST_F(OutcomeBranch, AFoulIsAShootingFoulOrFreeThrowsByTheTeamFouls) {
  struct Case {
    const char* name;
    std::function<void(OutcomeBranch&)> set;
    int r;  // the shooting-foul draw
    const char* result;
  };
  // TeamFouls holds the count before this foul, so 4 stands for the fifth foul and 6 for the
  // seventh. The draws come in pairs around an edge: 720 is still a shooting foul and 721 is not.
  const Case cases[] = {
      {"a two within the chance", [](OutcomeBranch&) {}, 720, "MF"},
      {"a two beyond it", [](OutcomeBranch&) {}, 721, "F0"},
      {"the fifth team foul", [](OutcomeBranch& t) { t.game().Side(kDefense).TeamFouls = 4; }, 721, "F1-1"},
      {"the seventh", [](OutcomeBranch& t) { t.game().Side(kDefense).TeamFouls = 6; }, 721, "F2"},
      {"the third in overtime",
       [](OutcomeBranch& t) {
         // Two earlier fouls are enough in period 5 for the code that takes four in the case
         // above.
         t.game().Side(kDefense).TeamFouls = 2;
         t.game().Period = 5;
       },
       721, "F1-1"},
      {"one shot before the penalty", [](OutcomeBranch& t) { t.s->league.RulesRecord.OneShotPrePenalty = 1; }, 721,
       "F1"},
      {"a 1960 player in a college game",
       [](OutcomeBranch& t) {
         // The old season and the college team together lower the shooting-foul edge from 720 to
         // 582; the next case draws 583 to pin it.
         t.handler().SeasonYear = 1960;
         SideTeam(*t.s, kOffense).TeamType = "C";
       },
       582, "MF"},
      {"a 1960 player in a college game, beyond", [](OutcomeBranch& t) {
         t.handler().SeasonYear = 1960;
         SideTeam(*t.s, kOffense).TeamType = "C";
       },
       583, "F0"},
  };
  for (const Case& c : cases) {
    // Team fouls, the period, the season year and the rules are edited in place by the cases, so
    // without a fresh fixture one case would change the next.
    SetUp();
    handler().Stats[1] = StatLine{};  // no replay season to compare with
    c.set(*this);
    rng->N(c.r, 1000).N(100, 100);
    // A foul away from the shot takes six more draws to settle who was fouled. A shooting foul
    // skips them, and queuing them for MF would trip ExpectAllUsed.
    if (std::string(c.result) != "MF") rng->N(2, 15).N(1, 4).N(2, 18).U(0.5f).N(2, 10).N(2, 2);  // on the ball
    PersonalFoulResult(*s);
    EXPECT_EQ(game().ResultCode, c.result) << c.name;
    EXPECT_EQ(game().Play.FoulerSide, kDefense) << c.name;
    EXPECT_TRUE(Called("FindFouler")) << c.name;
    // The handler staying in slot 5 with OffBallFoul at 0 shows that the extra draws kept the foul
    // on the ball.
    EXPECT_EQ(game().Play.BallHandlerSlot, 5) << c.name;
    EXPECT_EQ(game().Play.OffBallFoul, 0) << c.name;
    rng->ExpectAllUsed();
  }
}

TEST_F(OutcomeBranch, ThreesLobsAndQuickFoulsDecideTheFoul) {
  struct Case {
    const char* name;
    std::function<void(OutcomeBranch&)> set;
    const char* result;
  };
  const Case cases[] = {
      {"a three, shooting",
       [](OutcomeBranch& t) {
         t.game().Play.ShotRange = "THREE";
         // A three puts a draw out of 3 in front. With a 1 the usual edge of 720 still decides;
         // with a 2, as in the next case, even a 1 in 1000 does not make it a shooting foul.
         t.rng->N(1, 3).N(720, 1000).N(100, 100);
       },
       "M3F"},
      {"a three, away from the shot",
       [](OutcomeBranch& t) {
         t.game().Play.ShotRange = "THREE";
         t.rng->N(2, 3).N(1, 1000).N(100, 100).N(2, 15).N(1, 4).N(2, 18).U(0.5f).N(2, 10).N(2, 2);
       },
       "F0"},
      {"the lob's receiver",
       [](OutcomeBranch& t) {
         // A draw of 1000 lies far beyond 720, yet the result is MF: the foul on a lob's receiver
         // does not depend on that draw.
         t.game().Play.LobReceiverPosition = 2;
         t.rng->N(1000, 1000).N(100, 100);
       },
       "MF"},
      {"a quick foul, once in a thousand",
       [](OutcomeBranch& t) {
         t.game().Side(kDefense).QuickFoulChoices = 1;
         // The quick-foul choice adds a third draw, out of 1000. Its top value turns what would
         // have been a shooting foul into a held ball.
         t.rng->N(1, 1000).N(100, 100).N(1000, 1000);
       },
       "HOLD BALL"},
      {"the defense told to foul",
       [](OutcomeBranch& t) {
         t.game().Play.DefenderCoverage = 6;
         // The 1 in 1000 alone would mean MF. Under this coverage a second draw of 99 in 100 makes
         // it a foul away from the shot, so the six on-ball draws follow.
         t.rng->N(1, 1000).N(99, 100).N(2, 15).N(1, 4).N(2, 18).U(0.5f).N(2, 10).N(2, 2);
       },
       "F0"},
  };
  for (const Case& c : cases) {
    SetUp();
    handler().Stats[1] = StatLine{};
    // Here the case queues its own draws as well, since their number differs from case to case.
    c.set(*this);
    PersonalFoulResult(*s);
    EXPECT_EQ(game().ResultCode, c.result) << c.name;
    rng->ExpectAllUsed();
  }
}

TEST_F(OutcomeBranch, ABringUpFoulGoesToTheGuardWithTheBackcourtRule) {
  RulesRecord& rules = s->league.RulesRecord;
  // The fifth team foul gives F1-1 in the first table. With these two rules on and the foul on a
  // fast break it becomes F3-2.
  rules.BackcourtTwoShots = 1;
  rules.ThreeToMakeTwoBackcourtPenalty = 1;
  game().PlayKind = "FASTBREAK";
  game().Side(kDefense).TeamFouls = 4;  // in the penalty with this foul
  handler().Stats[1] = StatLine{};
  rng->N(721, 1000).N(100, 100).U(0.5f).N(1, 10).N(2, 2).N(30, 30).N(2, 5).N(2, 50);
  PersonalFoulResult(*s);
  Game& g = game();
  EXPECT_EQ(g.ResultCode, "F3-2");
  EXPECT_EQ(g.Play.EarlyOffense, 1);
  // The fixture's handler is the man in slot 5. Position, slot and name must move to the guard
  // together, or later code would credit the foul shots to a mix of two players.
  EXPECT_EQ(g.Play.BallHandlerPosition, 1);
  EXPECT_EQ(g.Play.BallHandlerSlot, 1);
  EXPECT_EQ(g.Play.BallHandlerName, Trim(player(kOffense, 1).LastName));
  rng->ExpectAllUsed();
}

TEST_F(OutcomeBranch, ADoubleFoulNeverTakesTheBallHandler) {
  // Position 5 is the ball handler: drawn again.
  rng->N(5, 5).N(2, 2).N(2, 3).N(1, 5).N(2, 2).N(2, 3).N(2, 4);
  // The first round's 5 is refused and the second round's 1 is kept, which is why the offense's
  // entry is 1.
  DoubleFoulResult(*s);
  Game& g = game();
  EXPECT_EQ(g.ResultCode, "2XPF");
  // Sides count from 1 and this array from 0, hence the minus one.
  EXPECT_EQ(g.Play.DoubleFoulPlayers[kOffense - 1], 1);
  EXPECT_EQ(g.Play.DoubleFoulPlayers[kDefense - 1], 1);  // the man at the same position
  rng->ExpectAllUsed();

  // A draw that keeps finding the ball handler ends after its rounds with the first teammate.
  SetUp();
  // With the handler at position 4 the lowest draws land on him in every round. A redraw without a
  // limit would hang the test here.
  game().Play.BallHandlerSlot = 4;
  game().Play.BallHandlerPosition = 4;
  rng->ThenAlways(0.0f);  // position 1, then 2 + 1, then 3 + 1 = 4, every round
  DoubleFoulResult(*s);
  EXPECT_EQ(game().Play.DoubleFoulPlayers[kOffense - 1], 1);
  EXPECT_EQ(game().Play.DoubleFoulPlayers[kDefense - 1], 1);
}

// ---- turnovers ----

class TurnoverBranch : public OutcomeBranch {
 public:
  void SetUp() override {
    OutcomeBranch::SetUp();
    // An era of 8 steals in 16 turnovers a game, and defenders of too few minutes to count:
    // the era's share of steals, 62 after the first factor.
    EraSeasonRecord& era = s->league.ProEraTable.Season(2020);
    era.Steals = 8;
    era.Turnovers = 16;
    for (int slot = 1; slot <= 5; ++slot) player(kDefense, slot).Stats[0].Minutes = 20;
  }
  // The offensive-foul share of the ball handler stays 20 (no draw changes it).
  void OffensiveFoulDraws(int r, int charge) {
    // The last two draws matter: r out of 100 is an offensive foul up to 20, and charge out of 5
    // decides whether the play kind is kept. All six draws are taken even when the play ends as a
    // steal or a plain turnover, so each case queues them.
    rng->N(1, 3).N(1000, 1000).N(1, 3).U(0.9f).N(r, 100).N(charge, 5);
  }
};

TEST_F(TurnoverBranch, StealsByTheDefendersRateAndOffensiveFoulsByTheHandlersHabits) {
  struct Case {
    const char* name;
    std::function<void(TurnoverBranch&)> set;
    int steal, foul, charge;
    const char* result;
    const char* kind;
  };
  // A steal draw of 71 is the last that succeeds in the plain case. The charge cases use 100 there
  // to keep a steal from hiding the foul. GameClock counts tenths of a second, so 299 is just
  // inside the last 30 seconds, where even a foul draw of 1 brings no charge.
  const Case cases[] = {
      {"a steal within the chance", [](TurnoverBranch&) {}, 71, 21, 5, "ST", "INSIDE"},
      {"a plain turnover", [](TurnoverBranch&) {}, 72, 21, 5, "TO", "INSIDE"},
      {"a fast break", [](TurnoverBranch& t) {
         t.game().PlayKind = "FASTBREAK";
         t.game().Play.FastbreakDefenders = 1;
       },
       12, 21, 5, "ST", "FASTBREAK"},
      {"a fast break with nobody back", [](TurnoverBranch& t) {
         t.game().PlayKind = "FASTBREAK";
         // The same 12 that is a steal with one defender back is a plain turnover with none, as
         // there is nobody to take the ball.
         t.game().Play.FastbreakDefenders = 0;
       },
       12, 21, 5, "TO", "FASTBREAK"},
      {"a gambling defense", [](TurnoverBranch& t) { t.game().Side(kDefense).QuickFoulChoices = 1; }, 100, 21, 5, "ST",
       "INSIDE"},
      {"a charge on a three", [](TurnoverBranch& t) {
         t.game().PlayKind = "THREE";
         // A charge draw of 4 changes the kind to DRIVE and asks for three more draws. The next
         // case draws 5, keeps THREE and needs none of them.
         t.rng->N(2, 5).N(1, 4).N(2, 10);
       },
       100, 20, 4, "OF", "DRIVE"},
      {"a charge, the kind kept one time in five", [](TurnoverBranch& t) { t.game().PlayKind = "THREE"; }, 100, 20, 5,
       "OF", "THREE"},
      {"no charge in the last 30 seconds", [](TurnoverBranch& t) { t.game().GameClock = 299; }, 100, 1, 5, "TO",
       "INSIDE"},
  };
  for (const Case& c : cases) {
    SetUp();
    rng->N(1, 5).N(c.steal, 100);
    OffensiveFoulDraws(c.foul, c.charge);
    // The off-ball draws of a charge come after the charge draw.
    c.set(*this);
    TurnoverResult(*s);
    EXPECT_EQ(game().ResultCode, c.result) << c.name;
    EXPECT_EQ(game().PlayKind, c.kind) << c.name;
    // The fouler is checked for an offensive foul alone: it is charged to the ball handler
    // himself, slot 5 of the offense.
    if (game().ResultCode == "OF") {
      EXPECT_EQ(game().Play.FoulerSide, kOffense) << c.name;
      EXPECT_EQ(game().Play.FoulerSlot, 5) << c.name;
    }
    rng->ExpectAllUsed();
  }
}

// ---- shots and blocks ----

class ShotBranch : public OutcomeBranch {
 public:
  void SetUp() override {
    OutcomeBranch::SetUp();
    EngineServices& sv = s->services;
    sv.FindCoverageFactors = [this](Session&) { calls.push_back("FindCoverageFactors"); };
    // The chance services return fixed numbers, so a difference in the result comes from
    // ShotResult's own adjustments and not from the rating formulas.
    sv.FindTwoPointChance = [this](Session& ss) { ss.game.Play.TwoPointChance = twoChance; };
    sv.FindThreePointChance = [this](Session& ss) { ss.game.Play.ThreePointChance = threeChance; };
  }
  // Read when the service is called, so a case can change it after SetUp. SetUp does not restore
  // it: a new value lasts for the rest of that test, and the case that sets 520 is therefore the
  // last in its table.
  int twoChance = 500;
  int threeChance = 400;
};

TEST_F(ShotBranch, MadeAndMissedShotsFromTheAdjustedChance) {
  // A shooter of 2020: both chances x 0.97 (485 and 388).
  struct Case {
    const char* range;
    std::vector<int> draws;  // after the late-clock and replay-form draws
    const char* result;
  };
  // The first draw settles the shot: 485 goes in and 486 misses. The last draw of a made shot
  // settles the foul: up to 7 in 100 on a two and up to 3 in 100 on a three.
  const Case cases[] = {
      {"TWO", {485, 1, 8}, "G"},     {"TWO", {485, 1, 7}, "GF"},   {"TWO", {486}, "M"},
      {"THREE", {388, 4}, "G3"},     {"THREE", {388, 3}, "G3F"},   {"THREE", {389}, "M3"},
  };
  for (const Case& c : cases) {
    SetUp();
    game().Play.ShotRange = c.range;
    // The top values of both draws leave the chance alone, so the 0.97 is the sole change.
    rng->N(20, 20).N(3, 3);
    const bool three = std::string(c.range) == "THREE";
    // A made two takes a draw out of 3 before the foul draw out of 100; a made three goes straight
    // to the foul draw.
    for (std::size_t i = 0; i < c.draws.size(); ++i)
      rng->N(c.draws[i], i == 0 ? 1000 : (i == 1 && !three ? 3 : 100));
    ShotResult(*s);
    EXPECT_EQ(game().ResultCode, c.result) << c.range << " " << c.draws[0];
    if (three) {
      EXPECT_EQ(game().Play.ThreePointChance, 388);
    } else {
      EXPECT_EQ(game().Play.TwoPointChance, 485);
    }
    EXPECT_EQ(Called("FindFouler"), game().ResultCode.ends_with("F"));
    // After a made basket with a foul the current side is the defense, otherwise it stays with the
    // offense.
    EXPECT_EQ(game().CurrentSide, game().ResultCode.ends_with("F") ? kDefense : kOffense);
    rng->ExpectAllUsed();
  }
  EXPECT_EQ(game().Calibration.ShotCalibrationCount, 1);  // counted for each shot (one per case here)
}

TEST_F(ShotBranch, TheClockTheLobAFamousDefenseAndTheDraftCeilingMoveTheChance) {
  struct Case {
    const char* name;
    std::function<void(ShotBranch&)> set;
    std::vector<int> draws;  // late clock, [lob], replay form
    int two;
  };
  // Compare with the plain 485: the late clock leaves 0.8 of it, 388, and the lob 0.9 of it, where
  // 436.5 becomes 436.
  const Case cases[] = {
      {"the last seconds", [](ShotBranch& t) { t.game().GameClock = 30; }, {11, 3}, 388},
      {"a lob to a poor finisher",
       [](ShotBranch& t) {
         t.game().Play.LobPassMade = 1;
         t.handler().InsideRating = 5;
       },
       {20, 2, 3},
       436},
      {"a stock defense of renown",
       [](ShotBranch& t) {
         TeamRecord& team = SideTeam(*t.s, kDefense);
         team.City = "Chicago";
         team.SeasonYear = 1995;
       },
       {20, 3},
       465},
      {"a draft league of one era",
       [](ShotBranch& t) {
         SideTeam(*t.s, 1).TeamType = "D";
         t.game().UniformEraLineups = 1;
         t.twoChance = 520;
         t.handler().SeasonYear = 2010;
         StatLine& real = t.handler().Stats[0];
         real.FieldGoalsMade = 410;
         real.FieldGoalsAttempted = 920;
         real.ThreesMade = 10;
         real.ThreesAttempted = 20;
       },
       {20, 3},
       513},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(*this);
    // The first draw is out of 20 and the last out of 3. A draw between them exists for a lob
    // alone and is out of 6.
    for (std::size_t i = 0; i < c.draws.size(); ++i)
      rng->N(c.draws[i], i == 0 ? 20 : (i + 1 == c.draws.size() ? 3 : 6));
    // The highest draw misses at each of these chances, so no foul draws need to be queued and the
    // chance can be read off afterwards.
    rng->N(1000, 1000);
    ShotResult(*s);
    EXPECT_EQ(game().Play.TwoPointChance, c.two) << c.name;
    EXPECT_EQ(game().ResultCode, "M") << c.name;
    rng->ExpectAllUsed();
  }

  // A draft team from that city and season is no stock defense.
  SetUp();
  SideTeam(*s, kDefense).City = "Chicago";
  SideTeam(*s, kDefense).SeasonYear = 1995;
  EXPECT_TRUE(IsHistoricalDefense(*s, kDefense));
  // City and season still match; DraftType is what turns the answer round.
  SideTeam(*s, kDefense).DraftType = "D";
  EXPECT_FALSE(IsHistoricalDefense(*s, kDefense));
}

TEST_F(ShotBranch, TheBlockOddsFollowTheEraAndTheShot) {
  // 85 attempts, 41 makes and 5 blocks a game: a block in round(44 / 6) = 7 misses.
  EraSeasonRecord& era = s->league.ProEraTable.Season(2020);
  era.Fga = 85;
  era.Fgm = 41;
  era.Blocks = 5;
  // From the base of 7 a three comes to 5 x 7 = 35 and an outside shot to 3 x 7 = 21. Larger odds
  // mean a rarer block.
  const std::pair<const char*, int> cases[] = {
      {"THREE", 35}, {"OUTSIDE", 21}, {"DRIVE", 6}, {"INSIDE", 6}, {"OFFREB", 7}};
  for (const auto& [kind, odds] : cases) {
    game().PlayKind = kind;
    // The loop does not call SetUp, so that the era above stays in place. The call list has to be
    // emptied by hand or FindBlocker from an earlier kind would still count.
    calls.clear();
    s->services.FindBlockedShot = [this](Session& ss) {
      calls.push_back("FindBlockedShot");
      // Blocks the shot for odds of 6 and 7 and not for 21 and 35, which lets one loop check that
      // a blocker is looked for after a block and not otherwise.
      ss.game.Play.ShotBlocked = ss.game.Play.BlockOdds < 10;
    };
    BlockDecision(*s);
    EXPECT_EQ(game().Play.BlockOdds, odds) << kind;
    EXPECT_EQ(Called("FindBlocker"), odds < 10) << kind;
  }
  // No centre on the court: 7.
  game().Side(kDefense).OnCourtLineups[5] = 0;
  game().PlayKind = "OFFREB";
  BlockDecision(*s);
  EXPECT_EQ(game().Play.BlockOdds, 7);
}

// ---- inbounds and the bring-up ----

TEST_F(OutcomeBranch, InboundAndMoveUpResults) {
  struct Case {
    const char* name;
    int spot;      // InboundSpot; 0 with the bring-up step
    int pressure;  // the defense's
    std::vector<int> draws;
    const char* result;
  };
  // The inbounder passes well (10) and only the defender at position 1 forces turnovers (10).
  const Case cases[] = {
      {"a clean inbound", 2, 0, {5, 2, 5, 2, 1}, "IN-EZ"},
      {"thrown out of bounds", 2, 0, {5, 2, 5, 1, 1, 2, 1}, "IN-OB"},
      {"five seconds", 2, 0, {5, 2, 5, 1, 1, 1, 2}, "IN-5"},
      {"stolen", 2, 0, {5, 1, 3, 1, 2, 2, 1}, "IN-ST"},
      {"a backcourt inbound against a trap", 4, 1, {}, "IN-EZ"},
      {"a backcourt inbound against pressure", 4, 4, {5, 2, 5, 1, 1, 2, 2}, "IN-OB"},
      {"moved up", 0, 0, {2}, "MOVE-UP"},
      {"lost on the way up", 0, 0, {1, 2}, "MOVE-UP-OB"},
      {"stolen on the way up", 0, 0, {1, 1}, "MOVE-UP-ST"},
  };
  // Ranges for the inbound draws by position; the cases list the values alone. The longest case
  // has seven draws, so an eighth would need a range here first.
  static constexpr int kInboundRanges[] = {10, 5, 10, 10, 10, 5, 5};
  // A spot above 0 sets up an inbound play and 0 the bring-up. One of the two steps is active at a
  // time, so both functions can run in each case.
  auto setUpPlay = [this](int spot, int pressure) {
    SetUp();
    Game& g = game();
    g.ResultCode = "G";  // what the draw gave before the rewrite
    g.InboundSpot = static_cast<std::int16_t>(spot);
    g.Play.InboundsPlay = spot != 0 ? 1 : 0;
    g.MoveUpFlags[1] = spot == 0 ? 1 : 0;
    g.Play.InboundPasserPosition = 3;
    g.Side(kDefense).DefensePressures = static_cast<std::int16_t>(pressure);
    player(kOffense, 3).PassingRating = 10;
    player(kOffense, 1).PassingRating = 10;
    for (int slot = 1; slot <= 5; ++slot) player(kDefense, slot).ForceTurnoverRating = slot == 1 ? 10 : 0;
  };
  for (const Case& c : cases) {
    setUpPlay(c.spot, c.pressure);
    if (c.spot != 0) {
      for (std::size_t i = 0; i < c.draws.size(); ++i) rng->N(c.draws[i], kInboundRanges[i]);
    } else {
      // In the plain bring-up a 1 in 300 loses the ball, and a draw out of 3 then tells a steal
      // (1) from a ball out of bounds (2).
      rng->N(c.draws[0], 300);
      if (c.draws.size() > 1) rng->N(c.draws[1], 3);
    }
    InboundResult(*s);
    MoveUpResult(*s);
    EXPECT_EQ(game().ResultCode, c.result) << c.name;
    rng->ExpectAllUsed();
  }

  // Against pressure the defender at the ball can take it on the way up.
  setUpPlay(0, 2);
  // The 2 in 300 would have moved the ball up safely in the table above. The seven pressure draws
  // before it have already lost the ball, so the draw out of 3 still follows.
  rng->N(2, 100).N(1, 2).N(2, 10).N(1, 50).N(1, 10).N(2, 50).N(2, 10).N(2, 300).N(1, 3);
  InboundResult(*s);
  MoveUpResult(*s);
  EXPECT_EQ(game().ResultCode, "MOVE-UP-ST");
  rng->ExpectAllUsed();

  // A live ball is no inbound play.
  SetUp();
  game().ResultCode = "G";
  // The flag is set by hand; InboundResult has to clear it and leave the code of the live play
  // untouched.
  game().Play.InboundsPlay = 1;
  InboundResult(*s);
  MoveUpResult(*s);
  EXPECT_EQ(game().ResultCode, "G");
  EXPECT_EQ(game().Play.InboundsPlay, 0);
}

// ---- free throws ----

TEST_F(OutcomeBranch, FreeThrowsFromTheShootersRateInTheGamesEra) {
  struct Case {
    const char* name;
    int attempts, made;
    std::function<void(OutcomeBranch&)> set;
    int chance;
  };
  // The chance is the highest draw out of 1000 that goes in: 80 of 100 gives 800. No attempts give
  // 500 instead of a division by zero, and nine of nine gives 700, not a certain 1000.
  const Case cases[] = {
      {"his rate in an era like his own", 100, 80, [](OutcomeBranch&) {}, 800},
      {"the average historical era", 100, 80, [](OutcomeBranch& t) { t.s->league.RulesRecord.GameEra = 1; }, 801},
      {"no attempts", 0, 0, [](OutcomeBranch&) {}, 500},
      {"nine of nine", 9, 9, [](OutcomeBranch&) {}, 700},
      {"alternate reality at its best", 100, 80,
       [](OutcomeBranch& t) {
         t.s->league.RulesRecord.AlternateReality = 1;
         t.handler().AlternateRealityFactors[0] = 20;
       },
       850},
      {"women against women", 100, 80,
       [](OutcomeBranch& t) {
         SideTeam(*t.s, 1).Sex = "W";
         SideTeam(*t.s, 2).Sex = "W";
       },
       824},
  };
  for (const Case& c : cases) {
    // Runs each case twice, at the chance and one above it, so the edge is pinned exactly: 800
    // goes in and 801 misses.
    for (const int extra : {0, 1}) {
      SetUp();
      Game& g = game();
      g.PlayKind = "SHOOT2";
      g.Play.EraSeason = 2020;
      EraSeasonRecord& era = s->league.ProEraTable.Season(2020);
      // 15 of 20 is 0.75, the same as both sides' era rate below, so the era adjustment cancels
      // out unless a case changes it.
      era.Fta = 20;
      era.Ftm = 15;
      for (int side = 1; side <= 2; ++side) g.Side(side).SideEraFreeThrowPct = 0.75;
      handler().Stats[0].FreeThrowsAttempted = static_cast<std::int16_t>(c.attempts);
      handler().Stats[0].FreeThrowsMade = static_cast<std::int16_t>(c.made);
      c.set(*this);
      rng->N(c.chance + extra, 1000);
      FreeThrowResult(*s);
      EXPECT_EQ(g.ResultCode, extra == 0 ? "FTG" : "FTM") << c.name;
      EXPECT_EQ(g.CurrentSlot, 5);
      rng->ExpectAllUsed();
    }
  }

  // A coach's intentional miss misses, after the draw.
  SetUp();
  game().PlayKind = "SHOOT1";
  game().IntentionalMissFT = 1;
  // A 1 would go in at each chance in the table, so the miss comes from the flag.
  rng->N(1, 1000);
  FreeThrowResult(*s);
  EXPECT_EQ(game().ResultCode, "FTM");

  // Any other play: nothing.
  SetUp();
  game().PlayKind = "INSIDE";
  game().ResultCode = "G";
  FreeThrowResult(*s);
  EXPECT_EQ(game().ResultCode, "G");
  // An idle call must not use up a number either, or the draws after it would shift.
  EXPECT_EQ(rng->Drawn(), 0);
}

}  // namespace
