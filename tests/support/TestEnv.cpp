#include "support/TestEnv.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zo::test {
namespace {
bool KeepData() {
  const char* keep = std::getenv("ZO_KEEP_TEST_DATA");
  return keep && *keep;
}

void RemoveRoot(const std::filesystem::path& root) {
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

// g_base is the program's temporary folder; g_root is the current test's data root under it.
std::filesystem::path g_base;
std::filesystem::path g_root;
std::atomic<int> g_counter{0};
std::atomic<int> g_tests{0};

// Before each test: a data root nobody has written in yet, so what one test saves (settings,
// photos, books, image packs) is never what the next one finds. A test's root is removed once the
// test after it has ended, not at once: a test may leave a worker or a child process finishing its
// last write. Keeping every root until the program ends filled a small disk (a league program's
// roots come to several gigabytes).
class FreshRootPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    auto root = g_base / ("t" + std::to_string(++g_tests));
    std::filesystem::create_directories(root);
    g_root = root;
    // Folder names start again too: a test's folders are named the same whatever ran first.
    g_counter = 0;
    ::setenv("ZO_DATA_DIR", root.c_str(), 1);
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    if (!previous_.empty()) RemoveRoot(previous_);
    previous_.clear();
    // A failed test's files are kept when asked for, to look at after the run.
    if (KeepData() && info.result() && info.result()->Failed()) return;
    previous_ = g_root;
  }
  std::filesystem::path previous_;
};
// A program that makes files before setting up its root (a bench that builds a test league
// straight away) gets one here, so nothing is ever written relative to the current folder.
void EnsureRoot() {
  if (!g_root.empty()) return;
  SetUpTestDataRoot();
  std::atexit(TearDownTestDataRoot);
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define ZO_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZO_TEST_SANITIZED 1
#endif
#endif

int WaitLimitMs(int ms) {
#ifdef ZO_TEST_SANITIZED
  constexpr int kSlower = 6;
#else
  constexpr int kSlower = 1;
#endif
  return ms * kSlower;
}

std::filesystem::path TestDataRoot() {
  EnsureRoot();
  return g_root;
}

std::filesystem::path FreshFolder(const char* hint) {
  EnsureRoot();
  auto p = g_root / "scratch" / (std::string(hint) + "-" + std::to_string(++g_counter));
  std::filesystem::create_directories(p);
  return p;
}

std::filesystem::path KeptFolder(const char* hint) {
  EnsureRoot();
  static std::atomic<int> made{0};
  auto p = g_base / "program-scratch" / (std::string(hint) + "-" + std::to_string(++made));
  std::filesystem::create_directories(p);
  return p;
}

void SetUpTestDataRoot() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path() /
              ("zo-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(base);
  g_base = base;
  g_root = base;
  ::setenv("ZO_DATA_DIR", base.c_str(), 1);
  // Saves skip the flush to the disk (a test is never cut off by a power loss); a run can ask
  // for it by setting ZO_NO_FSYNC=0.
  ::setenv("ZO_NO_FSYNC", "1", 0);
}

void GiveEachTestItsOwnDataRoot() {
  EnsureRoot();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRootPerTest);
}

void TearDownTestDataRoot() {
  if (g_base.empty()) return;
  if (KeepData()) return;
  RemoveRoot(g_base);
  g_base.clear();
  g_root.clear();
}

}  // namespace zo::test
