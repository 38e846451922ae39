// The defense's call on a waiting play, and the Match tab's controls.
#include "PlayChoiceFixture.h"

#include "game/plays/DefenseCall.h"
#include "game/plays/MatchupChoices.h"

namespace zo::test {
namespace {

// The ball handler (slot 1) is set up for an outside shot and a pass-out may survive (the
// called play has a partner and no two-man option).
struct CallFixture : ControllerFixture {
  // The tests lean on these defaults and change one at a time. A passing rating of 5 is the number
  // the pass-out draws are compared with, and partner 2 is what lets a successful pass-out stand,
  // so changing either value shifts the expected draws in the tests below.
  CallFixture() {
    g.GameState = "DEFENSE-CALL";
    g.PromptedSide = 2;
    g.PlayKind = "OUTSIDE";
    g.Play.PlayOptionPartner = 2;
    OffensePlayer(1).PassingRating = 5;
  }
  // Counts whole-entry matches, so an entry that merely contains the text does not add to the
  // total. It is for checks on how often a step ran, where a check that it ran at all is too weak.
  int Count(const std::string& what) const {
    int n = 0;
    for (const std::string& entry : log) n += entry == what ? 1 : 0;
    return n;
  }
};

TEST(DefensePlayCallChosen, TheCallSetsTheHandlersCoverageOfHisShotKind) {
  struct Case {
    int call;
    int coverage, doubled;
  };
  // Standing: tight and doubled on outside shots; the call starts from Normal.
  const Case cases[] = {{kCallOff, 1, 0},  {kCallLoose, 2, 0}, {kCallNormal, 3, 0},
                        {kCallTight, 4, 0}, {kCallFoul, 6, 0},  {kCallDoubleTeam, 3, 1}};
  for (const Case& c : cases) {
    // A fresh fixture per case is needed because the call overwrites the handler's coverage and
    // double team, and the next case would otherwise start from the previous result.
    CallFixture f;
    // The standing 4 and 1 differ from the 3 and 0 that Normal must give, so the Normal row shows
    // that the call replaces the strategy's values and does not adjust them. The double-team row
    // likewise ends at coverage 3, not 4.
    f.Offense(1).OutsideCoverages = 4;
    f.Offense(1).OutsideDoubleTeams = 1;
    f.Offense(1).InsideCoverages = 5;
    f.rng.ThenAlways(0.99f);  // every draw its highest value: no pass-out, no drive
    DefensePlayCallChosen(f.s, c.call, f.r);
    SCOPED_TRACE(c.call);
    EXPECT_EQ(f.Offense(1).OutsideCoverages, c.coverage);
    EXPECT_EQ(f.Offense(1).OutsideDoubleTeams, c.doubled);
    EXPECT_EQ(f.g.Play.DefenderCoverage, c.coverage);
    EXPECT_EQ(f.Offense(1).InsideCoverages, 5);  // other shot kinds keep theirs
    // The standing copies keep the strategy's values for the play runner to restore.
    EXPECT_EQ(f.Offense(1).BaseOutsideCoverages, 4);
    EXPECT_EQ(f.Offense(1).BaseOutsideDoubleTeams, 1);
    EXPECT_EQ(f.g.Play.ForcedPassFlag, 0);
    EXPECT_EQ(f.g.Play.CalledShotFlag, 1);
    EXPECT_EQ(f.log.back(), "RunPlay");
  }
}

TEST(DefensePlayCallChosen, NormalOnAThreeShooterClearsHisStandingDoubleTeam) {
  CallFixture f;
  // The fixture's PlayKind is still "OUTSIDE" at this point. The final check for "THREE" therefore
  // shows that the call works the kind out again from the handler in slot 2.
  f.g.Play.BallHandlerSlot = 2;  // set up for threes
  f.Offense(2).ThreeDoubleTeams = 1;
  f.Offense(2).ThreeCoverages = 4;
  f.g.Side(2).HelpDefenses = 3;
  f.rng.ThenAlways(0.99f);
  DefensePlayCallChosen(f.s, kCallNormal, f.r);
  EXPECT_EQ(f.Offense(2).ThreeDoubleTeams, 0);
  EXPECT_EQ(f.Offense(2).ThreeCoverages, 3);
  EXPECT_EQ(f.Offense(2).BaseThreeDoubleTeams, 1);
  EXPECT_EQ(f.Offense(2).BaseThreeCoverages, 4);
  // The side's help setting is copied along with the handler's values, although the call changes
  // only coverage and double team here.
  EXPECT_EQ(f.g.Side(2).BaseHelpDefenses, 3);
  EXPECT_EQ(f.g.PlayKind, "THREE");
}

TEST(DefensePlayCallChosen, AnInstantGameKeepsNoStandingCopies) {
  CallFixture f;
  f.g.QuickPlayMode = 1;
  // A marker value: the copy must still read 2 afterwards, while the coverage in use does change
  // to Tight's 4. In this mode the call skips the saving step but still takes effect.
  f.Offense(1).BaseOutsideCoverages = 2;
  f.rng.ThenAlways(0.99f);
  DefensePlayCallChosen(f.s, kCallTight, f.r);
  EXPECT_EQ(f.Offense(1).BaseOutsideCoverages, 2);
  EXPECT_EQ(f.Offense(1).OutsideCoverages, 4);
}

TEST(DefensePlayCallChosen, AHandlerWithoutAShotKindKeepsTheEarlierCoverage) {
  CallFixture f;
  // With no shot kind there is no coverage field for the call to write, so DefenderCoverage stays
  // 5 from before. That 5 is above the first draw of 2, which is why the three pressure draws are
  // still expected.
  f.Offense(1).ShotKinds = 0;
  f.g.Play.DefenderCoverage = 5;
  f.Offense(1).OutsideCoverages = 2;
  // No tight or double-team draws: the coverage draw with the pressure draws, the loose draw.
  f.Draws({{2, 2}, {20, 20}, {9, 9}, {5, 5}, {10, 10}});
  DefensePlayCallChosen(f.s, kCallDoubleTeam, f.r);
  f.rng.ExpectAllUsed();
  EXPECT_EQ(f.g.Play.DefenderCoverage, 5);
  EXPECT_EQ(f.Offense(1).OutsideCoverages, 2);
  EXPECT_EQ(f.Offense(1).OutsideDoubleTeams, 0);
}

// Draw pairs are {value, range}, consumed strictly in order. The pressure and loose draws are
// still taken after the tight draws have already decided on a pass-out, so returning early on
// success would leave scripted draws unused and fail the test.
TEST(DefensePlayCallChosen, TightPassOutDrawsInOrderAndFindsAnotherShooter) {
  CallFixture f;
  f.Draws({{1, 2}, {4, 9}});              // tight: 1 and passing 5 > 4
  f.Draws({{1, 2}, {20, 20}, {9, 9}, {5, 5}});  // coverage 4 > 1: the pressure draws
  f.Draws({{10, 10}});                    // the loose draw
  DefensePlayCallChosen(f.s, kCallTight, f.r);
  f.rng.ExpectAllUsed();
  EXPECT_EQ(f.g.Play.ForcedPassFlag, 1);
  EXPECT_EQ(f.g.Play.ForcedPasserSlot, 1);
  // The search moves the ball to the shooter it picked, slot 4, while slot 1 is remembered as the
  // passer. The called shot is dropped because it belonged to the old handler.
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 4);
  EXPECT_EQ(f.g.Play.CalledShotFlag, 0);
  EXPECT_EQ(f.g.PlayKind, "INSIDE");  // the new shooter's kind
  // No drive decision after a pass-out.
  EXPECT_FALSE(f.Logged("CalculateShotSelectionWeight"));
  // Comparing the whole log fixes both the order and the count: one search, then the run, with
  // nothing between them.
  EXPECT_EQ(f.log, (std::vector<std::string>{"FindShooter", "RunPlay"}));
}

TEST(DefensePlayCallChosen, DoubleTeamDrawsAndTheLuckyPressureDraw) {
  struct Case {
    std::vector<std::pair<int, int>> draws;
    bool passOut;
  };
  // The {2, 2} in each row is the coverage draw. A double team leaves coverage at 3, which is
  // above 2, so three pressure draws follow (ranges 20, 9 and 5) and then the loose draw. When the
  // first draw is below 10, two more double-team draws come before these, which makes eight draws
  // in place of six.
  const Case cases[] = {
      // double team: below 10, then passing 5 >= 5 succeeds
      {{{9, 10}, {5, 10}, {2, 3}, {2, 2}, {20, 20}, {9, 9}, {5, 5}, {10, 10}}, true},
      // the second draw 1 succeeds whatever the passing
      {{{9, 10}, {10, 10}, {1, 3}, {2, 2}, {20, 20}, {9, 9}, {5, 5}, {10, 10}}, true},
      // a 10 ends the double-team chance at once; the pressure's luck draw 1 succeeds
      {{{10, 10}, {2, 2}, {1, 20}, {9, 9}, {5, 5}, {10, 10}}, true},
      // nothing succeeds
      {{{10, 10}, {2, 2}, {20, 20}, {9, 9}, {5, 5}, {10, 10}}, false},
  };
  for (const Case& c : cases) {
    CallFixture f;
    for (const auto& [value, n] : c.draws) f.rng.N(value, n);
    DefensePlayCallChosen(f.s, kCallDoubleTeam, f.r);
    // Checks that no draw was skipped. The flag alone would not show whether a row reached its
    // result through the intended draws.
    f.rng.ExpectAllUsed();
    EXPECT_EQ(f.g.Play.ForcedPassFlag, c.passOut ? 1 : 0);
  }
}

TEST(DefensePlayCallChosen, OnlyACalledPlayWithAPartnerAndNoTwoManOptionKeepsThePassOut) {
  struct Case {
    int handler, partner, assisted;
    bool kept;
  };
  // Each row after the first breaks one condition: no partner, a two-man option (handler 3), or an
  // extra pass already called. All rows get the same successful draw, so only these fields can
  // explain a lost pass-out.
  const Case cases[] = {{0, 2, 0, true}, {0, 0, 0, false}, {3, 2, 0, false}, {0, 2, 1, false}};
  for (const Case& c : cases) {
    CallFixture f;
    f.g.Play.PlayOptionHandler = static_cast<std::int16_t>(c.handler);
    f.g.Play.PlayOptionPartner = static_cast<std::int16_t>(c.partner);
    f.g.Play.ExtraPassCalled = static_cast<std::int16_t>(c.assisted);
    // The tight draws fail on purpose: 2 is not 1, and passing 5 is not above 9. Coverage 4 is
    // above the next 2, so the pressure draws are taken, and the 1 of 20 is what produces the
    // pass-out.
    f.Draws({{2, 2}, {9, 9}, {2, 2}, {1, 20}, {9, 9}, {5, 5}, {10, 10}});  // the lucky pressure draw
    // Answers whatever is drawn after the seven scripted values. The number of draws is not
    // checked in this test, only the outcome.
    f.rng.ThenAlways(0.99f);
    DefensePlayCallChosen(f.s, kCallTight, f.r);
    SCOPED_TRACE(c.handler * 100 + c.partner * 10 + c.assisted);
    EXPECT_EQ(f.g.Play.ForcedPassFlag, c.kept ? 1 : 0);
    EXPECT_EQ(f.Logged("FindShooter"), c.kept);
  }
}

TEST(DefensePlayCallChosen, LooseCancelsThePassOutAndTheAssistUnlessItDrawsTen) {
  for (const int looseDraw : {9, 10}) {
    CallFixture f;
    f.g.Play.ExtraPassCalled = 1;
    // Loose: coverage 2; the pressure draw 1 is below it and the luck draw succeeds.
    f.Draws({{1, 2}, {1, 20}, {9, 9}, {5, 5}, {looseDraw, 10}});
    f.rng.ThenAlways(0.99f);
    DefensePlayCallChosen(f.s, kCallLoose, f.r);
    EXPECT_EQ(f.g.Play.ExtraPassCalled, looseDraw == 10 ? 1 : 0);
    EXPECT_EQ(f.g.Play.ForcedPassFlag, 0);  // an assisted custom play rules it out anyway
  }
}

TEST(DefensePlayCallChosen, APassOutWithNobodyElseToShootIsCancelledAfterAHundredSearches) {
  CallFixture f;
  f.shooterPick = 1;  // the shooter choice keeps picking the passer
  // The first two draws make the tight pass-out succeed (1, then passing 5 above 1), so the search
  // for another shooter really starts. The rest are chosen to add nothing.
  f.Draws({{1, 2}, {1, 9}, {2, 2}, {20, 20}, {9, 9}, {5, 5}, {10, 10}});
  DefensePlayCallChosen(f.s, kCallTight, f.r);
  // The picker returns slot 1 each time, so without the limit this search would never end. Giving
  // up must also undo the pass-out completely: flag and passer go back to 0, and slot 1 has the
  // called shot again.
  EXPECT_EQ(f.Count("FindShooter"), 100);
  EXPECT_EQ(f.g.Play.ForcedPassFlag, 0);
  EXPECT_EQ(f.g.Play.ForcedPasserSlot, 0);
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 1);
  EXPECT_EQ(f.g.Play.CalledShotFlag, 1);
  EXPECT_TRUE(f.Logged("RunPlay"));
}

TEST(DefensePlayCallChosen, TheDriveDecisionByCall) {
  struct Case {
    int call;
    int driveDraw, driveRange;  // 0: no draw
    const char* kind;
    bool runs;
  };
  const Case cases[] = {
      {kCallTight, 0, 0, "OUTSIDE", true},  {kCallTight, 0, 0, "THREE", false}, {kCallOff, 1, 10, "OUTSIDE", true},
      {kCallOff, 2, 10, "OUTSIDE", false},  {kCallLoose, 1, 3, "OUTSIDE", true}, {kCallLoose, 1, 3, "INSIDE", false},
      {kCallNormal, 0, 0, "OUTSIDE", false}, {kCallFoul, 0, 0, "OUTSIDE", false},
  };
  for (const Case& c : cases) {
    CallFixture f;
    // Removing the partner rules out a pass-out, which would otherwise skip the drive decision
    // this test is about.
    f.g.Play.PlayOptionPartner = 0;
    f.Offense(1).ShotKinds = static_cast<std::int16_t>(std::string(c.kind) == "OUTSIDE" ? 2
                                                       : std::string(c.kind) == "THREE" ? 3 : 1);
    // The script is built from the call, because the number of draws depends on it. Tight adds two
    // draws in front. The coverage draw of 2 leads to pressure draws only for coverage above 2, so
    // Off (1) and Loose (2) go straight to the loose draw. A tight case thus uses seven draws, and
    // an Off case three.
    if (c.call == kCallTight) f.Draws({{2, 2}, {9, 9}});
    f.Draws({{2, 2}});
    if (c.call != kCallOff && c.call != kCallLoose) f.Draws({{20, 20}, {9, 9}, {5, 5}});
    f.Draws({{10, 10}});
    // Off and Loose take this draw last. The Loose row with "INSIDE" draws a 1 and still does not
    // run, so the draw is made before, or regardless of, the check on the shot kind.
    if (c.driveRange > 0) f.rng.N(c.driveDraw, c.driveRange);
    DefensePlayCallChosen(f.s, c.call, f.r);
    SCOPED_TRACE(std::to_string(c.call) + " " + c.kind);
    f.rng.ExpectAllUsed();
    EXPECT_EQ(f.g.PlayKind, c.kind);
    EXPECT_EQ(f.Logged("CalculateShotSelectionWeight"), c.runs);
  }
}

TEST(DefensePlayCallChosen, ATwoManOptionGivesTheHandlerADrive) {
  CallFixture f;
  // The option names a court position, not a roster slot. The call must store the position and
  // also look up who stands there for side 1, and "BURN" is replaced by "DRIVE".
  f.g.Play.PlayOptionHandler = 3;
  f.g.PlayKind = "BURN";
  f.rng.ThenAlways(0.99f);
  DefensePlayCallChosen(f.s, kCallOff, f.r);
  EXPECT_EQ(f.g.Play.BallHandlerPosition, 3);
  EXPECT_EQ(f.g.Play.BallHandlerSlot, OnCourt(f.s, 1, 3));
  EXPECT_EQ(f.g.PlayKind, "DRIVE");
}

// ---- the controller's "Ok" ----

TEST(DefenseOkClicked, RecordsTheCallAndRunsTheWaitingPlay) {
  CallFixture f;
  f.rng.ThenAlways(0.99f);
  // The two arguments are stored differently: the call's list index is raised by one (3 becomes
  // 4), while the help index is kept as it is (2 stays 2).
  f.C().DefenseOkClicked(3, 2);  // "Tight", "Outside"
  EXPECT_EQ(f.C().state().DefenseCallChoice, 4);
  EXPECT_EQ(f.C().state().DefenseHelpChoice, 2);
  EXPECT_EQ(f.Offense(1).OutsideCoverages, 4);
  EXPECT_EQ(f.g.Side(2).HelpDefenses, 0);  // the help choice acts on nothing
  EXPECT_TRUE(f.Logged("RunPlay"));
  EXPECT_TRUE(f.DriverRan());
}

TEST(DefenseOkClicked, TheClientSendsTheCallAndTheOtherCoachsTurnIsIgnored) {
  CallFixture client;
  client.g.InternetClient = true;
  // Matches the prompted side, so the click is accepted. The client records the choice and sends
  // it, but must not run the play itself.
  client.g.LocalSide = 2;
  client.C().DefenseOkClicked(5, 1);
  EXPECT_EQ(client.sent, std::vector<std::string>{"DEFENSE-CALL"});
  EXPECT_EQ(client.C().state().DefenseCallChoice, 6);
  EXPECT_FALSE(client.Logged("RunPlay"));

  CallFixture other;
  // Side 2 is prompted, so a click from side 1 must leave no trace: no stored call, no log entry.
  other.g.LocalSide = 1;
  other.C().DefenseOkClicked(5, 1);
  EXPECT_EQ(other.C().state().DefenseCallChoice, 0);
  EXPECT_TRUE(other.log.empty());
}

// ---- matchups ----

TEST(MatchupSide, ByGameState) {
  struct Case {
    const char* state;
    int side;
  };
  // A result of 0 means that no side's matchups can be edited in that state. The numbered
  // jump-ball states name their side, while plain "JUMPBALL" gives 0.
  const Case cases[] = {{"OFFENSE", 1},       {"FREETHROW-SHOOT", 1}, {"QUARTER-OFFENSE", 1}, {"DEFENSE-CALL", 2},
                        {"FREETHROW-WAIT", 2}, {"DEADBALL-DEFENSE", 2}, {"JUMPBALL-1", 1},     {"JUMPBALL-2", 2},
                        {"JUMPBALL", 0},       {"GAMEOVER", 0}};
  for (const Case& c : cases) {
    ChoiceFixture f;
    f.g.GameState = c.state;
    EXPECT_EQ(MatchupSide(f.s), c.side) << c.state;
  }
}

TEST(MatchupControls, MatchByPositionRestoresTheIdentityOfTheMatchupSideOnly) {
  ControllerFixture f;
  f.g.GameState = "DEFENSE";
  // Entry 0 is unused; entries 1 to 5 are court positions. Both sides start out of order so that
  // the test can tell a reset of side 2 alone from a reset of both.
  f.g.Side(2).DefensiveMatchups = {0, 3, 1, 2, 5, 4};
  f.g.Side(1).DefensiveMatchups = {0, 2, 1, 3, 4, 5};
  f.C().MatchByPositionClicked();
  EXPECT_EQ(f.g.Side(2).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(f.g.Side(1).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 2, 1, 3, 4, 5}));
  EXPECT_TRUE(f.view.Called("RefreshGameScreen"));

  ControllerFixture outside;
  outside.g.GameState = "JUMPBALL";
  outside.g.Side(1).DefensiveMatchups = {0, 2, 1, 3, 4, 5};
  outside.C().MatchByPositionClicked();
  outside.C().ComputerMatchupsChecked(1);
  EXPECT_EQ(outside.g.Side(1).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 2, 1, 3, 4, 5}));
  EXPECT_FALSE(outside.view.Called("RefreshGameScreen"));
  const GamePlanTable& plans = outside.s.league.GamePlans;
  // Goes through every team's plan, because a write made with side 0 could land on a team that is
  // not playing.
  for (std::size_t t = 0; t < plans.size(); ++t) EXPECT_EQ(plans[t].ComputerMatchups, 0) << t;
}

TEST(MatchupControls, ComputerMatchupsBoxIsKeptInTheSidesGamePlan) {
  ControllerFixture f;
  f.g.GameState = "DEFENSE";
  // The box is stored in the league's plan for the team, found through SideTeams, and not in the
  // side's game state.
  const auto team = static_cast<std::size_t>(f.s.SideTeams[2]);
  f.C().ComputerMatchupsChecked(1);
  EXPECT_EQ(f.s.league.GamePlans[team].ComputerMatchups, 1);
  f.C().ComputerMatchupsChecked(0);
  EXPECT_EQ(f.s.league.GamePlans[team].ComputerMatchups, 0);
}

TEST(MatchupControls, DraggingARowOntoAnotherSwapsTheirDefenders) {
  struct Case {
    const char* state;
    int prompted;
    int press, release;  // list indexes
    int side;            // whose matchups change (0 none)
  };
  const Case cases[] = {
      {"DEFENSE", 1, 0, 3, 2},          // the defense in "DEFENSE", whoever is prompted
      {"OFFENSE", 1, 1, 4, 1},          // else the prompted side
      {"DEFENSE-CALL", 2, 4, 0, 2},
      {"OFFENSE", 0, 0, 3, 0},          // nobody prompted
      {"DEFENSE", 1, 2, 2, 0},          // the same row
      {"DEFENSE", 1, -1, 2, 0},         // pressed outside the rows
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.g.GameState = c.state;
    f.g.PromptedSide = static_cast<std::int16_t>(c.prompted);
    f.g.Side(1).DefensiveMatchups = {0, 1, 2, 3, 4, 5};
    f.g.Side(2).DefensiveMatchups = {0, 1, 2, 3, 4, 5};
    // Rows count from 0 and matchup entries from 1, so pressing row 0 and releasing on row 3 swaps
    // entries 1 and 4: {0, 4, 2, 3, 1, 5}.
    f.C().MatchupPressed(c.press);
    f.C().MatchupReleased(c.release);
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.press) + "->" + std::to_string(c.release));
    for (int side = 1; side <= 2; ++side) {
      std::array<std::int16_t, 6> expected{0, 1, 2, 3, 4, 5};
      if (side == c.side) std::swap(expected[static_cast<std::size_t>(c.press + 1)], expected[static_cast<std::size_t>(c.release + 1)]);
      EXPECT_EQ(f.g.Side(side).DefensiveMatchups, expected) << side;
    }
    // The selection must be cleared even when nothing was swapped, or a later release would act on
    // an old row.
    EXPECT_EQ(f.C().state().SelectedMatchupRow, 0);
  }
}

TEST(MatchupControls, AnInternetGameHearsOfEveryDropAndEveryMatchupButton) {
  ControllerFixture f;
  int strategies = 0;
  f.g.GameState = "DEFENSE";
  f.g.LocalSide = 2;
  f.g.PromptedSide = 2;
  // Replaces the network link with a counter, so each send can be counted without a connection.
  f.C().links().SendStrategy = [&strategies](Session&) { ++strategies; };
  f.C().MatchupPressed(2);
  f.C().MatchupReleased(2);  // nothing exchanged, still sent
  EXPECT_EQ(strategies, 1);
  f.C().MatchByPositionClicked();
  EXPECT_EQ(strategies, 2);
  // The earlier release already cleared the selected row, so this one has no drag to finish and
  // must not send.
  f.C().MatchupReleased(3);  // no row pressed: nothing at all
  EXPECT_EQ(strategies, 2);
}

// ---- the dead-ball panel's strategy lists ----

TEST(DeadBallStrategyLists, StoreThePromptedSidesChoiceAndNothingWithoutOne) {
  ControllerFixture f;
  f.g.PromptedSide = 2;
  // These lists store the chosen index unchanged, and 0 is a valid choice, not a sign that nothing
  // was picked.
  f.C().HelpListChosen(3);
  f.C().InsideOffenseChosen(0);
  f.C().CrashBoardsChosen(2);
  f.C().OffPaceChosen(6);
  EXPECT_EQ(f.g.Side(2).HelpDefenses, 3);
  EXPECT_EQ(f.g.Side(2).InsidePlayerCounts, 0);
  EXPECT_EQ(f.g.Side(2).OffenseCrashBoards, 2);
  EXPECT_EQ(f.g.Side(2).OffensePaces, 6);
  EXPECT_TRUE(f.view.Called("RefreshGameScreen"));

  ControllerFixture none;
  none.g.PromptedSide = 0;
  none.C().HelpListChosen(3);
  none.C().OffPaceChosen(1);
  EXPECT_EQ(none.g.Side(1).HelpDefenses, 0);
  // The pace starts at 2 here, so a stray write of the chosen 1 would show.
  EXPECT_EQ(none.g.Side(1).OffensePaces, 2);
}

}  // namespace
}  // namespace zo::test

namespace zo::test {
namespace {

// ---- the court player labels ----

TEST(CourtLabels, ClicksOpenTheCardOfTheLabelsPlayer) {
  ControllerFixture f;
  // Entry k gives the position of the defender on offensive position k. Label 1 therefore leads to
  // position 3 of side 2, not to position 1.
  f.g.Side(2).CurrentMatchups = {0, 3, 1, 2, 5, 4};
  const auto offense = f.C().CourtLabelClicked(true, 2);
  ASSERT_TRUE(offense);
  EXPECT_EQ(offense->side, 1);
  EXPECT_EQ(offense->slot, OnCourt(f.s, 1, 2));
  EXPECT_EQ(f.g.SkipBenchScreenOnce, 1);
  EXPECT_EQ(f.g.CurrentSlot, offense->slot);
  // The defender label k stands for the defender of offensive position k.
  const auto defender = f.C().CourtLabelClicked(false, 1);
  ASSERT_TRUE(defender);
  EXPECT_EQ(defender->side, 2);
  EXPECT_EQ(defender->position, 3);
  EXPECT_EQ(defender->slot, OnCourt(f.s, 2, 3));
  EXPECT_EQ(f.C().SelectedPlayer(), defender->slot);

  // Around a jump ball the visitor's labels are the offense's.
  f.g.GameState = "JUMPBALL-2";
  // The sides are reversed so that the jump-ball rule shows: the offense label gives side 1
  // although OffenseSide is 2. Hovering differs from clicking here, as the offense label gives
  // nothing and only the defender label finds side 1.
  f.g.OffenseSide = 2;
  f.g.DefenseSide = 1;
  EXPECT_EQ(f.C().CourtLabelClicked(true, 1)->side, 1);
  EXPECT_FALSE(f.C().CourtLabelHovered(true, 1));
  EXPECT_EQ(f.C().CourtLabelHovered(false, 1)->side, 1);
}

TEST(CourtLabels, TheBenchPanelTheShotWaitAndTheOtherCoachsTurn) {
  ControllerFixture f;
  f.view.benchShown = true;
  EXPECT_FALSE(f.C().CourtLabelClicked(true, 1));
  EXPECT_FALSE(f.C().CourtLabelHovered(true, 1));
  EXPECT_TRUE(f.C().CourtLabelClicked(false, 1));  // the defenders still respond
  EXPECT_TRUE(f.C().CourtLabelHovered(false, 1));
  // Each condition is switched off before the next is set, so every refusal has a single cause.
  // The last pair shows that another coach's turn blocks clicks but still allows hovering.
  f.view.benchShown = false;
  f.view.clickToShoot = true;
  EXPECT_FALSE(f.C().CourtLabelClicked(false, 1));
  f.view.clickToShoot = false;
  f.g.LocalSide = 2;
  EXPECT_FALSE(f.C().CourtLabelClicked(true, 1));
  EXPECT_TRUE(f.C().CourtLabelHovered(true, 1));
}

}  // namespace
}  // namespace zo::test
