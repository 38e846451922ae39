#include "data/ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cctype>
#include <cstring>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "data/Paths.h"
#include "data/RecordFile.h"

#ifdef ZO_HAVE_LIBZIP
#include <zip.h>
#endif

namespace zo {

namespace {

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

// A control character in a stored name: such a name is no file name a pack means, and shows as
// something else than it is.
bool HoldsControlCharacter(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i)
    if (ControlCharacterAt(name, i) > 0) return true;
  return false;
}

std::string Bytes(std::uint64_t n) {
  return n % (1024ull * 1024 * 1024) == 0 ? std::to_string(n >> 30) + " GB" : std::to_string(n) + " bytes";
}

#ifdef ZO_HAVE_LIBZIP
zip_t* Zip(void* archive) { return static_cast<zip_t*>(archive); }
#endif

}  // namespace

// ---- writer ----

ZipWriter::ZipWriter(fs::path target) : target_(std::move(target)) {}

bool ZipWriter::Take(std::string_view name) { return !takenFolded_.insert(Folded(name)).second; }

bool ZipWriter::AddFile(const fs::path& file) { return AddFile(file, file.filename().string()); }

bool ZipWriter::AddFile(const fs::path& file, std::string_view entryName) {
  const std::string name = PlainFileName(entryName);
  std::error_code ec;
  if (name.empty() || !fs::is_regular_file(file, ec)) {
    missing_.push_back(std::string(entryName.empty() ? file.filename().string() : std::string(entryName)));
    return false;
  }
  if (Take(name)) return true;
  items_.push_back(Item{name, file, {}});
  added_.push_back(name);
  return true;
}

bool ZipWriter::AddBytes(std::string_view entryName, std::string_view bytes) {
  const std::string name = PlainFileName(entryName);
  if (name.empty()) {
    missing_.push_back(std::string(entryName));
    return false;
  }
  if (Take(name)) return true;
  items_.push_back(Item{name, std::nullopt, std::string(bytes)});
  added_.push_back(name);
  return true;
}

#ifdef ZO_HAVE_LIBZIP
namespace {

// What libzip's progress and cancel callbacks share while an archive is closed.
struct WriteWatch {
  const ZipWriter::Progress* progress = nullptr;
  bool stopped = false;
};

// The share of a write that handing the entries to libzip has (it looks at each file); the
// archive's writing has the rest.
constexpr double kTakingShare = 0.1;
constexpr std::size_t kEntriesAReport = 256;

void OnWriteProgress(zip_t*, double done, void* state) {
  auto* watch = static_cast<WriteWatch*>(state);
  if (!watch->stopped && !(*watch->progress)(kTakingShare + (1 - kTakingShare) * done)) watch->stopped = true;
}

int OnWriteCancel(zip_t*, void* state) { return static_cast<WriteWatch*>(state)->stopped ? 1 : 0; }

}  // namespace
#endif

bool ZipWriter::Write(const Progress& progress) {
#ifdef ZO_HAVE_LIBZIP
  const fs::path temp = TemporaryPathFor(target_);
  std::error_code ec;
  fs::remove(temp, ec);
  int error = 0;
  zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_error_t e;
    zip_error_init_with_code(&e, error);
    const std::string why = zip_error_strerror(&e);
    zip_error_fini(&e);
    throw FileError("The zip file " + target_.string() + " could not be made: " + why);
  }
  auto fail = [&](const std::string& what) {
    const std::string why = zip_strerror(archive);
    zip_discard(archive);
    fs::remove(temp, ec);
    throw FileError("The zip file " + target_.string() + " " + what + ": " + why);
  };
  std::size_t taken = 0;
  for (const Item& item : items_) {
    if (progress && taken++ % kEntriesAReport == 0 &&
        !progress(kTakingShare * static_cast<double>(taken - 1) / static_cast<double>(items_.size()))) {
      zip_discard(archive);
      fs::remove(temp, ec);
      return false;
    }
    zip_source_t* source = item.file ? zip_source_file(archive, item.file->c_str(), 0, -1)
                                     : zip_source_buffer(archive, item.bytes.data(), item.bytes.size(), 0);
    if (!source) fail("could not take " + item.name);
    if (zip_file_add(archive, item.name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      fail("could not take " + item.name);
    }
  }
  // libzip writes nothing for an archive without entries; an empty zip is still a zip.
  if (items_.empty()) {
    zip_discard(archive);
    static constexpr char kEmptyZip[22] = {'P', 'K', 5, 6};
    try {
      SaveWholeFile(target_, std::string_view(kEmptyZip, sizeof kEmptyZip));
    } catch (const FileError& e) {
      throw FileError("The zip file " + target_.string() + " could not be written: " + e.what());
    }
    return true;
  }
  WriteWatch watch{&progress};
  if (progress) {
    // A thousandth at a time: the window's bar moves smoothly and Cancel is seen within a step.
    zip_register_progress_callback_with_state(archive, 0.001, OnWriteProgress, nullptr, &watch);
    zip_register_cancel_callback_with_state(archive, OnWriteCancel, nullptr, &watch);
    if (!progress(kTakingShare)) watch.stopped = true;
  }
  if (watch.stopped || zip_close(archive) != 0) {
    if (!watch.stopped) fail("could not be written");
    zip_discard(archive);
    fs::remove(temp, ec);
    return false;
  }
  // Stopped at libzip's last report, after its last look: the archive is whole but not wanted.
  if (watch.stopped) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, target_, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw FileError("The zip file " + target_.string() + " could not be written: " + ec.message());
  }
  if (progress) progress(1.0);
  return true;
#else
  throw FileError("This build cannot make zip files, so " + target_.string() + " was not written.");
#endif
}

// ---- reader ----

ZipReader::ZipReader(const fs::path& zipFile, std::uint64_t entryLimit, std::uint64_t entryCountLimit,
                     std::uint64_t totalLimit)
    : limit_(entryLimit), totalLimit_(totalLimit) {
#ifdef ZO_HAVE_LIBZIP
  std::error_code ec;
  if (!fs::is_regular_file(zipFile, ec)) {
    error_ = zipFile.filename().string() + " is not there.";
    return;
  }
  int error = 0;
  zip_t* archive = zip_open(zipFile.c_str(), ZIP_RDONLY, &error);
  if (!archive) {
    error_ = zipFile.filename().string() + " is not a zip file that can be read.";
    return;
  }
  archive_ = archive;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  const zip_int64_t taken =
      std::min<zip_int64_t>(count, static_cast<zip_int64_t>(std::min<std::uint64_t>(entryCountLimit, INT64_MAX)));
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < taken; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw = zip_get_name(archive, index, 0);
    const std::string stored = raw ? raw : "";
    auto refuse = [&](std::string reason) { refused_.push_back(Refusal{stored, std::move(reason)}); };
    if (stored.empty()) {
      refuse("has no name");
      continue;
    }
    // The name as stored too: one libzip takes for the old DOS code page comes out with its
    // control bytes turned into that page's pictures.
    const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (HoldsControlCharacter(stored) || (rawName && HoldsControlCharacter(rawName))) {
      refuse("has a control character in its name");
      continue;
    }
    if (stored.back() == '/' || stored.back() == '\\') {
      refuse("is a folder");
      continue;
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
      const mode_t mode = static_cast<mode_t>(attributes >> 16);
      if (S_ISLNK(mode)) {
        refuse("is a link");
        continue;
      }
      if (S_ISDIR(mode)) {
        refuse("is a folder");
        continue;
      }
    }
    const std::string name = PlainFileName(stored);
    if (name.empty()) {
      refuse("has no file name");
      continue;
    }
    if (Find(name)) {
      refuse("names a file already in the zip");
      continue;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
      refuse("cannot be read");
      continue;
    }
    if (st.size > limit_) {
      refuse("is too large");
      continue;
    }
    if (st.size > totalLimit_ - total) {
      refuse("would take what the zip unpacks past " + Bytes(totalLimit_));
      continue;
    }
    total += st.size;
    byFoldedName_.emplace(Folded(name), entries_.size());
    entries_.push_back(Entry{name, st.size, index});
  }
  if (count > taken)
    refused_.push_back(Refusal{std::to_string(count - taken) + " more files",
                               "were left out: a zip may hold at most " + std::to_string(entryCountLimit)});
#else
  (void)zipFile;
  error_ = "This build cannot read zip files.";
#endif
}

ZipReader::~ZipReader() {
#ifdef ZO_HAVE_LIBZIP
  if (archive_) zip_discard(Zip(archive_));
#endif
}

const ZipReader::Entry* ZipReader::Find(std::string_view name) const {
  const auto it = byFoldedName_.find(Folded(name));
  return it == byFoldedName_.end() ? nullptr : &entries_[it->second];
}

std::optional<std::string> ZipReader::Read(const Entry& entry, std::string* why) {
  auto failed = [&](const std::string& reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
#ifdef ZO_HAVE_LIBZIP
  if (!archive_) return failed(error_);
  zip_file_t* in = zip_fopen_index(Zip(archive_), entry.index, 0);
  if (!in) return failed("cannot be read: " + std::string(zip_strerror(Zip(archive_))));
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(entry.size, limit_)));
  char buf[65536];
  zip_int64_t n = 0;
  // The stored size may lie: the bound holds for what is actually unpacked.
  while ((n = zip_fread(in, buf, sizeof buf)) > 0) {
    if (bytes.size() + static_cast<std::size_t>(n) > limit_) {
      zip_fclose(in);
      return failed("is too large");
    }
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  const bool ok = n == 0;
  std::string reason = ok ? std::string() : "is damaged: " + std::string(zip_file_strerror(in));
  zip_fclose(in);
  if (!ok) return failed(reason);
  return bytes;
#else
  (void)entry;
  return failed(error_);
#endif
}

bool ZipReader::WriteEntry(const Entry& entry, const fs::path& folder, std::string* why,
                           void (*write)(const fs::path&, std::string_view)) {
  std::optional<std::string> bytes = Read(entry, why);
  if (!bytes) return false;
  const fs::path target = SafePathInFolder(folder, entry.name);
  if (target.empty()) {
    if (why) *why = "has no file name";
    return false;
  }
  try {
    write(target, *bytes);
  } catch (const FileError& e) {
    if (why) *why = e.what();
    return false;
  }
  return true;
}

bool ZipReader::ExtractTo(const Entry& entry, const fs::path& folder, std::string* why) {
  return WriteEntry(entry, folder, why, [](const fs::path& path, std::string_view bytes) { SaveWholeFile(path, bytes); });
}

bool ZipReader::StageTo(const Entry& entry, const fs::path& folder, std::string* why) {
  return WriteEntry(entry, folder, why, WriteUnflushedFile);
}

namespace {

// True when `file` is a plain file (not a link) holding exactly `bytes`. A picture that holds
// its pack's bytes already is left alone: replacing it costs the removal of the old file, which
// on a disk that discards freed blocks waits for the disk once a file (a pack installed again
// took ten times as long as into an empty folder).
bool AlreadyHolds(const fs::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) == bytes.size();
  char buffer[65536];
  for (std::size_t at = 0; same && at < bytes.size();) {
    const ssize_t n = ::pread(fd, buffer, std::min(sizeof buffer, bytes.size() - at), static_cast<off_t>(at));
    same = n > 0 && std::memcmp(buffer, bytes.data() + at, static_cast<std::size_t>(n)) == 0;
    at += n > 0 ? static_cast<std::size_t>(n) : 0;
  }
  ::close(fd);
  return same;
}

}  // namespace

// The names of a folder, read once and kept up to date, for the lookup of each entry's target
// (letter case aside, the exact spelling first): reading the folder again for every entry made a
// pack of thousands of pictures take as long as the square of their number.
class ZipReader::FolderNames {
 public:
  explicit FolderNames(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      byFolded_.try_emplace(Folded(name), name);
      exact_.insert(std::move(name));
    }
  }
  // The spelling of the folder's file of that name, or `name` itself for a new one.
  const std::string& Target(const std::string& name) {
    if (exact_.contains(name)) return name;
    return byFolded_.try_emplace(Folded(name), name).first->second;
  }
  bool Holds(const std::string& name) const { return exact_.contains(name); }
  void Add(const std::string& name) { exact_.insert(name); }

 private:
  std::unordered_set<std::string> exact_;
  std::unordered_map<std::string, std::string> byFolded_;
};

// Every entry is written into a hidden folder beside its place first, all of them flushed at
// once, then each renamed over its place and the folder flushed once: a file saved alone is
// flushed twice (itself, then its folder), which for thousands of pictures took minutes. A stop
// leaves each file old or new; the staging folder it leaves is removed by the next unpack into
// the folder, or the next start-up.
ZipReader::Extraction ZipReader::ExtractAll(const fs::path& folder) {
  Extraction out;
  out.failed = refused_;
  FolderNames names(folder);
  const fs::path staging = folder / kPackStagingName;
  std::error_code ec;
  fs::remove_all(staging, ec);
  fs::create_directory(staging, ec);
  if (ec) {
    for (const Entry& e : entries_) out.failed.push_back(Refusal{e.name, "cannot be unpacked: " + ec.message()});
    return out;
  }
  FileSystemFlush flush(staging);
  std::vector<Placed> placed = StageAll(folder, staging, names, out);
  try {
    flush.Flush();
  } catch (const FileError& x) {
    // Nothing reaches its place unflushed.
    std::erase_if(placed, [&](const Placed& p) {
      if (p.staged) out.failed.push_back(Refusal{p.entry->name, x.what()});
      return p.staged;
    });
  }
  const bool moved = MoveIntoPlace(placed, folder, staging, names, out);
  fs::remove_all(staging, ec);
  if (moved && SyncToDisk()) {
    try {
      SyncFolder(folder);
    } catch (const FileError& x) {
      out.failed.push_back(Refusal{folder.filename().string(), x.what()});
    }
  }
  return out;
}

std::vector<ZipReader::Placed> ZipReader::StageAll(const fs::path& folder, const fs::path& staging, FolderNames& names,
                                                    Extraction& out) {
  std::vector<Placed> placed;
  // The bytes as unpacked (a stored size may lie) are bounded as the stored sizes were.
  std::uint64_t unpacked = 0;
  for (const Entry& e : entries_) {
    std::string why;
    std::optional<std::string> bytes = Read(e, &why);
    if (bytes && bytes->size() > totalLimit_ - unpacked) {
      bytes.reset();
      why = "would take what the zip unpacks past " + Bytes(totalLimit_);
    }
    if (bytes) {
      unpacked += bytes->size();
      const std::string& target = names.Target(e.name);
      if (names.Holds(target) && AlreadyHolds(folder / target, *bytes)) {
        placed.push_back({&e, false});
        continue;
      }
      try {
        WriteUnflushedFile(staging / e.name, *bytes);
        placed.push_back({&e, true});
        continue;
      } catch (const FileError& x) {
        why = x.what();
      }
    }
    out.failed.push_back(Refusal{e.name, why});
  }
  return placed;
}

// Replacing a file waits for the disk to take back the old file's blocks, once a file and outside
// the folder's lock, so the renames of a pack that replaces many files run on a few threads whose
// waits overlap (4,000 changed pictures: 0.70 s to 0.49 s). A rename to a new name waits for
// nothing: those of a pack into an empty folder stay on one thread. The order of the renames is
// free: each file is old or new on its own, and the folder is flushed once they are all made.
constexpr std::size_t kMoveThreads = 4;
constexpr std::size_t kReplacementsPerThread = 64;

bool ZipReader::MoveIntoPlace(const std::vector<Placed>& placed, const fs::path& folder, const fs::path& staging,
                              FolderNames& names, Extraction& out) {
  // Each staged entry's target, looked up here (the lookup notes new names), and why its move
  // failed (empty when it was made).
  std::vector<std::string> targets(placed.size());
  std::vector<std::size_t> moves;
  std::size_t replacements = 0;
  for (std::size_t i = 0; i < placed.size(); ++i)
    if (placed[i].staged) {
      targets[i] = names.Target(placed[i].entry->name);
      moves.push_back(i);
      replacements += names.Holds(targets[i]);
    }
  std::vector<std::string> failures(placed.size());
  const auto move = [&](std::size_t i) {
    const fs::path target = folder / targets[i];
    if (IsReadOnlyFile(target)) {
      failures[i] = target.string() + " is read-only, so it was not replaced.";
      return;
    }
    std::error_code renamed;
    fs::rename(staging / placed[i].entry->name, target, renamed);
    if (renamed) failures[i] = "cannot replace " + target.string() + ": " + renamed.message();
  };
  // This thread and its helpers take the moves in turn; a helper that cannot be started leaves
  // its share to the others.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t k = 0; (k = next.fetch_add(1)) < moves.size();) move(moves[k]);
  };
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < std::min(kMoveThreads, replacements / kReplacementsPerThread); ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;
    }
  }
  work();
  for (std::thread& h : helpers) h.join();
  bool moved = false;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const std::string& name = placed[i].entry->name;
    if (!failures[i].empty()) {
      out.failed.push_back(Refusal{name, failures[i]});
      continue;
    }
    if (placed[i].staged) {
      names.Add(targets[i]);
      moved = true;
    }
    out.written.push_back(name);
  }
  return moved;
}

void ZipOneFile(const std::string& zipPath, const std::string& entryName, std::string_view bytes) {
  ZipWriter zip{fs::path(zipPath)};
  if (!zip.AddBytes(entryName, bytes)) throw FileError("\"" + entryName + "\" cannot name a file in a zip.");
  zip.Write();
}

}  // namespace zo
