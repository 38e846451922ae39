#pragma once
// Checks for record layouts: a record type's fields are compared with an independent table
// of file offsets, every field is filled with its own value and found at its offset in the
// encoded bytes, and a cut-off record decodes with zeros and blanks past the cut.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "data/Cp1252.h"
#include "data/RecordFile.h"

namespace zo::test {

// The file offsets of a record type's fields; a nested record field names the
// table of its own type.
struct LayoutTable {
  std::map<std::string, std::size_t> offsets;
  std::map<std::string, const LayoutTable*> nested;
};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
std::size_t ByteSize() {
  if constexpr (std::is_arithmetic_v<T>) {
    return sizeof(T);
  } else if constexpr (IsStdArray<T>::value) {
    return std::tuple_size_v<T> * ByteSize<typename T::value_type>();
  } else {
    return RecordBytes<T>();
  }
}

// Walks a record's fields and hands every number and text to `leaf` at the offset the
// layout table gives it (not the offset the record layer computes).
template <class Leaf>
class TableWalker {
 public:
  TableWalker(const LayoutTable& table, std::size_t base, Leaf& leaf) : table_(table), base_(base), leaf_(leaf) {}

  template <class T>
  void operator()(const char* name, T& v) {
    std::size_t off;
    if (Lookup(name, off)) Place(name, v, off);
  }
  void text(const char* name, std::string& s, std::size_t n) {
    std::size_t off;
    if (Lookup(name, off)) leaf_.Text(off, s, n);
  }
  template <std::size_t N>
  void text(const char* name, std::array<std::string, N>& a, std::size_t n) {
    std::size_t off;
    if (!Lookup(name, off)) return;
    for (std::size_t i = 0; i < N; ++i) leaf_.Text(off + i * n, a[i], n);
  }
  void skip(const char*, std::size_t) {}

 private:
  bool Lookup(const char* name, std::size_t& off) {
    auto it = table_.offsets.find(name);
    if (it == table_.offsets.end()) {
      ADD_FAILURE() << "field " << name << " is not in the layout table";
      return false;
    }
    off = base_ + it->second;
    return true;
  }
  template <class T>
  void Place(const char* name, T& v, std::size_t off) {
    if constexpr (std::is_arithmetic_v<T>) {
      leaf_.Number(off, v);
    } else if constexpr (IsStdArray<T>::value) {
      std::size_t step = ByteSize<typename T::value_type>();
      for (std::size_t i = 0; i < v.size(); ++i) Place(name, v[i], off + i * step);
    } else {
      auto it = table_.nested.find(name);
      if (it == table_.nested.end()) {
        ADD_FAILURE() << "no layout table for the nested record " << name;
        return;
      }
      TableWalker inner(*it->second, off, leaf_);
      v.Fields(inner);
    }
  }
  const LayoutTable& table_;
  std::size_t base_;
  Leaf& leaf_;
};

// Every field the record layer lays out is in the table at the same offset, and every
// table entry is a field of the record.
template <class R>
void ExpectLayoutMatches(const LayoutTable& table, std::size_t ownBytes) {
  auto layout = LayoutOf<R>();
  EXPECT_EQ(layout.Size(), ownBytes);
  std::function<void(const LayoutTable&, const std::string&, std::size_t)> check =
      [&](const LayoutTable& s, const std::string& prefix, std::size_t base) {
        for (const auto& [name, off] : s.offsets) {
          EXPECT_EQ(layout.Offset(prefix + name), static_cast<long long>(base + off)) << prefix + name;
          auto nested = s.nested.find(name);
          if (nested != s.nested.end()) check(*nested->second, prefix + name + ".", base + off);
        }
      };
  check(table, "", 0);
  for (const auto& [name, off] : layout.Offsets()) {
    if (name.find('.') == std::string::npos) {
      EXPECT_TRUE(table.offsets.count(name)) << name << " is not in the layout table";
    }
  }
}

// Gives every number and text of a record its own value.
class DistinctFiller {
 public:
  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const char*, T& v) {
    ++n_;
    if constexpr (std::is_floating_point_v<T>) {
      v = static_cast<T>(n_) + static_cast<T>(0.5);
    } else if constexpr (sizeof(T) == 1) {
      v = static_cast<T>(n_ % 251 + 1);
    } else {
      v = static_cast<T>(n_ * 7 + 1000);
    }
  }
  template <class T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& a) {
    for (auto& e : a) (*this)(name, e);
  }
  template <class R>
    requires HasFields<R, DistinctFiller>
  void operator()(const char*, R& rec) { rec.Fields(*this); }
  void text(const char*, std::string& s, std::size_t n) {
    s.clear();
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('A' + (n_ + i) % 26));
    ++n_;
  }
  template <std::size_t N>
  void text(const char* name, std::array<std::string, N>& a, std::size_t n) {
    for (auto& s : a) text(name, s, n);
  }
  void skip(const char*, std::size_t) {}

 private:
  long long n_ = 0;
};

template <class R>
R FilledRecord() {
  R r{};
  DistinctFiller filler;
  r.Fields(filler);
  return r;
}

// Leaf: the bytes at its table offset hold the field's value.
struct BytesHold {
  const std::vector<std::uint8_t>& bytes;
  template <class T>
  void Number(std::size_t off, T& v) {
    ASSERT_LE(off + sizeof(T), bytes.size());
    T got;
    std::memcpy(&got, bytes.data() + off, sizeof(T));  // the file and the host are little-endian
    EXPECT_EQ(got, v) << "at offset " << off;
  }
  void Text(std::size_t off, std::string& s, std::size_t n) {
    ASSERT_LE(off + n, bytes.size());
    std::vector<unsigned char> want(n);
    WriteCp1252Fixed(s, want.data(), n);
    EXPECT_EQ(std::memcmp(want.data(), bytes.data() + off, n), 0) << "text at offset " << off;
  }
};

// Leaf: what a record cut off at `cut` must re-encode to (numbers past the cut 0, texts blank).
struct CutExpectation {
  const std::vector<std::uint8_t>& full;
  std::size_t cut;
  std::vector<std::uint8_t>& out;
  template <class T>
  void Number(std::size_t off, T&) { Fill(off, sizeof(T), 0); }
  void Text(std::size_t off, std::string&, std::size_t n) { Fill(off, n, ' '); }
  void Fill(std::size_t off, std::size_t n, std::uint8_t past) {
    for (std::size_t i = off; i < off + n; ++i) out[i] = i < cut ? full[i] : past;
  }
};

// Fills every field, checks each at its table offset in the encoded bytes, and checks
// that decoding gives back the same record.
template <class R>
void ExpectFieldsAtTableOffsets(const LayoutTable& table) {
  R filled = FilledRecord<R>();
  auto bytes = EncodeRecord(filled);
  ASSERT_EQ(bytes.size(), RecordBytes<R>());
  {
    BytesHold leaf{bytes};
    TableWalker walker(table, 0, leaf);
    filled.Fields(walker);
  }
  R back{};
  DecodeRecord(back, bytes.data(), bytes.size());
  EXPECT_EQ(EncodeRecord(back), bytes);
  BytesHold leaf{bytes};
  TableWalker walker(table, 0, leaf);
  back.Fields(walker);
}

// A record whose bytes end at `cut` decodes with what lies before the cut and zeros and
// blanks after it.
template <class R>
void ExpectCutRecordReadsEmptyPastTheEnd(const LayoutTable& table, std::size_t cut) {
  R filled = FilledRecord<R>();
  auto bytes = EncodeRecord(filled);
  std::vector<std::uint8_t> want(bytes.size(), 0xEE);
  CutExpectation leaf{bytes, cut, want};
  TableWalker walker(table, 0, leaf);
  filled.Fields(walker);
  R back{};
  DecodeRecord(back, bytes.data(), cut);
  EXPECT_EQ(EncodeRecord(back), want);
}

// ---- layout tables of the nested records ----

inline const LayoutTable& StatLineTable() {
  static const LayoutTable table{{{"Games", 0},
                                {"GamesStarted", 2},
                                {"Minutes", 4},
                                {"FieldGoalsAttempted", 6},
                                {"FieldGoalsMade", 8},
                                {"ThreesAttempted", 10},
                                {"ThreesMade", 12},
                                {"FreeThrowsAttempted", 14},
                                {"FreeThrowsMade", 16},
                                {"Rebounds", 18},
                                {"OffensiveRebounds", 20},
                                {"Assists", 22},
                                {"Steals", 24},
                                {"Blocks", 26},
                                {"Turnovers", 28},
                                {"PersonalFouls", 30},
                                {"Disqualifications", 32},
                                {"Technicals", 34},
                                {"GameMvps", 35},
                                {"Dunks", 36},
                                {"Spare38", 38},
                                {"Spare39", 39},
                                {"Flagrant2Fouls", 40},
                                {"Ejections", 41},
                                {"Label", 42}},
                               {}};
  return table;
}

inline const LayoutTable& PlayoffStatsTable() {
  static const LayoutTable table{{{"Games", 0},
                                {"Spare1", 1},
                                {"Minutes", 2},
                                {"FieldGoalsAttemptedByte", 4},
                                {"FieldGoalsMade", 5},
                                {"ThreesAttempted", 6},
                                {"ThreesMade", 7},
                                {"FreeThrowsAttempted", 8},
                                {"FreeThrowsMade", 9},
                                {"Rebounds", 10},
                                {"OffensiveRebounds", 11},
                                {"Assists", 12},
                                {"Steals", 13},
                                {"Blocks", 14},
                                {"Turnovers", 15},
                                {"PersonalFouls", 16},
                                {"Disqualifications", 17},
                                {"FieldGoalsAttempted", 18},
                                {"WideFgaMarker", 20},
                                {"Label", 21}},
                               {}};
  return table;
}

}  // namespace zo::test
