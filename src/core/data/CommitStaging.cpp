// Big whole files of the league folder: written once as staged files beside their targets
// (or ahead, on the thread that made them) and only named in the journal.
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
#include <thread>

#include "data/CommitCaches.h"
#include "data/CommitFlush.h"
#include "data/CommitJournal.h"
#include "data/StagedChecksum.h"

namespace zo {

using namespace commit_parts;

bool LeagueCommit::Stageable(std::size_t file, std::uint64_t size) const {
  const std::string& name = files_[file].name;
  if (size < kStageFromBytes || IsDataRootName(name) || name.find('/') != std::string::npos) return false;
  // A name too long for a staged name beside it goes through the journal instead.
  const std::string stagedName = StagedNameFor(name);
  return ValidRelativeName(stagedName) && stagedName.size() <= 255;
}

namespace {

// A staged file's journal entry: its length, its checksum and the staged name.
std::vector<std::uint8_t> StagedEntryBytes(std::string_view stagedName, std::uint64_t size, std::uint64_t checksum) {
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
  const std::vector<std::uint8_t> entry = StagedEntryBytes(StagedNameFor(files_[file].name), bytes.size(), checksum ? *checksum : 0);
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
    const std::vector<std::uint8_t> entry = StagedEntryBytes(StagedNameFor(files_[index].name), bytes.size(), 0);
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

void LeagueCommit::ReplaceFile(std::string_view file, WholeFile&& whole) {
  const std::size_t index = FileIndex(file);
  if (AddStaged(index, whole.bytes, &whole.checksum)) return;
  AddOp(kReplace, index, 0, reinterpret_cast<const std::uint8_t*>(whole.bytes.data()), whole.bytes.size());
}

namespace {

std::string MadeBytes(const LeagueCommit::MadeFile& made) {
  std::string bytes;
  bytes.reserve(made.size);
  made.make([&](std::string_view piece) { bytes += piece; });
  return bytes;
}

}  // namespace

void LeagueCommit::ReplaceFile(std::string_view file, MadeFile&& made) {
  const std::size_t index = FileIndex(file);
  if (!Stageable(index, made.size)) {
    // Not to be staged: its bytes go the usual way.
    ReplaceFile(file, WholeFile{MadeBytes(made), made.checksum});
    return;
  }
  const std::vector<std::uint8_t> entry = StagedEntryBytes(StagedNameFor(files_[index].name), made.size, made.checksum);
  AddOp(kStaged, index, 0, entry.data(), entry.size());
  ops_.back().staged = staged_.size();
  files_[index].plannedLength = made.size;
  made_.emplace(staged_.size(), std::move(made));
  staged_.emplace_back();
}

const std::string& LeagueCommit::StagedBytes(const Op& op) const {
  const auto it = made_.find(op.staged);
  if (it == made_.end()) return staged_[op.staged];
  std::string& read = madeRead_[op.staged];
  if (read.empty()) read = MadeBytes(it->second);
  return read;
}

void LeagueCommit::RemoveStagedFiles() {
  std::error_code ec;
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (ops_[i].staged != kNotStaged && !Superseded(i)) fs::remove(folder_ / StagedNameFor(files_[ops_[i].file].name), ec);
}

void LeagueCommit::SumStagedFiles() {
  // The checksums left to this thread, each staged copy's once (a file and its backup share
  // one); a commit built on this one never reads a staged entry's bytes.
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

void LeagueCommit::WriteStagedFiles(Making& m) {
  // The staged files first, each written once and flushed: the mark may only follow them. They
  // are independent until the mark, so several are written at once (one at a time under the
  // fault injection, which counts the writes in order).
  std::vector<const Op*> staged;
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (ops_[i].staged != kNotStaged && !Superseded(i)) staged.push_back(&ops_[i]);
  std::vector<int> errors(staged.size(), 0);
  // Each written file's descriptor, kept open to be flushed with the others at once.
  std::vector<Fd> written(staged.size());
  const auto writeStaged = [&](std::size_t i, bool cut) {
    const fs::path path = folder_ / StagedNameFor(files_[staged[i]->file].name);
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    int error = fd.open() ? 0 : errno;
    std::uint64_t at = 0;
    const auto put = [&](std::string_view piece) {
      if (!error && !WriteAllAt(fd.get(), reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size(), at))
        error = errno ? errno : EIO;
      at += piece.size();
    };
    if (const auto made = made_.find(staged[i]->staged); made != made_.end() && !cut) {
      // Made now, a piece at a time, and written as it is made, the pieces gathered into whole
      // pages first: a new file's writes that begin or end inside a page (a film's blocks of
      // 32,000 bytes) took the kernel half as long again.
      std::string gathered;
      gathered.reserve(kStagedWriteBytes);
      made->second.make([&](std::string_view piece) {
        while (!piece.empty()) {
          const std::size_t take = std::min(piece.size(), kStagedWriteBytes - gathered.size());
          gathered.append(piece.substr(0, take));
          piece.remove_prefix(take);
          if (gathered.size() == kStagedWriteBytes) {
            put(gathered);
            gathered.clear();
          }
        }
      });
      put(gathered);
      if (!error && at != made->second.size) error = EIO;
    } else {
      // (A made file cut short under the fault injection is made whole first.)
      const std::string_view bytes = StagedBytes(*staged[i]);
      put(cut ? bytes.substr(0, bytes.size() / 2) : bytes);
    }
    if (cut) throw CommitInterrupted();
    if (!error && options_.sync) {
      // Its writing out begins now, while the other films are made: the flush below then mostly
      // waits for writes under way rather than starting them.
      ::sync_file_range(fd.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
      written[i].reset(fd.release());
    } else if (int e = fd.Close(); e && !error) {
      error = e;
    }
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
    MakeMark(m);
    for (std::size_t i = 0; i < staged.size(); i += threads) writeStaged(i, false);
    for (std::thread& t : pool) t.join();
  } else {
    MakeMark(m);
    for (std::size_t i = 0; i < staged.size(); ++i) {
      writeStaged(i, m.fault.CutNext());
      if (errors[i] != 0) break;
      m.fault.Done();
    }
  }
  // Flushed together, with the folder when the journal's name is on the disk already (the
  // staged files' names must be before the mark is: see WriteJournal).
  if (options_.sync && std::all_of(errors.begin(), errors.end(), [](int e) { return e == 0; })) {
    FlushBatch flushes(&options_.flush);
    for (std::size_t i = 0; i < staged.size(); ++i)
      flushes.AddFile(written[i].get(), (folder_ / StagedNameFor(files_[staged[i]->file].name)).string());
    const bool withFolder = m.entryFlushed && !staged.empty();
    if (withFolder) flushes.AddPath(folder_.string(), true);
    if (const std::optional<FlushBatch::Failure> failure = flushes.Flush()) {
      if (failure->folder) {
        m.folderUnflushed = true;
      } else {
        for (std::size_t i = 0; i < staged.size(); ++i)
          if ((folder_ / StagedNameFor(files_[staged[i]->file].name)).string() == failure->path) errors[i] = failure->error;
      }
    }
    for (std::size_t i = 0; i < staged.size(); ++i)
      if (int e = written[i].Close(); e && !errors[i]) errors[i] = e;
  }
  for (std::size_t i = 0; i < staged.size(); ++i) {
    if (errors[i] == 0) continue;
    RemoveStagedFiles();
    throw FileError("Cannot write " + (folder_ / StagedNameFor(files_[staged[i]->file].name)).string() + ": " +
                    Reason(errors[i]) + ". Nothing was saved.");
  }
  if (threads > 1) m.fault.Done(staged.size());
  m.staged = staged.size();
}

}  // namespace zo
