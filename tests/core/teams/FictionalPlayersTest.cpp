#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/EraTable.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "support/ScopedDataRoot.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"
#include "data/FictionNames.h"
#include "teams/FictionalPlayers.h"

using namespace zo;
using test::ScriptedRandom;

namespace {

// A session as start-up leaves it: the era tables and the shipped word lists read.
std::unique_ptr<Session> StartedSession() {
  auto s = std::make_unique<Session>();
  const std::string problem =
      LoadEraData(s->league.ProEraTable, s->league.CollegeEraTable, s->settings.EditionYear);
  if (!problem.empty()) throw std::runtime_error(problem);
  LoadFictionNameLists(s->fictionNames);
  return s;
}

// A test league opened in a started session.
struct LeagueRun {
  test::TestLeague league;
  std::unique_ptr<Session> session = StartedSession();

  explicit LeagueRun(const test::TestLeagueOptions& options) : league(test::BuildTestLeague(options)) {
    test::OpenTestLeague(*session, league);
  }
  // The league's files as they stand.
  League Files() const {
    League l;
    l.LeagueFolder = league.leagueFolder;
    ReadTeamTable(l);
    LoadPlayerDatabase(l);
    return l;
  }
  std::string Bytes(const char* name) const { return test::LeagueFileBytes(league, name); }
  // Rewrites one team's roster in the team file.
  void SetRoster(int team, const std::vector<int>& records) {
    League l = Files();
    auto& roster = l.TeamTable[static_cast<std::size_t>(team)].Roster;
    roster.fill(0);
    for (std::size_t k = 0; k < records.size(); ++k) roster[k] = static_cast<std::int16_t>(records[k]);
    SaveTeams(l);
  }
  FictionRunResult Run(FictionRunRequest request) {
    if (request.Year == 0) request.Year = 2010;
    return CreateFictionalPlayers(*session, request);
  }
};

int RosterCount(const League& l, int team) {
  int n = 0;
  for (auto r : l.TeamTable[static_cast<std::size_t>(team)].Roster) n += r != 0;
  return n;
}

// The session's player database as bytes, with its counts, to see that a run left it alone.
std::string DatabaseImage(const League& l) {
  std::string image = std::to_string(l.PlayerCount) + "/" + std::to_string(l.PlayerFileRecords) + "/" +
                      std::to_string(l.PlayerDatabase.size()) + ":";
  for (const PlayerRecord& p : l.PlayerDatabase) {
    const std::vector<std::uint8_t> bytes = EncodeRecord(p);
    image.append(bytes.begin(), bytes.end());
  }
  return image;
}

std::set<std::string> AsSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

}  // namespace

// ---- the generator ----

TEST(FictionalPlayers, TenThousandSeededPlayersKeepTheirBounds) {
  auto s = StartedSession();
  s->random = std::make_unique<SeededRandom>(37);
  const auto firsts = AsSet(s->fictionNames.FictionFirstNames);
  const auto lasts = AsSet(s->fictionNames.FictionLastNames);
  auto colleges = AsSet(s->fictionNames.FictionColleges);
  colleges.insert("None");
  ASSERT_GE(lasts.size(), 1000u);
  // The salary routine borrows a roster slot; whoever sits there is back afterwards.
  s->Rosters[1][1].LastName = "Keeper";

  const int years[] = {1900, 1925, 1950, 1965, 1979, 1985, 2000, 2015, 2024, 2060, 2150};
  int pgWithSecondary = 0, zeroThrees = 0, lastYear = 0;
  for (int i = 0; i < 10000; ++i) {
    const FictionalPlayerInputs in{i % 3 == 0 ? kFreeAgentTeam : 1 + i % 7, years[i % 11], 1 + i % 5, i % 4};
    PlayerRecord p;
    ASSERT_TRUE(GenerateFictionalPlayer(*s, in, p, 1, 1));
    SCOPED_TRACE("player " + std::to_string(i));
    const int year = std::clamp(in.Year, 1920, 2100);
    ASSERT_EQ(p.SeasonYear, year);
    ASSERT_EQ(p.TeamNumber, in.Team);
    ASSERT_EQ(p.PrimaryPosition, in.Position);

    ASSERT_GE(p.Age, 18);
    ASSERT_LE(p.Age, 42);
    if (in.Quality == kFictionRookieMix) {
      ASSERT_GE(p.Age, 19);
      ASSERT_LE(p.Age, 23);
    }
    if (p.PrimaryPosition == 1) {
      ASSERT_TRUE(p.SecondaryPosition == 0 || p.SecondaryPosition == 2);
      ASSERT_TRUE(p.SpotPosition == 0 || p.SpotPosition == 3);
      pgWithSecondary += p.SecondaryPosition == 2;
    }
    if (p.SecondaryPosition == 0) {
      ASSERT_EQ(p.SpotPosition, 0);
    }

    const StatLine& st = p.Stats[0];
    const int eraGames = EraRow(s->league.ProEraTable, year).Games;
    ASSERT_GE(st.Games, 1);
    ASSERT_LE(st.Games, eraGames);
    ASSERT_GE(st.Minutes, 8 * st.Games);
    ASSERT_LE(st.Minutes, 41 * st.Games);
    ASSERT_LE(st.FreeThrowsMade, st.FreeThrowsAttempted);
    ASSERT_GE(st.FieldGoalsMade, st.ThreesMade);
    ASSERT_LE(st.ThreesMade, st.ThreesAttempted);
    ASSERT_LE(st.ThreesAttempted, 0.85 * st.FieldGoalsAttempted + 0.5);
    ASSERT_LE(st.OffensiveRebounds, st.Rebounds);
    for (int v : {st.Rebounds, st.Assists, st.Steals, st.Blocks, st.Turnovers, st.PersonalFouls}) {
      ASSERT_GE(v, 0);
      ASSERT_LT(v, 5000);  // no count runs away
    }
    zeroThrees += st.ThreesAttempted > 0 && st.ThreesMade == 0;

    ASSERT_LE(p.OffenseRating, 100);
    ASSERT_GT(p.Salary, 0);
    ASSERT_EQ(p.PlayerType, "P");
    ASSERT_EQ(p.Sex, "M");
    ASSERT_TRUE(firsts.count(p.FirstName)) << p.FirstName;
    ASSERT_TRUE(lasts.count(p.LastName)) << p.LastName;
    ASSERT_TRUE(colleges.count(p.School)) << p.School;
    ASSERT_EQ(p.ShortName, Left(p.LastName, 15));
    lastYear = year;
  }
  // One point guard in three gets a second position; some shooters go cold on their threes.
  EXPECT_NEAR(pgWithSecondary, 2000 / 3, 150);
  EXPECT_GT(zeroThrees, 0);
  EXPECT_EQ(s->Rosters[1][1].LastName, "Keeper");
  EXPECT_EQ(s->league.TeamTable[kFreeAgentTeam].SeasonYear, lastYear);
}

TEST(FictionalPlayers, IdentityAndBodyFollowTheirDraws) {
  FictionNameLists lists;
  for (int i = 1; i <= 12; ++i) lists.FictionLastNames.push_back("Last" + std::to_string(i));
  lists.FictionFirstNames = {"Al", "Bo", "Cy"};
  lists.FictionColleges = {"North State", "South State"};

  ScriptedRandom rng;
  for (int i = 0; i < 25; ++i) rng.N(10, 10);  // no decade lowers a mean in 2015
  rng.N(1, 3).N(1, 2).N(1, 5).N(2, 2);         // SF: SG, then PF, then SG with a PF spot
  rng.N(7, 12).N(3, 3).N(50, 100).N(2, 2);     // Last7, Cy, a college: South State
  rng.N(8, 16).N(1, 3).N(2, 5).N(3, 6);        // uniform 7, then 22,
  rng.N(1, 2).N(1, 3).N(2, 3).N(4, 6);         // then a big man's 43
  rng.N(1, 4);                                 // body of his secondary position, SG
  rng.N(3, 4).N(2, 10).N(1, 10).N(3, 3);       // Rookie Mix age 22; 38 or more it is not
  rng.U(0.75f).U(0.25f).N(5, 10);              // height 76.8 + 2.5
  rng.U(0.5f).U(0.5f).N(3, 5).N(1, 10).N(1, 2);  // weight at his height's share of 202.7
  rng.U(0.6f).U(0.2f).N(2, 2).N(2, 5);         // talent 4.5 + 3 - 1
  PlayerRecord p;
  p.Nickname = "left over";
  const FictionBody b = FictionIdentityAndBody(rng, lists, {12, 2015, 3, kFictionRookieMix}, p);
  rng.ExpectAllUsed();

  EXPECT_EQ(p.Nickname, "");
  EXPECT_EQ(p.TeamNumber, 12);
  EXPECT_EQ(p.SeasonYear, 2015);
  EXPECT_EQ(p.PrimaryPosition, 3);
  EXPECT_EQ(p.SecondaryPosition, 2);
  EXPECT_EQ(p.SpotPosition, 4);
  EXPECT_EQ(p.LastName, "Last7");
  EXPECT_EQ(p.LastName15, "Last7");
  EXPECT_EQ(p.ShortName, "Last7");
  EXPECT_EQ(p.FirstName, "Cy");
  EXPECT_EQ(p.School, "South State");
  EXPECT_EQ(p.LongNameFixMarker, 11);
  EXPECT_EQ(p.CollegeMarker, 155);
  EXPECT_EQ(p.UniformMarker, 33);
  EXPECT_EQ(p.AvailableStartMonth * 100 + p.AvailableStartDay, 101);
  EXPECT_EQ(p.AvailableEndMonth * 100 + p.AvailableEndDay, 1231);
  EXPECT_EQ(p.Uniform, "43");
  EXPECT_EQ(b.BodyPosition, 2);
  EXPECT_EQ(p.Age, 22);
  EXPECT_EQ(b.HeightInches, 79);
  EXPECT_EQ(p.HeightFeet, 6);
  EXPECT_EQ(p.HeightInches, 7);
  EXPECT_EQ(p.Weight, 209);  // Int(79.3 / 76.8 * 202.7 + 0.5)
  EXPECT_NEAR(b.Talent, 6.5, 1e-6);
  EXPECT_DOUBLE_EQ(b.HeightMeans[5], 83.11);
}

TEST(FictionalPlayers, AgesOutsideTheRangeAreDrawnAgain) {
  // A point guard without a second position (age mean 26.3). A veteran of 33 gets 0..4 years
  // more one time in 30; from 36 on the age is drawn again as 34 + RandomNumber(5), and from
  // 38 on one in ten gets RandomNumber(3) more. An age of 18 or less becomes 17 + RandomNumber(4).
  struct Case {
    int quality;
    float r1, r2;
    int older;  // the veteran's extra years (0: none)
    int redraw; // the redraw's RandomNumber (0: no redraw is drawn)
    int rare, extra;
    int age;
  };
  const Case cases[] = {
      {kFictionVeteranMix, 0.99f, 0.0f, 2, 0, 1, 3, 35},  {kFictionVeteranMix, 0.99f, 0.0f, 3, 1, 1, 3, 35},
      {kFictionVeteranMix, 0.99f, 0.0f, 4, 5, 2, 3, 39},  {kFictionVeteranMix, 0.99f, 0.0f, 4, 4, 1, 3, 41},
      {kFictionVeteranMix, 0.99f, 0.0f, 3, 3, 1, 2, 37},  {kFictionVeteranMix, 0.5f, 0.5f, 0, 0, 1, 3, 26},
      {kFictionReplacementValue, 0.0f, 0.8f, 0, 0, 1, 3, 19}, {kFictionReplacementValue, 0.0f, 0.9f, 0, 2, 1, 3, 19},
  };
  FictionNameLists lists;
  lists.FictionLastNames = {"Last"};
  lists.FictionFirstNames = {"First"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quality) + " " + std::to_string(c.older) + " " + std::to_string(c.redraw));
    ScriptedRandom rng;
    for (int i = 0; i < 25; ++i) rng.N(10, 10);
    rng.N(2, 3);                           // no second position
    rng.N(1, 1).N(1, 1).N(100, 100);       // names; no college
    rng.N(1, 16).N(2, 3).N(2, 2).N(1, 3);  // uniform 0
    rng.N(1, 4);                           // his own position's body
    rng.U(c.r1).U(c.r2);
    if (c.quality == kFictionVeteranMix) {
      rng.N(c.older > 0 ? 1 : 2, 30);
      if (c.older > 0) rng.N(c.older, 4);
    }
    if (c.redraw > 0) rng.N(c.redraw, c.quality == kFictionVeteranMix ? 5 : 4);
    rng.N(c.rare, 10).N(c.extra, 3);
    rng.ThenAlways(0.5f);
    PlayerRecord p;
    FictionIdentityAndBody(rng, lists, {1, 2015, 1, c.quality}, p);
    EXPECT_EQ(p.Age, c.age);
  }
}

TEST(FictionalPlayers, EarlySeasonsLowerTheMeans) {
  struct Case {
    int year;
    int draw;       // every decade's RandomNumber(10)
    int lowered;    // times each position's means were lowered
    int seasonYear;
  };
  const Case cases[] = {
      {2015, 10, 0, 2015}, {1940, 1, 5, 1940}, {1955, 4, 4, 1955},
      {1955, 5, 5, 1955},  {1900, 1, 5, 1920}, {2150, 10, 0, 2100},
  };
  FictionNameLists lists;
  for (int i = 1; i <= 10; ++i) lists.FictionLastNames.push_back("L" + std::to_string(i));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " with " + std::to_string(c.draw));
    ScriptedRandom rng;
    for (int i = 0; i < 25; ++i) rng.N(c.draw, 10);
    rng.ThenAlways(0.5f);
    PlayerRecord p;
    const FictionBody b = FictionIdentityAndBody(rng, lists, {1, c.year, 5, kFictionVeteranMix}, p);
    EXPECT_EQ(p.SeasonYear, c.seasonYear);
    EXPECT_NEAR(b.HeightMeans[1], 74.9 - 0.5 * c.lowered, 1e-9);
    EXPECT_NEAR(b.WeightMeans[5], 247.1 - 3 * c.lowered, 1e-9);
  }
}

TEST(FictionalPlayers, SkillFactorsAndTheDividedStatisticsGuard) {
  struct Case {
    double skill, top, bottom, factor, divided;
  };
  const Case cases[] = {
      {0, 1.8, 0.3, 0.3, 0.3},     {4.5, 1.8, 0.3, 1.0, 1.0},  {10, 1.8, 0.3, 1.8, 1.8},
      {2.25, 2.5, 0.2, 0.6, 0.6},  {7.25, 1.5, 0.55, 1.25, 1.25},
      // A skill past 10 (talent runs to 20 and more) stays at the top, so no statistic of a
      // great player is carried past the best real ones.
      {10.0001, 1.6, 0.33, 1.6, 1.6}, {12.75, 1.5, 0.55, 1.5, 1.5}, {22, 2.5, 0.2, 2.5, 2.5},
      // A skill below 0 would take the turnovers' divisor to 0 and below.
      {-1.9285714285714286, 1.8, 0.3, 0.3, 0.3}, {-2, 2.0, 0.45, 0.45, 0.45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    EXPECT_NEAR(FictionSkillFactor(c.skill, c.top, c.bottom), c.factor, 1e-9);
    EXPECT_NEAR(FictionDividedSkillFactor(c.skill, c.top, c.bottom), c.divided, 1e-9);
  }
}

TEST(FictionalPlayers, OddEraRowsNeverBreakTheLine) {
  auto s = StartedSession();
  s->random = std::make_unique<SeededRandom>(5);
  // Every attempt a three, no steals or blocks recorded, more offensive rebounds than
  // rebounds, and a season of three games.
  EraSeasonRecord& row = s->league.ProEraTable.Season(1990);
  row = EraRow(s->league.ProEraTable, 1990);
  row.ThreesAttempted = row.Fga;
  row.ThreesMade = row.Fgm;
  row.Steals = 0;
  row.Blocks = 0;
  row.OffensiveRebounds = row.Rebounds + 5;
  row.Games = 3;
  for (int i = 0; i < 500; ++i) {
    PlayerRecord p;
    ASSERT_TRUE(GenerateFictionalPlayer(*s, {1, 1990, 1 + i % 5, i % 4}, p, 1, 1));
    const StatLine& st = p.Stats[0];
    ASSERT_GE(st.Games, 1);
    ASSERT_LE(st.Games, 3);
    ASSERT_LE(st.FreeThrowsMade, st.FreeThrowsAttempted);
    ASSERT_LE(st.ThreesMade, st.ThreesAttempted);
    ASSERT_GE(st.FieldGoalsMade, st.ThreesMade);
    ASSERT_LE(st.FieldGoalsMade, st.FieldGoalsAttempted);
    ASSERT_LE(st.OffensiveRebounds, st.Rebounds);
    ASSERT_EQ(st.Steals, 0);
    ASSERT_EQ(st.Blocks, 0);
  }
}

TEST(FictionalPlayers, TheOffensiveShareOfTheReboundsIsTheEras) {
  // The offensive rebounding rating measures a player's offensive share against his era's, so
  // made-up players whose lines take another share all rate too high or too low.
  struct Case {
    const char* what;
    double eraShare;  // of the era row's rebounds; 0 leaves the row without offensive rebounds
    double share;     // of the made-up players' rebounds together
  };
  const Case cases[] = {
      {"an era of few offensive rebounds", 0.22, 0.22},
      {"an era of many", 0.34, 0.34},
      {"a row without offensive rebounds keeps the fixed share", 0, 0.31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = StartedSession();
    s->random = std::make_unique<SeededRandom>(11);
    EraSeasonRecord& row = s->league.ProEraTable.Season(2010);
    row = EraRow(s->league.ProEraTable, 2010);
    row.OffensiveRebounds = static_cast<float>(c.eraShare * row.Rebounds);
    double rebounds = 0, offensive = 0;
    for (int i = 0; i < 1000; ++i) {
      PlayerRecord p;
      ASSERT_TRUE(GenerateFictionalPlayer(*s, {1, 2010, 1 + i % 5, kFictionVeteranRookieMix}, p, 1, 1));
      rebounds += p.Stats[0].Rebounds;
      offensive += p.Stats[0].OffensiveRebounds;
    }
    EXPECT_NEAR(offensive / rebounds, c.share, 0.005);
  }
}

// ---- the creation run ----

TEST(FictionalPlayers, ALeagueRunFillsTheNeediestTeamsUpToTheMaximum) {
  LeagueRun r({.teams = 2, .playersPerTeam = 13});
  ASSERT_EQ(r.league.teams, (std::vector<int>{1, 13}));
  const FictionRunResult result = r.Run({.Wanted = 6, .MaxAssign = 15});
  ASSERT_EQ(result.Outcome, FictionRunOutcome::Created) << result.Problem;
  EXPECT_EQ(result.Made, 6);
  EXPECT_EQ(result.Assigned, 4);
  EXPECT_EQ(result.FreeAgents, 2);

  const League files = r.Files();
  ASSERT_EQ(files.PlayerCount, 32);
  for (int record = 27; record <= 32; ++record) {
    const PlayerRecord& p = files.PlayerDatabase[static_cast<std::size_t>(record)];
    EXPECT_EQ(p.RecordNumber, record);
    const bool assigned = p.TeamNumber == 1 || p.TeamNumber == 13;
    EXPECT_EQ(assigned, record <= 30) << record;
    if (!assigned) {
      EXPECT_EQ(p.TeamNumber, kFreeAgentTeam) << record;
    }
  }
  for (int team : {1, 13}) {
    EXPECT_EQ(RosterCount(files, team), 15);
    for (int k = 13; k < 15; ++k) {
      const int record = files.TeamTable[static_cast<std::size_t>(team)].Roster[static_cast<std::size_t>(k)];
      EXPECT_EQ(files.PlayerDatabase[static_cast<std::size_t>(record)].TeamNumber, team);
    }
  }
  // The session's database holds the new players at their record numbers, as written.
  ASSERT_EQ(r.session->league.PlayerCount, 32);
  const PlayerRecord& last = r.session->league.PlayerDatabase[32];
  EXPECT_EQ(last.LastName, files.PlayerDatabase[32].LastName);
  EXPECT_EQ(result.LastPlayer.RecordNumber, 32);
  EXPECT_EQ(result.LastTeam, kFreeAgentTeam);
  EXPECT_EQ(result.LastSlot, 0);
}

TEST(FictionalPlayers, NoMaximumMakesEveryPlayerAFreeAgent) {
  LeagueRun r({.teams = 2, .playersPerTeam = 13});
  const std::string teams = r.Bytes("ZOTEAMS");
  const FictionRunResult result = r.Run({.Wanted = 3, .MaxAssign = 0});
  ASSERT_EQ(result.Outcome, FictionRunOutcome::Created);
  EXPECT_EQ(result.Assigned, 0);
  EXPECT_EQ(result.FreeAgents, 3);
  EXPECT_EQ(r.Bytes("ZOTEAMS"), teams);
  EXPECT_EQ(r.Files().PlayerDatabase[29].TeamNumber, kFreeAgentTeam);
  EXPECT_NE(MakeFictionRunReport(result).Text.find("Assigned To Teams: 0"), std::string::npos);
}

TEST(FictionalPlayers, EqualNeedGoesToTheLowerTeamThenToTheOther) {
  LeagueRun r({.teams = 2, .playersPerTeam = 13});
  r.SetRoster(1, {});
  r.SetRoster(13, {});
  const FictionRunResult result = r.Run({.Wanted = 3, .PositionChoice = 3, .MaxAssign = 30});
  ASSERT_EQ(result.Outcome, FictionRunOutcome::Created);
  const League files = r.Files();
  EXPECT_EQ(files.PlayerDatabase[27].TeamNumber, 1);
  EXPECT_EQ(files.PlayerDatabase[28].TeamNumber, 13);
  EXPECT_EQ(files.TeamTable[1].Roster[0], 27);
  EXPECT_EQ(files.TeamTable[13].Roster[0], 28);
  for (int record = 27; record <= 29; ++record)
    EXPECT_EQ(files.PlayerDatabase[static_cast<std::size_t>(record)].PrimaryPosition, 3);
}

TEST(FictionalPlayers, ALeagueRunPassesOverATeamWithNoEmptySlot) {
  LeagueRun r({.teams = 2, .playersPerTeam = 13});
  // Team 1 counts 13 of its own players, but the rest of its roster names team 13's.
  std::vector<int> full = r.league.players[0];
  for (int k = 0; k < 17; ++k) full.push_back(r.league.players[1][static_cast<std::size_t>(k % 13)]);
  r.SetRoster(1, full);
  const FictionRunResult result = r.Run({.Wanted = 4, .MaxAssign = 15});
  ASSERT_EQ(result.Outcome, FictionRunOutcome::Created);
  EXPECT_EQ(result.Assigned, 2);
  EXPECT_EQ(result.FreeAgents, 2);
  const League files = r.Files();
  EXPECT_EQ(RosterCount(files, 1), 30);
  EXPECT_EQ(RosterCount(files, 13), 15);
  for (int k = 0; k < 30; ++k)
    EXPECT_EQ(files.TeamTable[1].Roster[static_cast<std::size_t>(k)], full[static_cast<std::size_t>(k)]);
}

TEST(FictionalPlayers, TheNextRecordFollowsTheLastOfTheFile) {
  LeagueRun r({.teams = 10, .playersPerTeam = 25});
  ASSERT_EQ(r.league.playerRecords, 250);
  const FictionRunResult result = r.Run({.Wanted = 1});
  ASSERT_EQ(result.Outcome, FictionRunOutcome::Created);
  EXPECT_EQ(result.LastPlayer.RecordNumber, 251);
  EXPECT_EQ(r.session->league.PlayerCount, 251);
  EXPECT_EQ(r.session->league.PlayerFileRecords, 251);
  EXPECT_EQ(PlayerFileRecordCount(r.session->league), 251);
  EXPECT_EQ(r.Files().PlayerDatabase[251].RecordNumber, 251);
}

TEST(FictionalPlayers, ARosterRunFillsTheRosterInMemoryUntilTheTeamIsSaved) {
  LeagueRun r({.teams = 2, .playersPerTeam = 13});
  Session& s = *r.session;
  LoadTeams(s.league);
  s.SideTeams[3] = 13;
  LoadTeam(s, 3, 13);
  const std::string teams = r.Bytes("ZOTEAMS");
  const FictionRunResult result = r.Run({.Wanted = 2, .RosterTeam = 13, .RosterSide = 3});
  ASSERT_EQ(result.Outcome, FictionRunOutcome::Created) << result.Problem;
  EXPECT_EQ(result.Assigned, 2);
  EXPECT_EQ(result.LastSlot, 15);
  EXPECT_EQ(r.Bytes("ZOTEAMS"), teams);  // the roster window saves the team
  EXPECT_EQ(s.league.TeamTable[13].Roster[13], 27);
  EXPECT_EQ(s.league.TeamTable[13].Roster[14], 28);
  EXPECT_EQ(s.Rosters[3][14].RecordNumber, 27);
  EXPECT_EQ(s.Rosters[3][15].TeamNumber, 13);
  EXPECT_EQ(s.Rosters[3][15].SeasonYear, 2010);

  ASSERT_TRUE(SaveTeam(s, 3, 13).saved());
  LoadTeam(s, 3, 13);
  EXPECT_EQ(s.Rosters[3][15].RecordNumber, 28);
  EXPECT_EQ(s.Rosters[3][15].LastName, result.LastPlayer.LastName);
}

TEST(FictionalPlayers, AFullRosterIsRefusedAndNothingIsWritten) {
  LeagueRun r({.teams = 2, .playersPerTeam = 30});
  Session& s = *r.session;
  LoadTeams(s.league);
  const std::string players = r.Bytes("ZOPLAYER");
  const FictionRunResult result = r.Run({.Wanted = 1, .RosterTeam = 1, .RosterSide = 1});
  EXPECT_EQ(result.Outcome, FictionRunOutcome::RosterFull);
  EXPECT_EQ(result.Made, 0);
  EXPECT_FALSE(result.Problem.empty());
  EXPECT_EQ(r.Bytes("ZOPLAYER"), players);
  EXPECT_EQ(s.league.TeamTable[1].Roster[0], r.league.players[0][0]);
}

TEST(FictionalPlayers, TooFewLastNamesOrACancelWriteNothing) {
  LeagueRun r({.teams = 2, .playersPerTeam = 13});
  const std::string players = r.Bytes("ZOPLAYER");
  const std::string teams = r.Bytes("ZOTEAMS");
  {
    test::ScopedDataRoot root("fiction-short");
    std::string nine;
    for (int i = 1; i <= 9; ++i) nine += "Name" + std::to_string(i) + "\r\n";
    SaveWholeFile(ProgramFolder() / "ZPC-Fiction-Last.txt", nine);
    r.session->fictionNames = FictionNameLists{};
    const FictionRunResult result = r.Run({.Wanted = 5, .MaxAssign = 15});
    EXPECT_EQ(result.Outcome, FictionRunOutcome::MissingWordLists);
    EXPECT_EQ(result.Problem, "Missing TZS Fiction Data Files!");
    EXPECT_EQ(r.session->fictionNames.FictionLastNames.size(), 9u);
  }
  r.session->fictionNames = FictionNameLists{};
  LoadFictionNameLists(r.session->fictionNames);
  LoadPlayerDatabase(r.session->league);
  const std::string database = DatabaseImage(r.session->league);
  int seen = 0;
  const FictionRunResult cancelled =
      CreateFictionalPlayers(*r.session, {.Wanted = 5, .Year = 2010, .MaxAssign = 15}, [&](int made, int wanted) {
        seen = made;
        EXPECT_EQ(wanted, 5);
        return made < 3;
      });
  EXPECT_EQ(cancelled.Outcome, FictionRunOutcome::Cancelled);
  EXPECT_EQ(cancelled.Made, 0);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(r.Bytes("ZOPLAYER"), players);
  EXPECT_EQ(r.Bytes("ZOTEAMS"), teams);
  EXPECT_TRUE(DatabaseImage(r.session->league) == database);

  // A progress callback that throws leaves the database as a cancel does.
  EXPECT_THROW(CreateFictionalPlayers(*r.session, {.Wanted = 5, .Year = 2010, .MaxAssign = 15},
                                      [](int made, int) -> bool {
                                        if (made == 2) throw std::runtime_error("window closed");
                                        return true;
                                      }),
               std::runtime_error);
  EXPECT_TRUE(DatabaseImage(r.session->league) == database);
  EXPECT_EQ(r.Bytes("ZOPLAYER"), players);
}

TEST(FictionalPlayers, AFailedSaveLeavesTheFilesAndTheDatabaseAsTheyWere) {
  LeagueRun r({.teams = 2, .playersPerTeam = 13});
  League& l = r.session->league;
  LoadPlayerDatabase(l);
  const std::string players = r.Bytes("ZOPLAYER");
  const std::string teams = r.Bytes("ZOTEAMS");
  const std::string database = DatabaseImage(l);
  // The whole-file save cannot make its temporary file where a folder stands.
  std::filesystem::path blocked = LeagueFile(l, kPlayerFile);
  blocked += ".tmp~";
  std::filesystem::create_directory(blocked);

  const FictionRunResult result = r.Run({.Wanted = 4, .MaxAssign = 15});
  EXPECT_EQ(result.Outcome, FictionRunOutcome::Failed);
  EXPECT_EQ(result.Made, 0);
  EXPECT_TRUE(result.Problem.starts_with("The new players could not be saved: ")) << result.Problem;
  EXPECT_TRUE(DatabaseImage(l) == database);
  EXPECT_EQ(r.Bytes("ZOPLAYER"), players);
  EXPECT_EQ(r.Bytes("ZOTEAMS"), teams);

  // Once the way is clear the same run stores its players after the last record.
  std::filesystem::remove(blocked);
  const FictionRunResult again = r.Run({.Wanted = 4, .MaxAssign = 15});
  ASSERT_EQ(again.Outcome, FictionRunOutcome::Created) << again.Problem;
  EXPECT_EQ(again.LastPlayer.RecordNumber, 30);
  EXPECT_EQ(l.PlayerDatabase.size(), 31u);
  EXPECT_EQ(l.PlayerDatabase[30].LastName, again.LastPlayer.LastName);
}

TEST(FictionalPlayers, BadRequestsAreRefusedWithAMessage) {
  LeagueRun r({.teams = 2, .playersPerTeam = 13});
  const std::string players = r.Bytes("ZOPLAYER");
  struct Case {
    FictionRunRequest request;
    const char* problem;
  };
  const Case cases[] = {
      {{.Wanted = 0}, "Select A Quantity Of Players To Create!"},
      {{.Wanted = 1, .PositionChoice = 6}, "Please Select A Position!"},
      {{.Wanted = 1, .Quality = 4}, "Please Select A Player Quality!"},
      {{.Wanted = 1, .RosterTeam = 999}, "Team 999 is not a league team; no players were created."},
      {{.Wanted = 32742}, "The player file holds 26 players; at most 32741 more can be created."},
  };
  for (const Case& c : cases) {
    const FictionRunResult result = r.Run(c.request);
    EXPECT_EQ(result.Outcome, FictionRunOutcome::Refused);
    EXPECT_EQ(result.Problem, c.problem);
  }
  EXPECT_EQ(r.Bytes("ZOPLAYER"), players);
}

TEST(FictionalPlayers, TallyCountsOnlyATeamsOwnPlayersByWhereTheyPlay) {
  League l;
  l.TeamTable[4].InLeague = 1;
  l.TeamTable[5].InLeague = 0;
  l.PlayerDatabase.resize(5);
  l.PlayerCount = 4;
  auto player = [&](int record, int team, int primary, int secondary, int spot, int minutes) {
    PlayerRecord& p = l.PlayerDatabase[static_cast<std::size_t>(record)];
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.PrimaryPosition = static_cast<std::uint8_t>(primary);
    p.SecondaryPosition = static_cast<std::uint8_t>(secondary);
    p.SpotPosition = static_cast<std::uint8_t>(spot);
    p.Stats[0].Minutes = static_cast<std::int16_t>(minutes);
  };
  player(1, 4, 1, 2, 3, 1000);
  player(2, 4, 2, 0, 0, 6);    // 4.5 rounds to 4
  player(3, 9, 5, 0, 0, 2000);  // on the roster but another team's
  player(4, 5, 5, 0, 0, 2000);  // a team not in the league
  l.TeamTable[4].Roster = {1, 2, 3, 0, 40};  // record 40 is beyond the file
  l.TeamTable[5].Roster = {4};
  const FictionTeamTally tally = TallyTeamRosters(l);
  EXPECT_EQ(tally.PlayerCounts[4], 2);
  EXPECT_EQ(tally.PlayerCounts[5], 0);
  EXPECT_EQ(tally.PositionMinutes[4][1], 750);
  EXPECT_EQ(tally.PositionMinutes[4][2], 200 + 4);
  EXPECT_EQ(tally.PositionMinutes[4][3], 50);
  EXPECT_EQ(tally.PositionMinutes[4][5], 0);
}

TEST(FictionalPlayers, TheReportNamesTheCountsAndTheRostersCity) {
  FictionRunResult league;
  league.Made = 120;
  league.Assigned = 45;
  league.FreeAgents = 75;
  FictionRunReport report = MakeFictionRunReport(league);
  EXPECT_EQ(report.Title, "120 Players Created!");
  EXPECT_EQ(report.Text, "120 Players Created:\n\nAssigned To Teams: 45\nFree Agents: 75");

  FictionRunResult roster;
  roster.Made = 3;
  roster.Assigned = 3;
  roster.RosterMode = true;
  roster.RosterCity = "Boston";
  report = MakeFictionRunReport(roster);
  EXPECT_EQ(report.Title, "3 Players Created!");
  EXPECT_EQ(report.Text, "3 Players Created:\n\nAssigned To Teams: 3 (Boston)\nFree Agents: 0");
}
