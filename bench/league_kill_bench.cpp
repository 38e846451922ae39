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
// league with free agents. Then the roll of the starter league to its next season is killed
// (rounds / 10 times, at least 20) at a random moment of its last phase: the season emptied, the
// new season moved into place, the old league's season number written, the new league opened;
// the next start-up
// (LoadProgram) must leave the old league as it was and no new season, or both leagues as a roll
// run through leaves them. --sync flushes to the disk as the program does (slower, and the kill
// points then fall mostly on the flushes). Prints how many leagues came out old, new and torn
// (for the roll, where its kills fell too, and how many left a spare copy ".tmp~" of a
// whole-file save, which the start-up must take); the exit status is 1 when any was torn or a
// spare outlived the start-up.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>

#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/DataFolders.h"
#include "data/DraftLog.h"
#include "data/EraTable.h"
#include "data/FictionNames.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "league/DraftEligibility.h"
#include "league/DraftOrder.h"
#include "league/DraftSession.h"
#include "league/LegacyRoll.h"
#include "league/NewLeague.h"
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

// The files under a folder by their relative names, for the roll: every file, the finished
// journal and the old files kept under temporary names aside (the league's own ones).
Files Tree(const fs::path& folder) {
  Files out;
  std::error_code ec;
  if (!fs::exists(folder, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && zo::HoldsLeagueData(e.path())) out[fs::relative(e.path(), folder).string()] = zo::ReadWholeFile(e.path());
  return out;
}

// The spare copies of whole-file saves (".tmp~") under a folder.
int Spares(const fs::path& folder) {
  int n = 0;
  std::error_code ec;
  if (!fs::exists(folder, ec)) return 0;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && e.path().filename().string().ends_with(zo::kTemporarySuffix)) ++n;
  return n;
}

void PutBack(const fs::path& folder, const Files& files) {
  fs::remove_all(folder);
  if (!files.empty()) Restore(folder, files);
}

// Where a kill fell in the roll's last phase, as the folders show it before the next start-up.
enum class RollStop { BeforeTheMove, BeforeTheOldLeaguesWrite, AfterIt };

// The starter league rolled to its next season in a child killed at a random moment of the
// roll's last phase (from its last step in the working folder, the emptied season, through the
// move of the new season into place and the old league's write to the roll's end),
// then the program started again: the old league must be as it was with no new season, or both
// as a roll run through leaves them.
int RollKillRounds(int rounds, std::mt19937_64& rng) {
  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  zo::LoadProgram(s);
  if (zo::CreateStarterLeague(s).Outcome != zo::NewLeagueOutcome::Created) {
    std::fprintf(stderr, "roll: the starter league could not be made\n");
    return 1;
  }
  zo::LoadProgram(s);  // the league's own repairs belong to the old league
  zo::LoadFictionNameLists(s.fictionNames);
  (void)zo::LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
  s.random = std::make_unique<zo::SeededRandom>(17);
  const fs::path old = fs::path(s.league.LeagueFolder).parent_path();
  const fs::path next = old.parent_path() / (old.filename().string() + "-002");
  const fs::path staging = old.parent_path() / ("." + next.filename().string() + ".roll~");
  const fs::path settings = zo::ProgramFolder();
  const fs::path recent = zo::RecentLeaguesFile();
  const Files oldBefore = Tree(old), settingsBefore = Tree(settings);
  const std::string recentBefore = zo::ReadWholeFile(recent);
  const auto startAgain = [&] {
    PutBack(old, oldBefore);
    fs::remove_all(next);
    fs::remove_all(staging);
    PutBack(settings, settingsBefore);
    zo::SaveWholeFile(recent, recentBefore);
  };
  // Where the kills are timed from, in turn: the start of the last step in the working folder
  // (the emptied season), from which most fall before the move, or of the move, from which they
  // fall on the move, the old league's write and the new league's opening. Steps before the last.
  constexpr int kTimedFrom[2] = {1, 0};
  // Runs the roll in a child; `ready` gets a byte when the step `back` steps before the last begins.
  const auto roll = [&](int ready, int back) {
    zo::LegacyRollOptions options;
    options.Season.Rookies = zo::RookieSource::Fictional;
    options.Season.DraftRounds = 2;
    const zo::LegacyRollResult r = zo::RollLeague(s, options, [&](int step, int steps, const std::string&) {
      if (step == steps - back) {
        const char go = 1;
        (void)!write(ready, &go, 1);
      }
      return true;
    });
    _exit(r.Outcome == zo::LegacyRollOutcome::Rolled ? 0 : 3);
  };
  // The next start-up, then the two leagues.
  const auto started = [&] {
    auto again = std::make_unique<zo::Session>();
    zo::LoadProgram(*again);
    return std::make_pair(Tree(old), Tree(next));
  };
  // A child that rolls the league afresh, returned once it has reached the step `back` steps
  // before the last.
  const auto startRoll = [&](int back) {
    startAgain();
    int ready[2];
    if (pipe(ready) != 0) std::exit(2);
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      roll(ready[1], back);
    }
    close(ready[1]);
    char go = 0;
    (void)!read(ready[0], &go, 1);
    close(ready[0]);
    return pid;
  };
  // A child run to its end, timed from the step `back` steps before the last on.
  const auto runThrough = [&](int back, double& lastPhaseMicros) {
    const pid_t pid = startRoll(back);
    const auto t0 = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(pid, &status, 0);
    lastPhaseMicros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  double micros[2] = {0, 0};
  for (int from : {0, 1})
    for (int i = 0; i < 3; ++i)
      if (!runThrough(kTimedFrom[from], micros[from])) {
        std::fprintf(stderr, "roll: a roll that ran to its end did not roll\n");
        return 1;
      }
  for (double& m : micros) m /= 3;
  const auto [oldAfter, nextAfter] = started();
  if (oldAfter == oldBefore || nextAfter.empty()) {
    std::fprintf(stderr, "roll: the roll changed nothing\n");
    return 1;
  }

  int kept = 0, rolled = 0, torn = 0;
  int sparesLeft = 0, sparesKept = 0;  // kills that left a ".tmp~"; start-ups that kept one
  int stops[3] = {0, 0, 0};
  // Spread evenly over the logarithm of the wait (the move and the old league's write take a
  // fraction of a millisecond before the new league's opening when nothing is flushed), or over
  // the wait itself (the flushes are most of the phase): one round in three each way from the
  // move, the third from the emptying of the season.
  const auto wait = [&](int from, bool evenly) {
    const double most = micros[from] * 1.2;
    if (evenly) return std::uniform_real_distribution<double>(0, most)(rng);
    return std::exp(std::uniform_real_distribution<double>(0, std::log(most))(rng));
  };
  for (int round = 0; round < rounds; ++round) {
    const int from = round % 3 == 0 ? 0 : 1;
    const pid_t pid = startRoll(kTimedFrom[from]);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::micro>(wait(from, round % 3 == 2));
    while (std::chrono::steady_clock::now() < until) {
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    const bool moved = fs::exists(next);
    const bool written = Tree(old).at("ZORULES") == oldAfter.at("ZORULES");
    ++stops[!moved ? 0 : !written ? 1 : 2];
    const int sparesBefore = Spares(old) + Spares(next);
    if (sparesBefore > 0) ++sparesLeft;
    const auto [oldNow, nextNow] = started();
    if (const int spares = Spares(old) + Spares(next); spares > 0) {
      ++sparesKept;
      std::fprintf(stderr, "  roll round %d: %d spare copies (.tmp~) outlived the start-up\n", round, spares);
    }
    if (fs::exists(staging)) {
      ++torn;
      std::fprintf(stderr, "  roll round %d: its working folder outlived the start-up\n", round);
    } else if (nextNow.empty() && oldNow == oldBefore) {
      ++kept;
    } else if (oldNow == oldAfter && nextNow == nextAfter) {
      ++rolled;
    } else {
      ++torn;
      for (const auto& [which, now, before, after] :
           {std::tuple{"old", &oldNow, &oldBefore, &oldAfter}, std::tuple{"new", &nextNow, static_cast<const Files*>(nullptr), &nextAfter}})
        for (const auto& [name, bytes] : *now) {
          const bool wasOld = before && before->count(name) && before->at(name) == bytes;
          const bool isNew = after->count(name) && after->at(name) == bytes;
          if (!wasOld && !isNew) std::fprintf(stderr, "  roll round %d: %s league's %s neither old nor new\n", round, which, name.c_str());
        }
    }
  }
  std::printf("%-10s %4d kills over %.0f us of its last phase (%.0f us of it from the move on; %d before the move, %d "
              "between the move and the old league's write, %d after it): %d old, %d rolled, %d torn\n",
              "roll", rounds, micros[0], micros[1], stops[0], stops[1], stops[2], kept, rolled, torn);
  std::printf("%-10s %4d kills left a spare copy (.tmp~) in a league; %d outlived the next start-up\n", "roll",
              sparesLeft, sparesKept);
  return torn + sparesKept;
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
  torn += RollKillRounds(std::max(20, rounds / 10), rng);
  fs::remove_all(base);
  return torn == 0 ? 0 : 1;
}
