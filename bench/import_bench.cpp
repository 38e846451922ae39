// Times the import of a played season's games: a 30-team test league plays its generated
// 82-game schedule (1,230 games) on all cores, its box files are kept, and the league is put back
// as it was before the season; then every box, in the order the games were counted, is imported
// into it as the import does one game: both teams loaded, the update, the team saves, one league
// commit. Prints the games imported, the seconds and the games a second (goal: at least 500).
// Usage: import_bench [--games N] (import only the first N boxes).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "rosters/TeamLoad.h"
#include "season/GameImport.h"
#include "season/PostGameUpdate.h"
#include "season/ScheduleGenerator.h"
#include "season/SeasonRunner.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

Files ReadFiles(const fs::path& folder) {
  Files files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = zo::ReadWholeFile(e.path());
  return files;
}

void PutBack(const fs::path& folder, const Files& files) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) fs::remove(e.path());
  for (const auto& [name, bytes] : files) {
    std::FILE* out = std::fopen((folder / name).c_str(), "wb");
    if (!out) continue;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int limit = 0;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc) limit = std::max(1, std::atoi(argv[++i]));
  zo::test::SetUpTestDataRoot();

  zo::test::HeadlessGames games({.teams = 30, .college = false, .seasonYear = 2010});
  zo::Session& s = games.session();
  const fs::path folder = games.league().folder;
  s.settings.SettingsRecord.ViewComputerGames = 0;
  zo::SeededRandom scheduleRandom(2024);
  const zo::GeneratedSchedule made = zo::GenerateSchedule(s.league, zo::NewLeagueScheduleSettings(), scheduleRandom);
  if (!made.Refusal.empty()) {
    std::printf("no schedule: %s\n", made.Refusal.c_str());
    return 1;
  }
  zo::UnloadSortedSchedule(s.league);
  zo::LoadSchedule(s.league, scheduleRandom);
  const Files before = ReadFiles(folder);
  zo::SelectForPlayCommand(s.league, zo::PlayCommand::All, 9, 1);
  zo::SeasonRunOptions options;
  options.seed = 1;
  options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  options.update.commit.sync = false;
  options.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
  zo::SeasonRunner runner(s, options, nullptr);
  const zo::SeasonRunResult played = runner.Run();
  if (played.end != zo::RunEnd::AllPlayed) {
    std::printf("the season was not played: %s %s\n", played.title.c_str(), played.message.c_str());
    return 1;
  }

  // The boxes in the order their games were counted (the results record numbers).
  std::vector<std::pair<std::string, zo::GameBoxRecord>> boxes;
  for (int n = 1;; ++n) {
    const std::string name = "BOX" + std::to_string(n) + ".BOX";
    if (!fs::exists(folder / name)) break;
    const std::string bytes = zo::ReadWholeFile(folder / name);
    boxes.emplace_back(name, zo::DecodeGameBox(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
  if (limit > 0 && static_cast<int>(boxes.size()) > limit) boxes.resize(static_cast<std::size_t>(limit));
  PutBack(folder, before);

  // A fresh session on the league as it was before the season.
  zo::test::HeadlessGames target(games.league(), 0, 1);
  zo::Session& t = target.session();
  int imported = 0, refused = 0;
  std::size_t notes = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (auto& [name, box] : boxes) {
    for (int side = 1; side <= 2; ++side) {
      const int team = box.Teams[static_cast<std::size_t>(side - 1)];
      t.SideTeams[static_cast<std::size_t>(side)] = team;
      zo::LoadTeam(t, side, team);
    }
    t.game.BoxFileName = name;
    zo::LeagueCommit commit(t.league.LeagueFolder, zo::WithCaches({.sync = false}, t.league.Commits.get()));
    zo::PostGameWork work(commit);
    if (!zo::UpdateTeamAndPlayerData(t, box, work).empty() || !zo::AddImportedTeamSaves(t, box, work).empty()) {
      ++refused;
      continue;
    }
    commit.Commit();
    notes += work.notes.size();
    ++imported;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%d boxes imported (%d refused) in %.2f s, %.0f games/s (goal: at least 500), %zu notes\n", imported,
              refused, seconds, seconds > 0 ? imported / seconds : 0.0, notes);
  return refused == 0 ? 0 : 1;
}
