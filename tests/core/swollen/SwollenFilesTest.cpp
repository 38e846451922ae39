// Swollen league files: a sparse file of gigabytes of a kind that holds a few hundred KB costs
// its maker nothing. Each is refused with a message before anything reads it whole, quickly
// and without a large allocation: this program counts its allocations (a replaced allocator),
// which is why these tests have a program of their own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/LeaderBoards.h"
#include "data/Random.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "data/RecordsBook.h"
#include "data/Top40Performances.h"
#include "support/TestEnv.h"

namespace {

std::atomic<std::size_t> gLargestAllocation{0};

void* Allocate(std::size_t size) {
  std::size_t seen = gLargestAllocation.load(std::memory_order_relaxed);
  while (size > seen && !gLargestAllocation.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace zo;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kSwollenBytes = 3ULL << 30;
constexpr std::size_t kMostAllocation = 64u << 20;

// A sparse file of `size` bytes: a few bytes at its start, the rest a hole.
void MakeSparse(const fs::path& path, std::uint64_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(::write(fd, "swollen", 7), 7);
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0) << path;
  ::close(fd);
}

}  // namespace

TEST(SwollenFiles, EachKindIsRefusedWithAMessageWithoutBeingReadWhole) {
  struct Case {
    const char* kind;
    fs::path file;                               // made swollen
    std::function<void(const fs::path&)> read;   // what reads it; throws FileError
  };
  const fs::path folder = test::FreshFolder("swollen");
  const auto planned = [&](std::string name) {
    return [&folder, name](const fs::path&) {
      LeagueCommit c(folder, CommitOptions{.sync = false});
      c.PlannedBytes(name);
    };
  };
  const auto whole = [](const fs::path& path) { ReadWholeFile(path); };
  const std::vector<Case> cases = {
      {"all-time records", DataRoot() / kRecordsBookFile, planned(DataRootFile(kRecordsBookFile))},
      {"league records", folder / kRecordsBookFile, planned(kRecordsBookFile)},
      {"leader lists", folder / kLeaderBoardsFile, planned(kLeaderBoardsFile)},
      {"top 40", folder / kTop40File, planned(kTop40File)},
      {"box file", folder / "0312 Mar12 Boston101 Denver99.box", whole},
      {"saved game", folder / "Boston-Denver.HAL", whole},
      {"game film", folder / "0312 Mar12 Boston101 Denver99.flm", whole},
      {"commit journal", folder / std::string(kCommitJournalName),
       [&folder](const fs::path&) { PrepareLeagueFolder(folder, CommitOptions{.sync = false}); }},
  };
  for (const Case& k : cases) {
    MakeSparse(k.file, kSwollenBytes);
    gLargestAllocation = 0;
    const auto start = std::chrono::steady_clock::now();
    std::string message;
    try {
      k.read(k.file);
    } catch (const FileError& e) {
      message = e.what();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_NE(message.find(k.file.string()), std::string::npos) << k.kind << ": " << message;
    EXPECT_NE(message.find("more than a file of its kind can hold"), std::string::npos) << k.kind << ": " << message;
    EXPECT_LT(seconds, 1.0) << k.kind;
    EXPECT_LE(gLargestAllocation.load(), kMostAllocation) << k.kind;
    // Left as it is, for the user to look at.
    EXPECT_EQ(fs::file_size(k.file), kSwollenBytes) << k.kind;
    fs::remove(k.file);
  }
}

// The schedule and the results hold fixed-length records: a swollen one is read only as far as
// its table's capacity, quickly and without sizing a buffer by the file's length.
TEST(SwollenFiles, TheScheduleAndTheResultsAreReadToTheirCapacity) {
  const fs::path folder = test::FreshFolder("swollen-tables");
  struct Case {
    const char* kind;
    const char* name;
    std::function<void(League&)> load;
    std::function<int(const League&)> count;
    int capacity;
  };
  const std::vector<Case> cases = {
      {"results", kScoresFile, [](League& l) { LoadScores(l); }, [](const League& l) { return l.ScoresCount; },
       kMaxScores},
      {"schedule", "Sked.skd",
       [](League& l) {
         SeededRandom rng(1);
         const ScheduleNotes notes = LoadSchedule(l, rng, [](const fs::path&, const std::vector<std::uint8_t>&) {});
         ASSERT_FALSE(notes.empty()) << "a schedule read in part says so";
       },
       [](const League& l) { return l.ScheduleCount; }, static_cast<int>(kScheduleCapacity)},
  };
  for (const Case& k : cases) {
    const fs::path file = folder / k.name;
    MakeSparse(file, kSwollenBytes);
    League league;
    league.LeagueFolder = folder.string();
    gLargestAllocation = 0;
    const auto start = std::chrono::steady_clock::now();
    k.load(league);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(k.count(league), k.capacity) << k.kind;
    // How long it took is told, not judged: speed is the benchmarks' business.
    RecordProperty(std::string(k.kind) + "_seconds", std::to_string(seconds));
    EXPECT_LE(gLargestAllocation.load(), kMostAllocation) << k.kind;
    EXPECT_EQ(fs::file_size(file), kSwollenBytes) << k.kind << ": left as it is";
    fs::remove(file);
  }
}

// A journal under the most a journal may be is still never copied whole: the file is kept and
// written over between saves, so what follows the journal's own length is what a longer one left
// (read no further), and a journal of hundreds of megabytes is read where it lies.
TEST(SwollenFiles, AJournalUnderTheLimitIsNotCopiedIntoMemory) {
  constexpr std::uint64_t kLongJournal = 900ULL << 20;
  const fs::path folder = test::FreshFolder("swollen-journal");
  const fs::path journal = folder / std::string(kCommitJournalName);
  const auto prepare = [&] {
    gLargestAllocation = 0;
    PrepareLeagueFolder(folder, CommitOptions{.sync = false});
    EXPECT_LE(gLargestAllocation.load(), kMostAllocation);
    EXPECT_FALSE(fs::exists(journal));
  };

  // A whole save cut short after its journal, the journal file then left long by a hole.
  {
    LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = 1});
    c.Write("ZPC.txt", 0, reinterpret_cast<const std::uint8_t*>("new"), 3);
    EXPECT_THROW(c.Commit(), CommitInterrupted);
  }
  ASSERT_TRUE(CommitJournalPending(folder));
  fs::resize_file(journal, kLongJournal);
  prepare();
  EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), "new") << "the save was completed";

  // A journal that says it is 900 MB long: not whole, so left out, without copying it.
  const int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  std::uint8_t head[16] = {'Z', 'O', 'J', 'R', 'N', 'L', '0', '3'};
  for (int i = 0; i < 8; ++i) head[8 + i] = static_cast<std::uint8_t>(kLongJournal >> (8 * i));
  ASSERT_EQ(::write(fd, head, sizeof head), static_cast<ssize_t>(sizeof head));
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kLongJournal)), 0);
  ::close(fd);
  prepare();
  EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), "new") << "nothing of it applied";
}
