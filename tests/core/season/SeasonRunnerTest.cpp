// The scheduled-games run without a window: its states, a seeded run over a small league on
// one and several threads, and the ways a run stops.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "data/ReadOverlay.h"
#include "data/RecordFile.h"
#include "data/Top40Performances.h"
#include "engine/Driver.h"
#include "season/PostGameUpdate.h"
#include "data/Schedule.h"
#include "season/ScheduleGameLoad.h"
#include "season/SavedGame.h"
#include "season/SeasonRunner.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ScheduleTestKit.h"
#include "../data/LeagueFileTestUtil.h"

namespace zo {
namespace {

TEST(SeasonRunState, Transitions) {
  using S = RunState;
  using E = RunEvent;
  struct Case {
    S from;
    E event;
    std::optional<S> to;
  };
  const std::vector<Case> cases = {
      {S::Idle, E::Start, S::BetweenGames},        {S::Halted, E::Start, S::BetweenGames},
      {S::Over, E::Start, S::BetweenGames},        {S::InstantGame, E::Start, std::nullopt},
      {S::BetweenGames, E::GameStarted, S::InstantGame}, {S::Idle, E::GameStarted, std::nullopt},
      {S::InstantGame, E::GameEnded, S::BetweenGames},   {S::HumanGame, E::GameEnded, S::Over},
      {S::BetweenGames, E::HumanGameStarted, S::HumanGame},
      {S::InstantGame, E::Hold, S::Held},          {S::BetweenGames, E::Hold, std::nullopt},
      {S::Held, E::Release, S::InstantGame},       {S::Held, E::Join, S::HumanGame},
      {S::Held, E::Exit, S::Over},                 {S::InstantGame, E::Exit, std::nullopt},
      {S::BetweenGames, E::Pause, S::Halted},      {S::InstantGame, E::Pause, std::nullopt},
      {S::BetweenGames, E::TbdStop, S::Halted},    {S::BetweenGames, E::Cancel, S::Over},
      {S::Held, E::Cancel, std::nullopt},          {S::BetweenGames, E::NothingLeft, S::Over},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunTransition(c.from, c.event), c.to) << RunStateName(c.from) << " + event " << static_cast<int>(c.event);
}

// A league of eight teams with a schedule of several games a day, loaded into a session.
struct RunLeague {
  test::HeadlessGames games{test::TestLeagueOptions{.teams = 8}};
  Session& s = games.session();
  std::vector<int> t = games.league().teams;

  explicit RunLeague(const std::function<void(std::vector<ScheduleGameRecord>&)>& change = nullptr) {
    s.settings.SettingsRecord.ViewComputerGames = 0;
    LoadSchedule(s.league, s.rng());
    // Day 1: four games; day 2: two games and one team twice; day 3: one game.
    std::vector<ScheduleGameRecord> sked = {
        Game(11, 1, 0, 1), Game(11, 1, 2, 3), Game(11, 1, 4, 5), Game(11, 1, 6, 7),
        Game(11, 2, 1, 2), Game(11, 2, 3, 4), Game(11, 2, 2, 5), Game(11, 3, 7, 0)};
    if (change) change(sked);
    test::SetGames(s.league, sked);
    SaveSchedule(s.league, s.rng());
  }
  ScheduleGameRecord Game(int month, int day, int visitor, int home) {
    return test::SkedGame(month, day, t[static_cast<std::size_t>(visitor)], t[static_cast<std::size_t>(home)]);
  }
  SeasonRunOptions Options(std::uint64_t seed, int jobs) {
    SeasonRunOptions o;
    o.seed = seed;
    o.jobs = jobs;
    o.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
    return o;
  }
  std::string FileStatuses() {
    std::string out;
    for (const auto& g : test::FileGames(ScheduleFilePath(s.league))) out += StatusOf(g);
    return out;
  }
  std::uint64_t Fingerprint() { return LeagueFingerprint(s.league.LeagueFolder); }
};

SeasonRunResult RunAll(RunLeague& l, std::uint64_t seed, int jobs, SeasonObserver* observer = nullptr,
                       bool holdCommits = false) {
  SelectForPlayCommand(l.s.league, PlayCommand::All, 11, 1);
  SeasonRunOptions options = l.Options(seed, jobs);
  options.holdCommits = holdCommits;
  SeasonRunner runner(l.s, options, observer);
  return runner.Run();
}

TEST(SeasonRun, SameSeedSameSeasonOnOneAndFourThreads) {
  RunLeague one, again, three, four, other, held;
  const SeasonRunResult r = RunAll(one, 7, 1);
  EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
  EXPECT_EQ(r.played, 8);
  EXPECT_EQ(r.runThreadGames, 8) << "one job: the run's thread plays every game";
  EXPECT_EQ(r.message, "All requested games have been played.");
  EXPECT_EQ(r.title, "Complete!");
  EXPECT_EQ(one.FileStatuses(), "PPPPPPPP");
  // Results and box files were written for every game.
  EXPECT_EQ(one.s.league.ScoresCount, 8);
  RunAll(again, 7, 1);
  // Each game's film too, kept as its frames where it was played and made by the day's commit
  // (the fingerprints below hold the films' bytes).
  const auto films = [](RunLeague& l) {
    int n = 0;
    for (const auto& item : fs::directory_iterator(l.s.league.LeagueFolder)) n += item.path().extension() == ".flm";
    return n;
  };
  EXPECT_EQ(films(one), 8);
  EXPECT_LE(RunAll(three, 7, 3).runThreadGames, 8);
  RunAll(four, 7, 4);
  RunAll(other, 8, 4);
  // A day's games share one commit, and each builds on the ones before it: every game of the
  // first day (four of them) has its place in the best performances.
  const Top40Record top = LoadTop40Performances(one.s.league.LeagueFolder);
  std::set<std::string> boxes;
  for (const std::string& name : top.BoxFiles) boxes.insert(Trim(name));
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(boxes.count("BOX" + std::to_string(n) + ".BOX")) << n;
  EXPECT_EQ(one.Fingerprint(), again.Fingerprint());
  // Three threads share four games unevenly: whichever thread plays a game, it is the same game.
  EXPECT_EQ(one.Fingerprint(), three.Fingerprint());
  EXPECT_EQ(films(three), 8);
  EXPECT_EQ(one.Fingerprint(), four.Fingerprint());
  EXPECT_NE(one.Fingerprint(), other.Fingerprint());
  // Each day counted while the day before is still being written gives the same season.
  RunAll(held, 7, 4, nullptr, true);
  EXPECT_EQ(one.Fingerprint(), held.Fingerprint());
}

// The league's files, by name (the commit's own finished journal and kept spares left out).
std::map<std::string, std::string> LeagueFiles(RunLeague& l) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(l.s.league.LeagueFolder))
    if (e.is_regular_file() && HoldsLeagueData(e.path())) out[e.path().filename().string()] = ReadWholeFile(e.path());
  return out;
}

// A day's games are counted in the chooser's order, whichever ends first: with each day's first
// game ending after the others (every game on a thread of its own), every league file is the one
// a single thread leaves, byte for byte. Counted as they end, the day's results records, box
// files, records book and best performances would take another order.
TEST(SeasonRun, ADaysGamesAreCountedInTheChoosersOrderWhicheverEndsFirst) {
  RunLeague one, lastFirst;
  ASSERT_EQ(RunAll(one, 7, 1).end, RunEnd::AllPlayed);
  SelectForPlayCommand(lastFirst.s.league, PlayCommand::All, 11, 1);
  SeasonRunOptions options = lastFirst.Options(7, 5);
  options.firstGameEndsLast = true;
  SeasonRunner runner(lastFirst.s, options);
  const SeasonRunResult r = runner.Run();
  ASSERT_EQ(r.end, RunEnd::AllPlayed) << r.message;
  EXPECT_EQ(r.played, 8);
  const auto expected = LeagueFiles(one), got = LeagueFiles(lastFirst);
  for (const auto& [name, bytes] : expected) {
    const auto it = got.find(name);
    EXPECT_TRUE(it != got.end() && it->second == bytes) << name << (it == got.end() ? " missing" : " differs");
  }
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_EQ(one.Fingerprint(), lastFirst.Fingerprint());
}

// Each day waits for its longest game (or its games shared among its threads): those added up
// are a floor no run goes under. On one job the floor is every game's own time, and so are the
// games laid back to back.
TEST(SeasonRun, TheDaysFloorIsEveryGamesTimeOnOneJobAndNoLongerThanTheRunOnFour) {
  RunLeague one, four;
  const SeasonRunResult alone = RunAll(one, 7, 1);
  ASSERT_EQ(alone.end, RunEnd::AllPlayed) << alone.message;
  EXPECT_GT(alone.gameSeconds, 0);
  EXPECT_EQ(alone.dayFloorSeconds, alone.gameSeconds);
  EXPECT_DOUBLE_EQ(alone.dayPackedSeconds, alone.gameSeconds) << "one thread: the games one after another";
  const auto started = std::chrono::steady_clock::now();
  const SeasonRunResult shared = RunAll(four, 7, 4);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_EQ(shared.end, RunEnd::AllPlayed) << shared.message;
  EXPECT_GE(shared.dayFloorSeconds, shared.gameSeconds / 4);
  EXPECT_LT(shared.dayFloorSeconds, shared.gameSeconds) << "day 1's four games on four threads";
  EXPECT_LE(shared.dayFloorSeconds, wall);
  // Laid back to back the games take no less than the floor, and less than one after another.
  EXPECT_GE(shared.dayPackedSeconds, shared.dayFloorSeconds);
  EXPECT_LT(shared.dayPackedSeconds, shared.gameSeconds);
  // A game's processor time is no more than its wall time on its thread.
  for (const SeasonRunResult* r : {&alone, &shared}) {
    EXPECT_GT(r->gameProcessorSeconds, 0);
    EXPECT_LE(r->gameProcessorSeconds, r->gameSeconds + 0.001);
  }
}

// A run's wall time is its days' spans of games, their tails and the starts between them: each
// day's span holds every game of the day (one after another on one job), so it is no shorter than
// the day's floor; the games alone leave out the parts of their updates built on their threads.
TEST(SeasonRun, TheDaysSpansTailsAndStartsMakeUpTheRunAndTheGamesAloneLeaveTheirUpdatesOut) {
  for (const int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    RunLeague l;
    const auto started = std::chrono::steady_clock::now();
    const SeasonRunResult r = RunAll(l, 7, jobs);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(r.end, RunEnd::AllPlayed) << r.message;
    EXPECT_GT(r.gameAloneSeconds, 0);
    EXPECT_LT(r.gameAloneSeconds, r.gameSeconds) << "every game's film and box score text are built on its thread";
    EXPECT_GE(r.daySpanSeconds, r.dayFloorSeconds);
    if (jobs == 1) { EXPECT_GE(r.daySpanSeconds, r.gameSeconds); }
    EXPECT_GT(r.dayTailSeconds, 0);
    EXPECT_GT(r.dayStartSeconds, 0) << "three days: two starts after a day's hand-over";
    EXPECT_LE(r.daySpanSeconds + r.dayTailSeconds + r.dayStartSeconds, wall);
  }
}

// The engine's calibration counters cover every game of the run, whichever thread played it,
// and add to what the session counted before.
TEST(SeasonRun, EngineCountersCoverEveryGameOnOneAndFourThreads) {
  RunLeague one, four, alone;
  for (RunLeague* l : {&one, &four}) {
    l->s.game.Calibration.MarginPlays = 1000;
    l->s.game.ResolutionCalibration.FoulAdjustmentCount = 50;
  }
  RunAll(one, 7, 1);
  RunAll(four, 7, 4);
  const CalibrationTallies& a = one.s.game.Calibration;
  const CalibrationTallies& b = four.s.game.Calibration;
  EXPECT_GT(a.MarginPlays, 1000 + 8 * 100);  // eight games of plays on top of the 1,000
  EXPECT_EQ(a.MarginPlays, b.MarginPlays);
  EXPECT_EQ(a.MarginSum, b.MarginSum);
  EXPECT_EQ(a.PlaysByKind, b.PlaysByKind);
  EXPECT_EQ(a.PlaysByKindAndPosition, b.PlaysByKindAndPosition);
  EXPECT_EQ(a.MatchupDefenderCount, b.MatchupDefenderCount);
  EXPECT_EQ(a.FastbreakShots, b.FastbreakShots);
  EXPECT_EQ(a.OffensiveReboundKindCounts, b.OffensiveReboundKindCounts);
  EXPECT_EQ(a.ShotCalibrationCount, b.ShotCalibrationCount);
  EXPECT_EQ(a.FightEjections, b.FightEjections);
  for (std::size_t k = 0; k < a.ShotCalibrationShares.size(); ++k)
    EXPECT_NEAR(a.ShotCalibrationShares[k], b.ShotCalibrationShares[k], 1e-6 * (1 + a.ShotCalibrationShares[k])) << k;
  EXPECT_EQ(one.s.game.ResolutionCalibration, four.s.game.ResolutionCalibration);
  EXPECT_GT(one.s.game.ResolutionCalibration.FoulAdjustmentCount, 50);
  // A run from zero counts the same games: the first runs' counts less the starting values.
  RunAll(alone, 7, 4);
  EXPECT_EQ(alone.s.game.Calibration.MarginPlays, a.MarginPlays - 1000);
  EXPECT_EQ(alone.s.game.ResolutionCalibration.FoulAdjustmentCount,
            one.s.game.ResolutionCalibration.FoulAdjustmentCount - 50);
}

// The window's run plays over the player database its front page loaded: the workers take no
// copy of it, the games come out as over none, and the session has it back whole after the run.
TEST(SeasonRun, APlayerDatabaseInTheSessionChangesNoGameAndIsKept) {
  RunLeague none, loaded;
  LoadPlayerDatabase(loaded.s.league);
  const std::size_t size = loaded.s.league.PlayerDatabase.size();
  const int count = loaded.s.league.PlayerCount;
  ASSERT_GT(count, 0);
  loaded.s.league.DatabaseSalaries.assign(size, 7);
  const std::string name = loaded.s.league.PlayerDatabase[1].LastName;
  EXPECT_EQ(RunAll(none, 7, 3).end, RunEnd::AllPlayed);
  EXPECT_EQ(RunAll(loaded, 7, 3).end, RunEnd::AllPlayed);
  EXPECT_EQ(none.Fingerprint(), loaded.Fingerprint());
  EXPECT_EQ(loaded.s.league.PlayerDatabase.size(), size);
  EXPECT_EQ(loaded.s.league.PlayerCount, count);
  EXPECT_EQ(loaded.s.league.PlayerFileRecords, count);
  EXPECT_EQ(loaded.s.league.PlayerDatabase[1].LastName, name);
  EXPECT_EQ(loaded.s.league.DatabaseSalaries, std::vector<std::int32_t>(size, 7));
}

// The workers play over plan tables of their own, made empty: the session comes out of the run
// with every team's plan as the plan file then holds it, the teams of the run's games and the
// others alike.
TEST(SeasonRun, TheSessionKeepsEveryTeamsPlanAsThePlanFileHoldsIt) {
  RunLeague l;
  l.s.league.GamePlans[static_cast<std::size_t>(l.t[0])].OverallPace = 3;
  l.s.league.GamePlans[static_cast<std::size_t>(l.t[0])].OverallPaceMarker = GamePlanRecord::kOverallPaceDone;
  SaveGamePlans(l.s.league);
  ASSERT_EQ(RunAll(l, 7, 3).end, RunEnd::AllPlayed);
  League file;
  file.LeagueFolder = l.s.league.LeagueFolder;
  ReadGamePlans(file);
  for (int team = 1; team <= kLeagueTeamSlots; ++team)
    ASSERT_EQ(EncodeRecord(l.s.league.GamePlans[static_cast<std::size_t>(team)]), EncodeRecord(file.GamePlans[static_cast<std::size_t>(team)])) << team;
  EXPECT_EQ(l.s.league.GamePlans[static_cast<std::size_t>(l.t[0])].OverallPace, 3);
}

// A seeded season run to its end leaves nothing temporary in the league folder: not the old
// files its whole-file replacements kept to write over (the report file's), not a staged film.
TEST(SeasonRun, ASeasonRunToItsEndLeavesNoTemporaryFile) {
  for (const int jobs : {1, 3}) {
    RunLeague l;
    ASSERT_EQ(RunAll(l, 7, jobs).end, RunEnd::AllPlayed);
    std::vector<std::string> temporary;
    for (const auto& e : std::filesystem::directory_iterator(l.s.league.LeagueFolder))
      if (e.path().filename().string().ends_with(kTemporarySuffix)) temporary.push_back(e.path().filename().string());
    EXPECT_EQ(temporary, std::vector<std::string>{}) << jobs;
  }
}

// What the next day's loads lay over the files: the day's writes to the four files a load reads,
// all in place; nothing when one of them is replaced, removed, grown or not there (the loads
// then wait for the commit), or when none of them is written.
TEST(SeasonRun, TheNextDaysLoadsLayTheDaysInPlaceWritesOnly) {
  const std::string old(5000, 'o');
  const std::vector<std::uint8_t> seven(7, '7');
  struct Case {
    const char* what;
    std::function<void(LeagueCommit&)> writes;
    bool laid;
  };
  const std::vector<Case> cases = {
      {"in place in two files", [&](LeagueCommit& c) {
         c.Write("ZOPLAYER", 4090, seven.data(), seven.size());
         c.Write("zodaily", 0, seven.data(), seven.size());
         c.Write("ZoOther", 0, seven.data(), seven.size());
       }, true},
      {"ending at the file's end", [&](LeagueCommit& c) { c.Write(kTeamFile, old.size() - 7, seven.data(), 7); }, true},
      {"none of the four", [&](LeagueCommit& c) { c.Write("ZoOther", 0, seven.data(), seven.size()); }, false},
      {"an append", [&](LeagueCommit& c) {
         c.Write("ZOPLAYER", 0, seven.data(), seven.size());
         c.Append(kDailyFile, seven.data(), seven.size());
       }, false},
      {"past the end", [&](LeagueCommit& c) { c.Write(kTeamFile, old.size() - 6, seven.data(), 7); }, false},
      {"a replaced file", [&](LeagueCommit& c) {
         c.Write("ZOPLAYER", 0, seven.data(), seven.size());
         c.ReplaceFile(kGamePlanFile, old);
       }, false},
      {"a removed file", [&](LeagueCommit& c) { c.RemoveFile(kPlayerFile); }, false},
  };
  for (const Case& c : cases) {
    League league;
    league.LeagueFolder = test::FreshFolder("day-overlay").string() + "/";
    for (std::string_view name : {kTeamFile, kGamePlanFile, kPlayerFile, kDailyFile})
      test::WriteFileBytes(LeagueFile(league, name), old);
    LeagueCommit commit(league.LeagueFolder, CommitOptions{.sync = false});
    c.writes(commit);
    std::map<std::string_view, std::string> planned;
    for (std::string_view name : {kTeamFile, kGamePlanFile, kPlayerFile, kDailyFile}) planned[name] = commit.PlannedBytes(name);
    commit.Seal();
    const std::shared_ptr<const ReadOverlay> overlay = DayLoadOverlay(commit, league);
    EXPECT_EQ(overlay != nullptr, c.laid) << c.what;
    if (!overlay) continue;
    for (const auto& [name, bytes] : planned) {
      std::string read = old;
      overlay->Lay(name, 0, reinterpret_cast<std::uint8_t*>(read.data()), read.size());
      EXPECT_EQ(read, bytes) << c.what << ", " << name;
    }
  }
}

// The overlay reads the writes where the commit holds them and keeps the commit while it is
// read; it lays only the four files' writes, and each byte read is the commit's last write of it.
TEST(SeasonRun, TheNextDaysOverlayKeepsTheCommitItReadsAndLaysOnlyTheLoadsFiles) {
  const std::string old(9000, 'o');
  League league;
  league.LeagueFolder = test::FreshFolder("day-overlay-kept").string() + "/";
  for (std::string_view name : {kTeamFile, kGamePlanFile, kPlayerFile, kDailyFile, std::string_view("ZoOther")})
    test::WriteFileBytes(LeagueFile(league, name), old);
  auto commit = std::make_shared<LeagueCommit>(league.LeagueFolder, CommitOptions{.sync = false});
  const auto write = [&](std::string_view file, std::uint64_t offset, std::string_view bytes) {
    commit->Write(file, offset, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  };
  write(kPlayerFile, 4090, "first write over two pages");
  write(kPlayerFile, 4100, "LATER");
  write(kDailyFile, 8000, "daily");
  write("ZoOther", 0, "other");
  std::map<std::string_view, std::string> planned;
  for (std::string_view name : {kTeamFile, kGamePlanFile, kPlayerFile, kDailyFile}) planned[name] = commit->PlannedBytes(name);
  commit->Seal();
  std::shared_ptr<const ReadOverlay> overlay = DayLoadOverlay(std::shared_ptr<const LeagueCommit>(commit), league);
  ASSERT_NE(overlay, nullptr);
  commit.reset();
  for (const auto& [name, bytes] : planned)
    for (const auto& [from, size] : {std::pair<std::size_t, std::size_t>{0, old.size()}, {4095, 12}, {4102, 1}}) {
      std::string read = old.substr(from, size);
      overlay->Lay(name, from, reinterpret_cast<std::uint8_t*>(read.data()), read.size());
      EXPECT_EQ(read, bytes.substr(from, size)) << name << " " << from;
    }
  std::string other = old;
  overlay->Lay("ZoOther", 0, reinterpret_cast<std::uint8_t*>(other.data()), other.size());
  EXPECT_EQ(other, old);
}

// A day's games load over the writes of the day before's commit while it is still to be made:
// with each commit held back until the next day's games are all played (the files then still
// the day before's), the season is the one whose commits were applied before the next day.
TEST(SeasonRun, ADaysGamesLoadOverTheDayBeforesCommitBeforeItReachesTheFiles) {
  RunLeague applied, oneJob, fourJobs;
  RunAll(applied, 7, 1);
  for (auto [l, jobs] : {std::pair{&oneJob, 1}, std::pair{&fourJobs, 4}}) {
    SelectForPlayCommand(l->s.league, PlayCommand::All, 11, 1);
    SeasonRunOptions options = l->Options(7, jobs);
    options.commitsAfterNextDayPlayed = true;
    SeasonRunner runner(l->s, options);
    const SeasonRunResult r = runner.Run();
    EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
    // Every batch after the first (the second day's game of a team that plays twice is a batch
    // of its own): each commit writes those files in place.
    EXPECT_EQ(r.daysLoadedOverCommit, 3) << jobs;
    EXPECT_EQ(l->FileStatuses(), "PPPPPPPP") << jobs;
    EXPECT_EQ(l->Fingerprint(), applied.Fingerprint()) << jobs;
  }
}

// Selects every game of the league and plays them all with seed 7 on `jobs` threads, with the
// options `set` changes.
void RunEverySelected(RunLeague& l, int jobs, const std::function<void(SeasonRunOptions&)>& set) {
  SelectForPlayCommand(l.s.league, PlayCommand::All, 11, 1);
  SeasonRunOptions options = l.Options(7, jobs);
  set(options);
  SeasonRunner runner(l.s, options);
  const SeasonRunResult r = runner.Run();
  EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
}

// What a day's games hand each other inside the day's commit (the records books kept decoded
// between its games, the leader lists, the top 40, the films checksummed where they were played)
// gives the files that a commit of each game on its own gives.
TEST(SeasonRun, ADaysCommitWritesWhatEachGamesOwnCommitWrites) {
  RunLeague own, day, dayOnThree;
  RunEverySelected(own, 1, [](SeasonRunOptions& o) { o.dayCommit = false; });
  RunEverySelected(day, 1, [](SeasonRunOptions& o) { o.dayCommit = true; });
  RunEverySelected(dayOnThree, 3, [](SeasonRunOptions& o) { o.dayCommit = true; });
  EXPECT_EQ(own.Fingerprint(), day.Fingerprint());
  EXPECT_EQ(own.Fingerprint(), dayOnThree.Fingerprint());
}

// The parts of an update built where the game was played (the film, kept as its frames, the
// box score text, and the game's own figures counted into its blocks and teams with their team
// saves encoded) read
// the game, its rosters and its two teams as the run's session holds them when it counts the
// game: the season is the one the run's thread counts alone, on one thread or three, over
// teams that play on consecutive days.
TEST(SeasonRun, TheGameLocalPartsBuiltWhereTheGameWasPlayedAreTheRunThreadsOwn) {
  RunLeague reference, one, three;
  RunEverySelected(reference, 1, [](SeasonRunOptions& o) { o.gameLocalOnWorkers = false; });
  RunEverySelected(one, 1, [](SeasonRunOptions& o) { o.gameLocalOnWorkers = true; });
  RunEverySelected(three, 3, [](SeasonRunOptions& o) { o.gameLocalOnWorkers = true; });
  const auto files = [](RunLeague& l) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(l.s.league.LeagueFolder))
      if (e.is_regular_file() && HoldsLeagueData(e.path())) out[e.path().filename().string()] = ReadWholeFile(e.path());
    return out;
  };
  const auto expected = files(reference);
  for (RunLeague* l : {&one, &three}) {
    const auto got = files(*l);
    for (const auto& [name, bytes] : expected) {
      const auto it = got.find(name);
      EXPECT_TRUE(it != got.end() && it->second == bytes) << name << (it == got.end() ? " missing" : " differs");
    }
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_EQ(reference.Fingerprint(), l->Fingerprint());
    // The films staged by the days' commits were all moved into place.
    for (const auto& e : std::filesystem::directory_iterator(l->s.league.LeagueFolder))
      for (const char* left : {".tmp~", ".staged.tmp~"})
        EXPECT_FALSE(e.path().filename().string().ends_with(left)) << e.path().filename();
  }
}

// What the session holds as each game is counted: the game and the roster blocks its worker
// played, handed over (the blocks by where they lie), with the teams and the record each slot was
// read with. A worker's next game is loaded over blocks the session held for a game before, and
// played in a game left over from another, so a block, a game or a slot of the wrong game shows.
struct CountedGames : SeasonObserver {
  int counted = 0;
  void GamePlayed(const Session& s, int entry) override {
    ++counted;
    const ScheduleGameRecord& e = s.league.ScheduleTable.at(static_cast<std::size_t>(entry));
    for (int side = 1; side <= 2; ++side) {
      const auto at = static_cast<std::size_t>(side);
      const int team = e.Teams[at - 1];
      EXPECT_EQ(s.SideTeams[at], team) << "entry " << entry;
      EXPECT_EQ(s.game.Side(side).NarrationTeamNames, s.league.TeamTable[static_cast<std::size_t>(team)].City)
          << "entry " << entry << ", side " << side;
      int players = 0;
      for (int slot = 1; slot <= 30; ++slot) {
        const PlayerRecord& p = s.Rosters[at][slot];
        const int record = s.LoadedPlayerRecords[at][static_cast<std::size_t>(slot)];
        EXPECT_EQ(p.RecordNumber, record) << "entry " << entry << ", side " << side << ", slot " << slot;
        if (record == 0) continue;
        ++players;
        EXPECT_EQ(p.TeamNumber, team) << "entry " << entry << ", side " << side << ", slot " << slot;
      }
      EXPECT_GE(players, 5) << "entry " << entry << ", side " << side;
    }
    for (const std::size_t b : {0u, 3u})
      for (const PlayerRecord& p : s.Rosters[b].Players) EXPECT_EQ(p.RecordNumber, 0) << "entry " << entry << ", block " << b;
  }
};

TEST(SeasonRun, EachGameIsCountedOverTheBlocksAndTheGameItsWorkerPlayed) {
  for (const int jobs : {1, 3}) {
    RunLeague l;
    CountedGames counted;
    const SeasonRunResult r = RunAll(l, 7, jobs, &counted);
    EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
    EXPECT_EQ(counted.counted, 8) << jobs;
  }
}

// A game reads the day before in full, whichever teams it has: its set-up reads every team's
// season line (the league totals of the era correction). The second day's game of the two teams
// that rested on the first comes out of a run of both days, on one job or four, as it does from a
// run started once the first day is counted, and not as the same game over a league without the
// first day.
TEST(SeasonRun, AGameOfTeamsThatRestedTheDayBeforeReadsThatDay) {
  const auto restedOnTheSecondDay = [](std::vector<ScheduleGameRecord>& sked) {
    ScheduleGameRecord rested = sked[3];
    rested.Day = 2;
    sked = {sked[0], sked[1], sked[2], rested};
  };
  RunLeague oneJob(restedOnTheSecondDay), fourJobs(restedOnTheSecondDay), dayByDay(restedOnTheSecondDay),
      alone(restedOnTheSecondDay);
  RunEverySelected(oneJob, 1, [](SeasonRunOptions&) {});
  RunEverySelected(fourJobs, 4, [](SeasonRunOptions&) {});
  const auto runDays = [](RunLeague& l, std::vector<int> days) {
    // Each run starts from the game state the first began with.
    const Game start = l.s.game;
    for (const int day : days) {
      l.s.game = start;
      SelectForPlayCommand(l.s.league, PlayCommand::Day, 11, day);
      SeasonRunner runner(l.s, l.Options(7, 4));
      const SeasonRunResult r = runner.Run();
      EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
    }
  };
  runDays(dayByDay, {1, 2});
  runDays(alone, {2});
  const auto restedGame = [](RunLeague& l) {
    const std::vector<ScheduleGameRecord> games = test::FileGames(ScheduleFilePath(l.s.league));
    EXPECT_EQ(games.size(), 4u);
    EXPECT_EQ(StatusOf(games.at(3)), 'P');
    return games.at(3).Scores;
  };
  EXPECT_NE(restedGame(alone), restedGame(dayByDay)) << "the same game over a league without the first day";
  EXPECT_EQ(restedGame(oneJob), restedGame(dayByDay));
  EXPECT_EQ(restedGame(fourJobs), restedGame(dayByDay));
  EXPECT_EQ(oneJob.Fingerprint(), dayByDay.Fingerprint());
  EXPECT_EQ(fourJobs.Fingerprint(), dayByDay.Fingerprint());
}

// The folder's saved games are listed once a day: each game's update still removes its own (the
// first day's third game, and the second day's first), and leaves a saved game of another date.
TEST(SeasonRun, ADaysGamesRemoveTheirOwnSavedGames) {
  RunLeague l;
  const auto savedName = [&](int index, const char* date) {
    LoadScheduleGame(l.s, index, "C");
    const SavedGameName name = SavedGameBaseName(l.s, "", date);
    EXPECT_EQ(name.Problem, "");
    return name.BaseName;
  };
  const std::string third = savedName(3, "01-01-2025"), fifth = savedName(5, "01-01-2025");
  // The same teams' saved game of another day ("Nov-1 ..." made "Nov-9 ...").
  std::string otherDate = third;
  const std::size_t day = otherDate.find("-1 ", 11);
  ASSERT_NE(day, std::string::npos) << third;
  otherDate[day + 1] = '9';
  l.s.game = Game{};
  const std::filesystem::path folder = l.s.league.LeagueFolder;
  for (const std::string& base : {third, fifth, otherDate}) test::WriteFileBytes(folder / (base + ".HAL"), "box");
  test::WriteFileBytes(folder / (third + ".Ha2"), "events");
  SelectForPlayCommand(l.s.league, PlayCommand::All, 11, 1);
  SeasonRunner runner(l.s, l.Options(7, 3));
  EXPECT_EQ(runner.Run().end, RunEnd::AllPlayed);
  EXPECT_FALSE(std::filesystem::exists(folder / (third + ".HAL")));
  EXPECT_FALSE(std::filesystem::exists(folder / (third + ".Ha2")));
  EXPECT_FALSE(std::filesystem::exists(folder / (fifth + ".HAL")));
  EXPECT_TRUE(std::filesystem::exists(folder / (otherDate + ".HAL")));
}

struct Requests : SeasonObserver {
  SeasonRunner* runner = nullptr;
  bool pause = false, cancel = false;
  int played = 0;
  void GamePlayed(const Session&, int) override {
    ++played;
    if (pause) runner->RequestPause();
    if (cancel) runner->RequestCancel();
  }
};

TEST(SeasonRun, PauseAndCancelActAfterTheDayAndDropTheSelections) {
  for (const bool cancel : {false, true}) {
    RunLeague l;
    SelectForPlayCommand(l.s.league, PlayCommand::All, 11, 1);
    Requests requests;
    requests.pause = !cancel;
    requests.cancel = cancel;
    SeasonRunner runner(l.s, l.Options(3, 2), &requests);
    requests.runner = &runner;
    const SeasonRunResult r = runner.Run();
    EXPECT_EQ(r.end, cancel ? RunEnd::Cancelled : RunEnd::Paused);
    EXPECT_EQ(runner.State(), cancel ? RunState::Over : RunState::Halted);
    EXPECT_EQ(r.played, 4);
    EXPECT_EQ(l.FileStatuses(), "PPPPUUUU");
    EXPECT_FALSE(AnySelected(l.s.league));
  }
}

TEST(SeasonRun, UndecidedTeamStopsTheRunBeforeItsDay) {
  RunLeague l([](std::vector<ScheduleGameRecord>& sked) { sked[5].Teams[1] = kUndecidedTeam; });
  const SeasonRunResult r = RunAll(l, 3, 1);
  EXPECT_EQ(r.end, RunEnd::TbdStop);
  EXPECT_EQ(r.title, "TBD Games On The Schedule!");
  EXPECT_EQ(r.played, 4);
  EXPECT_FALSE(AnySelected(l.s.league));
  EXPECT_EQ(l.FileStatuses(), "PPPPUUUU");
}

// A game that cannot be played stops the run while the day's other games may still be under way
// on other threads: the run ends the same on one thread or several, with nothing of that day
// written.
TEST(SeasonRun, AGameThatCannotBePlayedStopsTheDayOnAnyNumberOfThreads) {
  std::vector<std::uint64_t> fingerprints;
  for (const int jobs : {1, 2, 4}) {
    RunLeague l;
    // The day's second game: its home team has no players left.
    const auto team = static_cast<std::size_t>(l.t[3]);
    l.s.league.TeamTable[team].Roster.fill(0);
    ASSERT_TRUE(WriteTeamRecord(l.s.league, l.t[3]));
    const SeasonRunResult r = RunAll(l, 3, jobs);
    EXPECT_EQ(r.end, RunEnd::Failed) << jobs;
    EXPECT_EQ(r.title, "Game not played") << jobs;
    EXPECT_NE(r.message.find("cannot field five players (0 on the roster)"), std::string::npos) << r.message;
    EXPECT_EQ(r.played, 1) << jobs;
    EXPECT_EQ(l.FileStatuses(), "UUUUUUUU") << jobs;
    fingerprints.push_back(l.Fingerprint());
  }
  EXPECT_EQ(fingerprints[0], fingerprints[1]);
  EXPECT_EQ(fingerprints[0], fingerprints[2]);
}

TEST(SeasonRun, HumanGameEndsTheRunNamingItsEntry) {
  RunLeague l([](std::vector<ScheduleGameRecord>& sked) { sked[1].CoachTypes[1] = "H"; });
  const SeasonRunResult r = RunAll(l, 3, 2);
  EXPECT_EQ(r.end, RunEnd::HumanGame);
  EXPECT_EQ(r.entry, 2);
  EXPECT_EQ(r.played, 3) << "the day's computer games come first";
  // The selections stay for the game screen's game; its update drops them.
  EXPECT_EQ(l.FileStatuses(), "PNPPNNNN");
  EXPECT_EQ(StatusOf(l.s.league.ScheduleTable[2]), 'N');
}

TEST(SeasonRun, NothingSelected) {
  RunLeague l;
  SeasonRunner runner(l.s, l.Options(1, 1));
  const SeasonRunResult r = runner.Run();
  EXPECT_EQ(r.end, RunEnd::NothingSelected);
  EXPECT_EQ(r.message, "No games are marked to play");
}

// Follows games and, at the first key play, leaves with Exit or joins the game.
struct HoldAnswer : SeasonObserver {
  SeasonRunner* runner = nullptr;
  bool join = false;
  int holds = 0;
  int scoreAtHold = 0;
  bool FollowsGames() const override { return true; }
  void KeyPlay(Session& s, const KeyPlayDecision&) override {
    ++holds;
    EXPECT_EQ(runner->State(), RunState::Held);
    scoreAtHold = s.game.Side(1).GameScores + s.game.Side(2).GameScores;
    if (join) runner->RequestJoin();
    else runner->RequestExit();
  }
};

TEST(SeasonRun, ExitDuringAHoldAbandonsTheGame) {
  RunLeague l;
  l.s.league.RulesRecord.PauseTeams.fill(255);
  l.s.league.RulesRecord.PauseEndOfPeriod = 1;
  const std::uint64_t before = l.Fingerprint();
  SelectForPlayCommand(l.s.league, PlayCommand::All, 11, 1);
  HoldAnswer leaver;
  SeasonRunner runner(l.s, l.Options(5, 4), &leaver);
  leaver.runner = &runner;
  const SeasonRunResult r = runner.Run();
  EXPECT_EQ(r.end, RunEnd::Exited);
  EXPECT_EQ(r.entry, 1);
  EXPECT_EQ(leaver.holds, 1);
  EXPECT_EQ(runner.State(), RunState::Over);
  EXPECT_FALSE(AnySelected(l.s.league));
  EXPECT_EQ(l.Fingerprint(), before) << "nothing of the abandoned game reaches the league files";
}

// Join hands the game under way to the session, both coaches human, and the run ends with it:
// nothing reaches the league files until the game, played on, is counted once at its end.
TEST(SeasonRun, JoinHandsTheGameUnderWayToTheSession) {
  RunLeague l;
  l.s.league.RulesRecord.PauseTeams.fill(255);
  l.s.league.RulesRecord.PauseEndOfPeriod = 1;
  const std::uint64_t before = l.Fingerprint();
  SelectForPlayCommand(l.s.league, PlayCommand::All, 11, 1);
  HoldAnswer joiner;
  joiner.join = true;
  SeasonRunner runner(l.s, l.Options(5, 4), &joiner);
  joiner.runner = &runner;
  const SeasonRunResult r = runner.Run();
  EXPECT_EQ(r.end, RunEnd::Joined);
  EXPECT_EQ(r.entry, 1);
  EXPECT_EQ(r.played, 0);
  EXPECT_EQ(joiner.holds, 1);
  EXPECT_EQ(runner.State(), RunState::HumanGame);
  EXPECT_EQ(l.Fingerprint(), before);
  Game& g = l.s.game;
  EXPECT_TRUE(g.GameStarted);
  EXPECT_FALSE(g.GameOver);
  EXPECT_FALSE(g.GameResultsProcessed);
  EXPECT_EQ(g.AutoPlayStopRequested, 0);
  EXPECT_EQ(g.QuickPlayMode, 0);
  EXPECT_EQ(g.Side(1).CoachTypes, "H");
  EXPECT_EQ(g.Side(2).CoachTypes, "H");
  const ScheduleGameRecord& e = l.s.league.ScheduleTable[1];
  EXPECT_EQ(e.CoachTypes[0], "H");
  EXPECT_EQ(e.CoachTypes[1], "H");
  EXPECT_EQ(l.s.league.ScheduleIndex, 1);
  EXPECT_EQ(l.s.SideTeams[1], e.Teams[0]);
  EXPECT_EQ(l.s.SideTeams[2], e.Teams[1]);
  EXPECT_EQ(g.Side(1).GameScores + g.Side(2).GameScores, joiner.scoreAtHold) << "the held play was finished";
  EXPECT_GT(joiner.scoreAtHold, 0);

  // Played on (the computer coaching both sides here), the game ends and is counted once.
  g.Side(1).CoachTypes = "C";
  g.Side(2).CoachTypes = "C";
  SetPlayBox(l.s);  // the test league's games count nothing by themselves
  EXPECT_TRUE(g.GameOver);
  EXPECT_GT(g.Side(1).GameScores + g.Side(2).GameScores, joiner.scoreAtHold);
  g.Side(1).CoachTypes = "H";
  g.Side(2).CoachTypes = "H";
  ASSERT_EQ(ProcessGameResults(l.s, l.Options(5, 4).update).status, PostGameResult::Status::Committed);
  EXPECT_EQ(l.FileStatuses(), "PUUUUUUU") << "a human game's update drops the other selections";
  EXPECT_NE(l.Fingerprint(), before);
}

TEST(SeasonRun, OpensALeagueFolderAndPlaysItsSeasonAsTheCommandLineDoes) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 4});
  auto session = std::make_unique<Session>();
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(*session, league.leagueFolder, notes), "");
  EXPECT_EQ(session->league.ScheduleCount, league.scheduleGames);
  session->settings.SettingsRecord.ViewComputerGames = 0;
  EXPECT_EQ(SelectForPlayCommand(session->league, PlayCommand::All, 9, 1), league.scheduleGames);
  SeasonRunOptions options;
  options.seed = 2;
  options.jobs = 2;
  SeasonRunner runner(*session, options);
  const SeasonRunResult r = runner.Run();
  EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
  EXPECT_EQ(r.played, league.scheduleGames);

  auto empty = std::make_unique<Session>();
  const std::string folder = test::FreshFolder("no-league").string();
  EXPECT_EQ(OpenSeasonLeague(*empty, folder, notes), folder + " holds no league.");
}

// What a stop at write `stopAfter` of the run's second day commit (the second day's first two
// games, written while its third game, whose team has just played, is loaded, played and
// counted) leaves, once the league is opened again: the schedule's statuses on file, or "ran
// through" when the commit has fewer writes.
struct StopOutcome {
  bool ranThrough = false;
  std::string statuses;
  std::uint64_t fingerprint = 0;
  std::string folder;
};

StopOutcome StopInSecondDayCommit(long long stopAfter) {
  RunLeague l;
  SelectForPlayCommand(l.s.league, PlayCommand::All, 11, 1);
  SeasonRunOptions o = l.Options(3, 2);
  o.update.commit.sync = false;
  o.update.commit.stopAfterWrites = stopAfter;
  o.faultyCommit = 2;
  o.holdCommits = true;
  SeasonRunner runner(l.s, o);
  StopOutcome out;
  out.folder = l.s.league.LeagueFolder;
  try {
    const SeasonRunResult r = runner.Run();
    EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
    out.ranThrough = true;
    return out;
  } catch (const CommitInterrupted&) {
  }
  PrepareLeagueFolder(out.folder, {.sync = false});
  out.statuses = l.FileStatuses();
  out.fingerprint = l.Fingerprint();
  return out;
}

// Opens the league folder as the command line does and plays what is left: each game once.
void ResumeAndExpectEveryGameOnce(const std::string& folder, int left) {
  auto session = std::make_unique<Session>();
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(*session, folder, notes), "");
  session->settings.SettingsRecord.ViewComputerGames = 0;
  SelectForPlayCommand(session->league, PlayCommand::All, 11, 1);
  SeasonRunOptions options;
  options.seed = 3;
  options.jobs = 2;
  options.update.commit.sync = false;
  SeasonRunner runner(*session, options);
  const SeasonRunResult r = runner.Run();
  EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
  EXPECT_EQ(r.played, left);
  const std::string scores = ReadWholeFile(ResolveInFolder(folder, kScoresFile));
  EXPECT_EQ(scores.size(), 8 * kScoresRecordLength) << "no game counted twice or lost";
  std::string statuses;
  for (const auto& g : test::FileGames(ScheduleFilePath(session->league))) statuses += StatusOf(g);
  EXPECT_EQ(statuses, "PPPPPPPP");
}

// A day's commit is made while the next day is played and counted on top of it. A stop at any
// write of it leaves the league, once opened again, at the end of that day or of the day before,
// never a mix and nothing of the next day; a run from there plays each game left once.
TEST(SeasonRun, AStopDuringADaysCommitLeavesTheLeagueAtADaysEnd) {
  // Stops at 0, 1, 2, 3, 4, 8, 16, ... writes until the commit has fewer: the first cuts the
  // first staged file, the last the removal of the journal or one of the writes before it.
  std::vector<std::pair<long long, StopOutcome>> stops;
  for (long long k = 0;; k = k < 4 ? k + 1 : k * 2) {
    StopOutcome o = StopInSecondDayCommit(k);
    if (o.ranThrough) break;
    stops.emplace_back(k, std::move(o));
  }
  ASSERT_GT(stops.size(), 5u);
  const StopOutcome& dayBefore = stops.front().second;
  const StopOutcome& dayAfter = stops.back().second;
  EXPECT_EQ(dayBefore.statuses, "PPPPNNNN");
  EXPECT_EQ(dayAfter.statuses, "PPPPPPNN");
  bool after = false;
  for (const auto& [k, o] : stops) {
    EXPECT_TRUE(o.fingerprint == dayBefore.fingerprint || o.fingerprint == dayAfter.fingerprint)
        << "a stop after " << k << " writes left " << o.statuses;
    // Once the journal is marked every later stop is finished by the next open.
    if (after) {
      EXPECT_EQ(o.fingerprint, dayAfter.fingerprint) << k;
    }
    after = after || o.fingerprint == dayAfter.fingerprint;
  }
  ResumeAndExpectEveryGameOnce(dayBefore.folder, 4);
  ResumeAndExpectEveryGameOnce(dayAfter.folder, 2);
}

// The run's thread plays a game at a day's start only when the day's counting is shorter than
// two rounds of games: then a third round would be waited for.
TEST(SeasonRun, TheRunPlaysAtADaysStartOnlyWhenItsCountingIsShorterThanTwoRounds) {
  struct Case {
    std::size_t games;
    double countPerGame, gameSeconds;
    bool plays;
  };
  for (const Case& c : std::vector<Case>{
           {15, 0, 0.004, false},       // the first day: no figures yet
           {15, 0.0005, 0, false},
           {15, 0.0009, 0.004, false},  // 13.5 ms of counting against 8 ms of two rounds
           {15, 0.0005, 0.004, true},   // 7.5 ms
           {14, 0.0004, 0.0035, true},  // 5.6 ms against 7 ms
           {16, 0.0005, 0.004, false},  // 8 ms: the counting is as long as two rounds
           {4, 0.001, 0.004, true},
       }) {
    EXPECT_EQ(RunPlaysAtDayStart(c.games, c.countPerGame, c.gameSeconds), c.plays)
        << c.games << " games, " << c.countPerGame << " s a count, " << c.gameSeconds << " s a game";
  }
}

TEST(SeasonRun, GameSeedsDependOnTheEntry) {
  const ScheduleGameRecord a = test::SkedGame(11, 1, 1, 2), b = test::SkedGame(11, 2, 1, 2);
  EXPECT_EQ(GameSeed(1, 3, a), GameSeed(1, 3, a));
  EXPECT_NE(GameSeed(1, 3, a), GameSeed(2, 3, a));
  EXPECT_NE(GameSeed(1, 3, a), GameSeed(1, 4, a));
  EXPECT_NE(GameSeed(1, 3, a), GameSeed(1, 3, b));
  EXPECT_NE(GameSeed(1, 3, a, 0), GameSeed(1, 3, a, 1));
}

}  // namespace
}  // namespace zo
