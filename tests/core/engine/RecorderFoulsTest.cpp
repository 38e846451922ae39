// Flagrant fouls and ejections, the foul count and free-throw award lines, the free-throw
// tally and the shooting streak, and the fouls away from a shot with the end-of-period exit.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "session/GameAccess.h"
#include "engine/GameClock.h"
#include "engine/RecorderStages.h"
#include "RecorderFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

// The manual-entry panel with its flagrant list (list 7) showing `level`, or hidden (-1).
struct ManualFlagrantView : GameView {
  int level = -1;
  int ManualEntrySelectedIndex(int list) const override { return list == 7 ? level : -1; }
};

// A hard foul by Beckwith (real season: 4 fouls a game, sportsmanship 5) with flagrant fouls
// in the rules and no replay reviews.
std::unique_ptr<Session> HardFoulGame(const char* result = "F1") {
  auto s = RecorderGame();
  s->game.ResultCode = result;
  s->league.RulesRecord.FlagrantFouls = 1;
  s->league.RulesRecord.ReplayReviews = 0;
  s->game.Play.Narration.HardFoul = 1;
  PlayerRecord& fouler = SidePlayer(*s, 1, 4);
  fouler.Stats[0].PersonalFouls = 200;
  fouler.Stats[0].Minutes = 2400;  // 4 per 48 minutes
  fouler.SportsmanshipRating = 5;
  fouler.ShortName = "Beckwith";
  s->game.Side(1).OnCourtLineups = {0, 1, 2, 3, 4, 5};
  return s;
}

// The flagrant draws: the 1-in-300, r1 with the 1-in-10 and sportsmanship draws, the level-2
// test (r2 and its draw only when scripted), the two cancellations, the three review draws.
void FlagrantDraws(ScriptedRandom& rng, int rare, float r1, int levelOne, int sportsmanship, int levelTwo,
                   std::optional<std::pair<float, int>> worse, int wave) {
  rng.N(rare, 300).U(r1).N(levelOne, 10).N(sportsmanship, 8).N(levelTwo, 3);
  if (worse) rng.U(worse->first).N(worse->second, 10);
  rng.N(wave, 10).N(5, 5).N(10, 10);  // no late cancellation
  rng.N(2, 5).N(10, 10).N(10, 10);    // no review
}

}  // namespace

TEST(RecorderFlagrant, AHardFoulBecomesAFlagrantOne) {
  auto s = HardFoulGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  // r1 = 0.2: 12 x 0.2 = 2.4 is below 4 fouls a game.
  FlagrantDraws(rng, 2, 0.2f, 1, 8, 2, std::nullopt, 6);
  DecideFlagrantFoul(*s);
  EXPECT_EQ(s->game.Play.FlagrantFoulLevel, 1);
  EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"Beckwith is called for a flagrant 1!"});
  const PlayerRecord& fouler = SidePlayer(*s, 1, 4);
  EXPECT_EQ(fouler.FlagrantFouls[1], 1);
  EXPECT_EQ(fouler.Stats[2].Ejections, 0);  // a first flagrant 1 does not eject
  EXPECT_EQ(s->game.FlagrantFoulNotes, "Beckwith, ");
  EXPECT_EQ(s->game.Side(1).OnCourtLineups[4], 4);
  rng.ExpectAllUsed();
}

TEST(RecorderFlagrant, ASecondFlagrantOrAFlagrantTwoEjects) {
  struct Case {
    int before;
    int levelTwo;
    int level;
  };
  const Case cases[] = {{1, 2, 1}, {0, 1, 2}};
  for (const Case& c : cases) {
    auto s = HardFoulGame("MF");
    SidePlayer(*s, 1, 4).FlagrantFouls[1] = static_cast<std::uint8_t>(c.before);
    s->game.EjectionNotes = "Pryce, ";
    ScriptedRandom& rng = ScriptRandom(*s);
    std::optional<std::pair<float, int>> worse;
    if (c.levelTwo == 1) worse = std::make_pair(0.9f, 5);  // 8 x 0.9 is not below 4; 5 <= 5
    FlagrantDraws(rng, 1, 0.9f, 2, 1, c.levelTwo, worse, 9);
    DecideFlagrantFoul(*s);
    EXPECT_EQ(s->game.Play.FlagrantFoulLevel, c.level);
    const std::string call = c.level == 1 ? "Beckwith is called for a flagrant 1!" : "Beckwith is called for a flagrant 2!";
    EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{call, "he'll be ejected!"}));
    const PlayerRecord& fouler = SidePlayer(*s, 1, 4);
    EXPECT_EQ(fouler.FlagrantFouls[1], c.before + 1);
    EXPECT_EQ(fouler.Stats[2].Flagrant2Fouls, c.level == 2 ? 1 : 0);
    EXPECT_EQ(fouler.Stats[2].Ejections, 1);
    EXPECT_EQ(s->game.EjectionNotes, "Pryce, Beckwith, ");
    EXPECT_EQ(s->game.Side(1).OnCourtLineups[4], 0);
    EXPECT_EQ(InactiveFlag(*s, 1, 4), 1);
    EXPECT_EQ(s->game.Player(1, 4).EjectedFlags, 1);
    rng.ExpectAllUsed();
  }
}

// The ejected player leaves his position empty before the clock charges the play: the play's
// time is still his, so his side's minutes add up; a later play's is not.
TEST(RecorderFlagrant, TheEjectedPlayerKeepsThePlaysTime) {
  auto s = HardFoulGame("MF");
  Game& g = s->game;
  g.Period = 1;
  g.GameClock = 5000;
  ScriptedRandom& rng = ScriptRandom(*s);
  FlagrantDraws(rng, 1, 0.9f, 2, 1, 1, std::make_pair(0.9f, 5), 9);
  DecideFlagrantFoul(*s);
  ASSERT_EQ(g.Side(1).OnCourtLineups[4], 0);
  rng.ExpectAllUsed();

  g.PlayTime = 120;
  RunGameClock(*s);
  EXPECT_EQ(g.Player(1, 4).PlayingTimes, 120);
  EXPECT_EQ(g.Player(1, 4).PeriodPlayingTimes[4], 120);
  int side = 0;
  for (int slot = 1; slot <= 30; ++slot) side += g.Player(1, slot).PlayingTimes;
  EXPECT_EQ(side, 5 * 120);

  // The next play, his position still empty: nobody gains its time there.
  g.PlayTime = 80;
  RunGameClock(*s);
  EXPECT_EQ(g.Player(1, 4).PlayingTimes, 120);
}

// Ejected on a play that runs past the horn, he is charged what the clock ran, as the four
// still on the court are: 0.6 seconds of a 1.2-second play, none of a play begun at 0.0.
TEST(RecorderFlagrant, AtTheHornTheEjectedPlayerIsChargedTheTimeHePlayed) {
  struct Case {
    int clock, playTime, played;
  };
  const Case cases[] = {{6, 12, 6}, {0, 31, 0}, {200, 120, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clock) + " tenths left, a play of " + std::to_string(c.playTime));
    auto s = HardFoulGame("MF");
    Game& g = s->game;
    g.Period = 2;
    g.GameClock = static_cast<std::int16_t>(c.clock);
    ScriptedRandom& rng = ScriptRandom(*s);
    FlagrantDraws(rng, 1, 0.9f, 2, 1, 1, std::make_pair(0.9f, 5), 9);
    DecideFlagrantFoul(*s);
    ASSERT_EQ(g.Side(1).OnCourtLineups[4], 0);
    rng.ExpectAllUsed();

    g.PlayTime = static_cast<std::int16_t>(c.playTime);
    RunGameClock(*s);
    EXPECT_EQ(g.Player(1, 4).PlayingTimes, c.played);
    EXPECT_EQ(g.Player(1, 4).PeriodPlayingTimes[4], c.played);
    EXPECT_EQ(g.Player(1, 3).PlayingTimes, c.played);
    int side = 0;
    for (int slot = 1; slot <= 30; ++slot) side += g.Player(1, slot).PlayingTimes;
    EXPECT_EQ(side, 5 * c.played);
  }
}

TEST(RecorderFlagrant, NothingWithoutTheRuleAndNoDrawsOnAMadeBasket) {
  {  // the rule off: not even the user's pick counts (the award stage must not see it either)
    auto s = HardFoulGame();
    s->league.RulesRecord.FlagrantFouls = 0;
    ManualFlagrantView view;
    view.level = 2;
    s->view = &view;
    s->game.ManualEntryMode = 1;
    ScriptRandom(*s);
    DecideFlagrantFoul(*s);
    EXPECT_EQ(s->game.Play.FlagrantFoulLevel, 0);
    EXPECT_TRUE(PlayLines(*s).empty());
    EXPECT_EQ(SidePlayer(*s, 1, 4).FlagrantFouls[1], 0);
  }
  {  // a hard foul on an and-one draws no level, only the cancellations and the review
    auto s = HardFoulGame("GF");
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(9, 10).N(5, 5).N(10, 10).N(2, 5).N(10, 10).N(10, 10);
    DecideFlagrantFoul(*s);
    EXPECT_EQ(s->game.Play.FlagrantFoulLevel, 0);
    EXPECT_TRUE(PlayLines(*s).empty());
    rng.ExpectAllUsed();
  }
  {  // ... but the user's pick on the manual-entry panel makes it one
    auto s = HardFoulGame("GF");
    s->game.Play.Narration.HardFoul = 0;
    ManualFlagrantView view;
    view.level = 1;
    s->view = &view;
    s->game.ManualEntryMode = 1;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(1, 10).N(5, 5).N(10, 10).N(2, 5).N(10, 10).N(10, 10);  // cancelled by the draw ...
    DecideFlagrantFoul(*s);
    EXPECT_EQ(s->game.Play.FlagrantFoulLevel, 1);  // ... and restored by the pick
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"Beckwith is called for a flagrant 1!"});
    rng.ExpectAllUsed();
  }
}

TEST(RecorderFlagrant, CancellationsAndTheReplayReview) {
  {  // late in a close last quarter one more call in ten is cancelled
    auto s = HardFoulGame();
    s->game.Period = 4;
    s->game.GameClock = 1799;
    s->game.Side(1).GameScores = 88;
    s->game.Side(2).GameScores = 82;  // 6 < 2 + 5
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(1, 300).U(0.9f).N(2, 10).N(1, 8).N(2, 3);
    rng.N(6, 10).N(2, 5).N(1, 10);
    rng.N(2, 5).N(10, 10).N(10, 10);
    DecideFlagrantFoul(*s);
    EXPECT_EQ(s->game.Play.FlagrantFoulLevel, 0);
    rng.ExpectAllUsed();
  }
  {  // a review of a foul that is no flagrant writes no call line here
    auto s = HardFoulGame();
    s->league.RulesRecord.ReplayReviews = 1;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(2, 300).U(0.9f).N(2, 10).N(1, 8).N(2, 3);
    rng.N(6, 10).N(5, 5).N(10, 10);
    rng.N(1, 5).N(10, 10).N(10, 10);
    DecideFlagrantFoul(*s);
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"<flagrant review>"});
    rng.ExpectAllUsed();
  }
  {  // a review that wrote the call: no second call line
    auto s = HardFoulGame();
    s->league.RulesRecord.ReplayReviews = 1;
    s->services.Narration.DescribeFlagrantFoul = [](Session& x) {
      NarrationContext n(x);
      n.Open("Beckwith is called for a flagrant 1!  (review)");
      n.flags.FlagrantLineWritten = 1;
    };
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(1, 300).U(0.9f).N(2, 10).N(1, 8).N(2, 3);
    rng.N(6, 10).N(5, 5).N(10, 10);
    rng.N(2, 5).N(7, 10).N(10, 10);  // level 1 and 7 in 10
    DecideFlagrantFoul(*s);
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"Beckwith is called for a flagrant 1!  (review)"});
    EXPECT_EQ(SidePlayer(*s, 1, 4).FlagrantFouls[1], 1);
    rng.ExpectAllUsed();
  }
}

// The review tells the level the play then has: the drawn one, none after a wave-off, the
// user's pick over the draws.
TEST(RecorderFlagrant, TheReviewSeesThePlaysLevel) {
  struct Case {
    const char* what;
    int wave;    // the wave-off draw: 5 or less cancels
    int picked;  // the manual-entry pick, -1 without
    int level;
  };
  const Case cases[] = {{"a flagrant 1", 6, -1, 1}, {"waved off", 5, -1, 0}, {"the user's flagrant 2", 5, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = HardFoulGame();
    s->league.RulesRecord.ReplayReviews = 1;
    ManualFlagrantView view;
    view.level = c.picked;
    s->view = &view;
    s->game.ManualEntryMode = c.picked >= 0 ? 1 : 0;
    s->services.Narration.DescribeFlagrantFoul = [](Session& x) {
      NarrationContext(x).Open("review of level ", std::to_string(x.game.Play.FlagrantFoulLevel));
      x.game.Play.Narration.FlagrantLineWritten = 1;
    };
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(1, 300).U(0.9f).N(2, 10).N(1, 8).N(2, 3);  // a flagrant 1 drawn
    rng.N(c.wave, 10).N(5, 5).N(10, 10);
    rng.N(1, 5).N(10, 10).N(10, 10);  // reviewed
    DecideFlagrantFoul(*s);
    EXPECT_EQ(s->game.Play.FlagrantFoulLevel, c.level);
    EXPECT_EQ(PlayLines(*s).at(0), "review of level " + std::to_string(c.level));
    rng.ExpectAllUsed();
  }
}

// ---- foul count and award lines ----

namespace {

// Beckwith with 2 personal fouls, the visitors with 1 team foul: the 3rd personal, the 2nd
// team foul.
std::unique_ptr<Session> FoulGame(const char* result) {
  auto s = RecorderGame();
  s->game.ResultCode = result;
  SidePlayer(*s, 1, 4).Stats[2].PersonalFouls = 2;
  s->game.Side(1).TeamFouls = 1;
  return s;
}

}  // namespace

TEST(RecorderFoulLines, CountLinesAndTheAwardOfAFoul) {
  auto s = FoulGame("F2");
  ScriptedRandom& rng = ScriptRandom(*s);
  rng.N(6, 10).N(2, 2).N(2, 10);
  EXPECT_TRUE(NarrateFoulAndAward(*s));
  EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"number 3 for Beckwith  [ev 11]", "2nd team foul",
                                                     "Dunmore will shoot two"}));
  EXPECT_EQ(s->game.FreeThrowsAwarded, 2);
  EXPECT_EQ(Noted(), std::vector<std::string>{"SpeakFoul"});
  rng.ExpectAllUsed();
}

TEST(RecorderFoulLines, ThePersonalFoulLineWordings) {
  const std::pair<int, const char*> cases[] = {
      {1, "that's the 3rd for Beckwith"}, {2, "Beckwith draws his 3rd personal"}, {3, "3rd personal"},
      {4, "his 3rd personal"},            {5, "his 3rd"},                           {7, "3rd for Beckwith"},
      {9, "Beckwith with his 3rd personal"},
  };
  for (auto [draw, line] : cases) {
    auto s = FoulGame("F0");
    s->game.Side(1).TeamFouls = 7;  // in the penalty: no team-foul line
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(draw, 10);
    EXPECT_FALSE(NarrateFoulAndAward(*s));  // "F0" earns no free throws
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{std::string(line) + "  [ev 11]"});
    rng.ExpectAllUsed();
  }
}

TEST(RecorderFoulLines, PlainFormTeamFoulsAndFoulOut) {
  {  // after the shot narration told the foul: the plain form, the team foul on its own line
    auto s = FoulGame("MF");
    s->game.Play.Narration.FoulToldBeforeShot = 1;
    s->game.Play.Narration.FoulLineMarked = 1;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(3, 10);
    NarrateFoulAndAward(*s);
    EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"3rd personal for Beckwith", "2nd team foul",
                                                       "Dunmore will shoot two"}));
    rng.ExpectAllUsed();
  }
  {  // the team count joined to the personal line; the limit's own foul is still told
    auto s = FoulGame("F1");
    s->game.Side(1).TeamFouls = 4;
    s->game.Side(1).QuickFoulChoices = 1;  // quick fouls: the plain form
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(1, 2).N(7, 10);
    Phrase(rng, 1);
    NarrateFoulAndAward(*s);
    EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"3rd personal, 5th team foul  [ev 11]", "will shoot one"}));
    EXPECT_EQ(s->game.FreeThrowsAwarded, 1);
    rng.ExpectAllUsed();
  }
  {  // a clock-killing foul: the fouler named first; the sixth personal fouls him out
    auto s = FoulGame("F1-1");
    SidePlayer(*s, 1, 4).Stats[2].PersonalFouls = 5;
    s->game.Side(1).TeamFouls = 5;
    s->game.Lines.OpenLine("..");
    ScriptedRandom& rng = ScriptRandom(*s);
    Phrase(rng, 1);  // fouled out
    Phrase(rng, 1);  // one and one
    NarrateFoulAndAward(*s);
    EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"..", "Beckwith fouled Dunmore", "6th personal for Beckwith  [ev 11]",
                                                       "he's fouled out  [ev 73]",
                                                       "Dunmore will shoot one and one"}));
    EXPECT_EQ(s->game.FreeThrowsAwarded, 0);  // left as it was
    rng.ExpectAllUsed();
  }
  {  // no foul-outs in the rules
    auto s = FoulGame("F0");
    s->league.RulesRecord.FoulOutLimit = 0;
    SidePlayer(*s, 1, 4).Stats[2].PersonalFouls = 5;
    s->game.Side(1).TeamFouls = 5;
    s->game.Side(1).QuickFoulChoices = 1;
    ScriptRandom(*s);
    NarrateFoulAndAward(*s);
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"6th personal for Beckwith  [ev 11]"});
  }
}

TEST(RecorderFoulLines, AwardsByResultAndPenaltyRules) {
  struct Case {
    const char* result;
    int threeToMakeTwo, twoToMakeOne, defenseFouls, season, era;
    std::vector<std::pair<int, int>> draws;  // after the count lines; (value, range), range 20 = a phrase
    const char* awardLine;
    int awarded;
    const char* resultAfter;
  };
  const Case cases[] = {
      {"MF", 0, 0, 9, 2020, 7, {{3, 10}}, "Dunmore will shoot two", 2, "MF"},
      {"MF", 0, 0, 9, 2020, 7, {{5, 10}, {2, 20}}, "Dunmore p58v2", 2, "MF"},
      {"MF", 1, 0, 4, 2020, 7, {{5, 10}, {1, 20}, {1, 20}}, "Dunmore will get three to make two", 2, "F3-2"},
      {"MF", 1, 0, 3, 2020, 7, {{1, 10}}, "Dunmore will shoot two", 2, "MF"},
      {"GF", 0, 1, 5, 2020, 7, {{1, 10}}, "Dunmore will get two to make one", 1, "GF"},
      {"GF", 0, 1, 4, 2020, 7, {{1, 10}}, "Dunmore will shoot one", 1, "GF"},
      {"G3F", 0, 1, 9, 2020, 7, {{1, 10}}, "Dunmore will shoot one", 1, "G3F"},
      {"M3F", 0, 0, 9, 2020, 3, {{4, 10}}, "Dunmore will shoot three", 3, "M3F"},
      {"M3F", 0, 0, 9, 1990, 3, {{4, 10}}, "Dunmore will shoot two", 2, "M3F"},
      {"M3F", 0, 0, 9, 1990, 6, {{9, 10}, {1, 20}}, "will shoot three", 3, "M3F"},
      {"F3-2", 0, 0, 9, 2020, 7, {{1, 20}}, "Dunmore will get three to make two", 0, "F3-2"},
  };
  for (const Case& c : cases) {
    auto s = FoulGame(c.result);
    RulesRecord& rules = s->league.RulesRecord;
    rules.ThreeToMakeTwoInPenalty = static_cast<std::uint8_t>(c.threeToMakeTwo);
    rules.TwoToMakeOneInPenalty = static_cast<std::uint8_t>(c.twoToMakeOne);
    rules.GameEra = static_cast<std::uint8_t>(c.era);
    SideTeam(*s, 1).SeasonYear = static_cast<std::int16_t>(c.season);
    SideTeam(*s, 2).SeasonYear = static_cast<std::int16_t>(c.season);
    s->game.Side(1).TeamFouls = static_cast<std::uint8_t>(c.defenseFouls);
    s->game.Side(1).QuickFoulChoices = 1;  // the plain personal line, no draw
    s->game.FreeThrowsTaken = 1;
    ScriptedRandom& rng = ScriptRandom(*s);
    if (c.defenseFouls + 1 <= 5) rng.N(2, 2);  // a team-foul line of its own
    for (auto [value, range] : c.draws) rng.N(value, range);
    EXPECT_TRUE(NarrateFoulAndAward(*s));
    EXPECT_EQ(PlayLines(*s).back(), c.awardLine) << c.result << " " << c.season;
    EXPECT_EQ(s->game.FreeThrowsAwarded, c.awarded) << c.result << " " << c.season;
    EXPECT_EQ(s->game.FreeThrowsTaken, 0);
    EXPECT_EQ(s->game.ResultCode, c.resultAfter);
    rng.ExpectAllUsed();
  }
}

TEST(RecorderFoulLines, AFlagrantFoulGivesTwoShotsAndTheBall) {
  {  // after a two-shot award the award line is rewritten
    auto s = FoulGame("F2");
    s->game.Side(1).TeamFouls = 7;
    s->game.Side(1).QuickFoulChoices = 1;
    s->game.Play.FlagrantFoulLevel = 2;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(1, 10);
    Phrase(rng, 1).N(1, 4);
    NarrateFoulAndAward(*s);
    EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"3rd personal for Beckwith  [ev 11]", "Dunmore will shoot two",
                                                       "and " + Trim(SideTeam(*s, 2).City) + " will retain possession"}));
    EXPECT_EQ(s->game.FreeThrowsAwarded, 2);
    rng.ExpectAllUsed();
  }
  {  // after "F0" no award line was written: the two shots come on a line of their own
    auto s = FoulGame("F0");
    s->game.Side(1).TeamFouls = 7;
    s->game.Side(1).QuickFoulChoices = 1;
    s->game.Play.FlagrantFoulLevel = 1;
    ScriptedRandom& rng = ScriptRandom(*s);
    Phrase(rng, 1).N(2, 4);
    EXPECT_FALSE(NarrateFoulAndAward(*s));
    EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"3rd personal for Beckwith  [ev 11]", "Dunmore will shoot two",
                                                       "and Ashbury will retain possession"}));
    EXPECT_EQ(s->game.FreeThrowsAwarded, 2);
    rng.ExpectAllUsed();
  }
  {  // an ejected fouler gets no count lines, but the foul is spoken and the award written
    auto s = FoulGame("MF");
    s->game.Player(1, 4).EjectedFlags = 1;
    s->game.Play.FlagrantFoulLevel = 2;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(1, 10);
    Phrase(rng, 1).N(2, 4);
    NarrateFoulAndAward(*s);
    EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"Dunmore will shoot two", "and Ashbury will retain possession"}));
    EXPECT_EQ(Noted(), std::vector<std::string>{"SpeakFoul"});
    rng.ExpectAllUsed();
  }
}

TEST(RecorderFoulLines, ShortNarrationWritesNoneOfThem) {
  auto s = FoulGame("MF");
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  s->game.Play.FlagrantFoulLevel = 1;
  s->game.FreeThrowsAwarded = 0;
  ScriptRandom(*s);
  EXPECT_FALSE(NarrateFoulAndAward(*s));
  EXPECT_TRUE(PlayLines(*s).empty());
  EXPECT_TRUE(Noted().empty());
  EXPECT_EQ(s->game.FreeThrowsAwarded, 0);  // left to the result stages
}

// ---- the free-throw tally and the shooting streak ----

TEST(RecorderFreeThrowTally, TheShootersLineFromTheLine) {
  struct Case {
    int made, attempts;
    std::vector<int> draws;  // R(5), R(2), R(3), then the line's
    const char* line;        // nullptr: no line
  };
  const Case cases[] = {
      {4, 4, {1, 1, 1}, nullptr},                             // four attempts never
      {4, 6, {1, 2, 3, 10, 2}, "he's 4 of 6 from the line today"},  // 6 >= 1 + 5
      {5, 7, {5, 1, 3, 10, 1}, "he's 5 of 7 from the line today"},  // 7 >= 3 + 4
      {6, 6, {1, 2, 1, 10, 2}, "he's 6 of 6 from the line today"},
      {6, 6, {1, 2, 1, 10, 1, 4}, "he's made all 6 of his attempts today"},
      {6, 6, {1, 2, 1, 10, 1, 5}, "he's a perfect 6 for 6 today"},
      {3, 10, {5, 2, 3, 10, 1}, "he's 3 of 10 from the line today"},  // ten attempts always pass
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    StatLine& game = SidePlayer(*s, 2, 5).Stats[2];
    game.FreeThrowsMade = static_cast<std::int16_t>(c.made);
    game.FreeThrowsAttempted = static_cast<std::int16_t>(c.attempts);
    ScriptedRandom& rng = ScriptRandom(*s);
    const int ranges[] = {5, 2, 3, 10, 2, 10};
    for (std::size_t i = 0; i < c.draws.size(); ++i) rng.N(c.draws[i], ranges[i]);
    NarrateFreeThrowTally(*s);
    EXPECT_EQ(PlayLines(*s), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{})
        << c.made << " of " << c.attempts;
    rng.ExpectAllUsed();
  }
}

TEST(RecorderShootingStreak, RunsOfMakesAndMisses) {
  struct Case {
    const char* result;
    int run;
    int clock;
    std::vector<std::pair<int, int>> draws;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"G", 5, 3000, {{1, 10}}, {"<shot>", "Dunmore has made 5 straight"}},
      {"G3", 7, 3000, {{2, 10}}, {"<shot>", "Dunmore has hit 7 in a row"}},
      {"G", 11, 3000, {{9, 10}}, {"<shot>", "Dunmore has hit 11 straight!"}},
      {"G", 4, 3000, {}, {"<shot>"}},
      {"G", 9, 300, {}, {"<shot>"}},  // not in the last 30 seconds
      {"M", -5, 3000, {{1, 3}, {2, 10}}, {"<shot>", "Dunmore has missed 5 in a row"}},
      {"M3", -10, 3000, {{1, 3}, {3, 10}}, {"<shot>", "Dunmore has missed 10 straight!"}},
      {"M", -8, 3000, {{2, 3}}, {"<shot>"}},  // a miss run one time in three
      {"GF", 8, 3000, {}, {"<shot>"}},
      {"MF", -8, 3000, {}, {"<shot>"}},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    s->game.ResultCode = c.result;
    s->game.GameClock = static_cast<std::int16_t>(c.clock);
    s->game.Player(2, 5).ShootingStreaks = static_cast<std::int16_t>(c.run);
    s->game.Lines.OpenLine("<shot>");
    ScriptedRandom& rng = ScriptRandom(*s);
    for (auto [value, range] : c.draws) rng.N(value, range);
    NarrateShootingStreak(*s);
    EXPECT_EQ(PlayLines(*s), c.lines) << c.result << " " << c.run;
    rng.ExpectAllUsed();
  }
  // A miss told on an empty line gets a word there first.
  auto s = RecorderGame();
  s->game.ResultCode = "M";
  s->game.Player(2, 5).ShootingStreaks = -6;
  s->game.Lines.OpenLine(" ");
  ScriptedRandom& rng = ScriptRandom(*s);
  rng.N(1, 3).N(1, 10);
  NarrateShootingStreak(*s);
  EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"missed", "Dunmore has missed 6 straight"}));
}

// ---- fouls away from a shot, dead balls and the end of the period ----

TEST(RecorderFoulsWithoutShot, TheFoulerTheTeamFoulsAndTheShotClock) {
  for (const char* result : {"F0", "F1", "F2", "F1-1", "F3-2"}) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.ResultCode = result;
    g.GameEventCount = 3;
    g.GameEventLog[3].Detail = "Drive";
    SidePlayer(*s, 1, 4).Stats[2].PersonalFouls = 2;
    g.Side(1).TeamFouls = 3;
    ScriptRandom(*s);
    EXPECT_EQ(RecordFoulOrDeadBallResult(*s).kind, StageExit::Kind::Next);
    EXPECT_EQ(SidePlayer(*s, 1, 4).Stats[2].PersonalFouls, 3) << result;
    EXPECT_EQ(g.Side(1).TeamFouls, 4);
    EXPECT_EQ(g.Side(2).TeamFouls, 0);
    EXPECT_EQ(g.ShotClock, std::string_view(result) == "F0" ? 150 : 240) << result;
    EXPECT_EQ(g.GameEventLog[3].Detail, "Drive F:Beckwith");
    EXPECT_TRUE(PlayLines(*s).empty());
  }
  // The event detail keeps to its 25 characters.
  auto s = RecorderGame();
  s->game.ResultCode = "F0";
  s->game.GameEventCount = 1;
  s->game.GameEventLog[1].Detail = "  Inside shot off a screen";
  RecordFoulOrDeadBallResult(*s);
  EXPECT_EQ(s->game.GameEventLog[1].Detail, "Inside shot off a screen ");
}

TEST(RecorderFoulsWithoutShot, AtTheBuzzer) {
  {  // free throws still to shoot: the recording goes on
    auto s = RecorderGame();
    s->game.ResultCode = "F1";
    s->game.GameClock = 30;
    s->game.PlayTime = 30;
    int ends = 0;
    s->services.AnnounceEndOfPeriod = [&](Session&) { ++ends; };
    for (int draw : {2, 3}) {
      s->game.Lines.ClearLines();
      ScriptedRandom& rng = ScriptRandom(*s);
      rng.N(draw, 10);
      EXPECT_EQ(RecordFoulOrDeadBallResult(*s).kind, StageExit::Kind::Next);
      EXPECT_EQ(PlayLines(*s),
                std::vector<std::string>{draw == 2 ? "as time expires" : "with no time left on the clock"});
      rng.ExpectAllUsed();
    }
    EXPECT_EQ(ends, 0);
  }
  for (const char* result : {"F0", "OB", "NOSHOT", "SHOTCLOCK"}) {  // the period ends at once
    auto s = RecorderGame();
    s->game.ResultCode = result;
    s->game.GameClock = 30;
    s->game.PlayTime = 30;
    int ends = 0;
    s->services.AnnounceEndOfPeriod = [&](Session&) { ++ends; };
    ScriptRandom(*s);
    EXPECT_EQ(RecordFoulOrDeadBallResult(*s).kind, StageExit::Kind::Stop) << result;
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(PlayLines(*s).empty());
  }
  for (const char* result : {"OB", "HOLD BALL"}) {  // with time left
    auto s = RecorderGame();
    s->game.ResultCode = result;
    s->game.GameState = "DEFENSE";
    EXPECT_EQ(RecordFoulOrDeadBallResult(*s).kind, StageExit::Kind::Next);
    EXPECT_EQ(s->game.GameState, std::string_view(result) == "HOLD BALL" ? "OFFENSE" : "DEFENSE");
  }
}
