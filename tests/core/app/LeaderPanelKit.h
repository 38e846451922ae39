#pragma once
// What the front page's leader view tests share: golden dumps beside the tests
// (ZO_UPDATE_GOLDEN=1 writes them anew, to be read through) and a league of eight teams with
// its front page rebuilt, as the main window has it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/FrontPageRebuild.h"
#include "app/LeaderPanel.h"
#include "core/season/ScheduleTestKit.h"
#include "data/League.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/Schedule.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo::test {

inline void ExpectGolden(const std::string& name, const std::string& dump) {
  const std::filesystem::path file = std::filesystem::path(ZO_APP_GOLDEN_DIR) / (name + ".txt");
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream out(file, std::ios::binary);
    out << dump;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), dump) << "dump " << name << " differs from " << file;
}

// `PlayDay` plays a seeded day of four computer games.
struct Front {
  test::HeadlessGames games{test::TestLeagueOptions{.teams = 8, .seasonYear = 2021}};
  Session* s = &games.session();

  Front() {
    s->settings.RecentLeagues[1] = games.league().leagueFolder;
    SaveRecentLeagues(s->settings, s->league);
    Rebuild();
    s->league.RulesRecord.ThreePointShot = 1;
  }
  void Rebuild() {
    s->game.GameSessionOpen = false;
    ASSERT_TRUE(SetNews(*s, true).rebuilt);
  }
  void PlayDay() {
    const std::vector<int>& t = games.league().teams;
    s->settings.SettingsRecord.ViewComputerGames = 0;
    LoadSchedule(s->league, s->rng());
    std::vector<ScheduleGameRecord> sked;
    for (int g = 0; g < 4; ++g) sked.push_back(test::SkedGame(11, 1, t[static_cast<std::size_t>(g)], t[static_cast<std::size_t>(7 - g)]));
    test::SetGames(s->league, sked);
    SaveSchedule(s->league, s->rng());
    SelectForPlayCommand(s->league, PlayCommand::All, 11, 1);
    SeasonRunOptions options;
    options.seed = 11;
    options.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
    SeasonRunner(*s, options).Run();
    Rebuild();
    s->league.RulesRecord.ThreePointShot = 1;
  }
  LeaderPanelModel Snapshot() const { return DisplayOpeningSnapshot(s->frontPage, s->league, s->settings, {}); }
  LeaderPanelModel Scoring() const { return DisplayOpeningScoring(s->frontPage, s->league, s->settings, {}); }
};

}  // namespace zo::test
