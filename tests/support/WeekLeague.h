#pragma once
// Eight teams in two divisions and a week of games, every team playing most days: the league the
// leader and box-search window tests open, its files written by a seeded season run and loaded
// back as the program loads them.
#include <vector>

#include "core/season/ScheduleTestKit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/Schedule.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"

namespace zo::test {

struct WeekLeague {
  HeadlessGames games{TestLeagueOptions{.teams = 8}};
  Session& s = games.session();
  std::vector<int> t = games.league().teams;

  WeekLeague() {
    s.settings.SettingsRecord.ViewComputerGames = 0;
    LoadSchedule(s.league, s.rng());
    std::vector<ScheduleGameRecord> sked;
    for (int day = 1; day <= 7; ++day)
      for (int g = 0; g < 4; ++g) {
        const int visitor = (g + day) % 8, home = (7 - g + day) % 8;
        sked.push_back(SkedGame(11, day, t[static_cast<std::size_t>(visitor)], t[static_cast<std::size_t>(home)]));
      }
    SetGames(s.league, sked);
    SaveSchedule(s.league, s.rng());
    SelectForPlayCommand(s.league, PlayCommand::All, 11, 1);
    SeasonRunOptions options;
    options.seed = 11;
    options.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
    SeasonRunner(s, options).Run();
    LoadLeague(s.settings, s.league);
    LoadPlayerDatabase(s.league);
  }
};

}  // namespace zo::test
