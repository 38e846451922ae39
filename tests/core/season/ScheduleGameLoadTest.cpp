// A schedule game loaded over the blocks another game left full gives the blocks a load over
// empty ones gives: every player field, daily record and per-slot value of every slot of every
// block, with a side of fewer players than the block held before and a side of no team.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/LeagueTables.h"
#include "data/Random.h"
#include "data/RecordFile.h"
#include "data/RosterBlock.h"
#include "season/ScheduleGameLoad.h"
#include "support/HeadlessGame.h"
#include "ScheduleTestKit.h"
#include "../data/FieldDump.h"

using namespace zo;
using zo::test::Dump;

namespace {

// Junk in every member of every slot of every block.
void FillBlocksWithJunk(Session& s, std::mt19937& rng) {
  for (RosterBlock& block : s.Rosters) {
    for (std::size_t k = 0; k < RosterBlock::kSlots; ++k) {
      std::vector<std::uint8_t> bytes(RecordBytes<PlayerRecord>());
      for (auto& b : bytes) b = static_cast<std::uint8_t>(rng() | 1);
      DecodeRecord(block.Players[k], bytes.data(), bytes.size());
      DecodeRecord(block.DailyRecords[k], bytes.data(), bytes.size());
      block.InactivePlayerFlags[k] = 1;
      block.DateUnavailable[k] = 1;
      block.PlayerNicknames[k] = "a stale nickname from the game before";
      block.ShootingForms[k] = 0.5;
    }
  }
}

std::string SlotText(const RosterBlock& block, std::size_t k) {
  return Dump(block.Players[k]) + "/" + Dump(block.DailyRecords[k]) + "/" + std::to_string(block.InactivePlayerFlags[k]) +
         "/" + std::to_string(block.DateUnavailable[k]) + "/" + block.PlayerNicknames[k] + "/" +
         std::to_string(block.ShootingForms[k]);
}

void ExpectSameBlocks(const Session& got, const std::array<RosterBlock, 4>& expected, const std::string& what) {
  for (std::size_t b = 0; b < expected.size(); ++b)
    for (std::size_t k = 0; k < RosterBlock::kSlots; ++k)
      ASSERT_EQ(SlotText(got.Rosters[b], k), SlotText(expected[b], k)) << what << ", block " << b << ", slot " << k;
}

}  // namespace

TEST(ScheduleGameLoad, OverTheBlocksOfAGameBeforeAsOverEmptyOnes) {
  test::HeadlessGames games(test::TestLeagueOptions{.teams = 6});
  Session& s = games.session();
  const std::vector<int>& t = games.league().teams;
  // The second game's home side lists only its first seven players, the third has no home team.
  const int shortTeam = t[3];
  for (std::size_t k = 7; k < 30; ++k) s.league.TeamTable[static_cast<std::size_t>(shortTeam)].Roster[k] = 0;
  ASSERT_TRUE(WriteTeamRecord(s.league, shortTeam));
  test::SetGames(s.league, {test::SkedGame(11, 1, t[0], t[1]), test::SkedGame(11, 2, t[2], shortTeam),
                            test::SkedGame(11, 3, t[4], 0)});

  std::mt19937 rng(8);
  for (const int index : {2, 3}) {
    // A load over empty blocks, then the same load over the blocks of another game, filled with
    // junk besides: both from the same files, tables and draws.
    LoadScheduleGame(s, 1, "C");
    for (RosterBlock& block : s.Rosters) block = RosterBlock{};
    s.random = std::make_unique<SeededRandom>(77);
    LoadScheduleGame(s, index, "C");
    const std::array<RosterBlock, 4> expected = s.Rosters;
    const auto loaded = s.LoadedPlayerRecords;
    EXPECT_EQ(expected[2][8].TeamNumber, 0) << "an empty slot of the short side";

    LoadScheduleGame(s, 1, "C");
    FillBlocksWithJunk(s, rng);
    s.random = std::make_unique<SeededRandom>(77);
    LoadScheduleGame(s, index, "C");
    ExpectSameBlocks(s, expected, "game " + std::to_string(index));
    EXPECT_EQ(s.LoadedPlayerRecords, loaded);
  }
}
