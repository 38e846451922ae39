// Around the call: reactions, begging for a call, reviews, a stoppage, words exchanged, and the
// random court sound of a line.
#include "OtherPlaysFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

struct Reactions : OtherPlays {};

TEST_F(Reactions, ABlankLineBecomesTheMissAndNoTechnicalIsDrawn) {
  g.ResultCode = "M";
  g.TechnicalPending = 1;
  g.Lines.OpenLine();
  Draws({{1, 10}, {1, 4}});
  DescribeReactionToCall(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"missed the shot"}));
  EXPECT_EQ(g.ComplainingPlayerSide, 2);  // the shooter of an unfouled result
  EXPECT_EQ(g.ComplainingPlayerSlot, 5);
  EXPECT_EQ(g.TechnicalPending, 1);  // left as it was
}

TEST_F(Reactions, MostReactionsOfTheEarlyPeriodsAreLetGo) {
  g.Period = 1;
  g.ResultCode = "M";
  g.Lines.OpenLine("off the rim");
  Draws({{9, 10}, {2, 4}});
  DescribeReactionToCall(*s);
  EXPECT_EQ(g.ComplainingPlayerSlot, 0);

  g.Period = 4;  // from the fourth period on nothing is let go
  Draws({{9, 10}, {4, 4}, {2, 3}, {2, 5}, {10, 10}, {10, 10}});
  DescribeReactionToCall(*s);
  EXPECT_EQ(g.ComplainingPlayerSlot, 5);
  EXPECT_EQ(PlayLines(*s), (Lines{"off the rim"}));
}

TEST_F(Reactions, ATechnicalMayBePendingWithoutAReactionBeingTold) {
  g.ResultCode = "F0";
  g.Lines.OpenLine("Beckwith is called for the foul");
  Draws({{1, 10}, {1, 4}, {1, 3}, {2, 5}, {10, 10}, {10, 10}});
  DescribeReactionToCall(*s);
  EXPECT_EQ(g.TechnicalPending, 1);
  EXPECT_EQ(g.ComplainingPlayerSide, 1);
  EXPECT_EQ(g.ComplainingPlayerSlot, 4);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 1);

  // A side with two technicals already gets none.
  g.Side(1).TeamTechnicals = 2;
  Draws({{1, 10}, {1, 4}, {1, 3}, {2, 5}, {10, 10}, {10, 10}});
  DescribeReactionToCall(*s);
  EXPECT_EQ(g.TechnicalPending, 0);
}

// A reaction that is told: the shooter's to another result, the ball handler's to a travel
// call, the fouler's to his foul. Dunmore (the shooter) and Beckwith (the fouler) are short of
// temper; the technical is not drawn.
TEST_F(Reactions, AShortTemperedPlayerReactsToTheCall) {
  struct Case {
    const char* result;
    int animation;  // of the play's line: 91 and 92 are travels
    std::vector<Draw> draws;  // after the player's reaction is decided
    Lines lines;
  };
  const Case cases[] = {
      {"M", 0, {Ph(2), {1, 5}, Ph(2), {1, 5}, {1, 2}, Ph(2), {2, 10}},
       {"off the rim", "Dunmore p173v2", "Dunmore p236v2", "p237v2"}},
      {"M", 0, {Ph(2), {2, 5}, {2, 5}, {2, 10}}, {"off the rim", "Dunmore p173v2"}},
      {"M", 0, {Ph(2), {2, 5}, {1, 5}, {2, 2}, Ph(2), {2, 10}}, {"off the rim", "p237v2"}},
      {"TO", 91, {Ph(2), {1, 5}, Ph(2), {2, 5}}, {"off the rim", "Dunmore p147v2", "Dunmore p236v2"}},
      {"TO", 92, {Ph(2), {2, 5}, {1, 5}, {1, 2}, Ph(2)}, {"off the rim", "Dunmore p147v2", "p237v2"}},
      {"TO", 0, {{2, 10}}, {"off the rim"}},  // another turnover: no reaction lines
      {"F0", 0, {Ph(2), {2, 10}, {1, 10}, {2, 10}, {1, 3}, {1, 2}, Ph(2), {2, 10}},
       {"off the rim", "Beckwith throws his arm up in disgust", "p237v2"}},
  };
  for (const Case& c : cases) {
    FreshLines(*s);
    f = {};
    g.TechnicalPending = 0;
    g.ResultCode = c.result;
    p.FoulerSlot = 4;
    Player(2, 5).SportsmanshipRating = 2;
    Player(1, 4).SportsmanshipRating = 2;
    const int line = g.Lines.OpenLine("off the rim");
    g.Lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(c.animation);
    Draws({{1, 10}, {1, 4}, {2, 3}, {1, 5}, {5, 10}, {5, 10}});
    for (const Draw& d : c.draws) rng.N(d.value, d.n);
    DescribeReactionToCall(*s);
    EXPECT_EQ(PlayLines(*s), c.lines) << c.result << " " << c.animation;
  }
}

TEST_F(Reactions, BeggingMayReplaceBigSurpriseWithThePlea) {
  g.ResultCode = "M";
  Player(2, 5).SportsmanshipRating = 0;
  g.Lines.OpenLine();
  Draws({{2, 10}, {1, 5}, {1, 3}, {1, 3}, {1, 5}, {3, 10}, {1, 100}});
  DescribeBeggingForCall(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore is looking for a call", "Dunmore is pleading for a call",
                                  "the ref told him to zip it!"}));
}

TEST_F(Reactions, AReviewWritesAtMostEightLinesInNoTeamsColours) {
  g.Side(1).GameScores = g.Side(2).GameScores = 70;
  Draws({Ph(), {3, 3}, {1, 5}, {7, 7}, {1, 10}, {3, 3}});
  DescribeReplayReview(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"the play is under review", "..", "..", "..", "they're taking a long look at this one",
                                  "..", "..", ".."}));
  for (int line = 1; line <= 8; ++line) EXPECT_EQ(g.Lines.LineSides[static_cast<std::size_t>(line)], 0) << line;
}

TEST_F(Reactions, ADelayRestsTheTeamsOwnPlayers) {
  g.Player(1, 2).FatigueTimes = 150;
  g.Player(1, 2).BenchTimes = 10;
  g.Player(2, 3).FatigueTimes = 500;
  g.Player(2, 7).FatigueTimes = 150;
  Player(2, 7).TeamNumber = 99;  // no longer the side's player
  g.Lines.OpenLine();
  Draws({Ph(), {2, 10}, {3, 5}, {2, 100}, {1, 3}, {3, 10}, {100, 400}});
  DescribeDelay(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"there's a whistle  [snd 2]", "a ref got tangled up with Lasko", "..", "..",
                                  "now we're ready to roll"}));
  EXPECT_EQ(g.Player(1, 2).FatigueTimes, 0);  // 300 tenths: fully rested, the rest is bench time
  EXPECT_EQ(g.Player(1, 2).BenchTimes, 310);
  EXPECT_EQ(g.Player(2, 3).FatigueTimes, 200);
  EXPECT_EQ(g.Player(2, 3).BenchTimes, 0);
  EXPECT_EQ(g.Player(2, 7).FatigueTimes, 150);
}

TEST_F(Reactions, TwoPlayersExchangingWordsAreCounted) {
  g.Side(1).IncidentPlayerSlots = 5;
  g.Side(2).IncidentPlayerSlots = 3;
  g.WordsExchangedCount = 1;
  Draws({{1, 2}, Ph()});
  DescribeExchangingWords(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Lasko and Hollister exchanging words", ".."}));
  EXPECT_EQ(g.WordsExchangedCount, 2);
  // The engine reaches it through its services.
  EXPECT_TRUE(static_cast<bool>(DefaultEngineServices().DescribeExchangingWords));
}

TEST_F(Reactions, TheRandomCourtSoundNeverReplacesOneAndNeverIsABounce) {
  struct Case {
    int existing, chance, kind, sound;
  };
  const Case cases[] = {{7, 1, 0, 7}, {0, 2, 0, 0}, {0, 1, 1, 3}, {0, 1, 2, 3}, {0, 1, 3, 5}, {0, 1, 4, 6}};
  for (const Case& c : cases) {
    g.Lines.OpenLine("passes to Pryce");
    g.Lines.LineSoundCodes[static_cast<std::size_t>(g.Lines.Current())] = static_cast<std::int16_t>(c.existing);
    rng.N(c.chance, 2);
    if (c.kind != 0) rng.N(c.kind, 4);
    SetRandomLineStyle(*s);
    EXPECT_EQ(g.Lines.LineSoundCodes[static_cast<std::size_t>(g.Lines.Current())], c.sound) << c.kind;
  }
}

}  // namespace
