#include "data/SortedTeamList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zo {
namespace {

TEST(SortedTeamList, SortsByTheStoredCityAndKeepsTieOrder) {
  std::vector<TeamRecord> teams(kLeagueTeamSlots + 1);
  struct Row {
    int team;
    const char* city;
    int inLeague;
  };
  const Row rows[] = {{3, "boston", 1}, {5, "Atlanta", 1}, {7, "Boston", 1}, {9, "Atlanta", 1},
                      {11, "Aaa", 0},   {720, "Zion", 1},  {12, "Boston Two", 1}};
  for (const Row& r : rows) {
    teams[static_cast<std::size_t>(r.team)].City = r.city;
    teams[static_cast<std::size_t>(r.team)].InLeague = static_cast<std::int16_t>(r.inLeague);
  }
  const std::vector<TeamListLine> list = SortedTeamList(teams);
  std::vector<int> order;
  for (const auto& line : list) order.push_back(line.team);
  // Upper case before lower case; equal cities keep increasing team numbers; slot 11 not in use.
  EXPECT_EQ(order, (std::vector<int>{5, 9, 7, 12, 720, 3}));
  EXPECT_EQ(list.front().city, "Atlanta             ");  // 20 characters as stored
}

}  // namespace
}  // namespace zo
