// A playoff game in its series: the score, the result, the win and the winner's move on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/PlayoffRecord.h"
#include "season/PlayoffSeriesUpdate.h"
#include "season/PostGameUpdate.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

// Series 3 of bracket 1, best of seven, the home team (side 2) against the road team (side 1).
struct SeriesGame {
  // Members are built in declaration order: `work` takes `commit`, and `p` refers into the session
  // that `s` owns, so both must follow what they use.
  std::unique_ptr<Session> s = test::MakeTestGame();
  LeagueCommit commit{test::FreshFolder("playoff")};
  PostGameWork work{commit};
  PlayoffRecord& p = s->league.Playoffs;

  SeriesGame() {
    s->game.GameMode = "L";
    s->game.PlayoffGame = true;
    s->game.BoxFileName = "BOX12.BOX";
    s->league.PlayoffBracket = 1;
    s->league.PlayoffSeries = 3;
    s->league.PlayoffRound = 1;
    // Indexed by round, not bracket: series 3 belongs to round 1, so four wins decide it.
    p.WinsNeeded[1] = 4;
    p.Seeds[1][1] = 1;
    p.RoadTeams[1][3] = static_cast<std::int16_t>(Team(1));
    p.HomeTeams[1][3] = static_cast<std::int16_t>(Team(2));
    s->league.TeamTable[static_cast<std::size_t>(Team(1))].Abbreviation = "NY ";
    s->league.TeamTable[static_cast<std::size_t>(Team(2))].Abbreviation = "BOS";
  }
  int Team(int side) const { return s->SideTeams[static_cast<std::size_t>(side)]; }
  // Side 1 is the visitor and side 2 the host. The field is 16 bits wide, so a score such as 300
  // reaches the update intact.
  void Score(int visitor, int home) {
    s->game.Side(1).GameScores = static_cast<std::int16_t>(visitor);
    s->game.Side(2).GameScores = static_cast<std::int16_t>(home);
  }
};

}  // namespace

TEST(PlayoffSeries, EachGameIsStoredUnderTheGamesCountedAndTheFourthWinMovesOn) {
  SeriesGame f;
  // 2 + 3 wins make five games played, so this one is game 6, and the road team's win is its
  // fourth.
  f.p.HomeWins[1][3] = 2;
  f.p.RoadWins[1][3] = 3;
  f.Score(98, 95);
  UpdatePlayoffSeries(*f.s, f.work);
  EXPECT_EQ(f.p.RoadWins[1][3], 4);
  // The padded abbreviation "NY " is trimmed before the score, then the whole text is filled with
  // spaces to 20 characters.
  EXPECT_EQ(f.p.Results[1][3][6], "NY 98 BOS 95        ");
  EXPECT_EQ(f.p.BoxFiles[1][3][6], "BOX12.BOX           ");
  // The first index is the side: 0 for the road team's score, 1 for the home team's.
  EXPECT_EQ(f.p.LastGameScores[0][1][3], 98);
  EXPECT_EQ(f.p.LastGameScores[1][1][3], 95);
  // The winner was the road team here, yet it takes the home slot of the next series because that
  // slot was empty.
  EXPECT_EQ(f.p.HomeTeams[1][10], f.Team(1));  // series 3 feeds series 10
  EXPECT_GT(f.commit.PlannedLength(kPlayoffFile), 0u);

  // A third win of the home team decides nothing.
  SeriesGame g;
  g.p.HomeWins[1][3] = 2;
  g.Score(90, 95);
  UpdatePlayoffSeries(*g.s, g.work);
  EXPECT_EQ(g.p.HomeWins[1][3], 3);
  EXPECT_EQ(g.p.Results[1][3][3], "NY 90 BOS 95        ");
  EXPECT_EQ(g.p.HomeTeams[1][10], 0);
  EXPECT_EQ(g.p.RoadTeams[1][10], 0);
}

TEST(PlayoffSeries, AWinnerInNeitherSlotIsStoredButCountsNoWin) {
  SeriesGame f;
  // The winning side's team is now in neither slot of the series, so there is no win count to
  // raise.
  f.p.RoadTeams[1][3] = 77;
  f.p.HomeWins[1][3] = 1;
  f.Score(100, 90);
  UpdatePlayoffSeries(*f.s, f.work);
  EXPECT_EQ(f.p.RoadWins[1][3], 0);
  EXPECT_EQ(f.p.HomeWins[1][3], 1);
  // The slot is the sum of wins after the update. No win was added, so 1 + 0 gives slot 1, not 2.
  EXPECT_EQ(f.p.Results[1][3][1], "NY 100 BOS 90       ");
}

TEST(PlayoffSeries, AnExhibitionPlayoffGameCountsButNamesNoBox) {
  SeriesGame f;
  f.s->game.GameMode = "E";
  f.s->game.BoxFileName = "BOX3.BOX";  // an earlier game's box
  f.Score(100, 90);
  UpdatePlayoffSeries(*f.s, f.work);
  EXPECT_EQ(f.p.RoadWins[1][3], 1);
  EXPECT_EQ(f.p.BoxFiles[1][3][1], std::string(20, ' '));
}

TEST(PlayoffSeries, AnEighthGameAndAScorePastAByteAreHeldAndNoted) {
  SeriesGame f;
  // Nine wins needed keep the series open at 3 + 4, so an eighth game can be fed to a record with
  // seven result places.
  f.p.WinsNeeded[1] = 9;
  f.p.HomeWins[1][3] = 3;
  f.p.RoadWins[1][3] = 4;
  // A marker in the last place: it must survive, showing that game 8 is not squeezed into slot 7.
  f.p.Results[1][3][7] = "game seven";
  f.Score(300, 90);
  UpdatePlayoffSeries(*f.s, f.work);
  EXPECT_EQ(f.p.RoadWins[1][3], 5);
  EXPECT_EQ(f.p.Results[1][3][7], "game seven");
  EXPECT_EQ(f.p.LastGameScores[0][1][3], 255);
  ASSERT_EQ(f.work.notes.size(), 2u);
  EXPECT_EQ(f.work.notes[0], "A series' last game score is held at 255, the most its field holds.");
  // The note keeps the real 300, since only the last-score field is capped at 255.
  EXPECT_EQ(f.work.notes[1], "Game 8 of a series has no place for its result: NY 300 BOS 90.");
}

// A winner takes the next series' home slot if it is empty, otherwise the road slot. With both
// taken, a first-round winner tries the pair's other series: series 3 finds 10 full and goes to 9.
TEST(PlayoffSeries, AFullSeriesSendsAFirstRoundWinnerToTheOtherOfItsPair) {
  struct Case {
    int series, filledHome, filledRoad;  // series whose slot is already taken, 0 none
    int into;
    bool intoHome;
  } cases[] = {
      {3, 0, 0, 10, true},   {3, 10, 10, 9, true}, {1, 9, 9, 10, true},  {8, 0, 0, 12, true},
      {7, 12, 0, 12, false}, {5, 11, 11, 12, true}, {9, 0, 0, 13, true},  {12, 14, 0, 14, false},
      {14, 0, 0, 15, true},
      {13, 15, 15, 15, false},  // no pair rule past the first round: the road slot is taken over
  };
  for (const Case& c : cases) {
    PlayoffRecord p;
    if (c.filledHome) p.HomeTeams[2][static_cast<std::size_t>(c.filledHome)] = 5;
    if (c.filledRoad) p.RoadTeams[2][static_cast<std::size_t>(c.filledRoad)] = 6;
    AdvanceSeriesWinner(p, 2, c.series, 42);
    SCOPED_TRACE("series " + std::to_string(c.series));
    const auto into = static_cast<std::size_t>(c.into);
    EXPECT_EQ(c.intoHome ? p.HomeTeams[2][into] : p.RoadTeams[2][into], 42);
  }
}

// Here the slot depends on which brackets are in use, not on which is empty: with 1 and 3 in use,
// bracket 3's champion goes to the road slot of series 15 though the home slot is free.
TEST(PlayoffSeries, BracketChampionsMeetInTheFinalBracket) {
  struct Case {
    std::vector<int> inUse;
    int bracket;
    int series;
    bool home;
  } cases[] = {
      {{1, 3}, 1, 15, true}, {{1, 3}, 3, 15, false}, {{2, 3}, 2, 15, true},  {{2, 3}, 3, 15, false},
      {{1, 2}, 2, 15, false}, {{3, 4}, 3, 15, true},  {{3, 4}, 4, 15, false},
      {{1, 2, 3}, 1, 13, true}, {{1, 2, 3}, 2, 13, false}, {{1, 2, 3, 4}, 3, 14, false},
      {{1, 2, 3, 4}, 4, 14, true},
      // Three in use: a champion whose semifinal partner is unused waits in the final.
      {{1, 2, 3}, 3, 15, true}, {{1, 3, 4}, 1, 15, true}, {{1, 3, 4}, 4, 14, true},
      {{2, 3, 4}, 2, 15, true}, {{2, 3, 4}, 3, 14, false},
  };
  for (const Case& c : cases) {
    PlayoffRecord p;
    // A lone seed at position 16 is enough to mark a bracket as in use, so looking at position 1
    // alone would miss it.
    for (int b : c.inUse) p.Seeds[static_cast<std::size_t>(b)][16] = 9;
    AdvanceSeriesWinner(p, c.bracket, 15, 42);
    SCOPED_TRACE("bracket " + std::to_string(c.bracket) + " of " + std::to_string(c.inUse.size()));
    const auto series = static_cast<std::size_t>(c.series);
    EXPECT_EQ(c.home ? p.HomeTeams[5][series] : p.RoadTeams[5][series], 42);
    EXPECT_EQ(c.home ? p.RoadTeams[5][series] : p.HomeTeams[5][series], 0);
  }
  // One bracket in use, or the final bracket's own champion: nothing moves.
  for (int bracket : {1, 5}) {
    PlayoffRecord p;
    p.Seeds[1][1] = 9;
    AdvanceSeriesWinner(p, bracket, 15, 42);
    // Comparing the whole arrays with a fresh record catches a stray move into any bracket or
    // series.
    EXPECT_EQ(p.HomeTeams, PlayoffRecord{}.HomeTeams);
    EXPECT_EQ(p.RoadTeams, PlayoffRecord{}.RoadTeams);
  }
}
