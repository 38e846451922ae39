// Every loader against damaged files: a seeded run of a few hundred damaged copies of each file
// kind (cut short, bytes flipped, extreme counts and record numbers, path characters and
// non-ASCII text in name fields, a file swollen far past its table), each loaded the way the
// program loads it. A loader may refuse a file with a FileError; it must not crash, hang or
// write anywhere but the folder the file belongs to. Fewer cases, each opening the league or
// playing a day of its season, give league files that are links to files outside it, a results
// file swollen around and past the most results a league keeps, and the player file, rules and
// schedule cut short.
//
// ZO_DAMAGE_CASES sets the cases per file kind (default 40, for a quick run while working;
// scripts/test runs 300), ZO_DAMAGE_SEED the seed; a failure names the case, and
// ZO_DAMAGE_KEEP=<folder> keeps each failing file there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "app/LeagueRepairs.h"
#include "session/Session.h"
#include "data/AddressBook.h"
#include "data/Colleges.h"
#include "data/DataFolders.h"
#include "data/DraftLog.h"
#include "data/EraTable.h"
#include "data/FileLimits.h"
#include "rosters/GameSides.h"
#include "data/HistoricalTables.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/LineFile.h"
#include "data/Paths.h"
#include "data/PhraseTable.h"
#include "data/PlayoffRecord.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/RecordsBookBytes.h"
#include "data/Scores.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"
#include "data/SettingsRecord.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "data/Ticker.h"
#include "data/Schedule.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "support/HeadlessGame.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

int CasesPerKind() {
  const char* v = std::getenv("ZO_DAMAGE_CASES");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 40;
}

std::uint64_t BaseSeed() {
  const char* v = std::getenv("ZO_DAMAGE_SEED");
  return v ? std::strtoull(v, nullptr, 10) : 20240601u;
}

// Ends the program when one case runs far longer than any load should: a hang.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Run(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(m_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  void Kick(std::string what) {
    std::lock_guard lock(m_);
    what_ = std::move(what);
    ++kicks_;
    cv_.notify_all();
  }

 private:
  void Run() {
    std::unique_lock lock(m_);
    while (!stop_) {
      const long long seen = kicks_;
      if (!cv_.wait_for(lock, limit_, [&] { return stop_ || kicks_ != seen; })) {
        std::fprintf(stderr, "HANG: no progress for %lld s in %s\n", static_cast<long long>(limit_.count()),
                     what_.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }
  std::chrono::seconds limit_;
  std::mutex m_;
  std::condition_variable cv_;
  std::string what_;
  long long kicks_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

// ---- snapshots of folders ----

struct Entry {
  std::uintmax_t size = 0;
  long long mtime = 0;
  bool folder = false;
  bool operator==(const Entry&) const = default;
};
using Listing = std::map<std::string, Entry>;

long long MTime(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return 0;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// What differs between two listings, one name a line, for a failure message.
std::string Difference(const Listing& now, const Listing& before) {
  std::string out;
  for (const auto& [name, e] : now) {
    auto it = before.find(name);
    if (it == before.end()) out += "  new: " + name + "\n";
    else if (!(it->second == e)) out += "  changed: " + name + "\n";
  }
  for (const auto& [name, e] : before)
    if (!now.count(name)) out += "  gone: " + name + "\n";
  return out;
}

// Everything under `root` except the folders in `skip` (by path).
Listing List(const fs::path& root, const std::vector<fs::path>& skip) {
  Listing out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::path& p = it->path();
    bool skipped = false;
    for (const auto& s : skip)
      if (p == s) skipped = true;
    if (skipped) {
      it.disable_recursion_pending();
      continue;
    }
    Entry e;
    e.folder = it->is_directory(ec);
    if (!e.folder) e.size = it->file_size(ec);
    e.mtime = e.folder ? 0 : MTime(p);
    out[fs::relative(p, root).string()] = e;
  }
  return out;
}

// The files of one folder (not its sub-folders), kept whole and put back after each case;
// files and folders that were not there are removed.
class FolderCopy {
 public:
  explicit FolderCopy(fs::path folder) : folder_(std::move(folder)) {
    for (const auto& e : fs::directory_iterator(folder_)) {
      const std::string name = e.path().filename().string();
      present_.insert(name);
      if (e.is_regular_file()) bytes_[name] = ReadWholeFile(e.path());
    }
    for (const auto& [name, bytes] : bytes_) stamps_[name] = {bytes.size(), MTime(folder_ / name), false};
  }
  void Restore() {
    std::error_code ec;
    std::vector<fs::path> extra;
    for (const auto& e : fs::directory_iterator(folder_, ec))
      if (!present_.count(e.path().filename().string())) extra.push_back(e.path());
    for (const auto& p : extra) fs::remove_all(p, ec);
    for (const auto& [name, bytes] : bytes_) {
      const fs::path p = folder_ / name;
      ::chmod(p.c_str(), 0644);
      const Entry& stamp = stamps_[name];
      if (fs::is_regular_file(p, ec) && fs::file_size(p, ec) == stamp.size && MTime(p) == stamp.mtime) continue;
      fs::remove_all(p, ec);
      test::WriteFileBytes(p, bytes);
      stamps_[name] = {fs::file_size(p), MTime(p), false};
    }
  }

 private:
  fs::path folder_;
  std::set<std::string> present_;
  std::map<std::string, std::string> bytes_;
  std::map<std::string, Entry> stamps_;
};

// ---- the damage ----

const char* const kNames[] = {
    "../../escaped",  "/tmp/escaped-by-a-loader", "..\\..\\escaped", "C:\\WINDOWS\\x", "..", ".", "a/b/c",
    "\x80\x81\x8D\x8F\x90\x9D\xFF\xFE", "Ren\xE9 M\xFCller \x9C", "\x01\x02\x1F\x7F", "CON", "Sked.skd/../../x",
};

struct Damage {
  std::string bytes;
  std::string what;
};

class Damager {
 public:
  Damager(std::uint64_t seed, std::size_t recordLength, std::vector<std::size_t> fieldOffsets,
          std::vector<std::size_t> nameOffsets)
      : rng_(seed), L_(recordLength), fields_(std::move(fieldOffsets)), names_(std::move(nameOffsets)) {}

  Damage Apply(const std::string& original) {
    Damage d{original, {}};
    std::string& b = d.bytes;
    // Mostly the five kinds of damage; now and then a file swollen far past its table.
    const int roll = Pick(0, 29);
    const int kind = roll == 29 ? 5 : roll / 6;
    if (kind == 0) {  // cut short
      const std::size_t at = b.empty() ? 0 : Pick<std::size_t>(0, b.size() - 1);
      b.resize(at);
      d.what = "cut at " + std::to_string(at);
    } else if (kind == 1 && !b.empty()) {  // bytes flipped
      const int n = Pick(1, 24);
      for (int i = 0; i < n; ++i) b[Pick<std::size_t>(0, b.size() - 1)] ^= static_cast<char>(Pick(1, 255));
      d.what = std::to_string(n) + " bytes flipped";
    } else if (kind == 2 && !b.empty()) {  // extreme counts and record numbers in real fields
      static const std::int64_t kExtremes[] = {0, -1, 1, 255, 32767, -32768, 65535, 2147483647LL, -2147483648LL, 50001, 721, 999, 1000};
      const int n = Pick(1, 6);
      for (int i = 0; i < n; ++i) {
        const std::size_t record = L_ ? Pick<std::size_t>(0, std::max<std::size_t>(1, b.size() / L_) - 1) : 0;
        const std::size_t field = fields_.empty() ? Pick<std::size_t>(0, b.size() - 1) : fields_[Pick<std::size_t>(0, fields_.size() - 1)];
        const std::size_t at = record * L_ + field;
        const std::int64_t v = kExtremes[Pick<std::size_t>(0, std::size(kExtremes) - 1)];
        const int width = 1 << Pick(0, 2);
        for (int k = 0; k < width && at + k < b.size(); ++k) b[at + k] = static_cast<char>(v >> (8 * k));
      }
      d.what = std::to_string(n) + " extreme values";
    } else if (kind == 3) {  // path characters and non-ASCII text where names are kept
      const std::string name = kNames[Pick<std::size_t>(0, std::size(kNames) - 1)];
      std::size_t at;
      if (L_ && !names_.empty() && b.size() >= L_) {
        at = Pick<std::size_t>(0, b.size() / L_ - 1) * L_ + names_[Pick<std::size_t>(0, names_.size() - 1)];
      } else {
        at = b.empty() ? 0 : Pick<std::size_t>(0, b.size() - 1);
      }
      if (L_ == 0) {  // a text file: a quoted value or a line
        const std::string line = Pick(0, 1) ? "\"" + name + "\"\r\n" : name + ",\r\n";
        b.insert(std::min(at, b.size()), line);
      } else {
        if (b.size() < at + name.size()) b.resize(at + name.size(), ' ');
        b.replace(at, name.size(), name);
      }
      d.what = "name " + name + " at " + std::to_string(at);
    } else if (kind == 4) {  // random garbage of a random length
      const std::size_t n = Pick<std::size_t>(0, 3 * std::max<std::size_t>(L_, 100));
      b.resize(n);
      for (auto& c : b) c = static_cast<char>(Pick(0, 255));
      d.what = std::to_string(n) + " bytes of garbage";
    } else {  // swollen far past its table (the tail a hole of zeros)
      d.what = "swollen";
      swell_ = true;
      return d;
    }
    swell_ = false;
    return d;
  }
  bool Swell() const { return swell_; }

 private:
  template <class T = int>
  T Pick(T lo, T hi) {
    return std::uniform_int_distribution<T>(lo, hi)(rng_);
  }
  std::mt19937_64 rng_;
  std::size_t L_;
  std::vector<std::size_t> fields_;
  std::vector<std::size_t> names_;
  bool swell_ = false;
};

template <class R>
std::vector<std::size_t> FieldOffsets() {
  std::vector<std::size_t> out;
  const FieldLayout layout = LayoutOf<R>();  // kept: a range over a temporary's member dangles
  for (const auto& [name, at] : layout.Offsets()) out.push_back(at);
  return out;
}

template <class R>
std::vector<std::size_t> NameOffsets(std::initializer_list<const char*> names) {
  std::vector<std::size_t> out;
  const FieldLayout layout = LayoutOf<R>();
  for (const char* n : names) {
    const long long at = layout.Offset(n);
    if (at >= 0) out.push_back(static_cast<std::size_t>(at));
  }
  return out;
}

// ---- the world the loaders run in ----

class DamageRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The run works in an empty folder of its own, so a relative name a loader resolves
    // against the current folder shows up there, and nothing else does.
    previousFolder_ = fs::current_path();
    const fs::path work = test::FreshFolder("damage-cwd");
    fs::current_path(work);
    root_ = std::make_unique<test::ScopedDataRoot>("damage");
    league_ = test::BuildTestLeague({.teams = 4, .playersPerTeam = 12, .seasonYear = 2010});
    {
      // The program's first run and a first load of the league make every one-time repair, so
      // what the cases write afterwards is only what a load writes every time.
      Session s;
      CreateDataFolders(s.settings);
      s.settings.RecentLeagues[1] = league_.leagueFolder;
      SaveRecentLeagues(s.settings, s.league);
      LoadSetup(s);
      LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, 2025);
      PrepareDefaultNarrationFile();
      LoadPlayByPlayPhrases(s.settings, s.league);
      CollegeList colleges;
      LoadCollegeList(colleges);
      HistoricalTables tables;
      LoadHistoricalTables(tables);
      LoadAll(s);
      for (const char* name : {"DraftLog", "ZoDraftRegister", "ZoPlayoff", "ZOADDRESSBOOK", "ZoTicker", "SCORES"})
        if (!fs::exists(league_.folder / name)) test::WriteFileBytes(league_.folder / name, std::string(400, '\0'));
      // The records book as every save writes it: whole.
      if (!fs::exists(league_.folder / kRecordsBookFile)) {
        const std::vector<std::uint8_t> book = EmptyRecordsBookBytes();
        test::WriteFileBytes(league_.folder / kRecordsBookFile, std::string(book.begin(), book.end()));
      }
      AppendTickerRecord(league_.leagueFolder, TickerRecord{});
    }
    leagueCopy_ = std::make_unique<FolderCopy>(league_.folder);
    programCopy_ = std::make_unique<FolderCopy>(root_->Root() / "program");
    rootCopy_ = std::make_unique<FolderCopy>(root_->Root());
    cwd_ = List(fs::current_path(), {});
  }

  // What lies outside the league and program folders under the test's temporary root (the
  // player-photo folders aside: a league may ask for one of its own), and the damaged file.
  Listing OutsideListing() const {
    // The headless game's courts folder beside the league is the harness's own.
    std::vector<fs::path> skip = {league_.folder, root_->Root() / "program", root_->Root() / "PlayerPhotos",
                                  league_.folder.parent_path() / (league_.folder.filename().string() + "-courts")};
    if (!target_.empty()) skip.push_back(target_);
    return List(test::TestDataRoot(), skip);
  }

  // The league's own loads: rules, teams and their repairs, one team at a time, players,
  // results, books, playoffs, draft, address book, ticker, schedule.
  void LoadAll(Session& s) {
    s.league.LeagueFolder = league_.leagueFolder;
    Attempt([&] { OpenLeagueFolder(s.league.LeagueFolder); });
    Attempt([&] { LoadLeague(s.settings, s.league); });
    Attempt([&] { LoadTeams(s.league); });
    Attempt([&] { LoadPlayersWithNameMigration(s.league, {}); });
    Attempt([&] { CleanRosterSlots(s.league); });
    Attempt([&] {
      for (std::size_t i = 0; i < league_.teams.size(); ++i) {
        const int side = 1 + static_cast<int>(i % 2);
        s.SideTeams[static_cast<std::size_t>(side)] = league_.teams[i];
        LoadTeam(s, side, league_.teams[i]);
      }
      (void)SidesCannotPlay(s);
    });
    Attempt([&] { LoadScores(s.league); });
    Attempt([&] { LoadRecords(s.league); });
    Attempt([&] { LoadPlayoffs(s.league); });
    Attempt([&] { LoadDraftLog(s.league); });
    Attempt([&] { LoadAddressBook(s.league); });
    Attempt([&] { (void)LoadTicker(s.league.LeagueFolder); });
    Attempt([&] { (void)LoadSchedule(s.league, s.rng()); });
  }

  // A FileError is a refusal with a message: allowed. Anything else escaping is a fault.
  void Attempt(const std::function<void()>& load) {
    try {
      load();
    } catch (const FileError& e) {
      EXPECT_FALSE(std::string(e.what()).empty());
      told_.push_back(e.what());
    } catch (const std::exception& e) {
      ADD_FAILURE() << "escaped: " << typeid(e).name() << ": " << e.what() << " (" << current_ << ")";
    }
  }

  // Runs the cases of one file kind: `file` in `folder`, damaged, then `load`.
  void Run(const char* kind, const fs::path& file, std::size_t recordLength, std::vector<std::size_t> fields,
           std::vector<std::size_t> names, const std::function<void(Session&)>& load) {
    const int cases = CasesPerKind();
    const std::uint64_t seed = BaseSeed() ^ std::hash<std::string>{}(kind);
    Damager damager(seed, recordLength, std::move(fields), std::move(names));
    const std::string original = fs::exists(file) ? ReadWholeFile(file) : std::string();
    target_ = file;
    outside_ = OutsideListing();
    // A hang, not a slow load: a swollen player file's case takes over a minute on a loaded
    // machine, while a real hang never ends.
    Watchdog watchdog(std::chrono::seconds(240));
    for (int c = 1; c <= cases; ++c) {
      Damage d = damager.Apply(original);
      current_ = std::string(kind) + " case " + std::to_string(c) + " (seed " + std::to_string(BaseSeed()) + "): " + d.what;
      watchdog.Kick(current_);
      told_.clear();
      test::WriteFileBytes(file, d.bytes);
      if (damager.Swell()) fs::resize_file(file, 64ull << 20);
      {
        Session s;
        load(s);
      }
      const Listing outside = OutsideListing();
      EXPECT_TRUE(outside == outside_) << "a write outside the league and program folders: " << current_ << "\n"
                                       << Difference(outside, outside_);
      const Listing cwd = List(fs::current_path(), {});
      EXPECT_TRUE(cwd == cwd_) << "a write into the current folder: " << current_ << "\n" << Difference(cwd, cwd_);
      EXPECT_FALSE(fs::exists("/tmp/escaped-by-a-loader")) << current_;
      if (HasFailure()) {
        Keep(kind, c, d.bytes);
        return;  // one failing case is enough to look at
      }
      leagueCopy_->Restore();
      programCopy_->Restore();
      rootCopy_->Restore();
    }
    test::WriteFileBytes(file, original);
  }

  void Keep(const char* kind, int c, const std::string& bytes) {
    const char* dir = std::getenv("ZO_DAMAGE_KEEP");
    if (!dir || !*dir) return;
    fs::create_directories(dir);
    test::WriteFileBytes(fs::path(dir) / (std::string(kind) + "-" + std::to_string(c)), bytes);
  }

  fs::path LeagueFilePath(const char* name) const { return ResolveInFolder(league_.folder, name); }
  fs::path ProgramFilePath(const char* name) const { return ResolveInFolder(root_->Root() / "program", name); }

  std::unique_ptr<test::ScopedDataRoot> root_;
  test::TestLeague league_;
  std::unique_ptr<FolderCopy> leagueCopy_, programCopy_, rootCopy_;
  void TearDown() override { fs::current_path(previousFolder_); }

  // A day of the league's season played as the command line plays it: the league opened (what
  // it tells kept in told_), the first unplayed game's day chosen and played, its writes made
  // in one commit. The run's outcome goes to told_ too.
  SeasonRunResult PlayADay() {
    auto s = std::make_unique<Session>();
    SeasonRunResult r;
    if (!OpenAsTheCommandLine(*s)) {
      r.end = RunEnd::Failed;
      return r;
    }
    s->settings.SettingsRecord.ViewComputerGames = 0;
    selected_ = 0;
    for (int g = 1; g <= s->league.ScheduleCount; ++g) {
      const ScheduleGameRecord& game = s->league.ScheduleTable[static_cast<std::size_t>(g)];
      if (game.Status != "U") continue;
      selected_ = SelectForPlayCommand(s->league, PlayCommand::Day, game.Month, game.Day);
      break;
    }
    SeasonRunOptions o;
    o.seed = 3;
    o.jobs = 1;
    o.update.commit.sync = false;
    o.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
    SeasonRunner runner(*s, o);
    r = runner.Run();
    told_.push_back(r.title + ": " + r.message);
    return r;
  }

  // The league opened as the command line opens it; what the open told goes to told_. False
  // when it could not be opened.
  bool OpenAsTheCommandLine(Session& s) {
    std::vector<std::string> notes;
    const std::string failure =
        OpenSeasonLeague(s, league_.leagueFolder, notes, [&](const std::string& d) { told_.push_back(d); });
    told_.insert(told_.end(), notes.begin(), notes.end());
    if (!failure.empty()) told_.push_back(failure);
    return failure.empty();
  }

  // Everything told since the last call, one message a line.
  std::string TakeTold() {
    std::string out;
    for (const std::string& t : told_) out += t + "\n";
    told_.clear();
    return out;
  }

  // The test's temporary root outside the league and the data root (whose own files a played
  // game changes: the all-time records book), and the current folder's listing.
  Listing BeyondTheProgram() const {
    return List(test::TestDataRoot(), {league_.folder, root_->Root(),
                                       league_.folder.parent_path() / (league_.folder.filename().string() + "-courts")});
  }

  std::vector<std::string> told_;
  int selected_ = 0;  // the games of the day PlayADay chose
  Listing outside_, cwd_;
  fs::path previousFolder_;
  fs::path target_;
  std::string current_;
};

}  // namespace

TEST_F(DamageRun, Rules) {
  Run("rules", LeagueFilePath("ZORULES"), kRulesRecordLength, FieldOffsets<RulesRecord>(),
      NameOffsets<RulesRecord>({"ScheduleFile", "LeagueLogoFile", "LeagueName", "RegularSeasonFolder", "ExportName"}),
      [&](Session& s) { LoadAll(s); });
}

TEST_F(DamageRun, TeamTable) {
  Run("teams", LeagueFilePath("ZOTEAMS"), TeamRecord::kFileLength, FieldOffsets<TeamRecord>(),
      NameOffsets<TeamRecord>({"City", "Nickname", "LogoFile", "HalfCourtFile", "FullCourtFile", "ArenaPictureFile"}),
      [&](Session& s) { LoadAll(s); });
}

TEST_F(DamageRun, GamePlans) {
  Run("gameplans", LeagueFilePath("ZOgameplan"), GamePlanRecord::kFileLength, FieldOffsets<GamePlanRecord>(),
      NameOffsets<GamePlanRecord>({"CoachPhotoFile", "UniformFiles", "FightSongFile", "FontName"}),
      [&](Session& s) { LoadAll(s); });
}

TEST_F(DamageRun, PlayerFile) {
  int game = 0;
  Run("players", LeagueFilePath("ZOPLAYER"), PlayerRecord::kFileLength, FieldOffsets<PlayerRecord>(),
      NameOffsets<PlayerRecord>({"FirstName", "LastName15", "ShortName", "LastName", "PhotoFile"}), [&](Session& s) {
        LoadAll(s);
        // Every tenth case plays a game with what was loaded, as a launcher would.
        if (++game % 10 != 0) return;
        Attempt([&] {
          test::HeadlessGames games(league_, 0, 1);
          (void)games.Play(static_cast<unsigned>(game));
        });
      });
}

TEST_F(DamageRun, DailyRecords) {
  Run("daily", LeagueFilePath("ZoDaily"), DailyRecord::kFileLength, FieldOffsets<DailyRecord>(), {},
      [&](Session& s) { LoadAll(s); });
}

TEST_F(DamageRun, Results) {
  Run("scores", LeagueFilePath("SCORES"), kScoresRecordLength, FieldOffsets<ScheduleGameRecord>(),
      NameOffsets<ScheduleGameRecord>({"BoxFileName"}), [&](Session& s) { LoadAll(s); });
}

TEST_F(DamageRun, Schedule) {
  Run("schedule", LeagueFilePath("Sked.skd"), kScheduleRecordLength, FieldOffsets<ScheduleGameRecord>(),
      NameOffsets<ScheduleGameRecord>({"BoxFileName"}), [&](Session& s) { LoadAll(s); });
}

TEST_F(DamageRun, RecordsBook) {
  Run("records", LeagueFilePath("ZORECORDS"), kRecordsBookRecordLength, FieldOffsets<RecordsBookRecord>(),
      NameOffsets<RecordsBookRecord>({"Holders", "Teams"}), [&](Session& s) {
        s.league.LeagueFolder = league_.leagueFolder;
        Attempt([&] { LoadRecords(s.league); });
        Attempt([&] { SaveRecords(s.league); });
      });
}

TEST_F(DamageRun, Playoffs) {
  Run("playoffs", LeagueFilePath("ZoPlayoff"), kPlayoffRecordLength, FieldOffsets<PlayoffRecord>(), {},
      [&](Session& s) {
        s.league.LeagueFolder = league_.leagueFolder;
        Attempt([&] { LoadTeams(s.league); });
        Attempt([&] { LoadPlayoffs(s.league); });
        Attempt([&] { SavePlayoffs(s.league); });
      });
}

TEST_F(DamageRun, DraftLog) {
  for (const char* file : {"DraftLog", "ZoDraftRegister"}) {
    Run(file, LeagueFilePath(file), file[0] == 'D' ? kDraftLogRecordLength : kDraftRegisterRecordLength, {}, {},
        [&](Session& s) {
          s.league.LeagueFolder = league_.leagueFolder;
          Attempt([&] { LoadDraftLog(s.league); });
          Attempt([&] { SaveDraftLog(s.league); });
        });
  }
}

TEST_F(DamageRun, AddressBook) {
  Run("addressbook", LeagueFilePath("ZOADDRESSBOOK"), kAddressBookRecordLength, FieldOffsets<AddressBookBlocks>(),
      NameOffsets<AddressBookBlocks>({"Names", "LeagueName"}), [&](Session& s) {
        s.league.LeagueFolder = league_.leagueFolder;
        Attempt([&] { LoadAddressBook(s.league); });
        Attempt([&] { SaveAddressBook(s.league); });
      });
}

TEST_F(DamageRun, Ticker) {
  Run("ticker", LeagueFilePath("ZoTicker"), kTickerRecordLength, FieldOffsets<TickerRecord>(), {}, [&](Session& s) {
    Attempt([&] { (void)LoadTicker(league_.leagueFolder); });
    Attempt([&] { AppendTickerRecord(league_.leagueFolder, TickerRecord{}); });
  });
}

TEST_F(DamageRun, Settings) {
  Run("settings", ProgramFilePath("ZoSetup2025.dat"), kSettingsRecordLength, FieldOffsets<SettingsRecord>(),
      NameOffsets<SettingsRecord>({"NarrationFile", "LeagueFolder", "SoundFiles", "ScreenName"}), [&](Session& s) {
        Attempt([&] { LoadSetup(s); });
        Attempt([&] { LoadPlayByPlayPhrases(s.settings, s.league); });
      });
}

TEST_F(DamageRun, RecentLeagues) {
  Run("recent", root_->Root() / "Basketball-Recent", 0, {}, {}, [&](Session& s) {
    Attempt([&] { LoadSetup(s); });
    // Whatever the list named, nothing may be written outside the folders it checked.
    Attempt([&] { LoadTeams(s.league); });
  });
}

TEST_F(DamageRun, PhraseFiles) {
  for (const char* file : {kDefaultNarrationFile, kBasePhraseFile}) {
    Run(file, ProgramFilePath(file), kPhraseRecordLength, {0}, {0}, [&](Session& s) {
      Attempt([&] { PrepareDefaultNarrationFile(); });
      Attempt([&] { LoadPlayByPlayPhrases(s.settings, s.league); });
    });
  }
}

TEST_F(DamageRun, EraTable) {
  Run("era", ProgramFilePath("Basketball-Era.dat"), kEraRecordLength, FieldOffsets<EraSeasonRecord>(), {},
      [&](Session& s) {
        Attempt([&] { (void)LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, 2025); });
        Attempt([&] { SaveEraData(s.league.ProEraTable, s.league.CollegeEraTable); });
      });
}

TEST_F(DamageRun, Colleges) {
  for (const char* file : {kCollegeListFile, kCollegeCodeFile, kNameAliasFile}) {
    test::WriteFileBytes(ProgramFilePath(file), "\"Duke\",\"1950\",\"1967\",\"DUKE\"\r\n\"UCLA\",\"1949\",\"\",\"UCLA\"\r\n");
    Run(file, ProgramFilePath(file), 0, {}, {}, [&](Session& s) {
      Attempt([&] {
        CollegeList list;
        LoadCollegeList(list);
      });
    });
  }
}

TEST_F(DamageRun, HistoricalTables) {
  for (const char* file : {kUniformTableFile, kNicknameTableFile, kFavoriteShotTableFile, kHistoryCollegeTableFile,
                           kCollegeVariantTableFile}) {
    Run(file, ProgramFilePath(file), 0, {}, {}, [&](Session& s) {
      Attempt([&] {
        HistoricalTables tables;
        LoadHistoricalTables(tables);
      });
    });
  }
}

// Cases of a run that plays games or opens the league as the program does: fewer than the plain
// loads get, as each costs a day of the season or a whole open.
int HeavyCasesPerKind(int per) { return std::max(1, CasesPerKind() / per); }

// A league file replaced by a symbolic link to a file outside the league (a folder copied with
// its links kept), each file kind in turn, the file it leads to holding the league's own bytes
// or damaged ones, now and then with a link under its temporary save name too: the league is
// loaded, a day of its season played and each of its files saved as the program saves them. Nothing outside the league changes (the file the link leads to
// least of all); a write that would go through the link is refused with a message naming the
// file, or a whole-file save puts a file of its own in the link's place.
TEST_F(DamageRun, LinkedLeagueFiles) {
  const char* const kinds[] = {"ZORULES", "ZOTEAMS", "ZOgameplan", "ZOPLAYER",  "ZoDaily",       "SCORES",        "Sked.skd",
                               "SKED",    "ZORECORDS", "ZoPlayoff", "DraftLog", "ZoDraftRegister", "ZOADDRESSBOOK", "ZoTicker"};
  const fs::path away = test::FreshFolder("outside-the-league");
  Watchdog watchdog(std::chrono::seconds(240));
  for (const char* kind : kinds) {
    const fs::path file = LeagueFilePath(kind);
    ASSERT_TRUE(fs::is_regular_file(file)) << kind;
    const std::string original = ReadWholeFile(file, 1u << 30);
    const std::uint64_t seed = BaseSeed() ^ std::hash<std::string>{}(std::string("link ") + kind);
    Damager damager(seed, 0, {}, {});
    std::mt19937_64 rng(seed);
    for (int c = 1; c <= HeavyCasesPerKind(150); ++c) {
      // The first case leads to the league's own bytes; later ones to damaged bytes, by a link
      // named absolutely or relative to the league folder.
      const fs::path target = away / (std::string(kind) + "-" + std::to_string(c));
      const Damage d = c == 1 ? Damage{original, "its own bytes"} : damager.Apply(original);
      test::WriteFileBytes(target, d.bytes);
      const bool relative = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
      // A link under the file's temporary save name too, as a stopped save in a folder copied
      // with its links would leave it: in the first case, then now and then.
      const bool temporaryLink = std::uniform_int_distribution<int>(0, 1)(rng) == 1 || c == 1;
      current_ = std::string(kind) + " link case " + std::to_string(c) + " (seed " + std::to_string(BaseSeed()) +
                 "): to " + d.what + (relative ? ", relative" : ", absolute") +
                 (temporaryLink ? ", a link under its temporary name" : "");
      watchdog.Kick(current_);
      told_.clear();
      fs::remove(file);
      fs::create_symlink(relative ? fs::relative(target, league_.folder) : target, file);
      const fs::path decoy = away / (std::string(kind) + "-" + std::to_string(c) + "-temporary");
      test::WriteFileBytes(decoy, "never written");
      const Listing beyond = BeyondTheProgram();
      const Listing leagueBefore = List(league_.folder, {});
      {
        Session s;
        LoadAll(s);
        (void)PlayADay();
        if (temporaryLink) fs::create_symlink(decoy, TemporaryPathFor(file));
        Attempt([&] { SaveRules(s.league); });
        Attempt([&] { (void)SaveSchedule(s.league, s.rng()); });
        Attempt([&] { SaveScores(s.league); });
        Attempt([&] { SaveRecords(s.league); });
        Attempt([&] { SavePlayoffs(s.league); });
        Attempt([&] { SaveDraftLog(s.league); });
        Attempt([&] { SaveAddressBook(s.league); });
        Attempt([&] { AppendTickerRecord(league_.leagueFolder, TickerRecord{}); });
      }
      const std::string told = TakeTold();
      EXPECT_TRUE(ReadWholeFile(target, 1u << 30) == d.bytes) << "written through the link: " << current_;
      const Listing after = BeyondTheProgram();
      EXPECT_TRUE(after == beyond) << "a write outside the league: " << current_ << "\n" << Difference(after, beyond);
      const Listing cwd = List(fs::current_path(), {});
      EXPECT_TRUE(cwd == cwd_) << "a write into the current folder: " << current_ << "\n" << Difference(cwd, cwd_);
      // Refused, saying which file; or replaced whole by a file of the league's own. (Damaged
      // bytes behind the link may stop the day before anything is saved: only the league's own
      // bytes are sure to be written.)
      const bool stillALink = fs::is_symlink(file);
      const bool named = told.find(file.string() + " is a symbolic link") != std::string::npos ||
                         told.find("\"" + file.filename().string() + "\", which is a symbolic link") != std::string::npos;
      if (c == 1) { EXPECT_TRUE(named || !stillALink) << "no save wrote " << kind << " or told of its link: " << current_ << "\n" << told << Difference(List(league_.folder, {}), leagueBefore); }
      if (!stillALink) { EXPECT_TRUE(fs::is_regular_file(file)) << current_; }
      for (std::size_t at = told.find("symbolic link"); at != std::string::npos; at = told.find("symbolic link", at + 1)) {
        const std::size_t line = told.rfind('\n', at) + 1;
        EXPECT_NE(told.substr(line, told.find('\n', at) - line).find(file.filename().string()), std::string::npos)
            << "a link told of without naming " << kind << ": " << current_ << "\n" << told;
      }
      if (HasFailure()) return;  // one failing case is enough to look at
      fs::remove(file);
      leagueCopy_->Restore();
      programCopy_->Restore();
      rootCopy_->Restore();
    }
  }
}

// The results file past the most results a league keeps, a hole of zeros after its own bytes
// (a sparse file costs its maker nothing): a day's results written past them would never be
// read again, so the day is refused whole ("Results not saved", naming the file) and nothing of
// it is written, however far past the file runs. Just short of the bound a day that fits is
// saved and read back; one that does not fit is refused whole. A file cut part-way through a
// result, or longer than any results file, is damaged: told, kept, and no day played on it.
TEST_F(DamageRun, SwollenResults) {
  const fs::path file = LeagueFilePath("SCORES");
  const std::string original = ReadWholeFile(file, 1u << 30);
  const std::uint64_t L = kScoresRecordLength, most = kMaxScores;
  // The schedule's last game (two other teams) moved to the first game's day, so a day can fit
  // in part.
  {
    Session s;
    test::OpenTestLeague(s, league_);
    LoadTeams(s.league);
    (void)LoadSchedule(s.league, s.rng());
    ASSERT_GE(s.league.ScheduleCount, 2);
    ScheduleGameRecord& last = s.league.ScheduleTable[static_cast<std::size_t>(s.league.ScheduleCount)];
    last.Month = s.league.ScheduleTable[1].Month;
    last.Day = s.league.ScheduleTable[1].Day;
    (void)SaveSchedule(s.league, s.rng());
    leagueCopy_ = std::make_unique<FolderCopy>(league_.folder);
  }
  // The games of the day played: the first unplayed game's day.
  (void)PlayADay();
  const int day = selected_;
  ASSERT_GT(day, 1) << TakeTold();
  SCOPED_TRACE("a day of " + std::to_string(day) + " games");
  told_.clear();
  leagueCopy_->Restore();
  programCopy_->Restore();
  rootCopy_->Restore();

  struct Band {
    const char* what;
    std::uint64_t from, to;  // results the file holds, as a load counts them (a half record or more counts)
    bool saved;
  };
  const std::uint64_t ceiling = MostBytesOfFile("SCORES") / L;
  const Band bands[] = {
      {"room for the day", most - day - 40, most - day, true},
      {"no room for the whole day", most - day + 1, most - 1, false},
      {"at the bound", most, most, false},
      {"past the bound", most + 1, ceiling, false},
      {"past the most bytes of its kind", ceiling + 1, (64ull << 30) / L, false},
  };
  std::mt19937_64 rng(BaseSeed() ^ std::hash<std::string>{}("swollen results"));
  Watchdog watchdog(std::chrono::seconds(240));
  for (const Band& band : bands) {
    for (int c = 1; c <= HeavyCasesPerKind(150); ++c) {
      const std::uint64_t count = std::uniform_int_distribution<std::uint64_t>(band.from, band.to)(rng);
      // Whole records, or a part record of half a record or more counted as one.
      const std::uint64_t part = std::uniform_int_distribution<std::uint64_t>(0, 1)(rng) ? 0 : std::uniform_int_distribution<std::uint64_t>(L / 2, L - 1)(rng);
      const std::uint64_t length = part ? (count - 1) * L + part : count * L;
      current_ = std::string("SCORES ") + band.what + " case " + std::to_string(c) + " (seed " +
                 std::to_string(BaseSeed()) + "): " + std::to_string(length) + " bytes";
      watchdog.Kick(current_);
      told_.clear();
      fs::resize_file(file, length);
      const Listing before = List(league_.folder, {});
      const Listing beyond = BeyondTheProgram();
      {
        Session s;
        LoadAll(s);
        Attempt([&] { LoadScores(s.league); });
        EXPECT_EQ(s.league.ScoresCount, std::min<std::uint64_t>(count, most)) << current_;
      }
      const SeasonRunResult r = PlayADay();
      const std::string told = TakeTold();
      // A file cut part-way through a result, or longer than any results file, is damaged: no
      // day is played on it, and it is kept beside it (no more of it than such a file holds).
      const bool damaged = part != 0 || length > MostBytesOfFile("SCORES");
      if (damaged) {
        EXPECT_EQ(r.end, RunEnd::Failed) << current_ << "\n" << told;
        EXPECT_EQ(r.title, kLeagueFilesGoneTitle) << current_ << "\n" << told;
        EXPECT_NE(r.message.find("The results file SCORES"), std::string::npos) << current_ << "\n" << r.message;
        EXPECT_EQ(fs::file_size(file), length) << current_;
        Listing after = List(league_.folder, {});
        const fs::path kept = league_.folder / "SCORES.damaged";
        ASSERT_TRUE(after.count(kept.filename().string())) << current_;
        EXPECT_LE(fs::file_size(kept), MostBytesOfFile("SCORES")) << current_;
        after.erase(kept.filename().string());
        EXPECT_TRUE(after == before) << "the refused day wrote: " << current_ << "\n" << Difference(after, before);
      } else if (band.saved) {
        EXPECT_NE(r.end, RunEnd::Failed) << current_ << "\n" << told;
        Session s;
        s.league.LeagueFolder = league_.leagueFolder;
        LoadScores(s.league);
        ASSERT_EQ(s.league.ScoresCount, static_cast<int>(count) + day) << current_;
        EXPECT_NE(s.league.ScoresTable[static_cast<std::size_t>(s.league.ScoresCount)].Teams[0], 0)
            << "the day's last result is read back: " << current_;
      } else {
        EXPECT_EQ(r.end, RunEnd::Failed) << current_ << "\n" << told;
        EXPECT_EQ(r.title, "Results not saved") << current_ << "\n" << told;
        EXPECT_NE(r.message.find(file.filename().string()), std::string::npos) << current_ << "\n" << told;
        EXPECT_EQ(fs::file_size(file), length) << current_;
        const Listing after = List(league_.folder, {});
        EXPECT_TRUE(after == before) << "the refused day wrote: " << current_ << "\n" << Difference(after, before);
      }
      const Listing after = BeyondTheProgram();
      EXPECT_TRUE(after == beyond) << "a write outside the league: " << current_ << "\n" << Difference(after, beyond);
      if (HasFailure()) return;  // one failing case is enough to look at
      leagueCopy_->Restore();
      programCopy_->Restore();
      rootCopy_->Restore();
    }
  }
  test::WriteFileBytes(file, original);
}

// The byte ranges of a record's fields: [offset, end) in field order.
template <class R>
std::vector<std::pair<std::size_t, std::size_t>> FieldRanges() {
  std::vector<std::size_t> at = FieldOffsets<R>();
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t k = 0; k < at.size(); ++k)
    out.emplace_back(at[k], k + 1 < at.size() ? at[k + 1] : EncodeRecord(R{}).size());
  return out;
}

// The player file, the rules and the schedule cut short, at a whole record's end or part-way
// through one: opening the league (as the command line does) tells the damage naming the file,
// keeps the file as it was beside it as <name>.damaged, and loses nothing that was whole: the
// players and games it holds whole are read as they were, the rules it holds keep their values,
// and the schedule comes back whole from its backup SKED where that is whole.
TEST_F(DamageRun, CutLeagueFiles) {
  struct Kind {
    const char* name;
    std::size_t length;  // the record's slot
    std::size_t own;     // a last record written with its own bytes only counts as whole
    const char* told;
  };
  const Kind kinds[] = {
      {"ZOPLAYER", PlayerRecord::kFileLength, EncodeRecord(PlayerRecord{}).size(), "The player file "},
      {"ZORULES", kRulesRecordLength, 0, "The rules file "},
      {"Sked.skd", kScheduleRecordLength, EncodeRecord(ScheduleGameRecord{}).size(), "The schedule file "},
  };
  Watchdog watchdog(std::chrono::seconds(240));
  for (const Kind& kind : kinds) {
    const fs::path file = LeagueFilePath(kind.name);
    const fs::path backup = LeagueFilePath(kScheduleBackupFile);
    const std::string original = ReadWholeFile(file, 1u << 30);
    const std::string originalBackup = ReadWholeFile(backup, 1u << 30);
    const std::size_t records = (original.size() + kind.length - 1) / kind.length;  // the rules: two
    ASSERT_GE(records, 2u) << kind.name;
    std::mt19937_64 rng(BaseSeed() ^ std::hash<std::string>{}(std::string("cut ") + kind.name));
    const auto pick = [&](std::size_t lo, std::size_t hi) { return std::uniform_int_distribution<std::size_t>(lo, hi)(rng); };
    for (const bool partWay : {false, true}) {
      for (int c = 1; c <= HeavyCasesPerKind(60); ++c) {
        std::size_t cut;
        if (!partWay) {
          const std::size_t held = pick(1, records - 1);
          cut = held * kind.length;
          // The last record held written with its own bytes only: whole too (not the file's last).
          if (kind.own < kind.length && held + 1 < records && pick(0, 1)) cut += kind.own;
        } else {
          do cut = pick(0, records - 1) * kind.length + pick(1, kind.length - 1);
          while (cut % kind.length == kind.own || cut < 50 || cut >= original.size());
        }
        // Now and then the schedule's backup is cut too, and then no whole copy is there.
        const bool backupCut = std::string(kind.name) == "Sked.skd" && pick(0, 2) == 0;
        current_ = std::string(kind.name) + (partWay ? " cut part-way" : " cut at a record's end") + " case " +
                   std::to_string(c) + " (seed " + std::to_string(BaseSeed()) + "): " + std::to_string(cut) + " of " +
                   std::to_string(original.size()) + " bytes" + (backupCut ? ", its backup cut too" : "");
        watchdog.Kick(current_);
        told_.clear();
        const std::string bytes = original.substr(0, cut);
        test::WriteFileBytes(file, bytes);
        std::string backupBytes = originalBackup;
        if (backupCut) {
          backupBytes.resize(pick(0, originalBackup.size() - 1));
          test::WriteFileBytes(backup, backupBytes);
        }
        const std::size_t whole = std::string(kind.name) == "ZORULES" ? 0 : cut / kind.length;
        Session s;
        (void)OpenAsTheCommandLine(s);
        const std::string told = TakeTold();
        const fs::path kept = fs::path(file.string() + ".damaged");
        // A schedule of whole games whose backup is no longer than it is a shorter schedule.
        const bool damage = !(std::string(kind.name) == "Sked.skd" && !partWay && backupBytes.size() <= cut);
        if (damage) {
          EXPECT_NE(told.find(kind.told + file.filename().string() + " of the league in " + league_.leagueFolder +
                              " is damaged"),
                    std::string::npos)
              << current_ << "\n" << told;
          ASSERT_TRUE(fs::exists(kept)) << current_ << "\n" << told;
          EXPECT_TRUE(ReadWholeFile(kept, 1u << 30) == bytes) << "the damaged file as it was: " << current_;
        }
        if (std::string(kind.name) == "ZOPLAYER") {
          // Every whole player read as he was, and still on file as he was.
          const std::string now = ReadWholeFile(file, 1u << 30);
          EXPECT_TRUE(now.compare(0, whole * kind.length, original, 0, whole * kind.length) == 0)
              << "the whole players on file changed: " << current_;
          Attempt([&] { LoadPlayersWithNameMigration(s.league, {}); });
          ASSERT_GT(s.league.PlayerDatabase.size(), whole) << current_;
          for (std::size_t n = 1; n <= whole; ++n) {
            PlayerRecord was;
            DecodeRecord(was, reinterpret_cast<const std::uint8_t*>(original.data()) + (n - 1) * kind.length, kind.length);
            const PlayerRecord& is = s.league.PlayerDatabase[n];
            EXPECT_EQ(is.LastName, was.LastName) << "record " << n << ": " << current_;
            EXPECT_EQ(is.TeamNumber, was.TeamNumber) << "record " << n << ": " << current_;
          }
        } else if (std::string(kind.name) == "ZORULES") {
          // Each rule the cut file held whole keeps its value (what was zero may take a default).
          const std::string now = ReadWholeFile(file, 1u << 30);
          for (const std::size_t base : {std::size_t{0}, kRulesRecordLength}) {
            const auto ranges = base == 0 ? FieldRanges<RulesRecord>() : FieldRanges<RulesCalendarRecord>();
            for (const auto& [from, to] : ranges) {
              if (base + to > cut) break;
              const std::string was = original.substr(base + from, to - from);
              if (was.find_first_not_of('\0') == std::string::npos) continue;
              EXPECT_EQ(now.substr(base + from, to - from), was)
                  << "the rule at byte " << base + from << " lost: " << current_ << "\n" << told;
            }
          }
        } else {
          if (!backupCut) {
            EXPECT_NE(told.find("Its backup " + backup.filename().string()), std::string::npos) << current_ << "\n" << told;
            EXPECT_TRUE(ReadWholeFile(file, 1u << 30) == original) << "the schedule from its whole backup: " << current_;
            EXPECT_EQ(s.league.ScheduleCount, static_cast<int>(records)) << current_;
          }
          // The whole games, from the file or its backup, read as they were.
          ASSERT_GE(s.league.ScheduleCount, static_cast<int>(whole)) << current_ << "\n" << told;
          for (std::size_t n = 1; n <= whole; ++n) {
            ScheduleGameRecord was;
            DecodeRecord(was, reinterpret_cast<const std::uint8_t*>(original.data()) + (n - 1) * kind.length, kind.length);
            const ScheduleGameRecord& is = s.league.ScheduleTable[n];
            EXPECT_EQ(is.Teams, was.Teams) << "game " << n << ": " << current_;
            EXPECT_EQ(is.Month * 100 + is.Day, was.Month * 100 + was.Day) << "game " << n << ": " << current_;
          }
        }
        if (HasFailure()) return;  // one failing case is enough to look at
        leagueCopy_->Restore();
        programCopy_->Restore();
        rootCopy_->Restore();
      }
    }
  }
}
