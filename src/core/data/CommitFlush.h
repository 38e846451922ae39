#pragma once
// Flushing a commit's files a phase at a time. A commit's guarantees only order its phases (the
// staged files before the journal, the journal before any data, the data before the journal is
// finished), not the files inside one phase, so each phase's flushes are made at once, each on a
// thread of its own: the file system then writes them out together (one journal commit and one
// cache flush of the disk for all of them) where one flush after another waited for the disk
// once for each file.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zo::commit_parts {

// The flush of one descriptor: 0, or the error. `custom` (CommitOptions::flush) stands in for
// fsync when set.
int FlushDescriptor(int fd, const std::function<int(int)>* custom);

class FlushBatch {
 public:
  explicit FlushBatch(const std::function<int(int)>* custom = nullptr) : custom_(custom) {}
  ~FlushBatch();
  FlushBatch(const FlushBatch&) = delete;
  FlushBatch& operator=(const FlushBatch&) = delete;

  // A file to flush through a copy of `fd` (the caller may close its own).
  void AddFile(int fd, std::string path);
  // A file or folder to flush by its path, opened now.
  void AddPath(std::string path, bool folder);
  std::size_t Size() const { return entries_.size(); }

  struct Failure {
    std::string path;
    bool folder = false;
    int error = 0;
  };
  // Flushes everything added at once and lets it go; the first failure in the order the
  // entries were added, or none. A folder the file system cannot flush (EINVAL, ENOTSUP) is no
  // failure, as for a single folder's flush.
  std::optional<Failure> Flush();
  // The same, throwing FileError with the message a single flush of the failed file or folder gives.
  void FlushOrThrow();

 private:
  struct Entry {
    int fd = -1;
    std::string path;
    bool folder = false;
    int error = 0;  // already known (the descriptor could not be had)
  };
  void CloseAll();
  const std::function<int(int)>* custom_;
  std::vector<Entry> entries_;
};

}  // namespace zo::commit_parts
