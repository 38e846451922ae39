#include "teams/PlayerLookup.h"

#include <algorithm>

#include "data/Cp1252.h"
#include "data/League.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "data/SharedWork.h"

namespace zo {

namespace {

constexpr int kMaxEncyclopediaRecords = 100000;

bool IsType(const std::string& field, std::string_view letter) { return TrimView(field) == letter; }

// Whether `text` is the row's name column "last,first" of these names.
bool SameNameText(std::string_view text, std::string_view lastName, std::string_view firstName) {
  return text.size() == lastName.size() + 1 + firstName.size() && text.substr(0, lastName.size()) == lastName &&
         text[lastName.size()] == ',' && text.substr(lastName.size() + 1) == firstName;
}

// The games a full season gives a player of team `team` (0 for players of no league slot).
int TeamGames(const League& league, const PlayerRecord& p, int statLine) {
  const int team = p.TeamNumber;
  if (team < 1 || team > kLeagueTeamSlots) return 0;
  const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  if (statLine == 2) return t.Wins + t.Losses;
  int year = p.SeasonYear;
  if (year == 0 || year > 2050) year = 2014;
  const EraTable& table = IsType(t.TeamType, "C") ? league.CollegeEraTable : league.ProEraTable;
  return EraRow(table, year).Games;
}

// College players in a league of more than 100 teams are listed only when they reach a mark.
bool ListedCollegePlayer(const PlayerRecord& p, const StatLine& s) {
  if (p.TeamNumber < 1 || p.TeamNumber > 998 || s.Games <= 0) return false;
  const double g = s.Games;
  return s.Minutes / g >= 30 || s.Points() / g >= 15 || s.Rebounds / g >= 5 || s.Assists / g >= 5 ||
         s.Steals / g >= 1.5 || s.Blocks / g >= 1.5;
}

}  // namespace

void SetPlayerGridHeading(GridTable& grid) {
  static const char* const kHeadings[] = {"PLAYER-ID", "PLAYER-NAME", "TEAM",  "TEAM-GAMES", "GAMES",
                                          "PTS/G",     "REB/G",       "AST/G", "ST/G",       "BL/G"};
  grid.Reset(1, 13);
  for (int c = 0; c < static_cast<int>(std::size(kHeadings)); ++c) grid.SetText(0, c, kHeadings[c]);
}

void CreateDataBaseGrid(const League& league, FrontPageState& news) {
  // The last build's rows are taken over where a player's row would come out the same (a
  // rebuild of a big league with nothing changed makes 10,000 rows of a dozen texts again).
  GridTable previous = std::move(news.PlayerGrid);
  std::vector<PlayerGridSource> previousSources = std::move(news.PlayerGridSources);

  // Every call starts from an empty table, whoever calls it.
  GridTable& grid = news.PlayerGrid;
  SetPlayerGridHeading(grid);
  if (previous.Rows() != static_cast<int>(previousSources.size()) + 1 || previous.Cols() != grid.Cols())
    previousSources.clear();
  news.PlayerGridSources.clear();
  const int line = news.NewsStatLine == 2 ? 2 : 1;
  const int last = std::min<int>(std::max(league.PlayerFileRecords, league.PlayerCount),
                                 static_cast<int>(league.PlayerDatabase.size()) - 1);
  auto player = [&](int i) -> const PlayerRecord& { return league.PlayerDatabase[static_cast<std::size_t>(i)]; };

  // The previous table's row of each record number.
  std::vector<int> previousRow(static_cast<std::size_t>(std::max(last, 0)) + 1, 0);
  for (std::size_t k = 0; k < previousSources.size(); ++k)
    if (const int r = previousSources[k].record; r >= 1 && r <= last) previousRow[static_cast<std::size_t>(r)] = static_cast<int>(k) + 1;

  news.SeasonLengthFactor = 1;
  for (int i = 1; i <= std::min(league.PlayerCount, last); ++i) {
    const PlayerRecord& p = player(i);
    if (p.SeasonYear == 2019 && p.TeamNumber >= 1 && p.TeamNumber <= kLeagueTeamSlots && p.Stats[0].Games >= 75)
      news.SeasonLengthFactor = 82.0 / 71.0;
  }
  news.QualifyingGamesFactor = 1;

  // The rows of a big league's players (50,000) are made on several threads, a run of records at
  // a time, and added in record order.
  const unsigned threads = last >= 8192 ? SharedWorkThreads() : 1;
  const unsigned runs = threads == 1 ? 1 : 8 * threads;
  std::vector<std::vector<std::vector<std::string>>> rows(runs);
  std::vector<std::vector<PlayerGridSource>> sources(runs);
  std::vector<char> women(runs, 0);
  ForEachRun(last, runs, threads, [&](unsigned part, long long first, long long end) {
    for (int i = static_cast<int>(first) + 1; i <= end; ++i) {
      const PlayerRecord& p = player(i);
      if (IsType(p.Sex, "W")) women[part] = 1;
      const StatLine& s = p.Stats[static_cast<std::size_t>(line - 1)];
      if (IsType(p.PlayerType, "C") && news.RowCounter > 100 && !ListedCollegePlayer(p, s)) continue;
      if (p.TeamNumber < 1 || p.TeamNumber > 998 || p.SeasonYear <= 1920 || s.Games >= 250) continue;
      const PlayerGridSource source{i,         p.TeamNumber, TeamGames(league, p, line), s.Games, s.Points(),
                                    s.Rebounds, s.Assists,    s.Steals,                   s.Blocks, s.ThreesMade,
                                    s.FieldGoalsMade, s.FieldGoalsAttempted};
      sources[part].push_back(source);
      const std::string_view lastName = TrimView(p.LastName), firstName = TrimView(p.FirstName);
      // Each previous row is taken by the one run that holds its record.
      if (const int was = previousRow[static_cast<std::size_t>(i)];
          was > 0 && previousSources[static_cast<std::size_t>(was - 1)] == source &&
          SameNameText(previous.Text(was, 1), lastName, firstName) && previous.Text(was, 0) == std::to_string(i)) {
        rows[part].push_back(previous.TakeRow(was));
        continue;
      }
      const double g = s.Games;
      std::string name;
      name.reserve(lastName.size() + 1 + firstName.size());
      name.append(lastName).append(",").append(firstName);
      rows[part].push_back({std::to_string(i), std::move(name), std::to_string(p.TeamNumber),
                            std::to_string(source.teamGames), std::to_string(s.Games),
                            Format(PerGame(s.Points(), g), "#0.000"), Format(PerGame(s.Rebounds, g), "#0.00000"),
                            Format(PerGame(s.Assists, g), "#0.00000"), Format(PerGame(s.Steals, g), "#0.00000"),
                            Format(PerGame(s.Blocks, g), "#0.00000"), std::to_string(s.ThreesMade),
                            PercentageText(s.FieldGoalsMade + 0.5 * s.ThreesMade, s.FieldGoalsAttempted)});
    }
  });
  if (std::find(women.begin(), women.end(), 1) != women.end()) news.QualifyingGamesFactor = 0.4;
  for (std::size_t part = 0; part < runs; ++part) {
    for (auto& row : rows[part]) grid.AddRow(std::move(row));
    news.PlayerGridSources.insert(news.PlayerGridSources.end(), sources[part].begin(), sources[part].end());
  }
}

std::string EncyclopediaFile(const Settings& settings) {
  const int k = settings.SettingsRecord.CurrentEncyclopedia;
  const auto& names = settings.SettingsRecord.EncyclopediaNames;
  if (k < 1 || k > static_cast<int>(names.size())) return {};
  return PlainFileName(Trim(names[static_cast<std::size_t>(k - 1)]));
}

std::string LoadCareerSnapshots(const Settings& settings, FrontPageState& news) {
  news.EncyclopediaIndex.clear();
  const std::string name = EncyclopediaFile(settings);
  if (name.empty()) return {};
  try {
    const fs::path path = SafePathInFolder(DataRoot(), name);
    // An encyclopedia nobody has added players to yet is no file at all: nothing to index, and
    // nothing is made for it (its first player makes it).
    std::error_code missing;
    if (!fs::exists(path, missing)) return {};
    RecordFile file(path, PlayerRecord::kFileLength);
    const long long count = std::min<long long>(file.Count(0.5), kMaxEncyclopediaRecords);
    // Only four fields of each record are needed: they are taken from the bytes directly.
    static const FieldLayout layout = LayoutOf<PlayerRecord>();
    const auto firstAt = static_cast<std::size_t>(layout.Offset("FirstName"));
    const auto lastAt = static_cast<std::size_t>(layout.Offset("LastName"));
    const auto seasonAt = static_cast<std::size_t>(layout.Offset("SeasonYear"));
    const auto ageAt = static_cast<std::size_t>(layout.Offset("Age"));
    news.EncyclopediaIndex.reserve(static_cast<std::size_t>(count));
    constexpr long long kChunk = 512;
    std::vector<std::uint8_t> buf;
    for (long long from = 1; from <= count; from += kChunk) {
      const long long n = std::min(kChunk, count - from + 1);
      const std::size_t got = file.ReadSlots(from, n, buf);
      auto text = [&](std::size_t at, std::size_t len) {
        std::string bytes(len, ' ');
        for (std::size_t k = 0; k < len && at + k < got; ++k) bytes[k] = static_cast<char>(buf[at + k]);
        return UCase(Cp1252ToUtf8(bytes));
      };
      auto byte = [&](std::size_t at) -> int { return at < got ? buf[at] : 0; };
      for (long long i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * PlayerRecord::kFileLength;
        EncyclopediaIndexEntry e;
        e.FirstName = text(at + firstAt, 15);
        e.LastName = text(at + lastAt, 15);
        const auto season = static_cast<std::int16_t>(byte(at + seasonAt) | (byte(at + seasonAt + 1) << 8));
        e.BirthYear = Saturate<std::int16_t>(static_cast<long long>(season) - byte(at + ageAt));
        news.EncyclopediaIndex.push_back(std::move(e));
      }
    }
  } catch (const FileError& e) {
    return std::string("The encyclopedia index could not be read: ") + e.what();
  }
  return {};
}

}  // namespace zo
