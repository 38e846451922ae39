// A season run's parts that play nothing: its states and their moves, the games' seeds, the
// league's fingerprint, the league a run opens and one instant game's set-up.
#include "season/SeasonRunner.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <latch>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <sys/stat.h>

#include "data/LeagueChoice.h"
#include "session/Session.h"
#include "data/Colleges.h"
#include "data/DataFolders.h"
#include "data/EraTable.h"
#include "data/FolderLock.h"
#include "data/Fnv1a.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/PhraseTable.h"
#include "data/ReadOverlay.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"
#include "rosters/TeamTableLoad.h"
#include "rosters/GameSides.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "rosters/TeamLoad.h"
#include "engine/Driver.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"
#include "season/SavedGame.h"
#include "data/Schedule.h"
#include "season/BoxScore.h"
#include "season/GameFilm.h"
#include "data/ReportFile.h"
#include "narration/FilmFrames.h"
#include "season/ScheduleGameLoad.h"

namespace zo {

namespace {

std::uint64_t Mix(std::uint64_t x) {  // splitmix64's finaliser
  x += 0x9E3779B97F4A7C15ull;
  // Each step can be undone (a shifted xor, an odd multiplier), so two different inputs never mix
  // to the same value.
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

const char* RunStateName(RunState state) {
  switch (state) {
    case RunState::Idle: return "Idle";
    case RunState::BetweenGames: return "Between games";
    case RunState::InstantGame: return "Instant game under way";
    case RunState::Held: return "Held";
    case RunState::HumanGame: return "Human or watched game";
    case RunState::Halted: return "Halted";
    case RunState::Over: return "Over";
  }
  // Reached by a value outside the enumeration; the switch has no default.
  return "";
}

// The state an event leads to, or nullopt where the event does not apply in that state.
// `SeasonRunner::Move` then leaves the state as it was: a Pause during InstantGame changes
// nothing, and the same Pause at BetweenGames gives Halted.
std::optional<RunState> RunTransition(RunState from, RunEvent event) {
  using S = RunState;
  using E = RunEvent;
  switch (event) {
    case E::Start:
      // A play command starts a run from rest, and goes on after a Finish or a halt.
      if (from == S::Idle || from == S::Halted || from == S::Over || from == S::BetweenGames) return S::BetweenGames;
      return std::nullopt;
    case E::GameStarted:
      return from == S::BetweenGames ? std::optional(S::InstantGame) : std::nullopt;
    case E::HumanGameStarted:
      return from == S::BetweenGames ? std::optional(S::HumanGame) : std::nullopt;
    case E::GameEnded:
      if (from == S::InstantGame) return S::BetweenGames;
      if (from == S::HumanGame) return S::Over;  // a human or watched game ends the run
      return std::nullopt;
    // Held is entered from an instant game alone and has three ways out: Release back to that
    // game, Join to play it on as a human game, and Exit, which ends the run.
    case E::Hold:
      return from == S::InstantGame ? std::optional(S::Held) : std::nullopt;
    case E::Release:
      return from == S::Held ? std::optional(S::InstantGame) : std::nullopt;
    case E::Join:
      return from == S::Held ? std::optional(S::HumanGame) : std::nullopt;
    case E::Pause:
    case E::TbdStop:
      return from == S::BetweenGames ? std::optional(S::Halted) : std::nullopt;
    // Unlike Pause, these also end a run that is at rest or halted.
    case E::Cancel:
    case E::NothingLeft:
      return from == S::BetweenGames || from == S::Idle || from == S::Halted ? std::optional(S::Over) : std::nullopt;
    case E::Exit:
      return from == S::Held ? std::optional(S::Over) : std::nullopt;
  }
  return std::nullopt;
}

// The seed comes from the run's seed and the game's own schedule entry, not from the thread or the
// order of play, so a game gets the same seed whichever worker takes it. Each field goes in after
// the hash so far is mixed, which keeps equal bits of two fields from cancelling out. `purpose`
// gives one game several separate seeds; `Worker::Play` uses 0.
std::uint64_t GameSeed(std::uint64_t runSeed, int index, const ScheduleGameRecord& e, int purpose) {
  std::uint64_t h = Mix(runSeed);
  h = Mix(h ^ static_cast<std::uint64_t>(index));
  // The shift binds before the or: month 9, day 14 gives 9 * 256 + 14 = 2318.
  h = Mix(h ^ (static_cast<std::uint64_t>(e.Month) << 8 | e.Day));
  // The 16-bit cast keeps a negative team number from filling the upper bits: -1 goes in as
  // 0xFFFF. The order of the teams counts, so 3 against 5 (196613) differs from 5 against 3
  // (327683).
  h = Mix(h ^ (static_cast<std::uint64_t>(static_cast<std::uint16_t>(e.Teams[0])) << 16 |
               static_cast<std::uint16_t>(e.Teams[1])));
  return Mix(h ^ static_cast<std::uint64_t>(purpose));
}

std::uint64_t LeagueFingerprint(const std::string& folder) {
  // Sorted by name, as a directory is listed in no fixed order and the hash depends on the order.
  std::map<std::string, std::filesystem::path> files;
  std::error_code ec;
  // A folder that cannot be opened gives no entries, and the result is then the bare hash seed.
  for (const auto& item : std::filesystem::directory_iterator(folder, ec))
    if (item.is_regular_file(ec) && HoldsLeagueData(item.path())) files.emplace(item.path().filename().string(), item.path());
  std::uint64_t h = kHashSeed;
  for (const auto& [name, path] : files) {
    h = Fnv1a(h, name);
    // The zero byte, which no file name can hold, parts name from contents: without it a file "ab"
    // holding "c" would hash like a file "a" holding "bc". Its length is given because a plain
    // literal would end at the zero.
    h = Fnv1a(h, std::string_view("\0", 1));
    h = Fnv1a(h, ReadWholeFile(path));
  }
  return h;
}

std::string LeagueInUseMessage(const std::string& folder) {
  return "Another run is playing the games of the league in " + folder + ".";
}

// Returns an empty string once the league is open, or the reason it is not. Problems that do not
// stop the opening go to `notes`; damage goes to `tellDamage` instead when one is given. After a
// failure the session may be partly filled, and `notes` keeps what was gathered.
std::string OpenSeasonLeague(Session& s, const std::string& folder, std::vector<std::string>& notes,
                             const std::function<void(const std::string&)>& tellDamage) {
  if (std::string problem = CheckDataFolder(); !problem.empty()) return problem;
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(folder, ec);
  if (ec) return folder + " holds no league.";
  std::string text = path.lexically_normal().string();
  // The folder is kept absolute and ending in one slash, so "x/../lg" under "/home" becomes
  // "/home/lg/".
  if (text.empty() || text.back() != '/') text += '/';
  if (!FolderHoldsLeague(path)) {
    // An emptied team file beside the league's players is damage, not a folder without a league.
    if (std::string damaged = EmptiedTeamFileMessage(text); !damaged.empty()) return damaged + "\nNo game was played.";
    return folder + " holds no league.";
  }
  try {
    PrepareDefaultNarrationFile();
    CreateDataFolders(s.settings);
    // The preferences only: the league at the top of the recent list is not this run's, and
    // is neither read nor written.
    for (std::string& note : LoadSetup(s, SetupLeague::None)) notes.push_back(std::move(note));
    // Comes after the preferences are loaded, since the edition year is read from them. A failure
    // here is a note, not an end.
    if (std::string problem = LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
        !problem.empty())
      notes.push_back(problem);
    if (std::string problem = PrepareLeagueFolder(text); !problem.empty()) notes.push_back(problem);
    // Set before `LoadLeague`, which is handed no path of its own.
    s.league.LeagueFolder = text;
    const LeagueLoadResult loaded = LoadLeague(s.settings, s.league);
    // A message alone does not mean failure: `loaded` decides, and a league that loaded with a
    // message goes on below.
    if (!loaded.loaded) return loaded.message.empty() ? folder + " could not be loaded." : loaded.message;
    if (!loaded.message.empty()) {
      if (tellDamage) tellDamage(loaded.message);
      else notes.push_back(loaded.message);
    }
    LoadTeams(s.league, [&](const std::string& damage) {
      if (tellDamage) tellDamage(damage);
      else notes.push_back(damage);
    });
    LoadPlayByPlayPhrases(s.settings, s.league);
    LoadCollegeList(s.colleges);
    for (std::string& note : LoadSchedule(s.league, s.rng())) notes.push_back(std::move(note));
    // A run stopped without its Pause (killed) leaves its games selected: they are dropped, as
    // the window does when it opens, so a run plays only what it selects itself.
    if (const int dropped = DropSelections(s.league); dropped > 0)
      notes.push_back(std::to_string(dropped) + (dropped == 1 ? " game was" : " games were") +
                      " still selected from a run that was stopped; the selection was dropped.");
  } catch (const std::exception& e) {
    return std::string("The league could not be opened: ") + e.what();
  }
  return {};
}

// Sets up a game without starting it. `Worker::Play` first restores the starting game state,
// reseeds the random stream and clears the plans of the game before; afterwards it checks that
// both sides can play and calls `StartGame`. An exception from here is caught there and kept as
// that game's error.
void LoadInstantGame(Session& s, int index) {
  LoadScheduleGame(s, index, "C");
  s.game.QuickPlayMode = 1;
  InitializeGame(s);
}

}  // namespace zo
