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
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/Cp1252.h"
#include "data/PlainAscii.h"
#include "data/RecordFile.h"

namespace zo {

// A text field of `n` bytes at `out`, as FieldWriter::text writes it: plain ASCII is copied and
// padded, anything else through the code page. The copy goes eight bytes at a time and notes any
// high bit on the way; a text with one is written again through the code page.
[[gnu::always_inline]] inline void WriteFixedText(const std::string& s, std::uint8_t* out, std::size_t n) {
  const std::size_t take = std::min(s.size(), n);
  if (!CopyPlainAscii(s.data(), out, take)) [[unlikely]]
    WriteCp1252Fixed(s, out, n);
  else if (take < n)
    std::memset(out + take, ' ', n - take);
}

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

  // Inline in each record's field walk, where the field's width is a constant.
  [[gnu::always_inline]] void text(const char*, const std::string& s, std::size_t n) {
    if (!Room(n)) return;
    WriteFixedText(s, out_ + pos_, n);
    pos_ += n;
  }
  template <std::size_t N>
  [[gnu::always_inline]] void text(const char* name, const std::array<std::string, N>& a, std::size_t n) {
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

// A record's encoding as a list of steps from the record in memory to its bytes on file, found once
// a type by walking its fields over one record: numbers that lie one after another both in memory
// and on file go as one copy (a player's 1,499 bytes in a few dozen steps rather than some two
// hundred fields), texts are padded in place. Only for a little-endian host and a record whose
// fields all lie inside it at fixed places (no text of variable length).
class RecordCopyPlan {
 public:
  enum class Kind : std::uint8_t { Copy, Text, Zero };
  struct Step {
    Kind kind;
    std::uint32_t from;  // the field's offset in the record in memory
    std::uint32_t to;    // its offset on file
    std::uint32_t size;  // bytes on file
  };

  template <class R>
  static RecordCopyPlan Of() {
    RecordCopyPlan plan;
    if constexpr (std::endian::native != std::endian::little) {
      plan.usable_ = false;
    } else {
      const auto rec = std::make_unique<R>();
      Builder builder(plan, reinterpret_cast<const std::uint8_t*>(rec.get()), sizeof(R));
      rec->Fields(builder);
    }
    return plan;
  }

  bool Usable() const { return usable_; }
  std::size_t Size() const { return size_; }
  const std::vector<Step>& Steps() const { return steps_; }

  // `out` (Size() bytes) becomes the bytes of the record at `rec`.
  void Encode(const void* rec, std::uint8_t* out) const {
    const auto* in = static_cast<const std::uint8_t*>(rec);
    for (const Step& step : steps_) {
      std::uint8_t* at = out + step.to;
      switch (step.kind) {
        case Kind::Copy:
          std::memcpy(at, in + step.from, step.size);
          break;
        case Kind::Text:
          WriteFixedText(*reinterpret_cast<const std::string*>(in + step.from), at, step.size);
          break;
        case Kind::Zero:
          std::memset(at, 0, step.size);
          break;
      }
    }
  }

 private:
  class Builder {
   public:
    Builder(RecordCopyPlan& plan, const std::uint8_t* base, std::size_t size) : plan_(plan), base_(base), size_(size) {}
    template <class T>
      requires std::is_arithmetic_v<T>
    void operator()(const char*, T& v) { Add(Kind::Copy, &v, sizeof v, sizeof v); }
    template <class T, std::size_t N>
    void operator()(const char* name, std::array<T, N>& a) {
      if constexpr (std::is_arithmetic_v<T>) Add(Kind::Copy, a.data(), sizeof a, sizeof a);
      else
        for (auto& e : a) (*this)(name, e);
    }
    template <class R>
      requires HasFields<R, Builder>
    void operator()(const char*, R& rec) { rec.Fields(*this); }
    void text(const char*, std::string& s, std::size_t n) { Add(Kind::Text, &s, sizeof s, n); }
    template <std::size_t N>
    void text(const char* name, std::array<std::string, N>& a, std::size_t n) {
      for (auto& s : a) text(name, s, n);
    }
    template <std::size_t N, std::size_t M>
    void text(const char* name, std::array<std::array<std::string, M>, N>& a, std::size_t n) {
      for (auto& row : a) text(name, row, n);
    }
    void vartext(const char*, std::string&) { plan_.usable_ = false; }
    void skip(const char*, std::size_t n) { Add(Kind::Zero, base_, 0, n); }

   private:
    // A field of `inMemory` bytes at `field`, `onFile` bytes on file.
    void Add(Kind kind, const void* field, std::size_t inMemory, std::size_t onFile) {
      const auto* at = static_cast<const std::uint8_t*>(field);
      // A field outside the record (a value the walk made up) cannot be copied from it.
      if (at < base_ || static_cast<std::size_t>(at - base_) + inMemory > size_) plan_.usable_ = false;
      const auto from = static_cast<std::uint32_t>(at - base_);
      const auto to = static_cast<std::uint32_t>(plan_.size_);
      plan_.size_ += onFile;
      if (onFile == 0) return;
      std::vector<Step>& steps = plan_.steps_;
      if (!steps.empty() && kind != Kind::Text && steps.back().kind == kind && steps.back().to + steps.back().size == to &&
          (kind == Kind::Zero || steps.back().from + steps.back().size == from)) {
        steps.back().size += static_cast<std::uint32_t>(onFile);
        return;
      }
      steps.push_back({kind, from, to, static_cast<std::uint32_t>(onFile)});
    }
    RecordCopyPlan& plan_;
    const std::uint8_t* base_;
    std::size_t size_;
  };

  std::vector<Step> steps_;
  std::size_t size_ = 0;
  bool usable_ = true;
};

template <class R>
const RecordCopyPlan& CopyPlanOf() {
  static const RecordCopyPlan plan = RecordCopyPlan::Of<R>();
  return plan;
}

// `out` becomes EncodeRecord(rec), field by field in place; a record the buffer's writer cannot
// size goes through EncodeRecord itself.
template <class R>
void EncodeRecordInto(const R& rec, std::vector<std::uint8_t>& out) {
  out.resize(RecordBytes<R>());
  SlotFieldWriter writer(out.data(), out.size());
  const_cast<R&>(rec).Fields(writer);
  if (writer.Failed() || writer.Position() != out.size()) out = EncodeRecord(rec);
}

// The same bytes by the type's copy plan, where it has one: for records of many fields that lie
// together (a player's, a team's, a game plan's); a record of a few fields is as quick field by
// field, its sizes known when compiling.
// Into `out`, CopyPlanOf<R>().Size() bytes, written whole; false (nothing written) for a type
// without a plan of fixed length.
template <class R>
bool EncodeRecordByPlan(const R& rec, std::uint8_t* out) {
  const RecordCopyPlan& plan = CopyPlanOf<R>();
  if (!plan.Usable()) return false;
  plan.Encode(&rec, out);
  return true;
}

template <class R>
void EncodeRecordByPlan(const R& rec, std::vector<std::uint8_t>& out) {
  if (CopyPlanOf<R>().Usable()) {
    out.resize(CopyPlanOf<R>().Size());
    EncodeRecordByPlan(rec, out.data());
    return;
  }
  EncodeRecordInto(rec, out);
}

}  // namespace zo
