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

TEST(TradedPlayerCorrections, RunsOncePerLeague) {
  auto table = ParseTradedPlayerCorrections(kTable);
  std::string folder = test::FreshLeagueFolder();
  std::vector<PlayerRecord> players = {Player("Zed", "Other", 3), Player("Ann", "Example", 12)};
  std::uint8_t marker = 0;
  int rulesSaved = 0;
  // The marker is saved only once the players are: a stop between them leaves the marker unset
  // and the run is simply made again.
  auto saveRules = [&] {
    ++rulesSaved;
    EXPECT_EQ(marker, 123);
    EXPECT_EQ(RecordFile(folder + "ZOPLAYER", PlayerRecord::kFileLength).Read<PlayerRecord>(2).Stats[0].Turnovers, 30);
  };
  EXPECT_TRUE(RunTradedPlayerCorrections(marker, saveRules, players, folder, table));
  EXPECT_EQ(marker, 123);
  EXPECT_EQ(rulesSaved, 1);
  RecordFile file(folder + "ZOPLAYER", PlayerRecord::kFileLength);
  EXPECT_EQ(file.Read<PlayerRecord>(2).Stats[0].Turnovers, 30);
  EXPECT_EQ(file.Read<PlayerRecord>(1).Stats[0].Turnovers, 1);
  EXPECT_FALSE(RunTradedPlayerCorrections(marker, saveRules, players, folder, table));
  EXPECT_EQ(rulesSaved, 1);

  std::uint8_t other = 0;
  players[0].SeasonYear = 2021;
  EXPECT_FALSE(RunTradedPlayerCorrections(other, saveRules, players, folder, table));
  EXPECT_EQ(other, 0);
}

TEST(TradedPlayerCorrections, OnTheLeaguesPlayerDatabase) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  league.PlayerDatabase = {PlayerRecord{}, Player("Zed", "Other", 3), Player("Ann", "Example", 60)};
  league.PlayerCount = 2;
  EXPECT_TRUE(RunTradedPlayerCorrections(league, ParseTradedPlayerCorrections(kTable)));
  EXPECT_EQ(league.PlayerDatabase[2].Stats[0].Turnovers, 120);
  EXPECT_EQ(league.RulesRecord.TradedPlayerFixMarker, 123);
  RecordFile rules(league.LeagueFolder + "ZORULES", kRulesRecordLength);
  EXPECT_EQ(rules.Read<RulesRecord>(1).TradedPlayerFixMarker, 123);
  RecordFile players(league.LeagueFolder + "ZOPLAYER", PlayerRecord::kFileLength);
  EXPECT_EQ(players.Read<PlayerRecord>(2).Stats[0].PersonalFouls, 150);
}
