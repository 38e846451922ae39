// Front page leader views: each view worked out for a paint on the league of 720 teams and
// 50,000 players the leader-board benchmarks use, the player and team tables built as the
// front page's rebuild builds them, and 14,400 results in memory for The Best's team highs
// (their scan, up to 299 passes over the results for the scoring box, is counted here). The
// goal: under 30 ms a view.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "LeaderBenchLeague.h"
#include "app/LeaderPanel.h"
#include "data/Settings.h"
#include "data/Top40Performances.h"
#include "reports/league/LeagueRankings.h"
#include "season/Standings.h"
#include "session/FrontPageState.h"
#include "teams/PlayerLookup.h"

namespace {

// 14,400 results of 720 teams: 40 games each, scores 70..140 and team totals of a game.
void FillResults(zo::League& league) {
  leader_bench::Sequence r;
  constexpr int kResults = 14400;
  // Games are numbered from 1, so the table has one extra entry and slot 0 stays blank.
  league.ScoresTable.assign(kResults + 1, {});
  for (int i = 1; i <= kResults; ++i) {
    zo::ScheduleGameRecord& g = league.ScoresTable[static_cast<std::size_t>(i)];
    // Game 1 pairs teams 8 and 19. With 720 slots a team never meets itself: the two numbers
    // differ by 6i + 5, which is odd and so no multiple of 720. As 7 and 13 share no factor with
    // 720, each team comes up 20 times on either side, 40 games in all.
    g.Teams = {static_cast<std::int16_t>(1 + (i * 7) % zo::kLeagueTeamSlots), static_cast<std::int16_t>(1 + (i * 13 + 5) % zo::kLeagueTeamSlots)};
    g.Scores = {static_cast<std::int16_t>(r.Between(70, 140)), static_cast<std::int16_t>(r.Between(70, 140))};
    for (std::size_t k = 1; k <= 24; ++k) g.TeamTotals[k] = static_cast<std::uint8_t>(r.Between(0, 60));
    // Month and day cycle separately, and the day stops at 28 so that it exists in every month:
    // game 29 falls on day 2 of month 6.
    g.Month = static_cast<std::uint8_t>(1 + i % 12);
    g.Day = static_cast<std::uint8_t>(1 + i % 28);
    g.BoxFileName = "BOX" + std::to_string(i) + ".BOX";
  }
  league.ScoresCount = kResults;
  // The same games again as the rest of the schedule, none played yet.
  league.ScheduleTable = league.ScoresTable;
  // Only the copy is marked, so the results in ScoresTable keep their status.
  for (std::size_t i = 1; i < league.ScheduleTable.size(); ++i) league.ScheduleTable[i].Status = "U";
  league.ScheduleCount = kResults;
}

}  // namespace

int main() {
  auto league = std::make_unique<zo::League>();
  leader_bench::FillLeague(*league);
  // Must follow FillLeague, which sets the player count copied here.
  league->PlayerFileRecords = league->PlayerCount;
  league->RulesRecord.ThreePointShot = 1;
  league->PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  FillResults(*league);
  zo::FrontPageState news;
  news.RowCounter = zo::kLeagueTeamSlots;
  // The row counter and the stat line are set before the two grid builders below, which are handed
  // this same state.
  news.NewsStatLine = zo::LeaderPanelStatLine(*league);
  zo::CreateDataBaseGrid(*league, news);
  zo::FillTeamGrid(*league, news);
  const zo::Settings settings;
  zo::Top40Record top;
  for (int c = 1; c <= 5; ++c)
    for (int k = 1; k <= zo::kTop40Ranks; ++k) {
      const std::size_t at = zo::Top40Record::Index(c, k);
      // Values fall with rank, 79 for the first and 78 for the second, so each category is already
      // in order.
      top.Values[at] = static_cast<float>(80 - k);
      top.PlayerNames[at] = "Player";
      top.GameTexts[at] = " T" + std::to_string(k) + " vs T9  4/3";
      top.BoxFiles[at] = "BOX1.BOX";
    }
  const zo::League& l = *league;
  zo::BestViewInputs best;
  // The results exist only in memory, so a file size is made up for them: 14,400 records of 200
  // bytes, 2,880,000 in all.
  best.ScoresBytes = 14400u * 200u;
  // Only the address is kept, so the table must outlive these inputs and the copy made of them
  // below.
  best.Top40 = &top;
  best.RankAllStars = [&l] { return zo::RankAllStars(l, {.ComputeOnly = true, .QuietReport = true}); };
  best.RankMvp = [&l] { return zo::RankMvpCandidates(l, {.ComputeOnly = true, .QuietReport = true}); };

  struct View {
    const char* name;
    std::function<zo::LeaderPanelModel()> paint;
  };
  const View views[] = {
      {"Snapshot", [&] { return zo::DisplayOpeningSnapshot(news, l, settings, {}); }},
      {"Scoring", [&] { return zo::DisplayOpeningScoring(news, l, settings, {}); }},
      {"Team Statistics", [&] { return zo::DisplayOpeningTeams(news, l, {}, "Team Statistics", best.ScoresBytes); }},
      {"Team - Offense", [&] { return zo::DisplayOpeningTeams(news, l, {}, "Team - Offense", best.ScoresBytes); }},
      {"Team - Defense", [&] { return zo::DisplayOpeningTeams(news, l, {}, "Team - Defense", best.ScoresBytes); }},
      {"The Best", [&] { return zo::DrawOpeningBest(l, {}, best); }},
      {"The Best without its awards", [&] {
         // The callbacks are cleared in a copy, so the full view above still has its awards. The
         // gap between the two times is roughly the cost of the rankings.
         zo::BestViewInputs highs = best;
         highs.RankAllStars = {};
         highs.RankMvp = {};
         return zo::DrawOpeningBest(l, {}, highs);
       }},
      {"League Analysis", [&] { return zo::DisplayLeagueAnalysis(l, {}); }},
      {"Favourite team", [&] { return zo::FavoriteTeamView(l, 1, settings.TeamLogosFolder, {}); }},
  };

  using Clock = std::chrono::steady_clock;
  // There is no warm-up run, so a slow first paint counts in the mean.
  constexpr int kRuns = 10;
  double worst = 0;
  for (const View& view : views) {
    double fastest = 1e9, slowest = 0, total = 0;
    int cells = 0;
    for (int run = 0; run < kRuns; ++run) {
      const auto t0 = Clock::now();
      // The model lives to the end of the loop body, after the clock has been read, so freeing it
      // is not part of the time.
      const zo::LeaderPanelModel m = view.paint();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      fastest = std::min(fastest, ms);
      slowest = std::max(slowest, ms);
      total += ms;
      cells = m.CellCount();
    }
    const double mean = total / kRuns;
    // The goal is judged on each view's mean, not its slowest paint: nine paints of 25 ms and one
    // of 60 average 28.5 and pass.
    worst = std::max(worst, mean);
    std::printf("front_page_views_bench: %s view, %d players, %d results, %d cells: %.1f ms a paint (best %.1f, slowest %.1f; goal under 30 ms)\n",
                view.name, news.PlayerGrid.Rows() - 1, l.ScoresCount, cells, mean, fastest, slowest);
  }
  // One view with a mean of 30 ms or more is enough to make the program exit with 1.
  return worst < 30 ? 0 : 1;
}
