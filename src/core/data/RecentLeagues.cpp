#include "data/RecentLeagues.h"

#include "data/DataFolders.h"
#include "data/LeagueDamage.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"

namespace zo {

std::filesystem::path RecentLeaguesFile() { return DataRoot() / kRecentLeaguesFileName; }

bool IsSeasonsFolderEntry(std::string entry) {
  if (Trim(entry).empty()) return false;
  NormalizeLeagueFolder(entry);
  return EqualsNoCase(entry, SeasonsFolder());
}

std::string LoadRecentLeagues(Settings& settings, League& league) {
  LoadDataDrive(settings);
  CreateDataFolders(settings);
  auto file = RecentLeaguesFile();
  TouchFile(file);
  for (auto& entry : settings.RecentLeagues) entry.clear();
  // 30 folder names; a longer file is damage, and its tail is not read.
  auto values = ParseLineValues(ReadWholeFile(file, kRecentLeaguesMaxBytes));
  // The seasons folder holds the leagues and is none itself: a list that names it (as lists
  // written before did) drops it, and the entries after it move up.
  std::size_t next = 1;
  for (std::size_t i = 0; i < values.size() && next <= kRecentLeagueEntries; ++i)
    if (!IsSeasonsFolderEntry(values[i])) settings.RecentLeagues[next++] = values[i];

  std::string message;
  league.LeagueFolder = settings.RecentLeagues[1];
  if (Len(league.LeagueFolder) >= 10) {
    NormalizeLeagueFolder(league.LeagueFolder);
    // The seasons folder is where the leagues go, not a league: it needs no word.
    if (!IsLeagueFolder(league.LeagueFolder) && !EqualsNoCase(league.LeagueFolder, SeasonsFolder())) {
      // A league whose team file was emptied is damaged, and told so.
      if (const std::string damaged = EmptiedTeamFileMessage(league.LeagueFolder); !damaged.empty())
        message = damaged + " The league at the top of the recent-leagues list was passed over.";
      else
        message = "The league folder \"" + settings.RecentLeagues[1] +
                  "\" at the top of the recent-leagues list holds no league (it is missing, or no league was saved "
                  "in it), so it was passed over. Choose a league from the list, or make a new one.";
      league.LeagueFolder.clear();
    }
  }
  if (Len(league.LeagueFolder) < 10) {
    league.LeagueFolder = SeasonsFolder();
    if (message.empty()) settings.RecentLeagues[1] = league.LeagueFolder;
  }
  NormalizeLeagueFolder(league.LeagueFolder);
  return message;
}

void SaveRecentLeagues(Settings& settings, League& league) {
  auto& list = settings.RecentLeagues;
  LineFileWriter out;
  for (int i = 1; i <= kRecentLeagueEntries; ++i) {
    if (Len(list[i]) <= 10) continue;
    // Normalised before the comparison, so one folder written with and without its
    // trailing '/' is kept once.
    NormalizeLeagueFolder(list[i]);
    if (IsSeasonsFolderEntry(list[i])) continue;
    bool seen = false;
    for (int j = 1; j < i && !seen; ++j) seen = EqualsNoCase(list[j], list[i]);
    if (!seen) out.Text(list[i]);
  }
  out.Save(RecentLeaguesFile());

  league.LeagueFolder = list[1];
  SetPlayerPhotoFolder(settings, league);
}

}  // namespace zo
