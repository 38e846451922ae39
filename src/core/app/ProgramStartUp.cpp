#include "app/ProgramStartUp.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "data/LeagueChoice.h"
#include "session/Session.h"
#include "app/Startup.h"
#include "data/Colleges.h"
#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/PhraseTable.h"
#include "narration/NarratorVoice.h"
#include "rosters/LeagueTeams.h"
#include "rosters/TeamTableLoad.h"
#include "data/LineFile.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ZipArchive.h"
#include "league/LegacyRoll.h"
#include "league/MediaPacks.h"

namespace zo {

namespace {

// A roll builds its new season in a working folder beside the league it rolls; one the program
// was stopped in is removed here: beside the seasons folder's leagues and the recent leagues. A
// roll stopped after it moved the new season into place has its last write, into the old
// league, made here; the active league's rules are read again when it was that league. The
// spare copies a stop left beside the new season's whole files go too.
void FinishStoppedRolls(Session& s) {
  std::vector<fs::path> parents{fs::path(SeasonsFolder())};
  auto parentOf = [&](const std::string& folder) {
    if (folder.empty()) return;
    fs::path p(folder);
    if (!p.has_filename()) p = p.parent_path();
    parents.push_back(p.parent_path());
  };
  parentOf(s.league.LeagueFolder);
  for (const std::string& recent : s.settings.RecentLeagues) parentOf(recent);
  RemoveStaleRollFolders(parents);
  for (const fs::path& old : FinishInterruptedRolls(parents, s.settings)) {
    std::error_code ec;
    if (!s.league.LeagueFolder.empty() && fs::equivalent(old, fs::path(s.league.LeagueFolder), ec))
      (void)LoadLeague(s.settings, s.league);
  }
  RemoveRolledLeaguesTemporaryFiles(parents);
}

// A season install and a new league are built in a hidden folder of the seasons folder
// (".<name>.install~", ".<name>.new~") and moved into place whole; one the program was stopped
// in is removed here, as a roll's is. Only real folders of those names: never a link, a file or
// anything else.
void RemoveStaleBuildFolders() {
  std::error_code ec;
  const fs::path seasons(SeasonsFolder());
  std::vector<fs::path> stale;
  fs::directory_iterator it(seasons, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsStaleBuildFolderName(name)) continue;
    std::error_code statusError;
    if (fs::symlink_status(it->path(), statusError).type() == fs::file_type::directory) stale.push_back(it->path());
  }
  for (const fs::path& path : stale) {
    std::error_code removeError;
    fs::remove_all(path, removeError);
  }
}

// A pack unpacked into a media folder is staged in a hidden folder there (kPackStagingName); one
// an unpack was stopped in is removed here. Only a real folder of that name.
void RemoveStalePackStaging(const Settings& settings) {
  for (const fs::path& folder : PackInstallFolders(settings)) {
    const fs::path staging = folder / kPackStagingName;
    std::error_code ec;
    if (fs::symlink_status(staging, ec).type() == fs::file_type::directory) fs::remove_all(staging, ec);
  }
}

}  // namespace

bool IsStaleBuildFolderName(std::string_view name) {
  for (const std::string_view end : {std::string_view(".install~"), std::string_view(".new~")})
    if (name.size() > 1 + end.size() && name.front() == '.' && name.ends_with(end)) return true;
  return false;
}

std::vector<std::string> LoadProgram(Session& s) {
  std::vector<std::string> problems;
  // Without a data folder the program can keep nothing; the rest is not tried.
  if (std::string problem = CheckDataFolder(); !problem.empty()) return {problem};
  try {
    PrepareDefaultNarrationFile();
  } catch (const FileError& e) {
    problems.push_back(std::string("The narration phrase file could not be prepared: ") + e.what());
  }
  try {
    CreateDataFolders(s.settings);
  } catch (const FileError& e) {
    problems.push_back(std::string("The data folders could not be prepared: ") + e.what());
  }
  for (auto& p : InitializeDataAndSettings(s)) problems.push_back(std::move(p));
  FinishStoppedRolls(s);
  RemoveStaleBuildFolders();
  RemoveStalePackStaging(s.settings);
  if (std::string problem = LoadLeagueTeams(s); !problem.empty()) problems.push_back(problem);
  try {
    LoadPlayByPlayPhrases(s.settings, s.league);
  } catch (const FileError& e) {
    problems.push_back(std::string("The narration phrases could not be loaded: ") + e.what());
  }
  LoadNarratorTranslations(s);
  LoadCollegeList(s.colleges);
  return problems;
}

int LeagueTeamCount(const League& league) {
  int n = 0;
  for (std::size_t t = 1; t < league.TeamTable.size() && t <= 720; ++t)
    if (league.TeamTable[t].InLeague == 1) ++n;
  return n;
}

bool MediaPacksPresent() {
  std::error_code ec;
  for (const char* name : {kCourtPackName, kSoundPackName})
    if (fs::is_regular_file(ResolveInFolder(ProgramFolder(), name), ec)) return true;
  return false;
}

int UnzipSounds(const Settings& settings) {
  fs::path pack = ResolveInFolder(ProgramFolder(), kSoundPackName);
  std::error_code ec;
  if (!fs::is_regular_file(pack, ec)) return 0;
  MakeFolder(fs::path(settings.SoundsFolder));
  return std::max(0, UnzipInto(pack, fs::path(settings.SoundsFolder)));
}

void SeedRandomFromTimer(Session& s) {
  if (auto* seeded = dynamic_cast<SeededRandom*>(s.random.get())) {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
    seeded->Seed(static_cast<std::uint64_t>(now));
  }
}

bool DeveloperToolsAllowed() {
  const char* v = std::getenv("ZO_DEVELOPER");
  return v && std::string_view(v) == "1";
}

}  // namespace zo
