#include "data/RecentLeagues.h"

#include "data/DataFolders.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"

namespace zo {

std::filesystem::path RecentLeaguesFile() { return DataRoot() / kRecentLeaguesFileName; }

void LoadRecentLeagues(Settings& settings, League& league) {
  LoadDataDrive(settings);
  CreateDataFolders(settings);
  auto file = RecentLeaguesFile();
  TouchFile(file);
  for (auto& entry : settings.RecentLeagues) entry.clear();
  auto values = ReadLineValues(file);
  for (std::size_t i = 0; i < values.size() && i < kRecentLeagueEntries; ++i) settings.RecentLeagues[i + 1] = values[i];

  league.LeagueFolder = settings.RecentLeagues[1];
  if (Len(league.LeagueFolder) < 10) {
    league.LeagueFolder = SeasonsFolder();
    settings.RecentLeagues[1] = league.LeagueFolder;
  }
  NormalizeLeagueFolder(league.LeagueFolder);
  MakeFolder(league.LeagueFolder);
}

void SaveRecentLeagues(Settings& settings, League& league) {
  auto& list = settings.RecentLeagues;
  LineFileWriter out;
  for (int i = 1; i <= kRecentLeagueEntries; ++i) {
    if (Len(list[i]) <= 10) continue;
    // Normalised before the comparison, so one folder written with and without its
    // trailing '/' is kept once.
    NormalizeLeagueFolder(list[i]);
    bool seen = false;
    for (int j = 1; j < i && !seen; ++j) seen = EqualsNoCase(list[j], list[i]);
    if (!seen) out.Text(list[i]);
  }
  out.Save(RecentLeaguesFile());

  league.LeagueFolder = list[1];
  MakeFolder(league.LeagueFolder);
  SetPlayerPhotoFolder(settings, league);
}

}  // namespace zo
