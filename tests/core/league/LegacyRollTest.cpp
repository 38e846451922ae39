// The roll of a played season into the next season's league folder: the whole roll of a played
// league, a stop at every point leaving the old league as it was, the names, the merge and the
// limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ProgramStartUp.h"
#include "data/DataFolders.h"
#include "data/DraftLog.h"
#include "data/EraTable.h"
#include "data/Fnv1a.h"
#include "data/FictionNames.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "season/ScheduleGameLoad.h"
#include "league/LegacyRoll.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/TeamTableLoad.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = ReadWholeFile(e.path());
  return out;
}

std::vector<PlayerRecord> Players(const fs::path& folder) {
  return ReadRecords<PlayerRecord>(ResolveInFolder(folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
}
std::vector<ScheduleGameRecord> Games(const fs::path& folder) {
  return ReadRecords<ScheduleGameRecord>(ResolveInFolder(folder, "Sked.skd"), kScheduleRecordLength, 0.75);
}

LegacyRollOptions Fictional(int rounds = 5) {
  LegacyRollOptions o;
  o.Season.Rookies = RookieSource::Fictional;
  o.Season.DraftRounds = rounds;
  return o;
}

// An eight-team league whose season has been played, active in a started session, with a few
// free agents (one of them a copy of a rostered player with real games).
struct PlayedLeague {
  test::TestLeague league = test::BuildTestLeague({.teams = 8, .playersPerTeam = 12, .seed = 3});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  int agent = 0;  // the free-agent copy of the first team's first player

  PlayedLeague() {
    const std::string problem = LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
    if (!problem.empty()) throw std::runtime_error(problem);
    LoadFictionNameLists(s.fictionNames);
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
    s.settings.SettingsRecord.ViewComputerGames = 0;
    SelectForPlayCommand(s.league, PlayCommand::All, 9, 1);
    SeasonRunOptions options;
    options.seed = 4;
    options.update.commit.sync = false;
    options.update.stamp = {"03-04-2025", "2025 Edition 1-0-2025"};  // the files the same on any day
    EXPECT_EQ(SeasonRunner(s, options).Run().end, RunEnd::AllPlayed);

    auto players = Players(league.folder);
    PlayerRecord copy = players[static_cast<std::size_t>(league.players[0][0] - 1)];
    copy.AvailableEndMonth = 12;
    players[static_cast<std::size_t>(league.players[0][0] - 1)] = copy;
    for (int n = 0; n < 3; ++n) {
      PlayerRecord free = players[static_cast<std::size_t>(league.players[1][n] - 1)];
      free.TeamNumber = kFreeAgentTeam;
      free.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
      free.LastName = "Loose" + std::to_string(n);
      players.push_back(free);
    }
    // A few young players, whom the fictional rookies are made from.
    for (int t = 2; t < 5; ++t) players[static_cast<std::size_t>(league.players[static_cast<std::size_t>(t)][0] - 1)].Age = 19;
    copy.TeamNumber = kFreeAgentTeam;
    copy.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
    agent = copy.RecordNumber;
    players.push_back(copy);
    SaveRecords(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, players);
    LoadPlayerDatabase(s.league);
  }
};

TEST(LegacyRoll, APlayedSeasonBecomesTheNextSeasonsLeague) {
  PlayedLeague l;
  Session& s = l.s;
  const auto oldPlayers = Players(l.league.folder);
  const auto oldGames = Games(l.league.folder);
  const int oldYear = s.league.TeamTable[1].SeasonYear;
  ASSERT_GT(s.league.ScoresCount, 0);
  ASSERT_GT(oldGames.size(), 0u);
  const std::string oldSkd = test::LeagueFileBytes(l.league, "Sked.skd");

  const LegacyRollResult r = RollLeague(s, Fictional());
  ASSERT_EQ(r.Outcome, LegacyRollOutcome::Rolled) << r.Message;
  EXPECT_EQ(r.Message, "Season 2 is ready!");
  const fs::path next = l.league.folder.parent_path() / (l.league.folder.filename().string() + "-002");
  EXPECT_EQ(r.NewLeagueFolder, FolderText(next));
  EXPECT_EQ(s.league.LeagueFolder, FolderText(next)) << "the new season is the active league";
  // Neither season is taken for a damaged league.
  std::string damage;
  EXPECT_TRUE(CheckLeagueFiles(s.league, [&](const std::string& d) { damage += d; })) << damage;
  {
    auto old = std::make_unique<Session>();
    old->league.LeagueFolder = l.league.leagueFolder;
    ASSERT_TRUE(LoadLeague(old->settings, old->league).loaded);
    EXPECT_TRUE(CheckLeagueFiles(old->league, [&](const std::string& d) { damage += d; })) << damage;
  }
  EXPECT_EQ(Trim(s.league.RulesRecord.LeagueName).substr(Trim(s.league.RulesRecord.LeagueName).size() - 4), " 002");
  EXPECT_EQ(s.league.RulesRecord.LegacySeasonNumber, 2);
  EXPECT_EQ(s.league.RulesRecord.LegacyRolledMarker, 111);
  EXPECT_EQ(s.league.RulesRecord.LegacyRollYear, oldYear + 1);
  EXPECT_EQ(s.league.RulesRecord.PlayoffModuleExists, 0);
  for (const auto& e : fs::directory_iterator(l.league.folder.parent_path()))
    EXPECT_EQ(e.path().filename().string().find(".roll~"), std::string::npos) << "no staging folder is left";
  // The old folder keeps its played season; its rules know it is season 1.
  EXPECT_EQ(test::LeagueFileBytes(l.league, "Sked.skd"), oldSkd);
  {
    League old;
    old.LeagueFolder = l.league.leagueFolder;
    Settings settings = s.settings;
    ASSERT_TRUE(LoadLeague(settings, old).loaded);
    EXPECT_EQ(old.RulesRecord.LegacySeasonMarker, 111);
    EXPECT_EQ(old.RulesRecord.LegacySeasonNumber, 1);
  }

  // Players: a year older in the new season year, last season's free agents out, no replay
  // season, every record within the limits.
  const auto players = Players(next);
  ASSERT_GE(players.size(), oldPlayers.size());
  int rookies = 0;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = players[i];
    if (p.TeamNumber == kFreeAgentTeam) ++rookies;
    EXPECT_EQ(p.Stats[1].Games, 0) << i;
    EXPECT_LE(100 * p.Stats[0].FreeThrowsMade, 96 * p.Stats[0].FreeThrowsAttempted) << i;
    EXPECT_LE(10 * p.Stats[0].FieldGoalsMade, 7 * p.Stats[0].FieldGoalsAttempted) << i;
    EXPECT_EQ(p.DefenseRatingsMarker, 99) << i;
    if (i >= oldPlayers.size() || p.TeamNumber == kFreeAgentTeam) continue;  // a rookie
    EXPECT_EQ(p.Age, oldPlayers[i].Age + 1) << i;
    EXPECT_EQ(p.SeasonYear, oldYear + 1) << i;
    EXPECT_EQ(p.InjuryReturnMonth + p.SuspensionGames, 0) << i;
  }
  EXPECT_EQ(rookies, r.Rookies);
  EXPECT_GT(rookies, 0) << (r.Notes.empty() ? "" : r.Notes[0]);
  // The statistics import's duplicate check looks at the records the season had before its
  // rookies.
  EXPECT_EQ(s.devTools.OriginalPlayerCount, static_cast<int>(oldPlayers.size()));
  // The free-agent copy took his team copy's roster place.
  const auto teams = ReadRecords<TeamRecord>(ResolveInFolder(next, "ZOTEAMS"), TeamRecord::kFileLength, 0.5);
  ASSERT_EQ(teams.size(), 720u);
  const TeamRecord& first = teams[static_cast<std::size_t>(l.league.teams[0] - 1)];
  if (players[static_cast<std::size_t>(l.agent - 1)].TeamNumber == l.league.teams[0]) {
    EXPECT_EQ(first.Roster[0], l.agent);
  } else {
    EXPECT_EQ(players[static_cast<std::size_t>(l.agent - 1)].TeamNumber, 0) << "retired, else on the team";
  }
  EXPECT_NE(players[static_cast<std::size_t>(l.league.players[0][0] - 1)].TeamNumber, l.league.teams[0]);
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const TeamRecord& t = teams[i];
    EXPECT_EQ(t.SeasonYear, oldYear + 1) << i + 1;
    // Every team becomes a draft team; a league team's load then keeps that as its draft type
    // beside the pro type, as the team load does for every team of type "D".
    if (t.InLeague == 1) {
      EXPECT_EQ(t.TeamType, "P") << i + 1;
      EXPECT_EQ(t.DraftType, "D") << i + 1;
    } else {
      EXPECT_EQ(t.TeamType, "D") << i + 1;
    }
    EXPECT_EQ(t.RealWins + t.RealLosses + t.Wins + t.Losses, 0) << i + 1;
  }
  // Every game unplayed, type "R", on the same dates a year on.
  const auto games = Games(next);
  ASSERT_EQ(games.size(), oldGames.size());
  std::multiset<int> oldDates, dates;
  for (std::size_t g = 0; g < games.size(); ++g) {
    EXPECT_EQ(games[g].Status, "U");
    EXPECT_EQ(games[g].Year, oldGames[0].Year + 1) << g;
    EXPECT_EQ(games[g].GameType, "R");
    EXPECT_EQ(games[g].Scores[0] + games[g].Scores[1], 0);
    dates.insert(games[g].Month * 100 + games[g].Day);
    oldDates.insert(oldGames[g].Month * 100 + oldGames[g].Day);
  }
  EXPECT_EQ(dates, oldDates);
  // A game of the new season is dated in its year, and so is its box.
  LoadScheduleGame(s, 1, "C");
  EXPECT_EQ(s.game.GameYear, oldGames[0].Year + 1);
  s.game.GameSessionOpen = false;
  EXPECT_EQ(fs::file_size(ResolveInFolder(next, "SCORES")), 0u);
  EXPECT_FALSE(fs::exists(ResolveInFolder(next, "BOX1.BOX")));
  // Five rounds of draft order over the eight teams; the retirements listed.
  League drafted;
  drafted.LeagueFolder = FolderText(next);
  LoadDraftLog(drafted);
  EXPECT_EQ(drafted.DraftSettings.Rounds, 5);
  const std::string retirements = ReadWholeFile(ResolveInFolder(next, "Retirements.csv"));
  EXPECT_EQ(retirements.rfind("Retirements Season " + std::to_string(oldYear + 1), 0), 0u) << retirements;

  // Rolling the new season makes season 3 beside it.
  const LegacyRollResult third = RollLeague(s, Fictional());
  ASSERT_EQ(third.Outcome, LegacyRollOutcome::Rolled) << third.Message;
  EXPECT_EQ(third.Message, "Season 3 is ready!");
  EXPECT_EQ(third.NewLeagueFolder, FolderText(l.league.folder.parent_path() / (l.league.folder.filename().string() + "-003")));
  EXPECT_EQ(third.NewLeagueName.substr(third.NewLeagueName.size() - 4), " 003");
  EXPECT_EQ(s.league.TeamTable[1].SeasonYear, oldYear + 2);

  // The played league rolled again would overwrite season 2: refused, nothing written.
  ASSERT_TRUE(OpenRecentLeague(s, l.league.leagueFolder).switched);
  LoadTeams(s.league);
  const auto before = FolderBytes(next);
  const LegacyRollResult again = RollLeague(s, Fictional());
  EXPECT_EQ(again.Outcome, LegacyRollOutcome::Refused);
  EXPECT_NE(again.Message.find(FolderText(next)), std::string::npos) << again.Message;
  EXPECT_EQ(FolderBytes(next), before);
  EXPECT_EQ(s.league.LeagueFolder, l.league.leagueFolder);
}

// Every file of a seeded roll of a played league, by its size and checksum, as the roll has
// always made them: a change to how the roll works through the players must leave every byte.
TEST(LegacyRoll, ASeededRollMakesTheSameFiles) {
  PlayedLeague l;
  Session& s = l.s;
  s.random = std::make_unique<SeededRandom>(21);
  const LegacyRollResult r = RollLeague(s, Fictional());
  ASSERT_EQ(r.Outcome, LegacyRollOutcome::Rolled) << r.Message;
  std::vector<std::string> table;
  for (const auto& [name, bytes] : FolderBytes(fs::path(r.NewLeagueFolder))) {
    if (name == kCommitJournalName) continue;  // the last commit's finished journal: no league data
    char line[160];
    std::snprintf(line, sizeof line, "%s %zu %016llx", name.c_str(), bytes.size(),
                  static_cast<unsigned long long>(Fnv1a(kHashSeed, bytes)));
    table.emplace_back(line);
  }
  const std::vector<std::string> golden = {
      "DraftLog 64000 f74db13714d5ecda",
      "Retirements.csv 63 b6a581ff72efc1bb",
      "SCORES 0 14650fb0739d0383",
      "SKED 5600 f82aa6606c75772a",
      "Sked.skd 5600 f82aa6606c75772a",
      "ZOPLAYER 151500 b4faf5507897dd82",
      "ZORULES 15465 ad8c85c8a4339c93",
      "ZOTEAMS 1080000 cb0e1a53988ff218",
      "ZOgameplan 10800000 d1e4d2cb49a6e8a4",
      "ZoDaily 49703 f0b28a9c50528f60",
      "ZoDraftRegister 78880 d1e6169c04a2cf13",
      "ZoHighlights.txt 0 14650fb0739d0383",
      "ZoInjuryHistory 0 14650fb0739d0383",
      "ZoLeaders 0 14650fb0739d0383",
      "ZoTicker 0 14650fb0739d0383",
      "ZoTop40 0 14650fb0739d0383",
  };
  EXPECT_EQ(table, golden) << [&] {
    std::string all;
    for (const std::string& line : table) all += "      \"" + line + "\",\n";
    return all;
  }();
}

TEST(LegacyRoll, AStopAtAnyPointLeavesTheOldLeagueAsItWas) {
  PlayedLeague l;
  Session& s = l.s;
  const auto before = FolderBytes(l.league.folder);
  const fs::path next = l.league.folder.parent_path() / (l.league.folder.filename().string() + "-002");
  const std::vector<PlayerRecord> players(s.league.PlayerDatabase.begin() + 1, s.league.PlayerDatabase.end());
  ASSERT_FALSE(players.empty());
  auto unchanged = [&](const std::string& what) {
    EXPECT_EQ(FolderBytes(l.league.folder), before) << what;
    // The active league's players are there as before.
    ASSERT_EQ(s.league.PlayerCount, static_cast<int>(players.size())) << what;
    ASSERT_EQ(s.league.PlayerDatabase.size(), players.size() + 1) << what;
    for (std::size_t i = 0; i < players.size(); ++i)
      ASSERT_EQ(EncodeRecord(s.league.PlayerDatabase[i + 1]), EncodeRecord(players[i])) << what << ", record " << i + 1;
    EXPECT_FALSE(fs::exists(next)) << what;
    EXPECT_EQ(s.league.LeagueFolder, l.league.leagueFolder) << what;
    for (const auto& e : fs::directory_iterator(l.league.folder.parent_path()))
      EXPECT_EQ(e.path().filename().string().find(".roll~"), std::string::npos) << what;
  };
  // A Cancel, and a file error, at every step.
  int steps = 0;
  RollLeague(s, Fictional(), [&](int, int total, const std::string&) {
    steps = total;
    return false;
  });
  for (int k = 1; k <= steps; ++k) {
    int seen = 0;
    const LegacyRollResult r = RollLeague(s, Fictional(), [&](int step, int, const std::string&) {
      seen = step;
      return step < k;
    });
    EXPECT_EQ(r.Outcome, LegacyRollOutcome::Cancelled) << k;
    EXPECT_EQ(seen, k);
    unchanged("cancel at step " + std::to_string(k));
    const LegacyRollResult failed = RollLeague(s, Fictional(), [&](int step, int, const std::string&) -> bool {
      if (step == k) throw FileError("disk full");
      return true;
    });
    EXPECT_EQ(failed.Outcome, LegacyRollOutcome::Failed) << k;
    EXPECT_NE(failed.Message.find("disk full"), std::string::npos) << failed.Message;
    unchanged("failure at step " + std::to_string(k));
  }
  EXPECT_GE(steps, 5);
  // A stop at every write of the old league's one commit.
  for (long long k = 0;; ++k) {
    LegacyRollOptions o = Fictional();
    o.OldRulesCommit.stopAfterWrites = k;
    o.OldRulesCommit.sync = false;
    const LegacyRollResult r = RollLeague(s, o);
    if (r.Outcome == LegacyRollOutcome::Rolled) break;
    ASSERT_EQ(r.Outcome, LegacyRollOutcome::Failed) << k;
    unchanged("stop after write " + std::to_string(k));
    ASSERT_LT(k, 20);
  }
  EXPECT_EQ(s.league.LeagueFolder, FolderText(next)) << "the roll after the stops completes";
}

// A roll stopped after it moved the new season into place and before it wrote the old league's
// season number (what a kill there leaves): the next start-up writes it, so both leagues are as
// a roll run through leaves them. A "-002" folder the roll did not make, and an old league whose
// number is written, are left as they are.
TEST(LegacyRoll, TheStartUpFinishesARollStoppedAfterItsNewSeasonWasMovedIntoPlace) {
  PlayedLeague l;
  const fs::path rulesFile = ResolveInFolder(l.league.folder, kRulesFile);
  const std::string unrolled = ReadWholeFile(rulesFile);
  const fs::path plain = l.league.folder.parent_path() / "Plain";
  for (const char* leaf : {"Plain", "Plain-002"}) fs::copy(l.league.folder, plain.parent_path() / leaf, fs::copy_options::recursive);
  const auto plainBytes = FolderBytes(plain);

  const LegacyRollResult r = RollLeague(l.s, Fictional());
  ASSERT_EQ(r.Outcome, LegacyRollOutcome::Rolled) << r.Message;
  const std::string rolled = ReadWholeFile(rulesFile);
  ASSERT_NE(rolled, unrolled) << "the roll writes the old league's season number";
  const std::uint64_t newLeague = LeagueFingerprint(r.NewLeagueFolder);
  // Stopped before the new season was opened: the old league is the one the start-up opens.
  ASSERT_TRUE(OpenRecentLeague(l.s, l.league.leagueFolder).switched);
  SaveWholeFile(rulesFile, unrolled);  // the stop

  for (int start = 1; start <= 2; ++start) {
    auto fresh = std::make_unique<Session>();
    LoadProgram(*fresh);
    EXPECT_EQ(fresh->league.LeagueFolder, l.league.leagueFolder);
    EXPECT_EQ(fresh->league.RulesRecord.LegacySeasonMarker, 111) << "the open league's rules read again";
    EXPECT_EQ(ReadWholeFile(rulesFile), rolled) << "start-up " << start;
    RulesRecord rules;
    RecordFile(rulesFile, kRulesRecordLength).Read(1, rules);
    EXPECT_EQ(LegacySeasonNumberOf(rules), 1);
    EXPECT_EQ(LegacyRollQuestion(rules), "Create Season 2 for this league?");
    EXPECT_EQ(LeagueFingerprint(r.NewLeagueFolder), newLeague) << "start-up " << start;
    EXPECT_EQ(FolderBytes(plain), plainBytes) << "a league beside a -002 folder the roll did not make";
  }
}

// A roll stopped in its new season's opening leaves the spare copies of the files that opening
// saves whole beside them (the files whole): the next start-up takes them, as the league's own
// opening would, and changes nothing else there. A "-002" league the roll did not make keeps
// its leftovers for its own opening; the new season then opens as the roll left it.
TEST(LegacyRoll, TheStartUpTakesTheSpareCopiesAStopLeftInTheNewSeason) {
  PlayedLeague l;
  const fs::path plain = l.league.folder.parent_path() / "Plain-002";
  fs::copy(l.league.folder, plain, fs::copy_options::recursive);
  const LegacyRollResult r = RollLeague(l.s, Fictional());
  ASSERT_EQ(r.Outcome, LegacyRollOutcome::Rolled) << r.Message;
  const fs::path next(r.NewLeagueFolder);
  const auto nextBytes = FolderBytes(next);
  const char* const kSpares[] = {"SCORES.tmp~", "ZORULES.tmp~", "ZOTEAMS.tmp~"};
  for (const char* spare : kSpares) {
    SaveWholeFile(next / spare, std::string_view("part of a save"));
    SaveWholeFile(plain / spare, std::string_view("part of a save"));
  }
  const auto plainBytes = FolderBytes(plain);
  ASSERT_TRUE(OpenRecentLeague(l.s, l.league.leagueFolder).switched);

  auto fresh = std::make_unique<Session>();
  LoadProgram(*fresh);
  EXPECT_EQ(fresh->league.LeagueFolder, l.league.leagueFolder) << "the start-up opens the league it opened before";
  for (const char* spare : kSpares) EXPECT_FALSE(fs::exists(next / spare)) << spare;
  EXPECT_EQ(FolderBytes(next), nextBytes) << "the new season's own files untouched";
  EXPECT_EQ(FolderBytes(plain), plainBytes) << "a -002 league the roll did not make";
  EXPECT_TRUE(OpenRecentLeague(*fresh, r.NewLeagueFolder).switched);
  EXPECT_EQ(fresh->league.RulesRecord.LegacySeasonNumber, 2);
}

TEST(LegacyRoll, TwoNeverRolledLeaguesWithNumberedFoldersRollApart) {
  test::TestLeague built = test::BuildTestLeague({.teams = 8, .playersPerTeam = 12, .seed = 5});
  auto session = std::make_unique<Session>();
  Session& s = *session;
  ASSERT_EQ(LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear), "");
  LoadFictionNameLists(s.fictionNames);
  const fs::path parent = built.folder.parent_path() / "numbered";
  fs::create_directories(parent);
  for (const char* leaf : {"Hoops-100", "Hoops-200"}) fs::copy(built.folder, parent / leaf, fs::copy_options::recursive);
  for (const std::string number : {"100", "200"}) {
    std::vector<std::string> notes;
    ASSERT_EQ(OpenSeasonLeague(s, FolderText(parent / ("Hoops-" + number)), notes), "");
    s.league.RulesRecord.LeagueName = "Hoops League " + number;
    SaveRules(s.league);
    const LegacyRollResult r = RollLeague(s, Fictional());
    ASSERT_EQ(r.Outcome, LegacyRollOutcome::Rolled) << r.Message;
    EXPECT_EQ(r.NewLeagueFolder, FolderText(parent / ("Hoops-" + number + "-002")));
    EXPECT_EQ(r.NewLeagueName, "Hoops League " + number + " 002");
    // The season the roll made carries the roll's number, which the next roll replaces.
    const LegacyRollResult third = RollLeague(s, Fictional());
    ASSERT_EQ(third.Outcome, LegacyRollOutcome::Rolled) << third.Message;
    EXPECT_EQ(third.NewLeagueFolder, FolderText(parent / ("Hoops-" + number + "-003")));
    EXPECT_EQ(third.NewLeagueName, "Hoops League " + number + " 003");
  }
}

TEST(LegacyRoll, FolderAndLeagueNames) {
  struct Case {
    const char* leaf;
    int number;
    const char* expected;
  };
  // Only a league the roll made has the roll's number to replace; a never-rolled league's own
  // trailing number, three digits or four, stays.
  for (const Case& c : {Case{"Classic", 2, "Classic-002"}, Case{"Classic-002", 3, "Classic-003"},
                        Case{"Classic-099", 100, "Classic-100"}, Case{"Classic-999", 1000, "Classic-1000"},
                        Case{"Classic-1000", 1001, "Classic-1001"}, Case{"Renamed", 3, "Renamed-003"},
                        Case{"A-12", 3, "A-12-003"}}) {
    EXPECT_EQ(RolledFolderLeaf(c.leaf, c.number, true), c.expected) << c.leaf;
  }
  for (const Case& c : {Case{"Classic", 2, "Classic-002"}, Case{"Hoops-100", 2, "Hoops-100-002"},
                        Case{"Year-2024", 2, "Year-2024-002"}, Case{"A-12", 2, "A-12-002"}})
    EXPECT_EQ(RolledFolderLeaf(c.leaf, c.number, false), c.expected) << c.leaf;
  struct NameCase {
    const char* name;
    int number;
    bool madeByRoll;
    const char* expected;
  };
  for (const NameCase& c : {NameCase{"  Classic League  ", 2, false, "Classic League 002"},
                            NameCase{"Classic League 002", 3, true, "Classic League 003"},
                            NameCase{"Classic League 999", 1000, true, "Classic League 1000"},
                            NameCase{"Classic League 1000", 1001, true, "Classic League 1001"},
                            NameCase{"Hoops League 100", 2, false, "Hoops League 100 002"},
                            NameCase{"League 2024", 2, false, "League 2024 002"},
                            NameCase{"A Very Long League Name Of Thirty", 2, false, "A Very Long League Name Of 002"},
                            NameCase{"", 2, false, "002"}}) {
    const std::string got = RolledLeagueName(c.name, c.number, c.madeByRoll);
    EXPECT_EQ(got, c.expected) << c.name;
    EXPECT_LE(got.size(), 30u);
  }
  RulesRecord rules;
  EXPECT_EQ(LegacySeasonNumberOf(rules), 1) << "never rolled";
  rules.LegacySeasonMarker = 111;
  rules.LegacySeasonNumber = -4;
  EXPECT_EQ(LegacySeasonNumberOf(rules), 1);
  rules.LegacySeasonNumber = 2;
  EXPECT_EQ(LegacySeasonNumberOf(rules), 2);
  rules.LegacySeasonMarker = 0;
  EXPECT_EQ(LegacySeasonNumberOf(rules), 1) << "a number without the marker is not set up";
}

TEST(LegacyRoll, LimitsPass) {
  struct Case {
    int fga, fgm, fta, ftm, position, outside, inside, expFgm, expFtm, expOutside, expInside;
  };
  for (const Case& c : {Case{10, 8, 100, 97, 5, 8, 9, 7, 90, 5, 9}, Case{10, 7, 100, 96, 4, 8, 9, 7, 96, 7, 9},
                        Case{0, 0, 0, 0, 3, 8, 9, 0, 0, 8, 9}, Case{20, 15, 50, 49, 1, 9, 5, 14, 45, 9, 4},
                        Case{5, 5, 3, 3, 2, 9, 4, 4, 3, 9, 4}}) {
    PlayerRecord p;
    p.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(c.fga);
    p.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(c.fgm);
    p.Stats[0].FreeThrowsAttempted = static_cast<std::int16_t>(c.fta);
    p.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(c.ftm);
    p.Stats[0].ThreesAttempted = 10;
    p.Stats[0].ThreesMade = 8;
    p.PrimaryPosition = static_cast<std::uint8_t>(c.position);
    p.DefenseOutsideRating = static_cast<std::uint8_t>(c.outside);
    p.DefenseInsideRating = static_cast<std::uint8_t>(c.inside);
    p.RealInsidePct = 140;
    p.OutsideDefenseBase = 11;
    p.ForceTurnoverRating = 10;
    p.InsideDefenseBase = 200;
    ApplyRollLimits(p);
    EXPECT_EQ(p.Stats[0].FieldGoalsMade, c.expFgm) << c.fgm << "/" << c.fga;
    EXPECT_EQ(p.Stats[0].FreeThrowsMade, c.expFtm) << c.ftm << "/" << c.fta;
    EXPECT_EQ(p.Stats[0].ThreesMade, 7);
    EXPECT_EQ(p.DefenseOutsideRating, c.expOutside) << c.position;
    EXPECT_EQ(p.DefenseInsideRating, c.expInside) << c.position;
    EXPECT_EQ(p.RealInsidePct, 100);
    EXPECT_EQ(p.OutsideDefenseBase, 10);
    EXPECT_EQ(p.ForceTurnoverRating, 10);
    EXPECT_EQ(p.InsideDefenseBase, 10);
    EXPECT_EQ(p.DefenseRatingsMarker, 99);
  }
}

TEST(LegacyRoll, FreeAgentMerge) {
  // Record 1 on team 5 (available to month 12), record 2 on team 6 (to month 6), record 3 a
  // free agent copy of both, record 4 a free agent without real games, record 5 another player.
  auto make = [](int record, int team, int endMonth, int realGames, const char* last) {
    PlayerRecord p;
    p.FirstName = "Sam";
    p.LastName = last;
    p.Age = 27;
    p.RecordNumber = static_cast<std::int16_t>(record);
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.AvailableEndMonth = static_cast<std::uint8_t>(endMonth);
    p.Stats[0].Games = static_cast<std::int16_t>(realGames);
    return p;
  };
  std::vector<PlayerRecord> players{PlayerRecord{},       make(1, 5, 12, 60, "Lee"), make(2, 6, 6, 40, "Lee"),
                                    make(3, 999, 0, 20, "Lee"), make(4, 999, 0, 0, "Lee"), make(5, 5, 12, 70, "Lea")};
  std::vector<TeamRecord> teams(721);
  teams[5].Roster = {1, 5};
  teams[6].Roster = {7, 2, 2};
  MergeFreeAgents(players, 5, teams);
  EXPECT_EQ(players[3].TeamNumber, 5) << "took the place of the copy available all season";
  EXPECT_EQ(players[3].Stats[1].Games, 20);
  EXPECT_EQ(teams[5].Roster[0], 3);
  EXPECT_EQ(teams[5].Roster[1], 5) << "another player keeps his place";
  EXPECT_EQ(players[1].TeamNumber, 0);
  EXPECT_EQ(players[2].TeamNumber, 0) << "the copy available to month 6 leaves";
  EXPECT_EQ(players[2].Stats[0].Games, 0);
  EXPECT_EQ(teams[6].Roster[1] + teams[6].Roster[2], 0);
  EXPECT_EQ(teams[6].Roster[0], 7);
  EXPECT_EQ(players[4].TeamNumber, 999) << "without real games he is left for the year's step";
  EXPECT_EQ(players[5].TeamNumber, 5);

  // A free agent whose record number does not fit a roster entry takes no place.
  std::vector<PlayerRecord> many(32770);
  many[1] = make(1, 5, 12, 60, "Lee");
  many[32768] = make(32768 % 32768, 999, 0, 20, "Lee");
  std::vector<TeamRecord> t2(721);
  t2[5].Roster = {1};
  MergeFreeAgents(many, 32769, t2);
  EXPECT_EQ(t2[5].Roster[0], 1);
  EXPECT_EQ(many[1].TeamNumber, 5);
  EXPECT_EQ(many[32768].TeamNumber, 999);
}

TEST(LegacyRoll, MissingRookieSourcesChangeNothing) {
  PlayedLeague l;
  Session& s = l.s;
  const auto before = FolderBytes(l.league.folder);
  LegacyRollOptions real;
  real.Season.Rookies = RookieSource::Real;
  real.Season.RookiesFile = l.league.folder.parent_path() / "h-roll-no-such-rookies.dat";
  LegacyRollResult r = RollLeague(s, real);
  EXPECT_EQ(r.Outcome, LegacyRollOutcome::Refused);
  EXPECT_EQ(r.Message.rfind("'BasketballRookies.dat' file is missing from ", 0), 0u) << r.Message;
  s.fictionNames.FictionLastNames.resize(999);
  r = RollLeague(s, Fictional());
  EXPECT_EQ(r.Outcome, LegacyRollOutcome::Refused);
  EXPECT_EQ(r.Message.rfind("Fiction Data files are missing from ", 0), 0u) << r.Message;
  EXPECT_EQ(FolderBytes(l.league.folder), before);
  EXPECT_EQ(s.league.LeagueFolder, l.league.leagueFolder);
}


// A started session on an unplayed test league, with the era tables and the word lists.
struct SmallLeague {
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;

  explicit SmallLeague(const test::TestLeagueOptions& options) : league(test::BuildTestLeague(options)) {
    const std::string problem = LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
    if (!problem.empty()) throw std::runtime_error(problem);
    LoadFictionNameLists(s.fictionNames);
    test::OpenTestLeague(s, league);
    LoadTeams(s.league);
  }
  fs::path Next() const { return league.folder.parent_path() / (league.folder.filename().string() + "-002"); }
};

// The retirements of a roll of a league of veterans, with a seeded stream: every team has
// played no game, so only the two tests of age alone can retire a player.
TEST(LegacyRoll, RetirementsFileOfARoll) {
  SmallLeague l({.teams = 3, .playersPerTeam = 6, .seed = 5, .pairSchedule = false});
  Session& s = l.s;
  auto players = Players(l.league.folder);
  for (std::size_t i = 0; i < players.size(); ++i) players[i].Age = static_cast<std::uint8_t>(26 + (i * 5) % 15);
  SaveRecords(ResolveInFolder(l.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, players);
  const std::string draftLog = test::LeagueFileBytes(l.league, kDraftLogFile);
  s.random = std::make_unique<SeededRandom>(11);

  const LegacyRollResult r = RollLeague(s, Fictional(0));
  ASSERT_EQ(r.Outcome, LegacyRollOutcome::Rolled) << r.Message;
  const std::string golden =
      "Retirements Season 2011 ,Team\r\n"
      "Ken Tate,Boston              \r\n"
      "Eli Reyes,Chicago             \r\n"
      "Jack Quinn,Denver              \r\n"
      "Otis Ellis,Denver              \r\n";
  EXPECT_EQ(ReadWholeFile(ResolveInFolder(l.Next(), kRetirementsFile)), golden);
  // "---------" rounds: the old draft files stay, and the new season has the same ones.
  EXPECT_EQ(test::LeagueFileBytes(l.league, kDraftLogFile), draftLog);
  EXPECT_EQ(ReadWholeFile(ResolveInFolder(l.Next(), kDraftLogFile)), draftLog);
}

TEST(LegacyRoll, APlayerFileOverFiftyThousandRecordsIsRefused) {
  SmallLeague l({.teams = 2, .playersPerTeam = 2, .pairSchedule = false});
  const fs::path file = ResolveInFolder(l.league.folder, "ZOPLAYER");
  struct Case {
    long long records;
    LegacyRollOutcome outcome;
  };
  for (const Case c : {Case{50000, LegacyRollOutcome::Cancelled}, Case{50001, LegacyRollOutcome::Refused}}) {
    // A sparse file: its length is all the check reads.
    fs::resize_file(file, static_cast<std::uintmax_t>(c.records) * PlayerRecord::kFileLength);
    int steps = 0;
    const LegacyRollResult r = RollLeague(l.s, Fictional(), [&](int, int, const std::string&) {
      ++steps;
      return false;  // a roll the check lets through stops at its first step
    });
    EXPECT_EQ(r.Outcome, c.outcome) << c.records << ": " << r.Message;
    if (c.outcome == LegacyRollOutcome::Refused) {
      EXPECT_EQ(steps, 0);
      EXPECT_NE(r.Message.find("more than 50,000 players"), std::string::npos) << r.Message;
    }
    EXPECT_EQ(fs::file_size(file), static_cast<std::uintmax_t>(c.records) * PlayerRecord::kFileLength);
    EXPECT_FALSE(fs::exists(l.Next()));
    EXPECT_EQ(l.s.league.LeagueFolder, l.league.leagueFolder);
  }
}

TEST(LegacyRoll, WindowStateQuestionAndRookieSources) {
  struct Case {
    int years[3];  // teams 3, 5 and 9 (0: not a league team)
    int edition;
    const char* status;  // of the schedule's games
    const char* caption;
    bool realEnabled, notFinished;
  };
  for (const Case& c : {Case{{2024, 2024, 0}, 2025, "PP", "Add Real Rookies From 2025-26", true, false},
                        Case{{2020, 2024, 0}, 2024, "PU", "Add Real Rookies From 2025-26", false, true},
                        Case{{2030, 2023, 2098}, 2150, "", "Add Real Rookies From 2099-00", true, false},
                        Case{{2030, 0, 0}, 2031, "U", "Add Real Rookies From 2031-32", true, true},
                        Case{{0, 0, 0}, 2025, "P", "Add Real Rookies From 1-02", true, false}}) {
    League league;
    league.TeamTable.resize(721);
    const int slots[3] = {3, 5, 9};
    for (int i = 0; i < 3; ++i) {
      TeamRecord& t = league.TeamTable[static_cast<std::size_t>(slots[i])];
      t.InLeague = c.years[i] ? 1 : 0;
      t.SeasonYear = static_cast<std::int16_t>(c.years[i] ? c.years[i] : 1999);
    }
    league.ScheduleTable.resize(std::strlen(c.status) + 1);
    league.ScheduleCount = static_cast<int>(std::strlen(c.status));
    for (int g = 0; g < league.ScheduleCount; ++g)
      league.ScheduleTable[static_cast<std::size_t>(g + 1)].Status = std::string(1, c.status[g]);
    const LegacyWindowState state = LegacyRollWindowState(league, c.edition);
    EXPECT_EQ(state.RealRookiesCaption, c.caption);
    EXPECT_EQ(state.RealRookiesEnabled, c.realEnabled) << c.caption << " " << c.edition;
    EXPECT_EQ(state.SeasonNotFinished, c.notFinished) << c.status;
  }

  RulesRecord rules;
  EXPECT_EQ(LegacyRollQuestion(rules), "Create Season 2 for this league?");
  rules.LegacySeasonMarker = 111;
  rules.LegacySeasonNumber = 4;
  EXPECT_EQ(LegacyRollQuestion(rules), "Create Season 5 for this league?");

  Session s;
  const fs::path rookies = fs::path(SeasonsFolder()) / "h-roll-rookies.dat";
  fs::create_directories(rookies.parent_path());
  NewSeasonOptions real;
  real.Rookies = RookieSource::Real;
  real.RookiesFile = rookies;
  auto problem = RookieSourceProblem(s, real);
  ASSERT_TRUE(problem.has_value()) << "no file";
  EXPECT_EQ(problem->Title, "'BasketballRookies.dat'file missing!");
  EXPECT_EQ(problem->Message, "'BasketballRookies.dat' file is missing from " + FolderText(ProgramFolder()) + "!");
  SaveWholeFile(rookies, std::string(10 * 1500 + 1499, ' '));
  EXPECT_TRUE(RookieSourceProblem(s, real).has_value()) << "ten records count as missing";
  SaveWholeFile(rookies, std::string(11 * 1500, ' '));
  EXPECT_FALSE(RookieSourceProblem(s, real).has_value());
  NewSeasonOptions fictional;
  fictional.Rookies = RookieSource::Fictional;
  s.fictionNames.FictionLastNames.assign(999, "Name");
  problem = RookieSourceProblem(s, fictional);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->Title, "Fiction Data files are missing!");
  EXPECT_EQ(problem->Message, "Fiction Data files are missing from " + FolderText(ProgramFolder()) + "!");
  s.fictionNames.FictionLastNames.resize(1000, "Name");
  EXPECT_FALSE(RookieSourceProblem(s, fictional).has_value());
}

TEST(LegacyRoll, StaleWorkingFoldersAreRemovedAndNothingElse) {
  struct Name {
    const char* name;
    bool staging;
  };
  for (const Name n : {Name{".Classic-002.roll~", true}, Name{".Classic-1002.roll~", true},
                       Name{".A-B-010.roll~", true}, Name{"Classic-002.roll~", false},
                       Name{".Classic-02.roll~", false}, Name{".Classic-002.roll", false},
                       Name{".Classic-0x2.roll~", false}, Name{".-002.roll~", false},
                       Name{".Classic.roll~", false}, Name{".Classic-002.new~", false}})
    EXPECT_EQ(IsRollStagingName(n.name), n.staging) << n.name;

  const fs::path parent = fs::path(SeasonsFolder()) / "h-roll-stale";
  const fs::path other = fs::path(SeasonsFolder()) / "h-roll-elsewhere";
  for (const char* d : {".Classic-002.roll~/inner", "Classic-002", ".Classic-02.roll~", "Target"})
    fs::create_directories(parent / d);
  fs::create_directories(other / ".Other-003.roll~");
  SaveWholeFile(parent / ".Classic-002.roll~" / "ZOPLAYER", std::string_view("x"));
  SaveWholeFile(parent / "Target" / "ZOPLAYER", std::string_view("kept"));
  SaveWholeFile(parent / ".File-002.roll~", std::string_view("a file"));
  fs::create_directory_symlink(parent / "Target", parent / ".Link-002.roll~");

  const auto removed = RemoveStaleRollFolders({parent, other, parent, parent / "missing"});
  EXPECT_EQ(std::set<fs::path>(removed.begin(), removed.end()),
            (std::set<fs::path>{parent / ".Classic-002.roll~", other / ".Other-003.roll~"}));
  EXPECT_FALSE(fs::exists(parent / ".Classic-002.roll~"));
  EXPECT_FALSE(fs::exists(other / ".Other-003.roll~"));
  for (const char* kept : {"Classic-002", ".Classic-02.roll~", ".File-002.roll~"})
    EXPECT_TRUE(fs::exists(parent / kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(parent / ".Link-002.roll~")) << "a link is left alone";
  EXPECT_EQ(ReadWholeFile(parent / "Target" / "ZOPLAYER"), "kept") << "and what it points to";
}

}  // namespace
}  // namespace zo
