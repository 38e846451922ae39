#include <gtest/gtest.h>

#include <memory>

#include "session/Session.h"
#include "rosters/GameAvailability.h"
#include "data/NumText.h"
#include "rosters/PlayerRepairs.h"
#include "support/ScriptedRandom.h"

using namespace zo;

namespace {

constexpr int kTeam = 6;
constexpr int kSide = 1;

class GameAvailabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session.league.RulesRecord.UseTransactionDates = 1;
    session.league.RulesRecord.InjuryMode = 1;
    session.league.RulesRecord.AllowUsageExemptions = 1;
    session.league.GamePlans[kTeam].UseDailyLineups = 1;
    session.game.SeasonMonth = 3;
    session.game.GameDay = 10;
    EraSeasonRecord& row = session.league.ProEraTable.Season(2010);
    row.Games = 82;
    row.Fga = 80, row.Fgm = 37, row.Fta = 25, row.Turnovers = 14, row.PersonalFouls = 20;
  }
  // A team player available the whole season.
  PlayerRecord& Player(int slot) {
    PlayerRecord& p = session.Rosters[kSide][slot];
    p = PlayerRecord{};
    p.TeamNumber = kTeam;
    p.RecordNumber = static_cast<std::int16_t>(slot);
    p.SeasonYear = 2010;
    p.ShortName = FixedText("Player" + std::to_string(slot), 15);
    p.AvailableStartMonth = 1, p.AvailableStartDay = 1, p.AvailableEndMonth = 12, p.AvailableEndDay = 31;
    p.Stats[0].Games = 40, p.Stats[0].Minutes = 1000;
    session.Rosters[kSide].DailyRecords[static_cast<std::size_t>(slot)].SetUpIfNeeded();
    return p;
  }
  void SetUpLeagueGame() {
    session.game.GameMode = "L";
    session.game.GameSessionOpen = true;
  }
  int Flag(int slot) const { return session.Rosters[kSide].InactivePlayerFlags[static_cast<std::size_t>(slot)]; }
  int Absent(int slot) const { return session.Rosters[kSide].DateUnavailable[static_cast<std::size_t>(slot)]; }
  // Ten players, each kept out (or not) by one thing on season date 3/10.
  void TenPlayers() {
    Player(1).InjuryReturnMonth = 3, session.Rosters[kSide][1].InjuryReturnDay = 9;    // healed yesterday
    Player(2).InjuryReturnMonth = 3, session.Rosters[kSide][2].InjuryReturnDay = 11;   // back tomorrow
    Player(3).AvailableEndMonth = 3, session.Rosters[kSide][3].AvailableEndDay = 9;    // left the team
    Player(4).InactiveStartMonth[2] = 3;                                               // sits out 3/1 - 3/31
    session.Rosters[kSide][4].InactiveStartDay[2] = 1, session.Rosters[kSide][4].InactiveStopMonth[2] = 3;
    session.Rosters[kSide][4].InactiveStopDay[2] = 31;
    Player(5).InactiveStartMonth[0] = 6;                                               // 6/10 - 6/1: never
    session.Rosters[kSide][5].InactiveStartDay[0] = 10, session.Rosters[kSide][5].InactiveStopMonth[0] = 6;
    session.Rosters[kSide][5].InactiveStopDay[0] = 1;
    Player(6);
    session.Rosters[kSide].DailyRecords[6].AddDate(310);                               // a daily lineup date
    Player(7).SuspensionGames = 2;
    Player(8).InactiveStatus = 99;
    Player(9).GamesUnavailable = 100;
    session.Rosters[kSide][9].AvailableStartMonth = 4;                                 // joins later
    Player(10).InjuryReturnMonth = 3, session.Rosters[kSide][10].InjuryReturnDay = 10;  // back today
    PlayerRecord& other = session.Rosters[kSide][11];  // another team's player left in the block
    other = PlayerRecord{};
    other.TeamNumber = kTeam + 1;
    other.InactiveStatus = 99;
  }
  Session session;
};

}  // namespace

TEST_F(GameAvailabilityTest, LeagueGameDate) {
  SetUpLeagueGame();
  TenPlayers();
  SettleGameAvailability(session, kSide, kTeam);
  struct Expect {
    int slot, flag, absent, missed;
  } expected[] = {
      {1, 0, 0, 0}, {2, 1, 0, 1}, {3, 1, 1, 1}, {4, 1, 1, 1}, {5, 0, 0, 0},
      {6, 1, 0, 1}, {7, 1, 0, 0}, {8, 1, 0, 0}, {9, 1, 1, 1}, {10, 0, 0, 0}, {11, 0, 0, 0},
  };
  for (const Expect& e : expected) {
    EXPECT_EQ(Flag(e.slot), e.flag) << e.slot;
    EXPECT_EQ(Absent(e.slot), e.absent) << e.slot;
    EXPECT_EQ(session.Rosters[kSide][e.slot].GamesUnavailable, e.missed) << e.slot;
  }
  EXPECT_EQ(session.Rosters[kSide][1].InjuryReturnMonth, 0);  // the finished injury is cleared
  EXPECT_EQ(session.Rosters[kSide][2].InjuryReturnMonth, 3);
  EXPECT_EQ(session.Rosters[kSide][10].InjuryReturnMonth, 3);  // plays on his return day; cleared after it
}

TEST_F(GameAvailabilityTest, OtherSettingsKeepOnlyInactivePlayersOut) {
  // On the roster screen: injuries stay, only the inactive player is flagged.
  TenPlayers();
  SettleGameAvailability(session, kSide, kTeam);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(Flag(k), k == 8 ? 1 : 0) << k;
    EXPECT_EQ(Absent(k), 0) << k;
  }
  EXPECT_EQ(session.Rosters[kSide][1].InjuryReturnMonth, 3);
  EXPECT_EQ(session.Rosters[kSide][9].GamesUnavailable, 0);  // 100 is reset, nothing counted

  // An exhibition game: finished injuries end, but nothing else keeps a player out.
  session.game.GameSessionOpen = true;
  session.game.GameMode = "E";
  TenPlayers();
  SettleGameAvailability(session, kSide, kTeam);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(Flag(k), k == 8 ? 1 : 0) << k;
  EXPECT_EQ(session.Rosters[kSide][1].InjuryReturnMonth, 0);

  // A league game without injuries lasting beyond a game, transaction dates or daily lineups.
  session.game.GameMode = "L";
  session.league.RulesRecord.InjuryMode = 2;
  session.league.RulesRecord.UseTransactionDates = 0;
  session.league.GamePlans[kTeam].UseDailyLineups = 0;
  TenPlayers();
  SettleGameAvailability(session, kSide, kTeam);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(Flag(k), k == 7 || k == 8 ? 1 : 0) << k;
}

TEST_F(GameAvailabilityTest, PregameScratches) {
  auto scripted = std::make_unique<test::ScriptedRandom>();
  test::ScriptedRandom& rng = *scripted;
  session.random = std::move(scripted);
  SetUpLeagueGame();
  session.league.RulesRecord.InjuryMode = 2;
  session.game.InjuryNotes = "earlier game, ";
  for (int k = 1; k <= 15; ++k) Player(k).Stats[0].Games = 82;
  Player(16).InactiveStatus = 99;
  session.Rosters[kSide].InactivePlayerFlags[16] = 1;
  session.Rosters[kSide][3].InjuryExempt = 1;

  // Keep 11 of 15: four to scratch. Nobody played little; the floors do not bite.
  rng.N(1, 2).N(2, 5);
  for (int k = 1; k <= 15; ++k) rng.U(0.9f);  // 0.9 x 0.4 x 82 is below 82 games
  rng.N(9, 10).N(9, 10).N(9, 10);
  // The random order: slots 30, 29, .. 1 (the first draw of position 2 hits a placed slot).
  rng.N(30, 30).N(30, 30);
  for (int q = 29; q >= 1; --q) rng.N(q, 30);
  // The pass from slot 16 down: 16 (inactive, still reached) .. 1 until four are scratched.
  for (int k = 16; k >= 13; --k) rng.U(0.9f).N(1, 82);  // a low draw: only the missing exemptions decide
  session.league.RulesRecord.AllowUsageExemptions = 0;
  ApplyPregameScratches(session, kSide, kTeam);
  rng.ExpectAllUsed();
  // Without exemptions every player reached is scratched: 16, 15, 14, 13.
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(Flag(k), k >= 13 ? 1 : 0) << k;
  EXPECT_EQ(session.game.InjuryNotes, "Player16, Player15, Player14, Player13, ");
}

TEST_F(GameAvailabilityTest, ExemptPlayersAreNeverScratchedWhileExemptionsAreAllowed) {
  auto scripted = std::make_unique<test::ScriptedRandom>();
  test::ScriptedRandom& rng = *scripted;
  session.random = std::move(scripted);
  SetUpLeagueGame();
  session.league.RulesRecord.InjuryMode = 2;
  for (int k = 1; k <= 13; ++k) Player(k).Stats[0].Minutes = 100;  // 40 games of 2.5 minutes
  session.Rosters[kSide][1].InjuryExempt = 1;
  // 13 active, keep 12: one to scratch.
  rng.N(2, 2).N(3, 5);
  for (int k = 1; k <= 13; ++k) rng.U(0.9f);
  rng.N(9, 10).N(9, 10).N(10, 10);
  for (int q = 1; q <= 30; ++q) rng.N(q, 30);
  rng.U(0.0f).N(82, 82);  // slot 1, exempt: 82 > 60 but he stays
  rng.U(0.0f).N(60, 82);  // slot 2: 60 is not above 40 x 1.5
  rng.U(0.0f).N(61, 82);  // slot 3: scratched, and the pass ends
  ApplyPregameScratches(session, kSide, kTeam);
  rng.ExpectAllUsed();
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(Flag(k), k == 3 ? 1 : 0) << k;
  EXPECT_EQ(session.game.InjuryNotes, "Player3, ");
}
