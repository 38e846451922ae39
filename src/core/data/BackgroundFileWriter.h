#pragma once
// Writes sets of whole files on a thread of its own, so that the caller's thread (the game
// screen's) never waits for the disk. The caller builds each file's complete bytes; the write
// function given at construction writes a set (the saved game's: each file staged beside its old
// version, then renamed, so every file is old or new, never torn).
//
// One set at a time: a set handed over while another is still waiting replaces it (the newest
// save wins); a set whose write has started always finishes. A failed write's message is kept
// until the caller takes it. The destructor finishes the set in hand and the one waiting.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zo {

// Files to write together: each path with its complete bytes, in the order they take their names.
using FileSet = std::vector<std::pair<std::filesystem::path, std::string>>;

class BackgroundFileWriter {
 public:
  // Writes a set; returns "" when it was written, else why not (nothing of it may be torn).
  using WriteFunction = std::function<std::string(const FileSet&)>;

  explicit BackgroundFileWriter(WriteFunction write);
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  // Hands a set over and returns at once.
  void Submit(FileSet files);
  // True while a set waits or is being written.
  bool Busy() const;
  // Waits until no set waits or is being written, at most `limit`; false when the time ran out.
  bool Flush(std::chrono::milliseconds limit);
  // The failure messages since the last call, oldest first.
  std::vector<std::string> TakeFailures();

  // Sets handed over, and sets done with (written, failed, or replaced by a newer one): every
  // set handed before a moment at which Handed() was n is on disk once Done() reaches n.
  std::uint64_t Handed() const;
  std::uint64_t Done() const;

 private:
  void Run();

  WriteFunction write_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the thread: a set or the end
  std::condition_variable idle_;  // the callers of Flush: a set done
  std::optional<FileSet> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::uint64_t handed_ = 0;
  std::uint64_t done_ = 0;
  std::vector<std::string> failures_;
  std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace zo
