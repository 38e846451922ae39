#pragma once
// The player catalog: every real player-season of the season archives from 1950 to 2023, one
// record each, in season order (a season's rival-league archive right after its main one), with
// the team's abbreviation, the season year, the long last name, ratings on the ten-point scale
// and the positional defense filled in. The history collection builder reads it.
#include <filesystem>
#include <string>
#include <vector>

#include "data/LongLastName.h"
#include "data/PlayerRecord.h"
#include "devtools/DevPaths.h"
#include "devtools/SeasonArchives.h"

namespace zo {

inline constexpr const char* kPlayerCatalogFile = "ZOPlayer-Catalog";
inline constexpr const char* kCreatePlayerCatalogQuestion = "Create Catalog?";
inline constexpr const char* kCatalogCorrectionsFile = "ZPC-Basketball-CatalogNames.txt";
inline constexpr int kCatalogLastSeason = 2023;
inline constexpr const char* kCatalogButtonCaption =
    "Create ZOPlayer-CATALOG in tzsports-data\\basketball\\Season\\TZSCatalog with TZS seasons.";

// The catalog file: "ZOPlayer-Catalog" of the catalog folder.
std::filesystem::path PlayerCatalogPath(const DevPaths& paths);

// A test on a record's own fields that tells namesakes apart.
struct CatalogCondition {
  enum class Kind { Always, Seasons, BornBefore, BornFrom, HeightBelow, HeightFrom, WeightBelow, WeightFrom,
                    DebutBefore, DebutFrom, School };
  Kind kind = Kind::Always;
  int low = 0, high = 0;  // Seasons: low..high; the thresholds: low
  std::string school;     // School: the trimmed school equals it
  bool Holds(const PlayerRecord& p) const;
};

// One step of a correction: when its condition holds, the names (and school) it gives that are
// not empty replace the record's.
struct CatalogCorrectionStep {
  CatalogCondition condition;
  std::string firstName, lastName, school;
};

// One correction: the keys ("Last First", trimmed, compared exactly) and its steps in order, so a
// first step may set a value and a later, conditional one override it.
struct CatalogCorrection {
  std::vector<std::string> keys;
  std::vector<CatalogCorrectionStep> steps;
};
using CatalogCorrectionTable = std::vector<CatalogCorrection>;

// The table file of the program folder, one step a line, comma-separated:
//   keys,condition,first name,last name,school
// keys are "Last First" spellings joined by '|'; a line whose keys are "+" adds a step to the
// correction above. The condition is empty (always) or one of "season 1950-1960", "born<1930",
// "born>=1930", "height<78", "height>=78" (inches), "weight<200", "weight>=200", "debut<1990",
// "debut>=1990", "school=Name". Blank lines and lines starting with '#' are skipped; a line
// that cannot be read is named in `problems`.
CatalogCorrectionTable ParseCatalogCorrections(const std::string& text, std::vector<std::string>* problems = nullptr);
CatalogCorrectionTable LoadCatalogCorrections(std::vector<std::string>* problems = nullptr);

// `CorrectCatalogNames` over records in memory: " Jr"/" Sr" gain their ".", an unmigrated long
// name is migrated, the first correction whose key matches is applied, and a record whose
// trimmed first or last name changed gets the first 15 characters of its last name as its
// short name. Returns how many records changed name.
int CorrectCatalogNames(std::vector<PlayerRecord>& records, const CatalogCorrectionTable& table);
// The same over the catalog file, written back whole. False (with `why`) when it cannot be.
bool CorrectCatalogFile(const std::filesystem::path& catalog, const CatalogCorrectionTable& table, std::string* why);

struct PlayerCatalogResult {
  bool done = false;
  int entries = 0;
  std::string message;
  std::vector<std::string> notes;  // archives passed over, and why
};

// The catalog's records from the archives read in order (pure).
std::vector<PlayerRecord> CollectCatalog(const std::vector<SeasonArchive>& archives,
                                         const NameCompletionTable& completions, std::vector<std::string>* notes,
                                         const ArchiveProgress& progress = nullptr);

// Builds the catalog into `catalog` (written whole), corrects its names, and says
// "Done!  n Player year entries in " + the path.
PlayerCatalogResult BuildCatalog(const std::vector<SeasonArchive>& archives, const std::filesystem::path& catalog,
                            const NameCompletionTable& completions, const CatalogCorrectionTable& corrections,
                            const ArchiveProgress& progress = nullptr);

}  // namespace zo
