/*
 * Checks the pop-up for a player's milestone in points, rebounds or assists, and the running count
 * of makes and misses. The fixture builds a game with side 2 on offense and slot 4 handling the
 * ball; a case then fills a player's game line, sets the play's result or roles, calls one routine
 * and reads back the pop-up or streak. The points routine works on a line that lacks the current
 * basket, while rebounds and assists are already counted in theirs. Cases run SetUp again, since a
 * pop-up already on the play would block the next.
 */
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "engine/StarPlays.h"
#include "support/TestGame.h"

using namespace zo;
using namespace zo::test;

namespace {

class StarPlays : public ::testing::Test {
 protected:
  // Also called between cases, where it replaces the whole session: references into the old one,
  // such as a StatLine, must not be used afterwards.
  void SetUp() override {
    s = MakeTestGame();
    s->game.OffenseSide = 2;
    s->game.DefenseSide = 1;
    s->game.Play.BallHandlerSlot = 4;
  }
  StatLine& GameLine(int side, int slot) { return s->Rosters[static_cast<std::size_t>(side)][slot].Stats[2]; }
  // A game line of `points` from field goals (two-pointers, one more made three when odd).
  void Points(int side, int slot, int points) {
    StatLine& line = GameLine(side, slot);
    line.FieldGoalsMade = static_cast<std::int16_t>(points / 2);
    line.FieldGoalsAttempted = static_cast<std::int16_t>(points / 2 + 3);
    line.ThreesMade = static_cast<std::int16_t>(points % 2);
    line.ThreesAttempted = static_cast<std::int16_t>(points % 2);
  }
  std::unique_ptr<Session> s;
};

TEST_F(StarPlays, APointsMilestoneShowsTheScorersGame) {
  StatLine& line = GameLine(2, 4);
  line.FieldGoalsMade = 11;
  line.FieldGoalsAttempted = 20;
  line.ThreesMade = 2;
  line.ThreesAttempted = 5;
  line.FreeThrowsMade = 4;
  line.FreeThrowsAttempted = 4;
  line.Assists = 11;
  line.Rebounds = 4;
  // The line holds 28 points (2 x 11 + 2 + 4). The two-pointer is added by the routine, hence 30
  // points and 12-21 in the text.
  s->game.ResultCode = "G";
  BuildPlayerGameLine(*s);
  EXPECT_EQ(s->game.Play.StarPlayer, (std::array<std::int16_t, 2>{4, 2}));
  EXPECT_EQ(s->game.Play.StarPlayerText, "30 Points, 11 Assists\rFG: 12-21  3PT: 2-5  FT: 4-4");

  struct Case {
    int before;
    const char* result;
    int firstHalf;
    const char* text;  // "" when no milestone is passed
  };
  // The basket itself must cross the mark: 29 + 3 passes 30, but a player already at 30 gets
  // nothing. Reaching 20 shows only with the first-half flag set. Shooting parts without attempts
  // are left out.
  const Case cases[] = {
      {29, "G3", 0, "32 Points\rFG: 15-18  3PT: 2-2"},
      {30, "G3", 0, ""},
      {19, "G", 1, "21 Points\rFG: 10-13  3PT: 1-1"},
      {18, "G", 0, ""},
      {108, "GF", 0, "110 Points\rFG: 55-58"},
  };
  for (const Case& c : cases) {
    SetUp();
    Points(2, 4, c.before);
    s->game.ResultCode = c.result;
    s->game.Play.FirstHalfPlay = static_cast<std::int16_t>(c.firstHalf);
    BuildPlayerGameLine(*s);
    EXPECT_EQ(s->game.Play.StarPlayerText, c.text) << c.before;
    EXPECT_EQ(s->game.Play.StarPlayer[0], *c.text ? 4 : 0) << c.before;
  }
}

TEST_F(StarPlays, ReboundAndAssistMilestones) {
  struct Case {
    int rebounds, assists, points;
    bool rebounder;  // else the assister
    const char* text;
  };
  // The exact total counts: 10 rebounds show, 11 don't. At 10, other figures join only from 10 up,
  // so 8 points are dropped; 15 rebounds or 20 assists stand alone.
  const Case cases[] = {
      {10, 3, 14, true, "14 Points, 10 Rebounds"},
      {10, 12, 8, true, "10 Rebounds, 12 Assists"},
      {15, 12, 30, true, "15 Rebounds"},
      {11, 3, 14, true, ""},
      {12, 10, 8, false, "10 Assists, 12 Rebounds"},
      {2, 20, 22, false, "20 Assists"},
      {2, 55, 22, false, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    PlayState& play = s->game.Play;
    const int side = c.rebounder ? 1 : 2;
    Points(side, 3, c.points);
    GameLine(side, 3).Rebounds = static_cast<std::int16_t>(c.rebounds);
    GameLine(side, 3).Assists = static_cast<std::int16_t>(c.assists);
    play.RebounderSide = 1;
    play.RebounderSlot = 3;
    play.AssisterSlot = 3;
    if (c.rebounder) {
      AnnounceReboundMilestone(*s);
    } else {
      AnnounceAssistMilestone(*s);
    }
    EXPECT_EQ(play.StarPlayerText, c.text) << c.rebounds << " " << c.assists;
    if (*c.text) {
      EXPECT_EQ(play.StarPlayer, (std::array<std::int16_t, 2>{3, static_cast<std::int16_t>(side)}));
    }
  }

  // The first pop-up of a play stands.
  SetUp();
  s->game.Play.StarPlayer = {4, 2};
  s->game.Play.StarPlayerText = "30 Points";
  s->game.Play.RebounderSide = 1;
  s->game.Play.RebounderSlot = 3;
  GameLine(1, 3).Rebounds = 10;
  AnnounceReboundMilestone(*s);
  EXPECT_EQ(s->game.Play.StarPlayerText, "30 Points");
}

TEST_F(StarPlays, TheShootingStreakCountsMakesAndMisses) {
  struct Case {
    int season, game;
    const char* result;
    int seasonAfter, gameAfter, longest;
  };
  // Positive counts are makes in a row, negative ones misses. A make after -4 restarts at 1, a
  // miss after 5 at -1, and a fouled miss changes neither count. The longest streak follows the
  // season count, not the game's.
  const Case cases[] = {
      {3, 2, "G", 4, 3, 4},    {-4, -1, "G3F", 1, 1, 2},  {5, 5, "M", -1, -1, 2},
      {-2, 0, "M3", -3, -1, 2}, {3, 3, "MF", 3, 3, 3},    {3, 3, "M3F", 3, 3, 3}, {0, 0, "GF", 1, 1, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    PlayerRecord& shooter = s->Rosters[2][4];
    shooter.FieldGoalStreak = static_cast<std::int16_t>(c.season);
    shooter.LongFieldGoalStreak = 2;
    s->game.Player(2, 4).ShootingStreaks = static_cast<std::int16_t>(c.game);
    s->game.ResultCode = c.result;
    UpdateShootingStreak(*s);
    EXPECT_EQ(shooter.FieldGoalStreak, c.seasonAfter) << c.result << " " << c.season;
    EXPECT_EQ(s->game.Player(2, 4).ShootingStreaks, c.gameAfter) << c.result;
    EXPECT_EQ(shooter.LongFieldGoalStreak, c.longest) << c.result;
    EXPECT_EQ(s->game.CurrentSlot, 4);
  }
}

}  // namespace
