#pragma once
// A league commit: writes to the files of one league folder that reach the disk all together or
// not at all, whatever moment the program is stopped at.
//
//   LeagueCommit commit(leagueFolder);
//   commit.WriteRecord(kGamePlanFile, GamePlanRecord::kFileLength, team, plan);
//   commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, player.RecordNumber, player);
//   commit.Append(kTickerFile, bytes);
//   commit.Commit();
//
// `Commit` first writes every write, with its bytes, into a journal in the league folder
// (`kCommitJournalName`) that ends in a checksummed commit mark, and flushes it to the disk:
// from then on the writes count as made. It then applies them in the order they were added (in
// place; a whole file by a temporary file and a rename, so no reader sees it half written; a
// file's writes in place that follow one another go out by their offsets, those close together
// as one write with the bytes between them as the file holds them),
// flushes each changed file once and each changed folder once, and finishes the journal (one
// byte of its header; the file stays for the next commit to write its journal over). Every
// write is kept as bytes at a place (an append as a write at the length the file had), so
// applying a journal again gives the same files: opening a league (`FinishLeagueCommit`)
// applies a journal whose mark is whole from the start and drops one whose mark is missing or
// wrong.
//
// A big whole file of the league folder (a game film) is not copied into the journal: before
// the journal it is written once as a staged file of its own beside its target
// ("<name>.staged.tmp~"), and the journal holds only its length, its checksum and its staged
// name; applying the journal renames it into place. A stop before the mark leaves a stray
// temporary file that opening the league removes; after the mark the recovery renames it (one
// already renamed is gone, so it is skipped; one whose bytes do not match is left out and told).
//
// Flushes (fsync): every staged file, then the journal and its folder once, with the mark (the
// folder before the journal when the journal's name is on the disk already, so the staged
// files' names are before the mark is); every applied file (not a staged one, flushed already)
// and folder once before the journal is finished; nothing else. The flushes of one phase (the
// staged files with their folder; the applied files and their folders) are made at once
// (data/CommitFlush.h): the guarantees order the phases, not the files inside one. `CommitOptions::sync` turns
// them off (benchmarks, tests: a killed process loses nothing the kernel holds).
//
// What the commits of one league keep from one to the next (the folder's names, descriptors
// of its files, the finished journal) lives in a `CommitCaches` their caller owns
// (data/CommitCaches.h), handed over by `CommitOptions::caches`.
//
// The parts: LeagueCommit.cpp (building the writes and making the commit),
// CommitReadPlan.cpp (the files as the commit will leave them), CommitFolder.cpp (names and the
// folder's listing), CommitStaging.cpp (big whole files), CommitJournal.cpp (the journal's
// format and the recovery), CommitApply.cpp (applying the writes to the files).
#include <cstddef>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/Paths.h"
#include "data/ReadOverlay.h"
#include "data/RecordFile.h"

namespace zo {

class CommitCaches;
struct CommitFolderListing;

inline constexpr std::string_view kCommitJournalName = "ZoCommit.jnl";

// A commit may also name a file directly in the data root (the all-time records book), which
// a game's update changes together with its league: `DataRootFile("ZORECORDS")`. The prefix
// holds a colon, which no league file name may, so it never names a league file.
inline constexpr std::string_view kDataRootPrefix = "::data/";
inline std::string DataRootFile(std::string_view name) { return std::string(kDataRootPrefix) + std::string(name); }

struct CommitOptions {
  bool sync = SyncToDisk();
  // Fault injection for tests: once this many writes of a commit (or of a recovery) are done,
  // the next one is cut in half and CommitInterrupted is thrown, leaving the files as a killed
  // process would. Each staged file is a write, then the journal (so 0 leaves half of the first
  // staged file, or half a journal when nothing is staged), each applied write one more (a
  // staged file's rename too), the journal's finishing byte the last (a recovery: the journal's
// removal). Below 0: never.
  long long stopAfterWrites = -1;
  // What the commit takes from the commits before it and keeps for the next; null: nothing is
  // kept (each commit reads the folder and opens its files anew). Must outlive the commit.
  CommitCaches* caches = nullptr;
  // Tests: called in place of fsync for each descriptor the commit (or its recovery) flushes,
  // from several threads at once within a phase; 0 or the error. Empty: fsync.
  std::function<int(int fd)> flush = nullptr;
};

// `options` with `caches` where it names none.
inline CommitOptions WithCaches(CommitOptions options, CommitCaches* caches) {
  if (!options.caches) options.caches = caches;
  return options;
}

// A save refused because a file of its league is damaged (data/LeagueDamage.h): nothing was
// written. The message says which file and what to do; it is a warning, not a failure.
class DamagedLeagueRefusal : public FileError {
 public:
  using FileError::FileError;
};

// Whether `e` is a save refused while a file of the league is damaged.
inline bool IsDamagedLeagueRefusal(const std::exception& e) {
  return dynamic_cast<const DamagedLeagueRefusal*>(&e) != nullptr;
}
// What a command tells of a save that threw `e`: a refusal for a damaged league file in its own
// words, anything else after `failed` ("The team could not be saved: ").
inline std::string SaveFailureText(const std::exception& e, std::string_view failed) {
  if (IsDamagedLeagueRefusal(e)) return e.what();
  return std::string(failed) + e.what();
}

// Thrown only by the fault injection of CommitOptions.
class CommitInterrupted : public std::runtime_error {
 public:
  CommitInterrupted() : std::runtime_error("The commit was stopped on purpose.") {}
};

class LeagueCommit {
 public:
  explicit LeagueCommit(std::filesystem::path folder, CommitOptions options = {});
  // A commit built while `base` (sealed, and being made on another thread, or made already) is
  // still under way: what this one reads of the folder (planned lengths and bytes, names on the
  // disk, the folder's files) sees the writes of `base` as made, whatever part of them has
  // reached the disk yet. `base` must live until this commit is sealed; it must be made first.
  LeagueCommit(std::filesystem::path folder, CommitOptions options, const LeagueCommit* base);

  const std::filesystem::path& Folder() const { return folder_; }

  // `file` names a file of the league folder: a plain name, looked up ignoring letter case, or
  // a relative path of plain names ("Boxes/game.box"), or a plain name of the data root
  // (`DataRootFile`). Anything else (an absolute path, "..", control characters) throws
  // FileError, so a commit never writes outside its folder and the data root's own files.

  // Bytes at a byte offset; the file grows when needed (a gap reads as zeros).
  void Write(std::string_view file, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size);
  // Record `record` (1-based) of a file of `recordLength`-byte slots: the record's own bytes,
  // cut to the slot.
  void WriteSlot(std::string_view file, std::size_t recordLength, long long record,
                 const std::vector<std::uint8_t>& bytes);
  template <class R>
  void WriteRecord(std::string_view file, std::size_t recordLength, long long record, const R& rec) {
    WriteSlot(file, recordLength, record, EncodeRecord(rec));
  }
  // Only the bytes of `now` that differ from `before` (the slot as read, `beforeSize` of its
  // bytes in the file; bytes past the end of the file count as zeros), at `offset`. A repair
  // that changes a few marker bytes of a large record journals a few bytes.
  void WriteChanges(std::string_view file, std::uint64_t offset, const std::uint8_t* before, std::size_t beforeSize,
                    const std::vector<std::uint8_t>& now);
  // A record slot as `WriteSlot` writes it, but only the byte ranges that differ from the slot
  // as the commit will find it (`PlannedRange`) go into the journal, nearby ranges joined.
  void WriteSlotChanges(std::string_view file, std::size_t recordLength, long long record,
                        const std::vector<std::uint8_t>& bytes);
  void WriteSlotChanges(std::string_view file, std::size_t recordLength, long long record, const std::uint8_t* bytes,
                        std::size_t size);
  // Bytes at the end of the file as the earlier writes of this commit leave it.
  void Append(std::string_view file, const std::uint8_t* bytes, std::size_t size);
  // The whole file anew. A big file of the league folder is staged (see above); the second form
  // takes the bytes over without copying them.
  void ReplaceFile(std::string_view file, std::string_view bytes);
  void ReplaceFile(std::string_view file, std::string&& bytes);
  void ReplaceFile(std::string_view file, const char* bytes) { ReplaceFile(file, std::string_view(bytes)); }
  // Each of the files anew with the same bytes, held once for them all (a file and its backup).
  void ReplaceFiles(std::initializer_list<std::string_view> files, std::string_view bytes);
  // A whole file's bytes with the checksum a staged copy of them is checked by, taken
  // beforehand on any thread.
  struct WholeFile {
    std::string bytes;
    std::uint64_t checksum = 0;
  };
  static WholeFile ChecksummedFile(std::string bytes);
  // As `ReplaceFile(file, std::move(whole.bytes))`, without checksumming the bytes again.
  void ReplaceFile(std::string_view file, WholeFile&& whole);
  // A whole file made only when the commit writes it, piece by piece, by `make` handing its
  // bytes to `put` (`size` of them, checked by `checksum`, both known beforehand): a season run
  // keeps each game's film as its frames, a tenth of the file's bytes, until its day's commit
  // makes the file on its own threads. `make` must give the same bytes each time it is called.
  struct MadeFile {
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
    std::function<void(const std::function<void(std::string_view)>& put)> make;
  };
  void ReplaceFile(std::string_view file, MadeFile&& made);
  void RemoveFile(std::string_view file);

  // The length the file will have once the writes added so far are applied.
  std::uint64_t PlannedLength(std::string_view file);
  // The file's bytes as they will be once the writes added so far are applied (empty for a
  // missing or removed file). A commit shared by several games (a season's day) is read
  // through this, so each game builds on the games before it rather than on the disk.
  std::string PlannedBytes(std::string_view file);
  // The file's stat as the commit took it when it first named the file (null when it was
  // missing, or when the base commit writes it).
  const struct stat* DiskStat(std::string_view file);
  // After `Commit`: the stat of a file this commit wrote in place (by a name it was given for
  // it), as applying left it (taken there once its writes were made), or null (not written in
  // place through the commit's descriptor, or not made yet).
  // What a stat by name right after the commit would find, without looking the name up again.
  const struct stat* AppliedStat(std::string_view file) const;
  // Tells the commit that, where none of its writes falls, the file holds `size` bytes at
  // `offset` (copied) as applying finds it: the bytes between writes applied as one are taken
  // from them rather than read back from the file. Only for bytes known to be the file's (the
  // planned bytes of a records book whose table mirrors the file); like the slots the commit
  // reads itself, they count only through the descriptor it read the file by.
  void KnownBefore(std::string_view file, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size);
  // `size` bytes from `offset` of the file as PlannedBytes would give them (zeros past its end).
  // The disk is read once for a stretch of the file (`PlannedRange` of a wider stretch first
  // makes the narrower ones inside it free) through a descriptor the commit keeps and writes
  // through later.
  void PlannedRange(std::string_view file, std::uint64_t offset, std::size_t size, std::vector<std::uint8_t>& out);
  // The same into `size` bytes at `out`.
  void PlannedRange(std::string_view file, std::uint64_t offset, std::size_t size, std::uint8_t* out);
  // Reads a stretch of the file from the disk as PlannedRange of it would, without copying it
  // out: the ranges inside it that PlannedRange is asked for later are free.
  void ReadAhead(std::string_view file, std::uint64_t offset, std::size_t size);
  // True when this commit, or the sealed one it is built on, writes the file.
  bool Touches(std::string_view file);
  // The in-place writes of this sealed commit to `file` (looked up ignoring letter case), in the
  // order it makes them, each as its offset and bytes: laid over the file as it is before the
  // commit, they give it as the commit leaves it. False, giving none, when the commit replaces or
  // removes the file; true, giving none, when it does not write it.
  bool ForEachInPlaceWrite(std::string_view file,
                           const std::function<void(std::uint64_t, const std::uint8_t*, std::size_t)>& each) const;
  // The same writes where this sealed commit holds them, for readers of the file while it is
  // made (any number of threads, nothing copied): false when the commit replaces or removes the
  // file, or names it in more than one spelling; else `index` (kNoFile when it does not write the
  // file), where its writes end (`end`, 0 for none) and whether any has bytes.
  static constexpr std::size_t kNoFile = static_cast<std::size_t>(-1);
  bool FindInPlaceWrites(std::string_view file, std::size_t& index, std::uint64_t& end, bool& any) const;
  // Lays the writes to file `index` (as found above) over `size` bytes read from `offset` of the
  // file as it was before the commit.
  void LayInPlaceWrites(std::size_t index, std::uint64_t offset, std::uint8_t* out, std::size_t size) const;
  // Where the file lies on the disk (its name as spelled there).
  std::filesystem::path DiskPath(std::string_view file);
  // The name of a file of the league folder as it is spelled on the disk (looked up ignoring
  // letter case), or nothing when no file of that name is there.
  std::optional<std::string> NameOnDisk(std::string_view file);
  // The names of the regular files of the league folder. The folder is read once a commit
  // (missing names are looked up in the same reading), so a large folder is not read again for
  // every new file; what this commit writes is not in it. A reading is kept between commits
  // while the folder's stat (inode, size, change and modification times) is unchanged, and a
  // commit lays its own creations and removals over it once made, so a season's folder of box
  // files is not read again for every game. The list is valid until `Commit`.
  const std::vector<std::string>& FolderFiles();
  // The writes the commit makes: one that a later replacement or removal of its file supersedes
  // is not counted (nor journalled, nor applied).
  std::size_t WriteCount() const { return ops_.size() - supersededOps_; }
  // This commit and how many writes it has made to `file` so far: two equal marks of one file
  // mean nothing was written to it between them (a reader that follows its own writes, like
  // the records book's table over a season's day, need not read the file again).
  using WritesMark = std::pair<std::uint64_t, std::size_t>;
  WritesMark WritesMarkOf(std::string_view file);
  // The base commit's mark of its writes to `file`, while this commit has written nothing to
  // it: bytes that stood for the file as the base plans it stand for it here too (a season's
  // day builds on the day before's commit). None without a base or once this commit writes it.
  std::optional<WritesMark> BaseWritesMarkOf(std::string_view file);
  bool Empty() const { return ops_.empty(); }
  // True once the journal with its mark is on the disk: from then on the writes count as made,
  // even when applying them fails (the next open finishes them).
  bool Marked() const { return marked_; }

  // Makes the writes (see above); an empty commit does nothing. A journal left by an earlier
  // commit is finished first. Throws FileError, with a message fit to show: before the mark
  // nothing has changed (a read-only league file is refused here, and so is, by
  // DamagedLeagueRefusal, a write to a file of a league whose caches hold its saves while one
  // of its files is damaged: CommitCaches::HoldSaves); after it, the writes are made when the
  // league is next opened. The commit can be made once.
  void Commit();
  // The same; the files whose names `applyFirst` accepts are applied before the others, and
  // `firstApplied` is called once they are (a day's games read those while the rest goes on).
  void Commit(const std::function<bool(std::string_view)>& applyFirst, const std::function<void()>& firstApplied);

  // Ends the building: no more writes, the journal's entries final (its mark, their checksum, is
  // taken by `Commit`). After it `Commit` reads only what it owns and changes nothing a commit
  // built on this one reads, so it may run on another thread while the next one is built.
  // `Commit` seals a commit that is not sealed yet. A commit built on one sealed here lists the
  // folder from it (what it listed, with its own creations and removals) while it is made.
  void Seal();

  // A reading of the folder's names (data/CommitCaches.h).
  using FolderListing = CommitFolderListing;

 private:
  static constexpr std::size_t kNoOp = static_cast<std::size_t>(-1);
  // A descriptor the commit holds, perhaps with the descriptors kept between commits (see
  // ReadDescriptor): closed once nothing holds it.
  class OwnedFd {
   public:
    int get() const { return fd_; }
    void reset(int fd = -1) {
      fd_ = fd;
      holder_ = fd >= 0 ? std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); }) : nullptr;
    }
    void Share(int fd, std::shared_ptr<void> holder) {
      fd_ = fd;
      holder_ = std::move(holder);
    }
    const std::shared_ptr<void>& Holder() const { return holder_; }

   private:
    int fd_ = -1;
    std::shared_ptr<void> holder_;
  };
  struct DiskSpan {
    std::uint64_t offset = 0;
    // As read (not zero-filled first: the read fills them); the file ended where it is shorter
    // than asked.
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    std::size_t asked = 0;
  };
  struct FileState {
    std::string name;  // relative to the folder, as found on disk
    std::uint64_t plannedLength = 0;
    bool removed = false;  // the last write of this commit removes it
    // A descriptor opened to read the file while the commit is built, kept for applying it
    // (checked then: a file replaced meanwhile is opened again). -1: none.
    OwnedFd fd;
    bool fdWritable = false;
    bool fdTried = false;
    // The stat taken when the commit first named the file (not for a file of the base).
    bool statKnown = false;
    bool found = false;
    struct stat st {};
    std::vector<std::size_t> ops;  // this commit's writes to the file, by index in ops_ (superseded too)
    // The in-place writes by the 4 KB pages they touch, and the last write that settles the file
    // whole: a day's commit reads a record slot among thousands of writes to the file.
    PageIndex pages;
    std::size_t lastWhole = kNoOp;
    std::size_t lastWholeAt = 0;  // its place in `ops`
    // The journal bytes and count of the writes from the last whole one on: those a later whole
    // write supersedes.
    std::uint64_t liveBytes = 0;
    std::size_t liveOps = 0;
    std::vector<DiskSpan> spans;   // stretches read by PlannedRange; kept until the commit is made
    // The file in the base commit (BaseOf), once looked up.
    bool baseKnown = false;
    bool inBase = false;
    std::size_t baseIndex = 0;
    // Stretches of the file as applying finds it before this commit's writes: the slots that
    // WriteSlotChanges found its changed ranges against where no write of this commit fell (in
    // `spans` or in `knownCopies_`). They fill the gaps between the writes applied as one, so
    // those gaps are not read back from the file first.
    struct Known {
      std::uint64_t offset;
      const std::uint8_t* bytes;
      std::size_t size;
    };
    std::vector<Known> known;
    // Some of `known` came from the caller (KnownBefore), true of the file its stat found; and
    // whether `fd` is of that file.
    bool knownByStat = false;
    bool fdIsStatFile = false;
  };
  struct Op {
    std::uint8_t kind;
    std::size_t file;
    std::uint64_t offset;
    std::size_t data;  // position of the bytes in journal_
    std::uint64_t size;
    std::size_t staged = kNotStaged;  // index in staged_ of a staged file's bytes
  };
  static constexpr std::size_t kNotStaged = static_cast<std::size_t>(-1);
  std::size_t FileIndex(std::string_view file);
  // `Seal` without the listing a commit built on this one takes (`Commit`'s own sealing).
  void SealWrites();
  void ReadFolder();
  // True for a write that a later replacement or removal of its file supersedes: it stays in
  // ops_ and journal_ (a commit built on this one reads them while it is made) but is neither
  // journalled nor applied.
  bool Superseded(std::size_t op) const {
    const std::size_t whole = files_[ops_[op].file].lastWhole;
    return whole != kNoOp && op < whole;
  }
  // Where op's entry starts in journal_.
  std::size_t EntryStart(const Op& op) const;
  std::optional<std::string> NameOnDisk(std::string_view file, struct stat& st);
  // The kept reading of the folder, brought up to date with this commit's writes once they are
  // made (when nothing else changed the folder meanwhile).
  void UpdateKeptListing(const std::optional<struct stat>& before);
  // This commit's creations and removals of files (and the subfolders it makes) laid over a
  // listing of the folder.
  void LayCreationsAndRemovals(FolderListing& listing) const;
  // The folder as this commit leaves it: its listing with its own creations and removals laid
  // over it (`afterListing_`).
  std::shared_ptr<const FolderListing> ListingAfter();
  void AddOp(std::uint8_t kind, std::size_t file, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size);
  bool AddStaged(std::size_t file, std::string& bytes, const std::uint64_t* checksum = nullptr);
  // Whether `file` of `size` bytes can be staged beside its name.
  bool Stageable(std::size_t file, std::uint64_t size) const;
  // The bytes of staged op `op`, made (once) for a file given as a MadeFile.
  const std::string& StagedBytes(const Op& op) const;
  void RemoveStagedFiles();
  // The state of `file` as the base commit leaves it, or null when the base does not touch it.
  const FileState* BaseFile(std::string_view file, std::size_t* index = nullptr) const;
  // The same for this commit's file `index`, looked up once (the base changes no more).
  const FileState* BaseOf(std::size_t index, std::size_t* baseIndex = nullptr);
  // `bytes` with this commit's writes to file `index` applied.
  void ApplyPlanned(std::size_t index, std::string& bytes) const;
  bool SettlesWhole(std::size_t index) const;
  void PlannedRangeInto(std::size_t index, std::uint64_t offset, std::size_t size, std::uint8_t* out);
  // PlannedRangeInto's bytes laid together from the disk and the writes over them.
  // (`inBase`, `baseIndex`: the file as BaseFile finds it; `baseWrites`, `ownWrites`: whether
  // WritesFallIn finds writes of the base's, of this commit's, in the range.)
  void LayPlannedRange(std::size_t index, const FileState* inBase, std::size_t baseIndex, std::uint64_t offset,
                       std::size_t size, std::uint8_t* out, bool baseWrites, bool ownWrites);
  // Whether a write of `ops` to file `f` falls in [offset, offset + size), or one settles it whole.
  static bool WritesFallIn(const FileState& f, const std::vector<Op>& ops, std::uint64_t offset, std::size_t size);
  // Points `bytes` at [offset, offset + size) of file `index` as read from the disk, of which
  // the file holds `held` (the rest reads as zeros), and returns true; false when the disk does
  // not count (the base settles the file whole). Where no write falls in the range, these are
  // its planned bytes without a copy.
  bool DiskRange(std::size_t index, const FileState* inBase, std::size_t baseIndex, std::uint64_t offset, std::size_t size,
                 const std::uint8_t*& bytes, std::size_t& held);
  // The stretch read from the disk that holds [offset, offset + size) of file `index`, read now
  // when none does; null when the base settles the file whole (nothing of the disk counts).
  const DiskSpan* SpanFor(std::size_t index, std::uint64_t offset, std::size_t size, bool inBase, std::size_t baseIndex);
  // Files `ops_[op]` under its file (its op list, pages, last whole write).
  void IndexOp(std::size_t op);
  // The descriptor of file `index` for reading (opened once), or -1 when it cannot be opened.
  int ReadDescriptor(std::size_t index);
  // Lays this commit's writes to file `index` over bytes [offset, offset + size) in `out`.
  void ApplyPlannedRange(std::size_t index, std::uint64_t offset, std::uint8_t* out, std::size_t size) const;
  void AddChangedRanges(std::size_t index, std::uint64_t offset, const std::uint8_t* before, std::size_t beforeSize,
                        const std::uint8_t* now, std::size_t n, std::size_t joinGap);

  // A commit being made (`Commit`): its journal's descriptor and pieces, the fault injection.
  struct Making;
  // `Commit`'s steps, in their order: a commit of a league whose saves are held refused; the
  // journal left by an earlier commit written over or
  // finished first; the folder's stat, for the kept reading of it; read-only files refused; the
  // staged files' checksums; the journal's pieces; the staged files written (and the mark
  // taken meanwhile); the journal with its mark; the writes applied and the journal finished.
  void RefuseWhileHeld() const;
  // The journal written and applied (Commit, past its refusals).
  void MakeCommit(const std::function<bool(std::string_view)>& applyFirst, const std::function<void()>& firstApplied);
  void TakeJournal(Making& m);
  std::optional<struct stat> FolderBefore() const;
  void RefuseReadOnly() const;
  void SumStagedFiles();
  void GatherJournal(Making& m);
  void MakeMark(Making& m) const;
  void WriteStagedFiles(Making& m);
  void WriteJournal(Making& m);
  void ApplyWrites(Making& m, const std::function<bool(std::string_view)>& applyFirst,
                   const std::function<void()>& firstApplied, const std::optional<struct stat>& folderBefore);

  std::filesystem::path folder_;
  CommitOptions options_;
  std::uint64_t serial_;  // unique among the process's commits (WritesMarkOf)
  std::vector<std::uint8_t> journal_;  // header and entries, as they go to the disk
  std::vector<FileState> files_;
  std::map<std::string, std::size_t, std::less<>> fileIndex_;
  std::string lastFileName_;  // the name FileIndex last found in fileIndex_, and its index
  std::size_t lastFileIndex_ = kNoOp;
  std::vector<Op> ops_;
  // The superseded writes: their count and the bytes of their entries in journal_.
  std::size_t supersededOps_ = 0;
  std::uint64_t supersededBytes_ = 0;
  std::vector<std::string> staged_;  // the bytes of staged files, kept out of the journal
  // Staged writes whose entry's checksum `Commit` takes, on the thread that makes it, rather
  // than the one that builds the commit: 0 in their entries until then.
  std::vector<std::size_t> unsummed_;
  // Staged files made when written, by their index in staged_ (whose bytes are then empty until
  // `StagedBytes` makes them, for a read of the planned file).
  std::map<std::size_t, MadeFile> made_;
  mutable std::map<std::size_t, std::string> madeRead_;
  std::shared_ptr<const FolderListing> listing_;  // the folder as read, or as kept
  bool listingKept_ = false;  // taken from an earlier reading rather than read by this commit
  std::optional<struct stat> listingStat_;  // the folder's stat when listed, while no base was under way
  // The bytes PlannedBytes read from the disk, by file: a day's games read the records books and
  // lists once a commit, not once a game. Dropped when sealed.
  std::map<std::size_t, std::string> diskBytes_;
  std::vector<std::string> folderFiles_;  // over a base: the listing's files as the base leaves them
  // Made when sealed, once the folder was listed: what a commit built on this one lists while
  // this one is made (a season's next day), rather than a folder being written under it.
  std::shared_ptr<const FolderListing> afterListing_;
  bool listingFromBase_ = false;  // listing_ is the base's afterListing_
  std::vector<std::uint8_t> slotBefore_;  // WriteSlotChanges' read of a slot
  std::vector<std::unique_ptr<std::uint8_t[]>> knownCopies_;  // planned slots that FileState::known points into
  std::vector<std::optional<struct stat>> appliedStats_;  // by file, once applied (AppliedStat)
  const LeagueCommit* base_ = nullptr;  // until sealed
  bool folderListedAlone_ = false;  // the folder was read while no base was under way
  bool sealed_ = false;
  bool done_ = false;
  bool marked_ = false;
};

enum class CommitRecovery {
  NoJournal,  // nothing was left to do
  Finished,   // a committed journal was applied
  Dropped,    // a journal without a whole commit mark was removed unapplied
};

struct CommitRecoveryResult {
  CommitRecovery outcome = CommitRecovery::NoJournal;
  std::string message;  // what happened, fit to show; empty for NoJournal
};

// Finishes or drops the journal a stopped commit left in `folder` (see above). Throws FileError
// when a committed journal cannot be applied; the journal then stays for the next try.
CommitRecoveryResult FinishLeagueCommit(const std::filesystem::path& folder, const CommitOptions& options = {});

// True when `folder` holds a journal for FinishLeagueCommit to apply or drop (not a finished
// one, which a commit leaves for the next one to write over).
bool CommitJournalPending(const std::filesystem::path& folder);

// False for the commit's finished journal and for the old files its whole-file replacements keep
// under their temporary names to write over next time (opening a league removes those): what
// holds no league data, left out wherever a folder's files are compared or fingerprinted.
bool HoldsLeagueData(const std::filesystem::path& file);

// What opening a league does to its folder before anything reads it: finishes or drops a
// journal, then removes the temporary files of whole-file saves a stop left behind. Returns a
// note to show (empty when there was nothing to do). Throws FileError as FinishLeagueCommit.
std::string PrepareLeagueFolder(const std::filesystem::path& folder, const CommitOptions& options = {});

}  // namespace zo
