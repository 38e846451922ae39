#pragma once
// Naming schedule files: a new, empty schedule under a typed name, or the current schedule
// renamed. A league may keep several schedule files; the rules name the current one.
#include <string>
#include <string_view>

#include "data/Schedule.h"

namespace zo {

struct League;
class RandomSource;

enum class ScheduleNameMode { New, Modify };

// The longest name that can be typed: with ".skd" it fills the rules' 30-character field.
inline constexpr std::size_t kScheduleNameMaxLength = 26;

// The name box's text for each mode: "NewSchedule", or the current file's name without its
// ".skd" (a name without that extension whole).
std::string ScheduleNameBoxText(const League& league, ScheduleNameMode mode);

// The file a typed name makes: the name trimmed, then ".skd".
std::string ScheduleFileNameFor(std::string_view typed);

// Why a typed name cannot be used ("" when it can): an empty name, one holding "/", "\" or
// "..", one longer than 26 characters, and, when renaming, the current file's own name (in any
// letter case).
std::string ScheduleNameRefusal(const League& league, ScheduleNameMode mode, std::string_view typed);

// True when the change would empty or replace a schedule file of that name that holds games,
// so the user is asked first.
bool ScheduleNameReplacesGames(const League& league, std::string_view typed);

struct ScheduleNameResult {
  std::string Error;  // why nothing changed; "" when the change was made
  ScheduleNotes Notes;
};

// New: writes an empty schedule file of the new name. Modify: copies the current schedule file
// to the new name, reads the copy back, and removes the old file only when the copy is whole.
// Then the rules name the new file (saved at once) and the schedule is loaded from it. A refused
// name, a failed copy or a failed rules save leaves the files and the rules as they were.
ScheduleNameResult ApplyScheduleName(League& league, ScheduleNameMode mode, std::string_view typed,
                                     RandomSource& rng);

}  // namespace zo
