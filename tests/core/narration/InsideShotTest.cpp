// The inside and outside shots beyond the whole plays of the golden tests: the short style,
// the rim events, the college years without dunks, the shattered backboard.
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"
#include "support/NarrationKit.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

// Fixture for the shot tests. The scripted random source, the game and the shooter (side 2, slot
// 5) are references reached through the session, so the session must stay declared first. Each
// test gets a new fixture, so the state one test changes does not reach the next.
struct ShotCase : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);

  // A draw scripted but never taken fails the test, so a script has to match the narration's draws
  // to the last one.
  void TearDown() override { rng.ExpectAllUsed(); }
};

TEST_F(ShotCase, TheShortStyleTellsTheShotInOnePlainLine) {
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  struct Case {
    const char* kind;
    const char* result;
    bool blocked;
    Lines lines;
  };
  // A foul on an outside shot brings the whistle (snd 2), while one on an inside shot does not. A
  // foul before the shot, F1 or F2, leaves a single blank line.
  const Case cases[] = {
      {"INSIDE", "G", false, {"Dunmore scores from inside"}},
      {"INSIDE", "GF", false, {"Dunmore scores from inside", "and he's fouled by Beckwith"}},
      {"INSIDE", "M", true, {"Hollister blocks inside shot by Dunmore"}},
      {"INSIDE", "MF", false, {"Dunmore misses from inside", "but he's fouled by Beckwith"}},
      {"INSIDE", "F1", false, {""}},
      {"OUTSIDE", "G", false, {"Dunmore scores from outside"}},
      {"OUTSIDE", "GF", false, {"Dunmore scores from outside", "and he's fouled by Beckwith  [snd 2]"}},
      {"OUTSIDE", "M", true, {"Hollister blocks outside shot by Dunmore"}},
      {"OUTSIDE", "MF", false, {"Dunmore misses from outside", "but he's fouled by Beckwith  [snd 2]"}},
      {"OUTSIDE", "F2", false, {""}},
  };
  for (const Case& c : cases) {
    FreshLines(*s);
    // The cases share one session, so the narration state is cleared for each. A
    // WhistleSoundQueued left at 1 by the outside GF would take the whistle from the outside MF.
    g.Play.Narration = {};
    g.PlayKind = c.kind;
    g.ResultCode = c.result;
    g.Play.ShotBlocked = c.blocked;
    if (g.PlayKind == "INSIDE") DescribeInsideShot(*s);
    else DescribeOutsideShot(*s);
    EXPECT_EQ(PlayLines(*s), c.lines) << c.kind << " " << c.result;
  }
  // A second foul line in the play gets no whistle.
  FreshLines(*s);
  g.ResultCode = "MF";
  // Set by hand as if a whistle had already sounded. The kind is still OUTSIDE and the shot
  // unblocked from the last case of the loop.
  g.Play.Narration.WhistleSoundQueued = 1;
  DescribeOutsideShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore misses from outside", "but he's fouled by Beckwith"}));
  // Covers the whole test: no case of the short style takes a random draw.
  EXPECT_EQ(rng.Drawn(), 0);
}

TEST_F(ShotCase, ABallStuckOnTheRimEndsTheShotWithoutTheFoul) {
  g.ResultCode = "MF";
  g.Play.ShotStuck = 1;
  rng.N(2, 3).N(2, 250).N(3, 20).N(2, 10).N(10, 50);
  // Three fives, where the dunk tests script lower values, leave the shot a lay up.
  for (int v : {5, 5, 5}) rng.N(v, 10);
  rng.N(10, 30).N(3, 7).N(3, 7).N(5, 10).N(1, 40).N(10, 30).N(3, 7).N(3, 7).N(5, 10).N(10, 10).N(50, 100);
  rng.N(9, 10).N(1, 20).N(2, 4).N(2, 3).N(2, 8).N(1, 5);  // "Dunmore lays it up"
  DescribeInsideShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore lays it up", "<tough shot>", "<stuck on rim>"}));
  // MF would normally bring the foul line, but the stuck ball ends the telling before it is
  // marked.
  EXPECT_EQ(g.Play.Narration.FoulLineMarked, 0);
}

TEST_F(ShotCase, CollegeTeamsOfTheSeventiesNeverDunk) {
  // The years on both sides of each limit: 1966 and 1977 keep the dunk, 1967 and 1976 lose it.
  for (int season : {1966, 1967, 1976, 1977}) {
    auto fresh = MakeNarrationGame();
    ScriptedRandom& r = ScriptRandom(*fresh);
    SidePlayer(*fresh, 2, 5).DunkRating = 9;
    SideTeam(*fresh, 2).TeamType = "C";
    SideTeam(*fresh, 2).SeasonYear = static_cast<std::int16_t>(season);
    r.N(5, 20).N(2, 250).N(3, 20).N(2, 10).N(10, 50);
    r.N(1, 10).N(1, 10).N(1, 10);  // rule 1 says dunk
    r.N(10, 30).N(3, 7).N(3, 7).N(5, 10).N(1, 40).N(10, 30).N(3, 7).N(3, 7).N(5, 10).N(10, 10);
    r.N(2, 2);  // the college draw lets it stand
    // Only the dunk decision is checked, so the draws after it need no script.
    r.ThenAlways(0.5f);
    DescribeInsideShot(*fresh);
    EXPECT_EQ(fresh->game.Play.DunkShot, season < 1967 || season > 1976) << season;
  }
}

TEST_F(ShotCase, AShatteredBackboardRestsEveryPlayerOfBothTeams) {
  shooter.DunkRating = 8;
  GamePlayer& tired = g.Player(1, 7);
  tired.PlayerEnergy = 41;
  tired.BenchTimes = 1200;
  SidePlayer(*s, 1, 12).TeamNumber = 99;  // not of the team: left as he is
  // Energy is kept in the game's player and the team number in the roster record; both are set for
  // the same man, slot 12 of side 1.
  g.Player(1, 12).PlayerEnergy = 30;
  rng.N(5, 20).N(2, 250).N(3, 20).N(2, 10).N(10, 50);
  rng.N(3, 10).N(4, 10).N(2, 10);  // a dunk
  rng.N(10, 30).N(3, 7).N(3, 7).N(5, 10).N(1, 40).N(10, 30).N(3, 7).N(3, 7).N(5, 10).N(10, 10);
  rng.N(2, 25).N(1, 6);
  rng.N(2, 5).N(2, 6).N(2, 5).N(2, 10);  // no posterizing
  rng.N(2, 3).N(1, 10000);               // the backboard
  rng.N(5, 10).N(1, 4).N(1, 4).N(7, 75);
  DescribeInsideShot(*s);
  EXPECT_EQ(PlayLines(*s),
            (Lines{"<dunk> (2)  [ev 2, sp 2, snd 8]", "he shattered the backboard!!!", "there will be a short delay",
                   "..", "..", "it's fixed and everyone is rested"}));
  EXPECT_EQ(tired.PlayerEnergy, 100);
  EXPECT_EQ(tired.BenchTimes, 7200);
  // The shooter's own side is rested too, not just the side of the tired man.
  EXPECT_EQ(g.Player(2, 1).PlayerEnergy, 100);
  EXPECT_EQ(g.Player(1, 12).PlayerEnergy, 30);
}

}  // namespace
