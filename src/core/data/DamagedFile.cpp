#include "data/DamagedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "data/CommitFiles.h"
#include "data/FileLimits.h"
#include "data/Paths.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCopyBlock = 1 << 20;

using commit_parts::Fd;
using commit_parts::Reason;

bool AllZero(const std::vector<char>& block, std::size_t n) {
  return std::all_of(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n), [](char c) { return c == 0; });
}

// Copies the first `limit` bytes of `in` into `out`, leaving the input's holes and every block
// of zeros a hole of the copy. Returns 0 or the errno of the failure.
int CopyBounded(int in, int out, std::uint64_t limit) {
  std::vector<char> block(kCopyBlock);
  std::uint64_t at = 0;
  while (at < limit) {
    // A hole of the input is passed over at once: a swollen file is mostly one.
    const off_t data = ::lseek(in, static_cast<off_t>(at), SEEK_DATA);
    if (data < 0) {
      if (errno == ENXIO) {  // nothing but a hole to the end: zeros the copy holds as one too
        at = limit;
        break;
      }
      if (errno != EINVAL) return errno;
    } else {
      at = std::min<std::uint64_t>(static_cast<std::uint64_t>(data), limit);
      if (at >= limit) break;
    }
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kCopyBlock, limit - at));
    const ssize_t got = ::pread(in, block.data(), want, static_cast<off_t>(at));
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    const auto n = static_cast<std::size_t>(got);
    if (!AllZero(block, n)) {
      std::size_t done = 0;
      while (done < n) {
        const ssize_t put = ::pwrite(out, block.data() + done, n - done, static_cast<off_t>(at + done));
        if (put < 0) {
          if (errno == EINTR) continue;
          return errno;
        }
        done += static_cast<std::size_t>(put);
      }
    }
    at += n;
  }
  // The copy's length is the input's (within the bound), its trailing zeros a hole.
  return ::ftruncate(out, static_cast<off_t>(at)) == 0 ? 0 : errno;
}

// Whether `kept` holds the first `limit` bytes of `in` and no more: the copy an earlier check
// made of the file as it stands now.
bool HoldsSameBytes(int in, const fs::path& kept, std::uint64_t limit) {
  Fd copy(::open(kept.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (copy.get() < 0 || ::fstat(copy.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) != limit)
    return false;
  std::vector<char> a(kCopyBlock), b(kCopyBlock);
  for (std::uint64_t at = 0; at < limit;) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kCopyBlock, limit - at));
    const ssize_t got = ::pread(in, a.data(), want, static_cast<off_t>(at));
    const ssize_t had = ::pread(copy.get(), b.data(), want, static_cast<off_t>(at));
    if (got <= 0 || got != had || std::memcmp(a.data(), b.data(), static_cast<std::size_t>(got)) != 0) return false;
    at += static_cast<std::uint64_t>(got);
  }
  return true;
}

// The names a damaged file's copies take, the first free one for each new damage:
// "ZOTEAMS.damaged", then "ZOTEAMS.damaged-2" to "ZOTEAMS.damaged-9".
constexpr int kKeptCopies = 9;

fs::path KeptName(const fs::path& file, int n) {
  fs::path kept = file;
  kept += std::string(kDamagedSuffix) + (n == 1 ? "" : "-" + std::to_string(n));
  return kept;
}

}  // namespace

std::string KeepDamagedFile(const fs::path& file) {
  Fd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return "the file as it was could not be kept (" + Reason(errno) + ")";
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) return "the file as it was could not be kept (" + Reason(errno) + ")";
  const std::uint64_t most = MostBytesOfFile(file.filename().string());
  const std::uint64_t length = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
  const std::uint64_t limit = std::min(length, most);
  const auto keptAs = [&](const fs::path& kept) {
    const std::string name = kept.filename().string();
    if (limit < length)
      return "the first " + std::to_string(limit) + " bytes of it, all a file of its kind holds, are kept as " + name;
    return "the file as it was is kept as " + name;
  };

  // An earlier damage's copy is kept as it is; this damage takes the next free name, unless a
  // copy already holds the file as it stands (the same damage found again).
  fs::path kept;
  for (int n = 1; n <= kKeptCopies && kept.empty(); ++n) {
    const fs::path name = KeptName(file, n);
    std::error_code ec;
    const fs::file_type already = fs::symlink_status(name, ec).type();
    // A name that cannot be looked at keeps none.
    if (already == fs::file_type::none) return "the file as it was could not be kept (" + ec.message() + ")";
    if (already == fs::file_type::not_found) kept = name;
    else if (already == fs::file_type::regular && HoldsSameBytes(in.get(), name, limit)) return keptAs(name);
  }
  if (kept.empty())
    return "the file as it was is not kept: " + KeptName(file, 1).filename().string() + " to " +
           KeptName(file, kKeptCopies).filename().string() +
           " hold the copies of earlier damage, and a copy is made once one of them is removed";

  const fs::path tmp = TemporaryPathFor(kept);
  std::error_code ec;
  fs::remove(tmp, ec);
  int failure = 0;
  {
    Fd out(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.get() < 0) return "the file as it was could not be kept (" + Reason(errno) + ")";
    failure = CopyBounded(in.get(), out.get(), limit);
    if (failure == 0 && SyncToDisk() && ::fsync(out.get()) != 0) failure = errno;
  }
  // Put in place only where nothing has taken the name meanwhile: a link does not replace.
  if (failure == 0 && ::link(tmp.c_str(), kept.c_str()) != 0) failure = errno;
  fs::remove(tmp, ec);
  if (failure != 0) return "the file as it was could not be kept (" + Reason(failure) + ")";
  return keptAs(kept);
}

RecordFileShape RecordFileShapeOf(const fs::path& file, std::size_t recordLength, std::size_t ownLength) {
  RecordFileShape shape;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return shape;
  const std::uintmax_t bytes = fs::file_size(file, ec);
  if (ec) return shape;
  shape.exists = true;
  shape.bytes = bytes;
  shape.records = static_cast<long long>((bytes + recordLength - 1) / recordLength);
  const std::uint64_t tail = bytes % recordLength;
  shape.partWay = tail != 0 && tail != ownLength;
  return shape;
}

}  // namespace zo
