// The checks before the scheduled-games window, the upcoming game's preview captions and the
// "Play Now!" set-up of a game of the schedule.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameLaunch.h"
#include "session/Session.h"
#include "data/EraTable.h"
#include "data/League.h"
#include "app/ProgramStartUp.h"
#include "rosters/LeagueTeams.h"
#include "data/NumText.h"
#include "data/Schedule.h"
#include "support/TestLeague.h"

using namespace zo;

namespace {

// The team table is used from slot 1, so `Teams(3)` fills slots 1 to 3 as City1, City2 and City3
// and leaves slot 0 at its defaults.
std::unique_ptr<League> Teams(int count) {
  auto league = std::make_unique<League>();
  for (int t = 1; t <= count; ++t) {
    TeamRecord& r = league->TeamTable[static_cast<std::size_t>(t)];
    r.InLeague = 1;
    r.City = FixedText("City" + std::to_string(t), 20);
  }
  return league;
}

// Gives team `t` `n` players, each of whom the player database gives to `owner`.
void GivePlayers(League& league, int t, int n, int owner) {
  TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
  for (int k = 0; k < n; ++k) {
    // The new player's record number is the database size before he is appended, which is then his
    // index. With one entry already there, the first player gets record 1.
    const int record = static_cast<int>(league.PlayerDatabase.size());
    league.PlayerDatabase.emplace_back();
    league.PlayerDatabase.back().TeamNumber = static_cast<std::int16_t>(owner);
    // Roster slots are filled from 0 up, so a second call for the same team would overwrite the
    // first call's players. `n` must fit the roster's 30 slots.
    team.Roster[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(record);
  }
}

// Each game is team 1 at team 2 unless a test changes `Teams`, so the league needs at least two
// teams.
ScheduleGameRecord SkedGame(const char* type, const char* status = "U") {
  ScheduleGameRecord g;
  g.GameType = type;
  g.Status = status;
  g.Teams = {1, 2};
  return g;
}

}  // namespace

TEST(RosterLimit, ListsOnlyTeamsOverTheLimitAndOnlyPlayersTheyOwn) {
  auto league = Teams(3);
  // Entry 0 is a filler. Without it the first player would get record 0, the number that marks an
  // empty roster slot.
  league->PlayerDatabase.resize(1);
  league->RulesRecord.MaxRosterLimit = 12;
  league->RulesRecord.RequireRostersUnderMax = 1;
  GivePlayers(*league, 1, 12, 1);  // exactly the limit
  GivePlayers(*league, 2, 13, 2);  // one over
  GivePlayers(*league, 3, 14, 3);  // two over
  EXPECT_EQ(RosterLimitQuestion(*league),
            "Teams over MAX roster limit!\r\rCity2, City3.\r\rProceed To Play?");

  // A slot whose player belongs to another team does not count for this one.
  league->PlayerDatabase[static_cast<std::size_t>(league->TeamTable[2].Roster[0])].TeamNumber = 3;
  // City2 still has 13 filled slots but owns only 12 of those players, which is the limit and not
  // over it. City3 still has its 14.
  EXPECT_EQ(RosterLimitQuestion(*league), "Teams over MAX roster limit!\r\rCity3.\r\rProceed To Play?");

  // No limit (0 or 30), or a limit the rules do not enforce: no question.
  for (auto [limit, require] : {std::pair{0, 1}, std::pair{30, 1}, std::pair{12, 0}}) {
    league->RulesRecord.MaxRosterLimit = static_cast<std::uint8_t>(limit);
    league->RulesRecord.RequireRostersUnderMax = static_cast<std::uint8_t>(require);
    // City3 has 14 players throughout, so in the last case, with the limit back at 12, only the
    // switched-off rule keeps the question away.
    EXPECT_EQ(RosterLimitQuestion(*league), "") << limit << " " << require;
  }
}

TEST(TournamentCheck, PoolSizesFollowTheLeagueTeamCount) {
  struct Case {
    int teams, pool, minimum;
  };
  // The pools agree with a sixth of the teams, halves going to the even number: 15 / 6 = 2.5 gives
  // 2, 21 / 6 = 3.5 gives 4. The dates are those of a round robin: an even pool needs one fewer
  // than its teams (6 gives 5), an odd pool as many as its teams (7 gives 7), as one team sits out
  // each date.
  for (const Case c : {Case{36, 6, 5}, Case{30, 5, 5}, Case{42, 7, 7}, Case{15, 2, 1}, Case{21, 4, 3}}) {
    auto league = Teams(c.teams);
    // Entry 0 of the schedule is no game and `ScheduleCount` leaves it out. One "P" game among the
    // regular ones is enough to make a tournament.
    league->ScheduleTable = {ScheduleGameRecord{}, SkedGame("R"), SkedGame("P")};
    league->ScheduleCount = 2;
    const TournamentCheck t = CheckTournament(*league);
    EXPECT_TRUE(t.HasTournament);
    EXPECT_EQ(t.PoolTeamCount, c.pool) << c.teams;
    EXPECT_EQ(t.PoolPlayMinimumDates, c.minimum) << c.teams;
  }
}

TEST(TournamentCheck, CompleteOnlyWithEveryStagesDates) {
  auto league = Teams(12);  // pools of 2: one pool-play date needed
  league->ScheduleTable = {ScheduleGameRecord{}, SkedGame("R"), SkedGame("P")};
  league->ScheduleCount = 2;
  // The dates are set straight into the counts by game type. The single "P" game in the table only
  // makes the league count as having a tournament.
  auto& dates = league->ScheduleTables.GameTypeDateCounts;
  dates[kPoolPlayType] = 1;
  dates[kNonAdvancingType] = 2;
  dates[kQuarterFinalType] = 1;
  dates[kQuarterFinalLoserType] = 1;
  dates[kSemiFinalType] = 1;
  dates[kChampionshipType] = 1;
  EXPECT_TRUE(CheckTournament(*league).Complete);
  dates[kSemiFinalType] = 2;  // two semi-final dates
  // One date too many fails as one too few does: the number must match exactly.
  EXPECT_FALSE(CheckTournament(*league).Complete);
  dates[kSemiFinalType] = 1;
  // The semi-final count is put back first, so the missing non-advancing date alone makes the next
  // check fail.
  dates[kNonAdvancingType] = 1;
  EXPECT_FALSE(CheckTournament(*league).Complete);

  // Only regular-season games, or tournament games all deleted: nothing to check.
  league->ScheduleTable[2] = SkedGame("P", "D");
  EXPECT_FALSE(CheckTournament(*league).HasTournament);
  // The non-advancing count is still one short here, so `Complete` is true because there is no
  // tournament, not because the dates fit.
  EXPECT_TRUE(CheckTournament(*league).Complete);
}

TEST(ScheduledGames, SelectedGamesOfAnEarlierRunAreUnselected) {
  auto league = Teams(2);
  league->ScheduleTable = {ScheduleGameRecord{}, SkedGame("R", "N"), SkedGame("R", "P"), SkedGame("R", "U"), SkedGame("R", "N")};
  league->ScheduleCount = 4;
  // The result is the number of entries changed from "N" to "U", here the first and the last. The
  // played game keeps its "P".
  EXPECT_EQ(DeselectScheduledGames(*league), 2);
  std::string statuses;
  for (int i = 1; i <= 4; ++i) statuses += league->ScheduleTable[static_cast<std::size_t>(i)].Status;
  EXPECT_EQ(statuses, "UPUU");
}

TEST(UpcomingGame, PreviewNamesTeamsWithRecordsArenaLineAndDate) {
  auto league = Teams(2);
  TeamRecord& home = league->TeamTable[2];
  home.Wins = 12;
  home.Losses = 3;
  home.ArenaName = FixedText("Central Arena", 40);
  home.BackColor = 0x0000ff;
  league->ScheduleTable = {ScheduleGameRecord{}, SkedGame("R")};
  league->ScheduleCount = 1;
  const GamePreview p = PreviewOf(*league, 1, "City2 favored by 4", "November 5, 2010");
  EXPECT_EQ(p.Caption, "Game Preview");
  EXPECT_EQ(p.TeamCaptions[0], "City1");  // no game played: the city alone
  // Index 0 is the visitor and index 1 the home team, in the order of the game's `Teams`. The
  // arena and its name come from the home team too.
  EXPECT_EQ(p.TeamCaptions[1], "City2 12-3");
  EXPECT_EQ(p.BackColors[1], 0x0000ff);
  EXPECT_EQ(p.Arena, "Central Arena");
  EXPECT_EQ(p.Line, "City2 favored by 4");
  EXPECT_EQ(p.Date, "November 5, 2010");

  home.Wins = 0;
  home.Losses = 1;
  // A loss without a win still shows the record, so the caption depends on games played and not on
  // wins alone.
  EXPECT_EQ(PreviewTeamCaption(home), "City2 0-1");
}

TEST(UpcomingGame, TeamsStillToBeDecidedAreRefused) {
  auto league = Teams(2);
  league->ScheduleTable = {ScheduleGameRecord{}, SkedGame("R"), SkedGame("R"), SkedGame("R")};
  // 999 in place of a team number means the team is still to be decided. Either side being open is
  // enough to refuse the game.
  league->ScheduleTable[2].Teams = {1, 999};
  league->ScheduleTable[3].Teams = {999, 2};
  league->ScheduleCount = 3;
  EXPECT_FALSE(TeamsNotSelected(*league, 1));
  EXPECT_TRUE(TeamsNotSelected(*league, 2));
  EXPECT_TRUE(TeamsNotSelected(*league, 3));
  EXPECT_TRUE(TeamsNotSelected(*league, 4));  // past the table
  // Entry 0 exists in the table but is no game, so it is refused like an index past the end.
  EXPECT_TRUE(TeamsNotSelected(*league, 0));
}

TEST(UpcomingGame, PlayNowSetsUpAWatchedLeagueGameOfTheSchedule) {
  const test::TestLeague built = test::BuildTestLeague({.teams = 4});
  auto s = std::make_unique<Session>();
  ASSERT_EQ(LoadEraData(s->league.ProEraTable, s->league.CollegeEraTable, s->settings.EditionYear), "");
  test::OpenTestLeague(*s, built);
  ASSERT_TRUE(LoadLeagueTeams(*s).empty());
  LoadSchedule(s->league, s->rng());
  League& league = s->league;
  ASSERT_GE(league.ScheduleCount, 1);
  // A game in February of the 1996 season, on a neutral court.
  for (ScheduleGameRecord& e : league.ScheduleTable) e.Year = 1996;
  // `e` refers into the schedule table and is read again after the set-up, so the table must not
  // be reallocated in between.
  ScheduleGameRecord& e = league.ScheduleTable[1];
  e.Month = 2;
  e.Day = 14;
  e.NeutralCourt = 1;
  // The news flag and side 1's coach start at the opposite of what is expected below, so the
  // checks pass only if the set-up changes them.
  s->app.RebuildNews = true;
  s->game.Side(1).CoachTypes = "C";

  SetUpPlayNow(*s, 1);
  const Game& g = s->game;
  EXPECT_TRUE(g.GameSessionOpen);
  EXPECT_TRUE(g.ScheduledGame);
  EXPECT_EQ(g.GameMode, "L");
  // February is 6 when the season's months are counted from September as 1.
  EXPECT_EQ(g.SeasonMonth, 6);
  // The schedule holds the season's year, 1996. A February game of that season falls in the next
  // calendar year.
  EXPECT_EQ(g.GameYear, 1997);
  EXPECT_EQ(g.GameMonth, 2);
  EXPECT_EQ(g.GameDay, 14);
  EXPECT_TRUE(g.NeutralCourt);
  EXPECT_FALSE(s->app.RebuildNews);
  EXPECT_EQ(g.Side(1).CoachTypes, "H");
  EXPECT_EQ(g.Side(2).CoachTypes, "H");
  // Side 1 is the visitor and side 2 the home team.
  EXPECT_EQ(s->SideTeams[1], e.Teams[0]);
  EXPECT_EQ(s->SideTeams[2], e.Teams[1]);
  EXPECT_EQ(league.ScheduleIndex, 1);
  EXPECT_FALSE(s->Rosters[1].Players[1].LastName.empty());
  EXPECT_FALSE(s->Rosters[2].Players[1].LastName.empty());
}
