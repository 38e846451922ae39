#include "data/CommitFlush.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>

#include "data/CommitFiles.h"

namespace zo::commit_parts {

namespace {

// More flushes than this in one phase share the threads: past a few dozen at once the disk
// gains nothing, and a thread costs its stack.
constexpr std::size_t kFlushThreads = 32;

}  // namespace

int FlushDescriptor(int fd, const std::function<int(int)>* custom) {
  if (custom && *custom) return (*custom)(fd);
  return ::fsync(fd) == 0 ? 0 : errno;
}

FlushBatch::~FlushBatch() { CloseAll(); }

void FlushBatch::CloseAll() {
  for (Entry& e : entries_)
    if (e.fd >= 0) ::close(e.fd);
  entries_.clear();
}

void FlushBatch::AddFile(int fd, std::string path) {
  Entry e;
  e.path = std::move(path);
  e.fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (e.fd < 0) {
    // No descriptor to spare (a commit of very many files): flushed now rather than not at all.
    e.error = FlushDescriptor(fd, custom_);
    if (e.error == 0) return;
  }
  entries_.push_back(std::move(e));
}

void FlushBatch::AddPath(std::string path, bool folder) {
  Entry e;
  e.folder = folder;
  e.path = path.empty() ? std::string(".") : std::move(path);
  e.fd = ::open(e.path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
  if (e.fd < 0) e.error = errno;
  entries_.push_back(std::move(e));
}

std::optional<FlushBatch::Failure> FlushBatch::Flush() {
  std::vector<int> errors(entries_.size(), 0);
  const auto flushOne = [&](std::size_t i) {
    const Entry& e = entries_[i];
    errors[i] = e.error != 0 ? e.error : FlushDescriptor(e.fd, custom_);
  };
  const std::size_t threads = std::min(entries_.size(), kFlushThreads);
  if (threads <= 1) {
    for (std::size_t i = 0; i < entries_.size(); ++i) flushOne(i);
  } else {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
      for (std::size_t i = next.fetch_add(1); i < entries_.size(); i = next.fetch_add(1)) flushOne(i);
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
  }
  std::optional<Failure> failure;
  for (std::size_t i = 0; i < entries_.size() && !failure; ++i) {
    const Entry& e = entries_[i];
    // Some file systems cannot flush a folder; that is no failure of the save.
    if (errors[i] == 0 || (e.folder && e.fd >= 0 && (errors[i] == EINVAL || errors[i] == ENOTSUP))) continue;
    failure = Failure{e.path, e.folder, errors[i]};
  }
  CloseAll();
  return failure;
}

void FlushBatch::FlushOrThrow() {
  const std::optional<Failure> failure = Flush();
  if (!failure) return;
  if (failure->folder)
    throw FileError("Cannot flush the folder " + failure->path + " to the disk: " + Reason(failure->error));
  Fail(failure->path, "Cannot flush", failure->error);
}

}  // namespace zo::commit_parts
