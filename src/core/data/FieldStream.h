#pragma once
// Comma-separated text read item by item: the one reader of the comma-separated text files a
// user puts into a league folder (the roster's spreadsheet imports, the developer tools), and
// `LeadingNumber`, the one reader of a number at the start of such a text.
//
//   FieldFile file = ReadFieldFile(path);          // bounded in size, checked before use
//   if (!file.ok) Tell(file.message);
//   FieldStream in(file.text);
//   while (!in.AtEnd()) {
//     const FieldItem name = in.Next();
//     const double games = in.Next().Number();
//     const std::string rest = in.RestOfLine();     // the line's remainder, as it stands
//   }
//
// The items:
// - An item ends at a comma or at a line end (CR LF, LF or CR). The comma or line end is used
//   up; the next item begins after it.
// - Blanks and tabs before an item are skipped; those after an unquoted item, before its comma
//   or line end, are not part of it either.
// - An item that begins with a double quote runs to the closing quote: the quotes are dropped
//   and the item may hold commas. Whatever stands between the closing quote and the next comma
//   or line end is dropped. A quote left open ends at the line end.
// - An empty line (or one of blanks only) holds no item. A comma at the end of a line is
//   followed by one empty item, which that line end closes.
// - Past the end of the text every item is empty.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

// The number at the start of a text: blanks are skipped wherever they stand, then an optional
// sign, digits and one decimal point are taken, and the reading stops at the first other
// character. 0 for a text without a leading number ("30-" is 30, " 1 50" is 150, "abc" is 0).
// Whole-number fields take it through StoreRounded (data/NumText.h): halves to the even side.
double LeadingNumber(std::string_view text);

struct FieldItem {
  enum class Kind {
    Empty,   // no characters
    Number,  // unquoted, and nothing but a number (as LeadingNumber reads it)
    Text,    // anything else, and every quoted item that is not empty
  };
  Kind kind = Kind::Empty;
  std::string text;  // as read: quotes dropped, blanks at its ends left out
  int line = 0;      // the line it began on, counted from 1

  double Number() const { return LeadingNumber(text); }
  bool empty() const { return kind == Kind::Empty; }
};

class FieldStream {
 public:
  explicit FieldStream(std::string text);

  // True when no item is left: only blanks and line ends remain, and no comma waits for the
  // item after it.
  bool AtEnd() const;
  // The next item (an empty one past the end).
  FieldItem Next();
  // The rest of the current line exactly as it stands (commas, quotes and blanks included),
  // its line end used up. Right after an item that a line end closed, that is the whole of the
  // next line.
  std::string RestOfLine();
  // The line, counted from 1, that the reading stands on.
  int Line() const { return line_; }

 private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipBlanks();

  std::string text_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool lineStart_ = true;     // nothing of the current line has been read
  bool afterComma_ = false;   // the last item ended at a comma
};

// A text file read whole for a FieldStream or line by line, refused when larger than
// `maxBytes`. Its bytes are taken as UTF-8 when they are valid UTF-8, else as Windows-1252
// (the program's texts are UTF-8 in memory).
inline constexpr std::size_t kFieldFileMaxBytes = 1u << 20;

struct FieldFile {
  bool ok = false;
  std::string text;
  std::string message;  // why it could not be read, naming the file; empty when ok
};
FieldFile ReadFieldFile(const std::filesystem::path& path, std::size_t maxBytes = kFieldFileMaxBytes);

// The lines of a text (CR LF, LF or CR ends), without their line ends; a last line end does
// not start another line.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace zo
