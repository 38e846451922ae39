#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/GameClock.h"
#include "engine/GameInit.h"
#include "engine/PlayRunner.h"
#include "support/RecordingRandom.h"
#include "support/RecordingView.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;

namespace {

// A half-court play of the home side early in the first period, a full shot clock.
std::unique_ptr<Session> TimedPlay() {
  auto s = MakeTestGame();
  Game& g = s->game;
  g.Period = 1;
  g.GameClock = 6000;
  g.ShotClock = 240;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.GameState = "OFFENSE";
  g.PlayKind = "OUTSIDE";
  g.ResultCode = "M";
  g.Play.BallHandlerSlot = 2;
  g.Play.BallHandlerPosition = 2;
  g.GameEventCount = 1;
  return s;
}

// The mean play time of `n` plays from the same situation.
double MeanPlayTime(Session& s, int n) {
  const Game start = s.game;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    s.game = start;
    CalculatePlayTime(s);
    sum += s.game.PlayTime;
  }
  return sum / n;
}

// The offense's five of different seasons, eras and shooting, one of them a college player:
// each slot's era and usage steps differ from the others'.
void GiveTheFiveTheirOwnSeasons(Session& s) {
  const EraSeasonRecord filled = s.league.ProEraTable.Season(SidePlayer(s, 2, 1).SeasonYear);
  for (int p = 1; p <= 5; ++p) {
    PlayerRecord& player = SidePlayer(s, 2, OnCourt(s, 2, p));
    player.SeasonYear = static_cast<std::int16_t>(1950 + 12 * p);
    player.PlayerType = p == 4 ? "C" : "P";
    player.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(300 + 260 * p);
    player.Stats[0].Minutes = static_cast<std::int16_t>(1500 + 150 * p);
    EraSeasonRecord& pro = s.league.ProEraTable.Season(player.SeasonYear);
    EraSeasonRecord& college = s.league.CollegeEraTable.Season(player.SeasonYear);
    pro = college = filled;
    pro.Fga = 70.0f + 4.5f * static_cast<float>(p);
    college.Fga = 60.0f + 3.5f * static_cast<float>(p);
  }
}

// The times of plays from the same half-court situation on a fixed stream, the ball with each
// of the five of `offense` in turn; `fresh` drops every kept value before each play.
std::vector<int> PlayTimes(Session& s, bool fresh,
                           std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(91), int offense = 2) {
  s.random = std::move(source);
  std::vector<int> times;
  for (int i = 0; i < 400; ++i) {
    if (fresh) s.game.Caches.Invalidate();
    Game& g = s.game;
    g.Period = 1;
    g.GameClock = 6000;
    g.ShotClock = 240;
    g.OffenseSide = static_cast<std::int16_t>(offense);
    g.DefenseSide = static_cast<std::int16_t>(OtherSide(offense));
    g.PlayKind = "OUTSIDE";
    g.Play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, offense, 1 + i % 5));
    CalculatePlayTime(s);
    times.push_back(g.PlayTime);
  }
  return times;
}

}  // namespace

TEST(CalculatePlayTime, TheSeasonFactsKeptForTheGameGiveTheTimesWorkedOutAfresh) {
  auto s = TimedPlay();
  GiveTheFiveTheirOwnSeasons(*s);
  auto fresh = TimedPlay();
  GiveTheFiveTheirOwnSeasons(*fresh);
  EXPECT_EQ(PlayTimes(*s, false), PlayTimes(*fresh, true));
}

TEST(CalculatePlayTime, ANewGameForgetsTheKeptSeasonAndTeamFacts) {
  struct Change {
    const char* what;
    void (*apply)(Session&);
  };
  const Change changes[] = {
      {"other seasons and attempts",
       [](Session& s) {
         for (int p = 1; p <= 5; ++p) {
           PlayerRecord& player = SidePlayer(s, 2, OnCourt(s, 2, p));
           player.SeasonYear = static_cast<std::int16_t>(player.SeasonYear + 3);
           player.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(player.Stats[0].FieldGoalsAttempted * 2);
         }
       }},
      {"a college team on offense", [](Session& s) { SideTeam(s, 2).TeamType = "C"; }},
      {"an older team on offense", [](Session& s) { SideTeam(s, 2).SeasonYear = 1948; }},
      {"a draft team at home", [](Session& s) { SideTeam(s, 2).DraftType = "D"; }},
      {"the Hawaii court", [](Session& s) { TeamOf(s, 13).City = "Hawaii"; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    auto s = TimedPlay();
    GiveTheFiveTheirOwnSeasons(*s);
    const std::vector<int> last = PlayTimes(*s, false);
    change.apply(*s);
    InitializeGame(*s);
    auto fresh = TimedPlay();
    GiveTheFiveTheirOwnSeasons(*fresh);
    change.apply(*fresh);
    InitializeGame(*fresh);
    const std::vector<int> expected = PlayTimes(*fresh, true);
    EXPECT_NE(expected, last);  // the change matters to the times
    EXPECT_EQ(PlayTimes(*s, false), expected);
  }
}

// The visitor's or the home side's team replaced in the middle of a game, with the ball.
TEST(CalculatePlayTime, AnotherTeamOnTheOffenseIsReadAfresh) {
  for (const int side : {1, 2}) {
    SCOPED_TRACE(side);
    auto s = TimedPlay();
    const int spare = static_cast<int>(s->league.TeamTable.size()) - 1;
    ASSERT_NE(spare, s->SideTeams[1]);
    ASSERT_NE(spare, s->SideTeams[2]);
    TeamRecord& other = s->league.TeamTable[static_cast<std::size_t>(spare)];
    other = SideTeam(*s, side);
    other.TeamType = "C";
    auto times = [&](bool fresh) { return PlayTimes(*s, fresh, std::make_unique<SeededRandom>(91), side); };
    const std::vector<int> before = times(false);
    s->SideTeams[static_cast<std::size_t>(side)] = spare;
    const std::vector<int> after = times(false);
    const std::vector<int> fresh = times(true);
    EXPECT_NE(fresh, before);  // the other team matters to the times
    EXPECT_EQ(after, fresh);
  }
}

TEST(CalculatePlayTime, ATypedTimeInManualEntryDecidesAlone) {
  auto s = TimedPlay();
  Game& g = s->game;
  zo::test::RecordingView view;
  view.manualEntryTime = "7.9";
  s->view = &view;
  g.ManualEntryMode = 1;
  g.Play.AfterTimeout = 1;
  g.TimeoutFocusTime = 600;
  auto rng = std::make_unique<zo::test::ScriptedRandom>();
  zo::test::ScriptedRandom& script = *rng;
  s->random = std::move(rng);
  CalculatePlayTime(*s);
  script.ExpectAllUsed();
  EXPECT_EQ(g.PlayTime, 70);  // whole seconds
  EXPECT_EQ(g.Play.AfterTimeout, 1);
  EXPECT_EQ(g.ShotClock, 240);
  EXPECT_EQ(g.TimeoutFocusTime, 600);

  g.GameClock = 50;
  CalculatePlayTime(*s);
  EXPECT_EQ(g.PlayTime, 50);  // never more than the clock holds
}

TEST(CalculatePlayTime, CallsAndResultsThatFixTheTime) {
  struct Case {
    const char* result;
    int shotSeconds, gameClock, shotClock;
    int playTime, shotClockAfter;
  };
  const Case cases[] = {
      {"NOSHOT", 24, 150, 100, 100, 100},  // the rest of the period, cut to the shot clock
      {"NOSHOT", 0, 150, 450, 150, 150},   // without a shot clock the whole period
      {"SHOTCLOCK", 24, 3000, 73, 73, 73},
      {"BURN", 24, 8, 200, 8, 8},          // 0.8 s left: raised to 1.0 s, then cut to the clock
      {"M", 24, 150, 145, 150, 150},       // the shot clock outlasts the period: all of it
  };
  for (const Case& c : cases) {
    auto s = TimedPlay();
    Game& g = s->game;
    s->league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotSeconds);
    g.ResultCode = c.result;
    g.GameClock = static_cast<std::int16_t>(c.gameClock);
    g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    CalculatePlayTime(*s);
    EXPECT_EQ(g.PlayTime, c.playTime) << c.result << " " << c.gameClock;
    EXPECT_EQ(g.ShotClock, c.shotClockAfter) << c.result << " " << c.gameClock;
  }
}

// Without tenths on the clocks, a possession that starts with the shot clock off takes the rest
// of the period; a pass command's pass (timed before any result is drawn), an inbound and a
// bring-up take their own time, and the play after them runs the period out.
TEST(CalculatePlayTime, WithoutTenthsThePossessionNotThePassOrInboundRunsOutThePeriod) {
  struct Case {
    const char* result;
    int inboundSpot;
    bool quickPass;
    bool runsOut;
  };
  const Case cases[] = {
      {"M", 0, false, true},       {"TO", 0, false, true},       {"", 0, true, false},
      {"IN-EZ", 3, false, false},  {"IN-ST", 1, false, false},   {"MOVE-UP", 0, false, false},
  };
  for (const Case& c : cases) {
    auto s = TimedPlay();
    Game& g = s->game;
    s->league.RulesRecord.DisplayTenths = 0;
    g.ResultCode = c.result;
    g.InboundSpot = static_cast<std::int16_t>(c.inboundSpot);
    g.QuickPassMade = c.quickPass ? 1 : 0;
    g.GameClock = 200;
    g.ShotClock = 200;  // cut to the game clock: off
    CalculatePlayTime(*s);
    EXPECT_EQ(g.PlayTime == 200, c.runsOut) << "\"" << c.result << "\" took " << g.PlayTime;
  }
}

// A shot held for the last shot comes in the last two seconds; a pass out of it, or any pass of
// a side not ahead late in the game, leaves the shot after it three seconds at least. A side
// ahead may pass the period away.
TEST(CalculatePlayTime, APassLeavesTheShotItSetsUpItsTime) {
  struct Case {
    const char* what;
    const char* result;
    bool lastShot;
    int offenseScore;  // against the defense's 80
    int clock;
    int fewestLeft, mostLeft;  // the clock left after the play, over the seeds
  };
  const Case cases[] = {
      {"the held shot", "M", true, 78, 100, 0, 20},
      {"a pass out of the held shot", "PASS", true, 78, 100, 30, 100},
      {"a pass of a side behind", "PASS", false, 77, 60, 30, 60},
      {"a pass of a side ahead", "PASS", false, 83, 60, 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int fewest = 1 << 20, most = -1;
    for (unsigned seed = 1; seed <= 200; ++seed) {
      auto s = TimedPlay();
      s->random = std::make_unique<SeededRandom>(seed);
      Game& g = s->game;
      g.Period = 4;
      g.GameClock = static_cast<std::int16_t>(c.clock);
      g.ShotClock = static_cast<std::int16_t>(c.clock);
      g.PlayKind = "DRIVE";
      g.ResultCode = c.result;
      g.Side(2).GameScores = static_cast<std::int16_t>(c.offenseScore);
      g.Side(1).GameScores = 80;
      g.Side(2).LastShotFlags = c.lastShot ? 1 : 0;
      CalculatePlayTime(*s);
      const int left = g.GameClock - g.PlayTime;
      fewest = std::min(fewest, left);
      most = std::max(most, left);
    }
    EXPECT_GE(fewest, c.fewestLeft);
    EXPECT_LE(most, c.mostLeft);
    if (c.fewestLeft == 0) EXPECT_LE(fewest, 2);  // the clock does run out (nearly) on some
  }
}

TEST(CalculatePlayTime, PlaysStayWithinBothClocks) {
  for (int seconds : {0, 24, 35}) {
    for (int shotClock : {240, 100, 30}) {
      auto s = TimedPlay();
      Game& g = s->game;
      s->league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(seconds);
      const Game start = g;
      for (int i = 0; i < 300; ++i) {
        g = start;
        g.ShotClock = static_cast<std::int16_t>(seconds == 0 ? 450 : std::min(shotClock, seconds * 10));
        g.GameClock = static_cast<std::int16_t>(i % 3 == 0 ? 90 : 6000);
        g.PlayKind = i % 2 == 0 ? "OUTSIDE" : "FASTBREAK";
        const int shotBefore = g.ShotClock;
        CalculatePlayTime(*s);
        EXPECT_GE(g.PlayTime, 0);
        EXPECT_LE(g.PlayTime, g.GameClock);
        if (seconds > 0) {
          EXPECT_LE(g.PlayTime, shotBefore) << seconds << " " << shotClock;
        } else {
          EXPECT_EQ(g.ShotClock, std::min<int>(450, g.GameClock));
        }
      }
    }
  }
}

TEST(CalculatePlayTime, PossessionsTakeAPlausibleTimeAndFollowThePace) {
  auto s = TimedPlay();
  const double normal = MeanPlayTime(*s, 2000);
  EXPECT_GT(normal, 100);  // 10 to 20 seconds a half-court possession
  EXPECT_LT(normal, 200);
  s->game.Side(2).OffensePaces = 0;  // "Very Slow"
  const double slow = MeanPlayTime(*s, 2000);
  s->game.Side(2).OffensePaces = 4;  // "Very Fast"
  const double fast = MeanPlayTime(*s, 2000);
  EXPECT_GT(slow, normal + 20);
  EXPECT_LT(fast, normal - 20);
  s->game.Side(2).OffensePaces = 2;
  s->game.PlayKind = "FASTBREAK";
  EXPECT_LT(MeanPlayTime(*s, 2000), 70);
}

TEST(CalculatePlayTime, LeavesItsSideEffects) {
  auto s = TimedPlay();
  Game& g = s->game;
  s->services.FormatGameClock = [](const Session& ss) { return Str(static_cast<long long>(ss.game.GameClock - ss.game.PlayTime)); };
  g.Play.AfterTimeout = 1;
  g.TimeoutFocusTime = 30;
  g.Side(1).TimeSinceLastScore = 32760;
  g.Side(2).TimeSinceLastScore = 100;
  CalculatePlayTime(*s);
  ASSERT_GT(g.PlayTime, 30);
  EXPECT_EQ(g.Play.AfterTimeout, 0);
  EXPECT_EQ(g.TimeoutFocusTime, 0);
  EXPECT_EQ(g.Side(1).TimeSinceLastScore, 32767);
  EXPECT_EQ(g.Side(2).TimeSinceLastScore, 100 + g.PlayTime);
  EXPECT_EQ(CurrentEventRow(g).ClockText, Str(static_cast<long long>(6000 - g.PlayTime)));
}

TEST(CalculatePlayTime, AQuickFoulDefenseStopsTheClockSoon) {
  auto s = TimedPlay();
  Game& g = s->game;
  const Game start = g;
  for (int choice = 1; choice <= 3; ++choice)
    for (int i = 0; i < 200; ++i) {
      g = start;
      g.Side(1).QuickFoulChoices = static_cast<std::int16_t>(choice);
      CalculatePlayTime(*s);
      EXPECT_GE(g.PlayTime, 1);
      EXPECT_LE(g.PlayTime, 34);
    }
}

// Where a game's facts leave some draws nothing to decide, they are passed over: the stream
// moves on as if they were made. Each pair of games differs only in such a fact, in a game
// where the draws it allows cannot change a time (neither team has played a game, which the
// league's goals need, and the league size factor is 1): both draw the same, one by one, and
// the seeded stream held in locals gives the times the recorded draws give.
TEST(CalculatePlayTime, DrawsAGamesFactsPassOverKeepTheStreamsPlace) {
  struct Pair {
    const char* fact;
    void (*drawn)(Session&);
    void (*passedOver)(Session&);
  };
  const Pair pairs[] = {
      {"a draft team at home", [](Session& s) { SideTeam(s, 2).DraftType = "D"; },
       [](Session& s) { SideTeam(s, 2).DraftType = "N"; }},
      {"a league game", [](Session& s) { s.game.GameMode = "L"; }, [](Session& s) { s.game.GameMode = "E"; }},
      {"one season", [](Session&) {}, [](Session& s) { SideTeam(s, 1).SeasonYear = static_cast<std::int16_t>(SideTeam(s, 2).SeasonYear + 1); }},
      {"the league's own era", [](Session&) {}, [](Session& s) { s.league.RulesRecord.GameEra = 1; }},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.fact);
    std::vector<std::vector<test::RecordingRandom::Draw>> draws;
    std::vector<std::vector<int>> recordedTimes;
    std::vector<std::vector<int>> seededTimes;
    for (auto setUp : {pair.drawn, pair.passedOver}) {
      for (const bool recorded : {true, false}) {
        auto s = TimedPlay();
        s->game.GameMode = "L";
        for (int side = 1; side <= 2; ++side) {
          TeamRecord& team = SideTeam(*s, side);
          team.Wins = team.Losses = 0;
          team.SeasonYear = 1990;
          team.TeamType = "P";
          team.DraftType = "N";
        }
        setUp(*s);
        InitializeGame(*s);
        s->game.MixedSeasonLeague = 0;  // the players' seasons are the test game's own
        if (!recorded) {
          seededTimes.push_back(PlayTimes(*s, false));
          continue;
        }
        auto source = std::make_unique<test::RecordingRandom>(91);
        const test::RecordingRandom& record = *source;
        recordedTimes.push_back(PlayTimes(*s, false, std::move(source)));
        draws.push_back(record.Draws());
      }
    }
    EXPECT_EQ(test::FirstDifferentDraw(draws[0], draws[1]), -1);
    EXPECT_EQ(recordedTimes[0], recordedTimes[1]);
    EXPECT_EQ(seededTimes[0], recordedTimes[0]);
    EXPECT_EQ(seededTimes[1], recordedTimes[1]);
  }
}
