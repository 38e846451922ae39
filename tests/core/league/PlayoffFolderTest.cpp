// The way back from a league's playoff folder to its regular-season folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RulesRecord.h"
#include "data/Schedule.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/RecordsBookBytes.h"
#include "league/PlayoffFolder.h"
#include "rosters/LeagueSwitch.h"
#include "session/Session.h"
#include "rosters/LeagueTeams.h"
#include "support/TestEnv.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

TEST(PlayoffFolder, RegularSeasonFolderOfAPlayoffFolder) {
  struct Case {
    const char* folder;
    const char* regular;
  };
  for (const Case& c : {Case{"/d/seasons/Classic-Playoffs/", "/d/seasons/Classic/"},
                        Case{"/d/seasons/Classic-Playoffs", "/d/seasons/Classic/"},
                        Case{"/d/seasons/Classic-002-Playoffs/", "/d/seasons/Classic-002/"},
                        Case{"/d/seasons/-Playoffs/", ""}, Case{"/d/seasons/Classic/", ""},
                        Case{"/d/seasons/Classic-playoffs/", ""}, Case{"/d/Classic-Playoffs/x/", ""}})
    EXPECT_EQ(RegularSeasonFolderFor(c.folder), c.regular) << c.folder;
}

TEST(PlayoffFolder, SwitchToRegularSeasonFolder) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 2});
  const fs::path playoffs = league.folder.parent_path() / (league.folder.filename().string() + "-Playoffs");
  fs::create_directories(playoffs);
  for (const auto& e : fs::directory_iterator(league.folder))
    if (e.is_regular_file()) fs::copy_file(e.path(), playoffs / e.path().filename());
  Session s;
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(playoffs)).switched);

  // The regular-season folder without its rules holds no league: nothing changes.
  const fs::path rules = ResolveInFolder(league.folder, "ZORULES");
  fs::rename(rules, league.folder / "rules.h-roll");
  PlayoffFolderSwitch r = SwitchToRegularSeasonFolder(s);
  EXPECT_FALSE(r.Switched);
  EXPECT_EQ(r.Message, "The regular season folder " + league.leagueFolder + " holds no league.");
  EXPECT_EQ(s.league.LeagueFolder, FolderText(playoffs));
  fs::rename(league.folder / "rules.h-roll", rules);

  s.app.RebuildNews = false;
  s.app.SkipNewsPaint = 1;
  r = SwitchToRegularSeasonFolder(s);
  ASSERT_TRUE(r.Switched) << r.Message;
  EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);
  EXPECT_EQ(s.settings.RecentLeagues[1], league.leagueFolder);
  EXPECT_EQ(s.settings.RecentLeagues[2], FolderText(playoffs));
  EXPECT_TRUE(s.app.RebuildNews);
  EXPECT_EQ(s.app.SkipNewsPaint, 0);
  EXPECT_EQ(s.league.TeamTable[static_cast<std::size_t>(league.teams[0])].InLeague, 1);

  // From a league that is not a playoff folder there is nowhere to go.
  r = SwitchToRegularSeasonFolder(s);
  EXPECT_FALSE(r.Switched);
  EXPECT_EQ(r.Message, league.leagueFolder + " is not a playoff folder.");
  EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);
}

// Every plain file of a folder with its bytes.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

// A test league in a folder "Alpha" of its own, every scheduled game played unless told, and
// opened in `s`.
struct AlphaLeague {
  test::TestLeague league;
  fs::path folder;
  std::string text;
};
AlphaLeague PlayedAlpha(Session& s, bool college = false, int unplayed = 0) {
  AlphaLeague a;
  a.league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 3, .college = college});
  a.folder = test::FreshFolder("seasons") / "Alpha";
  fs::rename(a.league.folder, a.folder);
  a.league.folder = a.folder;
  a.league.leagueFolder = a.text = FolderText(a.folder);
  EXPECT_TRUE(OpenRecentLeague(s, a.text).switched);
  test::PlayTestGames(s, a.league, a.league.scheduleGames - unplayed);
  EXPECT_TRUE(OpenRecentLeague(s, a.text).switched);
  EXPECT_EQ(LoadLeagueTeams(s), "");
  return a;
}

fs::path PlayoffsOf(const AlphaLeague& a) { return a.folder.parent_path() / (a.folder.filename().string() + "-Playoffs"); }

// Answers every question with `answer` and keeps them in order.
struct Questions {
  bool answer = true;
  std::vector<std::string> asked;
  PlayoffQuestion Ask() {
    return [this](const std::string& q) {
      asked.push_back(q);
      return answer;
    };
  }
};

TEST(PlayoffFolder, PlayoffFolderOfALeagueFolder) {
  for (const char* folder : {"/d/seasons/Alpha/", "/d/seasons/Alpha"})
    EXPECT_EQ(PlayoffFolderFor(folder), "/d/seasons/Alpha-Playoffs/") << folder;
  for (const char* folder : {"/d/seasons/Alpha-Playoffs/", "/d/seasons/Alpha-Playoffs"})
    EXPECT_EQ(RegularSeasonFolderFor(folder), "/d/seasons/Alpha/") << folder;
}

TEST(PlayoffFolder, MenuCreatesTheFolderAndTheToggleGoesBackAndForth) {
  Session s;
  const AlphaLeague a = PlayedAlpha(s);
  const std::map<std::string, std::string> regularBefore = FolderFiles(a.folder);
  std::map<int, TeamRecord> season;
  for (int t : a.league.teams) season[t] = s.league.TeamTable[static_cast<std::size_t>(t)];
  ASSERT_GT(season[a.league.teams[0]].Wins + season[a.league.teams[0]].Losses, 0);

  Questions q;
  PlayoffFolderSwitch r = CreatePlayoffFolderChecked(s, q.Ask());
  ASSERT_TRUE(r.Switched) << r.Message;
  // Every game played: only the creation question.
  EXPECT_EQ(q.asked, std::vector<std::string>{kNoPlayoffModuleQuestion});
  const fs::path playoffs = PlayoffsOf(a);
  EXPECT_EQ(s.league.LeagueFolder, FolderText(playoffs));
  EXPECT_EQ(s.settings.RecentLeagues[1], FolderText(playoffs));
  EXPECT_EQ(s.settings.RecentLeagues[2], a.text);
  EXPECT_TRUE(s.app.RebuildNews);

  // The playoff folder: zero standings, the season's record in the spare fields, the rules of
  // a playoff league, the schedule reset but kept, an empty playoff file.
  for (int t : a.league.teams) {
    const TeamRecord& now = s.league.TeamTable[static_cast<std::size_t>(t)];
    const TeamRecord& was = season[t];
    EXPECT_EQ(now.Wins, 0) << t;
    EXPECT_EQ(now.Losses, 0) << t;
    EXPECT_EQ(now.RegularSeasonWins, was.Wins) << t;
    EXPECT_EQ(now.RegularSeasonLosses, was.Losses) << t;
    EXPECT_EQ(now.RegularSeasonPowerRating, was.PowerRating) << t;
    EXPECT_EQ(now.RegularSeasonDivisionLosses, was.DivisionLosses) << t;
  }
  EXPECT_EQ(s.league.RulesRecord.PlayoffMode, 1);
  EXPECT_EQ(s.league.RulesRecord.PlayoffModuleExists, 1);
  EXPECT_EQ(Trim(s.league.RulesRecord.RegularSeasonFolder), a.text);
  EXPECT_EQ(fs::file_size(ResolveInFolder(playoffs, "ZoPlayoff")), 0u);
  EXPECT_LT(fs::file_size(ResolveInFolder(playoffs, "SCORES")), 20u);
  LoadSchedule(s.league, s.rng());
  ASSERT_EQ(s.league.ScheduleCount, a.league.scheduleGames);
  for (int g = 1; g <= s.league.ScheduleCount; ++g)
    EXPECT_EQ(Trim(s.league.ScheduleTable[static_cast<std::size_t>(g)].Status), "U") << g;
  // No working folder is left beside the leagues.
  for (const auto& e : fs::directory_iterator(a.folder.parent_path()))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();

  // The regular season changed in its one field.
  const std::map<std::string, std::string> regularAfter = FolderFiles(a.folder);
  ASSERT_EQ(regularAfter.size(), regularBefore.size() + (regularBefore.count("ZoCommit.jnl") ? 0 : 1));
  for (const auto& [name, bytes] : regularBefore) {
    // The rules' one write leaves its finished journal, as every commit does.
    if (name == "ZORULES" || name == "ZoCommit.jnl") continue;
    EXPECT_EQ(regularAfter.at(name), bytes) << name;
  }
  const std::string& rulesBefore = regularBefore.at("ZORULES");
  const std::string& rulesAfter = regularAfter.at("ZORULES");
  ASSERT_EQ(rulesAfter.size(), rulesBefore.size());
  const auto flag = static_cast<std::size_t>(LayoutOf<RulesRecord>().Offset("PlayoffModuleExists"));
  for (std::size_t i = 0; i < rulesBefore.size(); ++i)
    if (i == flag) EXPECT_EQ(rulesAfter[i], 1);
    else if (rulesAfter[i] != rulesBefore[i]) ADD_FAILURE() << "rules byte " << i << " changed";

  // A playoff folder is no place for another.
  q.asked.clear();
  EXPECT_EQ(CreatePlayoffFolderChecked(s, q.Ask()).Message, kIsPlayoffModuleMessage);

  // The toggle goes back, and forth to the folder that exists now, asking nothing.
  r = ToggleSeasonMode(s, q.Ask());
  ASSERT_TRUE(r.Switched) << r.Message;
  EXPECT_EQ(s.league.LeagueFolder, a.text);
  EXPECT_EQ(s.league.RulesRecord.PlayoffModuleExists, 1);
  EXPECT_EQ(CreatePlayoffFolderChecked(s, q.Ask()).Message, kPlayoffModuleExistsMessage);
  r = RunPlayoffFolderCommand(s, kSwitchToPlayoffFolderCaption, q.Ask());
  ASSERT_TRUE(r.Switched) << r.Message;
  EXPECT_EQ(s.league.LeagueFolder, FolderText(playoffs));
  r = RunPlayoffFolderCommand(s, kSwitchToRegularSeasonFolderCaption, q.Ask());
  ASSERT_TRUE(r.Switched) << r.Message;
  EXPECT_EQ(s.league.LeagueFolder, a.text);
  EXPECT_TRUE(q.asked.empty());
  EXPECT_FALSE(RunPlayoffFolderCommand(s, "Playoff Brackets", q.Ask()).Switched);
  EXPECT_EQ(s.league.LeagueFolder, a.text);
}

TEST(PlayoffFolder, TheSeasonModeLabelAsksAndEmptiesTheSchedule) {
  Session s;
  const AlphaLeague a = PlayedAlpha(s, false, 2);
  // No to either question: nothing is made and nothing is remembered.
  for (std::size_t no = 0; no < 2; ++no) {
    int asked = 0;
    const PlayoffFolderSwitch r = ToggleSeasonMode(s, [&](const std::string&) { return asked++ < int(no) ? true : false; });
    EXPECT_FALSE(r.Switched);
    EXPECT_EQ(r.Message, "");
    EXPECT_EQ(asked, int(no) + 1);
    EXPECT_FALSE(fs::exists(PlayoffsOf(a)));
    EXPECT_EQ(s.app.PlayoffFolderFromSeasonLabel, 0);
  }
  Questions q;
  const PlayoffFolderSwitch r = ToggleSeasonMode(s, q.Ask());
  ASSERT_TRUE(r.Switched) << r.Message;
  EXPECT_EQ(q.asked, (std::vector<std::string>{kUnplayedGamesQuestion, kNoPlayoffModuleQuestion}));
  EXPECT_EQ(s.app.PlayoffFolderFromSeasonLabel, 1);
  EXPECT_EQ(fs::file_size(ScheduleFilePath(s.league)), 0u);
  LoadSchedule(s.league, s.rng());
  EXPECT_EQ(s.league.ScheduleCount, 0);
}

// A playoff folder holds no figures before its first game (its statistics were reset): the
// front page's tables are made from the regular season it was made from, until a playoff
// game is played.
TEST(PlayoffFolder, BeforeItsFirstGameThePlayoffFolderShowsTheSeasonItWasMadeFrom) {
  Session s;
  const AlphaLeague a = PlayedAlpha(s);
  LoadPlayerDatabase(s.league);
  // The season's figures: each player a different number of games.
  for (std::size_t i = 1; i < s.league.PlayerDatabase.size(); ++i) {
    StatLine& line = s.league.PlayerDatabase[i].Stats[1];
    line.Games = static_cast<std::int16_t>(10 + i);
    line.Minutes = static_cast<std::int16_t>(30 * line.Games);
    line.FieldGoalsMade = static_cast<std::int16_t>(5 * line.Games);
  }
  SavePlayerDatabase(s.league);
  const std::vector<PlayerRecord> season = s.league.PlayerDatabase;
  const auto seasonTeams = s.league.TeamTable;
  const FrontPageState news;
  EXPECT_FALSE(RegularSeasonFigures(s.settings, s.league, news)) << "a regular-season folder shows its own";

  Questions q;
  ASSERT_TRUE(CreatePlayoffFolderChecked(s, q.Ask()).Switched);
  LoadPlayerDatabase(s.league);
  auto figures = RegularSeasonFigures(s.settings, s.league, news);
  ASSERT_TRUE(figures);
  EXPECT_EQ(figures->league->LeagueFolder, a.text);
  EXPECT_EQ(figures->news.NewsStatLine, 2);
  // Every player row carries the season's games, not the playoff folder's (none) nor the real
  // season's.
  const GridTable& players = figures->news.PlayerGrid;
  int played = 0;
  for (int r = 1; r < players.Rows(); ++r) {
    const auto slot = static_cast<std::size_t>(Val(players.Text(r, 0)));
    ASSERT_LT(slot, season.size());
    ASSERT_EQ(s.league.PlayerDatabase[slot].Stats[1].Games, 0) << "the playoff folder's own line is reset";
    EXPECT_EQ(Val(players.Text(r, 4)), season[slot].Stats[1].Games) << slot;
    played += season[slot].Stats[1].Games > 0;
  }
  EXPECT_GT(played, 0);
  // The team table: the season's points a game.
  const GridTable& teams = figures->news.TeamGrid;
  ASSERT_EQ(teams.Rows(), 1 + static_cast<int>(a.league.teams.size()));
  for (int r = 1; r < teams.Rows(); ++r) {
    const TeamRecord& team = seasonTeams[static_cast<std::size_t>(Val(teams.Text(r, 0)))];
    ASSERT_GT(team.Wins + team.Losses, 0);
    EXPECT_NEAR(Val(teams.Text(r, 3)), team.Stats[0].Points() / double(team.Wins + team.Losses), 0.051) << r;
  }

  // Once a playoff game is played the folder shows its own figures.
  s.league.TeamTable[static_cast<std::size_t>(a.league.teams[0])].Wins = 1;
  EXPECT_FALSE(RegularSeasonFigures(s.settings, s.league, news));
  s.league.TeamTable[static_cast<std::size_t>(a.league.teams[0])].Wins = 0;
  // And when the regular season's folder holds no league, nothing is read.
  fs::rename(ResolveInFolder(a.folder, "ZORULES"), a.folder / "rules-aside");
  EXPECT_FALSE(RegularSeasonFigures(s.settings, s.league, news));
}

TEST(PlayoffFolder, ACollegeLeagueKeepsItsPlayoffFile) {
  for (bool college : {false, true}) {
    Session s;
    const AlphaLeague a = PlayedAlpha(s, college);
    SaveWholeFile(ResolveInFolder(a.folder, "ZoPlayoff"), std::string(300, 'p'));
    Questions q;
    ASSERT_TRUE(CreatePlayoffFolderChecked(s, q.Ask()).Switched);
    EXPECT_EQ(fs::file_size(ResolveInFolder(PlayoffsOf(a), "ZoPlayoff")), college ? 300u : 0u) << college;
  }
}

TEST(PlayoffFolder, ASwitchToAMissingFolderIsRefused) {
  Session s;
  const AlphaLeague a = PlayedAlpha(s);
  s.league.RulesRecord.PlayoffModuleExists = 1;
  SaveRules(s.league);
  Questions q;
  const PlayoffFolderSwitch r = ToggleSeasonMode(s, q.Ask());
  EXPECT_FALSE(r.Switched);
  EXPECT_EQ(r.Message, "The playoff folder " + FolderText(PlayoffsOf(a)) + " holds no league.");
  EXPECT_FALSE(fs::exists(PlayoffsOf(a)));
  EXPECT_EQ(s.league.LeagueFolder, a.text);
}

// Made again over the playoff folder of an earlier try, the new playoffs keep what is no league's
// file of it, but none of its league's: a records book or daily records the regular season has
// none of (the user removed them) are not the earlier playoffs'.
TEST(PlayoffFolder, MadeAgainItKeepsNoneOfTheEarlierPlayoffsLeagueFiles) {
  Session s;
  const AlphaLeague a = PlayedAlpha(s);
  const fs::path playoffs = PlayoffsOf(a);
  fs::create_directories(playoffs);
  SaveWholeFile(playoffs / "Notes.txt", std::string("kept"));
  std::map<std::string, std::string> earlier;
  const std::vector<std::uint8_t> book = EmptyRecordsBookBytes();
  earlier["ZORECORDS"] = std::string(book.begin(), book.end());
  earlier["ZoDaily"] = ReadWholeFile(ResolveInFolder(a.folder, "ZoDaily"));
  ASSERT_FALSE(earlier["ZoDaily"].empty());
  for (const auto& [name, bytes] : earlier) {
    SaveWholeFile(playoffs / name, bytes);
    fs::remove(ResolveInFolder(a.folder, name));
  }
  ASSERT_TRUE(OpenRecentLeague(s, a.text).switched);
  ASSERT_EQ(LoadLeagueTeams(s), "");
  const PlayoffFolderSwitch r = CreatePlayoffModule(s);
  ASSERT_TRUE(r.Switched) << r.Message;
  for (const auto& [name, bytes] : earlier) {
    const fs::path file = ResolveInFolder(playoffs, name);
    EXPECT_TRUE(!fs::exists(file) || ReadWholeFile(file) != bytes) << name << " of the earlier playoffs was left";
  }
  EXPECT_EQ(ReadWholeFile(playoffs / "Notes.txt"), "kept");
}

TEST(PlayoffFolder, AStopAtAnyStepLeavesBothFoldersAsTheyWere) {
  struct Case {
    int stopAtStep;          // the progress says stop here; 0: never
    long long stopAtWrite;   // the regular season's write stops after this many writes; -1: never
    bool earlierFolder;      // a playoff folder of an earlier try is there
  };
  std::vector<Case> cases;
  for (int step = 1; step <= 5; ++step) cases.push_back({step, -1, step == 5});
  for (long long write = 0; write <= 2; ++write) cases.push_back({0, write, write == 1});
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.stopAtStep) + " write " + std::to_string(c.stopAtWrite));
    Session s;
    const AlphaLeague a = PlayedAlpha(s);
    const fs::path playoffs = PlayoffsOf(a);
    if (c.earlierFolder) {
      fs::create_directories(playoffs);
      SaveWholeFile(playoffs / "Notes.txt", std::string("kept"));
    }
    const std::map<std::string, std::string> before = FolderFiles(a.folder);
    PlayoffFolderOptions options;
    options.progress = [&](int step, int, const std::string&) { return step != c.stopAtStep; };
    options.RegularSeasonCommit.stopAfterWrites = c.stopAtWrite;
    const PlayoffFolderSwitch r = CreatePlayoffModule(s, options);
    EXPECT_FALSE(r.Switched);
    EXPECT_NE(r.Message.find("was not created"), std::string::npos) << r.Message;
    EXPECT_EQ(s.league.LeagueFolder, a.text);
    EXPECT_EQ(s.league.RulesRecord.PlayoffModuleExists, 0);
    EXPECT_EQ(FolderFiles(a.folder), before);
    if (c.earlierFolder) EXPECT_EQ(FolderFiles(playoffs), (std::map<std::string, std::string>{{"Notes.txt", "kept"}}));
    else EXPECT_FALSE(fs::exists(playoffs));
    for (const auto& e : fs::directory_iterator(a.folder.parent_path()))
      EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
  }
}

}  // namespace
}  // namespace zo
