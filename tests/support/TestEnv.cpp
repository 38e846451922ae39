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
// g_base is the program's temporary folder; g_root is the current test's data root under it.
std::filesystem::path g_base;
std::filesystem::path g_root;
std::atomic<int> g_counter{0};
std::atomic<int> g_tests{0};

// Before each test: a data root nobody has written in yet, so what one test saves (settings,
// photos, books, image packs) is never what the next one finds. The old roots stay until the
// program ends, as a test may leave a worker or a child process finishing its last write.
class FreshRootPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    auto root = g_base / ("t" + std::to_string(++g_tests));
    std::filesystem::create_directories(root);
    g_root = root;
    // Folder names start again too: a test's folders are named the same whatever ran first.
    g_counter = 0;
    ::setenv("ZO_DATA_DIR", root.c_str(), 1);
  }
};

// A program that makes files before setting up its root (a bench that builds a test league
// straight away) gets one here, so nothing is ever written relative to the current folder.
void EnsureRoot() {
  if (!g_root.empty()) return;
  SetUpTestDataRoot();
  std::atexit(TearDownTestDataRoot);
}
}  // namespace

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
  if (const char* keep = std::getenv("ZO_KEEP_TEST_DATA"); keep && *keep) return;
  std::error_code ec;
  std::filesystem::remove_all(g_base, ec);
  g_base.clear();
  g_root.clear();
}

}  // namespace zo::test
