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
  // With `countedTexts`, a text of variable length is written as FieldWriter writes it (its
  // count, then its bytes) where the caller sizes the slot itself (a box record's slot).
  SlotFieldWriter(std::uint8_t* out, std::size_t size, bool countedTexts)
      : out_(out), size_(size), countedTexts_(countedTexts) {}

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
    // As FieldWriter::text: plain ASCII is copied and padded, anything else through the code
    // page. The copy goes eight bytes at a time and notes any high bit on the way; a text with
    // one is written again through the code page.
    const std::size_t take = std::min(s.size(), n);
    const char* in = s.data();
    std::uint8_t* out = out_ + pos_;
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= take; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, in + i, 8);
      high |= word;
      std::memcpy(out + i, &word, 8);
    }
    for (; i < take; ++i) {
      const auto c = static_cast<std::uint8_t>(in[i]);
      high |= c;
      out[i] = c;
    }
    if (high & 0x8080808080808080ULL) [[unlikely]]
      WriteCp1252Fixed(s, out, n);
    else if (take < n)
      std::memset(out + take, ' ', n - take);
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
  void vartext(const char* name, const std::string& s) {
    if (!countedTexts_) {
      Fail();
      return;
    }
    const std::string bytes = Utf8ToCp1252(s);
    const std::size_t n = std::min<std::size_t>(bytes.size(), 32767);
    (*this)(name, static_cast<std::int16_t>(n));
    if (!Room(n)) return;
    std::memcpy(out_ + pos_, bytes.data(), n);
    pos_ += n;
  }
  void skip(const char*, std::size_t n) {
    if (!Room(n)) return;
    std::memset(out_ + pos_, 0, n);
    pos_ += n;
  }

  std::size_t Position() const { return pos_; }
  bool Failed() const { return failed_; }

 private:
  // One compare a field: a failed writing has no room left, so nothing more is written.
  [[gnu::always_inline]] bool Room(std::size_t n) {
    if (n > size_ - pos_) [[unlikely]] {
      Fail();
      return false;
    }
    return true;
  }
  void Fail() {
    failed_ = true;
    size_ = pos_;
  }
  // A size known when compiling: the copy is a few moves, not a call.
  template <std::size_t N>
  [[gnu::always_inline]] void Put(const void* bytes) {
    if (!Room(N)) return;
    std::memcpy(out_ + pos_, bytes, N);
    pos_ += N;
  }
  std::uint8_t* out_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  bool countedTexts_ = false;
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
