// The writer thread: sets written in order, a waiting set replaced by a newer one, failures
// kept until taken, a bounded flush, and a destruction that finishes what it holds.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "data/BackgroundFileWriter.h"

using namespace zo;
using namespace std::chrono_literals;

namespace {

// A write function that notes each set's first path and can hold a write until let go.
struct ScriptedWrites {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> written;
  bool holding = false;
  int started = 0;
  std::string failWith;  // for a set whose first path is "bad"

  BackgroundFileWriter::WriteFunction Function() {
    return [this](const FileSet& files) {
      std::unique_lock lock(mutex);
      ++started;
      changed.notify_all();
      changed.wait(lock, [this] { return !holding; });
      const std::string name = files.empty() ? "" : files.front().first.string();
      if (name == "throws") throw std::runtime_error("disk gone");
      written.push_back(name);
      return name == "bad" ? failWith : std::string();
    };
  }
  void Hold() {
    std::lock_guard lock(mutex);
    holding = true;
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      holding = false;
    }
    changed.notify_all();
  }
  void WaitStarted(int n) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return started >= n; });
  }
  std::vector<std::string> Written() {
    std::lock_guard lock(mutex);
    return written;
  }
};

FileSet Set(const std::string& name) { return {{name, "bytes of " + name}}; }

}  // namespace

TEST(BackgroundFileWriter, ANewerSetReplacesOneThatHasNotStarted) {
  ScriptedWrites writes;
  BackgroundFileWriter writer(writes.Function());
  writes.Hold();
  writer.Submit(Set("a"));
  writes.WaitStarted(1);  // "a" is being written: it finishes whatever comes after it
  writer.Submit(Set("b"));
  writer.Submit(Set("c"));
  EXPECT_TRUE(writer.Busy());
  EXPECT_EQ(writer.Handed(), 3u);
  EXPECT_EQ(writer.Done(), 1u);  // "b" was dropped for "c"
  writes.Release();
  ASSERT_TRUE(writer.Flush(10s));
  EXPECT_EQ(writes.Written(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(writer.Done(), 3u);
  EXPECT_FALSE(writer.Busy());

  // Once idle, every set handed over is written.
  writer.Submit(Set("d"));
  ASSERT_TRUE(writer.Flush(10s));
  writer.Submit(Set("e"));
  ASSERT_TRUE(writer.Flush(10s));
  EXPECT_EQ(writes.Written(), (std::vector<std::string>{"a", "c", "d", "e"}));
  EXPECT_TRUE(writer.TakeFailures().empty());
}

TEST(BackgroundFileWriter, FailuresAreKeptUntilTaken) {
  ScriptedWrites writes;
  writes.failWith = "Cannot write bad";
  BackgroundFileWriter writer(writes.Function());
  writer.Submit(Set("bad"));
  ASSERT_TRUE(writer.Flush(10s));
  writer.Submit(Set("throws"));
  ASSERT_TRUE(writer.Flush(10s));
  writer.Submit(Set("good"));
  ASSERT_TRUE(writer.Flush(10s));
  EXPECT_EQ(writer.TakeFailures(), (std::vector<std::string>{"Cannot write bad", "disk gone"}));
  EXPECT_TRUE(writer.TakeFailures().empty());
  EXPECT_EQ(writer.Done(), 3u);
}

TEST(BackgroundFileWriter, FlushWaitsForTheWriteInHandAtMostItsLimit) {
  ScriptedWrites writes;
  BackgroundFileWriter writer(writes.Function());
  writes.Hold();
  writer.Submit(Set("a"));
  writes.WaitStarted(1);
  EXPECT_FALSE(writer.Flush(20ms));
  EXPECT_TRUE(writer.Busy());
  std::thread release([&] {
    std::this_thread::sleep_for(30ms);
    writes.Release();
  });
  EXPECT_TRUE(writer.Flush(10s));  // returns once "a" is written, not at the limit
  release.join();
  EXPECT_EQ(writes.Written(), std::vector<std::string>{"a"});
}

TEST(BackgroundFileWriter, DestructionFinishesTheSetInHandAndTheOneWaiting) {
  ScriptedWrites writes;
  std::thread release;
  {
    BackgroundFileWriter writer(writes.Function());
    writes.Hold();
    writer.Submit(Set("a"));
    writes.WaitStarted(1);
    writer.Submit(Set("b"));
    release = std::thread([&] {
      std::this_thread::sleep_for(20ms);
      writes.Release();
    });
  }
  release.join();
  EXPECT_EQ(writes.Written(), (std::vector<std::string>{"a", "b"}));
}
