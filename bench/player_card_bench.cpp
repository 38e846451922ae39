// Player card refresh speed: everything the card computes for one player (header and league
// ranks over a player table of 50,000 rows, ratings, the Usage tab, the statistics grids, the
// career scan over an encyclopedia index of 100,000 seasons, the efficiency ratings), as one
// refresh of the window computes it. The encyclopedia file is made in a temporary folder at run
// time with only the player's own seasons written. The goal: a refresh under 30 ms.
// Then the Game Logs tab over an 82-game season of a 30-team league (1,230 results, the
// team's 82 boxes written in the temporary folder): the goal, a rebuild under 20 ms. Then the
// History tab over an encyclopedia file of 100,000 records: its index built once, then each
// display comparing keys and reading the player's twelve seasons.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/Session.h"
#include "teams/PlayerCardGrids.h"
#include "teams/PlayerCardModel.h"
#include "teams/CareerHistory.h"
#include "teams/PlayerGameLog.h"
#include "data/Scores.h"
#include "teams/PlayerUsage.h"

namespace fs = std::filesystem;

// Builds one session with a single made-up player and times three jobs on him in turn: the card
// refresh, the game log and the career history. The jobs share the session, the player and a
// scratch folder that serves as data root. Their order matters, because the history part rewrites
// the encyclopedia records that the refresh's career scan works with. Each job runs the same
// number of times and reports its best and mean; the goals are only printed, and the exit code
// does not depend on them.
int main() {
  // The process id keeps two runs at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("player_card_bench_" + std::to_string(::getpid()));
  fs::create_directories(root);
  ::setenv("ZO_DATA_DIR", root.string().c_str(), 1);
  double best = 1e9, total = 0;
  constexpr int kRuns = 20;
  {
    // Owned by this inner block, so the session is gone before the folder is removed at the end.
    auto owned = std::make_unique<zo::Session>();
    zo::Session& s = *owned;
    // Entry 0 is blank so that positions 1 to 5 index the names directly: the player's position 3
    // is SF.
    s.league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    s.league.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
    for (int i = 1; i <= 100; ++i) s.league.Phrases.OrdinalWords[static_cast<std::size_t>(i)] = std::to_string(i) + "th";
    s.league.RulesRecord.ThreePointShot = 1;
    s.league.RulesRecord.DisplayCareerStats = 1;
    s.league.RulesRecord.MinutesPerPeriod = 12;
    s.league.RulesRecord.PeriodsPerGame = 4;
    s.league.TeamTable[1].City = "Bench City";
    s.SideTeams[1] = 1;

    zo::GridTable& grid = s.frontPage.PlayerGrid;
    grid.Reset(1, 11);
    for (int r = 1; r <= 50000; ++r) {
      const int row = grid.AddRow();
      // Column 0 holds the row's number as text, which is what ties a row to a player's record
      // number.
      grid.SetText(row, 0, std::to_string(r));
      grid.SetText(row, 3, "82");
      grid.SetText(row, 4, std::to_string(40 + r % 43));
      // Spreads the values over 0.0 to 29.9: row 777, column 5 gives 777 * 12 = 9324, % 300 = 24,
      // so 2.4.
      for (int c = 5; c <= 10; ++c) grid.SetText(row, c, std::to_string((r * (c + 7)) % 300 / 10.0));
    }

    zo::PlayerRecord& p = s.Rosters[1][1];
    p.FirstName = "Bench";
    p.LastName = "Player";
    p.Sex = "M";
    p.PlayerType = "P";
    p.SeasonYear = 2010;
    p.Age = 30;
    p.TeamNumber = 1;
    // The same 777 is used for the rank lookup and in the game boxes below; change them together.
    p.RecordNumber = 777;
    p.PrimaryPosition = 3;
    p.Stats[0].Games = 80, p.Stats[0].Minutes = 2800, p.Stats[0].FieldGoalsMade = 600, p.Stats[0].FieldGoalsAttempted = 1300;
    p.Stats[1] = p.Stats[0];

    s.settings.SettingsRecord.EncyclopediaNames[0] = "Bench.zen";
    s.settings.SettingsRecord.CurrentEncyclopedia = 1;
    auto& index = s.frontPage.EncyclopediaIndex;
    // Filler entries share neither name with the player, so just the twelve set below can match
    // him by name.
    index.resize(100000, {"SOMEONE", "ELSE", 1960});
    {
      zo::RecordFile file(zo::SafePathInFolder(zo::DataRoot(), "Bench.zen"), zo::PlayerRecord::kFileLength);
      for (int k = 0; k < 12; ++k) {
        // Spreads his seasons through the index at 11, 8011 and so on up to 88011, so a scan
        // cannot stop early.
        const auto at = static_cast<std::size_t>(k * 8000 + 11);
        // The years are 1979, 1980 and 1981, around the player's own 2010 - 30 = 1980.
        index[at] = {"BENCH", "PLAYER", static_cast<std::int16_t>(1979 + k % 3)};
        // Record numbers start at 1 and index entries at 0, hence the + 1.
        file.Write(static_cast<long long>(at) + 1, p);
      }
    }

    const zo::PlayerCardRequest request = zo::CardForLeaguePlayer(s, 1, 1);
    for (int run = 0; run < kRuns; ++run) {
      const auto start = std::chrono::steady_clock::now();
      bool noTeam = false;
      const zo::CardHeader header = zo::BuildCardHeader(s, request, noTeam);
      const auto ratings = zo::BuildCardRatings(s, request);
      const zo::UsageDisplay usage = zo::DisplayUsage(s, request);
      // Comes before the grids because the season grid takes these totals.
      const zo::SeasonTotals career = zo::ScanCareerTotals(s, p);
      std::size_t cells = 0;
      // The list builds all eleven grids before the first pass of the loop; adding up their cells
      // gives a result to print.
      for (const zo::CardGrid& g :
           {zo::BuildSeasonGrid(p, false, false, -1, career), zo::BuildPlayoffSeriesGrid(p), zo::BuildPerGameGrid(p, false),
            zo::BuildRoadHomeGrid(p), zo::BuildHighsGrid(p), zo::BuildShotChartGrid(p), zo::BuildScoringByPeriodGrid(p),
            zo::BuildPositionGrid(p, s.league.PositionAbbreviations), zo::BuildMilestonesGrid(p, 12, 4),
            zo::BuildAdvancedGrid(p, false, zo::PlayerEfficiency(s.league).Rate(p, "PLAYER")),
            zo::BuildEraGrid(p, s.league.ProEraTable)})
        cells += g.cells.size();
      // Read before the breakdown below, so the extra calls of the first run do not count in its
      // time.
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      best = std::min(best, ms);
      total += ms;
      if (run == 0) {
        const auto t0 = std::chrono::steady_clock::now();
        (void)zo::LeagueRankCaption(s.frontPage.PlayerGrid, 777, true, 1.0, s.league.Phrases.OrdinalWords);
        const auto t1 = std::chrono::steady_clock::now();
        (void)zo::ScanCareerTotals(s, p);
        const auto t2 = std::chrono::steady_clock::now();
        (void)zo::PlayerEfficiency(s.league);
        const auto t3 = std::chrono::steady_clock::now();
        std::printf("ranks %.2f ms, career %.2f ms, efficiency %.2f ms\n",
                    std::chrono::duration<double, std::milli>(t1 - t0).count(),
                    std::chrono::duration<double, std::milli>(t2 - t1).count(),
                    std::chrono::duration<double, std::milli>(t3 - t2).count());
      }
      if (run == 0)
        std::printf("first refresh: %.2f ms (%zu grid cells, rank \"%s\", career games %lld, %zu rating rows, usage %s)\n",
                    ms, cells, header.leagueRank.c_str(), career.Games, ratings.size(), usage.minutesText.c_str());
    }

    // The Game Logs tab.
    s.league.LeagueFolder = root.string();
    for (int g = 0; g < 1230; ++g) {
      zo::ScheduleGameRecord r;
      // 1230 / 15 = 82, at g = 0, 15, 30 up to 1215.
      const bool ours = g % 15 == 0;  // the team's 82 games among the league's
      // Other teams fall in 2 to 30, so team 1 appears in its own games alone. The shift of 7
      // keeps a team from meeting itself: g = 1 pairs 3 with 10.
      r.Teams = {static_cast<std::int16_t>(ours ? 1 : 2 + g % 29), static_cast<std::int16_t>(2 + (g + 7) % 29)};
      // Starts in November and moves on a month every 150 games: g = 300 gives (2 + 10) % 12 + 1 =
      // 1, January. Days stop at 28, so every date exists.
      r.Month = static_cast<std::uint8_t>(1 + (g / 150 + 10) % 12);
      r.Day = static_cast<std::uint8_t>(1 + g % 28);
      r.BoxFileName = "BOX" + std::to_string(g + 1) + ".BOX";
      zo::AppendScore(s.league, r);
      if (!ours) continue;
      zo::GameBoxRecord box;
      box.FinalScores = {100, 98};
      // The id, playing time and statistics must use the same side and row, since together they
      // describe one player.
      box.PlayerIds[0][4] = 777;
      box.PlayingTimes[0][4] = 18000;
      // Runs from 0 to 12 over the season, so the games' lines differ.
      box.PlayerStats[0][4].Rebounds = static_cast<std::int16_t>(g % 13);
      const std::vector<std::uint8_t> bytes = zo::EncodeGameBox(box);
      // The temporary stream closes at the end of this statement, so the box is written out before
      // any log is built.
      std::ofstream(root / r.BoxFileName, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    zo::SaveScores(s.league);
    double logBest = 1e9, logTotal = 0;
    std::size_t rows = 0;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = std::chrono::steady_clock::now();
      zo::GameLog log = zo::BuildGameLog(s, p, 1, 0);
      zo::SortGameLog(log, 12, true);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      rows = log.rows.size();
      logBest = std::min(logBest, ms);
      logTotal += ms;
    }
    {
      // The encyclopedia grown to 100,000 records (the others empty).
      zo::RecordFile file(zo::SafePathInFolder(zo::DataRoot(), "Bench.zen"), zo::PlayerRecord::kFileLength);
      // The file ended at record 88,012; writing the last record alone extends it to 100,000.
      file.Write(100000, zo::PlayerRecord{});
      // A copy, so the player on the card keeps his own team and year.
      zo::PlayerRecord season = p;  // his earlier seasons with another team
      season.TeamNumber = 2;
      for (int k = 0; k < 12; ++k) {
        // Year and age rise together from 1998 and 18 to 2009 and 29, so year minus age stays
        // 1980, the same as the player's 2010 - 30.
        season.SeasonYear = static_cast<std::int16_t>(1998 + k);
        season.Age = static_cast<std::uint8_t>(18 + k);
        // Same record numbers as before, so these seasons replace the earlier ones.
        file.Write(static_cast<long long>(k * 8000 + 11) + 1, season);
      }
    }
    zo::CareerHistoryIndex historyIndex;
    const auto built0 = std::chrono::steady_clock::now();
    // Must come after the rewrite above, and is timed apart from the displays that reuse the
    // index.
    zo::RefreshCareerHistoryIndex(s, historyIndex);
    const double buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - built0).count();
    double historyBest = 1e9, historyTotal = 0;
    int found = 0;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = std::chrono::steady_clock::now();
      found = zo::BuildCareerHistory(s, p, historyIndex, {}, {}).recordsFound;
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      historyBest = std::min(historyBest, ms);
      historyTotal += ms;
    }
    std::printf("history, %zu encyclopedia records (index built once in %.1f ms), %d seasons found: best %.2f ms, "
                "mean %.2f ms\n",
                historyIndex.keys.size(), buildMs, found, historyBest, historyTotal / kRuns);
    std::printf("game logs, %zu rows of 1,230 results: best %.2f ms, mean %.2f ms (goal 20 ms)\n", rows, logBest,
                logTotal / kRuns);
  }
  std::printf("player card refresh, 50,000 table rows, 100,000 encyclopedia entries: best %.2f ms, mean %.2f ms (goal 30 ms)\n",
              best, total / kRuns);
  // With the error code given, a failed removal does not throw, and the result is ignored.
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
