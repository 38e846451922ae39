#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "data/SharedWork.h"

using namespace zo;

// Each case: the runs cover [0, count) once, in order of their numbers, whatever the threads.
TEST(SharedWork, RunsCoverTheRangeOnceInOrder) {
  struct Case {
    long long count;
    unsigned runs, threads;
  };
  for (const Case& c : {Case{100, 1, 1}, Case{100, 7, 3}, Case{50000, 64, 8}, Case{3, 8, 8}, Case{0, 4, 2}}) {
    std::vector<int> seen(static_cast<std::size_t>(c.count), 0);
    std::vector<std::pair<long long, long long>> ranges(c.runs, {-1, -1});
    std::mutex m;
    ForEachRun(c.count, c.runs, c.threads, [&](unsigned run, long long first, long long last) {
      std::lock_guard lock(m);
      ranges.at(run) = {first, last};
      for (long long i = first; i < last; ++i) ++seen.at(static_cast<std::size_t>(i));
    });
    for (int n : seen) ASSERT_EQ(n, 1) << c.count << " " << c.runs;
    long long next = 0;
    for (const auto& [first, last] : ranges) {
      EXPECT_EQ(first, next) << c.count << " " << c.runs;
      next = last;
    }
    EXPECT_EQ(next, c.count);
  }
}

TEST(SharedWork, AFailedRunIsThrownAfterTheOthersStop) {
  for (const unsigned threads : {1u, 4u}) {
    std::atomic<int> running{0}, ended{0};
    EXPECT_THROW(ForEachRun(1000, 40, threads,
                            [&](unsigned run, long long, long long) {
                              ++running;
                              if (run == 5) throw std::runtime_error("bad record");
                              ++ended;
                              --running;
                            }),
                 std::runtime_error);
    // Nothing still runs once the call is back.
    EXPECT_EQ(running.load(), 1) << threads;
    // One thread takes the runs in order: the failure leaves the rest untaken.
    if (threads == 1) {
      EXPECT_EQ(ended.load(), 5);
    }
  }
}
