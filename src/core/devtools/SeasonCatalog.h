#pragma once
// Two developer commands of the season installation window: the catalog of every plausible
// player of many season zips (each a free agent), and the batch unpacking of the historical
// season zips into season folders. Both work on the developer's folders (devtools/DevPaths.h).
#include <filesystem>
#include <string>
#include <vector>

namespace zo {

struct PlayerRecord;

inline constexpr const char* kCreateCatalogQuestion = "Create Catalog?";
inline constexpr const char* kCatalogPlayerFile = "ZOPlayer";
inline constexpr const char* kCatalogBuiltFile = "ZO-Catalog-Player";
// A season file holds at most this many players.
inline constexpr int kCatalogSeasonRecords = 2000;

// A player whose name changed: his upper-cased trimmed first and last names run together, the
// names to give him, whether his short name becomes the new last name (else it is cleared), and
// the seasons it holds for (0 = no bound).
struct CatalogNameCorrection {
  std::string key;
  std::string firstName, lastName;
  bool shortNameFromLast = true;
  int firstSeason = 0, lastSeason = 0;
};

// The corrections applied to one record (whether it enters the catalog or not).
void CorrectCatalogName(PlayerRecord& p, const std::vector<CatalogNameCorrection>& table);

// Whether record k (0-based) of a season's players enters the catalog: a league team's player
// of a plausible season line who is not also listed, with more games, as a free agent.
bool CatalogRecordValid(const std::vector<PlayerRecord>& season, std::size_t k);

struct CatalogResult {
  bool done = false;
  int seasons = 0;
  int players = 0;
  std::string message;  // "Seasons: n     Catalog Players: m", or why nothing was built
  std::vector<std::string> notes;  // zips passed over, and why
};

// Create CATALOG: the zips named (from `zipFolder`, names of at most 11 characters) in order,
// each season's ZOPLAYER read from its zip, its valid records written as free agents into the
// catalog, which then replaces the catalog folder's ZOPlayer; every file written whole.
CatalogResult CreateCatalog(const std::filesystem::path& zipFolder, const std::vector<std::string>& zipNames,
                            const std::filesystem::path& catalogFolder,
                            const std::vector<CatalogNameCorrection>& corrections = {});

struct BatchInstallResult {
  int folders = 0;                       // seasons whose zip was found
  std::vector<std::string> missing;      // zips not found or not readable
  std::string message;
};

// Complete Install Command: for each year 1936..2011 the folder "ZR<year>" of `seasonsFolder`
// made and given six files of "ZR<year>.zip" from `zipFolder` (Teamdata, ZOPLAYER,
// ZoHighlights.txt, ZORULES, ZoTicker, ZoDaily), the ones missing passed over.
BatchInstallResult CompleteInstall(const std::filesystem::path& zipFolder, const std::filesystem::path& seasonsFolder);

}  // namespace zo
