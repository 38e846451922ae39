#pragma once
// Saving the report on screen as a text file or an HTML page, and the rules the save dialogs
// follow: the path as chosen with its extension added only when missing, the question before
// a file of 20 bytes or more is touched, and writes that never leave a half-written file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

namespace fs = std::filesystem;

inline constexpr std::string_view kTextSaveExtension = ".txt";
inline constexpr std::string_view kHtmlSaveExtension = ".htm";
inline constexpr std::string_view kCsvSaveExtension = ".csv";

// The file a save writes to: the chosen path with trailing blanks removed, folder and name kept
// as they are, and `extension` added when the name does not already end with it (letter case
// ignored; ".html" counts as ".htm").
fs::path SavePathWithExtension(std::string_view chosen, std::string_view extension);

// True when the chosen path names no file: its name, without the extension, is empty.
bool SaveNameMissing(const fs::path& path, std::string_view extension);

// The length of an existing file; 0 when there is none (nothing is created).
std::uintmax_t ExistingFileLength(const fs::path& path);

// A report save over a file of this many bytes or more asks first; a shorter file is replaced.
inline constexpr std::uintmax_t kReportSaveAskLength = 20;
inline bool ReportSaveAsksFirst(std::uintmax_t existingLength) { return existingLength >= kReportSaveAskLength; }

enum class SaveMode { Overwrite, Append };

// The text save: the lines without their trailing blanks, Windows-1252, CR LF.
std::vector<std::string> ReportTextSaveLines(const std::vector<std::string>& lines);

// Writes `lines` to `path`. Overwrite writes a temporary file and renames it over the old one;
// Append writes the old contents, two empty lines and the new lines to a temporary copy that
// then replaces the file. On failure the file is as it was and FileError tells why.
void SaveReportLines(const fs::path& path, const std::vector<std::string>& lines, SaveMode mode);

}  // namespace zo
