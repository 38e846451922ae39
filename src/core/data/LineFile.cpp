#include "data/LineFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

std::vector<std::string> ParseLineValues(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0, n = text.size();
  while (i < n) {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= n) break;
    std::string value;
    if (text[i] == '"') {
      ++i;
      while (i < n && text[i] != '"' && text[i] != '\r' && text[i] != '\n') value.push_back(text[i++]);
      if (i < n && text[i] == '"') ++i;
      while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
    } else {
      while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') value.push_back(text[i++]);
      value = Trim(value);
    }
    if (i < n && text[i] == ',') ++i;
    else {
      if (i < n && text[i] == '\r') ++i;
      if (i < n && text[i] == '\n') ++i;
    }
    out.push_back(Cp1252ToUtf8(value));
  }
  return out;
}

// Line files hold a few values (word lists a few thousand); a file swollen past this is damage.
constexpr std::uint64_t kLineFileMaxBytes = 4u << 20;

std::vector<std::string> ReadLineValues(const fs::path& path) {
  return ParseLineValues(ReadWholeFile(path, kLineFileMaxBytes));
}

LineFileWriter& LineFileWriter::Text(std::string_view value) {
  bytes_ += '"';
  bytes_ += Utf8ToCp1252(value);
  bytes_ += "\"\r\n";
  return *this;
}
LineFileWriter& LineFileWriter::Number(long long value) {
  bytes_ += std::to_string(value);
  bytes_ += "\r\n";
  return *this;
}
LineFileWriter& LineFileWriter::Blank(std::size_t count) {
  bytes_.append(count, ' ');
  bytes_ += "\r\n";
  return *this;
}
void LineFileWriter::Save(const fs::path& path) const { SaveWholeFile(path, bytes_); }

void TouchFile(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) throw FileError("Cannot create " + path.string());
  std::fclose(f);
}

void CreateEmptyIfMissing(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec) || ec) return;  // a file that cannot even be looked at is left to the read
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw FileError("Cannot create " + path.string() + ": " + std::strerror(errno));
  std::fclose(f);
}

}  // namespace zo
