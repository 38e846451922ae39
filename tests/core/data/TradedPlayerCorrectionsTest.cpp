#include <gtest/gtest.h>

#include <vector>

#include "data/League.h"
#include "data/RecordFile.h"
#include "data/TradedPlayerCorrections.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

namespace {

PlayerRecord Player(const char* first, const char* last, int games) {
  PlayerRecord p;
  p.FirstName = FixedText(first, 15);
  p.LastName = FixedText(last, 20);
  p.Stats[0].Games = static_cast<std::int16_t>(games);
  p.Stats[0].Turnovers = 1;
  p.Stats[0].PersonalFouls = 2;
  p.SeasonYear = 2022;
  return p;
}

const char* kTable =
    "# comment\r\n"
    "Ann Example 60,120,150\r\n"
    "\n"
    "Ann Example 12,30,25\n"
    "broken row\n"
    "Bob Sample 5,x,3\n";

}  // namespace

TEST(TradedPlayerCorrections, TableFile) {
  auto table = ParseTradedPlayerCorrections(kTable);
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Rows[0].Key, "Ann Example 60");
  EXPECT_EQ(table.Rows[0].Turnovers, 120);
  EXPECT_EQ(table.Rows[1].PersonalFouls, 25);
  EXPECT_EQ(table.BadLines, (std::vector<int>{5, 6}));
  // The shipped table is empty and loads without a fault.
  EXPECT_TRUE(LoadTradedPlayerCorrections().BadLines.empty());
}

TEST(TradedPlayerCorrections, MatchByNameAndGames) {
  auto table = ParseTradedPlayerCorrections(kTable);
  struct Case {
    PlayerRecord player;
    int turnovers, fouls;
  };
  std::vector<Case> cases = {
      {Player("Ann", "Example", 60), 120, 150},
      {Player("Ann", "Example", 12), 30, 25},
      {Player("Ann", "Example", 61), 1, 2},  // other games: unchanged
      {Player("ann", "Example", 60), 1, 2},  // letter case counts
      {Player("", "", 60), 1, 2},            // blank names: "  60" matches nothing
  };
  for (auto& c : cases) {
    ApplyTradedPlayerCorrections(c.player, table);
    EXPECT_EQ(c.player.Stats[0].Turnovers, c.turnovers) << TradedPlayerKey(c.player);
    EXPECT_EQ(c.player.Stats[0].PersonalFouls, c.fouls) << TradedPlayerKey(c.player);
  }
  EXPECT_EQ(TradedPlayerKey(Player("", "", 60)), "  60");
}

TEST(TradedPlayerCorrections, CorrectsAndTellsWhichChanged) {
  auto table = ParseTradedPlayerCorrections(kTable);
  std::vector<PlayerRecord> players = {Player("Zed", "Other", 3), Player("Ann", "Example", 12), Player("Ann", "Example", 60)};
  players[2].Stats[0].Turnovers = 120;  // already as the table has it: only the fouls change
  EXPECT_EQ(CorrectTradedPlayers(players, table), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(players[1].Stats[0].Turnovers, 30);
  EXPECT_EQ(players[2].Stats[0].PersonalFouls, 150);
  EXPECT_EQ(CorrectTradedPlayers(players, table), std::vector<std::size_t>{}) << "nothing left to change";
}

// Once per league: the players it changed and the marker reach the files together, and an
// unchanged player's record is not written (a first start would rewrite the whole player file).
TEST(TradedPlayerCorrections, RunsOncePerLeagueWritingOnlyTheChangedPlayers) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  league.PlayerDatabase = {PlayerRecord{}, Player("Zed", "Other", 3), Player("Ann", "Example", 60)};
  league.PlayerCount = 2;
  {
    RecordFile file(league.LeagueFolder + "ZOPLAYER", PlayerRecord::kFileLength);
    PlayerRecord onFile = league.PlayerDatabase[1];
    onFile.Stats[0].Turnovers = 7;  // differs from the database: a write of it would show
    file.Write(1, onFile);
    file.Write(2, league.PlayerDatabase[2]);
  }
  EXPECT_TRUE(RunTradedPlayerCorrections(league, ParseTradedPlayerCorrections(kTable)));
  EXPECT_EQ(league.PlayerDatabase[2].Stats[0].Turnovers, 120);
  EXPECT_EQ(league.RulesRecord.TradedPlayerFixMarker, 123);
  RecordFile rules(league.LeagueFolder + "ZORULES", kRulesRecordLength);
  EXPECT_EQ(rules.Read<RulesRecord>(1).TradedPlayerFixMarker, 123);
  RecordFile players(league.LeagueFolder + "ZOPLAYER", PlayerRecord::kFileLength);
  EXPECT_EQ(players.Read<PlayerRecord>(2).Stats[0].PersonalFouls, 150);
  EXPECT_EQ(players.Read<PlayerRecord>(1).Stats[0].Turnovers, 7) << "an unchanged player is not written";

  // Run: nothing more changes, even with other values in memory.
  league.PlayerDatabase[2].Stats[0].Turnovers = 1;
  EXPECT_FALSE(RunTradedPlayerCorrections(league, ParseTradedPlayerCorrections(kTable)));
  EXPECT_EQ(league.PlayerDatabase[2].Stats[0].Turnovers, 1);

  // Only a 2022 player file is corrected.
  League other;
  other.LeagueFolder = test::FreshLeagueFolder();
  other.PlayerDatabase = {PlayerRecord{}, Player("Ann", "Example", 60)};
  other.PlayerDatabase[1].SeasonYear = 2021;
  other.PlayerCount = 1;
  EXPECT_FALSE(RunTradedPlayerCorrections(other, ParseTradedPlayerCorrections(kTable)));
  EXPECT_EQ(other.RulesRecord.TradedPlayerFixMarker, 0);
  EXPECT_EQ(other.PlayerDatabase[1].Stats[0].Turnovers, 1);
}
