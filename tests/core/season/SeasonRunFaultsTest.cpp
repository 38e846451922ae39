// A season run where things go wrong around it: a run killed and resumed, a league opened while
// another heads the recent list, read-only files, a full disk, a league folder taken away.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "session/Session.h"
#include "data/DailyRecord.h"
#include "data/FileLimits.h"
#include "data/FolderLock.h"
#include "data/GamePlanRecord.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "session/SessionSetup.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RulesRecord.h"
#include "data/RecordFile.h"
#include "data/RecentLeagues.h"
#include "data/Scores.h"
#include "data/Schedule.h"
#include "data/TeamRecord.h"
#include "season/SeasonRunner.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ScheduleTestKit.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// A league of eight teams, three days of games (four, two, one... as the kit's run league),
// written to its folder with nothing selected.
struct FaultLeague {
  test::HeadlessGames games{test::TestLeagueOptions{.teams = 8}};
  Session& s = games.session();
  std::string folder = s.league.LeagueFolder;

  FaultLeague() {
    LoadSchedule(s.league, s.rng());
    const std::vector<int>& t = games.league().teams;
    auto game = [&](int month, int day, int visitor, int home) {
      return test::SkedGame(month, day, t[static_cast<std::size_t>(visitor)], t[static_cast<std::size_t>(home)]);
    };
    test::SetGames(s.league, {game(11, 1, 0, 1), game(11, 1, 2, 3), game(11, 1, 4, 5), game(11, 1, 6, 7),
                              game(11, 2, 1, 2), game(11, 2, 3, 4), game(11, 3, 2, 5), game(11, 3, 7, 0)});
    SaveSchedule(s.league, s.rng());
  }
};

std::string Statuses(const std::string& folder, const League& league) {
  std::string out;
  League at = league;
  at.LeagueFolder = folder;
  for (const auto& g : test::FileGames(ScheduleFilePath(at))) out += StatusOf(g);
  return out;
}

SeasonRunOptions Options() {
  SeasonRunOptions o;
  o.seed = 3;
  o.jobs = 2;
  o.update.commit.sync = false;
  o.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
  return o;
}

// Opens the folder as the command line does, selects (all games, or those through a date) and
// plays them.
SeasonRunResult RunFolder(const std::string& folder, SeasonRunOptions options = Options(), int month = 0, int day = 0,
                          SeasonObserver* observer = nullptr, int* selected = nullptr) {
  auto session = std::make_unique<Session>();
  std::vector<std::string> notes;
  const std::string failure = OpenSeasonLeague(*session, folder, notes);
  EXPECT_EQ(failure, "");
  session->settings.SettingsRecord.ViewComputerGames = 0;
  if (month == 0)
    SelectForPlayCommand(session->league, PlayCommand::All, 9, 1);
  else
    SelectForPlayCommand(session->league, PlayCommand::Through, month, day);
  if (selected) *selected = SelectedCount(session->league);
  SeasonRunner runner(*session, options, observer);
  return runner.Run();
}

// Every file under a folder with its bytes and modification time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> FilesAndTimes(const fs::path& folder) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = {ReadWholeFile(e.path()), e.last_write_time()};
  return out;
}

// Sets every file's time an hour back, so a write within the clock's grain still shows.
void AgeFiles(const fs::path& folder) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) fs::last_write_time(e.path(), old);
}

void CopyFolder(const std::string& from, const std::string& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::map<std::string, std::string> BoxFiles(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.size() > 4 && EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".BOX"))
      out[name] = ReadWholeFile(e.path());
  }
  return out;
}

// League A heads the recent-leagues list; the command line opens league B. Nothing of A is
// read into the run or written; B, whose rules need no repair, is not written by opening it.
TEST(SeasonRunFaults, OpeningALeagueWritesNeitherAnotherLeaguesFilesNorItsOwn) {
  FaultLeague a, b;
  // A's rules as a load leaves them (the first load may repair a test league's defaults).
  {
    auto once = std::make_unique<Session>();
    once->league.LeagueFolder = a.folder;
    ASSERT_TRUE(LoadLeague(once->settings, once->league).loaded);
    once->league.LeagueFolder = b.folder;
    ASSERT_TRUE(LoadLeague(once->settings, once->league).loaded);
  }
  {
    auto listing = std::make_unique<Session>();
    listing->settings.RecentLeagues[1] = a.folder;
    listing->settings.RecentLeagues[2] = b.folder;
    SaveRecentLeagues(listing->settings, listing->league);
  }
  // A group of A's rules not yet given its defaults: a load of A has a repair to write.
  const auto zipMarker = [&] {
    RecordFile rules(ResolveInFolder(a.folder, "ZORULES"), kRulesRecordLength);
    return rules.Read<RulesRecord>(1).ZipWithDateMarker;
  };
  {
    RecordFile rules(ResolveInFolder(a.folder, "ZORULES"), kRulesRecordLength);
    auto stored = std::make_unique<RulesRecord>(rules.Read<RulesRecord>(1));
    stored->ZipWithDateMarker = 0;
    rules.Write(1, *stored);
  }
  AgeFiles(a.folder);
  AgeFiles(b.folder);
  const auto aBefore = FilesAndTimes(a.folder), bBefore = FilesAndTimes(b.folder);

  auto session = std::make_unique<Session>();
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(*session, b.folder, notes), "");
  EXPECT_EQ(session->league.LeagueFolder, b.folder);
  EXPECT_TRUE(FilesAndTimes(a.folder) == aBefore) << "league A's files changed";
  EXPECT_TRUE(FilesAndTimes(b.folder) == bBefore) << "opening league B wrote into it";

  // The window's start-up opens the league at the top of the list: it repairs A's rules once,
  // and reading A again writes nothing.
  auto window = std::make_unique<Session>();
  LoadSetup(*window);
  EXPECT_TRUE(EqualsNoCase(window->league.LeagueFolder, a.folder)) << window->league.LeagueFolder;
  EXPECT_EQ(zipMarker(), 99) << "A's rules repaired";
  AgeFiles(a.folder);
  const auto aRepaired = FilesAndTimes(a.folder);
  auto again = std::make_unique<Session>();
  LoadSetup(*again);
  EXPECT_TRUE(FilesAndTimes(a.folder) == aRepaired) << "reading league A wrote into it";
}

// A run killed in its second day leaves its games selected on file. The next run drops them,
// plays only what it selects (through a date too), and a season resumed so comes out as one
// played straight through, box files included.
TEST(SeasonRunFaults, AKilledRunResumedPlaysWhatItSelectsAndEndsAsAStraightRun) {
  FaultLeague league;
  const std::string straight = test::FreshFolder("straight").string() + "/";
  const std::string through = test::FreshFolder("through").string() + "/";
  CopyFolder(league.folder, straight);

  SeasonRunOptions killed = Options();
  killed.update.commit.stopAfterWrites = 0;  // the second day's first write: the league stays at the first day's end
  killed.faultyCommit = 2;
  killed.holdCommits = true;
  EXPECT_THROW(RunFolder(league.folder, killed), CommitInterrupted);
  PrepareLeagueFolder(league.folder, {.sync = false});
  ASSERT_EQ(Statuses(league.folder, league.s.league), "PPPPNNNN") << "the killed run's selections are on file";
  CopyFolder(league.folder, through);

  // Through 2 November: the day-2 games only, whatever the killed run had selected.
  int selected = 0;
  SeasonRunResult r = RunFolder(through, Options(), 11, 2, nullptr, &selected);
  EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(r.played, 2);
  EXPECT_EQ(Statuses(through, league.s.league), "PPPPPPUU");

  r = RunFolder(league.folder);
  EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
  EXPECT_EQ(r.played, 4);
  r = RunFolder(straight);
  EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
  EXPECT_EQ(r.played, 8);
  const auto resumedBoxes = BoxFiles(league.folder), straightBoxes = BoxFiles(straight);
  ASSERT_EQ(resumedBoxes.size(), 8u);
  for (const auto& [name, bytes] : straightBoxes) {
    ASSERT_TRUE(resumedBoxes.count(name)) << name;
    EXPECT_TRUE(resumedBoxes.at(name) == bytes) << name << " differs between the resumed and the straight season";
  }
  EXPECT_EQ(LeagueFingerprint(league.folder), LeagueFingerprint(straight));
}

// Takes the league folder away once the first day is played.
struct TakeFolderAway : SeasonObserver {
  std::string folder, movedTo;
  void Progress(int done, int) override {
    if (done == 0 || done > 4) return;
    std::error_code ec;
    if (!movedTo.empty()) {
      fs::rename(fs::path(folder).parent_path(), movedTo, ec);  // the folder itself ("<folder>/" has no file name)
      return;
    }
    // The day's commit may still be writing: removed until nothing is left.
    for (int tries = 0; tries < 100 && fs::exists(folder, ec); ++tries) fs::remove_all(folder, ec);
  }
};

TEST(SeasonRunFaults, ALeagueFolderDeletedOrMovedAwayStopsTheRunAndNothingIsWrittenAgain) {
  for (const bool move : {false, true}) {
    SCOPED_TRACE(move ? "moved away" : "deleted");
    FaultLeague league;
    TakeFolderAway away;
    away.folder = league.folder;
    if (move) away.movedTo = test::FreshFolder("moved").string() + "-away";
    const SeasonRunResult r = RunFolder(league.folder, Options(), 0, 0, &away);
    EXPECT_EQ(r.end, RunEnd::Failed);
    EXPECT_EQ(r.title, kLeagueFolderGoneTitle);
    EXPECT_NE(r.message.find("The league folder " + league.folder + " is gone"), std::string::npos) << r.message;
    EXPECT_EQ(r.played, 4);
    std::error_code ec;
    EXPECT_FALSE(fs::exists(league.folder, ec)) << "the run made the folder again";
    if (move) {
      // Where it went, the league is whole at a day's end: before the first day or after it.
      const std::string at = away.movedTo + "/";
      PrepareLeagueFolder(at, {.sync = false});
      const std::string statuses = Statuses(at, league.s.league);
      EXPECT_TRUE(statuses == "UUUUUUUU" || statuses == "PPPPNNNN") << statuses;
    }
  }
}

// A league folder copied with its links kept: a league file that is a link to a file elsewhere
// (here a copy of the league's own) is never written through, nor read by a save in place of the
// file (the players' and their daily records, which a team's save reads before it writes); the
// run stops at once, naming it, with nothing of the day written.
TEST(SeasonRunFaults, ALeagueFileThatIsALinkIsNotWrittenThrough) {
  for (const char* name : {"ZoTicker", "ZOPLAYER", "ZoDaily"}) {
    SCOPED_TRACE(name);
    FaultLeague league;
    const fs::path linked = ResolveInFolder(league.folder, name);
    const fs::path outside = test::FreshFolder("outside") / "precious";
    const std::string precious = ReadWholeFile(linked, 1u << 30);
    {
      std::FILE* f = std::fopen(outside.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(precious.data(), 1, precious.size(), f);
      std::fclose(f);
    }
    std::error_code ec;
    fs::remove(linked, ec);
    fs::create_symlink(outside, linked);
    const SeasonRunResult r = RunFolder(league.folder);
    EXPECT_EQ(r.end, RunEnd::Failed);
    EXPECT_NE(r.message.find(linked.filename().string()), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("symbolic link"), std::string::npos) << r.message;
    EXPECT_EQ(ReadWholeFile(outside, 1u << 30), precious);
    EXPECT_TRUE(fs::is_symlink(linked));
    PrepareLeagueFolder(league.folder, {.sync = false});
    EXPECT_EQ(ReadWholeFile(outside, 1u << 30), precious);
    EXPECT_EQ(Statuses(league.folder, league.s.league), "UUUUUUUU");
  }
}

// A results file swollen past any a league writes (a hole of gigabytes): a result appended at
// its end would never be read again. It is told and kept (no more of it than a results file
// holds), the run stops before it plays, and nothing of the day is written.
TEST(SeasonRunFaults, AResultsFileSwollenPastAnyLeaguesStopsTheRunBeforeAnyResultIsLost) {
  FaultLeague league;
  const fs::path scores = ResolveInFolder(league.folder, kScoresFile);
  constexpr std::uintmax_t kSwollen = 3'000'000'000ULL;  // a hole: no disk space is used
  if (std::FILE* f = std::fopen(scores.c_str(), "ab")) std::fclose(f);
  fs::resize_file(scores, kSwollen);
  const SeasonRunResult r = RunFolder(league.folder);
  EXPECT_EQ(r.end, RunEnd::Failed);
  EXPECT_EQ(r.title, kLeagueFilesGoneTitle);
  EXPECT_EQ(r.played, 0);
  EXPECT_NE(r.message.find("The results file SCORES"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("far longer than any league of this program writes"), std::string::npos) << r.message;
  PrepareLeagueFolder(league.folder, {.sync = false});
  EXPECT_EQ(fs::file_size(scores), kSwollen);
  EXPECT_LE(fs::file_size(scores.string() + ".damaged"), MostBytesOfFile(kScoresFile));
  EXPECT_EQ(Statuses(league.folder, league.s.league), "UUUUUUUU");
}

// A league file cut short (the player file, the rules, the schedule): opening the league says
// which file is damaged and what was kept, keeps the damaged file beside it as it was, and puts
// the schedule's whole backup in its place. A whole league opens without a word of damage.
TEST(SeasonRunFaults, ACutLeagueFileIsToldKeptBesideItAndTheScheduleTakenFromItsBackup) {
  struct Case {
    const char* file;
    std::uintmax_t keep;  // bytes left; 0: the file is left whole
    const char* told;     // in the message
  };
  const Case cases[] = {
      {"", 0, nullptr},
      {"ZOPLAYER", 3 * 1500, "The player file ZOPLAYER"},
      {"ZOPLAYER", 20 * 1500 + 700, "cut part-way"},
      {"ZORULES", 5000, "The rules file ZORULES"},
      {"Sked.skd", 3 * 200, "Its backup SKED, with all 8 games, was put in its place"},
      {"Sked.skd", 2 * 200 + 90, "Its backup SKED, with all 8 games"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keep));
    FaultLeague league;
    fs::path file;
    std::string whole;
    if (*c.file) {
      file = ResolveInFolder(league.folder, c.file);
      whole = ReadWholeFile(file, 1u << 30);
      ASSERT_GT(whole.size(), c.keep);
      fs::resize_file(file, c.keep);
    }
    auto session = std::make_unique<Session>();
    std::vector<std::string> notes, damage;
    ASSERT_EQ(OpenSeasonLeague(*session, league.folder, notes, [&](const std::string& d) { damage.push_back(d); }), "");
    std::string told;
    for (const std::string& d : damage) told += d + "\n";
    for (const std::string& n : notes) told += n + "\n";
    if (!c.told) {
      EXPECT_EQ(told.find("damaged"), std::string::npos) << told;
      continue;
    }
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_NE(told.find(league.folder), std::string::npos) << told;
    fs::path kept = file;
    kept += ".damaged";
    ASSERT_TRUE(fs::exists(kept)) << told;
    EXPECT_EQ(ReadWholeFile(kept, 1u << 30), whole.substr(0, c.keep)) << "the damaged file as it was";
    if (std::string(c.file) == "Sked.skd") {
      EXPECT_EQ(ReadWholeFile(file, 1u << 30), whole);
      EXPECT_EQ(session->league.ScheduleCount, 8);
    }
  }
}

// The damaged forms a crash, a failed copy or a stray edit leaves in a league file other than a
// cut at its end: emptied, bytes or a whole record put in, cut part-way through a record. Opening
// the league (as the command line does) tells each, naming the file and the league, and keeps the
// file as it was beside it as <name>.damaged; no game is played and no file of the league is
// written, and the next open tells it again. Put back from a copy, the league opens without a
// word and plays.
TEST(SeasonRunFaults, AnEmptiedOrMisshapenLeagueFileIsToldKeptAndNoDayIsPlayedOnIt) {
  constexpr std::size_t kTeam = TeamRecord::kFileLength, kPlan = GamePlanRecord::kFileLength;
  const auto empty = [](const std::string&) { return std::string(); };
  const auto insert = [](std::size_t at, std::size_t n) {
    return [=](const std::string& b) { return b.substr(0, at) + std::string(n, 'x') + b.substr(at); };
  };
  const auto insertRecord = [](std::size_t record, std::size_t length) {
    const std::size_t at = (record - 1) * length;
    return [=](const std::string& b) { return b.substr(0, at) + b.substr(at, length) + b.substr(at); };
  };
  const auto cut = [](std::size_t n) { return [=](const std::string& b) { return b.substr(0, n); }; };
  struct Case {
    const char* file;
    std::function<std::string(const std::string&)> damage;
    std::vector<std::string> told;  // each in the message
  };
  const Case cases[] = {
      {"ZOPLAYER", empty, {"The player file ZOPLAYER", "it is empty", "No day of the league is played"}},
      {"ZOgameplan", empty, {"The game plan file ZOgameplan", "it is empty", "Every team's game plan is lost"}},
      {"ZORULES", empty, {"The rules file ZORULES", "it is empty", "remove it to play by the default rules"}},
      {"ZOTEAMS", insert(64 * kTeam + 100, 700), {"The team file ZOTEAMS", "721 team records", "cut part-way", "more than the 720"}},
      {"ZOTEAMS", insertRecord(65, kTeam), {"The team file ZOTEAMS", "721 team records", "more than the 720"}},
      {"ZOTEAMS", cut(64 * kTeam + 600), {"The team file ZOTEAMS", "65 team records", "cut part-way"}},
      {"ZOgameplan", insert(3 * kPlan, 700), {"The game plan file ZOgameplan", "cut part-way"}},
      {"ZOgameplan", cut(9 * kPlan + 5000), {"The game plan file ZOgameplan", "10 game plan records", "cut part-way"}},
      {"ZoDaily", cut(10 * DailyRecord::kFileLength + 90), {"The daily records file ZoDaily", "11 daily records", "cut part-way"}},
      {"ZoDaily", empty, {"The daily records file ZoDaily", "it is empty"}},
  };
  for (const Case& c : cases) {
    FaultLeague league;
    const fs::path file = ResolveInFolder(league.folder, c.file);
    const std::string whole = ReadWholeFile(file, 1u << 30);
    const std::string damaged = c.damage(whole);
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(whole.size()) + " bytes made " +
                 std::to_string(damaged.size()));
    SaveWholeFile(file, damaged);
    AgeFiles(league.folder);
    const auto before = FilesAndTimes(league.folder);
    const auto open = [&] {
      auto session = std::make_unique<Session>();
      std::vector<std::string> notes, damage;
      EXPECT_EQ(OpenSeasonLeague(*session, league.folder, notes, [&](const std::string& d) { damage.push_back(d); }), "");
      std::string told;
      for (const std::string& d : damage) told += d + "\n";
      EXPECT_EQ(told.find('\0'), std::string::npos);
      return told;
    };
    const std::string told = open();
    for (const std::string& part : c.told) EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;
    EXPECT_NE(told.find(league.folder + " is damaged"), std::string::npos) << told;
    const fs::path kept = fs::path(file.string() + ".damaged");
    EXPECT_NE(told.find(kept.filename().string()), std::string::npos) << told;
    ASSERT_TRUE(fs::exists(kept)) << told;
    EXPECT_TRUE(ReadWholeFile(kept, 1u << 30) == damaged) << "the damaged file as it was";

    const SeasonRunResult r = RunFolder(league.folder);
    EXPECT_EQ(r.end, RunEnd::Failed) << r.message;
    EXPECT_EQ(r.title, kLeagueFilesGoneTitle) << r.message;
    EXPECT_EQ(r.played, 0);
    EXPECT_NE(r.message.find(c.file), std::string::npos) << r.message;
    auto after = FilesAndTimes(league.folder);
    after.erase(kept.filename().string());
    EXPECT_TRUE(after == before) << "a league file was written while " << c.file << " was damaged";
    EXPECT_NE(open().find(c.file), std::string::npos) << "a file still damaged is told again";

    // Put back from a copy: the league is whole and plays.
    SaveWholeFile(file, whole);
    EXPECT_EQ(open().find("damaged"), std::string::npos);
    const SeasonRunResult played = RunFolder(league.folder);
    EXPECT_EQ(played.end, RunEnd::AllPlayed) << played.message;
    EXPECT_EQ(played.played, 8);
  }
}

// A name that is not text (a damaged team record's bytes, a NUL among them) is never printed:
// the message that a game was not played names the team by its slot and goes on to its end.
TEST(SeasonRunFaults, AGameNotPlayedNamesATeamWhoseNameIsNoTextByItsSlot) {
  FaultLeague league;
  const int team = league.games.league().teams[0];
  League& l = league.s.league;
  l.TeamTable[static_cast<std::size_t>(team)].City = std::string("\0\x01garbage", 9);
  l.TeamTable[static_cast<std::size_t>(team)].Roster.fill(0);
  SaveTeams(l);
  const SeasonRunResult r = RunFolder(league.folder);
  EXPECT_EQ(r.end, RunEnd::Failed) << r.message;
  EXPECT_EQ(r.title, "Game not played");
  EXPECT_EQ(r.message.find('\0'), std::string::npos);
  EXPECT_EQ(r.message.find('\x01'), std::string::npos);
  EXPECT_NE(r.message.find("The game team " + std::to_string(team) + " at "), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("cannot field five players (0 on the roster)"), std::string::npos) << r.message;
}

// Moves the league folder away as soon as the first game of the run is counted.
struct MoveAtFirstGame : SeasonObserver {
  std::string folder, movedTo;
  bool moved = false;
  void GamePlayed(const Session&, int) override {
    if (moved) return;
    moved = true;
    std::error_code ec;
    fs::rename(fs::path(folder).parent_path(), movedTo, ec);
  }
};

// Moved away while the first day is played, before its commit: the day goes nowhere, on one
// thread or several, and the league where it went is as the run found it.
TEST(SeasonRunFaults, ALeagueFolderMovedAwayDuringADayStopsTheRunBeforeTheDayIsWritten) {
  for (const int jobs : {1, 2}) {
    SCOPED_TRACE(jobs);
    FaultLeague league;
    MoveAtFirstGame away;
    away.folder = league.folder;
    away.movedTo = test::FreshFolder("moved").string() + "-away";
    SeasonRunOptions o = Options();
    o.jobs = jobs;
    const SeasonRunResult r = RunFolder(league.folder, o, 0, 0, &away);
    EXPECT_EQ(r.end, RunEnd::Failed) << r.message;
    EXPECT_EQ(r.title, kLeagueFolderGoneTitle) << r.message;
    std::error_code ec;
    EXPECT_FALSE(fs::exists(league.folder, ec)) << "the run made the folder again";
    const std::string at = away.movedTo + "/";
    PrepareLeagueFolder(at, {.sync = false});
    EXPECT_EQ(Statuses(at, league.s.league), "UUUUUUUU");
  }
}

// Moved away after the league was opened and before the run began (a window left open on it):
// the run plays nothing and says where the league went missing.
TEST(SeasonRunFaults, ALeagueFolderMovedAwayBeforeTheRunStartsIsToldAndNothingIsPlayed) {
  FaultLeague league;
  auto session = std::make_unique<Session>();
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(*session, league.folder, notes), "");
  session->settings.SettingsRecord.ViewComputerGames = 0;
  SelectForPlayCommand(session->league, PlayCommand::All, 9, 1);
  const std::string movedTo = test::FreshFolder("moved").string() + "-before";
  fs::rename(fs::path(league.folder).parent_path(), movedTo);
  SeasonRunner runner(*session, Options());
  const SeasonRunResult r = runner.Run();
  EXPECT_EQ(r.end, RunEnd::Failed) << r.message;
  EXPECT_EQ(r.title, kLeagueFolderGoneTitle) << r.message;
  EXPECT_EQ(r.played, 0);
  std::error_code ec;
  EXPECT_FALSE(fs::exists(league.folder, ec)) << "the run made the folder again";
  EXPECT_EQ(Statuses(movedTo + "/", league.s.league), "UUUUUUUU");
}

// A read-only league file: the day's commit refuses before it changes anything, saying which.
TEST(SeasonRunFaults, AReadOnlyLeagueFileStopsTheRunWithNothingHalfWritten) {
  FaultLeague league;
  const fs::path players = ResolveInFolder(league.folder, kPlayerFile);
  const std::uint64_t before = LeagueFingerprint(league.folder);
  fs::permissions(players, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const SeasonRunResult r = RunFolder(league.folder);
  fs::permissions(players, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(r.end, RunEnd::Failed);
  EXPECT_EQ(r.title, "Results not saved");
  EXPECT_NE(r.message.find("read-only"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find(players.filename().string()), std::string::npos) << r.message;
  PrepareLeagueFolder(league.folder, {.sync = false});
  EXPECT_EQ(LeagueFingerprint(league.folder), before);
  // Writable again, the season plays from where it stood.
  EXPECT_EQ(RunFolder(league.folder).played, 8);
}

// A full disk during a day's commit: the day is saved whole or not at all, and the message says
// the disk is full. The league folder is a small file system of its own (a tmpfs mounted in a
// mount namespace of a child process), filled up before the run.
TEST(SeasonRunFaults, AFullDiskDuringADaysCommitSavesTheDayWholeOrNotAtAll) {
  FaultLeague league;
  const std::string folder = league.folder;
  const std::string keep = test::FreshFolder("tmpfs-copy").string() + "/";
  CopyFolder(folder, keep);
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    auto tell = [&](const std::string& text) {
      (void)!::write(pipeFds[1], text.data(), text.size());
      ::_exit(0);
    };
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(keep))
      if (e.is_regular_file()) bytes += e.file_size();
    // The league's files and room for a few more.
    const std::string size = "size=" + std::to_string(bytes + (16u << 20));
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("zo-test", folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
      tell("skip");
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(keep)) {
      if (!e.is_regular_file()) continue;
      const std::string bytes = ReadWholeFile(e.path());
      std::FILE* out = std::fopen((folder + e.path().filename().string()).c_str(), "wb");
      if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0)
        tell("copy: " + e.path().filename().string() + " " + std::to_string(bytes.size()));
    }
    // The rest of the file system taken by one file.
    const std::string filler = folder + "filler";
    std::FILE* f = std::fopen(filler.c_str(), "wb");
    const std::string block(4096, 'x');
    while (f && std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    if (f) std::fclose(f);
    const std::uint64_t before = LeagueFingerprint(folder);
    const SeasonRunResult full = RunFolder(folder);
    std::string report;
    if (full.end != RunEnd::Failed) report += "the run did not fail; ";
    if (full.message.find("the disk is full") == std::string::npos) report += "message: " + full.message + "; ";
    PrepareLeagueFolder(folder, {.sync = false});
    if (LeagueFingerprint(folder) != before) report += "the league changed; ";
    fs::remove(filler, ec);
    const SeasonRunResult again = RunFolder(folder);
    if (again.end != RunEnd::AllPlayed || again.played != 8)
      report += "with room again: " + std::to_string(again.played) + " played, " + again.message;
    tell(report.empty() ? "ok" : report);
  }
  ::close(pipeFds[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (report == "skip") GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(report, "ok");
}

// Two runs on one league: the second stops at once, having played and written nothing, and the
// league plays as usual once the first lets it go.
TEST(SeasonRunFaults, ASecondRunOnALeagueInUseStopsAtOnceAndWritesNothing) {
  FaultLeague league;
  AgeFiles(league.folder);
  const auto before = FilesAndTimes(league.folder);
  {
    const FolderLock other(league.folder);
    ASSERT_FALSE(other.Busy());
    const SeasonRunResult r = RunFolder(league.folder);
    EXPECT_EQ(r.end, RunEnd::Failed);
    EXPECT_EQ(r.title, kLeagueInUseTitle);
    EXPECT_EQ(r.message, "Another run is playing the games of the league in " + league.folder + ".");
    EXPECT_EQ(r.played, 0);
    EXPECT_TRUE(FilesAndTimes(league.folder) == before) << "a refused run wrote the league";
  }
  const SeasonRunResult r = RunFolder(league.folder);
  EXPECT_EQ(r.end, RunEnd::AllPlayed) << r.message;
  EXPECT_EQ(r.played, 8);
}

// The command-line program as a user runs it: its header counts what it will play, a second
// run finds nothing left, a league in use is refused, and wrong arguments give the usage line.
struct ProgramRun {
  int exit = -1;
  std::string out;  // standard output and standard error together
};

ProgramRun RunProgram(const std::string& arguments) {
  ProgramRun r;
  const std::string command = std::string("'") + ZO_SEASON_PROGRAM + "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
  const int status = ::pclose(pipe);
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(SeasonCommandLine, HeaderRunNothingLeftLeagueInUseAndUsage) {
  FaultLeague league;
  const std::string quoted = "'" + league.folder + "'";
  ProgramRun r;
  // A temporary file of the run that holds the league: the refused run opens nothing of the
  // league, so it stays (opening a league removes stray temporary files).
  const fs::path othersTemporary = fs::path(league.folder) / "ZoTicker.tmp~";
  {
    std::FILE* f = std::fopen(othersTemporary.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  {
    const FolderLock other(league.folder);
    r = RunProgram(quoted);
  }
  EXPECT_TRUE(fs::exists(othersTemporary)) << "the refused run opened the league";
  EXPECT_EQ(r.exit, 1) << r.out;
  EXPECT_NE(r.out.find("League in use Another run is playing the games of the league in " + league.folder),
            std::string::npos)
      << r.out;
  EXPECT_EQ(Statuses(league.folder, league.s.league), "UUUUUUUU") << "a refused run played";

  r = RunProgram(quoted + " --seed 3 --jobs 2");
  EXPECT_EQ(r.exit, 0) << r.out;
  EXPECT_NE(r.out.find(league.folder + ": 8 games selected, seed 3, 2 jobs\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("8 of 8 games played"), std::string::npos) << r.out;
  EXPECT_EQ(Statuses(league.folder, league.s.league), "PPPPPPPP");

  r = RunProgram(quoted + " --seed 3");
  EXPECT_EQ(r.exit, 0) << r.out;
  EXPECT_NE(r.out.find(": 0 games selected, seed 3, 1 job\n"), std::string::npos) << r.out;

  r = RunProgram("");
  EXPECT_EQ(r.exit, 2);
  EXPECT_NE(r.out.find("usage: pcbasketball-season <league folder>"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace zo
