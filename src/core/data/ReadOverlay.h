#pragma once
// The bytes a commit under way writes in place into some files, for a reader that reads those
// files meanwhile: what the commit changes comes from here, the rest from the file, which the
// commit leaves as it was. Built whole before the reading starts and never changed after, so
// any number of threads read it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zo {

// Writes (by their index) by the 4 KB pages they touch, in the order they were added: a day's
// commit writes thousands of records into the player file and a reader reads a few dozen. Pages
// below kFlatPages are found by their number; any further out (no league file is that long) by
// a map. Each page's writes are a chain through one list of entries, so adding one costs no
// allocation of its own (a game's update adds hundreds).
class PageIndex {
 public:
  static constexpr std::uint64_t kPageBytes = 4096;
  static constexpr std::uint64_t kFlatPages = 4096;  // 16 MB
  static constexpr std::uint32_t kEnd = static_cast<std::uint32_t>(-1);
  // Files write `index` of [offset, offset + size) under each page it touches (none when empty).
  void Add(std::uint64_t offset, std::uint64_t size, std::size_t index);
  // The first entry of a page's writes (kEnd for none), the one after an entry, and an entry's
  // write: for (auto at = First(p); at != kEnd; at = Next(at)) ... Write(at).
  std::uint32_t First(std::uint64_t page) const {
    if (page < kFlatPages) return page < flat_.size() ? flat_[static_cast<std::size_t>(page)].head : kEnd;
    const auto it = far_.find(page);
    return it == far_.end() ? kEnd : it->second.head;
  }
  std::uint32_t Next(std::uint32_t at) const { return entries_[at].next; }
  std::size_t Write(std::uint32_t at) const { return entries_[at].write; }
  bool Empty() const { return entries_.empty(); }
  void Clear() {
    entries_.clear();
    flat_.clear();
    far_.clear();
  }

 private:
  struct Entry {
    std::size_t write;
    std::uint32_t next;
  };
  struct Chain {
    std::uint32_t head = kEnd;
    std::uint32_t tail = kEnd;
  };
  void Append(Chain& chain, std::size_t index);
  std::vector<Entry> entries_;
  std::vector<Chain> flat_;
  std::unordered_map<std::uint64_t, Chain> far_;
};

class LeagueCommit;

class ReadOverlay {
 public:
  ReadOverlay() = default;
  // The in-place writes of a sealed commit under way to some files (each name with the file's
  // index in the commit, see LeagueCommit::FindInPlaceWrites), read where the commit holds them:
  // a day's thousands of writes are not copied. Other files get nothing laid.
  ReadOverlay(std::shared_ptr<const LeagueCommit> commit, std::vector<std::pair<std::string, std::size_t>> files);
  // Adds a write to `file` (a plain name, compared ignoring letter case); later writes lie over
  // earlier ones.
  void Add(std::string_view file, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size);
  // Lays the writes to `file` over `size` bytes read from `offset` of it.
  void Lay(std::string_view file, std::uint64_t offset, std::uint8_t* out, std::size_t size) const;
  bool Empty() const { return files_.empty() && !commit_; }

 private:
  struct Write {
    std::uint64_t offset;
    std::size_t data;  // position of the bytes in `bytes`
    std::size_t size;
  };
  struct File {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::vector<Write> writes;
    PageIndex pages;
  };
  const File* Find(std::string_view file) const;
  std::vector<File> files_;
  std::shared_ptr<const LeagueCommit> commit_;
  std::vector<std::pair<std::string, std::size_t>> commitFiles_;
  std::size_t last_ = 0;  // the file Add found last: a commit's writes come file by file
};

}  // namespace zo
