// The first start on an empty data root: the starter league is built, opened again by a later
// start, and its first day of games can be played and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/DataFolders.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "rosters/TeamLoad.h"
#include "league/NewLeague.h"
#include "data/Schedule.h"
#include "data/Random.h"
#include "rosters/TeamTableLoad.h"
#include "season/ScheduleGenerator.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "support/HeadlessGame.h"
#include "support/ScopedDataRoot.h"
#include "support/TestLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

fs::path Seasons() { return fs::path(SeasonsFolder()); }

std::unique_ptr<Session> StartProgram() {
  auto s = std::make_unique<Session>();
  s->random = std::make_unique<SeededRandom>(29);
  LoadProgram(*s);
  return s;
}

// The first start's league built in the current data root; its session has it open, its
// teams read back from the files.
std::unique_ptr<Session> FirstStart(unsigned seed) {
  auto s = std::make_unique<Session>();
  s->random = std::make_unique<SeededRandom>(seed);
  LoadProgram(*s);
  const NewLeagueResult r = CreateStarterLeague(*s);
  if (r.Outcome != NewLeagueOutcome::Created) ADD_FAILURE() << r.Message;
  ReadTeamTable(s->league);
  return s;
}

std::vector<int> LeagueTeams(const League& league) {
  std::vector<int> teams;
  for (int team = 1; team <= 720; ++team)
    if (league.TeamTable[static_cast<std::size_t>(team)].InLeague == 1) teams.push_back(team);
  return teams;
}

}  // namespace

TEST(StarterLeague, FirstStartBuildsAPlayableLeagueThatLaterStartsOpen) {
  test::ScopedDataRoot root("first-start");
  fs::path folder;
  {
    auto first = StartProgram();
    ASSERT_TRUE(DataRootHoldsNoLeague(*first));
    std::vector<int> steps;
    const NewLeagueResult r = CreateStarterLeague(*first, [&](int step, int total, const std::string&) {
      steps.push_back(step);
      EXPECT_EQ(total, 7);
      return true;
    });
    ASSERT_EQ(r.Outcome, NewLeagueOutcome::Created) << r.Message;
    EXPECT_EQ(r.Message, "STARTER LEAGUE Created!");
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(r.Notes.empty()) << r.Notes.front();
    folder = Seasons() / kStarterLeagueFolder;
    EXPECT_EQ(first->league.LeagueFolder, FolderText(folder));
    // Five-minute overtimes in its rules file (byte 572).
    EXPECT_EQ(static_cast<unsigned char>(ReadWholeFile(ResolveInFolder(folder, "ZORULES")).at(572)), 5u);
  }

  // The next start opens it.
  auto s = StartProgram();
  Session& ss = *s;
  EXPECT_FALSE(DataRootHoldsNoLeague(ss));
  ASSERT_EQ(ss.league.LeagueFolder, FolderText(folder));
  EXPECT_EQ(Trim(ss.league.RulesRecord.LeagueName), kStarterLeagueFolder);
  LoadPlayerDatabase(ss.league);
  EXPECT_EQ(ss.league.PlayerCount, 480);

  std::vector<int> teams;
  std::set<std::string> cities;
  for (int team = 1; team <= 720; ++team)
    if (ss.league.TeamTable[static_cast<std::size_t>(team)].InLeague == 1) teams.push_back(team);
  ASSERT_EQ(teams.size(), 30u);
  int divisions[7] = {};
  for (const int team : teams) {
    const TeamRecord& t = ss.league.TeamTable[static_cast<std::size_t>(team)];
    EXPECT_EQ(t.SeasonYear, ss.settings.EditionYear);
    cities.insert(Trim(t.City));
    ++divisions[(team - 1) / 12 + 1];
    LoadTeam(ss, 1, team);
    int players = 0;
    std::set<int> positionsCovered;
    for (int slot = 1; slot <= 30; ++slot) {
      const PlayerRecord& p = ss.Rosters[1][slot];
      if (p.TeamNumber != team) continue;
      ++players;
      for (int position = 1; position <= 5; ++position)
        if (p.DepthChart[static_cast<std::size_t>(position - 1)] > 0) positionsCovered.insert(position);
    }
    EXPECT_EQ(players, 15) << Trim(t.City);
    EXPECT_EQ(positionsCovered.size(), 5u) << Trim(t.City);
  }
  EXPECT_EQ(cities.size(), 30u);  // random cities, none given twice
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(divisions[d], 5) << d;
  int freeAgents = 0;
  for (int record = 1; record <= ss.league.PlayerCount; ++record)
    freeAgents += ss.league.PlayerDatabase[static_cast<std::size_t>(record)].TeamNumber == kFreeAgentTeam;
  EXPECT_EQ(freeAgents, 30);

  // 82 games a team, from 30 October.
  LoadSchedule(ss.league, ss.rng());
  ASSERT_EQ(ss.league.ScheduleCount, 30 * 82 / 2);
  std::map<int, int> games;
  for (int i = 1; i <= ss.league.ScheduleCount; ++i)
    for (const int t : ss.league.ScheduleTable[static_cast<std::size_t>(i)].Teams) ++games[t];
  ASSERT_EQ(games.size(), 30u);
  for (const auto& [team, count] : games) EXPECT_EQ(count, 82) << team;
  const ScheduleGameRecord opening = ss.league.ScheduleTable[1];
  EXPECT_EQ(opening.Month, 10);
  EXPECT_EQ(opening.Day, 30);

  // The first day, played as the "Play Day" command plays it: the day's games selected, then
  // the season run with every post-game step.
  std::vector<int> firstDay;
  for (int i = 1; i <= ss.league.ScheduleCount; ++i) {
    const auto& e = ss.league.ScheduleTable[static_cast<std::size_t>(i)];
    if (e.Month == opening.Month && e.Day == opening.Day && e.Year == opening.Year) firstDay.push_back(i);
  }
  ASSERT_FALSE(firstDay.empty());
  s.reset();
  auto run = std::make_unique<Session>();
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(*run, FolderText(folder), notes), "");
  run->settings.SettingsRecord.ViewComputerGames = 0;
  ASSERT_EQ(SelectForPlayCommand(run->league, PlayCommand::Day, opening.Month, opening.Day),
            static_cast<int>(firstDay.size()));
  SeasonRunOptions options;
  options.seed = 39;
  options.jobs = 2;
  const SeasonRunResult result = SeasonRunner(*run, options).Run();
  ASSERT_EQ(result.end, RunEnd::AllPlayed) << result.message;
  EXPECT_EQ(result.played, static_cast<int>(firstDay.size()));

  // What the files say after the run: the schedule's scores and boxes, the teams' records.
  Session& after = *run;
  LoadSchedule(after.league, after.rng());
  ReadTeamTable(after.league);
  std::map<int, int> wins, losses;  // team -> the day's wins and losses by the scores
  std::set<int> playedToday;
  for (const int index : firstDay) {
    const auto& e = after.league.ScheduleTable[static_cast<std::size_t>(index)];
    SCOPED_TRACE(index);
    EXPECT_EQ(e.Status, "P");
    ASSERT_NE(e.Scores[0], e.Scores[1]);  // someone won
    EXPECT_GT(std::min(e.Scores[0], e.Scores[1]), 0);
    const bool visitorWon = e.Scores[0] > e.Scores[1];
    ++wins[e.Teams[visitorWon ? 0 : 1]];
    ++losses[e.Teams[visitorWon ? 1 : 0]];
    playedToday.insert(e.Teams[0]);
    playedToday.insert(e.Teams[1]);
    ASSERT_FALSE(Trim(e.BoxFileName).empty());
    EXPECT_TRUE(fs::is_regular_file(ResolveInFolder(folder, Trim(e.BoxFileName)))) << e.BoxFileName;
  }
  EXPECT_EQ(playedToday.size(), 2 * firstDay.size()) << "no team plays twice on a day";
  int winsTotal = 0, lossesTotal = 0;
  for (const int team : teams) {
    const TeamRecord& t = after.league.TeamTable[static_cast<std::size_t>(team)];
    SCOPED_TRACE(Trim(t.City));
    // The standings agree with the scores, and a team's record is the games it played.
    EXPECT_EQ(t.Wins, wins[team]);
    EXPECT_EQ(t.Losses, losses[team]);
    EXPECT_EQ(t.Wins + t.Losses, playedToday.count(team) ? 1 : 0);
    winsTotal += t.Wins;
    lossesTotal += t.Losses;
  }
  EXPECT_EQ(winsTotal, static_cast<int>(firstDay.size()));
  EXPECT_EQ(lossesTotal, static_cast<int>(firstDay.size()));
  // The rest of the season is still to play.
  for (int i = 1; i <= after.league.ScheduleCount; ++i) {
    if (std::find(firstDay.begin(), firstDay.end(), i) == firstDay.end()) {
      EXPECT_EQ(StatusOf(after.league.ScheduleTable[static_cast<std::size_t>(i)]), 'U') << i;
    }
  }
}

// The first start's schedule, as its league's teams and settings make it, over many seeds: a
// seed in twenty used to leave one team a home and a road game short (80 games).
TEST(StarterLeague, EverySeedsScheduleGivesEveryTeamItsEightyTwoGames) {
  const NewLeagueOptions o = StarterLeagueOptions(2025);
  const std::vector<int> slots = NewLeagueTeamSlots(o.Divisions, o.TeamsPerDivision);
  ASSERT_EQ(slots.size(), 30u);
  for (std::uint64_t seed = 1; seed <= 250; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto league = std::make_unique<League>();
    for (const int slot : slots) {
      TeamRecord& t = league->TeamTable[static_cast<std::size_t>(slot)];
      t.InLeague = 1;
      t.City = FixedText("City " + std::to_string(slot), 20);
      t.SeasonYear = 2025;
    }
    league->Structure = DeriveLeagueStructure(league->TeamTable);
    SeededRandom rng(seed);
    const GeneratedSchedule made = GenerateSchedule(*league, NewLeagueScheduleSettings(), rng);
    EXPECT_EQ(made.Report, "Schedule complete!");
    ASSERT_EQ(league->ScheduleCount, 30 * 82 / 2);
    std::map<int, int> home, away;
    for (int i = 1; i <= league->ScheduleCount; ++i) {
      const ScheduleGameRecord& g = league->ScheduleTable[static_cast<std::size_t>(i)];
      ++away[g.Teams[0]];
      ++home[g.Teams[1]];
    }
    ASSERT_EQ(home.size(), 30u);
    for (const int slot : slots) {
      EXPECT_EQ(home[slot], 41) << "team " << slot;
      EXPECT_EQ(away[slot], 41) << "team " << slot;
    }
  }
}

// The starter league plays the edition year's professional rules, as its rules file holds them
// when the league is opened again: two shots in the penalty (never one and one), its timeouts,
// its clocks and fouls.
TEST(StarterLeague, PlaysAModernProfessionalLeaguesRules) {
  test::ScopedDataRoot root("starter-rules");
  { auto first = FirstStart(29); }
  auto s = StartProgram();
  ASSERT_EQ(Trim(s->league.RulesRecord.LeagueName), kStarterLeagueFolder);
  const RulesRecord& r = s->league.RulesRecord;
  struct Rule {
    const char* name;
    int value, expected;
  } rules[] = {
      {"periods", r.PeriodsPerGame, 4},
      {"minutes a period", r.MinutesPerPeriod, 12},
      {"overtime minutes", r.OvertimeMinutes, 5},
      {"three-point shot", r.ThreePointShot, 1},
      {"shot clock", r.ShotClockSeconds, 24},
      {"shot clock after an offensive rebound", r.ShotClockReset, 14},
      {"fouls to foul out", r.FoulOutLimit, 6},
      {"team fouls to the penalty", r.FoulLimit1, 5},
      {"team fouls to the second level", r.FoulLimit2, 5},
      {"team fouls to the third level", r.FoulLimit3, 5},
      {"penalty shots (3 \"2 Shots\", 2 \"1 And 1\")", r.PenaltyShots1, 3},
      {"second level's shots", r.PenaltyShots2, 3},
      {"third level's shots", r.PenaltyShots3, 3},
      {"team fouls counted by quarter", r.PenaltyCountingMethod, 0},
      {"one foul before the penalty in the last two minutes", r.PenaltyUnderTwoMinutes, 1},
      {"one shot before the penalty", r.OneShotPrePenalty, 0},
      {"two shots on backcourt fouls", r.BackcourtTwoShots, 0},
      {"three to make two in the penalty", r.ThreeToMakeTwoInPenalty, 0},
      {"three to make two on all misses", r.ThreeToMakeTwoAllMisses, 0},
      {"two to make one in the penalty", r.TwoToMakeOneInPenalty, 0},
      {"offensive foul a team foul", r.OffensiveFoulTeamFoul, 0},
      {"flagrant fouls", r.FlagrantFouls, 1},
      {"technicals that eject", r.TechnicalEjection, 2},
      {"free throws a technical", r.TechnicalFreeThrows, 1},
      {"technical a personal foul (1 no)", r.TechnicalIsPersonalFoul, 1},
      {"zones legal", r.ZoneLegal, 1},
      {"illegal defense without warnings", r.IllegalDefense, 2},
      {"jump ball every period", r.PeriodJumpBall, 0},
      {"tied ball a jump ball", r.TiedBallRule, 0},
      {"timeouts", r.RegulationTimeouts, 7},
      {"timeouts in the last period", r.LastPeriodTimeouts, 4},
      {"timeouts in the last three minutes", r.LastThreeMinutesTimeouts, 2},
      {"timeouts in overtime", r.OvertimeTimeouts, 2},
      {"media timeouts", r.MediaTimeouts, 1},
      {"replay reviews", r.ReplayReviews, 1},
      {"neutral courts", r.NeutralCourts, 0},
  };
  for (const Rule& rule : rules) EXPECT_EQ(rule.value, rule.expected) << rule.name;
}

// Every made-up team plays in an arena of its own, named the same for the same seed; its home
// games open with "Welcome to" it, and its crowd stands up by its name.
TEST(StarterLeague, EveryTeamHasAnArenaItsGamesAreWelcomedTo) {
  std::map<int, std::string> arenas;
  fs::path folder;
  std::vector<int> teams;
  test::ScopedDataRoot root("starter-arenas");
  {
    auto s = FirstStart(29);
    folder = fs::path(s->league.LeagueFolder);
    teams = LeagueTeams(s->league);
    ASSERT_EQ(teams.size(), 30u);
    std::set<std::string> distinct;
    for (const int team : teams) {
      const TeamRecord& t = s->league.TeamTable[static_cast<std::size_t>(team)];
      const std::string arena = Trim(t.ArenaName);
      SCOPED_TRACE(Trim(t.City) + ": " + arena);
      EXPECT_GT(arena.size(), 7u);  // shorter names get no welcome
      EXPECT_LE(arena.size(), 40u);
      EXPECT_EQ(Trim(t.ArenaShort), Trim(Left(arena, 30)));
      EXPECT_NE(arena.find(' '), std::string::npos);  // a person's or a place's name and its hall
      distinct.insert(arena);
      arenas[team] = arena;
    }
    EXPECT_EQ(distinct.size(), 30u);
  }
  {
    test::ScopedDataRoot again("starter-arenas-again");
    auto s = FirstStart(29);
    for (const int team : teams) EXPECT_EQ(Trim(s->league.TeamTable[static_cast<std::size_t>(team)].ArenaName), arenas[team]);
  }

  test::TestLeague league;
  league.folder = folder;
  league.leagueFolder = FolderText(folder);
  league.teams = teams;
  // A home crowd rises about once in three games: ten games each of six home teams.
  int crowds = 0;
  for (std::size_t pairing = 0; pairing < 6; ++pairing) {
    const int visitor = static_cast<int>(2 * pairing), homeTeam = visitor + 1;
    test::HeadlessGames games(league, visitor, homeTeam);
    const std::string home = arenas[teams[static_cast<std::size_t>(homeTeam)]];
    for (unsigned seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(home + ", seed " + std::to_string(seed));
      const test::HeadlessGameResult game = games.Play(seed, {.captureNarration = true});
      ASSERT_EQ(game.notPlayed, "");
      EXPECT_NE(game.narration.find("Welcome to " + home + "\n"), std::string::npos);
      std::istringstream lines(game.narration);
      for (std::string line; std::getline(lines, line);) {
        if (line.find("is on its feet!") == std::string::npos) continue;
        EXPECT_EQ(line, home + " is on its feet!");
        ++crowds;
      }
    }
  }
  EXPECT_GT(crowds, 0) << "no home crowd rose in 60 games";
}

// Made-up players of 2,000 surnames share some of them across the league's 480 (a few dozen
// pairs): each such man is called with his initial, the narration's way to tell him from a
// namesake on the court, and a surname no one shares stays bare (or takes the team load's
// initial for a common one).
TEST(StarterLeague, NamesakesAreCalledWithTheirInitials) {
  test::ScopedDataRoot root("starter-namesakes");
  auto s = FirstStart(29);
  LoadPlayerDatabase(s->league);
  std::map<std::string, std::vector<const PlayerRecord*>> bySurname;
  for (int record = 1; record <= s->league.PlayerCount; ++record) {
    const PlayerRecord& p = s->league.PlayerDatabase[static_cast<std::size_t>(record)];
    if (p.TeamNumber != 0) bySurname[Trim(p.LastName)].push_back(&p);
  }
  int shared = 0;
  for (const auto& [surname, players] : bySurname) {
    for (const PlayerRecord* p : players) {
      const std::string called = Trim(p->ShortName), first = Trim(p->FirstName);
      SCOPED_TRACE(first + " " + surname + ": " + called);
      EXPECT_LE(Len(called), 15u);
      if (players.size() == 1) {
        EXPECT_TRUE(called == surname || called == surname + "," + Left(first, 1));
        continue;
      }
      EXPECT_NE(called, surname);
      const std::size_t comma = called.find(',');
      ASSERT_NE(comma, std::string::npos);
      EXPECT_TRUE(surname.starts_with(called.substr(0, comma)));
      EXPECT_TRUE(first.starts_with(called.substr(comma + 1)) && comma + 1 < called.size());
      for (const PlayerRecord* q : players) {
        if (q != p && Trim(q->FirstName) != first) {
          EXPECT_NE(Trim(q->ShortName), called) << Trim(q->FirstName);
        }
      }
    }
    shared += players.size() > 1;
  }
  EXPECT_GT(shared, 10) << "namesakes are that common among made-up players";
}
