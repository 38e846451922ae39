/*
 * Checks that a side with fewer than five players is refused, with a message naming the city and
 * the number of players left. One test cuts the player file short, loads both teams and asks
 * SidesCannotPlay; the other goes through the headless harness, where a refused game leaves its
 * reason in notPlayed and no points in the score.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "session/Session.h"
#include "rosters/GameSides.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "support/HeadlessGame.h"
#include "support/TestLeague.h"

using namespace zo;

TEST(GameSides, ASideThatAPlayerFileCutShortLeavesWithoutFivePlayersIsNotPlayed) {
  const auto league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 8});
  const int firstHomePlayer = league.players[1].front();
  // The home side keeps this many players when the file ends before the rest of them.
  for (int kept : {0, 2, 4, 5, 8}) {
    // Built anew for each count, since the file is cut in place; the record number comes from the
    // first league, built with the same options.
    const auto copy = test::BuildTestLeague({.teams = 2, .playersPerTeam = 8});
    // Record numbers start at 1, so with a first home player of 9 and two kept, 9 - 1 + 2 = 10
    // records stay.
    std::filesystem::resize_file(copy.folder / "ZOPLAYER",
                                 static_cast<std::uintmax_t>(firstHomePlayer - 1 + kept) * PlayerRecord::kFileLength);
    Session s;
    test::OpenTestLeague(s, copy);
    LoadTeams(s.league);
    s.SideTeams = {0, copy.teams[0], copy.teams[1], 0};
    LoadTeam(s, 1, copy.teams[0]);
    LoadTeam(s, 2, copy.teams[1]);
    EXPECT_EQ(PlayersOfSide(s, 1), 8) << kept;
    EXPECT_EQ(PlayersOfSide(s, 2), kept);
    const std::string message = SidesCannotPlay(s);
    if (kept >= 5) {
      EXPECT_EQ(message, "") << kept;
    } else {
      const TeamRecord& home = s.league.TeamTable[static_cast<std::size_t>(copy.teams[1])];
      EXPECT_NE(message.find(Trim(home.City)), std::string::npos) << message;
      EXPECT_NE(message.find("cannot field five players (" + std::to_string(kept) + " on the roster)"), std::string::npos)
          << message;
    }
  }
}

TEST(GameSides, TheHeadlessHarnessPlaysNoGameForASideOfFour) {
  test::HeadlessGames four({.teams = 2, .playersPerTeam = 4});
  const test::HeadlessGameResult r = four.Play(7);
  EXPECT_NE(r.notPlayed.find("cannot field five players (4 on the roster)"), std::string::npos) << r.notPlayed;
  EXPECT_EQ(r.score[1] + r.score[2], 0);

  test::HeadlessGames five({.teams = 2, .playersPerTeam = 5});
  const test::HeadlessGameResult played = five.Play(7);
  EXPECT_EQ(played.notPlayed, "");
  EXPECT_GT(played.score[1] + played.score[2], 0);
}
