// The play box of a human decision: the question, the commands and their captions in every
// state, the defense's call panel, the fast-break question and pop-up, and the play-calling
// grid's rows and call lists.
#include <gtest/gtest.h>

#include "PlayChoiceFixture.h"
#include "data/NumText.h"
#include "game/plays/DecisionPrompt.h"

namespace zo::test {
namespace {

using B = PlayButton;

// A human decision of the choice fixture: the visitors ("Reds", slot 1 "Adams" with the ball)
// against the home side ("Blues"). The possession set-up and the quick-pass reset are left out;
// the shooter choice keeps the ball handler.
struct PromptFixture : ChoiceFixture {
  // A stop at a human decision of side 1. Build overwrites its state and side; a test that changes
  // another field must do so before it builds.
  DriverStop stop{DriverExit::HumanDecision, 1, GameCode("OFFENSE")};
  PromptFixture() {
    s.services.SetOpenStatus = nullptr;
    s.services.SetQuickPassButton = nullptr;
    shooterPick = 1;
    s.settings.SettingsRecord.PlayCallHelpMode = 1;
    g.Side(1).NarrationTeamNames = "Reds";
    g.Side(2).NarrationTeamNames = "Blues";
    // The four colours differ, so a label painted for the wrong side fails the comparison.
    SideTeam(s, 1).AwayForeColor = 0x0000FF;
    SideTeam(s, 1).AwayBackColor = 0xFFFFFF;
    SideTeam(s, 2).AwayForeColor = 0xFF0000;
    SideTeam(s, 2).AwayBackColor = 0x00FF00;
    SideTeam(s, 1).TeamType = "P";
    PlayerRecord& adams = OffensePlayer(1);
    adams.FirstName = "Al";
    adams.LastName = "Adams";
    adams.ShortName = "Adams";
    // Above 10 on purpose: captions and panels cap it as "10+", while the offensive rebound
    // question prints the plain 12.
    adams.PassingRating = 12;
    adams.InsideRating = 4;
    adams.OutsideRating = 7;
    adams.DriveRating = 6;
    adams.ThreeRating = 5;
    adams.FastbreakRating = 8;
    adams.SeasonYear = 2020;
    g.Play.BallHandlerName = "Adams";
  }
  // Puts the state and the side into both the game and the stop, since the prompt is built from
  // the two together and they must agree. The session is kept between calls, so a second Build in
  // one test starts from whatever the first one changed.
  DecisionPrompt Build(const char* state, int prompted) {
    g.GameState = state;
    g.PromptedSide = static_cast<std::int16_t>(prompted);
    stop.state = g.GameState;
    stop.promptedSide = prompted;
    return BuildDecisionPrompt(s, stop, r);
  }
};

TEST(DecisionPrompt, QuestionAndCommandsOfEveryWaitingState) {
  struct Case {
    const char* state;
    int prompted;
    int inbound;
    const char* question;
    std::vector<B> enabled;
  };
  // The inbound flag alters the wording after a timeout ("To Inbound") but not at the start of a
  // quarter, where the question stays "When Ready". Some questions start with a blank and some do
  // not; the texts are compared exactly.
  const Case cases[] = {
      {"JUMPBALL-1", 1, 0, " Reds Press 'Continue' When Ready", {B::Continue}},
      {"JUMPBALL-2", 2, 0, " Blues Press 'Continue' When Ready", {B::Continue}},
      {"TIMEOUT-OFFENSE", 1, 1, "Reds Press 'Continue' To Inbound", {B::Continue}},
      {"DEADBALL-OFFENSE", 1, 0, " Reds Press 'Continue' When Ready", {B::Continue}},
      {"QUARTER-DEFENSE", 2, 1, " Blues Press 'Continue' When Ready", {B::Continue}},
      {"DEFENSE", 2, 0, "Blues Continue", {B::Continue}},
      {"FREETHROW-WAIT", 2, 0, " Blues Press Continue When Ready (Adams at the line)", {B::Continue}},
      {"FREETHROW-SHOOT", 1, 0, "Adams - Shoot Free Throw", {B::FreeThrow}},
  };
  for (const Case& c : cases) {
    PromptFixture f;
    f.g.Play.InboundsPlay = static_cast<std::int16_t>(c.inbound);
    const DecisionPrompt p = f.Build(c.state, c.prompted);
    // ASSERT leaves the whole test, so the remaining cases are not run when one prompt is missing.
    ASSERT_TRUE(p.shown) << c.state;
    EXPECT_EQ(p.playLabel.text, c.question) << c.state;
    // The player label is the same question with one more blank in front, even where the question
    // already starts with one.
    EXPECT_EQ(p.playerLabel, " " + std::string(c.question)) << c.state;
    EXPECT_EQ(p.enabled, c.enabled) << c.state;
    EXPECT_TRUE(p.strategyEnabled) << c.state;
    EXPECT_TRUE(p.playLabelVisible) << c.state;
    // The question in the prompted side's road colours.
    EXPECT_EQ(p.playLabel.foreColor, SideTeam(f.s, c.prompted).AwayForeColor) << c.state;
  }
}

TEST(DecisionPrompt, NothingUnlessAHumanDecides) {
  PromptFixture f;
  // State and side still describe a valid offense decision; just the reason differs, so it alone
  // must keep the box closed. BuildDecisionPrompt is called directly because Build would rewrite
  // the stop.
  f.stop.reason = DriverExit::GameOver;
  const DecisionPrompt p = BuildDecisionPrompt(f.s, f.stop, f.r);
  EXPECT_FALSE(p.shown);
  EXPECT_TRUE(p.enabled.empty());
}

TEST(DecisionPrompt, OffensiveReboundAsksWithRatingsAndThePlainPassFigure) {
  struct Case {
    int kind;
    const char* question;
    const char* shoot;
    bool drive;
  };
  // The kind picks the rating: 1 inside, 2 outside, 3 three-point. Kind 2 alone offers the drive,
  // and its outside figure is padded to two places, hence "( 7)".
  const Case cases[] = {
      {1, "Adams Shoot Inside (4) Or Pass (12)?", "Shoot (4)", false},
      {2, "Adams Shoot Outside( 7), Drive(6), Or Pass (12)?", "Shoot (7)", true},
      {3, "Adams Shoot Three (5) Or Pass (12)?", "Shoot (5)", false},
      // A rebound of no known kind asks the same without figures.
      {0, "Adams Shoot Or Pass?", "Shoot", false},
  };
  for (const Case& c : cases) {
    PromptFixture f;
    f.g.Play.OffensiveReboundKind = static_cast<std::int16_t>(c.kind);
    const DecisionPrompt p = f.Build("OFFREB", 1);
    EXPECT_EQ(p.playLabel.text, c.question) << c.kind;
    EXPECT_EQ(p.shootCaption, c.shoot) << c.kind;
    // The button caps the pass rating that the question shows in full: 12 becomes "10+".
    EXPECT_EQ(p.passCaption, "Pass (10+)") << c.kind;
    EXPECT_EQ(p.Enabled(B::Drive), c.drive) << c.kind;
    // A drive that is not offered has its caption put back to the bare word, so no old figure
    // stays on a disabled button.
    EXPECT_EQ(p.driveCaption, c.drive ? "Drive (6)" : "Drive") << c.kind;
    EXPECT_TRUE(p.Enabled(B::Shoot) && p.Enabled(B::Pass) && p.Enabled(B::Computer));
    EXPECT_FALSE(p.Enabled(B::Continue));
  }
}

TEST(DecisionPrompt, FastBreakNamesItsRunnersAndPlacesThePopUp) {
  PromptFixture f;
  // The "3-2" comes from these two counts, the names from the runner flags. With flags 1 and 3
  // set, two names appear although there are three attackers.
  f.g.Play.FastbreakAttackers = 3;
  f.g.Play.FastbreakDefenders = 2;
  f.g.Play.FastbreakRunners[1] = 1;
  f.g.Play.FastbreakRunners[3] = 1;
  f.OffensePlayer(3).ShortName = "Cole";
  f.OffensePlayer(3).FastbreakRating = 5;
  DecisionPrompt p = f.Build("FASTBREAK", 1);
  EXPECT_EQ(p.playLabel.text, "3-2  Fastbreak (Adams-8, Cole-5)?");
  EXPECT_EQ(p.enabled, (std::vector<B>{B::Fastbreak, B::Pass, B::Computer}));
  // The optional pop-up must be there before its text is read.
  ASSERT_TRUE(p.fastbreakPopup);
  EXPECT_EQ(p.fastbreakPopup->text, "  FASTBREAK?  ");
  EXPECT_EQ(p.popupSide, 1);

  // Hiding the real statistics takes the ratings out of the question; the runners' names stay.
  f.s.league.RulesRecord.HideRealStats = 1;
  p = f.Build("FASTBREAK", 1);
  EXPECT_EQ(p.playLabel.text, "3-2  Fastbreak (Adams, Cole)?");

  // Left of centre for the visitors (0.32 of the width less the label), right for the home side.
  EXPECT_EQ(FastbreakPopupPlace(1, 1000, 600, 100, 40), std::make_pair(220, 280));
  // For the home side the label's left edge stands at 0.68 of the width, 680, and its own width is
  // not taken off; for the visitors it is 320 - 100 = 220. Both are centred vertically: (600 - 40)
  // / 2 = 280.
  EXPECT_EQ(FastbreakPopupPlace(2, 1000, 600, 100, 40), std::make_pair(680, 280));
}

TEST(DecisionPrompt, DefenseCallPanelShowsTheBallHandlerAndTheDefensesChoices) {
  PromptFixture f;
  // Shot kind 2 is outside, so the panel reads the outside coverage and the text says "outside".
  // Coverage codes start at 1 and the list at 0, so code 4 selects entry 3.
  f.g.Player(1, 1).ShotKinds = 2;
  f.g.Player(1, 1).OutsideCoverages = 4;
  f.g.Side(2).QuickFoulChoices = 2;
  f.g.Side(2).StealFoulFlags = 1;
  f.g.Side(2).HelpDefenses = 3;
  // With no poor shooter named, the fourth item shows an empty name and the rate 1.000.
  f.g.PoorShooterSlot = 0;
  DecisionPrompt p = f.Build("DEFENSE-CALL", 2);
  ASSERT_TRUE(p.defenseCall);
  // A reference into p: it is valid until p is assigned again further down and must not be used
  // after that.
  const DefenseCallPanel& d = *p.defenseCall;
  EXPECT_EQ(d.quickFoulItems, (std::array<std::string, 4>{"None", "Any Shooter", "Poor Shooter", " 1.000"}));
  EXPECT_EQ(d.quickFoulSelection, 2);
  EXPECT_TRUE(d.stealFoulChecked);
  EXPECT_FALSE(d.timeoutChecked);
  EXPECT_EQ(d.callLabel.text, "Blues select defense and click Ok");
  EXPECT_EQ(d.shooterLabel.text, " Adams has the ball outside ");
  EXPECT_EQ(d.shooterLabel.foreColor, SideTeam(f.s, 1).AwayForeColor);
  EXPECT_EQ(d.ratingLabel, "Outside-7 Drive-6 Pass-10+");
  EXPECT_EQ(d.defenseSelection, 3);  // Tight
  EXPECT_EQ(d.helpSelection, 3);
  EXPECT_TRUE(d.okGreen);
  // While the defense picks its call the ordinary play box is out of use: no strategy button, no
  // question, no commands.
  EXPECT_FALSE(p.strategyEnabled);
  EXPECT_FALSE(p.playLabelVisible);
  EXPECT_TRUE(p.enabled.empty());

  // The named poor shooter with his rate.
  f.g.PoorShooterSlot = 4;
  f.OffensePlayer(4).LastName = "Dunn";
  // 20 of 30 is .667, printed without the leading zero.
  f.OffensePlayer(4).Stats[0].FreeThrowsMade = 20;
  f.OffensePlayer(4).Stats[0].FreeThrowsAttempted = 30;
  EXPECT_EQ(f.Build("DEFENSE-CALL", 2).defenseCall->quickFoulItems[3], "Dunn .667");

  // Hidden real statistics leave the ratings out; the other program's coach turns Ok red.
  f.s.league.RulesRecord.HideRealStats = 1;
  // Side 2 is prompted but side 1 is local, so this copy just waits for the other coach: neither
  // Ok nor the mark is green.
  f.g.LocalSide = 1;
  p = f.Build("DEFENSE-CALL", 2);
  EXPECT_EQ(p.defenseCall->ratingLabel, "");
  EXPECT_FALSE(p.defenseCall->okGreen);
  EXPECT_FALSE(p.markGreen);
}

TEST(DecisionPrompt, DefenseCallCoverageSelection) {
  struct Case {
    int coverage;
    int doubled;
    int selection;
  };
  // Codes 1..4 are the list's first four; Deny is not listed (Normal); Foul is item 4; a double
  // team wins whatever the coverage; an unknown code selects Normal.
  const Case cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 0, 2}, {4, 0, 3}, {5, 0, 2}, {6, 0, 4}, {5, 1, 5}, {1, 1, 5}, {0, 0, 2}};
  for (const Case& c : cases) {
    PromptFixture f;
    GamePlayer& gp = f.g.Player(1, 1);
    // Shot kind 1 makes the panel read the inside pair of fields. With another kind the two values
    // set below would not be looked at.
    gp.ShotKinds = 1;
    gp.InsideCoverages = static_cast<std::int16_t>(c.coverage);
    gp.InsideDoubleTeams = static_cast<std::int16_t>(c.doubled);
    EXPECT_EQ(f.Build("DEFENSE-CALL", 2).defenseCall->defenseSelection, c.selection) << c.coverage << "/" << c.doubled;
  }
}

TEST(DecisionPrompt, DefenseCallOnAThreePointShooter) {
  struct Case {
    const char* teamType;
    int season;
    const char* rating;
  };
  // A pro player of 1978 or earlier without a three rating shows his outside rating.
  const Case cases[] = {{"P", 1978, "Three-7 Pass-10+"}, {"P", 1980, "Three-0 Pass-10+"}, {"C", 1978, "Three-0 Pass-10+"}};
  for (const Case& c : cases) {
    // The three-point rating is 0 in each case, so a 7 in the label can come from nowhere but the
    // outside rating of 7. Season and team type must both fit: the 1980 pro and the 1978 college
    // player keep their 0. A three-point shooter's line has no drive figure.
    PromptFixture f;
    f.g.Player(1, 1).ShotKinds = 3;
    f.OffensePlayer(1).ThreeRating = 0;
    f.OffensePlayer(1).SeasonYear = static_cast<std::int16_t>(c.season);
    SideTeam(f.s, 1).TeamType = c.teamType;
    const DecisionPrompt p = f.Build("DEFENSE-CALL", 2);
    EXPECT_EQ(p.defenseCall->ratingLabel, c.rating) << c.season;
    EXPECT_EQ(p.defenseCall->shooterLabel.text, " Adams beyond the arc ");
  }
}

TEST(DecisionPrompt, OffenseOffersAShotOnceTheShotClockHasRun) {
  struct Case {
    int shotClockSeconds;
    int shotClock;
    int afterTimeout;
    int quickPass;
    int keepsBall;
    bool shot;
  };
  // The clock runs in tenths: 24 seconds are 240, and a shot is offered below 225, once more than
  // 1.5 seconds are gone. A quick pass offers it even on a full clock. A timeout withholds it even
  // at 200 or without a shot clock, and an offense that kept the ball withholds it despite the
  // quick pass.
  const Case cases[] = {
      {24, 240, 0, 0, 0, false},  // full clock
      {24, 225, 0, 0, 0, false},  // 1.5 seconds not yet gone
      {24, 224, 0, 0, 0, true},   // 22.4 seconds
      {24, 240, 0, 1, 0, true},   // a quick pass was just made
      {24, 200, 1, 0, 0, false},  // right after a timeout
      {0, 0, 0, 0, 0, true},      // no shot clock
      {0, 0, 1, 0, 0, false},
      {0, 0, 0, 1, 1, false},     // the offense kept the ball
  };
  for (const Case& c : cases) {
    PromptFixture f;
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    f.g.Play.AfterTimeout = static_cast<std::int16_t>(c.afterTimeout);
    f.g.QuickPassMade = static_cast<std::int16_t>(c.quickPass);
    f.g.Play.OffenseKeepsBall = static_cast<std::int16_t>(c.keepsBall);
    f.g.Play.BallHandlerSlot = 1;
    f.g.Play.BallHandlerPosition = 1;
    // An outside shooter, so the drive is offered together with the shot; with an inside shooter
    // the two would differ.
    f.g.Player(1, 1).ShotKinds = 2;
    const DecisionPrompt p = f.Build("OFFENSE", 1);
    const std::string label = std::to_string(c.shotClock) + "/" + std::to_string(c.shotClockSeconds);
    EXPECT_EQ(p.Enabled(B::Shoot), c.shot) << label;
    EXPECT_EQ(p.Enabled(B::Drive), c.shot) << label;
    // Passing, the computer's choice and the player list do not depend on the clock, so they are
    // checked for both outcomes.
    EXPECT_TRUE(p.Enabled(B::Pass) && p.Enabled(B::Computer) && p.playerChoiceListEnabled) << label;
    EXPECT_FALSE(p.playLabelVisible) << label;
    ASSERT_TRUE(p.grid) << label;
    // With a shot on offer the question names the ball handler and the buttons carry his ratings.
    // Without one the offense is asked for a play, the captions lose their figures and the ball is
    // hidden.
    if (c.shot) {
      EXPECT_EQ(p.playLabel.text, " Al Adams With The Ball Outside ") << label;
      EXPECT_EQ(p.shootCaption, "Shoot (7)") << label;
      EXPECT_FALSE(p.ballHidden) << label;
    } else {
      // The ball goes to court position 1.
      EXPECT_EQ(p.playLabel.text, "Reds Select A Play") << label;
      EXPECT_EQ(p.shootCaption, "Shoot") << label;
      EXPECT_EQ(p.driveCaption, "Drive") << label;
      EXPECT_TRUE(p.ballHidden) << label;
      EXPECT_EQ(f.g.Play.BallHandlerPosition, 1) << label;
      EXPECT_EQ(f.g.Play.BallHandlerSlot, OnCourt(f.s, 1, 1)) << label;
    }
  }
}

TEST(DecisionPrompt, AnInsideBallHandlerIsNotOfferedTheDrive) {
  PromptFixture f;
  // 200 is under the 225 limit, so the shot itself is available and the missing drive is due to
  // the inside shot kind.
  f.g.ShotClock = 200;
  f.g.Player(1, 1).ShotKinds = 1;
  const DecisionPrompt p = f.Build("OFFENSE", 1);
  EXPECT_TRUE(p.Enabled(B::Shoot));
  EXPECT_FALSE(p.Enabled(B::Drive));
  EXPECT_EQ(p.playLabel.text, " Al Adams With The Ball Inside ");
}

TEST(DecisionPrompt, InboundAndFrontcourtStepsOfferOnlyContinue) {
  for (const bool moveUp : {false, true}) {
    PromptFixture f;
    // With this clock the offense would normally be offered a shot. That the sole command is
    // Continue must therefore come from the flag set next.
    f.g.ShotClock = 200;
    // One flag is set per pass, so each of the two steps is shown to be enough by itself and to
    // bring its own wording.
    if (moveUp) f.g.MoveUpFlags[1] = 1;
    else f.g.Play.InboundsPlay = 1;
    const DecisionPrompt p = f.Build("OFFENSE", 1);
    EXPECT_EQ(p.enabled, std::vector<B>{B::Continue});
    EXPECT_TRUE(p.playLabelVisible);
    EXPECT_FALSE(p.offenseFrameShown);
    EXPECT_EQ(p.playLabel.text, moveUp ? "Reds Press 'Continue' To Frontcourt" : "Reds Press 'Continue' To Inbound");
  }
}

TEST(DecisionPrompt, ShooterCardOpensForTheLocalShooter) {
  PromptFixture f;
  f.s.settings.SettingsRecord.ShooterCard = 1;
  // The free throw shooter is given by slot, with the court position left at 0; the card must
  // still open on position 3.
  f.g.Play.BallHandlerSlot = 3;
  f.g.Play.BallHandlerPosition = 0;
  DecisionPrompt p = f.Build("FREETHROW-SHOOT", 1);
  EXPECT_TRUE(p.shooterCard);
  EXPECT_EQ(p.shooterCardPosition, 3);
  EXPECT_EQ(p.shooterCardSide, 1);
  // Not while the other program's coach shoots.
  f.g.LocalSide = 2;
  EXPECT_FALSE(f.Build("FREETHROW-SHOOT", 1).shooterCard);
  // Back to no local side, so the last check depends on the setting alone.
  f.g.LocalSide = 0;
  f.s.settings.SettingsRecord.ShooterCard = 0;
  EXPECT_FALSE(f.Build("FREETHROW-SHOOT", 1).shooterCard);
}

// ---- the play-calling grid ----

struct GridFixture : PromptFixture {
  // Adds what the grid's rows need: a shot clock already past the start, an outside shooter in
  // slot 1, open marks for the five positions and a named defender.
  GridFixture() {
    g.ShotClock = 200;  // under way
    g.Play.BallHandlerSlot = 1;
    g.Player(1, 1).ShotKinds = 2;
    // Entry 0 is unused; entries 1 to 5 belong to rows 0 to 4. A level prints as that many stars
    // and 0 as a dash, so row 3 reads "***" and row 4 "-". Row 0 has level 2, but the ball mark
    // "B" takes the place of its stars.
    g.Play.OpenLevels = {0, 2, 0, 1, 3, 0};
    PlayerRecord& zed = SidePlayer(s, 2, 1);
    zed.ShortName = "Zed";
    // Over 10 so that the cap shows: the defender's pair reads "10/5", outside first, then inside.
    zed.DefenseOutsideRating = 12;
    zed.DefenseInsideRating = 5;
  }
};

TEST(OffensePlayGrid, RowsInCoverageMode) {
  GridFixture f;
  f.g.Player(1, 1).OutsideCoverages = 4;
  OffensePlayGrid grid = BuildOffensePlayGrid(f.s, f.r);
  ASSERT_TRUE(grid.built);
  // The ball handler is marked once the shot clock has run; the defender's rating is capped.
  EXPECT_EQ(grid.rows[0], "1 PG Adams           Out   B     7/6  Tight - Zed 10/5");
  EXPECT_EQ(grid.ballRow, 0);
  EXPECT_TRUE(grid.ballShown);
  EXPECT_EQ(grid.passCaption, "Pass (10+)");
  EXPECT_EQ(grid.shootCaption, "Shoot (7)");
  EXPECT_TRUE(grid.driveEnabled);

  // Doubled on his shot kind: "2X!"; a switched matchup overrules every other note.
  f.g.Player(1, 1).OutsideDoubleTeams = 1;
  // The grid is a snapshot of texts, so it has to be built again after each change to the game.
  grid = BuildOffensePlayGrid(f.s, f.r);
  EXPECT_NE(grid.rows[0].find("B     7/6  2X!  "), std::string::npos) << grid.rows[0];
  // The first two matchups are exchanged, which marks both rows as switched and puts Zed in row 1.
  // The double team is still set, so row 0 also shows that "Switch" wins over "2X!".
  f.g.Side(2).CurrentMatchups[1] = 2;
  f.g.Side(2).CurrentMatchups[2] = 1;
  grid = BuildOffensePlayGrid(f.s, f.r);
  EXPECT_NE(grid.rows[0].find("  7/6  Switch - "), std::string::npos) << grid.rows[0];
  // The open marks of the other rows.
  EXPECT_EQ(grid.rows[1], "2  G " + FixedText(f.OffensePlayer(2).ShortName, 15) + " Three -     " +
                              std::to_string(f.OffensePlayer(2).ThreeRating) + "/" +
                              std::to_string(f.OffensePlayer(2).DriveRating) + "  Switch - Zed 10/5");
  // The open marks; an inside shooter's rating stands between blanks.
  EXPECT_NE(grid.rows[2].find("Out   *     "), std::string::npos) << grid.rows[2];
  EXPECT_NE(grid.rows[3].find("In    ***    " + std::to_string(f.OffensePlayer(4).InsideRating) + "   "),
            std::string::npos)
      << grid.rows[3];
  // Level 0 in the last position gives a dash, and no stars.
  EXPECT_NE(grid.rows[4].find("In    -      "), std::string::npos) << grid.rows[4];
}

TEST(OffensePlayGrid, TheHeadingNamesTheColumnsOfItsHelpMode) {
  // Coverage (1, the value a settings file without one gets): the rows name the defenders.
  GridFixture f;
  OffensePlayGrid grid = BuildOffensePlayGrid(f.s, f.r);
  // The 21 blanks are the width of a row before its location: number, blank, two-place position,
  // blank, the name in 15 places, blank. If the row format changes, the heading must change with
  // it.
  EXPECT_EQ(grid.heading, std::string(21, ' ') + "Location   Rate  Defense");
  EXPECT_EQ(grid.heading.find("Location"), grid.rows[0].find("Out"));
  EXPECT_NE(grid.rows[0].find("Zed"), std::string::npos);
  // A stored 0 is the coverage mode too: the rows keep their columns under the heading.
  f.s.settings.SettingsRecord.PlayCallHelpMode = 0;
  const OffensePlayGrid zero = BuildOffensePlayGrid(f.s, f.r);
  EXPECT_EQ(zero.heading, grid.heading);
  EXPECT_EQ(zero.rows, grid.rows);
  // Percentages: the rows give the estimated outcome rates, and no defender.
  f.s.settings.SettingsRecord.PlayCallHelpMode = 2;
  // A constant random number makes the trial plays repeatable. The test looks at the layout and
  // not at the estimated rates.
  f.rng.ThenAlways(0.5f);  // the estimates' trial plays
  grid = BuildOffensePlayGrid(f.s, f.r);
  EXPECT_EQ(grid.heading, std::string(21, ' ') + "Location   Rate  Shot  FG%  To   F");
  EXPECT_EQ(grid.rows[0].find("Zed"), std::string::npos) << grid.rows[0];
  EXPECT_EQ(grid.heading.find("Location"), grid.rows[0].find("Out"));
}

TEST(OffensePlayGrid, FullShotClockMarksNobodyAndHiddenStatsShowNoRatings) {
  GridFixture f;
  // 240 is the full 24 seconds. Nobody has the ball yet, so row 0 shows its open mark "**" where
  // "B" would stand.
  f.g.ShotClock = 240;
  f.s.league.RulesRecord.HideRealStats = 1;
  const OffensePlayGrid grid = BuildOffensePlayGrid(f.s, f.r);
  for (const std::string& row : grid.rows) EXPECT_EQ(row.find("B  "), std::string::npos) << row;
  EXPECT_EQ(grid.ballRow, -1);
  EXPECT_EQ(grid.passCaption, "Pass");
  // With hidden statistics both rating pairs are gone, but the defender's name stays.
  EXPECT_EQ(grid.rows[0], "1 PG Adams           Out   **         Zed ");
}

TEST(OffensePlayGrid, ThreeFigureOfAnOldProPlayer) {
  // The fixture makes side 1 a pro team, which the fallback needs. 1978 is the last season that
  // shows the outside rating, 7; from 1979 the stored 0 is shown.
  GridFixture f;
  f.g.Player(1, 1).ShotKinds = 3;
  f.OffensePlayer(1).ThreeRating = 0;
  f.OffensePlayer(1).SeasonYear = 1978;
  EXPECT_NE(BuildOffensePlayGrid(f.s, f.r).rows[0].find("Three B     7/6"), std::string::npos);
  f.OffensePlayer(1).SeasonYear = 1979;
  EXPECT_NE(BuildOffensePlayGrid(f.s, f.r).rows[0].find("Three B     0/6"), std::string::npos);
}

// Reduces list items to their texts so that a whole list can be compared at once; anything else an
// item holds is not checked.
std::vector<std::string> Texts(const std::vector<ListItem>& items) {
  std::vector<std::string> out;
  for (const ListItem& item : items) out.push_back(item.text);
  return out;
}

TEST(OffensePlayGrid, CallListsByTheRulesAndTheClock) {
  {  // Early in a game with the three-point shot.
    GridFixture f;
    f.s.league.RulesRecord.ThreePointShot = 1;
    const OffensePlayGrid grid = BuildOffensePlayGrid(f.s, f.r);
    EXPECT_EQ(Texts(grid.playItems), (std::vector<std::string>{"Computer", "Inside", "Outside", "Three", "Drive", "Create"}));
    EXPECT_EQ(Texts(grid.paceItems), (std::vector<std::string>{"Very Slow", "Slow", "Normal", "Fast", "Very Fast"}));
    EXPECT_TRUE(grid.customThreeEnabled);
    EXPECT_FALSE(grid.force3Enabled);
    EXPECT_FALSE(grid.holdBallEnabled);
    // One general entry comes before the five players on court, so the player in position 1 is
    // item 1.
    EXPECT_EQ(grid.playerItems.size(), 6u);
    EXPECT_EQ(grid.playerItems[1].text, "PG Adams");
  }
  {  // No three-point shot: "Drive" is the fourth call.
    GridFixture f;
    f.s.league.RulesRecord.ThreePointShot = 0;
    // The fourth period is set so that the missing rule, and not an early clock, is what keeps
    // Force Three off.
    f.g.Period = 4;
    f.g.GameClock = 1000;
    const OffensePlayGrid grid = BuildOffensePlayGrid(f.s, f.r);
    EXPECT_EQ(grid.playItems[3].text, "Drive");
    EXPECT_FALSE(grid.customThreeEnabled);
    EXPECT_FALSE(grid.force3Enabled);
  }
  {  // Late, 2:00 left, the shot clock covering the period.
    GridFixture f;
    f.s.league.RulesRecord.ThreePointShot = 1;
    f.g.Period = 4;
    // In tenths, 15.0 seconds remain against 20.0 on the shot clock, so the period ends first.
    // That adds Force Three, Hold Ball and the last-shot box, and brings the pace list to seven
    // entries.
    f.g.GameClock = 150;
    f.g.ShotClock = 200;
    // The pace is a zero-based index: 6 is the last of the seven entries offered here.
    f.g.Side(1).OffensePaces = 6;
    const OffensePlayGrid grid = BuildOffensePlayGrid(f.s, f.r);
    EXPECT_EQ(Texts(grid.playItems), (std::vector<std::string>{"Computer", "Inside", "Outside", "Three", "Drive", "Create",
                                                               "Force Three", "Hold Ball"}));
    EXPECT_EQ(grid.paceItems.size(), 7u);
    EXPECT_EQ(grid.paceSelection, 6);
    EXPECT_TRUE(grid.force3Enabled && grid.holdBallEnabled && grid.lastShotEnabled);
  }
  {  // A stored "Quick Shot" the list does not offer: no selection.
    GridFixture f;
    // The normal list has five entries, 0 to 4, so 5 points past it. The grid shows no selection,
    // and the stored pace must survive, so that building the grid does not change the coach's
    // setting.
    f.g.Side(1).OffensePaces = 5;
    EXPECT_EQ(BuildOffensePlayGrid(f.s, f.r).paceSelection, -1);
    EXPECT_EQ(f.g.Side(1).OffensePaces, 5);
  }
  {  // Without a shot clock the last-shot box opens under 30 seconds.
    GridFixture f;
    f.s.league.RulesRecord.ShotClockSeconds = 0;
    // 29.9 seconds opens the box and exactly 30.0 does not.
    f.g.GameClock = 299;
    EXPECT_TRUE(BuildOffensePlayGrid(f.s, f.r).lastShotEnabled);
    f.g.GameClock = 300;
    EXPECT_FALSE(BuildOffensePlayGrid(f.s, f.r).lastShotEnabled);
  }
}

TEST(OffensePlayGrid, PicksTheBallHandlerUnlessAQuickPassBroughtIt) {
  GridFixture f;
  f.shooterPick = 3;
  f.g.Play.BallHandlerPosition = 1;
  // The returned grid is ignored: what matters here is the change to the game. The build takes the
  // fixture's pick, slot 3, as ball handler and clears his court position.
  BuildOffensePlayGrid(f.s, f.r);
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 3);
  EXPECT_EQ(f.g.Play.BallHandlerPosition, 0);
  // Cleared so that the check below sees the second build alone.
  f.log.clear();
  f.g.QuickPassMade = 1;
  // A position other than 0 shows that the quick pass leaves the ball handler as he is; a new
  // choice would have reset it, as above.
  f.g.Play.BallHandlerPosition = 2;
  BuildOffensePlayGrid(f.s, f.r);
  EXPECT_FALSE(f.Logged("FindShooter"));
  EXPECT_EQ(f.g.Play.BallHandlerPosition, 2);
}

TEST(OffensePlayGrid, NothingInTheFastModes) {
  GridFixture f;
  // The grid must give up before it chooses a shooter, because that choice would change the ball
  // handler in a game that shows no grid.
  f.g.QuickPlayMode = 1;
  EXPECT_FALSE(BuildOffensePlayGrid(f.s, f.r).built);
  EXPECT_FALSE(f.Logged("FindShooter"));
}

}  // namespace
}  // namespace zo::test

namespace zo::test {
namespace {

// In an internet game each copy's screen keeps the panels and the bench of its own coach's
// side (`LocalSide`) and drops the other side's; outside one, nothing is dropped.
TEST(KeepLocalSidesPanels, EachCopyKeepsItsOwnCoachsPanelsOnly) {
  struct Case {
    const char* name;
    bool host, client;
    int local, offense, prompted;
    bool offenseKept, defenseKept, benchKept;
  };
  // In an internet game with a local side, the offense panel stays where that side has the ball,
  // the defense panel where it defends, and the bench where it is the prompted side. Without an
  // internet flag, or with local side 0, all three stay.
  const Case cases[] = {
      {"the host's own side has the ball", true, false, 2, 2, 2, true, false, true},
      {"the host's opponent has the ball", true, false, 2, 1, 1, false, true, false},
      {"the client's opponent has the ball", false, true, 1, 2, 2, false, true, false},
      {"the client's own side has the ball", false, true, 1, 1, 1, true, false, true},
      {"no internet game keeps everything", false, false, 2, 1, 1, true, true, true},
      {"an internet flag without a local side keeps everything", true, false, 0, 1, 1, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    Game& g = s.game;
    g.InternetHost = c.host;
    g.InternetClient = c.client;
    g.LocalSide = static_cast<decltype(g.LocalSide)>(c.local);
    g.OffenseSide = static_cast<decltype(g.OffenseSide)>(c.offense);
    // Sides are numbered 1 and 2, so 3 - offense is the other one.
    g.DefenseSide = static_cast<decltype(g.DefenseSide)>(3 - c.offense);
    g.PromptedSide = static_cast<decltype(g.PromptedSide)>(c.prompted);
    DriverStop stop{DriverExit::HumanDecision, c.prompted, GameCode("OFFENSE")};
    // Both panels and both bench flags are switched on beforehand, so a false result can only mean
    // that the call dropped them.
    stop.benchOffered = true;
    stop.benchScreenDue = true;
    DecisionPrompt p;
    p.offenseFrameShown = true;
    p.defenseCall.emplace();
    // Works in place on both arguments: the bench flags belong to the stop and the panels to the
    // prompt, so a caller has to go on with these same objects.
    KeepLocalSidesPanels(s, stop, p);
    EXPECT_EQ(p.offenseFrameShown, c.offenseKept);
    EXPECT_EQ(p.defenseCall.has_value(), c.defenseKept);
    EXPECT_EQ(stop.benchOffered, c.benchKept);
    EXPECT_EQ(stop.benchScreenDue, c.benchKept);
  }
}

}  // namespace
}  // namespace zo::test
