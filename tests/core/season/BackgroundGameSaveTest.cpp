// The autosave written on the writer thread: the same bytes as the synchronous save, a failed
// write noted, the services it takes over and gives back, and the gate that keeps a play from
// being drawn before the save made ahead of it has its names.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "session/Session.h"
#include "data/NumText.h"
#include "engine/Driver.h"
#include "engine/GameInit.h"
#include "season/BackgroundGameSave.h"
#include "season/SavedGame.h"
#include "support/HeadlessGame.h"
#include "support/TestGame.h"
#include "../data/LeagueFileTestUtil.h"

using namespace zo;
using namespace std::chrono_literals;

namespace {

struct Screen : GameView, ReplayListSource {
  std::vector<std::string> lines;
  bool GameScreenVisible() const override { return true; }
  std::vector<std::string> ReplayListLines() const override { return lines; }
  void ShowPlayByPlay(Session& s) override {
    for (int k = 1; k <= s.game.Lines.PlayByPlayLineCount; ++k) lines.push_back(" " + RTrim(Left(s.game.Lines.Text(k), 90)));
  }
};

std::unique_ptr<Session> ShownGame(Screen& screen) {
  auto s = test::MakeTestGame();
  s->view = &screen;
  s->services = DefaultEngineServices();
  s->league.LeagueFolder = test::FreshLeagueFolder();
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])].City = "Aurora";
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[2])].City = "Belmont";
  Game& g = s->game;
  g.GameSessionOpen = true;
  g.SeasonMonth = 3;
  g.GameDay = 5;
  g.Period = 2;
  g.GameClock = 7200;
  g.Side(1).GameScores = 45;
  g.Side(2).GameScores = 50;
  g.Player(1, 3).PeriodPoints[2] = 9;
  return s;
}

// Every regular file of a folder with its bytes, by name.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = test::FileBytes(e.path());
  return files;
}

// A waiter as the game screen's pacer would be, without a screen: it checks every millisecond.
BackgroundGameSave::WaitWhile PollingWait(std::atomic<int>* waits = nullptr) {
  return [waits](const std::function<bool()>& condition) {
    if (waits) ++*waits;
    while (condition()) std::this_thread::sleep_for(1ms);
  };
}

}  // namespace

TEST(BackgroundGameSave, WritesTheBytesOfTheSynchronousSave) {
  Screen screen;
  screen.lines = {" Tip-off won by Aurora", " \"Quoted\" line"};
  auto s = ShownGame(screen);
  const std::string folder = s->league.LeagueFolder;
  const char* labels[] = {"TIME", " Previous Play", ""};

  for (const char* label : labels) {
    s->game.SaveGameTag = label;
    ASSERT_EQ(SaveGameInProgress(*s).status, SavedGameSaveResult::Status::Saved);
  }
  const auto synchronous = FolderFiles(folder);
  ASSERT_EQ(synchronous.size(), 9u);
  for (const auto& [name, bytes] : synchronous) std::filesystem::remove(folder + name);

  {
    BackgroundGameSave autosave(*s, PollingWait());
    for (const char* label : labels) {
      s->game.SaveGameTag = label;
      s->services.SaveGameInProgress(*s);  // the engine's call
      EXPECT_EQ(s->game.SaveGameTag, "");
    }
    ASSERT_TRUE(autosave.Flush());
    EXPECT_EQ(FolderFiles(folder), synchronous);
  }
  EXPECT_TRUE(s->box.Log.empty());
}

// A write that fails is noted in the box log at the next save or flush; the last save of that
// name stays whole and no staged file is left.
TEST(BackgroundGameSave, AFailedWriteIsNotedAndLeavesTheLastSaveWhole) {
  Screen screen;
  auto s = ShownGame(screen);
  const std::string folder = s->league.LeagueFolder;
  BackgroundGameSave autosave(*s, PollingWait());
  ASSERT_EQ(autosave.Save(*s).status, SavedGameSaveResult::Status::Saved);
  ASSERT_TRUE(autosave.Flush());
  const auto first = FolderFiles(folder);
  ASSERT_EQ(first.size(), 3u);

  std::string boxName;
  for (const auto& [name, bytes] : first)
    if (name.ends_with(".HAL")) boxName = name;
  std::filesystem::create_directory(folder + boxName + ".new~");
  s->game.Side(1).GameScores = 47;
  EXPECT_EQ(autosave.Save(*s).status, SavedGameSaveResult::Status::Saved);  // handed over
  ASSERT_TRUE(autosave.Flush());
  ASSERT_FALSE(s->box.Log.empty());
  EXPECT_NE(s->box.Log.back().find("stays as it was"), std::string::npos) << s->box.Log.back();
  EXPECT_EQ(FolderFiles(folder), first);

  // Noted once, not again at the next flush.
  const std::size_t notes = s->box.Log.size();
  ASSERT_TRUE(autosave.Flush());
  EXPECT_EQ(s->box.Log.size(), notes);
}

// While it lives it is the session's save and guards the post-game update; afterwards the
// session's own entries are back.
TEST(BackgroundGameSave, TakesOverTheServicesAndGivesThemBack) {
  Screen screen;
  auto s = ShownGame(screen);
  std::vector<std::string> calls;
  s->services.SaveGameInProgress = [&](Session&) { calls.push_back("old save"); };
  std::atomic<bool> holding{false};
  BackgroundGameSave* live = nullptr;
  s->services.ProcessGameResults = [&](Session&) {
    calls.push_back(live->writer().Busy() ? "results while writing" : "results after the writes");
  };
  {
    BackgroundGameSave autosave(*s, PollingWait(), [&](const FileSet& files) {
      while (holding) std::this_thread::sleep_for(1ms);
      return WriteGameInProgressSave(files);
    });
    live = &autosave;
    holding = true;
    s->services.SaveGameInProgress(*s);
    EXPECT_TRUE(autosave.writer().Busy());
    std::thread release([&] {
      std::this_thread::sleep_for(30ms);
      holding = false;
    });
    s->services.ProcessGameResults(*s);
    release.join();
    EXPECT_EQ(FolderFiles(s->league.LeagueFolder).size(), 3u);
  }
  s->services.SaveGameInProgress(*s);
  EXPECT_EQ(calls, (std::vector<std::string>{"results after the writes", "old save"}));
}

// A destroyed autosave leaves its last save on disk.
TEST(BackgroundGameSave, DestructionWritesWhatIsInHand) {
  Screen screen;
  auto s = ShownGame(screen);
  {
    BackgroundGameSave autosave(*s, PollingWait(), [](const FileSet& files) {
      std::this_thread::sleep_for(20ms);
      return WriteGameInProgressSave(files);
    });
    s->game.SaveGameTag = " Previous Play";
    autosave.Save(*s);
  }
  const auto files = FolderFiles(s->league.LeagueFolder);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_TRUE(files.begin()->first.ends_with("Aurora at Belmont Previous Play.HAL")) << files.begin()->first;
}

// A watched computer game with a slow disk: every save handed over before a play starts is on
// disk when the play is drawn, and the engine waited for it through the waiter.
TEST(BackgroundGameSave, APlayIsNotDrawnBeforeTheSavesAheadOfItAreWritten) {
  test::HeadlessGames games({.teams = 2});
  Session& s = games.session();
  Screen screen;
  s.view = &screen;
  s.random = std::make_unique<SeededRandom>(5);
  s.game = Game{};
  Game& g = s.game;
  g.QuickPlayMode = 0;
  g.GameMode = "L";
  g.SeasonMonth = 3;
  g.GameDay = 5;
  g.GameYear = 2010;
  for (int side = 1; side <= 2; ++side) g.Side(side).CoachTypes = "C";

  std::atomic<int> waits{0};
  std::atomic<int> writes{0};
  BackgroundGameSave autosave(s, PollingWait(&waits), [&](const FileSet& files) {
    std::this_thread::sleep_for(2ms);
    ++writes;
    return WriteGameInProgressSave(files);
  });
  std::uint64_t handedBeforePlay = 0;
  int plays = 0, playsAhead = 0;
  const auto finishPlay = s.services.FinishPlay;
  s.services.FinishPlay = [&](Session& ss) {
    handedBeforePlay = autosave.writer().Handed();
    finishPlay(ss);
  };
  const auto injuries = s.services.InjuryStoppages;
  s.services.InjuryStoppages = [&](Session& ss) {
    ++plays;
    if (autosave.writer().Done() < handedBeforePlay) ++playsAhead;
    if (plays == 60) ss.game.AutoPlayStopRequested = 1;
    return injuries ? injuries(ss) : false;
  };
  InitializeGame(s);
  StartGame(s);
  SetPlayBox(s);
  s.view = nullptr;

  EXPECT_EQ(plays, 60);
  EXPECT_EQ(playsAhead, 0);
  EXPECT_GT(waits, 20);  // the slow writer was waited for, not outrun
  ASSERT_TRUE(autosave.Flush());
  EXPECT_GE(writes, 100);  // two saves a play, none dropped
  const auto saved = ListSavedGames(games.league().leagueFolder);
  EXPECT_GE(saved.size(), 2u);  // after the play and before it
  for (const auto& [name, bytes] : FolderFiles(games.league().leagueFolder)) EXPECT_FALSE(name.ends_with("~")) << name;
}
