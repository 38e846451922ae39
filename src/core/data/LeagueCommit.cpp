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
#include <bit>
#include <thread>

#include "data/CommitApply.h"
#include "data/CommitCaches.h"
#include "data/CommitFlush.h"
#include "data/CommitJournal.h"
#include "data/StagedChecksum.h"

namespace zo {

using namespace commit_parts;

LeagueCommit::LeagueCommit(fs::path folder, CommitOptions options)
    : folder_(FolderWithoutSlash(std::move(folder))),
      options_(options),
      serial_(options.caches ? options.caches->NextSerial() : CommitCaches::RandomSerial()) {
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

void LeagueCommit::Seal() {
  // Sealed to be built on while it is made: the next commit lists the folder from this one.
  if (!sealed_ && listing_) afterListing_ = ListingAfter();
  SealWrites();
}

void LeagueCommit::SealWrites() {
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

void LeagueCommit::AddOp(std::uint8_t kind, std::size_t file, std::uint64_t offset, const std::uint8_t* bytes,
                         std::size_t size) {
  if (done_ || sealed_) throw std::logic_error("This commit has been made already.");
  FileState& f = files_[file];
  const std::string& name = f.name;
  // kind | name length | name | offset | size | bytes, each field in one piece.
  const std::size_t start = journal_.size();
  std::uint8_t head[3] = {kind, static_cast<std::uint8_t>(name.size()), static_cast<std::uint8_t>(name.size() >> 8)};
  // Little-endian: on such a machine the two words are their own bytes.
  std::uint8_t place[16];
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t words[2] = {offset, static_cast<std::uint64_t>(size)};
    std::memcpy(place, words, sizeof place);
  } else {
    for (int i = 0; i < 8; ++i) {
      place[i] = static_cast<std::uint8_t>(offset >> (8 * i));
      place[8 + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(size) >> (8 * i));
    }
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

void LeagueCommit::Append(std::string_view file, const std::uint8_t* bytes, std::size_t size) {
  const std::size_t index = FileIndex(file);
  AddOp(kWrite, index, files_[index].plannedLength, bytes, size);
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

void LeagueCommit::Commit() { Commit({}, {}); }

void LeagueCommit::Commit(const std::function<bool(std::string_view)>& applyFirst,
                          const std::function<void()>& firstApplied) {
  if (done_) throw std::logic_error("This commit has been made already.");
  done_ = true;
  SealWrites();
  if (ops_.empty()) return;
  RefuseWhileHeld();
  bool brokenLikeADisk = false;
  if (options_.stopAfterWrites < 0 && options_.caches) {
    options_.stopAfterWrites = options_.caches->TakeNextCommitStop();
    brokenLikeADisk = options_.stopAfterWrites >= 0;
  }
  if (brokenLikeADisk) {
    // The caches' stop stands for a failed write: told as the disk's error is, as a FileError.
    try {
      MakeCommit(applyFirst, firstApplied);
    } catch (const CommitInterrupted&) {
      throw FileError("The league's files could not be written: a write was broken off.");
    }
    return;
  }
  MakeCommit(applyFirst, firstApplied);
}

void LeagueCommit::MakeCommit(const std::function<bool(std::string_view)>& applyFirst,
                              const std::function<void()>& firstApplied) {
  Making m(folder_ / kCommitJournalName, options_.stopAfterWrites);
  TakeJournal(m);
  const std::optional<struct stat> folderBefore = FolderBefore();
  RefuseReadOnly();
  SumStagedFiles();
  GatherJournal(m);
  WriteStagedFiles(m);
  WriteJournal(m);
  ApplyWrites(m, applyFirst, firstApplied, folderBefore);
}

void LeagueCommit::TakeJournal(Making& m) {
  // An earlier commit that could not be applied goes first, so its writes are not lost. A
  // commit that read the folder while it was built (not over a base) knows whether one is there.
  // The journal this program finished last in the folder is written over when the folder still
  // holds it as it was left; any other is finished (or dropped) first.
  if (CommitCaches* caches = options_.caches) {
    if (const CommitCaches::KeptJournal kept = caches->TakeJournal(folder_.string()); kept.fd >= 0) {
      m.journalFd.reset(kept.fd);
      struct stat st {};
      if (::stat(m.journal.c_str(), &st) == 0 && SameStat(st, kept.st)) m.entryFlushed = kept.entryFlushed;
      else m.journalFd.reset(-1);
    }
  }
  const bool journalKnownAbsent = folderListedAlone_ && !listing_->Holds(std::string(kCommitJournalName));
  if (!m.journalFd.open() && !journalKnownAbsent) FinishLeagueCommit(folder_, CommitOptions{.sync = options_.sync, .flush = options_.flush});
}

std::optional<struct stat> LeagueCommit::FolderBefore() const {
  // The folder as this commit finds it, to bring the kept reading of it up to date afterwards:
  // as it was listed, when this commit listed it alone.
  std::optional<struct stat> folderBefore = listingStat_;
  if (!folderListedAlone_) {
    if (CommitCaches* caches = options_.caches) {
      const std::lock_guard lock(caches->listingMutex_);
      if (caches->listings_.contains(folder_.string())) folderBefore.emplace();
    }
    if (folderBefore) folderBefore = FolderStat(folder_);
  }
  return folderBefore;
}

void LeagueCommit::RefuseReadOnly() const {
  // Read-only by the stat taken when the commit first named the file.
  for (const auto& f : files_) {
    if (f.statKnown ? f.found && S_ISREG(f.st.st_mode) && (f.st.st_mode & S_IWUSR) == 0
                    : IsReadOnlyFile(PathOf(folder_, f.name)))
      throw FileError(PathOf(folder_, f.name).string() + " is read-only, so nothing was saved.");
    // A league folder copied with its links kept may hold a link to a file anywhere: a write in
    // place would change that file. (A whole-file replacement puts a file in the link's place.)
    if (f.statKnown && f.found && S_ISLNK(f.st.st_mode) &&
        std::any_of(f.ops.begin(), f.ops.end(), [&](std::size_t i) { return ops_[i].kind == kWrite; }))
      throw FileError(LinkRefusedMessage(PathOf(folder_, f.name).string()));
  }
}

void LeagueCommit::GatherJournal(Making& m) {
  // The journal: its header and the entries of the writes that are not superseded, taken where
  // they lie in journal_ (runs of entries one after another as one piece), then the mark.
  std::size_t from = 0, to = kHeaderBytes;
  for (std::size_t i = 0; i < ops_.size(); ++i) {
    if (Superseded(i)) continue;
    const std::size_t start = EntryStart(ops_[i]);
    if (start != to) {
      m.pieces.push_back({journal_.data() + from, to - from});
      from = start;
    }
    to = ops_[i].data + static_cast<std::size_t>(ops_[i].size);
  }
  m.pieces.push_back({journal_.data() + from, to - from});
  if (JournalBytes(m.pieces) + kMarkBytes != GetU64(journal_.data() + kMagicBytes))
    throw std::logic_error("The journal's length is wrong.");
}

void LeagueCommit::MakeMark(Making& m) const {
  // The mark: the entries' count, the bytes before it and their checksum. Taken while other
  // threads write the staged files, when there are several.
  LaneChecksum sum;
  for (const iovec& piece : m.pieces) sum.Add(static_cast<const std::uint8_t*>(piece.iov_base), piece.iov_len);
  std::memcpy(m.mark, kMark, kMagicBytes);
  const std::uint64_t fields[3] = {ops_.size() - supersededOps_, JournalBytes(m.pieces), sum.Sum()};
  for (std::size_t f = 0; f < 3; ++f)
    for (std::size_t b = 0; b < 8; ++b) m.mark[kMagicBytes + 8 * f + b] = static_cast<std::uint8_t>(fields[f] >> (8 * b));
}

void LeagueCommit::WriteJournal(Making& m) {
  m.pieces.push_back({m.mark, kMarkBytes});
  // Written over the finished journal in place (see kHeader), or a new file.
  if (!m.journalFd.open()) {
    // A link under the journal's name (a league folder copied with its links kept) is replaced,
    // never written through: it may lead to any file.
    m.journalFd.reset(::open(m.journal.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!m.journalFd.open() && errno == ELOOP && ::unlink(m.journal.c_str()) == 0)
      m.journalFd.reset(::open(m.journal.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    m.entryFlushed = false;
  }
  if (!m.journalFd.open()) {
    const int error = errno;
    RemoveStagedFiles();
    throw FileError("Cannot write the save journal " + m.journal.string() + ": " + Reason(error) + ". Nothing was saved.");
  }
  const auto syncFolder = [&] {
    FlushBatch folder(&options_.flush);
    folder.AddPath(folder_.string(), true);
    return !folder.Flush();
  };
  // The staged files' names reach the disk before a mark that names them can: the folder is
  // flushed after a journal whose name is new (that flush makes the mark reachable), and
  // before one whose name is on the disk already (its mark counts once its bytes are; flushed
  // with the staged files, WriteStagedFiles).
  bool ok = true;
  int error = 0;
  if (options_.sync && m.folderUnflushed) {
    ok = false;
    error = EIO;
  }
  if (ok) {
    const std::uint64_t size = JournalBytes(m.pieces);
    const bool cut = m.fault.CutNext();
    ok = WritePiecesAt(m.journalFd.get(), m.pieces, cut ? size / 2 : size);
    if (cut) throw CommitInterrupted();
    error = ok ? 0 : errno;
  }
  if (ok && options_.sync) {
    error = FlushDescriptor(m.journalFd.get(), &options_.flush);
    ok = error == 0;
  }
  if (ok && options_.sync && !m.entryFlushed && !syncFolder()) {
    ok = false;
    error = EIO;
  }
  if (!ok) {
    m.journalFd.Close();
    std::error_code ec;
    fs::remove(m.journal, ec);
    RemoveStagedFiles();
    throw FileError("Cannot write the save journal " + m.journal.string() + ": " + Reason(error) + ". Nothing was saved.");
  }
  if (options_.sync) m.entryFlushed = true;
  m.fault.Done();
  marked_ = true;
  if (options_.caches) options_.caches->marked_.fetch_add(1, std::memory_order_relaxed);
}

void LeagueCommit::ApplyWrites(Making& m, const std::function<bool(std::string_view)>& applyFirst,
                               const std::function<void()>& firstApplied,
                               const std::optional<struct stat>& folderBefore) {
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
    Apply(folder_, ops, options_.sync, m.fault, false, nullptr, &applyFirst, &firstApplied, &appliedStats_,
          &options_.flush);
    for (FileState& f : files_) {
      f.spans = std::vector<DiskSpan>();
      f.known = std::vector<FileState::Known>();
    }
    knownCopies_.clear();
    // The journal is finished by one byte, kept for the next commit to write over.
    if (m.fault.CutNext()) throw CommitInterrupted();
    if (!WriteAllAt(m.journalFd.get(), reinterpret_cast<const std::uint8_t*>(kHeaderFinished) + kFinishedAt, 1,
                    kFinishedAt))
      // A journal left whole would be applied again at the next open, over later changes.
      throw FileError("Cannot finish the save journal " + m.journal.string() + ": " + Reason(errno));
    m.fault.Done();
    if (CommitCaches* caches = options_.caches)
      if (struct stat st {}; ::fstat(m.journalFd.get(), &st) == 0)
        caches->KeepJournal(folder_.string(), {m.journalFd.release(), st, m.entryFlushed});
    UpdateKeptListing(folderBefore);
    // The old files that whole-file replacements directly in the folder keep as spares
    // (CommitApply.cpp), for the caches to remove when a run ends. A commit made without
    // caches has no run to keep them for: they go now.
    for (const FileState& f : files_)
      if (f.lastWhole != kNoOp && ops_[f.lastWhole].kind == kReplace && !IsDataRootName(f.name) &&
          f.name.find('/') == std::string::npos) {
        std::string spare = PathTextOf(folder_, f.name) + std::string(kTemporarySuffix);
        if (CommitCaches* caches = options_.caches) caches->NoteSpare(std::move(spare));
        else ::unlink(spare.c_str());
      }
  } catch (const FileError& e) {
    throw FileError(std::string(e.what()) + ". The rest of this save is made when the league is next opened.");
  }
}

}  // namespace zo
