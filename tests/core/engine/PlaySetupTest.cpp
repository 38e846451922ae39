#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "session/GameAccess.h"
#include "engine/PlaySetup.h"
#include "PlayFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

class PlaySetup : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Game& g = game();
    g.GameState = "DEFENSE";  // no extra pass unless a test asks for one
    g.Play.DefenderSlot = 5;
    for (int side = 1; side <= 2; ++side) g.Side(side).AvailablePlayerCounts = 12;
  }
};

TEST(OutcomeShares, EachShareIsRoundedFromOneTotal) {
  struct Case {
    int turnover, foul, shot;
    int t, f, s;
  };
  const Case cases[] = {
      {120, 30, 850, 120, 30, 850},
      {1, 1, 1, 333, 333, 333},  // sums to 999
      {1, 1, 4, 167, 167, 667},  // sums to 1001
      {0, 0, 0, 0, 0, 0},
      {-40, 0, 10, 0, 0, 1000},            // a negative weight counts as none
      {30000, 30000, 30000, 333, 333, 333},  // summed without wrapping
  };
  for (const Case& c : cases) {
    const OutcomeShares shares = NormalizeOutcomeWeights(c.turnover, c.foul, c.shot);
    EXPECT_EQ(shares.turnover, c.t) << c.turnover << "/" << c.foul << "/" << c.shot;
    EXPECT_EQ(shares.foul, c.f) << c.turnover << "/" << c.foul << "/" << c.shot;
    EXPECT_EQ(shares.shot, c.s) << c.turnover << "/" << c.foul << "/" << c.shot;
  }
}

TEST_F(PlaySetup, OpensTheEventRowAndTurnsTheWeightsIntoShares) {
  player(2, 5).LastName = "Quillbyworthingt";  // 16 characters: the row keeps 12
  rng->N(2, 2).N(1, 20);  // no forced three
  SetUpPlay(*s);
  const Game& g = game();
  ASSERT_EQ(g.GameEventCount, 1);
  const GameEventRecord& row = g.GameEventLog[1];
  EXPECT_EQ(row.ClockText, "3:20.0");
  EXPECT_EQ(row.PlayKind, "inside");
  EXPECT_EQ(row.TeamAbbreviation, SideTeam(*s, 2).Abbreviation);
  EXPECT_EQ(row.PlayerName, "Quillbywort" + std::string("h"));
  EXPECT_EQ(g.Play.BallHandlerName, "Quillbyworthingt");
  EXPECT_EQ(g.Play.TurnoverWeight, 100);
  EXPECT_EQ(g.Play.FoulWeight, 100);
  EXPECT_EQ(g.Play.ShotWeight, 800);
  EXPECT_EQ(g.Play.DefenderCoverage, 3);
  EXPECT_EQ(g.CurrentSide, 2);
  EXPECT_EQ(g.CurrentSlot, 5);
  rng->ExpectAllUsed();
}

TEST_F(PlaySetup, AFullEventLogGrows) {
  game().GameEventCount = kGameEventRows;
  game().GameEventLog[kGameEventRows].EventCode = "OLD";
  rng->N(2, 2).N(1, 20);
  SetUpPlay(*s);
  EXPECT_EQ(game().GameEventCount, kGameEventRows + 1);
  EXPECT_EQ(game().GameEventLog[kGameEventRows].EventCode, "OLD");
  ASSERT_EQ(game().GameEventLog.size(), static_cast<std::size_t>(kGameEventRows + 2));
  EXPECT_EQ(game().GameEventLog[kGameEventRows + 1].PlayKind, "inside");
}

// The row's kind is the play's code lowered to its own length, whatever longer code the play's
// kind held before it.
TEST_F(PlaySetup, TheEventRowsKindIsTheCodeLowered) {
  const std::pair<const char*, const char*> cases[] = {
      {"SHOOT1", "shoot1"}, {"SHOOT3-2", "shoot3-2"}, {"SHOOT2", "shoot2"}};
  for (const auto& [kind, lowered] : cases) {
    game().PlayKind = "OFFENSE-BASKET-INTERFERENCE";
    game().PlayKind = kind;
    SetUpPlay(*s);
    EXPECT_EQ(game().GameEventLog[static_cast<std::size_t>(game().GameEventCount)].PlayKind, lowered) << kind;
  }
}

TEST_F(PlaySetup, FreeThrowPlaysKeepTheirWeights) {
  Game& g = game();
  g.PlayKind = "SHOOT2-1";
  g.Play.TurnoverWeight = 7;
  g.Play.FoulWeight = 8;
  g.Play.ShotWeight = 9;
  g.Play.BallHandlerPosition = 1;  // a centre at the point
  SetUpPlay(*s);
  EXPECT_EQ(g.GameEventCount, 1);
  EXPECT_EQ(g.GameEventLog[1].PlayKind, "shoot2-1");
  EXPECT_EQ(g.Side(2).OutOfPositionFlags, 1);
  EXPECT_EQ(g.Play.TurnoverWeight, 7);
  EXPECT_EQ(g.Play.FoulWeight, 8);
  EXPECT_EQ(g.Play.ShotWeight, 9);
  EXPECT_FALSE(Called("FindShotWeight"));
  rng->ExpectAllUsed();
}

// A free throw's row keeps the handler's surname as the row was opened, cut to the field,
// while the play itself calls him as the ten on the court tell him apart.
TEST_F(PlaySetup, AFreeThrowsRowKeepsTheHandlersSurname) {
  struct Case {
    const char* what;
    const char* teammate;  // the last name of another of the five
    const char* row;
    const char* play;
  };
  const Case cases[] = {
      {"his own surname", "Other", "Quillbyworth", "Quillbyworthingt"},
      {"a surname shared on the court", "Quillbyworthingt", "Quillbyworth", "Q. Quillby"},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.PlayKind = "SHOOT2";
    player(2, 5).LastName = "Quillbyworthingt   ";  // padded as stored; the row keeps 12
    player(2, 5).ShortName = "Q. Quillby";
    player(2, OnCourt(*s, 2, 1)).LastName = c.teammate;
    g.Play.BallHandlerName = "Previous";
    SetUpPlay(*s);
    EXPECT_EQ(g.GameEventLog[1].PlayerName, c.row) << c.what;
    EXPECT_EQ(g.Play.BallHandlerName, c.play) << c.what;
  }
}

// The row is stamped at the end of the set-up with the kind, team and ball handler as they
// stand then, whichever of them the set-up's weights changed on the way.
TEST_F(PlaySetup, TheEventRowEndsWithTheKindTeamAndHandlerOfTheSetUp) {
  struct Case {
    const char* what;
    std::function<void(Session&)> change;
    const char* kind;
    int team;  // the side whose abbreviation the row holds
    const char* name;
  };
  const Case cases[] = {
      {"nothing changes", [](Session&) {}, "inside", 2, "Fifth"},
      {"another kind", [](Session& x) { x.game.PlayKind = "DRIVE"; }, "drive", 2, "Fifth"},
      {"the other side", [](Session& x) { x.game.OffenseSide = 1; }, "inside", 1, "Fifth"},
      {"another handler", [](Session& x) { x.game.Play.BallHandlerName = "Second"; }, "inside", 2, "Second"},
  };
  for (const Case& c : cases) {
    SetUp();
    player(2, 5).LastName = "Fifth";
    SideTeam(*s, 1).Abbreviation = "VIS";
    SideTeam(*s, 2).Abbreviation = "HOM";
    s->services.FindShotWeight = c.change;
    rng->N(2, 2).N(1, 20);  // no forced three
    SetUpPlay(*s);
    const GameEventRecord& row = game().GameEventLog[1];
    EXPECT_EQ(row.PlayKind, c.kind) << c.what;
    EXPECT_EQ(row.TeamAbbreviation, c.team == 1 ? "VIS" : "HOM") << c.what;
    EXPECT_EQ(row.PlayerName, c.name) << c.what;
  }
}

// The row's clock is the clock service's text cut to the field's width; none without one.
TEST_F(PlaySetup, TheEventRowsClockIsTheServicesTextCutToItsWidth) {
  struct Case {
    const char* service;  // nullptr: no clock service
    const char* clock;
  };
  const Case cases[] = {{"3:20.0", "3:20.0"}, {"12:34.5678", "12:34."}, {":07", ":07"}, {"", ""}, {nullptr, ""}};
  for (const Case& c : cases) {
    SetUp();
    if (c.service) s->services.FormatGameClock = [text = std::string(c.service)](const Session&) { return text; };
    else s->services.FormatGameClock = nullptr;
    rng->N(2, 2).N(1, 20);  // no forced three
    SetUpPlay(*s);
    EXPECT_EQ(game().GameEventLog[1].ClockText, c.clock) << (c.service ? c.service : "no service");
  }
}

TEST_F(PlaySetup, OutOfPositionFlags) {
  struct Case {
    int at, primary, secondary, spot, flag;
  };
  const Case cases[] = {
      {1, 4, 5, 0, 1}, {4, 4, 5, 0, 0}, {1, 4, 2, 0, 0}, {1, 5, 5, 3, 0},
      {5, 1, 2, 0, 1}, {5, 1, 2, 3, 0}, {3, 5, 5, 5, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    game().PlayKind = "SHOOT1";  // the flag is set also on a free throw
    game().Side(1).OutOfPositionFlags = 1;
    PlayerRecord& p = player(2, 5);
    p.PrimaryPosition = static_cast<std::uint8_t>(c.primary);
    p.SecondaryPosition = static_cast<std::uint8_t>(c.secondary);
    p.SpotPosition = static_cast<std::uint8_t>(c.spot);
    game().Play.BallHandlerPosition = static_cast<std::uint8_t>(c.at);
    SetUpPlay(*s);
    EXPECT_EQ(game().Side(2).OutOfPositionFlags, c.flag) << c.at << " " << c.primary << c.secondary << c.spot;
    EXPECT_EQ(game().Side(1).OutOfPositionFlags, 0);
  }
}

TEST_F(PlaySetup, ALastSecondShotIsAHeaveWithTheWholeShare) {
  Game& g = game();
  g.GameClock = 15;
  rng->N(1, 2).N(1, 20);  // forced three: 15 < 20 + 1
  SetUpPlay(*s);
  EXPECT_EQ(g.PlayKind, "THREE");
  EXPECT_EQ(g.Play.ShotRange, "THREE");
  EXPECT_EQ(g.Play.HalfcourtHeave, 1);
  EXPECT_EQ(g.Play.TurnoverWeight, 0);
  EXPECT_EQ(g.Play.FoulWeight, 0);
  EXPECT_EQ(g.Play.ShotWeight, 1000);
  EXPECT_EQ(g.GameEventLog[1].PlayKind, "three");  // restamped
  rng->ExpectAllUsed();
}

// The heave's draws count up to the last clock their highest values reach and no further: a
// called three heaves below two seconds, any play is forced into one below four.
TEST_F(PlaySetup, AHeaveComesUpToTheLastClockItsDrawsReach) {
  struct Case {
    const char* kind;
    int clock;
    bool heave;
  };
  const Case cases[] = {{"INSIDE", 39, true}, {"INSIDE", 40, false}, {"THREE", 19, true}, {"THREE", 20, false}};
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.PlayKind = c.kind;
    g.GameClock = static_cast<std::int16_t>(c.clock);
    const bool called = g.PlayKind == "THREE";
    if (called) rng->N(1, 2).N(10, 10);    // a called three: heaves below 10 + 10
    rng->N(called ? 2 : 1, 2).N(20, 20);  // the forced three below 20 + 20, for any other play
    SetUpPlay(*s);
    EXPECT_EQ(g.Play.HalfcourtHeave, c.heave ? 1 : 0) << c.kind << " " << c.clock;
    EXPECT_EQ(g.PlayKind, c.heave || called ? "THREE" : c.kind) << c.kind << " " << c.clock;
    rng->ExpectAllUsed();
  }
}

TEST_F(PlaySetup, ALeadingOffenseInTheLastPeriodShootsAThreeButNoHeave) {
  Game& g = game();
  g.GameClock = 15;
  g.Period = 4;
  g.Side(2).GameScores = 90;
  g.Side(1).GameScores = 88;
  rng->N(1, 2).N(20, 20);
  SetUpPlay(*s);
  EXPECT_EQ(g.PlayKind, "THREE");
  EXPECT_EQ(g.Play.HalfcourtHeave, 0);
  // Its normal weights, without the foul share under seven seconds: 100 / 0 / 800.
  EXPECT_EQ(g.Play.TurnoverWeight, 111);
  EXPECT_EQ(g.Play.FoulWeight, 0);
  EXPECT_EQ(g.Play.ShotWeight, 889);
  rng->ExpectAllUsed();
}

TEST_F(PlaySetup, ACalledThreeLateIsAHeaveHalfTheTime) {
  Game& g = game();
  g.PlayKind = "THREE";
  g.GameClock = 12;
  rng->N(1, 2).N(5, 10);  // 12 < 10 + 5: heave
  rng->N(2, 2).N(1, 20);  // no forced three
  SetUpPlay(*s);
  EXPECT_EQ(g.Play.HalfcourtHeave, 1);
  EXPECT_EQ(g.Play.ShotWeight, 1000);
  rng->ExpectAllUsed();
}

TEST_F(PlaySetup, AHeightMismatchAgainstAManDefense) {
  for (int zone : {0, 1}) {
    SetUp();
    Game& g = game();
    g.Side(1).DefenseTypes = static_cast<std::int16_t>(zone);
    g.Player(2, 5).PlayerHeights = 82;
    g.Player(1, 5).PlayerHeights = 79;
    rng->N(2, 2).N(1, 20);
    SetUpPlay(*s);
    if (zone == 0) {
      // 896 / 109 / 85 of a total of 1090
      EXPECT_EQ(g.Play.MismatchEdge, 3);
      EXPECT_EQ(g.Play.ShotWeight, 822);
      EXPECT_EQ(g.Play.FoulWeight, 100);
      EXPECT_EQ(g.Play.TurnoverWeight, 78);
    } else {
      EXPECT_EQ(g.Play.MismatchEdge, 0);
      EXPECT_EQ(g.Play.ShotWeight, 800);
    }
  }
}

// A shot is covered as the defense covers the handler on its kind: a drive as an outside shot,
// any other play normally.
TEST_F(PlaySetup, TheShootersCoverageIsTheOneOfHisKindOfShot) {
  struct Case {
    const char* kind;
    int coverage;
  };
  const Case cases[] = {{"INSIDE", 1},    {"OUTSIDE", 2}, {"DRIVE", 2},     {"THREE", 4},
                        {"FASTBREAK", 3}, {"OFFREB", 3},  {"HOLD BALL", 3}, {"BURN", 3}};
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.PlayKind = c.kind;
    GamePlayer& handler = g.Player(2, 5);
    handler.InsideCoverages = 1;
    handler.OutsideCoverages = 2;
    handler.ThreeCoverages = 4;
    if (g.PlayKind == "THREE") rng->N(2, 2).N(1, 10);  // no heave
    rng->N(2, 2).N(1, 20);                              // no forced three
    SetUpPlay(*s);
    EXPECT_EQ(g.Play.DefenderCoverage, c.coverage) << c.kind;
    rng->ExpectAllUsed();
  }
}

// A post-up forced into a last-second three is a three: the height edge of the post-up is gone.
TEST_F(PlaySetup, AForcedThreeLeavesNoPostUpEdge) {
  Game& g = game();
  g.Player(2, 5).PlayerHeights = 82;
  g.Player(1, 5).PlayerHeights = 79;
  g.GameClock = 15;
  rng->N(1, 2).N(1, 20);  // forced three: 15 < 20 + 1
  SetUpPlay(*s);
  EXPECT_EQ(g.PlayKind, "THREE");
  EXPECT_EQ(g.Play.MismatchEdge, 0);
  rng->ExpectAllUsed();
}

TEST_F(PlaySetup, NoFoulShareUnderSevenSeconds) {
  game().GameClock = 69;
  rng->N(2, 2).N(1, 20);
  SetUpPlay(*s);
  EXPECT_EQ(game().Play.FoulWeight, 0);
  EXPECT_EQ(game().Play.TurnoverWeight, 111);
}

TEST_F(PlaySetup, TheDefensesFoulChoicesCoverTheShooter) {
  player(2, 5).Stats[0].FreeThrowsMade = 50;
  player(2, 5).Stats[0].FreeThrowsAttempted = 100;  // 0.495: a poor shooter
  struct Case {
    int choice, poorShooterSlot, stealFoul;
    std::vector<int> draws;  // RandomNumber results in order (after the uniform for choice 2)
    int coverage;
  };
  const Case cases[] = {
      {1, 0, 0, {}, 6},
      {2, 0, 0, {80}, 6},
      {2, 0, 0, {81}, 3},
      {3, 5, 0, {80}, 6},
      {3, 4, 0, {1}, 3},
      {0, 0, 1, {2, 1}, 6},
      {0, 0, 1, {2, 2}, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    player(2, 5).Stats[0].FreeThrowsMade = 50;
    player(2, 5).Stats[0].FreeThrowsAttempted = 100;
    Game& g = game();
    g.Side(1).QuickFoulChoices = static_cast<std::int16_t>(c.choice);
    g.Side(1).StealFoulFlags = static_cast<std::int16_t>(c.stealFoul);
    g.PoorShooterSlot = static_cast<std::int16_t>(c.poorShooterSlot);
    if (c.choice == 2) rng->U(0.0f);
    for (int d : c.draws) rng->N(d);
    rng->N(2, 2).N(1, 20);
    SetUpPlay(*s);
    EXPECT_EQ(g.Play.DefenderCoverage, c.coverage) << c.choice << " " << c.stealFoul;
    rng->ExpectAllUsed();
  }
}

TEST_F(PlaySetup, AnExtraPassMovesTheBallToANewShooter) {
  Game& g = game();
  g.GameState = "OFFENSE";
  g.Play.CalledShotFlag = 1;
  player(2, 5).PassingRating = 6;
  g.Player(2, 3).ShotKinds = 3;
  s->services.FindShooter = [this](Session& ss) {
    calls.push_back("FindShooter");
    ss.game.Play.BallHandlerSlot = 3;
  };
  rng->N(55, 100).N(5, 10).N(9, 10);  // wanted: 55 <= 20 + 35 and 6 > 5
  rng->N(2, 1000);                     // the search goes on to the pick
  rng->N(2, 2).N(1, 10);               // a three, but no heave
  rng->N(2, 2).N(1, 20);               // no forced three
  SetUpPlay(*s);
  EXPECT_EQ(g.Play.ExtraPassMade, 1);
  EXPECT_EQ(g.Play.ExtraPassSlot, 5);
  EXPECT_EQ(g.Play.CalledShotFlag, 0);
  EXPECT_EQ(g.Play.BallHandlerSlot, 3);
  EXPECT_EQ(g.PlayKind, "THREE");
  EXPECT_EQ(g.Play.ShotRange, "THREE");
  EXPECT_EQ(g.Play.BallHandlerName, player(2, 3).LastName);
  EXPECT_EQ(g.GameEventLog[1].PlayKind, "three");
  EXPECT_EQ(g.GameEventLog[1].PlayerName, player(2, 3).LastName);
  rng->ExpectAllUsed();
}

TEST_F(PlaySetup, AShooterSearchThatFindsNobodyEndsWithTheFirstTeammate) {
  Game& g = game();
  g.GameState = "OFFENSE";
  player(2, 5).PassingRating = 6;
  s->services.FindShooter = [](Session& ss) { ss.game.Play.BallHandlerSlot = 5; };  // always the passer
  rng->N(1, 100).N(1, 10).N(9, 10);
  rng->ThenAlways(0.5f);  // the 1-in-1,000 end never comes
  SetUpPlay(*s);
  EXPECT_EQ(g.Play.ExtraPassMade, 1);
  EXPECT_EQ(g.Play.BallHandlerSlot, 1);
}

TEST_F(PlaySetup, AnAnyShooterDefensePreventsTheExtraPass) {
  Game& g = game();
  g.GameState = "OFFENSE";
  g.Side(1).QuickFoulChoices = 1;
  g.Play.ExtraPassCalled = 1;
  player(2, 5).PassingRating = 9;
  rng->N(1, 100).N(1, 10).N(9, 10);  // wanted, and called for
  rng->N(2, 2).N(1, 20);
  SetUpPlay(*s);
  EXPECT_EQ(g.Play.ExtraPassMade, 0);
  EXPECT_EQ(g.Play.BallHandlerSlot, 5);
  EXPECT_EQ(g.Play.DefenderCoverage, 6);
  rng->ExpectAllUsed();
}

}  // namespace
