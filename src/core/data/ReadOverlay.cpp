/*
 * Keeps pending writes per file and copies the parts that overlap a read over the bytes the reader
 * already has. Add gathers a file's bytes in one buffer and indexes each write by page; Lay
 * collects the writes on the pages read and copies their overlaps in the order they were added.
 * Files listed with a commit are answered by that commit instead.
 */
#include "data/ReadOverlay.h"

#include <algorithm>
#include <cstring>

#include "data/LeagueCommit.h"
#include "data/NumText.h"

namespace zo {

namespace {
constexpr std::uint64_t kPageBytes = PageIndex::kPageBytes;
}

const ReadOverlay::File* ReadOverlay::Find(std::string_view file) const {
  for (const File& f : files_)
    if (EqualsNoCase(f.name, file)) return &f;
  return nullptr;
}

void PageIndex::Append(Chain& chain, std::size_t index) {
  const auto at = static_cast<std::uint32_t>(entries_.size());
  // Links are positions in entries_, not pointers, so they survive the vector growing.
  entries_.push_back({index, kEnd});
  if (chain.tail == kEnd) chain.head = at;
  else entries_[chain.tail].next = at;
  chain.tail = at;
}

void PageIndex::Add(std::uint64_t offset, std::uint64_t size, std::size_t index) {
  if (size == 0) return;
  // The last byte picks the last page: 200 bytes at 4000 end at 4199, so pages 0 and 1 both get
  // the write.
  for (std::uint64_t p = offset / kPageBytes; p <= (offset + size - 1) / kPageBytes; ++p) {
    if (p < kFlatPages) {
      if (flat_.size() <= p) flat_.resize(static_cast<std::size_t>(p) + 1);
      Append(flat_[static_cast<std::size_t>(p)], index);
    } else {
      Append(far_[p], index);
    }
  }
}

void ReadOverlay::Add(std::string_view file, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return;
  if (last_ >= files_.size() || files_[last_].name != file) {
    last_ = files_.size();
    for (std::size_t i = 0; i < files_.size() && last_ == files_.size(); ++i)
      if (EqualsNoCase(files_[i].name, file)) last_ = i;
    if (last_ == files_.size()) files_.push_back(File{std::string(file), {}, {}, {}});
  }
  File& f = files_[last_];
  const std::size_t index = f.writes.size();
  // The bytes' position is taken before they are appended, so it marks their start.
  f.writes.push_back({offset, f.bytes.size(), size});
  f.bytes.insert(f.bytes.end(), bytes, bytes + size);
  f.pages.Add(offset, size, index);
}

ReadOverlay::ReadOverlay(std::shared_ptr<const LeagueCommit> commit, std::vector<std::pair<std::string, std::size_t>> files)
    : commit_(std::move(commit)), commitFiles_(std::move(files)) {}

void ReadOverlay::Lay(std::string_view file, std::uint64_t offset, std::uint8_t* out, std::size_t size) const {
  if (size == 0) return;
  if (commit_) {
    for (const auto& [name, index] : commitFiles_)
      if (EqualsNoCase(name, file)) {
        commit_->LayInPlaceWrites(index, offset, out, size);
        return;
      }
  }
  const File* f = Find(file);
  if (!f) return;
  const std::uint64_t end = offset + size;
  std::vector<std::size_t> picked;
  const std::uint64_t lastPage = (end - 1) / kPageBytes;
  for (std::uint64_t p = offset / kPageBytes; p <= lastPage; ++p)
    for (std::uint32_t at = f->pages.First(p); at != PageIndex::kEnd; at = f->pages.Next(at)) picked.push_back(f->pages.Write(at));
  // A write spanning pages is picked once for each; sorting by index drops repeats and restores
  // the order added, so later writes still win. One page's chain is already so.
  if (offset / kPageBytes != lastPage) {
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  }
  for (const std::size_t i : picked) {
    const Write& w = f->writes[i];
    // A write of 100 to 150 under a read from 120 gives 30 bytes, taken 20 into the write.
    const std::uint64_t a = std::max(w.offset, offset), b = std::min(w.offset + w.size, end);
    if (a < b) std::memcpy(out + (a - offset), f->bytes.data() + w.data + (a - w.offset), static_cast<std::size_t>(b - a));
  }
}

}  // namespace zo
