#pragma once
// A short code text of the game in progress: a game state ("OFFENSE", "JUMPBALL-1"), a result
// code ("G3F", "MOVE-UP-ST"), a play kind ("HOLD BALL"). The codes are compared as exact texts
// on every play, so they are kept inline: assigning, copying and resetting one never allocates.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zo {

class GameCode {
 public:
  // The longest code of the game is 27 characters ("OFFENSE-BASKET-INTERFERENCE").
  static constexpr std::size_t kCapacity = 39;

  constexpr GameCode() = default;
  constexpr GameCode(const char* s) { assign(std::string_view(s)); }  // NOLINT: codes read like texts
  constexpr GameCode(std::string_view s) { assign(s); }                // NOLINT

  constexpr GameCode& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  [[gnu::always_inline]] constexpr GameCode& operator=(const char* s) { return *this = std::string_view(s); }

  constexpr std::string_view view() const { return {text_, size_}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::size_t size() const { return size_; }
  constexpr void clear() { size_ = 0; }

  constexpr bool starts_with(std::string_view s) const { return view().starts_with(s); }
  constexpr bool ends_with(std::string_view s) const { return view().ends_with(s); }
  // True when the code is one of the given texts.
  [[gnu::always_inline]] constexpr bool IsOneOf(std::initializer_list<std::string_view> codes) const {
    for (std::string_view c : codes)
      if (Equals(c)) return true;
    return false;
  }

  // The compares are made where they are written, whatever the optimiser would choose: out of
  // line, a compare with a literal measures the literal and calls the library's compare on
  // every play (a profile-guided build had left them so in its longest routines).
  friend constexpr bool operator==(const GameCode& a, const GameCode& b) { return a.view() == b.view(); }
  [[gnu::always_inline]] friend constexpr bool operator==(const GameCode& a, std::string_view b) { return a.Equals(b); }
  [[gnu::always_inline]] friend constexpr bool operator==(const GameCode& a, const char* b) {
    return a.Equals(std::string_view(b));
  }

 private:
  // The texts' bytes are compared over the other text's length: against a literal that length
  // is a constant, so the compare is a few inline instructions instead of a call.
  [[gnu::always_inline]] constexpr bool Equals(std::string_view b) const {
    return size_ == b.size() && std::char_traits<char>::compare(text_, b.data(), b.size()) == 0;
  }

  constexpr void assign(std::string_view s) {
    assert(s.size() <= kCapacity && "game code longer than its capacity");
    const std::size_t n = std::min(s.size(), kCapacity);
    for (std::size_t i = 0; i < n; ++i) text_[i] = s[i];
    size_ = static_cast<unsigned char>(n);
  }

  char text_[kCapacity] = {};
  unsigned char size_ = 0;
};

}  // namespace zo
