/*
 * Turns season archives into one flat list of player records and repairs the names in it from a
 * table of text rules. BuildCatalog runs the whole path: CollectCatalog reads and filters the
 * archives, CorrectCatalogNames edits the records in place, and one save writes them.
 * CorrectCatalogFile runs the same repair over a catalog already on the disk.
 * ParseCatalogCorrections makes the rules, a step for each accepted line, and Holds tests a step's
 * condition later against each matching record.
 */
#include "devtools/PlayerCatalog.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "devtools/DataLines.h"

namespace zo {

namespace fs = std::filesystem;

fs::path PlayerCatalogPath(const DevPaths& paths) { return paths.CatalogFolder / kPlayerCatalogFile; }

// The Below and Before tests are strict and the From tests include the bound, so two steps with
// one threshold split namesakes without gap or overlap. A record of season 1960 at age 30 counts
// as born in 1930: it fails born<1930 and passes born>=1930. Height is compared in inches, 6 feet
// 6 being 78.
bool CatalogCondition::Holds(const PlayerRecord& p) const {
  const int born = p.SeasonYear - p.Age;
  const int height = 12 * p.HeightFeet + p.HeightInches;
  switch (kind) {
    case Kind::Always: return true;
    case Kind::Seasons: return p.SeasonYear >= low && p.SeasonYear <= high;
    case Kind::BornBefore: return born < low;
    case Kind::BornFrom: return born >= low;
    case Kind::HeightBelow: return height < low;
    case Kind::HeightFrom: return height >= low;
    case Kind::WeightBelow: return p.Weight < low;
    case Kind::WeightFrom: return p.Weight >= low;
    case Kind::DebutBefore: return p.DebutYear < low;
    case Kind::DebutFrom: return p.DebutYear >= low;
    case Kind::School: return Trim(p.School) == school;
  }
  return false;
}

namespace {

// Empty fields are kept, so positions stay fixed: a,,b gives three fields. Quotes are peeled off
// after the split, one pair at most, and the size test keeps a lone quote from counting as a pair.
std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  for (std::string& s : out) {
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  }
  return out;
}

bool ParseWhole(const std::string& s, int& v) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  v = std::stoi(s);
  return true;
}

// An empty text leaves the default kind, Always. In "season 1950-1960" the bounds start at index
// 7, behind the prefix, and give low 1950 and high 1960. A false result may leave c partly filled,
// so the caller has to drop the step.
bool ParseCondition(const std::string& text, CatalogCondition& c) {
  using K = CatalogCondition::Kind;
  if (text.empty()) return true;
  if (text.rfind("school=", 0) == 0) {
    c.kind = K::School;
    c.school = text.substr(7);
    return !c.school.empty();
  }
  if (text.rfind("season ", 0) == 0) {
    const auto dash = text.find('-', 7);
    c.kind = K::Seasons;
    return dash != std::string::npos && ParseWhole(Trim(text.substr(7, dash - 7)), c.low) &&
           ParseWhole(Trim(text.substr(dash + 1)), c.high);
  }
  struct Form {
    const char* prefix;
    K kind;
  };
  const Form forms[] = {{"born>=", K::BornFrom},     {"born<", K::BornBefore},     {"height>=", K::HeightFrom},
                        {"height<", K::HeightBelow}, {"weight>=", K::WeightFrom}, {"weight<", K::WeightBelow},
                        {"debut>=", K::DebutFrom},   {"debut<", K::DebutBefore}};
  for (const Form& f : forms) {
    const std::string prefix = f.prefix;
    if (text.rfind(prefix, 0) == 0) {
      c.kind = f.kind;
      return ParseWhole(Trim(text.substr(prefix.size())), c.low);
    }
  }
  return false;
}

// Cut in Cp1252, where a character is one byte; a cut through the UTF-8 bytes could split an
// accented letter.
std::string TrimmedLast15(const std::string& last) { return Cp1252ToUtf8(Utf8ToCp1252(last).substr(0, 15)); }

}  // namespace

CatalogCorrectionTable ParseCatalogCorrections(const std::string& text, std::vector<std::string>* problems) {
  CatalogCorrectionTable table;
  ForEachDataLine(text, [&](int number, const std::string& line) {
    std::vector<std::string> f = Split(line, ',');
    // Padding to five fields lets a short line read its missing names as empty, which means no
    // change. The test below splits the line again because f no longer shows how many fields were
    // given.
    f.resize(std::max<std::size_t>(f.size(), 5));
    CatalogCorrectionStep step;
    // A "+" line is refused while the table is empty, which keeps table.back() valid further down.
    const bool shaped = Split(line, ',').size() <= 5 && !f[0].empty() && ParseCondition(f[1], step.condition) &&
                        (f[0] != "+" || !table.empty());
    if (!shaped) {
      if (problems) problems->push_back("line " + std::to_string(number) + " passed over: " + line);
      return;
    }
    step.firstName = f[2];
    step.lastName = f[3];
    step.school = f[4];
    if (f[0] != "+") {
      CatalogCorrection c;
      c.keys = Split(f[0], '|');
      table.push_back(c);
    }
    table.back().steps.push_back(step);
  });
  return table;
}

CatalogCorrectionTable LoadCatalogCorrections(std::vector<std::string>* problems) {
  std::ifstream in(ProgramFolder() / kCatalogCorrectionsFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return ParseCatalogCorrections(Cp1252ToUtf8(text.str()), problems);
}

int CorrectCatalogNames(std::vector<PlayerRecord>& records, const CatalogCorrectionTable& table) {
  int changed = 0;
  for (PlayerRecord& p : records) {
    // The names as they came in, held for the comparison at the end, so a record counts once
    // however many steps changed it.
    const std::string first = Trim(p.FirstName), last = Trim(p.LastName);
    if (last.size() >= 3 && (last.substr(last.size() - 3) == " Jr" || last.substr(last.size() - 3) == " Sr"))
      p.LastName = last + ".";
    if (p.LongNameFixMarker != PlayerRecord::kLongNameFixDone) {
      p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
      p.LastName = p.LastName15;
    }
    // Built after the two steps above, so the table is matched against the names they leave.
    const std::string key = Trim(p.LastName) + " " + Trim(p.FirstName);
    for (const CatalogCorrection& c : table) {
      bool match = false;
      for (const std::string& k : c.keys) match = match || k == key;
      if (!match) continue;
      for (const CatalogCorrectionStep& s : c.steps) {
        // The condition sees the record as earlier steps left it: a school set by one step decides
        // a school= test in the next.
        if (!s.condition.Holds(p)) continue;
        if (!s.firstName.empty()) p.FirstName = s.firstName;
        if (!s.lastName.empty()) p.LastName = s.lastName;
        if (!s.school.empty()) p.School = s.school;
      }
      // Only the first correction with a matching key is used, even when none of its conditions
      // held.
      break;
    }
    if (Trim(p.FirstName) != first || Trim(p.LastName) != last) {
      p.ShortName = TrimmedLast15(p.LastName);
      ++changed;
    }
  }
  return changed;
}

bool CorrectCatalogFile(const fs::path& catalog, const CatalogCorrectionTable& table, std::string* why) {
  std::vector<PlayerRecord> records = ReadRecords<PlayerRecord>(catalog, PlayerRecord::kFileLength, 0.9);
  CorrectCatalogNames(records, table);
  try {
    SaveRecords(catalog, PlayerRecord::kFileLength, records);
  } catch (const FileError& e) {
    if (why) *why = e.what();
    return false;
  }
  return true;
}

std::vector<PlayerRecord> CollectCatalog(const std::vector<SeasonArchive>& archives,
                                         const NameCompletionTable& completions, std::vector<std::string>* notes,
                                         const ArchiveProgress& progress) {
  std::vector<PlayerRecord> out;
  for (const SeasonArchive& a : archives) {
    if (progress) progress(a.Label());
    SeasonFiles season = ReadSeasonArchive(a.path);
    if (!season.ok) {
      if (notes) notes->push_back(season.problem);
      continue;
    }
    const int limit = a.second ? 86 : 84;
    for (PlayerRecord& p : season.players) {
      MigrateLongLastName(p, completions);
      // Has to come before the team lookup below, which uses this number as an index.
      if (p.TeamNumber < 1 || p.TeamNumber > kArchiveTeams) continue;
      // A line of 85 games is kept from a second archive (limit 86) and dropped from a main one
      // (limit 84).
      if (p.Stats[0].Games == 0 || p.Stats[0].Games > limit) continue;
      p.RecordNumber = static_cast<std::int16_t>(out.size() + 1);
      p.OriginalTeam = UCase(Trim(season.teams[static_cast<std::size_t>(p.TeamNumber)].Abbreviation));
      p.SeasonYear = static_cast<std::int16_t>(a.season);
      RescaleOldRatings(p);
      FillPositionalDefense(p);
      out.push_back(p);
    }
  }
  return out;
}

PlayerCatalogResult BuildCatalog(const std::vector<SeasonArchive>& archives, const fs::path& catalog,
                                 const NameCompletionTable& completions, const CatalogCorrectionTable& corrections,
                                 const ArchiveProgress& progress) {
  PlayerCatalogResult r;
  std::vector<PlayerRecord> records = CollectCatalog(archives, completions, &r.notes, progress);
  CorrectCatalogNames(records, corrections);
  try {
    std::error_code ec;
    fs::create_directories(catalog.parent_path(), ec);
    SaveRecords(catalog, PlayerRecord::kFileLength, records);
  } catch (const FileError& e) {
    r.message = std::string("The catalog could not be written: ") + e.what();
    return r;
  }
  r.done = true;
  r.entries = static_cast<int>(records.size());
  r.message = "Done! " + Str(r.entries) + " Player year entries in " + catalog.string();
  return r;
}

}  // namespace zo
