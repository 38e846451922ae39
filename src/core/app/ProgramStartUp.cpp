#include "app/ProgramStartUp.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "app/Session.h"
#include "app/Startup.h"
#include "data/DataFolders.h"
#include "data/LineFile.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

constexpr const char* kSoundPackName = "BasketballSoundPackage.zip";

std::uintmax_t LengthCreatingEmpty(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) TouchFile(path);
  auto n = fs::file_size(path, ec);
  return ec ? 0 : n;
}

}  // namespace

std::vector<std::string> LoadProgram(Session& s) {
  std::vector<std::string> problems;
  CreateDataFolders(s.settings);
  problems = InitializeDataAndSettings(s);
  return problems;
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

void RepairPhraseFile(const fs::path& programFolder) {
  try {
    fs::path phrases = ResolveInFolder(programFolder, "ZOpbp.ZOp");
    if (LengthCreatingEmpty(phrases) >= 1000) return;
    fs::path defaults = ResolveInFolder(programFolder, "ZQTVpbp");
    if (LengthCreatingEmpty(defaults) <= 50000) return;
    SaveWholeFile(phrases, ReadWholeFile(defaults));
  } catch (const FileError&) {
    // A phrase file that cannot be repaired is loaded as it is; the loader fills the gaps.
  }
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
