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
    // Every file of the folder at once: a flush a file waited for the disk once a file (a
    // season's box files, by the thousand).
    FileSystemFlush(temp).Flush();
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
