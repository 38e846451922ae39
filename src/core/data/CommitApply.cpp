#include "data/CommitApply.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <system_error>

#include "data/CommitFlush.h"
#include "data/StagedChecksum.h"

namespace zo::commit_parts {

int PutInPlace(const char* from, const char* to, bool mayExist, bool keepOld) {
  if (mayExist) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) == 0) {
      // A failure leaves the old bytes under a temporary name, which opening the league removes.
      if (!keepOld) ::unlink(from);
      return 0;
    }
    // ENOENT: no file there after all; EINVAL, ENOSYS: a file system or kernel without exchange.
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS) return errno;
  }
  return ::rename(from, to) == 0 ? 0 : errno;
}

namespace {

// The temporary file of a whole-file replacement, opened for writing. The file an earlier
// replacement put out of place (kept under the temporary name) is written over when no one else
// has it open: a write lease is granted only then, and holds off any opener until it is let go
// (`Fd` of a spare: the caller lets it go once the bytes are written). Reusing it spares the file
// system a new inode and a freed one each time. Else, or on a file system without leases, the
// old one goes and a new file is made: a reader of the old bytes keeps them.
Fd OpenTemporary(const std::string& tmp, bool& spare) {
  spare = false;
  Fd fd(::open(tmp.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
  if (fd.open()) {
    // An opener meanwhile (a backup program) makes the kernel signal the lease's holder, by
    // default with SIGIO, which ends a process; SIGURG is ignored unless handled.
    if (::fcntl(fd.get(), F_SETSIG, SIGURG) == 0 && ::fcntl(fd.get(), F_SETLEASE, F_WRLCK) == 0) {
      spare = true;
      return fd;
    }
    fd.reset(-1);
    ::unlink(tmp.c_str());
  } else if (errno == ELOOP) {
    ::unlink(tmp.c_str());  // a link under the temporary name: it goes, and what it leads to stays
  }
  fd.reset(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  return fd;
}

// A new temporary file: a link found under its name (a folder copied with its links kept) is
// removed, never written through.
Fd CreateTemporary(const std::string& tmp) {
  Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.open() && errno == ELOOP && ::unlink(tmp.c_str()) == 0)
    fd.reset(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
  return fd;
}

bool StagedFileWhole(const fs::path& path, const StagedEntry& e) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, e.length + 1);
  } catch (const FileError&) {
    return false;
  }
  return bytes.size() == e.length &&
         StagedChecksum(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) == e.checksum;
}

// A file's writes in place that follow one another are made together, by their offsets: writes
// with gaps small enough to read back make one write. A team save writes a few dozen records a
// few bytes short of their slots, and a day's games each write the records book's changed
// records, up the file game after game; one system call for each is most of the cost of
// applying them. A wider gap costs more in bytes read back and written again than the system
// call it saves.
constexpr std::uint64_t kMaxJoinedGap = 4 * 1024;
constexpr std::uint64_t kMaxJoinedSpan = 4 * 1024 * 1024;

// The end (exclusive) of the run of writes in place that starts at ops[first], at most `room`.
std::size_t InPlaceRunEnd(const std::vector<const ApplyOp*>& ops, std::size_t first, std::size_t room) {
  std::size_t i = first;
  while (i < ops.size() && i - first < room && ops[i]->kind == kWrite) ++i;
  return i;
}

// Makes the writes ops[first, last), all in place, as the file would have them one by one: they
// are sorted by offset into stretches, each written once; the bytes between the writes of a
// stretch are read from the file first (past its end they are zeros, as a write past the end
// leaves them), so they are written back unchanged, and where writes overlap the later one
// shows. Gaps that `known` holds (the file before any of these writes) are taken from it instead.
bool WriteInPlaceRun(int fd, const std::vector<const ApplyOp*>& ops, std::size_t first, std::size_t last,
                     const KnownBytes* known = nullptr) {
  struct Placed {
    std::uint64_t offset;
    std::size_t index;  // into ops
  };
  std::vector<Placed> byOffset;
  byOffset.reserve(last - first);
  for (std::size_t i = first; i < last; ++i)
    if (ops[i]->size > 0) byOffset.push_back({ops[i]->offset, i});  // an empty write changes nothing
  const auto earlier = [](const Placed& a, const Placed& b) { return a.offset < b.offset; };
  // A team save's writes go up the file already.
  if (!std::is_sorted(byOffset.begin(), byOffset.end(), earlier)) std::sort(byOffset.begin(), byOffset.end(), earlier);
  std::unique_ptr<std::uint8_t[]> span;
  std::size_t spanCapacity = 0;
  std::vector<std::size_t> inSpan;
  for (std::size_t k = 0; k < byOffset.size();) {
    const ApplyOp& head = *ops[byOffset[k].index];
    const std::uint64_t start = head.offset;
    std::uint64_t end = start + head.size;
    bool gap = false, overlap = false;
    std::size_t m = k + 1;
    for (; m < byOffset.size(); ++m) {
      const ApplyOp& op = *ops[byOffset[m].index];
      const std::uint64_t opEnd = op.offset + op.size;
      if (op.offset > end + kMaxJoinedGap || std::max(end, opEnd) - start > kMaxJoinedSpan) break;
      gap = gap || op.offset > end;
      overlap = overlap || op.offset < end;
      end = std::max(end, opEnd);
    }
    if (m == k + 1) {
      if (!WriteAllAt(fd, head.data, head.size, head.offset)) return false;
      k = m;
      continue;
    }
    const std::size_t size = static_cast<std::size_t>(end - start);
    if (spanCapacity < size) {
      span.reset(new std::uint8_t[size]);
      spanCapacity = size;
    }
    // The bytes between the writes, from what the commit knows of the file when it can.
    const auto fillGaps = [&] {
      std::uint64_t covered = start;
      for (std::size_t j = k; j < m; ++j) {
        const ApplyOp& op = *ops[byOffset[j].index];
        if (op.offset > covered &&
            !known->Fill(covered, static_cast<std::size_t>(op.offset - covered), span.get() + (covered - start)))
          return false;
        covered = std::max(covered, op.offset + op.size);
      }
      return true;
    };
    if (gap && !(known && fillGaps())) {
      // Only the part past the file's end is zeroed: the rest is read.
      const long long have = ReadAt(fd, span.get(), size, start);
      if (have < 0) return false;
      std::memset(span.get() + have, 0, size - static_cast<std::size_t>(have));
    }
    const auto lay = [&](std::size_t i) { std::memcpy(span.get() + (ops[i]->offset - start), ops[i]->data, ops[i]->size); };
    if (overlap) {
      // Overlapping writes in the order they were made, so the later one shows.
      inSpan.clear();
      for (std::size_t j = k; j < m; ++j) inSpan.push_back(byOffset[j].index);
      std::sort(inSpan.begin(), inSpan.end());
      for (const std::size_t i : inSpan) lay(i);
    } else {
      for (std::size_t j = k; j < m; ++j) lay(byOffset[j].index);
    }
    if (!WriteAllAt(fd, span.get(), size, start)) return false;
    k = m;
  }
  return true;
}

}  // namespace

void Apply(const fs::path& leagueFolder, const std::vector<ApplyOp>& ops, bool sync, FaultCounter& fault,
           bool verify, std::vector<std::string>* skipped,
           const std::function<bool(std::string_view)>* first, const std::function<void()>* firstDone,
           std::vector<std::optional<struct stat>>* applied, const std::function<int(int)>* flush) {
  const fs::path folder = FolderWithoutSlash(leagueFolder);
  // The files in the order of their first writes, each with its writes in their order.
  std::vector<std::size_t> order;
  std::vector<std::vector<const ApplyOp*>> byFile;
  for (const auto& op : ops) {
    if (op.file >= byFile.size()) byFile.resize(op.file + 1);
    if (byFile[op.file].empty()) order.push_back(op.file);
    byFile[op.file].push_back(&op);
  }
  std::size_t firstCount = 0;
  if (first && *first)
    firstCount = static_cast<std::size_t>(
        std::stable_partition(order.begin(), order.end(),
                              [&](std::size_t file) { return (*first)(byFile[file].front()->name); }) -
        order.begin());
  const auto tellFirstDone = [&] {
    if (firstDone && *firstDone) (*firstDone)();
  };
  if (firstCount == 0) tellFirstDone();
  std::set<std::string> folders;
  // The files' flushes, made together once every file is written (a commit of very many files
  // flushes a batch whenever it is this long, so it holds no more descriptors than that).
  constexpr std::size_t kMostFlushesHeld = 256;
  FlushBatch flushes(flush);
  for (std::size_t fileAt = 0; fileAt < order.size(); ++fileAt) {
    const std::vector<const ApplyOp*>& fileOps = byFile[order[fileAt]];
    const std::string_view name = fileOps.front()->name;
    const std::string path = PathTextOf(folder, name);
    const std::string parent = FolderOfPath(path);
    if (!IsDataRootName(name) && name.find('/') != std::string_view::npos) {
      std::error_code ec;
      // A subfolder is made inside the league folder only: a folder gone meanwhile is not made again.
      if (fs::is_directory(folder, ec)) fs::create_directories(parent, ec);
      for (fs::path p = parent; p != folder && p.has_relative_path(); p = p.parent_path())
        folders.insert(p.parent_path().native());
    }
    folders.insert(parent);
    Fd fd;
    bool readable = false;  // the gaps of joined writes can be read through fd
    int given = fileOps.front()->fd;
    // Good for the file the commit read through `given`, until this applying writes to it.
    const KnownBytes* known = fileOps.front()->known;
    // Whether the writes went through `given`: checked once they are made (below).
    bool borrowed = false;
    auto openForWrites = [&] {
      if (fd.open()) return;
      if (given >= 0) {
        fd.borrow(given);
        readable = true;
        borrowed = true;
        return;
      }
      known = nullptr;
      // Never through a link (a journal from elsewhere may name one): ELOOP, told as such.
      fd.reset(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
      readable = fd.open();
      if (!fd.open() && errno != ELOOP) fd.reset(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
      if (!fd.open()) Fail(path, "Cannot open", errno);
    };
    bool exists = true;
    bool flushFile = true;  // false while the file is a staged one, flushed before the mark
    const auto applyFileOps = [&] {
    for (std::size_t i = 0; i < fileOps.size(); ++i) {
      const ApplyOp* op = fileOps[i];
      if (op->kind == kWrite && !fault.CutNext()) {
        const std::size_t last = InPlaceRunEnd(fileOps, i, fault.Room());
        if (last - i > 1) {
          openForWrites();
          if (readable) {
            if (!WriteInPlaceRun(fd.get(), fileOps, i, last, known)) Fail(path, "Cannot write", errno);
            known = nullptr;
            fault.Done(last - i);
            exists = true;
            i = last - 1;
            continue;
          }
        }
      }
      const bool cut = fault.CutNext();
      const std::uint64_t size = cut ? op->size / 2 : op->size;
      switch (op->kind) {
        case kWrite: {
          openForWrites();
          if (!WriteAllAt(fd.get(), op->data, size, op->offset)) Fail(path, "Cannot write", errno);
          exists = true;
          flushFile = true;
          break;
        }
        case kReplace: {
          // By a temporary file and a rename, so no reader ever sees a half-written file.
          if (int e = fd.Close()) Fail(path, "Cannot write", e);
          readable = false;
          given = -1;
          borrowed = false;
          const std::string tmp = path + std::string(kTemporarySuffix);
          // Spares only directly in the league folder, whose stray temporary files an open removes.
          const bool keepOld = !IsDataRootName(name) && name.find('/') == std::string_view::npos;
          bool spare = false;
          Fd out = keepOld && op->mayExist ? OpenTemporary(tmp, spare)
                           : CreateTemporary(tmp);
          if (!out.open()) Fail(path, "Cannot write", errno);
          if (!WriteAllAt(out.get(), op->data, size, 0)) Fail(path, "Cannot write", errno);
          if (spare) {
            struct stat st {};
            if (::fstat(out.get(), &st) != 0 || (static_cast<std::uint64_t>(st.st_size) > size &&
                                                 ::ftruncate(out.get(), static_cast<off_t>(size)) != 0))
              Fail(path, "Cannot write", errno);
            ::fcntl(out.get(), F_SETLEASE, F_UNLCK);
          }
          if (cut) throw CommitInterrupted();
          if (int e = out.Close()) Fail(path, "Cannot write", e);
          if (int e = PutInPlace(tmp.c_str(), path.c_str(), op->mayExist, keepOld)) Fail(path, "Cannot replace", e);
          exists = true;
          flushFile = true;
          break;
        }
        case kStaged: {
          if (int e = fd.Close()) Fail(path, "Cannot write", e);
          readable = false;
          given = -1;
          borrowed = false;
          if (cut) throw CommitInterrupted();
          const StagedEntry staged = ReadStagedEntry(*op);
          const fs::path from = JoinPath(parent, staged.name);
          struct stat st {};
          // Gone: renamed by the try that was stopped after it, so the target holds it.
          if (::stat(from.c_str(), &st) != 0) break;
          if (verify && !StagedFileWhole(from, staged)) {
            // The old bytes that a stop between the exchange and their removal left under the
            // staged name (see PutInPlace): the target holds the new ones already.
            if (StagedFileWhole(path, staged)) {
              ::unlink(from.c_str());
              break;
            }
            if (skipped) skipped->emplace_back(name);
            break;
          }
          if (int e = PutInPlace(from.c_str(), path.c_str(), op->mayExist)) Fail(path, "Cannot replace", e);
          exists = true;
          flushFile = false;
          break;
        }
        case kRemove: {
          if (int e = fd.Close()) Fail(path, "Cannot write", e);
          readable = false;
          given = -1;
          borrowed = false;
          if (cut) throw CommitInterrupted();
          if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path, "Cannot remove", errno);
          exists = false;
          break;
        }
        default: break;
      }
      known = nullptr;
      if (cut) throw CommitInterrupted();
      fault.Done();
    }
    };
    applyFileOps();
    if (borrowed) {
      // Written through the descriptor the commit read the file by (only writes in place: a
      // replacement or removal drops it), so the writes are lost when another program replaced
      // or removed the file meanwhile (no link left): then they are made again, on the file
      // that has the name now, reading its gaps. One stat after the writes serves this and the
      // stamp of the file as this commit leaves it.
      struct stat st {};
      if (::fstat(given, &st) == 0 && st.st_nlink > 0) {
        if (applied) (*applied)[order[fileAt]] = st;
      } else {
        fd.Close();
        given = -1;
        known = nullptr;
        borrowed = false;
        exists = true;
        flushFile = true;
        applyFileOps();
      }
    }
    if (sync && exists && flushFile) {
      if (!fd.open()) fd.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
      if (!fd.open()) Fail(path, "Cannot flush", errno);
      flushes.AddFile(fd.get(), path);
    }
    if (int e = fd.Close()) Fail(path, "Cannot write", e);
    if (flushes.Size() >= kMostFlushesHeld) flushes.FlushOrThrow();
    if (fileAt + 1 == firstCount) tellFirstDone();
  }
  if (sync) {
    for (const std::string& f : folders) flushes.AddPath(f, true);
    flushes.FlushOrThrow();
  }
}

}  // namespace zo::commit_parts
