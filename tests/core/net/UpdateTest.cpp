// UPDATE: the host's running game record as bytes, its limits, the client's checks and what it
// copies over its game.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "net/Frames.h"
#include "net/HeadToHead.h"
#include "net/Records.h"
#include "net/Update.h"
#include "engine/PlayCaches.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/TestGame.h"

namespace zo::net {
namespace {

// PayloadRecord and PayloadImage need this kind to turn payload bytes into a record and a record
// back into bytes.
const FrameKind& Kind() { return *FindFrameKind("UPDATE"); }
// The cast goes through unsigned char so that a byte above 127 stays positive: 255 reads as 255,
// not as -1 where char is signed.
int U8(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
int I16(const std::string& b, std::size_t at) {
  // The low byte comes first, and the narrowing cast restores the sign: -12 travels as F4 FF,
  // which joins to 65524 and becomes -12 again.
  return static_cast<std::int16_t>(U8(b, at) | (U8(b, at + 1) << 8));
}

// A game in the third period with a few values of every kind set.
std::unique_ptr<Session> HostGame() {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  Game& g = s.game;
  g.Period = 3;
  g.GameClock = 4321;
  g.ShotClock = 140;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.TimeoutPending = 1;
  g.LeadChanges[0] = 7;
  g.TimesTied = 4;
  g.Side(1).GameScores = 61;
  g.Side(2).GameScores = 58;
  // Period scores are indexed by the period itself, so slot 0 holds no period. The image starts at
  // period 1, which puts period 3 two pairs in.
  g.Side(1).PeriodScores[3] = 12;
  g.Side(2).PeriodScores[2] = 30;
  g.Side(1).TeamFouls = 3;
  g.Side(2).TimeoutsLeft = 5;
  g.Side(2).BiggestLeads = 9;
  g.Side(1).FastbreakPoints = 14;
  // 300 does not fit a byte, so this value shows that the field travels as 16 bits.
  g.Side(2).QuickPassCounts = 300;
  // The leading 0 fills the unused slot 0; the starters are slots 1 to 5. Side 1 is left without
  // starters so that its empty places can be checked as zeros.
  g.Side(2).StartingLineups = {0, 11, 12, 13, 14, 15};
  PlayerRecord& p = SidePlayer(s, 2, 4);  // block 30 + 3
  p.Stats[2].FieldGoalsAttempted = 17;
  p.Stats[2].PersonalFouls = 5;
  p.ShotCounts[1][9] = 6;
  p.ShotCounts[0][9] = 99;  // the season's count stays at home
  g.Player(2, 4).PlayingTimes = 15000;
  g.Player(2, 4).PlayerEnergy = 71;
  g.Player(2, 4).EjectedFlags = 1;
  g.Player(2, 4).InGameInjuries = 3;
  g.Player(2, 4).PlusMinus = -12;
  g.Player(1, 1).PlusMinus = 7;
  s.Rosters[2].InactivePlayerFlags[4] = 1;
  // The count is also the index of the newest entry, so the event has to be stored at 12 for the
  // frame to pick it up. The scoring log below works the same way with 40.
  g.GameEventCount = 12;
  GameEventRecord& e = g.GameEventLog[12];
  e.Period = 3;
  e.ClockText = "7:12";
  e.TeamAbbreviation = "BOS";
  e.PlayerName = "J. Smith";
  e.PlayKind = "Three/2";
  e.EventCode = "MADE";
  e.ScoreText = " 61-58";
  e.Detail = "from the corner";
  g.ScoringLogCount = 40;
  // The values are listed in the order their bytes take from offset 2524. The clock 4321 needs two
  // bytes, 2529 and 2530, so the letter lands at 2531.
  g.ScoringLog[40] = {4, 2, 61, 58, 3, 4321, 'T', 22};
  return owned;
}

// A frame is 20 bytes of blank-padded kind name followed by 2700 bytes of payload, and the offsets
// below count from the payload's start. Player tables hold 60 blocks, 30 for each side, with block
// = (side - 1) * 30 + slot - 1. A byte table is read at base + block and a 16-bit table at base +
// 2 * block.
TEST(Update, TheByteImageHoldsEachFieldAtItsOffset) {
  auto s = HostGame();
  const std::string frame = UpdateFrame(*s);
  // This has to stop the test on failure, because the reads below index the string without a
  // bounds check.
  ASSERT_EQ(frame.size(), 2720u);
  EXPECT_EQ(frame.substr(0, 20), "UPDATE              ");
  const std::string b = frame.substr(20);
  const std::size_t block = 33;  // side 2 slot 4
  EXPECT_EQ(U8(b, 0 + block), 17);
  // The statistics are stored one table after another, 60 bytes each, so personal fouls at 720
  // come after twelve tables.
  EXPECT_EQ(U8(b, 720 + block), 5);
  EXPECT_EQ(I16(b, 780 + 2 * block), 15000);
  EXPECT_EQ(U8(b, 900 + block), 71);
  EXPECT_EQ(U8(b, 960 + block), 1);
  EXPECT_EQ(U8(b, 1020 + block), 1);
  // Each period has a pair of bytes, side 1 before side 2. Side 2's second period is therefore at
  // 1080 + 2 + 1 = 1083, and ten periods end just before the totals at 1100.
  EXPECT_EQ(U8(b, 1080 + 2 * 2 + 0), 12);  // side 1, period 3
  EXPECT_EQ(U8(b, 1080 + 2 * 1 + 1), 30);  // side 2, period 2
  EXPECT_EQ(U8(b, 1100), 61);
  EXPECT_EQ(U8(b, 1101), 58);
  EXPECT_EQ(I16(b, 1102), 4321);
  EXPECT_EQ(U8(b, 1104), 3);
  EXPECT_EQ(U8(b, 1105), 3);
  EXPECT_EQ(I16(b, 1107), 140);
  EXPECT_EQ(U8(b, 1110), 5);
  EXPECT_EQ(U8(b, 1111), 2);
  EXPECT_EQ(U8(b, 1112), 1);
  EXPECT_EQ(U8(b, 1113), 0);  // side 1 has no starters yet
  EXPECT_EQ(U8(b, 1118), 11);
  EXPECT_EQ(U8(b, 1122), 15);
  EXPECT_EQ(I16(b, 1123), 12);
  EXPECT_EQ(U8(b, 1125), 3);
  // Text fields have a fixed width and are filled with blanks on the right. A leading blank
  // belongs to the text and is kept, as in the score below.
  EXPECT_EQ(b.substr(1126, 6), "7:12  ");
  EXPECT_EQ(b.substr(1132, 3), "BOS");
  EXPECT_EQ(b.substr(1135, 12), "J. Smith    ");
  EXPECT_EQ(b.substr(1147, 10), "Three/2   ");
  EXPECT_EQ(b.substr(1157, 6), "MADE  ");
  EXPECT_EQ(b.substr(1163, 7), " 61-58 ");
  EXPECT_EQ(b.substr(1170, 25), "from the corner          ");
  EXPECT_EQ(U8(b, 1195), 0);
  EXPECT_EQ(U8(b, 1196), 7);
  EXPECT_EQ(U8(b, 1197), 4);
  EXPECT_EQ(U8(b, 1199), 9);
  EXPECT_EQ(U8(b, 1200), 14);
  EXPECT_EQ(U8(b, 1202), 1);
  // Shot counts are grouped by kind first and player second: kind 9 starts 540 bytes in, and block
  // 33 puts this count at 1776. Sixteen kinds of 60 bytes lead up to the injuries at 2163.
  EXPECT_EQ(U8(b, 1203 + 60 * 9 + block), 6);
  EXPECT_EQ(U8(b, 2163 + block), 3);
  // The plus-minus figures in the reserved bytes' first 120, signed.
  EXPECT_EQ(I16(b, 2223 + 2 * block), -12);
  EXPECT_EQ(I16(b, 2223), 7);
  EXPECT_EQ(U8(b, 2523), 40);
  EXPECT_EQ(U8(b, 2524), 4);
  EXPECT_EQ(U8(b, 2525), 2);
  EXPECT_EQ(U8(b, 2526), 61);
  EXPECT_EQ(U8(b, 2527), 58);
  EXPECT_EQ(U8(b, 2528), 3);
  EXPECT_EQ(I16(b, 2529), 4321);
  EXPECT_EQ(b[2531], 'T');
  EXPECT_EQ(U8(b, 2532), 22);
  EXPECT_EQ(I16(b, 2537), 300);
  // The reserved bytes and the filler are zero.
  for (std::size_t at : {2343u, 2400u, 2522u, 2533u, 2534u, 2539u, 2699u}) EXPECT_EQ(U8(b, at), 0) << at;
}

// Values are held to the range of their field instead of wrapping. Cut to its low byte, a score of
// 301 would arrive as 45 and 260 rebounds as 4; both travel as 255, and a negative playing time
// travels as 0.
TEST(Update, AValuePastItsFieldTravelsAtTheFieldsLimit) {
  auto s = HostGame();
  Game& g = s->game;
  g.Player(1, 1).PlayingTimes = -5;
  g.Side(1).GameScores = 301;
  SidePlayer(*s, 1, 2).Stats[2].Rebounds = 260;
  const UpdateRecord r = UpdateOf(*s);
  // The record's arrays start at 0 while sides and slots start at 1, so side 1 slot 1 is element 0
  // and slot 2 is element 1.
  EXPECT_EQ(r.PlayingTimes[0], 0);
  EXPECT_EQ(r.GameScores[0], 255);
  EXPECT_EQ(r.Stats[6][1], 255);
}

TEST(Update, TheClientTakesTheHostsValuesOverItsOwn) {
  auto host = HostGame();
  auto client = test::MakeTestGame();
  Game& c = client->game;
  c.GameStarted = false;
  // The host has 0 in the tenth period, so this value shows that zeros are copied too and that the
  // last period is included.
  c.Side(1).PeriodScores[10] = 3;
  SidePlayer(*client, 1, 1).Stats[2].Assists = 9;  // no minutes on the host: cleared
  c.Side(1).PeriodScores[0] = 77;                  // slot 0 is no period: untouched
  const std::string payload = UpdateFrame(*host).substr(20);
  ASSERT_TRUE(ValidUpdate(payload));
  ReceiveUpdate(*client, payload);
  EXPECT_TRUE(c.GameStarted);
  EXPECT_EQ(SidePlayer(*client, 1, 1).Stats[2].Assists, 0);
  EXPECT_EQ(c.Side(1).PeriodScores[0], 77);
  EXPECT_EQ(c.Side(1).PeriodScores[10], 0);
  EXPECT_EQ(c.GameEventLog[12], host->game.GameEventLog[12]);
  EXPECT_EQ(c.ScoringLog[40], host->game.ScoringLog[40]);
  EXPECT_EQ(SidePlayer(*client, 2, 4).ShotCounts[1][9], 6);
  // The host holds 99 here. The client still having 0 proves that only the game's row of shot
  // counts travels.
  EXPECT_EQ(SidePlayer(*client, 2, 4).ShotCounts[0][9], 0);
  EXPECT_EQ(client->Rosters[2].InactivePlayerFlags[4], 1);
  EXPECT_EQ(c.Player(2, 4).PlusMinus, -12);
  EXPECT_EQ(c.Player(1, 1).PlusMinus, 7);
  // Sent again from the client's copy, the bytes are the host's.
  EXPECT_EQ(UpdateFrame(*client), UpdateFrame(*host));
}

TEST(Update, TheClientForgetsWhatItsPlaysKeptOfTheOldValues) {
  // A client that marked its players injury-free would otherwise pass over the injury the host
  // sends (the play's reset and the recorder's ending trust the marks).
  auto host = HostGame();
  auto client = test::MakeTestGame();
  // The marks are indexed by side, and the injured player is on side 2, so the mark at index 2 is
  // the one that must be gone.
  client->game.Caches.Get().inGameInjuriesZero = {true, true, true};
  ReceiveUpdate(*client, UpdateFrame(*host).substr(20));
  EXPECT_EQ(client->game.Player(2, 4).InGameInjuries, 3);
  EXPECT_FALSE(client->game.Caches.Get().inGameInjuriesZero[2]);
}

TEST(Update, NothingIsSentWhileTheHostSimulates) {
  struct Count : Link {
    int sent = 0;
    // The comma expression counts the frame and then reports success to the sender.
    bool Send(std::string_view) override { return ++sent, true; }
    void Close() override {}
  };
  auto s = HostGame();
  s->app.InternetHost = true;
  HeadToHead link(*s);
  Count count;
  link.SetHostLink(&count);
  s->game.SimulateToTarget = "HALF";
  SendUpdate(*s, link);
  EXPECT_EQ(count.sent, 0);
  // The same link and counter stay in use, so a count of 1 below can only come from the second
  // call.
  s->game.SimulateToTarget = "NONE";
  SendUpdate(*s, link);
  EXPECT_EQ(count.sent, 1);
}

TEST(Update, TheChecksRefuseOneBadValueOfEachKind) {
  auto s = HostGame();
  const std::string good = UpdateFrame(*s).substr(20);
  ASSERT_TRUE(ValidUpdate(good));
  struct Case {
    const char* what;
    std::function<void(UpdateRecord&)> spoil;
  };
  // The last case spoils the third starter of side 2, because the ten starters lie in one array
  // with side 1 in elements 0 to 4.
  const Case cases[] = {
      {"event count", [](UpdateRecord& r) { r.GameEventCount = 2001; }},
      {"negative event count", [](UpdateRecord& r) { r.GameEventCount = -1; }},
      {"basket count", [](UpdateRecord& r) { r.ScoringLogCount = 251; }},
      {"period 0", [](UpdateRecord& r) { r.Period = 0; }},
      {"period 11", [](UpdateRecord& r) { r.Period = 11; }},
      {"offense", [](UpdateRecord& r) { r.OffenseSide = 3; }},
      {"defense", [](UpdateRecord& r) { r.DefenseSide = 3; }},
      {"scorer's side", [](UpdateRecord& r) { r.Scoring.ScorerSide = 3; }},
      {"scorer's slot", [](UpdateRecord& r) { r.Scoring.ScorerSlot = 31; }},
      {"starter", [](UpdateRecord& r) { r.StartingLineups[7] = 31; }},
  };
  for (const Case& c : cases) {
    // Each case starts again from the good bytes, so a refusal can only come from the one field it
    // spoiled.
    UpdateRecord r = PayloadRecord<UpdateRecord>(Kind(), good);
    c.spoil(r);
    EXPECT_FALSE(ValidUpdate(PayloadImage(Kind(), r))) << c.what;
  }
  // The highest allowed values pass together, which fixes each limit from both sides: 2000 events
  // are accepted and 2001 refused, likewise 250 and 251 baskets, and periods 10 and 11.
  UpdateRecord edge = PayloadRecord<UpdateRecord>(Kind(), good);
  edge.GameEventCount = 2000;
  edge.ScoringLogCount = 250;
  edge.Period = 10;
  EXPECT_TRUE(ValidUpdate(PayloadImage(Kind(), edge)));
}

}  // namespace
}  // namespace zo::net
