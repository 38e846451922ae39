// PLAYBOX: the host's decision point as bytes, its checks, and the client's play box made
// from it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/NumText.h"
#include "net/GameStart.h"
#include "net/PlayBox.h"
#include "net/Records.h"
#include "session/Session.h"
#include "support/TestGame.h"

namespace zo::net {
namespace {

// Follows one decision of the host through its message and into the client's game. HostAtOffense
// prepares a game, a driver stop and a prompt; HostPlayBoxFrame makes of them a 20-byte name and a
// 1500-byte payload, whose bytes the small readers pick out by offset. On the other side
// ClientCopy hands a payload to ReceivePlayBox, which writes the values into the client's session
// and returns the prompt to show. The later tests change single values of the host before the
// exchange, or of the record itself, and look at the result on the client. Clocks are in tenths of
// a second throughout.
const FrameKind& Kind() { return *FindFrameKind("PLAYBOX"); }
// The cast to unsigned char comes first because char may be signed: a flag byte of 255 would
// otherwise read as -1.
int U8(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
// Low byte first. The cast to 16 bits brings the sign back: the bytes FF FF give 65535 as an int
// and -1 after the cast, which is how a list without selection travels.
int I16(const std::string& b, std::size_t at) { return static_cast<std::int16_t>(U8(b, at) | (U8(b, at + 1) << 8)); }
// The bytes are joined as unsigned numbers, since shifting a byte of 128 or more left by 24 places
// does not fit a signed int.
std::int32_t I32(const std::string& b, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(U8(b, at)) | (static_cast<std::uint32_t>(U8(b, at + 1)) << 8) |
                                   (static_cast<std::uint32_t>(U8(b, at + 2)) << 16) |
                                   (static_cast<std::uint32_t>(U8(b, at + 3)) << 24));
}

// The host at an offense decision of the visitor (side 1, the client's side), 3:00 left in
// the fourth period, slot 4 with the ball at position 4.
struct HostAtOffense {
  // The order of these members matters: they are initialised as declared, so the session must
  // exist before the references s and g are bound to it. The teams 3 and 5 are also the rows of
  // the team table filled below.
  std::unique_ptr<Session> owned = test::MakeTestGame({.visitorTeam = 3, .homeTeam = 5});
  Session& s = *owned;
  Game& g = s.game;
  DriverStop stop;
  DecisionPrompt prompt;

  HostAtOffense() {
    s.league.RulesRecord.PeriodsPerGame = 4;
    s.league.RulesRecord.HumanComputerMatchups = 1;
    g.InternetHost = true;
    ChooseOpponentSide(s, 1);
    g.GameState = "OFFENSE";
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.PromptedSide = 1;
    g.Period = 4;
    // 3:00 is 180 seconds, so 1800 tenths; the shot clock's 180 tenths are 18 seconds.
    g.GameClock = 1800;
    g.ShotClock = 180;
    g.Play.BallHandlerSlot = 4;
    g.Play.AfterTimeout = 1;
    g.Play.OffensiveReboundKind = 2;
    g.Play.FastbreakAttackers = 3;
    // The first and the last slot are set, so that a shift by one or a run that is too short shows
    // in the bytes: slot 1 lands at 944 and slot 30 at 973.
    g.Play.FastbreakRunners[1] = 1;
    g.Play.FastbreakRunners[30] = 1;
    g.Play.FastbreakBackDefenders[2] = 1;
    g.Play.InbounderPosition = 3;      // receives the inbound
    g.Play.InboundPasserPosition = 2;  // throws it in
    g.Play.OffenseKeepsBall = 0;
    g.Play.PassOrigin[0] = 5;
    // Entry 0 is a placeholder, as the positions count from 1. The five values after it are the
    // ones that travel.
    g.Play.OpenLevels = {0, 1, 2, 3, 0, 1};
    g.PossessionArrow = 2;
    g.InboundSpot = 4;
    g.MoveUpFlags[0] = 1;
    g.QuickPassMade = 0;
    g.OffenseCellColumns = {0, 6, 1, 2, 3, 4};
    g.OffenseCellRows = {0, 5, 0, 1, 2, 3};
    g.Side(1).JumpBallPlayers = 5;
    g.Side(2).JumpBallPlayers = 15;
    g.Side(2).TwoMinuteFoulFlags = 1;
    g.Side(1).CurrentMatchups = {0, 2, 1, 3, 4, 5};
    const int kinds[] = {0, 2, 3, 2, 1, 1};
    // The hundreds of a spot agree with the kind of shot at the same position: kind 2 with 205,
    // kind 3 with 301, kind 1 with 101.
    const int spots[] = {0, 205, 301, 208, 101, 104};
    for (int p = 1; p <= 5; ++p) {
      g.Player(1, p).ShotKinds = static_cast<std::int16_t>(kinds[p]);
      g.Player(1, p).ShotSpots = static_cast<std::int16_t>(spots[p]);
    }
    TeamRecord& visitor = s.league.TeamTable[3];
    TeamRecord& home = s.league.TeamTable[5];
    // The eight colours all differ, so two fields that changed places, or the two teams mixed up,
    // cannot pass unnoticed.
    visitor.BackColor = 0x0000FF;
    home.BackColor = 0x00FF00;
    visitor.ForeColor = 0x111111;
    home.ForeColor = 0x222222;
    visitor.AwayBackColor = 0x333333;
    home.AwayBackColor = 0x444444;
    visitor.AwayForeColor = 0x555555;
    home.AwayForeColor = 0x666666;
    visitor.City = "Harbor City";
    home.City = "Elm";

    stop.reason = DriverExit::HumanDecision;
    stop.promptedSide = 1;
    stop.state = "OFFENSE";
    prompt.shown = true;
    prompt.promptedSide = 1;
    // Longer than its field on purpose: 120 characters for 100 places. The player label below has
    // 6 + 70 = 76 characters for 60.
    prompt.playLabel.text = std::string(120, 'L');
    prompt.playerLabel = "Ball: " + std::string(70, 'p');
    prompt.enabled = {PlayButton::Shoot, PlayButton::Pass, PlayButton::Computer};
    // Without the outer blanks this is ten characters, just the width of the caption's field. If
    // it were cut before it was trimmed, the end of the caption would be lost.
    prompt.shootCaption = "  Shoot (12)  ";
    prompt.passCaption = "Pass (10+)";
    prompt.driveCaption = "Drive (7)";
    prompt.strategyEnabled = true;
    prompt.offenseFrameShown = true;
    OffensePlayGrid grid;
    grid.built = true;
    for (int k = 0; k < 5; ++k) grid.rows[static_cast<std::size_t>(k)] = "row " + std::to_string(k + 1);
    // Replaces the text the loop gave the fifth row, so one grid holds both short rows to be
    // padded and a row of 75 characters to be cut.
    grid.rows[4] = std::string(75, 'r');
    prompt.grid = grid;
  }
};

// The offsets are written out as numbers instead of being taken from the record, so a field that
// is added, moved or resized makes this test fail even when both programs would still agree with
// each other.
TEST(PlayBox, TheByteImageHoldsEachFieldAtItsOffset) {
  HostAtOffense h;
  const std::string frame = HostPlayBoxFrame(h.s, h.stop, h.prompt);
  // 20 bytes of name and 1500 of payload. The record fills 1065 of these and the last 435 are
  // zero.
  ASSERT_EQ(frame.size(), 1520u);
  EXPECT_EQ(frame.substr(0, 20), "PLAYBOX             ");
  const std::string b = frame.substr(20);
  EXPECT_EQ(RecordBytes<PlayBoxRecord>(), 1065u);
  EXPECT_EQ(b.substr(0, 20), "OFFENSE             ");
  EXPECT_EQ(U8(b, 20), 1);
  // Flags: Shoot, Free Throw, Fastbreak, Pass, Continue, Drive, Strategy; CPU, the frames.
  const int flags[] = {255, 0, 0, 255, 0, 0, 255};
  // A flag that is on travels as 255 and one that is off as 0; the reading side takes other
  // non-zero values as on too.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(U8(b, 21 + static_cast<std::size_t>(i)), flags[i]) << i;
  EXPECT_EQ(U8(b, 28), 0);
  EXPECT_EQ(U8(b, 29), 0);
  EXPECT_EQ(U8(b, 30), 255);
  EXPECT_EQ(U8(b, 31), 255);
  EXPECT_EQ(U8(b, 32), 0);
  // Grid lines are 60 characters, blank-padded or cut.
  EXPECT_EQ(b.substr(33, 60), "row 1" + std::string(55, ' '));
  // The fifth row begins at 33 + 4 * 60 = 273 and keeps 60 of its 75 characters.
  EXPECT_EQ(b.substr(33 + 4 * 60, 60), std::string(60, 'r'));
  EXPECT_EQ(b.substr(333, 240), std::string(240, '\0'));
  const int kinds[] = {2, 3, 2, 1, 1};
  // Three runs of five bytes lie back to back at 573, 578 and 583. The index k + 1 on the game's
  // side steps over the placeholder in entry 0.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(U8(b, 573 + static_cast<std::size_t>(k)), kinds[k]);
    EXPECT_EQ(U8(b, 578 + static_cast<std::size_t>(k)), h.g.Side(1).CurrentMatchups[static_cast<std::size_t>(k + 1)]);
    EXPECT_EQ(U8(b, 583 + static_cast<std::size_t>(k)), h.g.Play.OpenLevels[static_cast<std::size_t>(k + 1)]);
  }
  EXPECT_EQ(U8(b, 588), 1);
  EXPECT_EQ(U8(b, 589), 4);
  // Captions are cut at 100 and 60 characters.
  EXPECT_EQ(b.substr(590, 100), std::string(100, 'L'));
  EXPECT_EQ(b.substr(690, 60), ("Ball: " + std::string(70, 'p')).substr(0, 60));
  // The place of the shooter's label. There is no defence panel in this prompt, and an empty text
  // is sent as blanks, not as zero bytes.
  EXPECT_EQ(b.substr(750, 60), std::string(60, ' '));
  // No defence call: the list has no selection.
  EXPECT_EQ(I16(b, 870), -1);
  EXPECT_EQ(I16(b, 874), 180);
  EXPECT_EQ(I16(b, 876), 1800);
  EXPECT_EQ(U8(b, 878), 1);
  EXPECT_EQ(U8(b, 879), 2);
  EXPECT_EQ(b.substr(880, 20), "NONE                ");
  EXPECT_EQ(U8(b, 900), 255);  // Timeout is offered at an offense decision
  EXPECT_EQ(U8(b, 901), 0);
  // Four bytes for each colour, the visitor's before the home team's: back, fore, away back, away
  // fore. The home team's away fore colour thus starts at 902 + 7 * 4 = 930.
  EXPECT_EQ(I32(b, 902), 0x0000FF);
  EXPECT_EQ(I32(b, 906), 0x00FF00);
  EXPECT_EQ(I32(b, 910), 0x111111);
  EXPECT_EQ(I32(b, 914), 0x222222);
  EXPECT_EQ(I32(b, 918), 0x333333);
  EXPECT_EQ(I32(b, 922), 0x444444);
  EXPECT_EQ(I32(b, 926), 0x555555);
  EXPECT_EQ(I32(b, 930), 0x666666);
  EXPECT_EQ(U8(b, 934), 6);
  EXPECT_EQ(U8(b, 939), 5);
  EXPECT_EQ(U8(b, 944), 1);       // runner in slot 1
  EXPECT_EQ(U8(b, 944 + 29), 1);  // and in slot 30
  EXPECT_EQ(U8(b, 974 + 1), 1);   // defender back in slot 2
  EXPECT_EQ(U8(b, 1004), 3);
  EXPECT_EQ(U8(b, 1005), 2);
  EXPECT_EQ(U8(b, 1006), 2);
  EXPECT_EQ(U8(b, 1007), 1);
  // Button captions without their outer blanks, cut at 10.
  EXPECT_EQ(b.substr(1008, 10), "Shoot (12)");
  EXPECT_EQ(b.substr(1018, 10), "Pass (10+)");
  EXPECT_EQ(b.substr(1028, 10), "Drive (7) ");
  EXPECT_EQ(U8(b, 1038), 1);
  EXPECT_EQ(U8(b, 1039), 4);
  EXPECT_EQ(U8(b, 1040), 3);  // the receiver
  EXPECT_EQ(U8(b, 1041), 2);  // the inbounder
  EXPECT_EQ(U8(b, 1042), 0);
  EXPECT_EQ(U8(b, 1043), 0);
  // The format mark. The client looks for this value before it takes the jumpers that follow at
  // 1046 and 1047.
  EXPECT_EQ(U8(b, 1044), 123);
  EXPECT_EQ(U8(b, 1046), 5);
  EXPECT_EQ(U8(b, 1047), 15);
  const int spots[] = {205, 301, 208, 101, 104};
  // Two bytes for each spot, because 301 does not fit in one.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(I16(b, 1050 + 2 * static_cast<std::size_t>(k)), spots[k]);
  EXPECT_EQ(U8(b, 1061), 0);
  EXPECT_EQ(U8(b, 1062), 1);
  EXPECT_EQ(U8(b, 1063), 5);
  EXPECT_EQ(U8(b, 1064), 0);
  EXPECT_EQ(b.substr(1065), std::string(435, '\0'));
  // Decoded back, the record is the one sent.
  const PlayBoxRecord sent = PlayBoxOf(h.s, h.stop, h.prompt);
  // Both records are compared in encoded form, which covers the whole record at once, including
  // fields that have no line of their own above.
  EXPECT_EQ(EncodeRecord(PayloadRecord<PlayBoxRecord>(Kind(), b)), EncodeRecord(sent));
}

// An empty string, not a frame with empty fields, means that there is nothing to send. The call in
// the middle succeeds with the same prompt, which shows that the simulation target alone stopped
// the first one.
TEST(PlayBox, NothingIsSentWhileSimulatingOrWithoutADecision) {
  HostAtOffense h;
  h.g.SimulateToTarget = "END-PERIOD";
  EXPECT_EQ(HostPlayBoxFrame(h.s, h.stop, h.prompt), "");
  h.g.SimulateToTarget = "NONE";
  EXPECT_NE(HostPlayBoxFrame(h.s, h.stop, h.prompt), "");
  h.stop.reason = DriverExit::GameOver;
  EXPECT_EQ(HostPlayBoxFrame(h.s, h.stop, h.prompt), "");
}

TEST(PlayBox, TheDefenseListWithoutSelectionRoundTrips) {
  HostAtOffense h;
  h.g.GameState = "DEFENSE-CALL";
  h.g.PromptedSide = 2;
  DefenseCallPanel panel;
  // -1 stands for no selection and has to survive the trip, so the field is signed and the client
  // must not take it for an index.
  panel.defenseSelection = -1;
  panel.helpSelection = 3;
  panel.shooterLabel.text = std::string(65, 's');
  panel.ratingLabel = "Rating 7";
  h.prompt.defenseCall = panel;
  const std::string b = HostPlayBoxFrame(h.s, h.stop, h.prompt).substr(20);
  EXPECT_EQ(I16(b, 870), -1);
  EXPECT_EQ(I16(b, 872), 3);
  // This byte was 0 in the offense prompt, which had no defence panel; here it reports the panel.
  EXPECT_EQ(U8(b, 32), 255);
  EXPECT_EQ(b.substr(750, 60), std::string(60, 's'));
  const PlayBoxRecord back = PayloadRecord<PlayBoxRecord>(Kind(), b);
  EXPECT_EQ(back.DefenseListIndex, -1);
  EXPECT_EQ(back.DefenseHelpListIndex, 3);
}

// The client: a test game whose roster blocks stand for the host's (visitor side 1 is the
// client's).
struct ClientCopy {
  std::unique_ptr<Session> owned = test::MakeTestGame({.visitorTeam = 3, .homeTeam = 5});
  Session& s = *owned;
  Game& g = s.game;
  // The sides are 1 and 2, so 3 - clientSide is the other one: a client on side 2 gives the host
  // side 1.
  explicit ClientCopy(int clientSide = 1) {
    s.league.RulesRecord.PeriodsPerGame = 4;
    // 24 seconds are 240 tenths. The time run since the possession began is measured against this,
    // so 180 left on the shot clock means 60 tenths run.
    s.league.RulesRecord.ShotClockSeconds = 24;
    s.league.RulesRecord.ThreePointShot = 1;
    // The blank before PG is intended: the player list is expected to show the abbreviation
    // without it.
    s.league.PositionAbbreviations = {"", " PG", "SG", "SF", "PF", "C"};
    g.InternetClient = true;
    g.RemoteClientSide = static_cast<std::int16_t>(clientSide);
    g.RemoteHostSide = static_cast<std::int16_t>(3 - clientSide);
    g.LocalSide = g.RemoteClientSide;
  }
  // Goes through the payload's bytes and does not hand the record over directly, so cutting,
  // padding and number widths take part in these tests.
  ClientPlayBox Take(const PlayBoxRecord& r) { return ReceivePlayBox(s, PayloadImage(Kind(), r)); }
  // What the start messages and the last update brought: the host's teams and period.
  ClientPlayBox TakeFrom(const HostAtOffense& h) {
    // Must happen before Take: the labels are built from the client's own team table and period
    // while the play box is received. Later changes to the host's table would reach this copy only
    // through the colours in the record.
    for (int team : {3, 5}) s.league.TeamTable[static_cast<std::size_t>(team)] = h.s.league.TeamTable[static_cast<std::size_t>(team)];
    g.Period = h.g.Period;
    return Take(PlayBoxOf(h.s, h.stop, h.prompt));
  }
};

TEST(PlayBox, TheClientStoresTheGameValuesAndTheHostsColours) {
  HostAtOffense h;
  ClientCopy c;
  const ClientPlayBox box = c.TakeFrom(h);
  // The colours come with every play box, whatever the client's table says.
  c.s.league.TeamTable[3].BackColor = 0x123456;
  // A second receipt after the client's colour was changed by hand. The check for 0x0000FF further
  // down holds only if the colours are stored anew with this one.
  c.Take(PlayBoxOf(h.s, h.stop, h.prompt));
  EXPECT_EQ(c.g.GameState, "OFFENSE");
  EXPECT_EQ(c.g.OffenseSide, 1);
  EXPECT_EQ(c.g.DefenseSide, 2);
  EXPECT_EQ(c.g.PromptedSide, 1);
  EXPECT_EQ(c.g.GameClock, 1800);
  EXPECT_EQ(c.g.ShotClock, 180);
  EXPECT_EQ(c.g.Play.BallHandlerSlot, 4);
  EXPECT_EQ(c.g.Play.AfterTimeout, 1);
  EXPECT_EQ(c.g.Play.OffensiveReboundKind, 2);
  EXPECT_EQ(c.g.PossessionArrow, 2);
  EXPECT_EQ(c.g.InboundSpot, 4);
  EXPECT_EQ(c.g.MoveUpFlags[0], 1);
  EXPECT_EQ(c.g.Play.InbounderPosition, 3);
  EXPECT_EQ(c.g.Play.InboundPasserPosition, 2);
  EXPECT_EQ(c.g.Side(1).JumpBallPlayers, 5);
  EXPECT_EQ(c.g.Side(2).JumpBallPlayers, 15);
  EXPECT_EQ(c.g.Side(2).TwoMinuteFoulFlags, 1);
  // The whole array is compared, so the placeholder in entry 0 must be 0 on the client as well,
  // though it does not travel.
  EXPECT_EQ(c.g.Side(1).CurrentMatchups, h.g.Side(1).CurrentMatchups);
  EXPECT_EQ(c.g.Play.OpenLevels, h.g.Play.OpenLevels);
  EXPECT_EQ(c.g.OffenseCellColumns, h.g.OffenseCellColumns);
  EXPECT_EQ(c.g.OffenseCellRows, h.g.OffenseCellRows);
  EXPECT_EQ(c.g.Play.FastbreakRunners, h.g.Play.FastbreakRunners);
  EXPECT_EQ(c.g.Play.FastbreakBackDefenders, h.g.Play.FastbreakBackDefenders);
  EXPECT_EQ(c.g.Play.FastbreakAttackers, 3);
  EXPECT_EQ(c.s.league.RulesRecord.HumanComputerMatchups, 1);
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(c.g.Player(1, p).ShotKinds, h.g.Player(1, p).ShotKinds);
    EXPECT_EQ(c.g.Player(1, p).ShotSpots, h.g.Player(1, p).ShotSpots);
  }
  EXPECT_EQ(c.s.league.TeamTable[3].BackColor, 0x0000FF);
  EXPECT_EQ(c.s.league.TeamTable[5].AwayForeColor, 0x666666);
  EXPECT_EQ(c.g.SimulateToTarget, "NONE");

  // The play box: the host's buttons and captions, green for the client's own decision.
  const DecisionPrompt& p = box.prompt;
  EXPECT_EQ(box.stop.reason, DriverExit::HumanDecision);
  EXPECT_TRUE(p.markGreen);
  EXPECT_TRUE(p.Enabled(PlayButton::Shoot));
  EXPECT_TRUE(p.Enabled(PlayButton::Pass));
  EXPECT_TRUE(p.Enabled(PlayButton::Computer));
  // The host's prompt above lists neither Timeout nor Quick Pass. Timeout comes from its own byte
  // in the record, and Quick Pass is open because no quick pass has been made yet.
  EXPECT_TRUE(p.Enabled(PlayButton::Timeout));
  EXPECT_TRUE(p.Enabled(PlayButton::QuickPass));
  EXPECT_FALSE(p.Enabled(PlayButton::Drive));
  EXPECT_FALSE(p.Enabled(PlayButton::Continue));
  EXPECT_EQ(p.shootCaption, "Shoot (12)");
  EXPECT_EQ(p.passCaption, "Pass (10+)");
  EXPECT_FALSE(p.playLabelVisible);
  EXPECT_EQ(p.playLabel.text, std::string(100, 'L'));
  // The visitor's prompt in its road colours.
  EXPECT_EQ(p.playLabel.foreColor, 0x333333);
  EXPECT_EQ(p.playLabel.backColor, 0x555555);
  ASSERT_TRUE(p.grid);
  EXPECT_TRUE(p.offenseFrameShown);
  EXPECT_EQ(p.grid->rows[0], "row 1" + std::string(55, ' '));
  EXPECT_EQ(p.grid->rows[4], std::string(60, 'r'));
  // 3:00 of the last period: Force 3 (1800 included); Hold stays off.
  EXPECT_TRUE(p.grid->force3Enabled);
  EXPECT_FALSE(p.grid->holdBallEnabled);
  ASSERT_EQ(p.grid->playItems.size(), 6u);
  EXPECT_EQ(p.grid->playItems[5].text, "Create");
  ASSERT_EQ(p.grid->playerItems.size(), 6u);
  EXPECT_EQ(p.grid->playerItems[1].text, "PG " + RTrim(c.s.Rosters[1][1].ShortName));
  // The shot clock has run 6 seconds: the ball marker on the ball handler's line (position 4).
  EXPECT_TRUE(p.grid->ballShown);
  // Rows count from 0 and positions from 1, so position 4 is row 3.
  EXPECT_EQ(p.grid->ballRow, 3);
  EXPECT_FALSE(p.defenseCall);
}

TEST(PlayBox, TheHostsDecisionLeavesTheClientsButtonsPlain) {
  HostAtOffense h;
  ClientCopy c(2);  // the client coaches the home side, which defends
  const ClientPlayBox box = c.TakeFrom(h);
  EXPECT_FALSE(box.prompt.markGreen);
  EXPECT_TRUE(box.prompt.Enabled(PlayButton::Shoot));  // shown as the host's, not green
  // Neither the offense panel (it does not have the ball) nor the defence panel (the host
  // sent none).
  EXPECT_FALSE(box.prompt.offenseFrameShown);
  EXPECT_FALSE(box.prompt.defenseCall);
  EXPECT_FALSE(box.stop.benchOffered);
}

// The client's offense set-up by the clock: Force 3, the late-game items and the ball marker.
TEST(PlayBox, TheClientsOffenseChoicesFollowTheClock) {
  // Clocks in tenths, with a full shot clock of 240. For example 225 left means 15 tenths run and
  // no marker, and 224 means 16 run and a marker.
  struct Case {
    int period, clock, shotClock, quickPass, keepsBall, threes;
    bool force3, holdItem, ball;
  };
  const Case cases[] = {
      {4, 1800, 180, 0, 0, 1, true, false, true},    // 3:00 of the last period
      {4, 1801, 180, 0, 0, 1, false, false, true},   // 3:00.1
      {4, 1800, 180, 0, 0, 0, false, false, true},   // no three-point shot
      {3, 1000, 180, 0, 0, 1, false, false, true},   // not the last period
      {4, 200, 230, 0, 0, 1, true, true, false},     // the shot clock covers the period
      {4, 200, 199, 0, 0, 1, true, false, true},     // it does not
      {4, 1800, 225, 0, 0, 1, true, false, false},   // 1.5 seconds run: no marker yet
      {4, 1800, 224, 0, 0, 1, true, false, true},    // 1.6 seconds run: marker
      {4, 1800, 240, 1, 0, 1, true, false, true},    // a quick pass shows it at once
      {4, 1800, 180, 0, 1, 1, true, false, false},   // never while the offense keeps the ball
  };
  for (const Case& k : cases) {
    HostAtOffense h;
    h.g.Period = static_cast<std::int16_t>(k.period);
    h.g.GameClock = static_cast<std::int16_t>(k.clock);
    h.g.ShotClock = static_cast<std::int16_t>(k.shotClock);
    h.g.QuickPassMade = static_cast<std::int16_t>(k.quickPass);
    h.g.Play.OffenseKeepsBall = static_cast<std::int16_t>(k.keepsBall);
    ClientCopy c;
    // Set on the client's league, after its constructor turned the rule on and before the play box
    // arrives: whether Force 3 is offered depends on the client's copy of the rule.
    c.s.league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(k.threes);
    const ClientPlayBox box = c.TakeFrom(h);
    const std::string what = std::to_string(k.period) + " " + std::to_string(k.clock) + " " + std::to_string(k.shotClock);
    ASSERT_TRUE(box.prompt.grid) << what;
    EXPECT_EQ(box.prompt.grid->force3Enabled, k.force3) << what;
    // The item is looked for at the end of the list, where it is added when the shot clock reaches
    // at least to the end of the period: 230 against 200 left adds it, 199 does not.
    const bool hold = box.prompt.grid->playItems.back().text == "Hold Ball";
    EXPECT_EQ(hold, k.holdItem) << what;
    EXPECT_EQ(box.prompt.grid->ballShown, k.ball) << what;
    EXPECT_EQ(box.prompt.Enabled(PlayButton::QuickPass), k.quickPass != 1) << what;
  }
}

TEST(PlayBox, TheClientsDefenceCallAndBench) {
  HostAtOffense h;
  h.g.GameState = "DEFENSE-CALL";
  h.g.PromptedSide = 2;
  h.stop.state = "DEFENSE-CALL";
  h.prompt.offenseFrameShown = false;
  h.prompt.enabled.clear();
  DefenseCallPanel panel;
  panel.defenseSelection = 3;
  panel.helpSelection = 1;
  panel.shooterLabel.text = "Shooter: Kay";
  panel.ratingLabel = "Outside 8";
  h.prompt.defenseCall = panel;
  ClientCopy c(2);
  const ClientPlayBox box = c.TakeFrom(h);
  // An assertion that ends the test, since the next line dereferences the optional panel.
  ASSERT_TRUE(box.prompt.defenseCall);
  const DefenseCallPanel& d = *box.prompt.defenseCall;
  EXPECT_EQ(d.defenseSelection, 3);
  EXPECT_EQ(d.helpSelection, 1);
  EXPECT_TRUE(d.okGreen);
  EXPECT_EQ(d.shooterLabel.text, "Shooter: Kay");
  // The shooter in the offense's road colours; the call label in the home side's colours.
  EXPECT_EQ(d.shooterLabel.foreColor, 0x333333);
  EXPECT_EQ(d.shooterLabel.backColor, 0x555555);
  // The name is the city from the client's team table, which TakeFrom copied from the host.
  EXPECT_EQ(d.callLabel.text, "Elm select defense and click Ok");
  EXPECT_EQ(d.callLabel.foreColor, 0x00FF00);
  EXPECT_EQ(d.callLabel.backColor, 0x222222);
  EXPECT_EQ(d.ratingLabel, "Outside 8");
  // Outside an offense decision nothing clears the pass's origin.
  EXPECT_EQ(c.g.Play.PassOrigin[0], 5);
  EXPECT_FALSE(box.prompt.playLabelVisible);

  // A dead ball of the client's side offers its bench, and opens the panel when the host
  // said it is due; a dead ball of the host's side offers nothing.
  for (int prompted : {2, 1}) {
    HostAtOffense d2;
    d2.g.GameState = "DEADBALL-DEFENSE";
    d2.g.PromptedSide = static_cast<std::int16_t>(prompted);
    d2.stop.state = "DEADBALL-DEFENSE";
    d2.stop.benchOffered = true;
    d2.stop.benchScreenDue = true;
    d2.prompt.enabled = {PlayButton::Continue};
    ChooseOpponentSide(d2.s, 2);
    d2.g.PromptedSide = static_cast<std::int16_t>(prompted);
    ClientCopy c2(2);
    const ClientPlayBox dead = c2.TakeFrom(d2);
    // Read from the host's game, not the client's. TakeFrom has d2 as const, but its reference
    // member still lets PlayBoxOf change the session behind it.
    EXPECT_EQ(d2.g.ClientBenchPanelDue, prompted == 2 ? 1 : 0);
    EXPECT_EQ(dead.stop.benchOffered, prompted == 2) << prompted;
    EXPECT_EQ(dead.stop.benchScreenDue, prompted == 2) << prompted;
    EXPECT_TRUE(dead.prompt.playLabelVisible);
  }
}

TEST(PlayBox, FlagsReadAnyNonZeroByteAsTrueAndTheFormatMarkGuardsTheJumpers) {
  HostAtOffense h;
  PlayBoxRecord r = PlayBoxOf(h.s, h.stop, h.prompt);
  r.ContinueEnabled = 1;
  r.DriveEnabled = 7;
  // One off the expected 123. The client then keeps its own jumpers 9 and 19, while the rest of
  // the record is stored as usual.
  r.FormatMark = 122;
  ClientCopy c;
  c.g.Side(1).JumpBallPlayers = 9;
  c.g.Side(2).JumpBallPlayers = 19;
  const ClientPlayBox box = c.Take(r);
  EXPECT_TRUE(box.prompt.Enabled(PlayButton::Continue));
  EXPECT_TRUE(box.prompt.Enabled(PlayButton::Drive));
  EXPECT_EQ(c.g.Side(1).JumpBallPlayers, 9);
  EXPECT_EQ(c.g.Side(2).JumpBallPlayers, 19);
  // Everything else is applied.
  EXPECT_EQ(c.g.GameClock, 1800);
  r.FormatMark = 123;
  c.Take(r);
  EXPECT_EQ(c.g.Side(1).JumpBallPlayers, 5);
}

TEST(PlayBox, TheChecksRefuseOneBadValueOfEachKind) {
  HostAtOffense h;
  const PlayBoxRecord good = PlayBoxOf(h.s, h.stop, h.prompt);
  // The unspoiled record must pass first; otherwise the refusals below could all come from some
  // other fault in it.
  ASSERT_TRUE(ValidPlayBox(PayloadImage(Kind(), good)));
  struct Case {
    const char* what;
    std::function<void(PlayBoxRecord&)> spoil;
  };
  // Several bad values lie just past one the good record holds: shot kind 3, spot 104, grid column
  // 6 and row 5 pass, the next number does not. -1 is a valid list index, so -2 is tried. 20
  // minutes are 12000 tenths, so 12001 is the first clock refused.
  const std::vector<Case> cases = {
      {"unknown state", [](PlayBoxRecord& r) { r.GameState = "HALFTIME-SHOW"; }},
      {"prompted side 3", [](PlayBoxRecord& r) { r.PromptedSide = 3; }},
      {"offense side 0", [](PlayBoxRecord& r) { r.OffenseSide = 0; }},
      {"offense and defense alike", [](PlayBoxRecord& r) { r.DefenseSide = r.OffenseSide; }},
      {"ball handler slot 32", [](PlayBoxRecord& r) { r.BallHandlerSlot = 32; }},
      {"jumper slot 40", [](PlayBoxRecord& r) { r.JumpBallPlayers[1] = 40; }},
      {"shot kind 4", [](PlayBoxRecord& r) { r.ShotKinds[2] = 4; }},
      {"spot 105", [](PlayBoxRecord& r) { r.ShotSpots[0] = 105; }},
      {"spot 310", [](PlayBoxRecord& r) { r.ShotSpots[4] = 310; }},
      {"matchup position 6", [](PlayBoxRecord& r) { r.CurrentMatchups[1] = 6; }},
      {"inbound receiver 6", [](PlayBoxRecord& r) { r.Inbound.InboundReceiverPosition = 6; }},
      {"pass origin 9", [](PlayBoxRecord& r) { r.PassOrigin = 9; }},
      {"defence list 6", [](PlayBoxRecord& r) { r.DefenseListIndex = 6; }},
      {"help list -2", [](PlayBoxRecord& r) { r.DefenseHelpListIndex = -2; }},
      {"grid column 7", [](PlayBoxRecord& r) { r.OffenseCellColumns[0] = 7; }},
      {"grid row 6", [](PlayBoxRecord& r) { r.OffenseCellRows[3] = 6; }},
      {"clock past 20 minutes", [](PlayBoxRecord& r) { r.GameClock = 12001; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that a refusal can be put down to the one value changed by
    // it.
    PlayBoxRecord r = good;
    c.spoil(r);
    EXPECT_FALSE(ValidPlayBox(PayloadImage(Kind(), r))) << c.what;
  }
}

}  // namespace
}  // namespace zo::net
