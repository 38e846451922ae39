#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/DataFolders.h"
#include "data/FictionNames.h"
#include "rosters/GameSides.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "engine/Driver.h"
#include "engine/GameInit.h"
#include "league/NewLeague.h"
#include "data/Schedule.h"
#include "season/SeasonRunner.h"
#include "support/ScopedDataRoot.h"
#include "support/ScriptedRandom.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// A program started on an empty data root of its own.
struct Started {
  test::ScopedDataRoot root{"newleague"};
  std::unique_ptr<Session> session = std::make_unique<Session>();
  explicit Started(unsigned seed = 11) {
    session->random = std::make_unique<SeededRandom>(seed);
    LoadProgram(*session);
  }
  Session& s() { return *session; }
};

NewLeagueOptions Small(const char* folder) {
  NewLeagueOptions o;
  o.FolderText = folder;
  o.Year = 2010;
  o.Divisions = 2;
  o.TeamsPerDivision = 3;
  o.QuantityText = "20";
  o.Position = 0;
  o.Quality = 3;
  o.MaxAssign = 3;
  o.GenerateSchedule = true;
  return o;
}

fs::path Seasons() { return fs::path(SeasonsFolder()); }

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
  return names;
}

// A new league of 2025 with two teams a division, its schedule loaded, for games played
// straight from it: nothing of a game is saved, spoken or sent.
class PlayedNewLeague : public ::testing::Test {
 protected:
  void Create(const char* folder, int divisions, const char* quantity, int leastScheduled) {
    Session& s = p_->s();
    NewLeagueOptions o = Small(folder);
    o.Year = 2025;
    o.Divisions = divisions;
    o.TeamsPerDivision = 2;
    o.QuantityText = quantity;
    o.MaxAssign = 15;
    const NewLeagueResult r = CreateNewLeague(s, o);
    ASSERT_EQ(r.Outcome, NewLeagueOutcome::Created) << r.Message;
    LoadSchedule(s.league, s.rng());
    ASSERT_GE(s.league.ScheduleCount, leastScheduled);
    s.services.ProcessGameResults = nullptr;
    s.services.SaveGameBox = nullptr;
    s.services.WriteBoxReport = nullptr;
    s.services.SpeakFinalScore = nullptr;
    s.services.SendGameDone = nullptr;
    start_ = s.game;
  }
  // The schedule's game `index` played from the league's start to its end with `seed`.
  void PlayWhole(int index, unsigned seed) {
    Session& s = p_->s();
    s.random = std::make_unique<SeededRandom>(seed);
    s.game = start_;
    LoadInstantGame(s, index);
    ASSERT_EQ(SidesCannotPlay(s), "");
    StartGame(s);
    ASSERT_EQ(SetPlayBox(s).reason, DriverExit::GameOver);
  }
  // The tenths of a minute the side's players played in the last game.
  int SideTenths(int side) {
    int tenths = 0;
    for (int slot = 1; slot <= 30; ++slot) tenths += p_->s().game.Player(side, slot).PlayingTimes;
    return tenths;
  }

  // A new start of the program with the league's random seed.
  void Restart(unsigned seed) {
    p_.reset();
    p_ = std::make_unique<Started>(seed);
  }

  std::unique_ptr<Started> p_ = std::make_unique<Started>();
  Game start_;
};

}  // namespace

TEST(NewLeague, TeamsTakeTheirDivisionsSlotsRoundByRound) {
  EXPECT_EQ(NewLeagueTeamSlots(2, 3), (std::vector<int>{1, 13, 2, 14, 3, 15}));
  EXPECT_EQ(NewLeagueTeamSlots(1, 2), (std::vector<int>{1, 2}));
  EXPECT_TRUE(NewLeagueTeamSlots(0, 5).empty());
  EXPECT_TRUE(NewLeagueTeamSlots(4, 0).empty());
  const std::vector<int> largest = NewLeagueTeamSlots(32, 10);
  ASSERT_EQ(largest.size(), 320u);
  for (int n = 1; n <= 320; ++n) {
    const int round = (n - 1) / 32 + 1;
    const int division = (n - 1) % 32 + 1;
    EXPECT_EQ(largest[static_cast<std::size_t>(n - 1)], 12 * (division - 1) + round) << "team " << n;
  }
}

TEST(NewLeague, BackColourIsRedrawnWhileTwoComponentsPassTwoHundred) {
  test::ScriptedRandom rng;
  // 255, 255, 0: two above 200. 201, 0, 202: two again. 201, 201 - 1 = 200, 10: one only.
  rng.N(256, 256).N(256, 256).N(1, 256);
  rng.N(202, 256).N(1, 256).N(203, 256);
  rng.N(202, 256).N(201, 256).N(11, 256);
  EXPECT_EQ(DrawTeamBackColor(rng), 201 + 256 * 200 + 65536 * 10);
  rng.ExpectAllUsed();

  test::ScriptedRandom once;
  once.N(256, 256).N(1, 256).N(201, 256);  // 255, 0, 200: kept
  EXPECT_EQ(DrawTeamBackColor(once), 255 + 65536 * 200);
  once.ExpectAllUsed();
}

TEST(NewLeague, RandomCitiesFavourTheFirstNamesAndAreNeverGivenTwice) {
  const std::vector<std::string> cities = {"Alba", "Bexley", "NY ", "Dorset", "Elm", "Fife", "Gale", "Hove",
                                           "Iona", "Jura", "Kent", "Lune"};
  std::vector<bool> used;
  auto plain = [](test::ScriptedRandom& rng, int k) {
    rng.N(k, 5).N(2, 20).N(2, 200).N(2, 1000).N(2, 3000).N(2, 5000).N(2, 20000);
  };
  test::ScriptedRandom rng;
  plain(rng, 2);
  EXPECT_EQ(DrawRandomCity(rng, cities, used), "Bexley");
  // Bexley is taken and "NY" is too short: both are drawn again.
  plain(rng, 2);
  plain(rng, 3);
  plain(rng, 4);
  EXPECT_EQ(DrawRandomCity(rng, cities, used), "Dorset");
  // Each line that draws 1 replaces the number; the later lines win.
  rng.N(1, 5).N(1, 20).N(7, 20).N(1, 200).N(11, 50).N(2, 1000).N(2, 3000).N(2, 5000).N(2, 20000);
  EXPECT_EQ(DrawRandomCity(rng, cities, used), "Kent");
  // A number past the list's end is drawn again.
  rng.N(1, 5).N(2, 20).N(2, 200).N(2, 1000).N(1, 3000).N(150, 200).N(2, 5000).N(2, 20000);
  plain(rng, 5);
  EXPECT_EQ(DrawRandomCity(rng, cities, used), "Elm");
  rng.ExpectAllUsed();

  // Nothing left of 3 or more characters: no city, and no draw.
  const std::vector<std::string> shortOnes = {"NY", "LA", "Alba"};
  std::vector<bool> taken;
  test::ScriptedRandom none;
  none.N(3, 5).N(2, 20).N(2, 200).N(2, 1000).N(2, 3000).N(2, 5000).N(2, 20000);
  EXPECT_EQ(DrawRandomCity(none, shortOnes, taken), "Alba");
  EXPECT_EQ(DrawRandomCity(none, shortOnes, taken), "");
  none.ExpectAllUsed();

  // Draws that never reach the one city left end at their bound with that city.
  std::vector<std::string> late(30, "XY");
  late[24] = "Yarrow";
  std::vector<bool> marks;
  test::ScriptedRandom stuck;
  stuck.ThenAlways(0.5f);
  EXPECT_EQ(DrawRandomCity(stuck, late, marks), "Yarrow");
  EXPECT_TRUE(marks[25]);
}

// Abbreviations name the teams on leader and highlight lines: no two alike.
TEST(NewLeague, EveryTeamOfANewLeagueHasItsOwnAbbreviation) {
  const std::vector<std::string> cities = {"Fort Worth", "Boston",    "Fort Wayne", "New York", "New Orleans",
                                           "San Diego",  "San Jose",  "St. Louis",  "St. Paul", "St. Cloud",
                                           "Newark",     "Santa Fe",  "Team 1",     "Team 11",  "Team 12"};
  const std::vector<std::string> a = NewLeagueAbbreviations(cities);
  ASSERT_EQ(a.size(), cities.size());
  EXPECT_EQ(a[1], "Bos") << "a city no other shares its start with keeps it";
  EXPECT_EQ(a[3], "NY");
  EXPECT_EQ(a[4], "NO");
  EXPECT_EQ(a[0], "FW");
  std::set<std::string> seen;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_FALSE(a[i].empty()) << cities[i];
    EXPECT_LE(a[i].size(), 3u) << cities[i];
    EXPECT_TRUE(seen.insert(UCase(a[i])).second) << cities[i] << " shares " << a[i];
  }

  // A new league of thirty teams with random cities, as the starter league is made.
  Started p;
  Session& s = p.s();
  NewLeagueOptions o = Small("Thirty");
  o.Divisions = 6;
  o.TeamsPerDivision = 5;
  o.RandomCities = true;
  o.Quality = 0;
  o.GenerateSchedule = false;
  const NewLeagueResult r = CreateNewLeague(s, o);
  ASSERT_EQ(r.Outcome, NewLeagueOutcome::Created) << r.Message;
  ASSERT_EQ(r.TeamsCreated, 30);
  std::set<std::string> league;
  for (int team = 1; team <= 720; ++team) {
    const TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(team)];
    if (t.InLeague != 1) continue;
    EXPECT_TRUE(league.insert(UCase(Trim(t.Abbreviation))).second) << Trim(t.City) << " shares " << t.Abbreviation;
  }
  EXPECT_EQ(league.size(), 30u);
}

TEST(NewLeague, WrongChoicesAreRefusedBeforeAnythingIsBuilt) {
  struct Case {
    const char* folder;
    int position;
    int quality;
    const char* quantity;
    const char* message;
  };
  const Case cases[] = {
      {"   ", 0, 3, "10", kNoFolderNameMessage},
      {"", 0, 3, "10", kNoFolderNameMessage},
      {"a/b", 0, 3, "10", kPlainFolderNameMessage},
      {"a\\b", 0, 3, "10", kPlainFolderNameMessage},
      {"..", 0, 3, "10", kPlainFolderNameMessage},
      {" . ", 0, 3, "10", kPlainFolderNameMessage},
      {"League", -1, 3, "10", kNoPositionMessage},
      {"League", 6, 3, "10", kNoPositionMessage},
      {"League", 0, -1, "10", kNoQualityMessage},
      {"League", 0, 4, "10", kNoQualityMessage},
      {"League", 0, 3, "5001", kTooManyPlayersMessage},
      {"League", 0, 0, "5000.6", kTooManyPlayersMessage},
  };
  Started p;
  const std::string before = p.s().league.LeagueFolder;
  const auto recent = p.s().settings.RecentLeagues;
  const auto seasonsBefore = FolderNames(Seasons());
  for (const Case& c : cases) {
    NewLeagueOptions o = Small(c.folder);
    o.Position = c.position;
    o.Quality = c.quality;
    o.QuantityText = c.quantity;
    bool progressed = false;
    const NewLeagueResult r = CreateNewLeague(p.s(), o, [&](int, int, const std::string&) {
      progressed = true;
      return true;
    });
    EXPECT_EQ(r.Outcome, NewLeagueOutcome::Refused) << c.folder << " " << c.quantity;
    EXPECT_EQ(r.Message, c.message) << c.folder << " " << c.quantity;
    EXPECT_EQ(r.Title, kInvalidChoiceTitle);
    EXPECT_FALSE(progressed);
  }
  EXPECT_EQ(p.s().league.LeagueFolder, before);
  EXPECT_EQ(p.s().settings.RecentLeagues, recent);
  EXPECT_EQ(FolderNames(Seasons()), seasonsBefore);
}

TEST(NewLeague, CreatesTeamsRulesPlayersAndScheduleAndOpensTheLeague) {
  Started p;
  Session& s = p.s();
  const NewLeagueResult r = CreateNewLeague(s, Small("  Test League "));
  ASSERT_EQ(r.Outcome, NewLeagueOutcome::Created) << r.Message;
  EXPECT_EQ(r.Message, "TEST LEAGUE Created!");
  EXPECT_EQ(r.Title, kCreatedTitle);
  const fs::path folder = Seasons() / "Test League";
  EXPECT_EQ(r.LeagueFolder, FolderText(folder));
  EXPECT_EQ(s.league.LeagueFolder, FolderText(folder));
  EXPECT_EQ(s.settings.RecentLeagues[1], FolderText(folder));
  EXPECT_TRUE(s.app.RebuildNews);
  // Nothing is left under a temporary name.
  EXPECT_EQ(FolderNames(Seasons()), std::vector<std::string>{"Test League"});

  // The rules.
  EXPECT_EQ(Trim(s.league.RulesRecord.LeagueName), "Test League");
  EXPECT_EQ(s.league.RulesRecord.PeriodsPerGame, 4);
  EXPECT_EQ(s.league.RulesRecord.MinutesPerPeriod, 12);
  EXPECT_EQ(s.league.RulesRecord.StandingsMode, 0);
  EXPECT_EQ(s.league.RulesRecord.InjuryMode, 1);
  // The defaults of the league's year (2010), not of a league without one.
  EXPECT_EQ(s.league.RulesRecord.ReplayReviews, 1);
  EXPECT_EQ(s.league.RulesRecord.FlagrantFouls, 1);
  EXPECT_EQ(s.league.RulesRecord.DisplayTenths, 1);
  EXPECT_EQ(s.league.RulesRecord.ThreeToMakeTwoAllMisses, 0);
  // A professional game: the 24-second clock (the full clock after an offensive rebound in
  // 2010) and six fouls.
  EXPECT_EQ(s.league.RulesRecord.ShotClockSeconds, 24);
  EXPECT_EQ(s.league.RulesRecord.ShotClockReset, 24);
  EXPECT_EQ(s.league.RulesRecord.FoulOutLimit, 6);

  // The team file holds all 720 slots; the six teams are numbered across the divisions.
  EXPECT_EQ(fs::file_size(ResolveInFolder(folder, "ZOTEAMS")), 720u * TeamRecord::kFileLength);
  const int slots[] = {1, 13, 2, 14, 3, 15};
  for (int n = 1; n <= 6; ++n) {
    const TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(slots[n - 1])];
    SCOPED_TRACE(n);
    EXPECT_EQ(t.InLeague, 1);
    EXPECT_EQ(Trim(t.City), "Team " + std::to_string(n));
    EXPECT_EQ(Trim(t.Nickname), Trim(t.City));
    EXPECT_EQ(Trim(t.Abbreviation), "T" + std::to_string(n)) << "the cities' shared start names none of them";
    EXPECT_EQ(t.SeasonYear, 2010);
    EXPECT_EQ(t.AbbreviationMarker, 37);
    EXPECT_EQ(t.ForeColor, 0xFFFFFF);
    EXPECT_EQ(t.AwayBackColor, 0xFFFFFF);
    EXPECT_EQ(t.AwayForeColor, t.BackColor);
    EXPECT_EQ(t.AccentColor, 0);
    const int high = ((t.BackColor & 0xFF) > 200) + (((t.BackColor >> 8) & 0xFF) > 200) + (((t.BackColor >> 16) & 0xFF) > 200);
    EXPECT_LE(high, 1);
  }
  int inLeague = 0;
  for (int team = 1; team <= 720; ++team) inLeague += s.league.TeamTable[static_cast<std::size_t>(team)].InLeague == 1;
  EXPECT_EQ(inLeague, 6);

  // 20 players: 3 on each team, the other 2 free agents, each team's depth chart filled.
  EXPECT_EQ(r.PlayersMade, 20);
  EXPECT_EQ(r.PlayersAssigned, 18);
  EXPECT_EQ(r.FreeAgents, 2);
  EXPECT_EQ(s.league.PlayerCount, 20);
  for (const int team : slots) {
    LoadTeam(s, 1, team);
    int players = 0, depth = 0;
    for (int slot = 1; slot <= 30; ++slot) {
      const PlayerRecord& pl = s.Rosters[1][slot];
      if (pl.TeamNumber != team) continue;
      ++players;
      for (const auto d : pl.DepthChart) depth += d;
    }
    EXPECT_EQ(players, 3) << team;
    EXPECT_GT(depth, 0) << team;
  }

  // The schedule: 82 games a team from 30 October.
  EXPECT_EQ(r.ScheduledGames, 6 * 82 / 2);
  LoadSchedule(s.league, s.rng());
  ASSERT_EQ(s.league.ScheduleCount, 246);
  EXPECT_EQ(s.league.ScheduleTable[1].Month, 10);
  EXPECT_EQ(s.league.ScheduleTable[1].Day, 30);
}

// A new league plays the rules of a professional league of its year: the shot clock from its
// first season, two shots in the penalty from then on (never one and one), zones from the
// 2001-02 season, the timeouts of its years, six fouls and two technicals to go.
TEST(NewLeague, TheRulesAreAProfessionalLeaguesOfItsYear) {
  struct Case {
    int year, clock, reset;
    std::array<int, 3> penaltyShots;  // by level: 0 "No Free Throws", 2 "1 And 1", 3 "2 Shots"
    int twoMinuteRule, zones;
    std::array<int, 4> timeouts;  // regulation, last period, last three minutes, overtime
  };
  const Case cases[] = {
      // Before the clock, the rules' own defaults of an empty file.
      {kNewLeagueFirstShotClockYear - 1, 0, 0, {2, 0, 0}, 0, 0, {6, 3, 2, 2}},
      {kNewLeagueFirstShotClockYear, 24, 24, {3, 3, 3}, 1, 0, {6, 3, 2, 2}},
      {1990, 24, 24, {3, 3, 3}, 1, 0, {6, 3, 4, 3}},
      {kNewLeagueFirstZoneYear - 1, 24, 24, {3, 3, 3}, 1, 0, {7, 3, 4, 3}},
      {kNewLeagueFirstZoneYear, 24, 24, {3, 3, 3}, 1, 1, {7, 3, 4, 3}},
      {2025, 24, 14, {3, 3, 3}, 1, 1, {7, 4, 2, 2}},  // the short reset after an offensive rebound
  };
  Started p;
  Session& s = p.s();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const std::string name = "League " + std::to_string(c.year);
    NewLeagueOptions o = Small(name.c_str());
    o.Year = c.year;
    o.QuantityText = "None";
    o.GenerateSchedule = false;
    const NewLeagueResult r = CreateNewLeague(s, o);
    ASSERT_EQ(r.Outcome, NewLeagueOutcome::Created) << r.Message;
    // As the league is opened again from its files.
    ASSERT_TRUE(LoadLeague(s.settings, s.league).loaded);
    const RulesRecord& rules = s.league.RulesRecord;
    EXPECT_EQ(rules.ShotClockSeconds, c.clock);
    EXPECT_EQ(rules.ShotClockReset, c.reset);
    EXPECT_EQ(rules.FoulOutLimit, 6);
    EXPECT_EQ(rules.TechnicalEjection, 2);
    EXPECT_EQ((std::array<int, 3>{rules.PenaltyShots1, rules.PenaltyShots2, rules.PenaltyShots3}), c.penaltyShots);
    EXPECT_EQ(rules.PenaltyUnderTwoMinutes, c.twoMinuteRule);
    EXPECT_EQ(rules.ZoneLegal, c.zones);
    EXPECT_EQ((std::array<int, 4>{rules.RegulationTimeouts, rules.LastPeriodTimeouts, rules.LastThreeMinutesTimeouts,
                                  rules.OvertimeTimeouts}),
              c.timeouts);
  }
}

// A new league's fictional players come with real seasons on the scale of their year's era
// table. Its first games, before any replay statistics exist to steer the play, score at the
// rate of those seasons; under empty rules (no shot clock) they came out about a fifth lower
// and only climbed as the season's corrections took hold. A league of four teams gives its
// rates with a spread of several points, so four such leagues are counted together.
TEST_F(PlayedNewLeague, TheFirstGamesScoreAtThePlayersRealRates) {
  // Points and playing time of the players' real seasons, and of the games.
  double realPoints = 0, realMinutes = 0, points = 0;
  long long tenths = 0;
  int sides = 0;
  for (const unsigned leagueSeed : {11u, 12u, 13u, 14u}) {
    SCOPED_TRACE("league seed " + std::to_string(leagueSeed));
    Restart(leagueSeed);
    ASSERT_NO_FATAL_FAILURE(Create("Scoring", 2, "60", 2));
    Session& s = p_->s();
    for (const PlayerRecord& pl : s.league.PlayerDatabase) {
      if (pl.TeamNumber < 1 || pl.TeamNumber > kLeagueTeamSlots) continue;
      realPoints += pl.Stats[0].Points();
      realMinutes += pl.Stats[0].Minutes;
    }

    // The schedule's first two games (the opening day holds one or two of them), each played
    // from its start with several seeds, nothing saved.
    for (int index = 1; index <= std::min(2, s.league.ScheduleCount); ++index) {
      for (unsigned seed = 1; seed <= 15; ++seed) {
        ASSERT_NO_FATAL_FAILURE(PlayWhole(index, seed));
        points += s.game.Side(1).GameScores + s.game.Side(2).GameScores;
        // Both rates are per 240 minutes of a team's play, so an overtime counts its minutes too.
        for (int side = 1; side <= 2; ++side) tenths += SideTenths(side);
        sides += 2;
      }
    }
  }
  ASSERT_GT(realMinutes, 0);
  ASSERT_GE(sides, 240);
  ASSERT_GT(tenths, 0);
  const double realPerGame = realPoints / realMinutes * 240;
  const double perGame = points / (tenths / 600.0) * 240;
  EXPECT_NEAR(perGame / realPerGame, 1.0, 0.08) << perGame << " points a team against " << realPerGame;
}

// A new league's overtime is five minutes: a one-overtime game is 265 minutes a team. Empty
// rules once left it at no length, which the clock played as one minute (245 minutes).
TEST_F(PlayedNewLeague, AnOvertimeGameLastsFiveMinutesMore) {
  ASSERT_NO_FATAL_FAILURE(Create("Overtime", 1, "30", 1));
  Session& s = p_->s();
  EXPECT_EQ(static_cast<unsigned char>(ReadWholeFile(ResolveInFolder(s.league.LeagueFolder, "ZORULES")).at(572)), 5u);
  bool seen = false;
  for (unsigned seed = 1; seed <= 400 && !seen; ++seed) {
    ASSERT_NO_FATAL_FAILURE(PlayWhole(1, seed));
    if (s.game.Period != 5) continue;
    seen = true;
    for (int side = 1; side <= 2; ++side) EXPECT_EQ(SideTenths(side), 265 * 600) << "seed " << seed << " side " << side;
  }
  EXPECT_TRUE(seen) << "no seed went to one overtime";
}

// A league whose teams cannot all be given their 82 games is told so, as the schedule window
// tells it; a league that gets them all is told nothing.
TEST(NewLeague, AShortScheduleIsTold) {
  Started p;
  Session& s = p.s();
  NewLeagueOptions o = Small("Three Teams");
  o.Divisions = 1;
  const NewLeagueResult r = CreateNewLeague(s, o);
  ASSERT_EQ(r.Outcome, NewLeagueOutcome::Created) << r.Message;
  ASSERT_EQ(r.Notes.size(), 1u);
  EXPECT_EQ(r.Notes[0], "Schedule Missing " + std::to_string(3 * 82 / 2 - r.ScheduledGames) + " Games!\rUnbalanced League.");
  EXPECT_LT(r.ScheduledGames, 3 * 82 / 2);

  const NewLeagueResult whole = CreateNewLeague(s, Small("Six Teams"));
  ASSERT_EQ(whole.Outcome, NewLeagueOutcome::Created) << whole.Message;
  EXPECT_EQ(whole.ScheduledGames, 6 * 82 / 2);
  EXPECT_TRUE(whole.Notes.empty()) << whole.Notes.front();
}

TEST(NewLeague, ArenaNamesAreAPersonsAndAHallsWithinTheField) {
  const std::set<std::string> halls = {"Arena",    "Center",         "Fieldhouse",   "Coliseum",
                                       "Pavilion", "Memorial Arena", "Sports Arena", "Events Center"};
  auto hallOf = [&](const std::string& arena, const std::string& person) {
    EXPECT_EQ(arena.rfind(person + " ", 0), 0u) << arena;
    return arena.substr(std::min(arena.size(), person.size() + 1));
  };
  FictionNameLists names;
  names.FictionFirstNames = {"Walter"};
  names.FictionLastNames = {"Brennan"};
  const std::string arena = NewLeagueArenaName("Dallas", names);
  EXPECT_TRUE(halls.contains(hallOf(arena, "Walter Brennan"))) << arena;
  EXPECT_EQ(NewLeagueArenaName(" Dallas ", names), arena);  // the city's letters, not its blanks
  std::set<std::string> variants;
  for (int v = 0; v < 20; ++v) variants.insert(NewLeagueArenaName("Dallas", names, v));
  EXPECT_GT(variants.size(), 1u);

  // Without names, the city's own hall; too long a person, his last name; never past 40.
  EXPECT_TRUE(halls.contains(hallOf(NewLeagueArenaName("Team 7", FictionNameLists{}), "Team 7")));
  names.FictionFirstNames = {"Bartholomew-Maximilian"};
  names.FictionLastNames = {"Featherstonehaugh"};
  const std::string shorter = NewLeagueArenaName("Dallas", names);
  EXPECT_TRUE(halls.contains(hallOf(shorter, "Featherstonehaugh"))) << shorter;
  names.FictionLastNames = {"Featherstonehaugh-Vanderbilt-Cholmondeley"};
  const std::string cut = NewLeagueArenaName("Dallas", names);
  EXPECT_EQ(cut.size(), 40u);
  EXPECT_EQ(cut, Trim(cut));
}

TEST(NewLeague, NoTeamsOrReplacementValueCreateNobody) {
  Started p;
  Session& s = p.s();
  NewLeagueOptions o = Small("Empty");
  o.TeamsPerDivision = 0;
  o.QuantityText = "100";
  o.Quality = 0;  // "Replacement Value"
  const NewLeagueResult r = CreateNewLeague(s, o);
  ASSERT_EQ(r.Outcome, NewLeagueOutcome::Created) << r.Message;
  EXPECT_EQ(r.TeamsCreated, 0);
  EXPECT_EQ(r.PlayersMade, 0);
  EXPECT_EQ(r.ScheduledGames, 0);
  EXPECT_EQ(r.Notes, std::vector<std::string>{"A minimum of two teams is required to create a schedule!"});
  const fs::path folder = Seasons() / "Empty";
  EXPECT_EQ(fs::file_size(ResolveInFolder(folder, "ZOTEAMS")), 720u * TeamRecord::kFileLength);
  EXPECT_EQ(fs::file_size(ResolveInFolder(folder, "ZOPLAYER")), 0u);
  EXPECT_EQ(fs::file_size(ResolveInFolder(folder, "Sked.skd")), 0u);
  for (int team = 1; team <= 720; ++team) EXPECT_EQ(s.league.TeamTable[static_cast<std::size_t>(team)].InLeague, 0);

  // With teams but "Replacement Value", nobody either, whatever the quantity.
  NewLeagueOptions teams = Small("Teams Only");
  teams.QuantityText = "5000";
  teams.Quality = 0;
  teams.GenerateSchedule = false;
  const NewLeagueResult t = CreateNewLeague(s, teams);
  ASSERT_EQ(t.Outcome, NewLeagueOutcome::Created) << t.Message;
  EXPECT_EQ(t.TeamsCreated, 6);
  EXPECT_EQ(t.PlayersMade, 0);
  EXPECT_EQ(fs::file_size(ResolveInFolder(Seasons() / "Teams Only", "ZOPLAYER")), 0u);
}

TEST(NewLeague, AFullRecentListDropsItsLastEntry) {
  Started p;
  Session& s = p.s();
  auto& list = s.settings.RecentLeagues;
  for (int n = 1; n <= kRecentLeagueEntries; ++n) list[n] = "/nowhere/league-number-" + std::to_string(n) + "/";
  NewLeagueOptions o = Small("Recent");
  o.QuantityText = "None";
  ASSERT_EQ(CreateNewLeague(s, o).Outcome, NewLeagueOutcome::Created);
  EXPECT_EQ(list[1], FolderText(Seasons() / "Recent"));
  for (int n = 2; n <= kRecentLeagueEntries; ++n) EXPECT_EQ(list[n], "/nowhere/league-number-" + std::to_string(n - 1) + "/");
  // And so on the list file.
  Session reread;
  LoadRecentLeagues(reread.settings, reread.league);
  EXPECT_EQ(reread.settings.RecentLeagues[1], FolderText(Seasons() / "Recent"));
  EXPECT_EQ(reread.settings.RecentLeagues[30], "/nowhere/league-number-29/");
}

TEST(NewLeague, AFolderWithFilesIsOverwrittenOnlyWhenConfirmed) {
  Started p;
  Session& s = p.s();
  const fs::path folder = Seasons() / "Old";
  fs::create_directories(folder);
  SaveWholeFile(folder / "notes.txt", std::string_view("kept"));
  SaveWholeFile(folder / "zoplayer", std::string_view("old players"));
  NewLeagueOptions o = Small("Old");
  o.QuantityText = "6";
  const std::string before = s.league.LeagueFolder;
  const NewLeagueResult asked = CreateNewLeague(s, o);
  EXPECT_EQ(asked.Outcome, NewLeagueOutcome::NeedsOverwrite);
  const auto questions = NewLeagueOverwriteQuestions(FolderText(folder));
  EXPECT_EQ(asked.Message, questions[0]);
  EXPECT_EQ(questions[0], FolderText(folder) + "\r\rAlready Exists!\r\rOverwrite Teams And Players?");
  EXPECT_EQ(questions[1],
            FolderText(folder) + "\r\rAlready Exists!\r\rPlease Confirm!\r\rWARNING: Overwrite Teams And Players?");
  EXPECT_EQ(ReadWholeFile(folder / "zoplayer"), "old players");
  EXPECT_EQ(s.league.LeagueFolder, before);

  o.OverwriteConfirmed = true;
  const NewLeagueResult r = CreateNewLeague(s, o);
  ASSERT_EQ(r.Outcome, NewLeagueOutcome::Created) << r.Message;
  EXPECT_EQ(ReadWholeFile(folder / "notes.txt"), "kept");
  EXPECT_EQ(fs::file_size(folder / "zoplayer"), 6u * PlayerRecord::kFileLength);
  EXPECT_EQ(s.league.LeagueFolder, FolderText(folder));
  EXPECT_EQ(FolderNames(Seasons()), std::vector<std::string>{"Old"});

  // An existing folder without files is used without a question.
  fs::create_directories(Seasons() / "Bare");
  EXPECT_EQ(CreateNewLeague(s, Small("Bare")).Outcome, NewLeagueOutcome::Created);
}

TEST(NewLeague, AFailureOrACancelLeavesThePreviousLeagueActive) {
  Started p;
  Session& s = p.s();
  ASSERT_EQ(CreateNewLeague(s, Small("First")).Outcome, NewLeagueOutcome::Created);
  const std::string first = s.league.LeagueFolder;
  const auto recent = s.settings.RecentLeagues;

  // Cancelled while the players are made: no folder, no temporary one.
  const NewLeagueResult cancelled =
      CreateNewLeague(s, Small("Second"), [](int step, int, const std::string&) { return step < 4; });
  EXPECT_EQ(cancelled.Outcome, NewLeagueOutcome::Cancelled);
  EXPECT_EQ(FolderNames(Seasons()), std::vector<std::string>{"First"});

  // A plain file where the folder should go: the move into place fails.
  SaveWholeFile(Seasons() / "Blocked", std::string_view("x"));
  const NewLeagueResult failed = CreateNewLeague(s, Small("Blocked"));
  EXPECT_EQ(failed.Outcome, NewLeagueOutcome::Failed);
  EXPECT_NE(failed.Message.find("could not be created"), std::string::npos) << failed.Message;
  for (const auto& name : FolderNames(Seasons())) EXPECT_NE(name.front(), '.') << name;

  EXPECT_EQ(s.league.LeagueFolder, first);
  EXPECT_EQ(s.settings.RecentLeagues, recent);
  Session reread;
  LoadRecentLeagues(reread.settings, reread.league);
  EXPECT_EQ(reread.settings.RecentLeagues[1], first);
}
