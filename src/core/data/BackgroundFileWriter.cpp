/*
 * Hands file sets from callers to one writing thread through a single waiting slot. Submit fills
 * the slot and wakes Run, which empties it, writes the set and then signals Flush. One mutex
 * guards the slot, flags, counters and failure messages.
 */
#include "data/BackgroundFileWriter.h"

#include <exception>

namespace zo {

BackgroundFileWriter::BackgroundFileWriter(WriteFunction write)
    : write_(std::move(write)), thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    // Setting the flag under the mutex keeps Run from missing the wake between testing its
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundFileWriter::Submit(FileSet files) {
  {
    std::lock_guard lock(mutex_);
    // A set that has not started is dropped for the newer one: it counts as done.
    if (waiting_) ++done_;
    waiting_ = std::move(files);
    ++handed_;
  }
  wake_.notify_all();
}

bool BackgroundFileWriter::Busy() const {
  std::lock_guard lock(mutex_);
  return waiting_.has_value() || writing_;
}

bool BackgroundFileWriter::Flush(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return !waiting_ && !writing_; });
}

std::vector<std::string> BackgroundFileWriter::TakeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

std::uint64_t BackgroundFileWriter::Handed() const {
  std::lock_guard lock(mutex_);
  return handed_;
}

std::uint64_t BackgroundFileWriter::Done() const {
  std::lock_guard lock(mutex_);
  return done_;
}

void BackgroundFileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_.has_value() || stopping_; });
    // A set still waiting is written before the thread ends.
    if (!waiting_) return;
    FileSet files = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    // The lock is released while writing, so Submit and Busy need not wait for the disk; writing_
    // stays true, so Flush still waits for this set.
    lock.unlock();
    std::string problem;
    try {
      problem = write_(files);
    } catch (const std::exception& e) {
      problem = e.what();
    } catch (...) {
      problem = "The files could not be written.";
    }
    lock.lock();
    writing_ = false;
    ++done_;
    if (!problem.empty()) failures_.push_back(std::move(problem));
    idle_.notify_all();
  }
}

}  // namespace zo
