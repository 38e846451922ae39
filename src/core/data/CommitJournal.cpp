#include "data/CommitJournal.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>

#include "data/CommitApply.h"
#include "data/FileLimits.h"
#include "data/LeagueFileList.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/Fnv1a.h"
#include "data/NumText.h"
#include "data/RecordsBook.h"
#include "data/Scores.h"
#include "data/StagedChecksum.h"

namespace zo {

namespace commit_parts {

std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) {
  if (size >= kMagicBytes && std::memcmp(data, kHeaderFnv, kMagicBytes) == 0) return Fnv1a(kHashSeed, data, size);
  return StagedChecksum(data, size);
}

std::uint64_t JournalBytes(const std::vector<iovec>& pieces) {
  std::uint64_t size = 0;
  for (const iovec& piece : pieces) size += piece.iov_len;
  return size;
}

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

void RemoveJournal(const fs::path& journal, FaultCounter& fault) {
  if (fault.CutNext()) throw CommitInterrupted();
  std::error_code ec;
  fs::remove(journal, ec);
  // A journal left behind would be applied again at the next open, over later changes.
  if (ec) throw FileError("Cannot remove the save journal " + journal.string() + ": " + ec.message());
  fault.Done();
}

bool ParseJournal(std::string_view text, std::vector<ApplyOp>& ops) {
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
    op.file = files.try_emplace(op.name, files.size()).first->second;
    at += nameLength;
    op.offset = GetU64(bytes + at);
    op.size = GetU64(bytes + at + 8);
    at += 16;
    if (op.size > body - at) return false;
    op.data = bytes + at;
    at += static_cast<std::size_t>(op.size);
    ops.push_back(std::move(op));
  }
  return at == body && ops.size() == count;
}

// A journal leaves the results whole records: each replacement of the file, and each write that
// makes it longer (a save writes a result as a whole record after the last one), gives it a whole
// number of them. A write inside the file leaves its length as it was. The checks before this one
// bound every write's end.
std::string ResultsRefusal(const fs::path& folder, const std::vector<ApplyOp>& ops) {
  std::optional<std::uint64_t> length;  // the file's, from the first entry that names it on
  for (const ApplyOp& op : ops) {
    if (!EqualsNoCase(op.name, kScoresFile)) continue;
    if (!length) {
      struct stat st {};
      const std::string path = PathTextOf(FolderWithoutSlash(folder), op.name);
      length = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
    }
    bool changes = true;
    std::uint64_t now = *length;
    if (op.kind == kReplace) now = op.size;
    else if (op.kind == kStaged) now = ReadStagedEntry(op).length;
    else if (op.kind == kRemove) now = 0;
    else if (op.offset + op.size > *length) now = op.offset + op.size;
    else changes = false;
    if (changes && now % kScoresRecordLength != 0)
      return "it would make \"" + std::string(op.name) + "\" " + std::to_string(now) +
             " bytes long, which is no whole number of results";
    length = now;
  }
  return {};
}

// Whether a journal writes a new league over the folder: its teams, players and rules replaced
// whole.
bool ReplacesTheLeague(const std::vector<ApplyOp>& ops) {
  bool teams = false, players = false, rules = false;
  for (const ApplyOp& op : ops) {
    if (op.kind != kReplace && op.kind != kStaged) continue;
    teams = teams || EqualsNoCase(op.name, kTeamFile);
    players = players || EqualsNoCase(op.name, kPlayerFile);
    rules = rules || EqualsNoCase(op.name, kRulesFile);
  }
  return teams && players && rules;
}

// A file of the old league that such a journal removes: one of the list but the three it
// replaces, directly in the league folder.
bool OldLeaguesFile(std::string_view name) {
  return name.find('/') == std::string_view::npos && IsFixedLeagueFile(name) && !EqualsNoCase(name, kTeamFile) &&
         !EqualsNoCase(name, kPlayerFile) && !EqualsNoCase(name, kRulesFile);
}

// A journal removes only what the save that writes it removes (SaveThatRemoves): saved games
// and films, and box files along with the results they belong to, which that save empties.
// Anything else would lose a league's results or books behind a completed save. A new league
// moved over an old one's folder (its teams, players and rules replaced whole) removes the old
// league's files it has none of (data/LeagueFileList.h), as a folder made anew holds none.
std::string RemovalRefusal(const std::vector<ApplyOp>& ops) {
  bool resultsEmptied = false;
  for (const ApplyOp& op : ops)
    if (EqualsNoCase(op.name, kScoresFile) && (op.kind == kReplace || op.kind == kStaged))
      resultsEmptied = (op.kind == kStaged ? ReadStagedEntry(op).length : op.size) == 0;
  const bool newLeague = ReplacesTheLeague(ops);
  for (const ApplyOp& op : ops) {
    if (op.kind != kRemove || (newLeague && OldLeaguesFile(op.name))) continue;
    const std::string name(op.name);
    const RemovedBy by =
        IsDataRootName(op.name) || op.name.find('/') != std::string_view::npos ? RemovedBy::NoSave : SaveThatRemoves(op.name);
    if (by == RemovedBy::NoSave) return "it would remove \"" + name + "\", which no save of this program removes";
    if (by == RemovedBy::ResultsEmptied && !resultsEmptied)
      return "it would remove the box file \"" + name + "\" and keep the results it belongs to, which no save of this program does";
  }
  return {};
}

// A journal empties none of the files every save writes with records in it (the teams, game
// plans, players, daily records and rules), where the file holds any: the league would be read
// from an empty file as one that lost them. The results and the schedule are not among them: a
// reset empties the one, a schedule tool the other. What counts is the file as the journal
// leaves it: a replacement by nothing that a later entry writes into empties nothing. A new
// league moved over a folder (ReplacesTheLeague) may have no players yet, and so no plans or
// daily records either.
std::string EmptyingRefusal(const fs::path& folder, const std::vector<ApplyOp>& ops) {
  static constexpr std::string_view kNeverEmptied[] = {kTeamFile, kGamePlanFile, kPlayerFile, kDailyFile, kRulesFile};
  const bool newLeague = ReplacesTheLeague(ops);
  for (const std::string_view file : kNeverEmptied) {
    if (newLeague && file != kTeamFile && file != kRulesFile) continue;
    const ApplyOp* emptied = nullptr;
    for (const ApplyOp& op : ops) {
      if (!EqualsNoCase(op.name, file)) continue;
      if (op.kind == kReplace || op.kind == kStaged)
        emptied = (op.kind == kStaged ? ReadStagedEntry(op).length : op.size) == 0 ? &op : nullptr;
      else if (op.kind == kWrite && op.size > 0)
        emptied = nullptr;
    }
    if (emptied == nullptr) continue;
    // The league's files are found by name in any letter case: an empty file of another
    // spelling beside the league's would be read in its place.
    std::error_code ec;
    for (fs::directory_iterator it(FolderWithoutSlash(folder), ec), end; !ec && it != end; it.increment(ec)) {
      struct stat st {};
      if (EqualsNoCase(it->path().filename().string(), file) && ::lstat(it->path().c_str(), &st) == 0 &&
          S_ISREG(st.st_mode) && st.st_size > 0)
        return "it would empty \"" + std::string(emptied->name) + "\", which no save of this program empties";
    }
  }
  return {};
}

std::string RefusalOf(const fs::path& folder, const std::vector<ApplyOp>& ops) {
  const bool newLeague = ReplacesTheLeague(ops);
  for (const ApplyOp& op : ops) {
    const std::string name(op.name);
    std::string_view plain = op.name;
    if (IsDataRootName(op.name)) {
      // The one file of the data root a league's save changes with it.
      plain = op.name.substr(kDataRootPrefix.size());
      if (!EqualsNoCase(plain, kRecordsBookFile))
        return "it would change \"" + std::string(plain) + "\" in the data folder, which no save of a league changes";
    } else if (!ValidRelativeName(op.name)) {
      return "it names \"" + name + "\", which is no file of the league folder";
    } else {
      // A file in a sub-folder: each folder on the way is one of the league folder's own, not
      // a link that leads elsewhere (or a file where a folder should be).
      for (std::size_t slash = op.name.find('/'); slash != std::string_view::npos; slash = op.name.find('/', slash + 1)) {
        struct stat st {};
        const std::string on = JoinPath(folder.native(), op.name.substr(0, slash));
        if (::lstat(on.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
          return "it names \"" + name + "\", whose folder is no folder of the league's";
      }
      plain = op.name.substr(op.name.rfind('/') + 1);
    }
    const std::uint64_t most = MostBytesOfFile(plain);
    std::uint64_t end = 0;
    if (op.kind == kWrite) {
      // Nor through a link in the folder, which may lead anywhere.
      struct stat st {};
      if (::lstat(PathTextOf(FolderWithoutSlash(folder), op.name).c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return "it would write through \"" + name + "\", which is a symbolic link that may lead outside the folder";
      end = op.offset > most || op.size > most - op.offset ? most + 1 : op.offset + op.size;
    } else if (op.kind == kReplace) {
      end = op.size;
    } else if (op.kind == kStaged) {
      // A staged file lies beside a target directly in the league folder, under its own name.
      if (op.size < kStagedHead || IsDataRootName(op.name) || ReadStagedEntry(op).name != StagedNameFor(op.name))
        return "its entry for \"" + name + "\" is not one this program writes";
      end = ReadStagedEntry(op).length;
    }
    if (end > most)
      return "it would make \"" + name + "\" longer than a file of its kind can hold (" + std::to_string(most) + " bytes)";
    if (op.kind == kRemove && !IsDataRootName(op.name) && op.name.find('/') == std::string_view::npos &&
        LeagueNeedsFile(plain) && !(newLeague && OldLeaguesFile(op.name)))
      return "it would remove \"" + name + "\", without which the league cannot be opened";
  }
  if (std::string refusal = ResultsRefusal(folder, ops); !refusal.empty()) return refusal;
  if (std::string refusal = EmptyingRefusal(folder, ops); !refusal.empty()) return refusal;
  return RemovalRefusal(ops);
}

JournalHead ReadJournalHead(const fs::path& path, Fd& fd, struct stat& st) {
  // A link under the journal's name is no journal of this folder (it may lead to another
  // league's): nothing is read through it, and the next commit puts its journal in its place.
  fd.reset(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.open()) {
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return JournalHead::Missing;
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

}  // namespace commit_parts

using namespace commit_parts;

namespace {

// How much of a journal file to read: a journal of this version says its own length, and the
// file may go on past it with what a longer journal left (the file is kept and written over),
// so only that length is read. Older versions end at the file's end. A length the file cannot
// hold is read as the whole file, which the parse then finds not whole.
std::uint64_t JournalReadBytes(int fd, std::uint64_t fileBytes) {
  std::uint8_t head[kHeaderBytes] = {};
  if (ReadAt(fd, head, kHeaderBytes, 0) != static_cast<long long>(kHeaderBytes) ||
      std::memcmp(head, kHeader, kMagicBytes) != 0)
    return fileBytes;
  const std::uint64_t length = GetU64(head + kMagicBytes);
  return length <= fileBytes ? length : fileBytes;
}

// A journal's bytes mapped read-only rather than copied: a big one costs the program no
// allocation of its size, only the pages the parse touches.
class JournalBytesMap {
 public:
  JournalBytesMap() = default;
  JournalBytesMap(const JournalBytesMap&) = delete;
  JournalBytesMap& operator=(const JournalBytesMap&) = delete;
  ~JournalBytesMap() {
    if (data_ != nullptr) ::munmap(data_, size_);
  }
  bool Map(int fd, std::uint64_t size) {
    if (size == 0) return true;
    void* p = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p == MAP_FAILED) return false;
    data_ = p;
    size_ = static_cast<std::size_t>(size);
    return true;
  }
  std::string_view View() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

std::string RefusedJournalMessage(const fs::path& folder, const std::string& why) {
  return "The league in " + folder.string() + " holds an unfinished save (" + std::string(kCommitJournalName) +
         ") that this program does not trust. " + why +
         " No file was changed; the league opens once that file is removed from its folder.";
}

}  // namespace

CommitRecoveryResult FinishLeagueCommit(const fs::path& folder, const CommitOptions& options) {
  const fs::path journal = folder / kCommitJournalName;
  JournalBytesMap text;
  {
    // A finished journal (kept for the next commit to write over) has nothing to do.
    Fd fd;
    struct stat st {};
    if (ReadJournalHead(journal, fd, st) != JournalHead::Other) return {};
    const auto fileBytes = static_cast<std::uint64_t>(st.st_size);
    // A journal longer than any of ours is not read (a sparse one of gigabytes costs its maker
    // nothing): refused, and kept for the user to look at.
    if (fileBytes > kMaxJournalBytes)
      throw FileError(RefusedJournalMessage(folder, SwollenFileMessage(journal, fileBytes, kMaxJournalBytes)));
    if (!fd.open() || !text.Map(fd.get(), JournalReadBytes(fd.get(), fileBytes)))
      throw FileError(std::string("The unfinished save in ") + folder.string() +
                      " cannot be read: " + std::strerror(errno ? errno : EIO) + ".");
  }
  std::vector<ApplyOp> ops;
  FaultCounter fault(options.stopAfterWrites);
  if (!ParseJournal(text.View(), ops)) {
    RemoveJournal(journal, fault);
    return {CommitRecovery::Dropped,
            "A save that was cut short in " + folder.string() + " was left out; its files are as they were before it."};
  }
  // A league folder may come from anyone (a league zip, an exchange): a journal whose checksum
  // is right may still have been made to write where no save of this league writes. It is
  // refused whole, before any of it is applied.
  if (const std::string refusal = RefusalOf(folder, ops); !refusal.empty())
    throw FileError(RefusedJournalMessage(folder, "It was not applied: " + refusal + "."));
  std::vector<std::string> skipped;
  Apply(folder, ops, options.sync, fault, true, &skipped, nullptr, nullptr, nullptr, &options.flush);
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
