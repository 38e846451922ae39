// Kill test of league saves: a child process saves, the parent kills it (SIGKILL) at a random
// moment of the save, then opens the league as the program does (finishing or dropping the
// journal, removing stray temporary files) and checks that the league folder holds exactly the
// files before the save or exactly the files after it, never a mix.
//
//   build/bench/league_kill_bench [rounds] [--sync]
//
// Three saves are tried, `rounds` times each (default 300): one team saved (its game plan, its
// players, its team record and their daily records), a commit of a whole game's writes (both
// teams, a ticker append, the results file anew, a new box file) and a computer general
// manager's draft pick (the player, his team and its plan, the draft register), made in a test
// league with free agents. --sync flushes to the disk as
// the program does (slower, and the kill points then fall mostly on the flushes). Prints how
// many leagues came out old, new and torn; the exit status is 1 when any was torn.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "session/Session.h"
#include "data/DraftLog.h"
#include "data/EraTable.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "league/DraftEligibility.h"
#include "league/DraftOrder.h"
#include "league/DraftSession.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "support/TestLeague.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// The league's files: not the commit's finished journal nor the old files its whole-file
// replacements keep under temporary names for the next commit (opening a league removes those).
Files Snapshot(const fs::path& folder) {
  Files out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file() || !zo::HoldsLeagueData(e.path())) continue;
    out[fs::relative(e.path(), folder).string()] = zo::ReadWholeFile(e.path());
  }
  return out;
}

void Restore(const fs::path& folder, const Files& files) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : files) {
    fs::create_directories((folder / name).parent_path());
    std::FILE* f = std::fopen((folder / name).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

// A small league: four teams of fifteen players with their game plans and daily records.
void WriteLeague(zo::League& league) {
  league.PlayerDatabase.resize(1);
  int record = 0;
  for (int t : {1, 2, 13, 14}) {
    auto& team = league.TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.City = "City " + std::to_string(t);
    team.Nickname = "Team " + std::to_string(t);
    team.SeasonYear = 2010;
    team.TeamType = "P";
    for (int k = 0; k < 15; ++k) {
      zo::PlayerRecord p;
      p.FirstName = "First" + std::to_string(record);
      p.LastName = "Player " + std::to_string(++record);
      p.RecordNumber = static_cast<std::int16_t>(record);
      p.TeamNumber = static_cast<std::int16_t>(t);
      p.Stats[0].Games = 70;
      p.Stats[0].Minutes = 1500;
      league.PlayerDatabase.push_back(p);
      team.Roster[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(record);
    }
  }
  league.PlayerCount = record;
  zo::SaveTeams(league);
  zo::SaveGamePlans(league);
  zo::SavePlayerDatabase(league);
  for (int r = 1; r <= record; ++r) zo::WriteDailyRecord(league, r, zo::DailyRecord{});
  zo::SaveWholeFile(fs::path(league.LeagueFolder) / "SCORES", std::string(4000, 'S'));
  zo::SaveWholeFile(fs::path(league.LeagueFolder) / "ZoTicker", std::string(500, 'T'));
}

// Changes a loaded team the way a game does: statistics of every player, daily records, the
// game plan, the team record.
void Play(zo::Session& s, int side, int team, int bump) {
  zo::RosterBlock& block = s.Rosters[static_cast<std::size_t>(side)];
  for (int k = 1; k <= 30; ++k) {
    if (block[k].TeamNumber != team) continue;
    block[k].Stats[1].Games = static_cast<std::int16_t>(block[k].Stats[1].Games + 1);
    block[k].Stats[1].FieldGoalsMade = static_cast<std::int16_t>(block[k].Stats[1].FieldGoalsMade + bump + k);
    block[k].Stats[1].Minutes = static_cast<std::int16_t>(block[k].Stats[1].Minutes + 20);
    block.DailyRecords[static_cast<std::size_t>(k)].InactiveDates[10] = static_cast<std::int16_t>(bump + k);
  }
  s.league.GamePlans[static_cast<std::size_t>(team)].FontName = "Font " + std::to_string(bump);
  s.league.TeamTable[static_cast<std::size_t>(team)].Wins += 1;
}

// A test league of four teams with 40 free agents after them, every team's general manager a
// computer, all eligible, a round-by-round draft of three rounds: open in `s`, ready to pick.
void ReadyDraft(zo::Session& s, const zo::test::TestLeague& league) {
  (void)zo::LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
  zo::test::OpenTestLeague(s, league);
  const fs::path file = zo::ResolveInFolder(league.folder, "ZOPLAYER");
  std::vector<zo::PlayerRecord> players = zo::ReadRecords<zo::PlayerRecord>(file, zo::PlayerRecord::kFileLength, 0.5);
  const zo::PlayerRecord model = players.front();
  for (int k = 0; k < 40; ++k) {
    zo::PlayerRecord p = model;
    p.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
    p.TeamNumber = 999;
    p.LastName = "Agent" + std::to_string(k);
    p.Age = static_cast<std::uint8_t>(20 + k % 12);
    p.Stats[0].Minutes = static_cast<std::int16_t>(600 + 97 * k);
    p.Stats[1] = zo::StatLine{};
    p.PrimaryPosition = static_cast<std::uint8_t>(1 + k % 5);
    players.push_back(p);
  }
  zo::SaveRecords(file, zo::PlayerRecord::kFileLength, players);
  zo::LoadTeams(s.league, [](const std::string&) {});
  zo::RulesRecord& r = s.league.RulesRecord;
  r.DraftMinYear = 0, r.DraftMaxYear = 9999, r.DraftMinAge = 0, r.DraftMaxAge = 99;
  r.DraftMinGames = 0, r.DraftMaxGames = 999, r.DraftMinMinutes = 0, r.DraftMaxMinutes = 9999;
  zo::SaveRules(s.league);
  zo::LoadDraftLog(s.league);
  s.league.DraftSettings.DraftOption = 2;
  s.league.DraftSettings.Rounds = 3;
  s.league.DraftSettings.DraftStyle = 2;
  for (std::size_t k = 0; k < league.teams.size(); ++k)
    zo::EnterDraftTeam(s.league, 1, static_cast<int>(k) + 1, league.teams[k], 4, true);
  zo::SaveDraftLog(s.league);
  for (int t : league.teams) zo::SetGeneralManager(s.league, t, 1);
}

// Stops a draft's loop after its first computer pick.
struct OnePick : zo::DraftObserver {
  int made = 0;
  void PickMade(const zo::DraftClock&, int, bool) override { ++made; }
  bool StopRequested() override { return made >= 1; }
};

struct Tally {
  int old = 0, fresh = 0, torn = 0;
};

// Runs `save` in a child killed after a random wait; then opens the league and sorts it.
Tally KillRounds(const char* what, int rounds, const fs::path& folder, const Files& before, const Files& after,
                 const std::function<void()>& save, std::mt19937_64& rng) {
  // How long one save takes, to spread the kills over it.
  double micros = 0;
  for (int i = 0; i < 5; ++i) {
    Restore(folder, before);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      save();
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    micros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    if (Snapshot(folder) != after) {
      std::fprintf(stderr, "%s: a save that ran to its end did not give the new files\n", what);
      std::exit(2);
    }
  }
  micros /= 5;

  Tally tally;
  std::uniform_real_distribution<double> wait(0, micros * 1.2);
  for (int round = 0; round < rounds; ++round) {
    Restore(folder, before);
    int ready[2];
    if (pipe(ready) != 0) std::exit(2);
    pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      char go = 1;
      (void)!write(ready[1], &go, 1);
      save();
      _exit(0);
    }
    close(ready[1]);
    char go = 0;
    (void)!read(ready[0], &go, 1);
    close(ready[0]);
    const auto delay = std::chrono::duration<double, std::micro>(wait(rng));
    const auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until) {
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    // Opening the league.
    try {
      zo::PrepareLeagueFolder(folder);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s round %d: the open failed: %s\n", what, round, e.what());
    }
    const Files now = Snapshot(folder);
    if (now == before) {
      ++tally.old;
    } else if (now == after) {
      ++tally.fresh;
    } else {
      ++tally.torn;
      for (const auto& [name, bytes] : now) {
        const bool wasOld = before.count(name) && before.at(name) == bytes;
        const bool isNew = after.count(name) && after.at(name) == bytes;
        if (!wasOld || !isNew) std::fprintf(stderr, "  %s round %d: %s %s\n", what, round, name.c_str(),
                                            wasOld ? "old" : isNew ? "new" : "neither old nor new");
      }
    }
  }
  std::printf("%-10s %4d kills over %.0f us saves: %d old, %d new, %d torn\n", what, rounds, micros, tally.old,
              tally.fresh, tally.torn);
  return tally;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 300;
  bool sync = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sync") == 0) sync = true;
    else rounds = std::max(1, std::atoi(argv[i]));
  }
  const fs::path base = fs::temp_directory_path() / ("zo-kill-" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  ::setenv("ZO_DATA_DIR", (base / "data").c_str(), 1);
  ::setenv("ZO_NO_FSYNC", sync ? "0" : "1", 1);
  const fs::path folder = base / "league";
  fs::create_directories(folder);

  auto session = std::make_unique<zo::Session>();
  zo::League& league = session->league;
  league.LeagueFolder = folder.string() + "/";
  WriteLeague(league);
  zo::LoadTeams(league);  // its one-time repairs are part of the old league
  const Files before = Snapshot(folder);

  session->SideTeams = {0, 1, 13, 0};
  zo::LoadTeam(*session, 1, 1);
  zo::LoadTeam(*session, 2, 13);
  Play(*session, 1, 1, 3);
  Play(*session, 2, 13, 5);

  // Every save runs in a child process, on the child's own copy of the prepared session, so
  // each starts alike.
  auto teamSave = [&] { (void)zo::SaveTeam(*session, 1, 1); };
  auto gameCommit = [&] {
    zo::LeagueCommit commit(folder);
    (void)zo::AddTeamSave(*session, 1, 1, commit);
    (void)zo::AddTeamSave(*session, 2, 13, commit);
    const std::string tick(50, 'n');
    commit.Append("ZoTicker", reinterpret_cast<const std::uint8_t*>(tick.data()), tick.size());
    commit.ReplaceFile("SCORES", std::string(4200, 'R'));
    commit.ReplaceFile("Boxes/Game 1.box", std::string(3000, 'B'));
    commit.Commit();
  };

  // The draft's league, its one-time repairs and the draft's set-up part of the old league.
  const zo::test::TestLeague draftLeague = zo::test::BuildTestLeague({.teams = 4, .playersPerTeam = 12});
  auto drafting = std::make_unique<zo::Session>();
  ReadyDraft(*drafting, draftLeague);
  auto draftPick = [&] {
    zo::DraftSession draft(*drafting, {}, 4242);
    draft.Activate();
    OnePick one;
    (void)draft.Continue(&one);
  };

  std::mt19937_64 rng(12345);
  int torn = 0;
  const struct {
    const char* what;
    fs::path folder;
    std::function<void()> save;
  } saves[] = {{"team save", folder, teamSave}, {"game commit", folder, gameCommit}, {"draft pick", draftLeague.folder, draftPick}};
  for (const auto& [what, where, save] : saves) {
    const Files old = Snapshot(where);
    if (pid_t pid = fork(); pid == 0) {
      save();
      _exit(0);
    } else {
      int status = 0;
      waitpid(pid, &status, 0);
    }
    const Files after = Snapshot(where);
    if (after == old) {
      std::fprintf(stderr, "%s: the save changed nothing\n", what);
      return 2;
    }
    torn += KillRounds(what, rounds, where, old, after, save, rng).torn;
  }
  fs::remove_all(base);
  return torn == 0 ? 0 : 1;
}
