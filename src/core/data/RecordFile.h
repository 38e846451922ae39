#pragma once
// Files of fixed-length records, read and written one record at a time by record number.
//
// A record type describes its file layout once, in a member template
//   template <class IO> void Fields(IO& io) { io("Games", Games); io.text("Label", Label, 10); ... }
// listing the fields in file order. The same description reads, writes, sizes and (in
// tests) reports the byte offset of every field. Integers are little-endian, reals IEEE,
// texts Windows-1252 on file (UTF-8 in memory) padded with blanks.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "data/Cp1252.h"

namespace zo {

namespace fs = std::filesystem;

// A file could not be opened, read or written. The message is fit to show the user.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class R, class IO>
concept HasFields = requires(R& r, IO& io) { r.Fields(io); };

// ---- field visitors ----

// Decodes fields from a slot. Bytes past `avail` (past the end of the file) read as 0 for
// numbers and as blanks for texts.
class FieldReader {
 public:
  FieldReader(const std::uint8_t* data, std::size_t avail) : data_(data), avail_(avail) {}

  void operator()(const char*, std::uint8_t& v) { v = Byte(pos_++); }
  void operator()(const char*, std::int16_t& v) { v = static_cast<std::int16_t>(Uint(2)); }
  void operator()(const char*, std::int32_t& v) { v = static_cast<std::int32_t>(Uint(4)); }
  void operator()(const char*, float& v) {
    std::uint32_t u = static_cast<std::uint32_t>(Uint(4));
    std::memcpy(&v, &u, 4);
  }
  void operator()(const char*, double& v) {
    std::uint64_t u = Uint(8);
    std::memcpy(&v, &u, 8);
  }
  template <class T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& a) {
    if constexpr (std::is_arithmetic_v<T> && std::endian::native == std::endian::little) {
      // Whole arrays of numbers in one copy (the file is little-endian like the host).
      if (pos_ + sizeof(a) <= avail_) {
        std::memcpy(a.data(), data_ + pos_, sizeof(a));
        pos_ += sizeof(a);
        return;
      }
    }
    for (auto& e : a) (*this)(name, e);
  }
  template <class R>
    requires HasFields<R, FieldReader>
  void operator()(const char*, R& rec) { rec.Fields(*this); }

  void text(const char*, std::string& s, std::size_t n);
  template <std::size_t N>
  void text(const char* name, std::array<std::string, N>& a, std::size_t n) {
    for (auto& s : a) text(name, s, n);
  }
  template <std::size_t N, std::size_t M>
  void text(const char* name, std::array<std::array<std::string, M>, N>& a, std::size_t n) {
    for (auto& row : a) text(name, row, n);
  }
  // Variable text: an i16 character count, then that many bytes (at most `maxBytes` are kept).
  void vartext(const char*, std::string& s);
  // Skips bytes that carry no meaning (a gap the layout leaves unused).
  void skip(const char*, std::size_t n) { pos_ += n; }

  std::size_t Position() const { return pos_; }

 private:
  std::uint8_t Byte(std::size_t at) const { return at < avail_ ? data_[at] : 0; }
  std::uint64_t Uint(int bytes) {
    std::uint64_t v = 0;
    if (pos_ + bytes <= avail_) {
      // The file is little-endian: on a little-endian host a number is its bytes as they stand.
      if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&v, data_ + pos_, static_cast<std::size_t>(bytes));
      else
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | data_[pos_ + i];
    } else {
      for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | Byte(pos_ + i);
    }
    pos_ += bytes;
    return v;
  }
  const std::uint8_t* data_;
  std::size_t avail_;
  std::size_t pos_ = 0;
};

// Encodes fields into a byte buffer.
class FieldWriter {
 public:
  explicit FieldWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void operator()(const char*, const std::uint8_t& v) { out_.push_back(v); }
  void operator()(const char*, const std::int16_t& v) { Uint(static_cast<std::uint16_t>(v), 2); }
  void operator()(const char*, const std::int32_t& v) { Uint(static_cast<std::uint32_t>(v), 4); }
  void operator()(const char*, const float& v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    Uint(u, 4);
  }
  void operator()(const char*, const double& v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    Uint(u, 8);
  }
  template <class T, std::size_t N>
  void operator()(const char* name, const std::array<T, N>& a) {
    if constexpr (std::is_arithmetic_v<T> && std::endian::native == std::endian::little) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(a.data());
      out_.insert(out_.end(), bytes, bytes + sizeof(a));
    } else {
      for (const auto& e : a) (*this)(name, e);
    }
  }
  template <class R>
    requires HasFields<R, FieldWriter>
  void operator()(const char*, const R& rec) { const_cast<R&>(rec).Fields(*this); }

  void text(const char*, const std::string& s, std::size_t n);
  template <std::size_t N>
  void text(const char* name, const std::array<std::string, N>& a, std::size_t n) {
    for (const auto& s : a) text(name, s, n);
  }
  template <std::size_t N, std::size_t M>
  void text(const char* name, const std::array<std::array<std::string, M>, N>& a, std::size_t n) {
    for (const auto& row : a) text(name, row, n);
  }
  void vartext(const char*, const std::string& s);
  void skip(const char*, std::size_t n) { out_.insert(out_.end(), n, 0); }

 private:
  void Uint(std::uint64_t v, int bytes) {
    std::uint8_t little[8];
    for (int i = 0; i < bytes; ++i) little[i] = static_cast<std::uint8_t>(v >> (8 * i));
    out_.insert(out_.end(), little, little + bytes);
  }
  std::vector<std::uint8_t>& out_;
};

// Records the file offset of every named field (the first element of an array; nested
// records as "Outer.Inner") and the record's own size. Used by layout tests and to size records.
class FieldLayout {
 public:
  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const char* name, T&) { Note(name); pos_ += sizeof(T); }
  template <class T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& a) {
    for (auto& e : a) (*this)(name, e);
  }
  template <class R>
    requires HasFields<R, FieldLayout>
  void operator()(const char* name, R& rec) {
    Note(name);
    std::string saved = prefix_;
    prefix_ += name;
    prefix_ += '.';
    rec.Fields(*this);
    prefix_ = saved;
  }
  void text(const char* name, std::string&, std::size_t n) { Note(name); pos_ += n; }
  template <std::size_t N>
  void text(const char* name, std::array<std::string, N>& a, std::size_t n) {
    for (auto& s : a) text(name, s, n);
  }
  template <std::size_t N, std::size_t M>
  void text(const char* name, std::array<std::array<std::string, M>, N>& a, std::size_t n) {
    for (auto& row : a) text(name, row, n);
  }
  void vartext(const char* name, std::string& s) { Note(name); pos_ += 2 + s.size(); }
  void skip(const char*, std::size_t n) { pos_ += n; }

  std::size_t Size() const { return pos_; }
  // Offset of a field, or -1 when the layout has no field of that name.
  long long Offset(const std::string& name) const {
    auto it = offsets_.find(name);
    return it == offsets_.end() ? -1 : static_cast<long long>(it->second);
  }
  const std::map<std::string, std::size_t>& Offsets() const { return offsets_; }

 private:
  void Note(const char* name) { offsets_.emplace(prefix_ + name, pos_); }
  std::map<std::string, std::size_t> offsets_;
  std::string prefix_;
  std::size_t pos_ = 0;
};

// ---- whole records ----

template <class R>
FieldLayout LayoutOf() {
  R r{};
  FieldLayout layout;
  r.Fields(layout);
  return layout;
}

// The number of bytes a record of type R occupies on file (its own bytes, not the slot).
template <class R>
std::size_t RecordBytes() {
  static const std::size_t size = LayoutOf<R>().Size();
  return size;
}

template <class R>
void DecodeRecord(R& rec, const std::uint8_t* data, std::size_t avail) {
  FieldReader reader(data, avail);
  rec.Fields(reader);
}

template <class R>
std::vector<std::uint8_t> EncodeRecord(const R& rec) {
  std::vector<std::uint8_t> out;
  out.reserve(RecordBytes<R>());
  FieldWriter writer(out);
  const_cast<R&>(rec).Fields(writer);
  return out;
}

// The record count rule: the whole part of (length / L + k).
long long RecordCount(std::uint64_t fileLength, std::size_t recordLength, double k);

// One open record file. A missing file reads as empty (length 0) and is created by the first
// write; the file is closed when the object goes away, so no file stays open between operations.
class RecordFile {
 public:
  RecordFile(const fs::path& path, std::size_t recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  std::uint64_t Length() const;
  long long Count(double k) const { return RecordCount(Length(), length_, k); }
  std::size_t RecordLength() const { return length_; }
  const fs::path& Path() const { return path_; }

  // Reads the bytes of slot n (1-based) into buf (sized to the slot length); returns how
  // many bytes of the slot the file holds.
  std::size_t ReadSlot(long long n, std::vector<std::uint8_t>& buf);
  // Reads `count` slots from slot `first` into buf; returns how many bytes the file holds.
  std::size_t ReadSlots(long long first, long long count, std::vector<std::uint8_t>& buf);
  // Writes bytes at the start of slot n, extending the file when needed.
  void WriteSlot(long long n, const std::uint8_t* bytes, std::size_t size);
  // Writes consecutive slots from the start of slot `first` in one write (an append of many
  // records), extending the file when needed.
  void WriteSlots(long long first, const std::uint8_t* bytes, std::size_t size);

  template <class R>
  R Read(long long n) {
    R rec{};
    std::vector<std::uint8_t> buf;
    std::size_t got = ReadSlot(n, buf);
    DecodeRecord(rec, buf.data(), got);
    return rec;
  }
  template <class R>
  void Read(long long n, R& rec) {
    std::vector<std::uint8_t> buf;
    std::size_t got = ReadSlot(n, buf);
    DecodeRecord(rec, buf.data(), got);
  }
  template <class R>
  void Write(long long n, const R& rec) {
    auto bytes = EncodeRecord(rec);
    WriteSlot(n, bytes.data(), bytes.size());
  }

 private:
  fs::path path_;
  std::size_t length_;
  std::FILE* file_ = nullptr;
  bool readOnly_ = false;
};

// Reads records 1..count of a file in one pass (count < 0: as many as the count rule gives, at
// most `capacity`, so a file bloated by damage never asks for more than its table holds).
template <class R>
std::vector<R> ReadRecords(const fs::path& path, std::size_t recordLength, double k, long long count = -1,
                           long long capacity = 1LL << 40) {
  RecordFile file(path, recordLength);
  if (count < 0) count = std::min(file.Count(k), capacity);
  std::vector<R> out(static_cast<std::size_t>(count > 0 ? count : 0));
  // Read in chunks so a large file never needs a second copy of itself in memory.
  constexpr long long kChunk = 256;
  std::vector<std::uint8_t> buf;
  for (long long first = 0; first < count; first += kChunk) {
    long long n = count - first < kChunk ? count - first : kChunk;
    std::size_t got = file.ReadSlots(first + 1, n, buf);
    for (long long i = 0; i < n; ++i) {
      std::size_t start = static_cast<std::size_t>(i) * recordLength;
      std::size_t avail = got > start ? got - start : 0;
      if (avail > recordLength) avail = recordLength;
      DecodeRecord(out[static_cast<std::size_t>(first + i)], buf.data() + start, avail);
    }
  }
  return out;
}

// Builds a whole file of records (each in its slot, the gap bytes zero).
template <class R>
std::vector<std::uint8_t> EncodeRecords(const std::vector<R>& records, std::size_t recordLength) {
  std::vector<std::uint8_t> out(records.size() * recordLength, 0);
  std::vector<std::uint8_t> one;
  for (std::size_t i = 0; i < records.size(); ++i) {
    one.clear();
    FieldWriter writer(one);
    const_cast<R&>(records[i]).Fields(writer);
    std::size_t n = one.size() < recordLength ? one.size() : recordLength;
    std::memcpy(out.data() + i * recordLength, one.data(), n);
  }
  return out;
}

// Rewrites a whole record file through a temporary file and a rename.
template <class R>
void SaveRecords(const fs::path& path, std::size_t recordLength, const std::vector<R>& records);

}  // namespace zo

#include "data/Paths.h"

namespace zo {
template <class R>
void SaveRecords(const fs::path& path, std::size_t recordLength, const std::vector<R>& records) {
  SaveWholeFile(path, EncodeRecords(records, recordLength));
}
}  // namespace zo
