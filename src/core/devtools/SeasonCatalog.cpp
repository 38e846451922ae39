/*
 * Builds one player catalog out of many season zips, and unpacks a fixed range of historical
 * season zips into folders. CreateCatalog reads each zip's player file into memory, judges all its
 * records with CatalogRecordValid, then corrects names and appends the accepted records to one
 * byte buffer that is written at the end. A zip that fails adds a note and the run goes on; only a
 * missing catalog folder or a failed write leaves done false. CompleteInstall is independent of
 * the catalog and shares no state with it.
 */
#include "devtools/SeasonCatalog.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>

#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/ZipArchive.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLength = PlayerRecord::kFileLength;

// A name field as the file holds it (blank-padded to its width), for comparing two records.
std::string Padded(std::string_view text, std::size_t width) {
  // Converting first makes one character one byte, so the width counts characters; resize also
  // cuts a longer name, which lets equal fields compare equal.
  std::string bytes = Utf8ToCp1252(text);
  bytes.resize(width, ' ');
  return bytes;
}

// The records of a season's player file: Int(length / 1500 + 0.9) of them, a short last one
// read as far as it goes.
std::vector<PlayerRecord> SeasonRecords(const std::string& bytes) {
  const auto count = static_cast<std::size_t>(std::floor(static_cast<double>(bytes.size()) / kLength + 0.9));
  std::vector<PlayerRecord> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * kLength;
    const std::size_t avail = at < bytes.size() ? std::min(kLength, bytes.size() - at) : 0;
    DecodeRecord(out[i], reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, avail);
  }
  return out;
}

std::string SeasonLine(int seasons, int players) {
  return "Seasons: " + std::to_string(seasons) + "     Catalog Players: " + std::to_string(players);
}

}  // namespace

// The first entry that fits both name and season wins and ends the search, so a narrower season
// range must stand before an unbounded entry with the same key.
void CorrectCatalogName(PlayerRecord& p, const std::vector<CatalogNameCorrection>& table) {
  const std::string key = UCase(Trim(p.FirstName)) + UCase(Trim(p.LastName));
  for (const CatalogNameCorrection& c : table) {
    if (c.key != key) continue;
    if (c.firstSeason != 0 && p.SeasonYear < c.firstSeason) continue;
    if (c.lastSeason != 0 && p.SeasonYear > c.lastSeason) continue;
    p.FirstName = c.firstName;
    p.LastName = c.lastName;
    // The cut to 15 is made on Cp1252 bytes, because cutting the UTF-8 text could split an
    // accented letter in two.
    p.ShortName = c.shortNameFromLast ? Cp1252ToUtf8(Utf8ToCp1252(Trim(c.lastName)).substr(0, 15)) : std::string();
    return;
  }
}

bool CatalogRecordValid(const std::vector<PlayerRecord>& season, std::size_t k) {
  const PlayerRecord& p = season[k];
  // Team 999, the free agents, fails this range, so such a record does not enter the catalog
  // itself and only serves the comparison below.
  if (p.TeamNumber < 1 || p.TeamNumber > 720) return false;
  const StatLine& s = p.Stats[0];
  if (p.SeasonYear < 1945 || p.SeasonYear > 2050) return false;
  if (s.FieldGoalsMade > s.FieldGoalsAttempted || s.ThreesMade > s.ThreesAttempted ||
      s.FreeThrowsMade > s.FreeThrowsAttempted || s.Games == 0 || s.Minutes == 0)
    return false;
  if (p.PrimaryPosition == 0 || Trim(p.LastName).empty()) return false;
  // A player listed as a free agent with more games than this team's line is taken from there.
  const std::string last = Padded(p.LastName, 20), first = Padded(p.FirstName, 15);
  for (std::size_t i = 0; i < season.size(); ++i) {
    if (i == k) continue;
    const PlayerRecord& o = season[i];
    // The free agent line must have strictly more games: 60 against 40 rejects the team line, 40
    // against 40 keeps it.
    if (o.TeamNumber == 999 && o.Stats[0].Games > s.Games && Padded(o.LastName, 20) == last &&
        Padded(o.FirstName, 15) == first)
      return false;
  }
  return true;
}

CatalogResult CreateCatalog(const fs::path& zipFolder, const std::vector<std::string>& zipNames,
                            const fs::path& catalogFolder, const std::vector<CatalogNameCorrection>& corrections) {
  CatalogResult r;
  std::error_code ec;
  if (!fs::is_directory(catalogFolder, ec)) {
    r.message = "The catalog folder " + catalogFolder.string() + " does not exist: no catalog was built.";
    return r;
  }
  std::vector<std::uint8_t> catalog;
  for (const std::string& name : zipNames) {
    // A season zip is named by two letters, a four-digit year and ".zip".
    if (name.size() > 11) continue;
    // Counted before the zip is opened, so a season that ends up in the notes is still part of the
    // total.
    ++r.seasons;
    const fs::path file = SafePathInFolder(zipFolder, name);
    ZipReader zip(file);
    const ZipReader::Entry* players = zip.IsOpen() ? zip.Find("ZOPLAYER") : nullptr;
    std::optional<std::string> bytes;
    if (players) bytes = zip.Read(*players);
    if (!bytes) {
      r.notes.push_back(name + ": no player file could be read; the season adds no players.");
      continue;
    }
    std::vector<PlayerRecord> season = SeasonRecords(*bytes);
    // An oversized season is dropped whole, not cut to the limit.
    if (season.size() > static_cast<std::size_t>(kCatalogSeasonRecords)) {
      r.notes.push_back(name + ": " + std::to_string(season.size()) + " players, more than a season holds (" +
                        std::to_string(kCatalogSeasonRecords) + "); the season adds no players.");
      continue;
    }
    std::vector<bool> valid(season.size());
    // All records are judged before any is changed. In a single loop, a record already turned into
    // a free agent or renamed below would be compared with later ones and could reject them.
    for (std::size_t k = 0; k < season.size(); ++k) valid[k] = CatalogRecordValid(season, k);
    for (std::size_t k = 0; k < season.size(); ++k) {
      PlayerRecord& p = season[k];
      CorrectCatalogName(p, corrections);
      if (!valid[k]) continue;
      p.TeamNumber = 999;
      std::vector<std::uint8_t> one = EncodeRecord(p);
      // Each record must fill exactly kLength bytes, or every record after it would be read from
      // the wrong offset.
      one.resize(kLength, 0);
      catalog.insert(catalog.end(), one.begin(), one.end());
      ++r.players;
    }
  }
  try {
    // Built under its own name, then put in the catalog's place, each file written whole.
    SaveWholeFile(catalogFolder / kCatalogBuiltFile, catalog);
    SaveWholeFile(catalogFolder / kCatalogPlayerFile, catalog);
    fs::remove(catalogFolder / kCatalogBuiltFile, ec);
  } catch (const FileError& e) {
    r.message = std::string("The catalog could not be written: ") + e.what();
    return r;
  }
  r.done = true;
  r.message = SeasonLine(r.seasons, r.players);
  return r;
}

BatchInstallResult CompleteInstall(const fs::path& zipFolder, const fs::path& seasonsFolder) {
  BatchInstallResult r;
  std::error_code ec;
  for (int year = 1936; year <= 2011; ++year) {
    const std::string name = "ZR" + std::to_string(year);
    const fs::path folder = seasonsFolder / name;
    // The folder is made before the zip is tried, so a year without a zip still leaves a folder.
    // Each of the 76 years ends up either in folders or in missing.
    fs::create_directories(folder, ec);
    ZipReader zip(zipFolder / (name + ".zip"));
    if (!zip.IsOpen()) {
      r.missing.push_back(name + ".zip");
      continue;
    }
    ++r.folders;
    for (const char* entry : {"Teamdata", "ZOPLAYER", "ZoHighlights.txt", "ZORULES", "ZoTicker", "ZoDaily"})
      if (const ZipReader::Entry* e = zip.Find(entry)) zip.ExtractTo(*e, folder);
  }
  r.message = std::to_string(r.folders) + " seasons unpacked into " + seasonsFolder.string() + "; " +
              std::to_string(r.missing.size()) + " zips not found.";
  return r;
}

}  // namespace zo
