// The resume chooser's two deletions of saved games (league/LeagueFolders.h).
#include <algorithm>
#include <exception>
#include <string_view>

#include "data/LeagueCommit.h"
#include "league/LeagueFolders.h"
#include "season/SavedGame.h"

namespace zo {

namespace {

bool HoldsIgnoringCase(std::string_view name, std::string_view part) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::size_t i = 0; i + part.size() <= name.size(); ++i)
    if (std::equal(part.begin(), part.end(), name.begin() + static_cast<std::ptrdiff_t>(i),
                   [&](char p, char n) { return upper(p) == upper(n); }))
      return true;
  return false;
}

// A play log or tally file: the name holds ".HA2" or ".HA3" in any letter case. A save's own
// temporary files (ending in '~') are not a user's.
bool NamesGameLog(std::string_view name) {
  return !name.ends_with('~') && (HoldsIgnoringCase(name, ".HA2") || HoldsIgnoringCase(name, ".HA3"));
}

std::vector<std::string> FolderFiles(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path().filename().string());
  return files;
}

// Removes the files in one commit; gives back those still in the folder afterwards (all of
// them when the commit failed before it removed any).
std::vector<std::string> RemoveAll(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                   const CommitOptions& options) {
  if (names.empty()) return {};
  try {
    LeagueCommit commit(folder, options);
    for (const std::string& name : names) commit.RemoveFile(name);
    commit.Commit();
  } catch (const std::exception&) {
    // Told below by name: what is still there was not deleted.
  }
  std::vector<std::string> left;
  std::error_code ec;
  for (const std::string& name : names)
    if (std::filesystem::exists(folder / name, ec) || ec) left.push_back(name);
  return left;
}

}  // namespace

std::vector<std::string> DeleteSavedGames(const std::filesystem::path& leagueFolder,
                                          const std::vector<std::string>& names, const CommitOptions& options) {
  // Only names the folder lists as saved games: a name is never a path.
  const std::vector<std::string> listed = ListSavedGames(leagueFolder);
  std::vector<std::string> doomed;
  for (const std::string& name : names)
    if (std::find(listed.begin(), listed.end(), name) != listed.end() &&
        std::find(doomed.begin(), doomed.end(), name) == doomed.end())
      doomed.push_back(name);
  return RemoveAll(leagueFolder, doomed, options);
}

std::vector<std::string> DeleteAllSavedGames(const std::filesystem::path& leagueFolder,
                                             const CommitOptions& options) {
  std::vector<std::string> doomed = ListSavedGames(leagueFolder);
  std::vector<std::string> logs;
  for (const std::string& name : FolderFiles(leagueFolder))
    if (NamesGameLog(name) && std::find(doomed.begin(), doomed.end(), name) == doomed.end()) logs.push_back(name);
  std::sort(logs.begin(), logs.end());
  doomed.insert(doomed.end(), logs.begin(), logs.end());
  return RemoveAll(leagueFolder, doomed, options);
}

std::string SavedGamesNotDeletedMessage(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string text = names.size() == 1 ? "This file could not be deleted:" : "These files could not be deleted:";
  for (const std::string& name : names) text += "\n" + name;
  return text;
}

}  // namespace zo
