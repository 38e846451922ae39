#pragma once
// What league commits keep from one commit to the next: the folder's names, descriptors of its
// files and its finished journal. A game's update writes the same dozen files of one folder
// every game; reading the folder, opening the files and making the journal anew each time costs
// more than the writes. Owned by whoever makes a league's commits (the league's state holds one,
// `League::CommitCaches`) and handed to each commit by `CommitOptions::caches`; a commit given
// none keeps nothing and finds everything anew. Each kept thing serves a commit only when the
// disk shows it unchanged (see LeagueCommit.cpp), so a stale one costs a reading, never a wrong
// file. Commits on several threads may share one.
#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zo {

// A reading of a league folder's names.
struct CommitFolderListing {
  std::vector<std::string> files;  // the regular files
  // Every entry (folders too) by its name as EqualsNoCase folds it; the spellings on the disk.
  std::unordered_map<std::string, std::vector<std::string>> byFolded;

  bool Holds(const std::string& name) const;
  void Add(const std::string& name, bool regular);
  void Remove(const std::string& name);
};

class CommitCaches {
 public:
  CommitCaches();
  ~CommitCaches();  // closes the kept journals (kept descriptors close with their last holder)
  CommitCaches(const CommitCaches&) = delete;
  CommitCaches& operator=(const CommitCaches&) = delete;

  // A number no other commit of these caches has had (LeagueCommit::WritesMarkOf): counted from
  // a random start, so two sets of caches, or a commit without any, do not share one.
  std::uint64_t NextSerial() { return serial_.fetch_add(1, std::memory_order_relaxed); }
  // A serial for a commit made without caches.
  static std::uint64_t RandomSerial();

  // How many commits made with these caches have reached their mark (written their journal
  // whole): a command's commits can be counted by it.
  std::uint64_t MarkedCommits() const { return marked_.load(std::memory_order_relaxed); }

  // Tests: the next commit of these caches that goes on to write (neither empty nor refused) is
  // broken off as CommitOptions::stopAfterWrites breaks it, after `writes` writes; once (a
  // commit given a stop of its own keeps it). It reaches the commit of a command that makes its
  // own options, so a test can fail that commit as a disk error would (it throws a FileError).
  void StopNextCommitAfter(long long writes) { stopNext_.store(writes, std::memory_order_relaxed); }
  // The stop for the commit being made now, taken once (below 0: none).
  long long TakeNextCommitStop() { return stopNext_.exchange(-1, std::memory_order_relaxed); }

  // Removes the old files that whole-file replacements of the commits kept under their
  // temporary names to write over next time (a run that ends leaves nothing temporary behind).
  void RemoveSpares();

  // The saves held back from a league folder while a file of it is damaged
  // (data/LeagueDamage.h): a commit of these caches that writes one of `files` there is refused
  // before it writes anything (LeagueCommit::Commit), and so is a whole-table save of the
  // league (data/LeagueTables.h). Set and lifted by the check of the league's files.
  struct HeldSaves {
    std::string finding;             // the check's finding these stand for
    std::vector<std::string> files;  // the files the check judges, by their plain names
    // Why the saves are held, the files judged again when one of them changed since the
    // finding (once they are whole again, what was read while one was damaged is still held).
    std::function<std::string()> why;
    // Whether `file` (a plain name, any case) is one of `files`.
    bool Judges(std::string_view file) const;
  };
  void HoldSaves(const std::string& folder, std::shared_ptr<const HeldSaves> held);
  void ReleaseSaves(const std::string& folder);
  // What is held from `folder` (a league folder, with or without its closing '/'), or null.
  std::shared_ptr<const HeldSaves> SavesHeld(const std::string& folder) const;
  // Why a save of `file` to `folder` is refused, or empty when it may go on.
  std::string SaveRefusal(const std::string& folder, std::string_view file) const;

 private:
  friend class LeagueCommit;

  // The last reading of each league folder, with the folder's stat taken before it.
  struct KeptListing {
    struct stat folder {};
    std::shared_ptr<CommitFolderListing> listing;
  };
  // Tests make folders by the thousand; a program has one league open, now and then two.
  static constexpr std::size_t kMaxKeptFolders = 8;
  std::mutex listingMutex_;
  std::unordered_map<std::string, KeptListing> listings_;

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
  // Two leagues' files and the data root's; a folder left behind loses its descriptors soon.
  static constexpr std::size_t kMaxKeptDescriptors = 40;
  std::mutex descriptorMutex_;
  std::unordered_map<std::string, KeptDescriptor> descriptors_;

  // The journal file of each league folder a commit finished, kept open and written over in
  // place by the next commit: making and removing it every commit costs the file system an
  // inode each time (ext4 without a journal of its own looks for every new inode past the ones
  // freed in the last half minute, so each removal makes the next creations dearer). One serves
  // only while the stat by name finds it as this program left it (device, inode, size and
  // times), so a journal another program wrote there is finished first.
  struct KeptJournal {
    int fd = -1;
    struct stat st {};
    bool entryFlushed = false;  // its folder was flushed since its name was made
  };
  static constexpr std::size_t kMaxKeptJournals = 8;
  std::mutex journalMutex_;
  std::unordered_map<std::string, KeptJournal> journals_;
  KeptJournal TakeJournal(const std::string& folder);
  void KeepJournal(const std::string& folder, const KeptJournal& kept);

  // The paths of those old files, noted once a commit has applied its replacements.
  std::mutex spareMutex_;
  std::set<std::string> spares_;
  void NoteSpare(std::string path);

  mutable std::mutex heldMutex_;
  std::unordered_map<std::string, std::shared_ptr<const HeldSaves>> held_;

  std::atomic<std::uint64_t> serial_;
  std::atomic<std::uint64_t> marked_{0};
  std::atomic<long long> stopNext_{-1};
};

}  // namespace zo
