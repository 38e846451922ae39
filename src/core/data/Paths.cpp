/*
 * Finds the folders the program keeps its data in, turns names into paths inside them, and reads
 * and writes whole files there. The usual save fills a temporary file beside the target, flushes
 * it, renames it over the target and then flushes the folder, so a reader meets either the old
 * contents or the new. Two other writers work on the file itself: one leaves flushing to a later
 * call for the whole file system, the other overwrites an existing plain file. SyncToDisk is asked
 * before these flushes, and failed saves and reads are thrown as FileError.
 */
#include "data/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "data/FileLimits.h"
#include "data/RecordFile.h"

namespace zo {

// Takes the first of these variables that is set and not empty, and falls back to the system's
// temporary folder. ZO_DATA_DIR is used as it stands, while the other bases get the two subfolders
// appended. Nothing is created here.
fs::path DataRoot() {
  if (const char* env = std::getenv("ZO_DATA_DIR"); env && *env) return fs::path(env);
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    base = fs::temp_directory_path();
  }
  return base / "tzsports-data" / "basketball";
}

// The environment wins over the path built in at compile time. Without either, the relative path
// depends on the working directory.
fs::path ResourceFolder() {
  if (const char* env = std::getenv("ZO_RESOURCE_DIR"); env && *env) return fs::path(env);
#ifdef ZO_RESOURCE_DIR
  return fs::path(ZO_RESOURCE_DIR);
#else
  return fs::path("resources");
#endif
}

// Copies only the regular files that `dest` lacks, so calling it again never overwrites a file
// already there. Subfolders are not entered, and a file that fails to copy is skipped without
// stopping the rest.
void SeedFromResources(const fs::path& dest) {
  std::error_code ec;
  fs::create_directories(dest, ec);
  fs::path src = ResourceFolder() / "program";
  if (!fs::is_directory(src, ec)) return;
  for (const auto& entry : fs::directory_iterator(src, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    fs::path target = dest / entry.path().filename();
    if (fs::exists(target, ec)) continue;
    // The file appears under its own name only once it is whole.
    fs::path tmp = TemporaryPathFor(target);
    // Carries the outcome of copy, flush and rename, each step running only if the one before
    // succeeded; `ec` is reused by the other calls and could not tell this.
    std::error_code copyError;
    fs::copy_file(entry.path(), tmp, fs::copy_options::overwrite_existing, copyError);
    if (!copyError && SyncToDisk()) {
      try {
        SyncFile(tmp);
      } catch (const FileError&) {
        copyError = std::make_error_code(std::errc::io_error);
      }
    }
    if (!copyError) fs::rename(tmp, target, copyError);
    if (copyError) fs::remove(tmp, ec);
  }
  if (SyncToDisk()) {
    try {
      SyncFolder(dest);
    } catch (const FileError&) {
      // A copy the disk has not kept is made again at the next start.
    }
  }
}

// Seeding happens only when the folder itself is missing; a single file missing from an existing
// folder is not put back here.
fs::path ProgramFolder() {
  fs::path p = DataRoot() / "program";
  std::error_code ec;
  if (!fs::is_directory(p, ec)) SeedFromResources(p);
  return p;
}

// An exact match wins; otherwise the first entry that differs only in ASCII letter case is taken,
// so "TEAMS.DAT" finds "teams.dat". With no match the exact path comes back, which lets a caller
// create the file under that name.
fs::path ResolveInFolder(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / fs::path(std::string(name));
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string fn = entry.path().filename().string();
    // Equal lengths are also what keeps name[i] in range in the loop below.
    if (fn.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < fn.size() && same; ++i) {
      char a = fn[i], b = name[i];
      if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
      if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
      same = a == b;
    }
    if (same) return entry.path();
  }
  return exact;
}

// Reduces a name to its last component, with either kind of slash as separator on any platform:
// "C:\old\a.dat " becomes "a.dat". An empty result means no usable name was left.
std::string PlainFileName(std::string_view name) {
  std::size_t cut = name.find_last_of("/\\");
  std::string_view base = cut == std::string_view::npos ? name : name.substr(cut + 1);
  // A drive prefix ("C:") is not part of a plain name either.
  if (std::size_t colon = base.find_last_of(':'); colon != std::string_view::npos) base = base.substr(colon + 1);
  std::string out;
  // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 letters, would
  // otherwise compare as negative and be dropped.
  for (char c : base)
    if (static_cast<unsigned char>(c) >= 32) out.push_back(c);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  std::size_t b = 0;
  while (b < out.size() && out[b] == ' ') ++b;
  out.erase(0, b);
  // Tested after the trimming, so " .. " is turned away as well.
  if (out.empty() || out == "." || out == "..") return {};
  return out;
}

// Gives the length in bytes of the control character at `i`, or 0 when there is none, so a caller
// can step over it. The two-byte case is U+0080 to U+009F in UTF-8: C2 85 gives 2, C2 A0 gives 0.
// `i` must lie inside the text.
std::size_t ControlCharacterAt(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x20 || c == 0x7F) return 1;
  if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
      static_cast<unsigned char>(text[i + 1]) <= 0x9F)
    return 2;
  return 0;
}

// An empty path means the name was refused, so callers must test for it before opening anything.
fs::path SafePathInFolder(const fs::path& folder, std::string_view name) {
  std::string plain = PlainFileName(name);
  if (plain.empty()) return {};
  return ResolveInFolder(folder, plain);
}

// Only the exact value "1" turns flushing off; the variable is read afresh on each call.
bool SyncToDisk() {
  const char* off = std::getenv("ZO_NO_FSYNC");
  return !(off && std::string_view(off) == "1");
}

namespace {

// A full disk is said in so many words: the system's text for it does not say "full".
std::string Reason(int error) {
  if (error == ENOSPC || error == EDQUOT) return "the disk is full (" + std::string(std::strerror(error)) + ")";
  return std::strerror(error);
}

void SyncPath(const fs::path& path, int flags, const char* what) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) throw FileError(std::string("Cannot flush ") + what + " " + path.string() + ": " + Reason(errno));
  int rc = ::fsync(fd);
  // Kept before close, which may change errno.
  int error = errno;
  ::close(fd);
  // Some file systems cannot flush a folder; that is no failure of the save.
  if (rc != 0 && !(error == EINVAL || error == ENOTSUP))
    throw FileError(std::string("Cannot flush ") + what + " " + path.string() + " to the disk: " + Reason(error));
}

// Writes all of `bytes` to an open file; false (errno set) when the disk refuses.
bool WriteAll(int fd, const char* data, std::size_t size) {
  // write may take only part of the bytes: if 4 of 10 are accepted, the next round starts 4
  // further on with 6 left. An interrupted call is simply repeated.
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void SyncFile(const fs::path& file) { SyncPath(file, O_RDONLY, "the file"); }

// The folder is held open for the object's lifetime. A failed open is not reported here but by
// Flush.
FileSystemFlush::FileSystemFlush(const fs::path& folder) : folder_(folder) {
  if (SyncToDisk()) fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FileSystemFlush::~FileSystemFlush() {
  if (fd_ >= 0) ::close(fd_);
}

void FileSystemFlush::Flush() {
  // With flushing off the constructor opened no folder, so this return has to come before the
  // descriptor test.
  if (!SyncToDisk()) return;
  if (fd_ < 0) throw FileError("Cannot flush the folder " + folder_.string() + ": " + Reason(errno ? errno : ENOENT));
  // syncfs flushes the whole file system that holds the folder, so one call covers many files
  // written without a flush of their own.
  if (::syncfs(fd_) != 0) throw FileError("Cannot flush " + folder_.string() + " to the disk: " + Reason(errno));
}

// Writes directly under the final name, without temporary file or flush. O_NOFOLLOW makes the open
// fail with ELOOP on a symbolic link; the link is then removed and a file created in its place,
// leaving the link's target alone.
void WriteUnflushedFile(const fs::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == ELOOP && ::unlink(path.c_str()) == 0)
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("Cannot write " + path.string() + ": " + Reason(errno));
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  int error = ok ? 0 : errno;
  // close can be the first to report a failed write; an earlier error is kept in preference to it.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) throw FileError("Cannot write " + path.string() + ": " + Reason(error));
}

void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  SyncPath(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY, "the folder");
}

fs::path TemporaryPathFor(const fs::path& path) {
  fs::path tmp = path;
  // += extends the file name itself, where / would add a component. The temporary file thus shares
  // the target's folder, and the rename stays within one file system.
  tmp += std::string(kTemporarySuffix);
  return tmp;
}

int RemoveStaleTemporaryFiles(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  // Gathered first and removed afterwards, so the folder does not change while it is being
  // iterated.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= kTemporarySuffix.size() || !name.ends_with(kTemporarySuffix)) continue;
    if (entry.is_regular_file(ec)) stale.push_back(entry.path());
  }
  for (const auto& p : stale)
    if (fs::remove(p, ec)) ++removed;
  return removed;
}

// Looks at the owner's write bit, not at whether this process could write. A missing file counts
// as not read-only.
bool IsReadOnlyFile(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

void SaveWholeFile(const fs::path& path, std::string_view bytes) {
  SaveWholeFileInParts(path, [bytes](const WholeFileWrite& write) { write(bytes); });
}

void SaveWholeFileInParts(const fs::path& path, const std::function<void(const WholeFileWrite& write)>& produce) {
  // Has to be asked explicitly: a rename needs write permission on the folder, not on the file it
  // replaces.
  if (IsReadOnlyFile(path)) throw FileError(path.string() + " is read-only, so it was not replaced.");
  fs::path tmp = TemporaryPathFor(path);
  // A link under the temporary name (a folder copied with its links kept) goes; what it leads
  // to is never written.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == ELOOP && ::unlink(tmp.c_str()) == 0)
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("Cannot write " + path.string() + ": " + Reason(errno));
  bool ok = true;
  int error = 0;
  try {
    // After a refused write the later parts are made but not written.
    produce([&](std::string_view part) {
      if (ok && !WriteAll(fd, part.data(), part.size())) {
        ok = false;
        error = errno;
      }
    });
  } catch (...) {
    ::close(fd);
    // The target has not been touched yet, so dropping the temporary file undoes everything before
    // the producer's exception goes on.
    std::error_code ignored;
    fs::remove(tmp, ignored);
    throw;
  }
  // The contents must reach the disk before the rename, or a crash could leave the final name on
  // an incomplete file.
  if (ok && SyncToDisk() && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  std::error_code ec;
  if (!ok) {
    fs::remove(tmp, ec);
    throw FileError("Cannot write " + path.string() + ": " + Reason(error));
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    throw FileError("Cannot replace " + path.string() + ": " + ec.message());
  }
  // Makes the rename itself durable. The new contents already stand under the name, so an
  // exception from here does not mean the old file is still there.
  if (SyncToDisk()) SyncFolder(path.parent_path());
}

// Overwrites an existing file in place, with no temporary copy and no rename, when it is a
// regular, owner-writable file with a single name. Anything else goes through SaveWholeFile.
void RewriteWholeFile(const fs::path& path, std::string_view bytes) {
  // Not held up by a named pipe; a link of either kind, a folder, a missing or a read-only file
  // go the way of any save.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  const bool plain = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
                     (st.st_mode & S_IWUSR) != 0;
  if (!plain) {
    if (fd >= 0) ::close(fd);
    SaveWholeFile(path, bytes);
    return;
  }
  // The open does not truncate, so 60 bytes written over 100 would leave 40 old ones at the end;
  // the file is cut to the new length after the write.
  const bool longer = static_cast<std::uint64_t>(st.st_size) > bytes.size();
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) &&
            (!longer || ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0) &&
            (!SyncToDisk() || ::fsync(fd) == 0);
  // The chain above stops at its first failure, so errno belongs to that step; it is taken before
  // the next ftruncate can change it.
  int error = ok ? 0 : errno;
  // A refused write leaves no file of old lines under new ones: an empty one.
  if (!ok) (void)::ftruncate(fd, 0);
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) throw FileError("Cannot write " + path.string() + ": " + Reason(error));
}

void SaveWholeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  SaveWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Returns whether the file was written. Lengths are compared first, so contents are read only when
// they could be equal; a missing file sets `ec` and is saved.
bool SaveWholeFileIfChanged(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (!ec && size == bytes.size() && ReadWholeFile(path, bytes.size()) == bytes) return false;
  SaveWholeFile(path, bytes);
  return true;
}

namespace {

// `checkKind`: a file longer than its kind can hold (FileLimits.h) is refused before it is read.
std::string ReadFileUpTo(const fs::path& path, std::uint64_t maxBytes, bool checkKind) {
  std::error_code ec;
  // A missing file reads as empty text rather than as an error.
  if (!fs::exists(path, ec)) return {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw FileError("Cannot read " + path.string() + ": " + Reason(errno));
  // Read straight into the text, sized from the file's length (a records book is read after
  // every game); whatever follows (a file that grew meanwhile, a file without a length) in steps.
  std::string out;
  struct stat st {};
  if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    if (checkKind) {
      try {
        CheckFileLength(path, static_cast<std::uint64_t>(st.st_size));
      } catch (const FileError&) {
        std::fclose(f);
        throw;
      }
    }
    out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), maxBytes)));
    // Shrinks the text to what was really read, in case the file became shorter after fstat.
    out.resize(std::fread(out.data(), 1, out.size(), f));
  }
  char buf[65536];
  while (out.size() < maxBytes) {
    std::uint64_t want = std::min<std::uint64_t>(sizeof buf, maxBytes - out.size());
    std::size_t n = std::fread(buf, 1, static_cast<std::size_t>(want), f);
    if (n == 0) break;
    out.append(buf, n);
  }
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) throw FileError("Cannot read " + path.string());
  return out;
}

}  // namespace

// Stops at `maxBytes` without complaint, so a longer file comes back cut off.
std::string ReadWholeFile(const fs::path& path, std::uint64_t maxBytes) { return ReadFileUpTo(path, maxBytes, false); }

std::string ReadWholeFile(const fs::path& path) {
  const std::uint64_t most = MostBytesOfFile(path.filename().string());
  // One byte more than allowed is requested so that growth shows: with a limit of 1000, a result
  // of 1001 bytes proves the file is too long.
  std::string out = ReadFileUpTo(path, most + 1, true);
  // Grown past its kind's limit while it was read.
  if (out.size() > most) throw FileError(SwollenFileMessage(path, out.size(), most));
  return out;
}

}  // namespace zo
