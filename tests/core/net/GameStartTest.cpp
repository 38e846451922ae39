// The four game start messages: GAMEDATA's byte image and its checks, the league records as
// file images, and the choice of the side the opponent coaches.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "data/NumText.h"
#include "net/GameStart.h"
#include "net/Records.h"
#include "session/Session.h"
#include "support/TestGame.h"

namespace zo::net {
namespace {

// Builds one host game with recognisable values, turns it into the four start messages and checks
// them from both ends: the bytes at fixed offsets, and the state a second session holds after
// receiving them. Frames start with a 20-character name, so the tests cut 20 bytes off to get the
// payload that the checks and receivers take. The host's side choice must be made before GAMEDATA
// is built, since the message carries it. GAMEDATA is also received ahead of the team, player and
// plan records, because it tells the client which two teams are playing.
const FrameKind& Kind(std::string_view name) { return *FindFrameKind(name); }

// The cast to unsigned char keeps bytes of 128 and up positive; a plain char may be signed, and
// its sign bits would spoil the values I16 and I32 put together.
int U8(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
// Low byte first: 2021 is stored as 229, 7 and comes back as 229 + 7 * 256. The final cast
// restores the sign.
int I16(const std::string& b, std::size_t at) {
  return static_cast<std::int16_t>(U8(b, at) | (U8(b, at + 1) << 8));
}
// The bytes are shifted as unsigned so that a high top byte does not shift into the sign bit of an
// int. 7200 is stored as 32, 28, 0, 0.
std::int32_t I32(const std::string& b, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(U8(b, at)) | (static_cast<std::uint32_t>(U8(b, at + 1)) << 8) |
                                   (static_cast<std::uint32_t>(U8(b, at + 2)) << 16) |
                                   (static_cast<std::uint32_t>(U8(b, at + 3)) << 24));
}

// A game of the test league as the host starts it: visitor team 3, home team 5.
std::unique_ptr<Session> HostGame() {
  auto s = test::MakeTestGame({.visitorTeam = 3, .homeTeam = 5});
  Game& g = s->game;
  g.SeasonMonth = 4;
  g.GameMonth = 12;
  g.GameDay = 17;
  g.GameYear = 2021;
  g.GameState = "JUMPBALL-1";
  g.ShotClock = 240;
  g.Period = 3;           // a resumed game: GAMEDATA still carries the first period ...
  g.GameClock = 1234;     // ... and a full one
  // Slots 1 and 30 of both sides get different values, so a wrong stride or swapped sides shows up
  // at the ends of the arrays.
  g.Player(1, 1).PlayingStretches = 4321;
  g.Player(1, 30).RestLengths = 77;
  g.Player(2, 1).PlayingStretches = 999;
  g.Player(2, 30).RestLengths = 32000;
  // Element 0 is a placeholder, as positions count from 1. The order is not simply 1 to 5, so a
  // copy that wrote the position instead of the matchup would be noticed.
  g.Side(1).DefensiveMatchups = {0, 2, 1, 3, 5, 4};
  g.Side(2).StartingLineups = {0, 11, 12, 13, 14, 15};
  g.Side(2).OnCourtLineups = {0, 30, 2, 3, 4, 5};
  g.Side(1).TimeoutsLeft = 6;
  g.Side(2).TimeoutsLeft = 2;
  s->league.RulesRecord.FoulOutLimit = 6;
  s->league.RulesRecord.ThreePointShot = 1;
  // This sets the clock GAMEDATA must carry: 12 minutes * 60 seconds * 10 tenths = 7200, and not
  // the 1234 set above.
  s->league.RulesRecord.MinutesPerPeriod = 12;
  // Side 1 goes to the opponent, which leaves side 2 to the host; tests that need the other choice
  // call this again.
  ChooseOpponentSide(*s, 1);
  return s;
}

TEST(GameData, TheByteImageHoldsEachFieldAtItsOffset) {
  auto host = HostGame();
  const std::string frame = GameDataFrame(*host);
  // 20 bytes of name and 1000 of payload.
  ASSERT_EQ(frame.size(), 1020u);
  EXPECT_EQ(frame.substr(0, 20), "GAMEDATA            ");
  const std::string b = frame.substr(20);
  // The record is shorter than its payload; the remaining 122 bytes are filler.
  EXPECT_EQ(RecordBytes<GameDataMessage>(), 878u);
  EXPECT_EQ(I16(b, 0), 3);
  EXPECT_EQ(I16(b, 2), 5);
  EXPECT_EQ(U8(b, 4), 1);  // the client's side
  EXPECT_EQ(U8(b, 5), 2);  // the host's
  EXPECT_EQ(U8(b, 6), 4);
  EXPECT_EQ(U8(b, 7), 12);
  EXPECT_EQ(U8(b, 8), 17);
  EXPECT_EQ(I16(b, 9), 2021);
  EXPECT_EQ(U8(b, 11), 2);
  EXPECT_EQ(b.substr(12, 20), "JUMPBALL-1          ");
  // Period 1 and 12 minutes of tenths, also for a game resumed in the third period.
  EXPECT_EQ(U8(b, 32), 1);
  EXPECT_EQ(I32(b, 33), 7200);
  EXPECT_EQ(I16(b, 37), 240);
  // Both arrays hold 60 four-byte numbers, side 1's 30 slots and then side 2's, counted from 0 in
  // the message. Side 2, slot 30 is element 59, so the rest lengths end at 279 + 240 = 519, where
  // the matchups begin.
  EXPECT_EQ(I32(b, 39), 4321);                   // side 1, slot 1
  EXPECT_EQ(I32(b, 279 + 4 * 29), 77);           // side 1, slot 30
  EXPECT_EQ(I32(b, 39 + 4 * 30), 999);           // side 2, slot 1
  EXPECT_EQ(I32(b, 279 + 4 * 59), 32000);        // side 2, slot 30
  for (int p = 1; p <= 5; ++p) {
    // The position tables keep six bytes per side, with room for a side 0 and a position 0. Side 1
    // therefore starts 6 bytes in and side 2 starts 12 bytes in: side 2's starter at position 1 is
    // at 542 + 12 + 1 = 555.
    EXPECT_EQ(U8(b, 519 + 6 + p), host->game.Side(1).DefensiveMatchups[static_cast<std::size_t>(p)]);
    EXPECT_EQ(U8(b, 542 + 12 + p), 10 + p);
  }
  EXPECT_EQ(U8(b, 560 + 12 + 1), 30);
  // Elements with index 0 still take up space and must be zero: 519 and 520 belong to side 0 of
  // the matchups, 525 and 531 are position 0 of sides 1 and 2, and 537 comes just before the two
  // sides' timeouts.
  for (std::size_t unused : {519u, 520u, 525u, 531u, 537u}) EXPECT_EQ(U8(b, unused), 0) << unused;
  EXPECT_EQ(U8(b, 538), 6);
  EXPECT_EQ(U8(b, 539), 2);
  EXPECT_EQ(U8(b, 540), 6);
  EXPECT_EQ(U8(b, 541), 1);
  // The unused text and the filler are zero bytes.
  EXPECT_EQ(b.substr(578), std::string(1000 - 578, '\0'));
}

TEST(GameData, TheClientTakesTheHostsStartingState) {
  auto host = HostGame();
  // The client starts with other teams than the host, so finding 3 and 5 afterwards proves they
  // came from the message.
  auto client = test::MakeTestGame({.visitorTeam = 1, .homeTeam = 2});
  const std::string payload = GameDataFrame(*host).substr(20);
  ASSERT_TRUE(ValidGameData(payload));
  ReceiveGameData(*client, payload);
  const Game& c = client->game;
  EXPECT_EQ(client->SideTeams[1], 3);
  EXPECT_EQ(client->SideTeams[2], 5);
  // Choosing side 1 for the opponent: client 1, host 2; the client coaches side 1.
  EXPECT_EQ(host->game.RemoteClientSide, 1);
  EXPECT_EQ(host->game.RemoteHostSide, 2);
  EXPECT_EQ(host->game.LocalSide, 2);
  EXPECT_EQ(host->game.PromptedSide, 2);
  // The client and host sides mean the same on both copies; only LocalSide differs, being the side
  // that each copy's own coach runs.
  EXPECT_EQ(c.RemoteClientSide, 1);
  EXPECT_EQ(c.RemoteHostSide, 2);
  EXPECT_EQ(c.LocalSide, 1);
  EXPECT_TRUE(c.InternetClient);
  EXPECT_TRUE(client->app.InternetClient);
  EXPECT_EQ(c.PromptedSide, 2);
  EXPECT_EQ(c.GameState, "JUMPBALL-1");
  EXPECT_EQ(c.Period, 1);
  EXPECT_EQ(c.GameClock, 7200);
  EXPECT_EQ(c.ShotClock, 240);
  EXPECT_EQ(c.SeasonMonth, 4);
  EXPECT_EQ(c.GameMonth, 12);
  EXPECT_EQ(c.GameDay, 17);
  EXPECT_EQ(c.GameYear, 2021);
  for (int side = 1; side <= 2; ++side) {
    const GameSide& hs = host->game.Side(side);
    const GameSide& cs = c.Side(side);
    EXPECT_EQ(cs.TimeoutsLeft, hs.TimeoutsLeft);
    for (int p = 1; p <= 5; ++p) {
      const auto at = static_cast<std::size_t>(p);
      EXPECT_EQ(cs.DefensiveMatchups[at], hs.DefensiveMatchups[at]);
      EXPECT_EQ(cs.StartingLineups[at], hs.StartingLineups[at]);
      EXPECT_EQ(cs.OnCourtLineups[at], hs.OnCourtLineups[at]);
    }
    // All 30 slots are compared, so those HostGame left alone must also agree.
    for (int slot = 1; slot <= 30; ++slot) {
      EXPECT_EQ(c.Player(side, slot).PlayingStretches, host->game.Player(side, slot).PlayingStretches);
      EXPECT_EQ(c.Player(side, slot).RestLengths, host->game.Player(side, slot).RestLengths);
    }
  }
  EXPECT_EQ(client->league.RulesRecord.FoulOutLimit, 6);
  EXPECT_EQ(client->league.RulesRecord.ThreePointShot, 1);
}

TEST(GameData, ChoosingTheHomeSideForTheOpponent) {
  auto host = HostGame();
  // Replaces the choice of side 1 made in HostGame; both remote sides and LocalSide must turn
  // round, while PromptedSide stays 2.
  ChooseOpponentSide(*host, 2);
  EXPECT_EQ(host->game.RemoteClientSide, 2);
  EXPECT_EQ(host->game.RemoteHostSide, 1);
  EXPECT_EQ(host->game.LocalSide, 1);
  EXPECT_EQ(host->game.PromptedSide, 2);
  auto client = test::MakeTestGame();
  ReceiveGameData(*client, GameDataFrame(*host).substr(20));
  EXPECT_EQ(client->game.LocalSide, 2);
  EXPECT_EQ(client->game.RemoteHostSide, 1);
}

TEST(GameData, TheButtonsNameTheCities) {
  auto host = HostGame();
  // The captions go from side to team number to city: side 1 is team 3 and side 2 is team 5.
  host->league.TeamTable[3].City = "Harbor City";
  host->league.TeamTable[5].City = "Elm";
  EXPECT_EQ(OpponentButtonCaption(*host, 1), "Opponent coach Harbor City");
  EXPECT_EQ(OpponentButtonCaption(*host, 2), "Opponent coach Elm");
}

// One bad value of each kind of field; each is refused, and the good image passes.
TEST(GameData, TheChecksRefuseOneBadValueOfEachKind) {
  auto host = HostGame();
  const std::string good = GameDataFrame(*host).substr(20);
  ASSERT_TRUE(ValidGameData(good));
  struct Case {
    const char* what;
    // Changes one field of a decoded message that is otherwise good, so a refusal can only come
    // from that field.
    std::function<void(GameDataMessage&)> spoil;
  };
  // The bad numbers lie just past a limit where there is one: 12001 is one tenth over 20 * 600,
  // and slot 31 is one over 30. A stretch of 40000 fits its four bytes in the message but not a
  // signed 16-bit number, whose top is 32767. Table indexes are 6 * side + position, so 6 * 2 + 3
  // is side 2, position 3.
  const std::vector<Case> cases = {
      {"visitor team 0", [](GameDataMessage& m) { m.SideTeams[0] = 0; }},
      {"home team past 720", [](GameDataMessage& m) { m.SideTeams[1] = 721; }},
      {"the same team twice", [](GameDataMessage& m) { m.SideTeams[1] = m.SideTeams[0]; }},
      {"client side 3", [](GameDataMessage& m) { m.RemoteClientSide = 3; }},
      {"both on one side", [](GameDataMessage& m) { m.RemoteHostSide = m.RemoteClientSide; }},
      {"prompted side 0", [](GameDataMessage& m) { m.PromptedSide = 0; }},
      {"unknown state", [](GameDataMessage& m) { m.GameState = "SHOOTOUT"; }},
      {"period 0", [](GameDataMessage& m) { m.Period = 0; }},
      {"clock past 20 minutes", [](GameDataMessage& m) { m.GameClock = 12001; }},
      {"negative shot clock", [](GameDataMessage& m) { m.ShotClock = -1; }},
      {"stretch past 16 bits", [](GameDataMessage& m) { m.PlayingStretches[7] = 40000; }},
      {"negative rest", [](GameDataMessage& m) { m.RestLengths[59] = -5; }},
      {"matchup position 6", [](GameDataMessage& m) { m.DefensiveMatchups[6 * 2 + 3] = 6; }},
      {"starting slot 31", [](GameDataMessage& m) { m.StartingLineups[6 + 1] = 31; }},
      {"on-court slot 200", [](GameDataMessage& m) { m.OnCourtLineups[12 + 5] = 200; }},
  };
  for (const Case& c : cases) {
    // Decoded afresh from the good image for each case, so that one case's damage does not carry
    // over and hide a check that fails to refuse the next.
    GameDataMessage m = PayloadRecord<GameDataMessage>(Kind("GAMEDATA"), good);
    c.spoil(m);
    EXPECT_FALSE(ValidGameData(PayloadImage(Kind("GAMEDATA"), m))) << c.what;
  }
}

TEST(GameStartRecords, TeamsPlayersAndPlansTravelAsTheirFileImages) {
  auto host = HostGame();
  host->league.TeamTable[3].City = "Harbor City";
  host->league.TeamTable[5].Nickname = "Owls";
  host->league.GamePlans[5].CoachPhotoFile = "coach.jpg";
  host->Rosters[1][1].FirstName = "Ann";
  host->Rosters[2][30].FirstName = "Zed";
  const std::string teams = TeamGameDataFrame(*host);
  const std::string players = PlayerGameDataFrame(*host);
  const std::string plans = TeamCoachDataFrame(*host);
  // After the 20-byte name come 2 team images of 1500 bytes, 60 player images of 1500 and 2 plans
  // of 15000.
  ASSERT_EQ(teams.size(), 3020u);
  ASSERT_EQ(players.size(), 90020u);
  ASSERT_EQ(plans.size(), 30020u);
  // Each record is the file's image; the team file image of side 2 starts at 1500.
  const std::vector<std::uint8_t> home = EncodeRecord(host->league.TeamTable[5]);
  EXPECT_EQ(teams.substr(20 + 1500, home.size()), std::string(home.begin(), home.end()));
  const std::vector<std::uint8_t> zed = EncodeRecord(host->Rosters[2][30]);
  // Players lie side by side as in GAMEDATA: side 2, slot 30 is image 59, the last one.
  EXPECT_EQ(players.substr(20 + 59 * 1500, zed.size()), std::string(zed.begin(), zed.end()));
  EXPECT_EQ(players[20 + 59 * 1500 + 1499], '\0');  // the filler byte
  const std::vector<std::uint8_t> plan = EncodeRecord(host->league.GamePlans[5]);
  EXPECT_EQ(plans.substr(20 + 15000, plan.size()), std::string(plan.begin(), plan.end()));
  // The tail of side 1's plan, from 13671 up to 15000 where side 2's begins, must be zero.
  EXPECT_EQ(plans.substr(20 + 13671, 1329), std::string(1329, '\0'));

  auto client = test::MakeTestGame();
  // Goes first, as it sets the client's SideTeams to 3 and 5, the numbers under which the records
  // are looked up below.
  ReceiveGameData(*client, GameDataFrame(*host).substr(20));
  ReceiveTeamGameData(*client, std::string_view(teams).substr(20));
  ReceivePlayerGameData(*client, std::string_view(players).substr(20));
  ReceiveTeamCoachData(*client, std::string_view(plans).substr(20));
  // Trim keeps the comparison free of any blanks that pad the fixed-width text.
  EXPECT_EQ(Trim(client->league.TeamTable[3].City), "Harbor City");
  EXPECT_EQ(Trim(client->league.TeamTable[5].Nickname), "Owls");
  EXPECT_EQ(Trim(client->league.GamePlans[5].CoachPhotoFile), "coach.jpg");
  EXPECT_EQ(Trim(client->Rosters[1][1].FirstName), "Ann");
  EXPECT_EQ(Trim(client->Rosters[2][30].FirstName), "Zed");
  // Encoding the received records again compares them whole, not just the names checked above.
  EXPECT_EQ(EncodeRecord(client->Rosters[2][30]), zed);
  EXPECT_EQ(EncodeRecord(client->league.TeamTable[5]), home);
  // The peer's players are never saved into this league's player file.
  for (int side = 1; side <= 2; ++side)
    for (std::int16_t record : client->LoadedPlayerRecords[static_cast<std::size_t>(side)]) EXPECT_EQ(record, 0);
}

}  // namespace
}  // namespace zo::net
