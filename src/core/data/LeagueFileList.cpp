/*
 * Finds which files in a folder belong to its league by matching a list of wanted names against
 * what the folder holds. The list starts from the fixed names and grows by what the league's own
 * rules and results name, both read from disk at each call. Rules or results that cannot be read
 * add no names, and the fixed ones still match. A single name can also be tested without a folder.
 */
#include "data/LeagueFileList.h"

#include <algorithm>
#include <system_error>

#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/RulesRecord.h"
#include "data/Schedule.h"
#include "data/Scores.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// The schedule the rules of `folder` name, as the schedule's load names it.
std::string RulesScheduleName(const fs::path& folder) {
  RulesRecord rules;
  try {
    RecordFile(ResolveInFolder(folder, kRulesFile), kRulesRecordLength).Read(1, rules);
  } catch (const std::exception&) {
    return {};
  }
  return PlainFileName(Trim(rules.ScheduleFile));
}

// The box files the results of `folder` name: plain names only.
std::vector<std::string> ResultBoxNames(const fs::path& folder) {
  std::vector<std::string> names;
  try {
    const auto results = ReadRecords<ScheduleGameRecord>(ResolveInFolder(folder, kScoresFile), kScoresRecordLength, 0.5,
                                                         -1, kMaxScores);
    for (const ScheduleGameRecord& r : results) {
      const std::string name = RTrim(r.BoxFileName);
      // A name that PlainFileName would change is dropped; repeats may stay, since the list is
      // only searched.
      if (!name.empty() && PlainFileName(name) == name) names.push_back(name);
    }
  } catch (const std::exception&) {
  }
  return names;
}

bool IsBoxFileName(std::string_view name) {
  const std::string up = UCase(name);
  // The length test keeps out "BOX.BOX" (7 characters), whose empty number would pass the digit
  // test below. "BOX12.BOX" has 9, so 9 - 7 = 2 digits are taken.
  if (up.size() <= 7 || !up.starts_with("BOX") || !up.ends_with(".BOX")) return false;
  const std::string digits = up.substr(3, up.size() - 7);
  return digits.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

const std::vector<std::string_view>& FixedLeagueFileNames() {
  static const std::vector<std::string_view> names = {kTeamFile,          kGamePlanFile,        kPlayerFile,
                                                      kDailyFile,         kRulesFile,           kDefaultScheduleFile,
                                                      kScheduleBackupFile, kScoresFile,         kRecordsBookFile};
  return names;
}

bool IsFixedLeagueFile(std::string_view name) {
  for (const std::string_view fixed : FixedLeagueFileNames())
    if (EqualsNoCase(name, fixed)) return true;
  return IsBoxFileName(name);
}

std::vector<std::string> LeagueFilesIn(const fs::path& folder) {
  std::vector<std::string> wanted(FixedLeagueFileNames().begin(), FixedLeagueFileNames().end());
  if (std::string schedule = RulesScheduleName(folder); !schedule.empty()) wanted.push_back(std::move(schedule));
  for (std::string& box : ResultBoxNames(folder)) wanted.push_back(std::move(box));
  std::vector<std::string> held;
  std::error_code ec;
  // Walking the folder, not the wanted names, gives the spelling on disk and lists a file once
  // even if it is wanted twice. An error in the listing ends the walk with the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(ec)) continue;
    const bool listed = std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) { return EqualsNoCase(w, name); });
    if (listed) held.push_back(name);
  }
  return held;
}

}  // namespace zo
