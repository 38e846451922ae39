/*
 * Turns a typed name into the league's current schedule file, either new and empty or a renamed
 * copy of the present one. ScheduleNameRefusal and ScheduleNameReplacesGames only look, while
 * ApplyScheduleName repeats the refusal itself before it touches a file. The order inside it is
 * what keeps the games: the new file is written first, the rules are saved next, and the old file
 * is removed last.
 */
#include "season/ScheduleName.h"

#include <system_error>

#include "data/Cp1252.h"
#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

// A missing file, a folder and a failed query all count as length 0, so ScheduleNameReplacesGames
// answers false for them.
std::uintmax_t FileLength(const std::filesystem::path& p) {
  std::error_code ec;
  const auto n = std::filesystem::is_regular_file(p, ec) ? std::filesystem::file_size(p, ec) : 0;
  return ec ? 0 : n;
}

}  // namespace

std::string ScheduleNameBoxText(const League& league, ScheduleNameMode mode) {
  if (mode == ScheduleNameMode::New) return "NewSchedule";
  // Only the schedule extension is cut: a name without it is offered whole.
  const std::string current = Trim(league.RulesRecord.ScheduleFile);
  if (current.size() >= 4 && EqualsNoCase(std::string_view(current).substr(current.size() - 4), ".skd"))
    return current.substr(0, current.size() - 4);
  return current;
}

std::string ScheduleFileNameFor(std::string_view typed) { return Trim(typed) + ".skd"; }

std::string ScheduleNameRefusal(const League& league, ScheduleNameMode mode, std::string_view typed) {
  const std::string name = Trim(typed);
  if (name.empty()) return "Please enter a name for the schedule.";
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    return "A schedule name cannot hold \"/\", \"\\\" or \"..\".";
  if (Utf8Length(name) > kScheduleNameMaxLength)
    return "A schedule name can be at most " + std::to_string(kScheduleNameMaxLength) + " characters long.";
  // Modify ends by removing the old file, so renaming to the same name would delete the schedule
  // just written. Letter case is ignored because some file systems treat both spellings as one
  // file.
  if (mode == ScheduleNameMode::Modify &&
      EqualsNoCase(ScheduleFileNameFor(name), Trim(league.RulesRecord.ScheduleFile)))
    return "The schedule already has that name.";
  return "";
}

bool ScheduleNameReplacesGames(const League& league, std::string_view typed) {
  return FileLength(LeagueFolderFile(league.LeagueFolder, ScheduleFileNameFor(typed))) > 0;
}

ScheduleNameResult ApplyScheduleName(League& league, ScheduleNameMode mode, std::string_view typed,
                                     RandomSource& rng) {
  ScheduleNameResult out;
  out.Error = ScheduleNameRefusal(league, mode, typed);
  if (!out.Error.empty()) return out;
  const std::string newName = ScheduleFileNameFor(typed);
  const std::string oldRulesName = league.RulesRecord.ScheduleFile;
  const std::string oldNameText = league.ScheduleNameText;
  try {
    const std::filesystem::path newPath = LeagueFolderFile(league.LeagueFolder, newName);
    // Taken while the rules still name the old file; the copy and the removal both need this path.
    const std::filesystem::path oldPath = ScheduleFilePath(league);
    if (mode == ScheduleNameMode::New) {
      SaveWholeFile(newPath, std::string_view{});
      league.ScheduleCount = 0;
    } else {
      const std::string bytes = ReadWholeFile(oldPath);
      SaveWholeFile(newPath, bytes);
      if (ReadWholeFile(newPath) != bytes)
        throw FileError("The copy " + newPath.string() + " does not match " + oldPath.string() + ".");
    }
    league.RulesRecord.ScheduleFile = FixedText(newName, 30);
    league.ScheduleNameText = newName;
    // Saved before the removal, so a failure here still finds the old file in place for the
    // restored name.
    SaveRules(league);
    if (mode == ScheduleNameMode::Modify) {
      std::error_code ec;
      std::filesystem::remove(oldPath, ec);  // the copy is whole; a file left behind loses nothing
    }
  } catch (const FileError& e) {
    league.RulesRecord.ScheduleFile = oldRulesName;
    league.ScheduleNameText = oldNameText;
    out.Error = std::string("The schedule name was not changed: ") + e.what();
    return out;
  }
  // The new name is already saved by now, so a failed load becomes a note and Error stays empty.
  try {
    out.Notes = LoadSchedule(league, rng);
  } catch (const FileError& e) {
    out.Notes.push_back(std::string("The schedule could not be loaded: ") + e.what());
  }
  return out;
}

}  // namespace zo
