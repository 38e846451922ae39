#include "data/HistoricalTables.h"

#include <algorithm>

#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/RosterBlock.h"

namespace zo {

namespace {

struct Row {
  int line = 0;
  std::vector<std::string> fields;
};

std::vector<Row> ReadRows(const fs::path& folder, const char* file, std::string& problems) {
  std::string text;
  try {
    // A table of a few thousand rows; a file swollen past this is damage, and its tail unread.
    text = ReadWholeFile(ResolveInFolder(folder, file), 4u << 20);
  } catch (const FileError& e) {
    problems += std::string(file) + ": " + e.what() + "\n";
    return {};
  }
  std::vector<Row> rows;
  std::size_t start = 0;
  int line = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view raw(text.data() + start, end - start);
    ++line;
    start = end + 1;
    const std::string_view t = TrimView(raw);
    if (t.empty() || t.front() == '#' || t == "\r") continue;
    rows.push_back({line, ParseLineValues(raw)});
  }
  return rows;
}

void Skip(std::string& problems, const char* file, int line, const char* why) {
  problems += std::string(file) + " line " + std::to_string(line) + ": " + why + "\n";
}

// Key built from the record: trimmed first name, one blank, trimmed last name.
std::string FirstNameKey(const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); }

template <class Table>
const typename Table::value_type* Find(const Table& table, std::string_view key) {
  for (const auto& row : table)
    if (std::string_view(row.first) == key) return &row;
  return nullptr;
}

}  // namespace

void LoadHistoricalTables(HistoricalTables& tables) { LoadHistoricalTables(tables, ProgramFolder()); }

void LoadHistoricalTables(HistoricalTables& tables, const fs::path& folder) {
  tables = HistoricalTables{};
  std::string& problems = tables.LoadProblems;

  // A uniform number is one or two digits.
  auto number = [](const std::string& n) {
    return (n.size() == 1 || n.size() == 2) && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  for (const Row& r : ReadRows(folder, kUniformTableFile, problems)) {
    if (r.fields.size() < 2 || r.fields.size() > 3 || !number(r.fields[1]) ||
        (r.fields.size() == 3 && !number(r.fields[2]))) {
      Skip(problems, kUniformTableFile, r.line, "a name and one or two numbers of one or two digits expected");
      continue;
    }
    tables.Uniforms.push_back({r.fields[0], r.fields[1], r.fields.size() == 3 ? r.fields[2] : std::string()});
  }
  for (const Row& r : ReadRows(folder, kNicknameTableFile, problems)) {
    if (r.fields.size() != 2 || Len(r.fields[1]) > 30) {
      Skip(problems, kNicknameTableFile, r.line, "a name and a nickname of at most 30 characters expected");
      continue;
    }
    tables.Nicknames.emplace_back(r.fields[0], r.fields[1]);
  }
  for (const Row& r : ReadRows(folder, kFavoriteShotTableFile, problems)) {
    const double kind = r.fields.size() == 3 ? Val(r.fields[1]) : -1;
    if (r.fields.size() != 3 || kind < 0 || kind > 5 || kind != static_cast<int>(kind) || Len(r.fields[2]) > 20) {
      Skip(problems, kFavoriteShotTableFile, r.line, "a name, a shot kind 0 to 5 and a phrase of at most 20 characters expected");
      continue;
    }
    tables.FavoriteShots.push_back({r.fields[0], static_cast<int>(kind), r.fields[2]});
  }
  for (const Row& r : ReadRows(folder, kHistoryCollegeTableFile, problems)) {
    if (r.fields.size() != 2) {
      Skip(problems, kHistoryCollegeTableFile, r.line, "a name and a college expected");
      continue;
    }
    tables.CollegeNames.emplace_back(r.fields[0], r.fields[1]);
  }
  for (const Row& r : ReadRows(folder, kCollegeVariantTableFile, problems)) {
    if (r.fields.size() != 2) {
      Skip(problems, kCollegeVariantTableFile, r.line, "a college text and its name expected");
      continue;
    }
    tables.CollegeVariants.emplace_back(r.fields[0], r.fields[1]);
  }
  tables.Loaded = true;
}

void EnsureHistoricalTables(HistoricalTables& tables) {
  if (!tables.Loaded) LoadHistoricalTables(tables);
}

std::string SetHistoricalUniformNumber(const HistoricalTables& tables, PlayerRecord& player) {
  const std::string key = FirstNameKey(player);
  for (const UniformRow& row : tables.Uniforms) {
    if (row.Name != key) continue;
    const std::string& number = !row.NumberFrom1971.empty() && player.SeasonYear >= 1971 ? row.NumberFrom1971 : row.Number;
    player.Uniform = FixedText(number, 2);
    return number;
  }
  return {};
}

std::string SetHistoricalNickname(const HistoricalTables& tables, RosterBlock& block, int slot) {
  PlayerRecord& player = block[slot];
  const auto* row = Find(tables.Nicknames, FirstNameKey(player));
  if (!row) return {};
  player.Nickname = FixedText(row->second, 30);
  block.PlayerNicknames[static_cast<std::size_t>(slot)] = Trim(player.Nickname);
  return row->second;
}

std::string SetHistoricalFavoriteShot(const HistoricalTables& tables, PlayerRecord& player) {
  const std::string key = FirstNameKey(player);
  for (const FavoriteShotRow& row : tables.FavoriteShots)
    if (row.Name == key) {
      player.FavoriteShotIndex = static_cast<std::uint8_t>(row.Kind);
      player.FavoriteShot = FixedText(row.Phrase, 20);
      return row.Phrase;
    }
  player.FavoriteShotIndex = 0;
  player.FavoriteShot = FixedText("", 20);
  return {};
}

std::string CorrectHistoryCollectionCollege(const HistoricalTables& tables, std::string_view lastNameKey,
                                            std::string_view college) {
  std::string working(college);
  if (const auto* row = Find(tables.CollegeNames, lastNameKey)) working = row->second;
  working = Trim(working);
  if (const auto* row = Find(tables.CollegeVariants, working)) return row->second;
  return working;
}

}  // namespace zo
