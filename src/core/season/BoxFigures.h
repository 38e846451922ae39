#pragma once
// The figures of a box score's lines, put together before they are printed.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "data/NumText.h"

namespace zo {

// A line's figures (a player's, a TOTAL line's, the line score's, a shooting or team row's) put together and printed
// at once: the writer counts the characters of every print, and each figure printed on its own
// was a growth of the report's text. The texts are those of RightAligned and the writer's
// PrintRight and PrintDigits; every figure is plain ASCII. A tab the line has not reached yet is
// its blanks in place; past it (a figure wider than its column) the line so far is printed and
// the writer's own tab starts the next line.
class BoxFigures {
 public:
  explicit BoxFigures(ReportWriter& out) : out_(out) {}

  // The short steps are always inline: a call each cost about as much as the step.
  [[gnu::always_inline]] BoxFigures& Text(std::string_view s) {
    Room(s.size());
    // By the byte: the texts are a figure's few digits or a separator.
    for (const char c : s.substr(0, std::min(s.size(), sizeof text_ - size_))) text_[size_++] = c;
    return *this;
  }
  [[gnu::always_inline]] BoxFigures& Blanks(std::size_t n) {
    if (n <= 8 && sizeof text_ - size_ >= 8) {  // a tab's or a figure's few, stored at once
      std::memcpy(text_ + size_, "        ", 8);
      size_ += n;
      return *this;
    }
    Room(n);
    n = std::min(n, sizeof text_ - size_);
    for (std::size_t k = 0; k < n; ++k) text_[size_ + k] = ' ';
    size_ += n;
    return *this;
  }
  // RightAligned(value, width), with "+" before a positive value when `plus` (Signed).
  BoxFigures& Number(long long value, int width, bool plus = false) {
    // Nearly every figure of a box is a few digits that fit their field: written from the
    // field's right end, after its blanks stored at once.
    static constexpr long long kFitting[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (value < 0 || (plus && value > 0) || width < 1 || width > 8 || value >= kFitting[width] ||
        sizeof text_ - size_ < 8)
      return AnyNumber(value, width, plus);
    std::memcpy(text_ + size_, "        ", 8);
    char* at = text_ + size_ + width;
    auto digits = static_cast<std::uint32_t>(value);
    do {
      *--at = static_cast<char>('0' + digits % 10);
      digits /= 10;
    } while (digits != 0);
    size_ += static_cast<std::size_t>(width);
    return *this;
  }
  [[gnu::noinline]] BoxFigures& AnyNumber(long long value, int width, bool plus) {
    char digits[24];
    char* at = digits;
    if (plus && value > 0) *at++ = '+';
    at = std::to_chars(at, digits + sizeof digits, value).ptr;
    return Aligned(std::string_view(digits, static_cast<std::size_t>(at - digits)), width);
  }
  // RightAligned(text, width).
  BoxFigures& Aligned(std::string_view s, int width) {
    if (width <= 0) return *this;
    const auto w = static_cast<std::size_t>(width);
    if (s.size() >= w) return Text(s.substr(s.size() - w));
    return Blanks(w - s.size()).Text(s);
  }
  // CStr(value).
  [[gnu::always_inline]] BoxFigures& Digits(long long value) {
    if (value >= 0 && value < 100 && sizeof text_ - size_ >= 2) {  // the attempts of a pair, mostly
      if (value >= 10) text_[size_++] = static_cast<char>('0' + value / 10);
      text_[size_++] = static_cast<char>('0' + value % 10);
      return *this;
    }
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  // Pair(made, width, attempted).
  BoxFigures& Made(int made, int width, int attempted) { return Number(made, width).Text("-").Digits(attempted); }
  // The writer's Tab(column) (a column past 1).
  [[gnu::always_inline]] BoxFigures& Tab(int column) {
    const int at = out_.Column() + static_cast<int>(size_);
    if (at <= column) return Blanks(static_cast<std::size_t>(column - at));
    Print();
    out_.Tab(column);
    return *this;
  }
  // Prints what was put together.
  void Print() {
    out_.PrintAscii(std::string_view(text_, size_));
    size_ = 0;
  }

 private:
  // A text that would not fit goes after the line so far, printed first (never with a box's
  // figures).
  void Room(std::size_t n) {
    if (n > sizeof text_ - size_) Print();
  }

  ReportWriter& out_;
  char text_[192];
  std::size_t size_ = 0;
};

}  // namespace zo
