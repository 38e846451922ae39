#pragma once
// The history collection: every historical player of the player catalog once, as one blended
// season of his best seasons (weighted by a season score), in a main player file and in one file
// per debut decade (1950s to 2020s). Built as pure steps over the catalog in memory; the writer
// puts the files in the developer's seasons folder and never touches the open league.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/Colleges.h"
#include "data/EraTable.h"
#include "data/HistoricalTables.h"
#include "data/PlayerRecord.h"
#include "devtools/PlayerCatalog.h"

namespace zo {

inline constexpr const char* kHistoryQuestion = "Create Basketball History Collection?";
inline constexpr const char* kHistoryNamesFile = "ZPC-Basketball-HistoryNames.txt";
inline constexpr const char* kPreviewFile = "Pro Basketball History Collection Preview.csv";
inline constexpr int kRejectedFirstSeason = 1;
inline constexpr int kRepeatSeason = 99999;
inline constexpr int kFirstDecade = 1950;
inline constexpr int kLastDecade = 2020;

// The names of real persons the builder treats on their own; a data file of the program folder,
// one a line: "career,First Last" (not held to the 20-year span), "surname,Last" (a second entry
// with a team and year already taken is no repeat), "phx,Last First" (the slice team is "PHX"),
// "suffix,Last First,year,before,after" (the last name gains `after` from `year` on, `before`
// until then). Blank lines and lines starting with '#' are skipped.
struct HistoryNames {
  struct Suffix {
    std::string name;  // "Last First"
    int year = 0;
    std::string before, after;
  };
  std::vector<std::string> careers, surnames, phx;
  std::vector<Suffix> suffixes;
};
HistoryNames ParseHistoryNames(const std::string& text, std::vector<std::string>* problems = nullptr);
HistoryNames LoadHistoryNames(std::vector<std::string>* problems = nullptr);

// The season score that ranks a player's seasons (at least 1).
double SeasonScore(const StatLine& s);

// The catalog in memory with each entry's score and use mark: 0 free, the entry number (from 1)
// of the first season of the player who took it, 1 rejected as a first season, 99999 a repeat.
struct HistoryCatalog {
  std::vector<PlayerRecord> entries;
  std::vector<double> scores;
  std::vector<int> marks;
  std::vector<std::string> keys;  // upper-case trimmed first name, a blank, upper-case trimmed last name
  explicit HistoryCatalog(std::vector<PlayerRecord> catalog);
};

// One player as his seasons were collected.
struct CollectedPlayer {
  std::size_t first = 0;             // index of his first season in the catalog
  std::vector<std::size_t> entries;  // his entries in catalog order, the first one first
  PlayerRecord record;               // the record being built
  int firstYear = 0, lastYear = 0;
  int seasons = 0, games = 0;
  std::map<int, int> entriesPerYear;
  std::map<int, double> scoreSums;
};

// `CollectPlayers` for entry `i`: nothing when the entry is taken already, is rejected as a
// first season (marked 1), or the player it starts has too few seasons and games (his entries
// keep their marks). `number` is the record number he would get.
std::optional<CollectedPlayer> CollectPlayer(HistoryCatalog& catalog, std::size_t i, int number,
                                             const HistoryNames& names);

// The career weight from the first year and the number of seasons counted.
double CareerWeight(int firstYear, int seasons);

// The sums the slices gather for one player.
struct SliceSums {
  std::array<double, 6> positions{};  // [1..5]
  std::array<double, 21> ratings{};   // [1..20], in the order of kSliceRatings
  int yearsUsed = 0;
  int yearSum = 0;
};

// `Slices`: up to 100 rounds, each the best year still open (highest score sum, the earlier on a
// tie): its counting statistics added by weight, the team of its first entry (through the
// abbreviation table), ratings and positions weighted by games and era.
SliceSums Slices(const HistoryCatalog& catalog, CollectedPlayer& p, double weight, int editionYear,
                 const HistoryNames& names);

// The abbreviation table of the slice team.
std::string SliceTeam(const std::string& abbreviation);

struct HistoryContext {
  int editionYear = 2025;
  const EraTable* proEra = nullptr;
  const CollegeList* colleges = nullptr;
  const HistoricalTables* tables = nullptr;
  HistoryNames names;
};

// `FinishPlayer`: the average year and its team, positions, ratings, the three-point rating,
// games, the biography check, suffixes and college. False when the player is dropped.
bool FinishPlayer(const HistoryCatalog& catalog, CollectedPlayer& p, const SliceSums& sums, const HistoryContext& c);

// The three-point rating from the blended line and the league's rate of the year.
int HistoryThreeRating(const StatLine& line, int seasonYear, const EraTable& proEra);

struct HistoryCollection {
  std::vector<PlayerRecord> players;                  // record k = player k
  std::map<int, std::vector<PlayerRecord>> decades;   // by decade 1950..2020
  std::vector<std::string> outsideDecades;            // players whose debut has no decade file
};

// The whole build over a catalog whose names are corrected already.
HistoryCollection BuildHistoryCollection(std::vector<PlayerRecord> catalog, const HistoryContext& c);

// "Duplicate Names!", an empty line, then one line per pair of records with the same first and
// last name; the players of no decade follow, one a line.
std::string DuplicateNamesReport(const HistoryCollection& h);

// The collection folder "ZOHistoryCollection-" + (edition + 1) of `seasonsFolder` and a decade's
// folder beside it.
std::filesystem::path HistoryCollectionFolder(const std::filesystem::path& seasonsFolder, int editionYear);
std::filesystem::path HistoryDecadeFolder(const std::filesystem::path& seasonsFolder, int editionYear, int decade);

struct HistoryResult {
  bool done = false;
  int players = 0;
  std::string message;  // "Done: n Players!"
  std::string report;   // the duplicate names report, also written as ZPC.txt of the collection
  std::filesystem::path reportFile;
};

// Corrects the catalog's names (written back), builds the collection and writes the main file
// and the eight decade files whole, and the report.
HistoryResult WriteHistoryCollection(const std::filesystem::path& catalogFile,
                                     const std::filesystem::path& seasonsFolder, const HistoryContext& c,
                                     const CatalogCorrectionTable& corrections);

// The preview spreadsheet of a player file: a header and one line per record, CR LF.
std::string HistoryPreview(const std::vector<PlayerRecord>& players, const std::array<std::string, 6>& positions);

// "Create CSV File": the preview of the player file of `leagueFolder` written beside it; the
// closing message names the folder.
struct PreviewResult {
  bool done = false;
  std::string message;
};
PreviewResult WriteHistoryPreview(const std::filesystem::path& leagueFolder, const std::array<std::string, 6>& positions);

}  // namespace zo
