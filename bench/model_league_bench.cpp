// The model league over a full league: 720 original teams of 30 players and a new season of
// 32,000 players, most of them matched to their teams by name (goal under 2 s a model, from the
// first read to the new league being active; the original league has been opened before, as the
// active league has). Everything is made in a temporary data root and
// removed afterwards.
//
//   model_league_bench [players]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "league/ModelLeague.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

zo::PlayerRecord Named(const std::string& first, const std::string& last) {
  zo::PlayerRecord p;
  p.FirstName = first;
  p.LastName15 = last;
  p.LastName = last;
  p.LongNameFixMarker = zo::PlayerRecord::kLongNameFixDone;
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const int newPlayers = std::clamp(argc > 1 ? std::atoi(argv[1]) : 32000, 1, zo::kModelMaxPlayers);
  const fs::path root = fs::temp_directory_path() / ("model-league-bench-" + std::to_string(::getpid()));
  ::setenv("ZO_DATA_DIR", root.c_str(), 1);
  const fs::path original = root / "Original";
  const fs::path data = root / "Data";
  fs::create_directories(original);
  fs::create_directories(data);

  // The original league: every slot a team of 30 named players.
  std::vector<zo::TeamRecord> teams(720);
  std::vector<zo::PlayerRecord> players;
  for (int t = 1; t <= 720; ++t) {
    zo::TeamRecord& team = teams[static_cast<std::size_t>(t - 1)];
    team.InLeague = 1;
    team.City = "City " + std::to_string(t);
    team.SeasonYear = 2024;
    for (int k = 1; k <= 30; ++k) {
      zo::PlayerRecord p = Named("First" + std::to_string(t), "Last" + std::to_string(k));
      p.TeamNumber = static_cast<std::int16_t>(t);
      p.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
      players.push_back(p);
      team.Roster[static_cast<std::size_t>(k - 1)] = p.RecordNumber;
    }
  }
  zo::SaveRecords(original / "ZOTEAMS", zo::TeamRecord::kFileLength, teams);
  zo::SaveRecords(original / "ZOPLAYER", zo::PlayerRecord::kFileLength, players);
  // The new season: two in three of them come back (some with a full stop), the rest are new.
  std::vector<zo::PlayerRecord> season;
  for (int i = 0; i < newPlayers; ++i) {
    const int t = 1 + (i * 7) % 720, k = 1 + (i / 720) % 30;
    if (i % 3 == 2)
      season.push_back(Named("Rookie", std::to_string(i)));
    else
      season.push_back(Named("First" + std::to_string(t), "Last" + std::to_string(k) + (i % 5 == 0 ? "." : "")));
  }
  zo::SaveRecords(data / "ZOPLAYER", zo::PlayerRecord::kFileLength, season);

  // The original has been opened before, as the active league normally has: its one-time
  // repairs are written then, not by the model.
  {
    auto w = std::make_unique<zo::Session>();
    w->league.LeagueFolder = original.string() + "/";
    zo::LoadTeams(w->league);
    zo::LoadLeague(w->settings, w->league);
  }

  std::vector<double> times;
  int onTeams = 0;
  for (int run = 0; run < 3; ++run) {
    auto s = std::make_unique<zo::Session>();
    const fs::path target = root / ("Model " + std::to_string(run));
    const auto a = Clock::now();
    std::vector<Clock::time_point> steps;
    const zo::ModelLeagueResult r =
        zo::BuildModelLeague(*s, original.string() + "/", data.string() + "/", target.string(),
                             [&](int, int, const std::string&) {
                               steps.push_back(Clock::now());
                               return true;
                             });
    const auto b = Clock::now();
    steps.push_back(b);
    std::printf("  run %d, ms by step:", run + 1);
    for (std::size_t k = 0; k + 1 < steps.size(); ++k) std::printf(" %.0f", Ms(steps[k], steps[k + 1]));
    std::printf(" (the last: the move and the opening)\n");
    if (r.Outcome != zo::ModelLeagueOutcome::Built) {
      std::fprintf(stderr, "model failed: %s\n", r.Message.c_str());
      fs::remove_all(root);
      return 1;
    }
    onTeams = r.OnTeams;
    times.push_back(Ms(a, b));
  }
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  std::printf("model league, 720 teams, %d new players (%d on teams): %.0f / %.0f / %.0f ms, median %.0f ms "
              "(goal 2000 ms)\n",
              newPlayers, onTeams, times[0], times[1], times[2], sorted[1]);
  fs::remove_all(root);
  return 0;
}
