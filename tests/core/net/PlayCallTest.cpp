// PLAYCALL: the client's decision as bytes, the late-game boxes, the host's checks and what
// it takes from a call.
#include <gtest/gtest.h>

#include <functional>

#include "game/GameScreenController.h"
#include "net/GameStart.h"
#include "net/HeadToHead.h"
#include "net/PlayCall.h"
#include "net/Records.h"
#include "session/Session.h"
#include "support/TestGame.h"

namespace zo::net {
namespace {

const FrameKind& Kind() { return *FindFrameKind("PLAYCALL"); }
int U8(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

// A copy coaching the visitor (side 1) in the fourth and last period.
struct CopyAt {
  std::unique_ptr<Session> owned = test::MakeTestGame();
  Session& s = *owned;
  Game& g = s.game;
  ScreenCallState screen;
  CopyAt(const char* state, int clock) {
    s.league.RulesRecord.PeriodsPerGame = 4;
    g.Period = 4;
    g.GameClock = static_cast<std::int16_t>(clock);
    g.GameState = state;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.LocalSide = 1;
    g.RemoteClientSide = 1;
    g.RemoteHostSide = 2;
    GameSide& own = g.Side(1);
    own.QuickFoulChoices = 2;
    own.StealFoulFlags = 1;
    own.TimeoutAfterPossessionFlags = 1;
    own.TimeoutAfterScoreFlags = 1;
    own.QuickShotFlags = 1;
    own.TimeoutFocuses = "Pressure";
  }
};

// A call hands the turn to the host's side until the host's next play box, Continue's too
// (whose handler has handed it over already): the client's screen then offers nothing more.
TEST(PlayCall, AfterACallTheTurnIsTheHosts) {
  struct Sent : Link {
    int frames = 0;
    bool Send(std::string_view) override { return ++frames > 0; }
    void Close() override {}
  };
  struct Case {
    const char* what;
    int promptedBefore;
    int promptedAfter;
  };
  const Case cases[] = {{"the client's own decision", 1, 2}, {"Continue, handed over already", 2, 2}, {"left to nobody", 0, 0}};
  for (const Case& c : cases) {
    CopyAt client("OFFENSE", 3000);
    HeadToHead link(client.s);
    Sent socket;
    link.SetClientLink(&socket);
    client.g.PromptedSide = static_cast<std::int16_t>(c.promptedBefore);
    SendPlayCall(client.s, link, client.screen, "READY");
    EXPECT_EQ(socket.frames, 1) << c.what;
    EXPECT_EQ(client.g.PromptedSide, c.promptedAfter) << c.what;
  }
}

TEST(PlayCall, TheByteImageHoldsEachFieldAtItsOffset) {
  CopyAt c("OFFENSE", 1200);
  c.g.PlayKind = "INSIDE";
  c.g.Play.BallHandlerSlot = 4;
  c.g.Play.DriveShot = 1;
  c.g.ChosenPlayOption = 3;
  c.g.ChosenPlayPlayer = 2;
  c.g.Play.UsePlayNow = 1;
  c.screen.PlayerChoice = 5;
  c.screen.DefenseCallChoice = 4;
  c.screen.DefenseHelpChoice = 2;
  c.g.IntentionalMissFT = 1;
  c.g.AlleyOopCall = 1;
  c.g.Play.LobReceiverPosition = 3;
  c.g.ForceToPlayerCall = 1;
  c.g.ForcedPlayerPosition = 2;
  c.g.Play.PlayOptionHandler = 1;
  c.g.Play.PlayOptionPartner = 5;
  c.g.QuickPassTarget = 4;
  const std::string frame = PlayCallFrame(PlayCallOf(c.s, c.screen, "PLAYGRID"));
  ASSERT_EQ(frame.size(), 121u);
  EXPECT_EQ(frame.substr(0, 20), "PLAYCALL            ");
  const std::string b = frame.substr(20);
  EXPECT_EQ(RecordBytes<PlayCallRecord>(), 83u);
  EXPECT_EQ(b.substr(0, 20), "PLAYGRID            ");
  EXPECT_EQ(U8(b, 20), 5);
  EXPECT_EQ(U8(b, 21), 0);
  EXPECT_EQ(b.substr(22, 20), "INSIDE              ");
  const int bytes[] = {4, 1, 3, 2, 1, 4, 2, 1};  // offsets 42 to 49
  for (int i = 0; i < 8; ++i) EXPECT_EQ(U8(b, 42 + static_cast<std::size_t>(i)), bytes[i]) << 42 + i;
  // Late at an offense decision: only "TO After Score" of the four late boxes.
  EXPECT_EQ(U8(b, 50), 0);
  EXPECT_EQ(U8(b, 51), 0);
  EXPECT_EQ(U8(b, 52), 1);
  EXPECT_EQ(U8(b, 53), 0);
  EXPECT_EQ(U8(b, 54), 1);
  EXPECT_EQ(b.substr(55, 20), "Pressure            ");
  const int tail[] = {1, 3, 1, 2, 0, 1, 5, 4};  // offsets 75 to 82
  for (int i = 0; i < 8; ++i) EXPECT_EQ(U8(b, 75 + static_cast<std::size_t>(i)), tail[i]) << 75 + i;
  EXPECT_EQ(b.substr(83), std::string(18, '\0'));
  EXPECT_EQ(EncodeRecord(PayloadRecord<PlayCallRecord>(Kind(), b)), EncodeRecord(PlayCallOf(c.s, c.screen, "PLAYGRID")));
}

// Bytes 50 to 53 carry the late-game boxes only late in the last period (or overtime).
TEST(PlayCall, TheLateGameBoxesTravelOnlyLate) {
  struct Case {
    const char* state;
    int period, clock;
    int quickFoul, stealFoul, toAfterScore, toDefense;
  };
  const Case cases[] = {
      {"DEFENSE-CALL", 4, 1200, 2, 1, 0, 1},  // 2:00.0 of the last period
      {"DEFENSE-CALL", 4, 1201, 0, 0, 0, 0},  // 2:00.1
      {"DEFENSE-CALL", 3, 600, 0, 0, 0, 0},   // not the last period
      {"DEFENSE-CALL", 5, 100, 2, 1, 0, 1},   // overtime
      {"OFFENSE", 4, 1000, 0, 0, 1, 0},
      {"OFFENSE", 4, 1300, 0, 0, 0, 0},
      {"FREETHROW-WAIT", 4, 100, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    CopyAt c(k.state, k.clock);
    c.g.Period = static_cast<std::int16_t>(k.period);
    const std::string b = PlayCallFrame(PlayCallOf(c.s, c.screen, "COMPUTER")).substr(20);
    const std::string what = std::string(k.state) + " " + std::to_string(k.period) + " " + std::to_string(k.clock);
    EXPECT_EQ(U8(b, 50), k.quickFoul) << what;
    EXPECT_EQ(U8(b, 51), k.stealFoul) << what;
    EXPECT_EQ(U8(b, 52), k.toAfterScore) << what;
    EXPECT_EQ(U8(b, 53), k.toDefense) << what;
  }
}

TEST(PlayCall, TheHostTakesTheLateBoxesByItsOwnClock) {
  CopyAt client("DEFENSE-CALL", 1000);
  const PlayCallRecord call = PlayCallOf(client.s, client.screen, "DEFENSE-CALL");
  // The host coaches side 2; the client's side 1 defends on the host's screen too.
  for (int hostClock : {1000, 1500}) {
    CopyAt host("DEFENSE-CALL", hostClock);
    host.g.LocalSide = 2;
    GameSide& cs = host.g.Side(1);
    cs.StealFoulFlags = cs.TimeoutAfterPossessionFlags = cs.QuickFoulChoices = 0;
    EXPECT_EQ(TakePlayCall(host.s, host.screen, call), "DEFENSE-CALL");
    const int expected = hostClock <= 1200 ? 1 : 0;
    EXPECT_EQ(cs.StealFoulFlags, expected) << hostClock;
    EXPECT_EQ(cs.TimeoutAfterPossessionFlags, expected) << hostClock;
    EXPECT_EQ(cs.QuickFoulChoices, hostClock <= 1200 ? 2 : 0) << hostClock;
    EXPECT_EQ(cs.TimeoutFocuses, "Pressure");
    EXPECT_EQ(host.g.Side(2).TimeoutFocuses, "None");  // the host's own side is untouched
  }
}

TEST(PlayCall, OnlyAGridCallChangesThePlayKindAndTheMissedFreeThrowNeedsTheBall) {
  CopyAt client("OFFENSE", 5000);
  client.g.PlayKind = "OUTSIDE";
  client.g.IntentionalMissFT = 1;
  for (const char* name : {"PLAYGRID", "SHOOT"}) {
    CopyAt host("OFFENSE", 5000);
    host.g.PlayKind = "INSIDE";
    TakePlayCall(host.s, host.screen, PlayCallOf(client.s, client.screen, name));
    EXPECT_EQ(host.g.PlayKind, std::string(name) == "PLAYGRID" ? "OUTSIDE" : "INSIDE") << name;
    EXPECT_EQ(host.g.IntentionalMissFT, 1) << name;
  }
  // The host's side has the ball: the client's box is not the host's to take.
  CopyAt host("OFFENSE", 5000);
  host.g.OffenseSide = 2;
  host.g.DefenseSide = 1;
  host.g.IntentionalMissFT = 0;
  TakePlayCall(host.s, host.screen, PlayCallOf(client.s, client.screen, "FREETHROW"));
  EXPECT_EQ(host.g.IntentionalMissFT, 0);
}

TEST(PlayCall, TheChecksRefuseOneBadValueOfEachKind) {
  CopyAt c("OFFENSE", 5000);
  c.g.Play.BallHandlerSlot = 3;  // on the court at position 3
  const PlayCallRecord good = PlayCallOf(c.s, c.screen, "SHOOT");
  ASSERT_TRUE(ValidPlayCall(c.s, PayloadImage(Kind(), good)));
  struct Case {
    const char* what;
    std::function<void(PlayCallRecord&)> spoil;
  };
  const std::vector<Case> cases = {
      {"unknown call", [](PlayCallRecord& r) { r.PlayCallName = "WIN-GAME"; }},
      {"a bench player with the ball", [](PlayCallRecord& r) { r.BallHandlerSlot = 9; }},
      {"slot 40", [](PlayCallRecord& r) { r.BallHandlerSlot = 40; }},
      {"grid line 6", [](PlayCallRecord& r) { r.PlayerChoice = 6; }},
      {"forced position 7", [](PlayCallRecord& r) { r.ForcedPlayerPosition = 7; }},
      {"pass target 9", [](PlayCallRecord& r) { r.QuickPassTarget = 9; }},
      {"play option 9", [](PlayCallRecord& r) { r.ChosenPlayOption = 9; }},
      {"defence list 7", [](PlayCallRecord& r) { r.DefenseCallChoice = 7; }},
      {"quick foul 4", [](PlayCallRecord& r) { r.QuickFoulChoice = 4; }},
      {"flag 2", [](PlayCallRecord& r) { r.StealFoulFlag = 2; }},
      {"flag 255", [](PlayCallRecord& r) { r.AlleyOopCall = 255; }},
      {"unknown focus", [](PlayCallRecord& r) { r.TimeoutFocus = "Everything"; }},
  };
  for (const Case& k : cases) {
    PlayCallRecord r = good;
    k.spoil(r);
    EXPECT_FALSE(ValidPlayCall(c.s, PayloadImage(Kind(), r))) << k.what;
  }
  // At a dead ball the host's own ball handler may have left the court (the last possession's):
  // the client echoing it is no bad call, any other bench player still is.
  c.g.Play.BallHandlerSlot = 9;
  PlayCallRecord echoed = PlayCallOf(c.s, c.screen, "READY");
  echoed.BallHandlerSlot = 9;
  EXPECT_TRUE(ValidPlayCall(c.s, PayloadImage(Kind(), echoed)));
  echoed.BallHandlerSlot = 10;
  EXPECT_FALSE(ValidPlayCall(c.s, PayloadImage(Kind(), echoed)));
  c.g.Play.BallHandlerSlot = 3;
  // A call name padded with blanks is the call.
  PlayCallRecord padded = good;
  padded.PlayCallName = "  SHOOT";
  EXPECT_TRUE(ValidPlayCall(c.s, PayloadImage(Kind(), padded)));
}

}  // namespace
}  // namespace zo::net
