#include <gtest/gtest.h>
#include <algorithm>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayRunner.h"
#include "PlayFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

class PlayRunner : public PlayFixture {
 protected:
  void SetScores(int visitor, int home) {
    game().Side(1).GameScores = static_cast<std::int16_t>(visitor);
    game().Side(2).GameScores = static_cast<std::int16_t>(home);
  }
};

// Every uniform draw 0.5: RandomNumber(n) gives n / 2 + 1, so the outcome draw is 501 and the
// raw weights decide which band it hits.
TEST_F(PlayRunner, MadeTwoIsRecordedAndGivesTheBallAway) {
  rng->ThenAlways(0.5f);
  SetScores(10, 12);
  RunPlay(*s);
  Game& g = game();

  EXPECT_EQ(g.ResultCode, "G");
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.DefenseSide, 2);
  EXPECT_EQ(g.GameState, "OFFENSE");
  EXPECT_EQ(g.GameClock, 5000 - kPlayTime);
  EXPECT_EQ(g.ShotClock, 240);  // full again after the basket
  EXPECT_EQ(g.Side(2).LastPossessionClocks, 999);  // the ball changed hands only in the next state

  ASSERT_EQ(g.GameEventCount, 1);
  const GameEventRecord& row = g.GameEventLog[1];
  EXPECT_EQ(row.Period, 1);
  EXPECT_EQ(row.ClockText, "3:20.0");
  EXPECT_EQ(row.PlayKind, "inside");
  EXPECT_EQ(row.TeamAbbreviation, SideTeam(*s, 2).Abbreviation);
  EXPECT_EQ(row.PlayerName, player(2, 5).LastName.substr(0, 12));
  EXPECT_EQ(row.EventCode, "G");
  EXPECT_EQ(row.ScoreText, " 10-14");  // the score after the basket

  ASSERT_EQ(g.ScoringLogCount, 1);
  const ScoringLogEntry& basket = g.ScoringLog[1];
  EXPECT_EQ(basket.Scorer, 5);
  EXPECT_EQ(basket.Side, 2);
  EXPECT_EQ(basket.ShotLetter, 'I');
  EXPECT_EQ(basket.Points, 2);
  EXPECT_EQ(basket.Clock, 5000 - kPlayTime);
  EXPECT_EQ(basket.VisitorScore, 10);
  EXPECT_EQ(basket.HomeScore, 14);
  EXPECT_EQ(g.Side(2).BiggestLeads, 4);

  // The phases in their order; a made basket asks for no substitutions.
  const std::vector<std::string> order = {"FindShotWeight", "FindTurnoverWeight", "FindFoulWeight", "ShotResult",
                                          "CalculatePlayTime", "FinishPlay", "RunGameClock"};
  int last = -1;
  for (const auto& name : order) {
    const int at = CallIndex(name);
    EXPECT_GT(at, last) << name;
    last = at;
  }
  EXPECT_FALSE(Called("ComputerSubstitutions"));
  EXPECT_EQ(g.Play.TimeoutCalledFlag, 0);
}

// A watched play keeps the ten's game lines as it began (a card shown while the shot waits
// for its click reads them); an instant game keeps nothing.
TEST_F(PlayRunner, AWatchedPlayKeepsTheCourtsLinesAsItBegan) {
  for (const int quick : {0, 1}) {
    SCOPED_TRACE(quick);
    SetUp();
    rng->ThenAlways(0.5f);
    Game& g = game();
    g.QuickPlayMode = static_cast<std::int16_t>(quick);
    const int position = 5;
    ASSERT_EQ(OnCourt(*s, 2, position), 5);
    const int before = player(2, 5).Stats[2].Points();
    RunPlay(*s);
    ASSERT_EQ(g.ResultCode, "G");
    EXPECT_EQ(player(2, 5).Stats[2].Points(), before + 2);
    const Game::CourtLineBefore& kept = g.CourtLinesBeforePlay[2][position];
    if (quick == 1) {
      EXPECT_EQ(kept.Slot, 0);
      continue;
    }
    EXPECT_EQ(kept.Slot, 5);
    EXPECT_EQ(kept.Line.Points(), before);
    EXPECT_EQ(g.CourtLinesBeforePlay[1][1].Slot, OnCourt(*s, 1, 1));
  }
}

TEST_F(PlayRunner, ResultFamiliesLeaveTheStateOfTheNextDecision) {
  struct Case {
    const char* name;
    int turnover, foul, shot;  // raw weights
    const char* drawn;
    const char* result;
    int offense;
    const char* state;
    const char* kind;
    int shotClock;
  };
  const Case cases[] = {
      // shares 100 / 100 / 800: the draw 501 is a shot
      {"missed two, fouled", 100, 100, 800, "MF", "MF", 2, "FREETHROW-WAIT", "SHOOT2", 240},
      {"made three", 100, 100, 800, "G3", "G3", 1, "OFFENSE", "", 240},
      // shares 600 / 100 / 300: turnover band up to 700
      {"steal", 600, 100, 300, "ST", "ST", 1, "OFFENSE", "", 240},
      {"turnover", 600, 100, 300, "TO", "TO", 1, "DEADBALL-DEFENSE", "", 240},
      {"offensive foul", 600, 100, 300, "OF", "OF", 1, "DEADBALL-DEFENSE", "", 240},  // the recorder hands the ball over
      // shares 0 / 1000 / 0: every draw is a foul
      {"two shots", 0, 1000, 0, "F2", "F2", 2, "FREETHROW-WAIT", "SHOOT2", 240},
      {"foul without shots", 0, 1000, 0, "F0", "F0", 2, "DEADBALL-DEFENSE", "", 140},  // the floor of a modern league
      // a result no row names changes nothing after the clocks
      {"pass", 100, 100, 800, "PASS", "PASS", 2, "OFFENSE", "INSIDE", 200 - kPlayTime},
  };
  for (const Case& c : cases) {
    SetUp();
    rng->ThenAlways(0.5f);
    rawTurnover = c.turnover;
    rawFoul = c.foul;
    rawShot = c.shot;
    drawnResult = c.drawn;
    RunPlay(*s);
    const Game& g = game();
    EXPECT_EQ(g.ResultCode, c.result) << c.name;
    EXPECT_EQ(g.OffenseSide, c.offense) << c.name;
    EXPECT_EQ(g.GameState, c.state) << c.name;
    EXPECT_EQ(g.PlayKind, c.kind) << c.name;
    EXPECT_EQ(g.ShotClock, c.shotClock) << c.name;
    EXPECT_EQ(g.GameClock, 5000 - kPlayTime) << c.name;
    EXPECT_EQ(g.GameEventLog[1].EventCode, c.result) << c.name;
  }
}

TEST_F(PlayRunner, FreeThrowsUseNoTimeAndKeepTheStreak) {
  rng->ThenAlways(0.5f);
  Game& g = game();
  g.GameState = "FREETHROW-WAIT";
  g.PlayKind = "SHOOT2";
  player(2, 5).FreeThrowStreak = -3;
  drawnResult = "FTG";
  RunPlay(*s);

  EXPECT_EQ(g.ResultCode, "FTG");
  EXPECT_EQ(g.PlayKind, "SHOOT1");
  EXPECT_EQ(g.GameState, "FREETHROW-SHOOT");
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.GameClock, 5000);
  EXPECT_FALSE(Called("CalculatePlayTime"));
  EXPECT_FALSE(Called("RunGameClock"));
  EXPECT_FALSE(Called("FindShotWeight"));  // free throws keep the weights as they stand
  EXPECT_TRUE(Called("FreeThrowResult"));
  EXPECT_EQ(player(2, 5).FreeThrowStreak, 1);
  EXPECT_EQ(g.ScoringLog[1].ShotLetter, 'F');
  EXPECT_EQ(g.ScoringLog[1].Clock, 5000);  // a free throw is logged at the clock it was shot
  EXPECT_EQ(g.GameEventLog[1].PlayKind, "shoot2");

  // The last one made gives the ball away, to be inbounded from the backcourt.
  calls.clear();
  drawnResult = "FTG";
  RunPlay(*s);
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.GameState, "DEFENSE");
  EXPECT_EQ(g.PlayKind, "");
  EXPECT_EQ(g.InboundSpot, 4);
  EXPECT_EQ(player(2, 5).FreeThrowStreak, 2);
  EXPECT_EQ(player(2, 5).LongFreeThrowStreak, 2);
}

TEST_F(PlayRunner, EarlyExitsRunOnlyThePreparation) {
  for (int which = 0; which < 3; ++which) {
    SetUp();
    rng->ThenAlways(0.5f);
    Game& g = game();
    if (which == 0) g.InternetClient = true;
    if (which == 1) g.GameOver = true;
    if (which == 2) g.GameResultsProcessed = true;
    g.ResultCode = "G";
    RunPlay(*s);
    EXPECT_EQ(g.PreviousResultCode, "G") << which;  // the preparation ran
    EXPECT_EQ(g.ResultCode, "") << which;
    EXPECT_EQ(g.Play.DefenderSlot, 5) << which;
    EXPECT_EQ(g.GameEventCount, 0) << which;
    EXPECT_EQ(g.GameClock, 5000) << which;
    EXPECT_EQ(g.GameState, "OFFENSE") << which;
    EXPECT_TRUE(calls.empty()) << which;
  }
}

// A pass's turnover or foul is this play's alone: left set, it would end every later play the
// same way.
TEST_F(PlayRunner, APassOutcomeIsClearedWhicheverWayThePlayEnds) {
  for (const char* path : {"played", "game over", "stoppage"}) {
    SetUp();
    rng->ThenAlways(0.5f);
    Game& g = game();
    if (std::string_view(path) == "game over") g.GameOver = true;
    if (std::string_view(path) == "stoppage") s->services.PrePlayStoppages = [](Session&) { return true; };
    g.Play.PassTurnover = 1;
    g.Play.PassFoul = 1;
    RunPlay(*s);
    EXPECT_EQ(g.Play.PassTurnover, 0) << path;
    EXPECT_EQ(g.Play.PassFoul, 0) << path;
  }
}

TEST_F(PlayRunner, AStoppageBeforeThePlayUsesNoTimeAndAddsNoRow) {
  rng->ThenAlways(0.5f);
  s->services.PrePlayStoppages = [this](Session& ss) {
    calls.push_back("PrePlayStoppages");
    ss.game.GameState = "TIMEOUT-DEFENSE";
    ss.game.Play.TimeoutCalledFlag = 1;
    return true;
  };
  RunPlay(*s);
  const Game& g = game();
  EXPECT_EQ(g.GameState, "TIMEOUT-DEFENSE");
  EXPECT_EQ(g.Play.TimeoutCalledFlag, 1);
  EXPECT_EQ(g.GameEventCount, 0);
  EXPECT_EQ(g.GameClock, 5000);
  EXPECT_EQ(calls, std::vector<std::string>{"PrePlayStoppages"});
}

TEST_F(PlayRunner, TheEstimateStopsBeforeTheDraw) {
  rng->ThenAlways(0.5f);
  game().EstimateMode = 1;
  game().ManualEntryMode = 1;  // ignored while the estimate runs
  game().Side(1).CoachTypes = "H";
  RunPlay(*s);
  EXPECT_TRUE(Called("FindFoulWeight"));
  EXPECT_FALSE(Called("ShotResult"));
  EXPECT_FALSE(Called("FinishPlay"));
  EXPECT_EQ(game().Play.ShotWeight, 800);
}

TEST_F(PlayRunner, AMissedFreeThrowEndingThePeriodOnlyRunsTheClock) {
  rng->ThenAlways(0.5f);
  Game& g = game();
  g.GameState = "FREETHROW-WAIT";
  g.PlayKind = "SHOOT1";
  drawnResult = "FTM";
  // The recorder ends the period when the missed last free throw finds the time used up.
  s->services.FinishPlay = [this, finish = s->services.FinishPlay](Session& ss) {
    finish(ss);
    ss.game.PlayKind = "ENDPERIOD";
  };
  RunPlay(*s);
  EXPECT_TRUE(Called("RunGameClock"));
  EXPECT_EQ(g.GameState, "FREETHROW-WAIT");  // no next state
  EXPECT_EQ(g.ShotClock, 200 - 0);           // the free throw used no time
  EXPECT_FALSE(Called("SaveGameInProgress"));
}

TEST_F(PlayRunner, AJumpBallLeftByTheClockEndsThePlay) {
  rng->ThenAlways(0.5f);
  game().QuickPlayMode = 0;
  clockEndsPeriod = true;
  RunPlay(*s);
  const Game& g = game();
  EXPECT_EQ(g.GameState, "JUMPBALL");
  EXPECT_EQ(g.OffenseSide, 2);  // no change of possession after the basket
  EXPECT_EQ(g.ShotClock, 200 - kPlayTime);
  EXPECT_FALSE(Called("SendUpdate"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "SaveGameInProgress"), 1);  // only the one before the play
}

TEST_F(PlayRunner, TheNarrationIsShownAfterTheRecordingAndBeforeTheClock) {
  // Every draw 1: the second period's exchange of words between the two least sporting
  // players is the only narration the recorder writes so far.
  rng->ThenAlways(0.0f);
  Game& g = game();
  g.Period = 2;
  player(1, 3).SportsmanshipRating = 1;
  player(2, 4).SportsmanshipRating = 1;
  s->services.DescribeExchangingWords = [](Session& ss) { ss.game.Lines.OpenLine("words"); };
  RunPlay(*s);
  const int shown = CallIndex("ShowPlayByPlay");
  ASSERT_GE(shown, 0);
  EXPECT_GT(shown, CallIndex("FinishPlay"));
  EXPECT_LT(shown, CallIndex("RunGameClock"));
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);  // cleared before the clocks
}

TEST_F(PlayRunner, ManualEntryTakesTheTypedResult) {
  rng->ThenAlways(0.5f);
  Game& g = game();
  g.ManualEntryMode = 1;
  g.Side(1).CoachTypes = "H";
  g.ManualEntryResultCode = "M3";
  g.InternetClient = true;  // the early exits are the engine's: a typed result is recorded
  view.resultText = "Missed Three";
  view.selected[5] = 3;  // the third defender blocked it
  RunPlay(*s);
  EXPECT_EQ(g.Play.ShownResultCode, "M3");
  EXPECT_FALSE(Called("FindShotWeight"));
  EXPECT_EQ(g.GameEventCount, 0);  // the manual play writes into the current row
  EXPECT_TRUE(g.Play.ShotBlocked);
  EXPECT_EQ(g.Play.BlockerPosition, 3);
  EXPECT_EQ(g.Play.BlockerSlot, 3);
  EXPECT_EQ(g.Play.BlockerName, player(1, 3).LastName);
  EXPECT_TRUE(Called("CalculatePlayTime"));
  EXPECT_TRUE(Called("FinishPlay"));
}

TEST_F(PlayRunner, ManualEntryIsOffWhenTheComputerCoachesBothSides) {
  rng->ThenAlways(0.5f);
  game().ManualEntryMode = 1;
  game().ManualEntryResultCode = "M3";
  RunPlay(*s);
  EXPECT_EQ(game().ManualEntryMode, 0);
  EXPECT_TRUE(Called("ShotResult"));
  EXPECT_EQ(game().ResultCode, "G");
}

TEST_F(PlayRunner, ManualInjuryTakesThePlayerOff) {
  Game& g = game();
  // The engine's own narration of entered plays: its injury line stays.
  s->league.RulesRecord.ManualEntryPlayByPlay = 1;
  g.ManualEntryMode = 1;
  g.Side(2).CoachTypes = "H";
  view.resultText = "Injury";
  view.selected[4] = 1;  // the home player at court position 2
  RunPlay(*s);
  EXPECT_EQ(g.Play.InjuredPlayerSide, 2);
  EXPECT_EQ(g.Play.InjuredPlayerSlot, 2);
  EXPECT_EQ(InactiveFlag(*s, 2, 2), 1);
  EXPECT_EQ(g.Side(2).OnCourtLineups[2], 0);
  EXPECT_EQ(g.Lines.Text(1), "INJURED: " + player(2, 2).FirstName + " " + player(2, 2).LastName);
  EXPECT_EQ(g.InjuryNotes, player(2, 2).LastName + "-game ");
  EXPECT_TRUE(Called("ShowPlayByPlay"));
  EXPECT_FALSE(Called("FinishPlay"));
  rng->ExpectAllUsed();  // no draw at all
}

// With the "Play Result" narration the injury is told in the entry's short form.
TEST_F(PlayRunner, ManualInjuryToldAsAPlayResult) {
  Game& g = game();
  s->league.RulesRecord.ManualEntryPlayByPlay = 0;
  g.ManualEntryMode = 1;
  g.Side(2).CoachTypes = "H";
  view.resultText = "Injury";
  view.selected[4] = 1;
  RunPlay(*s);
  EXPECT_EQ(g.Lines.Text(1), "     Injury: " + Trim(player(2, 2).FirstName) + " " + Trim(player(2, 2).LastName));
  EXPECT_EQ(g.Lines.LineSides[1], 2);
  EXPECT_EQ(InactiveFlag(*s, 2, 2), 1);
}

TEST_F(PlayRunner, AMissedPutBackGivesTheBallAway) {
  rng->ThenAlways(0.5f);
  drawnResult = "M";
  s->services.FinishPlay = [finish = s->services.FinishPlay](Session& ss) {
    finish(ss);
    ss.game.Play.PutBackResult = "M";  // the recorder's tip straight back missed
    ss.game.Play.ReboundPossessionSet = 1;  // and it settled the defense's rebound of the tip
  };
  s->services.SetOpenStatus = [this](Session&) { calls.push_back("SetOpenStatus"); };
  s->services.FindShooter = [this](Session&) { calls.push_back("FindShooter"); };
  RunPlay(*s);
  const Game& g = game();
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.GameState, "OFFENSE");
  EXPECT_EQ(g.PlayKind, "OFFENSE");
  EXPECT_EQ(g.Play.BallHandlerPosition, 0);
  EXPECT_TRUE(Called("SetOpenStatus"));
  EXPECT_TRUE(Called("FindShooter"));
  EXPECT_EQ(g.ShotClock, 240 - kPlayTime);  // full for the new offense, then the play's time
  EXPECT_EQ(g.Side(2).LastPossessionClocks, 5000 - kPlayTime);
}

TEST_F(PlayRunner, AfterThePlayFouledOutPlayersLeaveAndTheHandOffsRun) {
  rng->ThenAlways(0.5f);
  Game& g = game();
  g.QuickPlayMode = 0;
  g.InternetHost = true;
  player(1, 2).Stats[2].PersonalFouls = 6;
  g.Play.TimeoutCalledFlag = 1;
  g.Play.ExtraPassCalled = 1;
  RunPlay(*s);
  EXPECT_EQ(g.Side(1).OnCourtLineups[2], 0);
  EXPECT_TRUE(Called("ComputerSubstitutions"));
  EXPECT_TRUE(Called("SendUpdate"));
  EXPECT_EQ(g.Play.TimeoutCalledFlag, 0);
  EXPECT_EQ(g.Play.ExtraPassCalled, 0);
  EXPECT_EQ(g.BoxFileName, Trim(SideTeam(*s, 1).City) + " at " + Trim(SideTeam(*s, 2).City) + ".HAL");
  EXPECT_EQ(g.SaveGameTag, "");
}

TEST_F(PlayRunner, TheAutosaveNameStaysAPlainNameInTheLeagueFolder) {
  rng->ThenAlways(0.5f);
  game().QuickPlayMode = 0;
  s->league.TeamTable[1].City = "../../etc/x";
  RunPlay(*s);
  EXPECT_EQ(game().BoxFileName.find('/'), std::string::npos);
  EXPECT_EQ(game().BoxFileName.find(".."), std::string::npos);
}

}  // namespace

// A fixed-width field against a word: the same answer as trimming the field first.
TEST(TrimmedEquals, AnswersAsTheTrimmedField) {
  struct Case {
    const char* field;
    const char* word;
    bool equal;
  };
  const Case cases[] = {
      {"Hawaii         ", "Hawaii", true},
      {"   Hawaii      ", "Hawaii", true},
      {"Hawaii", "Hawaii", true},
      {"Hawaiian       ", "Hawaii", false},  // longer word
      {"Hawaii x       ", "Hawaii", false},  // something after the blanks
      {"Hawai          ", "Hawaii", false},
      {"Boston         ", "Hawaii", false},
      {"               ", "Hawaii", false},
      {"", "Hawaii", false},
      {"               ", "", true},
      {"", "", true},
      {"x", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimmedEquals(c.field, c.word), c.equal) << '"' << c.field << "\" \"" << c.word << '"';
    EXPECT_EQ(TrimmedEquals(c.field, c.word), TrimView(c.field) == c.word) << c.field;
  }
}

// A padded field without its trailing blanks, eight at a time: the same as one at a time.
TEST(RTrimPaddedView, AnswersAsRTrimView) {
  const char* cases[] = {
      "", " ", "        ", "                ", "x", "x       ", "       x", "Whitfield-Barnes",
      "Whitfield-Barnes ", "Okafor                   ", "  Okafor                 ", "a b c d e f g h ",
      "Van Der Berg            ", "abcdefg ", "abcdefg  ", " bcdefgh", "Ruiz    x", "Ruiz\t       ",
  };
  for (const char* c : cases) {
    const std::string_view text = c;
    EXPECT_EQ(RTrimPaddedView(text), RTrimView(text)) << '"' << c << '"';
    EXPECT_EQ(RTrimPaddedView(text).data(), text.data()) << '"' << c << '"';
  }
  // Every length of a name with up to twenty blanks after it.
  for (std::size_t letters = 0; letters <= 9; ++letters)
    for (std::size_t blanks = 0; blanks <= 20; ++blanks) {
      const std::string text = std::string(letters, 'q') + std::string(blanks, ' ');
      EXPECT_EQ(RTrimPaddedView(text).size(), letters) << letters << " + " << blanks;
    }
}

// The free-throw kinds are exactly the seven; kinds that share their first letters are not.
TEST(FreeThrowKind, OnlyTheSevenFreeThrowKindsAreFreeThrows) {
  const std::pair<const char*, bool> cases[] = {
      {"SHOOT1", true},    {"SHOOT2", true},    {"SHOOT3", true},     {"SHOOT1-1", true},
      {"SHOOT2-1", true},  {"SHOOT2-2", true},  {"SHOOT3-2", true},   {"SHOOT", false},
      {"SHOOT4", false},   {"SHOOT1-2", false}, {"SHOOT3-3", false},  {"SHOOTS", false},
      {"SHOT1", false},    {"INSIDE", false},   {"OUTSIDE", false},   {"THREE", false},
      {"", false},         {"shoot1", false},   {"SHOOT2-1 ", false}, {"FASTBREAK", false},
  };
  for (const auto& [kind, freeThrow] : cases) EXPECT_EQ(IsFreeThrowKind(GameCode(kind)), freeThrow) << kind;
}
