/*
 * Loads a generated team into a game that is being set up and checks what the load's passes leave
 * behind, including the random ones. Two loads from equal seeds must agree in their records, their
 * notes and the number of draws. A single load must leave shares, playing limits, scratches and
 * starters that a game can begin with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "support/TestLeague.h"

using namespace zo;

namespace {

// A league game being set up in a league with pregame injuries, for the team of block 1.
void SetUpGame(Session& session, const test::TestLeague& league, unsigned seed) {
  test::OpenTestLeague(session, league);
  session.random = std::make_unique<SeededRandom>(seed);
  session.league.RulesRecord.InjuryMode = 2;
  session.game.GameSessionOpen = true;
  session.game.GameMode = "L";
  // Season month 3 is November, the numbering used for the game's date.
  session.game.SeasonMonth = 3;
  session.game.GameDay = 14;
  session.SideTeams[1] = league.teams[0];
}

}  // namespace

TEST(TeamLoadPasses, LoadingTwiceWithTheSameSeedGivesTheSameTeam) {
  const auto league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 15, .seasonYear = 2010});
  const int team = league.teams[0];
  // Both sessions use the same league, and the test saves nothing between the two loads, so the
  // seed is the only source of chance.
  Session a, b;
  SetUpGame(a, league, 7);
  SetUpGame(b, league, 7);
  LoadTeam(a, 1, team);
  LoadTeam(b, 1, team);

  const RosterBlock& x = a.Rosters[1];
  const RosterBlock& y = b.Rosters[1];
  // Goes over all 30 roster slots, not just the 15 filled ones, so leftovers in empty slots would
  // show as well.
  for (int k = 1; k <= 30; ++k) {
    const auto s = static_cast<std::size_t>(k);
    // Comparing the encoded records covers every stored field at once.
    EXPECT_EQ(EncodeRecord(x[k]), EncodeRecord(y[k])) << k;
    EXPECT_EQ(x.ShootingForms[s], y.ShootingForms[s]) << k;
    EXPECT_EQ(x.InactivePlayerFlags[s], y.InactivePlayerFlags[s]) << k;
    EXPECT_EQ(a.game.Player(1, k), b.game.Player(1, k)) << k;
    EXPECT_EQ(x.PlayerNicknames[s], y.PlayerNicknames[s]) << k;
  }
  EXPECT_EQ(a.game.InjuryNotes, b.game.InjuryNotes);
  EXPECT_EQ(EncodeRecord(a.league.TeamTable[team]), EncodeRecord(b.league.TeamTable[team]));
  EXPECT_EQ(EncodeRecord(a.league.GamePlans[team]), EncodeRecord(b.league.GamePlans[team]));
  // An extra draw whose result changed nothing above would still shift this next number.
  EXPECT_EQ(a.rng().Next(), b.rng().Next());  // both made the same number of draws
}

TEST(TeamLoadPasses, ALoadedTeamIsReadyToPlay) {
  const auto league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 15, .seasonYear = 2010});
  const int team = league.teams[0];
  Session session;
  SetUpGame(session, league, 3);
  session.league.RulesRecord.AllowUsageExemptions = 0;  // every player the scratch pass reaches sits
  LoadTeam(session, 1, team);
  const RosterBlock& block = session.Rosters[1];

  int active = 0;
  for (int k = 1; k <= 15; ++k) {
    const auto s = static_cast<std::size_t>(k);
    const PlayerRecord& p = block[k];
    ASSERT_EQ(p.TeamNumber, team) << k;
    const GamePlayer& g = session.game.Player(1, k);
    EXPECT_NEAR(g.OffensiveReboundShotShares + g.FastbreakShotShares + g.InsideShotShares + g.OutsideShotShares +
                    g.DriveShotShares,
                1.0, 1e-12);
    // The same limits as for impossible minutes: whatever a player's statistics, his stretches and
    // rests stay inside them.
    EXPECT_GE(g.PlayingStretches, 3000);
    EXPECT_LE(g.PlayingStretches, 14000);
    EXPECT_GE(g.RestLengths, 300);
    EXPECT_LE(g.RestLengths, 2400);
    EXPECT_LT(std::abs(block.ShootingForms[s]), 0.055);
    EXPECT_GE(p.Salary, 300);
    EXPECT_EQ(p.DefenseRatingsMarker, PlayerRecord::kDefenseRatingsDone);
    // Only the first three characters of the team's abbreviation are stored with the player.
    EXPECT_EQ(p.OriginalTeam, Left(session.league.TeamTable[team].Abbreviation, 3));
    // A flag of 0 means the player is available, so 8 to 12 active players means 3 to 7 scratched.
    if (block.InactivePlayerFlags[s] == 0) ++active;
  }
  // Pregame scratches leave 8 to 12 of the fifteen.
  EXPECT_GE(active, 8);
  EXPECT_LE(active, 12);
  // The scratches must also be reported in the game's injury notes.
  EXPECT_FALSE(session.game.InjuryNotes.empty());
  // Every court position has a starter.
  for (std::size_t position = 0; position < 5; ++position) {
    int starters = 0;
    // Each comparison adds 1 when the player is marked 6, the starter, at this position. Two
    // starters would fail the check just as none would.
    for (int k = 1; k <= 15; ++k) starters += block[k].DepthChart[position] == 6;
    EXPECT_EQ(starters, 1) << position + 1;
  }
}
