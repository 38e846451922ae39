// The All-Star folder of a regular season: the checks, the two halves, the players and coaches
// chosen, the files written and the folder opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/GridTable.h"
#include "data/LeagueDamage.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/RecordsBookBytes.h"
#include "league/AllStarFolder.h"
#include "reports/league/LeagueRankings.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// The split is the first division of the second half: with n divisions in use, it is the one at
// index n / 2, rounded down. For {1, 2, 3} that is index 1, division 2; for {2, 5, 9, 30} it is
// index 2, division 9. A lone division is its own split, and none in use gives 0.
TEST(AllStarFolder, TheSplitDivisionHalvesTheDivisionsInUse) {
  struct Case {
    std::vector<int> inUse;
    int split;
  };
  for (const Case& c : {Case{{1, 2}, 2}, Case{{1, 2, 3}, 2}, Case{{1, 2, 3, 4, 5, 6}, 4}, Case{{3, 7}, 7},
                        Case{{2, 5, 9, 30}, 9}, Case{{4}, 4}, Case{{}, 0}}) {
    LeagueStructure s;
    for (int d : c.inUse) s.DivisionInUse[static_cast<std::size_t>(d)] = 1;
    EXPECT_EQ(AllStarSplitDivision(s), c.split) << c.inUse.size();
  }
}

// A played league of two divisions (teams 1, 2 and 13, 14) whose replay season is its real
// one, opened in `s`.
test::TestLeague PlayedLeague(Session& s) {
  test::TestLeague league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 12, .seed = 7});
  EXPECT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
  test::PlayTestGames(s, league, 3);
  // The games changed the player file, so it is loaded before the edit and saved after it. Players
  // are numbered from 1 up to and including PlayerCount.
  LoadPlayerDatabase(s.league);
  for (int k = 1; k <= s.league.PlayerCount; ++k) {
    PlayerRecord& p = s.league.PlayerDatabase[static_cast<std::size_t>(k)];
    // With both seasons equal, a ranking comes out the same whichever of the two it reads.
    p.Stats[1] = p.Stats[0];
  }
  SavePlayerDatabase(s.league);
  // Opening the league again makes the session hold what was just saved; the teams are then loaded
  // for the coach names and rosters.
  EXPECT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
  EXPECT_EQ(LoadLeagueTeams(s), "");
  return league;
}

// Builds the little of a standings grid that these tests need: the team number in column 0 and the
// winning percentage as text in column 2, below the row made by Reset. Rows stay in the order
// given, so the best team need not come first.
GridTable Standings(const std::vector<std::pair<int, double>>& rows) {
  GridTable g;
  g.Reset(1, 3);
  for (const auto& [team, pct] : rows) {
    const int r = g.AddRow();
    g.SetText(r, 0, std::to_string(team));
    g.SetText(r, 2, std::to_string(pct));
  }
  return g;
}

// Agrees to every question, for the tests where the answers are not the point.
auto Yes = [](const std::string&) { return true; };

TEST(AllStarFolder, TheChecksRefuseWithTheirMessages) {
  Session s;
  const test::TestLeague league = PlayedLeague(s);
  const GridTable grid = Standings({{1, 0.5}, {13, 0.5}});
  std::vector<std::string> asked;
  // Notes each question and answers no, so the list shows that the asking stopped after the first
  // refusal.
  auto record = [&](const std::string& q) {
    asked.push_back(q);
    return false;
  };
  // No to the question: nothing is made.
  AllStarFolderResult r = CreateAllStarFolder(s, grid, record);
  EXPECT_EQ(asked, std::vector<std::string>{kAllStarCreateQuestion});
  EXPECT_EQ(r.Message, "");
  EXPECT_FALSE(fs::exists(league.folder / "-All-Star"));

  // Each check from here on breaks one condition, expects its message and puts the condition back,
  // so that the next refusal has a single cause.
  s.league.RulesRecord.PlayoffMode = 1;
  EXPECT_EQ(CreateAllStarFolder(s, grid, Yes).Message, kAllStarRegularSeasonOnlyMessage);
  s.league.RulesRecord.PlayoffMode = 0;

  const std::string scores = test::LeagueFileBytes(league, "SCORES");
  // A results file of 19 bytes counts as no games, just like an empty one, and so does a missing
  // one below.
  for (std::size_t size : {std::size_t{0}, std::size_t{19}}) {
    SaveWholeFile(ResolveInFolder(league.folder, "SCORES"), scores.substr(0, size));
    EXPECT_EQ(CreateAllStarFolder(s, grid, Yes).Message, kAllStarNoGamesMessage) << size;
  }
  fs::remove(ResolveInFolder(league.folder, "SCORES"));
  EXPECT_EQ(CreateAllStarFolder(s, grid, Yes).Message, kAllStarNoGamesMessage);
  SaveWholeFile(ResolveInFolder(league.folder, "SCORES"), scores);

  const std::string folder = s.league.LeagueFolder;
  // The folder text ends in a slash, which is dropped so that "All-Star" joins the folder's own
  // name: ".../x/" becomes ".../xAll-Star/".
  s.league.LeagueFolder = folder.substr(0, folder.size() - 1) + "All-Star/";
  fs::create_directories(s.league.LeagueFolder);
  // Without results here, the folder would be refused for having no games, and its name would
  // never be tested.
  SaveWholeFile(fs::path(s.league.LeagueFolder) / "SCORES", scores);
  EXPECT_EQ(CreateAllStarFolder(s, grid, Yes).Message, kAllStarAlreadyMessage);
  s.league.LeagueFolder = folder;

  LeagueStructure& st = s.league.Structure;
  const LeagueStructure kept = st;
  // One division can't be cut into two halves, so a league with just division 1 in use is refused.
  st.DivisionInUse.fill(0);
  st.DivisionInUse[1] = 1;
  EXPECT_EQ(CreateAllStarFolder(s, grid, Yes).Message, kAllStarTwoDivisionsMessage);
  st = kept;
  EXPECT_FALSE(fs::exists(league.folder / "-All-Star"));
}

TEST(AllStarFolder, TheBestOfEachHalfInChoiceOrderAndTheFolderOpens) {
  Session s;
  const test::TestLeague league = PlayedLeague(s);
  // The halves' best teams by the standings grid: 2 in the East, 14 in the West.
  const GridTable grid = Standings({{1, 0.3}, {13, 0.2}, {2, 0.7}, {14, 0.9}});
  // The coach names are copied now because opening the All-Star league replaces the team table,
  // where teams 1 and 2 become East and West.
  const std::string coachEast = s.league.TeamTable[2].CoachName;
  const std::string coachWest = s.league.TeamTable[14].CoachName;
  // If the two eastern coaches shared a name, choosing the coach of team 1, the weaker one, would
  // go unnoticed.
  ASSERT_NE(coachEast, s.league.TeamTable[1].CoachName);

  // The choice expected: by position, the first three candidates of each half.
  LoadPlayerDatabase(s.league);
  // This is a copy, since the session's own database changes with the league. The indexes gathered
  // in `expected` refer to this copy.
  const std::vector<PlayerRecord> database = s.league.PlayerDatabase;
  const AllStarResult ranked = RankAllStars(s.league, {.ComputeOnly = true, .QuietReport = true});
  std::vector<int> expected;  // player-database indexes
  for (int conference = 1; conference <= 2; ++conference)
    for (int position = 1; position <= 5; ++position) {
      int taken = 0;
      for (const AwardCandidate& c : ranked.AllStarCandidates[static_cast<std::size_t>(position)]) {
        // A candidate number below 1 is an empty place. Once three are taken, the rest of the list
        // is passed over.
        if (c.player < 1 || taken == 3) continue;
        const int team = database[static_cast<std::size_t>(c.player)].TeamNumber;
        // The league has teams 1, 2, 13 and 14, so a number below 13 means the first half and the
        // others mean the second.
        if ((team < 13 ? 1 : 2) != conference) continue;
        ++taken;
        expected.push_back(c.player);
      }
    }
  // Two halves, five positions and three players each make 30. The loop further down reads
  // `expected` by index, so a short list has to stop the test here.
  ASSERT_EQ(expected.size(), 30u);

  const AllStarFolderResult r = CreateAllStarFolder(s, grid, Yes);
  ASSERT_TRUE(r.Opened) << r.Message;
  EXPECT_TRUE(r.Written);
  EXPECT_EQ(r.EastPlayers, 15);
  EXPECT_EQ(r.WestPlayers, 15);
  const fs::path folder = league.folder / "-All-Star";
  EXPECT_EQ(r.Folder, FolderText(folder));
  EXPECT_EQ(s.league.LeagueFolder, FolderText(folder));
  // The new folder also becomes the first of the recent leagues, as with a league opened by hand.
  EXPECT_EQ(s.settings.RecentLeagues[1], FolderText(folder));

  // The players, numbered in the order of choice, each on his half's team.
  const std::vector<PlayerRecord> chosen =
      ReadRecords<PlayerRecord>(ResolveInFolder(folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  ASSERT_EQ(chosen.size(), 30u);
  for (std::size_t k = 0; k < chosen.size(); ++k) {
    const PlayerRecord& from = database[static_cast<std::size_t>(expected[k])];
    EXPECT_EQ(chosen[k].LastName, from.LastName) << k;
    EXPECT_EQ(chosen[k].PrimaryPosition, from.PrimaryPosition) << k;
    // Each half is 15 players, three to a position: k = 0 to 2 gives 1, k = 14 gives 1 + 14 / 3 =
    // 5, and k = 15 starts again at 1 for the West.
    EXPECT_EQ(chosen[k].PrimaryPosition, 1 + (k % 15) / 3) << k;
    EXPECT_EQ(chosen[k].RecordNumber, static_cast<int>(k + 1)) << k;
    EXPECT_EQ(chosen[k].TeamNumber, k < 15 ? 1 : 2) << k;
  }

  // The two teams as the league now holds them.
  struct TeamCase {
    int team;
    const char* name;
    const char* abbreviation;
    std::int32_t fore;
    std::string coach;
    int firstRecord;
  };
  for (const TeamCase& c : {TeamCase{1, "East", "E", 255, coachEast, 1}, TeamCase{2, "West", "W", 16711680, coachWest, 16}}) {
    const TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(c.team)];
    EXPECT_EQ(t.InLeague, 1);
    EXPECT_EQ(Trim(t.City), c.name);
    EXPECT_EQ(Trim(t.Nickname), c.name);
    EXPECT_EQ(Trim(t.Abbreviation), c.abbreviation);
    EXPECT_EQ(t.ForeColor, c.fore);
    EXPECT_EQ(t.BackColor, 16777215);
    EXPECT_EQ(t.CoachName, c.coach);
    EXPECT_EQ(t.SeasonYear, 2010);
    // Rosters hold record numbers, not database indexes of the old league. East has 1 to 15 and
    // West 16 to 30, in the order of choice, and the sixteenth place stays empty.
    for (int slot = 0; slot < 15; ++slot) EXPECT_EQ(t.Roster[static_cast<std::size_t>(slot)], c.firstRecord + slot);
    EXPECT_EQ(t.Roster[15], 0);
  }
  EXPECT_EQ(s.league.TeamTable[3].InLeague, 0);
  EXPECT_EQ(Trim(s.league.RulesRecord.DivisionNames[0]), "All-Stars");
  for (std::size_t d = 1; d < s.league.RulesRecord.DivisionNames.size(); ++d)
    EXPECT_EQ(Trim(s.league.RulesRecord.DivisionNames[d]), "") << d;
  EXPECT_EQ(Trim(s.league.RulesRecord.LeagueName), "Test League");
  // The files must exist but hold nothing. The empty SCORES is also why the last call of this test
  // gets the no-games message.
  for (const char* empty : {"SCORES", "ZoTicker", "ZoPlayoff"})
    EXPECT_EQ(fs::file_size(ResolveInFolder(folder, empty)), 0u) << empty;
  // The regular season's rules kept their division names.
  Session regular;
  // A second session reads the regular season, so `s` stays in the All-Star league for the final
  // check.
  ASSERT_TRUE(OpenRecentLeague(regular, league.leagueFolder).switched);
  EXPECT_EQ(Trim(regular.league.RulesRecord.DivisionNames[0]), "East");

  // In the All-Star league the menu has nothing to make.
  EXPECT_EQ(CreateAllStarFolder(s, grid, Yes).Message, kAllStarNoGamesMessage);
}

TEST(AllStarFolder, NoToOverwriteOpensTheFolderAsItIs) {
  Session s;
  const test::TestLeague league = PlayedLeague(s);
  const GridTable grid = Standings({{1, 0.5}, {13, 0.5}});
  ASSERT_TRUE(CreateAllStarFolder(s, grid, Yes).Opened);
  const fs::path folder = league.folder / "-All-Star";
  const std::string players = ReadWholeFile(ResolveInFolder(folder, "ZOPLAYER"));
  // Making the folder moved the session into it, where a new request would be refused. The regular
  // league has to be opened again, with its teams, before the second attempt.
  ASSERT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
  ASSERT_EQ(LoadLeagueTeams(s), "");
  std::vector<std::string> asked;
  const AllStarFolderResult r = CreateAllStarFolder(s, grid, [&](const std::string& q) {
    asked.push_back(q);
    // Yes to making the folder, but no to the overwrite question that follows because the folder
    // is already there.
    return q == kAllStarCreateQuestion;
  });
  EXPECT_EQ(asked, (std::vector<std::string>{kAllStarCreateQuestion, kAllStarOverwriteQuestion}));
  EXPECT_TRUE(r.Opened) << r.Message;
  // Opened and Written are separate results: refusing to overwrite still switches the league,
  // while the player file stays the same byte for byte.
  EXPECT_FALSE(r.Written);
  EXPECT_EQ(s.league.LeagueFolder, FolderText(folder));
  EXPECT_EQ(ReadWholeFile(ResolveInFolder(folder, "ZOPLAYER")), players);
}

// Made again over an All-Star folder that played its game, the folder keeps none of the earlier
// All-Star league's files (its schedule's played game beside the emptied results would lock the
// new one), only what is no league's file; nothing of the build is left beside it.
TEST(AllStarFolder, MadeAgainOverAPlayedOneItKeepsNoneOfItsLeaguesFiles) {
  Session s;
  const test::TestLeague league = PlayedLeague(s);
  const GridTable grid = Standings({{1, 0.5}, {13, 0.5}});
  ASSERT_TRUE(CreateAllStarFolder(s, grid, Yes).Opened);
  const fs::path folder = league.folder / "-All-Star";
  // The played league's files stand for the All-Star league's own after its game.
  std::map<std::string, std::string> earlier;
  // The source must exist, or there would be nothing to leave behind and the check at the end
  // would prove little.
  for (const char* name : {"Sked.skd", "SKED", "ZOgameplan", "ZoDaily"}) {
    const fs::path from = ResolveInFolder(league.folder, name);
    ASSERT_TRUE(fs::exists(from)) << name;
    earlier[name] = ReadWholeFile(from);
  }
  const std::vector<std::uint8_t> book = EmptyRecordsBookBytes();
  // The records book is not copied from the played league; the bytes of an empty book are used
  // instead.
  earlier["ZORECORDS"] = std::string(book.begin(), book.end());
  for (const auto& [name, bytes] : earlier) SaveWholeFile(folder / name, bytes);
  SaveWholeFile(folder / "Notes.txt", std::string_view("kept"));
  ASSERT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
  ASSERT_EQ(LoadLeagueTeams(s), "");
  const AllStarFolderResult r = CreateAllStarFolder(s, grid, Yes);
  ASSERT_TRUE(r.Opened) << r.Message;
  EXPECT_TRUE(r.Written);
  for (const auto& [name, bytes] : earlier) {
    const fs::path file = ResolveInFolder(folder, name);
    // A new file may stand under the same name, as the build writes files of its own. What must
    // not survive is the earlier content.
    EXPECT_TRUE(!fs::exists(file) || ReadWholeFile(file) != bytes) << name << " of the earlier All-Star league was left";
  }
  EXPECT_EQ(ReadWholeFile(folder / "Notes.txt"), "kept");
  // The league now open must pass the check of its files as a set, which old files mixed with new
  // ones could fail.
  EXPECT_TRUE(CheckLeagueFiles(s.league)) << DamagedLeagueMessage(s.league);
  // The search is in the regular league's folder, next to the All-Star folder, for names ending in
  // ".new~".
  for (const auto& e : fs::directory_iterator(league.folder))
    EXPECT_FALSE(e.path().filename().string().ends_with(".new~")) << e.path();
}

}  // namespace
}  // namespace zo
