#include "league/LeagueFolderMove.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/LeagueFileList.h"
#include "data/NumText.h"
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
  // The old league's files the new one has none of go with it (its schedule's backup would be
  // taken for the new schedule's, its results, books and boxes judged with the new league's);
  // a schedule under a name of its own rules is emptied, which no check of the new league reads.
  const std::vector<std::string> old = LeagueFilesIn(target);
  std::vector<std::string> built;
  LeagueCommit commit(target);
  for (const auto& e : fs::directory_iterator(temp))
    if (e.is_regular_file()) {
      built.push_back(e.path().filename().string());
      commit.ReplaceFile(built.back(), ReadWholeFile(e.path()));
    }
  for (const std::string& name : old) {
    if (std::any_of(built.begin(), built.end(), [&](const std::string& b) { return EqualsNoCase(b, name); })) continue;
    if (IsFixedLeagueFile(name)) commit.RemoveFile(name);
    else commit.ReplaceFile(name, "");
  }
  commit.Commit();
  fs::remove_all(temp, ec);
}

}  // namespace zo
