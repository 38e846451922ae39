#include "data/LeagueCommit.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "data/Fnv1a.h"
#include "data/NumText.h"
#include "data/StagedChecksum.h"

namespace zo {

namespace {

namespace fs = std::filesystem;

// Journal layout, little-endian:
//   header  "ZOJRNL03" | the journal's length u64 (header to the end of the mark)
//   entry   kind u8 | name length u16 | name | offset u64 | size u64 | size bytes
//           (a staged file, kind 4: offset 0, the bytes its length u64 | checksum u64 | the
//           staged file's plain name)
//   mark    "ZOCOMMIT" | entry count u64 | bytes before the mark u64 | checksum of them u64
// The file may go on past the journal's length: the journal file is kept between commits and
// written over in place, and a shorter journal leaves the end of a longer one behind it. A
// commit ends by turning the header into kHeaderFinished, one byte, which no crash can leave
// half made: a finished journal has nothing to apply.
// Versions 01 and 02 (left by older builds) have the 8-byte header alone and end at the file's
// end; 02 and 03 check their bytes with the four-lane checksum of the staged files, 01 with
// FNV-1a, byte by byte, ten times the work.
constexpr char kHeader[] = "ZOJRNL03";
constexpr char kHeaderFinished[] = "ZOJRNL0F";
constexpr char kHeader02[] = "ZOJRNL02";
constexpr char kHeaderFnv[] = "ZOJRNL01";
constexpr char kMark[] = "ZOCOMMIT";
constexpr std::size_t kMagicBytes = 8;
constexpr std::size_t kHeaderBytes = kMagicBytes + 8;  // of version 03
constexpr std::size_t kFinishedAt = 7;                  // the byte that finishes a journal
constexpr std::size_t kMarkBytes = kMagicBytes + 3 * 8;
// No commit of this program comes near this; a bigger file is no journal of ours.
constexpr std::uint64_t kMaxJournalBytes = 1ULL << 30;

enum Kind : std::uint8_t { kWrite = 1, kReplace = 2, kRemove = 3, kStaged = 4 };

// A whole file of the league folder from this size on is staged rather than journalled.
constexpr std::size_t kStageFromBytes = 64 * 1024;
constexpr std::string_view kStagedSuffix = ".staged";
// Staged files written at once by one commit.
constexpr std::size_t kStagingThreads = 4;
constexpr std::size_t kStagedHead = 16;  // length and checksum before the staged name

// The checksum of a journal's bytes before its mark, by the journal's version.
std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) {
  if (size >= kMagicBytes && std::memcmp(data, kHeaderFnv, kMagicBytes) == 0) return Fnv1a(kHashSeed, data, size);
  return StagedChecksum(data, size);
}

void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint64_t GetU64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// A full disk is said in so many words: the system's text for it does not say "full".
std::string Reason(int error) {
  if (error == ENOSPC || error == EDQUOT) return "the disk is full (" + std::string(std::strerror(error)) + ")";
  return std::strerror(error);
}

// A name relative to the league folder: plain names joined by '/', none of them "." or "..",
// no control characters, no backslash or drive colon that another system would read as a path.
bool ValidRelativeName(std::string_view name) {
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

bool IsDataRootName(std::string_view name) { return name.starts_with(kDataRootPrefix); }

// A journal or commit name: a name of the league folder, or a plain name of the data root.
bool ValidName(std::string_view name) {
  if (!IsDataRootName(name)) return ValidRelativeName(name);
  const std::string_view rest = name.substr(kDataRootPrefix.size());
  return ValidRelativeName(rest) && rest.find('/') == std::string_view::npos;
}

// A folder's path and a name in it joined as text: a path object parses its text into parts
// every time it is made, and a commit names its files dozens of times a game.
std::string JoinPath(const std::string& folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path += folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

// Where a name of a commit lies on the disk.
std::string PathTextOf(const fs::path& folder, std::string_view name) {
  if (IsDataRootName(name)) return JoinPath(DataRoot().native(), name.substr(kDataRootPrefix.size()));
  return JoinPath(folder.native(), name);
}
fs::path PathOf(const fs::path& folder, std::string_view name) { return PathTextOf(folder, name); }

// The folder a path's text names a file of (the text before its last '/').
std::string FolderOfPath(const std::string& path) {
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
long long ReadAt(int fd, std::uint8_t* out, std::size_t size, std::uint64_t offset) {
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

bool WriteAllAt(int fd, const std::uint8_t* data, std::uint64_t size, std::uint64_t offset) {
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

std::uint64_t JournalBytes(const std::vector<iovec>& pieces) {
  std::uint64_t size = 0;
  for (const iovec& piece : pieces) size += piece.iov_len;
  return size;
}

// Writes the pieces one after another from the file's start, the first `limit` bytes of them.
bool WritePiecesAt(int fd, std::vector<iovec> pieces, std::uint64_t limit) {
  std::size_t count = 0;
  for (std::uint64_t left = limit; count < pieces.size() && left > 0; ++count) {
    if (pieces[count].iov_len > left) pieces[count].iov_len = static_cast<std::size_t>(left);
    left -= pieces[count].iov_len;
  }
  pieces.resize(count);
  std::uint64_t offset = 0;
  std::size_t first = 0;
  while (first < pieces.size()) {
    const int n = static_cast<int>(std::min<std::size_t>(pieces.size() - first, IOV_MAX));
    const ssize_t written = ::pwritev(fd, pieces.data() + first, n, static_cast<off_t>(offset));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    offset += static_cast<std::uint64_t>(written);
    auto done = static_cast<std::size_t>(written);
    for (; first < pieces.size() && pieces[first].iov_len <= done; ++first) done -= pieces[first].iov_len;
    if (done > 0) {
      pieces[first].iov_base = static_cast<std::uint8_t*>(pieces[first].iov_base) + done;
      pieces[first].iov_len -= done;
    }
  }
  return true;
}

// Puts the file `from` in place of `to`, as a rename does; 0 or the error. Over an existing
// file the two are exchanged and the old one, now under `from`, removed: a plain rename over a
// file makes ext4 start writing the new file out at once on the caller's thread (its guard for
// programs that replace files without flushing them), which costs a game's update more than the
// rename itself; our own flush, or the kernel's writeback, writes it all the same. A reader of
// the old file keeps it whole either way. `mayExist` false (the commit found no file there)
// skips the exchange.
// `keepOld`: the old file stays under `from` as the spare of the next replacement (OpenSpare).
int PutInPlace(const char* from, const char* to, bool mayExist, bool keepOld = false) {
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
  }
  fd.reset(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  return fd;
}

// "league/" and "league" name one folder; paths built from it compare equal either way.
fs::path FolderWithoutSlash(fs::path folder) {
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

StagedEntry ReadStagedEntry(const ApplyOp& op) {
  StagedEntry e;
  if (op.size < kStagedHead) return e;
  e.length = GetU64(op.data);
  e.checksum = GetU64(op.data + 8);
  e.name.assign(reinterpret_cast<const char*>(op.data + kStagedHead), static_cast<std::size_t>(op.size - kStagedHead));
  return e;
}

// The staged file of a target of the league folder: a temporary file, so a stray one goes when
// the league is opened.
std::string StagedNameFor(std::string_view target) {
  return std::string(target) + std::string(kStagedSuffix) + std::string(kTemporarySuffix);
}

// True when the staged file holds the bytes its entry names.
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

[[noreturn]] void Fail(const std::string& path, const char* what, int error) {
  throw FileError(std::string(what) + " " + path + ": " + Reason(error));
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

// Applies the writes in their order, file by file; flushes each file and folder once.
// `verify` (a recovery) checks each staged file's bytes before renaming it; one that does not
// match is left out and named in `skipped`.
// `first` (when set) picks the files applied before all others; `firstDone` is called once they
// are. The order of files does not matter to a recovery: the journal holds every write.
// `applied` (when set, indexed by the ops' `file`) gets the stat of each file written in place
// as applying leaves it, where it was taken anyway.
void Apply(const fs::path& leagueFolder, const std::vector<ApplyOp>& ops, bool sync, FaultCounter& fault,
           bool verify = false, std::vector<std::string>* skipped = nullptr,
           const std::function<bool(std::string_view)>* first = nullptr, const std::function<void()>* firstDone = nullptr,
           std::vector<std::optional<struct stat>>* applied = nullptr) {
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
      fd.reset(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
      readable = fd.open();
      if (!fd.open()) fd.reset(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
      if (!fd.open()) Fail(path, "Cannot open", errno);
    };
    bool exists = true;
    bool flush = true;  // false while the file is a staged one, flushed before the mark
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
          flush = true;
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
                           : Fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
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
          flush = true;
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
          flush = false;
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
        flush = true;
        applyFileOps();
      }
    }
    if (sync && exists && flush) {
      if (!fd.open()) fd.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
      if (!fd.open() || ::fsync(fd.get()) != 0) Fail(path, "Cannot flush", errno);
    }
    if (int e = fd.Close()) Fail(path, "Cannot write", e);
    if (fileAt + 1 == firstCount) tellFirstDone();
  }
  if (sync)
    for (const std::string& f : folders) SyncFolder(f);
}

void RemoveJournal(const fs::path& journal, FaultCounter& fault) {
  if (fault.CutNext()) throw CommitInterrupted();
  std::error_code ec;
  fs::remove(journal, ec);
  // A journal left behind would be applied again at the next open, over later changes.
  if (ec) throw FileError("Cannot remove the save journal " + journal.string() + ": " + ec.message());
  fault.Done();
}

// Reads a journal's entries; false when the journal is not whole (no mark, a wrong checksum,
// an entry that does not fit or names a file outside the folder).
bool ParseJournal(const std::string& text, std::vector<ApplyOp>& ops) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::size_t size = text.size();
  std::size_t at = kMagicBytes;
  if (size >= kHeaderBytes && std::memcmp(bytes, kHeader, kMagicBytes) == 0) {
    // The journal's own length; what follows it is left from a longer one.
    const std::uint64_t length = GetU64(bytes + kMagicBytes);
    if (length < kHeaderBytes + kMarkBytes || length > size) return false;
    size = static_cast<std::size_t>(length);
    at = kHeaderBytes;
  } else if (size < kMagicBytes + kMarkBytes ||
             (std::memcmp(bytes, kHeader02, kMagicBytes) != 0 && std::memcmp(bytes, kHeaderFnv, kMagicBytes) != 0)) {
    return false;
  }
  const std::size_t body = size - kMarkBytes;
  const std::uint8_t* mark = bytes + body;
  if (std::memcmp(mark, kMark, kMagicBytes) != 0) return false;
  const std::uint64_t count = GetU64(mark + 8);
  std::map<std::string_view, std::size_t> files;  // each name's ApplyOp::file
  if (GetU64(mark + 16) != body || GetU64(mark + 24) != Checksum(bytes, body)) return false;
  while (at < body) {
    if (body - at < 3) return false;
    ApplyOp op;
    op.kind = bytes[at];
    const std::size_t nameLength = bytes[at + 1] | (static_cast<std::size_t>(bytes[at + 2]) << 8);
    at += 3;
    if (op.kind < kWrite || op.kind > kStaged || body - at < nameLength + 16) return false;
    op.name = std::string_view(reinterpret_cast<const char*>(bytes + at), nameLength);
    if (!ValidName(op.name)) return false;
    op.file = files.try_emplace(op.name, files.size()).first->second;
    // A staged file lies beside a target directly in the league folder, under its own name.
    at += nameLength;
    op.offset = GetU64(bytes + at);
    op.size = GetU64(bytes + at + 8);
    at += 16;
    if (op.size > body - at || op.offset > (1ULL << 40)) return false;
    op.data = bytes + at;
    at += static_cast<std::size_t>(op.size);
    if (op.kind == kStaged) {
      if (op.size < kStagedHead || IsDataRootName(op.name) || op.name.find('/') != std::string_view::npos) return false;
      if (ReadStagedEntry(op).name != StagedNameFor(op.name)) return false;
    }
    ops.push_back(std::move(op));
  }
  return at == body && ops.size() == count;
}

// A name as EqualsNoCase compares it.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return folded;
}

// Device, inode, size, change and modification times: the same file, unchanged since.
bool SameStat(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

std::optional<struct stat> FolderStat(const fs::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return st;
}

}  // namespace

struct LeagueCommit::FolderListing {
  std::vector<std::string> files;  // the regular files
  // Every entry (folders too) by its name as EqualsNoCase folds it; the spellings on the disk.
  std::unordered_map<std::string, std::vector<std::string>> byFolded;

  bool Holds(const std::string& name) const {
    const auto it = byFolded.find(FoldedName(name));
    return it != byFolded.end() && std::find(it->second.begin(), it->second.end(), name) != it->second.end();
  }
  void Add(const std::string& name, bool regular) {
    if (Holds(name)) return;
    byFolded[FoldedName(name)].push_back(name);
    if (regular) files.push_back(name);
  }
  void Remove(const std::string& name) {
    const auto it = byFolded.find(FoldedName(name));
    if (it == byFolded.end()) return;
    std::erase(it->second, name);
    if (it->second.empty()) byFolded.erase(it);
    std::erase(files, name);
  }
};

namespace {

// The last reading of each league folder, with the folder's stat taken before it.
struct KeptListing {
  struct stat folder {};
  std::shared_ptr<LeagueCommit::FolderListing> listing;
};
std::mutex gKeptMutex;
std::unordered_map<std::string, KeptListing> gKept;
// Tests make folders by the thousand; a program has one league open, now and then two.
constexpr std::size_t kMaxKeptFolders = 8;

// Descriptors of league files (read and write) kept open between commits, by path: a game's
// update writes the same dozen files every game. One serves a commit only when the stat the
// commit takes by name finds the same file (device and inode), so a file replaced or renamed
// since is opened again.
struct KeptDescriptor {
  dev_t device = 0;
  ino_t inode = 0;
  int fd = -1;
  std::shared_ptr<void> holder;
};
std::mutex gKeptFdMutex;
std::unordered_map<std::string, KeptDescriptor> gKeptFds;
// Two leagues' files and the data root's; a folder left behind loses its descriptors soon.
constexpr std::size_t kMaxKeptDescriptors = 40;

// The journal file of each league folder a commit finished, kept open and written over in place
// by the next commit: making and removing it every commit costs the file system an inode each
// time (ext4 without a journal of its own looks for every new inode past the ones freed in the
// last half minute, so each removal makes the next creations dearer). One serves only while the
// stat by name finds it as this program left it (device, inode, size and times), so a journal
// another program wrote there is finished first.
struct KeptJournal {
  int fd = -1;
  struct stat st {};
  bool entryFlushed = false;  // its folder was flushed since its name was made
};
std::mutex gKeptJournalMutex;
std::unordered_map<std::string, KeptJournal> gKeptJournals;
constexpr std::size_t kMaxKeptJournals = 8;

KeptJournal TakeKeptJournal(const std::string& folder) {
  const std::lock_guard lock(gKeptJournalMutex);
  const auto it = gKeptJournals.find(folder);
  if (it == gKeptJournals.end()) return {};
  KeptJournal kept = it->second;
  gKeptJournals.erase(it);
  return kept;
}

void KeepJournal(const std::string& folder, const KeptJournal& kept) {
  const std::lock_guard lock(gKeptJournalMutex);
  if (gKeptJournals.size() >= kMaxKeptJournals && !gKeptJournals.contains(folder)) {
    for (const auto& [name, j] : gKeptJournals) ::close(j.fd);
    gKeptJournals.clear();
  }
  if (const auto it = gKeptJournals.find(folder); it != gKeptJournals.end()) ::close(it->second.fd);
  gKeptJournals[folder] = kept;
}

// What a journal file's first bytes say.
enum class JournalHead { Missing, Finished, Other };

// Opens the journal of `path` for reading (a regular file only) and reads its header.
JournalHead ReadJournalHead(const fs::path& path, Fd& fd, struct stat& st) {
  fd.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.open()) {
    if (errno == ENOENT || errno == ENOTDIR) return JournalHead::Missing;
    return JournalHead::Other;  // there, but unreadable: told by the reading
  }
  if (::fstat(fd.get(), &st) != 0) return JournalHead::Other;
  if (!S_ISREG(st.st_mode)) {
    fd.reset(-1);
    return JournalHead::Missing;
  }
  std::uint8_t head[kMagicBytes] = {};
  if (ReadAt(fd.get(), head, kMagicBytes, 0) == static_cast<long long>(kMagicBytes) &&
      std::memcmp(head, kHeaderFinished, kMagicBytes) == 0)
    return JournalHead::Finished;
  return JournalHead::Other;
}

std::uint64_t NextCommitSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}

}  // namespace

LeagueCommit::LeagueCommit(fs::path folder, CommitOptions options)
    : folder_(FolderWithoutSlash(std::move(folder))), options_(options), serial_(NextCommitSerial()) {
  if (folder_.empty()) throw FileError("No league folder is open.");
  journal_.assign(kHeaderBytes, 0);  // the length set when sealed
  files_.reserve(16);  // a game writes a dozen files
  std::memcpy(journal_.data(), kHeader, kMagicBytes);
}

LeagueCommit::LeagueCommit(fs::path folder, CommitOptions options, const LeagueCommit* base)
    : LeagueCommit(std::move(folder), options) {
  if (base && !base->sealed_) throw std::logic_error("A commit can only be built on a sealed one.");
  base_ = base;
  // A season's day journals about as much as the day before: room for that and a quarter more,
  // so the journal is not moved again and again (megabytes each time) while it grows.
  if (base) journal_.reserve(base->journal_.size() + base->journal_.size() / 4);
}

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

void LeagueCommit::Seal() {
  if (sealed_) return;
  sealed_ = true;
  base_ = nullptr;
  diskBytes_.clear();
  // The stretches read stay for applying (see FileState::known), only where it writes in place.
  for (FileState& f : files_)
    if (f.lastWhole != kNoOp || f.known.empty()) {
      f.spans = std::vector<DiskSpan>();
      f.known = std::vector<FileState::Known>();
    }
  if (ops_.empty()) return;
  // The journal's length, without the superseded entries. Its mark (their checksum) is made by
  // Commit, on the thread that makes it.
  const std::uint64_t length = journal_.size() - supersededBytes_ + kMarkBytes;
  for (std::size_t i = 0; i < 8; ++i) journal_[kMagicBytes + i] = static_cast<std::uint8_t>(length >> (8 * i));
}

void LeagueCommit::ReadFolder() {
  if (listing_) return;
  const std::optional<struct stat> folderStat = FolderStat(folder_);
  if (folderStat) {
    const std::lock_guard lock(gKeptMutex);
    if (auto it = gKept.find(folder_.string()); it != gKept.end() && SameStat(it->second.folder, *folderStat)) {
      listing_ = it->second.listing;
      listingKept_ = true;
    }
  }
  if (!base_) listingStat_ = folderStat;
  if (!listing_) {
    auto listing = std::make_shared<FolderListing>();
    if (DIR* dir = ::opendir(folder_.c_str())) {
      while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        bool regular = e->d_type == DT_REG;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
          struct stat st {};
          regular = ::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        listing->byFolded[FoldedName(name)].emplace_back(name);
        if (regular) listing->files.emplace_back(name);
      }
      ::closedir(dir);
      // Kept only when read while no other commit was writing the folder. The stat was taken
      // before the reading: a change made meanwhile makes the next commit read it again.
      if (folderStat && !base_) {
        const std::lock_guard lock(gKeptMutex);
        if (gKept.size() >= kMaxKeptFolders && !gKept.contains(folder_.string())) gKept.clear();
        gKept[folder_.string()] = {*folderStat, listing};
      }
    }
    listing_ = std::move(listing);
  }
  folderListedAlone_ = base_ == nullptr;
  if (!base_) return;
  // The base may be writing the folder while it is read: its files are listed as it leaves
  // them, and its journal and temporary files not at all, so the list is the one the folder
  // holds once it is made.
  // A season's folder holds a box file for every game so far: each name is looked up among the
  // base's files only when the base removes any.
  const bool baseRemoves = std::any_of(base_->files_.begin(), base_->files_.end(), [](const FileState& f) { return f.removed; });
  // The base's files of the folder that it leaves there, by name: each listed name is looked
  // for among these few, rather than the folder's thousands of names gathered for the base's.
  std::unordered_map<std::string_view, bool> baseKept;  // name, and whether the folder lists it
  for (const FileState& f : base_->files_)
    if (!f.removed && !IsDataRootName(f.name) && f.name.find('/') == std::string::npos) baseKept.emplace(f.name, false);
  folderFiles_.clear();
  folderFiles_.reserve(listing_->files.size() + baseKept.size());
  for (const std::string& name : listing_->files) {
    if (name == kCommitJournalName || name.ends_with(kTemporarySuffix)) continue;
    if (baseRemoves) {
      const FileState* state = BaseFile(name);
      if (state && state->removed) continue;
    }
    folderFiles_.push_back(name);
    if (const auto it = baseKept.find(name); it != baseKept.end()) it->second = true;
  }
  for (const FileState& f : base_->files_) {
    const auto it = baseKept.find(f.name);
    if (it != baseKept.end() && !it->second) {
      folderFiles_.push_back(f.name);
      it->second = true;  // a name the base holds twice goes in once
    }
  }
}

const std::vector<std::string>& LeagueCommit::FolderFiles() {
  ReadFolder();
  return folderListedAlone_ ? listing_->files : folderFiles_;
}

std::optional<std::string> LeagueCommit::NameOnDisk(std::string_view file) {
  if (const FileState* state = BaseFile(file)) {
    if (state->removed) return std::nullopt;
    return state->name;
  }
  struct stat st {};
  return NameOnDisk(file, st);
}

std::optional<std::string> LeagueCommit::NameOnDisk(std::string_view file, struct stat& st) {
  if (!ValidRelativeName(file)) return std::nullopt;
  const auto amongListed = [&](bool exactFirst) -> std::optional<std::string> {
    const auto it = listing_->byFolded.find(FoldedName(file));
    if (it == listing_->byFolded.end()) return std::nullopt;
    if (exactFirst)
      for (const std::string& name : it->second)
        if (name == file && ::stat(JoinPath(folder_.native(), name).c_str(), &st) == 0) return name;
    for (const std::string& name : it->second)
      if (::stat(JoinPath(folder_.native(), name).c_str(), &st) == 0) return name;
    return std::nullopt;
  };
  if (listing_ && file.find('/') == std::string_view::npos) {
    // The folder was read already by this commit: a name it did not hold is not looked for on
    // the disk again (a game's new box file). A kept reading may miss a file another program
    // made in the same clock tick as this program's last change, so the name as given is
    // looked for then.
    if (std::optional<std::string> name = amongListed(true)) return name;
    if (listingKept_ && ::stat(JoinPath(folder_.native(), file).c_str(), &st) == 0) return std::string(file);
    return std::nullopt;
  }
  if (::stat(JoinPath(folder_.native(), file).c_str(), &st) == 0) return std::string(file);
  if (file.find('/') != std::string_view::npos) return std::nullopt;
  ReadFolder();
  return amongListed(false);
}

void LeagueCommit::UpdateKeptListing(const std::optional<struct stat>& before) {
  if (!before) return;
  // This commit's hold goes first, so the kept reading is changed in place rather than copied.
  listing_.reset();
  const std::lock_guard lock(gKeptMutex);
  const auto it = gKept.find(folder_.string());
  // Changed by someone else since it was read: the next commit reads the folder again.
  if (it == gKept.end() || !SameStat(it->second.folder, *before)) return;
  const std::optional<struct stat> after = FolderStat(folder_);
  if (!after) {
    gKept.erase(it);
    return;
  }
  if (it->second.listing.use_count() > 1) it->second.listing = std::make_shared<FolderListing>(*it->second.listing);
  FolderListing& listing = *it->second.listing;
  for (const FileState& f : files_) {
    if (f.ops.empty() || IsDataRootName(f.name)) continue;
    // A file in a subfolder: applying made the subfolder.
    if (const std::size_t slash = f.name.find('/'); slash != std::string::npos) listing.Add(f.name.substr(0, slash), false);
    else if (f.removed) listing.Remove(f.name);
    else listing.Add(f.name, true);
  }
  listing.Add(std::string(kCommitJournalName), true);
  it->second.folder = *after;
}

std::size_t LeagueCommit::FileIndex(std::string_view file) {
  // A name keeps its index for the commit's life: the last one asked for (a team save's dozens
  // of writes to the player file) is answered without the map.
  if (lastFileIndex_ != kNoOp && file == lastFileName_) return lastFileIndex_;
  if (auto it = fileIndex_.find(file); it != fileIndex_.end()) {
    lastFileName_.assign(file);
    lastFileIndex_ = it->second;
    return it->second;
  }
  if (!ValidName(file)) throw FileError("\"" + std::string(file) + "\" is no file of the league folder.");
  std::string name(file);
  // A plain name is looked up ignoring letter case, as every league file is.
  struct stat st {};
  bool found = false;
  std::optional<std::uint64_t> baseLength;
  if (const FileState* state = BaseFile(name)) {
    // The base commit's file, as it will be once the base is made.
    name = state->name;
    baseLength = state->plannedLength;
  } else if (IsDataRootName(name)) {
    // The name as given first; the data root is read for another spelling only when it is missing.
    found = ::stat(PathTextOf(folder_, name).c_str(), &st) == 0;
    if (!found) {
      name = std::string(kDataRootPrefix) + ResolveInFolder(DataRoot(), name.substr(kDataRootPrefix.size())).filename().string();
      found = ::stat(PathTextOf(folder_, name).c_str(), &st) == 0;
    }
  } else if (std::optional<std::string> onDisk = NameOnDisk(name, st)) {
    name = std::move(*onDisk);
    found = true;
  }
  std::size_t index;
  if (auto it = fileIndex_.find(name); it != fileIndex_.end()) {
    index = it->second;
  } else {
    FileState state;
    state.name = name;
    if (baseLength) state.plannedLength = *baseLength;
    else if (found && S_ISREG(st.st_mode)) state.plannedLength = static_cast<std::uint64_t>(st.st_size);
    if (!baseLength) {
      state.statKnown = true;
      state.found = found;
      if (found) state.st = st;
    }
    index = files_.size();
    files_.push_back(std::move(state));
    fileIndex_.emplace(name, index);
  }
  fileIndex_.emplace(std::string(file), index);
  return index;
}

void LeagueCommit::AddOp(std::uint8_t kind, std::size_t file, std::uint64_t offset, const std::uint8_t* bytes,
                         std::size_t size) {
  if (done_ || sealed_) throw std::logic_error("This commit has been made already.");
  FileState& f = files_[file];
  const std::string& name = f.name;
  // kind | name length | name | offset | size | bytes, each field in one piece.
  const std::size_t start = journal_.size();
  std::uint8_t head[3] = {kind, static_cast<std::uint8_t>(name.size()), static_cast<std::uint8_t>(name.size() >> 8)};
  std::uint8_t place[16];
  for (int i = 0; i < 8; ++i) {
    place[i] = static_cast<std::uint8_t>(offset >> (8 * i));
    place[8 + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(size) >> (8 * i));
  }
  // The entry's head in one piece and its bytes in another, with room made for both at once (a
  // game's update adds hundreds of small entries).
  const std::size_t data = start + 3 + name.size() + 16;
  if (journal_.capacity() < data + size) {
    // Bytes that lie in the journal itself (an earlier entry's) are found again after it moves.
    const auto from = reinterpret_cast<std::uintptr_t>(bytes), first = reinterpret_cast<std::uintptr_t>(journal_.data());
    const bool inJournal = size > 0 && from >= first && from < first + journal_.size();
    journal_.reserve(std::max(journal_.capacity() * 2, data + size));
    if (inJournal) bytes = journal_.data() + (from - first);
  }
  if (std::uint8_t entry[64]; 3 + name.size() + 16 <= sizeof entry) {
    std::memcpy(entry, head, 3);
    std::memcpy(entry + 3, name.data(), name.size());
    std::memcpy(entry + 3 + name.size(), place, 16);
    journal_.insert(journal_.end(), entry, entry + (data - start));
  } else {
    journal_.insert(journal_.end(), head, head + 3);
    journal_.insert(journal_.end(), name.begin(), name.end());
    journal_.insert(journal_.end(), place, place + 16);
  }
  if (size > 0) journal_.insert(journal_.end(), bytes, bytes + size);
  // A file replaced or removed ends the same without its earlier writes (a season's day
  // replaces a file once for each of its games): they are superseded from now on.
  if (kind != kWrite) {
    supersededOps_ += f.liveOps;
    supersededBytes_ += f.liveBytes;
    f.liveOps = 0;
    f.liveBytes = 0;
  }
  ++f.liveOps;
  f.liveBytes += journal_.size() - start;
  ops_.push_back({kind, file, offset, data, size});
  IndexOp(ops_.size() - 1);
  std::uint64_t& length = f.plannedLength;
  if (kind == kWrite) length = std::max<std::uint64_t>(length, offset + size);
  else if (kind == kReplace) length = size;
  else if (kind == kRemove) length = 0;  // a staged file's length is set by AddStaged
  f.removed = kind == kRemove;
}

std::size_t LeagueCommit::EntryStart(const Op& op) const { return op.data - (1 + 2 + files_[op.file].name.size() + 8 + 8); }

void LeagueCommit::Write(std::string_view file, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
  AddOp(kWrite, FileIndex(file), offset, bytes, size);
}

void LeagueCommit::WriteSlot(std::string_view file, std::size_t recordLength, long long record,
                             const std::vector<std::uint8_t>& bytes) {
  if (record < 1) throw FileError("Bad record number " + std::to_string(record) + " for " + std::string(file));
  const std::size_t size = std::min(bytes.size(), recordLength);
  Write(file, static_cast<std::uint64_t>(record - 1) * recordLength, bytes.data(), size);
}

void LeagueCommit::WriteChanges(std::string_view file, std::uint64_t offset, const std::uint8_t* before,
                                std::size_t beforeSize, const std::vector<std::uint8_t>& now) {
  // Runs of changed bytes, joined across short unchanged gaps (a run costs 27 bytes of journal).
  constexpr std::size_t kJoinGap = 32;
  AddChangedRanges(FileIndex(file), offset, before, beforeSize, now.data(), now.size(), kJoinGap);
}

void LeagueCommit::AddChangedRanges(std::size_t index, std::uint64_t offset, const std::uint8_t* before,
                                    std::size_t beforeSize, const std::uint8_t* now, std::size_t n, std::size_t joinGap) {
  auto old = [&](std::size_t i) -> std::uint8_t { return i < beforeSize ? before[i] : 0; };
  std::size_t i = 0;
  bool wroteLast = false;
  // Records change in a few places: equal stretches are skipped a block at a time, a whole
  // unchanged record (most of a team's players after a game they sat out) in one compare.
  const std::size_t common = std::min(n, beforeSize);
  constexpr std::size_t kWide = 2048;
  constexpr std::size_t kWords = 256;  // compared a word at a time before the next wide compare
  // An unchanged stretch shorter than a wide one (a slot of a few hundred bytes) goes by in
  // compares of this many bytes, which the library makes faster than a loop of words.
  constexpr std::size_t kNarrow = 256;
  const auto word = [](const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
  };
  // The first byte from `at` on that differs, or n.
  const auto firstDifference = [&](std::size_t at) {
    while (at < n) {
      if (at + kWide <= common && std::memcmp(now + at, before + at, kWide) == 0) {
        at += kWide;
        continue;
      }
      if (at + kNarrow <= common && std::memcmp(now + at, before + at, kNarrow) == 0) {
        at += kNarrow;
        continue;
      }
      // Four words at a time, then the word that differs, then its byte.
      const std::size_t words = std::min(common, at + kWords);
      while (at + 32 <= words && ((word(now + at) ^ word(before + at)) | (word(now + at + 8) ^ word(before + at + 8)) |
                                  (word(now + at + 16) ^ word(before + at + 16)) |
                                  (word(now + at + 24) ^ word(before + at + 24))) == 0)
        at += 32;
      while (at + 8 <= words && word(now + at) == word(before + at)) at += 8;
      if (at + 8 <= words) {
        while (now[at] == before[at]) ++at;
        return at;
      }
      if (at == words && words < common) continue;  // more words that both sides have
      // Fewer than eight bytes that both sides have, or bytes past them.
      const std::size_t stop = std::min(n, at + 8);
      while (at < stop && now[at] == old(at)) ++at;
      if (at < stop) return at;
    }
    return n;
  };
  while (i < n) {
    i = firstDifference(i);
    if (i == n) break;
    std::size_t end = i + 1, same = 0;
    for (std::size_t j = i + 1; j < n && same < joinGap;) {
      // Four words at a time while the gap cannot close inside them (a slot's wide gap): the
      // last differing byte of the four ends the range so far.
      if constexpr (std::endian::native == std::endian::little) {
        if (j + 32 <= common && same + 24 < joinGap) {
          const std::uint64_t x[4] = {word(now + j) ^ word(before + j), word(now + j + 8) ^ word(before + j + 8),
                                      word(now + j + 16) ^ word(before + j + 16), word(now + j + 24) ^ word(before + j + 24)};
          if ((x[0] | x[1] | x[2] | x[3]) != 0) {
            const int w = x[3] != 0 ? 3 : x[2] != 0 ? 2 : x[1] != 0 ? 1 : 0;
            const int last = 8 * w + (63 - std::countl_zero(x[w])) / 8;
            end = j + static_cast<std::size_t>(last) + 1;
            same = static_cast<std::size_t>(31 - last);
          } else {
            same += 32;
          }
          j += 32;
          continue;
        }
      }
      // In an equal stretch, four words at a time (a record's changes lie in clusters).
      if (same >= 8 && j + 32 <= common &&
          ((word(now + j) ^ word(before + j)) | (word(now + j + 8) ^ word(before + j + 8)) |
           (word(now + j + 16) ^ word(before + j + 16)) | (word(now + j + 24) ^ word(before + j + 24))) == 0) {
        j += 32;
        same += 32;
        continue;
      }
      // Eight bytes at a time where both sides have them: a list whose entries all moved
      // changes nearly every byte.
      if (j + 8 <= common) {
        std::uint64_t a, b;
        std::memcpy(&a, now + j, 8);
        std::memcpy(&b, before + j, 8);
        if (a == b) {
          j += 8;
          same += 8;
          continue;
        }
        if constexpr (std::endian::native == std::endian::little) {
          // The last differing byte of the eight: byte k lies in bits 8k..8k+7.
          const int last = (63 - std::countl_zero(a ^ b)) / 8;
          end = j + static_cast<std::size_t>(last) + 1;
          same = static_cast<std::size_t>(7 - last);
          j += 8;
          continue;
        }
      }
      if (now[j] != old(j)) {
        end = j + 1;
        same = 0;
      } else {
        ++same;
      }
      ++j;
    }
    AddOp(kWrite, index, offset + i, now + i, end - i);
    wroteLast = end == n;
    i = end;
  }
  // The record's own bytes reach the file's end, as a whole write of the record would leave it.
  if (n > 0 && !wroteLast && offset + n > files_[index].plannedLength) AddOp(kWrite, index, offset + n - 1, &now[n - 1], 1);
}

void LeagueCommit::WriteSlotChanges(std::string_view file, std::size_t recordLength, long long record,
                                    const std::vector<std::uint8_t>& bytes) {
  WriteSlotChanges(file, recordLength, record, bytes.data(), bytes.size());
}

void LeagueCommit::WriteSlotChanges(std::string_view file, std::size_t recordLength, long long record,
                                    const std::uint8_t* bytes, std::size_t bytesSize) {
  if (record < 1) throw FileError("Bad record number " + std::to_string(record) + " for " + std::string(file));
  const std::size_t index = FileIndex(file);
  const std::size_t size = std::min(bytesSize, recordLength);
  const std::uint64_t offset = static_cast<std::uint64_t>(record - 1) * recordLength;
  // Unchanged stretches shorter than this are journalled with the changes around them: a range
  // costs its 27-byte head in the journal and a write when applied.
  constexpr std::size_t kSlotJoinGap = 256;
  // Where no write of this commit or its base falls in the slot, its bytes are compared where
  // the read of the disk holds them (the file's bytes past its end count as zeros).
  std::size_t held = 0, baseIndex = 0;
  const FileState* inBase = BaseOf(index, &baseIndex);
  const bool baseWrites = inBase && WritesFallIn(*inBase, base_->ops_, offset, size);
  const bool ownWrites = WritesFallIn(files_[index], ops_, offset, size);
  if (const std::uint8_t* disk = nullptr; !baseWrites && !ownWrites && DiskRange(index, inBase, baseIndex, offset, size, disk, held)) {
    AddChangedRanges(index, offset, disk, held, bytes, size, kSlotJoinGap);
    // The slot as the file holds it (no write of the base's falls in it) fills gaps when applied,
    // an unchanged one too (the gap between its neighbours' writes).
    if (held > 0) files_[index].known.push_back({offset, disk, held});
    return;
  }
  if (!ownWrites && size > 0) {
    // The base's writes laid over the disk: the file as applying finds it, once the base is
    // made. Kept (when the slot changed) to fill the gaps between the writes when applied.
    auto planned = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    LayPlannedRange(index, inBase, baseIndex, offset, size, planned.get(), baseWrites, ownWrites);
    const std::size_t ops = ops_.size();
    AddChangedRanges(index, offset, planned.get(), size, bytes, size, kSlotJoinGap);
    if (ops_.size() != ops) {
      files_[index].known.push_back({offset, planned.get(), size});
      knownCopies_.push_back(std::move(planned));
    }
    return;
  }
  // Grown only: a resize up fills the new bytes for nothing.
  if (slotBefore_.size() < size) slotBefore_.resize(size);
  LayPlannedRange(index, inBase, baseIndex, offset, size, slotBefore_.data(), baseWrites, ownWrites);
  AddChangedRanges(index, offset, slotBefore_.data(), size, bytes, size, kSlotJoinGap);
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

void LeagueCommit::Append(std::string_view file, const std::uint8_t* bytes, std::size_t size) {
  const std::size_t index = FileIndex(file);
  AddOp(kWrite, index, files_[index].plannedLength, bytes, size);
}

bool LeagueCommit::Stageable(std::size_t file, std::uint64_t size) const {
  const std::string& name = files_[file].name;
  if (size < kStageFromBytes || IsDataRootName(name) || name.find('/') != std::string::npos) return false;
  // A name too long for a staged name beside it goes through the journal instead.
  const std::string stagedName = StagedNameFor(name);
  return ValidRelativeName(stagedName) && stagedName.size() <= 255;
}

namespace {

// A staged file's journal entry: its length, its checksum and the staged name.
std::vector<std::uint8_t> StagedEntry(std::string_view stagedName, std::uint64_t size, std::uint64_t checksum) {
  std::vector<std::uint8_t> entry;
  entry.reserve(kStagedHead + stagedName.size());
  PutU64(entry, size);
  PutU64(entry, checksum);
  entry.insert(entry.end(), stagedName.begin(), stagedName.end());
  return entry;
}

}  // namespace

bool LeagueCommit::AddStaged(std::size_t file, std::string& bytes, const std::uint64_t* checksum) {
  if (!Stageable(file, bytes.size())) return false;
  const std::vector<std::uint8_t> entry = StagedEntry(StagedNameFor(files_[file].name), bytes.size(), checksum ? *checksum : 0);
  AddOp(kStaged, file, 0, entry.data(), entry.size());
  if (!checksum) unsummed_.push_back(ops_.size() - 1);
  ops_.back().staged = staged_.size();
  files_[file].plannedLength = bytes.size();
  staged_.push_back(std::move(bytes));
  return true;
}

void LeagueCommit::ReplaceFiles(std::initializer_list<std::string_view> files, std::string_view bytes) {
  std::vector<std::size_t> indexes;
  for (std::string_view file : files) indexes.push_back(FileIndex(file));
  const bool staged = std::all_of(indexes.begin(), indexes.end(), [&](std::size_t i) { return Stageable(i, bytes.size()); });
  if (!staged || indexes.empty()) {
    for (std::string_view file : files) ReplaceFile(file, bytes);
    return;
  }
  // One copy of the bytes, staged under each name (and checksummed once when made).
  const std::size_t held = staged_.size();
  staged_.emplace_back(bytes);
  for (const std::size_t index : indexes) {
    const std::vector<std::uint8_t> entry = StagedEntry(StagedNameFor(files_[index].name), bytes.size(), 0);
    AddOp(kStaged, index, 0, entry.data(), entry.size());
    unsummed_.push_back(ops_.size() - 1);
    ops_.back().staged = held;
    files_[index].plannedLength = bytes.size();
  }
}

void LeagueCommit::ReplaceFile(std::string_view file, std::string_view bytes) {
  const std::size_t index = FileIndex(file);
  if (bytes.size() >= kStageFromBytes) {
    std::string copy(bytes);
    if (AddStaged(index, copy)) return;
  }
  AddOp(kReplace, index, 0, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void LeagueCommit::ReplaceFile(std::string_view file, std::string&& bytes) {
  const std::size_t index = FileIndex(file);
  if (AddStaged(index, bytes)) return;
  AddOp(kReplace, index, 0, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

LeagueCommit::WholeFile LeagueCommit::ChecksummedFile(std::string bytes) {
  WholeFile whole;
  whole.checksum = StagedChecksum(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  whole.bytes = std::move(bytes);
  return whole;
}

void LeagueCommit::TemporaryFile::Remove() {
  if (path_.empty()) return;
  ::unlink(path_.c_str());
  path_.clear();
}

bool LeagueCommit::WriteAhead(WholeFile& whole, const fs::path& temporary, bool sync) {
  if (whole.written) return true;
  Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!fd.open()) return false;
  TemporaryFile file(temporary.string());
  if (!WriteAllAt(fd.get(), reinterpret_cast<const std::uint8_t*>(whole.bytes.data()), whole.bytes.size(), 0) ||
      (sync && ::fsync(fd.get()) != 0) || fd.Close() != 0)
    return false;  // the file goes with `file`
  whole.writtenSize = whole.bytes.size();
  whole.written = std::move(file);
  whole.bytes = std::string();
  return true;
}

void LeagueCommit::ReplaceFile(std::string_view file, WholeFile&& whole) {
  const std::size_t index = FileIndex(file);
  if (whole.written) {
    if (Stageable(index, whole.writtenSize)) {
      const std::vector<std::uint8_t> entry =
          StagedEntry(StagedNameFor(files_[index].name), whole.writtenSize, whole.checksum);
      AddOp(kStaged, index, 0, entry.data(), entry.size());
      ops_.back().staged = staged_.size();
      files_[index].plannedLength = whole.writtenSize;
      written_.emplace(staged_.size(), std::move(whole.written));
      staged_.emplace_back();
      return;
    }
    // Not to be staged after all: its bytes go the usual way.
    whole.bytes = ReadWholeFile(whole.written.path());
    whole.written.Remove();
  }
  if (AddStaged(index, whole.bytes, &whole.checksum)) return;
  AddOp(kReplace, index, 0, reinterpret_cast<const std::uint8_t*>(whole.bytes.data()), whole.bytes.size());
}

const std::string& LeagueCommit::StagedBytes(const Op& op) const {
  const auto it = written_.find(op.staged);
  if (it == written_.end()) return staged_[op.staged];
  std::string& read = writtenRead_[op.staged];
  if (read.empty()) {
    // Where the file is by now: its temporary name, its staged name, or its own once applied.
    const std::string& name = files_[op.file].name;
    for (const fs::path& path : {fs::path(it->second.path()), folder_ / StagedNameFor(name), PathOf(folder_, name)}) {
      if (path.empty()) continue;
      std::error_code ec;
      if (!fs::exists(path, ec)) continue;
      read = ReadWholeFile(path);
      break;
    }
  }
  return read;
}

void LeagueCommit::RemoveStagedFiles() {
  std::error_code ec;
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (ops_[i].staged != kNotStaged && !Superseded(i)) fs::remove(folder_ / StagedNameFor(files_[ops_[i].file].name), ec);
}

void LeagueCommit::RemoveFile(std::string_view file) { AddOp(kRemove, FileIndex(file), 0, nullptr, 0); }

std::uint64_t LeagueCommit::PlannedLength(std::string_view file) { return files_[FileIndex(file)].plannedLength; }

const struct stat* LeagueCommit::DiskStat(std::string_view file) {
  const FileState& f = files_[FileIndex(file)];
  return f.statKnown && f.found ? &f.st : nullptr;
}

const struct stat* LeagueCommit::AppliedStat(std::string_view file) const {
  const auto it = fileIndex_.find(file);
  if (it == fileIndex_.end() || it->second >= appliedStats_.size() || !appliedStats_[it->second]) return nullptr;
  return &*appliedStats_[it->second];
}

void LeagueCommit::KnownBefore(std::string_view file, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
  if (done_ || sealed_) throw std::logic_error("This commit has been made already.");
  if (size == 0) return;
  const std::size_t index = FileIndex(file);
  auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  std::memcpy(copy.get(), bytes, size);
  files_[index].known.push_back({offset, copy.get(), size});
  files_[index].knownByStat = true;
  knownCopies_.push_back(std::move(copy));
}

bool LeagueCommit::SettlesWhole(std::size_t index) const { return files_[index].lastWhole != kNoOp; }

constexpr std::uint64_t kPageBytes = PageIndex::kPageBytes;

void LeagueCommit::IndexOp(std::size_t i) {
  const Op& op = ops_[i];
  FileState& f = files_[op.file];
  f.ops.push_back(i);
  if (op.kind != kWrite) {
    f.lastWhole = i;
    f.lastWholeAt = f.ops.size() - 1;
    return;
  }
  if (op.size == 0) return;
  f.pages.Add(op.offset, op.size, i);
}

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
  if (!f.fdTried) {
    f.fdTried = true;
    const std::string path = PathTextOf(folder_, f.name);
    // A file found by name this commit that an earlier commit opened: its kept descriptor.
    const bool foundRegular = f.statKnown && f.found && S_ISREG(f.st.st_mode);
    if (foundRegular) {
      const std::lock_guard lock(gKeptFdMutex);
      if (auto it = gKeptFds.find(path); it != gKeptFds.end()) {
        if (it->second.device == f.st.st_dev && it->second.inode == f.st.st_ino) {
          f.fd.Share(it->second.fd, it->second.holder);
          f.fdWritable = true;
          f.fdIsStatFile = true;
          return f.fd.get();
        }
        gKeptFds.erase(it);
      }
    }
    // Opened for writing too when it may be, so applying the commit writes through it.
    int fd = -1;
    // A file the commit found missing or no regular file when it first named it is not opened.
    if (!f.statKnown || (f.found && S_ISREG(f.st.st_mode))) {
      fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
      f.fdWritable = fd >= 0;
      if (fd < 0 && errno != ENOENT) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
      const std::lock_guard lock(gKeptFdMutex);
      if (gKeptFds.size() >= kMaxKeptDescriptors) gKeptFds.clear();
      gKeptFds[path] = {f.st.st_dev, f.st.st_ino, fd, f.fd.Holder()};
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
    std::memset(out, 0, size);
    if (op.kind == kReplace) {
      lay(0, journal_.data() + op.data, op.size);
    } else if (op.kind == kStaged) {
      const std::string& whole = StagedBytes(op);
      lay(0, reinterpret_cast<const std::uint8_t*>(whole.data()), whole.size());
    }
    first = f.lastWhole + 1;
  }
  if (size == 0 || f.pages.Empty()) return;
  // The writes on the range's pages, in the order they were made.
  std::vector<std::size_t> picked;
  const std::uint64_t lastPage = (end - 1) / kPageBytes;
  for (std::uint64_t p = offset / kPageBytes; p <= lastPage; ++p)
    for (std::uint32_t at = f.pages.First(p); at != PageIndex::kEnd; at = f.pages.Next(at))
      if (const std::size_t i = f.pages.Write(at); i >= first) picked.push_back(i);
  if (offset / kPageBytes != lastPage) {
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  }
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
  for (const DiskSpan& span : spans)
    if (span.offset <= offset && offset + size <= span.offset + span.asked) return &span;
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
    std::memset(out + held, 0, size - held);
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
      std::memcpy(out, span->bytes.get() + from, filled);
    }
  }
  std::memset(out + filled, 0, size - filled);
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

void LeagueCommit::Commit() { Commit({}, {}); }

void LeagueCommit::Commit(const std::function<bool(std::string_view)>& applyFirst,
                          const std::function<void()>& firstApplied) {
  if (done_) throw std::logic_error("This commit has been made already.");
  done_ = true;
  Seal();
  if (ops_.empty()) return;
  const fs::path journal = folder_ / kCommitJournalName;
  std::error_code ec;
  // An earlier commit that could not be applied goes first, so its writes are not lost. A
  // commit that read the folder while it was built (not over a base) knows whether one is there.
  // The journal this program finished last in the folder is written over when the folder still
  // holds it as it was left; any other is finished (or dropped) first.
  Fd journalFd;
  bool entryFlushed = false;  // the journal's name is on the disk already
  if (const KeptJournal kept = TakeKeptJournal(folder_.string()); kept.fd >= 0) {
    journalFd.reset(kept.fd);
    struct stat st {};
    if (::stat(journal.c_str(), &st) == 0 && SameStat(st, kept.st)) entryFlushed = kept.entryFlushed;
    else journalFd.reset(-1);
  }
  const bool journalKnownAbsent = folderListedAlone_ && !listing_->Holds(std::string(kCommitJournalName));
  if (!journalFd.open() && !journalKnownAbsent) FinishLeagueCommit(folder_, CommitOptions{.sync = options_.sync});
  // The folder as this commit finds it, to bring the kept reading of it up to date afterwards:
  // as it was listed, when this commit listed it alone.
  std::optional<struct stat> folderBefore = listingStat_;
  if (!folderListedAlone_) {
    {
      const std::lock_guard lock(gKeptMutex);
      if (gKept.contains(folder_.string())) folderBefore.emplace();
    }
    if (folderBefore) folderBefore = FolderStat(folder_);
  }
  // Read-only by the stat taken when the commit first named the file.
  for (const auto& f : files_)
    if (f.statKnown ? f.found && S_ISREG(f.st.st_mode) && (f.st.st_mode & S_IWUSR) == 0
                    : IsReadOnlyFile(PathOf(folder_, f.name)))
      throw FileError(PathOf(folder_, f.name).string() + " is read-only, so nothing was saved.");

  // The checksums left to this thread, each staged copy's once (a file and its backup share
  // one); a commit built on this one never reads a staged entry's bytes.
  {
    std::map<std::size_t, std::uint64_t> sums;
    for (const std::size_t i : unsummed_) {
      if (Superseded(i)) continue;
      const Op& op = ops_[i];
      auto [at, fresh] = sums.try_emplace(op.staged, 0);
      if (fresh) {
        const std::string& bytes = staged_[op.staged];
        at->second = StagedChecksum(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      }
      for (std::size_t b = 0; b < 8; ++b) journal_[op.data + 8 + b] = static_cast<std::uint8_t>(at->second >> (8 * b));
    }
  }

  // The journal: its header and the entries of the writes that are not superseded, taken where
  // they lie in journal_ (runs of entries one after another as one piece), then the mark.
  std::vector<iovec> pieces;
  std::uint8_t mark[kMarkBytes];
  {
    std::size_t from = 0, to = kHeaderBytes;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
      if (Superseded(i)) continue;
      const std::size_t start = EntryStart(ops_[i]);
      if (start != to) {
        pieces.push_back({journal_.data() + from, to - from});
        from = start;
      }
      to = ops_[i].data + static_cast<std::size_t>(ops_[i].size);
    }
    pieces.push_back({journal_.data() + from, to - from});
    if (JournalBytes(pieces) + kMarkBytes != GetU64(journal_.data() + kMagicBytes))
      throw std::logic_error("The journal's length is wrong.");
  }
  // The mark: the entries' count, the bytes before it and their checksum. Taken while other
  // threads write the staged files, when there are several.
  const auto makeMark = [&] {
    LaneChecksum sum;
    for (const iovec& piece : pieces) sum.Add(static_cast<const std::uint8_t*>(piece.iov_base), piece.iov_len);
    std::memcpy(mark, kMark, kMagicBytes);
    const std::uint64_t fields[3] = {ops_.size() - supersededOps_, JournalBytes(pieces), sum.Sum()};
    for (std::size_t f = 0; f < 3; ++f)
      for (std::size_t b = 0; b < 8; ++b) mark[kMagicBytes + 8 * f + b] = static_cast<std::uint8_t>(fields[f] >> (8 * b));
  };
  FaultCounter fault(options_.stopAfterWrites);
  // The staged files first, each written once and flushed: the mark may only follow them. They
  // are independent until the mark, so several are written at once (one at a time under the
  // fault injection, which counts the writes in order).
  std::vector<const Op*> staged;
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (ops_[i].staged != kNotStaged && !Superseded(i)) staged.push_back(&ops_[i]);
  std::vector<int> errors(staged.size(), 0);
  const auto writeStaged = [&](std::size_t i, bool cut) {
    const fs::path path = folder_ / StagedNameFor(files_[staged[i]->file].name);
    if (const auto ahead = written_.find(staged[i]->staged); ahead != written_.end()) {
      // Written (and flushed, when it had to be) ahead: moved to its staged name.
      if (cut) throw CommitInterrupted();
      if (::rename(ahead->second.path().c_str(), path.c_str()) == 0) {
        ahead->second.Release();
        errors[i] = 0;
      } else {
        errors[i] = errno;
      }
      return;
    }
    const std::string& bytes = staged_[staged[i]->staged];
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    int error = fd.open() ? 0 : errno;
    if (!error && !WriteAllAt(fd.get(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                              cut ? bytes.size() / 2 : bytes.size(), 0))
      error = errno;
    if (cut) throw CommitInterrupted();
    if (!error && options_.sync && ::fsync(fd.get()) != 0) error = errno;
    if (int e = fd.Close(); e && !error) error = e;
    errors[i] = error;
  };
  const std::size_t threads =
      options_.stopAfterWrites >= 0 ? 1 : std::min<std::size_t>(staged.size(), kStagingThreads);
  if (threads > 1) {
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t)
      pool.emplace_back([&, t] {
        for (std::size_t i = t; i < staged.size(); i += threads) writeStaged(i, false);
      });
    makeMark();
    for (std::size_t i = 0; i < staged.size(); i += threads) writeStaged(i, false);
    for (std::thread& t : pool) t.join();
  } else {
    makeMark();
    for (std::size_t i = 0; i < staged.size(); ++i) {
      writeStaged(i, fault.CutNext());
      if (errors[i] != 0) break;
      fault.Done();
    }
  }
  for (std::size_t i = 0; i < staged.size(); ++i) {
    if (errors[i] == 0) continue;
    RemoveStagedFiles();
    throw FileError("Cannot write " + (folder_ / StagedNameFor(files_[staged[i]->file].name)).string() + ": " +
                    Reason(errors[i]) + ". Nothing was saved.");
  }
  if (threads > 1) fault.Done(staged.size());
  pieces.push_back({mark, kMarkBytes});
  {
    // Written over the finished journal in place (see kHeader), or a new file.
    if (!journalFd.open()) {
      journalFd.reset(::open(journal.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
      entryFlushed = false;
    }
    if (!journalFd.open()) {
      const int error = errno;
      RemoveStagedFiles();
      throw FileError("Cannot write the save journal " + journal.string() + ": " + Reason(error) + ". Nothing was saved.");
    }
    const auto syncFolder = [&] {
      try {
        SyncFolder(folder_);
        return true;
      } catch (const FileError&) {
        return false;
      }
    };
    // The staged files' names reach the disk before a mark that names them can: the folder is
    // flushed after a journal whose name is new (that flush makes the mark reachable), and
    // before one whose name is on the disk already (its mark counts once its bytes are).
    bool ok = true;
    int error = 0;
    if (options_.sync && entryFlushed && !staged.empty() && !syncFolder()) {
      ok = false;
      error = EIO;
    }
    if (ok) {
      const std::uint64_t size = JournalBytes(pieces);
      const bool cut = fault.CutNext();
      ok = WritePiecesAt(journalFd.get(), pieces, cut ? size / 2 : size);
      if (cut) throw CommitInterrupted();
      error = ok ? 0 : errno;
    }
    if (ok && options_.sync && ::fsync(journalFd.get()) != 0) {
      ok = false;
      error = errno;
    }
    if (ok && options_.sync && !entryFlushed && !syncFolder()) {
      ok = false;
      error = EIO;
    }
    if (!ok) {
      journalFd.Close();
      fs::remove(journal, ec);
      RemoveStagedFiles();
      throw FileError("Cannot write the save journal " + journal.string() + ": " + Reason(error) + ". Nothing was saved.");
    }
    if (options_.sync) entryFlushed = true;
    fault.Done();
    marked_ = true;
  }

  // Files written in place get their kept descriptors, or ones kept from now on (a file with a
  // whole write is not written in place: its writes before it are superseded).
  for (const Op& op : ops_)
    if (op.kind == kWrite && files_[op.file].lastWhole == kNoOp &&
        files_[op.file].ops.front() == static_cast<std::size_t>(&op - ops_.data()))
      ReadDescriptor(op.file);
  // What the commit knows of the files it writes in place, for the gaps between their writes.
  std::vector<KnownBytes> known(files_.size());
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const FileState& f = files_[i];
    if (f.lastWhole != kNoOp || !f.fdWritable) continue;
    // Bytes known by the stat (KnownBefore) stand for the file only when the descriptor is of
    // the file that stat found.
    if (f.knownByStat && !f.fdIsStatFile) continue;
    for (const FileState::Known& k : f.known) known[i].Add(k.offset, k.bytes, k.size);
    known[i].Settle();
  }
  std::vector<ApplyOp> ops;
  ops.reserve(ops_.size() - supersededOps_);
  for (std::size_t i = 0; i < ops_.size(); ++i) {
    if (Superseded(i)) continue;
    const Op& op = ops_[i];
    const FileState& f = files_[op.file];
    ops.push_back({op.kind, f.name, op.file, op.offset, journal_.data() + op.data, op.size,
                   f.fdWritable ? f.fd.get() : -1, !f.statKnown || f.found,
                   known[op.file].Empty() ? nullptr : &known[op.file]});
  }
  try {
    appliedStats_.assign(files_.size(), std::nullopt);
    Apply(folder_, ops, options_.sync, fault, false, nullptr, &applyFirst, &firstApplied, &appliedStats_);
    for (FileState& f : files_) {
      f.spans = std::vector<DiskSpan>();
      f.known = std::vector<FileState::Known>();
    }
    knownCopies_.clear();
    // The journal is finished by one byte, kept for the next commit to write over.
    if (fault.CutNext()) throw CommitInterrupted();
    if (!WriteAllAt(journalFd.get(), reinterpret_cast<const std::uint8_t*>(kHeaderFinished) + kFinishedAt, 1,
                    kFinishedAt))
      // A journal left whole would be applied again at the next open, over later changes.
      throw FileError("Cannot finish the save journal " + journal.string() + ": " + Reason(errno));
    fault.Done();
    if (struct stat st {}; ::fstat(journalFd.get(), &st) == 0) KeepJournal(folder_.string(), {journalFd.release(), st, entryFlushed});
    UpdateKeptListing(folderBefore);
  } catch (const FileError& e) {
    throw FileError(std::string(e.what()) + ". The rest of this save is made when the league is next opened.");
  }
}

CommitRecoveryResult FinishLeagueCommit(const fs::path& folder, const CommitOptions& options) {
  const fs::path journal = folder / kCommitJournalName;
  {
    // A finished journal (kept for the next commit to write over) has nothing to do.
    Fd fd;
    struct stat st {};
    if (ReadJournalHead(journal, fd, st) != JournalHead::Other) return {};
  }
  std::string text;
  try {
    text = ReadWholeFile(journal, kMaxJournalBytes + 1);
  } catch (const FileError& e) {
    throw FileError(std::string("The unfinished save in ") + folder.string() + " cannot be read: " + e.what());
  }
  std::vector<ApplyOp> ops;
  FaultCounter fault(options.stopAfterWrites);
  if (text.size() > kMaxJournalBytes || !ParseJournal(text, ops)) {
    RemoveJournal(journal, fault);
    return {CommitRecovery::Dropped,
            "A save that was cut short in " + folder.string() + " was left out; its files are as they were before it."};
  }
  std::vector<std::string> skipped;
  Apply(folder, ops, options.sync, fault, true, &skipped);
  RemoveJournal(journal, fault);
  std::string message = "A save that was under way in " + folder.string() + " when the program stopped has been completed.";
  for (const std::string& name : skipped) message += " " + name + " could not be finished and was left as it was.";
  return {CommitRecovery::Finished, message};
}

bool CommitJournalPending(const fs::path& folder) {
  Fd fd;
  struct stat st {};
  return ReadJournalHead(folder / kCommitJournalName, fd, st) == JournalHead::Other;
}

bool HoldsLeagueData(const fs::path& file) {
  const std::string name = file.filename().string();
  if (name.ends_with(kTemporarySuffix)) return false;
  return name != kCommitJournalName || CommitJournalPending(file.parent_path());
}

std::string PrepareLeagueFolder(const fs::path& folder, const CommitOptions& options) {
  CommitRecoveryResult recovery = FinishLeagueCommit(folder, options);
  RemoveStaleTemporaryFiles(folder);
  return recovery.message;
}

}  // namespace zo
