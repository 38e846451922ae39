#pragma once
// A record encoded straight into a buffer of its own size, the bytes `EncodeRecord` gives, without
// growing a byte vector field by field: the post-game update encodes some forty player, team and
// plan records a game this way, into one buffer used again and again.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "data/Cp1252.h"
#include "data/RecordFile.h"

namespace zo {

// Writes fields at a moving position of a buffer of `size` bytes. A field that would pass the
// end, or a text of variable length (whose size the layout cannot know), marks the writing
// failed and writes nothing more.
class SlotFieldWriter {
 public:
  SlotFieldWriter(std::uint8_t* out, std::size_t size) : out_(out), size_(size) {}

  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const char*, const T& v) {
    if constexpr (std::endian::native == std::endian::little) {
      Put<sizeof v>(&v);
    } else {
      std::uint8_t little[sizeof(T)];
      std::memcpy(little, &v, sizeof v);
      std::reverse(little, little + sizeof v);
      Put<sizeof v>(little);
    }
  }
  template <class T, std::size_t N>
  void operator()(const char* name, const std::array<T, N>& a) {
    if constexpr (std::is_arithmetic_v<T> && std::endian::native == std::endian::little) {
      Put<sizeof(a)>(a.data());
    } else {
      for (const auto& e : a) (*this)(name, e);
    }
  }
  template <class R>
    requires HasFields<R, SlotFieldWriter>
  void operator()(const char*, const R& rec) { const_cast<R&>(rec).Fields(*this); }

  void text(const char*, const std::string& s, std::size_t n) {
    if (!Room(n)) return;
    // As FieldWriter::text: plain ASCII is copied and padded, anything else through the code page.
    const std::size_t take = std::min(s.size(), n);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
    if (std::all_of(bytes, bytes + take, [](std::uint8_t c) { return c < 0x80; })) {
      std::memcpy(out_ + pos_, bytes, take);
      std::memset(out_ + pos_ + take, ' ', n - take);
    } else {
      WriteCp1252Fixed(s, out_ + pos_, n);
    }
    pos_ += n;
  }
  template <std::size_t N>
  void text(const char* name, const std::array<std::string, N>& a, std::size_t n) {
    for (const auto& s : a) text(name, s, n);
  }
  template <std::size_t N, std::size_t M>
  void text(const char* name, const std::array<std::array<std::string, M>, N>& a, std::size_t n) {
    for (const auto& row : a) text(name, row, n);
  }
  void vartext(const char*, const std::string&) { failed_ = true; }
  void skip(const char*, std::size_t n) {
    if (!Room(n)) return;
    std::memset(out_ + pos_, 0, n);
    pos_ += n;
  }

  std::size_t Position() const { return pos_; }
  bool Failed() const { return failed_; }

 private:
  bool Room(std::size_t n) {
    if (failed_ || n > size_ - pos_) failed_ = true;
    return !failed_;
  }
  // A size known when compiling: the copy is a few moves, not a call.
  template <std::size_t N>
  void Put(const void* bytes) {
    if (!Room(N)) return;
    std::memcpy(out_ + pos_, bytes, N);
    pos_ += N;
  }
  std::uint8_t* out_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

// `out` becomes EncodeRecord(rec). A record the buffer's writer cannot size goes through
// EncodeRecord itself.
template <class R>
void EncodeRecordInto(const R& rec, std::vector<std::uint8_t>& out) {
  out.resize(RecordBytes<R>());
  SlotFieldWriter writer(out.data(), out.size());
  const_cast<R&>(rec).Fields(writer);
  if (writer.Failed() || writer.Position() != out.size()) out = EncodeRecord(rec);
}

}  // namespace zo
