#pragma once
// One large piece of work split over a few threads: decoding a big league's player file and
// building the front page's player grid from it, where one thread kept a rebuild waiting.
#include <functional>

namespace zo {

// The threads a shared piece of work uses: the machine's cores, at most eight.
unsigned SharedWorkThreads();

// Splits [0, count) into `runs` runs in order and calls work(run, first, last) for each, on up
// to `threads` threads (this one among them), each taking the next run as it finishes one, and
// returns when all are done. Runs of uneven cost (the grid's rostered players all come first)
// keep every thread busy when there are a few times more runs than threads. The first exception
// a run threw is thrown again here, after every thread has stopped.
void ForEachRun(long long count, unsigned runs, unsigned threads,
                const std::function<void(unsigned run, long long first, long long last)>& work);

}  // namespace zo
