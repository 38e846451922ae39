/*
 * Lists a league folder's saved games and deletes either chosen ones or all of them with their
 * logs. Both deletions first gather plain file names and then hand them to RemoveAll, which puts
 * them into one LeagueCommit and turns an exception into the returned text. An empty text also
 * comes back when there was nothing to delete.
 */
#include "league/ResumeChoices.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "data/LeagueCommit.h"
#include "season/SavedGame.h"

namespace zo {

namespace {

std::string Upper(std::string_view s) {
  std::string u(s);
  // Changes only a to z, whatever the locale; other bytes stay as they are.
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// A play log or tally file: the name holds ".HA2" or ".HA3" in any letter case.
bool NamesGameLog(std::string_view name) {
  const std::string u = Upper(name);
  return u.find(".HA2") != std::string::npos || u.find(".HA3") != std::string::npos;
}

std::vector<std::string> FolderFiles(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // An error while opening or advancing ends the loop without a throw, so a missing folder gives
  // an empty list.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path().filename().string());
  return files;
}

std::string RemoveAll(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  if (names.empty()) return {};
  try {
    LeagueCommit commit(folder);
    for (const std::string& name : names) commit.RemoveFile(name);
    commit.Commit();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

}  // namespace

std::vector<std::string> ResumeChoiceList(const std::filesystem::path& leagueFolder) {
  std::vector<std::string> names = ListSavedGames(leagueFolder);
  // Names that differ only in letter case compare equal, and the stable sort keeps them in the
  // order ListSavedGames gave.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return Upper(a) < Upper(b); });
  return names;
}

std::string DeleteSavedGameBoxes(const std::filesystem::path& leagueFolder, const std::vector<std::string>& names) {
  // Only names the folder lists as saved games: a name is never a path.
  const std::vector<std::string> listed = ListSavedGames(leagueFolder);
  // Names that are not listed are dropped without a message, so a game already gone does not hold
  // up the others.
  std::vector<std::string> doomed;
  for (const std::string& name : names)
    if (std::find(listed.begin(), listed.end(), name) != listed.end()) doomed.push_back(name);
  return RemoveAll(leagueFolder, doomed);
}

std::string ClearSavedGames(const std::filesystem::path& leagueFolder) {
  std::vector<std::string> doomed = ListSavedGames(leagueFolder);
  // Finds logs by the folder's contents and not by the saved games, which is how those without a
  // box are reached.
  for (const std::string& name : FolderFiles(leagueFolder))
    if (NamesGameLog(name) && !name.ends_with('~')) doomed.push_back(name);
  return RemoveAll(leagueFolder, doomed);
}

}  // namespace zo
