// Which teams a box's pages name: a game under way its sides', a finished game's box its own.
#include <gtest/gtest.h>

#include "data/NumText.h"
#include "reports/boxscore/BoxScorePage.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"

namespace zo {
namespace {

TEST(BoxScoreTeams, AFinishedGamesBoxNamesItsOwnTeamsWhateverTheSidesHoldSince) {
  test::ScopedDataRoot root;
  Session s;
  const char* const cities[] = {"", "Boston", "Denver", "West Palm Beach", "Houston"};
  for (int t = 1; t <= 4; ++t) {
    TeamRecord& team = s.league.TeamTable[static_cast<std::size_t>(t)];
    team.City = cities[t];
    team.InLeague = 1;
    team.Roster[0] = static_cast<std::int16_t>(t);
  }
  s.league.PlayerDatabase.resize(5);
  for (int t = 1; t <= 4; ++t) s.league.PlayerDatabase[static_cast<std::size_t>(t)].ShortName = std::string("Short") + cities[t];
  s.box.GameBox.Teams = {1, 2};
  // The front page's rebuild left other teams on the sides.
  s.SideTeams[1] = 3;
  s.SideTeams[2] = 4;

  s.game.GameSessionOpen = false;
  const BoxScoreSource stored = BoxScoreSourceFromSession(s, {});
  EXPECT_EQ(BoxPageCaption(stored, 3), "Boston");
  EXPECT_EQ(BoxPageCaption(stored, 4), "Denver");
  EXPECT_EQ(stored.LineScoreNames[1], "Boston");
  EXPECT_EQ(stored.BoxPlayerNames[2][1], "ShortDenver") << "the box team's roster";

  // While a game is open its pages follow the sides.
  s.game.GameSessionOpen = true;
  const BoxScoreSource live = BoxScoreSourceFromSession(s, {});
  EXPECT_EQ(BoxPageCaption(live, 3), "West Palm Beach");
  EXPECT_EQ(BoxPageCaption(live, 4), "Houston");
}

}  // namespace
}  // namespace zo
