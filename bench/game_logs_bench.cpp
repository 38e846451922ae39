// The box searches' refresh: a league folder of N box files (1,230, a season of 30 teams,
// and 20,000) read for the player lines of every team and for the team lines, with the
// times printed. Goal for 20,000 boxes: a refresh under 3 s.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/GameBoxRecord.h"
#include "data/NumText.h"
#include "data/Scores.h"
#include "reports/GameLogs.h"
#include "session/Session.h"

namespace {

namespace fs = std::filesystem;

// Starts the league over, in the session and on disk, so the second size adds nothing to the
// first. Boxes and score records come from the game number alone, so each run times the same data.
void Fill(zo::Session& s, const fs::path& folder, int games) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  s.league.LeagueFolder = folder.string() + "/";
  // A placeholder stays at index 0, with the count at 0, before AppendScore adds the games.
  s.league.ScoresTable.assign(1, {});
  s.league.ScoresCount = 0;
  s.league.PlayerDatabase.resize(30 * 15 + 1);
  for (int id = 1; id <= 30 * 15; ++id) {
    s.league.PlayerDatabase[static_cast<std::size_t>(id)].ShortName = zo::FixedText("Player" + std::to_string(id), 15);
    // Fifteen ids in a row make a team: 1 to 15 are team 1, 16 to 30 team 2. The box slots below
    // rely on this.
    s.league.PlayerDatabase[static_cast<std::size_t>(id)].TeamNumber = static_cast<std::int16_t>((id - 1) / 15 + 1);
  }
  for (int t = 1; t <= 30; ++t) {
    s.league.TeamTable[static_cast<std::size_t>(t)].City = zo::FixedText("City " + std::to_string(t), 20);
    s.league.TeamTable[static_cast<std::size_t>(t)].Abbreviation = "C" + std::to_string(t % 10) + "X";
  }
  for (int k = 1; k <= games; ++k) {
    // Keeps a team from meeting itself: game 5 gives 6 for both sides, so the home team becomes
    // the next one, 7.
    const int visitor = k % 30 + 1, home = (k * 7) % 30 + 1 == visitor ? visitor % 30 + 1 : (k * 7) % 30 + 1;
    zo::GameBoxRecord box;
    box.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    for (int side = 0; side < 2; ++side)
      for (int slot = 0; slot < 12; ++slot) {
        const int team = side == 0 ? visitor : home;
        // Team 2, slot 0 is id 16, as in the player table. A box takes 12 of the 15 players, so a
        // team's last three appear in none.
        box.PlayerIds[side][slot] = static_cast<std::int16_t>((team - 1) * 15 + slot + 1);
        zo::StatLine& l = box.PlayerStats[side][slot];
        // Slots 0 to 9 get 20 to 29 minutes, the last two none.
        l.Minutes = static_cast<std::int16_t>(slot < 10 ? 20 + slot : 0);
        l.FieldGoalsMade = static_cast<std::int16_t>((k + slot) % 12);
        l.FieldGoalsAttempted = static_cast<std::int16_t>(l.FieldGoalsMade * 2 + 1);
        l.Rebounds = static_cast<std::int16_t>((k * slot) % 13);
      }
    const std::string name = "BOX" + std::to_string(k) + ".BOX";
    const std::vector<std::uint8_t> bytes = zo::EncodeGameBox(box);
    // The temporary stream closes at the end of this statement, before the score record naming the
    // file is added.
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    zo::ScheduleGameRecord r;
    r.Teams = box.Teams;
    r.Month = static_cast<std::uint8_t>(k % 12 + 1);
    // Stops at 28, a valid day in any month.
    r.Day = static_cast<std::uint8_t>(k % 28 + 1);
    r.BoxFileName = name;
    zo::AppendScore(s.league, r);
  }
}

}  // namespace

int main() {
  auto s = std::make_unique<zo::Session>();
  const fs::path folder = fs::temp_directory_path() / "zo-game-logs-bench";
  for (int games : {1230, 20000}) {
    Fill(*s, folder, games);
    auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    const auto t0 = std::chrono::steady_clock::now();
    // The snapshot is taken, and released, inside the timed span, so its cost counts as part of
    // the refresh.
    const zo::GameLogTable players =
        zo::BuildPlayerGameLogs(zo::TakeGameLogSnapshot(*s, true), {}, zo::kGameLogDesignTwips);
    const auto t1 = std::chrono::steady_clock::now();
    const zo::GameLogTable teams = zo::BuildTeamGameLogs(zo::TakeGameLogSnapshot(*s, false), {}, zo::kGameLogDesignTwips);
    const auto t2 = std::chrono::steady_clock::now();
    std::printf("%6d boxes: player lines %7d in %8.1f ms, team lines %6d in %8.1f ms (goal for 20,000: under 3000 ms)\n",
                games, players.Lines(), ms(t0, t1), teams.Lines(), ms(t1, t2));
  }
  fs::remove_all(folder);
  return 0;
}
