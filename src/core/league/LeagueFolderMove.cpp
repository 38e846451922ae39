#include "league/LeagueFolderMove.h"

#include <system_error>

#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace fs = std::filesystem;

void MoveLeagueIntoPlace(const fs::path& temp, const fs::path& target) {
  std::error_code ec;
  const bool existing = fs::exists(target, ec) && !fs::is_empty(target, ec);
  if (!existing) {
    if (SyncToDisk()) {
      for (const auto& e : fs::directory_iterator(temp))
        if (e.is_regular_file()) SyncFile(e.path());
      SyncFolder(temp);
    }
    if (fs::exists(target, ec)) fs::remove(target, ec);  // an empty folder
    fs::rename(temp, target);
    if (SyncToDisk()) SyncFolder(target.parent_path());
    return;
  }
  LeagueCommit commit(target);
  for (const auto& e : fs::directory_iterator(temp))
    if (e.is_regular_file()) commit.ReplaceFile(e.path().filename().string(), ReadWholeFile(e.path()));
  commit.Commit();
  fs::remove_all(temp, ec);
}

}  // namespace zo
