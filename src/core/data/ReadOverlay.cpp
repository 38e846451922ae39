#include "data/ReadOverlay.h"

#include <algorithm>
#include <cstring>

#include "data/NumText.h"

namespace zo {

namespace {
constexpr std::uint64_t kPageBytes = 4096;
}

const ReadOverlay::File* ReadOverlay::Find(std::string_view file) const {
  for (const File& f : files_)
    if (EqualsNoCase(f.name, file)) return &f;
  return nullptr;
}

void ReadOverlay::Add(std::string_view file, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return;
  File* f = nullptr;
  for (File& g : files_)
    if (!f && EqualsNoCase(g.name, file)) f = &g;
  if (!f) f = &files_.emplace_back(File{std::string(file), {}, {}, {}});
  const std::size_t index = f->writes.size();
  f->writes.push_back({offset, f->bytes.size(), size});
  f->bytes.insert(f->bytes.end(), bytes, bytes + size);
  for (std::uint64_t p = offset / kPageBytes; p <= (offset + size - 1) / kPageBytes; ++p) f->pages[p].push_back(index);
}

void ReadOverlay::Lay(std::string_view file, std::uint64_t offset, std::uint8_t* out, std::size_t size) const {
  if (size == 0) return;
  const File* f = Find(file);
  if (!f) return;
  const std::uint64_t end = offset + size;
  std::vector<std::size_t> picked;
  const std::uint64_t lastPage = (end - 1) / kPageBytes;
  for (std::uint64_t p = offset / kPageBytes; p <= lastPage; ++p)
    if (auto it = f->pages.find(p); it != f->pages.end()) picked.insert(picked.end(), it->second.begin(), it->second.end());
  if (offset / kPageBytes != lastPage) {
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  }
  for (const std::size_t i : picked) {
    const Write& w = f->writes[i];
    const std::uint64_t a = std::max(w.offset, offset), b = std::min(w.offset + w.size, end);
    if (a < b) std::memcpy(out + (a - offset), f->bytes.data() + w.data + (a - w.offset), static_cast<std::size_t>(b - a));
  }
}

}  // namespace zo
