// Shot-kind counters, clock killing and the end of a held ball, the possession counters.
#include <gtest/gtest.h>

#include "data/NumText.h"

#include "session/GameAccess.h"
#include "engine/RecorderStages.h"
#include "RecorderFixture.h"

using namespace zo;
using namespace zo::test;

// A basket's counter sits eight above its attempt's, so a made inside shot adds to 0 and 8. For
// two-point codes the kind picks the counter: GF on OFFREB during a FASTBREAK gives 5 and 13. For
// three-point codes the state picks it: 2 normally, 6 on a fast break, 7 after an offensive
// rebound, whatever the kind says.
TEST(RecorderShotKinds, AttemptsAndBasketsByKindAndState) {
  struct Case {
    const char* result;
    const char* kind;
    const char* state;
    // A miss with a foul, MF or M3F, counts as no attempt, while a basket with a foul counts as
    // both attempt and basket.
    int attempt;  // -1 none
    int basket;
  };
  const Case cases[] = {
      {"G", "FASTBREAK", "FASTBREAK", 4, 12}, {"GF", "INSIDE", "OFFENSE", 0, 8},
      {"M", "OFFREB", "OFFREB", 5, -1},       {"M", "OUTSIDE", "OFFENSE", 1, -1},
      {"G", "DRIVE", "OFFENSE", 3, 11},       {"G3", "THREE", "FASTBREAK", 6, 14},
      {"G3", "FASTBREAK", "OFFENSE", 2, 10},  {"G3F", "THREE", "OFFREB", 7, 15},
      {"M3", "THREE", "OFFENSE", 2, -1},      {"MF", "INSIDE", "OFFENSE", -1, -1},
      {"M3F", "THREE", "OFFENSE", -1, -1},    {"G", "HOLD BALL", "OFFENSE", -1, -1},
      {"GF", "OFFREB", "FASTBREAK", 5, 13},   {"G3F", "DRIVE", "FASTBREAK", 6, 14},
      {"M3", "INSIDE", "OFFREB", 7, -1},      {"G", "THREE", "OFFENSE", -1, -1},
      // texts one letter or one length away from a counted code or kind count nothing
      {"G", "INSIDES", "OFFENSE", -1, -1},    {"M", "OFFREX", "OFFENSE", -1, -1},
      {"G", "", "OFFENSE", -1, -1},           {"G2", "INSIDE", "OFFENSE", -1, -1},
      {"TO", "DRIVE", "OFFENSE", -1, -1},     {"", "INSIDE", "OFFENSE", -1, -1},
  };
  for (const Case& c : cases) {
    // The counters add up, so each row needs a game that has counted nothing yet.
    auto s = RecorderGame();
    s->game.ResultCode = c.result;
    s->game.PlayKind = c.kind;
    s->game.GameState = c.state;
    CountShotKinds(*s);
    std::array<std::int16_t, 16> expected{};
    // The test for -1 has to come before the cast, which would turn it into a huge index.
    if (c.attempt >= 0) expected[static_cast<std::size_t>(c.attempt)] = 1;
    if (c.basket >= 0) expected[static_cast<std::size_t>(c.basket)] = 1;
    const PlayerRecord& shooter = SidePlayer(*s, 2, 5);
    // Comparing all sixteen counters also catches a count that lands in a wrong place. The two
    // sets of counters must move together.
    EXPECT_EQ(shooter.ShotCounts[0], expected) << c.result << " " << c.kind << " " << c.state;
    EXPECT_EQ(shooter.ShotCounts[1], expected) << c.result << " " << c.kind << " " << c.state;
  }
}

TEST(RecorderClockKilling, AFoulOnATeamHoldingTheBall) {
  struct Case {
    // A foul away from the ball takes two draws and names the fouled player. In these rows the
    // second draw settles the sentence: 3 gives the active form, 4 the passive.
    int offBall;
    // The sound mark at the end of the line is added only if the play has not queued a whistle
    // yet, which is why the last row lacks it.
    int whistleBefore;
    std::vector<int> draws;
    std::string foulLine;
  };
  const Case cases[] = {
      {0, 0, {2}, "Beckwith fouled him  [snd 2]"},
      {0, 0, {4}, "Beckwith grabbed him  [snd 2]"},
      {0, 0, {5}, "he's fouled by Beckwith  [snd 2]"},
      {1, 0, {5, 3}, "Beckwith fouled Dunmore  [snd 2]"},
      {1, 0, {1, 4}, "Dunmore is fouled by Beckwith  [snd 2]"},
      {0, 1, {1}, "Beckwith fouled him"},  // the play's whistle is already given
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.PlayKind = "HOLD BALL";
    g.ResultCode = "F1";
    g.Period = 4;
    g.Play.OffBallFoul = static_cast<std::int16_t>(c.offBall);
    g.Play.Narration.WhistleSoundQueued = static_cast<std::int16_t>(c.whistleBefore);
    ScriptedRandom& rng = ScriptRandom(*s);
    // Each draw must be asked for with a range of 10; a different range or an extra draw does not
    // match the script.
    for (int d : c.draws) rng.N(d, 10);
    NarrateClockKilling(*s);
    EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"<clock killing>", "..", c.foulLine}));
    EXPECT_EQ(g.PeriodEndRemarkFlags[1], 0);  // a foul is no clock-killing remark
    rng.ExpectAllUsed();
  }
}

TEST(RecorderClockKilling, AHeldBallThatRunsOutThePeriod) {
  auto s = RecorderGame();
  Game& g = s->game;
  g.PlayKind = "HOLD BALL";
  g.ResultCode = "NOSHOT";
  g.Period = 4;
  g.GameClock = 200;
  // The play takes all 200 left on the clock, so the period ends on it. With the score level at 90
  // in the fourth, the closing line is \"Overtime\".
  g.PlayTime = 200;
  g.Side(1).GameScores = 90;
  g.Side(2).GameScores = 90;
  g.Side(1).QuickFoulChoices = 1;  // the defense wants to foul and cannot
  // The script is empty, so these lines must come out without a random draw.
  ScriptRandom(*s);
  NarrateClockKilling(*s);
  EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"<clock killing>", "..", "<cannot foul>", "Overtime"}));
  EXPECT_EQ(g.PeriodEndRemarkFlags, (std::array<std::int16_t, 2>{1, 1}));
  EXPECT_EQ(g.Play.PeriodEndedOnPlay, 1);

  // With time left: no end line; a plain hold earlier in the game is no late remark.
  auto t = RecorderGame();
  t->game.PlayKind = "HOLD BALL";
  // The result is a plain hold and not NOSHOT, so neither the foul remark nor an end-of-period
  // line follows the first two lines.
  t->game.ResultCode = "HOLD BALL";
  ScriptRandom(*t);
  NarrateClockKilling(*t);
  EXPECT_EQ(PlayLines(*t), (std::vector<std::string>{"<clock killing>", ".."}));
  EXPECT_EQ(t->game.PeriodEndRemarkFlags, (std::array<std::int16_t, 2>{0, 0}));
}

// A side behind holding the ball in the last period: the clock runs out on it; behind earlier in
// the game, or ahead late, it is the clock-killing remark.
TEST(RecorderClockKilling, BehindLateTheClockRunsOutOnTheOffense) {
  struct Case {
    int period, offense, defense;
    bool runsOut;
  };
  // Each of the last two rows changes one condition of the first: an earlier period, or a
  // ten-point lead in place of a ten-point deficit.
  for (const Case& c : {Case{4, 80, 90, true}, Case{2, 80, 90, false}, Case{4, 90, 80, false}}) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.PlayKind = "HOLD BALL";
    g.ResultCode = "HOLD BALL";
    g.Period = static_cast<std::int16_t>(c.period);
    // The scores are set by role and not by side number, so the rows hold whichever side the
    // fixture puts on offense.
    g.Side(g.OffenseSide).GameScores = static_cast<std::int16_t>(c.offense);
    g.Side(g.DefenseSide).GameScores = static_cast<std::int16_t>(c.defense);
    ScriptRandom(*s);
    NarrateClockKilling(*s);
    const std::string city = Trim(SideTeam(*s, g.OffenseSide).City);
    // Only the first line is compared, since that is where the two remarks differ.
    EXPECT_EQ(PlayLines(*s).front(), c.runsOut ? city + " won't get a shot off" : "<clock killing>") << c.period;
  }
}

// Before the last period the text depends on the period and on how many there are. From the last
// period on the score decides: 80 to 79 ends the game, while 80 to 80, or 99 to 99 in a sixth
// period, leads to overtime.
TEST(RecorderClockKilling, TheEndOfPeriodTexts) {
  struct Case {
    int periods, period, visitor, home;
    const char* text;
  };
  const Case cases[] = {
      {4, 1, 0, 0, "end of the 1st quarter"}, {2, 1, 0, 0, "end of the first half"},
      {4, 2, 0, 0, "the end of the first half"}, {4, 3, 0, 0, "end of the 3rd quarter"},
      {4, 4, 80, 79, "Game Over"},             {4, 4, 80, 80, "Overtime"},
      {2, 2, 60, 61, "Game Over"},             {4, 6, 99, 99, "Overtime"},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    // With two periods the first already ends the half. The wording differs by an article from the
    // four-period game's, so the texts are compared exactly.
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    s->game.Period = static_cast<std::int16_t>(c.period);
    s->game.Side(1).GameScores = static_cast<std::int16_t>(c.visitor);
    s->game.Side(2).GameScores = static_cast<std::int16_t>(c.home);
    EXPECT_EQ(EndOfPeriodText(*s), c.text);
  }
}

// Of the foul codes listed, F2 ends the possession, while F1, F1-1, F0 and F3-2 do not. Free
// throws and jump balls do not count either.
TEST(RecorderPossessions, CountedForBothTeamsByResult) {
  const std::pair<const char*, bool> cases[] = {
      {"G", true},   {"MF", true},   {"M3F", true}, {"F2", true},   {"HOLD BALL", true}, {"SHOTCLOCK", true},
      {"ST", true},  {"F1", false},  {"F1-1", false}, {"F0", false}, {"F3-2", false},     {"FTG", false},
      {"FTM", false}, {"JUMPBALL", false},
      // every other code that ends a possession, and texts of their lengths that do not
      {"M", true},    {"M3", true},   {"G3", true},  {"TO", true},   {"GF", true},        {"OF", true},
      {"OB", true},   {"G3F", true},  {"NOSHOT", true}, {"", false}, {"F", false},         {"G2", false},
      {"M3X", false}, {"NOSHOX", false}, {"HOLD BALX", false}, {"SHOTCLOCX", false},
  };
  for (auto [result, counted] : cases) {
    auto s = RecorderGame();
    s->game.ResultCode = result;
    // All eight starting values belong to known places, so a count added to the wrong team or
    // column shows. After G, side 2 has {31, 4, 40, 4} and side 1 has {10, 1, 21, 3}.
    SideTeam(*s, 1).TurnoverPctBases = {10, 1, 20, 2};
    SideTeam(*s, 2).TurnoverPctBases = {30, 3, 40, 4};
    RecordPossessionCounters(*s);
    using Counts = std::array<std::int16_t, 4>;
    const auto n = static_cast<std::int16_t>(counted ? 1 : 0);
    // The offense's own possessions (season, game), the defense's opponents' possessions.
    EXPECT_EQ(SideTeam(*s, 2).TurnoverPctBases, (Counts{static_cast<std::int16_t>(30 + n),
                                                        static_cast<std::int16_t>(3 + n), 40, 4}))
        << result;
    EXPECT_EQ(SideTeam(*s, 1).TurnoverPctBases, (Counts{10, 1, static_cast<std::int16_t>(20 + n),
                                                        static_cast<std::int16_t>(2 + n)}))
        << result;
    // TO and ST end a possession too, but this function adds a team turnover only for SHOTCLOCK.
    // The string_view makes the comparison one of text and not of pointers.
    const int turnover = std::string_view(result) == "SHOTCLOCK" ? 1 : 0;
    EXPECT_EQ(s->game.Side(2).TurnoverTally, turnover);
    EXPECT_EQ(s->game.Side(2).TeamTurnovers, turnover);
  }
}
