#include <gtest/gtest.h>

#include <algorithm>

#include "session/GameAccess.h"
#include "engine/GameInit.h"
#include "engine/JumpBall.h"
#include "engine/PlayCaches.h"
#include "support/RecordingView.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;
using zo::test::RecordingView;
using zo::test::ScriptedRandom;

namespace {

struct Starter {
  const char* first;
  const char* last;
  int feet, inches;
  const char* uniform;
  const char* school;
  int debut;
};

// The starters at positions 1..5 of each side; the 2020 season.
const Starter kStarters[3][6] = {
    {},
    {{},
     {"Arlo", "Varnell", 6, 1, "3", "Ashbury State", 2020},
     {"Cyrus", "Ostrander", 6, 4, "00", "4-H Academy", 1999},
     {"Emmett", "Grindell", 6, 7, " ", "", 2015},
     {"Gideon", "Mobberly", 6, 9, "x1", "Lindenfall College", 1925},
     {"Jasper", "Shortwell", 6, 5, "44", "Elm Hollow Tech", 2012}},
    {{},
     {"Kellan", "Hurlbert", 6, 2, "1", "Northwick", 2019},
     {"Marek", "Brisbee", 6, 3, "12", "Stonebridge", 2018},
     {"Nolan", "Tennant", 6, 8, "0", "Cresthaven", 2017},
     {"Osric", "Ruddock", 6, 10, "21", "Port Calder", 2016},
     {"Pellam", "Tallman", 7, 2, "50", "Marrow Bay", 2010}},
};

// A game initialised and started, ready for its opening tip, the sides at their starters.
std::unique_ptr<Session> ReadyForTheTip(RecordingView& view) {
  auto s = MakeTestGame({.lineups = false});
  s->view = &view;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      const Starter& st = kStarters[side][p];
      PlayerRecord& player = SidePlayer(*s, side, p);
      player.FirstName = st.first;
      player.LastName = st.last;
      player.HeightFeet = static_cast<std::uint8_t>(st.feet);
      player.HeightInches = static_cast<std::uint8_t>(st.inches);
      player.Uniform = st.uniform;
      player.School = st.school;
      player.DebutYear = static_cast<std::int16_t>(st.debut);
    }
  s->Rosters[2].PlayerNicknames[3] = "Big T";  // a home starter introduced by his nickname
  s->Rosters[1].PlayerNicknames[1] = "Slim";   // a visitor never is
  SideTeam(*s, 1).Streak = 4;
  SideTeam(*s, 2).Streak = -11;
  auto init = std::make_unique<ScriptedRandom>();
  init->ThenAlways(0.5f);
  s->random = std::move(init);
  InitializeGame(*s);
  StartGame(*s);
  return s;
}

ScriptedRandom& Script(Session& s) {
  auto rng = std::make_unique<ScriptedRandom>();
  ScriptedRandom& raw = *rng;
  s.random = std::move(rng);
  return raw;
}

std::vector<std::string> Lines(const Session& s) {
  std::vector<std::string> out;
  for (int n = 1; n <= s.game.Lines.PlayByPlayLineCount; ++n) out.push_back(s.game.Lines.Text(n));
  return out;
}

}  // namespace

TEST(JumpBall, OpeningTipGoesToTheTallerCentreWithTheFullIntroduction) {
  RecordingView view;
  auto s = ReadyForTheTip(view);
  int clockRuns = 0;
  s->services.RunGameClock = [&](Session& x) {
    ++clockRuns;
    EXPECT_EQ(x.game.PlayTime, 10);
  };
  ScriptedRandom& rng = Script(*s);
  rng.N(1, 2)                          // the random side: the visitor
      .N(1, 2).N(2, 2).N(5, 10)        // the heights decide (a = 1)
      .N(5, 9).N(9, 9)                 // d = 77 - 86 = -9: not >= 5, but <= -9: the home side
      .N(2, 10).N(8, 10)               // the streak lines
      .N(1, 2).N(2, 10)                // the jumpers line, home jumper first
      .N(1, 2).N(3, 4).N(5, 10)        // a mismatch of 9 >= 4 + 3
      .N(10, 100).N(5, 200)            // the toss (phrase variant 1), no bad toss
      .N(1, 2).N(1, 100).N(2, 2)       // the jumper's tip line, "for" + team at the opening tip
      .N(2, 3)                         // the receiver at position 1
      .N(1, 3).N(3, 5).N(5, 10)        // an easy tip: 77 + 3 + 3 <= 86
      .N(1, 3)                         // no touch after an easy tip
      .N(1, 5)                         // "and will get things started"
      .N(4, 20).N(6, 20);              // the tip takes 1.0 seconds
  s->game.Caches.Get().tipLinesZero = true;  // as a pass of the play box leaves it
  RunJumpBall(*s);
  rng.ExpectAllUsed();

  const Game& g = s->game;
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.JumpBallWinner, 2);
  EXPECT_EQ(g.OpeningTipWinner, 2);
  EXPECT_EQ(g.PossessionArrow, 1);
  EXPECT_EQ(g.GameState, "OFFENSE");
  EXPECT_TRUE(g.GameStarted);
  EXPECT_EQ(g.EasyTip, 1);
  EXPECT_EQ(g.TipReceiverPosition, 1);
  EXPECT_EQ(g.TipTouchPosition, 0);
  EXPECT_EQ(g.Side(1).JumpBallPlayers, 0);
  EXPECT_EQ(clockRuns, 1);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(g.Side(side).StartingLineups, g.Side(side).OnCourtLineups);
    EXPECT_EQ(SidePlayer(*s, side, 3).Stats[2].GamesStarted, 1);
    EXPECT_EQ(SidePlayer(*s, side, 8).Stats[2].GamesStarted, 0);
  }

  const std::vector<std::string> expected = {
      "Welcome to Marrow Bay Fieldhouse",
      "for today's game between..",
      "Ashbury (21 - 19) and Marrow Bay (22 - 18)",
      "Ashbury has won 4 in a row",
      "Marrow Bay is on a 11 game losing streak!",
      "here are the starting lineups..",
      "..",
      "first for the visiting Ashbury Foxes",
      "at guard, in his 1st year, from Ashbury State..",
      "6 foot 1 inch, #3, Arlo Varnell",
      "at the other guard, in his 22nd year",
      "6 foot 4 inches, #00, Cyrus Ostrander",
      "at forward, in his 6th year",
      "6 foot 7 inches, Emmett Grindell",
      "at the other forward, from Lindenfall College..",
      "6 foot 9 inches, Gideon Mobberly",
      "and at center, in his 9th year, from Elm Hollow Tech..",
      "6 foot 5 inches, #44, Jasper Shortwell",
      "Ashbury is coached by Coach Ostrander",
      "..",
      "and now for your Marrow Bay Tide",
      "at guard, in his 2nd year, from Northwick..",
      "6 foot 2 inches, #1, Kellan Hurlbert",
      "at the other guard, in his 3rd year, from Stonebridge..",
      "6 foot 3 inches, #12, Marek Brisbee",
      "at forward, in his 4th year, from Cresthaven..",
      "6 foot 8 inches, #0, Big T, Nolan Tennant",
      "at the other forward, in his 5th year, from Port Calder..",
      "6 foot 10 inches, #21, Osric Ruddock",
      "and at center, in his 11th year, from Marrow Bay..",
      "7 foot 2 inches, #50, Pellam Tallman",
      "Marrow Bay is coached by Coach Penhallow",
      "..",
      "Tallman and Shortwell will jump",
      "quite a mismatch",
      "the referee tosses it up",
      "Tallman easily controls the tip",
      "and will get things started",
  };
  EXPECT_EQ(Lines(*s), expected);
  ASSERT_EQ(view.shownPlays.size(), 1u);  // shown once, with all its lines
  EXPECT_EQ(view.shownPlays[0], expected);

  // Colours: the tip and the winner's lines are the home side's; the introductions take each
  // side's own; the welcome, the jumpers and the toss none.
  const auto& sides = g.Lines.LineSides;
  EXPECT_EQ(sides[1], 0);
  EXPECT_EQ(sides[8], 1);
  EXPECT_EQ(sides[19], 1);
  EXPECT_EQ(sides[21], 2);
  EXPECT_EQ(sides[34], 0);
  EXPECT_EQ(sides[36], 0);
  EXPECT_EQ(sides[37], 2);
  EXPECT_EQ(sides[38], 2);
  EXPECT_EQ(g.Lines.PlayByPlayTipLines[36], 1);
  EXPECT_FALSE(s->game.Caches.Get().tipLinesZero);  // so that the next pass clears the line
  EXPECT_EQ(g.Lines.PlayByPlaySpeechCodes[37], 89);
  EXPECT_EQ(g.Lines.PlayByPlaySpeechLines[37], "Tallman controls the jump for Marrow Bay");
  EXPECT_EQ(g.Lines.PlayByPlayTeamSoundSides[23], 2);  // two lines after the home side's line
}

TEST(JumpBall, EqualJumpersLeaveTheTipToTheRandomSide) {
  RecordingView view;
  auto s = ReadyForTheTip(view);
  SidePlayer(*s, 2, 5).HeightFeet = 6;
  SidePlayer(*s, 2, 5).HeightInches = 5;  // as tall as the visitor's centre
  s->settings.SettingsRecord.PlayByPlayStartingLineups = 0;
  s->game.NeutralCourt = true;  // no welcome
  ScriptedRandom& rng = Script(*s);
  rng.N(1, 2).N(1, 2).N(1, 2).N(3, 10).N(1, 9).N(1, 9)  // d = 0: neither edge
      .N(2, 2)                                          // no jumpers line at an opening tip
      .N(1, 100).N(9, 200)
      .N(2, 2).N(1, 100)                                // the team form of the tip line
      .N(1, 3).N(1, 5)                                  // receiver: a draw of position 1
      .N(2, 3).N(1, 5)                                  // not easy
      .N(1, 3).N(1, 2).N(2, 2).N(3, 10)                 // a touch by the winner at 1 + 2 = 3
      .N(2, 5).N(1, 20).N(1, 20);
  RunJumpBall(*s);
  rng.ExpectAllUsed();
  EXPECT_EQ(s->game.OffenseSide, 1);
  EXPECT_EQ(s->game.TipTouchSide, 1);
  EXPECT_EQ(s->game.TipTouchPosition, 3);
  EXPECT_EQ(Lines(*s), (std::vector<std::string>{"the referee tosses it up", "Ashbury controls the jump"}));
}

TEST(JumpBall, ANineInchEdgeAlwaysWinsWhenTheHeightsDecide) {
  for (int edgeDraw = 1; edgeDraw <= 9; ++edgeDraw) {
    RecordingView view;
    auto s = ReadyForTheTip(view);
    s->settings.SettingsRecord.PlayByPlayStartingLineups = 0;
    ScriptedRandom& rng = Script(*s);
    rng.N(1, 2).N(1, 2).N(1, 2).N(1, 10).N(edgeDraw, 9).N(edgeDraw, 9).ThenAlways(0.5f);
    RunJumpBall(*s);
    EXPECT_EQ(s->game.JumpBallWinner, 2) << "draw " << edgeDraw;
  }
}

TEST(JumpBall, HeldBallKeepsOrResetsTheShotClock) {
  struct Case {
    int randomSide, shotClockBefore, shotClockAfter;
  };
  // The visitor had the ball; equal jumpers, so the random side wins.
  const Case cases[] = {{1, 120, 120}, {1, 30, 50}, {2, 30, 240}};
  for (const Case& c : cases) {
    RecordingView view;
    auto s = ReadyForTheTip(view);
    s->services.RunGameClock = nullptr;  // the tip's own shot-clock rule, without the time it takes
    SidePlayer(*s, 1, 2).HeightInches = 4;
    SidePlayer(*s, 2, 3).HeightFeet = 6;
    SidePlayer(*s, 2, 3).HeightInches = 4;
    Game& g = s->game;
    g.GameStarted = true;
    g.GameClock = 3000;
    g.OffenseSide = 1;
    g.ShotClock = static_cast<std::int16_t>(c.shotClockBefore);
    g.Side(1).JumpBallPlayers = 2;  // the two players who tied it up
    g.Side(2).JumpBallPlayers = 3;
    ScriptedRandom& rng = Script(*s);
    rng.N(c.randomSide, 2).N(2, 2).N(2, 2).N(1, 10)  // the heights do not decide
        .N(2, 2).N(5, 10).N(2, 2).N(1, 4)             // the jumpers line (always after a held ball)
        .N(1, 100).N(2, 200)
        .N(2, 2).N(1, 100).N(2, 2)                    // a held ball always names the jumper
        .N(2, 3).N(2, 3).N(1, 5).N(2, 3).N(3, 5)      // receiver 1, not easy, no touch
        .N(1, 20).N(1, 20);
    RunJumpBall(*s);
    rng.ExpectAllUsed();
    EXPECT_EQ(g.JumpBallWinner, c.randomSide);
    EXPECT_EQ(g.ShotClock, c.shotClockAfter) << "winner " << c.randomSide << " at " << c.shotClockBefore;
    const std::string jumper = c.randomSide == 1 ? "Ostrander" : "Tennant";
    EXPECT_EQ(Lines(*s), (std::vector<std::string>{"Ostrander and Tennant will jump", "the referee tosses it up",
                                                  jumper + " controls the jump"}));
    EXPECT_EQ(g.Side(1).StartingLineups[1], 0);  // only the opening tip fixes the starters
  }
}

// A held ball's jump at the horn: the tip's time runs the period out, its end is told after the
// tip, and the state the clock leaves for the next period stands.
TEST(JumpBall, AJumpAtTheHornTellsThePeriodsEnd) {
  RecordingView view;
  auto s = ReadyForTheTip(view);
  Game& g = s->game;
  s->services.RunGameClock = [](Session& x) {  // the clock's change of period, as it leaves it
    x.game.GameClock = 0;
    ++x.game.Period;
    x.game.GameState = "QUARTER-DEFENSE";
  };
  SidePlayer(*s, 1, 2).HeightInches = 4;
  SidePlayer(*s, 2, 3).HeightFeet = 6;
  SidePlayer(*s, 2, 3).HeightInches = 4;
  g.GameStarted = true;
  g.Period = 1;
  g.GameClock = 3;
  g.OffenseSide = 1;
  g.Side(1).JumpBallPlayers = 2;
  g.Side(2).JumpBallPlayers = 3;
  ScriptedRandom& rng = Script(*s);
  rng.N(1, 2).N(2, 2).N(2, 2).N(1, 10)
      .N(2, 2).N(5, 10).N(2, 2).N(1, 4)
      .N(1, 100).N(2, 200)
      .N(2, 2).N(1, 100).N(2, 2)
      .N(2, 3).N(2, 3).N(1, 5).N(2, 3).N(3, 5)
      .N(20, 20).N(20, 20)  // the tip takes 4.0 seconds of the 0.3 left
      .ThenAlways(0.5f);    // the period's end
  RunJumpBall(*s);
  ASSERT_FALSE(Lines(*s).empty());
  EXPECT_EQ(Lines(*s).front(), "end of the 1st quarter");
  EXPECT_EQ(g.Period, 2);
  EXPECT_EQ(g.GameState, "QUARTER-DEFENSE");
  EXPECT_EQ(g.PeriodEndNarratedFlags[1], 1);
}

TEST(JumpBall, OvertimeBadTossAndLaterPeriodLineups) {
  RecordingView view;
  auto s = ReadyForTheTip(view);
  s->settings.SettingsRecord.PlayByPlayStartingLineups = 1;
  Game& g = s->game;
  g.GameStarted = true;
  g.Period = 5;
  g.Play.FirstPlayOfPeriod = 1;
  g.GameClock = 3000;
  ScriptedRandom& rng = Script(*s);
  rng.N(1, 2).N(2, 2).N(2, 2).N(1, 10)  // the heights do not decide
      .N(2, 2)                          // no jumpers line
      .N(1, 100).N(1, 200)              // a bad toss
      .N(2, 2).N(1, 100)
      .N(2, 3).N(2, 3).N(1, 5).N(2, 3).N(1, 5)  // "get things started" is period 1's only
      .N(1, 20).N(1, 20);
  RunJumpBall(*s);
  rng.ExpectAllUsed();
  EXPECT_EQ(Lines(*s), (std::vector<std::string>{
                           "we're ready for overtime",
                           "on the court to start this overtime, ",
                           "for Ashbury..",
                           "Varnell, Ostrander, Grindell",
                           "Mobberly and Shortwell",
                           "and for Marrow Bay..",
                           "Hurlbert, Brisbee, Tennant",
                           "Ruddock and Tallman",
                           "the referee tosses it up",
                           "bad toss",
                           "he'll try that again",
                           "..",
                           "Ashbury controls the jump",
                       }));
}

TEST(StartingLineups, ShortStyleAndLaterPeriodsOfAGameOfHalves) {
  RecordingView view;
  auto s = ReadyForTheTip(view);
  s->settings.SettingsRecord.PlayByPlayStartingLineups = 1;
  s->game.Side(1).NarrationTeamNames = "Ashbury";
  s->game.Side(2).NarrationTeamNames = "Marrow Bay";
  AnnounceStartingLineups(*s);
  EXPECT_EQ(Lines(*s), (std::vector<std::string>{
                           "here are the starting lineups..",
                           "..",
                           "first for the visiting Ashbury Foxes",
                           "Varnell, Ostrander, Grindell, Mobberly, and Shortwell",
                           "Ashbury is coached by Coach Ostrander",
                           "..",
                           "and now for your Marrow Bay Tide",
                           "Hurlbert, Brisbee, Tennant, Ruddock, and Tallman",
                           "Marrow Bay is coached by Coach Penhallow",
                           "..",
                       }));

  struct Case {
    int periods, period;
    const char* opening;
  };
  const Case cases[] = {{4, 2, "on the court to start the second quarter.."},
                        {4, 3, "on the court to start the third quarter.."},
                        {4, 4, "on the court to start the fourth quarter.."},
                        {2, 2, "on the court to start the second half.."},
                        {2, 3, "on the court to start this overtime, "}};
  for (const Case& c : cases) {
    s->game.Lines.ClearLines();
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    s->game.Period = static_cast<std::int16_t>(c.period);
    AnnounceStartingLineups(*s);
    EXPECT_EQ(s->game.Lines.Text(1), c.opening);
    EXPECT_EQ(s->game.Lines.PlayByPlayLineCount, 7);
  }
}

TEST(StartingLineups, CityEqualToNicknameAndShortCoachNames) {
  RecordingView view;
  auto s = ReadyForTheTip(view);
  SideTeam(*s, 1).Nickname = SideTeam(*s, 1).City;
  SideTeam(*s, 2).CoachName = "Al ";
  s->game.Side(1).NarrationTeamNames = "Ashbury";
  s->game.Side(2).NarrationTeamNames = "Marrow Bay";
  AnnounceStartingLineups(*s);
  const auto lines = Lines(*s);
  EXPECT_EQ(lines[2], "first for Ashbury");
  EXPECT_EQ(lines.size(), 1u + 2 * (2 + 10) + 1 + 1);  // one coach line only
}

TEST(OrdinalWord, SuffixesByTheLastDigitFrom21On) {
  const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                               {11, "11th"}, {12, "12th"}, {13, "13th"}, {20, "20th"},
                                               {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {24, "24th"},
                                               {31, "31st"}, {100, "100th"}};
  for (const auto& [n, word] : cases) EXPECT_EQ(OrdinalWord(n), word);
}

TEST(JumpBall, PlayoffWelcomeFromTheSeriesAndPhrasesFromTheLeaguesTable) {
  struct Case {
    int winsNeeded, roadWins, homeWins;
    std::vector<std::string> welcome;
  };
  const Case cases[] = {
      {4, 2, 1, {"For game 4 between..", "Ashbury and Marrow Bay", "Ashbury leads the series 2 to 1"}},
      {4, 0, 3, {"For game 4 between..", "Ashbury and Marrow Bay", "Marrow Bay leads the series 3 to 0"}},
      {4, 1, 1, {"For game 3 between..", "Ashbury and Marrow Bay", "the series is tied at one game apiece"}},
      {4, 2, 2, {"For game 5 between..", "Ashbury and Marrow Bay", "the series is tied at 2"}},
      {4, 0, 0, {"For game 1 between..", "Ashbury and Marrow Bay"}},
      {1, 0, 0, {"for today's tournament game between..", "Ashbury and Marrow Bay"}},
  };
  for (const Case& c : cases) {
    RecordingView view;
    auto s = ReadyForTheTip(view);
    s->settings.SettingsRecord.PlayByPlayStartingLineups = 0;
    SideTeam(*s, 1).Streak = 0;
    SideTeam(*s, 2).Streak = 0;
    League& league = s->league;
    league.PlayoffBracket = 1;
    league.PlayoffSeries = 3;
    league.PlayoffRound = 1;
    league.Playoffs.WinsNeeded[1] = static_cast<std::uint8_t>(c.winsNeeded);
    league.Playoffs.RoadTeams[1][3] = 1;  // the series' road team is this game's visitor
    league.Playoffs.HomeTeams[1][3] = 2;
    league.Playoffs.RoadWins[1][3] = static_cast<std::uint8_t>(c.roadWins);
    league.Playoffs.HomeWins[1][3] = static_cast<std::uint8_t>(c.homeWins);
    league.Phrases.NarrationPhrases[1][95] = "up it goes";
    s->game.PlayoffGame = true;
    Script(*s).ThenAlways(0.3f);  // every phrase draw gives variant 1
    RunJumpBall(*s);
    std::vector<std::string> expected = {"Welcome to Marrow Bay Fieldhouse"};
    expected.insert(expected.end(), c.welcome.begin(), c.welcome.end());
    const auto lines = Lines(*s);
    ASSERT_GE(lines.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    // The toss, from the league's phrase table.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "up it goes"), lines.end());
  }
}
