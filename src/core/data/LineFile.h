#pragma once
// Small text files of values, one per line, CR LF line ends: texts in double quotes,
// whole numbers plain (the data-drive file, recent leagues, edition markers and the like).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

namespace fs = std::filesystem;

// Reads every value of a line file in order. A value in quotes keeps its inner text; an
// unquoted value ends at the first comma or line end and is trimmed. A missing file reads
// as no values.
std::vector<std::string> ReadLineValues(const fs::path& path);
std::vector<std::string> ParseLineValues(std::string_view text);

// Builds a line file's text.
class LineFileWriter {
 public:
  LineFileWriter& Text(std::string_view value);
  LineFileWriter& Number(long long value);
  // A line of blanks.
  LineFileWriter& Blank(std::size_t count);
  const std::string& Bytes() const { return bytes_; }
  // Replaces the file with these lines (temporary file and rename).
  void Save(const fs::path& path) const;

 private:
  std::string bytes_;
};

// Creates a missing line file empty (the append-and-close idiom); leaves an existing one alone.
void TouchFile(const fs::path& path);

// Creates a missing file empty, for the loaders whose files a league keeps even while empty
// (opening a record file creates nothing). Throws FileError when it cannot be made.
void CreateEmptyIfMissing(const fs::path& path);

}  // namespace zo
