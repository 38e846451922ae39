#include "data/LeagueChoice.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "data/Paths.h"

namespace zo {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::string RecentListText(std::string_view entry) {
  // The head is the drive ("C:" and its separator); a path from the root has "/" for its drive,
  // so it reads "/...Starter League/" rather than keeping the first letters of its first folder.
  const bool fromRoot = !entry.empty() && entry.front() == '/';
  std::string_view head = entry.substr(0, std::min<std::size_t>(fromRoot ? 1 : 3, entry.size()));
  // The last separator among the characters before the final one (1-based position).
  std::size_t last = 0;
  for (std::size_t i = 0; i + 1 < entry.size(); ++i)
    if (IsSeparator(entry[i])) last = i + 1;
  if (fromRoot) return last >= 2 ? "/..." + Trim(entry.substr(last)) : std::string(entry);
  std::string out(head);
  if (last >= 3) out += "..." + Trim(entry.substr(last));
  return out;
}

std::vector<RecentListItem> MainRecentListItems(std::span<const std::string> entries) {
  std::vector<RecentListItem> out;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (Trim(entries[i]).size() > 3 && !IsSeasonsFolderEntry(entries[i]))
      out.push_back({static_cast<int>(i + 1), RecentListText(entries[i])});
  return out;
}

std::vector<RecentListItem> ActiveSeasonRecentItems(std::span<const std::string> entries) {
  std::vector<RecentListItem> out;
  for (std::size_t i = 0; i < entries.size() && i < 20; ++i) {
    std::string t = Trim(entries[i]);
    if (t.size() > 3 && !IsSeasonsFolderEntry(t)) out.push_back({static_cast<int>(i + 1), t});
  }
  return out;
}

bool IsSeasonsFolderItself(const fs::path& folder) {
  fs::path p = folder;
  if (!p.has_filename()) p = p.parent_path();
  std::string name = p.filename().string();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name == "seasons";
}

std::optional<int> OpeningScreenAfterCheck(int current, bool ticked) {
  if (ticked) return current == 7 ? std::nullopt : std::optional<int>(7);
  return current == 7 ? std::optional<int>(0) : std::nullopt;
}

std::vector<std::string> OpeningSeasonFolders(const fs::path& seasonsFolder) {
  std::vector<std::string> out;
  std::error_code ec;
  fs::directory_iterator it(seasonsFolder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (it->is_directory(ec2)) out.push_back(it->path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string SeasonModeCaption(std::string_view leagueName, int seasonYear, bool playoffFolder, bool hasTeams) {
  std::string caption = Trim(leagueName);
  // Without teams the season year is only the rules' default: no season is there to name.
  if (!hasTeams) return (caption.size() < 3 ? std::string() : caption + "\n") + "No Season Installed";
  if (caption.size() < 3) caption = std::to_string(seasonYear);
  return caption + "\n" + (playoffFolder ? "Playoffs" : "Regular Season");
}

bool FolderHoldsLeague(const fs::path& folder) {
  std::error_code ec;
  fs::path p = ResolveInFolder(folder, "ZOTEAMS");
  return fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0 && !ec;
}

}  // namespace zo
