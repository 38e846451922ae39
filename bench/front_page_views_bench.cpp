// Front page leader views: the Snapshot and Scoring views worked out for a paint on the league
// of 720 teams and 50,000 players the leader-board benchmarks use, the player table built as
// the front page's rebuild builds it. The goal: under 30 ms a view.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "LeaderBenchLeague.h"
#include "app/LeaderPanel.h"
#include "data/Settings.h"
#include "session/FrontPageState.h"
#include "teams/PlayerLookup.h"

int main() {
  auto league = std::make_unique<zo::League>();
  leader_bench::FillLeague(*league);
  league->PlayerFileRecords = league->PlayerCount;
  zo::FrontPageState news;
  news.RowCounter = zo::kLeagueTeamSlots;
  news.NewsStatLine = zo::LeaderPanelStatLine(*league);
  zo::CreateDataBaseGrid(*league, news);
  const zo::Settings settings;

  using Clock = std::chrono::steady_clock;
  constexpr int kRuns = 10;
  double worst = 0;
  for (int view = 0; view < 2; ++view) {
    double best = 1e9, total = 0;
    int cells = 0;
    for (int run = 0; run < kRuns; ++run) {
      const auto t0 = Clock::now();
      const zo::LeaderPanelModel m = view == 0 ? zo::DisplayOpeningSnapshot(news, *league, settings, {})
                                               : zo::DisplayOpeningScoring(news, *league, settings, {});
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      best = std::min(best, ms);
      total += ms;
      cells = m.CellCount();
    }
    const double mean = total / kRuns;
    worst = std::max(worst, mean);
    std::printf("front_page_views_bench: %s view, %d table rows, %d cells: %.1f ms a paint (best %.1f; goal under 30 ms)\n",
                view == 0 ? "Snapshot" : "Scoring", news.PlayerGrid.Rows() - 1, cells, mean, best);
  }
  return worst < 30 ? 0 : 1;
}
