/*
 * Picks a player's injuries out of the league's log by comparing text, lays them out as a report,
 * and builds a search text from his name and season. The log is read again on each call and the
 * session is not changed. An unreadable log looks the same as one without entries for him.
 */
#include "teams/PlayerInjuryHistory.h"

#include <exception>

#include "data/LeagueFolderFile.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "session/Session.h"

namespace zo {

namespace {

constexpr std::uint64_t kMostLogBytes = 16u << 20;

std::string Key(std::string_view s) { return UCase(Trim(s)); }

// `text` then blanks up to the 1-based `column`; a longer text keeps one blank.
void PadTo(std::string& line, std::size_t column) {
  // For column 14, a 10-character date is padded to 13 so the next text starts at 14; a
  // 13-character one gets a single blank and the next text starts at 15.
  if (line.size() + 1 < column) line.resize(column - 1, ' ');
  else line += ' ';
}

}  // namespace

std::vector<InjuryLogEntry> PlayerInjuries(const Session& s, const PlayerRecord& p, int team) {
  std::vector<InjuryLogEntry> entries;
  if (team < 1 || team > 720 || static_cast<std::size_t>(team) >= s.league.TeamTable.size() ||
      s.league.LeagueFolder.empty())
    return entries;
  std::string text;
  try {
    text = ReadWholeFile(LeagueFolderFile(s.league.LeagueFolder, "ZoInjuryHistory"), kMostLogBytes);
  } catch (const std::exception&) {
    return entries;
  }
  const std::string name = Key(p.FirstName) + " " + Key(p.LastName);
  const std::string abbreviation = Key(s.league.TeamTable[static_cast<std::size_t>(team)].Abbreviation);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // The last line may lack a line break.
    if (end == std::string::npos) end = text.size();
    const std::vector<std::string> f = ParseLineValues(std::string_view(text).substr(pos, end - pos));
    pos = end + 1;
    // The size test must come first, as it guards the indexing. Namesakes on one team share
    // entries, and injuries logged under another team's abbreviation are left out.
    if (f.size() < 6 || Key(f[3]) != name || Key(f[1]) != abbreviation) continue;
    entries.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
  }
  return entries;
}

std::vector<std::string> PlayerInjuryReport(const Session& s, const PlayerRecord& p, int team) {
  std::vector<std::string> lines;
  lines.push_back(Trim(p.FirstName) + " " + Trim(p.LastName) + " Injury History");
  lines.emplace_back();
  auto row = [](const std::string& a, const std::string& b, const std::string& c) {
    std::string line = a;
    PadTo(line, 14);
    line += b;
    PadTo(line, 30);
    return line + c;
  };
  lines.push_back(row("Injury Date", "Return", "Type"));
  // Without entries the report still has its title, empty line and heading.
  for (const InjuryLogEntry& e : PlayerInjuries(s, p, team)) lines.push_back(row(e.date, e.returnDate, e.injury));
  return lines;
}

std::string PlayerWebSearchText(const PlayerRecord& p) {
  return "basketball statistics " + Trim(p.FirstName) + " " + Trim(p.LastName) + " Basketball " +
         std::to_string(p.SeasonYear);
}

}  // namespace zo
