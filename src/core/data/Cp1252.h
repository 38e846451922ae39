#pragma once
// Windows-1252 <-> UTF-8. League files store one byte per character in the
// Windows-1252 code page; in memory every text is UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace zo {

// Appends the UTF-8 form of `n` Windows-1252 bytes to `out`.
void AppendCp1252AsUtf8(const unsigned char* bytes, std::size_t n, std::string& out);
std::string Cp1252ToUtf8(std::string_view bytes);

// Converts UTF-8 to Windows-1252; a character with no Windows-1252 form becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// Appends the Windows-1252 form of `utf8` to `out`, as Utf8ToCp1252 gives it.
void AppendUtf8AsCp1252(std::string_view utf8, std::string& out);

// Writes exactly `n` Windows-1252 bytes for `utf8`: cut to n characters, padded with blanks.
void WriteCp1252Fixed(std::string_view utf8, unsigned char* dest, std::size_t n);

// Number of characters (code points) in a UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);

}  // namespace zo
