#include <gtest/gtest.h>

#include <algorithm>

#include "data/GamePlanRecord.h"

#include <memory>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "rosters/TeamTableLoad.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

using namespace zo;

namespace {

struct Team {
  int slot;
  int year = 2000;
  const char* type = "P";
  int wins = 0;
};

std::vector<TeamRecord> Table(std::initializer_list<Team> teams) {
  std::vector<TeamRecord> table(kTeamTableSize);
  for (const auto& t : teams) {
    auto& r = table[static_cast<std::size_t>(t.slot)];
    r.InLeague = 1;
    r.SeasonYear = static_cast<std::int16_t>(t.year);
    r.TeamType = t.type;
    r.Wins = static_cast<std::int16_t>(t.wins);
  }
  return table;
}

}  // namespace

TEST(LeagueStructure, DivisionsOfTheSlotsAndTheirOrder) {
  LeagueStructure s = DeriveLeagueStructure(Table({}));
  const std::pair<int, int> cases[] = {{12, 1}, {13, 2}, {432, 36}, {433, 1}, {440, 1}, {441, 2}, {720, 36}};
  for (auto [slot, division] : cases) EXPECT_EQ(s.TeamDivisions[static_cast<std::size_t>(slot)], division) << slot;
  EXPECT_EQ(s.DivisionOrderTeams[1], 1);
  EXPECT_EQ(s.DivisionOrderTeams[12], 12);
  EXPECT_EQ(s.DivisionOrderTeams[13], 433);
  EXPECT_EQ(s.DivisionOrderTeams[20], 440);
  EXPECT_EQ(s.DivisionOrderTeams[21], 13);
  EXPECT_EQ(s.DivisionOrderTeams[720], 720);
}

TEST(LeagueStructure, SeasonsAndHistoricalLeagueSize) {
  struct Case {
    std::vector<Team> teams;
    int mixed, proOnly, historical;
  };
  const Case cases[] = {
      {{{1, 1984}, {2, 1996}}, 1, 1, 29},
      {{{1, 1996}, {2, 1996}}, 0, 1, 29},
      {{{1, 2024}, {2, 2024}}, 0, 1, 30},
      {{{1, 1955}, {2, 1960}}, 1, 1, 8},
      {{{1, 2000, "C"}}, 0, 0, 0},
      {{{1, 2000, "A"}, {2, 2000}}, 0, 0, 0},
      {{}, 0, 1, 11},
      {{{1, 1950}}, 0, 1, 11},
      {{{1, 2150}, {2, 2000}}, 1, 1, 30},  // a season beyond 2100 is still a season
  };
  for (const auto& c : cases) {
    auto table = Table({});
    for (const auto& t : c.teams) table[static_cast<std::size_t>(t.slot)] = Table({t})[static_cast<std::size_t>(t.slot)];
    LeagueStructure s = DeriveLeagueStructure(table);
    EXPECT_EQ(s.MixedSeasonLeague, c.mixed) << c.teams.size();
    EXPECT_EQ(s.ProLeagueOnly, c.proOnly) << c.teams.size();
    EXPECT_EQ(s.HistoricalTeamCount, c.historical) << c.teams.size();
    EXPECT_EQ(s.LeagueTeamCount, static_cast<int>(c.teams.size()));
  }
}

TEST(LeagueStructure, ConferencesSplitTheDivisionsInUse) {
  // Divisions 1, 2, 5, 6 in use: 1 and 2 form conference 1.
  LeagueStructure s = DeriveLeagueStructure(Table({{1}, {13}, {49}, {61}, {62}}));
  EXPECT_EQ(s.DivisionsInUseCount, 4);
  for (int slot : {1, 12, 13, 433, 441}) EXPECT_EQ(s.TeamConferences[static_cast<std::size_t>(slot)], 1) << slot;
  for (int slot : {25, 49, 61, 720}) EXPECT_EQ(s.TeamConferences[static_cast<std::size_t>(slot)], 2) << slot;
  EXPECT_EQ(s.TeamsPerDivision, 1);
  EXPECT_EQ(s.EqualDivisionSizes, 0);  // division 6 holds two
  EXPECT_EQ(s.DivisionTeamCounts[6], 2);

  // Divisions 1, 2, 3: only division 1 is in conference 1.
  s = DeriveLeagueStructure(Table({{1}, {13}, {25}}));
  EXPECT_EQ(s.TeamConferences[1], 1);
  EXPECT_EQ(s.TeamConferences[13], 2);
  EXPECT_EQ(s.TeamConferences[25], 2);
  EXPECT_EQ(s.EqualDivisionSizes, 1);

  // One division in use: every non-college slot in conference 1; a college slot keeps its division.
  s = DeriveLeagueStructure(Table({{1, 2000, "P", 3}, {2}}));
  EXPECT_EQ(s.DivisionsInUseCount, 1);
  EXPECT_EQ(s.TeamConferences[700], 1);
  EXPECT_EQ(s.TeamsPerDivision, 2);
  EXPECT_EQ(s.DivisionHasGames[1], 1);
  EXPECT_EQ(s.DivisionHasGames[2], 0);

  auto table = Table({});
  table[73].TeamType = "C";  // not a league team, but a college slot
  s = DeriveLeagueStructure(table);
  EXPECT_EQ(s.TeamConferences[73], 7);
  EXPECT_EQ(s.TeamConferences[1], 2);  // no league team at all
  EXPECT_EQ(s.TeamsPerDivision, 1);
}

TEST(TeamTableLoad, TestLeagueStructureAndRepairs) {
  auto league = test::BuildTestLeague({.teams = 6});
  auto owned = std::make_unique<Session>();  // too large for the stack
  Session& session = *owned;
  test::OpenTestLeague(session, league);
  // Older values in three slots: a league team without an abbreviation, of an impossible
  // season and without colours; a free slot with a strange type and too many real wins.
  League& l = session.league;
  ReadTeamTable(l);
  TeamRecord& odd = l.TeamTable[static_cast<std::size_t>(league.teams[4])];
  odd.City = "Springfield";
  odd.Abbreviation = "";
  odd.AbbreviationMarker = TeamRecord::kAbbreviationDone;
  odd.SeasonYear = 1900;
  odd.BackColor = 0;
  odd.ForeColor = 0;
  l.TeamTable[300].TeamType = "Q";
  l.TeamTable[300].RealWins = 121;
  l.TeamTable[300].RealRecordMarker = TeamRecord::kRealRecordDone;
  SaveTeams(l);

  LoadTeams(l);
  EXPECT_EQ(l.Structure.LeagueTeamCount, 6);
  EXPECT_EQ(l.Structure.DivisionsInUseCount, 2);
  for (int i = 0; i < 6; ++i) {
    const int slot = league.teams[static_cast<std::size_t>(i)];
    EXPECT_EQ(l.Structure.TeamConferences[static_cast<std::size_t>(slot)], i < 3 ? 1 : 2) << slot;
  }
  EXPECT_EQ(odd.Abbreviation, "Spr");
  EXPECT_EQ(odd.SeasonYear, 2013);
  EXPECT_EQ(odd.BackColor, 16777215);
  EXPECT_EQ(odd.ForeColor, 0);
  EXPECT_EQ(l.TeamTable[300].TeamType, "P");
  EXPECT_EQ(l.TeamTable[300].RealWins, 0);
  EXPECT_EQ(Trim(l.TeamTable[1].Abbreviation), "Bos");  // derived from city and season once
  EXPECT_EQ(l.GamePlans[200].ComputerCoachMarker, GamePlanRecord::kComputerCoachDone);

  // What the load stored is stored once: a second load writes nothing.
  const std::string teams = test::LeagueFileBytes(league, "ZOTEAMS");
  const std::string plans = test::LeagueFileBytes(league, "ZOgameplan");
  LoadTeams(l);
  EXPECT_EQ(teams, test::LeagueFileBytes(league, "ZOTEAMS"));
  EXPECT_EQ(plans, test::LeagueFileBytes(league, "ZOgameplan"));
}

TEST(TeamTableLoad, RepairsWithoutAWriteStayInMemory) {
  auto folder = test::FreshFolder("teams");
  League l;
  l.LeagueFolder = folder.string() + "/";
  ASSERT_TRUE(WriteTeamRecord(l, 1));  // a team file: the folder holds a league
  LoadTeams(l);  // every marker is now stored
  l.TeamTable[7].InLeague = 1;
  l.TeamTable[7].SeasonYear = 1900;
  l.TeamTable[7].Wins = 3;
  ASSERT_TRUE(WriteTeamRecord(l, 7));

  LoadTeams(l);
  EXPECT_EQ(l.TeamTable[7].SeasonYear, 2013);
  RecordFile f(LeagueFile(l, kTeamFile), TeamRecord::kFileLength);
  EXPECT_EQ(f.Read<TeamRecord>(7).SeasonYear, 1900);
}

TEST(TeamTableLoad, AFolderWithoutALeagueGetsEmptyTablesAndNoFiles) {
  auto folder = test::FreshFolder("empty");
  League l;
  l.LeagueFolder = folder.string() + "/";
  l.TeamTable[3].InLeague = 1;  // left from the league loaded before
  LoadTeams(l);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(l.Structure.LeagueTeamCount, 0);
  EXPECT_EQ(l.TeamTable[3].InLeague, 0);

  // One record of a team file makes it a league: every slot gets its repairs on file.
  ASSERT_TRUE(WriteTeamRecord(l, 1));
  LoadTeams(l);
  EXPECT_EQ(std::filesystem::file_size(folder / "ZOTEAMS"), 720u * TeamRecord::kFileLength);
  EXPECT_EQ(std::filesystem::file_size(folder / "ZOgameplan"), 719u * GamePlanRecord::kFileLength + RecordBytes<GamePlanRecord>());
  EXPECT_EQ(l.GamePlans[720].ComputerGm, 1);
  EXPECT_EQ(l.TeamTable[720].SplitRecordsMarker, TeamRecord::kSplitRecordsDone);
  RecordFile plans(folder / "ZOgameplan", GamePlanRecord::kFileLength);
  EXPECT_EQ(plans.Read<GamePlanRecord>(720).ComputerGm, 1);
  EXPECT_FALSE(CommitJournalPending(folder));
}

// A team file cut short (47 records of a league of 60 teams): the load says so, naming the
// file, before it writes a byte, and keeps the cut file beside it; the file stays as it was
// (its repairs in memory only), told once an open. A whole file of fewer records than 720 (no
// player past its end) is no damage.
TEST(TeamTableLoad, ACutTeamFileIsToldAndKeptBeforeItIsRepaired) {
  auto league = test::BuildTestLeague({.teams = 60, .playersPerTeam = 5, .pairSchedule = false});
  auto owned = std::make_unique<Session>();
  League& l = owned->league;
  l.LeagueFolder = league.leagueFolder;
  std::vector<std::string> told;
  LoadTeams(l, [&](const std::string& m) { told.push_back(m); });
  EXPECT_TRUE(told.empty()) << told.front();

  const auto path = league.folder / "ZOTEAMS";
  std::filesystem::resize_file(path, 47 * TeamRecord::kFileLength);
  const std::string cut = test::LeagueFileBytes(league, "ZOTEAMS");
  LoadTeams(l, [&](const std::string& m) {
    told.push_back(m);
    EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS"), cut) << "written before the user was told";
  });
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("The team file ZOTEAMS of the league in " + league.leagueFolder + " is damaged"), std::string::npos)
      << told[0];
  EXPECT_NE(told[0].find("holds 47 team records"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("up to slot 60"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("ZOTEAMS.damaged"), std::string::npos) << told[0];
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS.damaged"), cut);
  EXPECT_EQ(l.Structure.LeagueTeamCount, 47);
  // Told once an open, and left as it was for the user to put back.
  LoadTeams(l, [&](const std::string& m) { told.push_back(m); });
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS"), cut);
  auto again = std::make_unique<Session>();
  again->league.LeagueFolder = league.leagueFolder;
  LoadTeams(again->league, [&](const std::string& m) { told.push_back(m); });
  EXPECT_EQ(told.size(), 2u) << "told again at the next open";
}

// The game plans the same way: a plan file cut short of the league's teams is told before
// anything is written, kept beside it, and left as it was.
TEST(TeamTableLoad, ACutGamePlanFileIsToldAndKeptBeforeItIsRepaired) {
  auto league = test::BuildTestLeague({.teams = 12, .playersPerTeam = 5, .pairSchedule = false});
  auto owned = std::make_unique<Session>();
  League& l = owned->league;
  l.LeagueFolder = league.leagueFolder;
  LoadTeams(l);
  const auto path = league.folder / "ZOgameplan";
  ASSERT_TRUE(std::filesystem::exists(path));
  std::filesystem::resize_file(path, 5 * GamePlanRecord::kFileLength + 100);  // cut in the sixth record
  const std::string cut = test::LeagueFileBytes(league, "ZOgameplan");
  std::vector<std::string> told;
  LoadTeams(l, [&](const std::string& m) {
    told.push_back(m);
    EXPECT_EQ(test::LeagueFileBytes(league, "ZOgameplan"), cut) << "written before the user was told";
  });
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("The game plan file ZOgameplan of the league in " + league.leagueFolder + " is damaged"),
            std::string::npos)
      << told[0];
  EXPECT_NE(told[0].find("holds 6 game plan records"), std::string::npos) << told[0];
  const int lastTeam = *std::max_element(league.teams.begin(), league.teams.end());
  EXPECT_NE(told[0].find("up to slot " + std::to_string(lastTeam)), std::string::npos) << told[0];
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOgameplan.damaged"), cut);
  LoadTeams(l, [&](const std::string& m) { told.push_back(m); });
  EXPECT_EQ(told.size(), 1u) << "told once an open";
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOgameplan"), cut) << "left as it was";
}

TEST(TeamTableLoad, CollegeTestLeague) {
  auto league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 10, .college = true, .seasonYear = 1995});
  auto owned = std::make_unique<Session>();
  Session& session = *owned;
  test::OpenTestLeague(session, league);
  LoadTeams(session.league);
  const LeagueStructure& s = session.league.Structure;
  EXPECT_EQ(s.ProLeagueOnly, 0);
  EXPECT_EQ(s.HistoricalTeamCount, 0);
  EXPECT_EQ(s.TeamConferences[static_cast<std::size_t>(league.teams[2])], 2);  // its division
  EXPECT_EQ(session.league.TeamTable[1].SeasonYear, 1995);
  EXPECT_EQ(session.league.TeamTable[1].TeamType, "C");
  EXPECT_EQ(session.league.RulesRecord.PeriodsPerGame, 2);
}

// The tables a refresh loaded are kept while both files are the ones they were read from: a
// refresh after any change to either file, or after a commit of the league, shows the change,
// and what was changed in memory alone is put back as the files hold it.
TEST(TeamTableLoad, RefreshKeepsTheTablesOnlyWhileTheFilesAreUnchanged) {
  auto built = test::BuildTestLeague({.teams = 6});
  const int team = built.teams[2];
  const auto loaded = [&] {
    auto owned = std::make_unique<League>();
    League& l = *owned;
    l.LeagueFolder = built.leagueFolder;
    LoadTeams(l);  // every repair on file
    // Modified an hour ago, as a league opened again finds its files.
    for (const char* name : {"ZOTEAMS", "ZOgameplan"})
      std::filesystem::last_write_time(LeagueFile(l, name),
                                       std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    RefreshTeams(l);
    return owned;
  };
  {
    auto owned = loaded();
    League& l = *owned;
    ASSERT_NE(l.TeamFilesLoaded, nullptr);
    const std::shared_ptr<const TeamFilesKept> kept = l.TeamFilesLoaded;
    const std::string city = l.TeamTable[static_cast<std::size_t>(team)].City;
    const double rating = l.TeamTable[static_cast<std::size_t>(team)].PowerRating;
    const int gm = l.GamePlans[static_cast<std::size_t>(team)].ComputerGm;
    l.TeamTable[static_cast<std::size_t>(team)].City = "Changed in memory";
    l.TeamTable[static_cast<std::size_t>(team)].PowerRating = rating + 12.5;
    l.GamePlans[static_cast<std::size_t>(team)].ComputerGm = static_cast<std::uint8_t>(gm + 1);
    l.Structure = {};
    RefreshTeams(l);
    EXPECT_EQ(l.TeamFilesLoaded, kept) << "the files are unchanged: the kept tables are copied";
    EXPECT_EQ(l.TeamTable[static_cast<std::size_t>(team)].City, city);
    EXPECT_EQ(l.TeamTable[static_cast<std::size_t>(team)].PowerRating, rating);
    EXPECT_EQ(l.GamePlans[static_cast<std::size_t>(team)].ComputerGm, gm);
    EXPECT_EQ(l.Structure.LeagueTeamCount, 6);
  }
  {
    // Files just written: a write in the same tick of the clock would leave their times as they are.
    auto owned = std::make_unique<League>();
    owned->LeagueFolder = built.leagueFolder;
    LoadTeams(*owned);
    SaveTeams(*owned);
    RefreshTeams(*owned);
    EXPECT_EQ(owned->TeamFilesLoaded, nullptr);
  }
  struct Change {
    const char* what;
    std::function<void(League&)> make;
  };
  const std::vector<Change> changes = {
      {"a team record written in place",
       [&](League& l) {
         l.TeamTable[static_cast<std::size_t>(team)].City = FixedText("Written", 20);
         ASSERT_TRUE(WriteTeamRecord(l, team));
       }},
      {"a game plan written in place",
       [&](League& l) {
         l.GamePlans[static_cast<std::size_t>(team)].ComputerGm = 3;
         ASSERT_TRUE(WriteGamePlan(l, team));
       }},
      {"a commit of the league",
       [&](League& l) {
         TeamRecord changed = l.TeamTable[static_cast<std::size_t>(team)];
         changed.City = FixedText("Committed", 20);
         LeagueCommit commit(std::filesystem::path(l.LeagueFolder), CommitOptions{.sync = false, .caches = l.Commits.get()});
         commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, team, changed);
         commit.Commit();
       }},
  };
  for (const Change& change : changes) {
    auto owned = loaded();
    League& l = *owned;
    ASSERT_NE(l.TeamFilesLoaded, nullptr) << change.what;
    change.make(l);
    // The change as the file holds it, whatever memory was left with.
    RecordFile teams(LeagueFile(l, kTeamFile), TeamRecord::kFileLength);
    RecordFile plans(LeagueFile(l, kGamePlanFile), GamePlanRecord::kFileLength);
    const std::string city = teams.Read<TeamRecord>(team).City;
    const int planned = plans.Read<GamePlanRecord>(team).ComputerGm;
    // Each change is one the kept tables do not hold.
    ASSERT_TRUE(Trim(city) != Trim(l.TeamFilesLoaded->table[static_cast<std::size_t>(team)].City) ||
                planned != l.TeamFilesLoaded->gamePlans[static_cast<std::size_t>(team)].ComputerGm)
        << change.what;
    l.TeamTable[static_cast<std::size_t>(team)].City = "Changed in memory";
    l.GamePlans[static_cast<std::size_t>(team)].ComputerGm = 5;
    RefreshTeams(l);
    EXPECT_EQ(l.TeamTable[static_cast<std::size_t>(team)].City, city) << change.what;
    EXPECT_EQ(l.GamePlans[static_cast<std::size_t>(team)].ComputerGm, planned) << change.what;
  }
}
