// What each copy's screen shows of a whole head-to-head game: the host's teams on the client
// (whatever its own league calls the teams of those numbers), and on each copy only its own
// coach's decisions: the host shows no panel or bench of the client's side, and the client
// offers nothing once the host runs a play.
#include <gtest/gtest.h>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadToHeadGame.h"

namespace zo::net {
namespace {

TEST(HeadToHeadScreens, EachCopyShowsTheHostsTeamsAndOnlyItsOwnSidesDecisions) {
  test::HeadToHeadGame game;
  // The client's league names its teams otherwise; its last game's set-up used them.
  bool other = false;
  for (TeamRecord& team : game.client.league.TeamTable) {
    if (Trim(team.City).empty()) continue;
    team.City = other ? "Fort Lauderdale" : "Phoenix";
    other = !other;
  }
  const std::string visitor = Trim(SideTeam(game.host, 1).City);
  const std::string home = Trim(SideTeam(game.host, 2).City);
  ASSERT_FALSE(visitor.empty());
  ASSERT_NE(visitor, home);
  ASSERT_NE(visitor, "Fort Lauderdale");
  ASSERT_NE(visitor, "Phoenix");

  ASSERT_TRUE(game.Play());
  ASSERT_GT(game.clientPlaysShown, 150);
  ASSERT_FALSE(game.clientTitles.empty());
  for (const std::string& title : game.clientTitles) {
    EXPECT_NE(title.find(visitor + " ("), std::string::npos) << title;
    EXPECT_NE(title.find(" vs " + home + " ("), std::string::npos) << title;
    EXPECT_EQ(title.find("Fort Lauderdale"), std::string::npos) << title;
    EXPECT_EQ(title.find("Phoenix"), std::string::npos) << title;
  }
  EXPECT_EQ(game.clientMatchTeams, (std::set<std::string>{visitor, home}));

  // The client's coach made his decisions, and none of them was still offered while the host
  // ran the play it led to (or any play of the host's side).
  EXPECT_GT(game.clientDecisions, 20);
  EXPECT_EQ(game.clientOffersDuringPlays, 0) << "of " << game.clientPlaysShown << " plays";
  // The host's screen never offered the client's side's panels or bench.
  EXPECT_GT(game.hostStops, 40);
  EXPECT_EQ(game.hostStopsShowingClientsPanels, 0) << "of " << game.hostStops << " stops";
}

}  // namespace
}  // namespace zo::net
