// The names of a commit's files: the league folder's listing (kept between commits while the
// folder is unchanged), names looked up ignoring letter case, and each file's state by name.
#include "data/LeagueCommit.h"

#include <dirent.h>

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
#include <random>

#include "data/CommitCaches.h"
#include "data/CommitFiles.h"

namespace zo {

using namespace commit_parts;

bool CommitFolderListing::Holds(const std::string& name) const {
  const auto it = byFolded.find(FoldedName(name));
  return it != byFolded.end() && std::find(it->second.begin(), it->second.end(), name) != it->second.end();
}

void CommitFolderListing::Add(const std::string& name, bool regular) {
  if (Holds(name)) return;
  byFolded[FoldedName(name)].push_back(name);
  if (regular) files.push_back(name);
}

void CommitFolderListing::Remove(const std::string& name) {
  const auto it = byFolded.find(FoldedName(name));
  if (it == byFolded.end()) return;
  std::erase(it->second, name);
  if (it->second.empty()) byFolded.erase(it);
  std::erase(files, name);
}

CommitCaches::CommitCaches() : serial_(RandomSerial()) {}

CommitCaches::~CommitCaches() {
  for (const auto& [name, j] : journals_) ::close(j.fd);
}

void CommitCaches::NoteSpare(std::string path) {
  const std::lock_guard lock(spareMutex_);
  spares_.insert(std::move(path));
}

void CommitCaches::RemoveSpares() {
  const std::lock_guard lock(spareMutex_);
  for (const std::string& path : spares_) ::unlink(path.c_str());
  spares_.clear();
}

std::uint64_t CommitCaches::RandomSerial() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

CommitCaches::KeptJournal CommitCaches::TakeJournal(const std::string& folder) {
  const std::lock_guard lock(journalMutex_);
  const auto it = journals_.find(folder);
  if (it == journals_.end()) return {};
  KeptJournal kept = it->second;
  journals_.erase(it);
  return kept;
}

void CommitCaches::KeepJournal(const std::string& folder, const KeptJournal& kept) {
  const std::lock_guard lock(journalMutex_);
  if (journals_.size() >= kMaxKeptJournals && !journals_.contains(folder)) {
    for (const auto& [name, j] : journals_) ::close(j.fd);
    journals_.clear();
  }
  if (const auto it = journals_.find(folder); it != journals_.end()) ::close(it->second.fd);
  journals_[folder] = kept;
}

void LeagueCommit::ReadFolder() {
  if (listing_) return;
  // The base being made writes the folder: it is listed as the base leaves it, from what the
  // base listed and writes, rather than read again (a season's folder of box files, every day).
  // Names another program makes meanwhile are not in it (a running season holds the folder's
  // lock), so a new name is not looked for on the disk again either (a game's new box file).
  if (base_ && base_->afterListing_) {
    listing_ = base_->afterListing_;
    listingFromBase_ = true;
    return;
  }
  const std::optional<struct stat> folderStat = FolderStat(folder_);
  CommitCaches* caches = options_.caches;
  if (folderStat && caches) {
    const std::lock_guard lock(caches->listingMutex_);
    if (auto it = caches->listings_.find(folder_.string());
        it != caches->listings_.end() && SameStat(it->second.folder, *folderStat)) {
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
      if (folderStat && !base_ && caches) {
        const std::lock_guard lock(caches->listingMutex_);
        auto& kept = caches->listings_;
        if (kept.size() >= CommitCaches::kMaxKeptFolders && !kept.contains(folder_.string())) kept.clear();
        kept[folder_.string()] = {*folderStat, listing};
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
  return folderListedAlone_ || listingFromBase_ ? listing_->files : folderFiles_;
}

void LeagueCommit::LayCreationsAndRemovals(FolderListing& listing) const {
  for (const FileState& f : files_) {
    if (f.ops.empty() || IsDataRootName(f.name)) continue;
    // A file in a subfolder: applying makes the subfolder.
    if (const std::size_t slash = f.name.find('/'); slash != std::string::npos) listing.Add(f.name.substr(0, slash), false);
    else if (f.removed) listing.Remove(f.name);
    else listing.Add(f.name, true);
  }
}

std::shared_ptr<const CommitFolderListing> LeagueCommit::ListingAfter() {
  auto after = std::make_shared<FolderListing>(*listing_);
  if (!folderListedAlone_ && !listingFromBase_) {
    // Read while a base was being made: its files as the base leaves them.
    after->files = folderFiles_;
    for (const std::string& name : folderFiles_)
      if (!after->Holds(name)) after->byFolded[FoldedName(name)].push_back(name);
  }
  std::erase_if(after->files,
                [](const std::string& name) { return name == kCommitJournalName || name.ends_with(kTemporarySuffix); });
  LayCreationsAndRemovals(*after);
  // The journal stays once made: a commit must not take it for absent.
  const std::string journal(kCommitJournalName);
  if (!after->Holds(journal)) after->byFolded[FoldedName(journal)].push_back(journal);
  return after;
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
        if (name == file && ::lstat(JoinPath(folder_.native(), name).c_str(), &st) == 0) return name;
    for (const std::string& name : it->second)
      if (::lstat(JoinPath(folder_.native(), name).c_str(), &st) == 0) return name;
    return std::nullopt;
  };
  if (listing_ && file.find('/') == std::string_view::npos) {
    // The folder was read already by this commit: a name it did not hold is not looked for on
    // the disk again (a game's new box file). A kept reading may miss a file another program
    // made in the same clock tick as this program's last change, so the name as given is
    // looked for then.
    if (std::optional<std::string> name = amongListed(true)) return name;
    if (listingKept_ && ::lstat(JoinPath(folder_.native(), file).c_str(), &st) == 0) return std::string(file);
    return std::nullopt;
  }
  if (::lstat(JoinPath(folder_.native(), file).c_str(), &st) == 0) return std::string(file);
  if (file.find('/') != std::string_view::npos) return std::nullopt;
  ReadFolder();
  return amongListed(false);
}

void LeagueCommit::UpdateKeptListing(const std::optional<struct stat>& before) {
  CommitCaches* caches = options_.caches;
  if (!before || !caches) return;
  // This commit's hold goes first, so the kept reading is changed in place rather than copied.
  listing_.reset();
  const std::lock_guard lock(caches->listingMutex_);
  const auto it = caches->listings_.find(folder_.string());
  // Changed by someone else since it was read: the next commit reads the folder again.
  if (it == caches->listings_.end() || !SameStat(it->second.folder, *before)) return;
  const std::optional<struct stat> after = FolderStat(folder_);
  if (!after) {
    caches->listings_.erase(it);
    return;
  }
  if (it->second.listing.use_count() > 1) it->second.listing = std::make_shared<FolderListing>(*it->second.listing);
  FolderListing& listing = *it->second.listing;
  LayCreationsAndRemovals(listing);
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
    found = ::lstat(PathTextOf(folder_, name).c_str(), &st) == 0;
    if (!found) {
      name = std::string(kDataRootPrefix) + ResolveInFolder(DataRoot(), name.substr(kDataRootPrefix.size())).filename().string();
      found = ::lstat(PathTextOf(folder_, name).c_str(), &st) == 0;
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

}  // namespace zo
