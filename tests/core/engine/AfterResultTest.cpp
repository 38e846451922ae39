#include <gtest/gtest.h>

#include <vector>

#include "engine/AfterResult.h"
#include "engine/GameClock.h"
#include "session/GameAccess.h"
#include "PlayFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

class AfterResult : public PlayFixture {};

TEST_F(AfterResult, ClockBurningTurnsTheResultIntoBurn) {
  struct Case {
    int quickFoul;
    const char* result;
    std::vector<int> draws;
    int shotClock, gameClock;
    const char* after;
  };
  const Case cases[] = {
      {0, "G3", {50, 1, 1}, 200, 5000, "BURN"},    // every shot result without a foul choice
      {0, "MF", {50, 1, 1}, 200, 5000, "BURN"},
      {2, "G", {10}, 200, 5000, "G"},              // against a fouling defense only 9 times in 100
      {2, "G", {9, 1, 1}, 200, 5000, "BURN"},
      {0, "F1", {50}, 200, 5000, "F1"},            // a foul with free throws stands
      {0, "TO", {50, 9, 1, 1}, 200, 5000, "BURN"},  // other results 9 times in 10
      {0, "TO", {50, 10}, 200, 5000, "TO"},
      {0, "G", {50, 1, 1}, 5, 5000, "SHOTCLOCK"},   // 0.5 s on the shot clock
      {0, "G", {50, 1, 1}, 5, 10, "NOSHOT"},        // and 1.0 s in the period: the later test wins
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.PlayKind = "BURN";
    g.Side(1).QuickFoulChoices = static_cast<std::int16_t>(c.quickFoul);
    g.ResultCode = c.result;
    g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    g.GameClock = static_cast<std::int16_t>(c.gameClock);
    for (int d : c.draws) rng->N(d);
    ApplyClockBurning(*s);
    EXPECT_EQ(g.ResultCode, c.after) << c.result << " " << c.quickFoul;
    rng->ExpectAllUsed();
  }
  // Without a shot clock only the period's clock is looked at.
  SetUp();
  s->league.RulesRecord.ShotClockSeconds = 0;
  game().PlayKind = "BURN";
  game().ResultCode = "G";
  rng->N(50, 100).N(1, 10);
  ApplyClockBurning(*s);
  EXPECT_EQ(game().ResultCode, "BURN");
  rng->ExpectAllUsed();
}

TEST_F(AfterResult, BasketsEnterTheScoringLog) {
  struct Case {
    const char* kind;
    const char* result;
    int fastbreakThree, reboundKind;
    char letter;
    int points;
  };
  const Case cases[] = {
      {"INSIDE", "G", 0, 0, 'I', 2},    {"DRIVE", "GF", 0, 0, 'D', 2},   {"OUTSIDE", "G3", 0, 0, '3', 3},
      {"OFFREB", "G", 0, 0, 'R', 2},    {"OFFREB", "G3", 0, 3, '-', 3},  {"FASTBREAK", "G", 0, 0, 'B', 2},
      {"FASTBREAK", "G3F", 1, 0, '+', 3}, {"SHOOT1", "FTG", 0, 0, 'F', 1}, {"INSIDE", "M", 0, 0, ' ', 0},
  };
  for (const Case& c : cases) {
    SetUp();
    rng->ThenAlways(0.5f);
    Game& g = game();
    g.PlayKind = c.kind;
    g.ResultCode = c.result;
    g.Play.FastbreakThree = static_cast<std::int16_t>(c.fastbreakThree);
    g.Play.OffensiveReboundKind = static_cast<std::int16_t>(c.reboundKind);
    StatLine& line = player(2, 5).Stats[2];
    line.FieldGoalsMade = 4;  // 10 points before this basket
    line.ThreesMade = 1;
    line.FreeThrowsMade = 1;
    RunAfterResult(*s);
    if (c.points == 0) {
      EXPECT_EQ(g.ScoringLogCount, 0) << c.result;
      continue;
    }
    ASSERT_EQ(g.ScoringLogCount, 1) << c.kind << " " << c.result;
    EXPECT_EQ(g.ScoringLog[1].ShotLetter, c.letter) << c.kind << " " << c.result;
    EXPECT_EQ(g.ScoringLog[1].Points, 10 + c.points) << c.kind << " " << c.result;
  }
}

TEST_F(AfterResult, TheLastScoringLogEntryTakesEveryBasketAfterTheTwoHundredFiftieth) {
  Game& g = game();
  g.ScoringLogCount = kScoringLogEntries;
  g.ScoringLog[kScoringLogEntries].Scorer = 9;
  g.Side(1).GameScores = 300;  // more than a byte holds
  g.ResultCode = "G";
  rng->ThenAlways(0.5f);
  RunAfterResult(*s);
  EXPECT_EQ(g.ScoringLogCount, kScoringLogEntries);
  EXPECT_EQ(g.ScoringLog[kScoringLogEntries].Scorer, 5);
  EXPECT_EQ(g.ScoringLog[kScoringLogEntries].VisitorScore, 255);
}

TEST_F(AfterResult, FreeThrowStreaks) {
  struct Case {
    const char* result;
    int before, after, longest;
  };
  const Case cases[] = {
      {"FTG", -2, 1, 4}, {"FTG", 4, 5, 5}, {"FTM", 3, -1, 4}, {"FTM", -1, -2, 4}, {"FTM", 0, -1, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    rng->ThenAlways(0.5f);
    Game& g = game();
    g.PlayKind = "SHOOT2";
    g.ResultCode = c.result;
    g.CurrentSlot = 5;
    player(2, 5).FreeThrowStreak = static_cast<std::int16_t>(c.before);
    player(2, 5).LongFreeThrowStreak = 4;
    RunAfterResult(*s);
    EXPECT_EQ(player(2, 5).FreeThrowStreak, c.after) << c.result << " " << c.before;
    EXPECT_EQ(player(2, 5).LongFreeThrowStreak, c.longest) << c.result << " " << c.before;
  }
}

TEST_F(AfterResult, TheEventRowOfAPlayThatKeepsNoEventIsTakenBack) {
  for (const char* code : {"IN-EZ", "MOVE-UP", "IN-OB-OFF", "IN-OB"}) {
    SetUp();
    // An inbound knocked out of bounds stays with the offense (no event) unless the draw is 9 or 10.
    rng->ThenAlways(std::string(code) == "IN-OB" ? 0.95f : 0.5f);
    game().GameEventCount = 7;
    game().ResultCode = code;
    RunAfterResult(*s);
    EXPECT_EQ(game().GameEventCount, std::string(code) == "IN-OB" ? 7 : 6) << code;
  }
}

TEST_F(AfterResult, ALineupWithAPlayerTwiceOrAnEmptyPlaceIsRepaired) {
  struct Case {
    int position, slot, available;
    bool substitutions;
  };
  const Case cases[] = {
      {2, 1, 12, true},   // slot 1 at positions 1 and 2
      {3, 0, 12, true},   // an empty position
      {3, 0, 4, false},   // ... that the side cannot fill
  };
  for (const Case& c : cases) {
    SetUp();
    rng->ThenAlways(0.5f);
    game().ResultCode = "PASS";
    game().Side(1).OnCourtLineups[static_cast<std::size_t>(c.position)] = static_cast<std::int16_t>(c.slot);
    for (int slot = c.available + 1; slot <= 12; ++slot) InactiveFlag(*s, 1, slot) = 1;
    game().Side(1).AvailablePlayerCounts = static_cast<std::int16_t>(c.available);
    RunAfterResult(*s);
    EXPECT_EQ(Called("ComputerSubstitutions"), c.substitutions) << c.position << " " << c.slot;
  }
}

TEST_F(AfterResult, GoaltendingAndFlagrantFoulsRewriteTheResult) {
  rng->ThenAlways(0.5f);
  game().ResultCode = "G";
  game().Play.GoaltendingCalled = 1;
  RunAfterResult(*s);
  EXPECT_EQ(game().ResultCode, "DEAD-GOALTENDING");
  EXPECT_EQ(game().OffenseSide, 1);
  EXPECT_EQ(game().InboundSpot, 4);
  EXPECT_EQ(game().GameEventLog[0].EventCode, "G");  // the row keeps the drawn result

  SetUp();
  rng->ThenAlways(0.5f);
  game().ResultCode = "GF";
  // The recorder marks the flagrant foul while it records the play.
  s->services.RunGameClock = [](Session& ss) { ss.game.Play.FlagrantFoulLevel = 1; };
  RunAfterResult(*s);
  EXPECT_EQ(game().ResultCode, "FLAGRANT");
  EXPECT_EQ(game().PlayKind, "SHOOT2");
  EXPECT_EQ(game().Play.KeepBallFreeThrows, 1);
}

TEST_F(AfterResult, TheEventScoreText) {
  // `before` is what the row holds already: the same text is left, any other replaced.
  struct Case {
    int visitor, home;
    const char* before;
    const char* text;
  };
  const Case cases[] = {
      {7, 12, "", "  7-12"},
      {0, 0, "  0-0", "  0-0"},
      {101, 99, "101-98", "101-99"},     // the same length, one digit apart
      {101, 99, "102-99", "101-99"},
      {10, 100, " 10-1000", " 10-100"},  // a longer text held
      {999, 999, "", "999-999"},
      {1234, 100, "", "234-100"},        // the last three digits of a longer score
      {5, 1000, "", "  5-100"},          // cut to the field's width
      {-3, 4, "", " -3-4"},
      {12, 32000, "", " 12-320"},
      {5, -3, "", "  5--3"},
      {100, 10, "", "100-10"},
      {999, 1000, "", "999-100"},
      {1000, 9, "", "000-9"},
      {-12, 4, "", "-12-4"},
      {-5, 3, "", " -5-3"},
      {9, 10, "  9-1", "  9-10"},
  };
  for (const Case& c : cases) {
    game().GameEventCount = 1;
    game().GameEventLog[1].ScoreText = c.before;
    game().Side(1).GameScores = static_cast<std::int16_t>(c.visitor);
    game().Side(2).GameScores = static_cast<std::int16_t>(c.home);
    WriteEventScore(*s);
    EXPECT_EQ(game().GameEventLog[1].ScoreText, c.text) << c.visitor << "-" << c.home << " over '" << c.before << "'";
  }
}

// After a play the current row holds the score as the play left it: a play that runs the clock
// has it written by the clock's run, a free throw (no clock) before the next state.
TEST_F(AfterResult, ThePlaysRowHoldsTheScoreAfterIt) {
  struct Case {
    const char* kind;
    const char* result;
    const char* text;
  };
  const Case cases[] = {
      {"INSIDE", "G", " 40-37"},   // the home side's basket
      {"INSIDE", "M", " 40-35"},
      {"SHOOT2", "FTG", " 40-36"},
      {"SHOOT2", "FTM", " 40-35"},
  };
  for (const Case& c : cases) {
    SetUp();
    rng->ThenAlways(0.5f);
    s->services.RunGameClock = RunGameClock;
    Game& g = game();
    g.GameClock = 3000;
    g.Side(1).GameScores = 40;
    g.Side(2).GameScores = 35;
    g.GameEventCount = 3;
    g.GameEventLog[3].Clear();
    g.PlayKind = c.kind;
    g.ResultCode = c.result;
    g.CurrentSlot = 5;
    RunAfterResult(*s);
    EXPECT_EQ(g.GameEventLog[static_cast<std::size_t>(g.GameEventCount)].ScoreText, c.text) << c.kind << " " << c.result;
  }
}

// The text made for a score is written into every row that follows while the score stands, and
// made again as soon as either side's score moves.
TEST_F(AfterResult, TheEventScoreTextFollowsTheRowsAndTheScore) {
  game().Side(1).GameScores = 7;
  game().Side(2).GameScores = 12;
  for (int row = 1; row <= 3; ++row) {
    game().GameEventCount = static_cast<std::int16_t>(row);
    game().GameEventLog[static_cast<std::size_t>(row)].ScoreText.clear();
    WriteEventScore(*s);
    EXPECT_EQ(game().GameEventLog[static_cast<std::size_t>(row)].ScoreText, "  7-12") << row;
  }
  game().Side(2).GameScores = 14;
  WriteEventScore(*s);
  EXPECT_EQ(game().GameEventLog[3].ScoreText, "  7-14");
  game().Side(1).GameScores = 10;
  game().GameEventCount = 4;
  WriteEventScore(*s);
  EXPECT_EQ(game().GameEventLog[4].ScoreText, " 10-14");
  EXPECT_EQ(game().GameEventLog[2].ScoreText, "  7-12");  // rows before keep their own
}

// A play asks for the text three times: the row keeps it, and a row emptied again under the same
// count (a full log opens its last row again) is given it again, as is the next row.
TEST_F(AfterResult, TheEventScoreTextRefillsARowOpenedAgain) {
  std::vector<GameEventRecord>& log = game().GameEventLog;
  game().Side(1).GameScores = 21;
  game().Side(2).GameScores = 19;
  game().GameEventCount = 5;
  log[5].Clear();
  for (int call = 1; call <= 3; ++call) {
    WriteEventScore(*s);
    EXPECT_EQ(log[5].ScoreText, " 21-19") << call;
  }
  log[5].Clear();
  WriteEventScore(*s);
  EXPECT_EQ(log[5].ScoreText, " 21-19");
  game().GameEventCount = 6;
  log[6].Clear();
  WriteEventScore(*s);
  EXPECT_EQ(log[6].ScoreText, " 21-19");
}

}  // namespace

namespace {

// A played game saves itself after every play under the two cities' names; a quick game and an
// exhibition between two league folders never do.
TEST_F(AfterResult, APlayedGameSavesItselfAfterEveryPlay) {
  struct Case {
    int quickPlay;
    bool crossFolder;
    bool saved;
  };
  const Case cases[] = {{0, false, true}, {1, false, false}, {2, false, false}, {0, true, false}};
  for (const Case& c : cases) {
    SetUp();
    rng->ThenAlways(0.5f);
    game().ResultCode = "PASS";
    game().QuickPlayMode = static_cast<std::int16_t>(c.quickPlay);
    game().CrossFolderExhibition = c.crossFolder;
    game().BoxFileName = "before";
    game().SaveGameTag = "before";
    SideTeam(*s, 1).City = "Boston  ";
    SideTeam(*s, 2).City = "New York";
    RunAfterResult(*s);
    // The play's own save (tagged) comes first; the save after it names the file and no tag.
    EXPECT_EQ(game().BoxFileName, c.saved ? "Boston at New York.HAL" : "before") << c.quickPlay << " " << c.crossFolder;
    EXPECT_EQ(game().SaveGameTag.empty(), c.saved) << c.quickPlay << " " << c.crossFolder;
    EXPECT_EQ(Called("SaveGameInProgress"), c.quickPlay != 1) << c.quickPlay << " " << c.crossFolder;
  }
}

}  // namespace
