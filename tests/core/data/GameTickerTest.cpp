#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/GameTicker.h"
#include "data/League.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

namespace {

struct TickerGame {
  std::unique_ptr<std::array<RosterBlock, 4>> rosters = std::make_unique<std::array<RosterBlock, 4>>();
  std::vector<TeamRecord> teams = std::vector<TeamRecord>(kTeamTableSize);
  TickerGameState game;

  TickerGame() {
    game.SeasonMonth = 5;
    game.GameDay = 14;
    game.Period = 2;
    game.GameClock = 1234;
    game.SideTeams = {0, 4, 9};
    game.GameScores = {0, 50, 47};
    teams[4].Abbreviation = "ABC";
    teams[9].Abbreviation = "XYZ";
  }
  PlayerRecord& Player(int side, int slot, const char* name, int fieldGoals, int rebounds = 0, int assists = 0) {
    PlayerRecord& p = (*rosters)[static_cast<std::size_t>(side)][slot];
    p.TeamNumber = static_cast<std::int16_t>(game.SideTeams[side]);
    p.ShortName = name;
    p.Stats[2].FieldGoalsMade = static_cast<std::int16_t>(fieldGoals);
    p.Stats[2].Rebounds = static_cast<std::int16_t>(rebounds);
    p.Stats[2].Assists = static_cast<std::int16_t>(assists);
    return p;
  }
  std::string Text() { return Trim(BuildGameTicker(1, game, *rosters, teams).Text); }
};

}  // namespace

TEST(GameTicker, SnapshotValuesAndTopScorer) {
  TickerGame g;
  g.game.GameOver = true;
  g.Player(1, 3, "Visitor", 8, 10);
  g.Player(2, 1, "Home", 8);        // equal points: the visitor is named
  g.Player(2, 5, "Other team", 20).TeamNumber = 77;  // not of this side's team
  TickerRecord r = BuildGameTicker(300, g.game, *g.rosters, g.teams);
  EXPECT_EQ(r.Sequence, 255);  // a sequence beyond one byte saturates
  EXPECT_EQ(r.GameDate[0], 5);
  EXPECT_EQ(r.GameDate[1], 14);
  EXPECT_EQ(r.Period, 2);
  EXPECT_EQ(r.GameClock, 1234);
  EXPECT_EQ(r.GameOver, 1);
  EXPECT_EQ(r.Teams[1], 9);
  EXPECT_EQ(r.Scores[0], 50);
  EXPECT_EQ(r.Text, FixedText("Visitor(ABC) 16 Pts, 10 Reb", 30));

  // On one side the lower slot wins a tie.
  TickerGame h;
  h.Player(2, 7, "Seven", 5);
  h.Player(2, 2, "Two", 5);
  EXPECT_EQ(h.Text(), "Two(XYZ) 10 Pts");
}

TEST(GameTicker, BlankBeforeAnyScoreAndStreakEarlyInTheGame) {
  TickerGame g;
  EXPECT_EQ(BuildGameTicker(1, g.game, *g.rosters, g.teams).Text, std::string(30, ' '));

  g.game.Period = 1;
  g.game.GameClock = 3601;
  g.teams[4].Streak = 6;
  g.teams[9].Streak = -5;
  g.Player(1, 1, "Early", 3);  // 6 points: the streak line replaces him
  EXPECT_EQ(g.Text(), "XYZ - 5 Game Losing Streak");  // both on a streak: the home team's line stays
  g.teams[9].Streak = 0;
  EXPECT_EQ(g.Text(), "ABC - 6 Game Win Streak");
  g.game.GameClock = 3600;  // six minutes left: no longer early
  EXPECT_EQ(g.Text(), "Early(ABC) 6 Pts");
  g.game.GameClock = 3601;
  g.Player(1, 1, "Early", 4);  // 8 points
  EXPECT_EQ(g.Text(), "Early(ABC) 8 Pts");
}

TEST(GameTicker, BufferedDuringTheGameFlushedAtItsEnd) {
  TickerGame g;
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  league.Ticker.TickerSequence = 13;
  g.Player(1, 1, "Scorer", 10);
  for (int play = 0; play < 3; ++play) WriteGameTicker(league, g.game, *g.rosters, g.teams);
  EXPECT_EQ(league.Ticker.TickerSequence, 16);
  EXPECT_EQ(TickerRecordCount(league.LeagueFolder), 0);
  league.Ticker.Flush(league.LeagueFolder);
  WriteGameTicker(league, g.game, *g.rosters, g.teams, /*buffered=*/false);
  auto all = LoadTicker(league.LeagueFolder);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].Sequence, 13);
  EXPECT_EQ(all[3].Sequence, 16);
  EXPECT_EQ(Trim(all[2].Text), "Scorer(ABC) 20 Pts");
}
