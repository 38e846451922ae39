#pragma once
// Team reference mods made from the league's teams: a mod file's name and the record taken
// from a team, and the file written whole and read back.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/ModRecord.h"

namespace zo {

struct TeamRecord;
struct GamePlanRecord;
namespace fs = std::filesystem;

struct ModYears {
  int first = 0, last = 0;
};

// "<city, 20 wide> <abbreviation, 3 wide> <first>-<last> <description>.ZOM", trimmed: the first
// year as its last four digits after "0000", the last year as its first four digits before
// "9999" (123 gives "1239"). Characters a file name cannot hold (separators, control
// characters) are left out; the record keeps the city as it is.
std::string ModFileName(const TeamRecord& team, int firstYear, int lastYear, std::string_view description);

// The mod of a team as it stands: names, colours, font and media names, cut to the record's
// widths, the years as given.
ModRecord ModFromTeam(const TeamRecord& team, const GamePlanRecord& plan, const ModYears& years);

// Writes the 407 bytes whole (an older, longer file leaves no tail). Throws FileError.
void WriteModFile(const fs::path& path, const ModRecord& mod);

struct ModFileRead {
  std::optional<ModRecord> mod;
  std::string problem;  // "<file> is not a ZOM MOD file!" for a short file, or why it cannot be read
};
// Reads the first 407 bytes of a mod file.
ModFileRead ReadModFile(const fs::path& path);

}  // namespace zo
