// The files as a commit will leave them: planned bytes and ranges, read from the disk once a
// stretch and laid over with the writes of the commit and of the sealed one it is built on.
#include "data/LeagueCommit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "data/CommitCaches.h"
#include "data/CommitFiles.h"
#include "data/FileLimits.h"
#include "data/NumText.h"

namespace zo {

using namespace commit_parts;

const LeagueCommit::FileState* LeagueCommit::BaseFile(std::string_view file, std::size_t* index) const {
  if (!base_) return nullptr;
  const std::size_t none = base_->files_.size();
  std::size_t at = none;
  if (auto it = base_->fileIndex_.find(file); it != base_->fileIndex_.end()) {
    at = it->second;
  } else {
    // Looked up ignoring letter case, as on the disk: the base may create the file.
    for (std::size_t i = 0; i < none && at == none; ++i)
      if (EqualsNoCase(base_->files_[i].name, file)) at = i;
    if (at == none) return nullptr;
  }
  if (index) *index = at;
  return &base_->files_[at];
}

const LeagueCommit::FileState* LeagueCommit::BaseOf(std::size_t index, std::size_t* baseIndex) {
  if (!base_) return nullptr;
  FileState& f = files_[index];
  if (!f.baseKnown) {
    f.baseKnown = true;
    f.inBase = BaseFile(f.name, &f.baseIndex) != nullptr;
  }
  if (!f.inBase) return nullptr;
  if (baseIndex) *baseIndex = f.baseIndex;
  return &base_->files_[f.baseIndex];
}

bool LeagueCommit::WritesFallIn(const FileState& f, const std::vector<Op>& ops, std::uint64_t offset, std::size_t size) {
  if (f.lastWhole != kNoOp) return true;
  if (size == 0 || f.pages.Empty()) return false;
  const std::uint64_t end = offset + size;
  const std::uint64_t lastPage = (end - 1) / PageIndex::kPageBytes;
  for (std::uint64_t p = offset / PageIndex::kPageBytes; p <= lastPage; ++p)
    for (std::uint32_t at = f.pages.First(p); at != PageIndex::kEnd; at = f.pages.Next(at))
      if (const Op& op = ops[f.pages.Write(at)]; op.offset < end && offset < op.offset + op.size) return true;
  return false;
}

bool LeagueCommit::DiskRange(std::size_t index, const FileState* inBase, std::size_t baseIndex, std::uint64_t offset,
                             std::size_t size, const std::uint8_t*& bytes, std::size_t& held) {
  const DiskSpan* span = SpanFor(index, offset, size, inBase != nullptr, baseIndex);
  if (!span) return false;
  const std::size_t from = static_cast<std::size_t>(offset - span->offset);
  bytes = span->bytes.get() + (from < span->size ? from : 0);
  held = from < span->size ? std::min(size, span->size - from) : 0;
  return true;
}

bool LeagueCommit::SettlesWhole(std::size_t index) const { return files_[index].lastWhole != kNoOp; }

constexpr std::uint64_t kPageBytes = PageIndex::kPageBytes;

std::string LeagueCommit::PlannedBytes(std::string_view file) {
  const std::size_t index = FileIndex(file);
  std::string bytes;
  std::size_t baseIndex = 0;
  const bool inBase = BaseOf(index, &baseIndex) != nullptr;
  // A file the base replaces or removes is not read: the base may be renaming it right now.
  if (!inBase || !base_->SettlesWhole(baseIndex)) {
    // Read once: nothing but this commit's base changes the file until this commit is made,
    // and the base's writes are laid over it below whatever part of them the disk held.
    auto [cached, added] = diskBytes_.try_emplace(index);
    if (added) {
      const int fd = ReadDescriptor(index);
      struct stat st {};
      if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::string& text = cached->second;
        // A file longer than its kind holds is refused before its length sizes anything (and
        // again next time: nothing is kept of it).
        try {
          CheckFileLength(PathOf(folder_, files_[index].name), static_cast<std::uint64_t>(st.st_size));
        } catch (const FileError&) {
          diskBytes_.erase(cached);
          throw;
        }
        text.resize(static_cast<std::size_t>(st.st_size));
        const long long n = ReadAt(fd, reinterpret_cast<std::uint8_t*>(text.data()), text.size(), 0);
        if (n < 0) throw FileError("Cannot read " + PathOf(folder_, files_[index].name).string() + ": " + Reason(errno));
        text.resize(static_cast<std::size_t>(n));
      }
    }
    bytes = cached->second;
  }
  // The base's writes over whatever part of them the disk holds yet: applying them again gives
  // the same bytes.
  if (inBase) base_->ApplyPlanned(baseIndex, bytes);
  ApplyPlanned(index, bytes);
  return bytes;
}

LeagueCommit::WritesMark LeagueCommit::WritesMarkOf(std::string_view file) {
  return {serial_, files_[FileIndex(file)].ops.size()};
}

std::optional<LeagueCommit::WritesMark> LeagueCommit::BaseWritesMarkOf(std::string_view file) {
  const std::size_t index = FileIndex(file);
  if (!base_ || !files_[index].ops.empty()) return std::nullopt;
  const FileState* state = BaseOf(index);
  if (!state) return std::nullopt;
  return WritesMark{base_->serial_, state->ops.size()};
}

bool LeagueCommit::Touches(std::string_view file) {
  const std::size_t index = FileIndex(file);
  if (!files_[index].ops.empty()) return true;
  return BaseOf(index) != nullptr;
}

fs::path LeagueCommit::DiskPath(std::string_view file) { return PathOf(folder_, files_[FileIndex(file)].name); }

void LeagueCommit::ApplyPlanned(std::size_t index, std::string& bytes) const {
  const FileState& f = files_[index];
  // From the last whole write on: the ones before it do not show.
  for (std::size_t at = f.lastWhole == kNoOp ? 0 : f.lastWholeAt; at < f.ops.size(); ++at) {
    const Op& op = ops_[f.ops[at]];
    const char* data = reinterpret_cast<const char*>(journal_.data() + op.data);
    if (op.kind == kRemove) {
      bytes.clear();
    } else if (op.kind == kStaged) {
      bytes = StagedBytes(op);
    } else if (op.kind == kReplace) {
      bytes.assign(data, op.size);
    } else {
      if (bytes.size() < op.offset + op.size) bytes.resize(op.offset + op.size, '\0');
      std::copy(data, data + op.size, bytes.begin() + static_cast<std::ptrdiff_t>(op.offset));
    }
  }
}

int LeagueCommit::ReadDescriptor(std::size_t index) {
  FileState& f = files_[index];
  // A link is never read through either: read as a missing file, the save would plan on nothing
  // and leave out the writes that depend on what it holds (a player whose team it could not
  // read), saying nothing. The whole save is refused instead, naming the file.
  if (f.statKnown && f.found && S_ISLNK(f.st.st_mode)) throw FileError(LinkRefusedMessage(PathTextOf(folder_, f.name)));
  if (!f.fdTried) {
    f.fdTried = true;
    const std::string path = PathTextOf(folder_, f.name);
    // A file found by name this commit that an earlier commit opened: its kept descriptor.
    const bool foundRegular = f.statKnown && f.found && S_ISREG(f.st.st_mode);
    CommitCaches* caches = options_.caches;
    if (foundRegular && caches) {
      const std::lock_guard lock(caches->descriptorMutex_);
      if (auto it = caches->descriptors_.find(path); it != caches->descriptors_.end()) {
        if (it->second.device == f.st.st_dev && it->second.inode == f.st.st_ino) {
          f.fd.Share(it->second.fd, it->second.holder);
          f.fdWritable = true;
          f.fdIsStatFile = true;
          return f.fd.get();
        }
        caches->descriptors_.erase(it);
      }
    }
    // Opened for writing too when it may be, so applying the commit writes through it.
    int fd = -1;
    // A file the commit found missing or no regular file when it first named it is not opened.
    if (!f.statKnown || (f.found && S_ISREG(f.st.st_mode))) {
      // Never a link: a commit writes through this descriptor.
      fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
      f.fdWritable = fd >= 0;
      if (fd < 0 && errno == ELOOP) {
        f.fdTried = false;  // asked again, refused again
        throw FileError(LinkRefusedMessage(path));
      }
      if (fd < 0 && errno != ENOENT && errno != ELOOP) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    struct stat st {};
    if (fd >= 0 && !f.statKnown && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
      ::close(fd);
      fd = -1;
      f.fdWritable = false;
    }
    f.fd.reset(fd);
    // Kept when it is the file the stat found (not one put in its place in between).
    // A file of the base (no stat of its own) counts as the one the base planned.
    f.fdIsStatFile = fd >= 0 && !f.statKnown;
    if (fd >= 0 && f.fdWritable && foundRegular && ::fstat(fd, &st) == 0 && st.st_dev == f.st.st_dev &&
        st.st_ino == f.st.st_ino) {
      f.fdIsStatFile = true;
      if (caches) {
        const std::lock_guard lock(caches->descriptorMutex_);
        if (caches->descriptors_.size() >= CommitCaches::kMaxKeptDescriptors) caches->descriptors_.clear();
        caches->descriptors_[path] = {f.st.st_dev, f.st.st_ino, fd, f.fd.Holder()};
      }
    }
  }
  return f.fd.get();
}

void LeagueCommit::ApplyPlannedRange(std::size_t index, std::uint64_t offset, std::uint8_t* out, std::size_t size) const {
  const FileState& f = files_[index];
  const std::uint64_t end = offset + size;
  // The part of [from, from + n) of some bytes that falls in the range, copied to its place.
  const auto lay = [&](std::uint64_t from, const std::uint8_t* data, std::uint64_t n) {
    const std::uint64_t a = std::max(from, offset), b = std::min(from + n, end);
    if (a < b) std::memcpy(out + (a - offset), data + (a - from), static_cast<std::size_t>(b - a));
  };
  // Writes before the last one that settles the file whole do not show.
  std::size_t first = 0;
  if (f.lastWhole != kNoOp) {
    const Op& op = ops_[f.lastWhole];
    if (size > 0) std::memset(out, 0, size);
    if (op.kind == kReplace) {
      lay(0, journal_.data() + op.data, op.size);
    } else if (op.kind == kStaged) {
      const std::string& whole = StagedBytes(op);
      lay(0, reinterpret_cast<const std::uint8_t*>(whole.data()), whole.size());
    }
    first = f.lastWhole + 1;
  }
  if (size == 0 || f.pages.Empty()) return;
  const std::uint64_t lastPage = (end - 1) / kPageBytes;
  // A range on one page (a player's slot mostly, a field of it always): the page's chain holds
  // its writes in the order they were made, so they are laid as it is walked.
  if (offset / kPageBytes == lastPage) {
    for (std::uint32_t at = f.pages.First(lastPage); at != PageIndex::kEnd; at = f.pages.Next(at))
      if (const std::size_t i = f.pages.Write(at); i >= first) lay(ops_[i].offset, journal_.data() + ops_[i].data, ops_[i].size);
    return;
  }
  // The writes on the range's pages, in the order they were made.
  std::vector<std::size_t> picked;
  picked.reserve(64);
  for (std::uint64_t p = offset / kPageBytes; p <= lastPage; ++p)
    for (std::uint32_t at = f.pages.First(p); at != PageIndex::kEnd; at = f.pages.Next(at))
      if (const std::size_t i = f.pages.Write(at); i >= first) picked.push_back(i);
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  for (const std::size_t i : picked) lay(ops_[i].offset, journal_.data() + ops_[i].data, ops_[i].size);
}

void LeagueCommit::PlannedRange(std::string_view file, std::uint64_t offset, std::size_t size,
                                std::vector<std::uint8_t>& out) {
  out.resize(size);
  PlannedRangeInto(FileIndex(file), offset, size, out.data());
}

void LeagueCommit::PlannedRange(std::string_view file, std::uint64_t offset, std::size_t size, std::uint8_t* out) {
  PlannedRangeInto(FileIndex(file), offset, size, out);
}

void LeagueCommit::ReadAhead(std::string_view file, std::uint64_t offset, std::size_t size) {
  const std::size_t index = FileIndex(file);
  std::size_t baseIndex = 0;
  const bool inBase = BaseOf(index, &baseIndex) != nullptr;
  SpanFor(index, offset, size, inBase, baseIndex);
}

const LeagueCommit::DiskSpan* LeagueCommit::SpanFor(std::size_t index, std::uint64_t offset, std::size_t size,
                                                    bool inBase, std::size_t baseIndex) {
  // As PlannedBytes: a file the base replaces or removes is not read.
  if (inBase && base_->SettlesWhole(baseIndex)) return nullptr;
  std::vector<DiskSpan>& spans = files_[index].spans;
  // The newest first: a save reads ahead the stretch its records lie in, then reads them. Any
  // span that holds the range will do (the disk's bytes outside the base's writes stay put).
  for (auto span = spans.rbegin(); span != spans.rend(); ++span)
    if (span->offset <= offset && offset + size <= span->offset + span->asked) return &*span;
  DiskSpan span;
  span.offset = offset;
  span.asked = size;
  if (const int fd = ReadDescriptor(index); fd >= 0) {
    span.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    const long long n = ReadAt(fd, span.bytes.get(), size, offset);
    if (n < 0) throw FileError("Cannot read " + PathOf(folder_, files_[index].name).string() + ": " + Reason(errno));
    span.size = static_cast<std::size_t>(n);
  }
  spans.push_back(std::move(span));
  return &spans.back();
}

void LeagueCommit::PlannedRangeInto(std::size_t index, std::uint64_t offset, std::size_t size, std::uint8_t* out) {
  // Most ranges asked for (a player's team number) lie where no write of the day falls yet.
  const std::uint8_t* disk = nullptr;
  std::size_t held = 0, baseIndex = 0;
  const FileState* inBase = BaseOf(index, &baseIndex);
  const bool baseWrites = inBase && WritesFallIn(*inBase, base_->ops_, offset, size);
  const bool ownWrites = WritesFallIn(files_[index], ops_, offset, size);
  if (!baseWrites && !ownWrites && DiskRange(index, inBase, baseIndex, offset, size, disk, held)) {
    if (held > 0) std::memcpy(out, disk, held);
    if (size > held) std::memset(out + held, 0, size - held);  // an empty range may have no `out`
    return;
  }
  LayPlannedRange(index, inBase, baseIndex, offset, size, out, baseWrites, ownWrites);
}

void LeagueCommit::LayPlannedRange(std::size_t index, const FileState* inBase, std::size_t baseIndex, std::uint64_t offset,
                                   std::size_t size, std::uint8_t* out, bool baseWrites, bool ownWrites) {
  std::size_t filled = 0;  // bytes of `out` taken from the disk
  if (const DiskSpan* span = SpanFor(index, offset, size, inBase != nullptr, baseIndex)) {
    const std::size_t from = static_cast<std::size_t>(offset - span->offset);
    if (from < span->size) {
      filled = std::min(size, span->size - from);
      if (filled > 0) std::memcpy(out, span->bytes.get() + from, filled);
    }
  }
  if (size > filled) std::memset(out + filled, 0, size - filled);
  // Only the side whose writes fall in the range has any to lay.
  if (inBase && baseWrites) base_->ApplyPlannedRange(baseIndex, offset, out, size);
  if (ownWrites) ApplyPlannedRange(index, offset, out, size);
}

bool LeagueCommit::ForEachInPlaceWrite(
    std::string_view file, const std::function<void(std::uint64_t, const std::uint8_t*, std::size_t)>& each) const {
  if (!sealed_) throw std::logic_error("A commit's writes are read only once it is sealed.");
  std::vector<std::size_t> picked;
  for (const FileState& f : files_) {
    if (!EqualsNoCase(f.name, file)) continue;
    if (f.lastWhole != kNoOp || f.removed) return false;
    picked.insert(picked.end(), f.ops.begin(), f.ops.end());
  }
  std::sort(picked.begin(), picked.end());
  for (const std::size_t i : picked) each(ops_[i].offset, journal_.data() + ops_[i].data, static_cast<std::size_t>(ops_[i].size));
  return true;
}

bool LeagueCommit::FindInPlaceWrites(std::string_view file, std::size_t& index, std::uint64_t& end, bool& any) const {
  if (!sealed_) throw std::logic_error("A commit's writes are read only once it is sealed.");
  index = kNoFile;
  end = 0;
  any = false;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const FileState& f = files_[i];
    if (!EqualsNoCase(f.name, file)) continue;
    if (f.ops.empty()) continue;  // read, not written
    if (f.lastWhole != kNoOp || f.removed || index != kNoFile) return false;
    index = i;
    for (const std::size_t op : f.ops) {
      end = std::max(end, ops_[op].offset + ops_[op].size);
      any = any || ops_[op].size > 0;
    }
  }
  return true;
}

void LeagueCommit::LayInPlaceWrites(std::size_t index, std::uint64_t offset, std::uint8_t* out, std::size_t size) const {
  if (index < files_.size() && size > 0) ApplyPlannedRange(index, offset, out, size);
}

}  // namespace zo
