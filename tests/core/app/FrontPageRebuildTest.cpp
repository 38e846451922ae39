#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>
#include <fstream>
#include <memory>

#include "app/FrontPageRebuild.h"
#include "session/Session.h"
#include "data/EraTable.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "data/Schedule.h"
#include "support/TestEnv.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

struct Rebuild {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league;

  explicit Rebuild(int teams = 8) {
    league = test::BuildTestLeague({.teams = teams, .seasonYear = 2021});
    test::OpenTestLeague(*s, league);
    // The rebuild takes the active league from the recent-leagues list.
    s->settings.RecentLeagues[1] = league.leagueFolder;
    SaveRecentLeagues(s->settings, s->league);
  }
  FrontPageRebuild Run() { return SetNews(*s, true); }

  void Play(int games) { test::PlayTestGames(*s, league, games); }
};

}  // namespace

TEST(FrontPageRebuild, NothingWhileAGameIsOpenOrWithoutTheMark) {
  Rebuild r;
  r.s->game.GameSessionOpen = true;
  EXPECT_FALSE(r.Run().rebuilt);
  r.s->game.GameSessionOpen = false;
  EXPECT_FALSE(SetNews(*r.s, false).rebuilt);
  EXPECT_EQ(r.s->frontPage.RealLifeStandingsCaption, " Real Life Standings ");
  EXPECT_EQ(r.s->frontPage.RowCounter, 0);
}

TEST(FrontPageRebuild, NewLeagueBeforeAnyGame) {
  Rebuild r;
  FrontPageRebuild done = r.Run();
  ASSERT_TRUE(done.rebuilt);
  EXPECT_EQ(done.problem, "");
  const FrontPageState& news = r.s->frontPage;
  EXPECT_EQ(news.RowCounter, 8);
  EXPECT_EQ(news.RealLifeStandingsCaption, " Real Standings ");
  EXPECT_EQ(news.NewsStatLine, 1);
  ASSERT_EQ(news.LeaderPictureList.size(), 15u);
  EXPECT_EQ(news.LeaderPictureList[6], "League Analysis");
  EXPECT_EQ(news.LeaderPictureList[7], FixedText("Atlanta", 20));
  EXPECT_TRUE(std::is_sorted(news.LeaderPictureList.begin() + 7, news.LeaderPictureList.end()));
  EXPECT_EQ(news.TeamGrid.Rows(), 9);
  EXPECT_EQ(news.PlayerGrid.Rows(), 8 * 12 + 1);
  EXPECT_EQ(news.RecentGamesGrid.Rows(), 1);
  EXPECT_EQ(news.UpcomingGamesGrid.Rows(), r.league.scheduleGames + 1);
  EXPECT_EQ(news.PowerRankTeams.size(), 8u);
  // No team has a record yet (the team load clears unchecked real-life records): team order.
  for (int row = 1; row <= 8; ++row)
    EXPECT_EQ(news.TeamGrid.Text(row, 0), std::to_string(r.league.teams[static_cast<std::size_t>(row - 1)]));
  // The players' last names were migrated once, in the file too.
  RecordFile players(LeagueFile(r.s->league, kPlayerFile), PlayerRecord::kFileLength);
  EXPECT_EQ(players.Read<PlayerRecord>(1).LongNameFixMarker, PlayerRecord::kLongNameFixDone);
}

TEST(FrontPageRebuild, PlayedGamesShowReplayStandingsUntilRealOnesAreAskedFor) {
  Rebuild r(4);
  r.Play(3);
  ASSERT_EQ(r.Run().problem, "");
  FrontPageState& news = r.s->frontPage;
  EXPECT_EQ(news.RealLifeStandingsCaption, " Replay Standings ");
  EXPECT_EQ(news.NewsStatLine, 2);
  EXPECT_EQ(news.RecentGamesGrid.Rows(), 4);
  EXPECT_EQ(news.RecentGamesGrid.Text(1, 1), "Nov 3");
  EXPECT_EQ(news.UpcomingGamesGrid.Rows(), r.league.scheduleGames - 3 + 1);
  EXPECT_EQ(news.UpcomingGameRows[1], 4);

  ToggleRealStandings(news);
  ASSERT_EQ(r.Run().problem, "");
  EXPECT_EQ(news.RealLifeStandingsCaption, " Real Standings ");
  EXPECT_EQ(news.ShowRealStandings, 1);
  EXPECT_EQ(news.NewsStatLine, 2);
  ToggleRealStandings(news);
  ASSERT_EQ(r.Run().problem, "");
  EXPECT_EQ(news.RealLifeStandingsCaption, " Replay Standings ");
}

TEST(FrontPageRebuild, LaterRebuildsWriteNoPlayerOrTeamFile) {
  Rebuild r;
  ASSERT_EQ(r.Run().problem, "");
  const auto players = LeagueFile(r.s->league, kPlayerFile), teams = LeagueFile(r.s->league, kTeamFile);
  const auto playersTime = fs::last_write_time(players), teamsTime = fs::last_write_time(teams);
  const std::string playersBytes = test::LeagueFileBytes(r.league, "ZOPLAYER");
  ASSERT_EQ(r.Run().problem, "");
  EXPECT_EQ(fs::last_write_time(players), playersTime);
  EXPECT_EQ(fs::last_write_time(teams), teamsTime);
  EXPECT_EQ(test::LeagueFileBytes(r.league, "ZOPLAYER"), playersBytes);
}

TEST(FrontPageRebuild, AFileThatCannotBeReadIsReported) {
  Rebuild r;
  // The league's rules are a folder, not a file: they cannot be read.
  fs::remove(ResolveInFolder(r.league.folder, "ZORULES"));
  fs::create_directory(r.league.folder / "ZORULES");
  FrontPageRebuild done = r.Run();
  EXPECT_TRUE(done.rebuilt);
  EXPECT_NE(done.problem.find("could not be rebuilt"), std::string::npos) << done.problem;
  EXPECT_EQ(done.kind, MessageKind::Failure);
}

// What the schedule's load notes of its games is told as a warning when nothing failed.
TEST(FrontPageRebuild, TheSchedulesNotesAloneWarn) {
  Rebuild r;
  ASSERT_EQ(r.Run().problem, "");
  LoadSchedule(r.s->league, r.s->rng());
  ASSERT_GE(r.s->league.ScheduleCount, 1);
  r.s->league.ScheduleTable[1].Day = 40;
  SaveSchedule(r.s->league, r.s->rng());
  const FrontPageRebuild done = r.Run();
  EXPECT_NE(done.problem.find("has no such date"), std::string::npos) << done.problem;
  EXPECT_EQ(done.kind, MessageKind::Warning);
}

// A rebuild that finds the players, teams and era tables as the last one did keeps the player
// table; a change to any of them shows in the next rebuild's table, and so does one to the team
// file (the team tables kept between rebuilds are those of the file as it stands).
TEST(FrontPageRebuild, ARebuildShowsAChangeToThePlayerTeamOrGamePlanFile) {
  Rebuild r;
  r.Play(2);  // the stat line of the replay season: a team's games are its wins and losses
  ASSERT_EQ(r.Run().problem, "");
  const auto settle = [&] {
    // Modified an hour ago, as a league opened again finds its files.
    for (const std::string_view name : {kPlayerFile, kTeamFile, kGamePlanFile})
      fs::last_write_time(LeagueFile(r.s->league, name), fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  settle();
  ASSERT_EQ(r.Run().problem, "");
  FrontPageState& news = r.s->frontPage;
  League& league = r.s->league;
  ASSERT_EQ(news.NewsStatLine, 2);
  ASSERT_TRUE(news.PlayerGridMadeFrom.taken) << "the rebuild knows what its player table was made from";
  const int row = 1;
  const int record = static_cast<int>(Val(news.PlayerGrid.Text(row, 0)));
  const int team = static_cast<int>(Val(news.PlayerGrid.Text(row, 2)));
  ASSERT_GE(team, 1);
  const auto text = [&](int column) { return news.PlayerGrid.Text(row, column); };

  struct Change {
    const char* what;
    std::function<void()> make;
    int column;
    std::string shown;
  };
  const std::vector<Change> changes = {
      {"a player renamed in the player file",
       [&] {
         PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(record)];
         p.LastName = FixedText("Renamed", 15);
         ASSERT_TRUE(WritePlayerRecord(league, record));
       },
       1, "Renamed," + Trim(league.PlayerDatabase[static_cast<std::size_t>(record)].FirstName)},
      {"a team's games in the team file",
       [&] {
         league.TeamTable[static_cast<std::size_t>(team)].Wins = 40;
         league.TeamTable[static_cast<std::size_t>(team)].Losses = 2;
         ASSERT_TRUE(WriteTeamRecord(league, team));
       },
       3, "42"},
      {"a game plan in its file",
       [&] {
         league.GamePlans[static_cast<std::size_t>(team)].ComputerGm = 7;
         ASSERT_TRUE(WriteGamePlan(league, team));
       },
       -1, ""},
  };
  for (const Change& change : changes) {
    settle();
    ASSERT_EQ(r.Run().problem, "") << change.what;
    ASSERT_EQ(r.Run().problem, "") << change.what;  // from the tables kept
    ASSERT_NE(league.TeamFilesLoaded, nullptr) << change.what;
    change.make();
    // Whatever memory was left with, the rebuild shows the files.
    league.TeamTable[static_cast<std::size_t>(team)].Wins = 0;
    league.GamePlans[static_cast<std::size_t>(team)].ComputerGm = 0;
    ASSERT_EQ(r.Run().problem, "") << change.what;
    if (change.column >= 0) { EXPECT_EQ(text(change.column), change.shown) << change.what; }
    EXPECT_EQ(news.PlayerGrid.Text(row, 0), std::to_string(record)) << change.what;
  }
  EXPECT_EQ(league.GamePlans[static_cast<std::size_t>(team)].ComputerGm, 7);
  EXPECT_EQ(league.TeamTable[static_cast<std::size_t>(team)].Wins, 40);

}

// Before any replay game the player table counts a team's games from the era table's season:
// a change to that table shows in the next rebuild's table.
TEST(FrontPageRebuild, ThePlayerTableFollowsTheEraTable) {
  Rebuild r;
  ASSERT_EQ(r.Run().problem, "");
  for (const std::string_view name : {kPlayerFile, kTeamFile, kGamePlanFile})
    fs::last_write_time(LeagueFile(r.s->league, name), fs::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_EQ(r.Run().problem, "");
  ASSERT_EQ(r.Run().problem, "");
  FrontPageState& news = r.s->frontPage;
  League& league = r.s->league;
  ASSERT_EQ(news.NewsStatLine, 1);
  ASSERT_TRUE(news.PlayerGridMadeFrom.taken);
  const int record = static_cast<int>(Val(news.PlayerGrid.Text(1, 0)));
  EraSeasonRecord& season = league.ProEraTable.Season(league.PlayerDatabase[static_cast<std::size_t>(record)].SeasonYear);
  season.Games = 50;
  season.Fga = season.Fgm = season.Fta = season.Turnovers = season.PersonalFouls = 1;
  ASSERT_EQ(r.Run().problem, "");
  EXPECT_EQ(news.PlayerGrid.Text(1, 3), "50");
}

// Teams of one city keep the order the view list has always given them: that of the exchange
// sort, which moves the first of two Bostons behind the second when it swaps it with Atlanta.
TEST(FrontPageRebuild, TeamsOfOneCityKeepTheirOrderInTheViewList) {
  Rebuild r(4);
  const auto& teams = r.league.teams;
  const char* const cities[] = {"Boston", "Boston", "Atlanta", "Chicago"};
  ASSERT_EQ(r.Run().problem, "");
  for (std::size_t k = 0; k < 4; ++k) {
    r.s->league.TeamTable[static_cast<std::size_t>(teams[k])].City = FixedText(cities[k], 20);
    ASSERT_TRUE(WriteTeamRecord(r.s->league, teams[k]));
  }
  ASSERT_EQ(r.Run().problem, "");
  EXPECT_EQ(r.s->frontPage.NewsTeamOrder, (std::vector<int>{teams[2], teams[1], teams[0], teams[3]}));
  EXPECT_EQ(r.s->frontPage.LeaderPictureList[8], FixedText("Boston", 20));
}
