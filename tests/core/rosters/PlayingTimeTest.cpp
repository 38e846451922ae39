#include <gtest/gtest.h>

#include "session/Session.h"
#include "rosters/PlayingTime.h"

using namespace zo;

namespace {

constexpr int kTeam = 5;
constexpr int kSide = 1;

class PlayingTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session.SideTeams[kSide] = kTeam;
    session.league.TeamTable[kTeam].TeamType = "P";
    session.league.RulesRecord.PeriodsPerGame = 4;
    session.game.GameMode = "L";
    for (int season : {2010, 2020}) {
      EraSeasonRecord& row = session.league.ProEraTable.Season(season);
      row.Games = 82;
      row.Fga = 80, row.Fgm = 37, row.Fta = 25, row.Ftm = 19, row.Turnovers = 14, row.PersonalFouls = 20;
    }
  }
  // A men's pro player of 2010 with a real season of `games` games and `minutes` minutes.
  PlayerRecord& Player(int slot, int games, int minutes) {
    PlayerRecord& p = session.Rosters[kSide][slot];
    p = PlayerRecord{};
    p.TeamNumber = kTeam;
    p.SeasonYear = 2010;
    p.Sex = "M";
    p.PlayerType = "P";
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    p.Stats[0].Minutes = static_cast<std::int16_t>(minutes);
    return p;
  }
  int Stretch(int slot) const { return session.game.Player(kSide, slot).PlayingStretches; }
  int Rest(int slot) const { return session.game.Player(kSide, slot).RestLengths; }
  Session session;
};

}  // namespace

TEST_F(PlayingTimeTest, StretchAndRestFollowTheTargetMinutes) {
  Player(1, 80, 3160);  // 39.5 a game, +0.5 when he did not play the day before: 40
  Player(2, 0, 0);      // no real games: the floor of 15, +0.5
  Player(3, 82, 820);   // every game of the season at 10 a game: floor 22 capped to 20, +0.5
  Player(4, -3, 0).Sex = "W";  // floor 20 for every other player; negative games become 0
  PlayerRecord& other = Player(5, 80, 3160);
  other.TeamNumber = kTeam + 1;  // not the block's team: untouched
  CalculatePlayingTimeLimits(session, kSide, kTeam);

  EXPECT_EQ(Stretch(1), 6600);
  EXPECT_EQ(Rest(1), 316);  // (28800 - 24000) / 15.2
  EXPECT_EQ(Stretch(2), 3491);  // 15.5 x 600 / 5.5 + 1800
  EXPECT_EQ(Rest(2), 2400);  // (28800 - 9300) / 5.2 = 3750, above the limit
  EXPECT_EQ(Stretch(3), 4036);  // 20.5 x 600 / 5.5 + 1800
  EXPECT_EQ(Stretch(4), 4036);
  EXPECT_EQ(session.Rosters[kSide][4].Stats[0].Games, 0);
  EXPECT_EQ(Stretch(5), 0);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(session.game.Player(kSide, k).BasePlayingStretches, Stretch(k));
    EXPECT_EQ(session.game.Player(kSide, k).BaseRestLengths, Rest(k));
  }
}

TEST_F(PlayingTimeTest, GameSideTiltsTheVisitorDownAndTheHomeTeamUp) {
  session.game.GameSessionOpen = true;
  session.game.SeasonMonth = 4;
  session.game.GameDay = 10;
  Player(1, 80, 2400);  // 30 + 0.5
  CalculatePlayingTimeLimits(session, 1, kTeam);
  EXPECT_EQ(Stretch(1), 5027);  // 29.585 minutes
  session.SideTeams[2] = kTeam;
  session.Rosters[2][1] = session.Rosters[1][1];
  CalculatePlayingTimeLimits(session, 2, kTeam);
  EXPECT_EQ(session.game.Player(2, 1).PlayingStretches, 5227);  // 31.415 minutes
}

TEST_F(PlayingTimeTest, ImpossibleMinutesStayWithinTheLimits) {
  Player(1, 1, 32000);
  Player(2, 10, 905);  // near 90 a game, where the divisor reaches zero
  CalculatePlayingTimeLimits(session, kSide, kTeam);
  for (int k : {1, 2}) {
    EXPECT_GE(Stretch(k), 3000) << k;
    EXPECT_LE(Stretch(k), 14000) << k;
    EXPECT_GE(Rest(k), 300) << k;
    EXPECT_LE(Rest(k), 2400) << k;
  }
}

TEST_F(PlayingTimeTest, BackToBackLooksAtTheDayBeforeTheComingGame) {
  PlayerRecord p;
  session.game.GameSessionOpen = true;
  struct Case {
    int month, day, lastMonth, lastDay, expected;
  } cases[] = {
      {4, 1, 3, 30, 1},   // 30 November before 1 December
      {7, 1, 6, 30, 1},   // February is taken as 30 days
      {5, 1, 4, 30, 0},   // December has 31
      {5, 1, 4, 31, 1},
      {1, 1, 12, 31, 1},  // the season's first month looks back to August
      {3, 12, 3, 11, 1},
      {3, 13, 3, 11, 0},
      {3, 0, 2, 31, 0},
  };
  for (const Case& c : cases) {
    session.game.SeasonMonth = c.month;
    session.game.GameDay = c.day;
    p.LastGameMonth = static_cast<std::uint8_t>(c.lastMonth);
    p.LastGameDay = static_cast<std::uint8_t>(c.lastDay);
    EXPECT_EQ(CheckBackToBackGame(session, kTeam, p), c.expected) << c.month << "/" << c.day;
  }

  // Outside a game: the team's earliest unplayed game of the schedule (season month 3 is November).
  session.game.GameSessionOpen = false;
  auto game = [](int month, int day, int visitor, int home, const char* status) {
    ScheduleGameRecord g;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    g.Status = status;
    return g;
  };
  session.league.ScheduleTable = {ScheduleGameRecord{}, game(11, 10, kTeam, 9, "P"), game(12, 1, 9, kTeam, "U"),
                                  game(11, 12, 9, kTeam, "U"), game(11, 11, 8, 9, "U"), game(13, 1, kTeam, 9, "U")};
  session.league.ScheduleCount = 5;
  p.LastGameMonth = 3;
  p.LastGameDay = 11;
  EXPECT_EQ(CheckBackToBackGame(session, kTeam, p), 1);
  session.league.ScheduleTable[3] = game(11, 13, 9, kTeam, "U");
  EXPECT_EQ(CheckBackToBackGame(session, kTeam, p), 0);
  session.league.ScheduleCount = 1;  // nothing left to play
  EXPECT_EQ(CheckBackToBackGame(session, kTeam, p), 0);
}

TEST_F(PlayingTimeTest, ABlockWithNoTeamRecordedTakesTheLoadedTeam) {
  session.SideTeams[kSide] = 0;
  Player(1, 80, 3160);
  CalculatePlayingTimeLimits(session, kSide, kTeam);
  EXPECT_EQ(Stretch(1), 6600);
}
