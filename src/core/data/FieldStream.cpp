#include "data/FieldStream.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <system_error>

#include "data/Cp1252.h"

namespace zo {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }
bool LineEnd(char c) { return c == '\r' || c == '\n'; }

// Whether `s` is wholly a number as LeadingNumber reads one: blanks anywhere, a sign first,
// digits (at least one) and one point.
bool WhollyNumber(std::string_view s) {
  bool digit = false, point = false, sign = false;
  for (char c : s) {
    if (Blank(c)) continue;
    if ((c == '+' || c == '-') && !sign && !digit && !point) {
      sign = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      sign = true;
    } else if (c == '.' && !point) {
      point = true;
      sign = true;
    } else {
      return false;
    }
  }
  return digit;
}

bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t more = 0;
    if (c < 0x80) more = 0;
    else if (c >= 0xC2 && c <= 0xDF) more = 1;
    else if (c >= 0xE0 && c <= 0xEF) more = 2;
    else if (c >= 0xF0 && c <= 0xF4) more = 3;
    else return false;
    if (i + more >= s.size() && more > 0) return false;
    for (std::size_t k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += more + 1;
  }
  return true;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  bool negative = false, signSeen = false, point = false, any = false;
  std::string digits;  // the number without its sign and blanks
  for (const char c : text) {
    if (Blank(c)) continue;
    if ((c == '+' || c == '-') && !signSeen) {
      negative = c == '-';
      signSeen = true;
    } else if (c >= '0' && c <= '9') {
      digits.push_back(c);
      any = true;
      signSeen = true;
    } else if (c == '.' && !point) {
      digits.push_back(c);
      point = true;
      signSeen = true;
    } else {
      break;
    }
  }
  if (!any) return 0;
  // Read without the C locale, whose decimal point may not be a point.
  double value = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (read.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

FieldStream::FieldStream(std::string text) : text_(std::move(text)) {}

bool FieldStream::AtLineEnd() const { return at_ >= text_.size() || LineEnd(text_[at_]); }

void FieldStream::SkipLineEnd() {
  if (at_ >= text_.size()) return;
  if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
  ++at_;
  ++line_;
  lineStart_ = true;
}

void FieldStream::SkipBlanks() {
  while (at_ < text_.size() && Blank(text_[at_])) ++at_;
}

bool FieldStream::AtEnd() const {
  if (afterComma_) return false;
  for (std::size_t i = at_; i < text_.size(); ++i)
    if (!Blank(text_[i]) && !LineEnd(text_[i])) return false;
  return true;
}

FieldItem FieldStream::Next() {
  FieldItem item;
  // Empty lines hold no item; after a comma the line end closes an empty one.
  for (;;) {
    SkipBlanks();
    if (!lineStart_ || at_ >= text_.size() || !LineEnd(text_[at_])) break;
    SkipLineEnd();
  }
  item.line = line_;
  if (at_ >= text_.size()) {
    afterComma_ = false;
    return item;
  }
  lineStart_ = false;
  bool quoted = false;
  if (text_[at_] == '"') {
    quoted = true;
    const std::size_t from = ++at_;
    while (at_ < text_.size() && text_[at_] != '"' && !LineEnd(text_[at_])) ++at_;
    item.text = text_.substr(from, at_ - from);
    if (at_ < text_.size() && text_[at_] == '"') ++at_;
    while (at_ < text_.size() && text_[at_] != ',' && !LineEnd(text_[at_])) ++at_;
  } else {
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] != ',' && !LineEnd(text_[at_])) ++at_;
    std::size_t end = at_;
    while (end > from && Blank(text_[end - 1])) --end;
    item.text = text_.substr(from, end - from);
  }
  afterComma_ = at_ < text_.size() && text_[at_] == ',';
  if (afterComma_) ++at_;
  else SkipLineEnd();
  if (item.text.empty()) item.kind = FieldItem::Kind::Empty;
  else if (!quoted && WhollyNumber(item.text)) item.kind = FieldItem::Kind::Number;
  else item.kind = FieldItem::Kind::Text;
  return item;
}

std::string FieldStream::RestOfLine() {
  const std::size_t from = at_;
  while (at_ < text_.size() && !LineEnd(text_[at_])) ++at_;
  std::string rest = text_.substr(from, at_ - from);
  SkipLineEnd();
  afterComma_ = false;
  return rest;
}

FieldFile ReadFieldFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FieldFile out;
  const std::string name = path.filename().string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    out.message = name + " could not be read: there is no such file.";
    return out;
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    out.message = name + " could not be read: " + ec.message() + ".";
    return out;
  }
  if (size > maxBytes) {
    out.message = name + " is larger than " + std::to_string(maxBytes) + " bytes.";
    return out;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    out.message = name + " could not be read.";
    return out;
  }
  out.text = ValidUtf8(bytes) ? std::move(bytes) : Cp1252ToUtf8(bytes);
  out.ok = true;
  return out;
}

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t from = i;
    while (i < text.size() && !LineEnd(text[i])) ++i;
    lines.emplace_back(text.substr(from, i - from));
    if (i < text.size()) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
    }
  }
  return lines;
}

}  // namespace zo
