#include "teams/CareerHistory.h"

#include <algorithm>
#include <array>
#include <exception>
#include <system_error>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "session/Session.h"
#include "teams/GridSort.h"
#include "teams/PlayerLookup.h"

namespace zo {

namespace {

constexpr int kColumns = 27;
constexpr const char* kNamePairsFile = "CareerNamePairs.csv";

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The season grid's headers, from its column 1 on: the history's columns 2 to 23.
constexpr const char* kSeasonHeaders[] = {"     G", "   GS",  "   Min", "  FGM", "  FGA", " FG%",  "  F3M", "   F3A",
                                          "  3P%",  "   FTM", "   FTA", "  FT%", " Oreb", "  Reb", "   Ast", "     St",
                                          "    Bk", "    To", "    Pf", "    Dq", "   Pts", "  Avg"};

bool PercentageColumn(const std::string& h) { return h == "FG%" || h == "3P%" || h == "FT%"; }

void FillRow(CardGrid& g, int row, const std::string& year, const std::string& team, const PlayerRecord& p, int line) {
  const StatLine& l = p.Stats[At(line - 1)];
  const int points = l.Points();
  const std::string cells[] = {year,
                               team,
                               std::to_string(l.Games),
                               std::to_string(l.GamesStarted),
                               std::to_string(l.Minutes),
                               std::to_string(l.FieldGoalsMade),
                               std::to_string(l.FieldGoalsAttempted),
                               PercentageText(l.FieldGoalsMade, l.FieldGoalsAttempted),
                               std::to_string(l.ThreesMade),
                               std::to_string(l.ThreesAttempted),
                               PercentageText(l.ThreesMade, l.ThreesAttempted),
                               std::to_string(l.FreeThrowsMade),
                               std::to_string(l.FreeThrowsAttempted),
                               PercentageText(l.FreeThrowsMade, l.FreeThrowsAttempted),
                               std::to_string(l.OffensiveRebounds),
                               std::to_string(l.Rebounds),
                               std::to_string(l.Assists),
                               std::to_string(l.Steals),
                               std::to_string(l.Blocks),
                               std::to_string(l.Turnovers),
                               std::to_string(l.PersonalFouls),
                               std::to_string(l.Disqualifications),
                               std::to_string(points),
                               Format(PerGame(points, l.Games), "#0.0"),
                               std::to_string(p.HighPoints[1]),
                               std::to_string(p.HighStats[1].Rebounds),
                               std::to_string(p.HighStats[1].Assists)};
  for (int c = 0; c < kColumns; ++c) g.set(row, c, cells[c]);
}

}  // namespace

std::string CareerHistoryKey(const PlayerRecord& p) { return UCase(Trim(p.FirstName)) + UCase(Trim(p.LastName)); }

void RefreshCareerHistoryIndex(const Session& s, CareerHistoryIndex& index) {
  const std::string name = EncyclopediaFile(s.settings);
  const fs::path path = name.empty() ? fs::path() : SafePathInFolder(DataRoot(), name);
  std::error_code ec;
  const std::uintmax_t size = path.empty() ? 0 : fs::file_size(path, ec);
  const bool exists = !path.empty() && !ec;
  const fs::file_time_type time = exists ? fs::last_write_time(path, ec) : fs::file_time_type{};
  if (index.built && index.file == path && index.size == (exists ? size : 0) && index.time == time) return;
  index = CareerHistoryIndex{path, exists ? size : 0, time, true, {}, index.builds + 1};
  if (!exists) return;
  try {
    RecordFile file(path, PlayerRecord::kFileLength);
    // A last record cut short still counts (its missing bytes read as blanks).
    const long long count = static_cast<long long>((size + PlayerRecord::kFileLength / 2) / PlayerRecord::kFileLength);
    index.keys.reserve(static_cast<std::size_t>(count));
    for (long long k = 1; k <= count; ++k) index.keys.push_back(CareerHistoryKey(file.Read<PlayerRecord>(k)));
  } catch (const std::exception&) {
    // The records read so far.
  }
}

CareerNamePairs ParseCareerNamePairs(const std::string& text) {
  CareerNamePairs pairs;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trim(std::string_view(text).substr(pos, end - pos));
    pos = end + 1;
    const std::size_t comma = line.find(',');
    if (line.empty() || line[0] == '#' || comma == std::string::npos) continue;
    auto key = [](std::string name) {
      std::string out;
      for (char ch : UCase(name))
        if (ch != ' ' && ch != '\r' && ch != '\t') out += ch;
      return out;
    };
    const std::string a = key(line.substr(0, comma)), b = key(line.substr(comma + 1));
    if (!a.empty() && !b.empty()) pairs.emplace_back(a, b);
  }
  return pairs;
}

CareerNamePairs LoadCareerNamePairs() {
  try {
    return ParseCareerNamePairs(ReadWholeFile(ProgramFolder() / kNamePairsFile, 1u << 20));
  } catch (const std::exception&) {
    return {};
  }
}

CareerHistory BuildCareerHistory(const Session& s, const PlayerRecord& p, CareerHistoryIndex& index,
                                 const CareerNamePairs& pairs, const CareerHistoryChoice& choice) {
  CareerHistory h;
  const SettingsRecord& settings = s.settings.SettingsRecord;
  const int current = settings.CurrentEncyclopedia;
  h.encyclopediaCaption =
      "Encyclopedia: " + (current >= 1 && current <= static_cast<int>(settings.EncyclopediaNames.size())
                              ? Trim(settings.EncyclopediaNames[At(current - 1)])
                              : std::string());
  const int line = choice.statLine == 1 ? 1 : 2;

  // Header and widths (in units of the season grid's column 7).
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> header(kColumns);
  std::vector<double> widths(kColumns, 0);
  h.hidden.assign(kColumns, false);
  widths[0] = 0.65 * 730 / 550;
  widths[1] = 0.6 * 730 / 550;
  for (int c = 2; c <= 23; ++c) {
    const std::string copied = kSeasonHeaders[c - 2];
    const std::string judged = UCase(Trim(copied));
    std::string shown = " " + copied;
    double w = 1.1;
    if (judged == "G") shown = "     G", w = 0.9;
    else if (judged == "AVG") shown = " Avg", w = 0.9;
    else if (judged == "DQ") shown = " DQ", w = 0.65;
    else if (judged == "OREB") shown = "  Off", w = 1;
    else if (judged == "REB") shown = "  Reb", w = 1;
    else if (judged == "GS" || judged == "FGA" || judged == "F3A" || judged == "FTA") shown = copied, w = 0;
    else if (PercentageColumn(judged)) shown = copied, w = 1;
    else if (judged == "ST" || judged == "PF" || judged == "TO" || judged == "BK") shown = copied, w = 0.9;
    header[At(c)] = shown;
    widths[At(c)] = w;
    h.hidden[At(c)] = w == 0;
  }
  header[24] = "High", header[25] = "Reb", header[26] = "Ast";
  widths[24] = 0.9 * widths[0], widths[25] = 0.8 * widths[0], widths[26] = 0.8 * widths[0];

  CardGrid seasons(1, kColumns);
  std::vector<std::pair<int, CardGrid>> found;  // (year, one-row grid)
  RefreshCareerHistoryIndex(s, index);
  const std::string key = CareerHistoryKey(p);
  std::string alternate;
  for (const auto& [a, b] : pairs) {
    if (key == a) alternate = b;
    else if (key == b) alternate = a;
  }
  if (!index.keys.empty()) {
    try {
      RecordFile file(index.file, PlayerRecord::kFileLength);
      for (std::size_t k = 0; k < index.keys.size(); ++k) {
        const std::string& entry = index.keys[k];
        if (entry != key && (alternate.empty() || entry != alternate)) continue;
        const PlayerRecord e = file.Read<PlayerRecord>(static_cast<long long>(k) + 1);
        const int birth = e.SeasonYear - e.Age, ownBirth = p.SeasonYear - p.Age;
        if (e.Age >= 15 && p.Age >= 15 && (birth - ownBirth >= 5 || ownBirth - birth >= 5)) continue;
        if (choice.previousSeasons && e.SeasonYear >= p.SeasonYear) continue;
        if (e.SeasonYear == p.SeasonYear && e.TeamNumber == p.TeamNumber) continue;
        if (e.TeamNumber < 1 || e.TeamNumber > 720) continue;
        CardGrid row(1, kColumns);
        FillRow(row, 0, std::to_string(e.SeasonYear), e.SeasonTeamAbbreviation, e, line);
        found.emplace_back(e.SeasonYear, std::move(row));
        ++h.recordsFound;
      }
    } catch (const std::exception&) {
      // The seasons read so far.
    }
  }
  {
    CardGrid row(1, kColumns);
    const bool league = p.TeamNumber >= 1 && p.TeamNumber <= 720 && At(p.TeamNumber) < s.league.TeamTable.size();
    FillRow(row, 0, std::to_string(p.SeasonYear), league ? s.league.TeamTable[At(p.TeamNumber)].Abbreviation : "FA", p,
            line);
    found.emplace_back(p.SeasonYear, std::move(row));
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  CardGrid& g = h.grid;
  g = CardGrid(static_cast<int>(found.size()) + 2, kColumns);
  double sum = 0;
  for (double w : widths) sum += w;
  for (int c = 0; c < kColumns; ++c) {
    g.set(0, c, header[At(c)]);
    g.widths[At(c)] = widths[At(c)] / sum;
  }
  std::array<double, 28> slots{};
  for (std::size_t r = 0; r < found.size(); ++r) {
    for (int c = 0; c < kColumns; ++c) g.set(static_cast<int>(r) + 1, c, found[r].second.at(0, c));
    for (int c = 2; c < kColumns; ++c) {
      double v = 0;
      CellNumber(found[r].second.at(0, c), v);
      slots[At(c)] = c >= 24 ? std::max(slots[At(c)], v) : slots[At(c)] + v;
    }
  }
  const int total = g.rows - 1;
  g.set(total, 1, "TOT");
  for (int c = 2; c < kColumns; ++c) {
    const std::string judged = UCase(Trim(header[At(c)]));
    if (PercentageColumn(judged)) g.set(total, c, PercentageText(slots[At(c - 2)], slots[At(c - 1)]));
    else if (judged == "AVG") g.set(total, c, Format(PerGame(slots[At(c - 1)], slots[2]), "##0.0"));
    else g.set(total, c, std::to_string(static_cast<long long>(slots[At(c)])));
  }
  h.recordsCaption = "Records Found: " + std::to_string(h.recordsFound);
  return h;
}

}  // namespace zo
