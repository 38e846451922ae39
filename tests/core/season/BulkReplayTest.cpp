// The bulk replay: the averages file's lines, a seeded run over a small league, and cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "league/BulkReplay.h"
#include "data/Schedule.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "../data/LeagueFileTestUtil.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

const std::string kHeading =
    "Team, Seasons, Wins, Losses, FGM, FGA, FG%, F3M, F3A, F3%, FTM, TO, Pts,Opp-FGM, Opp-FGA, Opp-FG%, "
    "Opp-F3M, Opp-F3A, Opp-F3%, Opp-FTM, Opp-TO, Opp-Pts\r\n";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    out.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return out;
}

TEST(BulkReplay, AveragesFileLines) {
  auto league = std::make_unique<League>();
  TeamRecord& a = league->TeamTable[3];
  a.InLeague = 1;
  a.City = "  Boston            ";
  a.Wins = 41;
  a.Losses = 41;
  a.Stats[0].FieldGoalsAttempted = 6560;  // 80 a game
  a.Stats[0].FieldGoalsMade = 2952;       // 36 a game, .450
  a.Stats[0].ThreesAttempted = 1640;      // 20 a game
  a.Stats[0].ThreesMade = 574;            // 7 a game, .350
  a.Stats[0].FreeThrowsMade = 1476;       // 18 a game
  a.Stats[0].Turnovers = 1148;            // 14 a game
  a.Stats[1].FieldGoalsAttempted = 82;
  // A team with no games, and a team out of the league.
  league->TeamTable[1].InLeague = 1;
  league->TeamTable[1].City = "Austin";
  league->TeamTable[2].City = "Gone";

  BulkReplayTotals totals;
  AddBulkSeason(*league, totals);
  std::vector<std::string> lines = Lines(BulkReplayCsv(*league, totals));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0] + "\r\n", kHeading);
  EXPECT_EQ(lines[1], "Austin, 1 ,0.0,0.0,0.0,0.0,.000,0.0,0.0,.000,0.0,0.0,0.0,0.0,0.0,.000,0.0,0.0,.000,0.0,0.0,0.0");
  EXPECT_EQ(lines[2], "Boston, 1 ,41.0,41.0,36.0,80.0,.450,7.0,20.0,.350,18.0,14.0,97.0,0.0,1.0,.000,0.0,0.0,.000,0.0,0.0,0.0");

  // A second season: the wins average over the seasons, the figures over the games.
  a.Wins = 60;
  a.Losses = 22;
  a.Stats[0].FieldGoalsMade = 0;
  AddBulkSeason(*league, totals);
  lines = Lines(BulkReplayCsv(*league, totals));
  EXPECT_EQ(lines[2].substr(0, 35), "Boston, 2 ,50.5,31.5,18.0,80.0,.225");
  EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), ','), 21);
}

TEST(BulkReplay, Texts) {
  EXPECT_EQ(BulkReplayQuestion(5), "Run 5 Replays?");
  EXPECT_EQ(BulkCompletedText(0), "Bulk Completed: 0");
  EXPECT_EQ(BulkReplayDoneMessage(12, "/leagues/a/"), "12 Replays Complete!\rBulkReplay.csv saved in /leagues/a/.");
}

struct Watcher : BulkReplayObserver {
  int cancelInReplay = 0;  // 0: never
  int replayNow = 0, progressCalls = 0;
  std::vector<int> done;
  void Progress(int replay, int replays, int played, int selected) override {
    replayNow = replay;
    ++progressCalls;
    EXPECT_LE(played, selected);
  }
  void ReplayDone(int completed, int) override { done.push_back(completed); }
  bool CancelRequested() const override { return cancelInReplay != 0 && replayNow >= cancelInReplay; }
};

struct BulkLeague {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  BulkLeague() {
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(*session, league.leagueFolder, notes), "");
  }
  BulkReplayResult Run(int replays, std::uint64_t seed, Watcher* watcher = nullptr) {
    BulkReplayOptions options;
    options.replays = replays;
    options.run.seed = seed;
    options.run.jobs = 2;
    options.run.update.commit.sync = false;
    options.commit.sync = false;
    return RunBulkReplay(*session, options, watcher);
  }
  fs::path Csv() const { return ResolveInFolder(league.folder, kBulkReplayFile); }
};

TEST(BulkReplay, SeededRunGivesAStableFile) {
  BulkLeague one, two, other, single;
  Watcher watcher;
  const BulkReplayResult r = one.Run(2, 9, &watcher);
  ASSERT_EQ(r.end, BulkReplayEnd::Done) << r.message;
  EXPECT_EQ(r.completed, 2);
  EXPECT_EQ(r.message, "2 Replays Complete!\rBulkReplay.csv saved in " + one.league.leagueFolder + ".");
  EXPECT_EQ(watcher.done, (std::vector<int>{1, 2}));
  EXPECT_GT(watcher.progressCalls, 0);
  EXPECT_EQ(two.Run(2, 9).end, BulkReplayEnd::Done);
  EXPECT_EQ(other.Run(2, 10).end, BulkReplayEnd::Done);
  EXPECT_EQ(single.Run(1, 9).end, BulkReplayEnd::Done);

  const std::string text = ReadWholeFile(one.Csv());
  EXPECT_EQ(text, ReadWholeFile(two.Csv()));
  EXPECT_NE(text, ReadWholeFile(other.Csv())) << "another seed, other seasons";
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0] + "\r\n", kHeading);
  // Every team played both seasons, and each season the games add up: the wins of the league
  // average to half its games.
  double wins = 0, losses = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = [&] {
      std::vector<std::string> out;
      std::size_t at = 0;
      for (std::size_t c; (c = lines[i].find(',', at)) != std::string::npos; at = c + 1) out.push_back(lines[i].substr(at, c - at));
      out.push_back(lines[i].substr(at));
      return out;
    }();
    ASSERT_EQ(f.size(), 22u) << lines[i];
    EXPECT_EQ(f[1], " 2 ");
    wins += std::stod(f[2]);
    losses += std::stod(f[3]);
    EXPECT_GT(std::stod(f[12]), 40.0) << "points a game";
  }
  EXPECT_NEAR(wins, losses, 0.2);
  // The second replay is a season of its own: the averages differ from the first season's.
  const std::vector<std::string> first = Lines(ReadWholeFile(single.Csv()));
  ASSERT_EQ(first.size(), lines.size());
  int differing = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) differing += lines[i].substr(lines[i].find(" ,")) != first[i].substr(first[i].find(" ,"));
  EXPECT_GT(differing, 0);
  EXPECT_GT(wins, 0);

  // The league is left as the last replay ended it: every game played once.
  const auto games = ReadRecords<ScheduleGameRecord>(ScheduleFilePath(one.session->league), kScheduleRecordLength, 0.75);
  for (const auto& g : games) EXPECT_EQ(g.Status, "P");
  EXPECT_EQ(one.session->league.ScoresCount, one.league.scheduleGames);
}

TEST(BulkReplay, CancelKeepsTheFinishedReplaysWhole) {
  // Cancelled in the second replay: the file holds the first, whole.
  BulkLeague l, once;
  ASSERT_EQ(once.Run(1, 9).end, BulkReplayEnd::Done);
  Watcher watcher;
  watcher.cancelInReplay = 2;
  const BulkReplayResult r = l.Run(3, 9, &watcher);
  EXPECT_EQ(r.end, BulkReplayEnd::Cancelled);
  EXPECT_EQ(r.completed, 1);
  EXPECT_EQ(watcher.done, std::vector<int>{1});
  EXPECT_EQ(ReadWholeFile(l.Csv()), ReadWholeFile(once.Csv()));
  // No save was left half made: the only temporary files are the old files that the commits'
  // whole-file replacements keep for the next one, each beside its league file.
  test::ExpectNoSaveHalfMade(l.league.folder, fs::path(l.Csv()).filename().string());

  // Cancelled in the first: no file at all.
  BulkLeague first;
  Watcher early;
  early.cancelInReplay = 1;
  EXPECT_EQ(first.Run(2, 9, &early).end, BulkReplayEnd::Cancelled);
  EXPECT_FALSE(fs::exists(first.Csv()));
}

TEST(BulkReplay, RefusesAReplayCountOutsideTheList) {
  BulkLeague l;
  for (int n : {0, 100}) {
    const BulkReplayResult r = l.Run(n, 1);
    EXPECT_EQ(r.end, BulkReplayEnd::Failed);
    EXPECT_EQ(r.message, "The number of replays must be 1 to 99.");
  }
  EXPECT_FALSE(fs::exists(l.Csv()));
}

}  // namespace
}  // namespace zo
