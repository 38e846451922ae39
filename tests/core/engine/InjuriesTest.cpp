#include "engine/Injuries.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "data/Schedule.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// The home team (side 2) has the ball; its twelve players are active. The candidate is slot 2
// (position 2): durability 5, 40 real games of an era season of 72, 40 of his team's 41 games
// in the replay, so he owes 31 games (72 - 40 missed in reality, 1 in the replay) and has
// played 1.76 times his real share.
class InjuryTest : public ::testing::Test {
 public:
  void SetUp() override {
    s = MakeTestGame();
    auto scripted = std::make_unique<ScriptedRandom>();
    rng = scripted.get();
    s->random = std::move(scripted);
    s->game.OffenseSide = 2;
    s->game.DefenseSide = 1;
    s->game.Side(2).AvailablePlayerCounts = 12;
    s->league.Phrases.MonthNames[6] = "February";
    PlayerRecord& p = Candidate();
    p.DurabilityRating = 5;
    p.AvailableStartMonth = 1;
    p.AvailableEndMonth = 12;
    p.Stats[0].Games = 40;
    p.Stats[0].Minutes = 1000;
    p.Stats[1].Games = 40;
    s->game.Player(2, 2).PlayingTimes = 3000;
  }
  PlayerRecord& Candidate() { return SidePlayer(*s, 2, 2); }

  void GateDraws() { rng->N(1, 3).N(2, 2).N(100, 100).N(1, 3).N(100, 100).N(100, 100); }
  void VictimDraws() {
    rng->N(2, 5).N(9, 10).N(2, 2).N(1, 9).N(1, 2);  // position 2, kept
    rng->N(1, 3).U(0.5f).N(10, 10).N(5, 5).N(10, 10).N(7, 7).U(0.5f).N(10, 10).N(3, 3).U(0.5f);
    rng->N(3, 3).N(10, 10).N(7, 7).N(10, 10);
  }
  void GamesOutDraws() { rng->U(0.5f).U(0.5f).N(5, 5).U(0.5f).N(1, 4); }

  std::unique_ptr<Session> s;
  ScriptedRandom* rng = nullptr;
};

TEST_F(InjuryTest, APlayerAheadOfHisRealSeasonIsHurtForAsLongAsHisDurabilityAllows) {
  GateDraws();
  VictimDraws();
  GamesOutDraws();
  rng->N(2, 5).N(2, 3).N(15, 15);               // date certain
  rng->N(7, 32).N(2, 3).N(2, 20).N(20, 20);     // injury 7
  CheckForInjury(*s);
  rng->ExpectAllUsed();

  const Game& g = s->game;
  const std::string name = Trim(Candidate().LastName);
  EXPECT_TRUE(g.Play.InjuryOnPlay);
  EXPECT_EQ(g.Play.InjuredPlayerSide, 2);
  EXPECT_EQ(g.Play.InjuredPlayerSlot, 2);
  EXPECT_EQ(g.Play.InjuryGamesOut, 30);  // 2.2 x 31 games, cut to 30 at durability 5
  EXPECT_EQ(g.Play.InjuryType, 7);
  EXPECT_EQ(Candidate().InjuryType, 7);
  EXPECT_EQ(Candidate().InjuryReturnMonth, 6);  // 30 games after day 15 of month 5
  EXPECT_EQ(Candidate().InjuryReturnDay, 15);
  EXPECT_EQ(Candidate().InjuryReturnUncertain, 0);
  EXPECT_EQ(Candidate().InjuryCount, 1);
  EXPECT_EQ(g.MessageText, name);
  EXPECT_EQ(g.InjuryNotes, name + "-February 15 (stinger), ");
  EXPECT_EQ(g.InjuryDuration, "out until February 15 ");
  EXPECT_EQ(OnCourt(*s, 2, 2), 0);
  EXPECT_EQ(InactiveFlag(*s, 2, 2), 1);
}

TEST_F(InjuryTest, AChampionshipGameInjuryIsForThisGameOnly) {
  s->league.ScheduleTable.resize(3);
  s->league.ScheduleTable[2].GameType = "C";
  s->league.ScheduleIndex = 2;
  GateDraws();
  VictimDraws();
  GamesOutDraws();
  CheckForInjury(*s);
  rng->ExpectAllUsed();
  const std::string name = Trim(Candidate().LastName);
  EXPECT_TRUE(s->game.Play.InjuryOnPlay);
  EXPECT_EQ(s->game.Play.InjuryGamesOut, 0);
  EXPECT_EQ(s->game.InjuryNotes, name + "-game , ");
  EXPECT_EQ(s->game.InjuryDuration, "game injury ");
  EXPECT_EQ(InactiveFlag(*s, 2, 2), 1);
}

TEST_F(InjuryTest, NoInjury) {
  struct Case {
    const char* what;
    std::function<void(InjuryTest&)> set;
  };
  const Case cases[] = {
      {"four of twelve already out",
       [](InjuryTest& t) {
         for (int slot = 6; slot <= 9; ++slot) SidePlayer(*t.s, 2, slot).InjuryReturnMonth = 7;
         t.rng->N(1, 3).N(2, 2).N(99, 100);
       }},
      {"a college team three times in ten",
       [](InjuryTest& t) {
         t.s->league.TeamTable[2].TeamType = "C";
         t.rng->N(1, 3).N(2, 2).N(100, 100).N(1, 3).N(30, 100).N(100, 100);
       }},
      {"the ball handler",
       [](InjuryTest& t) {
         t.s->game.Play.BallHandlerSlot = 2;
         t.GateDraws();
         t.rng->N(2, 5).N(9, 10).N(2, 2).N(1, 9).N(1, 2);
       }},
      {"a player who has not played",
       [](InjuryTest& t) {
         t.s->game.Player(2, 2).PlayingTimes = 0;
         t.GateDraws();
         t.rng->N(2, 5).N(9, 10).N(2, 2).N(1, 9).N(1, 2);
       }},
      {"an iron man nine times in ten",
       [](InjuryTest& t) {
         t.Candidate().Stats[0].Games = 72;  // every game of his real season
         t.Candidate().Stats[1].Games = 41;  // and every one of the replay: he owes none
         t.GateDraws();
         t.rng->N(2, 5).N(9, 10).N(2, 2).N(1, 9).N(1, 2);
         t.rng->N(1, 3).U(0.5f).N(10, 10).N(5, 5).N(10, 10).N(7, 7).U(0.5f).N(10, 10).N(3, 3).U(0.1f);
         t.rng->N(3, 3).N(10, 10).N(1, 7).N(10, 10);  // owes none: hurt the one time in ten
         t.rng->N(2, 10);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(*this);
    CheckForInjury(*s);
    rng->ExpectAllUsed();
    EXPECT_FALSE(s->game.Play.InjuryOnPlay) << c.what;
    EXPECT_EQ(InactiveFlag(*s, 2, 2), 0) << c.what;
    EXPECT_EQ(OnCourt(*s, 2, 2), 2) << c.what;
    EXPECT_TRUE(s->game.InjuryNotes.empty()) << c.what;
  }
}

TEST_F(InjuryTest, ASearchThatPassesEveryoneOverEndsWithoutAnInjury) {
  for (int slot = 1; slot <= 5; ++slot) SidePlayer(*s, 2, slot).DurabilityRating = 9;
  rng->ThenAlways(0.0f);  // every candidate is sturdy enough to be passed over again
  CheckForInjury(*s);
  EXPECT_FALSE(s->game.Play.InjuryOnPlay);
  EXPECT_EQ(rng->Drawn(), 6 + 7 * 100);  // the gates, then 100 rounds of seven draws
  for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(InactiveFlag(*s, 2, slot), 0);
}

}  // namespace
}  // namespace zo::test
