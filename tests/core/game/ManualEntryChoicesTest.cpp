// The manual-entry panel's lists: what each game state offers, how each choice keeps the lists
// consistent (selections made by the routines count as clicks), and when GO lights.
#include <string>
#include <vector>

#include "PlayChoiceFixture.h"
#include "data/NumText.h"
#include "game/manualentry/ManualEntryPanel.h"

namespace zo::test {
namespace {

using Items = std::vector<std::string>;

// The visitor (side 1) has the ball with 10:00 left, the shot clock running (20.0 s) and its
// point guard (slot 1, court position 1) as the ball handler; "Computer" items are offered.
struct ManualFixture : ControllerFixture {
  // Stays null until P() is first called, so a test can change rules and game data before the
  // controller is constructed.
  std::unique_ptr<ManualEntryController> panel;
  // With computer = 1 the passer and defender lists begin with an extra "Computer" item, which
  // moves their later indexes up by one. Tests that run both ways therefore write such indexes as
  // computer + n.
  ManualFixture(int computer = 1) {
    RulesRecord& rules = s.league.RulesRecord;
    rules.AllowManualEntry = 1;
    rules.ManualEntryComputerPlayers = static_cast<std::uint8_t>(computer);
    rules.ManualEntryPlayTime = "12";
    rules.ThreePointShot = 1;
    rules.BackcourtTwoShots = 0;
    rules.FlagrantFouls = 1;
    rules.ShotClockSeconds = 24;
    // In tenths, so below the full 240. A clock that has started is what makes the panel preselect
    // the ball handler as shooter.
    g.ShotClock = 200;
    g.ManualEntryMode = 1;
    // While this is 1 a build fills the time box with the rule's "12"; at 0 the box comes up
    // blank.
    g.ManualEntryTimeIsDefault = 1;
    // A player with less than 10 tenths played would disable the plus-second button, so everybody
    // gets plenty.
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 12; ++slot) g.Player(side, slot).PlayingTimes = 600;
  }
  // Creates the controller on the first call and returns the same one afterwards, so selections
  // survive from one call to the next within a test.
  ManualEntryController& P() {
    if (!panel) panel = std::make_unique<ManualEntryController>(s, prompts, display, [] {}, false, r);
    return *panel;
  }
  // This is the live model, not a copy: a reference taken before a click shows the state after it.
  ManualEntryPanelModel& M() { return P().Model(); }
  const ManualEntryList& L(int list) { return M().lists[static_cast<std::size_t>(list)]; }
  // May be called again on the same fixture; the lists are then set up anew for the given state.
  void Build(const char* state) {
    g.GameState = state;
    P().DisplayChoices();
  }
  // The user clicks the item reading `text` in list `list`.
  void Click(int list, const std::string& text) {
    const Items& items = L(list).items;
    // Returns straight after the click, since the click may rebuild the very list that items
    // refers to. The first item with that text is taken.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] == text) return P().ListClicked(list, static_cast<int>(i));
    // Marks the test as failed but lets it run on, so later expectations may fail as a
    // consequence.
    ADD_FAILURE() << "no item '" << text << "' in list " << list;
  }
  void Result(const std::string& text) { Click(kResultList, text); }
  bool Go() { return M().goEnabled; }
  // Result items and labels carry the abbreviation in capitals; the bench buttons use it as
  // stored, so tests of those trim it themselves.
  std::string Team(int side) { return UCase(Trim(SideTeam(s, side).Abbreviation)); }
  bool Has(int list, const std::string& text) {
    for (const std::string& item : L(list).items)
      if (item == text) return true;
    return false;
  }
};

// ---- what each state offers ----

TEST(ManualEntryStates, ListsAndPreselectionsByState) {
  const Items offenseNoInjury = {"2-Good",   "2-Good +F", "2-Missed", "2-Missed +F", "3-Good",      "3-Good +F",
                                 "3-Missed", "3-Missed +F", "Fouled", "TO",          "TO-Steal",    "TO-Off Foul",
                                 "TO-OB",    "TO-Clock",  "Technical"};
  // "Injury" comes last, so the indexes of the other results are the same in both lists.
  Items offenseInjury = offenseNoInjury;
  offenseInjury.emplace_back("Injury");
  const Items plays = {"Computer", "Inside", "Outside", "Three", "Drive", "Fastbreak", "Off-Reb"};
  Items freePlays = plays;
  freePlays.emplace_back("Free Throw");

  enum Kind { Jump, Free, Offense };
  struct Case {
    const char* state;
    Kind kind;
    bool injury;
    int play;           // selected play (-1 none)
    bool playEnabled;
  };
  // The play column indexes the list above: 0 is "Computer", 5 "Fastbreak", and 7 the "Free Throw"
  // that only the free-throw states append. "OFFREB" gives 2, "Outside", because no rebounder is
  // named here; the put-back test names one and gets 6.
  const Case cases[] = {
      {"JUMPBALL-1", Jump, false, -1, false},      {"JUMPBALL-2", Jump, false, -1, false},
      {"JUMPBALL", Jump, false, -1, false},        {"FREETHROW-WAIT", Free, false, 7, false},
      {"FREETHROW-SHOOT", Free, false, 7, false},  {"OFFENSE", Offense, true, 0, true},
      {"DEFENSE-CALL", Offense, false, 0, true},   {"OFFREB", Offense, false, 2, true},
      {"FASTBREAK", Offense, false, 5, true},      {"TIMEOUT-OFFENSE", Offense, true, -1, false},
      {"TIMEOUT-DEFENSE", Offense, true, -1, false}, {"DEADBALL-OFFENSE", Offense, true, -1, false},
      {"DEADBALL-DEFENSE", Offense, true, -1, false}, {"QUARTER-OFFENSE", Offense, true, -1, false},
      {"QUARTER-DEFENSE", Offense, true, -1, false}, {"INBOUND-SPOT", Offense, false, -1, false},
  };
  for (const Case& c : cases) {
    // A new fixture for each state, so that no selection or label carries over from the state
    // before.
    ManualFixture f;
    f.Build(c.state);
    SCOPED_TRACE(c.state);
    const ManualEntryPanelModel& m = f.M();
    EXPECT_TRUE(m.panelVisible);
    if (c.kind == Jump) {
      // A tip has no shooter, passer or play, so the result list is the only one to fill at first.
      EXPECT_EQ(f.L(kResultList).items, (Items{f.Team(1) + " Wins Tip", f.Team(2) + " Wins Tip", "Injury"}));
      EXPECT_TRUE(f.L(kPlayList).items.empty());
      EXPECT_TRUE(f.L(kShooterList).items.empty());
      EXPECT_TRUE(f.L(kPasserList).items.empty());
      EXPECT_EQ(m.prompt.caption, "JUMP BALL");
      EXPECT_EQ(m.labels[0].backColor, kManualEntryBlack);
    } else if (c.kind == Free) {
      EXPECT_EQ(f.L(kResultList).items, (Items{"FT-Good", "FT-Missed"}));
      EXPECT_EQ(f.L(kPlayList).items, freePlays);
      EXPECT_EQ(f.L(kShooterList).selected, 0);  // the ball handler shoots
      // Shooter, passer, play and time are all settled at the line, which leaves only the result
      // to the user.
      EXPECT_FALSE(f.L(kShooterList).enabled);
      EXPECT_FALSE(f.L(kPasserList).enabled);
      EXPECT_EQ(f.L(kPasserList).selected, -1);
      EXPECT_FALSE(m.timeEnabled);
      EXPECT_EQ(m.prompt.caption, "Select " + UCase(Trim(f.OffensePlayer(1).LastName)) + " Free Throw Result");
    } else {
      EXPECT_EQ(f.L(kResultList).items, c.injury ? offenseInjury : offenseNoInjury);
      EXPECT_EQ(f.L(kPlayList).items, plays);
      EXPECT_EQ(f.L(kShooterList).selected, 0);  // the shot clock runs
      EXPECT_TRUE(f.L(kShooterList).enabled);
      EXPECT_TRUE(f.L(kPasserList).enabled);
      // "Computer", "Unassisted" and the five players on court.
      EXPECT_EQ(f.L(kPasserList).items.size(), 7u);
      EXPECT_TRUE(m.resetEnabled);
      EXPECT_TRUE(m.swapEnabled);
      EXPECT_EQ(m.prompt.caption, "Select " + UCase(Trim(SideTeam(f.s, 1).City)) + " Play Result");
      EXPECT_EQ(m.labels[0].caption, f.Team(1) + " Shooter");
      EXPECT_EQ(m.labels[4].caption, f.Team(2) + " Reb");
      EXPECT_EQ(m.labels[5].caption, f.Team(2) + " ST/BK/PF");
    }
    EXPECT_EQ(f.L(kPlayList).selected, c.play);
    EXPECT_EQ(f.L(kPlayList).enabled, c.playEnabled);
    // The result is never preselected, so GO stays red in every state until the user picks one.
    EXPECT_EQ(f.L(kResultList).selected, -1);
    EXPECT_FALSE(m.goEnabled);
    EXPECT_EQ(m.goCaption, "GO");
    EXPECT_EQ(m.goColor, kManualEntryRed);
    EXPECT_TRUE(m.moreChoicesVisible);
    EXPECT_EQ(m.timeText, "12");
  }
}

TEST(ManualEntryStates, PutBackPreselectsTheRebounderUnassisted) {
  for (const int computer : {0, 1}) {
    ManualFixture f(computer);
    // Position 4 becomes shooter index 3, because the shooter list starts directly with court
    // position 1 and has no leading items.
    f.g.Play.RebounderPosition = 4;
    f.g.Play.RebounderSlot = 4;
    f.Build("OFFREB");
    EXPECT_EQ(f.L(kShooterList).selected, 3);
    EXPECT_EQ(f.L(kPlayList).selected, 6);
    // "Unassisted" is the first item without "Computer" and the second with it, so its index
    // equals the flag.
    EXPECT_EQ(f.L(kPasserList).selected, computer);
    EXPECT_EQ(f.L(kPasserList).Text(), "Unassisted");
    EXPECT_FALSE(f.L(kPasserList).enabled);
  }
}

TEST(ManualEntryStates, InternetGamesHideThePanel) {
  ManualFixture f;
  f.g.InternetHost = true;
  // "OFFENSE" would normally fill every main list; here the build leaves them empty as well as
  // hiding the panel.
  f.Build("OFFENSE");
  EXPECT_FALSE(f.M().panelVisible);
  EXPECT_TRUE(f.L(kResultList).items.empty());
}

// ---- the rules ----

TEST(ManualEntryRules, ThreesShotClockAndComputerItems) {
  {
    ManualFixture f;
    // Switching threes off takes away the "3-" results only; the play list keeps "Three", so its
    // indexes do not move.
    f.s.league.RulesRecord.ThreePointShot = 0;
    f.s.league.RulesRecord.BackcourtTwoShots = 1;
    f.Build("OFFENSE");
    for (const std::string& item : f.L(kResultList).items) EXPECT_FALSE(item.starts_with("3-")) << item;
    EXPECT_TRUE(f.Has(kPlayList, "Three"));
    EXPECT_TRUE(f.Has(kResultList, "Fouled(Back)"));
  }
  struct Clock {
    int shotClockSeconds, gameClock, shotClock;
    bool toClock, holdBall;
  };
  // Game and shot clock are in tenths. "Hold Ball" needs a game clock that one possession can use
  // up: at most 24.0 s with the 24-second rule, so 240 offers it and 241 does not, and at most
  // 45.0 s (450) without a shot clock. "TO-Clock" needs the rule and a shot clock no higher than
  // its full 240.
  const Clock clocks[] = {
      {0, 450, 0, false, true},   {0, 451, 0, false, false}, {24, 240, 200, true, true},
      {24, 241, 200, true, false}, {24, 6000, 240, true, false}, {24, 6000, 241, false, false},
  };
  for (const Clock& c : clocks) {
    ManualFixture f;
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    f.g.GameClock = static_cast<std::int16_t>(c.gameClock);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    f.Build("OFFENSE");
    EXPECT_EQ(f.Has(kResultList, "TO-Clock"), c.toClock) << c.shotClockSeconds << " " << c.gameClock;
    EXPECT_EQ(f.Has(kResultList, "Hold Ball"), c.holdBall) << c.shotClockSeconds << " " << c.gameClock;
  }
  for (const int computer : {0, 1}) {
    ManualFixture f(computer);
    f.Build("OFFENSE");
    const Items& passers = f.L(kPasserList).items;
    // "Unassisted" and five players make six, plus "Computer" when it is offered.
    ASSERT_EQ(passers.size(), static_cast<std::size_t>(6 + computer));
    EXPECT_EQ(passers[0], computer == 1 ? "Computer" : "Unassisted");
    EXPECT_EQ(passers[static_cast<std::size_t>(computer) + 1], ManualEntryPlayerItem(f.s, 1, 1));
    // Checks the text itself, since the line above compares with the same helper and would not
    // notice a wrong format.
    EXPECT_EQ(passers[static_cast<std::size_t>(computer) + 1], "PG " + Trim(f.OffensePlayer(1).LastName));
  }
}

TEST(ManualEntryRules, AFullShotClockPreselectsNoShooter) {
  ManualFixture f;
  // 24 seconds in tenths. With the clock untouched the ball may still go to anyone, so the user
  // has to name the shooter.
  f.g.ShotClock = 240;
  f.Build("OFFENSE");
  EXPECT_EQ(f.L(kShooterList).selected, -1);
}

TEST(ManualEntryRules, ClockButtons) {
  struct Case {
    int period, clock, leastPlayed;
    bool minus, plus;
  };
  // A step is 10 tenths. Minus needs more than that left, so 10 disables it and 11 does not. Plus
  // must stay within the period: 7190 + 10 reaches 7200 exactly, 7191 would pass it, and period 5
  // stops at 3000 in the same way. Plus also needs at least 10 tenths of playing time, so 9
  // disables it in the middle of a period.
  const Case cases[] = {
      {1, 10, 600, false, true},  {1, 11, 600, true, true},   {1, 7190, 600, true, true},
      {1, 7191, 600, true, false}, {1, 7200, 600, true, false}, {1, 3000, 9, true, false},
      {1, 3000, 10, true, true},  {5, 2990, 600, true, true},  {5, 2991, 600, true, false},
  };
  for (const Case& c : cases) {
    ManualFixture f;
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    // One player on either team is enough to block the button; all the others keep the fixture's
    // 600.
    f.g.Player(2, 3).PlayingTimes = static_cast<std::int16_t>(c.leastPlayed);
    f.Build("OFFENSE");
    EXPECT_EQ(f.M().minusSecondEnabled, c.minus) << c.period << " " << c.clock;
    EXPECT_EQ(f.M().plusSecondEnabled, c.plus) << c.period << " " << c.clock << " " << c.leastPlayed;
  }
}

TEST(ManualEntryRules, BenchButtonsShowTheLineups) {
  ManualFixture f;
  f.g.Side(1).OnCourtLineups[3] = 0;                         // an empty court position
  f.g.Side(2).OnCourtLineups[2] = f.g.Side(2).OnCourtLineups[1];  // a player twice
  // A tired player normally adds "!" to the caption, which makes the next checks show that a
  // faulty lineup comes first.
  f.g.Player(2, 5).PlayerEnergy = 79;
  f.Build("OFFENSE");
  const std::string home = Trim(SideTeam(f.s, 2).Abbreviation);
  EXPECT_TRUE(f.M().benchButtons[1].red);
  EXPECT_TRUE(f.M().benchButtons[2].red);
  // Red wins: no "!" although slot 5 is tired.
  EXPECT_EQ(f.M().benchButtons[2].caption, home + "-Bench");
  f.Result("TO");
  EXPECT_FALSE(f.Go());  // an empty court position keeps GO red

  ManualFixture fresh;
  // The same tired player with a proper lineup: now the caption warns and the button is not red.
  fresh.g.Player(2, 5).PlayerEnergy = 79;
  fresh.Build("OFFENSE");
  EXPECT_FALSE(fresh.M().benchButtons[2].red);
  EXPECT_EQ(fresh.M().benchButtons[2].caption, home + "-Bench!");
  EXPECT_EQ(fresh.M().benchButtons[1].caption, Trim(SideTeam(fresh.s, 1).Abbreviation) + "-Bench");

  // A player in two positions: a red bench button, but the entry may be complete (the play
  // refuses him when it runs).
  ManualFixture twice;
  twice.g.Side(2).OnCourtLineups[2] = twice.g.Side(2).OnCourtLineups[1];
  twice.Build("OFFENSE");
  EXPECT_TRUE(twice.M().benchButtons[2].red);
  twice.Result("TO");
  EXPECT_TRUE(twice.Go());
}

// ---- each choice ----

TEST(ManualEntryCascade, ShooterAndPasserAreNeverTheSamePlayer) {
  for (const int computer : {0, 1}) {
    ManualFixture f(computer);
    f.Build("OFFENSE");
    f.Result("2-Good");
    // Index 2 is court position 3. Besides selecting him, the click writes him into the game as
    // ball handler and pins his player card.
    f.P().ListClicked(kShooterList, 2);
    EXPECT_TRUE(f.M().MouseOverShown);
    EXPECT_EQ(f.M().MouseOverPinned, 1);
    EXPECT_EQ(f.M().MouseOverPlayer, (std::array<int, 2>{3, 1}));
    EXPECT_EQ(f.g.Play.BallHandlerPosition, 3);
    EXPECT_EQ(f.g.Play.PlayBallHandler[1], 3);
    // The passer list has computer + 1 items before the players, so position p sits at computer +
    // p and this is position 3 again. The later click wins and the earlier selection is cleared.
    f.P().ListClicked(kPasserList, computer + 3);  // the same player as passer
    EXPECT_EQ(f.L(kPasserList).selected, computer + 3);
    EXPECT_EQ(f.L(kShooterList).selected, -1);
    EXPECT_FALSE(f.M().MouseOverShown);  // the shooter's click closed the card
    EXPECT_EQ(f.M().MouseOverPinned, 0);
    // And the other way round.
    f.P().ListClicked(kShooterList, 2);
    EXPECT_EQ(f.L(kPasserList).selected, -1);
    EXPECT_EQ(f.L(kShooterList).selected, 2);
    // Position 2, a different player, so both selections stand and the entry is complete.
    f.P().ListClicked(kPasserList, computer + 2);
    EXPECT_EQ(f.L(kShooterList).selected, 2);
    EXPECT_TRUE(f.Go());
  }
}

TEST(ManualEntryCascade, AMissForAnotherKeepsTheReboundChoice) {
  ManualFixture f;
  f.Build("OFFENSE");
  f.Result("2-Missed");
  const std::string home = f.Team(2);
  EXPECT_EQ(f.M().labels[4].caption, home + "-Reb");
  // Two leading items and the five players, so position p is at index p + 1.
  ASSERT_EQ(f.L(kDefenseReboundList).items.size(), 7u);
  EXPECT_EQ(f.L(kDefenseReboundList).items[1], "OB-Poss");
  EXPECT_EQ(f.L(kDefenseReboundList).items[2], ManualEntryPaddedPlayerItem(f.s, 2, 1));
  // The rebound list pads its names to a fixed 23 characters, unlike the passer list.
  EXPECT_EQ(f.L(kDefenseReboundList).items[2].size(), 23u);
  EXPECT_EQ(f.M().labels[5].caption, "Block");
  EXPECT_EQ(f.L(kDefenderList).Text(), "Not Blocked");
  EXPECT_EQ(f.L(kPlayList).selected, 0);
  // Clicked first so that the defensive pick after it has something to clear.
  f.P().ListClicked(kOffenseReboundList, 3);
  f.P().ListClicked(kDefenseReboundList, 4);
  EXPECT_EQ(f.L(kOffenseReboundList).selected, -1);  // one side takes the rebound
  f.P().ListClicked(kDefenderList, 3);
  // A copy on purpose: a reference would follow the live list and compare it with itself.
  const Items rebounds = f.L(kDefenseReboundList).items;
  f.Result("3-Missed");
  EXPECT_EQ(f.L(kDefenseReboundList).items, rebounds);
  EXPECT_EQ(f.L(kDefenseReboundList).selected, 4);
  EXPECT_EQ(f.L(kDefenderList).selected, 3);  // the blocker stays
  EXPECT_EQ(f.L(kPlayList).Text(), "Three");
  // A miss has no assist, so the passer is locked and GO does not wait for one.
  EXPECT_FALSE(f.L(kPasserList).enabled);
  EXPECT_TRUE(f.Go());
}

TEST(ManualEntryCascade, AThreeTurnedIntoATwoLeavesTheThreePlay) {
  struct Case {
    const char* state;
    int computer;
    int play;
  };
  // "3-Good" moves the play to "Three", which would be wrong for a two, so the second result falls
  // back on the state: "Computer" on offense, or nothing (-1) when that is not offered, "Off-Reb"
  // after an offensive rebound and "Fastbreak" on a break. The play indexes are the same with and
  // without "Computer".
  const Case cases[] = {{"OFFENSE", 1, 0}, {"OFFENSE", 0, -1}, {"OFFREB", 1, 6}, {"FASTBREAK", 1, 5}, {"FASTBREAK", 0, 5}};
  for (const Case& c : cases) {
    ManualFixture f(c.computer);
    f.Build(c.state);
    f.Result("3-Good");
    EXPECT_EQ(f.L(kPlayList).selected, 3) << c.state;
    f.Result("2-Good");
    EXPECT_EQ(f.L(kPlayList).selected, c.play) << c.state << " C=" << c.computer;
  }
}

TEST(ManualEntryCascade, MissedFreeThrowsOfferARoundOnlyForALiveBall) {
  struct Case {
    const char* kind;
    int keepBall;
    bool offered;
  };
  // Rebounds are offered only after "SHOOT1", or a blank kind that counts as it, and only when the
  // shooting side does not keep the ball. The other kinds leave nothing to rebound.
  const Case cases[] = {{"SHOOT1", 0, true},  {"", 0, true},       {"SHOOT2", 0, false},
                        {"SHOOT2-2", 0, false}, {"SHOOT1", 1, false}, {"SHOOT3", 0, false}};
  for (const Case& c : cases) {
    ManualFixture f;
    // Set before the build and the click, because the panel reads the kind when it decides on the
    // rebound lists.
    f.g.PlayKind = c.kind;
    f.g.Play.KeepBallFreeThrows = static_cast<std::int16_t>(c.keepBall);
    f.Build("FREETHROW-SHOOT");
    f.Result("FT-Missed");
    SCOPED_TRACE(std::string(c.kind) + " keep " + std::to_string(c.keepBall));
    EXPECT_EQ(f.L(kOffenseReboundList).items.empty(), !c.offered);
    EXPECT_EQ(f.L(kDefenseReboundList).items.empty(), !c.offered);
    EXPECT_EQ(f.M().labels[3].caption, f.Team(1) + "-Reb");
    // The blank kind is not just read as "SHOOT1" but written back to the game.
    if (std::string(c.kind).empty()) { EXPECT_EQ(f.g.PlayKind, "SHOOT1"); }
    EXPECT_NE(f.M().labels[5].caption, "Block");  // a free throw is not blocked
    // Locked whatever is clicked.
    EXPECT_FALSE(f.L(kShooterList).enabled);
    EXPECT_FALSE(f.L(kPasserList).enabled);
    EXPECT_FALSE(f.L(kPlayList).enabled);
    EXPECT_EQ(f.L(kPlayList).Text(), "Free Throw");
    EXPECT_EQ(f.L(kShooterList).selected, 0);
    EXPECT_EQ(f.Go(), !c.offered);  // a live ball needs its rebounder
    if (c.offered) {
      f.P().ListClicked(kOffenseReboundList, 1);
      EXPECT_TRUE(f.Go());
    }
    // Changing the miss to a make must empty the rebound lists again, and GO no longer waits for a
    // rebounder.
    f.Result("FT-Good");
    EXPECT_FALSE(f.L(kPlayList).enabled);
    EXPECT_EQ(f.L(kPlayList).Text(), "Free Throw");
    EXPECT_TRUE(f.L(kOffenseReboundList).items.empty());
    EXPECT_TRUE(f.Go());
  }
}

TEST(ManualEntryCascade, FoulKindsOnlyWithFlagrantFouls) {
  for (const int flagrant : {0, 1}) {
    for (const int computer : {0, 1}) {
      ManualFixture f(computer);
      f.s.league.RulesRecord.FlagrantFouls = static_cast<std::uint8_t>(flagrant);
      f.Build("OFFENSE");
      f.Result("Fouled");
      EXPECT_EQ(f.M().labels[5].caption, "Foul");
      EXPECT_EQ(f.L(kDefenderList).Count(), 5 + computer);
      // With "Computer" the list starts on it (0); without it nothing is selected (-1) and the
      // user must name the fouler.
      EXPECT_EQ(f.L(kDefenderList).selected, computer - 1);
      EXPECT_EQ(f.L(kFoulKindList).visible, flagrant == 1);
      // Holds for the hidden list too: without flagrant fouls the kind still reads as a common
      // foul.
      EXPECT_EQ(f.L(kFoulKindList).Text(), "Common Foul");
      EXPECT_TRUE(f.L(kOffenseReboundList).items.empty());
      EXPECT_EQ(f.M().labels[3].caption, f.Team(1) + " Reb");  // emptied, label kept
      // Only this run needs the click, since "Computer" already counts as a fouler in the other.
      if (computer == 0) f.P().ListClicked(kDefenderList, 2);
      EXPECT_TRUE(f.Go());
      f.P().ListClicked(kFoulKindList, 2);
      f.Result("2-Good +F");  // another foul keeps the fouler and the kind
      EXPECT_EQ(f.L(kDefenderList).selected, computer == 0 ? 2 : 0);
      EXPECT_EQ(f.L(kFoulKindList).selected, flagrant == 1 ? 2 : 0);  // a hidden list takes no click
      // A result without a foul must hide the kinds again, or an old choice would stay on screen.
      f.Result("TO-OB");
      EXPECT_FALSE(f.L(kFoulKindList).visible);
      EXPECT_FALSE(f.L(kFoulKindList).enabled);
    }
  }
}

TEST(ManualEntryCascade, TheStealList) {
  for (const int computer : {0, 1}) {
    ManualFixture f(computer);
    f.Build("OFFENSE");
    f.Result("TO-Steal");
    EXPECT_EQ(f.M().labels[5].caption, "Steal");
    EXPECT_EQ(f.L(kDefenderList).Count(), 5 + computer);
    // Preselected like the fouler, but for a steal -1 is a complete answer too.
    EXPECT_EQ(f.L(kDefenderList).selected, computer - 1);
    EXPECT_TRUE(f.L(kDefenderList).enabled);
    EXPECT_FALSE(f.L(kPasserList).enabled);
    EXPECT_EQ(f.M().labels[3].caption, f.Team(1));
    EXPECT_TRUE(f.Go());  // the stealer may be left to the engine
    f.P().ListClicked(kDefenderList, 3);
    // Choosing the same result again keeps the stealer and must not append the players a second
    // time.
    f.Result("TO-Steal");
    EXPECT_EQ(f.L(kDefenderList).selected, 3);
    EXPECT_EQ(f.L(kDefenderList).Count(), 5 + computer);
    f.Result("TO");
    EXPECT_TRUE(f.L(kDefenderList).items.empty());
    f.Result("TO-Steal");  // the emptied list is built again
    EXPECT_EQ(f.L(kDefenderList).Count(), 5 + computer);
  }
}

TEST(ManualEntryCascade, APutBackLocksUnassisted) {
  for (const int computer : {0, 1}) {
    ManualFixture f(computer);
    f.Build("OFFENSE");
    // The play is picked before the result, so the lock has to hold when the result sets up the
    // passer list.
    f.Click(kPlayList, "Off-Reb");
    f.Result("2-Good");
    EXPECT_EQ(f.L(kPasserList).Text(), "Unassisted");
    EXPECT_FALSE(f.L(kPasserList).enabled);
    EXPECT_TRUE(f.Go());  // a put-back needs no passer
    // Leaving the put-back play opens the passer list again without a new result.
    f.Click(kPlayList, "Inside");
    EXPECT_TRUE(f.L(kPasserList).enabled);
  }
}

TEST(ManualEntryCascade, IncidentsListBothSides) {
  ManualFixture f;
  f.Build("OFFENSE");
  f.Result("Technical");
  // "Coach" and five players. An incident can fall on either side, so both rebound lists are
  // reused for it and their labels change.
  ASSERT_EQ(f.L(kOffenseReboundList).items.size(), 6u);
  EXPECT_EQ(f.L(kOffenseReboundList).items[0], "Coach");
  EXPECT_EQ(f.L(kDefenseReboundList).items[1], ManualEntryPaddedPlayerItem(f.s, 2, 1));
  EXPECT_EQ(f.M().labels[3].caption, "Technical");
  // The label takes only the low 24 bits of the team's colour.
  EXPECT_EQ(f.M().labels[3].backColor, static_cast<std::uint32_t>(SideTeam(f.s, 1).BackColor) & 0xFFFFFF);
  EXPECT_FALSE(f.L(kShooterList).enabled);
  EXPECT_EQ(f.L(kShooterList).selected, -1);
  EXPECT_FALSE(f.Go());
  // One pick on either side completes the entry; here it is the home coach.
  f.P().ListClicked(kDefenseReboundList, 0);
  EXPECT_TRUE(f.Go());
  f.Result("Injury");
  // A coach cannot be injured, so the list holds just the players and position 1 moves to index 0.
  EXPECT_EQ(f.L(kOffenseReboundList).items.size(), 5u);
  EXPECT_EQ(f.M().labels[4].caption, "Injury");
}

TEST(ManualEntryCascade, BusyListsIgnoreClicks) {
  ManualFixture f;
  f.Build("OFFENSE");
  // The flag makes ListClicked return without selecting anything or touching the other lists.
  f.M().ManualEntryListBusy = 1;
  f.P().ListClicked(kResultList, 0);
  EXPECT_EQ(f.L(kResultList).selected, -1);
  f.M().ManualEntryListBusy = 0;
  f.P().Select(kResultList, 0);  // a selection from code is a click
  // The open passer list and the changed label show that Select ran the whole chain of a click,
  // not just the selection.
  EXPECT_EQ(f.L(kPasserList).enabled, true);
  EXPECT_EQ(f.M().labels[5].caption, f.Team(2));
}

// ---- when GO lights ----

TEST(ManualEntryReady, WhatEachResultNeeds) {
  struct Pick {
    int list, index;
  };
  struct Case {
    const char* result;
    std::vector<Pick> needed;  // without "Computer" items; the ball handler is the shooter
    bool needsShooter;
  };
  // Indexes are for lists without "Computer": a passer at index p is position p, after
  // "Unassisted" at 0, while a defender at index 0 is position 1. "3-Good +F" picks the defender
  // before the passer to show that the order does not matter.
  const Case cases[] = {
      {"2-Good", {{kPasserList, 2}}, true},
      {"3-Good", {{kPasserList, 3}}, true},
      {"2-Good +F", {{kPasserList, 2}, {kDefenderList, 0}}, true},
      {"3-Good +F", {{kDefenderList, 4}, {kPasserList, 5}}, true},
      {"2-Missed", {{kDefenseReboundList, 2}}, true},
      {"3-Missed", {{kOffenseReboundList, 0}}, true},
      {"2-Missed +F", {{kDefenderList, 1}}, true},
      {"3-Missed +F", {{kDefenderList, 1}}, true},
      {"Fouled", {{kDefenderList, 3}}, true},
      {"TO", {}, true},
      {"TO-Steal", {}, true},
      {"TO-Off Foul", {}, true},
      {"TO-OB", {}, true},
      {"TO-Clock", {}, false},
      {"Technical", {{kOffenseReboundList, 0}}, false},
      {"Injury", {{kDefenseReboundList, 4}}, false},
  };
  for (const Case& c : cases) {
    // No "Computer" defaults, so each need has to be met by a click of its own.
    ManualFixture f(0);
    f.g.GameClock = 200;  // "Hold Ball" is offered
    f.Build("OFFENSE");
    SCOPED_TRACE(c.result);
    f.Result(c.result);
    for (const Pick& pick : c.needed) {
      // Checked before every pick, which proves that each one is needed and that the result alone
      // is not enough.
      EXPECT_FALSE(f.Go());
      EXPECT_EQ(f.M().goCaption, "GO");
      EXPECT_TRUE(f.M().moreChoicesVisible);
      f.P().ListClicked(pick.list, pick.index);
    }
    EXPECT_TRUE(f.Go());
    EXPECT_EQ(f.M().goCaption, "GO!");
    EXPECT_EQ(f.M().goColor, kManualEntryGreen);
    EXPECT_FALSE(f.M().moreChoicesVisible);
    if (c.needsShooter) {
      // Clearing the shooter counts as a click and GO is worked out again, so a complete entry can
      // become incomplete.
      f.P().Select(kShooterList, -1);
      EXPECT_FALSE(f.Go());
    }
  }
  ManualFixture hold(0);
  hold.g.GameClock = 200;
  hold.Build("OFFENSE");
  hold.Result("Hold Ball");
  EXPECT_TRUE(hold.Go());
}

TEST(ManualEntryReady, JumpBallsAndFreeThrows) {
  ManualFixture f;
  f.Build("JUMPBALL-1");
  f.Result(f.Team(2) + " Wins Tip");
  EXPECT_TRUE(f.Go());
  // A tip needs nothing but its winner, so every other list stays empty.
  for (int list = 0; list <= 6; ++list)
    if (list != kResultList) { EXPECT_TRUE(f.L(list).items.empty()) << list; }
  f.Result("Injury");
  EXPECT_FALSE(f.Go());
  // An injury at the tip still needs the player's name, taken from the same lists as in other
  // states.
  f.P().ListClicked(kOffenseReboundList, 2);
  EXPECT_TRUE(f.Go());

  ManualFixture t;
  t.Build("FREETHROW-WAIT");
  t.Result("FT-Good");
  EXPECT_TRUE(t.Go());  // the shooter is preselected
  EXPECT_EQ(t.L(kShooterList).backColor, kManualEntryListBack);
}

TEST(ManualEntryReady, ATypedTimeIsNoLongerTheDefault) {
  struct Case {
    const char* typed;
    bool complete;
    int timeIsDefault;
  };
  // The flag is noted only when the entry becomes complete: "8" followed by a result gives 0,
  // while "8" without one leaves the 1 from before. Typing the default "12" still counts as the
  // default, and a blank box does not.
  const Case cases[] = {{"8", true, 0}, {"12", true, 1}, {"", true, 0}, {"8", false, 1}};
  for (const Case& c : cases) {
    ManualFixture f;
    f.Build("OFFENSE");
    EXPECT_EQ(f.M().timeText, "12");
    f.P().PlayTimeChanged(c.typed);
    if (c.complete) f.Result("TO");
    EXPECT_EQ(f.Go(), c.complete);
    EXPECT_EQ(f.g.ManualEntryTimeIsDefault, c.timeIsDefault) << c.typed;
    // While the time is not the default, a rebuild leaves the box blank.
    f.Build("OFFENSE");
    EXPECT_EQ(f.M().timeText, c.timeIsDefault == 1 ? "12" : "");
  }
}

TEST(ManualEntryReady, GoNotesTheTimeAndRunsThePlay) {
  ManualFixture f;
  int runs = 0;
  // Replaces the play with a counter, so the engine does not run and the game stays as it was
  // entered.
  f.P().ExecuteManualEntryPlay = [&runs](Session&) { ++runs; };
  f.Build("OFFENSE");
  // Refused while GO is red; the single run counted at the end shows that the play was not started
  // here.
  EXPECT_FALSE(f.P().GoClicked());
  f.Result("TO");
  // Set wrong on purpose, so the 1 afterwards can only come from GO comparing the box with the
  // default.
  f.g.ManualEntryTimeIsDefault = 0;
  EXPECT_TRUE(f.P().GoClicked());
  EXPECT_EQ(f.g.ManualEntryTimeIsDefault, 1);  // the box still holds the default
  EXPECT_EQ(runs, 1);
}

// The engine reads the panel through the game view; these are the model's answers.
TEST(ManualEntryReady, TheEngineReadsTheModel) {
  ManualFixture f;
  f.Build("OFFENSE");
  f.Result("2-Missed");
  f.P().ListClicked(kDefenseReboundList, 3);
  EXPECT_EQ(f.P().ResultText(), "2-Missed");
  EXPECT_EQ(f.P().SelectedIndex(kDefenseReboundList), 3);
  EXPECT_EQ(f.P().SelectedIndex(kOffenseReboundList), -1);
  EXPECT_EQ(f.P().SelectedIndex(kDefenderList), 1);  // "Not Blocked" after "Computer"
  // An index beyond the lists, which run from 0 to 6, reads as no selection.
  EXPECT_EQ(f.P().SelectedIndex(9), -1);
  EXPECT_EQ(f.P().TimeText(), "12");
}

}  // namespace
}  // namespace zo::test
