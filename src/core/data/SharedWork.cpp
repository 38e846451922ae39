/*
 * Worker threads claim run numbers from one atomic counter until none are left or a run throws.
 */
#include "data/SharedWork.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace zo {

unsigned SharedWorkThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

void ForEachRun(long long count, unsigned runs, unsigned threads,
                const std::function<void(unsigned run, long long first, long long last)>& work) {
  runs = std::max(1u, runs);
  threads = std::clamp(threads, 1u, runs);
  std::vector<std::exception_ptr> failed(runs);
  std::atomic<unsigned> next{0};
  std::atomic<bool> stop{false};
  auto take = [&] {
    for (unsigned r; !stop && (r = next++) < runs;) {
      try {
        // Multiplying before dividing makes neighbouring runs share a boundary: count 10 in 4 runs
        // gives 0-2, 2-5, 5-7 and 7-10.
        work(r, count * r / runs, count * (r + 1) / runs);
      } catch (...) {
        failed[r] = std::current_exception();
        stop = true;
      }
    }
  };
  {
    // Leaving this block joins the helpers, so failed is read only after their last write.
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(take);
    take();
  }
  for (const std::exception_ptr& e : failed)
    if (e) std::rethrow_exception(e);
}

}  // namespace zo
