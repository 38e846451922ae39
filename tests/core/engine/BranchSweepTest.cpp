// Many seeded plays through the play runner's own branches with the real pickers and chances:
// every branch ends with a result it may give, and a stoppage leaves the game in a state the
// driver can go on from.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/Random.h"
#include "session/GameAccess.h"
#include "engine/KickOutPass.h"
#include "engine/OutcomeBranches.h"
#include "engine/Stoppages.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

const char* const kStates[] = {"OFFENSE", "DEFENSE", "DEADBALL-DEFENSE"};
const char* const kKinds[] = {"INSIDE", "OUTSIDE", "THREE", "DRIVE", "FASTBREAK", "OFFREB", "HOLD BALL"};
const char* const kShots[] = {"SHOOT1", "SHOOT2", "SHOOT2-2", "SHOOT3", "SHOOT1-1", "SHOOT3-2", "SHOOT2-1"};

TEST(BranchSweep, EveryBranchEndsWithOneOfItsResults) {
  auto s = zo::test::MakeTestGame();
  // The fixed seed makes a failing play number repeatable. The same stream sets up each play and
  // is drawn from by the branches, so one more or one fewer draw anywhere changes every later
  // play.
  s->random = std::make_unique<SeededRandom>(5);
  Game& g = s->game;
  RandomSource& rng = s->rng();
  s->league.RulesRecord.PartialGameInjuries = 1;
  s->league.RulesRecord.InjuryMode = 1;
  s->league.RulesRecord.IllegalDefense = 1;
  // Nothing the game's own stand-ins or views should need.
  s->services.SaveGameInProgress = nullptr;
  s->services.SendUpdate = nullptr;

  // A code from the wrong branch fails even if it is valid elsewhere: "PASS" may come from a
  // stoppage before the draw or from the kick-out, but not from ShotResult.
  const std::set<std::string> preDraw = {"TO", "PASS", "SHOTCLOCK", "NOSHOT", "OB", "FORCED-TIMEOUT", "JUMPBALL"};
  const std::set<std::string> fouls = {"MF", "M3F", "F0", "F1", "F1-1", "F2", "F3-2", "HOLD BALL"};
  const std::set<std::string> turnovers = {"TO", "ST", "OF"};
  const std::set<std::string> shots = {"G", "GF", "G3", "G3F", "M", "M3"};
  const std::set<std::string> kickOut = {"PASS", "TO", "G", "GF", "G3", "G3F", "M", "MF", "M3", "M3F"};

  // Most stoppage checks run only when the call returns true, so without these counts the sweep
  // could pass with no stoppage ever happening.
  int injuries = 0, prePlay = 0, preDraw_ = 0;
  for (int play = 0; play < 20000; ++play) {
    // A fresh court and a random moment of the game.
    for (int side = 1; side <= 2; ++side) {
      GameSide& gs = g.Side(side);
      // Position p holds slot p, which is what lets the ball handler's slot be copied from his
      // position below.
      for (int p = 1; p <= 5; ++p) gs.OnCourtLineups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
      // RandomNumber(n) gives 1 to n, so this is 9 to 13, and the pressure on the next line is 0
      // to 4.
      gs.AvailablePlayerCounts = static_cast<std::int16_t>(8 + rng.RandomNumber(5));
      gs.DefensePressures = static_cast<std::int16_t>(rng.RandomNumber(5) - 1);
      for (int slot = 1; slot <= 12; ++slot) {
        g.Player(side, slot).InGameInjuries = 0;
        g.Player(side, slot).ShotKinds = static_cast<std::int16_t>(rng.RandomNumber(3));
      }
    }
    g.OffenseSide = static_cast<std::int16_t>(rng.RandomNumber(2));
    // 3 minus the side gives the other one: 1 becomes 2 and 2 becomes 1.
    g.DefenseSide = static_cast<std::int16_t>(3 - g.OffenseSide);
    g.Period = static_cast<std::int16_t>(rng.RandomNumber(4));
    g.GameClock = static_cast<std::int16_t>(rng.RandomNumber(7200));
    g.ShotClock = static_cast<std::int16_t>(rng.RandomNumber(240));
    g.GameState = kStates[rng.RandomNumber(3) - 1];
    g.PlayKind = kKinds[rng.RandomNumber(7) - 1];
    g.Play.BallHandlerPosition = static_cast<std::uint8_t>(rng.RandomNumber(5));
    g.Play.BallHandlerSlot = g.Play.BallHandlerPosition;
    // One game serves all the plays, so what an earlier branch left behind is cleared here. The
    // empty result code matters most: it is in none of the sets, so a branch that gives no result
    // fails its check.
    g.InboundSpot = 0;
    g.MoveUpFlags = {};
    g.Play.KeepBallFreeThrows = 0;
    g.Play.InjuryOnPlay = false;
    g.Play.StarPlayer = {0, 0};
    g.ResultCode = "";
    g.Lines.PlayByPlayLineCount = 0;
    const std::string trace = std::to_string(play);

    const int branch = rng.RandomNumber(7);
    switch (branch) {
      case 1:
        if (InjuryStoppages(*s)) {
          ++injuries;
          EXPECT_TRUE(g.GameState == "DEADBALL-DEFENSE" || g.GameState == "TIMEOUT-DEFENSE") << trace;
          EXPECT_GE(g.Lines.PlayByPlayLineCount, 2) << trace;
        }
        break;
      case 2:
        if (PrePlayStoppages(*s)) {
          ++prePlay;
          EXPECT_EQ(g.Play.TimeoutCalledFlag, 1) << trace;
        }
        break;
      case 3:
        if (PreDrawStoppages(*s)) {
          ++preDraw_;
          EXPECT_TRUE(preDraw.count(g.ResultCode.str())) << trace << " " << g.ResultCode.str();
        }
        break;
      case 4:
        PersonalFoulResult(*s);
        EXPECT_TRUE(fouls.count(g.ResultCode.str())) << trace << " " << g.ResultCode.str();
        break;
      case 5:
        TurnoverResult(*s);
        EXPECT_TRUE(turnovers.count(g.ResultCode.str())) << trace << " " << g.ResultCode.str();
        break;
      case 6:
        // Holding the ball is no shot, so that kind is swapped for an inside play before
        // ShotResult runs. The range must agree with the kind: three only for "THREE".
        if (g.PlayKind == "HOLD BALL") g.PlayKind = "INSIDE";
        g.Play.ShotRange = g.PlayKind == "THREE" ? "THREE" : "TWO";
        ShotResult(*s);
        EXPECT_TRUE(shots.count(g.ResultCode.str())) << trace << " " << g.ResultCode.str();
        // Only a miss goes on to the block decision. Nothing is checked after it; the call just
        // has to complete on any state ShotResult leaves.
        if (g.ResultCode == "M" || g.ResultCode == "M3") BlockDecision(*s);
        break;
      default:
        // The kick-out starts from a pass, and "PASS" is also an allowed ending, for a try that
        // changes nothing. The draw of 4 keeps to the first four kinds, "INSIDE" to "DRIVE".
        g.ResultCode = "PASS";
        g.PlayKind = kKinds[rng.RandomNumber(4) - 1];
        TryKickOutPass(*s);
        EXPECT_TRUE(kickOut.count(g.ResultCode.str())) << trace << " " << g.ResultCode.str();
        break;
    }
    // A free throw follows every branch, on whatever state that branch left, so it must end as
    // made or missed even after a stoppage.
    g.PlayKind = kShots[rng.RandomNumber(7) - 1];
    FreeThrowResult(*s);
    EXPECT_TRUE(g.ResultCode == "FTG" || g.ResultCode == "FTM") << trace;
  }
  // The sweep reached every kind of stoppage.
  EXPECT_GT(injuries, 0);
  EXPECT_GT(prePlay, 0);
  EXPECT_GT(preDraw_, 0);
}

}  // namespace
