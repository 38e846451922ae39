// The custom play openers: their time tests, the "In" question, the player captions, and
// P'n'R's disabled buttons.
#include "PlayChoiceFixture.h"

#include "game/plays/CustomPlayOpeners.h"

namespace zo::test {
namespace {

using O = CustomOpener;

// The limits sit at different edges. With a timeout left, shot clock 20 still refuses P'n'R and 21
// allows it, while on the game clock 20 is already enough. A game clock below 10 leaves just the
// drive.
TEST(CustomOpenerTimeAllows, ByShotClockTimeoutsAndGameClock) {
  struct Case {
    int timeouts, shotClockSeconds, shotClock, gameClock;
    // Indexed by the numeric value of CustomOpener, so the columns must keep the order of the
    // enum.
    std::array<bool, 6> allowed;  // Drive, Go To, In, Out, Three, P'n'R
  };
  const Case cases[] = {
      {2, 24, 10, 6000, {false, false, false, false, false, false}},  // 1.0 s with a timeout left
      {0, 24, 10, 6000, {true, true, true, true, true, true}},        // no timeout left: the shot clock counts not
      {0, 24, 21, 6000, {true, true, true, true, true, true}},
      {2, 24, 11, 6000, {true, true, true, true, true, false}},
      {2, 24, 20, 6000, {true, true, true, true, true, false}},       // 2.0 s refuses P'n'R
      {2, 24, 21, 6000, {true, true, true, true, true, true}},
      {2, 0, 5, 6000, {true, true, true, true, true, true}},          // no shot clock in the league
      {0, 24, 240, 9, {true, false, false, false, false, false}},     // 0.9 s left in the period
      {0, 24, 240, 10, {true, true, true, true, true, false}},
      {0, 24, 240, 19, {true, true, true, true, true, false}},
      {0, 24, 240, 20, {true, true, true, true, true, true}},
      {0, 24, 240, 1, {true, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    // A new fixture for each row keeps one row's clocks and timeouts out of the next.
    ChoiceFixture f;
    f.g.Side(1).TimeoutsLeft = static_cast<std::int16_t>(c.timeouts);
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    f.g.GameClock = static_cast<std::int16_t>(c.gameClock);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(CustomOpenerTimeAllows(f.s, static_cast<O>(i)), c.allowed[static_cast<std::size_t>(i)])
          << CustomOpenerCaption(static_cast<O>(i)) << " shot clock " << c.shotClock << " game clock " << c.gameClock;
  }
}

// Ratings up to 10 carry their own leading blank. Above 10 the text is a fixed "10+" without one,
// so in a caption it joins straight onto the name, as in "Last110+".
TEST(CustomRatingText, LeadingBlankOrTenPlus) {
  EXPECT_EQ(CustomRatingText(7), " 7");
  EXPECT_EQ(CustomRatingText(10), " 10");
  EXPECT_EQ(CustomRatingText(12), "10+");
  EXPECT_EQ(CustomRatingText(7.5), " 7.5");
  EXPECT_EQ(CustomRatingText(0), " 0");
}

struct OpenerFixture : ControllerFixture {
  OpenerFixture() {
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& p = OffensePlayer(slot);
      // The trailing blanks are deliberate: the captions must trim both names, leaving a single
      // blank between them.
      p.FirstName = "First" + std::to_string(slot) + "  ";
      p.LastName = "Last" + std::to_string(slot) + " ";
      // Zero everywhere, so a test sets just the ratings its opener reads and the others show as
      // 0.
      p.DriveRating = p.OffenseRating = p.InsideRating = p.OutsideRating = p.ThreeRating = 0;
    }
    // Indexed by slot, with entry 0 unused. Levels 1 to 3 show as that many stars; 0 and 4 both
    // show as a dash.
    g.Play.OpenLevels = {0, 1, 2, 3, 0, 4};
  }
};

TEST(CustomOpenerClicked, CaptionsHoldTheOpenMarkShotKindNameAndRating) {
  OpenerFixture f;
  f.OffensePlayer(1).DriveRating = 12;
  f.OffensePlayer(2).DriveRating = 7;
  // The go-to caption shows a tenth of the offense rating: 75 gives 7.5, 70 gives 7, and 105 gives
  // 10.5, which becomes "10+".
  f.OffensePlayer(1).OffenseRating = 75;
  f.OffensePlayer(2).OffenseRating = 70;
  f.OffensePlayer(3).OffenseRating = 105;
  f.C().CustomOpenerClicked(O::Drive, true);
  ASSERT_TRUE(f.view.panelShown);
  EXPECT_EQ(f.view.panel.heading, " Select a player to drive ");
  EXPECT_EQ(f.view.panel.captions[1], "PG  *Outside  First1 Last110+");
  EXPECT_EQ(f.view.panel.captions[2], "SG  **Three  First2 Last2 7");
  EXPECT_EQ(f.view.panel.captions[4], "PF  -Inside  First4 Last4 0");
  EXPECT_EQ(f.view.panel.captions[5], "C  -Inside  First5 Last5 0");
  EXPECT_TRUE(f.view.panel.forceBoxShown);
  EXPECT_FALSE(f.view.panel.lobBoxShown);
  // The opener only notes which play is pending; the option number is settled by the later click
  // on a player.
  EXPECT_EQ(f.C().state().PendingCustomPlay, "DRIVE");

  f.C().CustomOpenerClicked(O::GoTo, true);
  EXPECT_EQ(f.view.panel.heading, " Select a go to player ");
  EXPECT_EQ(f.view.panel.captions[1], "PG  *Outside  First1 Last1 7.5");
  EXPECT_EQ(f.view.panel.captions[2], "SG  **Three  First2 Last2 7");
  EXPECT_EQ(f.view.panel.captions[3], "SF  ***Outside  First3 Last310+");

  // The shot kind is in capitals when it matches the opener, so the point guard's Outside changes
  // here while the shooting guard's Three waits for the next opener.
  f.C().CustomOpenerClicked(O::Outside, true);
  EXPECT_EQ(f.view.panel.heading, " Select an outside shooter ");
  EXPECT_EQ(f.view.panel.captions[1], "PG  *OUTSIDE  First1 Last1 0");
  EXPECT_EQ(f.view.panel.captions[2], "SG  **Three  First2 Last2 0");
  f.C().CustomOpenerClicked(O::Three, true);
  EXPECT_EQ(f.view.panel.captions[2], "SG  **THREE  First2 Last2 0");
  EXPECT_EQ(f.C().state().PendingCustomPlay, "THREE");
}

TEST(CustomOpenerClicked, PickAndRollNeverOffersTheHandlerAThreeShooterOrTheComputer) {
  OpenerFixture f;
  // These three start at values the opener must overwrite, so the checks below can't pass by
  // default.
  f.g.ChosenPlayOption = 0;
  f.g.AlleyOopCall = 1;
  f.g.ForceToPlayerCall = 1;
  f.C().CustomOpenerClicked(O::PickAndRoll, true);
  EXPECT_EQ(f.view.panel.heading, " Select a pick and roll partner for Last1 ");
  // Slot 1 handles the ball, slot 2 is set up for threes.
  EXPECT_EQ(f.view.panel.disable, (std::array<bool, 7>{false, true, true, false, false, false, true}));
  // Partner captions end at the name, with no rating.
  EXPECT_EQ(f.view.panel.captions[3], "SF  ***Outside  First3 Last3");
  // P'n'R sets its option at the opener, before a partner is picked, and clears any earlier lob or
  // force call.
  EXPECT_EQ(f.g.ChosenPlayOption, 6);
  EXPECT_EQ(f.g.AlleyOopCall, 0);
  EXPECT_EQ(f.g.ForceToPlayerCall, 0);

  // The next opener starts from six enabled buttons: the panel was hidden (which enables them)
  // before it was shown again.
  f.view.panelShown = true;
  int hides = 0;
  struct CountingView : ScreenView {
    int* hides;
    // Counts the call, then hands on to the base view so that the panel is still reset.
    void HideCustomPlayerPanel() override {
      ++*hides;
      ScreenView::HideCustomPlayerPanel();
    }
  } counting;
  counting.hides = &hides;
  // From here the controller draws on the counting view, so the checks read its panel and not the
  // fixture's.
  f.s.view = &counting;
  f.C().CustomOpenerClicked(O::Drive, true);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(counting.panel.disable, (std::array<bool, 7>{}));
}

TEST(CustomOpenerClicked, RefusalsLeaveEverythingAsItWas) {
  OpenerFixture f;
  // 1.0 s on the shot clock, which refuses every opener while a timeout is left.
  f.g.ShotClock = 10;
  f.C().CustomOpenerClicked(O::Three, true);
  EXPECT_EQ(f.prompts.told, std::vector<std::string>{"You don't have enough time to call a play! | You don't have enough time to call a play!"});
  EXPECT_FALSE(f.view.panelShown);
  EXPECT_EQ(f.C().state().PendingCustomPlay, "");

  OpenerFixture other;
  // With the other side local the click is dropped without a message, unlike the refusal for time.
  other.g.LocalSide = 2;
  other.C().CustomOpenerClicked(O::Drive, true);
  EXPECT_FALSE(other.view.panelShown);
  EXPECT_TRUE(other.prompts.told.empty());
}

TEST(CustomOpenerClicked, InsideAsksUnderFiveSecondsAndOffersTheLob) {
  // Tenths of a second on either side of the limit: 4.9 s asks, 5.0 s does not.
  for (const int clock : {49, 50}) {
    for (const bool yes : {true, false}) {
      OpenerFixture f;
      f.g.GameClock = static_cast<std::int16_t>(clock);
      f.prompts.answer = yes;
      f.C().CustomOpenerClicked(O::Inside, true);
      const bool asked = clock < 50;
      EXPECT_EQ(f.prompts.asked.size(), asked ? 1u : 0u);
      // A "no" keeps the panel closed; at 50 the scripted answer plays no part because nothing is
      // asked.
      EXPECT_EQ(f.view.panelShown, !asked || yes);
    }
  }
  OpenerFixture f;
  f.C().CustomOpenerClicked(O::Inside, true);
  EXPECT_EQ(f.view.panel.heading, " Select an inside shooter ");
  EXPECT_EQ(f.view.panel.captions[4], "PF  -INSIDE  First4 Last4 0");
  EXPECT_TRUE(f.view.panel.lobBoxShown);
  // This entry is set together with the lob box and stays 0 when no lob is offered.
  EXPECT_EQ(f.g.Play.PassOrigin[0], 1);

  struct Case {
    int position, slot, handlerKind;
    bool ball;
  };
  // Each row breaks one condition of the lob, starting from position 1, slot 1, shot kind 2 and
  // true: no position, no slot, a handler of shot kind 1, or a false second argument.
  const Case noLob[] = {{0, 1, 2, true}, {1, 0, 2, true}, {1, 1, 1, true}, {1, 1, 2, false}};
  for (const Case& c : noLob) {
    OpenerFixture h;
    h.g.Play.BallHandlerPosition = static_cast<std::uint8_t>(c.position);
    h.g.Play.BallHandlerSlot = static_cast<std::int16_t>(c.slot);
    h.Offense(1).ShotKinds = static_cast<std::int16_t>(c.handlerKind);
    h.C().CustomOpenerClicked(O::Inside, c.ball);
    EXPECT_FALSE(h.view.panel.lobBoxShown);
    EXPECT_EQ(h.g.Play.PassOrigin[0], 0);
  }
}

TEST(CustomOpenerClicked, ThePlayerButtonCallsThePendingPlay) {
  struct Case {
    O opener;
    int option;
  };
  // Option numbers don't follow the enum's order (Drive is 0 there but option 4 here), so a cast
  // can't replace the mapping. P'n'R is included although its opener disables button 6: the click
  // itself still accepts it.
  for (const Case& c : {Case{O::Inside, 1}, Case{O::Outside, 2}, Case{O::Three, 3}, Case{O::Drive, 4},
                        Case{O::GoTo, 5}, Case{O::PickAndRoll, 6}}) {
    OpenerFixture f;
    f.C().CustomOpenerClicked(c.opener, false);
    // Must come before the player click, which sets off the play and its random draws; a constant
    // 0.5 spares this test a script.
    f.rng.ThenAlways(0.5f);
    f.C().CustomPlayerClicked(6, false, true);  // the computer's choice is never forced
    EXPECT_EQ(f.g.ChosenPlayOption, c.option);
    EXPECT_EQ(f.g.ChosenPlayPlayer, 6);
    EXPECT_EQ(f.g.ForceToPlayerCall, 0);
    EXPECT_FALSE(f.view.panelShown);
  }
}

}  // namespace
}  // namespace zo::test
