// Stage 5 of the recorder after the pass narration: a forced time-out, the late-clock lines,
// scrambles, lobs, the two-man play, the charge check, kick-outs and fast-break points.
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "engine/RecorderStages.h"
#include "RecorderFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

// The draws every play makes here when none of the remarks comes: the shot-clock test, the
// two of the nervous-time test, the scramble.
void QuietDraws(ScriptedRandom& rng) { rng.N(50, 50).N(2, 2).N(3, 3).N(2, 100); }

}  // namespace

TEST(RecorderForcedTimeout, TheTrappedBallHandlerCallsTime) {
  struct Case {
    int trapDraw;
    int looseDraw;
    std::vector<std::pair<int, int>> looseDraws;  // the follow-ups of a loose ball
    int timeDraw;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, 2, {}, 2, {"Port Calder is all over him", "Dunmore calls time  [sp 88, snd 22]"}},
      {3, 2, {}, 7, {"he's trapped", "Dunmore has to call a time out  [sp 88, snd 22]"}},
      {4, 2, {}, 4,
       {"in trouble", "Dunmore is trying to call a time out  [sp 88]", "and gets the time out  [snd 22]"}},
      {5, 1, {{2, 5}, {2, 5}}, 1, {"in trouble", "<loose ball>", "<recovery>", "Dunmore calls time  [sp 88, snd 22]"}},
      {5, 1, {{1, 5}, {1, 5}}, 1,
       {"in trouble", "loose ball", "<pile on floor>", "<recovery>", "Dunmore calls time  [sp 88, snd 22]"}},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    s->game.ResultCode = "FORCED-TIMEOUT";
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(c.trapDraw, 10);
    if (c.trapDraw != 3) Phrase(rng, 1);
    rng.N(c.looseDraw, 5);
    for (std::size_t i = 0; i < c.looseDraws.size(); ++i) {
      rng.N(c.looseDraws[i].first, c.looseDraws[i].second);
      if (i == 0 && c.looseDraws[i].first == 1) Phrase(rng, 1);
    }
    rng.N(c.timeDraw, 10);
    NarrateForcedTimeout(*s);
    EXPECT_EQ(PlayLines(*s), c.lines) << "trap " << c.trapDraw << ", time " << c.timeDraw;
    rng.ExpectAllUsed();
  }
}

TEST(RecorderForcedTimeout, GoesOnAtThePossessionStageAndBooksTheTimeout) {
  auto s = RecorderGame();
  Game& g = s->game;
  g.ResultCode = "FORCED-TIMEOUT";
  g.Period = 4;
  g.GameClock = 900;  // 1:30 left in the last quarter
  g.InboundSpot = 4;
  g.Side(2).TimeoutsLeft = 3;
  const auto before = SideTeam(*s, 2).TurnoverPctBases;
  ScriptedRandom& rng = ScriptRandom(*s);
  rng.N(3, 10).N(2, 5).N(2, 10);  // "he's trapped", no loose ball, "calls time"
  RunRecorderStages(*s, StagesFromTo(RecorderStage::PlayNarration, RecorderStage::ResultStatistics));
  EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"<pass to shooter>", "he's trapped",
                                                     "Dunmore calls time  [sp 88, snd 22]"}));
  EXPECT_EQ(SideTeam(*s, 2).TurnoverPctBases, before);  // no possession counted
  EXPECT_EQ(g.GameState, "TIMEOUT-DEFENSE");
  EXPECT_EQ(g.TimeoutPending, 1);
  EXPECT_EQ(g.Play.AfterTimeout, 1);
  EXPECT_EQ(g.Side(2).TimeoutsLeft, 2);
  EXPECT_EQ(g.Side(2).TimeoutsByClockBucket[15], 1);
  EXPECT_EQ(g.InboundSpot, 2);  // the time-out moves the ball to the frontcourt
  rng.ExpectAllUsed();
}

TEST(RecorderLateClock, TheLastShotLineNeedsALongShotClock) {
  struct Case {
    int shotClockSeconds;
    int gameClock;
    bool line;
  };
  const Case cases[] = {{35, 101, true}, {35, 104, true}, {35, 105, false}, {35, 100, false}, {24, 101, false},
                        {24, 71, false}};
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    s->league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    g.GameClock = static_cast<std::int16_t>(c.gameClock);
    g.ShotClock = 300;  // beyond the game clock: no shot-clock remark
    g.Side(2).LastShotFlags = 1;
    ScriptedRandom& rng = ScriptRandom(*s);
    if (c.line) Phrase(rng, 1);
    QuietDraws(rng);
    NarrateBeforeResult(*s);
    if (c.line) {
      EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"working for the last shot"});
      EXPECT_EQ(BallPositions(*s), std::vector<std::string>{"2:1"});
    } else {
      EXPECT_TRUE(PlayLines(*s).empty()) << c.shotClockSeconds << " " << c.gameClock;
    }
    rng.ExpectAllUsed();
  }
}

TEST(RecorderLateClock, ShotClockNervousTimeAndScrambleRemarks) {
  {  // the shot clock running down
    auto s = RecorderGame();
    s->game.ShotClock = 15;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(1, 50).N(3, 3).N(5, 10);  // 15 < 1 + 20; neither 1 or 2, but 15 < 5 + 11
    rng.N(2, 2).N(3, 3).N(2, 100);
    NarrateBeforeResult(*s);
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"<shot clock winding down>"});
    rng.ExpectAllUsed();
  }
  {  // nervous time in a close last quarter
    auto s = RecorderGame();
    Game& g = s->game;
    g.Period = 4;
    g.GameClock = 500;
    g.ShotClock = 200;
    g.Side(1).GameScores = 80;
    g.Side(2).GameScores = 78;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(50, 50).N(1, 2).N(2, 3);
    Phrase(rng, 1);
    rng.N(2, 100);
    NarrateBeforeResult(*s);
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"nervous time"});
    rng.ExpectAllUsed();
  }
  for (const char* result : {"M", "G"}) {  // a scramble: one in three on a basket
    auto s = RecorderGame();
    s->game.ResultCode = result;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(50, 50).N(2, 2).N(3, 3).N(1, 100).N(2, 3);
    NarrateBeforeResult(*s);
    const std::vector<std::string> scramble{"<loose ball>", "<recovery>"};
    EXPECT_EQ(PlayLines(*s), *result == 'M' ? scramble : std::vector<std::string>{});
    rng.ExpectAllUsed();
  }
}

TEST(RecorderLateClock, TheLobLineReplacesTheLinesSoFar) {
  struct Case {
    const char* result;
    int intercepted;
    int wordsDraw;  // 0 = no lob line
    const char* line;
  };
  const Case cases[] = {
      {"G", 0, 1, "Pryce with the lob to Dunmore"},
      {"M", 0, 2, "Pryce lobs it to Dunmore"},
      {"G", 0, 5, "Pryce with the alley-oop to Dunmore"},
      {"ST", 0, 0, "<earlier>"},  // a steal that did not intercept the lob
      {"ST", 1, 7, "Pryce with the lob to Dunmore"},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.PlayKind = "INSIDE";
    g.ResultCode = c.result;
    g.Play.LobReceiverPosition = 5;
    g.Play.PassOrigin = {1, static_cast<std::int16_t>(c.intercepted)};
    g.Lines.OpenLine("<earlier>");
    g.Lines.OpenLine("<earlier>");
    ScriptedRandom& rng = ScriptRandom(*s);
    QuietDraws(rng);
    if (c.wordsDraw != 0) rng.N(c.wordsDraw, 10);
    NarrateBeforeResult(*s);
    const std::vector<std::string> lines = PlayLines(*s);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.line);
    EXPECT_EQ(lines.size(), c.wordsDraw != 0 ? 1u : 2u);
    // The intercepted lob is the passer's lost ball.
    EXPECT_EQ(g.Play.BallHandlerSlot, c.intercepted ? 1 : 5);
    EXPECT_EQ(g.Play.BallHandlerPosition, c.intercepted ? 1 : 5);
    EXPECT_EQ(g.Play.BallHandlerName, c.intercepted ? "Pryce" : "Dunmore");
    rng.ExpectAllUsed();
  }
}

TEST(RecorderLateClock, KickOutPassesReadTheResultAfresh) {
  struct Case {
    const char* kind;
    int option;
    int calls;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"DRIVE", 0, 1, {"<charge>"}},  // the pass became a three: no further test holds
      {"INSIDE", 0, 2, {}},           // inside, then the new outside play passes again
      {"THREE", 1, 0, {"<drive or pass>"}},
      // Too late for a kick-out: the drive still ends in its pass.
      {"DRIVE", 0, 1, {"<charge>", "and kicks it back out"}},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.ResultCode = "PASS";
    g.PlayKind = c.kind;
    g.Play.PlayOptionHandler = static_cast<std::int16_t>(c.option);
    int calls = 0;
    const bool late = &c == &cases[3];
    s->services.TryKickOutPass = [&](Session& x) {
      ++calls;
      if (late) return;
      if (x.game.PlayKind == "INSIDE") {
        x.game.PlayKind = "OUTSIDE";  // passed out to a shooter who passes again
      } else {
        x.game.PlayKind = "THREE";
        x.game.ResultCode = "G3";
      }
    };
    int streaks = 0;
    s->services.UpdateShootingStreak = [&](Session&) { ++streaks; };
    ScriptedRandom& rng = ScriptRandom(*s);
    QuietDraws(rng);
    NarrateBeforeResult(*s);
    EXPECT_EQ(calls, c.calls) << c.kind;
    EXPECT_EQ(PlayLines(*s), c.lines);
    EXPECT_EQ(streaks, 1);
    rng.ExpectAllUsed();
  }
}

TEST(RecorderLateClock, FastBreakPointsCountTheBasketNotTheFreeThrow) {
  const std::pair<const char*, int> cases[] = {{"G", 2}, {"GF", 2}, {"G3", 3}, {"G3F", 3}, {"MF", 0}, {"M", 0}};
  for (auto [result, points] : cases) {
    auto s = RecorderGame();
    s->game.PlayKind = "FASTBREAK";
    s->game.ResultCode = result;
    s->game.Side(2).FastbreakPoints = 10;
    ScriptedRandom& rng = ScriptRandom(*s);
    QuietDraws(rng);
    NarrateBeforeResult(*s);
    EXPECT_EQ(s->game.Side(2).FastbreakPoints, 10 + points) << result;
    EXPECT_EQ(s->game.Side(1).FastbreakPoints, 0);
    rng.ExpectAllUsed();
  }
}
