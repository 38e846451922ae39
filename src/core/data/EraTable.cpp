#include "data/EraTable.h"

#include <map>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

constexpr long long kEraFileRecords = CollegeEraRecordNumber(kEraLastStoredSeason);  // 305
constexpr const char* kEraSourceName = "era-pro-per-game.csv";

// The shortened 2020 season's averages a game, its turnovers aside.
void Set2020Averages(EraSeasonRecord& r) {
  r.Fga = 88.4f;
  r.Fgm = 41.2f;
  r.ThreesAttempted = 34.6f;
  r.ThreesMade = 12.7f;
  r.Fta = 21.8f;
  r.Ftm = 17.0f;
  r.Rebounds = 44.3f;
  r.OffensiveRebounds = 9.8f;
  r.Assists = 24.8f;
  r.Steals = 7.6f;
  r.Blocks = 4.9f;
  r.PersonalFouls = 19.3f;
}

// A modern season, used only when a table holds no filled row at all.
const EraSeasonRecord& BuiltInEraRow() {
  static const EraSeasonRecord row = [] {
    EraSeasonRecord r;
    r.Games = 72;
    r.ConvertedMarker = 99;
    Set2020Averages(r);
    r.Turnovers = 13.8f;
    return r;
  }();
  return row;
}

void PutRecord(std::string& bytes, long long number, const EraSeasonRecord& row) {
  auto one = EncodeRecord(row);
  std::size_t at = static_cast<std::size_t>(number - 1) * kEraRecordLength;
  if (bytes.size() < at + kEraRecordLength) bytes.resize(at + kEraRecordLength, '\0');
  for (std::size_t i = 0; i < one.size(); ++i) bytes[at + i] = static_cast<char>(one[i]);
}

void SetLegacyTotals(EraSeasonRecord& row) {
  auto averages = row.Averages();
  for (std::size_t i = 0; i < averages.size(); ++i)
    row.LegacyTotals[i] = StoreRounded<std::int16_t>(static_cast<double>(*averages[i]) * row.Games);
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = line.find(',', start);
    out.push_back(Trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

// Builds the era file from the shipped averages where it does not exist yet (the first run) or
// is empty. An empty file was a table once, the program's own and perhaps edited by hand: the
// user is told it was made again, and the file as it was is kept beside it as
// "Basketball-Era.dat.damaged" (an older one of that name is kept), as a league's damaged files
// are.
std::string EnsureDefaultEraFile(const fs::path& path) {
  std::error_code ec;
  const bool emptied = fs::exists(path, ec);
  if (emptied) {
    auto size = fs::file_size(path, ec);
    if (ec || size > 0) return {};
  }
  std::string kept;
  if (emptied) {
    fs::path copy = path;
    copy += ".damaged";
    const std::string name = copy.filename().string();
    std::error_code copyError;
    if (fs::exists(copy, copyError)) kept = "; an older " + name + " beside it is kept as it was";
    else if (fs::copy_file(path, copy, copyError); copyError) kept = " (it could not be kept: " + copyError.message() + ")";
    else kept = "; the file as it was is kept as " + name;
  }
  fs::path source = ResourceFolder() / kEraSourceName;
  std::string csv;
  try {
    csv = ReadWholeFile(source, 4u << 20);  // a row a season: far below this
  } catch (const FileError&) {
    csv.clear();
  }
  std::string bytes = BuildDefaultEraFile(csv);
  const std::string told = emptied ? "The era table " + path.filename().string() + " in " +
                                         path.parent_path().string() + " is empty" + kept + ". "
                                   : std::string();
  if (bytes.empty())
    return told + "The default era averages could not be read from " + source.string() +
           "; the era table starts empty until averages are entered.";
  SaveWholeFile(path, bytes);
  if (emptied) return told + "It was made again from the shipped season averages.";
  return {};
}

}  // namespace

const EraSeasonRecord& NearestFilledEraRow(const EraTable& table, int y) {
  if (EraRowFilled(table.Season(y))) return table.Season(y);
  for (int d = 1; d < kEraSeasons; ++d) {
    if (y - d >= kEraFirstSeason && EraRowFilled(table.Season(y - d))) return table.Season(y - d);
    if (y + d <= kEraLastSeason && EraRowFilled(table.Season(y + d))) return table.Season(y + d);
  }
  return BuiltInEraRow();
}

fs::path EraFilePath() { return ProgramFolder() / kEraFileName; }

void CompleteEraRow(EraSeasonRecord& r, int y) {
  if (r.Turnovers == 0) {
    double a = r.Assists, f = r.Fga;
    if (y >= 1970 && y <= 1972) r.Turnovers = static_cast<float>(a * 0.29 + f * 0.14);
    else if (y >= 1965 && y <= 1969) r.Turnovers = static_cast<float>(a * 0.30 + f * 0.15);
    else if (y >= 1960 && y <= 1964) r.Turnovers = static_cast<float>(a * 0.31 + f * 0.16);
    else if (y < 1960) r.Turnovers = static_cast<float>(f * 0.17 + a * 0.33);
  }
  if (r.Blocks == 0) r.Blocks = static_cast<float>((static_cast<double>(r.Fga) - r.Fgm) * 0.11);
  if (r.Steals == 0) r.Steals = static_cast<float>(static_cast<double>(r.Turnovers) * 0.42);
}

std::string LoadEraData(EraTable& pro, EraTable& college, int editionYear) {
  fs::path path = EraFilePath();
  std::string problem = EnsureDefaultEraFile(path);
  // Records past the end of the file read as empty rows.
  auto records = ReadRecords<EraSeasonRecord>(path, kEraRecordLength, 0.5, kEraFileRecords);

  for (int y = kEraFirstSeason; y <= kEraLastStoredSeason; ++y) {
    pro.Season(y) = records[static_cast<std::size_t>(ProEraRecordNumber(y) - 1)];
    CompleteEraRow(pro.Season(y), y);
    college.Season(y) = records[static_cast<std::size_t>(CollegeEraRecordNumber(y) - 1)];
    CompleteEraRow(college.Season(y), y);
  }

  // Professional rows kept as season totals by older files.
  for (int y = kEraFirstSeason; y <= kEraLastStoredSeason; ++y) {
    EraSeasonRecord& r = pro.Season(y);
    if (r.ConvertedMarker == 99) continue;
    r.ConvertedMarker = 99;
    int g = r.Games == 0 ? 1 : r.Games;
    auto averages = r.Averages();
    for (std::size_t i = 0; i < averages.size(); ++i)
      *averages[i] = static_cast<float>(static_cast<double>(r.LegacyTotals[i]) / g);
  }

  // The last seasons inherit what they lack from the season before.
  for (int y = 2047; y <= 2050; ++y) {
    EraSeasonRecord& r = pro.Season(y);
    const EraSeasonRecord& before = pro.Season(y - 1);
    if (r.Games == 0) r.Games = before.Games;
    auto mine = r.Averages();
    auto theirs = before.Averages();
    for (std::size_t i = 0; i < mine.size(); ++i)
      if (*mine[i] == 0) *mine[i] = *theirs[i];
  }

  // The shortened 2020 season.
  {
    EraSeasonRecord& r = pro.Season(2020);
    if (r.Games == 82) r.Games = 72;
    if (!(r.ThreesAttempted >= 26 && r.Fga >= 87 && r.Blocks == 4.9f)) {
      Set2020Averages(r);
    }
  }

  // The edition's own season, while it has no real averages yet.
  if (editionYear >= 2023 && editionYear <= 2050) {
    EraSeasonRecord& r = pro.Season(editionYear);
    if (r.Fga < 85 || r.ThreesAttempted < 30) {
      auto mine = r.Averages();
      auto theirs = std::as_const(pro).Season(editionYear - 1).Averages();
      for (std::size_t i = 0; i < mine.size(); ++i) *mine[i] = *theirs[i];
    }
  }

  // The file stops at 2050; later seasons play with the 2050 averages.
  for (int y = kEraLastStoredSeason + 1; y <= kEraLastSeason; ++y) {
    pro.Season(y) = pro.Season(kEraLastStoredSeason);
    college.Season(y) = college.Season(kEraLastStoredSeason);
  }
  return problem;
}

void SaveEraData(const EraTable& pro, const EraTable& college) {
  fs::path path = EraFilePath();
  // The table's own records; whatever a damaged file held past them is not carried over.
  std::string bytes = ReadWholeFile(path, static_cast<std::uint64_t>(kEraFileRecords) * kEraRecordLength);
  for (int y = kEraFirstSeason; y <= kEraLastStoredSeason; ++y) {
    PutRecord(bytes, ProEraRecordNumber(y), pro.Season(y));
    PutRecord(bytes, CollegeEraRecordNumber(y), college.Season(y));
  }
  SaveWholeFile(path, bytes);
}

std::string BuildDefaultEraFile(std::string_view csv) {
  static const char* const kColumns[] = {"fga", "fgm", "tpa", "tpm", "fta", "ftm", "reb",
                                         "oreb", "ast", "stl", "blk", "tov", "pf"};
  std::map<int, EraSeasonRecord> seasons;
  std::map<std::string, std::size_t> column;
  bool header = true;
  std::size_t start = 0;
  while (start < csv.size()) {
    std::size_t end = csv.find('\n', start);
    std::string_view line = csv.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? csv.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimView(line).empty()) continue;
    auto cells = SplitCsvLine(line);
    if (header) {
      for (std::size_t i = 0; i < cells.size(); ++i) column[LCase(cells[i])] = i;
      header = false;
      if (!column.count("season") || !column.count("team_games")) return {};
      continue;
    }
    auto cell = [&](const char* name) -> double {
      auto it = column.find(name);
      return it != column.end() && it->second < cells.size() ? Val(cells[it->second]) : 0.0;
    };
    int season = static_cast<int>(cell("season"));
    if (season < kEraFirstSeason || season > kEraLastStoredSeason) continue;
    EraSeasonRecord r;
    r.Games = StoreRounded<std::int16_t>(cell("team_games"));
    r.ConvertedMarker = 99;
    auto averages = r.Averages();
    for (std::size_t i = 0; i < averages.size(); ++i) *averages[i] = static_cast<float>(cell(kColumns[i]));
    SetLegacyTotals(r);
    seasons[season] = r;
  }
  if (seasons.empty()) return {};

  // The last season of the source is still in progress: later seasons repeat the one before it.
  int last = seasons.rbegin()->first;
  int lastFull = seasons.size() > 1 ? std::prev(seasons.end(), 2)->first : last;
  for (int y = last + 1; y <= kEraLastStoredSeason; ++y) seasons[y] = seasons[lastFull];

  std::string bytes(static_cast<std::size_t>(kEraFileRecords) * kEraRecordLength, '\0');
  for (const auto& [y, proRow] : seasons) {
    PutRecord(bytes, ProEraRecordNumber(y), proRow);
    // College and other 40-minute leagues: the same season scaled from 48 to 40 minutes.
    EraSeasonRecord c = proRow;
    for (float* v : c.Averages()) *v = static_cast<float>(static_cast<double>(*v) * 40.0 / 48.0);
    SetLegacyTotals(c);
    PutRecord(bytes, CollegeEraRecordNumber(y), c);
  }
  return bytes;
}

}  // namespace zo
