#pragma once
// What the league commit's files share (LeagueCommit.cpp and the Commit*.cpp beside it): the
// kinds of writes, names of the league folder and the data root, descriptors, reads and writes
// at an offset, the fault injection, and a write as applying takes it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/Paths.h"

namespace zo::commit_parts {

namespace fs = std::filesystem;

enum Kind : std::uint8_t { kWrite = 1, kReplace = 2, kRemove = 3, kStaged = 4 };

// A whole file of the league folder from this size on is staged rather than journalled.
constexpr std::size_t kStageFromBytes = 64 * 1024;
constexpr std::string_view kStagedSuffix = ".staged";
// Staged files written at once by one commit.
constexpr std::size_t kStagingThreads = 4;
// A staged file made piece by piece is written in stretches of this many bytes (whole pages).
constexpr std::size_t kStagedWriteBytes = 64 * 1024;
constexpr std::size_t kStagedHead = 16;  // length and checksum before the staged name

inline void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline std::uint64_t GetU64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// A full disk is said in so many words: the system's text for it does not say "full".
inline std::string Reason(int error) {
  if (error == ENOSPC || error == EDQUOT) return "the disk is full (" + std::string(std::strerror(error)) + ")";
  return std::strerror(error);
}

// A name relative to the league folder: plain names joined by '/', none of them "." or "..",
// no control characters, no backslash or drive colon that another system would read as a path.
inline bool ValidRelativeName(std::string_view name) {
  if (name.empty() || name.size() > 1024 || name.front() == '/' || name.back() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
      if (static_cast<unsigned char>(c) < 32 || c == '\\' || c == ':') return false;
    start = end + 1;
  }
  return true;
}

inline bool IsDataRootName(std::string_view name) { return name.starts_with(kDataRootPrefix); }

// A journal or commit name: a name of the league folder, or a plain name of the data root.
inline bool ValidName(std::string_view name) {
  if (!IsDataRootName(name)) return ValidRelativeName(name);
  const std::string_view rest = name.substr(kDataRootPrefix.size());
  return ValidRelativeName(rest) && rest.find('/') == std::string_view::npos;
}

// A folder's path and a name in it joined as text: a path object parses its text into parts
// every time it is made, and a commit names its files dozens of times a game.
inline std::string JoinPath(const std::string& folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path += folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

// Where a name of a commit lies on the disk.
inline std::string PathTextOf(const fs::path& folder, std::string_view name) {
  if (IsDataRootName(name)) return JoinPath(DataRoot().native(), name.substr(kDataRootPrefix.size()));
  return JoinPath(folder.native(), name);
}
inline fs::path PathOf(const fs::path& folder, std::string_view name) { return PathTextOf(folder, name); }

// The folder a path's text names a file of (the text before its last '/').
inline std::string FolderOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The fault injection: counts the writes and says when the next one is to be cut short.
class FaultCounter {
 public:
  explicit FaultCounter(long long limit) : limit_(limit) {}
  bool CutNext() const { return limit_ >= 0 && done_ >= limit_; }
  // How many more writes may be done whole.
  std::size_t Room() const {
    return limit_ < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(limit_ - done_);
  }
  void Done(std::size_t n = 1) { done_ += static_cast<long long>(n); }

 private:
  long long limit_;
  long long done_ = 0;
};

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.fd_), owned_(other.owned_) { other.fd_ = -1; }
  ~Fd() { Close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  void reset(int fd) {
    Close();
    fd_ = fd;
    owned_ = true;
  }
  // Uses a descriptor someone else owns and closes.
  void borrow(int fd) {
    Close();
    fd_ = fd;
    owned_ = false;
  }
  // Hands the descriptor over to the caller.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes; the error of close, or 0.
  int Close() {
    if (fd_ < 0) return 0;
    const int fd = fd_;
    fd_ = -1;
    if (!owned_) return 0;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_ = -1;
  bool owned_ = true;
};

// Reads up to `size` bytes at `offset`; how many there were (fewer at the file's end), or -1.
inline long long ReadAt(int fd, std::uint8_t* out, std::size_t size, std::uint64_t offset) {
  std::size_t have = 0;
  while (have < size) {
    const ssize_t n = ::pread(fd, out + have, size - have, static_cast<off_t>(offset + have));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  return static_cast<long long>(have);
}

inline bool WriteAllAt(int fd, const std::uint8_t* data, std::uint64_t size, std::uint64_t offset) {
  while (size > 0) {
    ssize_t n = ::pwrite(fd, data, static_cast<std::size_t>(std::min<std::uint64_t>(size, 1u << 30)),
                         static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::uint64_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

// "league/" and "league" name one folder; paths built from it compare equal either way.
inline fs::path FolderWithoutSlash(fs::path folder) {
  while (!folder.empty() && !folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

// Stretches of a file known to hold given bytes before a commit's writes, for the gaps between
// writes applied as one (LeagueCommit's FileState::known): sorted by offset, each keeping only
// what the ones before it leave uncovered.
class KnownBytes {
 public:
  void Add(std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
    if (size > 0) pieces_.push_back({offset, bytes, size});
  }
  void Settle() {
    const auto earlier = [](const Piece& a, const Piece& b) { return a.offset < b.offset; };
    if (!std::is_sorted(pieces_.begin(), pieces_.end(), earlier)) std::stable_sort(pieces_.begin(), pieces_.end(), earlier);
    std::size_t kept = 0;
    std::uint64_t covered = 0;
    for (const Piece& p : pieces_) {
      const std::uint64_t end = p.offset + p.size;
      if (kept > 0 && end <= covered) continue;
      const std::uint64_t from = kept > 0 ? std::max(p.offset, covered) : p.offset;
      pieces_[kept++] = {from, p.bytes + (from - p.offset), static_cast<std::size_t>(end - from)};
      covered = end;
    }
    pieces_.resize(kept);
  }
  bool Empty() const { return pieces_.empty(); }
  // Copies [offset, offset + size) to `out`; false when some of it is not known.
  bool Fill(std::uint64_t offset, std::size_t size, std::uint8_t* out) const {
    auto it = std::upper_bound(pieces_.begin(), pieces_.end(), offset,
                               [](std::uint64_t at, const Piece& p) { return at < p.offset; });
    if (it == pieces_.begin()) return false;
    --it;
    while (size > 0) {
      if (it == pieces_.end() || it->offset > offset || it->offset + it->size <= offset) return false;
      const std::size_t from = static_cast<std::size_t>(offset - it->offset);
      const std::size_t n = std::min(size, it->size - from);
      std::memcpy(out, it->bytes + from, n);
      out += n;
      offset += n;
      size -= n;
      ++it;
    }
    return true;
  }

 private:
  struct Piece {
    std::uint64_t offset;
    const std::uint8_t* bytes;
    std::size_t size;
  };
  std::vector<Piece> pieces_;
};

struct ApplyOp {
  std::uint8_t kind = kWrite;
  std::string_view name;  // in the commit's files or the journal's text, which outlive the ops
  // The same for every op of one file, and below the ops' count: the ops are applied by file.
  std::size_t file = 0;
  std::uint64_t offset = 0;
  const std::uint8_t* data = nullptr;
  std::uint64_t size = 0;
  // A descriptor of the file, open for reading and writing, that the commit read it through
  // (-1: none). Used unless the file was replaced or removed since.
  int fd = -1;
  // False when the commit found no file of this name (a game's new box file): a whole-file
  // replacement then needs no exchange.
  bool mayExist = true;
  // What the commit knows the file (through `fd`) holds before its writes, or null.
  const KnownBytes* known = nullptr;
};

// What a staged file's entry holds.
struct StagedEntry {
  std::uint64_t length = 0;
  std::uint64_t checksum = 0;
  std::string name;  // the staged file's plain name, beside its target
};

inline StagedEntry ReadStagedEntry(const ApplyOp& op) {
  StagedEntry e;
  if (op.size < kStagedHead) return e;
  e.length = GetU64(op.data);
  e.checksum = GetU64(op.data + 8);
  e.name.assign(reinterpret_cast<const char*>(op.data + kStagedHead), static_cast<std::size_t>(op.size - kStagedHead));
  return e;
}

// The staged file of a target of the league folder: a temporary file, so a stray one goes when
// the league is opened.
inline std::string StagedNameFor(std::string_view target) {
  return std::string(target) + std::string(kStagedSuffix) + std::string(kTemporarySuffix);
}

// A league file that is a symbolic link is never written through: it may lead anywhere.
inline std::string LinkRefusedMessage(const std::string& path) {
  return path + " is a symbolic link, and a league's files are not written through links (it may lead to a file "
                "outside the league folder), so nothing was saved. Put the file itself in its place.";
}

[[noreturn]] inline void Fail(const std::string& path, const char* what, int error) {
  if (error == ELOOP) throw FileError(LinkRefusedMessage(path));
  throw FileError(std::string(what) + " " + path + ": " + Reason(error));
}

// A name as EqualsNoCase compares it.
inline std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return folded;
}

// Device, inode, size, change and modification times: the same file, unchanged since.
inline bool SameStat(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

inline std::optional<struct stat> FolderStat(const fs::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return st;
}

}  // namespace zo::commit_parts
