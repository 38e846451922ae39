// Times the making of a draft league from a full source league: 720 teams of 30 players and a
// player file of 50,000 records (one in five a partial record of a rostered player's name),
// teams and players both imported (goal: under 2 s from the checks to the new league being
// active). The source is built under a temporary data root at run time and removed afterwards.
// Prints the whole creation and each of its steps.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/EraTable.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "league/LeagueFolders.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

int main() {
  namespace fs = std::filesystem;
  using Clock = std::chrono::steady_clock;
  zo::test::SetUpTestDataRoot();
  int status = 0;
  {
    const zo::test::TestLeague league =
        zo::test::BuildTestLeague({.teams = 720, .playersPerTeam = 30, .seed = 9, .pairSchedule = false});
    const fs::path source = fs::path(zo::SeasonsFolder()) / "Source";
    fs::create_directories(source.parent_path());
    fs::copy(league.folder, source, fs::copy_options::recursive);
    const auto file = zo::ResolveInFolder(source, "ZOPLAYER");
    std::vector<zo::PlayerRecord> players = zo::ReadRecords<zo::PlayerRecord>(file, zo::PlayerRecord::kFileLength, 0.5);
    const std::size_t rostered = players.size();
    for (int k = static_cast<int>(rostered) + 1; k <= 50000; ++k) {
      zo::PlayerRecord p = players[static_cast<std::size_t>(k * 7) % rostered];
      p.TeamNumber = 999;
      if (k % 5 != 0) p.LastName = "Agent" + std::to_string(k);
      else p.Stats[0].Minutes = 0;  // a partial record of a rostered player's name
      players.push_back(std::move(p));
    }
    zo::SaveRecords(file, zo::PlayerRecord::kFileLength, players);
    players.clear();

    auto session = std::make_unique<zo::Session>();
    zo::Session& s = *session;
    const std::string problem = zo::LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
    if (!problem.empty()) std::printf("era tables: %s\n", problem.c_str());
    zo::DraftLeagueChoices choices;
    choices.FolderText = "Draft";
    choices.Teams = zo::DraftTeams::Import;
    choices.TeamSource = "Source";
    choices.ImportPlayers = true;
    choices.PlayerSource = "Source";
    std::vector<std::pair<std::string, Clock::time_point>> steps;
    const auto t0 = Clock::now();
    const zo::FolderCommandResult r = zo::CreateDraftLeague(s, choices, [&](int, int, const std::string& caption) {
      steps.emplace_back(caption, Clock::now());
      return true;
    });
    const auto t1 = Clock::now();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const auto end = i + 1 < steps.size() ? steps[i + 1].second : t1;
      std::printf("  %-32s %7.3f s\n", steps[i].first.c_str(), std::chrono::duration<double>(end - steps[i].second).count());
    }
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    std::printf("draft league from 720 teams and 50,000 players: %.3f s (goal under 2 s) %s\n", seconds,
                r.Done() ? "" : r.Message.c_str());
    if (!r.Done()) status = 1;
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
