/*
 * Runs FinishPlay on a fixture session and reads back what it left in the game, the play record,
 * the rosters and the line buffer. The service hooks append to calls, so a test can check which of
 * them ran and in what order. Random draws are scripted through rng: exact values where the draws
 * matter, with ExpectAllUsed showing that none was left over, or a constant 0.5 where they do not.
 * Looping tests call SetUp for each case to start fresh, except the one that follows team names
 * from play to play, which needs the state to carry over.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/FinishPlay.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "PlayFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

class FinishPlayTest : public PlayFixture {
 protected:
  // The base SetUp comes first because the hooks are hung on the session s, which must be ready by
  // then. Tests call this again in mid-body, so it has to work repeatedly.
  void SetUp() override {
    PlayFixture::SetUp();
    s->services.AnnounceEndOfPeriod = [this](Session&) { calls.push_back("AnnounceEndOfPeriod"); };
    s->services.FindMatchupDefender = [this](Session&) { calls.push_back("FindMatchupDefender"); };
    s->services.BuildPlayerGameLine = [this](Session&) { calls.push_back("BuildPlayerGameLine"); };
    // The tag is copied into the entry at the moment of the call, so two saves made under
    // different tags in one play stay distinguishable.
    s->services.SaveGameInProgress = [this](Session& ss) { calls.push_back("Save:" + ss.game.SaveGameTag); };
  }
};

TEST_F(FinishPlayTest, NoShotAtTheBuzzerEndsThePeriodAndNothingElse) {
  // Period 4 runs out twice: 80 to 80 leaves GameOver false, 81 to 80 sets it. The period is
  // announced as over in both cases.
  for (int visitor : {80, 81}) {
    SetUp();
    Game& g = game();
    g.ResultCode = "NOSHOT";
    g.GameClock = 0;
    g.Period = 4;
    g.Side(1).GameScores = static_cast<std::int16_t>(visitor);
    g.Side(2).GameScores = 80;
    FinishPlay(*s);  // no draw: the later steps do not run
    EXPECT_EQ(g.GameOver, visitor != 80);
    EXPECT_EQ(g.NoShotPlay, 1);
    EXPECT_TRUE(Called("AnnounceEndOfPeriod"));
    EXPECT_EQ(g.Side(1).NarrationTeamNames, "");
  }
  // With time left every step runs.
  SetUp();
  game().ResultCode = "NOSHOT";
  // This is the draw for a change of form. A 2 out of 30 changes nothing and asks for no further
  // draws, whereas a 1 leads to draws for ten players, as NowAndThenThePlayersFormChanges shows.
  rng->N(2, 30);
  FinishPlay(*s);
  // The loop above recorded this very name, so the check also depends on SetUp having emptied
  // calls.
  EXPECT_FALSE(Called("AnnounceEndOfPeriod"));
  EXPECT_EQ(game().Side(1).NarrationTeamNames, Trim(SideTeam(*s, 1).City));
  rng->ExpectAllUsed();
}

TEST_F(FinishPlayTest, PointsAfterAnOffensiveReboundPassedBackOut) {
  struct Case {
    const char* state;
    const char* result;
    int points;
  };
  // Side 2 is on offense. A made shot in state OFFENSE counts its field goal value without any
  // free throw, so G3F gives 3 and GF gives 2. A miss or free throws give 0, and so does a basket
  // scored while the state is still OFFREB.
  const Case cases[] = {{"OFFENSE", "G3F", 3}, {"OFFENSE", "GF", 2}, {"OFFENSE", "MF", 0},
                        {"OFFENSE", "F2", 0},  {"OFFREB", "G", 0}};
  for (const Case& c : cases) {
    SetUp();
    game().GameState = c.state;
    game().ResultCode = c.result;
    game().SecondChancePending = 1;
    rng->ThenAlways(0.5f);
    FinishPlay(*s);
    EXPECT_EQ(game().Side(2).ReboundPassOutPoints, c.points) << c.result;
    // The mark is used up even when no points were counted, so it cannot credit a later play.
    EXPECT_EQ(game().SecondChancePending, 0);
  }
}

// The assister's and the ball handler's positions are where they stand on the court (the last
// of two places when one is listed twice); one who is not on the court keeps his position.
TEST_F(FinishPlayTest, CourtPositionsOfTheAssisterAndTheBallHandler) {
  struct Case {
    std::array<std::int16_t, 5> lineup;
    int slot, position, want;
  };
  // position is the value before the call and want the one after it. In {3, 8, 9, 3, 11} slot 3
  // stands at 1 and 4, giving 4; in {1, 2, 4, 5, 6} it is missing, so the earlier 2 stays.
  const Case cases[] = {
      {{1, 2, 3, 4, 5}, 3, 0, 3}, {{8, 3, 9, 10, 11}, 3, 5, 2}, {{3, 8, 9, 3, 11}, 3, 0, 4},
      {{8, 9, 10, 11, 3}, 3, 1, 5}, {{3, 8, 9, 10, 11}, 3, 4, 1}, {{1, 2, 4, 5, 6}, 3, 2, 2},
  };
  for (const Case& c : cases) {
    for (bool assister : {true, false}) {
      SetUp();
      Game& g = game();
      // Court places count from 1 while the case's array counts from 0, hence the p - 1.
      for (int p = 1; p <= 5; ++p)
        g.Side(2).OnCourtLineups[static_cast<std::size_t>(p)] = c.lineup[static_cast<std::size_t>(p - 1)];
      if (assister) {
        g.Play.AssisterSlot = static_cast<std::int16_t>(c.slot);
        g.Play.AssisterPosition = static_cast<std::int16_t>(c.position);
      } else {
        g.Play.BallHandlerSlot = static_cast<std::int16_t>(c.slot);
        g.Play.BallHandlerPosition = static_cast<std::uint8_t>(c.position);
      }
      rng->ThenAlways(0.5f);
      FinishPlay(*s);
      const int got = assister ? g.Play.AssisterPosition : g.Play.BallHandlerPosition;
      EXPECT_EQ(got, c.want) << (assister ? "assister " : "ball handler ") << c.slot << " from " << c.position;
    }
  }
}

TEST_F(FinishPlayTest, LateTyingAndGoAheadShots) {
  struct Case {
    int clock, offenseDown;
    const char* result;
    int tying, goAhead;
  };
  // The shot's value is set against the deficit, whether it went in or not: 2 down, a two ties and
  // a three goes ahead; 4 down, a three does neither. A side already leading gets no mark, nor
  // does a turnover. The clock rows place the time limit between 140, which counts, and 150, which
  // does not.
  const Case cases[] = {
      {140, 2, "M", 1, 0}, {140, 2, "G3", 0, 1}, {140, 0, "GF", 0, 1}, {140, 1, "M", 0, 1},
      {140, 4, "M3", 0, 0}, {150, 2, "M", 0, 0}, {140, 2, "TO", 0, 0}, {140, -1, "G", 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.Period = 4;
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.Side(1).GameScores = 80;
    g.Side(2).GameScores = static_cast<std::int16_t>(80 - c.offenseDown);
    g.ResultCode = c.result;
    rng->ThenAlways(0.5f);
    FinishPlay(*s);
    EXPECT_EQ(g.Play.TyingShot, c.tying) << c.clock << " " << c.offenseDown << " " << c.result;
    EXPECT_EQ(g.Play.GoAheadShot, c.goAhead) << c.clock << " " << c.offenseDown << " " << c.result;
  }
}

TEST_F(FinishPlayTest, TheNarrationsTeamNames) {
  struct Case {
    const char* visitor;
    const char* home;
    const char* visitorName;
    const char* homeName;
  };
  // Trailing blanks go before the final letter is looked for, so "Ashbury C  " still becomes
  // "Ashbury". In "Port C L" the test for " C" fails first and " L" is then removed; the other
  // order would have stripped both and left "Port".
  const Case cases[] = {
      {"Ashbury C  ", "Lindenfall", "Ashbury", "Lindenfall"},
      {"Ashbury C", "Ashbury L", "Ashbury C", "Ashbury L"},  // shortened they would read the same
      {"Port C L", "Northwick", "Port C", "Northwick"},       // " C" is tried first, then " L"
  };
  for (const Case& c : cases) {
    SetUp();
    SideTeam(*s, 1).City = c.visitor;
    SideTeam(*s, 2).City = c.home;
    rng->ThenAlways(0.5f);
    FinishPlay(*s);
    EXPECT_EQ(game().Side(1).NarrationTeamNames, c.visitorName);
    EXPECT_EQ(game().Side(2).NarrationTeamNames, c.homeName);
  }
}

// Play after play in one game the names follow the cities, kept when they stay the same.
TEST_F(FinishPlayTest, TheNarrationsTeamNamesFollowTheCitiesFromPlayToPlay) {
  struct Step {
    const char* visitor;
    const char* home;
    const char* visitorName;
    const char* homeName;
  };
  // The third step changes the city but not its short name. The fourth brings a clash, so both
  // names regain their letter, and the fifth ends it, so the home name is shortened again although
  // its city did not change.
  const Step steps[] = {
      {"Ashbury C", "Lindenfall", "Ashbury", "Lindenfall"},
      {"Ashbury C", "Lindenfall", "Ashbury", "Lindenfall"},
      {"Ashbury L", "Lindenfall", "Ashbury", "Lindenfall"},
      {"Ashbury C", "Ashbury L", "Ashbury C", "Ashbury L"},
      {"Kestrel", "Ashbury L", "Kestrel", "Ashbury"},
      {"Kestrel", "Ashbury", "Kestrel", "Ashbury"},
  };
  // Set once, outside the loop, because SetUp is deliberately not called between the steps.
  rng->ThenAlways(0.5f);
  for (const Step& step : steps) {
    SideTeam(*s, 1).City = step.visitor;
    SideTeam(*s, 2).City = step.home;
    FinishPlay(*s);
    EXPECT_EQ(game().Side(1).NarrationTeamNames, step.visitorName) << step.visitor << " / " << step.home;
    EXPECT_EQ(game().Side(2).NarrationTeamNames, step.homeName) << step.visitor << " / " << step.home;
  }
  // Names another routine wrote between plays are set back, the cities unchanged.
  game().Side(1).NarrationTeamNames = "Elsewhere";
  game().Side(2).NarrationTeamNames.clear();
  // Skipping the work whenever the cities match those of the last play would fail here, since the
  // names themselves have been altered.
  FinishPlay(*s);
  EXPECT_EQ(game().Side(1).NarrationTeamNames, "Kestrel");
  EXPECT_EQ(game().Side(2).NarrationTeamNames, "Ashbury");
}

TEST_F(FinishPlayTest, ThePlayShownAndSavedBeforeItIsRecorded) {
  Game& g = game();
  // The saves and the matchup pick depend on this being 0; the fixture's own setting gives the
  // instant game of the next test.
  g.QuickPlayMode = 0;
  g.GameClock = 7200;
  g.Period = 2;
  g.ResultCode = "G";
  g.Play.AssisterSlot = 3;
  g.Play.AssistedShot = true;
  // Starts at a wrong place on purpose; the lineup must turn it into 5, the place of the player
  // whose shot words are set below.
  g.Play.BallHandlerPosition = 0;
  g.Play.ShotBlocked = false;
  g.Player(2, 5).ShotLocationWords = "from downtown";
  rng->N(2, 30);
  FinishPlay(*s);
  // Comparing the whole list fixes the order as well: both saves come before the matchup pick and
  // the game line, and no end of period is announced.
  EXPECT_EQ(calls, (std::vector<std::string>{"Save: Previous Play", "Save:TIME", "FindMatchupDefender",
                                             "BuildPlayerGameLine"}));
  EXPECT_EQ(g.Play.AssisterPosition, 3);
  EXPECT_EQ(g.Play.BallHandlerPosition, 5);
  EXPECT_EQ(g.Play.AssisterName, player(2, 3).ShortName);
  EXPECT_EQ(g.Play.ShotLocationText, "from downtown");
  EXPECT_EQ(g.Play.ShownResultCode, "G");
  EXPECT_EQ(g.Play.ShownPlayKind, "INSIDE");
  EXPECT_EQ(g.Play.PreviousOffenseSide, 2);
  EXPECT_EQ(g.Play.PreviousDefenseSide, 1);
  EXPECT_TRUE(g.GameSessionOpen);
  EXPECT_EQ(g.PlayFinished, 1);
  rng->ExpectAllUsed();
}

TEST_F(FinishPlayTest, AnInstantGameMakesNoSavesNorMatchupPick) {
  // The form draw is still made in an instant game, though no service is called.
  rng->N(2, 30);
  FinishPlay(*s);
  EXPECT_TRUE(calls.empty());
  rng->ExpectAllUsed();
}

TEST_F(FinishPlayTest, AStolenLobIsMostlyALostBall) {
  struct Case {
    std::vector<int> draws;
    const char* result;
    int intercepted;
  };
  // A first draw of 7 turns the steal into a plain turnover, while 8 keeps it. Next, a 1 makes it
  // an interception, yet the last two numbers are still drawn. Otherwise a third draw of 1 tests
  // the passer: his rating of 5 is within 9, so it is intercepted, but not within 1.
  const Case cases[] = {
      {{7}, "TO", 0},
      {{8, 1, 2, 9}, "ST", 1},  // one in five an interception
      {{8, 2, 1, 9}, "ST", 1},  // a weak passer (rating up to the draw)
      {{8, 2, 1, 1}, "ST", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.ResultCode = "ST";
    g.Play.LobReceiverPosition = 5;
    g.Play.PassOrigin[0] = 2;
    g.Play.AssisterSlot = 2;
    player(2, 2).PassingRating = 5;
    for (int d : c.draws) rng->N(d);
    // Queued last because the form draw follows the lob's draws.
    rng->N(2, 30);
    FinishPlay(*s);
    EXPECT_EQ(g.ResultCode, c.result);
    EXPECT_EQ(g.Play.PassOrigin[1], c.intercepted);
    rng->ExpectAllUsed();
  }
}

TEST_F(FinishPlayTest, NowAndThenThePlayersFormChanges) {
  RosterBlock& visitors = s->Rosters[1];
  visitors.ShootingForms[1] = 0.02;
  rng->N(1, 30);
  for (int player = 1; player <= 10; ++player) {
    // Both chances are drawn for each of the ten players, the mild one in 5 and the strong one in
    // 15, and two further numbers follow only where a chance comes up as 1.
    if (player == 1) {
      rng->N(1, 5).U(0.75f).U(0.25f).N(2, 15);  // a mild form
    } else if (player == 2) {
      rng->N(2, 5).N(1, 15).U(0.0f).U(0.5f);  // a strong slump
    } else {
      rng->N(2, 5).N(2, 15);
    }
  }
  FinishPlay(*s);
  // The form is the first number less the second, times a scale: (0.75 - 0.25) * 0.035 = 0.0175.
  // It replaces the earlier 0.02 instead of adding to it. The strong one gives (0 - 0.5) * 0.055 =
  // -0.0275.
  EXPECT_DOUBLE_EQ(visitors.ShootingForms[1], 0.5 * 0.035);
  EXPECT_DOUBLE_EQ(visitors.ShootingForms[2], -0.5 * 0.055);
  EXPECT_DOUBLE_EQ(visitors.ShootingForms[3], 0);
  rng->ExpectAllUsed();
}

TEST_F(FinishPlayTest, AnOffensiveReboundIsNoAssistedShot) {
  game().GameState = "OFFREB";
  game().Play.OffensiveReboundKind = 1;
  game().Play.AssistedShot = true;
  rng->N(2, 30);
  FinishPlay(*s);
  EXPECT_FALSE(game().Play.AssistedShot);
}

}  // namespace

// The spoken lines left by the stoppages before the recording are emptied, wherever they were
// written: entry 0, the last line, and lines given back or dropped after they were opened.
TEST_F(FinishPlayTest, EverySpokenLineOfThePlayIsEmptied) {
  struct Case {
    const char* name;
    int opened;   // lines opened with a spoken form
    int dropped;  // of them given back at the end
    bool full;    // one more line opened once the buffer is full (entry 0)
  };
  const Case cases[] = {
      {"none", 0, 0, false},
      {"three lines", 3, 0, false},
      {"five, four dropped", 5, 4, false},
      {"eight lines", 8, 0, false},
      {"nine lines", 9, 0, false},
      {"every line, all dropped", PlayByPlayBuffer::kMaxLines, PlayByPlayBuffer::kMaxLines, true},
      {"every line and the overflow", PlayByPlayBuffer::kMaxLines, 0, true},
  };
  for (const Case& c : cases) {
    SetUp();
    PlayByPlayBuffer& lines = game().Lines;
    lines.ClearLines();
    const int count = c.opened + (c.full ? 1 : 0);
    for (int i = 1; i <= count; ++i) {
      const int line = lines.OpenLine("line " + std::to_string(i));
      // Stored under the index OpenLine returned, not under i, because the line opened past the
      // limit lands in entry 0.
      lines.PlayByPlaySpeechLines[static_cast<std::size_t>(line)] = "spoken " + std::to_string(i);
      lines.PlayByPlaySpeechCodes[static_cast<std::size_t>(line)] = 71;
    }
    // With five opened and four dropped, one line remains open but entries 2 to 5 were written
    // too, so emptying only up to the current line count would miss them.
    for (int i = 0; i < c.dropped; ++i) lines.DropLastLine();
    rng->ThenAlways(0.5f);
    FinishPlay(*s);
    // Goes over the whole array, entry 0 included, whatever number of lines is open.
    for (std::size_t i = 0; i < lines.PlayByPlaySpeechLines.size(); ++i) {
      EXPECT_EQ(lines.PlayByPlaySpeechLines[i], "") << c.name << ", entry " << i;
      EXPECT_EQ(lines.PlayByPlaySpeechCodes[i], 0) << c.name << ", entry " << i;
    }
  }
}
