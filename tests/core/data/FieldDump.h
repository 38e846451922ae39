#pragma once
// Every value a record's fields hold, one after another: numbers as their bytes, texts with their
// lengths, so two records dump alike exactly when every field is alike.
#include <array>
#include <string>
#include <type_traits>

#include "data/RecordFile.h"

namespace zo::test {

struct FieldDump {
  std::string out;
  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const char*, T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  template <class T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& a) {
    for (auto& e : a) (*this)(name, e);
  }
  template <class R>
    requires HasFields<R, FieldDump>
  void operator()(const char*, R& rec) { rec.Fields(*this); }
  void text(const char*, std::string& s, std::size_t) {
    out += std::to_string(s.size()) + ':' + s + '|';
  }
  template <std::size_t N>
  void text(const char* name, std::array<std::string, N>& a, std::size_t n) {
    for (auto& s : a) text(name, s, n);
  }
  template <std::size_t N, std::size_t M>
  void text(const char* name, std::array<std::array<std::string, M>, N>& a, std::size_t n) {
    for (auto& row : a) text(name, row, n);
  }
  void vartext(const char* name, std::string& s) { text(name, s, 0); }
  void skip(const char*, std::size_t) {}
};

template <class R>
std::string Dump(R rec) {
  FieldDump dump;
  rec.Fields(dump);
  return dump.out;
}

}  // namespace zo::test
